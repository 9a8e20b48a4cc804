// The input program's state: its unit numbers and limits, and its names for
// shared words, which address the one storage of the shared records.
#include "input/core/state.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(InputStateTest, UnitsAndLimitsOfTheInputProgram) {
    std::istringstream in;
    std::ostringstream out;
    InputState s(in, out);
    EXPECT_EQ(s.einaus.NDA, 5);
    EXPECT_EQ(s.einaus.NDE, 1);
    EXPECT_EQ(s.einaus.NTB, 9);
    EXPECT_EQ(s.einaus.KRW, 5);
    EXPECT_EQ(s.dims.NBD, 25);
    EXPECT_EQ(s.dims.NDD, 25);
    EXPECT_EQ(s.dims.NFD, 30);
    EXPECT_EQ(s.dims.NVD, 50);
    // A line to the result unit reaches the console.
    s.units.write(s.einaus.NDA, " Zeile");
    EXPECT_EQ(out.str(), " Zeile\n");
}

TEST(InputStateTest, NamesOfSharedWordsAddressOneStorage) {
    std::istringstream in;
    std::ostringstream out;
    InputState s(in, out);
    s.steu.ALFA() = 0.85f;
    s.steu.ALFM() = 0.8f;
    s.steu.NEUNH() = 1;
    EXPECT_EQ(s.steu.FAKZ, 0.85f);
    EXPECT_EQ(s.steu.FAKW, 0.8f);
    EXPECT_EQ(s.steu.LU, 1);
    s.steu.LZ() = 1;
    EXPECT_EQ(s.steu.LTO, 1);
    EXPECT_EQ(s.steu.LZA(), 1);
    s.ende.TMAX() = 0.09f;
    EXPECT_EQ(s.ende.TETMAX, 0.09f);
    s.tbew.CNOM() = 0.03f;
    s.tbew.EMB() = 2.0E8f;
    s.tbew.FYK() = 5.0E5f;
    EXPECT_EQ(s.tbew.CB, 0.03f);
    EXPECT_EQ(s.tbew.ES, 2.0E8f);
    EXPECT_EQ(s.tbew.FYD, 5.0E5f);
}

}  // namespace
