// Current directory, the case-tolerant file test, typed paths and the clock.
#include "platform/files.hpp"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// A UTF-8 text as characters, folded to lower case for ASCII and the
// Latin-1 letters (umlauts).
std::u32string folded(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if ((c & 0xE0U) == 0xC0U && i + 1 < s.size()) {
            cp = ((c & 0x1FU) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3FU);
            len = 2;
        } else if ((c & 0xF0U) == 0xE0U && i + 2 < s.size()) {
            cp = ((c & 0x0FU) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3FU) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3FU);
            len = 3;
        }
        if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) cp += 0x20;
        out += cp;
        i += len;
    }
    return out;
}

}  // namespace

std::string current_directory() {
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? std::string(".") : p.string();
}

namespace {
// A NUL byte ends a name for the system: such a path would name another file.
bool holds_nul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}
}  // namespace

std::optional<std::string> find_file(const std::string& path) {
    if (path.empty() || holds_nul(path)) return std::nullopt;
    std::error_code ec;
    const fs::path p(path);
    if (fs::exists(p, ec) && !fs::is_directory(p, ec)) return path;
    const std::string name = p.filename().string();
    if (name.empty()) return std::nullopt;
    const fs::path folder = p.parent_path();
    const std::u32string want = folded(name);
    std::vector<std::string> hits;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string cand = it->path().filename().string();
        if (folded(cand) == want && !it->is_directory(ec)) hits.push_back(cand);
    }
    if (hits.empty()) return std::nullopt;
    std::sort(hits.begin(), hits.end());  // several matches: the same choice every time
    return folder.empty() ? hits.front() : (folder / hits.front()).string();
}

bool name_taken(const std::string& path) {
    if (path.empty() || holds_nul(path)) return false;
    std::error_code ec;
    const fs::path p(path);
    if (fs::exists(fs::symlink_status(p, ec))) return true;
    const std::string name = p.filename().string();
    if (name.empty()) return false;
    const fs::path folder = p.parent_path();
    const std::u32string want = folded(name);
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (folded(it->path().filename().string()) == want) return true;
    }
    return false;
}

std::string typed_path(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool usable_name(std::string_view name) {
    const auto control = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    };
    if (name.empty() || std::any_of(name.begin(), name.end(), control)) return false;
    // The control characters U+0080 to U+009F: in UTF-8 the lead byte 0xC2
    // with a second byte below 0xA0. (A typed Windows-1252 byte without a
    // character, 0x81, 0x8D, 0x8F, 0x90 or 0x9D, arrives as one of them.)
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        const auto next = static_cast<unsigned char>(name[i + 1]);
        if (static_cast<unsigned char>(name[i]) == 0xC2 && next >= 0x80 && next < 0xA0)
            return false;
    }
    const std::size_t cut = name.find_last_of("\\/");
    return cut == std::string_view::npos || cut + 1 < name.size();
}

bool is_regular_file(const std::string& path) {
    if (holds_nul(path)) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

LocalTime Clock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double Clock::cpu_seconds() const {
    return static_cast<double>(std::clock()) / static_cast<double>(CLOCKS_PER_SEC);
}

}  // namespace platform
