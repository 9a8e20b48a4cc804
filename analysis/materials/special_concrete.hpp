// Special concrete given by its own values ("Sonderbeton"): the working laws from
// the user's polynomials or from law fits, the linear laws of a special
// ultra-high-performance concrete, and the law curves of polynomial laws.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Special concrete under DIN 1045-1 (KDIN 0), DIN EN 1992-1-1 (KDIN 1) or, for
// -1000 < BN < 0, DIN 1045:1988: the two laws of WERK normalised to their
// strengths, the strengths, the moduli and the plot code DINPLO. With VS of SOBE
// non-zero the user's per-mille polynomials are taken as they stand; otherwise
// the laws are fitted. The arguments are those of the catalogue-class routine
// without the tendon count.
void BEKO_S(AnalysisState& s, float BN, float& GAMCS, float& EC, float& A0, float AE, float PHI,
            float AR, float AD, float AER, Span2<float> FLA, Span2<float> X1, Span2<float> Y1,
            Span2<float> PHIM, Span2<float> D1, Span2<float> D2, Span1<float> F, Span1<float> P,
            Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW, Span1<int> NZW,
            Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, int KDIN, int KSTW,
            Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV, int& DINPLO, int& IZ);

// Special ultra-high-performance concrete (KDIN 3): linear laws reaching the
// strength at eps_c2u (ultimate state) and at eps_c2 stretched by creep
// (deformation state), or the user's linear coefficients. EC returns the modulus
// in 10^3 N/mm^2, GCS 1.
void BEKO_U(AnalysisState& s, float& EC, float PHI, float& GCS, Span2<float> XZZ, Span2<float> YZZ,
            Span1<int> NXV, int& DINPLO, int& IZ);

// Samples the per-mille polynomials BB (column 1, up to eps_c1u) and AA (column 2,
// up to eps_c2u) of SOBE into the law curves, in steps of about 0.1 per mille
// with the peak strain as a point of its own; IZ := 2. Limit strains without a
// step, or more points than the curves hold, are refused and flag KRW.
void POLYNOM(AnalysisState& s, Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV, int& IZ);
