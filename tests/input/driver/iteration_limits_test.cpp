// Record Nr.10: the overview of the limits that apply, their correction in the
// dialogue, the record appended, and a faulty or missing record in the file read.
#include "input/driver/iteration_limits.hpp"

#include <optional>

#include "tests/input/driver/writing_fixture.hpp"

namespace {

using writing::Fixture;

// What one run of ITSCHR leaves behind, copied out of the fixture so that the tests can compare it
// after the files are closed.
struct Outcome {
    std::string console;
    std::optional<std::string> record;  // the line appended, if any
    // Positive after success; the two failing runs below expect -5.
    int KRW = 0;
};

// ITSCHR on an open data file of its own, with the record read (if any) and the answers.
Outcome itschr(int ITEIN, int YJTV, const std::vector<std::string>& answers,
           const std::optional<std::string>& read = std::nullopt) {
    Fixture f(answers);
    f.s->steu.YJTV = YJTV;
    // With ITEIN 1 and no record, unit 1 is left untouched, because the defaults then stand in for
    // a record that was read.
    if (read) {
        f.s->units.data(1).set_lines({*read});
    } else if (ITEIN == 0) {
        f.s->units.data(1).set_lines({});  // the file ends before record Nr.10
    }
    // The output file has to be open before the call, since ITSCHR appends its record to it.
    EXPECT_TRUE(f.s->units.open_new(9, (f.dir / "X.TVN").string()));
    ITSCHR(*f.s, ITEIN);
    Outcome r;
    r.console = f.out.str();
    r.KRW = f.s->einaus.KRW;
    // A failed run skips the completion, so record stays empty and a test can tell "nothing
    // appended" from the blank record " ".
    if (r.KRW > 0 && input::complete_data_file(*f.s)) {
        const std::vector<std::string> l = f.lines_of("X.TVN");
        // A fatal ASSERT cannot be used in a function that returns a value, so the count is
        // checked with EXPECT and front() is guarded separately.
        EXPECT_EQ(l.size(), 1u);
        if (!l.empty()) r.record = l.front();
    }
    f.s->units.close_all();
    return r;
}

// Ends directly after the prompt: answers are not echoed into the captured output, so whatever is
// asked next brings its own leading line break.
const std::string kOverviewTvn =
    "\n ITERATIONSSCHRANKEN\n ===================\n Maximale Winkelabweichung\n"
    " zwischen innerem und äusserem Momentenvektor = 0.008727 ( 0.500 Grad )\n"
    " Maximale bezogene Differenz\n"
    " beim Gleichgewicht der Kräfte in x-Richtung  = 0.010000\n"
    "\n Sollen die vorstehenden Daten korrigiert werden ?\n"
    " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>";

// Printed once after a JA, ahead of the first correction prompt.
const std::string kNotice = "\n " + std::string(72, '*') +
                            "\n Bei <RETURN> ohne Eingabe werden die vorhandenen Daten nicht "
                            "verändert.\n " +
                            std::string(72, '*') + "\n";

TEST(IterationLimits, DefaultsOfTheAnalysisProgram) {
    const Outcome r = itschr(1, 0, {""});
    EXPECT_EQ(r.console, kOverviewTvn);
    // The limits shown are defaults in effect, not stored values: with no limit positive the
    // record is a single blank.
    EXPECT_EQ(r.record, " ");
}

TEST(IterationLimits, DefaultsOfTheSiblingProgram) {
    // The first answer declines the correction; the other two go to the displacement and rotation
    // prompts, which the sibling program asks even after NEIN.
    const Outcome r = itschr(1, 1, {"", "", ""});
    EXPECT_EQ(r.console,
              "\n ITERATIONSSCHRANKEN\n ===================\n Maximale Winkelabweichung\n"
              " zwischen innerem und äusserem Momentenvektor = 0.001750 ( 0.100 Grad )\n"
              " Maximale bezogene Differenz\n"
              " beim Gleichgewicht der Kräfte in x-Richtung  = 0.001000\n"
              "\n Sollen die vorstehenden Daten korrigiert werden ?\n"
              " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"
              "\n Vorhandener Grenzwert für horizontale Verschiebung\n"
              " als Bruchteil der Trägerlänge L/xxx mit xxx =   0.\n"
              " wenn 0., Standardvorgabe xxx = 100.  -  Neueingabe :>"
              "\n Die maximal zulässige VERDREHUNG beträgt 0.0000 rad (etwa  0 Grad).\n"
              " wenn 0., Standardvorgabe = 0.0900  -  Neueingabe :>");
    EXPECT_EQ(r.record, " ");
}

TEST(IterationLimits, CorrectionPrompts) {
    const Outcome r = itschr(1, 0, {"j", "0.01", ""});
    // The overview shows the limit in effect, 0.008727, while the prompt shows the stored 0.000000
    // and offers 0.008727 as the default.
    EXPECT_EQ(r.console,
              kOverviewTvn + kNotice +
                  "\n Vorhandene Iterationsschranke für Winkelabweichung = 0.000000\n"
                  " wenn 0., Standardvorgabe = 0.008727  -  Neueingabe :>"
                  "\n Vorhandene Iterationsschranke für übrige Abweichungen = 0.000000\n"
                  " wenn 0., Standardvorgabe = 0.010000  -  Neueingabe :>");
    // The second limit was left at <RETURN>, so 0.000000 is written and not the default 0.010000.
    // Each value fills ten columns.
    EXPECT_EQ(r.record, "  0.010000  0.000000");
}

TEST(IterationLimits, AnswersTable) {
    struct Case {
        const char* what;
        int ITEIN, YJTV;
        std::vector<std::string> answers;
        // Given in the rows with ITEIN 0; an empty {} means no record is read.
        std::optional<std::string> read;
        std::string record;
        // Fragments that must occur somewhere in the console output; an empty list checks the
        // record alone.
        std::vector<std::string> shown;
    };
    // One positive value is enough for the record to be written out: -0.5 with 0.02 keeps both,
    // whereas -0.5 alone gives the blank record. An answer of 1000 loses one decimal, 1000.00000,
    // to stay within ten columns. The analysis program writes back only the first two of four
    // values read.
    const std::vector<Case> cases = {
        {"a positive limit is its own default",
         0,
         0,
         {"j", "0", ""},
         "  0.010000",
         "  0.010000  0.000000",
         {" zwischen innerem und äusserem Momentenvektor = 0.010000 ( 0.573 Grad )",
          " Vorhandene Iterationsschranke für Winkelabweichung = 0.010000\n"
          " wenn 0., Standardvorgabe = 0.010000  -  Neueingabe :>"}},
        {"negative limit with a positive one", 1, 0, {"j", "-0.5", "0.02"}, {},
         " -0.500000  0.020000", {}},
        {"no limit positive", 1, 0, {"j", "-0.5", ""}, {}, " ", {}},
        {"unreadable answer",
         1,
         0,
         {"j", "x", "", ""},
         {},
         " ",
         {" wenn 0., Standardvorgabe = 0.008727  -  Neueingabe :>\n"
          " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***\n"
          " Vorhandene Iterationsschranke für Winkelabweichung = 0.000000\n"
          " wenn 0., Standardvorgabe = 0.008727  -  Neueingabe :>"}},
        {"no range", 1, 0, {"j", "1000", ""}, {}, "1000.00000  0.000000", {}},
        {"sibling limits read",
         0,
         1,
         {"", "", ""},
         "  0.000000  0.000000     100.0  0.090000",
         "  0.000000  0.000000     100.0  0.090000",
         {" als Bruchteil der Trägerlänge L/xxx mit xxx = 100.",
          " Die maximal zulässige VERDREHUNG beträgt 0.0900 rad (etwa  5 Grad)."}},
        {"sibling limits in an analysis file", 0, 0, {""},
         "  0.010000  0.000000     100.0  0.090000", "  0.010000  0.000000", {}},
        {"an answer beginning with a blank is NEIN", 1, 0, {" j"}, {}, " ", {}},
    };
    for (const Case& c : cases) {
        const Outcome r = itschr(c.ITEIN, c.YJTV, c.answers, c.read);
        // An empty optional never equals a string, so a run that failed is reported here too.
        EXPECT_EQ(r.record, c.record) << c.what;
        for (const std::string& s : c.shown) {
            EXPECT_NE(r.console.find(s), std::string::npos) << c.what << ": " << s;
        }
    }
    // 0.09 rad is 5.157 degrees; the UMAX and TMAX of an analysis file are not shown.
    const Outcome r = itschr(0, 0, {""}, "  0.010000  0.000000     100.0  0.090000");
    EXPECT_EQ(r.console.find("VERDREHUNG"), std::string::npos);
}

TEST(IterationLimits, FaultyRecordInTheFileRead) {
    // No answers are scripted: the fault is reported before the overview or any question.
    const Outcome r = itschr(0, 0, {}, "  0.01x");
    EXPECT_EQ(r.KRW, -5);
    // The faulty line is echoed padded to 80 columns: 7 characters and 73 blanks.
    EXPECT_EQ(r.console,
              "\n ***> Fehlerhafte Daten bei Iterationsschranken\n"
              "      siehe Eingabe-Beschreibung Kap. 3,Nr.10     <***\n"
              "\n\n Die fehlerhafte Datenzeile lautet :\n>" +
                  std::string("  0.01x") + std::string(73, ' ') + "\n\n");
    EXPECT_FALSE(r.record);
}

TEST(IterationLimits, FileEndsBeforeTheRecord) {
    // ITEIN 0 without a record makes the helper supply an empty unit 1. The code and heading match
    // those of a faulty record, but there is no line to echo.
    const Outcome r = itschr(0, 0, {});
    EXPECT_EQ(r.KRW, -5);
    EXPECT_EQ(r.console,
              "\n ***> Fehlerhafte Daten bei Iterationsschranken\n"
              "      siehe Eingabe-Beschreibung Kap. 3,Nr.10     <***\n"
              "\n Die Datendatei endet vorzeitig\n\n");
}

}  // namespace
