// Torsion by parts of the I section whose compressed body lies at the bottom:
// the bottom flange first (whole, as a rectangle, or cut where the neutral axis
// leaves it), then the web and the top flange, or the outline cut down to a T
// and the rest of the body taken apart as a reversed T.
#include <algorithm>
#include <cmath>

#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/by_parts_steps.hpp"
#include "analysis/torsion/rectangle_moduli.hpp"

namespace by_parts {

namespace {

// Equal side heights: |a/b - 1| <= 0.001.
bool equal_sides(const Work& w, float a, float b) {
    return agree(a, b, 0.001f, section_size(w.s.koto));
}

// The body keeps five corners from corner `from` + 1 on.
void body_from(Work& w, int from) {
    for (int i = 1; i <= 5; ++i) w.d_copy(i, i + from);
    w.s.koto.NND = 5;
}

// The flange-tip allowance of the top flange.
float tip(Work& w) {
    return (w.BRO - w.STB) / 8.0f;
}

Step solve_bottom(Work& w) {
    moduli(w, 3);
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    return r == Solved::Strict ? Step::BottomFlangeStore : Step::BottomAccuracy;
}

// The bottom flange: the body without the II corners after corner IZ, which
// lie above it; a level rectangle by the formula.
Step generic(Work& w, int II, int IZ) {
    AnalysisState& s = w.s;
    w.II = II;
    w.IZ = IZ;
    const int NN = w.nd() - II;
    if (NN < 5 || IZ > NN) return Step::NotPossible;
    for (int i = 1; i <= IZ; ++i) w.q_body(i, i);
    for (int i = IZ + 1; i <= NN; ++i) w.q_body(i, i + II);
    w.nn() = NN;
    moduli(w, 3);
    if (same3(w, w.yy(2), w.yy(3)) && same3(w, w.yy(2), w.yy(5))) {
        w.BR = w.xx(NN) - w.xx(1);
        w.DK = w.yy(1) - w.yy(2);
        VENANT(w.BR, 0.0f, w.DK, 0.0f, s.tost.TW(3));
        const float xm = (w.xx(1) + w.xx(NN)) / 2.0f, ym = (w.yy(1) + w.yy(2)) / 2.0f;
        if (!store_rectangle(w, 3, w.BR, w.DK, xm, ym)) return capacity(w);
        return Step::AfterBottomFlange;
    }
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    return r == Solved::Strict ? Step::BottomFlangeStore : Step::BottomAccuracy;
}

// End of the zone test: the bottom flange is the part solved; with no top
// flange put aside it is stored here and the routine ends.
Step zone_end(Work& w) {
    w.s.tost.TW(3) = mean_estimate(w.s);
    if (w.NO != 0) return Step::BottomFlangeStore;
    if (!potential_store(w, 3)) return capacity(w);
    return Step::Return;
}

Step zone_test(Work& w) {
    const int n = w.nd();
    bool low = true;
    for (int i = 1; i <= n; ++i) {
        if (w.yd(i) + 3.01f * w.STB < w.yb(w.JECK)) low = false;
    }
    if (low) {
        for (int i = 1; i <= n; ++i) w.q_body(i, i);
        w.nn() = n;
        const Solved r = solve(w);
        if (r == Solved::TooLarge) return capacity(w);
        if (ends(r)) return Step::Return;
        moduli(w, 3);
        if (r == Solved::Strict || r == Solved::Relaxed) return zone_end(w);
    }
    return Step::CutBottomFlange;
}

Step cut_a(Work& w) {
    const int n = w.nd();
    w.cut = 'A';
    for (int i = 1; i <= n; ++i) w.q_body(i, i);
    w.q_point(w.IZ, w.xb(w.JECK) + w.DX, w.yb(w.JECK));
    w.nn() = n;
    moduli(w, 3);
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    w.JUMP = 1;
    if (r != Solved::Strict) return Step::NotPossible;
    return std::fabs(w.DX) < 0.4f * w.STB ? zone_end(w) : Step::WebWedge;
}

Step cut_b(Work& w) {
    const int n = w.nd();
    w.cut = 'B';
    if (n < 5 || w.yd(5) == w.yd(4)) return Step::NotPossible;
    w.DDX = (w.xd(5) - w.xd(4)) / (w.yd(5) - w.yd(4));
    w.DX = w.DDX * (w.yd(3) - w.yd(4));
    for (int i = 1; i <= n; ++i) w.q_body(i, i);
    w.q_point(4, w.xb(3) + w.DX, w.yb(3));
    w.nn() = n;
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    w.JUMP = 2;
    moduli(w, 3);
    if (r != Solved::Strict) return Step::NotPossible;
    return std::fabs(w.DX) < 0.4f * w.STB ? zone_end(w) : Step::WebWedge;
}

// The bottom flange cut where the neutral axis leaves it: cut A at a corner
// of the body, cut B on the left web face.
Step cut_bottom_flange(Work& w) {
    const int n = w.nd();
    if (n == 6 && w.yd(3) < w.yd(4)) {
        if (w.yd(2) == w.yd(3)) return Step::NotPossible;
        w.DDX = (w.xd(2) - w.xd(3)) / (w.yd(2) - w.yd(3));
        w.DX = w.DDX * (w.yd(4) - w.yd(3));
        w.IZ = 3;
        return cut_a(w);
    }
    if (n < 6 && same(w, w.xd(1), w.xb(w.JECK))) {
        if (w.yd(n) == w.yd(1)) return Step::NotPossible;
        w.DDX = (w.xd(n) - w.xd(1)) / (w.yd(n) - w.yd(1));
        w.DX = w.DDX * (w.yd(2) - w.yd(1));
        w.IZ = 1;
        return cut_a(w);
    }
    if (n <= 6) return cut_b(w);
    return Step::NotPossible;
}

// The web wedge is stored, then a top flange put aside is solved.
Step wedge_store(Work& w) {
    AnalysisState& s = w.s;
    if (!store(w, 2)) return capacity(w);
    if (w.NO == 0) return Step::Return;
    for (int i = 1; i <= w.NO; ++i) {
        w.xx(i) = s.aldi.XZ1(i);
        w.yy(i) = s.aldi.YZ1(i);
    }
    w.nn() = w.NO;
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    if (r != Solved::Strict) return Step::FlangeFailure;
    if (!potential_store(w, 1)) return capacity(w);
    return s.tost.TW(3) > 0.0f ? Step::Ratio : Step::Return;
}

// The triangle of web above a cut bottom flange; its apex is cut off, wider
// and wider, while the solution fails, up to the wedge's base width.
Step web_wedge(Work& w) {
    AnalysisState& s = w.s;
    if (!potential_store(w, 3)) return capacity(w);
    if (w.cut == 'B') {
        w.q_point(1, w.xb(3) + w.DX, w.yb(3));
        w.q_body(2, 3);
        w.q_body(3, 4);
    } else {
        if (w.IZ == 2) return Step::NotPossible;
        w.q_point(2, w.xb(w.JECK) + w.DX, w.yb(w.JECK));
        if (w.IZ == 1) {
            w.q_body(1, 2);
            w.q_body(3, 1);
        } else {
            w.q_body(1, 4);
            w.q_body(3, 3);
        }
    }
    w.nn() = 3;
    Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    moduli(w, 2);
    if (r == Solved::Strict) {
        s.tost.TW(2) = mean_estimate(s);
        return wedge_store(w);
    }
    w.STB = w.xx(1) - w.xx(2);
    w.DX = std::max(0.2f * w.STB, 0.01f);
    w.DXX = w.yy(3);
    w.xx(4) = w.xx(3);
    w.nn() = 4;
    w.g(4) = w.DYNUL;
    if (w.DDX == 0.0f) return Step::NotPossible;
    for (;;) {
        // The cut cannot usefully pass the wedge's base.
        if (trim_reaches_width(w)) return Step::NotPossible;
        w.yy(3) = w.yy(4) = w.DXX + w.DX / std::fabs(w.DDX);
        if (w.DDX < 0.0f) {
            w.xx(3) = w.xx(4) - w.DX;
        } else {
            w.xx(4) = w.xx(3) + w.DX;
        }
        r = solve(w);
        if (r == Solved::TooLarge) return capacity(w);
        if (ends(r)) return Step::Return;
        moduli(w, 2);
        if (r == Solved::Strict) {
            s.tost.TW(2) = mean_estimate(s);
            return wedge_store(w);
        }
        w.DX += 0.1f * w.STB;
    }
}

// The body keeps its first four corners and its last.
Step five_corner(Work& w) {
    w.s.koto.NND = 5;
    w.d_copy(5, w.ND0);
    return Step::ZoneTest;
}

// The top flange put aside as part 1 (solved after the web).
Step top_flange_aside(Work& w, int IZ) {
    AnalysisState& s = w.s;
    w.NO = 4;
    w.IZ = IZ;
    if (w.NOG > 9 || IZ + w.NOG > w.nd()) return Step::NotPossible;
    for (int i = 1; i <= w.NOG; ++i) {
        s.aldi.XZ1(i) = w.xd(IZ + i);
        s.aldi.YZ1(i) = w.yd(IZ + i);
        w.g(i) = w.hd(IZ + i);
    }
    if (w.NOG > 0) {
        w.nn() = w.NOG;
        moduli(w, 1);
    }
    if (IZ < 1) {
        body_from(w, 4);
        return Step::ZoneTest;
    }
    if (IZ > 1) return five_corner(w);
    body_from(w, 5);
    return Step::ZoneTest;
}

// The bottom flange cut on the level of the web bottom: A with the last edge,
// B with the first.
Step cut_variant(Work& w, char which) {
    const int n = w.nd();
    if (which == 'A') {
        const float dz = w.yd(n) - w.yd(w.NMI);
        if (dz == 0.0f) return Step::NotPossible;
        w.DX = (w.yb(3) - w.yd(w.NMI)) * (w.xd(n) - w.xd(w.NMI)) / dz;
        for (int i = 1; i <= 3; ++i) w.q_body(i, i);
        w.xx(4) = w.xd(w.NMI) + w.DX;
        w.yy(4) = w.yb(3);
        w.g(4) = w.hd(n);
        w.q_body(5, n);
        w.II = -1;
    } else {
        const float dz = w.yd(n) - w.yd(1);
        if (dz == 0.0f || n < 5) return Step::NotPossible;
        w.DX = (w.yb(3) - w.yd(1)) * (w.xd(n) - w.xd(1)) / dz;
        w.q_point(1, w.xd(1) + w.DX, w.yb(3));
        for (int i = 2; i <= 5; ++i) w.q_body(i, n - 5 + i);
        w.II = 0;
    }
    w.nn() = 5;
    return solve_bottom(w);
}

Step web_foot(Work& w) {
    const int n = w.nd();
    const float dz = w.yd(n) - w.yd(1);
    if (dz == 0.0f) return Step::NotPossible;
    w.DX = (w.yb(3) - w.yd(1)) * (w.xd(n) - w.xd(1)) / dz;
    w.q_point(1, w.xd(1) + w.DX, w.yb(3));
    for (int i = 2; i <= 5; ++i) w.q_body(i, i + 3);
    w.nn() = 5;
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    moduli(w, 3);
    return r == Solved::Strict ? Step::BottomFlangeStore : Step::BottomAccuracy;
}

Step eight_corners(Work& w) {
    const int n = w.nd();
    w.II = 2;
    if (w.NST == 0) return Step::I12;
    if (same(w, w.xd(1), w.xb(1))) {
        if (w.yd(w.NMI) > w.yb(4)) return generic(w, 2, 3);
        if (same(w, w.yd(4), w.yb(4))) return Step::CutVariantA;
        return five_corner(w);
    }
    // The body starts inside the bottom flange, or on the top of its tip beside
    // the web (the same state puts that crossing point a last digit above or
    // below the level with the place where the section lies).
    const bool on_tip = same(w, w.yd(1), w.yb(3)) && !same(w, w.xd(1), w.xb(3));
    if (w.yd(1) > w.yb(3) || on_tip) return generic(w, 2, 2);
    if (same(w, w.yd(n), w.yd(w.NMI))) return Step::I12;
    w.IZ = 3;
    w.II = 0;
    if (same3(w, w.yd(1), w.yb(6))) return web_foot(w);
    body_from(w, 3);
    return Step::ZoneTest;
}

Step nine_corners(Work& w) {
    w.IZ = 4;
    if (same(w, w.xd(1), w.xb(3)) && same(w, w.yd(1), w.yb(3))) {
        if (same(w, w.yd(5), w.yb(9))) return generic(w, 4, 1);
        body_from(w, 4);
        return Step::ZoneTest;
    }
    if (same(w, w.xd(1), w.xb(1))) {
        if (same(w, w.xd(8), w.xd(9))) {
            if (w.yd(5) > w.yb(4)) return generic(w, 2, same(w, w.xd(5), w.xb(3)) ? 4 : 3);
            return generic(w, 3, 3);
        }
        if (same(w, w.xd(w.NMI), w.xb(10)) && same(w, w.yd(w.NMI), w.yb(10))) {
            return same(w, w.yd(4), w.yb(4)) ? generic(w, 4, 3) : five_corner(w);
        }
        if (w.xd(8) - tip(w) - w.xd(7) <= 0.0f) return five_corner(w);
        return top_flange_aside(w, 4);
    }
    if (w.xd(2) - tip(w) - w.xd(1) <= 0.0f) {
        body_from(w, 4);
        return Step::ZoneTest;
    }
    return top_flange_aside(w, 0);
}

Step ten_corners(Work& w) {
    if (same(w, w.xd(9), w.xb(10))) {
        if (same(w, w.xd(8), w.xb(10))) return generic(w, 5, 3);
        if (w.xd(8) - tip(w) - w.xd(7) > 0.0f) return top_flange_aside(w, 4);
        return five_corner(w);
    }
    if (!same(w, w.xd(1), w.xb(3))) return generic(w, 4, 3);
    if (same(w, w.xd(2), w.xb(3))) return generic(w, 5, 1);
    if (w.xd(3) - tip(w) - w.xd(2) <= 0.0f) {
        body_from(w, 5);
        return Step::ZoneTest;
    }
    return top_flange_aside(w, 1);
}

Step reversed_i(Work& w) {
    const int n = w.nd();
    w.NO = 0;
    w.JECK = 10;
    if (n < 8) return Step::ZoneTest;
    if (n == 8) {
        if (w.NXL != 8) return eight_corners(w);
        if (same(w, w.yd(1), w.yd(8))) return Step::B6;
        return Step::ZoneTest;
    }
    if (n == 9) return nine_corners(w);
    if (n == 10) return ten_corners(w);
    if (n == 11) {
        return generic(w, 5, same(w, w.xd(1), w.xb(1)) || same(w, w.yd(1), w.yb(1)) ? 3 : 2);
    }
    if (n == 12) {
        if (same(w, w.yd(4), w.yb(4)) && same(w, w.yd(9), w.yb(9))) return Step::HandOver;
        if (!same(w, w.xd(3), w.xb(3))) return generic(w, 5, 4);
        if (same(w, w.xd(10), w.xb(10))) return generic(w, 6, 3);
        if (!same(w, w.yd(n), w.yd(1))) return generic(w, 6, 2);
        return generic(w, 6, 3);
    }
    if (same(w, w.yd(4), w.yb(4)) && same(w, w.yd(10), w.yb(9))) return generic(w, 7, 3);
    if (!same(w, w.xd(3), w.xb(3))) return generic(w, 6, 4);
    return generic(w, 6, 3);
}

// ---------------------------------------------------------------- after the bottom flange

// The outline loses the bottom flange; the rest of the body is a reversed T.
Step reduce_to_reversed_t(Work& w) {
    reduce_outline(w);
    w.NDK = w.nd();
    w.NMI = w.NDK - 1;
    w.DXABFR = std::min((w.BRO - w.STB) / 8.0f, w.STB / 2.0f);
    w.tapered = !same(w, w.yb(3), w.yb(2));
    if (w.nd() >= 6) {
        w.IZZ = w.NDK - 2;
        w.IZ = 0;
        if (w.NDK == 6) return Step::Reversed6;
        if (w.NDK == 7) return Step::Reversed7;
        return Step::Reversed8;
    }
    return Step::Reversed;
}

Step top_flange(Work& w) {
    AnalysisState& s = w.s;
    if (w.NOG <= 0) return Step::Ratio;
    if (w.NOG > 13 || w.IZ + w.NOG + 1 > w.nd()) return Step::NotPossible;
    for (int i = 1; i <= w.NOG; ++i) w.q_body(i, w.IZ + i + 1);
    w.nn() = w.NOG;
    moduli(w, 1);
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    s.tost.TW(1) = mean_estimate(s);
    if (!store(w, 1)) return capacity(w);
    return Step::Ratio;
}

Step web_solution(Work& w) {
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    moduli(w, 2);
    if (r == Solved::Strict) {
        if (!potential_store(w, 2)) return capacity(w);
        return Step::TopFlangeReversedI;
    }
    // The outline is cut to a T and the web polygon becomes the body.
    reduce_outline(w);
    const int n = w.nn();
    for (int i = 1; i <= n; ++i) {
        w.xd(i) = w.xx(i);
        w.yd(i) = w.yy(i);
        w.hd(i) = w.g(i);
    }
    w.s.koto.NND = n;
    return Step::SecondWebCut;
}

Step reversed_removal(Work& w) {
    AnalysisState& s = w.s;
    w.JUMP = 2;
    int n = w.nd();
    const int II = w.II;
    if (II > 4 && (n == 11 || n == 12)) {
        const int m = n == 11 ? n - II + 1 : n - II + 2;
        if (m < 1 || w.IZ + m - 1 > n) return Step::NotPossible;
        for (int i = 1; i <= m; ++i) w.d_copy(i, w.IZ + i - 1);
        s.koto.NND = m;
        return reduce_to_reversed_t(w);
    }
    if (II > 3) {
        // The bottom flange took the body without its II corners after corner
        // IZ: the web runs from corner IZ up to IZ + 1 and from IZ + II down to
        // IZ + II + 1, and the top flange holds the corners between the web
        // tops. The count of corners at or above the flange underside includes
        // those web tops, and would take the web's right side and the flange
        // from corners of the bottom flange.
        if (II - 2 >= 3) w.NOG = II - 2;
        const int c[4] = {w.IZ, w.IZ + 1, w.NOG + w.IZ + 2, w.NOG + w.IZ + 3};
        if (c[0] < 1 || c[3] > n) return Step::NotPossible;
        for (int i = 1; i <= 4; ++i) w.q_body(i, c[i - 1]);
        w.nn() = 4;
        return web_solution(w);
    }
    if (II == 3) {
        if (n < 6 || w.xd(5) == w.xd(4)) return Step::NotPossible;
        float ha = 0.0f, hb = 0.0f;
        if (w.xd(4) < w.xd(5)) {
            w.BR = w.yd(3) - (w.yd(4) + w.yd(5)) / 2.0f;
            ha = w.hd(4);
            hb = w.hd(5);
        } else {
            w.BR = w.yd(3) - (w.yd(5) + w.yd(6)) / 2.0f;
            ha = w.hd(5);
            hb = w.hd(6);
        }
        VENANT(w.BR, 0.0f, w.STB, 0.0f, s.tost.TW(2));
        // The rectangle stands on the web bottom at the web.
        const float y0 = w.xb(3), z0 = w.yd(3), h0 = w.hd(3);
        w.xx(1) = y0;
        w.yy(1) = z0;
        w.g(1) = h0;
        w.xx(2) = y0;
        w.yy(2) = z0 - w.BR;
        w.g(2) = ha;
        w.xx(3) = y0 + w.STB;
        w.yy(3) = z0 - w.BR;
        w.g(3) = hb;
        w.xx(4) = y0 + w.STB;
        w.yy(4) = z0;
        w.g(4) = h0;
        w.nn() = 4;
        moduli(w, 2);
        store_rectangle(w, 2, w.BR, w.STB, y0 + w.STB / 2.0f, z0 - w.BR / 2.0f);
        return Step::Return;
    }
    if (II == 2) {
        if (w.IZ < 1 || w.IZ + 3 > n) return Step::NotPossible;
        for (int i = 1; i <= 4; ++i) w.q_body(i, w.IZ + i - 1);
        w.nn() = 4;
        const float a = w.yy(1) - w.yy(2);
        if (equal_sides(w, a, w.yy(4) - w.yy(3))) {
            VENANT(a, 0.0f, w.STB, 0.0f, s.tost.TW(2));
            moduli(w, 2);
            const float xm = (w.xx(1) + w.xx(4)) / 2.0f, ym = (w.yy(1) + w.yy(2)) / 2.0f;
            store_rectangle(w, 2, a, w.STB, xm, ym);
            return Step::TopFlangeReversedI;
        }
        return web_solution(w);
    }
    if (II == 1) {
        s.koto.NND = 6;
        if (w.ND0 <= 8) return reduce_to_reversed_t(w);
    }
    n = w.nd();
    const int m = n - 2;
    if (m < 1) return Step::NotPossible;
    if (II == 0) {
        s.koto.NND = m;
        w.xd(m) = w.xx(1);
        w.yd(m) = w.yy(1);
        w.hd(m) = w.DYNUL;
        return reduce_to_reversed_t(w);
    }
    // II = -1, and II = 1 with a longer body at entry.
    const float x4 = w.xx(4), z4 = w.yy(4);
    for (int i = 1; i <= m; ++i) w.d_copy(i, i + 2);
    s.koto.NND = m;
    w.xd(m) = x4;
    w.yd(m) = z4;
    w.hd(m) = w.DYNUL;
    return reduce_to_reversed_t(w);
}

}  // namespace

Step run_reversed_i(Work& w, Step step) {
    switch (step) {
        case Step::ReversedI:
            return reversed_i(w);
        case Step::ZoneTest:
            return zone_test(w);
        case Step::CutBottomFlange:
            return cut_bottom_flange(w);
        case Step::CutVariantA:
            return cut_variant(w, 'A');
        case Step::CutVariantB:
            return cut_variant(w, 'B');
        case Step::WebWedge:
            return web_wedge(w);
        case Step::ReversedRemoval:
            return reversed_removal(w);
        case Step::TopFlangeReversedI:
            return top_flange(w);
        default:
            return Step::NotPossible;
    }
}

}  // namespace by_parts
