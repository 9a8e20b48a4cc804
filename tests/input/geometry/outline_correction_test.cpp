// Correction of an existing outline: same shape, constant height to pitched
// roof and back, with a change of the corner count.
#include "input/geometry/outline_correction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/units.hpp"
#include "platform/windows.hpp"

namespace {

using geometry_test::Script;
using Corners = std::vector<std::pair<float, float>>;

// The T beam of height 0.8: web 0.3 wide, top flange 1.0 wide.
const Corners kTBeam = {{-0.15f, 0.8f}, {-0.15f, 0.2f}, {-0.5f, 0.15f}, {-0.5f, 0.0f},
                        {0.5f, 0.0f},   {0.5f, 0.15f},  {0.15f, 0.2f},  {0.15f, 0.8f}};
// The generated I beam of height 1.2.
const Corners kIBeam = {{-0.3f, 1.2f},  {-0.3f, 1.05f}, {-0.15f, 1.0f}, {-0.15f, 0.2f},
                        {-0.5f, 0.15f}, {-0.5f, 0.0f},  {0.5f, 0.0f},   {0.5f, 0.15f},
                        {0.15f, 0.2f},  {0.15f, 1.0f},  {0.3f, 1.05f},  {0.3f, 1.2f}};

// The expected lines are written out in full, leading blanks included, because Script::has and
// Script::find compare whole lines.
const std::string kPitched =
    std::string(11, ' ') + "* * * Der Träger verläuft satteldachförmig * * *";
const std::string kCorrectOne = " Korrektur der Koordinaten des QUERSCHNITTS";
const std::string kCorrectStart = " Korrektur der Koordinaten des ANFANGSQUERSCHNITTS";
const std::string kCorrectMid = " Korrektur der Koordinaten des MITTELQUERSCHNITTS";
const std::string kMidTable = std::string(11, ' ') + "KOORDINATEN DES MITTELQUERSCHNITTS";
// The prompt as it stands when no answer follows. An answer is echoed onto the same line, and
// has() would then no longer match this text.
const std::string kFirstCorner =
    "  bei negativer Eingabe erfolgt keine Korrektur) - Eckpunktnummer :>";
const std::string kHandEntryMid = " Eingabe der Koordinaten des neuen Mittelquerschnitts";
const std::string kHandEntryStart = " Eingabe der Koordinaten des neuen Anfangsquerschnitts";

// A data set with the outline in the start section and, for a pitched roof, a
// mid section 0.1 higher in its corners 2 to 7 (any values that differ); bars
// at (10 + i, 20 + i) in the start and (30 + i, 40 + i) in the mid section.
struct Correction {
    Script r;
    input::SectionArrays a;
    input::PlotBuffers b;
    // No answer used here is -99, so a test can see whether KOORBQ has written MM.
    int MM = -99;
    // NH is the roof form of the existing data and NEUNH the wanted one, 0 for constant height and
    // 1 for a pitched roof. NH only decides here whether the mid section is filled; run() is given
    // it again, and both values must agree.
    Correction(const Corners& c, int NH, int NEUNH, std::vector<std::string> answers, int NF = 2)
        : r(std::move(answers)) {
        // The previews go into a recorded result frame.
        r.s.windows = platform::make_recording_windows(r.s.console, r.s.screen);
        // The frame has to be open before KOORBQ runs, because the previews are drawn into it.
        r.s.windows->open_frame(0, 0, 1400, 1000, "Darstellung der Berechnungsergebnisse");
        r.s.tvplot = rec::TVPLOT{672, 948, 10, 10, 0, 672, 948, 0};
        // A marker in the mid section: entries that nobody writes keep 7, which the last test uses
        // to find the end of the copied corners.
        a.XB.fill(7.0f);
        a.YB.fill(7.0f);
        for (std::size_t i = 0; i < c.size(); ++i) {
            const int I = static_cast<int>(i) + 1;
            a.XBA(I) = c[i].first;
            a.YBA(I) = c[i].second;
            // z counts downwards, so taking off 0.1 raises a corner. It is taken off every corner,
            // the first and last included: corner 1 of the T beam goes from 0.8 to 0.7, corner 2
            // from 0.2 to 0.1.
            if (NH != 0) {
                a.XB(I) = c[i].first;
                a.YB(I) = c[i].second - 0.1f;
            }
        }
        for (int I = 1; I <= NF; ++I) {
            // Bar values differ between the sections, such as 11 in the start and 31 in the mid
            // section for bar 1, so a test can tell which set ended up where. They are set for
            // constant height as well.
            a.XFA(I) = 10.0f + float(I);
            a.YFA(I) = 20.0f + float(I);
            a.XF(I) = 30.0f + float(I);
            a.YF(I) = 40.0f + float(I);
        }
        r.s.dims.NB = static_cast<int>(c.size());
        r.s.dims.NF = NF;
        // KOORBQ takes the old roof form as an argument, but the new one reaches it through the
        // state.
        r.s.steu.NEUNH() = NEUNH;
    }
    // Runs the correction to NEUNB corners; true when it ended before the answers ran out.
    bool run(int NH, int NEUNB) {
        try {
            // MM is passed on from the member so that the tests can read the start or mid answer
            // afterwards.
            KOORBQ(r.s, NH, NEUNB, MM, a.XBA, a.YBA, a.XB, a.YB, a.XFA, a.YFA, a.XF, a.YF, a.XV,
                   a.YV, b.XPLOT.span(), b.YPLOT.span(), 6);
        } catch (const platform::ConsoleEnd&) {
            // ConsoleEnd means the dialogue asked for more than the script holds. Tests interested
            // only in the first questions expect false and then examine the transcript so far;
            // other exceptions pass through and fail the test.
            return false;
        }
        return true;
    }
    // Checks only as many corners as c holds; what lies behind them in the arrays is not looked
    // at.
    void expect_start(const Corners& c) const {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const int I = static_cast<int>(i) + 1;
            EXPECT_NEAR(a.XBA(I), c[i].first, 1e-6) << "start " << I;
            EXPECT_NEAR(a.YBA(I), c[i].second, 1e-6) << "start " << I;
        }
    }
    // Heights only. Tests that care about the widths of the mid section compare XB themselves.
    void expect_mid_z(const std::vector<float>& z) const {
        for (std::size_t i = 0; i < z.size(); ++i) {
            const int I = static_cast<int>(i) + 1;
            EXPECT_NEAR(a.YB(I), z[i], 1e-6) << "mid " << I;
        }
    }
};

// Takes the outline by value, so the shared constants stay as they are. The corner number counts
// from 1, as in the dialogue.
Corners moved(Corners c, int corner, float y, float z) {
    c[static_cast<std::size_t>(corner - 1)] = {y, z};
    return c;
}

TEST(OutlineCorrection, SameShapeConstantHeightCorrectsTheOneSection) {
    // The answers are a corner number, its new y and z, and an empty line that ends the
    // correction. Corner 4 moves from (-0.5, 0) to (-0.6, 0).
    Correction c(kTBeam, 0, 0, {"4", "-0.6,0", ""});
    ASSERT_TRUE(c.run(0, 8));
    EXPECT_TRUE(c.r.all_read());
    c.expect_start(moved(kTBeam, 4, -0.6f, 0.0f));
    EXPECT_TRUE(c.r.has_block({"", kCorrectOne, ""}));
    EXPECT_FALSE(c.r.has(kMidTable));
    EXPECT_EQ(c.MM, -99);  // written only when the shape changes
    // One preview at the end, named as the preview.
    EXPECT_EQ(c.r.count_prefix(" *****>> Grafik in Datei vorschau"), 1);
    EXPECT_TRUE(c.r.has(" *****>> Grafik in Datei vorschau.png gespeichert"));
    EXPECT_EQ(c.r.s.dims.NB, 8);
}

TEST(OutlineCorrection, SameShapePitchedRoofCorrectsStartThenMid) {
    // The first three answers belong to the start section, the last three to the mid section,
    // where corner 5 moves from (0.5, -0.1) to (0.6, -0.3).
    Correction c(kTBeam, 1, 1, {"2", "-0.2,0.25", "", "5", "0.6,-0.3", ""});
    ASSERT_TRUE(c.run(1, 8));
    EXPECT_TRUE(c.r.all_read());
    c.expect_start(moved(kTBeam, 2, -0.2f, 0.25f));
    // 0.2 - 0.1 from the constructor: the new height 0.25 of corner 2 in the start section is not
    // carried over to the mid section.
    EXPECT_NEAR(c.a.YB(2), 0.1f, 1e-6);  // mid corner 2 as before
    EXPECT_NEAR(c.a.XB(5), 0.6f, 1e-6);
    EXPECT_NEAR(c.a.YB(5), -0.3f, 1e-6);
    // Each search starts at the previous hit, which proves the order: correction of the start
    // section, table of the mid section, then its correction.
    const int start = c.r.find(kCorrectStart);
    const int table = c.r.find(kMidTable, start);
    ASSERT_GE(start, 0);
    ASSERT_GT(table, start);
    EXPECT_GT(c.r.find(kCorrectMid, table), table);
    // The mid-section table: corner 2 at (-0.15, 0.1).
    EXPECT_TRUE(c.r.has(std::string(16, ' ') + "2" + std::string(6, ' ') + "-0.1500" +
                        std::string(5, ' ') + "0.1000"));
}

TEST(OutlineCorrection, ConstantHeightToPitchedRoofByHeightDifference) {
    {
        SCOPED_TRACE("the T beam is the start section, its mid section 0.25 higher");
        // The first answer names the existing outline as the start section, the second is the
        // height difference from which the mid section is computed.
        Correction c(kTBeam, 0, 1, {"0", "0.25"});
        ASSERT_TRUE(c.run(0, 8));
        EXPECT_TRUE(c.r.all_read());
        EXPECT_EQ(c.MM, 0);
        c.expect_start(kTBeam);
        // Corners 2 to 7 rise by 0.25, so 0.2 becomes -0.05, 0.15 becomes -0.1 and 0 becomes
        // -0.25. Corners 1 and 8 at the foot stay at 0.8.
        c.expect_mid_z({0.8f, -0.05f, -0.1f, -0.25f, -0.25f, -0.1f, -0.05f, 0.8f});
        // Only heights change; the widths are taken over exactly.
        for (int I = 1; I <= 8; ++I) EXPECT_EQ(c.a.XB(I), c.a.XBA(I)) << I;
        EXPECT_FALSE(c.r.has(kFirstCorner));
        // The final echo shows both sections.
        EXPECT_TRUE(c.r.has(kPitched));
        const std::string five(5, ' ');
        EXPECT_TRUE(c.r.has(std::string(14, ' ') + "8" + std::string(7, ' ') + "0.1500" + five +
                            "0.8000" + five + "0.1500" + five + "0.8000"));
    }
    // The I beam is the mid section: the start section's top chord lies lower.
    const struct {
        const char* answer;
        std::vector<float> z4to9;
    } rows[] = {{"0.25", {0.45f, 0.4f, 0.25f, 0.25f, 0.4f, 0.45f}},
                {"-0.25", {-0.05f, -0.1f, -0.25f, -0.25f, -0.1f, -0.05f}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        // With answer 1 the outline becomes the mid section and the start section is computed from
        // it, so the difference is added: corner 4 goes from 0.2 to 0.45, or to -0.05 with -0.25.
        Correction c(kIBeam, 0, 1, {"1", row.answer});
        ASSERT_TRUE(c.run(0, 12));
        EXPECT_EQ(c.MM, 1);
        for (int I = 1; I <= 12; ++I) {
            // Corners 4 to 9 move; 1 to 3 and 10 to 12, the lower flange, keep their height. The
            // table starts at corner 4, hence the index I - 4.
            const float z = (I >= 4 && I <= 9) ? row.z4to9[static_cast<std::size_t>(I - 4)]
                                               : kIBeam[static_cast<std::size_t>(I - 1)].second;
            EXPECT_NEAR(c.a.YBA(I), z, 1e-6) << I;
            EXPECT_NEAR(c.a.YB(I), kIBeam[static_cast<std::size_t>(I - 1)].second, 1e-6) << I;
        }
        EXPECT_FALSE(c.r.has(kFirstCorner));
    }
}

TEST(OutlineCorrection, StartOrMidAnswerAndHandEntry) {
    const std::string question = " Für Anfangsquerschnitt 0, für Mittelquerschnitt 1 eingeben :>";
    {
        SCOPED_TRACE("7 counts as the mid section, an empty height difference as 0");
        // x is refused and the question repeated, 7 is accepted, and the empty line is the height
        // difference. The script ends there, so the hand entry that follows finds no answer and
        // run() returns false.
        Correction c(kTBeam, 0, 1, {"x", "7", ""});
        EXPECT_FALSE(c.run(0, 8));
        // MM keeps the number as typed and is not reduced to 1.
        EXPECT_EQ(c.MM, 7);
        EXPECT_TRUE(c.r.has_block({question + "x", "", " ***> Fehlerhafte Eingabe !",
                                   "      Nur  0 oder 1  erlaubt - Bitte neu eingeben !! <***", "",
                                   " Umwandlung des vorhandenen Parallelgurtträgers in einen "
                                   "Satteldachträger."}));
        EXPECT_TRUE(c.r.has(" ***> Höhendifferenz in [m] eingeben :>"));
        EXPECT_TRUE(c.r.has(kHandEntryStart));
    }
    {
        SCOPED_TRACE("an empty answer is the start section");
        // A height difference of 0 computes no second section. With the start section chosen, the
        // dialogue goes on to correct that section first, and there the script ends.
        Correction c(kTBeam, 0, 1, {"", "0"});
        EXPECT_FALSE(c.run(0, 8));
        EXPECT_EQ(c.MM, 0);
        EXPECT_TRUE(c.r.has(" Korrektur der Koordinaten des neuen Anfangsquerschnitts"));
        EXPECT_FALSE(c.r.has(kHandEntryStart));
    }
    {
        SCOPED_TRACE("an unreadable height difference is asked again");
        Correction c(kTBeam, 0, 1, {"0", "a", "0.25"});
        ASSERT_TRUE(c.run(0, 8));
        EXPECT_TRUE(c.r.has_block({" ***> Höhendifferenz in [m] eingeben :>a", "",
                                   " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***",
                                   " ***> Höhendifferenz in [m] eingeben :>0.25"}));
        // The refused answer leaves no trace: corner 4 is 0 - 0.25.
        EXPECT_NEAR(c.a.YB(4), -0.25f, 1e-6);
    }
}

TEST(OutlineCorrection, HandEntryOfTheNewStartOrMidSection) {
    // Start section kept (answer -1), the mid section typed: the rectangle 0.4 x 0.6
    // with a corner in the middle of each side.
    Correction m(kTBeam, 0, 1,
                 {"0", "0", "-1", "-0.2,0.6", "-0.2,0.3", "-0.2,0", "0,0", "0.2,0", "0.2,0.3",
                  "0.2,0.6", "0,0.6", "-1"});
    // The script in order: start section, height difference 0, -1 to leave the start section as it
    // is, eight typed corners, and -1 to end the correction of the mid section.
    ASSERT_TRUE(m.run(0, 8));
    EXPECT_TRUE(m.r.all_read());
    m.expect_start(kTBeam);
    m.expect_mid_z({0.6f, 0.3f, 0.0f, 0.0f, 0.0f, 0.3f, 0.6f, 0.6f});
    EXPECT_TRUE(m.r.has_block({"", kHandEntryMid, " " + std::string(52, '='),
                               " Am Ende der Eingabe für alle Eckpunkte ist",
                               " eine punktweise Korrektur nochmals möglich !"}));
    EXPECT_GT(m.r.find(kCorrectMid), m.r.find(kHandEntryMid));

    // The existing section is the mid section: the start section typed, listed and corrected.
    std::vector<std::string> answers = {"1", "0"};
    // The typed start section is the T beam 0.3 lower, so corner 1 is entered with z = 0.8 + 0.3 =
    // 1.1. to_string writes six decimals, enough for the tolerance of 1e-6.
    for (const auto& [y, z] : kTBeam) {
        answers.push_back(std::to_string(y) + "," + std::to_string(z + 0.3f));
    }
    // One -1 ends the correction of the start section, the other that of the mid section.
    answers.insert(answers.end(), {"-1", "-1"});
    Correction s(kTBeam, 0, 1, answers);
    ASSERT_TRUE(s.run(0, 8));
    EXPECT_TRUE(s.r.all_read());
    EXPECT_NEAR(s.a.YBA(1), 1.1f, 1e-6);
    EXPECT_NEAR(s.a.YB(1), 0.8f, 1e-6);
    // The line found is the heading; the column titles stand two lines below it and corner 1 four
    // lines below.
    const int table = s.r.find(kCorrectStart);
    ASSERT_GE(table, 0);
    EXPECT_EQ(s.r.lines()[static_cast<std::size_t>(table + 2)],
              std::string(14, ' ') + "PUNKT      yb(I)      zb(I)");
    EXPECT_EQ(s.r.lines()[static_cast<std::size_t>(table + 4)],
              std::string(16, ' ') + "1" + std::string(6, ' ') + "-0.1500" + std::string(5, ' ') +
                  "1.1000");
    EXPECT_GT(s.r.find(kMidTable, table), table);
}

TEST(OutlineCorrection, HeightDifferenceOnlyForGeneratedShapes) {
    Corners ten;
    // Ten corners match none of the shapes for which a height difference can be applied. Corner i
    // lies at (i, i), which makes a shifted height easy to see.
    for (int i = 1; i <= 10; ++i) ten.emplace_back(float(i), float(i));
    Correction c(ten, 0, 1, {"0", "0.25"});
    EXPECT_FALSE(c.run(0, 10));
    EXPECT_TRUE(c.r.has_block(
        {"", " ***> Höhendifferenz nur für 4, 8 oder 12 Eckpunkte - punktweise Eingabe <***", "",
         " Korrektur der Koordinaten des neuen Anfangsquerschnitts"}));
    // The mid section holds the outline unchanged: the 0.25 was read but not applied, and corner 4
    // is still 4 and not 3.75.
    for (int I = 1; I <= 10; ++I) EXPECT_EQ(c.a.YB(I), float(I)) << I;
}

TEST(OutlineCorrection, PitchedRoofToConstantHeight) {
    {
        SCOPED_TRACE("the mid section remains");
        // The 1 keeps the mid section, and -1 ends its correction without a change.
        Correction c(kTBeam, 1, 0, {"1", "-1"});
        ASSERT_TRUE(c.run(1, 8));
        EXPECT_EQ(c.MM, 1);
        EXPECT_TRUE(c.r.has_block(
            {"", " ***> Der vorhandene Anfangsquerschnitt bleibt unberücksichtigt. <***", ""}));
        // At constant height the result belongs in the start arrays, so the mid section is copied
        // there: corner 1 is now 0.8 - 0.1 = 0.7.
        for (int I = 1; I <= 8; ++I) {
            EXPECT_EQ(c.a.XBA(I), c.a.XB(I)) << I;
            EXPECT_NEAR(c.a.YBA(I), kTBeam[static_cast<std::size_t>(I - 1)].second - 0.1f, 1e-6);
        }
        // The bars move along with the outline: bar 1 now has the mid section's values 31 and 41
        // instead of 11 and 21.
        for (int I = 1; I <= 2; ++I) {
            EXPECT_EQ(c.a.XFA(I), 30.0f + float(I));
            EXPECT_EQ(c.a.YFA(I), 40.0f + float(I));
        }
        EXPECT_GT(c.r.find(kCorrectMid), c.r.find(kMidTable));
        // The final echo shows one section.
        EXPECT_EQ(c.r.count(kPitched), 1);
        EXPECT_TRUE(c.r.has(std::string(26, ' ') + "8" + std::string(7, ' ') + "0.1500" +
                            std::string(5, ' ') + "0.7000"));
    }
    {
        SCOPED_TRACE("the start section remains");
        Correction c(kTBeam, 1, 0, {"0", "-1"});
        ASSERT_TRUE(c.run(1, 8));
        EXPECT_EQ(c.MM, 0);
        EXPECT_TRUE(c.r.has_block(
            {"", " ***> Der vorhandene Mittelquerschnitt bleibt unberücksichtigt. <***", ""}));
        c.expect_start(kTBeam);
        // The mid section is left out of use but not cleared; its outline and bars keep the values
        // from the constructor.
        EXPECT_NEAR(c.a.YB(2), 0.1f, 1e-6);
        EXPECT_EQ(c.a.XFA(1), 11.0f);
        EXPECT_EQ(c.a.XF(1), 31.0f);
        EXPECT_FALSE(c.r.has(kMidTable));
    }
}

TEST(OutlineCorrection, CountAndShapeChangedInOneCall) {
    // 12 to 8 (I to T, height reduced) at constant height, then a pitched roof
    // whose mid section is 0.25 higher.
    Correction c(kIBeam, 0, 1, {"j", "x", "0", "0.25"});
    // The first two answers belong to the change from 12 to 8 corners, the last two are start
    // section and height difference. The new count must be settled first, because the height
    // difference is applied to the T shape that results.
    ASSERT_TRUE(c.run(0, 8));
    EXPECT_TRUE(c.r.all_read());
    EXPECT_EQ(c.r.s.dims.NB, 8);
    Corners t(kIBeam.begin() + 2, kIBeam.begin() + 10);
    c.expect_start(t);
    for (int I = 1; I <= 8; ++I) {
        // As for the plain T beam, corners 2 to 7 rise: corner 2 goes from 0.2 to -0.05, while
        // corners 1 and 8 stay at 1.0.
        const float z =
            t[static_cast<std::size_t>(I - 1)].second - (I >= 2 && I <= 7 ? 0.25f : 0.0f);
        EXPECT_NEAR(c.a.YB(I), z, 1e-6) << I;
        EXPECT_EQ(c.a.XB(I), t[static_cast<std::size_t>(I - 1)].first) << I;
    }
    // The previews after the count change and at the end.
    EXPECT_EQ(c.r.count_prefix(" *****>> Grafik in Datei vorschau"), 2);
    EXPECT_EQ(c.a.YB(10),
              7.0f);  // the mid section took only the eight corners (and the closing one)
}

}  // namespace
