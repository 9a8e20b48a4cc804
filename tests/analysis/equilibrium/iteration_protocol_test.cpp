// The step protocol of the equilibrium iteration and the progress line.
#include "analysis/equilibrium/iteration_protocol.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/equilibrium/equilibrium_reports.hpp"
#include "tests/analysis/equilibrium/equilibrium_fixture.hpp"

namespace {

// Runs the equilibrium iteration on small prepared sections and checks the text it leaves behind,
// first for the step protocol, then for the progress line and the abort reports. A test sets the
// switches, section and load on a fixture, installs a trace callback where it needs one, and only
// then calls run. The callback sees named points inside the iteration, so a test can note step
// counters or advance the clock there. Afterwards the captured console or result-file lines are
// counted or compared column by column.
const char* kHeaderUltimate = "           ***** Iterationsschritte für den Bruchzustand *****";
const char* kHeaderDeformation = "           **** Iterationsschritte für Verformungszustand ****";

// Each row is one call at the head of a force iteration. The return value says whether a header is
// due, and the switch is written back through its argument, so both are checked. A switch that has
// started stands at 1, and one still waiting for a positive threshold is cleared to 0.
TEST(ProtocolSwitch, Table) {
    struct Case {
        // s is the running switch, g the configured value it came from, LG the force steps so far
        // and LW the angle steps. A positive g is compared with LG, a negative one with LW.
        int s, g, LG, LW;
        bool header;
        int s_after;
    };
    const Case cases[] = {
        {1, 1, 0, 0, true, 1},      // from the start
        {3, 3, 0, 0, false, 0},     // from force step 3: off at first
        {0, 3, 2, 0, false, 0},     //
        {0, 3, 3, 0, true, 1},      // the first force iteration after 3 steps
        {0, 0, 50, 9, false, 0},    // none
        {-2, -2, 0, 1, false, -2},  // from angle step 2
        {-2, -2, 0, 2, true, 1},    //
        {0, -2, 0, 0, true, 1},     // a negative first value with a cleared switch
    };
    for (const Case& c : cases) {
        // The call changes the switch, and the row is const, so it works on a copy.
        int s = c.s;
        EXPECT_EQ(protocol_switch(s, c.g, c.LG, c.LW), c.header)
            << c.s << " " << c.LG << " " << c.LW;
        EXPECT_EQ(s, c.s_after) << c.s << " " << c.LG << " " << c.LW;
    }
}

// Load of size 0.05 turned by 30 degrees, about 0.0433 and 0.025 in its two components. With both
// components present the angle iteration has passes to make, which the tests on repeated headers
// rely on.
void skew_R3(EquilibriumFixture& f) {
    f.section_R3();
    const float a = 3.14159265f / 6.0f;
    f.load(0.05f * std::cos(a), 0.05f * std::sin(a));
}

TEST(Protocol, SwitchOneRepeatsTheHeaderAtEveryForceIteration) {
    EquilibriumFixture f;
    f.section_R1();
    f.s.steu.LI = 1;
    f.load(0.1f, 0.0f);
    f.run();
    const auto lines = f.t.console_lines();
    EXPECT_EQ(count_lines(lines, kHeaderUltimate), 1);
    // One step block per force step: the step count of the only force iteration.
    EXPECT_EQ(count_lines(lines, "      L ="), f.s.brch.LGU + 1);
    EXPECT_EQ(count_lines(lines, "Summe M:  M_Rd,y ="), 1);

    EquilibriumFixture g;
    skew_R3(g);
    g.s.steu.LI = 1;
    g.run();
    // LWU counts from zero, so the angle passes number LWU + 1, and each of them starts a force
    // iteration with its own header.
    EXPECT_EQ(count_lines(g.t.console_lines(), kHeaderUltimate), g.s.brch.LWU + 1);
}

TEST(Protocol, SwitchThreeStartsAfterThreeForceSteps) {
    EquilibriumFixture f;
    f.section_R1();
    f.s.steu.LI = 3;
    f.load(0.1f, 0.0f);
    f.run();
    // The single force iteration of this section starts before three steps are counted, so the
    // switch is never turned on and neither header nor step block may appear.
    EXPECT_EQ(count_lines(f.t.console_lines(), kHeaderUltimate), 0);
    EXPECT_EQ(count_lines(f.t.console_lines(), "      L ="), 0);

    EquilibriumFixture g;
    skew_R3(g);
    g.s.steu.LI = 3;
    std::vector<int> LG_at_start;
    // Records the force step counter whenever the trace reaches F.12, so that the expected number
    // of headers comes from the run itself and not from a fixed figure.
    g.s.equilibrium_trace = [&](std::string_view st) {
        if (st == "F.12") LG_at_start.push_back(g.s.verf.LG);
    };
    g.run();
    int expected = 0;
    // The limit 3 is the value given to LI above. Starts at 0, 2, 4 and 7 steps, for example,
    // would give two headers.
    for (int LG : LG_at_start) expected += LG >= 3 ? 1 : 0;
    // Without this guard a run that never reached three steps would compare 0 with 0 and prove
    // nothing.
    ASSERT_GT(expected, 0);
    EXPECT_EQ(count_lines(g.t.console_lines(), kHeaderUltimate), expected);
}

TEST(Protocol, NegativeSwitchStartsAtTheAnglePass) {
    EquilibriumFixture g;
    skew_R3(g);
    g.s.steu.LI = -2;
    std::vector<int> LW_at_start;
    // Here the angle counter is noted, because a negative switch waits for LW and takes no account
    // of the force steps.
    g.s.equilibrium_trace = [&](std::string_view st) {
        if (st == "F.12") LW_at_start.push_back(g.s.verf.LW);
    };
    g.run();
    int expected = 0;
    // With LI = -2 the passes 0 and 1 stay silent and each start from pass 2 on brings a header.
    // Passes 0, 1, 2 and 3 would give two.
    for (int LW : LW_at_start) expected += LW >= 2 ? 1 : 0;
    ASSERT_GT(expected, 0);
    EXPECT_EQ(count_lines(g.t.console_lines(), kHeaderUltimate), expected);
}

TEST(Protocol, DeformationPhasesUseTheirOwnSwitch) {
    EquilibriumFixture f;
    f.s.steu.LU = 0;
    f.force_tolerance(10.0f, 1000.0f);
    f.angle_tolerance(8727.0f, 1.0e6f);
    f.section_R1();
    // LI is off and LM is on, so any protocol text in this run has to come from the deformation
    // phases.
    f.s.steu.LI = 0;
    f.s.steu.LM = 1;
    f.load(0.15f, 0.0f);
    f.run();
    const auto lines = f.t.console_lines();
    EXPECT_EQ(count_lines(lines, kHeaderUltimate), 0);
    // A lower bound only, since the number of deformation phases and of their force iterations is
    // not what this test fixes.
    EXPECT_GE(count_lines(lines, kHeaderDeformation), 1);
    EXPECT_GE(count_lines(lines, "Summe M:  M_EqS,y="), 1);
    // M_Rd belongs to the moment sums of the ultimate state. Its absence shows that the sums are
    // silenced together with their header.
    EXPECT_EQ(count_lines(lines, "M_Rd"), 0);
}

TEST(Protocol, HeaderAndBlocksInMN) {
    // R1 at its first force step: RD -0.002, RZ 0.025, DD 0.45; h = 0.5, d = 0.45.
    EquilibriumFixture f;
    f.section_R1();
    f.s.steu.LI = 1;
    f.load(0.1f, 0.0f);
    f.run();
    const auto lines = f.t.console_lines();
    // The complete phase header in order, blank lines included, followed by the first line of the
    // first step block. Both angles are zero because the load acts along one axis.
    const std::vector<std::string> header = {
        "",
        kHeaderUltimate,
        "",
        "      " + std::string(73, 'X'),
        "                    Neigungswinkel:     für M_res             für Nulllinie",
        "      LW =    0                    ALFA =   0.0000000       BETA =   0.0000000",
        "      Querschnittshöhe h = 0.500;  Lage der untersten Bewehrung  d = 0.450 [m]",
        "      r = senkrechter Abstand der Nulllinie vom Koordinatennullpunkt",
        "      x = Höhe der Druckzone (R)           x_t = Höhe der mitwirkenden Zugzone",
        "      h_t = Höhe der gesamten Zugzone     e_c1 = max. Rand-Dehnung der Zugzone",
        "      " + std::string(73, 'X'),
        "",
        // First step: AE = 0.027/0.45 = 0.06, x = 0.002/0.06 = 0.033333.
        "      L =    1   e_c2 = -2.0000E-03   e_s1 =  2.5000E-02     e_ct =  0.0000E+00",
    };
    ASSERT_GE(lines.size(), header.size() + 2);
    // The header begins at the third console line, hence the offset of 2. The index is printed on
    // failure to show which header line differs.
    for (std::size_t i = 0; i < header.size(); ++i) EXPECT_EQ(lines[i + 2], header[i]) << i;
    // Only the first 35 columns are compared, which end right after the value of x, so the rest of
    // the line is left open.
    EXPECT_EQ(lines[2 + header.size()].substr(0, 35), "                    x =      0.0333");
    // Forces with 8 decimals: Fc = -3.4 * x = -0.11333333 (parabola at -0.002).
    EXPECT_EQ(lines[4 + header.size()].substr(0, 35), "                   Fc = -0.11333334");
    // The moment sums keep 5 decimals, the resultant has 8.
    int sums = 0;
    for (const auto& l : lines) {
        if (l.find("Summe M:  M_Rd,y =") != std::string::npos) {
            ++sums;
            // The line length as the sum of its fields, 61 characters. A change in the width of a
            // single field would shift the columns and fail here.
            EXPECT_EQ(l.size(), 7u + 10u + 8u + 12u + 4u + 8u + 12u);
            // The point is sixth from the end, which leaves exactly five decimals.
            EXPECT_EQ(l.substr(l.size() - 6, 1), ".");
        }
        if (l.find("M_res =") != std::string::npos) {
            // The point is ninth from the end, which leaves eight decimals for the resultant.
            EXPECT_EQ(l.substr(l.size() - 9, 1), ".");
        }
    }
    // The format checks sit inside a search loop and would pass unnoticed if no line matched, so
    // the number of matches is checked too.
    EXPECT_EQ(sums, 1);
}

TEST(Protocol, PageBreakInsideTheProtocolIsFollowedByThePhaseHeader) {
    EquilibriumFixture f;
    f.section_R1();
    f.use_result_file();
    // With these page values the run has to break the page at least twice, which the count at the
    // end confirms.
    f.s.einaus.KSGR = 30;
    f.s.einaus.KSU = 7;  // page 1 begun
    f.s.einaus.NRS = 1;
    f.s.steu.LI = 1;
    f.load(0.1f, 0.0f);
    f.run();
    const auto lines = f.result_lines();
    int breaks = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // SEITE marks the first line of a page heading, and the positions checked below are
        // counted from it.
        if (lines[i].find("SEITE") != std::string::npos) {
            ++breaks;
            // Seven header lines, then the phase header (a blank line and the title).
            ASSERT_LT(i + 8, lines.size());
            EXPECT_EQ(lines[i + 7], "");
            EXPECT_EQ(lines[i + 8], kHeaderUltimate);
        }
    }
    // Makes sure the loop has really met page headings. Without one, none of its checks would run.
    EXPECT_GE(breaks, 2);
}

TEST(ProgressLine, AfterThirtySecondsOfProcessorTime) {
    for (int LU : {1, 0}) {
        EquilibriumFixture f;
        // The clock is shared between the test and the state, so the callback can advance the time
        // while the iteration is reading it.
        auto clock = std::make_shared<platform::FixedClock>(platform::LocalTime{});
        f.s.clock = clock;
        f.use_result_file();
        f.s.steu.LU = LU;
        if (LU > 0) {
            f.section_R1();
            f.load(0.15f, 0.0f);
        } else {
            // A skew load: the deformation phases pass the head of the angle iteration.
            f.force_tolerance(10.0f, 1000.0f);
            f.angle_tolerance(8727.0f, 1.0e6f);
            skew_R3(f);
        }
        // Set once the trace has passed D.3. In the run with LU = 0 the time may jump only after
        // that point, or the progress line would not name the deformation state.
        bool after_ultimate = false;
        bool advanced = false;
        f.s.equilibrium_trace = [&](std::string_view st) {
            if (st == "D.3") after_ultimate = true;
            // The time jumps once per run, at the first F.10 that qualifies. Repeated jumps would
            // bring further progress lines and break the count of exactly one.
            if (st == "F.10" && !advanced && (LU > 0 || after_ultimate)) {
                // Just over the thirty seconds, and the very figure that the progress line then
                // shows.
                clock->advance_cpu_seconds(31.0);
                advanced = true;
            }
        };
        f.run();
        const auto lines = f.t.console_lines();
        if (LU > 0) {
            EXPECT_EQ(count_lines(lines, " Iteration    Bruchzustand     Rechenzeit     31. sec :"),
                      1);
            // Both step counters still read 0, because the time has jumped at the first pass
            // through F.10.
            EXPECT_EQ(count_lines(lines, " Winkel-It.  Schritt     0 ; Kräfte-It.  Schritt     0"),
                      1);
        } else {
            EXPECT_EQ(count_lines(lines, " Iteration Verformungszustand  Rechenzeit     31. sec :"),
                      1);
        }
    }
}

TEST(ProgressLine, NoneInAMemberModelIteration) {
    EquilibriumFixture f;
    auto clock = std::make_shared<platform::FixedClock>(platform::LocalTime{});
    f.s.clock = clock;
    f.use_result_file();
    f.section_R1();
    // The only setting that silences the progress line here. Time and result file are prepared as
    // in the test before.
    f.ITS = 3;
    f.load(0.1f, 0.0f);
    f.s.equilibrium_trace = [&](std::string_view st) {
        // The time jumps at each F.10 and not just once, so every pass would have reason to write
        // a line, and still none may appear.
        if (st == "F.10") clock->advance_cpu_seconds(31.0);
    };
    f.run();
    EXPECT_EQ(count_lines(f.t.console_lines(), "Rechenzeit"), 0);
}

}  // namespace

namespace {

// True when `lines` hold `expected` as consecutive lines.
bool holds_in_order(const std::vector<std::string>& lines,
                    const std::vector<std::string>& expected) {
    // The sizes are added, not subtracted, because they are unsigned. With 3 lines and 5 expected,
    // 3 - 5 would wrap to a huge bound, while 0 + 5 <= 3 ends the search at once. An empty
    // expectation counts as found.
    for (std::size_t i = 0; i + expected.size() <= lines.size(); ++i) {
        bool all = true;
        for (std::size_t j = 0; j < expected.size() && all; ++j) all = lines[i + j] == expected[j];
        if (all) return true;
    }
    return false;
}

}  // namespace

// The abort reports of the limit-strain search after a change of curvature
// (near-centric compression, new limits beyond the admissible, a carried limit
// beyond the admissible) and of the tension strain out of range, written into a
// result file with their strains in exponent form. No load of the sweeps reaches
// them any more: where the search ends there, the state is solved directly.
TEST(AbortReports, TextsOfTheCurvatureChangeAndStrainReports) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing. All
        // they need comes in through the state.
        void (*write)(AnalysisState&);
        std::vector<std::string> expected;
    };
    const std::string blank;
    const Case cases[] = {
        {"near-centric curvature change",
         [](AnalysisState& s) {
             report_centric_curvature(s, MemberStep{0, 0, 0}, 0);
         },
         {blank, "           ABBRUCH DER ITERATION NACH KRÜMMUNGSWECHSEL", blank,
          "           FAST ZENTRISCHER DRUCK - GLEICHGEWICHTSITERATION PROBLEMATISCH.", blank,
          "           RANDVERZERRUNGEN..     e_c2 = -1.2500E-03     e_s1 = -2.5000E-04  (ist)",
          "                                 e_c = -2.0000E-03    e_s =  1.5000E-03  (soll)"}},
        {"new limits beyond the admissible",
         [](AnalysisState& s) {
             report_new_limits(s, MemberStep{0, 0, 0}, 0);
         },
         {blank, "           ABBRUCH DER ITERATION NACH KRÜMMUNGSWECHSEL", blank,
          "           EINE DER NEUEN GRENZRANDVERZERRUNGEN WIRD GRÖSSER ALS ZULÄSSIG.", blank,
          "                    e_c =   -2.0000E-03     e_c,gr =   -2.2000E-03", blank,
          "                    e_s =    1.5000E-03     e_s,gr =    2.5000E-02", blank, blank}},
        {"tension strain out of range",
         [](AnalysisState& s) {
             // The last argument appears in the text as the second summand, next to the step count
             // 123 that is set below.
             report_steel_strain_range(s, MemberStep{0, 0, 0}, 7);
         },
         {blank, "           ITERATION DER ZUGVERZERRUNGEN ABGEBROCHEN NACH SCHRITT  123 +  7",
          blank,
          "           RANDVERZERRUNGEN..     e_c2 = -1.2500E-03     e_s1 = -2.5000E-04  (ist)",
          "                                   e_c = -2.0000E-03    e_s =  1.5000E-03  (soll)",
          blank}},
        {"deformation state not found on a plane without a finite moment",
         [](AnalysisState& s) {
             // This report also prints the acting moment, so the case sets it itself. The NaN
             // passed for the other moment has to come out as a word and not as a number.
             s.verf.RM = 1.0f;
             report_deformation_not_found(s, MemberStep{0, 0, 0}, 0, std::nanf(""));
         },
         {blank,
          "      VERFORMUNGSZUSTAND NICHT GEFUNDEN: SCHRITT     0  M_EqS = unbestimmt"
          "  M_Ed,res =   1.000000"}},
        {"carried limit beyond the admissible",
         [](AnalysisState& s) {
             report_carried_limit(s, MemberStep{0, 0, 0}, 1);
         },
         {blank, "           ABBRUCH DER ITERATION NACH KRÜMMUNGSWECHSEL", blank,
          "           DIE NEUE GRENZRANDVERZERRUNG   -2.0000E-03  WIRD GRÖSSER ALS", blank,
          "           ZULÄSSIG. LETZTER STAND DER RECHNUNG ..", blank,
          "                               e_c2 = -1.2500E-03     e_s1 = -2.5000E-04", blank}},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so that the lines of one report cannot satisfy the
        // expectation of the next.
        EquilibriumFixture f;
        f.use_result_file();
        // The strains all differ, so a mix-up shows in the text: RD and RZ appear as the actual
        // pair, RDD and RDZ as the required pair, EC1 and ES1U as the limits.
        f.s.verf.RD = -1.25e-3f;
        f.s.verf.RZ = -2.5e-4f;
        f.s.verf.LG = 123;
        f.s.rand.RDD = -2.0e-3f;
        f.s.rand.RDZ = 1.5e-3f;
        f.s.dehn.EC1 = -2.2e-3f;
        f.s.dehn.ES1U = 2.5e-2f;
        c.write(f.s);
        const std::vector<std::string> lines = f.result_lines();
        EXPECT_TRUE(holds_in_order(lines, c.expected)) << c.what;
    }
}
