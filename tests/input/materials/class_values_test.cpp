// Class values for the material editors, checked against the class tables and
// hand calculations (9.5 fcm^(1/3), 22 (fcm/10)^0.3, 20.8 (fcm/10)^0.3,
// 1 / (1.1 - fck/500), 0.8 + 0.2 (fck + 8)/88).
#include "input/materials/class_values.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "scripted.hpp"

namespace {

// Written into the dehn values before the call, so a value still at 99 afterwards shows that
// BEKLPR left it alone.
constexpr float kMark = 99.0f;

// The tolerance is relative, one millionth of the expected value, which leaves room for a few
// single-precision roundings. An expected value of 0 would make it 0 and demand an exact match.
void near(float actual, double expected, const char* what, float BN) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6) << what << " for " << BN;
}

// Copies of everything the tests look at, since the scripted run and its state end when run()
// returns.
struct Result {
    int NV;
    float GAMCS;
    int IBW1;
    int IBW2;
    rec::WERK werk;
    rec::DEHN dehn;
};

// Presets the outputs with values no class yields (GB 7, IBW1 and IBW2 -7), so the tests can tell
// an untouched output from a written one. NV goes in as an argument and may come back changed.
// Unit 1 is MN, 0 is Mp, and 2 keeps the unit the run starts with.
Result run(float BN, int KDIN, float EC, int NV = 0, int unit = 2) {
    scripted::Run r({});
    if (unit == 1) r.unit_mn();
    if (unit == 0) r.unit_mp();
    r.s->werk.GB = 7.0f;
    for (int i = 1; i <= 13; ++i) r.s->dehn.real(i) = kMark;
    Result out{NV, 0.0f, -7, -7, {}, {}};
    BEKLPR(*r.s, BN, out.NV, out.GAMCS, EC, KDIN, out.IBW1, out.IBW2);
    out.werk = r.s->werk;
    out.dehn = r.s->dehn;
    return out;
}

TEST(Beklpr, Din1045_1) {
    const Result r = run(3037, 0, 0);
    EXPECT_EQ(r.IBW1, 30);
    EXPECT_EQ(r.IBW2, 37);
    EXPECT_EQ(r.GAMCS, 1.0f);
    EXPECT_EQ(r.NV, 0);
    near(r.werk.EB, 10.0 * 1e5 * 9.5 * std::cbrt(38.0), "EB", 3037);
    near(r.werk.BETR, -30000, "BETR", 3037);
    near(r.werk.BETP, -38000, "BETP", 3037);
    near(r.werk.GB, 0.8 + 0.2 * 38.0 / 88.0, "GB", 3037);
    near(r.dehn.EC1, -0.0023, "EC1", 3037);
    near(r.dehn.EC1U, -0.0035, "EC1U", 3037);
    near(r.dehn.EC2, -0.002, "EC2", 3037);
    near(r.dehn.EC2U, -0.0035, "EC2U", 3037);
    EXPECT_EQ(r.dehn.ES2U, 0.025f);
    EXPECT_EQ(r.dehn.ES1U, 0.025f);
    EXPECT_EQ(r.dehn.ECT, kMark);  // not a class value
    // EC 0 asks for the formula, about 31.94e6 with fcm = 38. EC 1 asks for the rounded table
    // value, and the tolerance is tight enough to tell the two apart.
    near(run(3037, 0, 1).werk.EB, 31.9e6, "EB table", 3037);
}

TEST(Beklpr, En1992_1_1) {
    const Result r = run(3037, 1, 0);
    near(r.werk.EB, 1e6 * 22.0 * std::pow(3.8, 0.3), "EB", 3037);
    near(r.dehn.EC1, -0.0022, "EC1", 3037);
    near(r.dehn.EC1U, -0.0035, "EC1U", 3037);
    near(r.dehn.EC2, -0.002, "EC2", 3037);
    near(r.dehn.EC2U, -0.0035, "EC2U", 3037);
    // Still the preset: the EN rules do not write GB, whereas DIN 1045-1 does.
    EXPECT_EQ(r.werk.GB, 7.0f);
    // An EC of 33 is neither 0 nor 1 and is taken as the modulus itself, scaled by 1e6.
    near(run(3037, 1, 33).werk.EB, 33e6, "EB given", 3037);
    // A guideline class under the EN rules (from a data file): fcm = fck + 8.
    const Result u = run(150165, 1, 0);
    near(u.werk.EB, 1e6 * 22.0 * std::pow(15.8, 0.3), "EB", 150165);
    // fcm is 150 + 8 = 158 here; the guideline's own rules below give 162 for the same code.
    near(u.werk.BETP, -158000, "BETP", 150165);
    // A standard code the input program never sets takes the EN rules.
    near(run(3037, 4, 0).werk.EB, 1e6 * 22.0 * std::pow(3.8, 0.3), "EB", 3037);
}

TEST(Beklpr, FactorsOfTheHighStrengthClassesUnderDin1045_1) {
    struct Case {
        float BN;
        double GAMCS;
        double GB;
    };
    // The GAMCS formula reaches exactly 1 at fck = 50 and would fall below it for lower classes
    // (0.929 for 12), where 1.0 is expected. For 55 it gives 1 / 0.99 = 1.0101, for 90 1 / 0.92 =
    // 1.087.
    const Case cases[] = {{1215, 1.0, 0.8 + 0.2 * 20.0 / 88.0},
                          {5060, 1.0, 0.8 + 0.2 * 58.0 / 88.0},
                          {5567, 1.0 / (1.1 - 55.0 / 500.0), 0.8 + 0.2 * 63.0 / 88.0},
                          {90105, 1.0 / (1.1 - 90.0 / 500.0), 1.0},  // formula 1.0227, capped
                          {100115, 1.0 / (1.1 - 100.0 / 500.0), 1.0}};
    for (const Case& c : cases) {
        const Result r = run(c.BN, 0, 1);
        near(r.GAMCS, c.GAMCS, "GAMCS", c.BN);
        near(r.werk.GB, c.GB, "GB", c.BN);
    }
    const Result r = run(90105, 0, 1);
    // Five digits split before the last three, 90 and 105, whereas 3037 splits before the last
    // two.
    EXPECT_EQ(r.IBW1, 90);
    EXPECT_EQ(r.IBW2, 105);
}

TEST(Beklpr, UltraHighPerformanceGuideline) {
    // Both values of KDIN must lead to the same guideline results.
    for (int KDIN : {3, 2}) {
        const Result r = run(150165, KDIN, 0);
        near(r.werk.EB, 1e6 * 20.8 * std::pow(16.2, 0.3), "EB", 150165);
        near(r.werk.BETR, -150000, "BETR", 150165);
        near(r.werk.BETP, -162000, "BETP", 150165);
        for (float e : {r.dehn.EC1, r.dehn.EC1U, r.dehn.EC2, r.dehn.EC2U})
            near(e, -0.0026, "strain", 150165);
        EXPECT_EQ(r.werk.GB, 7.0f);
    }
}

TEST(Beklpr, CodesWithoutAClass) {
    struct Case {
        float BN;
        int KDIN;
    };
    // C130/145 under DIN 1045-1, f_ck 91, C30 with the wrong cube, a special concrete.
    for (const Case c : {Case{130145, 0}, Case{9105, 0}, Case{3045, 0}, Case{-1500, 0}}) {
        const Result r = run(c.BN, c.KDIN, 1);
        // A refusal is reported through NV, which went in as 0. GAMCS is still set to 1.0, while
        // GB and the strains keep their presets.
        EXPECT_EQ(r.NV, -100) << c.BN;
        EXPECT_EQ(r.GAMCS, 1.0f) << c.BN;
        EXPECT_EQ(r.werk.GB, 7.0f) << c.BN;
        EXPECT_EQ(r.werk.EB, 0.0f) << c.BN;
        for (float e : {r.dehn.ES2U, r.dehn.EC1, r.dehn.EC2U}) EXPECT_EQ(e, kMark) << c.BN;
    }
    const Result r = run(9105, 0, 1);
    // A refused code still returns its halves: four digits split before the last two, so 9105
    // gives 91 and 5.
    EXPECT_EQ(r.IBW1, 91);
    EXPECT_EQ(r.IBW2, 5);
}

TEST(Beklpr, OldStandard) {
    // B35 under MN: beta_R 23, E 3.4 and G 1.4 * 10^4 N/mm^2, beta_WN + 5 = 40.
    const Result r = run(35, 1, 1, 0, 1);
    near(r.werk.BETR, -23, "BETR", 35);
    near(r.werk.EB, 34000, "EB", 35);
    near(r.werk.GB, 14000, "GB", 35);
    near(r.werk.BETP, -40, "BETP", 35);
    near(r.dehn.EC1U, -0.0033, "EC1U", 35);
    near(r.dehn.EC2, -0.002, "EC2", 35);
    near(r.dehn.EC2U, -0.0035, "EC2U", 35);
    near(r.dehn.EC1, -0.0022, "EC1", 35);
    EXPECT_EQ(r.dehn.ES2U, 0.005f);
    EXPECT_EQ(r.dehn.ES1U, 0.005f);
    // Codes of the old standard have no second number, so IBW1 and IBW2 are not written.
    EXPECT_EQ(r.IBW1, -7);
    EXPECT_EQ(r.IBW2, -7);
    EXPECT_EQ(r.NV, 0);
    // With tendons beta_R = 0.6 beta_WN.
    near(run(35, 1, 1, 3, 1).werk.BETR, -21, "BETR with tendons", 35);
    // 350 is refused under MN, yet it is a valid code under Mp below.
    EXPECT_EQ(run(350, 1, 1, 0, 1).NV, -100);
    // Under Mp the code is in kp/cm^2.
    for (int NV : {0, 2}) {
        const Result m = run(350, 1, 1, NV, 0);
        // 350 + 50 = 400 kp/cm^2 is 4000 Mp/m^2, hence the factor of 10 between code and result.
        near(m.werk.BETP, -4000, "BETP", 350);
        near(m.werk.EB, 3.4e6, "EB", 350);
        near(m.werk.GB, 1.4e6, "GB", 350);
        // Any tendon count above 0 switches to 0.6 * 350 = 210 kp/cm^2, which is 2100 in the
        // result.
        near(m.werk.BETR, NV == 0 ? -2300 : -2100, "BETR", 350);
    }
}

}  // namespace
