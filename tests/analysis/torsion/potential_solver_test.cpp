// The potential-theory solver: contour subdivision, offset contour, elimination,
// area integrals and the torsion constants and shear centres of known shapes.
#include "analysis/torsion/potential_solver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fd_torsion.hpp"
#include "torsion_harness.hpp"

using torsion_test::contains;
using torsion_test::Harness;

namespace {

constexpr double kPi = 3.14159265358979;

// St. Venant constants of the rectangles (series, summed independently).
constexpr double kUnitSquare = 0.140577;
constexpr double kTwoByOne = 0.457363;

// The angle of two legs 1 m long and 0.1 m thick.
const std::initializer_list<torsion_test::Corner> kAngle = {
    {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.1f}, {0.1f, 0.1f}, {0.1f, 1.0f}};

}  // namespace

// ---------------------------------------------------------------- subdivision

TEST(Teilen, PiecesPerSideAndOffsetDistance) {
    struct Case {
        std::initializer_list<torsion_test::Corner> poly;
        std::vector<int> pieces;
        std::vector<float> strip;
    };
    const Case cases[] = {
        // Perimeter 4: no candidate divides it, K = 60, 15 pieces of 1/15.
        {{{0, 1}, {0, 0}, {1, 0}, {1, 1}},
         {15, 15, 15, 15},
         {1 / 15.0f, 1 / 15.0f, 1 / 15.0f, 1 / 15.0f}},
        // 1 x 0.1: perimeter 2.2, DS = 2.2/60; 0.1/DS = 2.73 -> 3, 1/DS = 27.3 -> 27;
        // widths 0.0333 and 0.0370 differ by 10 %: no refinement.
        {{{0, 0.1f}, {0, 0}, {1, 0}, {1, 0.1f}},
         {3, 27, 3, 27},
         {0.1f / 3, 1 / 27.0f, 0.1f / 3, 1 / 27.0f}},
        // The angle: at K = 60 the 0.1 sides get 1.5 pieces (too few), so K = 70;
        // DS = 4/70: 1/DS = 17.5 -> 17, 0.9/DS = 15.75 -> 16, 0.1/DS = 1.75 -> 2.
        {kAngle,
         {17, 17, 2, 16, 16, 2},
         {1 / 17.0f, 1 / 17.0f, 0.05f, 0.9f / 16, 0.9f / 16, 0.05f}},
        // 1 x 0.09: 2 and 28 pieces give widths 0.045 and 0.0357 (20.6 % apart);
        // refined on a long side with DS = 1/30: 3 and 30 pieces.
        {{{0, 0.09f}, {0, 0}, {1, 0}, {1, 0.09f}},
         {3, 30, 3, 30},
         {0.03f, 1 / 30.0f, 0.03f, 1 / 30.0f}},
    };
    for (const Case& c : cases) {
        Harness h;
        AnalysisState& s = h.s();
        h.principal_polygon(c.poly);
        TEILEN(s);
        const int N = s.koor.NN;
        int total = 0;
        float perimeter = 0;
        for (int i = 1; i <= N; ++i) {
            EXPECT_EQ(s.teil.KK(i), c.pieces[static_cast<std::size_t>(i - 1)]) << "side " << i;
            EXPECT_NEAR(s.aldi.STR(i), c.strip[static_cast<std::size_t>(i - 1)], 1e-6f);
            total += s.teil.KK(i);
            perimeter += s.aldi.SL(i);
        }
        EXPECT_EQ(s.rawe.M, total);
        // The first element lies at the offset distance D = 0.01 * perimeter / pieces
        // from side 1, which runs from (0, z1) up to (0, 0): moved to y = -D.
        EXPECT_NEAR(s.rawe.UL(1), -0.01f * perimeter / static_cast<float>(total), 1e-7f);
        EXPECT_EQ(s.einaus.NDA, s.einaus.KRW);
        EXPECT_EQ(h.screen(), "");  // LTO 0: no table
    }
}

TEST(Teilen, PerimeterOfSeventyTakesSeventyPieces) {
    Harness h;
    h.principal_polygon({{0, 17.5f}, {0, 0}, {17.5f, 0}, {17.5f, 17.5f}});
    TEILEN(h.s());
    // K = 70 gives pieces of length 1, so each side of 17.5 pieces gets 17 (a half
    // keeps the lower count); K = 60 would give 15 per side.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(h.s().teil.KK(i), 17);
    EXPECT_EQ(h.s().rawe.M, 68);
}

TEST(Teilen, TooManyPiecesAbortTheExample) {
    // Ten sides of 0.01 m force K = 90 with 2 pieces each; the two long sides of
    // 10 m take 10/(20.2/90) = 44.55 -> 45 pieces, the short end 0.1/(0.2244) -> 2:
    // 2 + 45 + 10*2 + 45 = 112.
    Harness h;
    h.use_result_file("teilen_abort");
    AnalysisState& s = h.s();
    s.koor.NN = 13;
    s.koor.X(1) = 0;
    s.koor.Y(1) = 0.1f;
    s.koor.X(2) = 0;
    s.koor.Y(2) = 0;
    for (int i = 3; i <= 13; ++i) {
        s.koor.X(i) = 10;
        s.koor.Y(i) = 0.01f * static_cast<float>(i - 3);
    }
    s.rawe.M = -7;
    TEILEN(s);
    EXPECT_LT(s.einaus.NDA, 0);
    EXPECT_EQ(s.rawe.M, -7);
    const auto lines = h.result_lines();
    EXPECT_TRUE(contains(lines, "              ***** Abbruch im UP TEILEN *****"));
    EXPECT_TRUE(contains(lines, "       VORGESEHEN = 99, VORHANDEN = 112"));
}

// A strip 1 x 0.1 whose end is a saw of ten teeth 0.02 deep and 0.01 apart:
// its short sides take more pieces than the collocation holds, and its teeth
// are too large to be taken out (each cuts off more than a thousandth of the
// area), so the subdivision overruns and TORPOT returns at once. With the
// end straight (ten corners on one line) the corners that cut off nothing are
// taken out and the strip is solved as the rectangle it is.
TEST(Torpot, AbortedSubdivisionReturnsAtOnce) {
    for (const float tooth : {0.02f, 0.0f}) {
        Harness h;
        AnalysisState& s = h.s();
        s.koor.NN = 13;
        s.koor.XX(1) = 0;
        s.koor.YY(1) = 0.1f;
        s.koor.XX(2) = 0;
        s.koor.YY(2) = 0;
        for (int i = 3; i <= 13; ++i) {
            s.koor.XX(i) = 1 - (i % 2 == 0 ? tooth : 0.0f);
            s.koor.YY(i) = 0.01f * static_cast<float>(i - 3);
        }
        s.tost.TWS = 5.0f;
        s.tost.TWM = 6.0f;
        TORPOT(s);
        if (tooth > 0.0f) {
            EXPECT_LT(s.einaus.NDA, 0);
            EXPECT_EQ(s.tost.TWS, 5.0f);
            EXPECT_EQ(s.tost.TWM, 6.0f);
        } else {
            EXPECT_EQ(s.einaus.NDA, s.einaus.KRW);
            EXPECT_NEAR(s.tost.TWS, torsion_test::rectangle_series(1.0, 0.1),
                        0.02 * torsion_test::rectangle_series(1.0, 0.1));
            EXPECT_NEAR(s.tost.TWM / s.tost.TWS, 1.0, 0.01);
        }
    }
}

// ---------------------------------------------------------------- whole solver

TEST(Torpot, TorsionConstantsAndShearCentresOfKnownShapes) {
    struct Case {
        const char* name;
        std::initializer_list<torsion_test::Corner> poly;
        double J;         // exact or closed-form constant
        double tol_each;  // each estimate (0: only the mean is checked)
        double tol_mean;  // the mean of the two
        float ym, zm;     // shear centre in section axes
        float tol_centre;
    };
    const Case cases[] = {
        {"unit square",
         {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
         kUnitSquare,
         0.005,
         0.005,
         0.5f,
         0.5f,
         0.001f},
        {"2 x 1", {{0, 1}, {0, 0}, {2, 0}, {2, 1}}, kTwoByOne, 0.005, 0.005, 1.0f, 0.5f, 0.001f},
        // Equilateral triangle of side a: J = sqrt(3) a^4 / 80; shear centre at the centroid.
        {"triangle",
         {{0, 0.8660254f}, {0.5f, 0}, {1, 0.8660254f}},
         std::sqrt(3.0) / 80,
         0,
         0.01,
         0.5f,
         0.5773503f,
         0.001f},
        // Thin-walled angle: sum of b t^3 / 3 of the legs, 2 * 0.95 * 0.001/3 = 0.00063,
        // less the end effects: about 0.00061; shear centre near the crossing of the
        // leg centre lines.
        {"angle", kAngle, 0.00061, 0, 0.03, 0.053f, 0.053f, 0.003f},
    };
    for (const Case& c : cases) {
        Harness h;
        AnalysisState& s = h.s();
        h.solver_polygon(c.poly);
        TORPOT(s);
        const rec::TOST& t = s.tost;
        if (c.tol_each > 0) {
            EXPECT_NEAR(t.TWS, c.J, c.tol_each * c.J) << c.name;
            EXPECT_NEAR(t.TWM, c.J, c.tol_each * c.J) << c.name;
        }
        EXPECT_NEAR(0.5f * (t.TWS + t.TWM), c.J, c.tol_mean * c.J) << c.name;
        EXPECT_LT(std::fabs(t.TWS / t.TWM - 1.0f), 0.01f) << c.name;
        EXPECT_NEAR(t.XME, c.ym, c.tol_centre) << c.name;
        EXPECT_NEAR(t.YME, c.zm, c.tol_centre) << c.name;
        EXPECT_EQ(h.screen(), "") << c.name;  // LTO 0
    }
}

TEST(Torpot, RepeatedCornerGivesTheSameSolution) {
    // The angle and a right triangle, each with one corner given twice (also the
    // last corner equal to the first): the repeated corner adds a side of zero
    // length, which must neither spoil the solution nor change it. The caller's
    // polygon keeps its corner count.
    using Poly = std::vector<torsion_test::Corner>;
    const Poly angle(kAngle);
    const Poly triangle = {{0, 0}, {0.3f, 0}, {0.3f, 0.5f}};
    struct Case {
        const char* name;
        Poly plain, repeated;
    };
    const Case cases[] = {
        {"triangle, first corner twice", triangle, {{0, 0}, {0, 0}, {0.3f, 0}, {0.3f, 0.5f}}},
        {"triangle, last equal to first", triangle, {{0, 0}, {0.3f, 0}, {0.3f, 0.5f}, {0, 0}}},
        {"angle, fourth corner twice",
         angle,
         {angle[0], angle[1], angle[2], angle[3], angle[3], angle[4], angle[5]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness a, b;
        auto load = [](Harness& h, const Poly& p) {
            rec::KOOR& k = h.s().koor;
            k.NN = static_cast<int>(p.size());
            for (int i = 1; i <= k.NN; ++i) {
                k.XX(i) = p[static_cast<size_t>(i) - 1].y;
                k.YY(i) = p[static_cast<size_t>(i) - 1].z;
            }
        };
        load(a, c.plain);
        load(b, c.repeated);
        TORPOT(a.s());
        TORPOT(b.s());
        const rec::TOST& ta = a.s().tost;
        const rec::TOST& tb = b.s().tost;
        ASSERT_GT(ta.TWM, 0.0f);
        EXPECT_TRUE(std::isfinite(tb.TWS));
        EXPECT_FLOAT_EQ(tb.TWS, ta.TWS);
        EXPECT_FLOAT_EQ(tb.TWM, ta.TWM);
        EXPECT_FLOAT_EQ(tb.XME, ta.XME);
        EXPECT_FLOAT_EQ(tb.YME, ta.YME);
        EXPECT_EQ(b.s().koor.NN, static_cast<int>(c.repeated.size()));
        EXPECT_EQ(b.screen().find("DEFEKTE"), std::string::npos);
    }
}

TEST(Torpot, AngleTurnsIntoPrincipalAxesAtMinusFortyFiveDegrees) {
    Harness h;
    h.solver_polygon(kAngle);
    TORPOT(h.s());
    EXPECT_FLOAT_EQ(h.s().tost.PHIT, -3.1415927f / 4);
}

TEST(Torpot, PolygonInTheNegativeSenseHasADefectiveFirstRow) {
    Harness h;
    AnalysisState& s = h.s();
    h.solver_polygon({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    s.tost.XM = 1.5f;
    s.tost.YM = 2.5f;
    s.tost.XME = 3.5f;
    s.tost.YME = 4.5f;
    TORPOT(s);
    EXPECT_EQ(s.tost.TWS, -10.0f);
    EXPECT_EQ(s.tost.TWM, -1.0f);
    EXPECT_EQ(s.tost.XM, 1.5f);
    EXPECT_EQ(s.tost.YM, 2.5f);
    EXPECT_EQ(s.tost.XME, 3.5f);
    EXPECT_EQ(s.tost.YME, 4.5f);
    EXPECT_EQ(s.einaus.NDA, s.einaus.KRW);
    EXPECT_TRUE(contains(h.screen_lines(), "      DEFEKTE MATRIXZEILE NR.  1   ZEILENSUMME ="));
}

TEST(Torpot, CornerCountOutsideTheRecordIsAFailedSolution) {
    for (int n : {2, 14, 15}) {
        Harness h;
        AnalysisState& s = h.s();
        s.koor.NN = n;
        for (int i = 1; i <= std::min(n, 15); ++i) {
            s.koor.XX(i) = static_cast<float>(i);
            s.koor.YY(i) = static_cast<float>(i * i % 7);
        }
        s.tost.XME = 9.0f;
        EXPECT_NO_THROW(TORPOT(s));
        EXPECT_EQ(s.tost.TWS, -10.0f);
        EXPECT_EQ(s.tost.TWM, -1.0f);
        EXPECT_EQ(s.tost.XME, 9.0f);
        EXPECT_EQ(s.einaus.NDA, s.einaus.KRW);
        EXPECT_EQ(h.screen(), "");
    }
}

// Part polygons as the by-parts steps can form them: which ones have a torsion
// constant to solve for, and which have no area or a contour through itself.
TEST(DegeneratePolygon, PartsWithoutAreaOrWithAContourThroughItself) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* what;
        std::vector<torsion_test::Corner> corners;
        bool degenerate;
    };
    const std::vector<Row> rows = {
        {"rectangle", {{0, 1}, {0, 0}, {2, 0}, {2, 1}}, false},
        {"rectangle with a repeated corner", {{0, 1}, {0, 0}, {0, 0}, {2, 0}, {2, 1}}, false},
        {"corner in the middle of a side", {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}, false},
        {"angle section", {kAngle}, false},
        {"slender triangle 1.5 x 0.015", {{-0.75f, 0.015f}, {-0.75f, 0}, {0.75f, 0}}, false},
        {"rectangle 1 km from the origin",
         {{1000, 1}, {1000, 0}, {1000.4f, 0}, {1000.4f, 1}},
         false},
        {"strip cut away down to its top side",
         {{-0.2f, 0}, {0.2f, 0}, {0.2f, 0}, {-0.2f, 0}},
         true},
        {"all corners on one level",
         {{-2.125f, 1.25f}, {-2.125f, 1.25f}, {-1.92267f, 1.25f}, {-1.92267f, 1.25f}},
         true},
        {"two corners left", {{0, 0}, {1, 0}, {1, 0}}, true},
        {"contour running back along the web bottom",
         {{0.485714f, 0.85f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.6f, 0.95f}},
         true},
        {"corner beyond the closing side", {{0, 0}, {1, 0}, {1, 1}, {1.5f, 1.5f}}, true},
        {"two sides crossing", {{0, 1}, {0, 0}, {3, 0}, {3, 1}, {2, -0.5f}}, true},
        {"negative sense", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, true},
        {"coordinate not a number", {{0, 1}, {0, 0}, {nan, 0}, {2, 1}}, true},
    };
    for (const Row& r : rows) {
        rec::KOOR k;
        k.NN = static_cast<int>(r.corners.size());
        for (int i = 1; i <= k.NN; ++i) {
            k.XX(i) = r.corners[static_cast<size_t>(i - 1)].y;
            k.YY(i) = r.corners[static_cast<size_t>(i - 1)].z;
        }
        EXPECT_EQ(degenerate_polygon(k), r.degenerate) << r.what;
    }
}

// Polygons without area end as a failed solution before any matrix is built;
// a contour that turns back fails at the latest in the row check. No value that
// is not a number reaches the report.
TEST(Torpot, PolygonWithoutAreaOrTurningBackIsAFailedSolution) {
    struct Row {
        std::vector<torsion_test::Corner> corners;
        bool no_area;
    };
    const std::vector<Row> rows = {
        {{{-0.2f, 0}, {0.2f, 0}, {0.2f, 0}, {-0.2f, 0}}, true},
        {{{0, 0}, {1, 0}, {2, 0}}, true},
        {{{0.485714f, 0.85f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.6f, 0.95f}}, false},
    };
    for (const Row& r : rows) {
        const auto& poly = r.corners;
        Harness h;
        AnalysisState& s = h.s();
        s.steu.LTO = 4;
        rec::KOOR& k = s.koor;
        k.NN = static_cast<int>(poly.size());
        for (int i = 1; i <= k.NN; ++i) {
            k.XX(i) = poly[static_cast<size_t>(i - 1)].y;
            k.YY(i) = poly[static_cast<size_t>(i - 1)].z;
        }
        s.tost.XME = 9.0f;
        TORPOT(s);
        EXPECT_EQ(s.tost.TWS, -10.0f);
        EXPECT_EQ(s.tost.TWM, -1.0f);
        EXPECT_EQ(s.tost.XME, 9.0f);
        EXPECT_EQ(s.einaus.NDA, s.einaus.KRW);
        EXPECT_EQ(h.screen().find("NaN"), std::string::npos) << h.screen();
        if (r.no_area) {
            EXPECT_EQ(h.screen(), "");
        }
    }
}

TEST(Torpot, StraightCornersAreMovedAlongTheSideNormal) {
    // 2 x 1 rectangle with a fifth corner in the middle of its top side. In the
    // principal axes (origin at the centroid, no turn) that corner is (0, -0.5);
    // D = 0.01 * 6 / 60 = 0.001, outward is -z.
    Harness h;
    AnalysisState& s = h.s();
    h.solver_polygon({{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}});
    TORPOT(s);
    EXPECT_NEAR(s.aldi.P(3), 0.0f, 1e-6f);
    EXPECT_NEAR(s.aldi.Q(3), -0.501f, 0.501f * 1e-5f);
    EXPECT_NEAR(s.tost.TWS, kTwoByOne, 0.005 * kTwoByOne);
    EXPECT_NEAR(s.tost.TWM, kTwoByOne, 0.005 * kTwoByOne);
    EXPECT_NEAR(s.tost.XME, 1.0f, 0.001f);
    EXPECT_NEAR(s.tost.YME, 0.5f, 0.001f);
}

TEST(Torpot, NearlyCollinearCornerStaysAtTheOffsetDistance) {
    // Corner 2 lies on the line of its neighbours; after the turn into principal
    // axes its two direction angles differ by rounding only.
    Harness h;
    AnalysisState& s = h.s();
    h.solver_polygon({{0.1f, 0.7f}, {0.2f, 0.4f}, {0.3f, 0.1f}, {0.6f, 0.7f}});
    TORPOT(s);
    const rec::KOOR& k = s.koor;
    float perimeter = 0;
    int pieces = 0;
    for (int i = 1; i <= 4; ++i) {
        perimeter += s.aldi.SL(i);
        pieces += s.teil.KK(i);
    }
    const float D = 0.01f * perimeter / static_cast<float>(pieces);
    const float moved = std::hypot(s.aldi.P(2) - k.X(2), s.aldi.Q(2) - k.Y(2));
    EXPECT_NEAR(moved, D, 0.01f * D);
    EXPECT_TRUE(std::isfinite(s.tost.TWS));
    EXPECT_TRUE(std::isfinite(s.tost.TWM));
    EXPECT_GT(s.tost.TWM, 0.0f);
}

// ---------------------------------------------------------------- area integrals

TEST(Volum, UnitDensitiesGiveTwoPiTimesTheArea) {
    // Seen from inside the closed offset contour the element angles add up to 2 pi.
    struct Case {
        std::initializer_list<torsion_test::Corner> poly;
        double area;
    };
    const Case cases[] = {{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}, 1.0}, {kAngle, 0.19}};
    for (const Case& c : cases) {
        Harness h;
        AnalysisState& s = h.s();
        h.principal_polygon(c.poly);
        TEILEN(s);
        for (int m = 1; m <= s.rawe.M; ++m) {
            s.rawe.QX(m) = 1.0f;
            s.rawe.QY(m) = 1.0f;
        }
        float vx = 0, vy = 0;
        VOLUM(s, vx, vy);
        EXPECT_NEAR(vx, 2 * kPi * c.area, 1e-4 * 2 * kPi * c.area);
        EXPECT_NEAR(vy, 2 * kPi * c.area, 1e-4 * 2 * kPi * c.area);
    }
}

TEST(Volum, OneElementIsTheAreaIntegralOfItsKernel) {
    // Reference values: the integral over the unit square of
    // atan2(v b, u^2 + v^2 - b^2/4), computed by quadrature.
    struct Case {
        float ul, vl, angle, length;
        double expected;
    };
    const Case cases[] = {
        {0.5f, -0.1f, 0.0f, 0.2f, 0.304273},
        {1.1f, 0.5f, 1.5707964f, 0.1f, 0.152534},
        {1.3f, -0.2f, 0.5f, 0.3f, 0.267053},
        {1.25f, -0.25f, 0.0f, 0.5f, 0.345150},   // an element end on the line x = 1
        {-0.25f, -0.25f, 0.0f, 0.5f, 0.345150},  // an element end on the line x = 0
    };
    for (const Case& c : cases) {
        Harness h;
        AnalysisState& s = h.s();
        h.principal_polygon({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
        rec::RAWE& r = s.rawe;
        r.M = 1;
        r.UL(1) = c.ul;
        r.VL(1) = c.vl;
        r.CA(1) = std::cos(c.angle);
        r.SA(1) = std::sin(c.angle);
        r.BR(1) = c.length;
        r.QX(1) = 1.0f;
        r.QY(1) = 0.0f;
        float vx = 0, vy = 0;
        VOLUM(s, vx, vy);
        EXPECT_NEAR(vx, c.expected, 1e-4 * c.expected) << c.ul << " " << c.vl;
        EXPECT_EQ(vy, 0.0f);
    }
}

// ---------------------------------------------------------------- elimination

namespace {

// Plain Gaussian elimination with partial pivoting in double precision.
std::vector<double> reference_solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i) {
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        }
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (std::size_t k = n; k-- > 0;) {
        double sum = b[k];
        for (std::size_t j = k + 1; j < n; ++j) sum -= a[k][j] * x[j];
        x[k] = sum / a[k][k];
    }
    return x;
}

struct Lcg {
    unsigned long long state = 12345;
    double next() {  // uniform in [-1, 1)
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }
};

}  // namespace

TEST(Elimination, FourRightHandSidesOfOneDecomposition) {
    Harness h;
    AnalysisState& s = h.s();
    const int n = 99;
    Lcg rnd;
    std::vector<std::vector<double>> a(n, std::vector<double>(n));
    for (int i = 0; i < n; ++i) {
        double row = 0;
        for (int j = 0; j < n; ++j) {
            a[i][j] = static_cast<float>(rnd.next());
            row += std::fabs(a[i][j]);
        }
        a[i][i] = static_cast<float>(row + 1.0);
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) s.matr.A(i, j) = static_cast<float>(a[i - 1][j - 1]);
    }
    std::vector<std::vector<double>> rhs(4, std::vector<double>(n));
    for (auto& r : rhs) {
        for (auto& v : r) v = static_cast<float>(rnd.next() * 10);
    }
    Arr1<float, 156> r{"R"}, x{"X"};
    for (int i = 1; i <= n; ++i) r(i) = static_cast<float>(rhs[0][static_cast<std::size_t>(i - 1)]);
    int id = -5;
    BTRIAN(s, n, r, 0.0f, id);
    EXPECT_EQ(id, 0);
    const auto kontr = s.matr.KONTR;
    for (std::size_t k = 0; k < 4; ++k) {
        if (k > 0) {
            for (int i = 1; i <= n; ++i)
                r(i) = static_cast<float>(rhs[k][static_cast<std::size_t>(i - 1)]);
            BNEURS(s, n, r);
            for (int i = 1; i <= n; ++i) EXPECT_EQ(s.matr.KONTR(i), kontr(i));
        }
        BRUECK(s, n, r, x);
        const auto ref = reference_solve(a, rhs[k]);
        for (int i = 1; i <= n; ++i) {
            const double e = ref[static_cast<std::size_t>(i - 1)];
            EXPECT_NEAR(x(i), e, 1e-4 * std::max(std::fabs(e), 1e-3)) << "rhs " << k << " x" << i;
        }
    }
}

TEST(Elimination, ZeroDiagonalNeedsRowPivoting) {
    Harness h;
    AnalysisState& s = h.s();
    const std::vector<std::vector<double>> a = {
        {0, 2, 1, 3}, {1, 0, 4, 1}, {2, 1, 0, 5}, {3, 4, 1, 0}};
    const std::vector<double> b = {1, -2, 3, 0.5};
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) s.matr.A(i, j) = static_cast<float>(a[i - 1][j - 1]);
    }
    Arr1<float, 156> r{"R"}, x{"X"};
    for (int i = 1; i <= 4; ++i) r(i) = static_cast<float>(b[static_cast<std::size_t>(i - 1)]);
    int id = -5;
    BTRIAN(s, 4, r, 0.0f, id);
    EXPECT_EQ(id, 0);
    BRUECK(s, 4, r, x);
    const auto ref = reference_solve(a, b);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(x(i), ref[static_cast<std::size_t>(i - 1)], 1e-5);
}

TEST(Elimination, ZeroColumnIsCountedNotDivided) {
    Harness h;
    AnalysisState& s = h.s();
    const int n = 5;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) s.matr.A(i, j) = j == 1 ? 0.0f : static_cast<float>(i + 2 * j);
    }
    Arr1<float, 156> r{"R"};
    for (int i = 1; i <= n; ++i) r(i) = 1.0f;
    int id = -5;
    BTRIAN(s, n, r, 0.0f, id);
    EXPECT_GE(id, 1);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) EXPECT_TRUE(std::isfinite(s.matr.A(i, j))) << i << "," << j;
        EXPECT_TRUE(std::isfinite(r(i)));
    }
}

// ---------------------------------------------------------------- report levels

TEST(Torpot, DetailTablesByTorsionLevel) {
    const char* level4[] = {"ZWISCHENWERTE FÜR TORSIONSBERECHNUNGEN",
                            "Konturunterteilung",
                            "Zeilenkontrolle der Koeffizientenmatrix",
                            "Diagonalelemente",
                            "Lage Hauptachsensystem",
                            "Schubmittelpunkt     yM =",
                            "um Phi rückgedreht",
                            "für Schubmittelpunkt",
                            "SMP WLASSOW",
                            "Volumenintegrale VOLTWS =",
                            "Fläche des Betondruckkörpers A ="};
    const char* level5[] = {"Randwerte für Schubmittelpunkt", "Ladungen für Schubmittelpunkt",
                            "Randwerte und Ladungen für Torsionswiderstand"};
    for (int lto : {3, 4, 5}) {
        Harness h;
        AnalysisState& s = h.s();
        s.steu.LTO = lto;
        h.solver_polygon({{0, 1}, {0, 0}, {2, 0}, {2, 1}});
        TORPOT(s);
        const auto lines = h.screen_lines();
        if (lto == 3) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        for (const char* t : level4) EXPECT_TRUE(contains(lines, t)) << lto << " " << t;
        for (const char* t : level5) EXPECT_EQ(contains(lines, t), lto == 5) << lto << " " << t;
        // Side 1 of the subdivision table: length 1, 10 pieces of 0.1 (perimeter 6, K = 60).
        EXPECT_TRUE(contains(lines, "       1     1.0000       10        0.10000"));
        EXPECT_EQ(s.einaus.KSU, static_cast<int>(lines.size()));  // every line is counted
    }
}

TEST(Torpot, DefectiveRowStartsANewPageWhenItDoesNotFit) {
    Harness h;
    h.use_result_file("defective_row");
    AnalysisState& s = h.s();
    s.einaus.KSU = 64;
    s.einaus.NRS = 1;
    h.solver_polygon({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    TORPOT(s);
    EXPECT_EQ(s.einaus.KSU, 7 + 3);
    const auto lines = h.result_lines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "\f");
    EXPECT_TRUE(contains(lines, "SEITE"));
    EXPECT_TRUE(contains(lines, "DEFEKTE MATRIXZEILE NR.  1"));
}
