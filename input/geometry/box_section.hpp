// The box section generator: a trapezoidal outer contour with a quadrilateral or
// circular void.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Asks the outer dimensions and the void, writes the mid section (XB, YB), sets
// NB of DIMS, copies the mid section into the start section (XBA, YBA) and lists
// it. Too many corners for the outline arrays: a message, KRW negated, return.
void GEOHKQ(InputState& s, int NH, Span1<float> XBA, Span1<float> YBA, Span1<float> XB,
            Span1<float> YB);
