// Area moments of polygons against closed-form integrals of rectangles and triangles.
#include "analysis/equilibrium/polygon_moments.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Exponents (p, q) of the 28 members in their order: member i integrates x^p y^q.
constexpr int kExp[28][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
                             {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0}, {2, 1}, {3, 0},
                             {4, 0}, {5, 0}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {4, 1},
                             {0, 6}, {1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {6, 0}};
// Highest level that leaves member i at 0 (members of level k are 0 below k).
constexpr int kLevel[28] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2,
                            2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};

double ipow(double b, int e) {
    double r = 1.0;
    for (int k = 0; k < e; ++k) r *= b;
    return r;
}

double factorial(int n) {
    return n <= 1 ? 1.0 : n * factorial(n - 1);
}

double binomial(int n, int k) {
    return factorial(n) / (factorial(k) * factorial(n - k));
}

// Integral of x^p y^q over the rectangle [a, b] x [c, d].
double rectangle_integral(double a, double b, double c, double d, int p, int q) {
    return (ipow(b, p + 1) - ipow(a, p + 1)) / (p + 1) * (ipow(d, q + 1) - ipow(c, q + 1)) /
           (q + 1);
}

// Integral of x^p y^q over the right triangle (x0, y0), (x0 + a, y0), (x0, y0 + b):
// with x = x0 + u, y = y0 + v the monomials u^i v^j integrate over the triangle
// u, v >= 0, u/a + v/b <= 1 to a^(i+1) b^(j+1) i! j! / (i+j+2)!.
double triangle_integral(double x0, double y0, double a, double b, int p, int q) {
    double sum = 0.0;
    for (int i = 0; i <= p; ++i) {
        for (int j = 0; j <= q; ++j) {
            const double uv = ipow(a, i + 1) * ipow(b, j + 1) * factorial(i) * factorial(j) /
                              factorial(i + j + 2);
            sum += binomial(p, i) * ipow(x0, p - i) * binomial(q, j) * ipow(y0, q - j) * uv;
        }
    }
    return sum;
}

struct Polygon {
    Arr1<float, 8> x{"X"};
    Arr1<float, 8> y{"Y"};
    int n = 0;
    void add(float px, float py) {
        ++n;
        x(n) = px;
        y(n) = py;
    }
};

Polygon offset_rectangle() {
    Polygon p;  // clockwise on the screen with the second axis pointing down
    p.add(0.2f, 0.1f);
    p.add(0.5f, 0.1f);
    p.add(0.5f, 0.7f);
    p.add(0.2f, 0.7f);
    return p;
}

Polygon offset_triangle() {
    Polygon p;
    p.add(0.3f, 0.2f);
    p.add(0.7f, 0.2f);
    p.add(0.3f, 0.8f);
    return p;
}

void expect_all_members(rec::QUER& q, double (*exact)(int, int)) {
    for (int i = 1; i <= rec::QUER::kReals; ++i) {
        const double e = exact(kExp[i - 1][0], kExp[i - 1][1]);
        EXPECT_NEAR(q.real(i), e, 2.0e-6 * std::fabs(e) + 1.0e-12)
            << "member " << i << " x^" << kExp[i - 1][0] << " y^" << kExp[i - 1][1];
    }
}

}  // namespace

TEST(PolygonMoments, OffsetRectangleAllMembers) {
    Polygon p = offset_rectangle();
    rec::QUER q;
    YPSI(q, p.x, p.y, p.n + 1, 3);
    expect_all_members(
        q, [](int pe, int qe) { return rectangle_integral(0.2, 0.5, 0.1, 0.7, pe, qe); });
    // A few by name, from the rectangle 0.3 x 0.6 with centroid (0.35, 0.4).
    EXPECT_NEAR(q.F, 0.18f, 1e-7f);
    EXPECT_NEAR(q.X1, 0.18f * 0.35f, 1e-7f);
    EXPECT_NEAR(q.Y1, 0.18f * 0.4f, 1e-7f);
    EXPECT_NEAR(q.X1Y1, 0.18f * 0.35f * 0.4f, 1e-7f);
}

TEST(PolygonMoments, OffsetTriangleAllMembers) {
    Polygon p = offset_triangle();
    rec::QUER q;
    YPSI(q, p.x, p.y, p.n + 1, 3);
    expect_all_members(
        q, [](int pe, int qe) { return triangle_integral(0.3, 0.2, 0.4, 0.6, pe, qe); });
    EXPECT_NEAR(q.F, 0.12f, 1e-7f);
    EXPECT_NEAR(q.X1 / q.F, (0.3f + 0.7f + 0.3f) / 3.0f, 1e-6f);  // centroid of the corners
    EXPECT_NEAR(q.Y1 / q.F, (0.2f + 0.2f + 0.8f) / 3.0f, 1e-6f);
}

TEST(PolygonMoments, NonConvexOutlineAcrossTheAxes) {
    // L shape of the rectangles [-0.3, 0.4] x [-0.2, 0.1] and [-0.3, 0] x [0.1, 0.5]:
    // odd powers of negative coordinates and a re-entrant corner.
    Polygon p;
    p.add(-0.3f, -0.2f);
    p.add(0.4f, -0.2f);
    p.add(0.4f, 0.1f);
    p.add(0.0f, 0.1f);
    p.add(0.0f, 0.5f);
    p.add(-0.3f, 0.5f);
    rec::QUER q;
    YPSI(q, p.x, p.y, p.n + 1, 3);
    expect_all_members(q, [](int pe, int qe) {
        return rectangle_integral(-0.3, 0.4, -0.2, 0.1, pe, qe) +
               rectangle_integral(-0.3, 0.0, 0.1, 0.5, pe, qe);
    });
}

TEST(PolygonMoments, UnitSquareAndReversedOrder) {
    Polygon p;
    p.add(0.0f, 0.0f);
    p.add(1.0f, 0.0f);
    p.add(1.0f, 1.0f);
    p.add(0.0f, 1.0f);
    rec::QUER q;
    YPSI(q, p.x, p.y, 5, 1);
    EXPECT_FLOAT_EQ(q.F, 1.0f);
    EXPECT_FLOAT_EQ(q.X1, 0.5f);
    EXPECT_FLOAT_EQ(q.Y1, 0.5f);
    EXPECT_FLOAT_EQ(q.X2, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(q.Y2, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(q.X1Y1, 0.25f);

    // Every member of a triangle changes sign with the sense of the contour.
    Polygon t = offset_triangle();
    Polygon r;
    for (int i = t.n; i >= 1; --i) r.add(t.x(i), t.y(i));
    rec::QUER fwd;
    rec::QUER rev;
    YPSI(fwd, t.x, t.y, t.n + 1, 3);
    YPSI(rev, r.x, r.y, r.n + 1, 3);
    for (int i = 1; i <= rec::QUER::kReals; ++i) {
        EXPECT_NEAR(rev.real(i), -fwd.real(i), 1e-6f * std::fabs(fwd.real(i))) << "member " << i;
    }
}

TEST(PolygonMoments, LevelsZeroTheHigherMembers) {
    Polygon p = offset_rectangle();
    rec::QUER full;
    YPSI(full, p.x, p.y, p.n + 1, 3);
    struct Case {
        int ly;
        int level;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{5, 3}, Case{-1, 3}}) {
        rec::QUER q = full;  // members of a previous call must not survive
        for (int i = 1; i <= rec::QUER::kReals; ++i) q.real(i) = 99.0f;
        YPSI(q, p.x, p.y, p.n + 1, c.ly);
        for (int i = 1; i <= rec::QUER::kReals; ++i) {
            if (kLevel[i - 1] <= c.level) {
                EXPECT_EQ(q.real(i), full.real(i)) << "LY " << c.ly << " member " << i;
            } else {
                EXPECT_EQ(q.real(i), 0.0f) << "LY " << c.ly << " member " << i;
            }
        }
    }
}

TEST(PolygonMoments, ClosingSlotAndDegeneratePolygons) {
    Polygon p = offset_rectangle();
    p.x(5) = 42.0f;
    p.y(5) = 42.0f;
    rec::QUER q;
    YPSI(q, p.x, p.y, 5, 0);
    EXPECT_EQ(p.x(5), 0.2f);
    EXPECT_EQ(p.y(5), 0.1f);
    // Called again with the closing corner already there: the same result.
    rec::QUER again;
    YPSI(again, p.x, p.y, 5, 0);
    EXPECT_EQ(again.F, q.F);

    // One corner: all moments 0, the corner copied into slot 2.
    Polygon one;
    one.add(0.4f, 0.3f);
    one.x(2) = 7.0f;
    one.y(2) = 7.0f;
    q.F = 5.0f;
    YPSI(q, one.x, one.y, 2, 3);
    EXPECT_EQ(one.x(2), 0.4f);
    EXPECT_EQ(one.y(2), 0.3f);
    for (int i = 1; i <= rec::QUER::kReals; ++i) EXPECT_EQ(q.real(i), 0.0f);
    // No corner at all.
    q.X1 = 5.0f;
    YPSI(q, one.x, one.y, 1, 3);
    for (int i = 1; i <= rec::QUER::kReals; ++i) EXPECT_EQ(q.real(i), 0.0f);
}

TEST(PolygonMoments, CoordinatesNearZeroSnapToZero) {
    // Square with its lower left corner moved by e: area 1 - e/2.
    auto area = [](float e) {
        Polygon p;
        p.add(0.0f, 0.0f);
        p.add(1.0f, 0.0f);
        p.add(1.0f, 1.0f);
        p.add(e, 1.0f);
        rec::QUER q;
        YPSI(q, p.x, p.y, 5, 0);
        EXPECT_EQ(p.x(4), e);  // the arrays keep their values
        return q.F;
    };
    EXPECT_EQ(area(5.0e-7f), 1.0f);   // integrated as (0, 1)
    EXPECT_EQ(area(-1.0e-6f), 1.0f);  // the limit itself snaps
    const float f = area(1.1e-6f);    // integrated as given
    EXPECT_LT(f, 1.0f);
    EXPECT_NEAR(f, 1.0f - 0.55e-6f, 1.0e-7f);
}

TEST(PolygonMoments, DoublePrecisionMoments) {
    Arr1<double, 5> x{"X"};
    Arr1<double, 5> y{"Y"};
    const double cx[4] = {0.2, 0.5, 0.5, 0.2};
    const double cy[4] = {0.1, 0.1, 0.7, 0.7};
    for (int i = 1; i <= 4; ++i) {
        x(i) = cx[i - 1];
        y(i) = cy[i - 1];
    }
    double v[12];
    YPSIR8(5, x, y, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
    const int exps[12][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
                             {0, 5}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0}};
    for (int m = 0; m < 12; ++m) {
        const double e = rectangle_integral(0.2, 0.5, 0.1, 0.7, exps[m][0], exps[m][1]);
        EXPECT_NEAR(v[m], e, 1e-14 * std::fabs(e)) << "value " << m;
    }
    EXPECT_EQ(x(5), 0.2);
    EXPECT_EQ(y(5), 0.1);

    // A coordinate within 1e-6 of an axis is used as 0 here as well: the trapezoid
    // (0, 0.1), (0.5, 0.1), (0.5, 0.7), (0.2, 0.7) has the area 0.24.
    auto area = [&](double first) {
        x(1) = first;
        double r[12];
        YPSIR8(5, x, y, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11]);
        return r[0];
    };
    EXPECT_NEAR(area(0.0), 0.24, 1e-15);
    EXPECT_EQ(area(1.0e-6), area(0.0));
    EXPECT_NEAR(area(1.1e-6), 0.24 - 0.6 * 1.1e-6 / 2.0, 1e-15);
}

TEST(OutlineSense, SignedAreaAboutTheFirstCorner) {
    struct Case {
        const char* what;
        std::vector<float> y, z;
        bool clockwise;
    };
    const Case cases[] = {
        // Clockwise as drawn with z downwards: lower left, upper left, upper right.
        {"rectangle from the lower left",
         {-0.2f, -0.2f, 0.2f, 0.2f},
         {0.8f, 0.0f, 0.0f, 0.8f},
         true},
        {"the same from the upper right",
         {0.2f, 0.2f, -0.2f, -0.2f},
         {0.0f, 0.8f, 0.8f, 0.0f},
         true},
        {"rectangle counter-clockwise",
         {-0.2f, 0.2f, 0.2f, -0.2f},
         {0.8f, 0.8f, 0.0f, 0.0f},
         false},
        {"corners on one line", {0.0f, 0.0f, 0.0f, 0.0f}, {0.6f, 0.1f, 0.3f, 0.5f}, false},
        // Far from the origin the rounding of moments about it would swamp the
        // area; about the first corner it does not.
        {"rectangle 10 km away",
         {1.0e4f - 0.2f, 1.0e4f - 0.2f, 1.0e4f + 0.2f, 1.0e4f + 0.2f},
         {1.0e4f + 0.8f, 1.0e4f, 1.0e4f, 1.0e4f + 0.8f},
         true},
        // A void traversed the other way round and joined by a slit: 1 - 0.18.
        {"box with a void joined by a slit",
         {-0.5f, -0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.3f, 0.0f, -0.3f, 0.0f, 0.0f},
         {1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.8f, 0.8f, 0.2f, 0.8f, 0.8f, 1.0f},
         true},
        // The void alone, traversed as in that box: counter-clockwise.
        {"the void alone", {0.0f, 0.3f, 0.0f, -0.3f}, {0.8f, 0.8f, 0.2f, 0.8f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = static_cast<int>(c.y.size());
        Arr1<float, 50> y{"y"};
        Arr1<float, 50> z{"z"};
        for (int i = 1; i <= n; ++i) {
            y(i) = c.y[static_cast<std::size_t>(i - 1)];
            z(i) = c.z[static_cast<std::size_t>(i - 1)];
        }
        EXPECT_EQ(outline_runs_clockwise(y, z, n), c.clockwise);
    }
}
