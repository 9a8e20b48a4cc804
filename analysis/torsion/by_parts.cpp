// Torsion of the cracked compressed body by parts: entry, dispatch by section
// type, the small rules every step uses, the stores, the ratio step and the
// reports of a body that cannot be split or whose flange is inaccurate.
#include "analysis/torsion/by_parts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "analysis/core/outline_check.hpp"
#include "analysis/core/paging.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/point_transforms.hpp"
#include "analysis/torsion/body_resistance.hpp"
#include "analysis/torsion/by_parts_steps.hpp"
#include "analysis/torsion/potential_solver.hpp"
#include "analysis/torsion/rectangle_moduli.hpp"
#include "analysis/torsion/slender_body.hpp"
#include "platform/errors.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace by_parts {

namespace {

void put(AnalysisState& s, std::string_view format, const fields::Values& v = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, v));
}

// Heading and corner table of the not-possible reports.
// The corners are printed in the input system: dy, dz is the point of the
// section the corners are taken about.
void body_table(AnalysisState& s, Span1<const float> XD, Span1<const float> YD, int ND,
                float dy = 0.0f, float dz = 0.0f) {
    put(s, "(//,11X,'TORSIONSWIDERSTAND NACH DER POTENTIALTHEORIE')");
    put(s, "(11X,44('-'))");
    put(s, "(//,17X,'KOORDINATEN DES BETONDRUCKKÖRPERS')");
    put(s, "(/,30X,'yD',10X,'zD',/)");
    for (int i = 1; i <= ND && i <= 15; ++i) {
        put(s, "(I22,2F12.3)", {i, XD(i) + dy, YD(i) + dz});
    }
}

void body_table(Work& w) {
    body_table(w.s, w.s.koto.XT, w.s.koto.YT, w.nd(), w.s.aldi.YREF, w.s.aldi.ZREF);
}

// One spacing of single precision where the section lies: the body comes from
// the input system, its crossing points rounded there by half a spacing, so a
// body corner on a side of the outline may stand off it by that much far out.
// The outline's own corners are exact relative to each other.
// Twice the signed area of the polygon of n corners (y(i), z(i)), i = 0 ... n-1,
// summed about its first corner in double precision.
template <typename Y, typename Z>
double twice_area_of(Y y, Z z, int n) {
    const double y0 = static_cast<double>(y(0)), z0 = static_cast<double>(z(0));
    double a = 0.0;
    for (int i = 1; i + 1 < n; ++i) {
        a += (static_cast<double>(y(i)) - y0) * (static_cast<double>(z(i + 1)) - z0) -
             (static_cast<double>(y(i + 1)) - y0) * (static_cast<double>(z(i)) - z0);
    }
    return a;
}

double twice_area(const float* y, const float* z, int n) {
    return twice_area_of([y](int i) { return y[i]; }, [z](int i) { return z[i]; }, n);
}

float position_rounding(const AnalysisState& s) {
    return s.aldi.BODYRND;
}

}  // namespace

bool same(const Work& w, float a, float b) {
    return within_scale(a, b, 0.0001f, section_size(w.s.koto), 4.0f);
}

bool same3(const Work& w, float a, float b) {
    return within_scale(a, b, 0.001f, section_size(w.s.koto), 4.0f);
}

bool level(const Work& w, float a, float b, float tol) {
    return within_scale(a, b, tol, body_thickness(w.s.koto), 1.0f);
}

bool narrow(float width) {
    return width <= 0.0095f;
}

bool trim_reaches_width(const Work& w) {
    return w.DX >= w.STB || same(w, w.DX, w.STB);
}

void moduli(Work& w, int k) {
    AnalysisState& s = w.s;
    float RU = 0.0f, RO = 0.0f;
    int imax = 0, imin = 0;
    MIMA(s.aldi.YYD, w.nn(), RU, RO, imax, imin);
    rec::TOWE& t = s.towe;
    EMSKTG(s, RO, RU, t.EO(k), t.EU(k), t.ES(k), t.ET(k));
}

bool strict(const AnalysisState& s) {
    return accepted(s.tost.TWS, s.tost.TWM, s.steu.FAKZ, s.steu.DIFZ);
}

bool relaxed(const AnalysisState& s) {
    if (strict(s)) return true;
    const rec::TOST& t = s.tost;
    if (t.TWM == 0.0f || !std::isfinite(t.TWS) || !std::isfinite(t.TWM)) return false;
    const float d = std::fabs(t.TWS / t.TWM - 1.0f);
    return std::isfinite(d) && platform::itrunc(1000.0f * d) <= 30;
}

namespace {

// The extents of the part polygon of n corners in y and z.
struct Extents {
    double wy = 0.0, wz = 0.0;
};
Extents extents_of(const rec::KOOR& k, int n) {
    double ymin = static_cast<double>(k.XX(1)), ymax = ymin;
    double zmin = static_cast<double>(k.YY(1)), zmax = zmin;
    for (int i = 2; i <= n; ++i) {
        ymin = std::fmin(ymin, static_cast<double>(k.XX(i)));
        ymax = std::fmax(ymax, static_cast<double>(k.XX(i)));
        zmin = std::fmin(zmin, static_cast<double>(k.YY(i)));
        zmax = std::fmax(zmax, static_cast<double>(k.YY(i)));
    }
    return {ymax - ymin, zmax - zmin};
}

// A part polygon whose mean thickness across its extent lies within the
// rounding of the section's coordinates has no area: what a trim or cut left
// of a part is a line, and its constant would be a rounding residue.
bool without_area(Work& w) {
    const rec::KOOR& k = w.s.koor;
    const int n = w.nn();
    if (n < 3) return true;
    const Extents e = extents_of(k, n);
    const double extent = std::fmax(e.wy, e.wz);
    const rec::KOTO& ko = w.s.koto;
    const double rounding =
        outline_point_tolerance(ko.XR, ko.YR, ko.NN) + static_cast<double>(position_rounding(w.s));
    return !(polygon_area(k, n) > rounding * extent);
}

}  // namespace

Solved solve(Work& w) {
    AnalysisState& s = w.s;
    // The solver polygon holds at most 13 corners.
    if (w.nn() > 13) return Solved::TooLarge;
    if (without_area(w) || degenerate_polygon(s.koor)) {
        // A part without area, or one whose contour runs through itself (a
        // corner taken from another part), has no torsion constant: it is
        // left out with the not-possible notice of its section type.
        if (s.koto.KOPFST != 0) {
            not_possible_quiet(w);
        } else {
            not_possible(w);
        }
        return Solved::LeftOut;
    }
    if (s.torpot_seam != nullptr) {
        s.torpot_seam(s);
    } else {
        TORPOT(s);
    }
    if (s.einaus.NDA < 0) return Solved::Aborted;
    if (strict(s)) return Solved::Strict;
    if (relaxed(s)) return Solved::Relaxed;
    return Solved::Off;
}

namespace {

Arr1<float, 10>& part_x(AnalysisState& s, int k) {
    return k == 1 ? s.aldi.XZ1 : k == 2 ? s.aldi.XZ2 : s.aldi.XZ3;
}
Arr1<float, 10>& part_y(AnalysisState& s, int k) {
    return k == 1 ? s.aldi.YZ1 : k == 2 ? s.aldi.YZ2 : s.aldi.YZ3;
}

}  // namespace

float mean_estimate(const AnalysisState& s) {
    return (s.tost.TWS + s.tost.TWM) / 2.0f;
}

// A polygon beyond the solver polygon or a part table: no torsion values.
Step capacity(Work& w) {
    for (int k = 1; k <= 3; ++k) w.s.tost.TW(k) = 0.0f;
    return not_possible(w);
}

bool potential_store(Work& w, int k) {
    w.s.tost.TW(k) = mean_estimate(w.s);
    return store(w, k);
}

void rotate_body(Work& w) {
    const int n = w.nd();
    const float x = w.xd(n), z = w.yd(n), h = w.hd(n);
    for (int i = n; i >= 2; --i) w.d_copy(i, i - 1);
    w.xd(1) = x;
    w.yd(1) = z;
    w.hd(1) = h;
}

void reduce_outline(Work& w) {
    rec::KOTO& ko = w.s.koto;
    for (int i = 1; i <= 8; ++i) {
        ko.XR(i) = ko.XR(i + 2);
        ko.YR(i) = ko.YR(i + 2);
    }
    ko.NN = 8;
}

bool store(Work& w, int k) {
    AnalysisState& s = w.s;
    const int n = w.nn();
    // A part table holds 9 corners and the rectangle slot.
    if (n > 9) return false;
    for (int i = 1; i <= n; ++i) {
        part_x(s, k)(i) = w.xx(i);
        part_y(s, k)(i) = w.yy(i);
    }
    s.towe.XMM(k) = s.tost.XME;
    s.towe.YMM(k) = s.tost.YME;
    s.towe.TWS(k) = s.tost.TWS;
    s.towe.TWM(k) = s.tost.TWM;
    s.towe.ZN(k) = static_cast<float>(n);
    return true;
}

namespace {

// The part polygon XX, YY of n corners as the rectangle b x d stands for it:
// when the polygon spans that rectangle (its extents at least the rectangle's
// sides, less 5 %) but does not fill it (a web cut by an inclined axis, a flange
// whose tips differ in depth, a leaning web), the rectangle of its area and of the longer
// side, whose constant does not exceed the polygon's.
void within_polygon(const rec::KOOR& kr, int n, float& b, float& d) {
    if (n < 3) return;
    const Extents e = extents_of(kr, n);
    const double B = std::fabs(static_cast<double>(b)), D = std::fabs(static_cast<double>(d));
    // The polygon spans the rectangle: its extents are at least the
    // rectangle's sides (a leaning web reaches wider than its width).
    const auto spans = [](double u, double v) { return u >= 0.95 * v; };
    const double wy = e.wy, wz = e.wz;
    if (!((spans(wy, B) && spans(wz, D)) || (spans(wy, D) && spans(wz, B)))) return;
    if (fills_rectangle(kr, b, d)) return;
    const double A = polygon_area(kr, n);
    if (!(A > 0.0)) return;
    if (B >= D) {
        d = std::copysign(static_cast<float>(A / B), d);
    } else {
        b = std::copysign(static_cast<float>(A / D), b);
    }
}

}  // namespace

bool store_rectangle(Work& w, int k, float b, float d, float xm, float ym) {
    AnalysisState& s = w.s;
    const int n = w.nn();
    if (n > 9) return false;
    const float b0 = b, d0 = d;
    within_polygon(s.koor, n, b, d);
    if (b != b0 || d != d0) VENANT(b, 0.0f, d, 0.0f, s.tost.TW(k));
    for (int i = 1; i <= n; ++i) {
        part_x(s, k)(i) = w.xx(i);
        part_y(s, k)(i) = w.yy(i);
    }
    part_x(s, k)(n + 1) = b;
    part_y(s, k)(n + 1) = d;
    s.towe.XMM(k) = xm;
    s.towe.YMM(k) = ym;
    s.towe.TWS(k) = 0.0f;
    s.towe.TWM(k) = 0.0f;
    s.towe.ZN(k) = static_cast<float>(n);
    return true;
}

Step not_possible(Work& w) {
    w.not_possible = true;
    return report_not_possible(w);
}

Step report_not_possible(Work& w) {
    AnalysisState& s = w.s;
    w.reported = true;
    page_test(s, w.nd() + 21);
    body_table(w);
    put(s, "(//,19X,'** BERECHNUNG NICHT MÖGLICH **')");
    put(s, "(19X,'STEUERGROESSEN ...  LUMK =',I3)", {w.LUMK});
    put(s, "(38X,'NDKOR =',I3,//)", {w.NDKOR});
    page_count(s, w.nd() + 21);
    if (s.einaus.KRW == s.einaus.NDA) SCROLL();
    return Step::Return;
}

Step not_possible_quiet(Work& w) {
    w.not_possible = true;
    w.reported = true;
    body_not_possible(w.s, w.s.koto.XT, w.s.koto.YT, w.nd());
    return Step::Return;
}

Step flange_failure(Work& w) {
    AnalysisState& s = w.s;
    rec::ALDI& a = s.aldi;
    page_test(s, w.ND0 + 14);
    put(s, "(//,10X,'*** TORSIONSWIDERSTAND WIRD FEHLERHAFT BERECHNET ***')");
    put(s, "(/,7X,'KOORDINATEN DES BETONDRUCKKÖRPERS',5X,'ANTEIL  OBERFLANSCH')");
    put(s, "(/,20X,'yD',10X,'zD',17X,'yD',7X,'zD')");
    const int n = w.nn() < 15 ? w.nn() : 15;
    for (int i = 1; i <= n && i <= w.ND0; ++i) {
        put(s, "(I12,2F12.3,I10,2F9.3)",
            {i, a.X0(i) + a.YREF, a.Y0(i) + a.ZREF, i, w.xx(i) + a.YREF, w.yy(i) + a.ZREF});
    }
    for (int i = n + 1; i <= w.ND0 && i <= 15; ++i) {
        put(s, "(I12,2F12.3)", {i, a.X0(i) + a.YREF, a.Y0(i) + a.ZREF});
    }
    put(s, "(//,14X,'TORSIONSWIDERSTAND OBERFLANSCH TWS =',1P,E13.5)", {s.tost.TWS});
    put(s, "(45X,'TWM =',1P,E13.5)", {s.tost.TWM});
    page_count(s, w.ND0 + 14);
    if (s.einaus.KRW == s.einaus.NDA) SCROLL();
    return Step::Return;
}

}  // namespace by_parts

void body_not_possible(AnalysisState& s, Span1<const float> XD, Span1<const float> YD, int ND) {
    page_test(s, ND + 15);
    by_parts::body_table(s, XD, YD, ND, s.aldi.YREF, s.aldi.ZREF);
    by_parts::put(s, "(//,19X,'** BERECHNUNG NICHT MÖGLICH **',/)");
    page_count(s, ND + 15);
    if (s.einaus.KRW == s.einaus.NDA) SCROLL();
}

bool within_scale(float a, float b, float tol, float scale, float steps) {
    if (!(scale > 0.0f)) return agree(a, b, tol, 0.0f);
    const float grid = steps * std::numeric_limits<float>::epsilon() * std::fabs(b);
    return std::fabs(a - b) <= std::fmax(tol * scale, grid);
}

double polygon_area(const rec::KOOR& k, int n) {
    return 0.5 * std::fabs(by_parts::twice_area_of([&k](int i) { return k.XX(i + 1); },
                                                   [&k](int i) { return k.YY(i + 1); }, n));
}

bool fills_rectangle(const rec::KOOR& k, float B, float D) {
    const int n = k.NN < 15 ? k.NN : 14;
    if (n < 3) return false;
    const double rect = std::fabs(static_cast<double>(B) * static_cast<double>(D));
    // A thousandth of the rectangle for the rounding of its corners.
    return polygon_area(k, n) >= (1.0 - 1.0e-3) * rect;
}

void ratio_step(AnalysisState& s, int LUMK) {
    rec::TOWE& w = s.towe;
    const rec::TOST& t = s.tost;
    w.VTWS = 1.0f;
    w.VTWG = 1.0f;
    if (LUMK == 0) {
        const float T3 = (w.TWS(3) + w.TWM(3)) / 2.0f;
        if (t.TW(2) > 0.0f) w.VTWS = T3 / t.TW(2);
        if (t.TW(1) > 0.0f) w.VTWG = T3 / t.TW(1);
    } else {
        const float T1 = (w.TWS(1) + w.TWM(1)) / 2.0f;
        if (t.TW(2) > 0.0f) w.VTWS = T1 / t.TW(2);
        if (t.TW(3) > 0.0f) w.VTWG = T1 / t.TW(3);
    }
}

namespace {

// A piece of the compressed body that the neutral axis cuts off from the rest:
// the axis leaves the section and enters it again (a flange tip beyond the void
// under a flange), and the clipping joins the two pieces along the axis by a
// side running out and a side running back. The piece is its corners, their
// ordinates, and the part it belongs to (1 top flange, 2 web, 3 bottom flange).
struct Piece {
    int n = 0;
    float y[16] = {}, z[16] = {}, g[16] = {};
    int part = 0;
};

// Whether the sides a-b and c-d of the body run along one line in opposite
// directions and overlap: a side out along the neutral axis and one back. The
// ends c and d lie within reach of the line through a and b.
bool runs_back(double ay, double az, double by, double bz, double cy, double cz, double dy,
               double dz, double tol, double reach) {
    const double ly = by - ay, lz = bz - az;
    const double len = std::hypot(ly, lz);
    if (!(len > tol)) return false;
    const double uy = ly / len, uz = lz / len;
    const auto off = [&](double py, double pz) {
        return std::fabs((py - ay) * uz - (pz - az) * uy);
    };
    if (off(cy, cz) > reach || off(dy, dz) > reach) return false;
    const double tc = (cy - ay) * uy + (cz - az) * uz;
    const double td = (dy - ay) * uy + (dz - az) * uz;
    if (!(td < tc)) return false;  // not running back
    return std::fmin(len, tc) - std::fmax(0.0, td) > tol;
}

// The part of the section a piece lies in, from its centroid's depth against
// the levels of the web ends of the outline as it stands at entry.
int piece_part(const rec::KOTO& ko, const Piece& p) {
    const auto Y = [&p](int i) { return static_cast<double>(p.y[i]); };
    const auto Z = [&p](int i) { return static_cast<double>(p.z[i]); };
    double a = 0.0, zs = 0.0;
    for (int i = 0; i < p.n; ++i) {
        const int j = (i + 1) % p.n;
        const double c = Y(i) * Z(j) - Y(j) * Z(i);
        a += c;
        zs += (Z(i) + Z(j)) * c;
    }
    if (a == 0.0) return 0;
    zs /= 3.0 * a;
    const auto z = [&ko](int k) { return static_cast<double>(ko.YR(k)); };
    if (ko.NN == 8 && ko.KOPFST == 0) return zs < std::fmax(z(2), z(7)) ? 1 : 2;
    if (ko.NN == 8) return zs > std::fmin(z(3), z(6)) ? 3 : 2;
    if (ko.NN == 12) {
        if (zs < std::fmax(z(4), z(9))) return 1;
        return zs > std::fmin(z(3), z(10)) ? 3 : 2;
    }
    return 0;
}

// Whether every corner of the body lies in the web: below the straight cut
// between the web's corners where it meets the top flange and above the one
// where it meets the bottom flange (within tol). A body in the web alone holds
// no flange concrete, whatever level its lowest corner reaches beside a
// sloping flange top.
bool body_in_web(const rec::KOTO& ko, const Piece& p, double tol) {
    const auto Y = [&ko](int k) { return static_cast<double>(ko.XR(k)); };
    const auto Z = [&ko](int k) { return static_cast<double>(ko.YR(k)); };
    // Depth of the cut from corner a to corner b at y; false for an upright cut.
    const auto cut = [&](int a, int b, double y, double& z) {
        const double dy = Y(b) - Y(a);
        if (!(std::fabs(dy) > tol)) return false;
        z = Z(a) + (y - Y(a)) * (Z(b) - Z(a)) / dy;
        return true;
    };
    int top_a = 0, top_b = 0, bottom_a = 0, bottom_b = 0;
    if (ko.NN == 8 && ko.KOPFST == 0) {
        top_a = 2;
        top_b = 7;
    } else if (ko.NN == 8) {
        bottom_a = 3;
        bottom_b = 6;
    } else if (ko.NN == 12) {
        top_a = 4;
        top_b = 9;
        bottom_a = 3;
        bottom_b = 10;
    } else {
        return false;
    }
    for (int i = 0; i < p.n; ++i) {
        const double y = static_cast<double>(p.y[i]), z = static_cast<double>(p.z[i]);
        double zc = 0.0;
        if (top_a != 0 && (!cut(top_a, top_b, y, zc) || z < zc - tol)) return false;
        if (bottom_a != 0 && (!cut(bottom_a, bottom_b, y, zc) || z > zc + tol)) return false;
    }
    return true;
}

// A thousandth of the section's size, and the rounding of the body's corners
// where the section lies. A slack that grows faster with the position would
// accept far out a part that overreaches the body where the same corners at the
// origin are valued whole.
double body_tolerance(const AnalysisState& s) {
    return 1.0e-3 * static_cast<double>(section_size(s.koto)) +
           static_cast<double>(by_parts::position_rounding(s));
}

// Distance of the point (y, z) from the contour of the polygon of n corners.
double contour_distance(const float* py, const float* pz, int n, double y, double z) {
    double d = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double ay = static_cast<double>(py[i]), az = static_cast<double>(pz[i]);
        const double ly = static_cast<double>(py[j]) - ay, lz = static_cast<double>(pz[j]) - az;
        const double l2 = ly * ly + lz * lz;
        double t = l2 > 0.0 ? ((y - ay) * ly + (z - az) * lz) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        d = std::fmin(d, std::hypot(ay + t * ly - y, az + t * lz - z));
    }
    return d;
}

// Whether the point (y, z) lies within the polygon of n corners (even-odd rule).
bool encloses(const float* py, const float* pz, int n, double y, double z) {
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double yi = static_cast<double>(py[i]), zi = static_cast<double>(pz[i]);
        const double yj = static_cast<double>(py[j]), zj = static_cast<double>(pz[j]);
        if ((zi > z) != (zj > z) && y < yi + (z - zi) * (yj - yi) / (zj - zi)) in = !in;
    }
    return in;
}

// Whether every part solved as a polygon lies within the body (within tol)
// and those parts together do not cover more than the body: a part polygon
// that reaches over the void under a haunched flange, or two parts that
// overlap, hold concrete the body does not have, and their constants can
// exceed the body's own.
bool parts_within(const AnalysisState& s, const Piece& body, double tol) {
    const rec::TOWE& w = s.towe;
    const rec::ALDI& a = s.aldi;
    double covered = 0.0, slack = 0.0;
    for (int k = 1; k <= 3; ++k) {
        const int n = static_cast<int>(w.ZN(k));
        if (n < 3 || n > 9 || s.tost.TW(k) == 0.0f) continue;
        const Arr1<float, 10>& X = k == 1 ? a.XZ1 : k == 2 ? a.XZ2 : a.XZ3;
        const Arr1<float, 10>& Y = k == 1 ? a.YZ1 : k == 2 ? a.YZ2 : a.YZ3;
        // A part taken by a rectangle rule (its sides after its corners) keeps
        // its rule: its corners may stand for a rectangle of a mean depth.
        if (w.TWS(k) == 0.0f && w.TWM(k) == 0.0f) continue;
        const double reach = tol;
        float py[9], pz[9];
        for (int i = 0; i < n; ++i) {
            py[i] = X(i + 1);
            pz[i] = Y(i + 1);
        }
        // Points along every side of the part lie in the body or on its contour.
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            for (int m = 0; m < 8; ++m) {
                const double t = m / 8.0;
                const double y = static_cast<double>(py[i]) +
                                 t * (static_cast<double>(py[j]) - static_cast<double>(py[i]));
                const double z = static_cast<double>(pz[i]) +
                                 t * (static_cast<double>(pz[j]) - static_cast<double>(pz[i]));
                if (!encloses(body.y, body.z, body.n, y, z) &&
                    contour_distance(body.y, body.z, body.n, y, z) > reach) {
                    return false;
                }
            }
        }
        // No corner of the body (the re-entrant corner of a void) lies inside it.
        for (int i = 0; i < body.n; ++i) {
            const double y = static_cast<double>(body.y[i]), z = static_cast<double>(body.z[i]);
            if (encloses(py, pz, n, y, z) && contour_distance(py, pz, n, y, z) > reach) {
                return false;
            }
        }
        covered += 0.5 * std::fabs(by_parts::twice_area(py, pz, n));
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            slack += reach * std::hypot(static_cast<double>(py[j]) - static_cast<double>(py[i]),
                                        static_cast<double>(pz[j]) - static_cast<double>(pz[i]));
        }
    }
    const double whole = 0.5 * std::fabs(by_parts::twice_area(body.y, body.z, body.n));
    return covered <= whole + slack;
}

// Area of the part of the body that lies in the strip lo <= c <= hi of one
// coordinate c (y with across_y, z otherwise).
double area_in_strip(const Piece& body, bool across_y, double lo, double hi) {
    Arr1<float, 15> Y{"Y"}, Z{"Z"};
    Arr1<float, 19> CY{"CY"}, CZ{"CZ"};
    const int n = std::min(body.n, 15);
    for (int i = 1; i <= n; ++i) {
        Y(i) = body.y[i - 1];
        Z(i) = body.z[i - 1];
    }
    const int m =
        clip_between(Y, Z, n, across_y, static_cast<float>(lo), static_cast<float>(hi), CY, CZ, 19);
    if (m < 3) return 0.0;
    return 0.5 * std::fabs(by_parts::twice_area_of([&CY](int i) { return CY(i + 1); },
                                                   [&CZ](int i) { return CZ(i + 1); }, m));
}

// A part taken by a rectangle rule stands for the concrete of the body in the
// strip its corners span across the rectangle's shorter side (a web between
// its faces, a flange between its top and underside). Where the body holds
// clearly less there than the rectangle (a web whose rectangle runs up to the mean
// height of a neutral axis that crosses the flange tip and the web), the
// rectangle keeps its width across the strip and is shortened to the area the
// body holds in it: a rectangle reaching beyond the body would value the part
// above the body it stands for.
void rectangles_within_body(AnalysisState& s, const Piece& body) {
    rec::TOWE& w = s.towe;
    rec::ALDI& a = s.aldi;
    for (int k = 1; k <= 3; ++k) {
        const int n = static_cast<int>(w.ZN(k));
        if (n < 3 || n > 9 || !(s.tost.TW(k) > 0.0f)) continue;
        if (w.TWS(k) != 0.0f || w.TWM(k) != 0.0f) continue;
        Arr1<float, 10>& X = k == 1 ? a.XZ1 : k == 2 ? a.XZ2 : a.XZ3;
        Arr1<float, 10>& Y = k == 1 ? a.YZ1 : k == 2 ? a.YZ2 : a.YZ3;
        const float b = X(n + 1), d = Y(n + 1);
        const double B = std::fabs(static_cast<double>(b)), D = std::fabs(static_cast<double>(d));
        if (!(B > 0.0) || !(D > 0.0)) continue;
        double ymin = static_cast<double>(X(1)), ymax = ymin;
        double zmin = static_cast<double>(Y(1)), zmax = zmin;
        for (int i = 2; i <= n; ++i) {
            ymin = std::fmin(ymin, static_cast<double>(X(i)));
            ymax = std::fmax(ymax, static_cast<double>(X(i)));
            zmin = std::fmin(zmin, static_cast<double>(Y(i)));
            zmax = std::fmax(zmax, static_cast<double>(Y(i)));
        }
        const bool across_y = ymax - ymin <= zmax - zmin;
        const double held = across_y ? area_in_strip(body, true, ymin, ymax)
                                     : area_in_strip(body, false, zmin, zmax);
        // The mean-depth rectangles of the rules reach a little beyond the
        // body where the axis runs across the part (a sliver of the strip is
        // left to the part beside it). The constant of a rectangle grows with
        // its length: one holding more than 3 % beyond the body values its
        // part above it by as much, beyond the accuracy of the solver's parts.
        if (!(held > 0.0) || held >= 0.97 * B * D) continue;
        float nb = b, nd = d;
        if (B >= D) {
            nb = std::copysign(static_cast<float>(held / D), b);
        } else {
            nd = std::copysign(static_cast<float>(held / B), d);
        }
        X(n + 1) = nb;
        Y(n + 1) = nd;
        VENANT(nb, 0.0f, nd, 0.0f, s.tost.TW(k));
    }
}

// Takes a piece cut off by the neutral axis out of the body, so that the case
// analysis sees the body it knows; the larger piece stays the body.
void cut_off_piece(AnalysisState& s, Piece& piece) {
    rec::KOTO& ko = s.koto;
    const int n = ko.NND;
    if (n < 6 || n > 15) return;
    const float size = section_size(ko);
    const double tol = body_tolerance(s);
    // The clipping of the body takes a corner within kMergeLength of a
    // crossing point in its place, so the corners that close a side along the
    // neutral axis may stand off the axis by up to that length.
    const double reach = std::fmax(tol, by_parts::kMergeLength);
    const auto y = [&ko](int i) { return static_cast<double>(ko.XT(i)); };
    const auto z = [&ko](int i) { return static_cast<double>(ko.YT(i)); };
    for (int i = 1; i <= n; ++i) {
        const int i1 = i % n + 1;
        for (int j = i + 2; j <= n; ++j) {
            const int j1 = j % n + 1;
            if (j1 == i) continue;
            if (!runs_back(y(i), z(i), y(i1), z(i1), y(j), z(j), y(j1), z(j1), tol, reach)) {
                continue;
            }
            // Piece: corners i+1 ... j; the rest: 1 ... i, j+1 ... n.
            Piece inner, outer;
            for (int k = i + 1; k <= j; ++k) {
                inner.y[inner.n] = ko.XT(k);
                inner.z[inner.n] = ko.YT(k);
                inner.g[inner.n] = s.aldi.YBD(k);
                ++inner.n;
            }
            for (int k = 1; k <= n; ++k) {
                if (k > i && k <= j) continue;
                outer.y[outer.n] = ko.XT(k);
                outer.z[outer.n] = ko.YT(k);
                outer.g[outer.n] = s.aldi.YBD(k);
                ++outer.n;
            }
            if (inner.n < 3 || outer.n < 3) continue;
            const double ai = by_parts::twice_area(inner.y, inner.z, inner.n);
            const double ao = by_parts::twice_area(outer.y, outer.z, outer.n);
            const double least = 1.0e-6 * static_cast<double>(size) * static_cast<double>(size);
            if (!(ai > least) || !(ao > least)) continue;
            Piece& body = ai > ao ? inner : outer;
            piece = ai > ao ? outer : inner;
            for (int k = 1; k <= body.n; ++k) {
                ko.XT(k) = body.y[k - 1];
                ko.YT(k) = body.z[k - 1];
                s.aldi.YBD(k) = body.g[k - 1];
            }
            ko.NND = body.n;
            piece.part = piece_part(ko, piece);
            return;
        }
    }
}

// The side of the section the body lies on once a piece has been cut off: a
// body wholly in the top flange of a T or I lies on the upper side, one wholly
// in the bottom flange of an I on the lower side, whatever side the whole
// compressed zone was on; otherwise LUMK as given.
int side_of_body(const rec::KOTO& ko, int LUMK) {
    if (ko.KOPFST != 0 || (ko.NN != 8 && ko.NN != 12)) return LUMK;
    const auto z = [&ko](int k) { return static_cast<double>(ko.YR(k)); };
    const double tol = 1.0e-3 * static_cast<double>(section_size(ko));
    const double top = ko.NN == 8 ? std::fmax(z(2), z(7)) : std::fmax(z(4), z(9));
    bool above = true, below = ko.NN == 12;
    const double bottom = ko.NN == 12 ? std::fmin(z(3), z(10)) : 0.0;
    for (int i = 1; i <= ko.NND; ++i) {
        const double zi = static_cast<double>(ko.YT(i));
        if (zi > top + tol) above = false;
        if (zi < bottom - tol) below = false;
    }
    if (above) return 0;
    if (below) return 1;
    return LUMK;
}

}  // namespace

namespace by_parts {

namespace {

bool part_free(const AnalysisState& s, int k) {
    return k >= 1 && k <= 3 && s.towe.ZN(k) == 0.0f && s.tost.TW(k) == 0.0f;
}

// The free part nearest to part k (k itself when free): the part numbers run
// from the top flange down to the bottom flange; of two at the same distance
// the upper one. 0 when all are taken.
int nearest_free(const AnalysisState& s, int k) {
    for (int d = 0; d <= 2; ++d) {
        if (part_free(s, k - d)) return k - d;
        if (part_free(s, k + d)) return k + d;
    }
    return 0;
}

// Moves every value of part `from` to the free part `to`: polygon (with the
// rectangle's sides after it), constant, estimates, shear centre, corner count,
// edge strains and moduli.
void move_part(AnalysisState& s, int from, int to) {
    rec::TOWE& w = s.towe;
    rec::ALDI& a = s.aldi;
    Arr1<float, 10>& XF = from == 1 ? a.XZ1 : from == 2 ? a.XZ2 : a.XZ3;
    Arr1<float, 10>& YF = from == 1 ? a.YZ1 : from == 2 ? a.YZ2 : a.YZ3;
    Arr1<float, 10>& XT = to == 1 ? a.XZ1 : to == 2 ? a.XZ2 : a.XZ3;
    Arr1<float, 10>& YT = to == 1 ? a.YZ1 : to == 2 ? a.YZ2 : a.YZ3;
    for (int i = 1; i <= 10; ++i) {
        XT(i) = XF(i);
        YT(i) = YF(i);
        XF(i) = 0.0f;
        YF(i) = 0.0f;
    }
    for (Arr1<float, 3>* v :
         {&w.ES, &w.ET, &w.EO, &w.EU, &w.XMM, &w.YMM, &w.TWS, &w.TWM, &w.ZN, &s.tost.TW}) {
        (*v)(to) = (*v)(from);
        (*v)(from) = 0.0f;
    }
}

// A body from which a piece was cut off, valued whole as part 1, is held as the
// part it lies in (part_of_body) when that part is not the piece's: so the web
// of an inverted T beside a piece of its flange is printed as the web and the
// piece as the bottom flange, each with its corners and value.
void place_body(Work& w, int part_of_body, int part_of_piece) {
    AnalysisState& s = w.s;
    const bool whole = s.towe.ZN(2) == 0.0f && s.towe.ZN(3) == 0.0f && s.tost.TW(2) == 0.0f &&
                       s.tost.TW(3) == 0.0f && (s.towe.ZN(1) != 0.0f || s.tost.TW(1) != 0.0f);
    if (!whole || part_of_body < 2 || part_of_body > 3 || part_of_body == part_of_piece) return;
    move_part(s, 1, part_of_body);
}

}  // namespace

// The piece cut off from the body, valued as its own part once the body has
// been split: as the part it lies in when the split left that part free,
// otherwise as the free part nearest to it; when none is free, or when it
// cannot be solved, the load case reports that the torsion of the body cannot
// be computed whole.
void value_piece(Work& w, const Piece& p) {
    AnalysisState& s = w.s;
    const int k = p.part >= 1 && p.part <= 3 ? nearest_free(s, p.part) : 0;
    const bool free = k != 0;
    if (free && p.n <= 9) {
        w.nn() = p.n;
        for (int i = 1; i <= p.n; ++i) {
            w.xx(i) = p.y[i - 1];
            w.yy(i) = p.z[i - 1];
            w.g(i) = p.g[i - 1];
        }
        moduli(w, k);
        const Solved r = solve(w);
        if (r == Solved::Aborted || r == Solved::LeftOut) return;
        if (r == Solved::Strict || r == Solved::Relaxed) {
            potential_store(w, k);
            return;
        }
    }
    not_possible(w);
}

// The body valued whole when its split gave parts that are not within it: the
// body is one part (its polygon and ordinates as the split received it), or,
// when the solver cannot take it or its part table cannot hold it, the load
// case reports that its torsion cannot be computed.
void value_whole(Work& w, Piece body) {
    AnalysisState& s = w.s;
    // The whole body replaces the split, with whatever piece of it failed.
    w.not_possible = false;
    for (int k = 1; k <= 3; ++k) {
        s.tost.TW(k) = 0.0f;
        s.towe.ZN(k) = 0.0f;
        s.towe.TWS(k) = 0.0f;
        s.towe.TWM(k) = 0.0f;
        s.towe.XMM(k) = 0.0f;
        s.towe.YMM(k) = 0.0f;
    }
    s.towe.VTWS = 1.0f;
    s.towe.VTWG = 1.0f;
    body.part = 1;
    value_piece(w, body);
}

}  // namespace by_parts

void TORWID_2(AnalysisState& s, int LUMK, int NDKOR, float DYNUL, int& KOMPLETT) {
    using namespace by_parts;
    if (NDKOR != 0) throw InternalError("TORWID_2: corner offset NDKOR other than 0");
    Work w{s, LUMK, NDKOR, DYNUL, KOMPLETT};
    rec::KOTO& ko = s.koto;
    s.tost.TWS = 0.0f;
    s.tost.TWM = 0.0f;
    const int n = ko.NND;
    w.ND0 = n;
    w.NDK = n - NDKOR;
    w.NMI = n - 1;
    KOMPLETT = 0;
    w.UEB = 0.02f;
    for (int i = 1; i <= n && i <= 15; ++i) {
        s.aldi.X0(i) = ko.XT(i);
        s.aldi.Y0(i) = ko.YT(i);
    }

    Piece piece;
    cut_off_piece(s, piece);
    if (piece.n > 0) w.LUMK = side_of_body(ko, w.LUMK);
    Piece body;
    body.n = std::min(ko.NND, 15);
    for (int i = 1; i <= body.n; ++i) {
        body.y[i - 1] = ko.XT(i);
        body.z[i - 1] = ko.YT(i);
        body.g[i - 1] = s.aldi.YBD(i);
    }
    // The part the body lies in, from the outline as it stands at entry.
    const int part_of_body = piece.n > 0 ? piece_part(ko, body) : 0;
    w.ND0 = ko.NND;
    w.NDK = ko.NND - NDKOR;
    w.NMI = ko.NND - 1;

    Step step = Step::Return;
    const int NB = ko.NN;
    if (NB == 4) {
        w.BRO = ko.XR(3) - ko.XR(2);
        step = Step::WholeBody;
    } else if (NB == 8 && ko.KOPFST != 0) {
        step = Step::InvertedT;
    } else if (NB == 8) {
        w.STB = ko.XR(8) - ko.XR(1);
        w.BRO = ko.XR(5) - ko.XR(4);
        step = Step::TEntry;
    } else if (NB == 12) {
        step = Step::ISetup;
    } else {
        step = Step::NotPossible;
    }

    // A body from which a piece was cut off and that lies in the web alone is
    // the web: taken apart at a flange level it would leave a sliver of the web
    // held as a flange, and the flange piece beside it without its own part.
    if (piece.n > 0 && body.n >= 3 && body_in_web(ko, body, body_tolerance(s))) {
        step = Step::Return;
        value_whole(w, body);
    }

    // Every step either returns or moves on; a bound on the number of steps
    // guards against a cycle.
    for (int guard = 0; step != Step::Return; ++guard) {
        if (guard > 10000) throw InternalError("TORWID_2: no end of the steps");
        if (step == Step::NotPossible) {
            step = not_possible(w);
        } else if (step == Step::NotPossibleQuiet) {
            step = not_possible_quiet(w);
        } else if (step == Step::FlangeFailure) {
            step = flange_failure(w);
        } else if (step == Step::Ratio) {
            ratio_step(s, w.LUMK);
            step = Step::Return;
        } else if (is_top_step(step)) {
            step = run_top(w, step);
        } else if (step >= Step::ISetup && step <= Step::Rotation) {
            step = run_i(w, step);
        } else if (step >= Step::InvertedT && step <= Step::InvertedWeb) {
            step = run_inverted(w, step);
        } else if (step >= Step::ReversedI && step <= Step::TopFlangeReversedI) {
            step = run_reversed_i(w, step);
        } else {
            step = run_reversed(w, step);
        }
        if (s.einaus.NDA < 0) return;
    }
    if (body.n >= 3) rectangles_within_body(s, body);
    if (body.n >= 3 && !parts_within(s, body, body_tolerance(s))) value_whole(w, body);
    if (s.einaus.NDA < 0) return;
    if (piece.n > 0) {
        place_body(w, part_of_body, piece.part);
        value_piece(w, piece);
    }
    // A body with a piece that could not be valued has no torsion constant:
    // the sum of its other pieces would pass for it. The load case goes on
    // without torsion values of this pass, as after any other failed body.
    if (w.not_possible) {
        for (int k = 1; k <= 3; ++k) s.tost.TW(k) = 0.0f;
        s.einaus.NDA = -std::abs(s.einaus.NDA);
        return;
    }
    // A body with area whose split stored no part: the pass goes on with the
    // cage alone, and the report says that the concrete body has no constant
    // rather than letting a stiffness of 0 read as a result.
    const bool none = s.tost.TW(1) == 0.0f && s.tost.TW(2) == 0.0f && s.tost.TW(3) == 0.0f;
    if (none && !w.reported && body.n >= 3 && std::fabs(twice_area(body.y, body.z, body.n)) > 0.0) {
        report_not_possible(w);
    }
}
