// Concrete values and fitted working laws of the catalogue classes of DIN 1045-1,
// DIN EN 1992-1-1 and DIN 1045:1988.
#include "analysis/materials/standard_classes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fit_fixture.hpp"

namespace {

// f_ck and cube strength of the C classes, by row of the catalogue.
struct CClass {
    int fck;
    int cube;
};
const CClass kC[18] = {{12, 15}, {16, 20},  {20, 25},   {25, 30},   {30, 37},   {35, 45},
                       {40, 50}, {45, 55},  {50, 60},   {55, 67},   {60, 75},   {70, 85},
                       {80, 95}, {90, 105}, {100, 115}, {130, 145}, {150, 165}, {175, 190}};

struct Class {
    TestState t;
    Workspace w;
    LawCurves c;
    float GAMCS = 0.0f;
    float EC = 1.0f;
    float A0 = 0.0f;

    Class() {
        t.s.steu.QDZ = 0.2f;
        set_unit(2);
    }
    void set_unit(int KEH) {
        const float fkr[3] = {1.0f, 0.01f, 10.0f};
        t.s.einh.KEH = KEH;
        t.s.einh.FKR = fkr[KEH];
    }
    // A C class of row IKLS under standard KDIN.
    void run_c(int IKLS, int KDIN, float ec = 1.0f, float PHI = 0.0f, int KSTW = 0,
               float AER = 0.0f) {
        const CClass k = kC[IKLS - 1];
        const int code = k.fck * (k.fck >= 90 ? 1000 : 100) + k.cube;
        t.s.bekl.IKLS = IKLS;
        t.s.bekl.IBW = code;
        t.s.bekl.IBW1 = k.fck;
        t.s.bekl.IBW2 = k.cube;
        EC = ec;
        const float AR = t.s.sich.SFR > 1.0f ? 0.85f : 0.0f;
        BEKOAP(t.s, static_cast<float>(code), 0, GAMCS, EC, A0, 1.0f, PHI, AR, 0.85f, AER, w.FLA,
               w.X1, w.Y1, w.PHIM, w.D1, w.D2, w.F, w.P, w.ICOL, w.IROW, w.DUMY, w.KZW, w.NZW,
               w.XZW, w.EMT, w.EMS, KDIN, KSTW, c.XZZ, c.YZZ, c.NXV, c.IZ);
    }
    // A B class of row IKLS given by its code BN.
    void run_b(int IKLS, float BN, int NV = 0, float PHI = 0.0f) {
        t.s.bekl.IKLS = IKLS;
        t.s.bekl.IBW = static_cast<int>(BN);
        EC = 0.0f;
        BEKOAP(t.s, BN, NV, GAMCS, EC, A0, 1.0f, PHI, 0.0f, 0.85f, 0.0f, w.FLA, w.X1, w.Y1, w.PHIM,
               w.D1, w.D2, w.F, w.P, w.ICOL, w.IROW, w.DUMY, w.KZW, w.NZW, w.XZW, w.EMT, w.EMS, -1,
               0, c.XZZ, c.YZZ, c.NXV, c.IZ);
    }
    // The strains of the points marked as constraint points by the last fit.
    std::vector<float> marked() {
        std::vector<float> x;
        for (int i = 1; i <= c.NXV(c.IZ); ++i) {
            if (w.KZW(i) == 'Z') x.push_back(w.X1(i, 1));
        }
        return x;
    }
};

// A working law at the plain strain e (compression negative): the stress divided by
// the strength, positive in compression.
double law(const Arr1<float, 4>& a, double e) {
    double v = 0.0;
    for (int k = 4; k >= 1; --k) v = (v + static_cast<double>(a(k))) * e;
    return v;
}

// sigma/fc = (k*eta - eta^2)/(1 + (k - 2)*eta), eta = e/ec1, k = E*ec1/fc (e per mille).
double nonlinear_law(double e, double E, double ec1, double fc) {
    const double k = E * ec1 / fc;
    const double eta = e / ec1;
    return (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
}

double four_digits(double x) {
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 3.0);
}

}  // namespace

TEST(StandardClasses, C30_37Din1045_1) {
    Class k;  // kN: FKR = 10
    k.run_c(5, 0);
    auto& s = k.t.s;
    // EC holds the tabulated Ec0m (alpha,E = 1); EB the working modulus alpha,i * Ec0m.
    EXPECT_FLOAT_EQ(k.EC, 31.9f);
    EXPECT_NEAR(k.EC, 9.5 * std::cbrt(38.0), 0.05);
    const double alpha_i = 0.8 + 0.2 * 38.0 / 88.0;
    EXPECT_NEAR(k.A0, alpha_i, 1e-6);
    EXPECT_NEAR(s.werk.EB, 10.0 * alpha_i * 31.9 * 1.0e5, 10.0);  // 28.28 kN/mm²
    EXPECT_NEAR(s.werk.GB, s.werk.EB / 2.4f, 1.0f);
    EXPECT_FLOAT_EQ(s.werk.BETR, -30000.0f);
    EXPECT_FLOAT_EQ(s.werk.BETP, -38000.0f);
    EXPECT_FLOAT_EQ(k.GAMCS, 1.0f);
    EXPECT_FLOAT_EQ(s.dehn.ES2U, 0.025f);
    EXPECT_FLOAT_EQ(s.dehn.ES1U, 0.025f);
    EXPECT_FLOAT_EQ(s.dehn.EC1, -0.0023f);
    EXPECT_FLOAT_EQ(s.dehn.EC1U, -0.0035f);
    EXPECT_FLOAT_EQ(s.dehn.EC2, -0.002f);
    EXPECT_FLOAT_EQ(s.dehn.EC2U, -0.0035f);
    EXPECT_EQ(k.c.IZ, 4);
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(k.c.NXV(col), 36) << col;
    // The deformation-state law: the worked fit turned into plain strain.
    const double b[4] = {-839.5, -1.639e5, 4.828e6, -1.874e8};
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(s.werk.B(j), b[j - 1], four_digits(b[j - 1])) << j;
    EXPECT_NEAR(law(s.werk.B, -0.0023), 1.0, 1e-5);
    EXPECT_NEAR(law(s.werk.B, -0.0001), nonlinear_law(0.1, 31.9, 2.3, 38.0), 1e-6);
    // The ultimate-state law: parabola-rectangle, exact at 0.1 per mille.
    EXPECT_NEAR(law(s.werk.A, -0.0001), 1.0 - 0.95 * 0.95, 1e-6);
    EXPECT_NEAR(law(s.werk.A, -0.002), 1.0, 0.02);
    EXPECT_NEAR(law(s.werk.A, -0.0035), 1.0, 0.02);
}

TEST(StandardClasses, C55_67Din1045_1) {
    Class k;
    k.run_c(10, 0);
    // gamma,c' = 1/(1.1 - fck/500) in real arithmetic.
    EXPECT_NEAR(k.GAMCS, 1.0 / 0.99, 1e-6);
    // The parabola-rectangle fit has the origin as its only constraint point; its
    // samples run to 3.1 in 31 steps with the end of the parabola, 2.03, inserted.
    EXPECT_EQ(k.c.NXV(3), 33);
    EXPECT_FLOAT_EQ(k.c.XZZ(22, 3), 2.03f);
    EXPECT_EQ(k.marked(), std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(k.t.s.dehn.EC2U, -0.0031f);
    EXPECT_FLOAT_EQ(k.t.s.dehn.EC2, -0.00203f);
    EXPECT_NEAR(law(k.t.s.werk.A, -0.00203), 1.0, 0.02);
    EXPECT_FLOAT_EQ(k.t.s.werk.BETP, -10.0f * 63.0f * 100.0f);
}

TEST(StandardClasses, UniformSafetyFactor) {
    // The reduced law of the uniform safety factor: its constraint points by class,
    // no ultimate-state law (the concrete report derives it), two curve columns.
    struct Case {
        int KDIN;
        int IKLS;
        float AER;
        std::vector<float> points;
    };
    const Case cases[] = {
        {0, 1, 0.85f, {0.0f, 1.0f, 1.8f, 2.5f}}, {0, 3, 0.85f, {0.0f, 0.9f, 2.1f, 2.5f}},
        {0, 5, 1.0f, {0.0f, 0.9f, 2.3f, 3.2f}},  {0, 5, 0.85f, {0.0f, 0.1f, 2.3f}},
        {0, 7, 0.85f, {0.0f, 0.1f, 2.5f}},       {1, 4, 0.85f, {0.0f, 1.0f, 2.1f, 2.5f}},
        {1, 6, 1.0f, {0.0f, 0.9f, 2.25f, 3.2f}}, {1, 6, 0.85f, {0.0f, 0.1f, 2.25f}},
    };
    for (const Case& c : cases) {
        Class k;
        k.t.s.sich.SFR = 1.3f;
        k.t.s.werk.A.fill(7.0f);
        k.run_c(c.IKLS, c.KDIN, 1.0f, 0.0f, 0, c.AER);
        SCOPED_TRACE(testing::Message() << "KDIN " << c.KDIN << " IKLS " << c.IKLS);
        const auto marked = k.marked();
        ASSERT_EQ(marked.size(), c.points.size());
        for (std::size_t i = 0; i < marked.size(); ++i) {
            EXPECT_NEAR(marked[i], c.points[i], 2e-5f);
        }
        EXPECT_EQ(k.c.IZ, 2);
        EXPECT_EQ(k.t.s.werk.A(1), 7.0f);
        EXPECT_FLOAT_EQ(k.GAMCS, 1.0f);
        // The law passes through its peak at eps_c1.
        const float ec1 = c.points.size() == 4 ? c.points[2] : c.points.back();
        EXPECT_NEAR(law(k.t.s.werk.B, -static_cast<double>(ec1) / 1000.0), 1.0, 1e-5);
    }
    // C20/25 under DIN 1045-1: EC returns Ec0m, EB the mean modulus alpha,i * Ec0m.
    Class k;
    k.t.s.sich.SFR = 1.3f;
    k.run_c(3, 0, 1.0f, 0.0f, 0, 0.85f);
    EXPECT_FLOAT_EQ(k.EC, 28.8f);
    EXPECT_NEAR(k.t.s.werk.EB, 10.0 * (0.8 + 0.2 * 28.0 / 88.0) * 28.8 * 1.0e5, 10.0);
}

TEST(StandardClasses, HyperbolaSwitchUnderEn1992_1_1) {
    // KSTW = 2: the ultimate-state law is the nonlinear law referred to alpha * fck,
    // and its limit strains are eps_c1 and eps_c1u of the class, whatever record
    // Nr.5 gave.
    Class k;
    auto& d = k.t.s.dehn;
    d.ES2U = 0.01f;
    d.EC2 = -0.0021f;
    d.EC2U = -0.003f;
    d.ES1U = 0.01f;
    d.EC1 = -0.0021f;
    d.EC1U = -0.003f;
    k.run_c(5, 1, 1.0f, 0.0f, 2);
    EXPECT_FLOAT_EQ(d.EC2U, -0.0035f);
    EXPECT_FLOAT_EQ(d.EC2, -0.0022f);
    EXPECT_FLOAT_EQ(d.EC1, -0.0021f);
    EXPECT_FLOAT_EQ(d.EC1U, -0.003f);
    EXPECT_FLOAT_EQ(d.ES2U, 0.01f);
    EXPECT_EQ(k.c.IZ, 4);
    // The tabulated Ecm, and against the formula 22 * (fcm/10)^0.3.
    EXPECT_FLOAT_EQ(k.EC, 33.0f);
    EXPECT_NEAR(k.EC, 22.0 * std::pow(3.8, 0.3), 0.5);
    EXPECT_NEAR(k.t.s.werk.EB, 10.0 * 33.0 * 1.0e5, 1.0);
    // Both laws reach their strength at eps_c1 = 2.2; the ultimate-state law is
    // referred to 0.85 * 30 = 25.5 N/mm².
    EXPECT_NEAR(law(k.t.s.werk.B, -0.0022), 1.0, 1e-5);
    EXPECT_NEAR(law(k.t.s.werk.A, -0.0022), 1.0, 1e-5);
    EXPECT_NEAR(law(k.t.s.werk.B, -0.0001), nonlinear_law(0.1, 1.05 * 33.0, 2.2, 38.0), 1e-6);
    EXPECT_NEAR(law(k.t.s.werk.A, -0.0001), nonlinear_law(0.1, 1.05 * 33.0, 2.2, 25.5), 1e-6);

    // Without the switch: the parabola-rectangle law, and the strains of record Nr.5.
    Class p;
    p.t.s.dehn.EC2U = -0.003f;
    p.run_c(5, 1);
    EXPECT_FLOAT_EQ(p.t.s.dehn.EC2U, -0.003f);
    EXPECT_NEAR(law(p.t.s.werk.A, -0.0001), 1.0 - 0.95 * 0.95, 1e-6);
}

TEST(StandardClasses, UltraHighPerformanceRowUnderEn1992_1_1) {
    Class k;
    k.run_c(18, 1, 0.0f);
    EXPECT_FLOAT_EQ(k.EC, 50.0f);
    EXPECT_NEAR(k.EC, 20.8 * std::pow(18.7, 0.3), 0.5);
    EXPECT_EQ(k.t.s.sobe.VS, 1.0f);
    EXPECT_FLOAT_EQ(k.t.s.werk.BETP, -10.0f * 187.0f * 100.0f);
    EXPECT_FLOAT_EQ(k.t.s.werk.BETR, -10.0f * 175.0f * 100.0f);
    EXPECT_NEAR(k.t.s.werk.EB, 10.0 * 50.0 * 1.0e5, 1.0);
    // Both laws are straight lines reaching the strength at 2.6 per mille.
    EXPECT_NEAR(k.t.s.werk.B(1), -1000.0 / 2.6, 1e-3);
    EXPECT_NEAR(k.t.s.werk.A(1), -1000.0 / 2.6, 1e-3);
    for (int j = 2; j <= 4; ++j) {
        EXPECT_EQ(k.t.s.werk.B(j), 0.0f);
        EXPECT_EQ(k.t.s.werk.A(j), 0.0f);
    }
    EXPECT_EQ(k.c.IZ, 4);
    EXPECT_EQ(k.c.NXV(1), 27);

    // With the uniform safety factor the stress factor 0 of the reduced law means 1
    // for the straight line too: the law still reaches the strength at 2.6.
    Class u;
    u.t.s.sich.SFR = 1.3f;
    u.run_c(18, 1, 0.0f);
    EXPECT_NEAR(u.t.s.werk.B(1), -1000.0 / 2.6, 1e-3);
    EXPECT_EQ(u.c.IZ, 2);
}

TEST(StandardClasses, CreepStretchesTheDeformationStrains) {
    Class k;
    k.run_c(5, 0, 1.0f, 1.5f);
    EXPECT_FLOAT_EQ(k.t.s.dehn.EC1, -0.0023f * 2.5f);
    EXPECT_FLOAT_EQ(k.t.s.dehn.EC1U, -0.0035f * 2.5f);
    EXPECT_FLOAT_EQ(k.t.s.dehn.EC2, -0.002f);
    EXPECT_FLOAT_EQ(k.t.s.dehn.EC2U, -0.0035f);
    EXPECT_NEAR(law(k.t.s.werk.B, -0.0023 * 2.5), 1.0, 1e-5);
    // 0 to 8.7 in steps of 0.1, the end strain 8.75 and the peak 5.75 inserted.
    EXPECT_EQ(k.c.NXV(1), 90);
}

TEST(StandardClasses, TabulatedModuliAgainstTheirFormulas) {
    // DIN 1045-1: Ec0m = 9.5 * (fck + 8)^(1/3), tabulated to 0.1 kN/mm²; the working
    // modulus is alpha,i * Ec0m. DIN EN 1992-1-1: Ecm = 22 * (fcm/10)^0.3, whole
    // kN/mm²; its ultra-high-performance rows 20.8 * ((fck + 12)/10)^0.3.
    for (int row = 1; row <= 15; ++row) {
        Class k;
        k.run_c(row, 0);
        const double fcm = kC[row - 1].fck + 8.0;
        EXPECT_NEAR(k.EC, 9.5 * std::cbrt(fcm), 0.06) << row;
        const double alpha_i = std::min(1.0, 0.8 + 0.2 * fcm / 88.0);
        EXPECT_NEAR(k.t.s.werk.EB, 10.0 * alpha_i * static_cast<double>(k.EC) * 1.0e5, 20.0) << row;
        EXPECT_NEAR(law(k.t.s.werk.B, k.t.s.dehn.EC1), 1.0, 1e-5) << row;
    }
    for (int row = 1; row <= 18; ++row) {
        Class k;
        k.run_c(row, 1);
        const double fck = kC[row - 1].fck;
        const double E = row <= 15 ? 22.0 * std::pow((fck + 8.0) / 10.0, 0.3)
                                   : 20.8 * std::pow((fck + 12.0) / 10.0, 0.3);
        EXPECT_NEAR(k.EC, E, 0.5) << row;
        EXPECT_NEAR(k.t.s.werk.EB, 10.0 * static_cast<double>(k.EC) * 1.0e5, 20.0) << row;
        EXPECT_NEAR(law(k.t.s.werk.B, k.t.s.dehn.EC1), 1.0, 1e-5) << row;
    }
}

TEST(StandardClasses, OldStandardB35) {
    struct Case {
        int KEH;
        float BN;
        int NV;
        float BETR, BETP, EB, GB;
    };
    const Case cases[] = {
        {0, 350.0f, 0, -2300.0f, -4000.0f, 3.4e6f, 1.4e6f},
        {0, 350.0f, 3, -2100.0f, -4000.0f, 3.4e6f, 1.4e6f},
        {1, 35.0f, 0, -23.0f, -40.0f, 34000.0f, 14000.0f},
        {2, 35.0f, 0, -23000.0f, -40000.0f, 3.4e7f, 1.4e7f},
    };
    for (const Case& c : cases) {
        Class k;
        k.set_unit(c.KEH);
        k.run_b(3, c.BN, c.NV);
        SCOPED_TRACE(testing::Message() << "KEH " << c.KEH << " NV " << c.NV);
        const auto& w = k.t.s.werk;
        EXPECT_NEAR(w.BETR, c.BETR, std::fabs(c.BETR) * 1e-6f);
        EXPECT_NEAR(w.BETP, c.BETP, std::fabs(c.BETP) * 1e-6f);
        EXPECT_NEAR(w.EB, c.EB, c.EB * 1e-6f);
        EXPECT_NEAR(w.GB, c.GB, c.GB * 1e-6f);
        EXPECT_EQ(k.EC, 1.0f);
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(k.t.s.sobe.BB(j), -0.2066f);
        EXPECT_EQ(k.c.IZ, 4);
        const auto& d = k.t.s.dehn;
        EXPECT_FLOAT_EQ(d.EC2, -0.002f);
        EXPECT_FLOAT_EQ(d.EC2U, -0.0035f);
        EXPECT_FLOAT_EQ(d.ES2U, 0.005f);
        EXPECT_FLOAT_EQ(d.EC1U, -0.0033f);
        EXPECT_FLOAT_EQ(d.EC1, -0.0022f);
        EXPECT_FLOAT_EQ(d.ES1U, 0.005f);
        // Grasser's hyperbola, exact at 2.2 and 3.3 per mille.
        auto g = [](double e) { return e * (1.149 - 0.2066 * e) / (1.0 + 0.24 * e); };
        EXPECT_NEAR(law(w.B, -0.0022), g(2.2), 1e-5);
        EXPECT_NEAR(law(w.B, -0.0033), g(3.3), 1e-5);
        // The parabola-rectangle law as a cubic through the origin.
        EXPECT_EQ(w.A(4), 0.0f);
        EXPECT_NEAR(law(w.A, -0.002), 1.0, 0.03);
        EXPECT_EQ(k.c.NXV(3), 36);
    }
}

TEST(StandardClasses, OldStandardB55ConstraintPoints) {
    Class k;
    k.set_unit(0);
    k.run_b(1, 550.0f);
    EXPECT_FLOAT_EQ(k.t.s.werk.BETP, -6000.0f);
    // The workspace holds the last fit (the cubic through the origin); the first
    // fit's constraint points show in its curve: the hyperbola is exact at 2.2 and 2.9.
    auto g = [](double e) { return e * (0.828 - 0.2066 * e) / (1.0 - 0.081 * e); };
    EXPECT_NEAR(law(k.t.s.werk.B, -0.0022), g(2.2), 1e-5);
    EXPECT_NEAR(law(k.t.s.werk.B, -0.0029), g(2.9), 1e-5);
    EXPECT_EQ(k.marked(), std::vector<float>{0.0f});
}

TEST(StandardClasses, SecondFitWithCreepLosesAConstraintBeyondItsEnd) {
    // Under the hyperbola switch the second fit stretches the constraint strains once
    // more: with phi = 1 the peak constraint of C30/37 becomes 2.2 * 4 = 8.8 per mille,
    // beyond the end strain 3.5 * 2 = 7.0. The fit goes on without it.
    Class k;
    k.t.s.einaus.NDA = k.t.s.einaus.KRW;
    k.run_c(5, 1, 1.0f, 1.0f, 2);
    EXPECT_EQ(
        count_lines(k.t.console_lines(), " DIE ZAHL DER ZWANGSPUNKTE WURDE AUF  2 VERMINDERT"), 1);
    EXPECT_GT(k.t.s.einaus.KRW, 0);
    EXPECT_EQ(k.c.IZ, 4);
    EXPECT_EQ(k.marked(), (std::vector<float>{0.0f, 0.1f}));
    EXPECT_NEAR(law(k.t.s.werk.B, -0.0044), 1.0, 1e-5);  // the first fit keeps its peak
}

TEST(StandardClasses, FitTablesWithTheReportSwitch) {
    // LWGS = 1: one report per fit, on the screen here.
    Class k;
    k.t.s.einaus.NDA = k.t.s.einaus.KRW;
    k.t.s.einaus.KSGR = 20000;
    k.t.s.steu.LWGS = 1;
    k.run_c(5, 0);
    auto lines = k.t.console_lines();
    EXPECT_EQ(count_lines(lines, "WERKSTOFFGESETZ DER FORM GRASSER-HYPERBEL"), 1);
    EXPECT_EQ(count_lines(lines, "WERKSTOFFGESETZ DER FORM PARABEL-RECHTECK"), 1);
    EXPECT_EQ(count_lines(lines, "VERGLEICH DER FLÄCHENBERECHNUNG FÜR  KLASSE  C 30/ 37"), 2);

    Class b;
    b.set_unit(0);
    b.t.s.einaus.NDA = b.t.s.einaus.KRW;
    b.t.s.einaus.KSGR = 20000;
    b.t.s.steu.LWGS = 1;
    b.run_b(4, 250.0f);
    lines = b.t.console_lines();
    EXPECT_EQ(count_lines(lines, "      für   BETA = 250 MN/m**2 "), 2);
    EXPECT_EQ(count_lines(lines, "(KEIN ZWANGSPUNKT)"), 0);
    EXPECT_EQ(count_lines(lines, "gekennzeichnet , Anzahl =  3 )"), 1);
    EXPECT_EQ(count_lines(lines, "gekennzeichnet , Anzahl =  1 )"), 1);
    EXPECT_EQ(count_lines(lines, "Koeffizient der Basisfunktion NR.  5"), 1);  // the cubic has 4

    // Without the switch nothing is written.
    Class q;
    q.t.s.einaus.NDA = q.t.s.einaus.KRW;
    q.run_c(5, 0);
    EXPECT_TRUE(q.t.out.str().empty());
}

TEST(StandardClasses, LimitStrainsSummingToZeroCountAsNotGiven) {
    // Record Nr.5 with 3.5 per mille on the steel and -3.5 on the concrete side: the
    // six strains sum to 0, so the class defaults of C30/37 replace them.
    Class k;
    auto& d = k.t.s.dehn;
    d.ES2U = 0.0035f;
    d.EC2U = -0.0035f;
    k.run_c(5, 0);
    EXPECT_FLOAT_EQ(d.ES2U, 0.025f);
    EXPECT_FLOAT_EQ(d.ES1U, 0.025f);
    EXPECT_FLOAT_EQ(d.EC1, -0.0023f);
    EXPECT_FLOAT_EQ(d.EC1U, -0.0035f);
    EXPECT_FLOAT_EQ(d.EC2, -0.002f);
    EXPECT_FLOAT_EQ(d.EC2U, -0.0035f);

    // Under the old standard likewise (B35, KEH 0).
    Class b;
    b.set_unit(0);
    b.t.s.dehn.ES1U = 0.002f;
    b.t.s.dehn.EC1 = -0.002f;
    b.run_b(3, 350.0f);
    EXPECT_FLOAT_EQ(b.t.s.dehn.ES1U, 0.005f);
    EXPECT_FLOAT_EQ(b.t.s.dehn.EC1, -0.0022f);
    EXPECT_FLOAT_EQ(b.t.s.dehn.EC1U, -0.0033f);
}
