// The calculation sequence of one load case: section values, resulting load,
// ultimate limit state, limit moment, deformation state, stiffnesses and torsion,
// in the order the control number LU selects, with the result report between.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Computes the load case in LAST under the control numbers of STEU and writes its
// report on NDA; NDA is negative afterwards when the example must be abandoned.
// LU leaves as it came, except that an abandoned deformation state turns 0 into 2.
void LAUF(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
          Span1<float> FE, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
          Span1<float> XD, Span1<float> YD, Span1<float> XBZ, Span1<float> YBZ, Span1<float> XDZ,
          Span1<float> YDZ, Span1<float> XFZ, Span1<float> YFZ, Span1<float> XVZ, Span1<float> YVZ,
          Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span2<float> EMF, Span1<float> SIGE,
          Span1<float> EV, Span2<float> BETV, Span1<float> BVU, Span2<float> EMV, Span1<float> SIGV,
          int KERL, int DVK);

// True when the ultimate moment falls short of SFR times the acting moment by more
// than the force tolerance DIFZ/FAKZ: the whole parts of SFR*(FAKZ - DIFZ) and of
// FAKZ*ratio, both formed in single precision, compared as reals, so that no
// integer conversion can overflow.
bool safety_missed(float SFR, float FAKZ, float DIFZ, float ratio);
