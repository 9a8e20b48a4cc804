// The result frame "Darstellung der Berechnungsergebnisse" that holds the plot
// windows, opened and closed through the window service with its control
// variable CTRL_MDI.
#pragma once

#include "analysis/core/state.hpp"

// Opens the frame at the position and size of MDINIT; CTRL_MDI becomes non-zero.
void open_result_frame(AnalysisState& s);

// Closes the frame with all plot windows in it; CTRL_MDI becomes 0.
void close_result_frame(AnalysisState& s);
