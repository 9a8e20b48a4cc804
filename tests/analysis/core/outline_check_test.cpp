// The cover of the plane by a concrete outline: sides that cross or touch, voids
// run against their outer ring, slits whose repeated corners are typed with
// rounding, and the point tolerance.
#include "analysis/core/outline_check.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

struct P {
    double y, z;
};

OutlineCover cover_of(const std::vector<P>& c, double dy = 0.0, double dz = 0.0) {
    Arr1<float, 60> Y{"Y"}, Z{"Z"};
    for (std::size_t i = 0; i < c.size(); ++i) {
        Y(static_cast<int>(i) + 1) = static_cast<float>(c[i].y + dy);
        Z(static_cast<int>(i) + 1) = static_cast<float>(c[i].z + dz);
    }
    return outline_cover(Y, Z, static_cast<int>(c.size()));
}

const char* name_of(OutlineCover c) {
    switch (c) {
        case OutlineCover::Once:
            return "once";
        case OutlineCover::Crossing:
            return "crossing";
        case OutlineCover::Reversed:
            return "reversed";
        case OutlineCover::Doubled:
            return "doubled";
    }
    return "?";
}

// The box 2.8 x 1.6 with a haunched void 2.1 x 1.1, outer ring clockwise as
// drawn (z downwards) from its top left corner, slit from there to the void's
// top left corner (0.35, 0.25), the void against the ring, and back.
std::vector<P> box_against() {
    return {{0, 0},       {2.8, 0},    {2.8, 1.6},  {0, 1.6},     {0, 0},       {0.35, 0.25},
            {0.35, 1.15}, {0.6, 1.35}, {2.2, 1.35}, {2.45, 1.15}, {2.45, 0.25}, {0.35, 0.25}};
}
// The same void run the same way as the ring.
std::vector<P> box_same_way() {
    return {{0, 0},       {2.8, 0},     {2.8, 1.6},  {0, 1.6},    {0, 0},       {0.35, 0.25},
            {2.45, 0.25}, {2.45, 1.15}, {2.2, 1.35}, {0.6, 1.35}, {0.35, 1.15}, {0.35, 0.25}};
}

// A two-cell box 3.0 x 1.2 with walls 0.2 thick, each cell joined by its own
// slit from the bottom left corner of the ring; `second_same_way` runs the
// second cell like the ring.
std::vector<P> two_cells(bool second_same_way) {
    std::vector<P> c = {{0, 1.2}, {0, 0}, {3.0, 0}, {3.0, 1.2}, {0, 1.2}};
    const std::vector<P> cell1 = {{0.2, 1.0}, {1.4, 1.0}, {1.4, 0.2}, {0.2, 0.2}};
    std::vector<P> cell2 = {{1.6, 1.0}, {2.8, 1.0}, {2.8, 0.2}, {1.6, 0.2}};
    for (const P& p : cell1) c.push_back(p);
    c.push_back(cell1[0]);
    c.push_back({0, 1.2});
    if (second_same_way) cell2 = {cell2[0], cell2[3], cell2[2], cell2[1]};
    for (const P& p : cell2) c.push_back(p);
    c.push_back(cell2[0]);
    return c;
}

}  // namespace

TEST(OutlineCover, HowOutlinesCoverThePlane) {
    struct Case {
        const char* what;
        std::vector<P> outline;
        OutlineCover expected;
    };
    std::vector<P> two_cells_far = two_cells(false);
    const std::vector<Case> cases = {
        {"rectangle", {{0, 0.6}, {0, 0}, {0.3, 0}, {0.3, 0.6}}, OutlineCover::Once},
        {"box, void against the ring", box_against(), OutlineCover::Once},
        // The void is enclosed twice: its area would count twice.
        {"box, void the same way as the ring", box_same_way(), OutlineCover::Doubled},
        {"two cells against the ring", two_cells(false), OutlineCover::Once},
        {"two cells, the second the same way", two_cells(true), OutlineCover::Doubled},
        // A ring against the sense of travel hung outside the outline by a slit.
        {"outside loop run backwards",
         {{0, 1},
          {0, 0},
          {1, 0},
          {1, 1},
          {0, 1},
          {-0.5, 1.5},
          {-1.5, 1.5},
          {-1.5, 2.5},
          {-0.5, 2.5},
          {-0.5, 1.5}},
         OutlineCover::Reversed},
        {"two sides crossing", {{0, 1}, {1, 0}, {1, 1}, {0, 0}}, OutlineCover::Crossing},
        // (0.15, 0.25) lies on the side from the last corner back to the first.
        {"corner on a side", {{0, 0}, {0.15, 0.25}, {0.3, 0}, {0.3, 0.5}}, OutlineCover::Crossing},
        // The outline runs twice through (1, 1) and crosses itself there: the
        // second loop runs against the first.
        {"crossing in a corner passed twice",
         {{0, 2}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 0}},
         OutlineCover::Reversed},
        // Two sides along each other over part of their length only: the
        // corner (0.2, 1) lies inside the closing side.
        {"sides overlapping in part",
         {{0, 1}, {0, 0}, {0.6, 0}, {0.6, 1}, {0.2, 1}, {0.2, 0.5}, {0.4, 0.5}, {0.4, 1}},
         OutlineCover::Crossing},
        {"repeated corner",
         {{-0.2, 0.8}, {-0.2, 0}, {-0.2, 0}, {0.2, 0}, {0.2, 0.8}},
         OutlineCover::Once},
        // Two parts that touch in one corner without crossing there.
        {"two parts touching in a corner",
         {{0, 2}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}},
         OutlineCover::Once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(name_of(cover_of(c.outline)), name_of(c.expected));
        // Far from the origin the answer is the same.
        EXPECT_STREQ(name_of(cover_of(c.outline, -8000.0, 9000.0)), name_of(c.expected));
    }
}

// The repeated corner at the end of the slit typed with rounding (0.3500001 for
// 0.35 and the like): moved by 1e-7 to 3e-6 m in eight directions, it is the
// same point as the void's first corner (the tolerance is about 4e-6 m here),
// so the slit is one line and the box covers each point once; so it is with the
// void run the same way (twice). Far from the origin a move of 1 mm is within
// the rounding of the coordinates.
TEST(OutlineCover, SlitTypedWithRoundingIsOneLine) {
    const double moves[] = {1e-7, 5e-7, 1e-6, 2e-6, 3e-6};
    const P directions[] = {{1, 0},           {-1, 0},           {0, 1},      {0, -1},
                            {0.7071, 0.7071}, {-0.7071, 0.7071}, {0.6, -0.8}, {-0.8, -0.6}};
    for (const double m : moves) {
        for (const P& d : directions) {
            SCOPED_TRACE(std::to_string(m) + " along " + std::to_string(d.y) + ", " +
                         std::to_string(d.z));
            std::vector<P> against = box_against();
            against.back().y += m * d.y;
            against.back().z += m * d.z;
            EXPECT_STREQ(name_of(cover_of(against)), "once");
            std::vector<P> same_way = box_same_way();
            same_way.back().y += m * d.y;
            same_way.back().z += m * d.z;
            EXPECT_STREQ(name_of(cover_of(same_way)), "doubled");
            // The outer corner repeated at the start of the slit, moved alike.
            std::vector<P> outer = box_against();
            outer[4].y += m * d.y;
            outer[4].z += m * d.z;
            EXPECT_STREQ(name_of(cover_of(outer)), "once");
        }
    }
    for (const P& d : directions) {
        std::vector<P> far = box_against();
        far.back().y += 1e-3 * d.y;
        far.back().z += 1e-3 * d.z;
        EXPECT_STREQ(name_of(cover_of(far, -8000.0, 9000.0)), "once");
    }
}

// A slit of real width is a gap: the box opened there covers each point once;
// drawn the other way, its two sides overlap and the corner of the void lies on
// a side.
TEST(OutlineCover, SlitOfRealWidth) {
    for (const double gap : {1e-5, 1e-4, 1e-3}) {
        SCOPED_TRACE(gap);
        std::vector<P> open = box_against();
        open.back().y += gap;  // along the void's top, short of its first corner
        EXPECT_STREQ(name_of(cover_of(open)), "once");
        std::vector<P> overlapping = box_against();
        overlapping.back().y -= gap;  // on across the void's first corner
        EXPECT_STREQ(name_of(cover_of(overlapping)), "crossing");
    }
}

TEST(OutlineCover, PointTolerance) {
    Arr1<float, 4> Y{"Y"}, Z{"Z"};
    const float y[4] = {0, 0, 2, 2}, z[4] = {1, 0, 0, 1};
    for (int i = 1; i <= 4; ++i) {
        Y(i) = y[i - 1];
        Z(i) = z[i - 1];
    }
    EXPECT_NEAR(outline_point_tolerance(Y, Z, 4),
                2e-6 + 4.0 * static_cast<double>(FLT_EPSILON) * 2.0, 1e-15);
    for (int i = 1; i <= 4; ++i) Y(i) += 9000.0f;
    EXPECT_NEAR(outline_point_tolerance(Y, Z, 4),
                2e-6 + 4.0 * static_cast<double>(FLT_EPSILON) * 9002.0, 1e-12);
}
