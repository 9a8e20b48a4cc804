// Torsion by parts of the inverted T (flange at the bottom): a body reaching
// from the flange into the web is cut at the flange top into the flange part
// below and the web part above; the flange is solved first, then the web, whose
// sharp corner is trimmed where it spoils the solution.
#include <algorithm>
#include <cmath>

#include "analysis/torsion/by_parts.hpp"
#include "analysis/torsion/by_parts_steps.hpp"
#include "platform/numeric.hpp"

namespace by_parts {

namespace {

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
        // A corner on the flange top, taken within the section's rounding:
        // the same state gives its crossing points a last digit that differs
        // with the place where the section lies.
        if (w.yd(i) < w.yb(6) && !same(w, w.yd(i), w.yb(6))) flange_only = false;
    }
    w.NST = n - w.NUG;
    w.NN0 = 0;
    // A body wholly in the flange, or wholly in the web, is one part.
    if (flange_only || w.NUG == 0) return Step::WholeBody;
    // Otherwise the body is cut at the flange top into flange and web.
    return Step::InvertedCut;
}

Step inverted_flange(Work& w) {
    const Solved r = solve(w);
    if (r == Solved::TooLarge) return capacity(w);
    if (ends(r)) return Step::Return;
    moduli(w, 3);
    return r == Solved::Strict ? Step::BottomFlangeStore : Step::BottomAccuracy;
}

// A piece of the body cut at the level zt of the flange top: corners in
// body order, z, ordinates across the neutral axis.
struct Piece {
    int n = 0;
    bool lost = false;  // more corners than the piece holds
    float y[20] = {}, z[20] = {}, g[20] = {};
    bool cut[20] = {};  // a point where a side crosses the level
    void add(float yy, float zz, float gg, bool crossing = false) {
        if (n >= 20) {
            lost = true;
            return;
        }
        y[n] = yy;
        z[n] = zz;
        g[n] = gg;
        cut[n] = crossing;
        ++n;
    }
    void erase(int k) {
        for (int i = k; i + 1 < n; ++i) {
            y[i] = y[i + 1];
            z[i] = z[i + 1];
            g[i] = g[i + 1];
            cut[i] = cut[i + 1];
        }
        --n;
    }
    double area() const {
        double a = 0.0;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            a += static_cast<double>(y[i]) * static_cast<double>(z[j]) -
                 static_cast<double>(y[j]) * static_cast<double>(z[i]);
        }
        return 0.5 * a;
    }
};

// The part of the body on one side of the flange top: below it (side +1, the
// flange) or above it (side -1, the web). Corners within 0.01 mm of the level
// belong to both sides; where a side of the body crosses the level, the
// crossing becomes a corner, its ordinate interpolated along that side. The
// body is the section on one side of a straight neutral axis, so each piece is
// one polygon; runs that go along the level and back again enclose nothing and
// are removed, as are repeated corners. A crossing within the clipping's merge
// length of a body corner on the level is that corner, as the clipping takes
// it: a side of a fraction of a millimetre would leave the solution of the
// piece to the last digit of the state.
Piece cut_at_flange_top(Work& w, float zt, float side) {
    Piece p;
    const int n = w.nd();
    auto dist = [&](int i) {
        const float d = side * (w.yd(i) - zt);
        return std::fabs(d) <= 1.0e-5f ? 0.0f : d;
    };
    for (int i = 1; i <= n; ++i) {
        const int j = i % n + 1;
        const float di = dist(i), dj = dist(j);
        if (di >= 0.0f) p.add(w.xd(i), w.yd(i), w.hd(i));
        if ((di > 0.0f && dj < 0.0f) || (di < 0.0f && dj > 0.0f)) {
            const float f = di / (di - dj);
            p.add(w.xd(i) + f * (w.xd(j) - w.xd(i)), zt, w.hd(i) + f * (w.hd(j) - w.hd(i)), true);
        }
    }
    auto on_level = [&](int k) { return std::fabs(p.z[k] - zt) <= 1.0e-5f; };
    for (bool changed = true; changed && p.n > 0;) {
        changed = false;
        for (int k = 0; k < p.n; ++k) {
            const int prev = (k + p.n - 1) % p.n;
            const int next = (k + 1) % p.n;
            const bool repeated = std::fabs(p.y[k] - p.y[prev]) <= 1.0e-6f &&
                                  std::fabs(p.z[k] - p.z[prev]) <= 1.0e-6f;
            const bool turns_back = on_level(prev) && on_level(k) && on_level(next) &&
                                    (p.y[k] - p.y[prev]) * (p.y[next] - p.y[k]) <= 0.0f;
            const bool merged =
                p.cut[k] && on_level(k) &&
                ((on_level(prev) && !p.cut[prev] &&
                  static_cast<double>(std::fabs(p.y[k] - p.y[prev])) <= kMergeLength) ||
                 (on_level(next) && !p.cut[next] &&
                  static_cast<double>(std::fabs(p.y[k] - p.y[next])) <= kMergeLength));
            if (p.n > 1 && (repeated || turns_back || (merged && p.n > 3))) {
                p.erase(k);
                changed = true;
                break;
            }
        }
    }
    return p;
}

// The body cut at the flange top: the flange part below it is solved first,
// the web part above it is kept for the web step. A body with nothing worth a
// part on one side is one part.
Step inverted_cut(Work& w) {
    const float zt = w.yb(3);
    const Piece flange = cut_at_flange_top(w, zt, 1.0f);
    const Piece web = cut_at_flange_top(w, zt, -1.0f);
    if (flange.lost || web.lost) return capacity(w);
    const double whole = flange.area() + web.area();
    if (flange.n < 3 || web.n < 3 || flange.area() <= 1.0e-6 * whole ||
        web.area() <= 1.0e-6 * whole) {
        return Step::WholeBody;
    }
    if (flange.n > 13 || web.n > 13) return capacity(w);
    for (int i = 0; i < flange.n; ++i) {
        w.xx(i + 1) = flange.y[i];
        w.yy(i + 1) = flange.z[i];
        w.g(i + 1) = flange.g[i];
    }
    w.nn() = flange.n;
    w.cut_n = web.n;
    for (int i = 0; i < web.n; ++i) {
        w.cut_y[i + 1] = web.y[i];
        w.cut_z[i + 1] = web.z[i];
        w.cut_g[i + 1] = web.g[i];
    }
    return Step::InvertedFlange;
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

// Width of the kept web polygon at the level z.
float kept_width(Work& w, float z) {
    const rec::ALDI& a = w.s.aldi;
    float lo = 0.0f, hi = 0.0f;
    bool any = false;
    for (int i = 1; i <= w.kept; ++i) {
        const int j = i % w.kept + 1;
        const float zi = a.YY0(i), zj = a.YY0(j);
        if ((zi - z) * (zj - z) > 0.0f || zi == zj) continue;
        const float y = a.XX0(i) + (z - zi) * (a.XX0(j) - a.XX0(i)) / (zj - zi);
        lo = any ? std::min(lo, y) : y;
        hi = any ? std::max(hi, y) : y;
        any = true;
    }
    return any ? hi - lo : 0.0f;
}

// Trims the narrow top of the kept web: the web is cut level where its width
// reaches U, and the part above the cut is left out; the corners of the cut
// lie on the neutral axis. False when there is nothing to trim: the web is at
// least U wide right at its top, or narrower than U down to its foot.
bool trim_top(Work& w, float U) {
    const rec::ALDI& a = w.s.aldi;
    float ztop = a.YY0(1), zfoot = a.YY0(1);
    for (int i = 2; i <= w.kept; ++i) {
        ztop = std::min(ztop, a.YY0(i));
        zfoot = std::max(zfoot, a.YY0(i));
    }
    // Within a vertical strip the web below a straight neutral axis widens
    // downwards: the level of width U is found by halving.
    if (kept_width(w, zfoot) <= U) return false;
    float hi = zfoot, lo = ztop;
    if (kept_width(w, ztop + 1.0e-4f * (zfoot - ztop)) >= U) return false;
    for (int it = 0; it < 40; ++it) {
        const float mid = 0.5f * (lo + hi);
        if (kept_width(w, mid) < U) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    const float zc = 0.5f * (lo + hi);
    int NN = 0;
    for (int i = 1; i <= w.kept; ++i) {
        const int j = i % w.kept + 1;
        const float di = a.YY0(i) - zc, dj = a.YY0(j) - zc;
        if (di >= 0.0f) {
            ++NN;
            w.xx(NN) = a.XX0(i);
            w.yy(NN) = a.YY0(i);
            w.g(NN) = w.g0[i];
        }
        if ((di > 0.0f && dj < 0.0f) || (di < 0.0f && dj > 0.0f)) {
            w.q_point(++NN, a.XX0(i) + di / (di - dj) * (a.XX0(j) - a.XX0(i)), zc);
        }
    }
    w.nn() = NN;
    return NN >= 3;
}

// The kept web's sharpest corner: the smallest angle between its two sides.
int sharpest_corner(Work& w) {
    const rec::ALDI& a = w.s.aldi;
    int best = 1;
    float best_cos = -2.0f;
    for (int i = 1; i <= w.kept; ++i) {
        const int prev = i == 1 ? w.kept : i - 1;
        const int next = i % w.kept + 1;
        const float ay = a.XX0(prev) - a.XX0(i), az = a.YY0(prev) - a.YY0(i);
        const float by = a.XX0(next) - a.XX0(i), bz = a.YY0(next) - a.YY0(i);
        const float la = std::sqrt(ay * ay + az * az), lb = std::sqrt(by * by + bz * bz);
        if (la == 0.0f || lb == 0.0f) continue;
        const float c = (ay * by + az * bz) / (la * lb);
        if (c > best_cos) {
            best_cos = c;
            best = i;
        }
    }
    return best;
}

// Trims the kept web at its sharpest corner by the width U: a corner at the
// flange top, where the neutral axis runs out against the level, is cut off
// vertically U from its tip; a corner at a web face, where the neutral axis
// meets the face, is cut off level where the web is U wide. Corners of the cut
// take the neutral-axis ordinate. False when there is nothing to trim.
bool trim_sharpest(Work& w, float U) {
    const rec::ALDI& a = w.s.aldi;
    const int k = sharpest_corner(w);
    const int prev = k == 1 ? w.kept : k - 1;
    const int next = k % w.kept + 1;
    const bool level_side = std::fabs(a.YY0(prev) - a.YY0(k)) <= 1.0e-5f ||
                            std::fabs(a.YY0(next) - a.YY0(k)) <= 1.0e-5f;
    if (!level_side) return trim_top(w, U);
    // The side of the tip on which the web lies.
    float mean = 0.0f;
    for (int i = 1; i <= w.kept; ++i) mean += a.XX0(i);
    mean /= static_cast<float>(w.kept);
    const float dir = mean >= a.XX0(k) ? 1.0f : -1.0f;
    const float yc = a.XX0(k) + dir * U;
    int NN = 0;
    bool beyond = false;
    for (int i = 1; i <= w.kept; ++i) {
        const int j = i % w.kept + 1;
        const float di = dir * (a.XX0(i) - yc), dj = dir * (a.XX0(j) - yc);
        if (di > 0.0f) beyond = true;
        if (di >= 0.0f && NN < 15) {
            ++NN;
            w.xx(NN) = a.XX0(i);
            w.yy(NN) = a.YY0(i);
            w.g(NN) = w.g0[i];
        }
        if (((di > 0.0f && dj < 0.0f) || (di < 0.0f && dj > 0.0f)) && NN < 15) {
            w.q_point(++NN, yc, a.YY0(i) + di / (di - dj) * (a.YY0(j) - a.YY0(i)));
        }
    }
    w.nn() = NN;
    return beyond && NN >= 3;
}

// The trimming loop of the web: a web whose solution is not within the bound,
// or failed, is trimmed at its sharpest corner by widths of 0.01 m up to twice
// the overhang width; beyond that the 3 % test decides. A trim takes the sliver
// at that corner, no more than a square of its width (a tip of up to 76
// degrees): a cut that would take more (one that kept the wrong side of a web
// with a long thin haunch beside it, or ran down a whole web face, where the
// last digit of the state chose the corner) is not made.
Step trimming_loop(Work& w) {
    const double whole = polygon_area(w.s.koor, w.nn());
    float ys[16] = {}, zs[16] = {}, gs[16] = {};
    for (;;) {
        const Solved r = solve(w);
        if (r == Solved::TooLarge) return capacity(w);
        if (ends(r)) return Step::Return;
        if (r == Solved::Strict) return web_accepted(w);
        if (w.UEB1 == 0.0f) w.UEB1 = w.UEB / 2.0f;
        const int solved = w.nn();
        for (int i = 1; i <= solved; ++i) {
            ys[i] = w.xx(i);
            zs[i] = w.yy(i);
            gs[i] = w.g(i);
        }
        for (;;) {
            if (w.UEB1 > 2.0f * w.UEB) return final_test(w);
            const double U = static_cast<double>(w.UEB1);
            bool trimmed = trim_sharpest(w, w.UEB1);
            w.UEB1 += w.DELUEB;
            if (trimmed && whole - polygon_area(w.s.koor, w.nn()) > 2.0 * U * U) {
                trimmed = false;
                w.nn() = solved;
                for (int i = 1; i <= solved; ++i) {
                    w.xx(i) = ys[i];
                    w.yy(i) = zs[i];
                    w.g(i) = gs[i];
                }
            }
            if (trimmed) break;
        }
    }
}

// The web after the bottom flange: the web part of the cut body.
Step inverted_web(Work& w) {
    if (w.cut_n <= 0) return Step::NotPossibleQuiet;
    for (int i = 1; i <= w.cut_n; ++i) {
        w.xx(i) = w.cut_y[i];
        w.yy(i) = w.cut_z[i];
        w.g(i) = w.cut_g[i];
    }
    w.nn() = w.cut_n;
    keep(w);
    return trimming_loop(w);
}

}  // namespace

Step run_inverted(Work& w, Step step) {
    switch (step) {
        case Step::InvertedT:
            return inverted_t(w);
        case Step::InvertedCut:
            return inverted_cut(w);
        case Step::InvertedFlange:
            return inverted_flange(w);
        case Step::InvertedWeb:
            return inverted_web(w);
        default:
            return Step::NotPossibleQuiet;
    }
}

}  // namespace by_parts
