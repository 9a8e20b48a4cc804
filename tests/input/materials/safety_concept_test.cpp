// Steps of the new-standard editor on scripted answers: the safety concept, the
// uniform factors, the creep step, the partial factors and the summary, whose
// design values are checked by hand (0.85 * -30 / 1.5 = -17).
#include "input/materials/safety_concept.hpp"

#include <gtest/gtest.h>

#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

// Calls the single steps of the editor directly, each on its own scripted console. The safety
// factors live in the SICH record, while the standard, the creep number and the class travel in a
// NewStandardContext, so a test fills both before the call and reads the results from them. This
// helper loads nonzero factors, which lets a test tell kept factors from cleared ones.
void set_factors(rec::SICH& f) {
    f.SFBU = 1.5f;
    f.SFBV = 1.5f;
    f.SFSU = f.SFSV = f.SFVU = f.SFVV = 1.15f;
}

TEST(SafetyConcept, ChangeClearsTheFactors) {
    struct Case {
        const char* answer;
        float SFR;
    };
    // All three cases start from SFR 0. RETURN and 0 both leave it at 0, yet the factors are
    // cleared as with 1.3: answering j is enough, even if the concept ends up the same.
    for (const Case c : {Case{"1.3", 1.3f}, Case{"", 0.0f}, Case{"0", 0.0f}}) {
        scripted::Run r({"j", c.answer});
        set_factors(r.s->sich);
        r.s->sich.SFR = 0.0f;
        NewStandardContext k;
        k.KDIN = 1;
        concept_question(*r.s, k);
        EXPECT_EQ(r.s->sich.SFR, c.SFR) << c.answer;
        // real(i) reads the record by position. SFR cannot be among the first six, or the 1.3 case
        // would fail here.
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(r.s->sich.real(i), 0.0f) << c.answer << i;
    }
}

TEST(SafetyConcept, AnnouncementsByStandard) {
    scripted::Run r({""});
    set_factors(r.s->sich);
    r.s->sich.SFR = 0.0f;
    NewStandardContext k;
    k.KDIN = 1;
    concept_question(*r.s, k);
    EXPECT_TRUE(r.in_order(
        {" ***> Berechnung mit Teilsicherheitsbeiwerten gamma,c und gamma,s und   <***",
         " ***> Mittelwerten der Baustoffkennwerte (z.B. fcm/gamma,c;Ecm/gamma,c) <***",
         " ***> gemäß DIN EN 1992-1-1/NA:2011-01,Abschnitt 5.8.6(3) und H.600 DAfStb <***"}));
    EXPECT_EQ(r.s->sich.SFBU, 1.5f);  // NEIN keeps the factors
    EXPECT_EQ(r.s->sich.SFVV, 1.15f);

    // The guideline under the uniform factor names no standard.
    scripted::Run u({""});
    u.s->sich.SFR = 1.3f;
    k.KDIN = 3;
    concept_question(*u.s, k);
    const std::vector<std::string> lines = u.lines();
    // Stops the test before the indexing below, which would read past the end of a shorter
    // transcript. The empty fourth line proves that no line naming a standard follows the two
    // announcements.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], " ***> Berechnung mit einheitlichem Sicherheitsbeiwert gamma,R <***");
    EXPECT_EQ(lines[2], " ***> und rechnerischen Festigkeiten (z.B. fc,R;fy,R;fp,R)    <***");
    EXPECT_EQ(lines[3], "");
}

TEST(SafetyConcept, UniformFactorListAndPrompts) {
    scripted::Run r({"1", "", "", "", "", "", ""});
    r.s->sich.SFR = 1.3f;
    NewStandardContext k;
    k.KDIN = 1;
    // Built before the prompts run, so it still shows the 1.30 set above. No other factor is set
    // yet, and the list prints the stored 0.00 instead of a default.
    const auto list = uniform_factor_list(*r.s, k);
    EXPECT_NE(std::find(list.begin(), list.end(),
                        " *        einheitlicher Teilsicherheitsbeiwert gamma,R = 1.30         *"),
              list.end());
    EXPECT_NE(
        std::find(list.begin(), list.end(), " Faktor zur Ermittlung von fcR aus (alpha*fck)= 0.00"),
        list.end());
    // A gamma_R of 1 is stored like any other value, and the factors stay.
    set_factors(r.s->sich);
    // The first answer is gamma_R, and the six RETURNs go to the factors just loaded.
    uniform_factor_prompts(*r.s, k);
    EXPECT_EQ(r.s->sich.SFR, 1.0f);
    EXPECT_EQ(r.s->sich.SFBU, 1.5f);
    EXPECT_TRUE(r.contains(" außer 0.85 sollte 1.0 gewählt werden  -  Neueingabe :>"));
}

TEST(CreepStep, Paths) {
    struct Case {
        float before;
        std::vector<std::string> answers;
        float after;
        bool creep_data;
    };
    // In the second case j and -1 change the creep number and the other six answers feed the creep
    // data, where "20,7" is one pair and the following -1 ends the pairs.
    const Case cases[] = {
        // Kept -1: asked whether the creep data are to be corrected.
        {-1.0f, {"", ""}, -1.0f, false},
        // 0 into -1: the creep data at once.
        {0.0f, {"j", "-1", "", "", "n", "20,7", "-1", "1"}, -1.0f, true},
        // -1 into 2.5: nothing further.
        {-1.0f, {"j", "2.5"}, 2.5f, false},
    };
    for (const Case& c : cases) {
        scripted::Run r(c.answers);
        NewStandardContext k;
        k.KDIN = 1;
        k.PHIEFF = c.before;
        creep_step(*r.s, k);
        EXPECT_EQ(k.PHIEFF, c.after) << c.before;
        EXPECT_EQ(r.contains("Einlesen der erforderlichen Werte"), c.creep_data) << c.before;
        // The question appears only if -1 was there before and stays. The starting value alone
        // does not decide it, since the third case also begins at -1 but leaves it.
        EXPECT_EQ(r.contains(" Sollen die Daten für die Berechnung der Kriechzahl korrigiert"),
                  c.before == -1.0f && c.after == -1.0f);
        EXPECT_FALSE(r.contains("=-1. ->"));
        EXPECT_THROW(r.s->console.read_line(), platform::ConsoleEnd);
    }
}

TEST(PartialFactors, CorrectionKeepsOnEmpty) {
    // After j the six factors are asked in turn, so 1.35 at the second prompt reaches SFBV and the
    // RETURN before it keeps SFBU at 1.5.
    scripted::Run r({"j", "", "1.35", "", "", "", ""});
    set_factors(r.s->sich);
    partial_factor_step(*r.s, NewStandardContext{});
    EXPECT_EQ(r.s->sich.SFBU, 1.5f);
    EXPECT_EQ(r.s->sich.SFBV, 1.35f);
    EXPECT_TRUE(
        r.has(" Beton für Grenzzustand der Tragfähigkeit = 1.50 (wenn 0., voreingestellt 1,5)"));
}

TEST(MaterialSummary, Layouts) {
    // C30/37 in MN, defaults 0.85 and 1.5 applied: 0.85 * -30 / 1.5 = -17.
    scripted::Run a({});
    a.unit_mn();
    // Strengths are stored as negative compression in the unit of the run: -30 here in MN/m^2,
    // -60000 for 60 N/mm^2 in the kN run below.
    a.s->werk.BETR = -30.0f;
    a.s->werk.BETP = -38.0f;
    NewStandardContext k;
    k.IBW1 = 30;
    k.IBW2 = 37;
    k.ECC = 32836.0f;
    material_summary(*a.s, k);
    EXPECT_TRUE(a.in_order({" Werkstoffkennwerte für C30/37", " " + std::string(32, '='),
                            " Grenzzustand der Tragfähigkeit  fc,d = 0.85* -30.00 / 1.50 = -17.00 "
                            "MN/m^2"}));
    EXPECT_EQ(a.s->sich.SFBU, 0.0f);  // the defaults are not stored

    // C60/75 under DIN 1045-1 in kN: gamma_c' = 1/(1.1 - 0.12);
    // 0.85 * -60000 / (1.5 * 1.0204) = -33320, 1.0 * -68000 / (1.5 * 1.0204) = -44427.
    scripted::Run b({});
    b.s->werk.BETR = -60000.0f;
    b.s->werk.BETP = -68000.0f;
    k.IBW1 = 60;
    k.IBW2 = 75;
    // 1.1 - 60/500 = 0.98, so the factor is 1.0204. It is printed as 1.02 but must enter
    // unrounded: 51000 / (1.5 * 1.0204) gives 33320, whereas the rounded 1.02 would give 33333.
    // Setting it also selects the layout with the second factor in brackets.
    k.GAMCS = 1.0f / (1.1f - 60.0f / 500.0f);
    material_summary(*b.s, k);
    EXPECT_TRUE(b.in_order(
        {" Werkstoffkennwerte für C60/75",
         " Grenzzust. der Tragfähigkeit fc,d=0.85* -60000./(1.50*1.02)= -33320. kN/m^2",
         " Schnittgrössen, Verformungen fc,m=1.00* -68000./(1.50*1.02)= -44427. kN/m^2"}));
}

TEST(MaterialSummary, ClassNames) {
    // The numbers are joined without padding, so the name grows from six to eight characters over
    // these cases.
    EXPECT_EQ(class_name(30, 37), "C30/37");
    EXPECT_EQ(class_name(90, 105), "C90/105");
    EXPECT_EQ(class_name(100, 115), "C100/115");
}

}  // namespace
