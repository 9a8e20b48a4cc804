// Whole runs of talvorin on data files with values it cannot compute: loads
// beyond the single-precision range, material values that no load case can use,
// and every fixture of tests/data, none of which may show Inf or NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogue_harness.hpp"

namespace {

// Inf or NaN as the field writer or the C library would print them: a run of
// ASCII letters that is one of those words.
bool shows_non_finite(const std::string& text) {
    static const std::vector<std::string> bad = {"NaN", "nan", "Inf", "inf", "Infinity", "INF"};
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (std::size_t i = 0; i < text.size();) {
        if (!letter(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && letter(text[j])) ++j;
        const std::string word = text.substr(i, j - i);
        for (const std::string& b : bad) {
            if (word == b) return true;
        }
        i = j;
    }
    return false;
}

const std::string kLoadMessage =
    "\n ***> Fehlerhafte Angaben bei Belastungsgrößen\n"
    "      siehe Eingabe-Beschreibung Kap. 3,Nr.V12    <***\n";

std::vector<std::string> answers_for(const std::string& name) {
    std::vector<std::string> a = file_run(name);
    a.resize(60, "");
    return a;
}

}  // namespace

TEST(UnusableValues, LoadBeyondTheSinglePrecisionRangeIsAFaultyLoadLine) {
    // The example beam (tests/data/damaged/load_resultant_beyond_range.TVN): its
    // first load line holds My = Mz = 3.0E38, whose resultant 4.2E38 lies beyond
    // the single-precision range. Under every LU the line is refused like one that
    // cannot be read: message, echo, end of the program, and no load case computed.
    const std::vector<std::string> base =
        Dialogue::lines_of("damaged/load_resultant_beyond_range.TVN");
    struct Case {
        const char* what;
        std::string control;
        std::string load;
    };
    const Case cases[] = {
        {"resultant, LU 1", base[11], base[12]},
        {"resultant, LU 0", "         0         0         0         0", base[12]},
        {"resultant, LU 2", "         2         0         0         0", base[12]},
        {"resultant, LU -2", "        -2         0         0         0", base[12]},
        {"component 1E39", base[11], "      1E39        0.        0."},
        // N = 1E30 acting 1E10 m beside the centroid: its moment is 1E40.
        {"moment of the normal force", base[11],
         "        0.        0.    1.0E30    1.0E10        0.         1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = base;
        lines[11] = c.control;
        lines[12] = c.load;
        Dialogue d;
        d.write("x.TVN", lines);
        EXPECT_EQ(d.run(answers_for("x")), platform::kDataFileRefused);
        EXPECT_TRUE(d.has(kLoadMessage + plain_echo(c.load))) << d.out();
        EXPECT_TRUE(d.has(kProgramEnd));
        EXPECT_EQ(d.read("x.ERG").find("ÄUSSERE BELASTUNG"), std::string::npos);
        EXPECT_FALSE(shows_non_finite(d.out()));
        EXPECT_FALSE(shows_non_finite(d.read("x.ERG")));
    }
}

TEST(UnusableValues, FiniteLoadTooWideForItsFieldIsComputedWithStars) {
    // Mz = 1E30 (tests/data/damaged/load_moment_1e30.TVN): its square overflows
    // single precision, but the resultant is formed in double and is 1E30; the
    // load case is computed and the values too wide for their fields show stars.
    Dialogue d;
    d.put("damaged/load_moment_1e30.TVN", "x.TVN");
    EXPECT_EQ(d.run(answers_for("x")), 0);
    EXPECT_TRUE(d.has(" Resultierendes Moment M_Ed =*********** kNm, Neigungswinkel = 1.5708"))
        << d.out();
    EXPECT_TRUE(d.has(" ENDE der Berechnungen für Datendatei : x.TVN"));
    EXPECT_FALSE(shows_non_finite(d.out()));
    EXPECT_FALSE(shows_non_finite(d.read("x.ERG")));
}

TEST(UnusableValues, LoadTypedBeyondTheRangeIsAskedAgain) {
    // Screen output, the file's load case, then a load case typed on the screen:
    // My = Mz = 3E38 is refused with the load-line message and asked again.
    Dialogue d;
    d.put("minimal.TVN", "x.TVN");
    std::vector<std::string> answers = {"b",    "x",    "",  "",   "j", "",  "",
                                        "3E38", "3E38", "0", "50", "0", "0", ""};
    answers.resize(30, "");
    EXPECT_EQ(d.run(answers), 0);
    EXPECT_EQ(d.count(kLoadMessage), 1) << d.out();
    EXPECT_TRUE(d.has("ÄUSSERE BELASTUNG My,Mz,N - Lastfall 1")) << d.out();
    EXPECT_TRUE(d.has("MOMENTE My =     50.000 kNm"));
    EXPECT_FALSE(shows_non_finite(d.out()));
}

TEST(UnusableValues, RefusedMaterialValuesSayWhyNoLoadCaseIsComputed) {
    // The factor 30 of the uniform safety concept turns the law of C30/37: the run
    // names the record on the console and in the report, and computes nothing.
    Dialogue d;
    d.put("damaged/safety_factor_turns_law.TVN", "x.TVN");
    EXPECT_EQ(d.run(answers_for("x")), platform::kDataFileRefused);
    const std::string message =
        "\n ***> Fehlerhafte Daten bei Sicherheitsbeiwerten\n"
        "      siehe Benutzeranleitung Kap. 3,Nr.6        <***\n";
    EXPECT_TRUE(d.has(message)) << d.out();
    EXPECT_TRUE(d.has(kFaultyFile));
    const std::string erg = d.read("x.ERG");
    EXPECT_NE(erg.find(message), std::string::npos) << erg;
    EXPECT_EQ(erg.find("ÄUSSERE BELASTUNG"), std::string::npos);
}

TEST(UnusableValues, NoFixtureShowsInfOrNaN) {
    // Every data file of tests/data and tests/data/damaged, run in file output with
    // RETURN to every question, and once more with the law-fit tables switched on
    // where record Nr.2 allows it: neither the console nor the report shows Inf or NaN.
    namespace fs = std::filesystem;
    int runs = 0;
    for (const char* folder : {"", "damaged/"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(TEST_DATA_DIR) / folder)) {
            if (entry.path().extension() != ".TVN") continue;
            const std::string fixture = folder + entry.path().filename().string();
            SCOPED_TRACE(fixture);
            std::vector<std::string> with_fits = Dialogue::lines_of(fixture);
            if (with_fits.size() > 1) {
                std::string& control = with_fits[1];
                if (control.size() < 65) control.resize(65, ' ');
                control.replace(60, 5, "    1");
            }
            for (int variant = 0; variant < 2; ++variant) {
                Dialogue d;
                if (variant == 0) {
                    d.put(fixture, "x.TVN");
                } else {
                    d.write("x.TVN", with_fits);
                }
                d.run(answers_for("x"));
                ++runs;
                EXPECT_FALSE(shows_non_finite(d.out())) << variant << d.out();
                if (d.exists("x.ERG")) {
                    EXPECT_FALSE(shows_non_finite(d.read("x.ERG"))) << variant;
                }
            }
        }
    }
    EXPECT_GE(runs, 60);
}

TEST(UnusableValues, LoadCaseWithResultsBeyondTheRangeIsGivenUp) {
    // A tendon of area 1E-30 cm² carrying 1E30 kN (tests/data/damaged/
    // tendon_prestrain_beyond_range.TVN): its prestrain overflows, so the ultimate
    // moment is no number. The load case ends as an abandoned iteration ends.
    Dialogue d;
    d.put("damaged/tendon_prestrain_beyond_range.TVN", "x.TVN");
    EXPECT_EQ(d.run(answers_for("x")), 0);
    const std::string erg = d.read("x.ERG");
    EXPECT_NE(
        erg.find("\n      *** ERGEBNISWERTE NICHT BERECHENBAR - BERECHNUNG ABGEBROCHEN ***\n"),
        std::string::npos)
        << erg;
    EXPECT_TRUE(d.has(" *** Berechnungsabbruch; Eingabe überprüfen ***\n"));
    EXPECT_FALSE(d.has("Lastfall  0 mit folgender Belastung"));
    EXPECT_FALSE(shows_non_finite(d.out()));
    EXPECT_FALSE(shows_non_finite(erg));
}

TEST(UnusableValues, ConsoleSummaryWithoutAFiniteValueGivesTheExampleUp) {
    // minimal.TVN in file output, its ultimate moment spoilt to NaN after the
    // load case's report was written (the result plot stands between the
    // report and the console summary): the summary does not show it, and the
    // example ends as a calculation abort, the result file saying so too.
    Dialogue d;
    d.put("minimal.TVN", "x.TVN");
    const int status =
        d.run(answers_for("x"), [](AnalysisState& s) { s.brch.BRUCHM = std::nanf(""); });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(shows_non_finite(d.out())) << d.out();
    EXPECT_TRUE(d.has(" Lastfall  0 mit folgender Belastung:\n")) << d.out();
    EXPECT_TRUE(d.has(" *** Berechnungsabbruch; Eingabe überprüfen ***\n")) << d.out();
    const std::string erg = d.read("x.ERG");
    EXPECT_FALSE(shows_non_finite(erg));
    EXPECT_NE(
        erg.find("\n      *** ERGEBNISWERTE NICHT BERECHENBAR - BERECHNUNG ABGEBROCHEN ***\n"),
        std::string::npos)
        << erg;
}
