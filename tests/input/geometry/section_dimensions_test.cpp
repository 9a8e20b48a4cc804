// Section dimensions derived from outlines of the generated shapes and of others.
#include "input/geometry/section_dimensions.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"

namespace {

// The order of the corners matters: the reversed T beam below gives widths of the same size but
// with a negative sign.
struct Corner {
    float y, z;
};

// One call of BQABMS and the ten words it must leave in QBREIT. NB must equal the number of
// corners in start, and mid_z must be empty or hold NB values, because the loop in the test
// indexes both up to NB.
struct DimsCase {
    const char* name;
    int NB, NH;
    std::vector<Corner> start;
    std::vector<float> mid_z;  // empty: YB filled with -5
    float words[10];           // BRO BRS BRU DOG DUG DVO DVU YBAMAX YBAMIN DELH
};

// The T beam of 1.0 / 0.3 / 0.15 / 0.05, 0.8 high at the start and 1.2 in the middle.
const std::vector<Corner> kTStart = {{-0.15f, 1.2f}, {-0.15f, 0.6f}, {-0.5f, 0.55f}, {-0.5f, 0.4f},
                                     {0.5f, 0.4f},   {0.5f, 0.55f},  {0.15f, 0.6f},  {0.15f, 1.2f}};
// Heights only, in the corner order of kTStart. The lowest is 0.0 and the lowest of the start
// section is 0.4, so DELH is expected as 0.4 - 0.0 = 0.4.
const std::vector<float> kTMidZ = {1.2f, 0.2f, 0.15f, 0.0f, 0.0f, 0.15f, 0.2f, 1.2f};

TEST(SectionDimensions, WordsEdgesAndHeightDifferenceByShape) {
    const std::vector<DimsCase> cases = {
        {"T beam, start and mid section",
         8,
         1,
         kTStart,
         kTMidZ,
         {1.0f, 0.3f, 0, 0.15f, 0, 0.05f, 0, 1.2f, 0.4f, 0.4f}},
        {"I beam",
         12,
         0,
         {{-0.2f, 1.0f},
          {-0.2f, 0.8f},
          {-0.1f, 0.7f},
          {-0.1f, 0.2f},
          {-0.3f, 0.15f},
          {-0.3f, 0.0f},
          {0.3f, 0.0f},
          {0.3f, 0.15f},
          {0.1f, 0.2f},
          {0.1f, 0.7f},
          {0.2f, 0.8f},
          {0.2f, 1.0f}},
         {},
         {0.6f, 0.2f, 0.4f, 0.15f, 0.2f, 0.05f, 0.1f, 1.0f, 0.0f, 0.0f}},
        {"trapezoid, start section above the mid section",
         4,
         1,
         {{-0.15f, 0.8f}, {-0.2f, -0.4f}, {0.2f, -0.4f}, {0.15f, 0.8f}},
         {0.8f, 0.0f, 0.0f, 0.8f},
         {0.4f, 0, 0.3f, 0, 0, 0, 0, 0.8f, -0.4f, -0.4f}},
        {"box with a quadrilateral void",
         10,
         0,
         {{-0.3f, 0.8f},
          {-0.5f, 0.0f},
          {0.5f, 0.0f},
          {0.3f, 0.8f},
          {-0.3f, 0.8f},
          {-0.2f, 0.65f},
          {0.18f, 0.65f},
          {0.38f, 0.2f},
          {-0.4f, 0.2f},
          {-0.2f, 0.65f}},
         {},
         {0, 0, 0, 0, 0, 0, 0, 0.8f, 0.0f, 0.0f}},
        {"T start section alone, mid section not read",
         8,
         0,
         kTStart,
         {},
         {1.0f, 0.3f, 0, 0.15f, 0, 0.05f, 0, 1.2f, 0.4f, 0.0f}},
        {"T beam with its corners in reverse order",
         8,
         0,
         {{0.15f, 0.8f},
          {0.15f, 0.2f},
          {0.5f, 0.15f},
          {0.5f, 0.0f},
          {-0.5f, 0.0f},
          {-0.5f, 0.15f},
          {-0.15f, 0.2f},
          {-0.15f, 0.8f}},
         {},
         {-1.0f, -0.3f, 0, 0.15f, 0, 0.05f, 0, 0.8f, 0.0f, 0.0f}},
    };
    for (const DimsCase& c : cases) {
        SCOPED_TRACE(c.name);
        geometry_test::Script r({});
        input::SectionArrays a;
        // Marks a mid section that must not be used. With NH = 0 the T start section has to give
        // DELH = 0; taking these values in would give 0.4 - (-5) = 5.4.
        a.YB.fill(-5.0f);
        for (int i = 1; i <= c.NB; ++i) {
            a.XBA(i) = c.start[static_cast<std::size_t>(i - 1)].y;
            a.YBA(i) = c.start[static_cast<std::size_t>(i - 1)].z;
            if (!c.mid_z.empty()) a.YB(i) = c.mid_z[static_cast<std::size_t>(i - 1)];
        }
        // No case expects a 9, so a word that BQABMS fails to write is noticed, even where the
        // expected value is 0.
        for (int w = 1; w <= 10; ++w) r.s.geom.QBREIT(w) = 9.0f;
        BQABMS(r.s, 25, c.NB, c.NH, a.XBA, a.YBA, a.YB);
        for (int w = 1; w <= 10; ++w) {
            EXPECT_NEAR(r.s.geom.QBREIT(w), c.words[w - 1], 1e-6) << "word " << w;
        }
        // The derivation is pure calculation: it must add nothing to the dialogue output.
        EXPECT_EQ(r.out.str(), "");
    }
}

// The index and the names must reach the same values, so the order of the members in GEOM is part
// of the contract: word 1 is BRO, word 7 DVU and word 10 DELH.
TEST(SectionDimensions, NamedWordsAreTheArrayWordsInOrder) {
    rec::GEOM g;
    for (int w = 1; w <= 10; ++w) g.QBREIT(w) = static_cast<float>(w);
    EXPECT_EQ(g.BRO, 1.0f);
    EXPECT_EQ(g.DVU, 7.0f);
    EXPECT_EQ(g.YBAMAX, 8.0f);
    EXPECT_EQ(g.YBAMIN, 9.0f);
    EXPECT_EQ(g.DELH, 10.0f);
    // Ten is the last valid index; the next one must throw instead of reaching whatever follows
    // the ten words.
    EXPECT_THROW(g.QBREIT(11), InternalError);
}

}  // namespace
