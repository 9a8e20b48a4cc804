// Box sections: outer contour clockwise from its lower left corner, then the void
// against that sense, each ending on a copy of its first corner.
#include "input/geometry/box_section.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/core/outline_check.hpp"
#include "analysis/core/plane_points.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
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

// What keeps the void of a box from lying in its concrete.
enum class VoidFault {
    None,
    NoRoom,           // the walls or the slabs together leave no void
    LeftWallThin,     // a void corner beyond the left web: the wall too thin for its lean
    RightWallThin,    // the same at the right web
    WallsThin,        // at both webs
    Outside,          // a void corner outside the box elsewhere
    LinkCrossesVoid,  // the link from the lower left corner runs through the void
    CircleTooSmall    // the circle's polygon, to the millimetre, runs over itself
};

std::string fault_line(VoidFault f) {
    switch (f) {
        case VoidFault::NoRoom:
            return " ***> Wand- und Plattendicken größer als der Kasten <***";
        case VoidFault::LeftWallThin:
            return " ***> Linke Wand zu dünn für ihre Neigung <***";
        case VoidFault::RightWallThin:
            return " ***> Rechte Wand zu dünn für ihre Neigung <***";
        case VoidFault::WallsThin:
            return " ***> Wände zu dünn für ihre Neigung <***";
        case VoidFault::Outside:
            return " ***> Innenbereich liegt nicht ganz im Kasten <***";
        case VoidFault::LinkCrossesVoid:
            return " ***> Verbindung zum linken unteren Eckpunkt schneidet den Kreis <***";
        case VoidFault::CircleTooSmall:
            return " ***> Kreisradius zu klein <***";
        case VoidFault::None:
            break;
    }
    return "";
}

// A coordinate as the data file holds it, to the millimetre.
float as_stored(float v) {
    float r = v;
    if (fields::read_line(fields::line("(F10.3)", {v}), "(F10.0)", {&r}) < 0) return v;
    return r;
}

using plane::cross;
using Pt = plane::Point;

// True when the segments p-q and a-b cross or come within tol of each other.
bool segments_meet(const Pt& p, const Pt& q, const Pt& a, const Pt& b, double tol) {
    if (plane::distance_to_side(p, a, b) <= tol || plane::distance_to_side(q, a, b) <= tol ||
        plane::distance_to_side(a, p, q) <= tol || plane::distance_to_side(b, p, q) <= tol) {
        return true;
    }
    const double s1 = cross(p, q, a), s2 = cross(p, q, b);
    const double s3 = cross(a, b, p), s4 = cross(a, b, q);
    return ((s1 > 0.0 && s2 < 0.0) || (s1 < 0.0 && s2 > 0.0)) &&
           ((s3 > 0.0 && s4 < 0.0) || (s3 < 0.0 && s4 > 0.0));
}

// Decides on the outline as the data file will hold it, about its first corner
// and with the point tolerance of the outline check, whether the void (corners
// 6 to NB) lies in the concrete: each void corner farther inside every side of
// the outer trapezoid (corners 1 to 4, clockwise with z downwards) than that
// tolerance, a quadrilateral void that encloses an area without turning over,
// and the link from corner 5 to corner 6 clear of every void side that does not
// end at corner 6. The lower left corner lies outside the void, so a link that
// entered the void at corner 6 would leave it through such a side.
VoidFault void_fault(Span1<const float> XB, Span1<const float> YB, int NB, bool quadrilateral) {
    std::vector<float> ys(static_cast<std::size_t>(NB)), zs(static_cast<std::size_t>(NB));
    for (int I = 1; I <= NB; ++I) {
        ys[static_cast<std::size_t>(I - 1)] = as_stored(XB(I));
        zs[static_cast<std::size_t>(I - 1)] = as_stored(YB(I));
    }
    const Span1<const float> Y(ys.data(), NB), Z(zs.data(), NB);
    const double tol = outline_point_tolerance(Y, Z, NB);
    std::vector<Pt> p(static_cast<std::size_t>(NB) + 1);
    for (int I = 1; I <= NB; ++I) {
        p[static_cast<std::size_t>(I)] = {static_cast<double>(Y(I)) - static_cast<double>(Y(1)),
                                          static_cast<double>(Z(I)) - static_cast<double>(Z(1))};
    }
    const auto at = [&p](int I) -> const Pt& { return p[static_cast<std::size_t>(I)]; };

    // A quadrilateral void may narrow to a point at its top or its bottom (the
    // walls meet there), but neither end may turn over, and it needs a height.
    if (quadrilateral) {
        const double bottom = at(7).y - at(6).y;
        const double top = at(8).y - at(9).y;
        if (bottom < -tol || top < -tol || (bottom <= tol && top <= tol) ||
            at(6).z - at(9).z <= tol) {
            return VoidFault::NoRoom;
        }
    }
    // Corners 6 and 9 of a quadrilateral lie against the left web (side 1-2),
    // corners 7 and 8 against the right one (side 3-4); a corner beyond any
    // other side lies outside the box, which names the fault first.
    bool left = false, right = false;
    for (int I = 6; I < NB; ++I) {
        for (int e = 1; e <= 4; ++e) {
            const Pt& a = at(e);
            const Pt& b = at(e % 4 + 1);
            if (cross(a, b, at(I)) > tol * plane::distance(a, b)) continue;
            if (quadrilateral && e == 1 && (I == 6 || I == 9)) {
                left = true;
            } else if (quadrilateral && e == 3 && (I == 7 || I == 8)) {
                right = true;
            } else {
                return VoidFault::Outside;
            }
        }
    }
    if (left && right) return VoidFault::WallsThin;
    if (left) return VoidFault::LeftWallThin;
    if (right) return VoidFault::RightWallThin;
    // Void corners within the tolerance of corner 6 count as that corner, so
    // the sides that end at them end at corner 6.
    const auto is_first = [&](int I) { return plane::distance(at(I), at(6)) <= tol; };
    for (int I = 7; I < NB - 1; ++I) {
        if (is_first(I) || is_first(I + 1)) continue;
        if (segments_meet(at(5), at(6), at(I), at(I + 1), tol)) return VoidFault::LinkCrossesVoid;
    }
    // A trapezoid that passed the tests above is a simple void; a circle of a
    // radius near the millimetre may, with its corners to the millimetre, run
    // back over itself, which the outline check refuses.
    if (!quadrilateral &&
        (!outline_runs_clockwise(Y, Z, NB) || outline_cover(Y, Z, NB) != OutlineCover::Once)) {
        return VoidFault::CircleTooSmall;
    }
    return VoidFault::None;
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

    // The dimensions are asked until the void lies in the concrete of the box.
    int& NB = s.dims.NB;
    const int NBD = s.dims.NBD;
    for (;;) {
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

        // The void: a circle when a radius other than 0 is typed. An unreadable
        // answer is refused once and the quadrilateral follows.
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

        const bool circle = RR != 0.0f;
        if (circle) {
            // Corner counts 8, 12 and 16 give a polygon; 0, a negative count or an
            // empty answer give 16; a count that cannot fit the arrays takes the
            // dimension failure below; every other count is asked again.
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
            // A radius is a length: a negative one is taken by its magnitude, so
            // that the polygon starts below and left of the centre, nearest to
            // the lower left corner that the link comes from.
            GEOHKR(s, IB, KECK, YM, ZM, std::fabs(RR), XB, YB);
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

        // A void that leaves the concrete or meets the link is refused at once,
        // with its fault named, and the box is asked anew.
        const VoidFault fault = void_fault(XB, YB, NB, !circle);
        if (fault == VoidFault::None) break;
        say(s, "");
        say(s, fault_line(fault));
        say(s, " ***> Bitte Abmessungen des Kastens neu eingeben !! <***");
        say(s, "");
        SCROLL();
    }
    for (int I = 1; I <= NB; ++I) {
        XBA(I) = XB(I);
        YBA(I) = YB(I);
    }
    BQSAUS(s, NH, XBA, YBA, XB, YB);
}
