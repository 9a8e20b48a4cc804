// Torsion by parts of the T section whose compressed body lies on the flange
// side, and of the quadrilateral: the whole-body step, the selection of the T
// body, the flange layouts and flange steps, the trims of thin web strips, and
// the web steps with their cut loops.
#include <algorithm>
#include <cmath>

#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/by_parts_steps.hpp"
#include "analysis/torsion/rectangle_moduli.hpp"

namespace by_parts {

namespace {

// The part polygon := body corners first ... last.
void q_range(Work& w, int first, int last) {
    // Body corners are renumbered from 1, so later steps that read xx and yy must allow for the
    // shift: after q_range(w, 2, 7) the part corner 2 is D3 and the part has six corners.
    int i = 0;
    for (int c = first; c <= last; ++c) w.q_body(++i, c);
    w.nn() = i;
}

// Files the current solution as part 1, the place of a body in one piece. Besides whole_body, the
// cut loops come here for a four-corner section, and web_polygon_accepted for a web of more than
// five corners.
Step whole_accept(Work& w) {
    w.s.tost.TW(1) = mean_estimate(w.s);
    return Step::WholeBodyStore;
}

// ---------------------------------------------------------------- whole body

Step whole_body(Work& w) {
    // Tries the closed rectangle formula first and the general solution only when that does not
    // apply. Part 1 takes the result in both cases, so the polygon and its moduli are prepared
    // before the choice.
    AnalysisState& s = w.s;
    const int n = w.nd();
    q_range(w, 1, n);
    moduli(w, 1);
    // A rectangle: the right side upright and the bottom level, and, so that a
    // trapezoid is not taken for the rectangle of its left side, the left side
    // upright and the top level as well.
    if (n == 4 && level(w, w.xd(3), w.xd(4), 0.0001f) && level(w, w.yd(4), w.yd(1), 0.001f) &&
        level(w, w.xd(1), w.xd(2), 0.0001f) && level(w, w.yd(3), w.yd(2), 0.001f)) {
        // The formula with the body's own width.
        const float DK = w.yd(1) - w.yd(2);
        // With D1 (0, 0.5), D2 (0, 0), D3 (0.3, 0) and D4 (0.3, 0.5) the width is 0.3, DK is 0.5
        // and the centre comes out at (0.15, 0.25).
        const float width = w.xd(3) - w.xd(2);
        VENANT(width, 0.0f, DK, 0.0f, s.tost.TW(1));
        s.tost.XME = w.xd(2) + width / 2.0f;
        s.tost.YME = w.yd(2) + DK / 2.0f;
        // The sides follow the last corner of the body and of the part-1
        // polygon: the table of a body in one piece reads the one, a leading
        // flange the other.
        w.xd(n + 1) = width;
        w.yd(n + 1) = DK;
        s.aldi.XZ1(n + 1) = width;
        s.aldi.YZ1(n + 1) = DK;
        return Step::WholeBodyStore;
    }
    // A relaxed solution is good enough here, whereas the flange and web steps accept a strict one
    // only. Off is the one outcome that leaves the switch and leads to the recovery by cutting.
    switch (solve(w)) {
        case Solved::TooLarge:
            return capacity(w);
        case Solved::Aborted:
        case Solved::LeftOut:
            return Step::Return;
        case Solved::Strict:
        case Solved::Relaxed:
            return whole_accept(w);
        case Solved::Off:
            break;
    }
    return w.nb() == 4 ? Step::RectRecovery : Step::Return;
}

Step whole_body_store(Work& w) {
    // The storing comes first because a full table must end the run before TW(3) can lead on to
    // the ratio step.
    if (!store(w, 1)) return capacity(w);
    return w.s.tost.TW(3) != 0.0f ? Step::Ratio : Step::Return;
}

// Chooses how to shorten a body in a four-corner section whose full solution did not hold. A body
// over the full width BRO, or one of more than four corners, is cut as a web with STB set to that
// width; the others are cut as a strip.
Step rect_recovery(Work& w) {
    const int NN = w.nn();
    if ((NN == 4 && same(w, w.xd(3) - w.xd(1), w.BRO)) || NN > 4) {
        w.STB = w.BRO;
        return Step::WebCut;
    }
    // IZ tells strip_cut where the deep end is: 0 shortens at corner 3, 1 shortens at corner 1.
    // Equal levels give no deep end, and the step returns without a cut.
    if (w.yd(1) < w.yd(3)) {
        w.IZ = 0;
        return Step::StripCut;
    }
    if (w.yd(1) > w.yd(3)) {
        w.IZ = 1;
        return Step::StripCut;
    }
    return Step::Return;
}

// ---------------------------------------------------------------- T selection

Step t_entry(Work& w) {
    // Largest flange overhang that t_select still disregards when it keeps the body in one piece.
    // With BRO 1.0 and STB 0.3 the two limits are 0.0875 and 0.15, so 0.0875 holds.
    w.DXABFR = std::min((w.BRO - w.STB) / 8.0f, w.STB / 2.0f);
    w.tapered = !same(w, w.yb(3), w.yb(2));
    return w.LUMK > 0 ? Step::Reversed : Step::TSelect;
}

// Top trim of a five-corner body (or the layout-C point of a six-corner one,
// with corner `ref` in place of Dn-1).
void top_trim_values(Work& w, int ref) {
    // DX is the distance from D1, at the level of `ref`, to the line D1-Dn, and DDX the width left
    // between that line and `ref`. For D1 (0, 0), Dn (0.3, 0.9) and ref (0.3, 0.6), DX is 0.2 and
    // DDX 0.1. D1 and Dn must differ in level, since the difference is the divisor.
    const int n = w.nd();
    w.DX = (w.yd(ref) - w.yd(1)) * (w.xd(n) - w.xd(1)) / (w.yd(n) - w.yd(1));
    w.DDX = (w.xd(ref) - w.xd(1)) - w.DX;
}

Step top_trim(Work& w) {
    const int n = w.nd();
    top_trim_values(w, n - 1);
    // A strip at least 0.4 STB wide is kept: it becomes a part of its own if it is also 3 STB
    // deep, and otherwise stays in the whole body. A thinner strip is cut off below.
    if (w.DDX >= 0.4f * w.STB) {
        if (w.yd(n) - w.yd(n - 1) >= 3.0f * w.STB) return Step::LayoutC;
        return Step::WholeBody;
    }
    // Dn slides along the line D1-Dn up to the level of Dn-1, so the corner count stays. In the
    // example above it moves from (0.3, 0.9) to (0.2, 0.6).
    if (w.tapered && !narrow(w.DDX)) {
        w.xd(n) = w.xd(1) + w.DX;
        w.yd(n) = w.yd(n - 1);
        return Step::WholeBody;
    }
    // Drop Dn; untapered, the new last corner moves onto the line.
    w.s.koto.NND = n - 1;
    // n still holds the old count, so n - 1 is now the last corner.
    if (!w.tapered) w.xd(n - 1) = w.xd(1) + w.DX;
    return Step::WholeBody;
}

Step bottom_trim(Work& w) {
    const int n = w.nd();
    // Mirror image of the top trim: DX is measured back from Dn at the level of D2. For D1 (0,
    // 0.9), D2 (0, 0.6) and Dn (0.3, 0), DX is 0.2 and the line passes x = 0.1 at that level.
    w.DX = (w.yd(2) - w.yd(n)) * (w.xd(n) - w.xd(1)) / (w.yd(1) - w.yd(n));
    w.DDX = (w.xd(n) - w.xd(1)) - w.DX;
    if (w.DDX >= 0.4f * w.STB) {
        if (w.yd(1) - w.yd(2) >= 3.0f * w.STB) return Step::LayoutD;
        return Step::WholeBody;
    }
    if (w.tapered && !narrow(w.DDX)) {
        w.xd(1) = w.xd(n) - w.DX;
        w.yd(1) = w.yd(2);
        return Step::WholeBody;
    }
    if (w.tapered) {
        // Drop D1: the others move down one place.
        for (int i = 1; i < n; ++i) {
            // hd moves together with xd and yd, because the three arrays share one corner index.
            w.xd(i) = w.xd(i + 1);
            w.yd(i) = w.yd(i + 1);
            w.hd(i) = w.hd(i + 1);
        }
    } else {
        // Drop D2 and move D1 to the line at the level of the new D2.
        for (int i = 2; i < n; ++i) {
            w.xd(i) = w.xd(i + 1);
            w.yd(i) = w.yd(i + 1);
            w.hd(i) = w.hd(i + 1);
        }
        // After the shift the former Dn sits in place n - 1, and DX counts from there. Moving D1
        // before the shift would need the old index n.
        w.xd(1) = w.xd(n - 1) - w.DX;
        w.yd(1) = w.yd(2);
    }
    // The count is lowered last, once the loops have read the old corner n.
    w.s.koto.NND = n - 1;
    return Step::WholeBody;
}

Step t_select(Work& w) {
    // Picks the route from the number of body corners and from where D1 and Dn lie relative to the
    // web corners P1, P2, P7 and P8. Many branches leave DX and DDX behind for the layout step, so
    // the values must be set before the layout is returned.
    const int n = w.nd();
    const int NDK = w.NDK;
    // The names differ from the arrays: y reads the horizontal xb and z the vertical yb. Levels
    // grow from the flange towards the web's foot, so a larger value lies deeper.
    auto y = [&](int k) { return w.xb(k); };
    auto z = [&](int k) { return w.yb(k); };
    // T1: the body is the flange with the web's top corners.
    if (w.nb() == 8 && n == 8) {
        // One body corner coincides with a web-top corner, so the opposite end corner is left out
        // and seven corners remain. Layout 'T' has no web step; quiet_flange ends after storing
        // part 1.
        if (same(w, w.xd(n), y(7)) && same(w, w.yd(n), z(7))) {
            q_range(w, 2, 8);
            w.layout = 'T';
            return Step::QuietFlange;
        }
        if (same(w, w.xd(1), y(2)) && same(w, w.yd(1), z(2))) {
            q_range(w, 1, 7);
            w.layout = 'T';
            return Step::QuietFlange;
        }
    }
    if (NDK < 7) {
        // D1 level with the web top P2. The three cases are told apart by D1: at this level, short
        // of it in the flange, or beyond it in the web.
        if (same(w, w.yd(1), z(2))) {  // T3
            if (NDK <= 5) return Step::WholeBody;
            // The flange is split off only if D2 lies on the flange's outer edge and the web strip
            // on the Dn side is deeper than 3 STB.
            if (std::fabs(w.yd(2) - z(4)) <= 0.0001f && w.yd(n) - w.yd(n - 1) > 3.0f * w.STB) {
                return Step::LayoutA;
            }
            return Step::WholeBody;
        }
        if (w.yd(1) < z(2)) {  // T4
            // The trim along the line D1-Dn applies only when D1 lies on the flange's outer edge.
            if (NDK <= 4 || !same3(w, w.yd(1), z(4))) return Step::WholeBody;
            if (NDK == 5) return top_trim(w);
            // With six corners the corner at the inner end of the strip is n - 2, which is D4, as
            // n - 1 is in a five-corner body. layout_c and web_triangle can therefore use D4 in
            // both cases.
            top_trim_values(w, n - 2);
            return Step::LayoutC;
        }
        // T5
        if (NDK <= 5) return bottom_trim(w);
        if (same(w, w.yd(n), z(1))) {
            // Here the sloping line runs from Dn to Dn-1. That makes D5 the reference of DX, the
            // same corner from which layout_d and web_triangle measure it in a five-corner body.
            w.DX = (w.yd(2) - w.yd(n - 1)) * (w.xd(n - 1) - w.xd(n)) / (w.yd(n) - w.yd(n - 1));
            w.DDX = (w.xd(n - 1) - w.xd(2)) - w.DX;
            return Step::LayoutD;
        }
        if (w.yd(1) - w.yd(2) > 3.0f * w.STB) return Step::LayoutB;
        return Step::WholeBody;
    }
    if (NDK == 7) {
        const float DY = z(2) + 3.0f * w.STB;  // T6
        // Both ends of the body may reach 3 STB past the web top before it is divided: with z(2)
        // 0.2 and STB 0.3, down to 1.1.
        if (w.yd(1) <= DY && w.yd(n) <= DY) return Step::WholeBody;
        if (same(w, w.xd(n), y(8))) return Step::LayoutE;  // T7
        if (same(w, w.yd(1), z(2))) return Step::LayoutA;
        return Step::LayoutB;
    }
    // T8: compact-body rule.
    const float DY = z(2) + w.STB;
    // Depth of at most one web width on both sides keeps the body whole, but only with YJTV at
    // zero. KOMPLETT records that this rule decided.
    if (w.yd(1) <= DY && w.yd(n) <= DY && w.s.steu.YJTV == 0) {
        w.KOMPLETT = 1;
        return Step::WholeBody;
    }
    auto t14 = [&]() {
        // Shared by the eight- and nine-corner cases. An upright flange end on either side decides
        // for layout F at once; otherwise the overhang on the deeper side is weighed against
        // DXABFR.
        if (same(w, w.xd(5), w.xd(6)) ||
            std::fabs(w.xd(3) - w.xd(4)) <=
                0.001f * std::fmin(std::fabs(y(4)), section_size(w.s.koto))) {
            return Step::LayoutF;
        }
        // With the web side at 0.35 and D3 at 0.30 the overhang is 0.05; against a limit of 0.0875
        // the body stays whole.
        if (w.yd(n) <= w.yd(1)) return y(2) - w.xd(3) <= w.DXABFR ? Step::WholeBody : Step::LayoutF;
        return w.xd(6) - y(7) <= w.DXABFR ? Step::WholeBody : Step::LayoutF;
    };
    // The web's width at the level of the body's lowest corners: its width at
    // the foot where the sides are upright, less where a side leans outward.
    auto side = [&](int top, int foot, float level) {
        // Interpolates the web side between its top and foot corners. From (0.6, 0.2) to (0.7,
        // 1.2) the level 0.7 gives x = 0.65. A side without height has no slope, so the foot value
        // is taken.
        const float h = z(foot) - z(top);
        return h != 0.0f ? y(top) + (level - z(top)) * (y(foot) - y(top)) / h : y(foot);
    };
    // Each side is taken at the level of its own body corner, so the comparison below also holds
    // for a slanted lower edge in a web with leaning sides.
    const float web_width = side(7, 8, w.yd(n)) - side(2, 1, w.yd(1));
    if (NDK == 8) {                                   // T10
        if (same(w, w.xd(n) - w.xd(1), web_width)) {  // T11
            // Equal flange depths left and right: both overhangs must be small for the body to
            // remain whole.
            if (same(w, w.yd(1) - w.yd(2), w.yd(n) - w.yd(n - 1))) {
                if (y(2) - w.xd(3) <= w.DXABFR && w.xd(6) - y(7) <= w.DXABFR)
                    return Step::WholeBody;
                return Step::LayoutF;
            }
            return t14();
        }
        // The body does not span the web here. D1 at the foot level means that the left overhang
        // counts, otherwise the right one.
        if (same(w, w.yd(1), z(1))) {  // T12
            return y(2) - w.xd(3) <= w.DXABFR ? Step::WholeBody : Step::LayoutE;
        }
        return w.xd(5) - y(7) <= w.DXABFR ? Step::WholeBody : Step::LayoutE;
    }
    if (NDK == 9) {  // T13
        if (!same(w, w.xd(n), y(8))) return t14();
        // The side that reaches deeper decides. At equal levels no overhang is tested and the
        // layout is G.
        if (w.yd(1) < w.yd(n)) return w.xd(7) - y(7) <= w.DXABFR ? Step::WholeBody : Step::LayoutG;
        if (w.yd(1) > w.yd(n)) return y(2) - w.xd(3) <= w.DXABFR ? Step::WholeBody : Step::LayoutG;
        return Step::LayoutG;
    }
    return Step::LayoutG;
}

// ---------------------------------------------------------------- flange layouts

Step layout_a(Work& w) {
    w.layout = 'A';
    // In this layout IZ tells strip and strip_cut that the deep end of the web part is at corner
    // 3.
    w.IZ = 0;
    q_range(w, 1, w.tapered ? 5 : 4);
    return Step::QuietFlange;
}

Step layout_b(Work& w) {
    w.layout = 'B';
    // The number of body corners skipped ahead of the flange. web_b sets IZ to 1 before the strip
    // is solved.
    w.IZ = w.tapered ? 1 : 2;
    q_range(w, w.tapered ? 2 : 3, 6);
    return Step::QuietFlange;
}

Step layout_c(Work& w) {
    w.layout = 'C';
    w.IZ = 0;
    q_range(w, 1, w.tapered ? 4 : 3);
    // The extra point lies on the sloping line at the web-top level, DDX away from D4. With a
    // taper D4 already closes the polygon, so a point within 0.0095 of it would only add a minute
    // side. Without a taper the polygon ends at D3 and always needs the point.
    if (!(w.tapered && w.DDX <= 0.0095f)) {
        ++w.nn();
        w.q_point(w.nn(), w.xd(1) + w.DX, w.yb(2));
    }
    return Step::QuietFlange;
}

Step layout_d(Work& w) {
    w.layout = 'D';
    w.IZ = w.tapered ? 1 : 2;
    q_range(w, w.tapered ? 2 : 3, 5);
    // The same rule mirrored: here the point lies DDX from D2, which opens the polygon when there
    // is a taper.
    if (!(w.tapered && w.DDX <= 0.0095f)) {
        ++w.nn();
        w.q_point(w.nn(), w.xd(5) - w.DX, w.yb(2));
    }
    return Step::QuietFlange;
}

Step layout_e(Work& w) {
    w.layout = 'E';
    // From this layout on, IZ is a corner offset for web_polygon. With seven body corners and -1
    // the web gets 7 + 1 - 4 = 4 corners; layout F reaches four from eight corners with 0, layout
    // G from nine with 1.
    w.IZ = -1;
    if (w.tapered) {
        q_range(w, 2, 6);
    } else if (w.yd(5) <= w.yd(3)) {
        q_range(w, 3, 6);
    } else {
        q_range(w, 2, 5);
    }
    return Step::ReportingFlange;
}

Step layout_f(Work& w) {
    w.layout = 'F';
    w.IZ = 0;
    if (w.tapered) {
        q_range(w, 2, 7);
        return Step::StandardFlange;
    }
    // Equal depths at both ends and equal widths at both edges make the flange a rectangle.
    // rect_flange loads its own polygon, which is why none is loaded before this return.
    if (same(w, w.yd(3) - w.yd(4), w.yd(6) - w.yd(5)) &&
        same(w, w.xd(5) - w.xd(3), w.xd(6) - w.xd(4))) {
        return Step::RectFlange;
    }
    q_range(w, 3, 6);
    return Step::ReportingFlange;
}

Step layout_g(Work& w) {
    w.layout = 'G';
    w.IZ = 1;
    if (w.tapered) {
        q_range(w, 2, 8);
    } else {
        q_range(w, 3, 7);
    }
    return Step::ReportingFlange;
}

// ---------------------------------------------------------------- flange steps

Step quiet_flange(Work& w) {
    // Solves flanges whose failure ends the calculation without a message step. The layout letter
    // then leads to the matching web step.
    moduli(w, 1);
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (r != Solved::Strict) return Step::Return;
    w.s.tost.TW(1) = mean_estimate(w.s);
    if (!store(w, 1)) return capacity(w);
    switch (w.layout) {
        case 'A':
            return Step::WebA;
        case 'B':
            return Step::WebB;
        case 'C':
        case 'D':
            return Step::WebTriangle;
        default:
            return Step::Return;
    }
}

Step reporting_flange(Work& w) {
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    // Unlike quiet_flange, a solution that is not strict goes on to FlangeFailure, after the
    // moduli have been formed.
    if (ends(r)) return Step::Return;
    moduli(w, 1);
    if (r != Solved::Strict) return Step::FlangeFailure;
    w.s.tost.TW(1) = mean_estimate(w.s);
    // In tapered layout E these are D3 and D5. If they are level, even a strict solution is turned
    // down.
    if (w.tapered && w.IZ == -1 && same(w, w.yy(2), w.yy(4))) return Step::FlangeFailure;
    // Marks where flange_store goes on: 1 leads to the web polygon.
    w.JUMP = 1;
    return Step::FlangeStore;
}

// Layout F, tapered: the full standard flange is solved once per driver pass.
Step standard_flange(Work& w) {
    AnalysisState& s = w.s;
    // The polygon is D2 to D7. It is the full flange if its mean width equals BRO and its depth
    // equals that of the section's flange edge; a flange cut by a sloping edge fails this and is
    // solved each time.
    const bool standard = same(w, ((w.xx(5) - w.xx(2)) + (w.xx(4) - w.xx(3))) / 2.0f, w.BRO) &&
                          same(w, w.yy(2) - (w.yy(3) + w.yy(4)) / 2.0f, w.yb(3) - w.yb(4));
    if (!standard || s.LTV < 0) return Step::ReportingFlange;
    const float ym = (w.xx(3) + w.xx(4)) / 2.0f;
    const float zm = (w.yy(3) + w.yy(4)) / 2.0f;
    if (s.LTV == 0) {
        const Solved r = solve(w);
        if (r == Solved::TooLarge) return capacity(w);
        if (ends(r)) return Step::Return;
        if (r != Solved::Strict) return Step::FlangeFailure;
        // The centre is kept relative to the middle of the flange's outer edge, so it fits a
        // flange at another place. A centre at 0.52 with ym 0.50 is kept as 0.02, and with ym 0.60
        // it gives 0.62 again.
        s.hi_t.XMEV = s.tost.XME - ym;
        s.hi_t.YMEV = s.tost.YME - zm;
        s.hi_t.TWSV = s.tost.TWS;
        s.hi_t.TWMV = s.tost.TWM;
        // Set only after a strict solution, so a failed attempt is not reused. Nothing else is
        // compared on reuse: LTV must be 0 again before a section with another flange is treated.
        s.LTV = 1;
    } else {
        s.tost.XME = s.hi_t.XMEV + ym;
        s.tost.YME = s.hi_t.YMEV + zm;
        s.tost.TWS = s.hi_t.TWSV;
        s.tost.TWM = s.hi_t.TWMV;
    }
    s.tost.TW(1) = mean_estimate(s);
    moduli(w, 1);
    w.JUMP = 1;
    return Step::FlangeStore;
}

Step flange_store(Work& w) {
    if (!store(w, 1)) return capacity(w);
    // The flange steps share this store, and JUMP carries the way back to the web step that
    // belongs to each.
    switch (w.JUMP) {
        case 1:
            return Step::WebPolygon;
        case 2:
            return Step::WebAfterFlange2;
        case 3:
            return Step::WebAfterFlange3;
        default:
            return Step::WebRectangle;
    }
}

// Layout F with a rectangular flange: the formula; the part polygon is the
// flange between the two web-top corners, D2 ... D7.
Step rect_flange(Work& w) {
    AnalysisState& s = w.s;
    // Enters the results in the part-1 tables directly instead of through store. It must therefore
    // write the corners, centre, corner count and, in the slot after the sixth corner, the two
    // sides itself.
    w.DK = w.yd(3) - w.yd(4);
    w.BR = w.xd(6) - w.xd(3);
    VENANT(w.BR, 0.0f, w.DK, 0.0f, s.tost.TW(1));
    s.tost.XME = w.xd(4) + w.BR / 2.0f;
    s.tost.YME = w.yd(4) + w.DK / 2.0f;
    q_range(w, 2, 7);
    moduli(w, 1);
    s.towe.XMM(1) = s.tost.XME;
    s.towe.YMM(1) = s.tost.YME;
    for (int i = 1; i <= 6; ++i) {
        s.aldi.XZ1(i) = w.xx(i);
        s.aldi.YZ1(i) = w.yy(i);
    }
    s.aldi.XZ1(7) = w.BR;
    s.aldi.YZ1(7) = w.DK;
    s.towe.ZN(1) = 6.0f;
    // A negative LUMK wants the flange alone. With zero the web is taken from the body's corners,
    // with a positive value as a rectangle.
    if (w.LUMK < 0) return Step::Return;
    if (w.LUMK == 0) {
        w.IZ = 0;
        return Step::WebPolygon;
    }
    return Step::WebRectangle;
}

// ---------------------------------------------------------------- web set-ups

Step web_a(Work& w) {
    // W1 = D1 stays from the flange polygon.
    int i = 1;
    // The web strip is D1, D5, D6 and, with seven corners, D7. It relies on layout_a having
    // started the flange at D1.
    w.q_body(++i, 5);
    w.q_body(++i, 6);
    if (w.NDK == 7) w.q_body(++i, 7);
    w.nn() = i;
    return Step::Strip;
}

Step web_b(Work& w) {
    w.q_body(1, 1);
    w.q_body(2, 2);
    int i = 2;
    w.q_body(++i, 6);
    if (w.NDK == 7) w.q_body(++i, 7);
    w.nn() = i;
    // Replaces the layout's value: the deep end of this strip is at corner 1.
    w.IZ = 1;
    return Step::Strip;
}

Step web_triangle(Work& w) {
    // Gives a triangle for a five-corner body and a quadrilateral for a six-corner one. The point
    // made with DX must be placed before DX is reused below for the width of the strip's far end.
    w.nn() = w.NDK - 2;
    if (w.layout == 'C') {
        w.IZ = 0;
        w.q_point(1, w.xd(1) + w.DX, w.yd(4));
        w.q_body(2, 4);
        w.q_body(3, 5);
    } else {
        w.q_body(1, 1);
        w.q_body(2, 2);
        w.q_point(3, w.xd(5) - w.DX, w.yd(2));
        w.IZ = 1;
    }
    if (w.nn() == 4) w.q_body(4, w.nd());
    // Width at the flange end: corners 1 and 2 with IZ 0, corners 2 and 3 with IZ 1.
    w.STB = w.xx(w.IZ + 2) - w.xx(w.IZ + 1);
    if (w.nn() == 4) {
        w.DX = w.IZ == 0 ? w.xx(4) - w.xx(3) : w.xx(4) - w.xx(1);
        // A quadrilateral is negligible only if both of its ends are within UEB; for the triangle
        // below, the one width is enough.
        if (w.STB <= w.UEB && std::fabs(w.DX) <= w.UEB) return Step::NegligibleWeb;
        if (w.LUMK < 0) return Step::Return;
        if (w.LUMK > 0) return Step::WebTriangleReversed;
        return Step::Strip;
    }
    if (w.STB <= w.UEB) return Step::NegligibleWeb;
    const float depth = w.IZ == 0 ? w.yy(3) - w.yy(2) : w.yy(1) - w.yy(2);
    // Up to five widths deep the strip is solved as it stands. At STB 0.1 a depth of 0.6 goes
    // straight to the cut.
    return depth <= 5.0f * w.STB ? Step::Strip : Step::StripCut;
}

Step negligible_web(Work& w) {
    AnalysisState& s = w.s;
    s.tost.TW(2) = 0.0f;
    const int n = w.nn();
    // The loop fills n places and the closing zeros need one more, so the count is checked before
    // anything is written to the corner tables.
    if (n > 9) return capacity(w);
    for (int i = 1; i <= n; ++i) {
        s.aldi.XZ2(i) = w.xx(i);
        s.aldi.YZ2(i) = w.yy(i);
    }
    s.aldi.XZ2(n + 1) = 0.0f;
    s.aldi.YZ2(n + 1) = 0.0f;
    s.towe.XMM(2) = s.towe.YMM(2) = 0.0f;
    s.towe.TWS(2) = s.towe.TWM(2) = 0.0f;
    s.towe.ZN(2) = static_cast<float>(n);
    return Step::Return;
}

Step strip(Work& w) {
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    // Formed even when the solution is turned down, so both following steps find them.
    moduli(w, 2);
    return r == Solved::Strict ? Step::WebStore : Step::StripCut;
}

// A deep, narrow strip is shortened from its deep end until the solution holds.
Step strip_cut(Work& w) {
    w.STB = w.xx(w.IZ + 2) - w.xx(w.IZ + 1);
    // The cut starts at a fifth of the strip's width, but not below 0.01.
    w.DX = std::max(0.2f * w.STB, 0.01f);
    moduli(w, 2);
    if (w.nn() < 3) return Step::FinalWebStore;
    bool first_cut = false;
    if (w.nn() == 3) {
        // The triangle's fourth corner does not exist until the first cut makes it. first_cut
        // therefore sets the present end width to zero instead of reading corner 4.
        w.nn() = 4;
        first_cut = true;
    }
    for (;;) {
        // The cut cannot usefully reach the flange.
        if (trim_reaches_width(w)) return Step::FlangeFailure;
        bool cut = false;
        if (w.IZ == 0) {
            w.DXX = first_cut ? 0.0f : w.xx(3) - w.xx(4);
            if (w.DXX < w.DX) {
                // Similar triangles give the shortening that makes the level end DX wide. With STB
                // 0.3, depth 1.5 and DX 0.06, corner 3 moves by 0.3. The next round, with DX 0.09,
                // takes another 0.15 from the shortened strip, leaving 1.05.
                w.yy(3) = w.yy(3) - (w.DX - w.DXX) * (w.yy(3) - w.yy(2)) / (w.STB - w.DXX);
                w.yy(4) = w.yy(3);
                w.xx(4) = w.xx(3) - w.DX;
                cut = true;
            }
        } else {
            w.DXX = first_cut ? 0.0f : w.xx(4) - w.xx(1);
            if (w.DX > w.DXX) {
                w.yy(1) = w.yy(1) - (w.DX - w.DXX) * (w.yy(1) - w.yy(2)) / (w.STB - w.DXX);
                w.yy(4) = w.yy(1);
                w.xx(4) = w.xx(1) + w.DX;
                cut = true;
            }
        }
        first_cut = false;
        // An end that is already wider than DX leaves the polygon unchanged, so solving again
        // would give nothing new.
        if (cut) {
            const Solved r = solve(w);
            if (r == Solved::TooLarge) return capacity(w);
            if (ends(r)) return Step::Return;
            if (r == Solved::Strict) return w.nb() == 4 ? whole_accept(w) : Step::WebStore;
        }
        // The steady growth of DX brings the loop to its end through trim_reaches_width if no
        // solution holds.
        w.DX += 0.1f * w.STB;
    }
}

// An accepted web polygon (web polygon step 4 and the web cut step).
Step web_polygon_accepted(Work& w) {
    AnalysisState& s = w.s;
    // The sign of TW(3) chooses the next step: zero stores the web alone, a positive value leads
    // to the bottom flange, and a negative one ends here.
    if (w.LUMK > 0 || w.nn() <= 5) {
        if (s.tost.TW(3) == 0.0f) return Step::WebStore;
        if (s.tost.TW(3) > 0.0f) return Step::WebStoreBottomFlange;
        return Step::Return;
    }
    // A web of more than five corners with the body on top stands in for the
    // whole body: it is stored as part 1, as the whole-body step does.
    return whole_accept(w);
}

Step web_polygon(Work& w) {
    AnalysisState& s = w.s;
    // The corners used up by the flange are taken off the body's count; fewer than four left do
    // not form a web.
    const int NN = w.NDK - w.IZ - 4;
    if (NN < 4) return Step::NotPossible;
    w.nn() = NN;
    w.q_body(1, 1);
    w.q_body(2, 2);
    // The web continues behind the flange corners. With NDKOR 0, layout F takes D7 and D8 as
    // corners 3 and 4, layout G takes D8 and D9, and layout E takes D6 and D7.
    for (int i = 3; i <= NN; ++i) w.q_body(i, w.NDKOR + w.IZ + i + 4);
    moduli(w, 2);
    if (NN == 4 && level(w, w.yy(1), w.yy(4), 0.0001f)) {
        if (s.tost.TW(3) == 0.0f) return Step::WebRectangle;
        if (s.tost.TW(3) > 0.0f) return Step::WebRectBottomFlange;
        return Step::NotPossible;
    }
    // A lower edge that slants by more than 5 STB is cut without first trying the full polygon.
    if (NN == 4 && std::fabs(w.yy(1) - w.yy(4)) > 5.0f * w.STB) return Step::WebCut;
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    if (r != Solved::Strict) return Step::WebCut;
    return web_polygon_accepted(w);
}

// A web with a slanted lower edge is cut level from its deep side, wider and
// wider until the solution holds or the cut reaches the web's width.
Step web_cut(Work& w) {
    AnalysisState& s = w.s;
    const int n = w.nd();
    w.DX = 0.2f * w.STB;
    // First and End name the deep side, corner 1 or the last corner. Cut widens a level edge that
    // the body already has; Add inserts a corner to create one, needed when Dn still lies on the
    // web's side.
    enum class Go { CutFirst, AddFirst, CutEnd, AddEnd };
    Go go = Go::CutFirst;
    if (same(w, w.yd(1), w.yd(n))) {
        go = Go::CutFirst;
    } else if (w.yd(n) <= w.yd(1)) {
        go = same(w, w.xd(n), w.xb(w.nb())) ? Go::AddFirst : Go::CutFirst;
    } else {
        go = same(w, w.xd(n), w.xb(w.nb())) ? Go::AddEnd : Go::CutEnd;
    }
    for (;;) {
        if (trim_reaches_width(w)) return Step::FlangeFailure;
        float DY = 0.0f;
        bool at_first = true;
        bool widen = false;
        int NN = w.nn();
        switch (go) {
            case Go::CutFirst:
                w.DXX = w.xx(NN) - w.xx(1);
                if (w.DXX < w.DX) {
                    // The level edge already has width DXX, so the slant runs over STB - DXX only.
                    DY = (w.DX - w.DXX) * (w.yy(1) - w.yy(NN - 1)) / (w.STB - w.DXX);
                } else {
                    widen = true;
                }
                break;
            case Go::AddFirst:
                // Without a level edge the slant runs over the whole width: with STB 0.3, DX 0.06
                // and a level difference of 0.5, corner 1 moves by 0.1.
                DY = w.DX * (w.yy(1) - w.yy(NN)) / w.STB;
                ++NN;
                break;
            case Go::CutEnd:
                at_first = false;
                w.DXX = w.xx(NN - 1) - w.xx(NN);
                if (w.DXX < w.DX) {
                    DY = (w.DX - w.DXX) * (w.yy(NN) - w.yy(1)) / (w.STB - w.DXX);
                } else {
                    widen = true;
                }
                break;
            case Go::AddEnd:
                at_first = false;
                DY = w.DX * (w.yy(NN) - w.yy(1)) / w.STB;
                ++NN;
                break;
        }
        if (!widen) {
            // Checked before the new corner is written and the count is changed.
            if (NN > 13) return capacity(w);
            w.nn() = NN;
            if (at_first) {
                w.yy(1) = w.yy(1) - DY;
                w.xx(NN) = w.xx(1) + w.DX;
                w.yy(NN) = w.yy(1);
                w.g(NN) = w.hd(1);
            } else {
                // With Add, NN has already grown, so NN - 1 is the former last corner. With Cut it
                // is the deep corner ahead of the level edge. The same index thus serves both.
                w.yy(NN - 1) = w.yy(NN - 1) - DY;
                w.xx(NN) = w.xx(NN - 1) - w.DX;
                w.yy(NN) = w.yy(NN - 1);
                w.g(NN) = w.hd(NN - 1);
            }
            const Solved r = solve(w);
            if (r == Solved::TooLarge) return capacity(w);
            if (ends(r)) return Step::Return;
            moduli(w, 2);
            if (r == Solved::Strict) return w.nb() == 4 ? whole_accept(w) : web_polygon_accepted(w);
        }
        // Widen the cut.
        w.DX += 0.1f * w.STB;
        // The new corner exists by now, so only the two Cut modes remain, and the side that is
        // deeper at present is cut next. Equal levels leave no slant to cut.
        const float top = w.yy(1), other = w.yy(w.nn() - 1);
        if (top < other) {
            go = Go::CutEnd;
        } else if (top > other) {
            go = Go::CutFirst;
        } else {
            return Step::FlangeFailure;
        }
        (void)s;
    }
}

Step web_store(Work& w) {
    // Part 2 is entered before the branch so that the bottom-flange step starts with the web in
    // place. Without such a flange, final_web_store sets TW(2) and enters the part once more.
    if (!store(w, 2)) return capacity(w);
    if (w.s.tost.TW(3) > 0.0f) return Step::WebStoreBottomFlange;
    return Step::FinalWebStore;
}

Step final_web_store(Work& w) {
    w.s.tost.TW(2) = mean_estimate(w.s);
    if (!store(w, 2)) return capacity(w);
    return Step::Return;
}

}  // namespace

// The web as a rectangle at the web: P(1), P(2), P(NMI), P(ND), depth
// z(D1) - z(D2) and width STB, with the moduli of those corners.
Step web_rectangle(Work& w) {
    AnalysisState& s = w.s;
    const int n = w.nd();
    w.nn() = 4;
    w.q_body(1, 1);
    w.q_body(2, 2);
    w.q_body(3, w.NMI);
    w.q_body(4, n);
    // BR holds the web's depth from here on, whereas rect_flange used it for the flange width.
    w.BR = w.yd(1) - w.yd(2);
    VENANT(w.BR, 0.0f, w.STB, 0.0f, s.tost.TW(2));
    moduli(w, 2);
    store_rectangle(w, 2, w.BR, w.STB, (w.xx(1) + w.xx(4)) / 2.0f, (w.yy(1) + w.yy(2)) / 2.0f);
    return Step::Return;
}

// The list must match the cases of run_top: a step named here but absent there would end as
// NotPossible.
bool is_top_step(Step step) {
    switch (step) {
        case Step::WholeBody:
        case Step::WholeBodyStore:
        case Step::RectRecovery:
        case Step::TEntry:
        case Step::TSelect:
        case Step::LayoutA:
        case Step::LayoutB:
        case Step::LayoutC:
        case Step::LayoutD:
        case Step::LayoutE:
        case Step::LayoutF:
        case Step::LayoutG:
        case Step::QuietFlange:
        case Step::ReportingFlange:
        case Step::StandardFlange:
        case Step::FlangeStore:
        case Step::RectFlange:
        case Step::WebA:
        case Step::WebB:
        case Step::WebTriangle:
        case Step::NegligibleWeb:
        case Step::Strip:
        case Step::StripCut:
        case Step::WebPolygon:
        case Step::WebRectangle:
        case Step::WebCut:
        case Step::WebStore:
        case Step::FinalWebStore:
            return true;
        default:
            return false;
    }
}

// Carries out a single step and returns the next one, which may belong to another group such as
// Reversed, Ratio or FlangeFailure. The caller has to ask is_top_step again before each call.
Step run_top(Work& w, Step step) {
    switch (step) {
        case Step::WholeBody:
            return whole_body(w);
        case Step::WholeBodyStore:
            return whole_body_store(w);
        case Step::RectRecovery:
            return rect_recovery(w);
        case Step::TEntry:
            return t_entry(w);
        case Step::TSelect:
            return t_select(w);
        case Step::LayoutA:
            return layout_a(w);
        case Step::LayoutB:
            return layout_b(w);
        case Step::LayoutC:
            return layout_c(w);
        case Step::LayoutD:
            return layout_d(w);
        case Step::LayoutE:
            return layout_e(w);
        case Step::LayoutF:
            return layout_f(w);
        case Step::LayoutG:
            return layout_g(w);
        case Step::QuietFlange:
            return quiet_flange(w);
        case Step::ReportingFlange:
            return reporting_flange(w);
        case Step::StandardFlange:
            return standard_flange(w);
        case Step::FlangeStore:
            return flange_store(w);
        case Step::RectFlange:
            return rect_flange(w);
        case Step::WebA:
            return web_a(w);
        case Step::WebB:
            return web_b(w);
        case Step::WebTriangle:
            return web_triangle(w);
        case Step::NegligibleWeb:
            return negligible_web(w);
        case Step::Strip:
            return strip(w);
        case Step::StripCut:
            return strip_cut(w);
        case Step::WebPolygon:
            return web_polygon(w);
        case Step::WebRectangle:
            return web_rectangle(w);
        case Step::WebCut:
            return web_cut(w);
        case Step::WebStore:
            return web_store(w);
        case Step::FinalWebStore:
            return final_web_store(w);
        default:
            return Step::NotPossible;
    }
}

}  // namespace by_parts
