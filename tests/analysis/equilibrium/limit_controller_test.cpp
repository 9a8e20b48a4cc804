// The limit-strain controller on prepared states, case by case, and its reports.
#include "analysis/equilibrium/limit_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/equilibrium/iteration_rules.hpp"
#include "tests/analysis/equilibrium/equilibrium_fixture.hpp"

namespace {

// EPSDK -0.002, EPSZK 0.005, ES1U 0.025, EPSFSV 0.0021739, moments in MN m.
struct ControllerFixture {
    // Has to stay ahead of s, because members are initialised in the order of their declaration
    // and s refers into this object.
    EquilibriumFixture f;
    // A reference, so the tests write straight into the state that VERZER works on. A copied
    // fixture would still point at the state of the original, so each case builds its own.
    AnalysisState& s = f.s;
    int LUMK = 0;
    ControllerFixture() {
        s.dehn.EPSDK = -0.002f;
        s.dehn.EPSZK = 0.005f;
        s.dehn.ES1U = 0.025f;
        s.dehn.EPSFSV = 0.0021739f;
        s.dehn.EC1 = -0.0022f;
        s.dehn.EC1U = -0.0035f;
        s.verf.RM = 0.2f;
        // The status of the controller. It starts at 0, and the tests read a negative value as an
        // abandoned search.
        s.steu.LM = 0;
    }
    // DVK = 0 lets the controller write its report when it gives up, while 1 leaves only the
    // status in LM.
    void call(int DVK = 0) { VERZER(s, LUMK, 0, 0, 0, DVK); }
};

// The grid is a tenth of EPSDK, 0.0002. The start value -0.00225 holds 11.25 parts, so it is cut
// to 11 parts or -0.0022. This first call only places the limit and does not step it.
TEST(LimitController, ConcreteStartPutsTheLimitOnTheGrid) {
    ControllerFixture c;
    c.s.dehn.EC1 = -0.00225f;
    c.s.rand.LD = -1;
    c.s.rand.RDD = c.s.dehn.EC1;
    c.s.rand.RDZ = 0.0f;
    c.s.rand.DIF = -0.01f;
    c.call();
    EXPECT_FLOAT_EQ(c.s.rand.RDD, -0.0022f);
    EXPECT_EQ(c.s.rand.RDZ, 0.025f);
    EXPECT_EQ(c.s.verf.LR, 1);
    // The moment difference is kept for the next call, which compares signs with it to detect a
    // reversal.
    EXPECT_EQ(c.s.rand.DAFGRM, -0.01f);
    EXPECT_EQ(c.s.rand.IFAKGR, 1);
}

TEST(LimitController, ConcreteStartStepsAndSetsTheSteelLimitByTheSolvedState) {
    // Solved steel strain and the steel limit expected for it. The limit is the next of 0.002, the
    // yield strain and ES1U above the solved strain.
    const float cases[][2] = {{0.001f, 0.002f}, {0.0019f, 0.0021739f}, {0.01f, 0.025f}};
    for (const auto& cs : cases) {
        ControllerFixture c;
        c.s.rand.LD = -1;
        c.s.rand.RDD = -0.0022f;
        c.s.verf.RZ = cs[0];
        c.s.rand.DIF = -0.01f;
        c.call();
        // The limit already lies on the grid, so the call moves it by one part of 0.0002 towards
        // less compression.
        EXPECT_FLOAT_EQ(c.s.rand.RDD, -0.002f) << cs[0];
        EXPECT_EQ(c.s.rand.RDZ, cs[1]) << cs[0];
        EXPECT_EQ(c.s.verf.LR, 1);
    }
    EXPECT_EQ(steel_limit_after_concrete_step(0.0019f, 0.0021739f, 0.025f), 0.0021739f);
}

TEST(LimitController, SteelStartByTheSizeOfTheDifference) {
    {
        // |DIF| above 11 % of TM: probe at the yield strain.
        ControllerFixture c;
        // 11 % of 0.2 is 0.022. The difference 0.025 lies above it, so the controller jumps to the
        // yield strain in phase 3 and does not approach it in small steps.
        c.s.verf.TM = 0.2f;
        c.s.rand.LD = 0;
        c.s.rand.RDZ = 0.025f;
        c.s.rand.DIF = 0.025f;
        c.call();
        EXPECT_EQ(c.s.verf.LR, 3);
        EXPECT_EQ(c.s.rand.RDZ, 0.0021739f);
    }
    // Both values lie below 0.022, the first one closely. The limit then moves by a tenth of
    // EPSZK, from 0.025 to 0.0245, in phase 4.
    for (float DIF : {0.021f, 0.015f}) {
        ControllerFixture c;
        c.s.verf.TM = 0.2f;
        c.s.rand.LD = 0;
        c.s.rand.RDZ = 0.025f;
        c.s.rand.DIF = DIF;
        c.call();
        EXPECT_EQ(c.s.verf.LR, 4) << DIF;
        EXPECT_FLOAT_EQ(c.s.rand.RDZ, 0.0245f) << DIF;
    }
    {
        // A step across the yield strain stops on it and holds the stepped value back.
        ControllerFixture c;
        c.s.verf.TM = 0.2f;
        c.s.rand.LD = 0;
        // One step of 0.0005 leads from 0.0025 to 0.002 and passes the yield strain 0.0021739 on
        // the way.
        c.s.rand.RDZ = 0.0025f;
        c.s.rand.DIF = 0.015f;
        c.call();
        EXPECT_EQ(c.s.rand.RDZ, 0.0021739f);
        EXPECT_EQ(c.s.hilf.IRZA, 1);
        EXPECT_FLOAT_EQ(c.s.hilf.RZALT, 0.002f);
    }
}

TEST(LimitController, YieldProbe) {
    {
        ControllerFixture c;
        c.s.verf.LR = 3;
        c.s.rand.IFAKGR = 1;
        c.s.rand.FKORGR = 1.0f;
        c.s.hilf.FAKTOR = -0.1f;
        // The difference has kept the sign of the one before, so the solution is not between the
        // old limit and the yield strain. The search goes on below it in phase 2, from the yield
        // strain cut to the grid of 0.0005, which is 0.002.
        c.s.rand.DIF = 0.01f;
        c.s.rand.DAFGRM = 0.02f;
        c.call();
        EXPECT_FLOAT_EQ(c.s.rand.RDZ, 0.002f);
        EXPECT_EQ(c.s.verf.LR, 2);
    }
    {
        ControllerFixture c;
        c.s.verf.LR = 3;
        c.s.rand.IFAKGR = 1;
        c.s.rand.FKORGR = 1.0f;
        c.s.hilf.FAKTOR = -0.1f;
        // The sign has changed, so the solution lies above the yield strain. Phase 4 starts at
        // 0.0025, the first grid value above 0.0021739, and the concrete limit goes back to EC1.
        c.s.rand.DIF = -0.01f;
        c.s.rand.DAFGRM = 0.02f;
        c.call();
        EXPECT_EQ(c.s.verf.LR, 4);
        EXPECT_EQ(c.s.rand.RDD, c.s.dehn.EC1);
        EXPECT_FLOAT_EQ(c.s.rand.RDZ, 0.0025f);
    }
    {
        // No bars: the yield strain is 0; the steel phase starts without a NaN.
        ControllerFixture c;
        c.s.dehn.EPSFSV = 0.0f;
        c.s.verf.LR = 3;
        c.s.rand.IFAKGR = 1;
        c.s.rand.FKORGR = 1.0f;
        c.s.hilf.FAKTOR = -0.1f;
        c.s.rand.RDZ = 0.0f;
        c.s.rand.DIF = 0.05f;
        c.s.rand.DAFGRM = 0.02f;
        c.call();
        EXPECT_EQ(c.s.verf.LR, 2);
        // With a yield strain of zero a quotient formed with it could become NaN. A NaN would fail
        // every later comparison without notice, so both limits are checked.
        EXPECT_FALSE(std::isnan(c.s.rand.RDZ));
        EXPECT_FALSE(std::isnan(c.s.rand.RDD));
        EXPECT_EQ(c.s.steu.LM, 0);
    }
}

// A concrete phase half way: n, f and KORF as given, the difference changing sign.
void reversing(ControllerFixture& c, int n, int KORF) {
    c.s.verf.LR = 1;
    c.s.verf.RD = -0.001f;
    c.s.verf.RZ = 0.002f;
    // Two fields share this name: the one in hilf is the permitted number of reversals, the one in
    // rand below is the count so far.
    c.s.hilf.IFAKGR = 5;
    c.s.rand.IFAKGR = n;
    c.s.rand.FKORGR = 1.0f;
    c.s.hilf.KORF = KORF;
    c.s.hilf.FAKTOR = -0.1f;
    c.s.rand.RDD = -0.002f;
    // The new and the previous difference have opposite signs, so the next call counts one more
    // reversal.
    c.s.rand.DIF = 0.05f;
    c.s.rand.DAFGRM = -0.05f;
}

TEST(LimitController, StepLawExhaustedByReversals) {
    {
        ControllerFixture c;
        // The count rises from 5 to 6 and exceeds the permitted 5, so the search ends.
        reversing(c, 5, 0);
        c.call(1);
        EXPECT_EQ(c.s.steu.LM, -1);
    }
    {
        ControllerFixture c;
        // The count would reach only 5, but with KORF = 1 the search ends one reversal earlier.
        reversing(c, 4, 1);
        c.call(1);
        EXPECT_EQ(c.s.steu.LM, -1);
    }
    {
        ControllerFixture c;
        reversing(c, 4, 0);
        c.call(1);
        EXPECT_EQ(c.s.steu.LM, 0);
        // The same count without KORF is still within the limit, so the reversal is counted and
        // the search goes on.
        EXPECT_EQ(c.s.rand.IFAKGR, 5);
    }
}

// The two rows differ only in the steel strain. With tension at the steel edge the status is -1,
// with the steel edge in compression as well it is -2, so a caller can tell the two situations
// apart.
TEST(LimitController, StepLawExhaustedByATakeBack) {
    for (const auto& [RD, RZ, LM] :
         {std::tuple{-0.001f, 0.002f, -1}, std::tuple{-0.001f, -0.0002f, -2}}) {
        ControllerFixture c;
        c.s.verf.LR = 1;
        c.s.verf.RD = RD;
        c.s.verf.RZ = RZ;
        c.s.rand.IFAKGR = 2;
        // The step factor is already down to 1e-4 while only two reversals are counted, so it is
        // the size of the step that ends the search here and not their number.
        c.s.rand.FKORGR = 1.0e-4f;
        c.s.hilf.FAKTOR = -0.1f;
        c.s.rand.LIT = 1;
        c.s.rand.RDD = -0.002f;
        c.call(1);
        EXPECT_EQ(c.s.steu.LM, LM);
    }
}

// Within 10 % of the acting moment (0.2) and before any change of sign: the
// concrete step is refined only when the last step moved the moment difference
// by at least a tenth of what is left. On the yield plateau (0.0126 left after a
// step that moved it by 0.0006) the step stays coarse, and a refined factor goes
// back up, so that the limit does not creep at 0.02 per mille.
TEST(LimitController, ConcreteStepRefinedOnlyWhenTheMomentResponds) {
    struct Case {
        float f_before, DAFGRM, DIF;
        float f_after;
    } const cases[] = {
        {1.0f, 0.0132f, 0.0126f, 1.0f},  // plateau: coarse step kept
        {0.1f, 0.0132f, 0.0126f, 1.0f},  // plateau after a refinement: back to coarse
        {1.0f, 0.0200f, 0.0050f, 0.1f},  // the moment responds: refined
        {1.0f, 0.0130f, 0.0115f, 0.1f},  // moved by 0.0015 >= 0.00115: refined
    };
    for (const Case& k : cases) {
        ControllerFixture c;
        c.s.verf.LR = 1;
        c.s.verf.RD = -0.002f;
        c.s.verf.RZ = 0.01f;
        c.s.rand.LD = -1;
        c.s.rand.IFAKGR = 1;
        c.s.rand.FKORGR = k.f_before;
        c.s.hilf.FAKTOR = -0.1f;
        c.s.hilf.IFAKGR = 5;
        c.s.hilf.LRR = 0;
        // The step width for the concrete limit, -0.1 times -0.002, which is 0.0002 before the
        // factor is applied.
        c.s.hilf.RV = -0.1f * c.s.dehn.EPSDK;
        c.s.rand.RDD = -0.0018f;
        c.s.rand.DIF = k.DIF;
        c.s.rand.DAFGRM = k.DAFGRM;
        c.call();
        EXPECT_FLOAT_EQ(c.s.rand.FKORGR, k.f_after) << k.f_before << " " << k.DIF;
        // One step toward less compression: 0.1 * f * 0.002.
        EXPECT_FLOAT_EQ(c.s.rand.RDD, -0.0018f + 0.0002f * k.f_after) << k.DIF;
        // Refining without a change of sign must not use up the permitted reversals, so the count
        // stays at 1.
        EXPECT_EQ(c.s.rand.IFAKGR, 1);
        EXPECT_EQ(c.s.steu.LM, 0);
    }
}

// The stored difference is zero, so it has neither the same nor the opposite sign as the new one.
// The controller then leaves limits, count and stored difference alone.
TEST(LimitController, NoChangeOfSignChangesNothing) {
    ControllerFixture c;
    c.s.verf.LR = 1;
    c.s.rand.IFAKGR = 2;
    c.s.rand.FKORGR = 1.0f;
    c.s.hilf.FAKTOR = -0.1f;
    c.s.rand.RDD = -0.002f;
    c.s.rand.RDZ = 0.01f;
    c.s.rand.DIF = 0.05f;
    c.s.rand.DAFGRM = 0.0f;
    // A copy taken before the call, since the controller changes the record in place.
    const rec::RAND before = c.s.rand;
    c.call();
    EXPECT_EQ(c.s.rand.RDD, before.RDD);
    EXPECT_EQ(c.s.rand.RDZ, before.RDZ);
    EXPECT_EQ(c.s.rand.IFAKGR, before.IFAKGR);
    EXPECT_EQ(c.s.rand.DAFGRM, 0.0f);
}

TEST(LimitController, ReportAWhenTheStepLawIsExhausted) {
    ControllerFixture c;
    reversing(c, 5, 0);
    // A start value other than zero shows that the report adds its lines to the count: 10 plus the
    // 13 lines below gives 23.
    c.s.einaus.KSU = 10;
    // These strains replace the ones set by reversing, so they have to follow that call. They
    // appear in the report as the last strain state.
    c.s.verf.RD = -0.0015f;
    c.s.verf.RZ = 0.0035f;
    c.s.verf.TM = 0.125f;
    c.call(0);
    EXPECT_EQ(c.s.steu.LM, -1);
    const std::vector<std::string> expected = {
        "",
        "",
        "",
        "           Unterprogramm  VERZER  abgebrochen",
        "           ==================================",
        "",
        "           ABBRUCH BEI   IFAK = 6   IFAKGR = 5   UND   FKOR = 1.00000   KORF = 0",
        "",
        "           GRENZRANDVERZERRUNGEN       RDD = -2.0000E-03   RDZ =  0.0000E+00",
        "           LETZTER VERZERRUNGSZUSTAND   RD = -1.5000E-03    RZ =  3.5000E-03",
        "",
        "           IST-MOMENT  TM =  0.12500000     SOLL-MOMENT  RM =  0.20000000",
        ""};
    EXPECT_EQ(c.f.t.console_lines(), expected);
    EXPECT_EQ(c.s.einaus.KSU, 23);
}

TEST(LimitController, ReportBOnAnInvalidControlState) {
    ControllerFixture c;
    c.s.verf.LR = 1;
    // LRR = -1 is the value the controller rejects. The report prints it together with the other
    // control values, so the faulty one can be picked out.
    c.s.hilf.LRR = -1;
    c.s.rand.LD = -1;
    c.call(0);
    EXPECT_EQ(c.s.steu.LM, -1);
    const auto lines = c.f.t.console_lines();
    EXPECT_EQ(
        count_lines(lines, "           EINE DER FOLGENDEN STEUERGROESSEN HAT UNZULÄSSIGEN WERT"),
        1);
    EXPECT_EQ(
        count_lines(lines,
                    "           LD =-1   LR = 1   LRR =-1   LRT = 0   LIT = 0   LZG = 0   NTM = 0"),
        1);
    EXPECT_EQ(c.s.einaus.KSU, static_cast<int>(lines.size()));  // every line shown is counted
    // DVK 1: the status only.
    ControllerFixture d;
    d.s.verf.LR = 1;
    d.s.hilf.LRR = -1;
    d.call(1);
    EXPECT_EQ(d.s.steu.LM, -1);
    EXPECT_TRUE(d.f.t.console_lines().empty());
}

// The limit is set to the next stage beyond the solved concrete strain: -0.0005 gives -0.001,
// -0.0015 gives EC1, and -0.003, already past EC1, gives EC1U. When the steel edge is in
// compression too, EC1 applies even for -0.0005.
TEST(LimitController, ConcreteLimitAfterASteelStep) {
    const float EC1 = -0.0022f, EC1U = -0.0035f;
    EXPECT_EQ(concrete_limit_after_steel_step(-0.003f, 0.01f, EC1, EC1U), EC1U);
    EXPECT_EQ(concrete_limit_after_steel_step(-0.0015f, 0.01f, EC1, EC1U), EC1);
    EXPECT_EQ(concrete_limit_after_steel_step(-0.0005f, 0.01f, EC1, EC1U), -0.001f);
    EXPECT_EQ(concrete_limit_after_steel_step(-0.0005f, -0.001f, EC1, EC1U), EC1);
}

// The smaller the acting moment, the wider the tolerance: RM = 0.05 keeps 10, 0.02 gives 20 and
// 0.01 gives 50. DVK = 1 switches the widening off. In the last row RM alone would keep 10, but an
// angle near 180 degrees with ZMX and BMX of opposite sign gives 50.
TEST(DeformationRules, MomentToleranceWidening) {
    struct Case {
        float DIFZ, FAKZ, RM;
        int DVK;
        float BETU, ZMX, BMX;
        float DDD, FAKD;
    };
    const Case cases[] = {
        {10.0f, 1000.0f, 0.05f, 0, 0.0f, 1.0f, 1.0f, 10.0f, 1000.0f},
        {10.0f, 1000.0f, 0.02f, 0, 0.0f, 1.0f, 1.0f, 20.0f, 1000.0f},
        {10.0f, 1000.0f, 0.01f, 0, 0.0f, 1.0f, 1.0f, 50.0f, 1000.0f},
        {10.0f, 1000.0f, 0.02f, 1, 0.0f, 1.0f, 1.0f, 10.0f, 1000.0f},
        {10.0f, 1.0e4f, 0.02f, 0, 0.0f, 1.0f, 1.0f, 20.0f, 1.0e4f},
        {10.0f, 1000.0f, 0.05f, 0, 3.1f, 1.0f, -1.0f, 50.0f, 1000.0f},
    };
    for (const Case& c : cases) {
        // Both start from the unwidened tolerance, which is also the expected result in the rows
        // without widening.
        float DDD = c.DIFZ;
        float FAKD = c.FAKZ;
        widen_moment_tolerance(c.DIFZ, c.FAKZ, 0.21294f, c.RM, 0.01f, c.BETU, c.ZMX, c.BMX, c.DVK,
                               DDD, FAKD);
        EXPECT_EQ(DDD, c.DDD) << c.RM << " " << c.DVK;
        EXPECT_EQ(FAKD, c.FAKD) << c.RM << " " << c.DVK;
    }
}

// When the section is turned, the edges change places. With LR = 2 the old steel limit becomes the
// new concrete limit and the new steel limit follows from RZ: 0.0015 gives 0.002, 0.005 gives
// ES1U. With LR = 1 the old concrete limit becomes the steel limit, and the concrete limit follows
// from RD.
TEST(DeformationRules, LimitsCarriedToTheTurnedSection) {
    const float EC1 = -0.0022f, ES1U = 0.025f;
    struct Case {
        int LR;
        float RD, RZ, RDD, RDZ;
        float newRDD, newRDZ;
        bool beyond;
    };
    const Case cases[] = {
        {2, -0.001f, -0.0001f, -0.003f, 0.002f, 0.002f, 0.0f, false},
        {2, -0.001f, 0.0015f, -0.003f, 0.002f, 0.002f, 0.002f, false},
        {2, -0.001f, 0.005f, -0.003f, 0.002f, 0.002f, ES1U, false},
        {2, -0.001f, 0.005f, -0.003f, -0.003f, -0.003f, 0.002f, true},
        {1, -0.001f, 0.005f, -0.002f, 0.01f, EC1, -0.002f, false},
        {1, -0.0005f, 0.005f, -0.002f, 0.01f, -0.001f, -0.002f, false},
        {1, -0.001f, 0.005f, 0.03f, 0.01f, 0.03f, 0.03f, true},
    };
    for (const Case& c : cases) {
        const CarriedLimits r = carry_over_limits(c.LR, c.RD, c.RZ, c.RDD, c.RDZ, EC1, ES1U);
        EXPECT_EQ(r.beyond, c.beyond) << c.LR << " " << c.RDD << " " << c.RDZ;
        // A carried limit past EC1 or ES1U, such as -0.003 or 0.03, only has to raise the mark.
        // The limits themselves are compared just for the admissible rows.
        if (!c.beyond) {
            EXPECT_EQ(r.RDD, c.newRDD);
            EXPECT_EQ(r.RDZ, c.newRDZ);
        }
    }
}

}  // namespace
