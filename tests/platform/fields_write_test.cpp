// Writing values under formats: field widths, rounding, scale factors, texts,
// records and format reversion. Expected texts are worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.hpp"
#include "platform/fields.hpp"

namespace {

struct WriteCase {
    const char* what;
    const char* format;
    // The type given here counts: 0.35f is rounded from the float and 0.125 from the double.
    fields::Values values;
    // One string per record, without line ends; an empty string is a record of its own.
    std::vector<std::string> records;
};

const std::string kBridge = "Brücke über die Ärgernisstraße";  // 30 characters, 35 bytes

// A number too wide for its field becomes asterisks, but the zero before the point is given up
// first: 0.35 is 0.35 under F4.2 and .35 under F3.2. A scale factor acts in two ways. Before F it
// multiplies the value, for the next field only: 0.15 under 2P,F6.2 gives 15.00. Before E it moves
// the point and corrects the exponent, so the value stays the same: 2.89E6 under 2P,E10.3 gives
// 28.90E+05. There it holds for later E fields too, until another kP.
std::vector<WriteCase> write_cases() {
    // With values left at its end, the format starts again on a new record, from the last
    // top-level group if there is one: (' X',2(I3)) writes X only once, while (I2,' Z') has no
    // group and is repeated whole. Once the values are used up, literals are still written up to
    // the next field that needs one, so 7 under (' A',I3,' B',I3,' C') ends after B.
    return {
        {"I3 of 4", "(I3)", {4}, {"  4"}},
        {"I3 of 1234 is too wide", "(I3)", {1234}, {"***"}},
        {"I5 of a negative number", "(I5)", {-42}, {"  -42"}},
        {"F7.4 of 0.35", "(F7.4)", {0.35f}, {" 0.3500"}},
        {"F8.0 of -17000", "(F8.0)", {-17000.0f}, {" -17000."}},
        {"F3.1 of 10.0 is too wide", "(F3.1)", {10.0f}, {"***"}},
        {"F5.1 filled by a negative number", "(F5.1)", {-12.34f}, {"-12.3"}},
        {"F10.3 of 1E10 is too wide", "(F10.3)", {1.0e10f}, {"**********"}},
        {"F4.2 of 0.35 keeps the zero", "(F4.2)", {0.35f}, {"0.35"}},
        {"F3.2 of 0.35 drops the zero", "(F3.2)", {0.35f}, {".35"}},
        {"F5.2 of 0.35 keeps the zero", "(F5.2)", {0.35f}, {" 0.35"}},
        {"F5.2 of -0.35 keeps the zero", "(F5.2)", {-0.35f}, {"-0.35"}},
        {"F4.2 of -0.35 drops the zero", "(F4.2)", {-0.35f}, {"-.35"}},
        {"negative that rounds to zero", "(F6.2)", {-0.001f}, {"  0.00"}},
        {"F rounds the float value", "(F6.3)", {2.0005f}, {" 2.000"}},  // 2.000499963...
        {"2P before F gives centimetres", "(2P,F6.2)", {0.15f}, {" 15.00"}},
        {"4P before F gives cm2", "(4P,F12.2)", {4.909e-4f}, {"        4.91"}},
        {"2P before F gives a percentage", "2P F5.1 \"%.\"", {0.123f}, {" 12.3%."}},
        {"only the F directly after kP is scaled",
         "(2P,F6.2,F6.2)",
         {0.15f, 0.15f},
         {" 15.00  0.15"}},
        {"1P,E12.5 of 0.09", "(1P,E12.5)", {0.09f}, {" 9.00000E-02"}},
        {"1P,E10.3 of -1.234E5", "(1P,E10.3)", {-1.234e5f}, {"-1.234E+05"}},
        {"2P,E10.3 of 2.89E6", "(2P,E10.3)", {2.89e6f}, {" 28.90E+05"}},
        {"plain E12.4", "(E12.4)", {123.4f}, {"  0.1234E+03"}},
        {"E10.4 keeps the zero when it fits", "(E10.4)", {123.4f}, {"0.1234E+03"}},
        {"E9.4 drops the zero", "(E9.4)", {123.4f}, {".1234E+03"}},
        {"plain E12.4 of a small negative", "(E12.4)", {-0.0005678f}, {" -0.5678E-03"}},
        {"E of zero", "(E11.4)", {-0.0f}, {" 0.0000E+00"}},
        {"1P of zero", "(1P,E12.5)", {0.0f}, {" 0.00000E+00"}},
        {"E rounding carries into the exponent", "(1P,E10.3)", {9.9996f}, {" 1.000E+01"}},
        // Rounding works on the exact binary value: a true half goes away from
        // zero, the double next below it goes down, and a double near a half
        // goes the side its exact expansion lies on.
        {"F of an exact half rounds away from zero", "(F5.2)", {0.125}, {" 0.13"}},
        {"F of a negative exact half", "(F5.2)", {-0.125}, {"-0.13"}},
        {"F just below an exact half", "(F5.2)", {0.12499999999999999}, {" 0.12"}},
        {"E of a double just above a half", "(E12.5)", {1.00005}, {" 0.10001E+01"}},
        {"F of the double 0.1 to 17 places", "(F20.17)", {0.1}, {" 0.10000000000000001"}},
        {"E of the double 0.1 to 46 digits",
         "(1P,E60.45)",
         {0.1},
         {"         1.000000000000000055511151231257827021181583405E-01"}},
        {"three-digit exponent drops the E", "(E10.3)", {1.0e150}, {" 0.100+151"}},
        {"1P does not scale a later F", "(1P,E10.3,F7.4)", {1.5f, 0.25f}, {" 1.500E+00 0.2500"}},
        {"1P holds for the E fields of a group",
         "(1P,E10.3,3(1X,E10.3))",
         {0.5f, -2.0f, 1.0e-5f, 12344.0f},
         {" 5.000E-01 -2.000E+00  1.000E-05  1.234E+04"}},
        {"0P returns to the plain form",
         "(1P,E10.3,0P,E11.4)",
         {0.5f, 0.5f},
         {" 5.000E-01 0.5000E+00"}},
        {"kP holds over a record end",
         "(1P,E10.3/E10.3)",
         {0.5f, 0.5f},
         {" 5.000E-01", " 5.000E-01"}},
        {"an integer under F", "(F6.1)", {3}, {"   3.0"}},
        {"a real under I is rounded", "(I4)", {2.7f}, {"   3"}},
        {"A56 pads by characters",
         "(1X,A56,'|')",
         {kBridge},
         {" " + std::string(26, ' ') + kBridge + "|"}},
        {"Aw cuts by characters", "(A4)", {std::string("Größe")}, {"Größ"}},
        {"A alone writes the whole text", "('[',A,']')", {std::string("ab ")}, {"[ab ]"}},
        {"literals, nX, repeat counts and a slash",
         "(' A',2X,'B'/3X,2I3,2('-'))",
         {1, 2},
         {" A  B", "     1  2--"}},
        {"blank-separated items, double quotes, leading slashes",
         "// 6X \"Ac =\" 1P E12.5",
         {2.5f},
         {"", "", "      Ac = 2.50000E+00"}},
        {"a trailing slash ends with an empty record", "(' x'/)", {}, {" x", ""}},
        {"a repeated literal", "5X 3(\"*\")", {}, {"     ***"}},
        {"a doubled quote is one quote", "('It''s')", {}, {"It's"}},
        {"nX at the end writes no blanks", "(I2,3X)", {5}, {" 5"}},
        {"nX before a field", "(I2,3X,'a')", {5}, {" 5   a"}},
        {"writing stops at the first field without a value",
         "(' A',I3,' B',I3,' C')",
         {7},
         {" A  7 B"}},
        {"no values: the literals up to the first field", "(' Text',I5,' rest')", {}, {" Text"}},
        {"reversion over 12 values under (5F8.3)",
         "(5F8.3)",
         {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f},
         {"   1.000   2.000   3.000   4.000   5.000", "   6.000   7.000   8.000   9.000  10.000",
          "  11.000  12.000"}},
        {"reversion to the last top-level group with its count",
         "(' X',2(I3))",
         {1, 2, 3, 4, 5},
         {" X  1  2", "  3  4", "  5"}},
        {"reversion writes the literals after the last value",
         "(I2,' Z')",
         {1, 2},
         {" 1 Z", " 2 Z"}},
    };
}

TEST(FieldWriter, Table) {
    for (const WriteCase& c : write_cases()) {
        // The whole list is compared, so a missing or surplus empty record fails as well, as with
        // the slash that ends (' x'/).
        EXPECT_EQ(fields::write(c.format, c.values), c.records) << c.what;
    }
}

TEST(FieldWriter, LineWantsExactlyOneRecord) {
    // The blanks add up: 1X and three from I5 stand before 12, then 2X and five from F10.3 before
    // 3.250.
    EXPECT_EQ(fields::line("(1X,I5,2X,F10.3,' Text')", {12, 3.25f}), "    12       3.250 Text");
    // The slash makes two records. line has room for one, and it throws rather than lose the
    // second.
    EXPECT_THROW(fields::line("(I3/I3)", {1, 2}), InternalError);
}

TEST(FieldWriter, WrongUseIsAnInternalError) {
    EXPECT_THROW(fields::write("(I3", {1}), InternalError);
    EXPECT_THROW(fields::write("(Q3)", {1}), InternalError);
    EXPECT_THROW(fields::write("(A5)", {1}), InternalError);
    EXPECT_THROW(fields::write("(I5)", {std::string("x")}), InternalError);
}

// A backslash at the end of the format keeps the cursor on the line behind a prompt; in the C++
// literal it is written twice. It leaves no mark in the text from line, so whoever prints that
// text must ask keeps_cursor whether a newline belongs after it.
TEST(FieldWriter, KeepCursor) {
    EXPECT_TRUE(fields::keeps_cursor("(' Name :>',\\)"));
    EXPECT_EQ(fields::line("(' Name :>',\\)"), " Name :>");
    EXPECT_FALSE(fields::keeps_cursor("(' Name :>')"));
}

TEST(FieldWriter, AppendsArrayElements) {
    Arr1<float, 4> a;
    for (int i = 1; i <= 4; ++i) a(i) = static_cast<float>(i) * 0.5f;
    fields::Values v;
    // Both bounds are included and count from 1: a(2) to a(4) are 1.0, 1.5 and 2.0, and a(1) with
    // 0.5 stays out.
    fields::append(v, a, 2, 4);
    EXPECT_EQ(fields::line("(3F5.2)", v), " 1.00 1.50 2.00");
}

}  // namespace
