// Helpers of the tests of the input echo, the bars, the tendons and the steel
// groups: expected report lines written column by column, and a harness that
// feeds data lines to one reader with the report on the console.
#pragma once

#include <string>
#include <vector>

#include "tests/analysis/driver/reading_harness.hpp"

inline std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The data lines of one reader; the reports go to the console (screen output,
// so no page headers) unless `screen` is false, in which case the result unit is
// a unit that is not open: the report is dropped and only the page count shows.
struct ReaderHarness : ReadingHarness {
    explicit ReaderHarness(std::vector<std::string> lines, bool screen = true)
        : ReadingHarness(std::move(lines), screen) {
        s.einh.KEH = 2;
        s.einh.NDK = "kN";
        s.steu.LU = 1;
    }
    SectionArrays& a() { return arr->a; }
};

// A data file of tests/data read by DATEIN with the report on the console.
struct FixtureHarness : ReadingHarness {
    explicit FixtureHarness(const std::string& name) : ReadingHarness({}, true) {
        s.units.open_data(s.einaus.NDE, std::string(TEST_DATA_DIR) + "/" + name);
    }
    SectionArrays& a() { return arr->a; }
};
