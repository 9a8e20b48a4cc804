// Correction of the non-prestressed bars of an existing data set, and the
// deletion of items from the bar or tendon lists by their numbers.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Brings the bars to the new count NEUN (deleted, added or entered anew),
// corrects the start section point by point and completes the mid section by the
// old shape NH, the new shape (NEUNH of STEU) and the start/mid answer MM of the
// outline correction. NSUP = 0 enters all bars anew; it is set to 0 when the
// beam changes between prestressed and not prestressed.
void KOORSB(InputState& s, int& NSUP, int NH, int NEUNV, int& NEUN, int MM, Span1<float> XF,
            Span1<float> YF, Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XBA,
            Span1<float> YBA, Span1<float> XB, Span1<float> YB, Span1<float> XV, Span1<float> YV,
            Span2<double> XPLOT, Span2<double> YPLOT, int LDIM);

// Asks which of NALT items are dropped to leave NEUN (< NALT), and closes the
// lists up: XFA, YFA, DE always, XF, YF when NH != 0. The answer 0 leaves the
// lists as they are, so that the caller's count drops the last items.
void BEWWEG(InputState& s, int NDIM, int NH, int NEUN, int NALT, Span1<float> XFA, Span1<float> YFA,
            Span1<float> XF, Span1<float> YF, Span1<float> DE);
