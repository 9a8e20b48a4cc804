// The shared class table: the codes of the C classes in row order, and the
// ultra-high-performance rows that the guideline routine reads.
#include "analysis/materials/class_tables.hpp"

#include <gtest/gtest.h>

#include "platform/errors.hpp"

TEST(ClassTables, CodesOfTheCClassesInRowOrder) {
    // f_ck * 100 + cube strength, f_ck * 1000 + cube strength from three-digit cubes on.
    const int expected[18] = {1215, 1620, 2025, 2530, 3037,  3545,   4050,   4555,   5060,
                              5567, 6075, 7085, 8095, 90105, 100115, 130145, 150165, 175190};
    for (int row = 1; row <= 18; ++row) EXPECT_EQ(c_class_code(row), expected[row - 1]) << row;
    EXPECT_THROW(c_class_code(0), InternalError);
    EXPECT_THROW(c_class_code(19), InternalError);
}

TEST(ClassTables, EveryCodeFindsItsOwnRow) {
    for (int row = 1; row <= 18; ++row) {
        const ClassLookup found = find_strength_class(static_cast<float>(c_class_code(row)), 2);
        EXPECT_EQ(found.row, row);
        EXPECT_TRUE(found.c_class);
    }
}

TEST(ClassTables, UltraHighPerformanceRowsOfTheEnTable) {
    // C130/145, C150/165, C175/190: strains 2.6 per mille, moduli 46, 48, 50 kN/mm^2.
    const float moduli[3] = {46.0f, 48.0f, 50.0f};
    for (int k = 0; k < 3; ++k) {
        const NewClassRow& r = kEn1992_1_1[static_cast<std::size_t>(kFirstUhpcRow - 1 + k)];
        EXPECT_EQ(r.C2, 2.6f);
        EXPECT_EQ(r.C2U, 2.6f);
        EXPECT_EQ(r.E, moduli[k]);
    }
}
