// Corner input, point-wise correction and listing of the concrete outline.
#include "input/geometry/outline_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "input/geometry/outline_listing.hpp"

namespace {

using geometry_test::Script;

// This refusal answers a coordinate pair that cannot be read or is too large, such as "abc",
// "-0.2,x" or "1E19,0.25" below. The dialogue puts an empty line before it, so the expected blocks
// list "" ahead of it.
const std::string kRefused = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";
// The last line is the prompt itself. The transcript shows the answer directly behind it, so the
// tests append the answer to kFirst[2] to get the whole expected line.
const std::vector<std::string> kFirst = {
    " Nr. des Eckpunktes der zu korrigierenden Koordinaten eingeben :",
    " (Bei Eingabe von 0 werden alle Koordinaten korrigiert;",
    "  bei negativer Eingabe erfolgt keine Korrektur) - Eckpunktnummer :>"};
// This question follows each single corner that was replaced. Its second line is the prompt; an
// empty answer leaves it bare in the transcript, so the blocks below can end with kFollow[1]
// unchanged.
const std::vector<std::string> kFollow = {
    " Nr. des Eckpunktes der zu korrigierenden Koordinaten eingeben :",
    " (Bei <RETURN> wird Korrektur der Betonkoordinaten beendet) :>"};
// The leading empty line belongs to the refusal. The question is repeated right after the third
// line, with no further gap.
const std::vector<std::string> kNotWhole = {
    "", " ***> Fehlerhafte Eingabe der Eckpunktnummer !",
    "      Nur ganze Zahlen erlaubt - Bitte neu eingeben !! <***"};

// The trapezoid (-0.15, 0.5), (-0.2, 0), (0.2, 0), (0.15, 0.5), slot 5 a sentinel.
struct Trapezoid {
    // The constructor runs the whole correction, so a test only inspects the finished arrays and
    // transcript. The answers must therefore bring the correction to its end: a script that runs
    // dry raises ConsoleEnd, as EndOfInputAtTheFollowUpQuestion shows, and here that would leave
    // the constructor.
    Script r;
    input::SectionArrays a;
    explicit Trapezoid(std::vector<std::string> answers, int NB = 4) : r(std::move(answers)) {
        const float y[4] = {-0.15f, -0.2f, 0.2f, 0.15f};
        const float z[4] = {0.5f, 0.0f, 0.0f, 0.5f};
        // The fill comes before the corners are stored, so that every slot behind the fourth keeps
        // 7.0. A correction that wrote one corner too many, for instance a closing copy of the
        // first, would show up in slot 5.
        a.XBA.fill(7.0f);
        a.YBA.fill(7.0f);
        for (int I = 1; I <= 4; ++I) {
            // The section arrays count from 1, the local tables from 0.
            a.XBA(I) = y[I - 1];
            a.YBA(I) = z[I - 1];
        }
        KOBQPU(r.s, 25, NB, a.XBA, a.YBA);
    }
    // The corners went through decimal text or float literals and are compared with a tolerance.
    // The sentinels must be untouched, so they are compared exactly. The corner number is streamed
    // to name the failing one.
    void expect(const std::vector<std::pair<float, float>>& corners) const {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const int I = static_cast<int>(i) + 1;
            EXPECT_NEAR(a.XBA(I), corners[i].first, 1e-6) << I;
            EXPECT_NEAR(a.YBA(I), corners[i].second, 1e-6) << I;
        }
        EXPECT_EQ(a.XBA(5), 7.0f);
        EXPECT_EQ(a.YBA(5), 7.0f);
    }
};

const std::vector<std::pair<float, float>> kOriginal = {
    {-0.15f, 0.5f}, {-0.2f, 0.0f}, {0.2f, 0.0f}, {0.15f, 0.5f}};

// The first list is taken by value, so the shared constants passed to it stay as they are. The
// function serves for answer scripts as well as for expected output.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CornerCorrection, NegativeFirstAnswerChangesNothing) {
    Trapezoid t({"-1"});
    t.expect(kOriginal);
    // A negative number ends the dialogue at the first question. If the follow-up came all the
    // same, the script would have no answer left for it.
    EXPECT_EQ(t.r.count(kFollow[1]), 0);
    EXPECT_TRUE(t.r.has_block({"", kFirst[0], kFirst[1], kFirst[2] + "-1"}));
}

TEST(CornerCorrection, ZeroOrEmptyReentersAllCornersWithoutFollowUp) {
    const std::vector<std::string> pairs = {"-0.1,0.6", "-0.3,0", "0.3,0", "0.1,0.6"};
    // An empty answer is read as 0 here, so both runs must give the same corners. They differ just
    // in the echo behind the prompt.
    for (const char* first : {"", "0"}) {
        SCOPED_TRACE(first);
        Trapezoid t(with({first}, pairs));
        t.expect({{-0.1f, 0.6f}, {-0.3f, 0.0f}, {0.3f, 0.0f}, {0.1f, 0.6f}});
        EXPECT_TRUE(t.r.has_block(
            {kFirst[2] + first, "", " ***> Korrektur aller Eckpunkte von 1- 4 <***", "",
             " y- und z-Koordinaten der  4 ECKPUNKTE des BETONQUERSCHNITTS",
             " in fortlaufender Reihenfolge im Uhrzeigersinn",
             " beginnend am unteren linken Eckpunkt eingeben :", " Punkt  1  y,z in [m] :>-0.1,0.6",
             " Punkt  2  y,z in [m] :>-0.3,0"}));
        // The search is by prefix because an answered prompt line would carry its answer and no
        // longer equal kFollow[1].
        EXPECT_EQ(t.r.count_prefix(kFollow[1]), 0);
        EXPECT_TRUE(t.r.all_read());
    }
    // The eight points lie on z = y * y and form a convex outline in the accepted sense. The sum
    // of y(i) * z(i+1) - y(i+1) * z(i) is 168 over the first seven sides and 8 - 64 = -56 on the
    // closing one, together 112, positive like the trapezoid's 0.35. Other points chosen here must
    // keep that sign, or the corners are asked again.
    Script r({"0", "1,1", "2,4", "3,9", "4,16", "5,25", "6,36", "7,49", "8,64"});
    input::SectionArrays a;
    KOBQPU(r.s, 25, 8, a.XB, a.YB);
    EXPECT_TRUE(r.has(" ***> Korrektur aller Eckpunkte von 1- 8 <***"));
    EXPECT_EQ(a.YB(8), 64.0f);
}

TEST(CornerCorrection, CornerNumberRefusalsAtTheFirstQuestion) {
    // "3.5" and "x" fail as whole numbers, while "5" is a whole number beyond the four corners and
    // gets another message. After each refusal the first question returns, so "-1" still means no
    // correction.
    Trapezoid t({"3.5", "x", "5", "-1"});
    t.expect(kOriginal);
    EXPECT_EQ(t.r.count(kNotWhole[1]), 2);
    EXPECT_TRUE(t.r.has_block({kFirst[2] + "3.5", kNotWhole[0], kNotWhole[1], kNotWhole[2],
                               kFirst[0], kFirst[1], kFirst[2] + "x"}));
    EXPECT_TRUE(t.r.has_block({kFirst[2] + "5", "", " ***> Eckpunkt-Nummer falsch !!", kFirst[0],
                               kFirst[1], kFirst[2] + "-1"}));
}

TEST(CornerCorrection, OneCornerShownRefusedAndReplaced) {
    Trapezoid t({"2", "abc", "-0.25,0.05", ""});
    t.expect({{-0.15f, 0.5f}, {-0.25f, 0.05f}, {0.2f, 0.0f}, {0.15f, 0.5f}});
    // The stored corner is shown with four decimals before the new pair is asked for. The same
    // line appears again after "abc", which shows that a refused pair leaves the stored values
    // alone.
    const std::string shown = " Punkt  2 : vorhanden y=-0.2000 ; z= 0.0000";
    const std::string ask = std::string(16, ' ') + "- Neueingabe  y,z in [m] :>";
    EXPECT_TRUE(t.r.has_block(
        {shown, ask + "abc", "", kRefused, shown, ask + "-0.25,0.05", "", kFollow[0], kFollow[1]}));
    EXPECT_TRUE(t.r.all_read());
}

TEST(CornerCorrection, EmptyPairStoresZeroAndFollowUpEnds) {
    // The follow-up question reads 0 differently from the first one: here it ends the correction
    // instead of starting a new entry of all corners. With corner 2 at (0, 0) the outline still
    // runs clockwise, so the end is accepted.
    Trapezoid e({"2", "", "0"});
    e.expect({{-0.15f, 0.5f}, {0.0f, 0.0f}, {0.2f, 0.0f}, {0.15f, 0.5f}});
    EXPECT_TRUE(e.r.all_read());

    // Two corners are replaced in one run, and a negative number at the follow-up ends it just as
    // 0 does.
    Trapezoid two({"1", "-0.1,0.5", "4", "0.1,0.5", "-2"});
    two.expect({{-0.1f, 0.5f}, {-0.2f, 0.0f}, {0.2f, 0.0f}, {0.1f, 0.5f}});
    EXPECT_TRUE(two.r.all_read());

    // Corner 3 gets its own values again, so the outline stays as it was. The two bad numbers then
    // meet the follow-up question, and it is this question that is repeated after each refusal.
    Trapezoid f({"3", "0.2,0", "3.5", "5", ""});
    f.expect(kOriginal);
    EXPECT_TRUE(f.r.has_block({kFollow[1] + "3.5", kNotWhole[0], kNotWhole[1], kNotWhole[2],
                               kFollow[0], kFollow[1] + "5", "", " ***> Eckpunkt-Nummer falsch !!",
                               kFollow[0], kFollow[1]}));
    EXPECT_TRUE(f.r.all_read());
}

TEST(CornerCorrection, EndOfInputAtTheFollowUpQuestion) {
    Script r({"2", "0.1,0.1"});
    input::SectionArrays a;
    // The end of the input must not pass for an empty answer, which would end the correction
    // normally.
    EXPECT_THROW(KOBQPU(r.s, 25, 4, a.XBA, a.YBA), platform::ConsoleEnd);
}

TEST(CornerInput, FirstInputOfOneOrTwoSections) {
    const std::vector<std::string> start = {"-0.15,0.5", "-0.2,0", "0.2,0", "0.15,0.5"};
    // Five answers serve four corners, because "-0.2,x" is refused and the second corner is asked
    // again. The depth of 0.7 against 0.5 at the start tells the mid section from the start
    // section.
    const std::vector<std::string> mid = {"-0.15,0.7", "-0.2,x", "-0.2,0", "0.2,0", "0.15,0.7"};
    struct Case {
        int NH;
        std::vector<std::string> first_heading;  // empty: none
        bool two;
    };
    // NH 0 asks for one section, NH 1 and 2 for two. With NH 2 no heading precedes the first
    // section, and the request for the corners is the first line of output.
    const std::vector<Case> cases = {
        {0, {"", " Koordinaten der Eckpunkte des BETONQUERSCHNITTS"}, false},
        {1, {"", " Koordinaten der Betoneckpunkte - ANFANGSQUERSCHNITT"}, true},
        {2, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NH);
        Script r(c.two ? with(start, mid) : start);
        // The call below carries no corner count, so it has to be in the state beforehand.
        r.s.dims.NB = 4;
        input::SectionArrays a;
        a.XB.fill(7.0f);
        a.YB.fill(7.0f);
        BQKOOR(r.s, c.NH, a.XBA, a.YBA, a.XB, a.YB);
        const auto lines = r.lines();
        const std::string kobqal = " y- und z-Koordinaten der  4 ECKPUNKTE des BETONQUERSCHNITTS";
        if (c.first_heading.empty()) {
            EXPECT_EQ(lines.at(0), kobqal);
        } else {
            EXPECT_EQ(lines.at(0), c.first_heading[0]);
            EXPECT_EQ(lines.at(1), c.first_heading[1]);
        }
        EXPECT_NEAR(a.XBA(2), -0.2f, 1e-6);
        EXPECT_NEAR(a.YBA(4), 0.5f, 1e-6);
        if (c.two) {
            EXPECT_TRUE(
                r.has_block({"", " Koordinaten der Betoneckpunkte - MITTELQUERSCHNITT", kobqal}));
            EXPECT_TRUE(r.has_block({" Punkt  2  y,z in [m] :>-0.2,x", "", kRefused,
                                     " Punkt  2  y,z in [m] :>-0.2,0"}));
            EXPECT_NEAR(a.YB(1), 0.7f, 1e-6);
            EXPECT_NEAR(a.YB(4), 0.7f, 1e-6);
            EXPECT_TRUE(
                r.has(std::string(11, ' ') + "* * * Der Träger verläuft satteldachförmig * * *"));
        } else {
            // With one section the mid arrays receive the start corners unchanged, hence the exact
            // comparison.
            for (int I = 1; I <= 4; ++I) {
                EXPECT_EQ(a.XB(I), a.XBA(I));
                EXPECT_EQ(a.YB(I), a.YBA(I));
            }
            EXPECT_FALSE(r.has(" Koordinaten der Betoneckpunkte - MITTELQUERSCHNITT"));
            // The row of corner 4 shows that the input ends with the listing of the outline.
            EXPECT_TRUE(r.has("                          4       0.1500     0.5000"));
        }
        // Slot 5, right behind the corners, and slot 25 must keep their fill.
        EXPECT_EQ(a.XB(5), 7.0f);
        EXPECT_EQ(a.YB(25), 7.0f);
        EXPECT_TRUE(r.all_read());
    }
}

TEST(OutlineListing, LayoutsByShapeAndTarget) {
    const std::string title = std::string(21, ' ') + "KOORDINATEN DES BETONQUERSCHNITTS";
    const std::string rule = std::string(21, ' ') + std::string(33, '=');
    const std::vector<std::string> one = {"",
                                          "",
                                          title,
                                          rule,
                                          "",
                                          "                        PUNKT      yc(I)      zc(I)",
                                          "                                    [m]        [m]",
                                          ""};
    const std::vector<std::string> two = {
        "",
        std::string(11, ' ') + "* * * Der Träger verläuft satteldachförmig * * *",
        "",
        "",
        title,
        rule,
        "                         Anfang/Ende               Mitte",
        "            PUNKT      yc(I)      zc(I)      yc(I)      zc(I)",
        "                        [m]        [m]        [m]        [m]",
        ""};
    // This banner stands ahead of the one-section layout when NH is 0 and YJTV is 1. With NH 1 the
    // same YJTV leaves the two-section layout as it is.
    const std::vector<std::string> banner = {
        "", std::string(11, ' ') + "* * * * * Der Träger hat konstante Höhe * * * * *"};
    struct Case {
        int NH, YJTV, NB;
        std::vector<std::string> expected;
    };
    // NH -1 lists like NH 0. With NB 0 the heading is printed without a row, so the expected
    // output is the bare layout.
    const std::vector<Case> cases = {
        {0, 0, 1, with(one, {"                          1      -0.2500     1.5000"})},
        {0, 1, 1, with(with(banner, one), {"                          1      -0.2500     1.5000"})},
        {-1, 0, 1, with(one, {"                          1      -0.2500     1.5000"})},
        {1, 0, 1, with(two, {"              1      -0.2500     1.5000     0.1000    -0.3000"})},
        {1, 1, 1, with(two, {"              1      -0.2500     1.5000     0.1000    -0.3000"})},
        {0, 0, 0, one},
        {1, 0, 0, two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.NH) + " " + std::to_string(c.YJTV) + " " +
                     std::to_string(c.NB));
        Script r({});
        r.s.dims.NB = c.NB;
        r.s.steu.YJTV = c.YJTV;
        input::SectionArrays a;
        // The four numbers differ from each other, so a swapped column or a mix of start and mid
        // values changes the row.
        a.XBA(1) = -0.25f;
        a.YBA(1) = 1.5f;
        a.XB(1) = 0.1f;
        a.YB(1) = -0.3f;
        BQSAUS(r.s, c.NH, a.XBA, a.YBA, a.XB, a.YB);
        // The whole output is compared, so a surplus line fails as well as a missing one.
        EXPECT_EQ(r.lines(), c.expected);
    }
}

}  // namespace

TEST(CornerEntry, OutlineNotRunningClockwiseIsRefusedAndEnteredAgain) {
    // The rectangle typed counter-clockwise from its lower left corner, then with
    // all corners on one line, then clockwise: the first two are refused with the
    // words of the analysis program's reading, and the corners are asked again.
    const std::vector<std::string> refusal = {
        "", " ***> Fehlerhafte Koordinaten bei Betonquerschnitt",
        "      -> PUNKTFOLGE MUSS IM UHRZEIGERSINN LAUFEN.", ""};
    // The sum of y(i) * z(i+1) - y(i+1) * z(i) tells the three entries apart: it is -0.64 for the
    // first, 0 for the second with every corner at y = 0, and +0.64 for the third, which is
    // accepted.
    Script r({"-0.2,0.8", "0.2,0.8", "0.2,0", "-0.2,0", "0,0.6", "0,0.1", "0,0.3", "0,0.5",
              "-0.2,0.8", "-0.2,0", "0.2,0", "0.2,0.8"});
    input::SectionArrays a;
    KOBQAL(r.s, 25, 4, a.XBA, a.YBA);
    EXPECT_TRUE(r.all_read());
    EXPECT_EQ(r.count(refusal[1]), 2);
    EXPECT_TRUE(
        r.has_block({" Punkt  4  y,z in [m] :>-0.2,0", refusal[0], refusal[1], refusal[2],
                     refusal[3], " y- und z-Koordinaten der  4 ECKPUNKTE des BETONQUERSCHNITTS"}));
    // Corner 2 was (0.2, 0.8) in the first entry and (0, 0.1) in the second, so these values can
    // come only from the third.
    EXPECT_EQ(a.XBA(2), -0.2f);
    EXPECT_EQ(a.YBA(2), 0.0f);
}

TEST(CornerEntry, CorrectionThatTurnsTheOutlineIsRefused) {
    // Swapping corners 2 and 4 of the trapezoid turns it counter-clockwise: the
    // refusal follows the end of the correction, which then starts again.
    Trapezoid t({"2", "0.15,0.5", "4", "-0.2,0", "", "2", "-0.2,0", "4", "0.15,0.5", ""});
    t.expect(kOriginal);
    EXPECT_TRUE(t.r.all_read());
    EXPECT_EQ(t.r.count(" ***> Fehlerhafte Koordinaten bei Betonquerschnitt"), 1);
    EXPECT_EQ(t.r.count("      -> PUNKTFOLGE MUSS IM UHRZEIGERSINN LAUFEN."), 1);
}

TEST(CornerInput, FarCornersAndCrossingOutlinesAreAskedAgain) {
    // A corner at 1E19 m is refused at its prompt; the outline (0, 0), (0.15, 0.25),
    // (0.3, 0), (0.3, 0.5), whose second corner lies on the closing side, is refused
    // with the words of the clockwise check and entered again.
    Script r(
        {"0,0", "1E19,0.25", "0.15,0.25", "0.3,0", "0.3,0.5", "0,0.5", "0,0", "0.3,0", "0.3,0.5"});
    input::SectionArrays a;
    KOBQAL(r.s, 25, 4, a.XBA, a.YBA);
    EXPECT_TRUE(r.has_block(
        {" Punkt  2  y,z in [m] :>1E19,0.25", "", kRefused, " Punkt  2  y,z in [m] :>0.15,0.25"}));
    EXPECT_TRUE(r.has_block({" Punkt  4  y,z in [m] :>0.3,0.5", "",
                             " ***> Fehlerhafte Koordinaten bei Betonquerschnitt",
                             "      -> PUNKTFOLGE MUSS IM UHRZEIGERSINN LAUFEN.", "",
                             " y- und z-Koordinaten der  4 ECKPUNKTE des BETONQUERSCHNITTS"}));
    EXPECT_EQ(a.YBA(1), 0.5f);
    EXPECT_EQ(a.XBA(3), 0.3f);
    EXPECT_TRUE(r.all_read());
}

TEST(CornerInput, TwoCellBoxAndAVoidRunLikeItsRing) {
    // A two-cell box 3.0 x 1.2, each cell joined to the bottom left corner by its
    // own slit. Typed with the second cell run like the outer ring it covers that
    // cell twice and is refused with its own line; typed with both cells run
    // against the ring it is taken.
    const std::vector<std::string> ring = {"0,1.2", "0,0", "3.0,0", "3.0,1.2", "0,1.2"};
    const std::vector<std::string> cell1 = {"0.2,1.0", "1.4,1.0", "1.4,0.2",
                                            "0.2,0.2", "0.2,1.0", "0,1.2"};
    // The total area stays positive with this cell too: 3.6 for the ring, -0.96 for the first cell
    // and +0.96 for this one. The sense of the whole outline therefore cannot reveal the wrong
    // cell.
    const std::vector<std::string> same_way = {"1.6,1.0", "1.6,0.2", "2.8,0.2", "2.8,1.0",
                                               "1.6,1.0"};
    // Run against the ring, both cells are deducted: 3.6 - 0.96 - 0.96 = 1.68.
    const std::vector<std::string> against = {"1.6,1.0", "2.8,1.0", "2.8,0.2", "1.6,0.2",
                                              "1.6,1.0"};
    std::vector<std::string> answers;
    // The script holds two complete entries of 16 corners, the refused one first.
    for (const auto* part : {&ring, &cell1, &same_way, &ring, &cell1, &against}) {
        answers.insert(answers.end(), part->begin(), part->end());
    }
    Script r(answers);
    input::SectionArrays a;
    KOBQAL(r.s, 25, 16, a.XBA, a.YBA);
    EXPECT_TRUE(r.all_read());
    EXPECT_TRUE(r.has_block({" Punkt 16  y,z in [m] :>1.6,1.0", "",
                             " ***> Fehlerhafte Koordinaten bei Betonquerschnitt",
                             "      -> INNENBEREICH MUSS GEGEN DEN UHRZEIGERSINN LAUFEN.", "",
                             " y- und z-Koordinaten der 16 ECKPUNKTE des BETONQUERSCHNITTS"}));
    EXPECT_EQ(r.count(" ***> Fehlerhafte Koordinaten bei Betonquerschnitt"), 1);
    // Corner 13 is the second point of the last part, 5 + 6 + 2. It was (1.6, 0.2) in the refused
    // entry, so (2.8, 1.0) proves that the second entry was stored.
    EXPECT_EQ(a.XBA(13), 2.8f);
    EXPECT_EQ(a.YBA(13), 1.0f);
}
