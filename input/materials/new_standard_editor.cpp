// The new standards' material editor.
#include "input/materials/new_standard_editor.hpp"

#include <functional>
#include <string>
#include <vector>

#include "input/core/dialogue.hpp"
#include "input/geometry/bar_list.hpp"
#include "input/geometry/tendon_list.hpp"
#include "input/materials/class_entry.hpp"
#include "input/materials/class_values.hpp"
#include "input/materials/creep_input.hpp"
#include "input/materials/fibres.hpp"
#include "input/materials/material_checks.hpp"
#include "input/materials/material_texts.hpp"
#include "input/materials/safety_concept.hpp"
#include "input/materials/special_concrete.hpp"
#include "input/materials/steel_groups.hpp"

namespace {

using Lines = std::vector<std::string>;

// Class code of C100/115, the strongest normal concrete; above it the classes of
// the guideline for ultra-high-performance concrete.
constexpr float kLastNormalClass = 100115.0f;

// The classes the editor offers: the 15 normal classes of the new standards and
// the three of the guideline, in three lines.
Lines class_list() {
    // The 18 rows of new_class_code are split 8, 7 and 3, and each format holds exactly as many
    // number fields: 3+5, 3+4 and 3. A row moved or added must change the loop and its format
    // together.
    fields::Values a, b, c;
    for (int row = 1; row <= 8; ++row) a.emplace_back(new_class_code(row));
    for (int row = 9; row <= 15; ++row) b.emplace_back(new_class_code(row));
    for (int row = 16; row <= 18; ++row) c.emplace_back(new_class_code(row));
    return {fields::line("(' Normalbeton:',3F9.0,5F8.0)", a), fields::line("(13X,3F9.0,4F8.0)", b),
            fields::line("(8X,'UHFB:',3F9.0)", c)};
}

// What a class check leaves: the values BEKLPR returns for an accepted class.
struct ClassCheck {
    float GAMCS = 1.0f;
    int IBW1 = 0;
    int IBW2 = 0;
};

// Checks the class BN under the standard KDIN. Codes of the old standard (below
// 1000, 0 and negative codes included) are refused here as unknown classes.
bool known_class(InputState& s, float BN, float EC, int KDIN, ClassCheck& r) {
    if (BN < 1000.0f) return false;
    // status goes in as NV and comes back as -100 for a class BEKLPR does not know; it is a local
    // copy, so dims.NV keeps its count. The call also fills DEHN and WERK, so a caller must first
    // save the strains it still needs.
    int status = s.dims.NV;
    ClassCheck t;
    BEKLPR(s, BN, status, t.GAMCS, EC, KDIN, t.IBW1, t.IBW2);
    if (status == -100) return false;
    // r is written only here, so a refused class leaves the caller's last accepted values in
    // place.
    r = t;
    return true;
}

// The refusal of an unknown class and the re-entry of the code.
float class_again(InputState& s) {
    Lines l{"", " NUR folgende Festigkeitsklassen sind möglich :"};
    for (const std::string& x : class_list()) l.push_back(x);
    input::say_lines(s, l);
    // An empty answer leaves 0, which known_class refuses, so the caller's loop asks again. The
    // code is returned unchecked.
    float v = 0.0f;
    input::ask_numbers(s, {" Betonfestigkeitsklasse neu eingeben :>"}, "(F10.0)", {&v});
    return v;
}

Lines banner() {
    Lines b{""};
    for (const std::string& l : star_banner(69)) b.push_back(l);
    return b;
}

bool yes_no(InputState& s, const Lines& prompt) {
    input::ask(s, prompt);
    return input::yes(input::answer(s));
}

void correct(InputState& s, const Lines& prompt, float& value,
             const std::function<bool(float)>& ok = {}) {
    // The lambda captures value by reference, so it tests the number just read and not the old
    // one. The test for an empty ok comes first, as calling an empty std::function throws; without
    // a check function nothing is refused here.
    input::ask_correction(s, prompt, "(F10.0)", {&value}, input::standard_refusal(),
                          [&] { return !ok || ok(value); });
}

std::string chapter_prompt(InputState& s) {
    return fields::line("(' siehe Eingabe-Beschreibung Kap.',I2,',Nr.4  - Neueingabe :>')",
                        {s.steu.KPNR});
}

// Poisson's ratio, and the dead load when the buckling program is the target.
std::string poisson_line(InputState& s, float QZ) {
    const rec::STEU& st = s.steu;
    if (st.YJTV == 0) return fields::line("(' Querdehnungszahl =',F5.2)", {QZ});
    // The unit decides the decimals: a weight of 25 kN/m^3 is 0.025 MN/m^3, which two decimals
    // could not show, so the MN form has five.
    if (s.einh.KEH == 2)
        return fields::line(
            "(' Querdehnungszahl =',F5.2,7X,'Eigenlast des Betons =',F7.2,"
            "' kN/m^3')",
            {QZ, st.GBET});
    return fields::line("(' Querdehnungszahl =',F5.2,7X,'Eigenlast des Betons =',F8.5,' MN/m^3')",
                        {QZ, st.GBET});
}

// The six limit strains of a data set; 0 stands for the class's standard value.
struct Strains {
    // The order is that of the braced initialisers below; a member moved here must be moved there
    // too, or a strain lands in the wrong word without a compile error. ES2U, EC2U and EC2 belong
    // to the ultimate limit state, ES1U, EC1U and EC1 to deformations.
    float ES2U, ES1U, EC2U, EC2, EC1, EC1U;
};

}  // namespace

// Runs in a fixed order: check the class, ask the safety concept, show the values, take
// corrections, write the strains back, then handle bars and tendons. A negative BN goes to special
// concrete instead of the class part, but the steel part follows in both cases. BN, EC, PHIEFF,
// ALFE and KDIN are references, and changed answers go back to the caller through them.
void DINNEU(InputState& s, int NSUP, int NH, int NEUNF, int NEUNV, Span1<int> NZ, Span1<int> NN,
            float& BN, Span1<float> XF, Span1<float> YF, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
            float& FCSR, Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
            Span1<float> BETV, Span1<float> BVU, float& EC, float& PHIEFF, float& ALFE, int& KDIN) {
    rec::STEU& st = s.steu;
    rec::SICH& f = s.sich;
    rec::DEHN& d = s.dehn;
    rec::WERK& w = s.werk;
    const int KEH = s.einh.KEH;

    // Source of the modulus, as shown behind it.
    static const char* const ERL[3] = {"(Tabellenwert)", "(Formelwert)  ", "(Eingabewert) "};
    // Index of the text shown behind the modulus, counted from 1: EC 0 gives 2, the formula; EC 1
    // gives 1, the table; 33000 gives 3, a typed value. It is fixed before the corrections, so it
    // describes the modulus on display.
    const int KEC = EC == 0.0f ? 2 : EC == 1.0f ? 1 : 3;

    if (BN < 0.0f) {
        // Special concrete: entered anew, or shown and corrected.
        if (s.sobe.FCK == 0.0f) {
            SB_NEU(s, BN, KDIN);
        } else {
            // LZ is set before SBETON is called: 0 from this editor, 1 from DINALT.
            st.LZ() = 0;
            SBETON(s, KDIN);
        }
    } else {
        // Display values with their defaults; the stored words keep their zeros.
        const float QZ = st.QDZ <= 0.0f ? 0.2f : st.QDZ;
        const float FP = st.ALFA() <= 0.0f ? 0.85f : st.ALFA();
        const float FM = st.ALFM() <= 0.0f ? 1.0f : st.ALFM();
        const float FE = ALFE <= 0.0f ? 1.0f : ALFE;
        // The data set's own strains, held while the class's standard values fill DEHN.
        Strains h{d.ES2U, d.ES1U, d.EC2U, d.EC2, d.EC1, d.EC1U};

        // The context carries the standard, the creep coefficient, the class numbers and the
        // modulus to the safety and creep steps. Its fields are copies, so a new class or a change
        // to KDIN or PHIEFF must be repeated in c before those steps run.
        NewStandardContext c;
        c.KDIN = KDIN;
        c.PHIEFF = PHIEFF;
        ClassCheck k;
        while (!known_class(s, BN, EC, KDIN, k)) BN = class_again(s);
        c.GAMCS = k.GAMCS;
        c.IBW1 = k.IBW1;
        c.IBW2 = k.IBW2;
        c.ECC = w.EB;
        // Taken after the check loop, so it is an accepted class; later comparisons with it tell
        // whether the correction changed the class.
        const float BALT = BN;

        // Asked before SFR is read below: SFR above 1 stands for the uniform factor and selects
        // the form of the display and the prompts.
        concept_question(s, c);

        const std::string U = KEH == 2 ? " kN/m^2" : " MN/m^2";
        Lines show;
        if (f.SFR > 1.0f) {
            c.ECC = FE * w.EB;
            show = {
                "",
                fields::line("(' BETONFESTIGKEITSKLASSE  C',I3,'/',I3)", {c.IBW1, c.IBW2}),
                " " + std::string(32, '='),
                fields::line("(' Beiwert für Dauerlasteinfluss und Form : alpha =',F5.2)", {FP}),
                fields::line("(' Beiwert für Gesteinskörnung alfa,E =',F5.2)", {FE}),
                fields::line("(' effektive Kriechzahl phi,ef =',F5.2)", {PHIEFF})};
            if (KDIN == 0)
                show.push_back(fields::line("(' Abminderungsfaktor gamma,c´ =',F6.3)", {c.GAMCS}));
            show.push_back(poisson_line(s, QZ));
            show.push_back("");
            show.push_back(" Zulässige Randverzerrungen");
            show.push_back(fields::line(
                "(' Druckseite     ecu =',1P,E10.2,' (Spannungsmaximum bei ec1 =',E10.2,')')",
                {d.EC1U, d.EC1}));
            show.push_back(fields::line("(' Zugseite      esu  =',1P,E10.2)", {d.ES1U}));
            show.push_back(fields::line("(' Beton auf Zug  ect =',1P,E10.2)", {d.ECT}));
            for (const std::string& l : uniform_factor_list(s, c)) show.push_back(l);
            input::say_lines(s, show);
        } else {
            show = {"", " BETONFESTIGKEITSKLASSE  " + class_name(c.IBW1, c.IBW2),
                    " " + std::string(32, '='), " Beiwerte für Dauerlasteinfluss und Form:",
                    fields::line("(' alpha für fc,d =',F5.2,5X,'alpha für fc,m und Ec,m =',F5.2)",
                                 {FP, FM})};
            if (KDIN != 3)
                show.push_back(
                    fields::line("(' Beiwert für Gesteinskörnung alfa,E =',F5.2)", {FE}));
            if (KDIN == 0) {
                // Here GB holds the ratio alpha,i that turns Ec0m into Ecm; DINALT shows the same
                // word as a shear modulus. Its meaning depends on the standard in force.
                show.push_back(fields::line(
                    "(' Beiwert für mittleren E-Modul Ecm aus Ec0m : alpha,i =',F6.3)", {w.GB}));
                show.push_back(fields::line("(' Abminderungsfaktor gamma,c´ =',F6.3)", {c.GAMCS}));
            }
            show.push_back("");
            // The field follows the unit: 30 MN/m^2 is 30000 kN/m^2, and 30000.00 needs eight
            // places, more than F7.2 has.
            if (KEH == 2) {
                show.push_back(
                    fields::line("(' charakteristische Festigkeit fck =',F8.0,A)", {w.BETR, U}));
                show.push_back(fields::line("(' mittlere Festigkeit fcm =',F9.0,A)", {w.BETP, U}));
            } else {
                show.push_back(
                    fields::line("(' charakteristische Festigkeit fck =',F7.2,A)", {w.BETR, U}));
                show.push_back(fields::line("(' mittlere Festigkeit fcm =',F7.2,A)", {w.BETP, U}));
            }
            const std::string L = ERL[KEC - 1];
            bool fibres = false;
            if (KDIN == 0) {
                // Two steps: with alfa,E 0.9, EB 30000 and alpha,i 0.9, ECE is 27000 and ECC is
                // 24300. ECC is what goes on to the later steps through c.
                const float ECE = FE * w.EB;
                c.ECC = w.GB * ECE;
                // 2P prints two digits before the point, so 33000 appears as 33.00E+03. In Fortran
                // formats the scale factor also multiplies later F fields, here by 100, so the
                // F5.2 for FE has to come before it.
                show.push_back(fields::line(
                    "(' Elastizitätsmodul  Ec0m =',F5.2,' *',2P,E10.3,' =',E10.3,A,' ',A14)",
                    {FE, w.EB, ECE, U, L}));
                show.push_back(
                    fields::line("(' Elastizitätsmodul   Ecm =',F6.3,' *',2P,E10.3,' =',E10.3,A)",
                                 {w.GB, ECE, c.ECC, U}));
            } else if (KDIN == 1) {
                c.ECC = FE * w.EB;
                show.push_back(fields::line(
                    "(' Elastizitätsmodul   Ecm =',F5.2,' *',2P,E10.3,' =',E10.3,A,' ',A14)",
                    {FE, w.EB, c.ECC, U, L}));
            } else if (KDIN == 3) {
                show.push_back(fields::line("(' Elastizitätsmodul   Ecm =',2P,E10.3,A,' ',A14)",
                                            {w.EB, U, L}));
                // UHFB_DAT is to follow the modulus line, so the call waits until the collected
                // lines are out.
                fibres = true;
                c.ECC = w.EB;
            }
            input::say_lines(s, show);
            if (fibres) UHFB_DAT(s);

            show.clear();
            // The sign of PHIEFF selects the creep mode: 0 leaves creep out, 1.5 is used as the
            // coefficient itself, and a negative value has it computed from the creep record.
            if (PHIEFF == 0.0f) {
                show.push_back(
                    " ***> Die Berechnung erfolgt OHNE Berücksichtigung des Betonkriechens. <***");
            } else if (PHIEFF > 0.0f) {
                show.push_back(fields::line(
                    "(' ***> effektive Kriechzahl für den Beton phi,ef =',F5.2,' <***')",
                    {PHIEFF}));
            } else {
                show.push_back("");
                show.push_back(" Die Berechnung erfolgt mit Berücksichtigung des Betonkriechens.");
                show.push_back(" Die Kriechzahl phi(t,t0) wird für folgende Werte berechnet :");
                if (KDIN == 3) {
                    // UHFB_KRI comes after the heading, so the collected lines must go out first
                    // and then be cleared, or they would appear a second time below.
                    input::say_lines(s, show);
                    show.clear();
                    UHFB_KRI(s);
                } else if (KDIN == 0 || KDIN == 1) {
                    const rec::KRZA& kr = s.krza;
                    fields::Values tc, dtc;
                    fields::append(tc, kr.TC, 1, 5);
                    fields::append(dtc, kr.DTC, 1, 5);
                    show.push_back(fields::line("(' - Zementklasse: ',A1)", {kr.ZK.str()}));
                    show.push_back(
                        fields::line("(' - relative Luftfeuchte RH:',F5.0,'%')", {kr.RH}));
                    show.push_back(
                        fields::line("(' - Betonalter am Endzeitpunkt:',F8.0,' Tage')", {kr.TEND}));
                    show.push_back(" - Auswirkung von Temperaturen auf die Aushärtung des Betons");
                    show.push_back(std::string(29, ' ') +
                                   "Intervallnummer :    1     2     3     4     5");
                    show.push_back(fields::line(
                        "('   vorhandene Temperaturen T in Grad Celsius :',5F6.0)", tc));
                    show.push_back(fields::line(
                        "('   vorhandene Zeiträume dt in Tagen ........ :',5F6.0)", dtc));
                    show.push_back(fields::line(
                        "(' - Belastungsbeginn für ständige Last g1(Eigenlast) nach Intervall:',"
                        "I2)",
                        {kr.K1}));
                    show.push_back(fields::line(
                        "(' - Belastungsbeginn für ständige Last g2 nach Intervall:',I2)",
                        {kr.K2}));
                    show.push_back("");
                }
            }
            show.push_back("");
            show.push_back(poisson_line(s, QZ));
            show.push_back("");
            show.push_back(" Zulässige Randverzerrungen für Grenzzustand    für Verformungen");
            // Left column ultimate limit state, right column deformations. DEHN holds the class's
            // standard strains at this point, not the data set's own, which wait in h.
            show.push_back(fields::line("(15X,'Druckseite   ec2u =',1P,E10.2,4X,'ec1u =',E10.2)",
                                        {d.EC2U, d.EC1U}));
            show.push_back(fields::line("(15X,'Zugseite     es2u =',1P,E10.2,4X,'es1u =',E10.2)",
                                        {d.ES2U, d.ES1U}));
            show.push_back(fields::line("(15X,'Maximum Druck ec2 =',1P,E10.2,5X,'ec1 =',E10.2)",
                                        {d.EC2, d.EC1}));
            show.push_back(fields::line("(15X,'Beton auf Zug',21X,'ect =',1P,E10.2)", {d.ECT}));
            if (d.ECT > 1.0e-4f) {
                show.push_back("");
                show.push_back(tension_strain_warning());
            }
            // The sign of STW says which law replaces the other: negative uses the
            // parabola-rectangle for deformations too, positive uses the realistic law for the
            // ultimate state too, and 0 prints no note.
            if (st.STW < 0.0f) {
                show.push_back("");
                show.push_back(" * ACHTUNG : Es wird auch für den Verformungszustand mit dem");
                show.push_back(" *           Parabel-Rechteck-Diagramm (Sigma,u) gerechnet");
            } else if (st.STW > 0.0f) {
                show.push_back("");
                show.push_back(" * ACHTUNG : Es wird auch für den Grenzzustand der Tragfähigkeit");
                show.push_back(
                    " *           mit dem wirklichkeitsnahen Betonverhalten (Sigma,m) "
                    "gerechnet");
            }
            if (KDIN == 0 || KDIN == 1) {
                show.push_back("");
                show.push_back(fields::line(
                    "(' Steuerzahl für E-Modul der Bewehrungen ERED =',F3.0)", {f.ERED}));
                show.push_back(" (0 => E-Modul bleibt unverändert (Normalfall);");
                show.push_back(
                    "  sonst wird E-Modul der Bewehrungen durch Sicherheitsbeiwert geteilt)");
                show.push_back("");
            }
            input::say_lines(s, show);
        }

        // Remembers the concept under which the values were shown; the closing steps of the
        // correction follow this copy. The steel part reads SFR again, because the prompts in
        // between may have changed it.
        const bool uniform = f.SFR > 1.0f;
        input::say(s, "");
        const bool corrected = correction_question(s);

        if (corrected) {
            // The class, then the concrete values.
            input::say_lines(s, banner());
            input::say_lines(
                s, Lines{"",
                         fields::line("(' Vorhandene Betonfestigkeitsklasse C',I3,'/',I3,'  (',"
                                      "F7.0,')')",
                                      {c.IBW1, c.IBW2, BN}),
                         " " + std::string(44, '-')});
            Lines prompt{
                "", " Folgende Festigkeitsklassen sind möglich :",
                fields::line("(' (siehe Eingabe-Beschreibung Kap.',I2,', Nr.4)')", {st.KPNR})};
            for (const std::string& x : class_list()) prompt.push_back(x);
            prompt.push_back(" Betonfestigkeitsklasse neu eingeben :>");
            float typed = 0.0f;
            input::ask_numbers(s, prompt, "(F10.0)", {&typed});
            const int K8 = KDIN;
            // 0 is the empty answer. It and the present code leave class, standard and creep
            // record alone and skip the check.
            if (typed != 0.0f && typed != BALT) {
                // The standard a typed class would get: the guideline for a step from a
                // normal class to one above C100/115, else the present one. It is kept
                // only for a class that is accepted.
                int kd = K8;
                float b = typed;
                for (;;) {
                    // Worked out anew for each code: from 30037 a code above 100115 is tried under
                    // KDIN 3; if that is refused and 35045 is typed instead, kd returns to K8.
                    // Otherwise the normal class would be checked under the guideline.
                    kd = BALT <= kLastNormalClass && b > kLastNormalClass ? 3 : K8;
                    if (known_class(s, b, EC, kd, k)) break;
                    b = class_again(s);
                }
                // A normal class under the guideline could not be computed: only the
                // standards of the normal classes are offered.
                if (b <= kLastNormalClass && (kd == 3 || kd == 2)) {
                    standard_question(s, -1, kd);
                    // Runs again because kd may now differ: the factor in k and the class values
                    // in DEHN and WERK must be those of the chosen standard.
                    known_class(s, b, EC, kd, k);
                }
                const bool to_normal_standard = (K8 == 3 || K8 == 2) && kd != K8;
                BN = b;
                KDIN = kd;
                c.KDIN = KDIN;
                c.GAMCS = k.GAMCS;
                c.IBW1 = k.IBW1;
                c.IBW2 = k.IBW2;
                if (BN != BALT || KDIN != K8) {
                    input::say_lines(
                        s, Lines{"",
                                 fields::line("(' Neue Betonfestigkeitsklasse C',I3,'/',I3,'  (',"
                                              "F7.0,')')",
                                              {c.IBW1, c.IBW2, BN}),
                                 " " + std::string(38, '-')});
                }
                if (to_normal_standard && PHIEFF < 0.0f) {
                    // The creep record held the guideline's strengths and days in the
                    // words of the temperatures and durations.
                    rec::KRZA& kr = s.krza;
                    // Cleared before BETKS runs, so that no leftover strength or day count is
                    // taken for a temperature or a duration. A coefficient that is 0 or typed is
                    // not computed from this record, hence the test for a negative PHIEFF.
                    kr.RH = 0.0f;
                    kr.TEND = 0.0f;
                    for (int i = 1; i <= 5; ++i) {
                        kr.TC(i) = 0.0f;
                        kr.DTC(i) = 0.0f;
                    }
                    kr.K1 = 0;
                    kr.K2 = 0;
                    kr.ZK = " ";
                    BETKS(s);
                }
            }
            // A change of the standard alone counts too, as the class values are fetched for class
            // and standard together. A refused code followed by the old class counts as no change.
            const bool changed = BN != BALT || KDIN != K8;
            const bool normal = KDIN == 0 || KDIN == 1;

            // The stored word is offered, not the display value: 0 stays 0 and keeps standing for
            // the default 0.2.
            correct(s,
                    {"", fields::line("(' Vorhandene Querdehnungszahl QDZ =',F5.2)", {st.QDZ}),
                     " wenn 0. Standardvorgabe = 0,2  - Neueingabe :>"},
                    st.QDZ);
            correct(
                s,
                {"", " Für Grenzzustand der Tragfähigkeit :",
                 fields::line("(' vorhandener Dauerlast-/Formfaktor alpha =',F5.2)", {st.ALFA()}),
                 " wenn 0., Standardvorgabe = 0,85   -  Neueingabe :>"},
                st.ALFA());
            if (normal)
                correct(s,
                        {"",
                         fields::line("(' Vorhandener Beiwert für Gesteinskörnung alfa_E =',F5.2)",
                                      {ALFE}),
                         " wenn 0., Standardvorgabe = 1,0  -  Neueingabe :>"},
                        ALFE, aggregate_factor_ok);
            Lines ec{""};
            if (KDIN == 0) {
                ec.push_back(fields::line(
                    "(' Vorhandene Steuerzahl für Wahl des E-Moduls Ec0m ist',F5.0)", {EC}));
                ec.push_back(" 0. heißt Formelwert; 1. heißt Tabellenwert nach Tabelle 9,Zeile 7a");
            } else {
                ec.push_back(fields::line(
                    "(' Vorhandene Steuerzahl für Wahl des E-Moduls Ecm ist',F5.0)", {EC}));
                ec.push_back(
                    std::string(" 0. heißt Formelwert; 1. heißt Tabellenwert nach Tabelle") +
                    (KDIN == 3 ? " R.2" : " 3.1") + ",Zeile 7");
            }
            ec.push_back(" Jede andere Zahl ist der E-Modul Ecm !");
            input::say_lines(s, ec);
            // The question comes first because 0 is a real choice here: RETURN at the number
            // prompt would mean the formula, not the old value.
            if (yes_no(s, {"", " Soll dies geändert werden ?",
                           " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"})) {
                // Read directly: an empty answer is 0, the formula.
                float v = 0.0f;
                input::ask_numbers(s, {"   -  Neueingabe Ec :>"}, "(F10.0)", {&v},
                                   [&] { return modulus_choice_ok(v); });
                EC = v;
            }
            // Under the uniform factor these three have no prompts. The test uses KDIN after the
            // class change, so a step to the guideline drops them as well.
            if (f.SFR <= 1.0f && normal) {
                correct(
                    s,
                    {"",
                     fields::line("(' Vorhandene Steuerzahl für Werkstoff STW =',F3.0)", {st.STW}),
                     chapter_prompt(s)},
                    st.STW);
                correct(
                    s,
                    {"",
                     fields::line("(' Vorhandene Steuerzahl für E-Modul ERED =',F3.0)", {f.ERED}),
                     chapter_prompt(s)},
                    f.ERED);
                correct(s,
                        {"", " Für Mittelwerte der Baustoffkennwerte Ecm, fcm :",
                         fields::line("(' vorhandener Dauerlast-/Formfaktor alpha =',F5.2)",
                                      {st.ALFM()}),
                         " wenn 0. Standardvorgabe = 1,00   -  Neueingabe :>"},
                        st.ALFM());
            }
            if (st.YJTV != 0)
                correct(s,
                        {"",
                         fields::line("(' Vorhandene Eigenlast GBET =',F10.5,' ',A2,'/m^3')",
                                      {st.GBET, s.einh.NDK.str()}),
                         chapter_prompt(s)},
                        st.GBET);

            // The limit strains.
            if (normal && !changed) {
                // Shows the class's standard strain from DEHN next to the data set's own one in h.
                // The prompts write to h, so the defaults still to be shown remain the class's
                // values.
                const auto dflt = [](float v) {
                    return fields::line(
                        "(' wenn 0. , Vorgabe nach DIN =',F9.5,'  -  Neueingabe :>')", {v});
                };
                // ES2U, EC2U and EC2 describe the ultimate state under partial factors. With a
                // uniform factor above 1 they are not asked, and the one set ES1U, EC1U and EC1
                // serves both states, as the added heading line says.
                if (f.SFR <= 1.0f) {
                    correct(s,
                            {"", " Vorhandene Randverzerrung im Grenzzustand der Tragfähigkeit",
                             fields::line("(' Zugseite eps,su =',F10.5)", {h.ES2U}),
                             " Standardvorgabe = +0,025   -  Neueingabe :>"},
                            h.ES2U);
                    correct(
                        s,
                        {"", " Vorhandene Randverzerrung im Grenzzustand der Tragfähigkeit",
                         fields::line("(' Druckseite eps,c2u =',F10.5)", {h.EC2U}), dflt(d.EC2U)},
                        h.EC2U);
                    correct(s,
                            {"",
                             fields::line("(' Vorhandene Verzerrung am Übergang Parabel zu "
                                          "Rechteck eps,c2 =',F10.5)",
                                          {h.EC2}),
                             dflt(d.EC2)},
                            h.EC2);
                }
                Lines head{"",
                           " Vorhandene Grenzrandverzerrung für Schnittgrößen und Verformungen"};
                if (f.SFR > 1.0f) head.push_back(" sowie den Grenzzustand der Tragfähigkeit");
                Lines p = head;
                p.push_back(fields::line("(' Zugseite eps,uk =',F10.5)", {h.ES1U}));
                p.push_back(" wenn 0. , Standardvorgabe = +0,025  -  Neueingabe :>");
                correct(s, p, h.ES1U);
                // Starts again from the heading; otherwise the tension lines would stand above the
                // compression prompt.
                p = head;
                p.push_back(fields::line("(' Druckseite eps,c1u =',F10.5)", {h.EC1U}));
                p.push_back(dflt(d.EC1U));
                correct(s, p, h.EC1U);
                correct(s,
                        {"",
                         fields::line("(' Vorhandene Verzerrung für Spannungsmaximum der "
                                      "Hyperbel eps,c1 =',F10.5)",
                                      {h.EC1}),
                         dflt(d.EC1)},
                        h.EC1);
            } else {
                // A new class, or the guideline: the class's standard strains.
                h = Strains{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
                c.ECC = w.EB;
                input::say_lines(
                    s, Lines{"",
                             " >>> Wechsel der Betonfestigkeitsklasse - Es werden Standardwerte "
                             "gesetzt."});
            }

            if (uniform) {
                uniform_factor_prompts(s, c);
            } else {
                if (KDIN == 3) {
                    // The fibre data are entered anew.
                    s.fasr.FLK = -1.0f;
                    UHFB_DAT(s);
                }
                // Order matters: c must have the present PHIEFF before the creep step, and the
                // step's answer must go back to the caller's variable, which the steel part reads
                // again for FAKCSR. The partial factors and the summary come after creep is
                // settled.
                c.PHIEFF = PHIEFF;
                creep_step(s, c);
                PHIEFF = c.PHIEFF;
                partial_factor_step(s, c);
                material_summary(s, c);
            }
        } else if (!uniform) {
            // No correction under partial factors: the data set takes the class's
            // standard strains that the display showed.
            h = Strains{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
            c.ECC = w.EB;
            input::say_lines(s, Lines{"", " >>> KEIN Wechsel der Betonfestigkeitsklasse"});
            partial_factor_step(s, c);
            material_summary(s, c);
        }

        // DEHN still holds the class values from the last check, so it is overwritten on each way
        // through this branch: with the data set's own strains, the corrected ones, or zeros. ECT
        // is not in h and stays as it is.
        d.ES2U = h.ES2U;
        d.ES1U = h.ES1U;
        d.EC2U = h.EC2U;
        d.EC2 = h.EC2;
        d.EC1 = h.EC1;
        d.EC1U = h.EC1U;
    }

    // Steel data; the uniform factor in force now decides the steel kinds.
    rec::DIMS& dm = s.dims;
    const bool uniform = f.SFR > 1.0f;
    if (NEUNF > 0) {
        BSBAUS(s, NH, NEUNF, XFA, YFA, DE, XF, YF);
        // LA tells the steel routines the kind: 1 for bars and 2 for tendons, negative under the
        // uniform factor, so -1 or -2.
        int LA = uniform ? -1 : 1;
        // EMODKR is chosen only when bars were read, NSUP is not 0 and NDE is not negative. If one
        // condition fails, EMODUL runs, which takes no former count.
        if (s.bars_read > 0 && NSUP != 0 && s.einaus.NDE >= 0) {
            // NF is replaced only below, so this is the former count: with 4 bars before and 6
            // now, EMODKR receives 4 and 6.
            int NANZ = dm.NF;
            EMODKR(s, LA, dm.NFD, NANZ, NEUNF, NN, EF, BETF, BFU);
        } else {
            EMODUL(s, LA, dm.NFD, NEUNF, NN, EF, BETF, BFU);
        }
    }
    // Set after the steel call, which needs the former count, and outside the test, so that 0 bars
    // are stored as well.
    dm.NF = NEUNF;
    if (NEUNV > 0) {
        BVBAUS(s, NEUNV, XV, YV, FV, ZV);
        // Needed only with tendons present and creep to be computed, which a negative PHIEFF asks
        // for; it runs after BVBAUS has been called for the tendons.
        if (PHIEFF < 0.0f) FAKCSR(s, FCSR);
        int LA = uniform ? -2 : 2;
        if (s.tendons_read > 0 && NSUP != 0 && s.einaus.NDE >= 0) {
            int NANZ = dm.NV;
            EMODKR(s, LA, dm.NVD, NANZ, NEUNV, NZ, EV, BETV, BVU);
        } else {
            EMODUL(s, LA, dm.NVD, NEUNV, NZ, EV, BETV, BVU);
        }
    }
    dm.NV = NEUNV;
}
