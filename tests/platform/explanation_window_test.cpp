// The explanation window on the terminal: its pieces, the frame and the wait.
#include "platform/explanation_window.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/errors.hpp"
#include "platform/text.hpp"

namespace {

// A last line without a newline still counts, as the prompt at the end of the window needs, and a
// closing newline adds no empty line.
std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> v;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// The values fill the %2wd pieces in order, each in two columns: 3 follows "Kap." as " 3", and -1
// follows the slash. The font pieces leave no trace in the output.
TEST(ExplanationWindow, FramedPiecesAndOneAnswer) {
    std::istringstream in("\nnicht gelesen\n");
    std::ostringstream out;
    platform::Console con(in, out);
    platform::explanation_window(con,
                                 {"%ca[Erläuterung]&", "%fn[Courier new]&", "%nlLU   Steuerzahl&",
                                  "%nl  = 0 --> alles&", "%2nlKap.&", "%2wd&", ",Nr.1 / &", "%2wd&",
                                  "%fn[Times New Roman]&", "%2nl%cn%9bt[SCHLIESSEN]"},
                                 {3, -1});
    // Widest content line: "Kap. 3,Nr.1 / -1" with 16 characters.
    const std::vector<std::string> expected = {
        "",
        " +------------------+",
        " | Erläuterung      |",
        " +------------------+",
        " | LU   Steuerzahl  |",
        " |   = 0 --> alles  |",
        " |                  |",
        " | Kap. 3,Nr.1 / -1 |",
        " |                  |",
        " |   [SCHLIESSEN]   |",
        " +------------------+",
        " Weiter mit RETURN :>",
    };
    EXPECT_EQ(lines_of(out.str()), expected);
    // The empty first line and the prompt lie outside the frame. The others have 16 characters of
    // content plus a leading blank, two bars and two inner blanks, 21 in all, counted in
    // characters because ä takes two bytes.
    for (std::size_t k = 1; k + 1 < expected.size(); ++k) {
        EXPECT_EQ(platform::utf8_length(expected[k]), 21) << k;
    }
    // Exactly one answer line was taken.
    EXPECT_EQ(con.read_line(), "nicht gelesen");
}

// Of the 3 spare blanks one goes left and two right; with the frame's own blank on each side that
// makes 2 and 3.
TEST(ExplanationWindow, CentredButtonInAnOddWidth) {
    std::istringstream in("\n");
    std::ostringstream out;
    platform::Console con(in, out);
    platform::explanation_window(con, {"%ca[Titel mit 15 Z.]&", "%2nl%cn%9bt[SCHLIESSEN]"}, {});
    // w = 15: (15 - 12) / 2 = 1 blank before the button.
    EXPECT_NE(out.str().find(" |  [SCHLIESSEN]   |\n"), std::string::npos) << out.str();
}

TEST(ExplanationWindow, EndOfInputAtTheWait) {
    std::istringstream in("");
    std::ostringstream out;
    platform::Console con(in, out);
    EXPECT_THROW(platform::explanation_window(con, {"%ca[Titel]&", "%nlText"}, {}),
                 platform::ConsoleEnd);
    // The input is empty here too, so the missing value must be noticed before the wait, which
    // would throw ConsoleEnd.
    EXPECT_THROW(platform::explanation_window(con, {"%ca[Titel]&", "%2wd"}, {}), InternalError);
}

}  // namespace
