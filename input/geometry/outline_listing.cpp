// The listing of the concrete outline.
#include "input/geometry/outline_listing.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "platform/fields.hpp"

// Prints the outline as one table, ending with a call of SCROLL. The corner count comes from
// s.dims.NB and not from an argument, so it must match the filled slots before the call. NH picks
// between a table of the start section alone, which leaves XB and YB unread, and one with both
// sections in the same row.
void BQSAUS(InputState& s, int NH, Span1<float> XBA, Span1<float> YBA, Span1<float> XB,
            Span1<float> YB) {
    using input::say;
    const int NB = s.dims.NB;
    const std::string title = std::string(21, ' ') + "KOORDINATEN DES BETONQUERSCHNITTS";
    const std::string rule = std::string(21, ' ') + std::string(33, '=');
    if (NH <= 0) {
        // YJTV only decides whether the note on constant height appears; the table follows either
        // way.
        if (s.steu.YJTV != 0) {
            say(s, "");
            say(s, std::string(11, ' ') + "* * * * * Der Träger hat konstante Höhe * * * * *");
        }
        say(s, "");
        say(s, "");
        say(s, title);
        say(s, rule);
        say(s, "");
        say(s, std::string(24, ' ') + "PUNKT      yc(I)      zc(I)");
        say(s, std::string(36, ' ') + "[m]        [m]");
        say(s, "");
        for (int I = 1; I <= NB; ++I) {
            // The widths match the heading: the values end in columns 40 and 51, under the last
            // characters of yc(I) and zc(I). Change heading and format together.
            say(s, fields::line("(I27,2X,2F11.4)", {I, XBA(I), YBA(I)}));
        }
    } else {
        say(s, "");
        say(s, std::string(11, ' ') + "* * * Der Träger verläuft satteldachförmig * * *");
        say(s, "");
        say(s, "");
        say(s, title);
        say(s, rule);
        say(s, std::string(25, ' ') + "Anfang/Ende" + std::string(15, ' ') + "Mitte");
        say(s, std::string(12, ' ') + "PUNKT      yc(I)      zc(I)      yc(I)      zc(I)");
        say(s, std::string(24, ' ') + "[m]        [m]        [m]        [m]");
        say(s, "");
        for (int I = 1; I <= NB; ++I) {
            say(s, fields::line("(I15,2X,4F11.4)", {I, XBA(I), YBA(I), XB(I), YB(I)}));
        }
    }
    SCROLL();
}
