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

const std::string kStandard = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";

// Answers of the material editors as they stand: class 3037 under DIN 1045-1
// with every value kept, and the steel groups of bars (standard values) and of
// tendons.
const Lines kClass3037 = {"3037", "", "", "", "", "", "", "", ""};
const Lines kBarSteel = {"", ""};
const Lines kTendonSteel = {"", "1.95E8,1.5E6,1.77E6"};
// Class B 35 of the old standard with its bar group.
const Lines kClass35 = {"35", "", "", "", "2.0E8,5.0E5"};

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The new-data dialogue in a fresh folder with scripted answers, its previews
// recorded, as the main routine calls it: no data file open, the window layout
// made at program start, the images named after the file to be written.
struct NewRun {
    NewRun(int YJTV, const Lines& answers, const std::string& name = "NEU.TVN")
        : sc(answers), rec(platform::make_recording_windows(sc.s.console, sc.s.screen)) {
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("ein_dvktvn_new_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        sc.s.workdir = dir.string();
        sc.s.windows = rec;
        rec->set_image_stem((dir / fs::path(name).stem()).string());
        sc.s.steu.YJTV = YJTV;
        sc.s.einaus.NDE = -1;
        INISET(sc.s.test, sc.s.mdinit, sc.s.winset, *sc.s.screen, 1);
        a.NAMAUS = name;
    }
    ~NewRun() { fs::remove_all(dir); }

    void first() { input::new_data_set_first_phase(sc.s, a.NZ, a.NN, L); }
    void all() {
        DVKTVN_NEU(sc.s, a.NZ, a.NN, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA,
                   a.XV, a.YV, a.FV, a.ZV, a.EF, a.BETF, a.BFU, a.EV, a.BETV, a.BVU, a.XT, a.YT,
                   a.XTT, a.YTT, b.XPLOT, b.YPLOT, 6, a.NAMAUS, 1);
    }
    // The dialogue up to the end of the script, for the questions it asked.
    void until_the_script_ends() { EXPECT_THROW(all(), platform::ConsoleEnd); }

    std::string out() const { return sc.out.str(); }
    bool has(const std::string& text) const { return out().find(text) != std::string::npos; }
    // The prompt lines in order, each up to its ":>" (the answer echoed behind it).
    Lines prompts() const {
        Lines p;
        for (const std::string& l : sc.lines()) {
            const std::size_t k = l.find(":>");
            if (k != std::string::npos) p.push_back(l.substr(0, k + 2));
        }
        return p;
    }
    // The previews named on the console, in order.
    Lines previews() const {
        Lines p;
        for (const auto& w : rec->windows()) {
            const std::string n = fs::path(w->image_name()).filename().string();
            if (n.find("vorschau") != std::string::npos) p.push_back(n);
        }
        return p;
    }
    Lines file() const {
        std::ifstream f(dir / a.NAMAUS.str().substr(0, a.NAMAUS.str().find(' ')));
        Lines l;
        for (std::string line; std::getline(f, line);) l.push_back(line);
        return l;
    }
    std::set<std::string> names() const {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(dir)) r.insert(e.path().filename().string());
        return r;
    }

    geometry_test::Script sc;
    std::shared_ptr<platform::RecordingWindows> rec;
    fs::path dir;
    input::SectionArrays a;
    input::PlotBuffers b;
    input::NewDataSet L;
};

// The last lines of the prompts, by their abbreviations.
const std::string kKind = " jedes andere Zeichen bedeutet Polygonquerschnitt :>";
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
    const std::string o = r.out();
    ASSERT_GE(o.size(), tail.size());
    EXPECT_EQ(o.substr(o.size() - tail.size()), tail);
    EXPECT_FALSE(r.has("Kraft in kN"));
    EXPECT_TRUE(r.rec->frames().empty());
    EXPECT_TRUE(r.names().empty());
}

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
        EXPECT_EQ(std::count(p.begin(), p.end(), kKEH), static_cast<long>(c.answers.size()));
    }
    NewRun x(0, {"x", "Titel", "4", "0", "0", "x", "2", ""});
    x.first();
    EXPECT_TRUE(x.has(kKEH + "x\n\n" + kStandard + "\n\n Steuerzahl KEH für Einheit der Kraft :\n" +
                      kKEH + "2\n"))
        << x.out();
}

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
        {"polygon", 0, {"x", "T", "6", "0", "0", "2", "0"},
         Lines{kKind, kTitle} + counts + Lines{kKEH, kLWGS}, 0, 0.0f, 0.0f, 0, 0,
         "\n ***> Eingabe nur im y-z-Koordinatensystem !!/\n"},
        {"pitched beam, x/L", 0, {"", "T", "8", "0", "0", "2", "0", "1", "0.38", "0"},
         Lines{kKind, kTitle} + counts + Lines{kKEH, kLWGS, kNH, kSTKR, kNTOB}, 1, 0.38f, 0.0f, 0,
         0, ""},
        {"box of 10 corners", 0, {"", "T", "10", "0", "0", "2", "0"},
         Lines{kKind, kTitle} + counts + Lines{kKEH, kLWGS}, 0, 0.0f, 0.0f, 0, 0,
         " Wahl des Eingabemodus für den Betonquerschnitt"},
        {"sibling, pitched I beam, search", 1,
         {"T", "12", "0", "0", "2", "0", "1", "0", "0.05", "2", "1"},
         Lines{kTitle} + counts + Lines{kKEH, kLWGS, kNH, kSTKR, kFKMZ, kLTAB, kNTOB}, 1, 0.0f,
         0.05f, 2, 1, ""},
        {"sibling, pitched I beam, formula", 1, {"T", "12", "0", "0", "2", "0", "1", "1", "0"},
         Lines{kTitle} + counts + Lines{kKEH, kLWGS, kNH, kSTKR, kNTOB}, 1, 1.0f, 0.0f, 0, 0, ""},
        {"sibling, T beam of constant height", 1, {"T", "8", "0", "0", "2", "0", "0", "1"},
         Lines{kTitle} + counts + Lines{kKEH, kLWGS, kNH, kNTOB}, 0, 0.0f, 0.0f, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewRun r(c.YJTV, c.answers);
        r.sc.s.geom.QBREIT(3) = 0.7f;  // left from an earlier data set
        if (c.next.empty()) {
            r.first();
        } else {
            r.until_the_script_ends();
            EXPECT_TRUE(r.has(c.next)) << r.out();
        }
        EXPECT_GT(r.sc.s.einaus.KRW, 0);
        Lines p = r.prompts();
        if (!c.next.empty() && p.size() > c.prompts.size()) p.resize(c.prompts.size());
        EXPECT_EQ(p, c.prompts);
        const rec::STEU& st = r.sc.s.steu;
        EXPECT_EQ(r.L.NH, c.NEUNH);
        EXPECT_EQ(r.sc.s.steu.LU, c.NEUNH);
        EXPECT_FLOAT_EQ(st.STKR, c.STKR);
        EXPECT_FLOAT_EQ(st.FKMZ, c.FKMZ);
        EXPECT_EQ(st.LTAB, c.LTAB);
        EXPECT_EQ(r.sc.s.tbew.NTOB, c.NTOB);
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

TEST(NewDataSet, Refusals) {
    struct Case {
        const char* what;
        int YJTV;
        Lines answers;
        std::string prompt;
        std::function<bool(const InputState&)> taken;
    };
    const std::vector<Case> cases = {
        {"2 corners", 0, {"x", "T", "2", "4", "0", "0", "", ""}, kCorners,
         [](const InputState& s) { return s.dims.NB == 4; }},
        {"0 corners", 0, {"x", "T", "0", "4", "0", "0", "", ""}, kCorners,
         [](const InputState& s) { return s.dims.NB == 4; }},
        {"-4 corners", 0, {"x", "T", "-4", "4", "0", "0", "", ""}, kCorners,
         [](const InputState& s) { return s.dims.NB == 4; }},
        {"-1 bars", 0, {"x", "T", "4", "-1", "3", "0", "", ""}, kBars,
         [](const InputState& s) { return s.dims.NF == 3; }},
        {"-1 tendons", 0, {"x", "T", "4", "0", "-1", "2", "", ""}, kTendons,
         [](const InputState& s) { return s.dims.NV == 2; }},
        {"beam shape 2", 0, {"", "T", "4", "0", "0", "", "", "2", "0", "0"}, kNH,
         [](const InputState& s) { return s.steu.LU == 0; }},
        {"STKR 12", 0, {"", "T", "4", "0", "0", "", "", "1", "12", "0.4", "0"}, kSTKR,
         [](const InputState& s) { return s.steu.STKR == 0.4f; }},
        {"FKMZ -0.5", 1, {"T", "4", "0", "0", "", "", "1", "0", "-0.5", "0.1", "0", "0"}, kFKMZ,
         [](const InputState& s) { return s.steu.FKMZ == 0.1f; }},
        {"LWGS 123456", 0, {"x", "T", "4", "0", "0", "", "123456", "1"}, kLWGS,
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
        const std::size_t first = o.find(c.prompt);
        const std::size_t message = o.find(kStandard, first);
        ASSERT_NE(message, std::string::npos) << o;
        EXPECT_NE(o.find(c.prompt, message), std::string::npos);
        EXPECT_TRUE(c.taken(r.sc.s));
    }
}

}  // namespace
