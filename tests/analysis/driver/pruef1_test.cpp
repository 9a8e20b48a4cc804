// Outline classification for torsion: shape by the corners above and below
// mid-height, the turn to the bottom left corner and its reports.
#include "analysis/driver/pruef1.hpp"

#include <gtest/gtest.h>

#include "../torsion/torsion_harness.hpp"

using torsion_test::contains;
using torsion_test::Corner;
using torsion_test::Harness;

namespace {

struct Outline {
    Harness h;
    Arr1<float, 51> YB{"YB"}, ZB{"ZB"};
    Arr1<float, 55> Y1{"Y1"}, Z1{"Z1"};
    int LTOP = -1, KOPFST = -1;

    explicit Outline(std::initializer_list<Corner> corners) {
        int i = 0;
        for (const Corner& c : corners) {
            ++i;
            YB(i) = c.y;
            ZB(i) = c.z;
        }
        h.s().dims.NB = i;
    }
    void classify() { PRUEF1(h.s(), LTOP, KOPFST, YB, ZB, Y1, Z1); }
};

}  // namespace

TEST(Pruef1, ShapesByCornersAboveAndBelowMidHeight) {
    struct Case {
        const char* name;
        std::initializer_list<Corner> outline;
        int LTOP, KOPFST;
        const char* block;  // a line of the block written, or nullptr
    };
    const char* kNone = "      ***> Für diese Querschnittsform wird";
    const char* kInverted =
        "      ***> Besondere Querschnittsform: KOPFSTEHENDER T-Querschnitt <***";
    const Case cases[] = {
        {"rectangle from the bottom left",
         {{0, 0.6f}, {0, 0}, {0.3f, 0}, {0.3f, 0.6f}},
         2,
         0,
         nullptr},
        {"T: 6 above, 2 below",
         {{0.35f, 0.8f},
          {0.35f, 0.2f},
          {0, 0.2f},
          {0, 0},
          {1, 0},
          {1, 0.2f},
          {0.65f, 0.2f},
          {0.65f, 0.8f}},
         2,
         0,
         nullptr},
        {"inverted T: 2 above, 6 below",
         {{0, 0.8f},
          {0, 0.6f},
          {0.35f, 0.6f},
          {0.35f, 0},
          {0.65f, 0},
          {0.65f, 0.6f},
          {1, 0.6f},
          {1, 0.8f}},
         2,
         1,
         kInverted},
        {"T with its web junctions below mid-height: 4 and 4",
         {{0.35f, 0.8f},
          {0.35f, 0.5f},
          {0, 0.35f},
          {0, 0},
          {1, 0},
          {1, 0.35f},
          {0.65f, 0.5f},
          {0.65f, 0.8f}},
         0,
         0,
         kNone},
        // Corner 2 at mid-height 0.4 counts in neither group: 5 above, 2 below.
        {"a corner at mid-height",
         {{0.35f, 0.8f},
          {0.35f, 0.4f},
          {0, 0.2f},
          {0, 0},
          {1, 0},
          {1, 0.2f},
          {0.65f, 0.2f},
          {0.65f, 0.8f}},
         0,
         0,
         kNone},
        {"six corners", {{0, 1}, {0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}}, 0, 0, kNone},
        {"I: 6 and 6",
         {{0, 1.0f},
          {0, 0.85f},
          {0.2f, 0.85f},
          {0.2f, 0.15f},
          {0, 0.15f},
          {0, 0},
          {0.6f, 0},
          {0.6f, 0.15f},
          {0.4f, 0.15f},
          {0.4f, 0.85f},
          {0.6f, 0.85f},
          {0.6f, 1.0f}},
         2,
         0,
         nullptr},
    };
    for (const Case& c : cases) {
        Outline o(c.outline);
        o.classify();
        EXPECT_EQ(o.LTOP, c.LTOP) << c.name;
        EXPECT_EQ(o.KOPFST, c.KOPFST) << c.name;
        const auto lines = o.h.screen_lines();
        if (c.block) {
            EXPECT_TRUE(contains(lines, c.block)) << c.name;
        } else {
            EXPECT_TRUE(lines.empty()) << c.name;
        }
        EXPECT_FALSE(contains(lines, "UMSORTIERT")) << c.name;
    }
}

TEST(Pruef1, QuadrilateralTurnedToStartAtTheBottomLeft) {
    Outline o({{0.3f, 0}, {0.3f, 0.6f}, {0, 0.6f}, {0, 0}});
    o.h.use_result_file("pruef1_turn");
    AnalysisState& s = o.h.s();
    s.einaus.NRS = 1;
    s.einaus.KSU = 10;
    o.classify();
    EXPECT_EQ(o.LTOP, 2);
    const float y[4] = {0, 0, 0.3f, 0.3f};
    const float z[4] = {0.6f, 0, 0, 0.6f};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(o.YB(i), y[i - 1]) << i;
        EXPECT_EQ(o.ZB(i), z[i - 1]) << i;
    }
    EXPECT_EQ(s.einaus.KSU, 10 + 21);
    EXPECT_TRUE(
        contains(o.h.screen_lines(), "      ---> DIE ECKPUNKTE WERDEN ENTSPRECHEND UMSORTIERT."));
    const auto lines = o.h.result_lines();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[2], "      ***> DIE REIHENFOLGE DER ECKPUNKTE DES BETONQUERSCHNITTS    <***");
    EXPECT_EQ(lines[3], "      ***> IST FALSCH EINGEGEBEN: PUNKT MIN =  4   PUNKT MAX =  3 <***");
    // Old numbers 3, 4, 1, 2 against the new 1 to 4.
    EXPECT_EQ(lines[17], "                      3   1       0.0000     0.6000");
    EXPECT_EQ(lines[18], "                      4   2       0.0000     0.0000");
    EXPECT_EQ(lines[19], "                      1   3       0.3000     0.0000");
    EXPECT_EQ(lines[20], "                      2   4       0.3000     0.6000");
}

TEST(Pruef1, BottomCornersAtOneHeightTheSmallerYFirst) {
    Outline o({{0.3f, 0.6f}, {0, 0.6f}, {0, 0}, {0.3f, 0}});
    o.classify();
    EXPECT_EQ(o.YB(1), 0.0f);
    EXPECT_EQ(o.ZB(1), 0.6f);
    EXPECT_EQ(o.YB(4), 0.3f);
    EXPECT_EQ(o.ZB(4), 0.6f);
}

TEST(Pruef1, SiblingModeKeepsLevelOne) {
    Outline o({{0, 0.6f}, {0, 0}, {0.3f, 0}, {0.3f, 0.6f}});
    o.h.s().steu.YJTV = 1;
    o.classify();
    EXPECT_EQ(o.LTOP, 1);
}

TEST(Pruef1, BlockThatDoesNotFitStartsANewPage) {
    Outline o({{0.3f, 0}, {0.3f, 0.6f}, {0, 0.6f}, {0, 0}});
    o.h.use_result_file("pruef1_page");
    AnalysisState& s = o.h.s();
    s.einaus.NRS = 1;
    s.einaus.KSU = 50;  // 50 + 21 > 66
    o.classify();
    EXPECT_EQ(s.einaus.KSU, 7 + 21);
    const auto lines = o.h.result_lines();
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[0], "\f");
    EXPECT_TRUE(contains(lines, "SEITE"));
}
