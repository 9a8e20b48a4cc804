// Correction of the tendons of an existing data set.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Brings the tendons to the new count NEUN: all entered anew (no tendons before,
// or NSUP = 0), deleted by their numbers, added at the end, or corrected point
// by point. NH (the new shape) only decides the note on the straight course.
// DUMMY is a scratch list of at least NV values, zeroed when tendons are deleted.
void KOORVB(InputState& s, int NSUP, int NH, int& NEUN, Span1<float> XV, Span1<float> YV,
            Span1<float> FV, Span1<float> ZV, Span1<float> DUMMY);
