// The equilibrium iteration: the plane of strains whose inner forces balance the
// normal force of the load case and whose inner moment points in the direction
// of the load moment, for the ultimate limit state, the limit moment and the
// deformation state.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

void GLGEW(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
           Span1<float> FE, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
           Span1<float> XD, Span1<float> YD, Span1<float> XBN, Span1<float> YBN, Span1<float> XFN,
           Span1<float> YFN, Span1<float> XVN, Span1<float> YVN, Span1<float> EF, Span1<float> BETF,
           Span1<float> BFU, Span2<float> EMF, Span1<float> SIGE, Span1<float> EV,
           Span2<float> BETV, Span1<float> BVU, Span2<float> EMV, Span1<float> SIGV, int& LUMK,
           int ITS, int IEL, int KNR, int DVK);
