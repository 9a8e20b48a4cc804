// The explanation window of the control numbers: the window's format pieces
// printed on the terminal in a frame, then a wait for RETURN in place of the
// window's close button.
#pragma once

#include <string>
#include <vector>

#include "platform/units.hpp"

namespace platform {

// Renders the pieces and waits for one answer line. The pieces are the
// window's format texts in sending order (a trailing "&" continues the
// window): "%ca[...]" the caption; "%nl" a new line, "%2nl" an empty line
// first; literal text continues the current line; "%2wd" writes the next
// integer item as I2; "%fn[...]" (a font) has no effect; "%cn%9bt[TEXT]" a
// button "[TEXT]" centred. End of input at the wait throws ConsoleEnd.
void explanation_window(Console& console, const std::vector<std::string>& pieces,
                        const std::vector<int>& items);

}  // namespace platform
