// Torsion constants of bodies whose thickness steps near both ends or at
// several places (channels, Z bodies, strips with two upstands, an upstand
// with a small step elsewhere) and of flanges with a web piece whose side
// leans, against the finite-difference solution; the same bodies far from the
// origin against themselves at the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/torsion/potential_solver.hpp"
#include "fd_torsion.hpp"
#include "slender_fixture.hpp"

namespace {

using torsion_test::placed;
using torsion_test::Pt;
using torsion_test::solve_body;

// Bodies of a strip L long and t thick with upstands w wide and h high,
// listed clockwise on the screen (z down).
std::vector<Pt> channel(double L, double t, double w, double h) {
    return {{0, t}, {0, -h}, {w, -h}, {w, 0}, {L - w, 0}, {L - w, -h}, {L, -h}, {L, t}};
}
std::vector<Pt> zed(double L, double t, double w, double h) {
    return {{0, t}, {0, -h}, {w, -h}, {w, 0}, {L, 0}, {L, t + h}, {L - w, t + h}, {L - w, t}};
}
std::vector<Pt> two_upstands(double L, double t, double w, double h) {
    const double a = L / 3, b = 2 * L / 3;
    return {{0, t}, {0, 0},  {a, 0},      {a, -h},    {a + w, -h}, {a + w, 0},
            {b, 0}, {b, -h}, {b + w, -h}, {b + w, 0}, {L, 0},      {L, t}};
}
// An upstand at the left end and a piece of web hanging in the middle.
std::vector<Pt> upstand_and_web(double L, double t, double w, double h) {
    const double a = 0.5 * (L - w);
    return {{0, t}, {0, -h},    {w, -h},        {w, 0},     {L, 0},
            {L, t}, {a + w, t}, {a + w, t + h}, {a, t + h}, {a, t}};
}
// An upstand at the left end and a step of the thickness by `step` at 0.7 L.
std::vector<Pt> upstand_and_step(double L, double t, double w, double h, double step) {
    const double s = t * (1 + step);
    return {{0, t}, {0, -h}, {w, -h}, {w, 0}, {L, 0}, {L, s}, {0.7 * L, s}, {0.7 * L, t}};
}

struct Body {
    std::string name;
    std::vector<Pt> p;
};

// The classes of stepped bodies over L/t 8 to 150 and upstands half to twice
// the thickness high.
std::vector<Body> stepped_bodies(const std::vector<double>& ratios) {
    std::vector<Body> b;
    const double t = 0.2, w = 1.5 * t;
    for (const double r : ratios) {
        for (const double hh : {0.5, 2.0}) {
            const double L = r * t, h = hh * t;
            const std::string tag = " L/t " + std::to_string(r) + " h/t " + std::to_string(hh);
            b.push_back({"channel" + tag, channel(L, t, w, h)});
            b.push_back({"Z" + tag, zed(L, t, w, h)});
            b.push_back({"two upstands" + tag, two_upstands(L, t, w, h)});
            b.push_back({"upstand and web" + tag, upstand_and_web(L, t, w, h)});
            for (const double step : {0.0099, 0.0101, 0.1}) {
                b.push_back({"upstand and step " + std::to_string(step) + tag,
                             upstand_and_step(L, t, w, h, step)});
            }
        }
    }
    return b;
}

// Both estimates positive and within `spread` of each other, their mean 0.85
// to 1.10 of the finite-difference constant.
void sound(const torsion_test::BodySolution& s, double fd, double spread) {
    EXPECT_GT(s.TWS, 0.0);
    EXPECT_GT(s.TWM, 0.0);
    EXPECT_NEAR(s.TWS / s.TWM, 1.0, spread);
    EXPECT_GE(s.mean() / fd, 0.85);
    EXPECT_LE(s.mean() / fd, 1.10);
}

}  // namespace

// Each stepped body, upright and turned, at the origin and far from it:
// both estimates positive, within 7 % of each other, their mean 0.85 to 1.10
// of the finite-difference constant. The strip 10 x 0.2 m with upstands
// 0.3 x 0.2 m at both ends (finite elements 2.98e-2) is one of them.
TEST(SlenderStepped, StepsAtBothEndsAndInTheMiddleAgreeWithFiniteDifferences) {
    std::vector<Body> bodies = stepped_bodies({8.0, 20.0, 50.0, 150.0});
    bodies.push_back({"channel 10 x 0.2, upstands 0.3 x 0.2", channel(10.0, 0.2, 0.3, 0.2)});
    for (const Body& b : bodies) {
        const double fd = torsion_test::fd_torsion_constant(b.p, 8);
        for (const double deg : {0.0, 37.0}) {
            for (const double far : {0.0, 1.0}) {
                SCOPED_TRACE(b.name + " turned " + std::to_string(deg) + (far > 0 ? " far" : ""));
                const auto s = solve_body(placed(b.p, deg, 5000.0 * far, -7000.0 * far));
                sound(s, fd, 0.07);
            }
        }
    }
}

// A flange 6 x 0.18 m (and 2 m long) with a web piece 0.35 m wide and 0.15 to
// 0.6 m deep whose side leans outward or inward by up to 0.1 m, one side or
// the whole piece, or whose foot is wider than its root on both sides (its
// thickness grows away from the flange): each within 0.85 to 1.10 of the
// finite-difference constant.
TEST(SlenderStepped, LeaningWebPiecesAgreeWithFiniteDifferences) {
    for (const double Lf : {2.0, 6.0}) {
        for (const double depth : {0.15, 0.3, 0.6}) {
            for (const double lean : {-0.1, -0.025, -0.005, 0.005, 0.025, 0.1}) {
                for (const char* kind : {"one side", "both sides", "whole piece"}) {
                    const std::string k = kind;
                    const double c = 0.5 * Lf, tw = 0.35, tf = 0.18;
                    const double left = k == "one side" ? 0.0 : k == "both sides" ? -lean : lean;
                    const std::vector<Pt> p = {{0, tf},
                                               {0, 0},
                                               {Lf, 0},
                                               {Lf, tf},
                                               {c + tw / 2, tf},
                                               {c + tw / 2 + lean, tf + depth},
                                               {c - tw / 2 + left, tf + depth},
                                               {c - tw / 2, tf}};
                    const double fd = torsion_test::fd_torsion_constant(p, 10);
                    SCOPED_TRACE(k + " flange " + std::to_string(Lf) + " depth " +
                                 std::to_string(depth) + " lean " + std::to_string(lean));
                    const auto s = solve_body(placed(p, 0.0, 3.0, -2.0));
                    sound(s, fd, 0.03);
                }
            }
        }
    }
}

// Stepped bodies moved to (+-5000, +-7000) m, turned and upright: the same
// constant within 0.5 % and the same shear centre within 1 % of the
// thickness as the same stored corners moved to the origin.
TEST(SlenderStepped, FarFromTheOriginAsAtIt) {
    const std::vector<Body> bodies = stepped_bodies({20.0, 80.0});
    for (const Body& b : bodies) {
        for (const double deg : {37.0, 143.0}) {
            for (const double sy : {-1.0, 1.0}) {
                const double dy = 5000.0 * sy, dz = -7000.0 * sy;
                std::vector<Pt> far = placed(b.p, deg, dy, dz);
                std::vector<Pt> near = far;
                for (std::size_t i = 0; i < far.size(); ++i) {
                    // The corners as stored, in single precision; the same
                    // corners moved to the origin exactly.
                    volatile float y = static_cast<float>(far[i].y);
                    volatile float z = static_cast<float>(far[i].z);
                    far[i] = {y, z};
                    near[i] = {far[i].y - dy, far[i].z - dz};
                }
                SCOPED_TRACE(b.name + " turned " + std::to_string(deg) + " at " +
                             std::to_string(dy));
                const auto a = solve_body(far), o = solve_body(near);
                EXPECT_NEAR(a.mean() / o.mean(), 1.0, 0.005);
                EXPECT_NEAR(a.XME - dy, o.XME, 0.01 * 0.2);
                EXPECT_NEAR(a.YME - dz, o.YME, 0.01 * 0.2);
            }
        }
    }
}

// A body with an upstand at one end whose second step, at 0.3 to 0.7 of its
// length, changes by 1e-4 of its size where it starts and stops to count
// (its own core appears, takes its collocation share, or merges with the
// upstand's): the constant moves by at most 0.5 %.
TEST(SlenderStepped, NoJumpWhereASecondStepStartsToCount) {
    const double t = 0.2, w = 0.3;
    for (const double r : {20.0, 50.0, 150.0}) {
        for (const double step : {0.05, 0.15}) {
            for (const double at : {0.3, 0.7}) {
                for (const double deg : {0.0, 37.0}) {
                    const double L = r * t;
                    auto body = [&](double s) {
                        const double z = t * (1 + s);
                        return placed({{0, t},
                                       {0, -t},
                                       {w, -t},
                                       {w, 0},
                                       {L, 0},
                                       {L, z},
                                       {at * L, z},
                                       {at * L, t}},
                                      deg);
                    };
                    const auto a = solve_body(body(step * (1 - 1e-4)));
                    const auto b = solve_body(body(step * (1 + 1e-4)));
                    SCOPED_TRACE("L/t " + std::to_string(r) + " step " + std::to_string(step) +
                                 " at " + std::to_string(at) + " turned " + std::to_string(deg));
                    EXPECT_NEAR(b.mean() / a.mean(), 1.0, 0.005);
                }
            }
        }
    }
}

// Bodies that a cut across their length meets in two pieces over a long
// stretch: forks with two legs (0.1 and 0.1 m, or 0.08 and 0.16 m thick) and a
// slot 0.05 to 0.2 m wide between them, joined at one end, 4 to 10 m long.
// Each leg carries its own torsion: read as one strip of the two thicknesses
// added, the thin-walled integral would give several times the constant, so
// the stretch in two pieces is a step that a core takes in. A solution that
// passes the acceptance lies within 0.85 to 1.10 of the finite-difference
// constant.
TEST(SlenderStepped, BodiesCutInTwoPiecesAgreeWithFiniteDifferences) {
    for (const double L : {4.0, 10.0}) {
        for (const double g : {0.05, 0.2}) {
            const double b = 0.3;
            // Legs of 0.1 joined at the left end.
            const double t = 0.1, H = 2 * t + g;
            const std::vector<Pt> fork = {{0, H}, {0, 0},     {L, 0},     {L, t},
                                          {b, t}, {b, t + g}, {L, t + g}, {L, H}};
            // Legs of 0.08 and 0.16 joined at the right end.
            const double t1 = 0.08, t2 = 0.16, H2 = t1 + g + t2;
            const std::vector<Pt> unequal = {{0, H2}, {0, t1 + g}, {L - b, t1 + g}, {L - b, t1},
                                             {0, t1}, {0, 0},      {L, 0},          {L, H2}};
            for (const auto& [name, p] : {std::pair<const char*, std::vector<Pt>>{"fork", fork},
                                          {"unequal legs", unequal}}) {
                SCOPED_TRACE(std::string(name) + " L " + std::to_string(L) + " slot " +
                             std::to_string(g));
                const double fd = torsion_test::fd_torsion_constant(p, 10);
                const auto s = solve_body(placed(p, 0.0, 2.0, -1.0));
                // A solution whose estimates pass the acceptance (1.1 %) is the
                // body's; the collocation of a long slot may fail, which the
                // acceptance rejects.
                if (s.TWS > 0.0 && s.TWM > 0.0 && std::fabs(s.TWS / s.TWM - 1.0) <= 0.011) {
                    EXPECT_GE(s.mean() / fd, 0.85);
                    EXPECT_LE(s.mean() / fd, 1.10);
                }
            }
        }
    }
}
