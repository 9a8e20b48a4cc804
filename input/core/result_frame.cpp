// The result frame of the input program: the window service's frame at the
// place and size of MDINIT, and its control variable CTRL_MDI.
#include "input/core/result_frame.hpp"

namespace input {

void open_result_frame(InputState& s) {
    s.windows->open_frame(s.mdinit.WINX, s.mdinit.WINY, s.mdinit.WINB, s.mdinit.WINH,
                          "Darstellung der Berechnungsergebnisse");
    s.contrl.CTRL_MDI = 1;
}

void close_result_frame(InputState& s) {
    s.windows->close_frame();
    s.contrl.CTRL_MDI = 0;
}

}  // namespace input
