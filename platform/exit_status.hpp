// The exit status of both programs: what a script that runs them can tell of
// what was done.
#pragma once

namespace platform {

enum ExitStatus : int {
    // Every data file given was read and its result written; every data set
    // the user completed was saved.
    kDone = 0,
    // The console input ended before the dialogue did.
    kInputEnded = 1,
    // A data file could not be opened or was refused as faulty.
    kDataFileRefused = 2,
    // A result file could not be created or written, or a data set was not saved.
    kOutputLost = 3,
    // An example, or a data set, was given up after an internal error.
    kInternalFailure = 4,
};

}  // namespace platform
