// Input of the concrete outline by corner coordinates: all corners of one
// section, point-wise correction, and the first input of one or two sections.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Asks corners 1 to NB clockwise from the lower left corner into slots 1 to NB.
// NBD only sizes the arrays.
void KOBQAL(InputState& s, int NBD, int NB, Span1<float> XB, Span1<float> YB);

// Corrects single corners of one section, or re-enters all of them (answer 0).
void KOBQPU(InputState& s, int NBD, int NB, Span1<float> XB, Span1<float> YB);

// First input of a free outline: the start section and, for NH != 0, the mid
// section; for NH = 0 the mid section becomes a copy. Lists the outline at the end.
void BQKOOR(InputState& s, int NH, Span1<float> XBA, Span1<float> YBA, Span1<float> XB,
            Span1<float> YB);
