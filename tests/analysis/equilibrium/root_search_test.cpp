// The root searches shared by the refinements and the direct solutions of the
// equilibrium iteration: the bracket expansion with regula falsi, and the walk
// around the circle from the load direction. Checked on functions whose roots
// and values are known in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/equilibrium/glgew_detail.hpp"

namespace {

using glgew_detail::angle_search;
using glgew_detail::CircleWalk;
using glgew_detail::expand_and_solve;
using glgew_detail::SidesOfLoad;
using glgew_detail::Solve;
using glgew_detail::Solved;
using glgew_detail::Walk;
using glgew_detail::walk_circle;

constexpr float kPi = 3.14159265f;

struct ExpandCase {
    const char* name;
    double a, step, lo, hi, growth;
    int max_expand;
    Solve status;
    bool bracketed;
    double root;  // expected root where Reached
};

TEST(ExpandAndSolve, RootsBoundsAndFailuresOfKnownFunctions) {
    // g(x) = x^3 - 2 rises through its root 2^(1/3); no value beyond x = 3.
    auto cube = [](double x, float& g) {
        if (x > 3.0) return false;
        g = static_cast<float>(x * x * x - 2.0);
        return true;
    };
    const double root = std::cbrt(2.0);
    const ExpandCase cases[] = {
        {"doubled steps from below", 0.0, 0.1, -10.0, 10.0, 2.0, 12, Solve::Reached, true, root},
        {"even steps from above", 2.9, -0.25, -10.0, 10.0, 1.0, 12, Solve::Reached, true, root},
        {"a small first step", 0.0, 1.0e-4, -10.0, 10.0, 2.0, 20, Solve::Reached, true, root},
        {"bound before the root", 0.0, 0.1, -10.0, 1.0, 2.0, 12, Solve::Bound, false, 0.0},
        {"away from the root, steps used up", 0.0, -0.1, -1.0e4, 10.0, 2.0, 12, Solve::Failed,
         false, 0.0},
        {"no value on the way", 1.5, 0.5, -10.0, 10.0, 2.0, 12, Solve::Failed, false, 0.0},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.name);
        float ga = 0.0f;
        ASSERT_TRUE(cube(c.a, ga));
        if (c.status == Solve::Failed && c.step > 0.0) {
            // Starts above the root here: the steps go up into x > 3.
            ASSERT_GT(ga, 0.0f);
        }
        const float tol = 1.0e-6f;
        const Solved r = expand_and_solve(
            c.a, ga, c.step, c.lo, c.hi, [tol](float g) { return std::fabs(g) <= tol; },
            c.max_expand, 60, c.growth, cube);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.bracketed, c.bracketed);
        if (c.status == Solve::Reached) {
            // |g| <= 1e-6 with g' = 3 x^2 = 3.78 at the root.
            EXPECT_NEAR(r.x, c.root, 1.0e-6);
            float g = 0.0f;
            ASSERT_TRUE(cube(r.x, g));
            EXPECT_LE(std::fabs(g), tol);
            EXPECT_EQ(g, r.g);
        } else {
            // The last parameter with a value, and its value.
            float g = 0.0f;
            ASSERT_TRUE(cube(r.x, g));
            EXPECT_EQ(g, r.g);
        }
    }
}

TEST(ExpandAndSolve, EvenStepsVisitTheGridAndAJumpIsNotAReachedRoot) {
    // Even steps (growth 1) visit a + i * step: the strain-difference walks
    // rely on that grid to meet a narrow change of sign.
    std::vector<double> visited;
    auto jump = [&](double x, float& g) {
        visited.push_back(x);
        g = x < 3.3 ? -1.0f : 1.0f;  // a change of sign without a root
        return true;
    };
    const Solved r = expand_and_solve(
        0.0, -1.0f, 1.0, -100.0, 100.0, [](float g) { return std::fabs(g) <= 1.0e-3f; }, 20, 80,
        1.0, jump);
    ASSERT_GE(visited.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(visited[static_cast<size_t>(i)], i + 1.0);
    EXPECT_TRUE(r.bracketed);
    EXPECT_EQ(r.status, Solve::NotReached);
    EXPECT_NEAR(r.x, 3.3, 1.0e-6);
    // The tolerance may scale with what the last value formed: done() is asked
    // right after each value.
    double last = 0.0;
    auto linear = [&](double x, float& g) {
        last = x;
        g = static_cast<float>(x - 0.7);
        return true;
    };
    const Solved scaled = expand_and_solve(
        0.0, -0.7f, 0.1, -10.0, 10.0,
        [&](float g) { return std::fabs(g) <= 1.0e-7f * static_cast<float>(1.0 + last); }, 20, 80,
        2.0, linear);
    EXPECT_EQ(scaled.status, Solve::Reached);
    EXPECT_EQ(scaled.x, last);
    EXPECT_NEAR(scaled.x, 0.7, 1.0e-6);
}

TEST(ExpandAndSolve, DoubledStepsNoLongerThanTheLargestStep) {
    // g(x) = x - 1.2, with no value above 1.35 (the strain differences at
    // which no plane balances the normal force). Steps doubled from 0.1 pass
    // from 0.7 to 1.5 and fail there; no longer than 0.25 they bracket the
    // root between 1.05 and 1.3.
    std::vector<double> visited;
    auto bounded = [&](double x, float& g) {
        visited.push_back(x);
        if (x > 1.35) return false;
        g = static_cast<float>(x - 1.2);
        return true;
    };
    auto done = [](float g) { return std::fabs(g) <= 1.0e-6f; };
    const Solved free = expand_and_solve(0.0, -1.2f, 0.1, -10.0, 10.0, done, 20, 60, 2.0, bounded);
    EXPECT_EQ(free.status, Solve::Failed);
    EXPECT_DOUBLE_EQ(visited.back(), 1.5);
    visited.clear();
    const Solved capped =
        expand_and_solve(0.0, -1.2f, 0.1, -10.0, 10.0, done, 20, 60, 2.0, bounded, 0.25);
    EXPECT_EQ(capped.status, Solve::Reached);
    EXPECT_NEAR(capped.x, 1.2, 1.0e-6);
    ASSERT_GE(visited.size(), 6u);
    const double expected[] = {0.1, 0.3, 0.55, 0.8, 1.05, 1.3};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(visited[i], expected[i], 1.0e-12) << i;
}

struct AngleCase {
    const char* name;
    float (*f)(float);
    bool found;
    float root;       // where found
    int most_values;  // values formed at most
};

TEST(AngleSearch, RootsAndTheSearchesGivenUp) {
    // Offsets from the angle of f(0); the first step to 0.1.
    const AngleCase cases[] = {
        {"a line with its root within half a turn", [](float t) { return 0.5f - 0.2f * t; }, true,
         2.5f, 12},
        // The secant puts the root 3.9 rad from the first step: it is followed
        // there in steps of 0.3 rad (the moment of a slab under a high tension
        // turns that slowly over more than half a turn before its root).
        {"a root more than half a turn away", [](float t) { return 1.0f - 0.25f * t; }, true, 4.0f,
         16},
        // Flat but for the last digits (a wide slab, whose moment keeps its
        // direction whatever the angle): the secant reads only that noise, and
        // its steps, which never halve the value, creep and are given up after
        // eight, not run to the limit of 24.
        {"a flat value", [](float t) { return -0.024f + 1.0e-7f * std::sin(40.0f * t); }, false,
         0.0f, 10},
        // No root, the value wandering about 0.5: the steps creep and are
        // given up after eight, not run to the limit of 24.
        {"a value that wanders without a root",
         [](float t) { return 0.5f + 0.1f * std::cos(5.0f * t); }, false, 0.0f, 10},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        int values = 0;
        auto fn = [&](float t, float& v) {
            ++values;
            v = c.f(t);
            return true;
        };
        float t = 0.0f;
        const bool found = angle_search(
            c.f(0.0f), 0.1f, 24, fn, [](float v) { return v; },
            [](float v) { return std::fabs(v) <= 1.0e-5f; }, t);
        EXPECT_EQ(found, c.found);
        if (c.found) {
            EXPECT_NEAR(t, c.root, 1.0e-4f);
        }
        EXPECT_LE(values, c.most_values);
    }
}

// A walk that records what it visits and what it is handed.
struct WalkLog {
    std::vector<float> visited;
    std::vector<int> sides;
    struct Bracket {
        float a, fa, b, fb;
    };
    std::vector<Bracket> brackets;
    std::vector<Bracket> borders;  // fb unused
    std::vector<float> roots;
};

template <class Value>
void run_walk(const CircleWalk& c, float& reach, Value value, WalkLog& log,
              Walk on_bracket = Walk::Next, Walk on_root = Walk::End) {
    walk_circle(
        c, kPi, reach,
        [&](float t, float& f) {
            log.visited.push_back(t);
            return value(t, f);
        },
        [](float f) { return std::fabs(f) <= 1.0e-6f; },
        [&](float t, float) {
            log.roots.push_back(t);
            return on_root;
        },
        [&](float a, float fa, float b, float& fb) {
            log.brackets.push_back({a, fa, b, fb});
            return on_bracket;
        },
        [&](float a, float fa, float b) {
            log.borders.push_back({a, fa, b, 0.0f});
            return Walk::Next;
        },
        [&](int side) { log.sides.push_back(side); });
}

TEST(WalkCircle, OrderOfTheAnglesOnBothSides) {
    const float step = 2.0f * kPi / 8.0f;
    auto everywhere = [](float, float& f) {
        f = 1.0f;
        return true;
    };
    struct OrderCase {
        const char* name;
        bool alternate;
        std::vector<float> offsets;  // in steps
        std::vector<int> sides;
    };
    const OrderCase cases[] = {
        {"one side after the other", false, {0, -1, -2, 0, 1, 2}, {-1, 1}},
        {"both sides at each step", true, {0, 1, -1, 2, -2}, {1}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        CircleWalk walk;
        walk.steps_per_turn = 8;
        walk.last_step = 2;
        walk.alternate = c.alternate;
        float reach = 1.0e30f;
        WalkLog log;
        run_walk(walk, reach, everywhere, log);
        ASSERT_EQ(log.visited.size(), c.offsets.size());
        for (size_t i = 0; i < c.offsets.size(); ++i)
            EXPECT_FLOAT_EQ(log.visited[i], c.offsets[i] * step) << i;
        EXPECT_EQ(log.sides, c.sides);
        EXPECT_TRUE(log.brackets.empty());
        EXPECT_TRUE(log.borders.empty());
    }
}

TEST(WalkCircle, BracketsRootsBordersAndTheReachOfASide) {
    const float step = 2.0f * kPi / 36.0f;
    CircleWalk walk;  // 36 steps a turn, half a turn on each side
    {
        SCOPED_TRACE("a change of sign between neighbouring angles");
        // f = t - 0.5: negative on the whole negative side, crossing between
        // the third and fourth step on the positive one.
        float reach = 1.0e30f;
        WalkLog log;
        run_walk(
            walk, reach,
            [](float t, float& f) {
                f = t - 0.5f;
                return true;
            },
            log, Walk::End);
        ASSERT_EQ(log.brackets.size(), 1u);
        EXPECT_FLOAT_EQ(log.brackets[0].a, 2.0f * step);
        EXPECT_FLOAT_EQ(log.brackets[0].b, 3.0f * step);
        EXPECT_LT(log.brackets[0].fa, 0.0f);
        EXPECT_GT(log.brackets[0].fb, 0.0f);
        EXPECT_FLOAT_EQ(log.visited.back(), 3.0f * step);
    }
    {
        SCOPED_TRACE("a border between angles with a value and without one");
        // Values only below 0.3 rad in magnitude, and values again beyond
        // 1.2 rad on the positive side; no root.
        float reach = 1.0e30f;
        WalkLog log;
        run_walk(
            walk, reach,
            [](float t, float& f) {
                f = 1.0f;
                return std::fabs(t) < 0.3f || t > 1.2f;
            },
            log);
        // Once on each side from the last angle with a value to the first
        // without one, and on the positive side once more where values begin
        // again: from the first angle with a value back to the last without
        // one (a state next to a border may lie on either side of it). The
        // angles beyond a border are still visited.
        ASSERT_EQ(log.borders.size(), 3u);
        EXPECT_FLOAT_EQ(log.borders[0].a, -step);
        EXPECT_FLOAT_EQ(log.borders[0].b, -2.0f * step);
        EXPECT_FLOAT_EQ(log.borders[1].a, step);
        EXPECT_FLOAT_EQ(log.borders[1].b, 2.0f * step);
        EXPECT_FLOAT_EQ(log.borders[2].a, 7.0f * step);
        EXPECT_FLOAT_EQ(log.borders[2].b, 6.0f * step);
        EXPECT_EQ(log.visited.size(), 19u + 19u);
    }
    {
        SCOPED_TRACE("a root on one side bounds the reach of the other");
        // A root on the grid, three steps out on the negative side.
        float reach = 1.0e30f;
        WalkLog log;
        walk_circle(
            walk, kPi, reach,
            [&](float t, float& f) {
                log.visited.push_back(t);
                f = std::fabs(t + 3.0f * step) < 1.0e-6f ? 0.0f : 1.0f;
                return true;
            },
            [](float f) { return f == 0.0f; },
            [&](float t, float) {
                log.roots.push_back(t);
                reach = std::fabs(t);
                return Walk::EndSide;
            },
            [](float, float, float, float&) { return Walk::Next; },
            [](float, float, float) { return Walk::Next; }, [](int) {});
        ASSERT_EQ(log.roots.size(), 1u);
        EXPECT_FLOAT_EQ(log.roots[0], -3.0f * step);
        // The positive side stops short of the offset of that root.
        EXPECT_FLOAT_EQ(log.visited.back(), 2.0f * step);
        EXPECT_EQ(log.visited.size(), 4u + 3u);
    }
}

TEST(WalkCircle, EachSideGoesOnFromItsOwnLastAngle) {
    // Both sides at each step, each carrying its own state from angle to
    // angle: here the angle it saw last. The load direction itself starts
    // both.
    CircleWalk walk;
    walk.steps_per_turn = 8;
    walk.last_step = 3;
    walk.alternate = true;
    const float step = 2.0f * kPi / 8.0f;
    struct Seen {
        float last = -100.0f;
    };
    SidesOfLoad<Seen> sides(Seen{});
    std::vector<float> before;  // the state each angle found
    float reach = 1.0e30f;
    WalkLog log;
    run_walk(
        walk, reach,
        [&](float t, float& f) {
            Seen& s = sides.at(t);
            before.push_back(s.last);
            s.last = t;
            sides.visited(t);
            f = 1.0f;
            return true;
        },
        log);
    const std::vector<float> expected = {-100.0f, 0.0f,        0.0f,        step,
                                         -step,   2.0f * step, -2.0f * step};
    ASSERT_EQ(before.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(before[i], expected[i]) << i;
}

}  // namespace
