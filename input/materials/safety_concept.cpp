// Safety concept, creep step and material summary of the new standards.
#include "input/materials/safety_concept.hpp"

#include "input/core/dialogue.hpp"
#include "input/materials/creep_input.hpp"
#include "input/materials/material_checks.hpp"
#include "input/materials/material_texts.hpp"

namespace {

using Lines = std::vector<std::string>;

// Puts an empty string ahead of what star_banner(69) returns, so the box stands apart from the
// text above it. creep_step and partial_factor_step print it once the user has chosen to change
// something.
Lines banner() {
    Lines b{""};
    for (const std::string& l : star_banner(69)) b.push_back(l);
    return b;
}

// The prompt has to go out before the answer is read from the same state. The questions in this
// file are worded so that RETURN alone means NEIN and leaves the stored data as it is.
bool yes_no(InputState& s, const Lines& prompt) {
    input::ask(s, prompt);
    return input::yes(input::answer(s));
}

// Passes the address of the field to the dialogue, so an accepted answer lands in the record
// without a further assignment. The prompt text shows the present value and must therefore be
// built before this call, as the callers do.
void correct(InputState& s, const Lines& prompt, float& value) {
    input::ask_correction(s, prompt, "(F10.0)", {&value});
}

// Builds a format for a single number. The text " gamma,R =" with F5.2 becomes (' gamma,R
// =',F5.2), and 1.3 prints as " 1.30". The text stands between single quotes, so an apostrophe
// inside it would end the literal early and spoil the format.
std::string with_value(const std::string& text, float v, const char* field = "F5.2") {
    return fields::line("('" + text + "'," + field + ")", {v});
}

// Zero marks a factor as "not given": the lists print the default beside it, and material_summary
// puts 1.5 in place of a zero SFBU or SFBV. Clearing therefore means "back to the defaults" under
// either concept.
void clear_factors(rec::SICH& f) {
    f.SFBU = f.SFBV = f.SFSU = f.SFSV = f.SFVU = f.SFVV = 0.0f;
}

}  // namespace

// The field widths follow the number of digits. A three-digit strength does not fit I2, and a
// two-digit one in I3 would leave a blank after the slash or the C. The second case needs to test
// IBW1 alone, because both numbers below 100 were dealt with by the first.
std::string class_name(int IBW1, int IBW2) {
    const char* format = IBW1 < 100 && IBW2 < 100 ? "('C',I2,'/',I2)"
                         : IBW1 < 100             ? "('C',I2,'/',I3)"
                                                  : "('C',I3,'/',I3)";
    return fields::line(format, {IBW1, IBW2});
}

// SFR decides which concept is in force: up to 1 the partial factors, above 1 the uniform factor
// gamma_R. The announcement describes the stored state, before any new answer, and the context is
// read for the standard alone.
void concept_question(InputState& s, const NewStandardContext& c) {
    rec::SICH& f = s.sich;
    Lines head;
    if (f.SFR <= 1.0f) {
        head = {"", " ***> Berechnung mit Teilsicherheitsbeiwerten gamma,c und gamma,s und   <***",
                " ***> Mittelwerten der Baustoffkennwerte (z.B. fcm/gamma,c;Ecm/gamma,c) <***"};
        // The standard changes just the reference line under the two heading lines. A KDIN other
        // than 0, 1 or 3 gets the heading without a reference.
        if (c.KDIN == 0)
            head.push_back(
                " ***> gemäß DIN1045-1:2008-08, Abschnitt 8.6.1(7) und Heft 525 DAfStb   <***");
        if (c.KDIN == 1)
            head.push_back(
                " ***> gemäß DIN EN 1992-1-1/NA:2011-01,Abschnitt 5.8.6(3) und H.600 DAfStb <***");
        if (c.KDIN == 3)
            head.push_back(
                " *****> nach Eurocode 2 DAfStb-Richtlinie Ultrahochfester Beton,2022  <*****");
    } else {
        head = {"", " ***> Berechnung mit einheitlichem Sicherheitsbeiwert gamma,R <***",
                " ***> und rechnerischen Festigkeiten (z.B. fc,R;fy,R;fp,R)    <***"};
        if (c.KDIN == 0)
            head.push_back(" ***> gemäß DIN1045-1:2008-08,8.5.1(4)  und Heft 525 DAfStb   <***");
        if (c.KDIN == 1)
            head.push_back(" ***> gemäß DIN EN 1992-1-1/NA:2011-01,5.7 und H. 600 DAfStb <***");
    }
    input::say_lines(s, head);
    // On NEIN both SFR and the six factors stay untouched, so corrections made earlier survive a
    // second pass through the editor.
    if (!yes_no(s, {"", " Soll dies korrigiert werden ?",
                    " Nur <RETURN> = NEIN , jedes andere Zeichen = JA :>"}))
        return;
    // Read directly: an empty answer is 0, the partial-factor concept. A change of
    // concept gives the six words their other meaning, so they are cleared.
    float SFR = 0.0f;
    input::ask_numbers(
        s,
        {"", with_value(" vorhandener Sicherheitsbeiwert gamma,R =", f.SFR) + "  -  Neueingabe :>"},
        "(F10.0)", {&SFR});
    // The clearing does not compare old and new values. Typing 1.3 over a stored 1.3 also sets the
    // six factors back to 0, and they have to be entered again if they differed from the defaults.
    f.SFR = SFR;
    clear_factors(f);
}

// Returns the lines without printing them, so output is left to the caller. Here the SICH words
// are multipliers and not divisors: by the labels, fyk = 500 with SFSV = 1.10 gives fyR = 550, and
// SFSU = 1.05 then gives ftR = 577.5. Stored zeros are shown as 0.00 with the default beside them.
Lines uniform_factor_list(InputState& s, const NewStandardContext& c) {
    const rec::SICH& f = s.sich;
    Lines l{"",
            "",
            " * Berechnung mit rechnerischen Mittelwerten der Baustofffestigkeiten *",
            fields::line("(' *        einheitlicher Teilsicherheitsbeiwert gamma,R =',F5.2,9X,'*')",
                         {f.SFR}),
            " vorhandene Faktoren zur Ermittlung der Mittelwerte :",
            with_value(" Faktor zur Ermittlung von fcR aus (alpha*fck)=", f.SFBU),
            std::string(22, ' ') + "(wenn 0., voreingestellt 0,85)",
            with_value(c.KDIN == 0 ? " Faktor für Ecm bei Werkstofflinie (Ecm=Faktor*Ec0) ="
                                   : " Faktor für EcR bei Werkstofflinie (EcR=Faktor*Ecm) =",
                       f.SFBV),
            std::string(28, ' ') + "(wenn 0., voreingestellt 0,85)",
            with_value(" Faktor zur Ermittlung von  ftR aus fyR =", f.SFSU) +
                " (wenn 0., voreingestellt 1,05)",
            with_value(" Faktor zur Ermittlung von  fyR aus fyk =", f.SFSV) +
                " (wenn 0., voreingestellt 1,10)",
            with_value(" Faktor zur Ermittlung von  fpR aus fpk =", f.SFVU) +
                " (wenn 0., voreingestellt 1,10)",
            with_value(" Faktor zur Ermittl. von fp0,1R aus fp0,1k =", f.SFVV) +
                " (wenn 0., voreingestellt 1,10)"};
    return l;
}

// Asks for gamma_R and then for the factors in the same order as uniform_factor_list shows them.
// KDIN changes the wording for SFBV, not the field that is written: the modulus is scaled from Ec0
// for KDIN 0 and from Ecm otherwise.
void uniform_factor_prompts(InputState& s, const NewStandardContext& c) {
    rec::SICH& f = s.sich;
    // A typed gamma_R of 1 or less is stored like any other value.
    correct(s,
            {"", with_value(" einheitlicher Teilsicherheitsbeiwert gamma,R =", f.SFR) +
                     "  -  Neueingabe :>"},
            f.SFR);
    correct(s,
            {"", with_value(" Faktor für Betonfestigkeit fcR aus fck =", f.SFBU),
             " wenn 0., Standardvorgabe = 0,85  -  Neueingabe :>"},
            f.SFBU);
    correct(s,
            {"",
             with_value(c.KDIN == 0 ? " Faktor für Ecm bei Werkstofflinie (Ecm=Faktor*Ec0) ="
                                    : " Faktor für EcR bei Werkstofflinie (EcR=Faktor*Ecm) =",
                        f.SFBV),
             " wenn 0., Standardvorgabe = 0,85",
             " außer 0.85 sollte 1.0 gewählt werden  -  Neueingabe :>"},
            f.SFBV);
    correct(s,
            {"", with_value(" Faktor für Zugfestigkeit ftR aus fyR =", f.SFSU),
             " wenn 0., Standardvorgabe = 1,05  -  Neueingabe :>"},
            f.SFSU);
    correct(s,
            {"", with_value(" Faktor für Fliessgrenze fyR aus fyk =", f.SFSV),
             " wenn 0., Standardvorgabe = 1,10  -  Neueingabe :>"},
            f.SFSV);
    correct(s,
            {"", with_value(" Faktor für Zugfestigkeit fpR aus fpk =", f.SFVU),
             " wenn 0., Standardvorgabe = 1,10  -  Neueingabe :>"},
            f.SFVU);
    correct(s,
            {"", with_value(" Faktor für Fliessgrenze fp0,1R aus fp0,1k =", f.SFVV),
             " wenn 0., Standardvorgabe = 1,10  -  Neueingabe :>"},
            f.SFVV);
}

// Shows phi,ef, lets it be replaced, and goes on to the creep data when the resulting value is
// negative. The context is not const here because PHIEFF is written back for the caller.
void creep_step(InputState& s, NewStandardContext& c) {
    Lines l{
        "",
        " Angaben zum Kriechen des Betons",
        " " + std::string(33, '-'),
        with_value(" Vorhandene Kriechzahl phi,ef =", c.PHIEFF, c.PHIEFF > 0.0f ? "F5.2" : "F5.0") +
            " mit folgender Bedeutung:",
        "   =0. -> Es wird kein Kriechen berücksichtigt.",
        "   >0. -> ist die effektive Kriechzahl."};
    // The choice "computed" is offered in the text for YJTV = 1 alone; whether a typed number is
    // accepted is decided by creep_ok, not by this line.
    if (s.steu.YJTV == 1)
        l.push_back(
            "  =-1. -> Effektive Kriechzahl wird berechnet (weitere Angaben erforderlich).");
    input::say_lines(s, l);
    // Kept so that the test further down can tell a newly chosen negative value from one that was
    // there already.
    const float before = c.PHIEFF;
    if (yes_no(s, {"", " Soll dies geändert werden ?",
                   " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"})) {
        // A local variable takes the answer while creep_ok checks it, so PHIEFF changes once, with
        // the accepted number.
        float v = 0.0f;
        input::ask_numbers(s, {"   -  Neueingabe phi,ef :>"}, "(F10.0)", {&v},
                           [&] { return creep_ok(v); });
        c.PHIEFF = v;
    }
    // Zero means no creep and a positive number is used as it stands; neither needs the data for a
    // computation.
    if (c.PHIEFF >= 0.0f) return;
    // The question appears when the negative value is unchanged, since its data may exist already.
    // Going from 0 to -1 skips it and leads straight to the entry; typing -1 over -1 counts as
    // unchanged and asks. The order of the && matters, because yes_no reads an answer.
    if (c.PHIEFF == before &&
        !yes_no(s, {"", " Sollen die Daten für die Berechnung der Kriechzahl korrigiert werden ?",
                    " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"}))
        return;
    input::say_lines(s, banner());
    if (c.KDIN == 3) {
        UHFB_KRI(s);
    } else {
        BETKS(s);
    }
}

// Counterpart of the uniform-factor list and prompts for the partial-factor concept. Words ending
// in U serve the ultimate limit state, those ending in V the section forces and deformations. The
// context parameter is not used.
void partial_factor_step(InputState& s, const NewStandardContext&) {
    rec::SICH& f = s.sich;
    input::say_lines(
        s,
        Lines{"", "", " Sicherheitsbeiwerte für Beton und Bewehrungen", " " + std::string(45, '='),
              with_value(" Beton für Grenzzustand der Tragfähigkeit =", f.SFBU) +
                  " (wenn 0., voreingestellt 1,5)",
              with_value(" Beton für Schnittgrößen und Verformungen =", f.SFBV) +
                  " (wenn 0., voreingestellt 1,5)",
              with_value(" schlaffe Bewehrung für Grenzzustand der Tragfähigkeit =", f.SFSU),
              std::string(32, ' ') + "(wenn 0., voreingestellt 1,15)",
              with_value(" schlaffe Bewehrung für Schnittgrößen und Verformungen =", f.SFSV),
              std::string(32, ' ') + "(wenn 0., voreingestellt 1,15)",
              with_value(" vorgespannte Bewehrung für Grenzzustand der Tragfähigkeit =", f.SFVU),
              std::string(36, ' ') + "(wenn 0., voreingestellt 1,15)",
              with_value(" vorgespannte Bewehrung für Schnittgrößen und Verformungen =", f.SFVV),
              std::string(36, ' ') + "(wenn 0., voreingestellt 1,15)", ""});
    if (!correction_question(s)) return;
    input::say_lines(s, banner());
    // Takes v by reference: the same field supplies the number in the prompt and receives the
    // answer.
    const auto factor = [&](const char* text, const char* tail, float& v) {
        correct(s, {"", " Vorhandener Sicherheitsbeiwert", with_value(text, v), tail}, v);
    };
    const char* concrete = " wenn 0. , Standardvorgabe = 1,5  -  Neueingabe :>";
    const char* steel = " wenn 0. , Standardvorgabe = 1,15  -  Neueingabe :>";
    factor(" Grenzzustand der Tragfähigkeit Beton =", concrete, f.SFBU);
    factor(" Schnittgrößen,Verformungen Beton =", concrete, f.SFBV);
    factor(" Grenzzustand der Tragfähigkeit SCHLAFFE Bewehrung =", steel, f.SFSU);
    factor(" Schnittgrößen,Verformungen SCHLAFFE Bewehrung =", steel, f.SFSV);
    factor(" Grenzzustand der Tragfähigkeit VORGESPANNTE Bewehrung =", steel, f.SFVU);
    factor(" Schnittgrößen,Verformungen VORGESPANNTE Bewehrung =", steel, f.SFVV);
}

// Computes fc,d, fc,m and Ec,m for display and changes nothing in the state. The formula is
// printed with its inputs, so the text must use the same defaulted copies as the calculation.
void material_summary(InputState& s, const NewStandardContext& c) {
    // The defaults go into these copies only.
    const float FP = s.steu.ALFA() <= 0.0f ? 0.85f : s.steu.ALFA();
    const float FM = s.steu.ALFM() <= 0.0f ? 1.0f : s.steu.ALFM();
    const float SU = s.sich.SFBU <= 0.0f ? 1.5f : s.sich.SFBU;
    const float SV = s.sich.SFBV <= 0.0f ? 1.5f : s.sich.SFBV;
    const float BETR = s.werk.BETR;
    const float BETP = s.werk.BETP;
    const float G = c.GAMCS;
    // With FP = 0.85, BETR = 30, G = 1 and SU = 1.5 this gives 25.5 / 1.5 = 17. With BETR = 90 and
    // G = 1.1 it is 76.5 / 1.65 = 46.36.
    const float fcd = FP * BETR / (G * SU);
    const float fcm = FM * BETP / (G * SV);
    const float ecm = FM * c.ECC / (G * SV);
    // KEH selects the number format and the unit label; the values are not converted here and must
    // already be in that unit.
    const bool kn = s.einh.KEH == 2;
    const std::string F = kn ? "F8.0" : "F7.2";
    // The inner quotes belong to the value, because U is spliced into the formats below as a
    // literal.
    const std::string U = kn ? "' kN/m^2'" : "' MN/m^2'";
    Lines l{"", " Werkstoffkennwerte für " + class_name(c.IBW1, c.IBW2),
            " " + std::string(32, '=')};
    // A factor G above 1 appears in the printed divisor; with G = 1 it would add nothing and the
    // shorter form is used.
    if (G > 1.0f) {
        l.push_back(fields::line("(' Grenzzust. der Tragfähigkeit fc,d=',F4.2,'*'," + F +
                                     ",'/(',F4.2,'*',F4.2,')='," + F + "," + U + ")",
                                 {FP, BETR, SU, G, fcd}));
        l.push_back(fields::line("(' Schnittgrössen, Verformungen fc,m=',F4.2,'*'," + F +
                                     ",'/(',F4.2,'*',F4.2,')='," + F + "," + U + ")",
                                 {FM, BETP, SV, G, fcm}));
        // The scale factor 2P puts two digits before the point of the E field. It stays in force
        // for later fields, so 0P has to cancel it before F4.2, or the factors would print a
        // hundred times too large.
        l.push_back(
            fields::line("(' Elastizitätsmodul Ec,m =',F5.2,' *',2P,E10.3,'/(',0P,F4.2,"
                         "'*',F4.2,')=',2P,E10.3," +
                             U + ")",
                         {FM, c.ECC, SV, G, ecm}));
    } else {
        l.push_back(fields::line("(' Grenzzustand der Tragfähigkeit  fc,d =',F5.2,'*'," + F +
                                     ",' /',F5.2,' ='," + F + "," + U + ")",
                                 {FP, BETR, SU, fcd}));
        l.push_back(fields::line("(' Schnittgrössen und Verformungen fc,m =',F5.2,'*'," + F +
                                     ",' /',F5.2,' ='," + F + "," + U + ")",
                                 {FM, BETP, SV, fcm}));
        l.push_back(
            fields::line("(' Elastizitätsmodul Ec,m =',F5.2,' *',2P,E10.3,' /',0P,F5.2,"
                         "' =',2P,E10.3," +
                             U + ")",
                         {FM, c.ECC, SV, ecm}));
    }
    input::say_lines(s, l);
}
