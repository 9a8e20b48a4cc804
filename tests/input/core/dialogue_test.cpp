// Dialogue helpers of the input program on a scripted console.
#include "input/core/dialogue.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A state whose console reads the given answer lines and records what is written.
struct Console {
    // Each answer gets its own line end, so an empty string stands for a bare RETURN. With no
    // answers left, the next read meets the end of input and throws ConsoleEnd.
    explicit Console(const std::vector<std::string>& answers) {
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        in = std::make_unique<std::istringstream>(text);
        s = std::make_unique<InputState>(*in, out);
    }
    std::unique_ptr<std::istringstream> in;
    std::ostringstream out;
    // Declared last so that it is destroyed first: the state works on both streams above, which
    // must exist before it and outlive it.
    std::unique_ptr<InputState> s;
};

// The leading line end closes the prompt's line, which is left open for the answer. What is typed
// is not echoed into out, so the expected texts hold prompts and refusals only.
const std::string kR1 = "\n ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***\n";

TEST(DialogueNumbers, RealsUnderOneFieldTable) {
    struct Case {
        std::string answer;
        float value;
    };
    // An empty answer is read as 0 and does not leave the 99 set below. A comma ends the field, so
    // "1,5" gives 1 and the rest is ignored without a refusal.
    const std::vector<Case> cases = {
        {"", 0.0f}, {"2.0E8", 2.0E8f}, {"-.0035", -0.0035f}, {"1,5", 1.0f}};
    for (const Case& c : cases) {
        Console k({c.answer});
        float v = 99.0f;
        input::ask_numbers(*k.s, {" Wert :>"}, "(F10.0)", {&v});
        EXPECT_EQ(v, c.value) << c.answer;
        EXPECT_EQ(k.out.str(), " Wert :>") << c.answer;
    }
}

TEST(DialogueNumbers, UnreadableAnswerGetsTheStandardRefusalAndThePromptAgain) {
    Console k({"12x", "7"});
    float v = 0.0f;
    input::ask_numbers(*k.s, {"", " Erste Zeile", " Wert :>"}, "(F10.0)", {&v});
    EXPECT_EQ(v, 7.0f);
    EXPECT_EQ(k.out.str(), "\n Erste Zeile\n Wert :>" + kR1 + "\n Erste Zeile\n Wert :>");
}

// In "3,x" the first number can be read and the second cannot, so the whole answer is refused. The
// check returns true each time, so the refusal in the output comes from the x. By the time the
// check runs, both targets hold the new values: 3 * 10 + 4 = 34.
TEST(DialogueNumbers, AllOrNothing) {
    Console k({"3,x", "3,4"});
    float a = 1.0f, b = 2.0f;
    int refused_with = 0;
    // The check sees the values of the second answer only.
    input::ask_numbers(*k.s, {" a,b :>"}, "(2F10.0)", {&a, &b}, [&] {
        refused_with = static_cast<int>(a * 10 + b);
        return true;
    });
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(refused_with, 34);
    EXPECT_EQ(k.out.str(), " a,b :>" + kR1 + " a,b :>");
}

TEST(DialogueNumbers, RefusedByTheCheckKeepsThePresentValues) {
    Console k({"2", "5"});
    int n = 9;
    std::vector<int> seen;
    // The check takes no argument and looks at n itself, so an answer has to be stored before the
    // check runs and put back when it is refused. That is why seen holds the refused 2 as well.
    input::ask_numbers(*k.s, {" n :>"}, "(I10)", {&n}, [&] {
        seen.push_back(n);
        return n >= 3;
    });
    EXPECT_EQ(seen, (std::vector<int>{2, 5}));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(k.out.str(), " n :>" + kR1 + " n :>");

    // Refused and then the input ends: the present value stays.
    Console e({"2"});
    int m = 9;
    EXPECT_THROW(input::ask_numbers(*e.s, {" n :>"}, "(I10)", {&m}, [&] { return m >= 3; }),
                 platform::ConsoleEnd);
    // The 2 was in m while the check ran, so the 9 here shows that the old value was restored
    // before the end of input was reported.
    EXPECT_EQ(m, 9);
}

// "3." is refused like "3.5": a decimal point is enough, even if the number is whole. The prompt
// appears once, and each refusal text stands in for it.
TEST(DialogueNumbers, IntegerRefusalReadsAgainWithoutThePrompt) {
    Console k({"3.5", "3.", "4"});
    int n = 0;
    input::ask_numbers(*k.s, {" Zahl :>"}, "(I10)", {&n}, {}, input::integer_refusal());
    EXPECT_EQ(n, 4);
    const std::string r2 =
        "\n ***> Fehlerhafte Eingabe (INTEGER!)\n          Bitte neu eingeben !!      <***\n";
    EXPECT_EQ(k.out.str(), " Zahl :>" + r2 + r2);
}

// This refusal has no line end before or after it, so it follows the prompt directly and itself
// serves as the prompt for the next answer.
TEST(DialogueNumbers, NoPointRefusalStaysOnItsLine) {
    Console k({"2.5", "2"});
    int n = 0;
    input::ask_numbers(*k.s, {" Zahl :>"}, "(I10)", {&n}, {}, input::no_point_refusal());
    EXPECT_EQ(n, 2);
    EXPECT_EQ(k.out.str(), " Zahl :> Bitte Zahl OHNE PUNKT neu eingeben !! >");
}

TEST(DialogueNumbers, OwnRefusalLinesWithoutEmptyLine) {
    Console k({"5", "-1"});
    int n = 0;
    // With these flags the text follows the prompt without a line end before it, closes its own
    // line, and the prompt is shown again. The 5 can be read as an integer, so it is the check
    // that brings up this text.
    const input::Refusal own{
        {"      Nur  0 , 1 oder -1  erlaubt - Bitte neu eingeben !! <***"}, false, true, false};
    input::ask_numbers(
        *k.s, {" Wahl :>"}, "(I10)", {&n}, [&] { return n >= -1 && n <= 1; }, own);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(k.out.str(),
              " Wahl :>      Nur  0 , 1 oder -1  erlaubt - Bitte neu eingeben !! <***\n Wahl :>");
}

// Both answers are refused, so the prompt is shown a third time before the missing answer throws.
// The end of input is what breaks the loop; there is no limit on the number of tries.
TEST(DialogueNumbers, EndOfInputInsideARefusalLoop) {
    Console k({"x", "y"});
    float v = 0.0f;
    EXPECT_THROW(input::ask_numbers(*k.s, {" Wert :>"}, "(F10.0)", {&v}), platform::ConsoleEnd);
    EXPECT_EQ(k.out.str(), " Wert :>" + kR1 + " Wert :>" + kR1 + " Wert :>");
}

TEST(DialogueItems, CornerNumbersTable) {
    const std::vector<std::string> prompt = {" Nr. :>"};
    struct Case {
        std::string answer;
        int value;
    };
    // 8 is the limit passed in and still counts as valid. 0, which is also what RETURN gives, and
    // -1 are handed back without a refusal, so a caller has to deal with them itself.
    for (const Case& c : std::vector<Case>{{"8", 8}, {"", 0}, {"-1", -1}}) {
        Console k({c.answer});
        EXPECT_EQ(input::ask_item(*k.s, prompt, 8, input::ItemKind::Corner), c.value) << c.answer;
        EXPECT_EQ(k.out.str(), " Nr. :>");
    }
    // The two refusals differ: 3.5 is no integer and gets the text about whole numbers, 9 is an
    // integer above the limit of 8 and gets the range text. The prompt follows both.
    Console k({"3.5", "9", "2"});
    EXPECT_EQ(input::ask_item(*k.s, prompt, 8, input::ItemKind::Corner), 2);
    EXPECT_EQ(k.out.str(),
              " Nr. :>\n ***> Fehlerhafte Eingabe der Eckpunktnummer !\n"
              "      Nur ganze Zahlen erlaubt - Bitte neu eingeben !! <***\n"
              " Nr. :>\n ***> Eckpunkt-Nummer falsch !!\n Nr. :>");
}

TEST(DialogueItems, BarAndRangeTexts) {
    Console k({"a", "31", "1"});
    EXPECT_EQ(input::ask_item(*k.s, {" Nr. :>"}, 30, input::ItemKind::Bar), 1);
    EXPECT_EQ(k.out.str(),
              " Nr. :>\n ***> Fehlerhafte Eingabe der Stabnummer !\n"
              "      Nur ganze Zahlen erlaubt - Bitte neu eingeben !! <***\n"
              " Nr. :>\n ***> Bewehrungsstab-Nummer falsch !!\n Nr. :>");
    // BarRanges differs from Bar in the refusal of an unreadable answer, which names the bar
    // numbers in the plural.
    Console r({"1.5", "2"});
    EXPECT_EQ(input::ask_item(*r.s, {" Nr. :>"}, 30, input::ItemKind::BarRanges), 2);
    EXPECT_NE(r.out.str().find(" ***> Fehlerhafte Eingabe der Stabnummern !\n"), std::string::npos);
}

TEST(DialogueAnswers, YesNoAndFirstCharacter) {
    struct Case {
        std::string line;
        bool ja;
    };
    const std::vector<Case> cases = {{"", false}, {" j", false}, {"\tJ", false},
                                     {"n", true}, {"N", true},   {"ä", true}};
    for (const Case& c : cases) {
        Console k({c.line});
        EXPECT_EQ(input::yes(input::answer(*k.s)), c.ja) << c.line;
    }
    // The first character is taken as it stands: a leading blank is not skipped, an empty line
    // gives an empty string, and an umlaut comes back whole with both its bytes.
    EXPECT_EQ(input::first_character(""), "");
    EXPECT_EQ(input::first_character(" j"), " ");
    EXPECT_EQ(input::first_character("äb"), "ä");
}

TEST(DialogueAnswers, TextsAreCutByCharacters) {
    const std::string eighty(80, 'x');
    EXPECT_EQ(input::text_answer<75>(eighty).str(), std::string(75, 'x'));
    // 74 letters and an umlaut are 75 characters but 76 bytes; the umlaut stays.
    const std::string title = std::string(74, 'a') + "üZZ";
    EXPECT_EQ(input::text_answer<75>(title).str(), std::string(74, 'a') + "ü");
    // A cut after five bytes would give "Brüc", since the ü takes two of them.
    EXPECT_EQ(input::text_answer<5>("Brücke").str(), "Brück");
}

// RETURN is read as 0 and so keeps the value too. It follows that a value cannot be set to 0
// through a correction.
TEST(DialogueCorrection, ZeroKeepsThePresentValue) {
    struct Case {
        std::string answer;
        float value;
    };
    for (const Case& c : std::vector<Case>{{"0", 2.5f}, {"", 2.5f}, {"-1", -1.0f}, {"3", 3.0f}}) {
        Console k({c.answer});
        float v = 2.5f;
        input::ask_correction(*k.s, {" Neueingabe :>"}, "(F10.0)", {&v});
        EXPECT_EQ(v, c.value) << c.answer;
    }
    // Zero is judged field by field: the first and third values stay at 1 and 3, while the second
    // and fourth become 5 and -1.
    Console k({"0,5,0,-1"});
    int a = 1, b = 2, c = 3, d = 4;
    input::ask_correction(*k.s, {" Neueingabe :>"}, "(4I10)", {&a, &b, &c, &d});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, -1);
}

// The 0 in the second answer keeps whatever a holds at that moment. Had the 4 of the refused
// answer been stored, a would end as 4 instead of 1.
TEST(DialogueCorrection, UnreadableAnswerIsAskedAgainAndChangesNothing) {
    Console k({"4,q", "0,6"});
    float a = 1.0f, b = 2.0f;
    input::ask_correction(*k.s, {" a,b :>"}, "(2F10.0)", {&a, &b});
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 6.0f);
    EXPECT_EQ(k.out.str(), " a,b :>" + kR1 + " a,b :>");
}

TEST(DialoguePrompt, LinesGoToTheConsoleUnitLastWithoutLineEnd) {
    Console k({});
    k.s->einaus.KRW = -5;  // a failure flag still writes to the console
    // ask() only writes, so a console without answers does not throw here. The empty first entry
    // becomes a bare line end, and the last entry stays open for the answer.
    input::ask(*k.s, {"", " Frage", " :>"});
    EXPECT_EQ(k.out.str(), "\n Frage\n :>");
}

}  // namespace
