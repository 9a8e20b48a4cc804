// The limit states in the direction of the load. The angle iteration accepts a
// plane once the direction of its inner moment lies within the angle tolerance
// of the load direction and its normal force within the force tolerance; where
// the direction of the inner moment turns slowly with the neutral axis (the
// flange of a T beam), planes within those tolerances differ in their moment
// by several per cent. From the accepted plane of the ultimate limit state and
// of the limit moment the state is refined to the plane of the phase's limit
// strains whose inner force equals the normal force and whose inner moment
// points in the load direction.
#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

namespace {

// Angle difference (radians) and relative force residual of the refined state.
constexpr float kAngleTolerance = 1.0e-4f;
constexpr float kForceTolerance = 1.0e-5f;
constexpr int kMaxAngleSteps = 16;
constexpr int kMaxForceSteps = 40;

}  // namespace

// Sets the neutral-axis angle base + offset, brought into (-pi, pi] where `wrap`
// asks for it; the turned section uses the pair while BETA is that angle.
void Equilibrium::set_angle(float base, float offset, bool wrap) {
    const float b = wrap ? wrapped(base + offset, pi()) : base + offset;
    s_.verf.BETA = b;
    w_.beta_base = base;
    w_.beta_offset = offset;
    w_.beta_of = b;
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
// at which the far edge has none. Its forces give DIF of RAND.
bool Equilibrium::ultimate_plane(float u, float edge) {
    rec::VERF& vf = s_.verf;
    if (u <= 1.0f) {
        vf.RD = u * RDG;
        vf.RZ = RZG;
    } else {
        vf.RD = RDG;
        vf.RZ = RZG + (u - 1.0f) * (edge - RZG);
    }
    if (vf.RZ - vf.RD <= 1.0e-7f) return false;
    return plane_forces(s_, v_, w_) == PlaneStatus::Ok;
}

// Balances the normal force at the present angle, starting from the plane of
// parameter u, and integrates the inner moments of the balanced plane.
Balance Equilibrium::balance_at_angle(float& u, float& dwi) {
    rec::VERF& vf = s_.verf;
    const rec::RAND& r = s_.rand;
    turn_section(s_, v_, w_);
    if (w_.HH <= 0.0f || s_.idex.DD <= 0.0f) return Balance::Failed;
    const float edge = far_edge_zero_steel(RDG);
    auto residual = [&](float x, float& g) {
        if (!ultimate_plane(x, edge)) return false;
        g = r.DIF;
        return std::isfinite(g);
    };
    auto converged = [&](float g) {
        const float scale = std::fabs(vf.DB) + std::fabs(vf.Z) + std::fabs(vf.ZB) +
                            std::fabs(s_.last.ANK) + s_.einh.FKR * 0.001f;
        return std::fabs(g) <= kForceTolerance * scale;
    };
    // The residual falls as u grows (more compression): bracket its zero, then
    // regula falsi with the Illinois modification.
    float a = std::clamp(u, 0.0f, 2.0f);
    float ga = 0.0f;
    if (!residual(a, ga)) return Balance::Failed;
    float b = a;
    if (!converged(ga)) {
        float du = ga > 0.0f ? 0.01f : -0.01f;
        float gb = ga;
        for (int i = 0;; ++i) {
            b = std::clamp(a + du, 0.0f, 2.0f);
            // No plane of the phase balances N at this angle.
            if (b == a) return Balance::NoPlane;
            if (i > 12 || !residual(b, gb)) return Balance::Failed;
            if (converged(gb) || ga * gb < 0.0f) break;
            a = b;
            ga = gb;
            du *= 2.0f;
        }
        if (!converged(gb)) {
            const Root root = illinois(a, ga, b, gb, kMaxForceSteps, residual, converged);
            if (root == Root::Failed) return Balance::Failed;
            // The last plane must balance N to the accuracy its strains can carry.
            const float scale = std::fabs(vf.DB) + std::fabs(vf.Z) + std::fabs(s_.last.ANK);
            if (root == Root::NotReached && std::fabs(gb) > 1.0e-3f * scale) return Balance::Failed;
        }
    }
    u = b;
    zone_moments(s_, w_);
    inner_moments(s_, w_);
    if (vf.TMX == 0.0f && vf.TMY == 0.0f) return Balance::Failed;
    dwi = direction_difference();
    return Balance::Ok;
}

// Refines the accepted plane. Kept: no refined plane was found and the
// accepted one stays; NoPlane: no plane of the phase's limits balances the
// normal force at the accepted angle; Untried: a load without moment or a
// uniform strain, which has no direction to meet.
Refined Equilibrium::refine_limit_state() {
    rec::VERF& vf = s_.verf;
    if (no_load_moment() || uniform_plane || T == 0.0f) return Refined::Untried;
    // The accepted plane, to go back to when the refinement finds no better one.
    const float beta_acc = vf.BETA, rd_acc = vf.RD, rz_acc = vf.RZ;
    auto back_to_accepted = [&]() {
        vf.BETA = beta_acc;
        vf.RD = rd_acc;
        vf.RZ = rz_acc;
        turn_section(s_, v_, w_);
        if (plane_forces(s_, v_, w_) != PlaneStatus::Ok) return Refined::Kept;
        zone_moments(s_, w_);
        inner_moments(s_, w_);
        DWI = direction_difference();
        T = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
        vf.TM = T;
        return Refined::Kept;
    };
    // Parameter of the accepted plane.
    float u = 1.0f;
    if (vf.RZ >= RZG && RDG != 0.0f) {
        u = vf.RD / RDG;
    } else {
        const float edge = far_edge_zero_steel(RDG);
        if (edge != RZG) u = 1.0f + (RZG - vf.RZ) / (RZG - edge);
    }
    // The angle is carried as an offset from the accepted one, so that it is
    // resolved as finely near 180 degrees as near 0.
    const float b0 = vf.BETA;
    float d0 = 0.0f;
    const Balance first = balance_at_angle(u, d0);
    if (first != Balance::Ok) {
        back_to_accepted();
        return first == Balance::NoPlane ? Refined::NoPlane : Refined::Kept;
    }
    if (std::fabs(d0) > kAngleTolerance) {
        auto difference = [&](float t, float& d) {
            set_angle(b0, t, false);
            return balance_at_angle(u, d) == Balance::Ok;
        };
        float t = 0.0f;
        if (!angle_search(
                d0, -std::clamp(d0, -0.3f, 0.3f), kMaxAngleSteps, difference,
                [](float d) { return d; }, [](float d) { return std::fabs(d) <= kAngleTolerance; },
                t))
            return back_to_accepted();
    }
    DWI = direction_difference();
    h_.ADWI = std::fabs(DWI);
    T = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
    vf.TM = T;
    return Refined::Refined;
}

}  // namespace glgew_detail
