// The field notation: a parser for formats, the writer with the runtime's
// output rules, and the reader with the data-file reading rules.
#include "platform/fields.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "platform/errors.hpp"
#include "platform/numeric.hpp"
#include "platform/text.hpp"

namespace fields {

namespace {

// ---------------------------------------------------------------- formats

enum class Kind { Group, Int, Fixed, Exp, Alpha, Skip, Scale, Slash, Literal, KeepCursor };

// One item of a parsed format. The meaning of w depends on the kind: "3F8.2" gives repeat 3, w 8
// and d 2, whereas "5X" puts its count into w and leaves repeat at 1, and "-2P" stores -2 in w.
struct Node {
    Kind kind = Kind::Group;
    int repeat = 1;
    int w = 0;  // field width (Alpha: -1 for the whole text), blanks of nX, k of kP
    int d = 0;  // decimals of Fw.d and Ew.d
    std::string text;
    std::vector<Node> items;
};

// The position comes in counted from 0 and is reported counted from 1.
[[noreturn]] void bad_format(std::string_view format, std::size_t pos, const char* why) {
    throw InternalError("format " + std::string(format) + ": " + why + " at position " +
                        std::to_string(pos + 1));
}

// Recursive descent over the format text, with p_ as the only cursor. parse_items collects items
// up to a closing character, and parse_item calls it again for a nested group. Literal texts are
// copied into the nodes, so the result does not depend on the format text afterwards. Faults end
// in bad_format, which throws.
class Parser {
public:
    explicit Parser(std::string_view f) : f_(f) {}

    // The items of the format; an enclosing pair of parentheses is optional.
    std::vector<Node> parse() {
        skip_space();
        std::size_t end = f_.size();
        while (end > p_ && is_space(f_[end - 1])) --end;
        // The outer parentheses are dropped only if they belong together. In "(I2),(I3)" the first
        // one closes before the end, so both groups survive as items. This matters to Writer::run,
        // which resumes at the last group on the top level.
        if (p_ < end && f_[p_] == '(' && matching(p_) == end - 1) {
            ++p_;
            auto items = parse_items(')');
            // parse_items stops on the closing parenthesis without consuming it, so the caller
            // steps over it.
            ++p_;
            skip_separators();
            if (p_ != f_.size()) bad_format(f_, p_, "text after the closing parenthesis");
            return items;
        }
        // Here the list runs to the end of the text. A stray ")" reaches parse_item and is refused
        // as an unknown descriptor.
        auto items = parse_items('\0');
        return items;
    }

private:
    static bool is_space(char c) { return c == ' ' || c == '\t'; }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    static char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

    void skip_space() {
        while (p_ < f_.size() && is_space(f_[p_])) ++p_;
    }
    void skip_separators() {
        while (p_ < f_.size() && (is_space(f_[p_]) || f_[p_] == ',')) ++p_;
    }

    // Position of the parenthesis that closes the one at `open`, skipping literals.
    std::size_t matching(std::size_t open) const {
        int depth = 0;
        for (std::size_t i = open; i < f_.size(); ++i) {
            const char c = f_[i];
            // Parentheses inside a literal must not count, so the whole literal is passed over. A
            // doubled quote stands for a quote character and does not end it.
            if (c == '\'' || c == '"') {
                ++i;
                while (i < f_.size()) {
                    if (f_[i] == c) {
                        if (i + 1 < f_.size() && f_[i + 1] == c) {
                            i += 2;
                            continue;
                        }
                        break;
                    }
                    ++i;
                }
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (--depth == 0) return i;
            }
        }
        return std::string_view::npos;
    }

    // Returns nothing when no digit stands at the cursor, which callers must tell apart from a
    // written 0.
    std::optional<int> number() {
        if (p_ >= f_.size() || !is_digit(f_[p_])) return std::nullopt;
        long v = 0;
        while (p_ < f_.size() && is_digit(f_[p_])) {
            v = v * 10 + (f_[p_] - '0');
            // Tested after every digit, so the value cannot overflow however long the digit string
            // is. 100000 is still accepted.
            if (v > 100000) bad_format(f_, p_, "number too large");
            ++p_;
        }
        return static_cast<int>(v);
    }

    int required_number(const char* why) {
        skip_space();
        auto n = number();
        if (!n) bad_format(f_, p_, why);
        return *n;
    }

    // Separators are skipped but not required, so "I2F5.1" gives the same two items as "I2,F5.1".
    // On return the cursor stands on the closing character, or at the end of the text if close is
    // '\0'.
    std::vector<Node> parse_items(char close) {
        std::vector<Node> items;
        for (;;) {
            skip_separators();
            if (p_ >= f_.size()) {
                if (close != '\0') bad_format(f_, p_, "missing closing parenthesis");
                return items;
            }
            if (f_[p_] == close) return items;
            items.push_back(parse_item());
        }
    }

    std::string literal() {
        const char q = f_[p_++];
        std::string s;
        for (;;) {
            if (p_ >= f_.size()) bad_format(f_, p_, "unterminated literal");
            // Two quotes in a row yield one, so 'it''s' gives it's; a single one ends the literal.
            if (f_[p_] == q) {
                if (p_ + 1 < f_.size() && f_[p_ + 1] == q) {
                    s += q;
                    p_ += 2;
                    continue;
                }
                ++p_;
                return s;
            }
            s += f_[p_++];
        }
    }

    Node parse_item() {
        Node n;
        bool negative = false;
        if (f_[p_] == '-' || f_[p_] == '+') {
            negative = f_[p_] == '-';
            ++p_;
            if (p_ >= f_.size() || !is_digit(f_[p_])) bad_format(f_, p_, "sign without a number");
        }
        std::optional<int> count = number();
        skip_space();
        if (p_ >= f_.size()) bad_format(f_, p_, "count without a descriptor");
        const char c = upper(f_[p_]);
        if (negative && c != 'P') bad_format(f_, p_, "negative count");
        // P is handled before the test for a zero count because 0P is meaningful: it sets the
        // scale factor back to none. It is also the only descriptor that takes a sign.
        if (c == 'P') {
            if (!count) bad_format(f_, p_, "P without a scale factor");
            ++p_;
            n.kind = Kind::Scale;
            n.w = negative ? -*count : *count;
            return n;
        }
        if (count && *count < 1) bad_format(f_, p_, "zero count");
        const int r = count.value_or(1);
        if (c == 'X') {
            ++p_;
            n.kind = Kind::Skip;
            n.w = r;
            return n;
        }
        n.repeat = r;
        if (c == '(') {
            // Looking for the partner first lets the error point at the opening parenthesis
            // instead of the end of the format.
            const std::size_t close = matching(p_);
            if (close == std::string_view::npos) bad_format(f_, p_, "missing closing parenthesis");
            ++p_;
            n.kind = Kind::Group;
            n.items = parse_items(')');
            ++p_;
            return n;
        }
        if (c == '\'' || c == '"') {
            n.kind = Kind::Literal;
            n.text = literal();
            return n;
        }
        if (c == '/') {
            ++p_;
            n.kind = Kind::Slash;
            return n;
        }
        if (c == '\\' || c == '$') {
            ++p_;
            n.kind = Kind::KeepCursor;
            return n;
        }
        if (c == 'I' || c == 'F' || c == 'E') {
            ++p_;
            n.kind = c == 'I' ? Kind::Int : (c == 'F' ? Kind::Fixed : Kind::Exp);
            n.w = required_number("missing field width");
            if (n.w < 1) bad_format(f_, p_, "zero field width");
            // F and E need the point and the decimals written out: "F5.0" is accepted, "F5" is
            // not.
            if (n.kind != Kind::Int) {
                skip_space();
                if (p_ >= f_.size() || f_[p_] != '.') bad_format(f_, p_, "missing decimals");
                ++p_;
                n.d = required_number("missing decimals");
            }
            return n;
        }
        if (c == 'A') {
            ++p_;
            n.kind = Kind::Alpha;
            skip_space();
            auto w = number();
            n.w = w ? *w : -1;
            if (n.w == 0) bad_format(f_, p_, "zero field width");
            return n;
        }
        bad_format(f_, p_, "unknown descriptor");
    }

    std::string_view f_;
    std::size_t p_ = 0;
};

bool is_data(Kind k) {
    return k == Kind::Int || k == Kind::Fixed || k == Kind::Exp || k == Kind::Alpha;
}

// Searches nested groups too. Writer::run relies on the answer before repeating items, since a
// repetition without a data item would use up no value and go on forever.
bool has_data(std::span<const Node> items) {
    for (const Node& n : items)
        if (is_data(n.kind) || (n.kind == Kind::Group && has_data(n.items))) return true;
    return false;
}

// The program's formats are a fixed set of texts, and the iteration protocol
// writes the same few lines thousands of times: each format is parsed once per
// thread. A program that built formats without end would stop filling the
// cache at its bound and parse the rest every time.
struct FormatHash {
    using is_transparent = void;
    // Together with is_transparent this lets the cache be searched by a string_view, without
    // building a std::string for each lookup.
    std::size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

// A reference to a cached entry stays good for the life of the thread, because nothing is erased
// and an unordered_map does not move its elements when it grows. Once the cache is full, the
// result lives in uncached and is overwritten by the next format parsed that way. A faulty format
// throws before anything is stored.
const std::vector<Node>& parsed(std::string_view format) {
    constexpr std::size_t kMaxCached = 4096;
    thread_local std::unordered_map<std::string, std::vector<Node>, FormatHash, std::equal_to<>>
        cache;
    thread_local std::vector<Node> uncached;
    if (const auto it = cache.find(format); it != cache.end()) return it->second;
    auto items = Parser(format).parse();
    if (cache.size() < kMaxCached)
        return cache.emplace(std::string(format), std::move(items)).first->second;
    uncached = std::move(items);
    return uncached;
}

// ---------------------------------------------------------------- numbers

// The exact decimal value of a binary number: 0.digits x 10^exp, digits without
// leading or trailing zeros (empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    // Power of ten with the point in front of all digits: 123.5 has digits "1235" and exp 3,
    // 0.0625 has digits "625" and exp -1.
    int exp = 0;
};

// x must be finite, since the code looks for the "e" of the printed number. The sign is taken
// separately with signbit, so a negative zero keeps its mark although its digits are empty.
Decimal exact_decimal(double x, bool single) {
    Decimal r;
    r.negative = std::signbit(x);
    if (x == 0.0) return r;
    // Enough digits to hold every float, resp. double, exactly.
    const int precision = single ? 160 : 780;
    // The longest text takes 788 characters: the first digit, the point, 780 decimals, an exponent
    // such as "e-324" and the terminator.
    char buf[800];
    std::snprintf(buf, sizeof buf, "%.*e", precision, std::fabs(x));
    std::string_view s(buf);
    const std::size_t e = s.find('e');
    r.digits.reserve(static_cast<std::size_t>(precision) + 1);
    r.digits += s[0];
    r.digits.append(s.substr(2, e - 2));
    int ex = 0;
    // from_chars does not accept a leading plus sign, so it is stepped over; a minus sign is left
    // for it to read.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), ex);
    // The printed form has one digit before the point, Decimal has none. 1.25e+02 therefore
    // becomes digits "125" with exp 3.
    r.exp = ex + 1;
    while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
    return r;
}

// The value to 40 significant digits, correctly rounded as printf's "%.39e"
// rounds it (the standard's conversion, without printf's multiple-precision
// arithmetic): a fraction of the work of the exact expansion, and enough for
// every field this program writes (see rounding_digits).
Decimal short_decimal(double x) {
    Decimal r;
    r.negative = std::signbit(x);
    if (x == 0.0) return r;
    constexpr int kPrecision = 39;  // digits after the first
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                         std::chars_format::scientific, kPrecision);
    // The fallback asks for the longer expansion, which holds a float exactly as well.
    if (ec != std::errc()) return exact_decimal(x, false);
    std::string_view s(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = s.find('e');
    r.digits += s[0];
    r.digits.append(s.substr(2, e - 2));
    int ex = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), ex);
    r.exp = ex + 1;
    while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
    return r;
}

// The digits to round at `keep(exp)` places, rounding halves away from zero.
// The 40-digit value gives the same result as the exact one except where its
// own rounding lifted a value just below a half at that place to exactly a
// half (a 5 as its last digit there), or where the place lies beyond its
// digits; then the exact expansion decides.
template <class Keep>
Decimal rounding_digits(double x, bool single, Keep keep) {
    Decimal dec = short_decimal(x);
    if (dec.digits.empty()) return dec;
    const int k = keep(dec.exp);
    // At k = 39 the first dropped digit would be the fortieth, which is itself the product of
    // rounding and cannot decide.
    const bool beyond = k >= 39;
    // A true half such as 2.5 at k = 1 also meets this test; the exact expansion then simply
    // confirms it.
    const bool half =
        k >= 0 && static_cast<std::size_t>(k) + 1 == dec.digits.size() && dec.digits.back() == '5';
    if (beyond || half) return exact_decimal(x, single);
    return dec;
}

// round(0.digits x 10^places) as a digit string of at least one digit, halves
// rounded away from zero (the digits are exact, so a 5 in the first dropped
// place means at least one half).
std::string round_to_integer(const std::string& digits, int places) {
    // With fewer than zero places the value is below 0.1 in units of the last place kept and
    // cannot round up. At exactly zero places it still can: digits "6" give "1", digits "4" give
    // "0".
    if (places < 0 || digits.empty()) return "0";
    const auto keep = static_cast<std::size_t>(places);
    std::string n = digits.substr(0, std::min(keep, digits.size()));
    // Places beyond the known digits are filled with zeros, so "5" at 3 places becomes "500".
    if (n.size() < keep) n.append(keep - n.size(), '0');
    const bool up = keep < digits.size() && digits[keep] >= '5';
    if (up) {
        // Carries the increment to the left through the nines: "1996" at 3 places goes from "199"
        // to "200". If every digit is a nine, or none was kept, the loop runs off the front and a
        // 1 is added there, so "999" at 2 places gives "100".
        int i = static_cast<int>(n.size()) - 1;
        while (i >= 0 && n[static_cast<std::size_t>(i)] == '9')
            n[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            // All nines rounded up: one more digit in front.
            std::string carried(1, '1');
            carried += n;
            n.swap(carried);
        } else
            ++n[static_cast<std::size_t>(i)];
    }
    if (n.empty()) return std::string(1, '0');
    return n;
}

std::string stars(int w) {
    return std::string(static_cast<std::size_t>(w), '*');
}

// Right-aligns in w columns counted in characters, not bytes. A text that is too long is replaced
// by w stars and not cut, so that a shortened number cannot be mistaken for a value.
std::string right(const std::string& s, int w) {
    const int len = platform::utf8_length(s);
    if (len > w) return stars(w);
    return std::string(static_cast<std::size_t>(w - len), ' ') + s;
}

// Numbers written without a finite value, in this thread (see non_finite_written).
thread_local unsigned long non_finite_tally = 0;

std::optional<std::string> non_finite(double x, int w) {
    if (std::isnan(x)) return right(w >= 3 ? "NaN" : "", w);
    if (std::isinf(x)) {
        const std::string sign = x < 0 ? "-" : "";
        // The long word needs 8 columns plus one for a sign, so minus infinity in 8 columns is
        // written as "-Inf".
        if (w >= static_cast<int>(sign.size()) + 8) return right(sign + "Infinity", w);
        return right(sign + "Inf", w);
    }
    return std::nullopt;
}

// The zero before the point is dropped only when the field would otherwise be
// too narrow (F4.2 of 0.35 gives "0.35", F3.2 gives ".35", F4.2 of -0.35 "-.35").
bool room_for_zero(const std::string& s, int w) {
    return static_cast<int>(s.size()) <= w;
}

std::string format_int(long long v, int w) {
    return right(std::to_string(v), w);
}

// The text of an F field without its leading blanks, or nothing when it does not
// fit into w characters. x is finite.
std::optional<std::string> fixed_text(double x, bool single, int w, int d, int scale) {
    // The place given here must equal the one passed to round_to_integer below, where exp already
    // contains the scale. Otherwise the test for a half would look at the wrong digit.
    Decimal dec = rounding_digits(x, single, [&](int exp) { return exp + scale + d; });
    if (!dec.digits.empty()) dec.exp += scale;
    // The value is rounded as an integer in units of the last decimal and the point is set
    // afterwards. For 0.0625 with d = 2 the digits "625" at -1 + 2 = 1 place give "6"; padding to
    // d + 1 digits makes it "006", which splits into "0" and "06".
    std::string n = round_to_integer(dec.digits, dec.exp + d);
    const bool zero = n.find_first_not_of('0') == std::string::npos;
    if (n.size() < static_cast<std::size_t>(d) + 1)
        n.insert(0, static_cast<std::size_t>(d) + 1 - n.size(), '0');
    std::string ip = n.substr(0, n.size() - static_cast<std::size_t>(d));
    const std::string fp = n.substr(n.size() - static_cast<std::size_t>(d));
    // A negative value that rounds to zero loses its sign: -0.001 with two decimals is written
    // "0.00".
    const std::string sign = (dec.negative && !zero) ? "-" : "";
    std::string s = sign + ip + "." + fp;
    // With d = 0 the zero has to stay, since a point alone would show no digit.
    if (ip == "0" && d > 0 && !room_for_zero(s, w)) s = sign + "." + fp;
    if (static_cast<int>(s.size()) > w) return std::nullopt;
    return s;
}

std::string format_fixed(double x, bool single, int w, int d, int scale) {
    // Infinities and NaN must be dealt with here because fixed_text can only take finite numbers.
    if (auto s = non_finite(x, w)) return *s;
    const auto t = fixed_text(x, single, w, d, scale);
    return t ? right(*t, w) : stars(w);
}

// The text of an E field without its leading blanks, or nothing when it does not
// fit into w characters. x is finite.
std::optional<std::string> exp_text(double x, bool single, int w, int d, int k) {
    // k digits stand before the point; a k of zero or less puts -k zeros after it instead. Outside
    // this range no significant digit would be left after the zeros, or the decimals would not
    // suffice for k digits.
    if (k <= -d || k >= d + 2) return std::nullopt;
    // Number of significant digits shown. With d = 3, the value 1234.5 gives "1.235E+03" for k = 1
    // (4 digits), "0.123E+04" for k = 0 (3 digits) and "0.012E+05" for k = -1 (2 digits).
    const int sig = k > 0 ? d + 1 : d + k;
    const Decimal dec = rounding_digits(x, single, [&](int) { return sig; });
    std::string n;
    int exp = 0;
    if (dec.digits.empty()) {
        n.assign(static_cast<std::size_t>(sig), '0');
    } else {
        n = round_to_integer(dec.digits, sig);
        exp = dec.exp;
        // For 9.996 at 3 digits rounding returns "1000". Dropping the last zero and raising exp
        // restores the length, and with k = 1 the field reads "1.00E+01".
        if (static_cast<int>(n.size()) > sig) {  // 9.99.. rounded up to 10.0..
            n.pop_back();
            ++exp;
        }
    }
    std::string ip;
    std::string mant;
    if (k > 0) {
        // A zero shows a single 0 before the point whatever k is, and its decimals are refilled to
        // match.
        ip = dec.digits.empty() ? "0" : n.substr(0, static_cast<std::size_t>(k));
        mant = n.substr(static_cast<std::size_t>(k));
        if (dec.digits.empty()) mant.assign(static_cast<std::size_t>(d - k + 1), '0');
    } else {
        ip = "0";
        mant = std::string(static_cast<std::size_t>(-k), '0') + n;
    }
    const int e = dec.digits.empty() ? 0 : exp - k;
    const int ae = e < 0 ? -e : e;
    std::string et;
    // The exponent part takes four columns either way: from 100 on the letter E gives way to the
    // third digit, as in "+123" or "-100".
    if (ae <= 99)
        et = std::string("E") + (e < 0 ? "-" : "+") + (ae < 10 ? "0" : "") + std::to_string(ae);
    else if (ae <= 999)
        et = std::string(e < 0 ? "-" : "+") + std::to_string(ae);
    else
        return std::nullopt;
    const bool zero = dec.digits.empty();
    const std::string sign = (dec.negative && !zero) ? "-" : "";
    std::string s = sign + ip + "." + mant + et;
    if (ip == "0" && !room_for_zero(s, w)) s = sign + "." + mant + et;
    if (static_cast<int>(s.size()) > w) return std::nullopt;
    return s;
}

std::string format_exp(double x, bool single, int w, int d, int k) {
    if (auto s = non_finite(x, w)) return *s;
    const auto t = exp_text(x, single, w, d, k);
    return t ? right(*t, w) : stars(w);
}

// A value too wide for its F field, in the widest form the field's columns hold:
// the same field with fewer decimals, else the exponent form 1PEw.d with the
// most decimals that fit. Nothing when no form fits.
std::optional<std::string> fitted_fixed(double x, bool single, int w, int d, int scale) {
    if (!std::isfinite(x)) return std::nullopt;
    // A value other than 0 that the field would show as 0 (where 0 often stands
    // for a default) keeps its value in the exponent form.
    const auto shows_zero = [](const std::string& t) {
        return t.find_first_of("123456789") == std::string::npos;
    };
    // Gives up decimals one at a time: 12345.678 in F7.3 does not fit with 3 or 2 of them and is
    // written "12345.7".
    for (int dd = d; dd >= 0; --dd) {
        auto t = fixed_text(x, single, w, dd, scale);
        // Fewer decimals could not bring the value back either, so the search ends here. 0.0004 in
        // F8.2 would show "0.00" and is written "4.00E-04" by the loop below.
        if (t && x != 0.0 && shows_zero(*t)) break;
        if (t) return right(*t, w);
    }
    // Starting at w decimals is certain to be too wide, so the first hit on the way down has the
    // most decimals that fit.
    for (int dd = w; dd >= 0; --dd) {
        if (auto t = exp_text(x, single, w, dd, 1)) return right(*t, w);
    }
    return std::nullopt;
}

std::string format_alpha(const std::string& text, int w) {
    // A negative width stands for A without a number and takes the text as it is. Otherwise "ABC"
    // under A2 is cut to "AB", and "AB" under A5 gets three blanks in front.
    if (w < 0) return text;
    const int len = platform::utf8_length(text);
    if (len >= w) return platform::utf8_substr(text, 0, w);
    return std::string(static_cast<std::size_t>(w - len), ' ') + text;
}

// ---------------------------------------------------------------- writer

class Writer {
public:
    // The values are held by reference, so the list must outlive the writer.
    explicit Writer(const Values& v, bool fitted = false) : values_(v), fitted_(fitted) {}

    const std::optional<Unfit>& unfit() const { return unfit_; }

    std::vector<std::string> run(const std::vector<Node>& items) {
        // The result turns false once a data item finds no value left, or in fitted mode when a
        // value does not fit; either ends all output.
        bool go = run_items(items, 0);
        std::size_t from = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == Kind::Group) from = i;
        const std::span<const Node> tail(items.begin() + static_cast<std::ptrdiff_t>(from),
                                         items.end());
        // A tail without data items would never advance next_, so the leftover values are ignored
        // in that case.
        if (go && next_ < values_.size() && has_data(tail)) {
            while (go && next_ < values_.size()) {
                end_record();
                go = run_items(items, from);
            }
        }
        // The open record is added even if it is empty, so at least one record results. The next
        // line moves the records out, so run serves for one call per writer.
        records_.push_back(cur_);
        return std::move(records_);
    }

private:
    void end_record() {
        records_.push_back(cur_);
        cur_.clear();
        col_ = 0;
        len_ = 0;
    }

    void put(const std::string& s) {
        // Blanks from nX are written only when something follows them, so a skip at the end of a
        // record leaves no trailing blanks.
        if (col_ > len_) {
            cur_.append(static_cast<std::size_t>(col_ - len_), ' ');
            len_ = col_;
        }
        cur_ += s;
        col_ += platform::utf8_length(s);
        len_ = col_;
    }

    bool run_items(const std::vector<Node>& items, std::size_t from) {
        for (std::size_t i = from; i < items.size(); ++i)
            if (!run_node(items[i])) return false;
        return true;
    }

    bool run_node(const Node& n) {
        if (n.kind == Kind::Scale) {
            scale_ = n.w;
            f_scaled_ = true;
            return true;
        }
        // The flag is copied before it is cleared, so all three fields of "2P3F6.2" are scaled,
        // whereas in "2PF6.2,F6.2" only the first is. A group does not clear it on entry, which
        // lets the factor reach the first item inside.
        const bool scaled = f_scaled_;
        if (n.kind != Kind::Group) f_scaled_ = false;
        switch (n.kind) {
            case Kind::Group:
                for (int r = 0; r < n.repeat; ++r)
                    if (!run_items(n.items, 0)) return false;
                f_scaled_ = false;
                return true;
            case Kind::Literal:
                for (int r = 0; r < n.repeat; ++r) put(n.text);
                return true;
            case Kind::Skip:
                col_ += n.w;
                return true;
            case Kind::Slash:
                for (int r = 0; r < n.repeat; ++r) end_record();
                return true;
            case Kind::KeepCursor:
                return true;
            default:
                for (int r = 0; r < n.repeat; ++r) {
                    // Output stops at the first data item without a value, so literals standing
                    // before that item are still written.
                    if (next_ >= values_.size()) return false;
                    if (fitted_ && n.kind != Kind::Alpha) {
                        std::optional<std::string> t = fitted_field(n, values_[next_], scaled);
                        if (!t) {
                            // Value and record are given as indices from 0, columns from 1: a
                            // first field of width 8 is reported as columns 1 to 8.
                            unfit_ = Unfit{next_, records_.size(), col_ + 1, col_ + n.w};
                            return false;
                        }
                        ++next_;
                        put(*t);
                        continue;
                    }
                    put(field(n, values_[next_++], scaled));
                }
                return true;
        }
    }

    std::string field(const Node& n, const Value& v, bool scaled) const {
        if (n.kind == Kind::Alpha) {
            // A text under a numeric field or a number under an A field is a mistake in the
            // program, not in the data, and throws.
            if (const auto* s = std::get_if<std::string>(&v)) return format_alpha(*s, n.w);
            throw InternalError("a number written under an A field");
        }
        if (std::holds_alternative<std::string>(v))
            throw InternalError("a text written under a numeric field");
        if (n.kind == Kind::Int) {
            // A real under an I field is written as its nearest integer.
            if (const auto* i = std::get_if<int>(&v)) return format_int(*i, n.w);
            const double x = std::holds_alternative<float>(v)
                                 ? static_cast<double>(std::get<float>(v))
                                 : std::get<double>(v);
            if (!std::isfinite(x)) {
                ++non_finite_tally;
                return stars(n.w);
            }
            // The limit lies just below the largest long long, about 9.22e18, and keeps llround
            // within its range.
            if (std::fabs(x) >= 9.0e18) return stars(n.w);
            return format_int(std::llround(x), n.w);
        }
        // An integer under an F or E field is written as a real.
        bool single = true;
        double x = 0.0;
        if (const auto* f = std::get_if<float>(&v)) {
            x = static_cast<double>(*f);
        } else if (const auto* dd = std::get_if<double>(&v)) {
            x = *dd;
            single = false;
        } else {
            x = static_cast<double>(std::get<int>(v));
            single = false;
        }
        if (!std::isfinite(x)) ++non_finite_tally;
        // The two kinds treat the scale differently: F uses it only when kP stands directly before
        // the field, E uses the factor last set, even across records.
        if (n.kind == Kind::Fixed) return format_fixed(x, single, n.w, n.d, scaled ? scale_ : 0);
        return format_exp(x, single, n.w, n.d, scale_);
    }

    // A numeric field in the widest form its columns hold, or nothing.
    std::optional<std::string> fitted_field(const Node& n, const Value& v, bool scaled) const {
        if (std::holds_alternative<std::string>(v))
            throw InternalError("a text written under a numeric field");
        if (n.kind == Kind::Int) {
            long long i = 0;
            if (const auto* iv = std::get_if<int>(&v)) {
                i = *iv;
            } else {
                const double x = std::holds_alternative<float>(v)
                                     ? static_cast<double>(std::get<float>(v))
                                     : std::get<double>(v);
                // Where field() would write stars, this refuses the value so that the caller
                // learns which one did not fit.
                if (!std::isfinite(x) || std::fabs(x) >= 9.0e18) return std::nullopt;
                i = std::llround(x);
            }
            const std::string t = std::to_string(i);
            if (static_cast<int>(t.size()) > n.w) return std::nullopt;
            return right(t, n.w);
        }
        bool single = true;
        double x = 0.0;
        if (const auto* f = std::get_if<float>(&v)) {
            x = static_cast<double>(*f);
        } else if (const auto* dd = std::get_if<double>(&v)) {
            x = *dd;
            single = false;
        } else {
            x = static_cast<double>(std::get<int>(v));
            single = false;
        }
        if (!std::isfinite(x)) return std::nullopt;
        if (n.kind == Kind::Fixed) return fitted_fixed(x, single, n.w, n.d, scaled ? scale_ : 0);
        // Unlike F, an E field is tried only with the decimals it was given.
        const auto t = exp_text(x, single, n.w, n.d, scale_);
        if (!t) return std::nullopt;
        return right(*t, n.w);
    }

    const Values& values_;
    bool fitted_ = false;
    std::optional<Unfit> unfit_;
    std::size_t next_ = 0;
    std::vector<std::string> records_;
    std::string cur_;
    int col_ = 0;  // position in characters; nX moves it without writing
    int len_ = 0;  // characters written to the record
    int scale_ = 0;
    bool f_scaled_ = false;  // a kP stands directly before the next item
};

// ---------------------------------------------------------------- reader

class Reader {
public:
    Reader(std::string_view line, const Targets& t, std::size_t first)
        : chars_(platform::utf8_chars(line)), targets_(t), next_(first) {}

    // Fields filled, or -1 when a field cannot be read.
    int run(const std::vector<Node>& items) {
        const std::size_t start = next_;
        // Targets filled before the faulty field keep their new values, so after -1 the caller
        // must not assume them unchanged.
        if (!run_items(items)) return -1;
        return static_cast<int>(next_ - start);
    }

private:
    // Full means that every target has been served; it ends the layout early and still counts as
    // success. Fail ends it too, but becomes the -1 of run.
    enum class Step { Go, Full, Fail };

    bool run_items(const std::vector<Node>& items) {
        for (const Node& n : items) {
            const Step s = run_node(n);
            if (s == Step::Fail) return false;
            if (s == Step::Full) return true;
        }
        return true;
    }

    Step run_node(const Node& n) {
        switch (n.kind) {
            case Kind::Group:
                for (int r = 0; r < n.repeat; ++r) {
                    for (const Node& m : n.items) {
                        const Step s = run_node(m);
                        if (s != Step::Go) return s;
                    }
                }
                return Step::Go;
            case Kind::Skip:
                col_ += static_cast<std::size_t>(n.w);
                return Step::Go;
            // A scale factor has no effect on reading, and neither does the cursor mark.
            case Kind::Scale:
            case Kind::KeepCursor:
                return Step::Go;
            case Kind::Literal:
            case Kind::Slash:
                throw InternalError("a literal or '/' in a reading layout");
            default:
                for (int r = 0; r < n.repeat; ++r) {
                    if (next_ >= targets_.size()) return Step::Full;
                    if (!read_field(n, targets_[next_])) return Step::Fail;
                    ++next_;
                }
                return Step::Go;
        }
    }

    bool read_field(const Node& n, const Target& t) {
        if (n.kind == Kind::Alpha) {
            auto* s = std::get_if<std::string*>(&t);
            if (!s) throw InternalError("a number read under an A field");
            // Without a width the field takes the rest of the line, which is empty if the column
            // is already past the end.
            const std::size_t w = n.w < 0 ? (col_ < chars_.size() ? chars_.size() - col_ : 0)
                                          : static_cast<std::size_t>(n.w);
            std::string text;
            for (std::size_t i = 0; i < w; ++i) {
                const std::size_t c = col_ + i;
                // Columns past the end of the line count as blanks, so "AB" under A5 is stored
                // with three blanks behind it.
                if (c < chars_.size())
                    text.append(chars_[c]);
                else
                    text += ' ';
            }
            col_ += w;
            **s = std::move(text);
            return true;
        }
        if (std::holds_alternative<std::string*>(t))
            throw InternalError("a text read under a numeric field");
        // The field's characters without blanks, ended early by a comma.
        std::string s;
        std::size_t c = col_;
        const std::size_t end = col_ + static_cast<std::size_t>(n.w);
        bool comma = false;
        for (; c < end; ++c) {
            // A short line simply adds no characters, so a field wholly past its end is empty and
            // reads as 0.
            if (c >= chars_.size()) continue;
            const std::string_view ch = chars_[c];
            // The next field begins right after the comma: "12,34" under 2I5 gives 12 and 34. A
            // comma standing just behind a field of full width is met by the next field, which is
            // then empty and reads as 0.
            if (ch == ",") {
                comma = true;
                break;
            }
            // Blanks are dropped inside a number too, so "1 2" reads as 12.
            if (ch == " ") continue;
            s.append(ch);
        }
        col_ = comma ? c + 1 : end;
        if (n.kind == Kind::Int) {
            const auto v = parse_int(s);
            if (!v) return false;
            if (const auto* p = std::get_if<int*>(&t))
                **p = *v;
            else
                *std::get<float*>(t) = static_cast<float>(*v);
            return true;
        }
        const auto v = parse_real(s, n.d);
        if (!v) return false;
        if (const auto* p = std::get_if<float*>(&t))
            **p = *v;
        else
            *std::get<int*>(t) = platform::itrunc(*v);
        return true;
    }

    static std::optional<int> parse_int(const std::string& s) {
        std::size_t i = 0;
        bool neg = false;
        // An empty field or a sign alone passes the loop below untouched and gives 0.
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
        long long v = 0;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            v = v * 10 + (s[i] - '0');
            // Allows one more than the largest int because the sign is applied later: -2147483648
            // is valid, while the same number without a minus fails the test after the loop.
            // Stopping here also keeps v from overflowing.
            if (v > 2147483648LL) return std::nullopt;
        }
        if (neg) v = -v;
        if (v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }

    static std::optional<float> parse_real(const std::string& s, int d) {
        std::size_t i = 0;
        bool neg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
        if (i == s.size()) return 0.0f;  // empty, or a sign alone
        std::string mant;
        bool point = false;
        int ndig = 0;
        for (; i < s.size() && s[i] != 'E' && s[i] != 'e'; ++i) {
            if (s[i] == '.') {
                if (point) return std::nullopt;
                point = true;
                mant += '.';
            } else if (s[i] >= '0' && s[i] <= '9') {
                mant += s[i];
                ++ndig;
            } else {
                return std::nullopt;
            }
        }
        // Refuses a field such as "." or "E5" that has no digit before the exponent.
        if (ndig == 0) return std::nullopt;
        long exp = 0;
        if (i < s.size()) {  // exponent part
            ++i;
            bool eneg = false;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
            if (i == s.size()) return std::nullopt;
            for (; i < s.size(); ++i) {
                if (s[i] < '0' || s[i] > '9') return std::nullopt;
                // Stops adding digits once the exponent is large enough, so a long one cannot
                // overflow; the remaining characters are still checked.
                if (exp < 100000) exp = exp * 10 + (s[i] - '0');
            }
            if (eneg) exp = -exp;
        }
        // Without a decimal point the last d digits are decimals.
        if (!point) exp -= d;
        // The number is rebuilt as plain text with an explicit exponent, which applies the shift
        // in decimal and leaves a single rounding to from_chars.
        const std::string text = (neg ? "-" : "") + mant + "e" + std::to_string(exp);
        float v = 0.0f;
        const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
        if (res.ec == std::errc::result_out_of_range) {
            // The same error code covers values too large and too small, so the text is read again
            // as a double to tell them apart. 1e40 is refused, 1e-50 becomes 0.
            double dv = 0.0;
            const auto res8 = std::from_chars(text.data(), text.data() + text.size(), dv);
            // Beyond even the double range the exponent tells the side: a large
            // one overflows, a small one is zero.
            if (res8.ec == std::errc::result_out_of_range) dv = exp > 0 ? HUGE_VAL : 0.0;
            if (std::fabs(dv) >= 1.0) return std::nullopt;  // beyond the real range
            return static_cast<float>(dv);                  // below it: (almost) zero
        }
        if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
        return v;
    }

    std::vector<std::string_view> chars_;
    const Targets& targets_;
    std::size_t next_;
    std::size_t col_ = 0;  // column in characters, 0-based
};

}  // namespace

unsigned long non_finite_written() {
    // Running total for the calling thread; nothing here resets it, so the effect of one output is
    // the difference between two calls.
    return non_finite_tally;
}

std::vector<std::string> write(std::string_view format, const Values& values) {
    const auto& items = parsed(format);
    return Writer(values).run(items);
}

Fitted write_fitted(std::string_view format, const Values& values) {
    const auto& items = parsed(format);
    Writer w(values, true);
    Fitted out;
    out.records = w.run(items);
    out.unfit = w.unfit();
    // Records finished before the misfit are discarded, so a caller gets either the whole output
    // or none of it.
    if (out.unfit) out.records.clear();
    return out;
}

std::string line(std::string_view format, const Values& values) {
    auto records = write(format, values);
    // A "/" in the format or more values than it has fields makes several records, and these are
    // refused here instead of being dropped.
    if (records.size() != 1)
        throw InternalError("format " + std::string(format) + " yields " +
                            std::to_string(records.size()) + " records, not one");
    return std::move(records.front());
}

bool keeps_cursor(std::string_view format) {
    const auto& items = parsed(format);
    // Only the last item on the top level counts; a mark inside a nested group is not seen.
    return !items.empty() && items.back().kind == Kind::KeepCursor;
}

int read_line(std::string_view line, std::string_view format, const Targets& targets,
              std::size_t first) {
    const auto& items = parsed(format);
    // first is the index from 0 of the target to begin with, so a list can be filled from several
    // lines. The result counts only the fields filled by this call.
    return Reader(line, targets, first).run(items);
}

}  // namespace fields
