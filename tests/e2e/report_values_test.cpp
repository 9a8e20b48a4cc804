// Whole runs of talvorin on data files whose values no report can show finite:
// coordinates beyond the bound, outlines that cross themselves, a steel modulus
// without a finite yield strain, a material report that would show -Inf, and a
// deformation state whose moment is no number. None shows Inf or NaN.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/driver/mirelo.hpp"
#include "dialogue_harness.hpp"

namespace {

bool shows_non_finite(const std::string& text) {
    for (const char* bad : {" NaN", " Inf", "-Inf", "Infinity"}) {
        if (text.find(bad) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> answers_for(const std::string& name) {
    std::vector<std::string> a = file_run(name);
    a.resize(60, "");
    return a;
}

const std::string kOutline =
    "\n ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"
    "      siehe Eingabe-Beschreibung Kap. 3,Nr.3       <***\n";
const std::string kSense = kOutline + "      -> PUNKTFOLGE MUSS IM UHRZEIGERSINN LAUFEN.\n";
const std::string kBars =
    "\n ***> Fehlerhafte Koordinaten  oder Durchmesser\n      bei schlaffer Bewehrung\n";
const std::string kTendons =
    "\n ***> Fehlerhafte Koordinaten, Fläche oder Vorspannkraft\n"
    "      der vorgespannten Bewehrung\n";
const std::string kSteel =
    "\n ***> Fehlerhafte Eingabe von E-Modul, Fliess- und\n"
    "      Bruchspannung der vorstehenden Bewehrung\n";

}  // namespace

TEST(ReportValues, FaultyGeometryAndSteelLinesAreEchoedAndNothingIsComputed) {
    // Each file is refused with its record's message and the echo of the line
    // that holds the value; no load case is computed.
    const std::vector<std::string> prestressed = Dialogue::lines_of("prestressed_near_uniform.TVN");
    std::vector<std::string> far_tendon = prestressed;
    far_tendon[10] =
        "      0.10   -1.0E20       1.2      150.      0.30      1.80       1.5      150.";
    std::vector<std::string> huge_outline = prestressed;
    huge_outline[2] =
        "      0.00     2.0E8      0.00      0.00     4.0E7      0.00     4.0E7     2.0E8";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string message;
        std::string echo;
    };
    const auto file = [](const char* name) { return Dialogue::lines_of(name); };
    const std::vector<Case> cases = {
        // tests/data/damaged/bar_far_beyond_bound.TVN: a bar of diameter 0 at y = -5E19.
        {"bar at -5E19", file("damaged/bar_far_beyond_bound.TVN"), kBars,
         indented_echo(file("damaged/bar_far_beyond_bound.TVN")[6])},
        {"tendon at z = -1E20", far_tendon, kTendons, indented_echo(far_tendon[10])},
        {"outline scaled by 1E8", huge_outline, kOutline, plain_echo(huge_outline[2])},
        // tests/data/damaged/outline_corner_on_side.TVN: corner (0.15, 0.25) lies on
        // the side from the last corner back to the first.
        {"corner on a side", file("damaged/outline_corner_on_side.TVN"), kSense,
         plain_echo(file("damaged/outline_corner_on_side.TVN")[2])},
        // tests/data/damaged/steel_modulus_tiny.TVN: E = 1E-30 for a yield stress of 5E5.
        {"steel modulus 1E-30", file("damaged/steel_modulus_tiny.TVN"), kSteel,
         " Die fehlerhafte Datenzeile lautet :\n>" +
             padded(file("damaged/steel_modulus_tiny.TVN")[9]) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogue d;
        d.write("x.TVN", c.lines);
        EXPECT_EQ(d.run(answers_for("x")), platform::kDataFileRefused);
        EXPECT_TRUE(d.has(c.message)) << d.out();
        EXPECT_TRUE(d.has(c.echo)) << d.out();
        EXPECT_TRUE(d.has(kFaultyFile));
        EXPECT_EQ(d.read("x.ERG").find("ÄUSSERE BELASTUNG"), std::string::npos);
        EXPECT_FALSE(shows_non_finite(d.out()));
        EXPECT_FALSE(shows_non_finite(d.read("x.ERG")));
    }
}

TEST(ReportValues, SectionsFarFromTheOriginAndBarsWithoutDiameterAreComputed) {
    // The bound admits a section 1 km away (its reading takes it) and one with
    // corners at 10 km, whose section values and torsion stay finite; a bar of
    // diameter 0 stays accepted.
    const std::vector<std::string> base = Dialogue::lines_of("damaged/bar_far_beyond_bound.TVN");
    std::vector<std::string> zero_bar = base;
    zero_bar[6] = "     -0.15      0.75       25.      0.15      0.75        0.";
    std::vector<std::string> moved = base;
    moved[2] = "    999.80   1000.80    999.80   1000.00   1000.20   1000.00   1000.20   1000.80";
    moved[6] = "    999.85   1000.75       25.   1000.15   1000.75        0.";
    moved[7] = "    999.85   1000.05       16.   1000.15   1000.05       16.";
    std::vector<std::string> at_bound = base;
    at_bound[2] =
        "   -10000.     9990.   -10000.   -10000.    10000.   -10000.    10000.     9990.";
    at_bound[6] = "   -9999.9     9989.       25.    9999.9     9989.       25.";
    at_bound[7] = "   -9999.9   -9999.9       16.    9999.9   -9999.9       16.";
    at_bound[11] = "        -2         0         0         1";
    at_bound.resize(13);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {zero_bar, "ÄUSSERE BELASTUNG"}, {at_bound, "ST. VENANT'SCHE TORSIONSSTEIFIGKEIT"}};
    EXPECT_TRUE(check_data_file(moved, 0).accepted);
    for (const auto& [lines, shown] : cases) {
        Dialogue d;
        d.write("x.TVN", lines);
        EXPECT_EQ(d.run(answers_for("x")), 0);
        EXPECT_FALSE(d.has(kFaultyFile)) << d.out();
        const std::string erg = d.read("x.ERG");
        EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : x.TVN")) << d.out();
        EXPECT_NE(erg.find(shown), std::string::npos) << erg;
        EXPECT_FALSE(shows_non_finite(d.out()));
        EXPECT_FALSE(shows_non_finite(erg));
    }
}

TEST(ReportValues, MaterialValueBeyondTheRangeIsRefusedBeforeItsReport) {
    // tests/data/damaged/special_overflow_without_fibre_line.TVN: fcm = 1E38 of a
    // special concrete whose record Nr.4.2 is missing, so record Nr.5 is read from
    // the factors' line: refused, with no line of the material report written.
    Dialogue d;
    d.put("damaged/special_overflow_without_fibre_line.TVN", "x.TVN");
    EXPECT_EQ(d.run(answers_for("x")), platform::kDataFileRefused);
    EXPECT_TRUE(d.has(" ***> Fehlerhafte Daten bei Randverzerrungen\n")) << d.out();
    EXPECT_TRUE(d.has(kFaultyFile));
    const std::string erg = d.read("x.ERG");
    EXPECT_EQ(erg.find("SONDERBETON"), std::string::npos) << erg;
    EXPECT_EQ(erg.find("fcd"), std::string::npos) << erg;
    EXPECT_FALSE(shows_non_finite(erg));
}

TEST(ReportValues, DeformationStateWithoutAMomentIsReportedWithoutANumber) {
    // tests/data/damaged/tendon_prestrain_beyond_range.TVN, whose tendon prestrain
    // overflows: with LU 0 and the load 1, 0, 0 the ultimate state holds values
    // that are no numbers, and the load case is given up with its message; the
    // report of the deformation search, held to stand after the ultimate
    // state's block, names its moment undetermined and stands above the
    // message. With the step protocol (LI 1) on its own load the load case is
    // given up at the first value that is no number.
    const std::vector<std::string> base =
        Dialogue::lines_of("damaged/tendon_prestrain_beyond_range.TVN");
    std::vector<std::string> lu0(base.begin(), base.begin() + 14);
    lu0.push_back("         0         0         0         0");
    lu0.push_back("        1.        0.        0.");
    Dialogue d;
    d.write("x.TVN", lu0);
    EXPECT_EQ(d.run(answers_for("x")), 0);
    const std::string erg = d.read("x.ERG");
    const std::size_t abort =
        erg.find("*** ERGEBNISWERTE NICHT BERECHENBAR - BERECHNUNG ABGEBROCHEN ***");
    ASSERT_NE(abort, std::string::npos) << erg;
    EXPECT_NE(erg.rfind("      VERFORMUNGSZUSTAND NICHT GEFUNDEN: SCHRITT     0  M_EqS = unbestimmt"
                        "  M_Ed,res =      1.000\n",
                        abort),
              std::string::npos)
        << erg;
    EXPECT_FALSE(shows_non_finite(erg));

    std::vector<std::string> protocol = base;
    protocol[14] = "         1         1         0         0";
    Dialogue p;
    p.write("x.TVN", protocol);
    EXPECT_EQ(p.run(answers_for("x")), 0);
    const std::string with_steps = p.read("x.ERG");
    EXPECT_NE(with_steps.find("*** ERGEBNISWERTE NICHT BERECHENBAR - BERECHNUNG ABGEBROCHEN ***"),
              std::string::npos);
    EXPECT_FALSE(shows_non_finite(with_steps)) << with_steps;
    EXPECT_FALSE(shows_non_finite(p.out()));
}

TEST(ReportValues, MessageBeforeTheFirstHeaderCountsOnPageOne) {
    // tests/data/special_concrete_no_class.TVN: a special concrete of fck = 3
    // belongs to no strength class; its message stands above the first header
    // and counts on page 1, which keeps the page length, whatever that is.
    for (int KSGR = 20; KSGR <= 66; ++KSGR) {
        SCOPED_TRACE(KSGR);
        Dialogue d;
        d.put("special_concrete_no_class.TVN", "x.TVN");
        std::vector<std::string> a = {"", "j", "", "", std::to_string(KSGR), "x"};
        a.resize(80, "");
        EXPECT_EQ(d.run(a), 0);
        const std::string erg = d.read("x.ERG");
        EXPECT_EQ(erg.rfind("\n     UP C_KLASSE: keine Betonklasse bestimmbar!\n      ", 0), 0u)
            << erg;
        const std::size_t page_end = erg.find("\f");
        ASSERT_NE(page_end, std::string::npos);
        int lines = 0;
        for (std::size_t i = 0; i < page_end; ++i) lines += erg[i] == '\n' ? 1 : 0;
        EXPECT_LE(lines, KSGR);
    }
}
