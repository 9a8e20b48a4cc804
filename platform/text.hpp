// Text handling: UTF-8 inside the program, widths counted in characters, and
// the fixed-length blank-padded texts of the shared records.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Number of characters (code points) of a UTF-8 text.
int utf8_length(std::string_view s);

// Characters first..first+count-1 (0-based character positions) of a UTF-8 text;
// a range past the end is cut.
std::string utf8_substr(std::string_view s, int first, int count);

// The text cut or padded with blanks on the right to exactly n characters.
std::string fit_width(std::string_view s, int n);

// Fixed-length text of N characters, blank-padded, as the records hold them.
// Assignment cuts or pads to N characters.
template <int N>
class Text {
public:
    Text() : s_(static_cast<std::size_t>(N), ' ') {}
    Text(std::string_view s) : s_(fit_width(s, N)) {}  // NOLINT: texts convert implicitly
    Text& operator=(std::string_view s) {
        s_ = fit_width(s, N);
        return *this;
    }
    const std::string& str() const { return s_; }
    operator std::string_view() const { return s_; }
    static constexpr int width() { return N; }
    bool operator==(std::string_view o) const { return s_ == fit_width(o, N); }

private:
    std::string s_;
};

}  // namespace platform

using platform::Text;
