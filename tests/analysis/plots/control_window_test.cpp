// The explanation window of the control numbers as the terminal shows it.
#include "analysis/plots/control_window.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/text.hpp"

namespace {

// Runs the window on a scripted console and returns its output split into lines; rest receives the
// next input line that the window left unread.
std::vector<std::string> shown(int KPNR, std::string& rest) {
    // The empty first line answers the prompt. If the window took no answer, rest would come back
    // empty instead of holding the second line.
    std::istringstream in("\nnächste Antwort\n");
    std::ostringstream out;
    platform::Console con(in, out);
    VZ_ERL(con, KPNR);
    rest = con.read_line();
    std::vector<std::string> lines;
    std::istringstream o(out.str());
    // getline also yields a last line that no newline ends, so a prompt left open still counts as
    // a line.
    for (std::string l; std::getline(o, l);) lines.push_back(l);
    return lines;
}

TEST(ControlWindow, FramedTranscript) {
    std::string rest;
    const std::vector<std::string> l = shown(3, rest);
    // The widest lines (the results of LU = 2 and LU = 3) have 67 characters and set
    // the frame: 67 + 5 characters a framed line.
    const std::string border = " +" + std::string(69, '-') + "+";
    // Empty line, title between two borders (1 to 3), 30 framed lines with the button as the last
    // (4 to 33), closing border (34), prompt (35).
    ASSERT_EQ(l.size(), 1u + 3u + 30u + 1u + 1u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], border);
    EXPECT_EQ(
        l[2],
        " | " + platform::fit_width("TALVORIN   *** Erläuterung der Steuerzahlen ***", 67) + " |");
    EXPECT_EQ(l[3], border);
    EXPECT_EQ(l[4], " | " + platform::fit_width("LU      Steuerzahl für Berechnung", 67) + " |");
    EXPECT_EQ(l[29],
              " | " +
                  platform::fit_width(
                      "    für die Rechenprogramme DORVEK und TALVORIN, Kap. 3,Nr.V11 <--", 67) +
                  " |");
    EXPECT_EQ(l[30], " | " + std::string(67, ' ') + " |");
    // The odd blank goes to the right: 27 + 12 + 28 = 67.
    EXPECT_EQ(l[32], " | " + std::string(67, ' ') + " |");
    // (67 - 12) / 2 = 27 blanks before the button.
    EXPECT_EQ(l[33], " | " + std::string(27, ' ') + "[SCHLIESSEN]" + std::string(28, ' ') + " |");
    EXPECT_EQ(l[34], border);
    EXPECT_EQ(l[35], " Weiter mit RETURN :>");
    for (std::size_t k = 1; k <= 34; ++k) {
        // Counted in characters, since an umlaut takes two bytes in UTF-8: 3 + 67 + 2 = 72, and 2
        // + 69 + 1 for a border.
        EXPECT_EQ(platform::utf8_length(l[k]), 72) << l[k];
    }
    EXPECT_EQ(rest, "nächste Antwort");  // exactly one answer line was taken
}

TEST(ControlWindow, ChapterNumberAsPassed) {
    // The number is right-aligned in two places, so 0 gets a leading blank while -1 and 12 fill
    // the field.
    for (const auto& [KPNR, text] : std::vector<std::pair<int, std::string>>{
             {0, "Kap. 0,Nr.V11"}, {-1, "Kap.-1,Nr.V11"}, {12, "Kap.12,Nr.V11"}}) {
        std::string rest;
        const std::vector<std::string> l = shown(KPNR, rest);
        EXPECT_NE(l[29].find(text), std::string::npos) << l[29];
    }
}

}  // namespace
