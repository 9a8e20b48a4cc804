// Torsion resistance of the compressed body as given: one part, or top flange,
// web and bottom flange cut at fixed corners, and the acceptance of a solution.
#include "analysis/torsion/body_resistance.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fd_torsion.hpp"
#include "torsion_harness.hpp"

using torsion_test::contains;
using torsion_test::Corner;
using torsion_test::Harness;

namespace {

// Rectangle constants, from the series of the rectangle formula summed by hand:
// 0.3 x 0.6, 1.0 x 0.2, 0.6 x 0.15, 0.7 x 0.2, 0.6 x 0.16, 0.685 x 0.2.
constexpr double k03x06 = 0.00370464;
constexpr double k10x02 = 0.00233053;
constexpr double k06x015 = 0.000568646;
constexpr double k07x02 = 0.00153055;
constexpr double k06x016 = 0.000681522;
constexpr double k0685x02 = 0.00149055;

// Uncracked pass of TORWID_0 on an outline: kN, Ec 3e7, law B (2.8e7, 7.5e9).
struct Body {
    Harness h;
    Arr1<float, 51> XB{"XB"}, YB{"YB"};
    Arr1<float, 55> XD{"XD"}, YD{"YD"};
    int KTO = 0, KTW = 0, KOMPLETT = 0;

    explicit Body(std::initializer_list<Corner> outline, int kopfst = 0) {
        AnalysisState& s = h.s();
        int i = 0;
        for (const Corner& c : outline) {
            ++i;
            XB(i) = c.y;
            YB(i) = c.z;
        }
        s.dims.NB = i;
        s.koto.KOPFST = kopfst;
        s.steu.DIFZ = 10.0f;
        s.steu.FAKZ = 1000.0f;
        s.werk.EB = 3.0e7f;
        s.werk.B(1) = 2.8e7f;
        s.werk.B(2) = 7.5e9f;
        s.verf.AE = 0.002f;
        s.verf.DY = 0.3f;
        s.verf.RD = -0.001f;
        s.verf.BETA = 0.2f;
    }
    void uncracked() {
        TORWID_0(h.s(), 1, 0, KTO, KTW, XB, YB, XD, YD, 0.0f, 0.0f, 0.0f, 0.0f, KOMPLETT);
    }
};

void near_rel(float actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

const std::initializer_list<Corner> kRect = {{0, 0.6f}, {0, 0}, {0.3f, 0}, {0.3f, 0.6f}};
const std::initializer_list<Corner> kT = {{0.35f, 0.8f}, {0.35f, 0.2f}, {0, 0.2f},
                                          {0, 0},        {1, 0},        {1, 0.2f},
                                          {0.65f, 0.2f}, {0.65f, 0.8f}};
const std::initializer_list<Corner> kI = {
    {0, 1.0f}, {0, 0.85f},    {0.2f, 0.85f}, {0.2f, 0.15f}, {0, 0.15f},    {0, 0},
    {0.6f, 0}, {0.6f, 0.15f}, {0.4f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.6f, 1.0f}};

}  // namespace

TEST(TorsionResistance, RectangleByTheFormula) {
    Body b(kRect);
    b.uncracked();
    AnalysisState& s = b.h.s();
    near_rel(s.tost.TW(1), k03x06, 1e-5, "TW(1)");
    EXPECT_NEAR(s.towe.XMM(1), 0.15f, 1e-6f);
    EXPECT_NEAR(s.towe.YMM(1), 0.3f, 1e-6f);
    EXPECT_EQ(s.tost.TWS, 0.0f);
    EXPECT_EQ(s.tost.TWM, 0.0f);
    EXPECT_NEAR(s.koto.XT(5), 0.3f, 1e-6f);
    EXPECT_NEAR(s.koto.YT(5), 0.6f, 1e-6f);
    EXPECT_EQ(s.towe.ES(1), 3.0e7f);
    EXPECT_EQ(s.towe.ET(1), 2.8e7f);
    EXPECT_EQ(s.towe.ZN(1), 4.0f);
    // The uncracked pass works on a strain-free plane.
    EXPECT_EQ(s.verf.AE, 0.0f);
    EXPECT_EQ(s.verf.DY, 0.0f);
    EXPECT_EQ(s.verf.RD, 0.0f);
    EXPECT_EQ(s.verf.BETA, 0.0f);
    EXPECT_EQ(b.KTW, 0);
}

TEST(TorsionResistance, RectangleWithAStoredFlangeGoesToTheSolver) {
    // 0.3 x 0.6 is the 2 x 1 rectangle scaled by 0.3: its constant scales by 0.3^4.
    Body b(kRect);
    b.h.s().LTV = 1;
    b.uncracked();
    near_rel(b.h.s().tost.TW(1), k03x06, 0.005, "TW(1)");
    EXPECT_NE(b.h.s().tost.TWS, 0.0f);
    EXPECT_EQ(b.h.s().einaus.NDA, b.h.s().einaus.KRW);
}

TEST(TorsionResistance, RectangleOnTheVerticalAxisDividesByNoZero) {
    Body b({{-0.3f, 0.6f}, {-0.3f, 0}, {0, 0}, {0, 0.6f}});
    b.uncracked();
    AnalysisState& s = b.h.s();
    near_rel(s.tost.TW(1), k03x06, 1e-5, "TW(1)");
    EXPECT_EQ(s.tost.TWS, 0.0f);
    EXPECT_NEAR(s.towe.XMM(1), -0.15f, 1e-6f);
    EXPECT_NEAR(s.towe.YMM(1), 0.3f, 1e-6f);
}

TEST(TorsionResistance, TrapezoidGoesToTheSolver) {
    Body b({{0, 0.6f}, {0.05f, 0}, {0.25f, 0}, {0.3f, 0.6f}});
    b.uncracked();
    AnalysisState& s = b.h.s();
    EXPECT_NE(s.tost.TWS, 0.0f);
    EXPECT_NE(s.tost.TWM, 0.0f);
    EXPECT_NEAR(s.tost.TW(1), 0.5f * (s.tost.TWS + s.tost.TWM), 1e-9f);
    // Between the rectangles 0.2 x 0.6 and 0.3 x 0.6.
    EXPECT_GT(s.tost.TW(1), 0.00126392f);
    EXPECT_LT(s.tost.TW(1), 0.00370464f);
}

TEST(TorsionResistance, FlangedBodiesCutAtFixedCorners) {
    struct Part {
        double TW;
        float y, z;
        float ZN;
    };
    struct Case {
        const char* name;
        std::initializer_list<Corner> outline;
        int kopfst;
        Part p[3];
    };
    const Case cases[] = {
        {"T", kT, 0, {{k10x02, 0.5f, 0.1f, 6}, {k03x06, 0.5f, 0.5f, 4}, {0, 0, 0, 0}}},
        // Inverted T: web corners 3-6, bottom flange corners 1, 2, 3, 6, 7, 8.
        {"inverted T",
         {{0, 0.8f},
          {0, 0.6f},
          {0.35f, 0.6f},
          {0.35f, 0},
          {0.65f, 0},
          {0.65f, 0.6f},
          {1, 0.6f},
          {1, 0.8f}},
         1,
         {{0, 0, 0, 0}, {k03x06, 0.5f, 0.3f, 4}, {k10x02, 0.5f, 0.7f, 6}}},
        {"I",
         kI,
         0,
         {{k06x015, 0.3f, 0.075f, 6}, {k07x02, 0.3f, 0.5f, 4}, {k06x015, 0.3f, 0.925f, 6}}},
        // The bottom flange rises 15 mm to the web: its equivalent rectangle has the
        // flange's area 0.096 over its width 0.6, at the polygon's centroid.
        {"I with a flat haunch",
         {{0, 1.0f},
          {0, 0.85f},
          {0.2f, 0.835f},
          {0.2f, 0.15f},
          {0, 0.15f},
          {0, 0},
          {0.6f, 0},
          {0.6f, 0.15f},
          {0.4f, 0.15f},
          {0.4f, 0.835f},
          {0.6f, 0.85f},
          {0.6f, 1.0f}},
         0,
         {{k06x015, 0.3f, 0.075f, 6}, {k0685x02, 0.3f, 0.4925f, 4}, {k06x016, 0.3f, 0.919922f, 6}}},
    };
    for (const Case& c : cases) {
        Body b(c.outline, c.kopfst);
        b.uncracked();
        AnalysisState& s = b.h.s();
        ASSERT_EQ(s.einaus.NDA, s.einaus.KRW) << c.name;
        for (int k = 1; k <= 3; ++k) {
            const Part& p = c.p[k - 1];
            near_rel(s.tost.TW(k), p.TW, 1e-5, c.name);
            EXPECT_NEAR(s.towe.XMM(k), p.y, 2e-6f) << c.name << " part " << k;
            EXPECT_NEAR(s.towe.YMM(k), p.z, 2e-6f) << c.name << " part " << k;
            EXPECT_EQ(s.towe.ZN(k), p.ZN) << c.name << " part " << k;
        }
    }
    // The rectangle sides of the T's parts stand after their corners.
    Body t(kT);
    t.uncracked();
    const rec::ALDI& a = t.h.s().aldi;
    EXPECT_NEAR(a.XZ1(7), 1.0f, 1e-6f);
    EXPECT_NEAR(a.YZ1(7), 0.2f, 1e-6f);
    EXPECT_NEAR(a.XZ2(5), 0.6f, 1e-6f);
    EXPECT_NEAR(a.YZ2(5), 0.3f, 1e-6f);
}

TEST(TorsionResistance, InvertedTBodyTooShortForItsWebIsOnePart) {
    // What is left of an inverted T's body when its flange is left out can have
    // fewer corners than the web's corners 3 to 6 need: such a body is computed
    // whole, by its corner count. The slots after the body hold corners of an
    // earlier load case, which must not be read.
    struct Case {
        const char* name;
        std::initializer_list<Corner> body;
        double TW;   // closed form
        double tol;  // relative
        float ym, zm;
        bool solver;
    };
    const Case cases[] = {
        // Equilateral triangle of side 0.5: J = sqrt(3) 0.5^4 / 80, centre at the centroid.
        {"triangle",
         {{0, 0.4330127f}, {0.25f, 0}, {0.5f, 0.4330127f}},
         std::sqrt(3.0) * 0.0625 / 80,
         0.01,
         0.25f,
         0.2886751f,
         true},
        {"rectangle 0.3 x 0.6", kRect, k03x06, 1e-5, 0.15f, 0.3f, false},
        // The same rectangle with a fifth corner in the middle of its top side.
        {"rectangle with a corner on a side",
         {{0, 0.6f}, {0, 0}, {0.15f, 0}, {0.3f, 0}, {0.3f, 0.6f}},
         k03x06,
         0.005,
         0.15f,
         0.3f,
         true},
    };
    for (const Case& c : cases) {
        Harness h;
        AnalysisState& s = h.s();
        s.koto.KOPFST = 1;
        s.steu.DIFZ = 10.0f;
        s.steu.FAKZ = 1000.0f;
        for (int i = 1; i <= 8; ++i) {
            s.koto.XT(i) = 5.0f + static_cast<float>(i);
            s.koto.YT(i) = 5.0f;
            s.aldi.YBD(i) = 5.0f;
        }
        int n = 0;
        for (const Corner& p : c.body) {
            ++n;
            s.koto.XT(n) = p.y;
            s.koto.YT(n) = p.z;
            s.aldi.YBD(n) = p.z;
        }
        s.koto.NND = n;
        TORWID_1(s);
        ASSERT_EQ(s.einaus.NDA, s.einaus.KRW) << c.name;
        near_rel(s.tost.TW(1), c.TW, c.tol, c.name);
        EXPECT_NEAR(s.towe.XMM(1), c.ym, 0.001f) << c.name;
        EXPECT_NEAR(s.towe.YMM(1), c.zm, 0.001f) << c.name;
        EXPECT_EQ(s.towe.ZN(1), static_cast<float>(n)) << c.name;
        for (int k = 2; k <= 3; ++k) {
            EXPECT_EQ(s.tost.TW(k), 0.0f) << c.name << " part " << k;
            EXPECT_EQ(s.towe.ZN(k), 0.0f) << c.name << " part " << k;
        }
        int i = 0;
        for (const Corner& p : c.body) {
            ++i;
            EXPECT_EQ(s.aldi.XZ1(i), p.y) << c.name << " corner " << i;
            EXPECT_EQ(s.aldi.YZ1(i), p.z) << c.name << " corner " << i;
            if (c.solver) {
                EXPECT_EQ(s.koor.XX(i), p.y) << c.name << " corner " << i;
                EXPECT_EQ(s.koor.YY(i), p.z) << c.name << " corner " << i;
            }
        }
        EXPECT_EQ(s.tost.TWS != 0.0f, c.solver) << c.name;
    }
}

TEST(TorsionResistance, HaunchedBottomFlangeGoesToTheSolver) {
    // A 25 mm haunch in a flange 0.5 m wide: 25 mm > 20 mm and 0.5/0.025 = 20 <= 30.
    Body b({{0, 1.0f},
            {0, 0.85f},
            {0.15f, 0.825f},
            {0.15f, 0.15f},
            {0, 0.15f},
            {0, 0},
            {0.5f, 0},
            {0.5f, 0.15f},
            {0.35f, 0.15f},
            {0.35f, 0.825f},
            {0.5f, 0.85f},
            {0.5f, 1.0f}});
    b.uncracked();
    AnalysisState& s = b.h.s();
    EXPECT_NE(s.towe.TWS(3), 0.0f);
    EXPECT_NEAR(s.tost.TW(3), 0.5f * (s.towe.TWS(3) + s.towe.TWM(3)), 1e-10f);
    // Between the flange without haunch (0.5 x 0.15) and with the haunch's depth added.
    EXPECT_GT(s.tost.TW(3), 0.000450f);
    EXPECT_LT(s.tost.TW(3), 0.00070f);
}

TEST(TorsionResistance, NineOrElevenCornersFail) {
    for (int n : {9, 11}) {
        Harness h;
        h.use_result_file("torwid1_" + std::to_string(n));
        AnalysisState& s = h.s();
        s.einaus.KSU = 20;
        s.einaus.NRS = 1;
        s.koto.NND = n;
        for (int i = 1; i <= n; ++i) {
            s.koto.XT(i) = 0.1f * static_cast<float>(i);
            s.koto.YT(i) = 0.05f * static_cast<float>(i % 3);
        }
        TORWID_1(s);
        EXPECT_LT(s.einaus.NDA, 0);
        const auto lines = h.result_lines();
        ASSERT_GT(lines.size(), 1u);
        EXPECT_EQ(lines[0], "\f");
        // The header and the report's lines after the page-break record are counted.
        EXPECT_EQ(s.einaus.KSU, static_cast<int>(lines.size()) - 1);
        EXPECT_TRUE(
            contains(lines, "           BERECHNUNG DER TORSIONSWERTE DES GESAMTQUERSCHNITTS"));
        EXPECT_TRUE(
            contains(lines, "                ** BERECHNUNG ZU UNGENAU oder NICHT MÖGLICH **"));
        EXPECT_TRUE(contains(h.screen_lines(), "      ***** Abbruch in UP TORWID_1 *****"));
    }
}

// A body computed as given whose polygon has no area, or whose contour runs
// back along itself, is not handed to the solver: the failure report follows
// with the failed-solution estimates, and no row report or value that is not a
// number appears.
TEST(TorsionResistance, DegenerateBodyEndsWithTheFailureReport) {
    const std::vector<std::vector<Corner>> bodies = {
        {{-0.2f, 0}, {0.2f, 0}, {0.2f, 0}, {-0.2f, 0}},
        {{0, 0}, {1, 0}, {1, 1}, {1.5f, 1.5f}},
    };
    for (const auto& body : bodies) {
        Harness h;
        AnalysisState& s = h.s();
        s.steu.DIFZ = 10.0f;
        s.steu.FAKZ = 1000.0f;
        s.koto.NND = static_cast<int>(body.size());
        for (int i = 1; i <= s.koto.NND; ++i) {
            s.koto.XT(i) = body[static_cast<size_t>(i - 1)].y;
            s.koto.YT(i) = body[static_cast<size_t>(i - 1)].z;
            s.aldi.YBD(i) = body[static_cast<size_t>(i - 1)].z;
        }
        TORWID_1(s);
        EXPECT_LT(s.einaus.NDA, 0);
        const auto lines = h.screen_lines();
        EXPECT_TRUE(
            contains(lines, "                ** BERECHNUNG ZU UNGENAU oder NICHT MÖGLICH **"));
        EXPECT_TRUE(contains(lines, "                    TWS=-1.00000E+01   TWM=-1.00000E+00"));
        EXPECT_EQ(h.screen().find("DEFEKTE"), std::string::npos);
        EXPECT_EQ(h.screen().find("NaN"), std::string::npos);
        EXPECT_EQ(s.tost.TW(1), 0.0f);
    }
}

TEST(TorsionResistance, AcceptanceOfTwoEstimates) {
    struct Case {
        float FAKZ, DIFZ, ratio;
        bool ok;
    };
    // The bound as TORWID_1 forms it: DIFZ, plus 2 when FAKZ >= 10000.
    const Case cases[] = {
        {1000, 10, 1.0105f, true},   {1000, 10, 1.0115f, false},   {1000, 10, 0.9895f, true},
        {10000, 10, 1.00125f, true}, {10000, 10, 1.00135f, false},
    };
    for (const Case& c : cases) {
        const float bound = c.DIFZ + (c.FAKZ >= 10000 ? 2.0f : 0.0f);
        EXPECT_EQ(accepted(c.ratio, 1.0f, c.FAKZ, bound), c.ok) << c.ratio;
    }
    EXPECT_FALSE(accepted(1.0f, 0.0f, 1000, 10));
    EXPECT_FALSE(accepted(0.0f, 0.0f, 1000, 10));
    EXPECT_FALSE(accepted(std::nanf(""), 1.0f, 1000, 10));
    EXPECT_FALSE(accepted(1.0f, std::nanf(""), 1000, 10));
    EXPECT_FALSE(accepted(-10.0f, -1.0f, 1000, 10));
}

// A T whose web has an upright left side and a right side leaning outward or
// inward at its foot: the web is no rectangle of its width at the foot but
// the trapezoid it is, solved by the potential theory within 0.85 to 1.10 of
// the finite-difference constant of the web's four corners. With both sides
// upright it stays the rectangle.
TEST(TorsionResistance, WebWithALeaningSideIsNoRectangle) {
    for (const float lean : {-0.1f, -0.02f, 0.0f, 0.02f, 0.1f}) {
        SCOPED_TRACE(lean);
        // The T of the other cases with its web 1.2 m deep and leaning.
        Body b(kT);
        b.YB(1) = 1.4f;
        b.YB(8) = 1.4f;
        b.XB(8) = 0.65f + lean;
        b.uncracked();
        AnalysisState& s = b.h.s();
        ASSERT_EQ(s.einaus.NDA, s.einaus.KRW);
        const double fd = torsion_test::fd_torsion_constant(
            {{0.35, 1.4}, {0.35, 0.2}, {0.65, 0.2}, {0.65 + static_cast<double>(lean), 1.4}}, 16);
        EXPECT_EQ(s.towe.TWS(2) > 0.0f, lean != 0.0f);
        const double ratio = static_cast<double>(s.tost.TW(2)) / fd;
        EXPECT_GE(ratio, 0.85);
        EXPECT_LE(ratio, 1.10);
    }
}
