// The result frame "Darstellung der Berechnungsergebnisse" that holds the
// section previews of the input program.
#pragma once

#include "input/core/state.hpp"

namespace input {

// Opens the frame at (WINX, WINY), WINB x WINH of MDINIT; CTRL_MDI is non-zero
// while it is open.
void open_result_frame(InputState& s);
// Closes the frame with every plot window in it; CTRL_MDI becomes 0.
void close_result_frame(InputState& s);

}  // namespace input
