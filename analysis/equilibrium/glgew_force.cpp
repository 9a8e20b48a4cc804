// States F.10 to F.21.4: the start of a call and the force iteration.
#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

// ---------------------------------------------------------------- start

void Equilibrium::start() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;

    // Nothing of a previous load case is read: the limit-state results, the inner
    // moment and the private values start at 0.
    s.brch = rec::BRCH{};
    s.gren = rec::GREN{};
    vf.TM = 0.0f;
    h_ = HI_G{};

    s.aldi.XBZ.fill(0.0f);
    s.aldi.YBZ.fill(0.0f);
    s.aldi.XBD.fill(0.0f);
    s.aldi.YBD.fill(0.0f);
    for (int i = 1; i <= std::min(s.dims.NFD, v_.XFN.size()); ++i) {
        v_.XFN(i) = 0.0f;
        v_.YFN(i) = 0.0f;
    }
    for (int i = 1; i <= std::min(s.dims.NVD, v_.XVN.size()); ++i) {
        v_.XVN(i) = 0.0f;
        v_.YVN(i) = 0.0f;
    }

    LI = s.steu.LI;
    LIV = s.steu.LM;
    LGG = LI;
    s.steu.LM = 0;
    vf.LG = 0;
    LBR = 0;
    r.LZG = 0;
    r.LIT = 0;
    LUMK_ = 0;
    r.IFAKGR = 0;
    r.FKORGR = 0.0f;
    h_.FAK = -0.1f;
    LGRENZ = 50;
    LDV = 0;
    LDBZ = 0;
    DIFALT = 0.0f;
    r.DAFGRM = 0.0f;
    MNEG = 0;
    w_.ECFU = 0.0f;
    LWK = 3;
    LW1 = 0;
    LDWI = 0;
    LDWU = 0;
    MWIN = 0;
    MPI = 0;
    reset_halving_watch();
    TYA = 0.0f;
    DAFDBZ = DOFDBZ = 0.0f;
    DDD = FAKD = 0.0f;
    LDIF = LDIFA = 0;
    LRTM = 0;
    LRTMGR = 10;
    LULU = LDUV = LIR = LUMV = 0;
    h_.DIFWZ = h_.DIFWZZ = s.steu.DIFW;
    h_.FAKWW = s.steu.FAKW;
    h_.FAKWZ = s.steu.FAKW;
    FAKWZZ = s.steu.FAKW;
    angle_tolerance(s.steu.DIFW, s.steu.FAKW, h_.DIFWI, h_.DIFWW);

    if (s.dims.NF == 0) {
        s.dehn.EPSFSU = 0.0f;
        s.dehn.EPSFSV = 0.0f;
    }
    DIFZGR = DIFZGR_of(s.steu.DIFZ, s.steu.FAKZ);

    // The load moment; the resultant already holds the moment of the normal force
    // about the centroid and the resistance factor.
    RM0 = s.einh.FKR * 0.001f;
    float ZMX = 0.0f;
    for (int i = 1; i <= s.dims.NV; ++i) ZMX += v_.ZV(i) * v_.YV(i);
    const LoadDirection d =
        load_direction(s.last.RMX, s.last.RMY, s.einh.FKR, pi(), s.dims.NV, ZMX);
    vf.RM = d.RM;
    vf.ALFA = d.ALFA;
    MNEG = d.MNEG;
    const bool no_moment = d.no_moment;
    h_.TMA = 0.0f;
    if (!no_moment) h_.TMA = vf.RM;
    set_beta(vf.ALFA);
    BETAV = vf.ALFA;
    h_.TMV = vf.RM;

    if (s.steu.YJTV == 0) write_load_line(s);

    // Fibre tension zone.
    w_.FCFT = s.uhfb.FCMN * s.uhfb.F_CFTD;
    if (s.uhfb.FCMN != 0.0f) {
        w_.EPSFAS = 0.005f;
        w_.LFS = 1;
    } else {
        w_.EPSFAS = 0.0f;
        w_.LFS = 0;
    }
    set_up_ultimate();
    T0 = s.clock->cpu_seconds();
    TTT = 0.0;
}

void Equilibrium::set_up_ultimate() {
    AnalysisState& s = s_;
    s.rand.RDD = s.dehn.EC2U;
    s.rand.RDZ = s.dehn.ES2U;
    s.verf.RBZ = w_.EPSFAS;
    RDG = s.dehn.EC2U;
    RZG = s.dehn.ES2U;
    w_.RZG = RZG;
    s.dehn.EPSDK = itrunc(s.dehn.EC2U / (-0.00349f)) >= 1 ? -0.005f : -0.002f;
    w_.A1 = s.werk.A(1);
    w_.A2 = s.werk.A(2);
    w_.A3 = s.werk.A(3);
    w_.A4 = s.werk.A(4);
    w_.TSS = s.sich.SFSU;
    w_.TSV = s.sich.SFVU;
    FLIS = s.dehn.EPSFSU;
    w_.GAMP = s.last.GAMVU;
    w_.ultimate = true;
}

// ---------------------------------------------------------------- force iteration

void Equilibrium::force_start() {
    AnalysisState& s = s_;
    rec::RAND& r = s.rand;
    r.LD = 0;
    LDD = 0;
    r.NTM = 0;
    MDIF = 0;
    LZENTR = 0;
    s.verf.RD = r.RDD;
    s.verf.RZ = r.RDZ;
    n = 1;
    f = 1.0f;
    L = 1;
    DAF = 0.0f;
    s.steu.DIFW = h_.DIFWZ;
    DAFM = DIFM = DOFM = 0.0f;
    LDIFM = 0;
    ALTWI = h_.DIFWW / h_.FAKWW;
    DWW = 0.0f;
    LWW = 0;
    IRZA = 0;
    edge_stop_ = false;
    uniform_at_limit_ = false;
    unbalanced_ = false;
    s.dehn.EPSZK = r.RDZ > 0.0099f ? 0.05f : 0.005f;

    if (protocol_switch(LI, LGG, s.verf.LG, s.verf.LW)) protocol_header(s, w_, LBR);
}

St Equilibrium::step() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (++steps_ > kMaxStepsPerCall) return LBR == 1 ? St::NotFound : St::GiveUpForce;
    if (LBR == 1 && ++deformation_steps_ > kDirectAfterSteps && direct_state_found())
        return St::Finish;
    if (LBR == 0 && ++ultimate_steps_ > kDirectAfterSteps && limit_plane_found(Left::Stalled))
        return St::PhaseEnd;
    if (s.idex.DD <= 1.0e-4f) return St::GiveUpForce;
    uniform_plane = false;
    if (LZENTR == 1) {
        uniform_plane_forces(s, v_, w_);
        uniform_plane = true;
    } else if (L == 1 && vf.RZ - vf.RD <= 1.0e-7f) {
        // A force iteration that starts with equal limits starts in the
        // uniform-strain state at the concrete limit; in the ultimate limit state
        // a plane that compresses the whole section is not admitted.
        if (LBR == 0) return St::GiveUpForce;
        vf.RZ = vf.RD;
        uniform_plane_forces(s, v_, w_);
        uniform_plane = true;
    } else if (plane_forces(s, v_, w_) != PlaneStatus::Ok) {
        report_zone_overflow(s);
        s.einaus.NDA = -std::abs(s.einaus.NDA);
        return St::Return;
    }
    if (LI > 0) protocol_force_step(s, w_, LBR, L);
    return St::Converge;
}

St Equilibrium::converge() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    const float ANK = s.last.ANK;
    bool to_steel = false;
    DQ = vf.DB;
    if (vf.DB != 0.0f && 0.1f * vf.DB + std::fabs(ANK) > 0.0f) {
        if (ANK > 0.0f) {
            DQ = vf.Z;
            to_steel = true;
        } else if (ANK < 0.0f) {
            r.LZG = 1;
        }
    }
    if (vf.DB == 0.0f) {
        DQ = vf.Z;
        to_steel = true;
    }
    if (to_steel && vf.Z == 0.0f) DQ = -s.einh.FKR * 0.001f;
    S = nint(s.steu.FAKZ * std::fabs(r.DIF / DQ));
    const float DIFZ = s.steu.DIFZ;

    if (LBR == 1) return St::DeformAccept;
    if (static_cast<float>(S) <= DIFZ) {
        if (LDWU != 0 || LWK == -3) {
            if (r.DIF * DAFDBZ >= 0.0f) return St::Accept;
            return St::Choose;
        }
        return St::Accept;
    }
    if (n < 3 || (n == 3 && f >= 1.0f)) return St::Continue;
    if (std::fabs(DAF) <= std::fabs(r.DIF) && static_cast<float>(S) <= DIFZGR) return St::Accept;
    return St::Continue;
}

St Equilibrium::choose() {
    AnalysisState& s = s_;
    rec::RAND& r = s.rand;
    rec::VERF& vf = s.verf;
    rec::DEHN& dh = s.dehn;
    const float DIFZ = s.steu.DIFZ;
    const float FAK = h_.FAK;
    if (r.LD != 0) {
        if (r.DIF * DAF < 0.0f) ++n;
        return St::ByStrain;
    }
    if (r.DIF <= 0.0f) {
        // Too much compression: vary the concrete strain.
        r.LD = 1;
        RV = dh.EPSDK * FAK;
        if (LDV < 0) return St::LimitSwitch;
        if (r.RDD != dh.EC2U && r.RDD == dh.EC1U) {
            const auto Sf = static_cast<float>(S);
            if (Sf >= 10.0f * DIFZ && Sf < 50.0f * DIFZ) {
                vf.RD = grid_cut(dh.EC1U, dh.EPSDK);
                if (vf.RD != dh.EC1U) return St::NextStep;
            } else if (Sf >= 50.0f * DIFZ) {
                vf.RD = dh.EC1;
                return St::NextStep;
            }
        }
        return St::ConcreteStep;
    }
    // Too much tension: vary the steel strain.
    r.LD = -1;
    RV = dh.EPSZK * FAK;
    if (LDV > 0) return St::LimitSwitch;
    if (r.RDZ != dh.ES2U && r.RDZ == FLIS) {
        vf.RZ = grid_cut(FLIS, dh.EPSZK);
        if (vf.RZ != FLIS) return St::NextStep;
    }
    return St::SteelStep;
}

St Equilibrium::concrete_step() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    const float DIFZ = s.steu.DIFZ;
    if (n <= 1) {
        bool failed = false;
        if (itrunc(100.0f * std::fabs(vf.RD / (f * RV) - 1.0f)) == 0) {
            reduce_step_factor_or_fail(failed);
        } else if (LDD != 1 && static_cast<float>(nint(0.011f * s.steu.FAKZ)) >= DIFZ &&
                   static_cast<float>(S) <= 10.0f * DIFZ) {
            LDD = 1;
            reduce_step_factor_or_fail(failed);
        }
        if (failed) return St::GiveUpForce;
    }
    const float before = vf.RD;
    vf.RD = concrete_edge_after_step(vf.RD, step_power(h_.FAK, n) * f * s.dehn.EPSDK);
    return concrete_edge_stop(before);
}

St Equilibrium::steel_step() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    const rec::RAND& r = s.rand;
    const float DIFZ = s.steu.DIFZ;
    if (n <= 1) {
        bool failed = false;
        if (r.LZG == 0 && itrunc(100.0f * std::fabs(vf.RZ / (f * RV) - 1.0f)) == 0) {
            reduce_step_factor_or_fail(failed);
        } else if (static_cast<float>(nint(0.011f * s.steu.FAKZ)) >= DIFZ &&
                   static_cast<float>(S) <= 10.0f * DIFZ && vf.RZ < FLIS && LDD != 1) {
            LDD = 1;
            reduce_step_factor_or_fail(failed);
        }
        if (failed) return St::GiveUpForce;
    }
    const float step = step_power(h_.FAK, n) * f * s.dehn.EPSZK;
    const float before = vf.RZ;
    if (IRZA == 1) {
        // The previous step stopped on the yield strain: complete it, or step back
        // past the yield strain with the smaller step.
        vf.RZ = RZALT;
        IRZA = 0;
        if (r.DIF * DAF > 0.0f) return steel_edge_stop(before);
        edge_stop_ = false;
        do {
            vf.RZ = vf.RZ + step;
            if (vf.RZ < 0.0f || vf.RZ > s.dehn.ES1U) return St::SteelRange;
        } while ((n == 2 && vf.RZ <= FLIS) || (n == 3 && vf.RZ >= FLIS) ||
                 (n == 4 && vf.RZ <= FLIS));
        return St::NextStep;
    }
    // The yield strain is an intermediate stop.
    const SteelStrainStep next = steel_strain_after_step(vf.RZ, step, FLIS);
    vf.RZ = next.RZ;
    if (next.IRZA == 1) {
        RZALT = next.RZALT;
        IRZA = 1;
    }
    return steel_edge_stop(before);
}

// The steel strain at which the far edge of the turned section has no strain,
// with the compressed edge at RD: below it the whole section is compressed.
float Equilibrium::far_edge_zero_steel(float RD) const {
    const float HH = w_.HH;
    if (HH <= 0.0f) return RD;
    return RD * ((HH - s_.idex.DD) / HH);
}

// The concrete strain at which the far edge has no strain, with the outermost
// steel at RZ; 1 (never reached) where no concrete strain below RZ gives it.
float Equilibrium::far_edge_zero_concrete() const {
    const float HH = w_.HH;
    const float DD = s_.idex.DD;
    const float RZ = s_.verf.RZ;
    if (RZ >= 0.0f || DD <= 0.0f || HH <= DD) return 1.0f;
    return RZ * (HH / (HH - DD));
}

// A step of the steel strain towards compression that would pass the strain at
// which the far edge of the section has no strain lands on it, so that the
// residual is evaluated there and a change of its sign brackets the solution.
// In the ultimate limit state no plane beyond is admitted: when the residual
// still asks for more compression there, the plane on the edge goes to the
// angle iteration as the nearest one, marked as not balanced.
St Equilibrium::steel_edge_stop(float before) {
    rec::VERF& vf = s_.verf;
    const bool was_on_edge = edge_stop_;
    edge_stop_ = false;
    if (!(vf.RZ < before)) return St::NextStep;
    const float edge = far_edge_zero_steel(vf.RD);
    if (was_on_edge || before <= edge) {
        if (LBR != 0) return St::NextStep;
        // No admissible plane balances the normal force at this angle. The
        // plane on the edge is the nearest one: its inner moment tells the angle
        // iteration where to turn, and the phase ends only with a balanced plane.
        vf.RZ = before;
        IRZA = 0;
        edge_stop_ = true;
        unbalanced_ = true;
        return St::Accept;
    }
    if (vf.RZ < edge) {
        vf.RZ = edge;
        IRZA = 0;
        edge_stop_ = true;
    }
    return St::NextStep;
}

// The same stop for a step of the concrete strain towards the steel strain
// where the steel is compressed.
St Equilibrium::concrete_edge_stop(float before) {
    rec::VERF& vf = s_.verf;
    const bool was_on_edge = edge_stop_;
    edge_stop_ = false;
    if (!(vf.RD > before)) return St::NextStep;
    const float edge = far_edge_zero_concrete();
    if (was_on_edge || before >= edge) return St::NextStep;
    if (vf.RD > edge) {
        vf.RD = edge;
        edge_stop_ = true;
    }
    return St::NextStep;
}

St Equilibrium::limit_switch() {
    AnalysisState& s = s_;
    rec::RAND& r = s.rand;
    const rec::DEHN& dh = s.dehn;
    const int LR = s.verf.LR;
    enum { Steel, Concrete } move;
    if (LUMK_ > 0) {
        if (LR < 1) return St::GiveUpForce;
        move = LR == 1 ? Concrete : Steel;
    } else if (LUMK_ < 0) {
        if (LR < 1) return St::GiveUpForce;
        move = LR == 1 ? Steel : Concrete;
    } else if (LR == 1) {
        move = Steel;
    } else if (LR > 1) {
        move = Concrete;
    } else {
        if (r.LD == -1) {
            r.RDD = dh.EC1U;
        } else if (r.LD == 1) {
            r.RDZ = dh.ES1U;
        } else {
            return St::NewLimits;
        }
        LDV = 0;
        return St::ForceStart;
    }
    if (move == Steel) {
        const float d = r.RDZ - FLIS;
        if (d < 0.0f) {
            r.RDZ = FLIS;
        } else if (d == 0.0f) {
            r.RDZ = dh.ES1U;
            LDV = 0;
        } else {
            return St::NewLimits;
        }
    } else {
        const float d = r.RDD - dh.EC1;
        if (d < 0.0f) return St::NewLimits;
        r.RDD = d == 0.0f ? dh.EC1U : dh.EC1;
        LDV = 0;
    }
    return St::ForceStart;
}

St Equilibrium::next_step() {
    AnalysisState& s = s_;
    DAF = s.rand.DIF;
    if (s.verf.RZ - s.verf.RD <= 1.0e-7f) return St::EnterUniform;
    ++L;
    ++s.verf.LG;
    if (L > LGRENZ) return St::GiveUpForce;
    return St::Step;
}

St Equilibrium::enter_uniform() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    // In the ultimate limit state a plane that compresses the whole section is
    // not admitted. In the other phases the uniform-strain state on the concrete
    // limit is evaluated first: only when the residual keeps its sign there does
    // the solution lie beyond the limits, and the iteration gives up.
    if (LBR == 0) return St::GiveUpForce;
    uniform_at_limit_ = vf.RD <= RDG;
    if (s.rand.LD == -1) {
        RVV = vf.RZ;
        vf.RZ = vf.RD;
    } else if (s.rand.LD == 1) {
        RVV = vf.RD;
        vf.RD = vf.RZ;
    } else {
        return St::GiveUpForce;
    }
    ++L;
    ++vf.LG;
    LZENTR = 1;
    return St::Step;
}

St Equilibrium::leave_uniform() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    LZENTR = -1;
    uniform_at_limit_ = false;
    edge_stop_ = false;
    DAF = s.rand.DIF;
    const float p = step_power(h_.FAK, n + 1) * f;
    int k = 0;
    if (s.rand.LD == -1) {
        vf.RZ = RVV;
        do {
            if (++k > kMaxStepBack) return St::GiveUpForce;
            vf.RZ = vf.RZ + p * s.dehn.EPSZK;
        } while (!(vf.RZ - vf.RD > 1.0e-7f));
    } else if (s.rand.LD == 1) {
        vf.RD = RVV;
        do {
            if (++k > kMaxStepBack) return St::GiveUpForce;
            vf.RD = vf.RD + p * s.dehn.EPSDK;
        } while (!(vf.RZ - vf.RD > 1.0e-7f));
    } else {
        return St::GiveUpForce;
    }
    ++L;
    ++vf.LG;
    if (L > LGRENZ) return St::GiveUpForce;
    return St::Step;
}

St Equilibrium::uniform_keeps() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    const rec::RAND& r = s.rand;
    const float DIFZ = s.steu.DIFZ;
    const auto Sf = static_cast<float>(S);
    if (LUMK_ <= 0) {
        if (Sf <= 3.0f * DIFZ) return St::Accept;
        if (itrunc(100.0f * std::fabs(r.DIF / DQ)) > 10) return St::Reversal;
        const int limit = vf.LR <= 1 ? 20 : 15;
        if (itrunc(100.0f * std::fabs((vf.TM - vf.RM) / vf.RM)) > limit) return St::Reversal;
        if (LUMK_ >= 0) return St::HandOver;
        return St::Reversal;
    }
    if (LUMK_ <= 2) {
        if (vf.RD + 1.1f * s.dehn.EPSDK * h_.FAK < 0.0f) return St::Repetition;
    }
    if (Sf <= 3.0f * DIFZ) return St::Accept;
    return St::Repetition;
}

St Equilibrium::repetition() {
    AnalysisState& s = s_;
    rec::RAND& r = s.rand;
    rec::VERF& vf = s.verf;
    const float t = r.DIF * DIFALT;
    if (t < 0.0f) {
        DIFALT = 0.0f;
        return St::Reversal;
    }
    if (t == 0.0f) {
        LDBZ = 1;
        DIFALT = r.DIF;
        return St::Reversal;
    }
    if (std::fabs(r.DIF) < std::fabs(DIFALT)) {
        DIFALT = r.DIF;
        return St::Reversal;
    }
    ++LDBZ;
    if (LDBZ < 2) {
        DIFALT = r.DIF;
        return St::Reversal;
    }
    if (LDBZ == 2) {
        DIFALT = r.DIF;
        r.LIT = 2;
        r.NTM = 1;
        return St::Reversal;
    }
    if (vf.LR < 1) return St::NewLimits;
    if (vf.LR == 1) {
        r.NTM = -1;
        r.RDD = RZTM;
        r.DIF = h_.TMV - vf.RM;
        return St::CallPlain;
    }
    if ((TMLV - vf.RM) * (vf.TM - vf.RM) < 0.0f) return restore_and_search();
    return St::GiveUpForce;
}

St Equilibrium::reversal() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (s.dims.NV == 0) return St::HandOver;
    // A half turn that no plane of the limits follows either: the acceptance of
    // a deformation state is the deformation search's alone. The ultimate and
    // limit-moment searches, whose limits are fixed, give up here as they do
    // when the state is handed to the controller.
    if (LUMK_ > 0 && LBR <= 0) return St::GiveUpForce;
    if (vf.LR <= 1) {
        if (MNEG < 0) return St::HandOver;
        if (LUMK_ > 0) return St::AcceptSearch;
        if (LUMK_ < 0) {
            if (LUMK_ <= -2) vf.TM = h_.TMV;
            return St::TurnHalf;
        }
        if (0.65f * vf.TM > vf.RM) return St::SaveReversal;
        if (itrunc(1000.0f * std::fabs(2.0f * std::fabs(vf.ALFA - vf.BETA) / pi() - 1.0f)) <= 200)
            LUMK_ = -1;
        return St::SaveReversal;
    }
    if (LUMK_ < 0) {
        if (LUMK_ == -1) LUMK_ = 1;
        return St::SaveReversal;
    }
    if (LUMK_ > 0) return St::AcceptSearch;
    if (MNEG < 0) return St::HandOver;
    if (vf.RM >= 0.645f * vf.TM) LUMK_ = -1;
    return St::SaveReversal;
}

St Equilibrium::save_reversal() {
    const rec::RAND& r = s_.rand;
    BETALV = BETAV;
    RDLV = r.RDD;
    RZLV = r.RDZ;
    TMLV = h_.TMV;
    h_.TMAA = s_.verf.TMX;
    IFAKLV = r.IFAKGR;
    FKORLV = r.FKORGR;
    if (LUMK_ == -1) return St::HandOver;
    return St::TurnHalf;
}

St Equilibrium::turn_half() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    set_beta(vf.ALFA <= 0.0f ? pi() + vf.ALFA : vf.ALFA - pi());
    ++vf.LW;
    h_.DWA = 0.0f;
    reset_halving_watch();
    if (MNEG < 0) set_beta(vf.ALFA);
    if (LUMK_ < -1) {
        LUMK_ = 3;
    } else if (LUMK_ <= 0) {
        LUMK_ = 1;
    }
    LDV = 0;
    if (vf.LR > 1 && r.RDZ >= 0.0f) {
        vf.LR = -1;
        r.RDD = s.dehn.EC1;
        r.RDZ = s.dehn.ES1U;
        LUMK_ = 4;
        LULU = 0;
    } else if (vf.LR > 1) {
        r.RDD = r.RDZ;
        r.RDZ = s.dehn.ES1U;
    } else {
        r.RDZ = r.RDD;
        r.RDD = s.dehn.EC1;
    }
    return St::AngleHead;
}

St Equilibrium::accept() {
    if (!uniform_plane) zone_moments(s_, w_);
    inner_moments(s_, w_);
    return St::AngleEval;
}

}  // namespace glgew_detail
