// Special concrete on scripted answers: the standard of the first entry, which
// values each standard asks, whole entries, the sign tests, and the correction.
#include "input/materials/special_concrete.hpp"

#include <gtest/gtest.h>

#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

// Drives SB_NEU, which enters a concrete for the first time, and SBETON, which displays and
// corrects one, with scripted lines as the user's replies. Each test builds its answers in prompt
// order, calls a routine and checks the fields of InputState or the transcript. Answers meet
// prompts by position alone, so one line too many or too few shifts those after it. The order for
// SB_NEU is standard, strengths, VS, alpha values, law values, QDZ, ERED, coefficients, fibres,
// strains and factors, where some groups drop out depending on BN, the standard and VS.
const std::string kWrongStandard =
    " ***> Fehlerhafte Eingabe !\n"
    "      Nur  0, 1 oder 3  erlaubt - Bitte neu eingeben !! <***\n";

// Answers after the strengths for a whole entry with the given middle part.
std::vector<std::string> entry(std::vector<std::string> head,
                               const std::vector<std::string>& tail) {
    // The head is a copy, so it can grow here while the caller's list and the shared tails such as
    // kStrainsAndFactors stay unchanged.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Strains and factors of a normal entry: six strains, six factors.
const std::vector<std::string> kStrainsAndFactors{
    "0.025", "-0.0035", "-0.002", "0.025", "-0.0035", "-0.0022", "", "", "", "", "", ""};

TEST(SbNeu, StandardOfTheSpecialConcrete) {
    struct Case {
        float BN;
        std::vector<std::string> choice;
        int KDIN;
        int refusals;
        const char* heading;
    };
    // An empty answer gives code 0, and fractions are cut rather than rounded: 3.7 counts as 3 and
    // 1.9 as 1. In the last case 2 and 4 are refused in turn before 1.9 is taken, hence two
    // refusals.
    const Case cases[] = {
        {-1000.0f, {""}, 0, 0, " *** Sonderbeton im Rahmen von DIN 1045-1:2008-08 ***"},
        {-2500.0f, {"3.7"}, 3, 0, " *** mit DAfStb-Richtlinie Ultrahochfester Beton, 2022 ***"},
        {-2500.0f,
         {"2", "4", "1.9"},
         1,
         2,
         " *** Sonderbeton im Rahmen von DIN EN 1992-1-1:2011-01 ***"},
    };
    for (const Case& c : cases) {
        // Strengths, VS 1, alpha, alpha_m, QDZ, ERED, coefficients (8 or 2), fibres for KDIN 3.
        std::vector<std::string> answers = entry(c.choice, {"40", "48", "35", "1", "", "", "", ""});
        // Code 3 asks for A(1) and B(1) alone, the other codes for four A and four B values.
        const int coefficients = c.KDIN == 3 ? 2 : 8;
        for (int i = 0; i < coefficients; ++i) answers.push_back("1");
        if (c.KDIN == 3) {
            // Nine fibre answers come first, then three strains and six factors in place of the
            // usual six and six.
            for (const char* a : {"8", "", "", "", "", "", "", "", ""}) answers.push_back(a);
            for (const char* a : {"0.025", "-0.0026", "-0.0026", "", "", "", "", "", ""})
                answers.push_back(a);
        } else {
            answers = entry(answers, kStrainsAndFactors);
        }
        scripted::Run r(answers);
        // A start value that no case expects, so a matching code must have been written by SB_NEU.
        int KDIN = -7;
        SB_NEU(*r.s, c.BN, KDIN);
        EXPECT_EQ(KDIN, c.KDIN) << c.BN;
        EXPECT_EQ(r.s->steu.LZ(), 0);
        EXPECT_TRUE(r.has(c.heading)) << c.BN;
        // The refusal spans two lines, so it is counted as text; has() compares single lines and
        // could not match it.
        EXPECT_EQ(r.occurrences(kWrongStandard), c.refusals) << c.BN;
        // Too few answers would already throw inside SB_NEU. This read covers the other side: it
        // throws only if no answer was left over.
        EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd);
    }
    // -999.5 belongs to the old standard: no question, the passed code stays.
    scripted::Run r(entry({"23", "30", "34", "1", "", "", ""},
                          entry({"1", "1", "1", "1", "1", "1", "1", "1"}, kStrainsAndFactors)));
    // Seven answers precede the coefficients here, one fewer than in the loop, because the old
    // standard does not ask for alpha_m.
    int KDIN = -1;
    SB_NEU(*r.s, -999.5f, KDIN);
    EXPECT_EQ(KDIN, -1);
    EXPECT_EQ(r.s->steu.LZ(), 1);
    EXPECT_FALSE(r.contains("Steuerzahl 0, 1 oder 3"));
    EXPECT_TRUE(r.has(" *** Sonderbeton im Rahmen von DIN 1045:1988 ***"));
}

// VS selects how the law is described: 0 asks for the parameters of a formula, 1 and -1 for eight
// coefficients. The parameters depend on the standard: the exponent for 0, exponent and factor for
// 1, three Grasser factors for the old one.
TEST(SbNeu, ValuesAskedByStandardAndLawForm) {
    struct Case {
        const char* standard;  // answer to the standard question, "" for the old one
        float BN;
        const char* VS;
        std::vector<std::string> law;  // answers after alpha (and alpha_m)
        std::vector<std::string> asked;
        std::vector<std::string> not_asked;
    };
    // The text " Koeffizient A(1" stops before the bracket, so it matches both prompt forms, "A(1)
    // :>" and the "A(1):>" of the guideline.
    const Case cases[] = {
        {"0",
         -2500,
         "0",
         {"2"},
         {" (Bei Eingabe von 0., wird n = 2.0 gesetzt.)  - Eingabe :>"},
         {" Faktor vor Ecm bei Werkstoffgesetz eingeben.", " Koeffizient A(1"}},
        {"1",
         -2500,
         "0",
         {"2", "1.05"},
         {" Hochzahl n bei Formel Parabel-Rechteck eingeben.",
          " Faktor vor Ecm bei Werkstoffgesetz eingeben."},
         {" Koeffizient A(1"}},
        {"1",
         -2500,
         "-1",
         {},
         {" Koeffizient A(1) :>", " Koeffizient A(4) :>", " Koeffizient B(4) :>"},
         {"Hochzahl", "Faktor vor Ecm"}},
        {"",
         -250,
         "0",
         {"1.149", "-0.2066", "0.24"},
         {" Grasser-Faktor a  eingeben :>", " Grasser-Faktor c  eingeben :>"},
         {"Hochzahl", " Koeffizient A(1"}},
        {"", -250, "1", {}, {" Koeffizient A(1) :>", " Koeffizient B(4) :>"}, {"Grasser-Faktor"}},
    };
    for (const Case& c : cases) {
        // This has to agree with the border inside SB_NEU, because it decides whether answers for
        // the standard and alpha_m are in the list. A mismatch would shift the answers that
        // follow.
        const bool old = c.BN > -1000.0f;
        std::vector<std::string> answers;
        if (!old) answers.push_back(c.standard);
        answers = entry(answers, {"40", "48", "35", c.VS, ""});
        if (!old) answers.push_back("");  // alpha_m
        answers = entry(answers, c.law);
        answers = entry(answers, {"", ""});  // QDZ, ERED
        // The answer text is compared, so "1" and "-1" both add the eight coefficients.
        if (std::string(c.VS) != "0")
            for (int i = 0; i < 8; ++i) answers.push_back("1");
        answers = entry(answers, kStrainsAndFactors);
        scripted::Run r(answers);
        int KDIN = -1;
        SB_NEU(*r.s, c.BN, KDIN);
        for (const std::string& p : c.asked) EXPECT_TRUE(r.contains(p)) << p;
        for (const std::string& p : c.not_asked) EXPECT_FALSE(r.contains(p)) << p;
        // The alpha_m prompt depends on the standard alone, not on the law chosen by VS.
        EXPECT_EQ(r.contains(" für Mittelwerte der Baustoffkennwerte (Ecm,fcm) eingeben."), !old);
        EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd) << c.standard << c.VS;
    }
}

// The 23 answers are 1 standard, 3 strengths, VS, 2 alpha values, 2 law values, QDZ, ERED, 6
// strains and 6 factors. Empty answers at ERED and at the factors must arrive as 0.
TEST(SbNeu, WholeEntryUnderEn1992) {
    scripted::Run r({"1",       "40",  "48", "35",    "0",       "0.85",   "",      "2",
                     "1.05",    "0.2", "",   "0.025", "-0.0035", "-0.002", "0.025", "-0.0035",
                     "-0.0022", "1.5", "",   "1.15",  "",        "",       ""});
    InputState& s = *r.s;
    s.sobe.AA(2) = 5.0f;  // not touched without coefficients
    int KDIN = -1;
    SB_NEU(s, -2500.0f, KDIN);
    EXPECT_EQ(KDIN, 1);
    EXPECT_EQ(s.steu.LZ(), 0);
    // real(i) counts from 1 and the C array from 0, hence the i - 1 below. Places 4 and 5 receive
    // the two law answers, exponent 2 and factor 1.05.
    const float sobe[8] = {40, 48, 35, 2, 1.05f, 0, 0, 0};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(s.sobe.real(i), sobe[i - 1]) << i;
    EXPECT_EQ(s.sobe.AA(2), 5.0f);
    EXPECT_EQ(s.steu.real(5), 0.85f);
    EXPECT_EQ(s.steu.real(7), 0.0f);
    EXPECT_EQ(s.steu.QDZ, 0.2f);
    EXPECT_EQ(s.sich.ERED, 0.0f);
    EXPECT_EQ(s.dehn.ES2U, 0.025f);
    EXPECT_EQ(s.dehn.EC2U, -0.0035f);
    EXPECT_EQ(s.dehn.EC2, -0.002f);
    EXPECT_EQ(s.dehn.ES1U, 0.025f);
    EXPECT_EQ(s.dehn.EC1U, -0.0035f);
    EXPECT_EQ(s.dehn.EC1, -0.0022f);
    // Of the six factor answers the first is 1.5 and the third 1.15, so these two checks fix which
    // prompt fills which field.
    EXPECT_EQ(s.sich.SFBU, 1.5f);
    EXPECT_EQ(s.sich.SFSU, 1.15f);
    for (float v : {s.sich.SFBV, s.sich.SFSV, s.sich.SFVU, s.sich.SFVV}) EXPECT_EQ(v, 0.0f);
}

TEST(SbNeu, GuidelineWithCoefficientsAndFibres) {
    // After VS 1, four empty answers pass over alpha, alpha_m, QDZ and ERED. Then come A(1), B(1),
    // the fibre value 8 and a single line that carries two numbers, 0.5 for ALFV and 0.4 for ALFT.
    std::vector<std::string> answers{"3", "150", "162",    "48",     "1", "",       "",
                                     "",  "",    "-384.6", "-384.6", "8", "0.5,0.4"};
    for (int i = 0; i < 7; ++i) answers.push_back("");
    answers = entry(answers, {"0.025", "-0.0026", "-0.0026", "", "", "", "", "", ""});
    scripted::Run r(answers);
    InputState& s = *r.s;
    s.fasr.FLK = -1.0f;
    // Filled with 9 so that the zeros expected in places 2 to 4 prove that SB_NEU clears the pairs
    // it does not ask for.
    for (int i = 1; i <= 4; ++i) {
        s.sobe.AA(i) = 9.0f;
        s.sobe.BB(i) = 9.0f;
    }
    int KDIN = -1;
    SB_NEU(s, -2500.0f, KDIN);
    EXPECT_EQ(KDIN, 3);
    EXPECT_EQ(s.sobe.AA(1), -384.6f);
    EXPECT_EQ(s.sobe.BB(1), -384.6f);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(s.sobe.AA(i), 0.0f);
        EXPECT_EQ(s.sobe.BB(i), 0.0f);
    }
    EXPECT_TRUE(r.contains(" Koeffizient A(1):>"));
    EXPECT_EQ(s.fasr.FLK, 8.0f);
    EXPECT_EQ(s.uhfb.ALFV, 0.5f);
    EXPECT_EQ(s.uhfb.ALFT, 0.4f);
    // The guideline takes one set of three strains, and they go to the fields ending in 1U and 1,
    // not to the ES2U group.
    EXPECT_EQ(s.dehn.ES1U, 0.025f);
    EXPECT_EQ(s.dehn.EC1U, -0.0026f);
    EXPECT_EQ(s.dehn.EC1, -0.0026f);
    EXPECT_FALSE(r.contains(" Randverzerrung für Schnittgrößen und Verformungen"));
    EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd);
}

TEST(SbNeu, SignsOfTheLimitStrains) {
    // Tension edge -0.01 then 0; compression edge empty, positive, then -0.0035.
    scripted::Run r(entry({"1", "40", "48", "35", "1", "", "", "", ""},
                          {"1",       "1", "1", "1",      "1",       "1",      "1",     "1",
                           "-0.01",   "0", "",  "0.0035", "-0.0035", "-0.002", "0.005", "-0.0035",
                           "-0.0022", "",  "",  "",       "",        "",       ""}));
    int KDIN = -1;
    SB_NEU(*r.s, -2500.0f, KDIN);
    // Zero is good enough for a tension limit, so only -0.01 is refused. A compression limit must
    // lie below zero, so the empty answer and 0.0035 are both refused.
    EXPECT_EQ(r.occurrences(" >>> Verzerrung muß positiv sein! Neu eingeben!\n"), 1);
    EXPECT_EQ(r.occurrences(" >>> Verzerrung muß negativ sein! Neu eingeben!\n"), 2);
    EXPECT_TRUE(r.contains(" Zugseite  es2u  eingeben :>"));
    EXPECT_TRUE(r.contains(" Druckseite  ec2u  eingeben :>"));
    EXPECT_TRUE(r.contains(" Spannungsmaximum Druckseite   ec2  eingeben :>"));
    EXPECT_EQ(r.s->dehn.ES2U, 0.0f);
    EXPECT_EQ(r.s->dehn.EC2U, -0.0035f);
    EXPECT_EQ(r.s->dehn.EC2, -0.002f);
    EXPECT_EQ(r.s->dehn.ES1U, 0.005f);
    // The partial factors answered empty are stored as 0.
    EXPECT_EQ(r.s->sich.SFBU, 0.0f);
}

TEST(SbNeu, OldStandardStrainLabels) {
    scripted::Run r(
        entry({"23", "30", "34", "1", ""},
              entry({"", "", "1", "1", "1", "1", "1", "1", "1", "1"}, kStrainsAndFactors)));
    int KDIN = -1;
    SB_NEU(*r.s, -250.0f, KDIN);
    // The old standard labels the same first strain prompt EPSZ where the newer ones print es2u.
    EXPECT_TRUE(r.contains(" Zugseite  EPSZ  eingeben :>"));
    EXPECT_TRUE(r.contains(" Zugseite EPSZV  eingeben :>"));
    EXPECT_TRUE(r.contains("1.0 für Beton und 1.0 für Bewehrungen genommen.) <*****"));
}

TEST(SbNeu, StrengthMustBePositive) {
    scripted::Run r(entry({"1", "", "0", "-5", "40", "48", "35", "1", "", "", "", ""},
                          entry({"1", "1", "1", "1", "1", "1", "1", "1"}, kStrainsAndFactors)));
    int KDIN = -1;
    SB_NEU(*r.s, -2500.0f, KDIN);
    // The empty answer, 0 and -5 are each refused at the first strength; 40 is the fourth try, and
    // the entry goes on from there.
    EXPECT_EQ(r.occurrences(" ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***\n"), 3);
    EXPECT_EQ(r.s->sobe.FCK, 40.0f);
}

TEST(SbNeu, EndOfInputAtACompressionStrain) {
    scripted::Run r({"1", "40", "48", "35", "1", "", "", "", "", "1", "1", "1", "1", "1", "1", "1",
                     "1", "0.025", ""});
    int KDIN = -1;
    // The empty answer after 0.025 is refused, so the strain is asked again with no input left.
    // The repeat loop must end by the exception instead of spinning.
    EXPECT_THROW(SB_NEU(*r.s, -2500.0f, KDIN), platform::ConsoleEnd);
}

// An EN special concrete with values, as a data file would give it.
void en_concrete(InputState& s) {
    s.sobe.FCK = 40;
    s.sobe.FCM = 48;
    s.sobe.ECM = 35;
    s.sobe.HOZ = 2;
    s.sobe.VA = 1.05f;
    s.steu.ALFA() = 0.85f;
    s.steu.ALFM() = 1.0f;
    s.steu.QDZ = 0.2f;
    // 25 is meant in kN/m^3 and fits the unit that Run sets. A test that switches the force unit
    // has to set GBET again, as the MN display does with 25 / 1000 = 0.025.
    s.steu.GBET = 25;
    s.dehn.ES2U = 0.025f;
    s.dehn.EC2U = -0.0035f;
    s.dehn.EC1U = -0.0035f;
    s.sich.SFBU = 1.5f;
}

TEST(Sbeton, DisplayByStandard) {
    // Empty answers decline each offered correction, so what remains is the display.
    scripted::Run r({"", "", "", "", ""});
    en_concrete(*r.s);
    SBETON(*r.s, 1);
    EXPECT_TRUE(r.has(" vorhandene Werte: -für Grenzzustand der Tragfähigkeit fck =  40. N/mm^2"));
    EXPECT_TRUE(r.has("                   -Elastizitätsmodul  Ecm =  35.000*10^3 N/mm^2"));
    EXPECT_TRUE(r.has("                   -Eigenlast des Betons =  25.00 kN/m^3"));
    EXPECT_TRUE(r.has("                   -Faktor vor Ecm bei Werkstoffgesetz fak = 1.05"));
    EXPECT_TRUE(r.has("  Druckseite    ec2u = -3.50E-03     ec1u = -3.50E-03"));
    EXPECT_TRUE(r.has(" Beton für Grenzzustand der Tragfähigkeit = 1.50"));

    // The transcript grows within a Run, so the check that "fak =" is absent needs a fresh one;
    // the first already holds that text.
    scripted::Run d({"", "", "", "", ""});
    en_concrete(*d.s);
    d.unit_mn();
    d.s->steu.GBET = 0.025f;
    SBETON(*d.s, 0);
    EXPECT_TRUE(d.has("                   -Elastizitätsmodul Ec0m =  35.000*10^3 N/mm^2"));
    EXPECT_FALSE(d.contains("fak ="));
    EXPECT_TRUE(d.has("                   -Eigenlast des Betons =0.025000 MN/m^3"));
    EXPECT_EQ(d.s->steu.LZ(), 0);
}

TEST(Sbeton, DisplayOfTheOldStandard) {
    scripted::Run r({"", "", "", "", ""});
    InputState& s = *r.s;
    // LZ 1 together with code -1 is the pair that SB_NEU leaves for the old standard.
    s.steu.LZ() = 1;
    s.sobe.FCK = 23;
    s.sobe.VA = 1.149f;
    s.sobe.VB = -0.2066f;
    s.sobe.VC = 0.24f;
    SBETON(s, -1);
    EXPECT_TRUE(
        r.has(" vorhandene Werte: -für Grenzzustand der Tragfähigkeit  Beta,R =  23. N/mm^2"));
    EXPECT_TRUE(r.has("                    a = 1.149000E+00; b =-2.066000E-01; c = 2.400000E-01"));
    EXPECT_TRUE(r.contains("  EPSZ ="));
    EXPECT_TRUE(r.contains(" EPSZV ="));
    EXPECT_EQ(s.steu.LZ(), 1);
}

// In a correction both an empty line and 0 mean "keep", unlike in the first entry, where 0 is
// refused for a strength.
TEST(Sbeton, CorrectionKeepsOnZeroAndEmpty) {
    // JA, then the 10 value prompts of an EN concrete alternately "" and "0"; no
    // coefficients; strains and factors not corrected.
    std::vector<std::string> answers{"j"};
    for (int i = 0; i < 10; ++i) answers.push_back(i % 2 == 0 ? "" : "0");
    answers = entry(answers, {"", "", ""});
    scripted::Run r(answers);
    en_concrete(*r.s);
    // Set to a nonzero value, since otherwise a kept value could not be told from a stored 0.
    r.s->sich.ERED = 1.0f;
    SBETON(*r.s, 1);
    EXPECT_EQ(r.s->sobe.FCK, 40.0f);
    EXPECT_EQ(r.s->sobe.VA, 1.05f);
    EXPECT_EQ(r.s->steu.ALFA(), 0.85f);
    EXPECT_EQ(r.s->steu.GBET, 25.0f);
    EXPECT_EQ(r.s->sich.ERED, 1.0f);
    EXPECT_TRUE(r.contains(" " + std::string(70, '*') + "\n"));
    EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd);

    // Only the first of the ten value prompts gets a number, so 45 must land in FCK.
    std::vector<std::string> second{"j", "45"};
    for (int i = 0; i < 9; ++i) second.push_back("");
    second = entry(second, {"", "", ""});
    scripted::Run t(second);
    en_concrete(*t.s);
    SBETON(*t.s, 1);
    EXPECT_EQ(t.s->sobe.FCK, 45.0f);
}

TEST(Sbeton, Coefficients) {
    struct Case {
        float VS;
        int KDIN;
        std::vector<std::string> answers;
        float VS_after;
        float AA1;
        int prompts_a;  // correction prompts " Koeffizient A(" offered
    };
    // An empty reply to the coefficient question sets VS to 0 but leaves the stored numbers. The
    // reply "x" keeps them in use, and "j" then opens eight correction prompts, even for code 3
    // when VS was 1. With VS 0 and code 3, "j" starts a new entry of two values.
    const Case cases[] = {
        {1, 1, {""}, 0, 1.0f, 0},
        {1, 1, {"x", "j", "2.0", "", "", "", "", "", "", ""}, 1, 2.0f, 4},
        {0, 3, {"j", "-384.6", "-384.6"}, 1, -384.6f, 0},
        {1, 3, {"x", "j", "", "", "", "", "", "", "", ""}, 1, 1.0f, 4},
        {0, 1, {""}, 0, 1.0f, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> answers{""};  // no correction of the values
        answers = entry(answers, c.answers);
        answers = entry(answers, {"", ""});
        scripted::Run r(answers);
        en_concrete(*r.s);
        r.s->sobe.VS = c.VS;
        // These two numbers make the outcomes distinguishable: kept, replaced by 2.0 or -384.6, or
        // cleared to 0.
        r.s->sobe.AA(1) = 1.0f;
        r.s->sobe.AA(2) = -0.25f;
        SBETON(*r.s, c.KDIN);
        EXPECT_EQ(r.s->sobe.VS, c.VS_after) << c.VS << c.KDIN;
        EXPECT_EQ(r.s->sobe.AA(1), c.AA1) << c.VS << c.KDIN;
        int offered = 0;
        // The " =" belongs to correction prompts, which show the current value. First-entry
        // prompts have ":>" there and are not counted.
        for (const char* p : {"Koeffizient A(1) =", "Koeffizient A(2) =", "Koeffizient A(3) =",
                              "Koeffizient A(4) ="})
            offered += r.occurrences(p);
        EXPECT_EQ(offered, c.prompts_a) << c.VS << c.KDIN;
        if (c.VS == 1) {
            // The table shows the values before any correction, so it reads 1.0 even in the case
            // that ends with 2.0.
            EXPECT_TRUE(
                r.has(" A(I) =   1.00000000E+00   -2.50000000E-01    0.00000000E+00    "
                      "0.00000000E+00"));
            if (c.AA1 != 2.0f) {
                EXPECT_EQ(r.s->sobe.AA(2), -0.25f);
            }
        } else if (c.KDIN == 3) {
            // A new guideline entry clears the old -0.25, just as SB_NEU clears the pairs it does
            // not ask for.
            EXPECT_EQ(r.s->sobe.AA(2), 0.0f);
            EXPECT_FALSE(r.contains(" Koeffizient A(2"));
        } else {
            EXPECT_TRUE(r.has(" Es sind bisher KEINE Koeffizienten vorhanden."));
        }
        EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd);
    }
}

// SBETON stores 0.0035 for a compression strain as typed, whereas SB_NEU would refuse it and ask
// again. The empty answer before it keeps 0.025.
TEST(Sbeton, StrainCorrectionWithoutSignTest) {
    scripted::Run r({"", "", "j", "", "0.0035", "", "", "", "", ""});
    en_concrete(*r.s);
    SBETON(*r.s, 1);
    EXPECT_TRUE(r.contains(" Zugseite  es2u =   0.02500  - Neueingabe :>"));
    EXPECT_EQ(r.s->dehn.EC2U, 0.0035f);
    EXPECT_EQ(r.s->dehn.ES2U, 0.025f);
}

}  // namespace
