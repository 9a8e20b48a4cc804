// Stress-strain law of bars and tendons against hand calculations.
#include "analysis/equilibrium/steel_law.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Result {
    float sig = 0.0f;
    float emt = 0.0f;
    float ems = 0.0f;
};

Result law(float eps, float betas, float es, float epsu, float betau, float sf, float ered) {
    Result r;
    BEWEHR(eps, betas, es, epsu, betau, sf, ered, r.sig, r.emt, r.ems);
    return r;
}

}  // namespace

TEST(SteelLaw, WorkedExampleHardeningBranch) {
    // fy 500, Es 200000, gamma 1.15, ft 525 at 25 per mille, strain 10 per mille:
    // fyd = 434.78, eyd = 0.0021739, hardening modulus (456.52 - 434.78)/(0.025 - 0.0021739)
    // = 952.38, stress 434.78 + 952.38 (0.01 - 0.0021739) = 442.24.
    const Result t = law(0.01f, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 0.0f);
    EXPECT_NEAR(t.sig, 442.24f, 0.01f);
    EXPECT_NEAR(t.emt, 952.38f, 0.01f);
    EXPECT_NEAR(t.ems, 4.4224e4f, 1.0f);
    const Result c = law(-0.01f, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 0.0f);
    EXPECT_EQ(c.sig, -t.sig);
    EXPECT_EQ(c.emt, t.emt);
    EXPECT_EQ(c.ems, t.ems);
}

TEST(SteelLaw, SymmetricInTensionAndCompression) {
    const float eyd = 500.0f / 1.15f / 2.0e5f;
    for (float f : {0.5f, 2.0f, 5.0f}) {
        const Result t = law(f * eyd, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 0.0f);
        const Result c = law(-f * eyd, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 0.0f);
        EXPECT_EQ(c.sig, -t.sig) << f;
        EXPECT_EQ(c.emt, t.emt) << f;
        EXPECT_EQ(c.ems, t.ems) << f;
    }
}

TEST(SteelLaw, YieldStrainItselfIsElastic) {
    const float fyd = 500.0f / 1.15f;
    const float eyd = fyd / 2.0e5f;
    for (float eps : {eyd, -eyd}) {
        const Result r = law(eps, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 0.0f);
        EXPECT_NEAR(r.sig, std::copysign(fyd, eps), 1e-3f);
        EXPECT_EQ(r.emt, 2.0e5f);
        EXPECT_EQ(r.ems, 2.0e5f);
    }
}

TEST(SteelLaw, IdealPlasticityWithoutHardening) {
    // Tensile strength not above the yield strength: stress fyd, tangent 0, secant fyd/|eps|.
    const float fyd = 500.0f / 1.15f;
    for (float betau : {500.0f, 480.0f}) {
        const Result r = law(-0.02f, 500.0f, 2.0e5f, 0.025f, betau, 1.15f, 0.0f);
        EXPECT_FLOAT_EQ(r.sig, -fyd);
        EXPECT_EQ(r.emt, 0.0f);
        EXPECT_FLOAT_EQ(r.ems, fyd / 0.02f);
    }
    // No limit strain beyond the yield strain: no hardening line through two points.
    const float eyd = fyd / 2.0e5f;
    for (float epsu : {eyd, 0.5f * eyd}) {
        const Result r = law(0.01f, 500.0f, 2.0e5f, epsu, 525.0f, 1.15f, 0.0f);
        EXPECT_FLOAT_EQ(r.sig, fyd);
        EXPECT_EQ(r.emt, 0.0f);
        EXPECT_TRUE(std::isfinite(r.ems));
    }
    // The hardening line is not capped beyond the limit strain: 0.05 gives more than ftd.
    const Result beyond = law(0.05f, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 0.0f);
    EXPECT_NEAR(beyond.sig, fyd + 952.38f * (0.05f - eyd), 0.02f);
}

TEST(SteelLaw, ReducedModulus) {
    // ERED: the modulus is divided by the safety factor as well, so the yield
    // strain is fy/Es = 0.0025 while the stresses are still design values.
    const float fyd = 500.0f / 1.15f;
    const float ed = 2.0e5f / 1.15f;
    const Result e = law(0.0024f, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 1.0f);
    EXPECT_FLOAT_EQ(e.sig, ed * 0.0024f);
    EXPECT_FLOAT_EQ(e.emt, ed);
    const Result unreduced = law(0.0024f, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 0.0f);
    EXPECT_GT(unreduced.sig, e.sig);  // beyond 0.0021739 it has yielded
    EXPECT_LT(unreduced.emt, 2.0e5f);
    // Beyond 0.0025 the hardening line runs from (0.0025, fyd) to (0.025, ftd).
    const Result p = law(0.01f, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, -1.0f);
    const float delem = (525.0f / 1.15f - fyd) / (0.025f - 0.0025f);
    EXPECT_NEAR(p.emt, delem, 0.01f);
    EXPECT_NEAR(p.sig, fyd + delem * (0.01f - 0.0025f), 0.01f);
}

TEST(SteelLaw, ZeroStrain) {
    const Result r = law(0.0f, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 0.0f);
    EXPECT_EQ(r.sig, 0.0f);
    EXPECT_EQ(r.emt, 2.0e5f);
    EXPECT_EQ(r.ems, 2.0e5f);
    const Result red = law(0.0f, 500.0f, 2.0e5f, 0.025f, 525.0f, 1.15f, 1.0f);
    EXPECT_EQ(red.ems, 2.0e5f / 1.15f);
}
