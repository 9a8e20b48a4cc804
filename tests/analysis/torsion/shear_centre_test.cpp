// Shear centre of a T section composed of its flange and web: the weighted means
// by second moments and by bending stiffnesses, the parts left out, and the report.
#include "analysis/torsion/shear_centre.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "torsion_harness.hpp"

using torsion_test::contains;
using torsion_test::count_containing;
using torsion_test::Harness;

namespace {

// The T of 1 m x 0.8 m: flange 1.0 x 0.2 at the top, web 0.3 x 0.6 below it,
// each with its own shear centre at its centre. Hand values (z downwards):
//   flange  Iy = 1*0.2^3/3 = 0.0026667   Iz = 0.2*1^3/3 = 0.066667
//           Iys = 1*0.2^3/12 = 6.6667e-4 Izs = 0.2*1^3/12 = 0.016667
//   web     Iy = 0.3*(0.8^3-0.2^3)/3 = 0.0504  Iz = 0.6*(0.65^3-0.35^3)/3 = 0.04635
//           Iys = 0.3*0.6^3/12 = 0.0054       Izs = 0.6*0.3^3/12 = 0.00135
// zM by centroidal moments: (0.1*0.016667 + 0.5*0.00135)/0.018017 = 0.129972,
// by input-axis moments:   (0.1*0.066667 + 0.5*0.04635)/0.113017 = 0.264047.
void flange_into(rec::ALDI& a, rec::TOWE& w, int J) {
    const float y[6] = {0.35f, 0.0f, 0.0f, 1.0f, 1.0f, 0.65f};
    const float z[6] = {0.2f, 0.2f, 0.0f, 0.0f, 0.2f, 0.2f};
    auto& X = J == 1 ? a.XZ1 : (J == 2 ? a.XZ2 : a.XZ3);
    auto& Y = J == 1 ? a.YZ1 : (J == 2 ? a.YZ2 : a.YZ3);
    for (int i = 1; i <= 6; ++i) {
        X(i) = y[i - 1];
        Y(i) = z[i - 1];
    }
    w.ZN(J) = 6.0f;
    w.XMM(J) = 0.5f;
    w.YMM(J) = 0.1f;
}

void web_into(rec::ALDI& a, rec::TOWE& w, int J) {
    const float y[4] = {0.35f, 0.35f, 0.65f, 0.65f};
    const float z[4] = {0.8f, 0.2f, 0.2f, 0.8f};
    auto& X = J == 1 ? a.XZ1 : (J == 2 ? a.XZ2 : a.XZ3);
    auto& Y = J == 1 ? a.YZ1 : (J == 2 ? a.YZ2 : a.YZ3);
    for (int i = 1; i <= 4; ++i) {
        X(i) = y[i - 1];
        Y(i) = z[i - 1];
    }
    w.ZN(J) = 4.0f;
    w.XMM(J) = 0.5f;
    w.YMM(J) = 0.5f;
}

void split_t(AnalysisState& s) {
    s.koto.NN = 8;
    flange_into(s.aldi, s.towe, 1);
    web_into(s.aldi, s.towe, 2);
    for (int J = 1; J <= 2; ++J) {
        s.towe.ES(J) = 30000.0f;
        s.towe.ET(J) = 30000.0f;
    }
}

struct Case {
    const char* name;
    int LR;
    float ES1, ES2, ET1, ET2;
    bool web_as_part3;
    float XM, YM, XME, YME;
};

}  // namespace

TEST(ShearCentre, WeightedMeansOfFlangeAndWeb) {
    const float e = 30000.0f;
    // Entry values of XME, YME: the shear centre of the last solved polygon.
    const float x0 = 0.37f, y0 = 0.61f;
    const std::vector<Case> cases = {
        {"second moments only", 0, e, e, e, e, false, 0.5f, 0.129972f, 0.5f, 0.264047f},
        // (0.1*3e4*0.016667 + 0.5*1.5e4*0.00135)/(500 + 20.25) = 0.115569
        // (0.1*3e4*0.066667 + 0.5*1.5e4*0.04635)/(2000 + 695.25) = 0.203182
        {"secant stiffnesses", 2, e, 15000.0f, e, e, false, 0.5f, 0.115569f, 0.5f, 0.203182f},
        {"web without tangent modulus", 1, e, e, e, 0.0f, false, 0.5f, 0.1f, 0.5f, 0.1f},
        {"tangent modulus of a part not computed", 1, e, 0.0f, e, e, false, 0.5f, 0.1f, 0.5f, 0.1f},
        {"one part", 0, e, 0.0f, e, e, false, 0.5f, 0.1f, 0.5f, 0.1f},
        {"only part 3, second moments", 0, 0.0f, 0.0f, e, e, true, 0.5f, 0.5f, 0.5f, 0.5f},
        {"only part 3, secant", 2, 0.0f, 0.0f, e, e, true, 0.5f, 0.5f, 0.5f, 0.5f},
        {"no part qualifies", 0, 0.0f, 0.0f, e, e, false, x0, y0, x0, y0},
        {"no part qualifies, tangent", 1, 0.0f, 0.0f, e, e, false, x0, y0, x0, y0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        AnalysisState& s = h.s();
        s.steu.LTO = 2;
        split_t(s);
        s.towe.ES(1) = c.ES1;
        s.towe.ES(2) = c.ES2;
        s.towe.ET(1) = c.ET1;
        s.towe.ET(2) = c.ET2;
        if (c.web_as_part3) {
            web_into(s.aldi, s.towe, 3);
            s.towe.ES(3) = e;
            s.towe.ET(3) = e;
        }
        s.tost.XME = x0;
        s.tost.YME = y0;
        SCHUB_MP(s, c.LR);
        EXPECT_NEAR(s.tost.XM, c.XM, 2e-6f);
        EXPECT_NEAR(s.tost.YM, c.YM, 2e-6f);
        EXPECT_NEAR(s.tost.XME, c.XME, 2e-6f);
        EXPECT_NEAR(s.tost.YME, c.YME, 2e-6f);
        EXPECT_EQ(h.screen(), "");  // LTO 2 writes nothing
    }
}

TEST(ShearCentre, WeightsOfEachPart) {
    Harness h;
    AnalysisState& s = h.s();
    split_t(s);
    s.towe.ET(2) = 20000.0f;
    SCHUB_MP(s, 1);
    const rec::ALDI& a = s.aldi;
    EXPECT_NEAR(a.TIX(1), 0.0026667f, 1e-7f);
    EXPECT_NEAR(a.TIY(1), 0.066667f, 1e-6f);
    EXPECT_NEAR(a.TIXS(1), 6.6667e-4f, 1e-7f);
    EXPECT_NEAR(a.TIYS(1), 0.016667f, 1e-6f);
    EXPECT_NEAR(a.TIX(2), 0.0504f, 1e-6f);
    EXPECT_NEAR(a.TIY(2), 0.04635f, 1e-6f);
    EXPECT_NEAR(a.TIXS(2), 0.0054f, 1e-6f);
    EXPECT_NEAR(a.TIYS(2), 0.00135f, 1e-6f);
    EXPECT_FLOAT_EQ(a.EMOD(2), 20000.0f);
    EXPECT_NEAR(a.ETIY(2), 20000.0f * 0.04635f, 0.02f);
    EXPECT_EQ(a.TIX(3), 0.0f);
    // The solver polygon and the moments are those of the last part (the web).
    EXPECT_EQ(s.koor.NN, 4);
    EXPECT_NEAR(s.quer.F, 0.18f, 1e-6f);
}

TEST(ShearCentre, PartWithoutAreaIsLeftOut) {
    Harness h;
    AnalysisState& s = h.s();
    split_t(s);
    // A degenerate web: its corners on one line.
    for (int i = 1; i <= 4; ++i) s.aldi.XZ2(i) = 0.5f;
    SCHUB_MP(s, 2);
    EXPECT_NEAR(s.tost.XM, 0.5f, 1e-6f);
    EXPECT_NEAR(s.tost.YM, 0.1f, 1e-6f);
    EXPECT_NEAR(s.tost.XME, 0.5f, 1e-6f);
    EXPECT_NEAR(s.tost.YME, 0.1f, 1e-6f);
}

TEST(ShearCentre, ReportWithSecondMoments) {
    Harness h;
    AnalysisState& s = h.s();
    s.steu.LTO = 3;
    split_t(s);
    h.use_result_file("scmp_lr0");
    s.einaus.KSU = 40;
    SCHUB_MP(s, 0);
    const auto lines = h.result_lines();
    // The first header of the file and the block after it are counted.
    EXPECT_EQ(s.einaus.KSU, static_cast<int>(lines.size()));
    const std::vector<std::string> web = {
        "     >>> für Steg: E-Modul= 1.00000E+00",
        "         - Koordinaten SMP im Eingabe-Koordinatensystem",
        "               yM=  0.5000        zM=  0.5000",
        "      - Betondruckzone (Eingabe-Koordinatensystem)",
        "        y=  0.3500  0.3500  0.6500  0.6500  0.3500",
        "        z=  0.8000  0.2000  0.2000  0.8000  0.8000",
        "         - bezogen auf Eingabeachsen",
        "            - Fläche und stat. Momente",
        "              A= 1.80000E-01  Sz= 9.00000E-02  Sy= 9.00000E-02",
        "                Schwerpunkt   yS=  0.5000      zS=  0.5000",
        "            - Trägheitsmomente und Steifigkeiten",
        "               Iy= 5.04000E-02    Iz= 4.63500E-02",
        "              EIy= 5.04000E-02   EIz= 4.63500E-02",
        "         - bezogen auf Schwerpunkt Einzelquerschnitt",
        "            - Trägheitsmomente und Steifigkeiten",
        // Iz about the own centroid is X2 - F*yS^2 = 0.04635 - 0.045 = 0.00135,
        // a difference of near values: single precision leaves about 1e-8 of it.
        "               Iy= 5.40000E-03    Iz=",
        "              EIy= 5.40000E-03   EIz=",
        "     SMP Gesamtquerschnitt mit Trägheitsmomenten:",
        "     bez. auf Eingabe-Achsen    yM=  0.5000  zM=  0.2640",
        "     bez. auf Einzel-Schwerp.   yM=  0.5000  zM=  0.1300",
    };
    ASSERT_GE(lines.size(), web.size());
    std::vector<std::string> tail(lines.end() - static_cast<long>(web.size()), lines.end());
    for (std::size_t i : {15u, 16u}) {
        ASSERT_EQ(tail[i].size(), 49u) << tail[i];
        EXPECT_NEAR(std::stof(tail[i].substr(37)), 1.35e-3f, 2e-8f) << tail[i];
        tail[i].resize(37);
    }
    EXPECT_EQ(tail, web);
    EXPECT_TRUE(contains(lines, "     ******* Schubmittelpunkt des Gesamtquerschnitts *******"));
    EXPECT_TRUE(contains(lines, "                     Berechnung ohne E-Modul"));
    EXPECT_TRUE(contains(lines, "     >>> für Oberflansch: E-Modul= 1.00000E+00"));
    // The flange of 6 corners closes with its first corner: 7 values.
    EXPECT_TRUE(
        contains(lines, "        y=  0.3500  0.0000  0.0000  1.0000  1.0000  0.6500  0.3500"));
    EXPECT_EQ(count_containing(lines, "mit Steifigkeiten"), 0);
}

TEST(ShearCentre, ReportWithStiffnessesEndsThePage) {
    Harness h;
    AnalysisState& s = h.s();
    s.steu.LTO = 3;
    split_t(s);
    s.towe.ES(2) = 15000.0f;
    s.koto.NN = 4;  // not a flanged outline: part 1 is the compression zone
    h.use_result_file("scmp_lr2");
    SCHUB_MP(s, 2);
    EXPECT_EQ(s.einaus.KSU, s.einaus.KSGR);
    const auto lines = h.result_lines();
    EXPECT_TRUE(contains(lines, "                  Berechnung mit Sekantenmoduln"));
    EXPECT_TRUE(contains(lines, "     >>> für Druckzone: E-Modul= 3.00000E+04"));
    EXPECT_TRUE(contains(lines, "     >>> für Steg: E-Modul= 1.50000E+04"));
    ASSERT_GE(lines.size(), 6u);
    const std::vector<std::string> tail(lines.end() - 6, lines.end());
    const std::vector<std::string> want = {
        "     SMP Gesamtquerschnitt mit Trägheitsmomenten:",
        "     bez. auf Eingabe-Achsen    yM=  0.5000  zM=  0.2640",
        "     bez. auf Einzel-Schwerp.   yM=  0.5000  zM=  0.1300",
        "     SMP Gesamtquerschnitt mit Steifigkeiten:",
        "     bez. auf Eingabe-Achsen    yM=  0.5000  zM=  0.2032",
        "     bez. auf Einzel-Schwerp.   yM=  0.5000  zM=  0.1156 <***",
    };
    EXPECT_EQ(tail, want);
}

TEST(ShearCentre, TenCornersWrapTheCoordinateLines) {
    Harness h;
    AnalysisState& s = h.s();
    s.steu.LTO = 3;
    s.koto.NN = 8;
    // A 10-corner polygon: the unit square with extra corners on its sides.
    const float y[10] = {0.0f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.25f};
    const float z[10] = {1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.25f, 0.5f, 1.0f, 1.0f, 1.0f};
    // XZ1 holds 10 slots; YPSI closes the copy in KOOR, not in the part polygon.
    for (int i = 1; i <= 9; ++i) {
        s.aldi.XZ1(i) = y[i - 1];
        s.aldi.YZ1(i) = z[i - 1];
    }
    s.aldi.XZ1(10) = y[9];
    s.aldi.YZ1(10) = z[9];
    s.towe.ZN(1) = 10.0f;
    s.towe.ES(1) = 1.0f;
    s.towe.XMM(1) = 0.5f;
    s.towe.YMM(1) = 0.5f;
    SCHUB_MP(s, 0);
    const auto lines = h.screen_lines();
    EXPECT_TRUE(contains(lines,
                         "        y=  0.0000  0.0000  0.0000  0.5000  1.0000  1.0000  "
                         "1.0000  1.0000  0.5000  0.2500"));
    EXPECT_TRUE(contains(lines,
                         "        z=  1.0000  0.5000  0.0000  0.0000  0.0000  0.2500  "
                         "0.5000  1.0000  1.0000  1.0000"));
    // The eleventh value, the repeated first corner, on a line of its own.
    EXPECT_EQ(count_containing(lines, "        y=  0.0000"), 2);
    EXPECT_TRUE(contains(lines, "        z=  1.0000"));
    // Unit square: A = 1, Iy about the input axis = 1/3.
    EXPECT_TRUE(contains(lines, "               Iy= 3.33333E-01    Iz= 3.33333E-01"));
}
