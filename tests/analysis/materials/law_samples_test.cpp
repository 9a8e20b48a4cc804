// Samples of the concrete laws: step, must points, law values, areas and the
// constraint marks.
#include "analysis/materials/law_samples.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "fit_fixture.hpp"

namespace {

struct Sampler {
    TestState t;
    Workspace w;
    int N = 0;
    int ND = 0;
    int K = 0;
    float D = 1.0f;
    float A0 = 0.0f;
    float ECM = 0.0f;
    float EC0 = 0.0f;
    float EC = 0.0f;
    float FC = 0.0f;
    float FCK = 0.0f;
    float FCM = 0.0f;
    float GAMCS = 1.0f;
    int IWA = 0;
    float ALFAR = 0.85f;
    float ALFAD = 0.85f;
    float ALFAER = 0.85f;

    void run(const std::vector<float>& xzw, int IW, int IBW, float EPSEND, float AA, float BB,
             float CC, float PHI) {
        K = static_cast<int>(xzw.size());
        for (int i = 1; i <= K; ++i) w.XZW(i) = xzw[static_cast<std::size_t>(i - 1)];
        ND = static_cast<int>(std::lround(10.0 * static_cast<double>(EPSEND)));
        SIGEPS(t.s, 250, 5, N, K, IW, IBW, ND, w.X1.col(1), w.Y1.col(1), w.EMT, w.EMS, w.FLA.col(1),
               EPSEND, AA, BB, CC, D, A0, w.XZW, ECM, EC0, EC, 1.0f, ALFAR, ALFAD, ALFAER, FC, FCK,
               FCM, GAMCS, PHI, IWA);
    }
    float eps(int i) { return w.X1(i, 1); }
    float sig(int i) { return w.Y1(i, 1); }
    float fla(int i) { return w.FLA(i, 1); }
    void mark() { ZWAPU(t.s, N, K, 250, 5, w.X1.col(1), w.XZW, w.KZW, w.NZW); }
};

// Simpson's rule over [0, b] with 2000 intervals.
double integral(const std::function<double(double)>& f, double b) {
    const int n = 2000;
    const double h = b / n;
    double sum = f(0.0) + f(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * f(i * h);
    return sum * h / 3.0;
}

// sigma/fc = (k*eta - eta^2)/(1 + (k - 2)*eta), eta = e/ec1, k = E*ec1/fc.
double nonlinear_law(double e, double E, double ec1, double fc) {
    const double k = E * ec1 / fc;
    const double eta = e / ec1;
    return (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
}

}  // namespace

TEST(LawSamples, Din1045_1C30_37) {
    Sampler r;
    r.run({0.0f, 0.1f, 2.3f}, 0, 3037, 3.5f, 31.9f, 2.3f, 0.0f, 0.0f);
    ASSERT_EQ(r.N, 36);
    EXPECT_EQ(r.ND, 36);
    for (int i = 1; i <= 36; ++i) EXPECT_NEAR(r.eps(i), 0.1f * static_cast<float>(i - 1), 1e-5f);
    EXPECT_FLOAT_EQ(r.FCK, 30.0f);
    EXPECT_FLOAT_EQ(r.FCM, 38.0f);
    EXPECT_FLOAT_EQ(r.FC, 38.0f);
    EXPECT_NEAR(r.A0, 0.8f + 0.2f * 38.0f / 88.0f, 1e-6f);
    EXPECT_FLOAT_EQ(r.EC, 31.9f);
    EXPECT_NEAR(r.ECM, 28.275f, 1e-3f);
    EXPECT_EQ(r.IWA, 0);
    for (int i = 2; i <= 36; ++i) {
        EXPECT_NEAR(r.sig(i), nonlinear_law(r.eps(i), 31.9, 2.3, 38.0), 2e-6) << i;
        EXPECT_FLOAT_EQ(r.w.EMS(i), r.sig(i) / r.eps(i));
    }
    EXPECT_NEAR(r.sig(24), 1.0f, 1e-6f);
    EXPECT_NEAR(r.w.EMT(24), 0.0f, 1e-5f);  // the peak of the law
    EXPECT_NEAR(r.w.EMT(1), 31.9f / 38.0f, 1e-6f);
    // The area under the law: the closed form against Simpson's rule.
    const double area = integral([](double e) { return nonlinear_law(e, 31.9, 2.3, 38.0); }, 3.5);
    // The closed form loses digits in single precision (C is small here).
    EXPECT_NEAR(r.fla(36), area, 2e-4);
    const double area23 = integral([](double e) { return nonlinear_law(e, 31.9, 2.3, 38.0); }, 2.3);
    EXPECT_NEAR(r.fla(24), area23, 2e-4);

    r.mark();
    EXPECT_EQ(r.K, 3);
    EXPECT_EQ(r.w.NZW(1), 1);
    EXPECT_EQ(r.w.NZW(2), 2);
    EXPECT_EQ(r.w.NZW(3), 24);
    EXPECT_EQ(r.w.NZW(4), 3);
    EXPECT_EQ(r.w.NZW(24), 23);
    EXPECT_EQ(r.w.NZW(25), 25);
    EXPECT_EQ(r.w.NZW(36), 36);
    EXPECT_EQ(r.w.KZW(24), 'Z');
    EXPECT_EQ(r.w.KZW(23), ' ');
}

TEST(LawSamples, CreepStretchesStrainsAndConstraints) {
    Sampler r;
    r.run({0.0f, 0.1f, 2.3f}, 0, 3037, 3.5f, 31.9f, 2.3f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(r.w.XZW(2), 0.1f);  // never stretched
    EXPECT_FLOAT_EQ(r.w.XZW(3), 4.6f);
    ASSERT_EQ(r.N, 71);
    EXPECT_NEAR(r.eps(71), 7.0f, 1e-5f);
    EXPECT_NEAR(r.eps(47), 4.6f, 1e-5f);
    EXPECT_NEAR(r.sig(47), 1.0f, 1e-5f);
}

TEST(LawSamples, LastStepShortenedToTheEndStrain) {
    // 3.45 * 1.5 = 5.175: steps of 0.1 to 5.1, then 5.175; the peak 3.45 lies
    // between grid points and is inserted.
    Sampler r;
    r.run({0.0f, 0.1f, 2.3f}, 0, 3037, 3.45f, 31.9f, 2.3f, 0.0f, 0.5f);
    ASSERT_EQ(r.N, 54);
    EXPECT_FLOAT_EQ(r.eps(54), 5.175f);
    EXPECT_NEAR(r.eps(53), 5.1f, 1e-5f);
    EXPECT_NEAR(r.eps(35), 3.4f, 1e-5f);
    EXPECT_FLOAT_EQ(r.eps(36), 3.45f);
    EXPECT_NEAR(r.eps(37), 3.5f, 1e-5f);
}

TEST(LawSamples, MustPointInsertedOrMerged) {
    // DIN EN 1992-1-1 C50/60: the peak 2.45 is inserted between 2.4 and 2.5.
    Sampler en;
    en.run({0.0f, 0.1f, 2.45f}, 0, 5060, 3.5f, 37.0f, 2.45f, 1.05f, 0.0f);
    ASSERT_EQ(en.N, 37);
    EXPECT_NEAR(en.eps(25), 2.4f, 1e-5f);
    EXPECT_FLOAT_EQ(en.eps(26), 2.45f);
    EXPECT_NEAR(en.eps(27), 2.5f, 1e-5f);
    EXPECT_NEAR(en.sig(26), 1.0f, 1e-6f);
    en.mark();
    EXPECT_EQ(en.w.NZW(3), 26);

    // 2.302 lies within 0.11 % of the grid point 2.3: the grid point is taken.
    Sampler near;
    near.run({0.0f, 0.1f, 2.302f}, 0, 3037, 3.5f, 31.9f, 2.302f, 0.0f, 0.0f);
    ASSERT_EQ(near.N, 36);
    EXPECT_NEAR(near.eps(24), 2.3f, 1e-5f);
    near.mark();
    EXPECT_EQ(near.K, 3);
    EXPECT_EQ(near.w.NZW(3), 24);
    EXPECT_EQ(near.w.KZW(24), 'Z');
}

TEST(LawSamples, ClassCodesAndModuli) {
    struct Case {
        int IBW;
        float fck;
        float alpha_i;
    };
    const Case cases[] = {
        {3037, 30.0f, 0.8f + 0.2f * 38.0f / 88.0f},
        {7085, 70.0f, 0.8f + 0.2f * 78.0f / 88.0f},
        {8095, 80.0f, 1.0f},  // fcm = 88: the limit 1.0
        {9999, 99.0f, 1.0f},
        {90105, 90.0f, 1.0f},
        {100115, 100.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Sampler r;
        r.run({0.0f, 0.1f, 2.5f}, 0, c.IBW, 3.0f, 0.0f, 2.5f, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(r.FCK, c.fck) << c.IBW;
        EXPECT_NEAR(r.A0, c.alpha_i, 1e-6f) << c.IBW;
        // Ec0m by formula: 9.5 * fcm^(1/3).
        EXPECT_NEAR(r.EC0, 9.5 * std::cbrt(static_cast<double>(c.fck) + 8.0), 1e-4) << c.IBW;
    }
    // DIN EN 1992-1-1 by formula: Ecm = 22 * (fcm/10)^0.3, Ec = k * Ecm.
    Sampler en;
    en.run({0.0f, 0.1f, 2.2f}, 0, 3037, 3.5f, 0.0f, 2.2f, 1.05f, 0.0f);
    EXPECT_NEAR(en.ECM, 22.0 * std::pow(3.8, 0.3), 1e-4);
    EXPECT_NEAR(en.EC0, 1.05 * 22.0 * std::pow(3.8, 0.3), 1e-4);
    EXPECT_NEAR(en.A0, 1.0f / 1.05f, 1e-6f);
    EXPECT_EQ(en.IWA, 2);
}

TEST(LawSamples, ReducedLawOfTheUniformFactor) {
    Sampler low;
    low.D = 0.0f;
    low.run({0.0f, 0.9f, 2.5f}, 0, 5160, 3.5f, 36.8f, 2.5f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(low.GAMCS, 1.0f);
    EXPECT_FLOAT_EQ(low.D, 1.0f);
    EXPECT_EQ(low.IWA, 1);
    EXPECT_NEAR(low.FC, 0.85f * 0.85f * 51.0f, 1e-4f);
    EXPECT_FLOAT_EQ(low.EC, 36.8f);
    EXPECT_NEAR(low.EC0, 0.85f * 36.8f, 1e-5f);

    Sampler high;
    high.D = 0.0f;
    high.run({0.0f, 0.1f, 2.65f}, 0, 5567, 3.4f, 37.8f, 2.65f, 0.0f, 0.0f);
    EXPECT_NEAR(high.GAMCS, 1.0 / 0.99, 1e-6);
    EXPECT_NEAR(high.FC, 0.85f * 0.85f * 55.0f * 0.99f, 1e-4f);

    // DIN EN 1992-1-1: D < 0 refers the law to alpha,D * fck, D = 0 is the reduced law.
    Sampler fcd;
    fcd.D = -1.0f;
    fcd.run({0.0f, 0.1f, 2.2f}, 0, 3037, 3.5f, 33.0f, 2.2f, 1.05f, 0.0f);
    EXPECT_FLOAT_EQ(fcd.D, 1.0f);
    EXPECT_NEAR(fcd.FC, 25.5f, 1e-5f);
    EXPECT_EQ(fcd.IWA, 2);
    Sampler reduced;
    reduced.D = 0.0f;
    reduced.run({0.0f, 1.0f, 2.1f, 2.5f}, 0, 2530, 3.5f, 31.0f, 2.1f, 1.05f, 0.0f);
    EXPECT_EQ(reduced.IWA, 3);
    EXPECT_NEAR(reduced.FC, 0.85f * 0.85f * 25.0f, 1e-4f);
    EXPECT_NEAR(reduced.EC, 1.05f * 31.0f, 1e-4f);
    EXPECT_NEAR(reduced.EC0, 0.85f * 1.05f * 31.0f, 1e-4f);
}

TEST(LawSamples, LinearLawOfUltraHighPerformanceConcrete) {
    Sampler r;
    r.run({}, 1, 130145, 2.6f, 46.0f, 2.6f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(r.FCM, 142.0f);
    EXPECT_FLOAT_EQ(r.ECM, 46.0f);
    EXPECT_FLOAT_EQ(r.EC0, 46.0f);
    EXPECT_EQ(r.IWA, -1);
    ASSERT_EQ(r.N, 27);
    EXPECT_NEAR(r.sig(27), 1.0f, 1e-6f);
    for (int i = 2; i <= r.N; ++i) {
        EXPECT_NEAR(r.sig(i), r.eps(i) / 2.6f, 1e-6f);
        EXPECT_NEAR(r.w.EMT(i), 1.0f / 2.6f, 1e-6f);
        EXPECT_NEAR(r.w.EMS(i), 1.0f / 2.6f, 1e-6f);
    }
    EXPECT_NEAR(r.w.EMT(1), 1.0f / 2.6f, 1e-6f);
    r.mark();
    for (int i = 1; i <= r.N; ++i) {
        EXPECT_EQ(r.w.NZW(i), i);
        EXPECT_EQ(r.w.KZW(i), ' ');
    }
}

TEST(LawSamples, ParabolaRectangle) {
    Sampler r;
    r.run({0.0f, 0.1f}, 3, 3037, 3.5f, 1.0f, 2.0f, 2.0f, 0.0f);
    ASSERT_EQ(r.N, 36);
    EXPECT_FLOAT_EQ(r.w.EMT(1), 1.0f);  // initial modulus n * fc / eps_c2
    for (int i = 2; i <= 36; ++i) {
        const float e = r.eps(i);
        if (e < 2.0f - 1e-4f) {
            EXPECT_NEAR(r.sig(i), 1.0f - (1.0f - e / 2.0f) * (1.0f - e / 2.0f), 1e-6f) << e;
            EXPECT_NEAR(r.w.EMT(i), 1.0f - e / 2.0f, 1e-6f) << e;
        } else if (e > 2.0f + 1e-4f) {
            EXPECT_FLOAT_EQ(r.sig(i), 1.0f);
            EXPECT_EQ(r.w.EMT(i), 0.0f);
        }
    }
    EXPECT_NEAR(r.fla(36), 3.5f - 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(r.fla(11), 0.5f - 1.0f / 12.0f, 1e-5f);  // at 1.0: e^2/2 - e^3/12
}

TEST(LawSamples, GrasserHyperbola) {
    // c = 0 and a constraint at 2.25 between the grid points: inserted after the
    // peak 2.2; its area is D*e^2*(A + B*e)/2 like that of every other point.
    Sampler r;
    r.run({0.0f, 2.25f, 3.5f}, 1, 250, 3.5f, 1.395f, -0.2066f, 0.0f, 0.0f);
    ASSERT_EQ(r.N, 37);
    EXPECT_NEAR(r.eps(23), 2.2f, 1e-5f);
    EXPECT_FLOAT_EQ(r.eps(24), 2.25f);
    EXPECT_NEAR(r.eps(25), 2.3f, 1e-5f);
    const float e = 2.25f;
    EXPECT_NEAR(r.fla(24), e * e * (1.395f - 0.2066f * e) / 2.0f, 1e-5f);
    EXPECT_NEAR(r.sig(24), e * (1.395f - 0.2066f * e), 1e-5f);

    // B25 with c = 0.489: the law and its area against the closed form and Simpson.
    Sampler b25;
    b25.run({0.0f, 2.2f, 3.5f}, 1, 250, 3.5f, 1.395f, -0.2066f, 0.489f, 0.0f);
    ASSERT_EQ(b25.N, 36);
    auto g = [](double x) { return x * (1.395 - 0.2066 * x) / (1.0 + 0.489 * x); };
    EXPECT_NEAR(b25.sig(23), g(2.2), 1e-6);
    EXPECT_NEAR(b25.fla(36), integral(g, 3.5), 2e-5);
}

TEST(LawSamples, MoreThan250PointsAreCountedNotStored) {
    // An end strain of 30 per mille needs 301 points; the arrays of 250 stay intact.
    Sampler r;
    r.run({0.0f, 0.1f}, 3, 3037, 30.0f, 1.0f, 2.0f, 2.0f, 0.0f);
    EXPECT_EQ(r.N, 301);
    EXPECT_EQ(r.ND, 301);
    EXPECT_NEAR(r.eps(250), 24.9f, 1e-3f);
}

TEST(LawSamples, ConstraintBeyondTheSamplesIsDropped) {
    // A constraint strain past the end strain can be met by no sample point.
    Sampler r;
    r.run({0.0f, 0.1f, 9.0f}, 3, 3037, 3.5f, 1.0f, 2.0f, 2.0f, 0.0f);
    r.mark();
    EXPECT_EQ(r.K, 2);
    EXPECT_EQ(r.w.NZW(1), 1);
    EXPECT_EQ(r.w.NZW(2), 2);
    for (int i = 3; i <= r.N; ++i) EXPECT_EQ(r.w.NZW(i), i);
    EXPECT_EQ(r.w.KZW(r.N), ' ');
}

TEST(LawSamples, SingleConstraintIsTheOrigin) {
    // K = 1: whatever the list holds, the one constraint is the origin, and the peak
    // 2.45 of DIN EN 1992-1-1 C50/60 is the only must point (inserted between 2.4 and 2.5).
    Sampler r;
    r.run({2.45f}, 0, 5060, 3.5f, 37.0f, 2.45f, 1.05f, 0.0f);
    EXPECT_EQ(r.w.XZW(1), 0.0f);
    ASSERT_EQ(r.N, 37);
    EXPECT_FLOAT_EQ(r.eps(26), 2.45f);
    r.mark();
    EXPECT_EQ(r.K, 1);
    EXPECT_EQ(r.w.KZW(1), 'Z');
    for (int i = 2; i <= r.N; ++i) {
        EXPECT_EQ(r.w.KZW(i), ' ');
        EXPECT_EQ(r.w.NZW(i), i);
    }
}
