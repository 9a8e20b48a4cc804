// Tension layers of non-prestressed bars from distances to the bottom edge.
#include "input/geometry/bar_layers.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/bar_layer_input.hpp"
#include "input/geometry/compression_bars.hpp"
#include "input/geometry/corner_bars.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

const char* const kHeading = " NEU-Eingabe der schlaffen Biegezugbewehrung";

// Echoes the values in L and changes none of them. A spacing is shown only where it has a meaning:
// a lone bar gets its edge distance and diameter, one layer of several bars adds the horizontal
// distance, and several layers add the vertical one and the bars per layer.
void control_output(InputState& s, const input::BarLayers& L) {
    const std::string rule = " " + std::string(47, '=');
    if (L.LL == 1) {
        say(s, "");
        say(s, " Kontrollausgabe der Eingabewerte (Zugbewehrung)");
        say(s, rule);
        if (L.LGA(1) == 1) {
            say(s, " Eine Bewehrungslage mit einem Bewehrungsstab");
            say(s,
                fields::line("(' Abstand vom unteren Querschnittsrand =',F6.3,' m,')", {L.ABSTR}));
            say(s, fields::line("(' Durchmesser des Bewehrungsstabs =',F5.1,' mm')", {L.DU}));
        } else {
            say(s, fields::line("(' Eine Bewehrungslage mit',I3,' Bewehrungsstäben')", {L.LGA(1)}));
            say(s,
                fields::line("(' Abstand vom unteren Querschnittsrand =',F6.3,' m,')", {L.ABSTR}));
            say(s, fields::line(
                       "(' horizontaler Abstand der Bewehrungsstäbe untereinander =',F6.3,' m')",
                       {L.ABSTH}));
            say(s, fields::line("(' Durchmesser der Bewehrungsstäbe =',F5.1,' mm')", {L.DU}));
        }
    } else {
        say(s, " Kontrollausgabe der Eingabewerte (Zugbewehrung)");
        say(s, rule);
        say(s, fields::line("(' Anzahl der Bewehrungslagen =',I3)", {L.LL}));
        fields::Values counts;
        fields::append(counts, L.LGA.span(), 1, L.LL);
        // The format is built from the layer count, one I3 field per layer: LL = 3 gives (3I3).
        say(s, " Anzahl der Bewehrungsstäbe je Lage =" +
                   fields::line("(" + std::to_string(L.LL) + "I3)", counts));
        say(s, "");
        say(s, fields::line("(' Abstand der 1. Lage vom unteren Querschnittsrand =',F6.3,' m,')",
                            {L.ABSTR}));
        say(s, fields::line("(' vertikaler Abstand der folgenden Lagen untereinander =',F6.3,' m')",
                            {L.ABSTV}));
        say(s, fields::line(
                   "(' horizontaler Abstand der Bewehrungsstäbe untereineinander =',F6.3,' m')",
                   {L.ABSTH}));
        say(s, fields::line("(' Durchmesser der Bewehrungsstäbe =',F5.1,' mm')", {L.DU}));
    }
    say(s, "");
    SCROLL();
}

}  // namespace

// The steps run in a fixed order, tension layers, corner step, compression layers, and NFGES is
// handed from one to the next as the running total. SBKOOR afterwards compares it with the planned
// count.
void GEOSLB(InputState& s, int NH, int NEUNV, int& NFGES, Span1<float> XFA, Span1<float> YFA,
            Span1<float> DE, Span1<float> XF, Span1<float> YF, Span2<double> XPLOT,
            Span2<double> YPLOT, int LDIM) {
    // With NEUNV = 0 the tension layers are entered without asking. With a positive NEUNV the user
    // decides, and an empty answer leaves them out.
    bool tension = NEUNV == 0;
    if (NEUNV > 0) {
        say(s, "");
        input::ask(s, {" Soll ZUSÄTZLICH zur Spannbewehrung",
                       " auch eine schlaffe Tragbewehrung eingegeben werden?",
                       " Nur <RETURN>= NEIN, jedes andere Zeichen = JA --:>"});
        tension = input::yes(input::answer(s));
    }
    // All three counters are cleared before the branch, because the steps after it use them even
    // when no tension bars are entered.
    int IB = 0;
    int NFTR = 0;
    NFGES = 0;
    if (tension) {
        input::BarLayers L;
        // SBKOOR puts the planned count into NF for this call. It chooses the dialogue but does
        // not limit the result: with NF = 8 the layers may well hold 10 bars, and SBKOOR then
        // raises the count.
        if (s.dims.NF > 1) {
            say(s, kHeading);
            say(s, " " + std::string(43, '='));
            say(s,
                fields::line("(' Vorhanden sind insgesamt',I3,' Bewehrungsstäbe')", {s.dims.NF}));
            say(s, " ( Zugbewehrung und konstruktive Bewehrung ) .");
            say(s, " Zuerst wird nur die Z u g b e w e h r u n g betrachtet.");
            say(s,
                " Die Anordnung der Bewehrungsstäbe erfolgt in jeder Lage symmetrisch zur "
                "z-Achse.");
            say(s, " Hinweis : Falls die vorgesehene Anzahl mit den folgenden Eingaben");
            say(s, std::string(11, ' ') + "anzahlmäßig nicht übereinstimmt, wird im Programm");
            say(s, std::string(11, ' ') + "von selbst eine Korrektur vorgenommen !");
            say(s, "");
            say(s, " ***> WICHTIG : Zahlen mit einem Komma trennen !");
            say(s, std::string(16, ' ') + "Datenzeile mit einem Komma abschliessen ! <***");
            say(s, "");
            // The tension layers start at entry 1: the whole bar arrays are room.
            input::ask_bar_layers(s, L, 10, s.dims.NFD, input::LayerEdge::Bottom);
        } else {
            // With one bar the layout is known, so the layer count and the bars per layer are set
            // directly and only the edge distance is asked. The bar comes to lie at y = 0.
            say(s, "");
            say(s, kHeading);
            say(s, " " + std::string(43, '='));
            say(s, " Vorgesehen ist insgesamt nur ein Bewehrungsstab");
            L.LL = 1;
            L.LGA(1) = 1;
            L.ABSTV = 0.0f;
            L.ABSTH = 0.0f;
            input::ask_numbers(s,
                               {" Abstand des einen Bewehrungsstabes vom",
                                " unteren Querschnittsrand in [m] eingeben =>:"},
                               "(F10.0)", {&L.ABSTR},
                               [&] { return L.ABSTR > 0.0f && input::computable_length(L.ABSTR); });
        }
        input::ask_bar_diameter(s, L);
        control_output(s, L);

        // From the bottom edge upwards, layer by layer, left to right.
        input::place_bar_layers(L, s.geom.YBAMAX - L.ABSTR, -L.ABSTV, IB, XFA, YFA);
        // IB started at 0, so it now equals this total. z grows towards the bottom edge: YBAMAX =
        // 0.60, ABSTR = 0.05 and ABSTV = 0.04 have put the first layer at 0.55 and the second at
        // 0.51.
        NFTR = L.total();
        // The mid lists take over the start positions whatever NH is, so a beam with two sections
        // begins with the tension bars in the same place in both.
        for (int J = 1; J <= NFTR; ++J) {
            XF(J) = XFA(J);
            YF(J) = YFA(J);
            DE(J) = L.DU;
        }
        NFGES = NFTR;
    }

    const int NB = s.dims.NB;
    // This step also runs when tension bars were declined; IB, NFTR and NFGES are then all 0.
    if (NB == 4 || NB == 8 || NB == 12) {
        KONSLB(s, NH, IB, NFTR, NFGES, XFA, YFA, DE, XF, YF, XPLOT, YPLOT, LDIM);
    }

    say(s, "");
    input::ask(s, {" Soll noch eine zusätzliche Druckbewehrung eingegeben werden?",
                   " Nur <RETURN> = NEIN, jedes andere Zeichen = JA --:>"});
    if (input::yes(input::answer(s))) {
        // Both copies are taken after the corner step, so they hold the total reached there. They
        // are variables of their own because NFGES itself goes into the same call.
        int IBH = NFGES;
        const int NFIN = NFGES;
        GEOSL_HK(s, NH, IBH, NFIN, NFGES, XFA, YFA, DE, XF, YF);
    }
}
