// Writing a value too wide for its field in the widest form its columns hold,
// and naming a value that fits no form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/fields.hpp"

namespace {

// Reads a fitted field back under "(Fw.0)".
float read_back(const std::string& field) {
    float v = 0.0f;
    // The format is as wide as the field itself, so every character is read. With no decimals
    // implied, only the point and exponent written in the field set the value.
    const std::string format = "(F" + std::to_string(field.size()) + ".0)";
    EXPECT_EQ(fields::read_line(field, format, {&v}), 1) << field;
    return v;
}

TEST(WriteFitted, WidestFormThatHoldsTheValue) {
    struct Case {
        std::string format;
        float value;
        std::string field;
    };
    // 1.0E6 under F10.3 would need 11 characters, so one decimal goes and 1000000.00 fills the
    // ten. -0.1 under F10.8 gives up its leading zero before any decimal. 1.0E10 has 11 digits
    // before the point, so only the exponent form is left. 0.3 fits and stays as the format asks.
    const std::vector<Case> cases = {
        {"(F10.3)", 1.0E6f, "1000000.00"},   {"(F10.3)", 1234567.5f, "1234567.50"},
        {"(F5.3)", 12.5f, "12.50"},          {"(F10.8)", -1.5f, "-1.5000000"},
        {"(F10.8)", -0.1f, "-.10000000"},    {"(F10.3)", 1.0E10f, "1.0000E+10"},
        {"(F10.3)", -2.5E10f, "-2.500E+10"}, {"(F10.6)", 1000.0f, "1000.00000"},
        {"(F10.3)", 0.3f, "     0.300"},
    };
    for (const Case& c : cases) {
        const fields::Fitted f = fields::write_fitted(c.format, {c.value});
        ASSERT_FALSE(f.unfit) << c.format << " " << c.value;
        ASSERT_EQ(f.records.size(), 1u);
        EXPECT_EQ(f.records[0], c.field) << c.format << " " << c.value;
        // The comparison is exact: for these values the narrower form must not cost any of the
        // number.
        EXPECT_EQ(read_back(f.records[0]), c.value) << c.field;
    }
}

TEST(WriteFitted, FormReversionAndExponentFields) {
    // Eight zeros fill the first record, and the format starts again for the last two values.
    // 1000000.00 uses all its ten columns, so it follows 0.300 without a blank.
    fields::Values v;
    for (int i = 0; i < 8; ++i) v.emplace_back(0.0f);
    v.emplace_back(0.3f);
    v.emplace_back(1.0E6f);
    const fields::Fitted f = fields::write_fitted("(8F10.3)", v);
    ASSERT_FALSE(f.unfit);
    ASSERT_EQ(f.records.size(), 2u);
    EXPECT_EQ(f.records[1], "     0.3001000000.00");

    const fields::Values e = {2.0E8f, 5.0E5f, 5.5E5f};
    const fields::Fitted g = fields::write_fitted("(1P,3E10.3)", e);
    ASSERT_EQ(g.records.size(), 1u);
    EXPECT_EQ(g.records[0], " 2.000E+08 5.000E+05 5.500E+05");
    // These values fit their fields, so the fitted result must equal the plain one.
    EXPECT_EQ(g.records, fields::write("(1P,3E10.3)", e));
}

TEST(WriteFitted, ValuesThatFitNoForm) {
    // value and record count from 0, columns from 1 within their record. The tenth value under
    // 8F10.3 is thus value 9 in record 1, columns 11 to 20.
    struct Case {
        std::string format;
        fields::Values values;
        std::size_t value, record;
        int first, last;
    };
    fields::Values ten;
    for (int i = 0; i < 9; ++i) ten.emplace_back(0.0f);
    ten.emplace_back(std::numeric_limits<float>::quiet_NaN());
    const std::vector<Case> cases = {
        {"(2F5.0)", {0.0f, 1.0E5f}, 1, 0, 6, 10},
        {"(8F10.3)", ten, 9, 1, 11, 20},
        {"(I5)", {123456}, 0, 0, 1, 5},
        {"(F10.3)", {std::numeric_limits<float>::infinity()}, 0, 0, 1, 10},
    };
    for (const Case& c : cases) {
        const fields::Fitted f = fields::write_fitted(c.format, c.values);
        ASSERT_TRUE(f.unfit) << c.format;
        // One value that fits no form empties the whole result, so a caller cannot write half a
        // block.
        EXPECT_TRUE(f.records.empty());
        EXPECT_EQ(f.unfit->value, c.value) << c.format;
        EXPECT_EQ(f.unfit->record, c.record) << c.format;
        EXPECT_EQ(f.unfit->first_column, c.first) << c.format;
        EXPECT_EQ(f.unfit->last_column, c.last) << c.format;
    }
}

// Asterisks in a text are ordinary characters, so an unfit value must not be recognised by looking
// for them in the finished record.
TEST(WriteFitted, TextsAreWrittenAsTheyAre) {
    const fields::Fitted f = fields::write_fitted("(A)", {std::string("Titel *****")});
    ASSERT_FALSE(f.unfit);
    EXPECT_EQ(f.records, std::vector<std::string>{"Titel *****"});
    // The reports keep the runtime's asterisks.
    EXPECT_EQ(fields::line("(F5.3)", {12.5f}), "*****");
}

}  // namespace
