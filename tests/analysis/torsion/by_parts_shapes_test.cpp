// T, inverted T and I sections by parts wherever they lie: the classification,
// the parts and their constants are those of the stored corners moved to the
// origin; a flange whose tips differ in depth is valued as its polygon, not as a
// full-width rectangle of the deeper depth; and a piece of the compressed body
// that the neutral axis cuts off from the rest is valued, not dropped. The
// constants are checked against the finite-difference solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "analysis/core/state.hpp"
#include "analysis/driver/pruef1.hpp"
#include "analysis/torsion/body_resistance.hpp"
#include "fd_torsion.hpp"
#include "generated_shapes.hpp"
#include "torsion_harness.hpp"

namespace {

using torsion_test::fd_torsion_constant;
using torsion_test::Pt;
using Poly = std::vector<Pt>;

double area(const Poly& p) {
    double a = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt& u = p[i];
        const Pt& v = p[(i + 1) % p.size()];
        a += u.y * v.z - v.y * u.z;
    }
    return 0.5 * a;
}

// The compressed side of the line through a and b (z downwards): the side where
// `inside` lies. Corners of the outline in its order, with the crossing points
// inserted, starting from the first corner, as the clipping hands the body on.
Poly compressed(const Poly& o, Pt a, Pt b, Pt inside) {
    const double ny = b.z - a.z, nz = a.y - b.y;
    const double sgn = (inside.y - a.y) * ny + (inside.z - a.z) * nz > 0.0 ? 1.0 : -1.0;
    const auto f = [&](const Pt& p) { return sgn * ((p.y - a.y) * ny + (p.z - a.z) * nz); };
    Poly r;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const Pt& p = o[i];
        const Pt& q = o[(i + 1) % o.size()];
        const double fp = f(p), fq = f(q);
        if (fp >= 0.0) r.push_back(p);
        if ((fp >= 0.0) != (fq >= 0.0)) {
            const double t = fp / (fp - fq);
            r.push_back({p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)});
        }
    }
    return r;
}

struct Result {
    int LTOP = 0;
    bool aborted = false;
    float TW[3] = {}, ZN[3] = {}, XM[3] = {}, YM[3] = {};
    Poly part[3];                 // the polygon of each part
    bool potential[3] = {};       // solved as a polygon (not by a rectangle rule)
    double thick[3] = {};         // mean thickness 2 A / perimeter of each part
    double B[3] = {}, D[3] = {};  // sides of a part taken by a rectangle rule
    std::string report;
};

double mean_thickness(const Poly& p) {
    double perimeter = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt& u = p[i];
        const Pt& v = p[(i + 1) % p.size()];
        perimeter += std::hypot(v.y - u.y, v.z - u.z);
    }
    return perimeter > 0.0 ? 2.0 * std::fabs(area(p)) / perimeter : 0.0;
}

// The outline (any order, as typed) moved by (dy, dz) in single precision; with
// a line (a, b, inside) the compressed body of that side, otherwise the whole
// section without strains. Coordinates of the results go back about the move.
Result run(const Poly& outline, double dy, double dz, const Pt* line = nullptr,
           bool as_equilibrium = false, double beta = 0.0) {
    torsion_test::Harness h;
    AnalysisState& s = h.s();
    s.steu.DIFZ = 10.0f;
    s.steu.FAKZ = 1000.0f;
    s.werk.EB = 3.0e7f;
    s.werk.B(1) = 2.8e7f;
    const int NB = static_cast<int>(outline.size());
    s.dims.NB = NB;
    Arr1<float, 51> XB{"XB"}, YB{"YB"};
    Arr1<float, 55> Y1{"Y1"}, Z1{"Z1"};
    for (int i = 1; i <= NB; ++i) {
        XB(i) = static_cast<float>(outline[static_cast<std::size_t>(i - 1)].y + dy);
        YB(i) = static_cast<float>(outline[static_cast<std::size_t>(i - 1)].z + dz);
    }
    Result r;
    int KOPFST = 0;
    PRUEF1(s, r.LTOP, KOPFST, XB, YB, Y1, Z1);
    if (r.LTOP == 0) return r;
    s.koto.KOPFST = KOPFST;
    s.koto.NN = NB;
    for (int i = 1; i <= NB; ++i) {
        s.koto.XR(i) = XB(i);
        s.koto.YR(i) = YB(i);
    }
    Arr1<float, 55> XD{"XD"}, YD{"YD"};
    int KTO = 0, KTW = 0, KOMPLETT = 0;
    if (line == nullptr) {
        TORWID_0(s, 1, 0, KTO, KTW, XB, YB, XD, YD, 0.0f, 0.0f, 0.0f, 0.0f, KOMPLETT);
    } else {
        // The stored outline about the move, clipped in double precision.
        Poly o;
        for (int i = 1; i <= NB; ++i) {
            o.push_back({static_cast<double>(XB(i)) - dy, static_cast<double>(YB(i)) - dz});
        }
        const Poly b = compressed(o, line[0], line[1], line[2]);
        const double ny = line[1].z - line[0].z, nz = line[0].y - line[1].y;
        double lo = 0.0, zb = 0.0, zo = 0.0;
        for (const Pt& p : b) zb += p.z / static_cast<double>(b.size());
        for (const Pt& p : o) zo += p.z / static_cast<double>(o.size());
        s.dims.ND = static_cast<int>(b.size());
        // As the equilibrium hands it on: formed relative to a point of the
        // section (here the move) and given back in the input axes.
        AnalysisState::NearBody& nb = s.near_body;
        nb.ND = as_equilibrium ? static_cast<int>(b.size()) : 0;
        nb.ry = static_cast<float>(dy);
        nb.rz = static_cast<float>(dz);
        for (std::size_t i = 0; i < b.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            XD(k) = static_cast<float>(b[i].y + dy);
            YD(k) = static_cast<float>(b[i].z + dz);
            const double t = (b[i].y - line[0].y) * ny + (b[i].z - line[0].z) * nz;
            s.aldi.YBD(k) = static_cast<float>(t);
            lo = std::max(lo, std::fabs(t));
            if (as_equilibrium) {
                nb.XD(k) = static_cast<float>(b[i].y);
                nb.YD(k) = static_cast<float>(b[i].z);
                nb.YBD(k) = s.aldi.YBD(k);
                XD(k) = nb.XD(k) + nb.ry;
                YD(k) = nb.YD(k) + nb.rz;
            }
        }
        s.verf.DY = 0.0f;
        s.verf.AE = static_cast<float>(-0.002 / lo);
        s.verf.RZM = 0.001f;
        s.verf.BETA = static_cast<float>(beta);
        TORWID_0(s, 2, zb > zo ? 1 : 0, KTO, KTW, XB, YB, XD, YD, 0.0f, 0.0f, 0.0f, 0.0f, KOMPLETT);
    }
    r.aborted = s.einaus.NDA < 0;
    r.report = h.screen();
    for (int k = 1; k <= 3; ++k) {
        r.TW[k - 1] = s.tost.TW(k);
        r.ZN[k - 1] = s.towe.ZN(k);
        r.XM[k - 1] = static_cast<float>(static_cast<double>(s.towe.XMM(k)) - dy);
        r.YM[k - 1] = static_cast<float>(static_cast<double>(s.towe.YMM(k)) - dz);
        const Arr1<float, 10>& X = k == 1 ? s.aldi.XZ1 : k == 2 ? s.aldi.XZ2 : s.aldi.XZ3;
        const Arr1<float, 10>& Y = k == 1 ? s.aldi.YZ1 : k == 2 ? s.aldi.YZ2 : s.aldi.YZ3;
        const bool potential = s.towe.TWS(k) != 0.0f || s.towe.TWM(k) != 0.0f;
        const int n = static_cast<int>(s.towe.ZN(k));
        r.potential[k - 1] = potential;
        for (int i = 1; n < 10 && i <= n; ++i) {
            r.part[k - 1].push_back(
                {static_cast<double>(X(i)) - dy, static_cast<double>(Y(i)) - dz});
        }
        if (potential) {
            r.thick[k - 1] = mean_thickness(r.part[k - 1]);
        } else if (n > 0 && n < 10) {
            const double B = std::fabs(static_cast<double>(X(n + 1)));
            const double D = std::fabs(static_cast<double>(Y(n + 1)));
            r.thick[k - 1] = B + D > 0.0 ? B * D / (B + D) : 0.0;
            r.B[k - 1] = B;
            r.D[k - 1] = D;
        }
    }
    return r;
}

// The outline as stored at (dy, dz), moved back to the origin: what a section
// typed far out holds, with the rounding of its coordinates there.
Poly stored_about(const Poly& o, double dy, double dz) {
    Poly r;
    for (const Pt& p : o) {
        r.push_back({static_cast<double>(static_cast<float>(p.y + dy)) - dy,
                     static_cast<double>(static_cast<float>(p.z + dz)) - dz});
    }
    return r;
}

// Same classification, same parts, constants within `rel` (a part below a
// ten-thousandth of the whole within that share of the whole), shear centres
// within 2 mm. Far out the compressed body itself comes in single precision:
// its corners are rounded by up to half a spacing `delta` there, which moves a
// part of mean thickness t by about 3 delta / t of its constant (and its shear
// centre by about delta); a part with a thin strip of the web beside it (a
// crossing point a few centimetres from a web face) moves more, so four times
// that is allowed.
void expect_same(const Result& at, const Result& far, double rel, double delta,
                 const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(far.LTOP, at.LTOP);
    EXPECT_FALSE(far.aborted);
    const double total = static_cast<double>(at.TW[0] + at.TW[1] + at.TW[2]);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(far.ZN[k], at.ZN[k]) << "part " << k + 1;
        const double a = static_cast<double>(at.TW[k]);
        const double rounding = at.thick[k] > 0.0 ? 12.0 * delta / at.thick[k] : 0.0;
        EXPECT_NEAR(static_cast<double>(far.TW[k]), a,
                    std::max({rel * a, rounding * a, 1e-4 * total}))
            << "part " << k + 1;
        if (at.TW[k] > 0.0f) {
            EXPECT_NEAR(far.XM[k], at.XM[k], 0.002 + 2.0 * delta) << "part " << k + 1;
            EXPECT_NEAR(far.YM[k], at.YM[k], 0.002 + 2.0 * delta) << "part " << k + 1;
        }
    }
}

// Half the spacing of single precision at a coordinate of size v.
double half_spacing(double v) {
    return 0.5 * std::ldexp(1.0, std::ilogb(std::fabs(v) + 1.0) - 23);
}

// The I section 2.59 m deep with haunches of 0.049 and 0.094 m under a bottom
// flange 0.148 m deep at its tips.
const Poly kDeepI = {{-0.8915, 2.5926}, {-0.8915, 2.4448}, {-0.2001, 2.3958}, {-0.2001, 0.2165},
                     {-0.7307, 0.2165}, {-0.7307, 0.0},    {1.1231, 0.0},     {1.1231, 0.2165},
                     {-0.041, 0.2165},  {-0.041, 2.3513},  {0.8018, 2.4448},  {0.8018, 2.5926}};

// A genuine T, inverted T or I at random, as the case number n selects it.
Poly generated_outline(std::mt19937& rng, int n) {
    const auto U = [&rng](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    return torsion_test::generated_shape(U, n).outline;
}

// The outline's extent along y and z.
struct Extent {
    double ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
};

Extent extent_of(const Poly& p) {
    Extent e;
    for (const Pt& c : p) {
        e.ymin = std::min(e.ymin, c.y);
        e.ymax = std::max(e.ymax, c.y);
        e.zmin = std::min(e.zmin, c.z);
        e.zmax = std::max(e.zmax, c.z);
    }
    return e;
}

// The outline mirrored about the vertical axis, still clockwise.
Poly mirror_image(const Poly& o) {
    Poly p;
    for (auto it = o.rbegin(); it != o.rend(); ++it) p.push_back({-it->y, it->z});
    return p;
}

}  // namespace

// Moved diagonally the deep I once got a bottom-flange part 152 times too
// large: its equivalent rectangle took the area of the flange polygon from
// coordinates of some kilometres in single precision.
TEST(TorsionShapes, DeepISectionKeepsItsValuesFarFromTheOrigin) {
    const Result origin = run(kDeepI, 0.0, 0.0);
    ASSERT_EQ(origin.LTOP, 2);
    EXPECT_NEAR(origin.TW[2], 3.47542e-3f, 1e-5f * 3.47542e-3f);
    for (const auto& m :
         {std::pair{3000.0, 7000.0}, std::pair{-3000.0, -7000.0}, std::pair{1000.0, 3000.0},
          std::pair{1000.0, 1000.0}, std::pair{9984.0, -9984.0}}) {
        const Poly stored = stored_about(kDeepI, m.first, m.second);
        expect_same(run(stored, 0.0, 0.0), run(stored, m.first, m.second), 0.005, 0.0,
                    "moved by " + std::to_string(m.first) + ", " + std::to_string(m.second));
    }
}

// An I 0.94 m deep whose bottom flange is 0.217 m deep over 0.20 m on the left
// and tapers to 0.128 m over 1.035 m on the right: a full-width rectangle of
// the deeper depth valued it at 1.49 times its own polygon and above the whole
// section's constant. Valued as its polygon, it stays within 5 % of the
// finite-difference constant, and the parts stay below the whole.
TEST(TorsionShapes, FlangeWhoseTipsDifferInDepthIsValuedAsItsPolygon) {
    const Poly I = {{0.0, 0.94},  {0.0, 0.723}, {0.2, 0.723},   {0.2, 0.15},
                    {-0.3, 0.15}, {-0.3, 0.0},  {0.9, 0.0},     {0.9, 0.15},
                    {0.4, 0.15},  {0.4, 0.723}, {1.435, 0.812}, {1.435, 0.94}};
    const Poly bottom = {I[0], I[1], I[2], I[9], I[10], I[11]};
    const double flange = fd_torsion_constant(bottom, 20);
    const double whole = fd_torsion_constant(I, 20);
    for (const double d : {0.0, 5000.0}) {
        const Result r = run(I, d, 1.4 * d);
        ASSERT_EQ(r.LTOP, 2);
        EXPECT_LE(r.TW[2], 1.05 * flange);
        EXPECT_GE(r.TW[2], 0.95 * flange);
        EXPECT_LE(r.TW[0] + r.TW[1] + r.TW[2], 1.05 * whole);
    }
}

// A T deck with a haunch on one side (flanges 1.4 m sloping from 0.30 to 0.20 m
// and 3.2 x 0.20 m, web 0.4 m): an axis from the web's left side up to the top
// of the long flange's tip leaves the section through the web's right side and
// enters it again under the flange, so the body is the lower web and a flange
// tip joined along the axis. Both pieces are valued within 3 % of their own
// finite-difference constants, at the origin and far out; the flange tip was
// once dropped as a rectangle of no size.
TEST(TorsionShapes, FlangeTipCutOffByTheAxisIsValued) {
    const Poly deck = {{0.0, 1.2}, {0.0, 0.3}, {-1.4, 0.2}, {-1.4, 0.0},
                       {3.6, 0.0}, {3.6, 0.2}, {0.4, 0.2},  {0.4, 1.2}};
    struct Line {
        Pt a, b, inside;
    };
    const Line lines[] = {
        {{0.0, 1.066}, {3.6, 0.016}, {0.2, 1.2}},   // sagging, the right tip on top
        {{0.4, 1.05}, {-1.4, 0.05}, {0.2, 1.2}},    // the left (haunched) tip
        {{0.0, 1.089}, {-1.4, -0.1}, {-1.0, 0.1}},  // the left tip leads, a web corner follows
        // Hogging about the left tip: the tip is the larger piece and the body
        // left once the web corner is cut off lies wholly in the flange, though
        // the compressed zone as a whole lies on the lower side.
        {{0.0, 1.089}, {-0.97, 0.0}, {0.0, 1.2}},
    };
    for (const Line& l : lines) {
        const Pt line[3] = {l.a, l.b, l.inside};
        Poly stored = stored_about(deck, 5000.0, 7000.0);
        const Result at = run(stored, 0.0, 0.0, line);
        const Poly body = compressed(stored, l.a, l.b, l.inside);
        SCOPED_TRACE(std::to_string(body.size()) + " body corners");
        ASSERT_FALSE(at.aborted) << at.report;
        EXPECT_EQ(at.report.find("NICHT MÖGLICH"), std::string::npos) << at.report;
        int parts = 0;
        for (int k = 0; k < 3; ++k) {
            if (at.TW[k] <= 0.0f) continue;
            ++parts;
            ASSERT_FALSE(at.part[k].empty());
            const double fd = fd_torsion_constant(at.part[k], 20);
            EXPECT_NEAR(at.TW[k], fd, 0.03 * fd) << "part " << k + 1;
        }
        EXPECT_EQ(parts, 2);
        // The two pieces make up the body.
        const double parts_area =
            std::fabs(area(at.part[0])) + std::fabs(area(at.part[1])) + std::fabs(area(at.part[2]));
        EXPECT_NEAR(parts_area, std::fabs(area(body)), 1e-3 * std::fabs(area(body)));
        expect_same(at, run(stored, 5000.0, 7000.0, line), 0.005, half_spacing(7000.0),
                    "moved by 5000, 7000");
    }
}

// Genuine T, inverted T and I outlines at random (haunches on either side,
// tips of different depth, leaning webs), typed from any corner, with their
// mirror images: uncracked and with compressed bodies all round, each gets the
// same classification, parts and constants as its stored corners moved to the
// origin, at positions out to the bound of the coordinates; the uncracked
// parts never sum above the whole section's finite-difference constant.
TEST(TorsionShapes, GeneratedOutlinesKeepTheirValuesAnywhere) {
    std::mt19937 rng(80);
    const auto r4 = [](double v) { return std::round(v * 1e4) / 1e4; };
    const double moves[][2] = {{3000, 7000}, {-7000, -3000}, {9984, -9984}};
    int runs = 0;
    for (int n = 0; n < 12; ++n) {
        const Poly o = generated_outline(rng, n);
        for (int mirror = 0; mirror < 2; ++mirror) {
            Poly p = mirror == 1 ? mirror_image(o) : o;
            std::rotate(p.begin(), p.begin() + (n + 3 * mirror) % static_cast<int>(p.size()),
                        p.end());
            for (Pt& c : p) c = {r4(c.y), r4(c.z)};
            SCOPED_TRACE("shape " + std::to_string(n) + (mirror ? " mirrored" : ""));
            const auto [ymin, ymax, zmin, zmax] = extent_of(p);
            const Result whole = run(p, 0.0, 0.0);
            ASSERT_EQ(whole.LTOP, 2);
            EXPECT_LE(whole.TW[0] + whole.TW[1] + whole.TW[2], 1.05 * fd_torsion_constant(p, 12));
            for (int c = 0; c < 7; ++c) {
                // c 0: uncracked; then axes all round through a point of the section.
                const double th = 0.9 * c;
                const Pt mid{0.5 * (ymin + ymax), zmin + (0.3 + 0.1 * (c % 3)) * (zmax - zmin)};
                const Pt line[3] = {mid,
                                    {mid.y + std::cos(th), mid.z + std::sin(th)},
                                    {mid.y - std::sin(th), mid.z + std::cos(th)}};
                for (const auto& m : moves) {
                    const Poly stored = stored_about(p, m[0], m[1]);
                    const Result at = run(stored, 0.0, 0.0, c == 0 ? nullptr : line);
                    if (at.aborted) continue;
                    ++runs;
                    const double delta =
                        c == 0 ? 0.0 : half_spacing(std::max(std::fabs(m[0]), std::fabs(m[1])));
                    expect_same(at, run(stored, m[0], m[1], c == 0 ? nullptr : line), 0.005, delta,
                                "line " + std::to_string(c) + " moved by " + std::to_string(m[0]) +
                                    ", " + std::to_string(m[1]));
                }
            }
        }
    }
    EXPECT_GT(runs, 400);
}

// A T whose web meets the flange 0.12 m lower on the right (a haunch) than on
// the left, compressed nearly whole by an axis through the flange's left end:
// the web part's rectangle of the left side's height took the trapezoid at
// 1.06 times its constant. It is the rectangle of the web's area now, below
// the trapezoid's finite-difference constant, and the parts stay below the
// body's.
TEST(TorsionShapes, WebRectangleDoesNotExceedItsPolygon) {
    const Poly T = {{0.0, 1.6214}, {0.0, 0.2567},    {-0.9474, 0.2567}, {-0.9474, 0.0},
                    {2.5107, 0.0}, {2.5107, 0.2448}, {0.3947, 0.3753},  {0.3947, 1.6214}};
    const Pt line[3] = {{-0.0158, 0.2567}, {0.1324, 0.0}, {0.2, 1.0}};
    const Poly web = {{0.0, 1.6214}, {0.0, 0.2567}, {0.3947, 0.3753}, {0.3947, 1.6214}};
    const double fd = fd_torsion_constant(web, 20);
    const double body = fd_torsion_constant(compressed(T, line[0], line[1], line[2]), 12);
    for (const double d : {0.0, 5000.0}) {
        const Result r = run(T, d, d, line);
        ASSERT_FALSE(r.aborted) << r.report;
        EXPECT_GT(r.TW[1], 0.85 * fd);
        EXPECT_LE(r.TW[1], 1.05 * fd);
        EXPECT_LE(r.TW[0] + r.TW[1] + r.TW[2], 1.05 * body);
    }
}

namespace {

// Distance of q from the contour of p.
double contour_distance(const Poly& p, Pt q) {
    double d = 1e30;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt a = p[i], b = p[(i + 1) % p.size()];
        const double ly = b.y - a.y, lz = b.z - a.z, l2 = ly * ly + lz * lz;
        const double t =
            l2 > 0.0 ? std::clamp(((q.y - a.y) * ly + (q.z - a.z) * lz) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(a.y + t * ly - q.y, a.z + t * lz - q.z));
    }
    return d;
}

// The parts of a cracked body against the body: every part solved as a
// polygon lies within the body (points along its sides inside or on the
// contour within a thousandth of the section), every part stays within 5 % of
// the finite-difference constant of its own polygon, and the parts together
// stay within 5 % of the body's constant. Returns whether any part was valued.
bool expect_parts_within(const Result& r, const Poly& body, double size) {
    const double sum =
        static_cast<double>(r.TW[0]) + static_cast<double>(r.TW[1]) + static_cast<double>(r.TW[2]);
    if (sum == 0.0) return false;
    for (int k = 0; k < 3; ++k) {
        const Poly& part = r.part[k];
        if (r.TW[k] <= 0.0f || part.empty()) continue;
        // A rectangle rule may stand for a polygon of a mean depth.
        for (std::size_t i = 0; r.potential[k] && i < part.size(); ++i) {
            const Pt a = part[i], b = part[(i + 1) % part.size()];
            for (int m = 0; m < 8; ++m) {
                const Pt q{a.y + m / 8.0 * (b.y - a.y), a.z + m / 8.0 * (b.z - a.z)};
                EXPECT_TRUE(torsion_test::fd_inside(body, q.y, q.z) ||
                            contour_distance(body, q) <= 2e-3 * size)
                    << "part " << k + 1 << " leaves the body at " << q.y << ", " << q.z;
            }
        }
        EXPECT_LE(static_cast<double>(r.TW[k]), 1.05 * fd_torsion_constant(part, 16))
            << "part " << k + 1;
    }
    EXPECT_LE(sum, 1.05 * fd_torsion_constant(body, 12));
    return true;
}

struct CrackedCase {
    const char* what;
    Poly outline;
    Pt line[3];  // two points of the neutral axis and a point on the compressed side
};

}  // namespace

// Cracked T, inverted T and I bodies whose split once took part polygons over
// the void under a haunched flange or a flange of its own depth (a web
// reaching out to the flange tip, a flange closed across the web below the
// axis): parts up to 12 times the body's constant. The parts lie within the
// body now, or the body is valued whole, or, where it cannot be, the load case
// reports it; at the origin and far out.
TEST(TorsionShapes, CrackedPartsStayWithinTheBody) {
    const CrackedCase cases[] = {
        {"I, haunched top flange, axis down the web to the bottom flange",
         {{-1.0479, 2.4752},
          {-1.0479, 2.2135},
          {0.0712, 2.2135},
          {0.0, 0.1835},
          {-1.4371, 0.1835},
          {-1.4371, 0.0},
          {1.4465, 0.0},
          {1.4465, 0.2706},
          {0.4542, 0.4129},
          {0.5254, 2.3416},
          {1.0765, 2.3416},
          {1.0765, 2.4752}},
         {{0.0047, 1.4851}, {-0.1195, 0.4929}, {0.9970, 1.3609}}},
        {"I, axis steep through the web: the bottom flange tip cut off",
         {{-0.5660, 2.1002},
          {-0.5660, 1.8163},
          {-0.2459, 1.8163},
          {-0.2459, 0.1937},
          {-0.4666, 0.1937},
          {-0.4666, 0.0},
          {0.4672, 0.0},
          {0.4672, 0.1853},
          {0.0, 0.1853},
          {0.0, 1.8701},
          {0.2761, 1.8701},
          {0.2761, 2.1002}},
         {{-0.0494, 0.6301}, {-0.1736, -0.3622}, {0.9429, 0.5058}}},
        {"I with a haunched flange tip, the same",
         {{-0.6446, 1.4113},
          {-0.6446, 1.1762},
          {-0.2369, 1.1762},
          {-0.2369, 0.1924},
          {-0.5954, 0.1609},
          {-0.5954, 0.0},
          {0.6660, 0.0},
          {0.6660, 0.1598},
          {0.0, 0.1598},
          {0.0, 1.2056},
          {0.3518, 1.2056},
          {0.3518, 1.4113}},
         {{0.0107, 0.8468}, {-0.1135, -0.1455}, {1.0030, 0.7226}}},
        {"I, long haunched flange cut near its tip",
         {{-0.6329, 1.8512},
          {-0.6329, 1.6326},
          {-0.2584, 1.6326},
          {-0.2584, 0.4188},
          {-3.1101, 0.2794},
          {-3.1101, 0.0},
          {0.6621, 0.0},
          {0.6621, 0.1778},
          {0.0, 0.1778},
          {0.0, 1.6170},
          {1.1945, 1.6170},
          {1.1945, 1.8512}},
         {{-0.9578, 1.1107}, {-1.4139, 0.2208}, {-0.0679, 0.6546}}},
        {"I with a leaning web, axis across the web",
         {{-0.1761, 1.9027},
          {-0.1761, 1.7758},
          {0.0833, 1.7758},
          {0.0, 0.2335},
          {-0.3661, 0.2335},
          {-0.3661, 0.0},
          {0.6676, 0.0},
          {0.6676, 0.2335},
          {0.3303, 0.2335},
          {0.4136, 1.7758},
          {0.8971, 1.7758},
          {0.8971, 1.9027}},
         {{0.2655, 1.1416}, {0.8082, 0.3017}, {1.1055, 1.6843}}},
        {"T with a haunch on the long side, axis from the web to the tip",
         {{-0.3211, 2.1725},
          {-0.3211, 0.1642},
          {-2.8799, 0.1642},
          {-2.8799, 0.0},
          {1.7214, 0.0},
          {1.7214, 0.1642},
          {0.0, 0.2747},
          {0.0, 2.1725}},
         {{-0.5793, 1.3035}, {-1.1219, 2.1435}, {-1.4192, 0.7608}}},
        {"T with a leaning web and a haunch: the web rectangle of its left side's height",
         {{-0.1962, 1.5853},
          {-0.2523, 0.2260},
          {-2.9287, 0.2260},
          {-2.9287, 0.0},
          {1.6595, 0.0},
          {1.6595, 0.2260},
          {0.0, 0.3417},
          {0.0561, 1.5853}},
         {{-0.6346, 0.4756}, {-0.7588, -0.5167}, {0.3577, 0.3514}}},
        {"I, axis through the top flange and down the web",
         {{-0.8575, 1.1135},
          {-0.8575, 0.8493},
          {0.0, 0.8493},
          {0.0, 0.1446},
          {-1.7550, 0.1446},
          {-1.7550, 0.0},
          {0.7569, 0.0},
          {0.7569, 0.2027},
          {0.4673, 0.2027},
          {0.4673, 0.8618},
          {1.5087, 0.8618},
          {1.5087, 1.1135}},
         {{-0.1231, 0.3340}, {0.6741, -0.2696}, {0.4805, 1.1313}}},
        // Haunched Ts whose axis runs from the flange tip into the web: the
        // web's rectangle ran up to the axis's mean height over the flange
        // tip and the web, above the web piece the body holds, and valued the
        // body at 1.10 and 1.05 times its constant.
        {"T, haunch on the left, axis from the flange tip into the web",
         {{0.0, 0.7803},
          {0.0, 0.2762},
          {-1.2811, 0.2166},
          {-1.2811, 0.0},
          {1.0948, 0.0},
          {1.0948, 0.1355},
          {0.4154, 0.1701},
          {0.4154, 0.7803}},
         {{-0.0931, 0.2341}, {0.9056, 0.2841}, {-0.1431, 1.2328}}},
        {"T, short haunched flange, axis from its tip into the web",
         {{0.0, 1.5920},
          {0.0, 0.3401},
          {-0.2183, 0.2246},
          {-0.2183, 0.0},
          {1.2819, 0.0},
          {1.2819, 0.2961},
          {0.4286, 0.2961},
          {0.4286, 1.5920}},
         {{0.5318, 0.4776}, {1.4532, 0.8662}, {0.1432, 1.3990}}},
    };
    for (const CrackedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Poly body = compressed(c.outline, c.line[0], c.line[1], c.line[2]);
        double lo = 1e9, hi = -1e9;
        for (const Pt& p : c.outline) {
            lo = std::min({lo, p.y, p.z});
            hi = std::max({hi, p.y, p.z});
        }
        for (const double d : {0.0, 5000.0}) {
            const Result r = run(c.outline, d, 1.4 * d, c.line);
            if (r.aborted) {
                // A body that cannot be valued gives the pass up, with the report.
                EXPECT_NE(r.report.find("NICHT MÖGLICH"), std::string::npos) << r.report;
                continue;
            }
            const bool valued = expect_parts_within(r, body, hi - lo);
            // A body that has no torsion values says so.
            if (!valued) {
                EXPECT_NE(r.report.find("NICHT MÖGLICH"), std::string::npos);
            }
        }
    }
}

// The same property over generated T, inverted T and I outlines with their
// mirror images, cracked by axes all round at two depths.
TEST(TorsionShapes, GeneratedCrackedPartsStayWithinTheBody) {
    std::mt19937 rng(4711);
    int valued = 0;
    for (int n = 0; n < 6; ++n) {
        const Poly o = generated_outline(rng, n);
        for (int mirror = 0; mirror < 2; ++mirror) {
            const Poly p = mirror == 1 ? mirror_image(o) : o;
            double ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
            for (const Pt& c : p) {
                ymin = std::min(ymin, c.y);
                ymax = std::max(ymax, c.y);
                zmin = std::min(zmin, c.z);
                zmax = std::max(zmax, c.z);
            }
            for (int c = 0; c < 10; ++c) {
                const double th = 2.0 * 3.14159265358979 * (c % 5) / 5.0 + 0.05;
                const Pt mid{0.5 * (ymin + ymax), zmin + (c < 5 ? 0.3 : 0.6) * (zmax - zmin)};
                const Pt line[3] = {mid,
                                    {mid.y + std::cos(th), mid.z + std::sin(th)},
                                    {mid.y - std::sin(th), mid.z + std::cos(th)}};
                SCOPED_TRACE("shape " + std::to_string(n) + (mirror ? " mirrored" : "") + " axis " +
                             std::to_string(c));
                const Result r = run(p, 0.0, 0.0, line);
                if (r.aborted) continue;
                const Poly body = compressed(p, line[0], line[1], line[2]);
                if (expect_parts_within(r, body, std::max(ymax - ymin, zmax - zmin))) ++valued;
            }
        }
    }
    EXPECT_GT(valued, 90);
}

// Generated T, inverted T and I outlines with their mirror images, whole and
// cracked by axes all round, at the origin and moved by 5 km along both axes:
// the stored corners far out are classified, split and checked against the body
// as the same stored corners moved to the origin. The shape tests once took a
// rounding tolerance of the coordinates' size (2.4 mm there), so a corner 1.7
// mm from mid-height left an I without torsion values far out, and the check
// of the parts against the body took a slack of 7 mm there against 2.4 mm at
// the origin. The body is handed on as the equilibrium forms it, relative to
// the section: given back where the section lies, its crossing points would
// be rounded there (a quarter of a millimetre), and one body in a hundred
// was split otherwise far out.
TEST(TorsionShapes, GeneratedOutlinesAreSplitAsAtTheOrigin) {
    std::mt19937 rng(4711);
    const auto r4 = [](double v) { return std::round(v * 1e4) / 1e4; };
    const double m = 5000.0;
    // Axis 0: the whole section; 1 to 18 directions all round at three tenths
    // of the depth, 19 to 36 at six tenths.
    int kAxes[37];
    for (int c = 0; c < 37; ++c) kAxes[c] = c;
    int runs = 0;
    for (int n = 0; n < 30; ++n) {
        const Poly o = generated_outline(rng, n);
        for (int mirror = 0; mirror < 2; ++mirror) {
            Poly p = mirror == 1 ? mirror_image(o) : o;
            for (Pt& c : p) c = {r4(c.y), r4(c.z)};
            const auto [ymin, ymax, zmin, zmax] = extent_of(p);
            const Poly stored = stored_about(p, m, m);
            for (const int c : kAxes) {
                const double th = 2.0 * 3.14159265358979 * ((c - 1) % 18) / 18.0 + 0.05;
                const Pt mid{0.5 * (ymin + ymax), zmin + (c <= 18 ? 0.3 : 0.6) * (zmax - zmin)};
                const Pt line[3] = {mid,
                                    {mid.y + std::cos(th), mid.z + std::sin(th)},
                                    {mid.y - std::sin(th), mid.z + std::cos(th)}};
                const Pt* axis = c == 0 ? nullptr : line;
                const Result at = run(stored, 0.0, 0.0, axis, true);
                const Result far = run(stored, m, m, axis, true);
                ++runs;
                const std::string what = "shape " + std::to_string(n) +
                                         (mirror ? " mirrored" : "") + " axis " + std::to_string(c);
                EXPECT_EQ(far.aborted, at.aborted) << what;
                if (!at.aborted) expect_same(at, far, 0.005, 0.0, what);
                EXPECT_EQ(far.report.find("NICHT M") == std::string::npos,
                          at.report.find("NICHT M") == std::string::npos);
            }
        }
    }
    EXPECT_EQ(runs, 60 * static_cast<int>(std::size(kAxes)));
}

namespace {

// A T (n % 3 == 0), inverted T (n % 3 == 1) or I (n % 3 == 2) with a narrow,
// deep web (0.1 to 0.3 m wide, 1.5 to 3 m deep), flanges of their own widths
// and depths, and a haunch on one side in every other section.
Poly narrow_deep_outline(std::mt19937& rng, int n) {
    const auto U = [&rng](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    const double bw = U(0.1, 0.3), H = U(1.5, 3.0), L = U(0.2, 1.5), R = U(0.2, 1.5);
    const double tL = U(0.1, 0.25), tR = n % 2 == 0 ? tL : U(0.1, 0.25);
    const double hl = n % 4 < 2 ? U(0.02, 0.1) : 0.0;
    if (n % 3 == 2) {
        const double Lb = U(0.1, 0.8), Rb = U(0.1, 0.8), tb = U(0.1, 0.25);
        return {{-Lb, H}, {-Lb, H - tb}, {0.0, H - tb},     {0.0, tL + hl},
                {-L, tL}, {-L, 0.0},     {bw + R, 0.0},     {bw + R, tR},
                {bw, tR}, {bw, H - tb},  {bw + Rb, H - tb}, {bw + Rb, H}};
    }
    Poly t = {{0.0, H},      {0.0, tL + hl}, {-L, tL}, {-L, 0.0},
              {bw + R, 0.0}, {bw + R, tR},   {bw, tR}, {bw, H}};
    if (n % 3 == 0) return t;
    Poly f;
    for (auto it = t.rbegin(); it != t.rend(); ++it) f.push_back({it->y, H - it->z});
    return f;
}

// The number of sections a sweep runs: `fallback`, or as many as the
// environment variable TORSION_NARROW_WEB_SECTIONS asks for a longer run.
int narrow_web_sections(int fallback) {
    const char* n = std::getenv("TORSION_NARROW_WEB_SECTIONS");
    return n != nullptr ? std::atoi(n) : fallback;
}

}  // namespace

// Random T, inverted-T and I sections with narrow deep webs and their mirror
// images, cracked by axes in twelve directions (steep ones running down the
// web from a flange) at two depths, at the origin and as the same stored
// corners 6 to 8 km out: every part that holds a value has area and lies
// within 0.85 to 1.10 of the finite-difference constant of its own polygon (a
// part taken by a rectangle rule: of its rectangle's series, and never above
// its polygon), or the load case is reported as not computable without any
// value; far out the same outcome and the same parts within 0.5 %. A web
// trimmed across its whole width was once valued at 1e-18 and counted beside
// its flange. TORSION_NARROW_WEB_SECTIONS asks for a longer run,
// TORSION_NARROW_WEB_RATIOS prints the ratios.
TEST(TorsionShapes, NarrowDeepWebsValueEveryPartWithinItsPolygon) {
    const int sections = narrow_web_sections(6);
    std::mt19937 rng(1931u);
    int valued = 0, reported = 0;
    for (int n = 0; n < sections; ++n) {
        const Poly o = narrow_deep_outline(rng, n);
        const double my =
            static_cast<float>(std::uniform_real_distribution<double>(6000.0, 8000.0)(rng));
        const double mz =
            static_cast<float>(std::uniform_real_distribution<double>(-8000.0, 8000.0)(rng));
        for (int mirror = 0; mirror < 2; ++mirror) {
            const Poly p = mirror == 1 ? mirror_image(o) : o;
            const auto [ymin, ymax, zmin, zmax] = extent_of(p);
            const Poly stored = stored_about(p, my, mz);
            for (int c = 0; c < 24; ++c) {
                // Twelve directions, steep ones near the upright; two depths.
                const double th = 3.14159265358979 * (c % 12) / 12.0 + 0.03;
                const double depth = c < 12 ? 0.3 : 0.65;
                const Pt mid{0.5 * (ymin + ymax), zmin + depth * (zmax - zmin)};
                const Pt line[3] = {mid,
                                    {mid.y + std::cos(th), mid.z + std::sin(th)},
                                    {mid.y + std::sin(th), mid.z - std::cos(th)}};
                const std::string what = "section " + std::to_string(n) +
                                         (mirror ? " mirrored" : "") + " axis " + std::to_string(c);
                SCOPED_TRACE(what);
                // The neutral-axis angle: turned by it, the compressed side has
                // the smaller ordinate; beyond a quarter turn the body is handed
                // on as lying on the lower side.
                const Result at = run(stored, 0.0, 0.0, line, true, th);
                const Result far = run(stored, my, mz, line, true, th);
                const float sum = at.TW[0] + at.TW[1] + at.TW[2];
                if (at.aborted || sum == 0.0f) {
                    EXPECT_NE(at.report.find("NICHT MÖGLICH"), std::string::npos) << at.report;
                    ++reported;
                } else {
                    ++valued;
                    for (int k = 0; k < 3; ++k) {
                        if (at.TW[k] == 0.0f) continue;
                        const Poly& part = at.part[k];
                        ASSERT_GE(part.size(), 3u) << "part " << k + 1;
                        // Area beyond the rounding of the coordinates across the part.
                        const auto [py0, py1, pz0, pz1] = extent_of(part);
                        const double reach = std::max(py1 - py0, pz1 - pz0);
                        EXPECT_GT(std::fabs(area(part)),
                                  1e-6 * std::max(ymax - ymin, zmax - zmin) * reach)
                            << "part " << k + 1;
                        // A part taken by a rectangle rule is the rectangle it prints
                        // (a flange's rectangle leaves out a haunch beside the web);
                        // it never exceeds its polygon.
                        const double fd = fd_torsion_constant(part, 16);
                        const double own =
                            at.potential[k] ? fd : torsion_test::rectangle_series(at.B[k], at.D[k]);
                        const double tw = static_cast<double>(at.TW[k]);
                        EXPECT_GE(tw, 0.85 * own) << "part " << k + 1;
                        EXPECT_LE(tw, 1.10 * own) << "part " << k + 1;
                        EXPECT_LE(tw, 1.10 * fd) << "part " << k + 1;
                        if (std::getenv("TORSION_NARROW_WEB_RATIOS") != nullptr) {
                            std::printf("ratio %d %d %.4f %.4f\n", k + 1, at.potential[k] ? 1 : 0,
                                        tw / own, tw / fd);
                        }
                    }
                }
                EXPECT_EQ(far.aborted, at.aborted);
                if (!at.aborted) expect_same(at, far, 0.005, 0.0, what);
            }
        }
    }
    EXPECT_GT(valued, reported);
    if (std::getenv("TORSION_NARROW_WEB_RATIOS") != nullptr) {
        std::printf("valued %d reported %d\n", valued, reported);
    }
}

// Generated I sections (shapes 23 and 26 of the sweep above) whose compressed
// zone takes the top flange's tip, the web's side and, cut off by the axis, a
// tip of the bottom flange, handed on as lying on the lower side: the split
// holds the flange it takes as part 3, so the bottom flange's piece finds its
// own part taken. It is valued as the free part nearest to it, the web, with
// its own corners (printed as "ANTEIL DES STEGES"), and the load case keeps its
// values, each part within 0.85 to 1.10 of its polygon's finite-difference
// constant; without that rule the body was reported as not computable.
TEST(TorsionShapes, PieceWhosePartIsTakenIsValuedAsTheNearestFreePart) {
    std::mt19937 rng(4711);
    const auto r4 = [](double v) { return std::round(v * 1e4) / 1e4; };
    Poly shapes[27];
    for (int n = 0; n < 27; ++n) shapes[n] = generated_outline(rng, n);
    struct Case {
        int shape, mirror, axis;
    };
    for (const Case& c : {Case{26, 0, 14}, Case{26, 0, 31}, Case{26, 1, 24}, Case{23, 1, 30}}) {
        Poly p = c.mirror == 1 ? mirror_image(shapes[c.shape]) : shapes[c.shape];
        for (Pt& q : p) q = {r4(q.y), r4(q.z)};
        const auto [ymin, ymax, zmin, zmax] = extent_of(p);
        const double th = 2.0 * 3.14159265358979 * ((c.axis - 1) % 18) / 18.0 + 0.05;
        const Pt mid{0.5 * (ymin + ymax), zmin + (c.axis <= 18 ? 0.3 : 0.6) * (zmax - zmin)};
        const Pt line[3] = {mid,
                            {mid.y + std::cos(th), mid.z + std::sin(th)},
                            {mid.y - std::sin(th), mid.z + std::cos(th)}};
        SCOPED_TRACE("shape " + std::to_string(c.shape) + (c.mirror ? " mirrored" : "") + " axis " +
                     std::to_string(c.axis));
        const Result r = run(p, 0.0, 0.0, line, true);
        ASSERT_FALSE(r.aborted) << r.report;
        EXPECT_EQ(r.report.find("NICHT MÖGLICH"), std::string::npos);
        // The web holds the piece: its polygon lies in the bottom flange's
        // tip, below the web's bottom.
        ASSERT_GT(r.TW[1], 0.0f);
        ASSERT_GT(r.TW[2], 0.0f);
        const auto [wy0, wy1, wz0, wz1] = extent_of(r.part[1]);
        EXPECT_GT(wz0, zmax - 0.35 * (zmax - zmin));
        for (int k = 0; k < 3; ++k) {
            if (r.TW[k] == 0.0f || !r.potential[k]) continue;
            const double fd = fd_torsion_constant(r.part[k], 16);
            EXPECT_GE(static_cast<double>(r.TW[k]), 0.85 * fd) << "part " << k + 1;
            EXPECT_LE(static_cast<double>(r.TW[k]), 1.10 * fd) << "part " << k + 1;
        }
    }
}
