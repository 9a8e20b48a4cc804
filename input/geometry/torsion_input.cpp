// Torsion reinforcement: stirrups and longitudinal bars for the whole section or
// per zone (top flange, web, bottom flange), the cover of the stirrups and the
// modulus and yield strength of the torsion steel.
#include "input/geometry/torsion_input.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

using input::say;

// Asks, corrects and prints the torsion reinforcement kept in the record TBEW. TOBE_EIN chooses
// between correcting the present values and entering new ones, fills the zones that were not asked
// and ends with the summary of TOBE_WRI. NTOB decides whether one set holds for the whole section
// or each zone has its own, so it must be settled before the zone loops run. The modulus and yield
// strength may stay at 0 only while there are bending bars whose values can stand in for them.
const char* const kZoneAsked[3] = {" Obergurt:  ", " Steg:      ", " Untergurt: "};
// All three labels are 10 characters long. With the blank before and after they fill 12 columns,
// which is why the line for the longitudinal bars in the summary starts with 12X. Zones count from
// 1, the array from 0, hence the index I - 1.
const char* const kZoneShown[3] = {"Obergurt :", "    Steg :", "Untergurt:"};

// Number of zones asked: one set, or top flange and web (and bottom flange for an I).
int zones(const InputState& s) {
    // NTOB = 1 wins over the shape of the section. Otherwise NB = 12 gives three zones and every
    // other NB two, so NTOB tells that zones differ but is not their number.
    if (s.tbew.NTOB == 1) return 1;
    return s.dims.NB == 12 ? 3 : 2;
}

// Without bending bars the torsion steel has no values to fall back on, so a
// modulus or yield strength of 0 or less is refused.
input::Refusal no_bars_refusal() {
    // Works on a copy of the standard refusal and adds the reason as a further line, so that the
    // user learns why 0 is not taken in this case.
    input::Refusal r = input::standard_refusal();
    r.lines.push_back(" Es ist KEINE schlaffe Biegebewehrung vorhanden.");
    return r;
}

// A correction prompt on which 0 or an empty answer keeps the value; while there
// are no bending bars, a value that would stay at 0 or below is refused.
void correct_steel(InputState& s, const std::vector<std::string>& prompt, float& value) {
    // With bending bars present 0 is a valid state, as their values are then used, and the plain
    // correction prompt is enough.
    if (s.dims.NF > 0) {
        input::ask_correction(s, prompt, "(F10.0)", {&value});
        return;
    }
    // The answer goes into a separate variable so that the old value survives an empty or zero
    // answer. The check tests what would result: with a value of 0, an answer of 0 is refused;
    // with a positive value, 0 passes and keeps it; a negative answer is refused in both cases.
    float typed = 0.0f;
    input::ask_numbers(
        s, prompt, "(F10.0)", {&typed}, [&] { return (typed != 0.0f ? typed : value) > 0.0f; },
        no_bars_refusal());
    if (typed != 0.0f) value = typed;
}

// Shows each value and asks for its replacement, zone by zone, then the cover and the steel
// values. NTOB is not asked, so a change from one set to separate zones needs the new entry.
void correct(InputState& s) {
    rec::TBEW& t = s.tbew;
    const std::string NDK = s.einh.NDK.str();
    const int IT = zones(s);
    for (int I = 1; I <= IT; ++I) {
        if (IT > 1) {
            say(s, "");
            say(s, kZoneAsked[I - 1]);
        }
        input::ask_correction(
            s,
            {fields::line("(' vorhandener Stabdurchmesser der Bügel',F4.0,' mm  - Neueingabe :>')",
                          {t.DB(I)})},
            "(F10.0)", {&t.DB(I)});
        input::ask_correction(
            s,
            {fields::line("(' vorhandener Stababstand der Bügel',F6.3,' m  - Neueingabe :>')",
                          {t.SW(I)})},
            "(F10.0)", {&t.SW(I)});
        input::ask_correction(
            s,
            {fields::line(
                "(' vorhandener Stabdurchmesser der Längsbewehrung',F4.0,' mm -  Neueingabe :>')",
                {t.DL(I)})},
            "(F10.0)", {&t.DL(I)});
        // SL has two meanings: below 1 it is a spacing in metres, from 1 upwards a number of bars.
        // So 0.15 is shown as 0.150 m and 4.0 as 4 bars; a value of exactly 1 is shown as one bar.
        if (t.SL(I) < 1.0f) {
            say(s, fields::line("(' vorhandener Stababstand der Längsbewehrung',F6.3,' m')",
                                {t.SL(I)}));
        } else {
            say(s,
                fields::line("(' vorhandene Stabanzahl der Längsbewehrung',I3)", {nint(t.SL(I))}));
        }
        say(s, " Hinweis: Eine Zahl kleiner 1 wird als Stababstand,");
        say(s, std::string(10, ' ') + "eine ganze Zahl größer 1 als Stabanzahl interpretiert !");
        // The same field takes either meaning, so an answer can turn a spacing into a number of
        // bars or back without any other switch.
        input::ask_correction(s, {" Neueingabe :>"}, "(F10.0)", {&t.SL(I)});
    }
    say(s, "");
    input::ask_correction(
        s,
        {fields::line("(' vorhandene Betonüberdeckung der Bügel',F6.3,' m -  Neueingabe :>')",
                      {t.CNOM()})},
        "(F10.0)", {&t.CNOM()});
    // Modulus and yield strength are looked at separately, so one may be shown as a number while
    // the other is reported as not given.
    if (t.EMB() > 0.0f) {
        correct_steel(
            s,
            {fields::line(
                "(' E-Modul der Torsionsbewehrung',1PE10.3,' ',A,'/m^2 -  Neueingabe :>')",
                {t.EMB(), NDK})},
            t.EMB());
    } else {
        say(s, "");
        say(s, " Es ist KEIN E-Modul angegeben !");
        say(s, " Es wird der E-Modul der nicht vorgespannten Biegebewehrung genommen.");
        // The text above announces the value of the bending steel. If there are no bending bars,
        // correct_steel refuses 0 all the same, so a positive modulus has to be typed.
        correct_steel(s, {" Neueingabe :>"}, t.EMB());
    }
    if (t.FYK() > 0.0f) {
        correct_steel(s,
                      {fields::line("(' charak. Fließspannung der Torsionsbewehrung',1PE10.3,' "
                                    "',A,'/m^2 -  Neueingabe :>')",
                                    {t.FYK(), NDK})},
                      t.FYK());
    } else {
        say(s, "");
        say(s, " Es ist KEINE Fließspannung angegeben !");
        say(s, " Es wird mit der Fließspannung der nicht vorgespannten Biegebewehrung gerechnet.");
        correct_steel(s, {" Neueingabe :>"}, t.FYK());
    }
}

// Asks everything from the beginning: first the number of sets, as the zone loop depends on it,
// then the bars of each zone, the cover and last the steel values.
void enter(InputState& s) {
    rec::TBEW& t = s.tbew;
    const std::string NDK = s.einh.NDK.str();
    const int NDA = s.einaus.NDA;
    s.units.write(NDA, "");
    s.units.write(NDA, " Eingabe der Torsionsbewehrung");
    s.units.write(NDA, " " + std::string(29, '='));
    s.units.write(NDA,
                  fields::line("(' (siehe Eingabe-Beschreibung Kap.',I2,',Nr.9)')", {s.steu.KPNR}));
    // Only sections with NB of 8 or more are offered separate zones; all others get one set
    // without a question.
    if (s.dims.NB >= 8) {
        // The choice: an answer that is no whole number is read again at once; a
        // whole number other than 1 or 2 gets its own message and prompt.
        input::ask(s, {" Es gibt zwei Möglichkeiten : Torsionsbewehrung ist",
                       " - für den gesamten Querschnitt gleich => 1 eingeben",
                       " - für Obergurt, Steg und ggf. Untergurt unterschiedlich => 2 eingeben",
                       " Eingabe :>"});
        const input::Refusal not_whole = {
            {" ***> Fehlerhafte Eingabe - INTEGER!",
             "      Nur  1 oder 2  erlaubt - Bitte neu eingeben !! <***"},
            true,
            false,
            false};
        for (;;) {
            // The answer is read directly into the record. An answer that is no whole number is
            // dealt with inside this call, while a whole number such as 3 comes back and is turned
            // down by the loop.
            input::read_numbers(s, "(I10)", {&t.NTOB}, {}, not_whole);
            if (t.NTOB == 1 || t.NTOB == 2) break;
            say(s, "");
            say(s, " Falsche Eingabe ! - Es darf nur 1 oder 2 eingegeben werden !");
            input::ask(s, {" Neue Eingabe :>"});
        }
    } else {
        t.NTOB = 1;
    }
    // Must follow the choice above, because zones reads the NTOB just set.
    const int IT = zones(s);
    for (int I = 1; I <= IT; ++I) {
        if (IT > 1) {
            say(s, "");
            say(s, kZoneAsked[I - 1]);
        }
        input::ask_numbers(s, {" Stabdurchmesser der Bügel in [mm] eingeben :>"}, "(F10.0)",
                           {&t.DB(I)});
        input::ask_numbers(s, {" Stababstand der Bügel in [m] eingeben :>"}, "(F10.0)", {&t.SW(I)});
        input::ask_numbers(s, {" Stabdurchmesser der Längsbewehrung in [mm] eingeben :>"},
                           "(F10.0)", {&t.DL(I)});
        say(s, " Stababstand der Längsbewehrung in [m] ODER");
        say(s, " Stabanzahl der Längsbewehrung eingeben !");
        say(s, " Hinweis: Eine Zahl kleiner 1 wird als Stababstand,");
        say(s, std::string(10, ' ') + "eine ganze Zahl größer 1 als Stabanzahl interpretiert !");
        // Stored as typed, without a mark for its meaning; every later reader has to apply the
        // limit of 1 again to tell spacing from number of bars.
        input::ask_numbers(s, {" Eingabe :>"}, "(F10.0)", {&t.SL(I)});
    }
    say(s, "");
    input::ask_numbers(s, {" Betonüberdeckung der Bügel in [m] eingeben :>"}, "(F10.0)",
                       {&t.CNOM()});
    say(s, "");
    if (s.dims.NF > 0) {
        say(s,
            " E-Modul und Streckgrenze fyk der Torsionsbewehrung in [" + NDK + "/m^2] eingeben !");
        say(s, " Bei Eingabe von 0.,0. oder nur <RETURN> werden E-Modul und");
        say(s, " Streckgrenze der nicht vorgespannten Biegebewehrung genommen.");
        // No condition is passed, so 0 is accepted for one or both and stands for the values of
        // the bending steel.
        input::ask_numbers(s, {" Eingabe :>"}, "(2F10.0)", {&t.EMB(), &t.FYK()});
    } else {
        say(s, " Es ist KEINE schlaffe Biegebewehrung vorhanden.");
        say(s, " Deshalb müssen E-Modul und Streckgrenze fyk für die");
        say(s, " Torsionsbewehrung in [" + NDK + "/m^2] eingegeben werden !");
        // Without bending bars both numbers must be positive; if one of them is 0 the whole pair
        // is refused, with the reason added to the message.
        input::ask_numbers(
            s, {" Eingabe :>"}, "(2F10.0)", {&t.EMB(), &t.FYK()},
            [&] { return t.EMB() > 0.0f && t.FYK() > 0.0f; }, no_bars_refusal());
    }
}

}  // namespace

// Control runs from the notes on typing to correction or new entry, then to the filling of the
// unused zones and to the summary. The filling has to come after the input, since it copies what
// was just typed.
void TOBE_EIN(InputState& s, int ITO) {
    rec::TBEW& t = s.tbew;
    say(s, "");
    say(s, " ***> WICHTIG : Zahlen mit einem Komma trennen !");
    say(s, std::string(16, ' ') + "Datenzeile mit einem Komma abschliessen ! <***");
    say(s, "");
    say(s, "");
    say(s, " " + std::string(72, '*'));
    say(s, " Bei <RETURN> ohne Eingabe werden die vorhandenen Daten nicht verändert.");
    say(s, " " + std::string(72, '*'));
    SCROLL();
    // A record without a number of zones cannot be corrected: it is entered anew.
    if (ITO == 0 && t.NTOB > 0) {
        correct(s);
    } else {
        enter(s);
    }
    // Zones not asked take the values of the zone before them.
    for (int J = zones(s) + 1; J <= 3; ++J) {
        // The ascending order matters. With one set, zone 2 copies zone 1 and zone 3 then copies
        // zone 2, so all three agree; with two zones only the third is filled, from the web.
        t.DB(J) = t.DB(J - 1);
        t.SW(J) = t.SW(J - 1);
        t.DL(J) = t.DL(J - 1);
        t.SL(J) = t.SL(J - 1);
    }
    // The heading follows ITO, not the path taken: a record entered anew because it had no number
    // of zones is still announced as changed when ITO is 0.
    TOBE_WRI(s, ITO);
}

// Writes to the output unit and changes no value, so it can also be called alone to show the
// present data.
void TOBE_WRI(InputState& s, int ITO) {
    const rec::TBEW& t = s.tbew;
    const int NDA = s.einaus.NDA;
    auto put = [&](const std::string& line) { s.units.write(NDA, line); };
    const std::string NDK = s.einh.NDK.str();
    if (ITO == 0) {
        put("");
        put(" GEÄNDERTE TORSIONSBEWEHRUNG");
        put(" " + std::string(27, '='));
    } else if (ITO == 1) {
        put("");
        put(" NEUE TORSIONSBEWEHRUNG");
        put(" " + std::string(22, '='));
    } else if (ITO == 2) {
        put("");
        put(" VORHANDENE TORSIONSBEWEHRUNG");
        put(" " + std::string(28, '='));
    }
    // With NTOB of 0 or less neither branch applies: the lines for the bars are left out, but
    // cover and steel are still written.
    if (t.NTOB == 1) {
        // Spacings are stored in metres and shown in centimetres: 0.15 appears as 15.00 cm.
        // Diameters are already in millimetres and stay as they are.
        put(fields::line("(' Bügelbewehrung Durchmesser',F5.1,' mm, Abstand',F6.2,' cm')",
                         {t.DB(1), t.SW(1) * 100.0f}));
        if (t.SL(1) < 1.0f) {
            put(fields::line("(' Längsbewehrung Durchmesser',F5.1,' mm, Abstand',F6.2,' cm')",
                             {t.DL(1), t.SL(1) * 100.0f}));
        } else {
            put(fields::line("(' Längsbewehrung Durchmesser',F5.1,' mm, Anzahl =',I3)",
                             {t.DL(1), nint(t.SL(1))}));
            put("");
        }
    } else if (t.NTOB > 1) {
        // The same rule as in zones, and it must stay the same, or the summary would show more or
        // fewer zones than were asked.
        const int IT = s.dims.NB == 12 ? 3 : 2;
        for (int I = 1; I <= IT; ++I) {
            put(fields::line(
                "(' ',A,' Bügelbewehrung Durchmesser',F5.1,' mm , Abstand',F6.2,' cm')",
                {std::string(kZoneShown[I - 1]), t.DB(I), t.SW(I) * 100.0f}));
            // The limit of 1 again separates a spacing from a number of bars, for each zone on its
            // own, so one zone may show a spacing and the next a number.
            if (t.SL(I) < 1.0f) {
                put(fields::line(
                    "(12X,'Längsbewehrung Durchmesser',F5.1,' mm , Abstand',F6.2,' cm')",
                    {t.DL(I), t.SL(I) * 100.0f}));
            } else {
                put(fields::line("(12X,'Längsbewehrung Durchmesser',F5.1,' mm , Anzahl =',I3)",
                                 {t.DL(I), nint(t.SL(I))}));
            }
        }
    }
    // The record keeps its own names for the cover and the steel words.
    rec::TBEW& w = s.tbew;
    put(fields::line("(' Betonüberdeckung der Bügel',F6.2,' cm')", {w.CNOM() * 100.0f}));
    // Both values must be positive to be shown. If only one is given, the text names the bending
    // steel for both.
    if (w.EMB() > 0.0f && w.FYK() > 0.0f) {
        put(fields::line("(' E-Modul der Torsionsbewehrung',1PE9.2,' ',A,'/m^2')", {w.EMB(), NDK}));
        put(fields::line("(' Streckgrenze der Torsionsbewehrung',1PE9.2,' ',A,'/m^2')",
                         {w.FYK(), NDK}));
    } else {
        put(" Es wird der E-Modul und die Streckgrenze");
        put(" der nicht vorgespannten Biegebewehrung genommen.");
    }
}
