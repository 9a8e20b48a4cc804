// Torsion of the cracked compressed body by parts for I sections (body at the
// top or at the bottom) and inverted T sections: the selection of the body
// shape, the bottom flange with its accuracy rule, the reductions to a T, the
// hand-over of whole bodies, and the cut and trim loops with their bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/torsion_driver.hpp"
#include "by_parts_fixture.hpp"
#include "fd_torsion.hpp"
#include "torsion_harness.hpp"

using by_parts_test::near_rel;
using by_parts_test::Parts;
using torsion_test::contains;
using torsion_test::Corner;

namespace {

using Body = std::vector<Corner>;

// I section: flanges 0.6 x 0.15, web 0.2 x 0.7.
const Body kI = {{0, 1.0f},     {0, 0.85f},    {0.2f, 0.85f}, {0.2f, 0.15f},
                 {0, 0.15f},    {0, 0},        {0.6f, 0},     {0.6f, 0.15f},
                 {0.4f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.6f, 1.0f}};
// Inverted T: flange 1.0 x 0.2 at the bottom, web 0.3 x 0.6.
const Body kInvT = {{0, 0.8f},  {0, 0.6f},     {0.35f, 0.6f}, {0.35f, 0},
                    {0.65f, 0}, {0.65f, 0.6f}, {1, 0.6f},     {1, 0.8f}};

// Rectangle constants by the series, summed independently in double precision:
// sides in m.
constexpr double k06x01 = 1.78992e-4;
constexpr double k06x015 = 5.68646e-4;
constexpr double k055x015 = 5.12398e-4;
constexpr double k035x02 = 5.99931e-4;
constexpr double k07x02 = 1.53055e-3;
constexpr double k06x005 = 2.36870e-5;
constexpr double k005x02 = 7.02032e-6;
constexpr double k10x015 = 1.01865e-3;
constexpr double k03x03 = 1.13867e-3;
constexpr double k0725x02 = 1.59721e-3;
constexpr double k075x03 = 5.04964e-3;

constexpr float kFree = std::numeric_limits<float>::quiet_NaN();

// The I section, or the inverted T, with a body.
struct IParts : Parts {
    IParts(bool inverted, const Body& body) : Parts(inverted ? kInvT : kI, body) {
        if (inverted) h.s().koto.KOPFST = 1;
    }
};

void expect_corners(const Arr1<float, 10>& x, const Arr1<float, 10>& y, const Body& expected,
                    const std::string& what) {
    for (size_t i = 0; i < expected.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        EXPECT_NEAR(x(k), expected[i].y, 1e-5f) << what << " corner " << k;
        EXPECT_NEAR(y(k), expected[i].z, 1e-5f) << what << " corner " << k;
    }
}

void expect_polygon(const std::vector<Corner>& actual, const Body& expected,
                    const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << what << " corner " << i + 1;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5f) << what << " corner " << i + 1;
    }
}

}  // namespace

TEST(ByPartsI, BodiesOfISectionsAndInvertedTs) {
    struct Row {
        const char* what;
        bool inverted;
        Body body;
        int LUMK;
        bool real_solver;
        double tw[3];
        double rel;
        float xm[3], ym[3];
        float position_tolerance;
        float zn3;  // -1: not checked
    };
    const Row rows[] = {
        {"I cut in the top flange: reduction to T, whole-body rectangle",
         false,
         {{0, 0.1f}, {0, 0}, {0.6f, 0}, {0.6f, 0.1f}},
         0,
         false,
         {k06x01, 0, 0},
         1e-5,
         {0.3f, kFree, kFree},
         {0.05f, kFree, kFree},
         1e-6f,
         0},
        {"I cut in the web: node I2, reduction to T, layout F",
         false,
         {{0.2f, 0.5f},
          {0.2f, 0.15f},
          {0, 0.15f},
          {0, 0},
          {0.6f, 0},
          {0.6f, 0.15f},
          {0.4f, 0.15f},
          {0.4f, 0.5f}},
         0,
         false,
         {k06x015, k035x02, 0},
         1e-5,
         {0.3f, 0.3f, kFree},
         {0.075f, 0.325f, kFree},
         1e-6f,
         0},
        {"I cut in the bottom flange: handed over unchanged",
         false,
         {{0, 0.9f},
          {0, 0.85f},
          {0.2f, 0.85f},
          {0.2f, 0.15f},
          {0, 0.15f},
          {0, 0},
          {0.6f, 0},
          {0.6f, 0.15f},
          {0.4f, 0.15f},
          {0.4f, 0.85f},
          {0.6f, 0.85f},
          {0.6f, 0.9f}},
         0,
         false,
         {k06x015, k07x02, k06x005},
         1e-5,
         {0.3f, 0.3f, 0.3f},
         {0.075f, 0.5f, 0.875f},
         1e-6f,
         -1},
        // The outline copy takes the whole bottom flange, 0.6 x 0.15; the body
        // lacks the triangle cut off at its left tip (0.0075 m2), so the
        // flange's rectangle keeps its depth and is shortened to the area the
        // body holds: 0.55 x 0.15.
        {"I with 15 corners: rotation, node I16, outline copy",
         false,
         {{0, 0.95f},
          {0, 0.85f},
          {0.2f, 0.85f},
          {0.2f, 0.15f},
          {0, 0.15f},
          {0, 0},
          {0.2f, 0},
          {0.4f, 0},
          {0.6f, 0},
          {0.6f, 0.15f},
          {0.4f, 0.15f},
          {0.4f, 0.85f},
          {0.6f, 0.85f},
          {0.6f, 1.0f},
          {0.3f, 1.0f}},
         0,
         false,
         {k06x015, k07x02, k055x015},
         1e-5,
         {0.3f, 0.3f, 0.3f},
         {0.075f, 0.5f, 0.925f},
         1e-6f,
         -1},
        {"reversed I cut in the web foot: bottom flange rectangle, web rectangle",
         false,
         {{0, 1.0f},
          {0, 0.85f},
          {0.2f, 0.85f},
          {0.2f, 0.8f},
          {0.4f, 0.8f},
          {0.4f, 0.85f},
          {0.6f, 0.85f},
          {0.6f, 1.0f}},
         1,
         false,
         {0, k005x02, k06x015},
         1e-5,
         {kFree, 0.3f, 0.3f},
         {kFree, 0.825f, 0.925f},
         1e-6f,
         6},
        {"reversed I cut in the bottom flange: zone test, part 3 stored",
         false,
         {{0, 1.0f}, {0, 0.9f}, {0.6f, 0.9f}, {0.6f, 1.0f}},
         1,
         true,
         {0, 0, k06x01},
         0.01,
         {kFree, kFree, 0.3f},
         {kFree, kFree, 0.95f},
         0.003f,
         4},
        {"inverted T cut in the flange: one part of the body's width",
         true,
         {{0, 0.8f}, {0, 0.65f}, {1, 0.65f}, {1, 0.8f}},
         1,
         false,
         {k10x015, 0, 0},
         1e-5,
         {0.5f, kFree, kFree},
         {0.725f, kFree, kFree},
         1e-6f,
         0},
        {"inverted T cut in the web: one part",
         true,
         {{0.35f, 0.3f}, {0.35f, 0}, {0.65f, 0}, {0.65f, 0.3f}},
         0,
         false,
         {k03x03, 0, 0},
         1e-5,
         {0.5f, kFree, kFree},
         {0.15f, kFree, kFree},
         1e-6f,
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        IParts p(r.inverted, r.body);
        if (!r.real_solver) p.use_script();
        p.run(r.LUMK);
        AnalysisState& s = p.h.s();
        EXPECT_TRUE(p.script.polygons.empty());
        EXPECT_FALSE(contains(p.h.screen_lines(), "NICHT MÖGLICH"));
        for (int k = 1; k <= 3; ++k) {
            if (r.tw[k - 1] == 0.0) {
                EXPECT_EQ(s.tost.TW(k), 0.0f) << "TW" << k;
            } else {
                near_rel(s.tost.TW(k), r.tw[k - 1], r.rel, "TW" + std::to_string(k));
            }
            if (!std::isnan(r.xm[k - 1])) {
                EXPECT_NEAR(s.towe.XMM(k), r.xm[k - 1], r.position_tolerance) << "XM" << k;
                EXPECT_NEAR(s.towe.YMM(k), r.ym[k - 1], r.position_tolerance) << "YM" << k;
            }
        }
        if (r.zn3 >= 0.0f) {
            EXPECT_EQ(s.towe.ZN(3), r.zn3);
        }
    }
}

TEST(ByPartsI, OutlineStaysReducedToTheT) {
    IParts p(false, {{0, 0.1f}, {0, 0}, {0.6f, 0}, {0.6f, 0.1f}});
    p.run(0);
    const rec::KOTO& k = p.h.s().koto;
    ASSERT_EQ(k.NN, 8);
    const Body t = {{0.2f, 0.85f}, {0.2f, 0.15f}, {0, 0.15f},    {0, 0},
                    {0.6f, 0},     {0.6f, 0.15f}, {0.4f, 0.15f}, {0.4f, 0.85f}};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(k.XR(i), t[i - 1].y) << i;
        EXPECT_EQ(k.YR(i), t[i - 1].z) << i;
    }
}

TEST(ByPartsI, LongBodyIsReplacedByTheOutline) {
    IParts p(false, {{0, 0.95f},
                     {0, 0.85f},
                     {0.2f, 0.85f},
                     {0.2f, 0.15f},
                     {0, 0.15f},
                     {0, 0},
                     {0.2f, 0},
                     {0.4f, 0},
                     {0.6f, 0},
                     {0.6f, 0.15f},
                     {0.4f, 0.15f},
                     {0.4f, 0.85f},
                     {0.6f, 0.85f},
                     {0.6f, 1.0f},
                     {0.3f, 1.0f}});
    p.run(0);
    const rec::KOTO& k = p.h.s().koto;
    ASSERT_EQ(k.NND, 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(k.XT(i), kI[i - 1].y) << i;
        EXPECT_EQ(k.YT(i), kI[i - 1].z) << i;
    }
}

TEST(ByPartsI, ReversedIPartTablesAndShares) {
    // Bottom flange as a rectangle: its sides after the six corners; the web
    // foot a rectangle; no top flange, so both shares are 0.
    IParts p(false, {{0, 1.0f},
                     {0, 0.85f},
                     {0.2f, 0.85f},
                     {0.2f, 0.8f},
                     {0.4f, 0.8f},
                     {0.4f, 0.85f},
                     {0.6f, 0.85f},
                     {0.6f, 1.0f}});
    p.run(1);
    AnalysisState& s = p.h.s();
    EXPECT_NEAR(s.aldi.XZ3(7), 0.6f, 1e-6f);
    EXPECT_NEAR(s.aldi.YZ3(7), 0.15f, 1e-6f);
    expect_corners(
        s.aldi.XZ3, s.aldi.YZ3,
        {{0, 1.0f}, {0, 0.85f}, {0.2f, 0.85f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.6f, 1.0f}},
        "part 3");
    EXPECT_EQ(s.towe.ZN(2), 4.0f);
    EXPECT_NEAR(s.aldi.XZ2(5), 0.05f, 1e-6f);
    EXPECT_NEAR(s.aldi.YZ2(5), 0.2f, 1e-6f);
    EXPECT_EQ(s.towe.VTWS, 0.0f);
    EXPECT_EQ(s.towe.VTWG, 0.0f);
    EXPECT_EQ(s.towe.ES(3), 3.0e7f);
    EXPECT_EQ(s.towe.ES(2), 3.0e7f);

    // Zone test with the real solver: part 3 carries the body and its solution.
    IParts q(false, {{0, 1.0f}, {0, 0.9f}, {0.6f, 0.9f}, {0.6f, 1.0f}});
    q.run(1);
    AnalysisState& t = q.h.s();
    expect_corners(t.aldi.XZ3, t.aldi.YZ3, {{0, 1.0f}, {0, 0.9f}, {0.6f, 0.9f}, {0.6f, 1.0f}},
                   "part 3");
    EXPECT_GT(t.towe.TWS(3), 0.0f);
    EXPECT_GT(t.towe.TWM(3), 0.0f);
    EXPECT_FLOAT_EQ(t.tost.TW(3), (t.towe.TWS(3) + t.towe.TWM(3)) / 2.0f);
}

namespace {

// I section compressed through the left bottom flange and up to the right web
// face at z 0.8: the neutral axis meets the web-bottom level at
// y = 0.4 + (0.85 - 0.8)(0 - 0.4)/(0.95 - 0.8) = 0.266667.
const Body kBottomAndWeb = {{0, 0.95f}, {0, 0.85f}, {0.2f, 0.85f}, {0.2f, 0.15f}, {0, 0.15f},
                            {0, 0},     {0.6f, 0},  {0.6f, 0.15f}, {0.4f, 0.15f}, {0.4f, 0.8f}};
constexpr float kCut = 0.4f - 0.4f / 3.0f;

// Index of the first line that holds the text, -1 when none does.
int line_of(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TEST(ByPartsI, BottomFlangeWithinThreePerCentIsKept) {
    IParts p(false, kBottomAndWeb);
    p.use_script();
    p.script.answers = {{1.029e-4f, 1.0e-4f, 0.13f, 0.9f}, {2.0e-3f, 2.0e-3f, 0.3f, 0.5f}};
    p.run(0);
    AnalysisState& s = p.h.s();
    ASSERT_EQ(p.script.polygons.size(), 2u);
    expect_polygon(p.script.polygons[0], {{0, 0.95f}, {0, 0.85f}, {0.2f, 0.85f}, {kCut, 0.85f}},
                   "bottom flange");
    const auto lines = p.h.screen_lines();
    const int at = line_of(lines, "Der TORSIONSWIDERSTAND DES UNTERGURTS");
    ASSERT_GE(at, 1);
    EXPECT_EQ(lines[at - 1], "");
    EXPECT_EQ(lines[at], "           Der TORSIONSWIDERSTAND DES UNTERGURTS ist im Rahmen der");
    EXPECT_EQ(lines[at + 1],
              "           geforderten Iterationsschranke (1.00%) NUMERISCH UNGENAU.");
    EXPECT_EQ(lines[at + 2], "           ABWEICHUNG zwischen TWS und TWM beträgt  2.90%.");
    EXPECT_EQ(lines[at + 3], "");
    EXPECT_EQ(lines[at + 4], "           ES WIRD NORMAL WEITERGERECHNET.");
    EXPECT_EQ(s.einaus.KSU, 6);
    EXPECT_FLOAT_EQ(s.tost.TW(3), 1.0145e-4f);
    EXPECT_EQ(s.towe.ZN(3), 4.0f);
    EXPECT_FLOAT_EQ(s.towe.XMM(3), 0.13f);

    // Removal of the bottom flange: the body from the web bottom on, closed by
    // the point where the neutral axis meets the web-bottom level.
    const Body rest = {{0.2f, 0.85f}, {0.2f, 0.15f}, {0, 0.15f},   {0, 0},       {0.6f, 0},
                       {0.6f, 0.15f}, {0.4f, 0.15f}, {0.4f, 0.8f}, {kCut, 0.85f}};
    ASSERT_EQ(s.koto.NND, 9);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_NEAR(s.koto.XT(i), rest[i - 1].y, 1e-5f) << i;
        EXPECT_NEAR(s.koto.YT(i), rest[i - 1].z, 1e-5f) << i;
    }
    // Layout F: the rectangular top flange by the formula, the web solved.
    near_rel(s.tost.TW(1), k06x015, 1e-5, "TW1");
    EXPECT_EQ(s.towe.ZN(1), 6.0f);
    expect_corners(s.aldi.XZ1, s.aldi.YZ1,
                   {{0.2f, 0.15f}, {0, 0.15f}, {0, 0}, {0.6f, 0}, {0.6f, 0.15f}, {0.4f, 0.15f}},
                   "part 1");
    expect_polygon(p.script.polygons[1],
                   {{0.2f, 0.85f}, {0.2f, 0.15f}, {0.4f, 0.15f}, {0.4f, 0.8f}, {kCut, 0.85f}},
                   "web");
    EXPECT_FLOAT_EQ(s.tost.TW(2), 2.0e-3f);
    // Shares of the bottom flange: 1.0145e-4 / 2e-3 and 1.0145e-4 / 5.68646e-4.
    near_rel(s.towe.VTWS, 0.0507250, 1e-5, "VTWS");
    near_rel(s.towe.VTWG, 0.178406, 1e-5, "VTWG");
}

TEST(ByPartsI, BottomFlangeBeyondThreePerCentIsLeftOut) {
    IParts p(false, kBottomAndWeb);
    p.use_script();
    p.script.answers = {{1.031e-4f, 1.0e-4f, 0.13f, 0.9f}};
    p.run(0);
    AnalysisState& s = p.h.s();
    EXPECT_EQ(p.script.polygons.size(), 1u);
    const auto lines = p.h.screen_lines();
    EXPECT_TRUE(contains(lines, "           ABWEICHUNG zwischen TWS und TWM beträgt  3.10%."));
    const int at = line_of(lines, "UNTERGURTANTEIL");
    ASSERT_GE(at, 1);
    EXPECT_EQ(lines[at - 1], "");
    EXPECT_EQ(lines[at], "           UNTERGURTANTEIL BLEIBT DESHALB UNBERÜCKSICHTIGT.");
    EXPECT_FALSE(contains(lines, "WEITERGERECHNET"));
    // Level trim at the mean depth (0.95 + 0.8)/2 of the ends, then the T as
    // a whole: flange 0.6 x 0.15 and web 0.725 x 0.2 by the formula.
    const Body trimmed = {{0.2f, 0.875f}, {0.2f, 0.15f}, {0, 0.15f},    {0, 0},
                          {0.6f, 0},      {0.6f, 0.15f}, {0.4f, 0.15f}, {0.4f, 0.875f}};
    ASSERT_EQ(s.koto.NND, 8);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_NEAR(s.koto.XT(i), trimmed[i - 1].y, 1e-6f) << i;
        EXPECT_NEAR(s.koto.YT(i), trimmed[i - 1].z, 1e-6f) << i;
    }
    EXPECT_EQ(s.koto.NN, 8);
    near_rel(s.tost.TW(1), k06x015, 1e-5, "TW1");
    near_rel(s.tost.TW(2), k0725x02, 1e-5, "TW2");
    EXPECT_EQ(s.tost.TW(3), 0.0f);
}

TEST(ByPartsI, ApexCutOfTheWebWedgeEnds) {
    // Cut B: the edge from (0.2, 0.2) to (0.3, 1.0) has the slope 0.125 and
    // meets the web-bottom level at 0.2 + 0.125 * 0.65 = 0.28125; that offset
    // reaches 0.4 STB, so the web wedge above the flange is tried.
    IParts p(false, {{0, 1.0f}, {0, 0.85f}, {0.2f, 0.85f}, {0.2f, 0.2f}, {0.3f, 1.0f}});
    p.use_script();
    p.script.answers = {{1.0e-4f, 1.0e-4f, 0.15f, 0.92f}};
    p.script.after = {1.1e-3f, 1.0e-3f, 0.0f, 0.0f};
    p.run(1);
    AnalysisState& s = p.h.s();
    ASSERT_GE(p.script.polygons.size(), 3u);
    EXPECT_LE(p.script.polygons.size(), 12u);
    expect_polygon(p.script.polygons[0],
                   {{0, 1.0f}, {0, 0.85f}, {0.2f, 0.85f}, {0.28125f, 0.85f}, {0.3f, 1.0f}},
                   "cut bottom flange");
    expect_polygon(p.script.polygons[1], {{0.28125f, 0.85f}, {0.2f, 0.85f}, {0.2f, 0.2f}},
                   "web wedge");
    for (size_t i = 2; i < p.script.polygons.size(); ++i) {
        const auto& poly = p.script.polygons[i];
        ASSERT_EQ(poly.size(), 4u);
        EXPECT_GT(poly[2].z, 0.2f);
        EXPECT_LE(poly[2].z, 0.85f + 1e-5f);
    }
    EXPECT_TRUE(contains(p.h.screen_lines(), "                   ** BERECHNUNG NICHT MÖGLICH **"));
    EXPECT_TRUE(contains(p.h.screen_lines(), "STEUERGROESSEN ...  LUMK =  1"));
    // The bottom flange was valued before the web failed; the body as a whole
    // has no constant, so no part keeps a value and the pass is given up.
    EXPECT_EQ(s.towe.ZN(3), 5.0f);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.tost.TW(k), 0.0f) << k;
    EXPECT_EQ(s.einaus.NDA, -s.einaus.KRW);
}

TEST(ByPartsI, BottomLayoutB1TakesTheCornersAtTheFlangeLevel) {
    // A body ending on the right web line inside the bottom flange with one
    // more corner at the flange level between: five corners at that level.
    Body body = {{0, 0.95f},    {0, 0.85f},   {0.2f, 0.85f}, {0.2f, 0.15f},
                 {0, 0.15f},    {0, 0},       {0.6f, 0},     {0.6f, 0.15f},
                 {0.4f, 0.15f}, {0.4f, 0.5f}, {0.5f, 0.9f},  {0.4f, 0.92f}};
    {
        IParts p(false, body);
        p.use_script();
        p.run(0);
        AnalysisState& s = p.h.s();
        ASSERT_GE(p.script.polygons.size(), 1u);
        const Body part3 = {{0, 0.95f}, {0, 0.85f}, {0.2f, 0.85f}, {0.5f, 0.9f}, {0.4f, 0.92f}};
        expect_polygon(p.script.polygons[0], part3, "B1");
        EXPECT_EQ(s.towe.ZN(3), 5.0f);
        expect_corners(s.aldi.XZ3, s.aldi.YZ3, part3, "part 3");
        EXPECT_FLOAT_EQ(s.tost.TW(3), 1.0e-3f);
    }
    // The last corner above the flange level: four corners counted, but one
    // lies between the third and the last, so no polygon is formed.
    body[11] = {0.4f, 0.6f};
    {
        IParts p(false, body);
        p.use_script();
        p.run(0);
        AnalysisState& s = p.h.s();
        EXPECT_TRUE(p.script.polygons.empty());
        EXPECT_TRUE(contains(p.h.screen_lines(), "STEUERGROESSEN ...  LUMK =  0"));
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.tost.TW(k), 0.0f);
    }
}

TEST(ByPartsI, InvertedTTrimmingLoopA) {
    // Axis from the left web side at z 0.5 to the flange bottom at y 0.75: it
    // reaches the flange-top level at y = 0.35 + 0.4 * 0.1/0.3 = 0.483333.
    IParts p(true, {{0, 0.8f}, {0, 0.6f}, {0.35f, 0.6f}, {0.35f, 0.5f}, {0.75f, 0.8f}});
    p.use_script();
    p.script.answers = {{1.0e-3f, 1.0e-3f, 0.4f, 0.7f}};
    p.script.after = {-10.0f, -1.0f, 0.0f, 0.0f};
    p.run(1);
    AnalysisState& s = p.h.s();
    const float xc = 0.35f + 0.4f / 3.0f;
    ASSERT_EQ(p.script.polygons.size(), 9u);
    expect_polygon(p.script.polygons[0],
                   {{0, 0.8f}, {0, 0.6f}, {0.35f, 0.6f}, {xc, 0.6f}, {0.75f, 0.8f}}, "flange");
    expect_polygon(p.script.polygons[1], {{0.35f, 0.6f}, {0.35f, 0.5f}, {xc, 0.6f}}, "web");
    // Trims of 0.010 ... 0.040 m at the web's sharpest corner, the tip at the
    // flange top (36.9 degrees against 53.1 at the web side): cut off
    // vertically t from the tip, where the axis stands 0.75 t above the level.
    for (int k = 0; k < 7; ++k) {
        const float t = 0.01f + 0.005f * static_cast<float>(k);
        expect_polygon(p.script.polygons[2 + k],
                       {{0.35f, 0.6f}, {0.35f, 0.5f}, {xc - t, 0.6f - 0.75f * t}, {xc - t, 0.6f}},
                       "trim " + std::to_string(k + 1));
    }
    const auto lines = p.h.screen_lines();
    EXPECT_TRUE(contains(lines, "                   ** BERECHNUNG NICHT MÖGLICH **"));
    EXPECT_FALSE(contains(lines, "STEUERGROESSEN"));
    EXPECT_EQ(s.einaus.KSU, static_cast<int>(lines.size()));  // every line is counted
    EXPECT_EQ(s.towe.ZN(3), 5.0f);
    // The flange valued before the web failed keeps no value of its own.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.tost.TW(k), 0.0f) << k;
    EXPECT_EQ(s.einaus.NDA, -s.einaus.KRW);
}

TEST(ByPartsI, InvertedTShortBodyWithItsFlangeLeftOutIsOnePart) {
    // The five-corner body of the loop-A example; its flange is 5 % off, so it
    // is left out and the body goes whole to the resistance routine, which
    // solves it as one part with the real solver. Slot 6 still holds a corner
    // of an earlier load case: no polygon may take it.
    const Body body = {{0, 0.8f}, {0, 0.6f}, {0.35f, 0.6f}, {0.35f, 0.5f}, {0.75f, 0.8f}};
    IParts p(true, body);
    AnalysisState& s = p.h.s();
    s.koto.XT(6) = 0.9f;
    s.koto.YT(6) = 0.1f;
    s.aldi.YBD(6) = 0.1f;
    p.use_script();
    p.script.answers = {{1.05e-3f, 1.0e-3f, 0.4f, 0.7f}};
    p.run(1);
    const auto lines = p.h.screen_lines();
    EXPECT_TRUE(contains(lines, "           ABWEICHUNG zwischen TWS und TWM beträgt  5.00%."));
    EXPECT_TRUE(contains(lines, "           UNTERGURTANTEIL BLEIBT DESHALB UNBERÜCKSICHTIGT."));
    ASSERT_EQ(p.script.polygons.size(), 1u);
    const float xc = 0.35f + 0.4f / 3.0f;
    expect_polygon(p.script.polygons[0],
                   {{0, 0.8f}, {0, 0.6f}, {0.35f, 0.6f}, {xc, 0.6f}, {0.75f, 0.8f}}, "flange");
    ASSERT_EQ(s.einaus.NDA, s.einaus.KRW);
    ASSERT_EQ(s.koto.NND, 5);
    // The polygon last solved is the body itself.
    ASSERT_EQ(s.koor.NN, 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(s.koor.XX(i), body[i - 1].y) << i;
        EXPECT_EQ(s.koor.YY(i), body[i - 1].z) << i;
    }
    EXPECT_EQ(s.tost.TW(1), (s.tost.TWS + s.tost.TWM) / 2.0f);
    // The body holds the flange piece 0.35 x 0.2 and lies within the box
    // 0.75 x 0.3, so its constant lies between theirs.
    EXPECT_GT(s.tost.TW(1), k035x02);
    EXPECT_LT(s.tost.TW(1), k075x03);
    EXPECT_EQ(s.towe.ZN(1), 5.0f);
    expect_corners(s.aldi.XZ1, s.aldi.YZ1, body, "part 1");
    for (int k = 2; k <= 3; ++k) {
        EXPECT_EQ(s.tost.TW(k), 0.0f) << k;
        EXPECT_EQ(s.towe.ZN(k), 0.0f) << k;
    }
}

TEST(ByPartsI, InvertedTThinFlangeComputedAsASlenderBody) {
    // A real run gets there too: flange 2.0 x 0.04, web 0.3 x 0.6, an axis
    // just above the flange top. The flange piece is 21 times as long as it
    // is thick: it gets its constant by thin-walled theory, and every part
    // computed lies within 10 % of the finite-difference solution of its
    // polygon; the example goes on.
    const Body outline = {{0, 0.64f}, {0, 0.6f},     {0.85f, 0.6f}, {0.85f, 0},
                          {1.15f, 0}, {1.15f, 0.6f}, {2, 0.6f},     {2, 0.64f}};
    const Body body = {{0, 0.64f}, {0, 0.6f}, {0.85f, 0.6f}, {0.85f, 0.5848f}, {1.4814f, 0.64f}};
    Parts p(outline, body);
    AnalysisState& s = p.h.s();
    s.koto.KOPFST = 1;
    for (int i = 6; i <= 8; ++i) {
        s.koto.XT(i) = outline[static_cast<size_t>(i) - 1].y;
        s.koto.YT(i) = outline[static_cast<size_t>(i) - 1].z;
    }
    p.run(0);
    EXPECT_GT(s.einaus.NDA, 0);
    const auto lines = p.h.screen_lines();
    EXPECT_FALSE(contains(lines, "UNGENAU"));
    EXPECT_FALSE(contains(lines, "UNTERGURTANTEIL BLEIBT DESHALB UNBERÜCKSICHTIGT."));
    int computed = 0;
    for (int k = 1; k <= 3; ++k) {
        const int n = static_cast<int>(s.towe.ZN(k));
        if (s.tost.TW(k) == 0.0f) continue;
        ++computed;
        ASSERT_GE(n, 3) << k;
        std::vector<torsion_test::Pt> poly;
        const Arr1<float, 10>& X = k == 1 ? s.aldi.XZ1 : k == 2 ? s.aldi.XZ2 : s.aldi.XZ3;
        const Arr1<float, 10>& Y = k == 1 ? s.aldi.YZ1 : k == 2 ? s.aldi.YZ2 : s.aldi.YZ3;
        for (int i = 1; i <= n; ++i) poly.push_back({X(i), Y(i)});
        const double fd = torsion_test::fd_torsion_constant(poly, 16);
        EXPECT_NEAR(s.tost.TW(k), fd, 0.10 * fd) << k;
    }
    EXPECT_GE(computed, 1);
}

TEST(ByPartsI, RotationsOfABodyEnd) {
    // Twelve corners inside the bottom flange: every node turns the body on,
    // so the turns are bounded by the corner count.
    Body body;
    for (int i = 0; i < 12; ++i) {
        const float a = 0.5235988f * static_cast<float>(i);
        body.push_back({0.3f + 0.06f * std::cos(a), 0.925f + 0.06f * std::sin(a)});
    }
    IParts p(false, body);
    p.use_script();
    EXPECT_NO_THROW(p.run(0));
    EXPECT_TRUE(p.script.polygons.empty());
    EXPECT_TRUE(contains(p.h.screen_lines(), "STEUERGROESSEN ...  LUMK =  0"));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(p.h.s().tost.TW(k), 0.0f);
}

TEST(ByPartsI, DriverPassesWithTheOutlineReloaded) {
    // The cracked pass of the driver, twice in a row: the first leaves the
    // outline reduced to the T, the second must start from the I again. Level
    // axes (no turn), result tables written.
    struct Case {
        bool inverted;
        int LUMK;
        Body body;
        double tw[3];
    };
    const Case cases[] = {
        {false,
         0,
         {{0.2f, 0.5f},
          {0.2f, 0.15f},
          {0, 0.15f},
          {0, 0},
          {0.6f, 0},
          {0.6f, 0.15f},
          {0.4f, 0.15f},
          {0.4f, 0.5f}},
         {k06x015, k035x02, 0}},
        {false,
         1,
         {{0, 1.0f},
          {0, 0.85f},
          {0.2f, 0.85f},
          {0.2f, 0.8f},
          {0.4f, 0.8f},
          {0.4f, 0.85f},
          {0.6f, 0.85f},
          {0.6f, 1.0f}},
         {0, k005x02, k06x015}},
        {true, 1, {{0, 0.8f}, {0, 0.65f}, {1, 0.65f}, {1, 0.8f}}, {k10x015, 0, 0}},
    };
    for (const Case& c : cases) {
        torsion_test::Harness h;
        AnalysisState& s = h.s();
        Arr1<float, 51> XB{"XB"}, YB{"YB"};
        Arr1<float, 55> XD{"XD"}, YD{"YD"}, XBB{"XBB"}, YBB{"YBB"};
        const Body& outline = c.inverted ? kInvT : kI;
        for (size_t i = 0; i < outline.size(); ++i) {
            XB(static_cast<int>(i) + 1) = outline[i].y;
            YB(static_cast<int>(i) + 1) = outline[i].z;
        }
        s.dims.NB = static_cast<int>(outline.size());
        s.koto.KOPFST = c.inverted ? 1 : 0;
        s.einh.KEH = 2;
        s.einh.NDK = "kN";
        s.werk.EB = 3.0e7f;
        s.werk.B(1) = 2.8e7f;
        s.werk.B(2) = 7.5e9f;
        s.steu.QDZ = 0.2f;
        s.steu.DIFZ = 10.0f;
        s.steu.FAKZ = 1000.0f;
        s.steu.LTO = 3;
        s.verf.AE = c.LUMK > 0 ? -0.001f : 0.001f;
        s.verf.DY = c.body[1].z;
        s.verf.RZM = 1.0e-4f;
        for (int pass = 0; pass < 2; ++pass) {
            s.dims.ND = static_cast<int>(c.body.size());
            for (size_t i = 0; i < c.body.size(); ++i) {
                XD(static_cast<int>(i) + 1) = c.body[i].y;
                YD(static_cast<int>(i) + 1) = c.body[i].z;
                s.aldi.YBD(static_cast<int>(i) + 1) = c.body[i].z;
            }
            EXPECT_NO_THROW(LAUFTO(s, 0, 0, c.LUMK, 0, XB, YB, XD, YD, XBB, YBB, 0.3f, 0.5f, 0.0f));
            ASSERT_GT(s.einaus.NDA, 0);
            for (int k = 1; k <= 3; ++k) {
                if (c.tw[k - 1] == 0.0) {
                    EXPECT_EQ(s.tost.TW(k), 0.0f) << "pass " << pass << " TW" << k;
                } else {
                    near_rel(s.tost.TW(k), c.tw[k - 1], 1e-5,
                             "pass " + std::to_string(pass) + " TW" + std::to_string(k));
                }
            }
        }
    }
}

namespace {

// The compressed body of the outline on the side n . (y, z) < c, as the
// clipping forms it: the outline corners on that side in outline order from
// corner 1, with the crossings of the line inserted where they occur.
Body clip(const Body& outline, float ny, float nz, float c) {
    Body body;
    const size_t n = outline.size();
    auto side = [&](const Corner& p) { return ny * p.y + nz * p.z - c; };
    for (size_t i = 0; i < n; ++i) {
        const Corner& p = outline[i];
        const Corner& q = outline[(i + 1) % n];
        const float fp = side(p), fq = side(q);
        if (fp <= 0.0f) body.push_back(p);
        if ((fp < 0.0f && fq > 0.0f) || (fp > 0.0f && fq < 0.0f)) {
            const float t = fp / (fp - fq);
            body.push_back({p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)});
        }
    }
    return body;
}

}  // namespace

TEST(ByPartsI, EveryStraightCutEnds) {
    // Neutral axes every 15 degrees at nine depths through the I section and
    // the inverted T, with the body taken as lying at the top, on the
    // compressed side by the iteration's reversal, or at the bottom: each call
    // ends without an internal error (no index beyond the body, outline and part
    // arrays) and with resistances that are numbers, or gives the load case up
    // rather than report a value that is no number.
    int bodies = 0;
    for (int inverted = 0; inverted <= 1; ++inverted) {
        const Body& outline = inverted != 0 ? kInvT : kI;
        for (int step = 0; step < 24; ++step) {
            const float a = 0.2617994f * static_cast<float>(step);
            const float ny = std::sin(a), nz = std::cos(a);
            float lo = 1e9f, hi = -1e9f;
            for (const Corner& p : outline) {
                lo = std::min(lo, ny * p.y + nz * p.z);
                hi = std::max(hi, ny * p.y + nz * p.z);
            }
            for (int depth = 1; depth <= 9; ++depth) {
                const float c = lo + (hi - lo) * static_cast<float>(depth) / 10.0f;
                const Body body = clip(outline, ny, nz, c);
                if (body.size() < 3 || body.size() > 15) continue;
                for (int LUMK = -1; LUMK <= 1; ++LUMK) {
                    SCOPED_TRACE("inverted " + std::to_string(inverted) + " angle step " +
                                 std::to_string(step) + " depth " + std::to_string(depth) +
                                 " LUMK " + std::to_string(LUMK));
                    IParts p(inverted != 0, body);
                    AnalysisState& s = p.h.s();
                    for (size_t i = 0; i < body.size(); ++i) {
                        s.aldi.YBD(static_cast<int>(i) + 1) = ny * body[i].y + nz * body[i].z;
                    }
                    ++bodies;
                    // A report line without a finite value gives the load case up
                    // (NonFiniteResult); any other way out is a fault.
                    bool given_up = false;
                    try {
                        p.run(LUMK);
                    } catch (const NonFiniteResult&) {
                        given_up = true;
                    } catch (...) {
                        ADD_FAILURE() << "the call ended with an exception";
                        continue;
                    }
                    if (given_up) continue;
                    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(std::isfinite(s.tost.TW(k)));
                }
            }
        }
    }
    EXPECT_GT(bodies, 1000);
}

TEST(ByPartsI, BottomLayoutB7ThenTheLevelCut) {
    // First corner on the left web line at z 0.8, last on the right tip side at
    // z 0.95, the last edge dropping 0.1 >= (1.0 - 0.85)/4: layout B7. The line
    // from (0.2, 0.8) to (0.6, 0.95) meets the web-bottom level within the web,
    // at y = 0.2 + 0.05 * 0.4/0.15 = 0.333333.
    IParts p(false, {{0.2f, 0.8f},
                     {0.2f, 0.15f},
                     {0, 0.15f},
                     {0, 0},
                     {0.6f, 0},
                     {0.6f, 0.15f},
                     {0.4f, 0.15f},
                     {0.4f, 0.85f},
                     {0.6f, 0.85f},
                     {0.6f, 0.95f}});
    p.use_script();
    p.run(0);
    AnalysisState& s = p.h.s();
    const float y = 0.2f + 0.05f * 0.4f / 0.15f;
    ASSERT_GE(p.script.polygons.size(), 2u);
    expect_polygon(p.script.polygons[0], {{y, 0.85f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.6f, 0.95f}},
                   "B7");
    EXPECT_EQ(s.towe.ZN(3), 4.0f);
    // Level cut: the last corner dropped, the new last one on the line at the
    // web-bottom level; then the T rules solve the web up to it.
    ASSERT_EQ(s.koto.NND, 9);
    EXPECT_NEAR(s.koto.XT(9), y, 1e-5f);
    EXPECT_NEAR(s.koto.YT(9), 0.85f, 1e-6f);
    expect_polygon(p.script.polygons[1],
                   {{0.2f, 0.8f}, {0.2f, 0.15f}, {0.4f, 0.15f}, {0.4f, 0.85f}, {y, 0.85f}}, "web");
    near_rel(s.tost.TW(1), k06x015, 1e-5, "TW1");
}

// The same layout with the line meeting the web-bottom level right of the web
// (from (0.2, 0.6) to (0.6, 0.95), at y 0.485714): the bottom-flange polygon
// starts on the flange top, runs back along it to the web and out again. It has
// no offset contour; with the real solver it is left out with the notice, and
// nothing is solved after it.
TEST(ByPartsI, BottomLayoutB7RunningBackAlongTheFlangeIsLeftOut) {
    IParts p(false, {{0.2f, 0.6f},
                     {0.2f, 0.15f},
                     {0, 0.15f},
                     {0, 0},
                     {0.6f, 0},
                     {0.6f, 0.15f},
                     {0.4f, 0.15f},
                     {0.4f, 0.85f},
                     {0.6f, 0.85f},
                     {0.6f, 0.95f}});
    p.run(0);
    AnalysisState& s = p.h.s();
    const std::vector<std::string> lines = p.h.screen_lines();
    EXPECT_TRUE(contains(lines, "                   ** BERECHNUNG NICHT MÖGLICH **"));
    EXPECT_TRUE(contains(lines, "                   STEUERGROESSEN ...  LUMK =  0"));
    EXPECT_EQ(p.h.screen().find("DEFEKTE"), std::string::npos);
    EXPECT_EQ(p.h.screen().find("NaN"), std::string::npos);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.tost.TW(k), 0.0f) << k;
    EXPECT_EQ(s.einaus.NDA, -s.einaus.KRW);  // the pass is given up
}

TEST(ByPartsI, InvertedTFlangeThenWebTrimmingLoopB) {
    // Axis from the left web side at z 0.3 to the right one at z 0.4, body at
    // the bottom: the flange S1, S2, S3, S6, S7, S8 first, then the web
    // S3, (0.35, 0.3), (0.65, 0.4), S6. The web is off twice: the first trim of
    // 0.01 m cuts the web level where it is 0.01 m wide below the neutral axis,
    // 0.01 * 0.1/0.3 below its upper left corner, so it stays in the body.
    IParts p(true, {{0, 0.8f},
                    {0, 0.6f},
                    {0.35f, 0.6f},
                    {0.35f, 0.3f},
                    {0.65f, 0.4f},
                    {0.65f, 0.6f},
                    {1, 0.6f},
                    {1, 0.8f}});
    p.use_script();
    p.script.answers = {{2.0e-3f, 2.0e-3f, 0.5f, 0.7f},
                        {1.1e-3f, 1.0e-3f, 0.0f, 0.0f},
                        {1.1e-3f, 1.0e-3f, 0.0f, 0.0f},
                        {1.2e-3f, 1.2e-3f, 0.5f, 0.45f}};
    p.run(1);
    AnalysisState& s = p.h.s();
    ASSERT_EQ(p.script.polygons.size(), 4u);
    expect_polygon(p.script.polygons[0],
                   {{0, 0.8f}, {0, 0.6f}, {0.35f, 0.6f}, {0.65f, 0.6f}, {1, 0.6f}, {1, 0.8f}},
                   "flange");
    expect_polygon(p.script.polygons[1],
                   {{0.35f, 0.6f}, {0.35f, 0.3f}, {0.65f, 0.4f}, {0.65f, 0.6f}}, "web");
    const float z = 0.3f + 0.01f * 0.1f / 0.3f;
    expect_polygon(p.script.polygons[2],
                   {{0.35f, 0.6f}, {0.35f, z}, {0.36f, z}, {0.65f, 0.4f}, {0.65f, 0.6f}},
                   "first trim");
    EXPECT_FLOAT_EQ(s.tost.TW(3), 2.0e-3f);
    EXPECT_EQ(s.towe.ZN(3), 6.0f);
    EXPECT_FLOAT_EQ(s.tost.TW(2), 1.2e-3f);
    EXPECT_EQ(s.towe.ZN(2), 5.0f);
    EXPECT_FLOAT_EQ(s.towe.YMM(2), 0.45f);
    EXPECT_EQ(s.tost.TW(1), 0.0f);
}
