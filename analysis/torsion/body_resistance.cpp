// Torsion resistance of the compressed body as given. A body of fewer than 8
// corners is one part; 8, 10 and 12 or more corners are cut at fixed corner
// positions into top flange, web and bottom flange. Axis-parallel rectangles
// take the rectangle formula, a flat bottom flange its equivalent rectangle, and
// every other part the potential-theory solver.
#include "analysis/torsion/body_resistance.hpp"

#include <cmath>
#include <string_view>

#include "analysis/core/outline_check.hpp"
#include "analysis/core/paging.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/point_transforms.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/potential_solver.hpp"
#include "analysis/torsion/rectangle_moduli.hpp"
#include "analysis/torsion/section_frame.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

constexpr float kSame = 0.0001f;  // tolerance of the corner and level comparisons

void put(AnalysisState& s, int unit, std::string_view format, const fields::Values& v = {}) {
    s.units.write(unit, fields::write(format, v));
}

void abandon(AnalysisState& s) {
    s.einaus.NDA = -std::abs(s.einaus.NDA);
}

// Copies the listed body corners into the solver polygon, the part's turned
// ordinates and its part polygon, and sets the part's moduli from the strain
// plane. Returns the corner count.
template <typename Corners>
int load_part(AnalysisState& s, int k, const Corners& corners, int count) {
    rec::KOTO& ko = s.koto;
    rec::KOOR& kr = s.koor;
    rec::ALDI& a = s.aldi;
    rec::TOWE& w = s.towe;
    Arr1<float, 10>& XZ = k == 1 ? a.XZ1 : k == 2 ? a.XZ2 : a.XZ3;
    Arr1<float, 10>& YZ = k == 1 ? a.YZ1 : k == 2 ? a.YZ2 : a.YZ3;
    kr.NN = count;
    for (int i = 1; i <= count; ++i) {
        const int c = corners(i);
        kr.XX(i) = ko.XT(c);
        kr.YY(i) = ko.YT(c);
        a.YYD(i) = a.YBD(c);
        XZ(i) = ko.XT(c);
        YZ(i) = ko.YT(c);
    }
    w.ZN(k) = static_cast<float>(count);
    float RU = 0.0f, RO = 0.0f;
    int imax = 0, imin = 0;
    MIMA(a.YYD, count, RU, RO, imax, imin);
    EMSKTG(s, RO, RU, w.EO(k), w.EU(k), w.ES(k), w.ET(k));
    return count;
}

// Failure report: the body, the polygon last handed to the solver and its
// estimates, on a new page; the example is abandoned.
void failure_report(AnalysisState& s) {
    const int NDA = s.einaus.NDA;
    const rec::KOTO& ko = s.koto;
    const rec::KOOR& kr = s.koor;
    const rec::ALDI& a = s.aldi;
    SEITNR(s);
    put(s, NDA, "(11X,'BERECHNUNG DER TORSIONSWERTE DES GESAMTQUERSCHNITTS')");
    put(s, NDA, "(11X,51('-'))");
    put(s, NDA, "(//,20X,'KOORDINATEN DES BETONDRUCKKÖRPERS')");
    put(s, NDA, "(/,34X,'yD',10X,'zD')");
    for (int i = 1; i <= ko.NND && i <= 15; ++i) {
        put(s, NDA, "(I26,2F12.3)", {i, ko.XT(i) + a.YREF, ko.YT(i) + a.ZREF});
    }
    put(s, NDA, "(//,23X,'BERECHNETER BETONDRUCKKÖRPER')");
    put(s, NDA, "(/,34X,'yD',10X,'zD')");
    for (int i = 1; i <= kr.NN && i <= 15; ++i) {
        put(s, NDA, "(I26,2F12.3)", {i, kr.XX(i) + a.YREF, kr.YY(i) + a.ZREF});
    }
    put(s, NDA, "(/,20X,'TWS=',1P,E12.5,'   TWM=',E12.5)", {s.tost.TWS, s.tost.TWM});
    put(s, NDA, "(/,16X,'** BERECHNUNG ZU UNGENAU oder ','NICHT MÖGLICH **')");
    put(s, NDA, "(22X,'***** Abbruch in UP TORWID_1 *****')");
    put(s, s.einaus.KRW, "(6X,'***** Abbruch in UP TORWID_1 *****')");
    if (s.einaus.KRW == s.einaus.NDA) SCROLL();
    abandon(s);
}

// A degenerate part polygon is not handed to the solver: it takes the
// failed-solution values, which no acceptance test passes.
bool solvable(AnalysisState& s) {
    if (!degenerate_polygon(s.koor)) return true;
    s.tost.TWS = -10.0f;
    s.tost.TWM = -1.0f;
    return false;
}

// The solver's result for part k: stored when accepted. Returns false after the
// failure report or an aborted subdivision (NDA negative).
enum class Solved { Stored, Rejected, Aborted };
Solved solve_part(AnalysisState& s, int k, float TGRZ) {
    if (!solvable(s)) return Solved::Rejected;
    TORPOT(s);
    if (s.einaus.NDA < 0) return Solved::Aborted;
    const rec::TOST& t = s.tost;
    if (!accepted(t.TWS, t.TWM, s.steu.FAKZ, TGRZ)) return Solved::Rejected;
    rec::TOWE& w = s.towe;
    w.XMM(k) = t.XME;
    w.YMM(k) = t.YME;
    s.tost.TW(k) = (t.TWS + t.TWM) / 2.0f;
    w.TWS(k) = t.TWS;
    w.TWM(k) = t.TWM;
    return Solved::Stored;
}

// Integer part of a ratio, taken only when it is a number.
int cut(float v) {
    return platform::itrunc(v);
}

}  // namespace

bool accepted(float TWS, float TWM, float FAKZ, float bound) {
    if (TWM == 0.0f || !std::isfinite(TWS) || !std::isfinite(TWM)) return false;
    const float r = FAKZ * std::fabs(TWS / TWM - 1.0f);
    if (!std::isfinite(r)) return false;
    return static_cast<float>(cut(r)) <= bound;
}

void TORWID_1(AnalysisState& s) {
    rec::KOTO& ko = s.koto;
    rec::KOOR& kr = s.koor;
    rec::ALDI& a = s.aldi;
    rec::TOWE& w = s.towe;
    rec::TOST& t = s.tost;
    const int n = ko.NND;
    const float TGRZ = s.steu.DIFZ + (s.steu.FAKZ >= 10000.0f ? 2.0f : 0.0f);
    // Corners and levels are compared relative to the body's own thickness:
    // a thin body far from the origin is read as it is near it.
    const float size = body_thickness(ko);
    auto same = [size](float a, float b) { return within_scale(a, b, kSame, size, 1.0f); };
    for (int i = 1; i <= n; ++i) {
        a.X0(i) = ko.XT(i);
        a.Y0(i) = ko.YT(i);
    }
    w.VTWS = 1.0f;
    w.VTWG = 1.0f;

    // The inverted T's split takes its web from corners 3 to 6. What is left of
    // its body when the bottom flange could not be solved can be shorter; such
    // a body is computed by its own corner count, as one part.
    const bool inverted_t = ko.KOPFST != 0 && n >= 6;
    int JS = 0, IZ = 0;
    if (inverted_t) {
        t.TW(1) = 0.0f;
        w.YMM(1) = 0.0f;
        JS = 3;
        IZ = -4;
    } else if (n < 8) {
        // One part: the whole body.
        t.TW(2) = t.TW(3) = 0.0f;
        w.ZN(2) = w.ZN(3) = 0.0f;
        auto all = [](int i) { return i; };
        load_part(s, 1, all, n);
        if (s.LTV <= 0 && n == 4) {
            const float BR = ko.XT(3) - ko.XT(2);
            const float BRR = ko.XT(4) - ko.XT(1);
            const float DK = ko.YT(1) - ko.YT(2);
            const float DKK = ko.YT(4) - ko.YT(3);
            if (same(BR, BRR) && same(DK, DKK) && same(ko.XT(4), ko.XT(3))) {
                VENANT(DK, 0.0f, BR, 0.0f, t.TW(1));
                t.XME = ko.XT(2) + BR / 2.0f;
                t.YME = ko.YT(2) + DK / 2.0f;
                w.XMM(1) = t.XME;
                w.YMM(1) = t.YME;
                ko.XT(n + 1) = BR;
                ko.YT(n + 1) = DK;
                a.XZ1(n + 1) = BR;
                a.YZ1(n + 1) = DK;
                t.TWS = 0.0f;
                t.TWM = 0.0f;
                return;
            }
        }
        if (!solvable(s)) {
            failure_report(s);
            return;
        }
        TORPOT(s);
        if (s.einaus.NDA < 0) return;
        if (accepted(t.TWS, t.TWM, s.steu.FAKZ, TGRZ)) {
            w.XMM(1) = t.XME;
            w.YMM(1) = t.YME;
            t.TW(1) = (t.TWS + t.TWM) / 2.0f;
            return;
        }
        failure_report(s);
        return;
    } else if (n == 9 || n == 11) {
        failure_report(s);
        return;
    } else if (n == 8) {
        JS = 1;
    } else if (n == 10) {
        JS = 2;
    } else if (n == 12) {
        JS = 3;
    } else {
        JS = 3;
        IZ = same(ko.XT(9), ko.XT(10)) ? 0 : 1;
    }

    // Part 1, top flange: corners JS+1 ... JS+IZ+6.
    if (!inverted_t) {
        const int NN = IZ + 6;
        auto flange = [JS](int i) { return JS + i; };
        load_part(s, 1, flange, NN);
        const float B = ko.XT(JS + 4) - ko.XT(JS + 3);
        const float D = ko.YT(JS + 2) - ko.YT(JS + 3);
        if (same(ko.YT(JS + 2), ko.YT(JS + 1)) && fills_rectangle(kr, B, D)) {
            // The flange underside next to the web is level, and the flange is
            // that rectangle.
            VENANT(B, 0.0f, D, 0.0f, t.TW(1));
            w.XMM(1) = ko.XT(JS + 3) + B / 2.0f;
            w.YMM(1) = ko.YT(JS + 3) + D / 2.0f;
            a.XZ1(NN + 1) = B;
            a.YZ1(NN + 1) = D;
            w.TWS(1) = 0.0f;
            w.TWM(1) = 0.0f;
        } else {
            const Solved r = solve_part(s, 1, TGRZ);
            if (r == Solved::Aborted) return;
            if (r == Solved::Rejected) {
                failure_report(s);
                return;
            }
        }
    }

    // Part 2, web: corners JS, JS+1, JS+IZ+6, JS+IZ+7.
    {
        const int web[4] = {JS, JS + 1, JS + IZ + 6, JS + IZ + 7};
        auto corner = [&web](int i) { return web[i - 1]; };
        load_part(s, 2, corner, 4);
        const float B = kr.YY(1) - kr.YY(2);
        const float D = kr.XX(4) - kr.XX(1);
        if (same(kr.XX(1), kr.XX(2)) && same(kr.XX(3), kr.XX(4)) && fills_rectangle(kr, B, D)) {
            // Both sides of the web are vertical and the web is that
            // rectangle: height B, width D. A web whose side leans is no
            // rectangle of its width at the foot: it goes to the solver as the
            // shape it is.
            VENANT(B, 0.0f, D, 0.0f, t.TW(2));
            w.XMM(2) = kr.XX(1) + D / 2.0f;
            w.YMM(2) = kr.YY(2) + B / 2.0f;
            a.XZ2(5) = B;
            a.YZ2(5) = D;
            w.TWS(2) = 0.0f;
            w.TWM(2) = 0.0f;
        } else {
            const Solved r = solve_part(s, 2, TGRZ);
            if (r == Solved::Aborted) return;
            if (r == Solved::Rejected) {
                failure_report(s);
                return;
            }
        }
    }

    // Part 3, bottom flange: corners 1 ... JS, JS+IZ+7 ... n.
    if (!inverted_t && n < 10) {
        w.XMM(3) = w.YMM(3) = 0.0f;
        t.TW(3) = 0.0f;
        w.TWS(3) = w.TWM(3) = 0.0f;
        return;
    }
    const int NN = n - IZ - 6;
    auto bottom = [JS, IZ](int i) { return i <= JS ? i : i + IZ + 6; };
    load_part(s, 3, bottom, NN);
    bool potential = false;
    if (n == 10) {
        const float depth = ko.YT(1) - ko.YT(2);
        // A bottom part less than 21 mm deep, or very slender, is neglected.
        if (cut(1000.0f * depth) <= 20) return;
        if (cut((ko.XT(n) - ko.XT(1)) / depth) > 30) return;
        potential = true;
    } else {
        const float B = ko.XT(n) - ko.XT(1);
        float D = 0.0f;
        // The flange's width is that of its underside, from the first corner
        // to the last; a part that reaches beyond it (the neutral axis cuts the
        // flange obliquely, leaving a tip of it above the underside) is no
        // rectangle of that width nor of that depth: it goes to the solver.
        float ymin = kr.XX(1), ymax = kr.XX(1);
        for (int i = 2; i <= NN; ++i) {
            ymin = std::fmin(ymin, kr.XX(i));
            ymax = std::fmax(ymax, kr.XX(i));
        }
        if (!same(ymax - ymin, B)) {
            potential = true;
        } else if (same(ko.YT(2), ko.YT(3))) {
            // The flange top next to the web is level: a rectangle when the
            // flange is one, otherwise (tips of different depth) its polygon.
            D = ko.YT(1) - ko.YT(2);
            w.XMM(3) = ko.XT(1) + B / 2.0f;
            w.YMM(3) = ko.YT(2) + D / 2.0f;
            potential = !fills_rectangle(kr, B, D);
        } else {
            const float haunch = ko.YT(2) - ko.YT(3);
            bool flat = cut(1000.0f * haunch) <= 20;
            if (!flat) flat = cut(B / haunch) > 30;
            if (flat) {
                // Equivalent rectangle of the same area and width at the centroid.
                YPSI(s.quer, kr.XX, kr.YY, NN + 1, 0);
                w.XMM(3) = s.quer.X1 / s.quer.F;
                w.YMM(3) = s.quer.Y1 / s.quer.F;
                D = s.quer.F / B;
            } else {
                potential = true;
            }
        }
        if (!potential) {
            VENANT(B, 0.0f, D, 0.0f, t.TW(3));
            w.TWS(3) = 0.0f;
            w.TWM(3) = 0.0f;
            a.XZ3(NN + 1) = B;
            a.YZ3(NN + 1) = D;
            return;
        }
    }

    if (!solvable(s)) {
        failure_report(s);
        return;
    }
    TORPOT(s);
    if (s.einaus.NDA < 0) return;
    bool take = accepted(t.TWS, t.TWM, s.steu.FAKZ, TGRZ);
    if (!take && n <= 10) {
        // A bottom part of negligible size is taken within twice the plain bound.
        const float sum = t.TW(1) + t.TW(2);
        if (sum > 0.0f && cut(100.0f * (t.TWS + t.TWM) / sum) <= 0 &&
            accepted(t.TWS, t.TWM, s.steu.FAKZ, 2.0f * s.steu.DIFZ)) {
            take = true;
        }
    }
    if (!take) {
        failure_report(s);
        return;
    }
    w.XMM(3) = t.XME;
    w.YMM(3) = t.YME;
    t.TW(3) = (t.TWS + t.TWM) / 2.0f;
    w.TWS(3) = t.TWS;
    w.TWM(3) = t.TWM;
}

namespace {

bool any_negative(const rec::TOST& t) {
    return t.TW(1) < 0.0f || t.TW(2) < 0.0f || t.TW(3) < 0.0f;
}

bool all_zero(const rec::TOST& t) {
    return t.TW(1) == 0.0f && t.TW(2) == 0.0f && t.TW(3) == 0.0f;
}

void both(AnalysisState& s, std::string_view format) {
    put(s, s.einaus.KRW, format);
    put(s, s.einaus.NDA, format);
}

// A strain state with the whole section in tension leaves no compressed body
// (fewer than three corners): its torsion cannot be computed. The report shows
// the corners there are; the load case goes on without torsion values.
void no_compressed_body(AnalysisState& s, Span1<const float> XD, Span1<const float> YD, int ND) {
    body_not_possible(s, XD, YD, ND);
    abandon(s);
}

// The equilibrium's body of the load case, where the body handed in is that
// one given back in the input axes (corners, turned ordinates and neutral axis
// as the equilibrium formed them from its relative values); otherwise none.
const AnalysisState::NearBody* equilibrium_body(const AnalysisState& s, Span1<const float> XD,
                                                Span1<const float> YD, int ND) {
    const AnalysisState::NearBody& nb = s.near_body;
    if (nb.ND != ND || ND < 1) return nullptr;
    for (int i = 1; i <= ND; ++i) {
        if (XD(i) != nb.XD(i) + nb.ry || YD(i) != nb.YD(i) + nb.rz ||
            s.aldi.YBD(i) != nb.YBD(i) + nb.tz) {
            return nullptr;
        }
    }
    const float DY = std::fabs(nb.DY) < 1.0e9f ? nb.DY + nb.tz : nb.DY;
    return s.verf.DY == DY ? &nb : nullptr;
}

// Whether the body of ND corners in KOTO (input axes) is the outline itself:
// as many corners, each within the rounding of the outline's coordinates of
// one of its corners.
bool body_is_outline(const rec::KOTO& ko, int ND) {
    if (ND != ko.NN || ND < 3) return false;
    const double tol = outline_point_tolerance(ko.XR, ko.YR, ko.NN);
    for (int i = 1; i <= ND; ++i) {
        bool found = false;
        for (int j = 1; j <= ko.NN && !found; ++j) {
            found =
                std::fabs(static_cast<double>(ko.XT(i)) - static_cast<double>(ko.XR(j))) <= tol &&
                std::fabs(static_cast<double>(ko.YT(i)) - static_cast<double>(ko.YR(j))) <= tol;
        }
        if (!found) return false;
    }
    return true;
}

// The whole section is the body: in the pass without strains (uncracked:
// the strain plane set to zero, so that every part gets the initial moduli,
// and the ordinates those of the outline), or in a state that compresses it
// throughout (the ordinates as the equilibrium left them).
void whole_section(AnalysisState& s, bool uncracked) {
    rec::KOTO& ko = s.koto;
    const int NB = s.dims.NB;
    if (uncracked) {
        rec::VERF& v = s.verf;
        v.RD = v.RZ = v.AE = v.DY = v.BETA = 0.0f;
    }
    ko.NND = NB;
    ko.NN = NB;
    for (int i = 1; i <= NB; ++i) {
        ko.XT(i) = ko.XR(i);
        ko.YT(i) = ko.YR(i);
        if (uncracked) s.aldi.YBD(i) = ko.YR(i);
    }
    {
        const SectionFrame frame(s);
        TORWID_1(s);
    }
    if (s.einaus.NDA < 0) return;
    if (any_negative(s.tost)) {
        if (uncracked) both(s, "(' ***Berechnung des gesamten Betonquerschnitts***')");
        both(s, "(' **** Abbruch UP LAUFTO-TORWID_1 TW1,TW2 oder TW3 neg.****')");
        abandon(s);
    }
}

}  // namespace

void TORWID_0(AnalysisState& s, int LZU, int LUMK, int& KTO, int& KTW, Span1<float> XB,
              Span1<float> YB, Span1<const float> XD, Span1<const float> YD, float XI, float YI,
              float WI, float PHIDR, int& KOMPLETT) {
    rec::KOTO& ko = s.koto;
    rec::VERF& v = s.verf;
    const int NB = s.dims.NB;
    const int ND = s.dims.ND;
    if (ko.NN != NB) {
        ko.NN = NB;
        for (int i = 1; i <= NB; ++i) {
            ko.XR(i) = XB(i);
            ko.YR(i) = YB(i);
        }
    }

    if (LZU == 1) {
        whole_section(s, true);
        return;
    }

    if (s.tbew.NTOB > 0) {
        for (int i = 1; i <= NB; ++i) {
            XB(i) = ko.XR(i);
            YB(i) = ko.YR(i);
        }
    }
    ko.NND = ND;
    ko.NN = NB;
    const bool reversed = LUMK <= 0 && std::fabs(v.BETA + WI - PHIDR) > s.steu.PI / 2.0f;
    const bool cracked = v.RZM > 0.0f;
    if (reversed || cracked) {
        if (ND < 3) {
            no_compressed_body(s, XD, YD, ND);
            return;
        }
        // The body itself goes to the torsion routines: it must fit KOTO.
        if (ND > 15) {
            page_test(s, 1);
            const char* kTooMany =
                "(6X,'***> TORSION NICHT BERECHNET: BETONDRUCKKÖRPER MIT',I3,"
                "' ECKPUNKTEN, VORGESEHEN',I3,' <***')";
            put(s, s.einaus.NDA, kTooMany, {ND, 15});
            page_count(s, 1);
            if (!s.units.is_console(s.einaus.NDA)) put(s, s.einaus.KRW, kTooMany, {ND, 15});
            KTW = 1;
            return;
        }
        const float WIT = -WI;
        const float c = std::cos(WIT), sn = std::sin(WIT);
        for (int i = 1; i <= ND; ++i) {
            float x = WIT == 0.0f ? XD(i) : c * XD(i) + sn * YD(i);
            float y = WIT == 0.0f ? YD(i) : c * YD(i) - sn * XD(i);
            x += XI;
            y += YI;
            if (std::fabs(x) <= 0.00001f) x = 0.0f;
            if (std::fabs(y) <= 0.00001f) y = 0.0f;
            ko.XT(i) = x;
            ko.YT(i) = y;
        }
        // A tension zone narrower than the rounding of the coordinates is
        // merged away by the clipping, and the body handed over is the outline
        // itself: the section is compressed throughout, as where the same
        // state leaves no tension edge at all.
        if (!reversed && body_is_outline(ko, ND)) {
            whole_section(s, false);
            return;
        }
        const int NDKOR = 0;
        {
            const bool as_given = WI == 0.0f && XI == 0.0f && YI == 0.0f;
            const SectionFrame frame(s, as_given ? equilibrium_body(s, XD, YD, ND) : nullptr);
            const float DYNUL = v.DY;
            TORWID_2(s, reversed ? 1 : LUMK, NDKOR, DYNUL, KOMPLETT);
        }
        if (s.einaus.NDA < 0) return;
        const rec::TOST& t = s.tost;
        if (any_negative(t)) {
            both(s, "(' **** Abbruch UP LAUFTO-TORWID_2 TW1,TW2 oder TW3 neg.****')");
            if (!reversed) {
                put(s, s.einaus.NDA, "(' TW1,TW2,TW3 =',1P,3E13.5)", {t.TW(1), t.TW(2), t.TW(3)});
            }
            abandon(s);
            return;
        }
        if (all_zero(t)) {
            KTW = 1;
        } else if (reversed) {
            KTO = 1;
        }
        return;
    }

    whole_section(s, false);
}
