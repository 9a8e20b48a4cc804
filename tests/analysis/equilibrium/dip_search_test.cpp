// The dips of the direction difference that the refinement of a limit state
// searches after its walk around the circle: the deepest are kept, and none
// that was not met.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/equilibrium/glgew_detail.hpp"

namespace {

using Dips = glgew_detail::DeepestDips<4>;

Dips::Dip dip_at(float t, float depth) {
    return {t - 0.1f, 0.5f, t, depth, t + 0.1f, 0.5f};
}

// Six dips met in the order of a walk, deepest last but one: the four deepest
// are kept, deepest first, every slot holding a dip that was met.
TEST(DipSearch, KeepsTheDeepestDipsAndNoEmptyOne) {
    Dips dips;
    const float t[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f};
    const float depth[] = {0.05f, 0.04f, -0.03f, 0.06f, 0.001f, 0.09f};
    for (int i = 0; i < 6; ++i) dips.note(dip_at(t[i], depth[i]));
    ASSERT_EQ(dips.count, 4);
    const float kept[] = {0.001f, -0.03f, 0.04f, 0.05f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(dips.dips[static_cast<std::size_t>(k)].d2, kept[k]) << k;
        EXPECT_NE(dips.dips[static_cast<std::size_t>(k)].t2, 0.0f) << k;
    }
}

// Fewer dips than slots: only those met are counted.
TEST(DipSearch, CountsOnlyTheDipsMet) {
    Dips dips;
    dips.note(dip_at(0.3f, 0.02f));
    dips.note(dip_at(-0.3f, 0.01f));
    ASSERT_EQ(dips.count, 2);
    EXPECT_EQ(dips.dips[0].t2, -0.3f);
    EXPECT_EQ(dips.dips[1].t2, 0.3f);
}

}  // namespace
