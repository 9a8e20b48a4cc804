// One polynomial approximation of a concrete stress-strain law: samples, constraint
// points, constrained least-squares fit, deviations, areas, the fit report and the
// two columns of the law curves.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Fits law IW (parameters A, B, C, stress factor D, end strain EPSEND in per mille)
// by IO coefficients of 1, e, ..., e^(IO-1), exactly through the K constraint
// strains of XZW. P returns the coefficients; for law 0, A returns the modulus of
// the law and ECM its mean modulus. The law and its polynomial go to curve columns
// IZ and IZ + 1, and IZ is advanced by one. With LAUS = 1 the fit report is written.
// A law that needs more sample points than the arrays hold is not fitted: the
// message goes to the console and the console unit is set negative.
void WGSAPP(AnalysisState& s, int LAUS, int IW, int IBW, int IO, int& K, float EPSEND, float& A,
            float B, float C, float& D, float& A0, float ALFAE, float PHI, float ALFAR, float ALFAD,
            float ALFAER, float& GAMCS, Span2<float> FLA, Span2<float> X1, Span2<float> Y1,
            Span2<float> PHIM, Span2<float> D1, Span2<float> D2, Span1<float> F, Span1<float> P,
            Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW, Span1<int> NZW,
            Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, float& ECM, Span2<float> XZZ,
            Span2<float> YZZ, Span1<int> NXV, int& IZ);
