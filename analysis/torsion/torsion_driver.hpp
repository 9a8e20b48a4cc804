// The torsion driver of a load case: torsion stiffness GID of the uncracked
// section or of the compressed body, shear centre, prestress term and the
// reinforcement cage.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// LZU 1: uncracked pass on the whole section (KERL -1); LZU 0: cracked pass on
// the compressed body XD, YD (ND corners) of the strain state with the reversal
// state LUMK. XST, YST, PHIT: centroid and principal angle of the system in
// which the shear centre is reported. XBB, YBB are work arrays of the cage.
// A body whose torsion cannot be computed gets its report and no torsion
// values; NDA is never left negative, so the example goes on.
void LAUFTO(AnalysisState& s, int DVK, int LZU, int LUMK, int KERL, Span1<float> XB,
            Span1<float> YB, Span1<float> XD, Span1<float> YD, Span1<float> XBB, Span1<float> YBB,
            float XST, float YST, float PHIT);
