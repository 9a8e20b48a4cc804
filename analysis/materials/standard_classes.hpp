// Concrete values of the catalogue classes of DIN 1045-1, DIN EN 1992-1-1 and
// DIN 1045:1988: the working laws in plain strain, strengths, moduli, default
// limit strains and the factor gamma,c' of high-strength concrete.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Builds the working concrete of the class decoded in BEKL: fits the
// deformation-state law into WERK B and, unless the uniform safety factor leaves
// it to the concrete report, the ultimate-state law into WERK A (both divided by
// their strengths), sets BETR, BETP, EB, GB, the default limit strains of DEHN
// when record Nr.5 gave none, GAMCS, A0 and EC (the modulus the fit used). BN is
// the class code, NV the number of tendons, AE, AR, AD, AER the factors alpha,E,
// alpha,R, alpha,D and alpha,ER, PHI the creep coefficient, KDIN the standard
// (0 DIN 1045-1, otherwise DIN EN 1992-1-1; not used for class codes below 1000),
// KSTW the law switch. The fit workspace FLA ... EMS is used; each fit fills two
// columns of the law curves XZZ, YZZ, NXV and advances IZ.
void BEKOAP(AnalysisState& s, float BN, int NV, float& GAMCS, float& EC, float& A0, float AE,
            float PHI, float AR, float AD, float AER, Span2<float> FLA, Span2<float> X1,
            Span2<float> Y1, Span2<float> PHIM, Span2<float> D1, Span2<float> D2, Span1<float> F,
            Span1<float> P, Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW,
            Span1<int> NZW, Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, int KDIN,
            int KSTW, Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV, int& IZ);
