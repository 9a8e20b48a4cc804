// The equilibrium iteration as one state machine. Three nested searches: the
// force iteration holds one edge strain at its limit and steps the other until
// the normal force balances; the angle iteration turns the neutral axis until the
// inner moment points in the load direction; the limit-strain controller moves
// the limits between solved states until the inner moment reaches the acting
// moment. The states carry the numbers of the rules they carry out: F.n the force
// iteration, A.n the angle iteration, D.n the phase ends and the deformation
// search, Z.n the angle-step checks of the deformation phase.
#include "analysis/equilibrium/glgew.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/equilibrium_reports.hpp"
#include "analysis/equilibrium/final_zone.hpp"
#include "analysis/equilibrium/inner_forces.hpp"
#include "analysis/equilibrium/iteration_protocol.hpp"
#include "analysis/equilibrium/iteration_rules.hpp"
#include "platform/numeric.hpp"

namespace {

// Force steps one call may take over all angle passes and restarts.
constexpr long kMaxStepsPerCall = 1000000;
// Repetitions of the step back out of the uniform-strain state.
constexpr int kMaxStepBack = 1000;

enum class St {
    AngleHead,      // F.10, F.11: progress line, turn the section
    ForceStart,     // F.12, F.13
    Step,           // F.14
    Converge,       // F.15, F.16
    Continue,       // F.17
    Choose,         // F.18.1, F.18.2
    ByStrain,       // F.18.3
    ConcreteStep,   // F.18.4
    SteelStep,      // F.18.5
    LimitSwitch,    // F.18.6
    NextStep,       // F.18.7
    EnterUniform,   // F.19.1
    LeaveUniform,   // F.19.3
    UniformKeeps,   // F.20
    Repetition,     // F.20.4
    Reversal,       // F.21
    SaveReversal,   // F.21.3
    TurnHalf,       // F.21.4
    DeformAccept,   // F.22
    Accept,         // accepted force iteration: moments of the plane
    AngleEval,      // A.1 to A.4
    AngleDecide,    // A.5, A.6
    SignChange,     // A.7
    SameSign,       // A.8
    Step2Deg,       // A.8.3
    StepFine,       // A.8.4
    Step04,         // A.8.5
    StepChosen,     // A.8.6
    StepCoarse,     // A.8.7
    StepTwo,        // A.8.8
    UpdateAgainst,  // A.9.1
    UpdateBack,     // A.9.2
    UpdateDone,     // A.9.3 to A.9.6
    PhaseEnd,       // A.10 -> D.1.3
    Bookkeep,       // D.1.4, D.1.5
    PhaseDispatch,  // D.2
    EndUltimate,    // D.3
    HandOver,       // D.11
    AcceptSearch,   // D.6
    MomentCheck,    // moment check of the deformation phase
    AngleFailure,   // A, failure: smallest step exhausted
    GiveUpForce,    // F, failure: force iteration abandoned
    SteelRange,     // F, failure: steel strain out of range
    NewLimits,      // D.10.2
    CentricC,       // D.10.1
    Finish,         // the final compressed zone
    Return,
};

const char* name_of(St st) {
    switch (st) {
        case St::AngleHead:
            return "F.10";
        case St::ForceStart:
            return "F.12";
        case St::Step:
            return "F.14";
        case St::Converge:
            return "F.16";
        case St::Continue:
            return "F.17";
        case St::Choose:
            return "F.18.2";
        case St::ByStrain:
            return "F.18.3";
        case St::ConcreteStep:
            return "F.18.4";
        case St::SteelStep:
            return "F.18.5";
        case St::LimitSwitch:
            return "F.18.6";
        case St::NextStep:
            return "F.18.7";
        case St::EnterUniform:
            return "F.19.1";
        case St::LeaveUniform:
            return "F.19.3";
        case St::UniformKeeps:
            return "F.20";
        case St::Repetition:
            return "F.20.4";
        case St::Reversal:
            return "F.21";
        case St::SaveReversal:
            return "F.21.3";
        case St::TurnHalf:
            return "F.21.4";
        case St::DeformAccept:
            return "F.22";
        case St::Accept:
            return "accept";
        case St::AngleEval:
            return "A.1";
        case St::AngleDecide:
            return "A.5";
        case St::SignChange:
            return "A.7";
        case St::SameSign:
            return "A.8";
        case St::Step2Deg:
            return "A.8.3";
        case St::StepFine:
            return "A.8.4";
        case St::Step04:
            return "A.8.5";
        case St::StepChosen:
            return "A.8.6";
        case St::StepCoarse:
            return "A.8.7";
        case St::StepTwo:
            return "A.8.8";
        case St::UpdateAgainst:
            return "A.9.1";
        case St::UpdateBack:
            return "A.9.2";
        case St::UpdateDone:
            return "A.9.3";
        case St::PhaseEnd:
            return "A.10";
        case St::Bookkeep:
            return "D.1.5";
        case St::PhaseDispatch:
            return "D.2";
        case St::EndUltimate:
            return "D.3";
        case St::HandOver:
            return "D.11";
        case St::AcceptSearch:
            return "D.6";
        case St::MomentCheck:
            return "M.2";
        case St::AngleFailure:
            return "A.fail";
        case St::GiveUpForce:
            return "F.fail";
        case St::SteelRange:
            return "F.fail.steel";
        case St::NewLimits:
            return "D.10.2";
        case St::CentricC:
            return "D.10.1";
        case St::Finish:
            return "finish";
        case St::Return:
            return "return";
    }
    return "?";
}

// The private values of the iteration (the record HI_G).
struct HI_G {
    float FAK = -0.1f;   // ratio of the step law
    float FAKWW = 0.0f;  // scale of the angle tolerance
    float FAKWZ = 0.0f;
    float DIFWZ = 0.0f;   // angle tolerance at the start
    float DIFWW = 0.0f;   // working angle tolerance, scaled
    float DIFWZZ = 0.0f;  // relaxed angle tolerance
    float DIFWI = 0.0f;   // angle tolerance in radians
    float DWA = 0.0f;     // angle difference of the previous angle step
    float DWU = 0.0f;     // angle difference at the start of the secant stage
    float ADWI = 0.0f;    // absolute angle difference
    float TMA = 0.0f;     // TMX of the last accepted direction
    float TMAA = 0.0f;    // TMX saved at a reversal
    float TMV = 0.0f;     // inner moment of the last state handed to the limit search
    float TMM = 0.0f;     // resulting inner moment of the previous angle step
    float DELWI = 0.0f;   // angle step
};

class Equilibrium {
public:
    Equilibrium(AnalysisState& s, const SectionViews& v, int& LUMK, MemberStep m, int DVK)
        : s_(s), v_(v), LUMK_(LUMK), m_(m), DVK_(DVK) {}

    void run();

private:
    AnalysisState& s_;
    SectionViews v_;
    int& LUMK_;
    MemberStep m_;
    int DVK_;
    PlaneWork w_;
    HI_G h_;

    // Phase, protocol switches and step control of the force iteration.
    int LBR = 0;
    int LI = 0, LIV = 0, LGG = 0;
    int L = 1, LGRENZ = 50;
    int n = 1;       // step exponent
    float f = 1.0f;  // step factor
    int LDD = 0;
    float RV = 0.0f, DAF = 0.0f, DQ = 0.0f, DIFZGR = 0.0f;
    int S = 0;  // scaled residual
    int LZENTR = 0;
    bool uniform_plane = false;  // the last plane was evaluated as the uniform-strain state
    float RVV = 0.0f;
    int IRZA = 0;
    float RZALT = 0.0f;
    float RDG = 0.0f, RZG = 0.0f, FLIS = 0.0f, RDV = 0.0f;
    int LDV = 0;
    float DIFALT = 0.0f;
    int LDBZ = 0;
    int MDIF = 0;
    int MNEG = 0;
    long steps_ = 0;
    double T0 = 0.0, TTT = 0.0;
    float RM0 = 0.0f;  // the acting moment that marks a load without moment
    // Angle iteration.
    int LWK = 3, LW1 = 0, LWA = 0, LDWI = 0, LDWU = 0, MWIN = 0, MPI = 0;
    float DWI = 0.0f, T = 0.0f, TYA = 0.0f;
    float DAFDBZ = 0.0f, DOFDBZ = 0.0f, DIFDBZ = 0.0f, DIFDIF = 0.0f;
    float BETAV = 0.0f;
    // Deformation search.
    int LDIF = 0, LDIFA = 0, LRTM = 0, LRTMGR = 10, LULU = 0, LDUV = 0, LIR = 0, LUMV = 0;
    float DDD = 0.0f, FAKD = 0.0f, VERGLM = 0.0f;
    float BETALV = 0.0f, RDLV = 0.0f, RZLV = 0.0f, TMLV = 0.0f, FKORLV = 0.0f;
    int IFAKLV = 0;
    float RZTM = 0.0f;
    // Per force iteration values of the deformation phase.
    float DAFM = 0.0f, DIFM = 0.0f, DOFM = 0.0f, ALTWI = 0.0f, DWW = 0.0f;
    int LDIFM = 0, LWW = 0;

    St st_ = St::AngleHead;
    bool finish_ultimate_only_ = false;

    void go(St st) {
        st_ = st;
        if (s_.equilibrium_trace) s_.equilibrium_trace(name_of(st));
    }

    void start();
    void set_up_ultimate();
    St step();
    void force_start();
    St converge();
    St choose();
    St concrete_step();
    St steel_step();
    St limit_switch();
    St next_step();
    St enter_uniform();
    St leave_uniform();
    St uniform_keeps();
    St repetition();
    St reversal();
    St save_reversal();
    St turn_half();
    St accept();
    St angle_eval();
    St angle_decide();
    St sign_change();
    St same_sign();
    St step_2deg();
    St step_fine();
    St step_chosen();
    St step_coarse();
    St step_two();
    St update_done();
    St phase_end();
    St bookkeep();
    St phase_dispatch();
    St end_ultimate();
    St give_up_force();
    St deformation_stand_in();
    St angle_failure();

    float pi() const { return s_.steu.PI; }
    bool no_load_moment() const { return s_.verf.RM == RM0; }
    void reduce_step_factor_or_fail(bool& failed) {
        f = 0.1f * f;
        failed = f < 0.0005f;
    }
    // Q(x): distance of an angle from a quarter turn in thousandths of pi.
    int Q(float x) const { return quarter_turn_distance(x, pi()); }
    float beta_after(float step) const { return s_.verf.BETA - sign(1.0f, DWI) * step; }
};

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
    vf.BETA = vf.ALFA;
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
    s.dehn.EPSZK = r.RDZ > 0.0099f ? 0.05f : 0.005f;

    // Protocol switch of the phase.
    if (LI == 1) {
        protocol_header(s, w_, LBR);
    } else if (LI >= 2) {
        LI = 0;
    } else if (LI == 0) {
        if (LGG > 0 && s.verf.LG >= LGG) {
            LI = 1;
            protocol_header(s, w_, LBR);
        }
    } else if (LI + s.verf.LW >= 0) {
        LI = 1;
        protocol_header(s, w_, LBR);
    }
}

St Equilibrium::step() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (++steps_ > kMaxStepsPerCall) return St::GiveUpForce;
    if (s.idex.DD <= 1.0e-4f) return St::GiveUpForce;
    uniform_plane = false;
    if (LZENTR == 1) {
        uniform_plane_forces(s, v_, w_);
        uniform_plane = true;
    } else if (L == 1 && vf.RZ - vf.RD <= 1.0e-7f) {
        // A force iteration that starts with equal limits starts in the
        // uniform-strain state at the concrete limit.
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
    vf.RD = concrete_edge_after_step(vf.RD, step_power(h_.FAK, n) * f * s.dehn.EPSDK);
    return St::NextStep;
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
    if (IRZA == 1) {
        // The previous step stopped on the yield strain: complete it, or step back
        // past the yield strain with the smaller step.
        vf.RZ = RZALT;
        IRZA = 0;
        if (r.DIF * DAF > 0.0f) return St::NextStep;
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
    if (vf.RD <= RDG) return St::GiveUpForce;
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
        return deformation_stand_in();
    }
    if ((TMLV - vf.RM) * (vf.TM - vf.RM) < 0.0f) return deformation_stand_in();
    return St::GiveUpForce;
}

St Equilibrium::reversal() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (s.dims.NV == 0) return St::HandOver;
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
    vf.BETA = vf.ALFA <= 0.0f ? pi() + vf.ALFA : vf.ALFA - pi();
    ++vf.LW;
    h_.DWA = 0.0f;
    if (MNEG < 0) vf.BETA = vf.ALFA;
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

// ---------------------------------------------------------------- angle iteration

St Equilibrium::angle_eval() {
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
    vf.GAMA = LUMK_ > 0 ? std::atan2(-vf.TMY, -vf.TMX) : std::atan2(vf.TMY, vf.TMX);
    if (std::fabs(vf.GAMA) <= 1.0e-6f) vf.GAMA = 0.0f;
    DWI = (vf.BETA + vf.GAMA) - vf.ALFA;
    if (LUMK_ > 0) DWI = vf.ALFA <= 0.0f ? DWI - pi() : DWI + pi();
    h_.ADWI = std::fabs(DWI);
    if (LI > 0) protocol_angle_step(s, w_, LBR, DWI, h_.DIFWI);

    if (LWW < 0) return deformation_stand_in();
    if (no_load_moment()) {
        if (LUMK_ > 0) {
            vf.TM = vf.TMX;
            if (std::fabs(vf.TM) > 2.0f * s.einh.FKR) return St::PhaseEnd;
            return St::MomentCheck;
        }
        return St::AngleDecide;
    }
    if (MDIF == 0) return St::AngleDecide;
    return St::MomentCheck;
}

St Equilibrium::angle_decide() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (LBR == 1) return deformation_stand_in();
    const float RM = vf.RM;
    const float ADWI = h_.ADWI;
    if (vf.ALFA == 0.0f && ADWI == 0.0f) return St::PhaseEnd;
    if (LDWU == 0 && itrunc(1000.0f * ADWI) <= 10) {
        if (itrunc(1000.0f * (T / RM - 1.0f)) <= 50) LDWU = -1;
        if (T < RM && h_.TMM > RM) LDWU = -1;
    }
    if (static_cast<float>(itrunc(h_.FAKWW * ADWI)) > h_.DIFWW) {
        // Angle not yet within the tolerance.
        if (LDWU == 1) {
            // Continuation of the secant stage.
            LDWU = 2;
            vf.TM = T;
            if ((vf.TM - RM) * (h_.TMM - RM) < 0.0f) {
                h_.DELWI = h_.DELWI * std::fabs((vf.TM - RM) / (vf.TM - h_.TMM));
                LDWU = 3;
            }
            return St::UpdateAgainst;
        }
        if (LDWU == 3) return St::UpdateAgainst;
        return h_.DWA * DWI < 0.0f ? St::SignChange : St::SameSign;
    }
    // Angle within the tolerance.
    vf.TM = T;
    const float TMM = h_.TMM;
    if (static_cast<float>(nint(std::fabs(s.steu.FAKZ * (vf.TM / RM - 1.0f)))) <= s.steu.DIFZ)
        return St::PhaseEnd;
    if (LDWU == 0) return St::PhaseEnd;
    if (LDWU < 0) {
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
    switch (LWK) {
        case 3:
            return St::Step2Deg;
        case 2:
            return St::StepFine;
        case 1: {
            if (LW1 == 0) LWA = s.verf.LW - 1;
            ++LW1;
            if (LWA + LW1 != s.verf.LW) {
                LW1 = 0;
                return St::StepFine;
            }
            if (LW1 > 2) {
                // The third sign change in a row at the halving level: widen the tolerance.
                s.steu.DIFW = static_cast<float>(itrunc(1.25f * s.steu.DIFW));
                if (static_cast<float>(itrunc(h_.FAKWW * h_.ADWI)) <= s.steu.DIFW)
                    return St::PhaseEnd;
                return St::Step04;
            }
            return St::StepFine;
        }
        case 0:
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
    switch (LWK) {
        case 3:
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
    return deformation_stand_in();
}

St Equilibrium::step_coarse() {
    h_.DELWI = pi() / 36.0f;
    if (Q(beta_after(h_.DELWI)) <= 27) return St::StepTwo;
    return St::StepChosen;
}

St Equilibrium::step_two() {
    h_.DELWI = pi() / 90.0f;
    LWK = 2;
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

// ---------------------------------------------------------------- phase ends

St Equilibrium::phase_end() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (LBR == 1 && LUMK_ >= 1) return deformation_stand_in();
    vf.TM = T;
    if (h_.TMA != 0.0f) h_.TMA = vf.TMX;
    return St::Bookkeep;
}

St Equilibrium::bookkeep() {
    AnalysisState& s = s_;
    s.rand.NTM = 1;
    ++LDIF;
    DIFALT = 0.0f;
    DAFDBZ = 0.0f;
    return St::PhaseDispatch;
}

St Equilibrium::phase_dispatch() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (LDBZ == 2) {
        if ((TMLV - vf.RM) * (vf.TM - vf.RM) < 0.0f) return deformation_stand_in();
        if (nint(vf.TM / s.einh.FKR) <= nint(h_.TMV / s.einh.FKR)) return St::CentricC;
    }
    if (vf.LR == 0) return St::EndUltimate;
    if (vf.LR > 0) return St::AcceptSearch;
    if (LBR == 0) return St::EndUltimate;
    return deformation_stand_in();
}

St Equilibrium::end_ultimate() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::BRCH& b = s.brch;
    vf.LR = -1;
    LBR = -1;
    b.BRUCHM = vf.TM;
    b.BRMX = vf.TMX;
    b.BRMY = vf.TMY;
    b.RDU = vf.RD;
    b.RZU = vf.RZ;
    b.RFU = vf.RBZ;
    b.DBU = vf.DB;
    b.ZU = vf.Z;
    b.ZFU = vf.ZB;
    b.LWU = vf.LW;
    b.LGU = vf.LG;
    b.BETU = vf.BETA;
    b.DIFWU = s.steu.DIFW;
    b.GAMU = vf.GAMA;
    VERGLM = b.BRUCHM;
    LDUV = s.rand.LD;
    finish_ultimate_only_ = true;
    if (s.steu.LU > 0) return St::Finish;
    // Stand-in: the limit-moment and deformation phases do not run yet; the
    // calculation ends with the ultimate limit state and leaves out the
    // deformation results.
    s.steu.LM = -1;
    return St::Finish;
}

St Equilibrium::give_up_force() {
    AnalysisState& s = s_;
    report_limit_state_given_up(s, m_, L);
    s.einaus.NDA = -std::abs(s.einaus.NDA);
    return St::Return;
}

// Stand-in for the limit-strain controller, the acceptance of the deformation
// search and the moment checks of the deformation phase: the calculation ends
// like a force iteration of the ultimate limit state that gave up.
St Equilibrium::deformation_stand_in() {
    return St::GiveUpForce;
}

St Equilibrium::angle_failure() {
    AnalysisState& s = s_;
    report_angle_exhausted(s, m_, LBR, DWI, h_.DIFWI, T);
    if (LBR == 0) return St::GiveUpForce;
    return deformation_stand_in();
}

// ---------------------------------------------------------------- the machine

void Equilibrium::run() {
    start();
    go(St::AngleHead);
    for (;;) {
        switch (st_) {
            case St::AngleHead:
                if (m_.ITS == 0) progress_line(s_, LBR, T0, TTT);
                turn_section(s_, v_, w_);
                go(St::ForceStart);
                break;
            case St::ForceStart:
                force_start();
                go(St::Step);
                break;
            case St::Step:
                go(step());
                break;
            case St::Converge:
                go(converge());
                break;
            case St::Continue: {
                const rec::RAND& r = s_.rand;
                const float t = r.DIF * DAF;
                if (LZENTR > 0) {
                    go(t < 0.0f ? St::LeaveUniform : (t == 0.0f ? St::Accept : St::UniformKeeps));
                } else if (LZENTR < 0) {
                    LZENTR = 0;
                    if (t == 0.0f) {
                        go(St::Accept);
                    } else {
                        n += t < 0.0f ? 2 : 1;
                        go(St::ByStrain);
                    }
                } else {
                    go(St::Choose);
                }
                break;
            }
            case St::Choose:
                go(choose());
                break;
            case St::ByStrain: {
                const int LD = s_.rand.LD;
                go(LD > 0 ? St::ConcreteStep : (LD < 0 ? St::SteelStep : St::GiveUpForce));
                break;
            }
            case St::ConcreteStep:
                go(concrete_step());
                break;
            case St::SteelStep:
                go(steel_step());
                break;
            case St::LimitSwitch:
                go(limit_switch());
                break;
            case St::NextStep:
                go(next_step());
                break;
            case St::EnterUniform:
                go(enter_uniform());
                break;
            case St::LeaveUniform:
                go(leave_uniform());
                break;
            case St::UniformKeeps:
                go(uniform_keeps());
                break;
            case St::Repetition:
                go(repetition());
                break;
            case St::Reversal:
                go(reversal());
                break;
            case St::SaveReversal:
                go(save_reversal());
                break;
            case St::TurnHalf:
                go(turn_half());
                break;
            case St::DeformAccept:
                go(deformation_stand_in());
                break;
            case St::Accept:
                go(accept());
                break;
            case St::AngleEval:
                go(angle_eval());
                break;
            case St::AngleDecide:
                go(angle_decide());
                break;
            case St::SignChange:
                go(sign_change());
                break;
            case St::SameSign:
                go(same_sign());
                break;
            case St::Step2Deg:
                go(step_2deg());
                break;
            case St::StepFine:
                go(step_fine());
                break;
            case St::Step04:
                h_.DELWI = pi() / 450.0f;
                LWK = 0;
                go(St::StepChosen);
                break;
            case St::StepChosen:
                go(step_chosen());
                break;
            case St::StepCoarse:
                go(step_coarse());
                break;
            case St::StepTwo:
                go(step_two());
                break;
            case St::UpdateAgainst:
                if (DWI == 0.0f || h_.DELWI == 0.0f) {
                    go(St::PhaseEnd);
                } else {
                    s_.verf.BETA = s_.verf.BETA - sign(1.0f, DWI) * std::fabs(h_.DELWI);
                    go(St::UpdateDone);
                }
                break;
            case St::UpdateBack:
                s_.verf.BETA = s_.verf.BETA + sign(1.0f, DWI) * std::fabs(h_.DELWI);
                go(St::UpdateDone);
                break;
            case St::UpdateDone:
                go(update_done());
                break;
            case St::PhaseEnd:
                go(phase_end());
                break;
            case St::Bookkeep:
                go(bookkeep());
                break;
            case St::PhaseDispatch:
                go(phase_dispatch());
                break;
            case St::EndUltimate:
                go(end_ultimate());
                break;
            case St::HandOver:
            case St::AcceptSearch:
            case St::MomentCheck:
                go(deformation_stand_in());
                break;
            case St::AngleFailure:
                go(angle_failure());
                break;
            case St::GiveUpForce:
                go(give_up_force());
                break;
            case St::SteelRange:
                report_steel_strain_range(s_, m_, L);
                s_.einaus.NDA = -std::abs(s_.einaus.NDA);
                go(St::Return);
                break;
            case St::NewLimits:
                s_.steu.LM = -1;
                report_new_limits(s_, m_, DVK_);
                go(St::Finish);
                break;
            case St::CentricC:
                s_.steu.LM = -2;
                report_centric_curvature(s_, m_, DVK_);
                go(St::Finish);
                break;
            case St::Finish:
                final_compressed_zone(s_, v_, w_, finish_ultimate_only_);
                go(St::Return);
                break;
            case St::Return:
                return;
        }
    }
}

}  // namespace

void GLGEW(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
           Span1<float> FE, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
           Span1<float> XD, Span1<float> YD, Span1<float> XBN, Span1<float> YBN, Span1<float> XFN,
           Span1<float> YFN, Span1<float> XVN, Span1<float> YVN, Span1<float> EF, Span1<float> BETF,
           Span1<float> BFU, Span2<float> EMF, Span1<float> SIGE, Span1<float> EV,
           Span2<float> BETV, Span1<float> BVU, Span2<float> EMV, Span1<float> SIGV, int& LUMK,
           int ITS, int IEL, int KNR, int DVK) {
    const SectionViews v{XB,  YB,  XF,  YF, FE,   XV,  YV,  FV,   ZV, XD,   YD,  XBN, YBN, XFN,
                         YFN, XVN, YVN, EF, BETF, BFU, EMF, SIGE, EV, BETV, BVU, EMV, SIGV};
    Equilibrium eq(s, v, LUMK, MemberStep{ITS, IEL, KNR}, DVK);
    eq.run();
}
