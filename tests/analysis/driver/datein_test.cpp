// Reading of title, control numbers and outline, the iteration limits with their
// report and tolerance scaling, and what happens with faulty or missing lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/core/record_io.hpp"
#include "tests/analysis/driver/reading_harness.hpp"

namespace {

// The twelve-line file of a rectangle with two bars, C30/37, forces in kN, one load case.
std::vector<std::string> minimal_file() {
    // Fixed-width fields: title, control numbers, outline as x,y pairs, concrete, two lines left
    // blank, bars as triples, another blank, steel, blank iteration limits, then the load case.
    // The tests replace or cut lines by index, so the order must stay: lines[1] is the control
    // line, lines[4] record Nr.5.
    return {"Rechteck 0,30 x 0,60 m",
            cols(10, {"4", "2", "0", "0"}) + cols(5, {"0", "2"}) + cols(10, {"0"}),
            cols(10, {"0.00", "0.60", "0.00", "0.00", "0.30", "0.00", "0.30", "0.60"}),
            cols(10, {"3037."}) + cols(2, {"0"}),
            "",
            "",
            cols(10, {"0.05", "0.55", "20.", "0.25", "0.55", "20."}),
            "",
            cols(10, {"2.0E8", "5.0E5", "5.25E5"}),
            "",
            cols(10, {"1", "0", "0", "0"}),
            cols(10, {"100.", "0.", "0."})};
}

// Fills the first 60 columns of the control line. Whatever is read beyond them is missing, so a
// test that needs those fields has to build the line itself.
std::string control_line(int NB, int NF, int NV, int NH = 0, int KEH = 2) {
    return cols(10,
                {std::to_string(NB), std::to_string(NF), std::to_string(NV), std::to_string(NH)}) +
           cols(5, {"0", std::to_string(KEH)}) + cols(10, {"0"});
}

const std::string kNr2Message =
    "\n ***> Fehlerhafte Daten bei Steuerzahlen für\n"
    "      NB,NF,NV,NH,NS,KEH,NTOB,LWGS,LTAB,STKR,FKMZ\n"
    "      siehe Eingabe-Beschreibung Kap. 3,Nr.2     <***\n\n";

}  // namespace

// dif goes in as the tolerance and comes back scaled, fak returns the power of ten: 0.5 becomes 50
// with fak 100. In the last row 1e-12 times 1e11 is only 0.1, and dif comes back as 0.
TEST(ScaleTolerance, WholeNumberWithPowerOfTen) {
    // Scaled values worked out by hand in single precision.
    struct Case {
        float in;
        float dif;
        float fak;
    };
    const Case cases[] = {
        {0.01f, 10.0f, 1000.0f},
        {0.001f, 10.0f, 10000.0f},
        {0.5f, 50.0f, 100.0f},
        {3.0f, 300.0f, 100.0f},
        {1.0f, 100.0f, 100.0f},
        {0.008727f, 8727.0f, 1.0e6f},
        {0.00175f, 1750.0f, 1.0e6f},
        {0.123456f, 123456.0f, 1.0e6f},
        {1.0e-7f, 1.0f, 1.0e7f},
        {0.0123456789f, 12345679.0f, 1.0e9f},  // whole only in single precision
        {1.0e-12f, 0.0f, 99999997952.0f},      // ten steps without a whole number
    };
    for (const Case& c : cases) {
        float dif = c.in;
        // Starts at zero, so a correct fak can only come from the call.
        float fak = 0.0f;
        scale_tolerance(dif, fak);
        // Compared exactly, since the expected numbers already contain the single-precision
        // rounding, such as 12345679 for 0.0123456789.
        EXPECT_EQ(dif, c.dif) << c.in;
        EXPECT_EQ(fak, c.fak) << c.in;
    }
}

TEST(Itgrenze, EmptyRecordGivesDefaultsAndReport) {
    // With true the report reaches console(); tests without it find only error messages there.
    ReadingHarness h({""}, true);
    ITGRENZE(h.s);
    // DIFZ / FAKZ gives back the default 0.01, and DIFW / FAKW gives 0.008727 rad, the 0.5 degrees
    // of the report.
    EXPECT_EQ(h.s.steu.DIFZ, 10.0f);
    EXPECT_EQ(h.s.steu.FAKZ, 1000.0f);
    EXPECT_EQ(h.s.steu.DIFW, 8727.0f);
    EXPECT_EQ(h.s.steu.FAKW, 1.0e6f);
    EXPECT_EQ(h.s.ende.UMAX, 100.0f);
    EXPECT_EQ(h.s.ende.TETMAX, 0.09f);
    EXPECT_EQ(h.s.ende.DIF2, 0.0f);
    // The block has eight lines, its two leading blank ones included, and KSU started at zero.
    EXPECT_EQ(h.s.einaus.KSU, 8);
    EXPECT_EQ(h.console(),
              "\n\n      ITERATIONSSCHRANKEN\n      ===================\n"
              "      Maximale Winkelabweichung\n"
              "      zwischen innerem und äusserem Momentenvektor = 0.008727 ( 0.500 Grad )\n"
              "      Maximale bezogene Differenz\n"
              "      beim Gleichgewicht der Kräfte in x-Richtung  = 0.010000\n");
}

TEST(Itgrenze, NegativeTolerancesTakeTheDefaults) {
    // Only the two negative tolerances are replaced; the three positive values behind them must
    // arrive unchanged.
    ReadingHarness h({cols(10, {"-0.1", "-1.", "50.", "0.2", "0.3"})});
    ITGRENZE(h.s);
    EXPECT_EQ(h.s.steu.DIFW, 8727.0f);
    EXPECT_EQ(h.s.steu.DIFZ, 10.0f);
    EXPECT_EQ(h.s.ende.UMAX, 50.0f);
    EXPECT_EQ(h.s.ende.TETMAX, 0.2f);
    EXPECT_EQ(h.s.ende.DIF2, 0.3f);
}

TEST(Itgrenze, BlockThatDoesNotFitStartsANewPage) {
    ReadingHarness h({""});
    h.s.einaus.KSU = 60;
    h.s.einaus.NRS = 1;
    ITGRENZE(h.s);
    EXPECT_EQ(h.s.einaus.NRS, 2);
    EXPECT_EQ(h.s.einaus.KSU, 15);  // 7 header lines and the 8 of the block
}

TEST(Itgrenze, LetterEchoesTheWholeLine) {
    // Only the second field is faulty, yet the echo must show both.
    const std::string line = cols(10, {"0.01", "0.0x1"});
    ReadingHarness h({line});
    ITGRENZE(h.s);
    EXPECT_LT(h.s.einaus.KRW, 0);
    EXPECT_EQ(h.console(),
              "\n ***> Fehlerhafte Daten bei Iterationsschranken\n"
              "      siehe Benutzeranleitung Kap. 3,Nr.10      <***\n\n" +
                  plain_echo(line));
}

TEST(Datein, MinimalFileIsReadToItsLoadCases) {
    ReadingHarness h(minimal_file());
    h.datein();
    // KRW stays positive while the reading succeeds; an error makes it negative.
    EXPECT_EQ(h.s.einaus.KRW, 5);
    EXPECT_EQ(h.console(), "");
    EXPECT_EQ(h.file().position(), 10u);  // the next line is the control line
    EXPECT_EQ(h.s.text.PROJ, std::string("Rechteck 0,30 x 0,60 m"));
    EXPECT_EQ(h.s.dims.NB, 4);
    EXPECT_EQ(h.s.dims.NF, 2);
    EXPECT_EQ(h.s.einh.KEH, 2);
    EXPECT_EQ(h.s.einh.NDK, std::string("kN"));
    // Corner 3 is the third x,y pair of the outline line, 0.30 and 0.00.
    EXPECT_EQ(h.arr->a.XB(3), 0.30f);
    EXPECT_EQ(h.arr->a.YB(4), 0.60f);
    // NH is 0, so the single outline fills both XB and XBA.
    EXPECT_EQ(h.arr->a.XBA(3), 0.30f);
    EXPECT_EQ(h.arr->a.XF(2), 0.25f);
    EXPECT_EQ(h.arr->a.EF(1), 2.0e8f);
    // One steel line serves both bars: the second bar also gets the third value, 5.25E5.
    EXPECT_EQ(h.arr->a.BFU(2), 5.25e5f);
    EXPECT_EQ(h.LEGBKL, std::string("Festigkeitsklasse C30/37"));
    EXPECT_EQ(h.KDIN, 0);
    EXPECT_EQ(h.DVK, 0);
    // The blank limits line yields the defaults here too, as in the direct calls of ITGRENZE.
    EXPECT_EQ(h.s.steu.FAKZ, 1000.0f);
}

TEST(Datein, DimensionCheck) {
    struct Case {
        int NB, NF, NV;
        bool fits;
    };
    // NB needs one place more than its count: 49 + 1 just fits into 50, 50 + 1 does not. NF may
    // use all 50 places, so 51 is the first to fail.
    const Case cases[] = {{49, 50, 50, true}, {50, 50, 50, false}, {4, 51, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NB * 10000 + c.NF * 100 + c.NV);
        ReadingHarness h({"Titel", control_line(c.NB, c.NF, c.NV)});
        h.datein();
        EXPECT_LT(h.s.einaus.KRW, 0);  // the file ends before the outline in any case
        if (c.fits) {
            // The fitting case still ends with an error for the missing outline, so only the
            // absence of the dimension message can be tested.
            EXPECT_EQ(h.console().find("DIMENSIONIERUNG"), std::string::npos);
            continue;
        }
        // Right-aligns a number in three columns. It must have at most three characters, because
        // the unsigned difference would wrap for longer ones.
        const auto I3 = [](int n) {
            std::string t = std::to_string(n);
            return std::string(3 - t.size(), ' ') + t;
        };
        // All three limits are listed even if just one is exceeded, as with NF = 51.
        EXPECT_EQ(h.console(),
                  "\n\n      *** DIMENSIONIERUNG ZU KLEIN ***\n\n"
                  "      NBD = 50  muss größer gleich (NB+1)=" +
                      I3(c.NB) +
                      "+1 sein !!!\n"
                      "      NFD = 50  muss größer gleich  NF   =" +
                      I3(c.NF) +
                      "   sein !!!\n"
                      "      NVD = 50  muss größer gleich  NV   =" +
                      I3(c.NV) + "   sein !!!\n\n");
        EXPECT_FALSE(h.file().is_open());
    }
}

TEST(Datein, RefusesTooFewCornersAndUnknownForceUnits) {
    struct Case {
        int NB;
        int KEH;
    };
    // The first three cases fail on the corners with a valid unit, the last two on the unit with
    // four valid corners, so each check is tested alone.
    const Case cases[] = {{2, 2}, {0, 2}, {-3, 1}, {4, 3}, {4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NB * 10 + c.KEH);
        std::vector<std::string> lines = minimal_file();
        lines[1] = control_line(c.NB, 2, 0, 0, c.KEH);
        ReadingHarness h(lines);
        h.datein();
        EXPECT_LT(h.s.einaus.KRW, 0);
        EXPECT_EQ(h.console(), kNr2Message + plain_echo(lines[1]));
        // Reading stops right after the control line; the valid outline behind it stays unread.
        EXPECT_EQ(h.file().position(), 2u);
    }
}

TEST(Datein, VariantNoteOfTheEquilibriumIteration) {
    // The row of stars is as wide as the text above it; the minus sign in DVK=-1 makes the other
    // note one wider.
    const std::string dorvek =
        "\n\n      * Gleichgewichtsiterationen wie bei DORVEK (DVK=1) *\n      " +
        std::string(52, '*') + "\n";
    const std::string voskar =
        "\n\n      * Gleichgewichtsiterationen wie bei VOSKAR (DVK=-1) *\n      " +
        std::string(53, '*') + "\n";
    struct Variant {
        std::string dvk;
        int DVK;
        std::string note;
    };
    // A missing field counts as 0, and 2 is stored as read but prints no note.
    const Variant variants[] = {{"", 0, ""}, {"1", 1, dorvek}, {"-1", -1, voskar}, {"2", 2, ""}};
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.dvk);
        std::vector<std::string> lines = minimal_file();
        lines[1] = cols(10, {"4", "2", "0", "0"}) + cols(5, {"0", "2"}) + cols(10, {"0"}) +
                   cols(5, {"0", "0"}) + cols(5, {"0.", "0."});
        // DVK must begin in column 81; with a shorter line the appended value would land in
        // another field.
        ASSERT_EQ(lines[1].size(), 80u);
        if (!v.dvk.empty()) lines[1] += cols(10, {v.dvk});
        ReadingHarness h(lines, true);
        h.datein();
        EXPECT_EQ(h.DVK, v.DVK);
        const std::string out = h.console();
        const std::size_t limits = out.find("= 0.010000\n");
        // Has to stop the test, since npos + 11 would wrap round to a small index and compare the
        // wrong text.
        ASSERT_NE(limits, std::string::npos);
        // The search text is 11 characters long and ends the limits block, so the rest of the
        // output is the note alone.
        EXPECT_EQ(out.substr(limits + 11), v.note);
    }
}

TEST(Datein, OutlineBlocks) {
    // Five corners take two lines; a line may hold its values free-form with commas.
    std::vector<std::string> lines = {"Fünfeck", control_line(5, 0, 0, 0),
                                      "0.0,0.6,0.0,0.0,0.3,-0.2,0.6,0.0,",
                                      cols(10, {"0.6", "0.6"})};
    // Four corners fill a line, so the fifth stands alone on the second one.
    lines.push_back("");  // start of the material records: the file ends there
    ReadingHarness h(lines);
    h.datein();
    EXPECT_EQ(h.arr->a.XBA(3), 0.3f);
    EXPECT_EQ(h.arr->a.YBA(3), -0.2f);
    EXPECT_EQ(h.arr->a.XBA(5), 0.6f);
    EXPECT_EQ(h.arr->a.YBA(5), 0.6f);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(h.arr->a.XB(i), h.arr->a.XBA(i));
        EXPECT_EQ(h.arr->a.YB(i), h.arr->a.YBA(i));
    }

    // NH = -1: the second block is the end section.
    std::vector<std::string> two = {"Zwei Schnitte", control_line(4, 0, 0, -1),
                                    cols(10, {"0", "1", "0", "0", "1", "0", "1", "1"}),
                                    cols(10, {"0", "2", "0", "0", "1", "0", "1", "2"})};
    ReadingHarness h2(two);
    h2.datein();
    // The first block goes to XBA and YBA, the second to XB and YB: corner 1 has y = 1 in one and
    // 2 in the other.
    EXPECT_EQ(h2.arr->a.YBA(1), 1.0f);
    EXPECT_EQ(h2.arr->a.YB(1), 2.0f);
    EXPECT_EQ(h2.arr->a.YB(4), 2.0f);
    EXPECT_EQ(h2.file().position(), 4u);
}

TEST(Datein, DataFileThatEndsTooEarly) {
    // Each file ends inside a record: that record's headline, then the notice.
    const std::vector<std::string> full = minimal_file();
    struct Case {
        // Lines left in the file; the headline belongs to the record that would come next. With 0
        // the title itself is missing, which has no headline.
        std::size_t lines_kept;
        std::string headline;
    };
    const Case cases[] = {
        {0, ""},
        {1, " ***> Fehlerhafte Daten bei Steuerzahlen für\n"},
        {2, " ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"},
        {3, " ***> Fehlerhafte Kenndaten für Beton\n"},
        {4, " ***> Fehlerhafte Daten bei Randverzerrungen\n"},
        {6, " ***> Fehlerhafte Koordinaten  oder Durchmesser\n"},
        {7, " ***> Fehlerhafte Angabe bei der Anzahl der vorstehenden Bewehrung\n"},
        {8, " ***> Fehlerhafte Eingabe von E-Modul, Fliess- und\n"},
        {9, " ***> Fehlerhafte Daten bei Iterationsschranken\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines_kept);
        ReadingHarness h(std::vector<std::string>(full.begin(), full.begin() + c.lines_kept));
        h.datein();
        EXPECT_LT(h.s.einaus.KRW, 0);
        // No echo follows the headline, as there is no line to show.
        EXPECT_EQ(h.console(), "\n" + c.headline + " Die Datendatei endet vorzeitig\n\n");
    }
}

TEST(Datein, FaultyLineStopsTheReading) {
    // A letter in record Nr.5: nothing after it is read.
    std::vector<std::string> lines = minimal_file();
    // Three valid numbers precede the letter, so the fault is found in the fourth field.
    lines[4] = cols(10, {"0.025", "-0.002", "-0.0035", "0.0x"});
    ReadingHarness h(lines);
    h.datein();
    EXPECT_LT(h.s.einaus.KRW, 0);
    EXPECT_EQ(h.file().position(), 5u);
    EXPECT_EQ(h.console(),
              "\n ***> Fehlerhafte Daten bei Randverzerrungen\n"
              "      siehe Benutzeranleitung Kap. 3,Nr.5    <***\n\n" +
                  plain_echo(lines[4]));
}

TEST(RecordIo, ASecondErrorKeepsTheFlagNegative) {
    ReadingHarness h({"a", "b"});
    // The echo shows the line read last, so each report needs its own next() before it.
    h.file().next();
    report_faulty_line(h.s, h.file(), {" erste"}, kEchoPlain);
    EXPECT_EQ(h.s.einaus.KRW, -5);
    h.file().next();
    report_faulty_line(h.s, h.file(), {" zweite"}, kEchoIndented);
    // Simply changing the sign again would give +5 and hide both errors.
    EXPECT_EQ(h.s.einaus.KRW, -5);
    EXPECT_EQ(h.console(), " erste\n" + plain_echo("a") + " zweite\n" + indented_echo("b"));
}
