// Torsion constants of slender bodies (rectangles, trapezoids, triangles and
// flanges up to 6 corners, length/thickness 5 to 300) against the rectangle
// series and an independent finite-difference solution; stocky bodies keep the
// boundary collocation.
#include "analysis/torsion/slender_body.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/torsion/potential_solver.hpp"
#include "fd_torsion.hpp"
#include "slender_fixture.hpp"
#include "torsion_harness.hpp"

namespace {

using torsion_test::Harness;
using torsion_test::Pt;

using Solution = torsion_test::BodySolution;
using torsion_test::placed;
using torsion_test::solve_body;

// Shapes of length L and greatest thickness t, listed clockwise on the screen
// (z down) as the solver polygon is.
std::vector<Pt> shape(const std::string& kind, double L, double t) {
    if (kind == "rectangle") return {{0, t}, {0, 0}, {L, 0}, {L, t}};
    if (kind == "trapezoid") return {{0, t}, {0, 0}, {L, 0}, {L, 0.5 * t}};
    if (kind == "wedge") return {{0, t}, {0, 0}, {L, 0}, {L, 0.2 * t}};
    if (kind == "triangle") return {{0, t}, {0, 0}, {L, 0}};
    if (kind == "pentagon") return {{0, t}, {0, 0}, {L, 0}, {L, 0.6 * t}, {0.5 * L, t}};
    // A skewed quadrilateral with two acute tips.
    if (kind == "skewed") return {{0, t}, {0.3 * L, 0}, {L, 0.5 * t}, {0.6 * L, t}};
    // A flange with haunches at a web in its middle.
    return {{0, 0.6 * t}, {0, 0}, {L, 0}, {L, 0.6 * t}, {0.6 * L, t}, {0.4 * L, t}};
}

}  // namespace

// The finite-difference solver itself against the series of the rectangle.
TEST(FiniteDifferenceTorsion, AgreesWithTheRectangleSeries) {
    for (const double r : {1.0, 4.0, 40.0}) {
        const double fd = torsion_test::fd_torsion_constant(shape("rectangle", r * 0.1, 0.1), 24);
        EXPECT_NEAR(fd, torsion_test::rectangle_series(r * 0.1, 0.1),
                    0.01 * torsion_test::rectangle_series(r * 0.1, 0.1))
            << r;
    }
}

// Every shape over the whole range of slenderness, upright and turned: the
// constant is positive, both estimates agree, and it lies within 10 % of the
// rectangle series or of the finite-difference solution.
TEST(SlenderBody, ConstantsWithinTenPercentOverTheWholeRangeOfSlenderness) {
    const char* kinds[] = {"rectangle", "trapezoid", "wedge", "triangle",
                           "pentagon",  "skewed",    "flange"};
    const double ratios[] = {5, 10, 20, 30, 40, 50, 75, 100, 150, 200, 300};
    for (const char* kind : kinds) {
        for (const double r : ratios) {
            // Finite differences for every shape up to 100 and at 300, the
            // closed form of the rectangle throughout.
            const bool rect = std::string(kind) == "rectangle";
            if (!rect && r > 100 && r != 300) continue;
            const double t = 0.2, L = r * t;
            const std::vector<Pt> p = shape(kind, L, t);
            const double exact = rect ? torsion_test::rectangle_series(L, t)
                                      : torsion_test::fd_torsion_constant(p, r > 60 ? 8 : 14);
            for (const double deg : {0.0, 25.0}) {
                SCOPED_TRACE(std::string(kind) + " L/t " + std::to_string(r) + " turned " +
                             std::to_string(deg));
                const Solution s = solve_body(placed(p, deg));
                EXPECT_GT(s.TWS, 0.0f);
                if (r >= 40) {
                    EXPECT_EQ(s.TWS, s.TWM);
                }
                EXPECT_NEAR(s.mean(), exact, 0.10 * exact);
            }
        }
    }
}

// Bodies below the checked slenderness (L^2/A under 10) get exactly the
// collocation; so do straight bodies below the blend (L^2/A under 24) whose
// collocation agrees with the thin-walled constant within 4 % (a rectangle 23
// thicknesses long); from 30 on (a rectangle 30.5 long) the thin-walled
// constant stands, and there the collocation was still within 7 % of it.
TEST(SlenderBody, StockyBodiesKeepTheCollocation) {
    for (const char* kind : {"rectangle", "trapezoid", "triangle", "skewed", "flange"}) {
        for (const double r : {2.0, 4.5}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(r));
            const std::vector<Pt> p = placed(shape(kind, r * 0.3, 0.3), 10.0, 3.0, 2.0);
            const Solution a = solve_body(p), b = solve_body(p, false);
            EXPECT_EQ(a.TWS, b.TWS);
            EXPECT_EQ(a.TWM, b.TWM);
            EXPECT_EQ(a.XME, b.XME);
            EXPECT_EQ(a.YME, b.YME);
        }
    }
    const std::vector<Pt> below = shape("rectangle", 23.0 * 0.1, 0.1);
    const std::vector<Pt> at = shape("rectangle", 30.5 * 0.1, 0.1);
    const Solution b = solve_body(below), b0 = solve_body(below, false);
    const Solution c = solve_body(at), c0 = solve_body(at, false);
    EXPECT_EQ(b.TWS, b0.TWS);
    EXPECT_EQ(b.TWM, b0.TWM);
    EXPECT_EQ(c.TWS, c.TWM);
    EXPECT_NE(c.TWS, c0.TWS);
    EXPECT_NEAR(c0.mean(), c.mean(), 0.07 * c.mean());
    EXPECT_NEAR(c.mean(), torsion_test::rectangle_series(3.05, 0.1),
                1e-4 * torsion_test::rectangle_series(3.05, 0.1));
    // A triangle 10 thicknesses long (L^2/A 20): its collocation is a third
    // off, so the thin-walled constant stands for it.
    const std::vector<Pt> tri = shape("triangle", 1.0, 0.1);
    const Solution d = solve_body(tri), d0 = solve_body(tri, false);
    EXPECT_EQ(d.TWS, d.TWM);
    EXPECT_GT(std::fabs(d0.mean() / d.mean() - 1.0), 0.2);
}

// Which bodies the thin-walled rule looks at: straight slender bodies only. An
// angle or a bent strip, however thin, is left to the collocation, as is a
// body below the checked slenderness.
TEST(SlenderBody, OnlyStraightSlenderBodiesAreTaken) {
    struct Case {
        const char* name;
        std::vector<Pt> p;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"rectangle 20", shape("rectangle", 2.0, 0.1), true},
        {"rectangle 9", shape("rectangle", 0.9, 0.1), false},
        {"triangle 20", shape("triangle", 2.0, 0.1), true},     // L^2/A = 40
        {"triangle 4.5", shape("triangle", 0.45, 0.1), false},  // L^2/A = 9
        {"thin angle", {{0, 1}, {0, 0}, {1, 0}, {1, 0.02}, {0.02, 0.02}, {0.02, 1}}, false},
        {"bent strip", {{0, 0.05}, {1, 1.05}, {2, 0.05}, {2, 0}, {1, 1}, {0, 0}}, false},
    };
    for (const Case& c : cases) {
        Harness h;
        rec::KOOR& k = h.s().koor;
        const int n = static_cast<int>(c.p.size());
        // Principal axes: the shapes above are symmetric or nearly so about
        // their own axes; the rule reads the polygon about its centroid.
        double cy = 0.0, cz = 0.0, a2 = 0.0;
        for (int i = 0; i < n; ++i) {
            const Pt a = c.p[static_cast<std::size_t>(i)],
                     b = c.p[static_cast<std::size_t>((i + 1) % n)];
            const double w = a.y * b.z - b.y * a.z;
            a2 += w;
            cy += (a.y + b.y) * w;
            cz += (a.z + b.z) * w;
        }
        cy /= 3.0 * a2;
        cz /= 3.0 * a2;
        for (int i = 0; i < n; ++i) {
            k.X(i + 1) = static_cast<float>(c.p[static_cast<std::size_t>(i)].y - cy);
            k.Y(i + 1) = static_cast<float>(c.p[static_cast<std::size_t>(i)].z - cz);
        }
        SlenderFit fit;
        fit.J = -1.0f;
        EXPECT_EQ(slender_torsion(k.X, k.Y, n, fit) > 0.0f, c.taken) << c.name;
        if (c.taken) {
            EXPECT_GT(fit.J, 0.0f) << c.name;
        } else {
            EXPECT_EQ(fit.J, -1.0f) << c.name;
        }
    }
}

// Shear centres of slender bodies: a rectangle's at its middle, wherever it
// lies; a trapezoid's on its mid-line at the t^3-weighted mean abscissa.
TEST(SlenderBody, ShearCentreOnTheMidLine) {
    const double L = 6.0, t = 0.1;
    for (const double dy : {0.0, -4000.0}) {
        const Solution r = solve_body(placed(shape("rectangle", L, t), 0.0, dy, 2.0));
        EXPECT_NEAR(r.XME, dy + 0.5 * L, 1e-3);
        EXPECT_NEAR(r.YME, 2.0 + 0.5 * t, 1e-3);
    }
    // Taper t(x) = t (1 - x/(2L)): mean abscissa of t^3 is L * (I1/I0) with
    // I0 = integral (1 - u/2)^3 du over 0..1 = 15/32 and
    // I1 = integral u (1 - u/2)^3 du = 13/80, so x = 0.34667 L.
    const double x = L * (13.0 / 80.0) / (15.0 / 32.0);
    const Solution tr = solve_body(shape("trapezoid", L, t));
    EXPECT_NEAR(tr.XME, x, 0.01 * L);
    // Mid-line of the taper at x: half its thickness above the bottom side.
    const double tx = t * (1.0 - x / (2.0 * L));
    EXPECT_NEAR(tr.YME, 0.5 * tx, 0.05 * t);
}
