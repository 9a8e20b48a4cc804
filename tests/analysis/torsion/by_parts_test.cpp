// Torsion of the cracked compressed body by parts: rectangles and T sections,
// compressed at the top or at the bottom, the part stores, the shares and the
// reports of bodies that cannot be split.
#include "analysis/torsion/by_parts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/torsion/by_parts_steps.hpp"
#include "analysis/torsion/torsion_driver.hpp"
#include "by_parts_fixture.hpp"
#include "fd_torsion.hpp"
#include "torsion_harness.hpp"

using by_parts_test::near_rel;
using by_parts_test::Parts;
using torsion_test::contains;
using torsion_test::Corner;
using torsion_test::Harness;

namespace {

// Rectangle constants by the series (hand-summed): sides in m.
constexpr double k03x025 = 7.78683e-4;
constexpr double k01x06 = 1.78992e-4;
constexpr double k10x015 = 1.01865e-3;
constexpr double k10x02 = 2.33053e-3;
constexpr double k04x03 = 1.94894e-3;
constexpr double k02x03 = 4.69826e-4;
constexpr double k10x01 = 3.12325e-4;
constexpr double k06x03 = 3.70464e-3;
constexpr double k061x03 = 3.79402e-3;

const std::initializer_list<Corner> kRect = {{0, 0.6f}, {0, 0}, {0.3f, 0}, {0.3f, 0.6f}};
const std::initializer_list<Corner> kT = {{0.35f, 0.8f}, {0.35f, 0.2f}, {0, 0.2f},
                                          {0, 0},        {1, 0},        {1, 0.2f},
                                          {0.65f, 0.2f}, {0.65f, 0.8f}};

}  // namespace

TEST(ByParts, WholeBodiesAndRectangleParts) {
    // Rectangle cut at z 0.25: the rectangle formula on the whole body.
    {
        Parts p(kRect, {{0, 0.25f}, {0, 0}, {0.3f, 0}, {0.3f, 0.25f}});
        p.use_script();
        p.run(0);
        AnalysisState& s = p.h.s();
        near_rel(s.tost.TW(1), k03x025, 1e-5, "TW1");
        EXPECT_NEAR(s.tost.XME, 0.15f, 1e-6f);
        EXPECT_NEAR(s.tost.YME, 0.125f, 1e-6f);
        EXPECT_NEAR(s.koto.XT(5), 0.3f, 1e-6f);
        EXPECT_NEAR(s.koto.YT(5), 0.25f, 1e-6f);
        EXPECT_EQ(s.towe.ZN(1), 4.0f);
        EXPECT_EQ(s.towe.TWS(1), 0.0f);
        EXPECT_TRUE(p.script.polygons.empty());
    }
    // Compressed left of y = 0.1: the body's own width, not the section's.
    {
        Parts p(kRect, {{0, 0.6f}, {0, 0}, {0.1f, 0}, {0.1f, 0.6f}});
        p.run(0);
        AnalysisState& s = p.h.s();
        near_rel(s.tost.TW(1), k01x06, 1e-5, "TW1");
        EXPECT_NEAR(s.towe.XMM(1), 0.05f, 1e-6f);
        EXPECT_NEAR(s.towe.YMM(1), 0.3f, 1e-6f);
        EXPECT_NEAR(s.koto.XT(5), 0.1f, 1e-6f);
        EXPECT_NEAR(s.koto.YT(5), 0.6f, 1e-6f);
    }
    // T cut in its flange at z 0.15.
    {
        Parts p(kT, {{0, 0.15f}, {0, 0}, {1, 0}, {1, 0.15f}});
        p.run(0);
        AnalysisState& s = p.h.s();
        near_rel(s.tost.TW(1), k10x015, 1e-5, "TW1");
        EXPECT_NEAR(s.towe.XMM(1), 0.5f, 1e-6f);
        EXPECT_NEAR(s.towe.YMM(1), 0.075f, 1e-6f);
        EXPECT_NEAR(s.koto.XT(5), 1.0f, 1e-6f);
        EXPECT_NEAR(s.koto.YT(5), 0.15f, 1e-6f);
    }
}

TEST(ByParts, TCutDeepInTheWebGoesToLayoutF) {
    Parts p(kT, {{0.35f, 0.6f},
                 {0.35f, 0.2f},
                 {0, 0.2f},
                 {0, 0},
                 {1, 0},
                 {1, 0.2f},
                 {0.65f, 0.2f},
                 {0.65f, 0.6f}});
    p.use_script();
    p.run(0);
    AnalysisState& s = p.h.s();
    EXPECT_TRUE(p.script.polygons.empty());
    near_rel(s.tost.TW(1), k10x02, 1e-5, "TW1");
    EXPECT_NEAR(s.towe.XMM(1), 0.5f, 1e-6f);
    EXPECT_NEAR(s.towe.YMM(1), 0.1f, 1e-6f);
    EXPECT_EQ(s.towe.ZN(1), 6.0f);
    EXPECT_NEAR(s.aldi.XZ1(7), 1.0f, 1e-6f);
    EXPECT_NEAR(s.aldi.YZ1(7), 0.2f, 1e-6f);
    near_rel(s.tost.TW(2), k04x03, 1e-5, "TW2");
    EXPECT_NEAR(s.towe.XMM(2), 0.5f, 1e-6f);
    EXPECT_NEAR(s.towe.YMM(2), 0.4f, 1e-6f);
    EXPECT_EQ(s.towe.ZN(2), 4.0f);
    EXPECT_NEAR(s.aldi.XZ2(5), 0.4f, 1e-6f);
    EXPECT_NEAR(s.aldi.YZ2(5), 0.3f, 1e-6f);
    EXPECT_EQ(s.tost.TW(3), 0.0f);
    EXPECT_EQ(p.KOMPLETT, 0);
    EXPECT_EQ(s.towe.ES(1), 3.0e7f);
    EXPECT_EQ(s.towe.ET(2), 2.8e7f);
}

TEST(ByParts, CompactTBodyIsOnePartUnlessForcedApart) {
    const std::initializer_list<Corner> body = {{0.35f, 0.4f}, {0.35f, 0.2f}, {0, 0.2f},
                                                {0, 0},        {1, 0},        {1, 0.2f},
                                                {0.65f, 0.2f}, {0.65f, 0.4f}};
    {
        Parts p(kT, body);
        p.run(0);
        AnalysisState& s = p.h.s();
        EXPECT_EQ(p.KOMPLETT, 1);
        EXPECT_EQ(s.towe.ZN(1), 8.0f);
        // The solver at the subdivision of this body (57 elements) gives 4.43e-3.
        near_rel(s.tost.TW(1), 4.43e-3, 0.01, "TW1");
        EXPECT_EQ(s.tost.TW(2), 0.0f);
        EXPECT_EQ(s.tost.TW(3), 0.0f);
    }
    {
        Parts p(kT, body);
        p.h.s().steu.YJTV = 1;
        p.run(0);
        AnalysisState& s = p.h.s();
        EXPECT_EQ(p.KOMPLETT, 0);
        near_rel(s.tost.TW(1), k10x02, 1e-5, "TW1");
        near_rel(s.tost.TW(2), k02x03, 1e-5, "TW2");
        EXPECT_NEAR(s.towe.XMM(2), 0.5f, 1e-6f);
        EXPECT_NEAR(s.towe.YMM(2), 0.3f, 1e-6f);
    }
}

TEST(ByParts, TopTrimOfAThinWebStrip) {
    // Axis from the flange top at y 0.5 to the right web side at z 0.5: at the
    // flange underside the line lies at y 0.5 + 0.2 * 0.15/0.5 = 0.56 (DX 0.06),
    // leaving a web strip of 0.65 - 0.56 = 0.09 (DDX), below 0.4 * STB.
    Parts p(kT, {{0.5f, 0}, {1, 0}, {1, 0.2f}, {0.65f, 0.2f}, {0.65f, 0.5f}});
    p.use_script();
    p.run(0);
    AnalysisState& s = p.h.s();
    ASSERT_EQ(s.koto.NND, 4);
    EXPECT_NEAR(s.koto.XT(4), 0.56f, 1e-6f);
    EXPECT_NEAR(s.koto.YT(4), 0.2f, 1e-6f);
    ASSERT_EQ(p.script.polygons.size(), 1u);
    EXPECT_EQ(p.script.polygons[0].size(), 4u);
    EXPECT_EQ(s.tost.TW(2), 0.0f);
    EXPECT_NEAR(s.tost.TW(1), 1.0e-3f, 1e-9f);
}

TEST(ByParts, ReversedTBodies) {
    // The rectangular lower end of the web.
    {
        Parts p(kT, {{0.35f, 0.8f}, {0.35f, 0.4f}, {0.65f, 0.4f}, {0.65f, 0.8f}});
        p.use_script();
        p.run(1);
        AnalysisState& s = p.h.s();
        EXPECT_TRUE(p.script.polygons.empty());
        near_rel(s.tost.TW(2), k04x03, 1e-5, "TW2");
        EXPECT_NEAR(s.towe.XMM(2), 0.5f, 1e-6f);
        EXPECT_NEAR(s.towe.YMM(2), 0.6f, 1e-6f);
        EXPECT_EQ(s.towe.ZN(2), 4.0f);
        EXPECT_NEAR(s.aldi.XZ2(5), 0.4f, 1e-6f);
        EXPECT_NEAR(s.aldi.YZ2(5), 0.3f, 1e-6f);
        EXPECT_EQ(s.towe.TWS(2), 0.0f);
        EXPECT_EQ(s.tost.TW(1), 0.0f);
        EXPECT_EQ(s.tost.TW(3), 0.0f);
    }
    // Cut at z 0.1: a T with the flange's underside, handed over whole.
    {
        Parts p(kT, {{0.35f, 0.8f},
                     {0.35f, 0.2f},
                     {0, 0.2f},
                     {0, 0.1f},
                     {1, 0.1f},
                     {1, 0.2f},
                     {0.65f, 0.2f},
                     {0.65f, 0.8f}});
        p.run(1);
        AnalysisState& s = p.h.s();
        near_rel(s.tost.TW(1), k10x01, 1e-5, "TW1");
        near_rel(s.tost.TW(2), k06x03, 1e-5, "TW2");
    }
    // Axis through (0.2, 0.2) and (1, 0.18): mean-height rectangle a, depth
    // (0.8 + 0.8 - 0.18 - 0.2)/2 = 0.61, stored at the web.
    {
        Parts p(kT, {{0.35f, 0.8f},
                     {0.35f, 0.2f},
                     {0.2f, 0.2f},
                     {1, 0.18f},
                     {1, 0.2f},
                     {0.65f, 0.2f},
                     {0.65f, 0.8f}});
        p.run(1);
        AnalysisState& s = p.h.s();
        near_rel(s.tost.TW(2), k061x03, 1e-5, "TW2");
        const float corners[4][2] = {{0.35f, 0.8f}, {0.35f, 0.19f}, {0.65f, 0.19f}, {0.65f, 0.8f}};
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(s.aldi.XZ2(i), corners[i - 1][0], 1e-6f) << i;
            EXPECT_NEAR(s.aldi.YZ2(i), corners[i - 1][1], 1e-6f) << i;
        }
        EXPECT_NEAR(s.towe.XMM(2), 0.5f, 1e-6f);
        EXPECT_NEAR(s.towe.YMM(2), 0.495f, 1e-6f);
        EXPECT_NEAR(s.aldi.XZ2(5), 0.61f, 1e-6f);
        EXPECT_NEAR(s.aldi.YZ2(5), 0.3f, 1e-6f);
        EXPECT_EQ(s.towe.ES(2), 3.0e7f);
        EXPECT_EQ(s.tost.TW(1), 0.0f);
        EXPECT_EQ(s.tost.TW(3), 0.0f);
    }
}

TEST(ByParts, ReversedFlangeThenWebRectangle) {
    // Axis through (0.2, 0.2) and (1, 0.1): the flange triangle is solved (strict
    // by script) and stored as part 1, then the web rectangle at the web.
    for (float tw3 : {0.0f, 0.001f}) {
        Parts p(kT, {{0.35f, 0.8f},
                     {0.35f, 0.2f},
                     {0.2f, 0.2f},
                     {1, 0.1f},
                     {1, 0.2f},
                     {0.65f, 0.2f},
                     {0.65f, 0.8f}});
        p.use_script();
        p.script.answers = {{2.0e-4f, 2.0e-4f, 0.6f, 0.17f}};
        AnalysisState& s = p.h.s();
        s.tost.TW(3) = tw3;
        p.run(1);
        ASSERT_EQ(p.script.polygons.size(), 1u);
        EXPECT_NEAR(s.tost.TW(1), 2.0e-4f, 1e-10f);
        EXPECT_EQ(s.towe.ZN(1), 3.0f);
        near_rel(s.tost.TW(2), k06x03, 1e-5, "TW2");
        const float corners[4][2] = {{0.35f, 0.8f}, {0.35f, 0.2f}, {0.65f, 0.2f}, {0.65f, 0.8f}};
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(s.aldi.XZ2(i), corners[i - 1][0], 1e-6f) << i;
            EXPECT_NEAR(s.aldi.YZ2(i), corners[i - 1][1], 1e-6f) << i;
        }
        EXPECT_NEAR(s.towe.XMM(2), 0.5f, 1e-6f);
        EXPECT_NEAR(s.towe.YMM(2), 0.5f, 1e-6f);
        EXPECT_EQ(s.towe.ZN(2), 4.0f);
        EXPECT_NEAR(s.aldi.XZ2(5), 0.6f, 1e-6f);
        EXPECT_NEAR(s.aldi.YZ2(5), 0.3f, 1e-6f);
        EXPECT_EQ(s.towe.ES(2), 3.0e7f);
    }
}

TEST(ByParts, BodiesThatCannotBeSplit) {
    // Three corners at the bottom: the report with the control values.
    Parts p(kT, {{0.35f, 0.8f}, {0.35f, 0.7f}, {0.45f, 0.8f}});
    AnalysisState& s = p.h.s();
    p.run(1);
    const auto lines = p.h.screen_lines();
    EXPECT_TRUE(contains(lines, "                   ** BERECHNUNG NICHT MÖGLICH **"));
    EXPECT_TRUE(contains(lines, "                   STEUERGROESSEN ...  LUMK =  1"));
    EXPECT_TRUE(contains(lines, "                                      NDKOR =  0"));
    EXPECT_EQ(s.einaus.KSU, static_cast<int>(lines.size()));  // every line is counted
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.tost.TW(k), 0.0f);
    EXPECT_EQ(s.einaus.NDA, -s.einaus.KRW);  // the pass is given up

    // The compact T with six extra corners on its flange top: 14 corners.
    Parts q(kT, {{0.35f, 0.4f},
                 {0.35f, 0.2f},
                 {0, 0.2f},
                 {0, 0},
                 {0.1f, 0},
                 {0.2f, 0},
                 {0.3f, 0},
                 {0.4f, 0},
                 {0.5f, 0},
                 {0.6f, 0},
                 {1, 0},
                 {1, 0.2f},
                 {0.65f, 0.2f},
                 {0.65f, 0.4f}});
    EXPECT_NO_THROW(q.run(0));
    EXPECT_TRUE(contains(q.h.screen_lines(), "** BERECHNUNG NICHT MÖGLICH **"));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(q.h.s().tost.TW(k), 0.0f);
}

TEST(ByParts, WebCutsEndWhenTheCutReachesTheWidth) {
    Parts p(kT, {{0.35f, 0.8f}, {0.35f, 0.4f}, {0.65f, 0.5f}, {0.65f, 0.8f}});
    p.use_script();
    p.script.always_off = true;
    p.run(1);
    AnalysisState& s = p.h.s();
    EXPECT_LE(p.script.polygons.size(), 11u);
    EXPECT_GE(p.script.polygons.size(), 2u);
    EXPECT_EQ(s.tost.TW(2), 0.0f);
    EXPECT_TRUE(contains(p.h.screen_lines(), "** BERECHNUNG NICHT MÖGLICH **"));
    for (const auto& poly : p.script.polygons) {
        for (const Corner& c : poly) {
            EXPECT_TRUE(std::isfinite(c.y) && std::isfinite(c.z));
        }
    }
}

TEST(ByParts, AcceptanceStrictAndRelaxed) {
    struct Case {
        float FAKZ, ratio;
        bool strict, relaxed;
    };
    const Case cases[] = {
        {1000, 1.0109f, true, true},
        {1000, 1.0115f, false, true},
        {1000, 1.0299f, false, true},
        {1000, 1.0304f, false, true},
        {1000, 1.0315f, false, false},
        // No allowance for FAKZ >= 10000: INT(12.5) = 12 > 10.
        {10000, 1.00125f, false, true},
    };
    for (const Case& c : cases) {
        Harness h;
        AnalysisState& s = h.s();
        s.steu.FAKZ = c.FAKZ;
        s.steu.DIFZ = 10.0f;
        s.tost.TWS = c.ratio;
        s.tost.TWM = 1.0f;
        EXPECT_EQ(by_parts::strict(s), c.strict) << c.ratio;
        EXPECT_EQ(by_parts::relaxed(s), c.relaxed) << c.ratio;
    }
}

TEST(ByParts, StandardFlangeSolvedOncePerPass) {
    // Tapered T: web-top corners at z 0.25, flange tips at 0.15.
    const std::initializer_list<Corner> outline = {{0.35f, 0.8f},  {0.35f, 0.25f}, {0, 0.15f},
                                                   {0, 0},         {1, 0},         {1, 0.15f},
                                                   {0.65f, 0.25f}, {0.65f, 0.8f}};
    const std::initializer_list<Corner> body = {{0.35f, 0.6f},  {0.35f, 0.25f}, {0, 0.15f},
                                                {0, 0},         {1, 0},         {1, 0.15f},
                                                {0.65f, 0.25f}, {0.65f, 0.6f}};
    for (int ltv : {0, -1}) {
        Parts p(outline, body);
        p.use_script();
        p.script.answers = {{3.0e-3f, 3.0e-3f, 0.5f, 0.1f}, {3.0e-3f, 3.0e-3f, 0.5f, 0.1f}};
        AnalysisState& s = p.h.s();
        s.LTV = ltv;
        p.run(0);
        const float tw1 = s.tost.TW(1);
        for (int k = 1; k <= 3; ++k) s.tost.TW(k) = 0.0f;
        p.KOMPLETT = -1;
        p.run(0);
        EXPECT_EQ(s.tost.TW(1), tw1);
        EXPECT_NEAR(tw1, 3.0e-3f, 1e-9f);
        if (ltv == 0) {
            EXPECT_EQ(p.script.polygons.size(), 1u);
            EXPECT_EQ(s.LTV, 1);
        } else {
            EXPECT_EQ(p.script.polygons.size(), 2u);
        }
        EXPECT_EQ(p.script.polygons[0].size(), 6u);
    }
}

TEST(ByParts, RatioOfTheSmallFlange) {
    struct Case {
        int LUMK;
        float tws, twm;  // estimates of the small flange
        float TW1, TW2, TW3;
        float VTWS, VTWG;
    };
    const Case cases[] = {
        {0, 2e-4f, 2e-4f, 2e-3f, 4e-3f, 0.0f, 0.05f, 0.1f},
        {1, 3e-4f, 3e-4f, 0.0f, 3e-3f, 0.0f, 0.1f, 1.0f},
    };
    for (const Case& c : cases) {
        Harness h;
        AnalysisState& s = h.s();
        const int k = c.LUMK == 0 ? 3 : 1;
        s.towe.TWS(k) = c.tws;
        s.towe.TWM(k) = c.twm;
        s.tost.TW(1) = c.TW1;
        s.tost.TW(2) = c.TW2;
        s.tost.TW(3) = c.TW3;
        ratio_step(s, c.LUMK);
        EXPECT_FLOAT_EQ(s.towe.VTWS, c.VTWS);
        EXPECT_FLOAT_EQ(s.towe.VTWG, c.VTWG);
    }
}

TEST(ByParts, DriverRepeatsACompactBodyWithFlangeAndWebApart) {
    // Biaxial bending: beta = atan(1/6); the turned ordinate of corner (y, z) is
    // cos(beta) z - sin(beta) y; the strain at (1, 0) is AE (-sin(beta) - DY).
    Harness h;
    AnalysisState& s = h.s();
    const float beta = 0.165149f;
    Arr1<float, 51> XB{"XB"}, YB{"YB"};
    Arr1<float, 55> XD{"XD"}, YD{"YD"}, XBB{"XBB"}, YBB{"YBB"};
    int i = 0;
    for (const Corner& c : kT) {
        ++i;
        XB(i) = c.y;
        YB(i) = c.z;
    }
    s.dims.NB = 8;
    i = 0;
    for (const Corner& c : {Corner{0.35f, 0.4f},
                            {0.35f, 0.2f},
                            {0, 0.2f},
                            {0, 0},
                            {1, 0},
                            {1, 0.2f},
                            {0.65f, 0.2f},
                            {0.65f, 0.45f}}) {
        ++i;
        XD(i) = c.y;
        YD(i) = c.z;
        s.aldi.YBD(i) = std::cos(beta) * c.z - std::sin(beta) * c.y;
    }
    s.dims.ND = 8;
    s.verf.BETA = beta;
    s.verf.AE = 0.001f;
    s.verf.DY = 0.337018f;
    s.verf.RZM = 3.94558e-4f;
    s.steu.DIFZ = 10.0f;
    s.steu.FAKZ = 1000.0f;
    s.steu.QDZ = 0.2f;
    s.steu.LTO = 2;
    s.werk.EB = 3.0e7f;
    s.werk.B(1) = 2.8e7f;
    s.werk.B(2) = 7.5e9f;
    s.einh.NDK = "kN";
    LAUFTO(s, 0, 0, 0, 0, XB, YB, XD, YD, XBB, YBB, 0.5f, 0.3f, 0.0f);
    const auto lines = h.screen_lines();
    EXPECT_TRUE(contains(
        lines, "      Bei dem vorhandenen Betondruckkörper können Obergurt und Steg für die"));
    EXPECT_EQ(torsion_test::count_containing(lines, "MIT TANGENTENMODULN"), 2);
    EXPECT_EQ(torsion_test::count_containing(lines, "RO1  =  -5.014E-04"), 4);
    EXPECT_NEAR(s.towe.EO(1), -5.01417e-4f, 5e-9f);
    EXPECT_EQ(s.steu.YJTV, 0);
}

// A hogging strip 3 x 0.2: the compressed body is a trapezoid with a level
// bottom and upright ends, 0.041 deep at the left and 0.010 at the right. It
// is not the rectangle of its left depth (3 x 0.041 would be 3.9 times too
// stiff): it is solved as the slender body it is, within 10 % of the
// finite-difference solution.
TEST(ByParts, LevelBottomTrapezoidIsNotTakenForARectangle) {
    const std::vector<Corner> strip = {{0, 0.2f}, {0, 0}, {3, 0}, {3, 0.2f}};
    const std::vector<Corner> body = {{0, 0.2f}, {0, 0.159f}, {3, 0.19f}, {3, 0.2f}};
    Parts p(strip, body);
    p.run(1);
    AnalysisState& s = p.h.s();
    const double fd =
        torsion_test::fd_torsion_constant({{0, 0.2}, {0, 0.159}, {3, 0.19}, {3, 0.2}}, 16);
    near_rel(s.tost.TW(1), fd, 0.10, "TW1");
    EXPECT_EQ(s.tost.TWS, s.tost.TWM);
    EXPECT_GT(s.einaus.NDA, 0);
}

// A body with area for which the split stores no part (a T body in the flange,
// cut obliquely, whose solution stays 10 % off): the pass is not given up, the
// concrete has no constant, and the report says so instead of a silent zero.
TEST(ByParts, BodyWithoutAnyPartIsReported) {
    Parts p(kT, {{0, 0.15f}, {0, 0}, {1, 0}, {1, 0.1f}});
    p.use_script();
    p.script.always_off = true;
    p.run(0);
    AnalysisState& s = p.h.s();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.tost.TW(k), 0.0f);
    EXPECT_FALSE(p.script.polygons.empty());
    EXPECT_TRUE(contains(p.h.screen_lines(), "                   ** BERECHNUNG NICHT MÖGLICH **"));
    EXPECT_EQ(s.einaus.NDA, s.einaus.KRW);  // the pass goes on with the cage alone

    // A T cut deep in its web whose flange (tips 0.2 and 0.25 deep) stays off:
    // the flange's failure report, and the body has no part either.
    Parts q({{0.35f, 0.8f},
             {0.35f, 0.2f},
             {0, 0.2f},
             {0, 0},
             {1, 0},
             {1, 0.25f},
             {0.65f, 0.25f},
             {0.65f, 0.8f}},
            {{0.35f, 0.6f},
             {0.35f, 0.2f},
             {0, 0.2f},
             {0, 0},
             {1, 0},
             {1, 0.25f},
             {0.65f, 0.25f},
             {0.65f, 0.6f}});
    q.use_script();
    q.script.always_off = true;
    q.run(0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(q.h.s().tost.TW(k), 0.0f);
    const auto lines = q.h.screen_lines();
    EXPECT_TRUE(contains(lines, "          *** TORSIONSWIDERSTAND WIRD FEHLERHAFT BERECHNET ***"));
    EXPECT_TRUE(contains(lines, "                   ** BERECHNUNG NICHT MÖGLICH **"));
}

// A part polygon 0.187 m long and 2.5 micrometres thick in a T 2.5 m deep (a
// web triangle trimmed across its whole width), the section taken about its
// first corner as the routines take it: it has no area within the rounding of
// the section's coordinates. It is not handed to the solver, not valued, and
// reported. One ten times as thick is solved.
TEST(ByParts, PartWithoutAreaIsNotValued) {
    const std::initializer_list<Corner> T = {{0, 0},
                                             {0, -2.432f},
                                             {-0.274f, -2.432f},
                                             {-0.274f, -2.536f},
                                             {0.543f, -2.536f},
                                             {0.543f, -2.432f},
                                             {0.269f, -2.432f},
                                             {0.269f, 0}};
    for (const float t : {2.5e-6f, 2.5e-5f}) {
        Parts p(T, {{0.082f, 0}, {0.269f, -1.5f}, {0.269f, 0}});
        p.use_script();
        AnalysisState& s = p.h.s();
        int KOMPLETT = 0;
        by_parts::Work w{s, 1, 0, 0.0f, KOMPLETT};
        const float y[4] = {0.082f, 0.082f, 0.269f, 0.269f};
        const float z[4] = {0, -t, -t, 0};
        w.nn() = 4;
        for (int i = 1; i <= 4; ++i) w.q_point(i, y[i - 1], z[i - 1]);
        const by_parts::Solved r = by_parts::solve(w);
        if (t < 1e-5f) {
            EXPECT_EQ(r, by_parts::Solved::LeftOut);
            EXPECT_TRUE(p.script.polygons.empty());
            EXPECT_TRUE(contains(p.h.screen_lines(), "** BERECHNUNG NICHT MÖGLICH **"));
        } else {
            EXPECT_EQ(r, by_parts::Solved::Strict);
            EXPECT_EQ(p.script.polygons.size(), 1u);
        }
    }
}
