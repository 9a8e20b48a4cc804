// Deformation states of a prestressed rectangle whose acting moment lies near the
// moment of a uniformly compressed section: the limit search turns the neutral
// axis by half a turn, fails on the turned section, brings back the state saved
// before the turn and, from there, runs into the same turn again.
#include <cmath>
#include <string>

#include "dialogue_harness.hpp"

namespace {

// prestressed_near_uniform.TVN: rectangle 0.40 x 2.00 m (y 0 to 0.4, z 0 to 2),
// bars of 2.0, 51.9 and 20 mm at z 1.95, tendons of 1.2 and 1.5 cm² with 150 kN
// each at z 1.80, C30/37, kN, default tolerances, LU 0; one load case My 200,
// Mz 0, N -500 at the centroid.
std::vector<std::string> near_uniform_lines() {
    return Dialogue::lines_of("prestressed_near_uniform.TVN");
}

std::string field10(const std::string& text) {
    return std::string(10 - std::min<std::size_t>(10, text.size()), ' ') + text;
}

double number_after(const std::string& block, const std::string& label) {
    const std::size_t p = block.find(label);
    if (p == std::string::npos) {
        ADD_FAILURE() << "no " << label;
        return std::nan("");
    }
    return std::stod(block.substr(p + label.size(), 20));
}

struct LoadRun {
    int status = 0;
    std::string erg;
};

LoadRun run_load(const char* My, const char* Mz, const char* N) {
    std::vector<std::string> lines = near_uniform_lines();
    lines.back() = field10(My) + field10(Mz) + field10(N);
    Dialogue d;
    d.write("r.TVN", lines);
    LoadRun r;
    r.status = d.run(file_run("r"));
    r.erg = d.read("r.ERG");
    return r;
}

}  // namespace

// The load case of the fixture and neighbours that run into the same repetition:
// the search that repeats the return to the saved state is given up after a
// bounded number of force steps (the repeating run stopped only at a million
// steps, and its count overflowed the report's field), and the state is then
// solved directly: a deformation block whose moment meets the acting moment,
// the resultant of My and Mz, and whose plane balances N. The planes themselves
// are checked against the independent model with the other deformation states.
TEST(TurnedSectionSearch, RepeatedReturnToSavedStateEndsInTheState) {
    struct Case {
        const char* My;
        const char* Mz;
        const char* N;
        double RM;
    } const cases[] = {
        {"200.", "0.", "-500.", 200.0},
        {"100.", "20.", "-500.", 101.9804},  // sqrt(10000 + 400) = sqrt(10400)
        {"200.", "0.", "-800.", 200.0},
        {"50.", "0.", "-450.", 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.My) + " " + c.Mz + " " + c.N);
        const LoadRun r = run_load(c.My, c.Mz, c.N);
        EXPECT_EQ(r.status, 0);
        EXPECT_NEAR(number_after(r.erg, "M_Ed,res ="), c.RM, 0.001);
        EXPECT_EQ(r.erg.find("VERFORMUNGSZUSTAND NICHT GEFUNDEN"), std::string::npos);
        const std::size_t at = r.erg.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND");
        ASSERT_NE(at, std::string::npos);
        const std::string block = r.erg.substr(at, 1200);
        EXPECT_NEAR(number_after(block, "M_EqS =") / c.RM, 1.0, 0.04);
        const double Fc = number_after(block, "Fc=");
        EXPECT_NEAR(Fc + number_after(block, "Fs="), std::stod(c.N), 0.0105 * std::fabs(Fc));
    }
}

// The ultimate limit state of the fixture's load case, checked by hand: the bars
// (24.33 cm², fyd 434.8 N/mm²) give 1057.7 kN and the tendons (2.7 cm², fp0,1d
// 1304.3 N/mm²) 352.2 kN, all yielding; the concrete takes N - Fs = -1909.9 kN with
// the parabola-rectangle block at 3.5 per mille (0.8095 fcd b x, fcd 17 N/mm²,
// b 0.40 m), so x = 0.347 m and the block acts 0.416 x = 0.144 m below the top. About
// the centroid (z = 1.0 m): 1909.9 * 0.856 + 1057.7 * 0.95 + 352.2 * 0.80 = 2920.9 kNm.
TEST(TurnedSectionSearch, UltimateLimitStateOfTheFixture) {
    const LoadRun r = run_load("200.", "0.", "-500.");
    const std::size_t at = r.erg.find("GRENZZUSTAND DER TRAGFÄHIGKEIT MIT PARABEL");
    ASSERT_NE(at, std::string::npos);
    const std::string block = r.erg.substr(at, 1200);
    EXPECT_NEAR(number_after(block, "M_Rd ="), 2920.9, 0.01 * 2920.9);
    EXPECT_NEAR(number_after(block, "Fs="), 1409.9, 0.5);
    EXPECT_NEAR(number_after(block, "Fc=") + number_after(block, "Fs="), -500.0,
                0.01 * std::fabs(number_after(block, "Fc=")));
}

// A neighbouring load that the same section carries without turning: the
// deformation state is found, its forces balance N within the force tolerance,
// and its moment meets M_Ed,res within the widened tolerance of 2 % (M_Rd is
// between 8 and 20 times the acting moment).
TEST(TurnedSectionSearch, NeighbouringLoadFindsDeformationState) {
    const LoadRun r = run_load("220.", "0.", "-500.");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erg.find("ABGEBROCHEN"), std::string::npos);
    const std::size_t at = r.erg.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND");
    ASSERT_NE(at, std::string::npos);
    const std::string block = r.erg.substr(at, 1200);
    EXPECT_NEAR(number_after(block, "M_Ed,res ="), 220.0, 0.001);
    const double M = number_after(block, "M_EqS =");
    EXPECT_LE(std::fabs(M / 220.0 - 1.0), 0.02);
    const double Fc = number_after(block, "Fc=");
    const double Fs = number_after(block, "Fs=");
    EXPECT_LE(std::fabs(Fc + Fs + 500.0), 0.01 * std::fabs(Fc));
}

// A tension N = +300 kN with a negative My on the fixture's section: all steel lies
// at z >= 1.80, below the centroid, and the tendons and bars cannot pull more
// than about 1410 kN. With the compressed zone at the bottom the inner moment
// about the centroid is 285 - 0.15 T kNm (T the steel tension), so it stays
// positive; with the zone at the top it is positive anyway. No strain plane has
// its moment in the load direction: the ultimate state is not reached, and the
// iteration ends as a given-up force iteration (its report, the console note,
// the load case without values), never with M_Rd = 0 and no report. A positive My of
// the same size is carried and gives its ultimate block.
TEST(TurnedSectionSearch, TensionWithMomentAgainstTheSteelIsGivenUpWithReport) {
    struct Case {
        const char* My;
        const char* Mz;
    } const cases[] = {{"-150.", "0."}, {"-150.", "20."}, {"-40.", "0."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.My) + " " + c.Mz);
        std::vector<std::string> lines = near_uniform_lines();
        lines.back() = field10(c.My) + field10(c.Mz) + field10("300.");
        Dialogue d;
        d.write("r.TVN", lines);
        d.run(file_run("r"));
        const std::string erg = d.read("r.ERG");
        EXPECT_NE(erg.find("ITERATION GRENZZUSTAND ABGEBROCHEN NACH SCHRITT"), std::string::npos);
        EXPECT_TRUE(d.has("  UP GLGEW Gleichgewichtsiteration abgebrochen"));
        // The load case alone is given up: the example is not abandoned, and
        // the summary shows no value of the ultimate state.
        EXPECT_FALSE(d.has("Berechnungsabbruch"));
        EXPECT_TRUE(d.has(" M_Rd: GRENZZUSTAND NICHT GEFUNDEN"));
        // No ultimate block, and nothing of the load case after the report.
        EXPECT_EQ(erg.find("GRENZZUSTAND DER TRAGFÄHIGKEIT MIT PARABEL"), std::string::npos);
        EXPECT_EQ(erg.find("TORSIONSSTEIFIGKEIT", erg.find("ABGEBROCHEN NACH SCHRITT")),
                  std::string::npos);
        EXPECT_FALSE(d.has("GZT wird NICHT erreicht"));
    }
    const LoadRun carried = run_load("150.", "0.", "300.");
    const std::size_t at = carried.erg.find("GRENZZUSTAND DER TRAGFÄHIGKEIT MIT PARABEL");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(number_after(carried.erg.substr(at, 1200), "M_Rd ="), 150.0);
    EXPECT_EQ(carried.erg.find("ITERATION GRENZZUSTAND ABGEBROCHEN"), std::string::npos);
}
