// The potential-theory solver values one polygon alike whichever corner its
// list starts from and whatever the last digits of its corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "analysis/torsion/potential_solver.hpp"
#include "fd_torsion.hpp"
#include "torsion_harness.hpp"

namespace {

using Poly = std::vector<torsion_test::Pt>;

double r3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// Random polygons of the classes the split hands over, typed to millimetres,
// in the positive sense (z pointing down).
Poly random_polygon(std::mt19937& rng, int kind) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Poly p;
    switch (kind) {
        case 0: {  // inverted-T web: web on a piece of flange below it
            const double bw = r3(0.15 + 0.25 * u(rng)), hw = r3(0.4 + 0.6 * u(rng));
            const double bl = r3(0.05 + 0.3 * u(rng)), br = r3(0.05 + 0.3 * u(rng));
            const double tf = r3(u(rng) < 0.5 ? 0.005 + 0.05 * u(rng) : 0.12 + 0.15 * u(rng));
            p = {{0, 0},         {bw, 0},   {bw, hw}, {bw + br, hw}, {bw + br, hw + tf},
                 {-bl, hw + tf}, {-bl, hw}, {0, hw}};
            break;
        }
        case 1: {  // T: flange piece above a web
            const double bw = r3(0.15 + 0.25 * u(rng)), hw = r3(0.3 + 0.6 * u(rng));
            const double bl = r3(0.1 + 0.5 * u(rng)), br = r3(0.1 + 0.5 * u(rng));
            const double tf = r3(0.1 + 0.15 * u(rng));
            p = {{-bl, 0},      {bw + br, 0}, {bw + br, tf}, {bw, tf},
                 {bw, tf + hw}, {0, tf + hw}, {0, tf},       {-bl, tf}};
            break;
        }
        case 2: {  // flange with a web piece below, leaning a little
            const double b = r3(1.0 + 2.0 * u(rng)), t = r3(0.15 + 0.1 * u(rng));
            const double x = r3(0.3 * b + 0.3 * b * u(rng)), bw = r3(0.2 + 0.2 * u(rng));
            const double h = r3(0.1 + 0.3 * u(rng)), lean = r3(0.03 * u(rng));
            p = {{0, 0}, {b, 0}, {b, t}, {x + bw, t}, {x + bw + lean, t + h}, {x + lean, t + h},
                 {x, t}, {0, t}};
            break;
        }
        case 4: {  // web with a long thin haunch of the flange beside it
            const double bw = r3(0.15 + 0.25 * u(rng)), hw = r3(0.4 + 0.6 * u(rng));
            const double L = r3(1.0 + 3.0 * u(rng)), t0 = r3(0.03 + 0.1 * u(rng));
            const double t1 = r3(0.002 + 0.02 * u(rng)), x = r3(0.02 + 0.1 * u(rng));
            p = {{0, 0}, {0, hw}, {bw, hw}, {bw, t0}, {bw + L, t1}, {bw + L, 0}, {x, 0}};
            break;
        }
        default: {  // trapezoid
            const double b1 = r3(0.3 + 0.7 * u(rng)), b2 = r3(0.2 + 0.7 * u(rng));
            const double h = r3(0.2 + 0.8 * u(rng)), s = r3(0.3 * (u(rng) - 0.5));
            p = {{0, 0}, {b1, 0}, {s + b2, h}, {s, h}};
            break;
        }
    }
    double a2 = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        a2 += a.y * b.z - b.y * a.z;
    }
    if (a2 < 0.0) std::reverse(p.begin(), p.end());
    return p;
}

struct Value {
    float TWS, TWM;
};

// The collocation of p listed from corner `start`, each coordinate moved by
// `nudge` units in its last place (as the same corners rounded elsewhere).
Value solve(const Poly& p, std::size_t start, const std::vector<int>& nudge) {
    torsion_test::Harness h;
    AnalysisState& s = h.s();
    rec::KOOR& k = s.koor;
    k.NN = static_cast<int>(p.size());
    auto last_digits = [](float v, int units) {
        for (int i = 0; i < std::abs(units); ++i) {
            v = std::nextafter(v, units > 0 ? 1e30f : -1e30f);
        }
        return v;
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::size_t c = (start + i) % p.size();
        k.XX(static_cast<int>(i) + 1) = last_digits(static_cast<float>(p[c].y), nudge[2 * c]);
        k.YY(static_cast<int>(i) + 1) = last_digits(static_cast<float>(p[c].z), nudge[2 * c + 1]);
    }
    potential_torsion(s, false);
    return {s.tost.TWS, s.tost.TWM};
}

}  // namespace

// Random webs of inverted Ts on a piece of flange (thick or thin), Ts, flanges
// with a leaning web piece, trapezoids, and webs with a long thin haunch of the
// flange beside them (whose constant is a small difference of large area
// integrals), each listed from every corner and with its corners moved in their
// last digits: both estimates within 0.5 % of each other over all of these,
// and near the finite-difference constant. In single precision the area
// integrals scattered the haunched webs' constants by up to 10 %.
TEST(PotentialStartCorner, OneValueForEveryStartingCornerAndLastDigit) {
    std::mt19937 rng(86003u);
    std::uniform_int_distribution<int> ulp(-3, 3);
    for (int n = 0; n < 30; ++n) {
        const int kind = n % 5;
        const Poly p = random_polygon(rng, kind);
        SCOPED_TRACE("polygon " + std::to_string(n) + " kind " + std::to_string(kind));
        const double fd = torsion_test::fd_torsion_constant(p, 20);
        double lo[2] = {1e30, 1e30}, hi[2] = {0.0, 0.0};
        for (std::size_t start = 0; start < p.size(); ++start) {
            for (int d = 0; d < 3; ++d) {
                std::vector<int> nudge(2 * p.size(), 0);
                if (d > 0) {
                    for (int& u : nudge) u = ulp(rng);
                }
                const Value v = solve(p, start, nudge);
                const double x[2] = {v.TWS, v.TWM};
                for (int e = 0; e < 2; ++e) {
                    lo[e] = std::min(lo[e], x[e]);
                    hi[e] = std::max(hi[e], x[e]);
                }
            }
        }
        for (int e = 0; e < 2; ++e) {
            ASSERT_GT(lo[e], 0.0) << (e == 0 ? "TWS" : "TWM");
            EXPECT_LE(hi[e] / lo[e] - 1.0, 0.005) << (e == 0 ? "TWS" : "TWM");
            // The finite-difference grid resolves the thin haunch less well.
            const double tol = kind == 4 ? 0.08 : 0.03;
            EXPECT_NEAR(lo[e], fd, tol * fd);
            EXPECT_NEAR(hi[e], fd, tol * fd);
        }
    }
}
