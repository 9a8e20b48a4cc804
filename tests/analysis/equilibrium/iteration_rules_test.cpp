// The table-like decisions of the equilibrium iteration, case by case.
#include "analysis/equilibrium/iteration_rules.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Calls the small decision functions of the iteration directly with plain numbers, without running
// an iteration. They cover tolerances, the strain grid, angle steps, limit strains at a new pass,
// the direction of the load and single strain steps. Most tests walk through a table whose rows
// lie on or close to a change of branch. Many comparisons are exact, so a change in the order of
// the single-precision operations can fail a test even when the formula stays the same.
constexpr float kPi = 3.1415927f;

// 10/1000 is one per cent, so the tolerance is loosened by half to 15. 10/100 is ten per cent and
// stays as it is.
TEST(IterationRules, LooserForceToleranceOnlyForTolerancesFinerThanFivePerCent) {
    EXPECT_EQ(DIFZGR_of(10.0f, 1000.0f), 15.0f);
    EXPECT_EQ(DIFZGR_of(10.0f, 100.0f), 10.0f);
}

// The tolerance is the quotient DIFW/FAKW in radians. Widened by 0.0001 rad it is expected as a
// whole number on the scale FAKW: 10/1000 becomes 0.0101, which is 10.1 on that scale, and the row
// expects 10.
TEST(IterationRules, WorkingAngleToleranceInSinglePrecision) {
    struct Case {
        float DIFW, FAKW, DIFWW;
    };
    const Case cases[] = {
        {8727.0f, 1.0e6f, 8827.0f},    // 0.5 degrees widened by 0.0001 rad
        {10.0f, 1.0e4f, 11.0f},        //
        {50.0f, 1.0e4f, 50.0f},        // 10^4 * 0.0051 is just below 51
        {34900.0f, 1.0e6f, 34900.0f},  // 2 degrees: unchanged
        {10.0f, 1.0e3f, 10.0f},
    };
    for (const Case& c : cases) {
        float DIFWI = 0.0f;
        float DIFWW = 0.0f;
        angle_tolerance(c.DIFW, c.FAKW, DIFWI, DIFWW);
        EXPECT_EQ(DIFWW, c.DIFWW) << c.DIFW << "/" << c.FAKW;
    }
    float DIFWI = 0.0f;
    float DIFWW = 0.0f;
    angle_tolerance(8727.0f, 1.0e6f, DIFWI, DIFWW);
    // The other output is the same widened tolerance in radians, 8827 / 10^6.
    EXPECT_NEAR(DIFWI, 0.008827f, 1.0e-7f);
}

TEST(IterationRules, GridCutOfALimitStrain) {
    struct Case {
        float x, step, cut;
    };
    const Case cases[] = {
        {-0.0036f, -0.002f, -0.0034f}, {-0.0035f, -0.002f, -0.0034f}, {-0.0032f, -0.002f, -0.0030f},
        {0.0025f, 0.005f, 0.0025f},    {0.0021739f, 0.005f, 0.002f},
    };
    for (const Case& c : cases) EXPECT_NEAR(grid_cut(c.x, c.step), c.cut, 1.0e-9f) << c.x;
}

// The levels fall from 5 and 2 degrees at 3 and 2 to 0.4, 0.05, 0.01 and 0.001 degrees at 0 to -3.
// Level 1 is the exception: it takes half of the angle passed in, here 0.3 / 2.
TEST(IterationRules, LadderSteps) {
    EXPECT_EQ(ladder_step(3, 0.0f, kPi), kPi / 36.0f);
    EXPECT_EQ(ladder_step(2, 0.0f, kPi), kPi / 90.0f);
    EXPECT_EQ(ladder_step(1, 0.3f, kPi), 0.15f);
    EXPECT_EQ(ladder_step(0, 0.0f, kPi), kPi / 450.0f);
    EXPECT_EQ(ladder_step(-1, 0.0f, kPi), kPi / 3600.0f);
    EXPECT_EQ(ladder_step(-2, 0.0f, kPi), kPi / 18000.0f);
    EXPECT_EQ(ladder_step(-3, 0.0f, kPi), kPi / 180000.0f);
}

TEST(IterationRules, LimitsAtANewAnglePass) {
    const float EC1 = -0.0022f;
    const float EC1U = -0.0035f;
    const float RDG = -0.0035f;
    // Steel varied: a steel strain at most 0.0015 restarts from 0.002.
    PassLimits p = limits_at_new_pass(-1, 0, -0.002f, 0.0012f, -0.0035f, 0.025f, 0, RDG, EC1, EC1U);
    EXPECT_EQ(p.RDZ, 0.002f);
    EXPECT_EQ(p.LDV, -1);
    // Just above the bound of 0.0015 the search restarts from the full limits, 0.025 for steel and
    // RDG for concrete, and the mark LDV is cleared.
    p = limits_at_new_pass(-1, 0, -0.002f, 0.0016f, -0.0035f, 0.025f, 0, RDG, EC1, EC1U);
    EXPECT_EQ(p.RDZ, 0.025f);
    EXPECT_EQ(p.RDD, -0.0035f);
    EXPECT_EQ(p.LDV, 0);

    struct Case {
        int LR;
        float RD;
        float RDD;
        int LDV;
    };
    const Case cases[] = {
        {0, -0.0015f, RDG, 0},     {0, -0.001f, -0.002f, 1}, {0, -0.0003f, -0.001f, 1},
        {2, -0.0025f, EC1U, 0},    {2, -0.002f, EC1, 1},     {2, -0.0008f, EC1, 1},
        {2, -0.0005f, -0.001f, 1},
    };
    for (const Case& c : cases) {
        // The old limit -0.001 and the mark 7 are passed in so that a value left untouched would
        // show. The new concrete limit follows the solved strain RD: with LR = 0, exactly -0.001
        // still gives -0.002, while -0.0003 gives -0.001.
        p = limits_at_new_pass(1, c.LR, c.RD, 0.01f, -0.001f, 0.025f, 7, RDG, EC1, EC1U);
        EXPECT_EQ(p.RDD, c.RDD) << c.LR << " " << c.RD;
        EXPECT_EQ(p.LDV, c.LDV) << c.LR << " " << c.RD;
        EXPECT_EQ(p.RDZ, 0.025f);
    }
    // Undecided: nothing changes.
    p = limits_at_new_pass(0, 0, -0.001f, 0.001f, -0.001f, 0.025f, 7, RDG, EC1, EC1U);
    EXPECT_EQ(p.RDD, -0.001f);
    EXPECT_EQ(p.LDV, 7);
}

// Without a moment RM is not zero but 0.001 times the unit factor, so it stays usable as a
// divisor. MNEG is -1 for a moment along the negative x axis, unless a tendon moment of the same
// sign is large enough.
TEST(IterationRules, LoadDirection) {
    struct Case {
        float RMX, RMY, FKR;
        int NV;
        float ZMX;
        float RM, ALFA;
        int MNEG;
        bool no_moment;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, 0, 0.0f, 0.001f, 0.0f, 0, true},     // Mp
        {0.0f, 0.0f, 0.01f, 0, 0.0f, 0.00001f, 0.0f, 0, true},  // MN
        {0.0f, 0.0f, 10.0f, 0, 0.0f, 0.01f, 0.0f, 0, true},     // kN
        {0.0f, -2.0f, 1.0f, 0, 0.0f, 2.0f, -kPi / 2.0f, 0, false},
        {0.0f, 2.0f, 1.0f, 0, 0.0f, 2.0f, kPi / 2.0f, 0, false},
        {-2.0f, 0.0f, 1.0f, 0, 0.0f, 2.0f, kPi, -1, false},   // no tendon
        {-2.0f, 0.0f, 1.0f, 1, -0.5f, 2.0f, kPi, 0, false},   // tendon moment of the same sign
        {-2.0f, 0.0f, 1.0f, 1, -0.1f, 2.0f, kPi, -1, false},  // too small to count
        {-2.0f, 0.0f, 1.0f, 1, 0.5f, 2.0f, kPi, -1, false},   // of the other sign
        {3.0f, 0.0f, 1.0f, 0, 0.0f, 3.0f, 0.0f, 0, false},
        {3.0f, 4.0f, 1.0f, 0, 0.0f, 5.0f, std::atan2(4.0f, 3.0f), 0, false},
    };
    for (const Case& c : cases) {
        const LoadDirection d = load_direction(c.RMX, c.RMY, c.FKR, kPi, c.NV, c.ZMX);
        EXPECT_FLOAT_EQ(d.RM, c.RM) << c.RMX << " " << c.RMY;
        EXPECT_EQ(d.ALFA, c.ALFA) << c.RMX << " " << c.RMY;
        EXPECT_EQ(d.MNEG, c.MNEG) << c.RMX << " " << c.RMY << " " << c.ZMX;
        EXPECT_EQ(d.no_moment, c.no_moment);
    }
    // The no-moment mark is the same single-precision product the iteration compares with.
    EXPECT_EQ(load_direction(0.0f, 0.0f, 0.01f, kPi, 0, 0.0f).RM, 0.01f * 0.001f);
}

// The step is added and the sum is capped at zero: -0.0001 + 0.0002 would be tensile, so 0 is
// returned.
TEST(IterationRules, ConcreteEdgeStrainNeverBecomesTensile) {
    EXPECT_FLOAT_EQ(concrete_edge_after_step(-0.002f, 0.0002f), -0.0018f);
    EXPECT_EQ(concrete_edge_after_step(-0.0001f, 0.0002f), 0.0f);
    EXPECT_EQ(concrete_edge_after_step(-0.0002f, 0.0002f), 0.0f);
}

TEST(IterationRules, SteelStepStopsOnTheYieldStrain) {
    const float FLIS = 0.0021739f;
    // Crossing downwards: stop on the yield strain, hold the stepped value back.
    SteelStrainStep r = steel_strain_after_step(0.005f, -0.004f, FLIS);
    EXPECT_EQ(r.RZ, FLIS);
    EXPECT_EQ(r.IRZA, 1);
    EXPECT_FLOAT_EQ(r.RZALT, 0.001f);
    // Crossing upwards likewise.
    r = steel_strain_after_step(0.001f, 0.004f, FLIS);
    EXPECT_EQ(r.RZ, FLIS);
    EXPECT_FLOAT_EQ(r.RZALT, 0.005f);
    // Not crossing.
    r = steel_strain_after_step(0.01f, -0.005f, FLIS);
    // Both ends of the step lie above the yield strain, so the full step counts and nothing is
    // held back.
    EXPECT_FLOAT_EQ(r.RZ, 0.005f);
    EXPECT_EQ(r.IRZA, 0);
    // Starting on the yield strain: no stop.
    r = steel_strain_after_step(FLIS, -0.0005f, FLIS);
    // Were a start on the yield strain to count as a crossing, the search would stop there again
    // and never leave it.
    EXPECT_EQ(r.IRZA, 0);
    // Near zero becomes zero.
    r = steel_strain_after_step(0.0005f, -0.0005f, FLIS);
    // Exactly zero is expected, so that no rounding remainder of either sign is carried on as a
    // strain.
    EXPECT_EQ(r.RZ, 0.0f);
}

TEST(IterationRules, FactorInForce) {
    rec::SICH sich;
    sich.SFR = 1.3f;
    // Zero means that SFRS is not set, and SFR applies. Any other value replaces it, even when it
    // is smaller, as 1.0 against 1.3 shows.
    sich.SFRS = 0.0f;
    EXPECT_EQ(factor_in_force(sich), 1.3f);
    sich.SFRS = 1.0f;
    EXPECT_EQ(factor_in_force(sich), 1.0f);
}

}  // namespace
