// Torsion by parts of the T section whose compressed body lies on the side away
// from the flange: the lower end of the web, possibly with the flange's
// underside; the web after a stored flange, its second cut, the web triangle,
// and the stores that every case ends in.
#include <algorithm>
#include <cmath>

#include "analysis/torsion/body_resistance.hpp"
#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/by_parts_steps.hpp"
#include "analysis/torsion/rectangle_moduli.hpp"

namespace by_parts {

namespace {

// Equal side heights: |a/b - 1| <= 0.001.
bool equal_sides(const Work& w, float a, float b) {
    return agree(a, b, 0.001f, section_size(w.s.koto));
}

// Three-way sign of an arithmetic test.
int sign3(float v) {
    // A NaN fails both comparisons and comes out as 0, so it takes the same branch as an exact
    // zero.
    return v < 0.0f ? -1 : v > 0.0f ? 1 : 0;
}

// Values the web as a plain rectangle of the given depth and width STB, stored as part 2. The
// centre is taken half a web width from body corner 1 towards larger x, and halfway between
// polygon corners 1 and 2, so the caller must have set those two polygon corners first.
Step rectangle_part2(Work& w, float depth) {
    AnalysisState& s = w.s;
    VENANT(depth, 0.0f, w.STB, 0.0f, s.tost.TW(2));
    if (!store_rectangle(w, 2, depth, w.STB, w.xd(1) + w.STB / 2.0f, (w.yy(1) + w.yy(2)) / 2.0f)) {
        return capacity(w);
    }
    return Step::Return;
}

// Step 2: web store and the bottom-flange test.
Step web_store_reversed(Work& w) {
    AnalysisState& s = w.s;
    s.tost.TW(2) = mean_estimate(s);
    if (!store(w, 2)) return capacity(w);
    // TW(3) steers what follows the web's store: negative gives up, zero ends here with part 2
    // stored, and positive stores part 1 as well and goes on to the ratio step.
    const int t3 = sign3(s.tost.TW(3));
    if (t3 < 0) return Step::NotPossible;
    if (t3 == 0) return Step::Return;
    // Kept as written: the web's polygon and values go to part 1 as well.
    if (!store(w, 1)) return capacity(w);
    return Step::Ratio;
}

// Step 3: the web acceptance rule of the four-corner web.
Step web_acceptance(Work& w) {
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    // A relaxed solution is not enough for the web here and leads to the second cut, whereas
    // cut_flange_solution and flange_polygon accept a relaxed one.
    return r == Solved::Strict ? Step::WebStoreReversed : Step::SecondWebCut;
}

// Step 4: the reversed T by its corner count.
Step reversed(Work& w) {
    const int n = w.nd();
    const int NDK = w.NDK;
    // Ordinates grow downwards, so this height is positive when the body starts at the lower end
    // of a web face and runs up it.
    const float hL = w.yd(1) - w.yd(2);
    if (NDK < 4) return Step::NotPossible;
    if (NDK == 4 && w.NST == 0) return Step::WholeBody;
    // A body whose first and last sides are level does not start and end
    // with the sides of the web's lower end (a flange tip on the far side of a
    // steep axis): the rectangle of their height would have no area. It is
    // valued whole.
    if ((NDK == 4 || NDK == 5) && same(w, w.yd(1), w.yd(2)) && same(w, w.yd(NDK - 1), w.yd(NDK))) {
        return Step::WholeBody;
    }
    if (NDK == 4) {
        w.nn() = 4;
        for (int i = 1; i <= 4; ++i) w.q_body(i, i);
        moduli(w, 2);
        // Side heights of 0.300 and 0.3002 differ by a ratio of about 0.0007 and make a rectangle;
        // 0.300 and 0.330 differ by about 0.09 and have to be solved. The moduli are taken before
        // this choice, so both ways have them.
        if (equal_sides(w, hL, w.yd(4) - w.yd(3))) return rectangle_part2(w, hL);
        return web_acceptance(w);
    }
    // This has to stand before the dispatch by count at the end, which would send an eight-corner
    // body to reversed8 instead.
    if (NDK == 8 && w.nb() == 8 && same(w, w.xd(3), w.xd(4)) && same(w, w.xd(5), w.xd(6))) {
        return Step::HandOver;
    }
    if (NDK == 5) {
        if (equal_sides(w, hL, w.yd(5) - w.yd(4))) {
            // With equal side heights corner 3 is left out: corners 1, 2, 4 and 5 keep both web
            // faces, and the rectangle routine needs nothing else.
            w.nn() = 4;
            w.q_body(1, 1);
            w.q_body(2, 2);
            w.q_body(3, 4);
            w.q_body(4, 5);
            moduli(w, 2);
            return rectangle_part2(w, hL);
        }
        // Unequal sides: the five corners as the web, as for four corners.
        w.nn() = 5;
        for (int i = 1; i <= 5; ++i) w.q_body(i, i);
        moduli(w, 2);
        return web_acceptance(w);
    }
    if (NDK == 6) return Step::Reversed6;
    if (NDK == 7) return Step::Reversed7;
    (void)n;
    // Bodies of eight corners and those of more than eight both arrive here; reversed8 tells them
    // apart again.
    return Step::Reversed8;
}

// The six-corner body is sorted by where its corners meet the section. The order of the tests
// matters: the case that turns the body also has corners 3 and 4 on one vertical, so the wider
// ThinFlange test would swallow it if it came first.
Step reversed6(Work& w) {
    if (same(w, w.xd(1), w.xb(5))) return Step::NotPossible;
    if (same3(w, w.yd(1), w.yb(4))) return Step::LayoutC;
    if (same3(w, w.yd(5), w.yb(4))) return Step::LayoutD;
    if (same3(w, w.xd(3), w.xd(4)) && same3(w, w.yd(2), w.yb(4))) {
        // Turn the body by one corner.
        const int n = w.nd();
        // Corner 1 is saved because the shift overwrites it, and it comes back as the last corner.
        // The former corner 2, at the level yb(4), becomes corner 1, which is just what the
        // LayoutC test above asks for. The body itself is changed, so later steps see the new
        // numbering too.
        const float x1 = w.xd(1), y1 = w.yd(1), h1 = w.hd(1);
        for (int i = 1; i < n; ++i) {
            w.xd(i) = w.xd(i + 1);
            w.yd(i) = w.yd(i + 1);
            w.hd(i) = w.hd(i + 1);
        }
        w.xd(n) = x1;
        w.yd(n) = y1;
        w.hd(n) = h1;
        return Step::LayoutC;
    }
    if (same3(w, w.xd(3), w.xd(4))) return Step::ThinFlange;
    if (same(w, w.yd(2), w.yb(2))) return Step::RectA;
    return Step::NotPossible;
}

// The comparison is exact, with no rounding allowance. If corner 3 has the smaller x, the mean
// rectangle uses corners 4 and 5 as its upper end; if it has the larger x, it uses corners 2 and
// 3. Equal values leave no side to choose.
Step tip_test(Work& w) {
    const int t = sign3(w.xd(3) - w.xd(5));
    return t < 0 ? Step::RectB : t > 0 ? Step::RectC : Step::NotPossible;
}

Step thin_flange(Work& w) {
    // A side from corner 3 to corner 4 of at most 0.405 of the height yb(3) - yb(4) is too small
    // to be worth a flange part. With a height of 0.20 the bound is 0.081: a difference of 0.08
    // goes to the web rectangles, one of 0.09 goes on to a flange solution.
    const bool c = std::fabs(w.yd(4) - w.yd(3)) <= 0.405f * (w.yb(3) - w.yb(4));
    if (c) return Step::TipTest;
    if (same(w, w.yd(2), w.yd(5))) {
        // flange_polygon reads this count, so each way into it has to set it first; reversed7 sets
        // 5.
        w.start_count = 4;
        return Step::FlangePolygon;
    }
    const int t = sign3(w.xd(3) - w.xd(5));
    if (t < 0) {
        // Guards the division in the next statement, which needs corners 4 and 5 at different
        // levels.
        if (w.yd(5) == w.yd(4)) return Step::NotPossible;
        // Horizontal distance from corner 5 to the point where side 4-5 crosses the level yb(7),
        // by similar triangles. With yd(5) = 1.0, yb(7) = 0.8, yd(4) = 0.6 and an x difference of
        // 0.5, DX = 0.2 * 0.5 / 0.4 = 0.25. The right cut relies on DX being set beforehand; the
        // left cut works out its own.
        w.DX = (w.yd(5) - w.yb(7)) * (w.xd(5) - w.xd(4)) / (w.yd(5) - w.yd(4));
        return Step::RightCutFlange;
    }
    if (t > 0) return Step::LeftCutFlange;
    return Step::NotPossible;
}

// Step 6 a, b, c: mean-height web rectangles, stored at the web with the
// moduli of their corners.
Step mean_rectangle(Work& w, char which) {
    AnalysisState& s = w.s;
    const int n = w.nd();
    // Body corners that bound the web's upper end: 3 and 4 for 'a', 4 and 5 for 'b', 2 and 3 for
    // 'c'.
    int u1 = 3, u2 = 4;
    if (which == 'b') {
        u1 = 4;
        u2 = 5;
    } else if (which == 'c') {
        u1 = 2;
        u2 = 3;
    }
    // Mean lower level less mean upper level. Lower ends at 1.0 and 0.9 with upper corners at 0.5
    // and 0.4 give (1.9 - 0.9) / 2 = 0.5. The polygon below is then a parallelogram: both upright
    // sides have this height and its foot follows the line from corner 1 to corner n.
    w.BR = (w.yd(1) + w.yd(n) - w.yd(u2) - w.yd(u1)) / 2.0f;
    VENANT(w.BR, 0.0f, w.STB, 0.0f, s.tost.TW(2));
    w.nn() = 4;
    w.xx(1) = w.xd(1);
    w.yy(1) = w.yd(1);
    w.g(1) = w.hd(1);
    w.xx(2) = w.xd(1);
    w.yy(2) = w.yd(1) - w.BR;
    w.g(2) = w.hd(u1);
    w.xx(3) = w.xd(1) + w.STB;
    w.yy(3) = w.yd(n) - w.BR;
    w.g(3) = w.hd(u2);
    w.xx(4) = w.xd(1) + w.STB;
    w.yy(4) = w.yd(n);
    w.g(4) = w.hd(n);
    moduli(w, 2);
    store_rectangle(w, 2, w.BR, w.STB, w.xd(1) + w.STB / 2.0f, (w.yy(1) + w.yy(2)) / 2.0f);
    return Step::Return;
}

Step left_cut_flange(Work& w) {
    if (w.yd(2) == w.yd(3)) return Step::NotPossible;
    w.DX = (w.xd(3) - w.xd(2)) * (w.yd(2) - w.yb(2)) / (w.yd(2) - w.yd(3));
    // When yb(2) and yb(3) are at one level the polygon has one corner fewer.
    const bool square = same(w, w.yb(2), w.yb(3));
    int NN = w.NDK - 2 - (square ? 1 : 0);
    w.q_point(1, w.xb(2) + w.DX, w.yb(2));
    for (int i = 2; i <= NN; ++i) w.q_body(i, i + 1);
    // If hardly any web width is left beside the crossing, the crossing is dropped. It sits in
    // place 1, so the last corner is moved there and the count reduced; the order round the
    // polygon stays the same. For seven corners, crossing-3-4-5 becomes 5-3-4.
    if (square && narrow(w.STB - w.DX)) {
        w.q_copy(1, NN);
        --NN;
    }
    w.nn() = NN;
    return Step::CutFlangeSolution;
}

// Mirror of the left cut, with the crossing in the last place. For seven corners the polygon is 3,
// 4, 5 and the crossing when yb(2) and yb(3) are level, otherwise 2, 3, 4, 5 and the crossing.
// Being last, the crossing can be dropped by shortening the count alone.
Step right_cut_flange(Work& w) {
    const bool square = same(w, w.yb(2), w.yb(3));
    int NN = square ? w.NDK - 3 : w.NDK - 2;
    w.IZ = square ? 2 : 1;
    for (int i = 1; i <= NN - 1; ++i) w.q_body(i, w.IZ + i);
    w.q_point(NN, w.xb(7) - w.DX, w.yb(7));
    if (w.IZ == 1 && narrow(w.STB - w.DX)) --NN;
    w.nn() = NN;
    return Step::CutFlangeSolution;
}

Step cut_flange_solution(Work& w) {
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    w.JUMP = 3;
    moduli(w, 1);
    if (r == Solved::Strict || r == Solved::Relaxed) return Step::FlangeStore;
    // Form B takes the crossing point back out of the polygon built by the flange cut, so that
    // polygon must not be overwritten before web_polygon_ab has read it. Form A does without the
    // point.
    return narrow(w.STB - w.DX) ? Step::WebPolygonA : Step::WebPolygonB;
}

Step mean_height_choice(Work& w) {
    // Corner 5 level with corner 3 or above it gives the rectangle up to corners 3 and 4;
    // otherwise corners 4 and 5 are used.
    return w.yd(5) - w.yd(3) <= 0.0f ? Step::RectA : Step::RectB;
}

Step reversed7(Work& w) {
    if (same(w, w.yd(6), w.yd(2))) {
        // Depths taken from the top of the section, as for a section whose
        // top lies on the axis.
        float top = w.yb(1);
        for (int k = 2; k <= w.nb(); ++k) top = std::fmin(top, w.yb(k));
        // The factor makes this 1.5 times the mean of two depths, so the two sides would not shift
        // alike with the origin. With depths of 0.20 and 0 the bound is 0.15: a corner 4 at depth
        // 0.16 reaches only a little way up into the flange and leads to a web rectangle, one at
        // 0.10 to the flange polygon.
        if (0.75f * ((w.yb(3) - top) + (w.yb(4) - top)) <= w.yd(4) - top) {
            return mean_height_choice(w);
        }
        w.start_count = 5;
        return Step::FlangePolygon;
    }
    if (same(w, w.yd(2), w.yb(2))) {
        if (w.yd(6) == w.yd(5)) return Step::NotPossible;
        w.DX = (w.yd(6) - w.yb(7)) * (w.xd(6) - w.xd(5)) / (w.yd(6) - w.yd(5));
        return Step::RightCutFlange;
    }
    if (same(w, w.yd(6), w.yb(7))) return Step::LeftCutFlange;
    // Corners 2 and 6 both lie below the levels yb(2) and yb(7), so the web polygon is taken
    // directly, with no flange solved before it.
    if (w.yd(2) > w.yb(2) && w.yd(6) > w.yb(7)) return Step::WebPolygonA;
    return Step::NotPossible;
}

// Step 7 item 3: the flange polygon with start count 5 (or 4 from step 5).
Step flange_polygon(Work& w) {
    // Picks a run of consecutive body corners. With a start count of 5 it is corners 2 to 6. If
    // yb(2) and yb(3) are level it is 2 to 5 when corner 3 has a larger x than corner 2, and 3 to
    // 6 when it has a smaller one; the latter shrinks to 3 to 5 if corner 6 also has a smaller x
    // than corner 5.
    const int n0 = w.start_count;
    int NN = n0;
    int offset = 1;
    if (same(w, w.yb(2), w.yb(3))) {
        NN = n0 - 1;
        const int t = sign3(w.xd(3) - w.xd(2));
        if (t == 0) return Step::NotPossible;
        if (t < 0) {
            offset = 2;
            if (w.NDK > 6) {
                const int u = sign3(w.xd(6) - w.xd(5));
                if (u == 0) return Step::NotPossible;
                if (u < 0) --NN;
            }
        }
    }
    for (int i = 1; i <= NN; ++i) w.q_body(i, i + offset);
    w.nn() = NN;
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    w.JUMP = 2;
    moduli(w, 1);
    if (r == Solved::Strict || r == Solved::Relaxed) return Step::FlangeStore;
    // Without a usable flange solution the body falls back on a mean web rectangle: seven corners
    // or more choose it by level, six by the tip test.
    const int t = sign3(static_cast<float>(w.NDK - 6));
    if (t < 0) return Step::NotPossible;
    if (t > 0) return mean_height_choice(w);
    return Step::TipTest;
}

// Expects the flange polygon and its count to be set already. Only a strict solution passes to the
// store.
Step flange_check(Work& w) {
    moduli(w, 1);
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    if (r == Solved::Strict) return Step::FlangeStore;
    return Step::FlangeFailure;
}

Step reversed8(Work& w) {
    w.JUMP = 2;
    const bool square = same(w, w.yb(2), w.yb(3));
    auto q_from = [&](int offset, int count) {
        for (int i = 1; i <= count; ++i) w.q_body(i, i + offset);
        w.nn() = count;
    };
    if (w.NDK == 8 && same(w, w.yd(2), w.yb(2))) {
        if (!square) {
            q_from(1, 6);
            return flange_check(w);
        }
        if (equal_sides(w, w.yd(3) - w.yd(4), w.yd(6) - w.yd(5)) &&
            same(w, w.xd(5) - w.xd(4), w.BRO)) {
            // The flange part counts once it fills a fifth of the height yb(3) - yb(4). With a
            // height of 0.20, a part 0.05 high gives 1.25 and is valued as a flange rectangle; one
            // 0.03 high gives 0.75 and goes to the web rectangle.
            if (5.0f * (w.yd(3) - w.yd(4)) / (w.yb(3) - w.yb(4)) >= 1.0f) return Step::RectFlange;
            return Step::RectB;
        }
        q_from(2, 4);
        return flange_check(w);
    }
    if (w.NDK == 8) {
        q_from(2, 4);
        moduli(w, 1);
        const Solved r = solve(w);
        if (r == Solved::TooLarge) return capacity(w);
        if (ends(r)) return Step::Return;
        if (r == Solved::Strict) return Step::FlangeStore;
        // The unsolved flange is given the value zero. That also steers the web later, since
        // web_after_flange_end takes a positive TW(1) as the sign of a flange with a value.
        w.s.tost.TW(1) = 0.0f;
        if (w.s.tost.TW(3) <= 0.0f) return Step::WebPolygonA;
        return Step::FlangeStore;
    }
    if (square) {
        q_from(2, 5);
    } else {
        q_from(1, 7);
    }
    return flange_check(w);
}

// Step 9 a: the web after a flange stored with code 2.
Step web_after_flange2(Work& w) {
    AnalysisState& s = w.s;
    const float t3 = s.tost.TW(3);
    if (s.tost.TWM == 0.0f && t3 != 0.0f) return Step::WebPolygonC;
    s.tost.TW(1) = mean_estimate(s);
    const int n = w.nd();
    // The bound on the side heights is ten times tighter here than in equal_sides.
    if (agree(w.yd(n) - w.yd(w.NMI), w.yd(1) - w.yd(2), 0.0001f, section_size(w.s.koto))) {
        const int t = sign3(t3);
        if (t < 0) return Step::Return;
        if (t > 0) return Step::WebRectBottomFlange;
        return Step::WebRectangle;
    }
    return Step::WebPolygonC;
}

Step web_after_flange3(Work& w) {
    w.s.tost.TW(1) = mean_estimate(w.s);
    // The same test as in cut_flange_solution, so DX must still hold the width of the flange cut
    // when this step runs.
    return narrow(w.STB - w.DX) ? Step::WebPolygonA : Step::WebPolygonB;
}

// True when the body's last corner is off the vertical of section corner 8. The web polygons then
// take that corner as an additional closing one, and second_web_cut uses the same test to
// interpret a five-corner polygon.
bool ends_off_web(Work& w) {
    return !same(w, w.xd(w.nd()), w.xb(8));
}

Step web_polygon_ab(Work& w, bool b) {
    w.IZZ = w.NDK - 2;
    int NN = 0;
    if (b) {
        const int t = sign3(w.xd(3) - w.xd(2));
        if (t == 0) return Step::NotPossible;
        // The left cut leaves its crossing in place 1, the right cut in the last place. It is
        // copied out before the corners are set, because setting corner 1 would destroy the left
        // cut's point. It becomes corner 3, between the two web faces.
        const int from = t > 0 ? 1 : w.nn();
        const float fx = w.xx(from), fy = w.yy(from), fg = w.g(from);
        w.q_body(1, 1);
        w.q_body(2, 2);
        w.xx(3) = fx;
        w.yy(3) = fy;
        w.g(3) = fg;
        w.q_body(4, w.IZZ + 1);
        w.q_body(5, w.IZZ + 2);
        NN = 5;
    } else {
        w.q_body(1, 1);
        w.q_body(2, 2);
        w.q_body(3, w.IZZ + 1);
        w.q_body(4, w.IZZ + 2);
        NN = 4;
    }
    if (ends_off_web(w)) w.q_body(++NN, w.nd());
    w.nn() = NN;
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    moduli(w, 2);
    return r == Solved::Strict ? Step::WebAfterFlangeEnd : Step::SecondWebCut;
}

Step web_polygon_c(Work& w) {
    w.IZZ = w.NDK - 2;
    w.q_body(1, 1);
    w.q_body(2, 2);
    w.q_body(3, w.IZZ + 1);
    w.q_body(4, w.IZZ + 2);
    int NN = 4;
    if (ends_off_web(w)) w.q_body(++NN, w.nd());
    w.nn() = NN;
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    moduli(w, 2);
    // This form accepts a relaxed solution, unlike forms A and B.
    if (r == Solved::Strict || r == Solved::Relaxed) return Step::BottomFlangeDispatch;
    const int t = sign3(static_cast<float>(NN - 4));
    if (t < 0) return Step::Return;
    if (t == 0) return same(w, w.yy(1), w.yy(4)) ? Step::SecondWebCut : Step::WebCut;
    return same(w, w.xx(3), w.xx(4)) ? Step::WebCut : Step::SecondWebCut;
}

Step web_after_flange_end(Work& w) {
    AnalysisState& s = w.s;
    // A positive TW(1) means the flange already has its value and only the web is left to store.
    // Otherwise TW(3) decides; at zero, web_store_reversed stores the web and stops at its own
    // test of TW(3).
    if (s.tost.TW(1) > 0.0f) return Step::BottomFlangeDispatch;
    const int t = sign3(s.tost.TW(3));
    if (t < 0) return Step::FlangeFailure;
    if (t > 0) {
        s.tost.TW(2) = mean_estimate(s);
        if (!store(w, 2)) return capacity(w);
        return Step::TopFlangeReversedI;
    }
    return Step::WebStoreReversed;
}

Step bottom_flange_dispatch(Work& w) {
    const int t = sign3(w.s.tost.TW(3));
    if (t < 0) return Step::Return;
    if (t > 0) return Step::WebStoreBottomFlange;
    return Step::WebStore;
}

Step web_store_bottom_flange(Work& w) {
    w.s.tost.TW(2) = mean_estimate(w.s);
    if (!store(w, 2)) return capacity(w);
    return Step::Ratio;
}

// Step 10: a step-like cut at the web's upper corners, widened by a tenth of
// the web width until the solution holds or the cut reaches the width.
Step second_web_cut(Work& w) {
    // Left and Right trim the upper tip, ClosingLeft and ClosingRight the lower one, Solve tries
    // the result and Widen enlarges DX. With STB = 0.30, DX runs 0.06, 0.09, 0.12 and so on.
    w.DX = 0.2f * w.STB;
    enum class Go { Left, Right, ClosingLeft, ClosingRight, Solve, Widen };
    Go go = Go::Right;
    auto by_level = [&]() -> int { return sign3(w.yy(2) - w.yy(4)); };
    if (w.nn() == 4) {
        // A corner is doubled to give the step its two ends, at first with no width between them.
        // Copying starts from the highest place so that nothing is overwritten before it is moved.
        // The step goes on the side whose upper corner is higher.
        w.nn() = 5;
        w.q_copy(5, 4);
        w.q_copy(4, 3);
        const int t = by_level();
        if (t == 0) return Step::NotPossible;
        if (t < 0) {
            w.q_copy(3, 2);
            go = Go::Left;
        } else {
            go = Go::Right;
        }
    } else if (w.nn() == 5 && ends_off_web(w)) {
        w.q_copy(6, 5);
        w.q_copy(5, 4);
        w.q_copy(4, 3);
        w.nn() = 6;
        go = Go::Right;
    } else {
        const int t = by_level();
        if (t == 0) return Step::NotPossible;
        go = t < 0 ? Go::Left : Go::Right;
    }
    const int n = w.nd();
    // Each pass is one state, not one trim. Growth of DX normally ends the loop through the width
    // test; the limit makes sure that it ends in any case.
    for (int pass = 0; pass < 1000; ++pass) {
        if ((go == Go::Left || go == Go::Right) && trim_reaches_width(w)) return Step::NotPossible;
        switch (go) {
            case Go::Right:
                w.DXX = w.xx(4) - w.xx(3);
                // Only a trim wider than the present step changes the polygon. The new level is
                // found along the sloping top: with STB = 0.30, no step yet, DX = 0.06, corner 4
                // at 0.40 and corner 2 at 0.70 it is 0.46. The next trim of 0.09 starts from there
                // and gives 0.46 + 0.03 * 0.24 / 0.24 = 0.49, on the same line.
                if (w.DX > w.DXX) {
                    w.yy(3) = w.yy(4) + (w.DX - w.DXX) * (w.yy(2) - w.yy(3)) / (w.STB - w.DXX);
                    w.yy(4) = w.yy(3);
                    w.g(4) = w.DYNUL;
                    w.xx(3) = w.xx(4) - w.DX;
                    if (w.nn() == 6) {
                        go = Go::ClosingRight;
                    } else if (same(w, w.yd(1), w.yd(n))) {
                        go = Go::Solve;
                    } else {
                        // The foot slopes, so it needs a step as well. Corner 1 is doubled as
                        // corner 6 with no width, and the closing state opens it.
                        w.q_copy(6, 1);
                        w.nn() = 6;
                        go = Go::ClosingRight;
                    }
                } else if (w.nn() == 6 || !same(w, w.xd(n), w.xb(8))) {
                    go = Go::ClosingRight;
                } else if (same(w, w.yd(1), w.yd(n))) {
                    go = Go::Widen;
                } else {
                    w.q_copy(6, 1);
                    w.nn() = 6;
                    go = Go::ClosingRight;
                }
                break;
            case Go::ClosingRight:
                w.DXX = w.xx(6) - w.xx(1);
                if (w.DX > w.DXX) {
                    w.yy(6) = w.yy(1) - (w.DX - w.DXX) * (w.yy(6) - w.yy(5)) / (w.STB - w.DXX);
                    w.yy(1) = w.yy(6);
                    w.g(6) = w.DYNUL;
                    w.xx(6) = w.xx(1) + w.DX;
                    go = Go::Solve;
                } else {
                    go = Go::Widen;
                }
                break;
            case Go::Left:
                w.DXX = w.xx(3) - w.xx(2);
                if (w.DX > w.DXX) {
                    w.yy(3) = w.yy(2) + (w.DX - w.DXX) * (w.yy(4) - w.yy(3)) / (w.STB - w.DXX);
                    w.yy(2) = w.yy(3);
                    w.g(3) = w.DYNUL;
                    w.xx(3) = w.xx(2) + w.DX;
                    if (w.nn() == 6) {
                        go = Go::ClosingLeft;
                    } else if (same(w, w.yd(1), w.yd(n))) {
                        go = Go::Solve;
                    } else {
                        w.q_copy(6, 5);
                        w.nn() = 6;
                        go = Go::ClosingLeft;
                    }
                } else if (w.nn() == 6 || !same(w, w.xd(n), w.xb(8))) {
                    go = Go::ClosingLeft;
                } else if (same(w, w.yd(1), w.yd(n))) {
                    go = Go::Widen;
                } else {
                    w.q_copy(6, 5);
                    w.nn() = 6;
                    go = Go::ClosingLeft;
                }
                break;
            case Go::ClosingLeft:
                w.DXX = w.xx(6) - w.xx(5);
                if (w.DX > w.DXX) {
                    w.yy(6) = w.yy(5) - (w.DX - w.DXX) * (w.yy(6) - w.yy(1)) / (w.STB - w.DXX);
                    w.yy(5) = w.yy(6);
                    w.g(6) = w.DYNUL;
                    w.xx(6) = w.xx(5) - w.DX;
                    go = Go::Solve;
                } else {
                    go = Go::Widen;
                }
                break;
            case Go::Solve: {
                const Solved r = solve(w);
                if (r == Solved::TooLarge) return capacity(w);
                if (ends(r)) return Step::Return;
                moduli(w, 2);
                if (r == Solved::Strict) return Step::WebAfterFlangeEnd;
                go = Go::Widen;
                break;
            }
            // The side is chosen afresh for each width, as the trims move the levels being
            // compared. Once they are equal there is no higher tip left to cut.
            case Go::Widen: {
                w.DX += 0.1f * w.STB;
                const int t = by_level();
                if (t == 0) return Step::NotPossible;
                go = t < 0 ? Go::Left : Go::Right;
                break;
            }
        }
    }
    return Step::NotPossible;
}

// Step 11: the web triangle with the body at the bottom.
Step web_triangle_reversed(Work& w) {
    AnalysisState& s = w.s;
    // Taken once, from the polygon before any trim; the loop below does not renew them.
    moduli(w, 2);
    bool done = false;
    if (!narrow(w.DDX)) {
        const Solved r = solve(w);
        if (r == Solved::TooLarge) return capacity(w);
        if (ends(r)) return Step::Return;
        done = r == Solved::Strict;
    }
    if (!done) {
        // The web width is measured again from the polygon, on the side given by IZ, and replaces
        // STB for the steps that follow.
        w.STB = w.IZ == 0 ? w.xx(3) - w.xx(4) : w.xx(4) - w.xx(1);
        // The first trim is at least 0.01 wide. A web of 0.03 starts at 0.01 instead of 0.006, one
        // of 0.30 at 0.06; both then grow by a tenth of their width.
        w.DX = std::max(0.2f * w.STB, 0.01f);
        for (;;) {
            // The trims step by a tenth of the web's width; one that reaches
            // the whole width, within the section's rounding wherever the
            // section lies, would leave a line of no area: the web cannot be
            // valued.
            if (trim_reaches_width(w)) return Step::NotPossible;
            if (w.IZ == 0) {
                w.DXX = w.xx(2) - w.xx(1);
                // A step already as wide as DX leaves the polygon alone, and DX grows without
                // another solve. Otherwise corner 2 moves along the side to corner 3 first, since
                // corner 1 takes its new level: with STB = 0.30, DXX = 0.02, DX = 0.06 and levels
                // 0.40 and 0.82, it becomes 0.40 + 0.04 * 0.42 / 0.28 = 0.46.
                if (w.DXX < w.DX) {
                    w.yy(2) = w.yy(2) + (w.DX - w.DXX) * (w.yy(3) - w.yy(2)) / (w.STB - w.DXX);
                    w.yy(1) = w.yy(2);
                    w.xx(1) = w.xx(2) - w.DX;
                    const Solved r = solve(w);
                    if (r == Solved::TooLarge) return capacity(w);
                    if (ends(r)) return Step::Return;
                    if (r == Solved::Strict) break;
                }
            } else {
                w.DXX = w.xx(3) - w.xx(2);
                if (w.DXX < w.DX) {
                    w.yy(2) = w.yy(2) + (w.DX - w.DXX) * (w.yy(1) - w.yy(2)) / (w.STB - w.DXX);
                    w.yy(3) = w.yy(2);
                    w.xx(3) = w.xx(2) + w.DX;
                    const Solved r = solve(w);
                    if (r == Solved::TooLarge) return capacity(w);
                    if (ends(r)) return Step::Return;
                    if (r == Solved::Strict) break;
                }
            }
            w.DX += 0.1f * w.STB;
        }
    }
    const int t = sign3(s.tost.TW(3));
    if (t < 0) return Step::NotPossible;
    if (t > 0) return Step::WebStoreBottomFlange;
    return Step::FinalWebStore;
}

Step hand_over(Work& w) {
    TORWID_1(w.s);
    return Step::Return;
}

}  // namespace

// Runs one step and returns the next. Some steps returned above, such as LayoutC, FlangeStore and
// WebCut, have no case here, so the caller must route them elsewhere; passed to this switch they
// would end as not possible.
Step run_reversed(Work& w, Step step) {
    switch (step) {
        case Step::Reversed:
            return reversed(w);
        case Step::Reversed6:
            return reversed6(w);
        case Step::ThinFlange:
            return thin_flange(w);
        case Step::TipTest:
            return tip_test(w);
        case Step::RectA:
            return mean_rectangle(w, 'a');
        case Step::RectB:
            return mean_rectangle(w, 'b');
        case Step::RectC:
            return mean_rectangle(w, 'c');
        case Step::LeftCutFlange:
            return left_cut_flange(w);
        case Step::RightCutFlange:
            return right_cut_flange(w);
        case Step::CutFlangeSolution:
            return cut_flange_solution(w);
        case Step::Reversed7:
            return reversed7(w);
        case Step::FlangePolygon:
            return flange_polygon(w);
        case Step::Reversed8:
            return reversed8(w);
        case Step::WebAfterFlange2:
            return web_after_flange2(w);
        case Step::WebRectBottomFlange:
            return web_rectangle(w);
        case Step::WebAfterFlange3:
            return web_after_flange3(w);
        case Step::WebPolygonA:
            return web_polygon_ab(w, false);
        case Step::WebPolygonB:
            return web_polygon_ab(w, true);
        case Step::WebPolygonC:
            return web_polygon_c(w);
        case Step::WebAfterFlangeEnd:
            return web_after_flange_end(w);
        case Step::BottomFlangeDispatch:
            return bottom_flange_dispatch(w);
        case Step::WebStoreBottomFlange:
            return web_store_bottom_flange(w);
        case Step::WebStoreReversed:
            return web_store_reversed(w);
        case Step::SecondWebCut:
            return second_web_cut(w);
        case Step::WebTriangleReversed:
            return web_triangle_reversed(w);
        case Step::HandOver:
            return hand_over(w);
        default:
            return Step::NotPossible;
    }
}

}  // namespace by_parts
