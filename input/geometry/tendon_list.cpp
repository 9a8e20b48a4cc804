// The tendon list: first input and new entry by coordinates or layers, list
// input, point-wise correction and the listing.
#include "input/geometry/tendon_list.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "analysis/core/value_bounds.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/point_correction.hpp"
#include "input/geometry/tendon_layers.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

// Collects the prestressing tendons by dialogue into four parallel arrays (y, z, area, force),
// counted from 1, and lists them. First input and new entry each put a mode question, then either
// ask every tendon by coordinates or let the layer generator fill the arrays, whose count is
// reconciled with the planned one. Point correction reuses the question for one tendon, or hands
// over to the new entry for all. NEUN goes by reference through these steps and brings the final
// count back to the caller; the count in DIMS is written by the first input alone.
void ask_tendon(InputState& s, int I, Span1<float> XV, Span1<float> YV, Span1<float> FV,
                Span1<float> ZV) {
    input::ask_numbers(
        s,
        {fields::line("(' Nr.',I3,'  y,z,Az,Pv in [m , cm**2, ',A,'] :>')", {I, s.einh.NDK.str()})},
        "(4F10.0)", {&XV(I), &YV(I), &FV(I), &ZV(I)},
        [&] { return coordinate_in_range(XV(I)) && coordinate_in_range(YV(I)); });
}

// The mode question; the last two lines differ between first input and new entry.
std::string mode_answer(InputState& s, const std::string& last1, const std::string& last2) {
    const std::string in6(6, ' ');
    say(s, "");
    input::ask(
        s, {in6 + "Wahl des Eingabemodus für die geometrischen Daten",
            std::string(16, ' ') + "der vorgespannten Bewehrung", in6 + std::string(49, '+'),
            in6 + "Die Eingabe ist im y-z-Koordinatensystem oder",
            in6 + "in Abstandsangaben vom Querschnittsrand möglich.", in6 + last1, in6 + last2});
    // The answer goes back uninterpreted because the two callers read it in opposite ways: for
    // KOVNEU a character means coordinates, for KOVNEW it means layers.
    return input::answer(s);
}

// The count only chooses between a singular and a plural heading. With NEUN of 0 or less no
// heading appears and the loop in KOVBAL does not run, so nothing is asked.
void by_coordinates(InputState& s, int NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
                    Span1<float> ZV) {
    if (NEUN == 1) {
        say(s, "");
        say(s, " y- und z-Koordinaten,Fläche Az und Spannkraft Pv des");
        say(s, " einen VORGESPANNTEN BEWEHRUNGSSTABES eingeben !");
    } else if (NEUN > 1) {
        say(s, "");
        say(s, " y- und z-Koordinaten,Fläche Az und Spannkraft Pv der");
        say(s, fields::line("(I4,' VORGESPANNTEN BEWEHRUNGSSTÄBE eingeben !')", {NEUN}));
    }
    // Starts at tendon 1, so whatever the arrays held for 1 to NEUN is replaced.
    KOVBAL(s, 1, NEUN, XV, YV, FV, ZV);
}

// Reconciles the tendons generated (NEUN) with the planned total. Fewer: the user
// keeps the total (the missing ones by coordinates) or reduces it. More: the
// count rises. Returns true when the count rose.
bool reconcile(InputState& s, int& NEUN, int total, const char* raised, Span1<float> XV,
               Span1<float> YV, Span1<float> FV, Span1<float> ZV) {
    // Example: 10 planned, 6 generated. An empty answer keeps the 10 and asks for numbers 7 to 10;
    // any other answer leaves NEUN at 6. Both ways return false, since the count did not go above
    // the plan.
    if (NEUN < total) {
        say(s, "");
        say(s, fields::line("(' Die Anzahl der Litzen/Drahtanzahl der Einzellagen (=',I2,'),')",
                            {NEUN}));
        say(s, " die bisher über die Geometriedaten erfasst worden sind,");
        say(s, fields::line("(' ist kleiner als die vorgegebene neue Gesamtanzahl (=',I2,').')",
                            {total}));
        input::ask(s, {" Soll die vorgegebene neue Anzahl verringert werden ?",
                       " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"});
        if (!input::yes(input::answer(s))) {
            // The first missing number must be taken before NEUN is raised to the total below,
            // otherwise the range asked for would be empty.
            const int IA = NEUN + 1;
            say(s, "");
            say(s, fields::line("(' Koordinatenmäßige Eingabe von Nr.',I3,' bis',I3,' .')",
                                {IA, total}));
            say(s, "");
            NEUN = total;
            KOVBAL(s, IA, NEUN, XV, YV, FV, ZV);
        }
        return false;
    }
    // Only messages here: with 10 planned and 12 generated NEUN already holds 12, and the true
    // result leaves it to the caller whether DIMS follows.
    if (NEUN > total) {
        say(s, "");
        say(s, fields::line("(' Die Anzahl der Litzen bzw. Drähte der Einzellagen (=',I2,')')",
                            {NEUN}));
        say(s, fields::line("(' ist größer als die vorgegebene Gesamtanzahl',7X,'(=',I2,').')",
                            {total}));
        say(s, raised);
        say(s, "");
        return true;
    }
    return false;
}

}  // namespace

// Both ends are included, so a call with IA above NEUN asks nothing. Tendons below IA keep their
// values, which is how reconcile adds the missing ones behind those from the layers.
void KOVBAL(InputState& s, int IA, int NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV) {
    for (int I = IA; I <= NEUN; ++I) ask_tendon(s, I, XV, YV, FV, ZV);
}

void KOVNEU(InputState& s, int NSUP, int& NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV) {
    if (NSUP == 0) s.dims.NV = NEUN;
    // The layers are reconciled with the count planned, which in a correction
    // may differ from the count the data set had.
    const int planned = NEUN;
    const std::string mode =
        mode_answer(s, "Ein beliebiges Zeichen bedeutet Eingabe im Koordinatensystem",
                    "für Abstandseingaben nur <RETURN> drücken:>");
    // Here a character typed means coordinates and an empty answer means layers, the reverse of
    // KOVNEW.
    if (input::yes(mode)) {
        by_coordinates(s, NEUN, XV, YV, FV, ZV);
    } else {
        // GEOVSB overwrites NEUN with the number it generated; this is why the planned count was
        // copied beforehand.
        GEOVSB(s, NEUN, XV, YV, FV, ZV);
        if (reconcile(s, NEUN, planned,
                      " ***> Die Anzahl der Litzen bzw. Drähte wird entsprechend erhöht.", XV, YV,
                      FV, ZV)) {
            // The arrays now hold more tendons than planned, so the count in DIMS has to follow
            // the higher number.
            s.dims.NV = NEUN;
        }
    }
    BVBAUS(s, NEUN, XV, YV, FV, ZV);
}

// Works like KOVNEU but with the default turned round: an empty answer leads to coordinates, any
// character to layers. The changed count reaches the caller through NEUN alone.
void KOVNEW(InputState& s, int& NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV) {
    const std::string mode =
        mode_answer(s, "Für Eingabe im Koordinatensystem nur <RETURN> drücken,",
                    "jedes andere Zeichen bedeutet Abstandseingaben :>");
    if (!input::yes(mode)) {
        by_coordinates(s, NEUN, XV, YV, FV, ZV);
    } else {
        // Keeps the count on entry, because GEOVSB replaces NEUN before the two are compared.
        const int NALT = NEUN;
        GEOVSB(s, NEUN, XV, YV, FV, ZV);
        reconcile(s, NEUN, NALT,
                  " ***> Die neue Anzahl der Litzen bzw. Drähte wird entsprechend erhöht.", XV, YV,
                  FV, ZV);
    }
    BVBAUS(s, NEUN, XV, YV, FV, ZV);
}

void KOVBPU(InputState& s, int& NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV) {
    // The lambdas below hold references to the arguments and to NEUN, so this object must not
    // outlive the call. It is used up by point_correction in this same function.
    input::PointCorrection c;
    c.first_question = {
        " Nr. des zu korrigierenden Bewehrungsstabes eingeben :",
        " (Bei Eingabe von 0 wird die gesamte Bewehrung korrigiert;",
        "  bei negativer Eingabe erfolgt keine Korrektur) - Bewehrungsstabnummer :>"};
    c.follow_up = {" Nr. des zu korrigierenden Bewehrungsstabes eingeben :",
                   " (Bei <RETURN> wird Koordinaten-Korrektur",
                   " der vorgespannten Bewehrung beendet) :>"};
    // A copy of the count at this moment; a later change of NEUN by the new entry does not reach
    // it.
    c.count = NEUN;
    c.kind = input::ItemKind::Bar;
    // The four values typed replace the tendon; the present ones are not shown.
    c.correct_item = [&](int I) { ask_tendon(s, I, XV, YV, FV, ZV); };
    c.re_enter_all = [&] { KOVNEW(s, NEUN, XV, YV, FV, ZV); };
    // The listing is written only at this end of the dialogue. The new entry of all tendons has
    // already listed them inside KOVNEW and would otherwise appear twice.
    if (input::point_correction(s, c) == input::CorrectionEnd::FollowedUp) {
        BVBAUS(s, NEUN, XV, YV, FV, ZV);
    }
}

void BVBAUS(InputState& s, int NV, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV) {
    const int NDA = s.einaus.NDA;
    say(s, "");
    say(s, " vorhandene Koordinaten,Querschnitte und Vorspannkräfte der SPANNBEWEHRUNG");
    say(s, " " + std::string(73, '='));
    s.units.write(NDA, "");
    s.units.write(NDA, "       PUNKT      yp(I)      zp(I)      Ap(I)       P(I)");
    s.units.write(NDA,
                  "                   [m]        [m]      [cm^2]       [" + s.einh.NDK.str() + "]");
    // Both rows give the force a width of 12, so the columns stay in line with the heading; only
    // the decimals differ. With KEH = 1 a force of 1.5 appears as 1.500000, otherwise as 1.500.
    const char* row =
        s.einh.KEH == 1 ? "(I10,2X,2F11.4,F11.3,F12.6)" : "(I10,2X,2F11.4,F11.3,F12.3)";
    // Runs to the argument NV, not to the count in DIMS, so a caller may list a count that DIMS
    // does not hold.
    for (int I = 1; I <= NV; ++I) {
        s.units.write(NDA, fields::line(row, {I, XV(I), YV(I), FV(I), ZV(I)}));
    }
    if (s.steu.YJTV != 0) {
        s.units.write(
            NDA, " Die Spannbewehrung verläuft geradlinig ohne Neigung parallel zur Längsachse x");
        s.units.write(NDA, "");
    }
    SCROLL();
}
