// Beam outlines from widths, flange thicknesses, haunch heights and heights.
#include "input/geometry/beam_outline.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/outline_listing.hpp"
#include "platform/errors.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

// One dimension in metres; `positive` refuses 0 and negative values (haunch
// heights take any value).
float ask_length(InputState& s, const std::string& prompt, bool positive) {
    float v = 0.0f;
    if (positive) {
        // The check reads v by reference, so it judges the number just stored through the pointer
        // and not the 0 that v started with; an answer of 0 is refused.
        input::ask_numbers(s, {prompt}, "(F10.0)", {&v}, [&] { return v > 0.0f; });
    } else {
        input::ask_numbers(s, {prompt}, "(F10.0)", {&v});
    }
    return v;
}

// Rounding to the millimetre affects the listing alone; the corners are computed from the
// unrounded value.
std::string metres(const std::string& label, float v) {
    return fields::line("(A,F6.3,' m')", {label, v});
}

}  // namespace

// Takes all answers before it computes a corner. The mid section is built with its top edge at z =
// 0 and its bottom edge at z = HHM, z running downwards, and the start section is then derived
// from it. NB is read and not set here, so the shape must be chosen before the call, and all four
// spans need room for NB entries.
void GEOBET(InputState& s, int NH, Span1<float> XBA, Span1<float> YBA, Span1<float> XB,
            Span1<float> YB) {
    const int NB = s.dims.NB;
    if (NB != 4 && NB != 8 && NB != 12) {
        throw InternalError("GEOBET: the beam generator needs 4, 8 or 12 corners, not " +
                            std::to_string(NB));
    }
    // YJTV switches the heading only; the corner count and the questions follow in either case.
    if (s.steu.YJTV != 0) {
        say(s, "");
        if (NH == 0) {
            say(s, " Eingabe für einen Parallelgurt-Träger");
            say(s, " " + std::string(37, '='));
        } else {
            say(s, " Eingabe für einen Satteldach-Träger");
            say(s, " " + std::string(35, '='));
        }
    }
    say(s, " Der Querschnitt hat " + std::to_string(NB) + " Eckpunkte.");
    say(s, "");

    // Dimensions that a shape lacks keep the value 0 and do not enter its corners. A T beam leaves
    // BRU, DUG and DVU at 0, because its web runs down to the lower edge.
    float BRO = 0.0f, BRU = 0.0f, BRS = 0.0f, DOG = 0.0f, DVO = 0.0f, DUG = 0.0f, DVU = 0.0f;
    if (NB == 4) {
        BRO = ask_length(s, " Breite oben  in [m] eingeben =>:", true);
        BRU = ask_length(s, " Breite unten in [m] eingeben =>:", true);
    } else {
        BRO = ask_length(s, " Breite für den  Obergurt in [m] eingeben =>:", true);
        BRS = ask_length(s, " Breite für den    Steg   in [m] eingeben =>:", true);
        if (NB == 12) BRU = ask_length(s, " Breite für den Untergurt in [m] eingeben =>:", true);
        DOG = ask_length(s, " Dicke für den Obergurt ohne Voute in [m] eingeben =>:", true);
        DVO = ask_length(s, " Höhe der Voute des Obergurts in [m] eingeben =>:", false);
        if (NB == 12) {
            DUG = ask_length(s, " Dicke für den Untergurt ohne Voute in [m] eingeben =>:", true);
            DVU = ask_length(s, " Höhe der Voute des Untergurts in [m] eingeben =>:", false);
        }
    }
    float HHA = 0.0f, HHM = 0.0f;
    if (NH == 0) {
        HHA = ask_length(s, " Trägerhöhe   in [m] eingeben =>:", true);
        // Equal heights make DH exactly 0, so the start section becomes a plain copy of the mid
        // section.
        HHM = HHA;
    } else {
        HHA = ask_length(s, " Trägerhöhe  am  Anfang  in [m] eingeben =>:", true);
        HHM = ask_length(s, " Trägerhöhe in der Mitte in [m] eingeben =>:", true);
    }
    // Height gained from the start to the middle. With HHA = 1.0 and HHM = 1.6, DH is 0.6: the top
    // of the start section lies at z = 0.6, its bottom at 1.6 like that of the mid section.
    const float DH = HHM - HHA;

    say(s, "");
    if (NB == 4) {
        say(s, metres(" Breite  oben =", BRO));
        say(s, metres(" Breite unten =", BRU));
    } else if (NB == 8) {
        say(s, metres(" Obergurt-Breite =", BRO));
        say(s, metres("     Steg-Breite =", BRS));
        say(s, metres(" Obergurt-Dicke  =", DOG));
        say(s, metres(" Höhe der Voute  =", DVO));
    } else {
        say(s, metres("  Obergurt-Breite =", BRO));
        say(s, metres("      Steg-Breite =", BRS));
        say(s, metres(" Untergurt-Breite =", BRU));
        say(s, metres("  Obergurt-Dicke  =", DOG));
        say(s, metres(" Untergurt-Dicke  =", DUG));
        say(s, metres("  Höhe OG-Voute   =", DVO));
        say(s, metres("  Höhe UG-Voute   =", DVU));
    }
    SCROLL();

    // Mid-section corners first (y, z), clockwise from the lower left; the start
    // section takes the same y and adds DH to the z of the top-chord corners.
    int first_top = 0, last_top = 0;
    if (NB == 4) {
        const float y[4] = {-BRU / 2.0f, -BRO / 2.0f, BRO / 2.0f, BRU / 2.0f};
        const float z[4] = {HHM, 0.0f, 0.0f, HHM};
        for (int i = 1; i <= 4; ++i) {
            XB(i) = y[i - 1];
            YB(i) = z[i - 1];
        }
        // Range of corners that move with the top chord; here the upper edge, while corners 1 and
        // 4 stay on the level lower edge.
        first_top = 2;
        last_top = 3;
    } else if (NB == 8) {
        const float y[8] = {-BRS / 2.0f, -BRS / 2.0f, -BRO / 2.0f, -BRO / 2.0f,
                            BRO / 2.0f,  BRO / 2.0f,  BRS / 2.0f,  BRS / 2.0f};
        // From the web foot up to the haunch, the flange and the top, then mirrored. DOG = 0.15
        // and DVO = 0.05 put the haunch foot at 0.20 and the flange edge at 0.15.
        const float z[8] = {HHM, DOG + DVO, DOG, 0.0f, 0.0f, DOG, DOG + DVO, HHM};
        for (int i = 1; i <= 8; ++i) {
            XB(i) = y[i - 1];
            YB(i) = z[i - 1];
        }
        first_top = 2;
        last_top = 7;
    } else {
        const float y[12] = {-BRU / 2.0f, -BRU / 2.0f, -BRS / 2.0f, -BRS / 2.0f,
                             -BRO / 2.0f, -BRO / 2.0f, BRO / 2.0f,  BRO / 2.0f,
                             BRS / 2.0f,  BRS / 2.0f,  BRU / 2.0f,  BRU / 2.0f};
        // The lower flange is measured upwards from HHM: with HHM = 1.5, DUG = 0.2 and DVU = 0.1
        // its outer edge ends at 1.3 and its haunch at 1.2.
        const float z[12] = {HHM,  HHM - DUG, HHM - DVU - DUG, DOG + DVO,       DOG,       0.0f,
                             0.0f, DOG,       DOG + DVO,       HHM - DVU - DUG, HHM - DUG, HHM};
        for (int i = 1; i <= 12; ++i) {
            XB(i) = y[i - 1];
            YB(i) = z[i - 1];
        }
        // Corners 3 and 10, the upper ends of the lower haunch, stay out of the range, so the
        // pitch changes only the web height and both flanges keep their thickness.
        first_top = 4;
        last_top = 9;
    }
    for (int i = 1; i <= NB; ++i) {
        XBA(i) = XB(i);
        YBA(i) = (i >= first_top && i <= last_top) ? DH + YB(i) : YB(i);
    }

    if (NH == 0) {
        say(s, metres(" Trägerhöhe   =", HHA));
    } else {
        say(s, fields::line("(' Trägerhöhe am Anfang =',F6.3,' m, in der Mitte =',F6.3,' m')",
                            {HHA, HHM}));
        say(s, metres(" Höhendiffenz =", DH));
    }
    BQSAUS(s, NH, XBA, YBA, XB, YB);
}
