// The explanation window printed in a frame on the terminal.
#include "platform/explanation_window.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "platform/errors.hpp"
#include "platform/fields.hpp"
#include "platform/text.hpp"

namespace platform {

namespace {

// Turns the format pieces of a window into lines of text, prints them in a frame and waits for an
// answer line. take_piece scans one piece after another and adds text, numbers and buttons to a
// shared Body, so a line begun in one piece can go on in the next. Only when all pieces are read
// is the width known; then button lines are centred and everything is padded to that width. The
// vectors lines and centred grow together and share their index.
struct Body {
    std::string caption;
    std::vector<std::string> lines;
    std::vector<bool> centred;  // a centred button line
    bool open = false;          // a current line exists

    void new_line() {
        lines.emplace_back();
        centred.push_back(false);
        open = true;
    }
    std::string& current() {
        if (!open) new_line();
        return lines.back();
    }
};

// Parses one piece into the body.
void take_piece(Body& body, std::string piece, const std::vector<int>& items, std::size_t& item) {
    if (!piece.empty() && piece.back() == '&') piece.pop_back();
    bool centre_next = false;
    std::size_t i = 0;
    while (i < piece.size()) {
        if (piece[i] != '%') {
            const std::size_t next = piece.find('%', i);
            const std::size_t end = next == std::string::npos ? piece.size() : next;
            body.current() += piece.substr(i, end - i);
            i = end;
            continue;
        }
        // A code: '%', an optional count or a grave accent, two letters, an optional [argument].
        std::size_t j = i + 1;
        int count = 0;
        bool has_count = false;
        while (j < piece.size() && std::isdigit(static_cast<unsigned char>(piece[j]))) {
            count = count * 10 + (piece[j] - '0');
            has_count = true;
            ++j;
        }
        // Two letters must follow the optional count, so a piece ending in "%2n" is refused.
        if (j + 2 > piece.size())
            throw InternalError("explanation window: piece \"" + piece + "\"");
        const std::string code = piece.substr(j, 2);
        j += 2;
        std::string arg;
        if (j < piece.size() && piece[j] == '[') {
            const std::size_t close = piece.find(']', j);
            if (close == std::string::npos) {
                throw InternalError("explanation window: unclosed [ in \"" + piece + "\"");
            }
            arg = piece.substr(j + 1, close - j - 1);
            j = close + 1;
        }
        if (code == "ca") {
            body.caption = arg;
        } else if (code == "fn") {
            // A font: the terminal has one.
        } else if (code == "nl") {
            const int n = has_count ? count : 1;
            // With "%2nl" the first new line stays empty and the text that follows lands on the
            // second.
            for (int k = 0; k < n; ++k) body.new_line();
        } else if (code == "wd") {
            // The item counter belongs to the caller and runs on across pieces, so the integers
            // are used up in the order of the codes.
            if (item >= items.size())
                throw InternalError("explanation window: integer item missing");
            const int width = has_count ? count : 1;
            // A value of 7 under "%2wd" becomes " 7"; one too wide for its field, such as 123,
            // becomes "**".
            body.current() += fields::line("(I" + std::to_string(width) + ")", {items[item++]});
        } else if (code == "cn") {
            // This mark is local to the piece, so the button must follow in the same piece to be
            // centred.
            centre_next = true;
        } else if (code == "bt") {
            // Calling current() first guarantees that a line exists, which centred.back() below
            // depends on.
            body.current() += "[" + arg + "]";
            if (centre_next) body.centred.back() = true;
            centre_next = false;
        } else {
            throw InternalError("explanation window: format code %" + code + " unknown");
        }
        i = j;
    }
}

}  // namespace

void explanation_window(Console& console, const std::vector<std::string>& pieces,
                        const std::vector<int>& items) {
    Body body;
    std::size_t item = 0;
    for (const std::string& p : pieces) take_piece(body, p, items, item);

    int w = utf8_length(body.caption);
    for (std::size_t k = 0; k < body.lines.size(); ++k) {
        if (!body.centred[k]) w = std::max(w, utf8_length(body.lines[k]));
    }
    for (std::size_t k = 0; k < body.lines.size(); ++k) {
        if (body.centred[k]) w = std::max(w, utf8_length(body.lines[k]));
    }
    for (std::size_t k = 0; k < body.lines.size(); ++k) {
        if (body.centred[k]) {
            // The width already covers every line, so the margin cannot be negative. A button of 4
            // characters in a width of 20 gets 8 blanks in front.
            const int left = (w - utf8_length(body.lines[k])) / 2;
            body.lines[k] = std::string(static_cast<std::size_t>(left), ' ') + body.lines[k];
        }
    }
    const std::string border = " +" + std::string(static_cast<std::size_t>(w + 2), '-') + "+";
    const auto framed = [w](const std::string& s) { return " | " + fit_width(s, w) + " |"; };
    console.write("");
    console.write(border);
    console.write(framed(body.caption));
    console.write(border);
    for (const std::string& l : body.lines) console.write(framed(l));
    console.write(border);
    console.prompt(" Weiter mit RETURN :>");
    console.read_line();
}

}  // namespace platform
