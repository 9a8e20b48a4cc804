// Names typed in the dialogue as paths on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/core/state.hpp"

namespace input {

// A name without its trailing blanks.
std::string trimmed(std::string_view name);

// A typed name as a path on disk: '\' becomes '/', a relative name lies in the
// working directory of the run.
std::string on_disk(const InputState& s, std::string_view name);

// The path of an existing file of that name (also in another case), if any.
std::optional<std::string> existing(const InputState& s, std::string_view name);

// True when anything exists under that name (also in another case): not free
// for a file to be written.
bool taken(const InputState& s, std::string_view name);

}  // namespace input
