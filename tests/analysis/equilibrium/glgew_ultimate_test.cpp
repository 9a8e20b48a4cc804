// The ultimate limit state of whole sections, against hand calculations of the
// parabola law with the bars at their design yield strength.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "tests/analysis/equilibrium/equilibrium_fixture.hpp"

namespace {

// Marks a table value without a hand result. Zero cannot serve, since 0 degrees is a real
// expectation.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
constexpr float kPi = 3.14159265f;

// The set-up function gets a fresh fixture and enters section and load; the test itself makes the
// run. The angle is in degrees, whereas the run returns radians.
struct UltimateCase {
    const char* name;
    std::function<void(EquilibriumFixture&)> set_up;
    float BRUCHM;
    float RZU;
    float R;  // depth of the compressed zone
    float BETU_deg;
};

// The band is relative, so an expected value of 0 would allow no deviation at all.
void expect_rel(float actual, float expected, float tol, const char* what, const char* name) {
    if (std::isnan(expected)) return;
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tol) << what << " of " << name;
}

class UltimateState : public ::testing::TestWithParam<UltimateCase> {};

TEST_P(UltimateState, MatchesHandCalculation) {
    const UltimateCase& c = GetParam();
    EquilibriumFixture fx;
    c.set_up(fx);
    fx.run();
    ASSERT_GT(fx.s.einaus.NDA, 0) << c.name;
    const rec::BRCH& b = fx.s.brch;
    expect_rel(b.BRUCHM, c.BRUCHM, 0.003f, "BRUCHM", c.name);
    expect_rel(b.RZU, c.RZU, 0.01f, "RZU", c.name);
    expect_rel(fx.s.idex.R, c.R, 0.01f, "R", c.name);
    // Checked with an absolute band because several expected angles are 0.
    if (!std::isnan(c.BETU_deg)) {
        EXPECT_NEAR(deg(b.BETU), c.BETU_deg, 0.1f) << c.name;
    }
    EXPECT_FALSE(std::isnan(b.BRMX) || std::isnan(b.BRMY)) << c.name;
}

// In pure bending the load sets the direction and not the result: R1 is loaded with 0.1 and still
// reaches 0.21294.
const UltimateCase kCases[] = {
    {"R1",
     [](EquilibriumFixture& f) {
         f.section_R1();
         f.load(0.1f, 0.0f);
     },
     0.21294f, 0.003601f, 0.16070f, 0.0f},
    {"R1 with hardening",
     [](EquilibriumFixture& f) {
         f.section_R1(525.0f);
         f.load(0.1f, 0.0f);
     },
     0.21349f, 0.003583f, kNone, 0.0f},
    {"R2",
     [](EquilibriumFixture& f) {
         f.section_R2();
         f.load(0.05f, 0.0f);
     },
     0.11493f, 0.01204f, 0.06409f, 0.0f},
    {"R2 with compression",
     [](EquilibriumFixture& f) {
         // Unlike the size of the moment, the axial force does change the result: the same section
         // rises from 0.11493 to 0.20999.
         f.section_R2();
         f.load(0.1f, 0.0f, -1.0f);
     },
     0.20999f, 0.001228f, 0.27883f, 0.0f},
    {"R2 negative moment",
     [](EquilibriumFixture& f) {
         // BRUCHM carries no sign; the reversal shows only in the angle of 180 degrees.
         f.section_R2();
         f.load(-0.05f, 0.0f);
     },
     0.11493f, kNone, kNone, 180.0f},
    {"S at 45 degrees",
     [](EquilibriumFixture& f) {
         f.section_S();
         f.load(0.05f, 0.05f);
     },
     0.12525f, 0.003313f, kNone, 45.0f},
    {"S uniaxial",
     [](EquilibriumFixture& f) {
         f.section_S();
         f.load(0.1f, 0.0f);
     },
     0.13559f, 0.008045f, kNone, 0.0f},
    {"R3 at 30 degrees",
     [](EquilibriumFixture& f) {
         // The load points at 30 degrees but the neutral axis settles at 71.77, so the angle has
         // to be searched.
         f.section_R3();
         f.load(0.05f * std::cos(kPi / 6.0f), 0.05f * std::sin(kPi / 6.0f));
     },
     0.10515f, 0.00408f, kNone, 71.77f},
    {"R3 at 60 degrees",
     [](EquilibriumFixture& f) {
         f.section_R3();
         f.load(0.05f * std::cos(kPi / 3.0f), 0.05f * std::sin(kPi / 3.0f));
     },
     0.07263f, kNone, kNone, 85.76f},
    {"R1 with fibres",
     [](EquilibriumFixture& f) {
         // The same section and load as the first case; the fibres lift the moment from 0.21294 to
         // 0.25035.
         f.section_R1();
         f.s.uhfb.FCMN = 1.0f;
         f.s.uhfb.F_CFTD = 2.0f;
         f.s.uhfb.WU = 0.3f;
         f.load(0.1f, 0.0f);
     },
     0.25035f, 0.002253f, kNone, 0.0f},
};

INSTANTIATE_TEST_SUITE_P(Sections, UltimateState, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<UltimateCase>& i) {
                             std::string n = i.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names: "R1 with hardening" becomes "R1_with_hardening". Case names
                             // must stay distinct after the replacement.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(UltimateStateDetails, UniaxialSymmetricSectionNeedsNoAngleStep) {
    EquilibriumFixture fx;
    fx.section_R1();
    fx.load(0.1f, 0.0f);
    fx.run();
    const rec::BRCH& b = fx.s.brch;
    // The vertex of the parabola 17000 e + 4.25e6 e^2 lies at e = -17000 / (2 * 4.25e6) = -0.002.
    EXPECT_NEAR(b.RDU, -0.002f, 2.0e-5f);
    EXPECT_EQ(b.BETU, 0.0f);
    EXPECT_EQ(b.LWU, 0);
    EXPECT_EQ(b.BRMX, b.BRUCHM);
    EXPECT_EQ(fx.s.verf.LR, -1);
}

// Compared exactly with the program's own PI, so an angle that is off by a single rounding fails.
TEST(UltimateStateDetails, NegativeMomentTurnsTheNeutralAxisByHalfATurnExactly) {
    EquilibriumFixture fx;
    fx.section_R2();
    fx.load(-0.05f, 0.0f);
    fx.run();
    EXPECT_EQ(fx.s.verf.ALFA, fx.s.steu.PI);
    EXPECT_EQ(fx.s.brch.BETU, fx.s.steu.PI);
}

TEST(UltimateStateDetails, BiaxialComponentsAreAboutTheTurnedAxes) {
    EquilibriumFixture fx;
    fx.section_S();
    fx.load(0.05f, 0.05f);
    fx.run();
    const rec::BRCH& b = fx.s.brch;
    // About the unturned axes each component would be 0.12525/sqrt(2) = 0.0886. About the turned
    // ones the first carries the whole moment and the second vanishes.
    EXPECT_NEAR(b.BRMX, b.BRUCHM, 0.001f * b.BRUCHM);
    EXPECT_NEAR(b.BRMY, 0.0f, 0.003f * b.BRUCHM);
    EXPECT_FLOAT_EQ(fx.s.verf.ALFA, fx.s.steu.PI / 4.0f);
}

TEST(UltimateStateDetails, SkewLoadUsesTheAngleLadder) {
    EquilibriumFixture fx;
    fx.section_R3();
    fx.load(0.05f * std::cos(kPi / 6.0f), 0.05f * std::sin(kPi / 6.0f));
    fx.run();
    EXPECT_GT(fx.s.brch.LWU, 0);
}

TEST(UltimateStateDetails, FibreStripReachesTheTensionEdgeAndIsLeftInTheOutlineArrays) {
    EquilibriumFixture fx;
    fx.section_R1();
    fx.s.uhfb.FCMN = 1.0f;
    fx.s.uhfb.F_CFTD = 2.0f;
    fx.s.uhfb.WU = 0.3f;
    fx.load(0.1f, 0.0f);
    fx.run();
    const rec::BRCH& b = fx.s.brch;
    // From -0.002 at the top to 0.002253 at the bars at 0.45 the curvature is 0.00945, which gives
    // 0.002726 at the bottom edge at 0.5.
    EXPECT_NEAR(b.RFU, 0.002726f, 0.01f * 0.002726f);
    // The neutral axis lies at 0.002/0.00945 = 0.2116, so the strip is 0.2884 high and carries 2.0
    // * 0.3 * 0.2884 = 0.173.
    EXPECT_NEAR(b.ZFU, 0.17305f, 0.003f * 0.17305f);
    // The strip of a rectangle has four corners, and the count is stored as a float in the last
    // element.
    EXPECT_EQ(fx.work.YBZ(55), 4.0f);
}

}  // namespace
