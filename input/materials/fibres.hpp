// Steel-fibre data of ultra-high-performance concrete and the prestress loss used
// with the computed creep coefficient.
#pragma once

#include "input/core/state.hpp"

// Shows the fibre data when FLK (to the nearest whole number) is 0 or more,
// otherwise asks for all of them.
void UHFB_DAT(InputState& s);

// Asks for the prestress loss FCSR (0 < FCSR < 1) when it is 0, otherwise shows
// it and keeps it on RETURN.
void FAKCSR(InputState& s, float& FCSR);
