// The deformation state solved directly. The search of the deformation phase
// moves the limit strains between force and angle iterations until the inner
// moment reaches the acting moment; where its step law is exhausted, its
// iterations give up or its states stop approaching the load, the state still
// exists whenever a plane within the strain limits of the phase carries the load.
// It is then solved by Newton's method on the curvature vector of the plane, each
// plane with the edge strain that balances the normal force, from the search's
// own planes and in load steps from a small curvature; or as the angle at which
// the plane balanced along its own curvature direction also meets the acting
// moment across it. Where these fail (a plane leaving the strain limits on
// every step), the state is sought as three nested one-dimensional problems: at
// a neutral-axis angle and a strain difference between the steel and the
// compressed edge, the edge strain that balances the normal force; at an angle,
// the strain difference whose inner moment has the acting moment as its
// component in the load direction; and the angle at which the component across
// the load direction vanishes. Where the angles with such a plane give way to
// angles without one, those planes are followed along their curve into that
// border, through the fold where they turn back, since the state may lie next
// to it.
#include <array>
#include <numbers>

#include "analysis/equilibrium/glgew_detail.hpp"
#include "analysis/equilibrium/glgew_direct_limits.hpp"

namespace glgew_detail {

using namespace direct;

// The plane at the present angle with RZ - RD = k whose inner force equals N:
// RD from the concrete limit up to the steel limit less k. `rd` is the start and
// the result.
bool Equilibrium::balance_at_difference(float k, float& rd, float* slope) {
    rec::VERF& vf = s_.verf;
    const float lo = s_.dehn.EC1U;
    const float hi = s_.dehn.ES1U - k;
    if (!(hi > lo)) return false;
    // The residual grows with RD (less compression). It is taken within the
    // force tolerance of the plane just formed.
    auto residual = [&](double x, float& g) {
        vf.RD = static_cast<float>(x);
        vf.RZ = vf.RD + k;
        if (plane_forces(s_, v_, w_) != PlaneStatus::Ok) return false;
        g = s_.rand.DIF;
        return true;
    };
    auto balanced = [&](float g) { return std::fabs(g) <= kForceTolerance * force_scale(); };
    const double a =
        std::clamp(static_cast<double>(rd), static_cast<double>(lo), static_cast<double>(hi));
    float ga = 0.0f;
    if (!residual(a, ga) || !std::isfinite(ga)) return false;
    Solved root;
    if (balanced(ga)) {
        root.status = Solve::Reached;
        root.x = a;
        root.g = ga;
    } else {
        // The first step: where the change of the residual with the edge strain
        // is known from the planes before, the step that it predicts to the
        // root; else a tenth of a per mille towards the root.
        double step = ga > 0.0f ? -1.0e-4 : 1.0e-4;
        if (slope != nullptr && *slope > 0.0f) {
            const double predicted = -static_cast<double>(ga) / static_cast<double>(*slope);
            if (std::fabs(predicted) > 1.0e-9 && std::fabs(predicted) < 1.0e-2) step = predicted;
        }
        root = expand_and_solve(a, ga, step, static_cast<double>(lo), static_cast<double>(hi),
                                balanced, kMaxForceExpansions, kMaxForceSteps, 2.0, residual);
        if (slope != nullptr && root.status == Solve::Reached && root.x != a) {
            const double change =
                (static_cast<double>(root.g) - static_cast<double>(ga)) / (root.x - a);
            if (change > 0.0 && std::isfinite(change)) *slope = static_cast<float>(change);
        }
    }
    // Only a plane that balances N to the tolerance is taken: the state printed
    // carries the acting normal force, not one a thousandth of the forces off.
    if (root.status != Solve::Reached) return false;
    // Newton's method's last attempt carries the balance on to the finer
    // tolerance: near the tensile capacity the direction of the moment follows
    // its last digits (an L wall at 0.85 of its capacity, 0.98 of its limit
    // moment, had its state 0.0017 rad off the load direction).
    double x = root.x;
    if (fine_balance_ &&
        !balance_finely(
            x, root.g, root.g > 0.0f ? -1.0e-9 : 1.0e-9, static_cast<double>(lo),
            static_cast<double>(hi),
            [&](float g) { return std::fabs(g) <= kFineForceTolerance * force_scale(); },
            kMaxForceExpansions, kMaxForceSteps, residual))
        return false;
    rd = vf.RD;
    return true;
}

// The balanced plane of the strain difference k at the present angle, from the
// edge strain `start` where one is given, else from the one that the planes
// balanced before at this angle predict, and its inner moments. `rd` is the
// start of the edge strain and its result.
bool Equilibrium::balanced_moments(float k, float& rd, EdgeStrainTrend& trend, const float* start) {
    float edge = start != nullptr ? *start : trend.start(k, rd);
    if (!balance_at_difference(k, edge, &trend.slope)) return false;
    rd = edge;
    trend.add(k, rd);
    zone_moments(s_, w_);
    inner_moments(s_, w_);
    return true;
}

// The inner moment of the present plane: its component in the load direction
// less `target`, f, and its component across the load direction, p.
void Equilibrium::acting_components(float target, float& f, float& p) const {
    const rec::VERF& vf = s_.verf;
    const float m = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
    const float d = direction_difference();
    f = m * std::cos(d) - target;
    p = m * std::sin(d);
}

// At the present angle: the balanced plane whose inner moment has the component
// `target` in the load direction. Gives the component across the load direction.
bool Equilibrium::moment_at_angle(float target, float tol, float& k, float& rd, float& across,
                                  bool from_start, EdgeStrainGrid* grid) {
    turn();
    if (w_.HH <= 0.0f || s_.idex.DD <= 0.0f) return false;
    const float kmax = s_.dehn.ES1U - s_.dehn.EC1U;
    const double xlo = log_difference(kSmallestDifference);
    const double xhi = log_difference(kmax);
    EdgeStrainTrend trend;
    // The walk from the smallest strain difference upwards passes again the
    // strain differences of the walk from the start where the start lies on
    // its grid (a strain difference that an angle before found): the planes
    // balanced at this angle are kept by their strain difference, and one met
    // again is taken as it was, not balanced anew.
    struct Kept {
        float k = 0.0f, f = 0.0f, across = 0.0f, rd = 0.0f;
        bool ok = false;
    };
    std::array<Kept, 64> kept;
    std::size_t n_kept = 0;
    auto evaluate = [&](double x, float& f) {
        const float kx = difference_of(x);
        for (std::size_t i = 0; i < n_kept; ++i) {
            const Kept& e = kept[i];
            if (e.k != kx) continue;
            if (e.ok) {
                f = e.f;
                across = e.across;
                rd = e.rd;
            }
            return e.ok;
        }
        Kept e;
        e.k = kx;
        // A strain difference of the grid of the walk from the smallest one
        // starts from the edge strain balanced there at the angle before.
        float* known = nullptr;
        if (grid != nullptr) {
            const double steps = x - xlo;
            const double j = std::nearbyint(steps);
            if (std::fabs(steps - j) < 1.0e-9 && j >= 0.0 && j < static_cast<double>(grid->size()))
                known = &(*grid)[static_cast<std::size_t>(j)];
        }
        const bool start_known = known != nullptr && std::isfinite(*known);
        if (balanced_moments(kx, rd, trend, start_known ? known : nullptr)) {
            if (known != nullptr) *known = rd;
            acting_components(target, e.f, e.across);
            e.rd = rd;
            e.ok = std::isfinite(e.f);
            across = e.across;
            f = e.f;
        }
        if (n_kept < kept.size()) kept[n_kept++] = e;
        return e.ok;
    };
    auto within = [tol](float f) { return std::fabs(f) <= tol; };
    auto found = [&](double x) {
        k = difference_of(x);
        return true;
    };
    // From the start value outwards by factors of two, on the side where the
    // component lies: towards more curvature where the component is short of
    // the load; where the first step moves away from it, the other way. (Not
    // where the start comes from an angle far off, `from_start` false.)
    const float rd_start = rd;
    const double x0 = log_difference(std::clamp(k, kSmallestDifference, kmax));
    // The walk from the smallest strain difference upwards, from `bottom` to
    // `top`: where the walk from the start has passed a whole end of the range
    // without a change of sign, it covers only the rest (both ends of what the
    // walk from the start passed are kept planes).
    double bottom = xlo, top = xhi;
    float f0 = 0.0f;
    if (from_start && evaluate(x0, f0)) {
        if (within(f0)) return found(x0);
        const double side = f0 < 0.0f ? 1.0 : -1.0;
        Solved r =
            expand_and_solve(x0, f0, side, xlo, xhi, within, 1, kMaxDifferenceSteps, 1.0, evaluate);
        const double first = r.x;
        if (r.status == Solve::Failed && !r.bracketed && r.x != x0) {
            const bool back = f0 * r.g > 0.0f && std::fabs(r.g) > std::fabs(f0);
            r = back ? expand_and_solve(x0, f0, -side, xlo, xhi, within, kMaxWalk - 1,
                                        kMaxDifferenceSteps, 1.0, evaluate)
                     : expand_and_solve(r.x, r.g, side, xlo, xhi, within, kMaxWalk - 1,
                                        kMaxDifferenceSteps, 1.0, evaluate);
        }
        if (r.status == Solve::Reached) return found(r.x);
        if (r.status == Solve::Bound && !r.bracketed) {
            if (r.x >= xhi) top = std::min(x0, first);
            if (r.x <= xlo) bottom = std::max(x0, first);
        }
    }
    // Where that finds no bracket, from the smallest strain difference upwards,
    // which gives the state of the least curvature; a strain difference
    // without a balanced plane starts the walk anew above it.
    rd = rd_start;
    for (double x = bottom;;) {
        float f = 0.0f;
        if (evaluate(x, f)) {
            if (within(f)) return found(x);
            const Solved r = expand_and_solve(x, f, 1.0, xlo, top, within, kMaxUpwardWalk,
                                              kMaxDifferenceSteps, 1.0, evaluate);
            if (r.status == Solve::Reached) return found(r.x);
            if (r.bracketed || r.status == Solve::Bound) return false;
            x = std::min(r.x + 1.0, top);  // the strain difference without a plane
        }
        if (x >= top) return false;
        x = std::min(x + 1.0, top);
    }
}

// Sets the neutral-axis angle `angle` as an offset from the load direction or
// from the nearest quarter turn, whichever is nearer: the smaller the offset,
// the finer its digits resolve the angle. On a slab or a wall the curvature lies
// within a few thousandths of a radian of the section's own axis, and the
// moment across it turns with thousands of times the section's stiffness about
// that axis; near 180 degrees BETA itself resolves the angle no finer than
// 2e-7 rad.
void Equilibrium::set_plane_angle(double angle) {
    // With the section turned exactly, the angle keeps its digits beyond
    // single precision: the nearest single-precision angle and the rest.
    if (exact_turn_) {
        const float near = static_cast<float>(angle);
        set_angle(near, static_cast<float>(angle - static_cast<double>(near)), true);
        return;
    }
    const double quarter = 0.5 * static_cast<double>(pi());
    const float to_quarter = static_cast<float>(quarter * std::nearbyint(angle / quarter));
    const double from_load =
        std::remainder(angle - static_cast<double>(s_.verf.ALFA), 4.0 * quarter);
    const double from_quarter = angle - static_cast<double>(to_quarter);
    if (std::fabs(from_quarter) < std::fabs(from_load))
        set_angle(to_quarter, static_cast<float>(from_quarter), true);
    else
        set_angle(s_.verf.ALFA, static_cast<float>(from_load), true);
}

// The balanced plane of the curvature vector (c1, c2), per metre in the axes of
// the section, and its inner moment (m1, m2) in those axes. `rd` is the start of
// the edge strain and its result.
template <class Real>
bool Equilibrium::moment_of_curvature(Real c1, Real c2, float& rd, float& m1, float& m2) {
    rec::VERF& vf = s_.verf;
    const float kappa = static_cast<float>(std::sqrt(c1 * c1 + c2 * c2));
    if (!(kappa > 0.0f) || !std::isfinite(kappa)) return false;
    const double angle = std::atan2(static_cast<double>(c2), static_cast<double>(c1));
    set_plane_angle(angle);
    turn();
    if (w_.HH <= 0.0f || s_.idex.DD <= 0.0f) return false;
    if (!balance_at_difference(kappa * w_.HH, rd)) return false;
    zone_moments(s_, w_);
    inner_moments(s_, w_);
    const float t = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
    const double g = angle + std::atan2(static_cast<double>(vf.TMY), static_cast<double>(vf.TMX));
    m1 = t * static_cast<float>(std::cos(g));
    m2 = t * static_cast<float>(std::sin(g));
    return std::isfinite(m1) && std::isfinite(m2);
}

// Newton's method on the curvature vector of the plane: the inner moment of the
// balanced plane as a function of its curvature (per metre, in the direction of
// the neutral-axis angle) is the gradient of the section's strain energy, so it
// turns with the curvature without the jumps of the angle iteration, also where
// tendons or an eccentric normal force give a moment at zero curvature. The
// steps are halved until the moment difference shrinks.
bool Equilibrium::newton_on_curvature(float target, float tol, float turn_step) {
    const rec::VERF& vf = s_.verf;
    return newton_towards(target * std::cos(vf.ALFA), target * std::sin(vf.ALFA), tol, turn_step,
                          kMaxNewtonSteps);
}

// Newton's method from the present plane towards the inner moment (t1, t2) in
// the axes of the section, within `tol`, in at most `max_steps` steps. With the
// section turned exactly the curvature vector is held in double precision:
// its components in single precision resolve the angle of the plane no finer
// than some 6e-8 rad, and near the weak axis of a long thin slab under tension
// the direction of the moment turns by a few hundredths of a radian within
// that step.
bool Equilibrium::newton_towards(float t1, float t2, float tol, float turn_step, int max_steps) {
    return exact_turn_ ? newton_towards_in<double>(t1, t2, tol, turn_step, max_steps)
                       : newton_towards_in<float>(t1, t2, tol, turn_step, max_steps);
}

template <class Real>
bool Equilibrium::newton_towards_in(float t1, float t2, float tol, float turn_step, int max_steps) {
    rec::VERF& vf = s_.verf;
    float rd = vf.RD;
    auto difference = [&](Real c1, Real c2, float& f1, float& f2) {
        if (!moment_of_curvature(c1, c2, rd, f1, f2)) return false;
        f1 -= t1;
        f2 -= t2;
        return true;
    };
    // From the last plane of the search, or else from a small curvature in the
    // load direction.
    Real c1 = 0, c2 = 0;
    float f1 = 0.0f, f2 = 0.0f;
    turn();
    const float k0 = w_.HH > 0.0f ? (vf.RZ - vf.RD) / w_.HH : 0.0f;
    bool ok = false;
    if (k0 > 0.0f && std::isfinite(k0)) {
        const double beta = plane_angle();
        c1 = static_cast<Real>(k0) * static_cast<Real>(std::cos(beta));
        c2 = static_cast<Real>(k0) * static_cast<Real>(std::sin(beta));
        ok = difference(c1, c2, f1, f2);
    }
    if (!ok) {
        rd = 0.0f;
        c1 = static_cast<Real>(1.0e-4f) * std::cos(static_cast<Real>(vf.ALFA));
        c2 = static_cast<Real>(1.0e-4f) * std::sin(static_cast<Real>(vf.ALFA));
        if (!difference(c1, c2, f1, f2)) return false;
    }
    int slow = 0;
    // An iteration whose steps each gain a little is not given up for that
    // alone: under a high tension a state lies where Newton's steps approach it
    // slowly at first; the shortened steps that gain almost nothing end it.
    for (int it = 0; it < max_steps; ++it) {
        const float r = std::sqrt(f1 * f1 + f2 * f2);
        if (r <= tol) return true;
        // The derivatives along the curvature vector and across it, each with a
        // step of its own: where the section is far stiffer about one axis than
        // about the other (a wide slab), the moment turns steeply as the
        // curvature turns, and a turn of a few thousandths would cross the
        // cracking of the whole width.
        const Real k = std::sqrt(c1 * c1 + c2 * c2);
        const Real e1 = c1 / k, e2 = c2 / k;
        const Real hr = std::max(static_cast<Real>(kRadialStep) * k, static_cast<Real>(1.0e-8f));
        const Real ht = std::max(static_cast<Real>(turn_step) * k, static_cast<Real>(1.0e-9f));
        float a1 = 0.0f, a2 = 0.0f, b1 = 0.0f, b2 = 0.0f;
        if (!difference(c1 + hr * e1, c2 + hr * e2, a1, a2) ||
            !difference(c1 - ht * e2, c2 + ht * e1, b1, b2))
            return false;
        const Real j11 = static_cast<Real>(a1 - f1) / hr, j12 = static_cast<Real>(b1 - f1) / ht;
        const Real j21 = static_cast<Real>(a2 - f2) / hr, j22 = static_cast<Real>(b2 - f2) / ht;
        const Real det = j11 * j22 - j12 * j21;
        if (!(std::fabs(det) > 0) || !std::isfinite(det)) return false;
        const Real F1 = static_cast<Real>(f1), F2 = static_cast<Real>(f2);
        Real dr = -(j22 * F1 - j12 * F2) / det;
        Real dt = -(j11 * F2 - j21 * F1) / det;
        // At most a turn of 0.3 rad and half the curvature less per step.
        const Real limit = std::min(
            {static_cast<Real>(1.0f),
             static_cast<Real>(0.3f) * k / std::max(std::fabs(dt), static_cast<Real>(1.0e-30f)),
             static_cast<Real>(0.5f) * k / std::max(-dr, static_cast<Real>(1.0e-30f))});
        if (!std::isfinite(limit)) return false;
        dr *= limit;
        dt *= limit;
        Real lambda = 1;
        bool better = false;
        int tries = 0;
        Real n1 = c1, n2 = c2;
        float g1 = 0.0f, g2 = 0.0f;
        for (; tries < kLineSearchTries && !better; ++tries, lambda *= static_cast<Real>(0.5f)) {
            n1 = c1 + lambda * (dr * e1 - dt * e2);
            n2 = c2 + lambda * (dr * e2 + dt * e1);
            better = difference(n1, n2, g1, g2) && std::sqrt(g1 * g1 + g2 * g2) < r;
        }
        if (!better) {
            // No step reduces the difference further: the single-precision angle
            // of the plane cannot resolve it (a wide slab, whose moment turns by
            // hundreds of times its size per radian). The plane is taken when it
            // lies within ten times the tolerance; the acceptance of the search
            // then judges it by its own tolerances.
            difference(c1, c2, f1, f2);
            return r <= kStalledFactor * tol;
        }
        c1 = n1;
        c2 = n2;
        f1 = g1;
        f2 = g2;
        // Shortened steps that each take off less than a tenth of the
        // difference: the moment does not follow the curvature smoothly here
        // (a section that cracks or yields between the planes), and the other
        // starts of the direct solution are cheaper than further steps. (A
        // whole step that gains little is only held back by the step limits.)
        const float r_new = std::sqrt(g1 * g1 + g2 * g2);
        slow = tries > 1 && r_new > kSlowProgress * r ? slow + 1 : 0;
        if (slow >= kMaxSlowSteps) return r_new <= kStalledFactor * tol;
    }
    // Steps run out while each still gained (Newton's method converging only
    // linearly, its derivatives formed across a kink of the moment: a neutral
    // axis a few thousandths of a radian from a face of the outline): the plane
    // is taken as a stalled one is, and judged by the search's own tolerances.
    return std::sqrt(f1 * f1 + f2 * f2) <= kStalledFactor * tol;
}

// Newton's method from the present plane, once with each turn step, the plane
// restored before the second; true once its state meets the load, and, where
// `search_tolerances` asks for it, the search's own tolerances. Where those
// are asked for and the section turned in single precision does not reach
// them, Newton's method goes on with the section turned exactly and the angle
// held to its full digits: near the weak axis of a long thin slab under
// tension the direction of the moment turns by some 0.03 rad between
// neighbouring single-precision angles, several times a tight angle limit, so
// that the plane that the default limits accept is found and none within the
// tight limits. A plane found so keeps the exact turn for the rest of the load
// case: turned in single precision, its moment would point up to some 0.01 rad
// elsewhere, and the state would be judged and printed as another plane.
bool Equilibrium::newton_from_present(float target, float tol, bool search_tolerances) {
    rec::VERF& vf = s_.verf;
    const double angle = plane_angle();
    const float rd = vf.RD, rz = vf.RZ;
    auto from_present = [&]() {
        for (const float turn_step : kTurnSteps) {
            if (newton_on_curvature(target, tol, turn_step) && final_plane_meets_load() &&
                (!search_tolerances || within_search_tolerances()))
                return true;
            set_plane_angle(angle);
            vf.RD = rd;
            vf.RZ = rz;
        }
        return false;
    };
    if (from_present()) return true;
    if (!search_tolerances || exact_turn_) return false;
    {
        // With the section turned exactly, then with its planes balanced to the
        // finer force tolerance as well.
        ExactTurn exact_turn(exact_turn_);
        bool found = from_present();
        if (!found) {
            fine_balance_ = true;
            found = from_present();
            fine_balance_ = false;
        }
        if (found) {
            exact_turn.keep();
            return true;
        }
    }
    set_plane_angle(angle);
    return false;
}

// The acting moment reached in load steps. The first state comes from the
// stiffness of the section at small curvatures about both axes: the curvature
// that carries a share of the acting moment with that stiffness (for a wide slab
// the stiffness in its plane is thousands of times that across it, and the
// curvature's direction lies far from the load's). From there the moment is
// raised step by step to the acting moment, each state the start of Newton's
// method for the next, so that every step starts where the tangent stiffness of
// the section holds near the state sought. From a plane far beyond the state
// Newton's method can fail where the moment does not follow the curvature: with
// the whole section in tension and the far steel yielded, more curvature about
// that axis adds no moment, and the derivatives do not tell how far back the
// state lies. A step that fails is halved; a step that succeeds lets the next
// one grow.
bool Equilibrium::newton_in_load_steps(float target, float tol, float turn_step) {
    rec::VERF& vf = s_.verf;
    const float t1 = target * std::cos(vf.ALFA), t2 = target * std::sin(vf.ALFA);
    // A small curvature: the strain difference kStartDifference over the
    // section's larger extent, from the heights of the section turned to both
    // axes.
    float extent = 0.0f;
    for (const float a : {0.0f, 0.5f * pi()}) {
        set_angle(a, 0.0f, true);
        turn();
        extent = std::max(extent, w_.HH);
    }
    if (!(extent > 0.0f)) return false;
    const float h = kStartDifference / extent;
    float rd = vf.RD;
    // Moments at +-h about both axes: the moment of the uncurved plane as their
    // mean, the stiffness from their differences.
    float mp[2][2] = {}, mm[2][2] = {};
    for (int j = 0; j < 2; ++j) {
        const float e1 = j == 0 ? h : 0.0f, e2 = j == 0 ? 0.0f : h;
        if (!moment_of_curvature(e1, e2, rd, mp[j][0], mp[j][1]) ||
            !moment_of_curvature(-e1, -e2, rd, mm[j][0], mm[j][1]))
            return false;
    }
    const float m01 = 0.25f * (mp[0][0] + mm[0][0] + mp[1][0] + mm[1][0]);
    const float m02 = 0.25f * (mp[0][1] + mm[0][1] + mp[1][1] + mm[1][1]);
    const float s11 = (mp[0][0] - mm[0][0]) / (2.0f * h), s21 = (mp[0][1] - mm[0][1]) / (2.0f * h);
    const float s12 = (mp[1][0] - mm[1][0]) / (2.0f * h), s22 = (mp[1][1] - mm[1][1]) / (2.0f * h);
    const float det = s11 * s22 - s12 * s21;
    if (!(std::fabs(det) > 0.0f) || !std::isfinite(det)) return false;
    const float d1 = kFirstLoadStep * (t1 - m01), d2 = kFirstLoadStep * (t2 - m02);
    float c1 = (s22 * d1 - s12 * d2) / det;
    float c2 = (s11 * d2 - s21 * d1) / det;
    float m1 = 0.0f, m2 = 0.0f;
    if (!moment_of_curvature(c1, c2, rd, m1, m2)) return false;
    // From the moment of that first state to the acting moment.
    const float step_tol = kStepTolerance * tol;
    float t = 0.0f, dt = kFirstLoadStep;
    for (int attempt = 0; attempt < kMaxLoadSteps; ++attempt) {
        const float tn = std::min(1.0f, t + dt);
        const bool last = tn >= 1.0f;
        const double beta = plane_angle();
        const float rd0 = vf.RD, rz0 = vf.RZ;
        if (newton_towards(m1 + tn * (t1 - m1), m2 + tn * (t2 - m2), last ? tol : step_tol,
                           turn_step, last ? kMaxNewtonSteps : kMaxStepNewtonSteps)) {
            if (last) return true;
            t = tn;
            dt *= 2.0f;
        } else {
            set_plane_angle(beta);
            vf.RD = rd0;
            vf.RZ = rz0;
            dt *= 0.5f;
        }
    }
    return false;
}

// The search's last plane, from which the direct solution starts.
void Equilibrium::back_to_last_plane(const LastPlane& last) {
    rec::VERF& vf = s_.verf;
    set_plane_angle(last.angle);
    vf.RD = last.rd;
    vf.RZ = last.rz;
}

// Newton's method from the search's last plane itself.
bool Equilibrium::newton_from_last_plane(const DirectLoad& load, const LastPlane& last) {
    back_to_last_plane(last);
    return newton_from_present(load.target, load.tol, false);
}

// Newton's method from the plane at the search's last angle whose moment has
// the acting component in the load direction.
bool Equilibrium::newton_from_acting_component(const DirectLoad& load, const LastPlane& last) {
    float k = last.difference();
    float rd = last.rd;
    float across = 0.0f;
    set_plane_angle(last.angle);
    return moment_at_angle(load.target, load.tol, k, rd, across) &&
           newton_from_present(load.target, load.tol, false);
}

// The load steps from a small curvature, once with each turn step.
bool Equilibrium::newton_by_load_steps(const DirectLoad& load) {
    for (const float turn_step : kTurnSteps) {
        if (newton_in_load_steps(load.target, load.tol, turn_step) && final_plane_meets_load())
            return true;
    }
    return false;
}

// The deformation state of the load by the direct solution; true when a plane
// within the limits of the phase carries it and meets the load.
bool Equilibrium::solve_deformation_directly() {
    rec::VERF& vf = s_.verf;
    if (LBR != 1) return false;
    DirectLoad load;
    load.no_moment = no_load_moment();
    load.target = load.no_moment ? 0.0f : vf.RM;
    if (!(load.target >= 0.0f) || (!load.no_moment && load.target == 0.0f)) return false;
    load.tol = load.no_moment ? kMomentTolerance * std::fabs(s_.gren.GRENZM)
                              : kMomentTolerance * load.target;
    if (!(load.tol > 0.0f)) return false;
    // The search as it stands: where no state is found, the search goes on
    // from its own plane, angle and counters, and its last plane is what the
    // not-found line reports, not a plane that the solution only tried.
    const SearchState search = search_state();
    LastPlane last;
    last.angle = plane_angle();
    last.rd = vf.RD;
    last.rz = vf.RZ;
    // The angles are those of the section as given, not of a half turn.
    LUMK_ = 0;
    const bool near_load =
        load.no_moment || std::fabs(std::fabs(vf.TM) - load.target) <= kNearLoad * load.target;
    // A plane that one route finds is taken where it meets the search's own
    // tolerances or Newton's method takes it on to them; else the next route is
    // tried: Newton's method from the plane at the search's last angle may stop
    // within its own tolerance at a plane whose moment points farther from the
    // load than a very tight angle limit (8e-4 rad on a wide slab bent near its
    // own plane), from which no step reaches that limit, while the other routes
    // reach the state itself.
    auto held = [&](bool found) {
        return found && (within_search_tolerances() ||
                         newton_from_present(vf.RM, kMomentTolerance * vf.RM, true));
    };
    auto from_last_plane = [&]() { return held(newton_from_last_plane(load, last)); };
    auto acting_angle_around_circle = [&]() {
        float beta = 0.0f;
        const CircleScan found =
            scan_circle(load.target, load.tol, last.difference(), last.rd, beta);
        return at_acting_angle(found, beta);
    };
    // The routes in their order. Newton's method from a plane at the search's
    // last angle (the search's last plane itself, and the plane at that angle
    // whose moment has the acting component in the load direction), the
    // balance along the curvature direction around the whole circle, and the
    // load steps from a small curvature; where the search ended far from the
    // load (on the flat top of the moment-curvature line near the limit moment,
    // or beyond the state with the far steel yielded, where Newton's steps go
    // astray), its last plane is tried last. Then the angle whose plane with
    // the acting component in the load direction has none across it: by secant
    // steps from the load direction, by the walk around the circle, and next to
    // the faces of the outline.
    if ((near_load && from_last_plane()) || held(newton_from_acting_component(load, last)) ||
        held(!load.no_moment && solve_along_curvature(load.target, load.tol)) ||
        held(newton_by_load_steps(load)) || (!near_load && from_last_plane()) ||
        held(acting_angle_by_secants(load, last)) || held(acting_angle_around_circle()) ||
        held(state_along_sides(load, last.difference(), last.rd)))
        return true;
    restore(search);
    return false;
}

// At the angle `t` from the load direction, the balanced plane whose moment has
// the acting moment's component along the plane's own curvature direction; `h`
// is then the difference of the components across it. Along the curvature the
// moment never falls as the curvature grows (it is the gradient of the
// section's strain energy), so that component has one root, also where the
// moment-curvature line has a flat stretch (the far steel yielded while the
// whole section is in tension), which a component along any other direction
// may cross twice. The plane without curvature need not be free of moment:
// under high tension the resultant of the yielding steel lies off the centroid
// of the concrete, so the wanted component may be small or negative and still
// be reached from below; where the smallest curvature already exceeds it, the
// angle has no plane. `k` (strain difference) and `rd` are the start and the
// result; `slope`, the change of that component with the binary logarithm of
// the strain difference, is carried from angle to angle (0 where not known).
bool Equilibrium::across_curvature(float t, float target, float tol, float& k, float& rd,
                                   double& slope, float& h) {
    rec::VERF& vf = s_.verf;
    const float want = target * std::cos(t);
    set_angle(vf.ALFA, t, true);
    turn();
    if (w_.HH <= 0.0f || s_.idex.DD <= 0.0f) return false;
    const float kmax = s_.dehn.ES1U - s_.dehn.EC1U;
    const double xlo = log_difference(kSmallestDifference);
    const double xhi = log_difference(kmax);
    EdgeStrainTrend trend;
    auto evaluate = [&](double x, float& f) {
        if (!balanced_moments(difference_of(x), rd, trend)) return false;
        f = vf.TMX - want;
        return std::isfinite(f);
    };
    auto within = [tol](float f) { return std::fabs(f) <= tol; };
    double x = log_difference(std::clamp(k, kSmallestDifference, kmax));
    float f = 0.0f;
    if (!evaluate(x, f)) {
        x = xlo;
        if (!evaluate(x, f)) return false;
    }
    if (!within(f)) {
        // The first step: the one that the change of the component with the
        // strain difference at the angle before predicts, doubled up to an
        // octave until it brackets the root; else octaves (a longer step may
        // pass into the strain differences at which no plane balances N).
        double step = f < 0.0f ? 1.0 : -1.0, growth = 1.0;
        if (slope > 0.0) {
            const double predicted = -static_cast<double>(f) / slope;
            if (std::fabs(predicted) < 1.0 && std::fabs(predicted) > 1.0e-6) {
                step = predicted;
                growth = 2.0;
            }
        }
        // A plane whose regula falsi ends short of its tolerance within the
        // bracket is still taken: the angle's search and the acceptance of the
        // state judge it.
        // Under a high tension the planes balance N only up to some curvature
        // (an L wall whose plane without curvature carries several times the
        // load): a step beyond it is halved towards the last plane.
        const Solved r = expand_and_solve(x, f, step, xlo, xhi, within, kMaxCurvatureWalk,
                                          kMaxDifferenceSteps, growth, evaluate, 1.0, true);
        if (r.status != Solve::Reached && r.status != Solve::NotReached) return false;
        if (r.x != x) {
            const double change = (static_cast<double>(r.g) - static_cast<double>(f)) / (r.x - x);
            if (change > 0.0 && std::isfinite(change)) slope = change;
        }
        x = r.x;
    }
    k = difference_of(x);
    h = vf.TMY + target * std::sin(t);
    return std::isfinite(h);
}

// The deformation state as the angle at which the moment across the curvature
// direction meets the acting moment's, each angle's plane balanced along its
// curvature direction: around the whole circle from the load direction, both
// sides in turn, the first change of sign, then regula falsi within that
// bracket. The curvature of the state may point more than a quarter turn from
// the load where the plane without curvature carries a moment larger than the
// load's (the steel resultant off the centroid under high tension).
bool Equilibrium::solve_along_curvature(float target, float tol) {
    rec::VERF& vf = s_.verf;
    // Each side goes on from the plane of its last angle.
    struct SideWalk {
        float k = 1.0e-4f, rd = 0.0f;
        double slope = 0.0;
    };
    SideWalk start;
    start.rd = vf.RD;
    SidesOfLoad<SideWalk> sides(start);
    auto across_at = [&](float t, float& h) {
        SideWalk& sw = sides.at(t);
        const bool ok = across_curvature(t, target, tol, sw.k, sw.rd, sw.slope, h);
        sides.visited(t);
        return ok;
    };
    auto within = [tol](float h) { return std::fabs(h) <= tol; };
    bool found = false;
    // The plane of the root, balanced once more at its angle, taken where the
    // search's own acceptance takes it; where the angle's digits leave the root
    // short of the tolerances, Newton's method from its plane, which lies
    // beyond the flat stretch where the moment follows the curvature.
    auto finish = [&](float t) {
        float h = 0.0f;
        found = across_at(t, h) && ((final_plane_meets_load() && within_search_tolerances()) ||
                                    newton_from_present(target, tol, true));
        return Walk::End;
    };
    CircleWalk walk;
    walk.steps_per_turn = kCurvatureScan;
    walk.last_step = kCurvatureScan / 2;
    walk.alternate = true;
    const float reach = 1.0e30f;
    auto in_bracket = [&](float a, float ha, float b, float hb) {
        float root = b, h_root = hb;
        if (illinois(a, ha, root, h_root, kMaxAngleSteps, across_at, within) == Root::Failed)
            return Walk::Next;
        return finish(root);
    };
    // A change of sign between two angles of the walk with an angle between
    // them whose plane the curvature cannot reach (its steel strain would pass
    // the limit first): the state lies next to that border, its steel strain
    // within a few tenths of a per mille of the limit (an L wall at 0.85 of its
    // tensile capacity, between its two limit planes in the load direction,
    // has its states there over the first 0.1 % of the moments it carries).
    // The border is bisected from either end of the bracket.
    auto within_bracket = [&](float a, float ha, float b, float hb) {
        float root = b, h_root = hb, missing = 0.0f;
        bool gap = false;
        auto value = [&](float t, float& h) {
            if (across_at(t, h)) return true;
            gap = true;
            missing = t;
            return false;
        };
        if (illinois(a, ha, root, h_root, kMaxAngleSteps, value, within) != Root::Failed)
            return finish(root);
        if (!gap) return Walk::Next;
        for (const auto& [e, he] : {std::pair{a, ha}, std::pair{b, hb}}) {
            const Walk w = bisect_border(
                e, he, missing, kMaxBorderSteps, across_at, within,
                [&](float t, float) { return finish(t); }, in_bracket, [](float, float) {});
            if (w != Walk::Next) return w;
        }
        return Walk::Next;
    };
    walk_circle(
        walk, pi(), reach, across_at, within, [&](float t, float) { return finish(t); },
        within_bracket,
        [&](float a, float ha, float b) {
            return bisect_border(
                a, ha, b, kMaxBorderSteps, across_at, within,
                [&](float t, float) { return finish(t); }, in_bracket, [](float, float) {});
        },
        [](int) {});
    return found;
}

// The search's own acceptance of the present state: the moment in the load
// direction within the moment tolerance of the phase (where `limits_own` asks
// for it, that of the limits as given, which the phase may have widened to
// 5 %), and its direction within the angle tolerance, widened by the rounding
// of the direction at the plane where single precision cannot resolve the
// direction to that tolerance.
bool Equilibrium::within_search_tolerances(bool limits_own) {
    if (no_load_moment()) return true;
    const float along = T * std::cos(DWI);
    const float window = limits_own ? s_.steu.DIFZ : DDD;
    const float scale = limits_own ? s_.steu.FAKZ : FAKD;
    if (static_cast<float>(nint(scale * std::fabs((along - s_.verf.RM) / s_.verf.RM))) > window)
        return false;
    // The direction as it stood before the rounding is measured: that forms
    // the plane once more and sets DWI anew.
    const float dwi = std::fabs(DWI);
    return dwi <= h_.DIFWI || dwi <= h_.DIFWI + direction_rounding();
}

// The rounding of the direction of the inner moment at the present plane: the
// largest change of the direction to the planes whose edge strains are the
// neighbouring single-precision numbers. On a slab bent close to its weak axis
// under tension the moment is the small difference of the large moments of its
// forces, and its direction jumps between planes that no edge strain can
// separate further: the state is not resolved more finely than that. The
// present plane is evaluated again before the return.
float Equilibrium::direction_rounding() {
    rec::VERF& vf = s_.verf;
    const float rd = vf.RD, rz = vf.RZ, dwi = DWI;
    float spread = 0.0f;
    for (const float toward : {-1.0f, 1.0f}) {
        for (const bool concrete : {true, false}) {
            vf.RD = concrete ? std::nextafter(rd, toward) : rd;
            vf.RZ = concrete ? rz : std::nextafter(rz, toward);
            if (final_plane_meets_load()) spread = std::max(spread, std::fabs(DWI - dwi));
        }
    }
    vf.RD = rd;
    vf.RZ = rz;
    final_plane_meets_load();
    return spread;
}

// A deformation state accepted by the search's end tests may miss the acting
// moment by up to 4 % whatever the limits (its plane a step of the limit
// strains' controller, not the solution of the load). Where it misses the
// moment or the direction tolerance of the limits as given, the direct
// solution, which starts with Newton's method from that plane, takes it on to
// the load; where it finds no state, the accepted plane stays, formed once
// more.
void Equilibrium::solve_onto_load() {
    if (no_load_moment() || !final_plane_meets_load() || within_search_tolerances(true)) return;
    if (solve_deformation_directly()) return;
    final_plane_meets_load();
}

// A search of the deformation phase that has ended without its state: the
// state by the direct solution, if there is one.
bool Equilibrium::direct_state_found() {
    if (LBR != 1 || s_.steu.LM > 0) return false;
    // Solved once per load case: a second attempt from a later plane of the
    // same search finds what the first found.
    if (direct_tried_) return false;
    direct_tried_ = true;
    if (!solve_deformation_directly()) return false;
    s_.steu.LM = 0;
    s_.verf.LR = 5;
    return true;
}

}  // namespace glgew_detail
