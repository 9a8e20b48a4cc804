// Correction of existing bars and the deletion of list items by their numbers.
#include "input/geometry/bar_correction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/units.hpp"
#include "platform/windows.hpp"

namespace {

using geometry_test::Script;

// The first list is taken by value, so shared constants such as kReentry stay unchanged when a
// test appends its own lines.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------- deletion list

// Items i = 1 to NALT: XFA i, YFA 100 + i, XF 200 + i, YF 300 + i, DE 400 + i.
struct Items {
    Script r;
    input::SectionArrays a;
    Items(int NALT, std::vector<std::string> answers) : r(std::move(answers)) {
        // The hundreds digit tells the list and the rest the original item number, so a value
        // found in the wrong place or list shows where it came from: 403 is DE of item 3.
        for (int i = 1; i <= NALT; ++i) {
            a.XFA(i) = float(i);
            a.YFA(i) = 100.0f + float(i);
            a.XF(i) = 200.0f + float(i);
            a.YF(i) = 300.0f + float(i);
            a.DE(i) = 400.0f + float(i);
        }
    }
    // kept names the original items in their new order. For {1, 3, 4, 6, 8}, place 2 must hold XFA
    // 3, YFA 103 and DE 403. XF is 203 there when mid is true, but still 202 when it is false,
    // because then the mid lists must not be moved.
    void expect(const std::vector<int>& kept, bool mid) const {
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const int I = static_cast<int>(k) + 1;
            const float i = float(kept[k]);
            SCOPED_TRACE("place " + std::to_string(I));
            EXPECT_EQ(a.XFA(I), i);
            EXPECT_EQ(a.YFA(I), 100.0f + i);
            EXPECT_EQ(a.DE(I), 400.0f + i);
            EXPECT_EQ(a.XF(I), mid ? 200.0f + i : 200.0f + float(I));
            EXPECT_EQ(a.YF(I), mid ? 300.0f + i : 300.0f + float(I));
        }
    }
};

// The 3 in the text is the difference between 8 old and 5 new items, so this block fits just tests
// with that difference. Its second line also serves as the marker by which refused inputs are
// counted.
const std::vector<std::string> kReentry = {"",
                                           " ***> Die eingegebene Anzahl der wegfallenden <***",
                                           " ***> Bewehrungsstabnummern ist zu gering     <***",
                                           " ***> oder eine angegebene Nummer ist falsch  <***",
                                           " Alle  3 Nummern der wegfallenden Stäbe",
                                           " in aufsteigender Reihenfolge neu eingeben !"};

// Eight items are reduced to five, so three numbers are due. Commas and columns are both accepted;
// an empty line or a leading 0 drops the last three and leaves 1 to 5. Refused are a number above
// 8, a negative one, a 0 after a valid number, falling or repeated numbers, and semicolons. Each
// refusal consumes one answer and prints the re-entry text once.
TEST(ItemDeletion, Table) {
    const std::vector<int> unchanged = {1, 2, 3, 4, 5};
    const std::vector<int> example = {1, 3, 4, 6, 8};
    const struct {
        std::vector<std::string> answers;
        int NH;
        std::vector<int> kept;
        int reentries;
    } rows[] = {
        {{"2,5,7"}, 1, example, 0},
        {{"2,5,7"}, 0, example, 0},
        {{"    2    5    7"}, 1, example, 0},
        {{""}, 1, unchanged, 0},
        {{"0"}, 1, unchanged, 0},
        {{"2,5,9", "2,5,7"}, 1, example, 1},
        {{"-2,5,7", "2,5,7"}, 1, example, 1},
        {{"2,0,5", "0"}, 1, unchanged, 1},
        {{"5,2,7", "2,2,7", "2,5,7"}, 1, example, 2},
        {{"2;5;7", "2,5,7"}, 1, example, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answers.front() + " NH " + std::to_string(row.NH));
        Items t(8, row.answers);
        BEWWEG(t.r.s, 30, row.NH, 5, 8, t.a.XFA, t.a.YFA, t.a.XF, t.a.YF, t.a.DE);
        EXPECT_TRUE(t.r.all_read());
        // With NH 0 just XFA, YFA and DE are closed up; with NH 1 the mid lists XF and YF must
        // follow.
        t.expect(row.kept, row.NH != 0);
        EXPECT_EQ(t.r.count(kReentry[1]), row.reentries);
    }
}

TEST(ItemDeletion, Texts) {
    // The first answer is refused because 9 exceeds the old count of 8, so one run yields both the
    // full explanation and the re-entry text.
    Items t(8, {"2,5,9", "2,5,7"});
    BEWWEG(t.r.s, 30, 1, 5, 8, t.a.XFA, t.a.YFA, t.a.XF, t.a.YF, t.a.DE);
    EXPECT_TRUE(t.r.has_block(
        {"", " Die neue Anzahl der Bewehrungsstäbe (= 5)",
         " ist kleiner als die alte Anzahl (= 8).", " Es fallen somit  3 Bewehrungsstäbe weg,",
         " deren Nummern nachfolgend angegeben werden können.",
         " Bei Eingabe von 0 fallen die  3 letzten Stäbe weg !!",
         "  3 NUMMERN der wegfallenden Stäbe IN AUFSTEIGENDER REIHENFOLGE",
         " in einer Zeile getrennt durch Kommas eingeben.", " Eingabe :>2,5,9"}));
    EXPECT_TRUE(t.r.has_block(with(kReentry, {" Eingabe :>2,5,7"})));
}

TEST(ItemDeletion, MoreThanTwentyNumbersOnOneLine) {
    std::string list;
    // Going from 30 to 5 items requires 25 numbers. The list built here ends with a comma, which
    // must not count as a further number; items 26 to 30 then move to places 1 to 5.
    for (int i = 1; i <= 25; ++i) list += std::to_string(i) + ",";
    Items t(30, {list});
    BEWWEG(t.r.s, 30, 1, 5, 30, t.a.XFA, t.a.YFA, t.a.XF, t.a.YF, t.a.DE);
    EXPECT_TRUE(t.r.all_read());
    t.expect({26, 27, 28, 29, 30}, true);
}

// ---------------------------------------------------------------- bar correction

// The twelve bars of the T beam: four and two of 20 mm in the web top, two of
// 16 mm beside them, four of 10 mm in the bottom corners of the flange.
const float kY[12] = {-0.09f, -0.03f, 0.03f,  0.09f, -0.03f, 0.03f,
                      -0.11f, 0.11f,  -0.46f, 0.46f, -0.46f, 0.46f};
const float kZ[12] = {0.75f, 0.75f, 0.75f, 0.75f, 0.69f, 0.69f,
                      0.76f, 0.76f, 0.11f, 0.11f, 0.04f, 0.04f};
const float kD[12] = {20, 20, 20, 20, 20, 20, 16, 16, 10, 10, 10, 10};

const std::string kFirstInput = " Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG";
const std::string kMidStep =
    " Korrektur der Bewehrung des MITTELQUERSCHNITTS  - neue Anzahl ist 12";
const std::string kMidList = " Koordinaten der SCHLAFFEN BIEGEBEWEHRUNG im MITTELQUERSCHNITT";
const std::string kFirstBar =
    "  bei negativer Eingabe erfolgt keine Korrektur) - Bewehrungsstabnummer :>";
// This column heading belongs to the echo with start and mid coordinates; its presence tells
// whether the echo followed the pitched shape.
const std::string kEchoMid = std::string(15, ' ') + "Anfang/Ende" + std::string(15, ' ') + "Mitte";

// A data set with NF bars (the mid section 0.1 higher than the start section) and NV tendons.
struct Bars {
    Script r;
    input::SectionArrays a;
    input::PlotBuffers b;
    // KOORSB can set this to 0 when it turns from correction to first input, so it is a member
    // that tests set before the call and read afterwards.
    int NSUP = 1;
    int NEUN;
    Bars(int NF, int NEUN_, std::vector<std::string> answers, int NV = 0)
        : r(std::move(answers)), NEUN(NEUN_) {
        // The previews go into a recorded result frame.
        r.s.windows = platform::make_recording_windows(r.s.console, r.s.screen);
        r.s.windows->open_frame(0, 0, 1400, 1000, "Darstellung der Berechnungsergebnisse");
        r.s.tvplot = rec::TVPLOT{672, 948, 10, 10, 0, 672, 948, 0};
        for (int I = 1; I <= NF; ++I) {
            // The remainder repeats the twelve bars for larger NF instead of reading past the
            // tables.
            const std::size_t i = static_cast<std::size_t>(I - 1) % 12;
            a.XFA(I) = kY[i];
            a.YFA(I) = kZ[i];
            a.DE(I) = kD[i];
            a.XF(I) = kY[i];
            // The offset makes start and mid values differ, so a test can tell which list was
            // printed or copied: bar 1 has 0.75 at the start and 0.65 in the mid section.
            a.YF(I) = kZ[i] - 0.1f;
        }
        r.s.dims.NB = 8;
        r.s.dims.NF = NF;
        r.s.dims.NV = NV;
    }
    // True when the call ended before the answers ran out.
    bool run(int NH, int NEUNH, int NEUNV, int MM) {
        // The new shape travels in the state, while the old shape NH goes in as an argument.
        r.s.steu.NEUNH() = NEUNH;
        try {
            KOORSB(r.s, NSUP, NH, NEUNV, NEUN, MM, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.XBA, a.YBA,
                   a.XB, a.YB, a.XV, a.YV, b.XPLOT.span(), b.YPLOT.span(), 6);
        } catch (const platform::ConsoleEnd&) {
            // Running out of answers is an expected end: a test can stop the dialogue at a chosen
            // question and still inspect the output and the state.
            return false;
        }
        return true;
    }
    // Exact comparison is right here, since the expected values come from the same expressions
    // that filled the lists. Just the first NF places are checked, so the test also works after
    // trailing bars were deleted.
    bool untouched(int NF) const {
        for (int I = 1; I <= NF; ++I) {
            const std::size_t i = static_cast<std::size_t>(I - 1) % 12;
            if (a.XFA(I) != kY[i] || a.YFA(I) != kZ[i] || a.DE(I) != kD[i] || a.XF(I) != kY[i] ||
                a.YF(I) != kZ[i] - 0.1f) {
                return false;
            }
        }
        return true;
    }
};

// Each row gives a reason for not correcting the existing bars. No answers are supplied, so the
// call must break off at the first question of the new input.
TEST(ExistingBars, PathsToTheFirstInput) {
    const struct {
        const char* what;
        int NF, NV, NEUNV, NSUP;
        bool no_file;
        std::string message;
    } rows[] = {
        {"no input file", 12, 0, 0, 1, true, ""},
        {"no bars before", 0, 0, 0, 1, false, ""},
        {"reinforcement dropped", 12, 0, 0, 0, false, ""},
        {"now prestressed", 12, 0, 2, 1, false,
         " Der vorhandene Träger hat eine schlaffe Biegezugbewehrung,"},
        {"no longer prestressed", 12, 2, 0, 1, false, " Der vorhandene Träger ist vorgespannt,"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Bars t(row.NF, 12, {}, row.NV);
        t.NSUP = row.NSUP;
        // A negative NDE stands for the case without an input file; the other rows keep the value
        // the state starts with.
        if (row.no_file) t.r.s.einaus.NDE = -1;
        EXPECT_FALSE(t.run(0, 0, row.NEUNV, 0));
        EXPECT_TRUE(t.r.has(kFirstInput));
        const bool switched = !row.message.empty();
        if (switched) {
            EXPECT_TRUE(t.r.has_block({"", row.message}));
        }
        // Just the two changes in prestressing reset NSUP from 1 to 0. The dropped row already
        // starts with 0, and the remaining rows keep their 1.
        EXPECT_EQ(t.NSUP, switched ? 0 : row.NSUP);
        EXPECT_FALSE(
            t.r.has(" vorhandene Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG"));
    }
}

TEST(ExistingBars, NewCountZeroKeepsTheLists) {
    Bars t(12, 0, {});
    // Success without answers shows that a new count of zero ends the call before any question is
    // asked.
    ASSERT_TRUE(t.run(0, 0, 0, 0));
    EXPECT_TRUE(
        t.r.has_block({"", " ***> Die neue Anzahl der schlaffen Bewehrung ist null !!",
                       " ***> Die vorhandene Bewehrung bleibt unberücksichtigt. <***", ""}));
    EXPECT_TRUE(t.untouched(12));
    EXPECT_EQ(t.r.s.dims.NF, 12);
}

// Removing 11 and 12 leaves the first ten bars in their places, which is why untouched(10) can
// check them. Since the shape stays constant too, no correction of single bars is offered, and the
// one answer is enough.
TEST(ExistingBars, DeletionWithTheSameShapeEndsAtOnce) {
    Bars t(12, 10, {"11,12"});
    ASSERT_TRUE(t.run(0, 0, 0, 0));
    EXPECT_TRUE(t.r.all_read());
    EXPECT_EQ(t.r.s.dims.NF, 10);
    EXPECT_EQ(t.NEUN, 10);
    EXPECT_TRUE(t.r.has_block(
        {"", " Korrektur der schlaffen Bewehrung abgeschlossen - neue Anzahl ist 10"}));
    EXPECT_FALSE(t.r.has(kFirstBar));
    EXPECT_TRUE(t.untouched(10));
    // The previews before and after the deletion.
    EXPECT_EQ(t.r.count_prefix(" *****>> Grafik in Datei vorschau"), 2);
}

// Two more bars than before means two prompts, numbered 13 and 14, and the values go to those
// places behind the untouched twelve.
TEST(ExistingBars, AddedBarsAreAskedAtTheEnd) {
    Bars t(12, 14, {"0.2,0.5,12", "-0.2,0.5,12"});
    ASSERT_TRUE(t.run(0, 0, 0, 0));
    EXPECT_TRUE(t.r.all_read());
    // The state still holds the old count after bars were added, whereas the plain deletion above
    // stores the new one; here 14 is found in NEUN.
    EXPECT_EQ(t.r.s.dims.NF, 12);
    EXPECT_TRUE(t.r.has_block(
        {"", " Die neue Anzahl der Bewehrungsstäbe (=14)", " ist größer als die alte Anzahl (=12).",
         " Es kommen somit  2 Bewehrungsstäbe hinzu,", " die nachfolgend eingegeben werden müssen.",
         " ***> Es gilt das vorhandene Koordinatensystem. <***", "",
         " y- und z-Koordinaten und Durchmesser d",
         " der  2 SCHLAFFEN BEWEHRUNGSSTÄBE eingeben:"}));
    EXPECT_TRUE(t.r.has(" Nr. 13  y,z,d in [m , mm] :>0.2,0.5,12"));
    EXPECT_TRUE(t.r.has(" Nr. 14  y,z,d in [m , mm] :>-0.2,0.5,12"));
    EXPECT_EQ(t.a.XFA(14), -0.2f);
    EXPECT_EQ(t.a.DE(13), 12.0f);
    EXPECT_TRUE(t.untouched(12));
    EXPECT_EQ(t.r.count_prefix(" *****>> Grafik in Datei vorschau"), 1);
    // The final echo lists all 14 bars: 12 mm gives 1.13 cm2.
    EXPECT_TRUE(t.r.has("   14  " + std::string(4, ' ') + "-0.2000" + std::string(5, ' ') +
                        "0.5000" + std::string(6, ' ') + "12.0" + std::string(8, ' ') + "1.13"));
}

// NH is the old shape and NEUNH the new one, 0 for constant height and 1 for pitched; MM 1 says
// the existing section was the mid section. Old and new count are both 12, so just the shape
// decides the path. Each "-1" closes one round of corrections, so rows with a mid step need two.
TEST(ExistingBars, MidSectionByOldAndNewShape) {
    const std::string kLostMid = " ***> Die vorhandene Bewehrung im Mittelquerschnitt";
    const struct {
        const char* what;
        int NH, NEUNH, MM;
        float DELH;
        std::vector<std::string> answers;
        bool mid_step;
        bool mid_list;
        bool lost_mid;
    } rows[] = {
        {"constant height kept", 0, 0, 0, 0.0f, {"-1"}, false, false, false},
        {"pitched roof kept", 1, 1, 0, 0.0f, {"-1", "-1"}, true, false, false},
        {"to pitched roof by a height difference",
         0,
         1,
         0,
         0.25f,
         {"-1", "-1"},
         true,
         false,
         false},
        {"to pitched roof by hand", 0, 1, 0, 0.0f,
         with({"-1"}, std::vector<std::string>(12, "0.1,0.2")), false, true, false},
        {"to pitched roof, the section was the mid section",
         0,
         1,
         1,
         0.0f,
         {"-1", "-1"},
         true,
         true,
         false},
        {"to constant height from the start section", 1, 0, 0, 0.0f, {"-1"}, false, false, true},
        {"to constant height from the mid section", 1, 0, 1, 0.0f, {"-1"}, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Bars t(12, 12, row.answers);
        // A height difference is what separates the second change to a pitched roof, which derives
        // mid positions and offers their correction, from the one by hand, which asks for twelve
        // coordinate pairs.
        t.r.s.geom.DELH = row.DELH;
        ASSERT_TRUE(t.run(row.NH, row.NEUNH, 0, row.MM));
        EXPECT_TRUE(t.r.all_read());
        EXPECT_EQ(t.r.has(kMidStep), row.mid_step);
        EXPECT_EQ(t.r.has(kMidList), row.mid_list);
        EXPECT_EQ(t.r.has(kLostMid), row.lost_mid);
        // The final echo follows the new shape.
        const auto lines = t.r.lines();
        // The heading can be printed more than once in a run, so the search keeps the last match;
        // -1 means it was not found.
        const int last_echo = [&] {
            int k = -1;
            for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
                if (lines[static_cast<std::size_t>(i)] ==
                    " vorhandene Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG") {
                    k = i;
                }
            }
            return k;
        }();
        ASSERT_GE(last_echo, 0);
        EXPECT_EQ(lines[static_cast<std::size_t>(last_echo + 2)] == kEchoMid, row.NEUNH == 1);
        if (row.mid_list) {
            // With MM 0 the last bar must hold the typed 0.1; with MM 1 the existing mid value
            // 0.46 has to survive.
            EXPECT_EQ(t.a.XF(12), row.MM == 0 ? 0.1f : kY[11]);
        }
    }
}

TEST(ExistingBars, TableOfTheExistingBarsAsMidSection) {
    Bars t(12, 12, {"-1", "-1"});
    ASSERT_TRUE(t.run(0, 1, 0, 1));
    // 20 mm: pi * 400 / 400 = 3.14 cm2; 16 mm: 2.01 cm2.
    EXPECT_TRUE(t.r.has_block({"", "", kMidList, " " + std::string(61, '='), "",
                               "  PUNKT      ys(I)      zs(I)      ds(I)      As(I)",
                               "              [m]        [m]       [mm]      [cm**2]",
                               "    1      -0.0900     0.6500      20.0        3.14"}));
    EXPECT_TRUE(t.r.has("    8       0.1100     0.6600      16.0        2.01"));
    EXPECT_FALSE(
        t.r.has("   13" + std::string(6, ' ') + "-0.0900     0.6500      20.0        3.14"));
}

// The fixture starts with mid positions 0.1 away from the start ones, so equality afterwards can
// come just from copying. One "-1" suffices, as no separate mid round follows.
TEST(ExistingBars, StartSectionCopiedForNegativeShape) {
    Bars t(12, 12, {"-1"});
    ASSERT_TRUE(t.run(-1, -1, 0, 0));
    EXPECT_TRUE(t.r.has_block({"", " KORREKTUR DER BEWEHRUNG - neue Anzahl ist 12"}));
    for (int I = 1; I <= 12; ++I) {
        EXPECT_EQ(t.a.XF(I), t.a.XFA(I)) << I;
        EXPECT_EQ(t.a.YF(I), t.a.YFA(I)) << I;
    }
}

TEST(ExistingBars, DeletionThenPitchedRoofKeepsTheMidPositionsOfTheKeptBars) {
    // Constant height: the mid lists hold the reader's copy of the start lists.
    Bars t(4, 3, {"2", "-1", "-1"});
    // This replaces the fixture's 0.1 offset, so both pairs of lists are equal before the
    // deletion.
    for (int I = 1; I <= 4; ++I) {
        t.a.XF(I) = t.a.XFA(I);
        t.a.YF(I) = t.a.YFA(I);
    }
    ASSERT_TRUE(t.run(0, 1, 0, 1));
    EXPECT_TRUE(t.r.all_read());
    // Original numbers of the bars expected at places 1 to 3 after bar 2 is gone. The mid lists
    // must close up together with the start lists, otherwise place 2 would still show y = -0.03
    // instead of 0.03 from bar 3.
    const int old[3] = {1, 3, 4};
    for (int I = 1; I <= 3; ++I) {
        const std::size_t i = static_cast<std::size_t>(old[I - 1] - 1);
        EXPECT_EQ(t.a.XF(I), kY[i]) << I;
        EXPECT_EQ(t.a.YF(I), kZ[i]) << I;
        EXPECT_EQ(t.a.XFA(I), kY[i]) << I;
    }
    EXPECT_TRUE(t.r.has("    2       0.0300     0.7500      20.0        3.14"));
    EXPECT_TRUE(t.r.has("    3       0.0900     0.7500      20.0        3.14"));
    EXPECT_EQ(t.r.s.dims.NF, 4);  // the caller takes the new count from NEUN
}

}  // namespace
