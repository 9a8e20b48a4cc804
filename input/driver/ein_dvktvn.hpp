// The main routine of the input program: the outer dialogue over base names,
// data files, target programs and output names.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "input/core/state.hpp"
#include "input/driver/existing_data_set.hpp"
#include "input/driver/new_data_set.hpp"
#include "input/driver/reader.hpp"
#include "input/geometry/preview.hpp"

namespace input {

// The messages of the analysis program's reading of the lines, none when it
// takes them.
std::vector<std::string> analysis_refusal(const std::vector<std::string>& lines, int YJTV);
std::vector<std::string> analysis_refusal_of_file(const std::string& path, int YJTV);

// The four routines the main routine hands the data set to, with their own
// argument lists; by default the routines themselves.
struct DataSetRoutines {
    std::function<decltype(DVKTVN_NEU)> neu = DVKTVN_NEU;
    std::function<decltype(EINDAT)> eindat = EINDAT;
    std::function<decltype(BITVTO_S)> preview = BITVTO_S;
    std::function<decltype(DVKTVN_ALT)> alt = DVKTVN_ALT;
    // The analysis program's reading of a data file held as lines (YJTV its
    // target): empty when it takes the file, else its message lines.
    std::function<std::vector<std::string>(const std::vector<std::string>&, int)> analysis_check =
        analysis_refusal;
    // The same on a data file on disk, named by its path.
    std::function<std::vector<std::string>(const std::string&, int)> analysis_check_file =
        analysis_refusal_of_file;
};

}  // namespace input

// Runs the whole dialogue; returns the exit status (platform::ExitStatus): 0
// when every data set completed was saved and every data file read, 1 when the
// console input ended, else what the first failure was: a data file refused, a
// data set not saved, an internal error.
int EIN_DVKTVN(InputState& s);
int EIN_DVKTVN(InputState& s, const input::DataSetRoutines& routines);
