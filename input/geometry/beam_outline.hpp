// The beam outline generator: trapezoid, T beam or I beam from a few dimensions,
// of constant height or with a pitched top chord.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Asks the widths, thicknesses and heights for the shape that NB of DIMS selects
// (4, 8 or 12 corners), fills corners 1 to NB of the start section (XBA, YBA) and
// of the mid section (XB, YB), and lists them.
void GEOBET(InputState& s, int NH, Span1<float> XBA, Span1<float> YBA, Span1<float> XB,
            Span1<float> YB);
