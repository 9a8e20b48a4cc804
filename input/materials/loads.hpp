// The control numbers and load cases of both target programs, appended to the
// data file being written, which they complete.
#pragma once

#include "input/core/state.hpp"

// Load cases of an analysis data file.
void LASTTV(InputState& s);
// Load cases of a buckling data file.
void LASTKR(InputState& s);
