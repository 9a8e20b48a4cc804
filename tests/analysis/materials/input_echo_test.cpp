// Input echo: the head of the report, the outline table of each member form, the
// critical section of a member with start and mid section with the replaced mid
// section, the extra plot height, and the echo's own page rule. Whole data files
// of every member form are read to record Nr.10 with their bars and tendons.
#include "analysis/materials/input_echo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/analysis/materials/reinforcement_harness.hpp"

namespace {

// The head of every echo: title and counts.
std::vector<std::string> head(int NB, int NF, int NV) {
    auto i3 = [](int n) {
        std::string v = std::to_string(n);
        return blanks(3 - static_cast<int>(v.size())) + v;
    };
    return {"",
            blanks(28) + "* PROTOKOLL DER EINGABEWERTE *",
            blanks(28) + std::string(30, '*'),
            "",
            blanks(17) + "Anzahl der Eckpunkte des Betonquerschnitts  NB =" + i3(NB),
            blanks(17) + "Anzahl der nicht vorgesp. Bewehrungsstäbe   NF =" + i3(NF),
            blanks(17) + "Anzahl der vorgespannten  Bewehrungsstäbe   NV =" + i3(NV)};
}

// A rectangle 0.4 m wide from z = top down to z = bottom, clockwise from the lower left.
struct Outline {
    float top;
    float bottom;
};

struct Echo : ReaderHarness {
    Echo(Outline start, Outline mid, float STKR = 0.0f, bool screen = true)
        : ReaderHarness({}, screen) {
        s.dims.NB = 4;
        s.dims.NF = 2;
        s.dims.NV = 1;
        s.steu.STKR = STKR;
        const float y[] = {0.0f, 0.0f, 0.4f, 0.4f};
        const float zs[] = {start.bottom, start.top, start.top, start.bottom};
        const float zm[] = {mid.bottom, mid.top, mid.top, mid.bottom};
        for (int i = 1; i <= 4; ++i) {
            a().XBA(i) = y[i - 1];
            a().XB(i) = y[i - 1];
            a().YBA(i) = zs[i - 1];
            a().YB(i) = zm[i - 1];
        }
    }
    void run(int NH) { BQAUSG(s, NH, a().XB, a().YB, a().XBA, a().YBA); }
};

}  // namespace

TEST(CriticalSection, PositionByTheSwitch) {
    // x/l = (1 + sqrt(DH^2 - 1) - DH) / 2 with DH = h_mid / (h_mid - h_start) on a
    // common bottom edge, to two decimals; mid-span where the depth does not grow.
    struct Case {
        float STKR, YOG, YMAX, YOG0, ZLKR;
        const char* what;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 2.0f, 1.0f, 0.37f, "start 1 m, mid 2 m: (sqrt 3 - 1)/2 = 0.366"},
        {1.0f, 0.0f, 2.0f, 0.5f, 0.44f, "start 1.5 m, mid 2 m: (sqrt 15 - 3)/2 = 0.436"},
        {1.0f, 0.5f, 2.0f, 0.0f, 0.5f, "mid lower than the start: mid-span"},
        {1.0f, 0.0f, 2.0f, 0.0f, 0.5f, "tops at one height: mid-span"},
        {0.0f, 0.0f, 2.0f, 1.0f, 0.5f, "switch 0: mid-span"},
        {0.25f, 0.0f, 2.0f, 1.0f, 0.25f, "any other value is the position itself"},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(critical_section_position(c.STKR, c.YOG, c.YMAX, c.YOG0), c.ZLKR) << c.what;
}

TEST(Bqausg, ComputedCriticalSectionIsPrintedAndUsed) {
    // Start section 1 m, mid section 2 m high on the bottom edge z = 2: x/l = 0.37,
    // the top of the critical section at 1 - 0.74 = 0.26.
    Echo e({1.0f, 2.0f}, {0.0f, 2.0f}, 1.0f);
    e.run(1);
    EXPECT_FLOAT_EQ(e.s.aldi.ZLKR, 0.37f);
    EXPECT_NEAR(e.a().YB(2), 0.26f, 1e-6f);
    EXPECT_NEAR(e.a().YB(3), 0.26f, 1e-6f);
    EXPECT_EQ(e.a().YB(1), 2.0f);
    EXPECT_NEAR(e.s.aldi.DHKR, 0.26f, 1e-6f);
    EXPECT_EQ(e.s.einaus.KSU, 4 + 18);

    std::vector<std::string> expected = head(4, 2, 1);
    const std::vector<std::string> rest = {
        "",
        blanks(20) + "* * * Kritischer Querschnitt bei x/l= 0.37 * * *",
        "",
        blanks(26) + "KOORDINATEN DES BETONQUERSCHNITTS",
        blanks(26) + std::string(33, '-'),
        blanks(39) + "Anfang" + blanks(6) + "Mitte  Krit. Schnitt",
        blanks(18) + "Punkt      yc(I)      zc(I)      zc(I)      zc(I)",
        blanks(22) + "        [m]        [m]        [m]        [m]",
        "",
        blanks(20) + "1       0.0000     2.0000     2.0000     2.0000",
        blanks(20) + "2       0.0000     1.0000     0.0000     0.2600",
        blanks(20) + "3       0.4000     1.0000     0.0000     0.2600",
        blanks(20) + "4       0.4000     2.0000     2.0000     2.0000",
        "",
        "      ****> Es wird mit den Daten des kritischen Schnitts weitergerechnet! <****",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(e.console(), text(expected));
}

TEST(Bqausg, MidSpanAndGivenPositions) {
    struct Case {
        float STKR;
        Outline start;
        Outline mid;
        float ZLKR;
        float top;   // working z of the upper corners
        float DHKR;  // top of the critical section below the top of the mid section
        const char* shown;
    };
    const Case cases[] = {
        {0.0f, {1.0f, 2.0f}, {0.0f, 2.0f}, 0.5f, 0.0f, 0.0f, "x/l= 0.50"},
        // Halfway between start and mid section.
        {0.25f, {1.0f, 2.0f}, {0.0f, 2.0f}, 0.25f, 0.5f, 0.5f, "x/l= 0.25"},
        // Mid section 0.2 m higher than the start section.
        {0.0f, {0.2f, 1.0f}, {0.0f, 1.0f}, 0.5f, 0.0f, 0.0f, "x/l= 0.50"},
        {0.25f, {0.2f, 1.0f}, {0.0f, 1.0f}, 0.25f, 0.1f, 0.1f, "x/l= 0.25"},
        // Computed, but the mid section is lower (start 2 m, mid 1.5 m): mid-span.
        {1.0f, {0.0f, 2.0f}, {0.5f, 2.0f}, 0.5f, 0.5f, 0.0f, "x/l= 0.50"},
    };
    for (const Case& c : cases) {
        Echo e(c.start, c.mid, c.STKR);
        e.run(1);
        EXPECT_FLOAT_EQ(e.s.aldi.ZLKR, c.ZLKR) << c.STKR;
        EXPECT_NEAR(e.a().YB(2), c.top, 1e-6f) << c.STKR;
        EXPECT_NEAR(e.a().YB(3), c.top, 1e-6f) << c.STKR;
        EXPECT_NEAR(e.s.aldi.DHKR, c.DHKR, 1e-6f) << c.STKR;
        EXPECT_NE(e.console().find(c.shown), std::string::npos) << c.STKR;
    }
}

TEST(Bqausg, ConstantHeightOutline) {
    Echo e({0.0f, 0.8f}, {0.0f, 0.8f});
    e.s.aldi.DHKR = 0.3f;
    e.run(0);
    std::vector<std::string> expected = head(4, 2, 1);
    const std::vector<std::string> rest = {
        "",
        blanks(26) + "KOORDINATEN DES BETONQUERSCHNITTS",
        blanks(26) + std::string(33, '='),
        "",
        blanks(29) + "Punkt      yc(I)      zc(I)",
        blanks(41) + "[m]        [m]",
        "",
        blanks(31) + "1       0.0000     0.8000",
        blanks(31) + "2       0.0000     0.0000",
        blanks(31) + "3       0.4000     0.0000",
        blanks(31) + "4       0.4000     0.8000",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(e.console(), text(expected));
    EXPECT_EQ(e.s.einaus.KSU, 18);  // 3 + 4 + 7 + NB
    EXPECT_EQ(e.s.aldi.DHKR, 0.0f);
}

TEST(Bqausg, OtherMemberFormsShowTitleAndCountsOnly) {
    for (int NH : {2, -1}) {
        Echo e({0.0f, 0.8f}, {0.0f, 1.0f});
        e.run(NH);
        EXPECT_EQ(e.console(), text(head(4, 2, 1))) << NH;
        EXPECT_EQ(e.s.einaus.KSU, 7) << NH;
        EXPECT_EQ(e.a().YB(2), 0.0f) << NH;
        EXPECT_EQ(e.a().YB(1), 1.0f) << NH;
    }
}

TEST(Bqausg, SiblingProgramModeShowsTheMemberShape) {
    Echo constant({0.0f, 0.8f}, {0.0f, 0.8f});
    constant.s.steu.YJTV = 1;
    constant.run(0);
    const std::string out = constant.console();
    EXPECT_NE(out.find(std::string("\n") + blanks(18) +
                       "* * * * * Der Träger hat konstante Höhe * * * * *\n\n" + blanks(26) +
                       "KOORDINATEN DES BETONQUERSCHNITTS\n"),
              std::string::npos);
    EXPECT_EQ(constant.s.einaus.KSU, 4 + 16);

    Echo saddle({1.0f, 2.0f}, {0.0f, 2.0f}, 1.0f);
    saddle.s.steu.YJTV = 1;
    saddle.run(1);
    std::vector<std::string> expected = head(4, 2, 1);
    const std::vector<std::string> rest = {
        "",
        blanks(18) + "* * * Der Träger verläuft satteldachförmig * * *",
        "",
        blanks(26) + "KOORDINATEN DES BETONQUERSCHNITTS",
        blanks(26) + std::string(33, '='),
        blanks(30) + "Anfang/Ende" + blanks(15) + "Mitte",
        blanks(17) + "Punkt      yc(I)      zc(I)      yc(I)      zc(I)",
        blanks(21) + "        [m]        [m]        [m]        [m]",
        "",
        blanks(19) + "1       0.0000     2.0000     0.0000     2.0000",
        blanks(19) + "2       0.0000     1.0000     0.0000     0.0000",
        blanks(19) + "3       0.4000     1.0000     0.4000     0.0000",
        blanks(19) + "4       0.4000     2.0000     0.4000     2.0000",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(saddle.console(), text(expected));
    EXPECT_EQ(saddle.a().YB(2), 0.0f);  // no critical section
    EXPECT_EQ(saddle.s.einaus.KSU, 4 + 16);
}

TEST(Bqausg, BeginsANewPageAndRunsOverOnlyWhenLongerThanAPage) {
    // The first echo of a result file gets the first page header.
    Echo first({0.0f, 0.8f}, {0.0f, 0.8f}, 0.0f, false);
    first.run(0);
    EXPECT_EQ(first.s.einaus.NRS, 1);
    EXPECT_EQ(first.s.einaus.KSU, 7 + 18);

    // 49 corners with a critical section: 67 lines begin a new page, and as they
    // do not fit on a whole page of 66 lines, 59 stand on it and 8 on the next.
    Echo big({1.0f, 2.0f}, {0.0f, 2.0f}, 0.0f, false);
    big.s.dims.NB = 49;
    for (int i = 5; i <= 49; ++i) {
        big.a().XB(i) = 0.4f;
        big.a().XBA(i) = 0.4f;
        big.a().YB(i) = 2.0f;
        big.a().YBA(i) = 2.0f;
    }
    big.s.einaus.NRS = 3;
    big.s.einaus.KSU = 40;
    big.run(1);
    EXPECT_EQ(big.s.einaus.NRS, 5);
    EXPECT_EQ(big.s.einaus.KSU, 7 + 8);
}

// ---------------------------------------------------------------- whole data files

TEST(ReinforcementFiles, EveryMemberFormIsReadToItsLoadCases) {
    struct Case {
        const char* file;
        std::size_t control_line;  // index of the first load-case line
    };
    // Each file: bars in the blocks of its member form, bar groups, tendons, tendon groups.
    const Case cases[] = {
        {"reinf_constant.TVN", 20},        // constant height, loss-factor line
        {"reinf_haunched.TVN", 16},        // start and mid section, computed critical section
        {"reinf_three_sections.TVN", 20},  // start, mid and empty end section
        {"reinf_tapered.TVN", 15},         // start and end section, old standard
        {"reinf_old_tendons.TVN", 18},     // creep data, file without the loss-factor line
    };
    for (const Case& c : cases) {
        FixtureHarness h(c.file);
        h.datein();
        EXPECT_EQ(h.s.einaus.KRW, 5) << c.file;
        EXPECT_EQ(h.file().position(), c.control_line) << c.file;
        EXPECT_EQ(h.console().find("Fehlerhafte"), std::string::npos) << c.file;
        EXPECT_EQ(h.console().find("FEHLER"), std::string::npos) << c.file;
        EXPECT_NE(h.console().find("* PROTOKOLL DER EINGABEWERTE *"), std::string::npos) << c.file;
        EXPECT_NE(h.console().find("VORGESPANNTEN BEWEHRUNG"), std::string::npos) << c.file;
        EXPECT_NE(h.console().find("SPANNBEWEHRUNG"), std::string::npos) << c.file;
    }
}

TEST(ReinforcementFiles, CriticalSectionCarriesOverToTheBars) {
    // Start 1 m, mid 2 m: x/l = 0.37; bars 0.05 m above the bottom edge stay there.
    FixtureHarness h("reinf_haunched.TVN");
    h.datein();
    ASSERT_EQ(h.s.einaus.KRW, 5);
    EXPECT_FLOAT_EQ(h.s.aldi.ZLKR, 0.37f);
    EXPECT_NEAR(h.a().YB(2), 0.26f, 1e-6f);
    EXPECT_NEAR(h.s.aldi.DHKR, 0.26f, 1e-6f);
    EXPECT_NEAR(h.a().YF(2), 1.95f, 1e-6f);
    // The main routine hands its arrays XFZ, YFZ to the start-section slots and
    // XFA, YFA to the end-section slots of the bar reader.
    EXPECT_EQ(h.a().XFA(3), 0.35f);  // end section = start section
    EXPECT_EQ(h.a().YFA(3), 1.95f);
    EXPECT_NE(h.console().find("* * * Kritischer Querschnitt bei x/l= 0.37 * * *"),
              std::string::npos);
}

TEST(ReinforcementFiles, OldStandardStartAndEndSection) {
    FixtureHarness h("reinf_tapered.TVN");
    h.datein();
    ASSERT_EQ(h.s.einaus.KRW, 5);
    EXPECT_EQ(h.a().YF(1), 0.95f);   // working bars: the end section
    EXPECT_EQ(h.a().YFZ(1), 0.75f);  // start section, in the slot the main routine gives it
    EXPECT_EQ(h.a().EF(2), 2.1e8f);
    EXPECT_EQ(h.a().EV(2), 2.05e8f);
    // The old standard's group line: one group of both elements.
    EXPECT_NE(h.console().find("           1 bis  2   E-Modul = 2.100E+08 kN/m**2 , Beta,s = "
                               "4.200E+05 kN/m**2"),
              std::string::npos);
}
