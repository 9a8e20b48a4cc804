// The main routine of the input program: the outer dialogue over base names,
// data files, target programs and output names.
#pragma once

#include <functional>

#include "input/core/state.hpp"
#include "input/driver/existing_data_set.hpp"
#include "input/driver/new_data_set.hpp"
#include "input/driver/reader.hpp"
#include "input/geometry/preview.hpp"

namespace input {

// The four routines the main routine hands the data set to, with their own
// argument lists; by default the routines themselves.
struct DataSetRoutines {
    std::function<decltype(DVKTVN_NEU)> neu = DVKTVN_NEU;
    std::function<decltype(EINDAT)> eindat = EINDAT;
    std::function<decltype(BITVTO_S)> preview = BITVTO_S;
    std::function<decltype(DVKTVN_ALT)> alt = DVKTVN_ALT;
};

}  // namespace input

// Runs the whole dialogue; returns the exit status: 0 at its normal end, 1 when
// the console input ended.
int EIN_DVKTVN(InputState& s);
int EIN_DVKTVN(InputState& s, const input::DataSetRoutines& routines);
