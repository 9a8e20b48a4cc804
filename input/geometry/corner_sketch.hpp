// The sketch of the constructive corner bars beside the dialogue: a rectangle,
// a T section and an I section with the corner bars the dialogue places.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Fills rows 1 to 13 of columns 1 to 6 of the plot buffers (NVD rows x LDIM
// columns) with the three examples and their bars, opens the sketch window in
// the result frame and draws the axis titles. The caller names the image.
void BILDSL(InputState& s, Span2<double> XDATA, Span2<double> YDATA, int LDIM);
