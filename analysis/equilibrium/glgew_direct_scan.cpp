// The deformation state as the neutral-axis angle at which the plane whose
// moment has the acting moment's component in the load direction has none
// across it: by secant steps from the load direction, by the walk around the
// circle (following those planes into a border of the angles that have one,
// through the fold where they turn back), and next to the faces of the
// outline. At an angle and a strain difference between the steel and the
// compressed edge, the edge strain balances the normal force; at an angle, the
// strain difference is the one whose moment has the acting component.
#include <array>
#include <limits>
#include <numbers>

#include "analysis/equilibrium/glgew_detail.hpp"
#include "analysis/equilibrium/glgew_direct_limits.hpp"

namespace glgew_detail {

using namespace direct;

// The plane at the angle `t` from the load direction and the strain difference
// 2^x, its edge strain balancing N from `rd` on (the result); f its component
// in the load direction less `target`, p its component across. `slope` is the
// change of the force residual with the edge strain, carried from plane to
// plane.
bool Equilibrium::acting_plane(double t, double x, float target, float& rd, float& slope, float& f,
                               float& p) {
    rec::VERF& vf = s_.verf;
    set_angle(vf.ALFA, static_cast<float>(t), true);
    turn();
    if (w_.HH <= 0.0f || s_.idex.DD <= 0.0f) return false;
    float edge = rd;
    if (!balance_at_difference(difference_of(x), edge, &slope)) return false;
    rd = edge;
    zone_moments(s_, w_);
    inner_moments(s_, w_);
    acting_components(target, f, p);
    return std::isfinite(f) && std::isfinite(p);
}

// From the point (t, x) along (nt, nx), within `reach` of it either way: the
// plane with the acting component in the load direction, to `tol`. The first
// step is the one that `change`, the change of the residual along that
// direction at the point before, predicts (a twentieth of the reach where it
// is not known, towards the root where `sign`, the sign of that change, is);
// the other side is tried where that one finds no change of sign; `change` is
// then that of this point. `q` is the point found, the present plane (its edge
// strain the start on entry); the result's g is its residual.
Solved Equilibrium::to_acting_planes(double t, double x, double nt, double nx, double reach,
                                     float target, float tol, double& change, float& slope,
                                     ActingPoint& q, double sign) {
    auto at = [&](double u, float& f) {
        q.t = t + u * nt;
        q.x = x + u * nx;
        return acting_plane(q.t, q.x, target, q.rd, slope, f, q.p);
    };
    auto within = [tol](float f) { return std::fabs(f) <= tol; };
    Solved c;
    float f0 = 0.0f;
    if (!at(0.0, f0) || !std::isfinite(f0)) return c;
    c.status = Solve::Reached;
    c.g = f0;
    if (within(f0)) return c;
    double first = 0.05 * reach;
    if (change == 0.0) {
        if (sign * static_cast<double>(f0) > 0.0) first = -first;
    } else {
        const double predicted = -static_cast<double>(f0) / change;
        // A point as far off the planes as several times the reach (beyond the
        // end of the planes, or beyond their fold) is not taken back across.
        if (std::fabs(predicted) > kCorrectorFarOff * reach) {
            c.status = Solve::Failed;
            return c;
        }
        if (std::fabs(predicted) < reach && std::fabs(predicted) > 1.0e-6 * reach)
            first = predicted;
    }
    c = expand_and_solve(0.0, f0, first, -reach, reach, within, kMaxCorrectorExpansions,
                         kMaxDifferenceSteps, 2.0, at);
    if (c.status != Solve::Reached && !c.bracketed)
        c = expand_and_solve(0.0, f0, -first, -reach, reach, within, kMaxCorrectorExpansions,
                             kMaxDifferenceSteps, 2.0, at);
    if ((c.status == Solve::Reached || c.status == Solve::NotReached) && c.x != 0.0)
        change = (static_cast<double>(c.g) - static_cast<double>(f0)) / c.x;
    return c;
}

// From the plane at the angle `a` with the acting component in the load
// direction (strain difference `k`, edge strain `rd`) along the planes that
// have that component, towards the angle `b`, where none has it: through the
// fold where they turn back (two curvatures have the component on this side
// of the border, and they meet there) and on along the branch of the larger
// curvature, to where the component across the load direction changes its
// sign, the planes leave the strain limits, or they run back beyond a step of
// the circle. Each step is predicted along the last chord and taken back to
// the planes with the acting component across it. The state next to a fold of
// a slab with one layer of bars under tension lies within a few hundred
// thousandths of a radian of the border, where the two branches are close:
// following them passes it. True when the state is found; it is then the
// present plane.
bool Equilibrium::follow_acting_planes(float target, float tol, float a, float b, float k,
                                       float rd) {
    // Units of the steps: the step between the angles around the circle (from
    // a to b), and one octave of the strain difference.
    const double st = std::fabs(static_cast<double>(b) - static_cast<double>(a));
    const double side = b > a ? 1.0 : -1.0;
    const double xlo = log_difference(kSmallestDifference);
    const double xhi = log_difference(s_.dehn.ES1U - s_.dehn.EC1U);
    const float tol_way = kFollowTolerance * tol;
    // Change of the residual across the chord, from the step before.
    double change = 0.0;
    float slope = 0.0f;
    ActingPoint p0;
    p0.t = static_cast<double>(a);
    p0.x = log_difference(k);
    p0.rd = rd;
    float f0 = 0.0f;
    if (!(st > 0.0) || !acting_plane(p0.t, p0.x, target, p0.rd, slope, f0, p0.p)) return false;
    const float p_first = p0.p;
    // The unit direction of the last chord, in the units of the steps; at the
    // start the tangent of the planes with the acting component, from the
    // change of that component with the angle and with the strain difference
    // (next to the border the strain difference of those planes changes by
    // octaves within a fraction of an angle step).
    double dt = side, dx = 0.0;
    // The sign of the change of the component across that tangent, where the
    // change itself is not yet known (0 where the sign is not either).
    double sign = 0.0;
    {
        float rd_t = p0.rd, rd_x = p0.rd, f_t = 0.0f, f_x = 0.0f, p = 0.0f;
        if (acting_plane(p0.t + side * kFollowProbe * st, p0.x, target, rd_t, slope, f_t, p) &&
            acting_plane(p0.t, p0.x + kFollowProbe, target, rd_x, slope, f_x, p)) {
            const double g_t = side * (static_cast<double>(f_t) - static_cast<double>(f0)),
                         g_x = static_cast<double>(f_x) - static_cast<double>(f0);
            const double g = std::sqrt(g_t * g_t + g_x * g_x);
            if (g > 0.0 && std::fabs(g_x) > 1.0e-3 * g) {
                dt = g_x / g;
                dx = -g_t / g;
                // The component grows across the tangent to its left.
                sign = 1.0;
                if (dt * side < 0.0) {
                    dt = -dt;
                    dx = -dx;
                    sign = -1.0;
                }
            }
        }
    }
    double h = kFollowFirstStep;
    for (int step = 0; step < kFollowSteps && h >= kFollowSmallestStep; ++step) {
        // The predicted point, taken back to the planes with the acting
        // component across the chord (within the tolerance on the way).
        ActingPoint p1;
        p1.rd = p0.rd;
        const Solved c = to_acting_planes(p0.t + h * dt * st, p0.x + h * dx, -dx * st, dt, h,
                                          target, tol_way, change, slope, p1, sign);
        if (c.status != Solve::Reached && c.status != Solve::NotReached) {
            h *= 0.5;
            continue;
        }
        if (std::fabs(p1.p) <= tol || p1.p * p0.p < 0.0f)
            return state_on_chord(target, tol, p0, p1);
        const double ct = (p1.t - p0.t) / st, cx = p1.x - p0.x;
        const double length = std::sqrt(ct * ct + cx * cx);
        if (length > 0.0) {
            dt = ct / length;
            dx = cx / length;
        }
        p0 = p1;
        if (p0.x <= xlo || p0.x >= xhi || (p0.t - static_cast<double>(a)) * side < -st) break;
        h = std::min(h * kFollowGrowth, kFollowLargestStep);
    }
    // The planes end where they leave the strain limits. Where the component
    // across has fallen on the way, the state may lie at their end, where
    // Newton's method on the curvature vector from the last plane finds it.
    if (!(std::fabs(p0.p) < std::fabs(p_first))) return false;
    float f = 0.0f, p = 0.0f;
    return acting_plane(p0.t, p0.x, target, p0.rd, slope, f, p) &&
           newton_from_present(target, tol, true);
}

// The state between two points of the planes with the acting component whose
// components across the load direction have opposite signs: regula falsi on the
// chord between them, each point of the chord taken back to those planes across
// it; its plane taken where the search's own acceptance takes it, else Newton's
// method on the curvature vector from it.
bool Equilibrium::state_on_chord(float target, float tol, const ActingPoint& p0,
                                 const ActingPoint& p1) {
    const double st = 2.0 * static_cast<double>(pi()) / kAngleScan;
    const double ct = (p1.t - p0.t) / st, cx = p1.x - p0.x;
    const double length = std::sqrt(ct * ct + cx * cx);
    const double nt = -cx / length * st, nx = ct / length;
    double change = 0.0;
    float slope = 0.0f;
    auto within = [tol](float v) { return std::fabs(v) <= tol; };
    ActingPoint q;
    q.rd = p0.rd;
    auto across_at = [&](double lam, float& p) {
        const Solved c = to_acting_planes(p0.t + lam * (p1.t - p0.t), p0.x + lam * cx, nt, nx,
                                          length, target, tol, change, slope, q);
        p = q.p;
        return c.status == Solve::Reached;
    };
    bool on = false;
    if (within(p1.p)) {
        float p = 0.0f;
        q.rd = p1.rd;
        on = across_at(1.0, p);
    } else {
        double lam = 1.0;
        float p_lam = p1.p;
        on = illinois(0.0, p0.p, lam, p_lam, kMaxAngleSteps, across_at, within) == Root::Reached;
    }
    if (on && final_plane_meets_load() && within_search_tolerances()) return true;
    float f = 0.0f, p = 0.0f;
    float rd = p1.rd;
    if (!on && !acting_plane(p1.t, p1.x, target, rd, slope, f, p)) return false;
    return newton_from_present(target, tol, true);
}

// Around the circle from the load direction: the nearest change of sign
// of the component across it, then regula falsi within that bracket.
// Where the angles with a state give way to angles without one, the planes
// with the acting component are followed from the last angle with one into
// the border, since the state may lie next to it (a slab with one layer of
// bars under tension, whose state needs the concrete compressed at one
// end, exists only within a few thousandths of a radian of the angles
// at which no plane of the limits has the acting component).
// Each side starts from the strain difference `k_start` and the edge strain
// `rd_start`. Gives the angle `beta` from the load direction of the state
// found, or a state at a fold of the planes with the acting component, which
// is then the present plane.
CircleScan Equilibrium::scan_circle(float target, float tol, float k_start, float rd_start,
                                    float& beta) {
    rec::VERF& vf = s_.verf;
    // Each side of the load direction carries its own walk: the plane of its
    // last angle, whether that angle had one, the plane of its last angle
    // with one, and the edge strains balanced on the grid of strain
    // differences, from angle to angle.
    struct SideWalk {
        float k = 0.0f, rd = 0.0f;
        bool last_ok = true;
        float ok_k = 0.0f, ok_rd = 0.0f;
        EdgeStrainGrid grid;
    };
    SideWalk start;
    start.k = start.ok_k = k_start;
    start.rd = start.ok_rd = rd_start;
    start.grid.fill(std::numeric_limits<float>::quiet_NaN());
    SidesOfLoad<SideWalk> sides(start);
    // Component across the load direction at the angle `t` from it, as in the
    // direct solution; after an angle without a plane, from the smallest
    // strain difference upwards only.
    auto across_at = [&](float t, float& p) {
        SideWalk& sw = sides.at(t);
        set_angle(vf.ALFA, t, true);
        sw.last_ok = moment_at_angle(target, tol, sw.k, sw.rd, p, sw.last_ok, &sw.grid);
        if (sw.last_ok) {
            sw.ok_k = sw.k;
            sw.ok_rd = sw.rd;
        }
        sides.visited(t);
        return sw.last_ok;
    };
    auto within = [tol](float p) { return std::fabs(p) <= tol; };
    bool solved = false;
    float best_gap = 1.0e30f;
    // The state was found next to a fold or a border (its plane is the
    // present one).
    bool at_fold = false;
    auto take = [&](float b) {
        beta = b;
        best_gap = std::fabs(b);
        solved = true;
        return Walk::EndSide;
    };
    // Regula falsi on the bracket [a, b] of the component. Where it ends
    // short of the tolerance, the component jumps within the bracket: the
    // planes with the acting component fold over, and the state lies on the
    // branch of the larger curvature next to the fold, where Newton's method
    // from the last plane finds it.
    auto within_bracket = [&](float a, float p_a, float b, float p_b) {
        float root = b;
        const Root r = illinois(a, p_a, root, p_b, kMaxAngleSteps, across_at, within);
        if (r == Root::Reached) return take(root);
        if (r == Root::NotReached && newton_from_present(target, tol, true)) {
            at_fold = true;
            return Walk::End;
        }
        return Walk::EndSide;
    };
    // The border between the last angle a with a plane and the angle b
    // without one: the planes with the acting component followed into it.
    // Where that finds no state, the border itself is bisected: the component
    // across may change its sign within a few thousandths of a radian of it,
    // where the planes fold over within a step of that following and it jumps
    // between their branches (a slab with one layer of bars under tension whose
    // state needs its concrete compressed at one edge); the first angle with a
    // plane whose component has the other sign closes a bracket on the planes
    // of the least curvature, which regula falsi solves. Where the bracket's
    // end lies on the branch of the larger curvature beyond the fold (the
    // planes of the least curvature end there), the state lies on the fold
    // between its two planes: it is sought on their chord, each point taken
    // back to the planes with the acting component across it.
    auto along_border = [&](float a, float p_a, float b) {
        const SideWalk& sw = sides.at(b);
        if (follow_acting_planes(target, tol, a, b, sw.ok_k, sw.ok_rd)) {
            at_fold = true;
            return Walk::End;
        }
        const float lo = a, p_lo = p_a, hi = b;
        // The planes of the ends of the bracket, as points of the planes with
        // the acting component.
        auto point = [&](float t, float p) {
            const SideWalk& w = sides.at(t);
            ActingPoint q;
            q.t = static_cast<double>(t);
            q.x = log_difference(w.k);
            q.rd = w.rd;
            q.p = p;
            return q;
        };
        ActingPoint q_lo = point(lo, p_lo);
        q_lo.x = log_difference(sw.ok_k);
        q_lo.rd = sw.ok_rd;
        return bisect_border(
            lo, p_lo, hi, kMaxBorderSteps, across_at, within,
            [&](float m, float) { return take(m); },
            [&](float a_lo, float pa_lo, float m, float p_m) {
                const ActingPoint q_m = point(m, p_m);
                const Walk w = within_bracket(a_lo, pa_lo, m, p_m);
                if (solved || at_fold || w == Walk::End) return w;
                if (state_on_chord(target, tol, q_lo, q_m)) {
                    at_fold = true;
                    return Walk::End;
                }
                return w;
            },
            [&](float m, float p_m) { q_lo = point(m, p_m); });
    };
    // Both sides at each offset: the state nearest to the load direction is
    // reached first, whichever side it lies on.
    CircleWalk walk;
    walk.steps_per_turn = kAngleScan;
    walk.last_step = kAngleScan / 2;
    walk.alternate = true;
    walk_circle(
        walk, pi(), best_gap, across_at, within, [&](float b, float) { return take(b); },
        within_bracket, along_border, [](int) {});
    if (at_fold) return CircleScan::Fold;
    // The plane at the chosen angle, balanced again: its component across
    // the load direction is checked once more.
    float p0 = 0.0f;
    if (solved && (!across_at(beta, p0) || std::fabs(p0) > tol)) solved = false;
    return solved ? CircleScan::Angle : CircleScan::Nothing;
}

// The angle from the load direction at which the plane with the acting
// component in the load direction has none across it, by secant steps on the
// angle from the load direction; true with that angle `beta` and its plane as
// the present one.
bool Equilibrium::acting_angle_by_secants(const DirectLoad& load, const LastPlane& last) {
    rec::VERF& vf = s_.verf;
    back_to_last_plane(last);
    float k = last.difference();
    float rd = last.rd;
    // Component across the load direction at the angle `t` from it; false where
    // no plane within the limits has the acting component at that angle. The
    // angle is carried as an offset from the load direction, so that it is
    // resolved as finely near 180 degrees as near 0.
    auto across_at = [&](float t, float& p) {
        set_angle(vf.ALFA, t, true);
        return moment_at_angle(load.target, load.tol, k, rd, p);
    };
    auto angle_of = [&](float p) { return load.no_moment ? p : std::atan2(p, load.target); };
    auto within = [&](float p) { return std::fabs(p) <= load.tol; };
    float beta = 0.0f, p0 = 0.0f;
    if (!across_at(0.0f, p0)) return false;
    if (!within(p0)) {
        const float t1 = load.no_moment ? 0.1f : -std::clamp(angle_of(p0), -0.3f, 0.3f);
        if (!angle_search(p0, t1, kMaxAngleSteps, across_at, angle_of, within, beta)) return false;
    }
    return at_acting_angle(CircleScan::Angle, beta);
}

// The state that a scan of the angles found: at a fold of the planes with the
// acting component the present plane; at the angle `beta` from the load
// direction its plane, formed again.
bool Equilibrium::at_acting_angle(CircleScan found, float beta) {
    if (found == CircleScan::Fold) return true;
    if (found != CircleScan::Angle) return false;
    set_angle(s_.verf.ALFA, beta, true);
    return final_plane_meets_load();
}

// The state with its neutral axis next to a side of the outline. A one-layer
// slab under tension bent close to its weak axis has its state with the neutral
// axis within some 1e-7 rad of the slab's long side, the concrete compressed
// along that face: as the neutral axis turns past the side, the compressed zone
// sweeps along the whole face at once, and the moment turns by radians within
// 1e-6 rad of the angle, while the planes a few 1e-5 rad farther on either side
// have their moments far from the load. The walk around the circle steps over
// so narrow a window. Each side that is the most compressed edge of the outline
// at its own direction (an outer face, compressed) is looked at from 1e-7 to
// 1e-3 rad either way with the section turned exactly, and a change of sign of
// the component across the load direction between neighbouring offsets is
// solved by regula falsi on the angle in double precision. Where the component
// does not come within the direct solution's tolerance (the section's
// single-precision coordinates scatter it by some 3e-7 MNm on a 10 m slab), the
// plane of the least component found is taken where it meets the search's own
// tolerances. True with the state as the present plane, which keeps the exact
// turn.
bool Equilibrium::state_along_sides(const DirectLoad& load, float k_start, float rd_start) {
    if (load.no_moment) return false;
    constexpr double kHalfTurn = std::numbers::pi;
    // Offsets from the side direction: 0 and 1e-7 to 1e-3 rad either way.
    constexpr std::array<double, 11> offsets = {-1.0e-3, -1.0e-4, -1.0e-5, -1.0e-6, -1.0e-7, 0.0,
                                                1.0e-7,  1.0e-6,  1.0e-5,  1.0e-4,  1.0e-3};
    ExactTurn exact_turn(exact_turn_);
    float k = k_start, rd = rd_start;
    // The plane of the least component across the load direction.
    double best_angle = 0.0;
    float best_p = std::numeric_limits<float>::infinity(), best_k = k, best_rd = rd;
    auto across_at = [&](double angle, float& p) {
        set_plane_angle(angle);
        if (!moment_at_angle(load.target, load.tol, k, rd, p)) return false;
        if (std::fabs(p) < best_p) {
            best_p = std::fabs(p);
            best_angle = angle;
            best_k = k;
            best_rd = rd;
        }
        return true;
    };
    auto within = [&](float p) { return std::fabs(p) <= load.tol; };
    auto taken = [&]() {
        if (!final_plane_meets_load()) return false;
        exact_turn.keep();
        return true;
    };
    const int nb = s_.dims.NB;
    auto side_of = [&](int i, double& dir) {
        const int j = i < nb ? i + 1 : 1;
        const double dx = static_cast<double>(v_.XB(j)) - static_cast<double>(v_.XB(i));
        const double dy = static_cast<double>(v_.YB(j)) - static_cast<double>(v_.YB(i));
        dir = std::atan2(dy, dx);
        return dx != 0.0 || dy != 0.0;
    };
    // The side i is the most compressed edge of the outline at the angle
    // `angle`: no corner lies farther on the compressed side of it.
    auto compressed_face = [&](int i, double angle) {
        const double sn = std::sin(angle), cs = std::cos(angle);
        auto across = [&](int c) {
            return cs * static_cast<double>(v_.YB(c)) - sn * static_cast<double>(v_.XB(c));
        };
        const double w = across(i);
        double lo = w, hi = w;
        for (int c = 1; c <= nb; ++c) {
            lo = std::min(lo, across(c));
            hi = std::max(hi, across(c));
        }
        return hi - w <= 1.0e-6 * (hi - lo);
    };
    // A face before side i looked at already within 1e-6 rad of that angle
    // (two sides typed in one line).
    auto looked_at = [&](int i, double angle) {
        for (int e = 1; e < i; ++e) {
            double dir = 0.0;
            if (!side_of(e, dir)) continue;
            for (const double half : {0.0, kHalfTurn})
                if (std::fabs(std::remainder(dir + half - angle, 2.0 * kHalfTurn)) <= 1.0e-6 &&
                    compressed_face(e, dir + half))
                    return true;
        }
        return false;
    };
    for (int i = 1; i <= nb; ++i) {
        double side = 0.0;
        if (!side_of(i, side)) continue;
        for (const double half : {0.0, kHalfTurn}) {
            if (!compressed_face(i, side + half) || looked_at(i, side + half)) continue;
            k = k_start;
            rd = rd_start;
            bool have = false;
            double a_prev = 0.0;
            float p_prev = 0.0f;
            for (const double offset : offsets) {
                const double a = side + half + offset;
                float p = 0.0f;
                if (!across_at(a, p)) {
                    have = false;
                    continue;
                }
                if (within(p) && taken()) return true;
                const float k_a = k, rd_a = rd;
                if (have && p * p_prev < 0.0f) {
                    best_p = std::numeric_limits<float>::infinity();
                    double b = a;
                    float p_b = p;
                    if (illinois(a_prev, p_prev, b, p_b, kMaxAngleSteps, across_at, within) ==
                            Root::Reached &&
                        taken())
                        return true;
                    // The least component within the bracket, where it meets
                    // the search's tolerances.
                    k = best_k;
                    rd = best_rd;
                    float p_best = 0.0f;
                    if (std::isfinite(best_p) && across_at(best_angle, p_best) &&
                        final_plane_meets_load() && within_search_tolerances()) {
                        exact_turn.keep();
                        return true;
                    }
                    k = k_a;
                    rd = rd_a;
                }
                have = true;
                a_prev = a;
                p_prev = p;
            }
        }
    }
    return false;
}

}  // namespace glgew_detail
