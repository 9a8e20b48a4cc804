// The new standards' material editor on scripted answers: the displays of both
// safety concepts, the decision and the strains each path leaves, the class change
// with its standards, the warnings, the modulus source, the steel step and the
// special concrete. Values of C30/37 checked by hand: fck 30, fcm 30 + 8 = 38 N/mm^2,
// fc,d = 0.85 * 30 / 1.5 = 17, fc,m = 38 / 1.5 = 25.33.
#include "input/materials/new_standard_editor.hpp"

#include <gtest/gtest.h>

#include "input/core/section_arrays.hpp"
#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

using Answers = std::vector<std::string>;

Answers operator+(Answers a, const Answers& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Editor {
    explicit Editor(const Answers& answers) : r(answers) {
        r.s->einaus.NDE = -1;  // a new data set: no input file
        r.s->sich.SFR = 0.0f;
    }
    void run(float BN, int KDIN = 1, int NEUNF = 0, int NEUNV = 0, int NSUP = 1) {
        this->BN = BN;
        this->KDIN = KDIN;
        input::SectionArrays& a = arrays;
        DINNEU(*r.s, NSUP, 0, NEUNF, NEUNV, a.NZ.span(), a.NN.span(), this->BN, a.XF.span(),
               a.YF.span(), a.DE.span(), a.XFA.span(), a.YFA.span(), a.XV.span(), a.YV.span(),
               a.FV.span(), a.ZV.span(), FCSR, a.EF.span(), a.BETF.span(), a.BFU.span(),
               a.EV.span(), a.BETV.span(), a.BVU.span(), EC, PHIEFF, ALFE, this->KDIN);
    }
    // True when the whole transcript was read: no answer left over.
    bool all_read() {
        try {
            r.s->console.read_line();
        } catch (const platform::ConsoleEnd&) {
            return true;
        }
        return false;
    }
    scripted::Run r;
    input::SectionArrays arrays;
    float BN = 0.0f;
    int KDIN = 1;
    float FCSR = 0.0f;
    float EC = 0.0f;
    float PHIEFF = 0.0f;
    float ALFE = 0.0f;
};

// Fibre data present, so that the guideline's display only shows them.
void with_fibres(InputState& s) {
    s.fasr.FLK = 4.5f;
}

// Fibre data entered anew: class 4.5 and RETURN for the eight factors.
const Answers kFibreEntry{"4.5", "", "", "", "", "", "", "", ""};
// The value prompts of a normal class under partial factors with RETURN: QDZ,
// alpha, alpha_E, the modulus question, STW, ERED, alpha_m.
const Answers kNormalValues{"", "", "", "", "", "", ""};
// The same under the guideline: QDZ, alpha, the modulus question.
const Answers kGuidelineValues{"", "", ""};
// The six strain prompts with RETURN.
const Answers kStrains{"", "", "", "", "", ""};

const char* const kNoChange = " >>> KEIN Wechsel der Betonfestigkeitsklasse";
const char* const kStandardStrains =
    " >>> Wechsel der Betonfestigkeitsklasse - Es werden Standardwerte gesetzt.";
const char* const kRefused = " NUR folgende Festigkeitsklassen sind möglich :";
const char* const kNewClass = " Neue Betonfestigkeitsklasse";

TEST(Dinneu, NewDataSetC3037PartialFactorsNoCorrection) {
    // Step A, decision, partial factors, bar range, bar values (St 500/550).
    Editor e({"", "", "", "", ""});
    e.r.s->dims.NF = 0;
    for (int i = 1; i <= 12; ++i) e.arrays.DE(i) = 16.0f;
    e.run(3037, 1, 12);
    EXPECT_TRUE(e.r.in_order({
        " ***> Berechnung mit Teilsicherheitsbeiwerten gamma,c und gamma,s und   <***",
        " ***> gemäß DIN EN 1992-1-1/NA:2011-01,Abschnitt 5.8.6(3) und H.600 DAfStb <***",
        " BETONFESTIGKEITSKLASSE  C30/37",
        " charakteristische Festigkeit fck = -30000. kN/m^2",
        " mittlere Festigkeit fcm =  -38000. kN/m^2",
        " ***> Die Berechnung erfolgt OHNE Berücksichtigung des Betonkriechens. <***",
        " Querdehnungszahl = 0.20",
        "               Druckseite   ec2u = -3.50E-03    ec1u = -3.50E-03",
        "               Zugseite     es2u =  2.50E-02    es1u =  2.50E-02",
        "               Maximum Druck ec2 = -2.00E-03     ec1 = -2.20E-03",
        kNoChange,
        " Grenzzustand der Tragfähigkeit  fc,d = 0.85* -30000. / 1.50 = -17000. kN/m^2",
        " Schnittgrössen und Verformungen fc,m = 1.00* -38000. / 1.50 = -25333. kN/m^2",
        " vorhandene Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG",
    }));
    // The modulus after the formula 22 * (38/10)^0.3 = 32.84 GPa, labelled as such.
    bool modulus = false;
    for (const std::string& l : e.r.lines())
        if (l.rfind(" Elastizitätsmodul   Ecm = 1.00 *", 0) == 0 &&
            l.find("(Formelwert)  ") != std::string::npos && l.find("32.8") != std::string::npos)
            modulus = true;
    EXPECT_TRUE(modulus);
    EXPECT_TRUE(e.r.contains(" Standardwerte für St 500/550 werden gesetzt."));
    const rec::DEHN& d = e.r.s->dehn;
    for (float v : {d.ES2U, d.ES1U, d.EC2U, d.EC2, d.EC1, d.EC1U}) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(e.arrays.NN(1), 12);
    EXPECT_EQ(e.arrays.EF(1), 2.0e8f);
    EXPECT_EQ(e.arrays.BETF(1), 5.0e5f);
    EXPECT_EQ(e.arrays.BFU(1), 5.25e5f);
    EXPECT_EQ(e.r.s->dims.NF, 12);
    EXPECT_EQ(e.r.s->dims.NV, 0);
    EXPECT_EQ(e.KDIN, 1);
    EXPECT_EQ(e.BN, 3037.0f);
    EXPECT_FALSE(e.r.contains("SPANNBEWEHRUNG"));
    EXPECT_FALSE(e.r.contains("Spannkraftverlust"));
    EXPECT_TRUE(e.all_read());
}

TEST(Dinneu, ClassHeads) {
    struct Case {
        float BN;
        float SFR;
        const char* head;
    };
    const Case cases[] = {{3037, 0.0f, " BETONFESTIGKEITSKLASSE  C30/37"},
                          {90105, 0.0f, " BETONFESTIGKEITSKLASSE  C90/105"},
                          {100115, 0.0f, " BETONFESTIGKEITSKLASSE  C100/115"},
                          {3037, 1.3f, " BETONFESTIGKEITSKLASSE  C 30/ 37"}};
    for (const Case& c : cases) {
        // The uniform concept has no partial-factor step after NEIN.
        Editor e(c.SFR > 1.0f ? Answers{"", ""} : Answers{"", "", ""});
        e.r.s->sich.SFR = c.SFR;
        e.run(c.BN);
        EXPECT_TRUE(e.r.in_order({c.head, " " + std::string(32, '=')})) << c.head;
        EXPECT_TRUE(e.all_read()) << c.head;
    }
}

TEST(Dinneu, DecisionPathsAndTheStrainsTheyLeave) {
    struct Case {
        const char* name;
        float SFR;
        Answers answers;
        float ES2U, EC2U;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"partial, NEIN", 0.0f, {"", "", ""}, 0.0f, 0.0f, {kNoChange}, {kStandardStrains}},
        // The uniform display shows the class's values, the data set keeps its own.
        {"uniform, NEIN",
         1.3f,
         {"", ""},
         0.02f,
         -0.003f,
         {" Zugseite      esu  =  2.50E-02"},
         {kNoChange, kStandardStrains}},
        {"partial, JA, strains corrected",
         0.0f,
         Answers{"", "j", ""} + kNormalValues + Answers{"", "-0.0034", "", "", "", ""} +
             Answers{"", ""},
         0.02f,
         -0.0034f,
         {" Zugseite eps,su =   0.02000"},
         {kNoChange, kStandardStrains}},
    };
    for (const Case& c : cases) {
        Editor e(c.answers);
        InputState& s = *e.r.s;
        s.sich.SFR = c.SFR;
        s.dehn.ES2U = 0.02f;
        s.dehn.EC2U = -0.003f;
        e.run(3037);
        EXPECT_EQ(s.dehn.ES2U, c.ES2U) << c.name;
        EXPECT_EQ(s.dehn.EC2U, c.EC2U) << c.name;
        for (float v : {s.dehn.ES1U, s.dehn.EC2, s.dehn.EC1, s.dehn.EC1U}) EXPECT_EQ(v, 0.0f);
        for (const std::string& l : c.present) EXPECT_TRUE(e.r.has(l)) << c.name << l;
        for (const std::string& l : c.absent) EXPECT_FALSE(e.r.has(l)) << c.name << l;
        EXPECT_TRUE(e.all_read()) << c.name;
    }

    // The guideline takes its standard strains even with the class unchanged.
    Editor g(Answers{"", "j", ""} + kGuidelineValues + kFibreEntry + Answers{"", ""});
    with_fibres(*g.r.s);
    g.r.s->dehn.ES2U = 0.02f;
    g.r.s->dehn.EC2U = -0.003f;
    g.run(130145, 3);
    EXPECT_TRUE(g.r.has(kStandardStrains));
    EXPECT_FALSE(g.r.contains(kNewClass));
    EXPECT_EQ(g.r.s->dehn.ES2U, 0.0f);
    EXPECT_EQ(g.r.s->dehn.EC2U, 0.0f);
    EXPECT_TRUE(g.all_read());
}

TEST(Dinneu, UniformFactorOfOneTypedInTheCorrectionCountsForTheSteel) {
    // Step A, JA, class, QDZ, alpha, alpha_E, modulus question, the three strain
    // prompts of the uniform concept, gamma_R 1 and six factors, bar range and values.
    Editor e(Answers{"", "j", "", "", "", "", "", "", "", "", "1", "", "", "", "", "", ""} +
             Answers{"", ""});
    InputState& s = *e.r.s;
    s.sich.SFR = 1.3f;
    s.sich.SFBU = 0.9f;
    s.sich.SFVV = 1.2f;
    s.dims.NF = 0;
    e.run(3037, 1, 4);
    EXPECT_EQ(s.sich.SFR, 1.0f);
    EXPECT_EQ(s.sich.SFBU, 0.9f);
    EXPECT_EQ(s.sich.SFVV, 1.2f);
    // Only the strains for internal forces are asked under the uniform factor.
    EXPECT_FALSE(e.r.contains(" Zugseite eps,su ="));
    EXPECT_EQ(e.r.count(" sowie den Grenzzustand der Tragfähigkeit"), 2);
    EXPECT_TRUE(e.r.contains("(Es,fyk,ftk)"));
    EXPECT_TRUE(e.all_read());
}

TEST(Dinneu, ClassChange) {
    // C30/37 into C130/145: the guideline, its modulus table, and fibre data anew.
    Editor u(Answers{"", "j", "130145"} + kGuidelineValues + kFibreEntry + Answers{"", ""});
    u.run(3037);
    EXPECT_TRUE(u.r.in_order({" Vorhandene Betonfestigkeitsklasse C 30/ 37  (  3037.)",
                              " " + std::string(44, '-'),
                              " Neue Betonfestigkeitsklasse C130/145  (130145.)",
                              " " + std::string(38, '-'), kStandardStrains}));
    EXPECT_EQ(u.KDIN, 3);
    EXPECT_EQ(u.BN, 130145.0f);
    EXPECT_TRUE(
        u.r.contains(" 0. heißt Formelwert; 1. heißt Tabellenwert nach Tabelle R.2,Zeile 7"));
    for (const char* absent : {"alfa_E =", "Werkstoff STW", "E-Modul ERED", "Für Mittelwerte"})
        EXPECT_FALSE(u.r.contains(absent)) << absent;
    EXPECT_TRUE(u.r.contains(" >>>> Weitere Angaben für UHFB:"));
    EXPECT_EQ(u.r.s->fasr.FLK, 4.5f);
    EXPECT_TRUE(u.all_read());

    // Within the guideline, and RETURN keeping the class.
    struct Case {
        const char* typed;
        float BN;
        bool head;
    };
    for (const Case c : {Case{"150165", 150165.0f, true}, Case{"", 130145.0f, false}}) {
        Editor g(Answers{"", "j", c.typed} + kGuidelineValues + kFibreEntry + Answers{"", ""});
        with_fibres(*g.r.s);
        g.run(130145, 3);
        EXPECT_EQ(g.KDIN, 3) << c.typed;
        EXPECT_EQ(g.BN, c.BN) << c.typed;
        EXPECT_EQ(g.r.contains(kNewClass), c.head) << c.typed;
        EXPECT_TRUE(g.all_read()) << c.typed;
    }

    // An unknown class is refused with the list of every class the editor knows.
    Editor r(Answers{"", "j", "3030", "3037"} + kNormalValues + kStrains + Answers{"", ""});
    r.run(3037);
    EXPECT_TRUE(r.r.in_order(
        {kRefused,
         " Normalbeton:    1215.    1620.    2025.   2530.   3037.   3545.   4050.   4555.",
         "                 5060.    5567.    6075.   7085.   8095.  90105. 100115.",
         "        UHFB:  130145.  150165.  175190."}));
    EXPECT_EQ(r.r.occurrences(" Betonfestigkeitsklasse neu eingeben :>"), 2);
    EXPECT_EQ(r.BN, 3037.0f);
    EXPECT_TRUE(r.all_read());
}

TEST(Dinneu, ClassesOfTheOldStandardAndRefusedClassesLeaveTheStandard) {
    struct Case {
        const char* name;
        float BN;
        int KDIN;
        Answers typed;  // at the class prompt and the re-entries
        Answers rest;   // the value and strain prompts that follow
        float BN_after;
        int KDIN_after;
        int refusals;
    };
    const Case cases[] = {
        // Old-standard codes and the empty answer are refused at the re-entry.
        {"old codes", 3037, 1, {"35", "-2500", "", "3037"}, kNormalValues + kStrains, 3037, 1, 3},
        {"zero keeps", 3037, 1, {"0"}, kNormalValues + kStrains, 3037, 1, 0},
        // The refused UHPC code does not leave its standard behind.
        {"refused UHPC code", 3037, 1, {"200000", "5060"}, kNormalValues, 5060, 1, 1},
    };
    for (const Case& c : cases) {
        Editor e(Answers{"", "j"} + c.typed + c.rest + Answers{"", ""});
        e.run(c.BN, c.KDIN);
        EXPECT_EQ(e.BN, c.BN_after) << c.name;
        EXPECT_EQ(e.KDIN, c.KDIN_after) << c.name;
        EXPECT_EQ(e.r.count(kRefused), c.refusals) << c.name;
        EXPECT_EQ(e.r.contains(kNewClass), c.BN_after != c.BN) << c.name;
        EXPECT_TRUE(e.all_read()) << c.name;
    }

    // A normal class typed into a data set of the guideline: only the two standards
    // of the normal classes are offered, and the values follow the one chosen.
    Editor n(Answers{"", "j", "3037", "3", "1"} + kNormalValues + Answers{"", ""});
    with_fibres(*n.r.s);
    n.run(150165, 3);
    EXPECT_TRUE(n.r.in_order({" Steuerzahl 0 oder 1 eingeben :>", " ***> Fehlerhafte Eingabe !",
                              "      Nur  0  oder  1 erlaubt - Bitte neu eingeben !! <***",
                              " Neue Betonfestigkeitsklasse C 30/ 37  (  3037.)"}));
    EXPECT_EQ(n.KDIN, 1);
    EXPECT_EQ(n.r.s->werk.BETP, -38000.0f);  // fcm = fck + 8 of the normal standards
    EXPECT_TRUE(n.r.contains("alfa_E ="));
    EXPECT_TRUE(n.r.contains("Werkstoff STW"));
    EXPECT_TRUE(
        n.r.contains(" 0. heißt Formelwert; 1. heißt Tabellenwert nach Tabelle 3.1,Zeile 7"));
    EXPECT_TRUE(n.all_read());

    // With creep computed, the guideline's strengths and days leave the creep
    // record and the creep data of the normal standards are asked.
    const Answers kept_uhpc_creep{"", "", "", ""};
    const Answers betks{"", "", "n", "20,7", "10,21", "-1,0", "1", ""};
    Editor k(Answers{""} + kept_uhpc_creep + Answers{"j", "3037", "1"} + betks + kNormalValues +
             Answers{"", "", ""});
    with_fibres(*k.r.s);
    rec::KRZA& kr = k.r.s->krza;
    kr.TC(1) = 150.0f;
    kr.TC(2) = 160.0f;
    kr.DTC(1) = 28.0f;
    kr.DTC(2) = 90.0f;
    k.PHIEFF = -1.0f;
    k.run(150165, 3);
    EXPECT_TRUE(k.r.in_order(
        {" Neue Betonfestigkeitsklasse C 30/ 37  (  3037.)",
         " Einlesen der erforderlichen Werte  für die Berechnung der Kriechzahl phi(t,t0)",
         " Eingabe der relativen Luftfeuchte RH"}));
    EXPECT_EQ(kr.TC(1), 20.0f);
    EXPECT_EQ(kr.TC(2), 10.0f);
    EXPECT_EQ(kr.DTC(1), 7.0f);
    EXPECT_EQ(kr.DTC(2), 21.0f);
    EXPECT_EQ(kr.RH, 50.0f);
    EXPECT_EQ(k.KDIN, 1);
    EXPECT_TRUE(k.all_read());
}

TEST(Dinneu, WarningsAndThePoissonLine) {
    const std::string warning =
        " ************ VERZERRUNG FÜR BETON AUF ZUG ÜBERPRÜFEN ************";
    const std::string sigma_u = " *           Parabel-Rechteck-Diagramm (Sigma,u) gerechnet";
    const std::string sigma_m =
        " *           mit dem wirklichkeitsnahen Betonverhalten (Sigma,m) gerechnet";
    struct Case {
        float ECT, STW;
        int YJTV, KEH;
        float GBET;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {0.00015f, -1.0f, 0, 2, 0.0f, {warning, sigma_u, " Querdehnungszahl = 0.20"}, {sigma_m}},
        {0.0001f, 1.0f, 0, 2, 0.0f, {sigma_m}, {warning, sigma_u}},
        {0.0f,
         0.0f,
         1,
         2,
         25.0f,
         {" Querdehnungszahl = 0.20       Eigenlast des Betons =  25.00 kN/m^3"},
         {warning, sigma_u, sigma_m}},
        {0.0f,
         0.0f,
         1,
         1,
         0.025f,
         {" Querdehnungszahl = 0.20       Eigenlast des Betons = 0.02500 MN/m^3"},
         {}},
    };
    for (const Case& c : cases) {
        Editor e({"", "", ""});
        if (c.KEH == 1) e.r.unit_mn();
        InputState& s = *e.r.s;
        s.dehn.ECT = c.ECT;
        s.steu.STW = c.STW;
        s.steu.YJTV = c.YJTV;
        s.steu.GBET = c.GBET;
        e.run(3037);
        for (const std::string& l : c.present) EXPECT_TRUE(e.r.has(l)) << c.ECT << l;
        for (const std::string& l : c.absent) EXPECT_FALSE(e.r.has(l)) << c.ECT << l;
        EXPECT_FALSE(e.r.contains("GBET")) << c.ECT;
    }

    // The dead load is asked in the correction when the buckling program is the target.
    Editor g(Answers{"", "j", ""} + kNormalValues + Answers{"30"} + kStrains + Answers{"", ""});
    g.r.s->steu.YJTV = 1;
    g.r.s->steu.GBET = 25.0f;
    g.run(3037);
    EXPECT_TRUE(g.r.contains(" Vorhandene Eigenlast GBET =  25.00000 kN/m^3\n"));
    EXPECT_EQ(g.r.s->steu.GBET, 30.0f);
    EXPECT_TRUE(g.all_read());
}

TEST(Dinneu, ModulusSource) {
    struct Case {
        float EC;
        const char* label;
    };
    for (const Case c : {Case{0.0f, "(Formelwert)  "}, Case{1.0f, "(Tabellenwert)"},
                         Case{33.0f, "(Eingabewert) "}}) {
        Editor e({"", "", ""});
        e.EC = c.EC;
        e.run(3037);
        EXPECT_TRUE(e.r.contains(std::string("kN/m^2 ") + c.label + "\n")) << c.EC;
    }

    // JA and an empty answer set the formula.
    Editor e(Answers{"", "j", "", "", "", "", "j", ""} + Answers{"", "", ""} + kStrains +
             Answers{"", ""});
    e.EC = 33.0f;
    e.run(3037);
    EXPECT_EQ(e.EC, 0.0f);
    EXPECT_TRUE(
        e.r.in_order({" Vorhandene Steuerzahl für Wahl des E-Moduls Ecm ist  33.",
                      " 0. heißt Formelwert; 1. heißt Tabellenwert nach Tabelle 3.1,Zeile 7",
                      " Jede andere Zahl ist der E-Modul Ecm !"}));
    EXPECT_TRUE(e.r.contains("   -  Neueingabe Ec :>"));
    EXPECT_TRUE(e.all_read());

    Editor z(Answers{"", "j", ""} + kNormalValues + kStrains + Answers{"", ""});
    z.run(3037);
    EXPECT_TRUE(z.r.has(" Vorhandene Steuerzahl für Wahl des E-Moduls Ecm ist   0."));
}

TEST(Dinneu, SteelStep) {
    const char* const table = " Sollen die vorstehenden Werkstoff-Daten korrigiert werden ?";
    const char* const tendons = "SPANNBEWEHRUNG";
    struct Case {
        const char* name;
        int NDE, NF, NSUP, NEUNF, NEUNV;
        float PHIEFF;
        Answers steel;
        bool kept_groups;
        bool loss;
    };
    const Case cases[] = {
        {"new data set", -1, 3, 1, 3, 0, 0.0f, {"", ""}, false, false},
        {"read, bars kept", 1, 3, 1, 3, 0, 0.0f, {""}, true, false},
        {"read, bars dropped", 1, 3, 0, 3, 0, 0.0f, {"", ""}, false, false},
        {"tendons, creep computed",
         -1,
         0,
         1,
         0,
         4,
         -1.0f,
         {"0.3", "", "1.95E8,1.5E6,1.77E6"},
         false,
         true},
    };
    for (const Case& c : cases) {
        Editor e(Answers{"", "", ""} + c.steel);
        InputState& s = *e.r.s;
        s.einaus.NDE = c.NDE;
        s.dims.NF = c.NF;
        s.bars_read = c.NF;
        e.arrays.NN(1) = c.NF;
        for (int i = 1; i <= 3; ++i) {
            e.arrays.EF(i) = 2.0e8f;
            e.arrays.BETF(i) = 5.0e5f;
            e.arrays.BFU(i) = 5.25e5f;
        }
        e.PHIEFF = c.PHIEFF;
        e.run(3037, 1, c.NEUNF, c.NEUNV, c.NSUP);
        EXPECT_EQ(e.r.contains(table), c.kept_groups) << c.name;
        EXPECT_EQ(e.r.contains(tendons), c.NEUNV > 0) << c.name;
        EXPECT_EQ(e.r.contains("Spannkraftverlust"), c.loss) << c.name;
        EXPECT_EQ(s.dims.NF, c.NEUNF) << c.name;
        EXPECT_EQ(s.dims.NV, c.NEUNV) << c.name;
        EXPECT_TRUE(e.all_read()) << c.name;
    }

    // Under the uniform factor the bars are asked as kind -1.
    Editor u({"", "", "", "2.0E8,5.0E5"});
    u.r.s->sich.SFR = 1.3f;
    u.run(3037, 1, 2);
    EXPECT_TRUE(u.r.contains(" E-Modul Es und charakteristische Streckgrenze fyk"));
    EXPECT_TRUE(u.all_read());
}

TEST(Dinneu, SpecialConcreteGoesStraightToTheSteel) {
    // A special concrete not yet entered: its first entry begins.
    Editor n({});
    EXPECT_THROW(n.run(-2500), platform::ConsoleEnd);
    EXPECT_TRUE(n.r.has(" Wahl, ob Eingabe für Werte nach DIN 1045-1:2008-08 (=0),"));
    EXPECT_FALSE(n.r.contains("BETONFESTIGKEITSKLASSE"));

    // One with values: its correction, nothing corrected, then the bars at once.
    Editor e({"", "", "", "", "", "2.0E8,5.0E5,5.25E5"});
    InputState& s = *e.r.s;
    s.sobe.FCK = 40.0f;
    s.steu.LZ() = 1;
    s.dehn.EC2U = -0.0031f;
    e.run(-2500, 1, 2);
    EXPECT_EQ(s.steu.LZ(), 0);
    EXPECT_FALSE(e.r.contains("BETONFESTIGKEITSKLASSE"));
    EXPECT_TRUE(e.r.contains("SCHLAFFEN BIEGEBEWEHRUNG"));
    EXPECT_EQ(s.dehn.EC2U, -0.0031f);
    EXPECT_EQ(e.arrays.NN(1), 2);
    EXPECT_TRUE(e.all_read());
}

}  // namespace
