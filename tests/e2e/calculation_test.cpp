// Load cases through the whole program: the resulting load and its report, the
// factor of the global safety concept, the paging of two load cases, the
// summary, the aborts of the calculation sequence and the mends of the loop.
#include <sstream>
#include <utility>

#include "dialogue_harness.hpp"

namespace {

// calc_rect.TVN: rectangle y -0.15 to 0.15, z 0.10 to 0.60 (centroid (0, 0.35)),
// four bars of 20 mm, C30/37, kN; one load case LU 1: My 100, N -500 at (0.1, 0.2).
std::vector<std::string> rect_lines() {
    return Dialogue::lines_of("calc_rect.TVN");
}

std::string field10(const std::string& text) {
    return std::string(10 - std::min<std::size_t>(10, text.size()), ' ') + text;
}

// Answers in file output: settings, name, two plot pauses, one pause per load
// case, no screen load case, no further example.
std::vector<std::string> file_answers(const std::string& name, int load_cases) {
    std::vector<std::string> a = {"", "", name, "", ""};
    for (int i = 0; i < load_cases; ++i) a.push_back("");
    a.insert(a.end(), {"", ""});
    return a;
}

int count_in(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1))
        ++n;
    return n;
}

}  // namespace

// The resulting moments at the centroid: My,res = 100 + (-500)(0.2 - 0.35) = 175,
// Mz,res = 0 - (-500)(0.1 - 0) = 50.
TEST(Calculation, ResultingLoadAtTheCentroid) {
    Dialogue d;
    d.write("r.TVN", rect_lines());
    EXPECT_EQ(d.run(file_answers("r", 1)), 0);
    const std::string erg = d.read("r.ERG");
    EXPECT_NE(erg.find("      ÄUSSERE BELASTUNG My,Mz,N - Lastfall 0\n"), std::string::npos);
    EXPECT_NE(
        erg.find("      ANGRIFFSPUNKT   yn =  0.1000 m   zn =  0.2000 m  wird in\n"
                 "      den geom. Schwerpunkt (ys =  0.0000 m  , zs =  0.3500 m) verschoben.\n"),
        std::string::npos);
    EXPECT_NE(erg.find("      My,res =    175.000 kNm     Mz,res =     50.000 kNm\n"),
              std::string::npos);
    EXPECT_FLOAT_EQ(d.state().last.RMX, 175.0f);
    EXPECT_FLOAT_EQ(d.state().last.RMY, 50.0f);
    // LU 1: no section values.
    EXPECT_EQ(erg.find("QUERSCHNITTSWERTE DES BETONS"), std::string::npos);
}

// NEX 0: the normal force acts at the centroid, which the report shows twice.
TEST(Calculation, NormalForceAtTheCentroid) {
    std::vector<std::string> lines = rect_lines();
    lines[12] = "      100.        0.     -500.       0.1       0.2         0";
    Dialogue d;
    d.write("r.TVN", lines);
    EXPECT_EQ(d.run(file_answers("r", 1)), 0);
    const std::string erg = d.read("r.ERG");
    EXPECT_NE(erg.find("      ANGRIFFSPUNKT   yn =  0.0000 m   zn =  0.3500 m  wird in\n"),
              std::string::npos);
    EXPECT_NE(erg.find("      My,res =    100.000 kNm     Mz,res =      0.000 kNm\n"),
              std::string::npos);
    EXPECT_TRUE(
        d.has(" Die NORMALKRAFT  N =   -500.000 kN   greift im\n"
              " geom. Schwerpunkt (ys =  0.0000 m, zs =  0.3500 m) an.\n"));
}

// The uniform factor 1.3 on the load (SFRS 0) against the same factor on the
// strengths (SFRS 1): My 100 alone.
TEST(Calculation, FactorOfTheGlobalSafetyConcept) {
    struct Case {
        const char* SFRS;
        const char* M_Ed;
        bool warning;
        const char* required;  // the factor of the requirement line
    } const cases[] = {{"0.", "    130.000", true, "1.30"}, {"1.", "    100.000", false, "1.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SFRS);
        std::vector<std::string> lines = rect_lines();
        lines[5] = std::string(60, ' ') + field10("1.3") + field10(c.SFRS);
        lines[12] = "      100.";
        Dialogue d;
        d.write("r.TVN", lines);
        EXPECT_EQ(d.run(file_answers("r", 1)), 0);
        // The load block shows the load before the factor.
        EXPECT_NE(
            d.read("r.ERG").find("      My,res =    100.000 kNm     Mz,res =      0.000 kNm\n"),
            std::string::npos);
        EXPECT_TRUE(d.has(std::string(" Resultierendes Moment M_Ed =") + c.M_Ed + " kNm,"));
        EXPECT_EQ(d.has(" *****> ACHTUNG: M_Rd muss größer 1.30*M_Ed=    169.000 sein! <*****\n"),
                  c.warning);
        EXPECT_EQ(d.has("ACHTUNG: M_Rd muss größer"), c.warning);
        // The iteration's load line shows the load without the factor either way.
        const std::string erg = d.read("r.ERG");
        EXPECT_NE(erg.find("      Das resultierende Moment beträgt M_Ed,res =    100.000 kNm\n"),
                  std::string::npos);
        ASSERT_NE(d.state().brch.BRUCHM, 0.0f);
        EXPECT_NE(
            erg.find(std::string("         >>> Das Verhältnis M_Rd/M_Ed,res muss mindestens ") +
                     c.required + " betragen <<<\n"),
            std::string::npos);
    }
}

// Two load cases: the first has the banner and the explanation, the second
// begins a new page without them.
TEST(Calculation, SecondLoadCaseOnANewPage) {
    std::vector<std::string> lines = rect_lines();
    lines.push_back("         1         0         0         0");
    lines.push_back("       50.");
    Dialogue d;
    d.write("r.TVN", lines);
    EXPECT_EQ(d.run(file_answers("r", 2)), 0);
    const std::string erg = d.read("r.ERG");
    EXPECT_EQ(count_in(erg, "* ERGEBNISAUSGABE DER BERECHNUNGEN *"), 1);
    EXPECT_EQ(count_in(erg, "BERECHNUNG BELASTUNGSABHÄNGIGER WERTE"), 1);
    const std::size_t second = erg.find("      ÄUSSERE BELASTUNG My,Mz,N - Lastfall 1\n");
    ASSERT_NE(second, std::string::npos);
    // The page break and the seven header lines, then two empty lines of the heading.
    const std::size_t page = erg.rfind("\f\n", second);
    ASSERT_NE(page, std::string::npos);
    EXPECT_EQ(count_in(erg.substr(page, second - page), "\n"), 10);
    EXPECT_GT(page, erg.find("Lastfall 0"));
    EXPECT_TRUE(d.has(" Lastfall  1 mit folgender Belastung:\n"));
}

// A section without bars and tendons: section values only, and a summary that
// says no limit state was computed.
TEST(Calculation, SectionWithoutReinforcementHasNoLimitState) {
    std::vector<std::string> lines = rect_lines();
    lines[1] = "         4         0         0         0    0    2         0";
    lines[11] = "         0         0         0         0";
    lines.erase(lines.begin() + 6, lines.begin() + 10);  // bars and their group
    Dialogue d;
    d.write("r.TVN", lines);
    EXPECT_EQ(d.run(file_answers("r", 1)), 0);
    const std::string erg = d.read("r.ERG");
    EXPECT_NE(erg.find("QUERSCHNITTSWERTE DES BETONS OHNE BEWEHRUNG"), std::string::npos);
    EXPECT_EQ(erg.find("ÄUSSERE BELASTUNG"), std::string::npos);
    EXPECT_TRUE(
        d.has(" Lastfall  0 mit folgender Belastung:\n"
              " MOMENTE My =    100.000 kNm    Mz =      0.000 kNm\n"
              " Für diesen Lastfall wurde kein Grenzzustand berechnet.\n"));
    EXPECT_FALSE(d.has("Verhältnis M_Rd/M_Ed"));
}

// An outline whose corners lie on one line has no area: the data file is
// refused with the outline's message instead of numbers divided by zero.
TEST(Calculation, OutlineWithoutArea) {
    // All corners on one vertical line: the outline encloses no area and is
    // refused as it is read, whatever the load case asks for.
    for (const char* LU : {"0", "1"}) {
        SCOPED_TRACE(LU);
        std::vector<std::string> lines = rect_lines();
        lines[2] =
            "      0.00      0.60      0.00      0.10      0.00      0.30      0.00      0.50";
        lines[11] = field10(LU) + "         0         0         2";
        Dialogue d;
        d.write("r.TVN", lines);
        EXPECT_EQ(d.run({"", "", "r", ""}), platform::kDataFileRefused);
        const std::string erg = d.read("r.ERG");
        EXPECT_EQ(erg.find("QUERSCHNITTSWERTE DES BETONS"), std::string::npos);
        EXPECT_EQ(erg.find("ÄUSSERE BELASTUNG"), std::string::npos);
        EXPECT_TRUE(d.has(" ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"));
        EXPECT_TRUE(d.has("      -> PUNKTFOLGE MUSS IM UHRZEIGERSINN LAUFEN.\n"));
        EXPECT_TRUE(d.has(plain_echo(lines[2])));
        EXPECT_TRUE(d.has(kFaultyFile));
        EXPECT_TRUE(d.has(" Soll ein weiteres Beispiel gerechnet werden?"));
    }
}

// A result plot that fails (its window negates KRW) ends the example through
// the error recovery; the next example starts with a positive KRW.
TEST(Calculation, FailedResultPlotEndsTheExample) {
    Dialogue d;
    d.write("r.TVN", rect_lines());
    int plots = 0;
    auto failing_once = [&plots](AnalysisState& s) {
        if (plots++ == 0) s.einaus.KRW = -std::abs(s.einaus.KRW);
    };
    // File output: the plot fails, so no pause after the load case; then the same
    // file on the screen.
    const std::vector<std::string> answers = {"", "", "r", "", "", "j", "b", "r", "", "", "", ""};
    EXPECT_EQ(d.run(answers, failing_once), platform::kDataFileRefused);
    EXPECT_EQ(plots, 2);
    EXPECT_EQ(d.count(" *** Fehlerhafte Datendatei *** \n"), 1);
    EXPECT_EQ(d.count(" Weiter mit RETURN"), 0);
    EXPECT_EQ(d.count(" ENDE der Berechnungen für Datendatei : r.TVN"), 1);
    EXPECT_EQ(d.state().einaus.KRW, 5);
}

// An internal error in a load case (here raised by the result plot) ends its
// example with the report of the error, the next example is computed, and the
// exit status tells that an example was given up.
TEST(Calculation, InternalErrorEndsTheExampleAndTheStatusSaysSo) {
    Dialogue d;
    d.write("r.TVN", rect_lines());
    int plots = 0;
    auto throwing_once = [&plots](AnalysisState&) {
        if (plots++ == 0) throw InternalError("index 0 outside YT(1..15)");
    };
    const std::vector<std::string> answers = {"", "", "r", "", "", "j", "b", "r", "", "", "", ""};
    EXPECT_EQ(d.run(answers, throwing_once), platform::kInternalFailure);
    EXPECT_EQ(plots, 2);
    EXPECT_TRUE(
        d.has("\n *** Interner Programmfehler: index 0 outside YT(1..15)\n"
              " *** Das Beispiel wird abgebrochen ***\n"));
    EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : r.TVN"));
    EXPECT_NE(d.read("r.ERG").find(" *** Das Beispiel wird abgebrochen ***"), std::string::npos);
}

// A load without moment on a section without tendons is computed for its
// ultimate limit state only, whatever LU asks for; the next load case is
// computed as usual.
TEST(Calculation, LoadWithoutMoment) {
    std::vector<std::string> lines = rect_lines();
    lines[11] = "         0         0         0         0";
    lines[12] = "        0.        0.     -500.";
    lines.push_back("         0         0         0         0");
    lines.push_back("       80.");
    Dialogue d;
    d.write("r.TVN", lines);
    EXPECT_EQ(d.run(file_answers("r", 2)), 0);
    const std::string erg = d.read("r.ERG");
    const std::size_t first = erg.find("Lastfall 0");
    const std::size_t second = erg.find("Lastfall 1");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    const std::string one = erg.substr(first, second - first);
    EXPECT_NE(one.find("  GRENZZUSTAND DER TRAGFÄHIGKEIT"), std::string::npos);
    EXPECT_EQ(one.find("MAXIMUM = Fcm"), std::string::npos);  // no limit-moment block
    EXPECT_EQ(one.find("ITERATION GEBRAUCHSZUSTAND ABGEBROCHEN"), std::string::npos);
    EXPECT_EQ(one.find("GRÖSSER ALS GRENZTRAGMOMENT"), std::string::npos);
    const std::string out = d.out();
    const std::size_t s0 = out.find(" Lastfall  0 mit folgender Belastung:");
    const std::size_t s1 = out.find(" Lastfall  1 mit folgender Belastung:");
    ASSERT_NE(s0, std::string::npos);
    ASSERT_NE(s1, std::string::npos);
    const std::string summary = out.substr(s0, s1 - s0);
    EXPECT_NE(summary.find("\n Last ohne Moment: GZT wird erreicht.\n"), std::string::npos);
    EXPECT_EQ(summary.find("Verformungszustand"), std::string::npos);
    EXPECT_EQ(summary.find("Verhältnis M_Rd/M_Ed"), std::string::npos);
    // The second load case is computed and reported.
    EXPECT_NE(erg.find("  GRENZZUSTAND DER TRAGFÄHIGKEIT", second), std::string::npos);
    EXPECT_NE(out.find(" Verhältnis M_Rd/M_Ed =", s1), std::string::npos);
    EXPECT_EQ(d.state().steu.LU, 0);
    EXPECT_FALSE(d.has("Berechnungsabbruch"));
}

// The parts each LU computes, found by the headings of their blocks, for a large
// compression with a small moment under which the deformation state leaves the
// section compressed throughout; LU is back to its read value afterwards. The
// torsion of the uncracked section is reported before the load, that of the
// compressed body (tangent, then secant moduli) after the stiffnesses.
TEST(Calculation, PartsSelectedByLU) {
    struct Case {
        const char* LU;
        bool section_values, load, ultimate, limit_moment, deformation, uncracked_torsion,
            body_torsion;
    } const cases[] = {
        {"0", true, true, true, true, true, true, true},
        {"1", false, true, true, false, false, false, false},
        {"2", true, true, true, false, false, true, false},
        {"-1", false, true, true, true, true, false, true},
        {"-2", true, false, false, false, false, true, false},
    };
    const std::string torsion = "Torsionssteifigkeiten und Schubmittelpunkt des Betondruckkörpers";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LU);
        std::vector<std::string> lines = rect_lines();
        lines[11] = field10(c.LU) + "         0         0         2";
        lines[12] = "       20.        0.    -1500.";
        Dialogue d;
        d.write("r.TVN", lines);
        const bool summary = std::string(c.LU) != "-2";
        EXPECT_EQ(d.run(file_answers("r", summary ? 1 : 0)), 0);
        const std::string erg = d.read("r.ERG");
        EXPECT_EQ(erg.find("QUERSCHNITTSWERTE DES BETONS OHNE BEWEHRUNG") != std::string::npos,
                  c.section_values);
        EXPECT_EQ(erg.find("IDEELLE QUERSCHNITTSWERTE") != std::string::npos, c.section_values);
        EXPECT_EQ(erg.find("ÄUSSERE BELASTUNG My,Mz,N - Lastfall 0") != std::string::npos, c.load);
        EXPECT_EQ(erg.find("GRENZZUSTAND DER TRAGFÄHIGKEIT MIT PARABEL") != std::string::npos,
                  c.ultimate);
        EXPECT_EQ(
            erg.find("GRENZZUSTAND DER TRAGFÄHIGKEIT MIT HYPERBEL-VERLAUF und MAXIMUM = Fcm") !=
                std::string::npos,
            c.limit_moment);
        EXPECT_EQ(erg.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND") != std::string::npos,
                  c.deformation);
        EXPECT_EQ(erg.find("+++++ BERECHNUNG MIT TANGENTENMODUL") != std::string::npos,
                  c.deformation);
        EXPECT_EQ(erg.find("+++++ BERECHNUNG MIT SEKANTENMODUL") != std::string::npos,
                  c.deformation);
        EXPECT_EQ(erg.find("SEKANTENMODUL DES BETONS  Esec =") != std::string::npos, c.deformation);
        // Compressed throughout: both edge stresses, no abort.
        EXPECT_EQ(erg.find("  bei eps_c1 =") != std::string::npos, c.deformation);
        EXPECT_EQ(erg.find("ABGEBROCHEN"), std::string::npos);
        EXPECT_EQ(erg.find("GRÖSSER ALS GRENZTRAGMOMENT"), std::string::npos);
        // Torsion blocks before and after the load (the end of the report without one).
        const std::size_t load = std::min(erg.find("ÄUSSERE BELASTUNG"), erg.size());
        EXPECT_EQ(count_in(erg.substr(0, load), torsion), c.uncracked_torsion ? 1 : 0);
        EXPECT_EQ(count_in(erg.substr(load), torsion), c.body_torsion ? 2 : 0);
        EXPECT_EQ(erg.find("MIT TANGENTENMODULN") != std::string::npos, c.body_torsion);
        EXPECT_EQ(d.state().steu.LU, std::stoi(c.LU));
    }
}

namespace {

// The number after `label` in the first line at or after `from` that holds it.
float number_after(const std::string& text, std::size_t from, const std::string& label) {
    const std::size_t p = text.find(label, from);
    if (p == std::string::npos) {
        ADD_FAILURE() << "no " << label;
        return 0.0f;
    }
    return std::stof(text.substr(p + label.size()));
}

// The two numbers after `label`: the input system, then the principal system.
std::pair<float, float> pair_after(const std::string& text, std::size_t from,
                                   const std::string& label) {
    const std::size_t p = text.find(label, from);
    if (p == std::string::npos) {
        ADD_FAILURE() << "no " << label;
        return {0.0f, 0.0f};
    }
    std::istringstream line(text.substr(p + label.size()));
    float a = 0.0f, b = 0.0f;
    line >> a >> b;
    return {a, b};
}

}  // namespace

// The two torsion calls of a load case take their axes from different places:
// the uncracked section those of the ideal section, the compressed body those of
// the tangent-modulus run. The concrete body is the whole rectangle in both
// (compressed throughout), so its shear centre is the centroid (0, 0.35) by
// symmetry; in the principal system (PHI 0) it lies at 0.35 - zS. Thinner top
// bars move the ideal centroid down, away from 0.35.
TEST(Calculation, TorsionOfTheCompressedBodyOnTheAxesOfTheTangentRun) {
    std::vector<std::string> lines = rect_lines();
    lines[7] = "     -0.10      0.15       12.      0.10      0.15       12.";
    lines[11] = "         0         0         0         2";
    lines[12] = "       20.        0.    -1500.";
    Dialogue d;
    d.write("r.TVN", lines);
    EXPECT_EQ(d.run(file_answers("r", 1)), 0);
    const std::string erg = d.read("r.ERG");
    const std::string torsion = "Torsionssteifigkeiten und Schubmittelpunkt des Betondruckkörpers";

    const float zs_ideal = number_after(erg, erg.find("IDEELLE QUERSCHNITTSWERTE"), "zs,i =");
    const std::size_t tangent_run = erg.find("+++++ BERECHNUNG MIT TANGENTENMODUL");
    const std::size_t secant_run = erg.find("+++++ BERECHNUNG MIT SEKANTENMODUL");
    ASSERT_NE(tangent_run, std::string::npos);
    ASSERT_NE(secant_run, std::string::npos);
    const float zs_tangent = number_after(erg, tangent_run, "zS =");
    const float zs_secant = number_after(erg, secant_run, "zS =");
    // The three centroids are far enough apart for the printed digits to tell them apart.
    EXPECT_GT(zs_ideal, 0.3505f);
    EXPECT_GT(std::abs(zs_tangent - zs_secant), 0.0005f);
    EXPECT_GT(std::abs(zs_tangent - zs_ideal), 0.0005f);

    const std::size_t uncracked = erg.find(torsion);
    const std::size_t body_tangent = erg.find("MIT TANGENTENMODULN");
    ASSERT_NE(uncracked, std::string::npos);
    ASSERT_NE(body_tangent, std::string::npos);
    EXPECT_LT(uncracked, erg.find("ÄUSSERE BELASTUNG"));
    EXPECT_GT(body_tangent, secant_run);

    const auto [zm_uncracked, zm_uncracked_principal] = pair_after(erg, uncracked, "zM =");
    EXPECT_NEAR(zm_uncracked, 0.35f, 1e-5f);
    EXPECT_NEAR(zm_uncracked_principal, 0.35f - zs_ideal, 1e-4f);
    const auto [ym_body, ym_body_principal] = pair_after(erg, body_tangent, "yM =");
    const auto [zm_body, zm_body_principal] = pair_after(erg, body_tangent, "zM =");
    EXPECT_NEAR(ym_body, 0.0f, 1e-5f);
    EXPECT_NEAR(ym_body_principal, 0.0f, 1e-5f);
    EXPECT_NEAR(zm_body, 0.35f, 1e-5f);
    EXPECT_NEAR(zm_body_principal, 0.35f - zs_tangent, 1e-4f);
}

// An outline that the classification rejects (five corners, one of them on the
// bottom edge of the rectangle) has no torsion computed, whatever LTO the control
// line gives: neither torsion block, but the deformation state and stiffnesses.
TEST(Calculation, NoTorsionWhenTheOutlineIsNotClassified) {
    std::vector<std::string> lines = rect_lines();
    lines[1] = "         5         4         0         0    0    2         0";
    lines.insert(lines.begin() + 3, "      0.00      0.60");
    lines[12] = "         0         0         0         2";
    lines[13] = "       20.        0.    -1500.";
    Dialogue d;
    d.write("r.TVN", lines);
    EXPECT_EQ(d.run(file_answers("r", 1)), 0);
    const std::string erg = d.read("r.ERG");
    EXPECT_NE(erg.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND"), std::string::npos);
    EXPECT_NE(erg.find("SEKANTENMODUL DES BETONS  Esec ="), std::string::npos);
    EXPECT_EQ(erg.find("Torsionssteifigkeiten und Schubmittelpunkt"), std::string::npos);
    EXPECT_EQ(d.state().steu.LTO, 0);
    EXPECT_EQ(d.state().tost.XME, 0.0f);
    EXPECT_EQ(d.state().tost.YME, 0.0f);
}

// An acting moment far above what the section carries: the ultimate and the
// limit-moment block, then the block of the moment above the limit moment, and
// the example is abandoned with its remaining load cases; LU 0 has become 2.
TEST(Calculation, MomentAboveTheLimitMomentAbandonsTheExample) {
    std::vector<std::string> lines = rect_lines();
    lines[11] = "         0         0         0         2";
    lines[12] = "      400.";
    lines.push_back("         0         0         0         0");
    lines.push_back("       50.");
    Dialogue d;
    d.write("r.TVN", lines);
    EXPECT_EQ(d.run({"", "", "r", "", "", ""}), 0);
    const std::string erg = d.read("r.ERG");
    const std::size_t limit =
        erg.find("GRENZZUSTAND DER TRAGFÄHIGKEIT MIT HYPERBEL-VERLAUF und MAXIMUM = Fcm");
    ASSERT_NE(limit, std::string::npos);
    const float M_gr = number_after(erg, limit, "M_gr =");
    EXPECT_LT(M_gr, 400.0f);
    const std::string block =
        "\n\n      ITERATION VERFORMUNGSZUSTAND\n"
        "      ============================\n"
        "\n"
        "      VORHANDENES MOMENT IST GRÖSSER ALS GRENZTRAGMOMENT\n"
        "\n"
        "          M_Ed,res =    400.000     M_gr =";
    const std::size_t abort = erg.find(block, limit);
    ASSERT_NE(abort, std::string::npos) << erg.substr(limit);
    EXPECT_NEAR(number_after(erg, abort + block.size() - 6, "M_gr ="), M_gr, 0.0005f);
    EXPECT_NE(erg.find("  kNm\n\n\n", abort), std::string::npos);
    EXPECT_EQ(erg.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND"), std::string::npos);
    EXPECT_EQ(erg.find("BERECHNUNG MIT TANGENTENMODUL"), std::string::npos);
    EXPECT_EQ(erg.find("MIT TANGENTENMODULN"), std::string::npos);
    EXPECT_EQ(erg.find("Lastfall 1"), std::string::npos);
    EXPECT_TRUE(
        d.has(" *** Berechnungsabbruch; Eingabe überprüfen ***\n"
              "     siehe Programmausgabe für Einzelheiten\n"));
    EXPECT_FALSE(d.has("mit folgender Belastung"));
    EXPECT_EQ(d.state().steu.LU, 2);
}
