// Torsion by parts of the inverted T (flange at the bottom): the bottom flange
// with the overhang corners of the body, then the web, trimmed at its foot where
// a narrow overhang strip spoils the solution.
#include <cmath>

#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/by_parts_steps.hpp"
#include "platform/numeric.hpp"

namespace by_parts {

namespace {

bool at_outline(Work& w, int i) {
    return std::fabs(w.xd(i) - w.xb(i)) <= 0.00001f && std::fabs(w.yd(i) - w.yb(i)) <= 0.00001f;
}

Step inverted_t(Work& w) {
    const int n = w.nd();
    w.BRO = 0.0f;
    w.STB = w.xb(6) - w.xb(3);
    w.NOG = w.NUG = w.NST = w.NXL = w.NXR = 0;
    bool flange_only = n <= 6;
    for (int i = 1; i <= n; ++i) {
        if (w.yd(i) >= w.yb(3) - 0.001f) {
            ++w.NUG;
            // A corner on both overhang bounds counts on both sides.
            if (w.xd(i) <= w.xb(3) + 0.001f) ++w.NXL;
            if (w.xd(i) >= w.xb(6) - 0.001f) ++w.NXR;
        }
        if (w.yd(i) < w.yb(6)) flange_only = false;
    }
    w.NST = n - w.NUG;
    w.NN0 = 0;
    // A body wholly in the flange, or wholly in the web, is one part.
    if (flange_only || w.NUG == 0) return Step::WholeBody;

    for (int i = 1; i <= 3 && i <= n; ++i) {
        if (at_outline(w, i)) ++w.NN0;
    }
    if (w.NN0 == 0 && n >= 8) {
        rotate_body(w);
        w.NN0 = w.NXL;
    }
    if (w.NN0 == 1 && n > 8) w.NN0 = 4;
    if (w.NN0 > n) return Step::NotPossibleQuiet;

    int NN = w.NN0;
    for (int i = 1; i <= NN; ++i) w.q_body(i, i);
    w.nn() = NN;

    if (w.NUG >= 6 || (w.NUG == 5 && n == 8)) {
        // The flange with the stump of the web cut away.
        if (NN == 0) return Step::NotPossibleQuiet;
        w.IZZ = NN + 1;
        w.IZ = std::fabs(w.yd(w.IZZ + 1) - w.yb(4)) <= 0.0001f ? 3 : 2;
        NN = n - w.IZ;
        for (int i = w.IZZ; i <= NN; ++i) w.q_body(i, w.IZ + i);
        w.nn() = NN;
        return Step::InvertedFlange;
    }

    w.IZ = n == 6 ? 1 : 0;
    w.IZZ = n - 2;
    if (NN > 0) {
        // Where the last body edge reaches the level of corner 3.
        const float dz = w.yd(n) - w.yd(w.NMI);
        if (dz == 0.0f) return Step::NotPossibleQuiet;
        w.XC = w.xd(w.NMI) + (w.xd(n) - w.xd(w.NMI)) * (w.yd(3) - w.yd(w.NMI)) / dz;
        w.DDX = w.XC - w.xd(3);
        if (w.DDX > w.UEB) {
            ++NN;
            w.xx(NN) = w.XC;
            w.yy(NN) = w.yd(3);
            w.g(NN) = w.hd(3);
        }
        w.q_body(++NN, n);
        w.nn() = NN;
    } else {
        if (n < 5) return Step::NotPossibleQuiet;
        const float dz = w.yd(n) - w.yd(1);
        if (dz == 0.0f) return Step::NotPossibleQuiet;
        w.XC = w.xd(1) + (w.xd(n) - w.xd(1)) * (w.yd(n - 3) - w.yd(1)) / dz;
        w.DDX = w.xd(n - 3) - w.XC;
        if (w.DDX > w.UEB) {
            w.q_point(1, w.XC, w.yd(n - 3));
            for (int i = 2; i <= 5; ++i) w.q_body(i, w.IZ + i);
            w.nn() = 5;
        } else {
            ++w.IZ;
            for (int i = 1; i <= 4; ++i) w.q_body(i, w.IZ + i);
            w.nn() = 4;
        }
    }
    return Step::InvertedFlange;
}

Step inverted_flange(Work& w) {
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (r == Solved::Aborted) return Step::Return;
    moduli(w, 3);
    return r == Solved::Strict ? Step::BottomFlangeStore : Step::BottomAccuracy;
}

void keep(Work& w) {
    rec::ALDI& a = w.s.aldi;
    w.kept = w.nn();
    for (int i = 1; i <= w.kept; ++i) {
        a.XX0(i) = w.xx(i);
        a.YY0(i) = w.yy(i);
        w.g0[i] = w.g(i);
    }
}

void restore(Work& w) {
    rec::ALDI& a = w.s.aldi;
    for (int i = 1; i <= w.kept; ++i) {
        w.xx(i) = a.XX0(i);
        w.yy(i) = a.YY0(i);
        w.g(i) = w.g0[i];
    }
    w.nn() = w.kept;
}

Step web_accepted(Work& w) {
    moduli(w, 2);
    if (!potential_store(w, 2)) return capacity(w);
    return Step::Return;
}

// Within 3 % the web is taken; otherwise no split is possible.
Step final_test(Work& w) {
    const rec::TOST& t = w.s.tost;
    const float d = std::fabs(t.TWS / t.TWM - 1.0f);
    if (std::isfinite(d) && platform::itrunc(1000.0f * d) <= 30) return web_accepted(w);
    return Step::NotPossibleQuiet;
}

// Loop A: the web of a short body is trimmed only when the solver fails.
Step loop_a(Work& w) {
    AnalysisState& s = w.s;
    rec::ALDI& a = s.aldi;
    for (;;) {
        if (solve(w) == Solved::TooLarge) return capacity(w);
        if (s.tost.TWS >= 0.0f && s.tost.TWM >= 0.0f) {
            return strict(s) ? web_accepted(w) : final_test(w);
        }
        if (w.UEB1 == 0.0f) w.UEB1 = w.UEB / 2.0f;
        if (w.UEB1 > 2.0f * w.UEB) return final_test(w);
        const float U = w.UEB1;
        float divisor = 0.0f;
        if (w.IZZ == 3) {
            divisor = w.DDX;
        } else if (w.NN0 == 0) {
            divisor = a.XX0(1) - a.XX0(4);
        } else {
            divisor = a.XX0(4) - a.XX0(3);
        }
        if (divisor == 0.0f) return final_test(w);
        restore(w);
        if (w.NN0 == 0 && w.IZZ == 3) {
            w.yy(1) = a.YY0(1) + U * (a.YY0(2) - a.YY0(1)) / divisor;
            w.xx(4) = a.XX0(1) - U;
            w.yy(4) = w.yy(1);
            w.g(1) = w.g(4) = w.DYNUL;
            w.nn() = 4;
        } else if (w.NN0 == 0) {
            w.yy(2) = a.YY0(2) + (a.YY0(3) - a.YY0(2)) * (U - (a.XX0(2) - a.XX0(1))) / divisor;
            w.xx(1) = a.XX0(2) - U;
            w.yy(1) = w.yy(2);
            w.g(1) = w.g(2) = w.DYNUL;
        } else if (w.IZZ == 3) {
            w.yy(2) = a.YY0(2) + U * (a.YY0(1) - a.YY0(2)) / divisor;
            w.xx(4) = a.XX0(3);
            w.yy(4) = a.YY0(3);
            w.xx(3) = a.XX0(2) + U;
            w.yy(3) = w.yy(2);
            w.g(2) = w.g(3) = w.g(4) = w.DYNUL;
            w.nn() = 4;
        } else {
            w.yy(2) = a.YY0(2) + (a.YY0(1) - a.YY0(2)) * (U - (a.XX0(3) - a.XX0(2))) / divisor;
            w.xx(3) = a.XX0(2) + U;
            w.yy(3) = w.yy(2);
            w.g(2) = w.g(3) = w.DYNUL;
        }
        w.UEB1 += w.DELUEB;
    }
}

// Loop B: the web of a long body is trimmed at its foot until the solution
// holds or the trim exceeds twice the overhang width.
Step loop_b(Work& w) {
    AnalysisState& s = w.s;
    rec::ALDI& a = s.aldi;
    for (;;) {
        const Solved r = solve(w);
        if (r == Solved::TooLarge) return capacity(w);
        if (r == Solved::Aborted) return Step::Return;
        if (r == Solved::Strict) return web_accepted(w);
        w.UEB1 = w.UEB1 == 0.0f ? w.UEB / 2.0f : w.UEB1 + w.DELUEB;
        if (w.UEB1 > 2.0f * w.UEB) return final_test(w);
        const float width = a.XX0(4) - a.XX0(1);
        if (width == 0.0f) return final_test(w);
        const float U = w.UEB1;
        restore(w);
        w.nn() = 5;
        w.xx(5) = a.XX0(4);
        w.yy(5) = a.YY0(4);
        w.g(5) = w.g0[4];
        w.DDX = a.YY0(2) - a.YY0(3);
        const float DY = U * std::fabs(w.DDX) / width;
        if (w.DDX > 0.0f) {
            w.yy(4) = w.yy(3) = a.YY0(3) - DY;
            w.xx(3) = a.XX0(4) - U;
            w.g(3) = w.g(4) = w.DYNUL;
        } else {
            w.xx(4) = a.XX0(3);
            w.yy(4) = a.YY0(3);
            w.g(4) = w.g0[3];
            w.yy(3) = w.yy(2) = a.YY0(2) - DY;
            w.xx(3) = a.XX0(2) + U;
            w.g(2) = w.g(3) = w.DYNUL;
        }
    }
}

// The web after the bottom flange.
Step inverted_web(Work& w) {
    const int n = w.nd();
    if (n < 8) {
        const int NN = w.IZZ;
        w.IZ = w.NN0 != 0 ? w.NN0 - 1 : 0;
        if (NN < 2 || w.IZ + NN - 1 > n) return Step::NotPossibleQuiet;
        for (int i = 1; i <= NN - 1; ++i) w.q_body(i, w.IZ + i);
        w.q_point(NN, w.XC, w.yb(6));
        w.nn() = NN;
        keep(w);
        return loop_a(w);
    }
    w.IZ = w.NN0 - 1;
    if (w.IZ < 0 || w.IZZ + 1 > n) return Step::NotPossibleQuiet;
    const int NN = std::fabs(w.yd(w.IZZ + 1) - w.yb(4)) <= 0.0001f ? 5 : 4;
    if (w.IZ + NN > n) return Step::NotPossibleQuiet;
    for (int i = 1; i <= NN; ++i) w.q_body(i, w.IZ + i);
    w.nn() = NN;
    keep(w);
    return loop_b(w);
}

}  // namespace

Step run_inverted(Work& w, Step step) {
    switch (step) {
        case Step::InvertedT:
            return inverted_t(w);
        case Step::InvertedFlange:
            return inverted_flange(w);
        case Step::InvertedWeb:
            return inverted_web(w);
        default:
            return Step::NotPossibleQuiet;
    }
}

}  // namespace by_parts
