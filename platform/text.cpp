// UTF-8 character counting and fixed-width texts.
#include "platform/text.hpp"

namespace platform {

namespace {
bool is_continuation(unsigned char c) { return (c & 0xC0U) == 0x80U; }
}  // namespace

int utf8_length(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (!is_continuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string utf8_substr(std::string_view s, int first, int count) {
    if (count <= 0 || first < 0) return {};
    std::size_t i = 0;
    int ch = 0;
    while (i < s.size() && ch < first) {
        ++i;
        while (i < s.size() && is_continuation(static_cast<unsigned char>(s[i]))) ++i;
        ++ch;
    }
    std::size_t start = i;
    int taken = 0;
    while (i < s.size() && taken < count) {
        ++i;
        while (i < s.size() && is_continuation(static_cast<unsigned char>(s[i]))) ++i;
        ++taken;
    }
    return std::string(s.substr(start, i - start));
}

std::string fit_width(std::string_view s, int n) {
    std::string out = utf8_substr(s, 0, n);
    int len = utf8_length(out);
    if (len < n) out.append(static_cast<std::size_t>(n - len), ' ');
    return out;
}

}  // namespace platform
