// Damaged data files: values whose derived values overflow, a creep factor far out
// of range, files cut short after every line and every line replaced by garbage.
// Each run ends with the faulty-line report of its record (or the premature-end
// notice, or the fit's own refusal) and the failure flag; no report shows Inf or NaN.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "reading_harness.hpp"

namespace {

std::vector<std::string> fixture(const std::string& name) {
    std::ifstream f(std::string(TEST_DATA_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    return lines;
}

bool shows_non_finite(const std::string& text) {
    for (const char* bad : {"Inf", "NaN", "nan", "inf "}) {
        if (text.find(bad) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST(DamagedFile, DerivedValuesBeyondTheRangeAreAFaultyLineOfTheirRecord) {
    struct Case {
        const char* file;  // fixture under tests/data/damaged
        std::size_t line;  // the line echoed (0-based)
        const char* headline;
    };
    const Case cases[] = {
        // alpha of fcd 1E38: fcd = alpha * fck / gamma overflows.
        {"overflow_alpha.TVN", 3, " ***> Fehlerhafte Kenndaten für Beton\n"},
        // alfa,E 1E38: the modulus from Ec0m overflows.
        {"overflow_alfa_e.TVN", 3, " ***> Fehlerhafte Kenndaten für Beton\n"},
        // alpha of fcm 1E38: fcm overflows.
        {"overflow_fcm_factor.TVN", 3, " ***> Fehlerhafte Kenndaten für Beton\n"},
        // gamma,c 1E-38: fck / gamma,c overflows.
        {"overflow_safety_factor.TVN", 5, " ***> Fehlerhafte Daten bei Sicherheitsbeiwerten\n"},
        // f_cm of a special UHPC 1E38: its laws overflow.
        {"overflow_special_fcm.TVN", 4, " ***> Fehlerhafte Daten bei Sonderbeton\n"},
        // angle limit 1E38: its degrees overflow.
        {"overflow_angle_limit.TVN", 9, " ***> Fehlerhafte Daten bei Iterationsschranken\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<std::string> lines = fixture(std::string("damaged/") + c.file);
        ReadingHarness h(lines, true);
        h.datein();
        EXPECT_LT(h.s.einaus.KRW, 0);
        const std::string out = h.console();
        EXPECT_NE(out.find(c.headline), std::string::npos) << out;
        EXPECT_NE(out.find(plain_echo(lines[c.line])), std::string::npos) << out;
        EXPECT_FALSE(shows_non_finite(out)) << out;
    }
}

TEST(DamagedFile, TendonWithoutAreaIsAFaultyLineOfItsRecord) {
    struct Case {
        const char* file;  // fixture under tests/data/damaged
        std::size_t line;  // the line of the tendon without area (0-based)
    };
    const Case cases[] = {
        // The example beam with one tendon of area 0 and a force of 1000.
        {"tendon_area_zero.TVN", 10},
        // A fuzzed file whose second tendon is left blank on the first tendon line.
        {"tendons_without_area_fuzzed.TVN", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<std::string> lines = fixture(std::string("damaged/") + c.file);
        ReadingHarness h(lines, true);
        h.datein();
        EXPECT_LT(h.s.einaus.KRW, 0);
        const std::string out = h.console();
        EXPECT_NE(out.find(" ***> Fehlerhafte Koordinaten, Fläche oder Vorspannkraft\n"
                           "      der vorgespannten Bewehrung\n"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find(indented_echo(lines[c.line])), std::string::npos) << out;
        EXPECT_FALSE(shows_non_finite(out)) << out;
    }
}

TEST(DamagedFile, CreepFactorFarOutOfRangeIsRefusedByTheFit) {
    // phi = 60000 stretches the laws' end strain beyond any sampling: the fit
    // refuses the point count, never an internal error.
    ReadingHarness h(fixture("damaged/creep_out_of_range.TVN"), true);
    EXPECT_NO_THROW(h.datein());
    EXPECT_LT(h.s.einaus.KRW, 0);
    const std::string out = h.console();
    EXPECT_NE(out.find("DIMENSIONIERUNG WIRD ÜBERSCHRITTEN !!!"), std::string::npos) << out;
    EXPECT_FALSE(shows_non_finite(out)) << out;
}

TEST(DamagedFile, CutShortAfterEveryLineOrOneLineGarbled) {
    // full.TVN holds every record kind: special UHPC with coefficients, fibres,
    // creep, bars, tendons and torsion reinforcement.
    const std::vector<std::string> full = fixture("full.TVN");
    ReadingHarness whole(full, true);
    whole.datein();
    ASSERT_GE(whole.s.einaus.KRW, 0) << whole.console();
    const std::size_t read = whole.file().position();  // lines of records Nr.1 to Nr.10
    ASSERT_GT(read, 10u);

    const std::string garbage = "#?garbage% 1.2.3";
    for (std::size_t k = 0; k < read; ++k) {
        SCOPED_TRACE(k);
        {
            // The file ends after k lines, inside the records.
            ReadingHarness h(std::vector<std::string>(full.begin(), full.begin() + k), true);
            EXPECT_NO_THROW(h.datein());
            EXPECT_LT(h.s.einaus.KRW, 0);
            EXPECT_NE(h.console().find(" Die Datendatei endet vorzeitig\n"), std::string::npos)
                << h.console();
            EXPECT_FALSE(shows_non_finite(h.console()));
        }
        if (k == 0) continue;  // the title is text: any line is a title
        {
            std::vector<std::string> lines = full;
            lines[k] = garbage;
            ReadingHarness h(lines, true);
            EXPECT_NO_THROW(h.datein());
            EXPECT_LT(h.s.einaus.KRW, 0);
            // The echo shows the garbled line, except where a reader takes the
            // failure as a line missing before it (an older file without the
            // prestress-loss line) and echoes the line it read again.
            const std::string out = h.console();
            EXPECT_NE(out.find("Die fehlerhafte Datenzeile lautet :\n"), std::string::npos) << out;
            if (k != 16) {
                EXPECT_TRUE(out.find(plain_echo(garbage)) != std::string::npos ||
                            out.find(indented_echo(garbage)) != std::string::npos)
                    << out;
            }
            EXPECT_FALSE(shows_non_finite(out));
        }
    }
}

TEST(DamagedFile, ValuesNoCalculationCanUseAreAFaultyLineOfTheirRecord) {
    const std::string outline =
        " ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"
        "      siehe Eingabe-Beschreibung Kap. 3,Nr.3       <***\n"
        "      -> PUNKTFOLGE MUSS IM UHRZEIGERSINN LAUFEN.\n";
    const std::string concrete = " ***> Fehlerhafte Kenndaten für Beton\n";
    const std::string factors = " ***> Fehlerhafte Daten bei Sicherheitsbeiwerten\n";
    struct Case {
        const char* file;  // fixture under tests/data/damaged, an edit of the example beam
        std::size_t line;  // the line echoed (0-based)
        const std::string& message;
    };
    const Case cases[] = {
        // The rectangle given counter-clockwise from its lower left corner.
        {"outline_counter_clockwise.TVN", 2, outline},
        // The same from its upper right corner, which the torsion check would turn.
        {"outline_counter_clockwise_other_corner.TVN", 2, outline},
        // alfa,E = -0.5 makes the concrete modulus negative.
        {"alfa_e_negative.TVN", 3, concrete},
        // Uniform safety factor 1.75 with a strength factor 30: the law turns to
        // tension at 0.2 per mille.
        {"safety_factor_turns_law.TVN", 5, factors},
        // Strength factor 2: the law's denominator vanishes at 2.97 per mille, inside
        // its strain range of 3.5 per mille (the NaN of the fit table).
        {"fit_law_with_pole.TVN", 5, factors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<std::string> lines = fixture(std::string("damaged/") + c.file);
        ReadingHarness h(lines, true);
        h.datein();
        EXPECT_LT(h.s.einaus.KRW, 0);
        const std::string out = h.console();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_NE(out.find(plain_echo(lines[c.line])), std::string::npos) << out;
        EXPECT_EQ(out.find("POLYNOMAPPROXIMATION"), std::string::npos) << out;
        EXPECT_FALSE(shows_non_finite(out)) << out;
    }
}

TEST(DamagedFile, StrengthFactorsBelowTheTurnOfTheLawAreRead) {
    // Under the uniform factor 1.75 the strength factor f shapes the reduced law
    // of C30/37 (Ec0R = 27.15, fcR = f * 0.85 * 30, eps_c1 = 2.3 per mille), with
    // k = Ec0R eps_c1 / fcR = 2.45 / f. Its rising branch stays compressive for
    // k >= 1, and its pole at eta = 1 / (2 - k) lies beyond eps_c1u / eps_c1 = 1.52
    // for k > 1.34, i.e. up to f of about 1.8. The factor 26, with which the first
    // load case would end in an abandoned iteration, is refused like 30.
    std::vector<std::string> lines = fixture("damaged/safety_factor_turns_law.TVN");
    for (const char* f : {"1.2", "1.7", "26."}) {
        SCOPED_TRACE(f);
        lines[5] = cols(10, {f, "", "", "", "", "", "1.75"});
        ReadingHarness h(lines, true);
        h.datein();
        if (std::string(f) != "26.") {
            EXPECT_GE(h.s.einaus.KRW, 0) << h.console();
            EXPECT_GT(h.s.werk.EB, 0.0f);
        } else {
            EXPECT_LT(h.s.einaus.KRW, 0);
            EXPECT_NE(h.console().find(plain_echo(lines[5])), std::string::npos);
        }
    }
}

TEST(DamagedFile, EveryOutlineOfAHaunchedMemberMustRunClockwise) {
    // Start section 1.0 m high (line 2), mid section 2.0 m high (line 3).
    const std::vector<std::string> haunched = fixture("reinf_haunched.TVN");
    {
        ReadingHarness h(haunched, true);
        h.datein();
        EXPECT_GE(h.s.einaus.KRW, 0) << h.console();
    }
    const std::string reversed[2] = {
        "      0.40      2.00      0.40      1.00      0.00      1.00      0.00      2.00",
        "      0.40      2.00      0.40      0.00      0.00      0.00      0.00      2.00"};
    for (std::size_t block = 0; block < 2; ++block) {
        SCOPED_TRACE(block);
        std::vector<std::string> lines = haunched;
        lines[2 + block] = reversed[block];
        ReadingHarness h(lines, true);
        h.datein();
        EXPECT_LT(h.s.einaus.KRW, 0);
        EXPECT_NE(h.console().find("      -> PUNKTFOLGE MUSS IM UHRZEIGERSINN LAUFEN.\n"),
                  std::string::npos);
        EXPECT_NE(h.console().find(plain_echo(reversed[block])), std::string::npos) << h.console();
    }
}

TEST(DamagedFile, VoidJoinedByASlitKeepsTheOutlineClockwise) {
    // A box whose triangular void is traversed the other way round and joined to the
    // outline by a slit: area 1.0 - 0.18 = 0.82 m², read as given.
    ReadingHarness h(fixture("box_slit_void.TVN"), true);
    h.datein();
    EXPECT_GE(h.s.einaus.KRW, 0) << h.console();
    EXPECT_EQ(h.s.dims.NB, 11);
}

// Counts of record Nr.2 at the integer limit (found by fuzzing: the corner count
// 2147483647 overflowed in the dimension test) are refused by the dimension test
// like any count beyond the run arrays.
TEST(DamagedFile, CountsAtTheIntegerLimitAreBeyondTheArrays) {
    const std::vector<std::string> full = fixture("minimal.TVN");
    ASSERT_GT(full.size(), 2u);
    for (const char* line : {"2147483647         0         0         0",
                             "         42147483647         0         0",
                             "         4         02147483647         0",
                             "        50         0         0         0"}) {
        SCOPED_TRACE(line);
        std::vector<std::string> lines = full;
        lines[1] = line;
        ReadingHarness h(lines, true);
        EXPECT_NO_THROW(h.datein());
        EXPECT_LT(h.s.einaus.KRW, 0);
        EXPECT_NE(h.console().find("*** DIMENSIONIERUNG ZU KLEIN ***"), std::string::npos)
            << h.console();
    }
}
