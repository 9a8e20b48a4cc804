// Box sections: outer contour clockwise from its lower left corner, then the void
// against that sense, each ending on a copy of its first corner.
#include "input/geometry/box_section.hpp"

#include <cstdlib>
#include <string>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/circular_void.hpp"
#include "input/geometry/outline_listing.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

float ask_positive(InputState& s, const std::string& prompt) {
    float v = 0.0f;
    input::ask_numbers(s, {prompt}, "(F10.0)", {&v}, [&] { return v > 0.0f; });
    return v;
}

std::string metres(const std::string& label, float v) {
    return fields::line("(A,F6.3,' m')", {label, v});
}

}  // namespace

void GEOHKQ(InputState& s, int NH, Span1<float> XBA, Span1<float> YBA, Span1<float> XB,
            Span1<float> YB) {
    say(s, "");
    say(s, " Eingabe für einen Hohlkastenquerschnitt");
    say(s, " " + std::string(39, '='));
    say(s, " Der Querschnitt hat 4 Aussen-Eckpunkte.");
    say(s, "");
    SCROLL();

    const float BRO = ask_positive(s, " Breite oben  in [m] eingeben =>:");
    const float BRU = ask_positive(s, " Breite unten in [m] eingeben =>:");
    const float HHK = ask_positive(s, " Kastenhöhe   in [m] eingeben =>:");
    say(s, "");
    say(s, metres(" Kastenbreite  oben =", BRO));
    say(s, metres(" Kastenbreite unten =", BRU));
    say(s, metres(" Kastenhöhe         =", HHK));

    // Outer contour, corner 5 closing it on corner 1.
    XB(1) = -BRU / 2.0f;
    YB(1) = HHK;
    XB(2) = -BRO / 2.0f;
    YB(2) = 0.0f;
    XB(3) = BRO / 2.0f;
    YB(3) = 0.0f;
    XB(4) = BRU / 2.0f;
    YB(4) = HHK;
    XB(5) = XB(1);
    YB(5) = YB(1);
    const int IB = 5;

    // The void: a circle when a radius other than 0 is typed. An unreadable answer
    // is refused once and the quadrilateral follows.
    input::ask(s, {"", " Ist der Innenbereich ein Kreis ?",
                   " Wenn ja, dann Lage des Kreismittelpunkts und Kreisradius angeben.",
                   " Beachte: Bezugspunkt für den Kreismittelpunkt ist",
                   std::string(10, ' ') + "der linke untere Eckpunkt des äußeren Kastens.",
                   std::string(10, ' ') + "Der Kreis wird in ein Polygon approximiert.",
                   " Eingabe von y_M, z_M und Radius in [m] =>:"});
    float YM1 = 0.0f, ZM1 = 0.0f, RR = 0.0f;
    {
        float y = 0.0f, z = 0.0f, r = 0.0f;
        const std::string line = input::answer(s);
        if (fields::read_line(line, "(3F10.0)", {&y, &z, &r}) < 0) {
            say(s, "");
            input::say_lines(s, input::standard_refusal().lines);
        } else {
            YM1 = y;
            ZM1 = z;
            RR = r;
        }
    }

    int& NB = s.dims.NB;
    const int NBD = s.dims.NBD;
    if (RR != 0.0f) {
        // Corner counts 8, 12 and 16 give a polygon; 0, a negative count or an empty
        // answer give 16; a count that cannot fit the arrays takes the dimension
        // failure below; every other count is asked again.
        int KECK = 0;
        input::ask_numbers(s,
                           {" Anzahl der Polygonecken eingeben:",
                            " Hinweis: Sinnvoll sind 8, 12 oder 16 Eckpunkte.",
                            " Bei Eingabe von 0 oder <RETURN> sind 16 Ecken eingestellt. =>:"},
                           "(I10)", {&KECK}, [&] {
                               return KECK <= 0 || KECK == 8 || KECK == 12 || KECK == 16 ||
                                      IB + KECK + 1 > NBD;
                           });
        if (KECK <= 0) KECK = 16;
        NB = IB + KECK + 1;
        if (NB > NBD) {
            say(s, "");
            say(s, " Dimensionierung für Betoneckpunkte überschritten !!");
            say(s, fields::line("(' Vorhanden',I3,' Eckpunkte, erlaubt sind',I3)", {NB, NBD}));
            s.einaus.KRW = -std::abs(s.einaus.KRW);
            return;
        }
        const float YM = YM1 + XB(1);
        const float ZM = YB(1) - ZM1;
        GEOHKR(s, IB, KECK, YM, ZM, RR, XB, YB);
    } else {
        const float DKO = ask_positive(s, " Kastendicke oben in [m] eingeben =>:");
        const float DKU = ask_positive(s, " Kastendicke unten in [m] eingeben =>:");
        const float DKL = ask_positive(s, " Kastendicke links in [m] eingeben =>:");
        const float DKR = ask_positive(s, " Kastendicke rechts in [m] eingeben =>:");
        XB(6) = DKL - BRU / 2.0f;
        YB(6) = HHK - DKU;
        XB(7) = BRU / 2.0f - DKR;
        YB(7) = HHK - DKU;
        XB(8) = BRO / 2.0f - DKR;
        YB(8) = DKO;
        XB(9) = DKL - BRO / 2.0f;
        YB(9) = DKO;
        XB(10) = XB(6);
        YB(10) = YB(6);
        NB = 10;
        say(s, "");
        say(s, " Innenbereich ist ein Viereck.");
        say(s, metres(" Dicke   oben =", DKO));
        say(s, metres(" Dicke  unten =", DKU));
        say(s, metres(" Dicke  links =", DKL));
        say(s, metres(" Dicke rechts =", DKR));
        SCROLL();
    }
    for (int I = 1; I <= NB; ++I) {
        XBA(I) = XB(I);
        YBA(I) = YB(I);
    }
    BQSAUS(s, NH, XBA, YBA, XB, YB);
}
