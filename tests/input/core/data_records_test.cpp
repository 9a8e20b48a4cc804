// Record Nr.10 and the load-case lines of both data-file kinds, each a line of
// the field rules written out by hand.
#include "input/core/data_records.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using input::DataRecord;

// Gives the text of a record that must make up one line. EXPECT_EQ does not stop the test, so the
// empty case is caught before front(), which is undefined on an empty vector; the format in the
// failure text tells which record it was.
std::string one_line(const DataRecord& r) {
    const std::vector<std::string> l = input::lines(r);
    EXPECT_EQ(l.size(), 1u) << r.format;
    return l.empty() ? std::string() : l.front();
}

// For record_10 the first argument picks the layout: 0 writes two limits, 1 writes four. One
// positive limit is enough to write the line, and a negative one beside it is kept (-0.5 with
// 0.02). With no positive limit among those the layout uses, the record shrinks to a single blank.
// The control lines go by the numbers themselves, not their sum: -1 and 1 add up to 0 and are
// still written.
TEST(DataRecords, IterationLimitsAndLoadLines) {
    struct Case {
        const char* what;
        DataRecord record;
        std::string line;
    };
    // In the load lines the first argument 1 drops the last field. The second sets the decimals of
    // moments and forces: 1 gives six (0.15 becomes 0.150000), 0 and 2 give three. In
    // dvk_load_line the sixth argument changes its form by size: 500 is written as "500.", while
    // 0.02 and 1.0 keep three decimals, so 1 still belongs to the lengths. A value too wide loses
    // decimals before it fails: 1.0E6 with three decimals needs 11 columns, so it is written with
    // two in 10.
    const std::vector<Case> cases = {
        {"DIFW only", input::record_10(0, 0.01f, 0.0f, 0.0f, 0.0f), "  0.010000  0.000000"},
        {"negative DIFW with DIFZ", input::record_10(0, -0.5f, 0.02f, 0.0f, 0.0f),
         " -0.500000  0.020000"},
        {"no limit positive", input::record_10(0, -0.5f, 0.0f, 0.0f, 0.0f), " "},
        {"buckling file, UMAX only", input::record_10(1, 0.0f, 0.0f, 200.0f, 0.0f),
         "  0.000000  0.000000     200.0  0.000000"},
        {"buckling file, defaults", input::record_10(1, 0.0f, 0.0f, 0.0f, 0.0f), " "},
        {"analysis file ignores UMAX", input::record_10(0, 0.0f, 0.0f, 100.0f, 0.09f), " "},
        {"control numbers summing to 0", input::tvn_control_line(-1, 1, 0, 0),
         "        -1         1         0         0"},
        {"control numbers all 0", input::tvn_control_line(0, 0, 0, 0), " "},
        {"kN load line", input::tvn_load_line(0, 2, 150.0f, 0.0f, -500.0f, 0.0f, 0.0f, 0, 0.0f),
         "   150.000     0.000  -500.000     0.000     0.000         0     0.000"},
        {"MN load line", input::tvn_load_line(0, 1, 0.15f, 0.0f, -0.5f, 0.0f, 0.0f, 0, 0.0f),
         "  0.150000  0.000000 -0.500000     0.000     0.000         0     0.000"},
        {"old standard, kN",
         input::tvn_load_line(1, 2, 150.0f, 0.0f, -500.0f, 0.0f, 0.0f, 0, 0.0f),
         "   150.000     0.000  -500.000     0.000     0.000         0"},
        {"Mp takes the kN form",
         input::tvn_load_line(0, 0, 150.0f, 0.0f, -500.0f, 0.0f, 0.0f, 1, 1.1f),
         "   150.000     0.000  -500.000     0.000     0.000         1     1.100"},
        {"buckling load, divisor",
         input::dvk_load_line(0, 2, 8.0f, 10.0f, 5.0f, 500.0f, 0.0f, 0.0f, 0.0f, 0.0f),
         "     8.000    10.000     5.000      500.   0.00000     0.000     0.000     0.000"},
        {"buckling load, length",
         input::dvk_load_line(0, 2, 8.0f, 10.0f, 5.0f, 0.02f, 0.0f, 0.0f, 0.0f, 0.0f),
         "     8.000    10.000     5.000     0.020   0.00000     0.000     0.000     0.000"},
        {"buckling load, U0 = 1 is a length",
         input::dvk_load_line(0, 2, 8.0f, 10.0f, 5.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f),
         "     8.000    10.000     5.000     1.000   0.00000     0.000     0.000     0.000"},
        {"buckling load, MN",
         input::dvk_load_line(0, 1, 8.0f, 0.01f, 0.005f, 0.02f, 0.0f, 0.0f, 0.0f, 0.0f),
         "     8.000  0.010000  0.005000     0.020   0.00000     0.000     0.000     0.000"},
        {"buckling load, old standard",
         input::dvk_load_line(1, 2, 8.0f, 10.0f, 5.0f, 500.0f, 0.0f, 0.0f, 0.0f, 0.0f),
         "     8.000    10.000     5.000      500.   0.00000     0.000     0.000"},
        {"buckling control line", input::dvk_control_line(1, 0, 0),
         "         1         0         0"},
        {"buckling control line, all 0", input::dvk_control_line(0, 0, 0), " "},
        {"a moment too wide for F10.3",
         input::tvn_load_line(0, 2, 1.0E6f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f),
         "1000000.00     0.000     0.000     0.000     0.000         0     0.000"},
    };
    // Each record is also put to fits(), which must agree that the line can be written, even for
    // the moment that had to give up a decimal.
    for (const Case& c : cases) {
        EXPECT_EQ(one_line(c.record), c.line) << c.what;
        EXPECT_TRUE(input::fits(c.record)) << c.what;
    }
}

TEST(DataRecords, AValueThatFitsNoForm) {
    // Building the record with NaN does not throw. The failure shows only when the record is
    // asked: fits() answers false, lines() throws, and the number stays readable so that a caller
    // can name the record.
    const DataRecord r = input::tvn_load_line(0, 2, std::numeric_limits<float>::quiet_NaN(), 0.0f,
                                              0.0f, 0.0f, 0.0f, 0, 0.0f);
    EXPECT_FALSE(input::fits(r));
    EXPECT_THROW(input::lines(r), InternalError);
    EXPECT_EQ(r.number, "Nr.12");
}

// A record without values still takes up its line, and that line is one blank, not an empty
// string, just as for the records above whose values are all unused.
TEST(DataRecords, EmptyLineHoldsOneBlank) {
    EXPECT_EQ(input::lines(input::empty_record("Nr.5")), std::vector<std::string>{" "});
}

}  // namespace
