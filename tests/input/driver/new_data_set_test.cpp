// The new-data dialogue with the editors it calls: the first phase (kind of
// section, title, counts, force unit, control numbers) with its limits,
// refusals and question order, and the second phase's branches, previews,
// materials, torsion reinforcement and the file written.
#include "input/driver/new_data_set.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/core/section_records.hpp"
#include "analysis/plots/window_layout.hpp"
#include "analysis/torsion/cage_geometry.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/units.hpp"
#include "tests/input/geometry/dialogue_run.hpp"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The refusal text expected when KEH gets a letter and when one of the answers in the Refusals
// test is turned down. A letter for LTAB brings another message, which asks for an INTEGER, so
// that text is spelled out where it is checked.
const std::string kStandard = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";

// Answers of the material editors as they stand: class 3037 under DIN 1045-1
// with every value kept, and the steel groups of bars (standard values) and of
// tendons.
const Lines kClass3037 = {"3037", "", "", "", "", "", "", "", ""};
// Each element answers one question, an empty string standing for a bare RETURN. The number of
// elements therefore matters as much as their content: one too few and the script runs dry, one
// too many and all_read() is false at the end.
const Lines kBarSteel = {"", ""};
const Lines kTendonSteel = {"", "1.95E8,1.5E6,1.77E6"};
// Class B 35 of the old standard with its bar group.
const Lines kClass35 = {"35", "", "", "", "2.0E8,5.0E5"};
// One load case of the load editor: the explanation window's wait, no control
// numbers, the loads (for the buckling program with tendons also the prestress
// factor), no further load case.
const Lines kTvnLoadCase = {"", "", "150", "0", "-500", "0", ""};
// This list and the next differ by a single "0", the prestress factor, giving 10 and 11 answers.
// Using the wrong one shifts the final empty answer to another question, so the choice has to
// follow whether the data set has tendons.
const Lines kDvkLoadCase = {"", "", "10", "20", "15", "0", "0", "0", "0", ""};
const Lines kDvkLoadCaseWithTendons = {"", "", "10", "20", "15", "0", "0", "0", "0", "0", ""};

// Joins answer scripts. The left operand is taken by value, so a chain of several + works on one
// growing copy and leaves the shared constants unchanged. A bare brace list cannot be an operand
// of +, which is why the tests write Lines{...} around literal answers.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The new-data dialogue in a fresh folder with scripted answers, its previews
// recorded, as the main routine calls it: no data file open, the window layout
// made at program start, the images named after the file to be written.
struct NewRun {
    // Builds the state the dialogue expects before its first question. YJTV selects the program: 0
    // is the one that writes .TVN files, 1 the sibling that writes .DVK files. The name given here
    // serves both as output file and, without its extension, as stem of the preview images.
    NewRun(int YJTV, const Lines& answers, const std::string& name = "NEU.TVN")
        : sc(answers), rec(platform::make_recording_windows(sc.s.console, sc.s.screen)) {
        // The counter separates several runs within one process, such as the two that are alive
        // together in the Limits test, and the process number separates test processes running at
        // the same time. Without both, two runs could share a folder and delete each other's
        // files.
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("ein_dvktvn_new_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        // A folder of the same name may remain from an aborted process whose number has been
        // reused. Its data file would make the writer refuse the name, so the folder is emptied
        // before use.
        fs::remove_all(dir);
        fs::create_directories(dir);
        sc.s.workdir = dir.string();
        sc.s.windows = rec;
        // For "NEU.TVN" the stem becomes the folder followed by "NEU", and the previews then
        // appear as NEU_vorschau1.png and so on, which is the form images() builds for comparison.
        rec->set_image_stem((dir / fs::path(name).stem()).string());
        sc.s.steu.YJTV = YJTV;
        sc.s.einaus.NDE = -1;
        INISET(sc.s.test, sc.s.mdinit, sc.s.winset, *sc.s.screen, 1);
        a.NAMAUS = name;
    }
    ~NewRun() { fs::remove_all(dir); }

    // Runs the first phase alone, so a script can end with the last control number. The beam shape
    // comes back in L, whereas counts, units and control numbers are stored in the shared state.
    void first() { input::new_data_set_first_phase(sc.s, a.NZ, a.NN, L); }
    // Runs the dialogue to its end, including the file written. L is not passed here, so it keeps
    // its initial values after this call. Tests that look at L after all() see those and not what
    // the user answered.
    void all() {
        DVKTVN_NEU(sc.s, a.NZ, a.NN, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.XV,
                   a.YV, a.FV, a.ZV, a.EF, a.BETF, a.BFU, a.EV, a.BETV, a.BVU, a.XT, a.YT, a.XTT,
                   a.YTT, b.XPLOT, b.YPLOT, 6, a.NAMAUS, 1);
    }
    // The dialogue up to the end of the script, for the questions it asked.
    void until_the_script_ends() { EXPECT_THROW(all(), platform::ConsoleEnd); }

    std::string out() const { return sc.out.str(); }
    bool has(const std::string& text) const { return out().find(text) != std::string::npos; }
    // The prompt lines in order, each up to its ":>" (the answer echoed behind it).
    Lines prompts() const {
        // The console echoes each answer behind its prompt, so the line is cut two characters
        // after the start of ":>". A line " - Eingabe STKR :>0.38" becomes " - Eingabe STKR :>".
        // Of a question spread over several lines, just the last one is kept.
        Lines p;
        for (const std::string& l : sc.lines()) {
            const std::size_t k = l.find(":>");
            if (k != std::string::npos) p.push_back(l.substr(0, k + 2));
        }
        return p;
    }
    // The previews named on the console, in order.
    Lines previews() const {
        // Goes through all recorded windows in the order they were made and keeps those whose
        // image name contains "vorschau". Other windows are passed over, so a test can compare the
        // preview numbers without knowing what else was opened.
        Lines p;
        for (const auto& w : rec->windows()) {
            const std::string n = fs::path(w->image_name()).filename().string();
            if (n.find("vorschau") != std::string::npos) p.push_back(n);
        }
        return p;
    }
    // NAMAUS is a text of fixed length padded with blanks, so the file name is what stands before
    // the first blank. If the file does not exist, the stream fails at once and the result is
    // empty, which callers notice by comparing or by asserting a minimum size.
    Lines file() const {
        std::ifstream f(dir / a.NAMAUS.str().substr(0, a.NAMAUS.str().find(' ')));
        Lines l;
        for (std::string line; std::getline(f, line);) l.push_back(line);
        return l;
    }
    // Returns everything in the folder and not just the expected file. Comparing the whole set
    // also reveals leftovers such as temporary files or images, and an empty set shows that an
    // aborted dialogue wrote nothing.
    std::set<std::string> names() const {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(dir)) r.insert(e.path().filename().string());
        return r;
    }

    // Must stay declared before rec: members are initialised in the order of declaration, and the
    // recording windows are made from the console and screen that belong to sc.
    geometry_test::Script sc;
    std::shared_ptr<platform::RecordingWindows> rec;
    fs::path dir;
    input::SectionArrays a;
    input::PlotBuffers b;
    input::NewDataSet L;
};

// The last lines of the prompts, by their abbreviations.
const std::string kKind = " jedes andere Zeichen bedeutet Polygonquerschnitt :>";
// The title question ends in a line with nothing but the prompt mark. Since prompts() compares
// whole lines, this short text does not match the longer prompts that also end in " :>".
const std::string kTitle = " :>";
const std::string kCorners = " Eckpunkte des Betonquerschnitts (maximal 24) :>";
const std::string kBars = " Anzahl der schlaffen Bewehrungsstäbe (maximal 30) :>";
const std::string kTendons = " Anzahl der vorgespannten Bewehrungsstäbe (maximal 50) :>";
const std::string kKEH = " Kraft in kN -> 2  oder  Kraft in MN -> 1   :>";
const std::string kLWGS = " (0=keine Ausgabe; 1=Ausgabe) - Eingabe LWGS :>";
const std::string kNH = " konstante Höhe -> 0  oder  satteldachförmig -> 1   :>";
const std::string kSTKR = " - Eingabe STKR :>";
const std::string kFKMZ = " - Eingabe FKMZ :>";
const std::string kLTAB = " - Eingabe LTAB :>";
const std::string kNTOB = " 1 (=Torsionsbewehrung wird später eingelesen) - Eingabe:>";
const std::string kMode = " für Eingabe von Breite, Dicke und Höhe nur <RETURN> drücken:>";

// The limits themselves, 24, 30 and 50, must pass. One corner more is not asked again like other
// bad counts: the dialogue takes all three counts, reports the three limits together and ends with
// a negative KRW, before the force unit is asked.
TEST(NewDataSet, Limits) {
    NewRun ok(0, {"x", "Titel", "24", "30", "50", "", ""});
    ok.first();
    EXPECT_GT(ok.sc.s.einaus.KRW, 0);
    EXPECT_EQ(ok.sc.s.dims.NB, 24);
    EXPECT_EQ(ok.sc.s.dims.NF, 30);
    EXPECT_EQ(ok.sc.s.dims.NV, 50);

    NewRun r(0, {"x", "Titel", "25", "0", "0"});
    r.all();
    EXPECT_LT(r.sc.s.einaus.KRW, 0);
    const std::string tail =
        "\n\n\n      *** DIMENSIONIERUNG ZU KLEIN ***\n\n"
        " Anzahl der Betoneckpunkte = 25; erlaubt 24\n"
        " Anzahl der schlaffen Bewehrungsstäbe =  0; erlaubt 30\n"
        " Anzahl der vorgespannten Bewehrungsstäbe =  0; erlaubt 50\n\n";
    // The end of the output is compared, so the limit report must be the last thing printed. Any
    // further question or message behind it would make the test fail.
    const std::string o = r.out();
    ASSERT_GE(o.size(), tail.size());
    EXPECT_EQ(o.substr(o.size() - tail.size()), tail);
    EXPECT_FALSE(r.has("Kraft in kN"));
    EXPECT_TRUE(r.rec->frames().empty());
    EXPECT_TRUE(r.names().empty());
}

// Everything except 2 ends in MN, including 0, 3 and a bare RETURN, while a letter is refused and
// asked again. FKR is the number of force units in one Mp: about 10 kN, or 0.01 MN.
TEST(NewDataSet, ForceUnit) {
    struct Case {
        Lines answers;
        int KEH;
        float FKR;
        const char* NDK;
    };
    const std::vector<Case> cases = {{{"0"}, 1, 0.01f, "MN"}, {{"1"}, 1, 0.01f, "MN"},
                                     {{"3"}, 1, 0.01f, "MN"}, {{""}, 1, 0.01f, "MN"},
                                     {{"2"}, 2, 10.0f, "kN"}, {{"x", "2"}, 2, 10.0f, "kN"}};
    for (const Case& c : cases) {
        NewRun r(0, Lines{"x", "Titel", "4", "0", "0"} + c.answers + Lines{""});
        r.first();
        EXPECT_EQ(r.sc.s.einh.KEH, c.KEH) << c.answers[0];
        EXPECT_EQ(r.sc.s.einh.FKR, c.FKR) << c.answers[0];
        EXPECT_EQ(r.sc.s.einh.NDK.str(), c.NDK) << c.answers[0];
        const Lines p = r.prompts();
        // The KEH prompt must appear once for each scripted answer: once for {"0"}, twice for
        // {"x", "2"}. A value such as 3 that was silently replaced is thereby told apart from one
        // that was refused.
        EXPECT_EQ(std::count(p.begin(), p.end(), kKEH), static_cast<long>(c.answers.size()));
    }
    NewRun x(0, {"x", "Titel", "4", "0", "0", "x", "2", ""});
    x.first();
    EXPECT_TRUE(x.has(kKEH + "x\n\n" + kStandard + "\n\n Steuerzahl KEH für Einheit der Kraft :\n" +
                      kKEH + "2\n"))
        << x.out();
}

// Shows which answers open or close later questions. Only YJTV 0 asks for the kind of section.
// Polygons and the box of 10 corners get neither beam shape nor torsion question. STKR follows a
// pitched beam, and FKMZ and LTAB follow when the sibling program gets STKR 0; with STKR 1 they
// are skipped.
TEST(NewDataSet, QuestionOrder) {
    struct Case {
        const char* what;
        int YJTV;
        Lines answers;
        Lines prompts;
        int NEUNH;
        float STKR, FKMZ;
        int LTAB, NTOB;
        std::string next;  // text of the second phase that follows
    };
    const Lines counts = {kCorners, kBars, kTendons};
    const std::vector<Case> cases = {
        {"polygon",
         0,
         {"x", "T", "6", "0", "0", "2", "0"},
         Lines{kKind, kTitle} + counts + Lines{kKEH, kLWGS},
         0,
         0.0f,
         0.0f,
         0,
         0,
         "\n ***> Eingabe nur im y-z-Koordinatensystem !!/\n"},
        {"pitched beam, x/L",
         0,
         {"", "T", "8", "0", "0", "2", "0", "1", "0.38", "0"},
         Lines{kKind, kTitle} + counts + Lines{kKEH, kLWGS, kNH, kSTKR, kNTOB},
         1,
         0.38f,
         0.0f,
         0,
         0,
         ""},
        {"box of 10 corners",
         0,
         {"", "T", "10", "0", "0", "2", "0"},
         Lines{kKind, kTitle} + counts + Lines{kKEH, kLWGS},
         0,
         0.0f,
         0.0f,
         0,
         0,
         " Wahl des Eingabemodus für den Betonquerschnitt"},
        {"sibling, pitched I beam, search",
         1,
         {"T", "12", "0", "0", "2", "0", "1", "0", "0.05", "2", "1"},
         Lines{kTitle} + counts + Lines{kKEH, kLWGS, kNH, kSTKR, kFKMZ, kLTAB, kNTOB},
         1,
         0.0f,
         0.05f,
         2,
         1,
         ""},
        {"sibling, pitched I beam, formula",
         1,
         {"T", "12", "0", "0", "2", "0", "1", "1", "0"},
         Lines{kTitle} + counts + Lines{kKEH, kLWGS, kNH, kSTKR, kNTOB},
         1,
         1.0f,
         0.0f,
         0,
         0,
         ""},
        {"sibling, T beam of constant height",
         1,
         {"T", "8", "0", "0", "2", "0", "0", "1"},
         Lines{kTitle} + counts + Lines{kKEH, kLWGS, kNH, kNTOB},
         0,
         0.0f,
         0.0f,
         0,
         1,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewRun r(c.YJTV, c.answers);
        // A value from an earlier data set is planted here, and the loop at the end demands zero
        // in every word of the record. Without it the check would pass even if the dialogue
        // cleared nothing.
        r.sc.s.geom.QBREIT(3) = 0.7f;  // left from an earlier data set
        if (c.next.empty()) {
            r.first();
        } else {
            // Cases with a following text run on into the second phase. Their script ends there,
            // so the exception is expected, and the text proves which way the second phase began.
            r.until_the_script_ends();
            EXPECT_TRUE(r.has(c.next)) << r.out();
        }
        EXPECT_GT(r.sc.s.einaus.KRW, 0);
        Lines p = r.prompts();
        // Prompts of the second phase are cut off before the comparison. The list is shortened but
        // not lengthened, so a question missing from the first phase still shows up as a
        // difference.
        if (!c.next.empty() && p.size() > c.prompts.size()) p.resize(c.prompts.size());
        EXPECT_EQ(p, c.prompts);
        const rec::STEU& st = r.sc.s.steu;
        // Cases that ran through all() leave L untouched, and both of them expect 0. For the
        // others this compares the shape handed to the second phase, and the next check the copy
        // kept in LU.
        EXPECT_EQ(r.L.NH, c.NEUNH);
        EXPECT_EQ(r.sc.s.steu.LU, c.NEUNH);
        EXPECT_FLOAT_EQ(st.STKR, c.STKR);
        EXPECT_FLOAT_EQ(st.FKMZ, c.FKMZ);
        EXPECT_EQ(st.LTAB, c.LTAB);
        EXPECT_EQ(r.sc.s.tbew.NTOB, c.NTOB);
        // The corner count is the third answer when the kind of section is asked first and the
        // second answer in the sibling program, hence index 2 or 1.
        EXPECT_EQ(r.sc.s.dims.NB, std::stoi(c.answers[c.YJTV == 0 ? 2 : 1]));
        for (int i = 1; i <= rec::GEOM::kWords; ++i) EXPECT_EQ(r.sc.s.geom.QBREIT(i), 0.0f);
    }
    // A letter for LTAB: the INTEGER message and the LTAB prompt again, not FKMZ.
    NewRun l(1, {"T", "12", "0", "0", "2", "0", "1", "0", "0.05", "x", "1", "0"});
    l.first();
    EXPECT_TRUE(l.has(kLTAB + "x\n\n ***> Fehlerhafte Eingabe - Bitte INTEGER eingeben !! <***\n\n"
                              " Steuerzahl LTAB für eine ausführliche Ergebnisausgabe\n"))
        << l.out();
    const Lines p = l.prompts();
    EXPECT_EQ(std::count(p.begin(), p.end(), kFKMZ), 1);
    EXPECT_EQ(std::count(p.begin(), p.end(), kLTAB), 2);
    EXPECT_EQ(l.sc.s.steu.LTAB, 1);
}

// Each script holds a refused answer directly followed by an accepted one, then the answers needed
// to finish. The accepted values also mark the limits: FKMZ may be negative, as -0.05 passes while
// -1.5 does not, and STKR takes 0.4 but not 12.
TEST(NewDataSet, Refusals) {
    struct Case {
        const char* what;
        int YJTV;
        Lines answers;
        std::string prompt;
        // Looks at the field that belongs to the case after the run and confirms that the second
        // answer was stored and not the refused one.
        std::function<bool(const InputState&)> taken;
    };
    const std::vector<Case> cases = {
        {"2 corners",
         0,
         {"x", "T", "2", "4", "0", "0", "", ""},
         kCorners,
         [](const InputState& s) { return s.dims.NB == 4; }},
        {"0 corners",
         0,
         {"x", "T", "0", "4", "0", "0", "", ""},
         kCorners,
         [](const InputState& s) { return s.dims.NB == 4; }},
        {"-4 corners",
         0,
         {"x", "T", "-4", "4", "0", "0", "", ""},
         kCorners,
         [](const InputState& s) { return s.dims.NB == 4; }},
        {"-1 bars",
         0,
         {"x", "T", "4", "-1", "3", "0", "", ""},
         kBars,
         [](const InputState& s) { return s.dims.NF == 3; }},
        {"-1 tendons",
         0,
         {"x", "T", "4", "0", "-1", "2", "", ""},
         kTendons,
         [](const InputState& s) { return s.dims.NV == 2; }},
        {"beam shape 2",
         0,
         {"", "T", "4", "0", "0", "", "", "2", "0", "0"},
         kNH,
         [](const InputState& s) { return s.steu.LU == 0; }},
        {"STKR 12",
         0,
         {"", "T", "4", "0", "0", "", "", "1", "12", "0.4", "0"},
         kSTKR,
         [](const InputState& s) { return s.steu.STKR == 0.4f; }},
        {"FKMZ -1.5",
         1,
         {"T", "4", "0", "0", "", "", "1", "0", "-1.5", "-0.05", "0", "0"},
         kFKMZ,
         [](const InputState& s) { return s.steu.FKMZ == -0.05f; }},
        {"LWGS 123456",
         0,
         {"x", "T", "4", "0", "0", "", "123456", "1"},
         kLWGS,
         [](const InputState& s) { return s.steu.LWGS == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewRun r(c.YJTV, c.answers);
        r.first();
        EXPECT_GT(r.sc.s.einaus.KRW, 0);
        EXPECT_TRUE(r.sc.all_read());
        const Lines p = r.prompts();
        EXPECT_EQ(std::count(p.begin(), p.end(), c.prompt), 2);
        // The message stands between the refused answer and the question asked again.
        const std::string o = r.out();
        // The three searches build on each other: first prompt, then the message behind it, then
        // the prompt once more behind the message. A message printed too early or after the
        // repeated question would not be accepted.
        const std::size_t first = o.find(c.prompt);
        const std::size_t message = o.find(kStandard, first);
        ASSERT_NE(message, std::string::npos) << o;
        EXPECT_NE(o.find(c.prompt, message), std::string::npos);
        EXPECT_TRUE(c.taken(r.sc.s));
    }
}

// Corners of the rectangle 0.30 x 0.50 and its two bars.
const Lines kRectangle = {"0,0.5", "0,0", "0.3,0", "0.3,0.5"};
// Each answer holds y, z and the diameter in mm. With z pointing down, 0.45 in a section 0.50 deep
// puts both bars 0.05 m above the lower edge.
const Lines kTwoBars = {"0.05,0.45,20", "0.25,0.45,20"};
// The T beam of 8 corners, its mid section 0.1 m higher, and two bars in each.
const Lines kT = {"0.2,0.7", "0.2,0.2", "0,0.2", "0,0", "0.6,0", "0.6,0.2", "0.4,0.2", "0.4,0.7"};
// Every z is 0.1 smaller than in kT while y stays the same, for example 0.2,0.7 becomes 0.2,0.6.
// Since z points down, the smaller value lies higher.
const Lines kTMid = {"0.2,0.6",  "0.2,0.1", "0,0.1",   "0,-0.1",
                     "0.6,-0.1", "0.6,0.1", "0.4,0.1", "0.4,0.6"};
// Stirrups of 10 mm at 0.15 m, longitudinal bars of 12 mm, the number 4 for them, and a cover of
// 0.03 m, followed by a bare RETURN.
const Lines kTorsion = {"10", "0.15", "12", "4", "0.03", ""};

const std::string kOutlineQuestion = " Soll der Betonquerschnitt korrigiert werden ?";
const std::string kBarQuestion = " Soll die schlaffe Biegebewehrung punktweise korrigiert werden ?";
const std::string kTendonHeading =
    " KOORDINATEN,QUERSCHNITTE UND VORSPANNKRÄFTE DER SPANNBEWEHRUNG";
const std::string kTorsionHeading = " Eingabe der Torsionsbewehrung";

// Turns {1, 3} into NEU_vorschau1.png and NEU_vorschau3.png. In the cases below, 1 is the outline,
// 3 the bars and 5 the tendons, with 2, 4 and 6 the same after a correction, and 7 the torsion
// cage.
Lines images(std::initializer_list<int> k) {
    Lines l;
    for (int i : k) l.push_back("NEU_vorschau" + std::to_string(i) + ".png");
    return l;
}

// Runs complete dialogues and checks transcript, previews and folder together. A preview number
// missing from a case means that its step was not taken: no correction gives 1 and 3, two
// corrections give 1 to 4. The cage preview 7 appears for YJTV 0 and not for the sibling program.
TEST(NewDataSet, SecondPhaseBranches) {
    struct Case {
        const char* what;
        int YJTV;
        Lines answers;
        Lines present;  // texts in the transcript, in this order
        Lines absent;
        Lines previews;
    };
    // The answers in order: beam, title, 4 corners, 2 bars, no tendons, kN, no extra output,
    // constant height, no torsion. The final "x" already belongs to the second phase and chooses
    // input by coordinates, where a bare RETURN would ask for dimensions as in the box case.
    const Lines rect_tvn = {"", "R", "4", "2", "0", "2", "0", "0", "0", "x"};
    const std::vector<Case> cases = {
        {"rectangle with two bars",
         0,
         rect_tvn + kRectangle + Lines{"", "x"} + kTwoBars + Lines{""} + kClass3037 + kBarSteel +
             Lines{""},
         {kOutlineQuestion, kBarQuestion, " " + std::string(50, '*'),
          " ***> Korrektur aller Querschnittsdaten ist auch",
          "\n      " + std::string(64, '*') +
              "\n      *** Eingabe der Werkstoffkennwerte für Beton und Bewehrungen ***\n      " +
              std::string(64, '*') + "\n",
          " Betonfestigkeitsklasse eingeben :>"},
         {kTendonHeading, kTorsionHeading},
         images({1, 3})},
        {"both corrections",
         0,
         rect_tvn + kRectangle + Lines{"j", "-1", "x"} + kTwoBars + Lines{"j", "-1"} + kClass3037 +
             kBarSteel + Lines{""},
         {" Korrektur der Koordinaten des ANFANGSQUERSCHNITTS",
          " Punktweise Korrektur der schlaffen Biegebewehrung"},
         {" Korrektur der Koordinaten des MITTELQUERSCHNITTS"},
         images({1, 2, 3, 4})},
        {"pitched T beam, both corrections",
         0,
         Lines{"", "T", "8", "2", "0", "2", "0", "1", "0", "0", "x"} + kT + kTMid +
             Lines{"j", "-1", "-1", "x", "0.25,0.65,16", "0.35,0.65,16", "0.25,0.55", "0.35,0.55",
                   "j", "-1", "-1"} +
             kClass3037 + kBarSteel + Lines{""},
         {" Korrektur der Koordinaten des ANFANGSQUERSCHNITTS",
          " Korrektur der Koordinaten des MITTELQUERSCHNITTS",
          " Korrektur der schlaffen Biegebewehrung im ANFANGSQUERSCHNITT",
          " Korrektur der schlaffen Biegebewehrung im MITTELQUERSCHNITT"},
         {},
         images({1, 2, 3, 4})},
        {"T beam without bars, corner bars",
         0,
         Lines{"", "T", "8", "0", "0", "2", "0", "0", "0", "x"} + kT +
             Lines{"", "j", "0.05", "16"} + kClass3037 + kBarSteel + Lines{""},
         {" soll dennoch eine konstruktive Eckbewehrung eingegeben werden ?"},
         {kBarQuestion},
         images({1})},
        {"box from its dimensions",
         0,
         Lines{"", "K", "10", "0", "0", "2", "0", "", "2", "1.2", "1.6", "0,0,0", "0.2", "0.2",
               "0.2", "0.2", ""} +
             kClass3037 + Lines{""},
         {" Eingabe für einen Hohlkastenquerschnitt"},
         {"konstruktive Eckbewehrung", kBarQuestion},
         images({1})},
        {"sibling program, two tendons corrected",
         1,
         Lines{"S", "4", "0", "2", "2", "0", "0", "0", "x"} + kRectangle +
             Lines{"", "", "x", "0.1,0.4,1.5,150", "0.2,0.4,1.5,150", "j", "-1", "25"} +
             kClass3037 + kTendonSteel + Lines{"", "", ""},
         {kTendonHeading,
          " Die Spannbewehrung verläuft geradlinig ohne Neigung parallel zur Längsachse x",
          " Punktweise Korrektur der vorgespannten Bewehrung"},
         {},
         images({1, 5, 6})},
        {"torsion reinforcement",
         0,
         Lines{"", "R", "4", "2", "0", "2", "0", "0", "1", "x"} + kRectangle + Lines{"", "x"} +
             kTwoBars + Lines{""} + kClass3037 + kBarSteel + kTorsion + Lines{""},
         {kTorsionHeading},
         {},
         images({1, 3, 7})},
        {"sibling program, torsion reinforcement",
         1,
         Lines{"S", "4", "2", "0", "2", "0", "0", "1", "x"} + kRectangle + Lines{"", "x"} +
             kTwoBars + Lines{"", "25"} + kClass3037 + kBarSteel + kTorsion + Lines{"", "", ""},
         {kTorsionHeading},
         {},
         images({1, 3})},
        {"old standard",
         0,
         Lines{"", "R", "4", "2", "0", "2", "0", "0", "1", "x"} + kRectangle + Lines{"", "x"} +
             kTwoBars + Lines{""} + kClass35 + Lines{""},
         {" *** Berechnung nach DIN 1045:1988 und DIN 4227:1988 ***"},
         {kTorsionHeading},
         images({1, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The load script is picked by the word "tendons" in the description of the case. Renaming
        // a sibling case, or adding one with tendons, must keep to that word, or the script will
        // be one answer too long or too short.
        const Lines& loads = c.YJTV == 0 ? kTvnLoadCase
                             : std::string(c.what).find("tendons") != std::string::npos
                                 ? kDvkLoadCaseWithTendons
                                 : kDvkLoadCase;
        NewRun r(c.YJTV, c.answers + loads, c.YJTV == 0 ? "NEU.TVN" : "NEU.DVK");
        r.all();
        EXPECT_GT(r.sc.s.einaus.KRW, 0);
        EXPECT_TRUE(r.sc.all_read()) << r.out();
        const std::string o = r.out();
        std::size_t at = 0;
        for (const std::string& text : c.present) {
            // The search starts where the previous text was found, which enforces the order of the
            // texts. It starts at the beginning of that match and not behind it, so neighbouring
            // texts may overlap.
            const std::size_t k = o.find(text, at);
            EXPECT_NE(k, std::string::npos) << text << "\n" << o;
            if (k != std::string::npos) at = k;
        }
        for (const std::string& text : c.absent) EXPECT_FALSE(r.has(text)) << text;
        Lines expected = c.previews;
        if (c.YJTV == 1) {
            for (std::string& n : expected) n.replace(0, 3, "NEU");
        }
        EXPECT_EQ(r.previews(), expected);
        for (const std::string& n : expected) {
            EXPECT_TRUE(r.has(n)) << n;  // named on the console
        }
        // The data file must be the sole entry in the folder. The previews were recorded but have
        // left no image, and nothing temporary remains after writing.
        EXPECT_EQ(r.names(), (std::set<std::string>{c.YJTV == 0 ? "NEU.TVN" : "NEU.DVK"}));
    }
}

// The script asks for torsion reinforcement in the first phase, then names a class of the old
// standard. The switch has to be taken back to 0 in the file, although the user answered 1.
TEST(NewDataSet, OldStandardDataSetIsWrittenWithoutTorsion) {
    NewRun r(0, Lines{"", "R", "4", "2", "0", "2", "0", "0", "1", "x"} + kRectangle +
                    Lines{"", "x"} + kTwoBars + Lines{""} + kClass35 + Lines{""} + kTvnLoadCase);
    // LZ starts as 0 here and as 1 in the second run. The load line ends after 60 columns in the
    // first and after 70 in the second, so the difference has to come from the class entered and
    // not from what was left behind.
    r.sc.s.steu.LZ() = 0;
    r.all();
    const Lines f = r.file();
    ASSERT_GE(f.size(), 4u);
    // The record consists of four fields of 10 columns, two of 5 and then the torsion switch,
    // which therefore begins at offset 4 x 10 + 2 x 5 = 50.
    EXPECT_EQ(f[1].substr(50, 10), "         0");  // NTOB
    EXPECT_EQ(f[3].substr(0, 12), "       35. 0");
    EXPECT_EQ(f[3].substr(30, 5), "   0.");  // EC
    EXPECT_EQ(f[3].substr(40, 5), "   0.");  // PHIEFF
    EXPECT_EQ(f[3].substr(50, 5), " 0.00");  // ALFE
    // The load editor lays out old-standard load lines: no prestress factor.
    EXPECT_EQ(f.back(), "   150.000     0.000  -500.000     0.000     0.000         0");

    NewRun n(0, Lines{"", "R", "4", "2", "0", "2", "0", "0", "0", "x"} + kRectangle +
                    Lines{"", "x"} + kTwoBars + Lines{""} + kClass3037 + kBarSteel + Lines{""} +
                    kTvnLoadCase);
    n.sc.s.steu.LZ() = 1;  // left by an earlier data set
    n.all();
    EXPECT_EQ(n.file().back(),
              "   150.000     0.000  -500.000     0.000     0.000         0     0.000");
}

TEST(NewDataSet, CorrectedOutlineReachesTheMidSectionAndTheCage) {
    // Corner 2 moved by the point-wise correction, then the torsion cage.
    NewRun r(0, Lines{"", "R", "4", "2", "0", "2", "0", "0", "1", "x"} + kRectangle +
                    Lines{"j", "2", "0.02,0.01", "", "x"} + kTwoBars + Lines{""} + kClass3037 +
                    kBarSteel + kTorsion + Lines{""} + kTvnLoadCase);
    r.all();
    EXPECT_GT(r.sc.s.einaus.KRW, 0);
    ASSERT_TRUE(r.sc.all_read()) << r.out();
    EXPECT_EQ(r.a.XBA(2), 0.02f);
    EXPECT_EQ(r.a.YBA(2), 0.01f);
    // With a beam of constant height, the mid section has to follow the start section. Had it been
    // copied before the correction, corner 2 would still be at 0,0 here.
    EXPECT_EQ(r.a.XB(2), r.a.XBA(2));
    EXPECT_EQ(r.a.YB(2), r.a.YBA(2));

    // The cage left for the preview is that of the corrected outline.
    rec::ALDI direct;
    rec::QUER quer;
    input::SectionArrays w;
    for (int i = 1; i <= 4; ++i) {
        w.XB(i) = r.a.XBA(i);
        w.YB(i) = r.a.YBA(i);
    }
    // The cage is computed a second time, straight from the corrected corners and the stored
    // reinforcement. It goes into records of its own, because using those of the run would
    // overwrite the very values to be compared.
    TOB_KORB(r.sc.s.dims, r.sc.s.tbew, direct, quer, r.sc.s.console, w.XB, w.YB, w.XT, w.YT, w.XTT,
             w.YTT);
    // Element 20 holds the number of points. Requiring it to be positive keeps the comparison from
    // passing on two empty cages that agree in nothing but zeros.
    ASSERT_GT(direct.XPL(20), 0.0f);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(r.sc.s.aldi.XPL(i), direct.XPL(i)) << i;
        EXPECT_EQ(r.sc.s.aldi.YPL(i), direct.YPL(i)) << i;
    }
}

TEST(NewDataSet, FailuresLeaveNoFile) {
    // The box generator cannot hold 20 polygon corners: a return before the frame.
    NewRun box(0, {"", "K", "10", "0", "0", "2", "0", "", "2", "1.2", "1.6", "0.6,0.8,0.3", "20"});
    // The counts were accepted with 10 corners, but the 20 polygon corners entered later bring the
    // outline to 26 points, one more than the 25 the arrays hold. The limit is therefore checked
    // again when the box is generated.
    box.all();
    EXPECT_LT(box.sc.s.einaus.KRW, 0);
    EXPECT_TRUE(
        box.has(" Dimensionierung für Betoneckpunkte überschritten !!\n"
                " Vorhanden 26 Eckpunkte, erlaubt sind 25\n"))
        << box.out();
    EXPECT_TRUE(box.rec->frames().empty());
    EXPECT_TRUE(box.names().empty());

    // A file of the name already there: the writer refuses it and nothing follows.
    NewRun taken(0, Lines{"", "R", "4", "2", "0", "2", "0", "0", "0", "x"} + kRectangle +
                        Lines{"", "x"} + kTwoBars + Lines{""} + kClass3037 + kBarSteel);
    { std::ofstream(taken.dir / "NEU.TVN") << "alt\n"; }
    // The script stops right after the steel groups. If the dialogue went on to the iteration
    // limits or the loads in spite of the refused file, it would run out of answers and throw.
    taken.all();
    EXPECT_LT(taken.sc.s.einaus.KRW, 0);
    EXPECT_TRUE(taken.has(" Fehler beim Öffnen der neuen Ausgabedatei")) << taken.out();
    EXPECT_FALSE(taken.has(" ITERATIONSSCHRANKEN"));
    // The existing file must still hold its old single line: refusing the name must not have
    // emptied or replaced it.
    EXPECT_EQ(taken.file(), Lines{"alt"});
    EXPECT_EQ(taken.names(), std::set<std::string>{"NEU.TVN"});
}

}  // namespace
