// The existing-data driver on data sets read by the reader: the six branches of
// correction, loads only and switch of target program, the dead load asked on
// a switch to the sibling program, the old-standard flag, the beam shape of a
// corrected sibling data set, and failures that leave no file.
#include "input/driver/existing_data_set.hpp"

#include <string>
#include <vector>

#include "input/driver/reader.hpp"
#include "platform/units.hpp"
#include "platform/windows.hpp"
#include "tests/input/driver/writing_fixture.hpp"

namespace {

using writing::Fixture;
using Lines = std::vector<std::string>;

const Lines kTvnTail = {"  0.005000  0.020000", " ",
                        "   150.000     0.000     0.000     0.000     0.000         0     0.000"};
const Lines kDvkTail = {"  0.005000  0.020000     200.0  0.050000", " ",
                        "     10.00     20.00     15.00"};
// The same pair as the buckling load editor writes it anew: eight fields, no
// prestress factor without tendons.
const Lines kDvkTailRewritten = {
    "  0.005000  0.020000     200.0  0.050000", " ",
    "    10.000    20.000    15.000     0.000   0.00000     0.000     0.000     0.000"};

// The load editors: a pair of the file kept uncorrected, no further load case.
const Lines kKeepPair = {"", ""};
// A new load case of each program: the explanation window's wait, no control
// numbers, the loads, no further load case.
const Lines kNewTvnCase = {"", "", "150", "0", "0", "0", ""};
const Lines kNewDvkCase = {"", "", "10", "20", "15", "0", "0", "0", "0", ""};
const Lines kNewTvnPair = {
    " ", " ", "   150.000     0.000     0.000     0.000     0.000         0     0.000"};
const Lines kNewDvkPair = {
    " ", " ", "    10.000    20.000    15.000     0.000   0.00000     0.000     0.000     0.000"};

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The second part of the correction changing nothing: outline kept, the
// reinforcement kept ("j": an empty answer drops it), bars not corrected, class
// and standard kept, the three questions of the material editor, the steel
// group kept, no torsion reinforcement.
const Lines kNoChange = {"", "j", "", "", "", "", "", "", "", ""};

Lines with(Lines a, const Lines& b, const Lines& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

Lines file_with(const Lines& tail) {
    Lines l = writing::kExample;
    l.insert(l.end(), tail.begin(), tail.end());
    return l;
}

// A data set read from `file` by the reader, then written by the driver to
// NAMAUS with the scripted answers.
struct Driver {
    Driver(const Lines& file, int YJTV, const Lines& answers) : f(answers) {
        f.s->units.data(1).set_lines(file);
        f.a = input::SectionArrays{};
        input::SectionArrays& a = f.a;
        EINDAT(*f.s, a.NH, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.NN, a.EF,
               a.BETF, a.BFU, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.NZ, a.EV, a.BETV, a.BVU, a.XT, a.YT,
               a.XTT, a.YTT, a.PROJ, a.BN, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
        EXPECT_GT(f.s->einaus.KRW, 0) << f.out.str();
        f.out.str("");
        f.s->steu.YJTV = YJTV;
        a.NAMAUS = "X_1.TVN";
        // The previews of the correction go into a recorded result frame.
        f.s->windows = platform::make_recording_windows(f.s->console, f.s->screen);
        f.s->windows->open_frame(0, 0, 1400, 1000, "Darstellung der Berechnungsergebnisse");
        f.s->tvplot = rec::TVPLOT{672, 948, 10, 10, 0, 672, 948, 0};
    }
    void run(int KORR, int KWEX) {
        input::SectionArrays& a = f.a;
        DVKTVN_ALT(*f.s, a.BN, a.NH, a.NZ, a.NN, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA,
                   a.YFA, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.EF, a.BETF, a.BFU, a.EV, a.BETV, a.BVU,
                   a.XT, a.YT, a.XTT, a.YTT, a.PROJ, p.XPLOT, p.YPLOT, 6, a.NAMAUS, a.EC, a.PHIEFF,
                   a.ALFE, a.KDIN, a.NSUP, KORR, KWEX);
    }
    Lines written() const { return f.lines_of("X_1.TVN"); }
    std::string out() const { return f.out.str(); }
    Fixture f;
    input::PlotBuffers p;
};

TEST(ExistingDataSet, BranchTable) {
    const std::string tvn_defaults =
        " zwischen innerem und äusserem Momentenvektor = 0.008727 ( 0.500 Grad )";
    const std::string dvk_defaults =
        " zwischen innerem und äusserem Momentenvektor = 0.001750 ( 0.100 Grad )";
    const std::string old_limits =
        " zwischen innerem und äusserem Momentenvektor = 0.005000 ( 0.286 Grad )";
    struct Case {
        int YJTV, KORR, KWEX;
        Lines answers;
        std::string shown;  // the limits ITSCHR shows
        Lines tail;         // record Nr.10 and what follows in the new file
        int YJTV_after;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, with({"", ""}, kNoChange, {""}) + kKeepPair, old_limits, kTvnTail, 0},
        {0, 1, 0, Lines{""} + kKeepPair, old_limits, kTvnTail, 0},
        {0, 1, 1, Lines{"", "", ""} + kNewDvkCase, dvk_defaults, kNewDvkPair, 1},
        {1, 0, 0, with({"", ""}, kNoChange, {"", "", ""}) + kKeepPair, old_limits,
         kDvkTailRewritten, 1},
        {1, 1, 0, Lines{"", "", ""} + kKeepPair, old_limits, kDvkTailRewritten, 1},
        {1, 1, 1, Lines{""} + kNewTvnCase, tvn_defaults, kNewTvnPair, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.YJTV << k.KORR << k.KWEX);
        Driver d(file_with(k.YJTV == 0 ? kTvnTail : kDvkTail), k.YJTV, k.answers);
        d.run(k.KORR, k.KWEX);
        EXPECT_GT(d.f.s->einaus.KRW, 0) << d.out();
        EXPECT_NE(d.out().find(k.shown), std::string::npos) << d.out();
        EXPECT_EQ(d.f.s->steu.YJTV, k.YJTV_after);
        EXPECT_EQ(d.f.s->einaus.NDE, 1);
        EXPECT_EQ(d.written(), file_with(k.tail));
        // Every answer was taken: nothing asked beyond the script.
        EXPECT_EQ(d.f.in->peek(), std::char_traits<char>::eof());
    }
}

TEST(ExistingDataSet, DeadLoadOnASwitchToTheSiblingProgram) {
    const std::string d1d2 =
        "\n --> Änderungen bei den Lastangaben:\n"
        "     Es ist KEINE Eigenlast des Stahlbetons angegeben !!\n"
        "\n Eigenlast des Stahlbetons in [kN/m^3] eingeben :\n"
        " (siehe Eingabe-Beschreibung Kap. 3,Nr.4)\n"
        " Bei Eingabe von 0. wird ohne Eigenlast gerechnet - Eingabe :>";
    struct Case {
        const char* KEH;
        Lines answers;  // dead load, then ITSCHR and the sibling program's limits
        std::string prompt;
        std::string columns_61_70;
    };
    std::string mn = d1d2;
    mn.replace(mn.find("[kN"), 3, "[MN");
    const std::vector<Case> cases = {
        {"2", Lines{"25", "", "", ""} + kNewDvkCase, d1d2, "     25.00"},
        {"1", Lines{"0.025", "", "", ""} + kNewDvkCase, mn, "   0.02500"},
        {"2", Lines{"x", "25", "", "", ""} + kNewDvkCase,
         d1d2 + "\n ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***\n" +
             d1d2.substr(d1d2.find("\n Eigenlast")),
         "     25.00"},
    };
    for (const Case& k : cases) {
        Lines file = file_with(kTvnTail);
        file[1].replace(49, 1, k.KEH);
        file[3].replace(60, 10, "      0.00");
        Driver d(file, 0, k.answers);
        d.run(1, 1);
        EXPECT_GT(d.f.s->einaus.KRW, 0) << d.out();
        // Asked before anything is written.
        EXPECT_EQ(d.out().rfind(k.prompt, 0), 0u) << d.out();
        ASSERT_GE(d.written().size(), 4u);
        EXPECT_EQ(d.written()[3].substr(60, 10), k.columns_61_70);
    }
    // No question with a dead load given, nor on the switch the other way.
    Driver given(file_with(kTvnTail), 0, Lines{"", "", ""} + kNewDvkCase);
    given.run(1, 1);
    EXPECT_EQ(given.out().find("Eigenlast"), std::string::npos);
    Lines dvk = file_with(kDvkTail);
    dvk[3].replace(60, 10, "      0.00");
    Driver back(dvk, 1, Lines{""} + kNewTvnCase);
    back.run(1, 1);
    EXPECT_EQ(back.out().find("Eigenlast"), std::string::npos);
    EXPECT_EQ(back.written()[3].substr(60, 10), "      0.00");
}

TEST(ExistingDataSet, OldStandardFlagForTheLoadEditor) {
    struct Case {
        float BN;
        int LZ;
    };
    for (const Case& k :
         {Case{3037.0f, 0}, Case{35.0f, 1}, Case{0.0f, 1}, Case{-1000.0f, 0}, Case{-999.0f, 1}}) {
        Driver d(file_with(kTvnTail), 0, Lines{""} + kKeepPair);
        d.f.a.BN = k.BN;
        d.f.s->steu.LZ() = 1 - k.LZ;
        d.run(1, 0);
        EXPECT_GT(d.f.s->einaus.KRW, 0) << d.out();
        // The load editor wrote the pair under the flag: old-standard load lines
        // end at column 60, without the prestress factor.
        const Lines w = d.written();
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w.back().size(), k.LZ == 1 ? 60u : 70u) << k.BN;
    }
}

TEST(ExistingDataSet, BeamShapeOfACorrectedDataSet) {
    // Sibling data set of constant height corrected to a pitched roof: title,
    // counts kept (bars and tendons empty), shape 1, then LWGS; the existing
    // section is the start section, the mid section typed as the same
    // rectangle, the reinforcement kept, no origin shift, the materials kept,
    // then the limits and the load case kept.
    Driver dvk(file_with(kDvkTail), 1,
               Lines{"j",       "",   "",  "", "", "1", "", "0", "", "-1", "0,0.5", "0,0", "0.3,0",
                     "0.3,0.5", "-1", "j", "", "", "",  "", "",  "", "",   "",      "",    ""} +
                   kKeepPair);
    dvk.run(0, 0);
    EXPECT_GT(dvk.f.s->einaus.KRW, 0) << dvk.out();
    EXPECT_EQ(dvk.f.in->peek(), std::char_traits<char>::eof()) << dvk.out();
    const Lines w = dvk.written();
    ASSERT_GE(w.size(), 4u);
    EXPECT_EQ(w[1].substr(30, 10), "         1");
    EXPECT_EQ(w[2], writing::kExample[2]);
    EXPECT_EQ(w[3], writing::kExample[2]);  // the mid outline after the start outline
    EXPECT_EQ(dvk.f.a.NH, 1);

    // An analysis data set keeps the shape it was read with.
    // (Its bars dropped with the count 0, the outline and materials kept.)
    Driver tvn(file_with(kTvnTail), 0,
               Lines{"j", "", "", "", "", "", "", "j", "", "", "", "", "", "", ""} + kKeepPair);
    tvn.f.s->steu.NEUNH() = 1;
    tvn.run(0, 0);
    EXPECT_EQ(tvn.f.in->peek(), std::char_traits<char>::eof()) << tvn.out();
    EXPECT_EQ(tvn.written()[1].substr(30, 10), "         0");
}

TEST(ExistingDataSet, FailuresLeaveNoFile) {
    // The count check of the correction: nothing is written.
    Driver count(file_with(kTvnTail), 0, {"j", "", "25", "", ""});
    count.run(0, 0);
    EXPECT_LT(count.f.s->einaus.KRW, 0);
    EXPECT_TRUE(count.f.names().empty());

    // A letter in the old record Nr.10, and an old file that ends after record
    // Nr.9: ITSCHR's message, no load editor, and the unfinished file never
    // appears under its name; discarding it leaves the folder empty.
    struct Case {
        Lines tail;
        std::string message;
    };
    for (const Case& k : {Case{{"  0.00x000"}, " ***> Fehlerhafte Daten bei Iterationsschranken\n"},
                          Case{{}, " Die Datendatei endet vorzeitig\n"}}) {
        Driver d(file_with(k.tail), 0, {""});
        d.run(1, 0);
        EXPECT_LT(d.f.s->einaus.KRW, 0);
        EXPECT_NE(d.out().find(k.message), std::string::npos) << d.out();
        EXPECT_EQ(d.out().find(" ITERATIONSSCHRANKEN"), std::string::npos);
        EXPECT_EQ(d.f.names().count("X_1.TVN"), 0u);
        d.f.s->units.close(d.f.s->einaus.NTB);
        EXPECT_TRUE(d.f.names().empty());
    }

    // The end of input at the dead-load prompt, before the writer.
    Lines file = file_with(kTvnTail);
    file[3].replace(60, 10, "      0.00");
    Driver end(file, 0, {});
    EXPECT_THROW(end.run(1, 1), platform::ConsoleEnd);
    EXPECT_TRUE(end.f.names().empty());
    EXPECT_EQ(end.f.s->einaus.NDE, 1);
}

}  // namespace
