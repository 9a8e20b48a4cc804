// Constructive corner bars: one bar in each corner of a trapezoid, four in the top
// flange and two at the web foot of a T section, four in each flange of an I
// section, all at one distance from the adjacent edges.
#include "input/geometry/corner_bars.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/corner_sketch.hpp"
#include "input/geometry/reinforcement_room.hpp"
#include "platform/errors.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

// Prints the count it is given, so NGES has to be reset to NFTR before the call.
void declined(InputState& s, int NGES) {
    say(s, "");
    say(s, " Keine konstruktive Eckbewehrung berücksichtigt !!");
    say(s, fields::line("(' Anzahl der Bewehrungsstäbe ist',I3)", {NGES}));
    say(s, "");
}

}  // namespace

// Computes the bars in local arrays, lower pairs first, then stores them in the start section and
// copies them to the mid section. The widths, flange thicknesses and z limits come from GEOM,
// which must be filled beforehand. IB is passed by value, so advancing it is left to the caller,
// and it must equal NFTR because the bars are written from IB + 1 but copied from NFTR + 1.
void KONSLB(InputState& s, int NH, int IB, int NFTR, int& NGES, Span1<float> XFA, Span1<float> YFA,
            Span1<float> DE, Span1<float> XF, Span1<float> YF, Span2<double> XPLOT,
            Span2<double> YPLOT, int LDIM) {
    const int NB = s.dims.NB;
    // NSL counts all corner bars, NOG those in the upper part. Since the upper bars are stored
    // last, NOG alone is enough to pick them out further down.
    int NSL = 0, NOG = 0;
    if (NB == 4) {
        NSL = 4;
        NOG = 2;
    } else if (NB == 8) {
        NSL = 6;
        NOG = 4;
    } else if (NB == 12) {
        NSL = 8;
        NOG = 4;
    } else {
        throw InternalError("KONSLB: corner bars need an outline of 4, 8 or 12 corners, not " +
                            std::to_string(NB));
    }
    // No room for the corner bars in the bar arrays: they are declined at once.
    const int room = s.dims.NFD - IB;
    // All bars or none: with NFD = 30 and IB = 25 the 5 free entries hold the 4 bars of a
    // trapezoid but not the 6 of a T section.
    if (room < NSL) {
        say(s, "");
        say(s, input::room_line(room));
        NGES = NFTR;
        declined(s, NGES);
        return;
    }

    say(s, "");
    say(s, " Eingabe einer schlaffen konstruktiven Biegebewehrung");
    say(s, " " + std::string(52, '-'));
    say(s, " Diese Bewehrung wird in den Ecken des Querschnitts angeordnet.");
    say(s, " Beim Rechteck in jeder Ecke ein Stab,");
    say(s, " beim T-Querschnitt 4 Stäbe im Obergurt und 2  unten im Steg,");
    say(s, " beim I-Querschnitt je 4 Stäbe im Ober- und Untergurt.");
    say(s, " <--- siehe nebenstehende Prinzipskizze");
    say(s, "");
    s.windows->name_next_plot("eckbewehrung");
    BILDSL(s, XPLOT, YPLOT, LDIM);

    float ABST = 0.0f;
    say(s, "");
    // Only 0 is excluded by sign or size here besides the length test; a negative value has to
    // pass, as it is the user's way to decline.
    input::ask_numbers(
        s,
        {" Abstand des Stab-Mittelpunkts der konstruktiven Eckbewehrung",
         " von den Querschnittsrändern eingeben.",
         " Der Abstand von den Rändern wird horizontal und ", " vertikal gleich angesetzt.",
         " ---> Bei negativer Eingabe wird an dieser Stelle",
         " ---> KEINE konstruktive Bewehrung berücksichtigt !", " Abstand in [m] eingeben =>:"},
        "(F10.0)", {&ABST}, [&] { return ABST != 0.0f && input::computable_length(ABST); });
    // Declining leaves the bar arrays untouched, and NGES returns the bars that were there before.
    if (ABST < 0.0f) {
        NGES = NFTR;
        declined(s, NGES);
        return;
    }

    float BWDU = 0.0f, BWDO = 0.0f;
    const std::string in10(10, ' ');
    // BWDU must not be 0, whereas BWDO may stay 0, which is read below as a single diameter for
    // all bars.
    input::ask_numbers(
        s,
        {" Durchmesser der Bewehrungsstäbe in [mm] eingeben",
         " Hinweis: Es können für die untere und obere Bewehrung",
         in10 + "unterschiedliche Durchmesser angegeben werden.",
         in10 + "Zuerst wird der Durchmesser für die untere",
         in10 + "dann für die obere Bewehrung gelesen.",
         in10 + "Bei nur einer Eingabe erhalten alle Stäbe denselben Durchmesser.", " Eingabe =>:"},
        "(2F10.0)", {&BWDU, &BWDO}, [&] {
            return BWDU != 0.0f && input::computable_diameter(BWDU) &&
                   input::computable_diameter(BWDO);
        });

    say(s, "");
    say(s, " Kontrollausgabe der Eingabewerte");
    say(s, " " + std::string(32, '='));
    say(s,
        fields::line("(' - Abstand der Eckbewehrung vom Querschnittsrand =',F6.3,' m')", {ABST}));
    if (BWDO != 0.0f) {
        say(s, fields::line("(' - Durchmesser der Bewehrungsstäbe oben =',F5.1,' mm')", {BWDO}));
        // The 34 blanks and the 7 characters of the label end in column 41, right under the equals
        // sign of the line above.
        say(s, fields::line("(34X,'unten =',F5.1,' mm')", {BWDU}));
    } else {
        // Needed before the bars are stored, since the upper ones take BWDO: typing 12 alone gives
        // 12 mm everywhere, 12 and 10 give the upper bars 10 mm.
        BWDO = BWDU;
        say(s, fields::line("(' - Durchmesser der Bewehrungsstäbe ',F5.1,' mm')", {BWDU}));
    }
    SCROLL();

    const rec::GEOM& g = s.geom;
    // (y, z) of the corner bars: pairs left bar first, lower pairs before upper pairs.
    float y[8] = {}, z[8] = {};
    // Fills bars k and k + 1, with k counted from 1, as mirror images about the z axis. A half
    // width of 0.20 and ABST = 0.05 give y = -0.15 and 0.15.
    auto pair = [&](int k, float half_width, float zk) {
        y[k - 1] = ABST - half_width;
        y[k] = half_width - ABST;
        z[k - 1] = zk;
        z[k] = zk;
    };
    if (NB == 4) {
        pair(1, g.BRU / 2.0f, g.YBAMAX - ABST);
        pair(3, g.BRO / 2.0f, g.YBAMIN + ABST);
    } else if (NB == 8) {
        pair(1, g.BRS / 2.0f, g.YBAMAX - ABST);
        pair(3, g.BRO / 2.0f, (g.YBAMIN + g.DOG) - ABST);
        pair(5, g.BRO / 2.0f, g.YBAMIN + ABST);
    } else {
        pair(1, g.BRU / 2.0f, g.YBAMAX - ABST);
        // Upper bars of the lower flange, ABST below its upper edge: YBAMAX = 1.5, DUG = 0.25 and
        // ABST = 0.05 give z = 1.30.
        pair(3, g.BRU / 2.0f, (g.YBAMAX + ABST) - g.DUG);
        pair(5, g.BRO / 2.0f, (g.YBAMIN + g.DOG) - ABST);
        pair(7, g.BRO / 2.0f, g.YBAMIN + ABST);
    }
    for (int k = 1; k <= NSL; ++k) {
        XFA(IB + k) = y[k - 1];
        YFA(IB + k) = z[k - 1];
    }
    NGES = NFTR + NSL;
    for (int J = NFTR + 1; J <= NGES; ++J) {
        XF(J) = XFA(J);
        YF(J) = YFA(J);
        DE(J) = J <= NGES - NOG ? BWDU : BWDO;
    }
    // The upper bars follow the higher top of the mid section.
    if (NH == 1) {
        // Only the last NOG bars are shifted, by DELH towards smaller z. The lower bars keep the z
        // of the start section.
        for (int J = NGES - NOG + 1; J <= NGES; ++J) YF(J) = YF(J) - g.DELH;
    }
}
