// Stand-in for the result frame until the window service is held by the state:
// it keeps only the control variable of the open frame.
#include "input/core/result_frame.hpp"

namespace input {

void open_result_frame(InputState& s) {
    s.contrl.CTRL_MDI = 1;
}

void close_result_frame(InputState& s) {
    s.contrl.CTRL_MDI = 0;
}

}  // namespace input
