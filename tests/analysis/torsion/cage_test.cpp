// Reinforcement cage: core polygons of the parts and the cage stiffness.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/torsion/cage_geometry.hpp"
#include "analysis/torsion/cage_stiffness.hpp"
#include "torsion_harness.hpp"

using torsion_test::contains;
using torsion_test::Corner;
using torsion_test::Harness;

namespace {

// The tolerance scales with the magnitude of the expected value, and fabs keeps it positive for
// the inverted core (-0.014464). An expected value of 0 would leave no tolerance, so zeros are
// compared with EXPECT_EQ or skipped by a guard.
void near_rel(float actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

// The outline into XB, YB and NB; the cage data of the examples: cover 0.03 m,
// stirrups 10 mm every 0.15 m, 6 longitudinal bars of 16 mm, Es 2e8, Ec 3e7.
struct Cage {
    Harness h;
    Arr1<float, 51> XB{"XB"}, YB{"YB"};
    Arr1<float, 55> XX{"XX"}, YY{"YY"}, XD{"XD"}, YD{"YD"};

    // Corners are stored from index 1 in outline order, and their number becomes NB, by which the
    // geometry chooses the shape. The three parts get equal cage data; a test that needs other
    // data overwrites it before calling geometry().
    explicit Cage(std::initializer_list<Corner> outline) {
        AnalysisState& s = h.s();
        int i = 0;
        for (const Corner& c : outline) {
            ++i;
            XB(i) = c.y;
            YB(i) = c.z;
        }
        s.dims.NB = i;
        s.tbew.NTOB = 1;
        s.tbew.CB = 0.03f;
        for (int k = 1; k <= 3; ++k) {
            s.tbew.DB(k) = 10.0f;
            s.tbew.DL(k) = 16.0f;
            s.tbew.SW(k) = 0.15f;
            // A value such as 6 is a number of bars per part, while a small one such as 0.2 is a
            // spacing in metres.
            s.tbew.SL(k) = 6.0f;
        }
        s.tbew.ES = 2.0e8f;
        s.werk.EB = 3.0e7f;
        s.einh.NDK = "kN";
        // Level 2 makes TORBEW write its report, which the tests read back; at level 1 it writes
        // nothing.
        s.steu.LTO = 2;
    }
    // Fills s.aldi with the core area, perimeter and wall thickness of each part. TORBEW receives
    // just the state and works from these values, so this call must come first, and after any
    // change to the cage data or NB.
    void geometry() {
        AnalysisState& s = h.s();
        TOB_KORB(s.dims, s.tbew, s.aldi, s.quer, s.units.console(), XB, YB, XX, YY, XD, YD);
    }
};

const std::initializer_list<Corner> kRect = {{0, 0.5f}, {0, 0}, {0.3f, 0}, {0.3f, 0.5f}};
// The flange is 1.0 x 0.2 at z 0 to 0.2, the web 0.3 wide below it down to z 0.8. Corners 3 and 6
// set the flange depth at its outer edges, so a haunch changes their z and not the corner count.
const std::initializer_list<Corner> kT = {{0.35f, 0.8f}, {0.35f, 0.2f}, {0, 0.2f},
                                          {0, 0},        {1, 0},        {1, 0.2f},
                                          {0.65f, 0.2f}, {0.65f, 0.8f}};

}  // namespace

TEST(CageGeometry, RectangleCore) {
    Cage c(kRect);
    c.geometry();
    const rec::ALDI& a = c.h.s().aldi;
    // TEH = 0.03 + (10 + 8) mm; areas pi d^2 / 4.
    near_rel(a.TEH(1), 0.048, 1e-5, "TEH");
    near_rel(a.ASW(1), 7.853982e-5, 1e-5, "ASW");
    near_rel(a.ASL(1), 2.0106193e-4, 1e-5, "ASL");
    near_rel(a.BR(1), 0.3, 1e-6, "BR");
    near_rel(a.HH(1), 0.5, 1e-5, "HH");
    // Twice the axis distance: 2 * 0.048 = 0.096. Half the depth, 0.25, would be larger and does
    // not govern here.
    near_rel(a.TEF(1), 0.096, 1e-5, "TEF");
    // Each side moves inwards by 0.048: 0.3 - 0.048 = 0.252 and 0.5 - 0.048 = 0.452. The order of
    // the corners matters, since they are compared index by index.
    const float core[4][2] = {
        {0.252f, 0.048f}, {0.252f, 0.452f}, {0.048f, 0.452f}, {0.048f, 0.048f}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(c.XD(i), core[i - 1][0], 1e-6f);
        EXPECT_NEAR(c.YD(i), core[i - 1][1], 1e-6f);
        EXPECT_EQ(a.XPL(i), c.XD(i));
    }
    near_rel(a.AK(1), 0.204 * 0.404, 1e-5, "AK");
    near_rel(a.UK(1), 2 * (0.204 + 0.404), 1e-5, "UK");
    // The fifth plot point repeats the first to close the polygon. Element 20 holds the number of
    // plot points as a float, here 4 + 1.
    EXPECT_EQ(a.XPL(5), a.XPL(1));
    EXPECT_EQ(a.XPL(20), 5.0f);
    // A rectangle consists of part 1 alone, so the other parts must be zero and not keep old
    // values.
    for (int k = 2; k <= 3; ++k) {
        EXPECT_EQ(a.AK(k), 0.0f);
        EXPECT_EQ(a.UK(k), 0.0f);
        EXPECT_EQ(a.TEF(k), 0.0f);
    }
}

TEST(CageGeometry, NegativeCoverTakesTheDefaultAxisDistance) {
    Cage c(kRect);
    // The size of a negative cover does not count: the axis distance becomes 0.04 outright,
    // without adding the 18 mm of the bar diameters.
    c.h.s().tbew.CB = -0.05f;
    c.geometry();
    EXPECT_EQ(c.h.s().aldi.TEH(1), 0.04f);
}

TEST(CageGeometry, FlangedSectionsAndTheirPlotCounts) {
    // Top flange of the T without haunches: 4 core corners, web 4: 4 + 0 + 5 points.
    {
        Cage c(kT);
        c.geometry();
        EXPECT_EQ(c.h.s().aldi.XPL(20), 9.0f);
        // A flange core has at most six corners, so element 7 is free to hold their number.
        EXPECT_EQ(c.h.s().aldi.XOG(7), 4.0f);
        EXPECT_EQ(c.h.s().aldi.XUG(7), 0.0f);
    }
    // Haunched T: the flange core runs parallel to the haunch at the axis distance.
    // Haunch slope 0.05/0.35: B = c / cos = 0.0484873, DB = 0.00685714,
    // C = (B - c)/tan = 0.00341103.
    {
        Cage c({{0.35f, 0.8f},
                {0.35f, 0.2f},
                {0, 0.15f},
                {0, 0},
                {1, 0},
                {1, 0.15f},
                {0.65f, 0.2f},
                {0.65f, 0.8f}});
        c.geometry();
        const rec::ALDI& a = c.h.s().aldi;
        // At y = 0.048 the haunch lies at 0.15 + 0.048/7 = 0.156857; less B = 0.048487 this gives
        // 0.108370. The core meets depth 0.2 - 0.048 = 0.152 at y = 0.35 + C = 0.353411, and its
        // mirror image is 0.646589.
        const double core[6][2] = {{0.048, 0.048},    {0.952, 0.048},    {0.952, 0.108370},
                                   {0.646589, 0.152}, {0.353411, 0.152}, {0.048, 0.108370}};
        for (int i = 1; i <= 6; ++i) {
            EXPECT_NEAR(a.XOG(i), core[i - 1][0], 2e-6) << i;
            EXPECT_NEAR(a.YOG(i), core[i - 1][1], 2e-6) << i;
        }
        // Rectangle 0.904 * 0.060370 plus trapezoid (0.904 + 0.293178)/2 * 0.043630 = 0.080691.
        near_rel(a.AK(1), 0.0806909, 1e-5, "AK(1)");
        near_rel(a.UK(1), 1.934941, 1e-5, "UK(1)");
        // Mean thickness: (1 * 0.15 + 0.7 * 0.05/2 ... ) area 0.1825 over the width 1.
        near_rel(a.HH(1), 0.1825, 1e-5, "HH(1)");
        // Here half the mean thickness, 0.1825/2 = 0.09125, is below 2 * 0.048 = 0.096 and
        // governs.
        near_rel(a.TEF(1), 0.09125, 1e-5, "TEF(1)");
        EXPECT_EQ(a.XPL(20), 11.0f);
    }
    // I section with haunches on both flanges: 6 + 6 + 5 points.
    {
        Cage c({{0, 1.0f},
                {0, 0.85f},
                {0.2f, 0.8f},
                {0.2f, 0.2f},
                {0, 0.15f},
                {0, 0},
                {0.6f, 0},
                {0.6f, 0.15f},
                {0.4f, 0.2f},
                {0.4f, 0.8f},
                {0.6f, 0.85f},
                {0.6f, 1.0f}});
        c.geometry();
        EXPECT_EQ(c.h.s().aldi.XPL(20), 17.0f);
        EXPECT_EQ(c.h.s().aldi.XUG(7), 6.0f);
    }
}

TEST(CageGeometry, OtherCornerCountsDrawNoCage) {
    for (int n : {6, 10}) {
        Cage c(kRect);
        AnalysisState& s = c.h.s();
        s.dims.NB = n;
        // Old values are planted to show what the call resets: the plot count goes to 0, so no
        // cage is drawn, whereas AK keeps its 0.5. The axis distances are still computed.
        s.aldi.XPL(20) = 7.0f;
        s.aldi.AK(1) = 0.5f;
        c.geometry();
        EXPECT_EQ(s.aldi.XPL(20), 0.0f);
        EXPECT_EQ(s.aldi.AK(1), 0.5f);
        EXPECT_NEAR(s.aldi.TEH(2), 0.048f, 1e-6f);
        EXPECT_TRUE(
            contains(c.h.screen_lines(),
                     " ***> Bewehrungskorb für Torsion kann nicht dargestellt werden! <***"));
    }
}

TEST(CageStiffness, ThreeModelsAndTheSmallestTotal) {
    // Rectangle core AK 0.082416, UK 1.216, TEF 0.096; by hand:
    // COLLINS  WURZ = sqrt(6 ASW ASL / (0.15 UK)), GTC = 2 Es WURZ AK^2 / UK;
    // LEONHARDT VL = 6 ASL / AK, VW = UK ASW / (0.15 AK),
    // VB = 1/(1/VL + 1/VW + 4 n AK/(UK TEF)), GTL = 4 Es VB AK^3 / UK^2,
    // GTS = 4 Es VL VW AK^3 / (UK^2 (VL + VW)).
    Cage c(kRect);
    AnalysisState& s = c.h.s();
    c.geometry();
    TORBEW(s);
    const rec::ALDI& a = s.aldi;
    // Six bars along the core perimeter: 1.216/6 = 0.202667.
    near_rel(a.SLL(1), 0.202667, 1e-5, "SLL");
    near_rel(a.GTC(1), 1610.36, 1e-5, "GTC");
    near_rel(a.VL(1), 0.0146376, 1e-5, "VL");
    near_rel(a.VW(1), 0.00772539, 1e-5, "VW");
    near_rel(a.VB(1), 0.00461708, 1e-5, "VB");
    near_rel(a.GTL(1), 1398.38, 1e-5, "GTL");
    near_rel(a.GTS(1), 1531.50, 1e-5, "GTS");
    // The smallest of 1610.36, 1398.38 and 1531.50. GTL is below GTS because its VB also contains
    // the term with n and TEF.
    near_rel(s.tbew.TST, 1398.38, 1e-5, "TST");
    const auto lines = c.h.screen_lines();
    EXPECT_TRUE(contains(lines, "Verhältnis n=Es/Ec = 6.67"));
    // Spacings are printed in cm. The second part has no perimeter, hence 0.0 for its bars, but
    // its stirrup spacing is input and still appears as 15.0.
    EXPECT_TRUE(contains(lines, "        Längs:d=16.;a=20.3    Längs:d=16.;a= 0.0"));
    EXPECT_TRUE(contains(lines, "        Bügel:d=10.;a=15.0    Bügel:d=10.;a=15.0"));
    EXPECT_TRUE(
        contains(lines, "        wird der kleinste Wert GID = 1.39838E+03 [kNm^2] verwendet."));
    EXPECT_EQ(s.einaus.KSU, 32);
}

TEST(CageStiffness, LongitudinalBarsGivenAsSpacingOrAsOneBar) {
    struct Case {
        float SL;
        double SLL, GTC, VL;
    };
    // SL 0.2 is a spacing: WURZ = sqrt(ASW ASL / (0.15 * 0.2)); SL 1 is one bar: SLL = UK.
    const Case cases[] = {{0.2f, 0.2, 1621.06, 0.0148328}, {1.0f, 1.216, 0, 0}};
    for (const Case& k : cases) {
        Cage c(kRect);
        AnalysisState& s = c.h.s();
        s.tbew.SL(1) = k.SL;
        c.geometry();
        TORBEW(s);
        near_rel(s.aldi.SLL(1), k.SLL, 1e-5, "SLL");
        if (k.GTC > 0) near_rel(s.aldi.GTC(1), k.GTC, 1e-5, "GTC");
        if (k.VL > 0) near_rel(s.aldi.VL(1), k.VL, 1e-5, "VL");
    }
}

TEST(CageStiffness, TSectionAndPartsWithoutCage) {
    struct Case {
        std::initializer_list<Corner> outline;
        float SW2;
        const char* note;  // part named in the note, or nullptr
        // Sums over the parts for GTC, GTL and GTS, then the smallest total. A GITC of 0 skips the
        // check of the three sums.
        double GITC, GITL1, GITL2, TST;
    };
    const Case cases[] = {
        // Flange core 0.904 x 0.104, web core 0.204 x 0.704 (web over the full height).
        {kT, 0.15f, nullptr, 3661.04, 3369.37, 3639.99, 3369.37},
        // No stirrups in the web: the flange alone.
        {kT, 0.0f, "STEG", 0, 0, 0, 908.981},
        // A flange 0.08 deep has an inverted core (AK < 0): the web alone.
        {{{0.35f, 0.68f},
          {0.35f, 0.08f},
          {0, 0.08f},
          {0, 0},
          {1, 0},
          {1, 0.08f},
          {0.65f, 0.08f},
          {0.65f, 0.68f}},
         0.15f,
         "OBERGURT",
         2280.61,
         2062.02,
         2240.11,
         2062.02},
    };
    for (const Case& k : cases) {
        Cage c(k.outline);
        AnalysisState& s = c.h.s();
        // Must precede geometry() and TORBEW. The spacing is a divisor in WURZ and VW, so at 0 the
        // web has to be left out for the results to stay finite.
        s.tbew.SW(2) = k.SW2;
        c.geometry();
        TORBEW(s);
        near_rel(s.tbew.TST, k.TST, 1e-5, "TST");
        EXPECT_TRUE(std::isfinite(s.aldi.GTC(1)) && std::isfinite(s.aldi.GTC(2)));
        const auto lines = c.h.screen_lines();
        if (k.GITC > 0) {
            // The expected number goes through the same output format, so the comparison covers
            // the six printed digits.
            EXPECT_TRUE(
                contains(lines, "Summe der Einzelsteifigkeiten GID =" +
                                    fields::line("(1P,E12.5)", {static_cast<float>(k.GITC)})));
            EXPECT_TRUE(
                contains(lines, "Summe der Einzelsteifigkeiten GID =" +
                                    fields::line("(1P,E12.5)", {static_cast<float>(k.GITL1)})));
            EXPECT_TRUE(
                contains(lines, "Summe der Einzelsteifigkeiten GID =" +
                                    fields::line("(1P,E12.5)", {static_cast<float>(k.GITL2)})));
        }
        if (k.note) {
            EXPECT_TRUE(contains(lines, std::string("      ***> Bewehrungskorb im ") + k.note +
                                            ": Werte nicht positiv, Anteil = 0 <***"));
        } else {
            // The missing third part of a T must not trigger the note, although its values are
            // zero.
            EXPECT_FALSE(contains(lines, "Werte nicht positiv"));
        }
        // Part 3 of a T is reported with zeros.
        EXPECT_TRUE(contains(lines, "GID3 = 0.00000E+00"));
    }
    Cage thin({{0.35f, 0.68f},
               {0.35f, 0.08f},
               {0, 0.08f},
               {0, 0},
               {1, 0},
               {1, 0.08f},
               {0.65f, 0.08f},
               {0.65f, 0.68f}});
    thin.geometry();
    // The flange core is 0.904 wide and 0.08 - 0.096 = -0.016 deep. Such a small difference of
    // floats has a larger relative error, which the wider tolerance allows for.
    near_rel(thin.h.s().aldi.AK(1), -0.014464, 1e-4, "inverted core");
    near_rel(thin.h.s().aldi.AK(2), 0.119136, 1e-5, "AK(2)");
    near_rel(thin.h.s().aldi.UK(2), 1.576, 1e-5, "UK(2)");
    near_rel(thin.h.s().aldi.TEF(2), 0.096, 1e-5, "TEF(2)");
}

TEST(CageStiffness, ReportLevelAndPaging) {
    {
        Cage c(kRect);
        c.h.s().steu.LTO = 1;
        c.geometry();
        TORBEW(c.h.s());
        // The report level governs the output alone; the stiffness is computed just the same.
        EXPECT_NEAR(c.h.s().tbew.TST, 1398.38f, 0.02f);
        EXPECT_EQ(c.h.screen(), "");
    }
    {
        Cage c(kRect);
        c.h.use_result_file("cage_paging");
        AnalysisState& s = c.h.s();
        s.einaus.KSU = 40;
        s.einaus.NRS = 1;
        c.geometry();
        TORBEW(s);
        // The line count does not run on from 40 to 72: a new page begins, the count restarts at 7
        // and the 32 lines of the report are added.
        EXPECT_EQ(s.einaus.KSU, 7 + 32);
        const auto lines = c.h.result_lines();
        // Stops the test before lines[0] is read from an empty result.
        ASSERT_GT(lines.size(), 3u);
        EXPECT_EQ(lines[0], "\f");
        EXPECT_TRUE(
            contains(lines, "TORSIONSSTEIFIGKEIT DES BEWEHRUNGSKORBES AUS BÜGELN UND LÄNGSEISEN"));
    }
}
