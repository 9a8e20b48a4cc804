// The analysis program's main routine: start-up, the example dialogue, the
// reading of each data file, the first plots, the load-case loop and the end of
// the program.
#pragma once

#include "analysis/core/state.hpp"

// Runs examples until the user ends the program. Returns the exit status: 0 at
// the normal end, 1 when the console input ended at a prompt.
int MIRELO(AnalysisState& s);
