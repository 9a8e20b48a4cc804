// The sketch of the constructive corner bars.
#include "input/geometry/corner_sketch.hpp"

// Stand-in: the sketch window is not drawn yet.
void BILDSL(InputState& /*s*/, Span2<double> /*XDATA*/, Span2<double> /*YDATA*/, int /*LDIM*/) {}
