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

namespace glgew_detail {

namespace {

constexpr float kForceTolerance = 1.0e-5f;  // of the sum of the force magnitudes
// The strain difference is stepped by factors of two: the searches over it run
// on its binary logarithm.
double log_difference(float k) {
    return std::log2(static_cast<double>(k));
}
float difference_of(double x) {
    return static_cast<float>(std::exp2(x));
}

constexpr float kMomentTolerance = 1.0e-4f;  // of the acting moment
constexpr int kMaxForceSteps = 40;
constexpr int kMaxForceExpansions = 64;
constexpr int kMaxDifferenceSteps = 40;
// Steps by factors of two from the start of the strain difference, and from the
// smallest one upwards (enough to pass the whole range of strains).
constexpr int kMaxWalk = 16;
constexpr int kMaxUpwardWalk = 64;
constexpr int kMaxCurvatureWalk = 40;
constexpr int kMaxAngleSteps = 24;
constexpr int kMaxNewtonSteps = 30;
// Lengths tried along a Newton step: the whole step and its halves down to
// 2^-15 of it. Where the section cracks or yields between the planes the
// tangent holds only over a small part of the step, and a state of a section
// under a high tension lies where only such short steps reach it; where none
// of them reduces the difference, the tangent does not describe the moment at
// any scale.
constexpr int kLineSearchTries = 16;
// Relative steps of the derivatives of Newton's method: along the curvature
// vector and across it (a turn of the vector in radians).
// A section of like stiffness about both axes takes the coarser steps (the
// finer turn would read the noise of the single-precision moments); a wide
// slab, whose moment turns steeply with the curvature, the finer turn.
constexpr float kRadialStep = 1.0e-3f;
constexpr float kTurnSteps[] = {3.0e-3f, 1.0e-4f};
// A Newton iteration that stalls within this multiple of the tolerance has
// reached the resolution of the plane's angle.
constexpr float kStalledFactor = 10.0f;
// Successive shortened Newton steps that leave more than this share of the
// difference, after which the iteration stops.
constexpr float kSlowProgress = 0.9f;
constexpr int kMaxSlowSteps = 2;
// Smallest strain difference: the plane next to the uniform strain.
constexpr float kSmallestDifference = 1.0e-6f;
// Angles tried around the circle when the secant steps find no state.
constexpr int kAngleScan = 36;
// Following the planes with the acting component from the last angle that has
// one towards the angles without: the steps along them, measured with the step
// of the angles around the circle and one octave of the strain difference as
// units, the first, the largest and the smallest step, the growth of a step
// after one that succeeded, the steps in all, and the tolerance of the
// component on the way as a multiple of the final one.
constexpr double kFollowFirstStep = 0.25;
constexpr double kFollowLargestStep = 0.5;
constexpr double kFollowSmallestStep = 1.0 / 64.0;
constexpr double kFollowGrowth = 1.5;
constexpr int kFollowSteps = 40;
// The offsets of the two planes beside the start that give the first
// direction, in the same units.
constexpr double kFollowProbe = 1.0 / 16.0;
constexpr float kFollowTolerance = 10.0f;
constexpr int kMaxCorrectorExpansions = 8;
constexpr double kCorrectorFarOff = 4.0;
// Angles around the circle at which the balance along the curvature direction
// is tried.
constexpr int kCurvatureScan = 48;
// Load steps: the strain difference over the section of the small curvatures
// that give the initial stiffness, the first step as a share of the acting
// moment, the tolerance of the states on the way as a multiple of the final
// one, Newton steps per load step, and the load steps tried in all.
constexpr float kStartDifference = 1.0e-5f;
constexpr float kFirstLoadStep = 0.25f;
constexpr float kStepTolerance = 100.0f;
constexpr int kMaxStepNewtonSteps = 8;
constexpr int kMaxLoadSteps = 12;
// A last plane of the search whose moment lies within this share of the
// acting moment is near enough to the load for Newton's method to start there.
constexpr float kNearLoad = 0.25f;

}  // namespace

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
        ExactTurn exact_turn(exact_turn_);
        if (from_present()) {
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
    auto within_bracket = [&](float a, float ha, float b, float hb) {
        float root = b, h_root = hb;
        if (illinois(a, ha, root, h_root, kMaxAngleSteps, across_at, within) == Root::Failed)
            return Walk::Next;
        return finish(root);
    };
    // The state may lie next to the angles at which even the smallest curvature
    // carries more than the wanted component (an L wall under a high tension
    // whose plane without curvature carries several times the load, its state's
    // curvature pointing nearly against the load): the border is bisected.
    walk_circle(
        walk, pi(), reach, across_at, within, [&](float t, float) { return finish(t); },
        within_bracket, [](float, float, float) { return Walk::Next; }, [](int) {});
    return found;
}

// The search's own acceptance of the present state: the moment in the load
// direction within the moment tolerance of the phase, and its direction within
// the angle tolerance.
bool Equilibrium::within_search_tolerances() {
    if (no_load_moment()) return true;
    const float along = T * std::cos(DWI);
    if (static_cast<float>(rel_moment(along - s_.verf.RM)) > DDD) return false;
    return std::fabs(DWI) <= h_.DIFWI;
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
