// Text handling: UTF-8 inside the program, widths counted in characters, and
// the fixed-length blank-padded texts of the shared records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Number of characters (code points) of a UTF-8 text.
int utf8_length(std::string_view s);

// Characters first..first+count-1 (0-based character positions) of a UTF-8 text;
// a range past the end is cut.
std::string utf8_substr(std::string_view s, int first, int count);

// The text cut or padded with blanks on the right to exactly n characters.
std::string fit_width(std::string_view s, int n);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool is_valid_utf8(std::string_view s);

// Windows-1252 bytes as UTF-8 (0x80 is the euro sign; the five unassigned
// bytes map to the control characters of the same number).
std::string cp1252_to_utf8(std::string_view bytes);

// One line of a text file as the program holds it: valid UTF-8 stays as it is,
// anything else is read as Windows-1252; a trailing carriage return is dropped
// and tabs become blanks.
std::string decode_line(std::string_view bytes);

// The text with every control character (below 0x20, 0x7F and 0x80..0x9F)
// replaced by '?', so that text from a file cannot steer the terminal.
std::string printable(std::string_view s);

// The characters of a UTF-8 text, one element per character.
std::vector<std::string_view> utf8_chars(std::string_view s);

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
