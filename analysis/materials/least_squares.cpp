// Polynomial least squares with equality constraints and Gauss elimination with
// complete pivoting.
#include "analysis/materials/least_squares.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "platform/errors.hpp"
#include "platform/fields.hpp"

namespace {

// A small system held in double precision: the coefficients in columns 1..n, the
// right-hand sides after them. The constraint block and the scaled normal
// equations of the reduced problem are kept in it: two normal equations of
// neighbouring powers agree to about three digits, so a single-precision copy
// would leave the fourth digit of the higher coefficients to rounding.
class Small {
public:
    Small(int rows, int cols)
        : rows_(rows), cols_(cols), v_(static_cast<std::size_t>(rows * cols), 0.0) {}
    double& operator()(int i, int j) {
        if (i < 1 || i > rows_ || j < 1 || j > cols_) {
            platform::throw_bad_index2("system", i, j, rows_, cols_);
        }
        return v_[static_cast<std::size_t>((j - 1) * rows_ + (i - 1))];
    }

private:
    int rows_;
    int cols_;
    std::vector<double> v_;
};

// Gauss elimination with complete pivoting on the n x n system in `a` with nrhs
// right-hand sides (INC = -1: the identity, for the inverse). Status as GAUSS.
void eliminate(AnalysisState& s, int n, int INC, float& FEHLER, Small& a, Span1<int> ICOL,
               Span1<int> IROW) {
    for (int i = 1; i <= n; ++i) IROW(i) = i;
    if (n <= 0) {
        FEHLER = 0.0f;
        return;
    }
    int nrhs = INC;
    if (INC < 0) {
        for (int j = 1; j <= n; ++j) {
            for (int i = 1; i <= n; ++i) a(i, n + j) = i == j ? 1.0 : 0.0;
        }
        nrhs = n;
    }
    const int last = n + nrhs;

    // First pivot: the largest element, first found row by row; it is also the
    // reference for the small-pivot test.
    double piv = 0.0;
    int ip = 1;
    int jp = 1;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (std::fabs(a(i, j)) > std::fabs(piv)) {
                piv = a(i, j);
                ip = i;
                jp = j;
            }
        }
    }
    const double ref = piv;
    bool small = false;

    for (int K = 1; K <= n; ++K) {
        std::swap(IROW(K), IROW(ip));

        if (ref == 0.0 || std::fabs(piv / ref) < 1.0e-10) {
            s.units.write(s.einaus.NDA,
                          fields::write("(/10X,'**BEIM ELIMINIEREN VON SPALTE',I3,"
                                        "' WURDE FESTGESTELLT,'/10X,'DASS DIE MATRIX ',"
                                        "'SINGULÄR ODER SCHLECHT KONDITIONIERT',' IST**'/10X,"
                                        "'NACHFOLGEND SIND DIE INDIZES',' DER GLIEDER ANGEGEBEN,'"
                                        "/10X,'DIE DIE',' SINGULARITÄT VERURSACHT HABEN...'/)",
                                        {K}));
            fields::Values rows;
            for (int i = K; i <= n; ++i) rows.emplace_back(IROW(i));
            s.units.write(s.einaus.NDA, fields::write("(10X,10I5)", rows));
            // The remaining rows are tested against their first right-hand side;
            // each position tested is marked with its negated row number.
            for (int i = K; i <= n; ++i) {
                ICOL(i) = -IROW(i);
                const double r = std::max(a(i, n + 1), 1.0e-20);
                if (std::fabs(piv / r) < 1.0e-6) {
                    FEHLER = 0.0f;
                    return;
                }
            }
            s.units.write(s.einaus.NDA, fields::write("(/10X,'DIE LÖSUNG WIRD FORTGESETZT, SOLLTE',"
                                                      "' JEDOCH MIT VORSICHT BEHANDELT WERDEN'/)"));
            small = true;
        }

        ICOL(K) = jp;
        if (jp != K) {
            for (int i = 1; i <= n; ++i) std::swap(a(i, K), a(i, jp));
        }
        if (ip != K) {
            for (int j = K; j <= last; ++j) std::swap(a(K, j), a(ip, j));
        }
        for (int j = K + 1; j <= last; ++j) a(K, j) = a(K, j) / piv;
        a(K, K) = 1.0;

        // Elimination below the pivot row, skipping zero multipliers and zero
        // entries of the pivot row; each row takes part in the search for the
        // next pivot as soon as it is done.
        piv = 0.0;
        ip = K + 1;
        jp = K + 1;
        for (int i = K + 1; i <= n; ++i) {
            const double m = a(i, K);
            if (m != 0.0) {
                for (int j = K + 1; j <= last; ++j) {
                    if (a(K, j) != 0.0) a(i, j) = a(i, j) - m * a(K, j);
                }
            }
            for (int j = K + 1; j <= n; ++j) {
                if (std::fabs(a(i, j)) > std::fabs(piv)) {
                    piv = a(i, j);
                    ip = i;
                    jp = j;
                }
            }
        }
    }

    // Back substitution for every right-hand side.
    for (int c = n + 1; c <= last; ++c) {
        for (int i = n - 1; i >= 1; --i) {
            double sum = a(i, c);
            for (int j = i + 1; j <= n; ++j) sum -= a(i, j) * a(j, c);
            a(i, c) = sum;
        }
    }

    // The column exchanges reorder the unknowns; undo them.
    for (int K = n - 1; K >= 1; --K) {
        const int k2 = ICOL(K);
        if (k2 != K) {
            for (int c = n + 1; c <= last; ++c) std::swap(a(K, c), a(k2, c));
        }
    }
    FEHLER = small ? -1.0f : 1.0f;
}

double dbl(float v) {
    return static_cast<double>(v);
}

// Fewer constraint points: the count that remains, on the result unit.
void report_fewer_constraints(AnalysisState& s, int KK) {
    s.units.write(
        s.einaus.NDA,
        fields::write("(//' DIE ZAHL DER ZWANGSPUNKTE WURDE AUF',I3,' VERMINDERT'//)", {KK}));
}

// The fit has no solution: message on both units, the console unit set negative.
void fail_singular(AnalysisState& s) {
    const auto lines =
        fields::write("(' MATRIX IST SINGULÄR '/' ***** Abbruch in UP LSWC4 *****')");
    s.units.write(s.einaus.NDA, lines);
    s.units.write(s.einaus.KRW, lines);
    s.einaus.KRW = -std::abs(s.einaus.KRW);
}

}  // namespace

void LSWC2(AnalysisState& s, int M, int N, int NX, int& KK, int MDIM, int NDIM, int NNDIM,
           Span2<float> D2, Span1<int> ICOL, Span1<int> IROW, Span2<float> PHI, Span1<float> F,
           Span1<float> A, Span2<float> D1, Span2<float> DUMY) {
    for (int i = 1; i <= M; ++i) {
        LSWC3(s, A, D1(1, i), N, NDIM);
        for (int j = 1; j <= N; ++j) {
            PHI(i, j) = A(j);
            DUMY(i, j) = A(j);
        }
    }
    LSWC4(s, M, N, NX, KK, MDIM, NDIM, NNDIM, D2, ICOL, IROW, PHI, F, A, D1);
}

void LSWC3(AnalysisState& /*s*/, Span1<float> A, float D, int N, int /*NDIM*/) {
    A(1) = 1.0f;
    for (int j = 2; j <= N; ++j) A(j) = D * A(j - 1);
}

void LSWC4(AnalysisState& s, int M, int N, int /*NX*/, int& KK, int /*MDIM*/, int /*NDIM*/,
           int /*NNDIM*/, Span2<float> D2, Span1<int> ICOL, Span1<int> IROW, Span2<float> PHI,
           Span1<float> F, Span1<float> A, Span2<float> D1) {
    if (KK > N) throw InternalError("LSWC4: more constraints than coefficients");
    Small sys(D2.rows(), D2.cols());
    float FEHLER = 0.0f;

    // Inverse of the constraint block C1; dependent constraint rows become free
    // points until the block can be inverted.
    for (;;) {
        if (KK < 0) {
            fail_singular(s);
            return;
        }
        if (KK == 0) break;
        for (int j = 1; j <= KK; ++j) {
            for (int i = 1; i <= KK; ++i) sys(i, j) = dbl(PHI(i, j));
        }
        // Positions the elimination does not mark stay positive.
        for (int p = 1; p <= KK; ++p) ICOL(p) = p;
        FEHLER = 0.0f;
        eliminate(s, KK, -1, FEHLER, sys, ICOL, IROW);
        if (FEHLER > 0.0f) break;

        // The marked positions name the dependent rows (numbers within the block).
        std::vector<int> dependent;
        for (int p = 1; p <= KK; ++p) {
            if (ICOL(p) == 0) {
                fail_singular(s);
                return;
            }
            if (ICOL(p) < 0) dependent.push_back(-ICOL(p));
        }
        // A nearly singular block that the elimination passed: the row of the last,
        // smallest pivot is the dependent one.
        if (dependent.empty()) dependent.push_back(IROW(KK));
        std::sort(dependent.begin(), dependent.end(), std::greater<int>());
        dependent.erase(std::unique(dependent.begin(), dependent.end()), dependent.end());
        // Each dependent row changes places with the last constraint row, its
        // target value with it, and becomes a free point.
        for (const int r : dependent) {
            if (r < 1 || r > KK) throw InternalError("LSWC4: dependent row outside the block");
            if (r != KK) {
                for (int j = 1; j <= N; ++j) std::swap(PHI(r, j), PHI(KK, j));
                std::swap(F(r), F(KK));
            }
            --KK;
        }
        report_fewer_constraints(s, KK);
    }

    // Particular solution a(1..KK) = C1^-1 * f_c, the other coefficients 0; the
    // upper block of the null space, -C1^-1 * C2; the reduced values and the
    // reduced design matrix of the free points (stored over PHI).
    Small ap(5, 1);
    Small zu(5, 5);
    if (KK > 0) {
        for (int i = 1; i <= KK; ++i) {
            double sum = 0.0;
            for (int l = 1; l <= KK; ++l) sum += sys(i, KK + l) * dbl(F(l));
            ap(i, 1) = sum;
            for (int J = KK + 1; J <= N; ++J) {
                double z = 0.0;
                for (int l = 1; l <= KK; ++l) z -= sys(i, KK + l) * dbl(PHI(l, J));
                zu(i, J) = z;
            }
        }
        for (int i = KK + 1; i <= M; ++i) {
            double sum = 0.0;
            for (int j = 1; j <= KK; ++j) sum += dbl(PHI(i, j)) * ap(j, 1);
            F(i) = static_cast<float>(dbl(F(i)) - sum);
            for (int J = KK + 1; J <= N; ++J) {
                double b = dbl(PHI(i, J));
                for (int l = 1; l <= KK; ++l) b += dbl(PHI(i, l)) * zu(l, J);
                PHI(i, J) = static_cast<float>(b);
            }
        }
    }

    // The system for all N coefficients: the constraint rows themselves, then the
    // normal equations of the reduced problem, each scaled by the largest entry of
    // its basis column (the scaled copy of the column goes to D1).
    for (int i = 1; i <= KK; ++i) {
        for (int j = 1; j <= N; ++j) sys(i, j) = dbl(PHI(i, j));
        sys(i, N + 1) = dbl(F(i));
    }
    for (int J = KK + 1; J <= N; ++J) {
        for (int j = 1; j <= KK; ++j) sys(J, j) = 0.0;
        float sj = 0.0f;
        for (int i = KK + 1; i <= M; ++i) sj = std::max(sj, std::fabs(PHI(i, J)));
        for (int i = KK + 1; i <= M; ++i) D1(J, i) = sj != 0.0f ? PHI(i, J) / sj : PHI(i, J);
        for (int I = KK + 1; I <= N; ++I) {
            double sum = 0.0;
            for (int i = KK + 1; i <= M; ++i) sum += dbl(D1(J, i)) * dbl(PHI(i, I));
            sys(J, I) = sum;
        }
        double rhs = 0.0;
        for (int i = KK + 1; i <= M; ++i) rhs += dbl(D1(J, i)) * dbl(F(i));
        sys(J, N + 1) = rhs;
    }

    // Row equilibration by the largest coefficient of each row.
    for (int i = 1; i <= N; ++i) {
        double big = 0.0;
        for (int j = 1; j <= N; ++j) big = std::max(big, std::fabs(sys(i, j)));
        if (big != 0.0) {
            for (int j = 1; j <= N + 1; ++j) sys(i, j) = sys(i, j) / big;
        }
    }
    for (int j = 1; j <= N + 1; ++j) {
        for (int i = 1; i <= N; ++i) D2(i, j) = static_cast<float>(sys(i, j));
    }

    FEHLER = 0.0f;
    eliminate(s, N, 1, FEHLER, sys, ICOL, IROW);
    for (int i = 1; i <= N; ++i) D2(i, N + 1) = static_cast<float>(sys(i, N + 1));
    if (FEHLER == 0.0f) {
        fail_singular(s);
        return;
    }
    for (int i = 1; i <= N; ++i) A(i) = static_cast<float>(sys(i, N + 1));
}

void GAUSS(AnalysisState& s, int INP, int INC, float& FEHLER, int /*NDIM*/, int /*NNDIM*/,
           Span2<float> A, Span1<int> ICOL, Span1<int> IROW) {
    Small a(A.rows(), A.cols());
    const int used = INP + (INC < 0 ? INP : INC);
    for (int j = 1; j <= std::min(used, A.cols()); ++j) {
        for (int i = 1; i <= std::min(INP, A.rows()); ++i) a(i, j) = dbl(A(i, j));
    }
    eliminate(s, INP, INC, FEHLER, a, ICOL, IROW);
    for (int j = 1; j <= std::min(used, A.cols()); ++j) {
        for (int i = 1; i <= std::min(INP, A.rows()); ++i) A(i, j) = static_cast<float>(a(i, j));
    }
}
