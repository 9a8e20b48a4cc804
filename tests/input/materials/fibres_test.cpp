// Fibre data and prestress loss on scripted answers.
#include "input/materials/fibres.hpp"

#include <gtest/gtest.h>

#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

TEST(UhfbDat, AsksEverythingWithoutFibreData) {
    // 7.5 is not in the row of classes and is refused; 8 is taken. The next answer gives both
    // shares, and the empty ones leave their values at 0.
    scripted::Run r({"7.5", "8", "0.6,0.6", "", "", "", "", "", "", ""});
    // A class of -1 means that none has been entered, which makes UHFB_DAT ask for everything.
    r.s->fasr.FLK = -1.0f;
    r.s->fasr.GAMACF = 3.0f;
    UHFB_DAT(*r.s);
    EXPECT_TRUE(r.has("        4.5   5.0   5.5   6.0   6.5   7.0   8.0   9.0   10.0"));
    EXPECT_TRUE(r.contains(":> Falsche Angabe - Bitte neu !!\n - Leistungsklasse eingeben:>"));
    // A refusal repeats the prompt but not the table above it.
    EXPECT_EQ(r.occurrences("Leistungsklassen für Stahlfaserbewehrung"), 1);
    EXPECT_EQ(r.s->fasr.FLK, 8.0f);
    // The sum of the two shares is not checked.
    EXPECT_EQ(r.s->uhfb.ALFV, 0.6f);
    EXPECT_EQ(r.s->uhfb.ALFT, 0.6f);
    // The 3.0 set beforehand is not kept: an empty answer stores 0.
    EXPECT_EQ(r.s->fasr.GAMACF, 0.0f);
    EXPECT_EQ(r.s->uhfb.WU, 0.0f);
    EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd);
}

TEST(UhfbDat, ClassesNearTheTableAreAcceptedAsTyped) {
    // 45.4 is 45 to the nearest whole number; a class of -0.5 rounds to -1 (none entered).
    scripted::Run r({"4.54", "", "", "", "", "", "", "", ""});
    r.s->fasr.FLK = -0.5f;
    UHFB_DAT(*r.s);
    // The comparison uses ten times the class, rounded, but the typed value is stored, not the
    // table's 4.5.
    EXPECT_EQ(r.s->fasr.FLK, 4.54f);
}

TEST(UhfbDat, ShowsPresentDataWithoutReading) {
    struct Case {
        float FLK;
        const char* line;
    };
    for (const Case c :
         {Case{4.5f, " - Leistungsklasse der Stahlfaserbewehrung nach Tabelle R.4: L4.5"},
          Case{10.0f, " - Leistungsklasse der Stahlfaserbewehrung nach Tabelle R.4: L10.0"}}) {
        // No answers are scripted, so a single read would throw ConsoleEnd and fail the test.
        scripted::Run r({});
        r.s->fasr.FLK = c.FLK;
        r.s->uhfb.ALFV = 0.6f;
        UHFB_DAT(*r.s);
        EXPECT_TRUE(r.has(c.line));
        EXPECT_TRUE(r.has(
            " - Beiwert für den Faseranteil bei der Querkraft-Tragfähigkeit: alfa_V = 0.600"));
    }
}

TEST(Fakcsr, Table) {
    struct Case {
        float on_entry;
        std::vector<std::string> answers;
        int messages;
        float result;
    };
    // With 0 on entry there is nothing to keep, so an empty answer is refused like 1.2 or text.
    // With a value present, an empty answer keeps it, even 1.5: the range from 0 to 1 is checked
    // on typed values, not on the one brought in.
    const Case cases[] = {{0.0f, {"1.2", "", "0.15"}, 2, 0.15f},
                          {0.0f, {"abc", "0.2"}, 1, 0.2f},
                          {0.15f, {""}, 0, 0.15f},
                          {0.15f, {"-0.1", ""}, 1, 0.15f},
                          {0.15f, {"0.2"}, 0, 0.2f},
                          {1.5f, {""}, 0, 1.5f}};
    for (const Case& c : cases) {
        scripted::Run r(c.answers);
        float FCSR = c.on_entry;
        FAKCSR(*r.s, FCSR);
        EXPECT_EQ(FCSR, c.result) << c.on_entry << " " << c.answers.front();
        EXPECT_EQ(r.occurrences(" ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***\n"
                                "      Die Zahl muss zwischen Null und Eins liegen !!\n"),
                  c.messages)
            << c.on_entry << " " << c.answers.front();
    }
}

TEST(Fakcsr, PromptsAndShownValue) {
    scripted::Run a({"0.3"});
    float FCSR = 0.0f;
    FAKCSR(*a.s, FCSR);
    EXPECT_TRUE(a.in_order({"", " Berücksichtigten Spannkraftverlust eingeben."}));
    EXPECT_TRUE(a.contains("\n  (siehe Eingabe-Beschreibung Kap. 3, Nr.8) - Eingabe :>"));

    // Single precision: 0.15 is held as 0.150000006.
    scripted::Run b({"-0.1", ""});
    FCSR = 0.15f;
    FAKCSR(*b.s, FCSR);
    // Shown twice because the refused -0.1 leads back to the display. The value on entry survives
    // the refusal.
    EXPECT_EQ(b.count(" Der berücksichtigte Spannkraftverlust beträgt: 0.15000001"), 2);
    scripted::Run c({""});
    FCSR = 1.5f;
    FAKCSR(*c.s, FCSR);
    EXPECT_TRUE(c.has(" Der berücksichtigte Spannkraftverlust beträgt: 1.50000000"));
}

TEST(Fakcsr, EndOfInputAfterARefusedLoss) {
    scripted::Run r({"1.2"});
    float FCSR = 0.0f;
    // Running out of input after a refusal must throw; the refused 1.2 may not be returned as a
    // result.
    EXPECT_THROW(FAKCSR(*r.s, FCSR), platform::ConsoleEnd);
}

}  // namespace
