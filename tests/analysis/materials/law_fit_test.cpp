// The law-fit driver: the worked fits, deviations, areas, curve columns and the
// law that needs more sample points than the arrays hold.
#include "analysis/materials/law_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fit_fixture.hpp"

namespace {

struct Driver {
    TestState t;
    Workspace w;
    LawCurves c;
    int K = 0;
    float A = 0.0f;
    float D = 1.0f;
    float A0 = 0.0f;
    float GAMCS = 1.0f;
    float ECM = 0.0f;

    // One fit of law IW with the constraint strains xzw and IO coefficients.
    void fit(int LAUS, int IW, int IBW, int IO, const std::vector<float>& xzw, float EPSEND,
             float a, float b, float c_, float d, float PHI = 0.0f) {
        K = static_cast<int>(xzw.size());
        for (int i = 1; i <= 5; ++i) w.XZW(i) = 0.0f;
        for (int i = 1; i <= K; ++i) w.XZW(i) = xzw[static_cast<std::size_t>(i - 1)];
        A = a;
        D = d;
        WGSAPP(t.s, LAUS, IW, IBW, IO, K, EPSEND, A, b, c_, D, A0, 1.0f, PHI, 0.85f, 0.85f, 0.85f,
               GAMCS, w.FLA, w.X1, w.Y1, w.PHIM, w.D1, w.D2, w.F, w.P, w.ICOL, w.IROW, w.DUMY,
               w.KZW, w.NZW, w.XZW, w.EMT, w.EMS, ECM, c.XZZ, c.YZZ, c.NXV, c.IZ);
    }
    int points() const { return c.NXV(c.IZ); }
    float poly(float x) {
        float v = 0.0f;
        for (int j = 5; j >= 1; --j) v = v * x + w.P(j);
        return v;
    }
};

// Half a unit of the fourth significant digit of x: the tolerance of a value given
// to four significant digits.
double four_digits(double x) {
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 3.0);
}

}  // namespace

TEST(LawFit, WorkedFitDin1045_1C30_37) {
    Driver d;
    d.c.IZ = 1;
    d.fit(0, 0, 3037, 5, {0.0f, 0.1f, 2.3f}, 3.5f, 31.9f, 2.3f, 0.0f, 1.0f);
    ASSERT_EQ(d.points(), 36);
    EXPECT_EQ(d.K, 3);
    const double p[5] = {0.0, 0.8395, -0.1639, -0.004828, -0.0001874};
    EXPECT_EQ(d.w.P(1), 0.0f);
    for (int j = 2; j <= 5; ++j) {
        EXPECT_NEAR(d.w.P(j), p[j - 1], four_digits(p[j - 1])) << "P(" << j << ")";
    }
    // Exact at the constraint points 0.1 and 2.3.
    EXPECT_NEAR(d.w.Y1(2, 2), d.w.Y1(2, 1), 1e-7f);
    EXPECT_NEAR(d.w.Y1(24, 2), d.w.Y1(24, 1), 1e-6f);
    EXPECT_NEAR(d.w.Y1(24, 2), 1.0f, 1e-6f);
    // The modulus handed back is alpha,E * Ec0m, the mean modulus alpha,i times it.
    EXPECT_FLOAT_EQ(d.A, 31.9f);
    EXPECT_NEAR(d.ECM, 31.9f * (0.8f + 0.2f * 38.0f / 88.0f), 1e-4f);
    EXPECT_NEAR(d.A0, 0.886364f, 1e-6f);
    // Curve columns 1 (law) and 2 (polynomial).
    EXPECT_EQ(d.c.IZ, 2);
    EXPECT_EQ(d.c.NXV(1), 36);
    EXPECT_NEAR(d.c.XZZ(36, 1), 3.5f, 1e-5f);
    EXPECT_EQ(d.c.XZZ(36, 2), d.c.XZZ(36, 1));
    EXPECT_EQ(d.c.YZZ(24, 1), d.w.Y1(24, 1));
    EXPECT_EQ(d.c.YZZ(24, 2), d.w.Y1(24, 2));
    // Deviations in per cent; at the origin law and polynomial are both 0.
    EXPECT_EQ(d.w.D1(1, 1), 0.0f);
    EXPECT_NEAR(d.w.D1(1, 36), 100.0f * (d.w.Y1(36, 1) - d.w.Y1(36, 2)) / d.w.Y1(36, 1), 1e-4f);
    // Areas: the polynomial's integral from 0 at every point.
    EXPECT_EQ(d.w.FLA(1, 2), 0.0f);
    EXPECT_EQ(d.w.FLA(1, 3), 0.0f);
    const double x = d.w.X1(36, 1);
    double area = 0.0;
    for (int j = 1; j <= 5; ++j) area += static_cast<double>(d.w.P(j)) * std::pow(x, j) / j;
    EXPECT_NEAR(d.w.FLA(36, 2), area, 1e-5);
    EXPECT_NEAR(d.w.FLA(36, 3), 100.0f * (d.w.FLA(36, 1) - d.w.FLA(36, 2)) / d.w.FLA(36, 1), 1e-4f);
    // Nothing written without the report switch.
    EXPECT_TRUE(d.t.out.str().empty());
}

TEST(LawFit, WorkedFitGrasserB25) {
    Driver d;
    d.c.IZ = 1;
    d.fit(0, 1, 250, 5, {0.0f, 2.2f, 3.5f}, 3.5f, 1.395f, -0.2066f, 0.489f, 1.0f);
    ASSERT_EQ(d.points(), 36);
    const double p[5] = {0.0, 1.312, -0.6381, 0.1414, -0.01315};
    EXPECT_EQ(d.w.P(1), 0.0f);
    for (int j = 2; j <= 5; ++j) {
        EXPECT_NEAR(d.w.P(j), p[j - 1], four_digits(p[j - 1])) << "P(" << j << ")";
    }
    // Exact at 2.2 and 3.5: the hyperbola's values there.
    auto g = [](float e) { return e * (1.395f - 0.2066f * e) / (1.0f + 0.489f * e); };
    EXPECT_NEAR(d.poly(2.2f), g(2.2f), 2e-6f);
    EXPECT_NEAR(d.poly(3.5f), g(3.5f), 2e-6f);
    EXPECT_EQ(d.A, 1.395f);  // the law parameter stays for this law
}

TEST(LawFit, StepCountAndCurveColumns) {
    // End strain 3.45: 10 * 3.45 = 34.5 rounds up to 35 steps of 3.45/35, so 36 grid
    // points and the must points 0.1 and 2.0 inserted between them; 2.6: 26 steps.
    Driver d;
    d.c.IZ = 1;
    d.fit(0, 3, 3037, 5, {0.0f, 0.1f}, 3.45f, 1.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(d.points(), 38);
    EXPECT_NEAR(d.c.XZZ(2, 1), 3.45f / 35.0f, 1e-6f);
    EXPECT_FLOAT_EQ(d.c.XZZ(3, 1), 0.1f);
    EXPECT_EQ(d.c.IZ, 2);
    // A second fit continues with columns 3 and 4.
    d.c.IZ = d.c.IZ + 1;
    d.fit(0, 3, 3037, 5, {0.0f, 0.1f}, 2.6f, 1.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(d.c.IZ, 4);
    EXPECT_EQ(d.c.NXV(1), 38);
    EXPECT_EQ(d.c.NXV(2), 38);
    EXPECT_EQ(d.c.NXV(3), 27);
    EXPECT_EQ(d.c.NXV(4), 27);
    EXPECT_NEAR(d.c.XZZ(27, 3), 2.6f, 1e-5f);
    EXPECT_NEAR(d.c.XZZ(38, 1), 3.45f, 1e-5f);
}

TEST(LawFit, WithoutConstraintPoints) {
    // The linear law of C130/145: every point free, in its own order, blank marks.
    Driver d;
    d.c.IZ = 1;
    d.fit(0, 1, 130145, 2, {}, 2.6f, 46.0f, 2.6f, 0.0f, 1.0f);
    ASSERT_EQ(d.points(), 27);
    for (int i = 1; i <= 27; ++i) {
        EXPECT_EQ(d.w.NZW(i), i);
        EXPECT_EQ(d.w.KZW(i), ' ');
    }
    EXPECT_NEAR(d.w.P(1), 0.0f, 1e-6f);
    EXPECT_NEAR(d.w.P(2), 1.0f / 2.6f, 1e-6f);
    EXPECT_NEAR(d.ECM, 46.0f, 0.0f);
    // A quartic without constraints misses the origin of the parabola-rectangle
    // law: the deviation there shows -100.
    Driver q;
    q.c.IZ = 1;
    q.fit(0, 3, 3037, 5, {}, 3.5f, 1.0f, 2.0f, 2.0f, 1.0f);
    ASSERT_NE(q.w.Y1(1, 2), 0.0f);
    EXPECT_EQ(q.w.D1(1, 1), -100.0f);
}

TEST(LawFit, TooManySamplePoints) {
    // An end strain of 30 per mille needs 301 points: no fit, the message on the
    // console, the console unit negative, and the curves untouched.
    Driver d;
    d.t.s.einaus.NDA = 4;  // file output; nothing may reach the result unit
    d.c.IZ = 1;
    d.w.P(2) = 0.5f;
    d.fit(0, 3, 3037, 5, {0.0f, 0.1f}, 30.0f, 1.0f, 2.0f, 2.0f, 1.0f);
    const std::vector<std::string> expected{
        "",
        "                         ***** Abbruch in WGSAPP *****",
        "                         DIMENSIONIERUNG WIRD ÜBERSCHRITTEN !!!",
        "                         VORHANDEN  N = 301    ZULÄSSIG  NDIM = 250",
        "",
    };
    EXPECT_EQ(d.t.console_lines(), expected);
    EXPECT_EQ(d.t.s.einaus.KRW, -5);
    EXPECT_EQ(d.c.IZ, 1);
    EXPECT_EQ(d.c.NXV(1), 0);
    EXPECT_EQ(d.w.P(2), 0.5f);
    // A second such fit keeps the flag negative.
    d.fit(0, 3, 3037, 5, {0.0f, 0.1f}, 30.0f, 1.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(d.t.s.einaus.KRW, -5);
}

TEST(LawFit, ConstraintBeyondTheSamplesLowersTheCount) {
    // A constraint strain past the end strain: the fit goes on with the others.
    Driver d;
    d.c.IZ = 1;
    d.fit(0, 3, 3037, 5, {0.0f, 0.1f, 9.0f}, 3.5f, 1.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(d.K, 2);
    EXPECT_EQ(
        count_lines(d.t.console_lines(), " DIE ZAHL DER ZWANGSPUNKTE WURDE AUF  2 VERMINDERT"), 1);
    EXPECT_GT(d.t.s.einaus.KRW, 0);
    EXPECT_EQ(d.w.P(1), 0.0f);
    EXPECT_NEAR(d.poly(0.1f), d.w.Y1(2, 1), 1e-7f);
}
