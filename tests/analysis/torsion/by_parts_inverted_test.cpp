// Torsion by parts of the inverted T with the real solver: the compressed body
// of straight neutral axes through the flange and into the web is split into a
// flange part and a web part that lie inside the body, do not overlap and
// together make up the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/equilibrium/clipping.hpp"
#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/potential_solver.hpp"
#include "analysis/torsion/result_tables.hpp"
#include "by_parts_fixture.hpp"
#include "torsion_harness.hpp"

using by_parts_test::Parts;
using torsion_test::Corner;

namespace {

using Poly = std::vector<Corner>;

// Inverted T: flange 1.0 x 0.15 at the bottom (z 0.65 to 0.8), web 0.3 wide up
// to z 0.
const Poly kInvT = {{-0.5f, 0.8f}, {-0.5f, 0.65f}, {-0.15f, 0.65f}, {-0.15f, 0.0f},
                    {0.15f, 0.0f}, {0.15f, 0.65f}, {0.5f, 0.65f},   {0.5f, 0.8f}};

double d(float v) {
    return static_cast<double>(v);
}

double area(const Poly& p) {
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Corner& u = p[i];
        const Corner& v = p[(i + 1) % p.size()];
        a += d(u.y) * d(v.z) - d(v.y) * d(u.z);
    }
    return 0.5 * a;
}

// Whether the point lies in the polygon or within tol of its boundary.
bool inside(const Poly& p, const Corner& c, double tol) {
    const double y = d(c.y), z = d(c.z);
    bool in = false;
    for (size_t i = 0; i < p.size(); ++i) {
        const Corner& u = p[i];
        const Corner& v = p[(i + 1) % p.size()];
        const double uy = d(u.y), uz = d(u.z), vy = d(v.y), vz = d(v.z);
        const double ey = vy - uy, ez = vz - uz;
        const double len2 = ey * ey + ez * ez;
        double f = len2 > 0.0 ? ((y - uy) * ey + (z - uz) * ez) / len2 : 0.0;
        f = std::clamp(f, 0.0, 1.0);
        if (std::hypot(y - (uy + f * ey), z - (uz + f * ez)) <= tol) return true;
        if ((uz > z) != (vz > z) && y < uy + (z - uz) * ey / ez) in = !in;
    }
    return in;
}

// Whether the point lies in the inverted T (flange or web rectangle).
bool inside_section(const Corner& c, double tol) {
    const double y = d(c.y), z = d(c.z);
    const bool flange = y >= -0.5 - tol && y <= 0.5 + tol && z >= 0.65 - tol && z <= 0.8 + tol;
    const bool web = y >= -0.15 - tol && y <= 0.15 + tol && z >= -tol && z <= 0.65 + tol;
    return flange || web;
}

// The compressed body of a neutral axis turned by beta (compressed side of the
// turned ordinate below DY), clipped as the equilibrium leaves it: corners,
// turned ordinates.
struct Body {
    Poly corners;
    std::vector<float> t;
    float DY;
};

Body clip(float beta, float depth) {
    Arr1<float, 51> X{"X"}, Y{"Y"};
    Arr1<float, 55> XD{"XD"}, YD{"YD"};
    const float c = std::cos(beta), s = std::sin(beta);
    float ymin = 1e9f;
    const int NB = static_cast<int>(kInvT.size());
    for (int i = 1; i <= NB; ++i) {
        const Corner& p = kInvT[static_cast<size_t>(i) - 1];
        X(i) = c * p.y + s * p.z;
        Y(i) = -s * p.y + c * p.z;
        ymin = std::min(ymin, Y(i));
    }
    Body b;
    b.DY = ymin + depth;
    int ND = 0;
    BDKR2(X, Y, NB, b.DY, 0.001f, 0.01f, XD, YD, ND, 51, 50);
    for (int i = 1; i <= ND; ++i) {
        b.corners.push_back({c * XD(i) - s * YD(i), s * XD(i) + c * YD(i)});
        b.t.push_back(YD(i));
    }
    return b;
}

Poly part(const AnalysisState& s, int k) {
    const rec::ALDI& a = s.aldi;
    const Arr1<float, 10>& x = k == 1 ? a.XZ1 : k == 2 ? a.XZ2 : a.XZ3;
    const Arr1<float, 10>& y = k == 1 ? a.YZ1 : k == 2 ? a.YZ2 : a.YZ3;
    Poly p;
    for (int i = 1; i <= static_cast<int>(s.towe.ZN(k)); ++i) p.push_back({x(i), y(i)});
    return p;
}

// The torsion constant of the body solved as one polygon, 0 when the solution
// fails or is off by 1 % or more.
float whole_constant(const Poly& body) {
    if (body.size() > 13) return 0.0f;
    torsion_test::Harness h;
    rec::KOOR& k = h.s().koor;
    k.NN = static_cast<int>(body.size());
    for (int i = 1; i <= k.NN; ++i) {
        k.XX(i) = body[static_cast<size_t>(i) - 1].y;
        k.YY(i) = body[static_cast<size_t>(i) - 1].z;
    }
    TORPOT(h.s());
    const rec::TOST& t = h.s().tost;
    if (t.TWM <= 0.0f || std::fabs(t.TWS / t.TWM - 1.0f) >= 0.01f) return 0.0f;
    return 0.5f * (t.TWS + t.TWM);
}

// Splits the body (the bottom side of the axis) and checks the parts: flange
// and web both computed, every corner in the section and in the body, the
// areas adding up to the body's within 0.1 %, and the sum of the constants not
// above 1.01 times the body's own.
void check_split(const Body& b) {
    Parts p(kInvT, b.corners);
    AnalysisState& s = p.h.s();
    s.koto.KOPFST = 1;
    for (size_t i = 0; i < b.t.size(); ++i) s.aldi.YBD(static_cast<int>(i) + 1) = b.t[i];
    TORWID_2(s, 1, 0, b.DY, p.KOMPLETT);
    ASSERT_GT(s.einaus.NDA, 0);
    EXPECT_GT(s.tost.TW(3), 0.0f) << "flange";
    EXPECT_GT(s.tost.TW(2), 0.0f) << "web";
    EXPECT_EQ(s.tost.TW(1), 0.0f);
    double parts_area = 0.0;
    float tw = 0.0f;
    for (int k = 2; k <= 3; ++k) {
        tw += s.tost.TW(k);
        const Poly q = part(s, k);
        parts_area += area(q);
        for (const Corner& c : q) {
            EXPECT_TRUE(inside_section(c, 1e-4))
                << "part " << k << " (" << c.y << ", " << c.z << ")";
            EXPECT_TRUE(inside(b.corners, c, 1e-4))
                << "part " << k << " (" << c.y << ", " << c.z << ")";
        }
    }
    const double body_area = area(b.corners);
    EXPECT_NEAR(parts_area, body_area, 0.001 * body_area);
    const float whole = whole_constant(b.corners);
    if (whole > 0.0f) {
        EXPECT_LE(tw, 1.01f * whole);
    }
}

Body from_corners(const Poly& corners) {
    Body b{corners, {}, 0.0f};
    for (const Corner& c : corners) b.t.push_back(-c.z);
    b.DY = -0.6f;
    return b;
}

}  // namespace

TEST(ByPartsInvertedT, BodiesOfTheDataFileAreSplitInsideTheBody) {
    // The three load cases of torsion_inverted_t.TVN, corners as the result file
    // prints them: a level axis 17 and 19 mm into the web (flange and web strip,
    // as before), and an inclined one through the left flange side and the
    // right web face, whose parts formerly overlapped and left the section.
    const Poly bodies[] = {
        {{-0.5f, 0.8f},
         {-0.5f, 0.65f},
         {-0.15f, 0.65f},
         {-0.15f, 0.633f},
         {0.15f, 0.633f},
         {0.15f, 0.65f},
         {0.5f, 0.65f},
         {0.5f, 0.8f}},
        {{-0.5f, 0.8f},
         {-0.5f, 0.65f},
         {-0.15f, 0.65f},
         {-0.15f, 0.631f},
         {0.15f, 0.631f},
         {0.15f, 0.65f},
         {0.5f, 0.65f},
         {0.5f, 0.8f}},
        {{-0.5f, 0.8f},
         {-0.5f, 0.717f},
         {0.15f, 0.6095f},
         {0.15f, 0.65f},
         {0.5f, 0.65f},
         {0.5f, 0.8f}},
    };
    int n = 0;
    for (const Poly& body : bodies) {
        SCOPED_TRACE("load case " + std::to_string(n++));
        check_split(from_corners(body));
    }
}

TEST(ByPartsInvertedT, PartsOfStraightCutsLieInTheBodyAndMakeItUp) {
    // Axes at 0, +-15 and +-30 degrees, depths in steps of 0.02 m through the
    // flange and 0.45 m into the web; the bodies that reach into the web.
    const float kDeg = 3.1415927f / 180.0f;
    int bodies = 0;
    for (const float angle : {0.0f, 15.0f, -15.0f, 30.0f, -30.0f}) {
        const float beta = 3.1415927f + angle * kDeg;
        for (int step = 1; step <= 30; ++step) {
            const float depth = 0.02f * static_cast<float>(step);
            const Body b = clip(beta, depth);
            bool web_reached = false;
            for (const Corner& c : b.corners) web_reached = web_reached || c.z < 0.6499f;
            if (b.corners.size() < 3 || !web_reached) continue;
            SCOPED_TRACE("angle " + std::to_string(angle) + " depth " + std::to_string(depth));
            ++bodies;
            check_split(b);
        }
    }
    EXPECT_GT(bodies, 80);
}

TEST(ByPartsInvertedT, PartTableOfABodyInTheFlangeAlone) {
    // A body in the flange alone is one part, held as part 1; the table prints it
    // as a body in one piece: a level cut 0.1 m deep with the rectangle formula
    // and its own sides (1.0 x 0.1, constant 3.12325e-4 by the series), an
    // inclined cut from the left overhang's top to the right flange side with
    // the potential theory. No table leads with an empty bottom-flange part.
    struct Case {
        const char* what;
        Poly body;
        const char* expected;
    };
    const Case cases[] = {
        {"level",
         {{-0.5f, 0.8f}, {-0.5f, 0.7f}, {0.5f, 0.7f}, {0.5f, 0.8f}},
         "                RECHTECK  B/D = 1.000 / 0.100"},
        {"inclined",
         {{-0.5f, 0.8f}, {-0.5f, 0.65f}, {-0.3f, 0.65f}, {0.5f, 0.75f}, {0.5f, 0.8f}},
         "                     5       0.500       0.800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parts p(kInvT, c.body);
        AnalysisState& s = p.h.s();
        s.koto.KOPFST = 1;
        TORWID_2(s, 1, 0, 0.6f, p.KOMPLETT);
        ASSERT_GT(s.tost.TW(1), 0.0f);
        if (c.body.size() == 4) by_parts_test::near_rel(s.tost.TW(1), 3.12325e-4, 1e-5, "TW1");
        EXPECT_EQ(s.towe.ZN(3), 0.0f);
        p.h.clear_screen();
        TWMEQ_WR(s, 1, 8, static_cast<int>(c.body.size()), 0);
        const auto lines = p.h.screen_lines();
        EXPECT_TRUE(torsion_test::contains(lines, c.expected));
        EXPECT_FALSE(torsion_test::contains(lines, "ANTEIL  UNTERFLANSCH"));
        EXPECT_FALSE(torsion_test::contains(lines, "B/D = 0.000"));
    }
}
