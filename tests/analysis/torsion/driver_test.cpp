// The torsion driver: stiffness blocks of the uncracked and the cracked pass,
// prestress term, cage sums, and the edge strains of the parts.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/torsion/result_tables.hpp"
#include "analysis/torsion/torsion_driver.hpp"
#include "torsion_harness.hpp"

using torsion_test::contains;
using torsion_test::Corner;
using torsion_test::count_containing;
using torsion_test::Harness;

namespace {

// The main routine's arrays and the state of a load case in kN: Ec 3e7, law B
// (2.8e7, 7.5e9), Poisson's ratio 0.2 (so G = E / 2.4).
struct Driver {
    Harness h;
    Arr1<float, 51> XB{"XB"}, YB{"YB"};
    Arr1<float, 55> XD{"XD"}, YD{"YD"}, XBB{"XBB"}, YBB{"YBB"};

    explicit Driver(std::initializer_list<Corner> outline) {
        AnalysisState& s = h.s();
        int i = 0;
        for (const Corner& c : outline) {
            ++i;
            XB(i) = c.y;
            YB(i) = c.z;
        }
        s.dims.NB = i;
        s.koto.NN = 0;
        s.einh.KEH = 2;
        s.einh.NDK = "kN";
        s.werk.EB = 3.0e7f;
        s.werk.B(1) = 2.8e7f;
        s.werk.B(2) = 7.5e9f;
        s.steu.QDZ = 0.2f;
        s.steu.DIFZ = 10.0f;
        s.steu.FAKZ = 1000.0f;
        s.steu.LTO = 2;
    }
    // The compression zone: the outline itself, with its turned ordinates.
    void zone_is_outline(std::initializer_list<float> ybd) {
        AnalysisState& s = h.s();
        s.dims.ND = s.dims.NB;
        for (int i = 1; i <= s.dims.NB; ++i) {
            XD(i) = XB(i);
            YD(i) = YB(i);
        }
        int i = 0;
        for (float v : ybd) s.aldi.YBD(++i) = v;
    }
    void cage() {
        AnalysisState& s = h.s();
        s.tbew.NTOB = 1;
        s.tbew.CB = 0.03f;
        for (int k = 1; k <= 3; ++k) {
            s.tbew.DB(k) = 10.0f;
            s.tbew.DL(k) = 16.0f;
            s.tbew.SW(k) = 0.15f;
            s.tbew.SL(k) = 6.0f;
        }
        s.tbew.ES = 2.0e8f;
    }
    void call(int DVK, int LZU, int LUMK, int KERL, float xst, float yst, float phit) {
        LAUFTO(h.s(), DVK, LZU, LUMK, KERL, XB, YB, XD, YD, XBB, YBB, xst, yst, phit);
    }
};

const std::initializer_list<Corner> kRect = {{0, 0.5f}, {0, 0}, {0.3f, 0}, {0.3f, 0.5f}};

std::string e12_5(float v) {
    return fields::line("(1P,E12.5)", {v});
}

}  // namespace

TEST(TorsionDriver, UncrackedPassOfARectangle) {
    Driver d(kRect);
    AnalysisState& s = d.h.s();
    s.dims.NV = 1;  // a tendon: still no prestress block in the uncracked pass
    s.bieg.TXYS = 0.123f;
    d.cage();
    s.dims.ND = 3;
    for (int i = 1; i <= 3; ++i) {
        d.XD(i) = 0.1f * static_cast<float>(i);
        d.YD(i) = 0.2f * static_cast<float>(i);
    }
    s.steu.YJTV = 0;
    d.call(0, 1, 0, -1, 0.15f, 0.25f, 0.0f);
    // TW = 0.00281626 (0.3 x 0.5), G = 3e7 / 2.4 = 1.25e7: GID = 35203.3.
    EXPECT_NEAR(s.tost.TW(1), 0.00281626f, 3e-8f);
    EXPECT_EQ(s.towe.ES(1), 3.0e7f);
    const auto lines = d.h.screen_lines();
    EXPECT_EQ(count_containing(lines, "MIT SEKANTENMODULN"), 1);
    EXPECT_EQ(count_containing(lines, "MIT TANGENTENMODULN"), 0);
    EXPECT_TRUE(contains(lines, "ST. VENANT'SCHE TORSIONSSTEIFIGKEIT GID =" + e12_5(35203.3f)));
    EXPECT_TRUE(contains(lines, "        GID1 =" + e12_5(35203.3f) + "    GID2 = 0.00000E+00"));
    EXPECT_TRUE(contains(lines, "       Gsek1 = 1.25000E+07"));
    EXPECT_TRUE(contains(lines, "                      yM =    0.15000          0.00000"));
    EXPECT_TRUE(contains(lines, "                      zM =    0.25000          0.00000"));
    EXPECT_TRUE(contains(lines, "--- (Dimensionen kN und m) ---"));
    EXPECT_FALSE(contains(lines, "Erweiterte Torsionssteifigkeit"));
    EXPECT_FALSE(contains(lines, "BEWEHRUNGSKORBES"));
    EXPECT_FALSE(contains(lines, "Summe der Torsionssteifigkeiten"));
    EXPECT_EQ(s.einaus.KSU, 26);
    EXPECT_EQ(s.aldi.XSPL, 0.15f);
    EXPECT_EQ(s.aldi.YSPL, 0.25f);
    EXPECT_NEAR(s.aldi.XMPL, 0.15f, 1e-7f);
    EXPECT_NEAR(s.aldi.YMPL, 0.25f, 1e-7f);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.aldi.YBD(i), d.YD(i));
    EXPECT_EQ(s.steu.YJTV, 0);

    // The sibling-program mode is given back; level 1 writes no block.
    s.steu.LTO = 1;
    s.einaus.KSU = 0;
    d.h.clear_screen();
    s.steu.YJTV = 0;
    d.call(1, 1, 0, -1, 0.15f, 0.25f, 0.0f);
    EXPECT_EQ(s.steu.YJTV, 0);
    EXPECT_EQ(d.h.screen(), "");
    EXPECT_EQ(s.einaus.KSU, 0);
}

TEST(TorsionDriver, UncrackedTSectionInMN) {
    Driver d({{0.35f, 0.8f},
              {0.35f, 0.2f},
              {0, 0.2f},
              {0, 0},
              {1, 0},
              {1, 0.2f},
              {0.65f, 0.2f},
              {0.65f, 0.8f}});
    AnalysisState& s = d.h.s();
    s.einh.KEH = 1;
    s.einh.NDK = "MN";
    s.werk.EB = 30000.0f;
    d.call(0, 1, 0, -1, 0.5f, 0.3f, 0.0f);
    // G = 12500: GID1 = 12500 * 0.00233053, GID2 = 12500 * 0.00370464.
    const auto lines = d.h.screen_lines();
    EXPECT_TRUE(contains(lines, "TORSIONSSTEIFIGKEIT GID =" + e12_5(75.4397f)));
    // 46.3081 by hand; the last printed digit is within rounding.
    EXPECT_TRUE(contains(lines, "GID1 =" + e12_5(29.1317f) + "    GID2 = 4.6308"));
}

namespace {

// Fully compressed state of the rectangle: AE 0.001, DY 1.0, strains -0.001 at
// z 0 and -0.0005 at z 0.5.
void compressed_state(Driver& d) {
    AnalysisState& s = d.h.s();
    s.verf.AE = 0.001f;
    s.verf.DY = 1.0f;
    s.verf.BETA = 0.0f;
    s.verf.RD = -0.001f;
    s.verf.RZM = -0.0005f;
    d.zone_is_outline({0.5f, 0.0f, 0.0f, 0.5f});
    s.bieg.XSID = 0.15f;
    s.bieg.YSID = 0.20f;
    s.bieg.PHI = 0.0f;
}

}  // namespace

TEST(TorsionDriver, CrackedPassWithCage) {
    Driver d(kRect);
    AnalysisState& s = d.h.s();
    d.cage();
    compressed_state(d);
    d.call(0, 0, 0, 0, 0.15f, 0.25f, 0.0f);
    // Secant modulus B1 + B2 (e1 + e2)/2 = 2.8e7 - 7.5e9 * 0.00075 = 2.2375e7;
    // tangent B1 + B2 (e1 + e2) = 1.675e7.
    EXPECT_NEAR(s.towe.EO(1), -0.001f, 1e-9f);
    EXPECT_NEAR(s.towe.EU(1), -0.0005f, 1e-9f);
    EXPECT_NEAR(s.towe.ES(1), 2.2375e7f, 2.0f);
    EXPECT_NEAR(s.towe.ET(1), 1.675e7f, 2.0f);
    const auto lines = d.h.screen_lines();
    EXPECT_TRUE(contains(lines, "TORSIONSSTEIFIGKEIT GID =" + e12_5(19655.2f)));
    EXPECT_TRUE(contains(lines, "TORSIONSSTEIFIGKEIT GID =" + e12_5(26255.8f)));
    // Tangent block in the system of the arguments, secant block in that of BIEG.
    int tangent = -1, secant = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("MIT TANGENTENMODULN") != std::string::npos)
            tangent = static_cast<int>(i);
        if (lines[i].find("MIT SEKANTENMODULN") != std::string::npos) secant = static_cast<int>(i);
    }
    ASSERT_GE(tangent, 0);
    ASSERT_GT(secant, tangent);
    EXPECT_EQ(lines[static_cast<std::size_t>(tangent + 6)],
              "                      zM =    0.25000          0.00000");
    EXPECT_EQ(lines[static_cast<std::size_t>(secant + 6)],
              "                      zM =    0.25000          0.05000");
    EXPECT_TRUE(
        contains(lines, "        RO1  =  -1.000E-03    RO2  =   0.000E+00    RO3  =   0.000E+00"));
    EXPECT_TRUE(contains(lines, "        RU1  =  -5.000E-04"));
    EXPECT_TRUE(contains(lines, "wird der kleinste Wert GID =" + e12_5(1398.38f)));
    // Concrete plus cage.
    EXPECT_TRUE(
        contains(lines, " - Beton mit Tangentenmodul: GID = " + e12_5(21053.6f) + " [kNm^2]"));
    EXPECT_TRUE(
        contains(lines, " - Beton mit Sekantenmodul : GID = " + e12_5(27654.2f) + " [kNm^2]"));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(d.XD(i), d.XB(i));
        EXPECT_EQ(d.YD(i), d.YB(i));
    }
    EXPECT_EQ(s.aldi.XPL(20), 5.0f);
    EXPECT_EQ(s.aldi.XSPL, 0.15f);  // fewer than 8 corners: the centroid of the arguments
    EXPECT_EQ(s.aldi.YSPL, 0.25f);

    // A later load case sums with the same cage stiffness and reports no cage.
    d.h.clear_screen();
    d.call(0, 0, 0, 1, 0.15f, 0.25f, 0.0f);
    auto later = d.h.screen_lines();
    EXPECT_FALSE(contains(later, "BEWEHRUNGSKORBES"));
    EXPECT_TRUE(contains(later, " - Beton mit Tangentenmodul: GID = " + e12_5(21053.6f)));

    // The next example computes its cage stiffness at its first cracked call,
    // whatever that load case's number.
    s.cage_stiffness_set = false;
    s.tbew.TST = 0.0f;
    d.h.clear_screen();
    d.call(0, 0, 0, 3, 0.15f, 0.25f, 0.0f);
    EXPECT_TRUE(contains(d.h.screen_lines(), "wird der kleinste Wert GID =" + e12_5(1398.38f)));
}

TEST(TorsionDriver, CrackedPassWithPrestress) {
    Driver d(kRect);
    AnalysisState& s = d.h.s();
    d.cage();
    compressed_state(d);
    s.dims.NV = 1;
    s.bieg.TXYS = 500.0f;  // the tendon stress integral of the stiffness pass
    d.call(0, 0, 0, 0, 0.15f, 0.25f, 0.0f);
    const auto lines = d.h.screen_lines();
    EXPECT_TRUE(contains(lines, "INTEGRAL SIGMA,p*(y^2+z^2)*dAp =" + e12_5(500.0f)));
    EXPECT_TRUE(contains(lines, "TANGENTEN-Steifigkeit GID* =" + e12_5(20155.2f)));
    EXPECT_TRUE(contains(lines, "SEKANTEN-Steifigkeit  GID* =" + e12_5(26755.8f)));
    EXPECT_TRUE(contains(lines, " - Beton mit Tangentenmodul: GID = " + e12_5(21053.6f) +
                                    "; GID* =" + e12_5(21553.6f) + " [kNm^2]"));
    EXPECT_TRUE(contains(lines, " - Beton mit Sekantenmodul : GID = " + e12_5(27654.2f) +
                                    "; GID* =" + e12_5(28154.2f) + " [kNm^2]"));
}

TEST(TorsionDriver, CrackedBodyWithoutPartsHasNoTorsionValues) {
    // A T compressed at the bottom on three corners of its web: no part can be
    // formed. The body has no constant, so the load case gets no torsion
    // values: not the cage alone, which would pass for the body's.
    Driver d({{0.35f, 0.8f},
              {0.35f, 0.2f},
              {0, 0.2f},
              {0, 0},
              {1, 0},
              {1, 0.2f},
              {0.65f, 0.2f},
              {0.65f, 0.8f}});
    AnalysisState& s = d.h.s();
    d.cage();
    s.verf.AE = 0.001f;
    s.verf.DY = 0.65f;
    s.verf.RD = -0.00015f;
    s.verf.RZM = 0.0006f;
    s.dims.ND = 3;
    const float zone[3][2] = {{0.35f, 0.8f}, {0.35f, 0.7f}, {0.45f, 0.8f}};
    for (int i = 1; i <= 3; ++i) {
        d.XD(i) = zone[i - 1][0];
        d.YD(i) = zone[i - 1][1];
        s.aldi.YBD(i) = zone[i - 1][1];
    }
    s.aldi.XMPL = 7.0f;
    s.aldi.YMPL = 8.0f;
    d.call(0, 0, 1, 0, 0.5f, 0.3f, 0.0f);
    auto lines = d.h.screen_lines();
    EXPECT_TRUE(contains(lines, "** BERECHNUNG NICHT MÖGLICH **"));
    EXPECT_FALSE(contains(lines, "MODULN"));
    EXPECT_FALSE(contains(lines, "GID ="));
    EXPECT_EQ(s.aldi.XMPL, 7.0f);
    EXPECT_EQ(s.aldi.YMPL, 8.0f);
    EXPECT_EQ(s.einaus.NDA, s.einaus.KRW);

    // A compressed zone of 16 corners does not fit the torsion records.
    Driver z(kRect);
    AnalysisState& t = z.h.s();
    z.cage();
    compressed_state(z);
    t.verf.RZM = 0.0004f;
    t.dims.ND = 16;
    for (int i = 1; i <= 16; ++i) {
        const float a = 0.3926991f * static_cast<float>(i);
        z.XD(i) = 0.15f + 0.1f * std::cos(a);
        z.YD(i) = 0.25f + 0.1f * std::sin(a);
    }
    const auto xd = z.XD;
    const auto yd = z.YD;
    EXPECT_NO_THROW(z.call(0, 0, 0, 0, 0.15f, 0.25f, 0.0f));
    lines = z.h.screen_lines();
    EXPECT_TRUE(contains(lines,
                         "      ***> TORSION NICHT BERECHNET: BETONDRUCKKÖRPER MIT 16 ECKPUNKTEN, "
                         "VORGESEHEN 15 <***"));
    EXPECT_EQ(t.aldi.XPL(20), 5.0f);
    EXPECT_TRUE(contains(lines, " - Beton mit Tangentenmodul: GID = " + e12_5(1398.38f)));
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(z.XD(i), xd(i));
        EXPECT_EQ(z.YD(i), yd(i));
    }
    EXPECT_EQ(t.einaus.NDA, t.einaus.KRW);
}

TEST(PartStrains, EdgeStrainsByShapeAndSide) {
    struct Case {
        const char* name;
        int NB, kopfst, LUMK;
        float AE, TW2;
        float EO[3], EU[3];
        float expect[6];  // RO1 RU1 RO2 RU2 RO3 RU3
    };
    const float RD = -0.003f, RZM = 0.002f;
    const Case cases[] = {
        {"uniform", 12, 0, 1, 0.0f, 1, {1, 2, 3}, {4, 5, 6}, {RD, RD, RD, RD, RD, RD}},
        {"rectangle, LUMK -1: not turned",
         4,
         0,
         -1,
         1,
         1,
         {1, 2, 3},
         {4, 5, 6},
         {RD, RZM, 0, 0, 0, 0}},
        {"rectangle, LUMK 1: turned", 4, 0, 1, 1, 1, {1, 2, 3}, {4, 5, 6}, {RZM, RD, 0, 0, 0, 0}},
        {"I, LUMK -1: turned", 12, 0, -1, 1, 1, {0, 2, 3}, {4, 5, 6}, {4, 0, 5, 2, 6, 3}},
        {"I not turned, zero RU3", 12, 0, 0, 1, 1, {1, 2, 3}, {4, 5, 0}, {1, 4, 2, 5, 3, RZM}},
        {"T not turned, zero RU2", 8, 0, 0, 1, 1, {1, 2, 3}, {4, 0, 6}, {1, 4, 2, RZM, 3, 6}},
        {"T not turned, no web", 8, 0, 0, 1, 0, {1, 2, 3}, {4, 0, 6}, {1, 4, 0, 0, 3, 6}},
        {"inverted T not turned", 8, 1, 0, 1, 1, {1, 2, 3}, {4, 5, 0}, {0, 0, 2, 5, 3, RZM}},
    };
    for (const Case& c : cases) {
        Harness h;
        AnalysisState& s = h.s();
        s.dims.NB = c.NB;
        s.koto.KOPFST = c.kopfst;
        s.verf.AE = c.AE;
        s.verf.RD = RD;
        s.verf.RZM = RZM;
        s.tost.TW(2) = c.TW2;
        for (int k = 1; k <= 3; ++k) {
            s.towe.EO(k) = c.EO[k - 1];
            s.towe.EU(k) = c.EU[k - 1];
        }
        float r[6] = {9, 9, 9, 9, 9, 9};
        RAVER_UM(s, c.LUMK, 0, r[0], r[1], r[2], r[3], r[4], r[5]);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i], c.expect[i]) << c.name << " result " << i + 1;
    }
}

// A body whose torsion cannot be computed (here its contour needs more pieces
// than the solver is given) gets its report and no torsion values in either
// pass, and the result unit stays valid: the example goes on.
TEST(TorsionDriver, BodyWithoutTorsionValuesLeavesTheExampleGoingOn) {
    for (const int LZU : {1, 0}) {
        Driver d({{0, 0.5f}, {0.05f, 0}, {0.3f, 0}, {0.3f, 0.5f}});
        AnalysisState& s = d.h.s();
        s.teil.KMAX = 20;
        s.steu.YJTV = 0;
        s.verf.RZM = 0.0f;  // fully compressed in the cracked pass: the whole outline
        d.zone_is_outline({0.5f, 0.0f, 0.0f, 0.5f});
        d.call(0, LZU, 0, LZU == 1 ? -1 : 0, 0.15f, 0.25f, 0.0f);
        SCOPED_TRACE(LZU);
        const auto lines = d.h.screen_lines();
        EXPECT_TRUE(contains(lines, "***** Abbruch im UP TEILEN *****"));
        EXPECT_GT(s.einaus.NDA, 0);
        EXPECT_EQ(s.einaus.NDA, s.einaus.KRW);
        EXPECT_FALSE(contains(lines, "Torsionswiderstand"));
        EXPECT_EQ(s.steu.YJTV, 0);
    }
}
