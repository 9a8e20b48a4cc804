// Torsion constants of slender bodies of the shapes that compressed bodies
// take: flanges with a piece of web (T), strips with an upstand at one end
// (L) and strips whose thickness steps, strips with slanted and pointed ends,
// all against the finite-difference solution; and the constant's continuity
// wherever the thin-walled reading and the collocation take over from each
// other.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/torsion/potential_solver.hpp"
#include "analysis/torsion/slender_body.hpp"
#include "fd_torsion.hpp"
#include "slender_fixture.hpp"
#include "torsion_harness.hpp"

namespace {

using torsion_test::Harness;
using torsion_test::Pt;

using Solution = torsion_test::BodySolution;
using torsion_test::placed;
using torsion_test::solve_body;

// A flange L x tf (z 0 to tf) with a piece of web tw wide and w deep below it,
// its left side at `at` of the free length (0: an upstand at the left end, an
// L), listed clockwise on the screen (z down) as the solver polygon is.
std::vector<Pt> flange_with_web(double L, double tf, double tw, double w, double at) {
    const double y0 = at * (L - tw);
    if (at == 0.0) return {{0, tf + w}, {0, 0}, {L, 0}, {L, tf}, {tw, tf}, {tw, tf + w}};
    return {{0, tf},           {0, 0},       {L, 0},  {L, tf}, {y0 + tw, tf},
            {y0 + tw, tf + w}, {y0, tf + w}, {y0, tf}};
}

// The same in the middle of the flange, its sides haunched: they run out
// into the flange underside at the given slope.
std::vector<Pt> haunched_web(double L, double tf, double tw, double w, double slope) {
    const double c = 0.5 * L, run = w / slope;
    return {{0, tf},
            {0, 0},
            {L, 0},
            {L, tf},
            {c + 0.5 * tw + run, tf},
            {c + 0.5 * tw, tf + w},
            {c - 0.5 * tw, tf + w},
            {c - 0.5 * tw - run, tf}};
}

// A strip t1 thick up to `at` of its length and t2 thick beyond.
std::vector<Pt> stepped(double L, double t1, double t2, double at) {
    return {{0, t1}, {0, 0}, {L, 0}, {L, t2}, {at * L, t2}, {at * L, t1}};
}

// A strip L x t with slanted ends, each end face running `run` along it:
// "parallelogram" both faces slanted the same way, "pointed" both ends
// pointed at mid-depth, "one end" only the right end slanted.
std::vector<Pt> slanted(const std::string& kind, double L, double t, double run) {
    if (kind == "parallelogram") return {{run, t}, {0, 0}, {L, 0}, {L + run, t}};
    if (kind == "pointed") {
        return {{run, t}, {0, 0.5 * t}, {run, 0}, {L - run, 0}, {L, 0.5 * t}, {L - run, t}};
    }
    return {{0, t}, {0, 0}, {L, 0}, {L - run, t}};
}

// Positive estimates within `spread` of each other, their mean between lo and
// hi times the finite-difference constant.
void near_fd(const Solution& s, double fd, double lo, double hi, double spread) {
    EXPECT_GT(s.TWS, 0.0);
    EXPECT_GT(s.TWM, 0.0);
    EXPECT_NEAR(s.TWS / s.TWM, 1.0, spread);
    EXPECT_GE(s.mean() / fd, lo);
    EXPECT_LE(s.mean() / fd, hi);
}

}  // namespace

// Bodies whose thickness steps: a flange with a piece of web in its middle,
// off its middle and at its end (an L), a strip of two thicknesses, a piece of
// web with haunches; webs from a third to two flange thicknesses deep, 10 to
// 120 flange thicknesses long, upright and turned. Each within 0.85 to 1.10 of
// the finite-difference constant, never negative, its two estimates equal
// where the core and strips stand alone.
TEST(SlenderShapes, StepsInThicknessAgreeWithFiniteDifferences) {
    struct Case {
        std::string name;
        double r;  // length over flange thickness
        std::vector<Pt> p;
    };
    std::vector<Case> cases;
    const double tf = 0.15;
    // At 20 thicknesses with the deep web, the compressed body of a T beam
    // (flange 3.0 x 0.15 m, web 0.3 m) under a large compression.
    for (const double r : {10.0, 20.0, 25.0, 60.0, 120.0}) {
        const double L = r * tf;
        const std::string n = " L/t " + std::to_string(static_cast<int>(r));
        for (const double w : {0.05, 0.215}) {
            const std::string d = " web " + std::to_string(w);
            cases.push_back({"T centred" + n + d, r, flange_with_web(L, tf, 0.3, w, 0.5)});
            cases.push_back({"T off-centre" + n + d, r, flange_with_web(L, tf, 0.3, w, 0.2)});
            cases.push_back({"L" + n + d, r, flange_with_web(L, tf, 0.3, w, 0.0)});
        }
        cases.push_back({"stepped" + n, r, stepped(L, tf, 1.6 * tf, 0.4)});
        // Haunches steeper and flatter than a taper.
        for (const double slope : {0.3, 0.45, 1.0}) {
            cases.push_back({"haunched T" + n + " slope " + std::to_string(slope), r,
                             haunched_web(L, tf, 0.3, 2.0 * tf, slope)});
        }
    }
    for (const Case& c : cases) {
        const double fd = torsion_test::fd_torsion_constant(c.p, 8);
        for (const double deg : {0.0, 25.0}) {
            SCOPED_TRACE(c.name + " turned " + std::to_string(deg));
            // Below the blend the collocation keeps most of its share, and
            // with it the spread of its estimates.
            near_fd(solve_body(placed(c.p, deg, 3.0, -2.0)), fd, 0.85, 1.10,
                    c.r < 30.0 ? 0.03 : 1e-6);
        }
    }
}

// Strips with slanted and pointed ends: end faces from square to 60 degrees off
// square and runs of half a thickness to three, 20 to 200 thicknesses long,
// upright and turned. Each within 10 % of the finite-difference constant, its
// two estimates equal where the thin-walled constant stands alone.
TEST(SlenderShapes, SlantedAndPointedEndsAgreeWithFiniteDifferences) {
    const double t = 0.2;
    // Runs in thicknesses: square, 30, 45 and 60 degrees, and 0.5, 2 and 3.
    const double runs[] = {0.0, 0.5, 0.57735, 1.0, 1.73205, 2.0, 3.0};
    for (const char* kind : {"parallelogram", "pointed", "one end"}) {
        for (const double r : {20.0, 40.0, 100.0, 200.0}) {
            for (const double run : runs) {
                // Every run at 40 and 100, the square, 45 degree and three
                // thickness ends at 20 and 200.
                if ((r == 20.0 || r == 200.0) && run != 0.0 && run != 1.0 && run != 3.0) continue;
                const std::vector<Pt> p = slanted(kind, r * t, t, run * t);
                const double fd = torsion_test::fd_torsion_constant(p, r > 60 ? 8 : 12);
                for (const double deg : {0.0, 25.0}) {
                    SCOPED_TRACE(std::string(kind) + " L/t " + std::to_string(r) + " run " +
                                 std::to_string(run) + " turned " + std::to_string(deg));
                    near_fd(solve_body(placed(p, deg, -1.0, 4.0)), fd, 0.90, 1.10,
                            r < 30.0 ? 0.03 : 1e-6);
                }
            }
        }
    }
}

// A change of the body by 1e-4 of its size changes its constant by at most
// 0.5 %, wherever the thin-walled reading and the collocation take over from
// each other: at the slendernesses where the check of the collocation and the
// blend begin and end, for a rectangle, a trapezoid, a triangle and a
// skewed quadrilateral, at a triangle whose collocation is off by about the
// distrusted amount, and at the step sizes where a flange with a piece of web
// stops being a strip.
TEST(SlenderShapes, NoJumpWhereTheRulesMeet) {
    auto continuous = [](const std::vector<Pt>& a, const std::vector<Pt>& b,
                         const std::string& what) {
        const Solution x = solve_body(a), y = solve_body(b);
        SCOPED_TRACE(what);
        EXPECT_GT(x.TWS, 0.0);
        EXPECT_GT(y.TWS, 0.0);
        EXPECT_NEAR(y.TWS / x.TWS, 1.0, 0.005);
        EXPECT_NEAR(y.TWM / x.TWM, 1.0, 0.005);
    };
    // Area over length squared of each shape L long and t thick: L^2/A is
    // lambda for L = lambda * t * share.
    struct Shape {
        const char* name;
        double share;  // A / (L t)
        std::vector<Pt> (*make)(double L, double t);
    };
    const Shape shapes[] = {
        {"rectangle", 1.0,
         [](double L, double t) {
             return std::vector<Pt>{{0, t}, {0, 0}, {L, 0}, {L, t}};
         }},
        {"trapezoid", 0.75,
         [](double L, double t) {
             return std::vector<Pt>{{0, t}, {0, 0}, {L, 0}, {L, 0.5 * t}};
         }},
        {"triangle", 0.5,
         [](double L, double t) {
             return std::vector<Pt>{{0, t}, {0, 0}, {L, 0}};
         }},
        {"skewed", 0.5, [](double L, double t) {
             return std::vector<Pt>{{0, t}, {0.3 * L, 0}, {L, 0.5 * t}, {0.6 * L, t}};
         }}};
    const double t = 0.2;
    for (const Shape& s : shapes) {
        for (const double lambda :
             {static_cast<double>(kSlenderCheck), static_cast<double>(kSlenderChecked), 12.6,
              static_cast<double>(kSlenderBlend), static_cast<double>(kSlenderFrom)}) {
            // L^2 / (share L t) = lambda; principal axes turn the skewed body a
            // little, so its slenderness is near, not at, lambda.
            const double L = lambda * t * s.share;
            for (const double deg : {0.0, 37.0}) {
                continuous(placed(s.make(L * (1.0 - 1e-4), t), deg),
                           placed(s.make(L * (1.0 + 1e-4), t), deg),
                           std::string(s.name) + " at " + std::to_string(lambda) + " turned " +
                               std::to_string(deg));
            }
        }
    }
    // The slab 6 x 0.2 turned by 37 degrees, at L^2/A = 30, at the origin and
    // moved: the same constant.
    const std::vector<Pt> slab = shapes[0].make(6.0, 0.2);
    continuous(placed(slab, 37.0), placed(slab, 37.0, 12.5, -7.25), "slab 6 x 0.2 moved");
    // A flange 30 and 20 thicknesses long with a piece of web whose depth is
    // where the step begins and ends to count, and a strip of two thicknesses.
    for (const double r : {20.0, 30.0}) {
        const double tf = 0.15, L = r * tf;
        for (const double step :
             {static_cast<double>(kStepSmall), static_cast<double>(kStepLarge)}) {
            const double w = step * tf;
            const std::string what = "L/t " + std::to_string(r) + " step " + std::to_string(step);
            continuous(flange_with_web(L, tf, 0.3, w * (1.0 - 1e-4), 0.5),
                       flange_with_web(L, tf, 0.3, w * (1.0 + 1e-4), 0.5), "T " + what);
            continuous(stepped(L, tf, tf + w * (1.0 - 1e-4), 0.4),
                       stepped(L, tf, tf + w * (1.0 + 1e-4), 0.4), "stepped " + what);
        }
    }
}
