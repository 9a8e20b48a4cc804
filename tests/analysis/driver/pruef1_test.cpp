// Outline classification for torsion: shape by the corners above and below
// mid-height, the turn to the bottom left corner and its reports.
#include "analysis/driver/pruef1.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../torsion/torsion_harness.hpp"
#include "analysis/core/outline_check.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"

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

namespace {

// Corners above (z < mid-height) and below mid-height, counted independently.
std::pair<int, int> counts(const std::vector<Corner>& c) {
    float zmin = c[0].z, zmax = c[0].z;
    for (const Corner& k : c) {
        zmin = std::min(zmin, k.z);
        zmax = std::max(zmax, k.z);
    }
    const float hh = 0.5f * (zmin + zmax);
    int above = 0, below = 0;
    for (const Corner& k : c) {
        if (k.z < hh) ++above;
        if (k.z > hh) ++below;
    }
    return {above, below};
}

// A box W x H: outer rectangle from outer corner `start` (0 bottom left, 1 top
// left, 2 top right, 3 bottom right, clockwise with z down), back to it, along the
// slit to void corner `entry`, round the void the other way and back to that
// corner. Upside down: z -> H - z and the list reversed.
std::vector<Corner> box(float W, float H, const std::vector<Corner>& void_ccw, int start,
                        std::size_t entry, bool upside_down) {
    const Corner outer[4] = {{0, H}, {0, 0}, {W, 0}, {W, H}};
    std::vector<Corner> c;
    for (int k = 0; k < 4; ++k) c.push_back(outer[(start + k) % 4]);
    c.push_back(outer[start]);
    for (std::size_t k = 0; k <= void_ccw.size(); ++k) {
        c.push_back(void_ccw[(entry + k) % void_ccw.size()]);
    }
    if (upside_down) {
        for (Corner& k : c) k.z = H - k.z;
        std::reverse(c.begin(), c.end());
    }
    return c;
}

void load(Outline& o, const std::vector<Corner>& c) {
    for (std::size_t i = 0; i < c.size(); ++i) {
        o.YB(static_cast<int>(i) + 1) = c[i].y;
        o.ZB(static_cast<int>(i) + 1) = c[i].z;
    }
    o.h.s().dims.NB = static_cast<int>(c.size());
}

}  // namespace

// Hollow sections whose void is joined to the outside by a slit, and outlines
// that run back along themselves: never a quadrilateral, T or I, whatever their
// corner counts, so no torsion values, the 5-line block, and the corner list
// left as entered. The first rows have the counts of a T (8: 6 and 2), an
// inverted T (8: 2 and 6) or an I (12: 6 and 6); the counts are checked here so
// that the table keeps covering them.
TEST(Pruef1, SlitBoxesAndFoldedOutlinesGetNoTorsionValues) {
    const std::vector<Corner> haunched = {{0.3f, 1.02f},  {2.1f, 1.02f},  {2.1f, 0.37f},
                                          {1.95f, 0.22f}, {0.45f, 0.22f}, {0.3f, 0.37f}};
    const std::vector<Corner> rect = {{0.3f, 1.02f}, {2.1f, 1.02f}, {2.1f, 0.22f}, {0.3f, 0.22f}};
    const std::vector<Corner> tri = {{0.3f, 0.8f}, {0.9f, 0.8f}, {0.6f, 0.25f}};
    const std::vector<Corner> octagon = {{0.55f, 0.85f}, {0.85f, 0.85f}, {1.0f, 0.7f},
                                         {1.0f, 0.4f},   {0.85f, 0.25f}, {0.55f, 0.25f},
                                         {0.4f, 0.4f},   {0.4f, 0.7f}};
    const std::vector<Corner> decagon = {
        {0.45f, 0.9f},  {0.75f, 0.9f},  {0.95f, 0.8f}, {1.05f, 0.6f}, {0.95f, 0.4f},
        {0.75f, 0.25f}, {0.45f, 0.25f}, {0.3f, 0.4f},  {0.2f, 0.6f},  {0.3f, 0.8f}};
    // A triangle with its apex down and a triangular void reached from its top
    // left corner.
    const std::vector<Corner> tri_in_tri = {{0, 0},       {1, 0},       {0.5f, 1},    {0, 0},
                                            {0.4f, 0.2f}, {0.5f, 0.7f}, {0.6f, 0.2f}, {0.4f, 0.2f}};
    std::vector<Corner> tri_in_tri_turned = tri_in_tri;
    for (Corner& k : tri_in_tri_turned) k.z = 1.0f - k.z;
    std::reverse(tri_in_tri_turned.begin(), tri_in_tri_turned.end());
    struct Case {
        const char* name;
        std::vector<Corner> outline;
        std::pair<int, int> expected_counts;  // {-1, -1}: not a shape of the table
        bool readable = true;                 // accepted by the reading of a data file
    };
    const Case cases[] = {
        {"12, haunched void, slit from the bottom left",
         box(2.4f, 1.2f, haunched, 0, 0, false),
         {6, 6}},
        {"12, the same far from the origin", {}, {6, 6}},
        {"12, haunched void, slit from the bottom right",
         box(2.4f, 1.2f, haunched, 3, 1, false),
         {6, 6}},
        {"12, upside down", box(2.4f, 1.2f, haunched, 0, 0, true), {6, 6}},
        {"12, upside down, slit from the top right",
         box(2.4f, 1.2f, haunched, 2, 2, true),
         {-1, -1}},
        // The slit leaves the bottom side at its middle, straight up to the
        // lowest corner of a five-cornered void.
        {"12, slit from the middle of the bottom side",
         {{0, 1.2f},
          {0, 0},
          {2.4f, 0},
          {2.4f, 1.2f},
          {1.2f, 1.2f},
          {1.2f, 1.02f},
          {2.1f, 0.55f},
          {1.95f, 0.22f},
          {0.45f, 0.22f},
          {0.3f, 0.55f},
          {1.2f, 1.02f},
          {1.2f, 1.2f}},
         {6, 6}},
        {"8, triangle in a triangle", tri_in_tri, {6, 2}},
        {"8, the same upside down", tri_in_tri_turned, {2, 6}},
        // The top side runs on to (1, 0) and back to (0.6, 0).
        {"8, T whose flange top runs back along itself",
         {{0.35f, 0.8f},
          {0.35f, 0.2f},
          {0, 0.2f},
          {0, 0},
          {1, 0},
          {0.6f, 0},
          {0.65f, 0.2f},
          {0.65f, 0.8f}},
         {6, 2},
         false},
        {"4, sides crossing", {{0, 1}, {1, 0}, {1, 1}, {0, 0}}, {-1, -1}, false},
        {"9, triangular void", box(1.2f, 1.1f, tri, 0, 0, false), {-1, -1}},
        {"9, upside down", box(1.2f, 1.1f, tri, 2, 2, true), {-1, -1}},
        {"10, rectangular void", box(2.4f, 1.2f, rect, 1, 3, false), {-1, -1}},
        {"14, octagonal void", box(1.4f, 1.1f, octagon, 3, 2, false), {-1, -1}},
        {"16, off-centre ten-cornered void", box(1.4f, 1.1f, decagon, 1, 7, true), {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Corner> outline = c.outline;
        if (outline.empty()) {
            outline = box(2.4f, 1.2f, haunched, 0, 0, false);
            for (Corner& k : outline) {
                k.y += 1000.0f;
                k.z -= 400.0f;
            }
        }
        if (c.expected_counts.first >= 0) {
            EXPECT_EQ(counts(outline), c.expected_counts);
        }
        Outline o({});
        load(o, outline);
        // Boxes are outlines the reading of a data file accepts.
        const int NB = static_cast<int>(outline.size());
        if (c.readable) {
            EXPECT_TRUE(outline_runs_clockwise(o.YB, o.ZB, NB));
            EXPECT_EQ(outline_cover(o.YB, o.ZB, NB), OutlineCover::Once);
        }
        o.classify();
        EXPECT_EQ(o.LTOP, 0);
        EXPECT_EQ(o.KOPFST, 0);
        const auto lines = o.h.screen_lines();
        EXPECT_TRUE(contains(lines, "      ***> Für diese Querschnittsform wird"));
        EXPECT_FALSE(contains(lines, "UMSORTIERT"));
        EXPECT_FALSE(contains(lines, "KOPFSTEHENDER"));
        for (std::size_t i = 0; i < outline.size(); ++i) {
            EXPECT_EQ(o.YB(static_cast<int>(i) + 1), outline[i].y) << i;
            EXPECT_EQ(o.ZB(static_cast<int>(i) + 1), outline[i].z) << i;
        }
    }
}

// A genuine I and an inverted T far from the origin and entered from another
// corner are still turned to start at the bottom left corner, with the report.
TEST(Pruef1, GenuineShapesFarFromTheOriginAreStillTurned) {
    const std::vector<Corner> i_section = {
        {0.6f, 0.85f}, {0.6f, 1.0f}, {0, 1.0f}, {0, 0.85f},    {0.2f, 0.85f}, {0.2f, 0.15f},
        {0, 0.15f},    {0, 0},       {0.6f, 0}, {0.6f, 0.15f}, {0.4f, 0.15f}, {0.4f, 0.85f}};
    const std::vector<Corner> inverted_t = {{0.35f, 0}, {0.65f, 0}, {0.65f, 0.6f}, {1, 0.6f},
                                            {1, 0.8f},  {0, 0.8f},  {0, 0.6f},     {0.35f, 0.6f}};
    struct Case {
        const char* name;
        const std::vector<Corner>& outline;
        int first;  // the bottom left corner, in the list as entered (0-based)
        int KOPFST;
    };
    for (const Case& c : {Case{"I", i_section, 2, 0}, Case{"inverted T", inverted_t, 5, 1}}) {
        SCOPED_TRACE(c.name);
        std::vector<Corner> outline = c.outline;
        for (Corner& k : outline) {
            k.y += 2500.0f;
            k.z += 1200.0f;
        }
        Outline o({});
        load(o, outline);
        o.classify();
        EXPECT_EQ(o.LTOP, 2);
        EXPECT_EQ(o.KOPFST, c.KOPFST);
        const std::size_t n = outline.size();
        for (std::size_t j = 0; j < n; ++j) {
            const Corner& k = outline[(static_cast<std::size_t>(c.first) + j) % n];
            EXPECT_EQ(o.YB(static_cast<int>(j) + 1), k.y) << j;
            EXPECT_EQ(o.ZB(static_cast<int>(j) + 1), k.z) << j;
        }
        EXPECT_TRUE(contains(o.h.screen_lines(),
                             "      ---> DIE ECKPUNKTE WERDEN ENTSPRECHEND UMSORTIERT."));
    }
}

namespace {

std::vector<Corner> moved(std::vector<Corner> c, float dy, float dz) {
    for (Corner& k : c) {
        k.y += dy;
        k.z += dz;
    }
    return c;
}

}  // namespace

// Outlines with the corner counts of a T, an inverted T or an I: the genuine
// shapes (tapered, leaning and off-centre webs, haunched and sloping flanges),
// also far from the origin and entered from another corner, keep their torsion
// values; troughs, Pi and Z sections, crosses and boxes whose slit has a real
// gap (the two sides of the slit apart by 0.01 to 1 mm) have the counts but not
// the pattern of the shape, and get none. Every outline is one the reading of a
// data file accepts.
TEST(Pruef1, ShapePatternAfterTheCornerCounts) {
    const std::vector<Corner> haunched = {{0.3f, 1.02f},  {2.1f, 1.02f},  {2.1f, 0.37f},
                                          {1.95f, 0.22f}, {0.45f, 0.22f}, {0.3f, 0.37f}};
    const std::vector<Corner> tri = {{0.4f, 0.2f}, {0.5f, 0.7f}, {0.6f, 0.2f}};
    // A box from the existing table with the ends of its slit apart: the
    // repeated void corner moved back along the void's last side, the repeated
    // outer corner back along the ring's last side, or both.
    const auto gap_box = [&](float gap, int ends) {
        std::vector<Corner> c = box(2.4f, 1.2f, haunched, 0, 0, false);
        if (ends & 1) c.back().z -= gap;
        if (ends & 2) c[4].y += gap;
        return c;
    };
    const auto gap_triangles = [&](float gap) {
        // A triangle with its apex down and a triangular void from its top left
        // corner, the repeated void corner moved back along the void's last side
        // and the repeated outer corner back along the ring's last side.
        std::vector<Corner> c = {{0, 0}, {1, 0}, {0.5f, 1}, {0.4472f * gap, 0.8944f * gap}};
        for (const Corner& k : tri) c.push_back(k);
        c.push_back({0.4f + gap, 0.2f});
        return c;
    };
    struct Case {
        std::string name;
        std::vector<Corner> outline;
        int LTOP, KOPFST;
    };
    std::vector<Case> cases = {
        {"T",
         {{0.35f, 0.8f},
          {0.35f, 0.2f},
          {0, 0.2f},
          {0, 0},
          {1, 0},
          {1, 0.2f},
          {0.65f, 0.2f},
          {0.65f, 0.8f}},
         2,
         0},
        {"T, tapered web",
         {{0.4f, 0.8f},
          {0.35f, 0.2f},
          {0, 0.2f},
          {0, 0},
          {1, 0},
          {1, 0.2f},
          {0.65f, 0.2f},
          {0.6f, 0.8f}},
         2,
         0},
        {"T, leaning web",
         {{0.45f, 0.8f},
          {0.35f, 0.2f},
          {0, 0.2f},
          {0, 0},
          {1, 0},
          {1, 0.2f},
          {0.65f, 0.2f},
          {0.75f, 0.8f}},
         2,
         0},
        {"T, haunched flange",
         {{0.35f, 0.8f},
          {0.35f, 0.3f},
          {0, 0.15f},
          {0, 0},
          {1, 0},
          {1, 0.15f},
          {0.65f, 0.3f},
          {0.65f, 0.8f}},
         2,
         0},
        // The flange underside falls from the web to the tips (a haunch of
        // negative height, as the input program's beam generator takes it).
        {"T, flange underside falling to the tips",
         {{0.35f, 0.8f},
          {0.35f, 0.13f},
          {0, 0.15f},
          {0, 0},
          {1, 0},
          {1, 0.15f},
          {0.65f, 0.13f},
          {0.65f, 0.8f}},
         2,
         0},
        {"inverted T",
         {{0, 0.8f},
          {0, 0.6f},
          {0.35f, 0.6f},
          {0.35f, 0},
          {0.65f, 0},
          {0.65f, 0.6f},
          {1, 0.6f},
          {1, 0.8f}},
         2,
         1},
        {"inverted T, sloping ledges",
         {{0, 0.8f},
          {0, 0.65f},
          {0.35f, 0.55f},
          {0.35f, 0},
          {0.65f, 0},
          {0.65f, 0.55f},
          {1, 0.65f},
          {1, 0.8f}},
         2,
         1},
        {"I, off-centre web",
         {{0, 1},
          {0, 0.85f},
          {0.15f, 0.85f},
          {0.15f, 0.15f},
          {0, 0.15f},
          {0, 0},
          {0.6f, 0},
          {0.6f, 0.15f},
          {0.3f, 0.15f},
          {0.3f, 0.85f},
          {0.6f, 0.85f},
          {0.6f, 1}},
         2,
         0},
        {"I, narrow bottom flange",
         {{0.1f, 1},
          {0.1f, 0.85f},
          {0.25f, 0.85f},
          {0.25f, 0.15f},
          {0, 0.15f},
          {0, 0},
          {0.6f, 0},
          {0.6f, 0.15f},
          {0.35f, 0.15f},
          {0.35f, 0.85f},
          {0.5f, 0.85f},
          {0.5f, 1}},
         2,
         0},
        {"I, tapered flanges",
         {{0, 1},
          {0, 0.88f},
          {0.2f, 0.82f},
          {0.2f, 0.18f},
          {0, 0.12f},
          {0, 0},
          {0.6f, 0},
          {0.6f, 0.12f},
          {0.4f, 0.18f},
          {0.4f, 0.82f},
          {0.6f, 0.88f},
          {0.6f, 1}},
         2,
         0},
        // 6 corners above mid-height and 2 below, the counts of a T.
        {"trough 2.4 x 1.0",
         {{0, 1},
          {0, 0},
          {0.25f, 0},
          {0.25f, 0.4f},
          {2.15f, 0.4f},
          {2.15f, 0},
          {2.4f, 0},
          {2.4f, 1}},
         0,
         0},
        {"Z with a deep bottom flange",
         {{0, 0},
          {0.6f, 0},
          {0.6f, 0.4f},
          {1.5f, 0.4f},
          {1.5f, 1},
          {0.45f, 1},
          {0.45f, 0.15f},
          {0, 0.15f}},
         0,
         0},
        // 2 above, 6 below: an inverted T by the counts.
        {"Pi 2.4 x 1.0",
         {{0, 1},
          {0, 0},
          {2.4f, 0},
          {2.4f, 1},
          {2.15f, 1},
          {2.15f, 0.6f},
          {0.25f, 0.6f},
          {0.25f, 1}},
         0,
         0},
        // 6 and 6: an I by the counts.
        {"cross",
         {{0.45f, 1.2f},
          {0.45f, 0.75f},
          {0, 0.75f},
          {0, 0.45f},
          {0.45f, 0.45f},
          {0.45f, 0},
          {0.75f, 0},
          {0.75f, 0.45f},
          {1.2f, 0.45f},
          {1.2f, 0.75f},
          {0.75f, 0.75f},
          {0.75f, 1.2f}},
         0,
         0},
    };
    for (const float gap : {1e-5f, 1e-4f, 1e-3f}) {
        for (int ends = 1; ends <= 3; ++ends) {
            cases.push_back({"box, gap " + std::to_string(gap) + " at ends " + std::to_string(ends),
                             gap_box(gap, ends), 0, 0});
        }
        cases.push_back({"triangles, gap " + std::to_string(gap), gap_triangles(gap), 0, 0});
    }
    const std::size_t n = cases.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The same far from the origin, entered from its second corner.
        std::vector<Corner> far = moved(cases[i].outline, -8000.0f, 9000.0f);
        std::rotate(far.begin(), far.begin() + 1, far.end());
        cases.push_back(
            {cases[i].name + ", far from the origin", far, cases[i].LTOP, cases[i].KOPFST});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outline o({});
        load(o, c.outline);
        const int NB = static_cast<int>(c.outline.size());
        EXPECT_TRUE(outline_runs_clockwise(o.YB, o.ZB, NB));
        EXPECT_EQ(outline_cover(o.YB, o.ZB, NB), OutlineCover::Once);
        // Every row has the corner counts of a T, an inverted T or an I.
        const std::pair<int, int> n = counts(c.outline);
        EXPECT_TRUE((NB == 8 && (n == std::pair{6, 2} || n == std::pair{2, 6})) ||
                    (NB == 12 && n == std::pair{6, 6}));
        o.classify();
        EXPECT_EQ(o.LTOP, c.LTOP);
        EXPECT_EQ(o.KOPFST, c.KOPFST);
        const auto lines = o.h.screen_lines();
        EXPECT_EQ(contains(lines, "      ***> Für diese Querschnittsform wird"), c.LTOP == 0);
        if (c.LTOP == 0) {
            EXPECT_FALSE(contains(lines, "UMSORTIERT"));
            for (int i = 1; i <= NB; ++i) {
                EXPECT_EQ(o.YB(i), c.outline[static_cast<std::size_t>(i) - 1].y) << i;
                EXPECT_EQ(o.ZB(i), c.outline[static_cast<std::size_t>(i) - 1].z) << i;
            }
        }
    }
}

namespace {

// A flange of a generated test section: depth, overhangs beyond the web faces
// and the depth of the haunch on each side (0: none).
struct Flange {
    float depth, left, right, haunch_left, haunch_right;
};

// A section 1.2 deep with a web 0.4 wide at the top flange, its foot moved by
// `lean`, and a top flange, a bottom flange, or both: a T, an inverted T or an
// I, clockwise with z down, from the bottom left corner.
std::vector<Corner> flanged(const Flange* top, const Flange* bottom, float lean = 0.0f) {
    const float H = 1.2f, w = 0.4f;
    std::vector<Corner> c;
    if (bottom) {
        const Flange& b = *bottom;
        c.push_back({lean - b.left, H});
        c.push_back({lean - b.left, H - b.depth});
        c.push_back({lean, H - b.depth - b.haunch_left});
    } else {
        c.push_back({lean, H});
    }
    if (top) {
        const Flange& t = *top;
        c.insert(c.end(), {{0, t.depth + t.haunch_left},
                           {-t.left, t.depth},
                           {-t.left, 0},
                           {w + t.right, 0},
                           {w + t.right, t.depth},
                           {w, t.depth + t.haunch_right}});
    } else {
        c.insert(c.end(), {{0, 0}, {w, 0}});
    }
    if (bottom) {
        const Flange& b = *bottom;
        c.insert(c.end(), {{w + lean, H - b.depth - b.haunch_right},
                           {w + lean + b.right, H - b.depth},
                           {w + lean + b.right, H}});
    } else {
        c.push_back({w + lean, H});
    }
    return c;
}

}  // namespace

// T, inverted T and I sections with a haunch on one side only and flanges of
// any overhang on the other (edge beams and decks): the line through the two
// web corners of a cut, tilted by the haunch, passes below the far flange top
// once haunch / web width * overhang exceeds the flange depth, but the flange
// lies wholly on its side of the cut itself. Swept over the haunch and the far
// overhang, haunched on the left and on the right, with upright, leaning and
// off-centre webs, also far from the origin and entered from another corner:
// every one keeps its torsion values.
TEST(Pruef1, OneSidedHaunchesWithFlangesOfAnyOverhang) {
    int runs = 0;
    for (const float haunch : {0.02f, 0.05f, 0.1f, 0.2f}) {
        for (const float far : {0.4f, 1.0f, 1.8f, 2.6f}) {
            for (const bool left : {true, false}) {
                const float hl = left ? haunch : 0.0f, hr = left ? 0.0f : haunch;
                const float ol = left ? 0.4f : far, orr = left ? far : 0.4f;
                const Flange top{0.18f, ol, orr, hl, hr};
                const Flange bottom{0.2f, orr, ol, hr, hl};
                const Flange plain{0.2f, 0.3f, 0.3f, 0.0f, 0.0f};
                struct Case {
                    const char* name;
                    std::vector<Corner> outline;
                    int KOPFST;
                };
                std::vector<Corner> inverted = flanged(&top, nullptr);
                for (Corner& k : inverted) k.z = 1.2f - k.z;
                std::reverse(inverted.begin(), inverted.end());
                std::rotate(inverted.begin(), inverted.begin() + 4, inverted.end());
                const Case cases[] = {
                    {"T", flanged(&top, nullptr), 0},
                    {"T, leaning web", flanged(&top, nullptr, left ? 0.15f : -0.15f), 0},
                    {"inverted T", inverted, 1},
                    {"I, haunches on opposite sides", flanged(&top, &bottom), 0},
                    {"I, narrow plain bottom flange", flanged(&top, &plain), 0},
                    {"I, off-centre web over the bottom flange",
                     flanged(&plain, &bottom, left ? 0.2f : -0.2f), 0},
                };
                for (const Case& c : cases) {
                    SCOPED_TRACE(std::string(c.name) + ", haunch " + std::to_string(haunch) +
                                 (left ? " left" : " right") + ", far overhang " +
                                 std::to_string(far));
                    for (const bool moved_out : {false, true}) {
                        std::vector<Corner> outline =
                            moved_out ? moved(c.outline, 2500.0f, -1200.0f) : c.outline;
                        if (moved_out)
                            std::rotate(outline.begin(), outline.begin() + 3, outline.end());
                        Outline o({});
                        load(o, outline);
                        const int NB = static_cast<int>(outline.size());
                        ASSERT_TRUE(outline_runs_clockwise(o.YB, o.ZB, NB));
                        ASSERT_EQ(outline_cover(o.YB, o.ZB, NB), OutlineCover::Once);
                        o.classify();
                        EXPECT_EQ(o.LTOP, 2);
                        EXPECT_EQ(o.KOPFST, c.KOPFST);
                        // Turned to start at the bottom left corner of the list as built.
                        const Corner first =
                            moved_out ? moved(c.outline, 2500.0f, -1200.0f)[0] : c.outline[0];
                        EXPECT_EQ(o.YB(1), first.y);
                        EXPECT_EQ(o.ZB(1), first.z);
                        ++runs;
                    }
                }
            }
        }
    }
    EXPECT_EQ(runs, 4 * 4 * 2 * 6 * 2);
}

// Shapes typed with rounding-sized differences (0.8000001 for 0.8, well within
// the outline's point tolerance) are classified and turned as the exact ones:
// the bottom corner that starts the list is chosen among the corners at the
// bottom within that tolerance, and a corner within it of mid-height counts in
// neither group.
TEST(Pruef1, RoundingSizedDifferencesAreClassifiedAsTheExactShape) {
    const std::vector<Corner> t = {{0.35f, 0.8f}, {0.35f, 0.2f}, {0, 0.2f},     {0, 0},
                                   {1, 0},        {1, 0.2f},     {0.65f, 0.2f}, {0.65f, 0.8f}};
    const Flange top{0.18f, 0.4f, 1.0f, 0.1f, 0.0f};
    const Flange bottom{0.2f, 0.3f, 0.5f, 0.0f, 0.05f};
    const std::vector<Corner> i_section = flanged(&top, &bottom);
    std::vector<Corner> inverted = flanged(&top, nullptr);
    for (Corner& k : inverted) k.z = 1.2f - k.z;
    std::reverse(inverted.begin(), inverted.end());
    // A T whose web junction lies at mid-height: it counts in neither group.
    const std::vector<Corner> mid = {{0.35f, 0.8f}, {0.35f, 0.4f}, {0, 0.2f},     {0, 0},
                                     {1, 0},        {1, 0.2f},     {0.65f, 0.2f}, {0.65f, 0.8f}};
    const std::vector<Corner> rect = {{0.3f, 0}, {0.3f, 0.6f}, {0, 0.6f}, {0, 0}};
    struct Case {
        const char* name;
        const std::vector<Corner>& exact;
        int corner;  // 0-based, in the list as entered
        float dy, dz;
        int start;  // the list entered from this corner (0-based)
        int LTOP, KOPFST;
    };
    const Case cases[] = {
        {"T, right web corner 0.8000001", t, 7, 0, 1.0e-7f, 0, 2, 0},
        {"T, left web corner 0.7999999, entered from the flange", t, 0, 0, -1.0e-7f, 3, 2, 0},
        {"T, left web corner 0.3500001", t, 0, 1.0e-7f, 0, 5, 2, 0},
        {"T, web junction at mid-height typed 0.3999999", mid, 1, 0, -1.0e-7f, 0, 0, 0},
        {"T, web junction at mid-height typed 0.4000001", mid, 1, 0, 1.0e-7f, 2, 0, 0},
        {"inverted T, right flange corner low by rounding", inverted, 7, 0, 1.0e-7f, 2, 2, 1},
        {"I, bottom left corner high by rounding", i_section, 0, 0, -1.0e-7f, 6, 2, 0},
        {"rectangle, bottom right corner low by rounding", rect, 1, 0, 1.0e-7f, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Corner> exact = c.exact;
        std::rotate(exact.begin(), exact.begin() + c.start, exact.end());
        std::vector<Corner> typed = c.exact;
        Corner& k = typed[static_cast<std::size_t>(c.corner)];
        const Corner was = k;
        k.y += c.dy;
        k.z += c.dz;
        ASSERT_TRUE(k.y != was.y || k.z != was.z);
        std::rotate(typed.begin(), typed.begin() + c.start, typed.end());
        Outline a({}), b({});
        load(a, exact);
        load(b, typed);
        a.classify();
        b.classify();
        EXPECT_EQ(a.LTOP, c.LTOP);
        EXPECT_EQ(a.KOPFST, c.KOPFST);
        EXPECT_EQ(b.LTOP, c.LTOP);
        EXPECT_EQ(b.KOPFST, c.KOPFST);
        for (int i = 1; i <= static_cast<int>(exact.size()); ++i) {
            EXPECT_NEAR(b.YB(i), a.YB(i), 2.0e-7f) << i;
            EXPECT_NEAR(b.ZB(i), a.ZB(i), 2.0e-7f) << i;
        }
        EXPECT_EQ(b.h.screen_lines(), a.h.screen_lines());
    }
}
