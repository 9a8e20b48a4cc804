// The listing of the concrete outline: one section, or start and mid section side by side.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Lists corners 1 to NB (of DIMS) on the console: XBA, YBA alone for NH <= 0,
// beside XB, YB for a pitched top chord (NH > 0).
void BQSAUS(InputState& s, int NH, Span1<float> XBA, Span1<float> YBA, Span1<float> XB,
            Span1<float> YB);
