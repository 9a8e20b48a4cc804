// The section dimensions of GEOM derived from the corners of the outline.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Sets the ten words of GEOM from corners 1 to NB of the start section (XBA, YBA)
// and, for NH != 0, the smallest z of the mid section (YB). Widths and thicknesses
// come from fixed corners of the generated shapes of 4, 8 and 12 corners.
void BQABMS(InputState& s, int NBD, int NB, int NH, Span1<float> XBA, Span1<float> YBA,
            Span1<float> YB);
