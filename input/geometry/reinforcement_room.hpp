// The refusal of bar and tendon counts that would not fit the arrays.
#pragma once

#include <string>

#include "input/core/dialogue.hpp"

namespace input {

// " ***> Es können höchstens noch nn Bewehrungsstäbe angeordnet werden ! <***"
std::string room_line(int n);

// The standard refusal followed by the room line for n more bars or tendons.
Refusal room_refusal(int n);

}  // namespace input
