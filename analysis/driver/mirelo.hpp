// The analysis program's main routine: start-up, the example dialogue, the
// reading of each data file, the first plots, the load-case loop and the end of
// the program.
#pragma once

#include <functional>

#include "analysis/core/state.hpp"

// The result plot of a load case; when given, it is called in place of the plot
// window, so that a test can stand for a window that fails (negating KRW).
using ResultPlotHook = std::function<void(AnalysisState&)>;

// Runs examples until the user ends the program. Returns the exit status: 0 at
// the normal end, 1 when the console input ended at a prompt.
int MIRELO(AnalysisState& s, ResultPlotHook result_plot = nullptr);
