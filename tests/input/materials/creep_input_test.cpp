// Creep data dialogues on scripted answers: new entries with their defaults,
// corrections, the interval limits of the load starts, and the heat-treatment mark.
#include "input/materials/creep_input.hpp"

#include <gtest/gtest.h>

#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

// Indices start at 1. A list shorter than five leaves the remaining elements unchecked, and a
// longer one would run past the array.
void expect_values(const Arr1<float, 5>& a, std::initializer_list<float> v) {
    int i = 1;
    for (float x : v) EXPECT_EQ(a(i++), x) << "index " << i - 1;
}

TEST(Betks, NewEntryWithDefaultsAndTwoIntervals) {
    // The answers in order: humidity and end time left empty for their defaults, the cement class
    // in lower case, two pairs of temperature and days, a negative temperature to end the list,
    // interval 1 for g1, and an empty answer for g2 that takes interval 2.
    scripted::Run r({"", "", "n", "20,7", "10,21", "-1,0", "1", ""});
    BETKS(*r.s);
    const rec::KRZA& k = r.s->krza;
    EXPECT_EQ(k.RH, 50.0f);
    EXPECT_EQ(k.TEND, 25550.0f);
    EXPECT_EQ(k.ZK, "N");
    expect_values(k.TC, {20, 10, 0, 0, 0});
    expect_values(k.DTC, {7, 21, 0, 0, 0});
    EXPECT_EQ(k.K1, 1);
    EXPECT_EQ(k.K2, 2);
    EXPECT_TRUE(
        r.in_order({" Überblick über die soeben eingegeben Temperaturen und Zeiträume:",
                    "                           Intervallnummer :    1     2     3     4     5",
                    " vorhandene Temperaturen T in Grad Celsius :   20.   10.    0.    0.    0.",
                    " vorhandene Zeiträume dt in Tagen ........ :    7.   21.    0.    0.    0."}));
}

TEST(Betks, CementClassMustBeGiven) {
    // The third answer is empty and is refused, because the class has no default in a new entry.
    // With one interval there is no question for g2, so the script ends with the start of g1.
    scripted::Run r({"", "", "", "r", "20,7", "-1", "1"});
    BETKS(*r.s);
    EXPECT_EQ(r.s->krza.ZK, "R");
    EXPECT_EQ(r.occurrences(" ***> falsche Eingabe;nur S,N oder R erlaubt !!!\n"), 1);
}

TEST(Betks, FirstIntervalWithoutDurationLeavesNoStartForG2) {
    // A duration of 0 ends the list by itself, so no -1 follows. The temperature 20 stays stored,
    // but the interval still counts as the one possible start: 2 is refused, 1 is taken, and K2
    // becomes 0.
    scripted::Run r({"", "", "n", "20,0", "2", "1"});
    BETKS(*r.s);
    const rec::KRZA& k = r.s->krza;
    EXPECT_EQ(k.TC(1), 20.0f);
    EXPECT_EQ(k.DTC(1), 0.0f);
    EXPECT_EQ(k.K1, 1);
    EXPECT_EQ(k.K2, 0);
    EXPECT_TRUE(r.contains(":> Eingabezahl muß gleich 1 oder darf höchstens 1 sein !\n"));
    EXPECT_TRUE(r.has(" *> Kein Zeitintervall für ständige Last g2 mehr möglich !"));
}

TEST(Betks, WholeNumbersOnlyForTheLoadStart) {
    scripted::Run r({"", "", "n", "20,7", "20,7", "-1", "1.5", "1", ""});
    BETKS(*r.s);
    EXPECT_EQ(r.s->krza.K1, 1);
    EXPECT_EQ(r.s->krza.K2, 2);
    // The answer is read again on the message's own line, the question is not repeated.
    EXPECT_TRUE(r.contains("eingeben :> Bitte Zahl OHNE PUNKT neu eingeben !! >"));
    // count compares whole lines while contains searches the running text. Together they show that
    // the prompt was printed, but with the refusal following on the same line.
    EXPECT_EQ(r.count("   der Belastungsbeginn erfolgt, eingeben :>"), 0);
    EXPECT_TRUE(r.contains("   der Belastungsbeginn erfolgt, eingeben :>"));
}

TEST(Betks, PresentHumidityKeptOrReplaced) {
    struct Case {
        const char* answer;
        float RH;
    };
    // An answer of 0 keeps the present 65 just as an empty one does; 80 replaces it.
    for (const Case c : {Case{"", 65.0f}, Case{"0", 65.0f}, Case{"80", 80.0f}}) {
        scripted::Run r({c.answer, "", "n", "20,7", "-1", "1"});
        r.s->krza.RH = 65.0f;
        BETKS(*r.s);
        EXPECT_EQ(r.s->krza.RH, c.RH) << c.answer;
        EXPECT_TRUE(r.contains("\n - vorhandene relative Luftfeuchte RH: 65.%\n")) << c.answer;
    }
}

TEST(Betks, G2DefaultPathRefusesAStartNotAfterG1) {
    // Three intervals and g1 in the first. The second "1" is the answer for g2 and is refused
    // because g2 must start later; the empty answer then takes 3, the last interval.
    scripted::Run r({"", "", "n", "20,7", "20,7", "20,7", "-1", "1", "1", ""});
    BETKS(*r.s);
    EXPECT_TRUE(r.contains(":> Eingabezahl muß größer 1 und kleiner oder gleich 3 sein !\n"));
    EXPECT_EQ(r.s->krza.K1, 1);
    EXPECT_EQ(r.s->krza.K2, 3);
}

TEST(Betks, KeptG1BeyondTheIntervalsIsAskedAgain) {
    // Intervals 3 and 4 lose their durations, so only two are left for K1 = 3.
    scripted::Run r({"", "", "", "4", "20,0", "3", "20,0", "", "", "1", "", "2"});
    // A reference into the live state: what is set here is what BETKS finds, and the checks below
    // read its results through the same name.
    rec::KRZA& k = r.s->krza;
    for (int i = 1; i <= 4; ++i) k.TC(i) = 20.0f;
    k.DTC(1) = 7;
    k.DTC(2) = 21;
    k.DTC(3) = 30;
    k.DTC(4) = 40;
    k.K1 = 3;
    k.K2 = 4;
    k.RH = 65;
    k.TEND = 25550;
    k.ZK = "N";
    BETKS(*r.s);
    EXPECT_TRUE(r.contains(":> Eingabezahl muß gleich 1 oder darf höchstens 2 sein !\n"));
    EXPECT_TRUE(r.contains(":> Eingabezahl muß größer 1 und kleiner oder gleich 2 sein !\n"));
    EXPECT_EQ(k.K1, 1);
    EXPECT_EQ(k.K2, 2);
    expect_values(k.DTC, {7, 21, 0, 0, 0});
    // Every answer was used: the dialogue ended.
    EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd);
}

TEST(Betks, EndOfInputAtTheCementClass) {
    // The two answers go to humidity and end time. The read for the class must then throw out of
    // BETKS, not be taken as an empty answer and refused forever.
    scripted::Run r({"", ""});
    EXPECT_THROW(BETKS(*r.s), platform::ConsoleEnd);
}

TEST(UhfbKri, NewEntry) {
    scripted::Run r({"", "", "", "150,28", "160,90"});
    // UHFB_KRI has no question for the load intervals, so these two values must come through
    // unchanged.
    r.s->krza.K1 = 4;
    r.s->krza.K2 = 5;
    UHFB_KRI(*r.s);
    const rec::KRZA& k = r.s->krza;
    EXPECT_EQ(k.RH, 50.0f);
    EXPECT_EQ(k.TEND, 25550.0f);
    // Here TC holds strengths in N/mm^2 and DTC the days of loading, in the same fields that BETKS
    // fills with temperatures and durations.
    expect_values(k.TC, {150, 160, 0, 0, 0});
    expect_values(k.DTC, {28, 90, 0, 0, 0});
    EXPECT_EQ(k.K1, 4);
    EXPECT_EQ(k.K2, 5);
    EXPECT_TRUE(r.has(" vorhandene Festigkeiten f_cm in N/mm^2:  150.  160."));
    EXPECT_TRUE(r.has(" nach DAfStb-Richtlinie Ultrahochfester Beton, 2022"));
}

TEST(UhfbKri, HeatTreatmentMark) {
    struct Case {
        const char* mark;
        const char* answer;
        const char* result;
    };
    // ZK serves as the mark here. An x sets it, an empty answer keeps it, a typed blank clears it,
    // and another character such as y changes nothing.
    const Case cases[] = {{" ", "x", "x"}, {"w", "", "w"}, {"w", " ", " "}, {"w", "y", "w"}};
    for (const Case& c : cases) {
        scripted::Run r({c.answer, "", "", ""});
        rec::KRZA& k = r.s->krza;
        k.ZK = c.mark;
        // A strength already present makes this a correction, so the remaining empty answers are
        // enough to finish.
        k.TC(1) = 150;
        k.DTC(1) = 28;
        UHFB_KRI(*r.s);
        EXPECT_EQ(k.ZK, c.result) << "'" << c.mark << "' + '" << c.answer << "'";
    }
}

TEST(UhfbKri, CorrectionOfTheStrengths) {
    // Number 3 asks nothing but the next correction; number 2 corrects g_k2.
    scripted::Run r({"", "", "", "3", "2", "170,120", ""});
    rec::KRZA& k = r.s->krza;
    k.TC(1) = 150;
    k.TC(2) = 160;
    k.DTC(1) = 28;
    k.DTC(2) = 90;
    UHFB_KRI(*r.s);
    EXPECT_EQ(k.TC(2), 170.0f);
    EXPECT_EQ(k.DTC(2), 120.0f);
    EXPECT_EQ(k.TC(1), 150.0f);
    // Asked once after the number 3, which changed nothing, and once after the pair for number 2.
    EXPECT_EQ(r.count(" Weitere Korrektur ?"), 2);
    // The prompt never stands as a whole line, yet the next check finds it at the end of one, so
    // other text comes before it on that line.
    EXPECT_EQ(r.count(" - Festigkeit in N/mm^2 und Tag des Belastungsbeginns eingeben :>"), 0);
    EXPECT_TRUE(r.contains(" - Festigkeit in N/mm^2 und Tag des Belastungsbeginns eingeben :>\n"));
}

}  // namespace
