// Strength class and standard of a new concrete entry.
#include "input/materials/class_entry.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "analysis/core/scroll.hpp"
#include "analysis/materials/class_tables.hpp"
#include "input/core/dialogue.hpp"
#include "input/materials/creep_input.hpp"
#include "input/materials/material_checks.hpp"

namespace {

using Lines = std::vector<std::string>;

// Leads the user to a concrete class and a design standard, and asks for the values the standard
// needs. BETEIN chooses the route by NNN: 0 offers all classes, 1 the normal ones, a higher number
// changes the standard of an existing entry and a negative one offers the old classes. The class
// code ends up in BN and the standard in KDIN, which stays at -1 for old and special concretes.
// For the newer classes DINWAL then asks for modulus, creep and, except under the guideline for
// ultra-high-performance concrete, the safety concept. Records must be cleared before these
// questions, not after.
std::string stars(int n) {
    return " " + std::string(static_cast<std::size_t>(n), '*');
}
std::string dashes(int n) {
    return " " + std::string(static_cast<std::size_t>(n), '-');
}

// The tail is pasted inside a quoted text of the format, so it must not contain a single
// apostrophe, which would end that text early. It also has to bring the closing bracket: with KPNR
// = 4 and the tail ',Nr.6)' the line ends in 'Kap. 4,Nr.6)'.
std::string chapter(InputState& s, const char* tail) {
    return fields::line(std::string("(' (siehe Eingabe-Beschreibung Kap.',I2,'") + tail + "')",
                        {s.steu.KPNR});
}

// Every word of the material records back to "nothing entered".
void reset_materials(InputState& s, float& BN, float& EC, float& PHIEFF, float& ALFE, int& KDIN) {
    // Sets the caller's own variables as well as the records in s, as both together describe the
    // material. Anything left out here would carry over from the concrete entered before.
    BN = 0.0f;
    s.werk = rec::WERK{};
    rec::KRZA& k = s.krza;
    k.RH = 0.0f;
    k.TEND = 0.0f;
    for (int i = 1; i <= 5; ++i) {
        k.TC(i) = 0.0f;
        k.DTC(i) = 0.0f;
    }
    s.sobe = rec::SOBE{};
    // The seven words after FKMZ.
    for (int i = 4; i <= 10; ++i) s.steu.real(i) = 0.0f;
    for (int i = 1; i <= 13; ++i) s.dehn.real(i) = 0.0f;
    for (int i = 1; i <= 9; ++i) s.sich.real(i) = 0.0f;
    s.fasr.ALFACF = 0.0f;
    s.fasr.GAMACF = 0.0f;
    s.fasr.FKAP = 0.0f;
    s.fasr.BETA = 0.0f;
    for (int i = 1; i <= 6; ++i) s.uhfb.real(i) = 0.0f;
    // The mark is -1, not 0, so a cleared record can be told from one in which 0 was entered.
    s.fasr.FLK = -1.0f;  // no fibre data
    s.steu.GBET = 0.0f;
    EC = 0.0f;
    PHIEFF = 0.0f;
    k.K1 = 0;
    k.K2 = 0;
    k.ZK = " ";
    ALFE = 0.0f;
    // Lies outside the answers 0, 1 and 3 of the standard question. Old and special classes never
    // reach that question, so for them -1 remains as the result.
    KDIN = -1;
}

Lines old_class_list() {
    fields::Values v;
    for (float c : old_class_codes()) v.emplace_back(c);
    return {"",
            " Gespeicherte Festigkeitsklassen nach DIN 1045:1988 :", fields::line("(4F5.0)", v)};
}

// Rows count from 1 and the classes of the guideline stand at the end of the catalogue, so the
// loop runs from kFirstUhpcRow up to and including the size.
Lines uhpc_class_list() {
    fields::Values v;
    for (int row = kFirstUhpcRow; row <= static_cast<int>(kCClasses.size()); ++row)
        v.emplace_back(new_class_code(row));
    return {"", " Gespeicherte Festigkeitsklassen nach Eurocode 2",
            " mit DAfStb-Richtlinie Ultrahochfester Beton,2022:", fields::line("(3F9.0)", v)};
}

// Comparing floats for equality works here because the codes are whole numbers, which a float
// holds exactly up to 2^24: 3037. typed equals the 3037 of the table. Both row limits are
// included, and an empty range gives false.
bool in_rows(float BN, int first, int last) {
    for (int row = first; row <= last; ++row)
        if (BN == new_class_code(row)) return true;
    return false;
}

// Looks the number up among the codes taken from the catalogue, so a class added there is accepted
// here and listed without a further change.
bool old_class(float BN) {
    const std::vector<float> codes = old_class_codes();
    return std::find(codes.begin(), codes.end(), BN) != codes.end();
}

// The class prompt; an answer that is no number gets the class message too.
float ask_class(InputState& s) {
    float BN = 0.0f;
    input::ask_numbers(s, {"", " Betonfestigkeitsklasse eingeben :>"}, "(F10.0)", {&BN}, {},
                       {{" ****> Betonfestigkeitsklasse ist falsch!! <****"}, true, true, false});
    return BN;
}

void wrong_class(InputState& s) {
    input::say_lines(s, Lines{"", " ****> Betonfestigkeitsklasse ist falsch!! <****"});
}

void old_standard_banner(InputState& s) {
    input::say_lines(
        s, Lines{"", " *** Berechnung nach DIN 1045:1988 und DIN 4227:1988 ***", stars(55)});
}

// Asks a class until `accept` takes it (the lists are not written again).
template <typename Accept>
float class_until(InputState& s, Accept accept) {
    // The loop ends only with an accepted class, so callers may rely on the result being one that
    // their test has passed.
    for (;;) {
        const float BN = ask_class(s);
        if (accept(BN)) return BN;
        wrong_class(s);
    }
}

void read_real(InputState& s, const Lines& prompt, float& value,
               const std::function<bool(float)>& ok = {}) {
    // An empty function means that no check is wanted. It must be tested first, since calling an
    // empty std::function throws an exception.
    input::ask_numbers(s, prompt, "(F10.0)", {&value}, [&] { return !ok || ok(value); });
}

Lines creep_minus_one_lines(InputState& s) {
    // With YJTV = 0 the choice of -1 is not shown, and the callers then insert an empty list,
    // which leaves their prompt as it is.
    if (s.steu.YJTV == 0) return {};
    return {"   -1. -> Die effektive Kriechzahl soll vom Programm berechnet werden.",
            "          Für diese Berechnung müssen die erforderlichen Werte",
            "          dann noch zusätzlich eingegeben werden."};
}

}  // namespace

std::vector<float> old_class_codes() {
    // B25, B35, B45, B55: the B rows of the catalogue in reverse order.
    std::vector<float> codes;
    // Runs backwards with a signed row, and so ends cleanly after row 1; an unsigned counter would
    // never fall below 0.
    for (int row = static_cast<int>(kBClassNames.size()); row >= 1; --row) {
        const std::string name = kBClassNames[static_cast<std::size_t>(row - 1)];
        // Drops the letter in front and converts the rest, so B25 becomes 25. Each name must have
        // digits after its first character, otherwise stoi throws an exception.
        codes.push_back(static_cast<float>(std::stoi(name.substr(1))));
    }
    return codes;
}

// The row counts from 1. The code joins the two strengths of the class name, so C30/37 has the
// code 3037, the number the user is asked to type.
float new_class_code(int row) {
    return static_cast<float>(c_class_code(row));
}

Lines normal_class_list() {
    fields::Values first, second;
    // The first format has room for seven numbers and the second for eight; this is why the list
    // is split after row 7. Rows from kFirstUhpcRow on are left out, as they have a list of their
    // own.
    for (int row = 1; row <= 7; ++row) first.emplace_back(new_class_code(row));
    for (int row = 8; row < kFirstUhpcRow; ++row) second.emplace_back(new_class_code(row));
    return {"", " Gespeicherte Festigkeitsklassen nach DIN 1045-1:2008-08",
            " und nach DIN EN 1992-1-1:2011-01 :", fields::line("(6F7.0,F8.0)", first),
            fields::line("(6F7.0,F8.0,F9.0)", second)};
}

void standard_question(InputState& s, int NN, int& KDIN) {
    // NN controls the question: above 0 the caller has already set KDIN and it stays untouched, 0
    // offers all three standards, and below 0 only 0 and 1 are offered.
    if (NN > 0) return;
    const bool with_uhpc = NN == 0;
    const Lines prompt =
        with_uhpc ? Lines{"", " Wahl, ob Berechnung nach DIN1045-1:2008-08 (=0) oder",
                          " nach DIN EN 1992-1-1:2011-01 (=1) oder",
                          " nach Eurocode 2 DAfSTB-Richtlinie Ultrahochfester Beton (=3) erfolgen "
                          "soll .",
                          " Steuerzahl 0, 1 oder 3 eingeben :>"}
                  : Lines{"", " Wahl, ob Berechnung nach DIN1045-1:2008-08 (=0) oder",
                          " nach DIN EN 1992-1-1:2011-01 (=1) erfolgen soll .",
                          " Steuerzahl 0 oder 1 eingeben :>"};
    const input::Refusal refusal{
        {" ***> Fehlerhafte Eingabe !",
         with_uhpc ? "      Nur  0, 1 oder 3  erlaubt - Bitte neu eingeben !! <***"
                   : "      Nur  0  oder  1 erlaubt - Bitte neu eingeben !! <***"},
        true,
        true,
        false};
    int k = 0;
    // The answer 3 passes only where the prompt offered it. The number goes through a local
    // variable, so KDIN changes only once an answer has been accepted.
    input::ask_numbers(
        s, prompt, "(I10)", {&k}, [&] { return k == 0 || k == 1 || (with_uhpc && k == 3); },
        refusal);
    KDIN = k;
}

void DINWAL(InputState& s, int NN, float& EC, float& PHIEFF, float& ALFE, int& KDIN) {
    // Must come first, because every question below depends on KDIN.
    standard_question(s, NN, KDIN);
    const Lines minus_one = creep_minus_one_lines(s);

    if (KDIN == 0) {
        input::say_lines(
            s, Lines{"",
                     " *** Berechnung nach DIN 1045-1:2008-08  und Heft 525 DAfStb,Sept. 2003 "
                     "***",
                     stars(74), "", " Für das Beton-Werkstoffverhalten sind noch anzugeben:"});
        // A 0 stands for the normal case of quartzite aggregate. It is kept as 0 here and not
        // replaced by 1, so a reader of ALFE has to expect it.
        read_real(s,
                  {"", " - Beiwert alfa,E für die Gesteinskörnung zur Ermittlung des E-Moduls Ecm",
                   "   (siehe Heft 525, Gl. H9.3 und Tabelle H9.1)",
                   "   Für den Normalfall von quarzitischen Zuschlägen ist alfa,E = 1,0 .",
                   "   Für diesen Normalfall wird deshalb bei Eingabe von 0. oder nur <RETURN> ",
                   "   alfa,E gleich eins gesetzt. - Eingabe :>"},
                  ALFE, aggregate_factor_ok);
        // EC holds a choice as well as a value: 0 means the formula, 1 the table, any other number
        // is the modulus itself. Until this has been resolved it must not be used as a modulus.
        read_real(s,
                  {"", " - Wahl, ob bei der Bestimmung der Spannungs-Dehnungs-Linie des Betons",
                   "   für Ec0m der Tabellen- oder der Formelwert nach Tabelle 9,Zeile 7a,",
                   "   genommen werden soll.",
                   "   Eine Eingabe von 0. heißt Formelwert, von 1. Tabellenwert.",
                   "   Bei einer anderen Eingabe wird der eingegebene Wert als Ec0m genommen !",
                   "   Eingabe :>"},
                  EC, modulus_choice_ok);
        Lines creep{"",
                    " - Berücksichtigung des Kriechens in Anlehnung an DIN EN 1992-1-1:2011-01,",
                    "   Abschn. 5.8.6(4) und 5.8.4, bei der Spannungs-Dehnungs-Linie des Betons",
                    "   mittels einer effektiven Kriechzahl phi,ef:",
                    "    0. -> Es wird kein Kriechen berücksichtigt.",
                    "   >0. -> Eingabe der effektiven Kriechzahl."};
        // The lines about -1 go in before the closing prompt, so that the request for input
        // remains the last line whether or not they are present.
        creep.insert(creep.end(), minus_one.begin(), minus_one.end());
        creep.push_back("   Eingabe :>");
        read_real(s, creep, PHIEFF, creep_ok);
        // A negative number is no creep coefficient but the request to have it calculated. The
        // further values needed for that are asked at once, before the safety concept.
        if (PHIEFF < 0.0f) BETKS(s);
        input::say_lines(s, Lines{"", " Eingabe für das Sicherheitskonzept :", dashes(36),
                                  chapter(s, ",Nr.6)")});
        // No check is passed, so any number is taken. According to the prompt 0 selects the usual
        // method with partial safety factors, and a value above 1 is taken as the single factor
        // Gamma,R: 1.3 would mean Gamma,R = 1.3.
        read_real(
            s,
            {" --> Berechnung nach DIN1045-1:2008-08,8.6.1(7), nach der üblichen Methode mit",
             "     Mittelwerten der Baustoffkennwerte (z.B. Ecm) für die Steifigkeitsermittlung",
             "     und einer Überprüfung der Grenztragfähigkeit mit Bemessungswerten (z.B. fck)",
             "     unter Beachtung der Teilsicherheitsbeiwerte (z.B. Gamma,c ; Gamma,s)",
             "     >>> folgende Eingabe ist 0. oder <RETURN>", "",
             " --> Berechnung nach DIN1045-1:2008-08,8.5.1(4), mit rechnerischen Mittelwerten",
             "     der Baustofffestigkeiten (z.B. fcR,fyR,fpR)",
             "     und einem einheitlichen Teilsicherheitsbeiwert (Gamma,R)",
             "     >>> folgende Eingabe wird für einen Wert >1. als Gamma,R angesehen !!!", "",
             " Eingabe des Sicherheitsbeiwerts :>"},
            s.sich.SFR);
        // This standard is complete here. The rest of the function belongs to the two standards
        // based on Eurocode 2, which share most of their questions.
        return;
    }

    // The table names are four characters long, with a leading blank, to fill the A4 field of the
    // prompt below.
    std::string table = " 3.1";
    if (KDIN == 1) {
        input::say_lines(
            s,
            Lines{"", " *** Berechnung nach DIN EN 1992-1-1:2011-01  und Heft 600 DAfStb,2012 ***",
                  stars(72), "", " Für das Beton-Werkstoffverhalten sind noch anzugeben:"});
        read_real(s,
                  {" - Beiwert alfa,E für die Gesteinskörnung zur Ermittlung des E-Moduls Ecm",
                   "   (siehe Abschnitt 3.1.3(2)  und hierzu Heft 600)",
                   "   Für den Normalfall von quarzitischen Zuschlägen ist alfa,E = 1,0 .",
                   "   Für diesen Normalfall wird deshalb bei Eingabe von 0. oder nur <RETURN> ",
                   "   alfa,E gleich eins gesetzt. - Eingabe :>"},
                  ALFE, aggregate_factor_ok);
    } else if (KDIN == 3) {
        input::say_lines(
            s, Lines{"", " ***           Berechnung nach DIN EN 1992-1-1:2011-01           ***",
                     " *** mit Eurocode 2 DAfStb-Richtlinie Ultrahochfester Beton,2022 ***",
                     stars(70), "", " Für das Beton-Werkstoffverhalten sind noch anzugeben:"});
        // Under the guideline no aggregate factor is asked, so ALFE keeps the value it had on
        // entry; only the table named in the next prompt changes.
        table = " R.2";
    }
    // One question for both standards, with the same double meaning of EC as above: 0 formula, 1
    // table, otherwise the modulus itself.
    read_real(s,
              {"", " - Wahl, ob bei der Bestimmung der Spannungs-Dehnungs-Linie des Betons",
               fields::line("('   für Ecm der Tabellen- oder der Formelwert nach Tabelle',A4,"
                            "',Zeile 7,')",
                            {table}),
               "   genommen werden soll.",
               "   Eine Eingabe von 0. heißt Formelwert, von 1. Tabellenwert.",
               "   Bei einer anderen Eingabe wird der eingegebene Wert als Ecm genommen !",
               "   Eingabe :>"},
              EC, modulus_choice_ok);
    // Only the first lines, with the clause that applies, depend on the standard. The explanation
    // of the numbers is common to both and is added behind them.
    Lines creep;
    if (KDIN == 1) creep = {"", " - Berücksichtigung des Kriechens nach 5.8.6(4) und 5.8.4"};
    if (KDIN == 3) creep = {"", " - Berücksichtigung des Kriechens nach 3.1.4"};
    const Lines rest{"   bei der Spannungs-Dehnungs-Linie des Betons",
                     "   mittels einer effektiven Kriechzahl phi,ef:",
                     "   =0. -> Es wird kein Kriechen berücksichtigt.",
                     "   >0. -> Eingabe der effektiven Kriechzahl."};
    creep.insert(creep.end(), rest.begin(), rest.end());
    creep.insert(creep.end(), minus_one.begin(), minus_one.end());
    creep.push_back("   Eingabe :>");
    read_real(s, creep, PHIEFF, creep_ok);
    // A negative answer again asks for the calculation, but the guideline has its own set of creep
    // values, so the branch must follow KDIN.
    if (PHIEFF < 0.0f) {
        if (KDIN == 3) {
            UHFB_KRI(s);
        } else {
            BETKS(s);
        }
    }
    // For the guideline the questions end here: the safety factor is not asked and SFR keeps what
    // it held.
    if (KDIN != 1) return;
    input::say_lines(
        s, Lines{"", " Eingabe für das Sicherheitskonzept :", dashes(36), chapter(s, ",Nr.6)")});
    // As for the older standard, the number decides the method: 0 for partial safety factors,
    // above 1 for the single factor Gamma,R.
    read_real(s,
              {" --> Berechnung gemäß DIN EN 1992-1-1/NA:2011-01,5.8.6(3),",
               "     nach der üblichen Methode mit Mittelwerten der Baustoffkennwerte (z.B. Ecm)",
               "     für die Steifigkeitsermittlung und einer Überprüfung der Grenztragfähigkeit",
               "     mit Bemessungswerten (z.B. fck) unter Beachtung der Teilsicherheitsbeiwerte",
               "     (z.B. Gamma,c ; Gamma,s)", "     >>> folgende Eingabe ist 0. oder <RETURN>",
               "", " --> Berechnung nach DIN EN 1992-1-1/NA:2011-01,5.7,",
               "     mit rechnerischen Mittelwerten der Baustofffestigkeiten (z.B. fcR,fyR,fpR)",
               "     und einem einheitlichen Teilsicherheitsbeiwert (Gamma,R)",
               "     >>> folgende Eingabe wird für einen Wert >1. als Gamma,R angesehen !!!", "",
               " Eingabe des Sicherheitsbeiwerts :>"},
              s.sich.SFR);
}

void BETEIN(InputState& s, float& BN, int NNN, float& EC, float& PHIEFF, float& ALFE, int& KDIN) {
    // Also true for negative NNN. For NNN above 1 nothing may be cleared, because the change of
    // standard starts from the present class and the present KDIN.
    if (NNN <= 1) reset_materials(s, BN, EC, PHIEFF, ALFE, KDIN);

    // Asked on every route, before the class. It has to stand behind the reset, which sets GBET to
    // 0 and would wipe out the answer.
    if (s.steu.YJTV != 0) {
        s.units.write(s.einaus.NDA,
                      {"", " ***> WICHTIG : Zahlen mit einem Komma trennen !",
                       "                Datenzeile mit einem Komma abschliessen ! <***", ""});
        read_real(s,
                  {"", " Eigenlast des Stahlbetons in [" + s.einh.NDK.str() + "/m^3] eingeben :",
                   chapter(s, ",Nr.4)"),
                   " Bei Eingabe von 0. wird ohne Eigenlast gerechnet - Eingabe :>"},
                  s.steu.GBET);
    }

    if (NNN == 0) {
        input::say_lines(s, Lines{"", "", " Angaben zur Betonfestigkeitsklasse :",
                                  chapter(s, ", Nr.4)"), dashes(40)});
        input::say_lines(
            s,
            Lines{
                " --> Für einen C30/37 nach DIN 1045-1:2008-08 oder DIN EN 1992-1-1:2011-01",
                "     ist die Doppelzahl 3037.  einzulesen, für einen B35 der DIN 1045:1988 35. .",
                "     Alle weiteren erforderlichen Angaben sind gemäß den Vorgaben der DIN-Normen",
                "     in einem Unterprogramm gespeichert und werden von dort abgerufen.",
                " --> Für einen Beton, der nicht bei den DIN-Klassen aufgeführt ist,",
                "     ist eine negative Zahl einzugeben !",
                "     Alle Kenngrößen müssen dann gesondert eingelesen werden.",
                "     Für Zahlen zwischen -1. und -999. erfolgt die Berechnung nach DIN1045:1988,",
                "     für jede andere negative Zahl eine nach DIN1045-1:2008-08 ",
                "     oder nach DIN EN 1992-1-1:2011-01!"});
        input::say_lines(s, old_class_list());
        input::say_lines(s, normal_class_list());
        input::say_lines(s, uhpc_class_list());
        // Left only by a return, so nothing below is reached with NNN = 0. The lists stand before
        // the loop and are not repeated after a wrong answer.
        for (;;) {
            BN = ask_class(s);
            // A negative number stands for a concrete outside the catalogue and needs a
            // confirmation. Only j or J as the first character accepts it; BN then stays negative
            // and KDIN stays at -1. Any other answer leads back to the class prompt without an
            // error message.
            if (BN < 0.0f) {
                input::ask(s, {"", " *** Berechnung erfolgt für Sonderbeton ***", stars(42),
                               " Sind Sie sicher ?", " Bestätigen Sie mit j oder J :>"});
                const std::string c = input::first_character(input::answer(s));
                if (c == "j" || c == "J") return;
                continue;
            }
            // The size of the number separates the two kinds of code: 3037 is a newer class with
            // both strengths, 35 an old one with a single strength.
            if (BN >= 1000.0f) {
                if (in_rows(BN, 1, kFirstUhpcRow - 1)) {
                    // With -1 the user chooses between the two standards for normal classes; the
                    // guideline is not offered.
                    DINWAL(s, -1, EC, PHIEFF, ALFE, KDIN);
                    return;
                }
                if (in_rows(BN, kFirstUhpcRow, static_cast<int>(kCClasses.size()))) {
                    // For these classes the standard follows from the class. KDIN must be set
                    // before the call, since NN = 1 makes DINWAL skip the question and use what it
                    // finds.
                    KDIN = 3;
                    DINWAL(s, 1, EC, PHIEFF, ALFE, KDIN);
                    return;
                }
            } else if (BN > 0.0f && old_class(BN)) {
                // The old standards need none of the questions in DINWAL, so the entry is finished
                // and KDIN stays at -1.
                old_standard_banner(s);
                return;
            }
            // Reached by everything not taken above: 0, an unlisted small number such as 40, or a
            // number from 1000 upwards that is in no row.
            wrong_class(s);
        }
    }

    // Needed by both routes below. It leaves out the rows of the guideline, so such a code is
    // refused there although it is in the catalogue.
    const auto normal = [](float b) { return in_rows(b, 1, kFirstUhpcRow - 1); };
    if (NNN == 1) {
        input::say_lines(s, Lines{"", " *** Berechnung nach DIN 1045-1:2008-08 oder ***",
                                  " ***            nach DIN EN 1992-1-1:2011-01 ***", stars(48)});
        input::say_lines(s, normal_class_list());
        BN = class_until(s, normal);
        // Only the standards of a normal class: the guideline holds none of them.
        DINWAL(s, -1, EC, PHIEFF, ALFE, KDIN);
        return;
    }

    if (NNN > 1) {
        // The standard is switched before the question, so it has changed whichever answer
        // follows: 0 becomes 1 and 1 becomes 0. Any other KDIN is left as it is.
        if (KDIN == 0) {
            KDIN = 1;
        } else if (KDIN == 1) {
            KDIN = 0;
        }
        input::ask(
            s, {"", " *** Wechsel zwischen DIN 1045-1:2008-08 und DIN EN 1992-1-1:2011-01 ***",
                stars(71), "", " Soll nur die DIN-Vorschrift bei sonst unveränderter Betonklasse",
                " mit zugehörenden Werten gewechselt werden ?",
                " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"});
        // An empty answer means no and leads to the choice of a new class below; with yes the
        // class, modulus, creep and safety values all stay.
        if (input::yes(input::answer(s))) {
            // Only the standard changes: the limit strains are derived anew.
            for (int i = 1; i <= 13; ++i) s.dehn.real(i) = 0.0f;
            return;
        }
        input::say_lines(s, normal_class_list());
        BN = class_until(s, normal);
        // NN = 1 keeps the standard just switched and skips its question; the other values are
        // asked again for the new class.
        DINWAL(s, 1, EC, PHIEFF, ALFE, KDIN);
        return;
    }

    // Only negative NNN arrives here, as the routes for 0, 1 and above have all returned. The old
    // classes need no further values, so the class alone completes the entry.
    old_standard_banner(s);
    input::say_lines(s, old_class_list());
    BN = class_until(s, old_class);
}
