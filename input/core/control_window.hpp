// The explanation window of the sibling program's control numbers.
#pragma once

#include "input/core/state.hpp"

// Explains the output control numbers LZA, LI and LM of a buckling data file's
// load case and names the manual's chapter KPNR; returns when the window is closed.
void YJ_ERL(InputState& s, int KPNR);
