// Non-prestressed bars: the blocks of every member form with format reversion,
// the bar areas, the working coordinates at the critical section, the bar table
// of each form, its page rule, and the message of a faulty line in each block.
#include "analysis/materials/bars.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/analysis/materials/reinforcement_harness.hpp"

namespace {

struct Bars : ReaderHarness {
    using ReaderHarness::ReaderHarness;
    // The bar arrays: working, start and end section.
    void run(int NF, int NH) {
        s.dims.NF = NF;
        BEWSLF(s, 50, NF, NH, a().XF, a().YF, a().FE, a().SIGE, a().XFA, a().YFA, a().XFZ, a().YFZ);
    }
    Span1<float> XFA() { return a().XFA; }
    Span1<float> YFA() { return a().YFA; }
    Span1<float> XFE() { return a().XFZ; }
    Span1<float> YFE() { return a().YFZ; }
};

const std::string kTitle = blanks(11) +
                           "KOORDINATEN UND QUERSCHNITTE DER NICHT VORGESPANNTEN BEWEHRUNG\n" +
                           blanks(11) + std::string(62, '=') + "\n";

// Five bars: y and z in the start section, their diameters, and further sections.
const std::vector<std::string> kStart5 = {
    cols(10, {"0.05", "0.75", "25.", "0.15", "0.75", "25."}),
    cols(10, {"0.25", "0.75", "25.", "0.35", "0.75", "25."}),
    cols(10, {"0.20", "0.05", "12."}),
};
const std::vector<std::string> kMid5 = {
    cols(10, {"0.05", "1.15", "0.15", "1.15", "0.25", "1.15", "0.35", "1.15"}),
    cols(10, {"0.20", "0.45"}),
};
const std::vector<std::string> kEnd5 = {
    cols(10, {"0.06", "0.85", "0.16", "0.85", "0.26", "0.85", "0.36", "0.85"}),
    cols(10, {"0.21", "0.15"}),
};

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> blocks) {
    std::vector<std::string> out;
    for (const auto& b : blocks) out.insert(out.end(), b.begin(), b.end());
    return out;
}

}  // namespace

TEST(Bewslf, OneSectionTableAndAreas) {
    // Three bars take two lines: two bars, then one.
    Bars b({cols(10, {"0.05", "0.45", "25.", "0.35", "0.45", "16."}),
            cols(10, {"0.20", "0.05", "12."}), "rest of the file"});
    b.run(3, 0);
    EXPECT_EQ(b.s.einaus.KRW, 5);
    EXPECT_EQ(b.file().position(), 2u);
    // pi d^2 / 4: 25 mm 490.87 mm^2, 16 mm 201.06 mm^2, 12 mm 113.10 mm^2.
    EXPECT_NEAR(b.a().FE(1), 4.9087e-4f, 1e-8f);
    EXPECT_NEAR(b.a().FE(2), 2.0106e-4f, 1e-8f);
    EXPECT_NEAR(b.a().FE(3), 1.1310e-4f, 1e-8f);
    EXPECT_EQ(b.a().SIGE(2), 16.0f);
    EXPECT_EQ(b.a().XF(3), 0.20f);
    EXPECT_EQ(b.XFA()(3), 0.20f);
    EXPECT_EQ(b.YFA()(1), 0.45f);
    EXPECT_EQ(b.s.einaus.KSU, 12);  // 8 + 3 + 1
    EXPECT_EQ(b.console(), "\n\n" + kTitle + "\n" + blanks(17) +
                               "Punkt      ys(I)      zs(I)      ds(I)      As(I)\n" + blanks(29) +
                               "[m]        [m]       [mm]      [cm**2]\n\n" + blanks(19) +
                               "1       0.0500     0.4500      25.0        4.91\n" + blanks(19) +
                               "2       0.3500     0.4500      16.0        2.01\n" + blanks(19) +
                               "3       0.2000     0.0500      12.0        1.13\n\n");
}

TEST(Bewslf, AreaFromTheSquaredDiameter) {
    // 22 mm: d^2 = 484 exactly, so the area is the product pi * 484 * 2.5E-7 rounded
    // once; multiplying by d twice would round pi * 22 first and land one unit higher.
    Bars b({cols(10, {"0.05", "0.45", "22."})});
    b.run(1, 0);
    const double exact = static_cast<double>(3.1415927f) * 484.0 * static_cast<double>(2.5e-7f);
    EXPECT_EQ(b.a().FE(1), static_cast<float>(exact));
}

TEST(Bewslf, BlocksOfEveryMemberForm) {
    // Five bars: start section in three lines (two per line), every further
    // section in two lines (four per line).
    struct Case {
        int NH;
        int YJTV;
        std::vector<std::string> lines;
        std::size_t lines_read;
        float YF1, YF5;    // working z of bars 1 and 5
        float XFE5, YFE5;  // end section of bar 5 (-9 untouched)
        std::string names;
    };
    const std::vector<std::string> empty_end = {"", ""};
    const std::vector<std::string> last_only = {
        "", cols(10, {"0.21", ""})};  // only the last bar has an end y
    const Case cases[] = {
        // Critical section at x/l = 0.25: halfway between start and mid z.
        {1, 0, concat({kStart5, kMid5}), 5, 0.95f, 0.25f, 0.20f, 0.05f,
         blanks(18) + "Anfang" + blanks(11) + "Mitte    kritischer Schnitt"},
        {1, 1, concat({kStart5, kMid5}), 5, 1.15f, 0.45f, 0.20f, 0.05f,
         blanks(20) + "Anfang/Ende" + blanks(15) + "Mitte"},
        {2, 0, concat({kStart5, kMid5, kEnd5}), 7, 1.15f, 0.45f, 0.21f, 0.15f,
         blanks(18) + "Anfang" + blanks(11) + "Mitte" + blanks(11) + "Ende"},
        {2, 0, concat({kStart5, kMid5, empty_end}), 7, 1.15f, 0.45f, 0.20f, 0.05f,
         blanks(18) + "Anfang" + blanks(11) + "Mitte" + blanks(11) + "Ende"},
        {2, 0, concat({kStart5, kMid5, last_only}), 7, 1.15f, 0.45f, 0.21f, 0.0f,
         blanks(18) + "Anfang" + blanks(11) + "Mitte" + blanks(11) + "Ende"},
        {-1, 0, concat({kStart5, kMid5}), 5, 1.15f, 0.45f, -9.0f, -9.0f,
         blanks(23) + "Anfang" + blanks(18) + "Ende"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = c.lines;
        lines.emplace_back("next record");
        Bars b(lines);
        b.s.steu.YJTV = c.YJTV;
        b.s.aldi.ZLKR = 0.25f;
        for (int i = 1; i <= 5; ++i) {
            b.XFE()(i) = -9.0f;
            b.YFE()(i) = -9.0f;
        }
        b.run(5, c.NH);
        const std::string what = "NH " + std::to_string(c.NH) + " YJTV " + std::to_string(c.YJTV);
        EXPECT_EQ(b.s.einaus.KRW, 5) << what;
        EXPECT_EQ(b.file().position(), c.lines_read) << what;
        EXPECT_EQ(b.XFA()(5), 0.20f) << what;
        EXPECT_EQ(b.YFA()(5), 0.05f) << what;
        EXPECT_EQ(b.a().SIGE(5), 12.0f) << what;
        EXPECT_EQ(b.a().XF(4), 0.35f) << what;
        EXPECT_NEAR(b.a().YF(1), c.YF1, 1e-6f) << what;
        EXPECT_NEAR(b.a().YF(5), c.YF5, 1e-6f) << what;
        EXPECT_EQ(b.XFE()(5), c.XFE5) << what;
        EXPECT_EQ(b.YFE()(5), c.YFE5) << what;
        EXPECT_NE(b.console().find(kTitle + c.names + "\n"), std::string::npos) << what;
        EXPECT_EQ(b.s.einaus.KSU, 5 + 9) << what;
    }
}

TEST(Bewslf, CriticalSectionTable) {
    // Start z 0.95, mid z 1.95, x/l = 0.25: 0.95 + 2 * 0.25 * 1.0 = 1.45; the row
    // shows the mid z as read.
    Bars b({cols(10, {"0.05", "0.95", "20.", "0.35", "0.95", "20."}),
            cols(10, {"0.05", "1.95", "0.35", "1.95"})});
    b.s.aldi.ZLKR = 0.25f;
    b.run(2, 1);
    EXPECT_NEAR(b.a().YF(2), 1.45f, 1e-6f);
    EXPECT_EQ(
        b.console(),
        "\n\n" + kTitle + blanks(18) + "Anfang" + blanks(11) + "Mitte    kritischer Schnitt\n" +
            blanks(7) +
            "Punkt   ys(I)   zs(I)   ys(I)   zs(I)   ys(I)   zs(I)    ds(I)    As(I)\n" +
            blanks(16) + "[m]     [m]     [m]     [m]     [m]     [m]     [mm]    [cm**2]\n\n" +
            blanks(9) + "1    0.0500  0.9500  0.0500  1.9500  0.0500  1.4500    20.0      3.14\n" +
            blanks(9) +
            "2    0.3500  0.9500  0.3500  1.9500  0.3500  1.4500    20.0      3.14\n\n");
}

TEST(Bewslf, StartAndEndSectionTable) {
    Bars b({cols(10, {"0.05", "0.75", "20."}), cols(10, {"0.05", "0.95"})});
    b.run(1, -1);
    EXPECT_EQ(b.console(),
              "\n\n" + kTitle + blanks(23) + "Anfang" + blanks(18) + "Ende\n" + blanks(7) +
                  "Punkt      ys(I)      zs(I)      ys(I)      zs(I)      ds(I)      As(I)\n" +
                  blanks(19) + "[m]        [m]        [m]        [m]       [mm]      [cm**2]\n\n" +
                  blanks(9) +
                  "1       0.0500     0.7500     0.0500     0.9500      20.0        3.14\n\n");
}

TEST(Bewslf, TableIsNeverSplit) {
    // Two bars: 11 lines. 55 + 11 = 66 still fits; 56 + 11 = 67 begins a new page.
    for (int KSU : {55, 56}) {
        Bars b({cols(10, {"0.05", "0.75", "20.", "0.35", "0.75", "20."})}, false);
        b.s.einaus.NRS = 1;
        b.s.einaus.KSU = KSU;
        b.run(2, 0);
        EXPECT_EQ(b.s.einaus.NRS, KSU == 55 ? 1 : 2);
        EXPECT_EQ(b.s.einaus.KSU, KSU == 55 ? 66 : 7 + 11);
    }
}

TEST(Bewslf, FaultyLineOfEachBlock) {
    const std::string bad2 = cols(10, {"0.05", "0.75", "0.35", "0.7x"});
    const std::string bad3 = cols(10, {"0.05", "0.75", "2O."});
    const std::string start = cols(10, {"0.05", "0.75", "20.", "0.35", "0.75", "20."});
    const std::string pairs = cols(10, {"0.05", "0.75", "0.35", "0.75"});
    const std::string tail = ",Nr.7";
    struct Case {
        int NH;
        std::vector<std::string> lines;
        std::string bad;
        std::string message;
    };
    const Case cases[] = {
        {0,
         {bad3},
         bad3,
         " ***> Fehlerhafte Koordinaten  oder Durchmesser\n      bei schlaffer Bewehrung\n"
         "      siehe Benutzeranleitung Kap. 3" +
             tail + blanks(7) + "<***\n"},
        {1,
         {bad3},
         bad3,
         " ***> Fehlerhafte Koordinaten oder Durchmesser bei\n"
         "      schlaffer Bewehrung im Anfangsquerschnitt\n"
         "      siehe Benutzeranleitung Kap. 3" +
             tail + blanks(10) + "<***\n"},
        {1,
         {start, bad2},
         bad2,
         " ***> Fehlerhafte Koordinaten bei\n      schlaffer Bewehrung im Mittelquerschnitt\n"
         "      siehe Benutzeranleitung Kap. 3" +
             tail + blanks(9) + "<***\n"},
        // The second section of a negative NH is the end section, reported as the mid section.
        {-1,
         {start, bad2},
         bad2,
         " ***> Fehlerhafte Koordinaten bei\n      schlaffer Bewehrung im Mittelquerschnitt\n"
         "      siehe Benutzeranleitung Kap. 3" +
             tail + blanks(9) + "<***\n"},
        {2,
         {start, pairs, bad2},
         bad2,
         " ***> Fehlerhafte Koordinaten bei\n      schlaffer Bewehrung im Endquerschnitt\n"
         "      siehe Benutzeranleitung Kap. 3" +
             tail + blanks(6) + "<***\n"},
    };
    for (const Case& c : cases) {
        Bars b(c.lines);
        b.run(2, c.NH);
        EXPECT_EQ(b.s.einaus.KRW, -5) << c.NH;
        // Nothing reaches the report: the console holds the message and the echo only.
        EXPECT_EQ(b.console(), "\n" + c.message + "\n" + indented_echo(c.bad)) << c.NH;
    }
}

TEST(Bewslf, EarlierFailureKeepsTheFlagNegative) {
    Bars b({cols(10, {"0.05", "0.75", "20.", "0.35", "0.75", "20."}),
            cols(10, {"0.05", "0.75", "0.35", "0.7x"})});
    b.s.einaus.KRW = -5;
    b.run(2, 1);
    EXPECT_EQ(b.s.einaus.KRW, -5);
    EXPECT_NE(b.console().find("im Mittelquerschnitt"), std::string::npos);
}

TEST(Bewslf, FileEndingInsideTheBars) {
    Bars b({cols(10, {"0.05", "0.75", "20.", "0.35", "0.75", "20."})});
    b.run(3, 0);
    EXPECT_EQ(b.s.einaus.KRW, -5);
    EXPECT_EQ(b.console(),
              "\n ***> Fehlerhafte Koordinaten  oder Durchmesser\n"
              " Die Datendatei endet vorzeitig\n\n");
}
