// Compression layers of non-prestressed bars from distances to the top edge.
#include "input/geometry/compression_bars.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/bar_layer_input.hpp"
#include "input/geometry/reinforcement_room.hpp"
#include "platform/fields.hpp"

using input::say;

// Appends the compression bars behind the NFTR tension bars, first in the start section, then as a
// copy in the mid section. Placement counts from IB while the copy counts from NFTR + 1, so IB
// must equal NFTR on entry; otherwise the copy would read other entries than those just placed.
void GEOSL_HK(InputState& s, int NH, int& IB, int NFTR, int& NFGES, Span1<float> XFA,
              Span1<float> YFA, Span1<float> DE, Span1<float> XF, Span1<float> YF) {
    // Free entries left in the bar arrays. With none left, nothing is asked, IB stays as it is and
    // NFGES reports the tension bars alone.
    const int room = s.dims.NFD - IB;
    if (room <= 0) {
        say(s, "");
        say(s, input::room_line(room));
        NFGES = NFTR;
        return;
    }
    say(s, " Eingabe einer oberen schlaffen Druck-Bewehrung");
    say(s, " " + std::string(46, '='));
    // NF is only printed here. NFGES is built from NFTR and the bars entered, so the two need not
    // agree.
    say(s, fields::line("(' Vorhanden sind insgesamt',I3,' Bewehrungsstäbe')", {s.dims.NF}));
    say(s, fields::line("(' davon liegen bereits',I3,' Stäbe im Zugbereich.')", {NFTR}));
    say(s, " Hier wird nur die D r u c k b e w e h r u n g im Obergurt betrachtet.");
    say(s, " Die Anordnung der Bewehrungsstäbe erfolgt in jeder Lage symmetrisch zur z-Achse.");
    say(s, "");
    say(s, " ***> WICHTIG : Zahlen mit einem Komma trennen !");
    say(s, std::string(16, ' ') + "Datenzeile mit einem Komma abschliessen ! <***");
    say(s, "");

    input::BarLayers L;
    input::ask_bar_layers(s, L, 3, room, input::LayerEdge::Top);
    input::ask_bar_diameter(s, L);

    const std::string rule = " " + std::string(47, '=');
    // A single layer has no vertical spacing to show, so ABSTV is listed only for several layers.
    if (L.LL == 1) {
        say(s, "");
        say(s, " Kontrollausgabe der Eingabewerte (Druckbewehrung)");
        say(s, rule);
        say(s, fields::line("(' Eine Bewehrungslage mit',I3,' Bewehrungsstäben')", {L.LGA(1)}));
        say(s, fields::line("(' Abstand vom oberen Querschnittsrand =',F6.3,' m,')", {L.ABSTR}));
        say(s,
            fields::line("(' horizontaler Abstand der Bewehrungsstäbe untereinander =',F6.3,' m')",
                         {L.ABSTH}));
        say(s, fields::line("(' Durchmesser der Bewehrungsstäbe =',F5.1,' mm')", {L.DU}));
    } else {
        say(s, " Kontrollausgabe der Eingabewerte (Druckbewehrung)");
        say(s, rule);
        say(s, fields::line("(' Anzahl der Bewehrungslagen =',I3)", {L.LL}));
        // The repeat count of the format must match the values appended: three layers give (3I3)
        // with three counts.
        fields::Values counts;
        fields::append(counts, L.LGA.span(), 1, L.LL);
        say(s, " Anzahl der Bewehrungsstäbe je Lage =" +
                   fields::line("(" + std::to_string(L.LL) + "I3)", counts));
        say(s, "");
        say(s, fields::line("(' Abstand der 1. Lage vom oberen Querschnittsrand =',F6.3,' m,')",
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

    // Layer 1 under the top edge of the start section, each further layer lower.
    input::place_bar_layers(L, s.geom.YBAMIN + L.ABSTR, L.ABSTV, IB, XFA, YFA);
    // Bars of all layers together. With NFTR = 6 and layers of 4 and 2 bars, NFGES is 12 and the
    // loop fills entries 7 to 12.
    const int NFDRUK = L.total();
    NFGES = NFTR + NFDRUK;
    for (int J = NFTR + 1; J <= NFGES; ++J) {
        XF(J) = XFA(J);
        YF(J) = YFA(J);
        DE(J) = L.DU;
    }
    // Measured from the top edge in both sections.
    if (NH == 1) {
        // The start index equals NFTR + 1, so tension bars keep their z. With DELH = 0.6, a bar at
        // z = 0.65 in the start section lies at 0.05 in the mid section.
        for (int J = NFGES - NFDRUK + 1; J <= NFGES; ++J) YF(J) = YF(J) - s.geom.DELH;
    }
}
