// States A.1 to A.9.6: the angle iteration.
#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

// ---------------------------------------------------------------- angle iteration

St Equilibrium::angle_eval() {
    // Measures how far the inner moment points away from the load direction and picks the state
    // that judges it. T, DWI and ADWI set here are what the decision and step methods below work
    // with.
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    T = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
    if (vf.TMX == 0.0f && vf.TMY == 0.0f) {
        // No inner moment: the phase ends at once.
        vf.GAMA = 0.0f;
        DWI = vf.BETA - vf.ALFA;
        vf.TM = 1.0e-6f;
        return St::Bookkeep;
    }
    // A positive LUMK_ reverses both components, which shifts the direction by half a turn; the
    // correction by pi below belongs to this.
    vf.GAMA = LUMK_ > 0 ? std::atan2(-vf.TMY, -vf.TMX) : std::atan2(vf.TMY, vf.TMX);
    // Rounding noise in TMY is cut to exactly zero, so that the later comparison of the difference
    // with zero can succeed.
    if (std::fabs(vf.GAMA) <= 1.0e-6f) vf.GAMA = 0.0f;
    DWI = (vf.BETA + vf.GAMA) - vf.ALFA;
    // Brings the difference back near zero: ALFA = -3.0 and BETA + GAMA = 0.15 give 3.15, and
    // after subtracting pi about 0.008.
    if (LUMK_ > 0) DWI = vf.ALFA <= 0.0f ? DWI - pi() : DWI + pi();
    h_.ADWI = std::fabs(DWI);
    if (LI > 0) protocol_angle_step(s, w_, LBR, DWI, h_.DIFWI);

    // A negative LWW means that the best angle is being recomputed, so the result is handed back
    // before any test could turn the axis again.
    if (LWW < 0) return St::BestRecomputed;
    if (no_load_moment()) {
        if (LUMK_ > 0) {
            vf.TM = vf.TMX;
            if (std::fabs(vf.TM) > 2.0f * s.einh.FKR) return St::PhaseEnd;
            return St::MomentCheck;
        }
        return St::AngleDecide;
    }
    if (MDIF == 0) return St::AngleDecide;
    return St::MomentPlane;
}

St Equilibrium::angle_decide() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (LBR == 1) {
        if (LUMK_ == 1) return St::Turned1;
        if (LUMK_ >= 2) return St::Turned2;
        return St::DeformDecide;
    }
    const float RM = vf.RM;
    const float ADWI = h_.ADWI;
    // An angle difference of exactly zero cannot be improved by turning.
    if (ADWI == 0.0f) return St::PhaseEnd;
    // The secant stage is armed only close to the target: the truncation admits differences below
    // 0.011 rad, about 0.6 degrees.
    if (LDWU == 0 && itrunc(1000.0f * ADWI) <= 10) {
        if (itrunc(1000.0f * (T / RM - 1.0f)) <= 50) LDWU = -1;
        if (T < RM && h_.TMM > RM) LDWU = -1;
    }
    // The comparison is in whole units. With a factor of 1000 and a tolerance of 2, a difference
    // of 0.0029 still passes and 0.0031 does not.
    if (static_cast<float>(itrunc(h_.FAKWW * ADWI)) > h_.DIFWW) {
        // Angle not yet within the tolerance.
        if (LDWU == 1) {
            // Continuation of the secant stage.
            LDWU = 2;
            vf.TM = T;
            // The last two moments lie on either side of RM, so the step is shortened in
            // proportion: RM = 100, TM = 104 and TMM = 94 give 4/10 of it.
            if ((vf.TM - RM) * (h_.TMM - RM) < 0.0f) {
                h_.DELWI = h_.DELWI * std::fabs((vf.TM - RM) / (vf.TM - h_.TMM));
                LDWU = 3;
            }
            return St::UpdateAgainst;
        }
        if (LDWU == 3) {
            // The step of the secant stage, against the angle difference. Where
            // the difference changes its sign, the step is halved: a step of the
            // same size would only return to the angle before it.
            if (h_.DWA * DWI < 0.0f) h_.DELWI = 0.5f * h_.DELWI;
            return St::UpdateAgainst;
        }
        return h_.DWA * DWI < 0.0f ? St::SignChange : St::SameSign;
    }
    // Angle within the tolerance.
    vf.TM = T;
    const float TMM = h_.TMM;
    if (static_cast<float>(nint(std::fabs(s.steu.FAKZ * (vf.TM / RM - 1.0f)))) <= s.steu.DIFZ)
        return St::PhaseEnd;
    if (LDWU == 0) return St::PhaseEnd;
    if (LDWU < 0) {
        // Ends the phase when both moments lie on the same side of RM and the previous one was at
        // least as close, since further turning brings no gain.
        if ((vf.TM - RM) * (TMM - RM) > 0.0f &&
            itrunc(1000.0f * std::fabs(TMM - RM) / s.einh.FKR) <=
                itrunc(1000.0f * std::fabs(vf.TM - RM) / s.einh.FKR))
            return St::PhaseEnd;
        if (itrunc(1000.0f * std::fabs(vf.TM / RM - 1.0f)) > 30) return St::PhaseEnd;
        // Secant stage.
        LDWU = 1;
        h_.DWU = DWI;
        DAFDBZ = s.rand.DIF;
        if (LWK < 1) return St::UpdateAgainst;
        if ((vf.TM - RM) * (TMM - RM) > 0.0f) {
            h_.DELWI = h_.ADWI / 2.0f;
            LWK = 1;
            return h_.DWA * DWI > 0.0f ? St::UpdateAgainst : St::UpdateBack;
        }
        // RM lies between the last two passes, so the axis must go back by a part of the last
        // step. After a step against the difference, that means turning with DWI if its sign was
        // kept and against DWI if it changed.
        h_.DELWI = h_.DELWI * std::fabs((vf.TM - RM) / (vf.TM - TMM));
        LWK = -3;
        return h_.DWA * DWI > 0.0f ? St::UpdateBack : St::UpdateAgainst;
    }
    if (LDWU >= 2) return St::PhaseEnd;
    if ((vf.TM - RM) * (TMM - RM) <= 0.0f) {
        h_.DELWI = h_.DELWI / 2.0f;
        return h_.DWU * DWI >= 0.0f ? St::UpdateBack : St::UpdateAgainst;
    }
    if (std::fabs(TMM - RM) < std::fabs(vf.TM - RM)) return St::PhaseEnd;
    if ((h_.DWA < DWI && DWI < 0.0f) || (0.0f < DWI && DWI < h_.DWA)) return St::UpdateAgainst;
    return St::UpdateBack;
}

St Equilibrium::sign_change() {
    AnalysisState& s = s_;
    watch_halving();
    switch (LWK) {
        case 3:
            return St::Step2Deg;
        case 2:
            return St::StepFine;
        case 1: {
            const bool stalled = halving_stalled();
            // LWA and LW1 detect sign changes in consecutive passes. A first one at LW = 7 gives
            // LWA = 6 and LW1 = 1; the next counts on at LW = 8, but at LW = 9 the sum 6 + 2 no
            // longer fits and the count restarts.
            if (LW1 == 0) LWA = s.verf.LW - 1;
            ++LW1;
            if (LWA + LW1 != s.verf.LW) {
                LW1 = 0;
                if (!stalled) return St::StepFine;
            }
            if (LW1 > 2 || stalled) {
                // The third sign change in a row at the halving level, or a halving
                // level that circles without coming closer: widen the tolerance.
                s.steu.DIFW = static_cast<float>(itrunc(1.25f * s.steu.DIFW));
                if (static_cast<float>(itrunc(h_.FAKWW * h_.ADWI)) <= s.steu.DIFW)
                    return St::PhaseEnd;
                return St::Step04;
            }
            return St::StepFine;
        }
        case 0:
            // Each sign change goes down one level: 0.05, 0.01 and then 0.001 degrees. A further
            // change at the finest level ends in AngleFailure.
            h_.DELWI = pi() / 3600.0f;
            LWK = -1;
            return St::StepChosen;
        case -1:
            h_.DELWI = pi() / 18000.0f;
            LWK = -2;
            return St::StepChosen;
        case -2:
            h_.DELWI = pi() / 180000.0f;
            LWK = -3;
            if (DAFDBZ == 0.0f) DAFDBZ = s.rand.DIF;
            return St::StepChosen;
        default:
            return St::AngleFailure;
    }
}

St Equilibrium::same_sign() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    const float SR = (vf.RD + vf.RZ) - RZG - RDG;
    if (std::fabs(SR) <= 1.0e-6f && itrunc(1.1f * s.steu.DIFW) >= itrunc(h_.FAKWW * h_.ADWI)) {
        // Both edge strains on the limits of the phase: the angle is taken as it is.
        s.steu.DIFW = static_cast<float>(itrunc(1.1f * s.steu.DIFW));
        return St::PhaseEnd;
    }
    watch_halving();
    switch (LWK) {
        case 3:
            // The margins are in radians beyond the tolerance: with a tolerance of 0.002, the
            // coarse step needs a difference of at least 0.012 and the two-degree step 0.007.
            if (h_.ADWI - h_.DIFWW / h_.FAKWW - 0.01f >= 0.0f) return St::StepCoarse;
            return St::Step2Deg;
        case 2:
            return St::Step2Deg;
        case 1:
            h_.DELWI = h_.ADWI / 2.0f;
            LWK = 1;
            break;
        case 0:
            h_.DELWI = pi() / 450.0f;
            break;
        case -1:
            h_.DELWI = pi() / 3600.0f;
            break;
        case -2:
            h_.DELWI = pi() / 18000.0f;
            break;
        default:
            h_.DELWI = pi() / 180000.0f;
            if (DAFDBZ == 0.0f) DAFDBZ = s.rand.DIF;
            break;
    }
    return St::StepChosen;
}

St Equilibrium::step_2deg() {
    if (h_.ADWI - h_.DIFWW / h_.FAKWW - 0.005f >= 0.0f) return St::StepTwo;
    return St::StepFine;
}

St Equilibrium::step_fine() {
    // From two degrees upward the step returns to 0.4 degrees, even from a finer level; below that
    // the level decides.
    if (h_.ADWI >= pi() / 90.0f) {
        h_.DELWI = pi() / 450.0f;
        LWK = 0;
    } else if (LWK < 0) {
        h_.DELWI = pi() / 18000.0f;
        LWK = -2;
    } else if (LWK > 0) {
        h_.DELWI = h_.ADWI / 2.0f;
        LWK = 1;
    } else {
        h_.DELWI = pi() / 3600.0f;
        LWK = -1;
    }
    return St::StepChosen;
}

St Equilibrium::step_chosen() {
    if (LBR <= 0 && LDWI == 0) return St::UpdateAgainst;
    return St::StepChecks;
}

St Equilibrium::step_coarse() {
    h_.DELWI = pi() / 36.0f;
    // Five degrees are kept only if Q exceeds 27 at the angle they would lead to; otherwise
    // step_two() replaces them by two degrees.
    if (Q(beta_after(h_.DELWI)) <= 27) return St::StepTwo;
    return St::StepChosen;
}

St Equilibrium::step_two() {
    h_.DELWI = pi() / 90.0f;
    LWK = 2;
    // A difference of 3 degrees gives a step of 1.5 and enters the halving level.
    if (Q(beta_after(h_.DELWI)) <= 13 && h_.ADWI / 2.0f < h_.DELWI) {
        h_.DELWI = h_.ADWI / 2.0f;
        LWK = 1;
    }
    return St::StepChosen;
}

St Equilibrium::update_done() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    // Difference and moment of the finished pass are saved before the next one overwrites them;
    // the sign and secant tests compare against them.
    h_.DWA = DWI;
    ++vf.LW;
    h_.TMM = T;
    if (LUMK_ > 0) return St::AngleHead;
    if (std::fabs(vf.BETA - vf.ALFA) > pi() / 2.0f || vf.TMX * h_.TMA < 0.0f) {
        // The neutral axis would turn away from the load: reverse the bending direction.
        --vf.LW;
        if (LUMK_ >= -1) return St::SaveReversal;
        vf.TM = h_.TMV;
        return St::TurnHalf;
    }
    if (vf.TMX * h_.TMA > 0.0f) h_.TMA = vf.TMX;
    // From 1.4 rad, about 80 degrees, with LR = 0, the pass starts again from the full limits of
    // the phase instead of those derived from the last plane.
    if (vf.LR == 0 && std::fabs(vf.BETA) >= 1.4f) {
        r.RDZ = RZG;
        r.RDD = RDG;
        LDV = 0;
        return St::AngleHead;
    }
    const PassLimits p = limits_at_new_pass(r.LD, vf.LR, vf.RD, vf.RZ, r.RDD, r.RDZ, LDV, RDG,
                                            s.dehn.EC1, s.dehn.EC1U);
    r.RDD = p.RDD;
    r.RDZ = p.RDZ;
    LDV = p.LDV;
    return St::AngleHead;
}

}  // namespace glgew_detail
