// States D.1.1, D.1.2, D.5 to D.11 and F.22: the search for the deformation state.
#include <numbers>

#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

St Equilibrium::first_state() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    r.DIF = vf.TM - vf.RM;
    if (static_cast<float>(nint(FAKD * std::fabs(vf.RM / s.gren.GRENZM - 1.0f))) <= DDD)
        return St::EndTest;
    if (r.DIF == 0.0f) return St::EndTest;
    if (r.DIF > 0.0f) return St::AcceptSearch;
    // The moment is too small.
    if (h_.DIFWZZ != h_.DIFWZ && adopt_relaxed_tolerance()) return St::Ladder;
    if (std::fabs(r.RDD / s.dehn.EC1U - 1.0f) <= 1.0e-4f) return St::AcceptSearch;
    // The concrete limit one tenth of the concrete step more compressive.
    const float EC1 = s.dehn.EC1;
    if (std::fabs(r.RDD / EC1 - 1.0f) <= 0.001f) {
        r.RDD = static_cast<float>(itrunc(10000.001f * EC1)) * 1.0e-4f + 0.1f * s.dehn.EPSDK;
    } else {
        r.RDD = r.RDD + 0.1f * s.dehn.EPSDK;
    }
    if (r.RDD < s.dehn.EC1U) r.RDD = s.dehn.EC1U;
    RDG = r.RDD;
    return St::Restart;
}

St Equilibrium::end_test() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    const float DIF = s.rand.DIF;
    if (h_.DIFWZZ != h_.DIFWZ) {
        if (adopt_relaxed_tolerance()) return St::Ladder;
        s.steu.DIFW = h_.DIFWZ;
    }
    if (DVK_ <= 0) return St::End5;
    if (nint(FAKD / DDD) >= 1000 && vf.RD * vf.RZ > 0.0f &&
        static_cast<float>(rel_moment(DIF)) <= 2.0f * DDD)
        return St::End5;
    if (DIF >= 0.0f && LRTM == 0) return St::End5;
    if (itrunc(DDD / 5.0f) >= itrunc(FAKD * std::fabs(DIF / vf.RM))) return St::End5;
    return St::Stagnation;
}

St Equilibrium::end5() {
    if (LBR == 1 && s_.steu.LM == 0 && !final_plane_meets_load()) return St::NotFound;
    s_.verf.LR = s_.steu.LM >= 1 ? 7 : 5;
    return St::Finish;
}

// The plane of the record's strains and angle formed once more: its forces, its
// compressed zone and its moments, so that every value printed with it belongs
// to it. False where its zone cannot be formed or its moment is not finite.
bool Equilibrium::form_record_plane() {
    rec::VERF& vf = s_.verf;
    turn();
    if (vf.RZ - vf.RD <= 1.0e-7f) {
        vf.RZ = vf.RD;
        uniform_plane_forces(s_, v_, w_);
    } else {
        if (plane_forces(s_, v_, w_) != PlaneStatus::Ok) return false;
        zone_moments(s_, w_);
    }
    inner_moments(s_, w_);
    T = std::sqrt(vf.TMX * vf.TMX + vf.TMY * vf.TMY);
    if (!std::isfinite(T)) return false;
    if (LUMK_ <= 0) vf.TM = T;
    return true;
}

// Whether the plane formed last carries the load of the block it is printed
// in: the forces of its strains balance the normal force within three times
// the force tolerance of the limits (the most the force iteration accepts, in
// the uniform state) of the larger of its concrete and steel forces, its strains
// lie within the limit strains of the phase, and, unless the load has no moment
// or the plane no curvature, its moment points in the load direction within
// `direction_tolerance`.
bool Equilibrium::plane_carries_load(float direction_tolerance) {
    const rec::VERF& vf = s_.verf;
    const rec::DEHN& d = s_.dehn;
    const float force = std::max(std::fabs(vf.DB), std::fabs(vf.Z + vf.ZB)) + s_.einh.FKR * 0.001f;
    const float share = 3.0f * s_.steu.DIFZ / s_.steu.FAKZ;
    if (!(std::fabs(vf.DB + (vf.Z + vf.ZB) - s_.last.ANK) <= share * force)) return false;
    const float concrete = LBR == 0 ? d.EC2U : d.EC1U;
    const float steel = LBR == 0 ? d.ES2U : d.ES1U;
    constexpr float kStrainShare = 1.0e-4f;
    if (vf.RD < concrete * (1.0f + kStrainShare) || vf.RZ > steel * (1.0f + kStrainShare))
        return false;
    if (no_load_moment() || vf.RZ - vf.RD <= 1.0e-7f) return true;
    if (T == 0.0f) return false;
    DWI = direction_difference();
    return std::fabs(DWI) <= direction_tolerance;
}

// The check that every ultimate, limit-moment and deformation block passes
// before it is printed: the plane of its strains is formed once more and must
// carry the load. The direction is held to the angle tolerance of the limits
// (not finer than 0.001 rad, the resolution of the direction under a high
// tension, and never looser than 0.04 rad, so that a loose tolerance does not
// admit a plane turned away from the load); a deformation state to 0.04 rad, as
// its acceptance holds it.
bool Equilibrium::printed_plane_holds() {
    // BETA as printed carries the plane's angle to its last digit: summed in
    // single precision from an angle near a whole turn and its offset, it
    // rounds to some 5e-7 rad, and a long slab's moment turns by 0.04 rad
    // within 5e-8 rad next to its weak axis.
    rec::VERF& vf = s_.verf;
    vf.BETA = static_cast<float>(static_cast<double>(vf.BETA) +
                                 std::remainder(angle_ - static_cast<double>(vf.BETA),
                                                2.0 * std::numbers::pi));
    if (s_.printed_plane_seam != nullptr) s_.printed_plane_seam(vf);
    // A limit state's plane is formed as its refinement formed it: the section
    // turned exactly.
    const bool formed = [&] {
        if (LBR == 1) return form_record_plane();
        const ExactTurn exact_turn(exact_turn_);
        return form_record_plane();
    }();
    if (!formed) return false;
    constexpr float kDirectionCeiling = 0.04f;
    // A limit state taken within a jump of the direction across the load
    // direction is held to that jump, its resolution.
    const float tolerance =
        LBR == 1 ? kDirectionCeiling
                 : std::min(std::max({h_.DIFWI, kDirectionResolution, direction_jump_}),
                            kDirectionCeiling);
    return plane_carries_load(tolerance);
}

// A deformation block follows: the deformation phase has found its state.
bool Equilibrium::deformation_block_due() const {
    return LBR == 1 && s_.verf.LR >= 5 && s_.steu.LM == 0 && !finish_ultimate_only_;
}

// The state printed is the plane of the final strains and angle: its forces and
// moments are evaluated once more, so that the moment, its components, the
// strains, the stiffnesses and the torsion all belong to it, and it meets the
// load in size and direction.
bool Equilibrium::final_plane_meets_load() {
    rec::VERF& vf = s_.verf;
    if (!form_record_plane()) return false;
    if (no_load_moment()) return negligible_moment();
    if (T == 0.0f) return false;
    const float dwi = direction_difference();
    DWI = dwi;
    // 0.04 rad whatever the angle tolerance of the iteration: a loose tolerance
    // must not admit a plane turned away from the load.
    return std::fabs(T / vf.RM - 1.0f) <= 0.04f && std::fabs(dwi) <= 0.04f;
}

// The ultimate plane again, for the plot of a load case whose deformation state
// was not found: no compressed zone of a rejected state is shown.
void Equilibrium::back_to_ultimate_plane() {
    rec::VERF& vf = s_.verf;
    const rec::BRCH& b = s_.brch;
    set_up_ultimate();
    set_beta(b.BETU);
    vf.RD = b.RDU;
    vf.RZ = b.RZU;
    turn();
    if (vf.RZ - vf.RD <= 1.0e-7f) {
        uniform_plane_forces(s_, v_, w_);
    } else if (plane_forces(s_, v_, w_) != PlaneStatus::Ok) {
        return;
    }
    vf.TM = b.BRUCHM;
    vf.TMX = b.BRMX;
    vf.TMY = b.BRMY;
    vf.GAMA = b.GAMU;
    finish_ultimate_only_ = true;
}

// The inner moment of a load without moment is negligible: at most the force
// tolerance times the limit moment.
bool Equilibrium::negligible_moment() const {
    const AnalysisState& s = s_;
    return magnitude() <= s.steu.DIFZ / s.steu.FAKZ * std::fabs(s.gren.GRENZM);
}

St Equilibrium::accept_search() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    const float FKR = s.einh.FKR;
    const float RM = vf.RM;
    auto by_change = [&]() {
        return itrunc(1000.0f * std::fabs(h_.TMV - vf.TM) / FKR) <= 10 ? St::Stagnation
                                                                       : St::StagReset;
    };
    if (h_.TMA == 0.0f) {
        // The target is zero moment.
        if (s.dims.NV == 0 || (vf.TM * vf.TMX < 0.0f && LUMK_ == 0)) {
            r.DIF = vf.TMX;
            return by_change();
        }
        if (LUMK_ > 0) {
            if (w_.ZMX * w_.BMX < 0.0f) {
                r.DIF = -vf.TMX;
                return St::Stagnation;
            }
            if (h_.TMV <= vf.TM) {
                r.LIT = 2;
                vf.TM = h_.TMV;
                LIR = 1;
                r.DIF = -vf.TMX;
                return St::Stagnation;
            }
        }
        if (LIR != 0) {
            r.DIF = -vf.TMX;
            return St::Stagnation;
        }
        r.DIF = vf.TM;
        return by_change();
    }
    r.DIF = vf.TM - RM;
    const auto X = static_cast<float>(rel_moment(r.DIF));
    if (LUMK_ <= 0 && vf.BETA != 0.0f && std::fabs(vf.ALFA / vf.BETA - 1.0f) > 1.0e-4f &&
        s.last.RMX != 0.0f && Q(vf.BETA) <= 27) {
        if (X <= 2.0f * DDD) return St::EndTest;
        if (X > 3.0f * DDD) return St::SearchNext;  // 6.8; otherwise continue (6.5)
    } else if (LUMK_ <= 0) {
        // 6.3
        // Only windows relative to the acting moment count: a window of so many
        // force units would accept a moment of any size below it.
        if (X <= DDD || (nint(FAKD / DDD) >= 1000 && vf.RD * vf.RZ > 0.0f && X <= 2.0f * DDD))
            return St::EndTest;
        if (r.IFAKGR < 3 || r.DIF * r.DAFGRM >= 0.0f) {
            // continue (6.5)
        } else if (LRTM != 0) {
            return St::Stagnation;
        } else if (itrunc(100.0f * std::fabs(r.DIF / RM)) <= 3) {
            return St::EndTest;
        }
    } else {
        if (X <= DDD) return St::EndTest;
        const bool strain_free = vf.RZ <= 1.0e-4f && (vf.LR >= 2 ? vf.RD >= -0.11f * s.dehn.EPSZK
                                                                 : vf.RD >= 0.11f * s.dehn.EPSDK);
        if (r.NTM <= 0) return St::Equalise;
        if (strain_free) {
            if (X <= 3.0f * DDD) return St::EndTest;
        }
        // 6.4: continue; an absolute window in force units is no measure of a
        // moment that meets the load.
    }
    // 6.5: continue.
    if (MNEG < 0) {
        if (r.DIF == 0.0f) return St::End5;
        if (r.DIF < 0.0f) {
            MNEG = 1;
            DIFDBZ = DIFDIF;
        }
    }
    if (itrunc(VERGLM / FKR) >= itrunc(10.0f * RM / FKR)) return by_change();
    if (std::fabs(vf.TM) > 1.0e-6f * FKR &&
        itrunc(10000.0f * std::fabs(h_.TMV / vf.TM - 1.0f)) <= 10)
        return St::Stagnation;
    return St::StagReset;
}

St Equilibrium::stagnation() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (LRTM == 0) LDIFA = LDIF - 1;
    ++LRTM;
    if ((DVK_ >= 1 || vf.LR == 4) && vf.RD * vf.RZ <= 0.0f && DOFDBZ == 0.0f) DOFDBZ = vf.DB + vf.Z;
    if (LRTM + LDIFA != LDIF) return St::StagReset;
    if (LRTM <= 3) return St::SearchNext;
    if (vf.LR == 4 && LRTM <= LRTMGR) return St::SearchNext;
    if (std::fabs(s.rand.DAFGRM) <= std::fabs(s.rand.DIF)) {
        // The difference has stopped shrinking. A state that misses the acting
        // moment is no deformation state: the search goes on while the controller
        // still has steps, and is given up when the run of stagnating states grows
        // long.
        if (LRTM > kMaxStagnating) {
            if (s.steu.LM == 0 && final_plane_meets_load()) {
                vf.LR = 6;
                return St::Finish;
            }
            return St::NotFound;
        }
    }
    return St::SearchNext;
}

St Equilibrium::search_next() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    h_.TMV = vf.TM;
    BETAV = vf.BETA;
    if (h_.DIFWZZ != h_.DIFWZ &&
        (nint(100.0f * r.DIF / vf.RM) <= 10 || quarter_turn_distance(vf.BETA, pi()) <= 50)) {
        if (adopt_relaxed_tolerance()) return St::Ladder;
    }
    if (r.LD == 0) {
        if (vf.LR < 0) {
            r.LD = LDUV;
        } else if (vf.LR == 0) {
            return St::GiveUpForce;
        }
    }
    return St::Controller;
}

St Equilibrium::controller(bool form_a) {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    // The limit strains of the ultimate limit state are fixed: the controller,
    // which moves them towards an acting moment, has nothing to find there. A
    // state handed to it in that phase (for instance after a reversal of the
    // bending direction whose load direction no strain plane reaches) means that
    // the ultimate state cannot be reached, and the iteration gives up with its
    // report instead of ending as a deformation state without an ultimate one.
    // So are those of the limit moment: there the limit state is solved
    // directly from the angle of the ultimate state instead.
    if (LBR <= 0) return St::GiveUpForce;
    ControllerEnd end = ControllerEnd::Limits;
    if (form_a) {
        LUMV = LUMK_;
        LUMK_ = 0;
        end = limit_controller(s, LUMK_);
        LUMK_ = LUMV;
    } else {
        end = limit_controller(s, LUMK_);
    }
    const int LM = s.steu.LM;
    if (LM < 0) {
        // A load without moment whose controller gives up ends as found (LM 0,
        // LR 5) when the inner moment left is negligible against the limit moment;
        // a deformation state is then solved directly; only when that fails too
        // is the search given up with the controller's report.
        if (no_load_moment() && negligible_moment()) {
            s.steu.LM = 0;
            return St::End5;
        }
        if (direct_state_found()) return St::Finish;
        report_controller_abort(s, end, m_.ITS, m_.IEL, m_.KNR, DVK_);
        report_deformation_not_found(s, m_, vf.LG, vf.TM);
        return St::Finish;
    }
    if (LM > 0) return DVK_ != 0 ? St::Restart : St::Return;
    if (form_a || LUMK_ <= 0) return St::Restart;
    // The new limit is carried over to the turned section.
    LDV = r.LD;
    const CarriedLimits c =
        carry_over_limits(vf.LR, vf.RD, vf.RZ, r.RDD, r.RDZ, s.dehn.EC1, s.dehn.ES1U);
    r.RDD = c.RDD;
    r.RDZ = c.RDZ;
    if (c.beyond) return St::AbortD;
    return St::Restart;
}

St Equilibrium::restart() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    h_.DWA = 0.0f;
    h_.DWU = 0.0f;
    LWK = 3;
    LW1 = 0;
    LDWI = 0;
    LDWU = 0;
    MWIN = 0;
    reset_halving_watch();
    if (LUMK_ > 0) return St::ForceStart;
    if (LUMK_ < 0 && std::fabs(std::fabs(vf.BETA - vf.ALFA) / pi() - 1.0f) <= 1.0e-5f) {
        set_beta(BETAV);
        ++vf.LW;
        return St::AngleHead;
    }
    if (vf.BETA == 0.0f || std::fabs(vf.ALFA / vf.BETA - 1.0f) <= 1.0e-5f || s.last.RMX == 0.0f)
        return St::ForceStart;
    const int q = Q(vf.BETA);
    if (q <= 12) {
        if (LBR == -1) {
            set_beta(vf.ALFA);
            return St::AngleHead;
        }
        LWK = q <= 5 ? 1 : 2;
    }
    if (std::fabs(BETAV / vf.BETA - 1.0f) <= 1.0e-5f) return St::AngleHead;
    return St::ForceStart;
}

St Equilibrium::above_limit() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    PROZ = 100.0f * (vf.RM / vf.TM - 1.0f);
    bool just = false;
    if (static_cast<float>(nint(FAKD * std::fabs(vf.RM / vf.TM - 1.0f))) > 1.1f * DDD) {
        s.steu.LM = 2;
        just = true;
    }
    if (DVK_ != 0) report_above_limit_moment(s, m_, PROZ, vf.TM, just, DVK_);
    if (s.steu.LM == 2) return St::End5;
    if (m_.ITS != 0)
        s.units.write(s.einaus.NDA, std::vector<std::string>{
                                        "           ES WIRD NORMAL WEITERGERECHNET !!!", ""});
    s.verf.LR = 6;
    return St::Finish;
}

St Equilibrium::hand_over() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    r.LIT = 1;
    RDV = r.RDD;
    r.DIF = h_.TMV - vf.RM;
    if (s.dims.NV == 0) return St::CallPlain;
    if (MNEG < 0) {
        if (nint(step_power(0.1f, r.IFAKGR) * r.FKORGR / 0.001f) < 1 && magnitude() > vf.RM &&
            (vf.TMX * h_.TMA >= 0.0f || itrunc(100.0f * std::fabs(vf.ALFA - vf.BETA)) > 17)) {
            // Restart from the deformation-state limits in the load direction.
            set_beta(vf.ALFA);
            reset_halving_watch();
            vf.LR = -1;
            r.RDD = s.dehn.EC1;
            r.RDZ = s.dehn.ES1U;
            LUMK_ = 4;
            LULU = 0;
            return St::AngleHead;
        }
        LDV = r.LD;
    } else if (MNEG > 0) {
        LDV = r.LD;
    }
    if (vf.BETA * BETAV < 0.0f || LUMK_ == -1 || itrunc(std::fabs(100.0f * r.DIF / vf.RM)) <= 10) {
        set_beta(BETAV);
        ++vf.LW;
    }
    return St::Controller;
}

St Equilibrium::turned1() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    if (vf.TMX * h_.TMA == 0.0f) return St::PhaseEnd;
    const float M = magnitude();
    vf.TM = -sign(1.0f, vf.TMX) * M;
    r.NTM = 1;
    RZTM = r.RDZ;
    DIFALT = 0.0f;
    const float RM = vf.RM;
    bool accept = vf.TM >= RM ||
                  itrunc(100.0f * (std::fabs(vf.TM / RM - 1.0f) - DDD / FAKD)) <= 0 ||
                  itrunc(1000.0f * std::fabs(vf.TM / RM - 1.0f)) <= 50;
    if (!accept) {
        auto test_a = [&]() {
            return (vf.TM + h_.TMV) / 2.0f > RM &&
                   itrunc(100.0f * std::fabs((vf.TM + h_.TMV) / RM - 2.0f)) > 25;
        };
        if (BETAV == 0.0f || s.last.RMY == 0.0f) {
            accept = test_a();
        } else if (s.last.RMX == 0.0f) {
            accept = false;
        } else if (Q(vf.BETA) <= 27) {
            accept = true;
        } else if (std::fabs(BETAV - vf.ALFA) <= 0.785f) {
            accept = false;
        } else {
            accept = test_a();
        }
    }
    if (accept) {
        LUMK_ = 2;
        LULU = vf.LR >= 2 ? 0 : 1;
        return St::Bookkeep14;
    }
    LUMK_ = -2;
    r.LIT = 1;
    LDV = 0;
    vf.TM = h_.TMV;
    r.DIF = h_.TMV - RM;
    r.RDZ = RZLV;
    r.RDD = RDLV;
    RDV = r.RDD;
    BETAV = BETALV;
    r.IFAKGR = IFAKLV;
    if (LI > 0) s.units.write(s.einaus.NDA, moment_line(s, LBR, vf.TM));
    return St::CallPlain;
}

St Equilibrium::turned2() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    vf.TM = -vf.TMX;
    if (h_.TMA == 0.0f) return St::Bookkeep;
    const float RM = vf.RM;
    if (LULU != 1) return St::Bookkeep14;
    if ((h_.TMV - RM) * (vf.TM - RM) <= 0.0f) {
        LULU = 0;
        return St::Bookkeep14;
    }
    if (!(std::fabs(vf.TM - RM) > std::fabs(h_.TMV - RM) &&
          itrunc(10000.0f * std::fabs(h_.TMV / vf.TM - 1.0f)) > 10))
        return St::Bookkeep14;
    // The turned state is worse than the saved one.
    r.NTM = -2;
    r.RDZ = RZLV;
    r.RDD = RDLV;
    RDV = r.RDD;
    BETAV = BETALV;
    LDV = 0;
    h_.TMA = -vf.TMX;
    vf.TMX = TMLV;
    r.DIF = h_.TMV - RM;
    if (LI > 0) protocol_framed_moment(s, LBR, vf.TM);
    return St::CallPlain;
}

St Equilibrium::deform_accept() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    const rec::RAND& r = s.rand;
    const float FKR = s.einh.FKR;
    const auto Sf = static_cast<float>(S);
    auto c1c = [&]() {
        if (itrunc(1000.0f * std::fabs(DAFM / DIFM - 1.0f)) > 0) return St::AngleDecide;
        if (r.DIF * DAFDBZ >= 0.0f) return St::AngleDecide;
        return St::Continue;
    };
    auto c1b = [&]() {
        if (MWIN != 0) {
            if (LWW < 0) return St::Accept;
            if (LWW > 0) return St::RecomputeBest;
            return St::AngleDecide;
        }
        return c1c();
    };
    if (Sf > s.steu.DIFZ) {
        if (no_load_moment()) {
            if (DIFM == 0.0f) return St::Continue;
            if (itrunc(std::fabs(10.0f * vf.TM / FKR)) <= 5) return c1c();
            return St::AngleDecide;
        }
        if (DIFM == 0.0f) return St::Continue;
        if (DIFM < 0.0f) {
            if (itrunc(1000.0f * std::fabs(DIFM / DAFM - 1.0f)) <= 0) {
                if (itrunc(std::fabs(100.0f * DIFM / vf.RM)) <= 10) return c1c();
                return St::AngleDecide;
            }
            return c1b();
        }
        return c1b();
    }
    if (LRTM != 0 && r.DIF * DOFDBZ < 0.0f) return St::Continue;
    if (LWW < 0) return St::Accept;
    const int q = itrunc(10000.0f * std::fabs(r.DIF / DQ));
    const int mn = MNEG * s.dims.NV;
    if (mn < 0) {
        if (itrunc(100.0f * vf.TM / VERGLM) > 25) return St::Accept;
        if (itrunc(100.0f * vf.RM / VERGLM) > 15) return St::Accept;
        if (q <= 50) {
            MDIF = 1;
            return St::Accept;
        }
        if (L - LDIFM == 1) {
            MDIF = 1;
            return St::Accept;
        }
        if (n >= 4) {
            if (f != 1.0f) {
                MDIF = 0;
                return St::Accept;
            }
            return St::ByStrain;
        }
        return St::Continue;
    }
    if (mn == 0) {
        if (r.IFAKGR >= 3) MDIF = 1;
        return St::Accept;
    }
    if (q <= 50) {
        MDIF = 1;
        return St::Accept;
    }
    if (r.DIF * DIFDBZ > 0.0f) {
        MDIF = -1;
        return St::Accept;
    }
    if (n > 2 && L - LDIFM == 1) {
        MDIF = 1;
        return St::Accept;
    }
    return St::Continue;
}

}  // namespace glgew_detail
