// The tendon layer generator: strands or wires in symmetric layers from the
// bottom edge, one area and one force for all.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Runs the layer dialogue for NEUN planned tendons, shows the values, fills
// tendons 1 to n and returns n in NEUN (never more than NVD).
void GEOVSB(InputState& s, int& NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV);
