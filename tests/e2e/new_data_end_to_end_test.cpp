// A data set made in ein_dvktvn's dialogue and read by talvorin: the T beam
// C30/37 with twelve bars typed in, the file it writes line by line, and both
// programs' readers taking it to the values typed. The expected file is laid out
// by hand from the dimensions (flange 1.0 x 0.15 m with 0.05 m haunches, web
// 0.30 m, height 0.80 m) and the bar layers (covers 0.05 and 0.06 m). Variants
// of the same dialogue make a prestressed beam in MN, a beam under the old
// standard, a box girder with a circular void, a box girder whose first
// dimensions are refused at once, and a buckling data file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "input/driver/ein_dvktvn.hpp"
#include "platform/windows.hpp"
#include "tests/analysis/driver/reading_harness.hpp"
#include "tests/e2e/dialogue_harness.hpp"
#include "tests/e2e/input_program_harness.hpp"

namespace {

using Lines = std::vector<std::string>;

// The dialogue of the T beam, one answer a line.
const Lines kTBeam = {
    "TBEAM",                     // base name
    "0",                         // no file found: the analysis program
    "",                          // a beam, not a polygon
    "T-Balken C30/37 Testfall",  // title
    "8",
    "12",
    "0",  // corners, bars, tendons
    "2",  // kN
    "0",  // LWGS
    "0",  // one section
    "0",  // no torsion reinforcement
    "",   // the outline by its dimensions
    "1.0",
    "0.3",
    "0.15",
    "0.05",
    "0.8",  // flange width, web, flange, haunch, height
    "",     // no correction of the outline
    "",     // bars by their distances
    "2",
    "4,2,",  // two layers of 4 and 2 bars
    "0.05",
    "0.06",
    "",    // covers, spacing of the layers
    "20",  // diameter
    "0.04",
    "16,10,",  // corner bars
    "",        // no compression bars
    "",        // no point-wise correction of the bars
    "3037",
    "1",  // class and standard
    "",
    "",
    "",
    "",  // alpha_E, modulus, creep, safety concept
    "",
    "",
    "",  // concept, correction, partial factors
    "",
    "",  // one bar group, St 500/550
    "",  // iteration limits kept
    "",  // the explanation window's wait
    "",  // no control numbers
    "150",
    "0",
    "-500",
    "0",  // My, Mz, N, NEX
    "",   // no further load case: the file is completed
    "",   // no correction of the file just written
};

const Lines kTBeamFile = {
    "T-Balken C30/37 Testfall",
    "         8        12         0         0    0    2         0    0    00.0000.000",
    "    -0.150     0.800    -0.150     0.200    -0.500     0.150    -0.500     0.000",
    "     0.500     0.000     0.500     0.150     0.150     0.200     0.150     0.800",
    "     3037. 1    0.00      0.00   0.   0.   0.   0. 0.00 0.00      0.00      0.00",
    " ",
    " ",
    "    -0.090     0.750       20.    -0.030     0.750       20.",
    "     0.030     0.750       20.     0.090     0.750       20.",
    "    -0.030     0.690       20.     0.030     0.690       20.",
    "    -0.110     0.760       16.     0.110     0.760       16.",
    "    -0.460     0.110       10.     0.460     0.110       10.",
    "    -0.460     0.040       10.     0.460     0.040       10.",
    " ",
    " 2.000E+08 5.000E+05 5.250E+05",
    " ",
    " ",
    "   150.000     0.000  -500.000     0.000     0.000         0     0.000",
};

TEST(EndToEnd, TBeamFromTheDialogueIsReadByTheAnalysisProgram) {
    InputProgramRun r;
    ASSERT_EQ(r.run(kTBeam), 0) << r.out();
    EXPECT_EQ(r.err(), "");
    const Lines plots = r.plots();
    ASSERT_EQ(plots.size(), 3u) << testing::PrintToString(plots);
    EXPECT_NE(plots[0].find("vorschau1"), std::string::npos) << plots[0];
    EXPECT_EQ(plots[1].find("vorschau"), std::string::npos) << plots[1];
    EXPECT_NE(plots[2].find("vorschau3"), std::string::npos) << plots[2];
    EXPECT_EQ(r.data_files(), std::set<std::string>{"TBEAM.TVN"});
    const Lines file = r.file("TBEAM.TVN");
    EXPECT_EQ(file, kTBeamFile);

    // talvorin's reader: the section, the bars and the material as typed.
    ReadingHarness h(file);
    h.datein();
    ASSERT_GT(h.s.einaus.KRW, 0) << h.console();
    EXPECT_EQ(h.s.dims.NB, 8);
    EXPECT_EQ(h.s.dims.NF, 12);
    EXPECT_EQ(h.s.dims.NV, 0);
    EXPECT_EQ(h.s.einh.KEH, 2);
    const SectionArrays& a = h.arr->a;
    const float y[8] = {-0.15f, -0.15f, -0.5f, -0.5f, 0.5f, 0.5f, 0.15f, 0.15f};
    const float z[8] = {0.8f, 0.2f, 0.15f, 0.0f, 0.0f, 0.15f, 0.2f, 0.8f};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(a.XB(i), y[i - 1]) << i;
        EXPECT_EQ(a.YB(i), z[i - 1]) << i;
    }
    const float by[12] = {-0.09f, -0.03f, 0.03f,  0.09f, -0.03f, 0.03f,
                          -0.11f, 0.11f,  -0.46f, 0.46f, -0.46f, 0.46f};
    const float bz[12] = {0.75f, 0.75f, 0.75f, 0.75f, 0.69f, 0.69f,
                          0.76f, 0.76f, 0.11f, 0.11f, 0.04f, 0.04f};
    const double d[12] = {20, 20, 20, 20, 20, 20, 16, 16, 10, 10, 10, 10};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(a.XF(i), by[i - 1]) << i;
        EXPECT_EQ(a.YF(i), bz[i - 1]) << i;
        // The bar area pi d^2 / 4 in m^2.
        const double area = 3.14159265358979 * d[i - 1] * d[i - 1] / 4.0e6;
        EXPECT_NEAR(static_cast<double>(a.FE(i)), area, 1.0e-6 * area) << i;
    }
    EXPECT_EQ(a.NZ(1), 12);
    EXPECT_EQ(a.EF(1), 2.0e8f);
    EXPECT_EQ(a.BETF(1), 5.0e5f);
    EXPECT_EQ(a.BFU(1), 5.25e5f);
    EXPECT_EQ(h.KDIN, 1);

    // talvorin as a whole, with file output: the load case as typed, taken when
    // its result plot is drawn.
    Dialogue t;
    t.write("TBEAM.TVN", file);
    std::vector<rec::LAST> cases;
    EXPECT_EQ(t.run(file_run("TBEAM"), [&](AnalysisState& a) { cases.push_back(a.last); }), 0)
        << t.out();
    EXPECT_EQ(t.out().find(" *** Fehlerhafte Datendatei *** "), std::string::npos);
    ASSERT_EQ(cases.size(), 1u);
    const rec::LAST& last = cases.back();
    EXPECT_EQ(last.AMX, 150.0f);
    EXPECT_EQ(last.AMY, 0.0f);
    EXPECT_EQ(last.ANK, -500.0f);
    EXPECT_EQ(last.NEX, 0);
    EXPECT_EQ(last.GAMVU, 1.0f);
    EXPECT_TRUE(t.exists("TBEAM.ERG"));
}

// Index of the answer to " Soll ein weiterer Lastfall eingegeben werden ?".
constexpr std::size_t kAnotherCase = 47;

TEST(EndToEnd, FinalNameTakenWhileTheLoadsAreEntered) {
    // The file appears under the final name while the last question is open:
    // the failure block, then the output-name prompt. The empty answer meant
    // for the offer to correct the file ends the program and discards the data
    // set; another name takes it, and the file that took the name keeps its bytes.
    const std::string mine = "eine andere Datei\n";
    const std::string kOtherName =
        " NAMEN der AUSGABEDATEI (OHNE Extension .TVN oder .DVK) eingeben\n :>";
    {
        InputProgramRun r;
        const int status = r.run(kTBeam, kAnotherCase, [&] {
            std::ofstream f(r.dir() / "TBEAM.TVN", std::ios::binary);
            f << mine;
        });
        EXPECT_EQ(status, platform::kOutputLost) << r.out();
        const std::string o = r.out();
        const std::size_t p = o.find(" Fehler beim Öffnen der neuen Ausgabedatei");
        ASSERT_NE(p, std::string::npos) << o;
        EXPECT_EQ(o.find(" Es kann NICHT abgespeichert werden !!!"), std::string::npos);
        const std::size_t q = o.find(kOtherName, p);
        ASSERT_NE(q, std::string::npos) << o;
        EXPECT_NE(o.find(" ***> Die Datei TBEAM.TVN wird NICHT gespeichert !!", q),
                  std::string::npos);
        EXPECT_NE(o.find("***** Ende des Programms *****", q), std::string::npos);
        EXPECT_EQ(o.find(" ***> Datenfehler in Eingabe <***"), std::string::npos);
        EXPECT_EQ(r.bytes("TBEAM.TVN"), mine);
        EXPECT_EQ(r.data_files(), std::set<std::string>{"TBEAM.TVN"});
    }
    {
        // A taken name is refused with T23; a free one takes the data set.
        InputProgramRun r;
        Lines answers(kTBeam.begin(), kTBeam.end() - 1);
        answers.insert(answers.end(), {"TBEAM", "TBEAM2", "", ""});
        const int status = r.run(answers, kAnotherCase, [&] {
            std::ofstream f(r.dir() / "TBEAM.TVN", std::ios::binary);
            f << mine;
        });
        EXPECT_EQ(status, 0) << r.out();
        const std::string o = r.out();
        EXPECT_NE(o.find(kOtherName + "\n ***> Datei existiert schon und würde überschrieben !!\n" +
                         kOtherName),
                  std::string::npos)
            << o;
        EXPECT_NE(o.find(" ***> Soll die soeben neu erstellte Datendatei TBEAM2.TVN"),
                  std::string::npos);
        EXPECT_EQ(r.bytes("TBEAM.TVN"), mine);
        EXPECT_EQ(r.data_files(), (std::set<std::string>{"TBEAM.TVN", "TBEAM2.TVN"}));
        EXPECT_EQ(r.file("TBEAM2.TVN"), kTBeamFile) << o;
    }
}

TEST(EndToEnd, NamesThatNameNoFileAreRefusedAtTheFirstAndTheLastNamePrompt) {
    // "sub\" as the new data set's name would write the hidden file sub/.TVN and
    // the previews sub/_vorschau1.png and so on. Refused, the name is asked
    // again, and the data set and its previews get the name typed next. When
    // the final name is taken meanwhile, the other name asked for follows the
    // same rule (DEL included).
    const std::string mine = "eine andere Datei\n";
    const std::string refused = "<\n enthält ein nicht zulässiges Steuerzeichen !!\n";
    InputProgramRun r;
    fs::create_directories(r.dir() / "sub");
    Lines answers = {"sub\\"};
    answers.insert(answers.end(), kTBeam.begin(), kTBeam.end() - 1);
    answers.insert(answers.end(), {"sub\\",
                                   "T\x7f"
                                   "B",
                                   "TBEAM2", "", ""});
    const int status = r.run(answers, kAnotherCase + 1, [&] {
        std::ofstream f(r.dir() / "TBEAM.TVN", std::ios::binary);
        f << mine;
    });
    EXPECT_EQ(status, 0) << r.out();
    const std::string o = r.out();
    const std::string sub = " Der eingegebene Name >sub\\" + std::string(28, ' ') + refused;
    const std::size_t first = o.find(sub);
    ASSERT_NE(first, std::string::npos) << o;
    EXPECT_NE(o.find(" Eingabe des DATENDATEI-NAMENS", first), std::string::npos);
    const std::size_t failed = o.find(" Fehler beim Öffnen der neuen Ausgabedatei");
    ASSERT_NE(failed, std::string::npos) << o;
    EXPECT_NE(o.find(sub, failed), std::string::npos) << o;
    EXPECT_NE(o.find(" Der eingegebene Name >T?B" + std::string(29, ' ') + refused, failed),
              std::string::npos)
        << o;
    EXPECT_EQ(r.bytes("TBEAM.TVN"), mine);
    EXPECT_EQ(r.data_files(), (std::set<std::string>{"TBEAM.TVN", "TBEAM2.TVN"}));
    EXPECT_EQ(r.file("TBEAM2.TVN"), kTBeamFile) << o;
    EXPECT_TRUE(fs::is_empty(r.dir() / "sub"));
    for (const std::string& plot : r.plots()) EXPECT_EQ(plot.rfind("TBEAM_", 0), 0u) << plot;
}

TEST(EndToEnd, EndOfInputInTheLoadEditorLeavesNoFile) {
    struct Case {
        const char* what;
        Lines answers;
    };
    Lines at_another(kTBeam.begin(), kTBeam.begin() + kAnotherCase);
    Lines at_moment = at_another;
    at_moment.insert(at_moment.end(), {"j", "", ""});  // another case, wait, no control numbers
    for (const Case& c : {Case{"at the question for another case", at_another},
                          Case{"at the moment of the second case", at_moment}}) {
        InputProgramRun r;
        EXPECT_EQ(r.run(c.answers), 1) << c.what;
        EXPECT_TRUE(r.data_files().empty()) << c.what;
        EXPECT_NE(r.err().find("Ende der Eingabe"), std::string::npos) << c.what;
    }
}

// A change of the T beam's answers, numbered from 1 as kTBeam counts them: the
// answers `first` to `last` are replaced by the lines `with` (none drop them),
// or, with `after`, the lines are put behind answer `first`.
struct Edit {
    int first;
    int last;
    Lines with;
    bool after = false;
};
Edit put(int number, Lines with) {
    return Edit{number, number, std::move(with)};
}
Edit drop(int first, int last) {
    return Edit{first, last, {}};
}
Edit behind(int number, Lines with) {
    return Edit{number, number, std::move(with), true};
}

Lines edited(const Lines& base, const std::vector<Edit>& edits) {
    Lines r;
    for (int n = 1; n <= static_cast<int>(base.size()); ++n) {
        bool replaced = false;
        for (const Edit& e : edits)
            if (!e.after && e.first <= n && n <= e.last) {
                if (n == e.first) r.insert(r.end(), e.with.begin(), e.with.end());
                replaced = true;
            }
        if (!replaced) r.push_back(base[static_cast<std::size_t>(n - 1)]);
        for (const Edit& e : edits)
            if (e.after && e.first == n) r.insert(r.end(), e.with.begin(), e.with.end());
    }
    return r;
}

// A variant of the T beam's dialogue, the file it must write (laid out by hand
// record by record: title, control numbers, outline, concrete, the empty strain
// and safety records, bars and their group, tendons and their group, the empty
// iteration limits, the control line and the load line), texts the dialogue
// shows or must not show, and for an analysis data file what talvorin reads.
struct Variant {
    const char* what;
    std::vector<Edit> edits;
    std::string file;
    Lines expected;
    Lines shown;
    Lines not_shown;
    float My = 0.0f;  // the load case as talvorin reads it
    float N = 0.0f;
    std::function<void(const ReadingHarness&)> read;  // talvorin's reader; none for .DVK
};

const Lines kBeamOutline = {
    "    -0.150     0.800    -0.150     0.200    -0.500     0.150    -0.500     0.000",
    "     0.500     0.000     0.500     0.150     0.150     0.200     0.150     0.800",
};
const Lines kBeamBars = {
    "    -0.090     0.750       20.    -0.030     0.750       20.",
    "     0.030     0.750       20.     0.090     0.750       20.",
    "    -0.030     0.690       20.     0.030     0.690       20.",
    "    -0.110     0.760       16.     0.110     0.760       16.",
    "    -0.460     0.110       10.     0.460     0.110       10.",
    "    -0.460     0.040       10.     0.460     0.040       10.",
};

Lines join(std::initializer_list<Lines> parts) {
    Lines r;
    for (const Lines& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

const Variant kVariants[] = {
    {"B: prestressed, tendons by layers, MN",
     {
         put(7, {"6"}),      // six tendons
         put(8, {"1"}),      // MN
         behind(19, {"j"}),  // bars besides the tendons
         behind(29,
                {"",                             // tendons by their distances
                 "2",                            // two layers
                 "3,3,",                         // of three strands each
                 "0.1",                          // first layer 0.10 m above the lower edge
                 "0.05",                         // layers 0.05 m apart
                 "",                             // horizontal spacing as the vertical one
                 "1.4",                          // strand area in cm^2
                 "0.195",                        // prestressing force of a strand in MN
                 ""}),                           // no point-wise correction of the tendons
         behind(40, {"", "1.95E5,1500,1770,"}),  // one tendon group
         put(44, {"0.15"}), put(46, {"-0.5"}),
         put(47, {"0", "0"}),  // NEX, then the partial factor of the prestress
     },
     "TBEAM.TVN",
     join({{"T-Balken C30/37 Testfall",
            "         8        12         6         0    0    1         0    0    00.0000.000"},
           kBeamOutline,
           {"     3037. 1    0.00      0.00   0.   0.   0.   0. 0.00 0.00   0.00000      0.00", " ",
            " "},
           kBeamBars,
           {" ", " 2.000E+05 5.000E+02 5.250E+02",
            "   -0.0500    0.7000     1.400  0.195000    0.0000    0.7000     1.400  0.195000",
            "    0.0500    0.7000     1.400  0.195000   -0.0500    0.6500     1.400  0.195000",
            "    0.0000    0.6500     1.400  0.195000    0.0500    0.6500     1.400  0.195000", " ",
            " 1.950E+05 1.500E+03 1.770E+03", " ", " ",
            "  0.150000  0.000000 -0.500000     0.000     0.000         0     0.000"}}),
     {" Soll ZUSÄTZLICH zur Spannbewehrung",
      " Teilsicherheitsfaktor für Einwirkung aus Vorspannung eingeben :"},
     {},
     0.15f,
     -0.5f,
     [](const ReadingHarness& h) {
         EXPECT_EQ(h.s.dims.NF, 12);
         EXPECT_EQ(h.s.dims.NV, 6);
         EXPECT_EQ(h.s.einh.KEH, 1);
         const SectionArrays& a = h.arr->a;
         // Two layers 0.10 and 0.15 m above the lower edge (z = 0.80 m), three
         // strands 0.05 m apart about the axis of symmetry.
         const float y[6] = {-0.05f, 0.0f, 0.05f, -0.05f, 0.0f, 0.05f};
         const float z[6] = {0.7f, 0.7f, 0.7f, 0.65f, 0.65f, 0.65f};
         for (int i = 1; i <= 6; ++i) {
             EXPECT_EQ(a.XV(i), y[i - 1]) << i;
             EXPECT_EQ(a.YV(i), z[i - 1]) << i;
             EXPECT_NEAR(a.FV(i), 1.4e-4f, 1.0e-10f) << i;  // 1.4 cm^2 in m^2
             EXPECT_EQ(a.ZV(i), 0.195f) << i;
         }
         // St 500/550 in MN/m^2, and the tendon group as typed.
         EXPECT_EQ(a.EF(1), 2.0e5f);
         EXPECT_EQ(a.BETF(1), 500.0f);
         EXPECT_EQ(a.BFU(1), 525.0f);
         EXPECT_EQ(a.EV(1), 1.95e5f);
         EXPECT_EQ(a.BETV(1, 2), 1500.0f);  // the 0.1 % proof stress
         EXPECT_EQ(a.BVU(1), 1770.0f);
         EXPECT_EQ(h.KDIN, 1);
     }},
    {"C: old standard B 35",
     {
         put(30, {"35"}),
         put(31, {"", ""}),          // no correction of the concrete, none of the safety factors
         drop(32, 38),               // the new standards' alpha_E to partial factors
         put(40, {"2.0E8,4.2E5,"}),  // steel modulus and yield stress in kN/m^2
     },
     "TBEAM.TVN",
     join({{"T-Balken C30/37 Testfall",
            "         8        12         0         0    0    2         0    0    00.0000.000"},
           kBeamOutline,
           {"       35. 0    0.00      0.00   0.   0.   0.   0. 0.00 0.00      0.00      0.00", " ",
            " "},
           kBeamBars,
           {" ", " 2.000E+08 4.200E+05", " ", " ",
            // old standard: no partial factor of the prestress
            "   150.000     0.000  -500.000     0.000     0.000         0"}}),
     {" *** Berechnung nach DIN 1045:1988 und DIN 4227:1988 ***"},
     {" Steuerzahl 0 oder 1 eingeben :>"},
     150.0f,
     -500.0f,
     [](const ReadingHarness& h) {
         EXPECT_EQ(h.s.dims.NF, 12);
         EXPECT_EQ(h.s.einh.KEH, 2);
         EXPECT_EQ(h.KDIN, -1);
         EXPECT_EQ(h.arr->a.EF(1), 2.0e8f);
         EXPECT_EQ(h.arr->a.BETF(1), 4.2e5f);
     }},
    {"D: box with a circular void",
     {
         put(5, {"10"}),              // ten corners: the box girder
         put(6, {"0"}),               // no bars
         drop(10, 11),                // no NH and no NTOB for a box
         put(13, {"2.0"}),            // width at the top
         put(14, {"2.0"}),            // width at the bottom
         put(15, {"1.5"}),            // height
         put(16, {"1.0,0.75,0.5,"}),  // centre of the void and its radius
         put(17, {"12"}),             // corners of the void
         drop(19, 29),                // nothing on bars
         drop(39, 40),                // and no bar group
     },
     "TBEAM.TVN",
     {"T-Balken C30/37 Testfall",
      "        18         0         0         0    0    2         0    0    00.0000.000",
      "    -1.000     1.500    -1.000     0.000     1.000     0.000     1.000     1.500",
      "    -1.000     1.500    -0.250     1.183     0.000     1.250     0.250     1.183",
      "     0.433     1.000     0.500     0.750     0.433     0.500     0.250     0.317",
      "     0.000     0.250    -0.250     0.317    -0.433     0.500    -0.500     0.750",
      "    -0.433     1.000    -0.250     1.183",
      "     3037. 1    0.00      0.00   0.   0.   0.   0. 0.00 0.00      0.00      0.00", " ", " ",
      " ", " ", "   150.000     0.000  -500.000     0.000     0.000         0     0.000"},
     {" Ist der Innenbereich ein Kreis ?"},
     {" Steuerzahl NH für Verlauf des Obergurtes :",
      " Steuerzahl NTOB für das Einlesen einer Torsionsbewehrung:", "SCHLAFFEN BIEGEBEWEHRUNG"},
     150.0f,
     -500.0f,
     [](const ReadingHarness& h) {
         EXPECT_EQ(h.s.dims.NB, 18);
         EXPECT_EQ(h.s.dims.NF, 0);
         EXPECT_EQ(h.s.dims.NV, 0);
         const SectionArrays& a = h.arr->a;
         // The outer box clockwise from the lower left corner and back to it.
         const float y[5] = {-1.0f, -1.0f, 1.0f, 1.0f, -1.0f};
         const float z[5] = {1.5f, 0.0f, 0.0f, 1.5f, 1.5f};
         for (int i = 1; i <= 5; ++i) {
             EXPECT_EQ(a.XB(i), y[i - 1]) << i;
             EXPECT_EQ(a.YB(i), z[i - 1]) << i;
         }
         // The void: 12 corners on the circle of radius 0.5 m about (0, 0.75),
         // 1.0 m right of and 0.75 m above the lower left corner, every 30
         // degrees from the first one and closed on it; the file holds them to
         // three decimals.
         for (int i = 6; i <= 18; ++i) {
             const double t = (static_cast<double>(i - 6) * 30.0 - 30.0) * 3.14159265358979 / 180.0;
             EXPECT_NEAR(static_cast<double>(a.XB(i)), 0.5 * std::sin(t), 5.1e-4) << i;
             EXPECT_NEAR(static_cast<double>(a.YB(i)), 0.75 + 0.5 * std::cos(t), 5.1e-4) << i;
         }
     }},
    {"F: box girder with inclined webs, refused, then with thicker webs",
     {
         put(5, {"10"}),  // ten corners: the box girder
         put(6, {"0"}),   // no bars
         drop(10, 11),    // no NH and no NTOB for a box
         // A bridge box 6.0 m wide at the top, 3.0 m at the bottom, 1.2 m high,
         // slabs 0.25 and 0.20 m: at the underside of the top slab the webs lie
         // 1.5 * 0.25 / 1.2 = 0.3125 m in from the top corners, so walls of
         // 0.30 m put the upper void corners 12.5 mm outside the concrete. The
         // generator says so at once and asks again; walls of 0.35 m fit.
         put(13, {"6.0", "3.0", "1.2", "", "0.25", "0.2", "0.3", "0.3", "6.0", "3.0", "1.2", "",
                  "0.25", "0.2", "0.35", "0.35"}),
         drop(14, 17), drop(19, 29),  // nothing on bars
         drop(39, 40),                // and no bar group
     },
     "TBEAM.TVN",
     {"T-Balken C30/37 Testfall",
      "        10         0         0         0    0    2         0    0    00.0000.000",
      "    -1.500     1.200    -3.000     0.000     3.000     0.000     1.500     1.200",
      "    -1.500     1.200    -1.150     1.000     1.150     1.000     2.650     0.250",
      "    -2.650     0.250    -1.150     1.000",
      "     3037. 1    0.00      0.00   0.   0.   0.   0. 0.00 0.00      0.00      0.00", " ", " ",
      " ", " ", "   150.000     0.000  -500.000     0.000     0.000         0     0.000"},
     {" Dicke rechts = 0.300 m\n\n ***> Wände zu dünn für ihre Neigung <***\n"
      " ***> Bitte Abmessungen des Kastens neu eingeben !! <***\n\n"
      " Breite oben  in [m] eingeben =>:",
      " Dicke rechts = 0.350 m\n"},
     {"Fehlerhafte Koordinaten", "NICHT gespeichert", "Fehlerhafte Eingabe"},
     150.0f,
     -500.0f,
     [](const ReadingHarness& h) {
         EXPECT_EQ(h.s.dims.NB, 10);
         const SectionArrays& a = h.arr->a;
         // The outer trapezoid, then the void 0.35 m in from the outer corners
         // at the bottom and at the top, 0.25 m below the top, 0.2 m above the
         // bottom.
         const float y[10] = {-1.5f,  -3.0f, 3.0f,  1.5f,   -1.5f,
                              -1.15f, 1.15f, 2.65f, -2.65f, -1.15f};
         const float z[10] = {1.2f, 0.0f, 0.0f, 1.2f, 1.2f, 1.0f, 1.0f, 0.25f, 0.25f, 1.0f};
         for (int i = 1; i <= 10; ++i) {
             EXPECT_EQ(a.XB(i), y[i - 1]) << i;
             EXPECT_EQ(a.YB(i), z[i - 1]) << i;
         }
     }},
    {"E: buckling data file",
     {
         put(2, {"1"}),            // the buckling program
         drop(3, 3),               // no choice of beam or polygon
         put(30, {"25", "3037"}),  // the dead load of the concrete in kN/m^3 first
         behind(41, {"", ""}),     // horizontal displacement and rotation limits kept
         put(44, {"20"}),          // span in m
         put(45, {"10"}),          // dead load in kN/m
         put(46, {"5"}),           // live load in kN/m
         put(47,
             {"500", "0", "0", "0"}),  // initial bow L/500, no initial twist, factors 1.35 and 1.5
     },
     "TBEAM.DVK",
     join({{"T-Balken C30/37 Testfall",
            "         8        12         0         0    0    2         0    0    00.0000.000"},
           kBeamOutline,
           {"     3037. 1    0.00      0.00   0.   0.   0.   0. 0.00 0.00     25.00      0.00", " ",
            " "},
           kBeamBars,
           {" ", " 2.000E+08 5.000E+05 5.250E+05", " ", " ",
            "    20.000    10.000     5.000      500.   0.00000     0.000     0.000     0.000"}}),
     {" Eigenlast des Stahlbetons in [kN/m^3] eingeben :",
      "DORVEK   *** Erläuterung der Steuerzahlen ***", " Trägerlänge in [m] eingeben :>"},
     {" jedes andere Zeichen bedeutet Polygonquerschnitt :>",
      " Teilsicherheitsfaktor für Einwirkung aus Vorspannung eingeben :"},
     0.0f,
     0.0f,
     nullptr},
};

TEST(EndToEnd, VariantsOfTheTBeamDialogue) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.what);
        const Lines answers = edited(kTBeam, v.edits);
        InputProgramRun r;
        ASSERT_EQ(r.run(answers), 0) << r.out();
        EXPECT_EQ(r.err(), "");
        // Every answer taken, the last one by the offer to correct the new file.
        EXPECT_EQ(r.answers_taken(), answers.size());
        const std::string o = r.out();
        EXPECT_NE(o.find(" ***> Soll die soeben neu erstellte Datendatei " + v.file),
                  std::string::npos)
            << o;
        for (const std::string& t : v.shown) EXPECT_NE(o.find(t), std::string::npos) << t;
        for (const std::string& t : v.not_shown) EXPECT_EQ(o.find(t), std::string::npos) << t;
        EXPECT_EQ(r.data_files(), std::set<std::string>{v.file});
        const Lines file = r.file(v.file);
        EXPECT_EQ(file, v.expected);
        if (!v.read) continue;

        // talvorin's reader takes the section and materials as typed.
        ReadingHarness h(file);
        h.datein();
        ASSERT_GT(h.s.einaus.KRW, 0) << h.console();
        v.read(h);

        // talvorin as a whole computes the load case as typed.
        Dialogue t;
        t.write("TBEAM.TVN", file);
        std::vector<rec::LAST> cases;
        EXPECT_EQ(t.run(file_run("TBEAM"), [&](AnalysisState& a) { cases.push_back(a.last); }), 0)
            << t.out();
        EXPECT_EQ(t.out().find(" *** Fehlerhafte Datendatei *** "), std::string::npos);
        ASSERT_EQ(cases.size(), 1u);
        EXPECT_EQ(cases[0].AMX, v.My);
        EXPECT_EQ(cases[0].AMY, 0.0f);
        EXPECT_EQ(cases[0].ANK, v.N);
        EXPECT_EQ(cases[0].NEX, 0);
        EXPECT_EQ(cases[0].GAMVU, 1.0f);
        EXPECT_TRUE(t.exists("TBEAM.ERG"));
    }
}

}  // namespace
