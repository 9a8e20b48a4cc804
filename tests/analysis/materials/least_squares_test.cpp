// Gauss elimination with complete pivoting and the constrained polynomial least squares.
#include "analysis/materials/least_squares.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fit_fixture.hpp"

namespace {

struct System {
    Arr2<float, 5, 10> A{"A"};
    Arr1<int, 5> ICOL{"ICOL"};
    Arr1<int, 5> IROW{"IROW"};
    float FEHLER = 0.0f;
};

// The fit of M points (x, f) with N coefficients and KK constraint points first.
struct Fit {
    Workspace w;
    int KK = 0;
    void run(AnalysisState& s, const std::vector<float>& x, const std::vector<float>& f, int N,
             int kk) {
        KK = kk;
        const int M = static_cast<int>(x.size());
        for (int i = 1; i <= M; ++i) {
            w.D1(1, i) = x[static_cast<std::size_t>(i - 1)];
            w.F(i) = f[static_cast<std::size_t>(i - 1)];
        }
        for (int j = 1; j <= 5; ++j) w.P(j) = 0.0f;
        LSWC2(s, M, N, 0, KK, 250, 5, 10, w.D2, w.ICOL, w.IROW, w.PHIM, w.F, w.P, w.D1, w.DUMY);
    }
};

// A quartic without constant term: 0.5x - 0.1x^2 + 0.02x^3 - 0.001x^4.
float quartic(float x) {
    return x * (0.5f + x * (-0.1f + x * (0.02f - 0.001f * x)));
}

// The fitted coefficients reproduce the quartic: its values at the points to single
// precision, its coefficients to the accuracy of single-precision normal equations.
void expect_quartic(Workspace& w, const std::vector<float>& x) {
    for (float xi : x) {
        const float p = w.P(1) + xi * (w.P(2) + xi * (w.P(3) + xi * (w.P(4) + xi * w.P(5))));
        EXPECT_NEAR(p, quartic(xi), 2e-6f) << xi;
    }
    EXPECT_NEAR(w.P(2), 0.5f, 2e-4f);
    EXPECT_NEAR(w.P(3), -0.1f, 5e-4f);
    EXPECT_NEAR(w.P(4), 0.02f, 2e-4f);
    EXPECT_NEAR(w.P(5), -0.001f, 2e-5f);
}

}  // namespace

TEST(Gauss, CompletePivotingExchangesAndRestores) {
    TestState t;
    System m;
    m.A(1, 1) = 0.0f;
    m.A(1, 2) = 1.0f;
    m.A(2, 1) = 1.0f;
    m.A(2, 2) = 0.0f;
    m.A(1, 3) = 2.0f;
    m.A(2, 3) = 3.0f;
    GAUSS(t.s, 2, 1, m.FEHLER, 5, 10, m.A, m.ICOL, m.IROW);
    EXPECT_GT(m.FEHLER, 0.0f);
    EXPECT_FLOAT_EQ(m.A(1, 3), 3.0f);
    EXPECT_FLOAT_EQ(m.A(2, 3), 2.0f);
    // The largest element (first found row by row) is the first pivot: row 1, column 2.
    EXPECT_EQ(m.IROW(1), 1);
    EXPECT_EQ(m.ICOL(1), 2);
    EXPECT_TRUE(t.out.str().empty());
}

TEST(Gauss, InverseInTheColumnsAfterTheMatrix) {
    TestState t;
    System m;
    m.A(1, 1) = 4.0f;
    m.A(2, 2) = 2.0f;
    GAUSS(t.s, 2, -1, m.FEHLER, 5, 10, m.A, m.ICOL, m.IROW);
    EXPECT_GT(m.FEHLER, 0.0f);
    EXPECT_FLOAT_EQ(m.A(1, 3), 0.25f);
    EXPECT_FLOAT_EQ(m.A(1, 4), 0.0f);
    EXPECT_FLOAT_EQ(m.A(2, 3), 0.0f);
    EXPECT_FLOAT_EQ(m.A(2, 4), 0.5f);
}

TEST(Gauss, ThreeByThreeSystemAndInverse) {
    // [[2,1,1],[1,3,2],[1,0,0]] x = (7, 13, 1) has the solution (1, 2, 3).
    const float a[3][3] = {{2, 1, 1}, {1, 3, 2}, {1, 0, 0}};
    TestState t;
    System m;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) m.A(i, j) = a[i - 1][j - 1];
    }
    m.A(1, 4) = 7.0f;
    m.A(2, 4) = 13.0f;
    m.A(3, 4) = 1.0f;
    GAUSS(t.s, 3, 1, m.FEHLER, 5, 10, m.A, m.ICOL, m.IROW);
    EXPECT_GT(m.FEHLER, 0.0f);
    EXPECT_NEAR(m.A(1, 4), 1.0f, 1e-6f);
    EXPECT_NEAR(m.A(2, 4), 2.0f, 1e-6f);
    EXPECT_NEAR(m.A(3, 4), 3.0f, 1e-6f);
    EXPECT_EQ(m.IROW(1), 2);  // the 3 in row 2 is the largest element
    EXPECT_EQ(m.ICOL(1), 2);

    System inv;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) inv.A(i, j) = a[i - 1][j - 1];
    }
    GAUSS(t.s, 3, -1, inv.FEHLER, 5, 10, inv.A, inv.ICOL, inv.IROW);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k) sum += a[i][k] * inv.A(k + 1, 3 + j + 1);
            EXPECT_NEAR(sum, i == j ? 1.0f : 0.0f, 1e-6f) << i << "," << j;
        }
    }
}

TEST(Gauss, ZeroMatrixIsAbandoned) {
    TestState t;
    System m;
    m.A(1, 1) = 0.0f;
    m.FEHLER = 0.0f;
    GAUSS(t.s, 1, -1, m.FEHLER, 5, 10, m.A, m.ICOL, m.IROW);
    EXPECT_EQ(m.FEHLER, 0.0f);
    const auto lines = t.console_lines();
    EXPECT_EQ(count_lines(lines, "**BEIM ELIMINIEREN VON SPALTE  1 WURDE FESTGESTELLT,"), 1);
    EXPECT_EQ(count_lines(lines, "DASS DIE MATRIX SINGULÄR ODER SCHLECHT KONDITIONIERT IST**"), 1);
    EXPECT_EQ(count_lines(lines, "DIE LÖSUNG WIRD FORTGESETZT"), 0);
    // The row that caused it: row 1, listed and marked in ICOL.
    EXPECT_EQ(count_lines(lines, "              1"), 1);
    EXPECT_EQ(m.ICOL(1), -1);
    // No order at all.
    m.FEHLER = 1.0f;
    GAUSS(t.s, 0, 1, m.FEHLER, 5, 10, m.A, m.ICOL, m.IROW);
    EXPECT_EQ(m.FEHLER, 0.0f);
}

TEST(Gauss, SmallPivotPassedWhenTheRightHandSideIsSmallerStill) {
    // diag(1, 1e-12) with right-hand side (1, 1e-8): the second pivot is below 1e-10 of
    // the first, but 1e-12/1e-8 is not below 1e-6, so the elimination goes on with the
    // warning and a negative status; the solution is (1, 1e4).
    TestState t;
    System m;
    m.A(1, 1) = 1.0f;
    m.A(2, 2) = 1.0e-12f;
    m.A(1, 3) = 1.0f;
    m.A(2, 3) = 1.0e-8f;
    GAUSS(t.s, 2, 1, m.FEHLER, 5, 10, m.A, m.ICOL, m.IROW);
    EXPECT_LT(m.FEHLER, 0.0f);
    EXPECT_FLOAT_EQ(m.A(1, 3), 1.0f);
    EXPECT_NEAR(m.A(2, 3), 1.0e4f, 1.0f);
    const auto lines = t.console_lines();
    EXPECT_EQ(count_lines(lines, "**BEIM ELIMINIEREN VON SPALTE  2 WURDE FESTGESTELLT,"), 1);
    EXPECT_EQ(count_lines(lines,
                          "          DIE LÖSUNG WIRD FORTGESETZT, SOLLTE JEDOCH MIT "
                          "VORSICHT BEHANDELT WERDEN"),
              1);
    // The same with the right-hand side 1: abandoned, status 0.
    TestState t2;
    System a;
    a.A(1, 1) = 1.0f;
    a.A(2, 2) = 1.0e-12f;
    a.A(1, 3) = 1.0f;
    a.A(2, 3) = 1.0f;
    GAUSS(t2.s, 2, 1, a.FEHLER, 5, 10, a.A, a.ICOL, a.IROW);
    EXPECT_EQ(a.FEHLER, 0.0f);
    EXPECT_EQ(count_lines(t2.console_lines(), "DIE LÖSUNG WIRD FORTGESETZT"), 0);
}

TEST(ConstrainedFit, StraightLineWithoutConstraints) {
    TestState t;
    Fit fit;
    std::vector<float> x, f;
    for (int i = 0; i <= 26; ++i) {
        x.push_back(0.1f * static_cast<float>(i));
        f.push_back(0.4f * x.back());
    }
    fit.run(t.s, x, f, 2, 0);
    EXPECT_NEAR(fit.w.P(1), 0.0f, 1e-6f);
    EXPECT_NEAR(fit.w.P(2), 0.4f, 1e-6f);
    EXPECT_EQ(fit.KK, 0);
    // DUMY keeps the basis matrix: 1 and x in the order of the points.
    EXPECT_EQ(fit.w.DUMY(27, 1), 1.0f);
    EXPECT_EQ(fit.w.DUMY(27, 2), x.back());
}

TEST(ConstrainedFit, OriginConstraintGivesNoConstantTerm) {
    // Points of a quartic without constant term and a scatter that is zero at the
    // origin: the constant is exactly 0, the rest is the least-squares quartic.
    TestState t;
    Fit fit;
    std::vector<float> x, f;
    for (int i = 0; i <= 35; ++i) {
        x.push_back(0.1f * static_cast<float>(i));
        f.push_back(quartic(x.back()));
    }
    fit.run(t.s, x, f, 5, 1);
    EXPECT_EQ(fit.w.P(1), 0.0f);
    expect_quartic(fit.w, x);
}

TEST(ConstrainedFit, ExactAtTheConstraintPoints) {
    // sqrt(x) is no polynomial; with constraints at 0, 0.1 and 2.3 (given first) the
    // fit takes its values there exactly.
    TestState t;
    Fit fit;
    std::vector<float> x{0.0f, 0.1f, 2.3f}, f;
    for (int i = 2; i <= 35; ++i) {
        if (i != 23) x.push_back(0.1f * static_cast<float>(i));
    }
    for (float xi : x) f.push_back(std::sqrt(xi));
    fit.run(t.s, x, f, 5, 3);
    ASSERT_EQ(fit.KK, 3);
    auto p = [&](float v) {
        return fit.w.P(1) + v * (fit.w.P(2) + v * (fit.w.P(3) + v * (fit.w.P(4) + v * fit.w.P(5))));
    };
    EXPECT_NEAR(fit.w.P(1), 0.0f, 1e-6f);
    EXPECT_NEAR(p(0.1f), std::sqrt(0.1f), 2e-6f);
    EXPECT_NEAR(p(2.3f), std::sqrt(2.3f), 2e-6f);

    // The same points with the constraints not first give another polynomial.
    TestState t2;
    Fit other;
    std::vector<float> xs, fs;
    for (int i = 0; i <= 35; ++i) xs.push_back(0.1f * static_cast<float>(i));
    for (float xi : xs) fs.push_back(std::sqrt(xi));
    other.run(t2.s, xs, fs, 5, 3);
    EXPECT_GT(std::fabs(other.w.P(2) - fit.w.P(2)), 1e-3f);
}

TEST(ConstrainedFit, DependentConstraintsAreDroppedOneRoundAtATime) {
    // Four constraint points of which three share the strain 1: the block has rank 2.
    // Two rounds drop one each, then the fit goes on with the origin and x = 1.
    TestState t;
    Fit fit;
    std::vector<float> x{0.0f, 1.0f, 1.0f, 1.0f}, f;
    for (int i = 2; i <= 30; ++i) x.push_back(0.1f * static_cast<float>(i));
    for (float xi : x) f.push_back(quartic(xi));
    fit.run(t.s, x, f, 5, 4);
    EXPECT_EQ(fit.KK, 2);
    const auto lines = t.console_lines();
    EXPECT_EQ(count_lines(lines, " DIE ZAHL DER ZWANGSPUNKTE WURDE AUF  3 VERMINDERT"), 1);
    EXPECT_EQ(count_lines(lines, " DIE ZAHL DER ZWANGSPUNKTE WURDE AUF  2 VERMINDERT"), 1);
    EXPECT_EQ(count_lines(lines, "MATRIX IST SINGULÄR "), 0);
    EXPECT_GT(t.s.einaus.KRW, 0);
    // The dropped points stay in the fit as free points: the quartic is recovered.
    EXPECT_NEAR(fit.w.P(1), 0.0f, 1e-6f);
    expect_quartic(fit.w, x);
}

TEST(ConstrainedFit, DroppedRowKeepsItsTargetValue) {
    // Constraints (1, 0.3), (1, 0.5), (0, 0) for a quadratic: the second row depends on
    // the first and changes places with the last constraint row, its value with it.
    // So the origin keeps the value 0 and the point (1, 0.5) becomes a free point.
    TestState t;
    Fit fit;
    fit.run(t.s, {1.0f, 1.0f, 0.0f, 2.0f, 3.0f}, {0.3f, 0.5f, 0.0f, 0.6f, 0.9f}, 3, 3);
    EXPECT_EQ(fit.KK, 2);
    EXPECT_NEAR(fit.w.P(1), 0.0f, 1e-7f);
    EXPECT_NEAR(fit.w.P(1) + fit.w.P(2) + fit.w.P(3), 0.3f, 1e-6f);
    EXPECT_NEAR(fit.w.P(3), 0.0f, 1e-6f);
}

TEST(ConstrainedFit, SingularSystemEndsTheFit) {
    // All points at the origin: no straight line is determined.
    TestState t;
    t.s.einaus.NDA = 4;  // a result unit that is not open swallows its copy
    Fit fit;
    fit.run(t.s, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2, 0);
    auto lines = t.console_lines();
    EXPECT_EQ(count_lines(lines, " MATRIX IST SINGULÄR "), 1);
    EXPECT_EQ(count_lines(lines, " ***** Abbruch in UP LSWC4 *****"), 1);
    EXPECT_EQ(t.s.einaus.KRW, -5);
    // A second failure leaves the flag negative.
    fit.run(t.s, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2, 0);
    EXPECT_EQ(t.s.einaus.KRW, -5);
}

TEST(ConstrainedFit, PowerRow) {
    TestState t;
    Arr1<float, 5> a{"A"};
    LSWC3(t.s, a, 2.0f, 5, 5);
    EXPECT_EQ(a(1), 1.0f);
    EXPECT_EQ(a(2), 2.0f);
    EXPECT_EQ(a(3), 4.0f);
    EXPECT_EQ(a(4), 8.0f);
    EXPECT_EQ(a(5), 16.0f);
}
