// Constructive corner bars of a trapezoid, T or I section.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Shows the sketch, asks one distance from the edges and the lower and upper
// diameter, and places 4, 6 or 8 bars after entry IB from the dimensions in
// GEOM. NGES returns NFTR plus the bars placed. NB of DIMS must be 4, 8 or 12.
void KONSLB(InputState& s, int NH, int IB, int NFTR, int& NGES, Span1<float> XFA, Span1<float> YFA,
            Span1<float> DE, Span1<float> XF, Span1<float> YF, Span2<double> XPLOT,
            Span2<double> YPLOT, int LDIM);
