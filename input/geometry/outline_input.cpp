// Input and correction of the concrete outline by corner coordinates.
#include "input/geometry/outline_input.hpp"

#include "analysis/core/outline_check.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/core/value_bounds.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/outline_listing.hpp"
#include "input/geometry/point_correction.hpp"
#include "platform/fields.hpp"

using input::say;

namespace {

// An outline that does not run clockwise, encloses no area, crosses itself or
// covers a part of the plane twice (a void run like its outer ring) is refused
// with the words of the analysis program's reading, so that no data set carries
// one.
bool outline_refused(InputState& s, int NB, Span1<float> XB, Span1<float> YB) {
    // The direction is tested first; an outline that fails it counts as Reversed without
    // outline_cover being called.
    const OutlineCover cover =
        outline_runs_clockwise(XB, YB, NB) ? outline_cover(XB, YB, NB) : OutlineCover::Reversed;
    // Once is the single accepted result; every other value leads to a message and a refusal.
    if (cover == OutlineCover::Once) return false;
    say(s, "");
    say(s, " ***> Fehlerhafte Koordinaten bei Betonquerschnitt");
    // Doubled gets the message about the inner ring's direction; all remaining refusals share the
    // message about the point order.
    if (cover == OutlineCover::Doubled) {
        say(s, fields::line("(6X,'-> INNENBEREICH MUSS GEGEN DEN UHR','ZEIGERSINN LAUFEN.')"));
    } else {
        say(s, fields::line("(6X,'-> PUNKTFOLGE MUSS IM UHR','ZEIGERSINN LAUFEN.')"));
    }
    say(s, "");
    return true;
}

void enter_corners(InputState& s, int NB, Span1<float> XB, Span1<float> YB) {
    say(s,
        fields::line("(' y- und z-Koordinaten der',I3,' ECKPUNKTE des BETONQUERSCHNITTS')", {NB}));
    say(s, " in fortlaufender Reihenfolge im Uhrzeigersinn");
    say(s, " beginnend am unteren linken Eckpunkt eingeben :");
    SCROLL();
    for (int I = 1; I <= NB; ++I) {
        input::ask_numbers(
            s, {fields::line("(' Punkt',I3,'  y,z in [m] :>')", {I})}, "(2F10.0)", {&XB(I), &YB(I)},
            [&] { return coordinate_in_range(XB(I)) && coordinate_in_range(YB(I)); });
    }
}

}  // namespace

// A refused outline is entered again from corner 1, since the check needs the complete ring and
// cannot tell which corner is wrong.
void KOBQAL(InputState& s, int /*NBD*/, int NB, Span1<float> XB, Span1<float> YB) {
    do {
        enter_corners(s, NB, XB, YB);
    } while (outline_refused(s, NB, XB, YB));
}

// Sets up the texts and two callbacks, then lets point_correction run the dialogue. The outline is
// checked only after that dialogue ends, so several corners can be moved one after another through
// shapes that would be refused on their own. After a refusal the dialogue starts again with the
// corrected values still in place.
void KOBQPU(InputState& s, int NBD, int NB, Span1<float> XB, Span1<float> YB) {
    input::PointCorrection c;
    c.first_question = {" Nr. des Eckpunktes der zu korrigierenden Koordinaten eingeben :",
                        " (Bei Eingabe von 0 werden alle Koordinaten korrigiert;",
                        "  bei negativer Eingabe erfolgt keine Korrektur) - Eckpunktnummer :>"};
    c.follow_up = {" Nr. des Eckpunktes der zu korrigierenden Koordinaten eingeben :",
                   " (Bei <RETURN> wird Korrektur der Betonkoordinaten beendet) :>"};
    c.count = NB;
    c.kind = input::ItemKind::Corner;
    // Both callbacks capture by reference, including XB and YB of this call, so c must not outlive
    // the function.
    c.correct_item = [&](int I) {
        // The pair typed replaces the corner as read: an empty answer stores 0 and 0.
        input::ask_numbers(
            s,
            {fields::line("(' Punkt',I3,' : vorhanden y=',F7.4,' ; z=',F7.4)", {I, XB(I), YB(I)}),
             std::string(16, ' ') + "- Neueingabe  y,z in [m] :>"},
            "(2F10.0)", {&XB(I), &YB(I)},
            [&] { return coordinate_in_range(XB(I)) && coordinate_in_range(YB(I)); });
    };
    // KOBQAL repeats until its own check passes; the check below then runs again on the final
    // state.
    c.re_enter_all = [&] {
        say(s, "");
        say(s, fields::line("(' ***> Korrektur aller Eckpunkte von 1-',I2,' <***')", {NB}));
        say(s, "");
        KOBQAL(s, NBD, NB, XB, YB);
    };
    do {
        input::point_correction(s, c);
    } while (outline_refused(s, NB, XB, YB));
}

// Enters the outline from scratch. NB must already be set in DIMS, as it fixes how many corners
// are asked for.
void BQKOOR(InputState& s, int NH, Span1<float> XBA, Span1<float> YBA, Span1<float> XB,
            Span1<float> YB) {
    const int NB = s.dims.NB;
    const int NBD = s.dims.NBD;
    if (NH == 1) {
        say(s, "");
        say(s, " Koordinaten der Betoneckpunkte - ANFANGSQUERSCHNITT");
    } else if (NH == 0) {
        say(s, "");
        say(s, " Koordinaten der Eckpunkte des BETONQUERSCHNITTS");
    }
    KOBQAL(s, NBD, NB, XBA, YBA);
    if (NH != 0) {
        say(s, "");
        say(s, " Koordinaten der Betoneckpunkte - MITTELQUERSCHNITT");
        KOBQAL(s, NBD, NB, XB, YB);
    } else {
        // At constant height the mid section becomes a copy of the only section entered, so XB and
        // YB hold defined values in both cases.
        for (int I = 1; I <= NB; ++I) {
            XB(I) = XBA(I);
            YB(I) = YBA(I);
        }
    }
    BQSAUS(s, NH, XBA, YBA, XB, YB);
}
