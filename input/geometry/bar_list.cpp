// The bar list: first input by coordinates or layers, list input, point-wise
// correction and the listing with the bar areas.
#include "input/geometry/bar_list.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "analysis/core/value_bounds.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/bar_layers.hpp"
#include "input/geometry/point_correction.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

// Lines that the design writes on the result unit, the text window here as well.
void to_result(InputState& s, const std::string& line) {
    s.units.write(s.einaus.NDA, line);
}

void mid_section_heading(InputState& s) {
    to_result(s, "");
    to_result(s, "");
    to_result(s, " Koordinaten der SCHLAFFEN BIEGEBEWEHRUNG im MITTELQUERSCHNITT");
    to_result(s, " " + std::string(61, '='));
}

// MA selects the target: 0 reads y, z and the diameter of the start section into XFA, YFA and DE,
// anything else reads only y and z of the mid section into XF and YF. DE is shared by both
// sections, so a bar has one diameter. An answer with a coordinate out of range does not pass the
// check.
void ask_bar(InputState& s, int I, int MA, Span1<float> XFA, Span1<float> YFA, Span1<float> DE,
             Span1<float> XF, Span1<float> YF) {
    if (MA == 0) {
        input::ask_numbers(s, {fields::line("(' Nr.',I3,'  y,z,d in [m , mm] :>')", {I})},
                           "(3F10.0)", {&XFA(I), &YFA(I), &DE(I)}, [&] {
                               return coordinate_in_range(XFA(I)) && coordinate_in_range(YFA(I));
                           });
    } else {
        input::ask_numbers(
            s, {fields::line("(' Nr.',I3,'  y,z in [m] :>')", {I})}, "(2F10.0)", {&XF(I), &YF(I)},
            [&] { return coordinate_in_range(XF(I)) && coordinate_in_range(YF(I)); });
    }
}

}  // namespace

// Fills the lists either by coordinates or through the layer generator, then lists the result.
// Only the generator can change the planned count: NEUN is a reference, and where it is adapted NF
// is set with it, so that the two agree. KOORSB passes the new shape as NH.
void SBKOOR(InputState& s, int NH, int NEUNV, int& NEUN, Span1<float> XF, Span1<float> YF,
            Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span2<double> XPLOT,
            Span2<double> YPLOT, int LDIM) {
    const int NFD = s.dims.NFD;
    int NFG = 0;
    say(s, "");
    say(s, "");
    say(s, " Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG");
    if (NH == 1) to_result(s, std::string(18, ' ') + "im ANFANGSQUERSCHNITT");
    say(s, " " + std::string(58, '='));

    const std::string in6(6, ' ');
    say(s, "");
    input::ask(s,
               {in6 + "Wahl des Eingabemodus für die geometrischen Daten",
                std::string(16, ' ') + "der schlaffen Biegebewehrung", in6 + std::string(54, '+'),
                in6 + "Die Eingabe ist im y-z-Koordinatensystem oder",
                in6 + "in Abstandsangaben vom Querschnittsrand möglich.",
                in6 + "Ein beliebiges Zeichen bedeutet Eingabe im Koordinatensystem",
                in6 + "für Abstandseingaben nur <RETURN> drücken:>"});
    if (input::yes(input::answer(s))) {
        // By coordinates; NEUN and NF stay as the caller planned them.
        say(s, "");
        say(s, " y- und z-Koordinaten und Durchmesser d");
        say(s, fields::line("(' der',I3,' SCHLAFFEN BEWEHRUNGSSTÄBE eingeben :')", {NEUN}));
        KOSBAL(s, NFD, 0, NEUN, 0, XFA, YFA, DE, XF, YF);
        // A second pass over the same bar numbers adds the mid positions; the diameters were read
        // in the first pass.
        if (NH == 1) {
            mid_section_heading(s);
            KOSBAL(s, NFD, 0, NEUN, 1, XFA, YFA, DE, XF, YF);
        }
    } else {
        // The layer generator plans with NF: during a correction NF still holds the
        // old count, so it sees the planned count for the time of the call.
        const int NF_entry = s.dims.NF;
        s.dims.NF = NEUN;
        GEOSLB(s, NH, NEUNV, NFG, XFA, YFA, DE, XF, YF, XPLOT, YPLOT, LDIM);
        // Put back before the counts are compared, so that a new value of NF can come only from
        // the branches below that take over NFG.
        s.dims.NF = NF_entry;

        // Fewer bars were generated than planned. With 8 planned and 5 generated, the user either
        // enters bars 6 to 8 by coordinates or lets the count drop to 5.
        if (NEUN > NFG) {
            say(s, "");
            say(s, fields::line("(' ***> Die angegebene Anzahl der Bewehrungsstäbe (',I2,')')",
                                {NEUN}));
            say(s,
                fields::line(
                    "(' ***> ist größer als die bisher über die Geometriedaten erfaßte (',I2,').')",
                    {NFG}));
            say(s, " ***> Die restlichen Daten können noch koordinatenmäßig eingegeben werden");
            say(s, " ***> oder die Anzahl der Bewehrungsstäbe wird entsprechend verkleinert.");
            input::ask(s, {" Sollen weitere Bewehrungsstäbe koordinatenmäßig eingegeben werden ?",
                           " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"});
            if (input::yes(input::answer(s))) {
                if (NH == 1) {
                    to_result(s, "");
                    to_result(s, " Weitere schlaffe Biegebewehrung im Anfangsquerschnitt");
                    to_result(s, " " + std::string(53, '-'));
                }
                KOSBAL(s, NFD, NFG, NEUN, 0, XFA, YFA, DE, XF, YF);
                if (NH == 1) {
                    mid_section_heading(s);
                    // Starts behind the generated bars here too; GEOSLB has already copied the
                    // start positions of its tension layers into the mid lists.
                    KOSBAL(s, NFD, NFG, NEUN, 1, XFA, YFA, DE, XF, YF);
                }
            } else {
                // The entries beyond NFG were never filled, so both counts must come down
                // together.
                s.dims.NF = NFG;
                NEUN = NFG;
            }
        } else if (NEUN < NFG) {
            say(s, "");
            say(s, fields::line("(' ***> Die angegebene Anzahl der Bewehrungsstäbe (',I2,') ist')",
                                {NEUN}));
            say(s,
                fields::line(
                    "(' ***> kleiner als die bisher über die Geometriedaten erfasste (',I2,').')",
                    {NFG}));
            say(s, " ***> Die Anzahl der Bewehrungsstäbe wird entsprechend erhöht.");
            say(s, "");
            // The generated bars are already in the lists, so the count follows them: 6 planned
            // and 8 generated give 8. Equal counts need neither branch and leave NF as it was on
            // entry.
            s.dims.NF = NFG;
            NEUN = NFG;
        }
    }
    // NEUN may have been changed above, so this lists the bars that are really present.
    BSBAUS(s, NH, NEUN, XFA, YFA, DE, XF, YF);
}

// Asks the bars NFG + 1 to NEUN in sequence, so the entries up to NFG keep their values; 0 means
// all bars. With NFG equal to or above NEUN only the instructions appear. MA is passed on to
// ask_bar and chooses the section.
void KOSBAL(InputState& s, int /*NFD*/, int NFG, int NEUN, int MA, Span1<float> XFA,
            Span1<float> YFA, Span1<float> DE, Span1<float> XF, Span1<float> YF) {
    say(s, "");
    if (MA != 0) {
        say(s, " y- und z-Koordinaten der SCHLAFFEN BEWEHRUNGSSTÄBE");
        say(s, " in der Numerierung des Anfangsquerschnitts eingeben :");
        say(s, "");
    }
    say(s, " ***> WICHTIG : Zahlen mit einem Komma trennen !");
    say(s, std::string(16, ' ') + "Datenzeile mit einem Komma abschliessen ! <***");
    say(s, "");
    SCROLL();
    for (int I = NFG + 1; I <= NEUN; ++I) ask_bar(s, I, MA, XFA, YFA, DE, XF, YF);
}

// Supplies the texts and the two actions for point_correction, which runs the dialogue: one action
// asks a single bar anew, the other all bars behind NFG. Both work on the section chosen by MA.
void KOSBPU(InputState& s, int NFD, int NFG, int NEUN, int MA, Span1<float> XFA, Span1<float> YFA,
            Span1<float> DE, Span1<float> XF, Span1<float> YF) {
    input::PointCorrection c;
    c.first_question = {
        " Nr. des zu korrigierenden Bewehrungsstabes eingeben :",
        " (Bei Eingabe von 0 wird die gesamte Bewehrung korrigiert;",
        "  bei negativer Eingabe erfolgt keine Korrektur) - Bewehrungsstabnummer :>"};
    c.follow_up = {" Nr. des zu korrigierenden Bewehrungsstabes eingeben :",
                   " (Bei <RETURN> wird Koordinaten-Korrektur der schlaffen Bewehrung beendet) :>"};
    c.count = NEUN;
    c.kind = input::ItemKind::Bar;
    // The values typed replace the bar as read; the present ones are not shown.
    c.correct_item = [&](int I) { ask_bar(s, I, MA, XFA, YFA, DE, XF, YF); };
    // The actions capture the parameters of this function by reference, so they may be called only
    // while it runs.
    c.re_enter_all = [&] {
        // The number of bars asked again, which need not be NEUN: NFG = 6 and NEUN = 8 ask two.
        // KOORSB comes here with NFG = 0, so there it is the full count.
        const int NDIF = NEUN - NFG;
        say(s, "");
        say(s, " y- und z-Koordinaten und Durchmesser d");
        if (NDIF == 1) {
            say(s, " des einen SCHLAFFEN BEWEHRUNGSSTABES eingeben :");
        } else if (NDIF > 1) {
            say(s, fields::line("(' der',I3,' SCHLAFFEN BEWEHRUNGSSTÄBE eingeben :')", {NDIF}));
        }
        KOSBAL(s, NFD, NFG, NEUN, MA, XFA, YFA, DE, XF, YF);
    };
    input::point_correction(s, c);
}

// Prints the first NFF bars; the count comes from the caller and not from NF, because during a
// correction the two can differ. KOORSB uses this with the old shape and count before its changes
// and with the new ones at the end.
void BSBAUS(InputState& s, int NH, int NFF, Span1<float> XFA, Span1<float> YFA, Span1<float> DE,
            Span1<float> XF, Span1<float> YF) {
    to_result(s, "");
    to_result(s, " vorhandene Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG");
    to_result(s, " " + std::string(68, '='));
    // Only a shape of 1 shows the mid positions XF and YF. The heading chosen here must match the
    // row format in the loop below, which makes the same test.
    if (NH == 1) {
        to_result(s, std::string(15, ' ') + "Anfang/Ende" + std::string(15, ' ') + "Mitte");
        to_result(s, "  PUNKT      ys(I)      zs(I)      ys(I)      zs(I)      ds(I)      As(I)");
        to_result(s, "              [m]        [m]        [m]        [m]       [mm]      [cm^2]");
    } else {
        to_result(s, "  PUNKT      ys(I)      zs(I)      ds(I)      As(I)");
        to_result(s, "              [m]        [m]       [mm]      [cm^2]");
    }
    to_result(s, "");
    // With NFF = 0 only the heading is printed. The divisor 400 turns mm into cm^2 as well as
    // forming the circle area: a bar of 16 mm gives 256 * 3.14159 / 400, about 2.01 cm^2.
    for (int I = 1; I <= NFF; ++I) {
        // The area with the constant of the listing, in this order.
        const float As = DE(I) * DE(I) * 3.14159f / 400.0f;
        if (NH == 1) {
            to_result(s, fields::line("(I5,2X,4F11.4,F10.1,F12.2)",
                                      {I, XFA(I), YFA(I), XF(I), YF(I), DE(I), As}));
        } else {
            to_result(s,
                      fields::line("(I5,2X,2F11.4,F10.1,F12.2)", {I, XFA(I), YFA(I), DE(I), As}));
        }
    }
    SCROLL();
}
