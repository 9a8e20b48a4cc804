// Correction of the concrete outline of an existing data set: the corner count,
// the change between constant height and a pitched top chord, and the
// point-wise correction of one or both sections.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Corrects the outline for the new corner count NEUNB and the new member shape
// (NEUNH of STEU); NH is the shape of the data set as read. MM receives the
// answer to the start/mid question when the shape changes (0 = the existing
// section is the start section). Shows the outline before and after, and the
// preview.
void KOORBQ(InputState& s, int NH, int NEUNB, int& MM, Span1<float> XBA, Span1<float> YBA,
            Span1<float> XB, Span1<float> YB, Span1<float> XFA, Span1<float> YFA, Span1<float> XF,
            Span1<float> YF, Span1<float> XV, Span1<float> YV, Span2<double> XPLOT,
            Span2<double> YPLOT, int LDIM);
