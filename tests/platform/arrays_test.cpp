// Bounds-checked 1-based arrays and the runtime's number rules.
#include "platform/arrays.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/numeric.hpp"

// Pins down the index rules of Arr1, Arr2 and Span1 and the rounding, truncation and sign
// functions that numeric code builds on. Array indices start at 1, columns lie one after another
// in memory, and an index outside the bounds throws InternalError.
TEST(Arrays, OneBasedAndColumnMajor) {
    Arr2<float, 3, 2> m;
    m(1, 1) = 1.0f;
    m(3, 1) = 3.0f;
    m(1, 2) = 4.0f;
    // With three rows, (3,1) lies at offset 2 and (1,2) directly after it at 3.
    EXPECT_EQ(m.data()[2], 3.0f);
    EXPECT_EQ(m.data()[3], 4.0f);
    Span1<float> c = m.col(2);
    EXPECT_EQ(c(1), 4.0f);
    EXPECT_EQ(c.size(), 3);
}

TEST(Arrays, BadIndexNamesTheArray) {
    Arr1<float, 4> a{"XR"};
    try {
        a(5) = 1.0f;
        FAIL();
    } catch (const InternalError& e) {
        EXPECT_NE(std::string(e.what()).find("XR"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("5"), std::string::npos);
    }
    EXPECT_THROW(a(0), InternalError);
    Arr2<int, 2, 2> b{"PHI"};
    EXPECT_THROW(b(1, 3), InternalError);
    // The view covers two of the four elements, so index 3 is refused although the array has it.
    Span1<float> s(a.data(), 2, "view");
    EXPECT_THROW(s(3), InternalError);
}

TEST(Numeric, RuntimeRules) {
    EXPECT_EQ(nint(2.5f), 3);
    EXPECT_EQ(nint(-2.5f), -3);
    EXPECT_EQ(nint(2.4999f), 2);
    EXPECT_EQ(aint(-3.7f), -3.0f);
    EXPECT_EQ(sign(2.0f, -0.5f), -2.0f);
    EXPECT_EQ(sign(-2.0f, 0.0f), 2.0f);
    // NaN becomes 0 and values out of range stop at the int limits; a plain cast would be
    // undefined.
    EXPECT_EQ(itrunc(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(itrunc(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(itrunc(-std::numeric_limits<float>::infinity()), std::numeric_limits<int>::min());
    EXPECT_EQ(itrunc(-7.9f), -7);
}

TEST(Numeric, NearestIntegerOfDoublesJustBelowAHalf) {
    // The largest double below 0.5 is nearer to 0 than to 1; adding 0.5 to it
    // would round the sum up to 1.
    const double below_half = std::nextafter(0.5, 0.0);
    EXPECT_EQ(nint(below_half), 0);
    EXPECT_EQ(nint(-below_half), 0);
    EXPECT_EQ(nint(0.5), 1);
    EXPECT_EQ(nint(-0.5), -1);
    EXPECT_EQ(nint(2.5), 3);
    EXPECT_EQ(nint(-1.5), -2);
}

TEST(Numeric, SignOfTheMostNegativeInteger) {
    constexpr int lowest = std::numeric_limits<int>::min();
    EXPECT_EQ(sign(lowest, -1), lowest);
    // The magnitude of the lowest int does not fit in an int, so the result stops at the maximum.
    EXPECT_EQ(sign(lowest, 1), std::numeric_limits<int>::max());
    EXPECT_EQ(sign(-7, 0), 7);
    EXPECT_EQ(sign(7, -3), -7);
}
