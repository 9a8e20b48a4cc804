// The equilibrium iteration of the ultimate limit state as a whole: start values,
// the finish with the compressed zone and the plot indices, the load line, and
// the aborts with their reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tests/analysis/equilibrium/equilibrium_fixture.hpp"

namespace {

// The two pairs lie on either side of a switch in the start values: -0.0035 selects the step
// -0.005, -0.0030 selects -0.002. Where between them the switch sits is not pinned here.
TEST(UltimateStart, ConcreteBaseStepFollowsTheUltimateStrain) {
    for (const auto& [EC2U, EPSDK] : {std::pair{-0.0035f, -0.005f}, std::pair{-0.0030f, -0.002f}}) {
        EquilibriumFixture f;
        f.section_R1();
        f.s.dehn.EC2U = EC2U;
        f.load(0.1f, 0.0f);
        f.run();
        EXPECT_EQ(f.s.dehn.EPSDK, EPSDK) << EC2U;
    }
}

// The counterpart for the steel: a limit of 0.025 selects the step 0.05 and 0.009 selects 0.005.
// The limit is overwritten after the section is entered and before the run, which derives the step
// from it.
TEST(UltimateStart, SteelBaseStepFollowsTheSteelLimit) {
    for (const auto& [ES2U, EPSZK] : {std::pair{0.025f, 0.05f}, std::pair{0.009f, 0.005f}}) {
        EquilibriumFixture f;
        f.section_R1();
        f.s.dehn.ES2U = ES2U;
        f.load(0.1f, 0.0f);
        f.run();
        EXPECT_EQ(f.s.dehn.EPSZK, EPSZK) << ES2U;
    }
}

// A load along the second axis alone gives a direction of exactly -PI/2, while RM stays positive.
// Without a moment there is no direction, so the run must put in a tiny RM and the angle 0.
TEST(UltimateStart, LoadWithoutMomentAndLoadDirections) {
    EquilibriumFixture f;
    f.section_S();
    f.load(0.0f, -0.05f);
    f.run();
    EXPECT_EQ(f.s.verf.ALFA, -f.s.steu.PI / 2.0f);
    EXPECT_FLOAT_EQ(f.s.verf.RM, 0.05f);

    EquilibriumFixture g;
    g.section_S();
    g.load(0.0f, 0.0f, -1.0f);
    g.run();
    // The product is formed in float, so the exact comparison also covers the rounding of the two
    // factors.
    EXPECT_EQ(g.s.verf.RM, 0.01f * 0.001f);
    EXPECT_EQ(g.s.verf.ALFA, 0.0f);
}

// Both fixtures end with the same section and load, but one has already run a case with
// compression. The results are compared exactly, because any start value carried over would show
// in the last digits.
TEST(UltimateStart, ThePreviousLoadCaseDoesNotChangeTheResult) {
    const float c = std::cos(3.14159265f / 6.0f);
    const float sn = std::sin(3.14159265f / 6.0f);
    EquilibriumFixture fresh;
    fresh.section_R3();
    fresh.load(0.05f * c, 0.05f * sn);
    fresh.run();

    EquilibriumFixture after;
    after.section_R3();
    after.load(0.2f, 0.0f, -2.0f);
    after.run();
    // Planted between the two runs: a moment a hundred times the 0.05 of the next load, which
    // would disturb the iteration if it were taken as a start value.
    after.s.verf.TM = 5.0f;
    after.load(0.05f * c, 0.05f * sn);
    after.run();
    EXPECT_EQ(after.s.brch.BRUCHM, fresh.s.brch.BRUCHM);
    EXPECT_EQ(after.s.brch.BETU, fresh.s.brch.BETU);
    EXPECT_EQ(after.s.brch.LGU, fresh.s.brch.LGU);
}

TEST(UltimateFinish, CompressedZoneAndIndicesOfTheRectangle) {
    EquilibriumFixture f;
    f.section_R1();
    f.load(0.1f, 0.0f);
    // An arbitrary marker, set before the run so that the check further down can tell an untouched
    // value from a recomputed one.
    f.s.verf.RZM = 0.123f;
    f.run();
    const float R = f.s.idex.R;
    EXPECT_NEAR(R, 0.16070f, 0.0016f);
    ASSERT_EQ(f.s.dims.ND, 4);
    // Ordinates count from the compressed edge at 0 down to the neutral axis at R. R is the depth
    // the run itself returned, so the corners must agree with it to 1e-6, while the hand value
    // above has a band of one percent.
    const float zone[4][2] = {{-0.15f, R}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, R}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(f.work.XD(i), zone[i - 1][0], 1.0e-6f) << i;
        EXPECT_NEAR(f.work.YD(i), zone[i - 1][1], 1.0e-6f) << i;
    }
    // Ties go to the lower index: corners 3 and 4 share the largest x and IMAXDX is 3; 1 and 4
    // share the largest y and IMAXDY is 1; 2 and 3 share the smallest y and IMINDY is 2. IMAXVY is
    // 0 because there is no tendon.
    const rec::IDEX& x = f.s.idex;
    EXPECT_EQ(x.NDRK, 2);
    EXPECT_EQ(x.IMAXDX, 3);
    EXPECT_EQ(x.IMAXDY, 1);
    EXPECT_EQ(x.IMINDY, 2);
    EXPECT_EQ(x.IMAXFY, 1);
    EXPECT_EQ(x.IMAXVY, 0);
    EXPECT_EQ(x.KKVF, 1);
    EXPECT_EQ(x.NZUG, 1);
    EXPECT_NEAR(x.DD, 0.45f, 1.0e-6f);
    // Only the ultimate state: the tension-edge strain is left as it was.
    EXPECT_EQ(f.s.verf.RZM, 0.123f);
    // The last element of YBZ holds the corner count of the fibre strip; without fibres it must be
    // 0.
    EXPECT_EQ(f.work.YBZ(55), 0.0f);
}

// The tendon is placed at 0.45, the ordinate of the bars in tension. KKVF tells the two kinds
// apart, 0 for a tendon and 1 for a bar, and NZUG is the index within that kind.
TEST(UltimateFinish, BarAndTendonAtTheSameOrdinateNameTheTendon) {
    EquilibriumFixture f;
    f.section_R1();
    f.tendon(0.0f, 0.45f, 1.0e-4f, 0.05f);
    f.load(0.1f, 0.0f);
    f.run();
    ASSERT_GT(f.s.einaus.NDA, 0);
    EXPECT_EQ(f.s.idex.KKVF, 0);
    EXPECT_EQ(f.s.idex.NZUG, 1);
    EXPECT_EQ(f.s.idex.IMAXFY, 1);
    EXPECT_EQ(f.s.idex.IMAXVY, 1);
}

TEST(UltimateFinish, BarsAloneNameABarWhateverTheirOrdinate) {
    // The square centred on the origin turned by 180 degrees: every bar ordinate
    // may be below zero, still the outermost element is a bar.
    EquilibriumFixture f;
    f.outline({{-0.2f, 0.2f}, {-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}});
    // The negative moment puts the side of this bar in tension.
    f.bar(0.0f, -0.15f, 25.0f);
    f.load(-0.02f, 0.0f);
    f.run();
    ASSERT_GT(f.s.einaus.NDA, 0);
    EXPECT_EQ(f.s.idex.KKVF, 1);
    EXPECT_EQ(f.s.idex.NZUG, 1);
}

TEST(UltimateReports, LoadLineInMN) {
    EquilibriumFixture f;
    f.section_R1();
    f.load(0.1f, 0.0f);
    f.run();
    const auto lines = f.t.console_lines();
    // Stops the test before the two lines are indexed if the console holds fewer.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "      Das resultierende Moment beträgt M_Ed,res =   0.100000 MNm");
    EXPECT_EQ(lines[1], "      mit einem Neigungswinkel zur y-Achse ALFA = 0.000000(   0.0grad)");
}

TEST(UltimateReports, LoadLineInKNAndNoLineForTheSiblingProgram) {
    EquilibriumFixture f;
    f.s.einh.KEH = 2;
    f.s.einh.FKR = 10.0f;
    f.s.werk.A(1) = 17000.0f * 1000.0f;
    f.s.werk.A(2) = 4.25e6f * 1000.0f;
    f.section_R1();
    // Bar values are replaced after section_R1 has entered the bars. Every stress must change unit
    // together with the concrete coefficients: 2.0e5 MN/m^2 becomes 2.0e8 kN/m^2, and 500 becomes
    // 500000.
    for (int i = 1; i <= 4; ++i) {
        f.sec.EF(i) = 2.0e8f;
        f.sec.BETF(i) = 500000.0f;
        f.sec.BFU(i) = 500000.0f;
    }
    f.load(100.0f, 0.0f);
    f.run();
    EXPECT_EQ(f.t.console_lines()[0],
              "      Das resultierende Moment beträgt M_Ed,res =    100.000 kNm");
    // The hand value 0.21294 MNm times 1000, so a stress left in the old unit would show here.
    EXPECT_NEAR(f.s.brch.BRUCHM, 212.94f, 0.003f * 212.94f);

    EquilibriumFixture g;
    g.section_R1();
    g.s.steu.YJTV = 1;
    g.load(0.1f, 0.0f);
    g.run();
    EXPECT_EQ(count_lines(g.t.console_lines(), "M_Ed,res"), 0);
}

TEST(UltimateReports, LoadLineDividesOnlyTheFactorTheLoadCarries) {
    // Uniform-factor concept: the caller multiplied the moment by 1.3.
    EquilibriumFixture f;
    f.section_R1();
    // SFR is 1.3 in both halves and only SFRS differs: with 0 the line shows 0.13/1.3 = 0.1, with
    // 1 it shows the 0.1 as entered.
    f.s.sich.SFR = 1.3f;
    f.s.sich.SFRS = 0.0f;
    f.load(0.13f, 0.0f);
    f.run();
    EXPECT_EQ(f.t.console_lines()[0],
              "      Das resultierende Moment beträgt M_Ed,res =   0.100000 MNm");
    // Partial factors: the load carries no factor and is shown as it is.
    EquilibriumFixture g;
    g.section_R1();
    g.s.sich.SFR = 1.3f;
    g.s.sich.SFRS = 1.0f;
    g.load(0.1f, 0.0f);
    g.run();
    EXPECT_EQ(g.t.console_lines()[0],
              "      Das resultierende Moment beträgt M_Ed,res =   0.100000 MNm");
}

TEST(UltimateReports, ForceIterationGivenUpAfterASuccessfulCall) {
    // 5 MN of compression exceed what R1 can carry at any strain plane.
    EquilibriumFixture f;
    f.section_R1();
    f.use_result_file();
    f.load(0.1f, 0.0f);
    f.run();
    // The first run has to leave nonzero results, otherwise the zero checks at the end would prove
    // nothing.
    ASSERT_GT(f.s.einaus.NDA, 0);
    ASSERT_GT(f.s.brch.BRUCHM, 0.0f);
    f.s.gren.GRENZM = 0.3f;
    f.load(0.1f, 0.0f, -5.0f);
    f.run();
    // The load case alone is given up: the result unit stays usable for the
    // next one.
    EXPECT_GT(f.s.einaus.NDA, 0);
    EXPECT_TRUE(f.s.load_case.ultimate_given_up);
    EXPECT_EQ(f.s.steu.LM, -1);
    EXPECT_EQ(f.s.dims.ND, 0);
    const auto lines = f.result_lines();
    EXPECT_EQ(count_lines(lines, "           ITERATION GRENZZUSTAND ABGEBROCHEN NACH SCHRITT"), 1);
    EXPECT_EQ(count_lines(lines, "           RANDVERZERRUNGEN..     e_c2 ="), 1);
    EXPECT_EQ(count_lines(f.t.console_lines(), "  UP GLGEW Gleichgewichtsiteration abgebrochen"),
              1);
    // The whole records are compared byte by byte, so a field added later is covered without being
    // named here.
    const rec::BRCH zero_b{};
    const rec::GREN zero_g{};
    EXPECT_EQ(std::memcmp(&f.s.brch, &zero_b, sizeof zero_b), 0);
    EXPECT_EQ(std::memcmp(&f.s.gren, &zero_g, sizeof zero_g), 0);
}

// Without a result file the full report goes to the console itself, and the short note that
// otherwise stands in for it there must not appear.
TEST(UltimateReports, ScreenOutputGetsNoConsoleNote) {
    EquilibriumFixture f;
    f.section_R1();
    f.load(0.1f, 0.0f, -5.0f);
    f.run();
    EXPECT_GT(f.s.einaus.NDA, 0);
    EXPECT_TRUE(f.s.load_case.ultimate_given_up);
    const auto lines = f.t.console_lines();
    EXPECT_EQ(count_lines(lines, "ITERATION GRENZZUSTAND ABGEBROCHEN NACH SCHRITT"), 1);
    EXPECT_EQ(count_lines(lines, "UP GLGEW Gleichgewichtsiteration abgebrochen"), 0);
}

TEST(UltimateRobustness, EqualLimitsGiveTheUniformStateWithoutNaN) {
    // A steel limit equal to the concrete limit: every force iteration starts
    // with equal edge strains.
    EquilibriumFixture f;
    f.section_R1();
    f.s.dehn.ES2U = -0.002f;
    f.load(0.0f, 0.0f, -2.0f);
    f.run();
    const rec::VERF& v = f.s.verf;
    // Equal edge strains mean zero curvature, and a quotient of zero by zero would spread as NaN.
    // Only NaN is excluded; a large or infinite value passes.
    for (float x : {v.TM, v.TMX, v.TMY, v.RD, v.RZ, v.DB, v.Z, v.AE, v.DY, v.BETA})
        EXPECT_FALSE(std::isnan(x));
}

}  // namespace

namespace {

TEST(UltimatePath, UniaxialRectangleEndsAtTheFirstAngleWithoutAStep) {
    EquilibriumFixture f;
    f.section_R1();
    f.load(0.1f, 0.0f);
    std::vector<std::string> path;
    // The steps arrive as string views and are copied into strings, so the path can still be read
    // after the run.
    f.s.equilibrium_trace = [&](std::string_view st) { path.emplace_back(st); };
    f.run();
    auto seen = [&](const char* st) {
        return std::find(path.begin(), path.end(), st) != path.end();
    };
    EXPECT_TRUE(seen("A.10"));
    EXPECT_TRUE(seen("D.3"));
    EXPECT_TRUE(seen("finish"));
    EXPECT_FALSE(seen("A.9.1"));
    EXPECT_FALSE(seen("F.21"));
    EXPECT_EQ(path.back(), "return");
    // One pass only: the first angle already balances the load direction.
    EXPECT_EQ(std::count(path.begin(), path.end(), "F.10"), 1);
}

}  // namespace
