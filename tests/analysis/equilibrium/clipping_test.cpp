// Clipping of polygons at the neutral axis y = DY: the kept parts, corners on
// the line, merging of close points, and results that do not fit the output.
#include "analysis/equilibrium/clipping.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<float, float>>;

enum class Routine { Keep_Above, Keep_Above_Merged, Keep_Below };

struct Clip {
    Arr1<float, 20> x{"X"};
    Arr1<float, 20> y{"Y"};
    Arr1<float, 20> xd{"XD"};
    Arr1<float, 20> yd{"YD"};
    int n = 0;
    int nd = -1;

    explicit Clip(const Points& corners) {
        for (const auto& c : corners) {
            ++n;
            x(n) = c.first;
            y(n) = c.second;
        }
        x(n + 1) = -99.0f;
        y(n + 1) = -99.0f;
        xd.fill(-77.0f);
        yd.fill(-77.0f);
    }
    void run(Routine r, float dy, int ndd = 20, float sdy = 0.001f, float sdl = 0.01f) {
        switch (r) {
            case Routine::Keep_Above:
                BDKR1(x, y, n, dy, xd, yd, nd, 20, ndd);
                break;
            case Routine::Keep_Above_Merged:
                BDKR2(x, y, n, dy, sdy, sdl, xd, yd, nd, 20, ndd);
                break;
            case Routine::Keep_Below:
                BDKR3(x, y, n, dy, xd, yd, nd, 20, ndd);
                break;
        }
    }
    Points result() {
        Points p;
        for (int i = 1; i <= nd && i <= 20; ++i) p.emplace_back(xd(i), yd(i));
        return p;
    }
};

void expect_points(const Points& got, const Points& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-6f) << what << " point " << i + 1;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-6f) << what << " point " << i + 1;
    }
}

const Points kRectangle = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}};

}  // namespace

TEST(Clipping, EdgeCases) {
    struct Case {
        const char* what;
        Routine routine;
        Points corners;
        float dy;
        float sdy;
        Points want;
    };
    // Spike of the outline into the cut side, one corner deep, its crossings
    // 0.0083 apart; and the same spike two corners wide.
    const Points spike = {{0.0f, 0.0f}, {1.0f, 0.0f},   {1.0f, 0.9f}, {0.505f, 0.9f},
                          {0.5f, 1.5f}, {0.495f, 0.9f}, {0.0f, 0.9f}};
    const Points wide_spike = {{0.0f, 0.0f},   {1.0f, 0.0f},   {1.0f, 0.9f},   {0.505f, 0.9f},
                               {0.505f, 1.5f}, {0.495f, 1.5f}, {0.495f, 0.9f}, {0.0f, 0.9f}};
    const Points touch_from_above = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}};
    const Points touch_from_below = {{0.5f, 1.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}};
    const Points tri_below = {{0.0f, 1.5f}, {1.0f, 1.5f}, {0.5f, 2.0f}};
    const Points tri_above = {{0.0f, 0.2f}, {1.0f, 0.2f}, {0.5f, 0.7f}};
    const std::vector<Case> cases = {
        {"rectangle cut at 1, part above",
         Routine::Keep_Above,
         kRectangle,
         1.0f,
         0.001f,
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}},
        {"rectangle cut at 1, part below",
         Routine::Keep_Below,
         kRectangle,
         1.0f,
         0.001f,
         {{1.0f, 1.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}, {0.0f, 1.0f}}},
        {"rectangle cut at 1, merged outline",
         Routine::Keep_Above_Merged,
         kRectangle,
         1.0f,
         0.001f,
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}},
        {"corners within 0.1 mm of the line keep their coordinates",
         Routine::Keep_Above,
         kRectangle,
         0.00005f,
         0.001f,
         {{0.0f, 0.0f}, {1.0f, 0.0f}}},
        {"triangle touching the line from the cut side: no strip",
         Routine::Keep_Below,
         touch_from_above,
         1.0f,
         0.001f,
         {}},
        {"triangle touching the line from the cut side: the corner alone",
         Routine::Keep_Above,
         touch_from_below,
         1.0f,
         0.001f,
         {{0.5f, 1.0f}}},
        {"all corners below the line: nothing above",
         Routine::Keep_Above,
         tri_below,
         1.0f,
         0.001f,
         {}},
        {"all corners below the line: nothing above, merged",
         Routine::Keep_Above_Merged,
         tri_below,
         1.0f,
         0.001f,
         {}},
        {"all corners below the line: all below", Routine::Keep_Below, tri_below, 1.0f, 0.001f,
         tri_below},
        {"all corners above the line: all above", Routine::Keep_Above, tri_above, 1.0f, 0.001f,
         tri_above},
        {"all corners above the line: all above, merged", Routine::Keep_Above_Merged, tri_above,
         1.0f, 0.001f, tri_above},
        {"all corners above the line: nothing below",
         Routine::Keep_Below,
         tri_above,
         1.0f,
         0.001f,
         {}},
        {"corners 1.05 mm beyond the line count as on it",
         Routine::Keep_Above_Merged,
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.00105f}, {0.0f, 1.00105f}},
         1.0f,
         0.001f,
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.00105f}, {0.0f, 1.00105f}}},
        {"corners 1.5 mm beyond the line are cut off",
         Routine::Keep_Above_Merged,
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0015f}, {0.0f, 1.0015f}},
         1.0f,
         0.001f,
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}},
        {"narrow spike with one corner beyond the line is kept whole", Routine::Keep_Above_Merged,
         spike, 1.0f, 0.001f, spike},
        {"spike with two corners beyond the line is cut",
         Routine::Keep_Above_Merged,
         wide_spike,
         1.0f,
         0.001f,
         {{0.0f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 0.9f},
          {0.505f, 0.9f},
          {0.505f, 1.0f},
          {0.495f, 1.0f},
          {0.495f, 0.9f},
          {0.0f, 0.9f}}},
        {"a corner touching the line from the cut side leaves the strip below",
         Routine::Keep_Below,
         {{0.0f, 2.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}, {2.0f, 2.0f}},
         1.0f,
         0.001f,
         {{0.0f, 2.0f}, {0.0f, 1.0f}, {2.0f, 1.0f}, {2.0f, 2.0f}}},
        {"the same corner is kept above",
         Routine::Keep_Above,
         {{0.0f, 2.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}, {2.0f, 2.0f}},
         1.0f,
         0.001f,
         {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}}},
        {"a strip that is only an edge on the line is empty",
         Routine::Keep_Below,
         {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}},
         1.0f,
         0.001f,
         {}},
        {"the narrow spike without merging",
         Routine::Keep_Above,
         spike,
         1.0f,
         0.001f,
         {{0.0f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 0.9f},
          {0.505f, 0.9f},
          {0.505f - 0.005f / 6.0f, 1.0f},
          {0.495f + 0.005f / 6.0f, 1.0f},
          {0.495f, 0.9f},
          {0.0f, 0.9f}}},
    };
    for (const Case& c : cases) {
        Clip clip(c.corners);
        clip.run(c.routine, c.dy, 20, c.sdy);
        expect_points(clip.result(), c.want, c.what);
        // Slot N + 1 of the input holds the first corner again.
        EXPECT_EQ(clip.x(clip.n + 1), c.corners[0].first) << c.what;
        EXPECT_EQ(clip.y(clip.n + 1), c.corners[0].second) << c.what;
    }
}

TEST(Clipping, MergedOutlineClosesAtTheFirstCorner) {
    // The closing edge re-enters the kept side 5 mm from corner 1: the entry point
    // is dropped and corner 1 closes the outline.
    const Points p = {{0.0f, 0.995f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.5f}, {0.002f, 1.5f}};
    Clip clip(p);
    clip.run(Routine::Keep_Above_Merged, 1.0f);
    expect_points(clip.result(), {{0.0f, 0.995f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}},
                  "closing");
    EXPECT_EQ(clip.nd, 4);
}

TEST(Clipping, ResultsThatDoNotFitAreNotStoredBeyondTheCapacity) {
    struct Case {
        Routine routine;
        int need;  // points of the full result
    };
    for (const Case c : {Case{Routine::Keep_Above, 4}, Case{Routine::Keep_Above_Merged, 4},
                         Case{Routine::Keep_Below, 4}}) {
        Clip clip(kRectangle);
        clip.run(c.routine, 1.0f, 3);
        EXPECT_GT(clip.nd, 3);
        EXPECT_EQ(clip.nd, c.need);
        for (int i = 4; i <= 20; ++i) {
            EXPECT_EQ(clip.xd(i), -77.0f) << "slot " << i;
            EXPECT_EQ(clip.yd(i), -77.0f) << "slot " << i;
        }
        // What fits is stored: the first three points of the full result.
        Clip full(kRectangle);
        full.run(c.routine, 1.0f);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(clip.xd(i), full.xd(i));
            EXPECT_EQ(clip.yd(i), full.yd(i));
        }
    }
    // A capacity of 0 stores nothing.
    Clip none(kRectangle);
    none.run(Routine::Keep_Above, 1.0f, 0);
    EXPECT_EQ(none.nd, 4);
    EXPECT_EQ(none.xd(1), -77.0f);
}

TEST(Clipping, MergeBringsAPassingOverflowBackIntoTheCapacity) {
    // Five points before the closing edge drops one: four fit into four slots.
    const Points p = {{0.0f, 0.995f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.5f}, {0.002f, 1.5f}};
    Clip clip(p);
    clip.run(Routine::Keep_Above_Merged, 1.0f, 4);
    EXPECT_EQ(clip.nd, 4);
    expect_points(clip.result(), {{0.0f, 0.995f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}},
                  "merged within capacity");
    EXPECT_EQ(clip.xd(5), -77.0f);
}

TEST(Clipping, MergedOutlineStepByStep) {
    // Each row traced by hand through the merging rules with SDY 1 mm and SDL 10 mm,
    // the line at 1.
    struct Case {
        const char* what;
        Points corners;
        Points want;
    };
    const std::vector<Case> cases = {
        // The polygon re-enters the kept side 6.4 mm from its next corner (0.6, 0.995):
        // the corner takes the place of the entry crossing.
        {"corner next to the entry crossing replaces it",
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.5f}, {0.6f, 0.995f}, {0.0f, 0.995f}},
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.6f, 0.995f}, {0.0f, 0.995f}}},
        // Corner 3 lies 5 mm above the line straight over its exit crossing: the
        // crossing is left out, the corner stays.
        {"exit crossing next to its corner is left out",
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.995f}, {1.0f, 1.5f}, {0.0f, 1.5f}},
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.995f}, {0.0f, 1.0f}}},
        // More than eight corners: the edge (0.8, 0.996)-(0.6, 0.996) runs 4 mm above
        // the line from a corner on it; its end corner goes with its short exit
        // crossing, so no sliver is left along the line.
        {"sliver along the line after a corner on it is dropped",
         {{0.0f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 1.0f},
          {0.8f, 0.996f},
          {0.6f, 0.996f},
          {0.6f, 1.5f},
          {0.0f, 1.5f},
          {0.0f, 0.8f},
          {0.0f, 0.4f}},
         {{0.0f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 1.0f},
          {0.8f, 0.996f},
          {0.0f, 1.0f},
          {0.0f, 0.8f},
          {0.0f, 0.4f}}},
        // The same short exit without a corner on the line two corners back keeps its
        // corner.
        {"short exit away from the line's corners keeps its corner",
         {{0.0f, 0.0f},
          {0.25f, 0.0f},
          {0.5f, 0.0f},
          {0.75f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 0.995f},
          {1.0f, 1.5f},
          {0.0f, 1.5f},
          {0.0f, 0.5f}},
         {{0.0f, 0.0f},
          {0.25f, 0.0f},
          {0.5f, 0.0f},
          {0.75f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 0.995f},
          {0.0f, 1.0f},
          {0.0f, 0.5f}}},
        // More than eight corners: corner (0.6, 0.995) has taken the place of its entry
        // crossing, so its exit crossing (0.3, 1), though far from it, is not added.
        {"a corner that replaced its entry crossing adds no exit crossing",
         {{0.0f, 0.0f},
          {0.5f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 1.5f},
          {0.6f, 1.5f},
          {0.6f, 0.995f},
          {0.0f, 1.005f},
          {0.0f, 0.6f},
          {0.0f, 0.3f}},
         {{0.0f, 0.0f},
          {0.5f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 1.0f},
          {0.6f, 0.995f},
          {0.0f, 1.0f},
          {0.0f, 0.6f},
          {0.0f, 0.3f}}},
        // Seam: three points on the line around point 1; point 1 goes.
        {"first point between two points on the line",
         {{0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}},
         {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}}},
        // Four points on the line across the seam: points 1 and then the last go.
        {"four points on the line across the seam",
         {{0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.25f, 1.0f}},
         {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}}},
        {"last point between two points on the line",
         {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 1.0f}},
         {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}}},
        {"last but one point between two points on the line",
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}},
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}},
        // The last point lies 1.05 mm off the line: on it, but not strictly, so point 1
        // is not taken as the middle of three.
        {"a point on the line but not strictly does not open the seam",
         {{0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.00105f}},
         {{0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.00105f}}},
    };
    for (const Case& c : cases) {
        Clip clip(c.corners);
        clip.run(Routine::Keep_Above_Merged, 1.0f);
        expect_points(clip.result(), c.want, c.what);
        EXPECT_EQ(clip.x(clip.n + 1), c.corners[0].first) << c.what;
    }
}
