// The tension-layer generator of the non-prestressed bars, with the corner bars
// and the compression layers it offers.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Tension bars in up to ten layers from the bottom edge (YBAMAX of GEOM), each
// layer symmetric about y = 0; then the corner bars for 4, 8 or 12 corners and,
// on request, compression layers. NFGES returns the number of bars generated.
void GEOSLB(InputState& s, int NH, int NEUNV, int& NFGES, Span1<float> XFA, Span1<float> YFA,
            Span1<float> DE, Span1<float> XF, Span1<float> YF, Span2<double> XPLOT,
            Span2<double> YPLOT, int LDIM);
