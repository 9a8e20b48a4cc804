// Repeated corners of the concrete outline: dropped once after reading, the
// last corner compared with the first, never below three corners.
#include "analysis/driver/repeated_corners.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct P {
    float y, z;
};

}  // namespace

TEST(RepeatedCorners, EqualConsecutiveCornersAreOneCorner) {
    struct Case {
        const char* what;
        std::vector<P> in, out;
    };
    // The rows bracket the tolerance: corners about 0.5e-6 m apart merge, corners 2e-6 m apart
    // stay. In the third row seven corners become four, as two of the three at (0, 0) go and so
    // does the last. The final row still holds an equal pair, because dropping it would leave two
    // corners.
    const Case cases[] = {
        {"first corner twice",
         {{0, 0}, {0, 0}, {0.3f, 0}, {0.3f, 0.5f}},
         {{0, 0}, {0.3f, 0}, {0.3f, 0.5f}}},
        {"last corner equal to the first",
         {{0, 0.5f}, {0, 0}, {0.3f, 0}, {0.3f, 0.5f}, {0, 0.5f}},
         {{0, 0.5f}, {0, 0}, {0.3f, 0}, {0.3f, 0.5f}}},
        {"a corner three times and one 0.5e-6 m off",
         {{0, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {0.3f, 0}, {0.3f, 0.5f}, {0.3f, 0.5000005f}},
         {{0, 0.5f}, {0, 0}, {0.3f, 0}, {0.3f, 0.5f}}},
        {"corners 2e-6 m apart stay",
         {{0, 0.5f}, {0, 0}, {0.000002f, 0}, {0.3f, 0.5f}},
         {{0, 0.5f}, {0, 0}, {0.000002f, 0}, {0.3f, 0.5f}}},
        {"never fewer than three corners",
         {{0, 0}, {0, 0}, {0, 0}, {0.3f, 0}},
         {{0, 0}, {0, 0}, {0.3f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that no case sees corners left by a longer one before it.
        Arr1<float, 51> XB{"XB"}, YB{"YB"};
        for (size_t i = 0; i < c.in.size(); ++i) {
            XB(static_cast<int>(i) + 1) = c.in[i].y;
            YB(static_cast<int>(i) + 1) = c.in[i].z;
        }
        int NB = static_cast<int>(c.in.size());
        drop_repeated_corners(NB, XB, YB);
        // A wrong count ends the test here, since the loop below would index past the end of
        // c.out.
        ASSERT_EQ(NB, static_cast<int>(c.out.size()));
        for (int i = 1; i <= NB; ++i) {
            // Compared exactly: the earlier corner of a pair must survive unchanged, 0.5 and not
            // 0.5000005 or a mean.
            EXPECT_EQ(XB(i), c.out[static_cast<size_t>(i) - 1].y) << i;
            EXPECT_EQ(YB(i), c.out[static_cast<size_t>(i) - 1].z) << i;
        }
        // The freed slots hold nothing of the old outline.
        for (int i = NB + 1; i <= static_cast<int>(c.in.size()); ++i) {
            EXPECT_EQ(XB(i), 0.0f) << i;
            EXPECT_EQ(YB(i), 0.0f) << i;
        }
    }
}
