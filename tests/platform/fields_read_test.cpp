// Reading fixed fields by the data-file reading rules, one line and blocks over
// several lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.hpp"
#include "platform/fields.hpp"
#include "platform/text.hpp"
#include "platform/units.hpp"

namespace {

// A line read under a layout into reals (R), integers (I) or texts (A); the
// line is decoded as a data file's line first.
struct ReadCase {
    const char* what;
    std::string bytes;
    const char* format;
    std::string kinds;  // one letter per target
    // Targets filled from blank or missing columns count as well: "  7" under 3I5 fills three.
    int expect_filled;  // -1: the line cannot be read
    // Expected values are listed per kind, in the order of the targets of that kind: for IIR the
    // two integers stand in ints and the one real in reals.
    std::vector<float> reals;
    std::vector<int> ints;
    std::vector<std::string> texts;
};

// A comma ends its field before the full width, and the next field starts right behind it:
// "0.5,0.0,1.2," fills three fields, and the other five find only blanks and read as zero. The d
// of Fw.d counts only when no point is written, so 3037 under F10.2 is 30.37 while 30.37 under
// F10.4 stays 30.37. Too large a number is a fault, but too small a one becomes zero.
std::vector<ReadCase> read_cases() {
    // The Windows-1252 literal is split after \xFC because the c that follows is a hex digit and
    // would be taken into the escape.
    return {
        {"commas end fields early",
         "0.5,0.0,1.2,",
         "(8F10.0)",
         "RRRRRRRR",
         8,
         {0.5f, 0.0f, 1.2f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
         {},
         {}},
        {"blanks inside a number are ignored", " 1 5", "(I5)", "I", 1, {}, {15}, {}},
        {"a real without a point is whole", "3037", "(F10.0)", "R", 1, {3037.0f}, {}, {}},
        {"under F10.2 the last two digits are decimals",
         "3037",
         "(F10.2)",
         "R",
         1,
         {30.37f},
         {},
         {}},
        {"a written point wins over d", "30.37", "(F10.4)", "R", 1, {30.37f}, {}, {}},
        {"exponent", "2.0E8", "(F10.0)", "R", 1, {2.0e8f}, {}, {}},
        {"lower-case exponent with sign", "2.0e+8", "(F10.0)", "R", 1, {2.0e8f}, {}, {}},
        {"negative exponent", "1.0E-12", "(F10.0)", "R", 1, {1.0e-12f}, {}, {}},
        {"a value beyond the real range fails", "1.0E39", "(F10.0)", "R", -1, {}, {}, {}},
        {"a value beyond the double range fails", "1.0E400", "(F10.0)", "R", -1, {}, {}, {}},
        {"a huge exponent fails", "1E99999999", "(F10.0)", "R", -1, {}, {}, {}},
        {"a value below the double range reads as zero",
         "-1.0E-400",
         "(F10.0)",
         "R",
         1,
         {0.0f},
         {},
         {}},
        {"sign and no leading digit", "-.0035", "(F10.0)", "R", 1, {-0.0035f}, {}, {}},
        {"second decimal point fails", "1.2.3", "(F10.0)", "R", -1, {}, {}, {}},
        {"decimal point in an integer field fails", "3.", "(I10)", "I", -1, {}, {}, {}},
        {"a letter fails", "12a", "(F10.0)", "R", -1, {}, {}, {}},
        {"an exponent without digits fails", "2.0E", "(F10.0)", "R", -1, {}, {}, {}},
        {"a line ending in CR LF", "        12\r", "(I10)", "I", 1, {}, {12}, {}},
        {"a tab reads as a blank", "\t5", "(I5)", "I", 1, {}, {5}, {}},
        {"a short line is padded with blanks", "  7", "(3I5)", "III", 3, {}, {7, 0, 0}, {}},
        {"an empty line reads zeros", "", "(2F10.0,I5)", "RRI", 3, {0.0f, 0.0f}, {0}, {}},
        {"columns past the layout are ignored", "    1    2xyz", "(2I5)", "II", 2, {}, {1, 2}, {}},
        {"fields not asked for are not read", "1,2,3,junk", "(4I5)", "III", 3, {}, {1, 2, 3}, {}},
        {"fields follow in fixed columns",
         "   10  -20    3.25",
         "(2I5,F8.0)",
         "IIR",
         3,
         {3.25f},
         {10, -20},
         {}},
        {"nX skips columns", "xxxxx   42", "(5X,I5)", "I", 1, {}, {42}, {}},
        {"a Windows-1252 title",
         "Br\xFC"
         "cke",
         "(A10)",
         "A",
         1,
         {},
         {},
         {"Brücke    "}},
        {"A counts characters, not bytes",
         "Größe     12",
         "(A10,I2)",
         "AI",
         2,
         {},
         {12},
         {"Größe     "}},
        {"A takes commas and blanks as they stand", "a, b", "(A5)", "A", 1, {}, {}, {"a, b "}},
    };
}

TEST(FieldReader, Table) {
    for (const ReadCase& c : read_cases()) {
        // Decoding comes first, as for a line of a real file, because text fields count characters
        // and a Windows-1252 byte must have become one by then.
        const std::string line = platform::decode_line(c.bytes);
        // Each vector has a slot for every target, so target i always points to slot i of its
        // kind. They must not grow afterwards, or the pointers in t would dangle. The -99 shows up
        // a target that was counted but never written.
        std::vector<float> reals(c.kinds.size(), -99.0f);
        std::vector<int> ints(c.kinds.size(), -99);
        std::vector<std::string> texts(c.kinds.size());
        fields::Targets t;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            if (c.kinds[i] == 'R') t.emplace_back(&reals[i]);
            if (c.kinds[i] == 'I') t.emplace_back(&ints[i]);
            if (c.kinds[i] == 'A') t.emplace_back(&texts[i]);
        }
        const int n = fields::read_line(line, c.format, t);
        EXPECT_EQ(n, c.expect_filled) << c.what;
        // A line that cannot be read has no expected values, and what its targets hold then is not
        // tested.
        if (n < 0) continue;
        // i runs over all targets, while r, k and a each run over the expected values of one kind:
        // for IIR the real at i = 2 is compared with reals[0]. at() throws if a case lists too
        // few.
        std::size_t r = 0, k = 0, a = 0;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            if (c.kinds[i] == 'R') {
                EXPECT_EQ(reals[i], c.reals.at(r++)) << c.what << " #" << i;
            } else if (c.kinds[i] == 'I') {
                EXPECT_EQ(ints[i], c.ints.at(k++)) << c.what << " #" << i;
            } else {
                EXPECT_EQ(texts[i], c.texts.at(a++)) << c.what << " #" << i;
            }
        }
    }
}

// The last argument is the index of the first target to fill, counted from 0. So a stays
// untouched, the two fields go to b and c, and the result counts only what this call filled.
TEST(FieldReader, StartsAtTheGivenTarget) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    const fields::Targets t{&a, &b, &c};
    EXPECT_EQ(fields::read_line("1.,2.,3.", "(2F10.0)", t, 1), 2);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 2.0f);
}

// A literal has no meaning in reading. The mistake lies in the program and not in the data, so it
// throws where a bad line would return -1.
TEST(FieldReader, LiteralInALayoutIsAnInternalError) {
    int i = 0;
    EXPECT_THROW(fields::read_line("1", "('x',I5)", {&i}), InternalError);
}

// Five outline corners (y, z) under a layout of eight reals per line: the block
// goes on over a second line, and the record after it starts on a new line.
TEST(ReadRecord, BlockOfFiveCornersOverTwoLines) {
    platform::DataFile f;
    f.set_lines({"0.,0.,1.,0.,1.,1.,0.,1.,", "0.5,0.5,", "        17"});
    Arr1<float, 10> yz;
    fields::Targets t;
    // The elements 1 to 10 become ten targets in order, both bounds included; Arr1 counts from 1.
    fields::append(t, yz, 1, 10);
    const auto r = platform::read_record(f, "(8F10.0)", t);
    EXPECT_EQ(r.status, platform::ReadStatus::Ok);
    const float expect[10] = {0.f, 0.f, 1.f, 0.f, 1.f, 1.f, 0.f, 1.f, 0.5f, 0.5f};
    // The first line fills yz(1) to yz(8) and the second the last two; expect counts from 0, hence
    // i - 1.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(yz(i), expect[i - 1]) << i;
    int next = 0;
    // The unused fields of the second line are dropped with it, so this read starts at the line
    // holding 17 and leaves nothing for the next one.
    EXPECT_EQ(platform::read_record(f, "(I10)", {&next}).status, platform::ReadStatus::Ok);
    EXPECT_EQ(next, 17);
    EXPECT_EQ(platform::read_record(f, "(I10)", {&next}).status, platform::ReadStatus::End);
}

// Eight of the ten targets can be filled before the lines run out. That is reported as End and not
// as Ok, so a block cut short cannot pass for a whole one.
TEST(ReadRecord, EndInsideABlock) {
    platform::DataFile f;
    f.set_lines({"0.,0.,1.,0.,1.,1.,0.,1.,"});
    Arr1<float, 10> yz;
    fields::Targets t;
    fields::append(t, yz, 1, 10);
    EXPECT_EQ(platform::read_record(f, "(8F10.0)", t).status, platform::ReadStatus::End);
}

TEST(ReadRecord, FaultNamesTheLine) {
    platform::DataFile f;
    f.set_lines({"0.,0.,1.,0.,1.,1.,0.,1.,", "0.5,x.5,"});
    Arr1<float, 10> yz;
    fields::Targets t;
    fields::append(t, yz, 1, 10);
    const auto r = platform::read_record(f, "(8F10.0)", t);
    EXPECT_EQ(r.status, platform::ReadStatus::Fault);
    // The line reported is the second, where x.5 stands, and not the one on which the block began.
    EXPECT_EQ(r.line, "0.5,x.5,");
}

}  // namespace
