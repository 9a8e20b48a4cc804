// The sketch of the constructive corner bars beside the dialogue.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Stand-in until the sketch is drawn: draws nothing and changes nothing.
void BILDSL(InputState& s, Span2<double> XDATA, Span2<double> YDATA, int LDIM);
