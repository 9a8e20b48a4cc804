// Deletion and insertion of corner points of an existing outline, with the
// conversions between the generated I and T sections.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Brings the outline from NALT down to NEUN corners: by a list of corners to
// delete, by dropping the bottom flange of an I section (12 -> 8), or by the
// entry of all corners. The mid section (XB, YB) follows when NH != 0. NB of DIMS
// becomes NEUN.
void ECKWEG(InputState& s, int NH, int NEUN, int NALT, Span1<float> XBA, Span1<float> YBA,
            Span1<float> XB, Span1<float> YB);

// Brings the outline from NALT up to NEUN corners: a bottom flange added to a T
// section (8 -> 12) by coordinates or by its dimensions, else the entry of all
// corners. The mid section follows when NH != 0. NB of DIMS becomes NEUN.
void ECKHIN(InputState& s, int NH, int NEUN, int NALT, Span1<float> XBA, Span1<float> YBA,
            Span1<float> XB, Span1<float> YB);
