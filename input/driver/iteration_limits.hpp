// Record Nr.10: the iteration limits of the target program.
#pragma once

#include "input/core/state.hpp"

// Takes the limits from the data file read (ITEIN = 0) or starts from zero,
// shows them for correction and appends record Nr.10 to the file being written.
void ITSCHR(InputState& s, int ITEIN);
