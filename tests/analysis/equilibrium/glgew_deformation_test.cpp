// The limit moment and the deformation state under the acting moment, against
// hand calculations: the rectangle with the parabola law and with a linear law,
// the square at 45 degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/equilibrium/inner_forces.hpp"
#include "tests/analysis/equilibrium/equilibrium_fixture.hpp"

namespace {

// Setting P: the deformation law equals the ultimate law, same limits.
void setting_P(EquilibriumFixture& f) {
    f.s.steu.LU = 0;
    f.force_tolerance(10.0f, 1000.0f);
    f.angle_tolerance(8727.0f, 1.0e6f);
    f.s.dehn.ECT = 0.0001f;
}
// Setting L: a linear deformation law; the steel governs the limit state.
void setting_L(EquilibriumFixture& f) {
    setting_P(f);
    f.s.werk.B(1) = 30000.0f;
    f.s.werk.B(2) = 0.0f;
    f.s.dehn.EC1 = -0.002f;
    f.s.dehn.EC1U = -0.0035f;
}

// The returned plane is an equilibrium: evaluated again it balances ANK within the
// force tolerance and gives the moment TM.
void expect_equilibrium(EquilibriumFixture& f) {
    AnalysisState& s = f.s;
    const float TM = s.verf.TM;
    const float RD = s.verf.RD;
    const float RZ = s.verf.RZ;
    PlaneWork w;
    w.A1 = s.werk.B(1);
    w.A2 = s.werk.B(2);
    w.RZG = s.dehn.ES1U;
    w.TSS = s.sich.SFSV;
    w.TSV = s.sich.SFVV;
    w.GAMP = s.last.GAMVV;
    w.ultimate = false;
    SectionArrays& a = f.sec;
    WorkPolygons& p = f.work;
    Arr1<float, 55> XBN{"XBN"}, YBN{"YBN"};
    Arr1<float, 50> XFN{"XFN"}, YFN{"YFN"};
    const SectionViews v{a.XB,   a.YB,  a.XF,  a.YF,   a.FE, a.XV,   a.YV,  a.FV,  a.ZV,
                         p.XD,   p.YD,  XBN,   YBN,    XFN,  YFN,    a.XVZ, a.YVZ, a.EF,
                         a.BETF, a.BFU, a.EMF, a.SIGE, a.EV, a.BETV, a.BVU, a.EMV, a.SIGV};
    turn_section(s, v, w);
    s.verf.RD = RD;
    s.verf.RZ = RZ;
    ASSERT_EQ(plane_forces(s, v, w), PlaneStatus::Ok);
    zone_moments(s, w);
    inner_moments(s, w);
    const float T = std::sqrt(s.verf.TMX * s.verf.TMX + s.verf.TMY * s.verf.TMY);
    EXPECT_LE(std::fabs(s.rand.DIF / s.verf.DB), 0.0105f);
    EXPECT_NEAR(T, std::fabs(TM), 0.002f * std::fabs(TM));
}

void expect_within(float actual, float expected, float band, const char* what) {
    EXPECT_NEAR(actual, expected, band * std::fabs(expected)) << what;
}

TEST(LimitMoment, ParabolaLawRepeatsTheUltimateState) {
    EquilibriumFixture f;
    setting_P(f);
    f.section_R1();
    f.load(0.15f, 0.0f);
    f.run();
    ASSERT_GT(f.s.einaus.NDA, 0);
    EXPECT_NEAR(f.s.gren.GRENZM, f.s.brch.BRUCHM, 0.001f * f.s.brch.BRUCHM);
    expect_within(f.s.gren.GRENZM, 0.21294f, 0.01f, "GRENZM");

    EquilibriumFixture g;
    setting_P(g);
    g.section_S();
    g.load(0.1f / std::sqrt(2.0f), 0.1f / std::sqrt(2.0f));
    g.run();
    ASSERT_GT(g.s.einaus.NDA, 0);
    EXPECT_NEAR(g.s.gren.GRENZM, g.s.brch.BRUCHM, 0.001f * g.s.brch.BRUCHM);
    expect_within(g.s.gren.GRENZM, 0.12525f, 0.01f, "GRENZM");
}

TEST(LimitMoment, SkippedPhaseCopiesTheUltimateState) {
    for (float STW : {1.0f, -1.0f, -2.0f}) {
        EquilibriumFixture f;
        setting_P(f);
        f.s.steu.STW = STW;
        f.section_R1();
        f.load(0.15f, 0.0f);
        std::vector<std::string> path;
        f.s.equilibrium_trace = [&](std::string_view st) { path.emplace_back(st); };
        f.run();
        const rec::BRCH& b = f.s.brch;
        const rec::GREN& g = f.s.gren;
        EXPECT_EQ(g.GRENZM, b.BRUCHM) << STW;
        EXPECT_EQ(g.GRMX, b.BRMX);
        EXPECT_EQ(g.GRMY, b.BRMY);
        EXPECT_EQ(g.GRD, b.RDU);
        EXPECT_EQ(g.GRZ, b.RZU);
        EXPECT_EQ(g.GBZ, b.RFU);
        EXPECT_EQ(g.GDB, b.DBU);
        EXPECT_EQ(g.GZ, b.ZU);
        EXPECT_EQ(g.GZB, b.ZFU);
        EXPECT_EQ(g.BETG, b.BETU);
        EXPECT_EQ(g.GAMG, b.GAMU);
        EXPECT_EQ(g.DIFG, b.DIFWU);
        EXPECT_EQ(g.LWV, 0);
        EXPECT_EQ(g.LGV, 0);
        // Straight from the end of the ultimate state to the limit state.
        const auto d3 = std::find(path.begin(), path.end(), "D.3");
        ASSERT_NE(d3, path.end());
        EXPECT_EQ(*(d3 + 1), "D.4");
    }
}

struct DeformationCase {
    const char* name;
    bool linear;
    bool square;
    float AE, RD, RZ, R;
    float band;
};

class DeformationState : public ::testing::TestWithParam<DeformationCase> {};

TEST_P(DeformationState, PlaneUnderTheActingMoment) {
    const DeformationCase& c = GetParam();
    EquilibriumFixture f;
    if (c.linear) {
        setting_L(f);
    } else {
        setting_P(f);
    }
    if (c.square) {
        f.section_S();
        f.load(0.1f / std::sqrt(2.0f), 0.1f / std::sqrt(2.0f));
    } else {
        f.section_R1();
        f.load(0.15f, 0.0f);
    }
    f.run();
    ASSERT_GT(f.s.einaus.NDA, 0) << c.name;
    const rec::VERF& v = f.s.verf;
    EXPECT_EQ(f.s.steu.LM, 0) << c.name;
    EXPECT_EQ(v.LR, 5) << c.name;
    EXPECT_LE(std::fabs(v.TM - v.RM), std::max(0.04f * v.RM, 0.51f * f.s.einh.FKR)) << c.name;
    // At the reached moment the hand values scale with TM/RM (nearly linear here).
    expect_within(v.AE, c.AE, c.band, "AE");
    expect_within(v.RD, c.RD, c.band, "RD");
    expect_within(v.RZ, c.RZ, c.band, "RZ");
    if (c.R > 0.0f) expect_within(f.s.idex.R, c.R, 0.01f, "R");
    if (c.square) {
        EXPECT_FLOAT_EQ(v.BETA, f.s.steu.PI / 4.0f);
    }
    expect_equilibrium(f);
}

const DeformationCase kDeformation[] = {
    {"L_R1", true, false, 4.642e-3f, -6.176e-4f, 1.4713e-3f, 0.13305f, 0.05f},
    {"P_R1", false, false, 5.695e-3f, -1.0211e-3f, 1.5415e-3f, 0.0f, 0.05f},
    {"P_S45", false, true, 6.588e-3f, -1.2791e-3f, 1.982e-3f, 0.0f, 0.06f},
};

INSTANTIATE_TEST_SUITE_P(Sections, DeformationState, ::testing::ValuesIn(kDeformation),
                         [](const ::testing::TestParamInfo<DeformationCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(DeformationStateDetails, LinearLawLimitStateIsGovernedByTheSteel) {
    EquilibriumFixture f;
    setting_L(f);
    f.section_R1();
    f.load(0.15f, 0.0f);
    f.run();
    const rec::GREN& g = f.s.gren;
    expect_within(g.GRENZM, 0.23778f, 0.01f, "GRENZM");
    EXPECT_EQ(g.GRZ, f.s.dehn.ES1U);
    expect_within(g.GRD, -0.002736f, 0.01f, "GRD");
    // A linear law: the moment is proportional to the curvature.
    expect_within(f.s.verf.TM, 32.3135f * f.s.verf.AE, 0.01f, "TM/AE");
}

TEST(DeformationStateDetails, RectangleAgainstTheClosedForm) {
    // N = b x (a1 ec/2 + a2 ec^2/3) + As Es RZ = 0 within the force tolerance,
    // and the moment is the steel force at 0.45 plus the concrete moment
    // b x^2 (a1 ec/6 + a2 ec^2/12), both about the top edge, carried to the
    // centroid at 0.25 with the inner force of the plane.
    EquilibriumFixture f;
    setting_P(f);
    f.section_R1();
    f.load(0.15f, 0.0f);
    f.run();
    const rec::VERF& v = f.s.verf;
    const double b = 0.3, a1 = 17000.0, a2 = 4.25e6;
    const double ec = static_cast<double>(v.RD);
    const double x = -ec / static_cast<double>(v.AE);
    const double As = 4.0 * 3.14159265 * 0.02 * 0.02 / 4.0;
    const double Fc = b * x * (a1 * ec / 2.0 + a2 * ec * ec / 3.0);
    const double Fs = As * 2.0e5 * static_cast<double>(v.RZ);
    // Within the force tolerance 0.01, as rounded: rnd(1000 |N/Fc|) <= 10.
    EXPECT_LE(std::fabs(Fc + Fs), 0.0105 * std::fabs(Fc));
    const double Mc_top = b * x * x * (a1 * ec / 6.0 + a2 * ec * ec / 12.0);
    const double M = Fs * 0.45 + Mc_top - (Fc + Fs) * 0.25;
    const auto TM = static_cast<double>(v.TM);
    EXPECT_NEAR(M, TM, 0.005 * TM);
}

// The limit moment G of R1 under setting P, from a first run.
float limit_moment_P_R1() {
    EquilibriumFixture f;
    setting_P(f);
    f.section_R1();
    f.load(0.15f, 0.0f);
    f.run();
    return f.s.gren.GRENZM;
}

TEST(DeformationStatus, ByTheActingMoment) {
    const float G = limit_moment_P_R1();
    struct Case {
        float factor;
        int DVK;
        int LM;
        int LR;
    };
    const Case cases[] = {{1.005f, 0, 0, 5}, {1.011f, 0, 0, 6}, {1.03f, 0, 2, 7}};
    for (const Case& c : cases) {
        EquilibriumFixture f;
        setting_P(f);
        f.section_R1();
        f.load(c.factor * G, 0.0f);
        int controller_calls = 0;
        f.s.equilibrium_trace = [&](std::string_view st) {
            controller_calls += st == "D.7.3" || st == "D.7.3A";
        };
        f.run();
        EXPECT_EQ(f.s.steu.LM, c.LM) << c.factor;
        EXPECT_EQ(f.s.verf.LR, c.LR) << c.factor;
        EXPECT_EQ(controller_calls, 0) << c.factor;
        EXPECT_EQ(count_lines(f.t.console_lines(), "Vorhandenes Moment"), 0);
        if (c.factor == 1.005f) {
            EXPECT_EQ(f.s.verf.TM, f.s.gren.GRENZM);
            EXPECT_EQ(f.s.verf.RD, f.s.gren.GRD);
        }
    }
}

TEST(DeformationStatus, ReportsOfAnActingMomentAboveTheLimitMoment) {
    const float G = limit_moment_P_R1();
    {
        EquilibriumFixture f;
        setting_P(f);
        f.section_R1();
        f.use_result_file();
        f.load(1.03f * G, 0.0f);
        f.run(1);
        EXPECT_EQ(f.s.steu.LM, 2);
        EXPECT_EQ(f.s.verf.LR, 7);
        const auto lines = f.result_lines();
        EXPECT_EQ(count_lines(lines, "      Vorhandenes Moment M_Ed,res ="), 1);
        EXPECT_EQ(count_lines(lines, "   ist um  3.000 % GRÖSSER"), 1);
        EXPECT_EQ(count_lines(lines, "      als    GRENZTRAGMOMENT M_Gr ="), 1);
        EXPECT_EQ(count_lines(f.t.console_lines(), "Vorhandenes Moment"), 0);
    }
    {
        EquilibriumFixture f;
        setting_P(f);
        f.section_R1();
        f.use_result_file();
        f.load(1.03f * G, 0.0f);
        f.run(2);
        EXPECT_EQ(f.s.steu.LM, 2);
        EXPECT_EQ(f.s.verf.LR, 7);
        EXPECT_EQ(count_lines(f.t.console_lines(), "      Vorhandenes Moment M_Ed,res ="), 1);
        EXPECT_EQ(count_lines(f.result_lines(), "Vorhandenes Moment"), 0);
    }
}

TEST(DeformationStatus, ActingMomentAboveTheUltimateMomentWithVariantMinusOne) {
    EquilibriumFixture first;
    setting_P(first);
    first.section_R1();
    first.load(0.15f, 0.0f);
    first.run();
    const float BRUCHM = first.s.brch.BRUCHM;

    EquilibriumFixture f;
    setting_P(f);
    f.section_R1();
    f.load(1.03f * BRUCHM, 0.0f);
    f.run(-1);
    EXPECT_EQ(f.s.steu.LM, 1);
    const auto lines = f.t.console_lines();
    EXPECT_EQ(count_lines(lines, "      Vorhandenes Moment M_Ed,res ist um  3.000% GRÖSSER"), 1);
    EXPECT_EQ(count_lines(lines, "      als GRENZTRAGMOMENT M_Gr mit P-R-Diagramm und f_cd"), 1);
    EXPECT_EQ(count_lines(lines, "Hyperbel mit f_cm       P-R mit f_cd"), 1);
}

}  // namespace

// A state of the limit-moment phase marked as one of a moved limit (as only the
// controller of the deformation search marks them) when the phase dispatches it:
// it used to be taken for the deformation state, and the limit moment was left
// unset without block or report. It is stored as the limit moment, and the
// deformation state follows.
TEST(LimitMoment, StateOfTheLimitPhaseIsStoredWhateverItsMark) {
    const float G = limit_moment_P_R1();
    EquilibriumFixture f;
    setting_P(f);
    f.section_R1();
    f.load(0.5f * G, 0.0f);
    bool limit_phase = false;
    bool marked = false;
    f.s.equilibrium_trace = [&](std::string_view st) {
        if (st == "D.3") limit_phase = true;
        if (limit_phase && st == "D.2" && !marked) {
            f.s.verf.LR = 1;
            marked = true;
        }
    };
    f.run();
    ASSERT_TRUE(marked);
    EXPECT_NEAR(f.s.gren.GRENZM, G, 0.001f * G);
    EXPECT_EQ(f.s.steu.LM, 0);
    EXPECT_GE(f.s.verf.LR, 5);
    EXPECT_NEAR(f.s.verf.TM / (0.5f * G), 1.0f, 0.04f);
    EXPECT_GT(f.s.einaus.NDA, 0);
}
