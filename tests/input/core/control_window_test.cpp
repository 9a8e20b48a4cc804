// The explanation window of the sibling program's control numbers on the terminal.
#include "input/core/control_window.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/text.hpp"

namespace {

// getline drops the line end, so a closing prompt without one still becomes the last element, and
// a text that ends in a line end gives no extra empty element.
std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> v;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// Two lines wait on the console: an empty one as the RETURN that closes the window, then a marker.
// With rest given, the next line is read from the same console after YJ_ERL, so the marker comes
// back only if the window took one line; had it taken none, rest would be empty.
std::string shown(int KPNR, std::string* rest = nullptr) {
    std::istringstream in("\nnicht gelesen\n");
    std::ostringstream out;
    InputState s(in, out);
    YJ_ERL(s, KPNR);
    if (rest) *rest = s.console.read_line();
    return out.str();
}

TEST(ControlWindow, TextFrameAndOneAnswer) {
    std::string rest;
    const std::string o = shown(3, &rest);
    EXPECT_EQ(rest, "nicht gelesen");  // exactly one answer line was taken
    const std::vector<std::string> l = lines_of(o);
    ASSERT_GE(l.size(), 20u);
    EXPECT_EQ(l[2],
              " | DORVEK   *** Erläuterung der Steuerzahlen ***" + std::string(24, ' ') + " |");
    EXPECT_NE(o.find(" | LZA     Steuerzahl für die Ergebnisausgabe"), std::string::npos);
    EXPECT_NE(o.find(" |     für die Rechenprogramme DORVEK und TALVORIN, Kap. 3,Nr.Y11 <--)"),
              std::string::npos);
    // The widest line has 69 characters (70 bytes), so every framed line has 74.
    const std::string widest =
        "        =  1 --> Zusätzlich werden noch Zwischenergebnisse angegeben.";
    EXPECT_EQ(platform::utf8_length(widest), 69);
    EXPECT_NE(o.find(" | " + widest + " |\n"), std::string::npos);
    for (std::size_t k = 1; k + 1 < l.size(); ++k) {
        EXPECT_EQ(platform::utf8_length(l[k]), 74) << k << ": " << l[k];
    }
    EXPECT_NE(o.find(" | " + std::string(28, ' ') + "[SCHLIESSEN]"), std::string::npos);
    EXPECT_EQ(l.back(), " Weiter mit RETURN :>");
    EXPECT_EQ(shown(3), o);  // no state survives between calls
}

TEST(ControlWindow, ChapterAsPassed) {
    EXPECT_NE(shown(0).find("Kap. 0,Nr.Y11 <--)"), std::string::npos);
    // The chapter number is two columns wide: 0 gets a leading blank, -1 fills both.
    EXPECT_NE(shown(-1).find("Kap.-1,Nr.Y11 <--)"), std::string::npos);
}

}  // namespace
