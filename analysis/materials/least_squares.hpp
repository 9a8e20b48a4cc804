// Polynomial least squares with equality constraints: the power basis, the direct
// elimination of the constrained coefficients, and Gauss elimination with complete
// pivoting. The point matrices stay single precision; sums of products and the
// small systems of at most 5 unknowns are carried in double precision.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Fits N coefficients of 1, x, ..., x^(N-1) to the M points whose abscissae stand
// in row 1 of D1 and whose values stand in F, the KK constraint points first; the
// polynomial passes exactly through the constraint points. PHI receives the basis
// matrix and DUMY an unchanged copy of it; A returns the coefficients. KK returns
// lowered when dependent constraints had to be dropped.
void LSWC2(AnalysisState& s, int M, int N, int NX, int& KK, int MDIM, int NDIM, int NNDIM,
           Span2<float> D2, Span1<int> ICOL, Span1<int> IROW, Span2<float> PHI, Span1<float> F,
           Span1<float> A, Span2<float> D1, Span2<float> DUMY);

// One row of the power basis: A(1) = 1, A(J) = D*A(J-1) for J = 2..N.
void LSWC3(AnalysisState& s, Span1<float> A, float D, int N, int NDIM);

// The constrained least-squares solution for the basis matrix PHI and the values F.
// On a singular system it writes its message to the result unit and the console and
// sets the console unit negative.
void LSWC4(AnalysisState& s, int M, int N, int NX, int& KK, int MDIM, int NDIM, int NNDIM,
           Span2<float> D2, Span1<int> ICOL, Span1<int> IROW, Span2<float> PHI, Span1<float> F,
           Span1<float> A, Span2<float> D1);

// Solves the INP x INP system in A for INC right-hand sides in the columns after
// it, or with INC = -1 writes the inverse there. FEHLER returns positive on a clean
// elimination, negative when a small pivot was passed, 0 when the elimination was
// abandoned. ICOL(K) is the pivot column of step K, IROW(K) the row (counted on
// entry) that became pivot row K; at a small pivot the positions from K on that the
// row test reached hold the negated row numbers IROW of those positions.
void GAUSS(AnalysisState& s, int INP, int INC, float& FEHLER, int NDIM, int NNDIM, Span2<float> A,
           Span1<int> ICOL, Span1<int> IROW);
