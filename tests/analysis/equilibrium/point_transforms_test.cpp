// Shift and rotation of points, and the extremes of a list.
#include "analysis/equilibrium/point_transforms.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr float kHalfPi = 1.5707964f;
}

TEST(PointTransforms, QuarterTurnWithShiftInPlace) {
    // Turning the axes a quarter turn clockwise about (1, 2): a point (x, y) lies
    // at (y - 2, -(x - 1)) in the new axes.
    Arr1<float, 4> x{"X"};
    Arr1<float, 4> y{"Y"};
    const float px[3] = {1.0f, 3.0f, -0.5f};
    const float py[3] = {2.0f, 2.0f, 4.0f};
    for (int i = 1; i <= 3; ++i) {
        x(i) = px[i - 1];
        y(i) = py[i - 1];
    }
    x(4) = 99.0f;
    // The origin taken from the array itself: later points still use the old origin.
    KOTR(x, y, x, y, 3, kHalfPi, x(1), y(1));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(x(i), py[i - 1] - 2.0f, 1e-6f) << i;
        EXPECT_NEAR(y(i), -(px[i - 1] - 1.0f), 1e-6f) << i;
    }
    EXPECT_EQ(x(4), 99.0f);  // only N points are touched
}

TEST(PointTransforms, ShiftOnlyAndTurnBack) {
    Arr1<float, 2> x{"X"};
    Arr1<float, 2> y{"Y"};
    Arr1<float, 2> u{"U"};
    Arr1<float, 2> v{"V"};
    x(1) = 0.7f;
    y(1) = -0.2f;
    x(2) = 1.5f;
    y(2) = 0.4f;
    KOTR(x, y, u, v, 2, 0.0f, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(u(1), 0.2f);
    EXPECT_FLOAT_EQ(v(1), -0.3f);
    EXPECT_FLOAT_EQ(u(2), 1.0f);
    EXPECT_FLOAT_EQ(v(2), 0.3f);

    // A turn by 0.4 and back by -0.4 restores the shifted points.
    Arr1<float, 2> a{"A"};
    Arr1<float, 2> b{"B"};
    KOTR(u, v, a, b, 2, 0.4f, 0.0f, 0.0f);
    KOTR(a, b, a, b, 2, -0.4f, 0.0f, 0.0f);
    EXPECT_NEAR(a(1), 0.2f, 1e-6f);
    EXPECT_NEAR(b(2), 0.3f, 1e-6f);
}

TEST(PointTransforms, NoPointsLeavesOutputUntouched) {
    Arr1<float, 2> x{"X"};
    Arr1<float, 2> y{"Y"};
    Arr1<float, 2> u{"U"};
    Arr1<float, 2> v{"V"};
    x(1) = 1.0f;
    u(1) = 5.0f;
    v(1) = 6.0f;
    KOTR(x, y, u, v, 0, 1.0f, 0.3f, 0.3f);
    KOTR(x, y, u, v, -3, 1.0f, 0.3f, 0.3f);
    EXPECT_EQ(u(1), 5.0f);
    EXPECT_EQ(v(1), 6.0f);
}

TEST(PointTransforms, SinglePointIntoItsOwnVariables) {
    float x = 3.0f;
    float y = 2.0f;
    KOTR_1(x, y, x, y, kHalfPi, 1.0f, 2.0f);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, -2.0f, 1e-6f);
    // The same as the list routine.
    float a = 0.0f;
    float b = 0.0f;
    Arr1<float, 1> px{"X"};
    Arr1<float, 1> py{"Y"};
    px(1) = 0.8f;
    py(1) = -1.3f;
    KOTR_1(0.8f, -1.3f, a, b, 0.7f, 0.1f, 0.2f);
    KOTR(px, py, px, py, 1, 0.7f, 0.1f, 0.2f);
    EXPECT_EQ(a, px(1));
    EXPECT_EQ(b, py(1));
}

TEST(PointTransforms, ExtremesWithFirstPositions) {
    Arr1<float, 5> z{"Z"};
    const float v[5] = {3.0f, 5.0f, 5.0f, 1.0f, 1.0f};
    for (int i = 1; i <= 5; ++i) z(i) = v[i - 1];
    float zmax = 0.0f;
    float zmin = 0.0f;
    int imax = 0;
    int imin = 0;
    MIMA(z, 5, zmax, zmin, imax, imin);
    EXPECT_EQ(zmax, 5.0f);
    EXPECT_EQ(imax, 2);
    EXPECT_EQ(zmin, 1.0f);
    EXPECT_EQ(imin, 4);

    z.fill(2.5f);
    MIMA(z, 5, zmax, zmin, imax, imin);
    EXPECT_EQ(zmax, 2.5f);
    EXPECT_EQ(zmin, 2.5f);
    EXPECT_EQ(imax, 1);
    EXPECT_EQ(imin, 1);

    // The first value is the largest: the smallest is still found.
    const float w[4] = {9.0f, -1.0f, 4.0f, -3.0f};
    for (int i = 1; i <= 4; ++i) z(i) = w[i - 1];
    MIMA(z, 4, zmax, zmin, imax, imin);
    EXPECT_EQ(imax, 1);
    EXPECT_EQ(imin, 4);
    EXPECT_EQ(zmin, -3.0f);

    // One value: both extremes are that value at position 1.
    MIMA(z, 1, zmax, zmin, imax, imin);
    EXPECT_EQ(zmax, 9.0f);
    EXPECT_EQ(zmin, 9.0f);
    EXPECT_EQ(imin, 1);
}

TEST(PointTransforms, ExtremesOfNoValuesChangeNothing) {
    Arr1<float, 2> z{"Z"};
    z(1) = 4.0f;
    float zmax = -7.0f;
    float zmin = 7.0f;
    int imax = 11;
    int imin = 12;
    MIMA(z, 0, zmax, zmin, imax, imin);
    MIMA(z, -2, zmax, zmin, imax, imin);
    EXPECT_EQ(zmax, -7.0f);
    EXPECT_EQ(zmin, 7.0f);
    EXPECT_EQ(imax, 11);
    EXPECT_EQ(imin, 12);
}
