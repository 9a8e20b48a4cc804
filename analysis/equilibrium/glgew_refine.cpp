// The limit states in the direction of the load. The angle iteration accepts a
// plane once the direction of its inner moment lies within the angle tolerance
// of the load direction and its normal force within the force tolerance; where
// the direction of the inner moment turns slowly with the neutral axis (the
// flange of a T beam), planes within those tolerances differ in their moment
// by several per cent. From the accepted plane of the ultimate limit state and
// of the limit moment the state is refined to the plane of the phase's limit
// strains whose inner force equals the normal force and whose inner moment
// points in the load direction.
#include <array>
#include <numbers>
#include <utility>

#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

namespace {

// Largest angle difference (radians) and relative force residual of the refined
// state. Where the moment turns steeply with the direction (a wide slab bent
// near its own plane), the angle difference is brought down further, until the
// change of the moment it stands for is within kMomentShare of the moment.
constexpr float kAngleTolerance = 1.0e-4f;
constexpr float kMomentShare = 1.0e-4f;
// An angle difference the single-precision moment components cannot resolve.
constexpr float kAngleFloor = 1.0e-6f;
// Two planes on either side of the load direction, no farther apart than
// kAngleFloor, whose moments agree within this share: the direction between
// them is a matter of rounding, not of the state.
constexpr float kRoundingShare = 1.0e-3f;
// The largest jump of the direction between two such planes taken as its
// resolution.
constexpr float kJumpCeiling = 1.0e-2f;
// Offsets from a plane in the load direction at which another one is sought,
// and the share by which its moment must exceed the first one's.
constexpr std::array<float, 5> kNearbyOffsets = {1.0e-4f, 1.0e-3f, 3.0e-3f, 1.0e-2f, 3.0e-2f};
constexpr std::size_t kNearbyOffsetsUnderCompression = 4;
// Beyond the last of them the walk goes on in steps of kFarStep up to half a
// turn: a girder with tendons under compression, bent next to its symmetry
// axis, has three planes in the load direction up to 1.5 rad apart, the one
// the iteration finds 5 % below the largest; an I beam with four tendons under
// tension has three within 0.17 rad, and a channel wall under 0.9 of its
// tensile capacity two 1.8 rad apart, with angles between them where no plane
// of the limit strains balances the normal force.
constexpr float kFarStep = 0.05f;
// A direction of the moment this far from the load direction, beyond which
// the walk takes double steps (fourfold beyond twice as far): two crossings
// within one of them would need the direction to turn by more than this and
// back within the step.
constexpr float kWideDirection = 0.5f;
constexpr std::size_t kFarOffsets = 63;
inline float nearby_offset(std::size_t i) {
    return i < kNearbyOffsets.size()
               ? kNearbyOffsets[i]
               : kNearbyOffsets.back() +
                     kFarStep * static_cast<float>(i + 1 - kNearbyOffsets.size());
}
// The neutral axis of a plane lying in the load direction within this angle.
constexpr double kSymmetricAngle = 1.0e-5;
constexpr float kLargerShare = 1.0e-3f;
// Largest span between the nearest planes on either side of the load direction
// that are searched again with the angle carried from one of them.
constexpr float kRebasedSpan = 0.01f;
// A dip of the direction difference between steps of the walk around the
// circle searched for a change of sign: its depth below which it is searched,
// and the golden sections of the search.
constexpr float kDipDepth = 0.1f;
constexpr int kDipSteps = 16;
constexpr int kMaxDips = 4;
// Three values of the direction difference in a row whose middle one lies
// nearer the load direction than either neighbour, on their side of it and
// within kDipDepth.
inline bool is_dip(float d1, float d2, float d3) {
    return d1 * d2 > 0.0f && d2 * d3 > 0.0f && std::fabs(d2) < std::fabs(d1) &&
           std::fabs(d2) < std::fabs(d3) && std::fabs(d2) < kDipDepth;
}
constexpr float kForceTolerance = 1.0e-5f;
// The finer force balance of the second search from the accepted plane: where
// the moment is the small difference of the large moments of the steel forces
// (a column near its tensile capacity), the direction of the moment at one and
// the same angle varies by up to 1e-3 rad with where within kForceTolerance the
// balance ends, and the search from the accepted plane reads that scatter
// instead of the turn of the moment with the angle.
constexpr float kFineForceTolerance = 1.0e-6f;
constexpr int kMaxAngleSteps = 24;
constexpr int kMaxForceSteps = 40;
// Doublings of the first step of the force balance before a bracket is found.
constexpr int kMaxExpansions = 13;
// Angles tried around the circle where the search from the accepted plane
// does not reach the load direction.
constexpr int kAngleScan = 36;
// Bisection steps that tell a crossing of the load direction from a crossing
// of the opposite direction within a step of that scan, and the span of the
// direction differences at the ends of a bracket below which regula falsi
// takes over.
constexpr int kMaxNarrowing = 24;
constexpr float kSmoothSpan = 0.5f;

}  // namespace

// Sets the neutral-axis angle base + offset, formed in double precision; BETA
// is brought into (-pi, pi] where `wrap` asks for it.
void Equilibrium::set_angle(float base, float offset, bool wrap) {
    s_.verf.BETA = wrap ? wrapped(base + offset, pi()) : base + offset;
    angle_ = static_cast<double>(base) + static_cast<double>(offset);
}

// Sets the neutral-axis angle to BETA = `beta`.
void Equilibrium::set_beta(float beta) {
    s_.verf.BETA = beta;
    angle_ = static_cast<double>(beta);
}

SearchState Equilibrium::search_state() const {
    return SearchState{
        s_.verf,       s_.rand,     s_.idex, s_.dims.ND,        h_, angle_, T, DWI, LUMK_,
        uniform_plane, exact_turn_, steps_,  deformation_steps_};
}

// The search's state as it was saved: the section turned to its angle and the
// forces and zone of its plane formed again (the work arrays the next step
// reads), then its records and values exactly as saved.
void Equilibrium::restore(const SearchState& saved) {
    s_.verf = saved.verf;
    angle_ = saved.angle;
    LUMK_ = saved.LUMK;
    exact_turn_ = saved.exact_turn;
    turn();
    if (saved.uniform_plane || s_.verf.RZ - s_.verf.RD <= 1.0e-7f) {
        uniform_plane_forces(s_, v_, w_);
    } else if (plane_forces(s_, v_, w_) == PlaneStatus::Ok) {
        zone_moments(s_, w_);
    }
    s_.verf = saved.verf;
    s_.rand = saved.rand;
    s_.idex = saved.idex;
    s_.dims.ND = saved.ND;
    h_ = saved.h;
    T = saved.T;
    DWI = saved.DWI;
    uniform_plane = saved.uniform_plane;
    steps_ = saved.steps;
    deformation_steps_ = saved.deformation_steps;
}

// Difference between the direction of the inner moment of the last plane and
// the load direction, as the angle iteration forms it; also sets GAMA.
float Equilibrium::direction_difference() const {
    rec::VERF& vf = s_.verf;
    vf.GAMA = LUMK_ > 0 ? std::atan2(-vf.TMY, -vf.TMX) : std::atan2(vf.TMY, vf.TMX);
    if (std::fabs(vf.GAMA) <= 1.0e-6f) vf.GAMA = 0.0f;
    float d = (vf.BETA + vf.GAMA) - vf.ALFA;
    if (LUMK_ > 0) d = vf.ALFA <= 0.0f ? d - pi() : d + pi();
    return wrapped(d, pi());
}

// The plane of parameter u of the turned section: for u from 0 to 1 the steel
// on its limit and the concrete from 0 to its limit, for u from 1 to 2 the
// concrete on its limit and the steel from its limit down to `edge`, the strain
// at which the far edge has none. Its forces give DIF of RAND. The strains are
// formed in single precision as the iteration forms them; u itself is carried
// in double precision, so that a root search on it is not cut short where the
// single-precision steps of u near 2 are coarser than the balance needs.
bool Equilibrium::ultimate_plane(double u, float edge) {
    rec::VERF& vf = s_.verf;
    const float uf = static_cast<float>(u);
    if (uf <= 1.0f) {
        vf.RD = uf * RDG;
        vf.RZ = RZG;
    } else {
        vf.RD = RDG;
        vf.RZ = RZG + (uf - 1.0f) * (edge - RZG);
    }
    if (vf.RZ - vf.RD <= 1.0e-7f) return false;
    return plane_forces(s_, v_, w_) == PlaneStatus::Ok;
}

// Balances the normal force at the present angle to the relative residual
// `tolerance`, starting from the plane of parameter u, and integrates the inner moments of the
// balanced plane.
Balance Equilibrium::balance_at_angle(double& u, float& dwi, float tolerance, bool finely) {
    rec::VERF& vf = s_.verf;
    turn();
    if (w_.HH <= 0.0f || s_.idex.DD <= 0.0f) return Balance::Failed;
    const float edge = far_edge_zero_steel(RDG);
    // The residual as a share of the sum of the force magnitudes of its plane;
    // it falls as u grows (more compression), so the root is bracketed on the
    // side its sign gives, and taken where it balances N to the force
    // tolerance, as the deformation state does, never only to a fraction of
    // the forces.
    auto residual = [&](double x, float& g) {
        if (!ultimate_plane(x, edge)) return false;
        g = relative_residual();
        return true;
    };
    const double a = std::clamp(u, 0.0, 2.0);
    float g0 = 0.0f;
    if (!residual(a, g0)) return Balance::Failed;
    const Solved root = bracket_and_solve(a, g0 > 0.0f ? 0.01 : -0.01, 0.0, 2.0, tolerance,
                                          kMaxExpansions, kMaxForceSteps, residual);
    // No plane of the phase balances N at this angle.
    if (root.status == Solve::Bound) return Balance::NoPlane;
    if (root.status != Solve::Reached) return Balance::Failed;
    u = root.x;
    if (finely && !balance_finely(
                      u, root.g, root.g > 0.0f ? 1.0e-6 : -1.0e-6, 0.0, 2.0,
                      [](float g) { return std::fabs(g) <= kFineForceTolerance; },
                      kMaxExpansions + 8, kMaxForceSteps, residual))
        return Balance::Failed;
    zone_moments(s_, w_);
    inner_moments(s_, w_);
    if (vf.TMX == 0.0f && vf.TMY == 0.0f) return Balance::Failed;
    dwi = direction_difference();
    return Balance::Ok;
}

// A bracket [a, b] of an angle difference whose values da and db have opposite
// signs, narrowed by bisection until they lie less than kSmoothSpan apart: the
// direction of the inner moment may turn by up to half a turn between two
// planes of a coarse scan (a slender section bent near its own plane, whose
// moment turns steeply as the neutral axis passes the section's thin axis), and
// then passes either the load direction or the opposite one; regula falsi on a
// bracket with one end that far off approaches the root only slowly. False
// where the direction passes the opposite one (the difference jumps by a whole
// turn where the bracket cannot be narrowed further) or a value cannot be
// formed.
template <class Fn>
bool narrow_to_crossing(float& a, float& da, float& b, float& db, Fn difference) {
    constexpr float kHalfTurn = 3.14159265f;
    for (int i = 0; i < kMaxNarrowing && std::fabs(db - da) >= kSmoothSpan; ++i) {
        const float m = 0.5f * (a + b);
        if (!(std::fabs(b - a) > kAngleFloor)) break;
        float dm = 0.0f;
        if (!difference(m, dm)) return false;
        if (dm * da < 0.0f) {
            b = m;
            db = dm;
        } else {
            a = m;
            da = dm;
        }
    }
    return std::fabs(db - da) < kHalfTurn;
}

// Refines the accepted plane. Kept: no plane in the load direction was found
// and the accepted one stays (it is not stored as a limit state); NoPlane: no
// plane of the phase's limits balances the normal force at the accepted angle
// nor at any angle around it; Untried: a load without moment or a uniform
// strain, which has no direction to meet.
Refined Equilibrium::refine_limit_state() {
    rec::VERF& vf = s_.verf;
    if (no_load_moment() || uniform_plane || T == 0.0f) return Refined::Untried;
    // The planes of the refinement turn the section with each coordinate
    // rounded once: near the weak axis of a long thin slab under tension the
    // direction of the moment turns by about a radian per 2e-6 rad of the
    // neutral-axis angle, and the single-precision turn scattered it by some
    // 5e-3 rad between neighbouring angles, more than the tolerance sought.
    const ExactTurn exact_turn(exact_turn_);
    direction_jump_ = 0.0f;
    // The accepted plane, to go back to when the refinement finds no better one.
    const SearchState accepted = search_state();
    auto back_to_accepted = [&](Refined r) {
        restore(accepted);
        inner_moments(s_, w_);
        DWI = direction_difference();
        T = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
        vf.TM = T;
        return r;
    };
    // Parameter of the accepted plane.
    float uf = 1.0f;
    if (vf.RZ >= RZG && RDG != 0.0f) {
        uf = vf.RD / RDG;
    } else {
        const float edge = far_edge_zero_steel(RDG);
        if (edge != RZG) uf = 1.0f + (RZG - vf.RZ) / (RZG - edge);
    }
    double u = static_cast<double>(uf);
    const double u_acc = u;
    // The last two planes evaluated: their angle differences and moments, from
    // which the change of the moment with the direction is estimated.
    float d_last = 0.0f, t_last = 0.0f, d_before = 0.0f, t_before = 0.0f;
    int evaluated = 0;
    auto record = [&](float d) {
        d_before = d_last;
        t_before = t_last;
        d_last = d;
        t_last = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
        ++evaluated;
    };
    auto met = [&](float d) {
        const float ad = std::fabs(d);
        if (ad <= kAngleFloor) return true;
        if (ad > kAngleTolerance || evaluated < 2) return false;
        // Two planes closer than the resolution of the direction.
        if (std::fabs(d_last - d_before) <= kAngleFloor) return true;
        const float slope = std::fabs((t_last - t_before) / (d_last - d_before));
        return ad * slope <= kMomentShare * t_last;
    };
    // The angle is carried as an offset from the angle `base`, so that it is
    // resolved as finely near 180 degrees as near 0.
    // The accepted angle may itself have finer digits than BETA.
    float base = vf.BETA;
    float t_base = static_cast<float>(
        std::remainder(angle_ - static_cast<double>(base), 2.0 * static_cast<double>(pi())));
    // The plane nearest to the load direction met so far, and the nearest
    // planes on either side of it (angle and moment).
    float best_d = 1.0e30f, best_base = base, best_t = t_base;
    double best_u = u;
    struct Side {
        bool have = false;
        float d = 0.0f, base = 0.0f, t = 0.0f, m = 0.0f;
    } side_of[2];
    float tolerance = kForceTolerance;
    // Whether the planes are balanced to the finer force tolerance as well.
    bool finely = true;
    // The angle (base + t_now) and the parameter's start of the plane formed
    // last.
    float t_now = t_base;
    double u_now = u;
    auto difference = [&](float t_in, float& d) {
        const double u_in = u;
        const float t = t_base + t_in;
        set_angle(base, t, false);
        if (balance_at_angle(u, d, tolerance, finely) != Balance::Ok) return false;
        t_now = t;
        u_now = u_in;
        record(d);
        if (std::fabs(d) < best_d) {
            best_d = std::fabs(d);
            best_base = base;
            best_t = t;
            best_u = u_in;
        }
        Side& sd = side_of[d < 0.0f ? 1 : 0];
        if (!sd.have || std::fabs(d) < std::fabs(sd.d)) sd = {true, d, base, t, t_last};
        return true;
    };
    // The direction of the inner moment jumps across the load direction
    // between two planes that no angle can separate further, while their
    // moments agree within the share kRoundingShare: the jump is the rounding of
    // the moment, which on a slender section bent near its own plane is the
    // small difference of the large moments of its forces, and the direction
    // cannot be resolved more finely than that jump.
    auto unresolvable = [&]() {
        if (!side_of[0].have || !side_of[1].have) return false;
        const Side& a = side_of[0];
        const Side& b = side_of[1];
        const float gap = std::fabs((a.base - b.base) + (a.t - b.t));
        return gap <= kAngleFloor && std::fabs(a.m - b.m) <= kRoundingShare * std::max(a.m, b.m);
    };
    // Where the moment's change with the direction cannot be resolved to the
    // finer target, the plane nearest to the load direction is taken when it
    // lies within the angle tolerance, or within the iteration's own angle
    // tolerance where the direction cannot be resolved more finely.
    // Where the direction jumps across the load direction between two planes
    // that no angle separates, the jump is its resolution: a finer angle
    // tolerance (the very tight limits) cannot be met by any plane, and the
    // nearest plane is taken within the jump (at most kJumpCeiling).
    // Where no route has found a plane in the load direction, the direction of
    // the planes may turn back just short of it (a fold: an L wall under 0.9 of
    // its tensile capacity, whose planes come within 1.5e-4 rad of the load
    // direction and turn back); the nearest plane is taken where it lies
    // within the resolution of the direction under a high tension, which the
    // check of the printed plane allows every limit set.
    auto nearest_within = [&](bool fold = false) {
        const bool straddled = unresolvable();
        float within = best_d <= kAngleTolerance ? kAngleTolerance : h_.DIFWI;
        if (straddled)
            within =
                std::max(within, std::min(std::fabs(side_of[0].d - side_of[1].d), kJumpCeiling));
        if (fold) within = kDirectionResolution;
        if (best_d > within || (within > kAngleTolerance && !straddled && !fold)) return false;
        const float base_was = base, t_base_was = t_base;
        base = best_base;
        t_base = 0.0f;
        u = best_u;
        float d = 0.0f;
        if (difference(best_t, d) && std::fabs(d) <= within) {
            if (straddled) direction_jump_ = within;
            return true;
        }
        base = base_was;
        t_base = t_base_was;
        return false;
    };
    // The nearest planes on either side of the load direction, searched again
    // between them with the angle carried as an offset from one of them: far
    // from the angle the search started from, a single-precision offset
    // resolves the angle only to some tenths of a millionth of a radian, too
    // coarse where the direction of the moment turns steeply with the angle (a
    // slab bent close to its own plane under a high tension).
    auto rebased_bracket = [&]() {
        if (!side_of[0].have || !side_of[1].have) return false;
        const Side a = side_of[0], b = side_of[1];
        const double at_a = static_cast<double>(a.base) + static_cast<double>(a.t);
        const double at_b = static_cast<double>(b.base) + static_cast<double>(b.t);
        if (!(std::fabs(at_b - at_a) <= static_cast<double>(kRebasedSpan))) return false;
        base = static_cast<float>(at_a);
        t_base = static_cast<float>(at_a - static_cast<double>(base));
        float tb = static_cast<float>(at_b - at_a), db = b.d;
        return illinois(0.0f, a.d, tb, db, kMaxAngleSteps, difference, met) == Root::Reached ||
               nearest_within();
    };
    float d0 = 0.0f;
    const Balance first = balance_at_angle(u, d0, tolerance);
    // From the accepted plane: secant steps on the angle, or the nearest plane
    // where it lies within the tolerances.
    auto secants_from = [&](float d) {
        float t = 0.0f;
        return angle_search(
                   d, -std::clamp(d, -0.3f, 0.3f), kMaxAngleSteps, difference,
                   [](float x) { return x; }, met, t) ||
               nearest_within();
    };
    auto from_accepted_plane = [&]() {
        record(d0);
        best_d = std::fabs(d0);
        return std::fabs(d0) <= kAngleFloor || secants_from(d0);
    };
    // The same search again from the accepted plane with the force balanced
    // more finely, before the walk around the circle, which may find another
    // plane in the load direction (the smaller of two) first.
    auto from_accepted_plane_finely = [&]() {
        tolerance = kFineForceTolerance;
        u = u_acc;
        float d = 0.0f;
        const bool found = difference(0.0f, d) && (met(d) || secants_from(d));
        tolerance = kForceTolerance;
        return found;
    };
    // The deepest dips of the direction difference that the walk around the
    // circle passed.
    DeepestDips<kMaxDips> dips;
    auto around_circle = [&]() {
        bool reached = false;
        // Around the circle from the load direction, on both sides: the nearest
        // angle at which the direction difference changes its sign (not by a
        // wrap of a whole turn), then regula falsi within that bracket.
        base = vf.ALFA;
        t_base = 0.0f;
        CircleWalk walk;
        walk.steps_per_turn = kAngleScan;
        walk.last_step = kAngleScan / 2;
        walk.alternate = true;
        const float reach = 1.0e30f;
        // The last two angles with a value on either side of the load direction,
        // and the dips of the direction difference the walk has passed.
        struct Past {
            int n = 0;
            float t[2] = {0.0f, 0.0f}, d[2] = {0.0f, 0.0f};
        } past[2];
        auto note_dip = [&](const Past& p, float t, float d) {
            if (is_dip(p.d[0], p.d[1], d)) dips.note({p.t[0], p.d[0], p.t[1], p.d[1], t, d});
        };
        walk_circle(
            walk, pi(), reach,
            [&](float t, float& d) {
                u = u_acc;
                if (!difference(t, d)) {
                    past[t < 0.0f ? 1 : 0].n = 0;
                    return false;
                }
                for (int side = 0; side < 2; ++side) {
                    if (t != 0.0f && (side == 1) != (t < 0.0f)) continue;
                    Past& p = past[side];
                    if (p.n == 2) {
                        note_dip(p, t, d);
                        p.t[0] = p.t[1];
                        p.d[0] = p.d[1];
                    }
                    const int k = p.n == 2 ? 1 : p.n++;
                    p.t[k] = t;
                    p.d[k] = d;
                }
                return true;
            },
            met,
            [&](float, float) {
                reached = true;
                return Walk::End;
            },
            [&](float a, float da, float b, float& db) {
                const float t = b;
                const bool crossing = narrow_to_crossing(a, da, b, db, difference);
                const Root root = crossing ? illinois(a, da, b, db, kMaxAngleSteps, difference, met)
                                           : Root::NotReached;
                reached = root == Root::Reached || nearest_within();
                if (reached) return Walk::End;
                // The bracket's end again for the walk to go on from.
                u = u_acc;
                if (!difference(t, db)) db = 0.0f;
                return Walk::Next;
            },
            // A plane in the load direction may lie between the last angle of
            // the walk with a plane that balances N and the angles without one
            // (an L wall of unequal legs under a high tension, whose planes end
            // where the compressed zone would leave the short leg): the border
            // is bisected, and a change of sign met is solved as above.
            [&](float a, float da, float b) {
                return bisect_border(
                    a, da, b, kMaxBorderSteps, difference, met,
                    [&](float, float) {
                        reached = true;
                        return Walk::End;
                    },
                    [&](float lo, float d_lo, float m, float d_m) {
                        const bool crossing = narrow_to_crossing(lo, d_lo, m, d_m, difference);
                        reached = (crossing && illinois(lo, d_lo, m, d_m, kMaxAngleSteps,
                                                        difference, met) == Root::Reached) ||
                                  nearest_within();
                        return reached ? Walk::End : Walk::Next;
                    },
                    [](float, float) {});
            },
            [](int) {});
        return reached;
    };
    // Between two steps of the walk the direction difference may come close
    // to zero without changing its sign: the direction may pass the load
    // direction and come back within one step (a deck bent in the plane of
    // its slab, whose moment turns little with the angle). The deepest dips
    // are searched by golden sections for a change of sign: a plane met on the
    // way is handed to `at_root`, a change of sign found to `in_bracket`.
    auto search_dip = [&](const DeepestDips<kMaxDips>::Dip& p, auto at_root, auto in_bracket) {
        const float sg = p.d2 > 0.0f ? 1.0f : -1.0f;
        constexpr float kGolden = 0.381966f;
        float a = p.t1, b = p.t2, c = p.t3, fa = p.d1, fb = p.d2, fc = p.d3;
        u = u_acc;
        for (int i = 0; i < kDipSteps; ++i) {
            const bool left = std::fabs(b - a) > std::fabs(c - b);
            const float x = left ? b - kGolden * (b - a) : b + kGolden * (c - b);
            float fx = 0.0f;
            if (!difference(x, fx)) return false;
            if (met(fx)) return at_root();
            // The change of sign between x and b, and the one beyond x towards
            // the far end of the dip, where the direction comes back.
            if (fx * sg < 0.0f) return in_bracket(x, fx, b, fb, left ? a : c, left ? fa : fc);
            if (fx * sg < fb * sg) {
                if (left) {
                    c = b;
                    fc = fb;
                } else {
                    a = b;
                    fa = fb;
                }
                b = x;
                fb = fx;
            } else if (left) {
                a = x;
                fa = fx;
            } else {
                c = x;
                fc = fx;
            }
        }
        return false;
    };
    auto in_deepest_dips = [&]() {
        for (int k = 0; k < dips.count; ++k)
            if (search_dip(
                    dips.dips[static_cast<std::size_t>(k)], [] { return true; },
                    [&](float x, float fx, float b, float fb, float, float) {
                        return illinois(x, fx, b, fb, kMaxAngleSteps, difference, met) ==
                                   Root::Reached ||
                               nearest_within();
                    }) ||
                rebased_bracket())
                return true;
        return false;
    };
    // No plane of the limits balances N at the accepted angle: the planes that
    // do, under a high tension, may lie at other angles of the neutral axis
    // (an L wall of unequal legs, a wall with a duct bent near its own plane),
    // which the walk around the circle seeks. Where it finds none, the
    // state would compress (or stretch) the whole section.
    // The routes in their order: from the accepted plane, with the force
    // balanced as the iteration balances it and then more finely; the walk
    // around the circle from the load direction (its brackets and the borders
    // of the angles with a balanced plane); the nearest planes on either side
    // of the load direction searched again between them; the dips of the
    // direction difference between steps of the walk; the nearest plane at a
    // fold of the direction.
    const bool reached =
        (first == Balance::Ok && (from_accepted_plane() || from_accepted_plane_finely())) ||
        around_circle() || rebased_bracket() || in_deepest_dips() || nearest_within(true);
    if (!reached && first == Balance::NoPlane) return back_to_accepted(Refined::NoPlane);
    // Where no plane was brought to the load direction, the accepted plane is
    // kept unrefined and not stored. (It may point in the load direction only
    // within the force tolerance of the iteration: near the tensile capacity
    // the direction of an L wall's moment turns by 0.1 rad per percent of N,
    // and where no balanced plane points in the load direction such a plane
    // carried the load only unbalanced.)
    if (!reached) return back_to_accepted(Refined::Kept);
    // Of two planes in the load direction a few thousandths of a radian apart
    // (under tension up to 0.3 rad), the one with the larger moment: under a
    // high tension the curve of the limit moments at the normal force need not
    // enclose the origin, a load direction that meets it crosses it twice, and
    // the section carries that direction between the two crossings, up to the
    // larger moment. Which of the two a search reaches depends on where it
    // starts (the limit set's tolerance; the load direction: an L wall bent
    // next to its long leg's direction has its two planes 0.1 to 0.27 rad
    // apart), the larger does not.
    {
        const SearchState found = search_state();
        const float base_found = base, t_found = t_now, d_found = d_last;
        const double u_found = u_now;
        float larger = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY) * (1.0f + kLargerShare);
        // Under compression the plane whose neutral axis lies in the load
        // direction (the symmetric plane of a load on a symmetry axis) is kept
        // against planes farther than 0.01 rad.
        const bool symmetric = std::fabs(std::remainder(static_cast<double>(base_found) +
                                                            static_cast<double>(t_found) -
                                                            static_cast<double>(vf.ALFA),
                                                        2.0 * std::numbers::pi)) <= kSymmetricAngle;
        const std::size_t nearby = s_.last.ANK <= 0.0f && symmetric
                                       ? kNearbyOffsetsUnderCompression
                                       : kNearbyOffsets.size() + kFarOffsets;
        bool other = false;
        SearchState other_state = found;
        // The present plane, where its moment is the largest so far.
        auto candidate = [&]() {
            const float m = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
            if (m > larger) {
                larger = m;
                other_state = search_state();
                other = true;
            }
            return true;
        };
        // A change of sign between the angles lo and hi taken to its root; where
        // the direction next to the root scatters by more than the finer target
        // (the moment the small difference of the large moments of the steel
        // forces under a high tension), the plane of the bracket nearest to the
        // load direction within the iteration's own angle tolerance.
        auto take_crossing = [&](float lo, float d_lo, float hi, float d_hi) {
            float near_t = std::fabs(d_lo) < std::fabs(d_hi) ? lo : hi;
            float near_d = std::min(std::fabs(d_lo), std::fabs(d_hi));
            auto nearest = [&](float t, float& d) {
                if (!difference(t, d)) return false;
                if (std::fabs(d) < near_d) {
                    near_d = std::fabs(d);
                    near_t = t;
                }
                return true;
            };
            const Root root = narrow_to_crossing(lo, d_lo, hi, d_hi, nearest)
                                  ? illinois(lo, d_lo, hi, d_hi, kMaxAngleSteps, nearest, met)
                                  : Root::Failed;
            float dn = 0.0f;
            if (root == Root::Reached || (root == Root::NotReached && near_d <= h_.DIFWI &&
                                          difference(near_t, dn) && std::fabs(dn) <= h_.DIFWI))
                candidate();
            return true;
        };
        // Two planes closer than a step of the walk leave no change of sign
        // between its steps, but a dip of the direction difference towards the
        // load direction (a T beam under compression bent a degree from its
        // symmetry axis has two 0.012 rad apart, 0.16 % apart in their moments,
        // and a third 0.84 rad from them, 6.4 % smaller; bent 1.75 degrees from
        // it, another has two 0.023 rad apart, 0.8 % apart): both crossings of
        // a dip are solved.
        DeepestDips<kMaxDips> walk_dips;
        for (const float sg : {-1.0f, 1.0f}) {
            base = base_found;
            t_base = t_found;
            u = u_found;
            // The last angles of the walk with a balanced plane in a row.
            int run = 1;
            float t1 = 0.0f, d1 = 0.0f, a = 0.0f, da = d_found;
            float off = 0.0f;
            for (std::size_t i = 0; i < nearby; ++i) {
                // Where the last plane's moment points far from the load
                // direction, the walk takes longer steps.
                off = i < kNearbyOffsets.size()
                          ? kNearbyOffsets[i]
                          : off + (run < 1 || std::fabs(da) < kWideDirection ? 1.0f
                                   : std::fabs(da) < 2.0f * kWideDirection   ? 2.0f
                                                                             : 4.0f) *
                                      kFarStep;
                if (off > nearby_offset(kNearbyOffsets.size() + kFarOffsets - 1)) break;
                float b = sg * off, db = 0.0f;
                // The steps of the walk only look for a change of sign or a
                // dip: their planes are balanced to the force tolerance of the
                // iteration; the crossings found are solved with the finer
                // balance.
                finely = false;
                const bool balanced = difference(b, db);
                finely = true;
                // An angle without a balanced plane (under a high tension the
                // planes of the limit strains exist over parts of the circle
                // only) ends the row; the walk goes on beyond it.
                if (!balanced) {
                    run = 0;
                    continue;
                }
                // The first offset lies on the found plane's own side of its
                // root, or a crossing beyond it is that plane's own root (the
                // found plane lies within the tolerance of the angle, not on
                // its root). A crossing of the opposite direction, or one that
                // cannot be solved, is passed.
                if (run >= 1 && i > 0 && da * db < 0.0f) take_crossing(a, da, b, db);
                if (run >= 2 && i > 1 && is_dip(d1, da, db)) walk_dips.note({t1, d1, a, da, b, db});
                t1 = a;
                d1 = da;
                a = b;
                da = db;
                ++run;
            }
        }
        base = base_found;
        t_base = t_found;
        for (int k = 0; k < walk_dips.count; ++k)
            search_dip(walk_dips.dips[static_cast<std::size_t>(k)], candidate,
                       [&](float x, float fx, float b, float fb, float far, float f_far) {
                           take_crossing(x, fx, b, fb);
                           return take_crossing(x, fx, far, f_far);
                       });
        restore(other ? other_state : found);
        inner_moments(s_, w_);
    }
    DWI = direction_difference();
    h_.ADWI = std::fabs(DWI);
    T = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
    vf.TM = T;
    return Refined::Refined;
}

}  // namespace glgew_detail
