// The analysis program's main routine: start-up, the example dialogue, the
// reading of each data file, the first plots, the load-case loop and the end of
// the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/core/state.hpp"

// The result plot of a load case; when given, it is called in place of the plot
// window, so that a test can stand for a window that fails (negating KRW).
using ResultPlotHook = std::function<void(AnalysisState&)>;

// Runs examples until the user ends the program. Returns the exit status
// (platform::ExitStatus): 0 when every data file given was read and its result
// written, 1 when the console input ended at a prompt, else what the first
// failure was: a data file refused, a result file lost, an internal error.
int MIRELO(AnalysisState& s, ResultPlotHook result_plot = nullptr);

// What the analysis program's own reading makes of a data file held as lines:
// records Nr.1 to Nr.10 with their checks, the class laws and their fit, and,
// for an analysis data file (YJTV 0), every control and load line. The console
// text of a refusal (its message and the echoed line) is in `messages`.
struct DataFileCheck {
    bool accepted = true;
    std::vector<std::string> messages;
};
DataFileCheck check_data_file(const std::vector<std::string>& lines, int YJTV);
// The same on the data file at `path`, read as the analysis program reads it from disk.
DataFileCheck check_data_file_at(const std::string& path, int YJTV);
