// UTF-8 character counting and fixed-width texts.
#include "platform/text.hpp"

namespace platform {

namespace {
// Bytes from outside enter through decode_line, which keeps valid UTF-8 and converts anything else
// from Windows-1252; printable masks control characters in text on its way out. The counting,
// cutting and splitting functions find characters by one test: a byte of the form 10xxxxxx
// continues a character, any other byte starts one. They do not validate, so they count code
// points only in well-formed text. No state is shared between calls.
bool is_continuation(unsigned char c) {
    return (c & 0xC0U) == 0x80U;
}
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
    // Each round takes one byte and then its continuation bytes, so i rests only on a character
    // start or the end. When first lies past the end, i reaches s.size() and the result is empty.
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
    // Padding counts characters, not bytes: a two-byte character fitted to 3 gets two blanks and
    // fills 4 bytes. A zero or negative n gives an empty text.
    if (len < n) out.append(static_cast<std::size_t>(n - len), ' ');
    return out;
}

}  // namespace platform

namespace platform {

namespace {

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0U | (c >> 6));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        // 0x20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0U | (c >> 12));
        out += static_cast<char>(0x80U | ((c >> 6) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (c >> 18));
        out += static_cast<char>(0x80U | ((c >> 12) & 0x3FU));
        out += static_cast<char>(0x80U | ((c >> 6) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    }
}

// Windows-1252 characters of the bytes 0x80..0x9F; the unassigned bytes keep
// their own number (control characters).
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

bool is_valid_utf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length; a smaller result is an overlong form,
        // such as C0 80 for 0.
        char32_t min = 0;
        if ((c & 0xE0U) == 0xC0U) {
            len = 2;
            cp = c & 0x1FU;
            min = 0x80;
        } else if ((c & 0xF0U) == 0xE0U) {
            len = 3;
            cp = c & 0x0FU;
            min = 0x800;
        } else if ((c & 0xF8U) == 0xF0U) {
            len = 4;
            cp = c & 0x07U;
            min = 0x10000;
        } else {
            return false;
        }
        // Tested before the loop, so that a character cut off at the end fails and s is not read
        // past its end.
        if (i + static_cast<std::size_t>(len) > n) return false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if (!is_continuation(cc)) return false;
            cp = (cp << 6) | (cc & 0x3FU);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(len);
    }
    return true;
}

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            append_utf8(out, kCp1252High[c - 0x80]);
        else
            append_utf8(out, c);
    }
    return out;
}

std::string decode_line(std::string_view bytes) {
    if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
    // The choice covers the whole line: one invalid byte makes every byte count as Windows-1252,
    // so a valid C3 A9 elsewhere in it becomes two characters.
    std::string out = is_valid_utf8(bytes) ? std::string(bytes) : cp1252_to_utf8(bytes);
    // Replacing single bytes cannot damage a character, as all bytes of a multi-byte one are 0x80
    // or above.
    for (char& c : out)
        if (c == '\t') c = ' ';
    return out;
}

std::string printable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) {
            // Line feeds are masked too, so a caller adds its line end afterwards.
            out += '?';
        } else if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(s[i + 1]) <= 0x9F) {
            out += '?';  // U+0080..U+009F
            // Skips the second byte, so that the pair gives one '?'. C2 A0 and above pass
            // unchanged.
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::vector<std::string_view> utf8_chars(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i + 1;
        while (j < s.size() && is_continuation(static_cast<unsigned char>(s[j]))) ++j;
        // The elements are views into the bytes of s, which must outlive the result.
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace platform
