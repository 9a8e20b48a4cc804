// Names typed in the dialogue as paths on disk.
#include "input/core/paths.hpp"

#include "platform/files.hpp"

namespace input {

// Turns a typed name into one path through on_disk, and lets existing and taken ask the platform
// about that same path, so both judge the same place.
std::string trimmed(std::string_view name) {
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(name.substr(0, end + 1));
}

std::string on_disk(const InputState& s, std::string_view name) {
    const std::string path = platform::typed_path(std::string(name));
    // Without a working directory a relative name is passed on unchanged.
    if ((!path.empty() && path[0] == '/') || s.workdir.empty()) return path;
    return s.workdir + "/" + path;
}

std::optional<std::string> existing(const InputState& s, std::string_view name) {
    return platform::find_file(on_disk(s, name));
}

bool taken(const InputState& s, std::string_view name) {
    return platform::name_taken(on_disk(s, name));
}

}  // namespace input
