// Special concrete: laws from the user's polynomials and from law fits under the
// new and the old standard, special ultra-high-performance concrete, and the law
// curves of polynomial laws with their refusals.
#include "analysis/materials/special_concrete.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/analysis/driver/reading_harness.hpp"

namespace {

// The value of a plain-strain law at the strain eps.
float law(const Arr1<float, 4>& c, float eps) {
    return c(1) * eps + c(2) * eps * eps + c(3) * eps * eps * eps + c(4) * eps * eps * eps * eps;
}

// A special concrete of f_ck 30 with forces in MN and the limit strains of C30/37.
struct Special {
    ReadingHarness h{{}, true};
    float EC = 0.0f;
    float GAMCS = 0.0f;
    float A0 = 0.0f;
    int DINPLO = 0;

    Special() {
        AnalysisState& s = h.s;
        s.einh.KEH = 1;
        s.einh.FKR = 0.01f;
        s.steu.QDZ = 0.2f;
        s.sobe.FCK = 30.0f;
        s.sobe.FCM = 38.0f;
        s.sobe.ECM = 32.0f;
        strains(-0.0023f, -0.0035f, -0.002f, -0.0035f);
    }
    void strains(float EC1, float EC1U, float EC2, float EC2U) {
        h.s.dehn.EC1 = EC1;
        h.s.dehn.EC1U = EC1U;
        h.s.dehn.EC2 = EC2;
        h.s.dehn.EC2U = EC2U;
    }
    void polynomials(float a1, float a2, float b1, float b2, float b3 = 0.0f, float b4 = 0.0f) {
        rec::SOBE& so = h.s.sobe;
        so.VS = 1.0f;
        so.AA(1) = a1;
        so.AA(2) = a2;
        so.BB(1) = b1;
        so.BB(2) = b2;
        so.BB(3) = b3;
        so.BB(4) = b4;
    }
    void beko_s(float BN, int KDIN, float PHI = 0.0f, int KSTW = 0) {
        FitWorkspace& f = h.arr->f;
        LawCurves& l = h.arr->l;
        BEKO_S(h.s, BN, GAMCS, EC, A0, 1.0f, PHI, 0.0f, 0.85f, 0.0f, f.FLA, f.WX1, f.WY1, f.WPHI,
               f.WD1, f.WD2, f.WF, f.WP, f.ICOL, f.IROW, f.WDUMY, f.KZW, f.NZW, f.XZW, f.EMT, f.EMS,
               KDIN, KSTW, l.XZZ, l.YZZ, l.NXV, DINPLO, l.IZ);
    }
    void beko_u(float PHI = 0.0f) {
        LawCurves& l = h.arr->l;
        BEKO_U(h.s, EC, PHI, GAMCS, l.XZZ, l.YZZ, l.NXV, DINPLO, l.IZ);
    }
    void polynom() {
        LawCurves& l = h.arr->l;
        POLYNOM(h.s, l.XZZ, l.YZZ, l.NXV, l.IZ);
    }
    LawCurves& curves() { return h.arr->l; }
    const rec::WERK& w() const { return h.s.werk; }
};

const std::string kStrainsMessage =
    "\n ***> Fehlerhafte Daten bei Randverzerrungen\n"
    "      siehe Benutzeranleitung Kap. 3,Nr.5    <***\n\n";

std::string points_message(int N) {
    const std::string b(25, ' ');
    return "\n" + b + "***** Abbruch in POLYNOM *****\n" + b +
           "DIMENSIONIERUNG WIRD ÜBERSCHRITTEN !!!\n" + b +
           "VORHANDEN  N =" + fields::line("(I4)", {N}) + "    ZULÄSSIG  NDIM = 250\n\n";
}

}  // namespace

// The user's polynomial (1.0, -0.25, 0, 0) per mille: (-1000)^k times the
// coefficients in plain strain, -1000 and -250000.
TEST(BekoS, UserPolynomialsAsPlainStrainLaws) {
    Special c;
    c.polynomials(1.0f, -0.25f, 0.8f, -0.16f);
    c.beko_s(-1001.0f, 0);
    const rec::WERK& w = c.w();
    EXPECT_EQ(w.A(1), -1000.0f);
    EXPECT_EQ(w.A(2), -250000.0f);
    EXPECT_EQ(w.A(3), 0.0f);
    EXPECT_EQ(w.A(4), 0.0f);
    EXPECT_FLOAT_EQ(w.B(1), -800.0f);
    EXPECT_FLOAT_EQ(w.B(2), -160000.0f);
    // The law at its peak strain: 2 - 0.25 * 4 = 1 at 2 per mille.
    EXPECT_FLOAT_EQ(law(w.A, -0.002f), 1.0f);
    EXPECT_FLOAT_EQ(w.BETR, -30.0f);
    EXPECT_FLOAT_EQ(w.BETP, -38.0f);
    // Under DIN 1045-1 the given modulus is E_c0m: alpha_i = 0.8 + 0.2 * 38 / 88.
    const float alpha_i = 0.8f + 0.2f * 38.0f / 88.0f;
    EXPECT_FLOAT_EQ(c.A0, alpha_i);
    EXPECT_FLOAT_EQ(w.EB, 0.01f * 32.0f * alpha_i * 1.0e5f);
    EXPECT_FLOAT_EQ(w.GB, w.EB / 2.4f);
    EXPECT_EQ(c.GAMCS, 1.0f);
    EXPECT_EQ(c.DINPLO, 6);
    EXPECT_EQ(c.h.s.bekl.IBW1, 30);
    EXPECT_EQ(c.h.s.bekl.IKLS, 5);  // the nearest class, C30/37
    // Both columns of the law curves, 36 points each up to 3.5 per mille.
    LawCurves& l = c.curves();
    EXPECT_EQ(l.IZ, 2);
    EXPECT_EQ(l.NXV(1), 36);
    EXPECT_EQ(l.NXV(2), 36);
    EXPECT_NEAR(l.XZZ(24, 1), 2.3f, 1.0e-5f);
    EXPECT_NEAR(l.YZZ(24, 1), 0.8f * 2.3f - 0.16f * 2.3f * 2.3f, 1.0e-5f);
    EXPECT_NEAR(l.XZZ(21, 2), 2.0f, 1.0e-5f);
    EXPECT_NEAR(l.YZZ(21, 2), 1.0f, 1.0e-5f);
    EXPECT_NEAR(l.XZZ(36, 2), 3.5f, 1.0e-5f);
    EXPECT_EQ(c.h.console(), "");

    // Under EN 1992-1-1 the given modulus is E_cm itself.
    Special e;
    e.polynomials(1.0f, -0.25f, 0.8f, -0.16f);
    e.beko_s(-3037.0f, 1);
    EXPECT_EQ(e.A0, 1.0f);
    EXPECT_FLOAT_EQ(e.w().EB, 32000.0f);
}

// Creep stretches the deformation law along the strain axis: the coefficients are
// divided by 2, 4, 8, 16 for phi = 1, the strains doubled; the curve column shows
// the unstretched per-mille polynomial up to the doubled end strain.
TEST(BekoS, CreepStretchesTheDeformationLaw) {
    Special c;
    c.polynomials(1.0f, -0.25f, 0.8f, -0.16f, 0.02f, 0.001f);
    c.beko_s(-1001.0f, 0, 1.0f);
    const rec::WERK& w = c.w();
    EXPECT_FLOAT_EQ(w.B(1), -800.0f / 2.0f);
    EXPECT_FLOAT_EQ(w.B(2), -160000.0f / 4.0f);
    EXPECT_FLOAT_EQ(w.B(3), -1.0e9f * 0.02f / 8.0f);
    EXPECT_FLOAT_EQ(w.B(4), 1.0e12f * 0.001f / 16.0f);
    // The ultimate law is not stretched.
    EXPECT_EQ(w.A(1), -1000.0f);
    EXPECT_FLOAT_EQ(c.h.s.dehn.EC1, -0.0046f);
    EXPECT_FLOAT_EQ(c.h.s.dehn.EC1U, -0.007f);
    EXPECT_EQ(c.h.s.dehn.EC2U, -0.0035f);
    // The stretched law at twice a strain equals the given law at that strain.
    EXPECT_NEAR(law(w.B, -0.0046f),
                0.8f * 2.3f - 0.16f * 2.3f * 2.3f + 0.02f * 2.3f * 2.3f * 2.3f +
                    0.001f * 2.3f * 2.3f * 2.3f * 2.3f,
                1.0e-4f);
    LawCurves& l = c.curves();
    const int n = l.NXV(1);
    EXPECT_NEAR(l.XZZ(n, 1), 7.0f, 1.0e-4f);
    EXPECT_NEAR(l.YZZ(n, 1), 0.8f * 7.0f - 0.16f * 49.0f + 0.02f * 343.0f + 0.001f * 2401.0f,
                1.0e-3f);
}

// The worked case: peak 2.3 and end 3.5 per mille give 35 steps of 0.1 with the
// peak on the grid, 36 points. A peak between grid points is a point of its own.
TEST(Polynom, PointsOfTheLawCurves) {
    Special c;
    c.polynomials(1.0f, -0.25f, 0.8f, -0.16f);
    c.strains(-0.00225f, -0.0035f, -0.002f, -0.0035f);
    c.polynom();
    LawCurves& l = c.curves();
    EXPECT_EQ(l.IZ, 2);
    EXPECT_EQ(l.NXV(1), 37);
    EXPECT_EQ(l.XZZ(1, 1), 0.0f);
    EXPECT_EQ(l.YZZ(1, 1), 0.0f);
    EXPECT_NEAR(l.XZZ(23, 1), 2.2f, 1.0e-5f);
    EXPECT_NEAR(l.XZZ(24, 1), 2.25f, 1.0e-5f);
    EXPECT_NEAR(l.XZZ(25, 1), 2.3f, 1.0e-5f);
    EXPECT_NEAR(l.YZZ(24, 1), 0.8f * 2.25f - 0.16f * 2.25f * 2.25f, 1.0e-5f);
    EXPECT_NEAR(l.XZZ(37, 1), 3.5f, 1.0e-5f);
    EXPECT_EQ(l.NXV(2), 36);

    // Peak 2.3 on the grid of 3.5 / 35: no point of its own, 36 points.
    Special g;
    g.polynomials(1.0f, -0.25f, 0.8f, -0.16f);
    g.strains(-0.0023f, -0.0035f, -0.002f, -0.0035f);
    g.polynom();
    EXPECT_EQ(g.curves().NXV(1), 36);
    EXPECT_NEAR(g.curves().XZZ(24, 1), 2.3f, 1.0e-5f);
    EXPECT_NEAR(g.curves().XZZ(25, 1), 2.4f, 1.0e-5f);

    // An end strain that is not a multiple of 0.1 per mille: 3.45 gives 35 steps
    // of 3.45 / 35, the last point on the end strain.
    Special d;
    d.polynomials(1.0f, -0.25f, 0.8f, -0.16f);
    d.strains(-0.0023f, -0.00345f, -0.002f, -0.0035f);
    d.polynom();
    const int n = d.curves().NXV(1);
    EXPECT_NEAR(d.curves().XZZ(n, 1), 3.45f, 1.0e-5f);
    EXPECT_NEAR(d.curves().XZZ(2, 1), 3.45f / 35.0f, 1.0e-6f);
}

// Limit strains without a step, and curves longer than the 250 rows, are refused
// with the error flag; nothing is written into the curves.
TEST(Polynom, RefusedStrains) {
    struct Case {
        const char* what;
        float EC1U;
        float EC2U;
        std::string message;  // empty: accepted
        int NXV1;
    };
    const Case cases[] = {
        {"end strain 0 of the deformation law", 0.0f, -0.0035f, kStrainsMessage, 0},
        {"end strain 0 of the ultimate law", -0.0035f, 0.0f, kStrainsMessage, 0},
        {"below half a step", -0.00004f, -0.0035f, kStrainsMessage, 0},
        {"25.0 per mille: 251 points", -0.025f, -0.0035f, points_message(251), 0},
        {"24.9 per mille: 250 points", -0.0249f, -0.0035f, "", 250},
        {"ultimate law 30 per mille", -0.0035f, -0.030f, points_message(301), 0},
        // 3500 typed for 3.5 per mille: millions of points, more than the I4 field
        // shows; a step of 0.1 no longer moves a strain of millions in single precision.
        {"3500 typed for 3.5 per mille", -3500.0f, -0.0035f, points_message(10000), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Special c;
        c.polynomials(1.0f, -0.25f, 0.8f, -0.16f);
        c.strains(-0.0023f, k.EC1U, -0.002f, k.EC2U);
        c.curves().IZ = 9;  // what an earlier fit left
        c.polynom();
        EXPECT_EQ(c.h.console(), k.message);
        if (k.message.empty()) {
            EXPECT_EQ(c.h.s.einaus.KRW, 5);
            EXPECT_EQ(c.curves().IZ, 2);
            EXPECT_NEAR(c.curves().XZZ(250, 1), 24.9f, 1.0e-3f);
        } else {
            EXPECT_LT(c.h.s.einaus.KRW, 0);
            EXPECT_EQ(c.curves().IZ, 9);
            EXPECT_EQ(c.curves().XZZ(2, 1), 0.0f);
        }
        EXPECT_EQ(c.curves().NXV(1), k.NXV1);
    }
}

// The creep stretch can take the curve beyond its rows: 3.5 per mille times
// (1 + 7) is 28 per mille, 281 points.
TEST(Polynom, CreepStretchBeyondTheRows) {
    Special c;
    c.polynomials(1.0f, -0.25f, 0.8f, -0.16f);
    c.beko_s(-1001.0f, 0, 7.0f);
    EXPECT_EQ(c.h.console(), points_message(281));
    EXPECT_LT(c.h.s.einaus.KRW, 0);
}

// Special UHPC of f_cm 162 with the modulus by formula: f_ck = 150, E = 20.8 *
// 16.2^0.3 = 47.96; the linear laws reach the strength at eps_c2u and at eps_c2
// stretched by creep.
TEST(BekoU, LinearLawsOfSpecialUhpc) {
    Special c;
    rec::SOBE& so = c.h.s.sobe;
    so.FCM = 162.0f;
    so.ECM = 0.0f;
    so.AA(2) = 0.5f;  // left from an earlier example
    c.h.s.einh.KEH = 2;
    c.h.s.einh.FKR = 10.0f;
    c.strains(-0.0026f, -0.0026f, -0.0026f, -0.0026f);
    c.beko_u(0.5f);
    EXPECT_NEAR(c.EC, 47.96f, 0.01f);
    EXPECT_EQ(so.ECM, c.EC);
    EXPECT_EQ(so.VA, 1.0f);
    EXPECT_EQ(so.FCK, 150.0f);
    EXPECT_EQ(c.h.s.bekl.IBW1, 150);
    EXPECT_EQ(c.h.s.bekl.IKLS, 16);
    EXPECT_EQ(c.DINPLO, 7);
    EXPECT_EQ(c.GAMCS, 1.0f);
    const rec::WERK& w = c.w();
    EXPECT_FLOAT_EQ(law(w.A, -0.0026f), 1.0f);
    EXPECT_FLOAT_EQ(law(w.B, -0.0026f * 1.5f), 1.0f);
    EXPECT_EQ(w.A(2), 0.0f);
    EXPECT_EQ(so.AA(2), 0.0f);
    EXPECT_FLOAT_EQ(so.AA(1) * 2.6f, 1.0f);
    EXPECT_FLOAT_EQ(so.BB(1) * 3.9f, 1.0f);
    // 150 and 162 N/mm^2 in kN/m^2.
    EXPECT_EQ(w.BETR, -150000.0f);
    EXPECT_EQ(w.BETP, -162000.0f);
    EXPECT_FLOAT_EQ(w.EB, 10.0f * c.EC * 1.0e5f);
    EXPECT_EQ(c.curves().IZ, 2);
    EXPECT_EQ(c.curves().NXV(2), 27);
    EXPECT_NEAR(c.curves().YZZ(27, 2), 1.0f, 1.0e-5f);

    // The user's linear coefficients and a given modulus.
    Special g;
    g.h.s.sobe.FCM = 162.0f;
    g.h.s.sobe.ECM = 50.0f;
    g.polynomials(0.4f, -0.1f, 0.3f, 0.0f);
    g.strains(-0.0026f, -0.0026f, -0.0026f, -0.0026f);
    g.beko_u();
    EXPECT_EQ(g.EC, 50.0f);
    EXPECT_EQ(g.h.s.sobe.VA, 0.0f);
    EXPECT_FLOAT_EQ(g.w().A(1), -400.0f);
    EXPECT_FLOAT_EQ(g.w().B(1), -300.0f);
    EXPECT_EQ(g.h.s.sobe.AA(2), 0.0f);
}

// A special UHPC whose law strains are zero is refused before any division.
TEST(BekoU, ZeroLawStrainsAreRefused) {
    Special c;
    c.h.s.sobe.FCM = 162.0f;
    c.strains(-0.0026f, -0.0026f, 0.0f, -0.0026f);
    c.beko_u();
    EXPECT_EQ(c.h.console(), kStrainsMessage);
    EXPECT_LT(c.h.s.einaus.KRW, 0);
    EXPECT_TRUE(std::isfinite(c.w().B(1)));
}

// Derived laws under the new standards: the deformation law is fitted through the
// peak strain, where it reaches the strength exactly; the parabola-rectangle law
// follows.
TEST(BekoS, FittedLawsOfTheNewStandards) {
    struct Case {
        int KDIN;
        float FCK;
        float PHI;
        int KSTW;
        int DINPLO;
        float GAMCS;
    };
    const Case cases[] = {
        {1, 30.0f, 0.0f, 0, 4, 1.0f},
        {0, 30.0f, 0.0f, 0, 3, 1.0f},
        {0, 55.0f, 0.0f, 0, 3, 1.0f / (1.1f - 55.0f / 500.0f)},
        {1, 30.0f, 0.5f, 0, 4, 1.0f},
        {1, 30.0f, 0.0f, 2, 4, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.KDIN) + " " + std::to_string(k.FCK) + " " +
                     std::to_string(k.PHI) + " " + std::to_string(k.KSTW));
        Special c;
        rec::SOBE& so = c.h.s.sobe;
        so.FCK = k.FCK;
        so.FCM = k.FCK + 8.0f;
        so.ECM = 33.0f;
        c.strains(-0.0022f, -0.0035f, -0.002f, -0.0035f);
        c.beko_s(-3037.0f, k.KDIN, k.PHI, k.KSTW);
        EXPECT_EQ(c.h.s.einaus.KRW, 5);
        EXPECT_EQ(c.DINPLO, k.DINPLO);
        EXPECT_FLOAT_EQ(c.GAMCS, k.GAMCS);
        EXPECT_EQ(c.curves().IZ, 4);
        EXPECT_EQ(c.h.s.bekl.IBW, static_cast<int>(1000.0f * k.FCK));
        EXPECT_FLOAT_EQ(c.w().BETR, -k.FCK);
        EXPECT_FLOAT_EQ(c.w().BETP, -(k.FCK + 8.0f));
        EXPECT_GT(c.w().EB, 0.0f);
        EXPECT_FLOAT_EQ(c.w().GB, c.w().EB / 2.4f);
        // The peak and the end strain of the deformation law are stretched by creep.
        const rec::DEHN& d = c.h.s.dehn;
        EXPECT_FLOAT_EQ(d.EC1, -0.0022f * (1.0f + k.PHI));
        EXPECT_FLOAT_EQ(d.EC1U, -0.0035f * (1.0f + k.PHI));
        EXPECT_NEAR(law(c.w().B, d.EC1), 1.0f, 2.0e-3f);
        if (k.KSTW == 2) {
            // The ultimate law is the nonlinear law too, with its strains.
            EXPECT_EQ(d.EC2, d.EC1);
            EXPECT_EQ(d.EC2U, d.EC1U);
        } else {
            // Parabola-rectangle: 1 - (1 - 1/2)^2 = 0.75 at half of eps_c2 = 2.0.
            EXPECT_EQ(d.EC2, -0.002f);
            EXPECT_NEAR(law(c.w().A, -0.001f), 0.75f, 0.02f);
            EXPECT_NEAR(law(c.w().A, -0.003f), 1.0f, 0.02f);
        }
        if (k.KDIN == 1) {
            EXPECT_EQ(so.VA, 1.05f);
        }
    }
}

// Derived laws under the old standard: Grasser's hyperbola with the factors of
// record Nr.4.1 through the peak strain, b = -0.2066 by default.
TEST(BekoS, FittedLawsOfTheOldStandard) {
    Special c;
    rec::SOBE& so = c.h.s.sobe;
    so.FCK = 23.0f;
    so.FCM = 40.0f;
    so.ECM = 34.0f;
    so.VA = 1.149f;
    so.VB = 0.0f;
    so.VC = 0.24f;
    c.strains(-0.0022f, -0.0035f, -0.002f, -0.0035f);
    c.beko_s(-350.0f, 0);
    EXPECT_EQ(c.h.s.einaus.KRW, 5);
    EXPECT_EQ(c.DINPLO, 5);
    EXPECT_EQ(c.h.s.bekl.IBW, 35);
    EXPECT_EQ(so.VB, -0.2066f);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(so.BB(k), -0.2066f);
    EXPECT_EQ(c.EC, 1.0f);
    EXPECT_EQ(c.curves().IZ, 4);
    // sigma / beta = e (a + b e) / (1 + c e) at e = 2.2 and 3.5 per mille.
    const auto grasser = [](float e) { return e * (1.149f - 0.2066f * e) / (1.0f + 0.24f * e); };
    EXPECT_NEAR(law(c.w().B, -0.0022f), grasser(2.2f), 1.0e-3f);
    EXPECT_NEAR(law(c.w().B, -0.0035f), grasser(3.5f), 1.0e-3f);
    EXPECT_EQ(c.w().A(4), 0.0f);
    EXPECT_NEAR(law(c.w().A, -0.001f), 0.75f, 0.03f);
    EXPECT_FLOAT_EQ(c.w().BETR, -23.0f);
    EXPECT_FLOAT_EQ(c.w().BETP, -40.0f);
    EXPECT_FLOAT_EQ(c.w().EB, 34000.0f);
    // The strains are not stretched here.
    EXPECT_EQ(c.h.s.dehn.EC1, -0.0022f);
}

// -1000 is the last class code of a new-standard special concrete, -999 the first
// of an old-standard one.
TEST(BekoS, BoundaryBetweenTheStandards) {
    for (float BN : {-1000.0f, -999.0f}) {
        SCOPED_TRACE(BN);
        Special c;
        rec::SOBE& so = c.h.s.sobe;
        so.VA = 1.149f;
        so.VC = 0.24f;
        c.strains(-0.0022f, -0.0035f, -0.002f, -0.0035f);
        c.beko_s(BN, 1);
        EXPECT_EQ(c.h.s.einaus.KRW, 5);
        EXPECT_EQ(c.DINPLO, BN == -1000.0f ? 4 : 5);
        EXPECT_EQ(c.h.s.bekl.IBW, BN == -1000.0f ? 30000 : 33);
    }
}

// Derived laws need the limit strains of record Nr.5.
TEST(BekoS, FittedLawsNeedTheLimitStrains) {
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        Special c;
        c.strains(i == 1 ? 0.0f : -0.0022f, i == 2 ? 0.0f : -0.0035f, i == 3 ? 0.0f : -0.002f,
                  i == 4 ? 0.0f : -0.0035f);
        c.curves().IZ = 9;
        c.beko_s(-3037.0f, 1);
        EXPECT_EQ(c.h.console(), kStrainsMessage);
        EXPECT_LT(c.h.s.einaus.KRW, 0);
        EXPECT_EQ(c.curves().IZ, 9);
    }
    // With the nonlinear law for the ultimate state too (KSTW 2 under EN 1992-1-1)
    // the ultimate strains of record Nr.5 are not used and may be zero: they are
    // taken from the deformation law.
    Special c;
    c.strains(-0.0022f, -0.0035f, 0.0f, 0.0f);
    c.beko_s(-3037.0f, 1, 0.0f, 2);
    EXPECT_EQ(c.h.console(), "");
    EXPECT_EQ(c.h.s.einaus.KRW, 5);
    EXPECT_EQ(c.h.s.dehn.EC2, -0.0022f);
    EXPECT_EQ(c.h.s.dehn.EC2U, -0.0035f);
    EXPECT_EQ(c.curves().IZ, 4);
}
