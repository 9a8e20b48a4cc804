// The circular void of a box girder as a regular polygon of 8, 12 or 16 corners.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Writes corners IB+1 to IB+KECK of the polygon around (YM, ZM) with radius RR
// into XB, YB, from the corner below and left of the centre along the bottom to
// the right (against the sense of the outer contour), and repeats the first
// corner at IB+KECK+1. Any count other than 8, 12 or 16 writes nothing.
void GEOHKR(InputState& s, int IB, int KECK, float YM, float ZM, float RR, Span1<float> XB,
            Span1<float> YB);
