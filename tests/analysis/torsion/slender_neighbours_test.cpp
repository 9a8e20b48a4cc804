// Neighbouring bodies get neighbouring torsion constants: flanges with a web
// piece upright and leaning on one or both sides, and strips with small and
// large upstands, at random over their classes, against the finite-difference
// solution and against themselves changed by 1e-4 and by a millimetre across
// the thresholds where the thin-walled reading, the cores of stepped bodies
// and the collocation of the whole body take over from each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "analysis/torsion/slender_body.hpp"
#include "fd_torsion.hpp"
#include "slender_fixture.hpp"

namespace {

using torsion_test::placed;
using torsion_test::Pt;
using torsion_test::solve_body;

// Angle of the principal axes of the polygon p (double precision), as the
// solver turns it.
double principal_angle(const std::vector<Pt>& p) {
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt a = p[i], b = p[(i + 1) % n];
        const double c = a.y * b.z - b.y * a.z;
        A += c / 2;
        Sy += (a.y + b.y) * c / 6;
        Sz += (a.z + b.z) * c / 6;
        Iyy += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
        Izz += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
        Iyz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
    }
    const double yc = Sy / A, zc = Sz / A;
    const double iy = Iyy - A * yc * yc, iz = Izz - A * zc * zc, iyz = Iyz - A * yc * zc;
    return 0.5 * std::atan(2 * iyz / (iy - iz));
}

// A flange L x tf (z 0 to tf) with a web piece tw wide at its root and d deep
// below it from y0, its right side leaning by `right` at the foot and its
// left side by `left` (positive to the right), clockwise on the screen.
std::vector<Pt> flange_web(double L, double tf, double y0, double tw, double d, double left,
                           double right) {
    return {{0, tf},
            {0, 0},
            {L, 0},
            {L, tf},
            {y0 + tw, tf},
            {y0 + tw + right, tf + d},
            {y0 + left, tf + d},
            {y0, tf}};
}

// A strip L x t with upstands {at, width, height} on its top side (z < 0).
struct Upstand {
    double at, w, h;
};
std::vector<Pt> strip(double L, double t, std::vector<Upstand> u) {
    // Listed clockwise on the screen, the top runs from left to right.
    std::vector<Pt> p = {{0, t}, {0, 0}};
    std::sort(u.begin(), u.end(), [](const Upstand& a, const Upstand& b) { return a.at < b.at; });
    for (const Upstand& s : u) {
        p.push_back({s.at, 0});
        p.push_back({s.at, -s.h});
        p.push_back({s.at + s.w, -s.h});
        p.push_back({s.at + s.w, 0});
    }
    p.push_back({L, 0});
    p.push_back({L, t});
    return p;
}

// A body generated from one dimension x.
using Family = std::function<std::vector<Pt>(double)>;

struct Spread {
    double lo = 1e9, hi = 0, step4 = 0, step1mm = 0;
};

// The body f(x) at the threshold x0 of a dimension, at x0 +- 1e-4 of `size`
// and at x0 - 2 ... +2 mm (from `floor` up where x0 - 2 mm lies below it):
// each within 0.85 to 1.10 of the finite-difference constant of f(x0) (a
// millimetre moves it far less than the bound), both estimates within 3 % of
// each other, the change of 1e-4 within `tol4` and each change of a
// millimetre within 3 %. The collocation of a body moves by up to about
// 1.5 % for such changes where one of its sides gains or loses a piece.
void neighbours(const Family& f, double x0, double size, const std::string& what, Spread& m,
                double tol4, double floor = -1e9) {
    SCOPED_TRACE(what);
    const double fd = torsion_test::fd_torsion_constant(f(x0), 8);
    auto value = [&](double x) {
        const auto s = solve_body(f(x));
        EXPECT_GT(s.TWS, 0.0) << x;
        EXPECT_GT(s.TWM, 0.0) << x;
        EXPECT_NEAR(s.TWS / s.TWM, 1.0, 0.03) << x;
        EXPECT_GE(s.mean() / fd, 0.85) << x;
        EXPECT_LE(s.mean() / fd, 1.10) << x;
        m.lo = std::min(m.lo, s.mean() / fd);
        m.hi = std::max(m.hi, s.mean() / fd);
        return s.mean();
    };
    const double a = value(x0 - 1e-4 * size), b = value(x0 + 1e-4 * size);
    EXPECT_NEAR(b / a, 1.0, tol4);
    m.step4 = std::max(m.step4, std::fabs(b / a - 1));
    const double from = std::max(x0 - 0.002, floor);
    double prev = value(from);
    for (const double d : {0.001, 0.002, 0.003, 0.004}) {
        const double v = value(from + d);
        EXPECT_NEAR(v / prev, 1.0, 0.03) << d;
        m.step1mm = std::max(m.step1mm, std::fabs(v / prev - 1));
        prev = v;
    }
}

// Largest change for a change of 1e-4: a side of a core that gains or loses
// a piece moves its collocation by about this much.
constexpr double kFlangeTol = 0.006;
constexpr double kStripTol = 0.006;

// Length at which a body of area L t + extra has L^2/A = lambda.
double length_at(double lambda, double t, double extra) {
    return 0.5 * (lambda * t + std::sqrt(lambda * lambda * t * t + 4 * lambda * extra));
}

}  // namespace

// The bodies of a flange with an upright web piece, the same piece leaning
// 1 mm (which went over to the collocation of the whole body at 0.82 times its
// constant), and a strip with two upstands 1 mm high (whose contour overran
// the collocation, leaving no constant): each within 0.85 to 1.10 of its
// finite-element constant (linear triangles refined until it settles), the
// leaning piece within 1 % of the upright one; the strip shortened below the
// slender reading against finite differences (its contour overran as well).
TEST(SlenderNeighbours, BodiesOfTheCompressedZoneAgainstFiniteElements) {
    const std::vector<Pt> upright = {
        {0, 0},         {4.256876, 0}, {4.256876, -0.602182}, {4.4947529, -0.602182},
        {4.4947529, 0}, {7.057764, 0}, {7.057764, 0.1267382}, {0, 0.1267382}};
    std::vector<Pt> leaning = upright;
    leaning[2].y += 0.001;
    leaning[3].y += 0.001;
    const std::vector<Pt> strip = {{0, 0},
                                   {6.2087717, 0},
                                   {6.2087717, 0.2711254},
                                   {4.8064, 0.2711254},
                                   {4.8064, 0.2721254},
                                   {4.37976, 0.2721254},
                                   {4.37976, 0.2711254},
                                   {1.82498, 0.2711254},
                                   {1.82498, 0.2721254},
                                   {1.68033, 0.2721254},
                                   {1.68033, 0.2711254},
                                   {0, 0.2711254}};
    const struct {
        const char* name;
        const std::vector<Pt>& p;
        double fe;
    } cases[] = {{"upright web piece", upright, 7.355e-3},
                 {"web piece leaning 1 mm", leaning, 7.355e-3},
                 {"strip with two upstands 1 mm high", strip, 4.014e-2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = solve_body(c.p);
        EXPECT_GT(s.TWS, 0.0);
        EXPECT_NEAR(s.TWS / s.TWM, 1.0, 0.03);
        EXPECT_GE(s.mean() / c.fe, 0.85);
        EXPECT_LE(s.mean() / c.fe, 1.10);
    }
    EXPECT_NEAR(solve_body(leaning).mean() / solve_body(upright).mean(), 1.0, 0.01);
    // The strip with its upstands raised to 30 mm (11 % of its thickness):
    // its contour overruns the collocation even without its smallest
    // features, and the thin-walled reading with its cores stands, within
    // 1 % of the finite-difference constant.
    {
        std::vector<Pt> p = strip;
        for (const int i : {4, 5, 8, 9}) p[static_cast<std::size_t>(i)].z = 0.2711254 + 0.03;
        SCOPED_TRACE("strip with upstands 30 mm high");
        const auto s = solve_body(p);
        EXPECT_NEAR(s.mean() / torsion_test::fd_torsion_constant(p, 10), 1.0, 0.01);
    }
    // The strip shortened to 1 and 1.5 m with its upstands, below the
    // slenderness of the thin-walled reading: within 1 % of the
    // finite-difference constant.
    for (const double L : {1.0, 1.5}) {
        std::vector<Pt> p = strip;
        for (Pt& c : p) c.y *= L / 6.2087717;
        SCOPED_TRACE("strip " + std::to_string(L) + " m long");
        const auto s = solve_body(p);
        EXPECT_NEAR(s.mean() / torsion_test::fd_torsion_constant(p, 10), 1.0, 0.01);
    }
}

// Flanges 2 to 8 m long and 0.1 to 0.25 m thick with a web piece 0.15 to
// 0.4 m wide and 0.1 to 0.7 m deep, its side leaning on one side, on both
// sides (wider or narrower at the foot) or the whole piece leaning, by up to
// its own width: each against the finite-difference constant, and changed
// across the thresholds of the rule: a lean through zero and through the lean
// at which its side stands across the principal axis, the web piece's place
// where its core takes in the end of the flange, and the flange length where
// the slenderness reaches 10, 12, 24 and 30; and far from the origin as the
// same stored corners at it.
TEST(SlenderNeighbours, FlangesWithUprightAndLeaningWebPieces) {
    std::mt19937 rng(86);
    auto uni = [&rng](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    Spread m;
    for (int i = 0; i < 30; ++i) {
        const double L = uni(2.0, 8.0), tf = uni(0.1, 0.25), tw = uni(0.15, 0.4);
        const double d = uni(0.1, 0.7), at = uni(0.15, 0.85);
        const int kind = i % 3;
        // Narrowing on both sides leaves a foot at least a tenth of the root.
        const double lean = uni(kind == 1 ? -0.45 : -1.0, 1.0) * tw;
        const char* kinds[] = {"one side", "both sides", "whole piece"};
        const std::string name = std::string(kinds[kind]) + " L " + std::to_string(L) + " tf " +
                                 std::to_string(tf) + " tw " + std::to_string(tw) + " d " +
                                 std::to_string(d) + " lean " + std::to_string(lean);
        auto body = [=](double len, double y0, double l) {
            const double left = kind == 0 ? 0.0 : kind == 1 ? -l : l;
            return flange_web(len, tf, y0, tw, d, left, l);
        };
        const double y0 = at * (L - tw);
        const Family by_lean = [=](double l) { return body(L, y0, l); };
        const double crit = -std::tan(principal_angle(body(L, y0, 0.0))) * d;
        neighbours(by_lean, lean, tw, name + " at its lean", m, kFlangeTol);
        {
            // The same stored corners 5 and 7 km out and moved back to the
            // origin: the same constant within 0.5 %.
            const double dy = 5000.0, dz = -7000.0;
            std::vector<Pt> far = placed(by_lean(lean), 0.0, dy, dz), near = far;
            for (std::size_t c = 0; c < far.size(); ++c) {
                volatile float y = static_cast<float>(far[c].y);
                volatile float z = static_cast<float>(far[c].z);
                far[c] = {y, z};
                near[c] = {far[c].y - dy, far[c].z - dz};
            }
            SCOPED_TRACE(name + " far out");
            EXPECT_NEAR(solve_body(far).mean() / solve_body(near).mean(), 1.0, 0.005);
        }
        neighbours(by_lean, 0.0, tw, name + " upright", m, kFlangeTol);
        neighbours(by_lean, crit, tw, name + " across the principal axis", m, kFlangeTol);
        // The core reaches two greatest thicknesses beyond the web piece and
        // takes in the end of the flange closer than that.
        const double reach = 4.0 * (tf + d);
        if (reach + tw < L - 0.01) {
            neighbours([=](double y) { return body(L, y, lean); }, reach, tw,
                       name + " core reaching the end", m, kFlangeTol);
        }
        for (const double lambda : {10.0, 12.0, 24.0, 30.0}) {
            const double len = length_at(lambda, tf, tw * d);
            if (len < 1.5 * (tw + 0.3)) continue;
            neighbours([=](double x) { return body(x, at * (x - tw), lean); }, len, len,
                       name + " slenderness " + std::to_string(lambda), m, kFlangeTol);
        }
    }
    std::printf("flanges: %.4f ... %.4f of FD, 1e-4 %.4f, 1 mm %.4f\n", m.lo, m.hi, m.step4,
                m.step1mm);
}

// Strips 8 to 60 thicknesses long with one or two upstands 0.03 to 0.5 m wide
// and 0.1 % to 40 % of the thickness high: each against the
// finite-difference constant, and changed across the thresholds of the rule:
// the upstand's height where its step starts and stops to count, its place
// where its core takes in the end, the place of a second upstand where the
// two cores merge, and the strip's length where the slenderness reaches 10,
// 12, 24 and 30.
TEST(SlenderNeighbours, StripsWithSmallAndLargeUpstands) {
    std::mt19937 rng(4086);
    auto uni = [&rng](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    Spread m;
    for (int i = 0; i < 30; ++i) {
        const double t = uni(0.1, 0.4), r = uni(8.0, 60.0), L = r * t;
        const int n = 1 + i % 2;
        const double rel = std::exp(uni(std::log(0.001), std::log(0.4)));
        std::vector<Upstand> u;
        for (int k = 0; k < n; ++k) {
            u.push_back({(uni(0.05, 0.4) + 0.5 * k) * L, uni(0.03, 0.5), rel * t});
        }
        const std::string name = std::to_string(n) + " upstands L/t " + std::to_string(r) + " t " +
                                 std::to_string(t) + " h/t " + std::to_string(rel);
        const Family by_height = [=](double h) {
            std::vector<Upstand> v = u;
            for (Upstand& s : v) s.h = h;
            return strip(L, t, v);
        };
        // Heights from 0.1 % of the thickness up.
        const double low = 1e-3 * t;
        neighbours(by_height, rel * t, t, name, m, kStripTol, low);
        for (const double step :
             {static_cast<double>(kStepSmall), static_cast<double>(kStepLarge)}) {
            neighbours(by_height, step * t, t, name + " step " + std::to_string(step), m, kStripTol,
                       low);
        }
        const double h = rel * t;
        const double reach = 2.0 * (t + h);
        neighbours(
            [=](double a) {
                std::vector<Upstand> v = u;
                v[0].at = a;
                return strip(L, t, v);
            },
            reach, t, name + " core reaching the end", m, kStripTol);
        if (n == 2) {
            const double gap = u[0].at + u[0].w + 2.0 * reach + t + h;
            if (gap + u[1].w < L - reach) {
                neighbours(
                    [=](double a) {
                        std::vector<Upstand> v = u;
                        v[1].at = a;
                        return strip(L, t, v);
                    },
                    gap, t, name + " cores merging", m, kStripTol);
            }
        }
        double wh = 0.0;
        for (const Upstand& s : u) wh += s.w * s.h;
        for (const double lambda : {10.0, 12.0, 24.0, 30.0}) {
            const double len = length_at(lambda, t, wh);
            if (len < 2.0 * (u.back().at + u.back().w) / L * len) continue;
            neighbours(
                [=](double x) {
                    std::vector<Upstand> v = u;
                    for (Upstand& s : v) s.at *= x / L;
                    return strip(x, t, v);
                },
                len, len, name + " slenderness " + std::to_string(lambda), m, kStripTol);
        }
    }
    std::printf("strips: %.4f ... %.4f of FD, 1e-4 %.4f, 1 mm %.4f\n", m.lo, m.hi, m.step4,
                m.step1mm);
}
