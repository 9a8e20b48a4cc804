// First entry of the concrete on scripted answers: the four modes, the standard
// question, the values of each standard, the dead load and the material reset.
#include "input/materials/class_entry.hpp"

#include <gtest/gtest.h>

#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

// Receives the values BETEIN returns by reference. KDIN codes the standard: -1 for DIN 1045:1988,
// 0 for DIN 1045-1, 1 for EN 1992-1-1 and 3 for the guideline on ultra-high-strength concrete.
struct Entry {
    float BN = 0.0f;
    float EC = 0.0f;
    float PHIEFF = 0.0f;
    float ALFE = 0.0f;
    int KDIN = -1;
};

const std::string kOnlyZeroOrOne = "      Nur  0  oder  1 erlaubt - Bitte neu eingeben !! <***";

// Mode 0 accepts classes of all standards. For 3037 the question offers 0 and 1, so 3 is refused
// and the empty answer after it selects 0. The other empty answers leave their values at zero.
TEST(Betein, NormalClassAsksOnlyTheTwoStandards) {
    scripted::Run r({"3037", "3", "", "", "", "", ""});
    Entry e;
    BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_TRUE(r.contains(" Steuerzahl 0 oder 1 eingeben :>"));
    EXPECT_TRUE(r.contains(":>\n ***> Fehlerhafte Eingabe !\n" + kOnlyZeroOrOne + "\n"));
    EXPECT_EQ(e.BN, 3037.0f);
    EXPECT_EQ(e.KDIN, 0);
    EXPECT_TRUE(
        r.has(" *** Berechnung nach DIN 1045-1:2008-08  und Heft 525 DAfStb,Sept. 2003 ***"));
    EXPECT_EQ(e.ALFE, 0.0f);
    EXPECT_EQ(e.EC, 0.0f);
    EXPECT_EQ(e.PHIEFF, 0.0f);
    EXPECT_EQ(r.s->sich.SFR, 0.0f);
}

// The class alone decides here: 150165 belongs to the guideline, so KDIN becomes 3 with no
// question, and neither alfa,E nor the safety factor is asked for.
TEST(Betein, GuidelineClassSetsItsStandardWithoutQuestion) {
    scripted::Run r({"150165", "", ""});
    Entry e;
    BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_EQ(e.KDIN, 3);
    EXPECT_FALSE(r.contains("Steuerzahl"));
    EXPECT_TRUE(
        r.in_order({" ***           Berechnung nach DIN EN 1992-1-1:2011-01           ***",
                    " *** mit Eurocode 2 DAfStb-Richtlinie Ultrahochfester Beton,2022 ***",
                    "   für Ecm der Tabellen- oder der Formelwert nach Tabelle R.2,Zeile 7,"}));
    EXPECT_FALSE(r.contains("alfa,E"));
    EXPECT_FALSE(r.contains("Sicherheitsbeiwerts"));
}

// 350 differs from a listed class by one digit and must be refused as firmly as 9999. The list of
// classes is printed once, not again after each refusal.
TEST(Betein, WrongClassesThenAnOldOne) {
    scripted::Run r({"9999", "350", "35"});
    Entry e;
    BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_EQ(r.occurrences(" ****> Betonfestigkeitsklasse ist falsch!! <****\n"), 2);
    EXPECT_EQ(r.occurrences(" Gespeicherte Festigkeitsklassen nach DIN 1045:1988 :"), 1);
    EXPECT_TRUE(r.has(" *** Berechnung nach DIN 1045:1988 und DIN 4227:1988 ***"));
    EXPECT_EQ(e.BN, 35.0f);
    EXPECT_EQ(e.KDIN, -1);
}

// A negative class stands for special concrete and needs j or J as confirmation. The answer n
// leads back to the class prompt, hence two prompts and two confirmations; the sign stays in BN.
TEST(Betein, SpecialConcreteOnlyWhenConfirmed) {
    scripted::Run r({"-1500", "n", "-1500", "J"});
    Entry e;
    BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_EQ(r.occurrences(" Betonfestigkeitsklasse eingeben :>"), 2);
    EXPECT_EQ(r.occurrences(" Bestätigen Sie mit j oder J :>"), 2);
    EXPECT_EQ(e.BN, -1500.0f);
    EXPECT_EQ(e.KDIN, -1);
}

// Mode 1 refuses 130145, although the catalogue lists it. After 3037 the answer 3 is refused too,
// so a normal class cannot end up with the guideline.
TEST(Betein, NewStandardsOnlyNeverPairANormalClassWithTheGuideline) {
    scripted::Run r({"130145", "3037", "3", "1", "", "", "", ""});
    Entry e;
    BETEIN(*r.s, e.BN, 1, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_EQ(r.occurrences(" ****> Betonfestigkeitsklasse ist falsch!! <****\n"), 1);
    EXPECT_TRUE(r.contains(" Steuerzahl 0 oder 1 eingeben :>"));
    EXPECT_FALSE(r.contains(" Steuerzahl 0, 1 oder 3 eingeben :>"));
    EXPECT_TRUE(r.contains(kOnlyZeroOrOne));
    EXPECT_EQ(e.KDIN, 1);
    EXPECT_TRUE(
        r.has(" *** Berechnung nach DIN EN 1992-1-1:2011-01  und Heft 600 DAfStb,2012 ***"));
    EXPECT_TRUE(r.contains(" Eingabe des Sicherheitsbeiwerts :>"));
}

// Mode 2 moves KDIN from 0 to 1. Any text such as x at the first prompt keeps the class and its
// values, while the 13 words of dehn are cleared.
TEST(Betein, SwitchOfStandardKeepsTheClass) {
    scripted::Run r({"x"});
    // Order of the fields: BN, EC, PHIEFF, ALFE, KDIN. The values are nonzero and distinct, so a
    // reset or a mix-up would show.
    Entry e{3037.0f, 1.0f, 2.0f, 1.1f, 0};
    r.s->sich.SFR = 1.3f;
    r.s->steu.QDZ = 0.25f;
    for (int i = 1; i <= 13; ++i) r.s->dehn.real(i) = 0.5f;
    BETEIN(*r.s, e.BN, 2, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_EQ(e.KDIN, 1);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(r.s->dehn.real(i), 0.0f) << i;
    EXPECT_EQ(e.BN, 3037.0f);
    EXPECT_EQ(e.EC, 1.0f);
    EXPECT_EQ(e.ALFE, 1.1f);
    EXPECT_EQ(e.PHIEFF, 2.0f);
    EXPECT_EQ(r.s->sich.SFR, 1.3f);
    EXPECT_EQ(r.s->steu.QDZ, 0.25f);  // nothing else is reset
    // The x was the one answer in the script; reaching the end of input proves that it was
    // consumed.
    EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd);
}

// The empty first answer asks for a new class, the counterpart of the x above. The standard
// follows from the switch, so the control number is not asked for.
TEST(Betein, SwitchWithANewClass) {
    scripted::Run r({"", "4050", "", "", "", ""});
    Entry e{3037.0f, 0.0f, 0.0f, 0.0f, 0};
    BETEIN(*r.s, e.BN, 2, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_FALSE(r.contains("Steuerzahl"));
    EXPECT_TRUE(
        r.has(" *** Berechnung nach DIN EN 1992-1-1:2011-01  und Heft 600 DAfStb,2012 ***"));
    EXPECT_EQ(e.BN, 4050.0f);
    EXPECT_EQ(e.KDIN, 1);
}

// Mode -1 is the reverse of mode 1: 3037 is valid elsewhere but refused here, and 45 is accepted.
TEST(Betein, OldStandardOnly) {
    scripted::Run r({"3037", "45"});
    Entry e;
    BETEIN(*r.s, e.BN, -1, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_EQ(r.occurrences(" ****> Betonfestigkeitsklasse ist falsch!! <****\n"), 1);
    EXPECT_EQ(e.BN, 45.0f);
    EXPECT_EQ(e.KDIN, -1);
}

// With YJTV = 1 the dead load is asked for before the class, so 25 must come first in the script.
// The material reset clears GBET, so it has to happen before the 25 is stored.
TEST(Betein, DeadLoadForTheBucklingProgram) {
    scripted::Run r({"25", "35"});
    r.s->steu.YJTV = 1;
    Entry e;
    BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_TRUE(r.in_order({"", " ***> WICHTIG : Zahlen mit einem Komma trennen !",
                            "                Datenzeile mit einem Komma abschliessen ! <***", "",
                            "", " Eigenlast des Stahlbetons in [kN/m^3] eingeben :",
                            " (siehe Eingabe-Beschreibung Kap. 3,Nr.4)"}));
    EXPECT_EQ(r.s->steu.GBET, 25.0f);
}

TEST(Betein, ComputedCreepCoefficientStartsTheCreepData) {
    // EN 1992-1-1, phi_ef -0.5: the creep data of normal concrete, then the safety factor.
    scripted::Run r({"3037", "1", "", "", "-0.5", "", "", "n", "20,7", "-1", "1", "1.4"});
    // YJTV is not set in this run, so the hint about -1 is missing, but a negative coefficient
    // still starts the creep questions. PHIEFF keeps the -0.5 as typed. The 1.4 at the end reaches
    // SFR only if the creep data takes exactly the answers before it.
    Entry e;
    BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_TRUE(
        r.has(" Einlesen der erforderlichen Werte  für die Berechnung der Kriechzahl phi(t,t0)"));
    EXPECT_FALSE(r.contains("   -1. ->"));
    EXPECT_EQ(e.PHIEFF, -0.5f);
    EXPECT_EQ(r.s->sich.SFR, 1.4f);

    // The guideline with the buckling program as target: its own creep data.
    scripted::Run u({"25", "150165", "", "-1", "", "", "", "150,28", "160,90"});
    // The dead load comes first again, and this time the hint about -1 is shown. The last two
    // answers are pairs separated by a comma; 160 from "160,90" ends up in TC(2).
    u.s->steu.YJTV = 1;
    Entry f;
    BETEIN(*u.s, f.BN, 0, f.EC, f.PHIEFF, f.ALFE, f.KDIN);
    EXPECT_TRUE(u.has("   -1. -> Die effektive Kriechzahl soll vom Programm berechnet werden."));
    EXPECT_TRUE(u.has(" nach DAfStb-Richtlinie Ultrahochfester Beton, 2022"));
    EXPECT_EQ(u.s->krza.TC(2), 160.0f);
}

// Mode 0 lists three groups in this order: the old classes, the normal ones and those of the
// guideline. The spacing inside the lines is part of the expectation.
TEST(Betein, ClassListsOfTheCatalogue) {
    scripted::Run r({"35"});
    Entry e;
    BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_TRUE(
        r.in_order({"  25.  35.  45.  55.", "  1215.  1620.  2025.  2530.  3037.  3545.   4050.",
                    "  4555.  5060.  5567.  6075.  7085.  8095.  90105.  100115.",
                    "  130145.  150165.  175190."}));
}

// All the records are filled with 2 first, so a word the reset misses stands out. Class 35 asks
// nothing further, which leaves the state after the reset visible.
TEST(Betein, ResetOfTheMaterialRecords) {
    scripted::Run r({"35"});
    InputState& s = *r.s;
    for (int i = 1; i <= 4; ++i) {
        s.werk.A(i) = 2;
        s.werk.B(i) = 2;
        s.sobe.AA(i) = 2;
        s.sobe.BB(i) = 2;
    }
    s.werk.EB = 2;
    s.werk.GB = 2;
    s.sobe.FCK = 2;
    s.sobe.VS = 2;
    for (int i = 1; i <= 11; ++i) s.steu.real(i) = 2;
    for (int i = 1; i <= 13; ++i) s.dehn.real(i) = 2;
    for (int i = 1; i <= 9; ++i) s.sich.real(i) = 2;
    for (int i = 1; i <= 6; ++i) s.uhfb.real(i) = 2;
    s.fasr = {2, 2, 2, 2, 2};
    s.krza.RH = 2;
    s.krza.TEND = 2;
    s.krza.TC(5) = 2;
    s.krza.DTC(1) = 2;
    s.krza.K1 = 2;
    s.krza.K2 = 2;
    s.krza.ZK = "R";
    Entry e{2, 2, 2, 2, 2};
    BETEIN(s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_EQ(e.BN, 35.0f);
    EXPECT_EQ(e.KDIN, -1);
    EXPECT_EQ(e.EC, 0.0f);
    EXPECT_EQ(e.PHIEFF, 0.0f);
    EXPECT_EQ(e.ALFE, 0.0f);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.werk.A(i), 0.0f);
        EXPECT_EQ(s.werk.B(i), 0.0f);
        EXPECT_EQ(s.sobe.AA(i), 0.0f);
        EXPECT_EQ(s.sobe.BB(i), 0.0f);
    }
    EXPECT_EQ(s.werk.EB, 0.0f);
    EXPECT_EQ(s.werk.GB, 0.0f);
    EXPECT_EQ(s.sobe.FCK, 0.0f);
    EXPECT_EQ(s.sobe.VS, 0.0f);
    // PI, STKR and FKMZ stay; the seven words after them and GBET are cleared.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.steu.real(i), 2.0f) << i;
    // Words 4 to 10 are the seven after FKMZ, and word 11 is GBET. GBET stays at zero because the
    // dead load is not asked for in this run.
    for (int i = 4; i <= 11; ++i) EXPECT_EQ(s.steu.real(i), 0.0f) << i;
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(s.dehn.real(i), 0.0f) << i;
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(s.sich.real(i), 0.0f) << i;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.uhfb.real(i), 0.0f) << i;
    // The fibre record is the exception: FLK is reset to -1 while its neighbours go to 0.
    EXPECT_EQ(s.fasr.FLK, -1.0f);
    EXPECT_EQ(s.fasr.ALFACF, 0.0f);
    EXPECT_EQ(s.fasr.BETA, 0.0f);
    EXPECT_EQ(s.krza.RH, 0.0f);
    EXPECT_EQ(s.krza.TEND, 0.0f);
    EXPECT_EQ(s.krza.TC(5), 0.0f);
    EXPECT_EQ(s.krza.DTC(1), 0.0f);
    EXPECT_EQ(s.krza.K1, 0);
    EXPECT_EQ(s.krza.K2, 0);
    // Cleared means one blank, not an empty text.
    EXPECT_EQ(s.krza.ZK.str(), " ");
}

// The refused class leads to another read, which finds no input. The exception must leave BETEIN;
// if the loop swallowed it, the prompt would repeat without end.
TEST(Betein, EndOfInputAtTheClassPrompt) {
    scripted::Run r({"9999"});
    Entry e;
    EXPECT_THROW(BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN), platform::ConsoleEnd);
}

// The letter o makes the whole answer invalid; the leading 3 must not be taken as a number. It
// gets the same message as an unknown class.
TEST(Betein, UnreadableClassGetsTheClassMessage) {
    scripted::Run r({"3o37", "3037", "", "", "", "", ""});
    Entry e;
    BETEIN(*r.s, e.BN, 0, e.EC, e.PHIEFF, e.ALFE, e.KDIN);
    EXPECT_EQ(r.occurrences(" ****> Betonfestigkeitsklasse ist falsch!! <****\n"), 1);
    EXPECT_EQ(e.BN, 3037.0f);
}

TEST(Dinwal, QuestionWithTheGuideline) {
    // Kept for the full choice, though no mode asks it any more.
    scripted::Run r({"2", "3"});
    // Starts at a value the question does not offer, so the 3 must come from the answer. The 2
    // before it is refused because 0, 1 and 3 are the choices.
    int KDIN = -1;
    standard_question(*r.s, 0, KDIN);
    EXPECT_EQ(KDIN, 3);
    EXPECT_TRUE(r.contains(" Steuerzahl 0, 1 oder 3 eingeben :>"));
    EXPECT_TRUE(r.contains("      Nur  0, 1 oder 3  erlaubt - Bitte neu eingeben !! <***"));
}

}  // namespace
