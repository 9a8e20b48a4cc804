// Entry and correction of a special concrete in SOBE, with its factors, limit
// strains and partial factors.
#include "input/materials/special_concrete.hpp"

#include <string>
#include <vector>

#include "input/core/dialogue.hpp"
#include "input/materials/fibres.hpp"
#include "input/materials/material_texts.hpp"
#include "platform/numeric.hpp"

namespace {

using Lines = std::vector<std::string>;

// Returns one blank followed by n copies of c, so the line starts under the indented heading. The
// callers pass the length to match their heading.
std::string rule(int n, char c) {
    return " " + std::string(static_cast<std::size_t>(n), c);
}

// For first entries: unlike correct, it shows no old value and is not a way to keep one. No range
// check is passed, so callers that need one use ask_numbers or ask_strain.
void read_real(InputState& s, const Lines& prompt, float& value) {
    input::ask_numbers(s, prompt, "(F10.0)", {&value});
}

// A limit strain of the first entry, asked until its sign is right.
void ask_strain(InputState& s, const std::string& prompt, float& value, bool tension) {
    // Repeats until the sign fits. Typing 0.0035 for a compression strain is refused, -0.0035 is
    // stored. Zero passes for tension but not for compression.
    for (;;) {
        // A fresh local in each round keeps a refused number out of the record; value is written
        // once, just before the return.
        float v = 0.0f;
        read_real(s, {prompt}, v);
        if (tension ? v >= 0.0f : v < 0.0f) {
            value = v;
            return;
        }
        input::say(s, tension ? " >>> Verzerrung muß positiv sein! Neu eingeben!"
                              : " >>> Verzerrung muß negativ sein! Neu eingeben!");
    }
}

// Prompt first, then the answer: swapping the two calls would evaluate a reply that does not
// belong to this question.
bool yes_no(InputState& s, const Lines& prompt) {
    input::ask(s, prompt);
    return input::yes(input::answer(s));
}

// Shared by the correction rounds of SBETON. It says "the data above", so the matching table has
// to be printed directly before it.
const Lines kCorrectQuestion{"", " Sollen die vorstehenden Daten korrigiert werden ?",
                             " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"};

// A correction prompt: a non-zero answer replaces the value, 0 or RETURN keeps it.
void correct(InputState& s, const Lines& prompt, float& value,
             std::string_view format = "(F10.0)") {
    // The format is a parameter because the coefficients are shown with E16.8, and such a number
    // does not fit into the ten columns of F10.0; their prompts pass F20.0.
    input::ask_correction(s, prompt, format, {&value});
}

}  // namespace

// First entry of a special concrete, asked from top to bottom: standard, strengths and modulus,
// shape of the stress-strain law, factors, limit strains, partial factors. The answers go straight
// into SOBE, STEU, DEHN and SICH. A 0 stands for "default" in many fields and is stored as 0, so
// the code that uses the value has to put in the default. SBETON later shows and corrects the same
// fields.
void SB_NEU(InputState& s, float BN, int& KDIN) {
    rec::SOBE& b = s.sobe;
    rec::STEU& st = s.steu;
    rec::DEHN& d = s.dehn;
    rec::SICH& f = s.sich;

    // BN is used as a switch here: a value above -1000 selects the old standard, -1000 or below
    // the new ones. In the old case KDIN is not asked and keeps the value the caller passed in,
    // which the later KDIN == 3 tests still read.
    const bool old = BN > -1000.0f;
    if (old) {
        st.LZ() = 1;
        input::say_lines(
            s, Lines{"", " *** Sonderbeton im Rahmen von DIN 1045:1988 ***", rule(47, '*')});
    } else {
        // LZ records the family of standards, 1 for old and 0 for new. It has to be set before the
        // label index is formed further down, and SBETON relies on it to choose its texts.
        st.LZ() = 0;
        float answer = 0.0f;
        int k = 0;
        input::ask_numbers(
            s,
            {"", " Wahl, ob Eingabe für Werte nach DIN 1045-1:2008-08 (=0),",
             " nach DIN EN 1992-1-1:2011-01 (=1)  oder",
             " nach DIN EN 1992-1-1 mit DAfStb-Richtlinie Ultrahochfester Beton,2022 (KDIN=3)",
             " erfolgen soll.", " Steuerzahl 0, 1 oder 3 eingeben :>"},
            "(F10.0)", {&answer},
            [&] {
                // The check also does the conversion: it leaves the whole number in k, so k holds
                // the accepted choice when ask_numbers returns. Going through a real number lets
                // the same F10.0 field serve as for the other entries.
                k = itrunc(answer);
                return k == 0 || k == 1 || k == 3;
            },
            {{" ***> Fehlerhafte Eingabe !",
              "      Nur  0, 1 oder 3  erlaubt - Bitte neu eingeben !! <***"},
             true,
             true,
             false});
        // The caller's variable is written after the answer has passed the check, so a refused
        // number does not reach it.
        KDIN = k;
        if (KDIN == 0) {
            input::say_lines(s, Lines{"", " *** Sonderbeton im Rahmen von DIN 1045-1:2008-08 ***",
                                      rule(52, '*')});
        } else if (KDIN == 1) {
            input::say_lines(s,
                             Lines{"", " *** Sonderbeton im Rahmen von DIN EN 1992-1-1:2011-01 ***",
                                   rule(57, '*')});
        } else {
            input::say_lines(
                s,
                Lines{"", " *** Sonderbeton im Rahmen von DIN EN 1992-1-1:2011-01 ***",
                      " *** mit DAfStb-Richtlinie Ultrahochfester Beton, 2022 ***", rule(59, '*')});
        }
    }

    // Strengths and modulus; a strength of 0 would mean "nothing entered".
    input::ask_numbers(s,
                       {"", old ? " Festigkeit für Grenzzustand der Tragfähigkeit Beta,R in  "
                                  "N/mm^2 eingeben :>"
                                : " Festigkeit für Grenzzustand der Tragfähigkeit fck in  N/mm^2 "
                                  "eingeben :>"},
                       "(F10.0)", {&b.FCK}, [&] { return b.FCK > 0.0f; });
    // FCM and the modulus are read without a range check, unlike FCK. FCM is the strength for
    // section forces and deformations, while FCK serves the ultimate limit state.
    read_real(s,
              {old ? " Festigkeit für Verformungen und Schnittgrößen Beta,Wm in  N/mm^2 eingeben :>"
                   : " Festigkeit für Verformungen und Schnittgrößen fcm in  N/mm^2 eingeben :>"},
              b.FCM);
    // ECM is kept in kN/mm^2, not in the N/mm^2 of the strengths. An entry of 33 is shown by
    // SBETON as 33.000*10^3 N/mm^2.
    read_real(s,
              {old ? " Elastizitäts-Modul Eb in kN/mm^2 eingeben :>"
                   : " Elastizitäts-Modul Ecm in kN/mm^2 eingeben :>"},
              b.ECM);

    Lines form{"", " Steuergröße für die Form des Betonwerkstoffverhaltens", rule(53, '-'),
               " Eingabe von 0. : Die Koeffizienten für das Betonwerkstoffverhalten werden"};
    if (old) {
        form.push_back(std::string(18, ' ') + "mit den Eingabewerten a,b,c programmintern");
        form.push_back(std::string(18, ' ') + "gemäß der Grasser-Formel (siehe Kap. 4) ermittelt.");
    } else {
        form.push_back(std::string(18, ' ') + "mit den Eingabewerten fck,fcm,Ecm programmintern");
        form.push_back(std::string(18, ' ') + "gemäß den DIN-Formeln (siehe Kap. 4) ermittelt.");
    }
    form.push_back(" Eingabe von 1. : Die Koeffizienten für das Betonwerkstoffverhalten werden");
    form.push_back(std::string(18, ' ') + "im Folgenden noch explizit eingegeben.");
    form.push_back(" - Eingabe Steuerzahl :>");
    // VS is tested against 0 alone, so any other number, not just 1, means that the coefficients
    // are typed in. The answer must be known before the following questions, since several of them
    // depend on it.
    read_real(s, form, b.VS);

    if (!old) {
        // Two separate factors: ALFA acts on fck for the ultimate limit state, ALFM on fcm and
        // Ecm. material_summary reads the same two words and takes 0.85 and 1.0 when they are not
        // above zero.
        read_real(s,
                  {"", " Dauerlast-/Formfaktor alpha,c",
                   " für Grenzzustand der Tragfähigkeit fcd=alpha,c*fck eingeben.",
                   " (Bei Eingabe von 0., wird Standardwert 0.85 gesetzt)  - Eingabe :>"},
                  st.ALFA());
        read_real(s,
                  {" Dauerlast-/Formfaktor alpha",
                   " für Mittelwerte der Baustoffkennwerte (Ecm,fcm) eingeben.",
                   " (Bei Eingabe von 0., wird Standardwert 1.0 gesetzt)  - Eingabe :>"},
                  st.ALFM());
        // The exponent and the factor on Ecm describe the built-in law, so they are skipped when
        // explicit coefficients replace it.
        if (b.VS == 0.0f) {
            read_real(s,
                      {"", " Hochzahl n bei Formel Parabel-Rechteck eingeben.",
                       KDIN == 3 ? " (Bei Eingabe von 0., wird n = 1.0 gesetzt.)  - Eingabe :>"
                                 : " (Bei Eingabe von 0., wird n = 2.0 gesetzt.)  - Eingabe :>"},
                      b.HOZ);
            // VA has two meanings. For KDIN 1 it is the factor in front of Ecm with default 1.05;
            // under the old standard it is the Grasser factor a. Code that reads VA must know the
            // standard first.
            if (KDIN == 1) {
                read_real(s,
                          {"", " Faktor vor Ecm bei Werkstoffgesetz eingeben.",
                           " (Bei Eingabe von 0., wird Standardwert 1.05 gesetzt.)  - Eingabe :>"},
                          b.VA);
            }
        }
    } else {
        // The same word ALFA as in the other branch, with another role and default: it turns
        // Beta,Wm into Beta,P, with 0.70 for an entry of 0. For example, 35 * 0.70 = 24.5 N/mm^2.
        read_real(s,
                  {"", " Dauerlast-/Formfaktor alpha",
                   " für Bestimmung der Prismenfestigkeit Beta,P=alpha*Beta,Wm eingeben.",
                   " (Bei Eingabe von 0., wird Standardwert 0.70 gesetzt.)  - Eingabe :>"},
                  st.ALFA());
        // Unlike most factors here, a, b and c are offered without a default for 0.
        if (b.VS == 0.0f) {
            read_real(s, {"", " Grasser-Faktor a  eingeben :>"}, b.VA);
            read_real(s, {" Grasser-Faktor b  eingeben :>"}, b.VB);
            read_real(s, {" Grasser-Faktor c  eingeben :>"}, b.VC);
        }
    }

    read_real(s,
              {"", " Querdehnungszahl QDZ eingeben.",
               " (Bei Eingabe von 0., wird Standardwert 0.2 gesetzt!)  - Eingabe :>"},
              st.QDZ);
    // ERED concerns the reinforcement and not the concrete, which is why it goes into the SICH
    // record. By the prompt, 0 leaves the steel modulus alone and 1 has it divided by the safety
    // factor.
    read_real(s,
              {"", " Steuerzahl ERED für E-Modul der Bewehrungen eingeben.",
               fields::line("(' (siehe Eingabe-Beschreibung Kap.',I2,',Nr.4')", {st.KPNR}),
               "  Eingabe von 0.: E-Modul bleibt unverändert (Normalfall);",
               std::string(10, ' ') + "von 1.: E-Modul wird durch Sicherheitsbeiwert geteilt)",
               " - Eingabe :>"},
              f.ERED);

    // Must follow the VS question. SB_KFZ fills the coefficients but does not set VS itself.
    if (b.VS != 0.0f) SB_KFZ(s, KDIN);
    if (KDIN == 3) UHFB_DAT(s);

    // Labels of the limit strains: new standards, old standard.
    const int o = st.LZ() == 1 ? 1 : 0;
    // Both label sets are held side by side and o picks the column, so one sequence of questions
    // serves both families. The blanks inside the strings separate the name from the words around
    // it.
    const char* TEXZ[2] = {"  es2u  ", "  EPSZ  "};
    const char* TEXD[2] = {"  ec2u  ", "  EPSD  "};
    const char* TEXDM[2] = {"   ec2  ", "  EPS2  "};
    const char* TEXZV[2] = {"  es1u  ", " EPSZV  "};
    const char* TEXDU[2] = {"  ec1u  ", " EPSDU  "};
    const char* TEXDV[2] = {"   ec1  ", " EPSDV  "};
    input::say_lines(s,
                     Lines{"", "", " Eingabe der zulässigen Grenzrandverzerrungen", rule(44, '-'),
                           " Hinweis: Eingabe als reine Zahl mit Vorzeichen Zug(+),Druck(-)",
                           std::string(10, ' ') + "Beispiel: 3,5 o/oo Druck --> Eingabe -0.0035",
                           " Randverzerrungen für Grenzzustand der Tragfähigkeit"});
    // Ultimate limit state first: tension limit, compression limit, then the strain at peak
    // stress. The signs are checked one by one; whether EC2 lies between 0 and EC2U is not
    // compared.
    ask_strain(s, std::string(" Zugseite") + TEXZ[o] + "eingeben :>", d.ES2U, true);
    ask_strain(s, std::string(" Druckseite") + TEXD[o] + "eingeben :>", d.EC2U, false);
    ask_strain(s, std::string(" Spannungsmaximum Druckseite") + TEXDM[o] + "eingeben :>", d.EC2,
               false);
    // For KDIN 3 one set of limits serves both purposes and the second round of questions is
    // dropped. The copies must come after the three entries above, or they would take over the
    // previous values.
    if (KDIN == 3) {
        d.ES1U = d.ES2U;
        d.EC1U = d.EC2U;
        d.EC1 = d.EC2;
    } else {
        input::say_lines(s, Lines{"", " Randverzerrung für Schnittgrößen und Verformungen"});
        ask_strain(s, std::string(" Zugseite") + TEXZV[o] + "eingeben :>", d.ES1U, true);
        ask_strain(s, std::string(" Druckseite") + TEXDU[o] + "eingeben :>", d.EC1U, false);
        ask_strain(s, std::string(" Spannungsmaximum Druckseite") + TEXDV[o] + "eingeben :>", d.EC1,
                   false);
    }

    input::say_lines(
        s,
        Lines{"", "", " Eingabe der Sicherheitsbeiwerte für Beton und Bewehrungen", rule(59, '-'),
              " *****> (Bei Eingabe von 0., werden Standardwerte",
              old ? std::string(9, ' ') + "1.0 für Beton und 1.0 für Bewehrungen genommen.) <*****"
                  : std::string(9, ' ') +
                        "1.5 für Beton und 1.15 für Bewehrungen genommen.) <*****"});
    // The six words are stored as typed, zero included. When SFR is above 1 the same words are
    // read as multipliers for mean strengths; SFR itself is not touched here.
    read_real(s, {" für Grenzzustand der Tragfähigkeit bei Beton :>"}, f.SFBU);
    read_real(s, {" für Schnittgrößen,Verformungen bei Beton :>"}, f.SFBV);
    read_real(s, {" für Grenzzustand der Tragfähigkeit bei NICHT VORGESPANNTER Bewehrung :>"},
              f.SFSU);
    read_real(s, {" für Schnittgrößen,Verformungen bei NICHT VORGESPANNTER Bewehrung :>"}, f.SFSV);
    read_real(s, {" für Grenzzustand der Tragfähigkeit bei VORGESPANNTER Bewehrung :>"}, f.SFVU);
    read_real(s, {" für Schnittgrößen,Verformungen bei VORGESPANNTER Bewehrung :>"}, f.SFVV);
}

// Reads the polynomial coefficients of the concrete law, A for the ultimate limit state and B for
// section forces and deformations. A(i) and B(i) belong to the i-th power of the strain, as the
// table in SBETON shows. The callers deal with VS: SB_NEU has read it as non-zero, SBETON sets it
// to 1.
void SB_KFZ(InputState& s, int KDIN) {
    rec::SOBE& b = s.sobe;
    // Clearing first removes leftovers, for instance from a set that was dropped in SBETON, where
    // the old numbers stay in the arrays. The indices run from 1 to 4, not from 0.
    for (int i = 1; i <= 4; ++i) {
        b.AA(i) = 0.0f;
        b.BB(i) = 0.0f;
    }
    // Here one coefficient per set is asked. The others keep the zeros from above, so just the
    // linear term is left.
    if (KDIN == 3) {
        input::ask_numbers(s,
                           {"", " Koeffizient A(1) für Grenzzustand der Tragfähigkeit eingeben:",
                            " Koeffizient A(1):>"},
                           "(F20.0)", {&b.AA(1)});
        input::ask_numbers(s,
                           {"", " Koeffizient B(1) für Schnittgrößen und Verformungen eingeben:",
                            " Koeffizient B(1):>"},
                           "(F20.0)", {&b.BB(1)});
        return;
    }
    input::say_lines(s,
                     Lines{"", " 4 Koeffizienten A für Grenzzustand der Tragfähigkeit eingeben:"});
    // All four numbers are asked one at a time; a power that is not wanted is entered as 0.
    for (int i = 1; i <= 4; ++i)
        input::ask_numbers(s, {fields::line("(' Koeffizient A(',I1,') :>')", {i})}, "(F20.0)",
                           {&b.AA(i)});
    input::say_lines(s,
                     Lines{"", " 4 Koeffizienten B für Schnittgrößen und Verformungen eingeben:"});
    for (int i = 1; i <= 4; ++i)
        input::ask_numbers(s, {fields::line("(' Koeffizient B(',I1,') :>')", {i})}, "(F20.0)",
                           {&b.BB(i)});
}

// Shows the stored special concrete and corrects it in rounds: concrete values, coefficients,
// limit strains, partial factors. A table is printed before its question, and NEIN moves on to the
// next round, so one group can be changed without passing through the prompts of the others.
// Corrections act at once on the shared records and the tables are not printed again afterwards.
// The family of standards comes from LZ and cannot be changed here.
void SBETON(InputState& s, int KDIN) {
    rec::SOBE& b = s.sobe;
    rec::STEU& st = s.steu;
    rec::DEHN& d = s.dehn;
    rec::SICH& f = s.sich;
    const bool old = st.LZ() == 1;
    const std::string x19(19, ' ');
    const std::string x20(20, ' ');

    // 1. The present values.
    Lines show{"", "", " SONDERBETON", rule(11, '=')};
    if (!old) {
        // Both names are four characters wide, so the equals sign stays in the same column.
        const char* TEXEC = KDIN == 0 ? "Ec0m" : " Ecm";
        show.push_back(fields::line(
            "(' vorhandene Werte: -für Grenzzustand der Tragfähigkeit fck =',F5.0,' N/mm^2')",
            {b.FCK}));
        show.push_back(fields::line(
            "(19X,'-für Schnittgrößen und Verformungen fcm =',F5.0,' N/mm^2')", {b.FCM}));
        show.push_back(fields::line("(19X,'-Elastizitätsmodul ',A,' =',F8.3,'*10^3 N/mm^2')",
                                    {std::string(TEXEC), b.ECM}));
        show.push_back(fields::line("(19X,'-Dauerlast-/Formfaktor alfa =',F5.2,' (fcd aus fck)')",
                                    {st.ALFA()}));
        show.push_back(x20 + "(wenn 0.,wird Standardwert 0.85 gesetzt)");
        show.push_back(fields::line("(19X,'-Dauerlast-/Formfaktor alfa =',F5.2,' (bei fcm,Ecm)')",
                                    {st.ALFM()}));
        show.push_back(x20 + "(wenn 0.,wird Standardwert 1.00 gesetzt)");
        // The exponent is listed even when explicit coefficients are in use; the prompt for
        // changing it appears just for VS = 0.
        show.push_back(
            fields::line("(19X,'-Hochzahl n bei Formel Parabel-Rechteck: n =',F5.2)", {b.HOZ}));
        // The default follows the standard: n = 2.0 for KDIN 0 and 1, n = 1.0 for the remaining
        // choice 3, in line with the question in SB_NEU.
        show.push_back(x20 + (KDIN <= 1 ? "(wenn 0.,wird n = 2.0 gesetzt)"
                                        : "(wenn 0.,wird n = 1.0 gesetzt)"));
        if (KDIN == 1) {
            show.push_back(
                fields::line("(19X,'-Faktor vor Ecm bei Werkstoffgesetz fak =',F5.2)", {b.VA}));
            show.push_back(x20 + "(wenn 0.,wird Standardwert 1.05 gesetzt)");
        }
    } else {
        show.push_back(fields::line(
            "(' vorhandene Werte: -für Grenzzustand der Tragfähigkeit  Beta,R =',F5.0,' N/mm^2')",
            {b.FCK}));
        show.push_back(fields::line(
            "(19X,'-für Schnittgrößen und Verformungen Beta,Wm =',F5.0,' N/mm^2')", {b.FCM}));
        show.push_back(
            fields::line("(19X,'-Elastizitätsmodul Eb =',F8.3,'*10^3 N/mm^2')", {b.ECM}));
        show.push_back(fields::line(
            "(19X,'-Dauerlast-/Formfaktor alfa =',F5.2,' (Beta,P aus Beta,Wm)')", {st.ALFA()}));
        show.push_back(x20 + "(wenn 0.,wird Standardwert 0.7 gesetzt)");
        // With typed coefficients the Grasser factors have no part in the law, so they are left
        // out of the table.
        if (b.VS == 0.0f) {
            show.push_back(x19 + "-Faktoren im Werkstoffgesetz nach Grasser,siehe Kap. 4.3");
            show.push_back(fields::line("(20X,'a =',1P,E13.6,'; b =',E13.6,'; c =',E13.6)",
                                        {b.VA, b.VB, b.VC}));
        }
    }
    show.push_back(fields::line("(19X,'-Querdehnungszahl =',F5.2)", {st.QDZ}));
    show.push_back(x20 + "(wenn 0.,wird Standardwert 0.2 gesetzt)");
    // The number of decimals depends on the unit. A weight of 25 kN/m^3 is 0.025 MN/m^3, which two
    // decimals would show as 0.03; F8.6 prints 0.025000. Other units take their name from NDK.
    if (s.einh.KEH == 2) {
        show.push_back(fields::line("(19X,'-Eigenlast des Betons =',F7.2,' kN/m^3')", {st.GBET}));
    } else if (s.einh.KEH == 1) {
        show.push_back(fields::line("(19X,'-Eigenlast des Betons =',F8.6,' MN/m^3')", {st.GBET}));
    } else {
        show.push_back(fields::line("(19X,'-Eigenlast des Betons =',F8.6,1X,A,'/m^3')",
                                    {st.GBET, s.einh.NDK.str()}));
    }
    show.push_back(
        fields::line("(19X,'-Steuerzahl für E-Modul der Bewehrungen ERED =',F3.0)", {f.ERED}));
    show.push_back(x20 + "(0 => E-Modul bleibt unverändert (Normalfall);");
    show.push_back(std::string(26, ' ') + "sonst wird E-Modul der Bewehrungen");
    show.push_back(std::string(26, ' ') + "durch Sicherheitsbeiwert geteilt)");
    input::say_lines(s, show);

    // Built once and printed again at the start of each correction round, with an empty line in
    // front.
    Lines banner{""};
    for (const std::string& l : star_banner(70)) banner.push_back(l);

    // 2., 3. Correction of the concrete values.
    if (yes_no(s, kCorrectQuestion)) {
        input::say_lines(s, Lines{"", " Korrekturen des vorhandenen Sonderbetons", rule(40, '*')});
        input::say_lines(s, banner);
        // The last prompt line for both ERED and GBET. It contains the chapter number from KPNR,
        // so the text is put together once before the prompts.
        const std::string chapter = fields::line(
            "(' siehe Eingabe-Beschreibung Kap.',I2,',Nr.4  -  Neueingabe :>')", {st.KPNR});
        // No test for a positive number is needed against 0 here: an answer of 0 keeps the old
        // strength, so the field cannot fall back to "nothing entered".
        correct(s,
                {"",
                 fields::line(old ? "(' Vorhandene Festigkeit für Grenzzustand der Tragfähigkeit "
                                    "Beta,R =',F5.0,' N/mm^2')"
                                  : "(' Vorhandene Festigkeit für Grenzzustand der Tragfähigkeit "
                                    "fck =',F5.0,' N/mm^2')",
                              {b.FCK}),
                 " -  Neueingabe :>"},
                b.FCK);
        correct(s,
                {fields::line(old ? "(' Vorhandene Festigkeit für Verformungen und Schnittgrößen "
                                    "Beta,Wm =',F5.0,' N/mm^2')"
                                  : "(' Vorhandene Festigkeit für Verformungen und Schnittgrößen "
                                    "fcm =',F5.0,' N/mm^2')",
                              {b.FCM}),
                 " -  Neueingabe :>"},
                b.FCM);
        correct(s,
                {fields::line(old ? "(' Vorhandener E-Modul Eb =',F8.3,'*10^3 N/mm^2')"
                                  : "(' Vorhandener E-Modul Ecm =',F8.3,'*10^3 N/mm^2')",
                              {b.ECM}),
                 " -  Neueingabe :>"},
                b.ECM);
        // The branches follow the same split as in SB_NEU. ALFA is corrected in both, under its
        // different meanings, while ALFM and the exponent belong to the new standards.
        if (!old) {
            correct(s,
                    {"", " Für Grenzzustand der Tragfähigkeit fcd=alpha,c*fck :",
                     fields::line("(' vorhandener Dauerlast-/Formfaktor alpha,c =',F5.2,'  -  "
                                  "Neueingabe :>')",
                                  {st.ALFA()})},
                    st.ALFA());
            correct(s,
                    {" Für Mittelwerte der Baustoffkennwerte (Ecm,fcm) :",
                     fields::line("(' vorhandener Dauerlast-/Formfaktor alpha =',F5.2,'  -  "
                                  "Neueingabe :>')",
                                  {st.ALFM()})},
                    st.ALFM());
            // VS still has the value from before this call, because the coefficient round comes
            // later. If the coefficients are dropped there, this prompt appears the next time
            // SBETON runs.
            if (b.VS == 0.0f) {
                correct(s,
                        {"", fields::line("(' Vorhandene Hochzahl bei Formel Parabel-Rechteck n "
                                          "=',F5.2,' -  Neueingabe :>')",
                                          {b.HOZ})},
                        b.HOZ);
                // For KDIN 1 VA is the factor on Ecm; the old branch below corrects the same field
                // as Grasser factor a.
                if (KDIN == 1) {
                    correct(s,
                            {"", fields::line("(' Vorhandener Faktor vor Ecm bei Werkstoffgesetz "
                                              "fak =',F5.2,' -  Neueingabe :>')",
                                              {b.VA})},
                            b.VA);
                }
            }
        } else {
            correct(
                s,
                {"", " Für Bestimmung der Prismenfestigkeit Beta,P=alpha*Beta,Wm :",
                 fields::line("(' vorhandener Dauerlast-/Formfaktor alpha =',F5.2)", {st.ALFA()}),
                 " -  Neueingabe :>"},
                st.ALFA());
            if (b.VS == 0.0f) {
                const char* names[3] = {"a", "b", "c"};
                // The pointers run parallel to the letters above and must stay in the same order.
                // They let the loop write to the record itself, where copies would lose the
                // answers.
                float* values[3] = {&b.VA, &b.VB, &b.VC};
                for (int i = 0; i < 3; ++i) {
                    correct(s,
                            {"", fields::line(std::string("(' Vorhandener Grasser-Faktor ") +
                                                  names[i] + " =',1P,E13.6,'  - Neueingabe :>')",
                                              {*values[i]})},
                            *values[i]);
                }
            }
        }
        correct(s,
                {"", fields::line("(' Vorhandene Querdehnungszahl QDZ =',F5.2,'  - Neueingabe :>')",
                                  {st.QDZ})},
                st.QDZ);
        correct(s,
                {"", fields::line("(' Vorhandene Steuerzahl für E-Modul ERED =',F3.0)", {f.ERED}),
                 chapter},
                f.ERED);
        // SB_NEU does not itself ask for the dead weight. The value is typed in the unit named in
        // the prompt, with no conversion here.
        correct(s,
                {"",
                 fields::line("(' Vorhandene Eigenlast GBET =',F10.5,1X,A,'/m^3')",
                              {st.GBET, s.einh.NDK.str()}),
                 chapter},
                st.GBET);
    }

    // 4. Coefficients.
    if (b.VS != 0.0f) {
        // The format below prints one number and then three more, so each list has to hold exactly
        // the elements 1 to 4.
        fields::Values a, bb;
        fields::append(a, b.AA, 1, 4);
        fields::append(bb, b.BB, 1, 4);
        input::say_lines(s,
                         Lines{"", " Koeffizienten des Betonverhaltens", rule(34, '-'),
                               " für Grenzzustand der Tragfähigkeit : A(I)",
                               " für Schnittgrößen und Verformungen : B(I)",
                               std::string(15, ' ') + "Eps" + std::string(14, ' ') + "Eps^2" +
                                   std::string(13, ' ') + "Eps^3" + std::string(13, ' ') + "Eps^4",
                               fields::line("(' A(I) = ',1P,E16.8,3(2X,E16.8))", a),
                               fields::line("(' B(I) = ',1P,E16.8,3(2X,E16.8))", bb), ""});
        // RETURN has the opposite effect to the other questions: it gives up the coefficients, and
        // any other character keeps them. The name keep follows input::yes, so an empty answer
        // makes it false.
        const bool keep = yes_no(
            s, {"", " Die vorhandenen Koeffizienten können",
                " - beibehalten und anschliessend korrigiert werden ODER", " - komplett wegfallen.",
                "   (Dann werden die erforderlichen Koeffizienten",
                "   mit vorhandenen Daten vom Programm ermittelt.)", " Nur <RETURN> = Wegfall,",
                " jedes andere Zeichen = Beibehalten mit Korrektur --:>"});
        if (!keep) {
            // The coefficients stay in AA and BB but are no longer used.
            b.VS = 0.0f;
        } else if (yes_no(s, kCorrectQuestion)) {
            input::say_lines(s, banner);
            input::say_lines(
                s, Lines{"", " Koeffizienten für Grenzzustand der Tragfähigkeit ändern:"});
            // Zero keeps a coefficient, as in the other corrections. To bring one to 0, drop the
            // set and enter it afresh through SB_KFZ, which starts from zeros.
            for (int i = 1; i <= 4; ++i)
                correct(s,
                        {fields::line("(' Koeffizient A(',I1,') =',1P,E16.8,'  - Neueingabe :>')",
                                      {i, b.AA(i)})},
                        b.AA(i), "(F20.0)");
            input::say_lines(
                s, Lines{"", " Koeffizienten für Schnittgrößen und Verformungen ändern:"});
            for (int i = 1; i <= 4; ++i)
                correct(s,
                        {fields::line("(' Koeffizient B(',I1,') =',1P,E16.8,'  - Neueingabe :>')",
                                      {i, b.BB(i)})},
                        b.BB(i), "(F20.0)");
        }
    } else if (yes_no(s, {"", " Es sind bisher KEINE Koeffizienten vorhanden.",
                          " Sollen jetzt welche eingegeben werden?",
                          " Nur <RETURN> = NEIN, jedes andere Zeichen = JA --:>"})) {
        // The flag is set here because SB_KFZ leaves it alone; without it the new coefficients
        // would be stored but the built-in law would stay selected.
        b.VS = 1.0f;
        SB_KFZ(s, KDIN);
    }

    // 5. Limit strains, without a test of the sign.
    const int o = old ? 1 : 0;
    // The same names as in SB_NEU, now ending in an equals sign and eight characters wide, which
    // keeps the two columns of the table aligned.
    const char* TEXZ[2] = {"  es2u =", "  EPSZ ="};
    const char* TEXD[2] = {"  ec2u =", "  EPSD ="};
    const char* TEXDM[2] = {"   ec2 =", "  EPS2 ="};
    const char* TEXZV[2] = {"  es1u =", " EPSZV ="};
    const char* TEXDU[2] = {"  ec1u =", " EPSDU ="};
    const char* TEXDV[2] = {"   ec1 =", " EPSDV ="};
    // Formats one table row: the left number is for the ultimate limit state, the right one for
    // section forces and deformations. The scale factor 1P also holds for the second E10.2. A
    // strain of -0.0035 appears as -3.50E-03.
    const auto row = [](const char* text, const char* l1, float v1, const char* l2, float v2) {
        return fields::line("(A,A,1P,E10.2,3X,A,E10.2)",
                            {std::string(text), std::string(l1), v1, std::string(l2), v2});
    };
    input::say_lines(s, Lines{"", std::string(22, ' ') + "ZULÄSSIGE RANDVERZERRUNGEN",
                              std::string(16, ' ') + "für Grenzzustand    für Schnittgrößen",
                              std::string(16, ' ') + "der Tragfähigkeit   und Verformungen",
                              row("  Druckseite  ", TEXD[o], d.EC2U, TEXDU[o], d.EC1U),
                              row("  Zugseite    ", TEXZ[o], d.ES2U, TEXZV[o], d.ES1U),
                              row(" Maximum Druck", TEXDM[o], d.EC2, TEXDV[o], d.EC1)});
    // For KDIN 3 SB_NEU made the two sets equal. The prompts here treat the six strains one by
    // one, so a change to one set has to be repeated in the other if they are to stay equal.
    if (yes_no(s, kCorrectQuestion)) {
        input::say_lines(s, banner);
        // Builds the prompt for one strain and corrects it in place through the reference v. F10.5
        // is used here instead of the E format of the table, so -0.0035 reads as -0.00350, the
        // form in which the user types it.
        const auto strain = [&](const char* head1, const std::string& head2, const char* label,
                                float& v, bool own_line) {
            Lines p{"", head1};
            const std::string value = fields::line("(A,A,F10.5)", {head2, std::string(label), v});
            // The peak-strain texts are longer, so their input mark goes on a line of its own.
            if (own_line) {
                p.push_back(value);
                p.push_back("  - Neueingabe :>");
            } else {
                p.push_back(value + "  - Neueingabe :>");
            }
            correct(s, p, v);
        };
        const char* uls = " Vorhandene Randverzerrung im Grenzzustand der Tragfähigkeit";
        const char* sls = " Vorhandene Grenzrandverzerrung für Schnittgrößen und Verformungen";
        const char* peak = " Vorhandene Verzerrung für Spannungsmaximum Druckseite";
        // The pairing of text, label and field is made by hand in these six calls. The label must
        // come from the table that belongs to the field, for example TEXZ with ES2U and TEXZV with
        // ES1U.
        strain(uls, " Zugseite", TEXZ[o], d.ES2U, false);
        strain(uls, " Druckseite", TEXD[o], d.EC2U, false);
        strain(peak, " im Grenzzustand der Tragfähigkeit", TEXDM[o], d.EC2, true);
        strain(sls, " Zugseite", TEXZV[o], d.ES1U, false);
        strain(sls, " Druckseite", TEXDU[o], d.EC1U, false);
        strain(peak, " für Schnittgrößen und Verformungen", TEXDV[o], d.EC1, true);
    }

    // 6. Partial factors.
    input::say_lines(
        s,
        Lines{"", "", " Sicherheitsbeiwerte für Beton und Bewehrungen", rule(45, '='),
              fields::line("(' Beton für Grenzzustand der Tragfähigkeit =',F5.2)", {f.SFBU}),
              fields::line("(' Beton für Schnittgrößen und Verformungen =',F5.2)", {f.SFBV}),
              fields::line("(' schlaffe Bewehrung für Grenzzustand der Tragfähigkeit =',F5.2)",
                           {f.SFSU}),
              fields::line("(' schlaffe Bewehrung für Schnittgrößen und Verformungen =',F5.2)",
                           {f.SFSV}),
              fields::line("(' vorgespannte Bewehrung für Grenzzustand der Tragfähigkeit =',F5.2)",
                           {f.SFVU}),
              fields::line("(' vorgespannte Bewehrung für Schnittgrößen und Verformungen =',F5.2)",
                           {f.SFVV}),
              " *****> (wenn 0.,werden Standardwerte genommen)"});
    // The factors are the last round, so leaving here skips nothing else. A round added after them
    // would need this return turned into a condition.
    if (!yes_no(s, kCorrectQuestion)) return;
    input::say_lines(s, banner);
    input::say_lines(s, Lines{"", " Vorhandene Sicherheitsbeiwerte", rule(30, '-')});
    correct(s,
            {fields::line("(' - Grenzzustand der Tragfähigkeit Beton =',F5.2,'  - Neueingabe :>')",
                          {f.SFBU})},
            f.SFBU);
    correct(s,
            {fields::line("(' - Schnittgrößen,Verformungen Beton =',F5.2,'  - Neueingabe :>')",
                          {f.SFBV})},
            f.SFBV);
    // Places the text inside a quoted format literal, so it must not contain an apostrophe. The
    // input mark gets its own line because the steel texts are long; the two concrete prompts
    // above fit on one.
    const auto factor = [&](const char* text, float& v) {
        correct(s, {fields::line(std::string("('") + text + "',F5.2)", {v}), "   - Neueingabe :>"},
                v);
    };
    factor(" - Grenzzustand der Tragfähigkeit NICHT VORGESPANNTE Bewehrung =", f.SFSU);
    factor(" - Schnittgrößen,Verformungen NICHT VORGESPANNTE Bewehrung =", f.SFSV);
    factor(" - Grenzzustand der Tragfähigkeit VORGESPANNTE Bewehrung =", f.SFVU);
    factor(" - Schnittgrößen,Verformungen VORGESPANNTE Bewehrung =", f.SFVV);
}
