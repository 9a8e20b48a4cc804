// First input, list input, point-wise correction and listing of the bars.
#include "input/geometry/bar_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/windows.hpp"

namespace {

using geometry_test::Script;

// Lies in the unnamed namespace, like cat below, so the same names in another test file do not
// clash when both are linked into one program.
const std::string kRefused = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";

std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs the complete first input SBKOOR for a section given by NB. Depending on the answers it goes
// through tension layers, corner bars and compression layers or takes coordinates, then matches
// the count with the plan and lists the bars.
struct First {
    Script r;
    input::SectionArrays a;
    input::PlotBuffers p;
    // Goes in as the planned number of bars and comes back as the number really entered.
    int NEUN;
    First(int NB, int NH, int neun, int NF, std::vector<std::string> answers)
        : r(std::move(answers)), NEUN(neun) {
        // The corner-bar sketch goes into a recorded result frame.
        r.s.windows = platform::make_recording_windows(r.s.console, r.s.screen);
        r.s.windows->open_frame(0, 0, 1400, 1000, "Darstellung der Berechnungsergebnisse");
        r.s.tvplot = rec::TVPLOT{672, 948, 10, 10, 0, 672, 948, 0};
        r.s.dims.NB = NB;
        r.s.dims.NF = NF;
        rec::GEOM& g = r.s.geom;
        g.BRO = g.BRU = 0.30f;
        g.YBAMIN = 0.20f;
        g.YBAMAX = 0.80f;
        g.DELH = 0.20f;
        // Marks the middle section as not written; with only one section these values must still
        // be there afterwards.
        a.XF.fill(7.0f);
        a.YF.fill(7.0f);
        // Here the arrays of the middle section come before those of the start section, the other
        // way round than in KOSBPU or BSBAUS. They have the same type, so the compiler would not
        // notice an exchange.
        SBKOOR(r.s, NH, 0, NEUN, a.XF, a.YF, a.DE, a.XFA, a.YFA, p.XPLOT, p.YPLOT, 6);
    }
};

TEST(BarList, LayersCornerBarsAndCompressionInTwoSections) {
    // The first empty line chooses the input by layers. Then come the tension layers with 4 + 2 =
    // 6 bars, the corner bars with 4 and, after "j", the compression layers with 3 + 2 = 5. The
    // total of 15 equals the plan, so no message about the count may follow.
    First f(4, 1, 15, 15,
            {"", "2", "4,2,", "0.05", "0.06", "", "20", "0.04", "16,10,", "j", "2", "3,2,", "0.05",
             "0.04", "", "16"});
    EXPECT_EQ(f.NEUN, 15);
    EXPECT_EQ(f.r.s.dims.NF, 15);
    EXPECT_EQ(f.r.count_prefix(" ***> Die angegebene Anzahl"), 0);
    struct Row {
        float y, z, zm, d;
    };
    // Bars 1 to 8 hang on the lower edge and have the same z in both sections. Bars 9 to 15 follow
    // the upper edge and lie 0.20 higher in the middle, for example 0.24 - 0.20 = 0.04.
    const Row rows[15] = {
        {-0.09f, 0.75f, 0.75f, 20}, {-0.03f, 0.75f, 0.75f, 20}, {0.03f, 0.75f, 0.75f, 20},
        {0.09f, 0.75f, 0.75f, 20},  {-0.03f, 0.69f, 0.69f, 20}, {0.03f, 0.69f, 0.69f, 20},
        {-0.11f, 0.76f, 0.76f, 16}, {0.11f, 0.76f, 0.76f, 16},  {-0.11f, 0.24f, 0.04f, 10},
        {0.11f, 0.24f, 0.04f, 10},  {-0.04f, 0.25f, 0.05f, 16}, {0.0f, 0.25f, 0.05f, 16},
        {0.04f, 0.25f, 0.05f, 16},  {-0.02f, 0.29f, 0.09f, 16}, {0.02f, 0.29f, 0.09f, 16}};
    for (int I = 1; I <= 15; ++I) {
        const Row& w = rows[I - 1];
        SCOPED_TRACE(I);
        EXPECT_NEAR(f.a.XFA(I), w.y, 1e-6);
        EXPECT_NEAR(f.a.XF(I), w.y, 1e-6);
        EXPECT_NEAR(f.a.YFA(I), w.z, 1e-6);
        EXPECT_NEAR(f.a.YF(I), w.zm, 1e-6);
        EXPECT_EQ(f.a.DE(I), w.d);
    }
    // The area is printed in cm² from a diameter in mm: 20 mm is 2.0 cm, and 2.0² · π / 4 = 3.14.
    EXPECT_TRUE(f.r.has_block(
        {"", " vorhandene Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG",
         " " + std::string(68, '='),
         std::string(15, ' ') + "Anfang/Ende" + std::string(15, ' ') + "Mitte",
         "  PUNKT      ys(I)      zs(I)      ys(I)      zs(I)      ds(I)      As(I)",
         "              [m]        [m]        [m]        [m]       [mm]      [cm^2]", "",
         "    1      -0.0900     0.7500    -0.0900     0.7500      20.0        3.14"}));
    EXPECT_TRUE(
        f.r.has("    9      -0.1100     0.2400    -0.1100     0.0400      10.0        0.79"));
    EXPECT_TRUE(
        f.r.has("   14      -0.0200     0.2900    -0.0200     0.0900      16.0        2.01"));
    EXPECT_TRUE(
        f.r.has("   15       0.0200     0.2900     0.0200     0.0900      16.0        2.01"));
    EXPECT_TRUE(f.r.has(std::string(18, ' ') + "im ANFANGSQUERSCHNITT"));
    EXPECT_TRUE(f.r.all_read());
}

// The layers of a box (no corner bars): 8 or 12 bars, no compression bars.
std::vector<std::string> layers(const char* counts, std::vector<std::string> then) {
    // The first empty line chooses the input by layers, the last one declines the compression
    // bars. What follows in "then" answers the questions that come when the count does not match
    // the plan.
    return cat({"", "2", counts, "0.05", "0.06", "", "20", ""}, then);
}

TEST(BarList, ReconciliationWithThePlannedCount) {
    struct Case {
        const char* name;
        // NF_entry is the value of dims.NF before the call. It is kept apart from the planned
        // count because the two may differ on entry.
        int NH, planned, NF_entry;
        std::vector<std::string> answers;
        int NEUN, NF;
    };
    // With 8 of 10 bars an empty line lowers the count to 8, while "j" asks for bars 9 and 10 by
    // coordinates, in two sections once more for the middle without diameter. With 12 bars the
    // count is raised without a question. If the counts agree, dims.NF is left alone, so an old 0
    // stays 0; if bars are dropped it becomes 8 even from 0.
    const std::vector<Case> cases = {
        {"fewer, dropped", 0, 10, 10, layers("4,4,", {""}), 8, 8},
        {"fewer, the rest typed", 0, 10, 10, layers("4,4,", {"j", "0.1,0.2,12,", "-0.1,0.2,12,"}),
         10, 10},
        {"fewer, the rest typed in two sections", 1, 10, 10,
         layers("4,4,", {"j", "0.1,0.2,12,", "-0.1,0.2,12,", "0.1,0.1,", "-0.1,0.1,"}), 10, 10},
        {"more", 0, 10, 10, layers("6,6,", {}), 12, 12},
        {"equal", 0, 8, 8, layers("4,4,", {}), 8, 8},
        {"equal, NF still the old count", 0, 8, 0, layers("4,4,", {}), 8, 0},
        {"fewer, NF still the old count", 0, 10, 0, layers("4,4,", {""}), 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        First f(10, c.NH, c.planned, c.NF_entry, c.answers);
        EXPECT_EQ(f.NEUN, c.NEUN);
        EXPECT_EQ(f.r.s.dims.NF, c.NF);
        EXPECT_TRUE(f.r.all_read());
        // The layer dialogue sees the planned count, never the single-bar form.
        EXPECT_TRUE(f.r.has(" Vorhanden sind insgesamt" + std::string(c.planned < 10 ? "  " : " ") +
                            std::to_string(c.planned) + " Bewehrungsstäbe"));
        EXPECT_FALSE(f.r.has(" Vorgesehen ist insgesamt nur ein Bewehrungsstab"));
    }
    First fewer(10, 0, 10, 10, layers("4,4,", {""}));
    EXPECT_TRUE(fewer.r.has_block(
        {"", " ***> Die angegebene Anzahl der Bewehrungsstäbe (10)",
         " ***> ist größer als die bisher über die Geometriedaten erfaßte ( 8).",
         " ***> Die restlichen Daten können noch koordinatenmäßig eingegeben werden",
         " ***> oder die Anzahl der Bewehrungsstäbe wird entsprechend verkleinert.",
         " Sollen weitere Bewehrungsstäbe koordinatenmäßig eingegeben werden ?",
         " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"}));
    // The listing must end with the reduced count: there is a row for bar 8 and none for bar 9.
    EXPECT_EQ(fewer.r.count_prefix("    8      "), 1);
    EXPECT_EQ(fewer.r.count_prefix("    9      "), 0);

    First typed(10, 1, 10, 10,
                layers("4,4,", {"j", "0.1,0.2,12,", "-0.1,0.2,12,", "0.1,0.1,", "-0.1,0.1,"}));
    EXPECT_TRUE(typed.r.has_block({"", " Weitere schlaffe Biegebewehrung im Anfangsquerschnitt",
                                   " " + std::string(53, '-')}));
    EXPECT_TRUE(typed.r.has(" Koordinaten der SCHLAFFEN BIEGEBEWEHRUNG im MITTELQUERSCHNITT"));
    EXPECT_NEAR(typed.a.XFA(10), -0.1f, 1e-6);
    EXPECT_NEAR(typed.a.YFA(9), 0.2f, 1e-6);
    EXPECT_EQ(typed.a.DE(10), 12.0f);
    EXPECT_NEAR(typed.a.XF(9), 0.1f, 1e-6);
    EXPECT_NEAR(typed.a.YF(10), 0.1f, 1e-6);
    // Bar 8 comes from the second tension layer, so typing bars 9 and 10 must leave it at 0.80 -
    // 0.05 - 0.06 = 0.69 in the middle section.
    EXPECT_NEAR(typed.a.YF(8), 0.69f, 1e-6);

    First more(10, 0, 10, 10, layers("6,6,", {}));
    EXPECT_TRUE(
        more.r.has_block({"", " ***> Die angegebene Anzahl der Bewehrungsstäbe (10) ist",
                          " ***> kleiner als die bisher über die Geometriedaten erfasste (12).",
                          " ***> Die Anzahl der Bewehrungsstäbe wird entsprechend erhöht.", ""}));
    EXPECT_EQ(more.r.count_prefix("   12      "), 1);

    First equal(10, 0, 8, 8, layers("4,4,", {}));
    EXPECT_EQ(equal.r.count_prefix(" ***>"), 1);  // the input hint of the layers only
}

TEST(BarList, ByCoordinatesInOneOrTwoSections) {
    // Any character at the first question chooses the input by coordinates; then one line with y,
    // z and d follows for each bar.
    const std::vector<std::string> start = {"x", "0.1,0.7,16,", "-0.1,0.7,16,"};
    // For two sections the bars are asked a second time with y and z only, as the diameter is
    // known from the start section. NF is set to 5 on purpose, to show that this way of input does
    // not touch it.
    First two(10, 1, 2, 5, cat(start, {"0.1,0.5,", "-0.1,0.5,"}));
    EXPECT_TRUE(two.r.has(" der  2 SCHLAFFEN BEWEHRUNGSSTÄBE eingeben :"));
    EXPECT_TRUE(two.r.has_block(
        {"", "", " Koordinaten der SCHLAFFEN BIEGEBEWEHRUNG im MITTELQUERSCHNITT",
         " " + std::string(61, '='), "", " y- und z-Koordinaten der SCHLAFFEN BEWEHRUNGSSTÄBE",
         " in der Numerierung des Anfangsquerschnitts eingeben :"}));
    EXPECT_TRUE(two.r.has(" Nr.  1  y,z in [m] :>0.1,0.5,"));
    EXPECT_EQ(two.NEUN, 2);
    EXPECT_EQ(two.r.s.dims.NF, 5);
    EXPECT_NEAR(two.a.XFA(2), -0.1f, 1e-6);
    EXPECT_NEAR(two.a.YFA(1), 0.7f, 1e-6);
    EXPECT_EQ(two.a.DE(2), 16.0f);
    EXPECT_NEAR(two.a.YF(2), 0.5f, 1e-6);
    EXPECT_TRUE(
        two.r.has("    2      -0.1000     0.7000    -0.1000     0.5000      16.0        2.01"));

    First one(10, 0, 2, 5, start);
    // With one section the middle arrays are not written, and the listing leaves out their two
    // columns.
    EXPECT_EQ(one.a.XF(1), 7.0f);
    EXPECT_EQ(one.a.YF(2), 7.0f);
    EXPECT_TRUE(one.r.has("    2      -0.1000     0.7000      16.0        2.01"));
    EXPECT_TRUE(one.r.all_read());
}

// ---------------------------------------------------------------- point-wise correction

struct Correction {
    Script r;
    input::SectionArrays a;
    // KOSBPU corrects bars up to NEUN; when they are entered anew it starts after NFG. MA = 0
    // works on the start section with diameters, MA = 1 on the middle section with y and z only.
    Correction(int NFG, int NEUN, int MA, std::vector<std::string> answers)
        : r(std::move(answers)) {
        for (int I = 1; I <= 30; ++I) {
            // y differs from bar to bar, so a value written to the wrong bar is noticed.
            a.XFA(I) = 0.01f * static_cast<float>(I);
            a.YFA(I) = 0.5f;
            a.DE(I) = 20.0f;
            a.XF(I) = a.XFA(I);
            a.YF(I) = 0.4f;
        }
        KOSBPU(r.s, 30, NFG, NEUN, MA, a.XFA, a.YFA, a.DE, a.XF, a.YF);
    }
    // Looks at XFA, YFA, DE and YF of the 30 bars except bar I. Since the bars count from 1,
    // calling it with 0 allows no change at all.
    bool unchanged_but(int I) const {
        for (int J = 1; J <= 30; ++J) {
            if (J == I) continue;
            // An exact comparison is right here, because the expected value is formed by the same
            // expression as in the constructor.
            if (a.XFA(J) != 0.01f * static_cast<float>(J) || a.YFA(J) != 0.5f || a.DE(J) != 20.0f ||
                a.YF(J) != 0.4f) {
                return false;
            }
        }
        return true;
    }
};

const std::string kFollow =
    " (Bei <RETURN> wird Koordinaten-Korrektur der schlaffen Bewehrung beendet) :>";
// The message begins with a blank line. Some tests count only its second line, others compare the
// three lines in a row.
const std::vector<std::string> kNotWhole = {
    "", " ***> Fehlerhafte Eingabe der Stabnummer !",
    "      Nur ganze Zahlen erlaubt - Bitte neu eingeben !! <***"};

TEST(BarCorrection, StateTableAsScriptedRuns) {
    // At the first question -1 leaves the correction with the bars unchanged, and the question for
    // a further bar does not come.
    Correction none(0, 10, 0, {"-1"});
    EXPECT_TRUE(none.unchanged_but(0));
    EXPECT_EQ(none.r.count_prefix(kFollow), 0);

    // An empty first answer asks for the bars 1 to 10 anew. Each gets its own number as z, so z =
    // 10 at bar 10 shows that the answers arrived in order.
    std::vector<std::string> all = {""};
    for (int I = 1; I <= 10; ++I) all.push_back("0.1," + std::to_string(I) + ",10,");
    Correction again(0, 10, 0, all);
    EXPECT_TRUE(again.r.has_block({"", " y- und z-Koordinaten und Durchmesser d",
                                   " der 10 SCHLAFFEN BEWEHRUNGSSTÄBE eingeben :", "",
                                   " ***> WICHTIG : Zahlen mit einem Komma trennen !"}));
    EXPECT_EQ(again.a.YFA(10), 10.0f);
    EXPECT_EQ(again.a.DE(1), 10.0f);
    EXPECT_EQ(again.r.count_prefix(kFollow), 0);
    EXPECT_TRUE(again.r.all_read());

    Correction one(0, 10, 0, {"3", "0.2,0.3,25,", ""});
    EXPECT_NEAR(one.a.XFA(3), 0.2f, 1e-6);
    EXPECT_NEAR(one.a.YFA(3), 0.3f, 1e-6);
    EXPECT_EQ(one.a.DE(3), 25.0f);
    EXPECT_TRUE(one.unchanged_but(3));
    EXPECT_TRUE(one.r.has(" Nr.  3  y,z,d in [m , mm] :>0.2,0.3,25,"));

    // An empty line for the values is taken as y = z = d = 0 and not refused. The 0 after it
    // answers the question for a further bar and ends the correction there, whereas a 0 at the
    // first question starts the new input.
    Correction zeros(0, 10, 0, {"3", "", "0"});
    EXPECT_EQ(zeros.a.XFA(3), 0.0f);
    EXPECT_EQ(zeros.a.DE(3), 0.0f);
    EXPECT_TRUE(zeros.unchanged_but(3));
    EXPECT_EQ(zeros.r.count(" ***> WICHTIG : Zahlen mit einem Komma trennen !"), 0);
    EXPECT_TRUE(zeros.r.all_read());

    // Two kinds of wrong number are told apart: 11 is whole but beyond the 10 bars, while 1.5 and
    // a are not whole numbers. Each time the question comes again until -1 ends it.
    Correction numbers(0, 10, 0, {"11", "1.5", "a", "-1"});
    EXPECT_EQ(numbers.r.count(" ***> Bewehrungsstab-Nummer falsch !!"), 1);
    EXPECT_EQ(numbers.r.count(kNotWhole[1]), 2);
    EXPECT_TRUE(numbers.unchanged_but(0));

    // The x is refused and the same bar 3 is asked again. At the question for a further bar, 2.5
    // and 11 each bring their own message and a new question; the empty line then ends the
    // correction.
    Correction follow(0, 10, 0, {"3", "x", "0.2,0.3,25,", "2.5", "11", ""});
    EXPECT_TRUE(follow.r.has_block({" Nr.  3  y,z,d in [m , mm] :>x", "", kRefused,
                                    " Nr.  3  y,z,d in [m , mm] :>0.2,0.3,25,"}));
    EXPECT_TRUE(follow.r.has_block({kFollow + "2.5", kNotWhole[0], kNotWhole[1], kNotWhole[2],
                                    " Nr. des zu korrigierenden Bewehrungsstabes eingeben :",
                                    kFollow + "11", "", " ***> Bewehrungsstab-Nummer falsch !!"}));
    EXPECT_TRUE(follow.r.all_read());

    Correction mid(0, 10, 1, {"2", "0.1,0.4,", ""});
    EXPECT_NEAR(mid.a.XF(2), 0.1f, 1e-6);
    EXPECT_NEAR(mid.a.YF(2), 0.4f, 1e-6);
    // The start section must not change when the middle one is corrected. Bar 2 was set to 0.01f *
    // 2, and doubling is exact in float, so it equals 0.02f.
    EXPECT_EQ(mid.a.XFA(2), 0.02f);
    EXPECT_EQ(mid.a.DE(2), 20.0f);
    EXPECT_TRUE(mid.r.has(" Nr.  2  y,z in [m] :>0.1,0.4,"));

    // All 10 bars count as fixed, so the new input would begin at bar 11 and has nothing to ask.
    // The headings still appear, but no line for a single bar.
    Correction nothing_left(10, 10, 0, {"0"});
    EXPECT_TRUE(nothing_left.r.has(" y- und z-Koordinaten und Durchmesser d"));
    EXPECT_TRUE(nothing_left.r.has(" ***> WICHTIG : Zahlen mit einem Komma trennen !"));
    EXPECT_EQ(nothing_left.r.count_prefix(" Nr."), 1);  // the question only

    // The new input begins after the 8 fixed bars and ends at 9, so just bar 9 is asked, and the
    // heading changes to the singular.
    Correction last(8, 9, 0, {"0", "0.1,0.1,10,"});
    EXPECT_TRUE(last.r.has(" des einen SCHLAFFEN BEWEHRUNGSSTABES eingeben :"));
    EXPECT_EQ(last.a.YFA(9), 0.1f);
    EXPECT_EQ(last.a.DE(9), 10.0f);
    EXPECT_TRUE(last.unchanged_but(9));
}

// ---------------------------------------------------------------- list input and listing

TEST(BarList, ListInputAndTheOneSectionListing) {
    // Only two of the three values are typed; the missing diameter is read as 0.
    Script r({"0.25,0.10,"});
    input::SectionArrays a;
    KOSBAL(r.s, 30, 0, 1, 0, a.XFA, a.YFA, a.DE, a.XF, a.YF);
    EXPECT_EQ(a.XFA(1), 0.25f);
    EXPECT_EQ(a.YFA(1), 0.10f);
    EXPECT_EQ(a.DE(1), 0.0f);

    Script l({});
    input::SectionArrays b;
    // The last two rows are edge cases for the area: 25 mm gives 2.5² · π / 4 = 4.91 cm², and a
    // diameter of 0 is still listed, with an area of 0.00.
    const float bars[5][3] = {
        {-0.09f, 0.75f, 20}, {-0.11f, 0.76f, 16}, {0.46f, 0.04f, 10}, {0, 0, 25}, {0, 0, 0}};
    for (int I = 1; I <= 5; ++I) {
        b.XFA(I) = bars[I - 1][0];
        b.YFA(I) = bars[I - 1][1];
        b.DE(I) = bars[I - 1][2];
    }
    BSBAUS(l.s, 0, 5, b.XFA, b.YFA, b.DE, b.XF, b.YF);
    EXPECT_EQ(l.lines(),
              (std::vector<std::string>{
                  "", " vorhandene Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG",
                  " " + std::string(68, '='), "  PUNKT      ys(I)      zs(I)      ds(I)      As(I)",
                  "              [m]        [m]       [mm]      [cm^2]", "",
                  "    1      -0.0900     0.7500      20.0        3.14",
                  "    2      -0.1100     0.7600      16.0        2.01",
                  "    3       0.4600     0.0400      10.0        0.79",
                  "    4       0.0000     0.0000      25.0        4.91",
                  "    5       0.0000     0.0000       0.0        0.00"}));
    // Without bars the six heading lines are still printed, counting the blank line before the
    // title and the one after the units.
    Script e({});
    BSBAUS(e.s, 0, 0, b.XFA, b.YFA, b.DE, b.XF, b.YF);
    EXPECT_EQ(e.lines().size(), 6u);
}

}  // namespace
