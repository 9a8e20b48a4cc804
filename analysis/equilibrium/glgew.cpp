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
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/equilibrium_reports.hpp"
#include "analysis/equilibrium/final_zone.hpp"
#include "analysis/equilibrium/inner_forces.hpp"
#include "analysis/equilibrium/iteration_protocol.hpp"
#include "analysis/equilibrium/iteration_rules.hpp"
#include "analysis/equilibrium/limit_controller.hpp"
#include "platform/numeric.hpp"

namespace {

// Force steps one call may take over all angle passes and restarts: the largest
// count the report's five-digit step field can show. Converging load cases take a
// few thousand, and the longest searches that end in their own abort report stay
// below twenty thousand, so a search still running here only repeats itself.
constexpr long kMaxStepsPerCall = 99999;
// Repetitions of the step back out of the uniform-strain state.
constexpr int kMaxStepBack = 1000;
// Accepted states in one run whose moment no longer approaches the acting moment,
// after which the deformation search is given up.
constexpr int kMaxStagnating = 20;

enum class St {
    AngleHead,       // F.10, F.11: progress line, turn the section
    ForceStart,      // F.12, F.13
    Step,            // F.14
    Converge,        // F.15, F.16
    Continue,        // F.17
    Choose,          // F.18.1, F.18.2
    ByStrain,        // F.18.3
    ConcreteStep,    // F.18.4
    SteelStep,       // F.18.5
    LimitSwitch,     // F.18.6
    NextStep,        // F.18.7
    EnterUniform,    // F.19.1
    LeaveUniform,    // F.19.3
    UniformKeeps,    // F.20
    Repetition,      // F.20.4
    Reversal,        // F.21
    SaveReversal,    // F.21.3
    TurnHalf,        // F.21.4
    DeformAccept,    // F.22
    Accept,          // accepted force iteration: moments of the plane
    AngleEval,       // A.1 to A.4
    AngleDecide,     // A.5, A.6
    SignChange,      // A.7
    SameSign,        // A.8
    Step2Deg,        // A.8.3
    StepFine,        // A.8.4
    Step04,          // A.8.5
    StepChosen,      // A.8.6
    StepCoarse,      // A.8.7
    StepTwo,         // A.8.8
    UpdateAgainst,   // A.9.1
    UpdateBack,      // A.9.2
    UpdateDone,      // A.9.3 to A.9.6
    PhaseEnd,        // A.10 -> D.1.3
    Bookkeep,        // D.1.4, D.1.5
    PhaseDispatch,   // D.2
    EndUltimate,     // D.3
    HandOver,        // D.11
    AcceptSearch,    // D.6
    MomentCheck,     // M.2: moment check of the deformation phase
    MomentPlane,     // M.1
    Tracking,        // M.3, M.4
    SendOn,          // M.4.1
    AnotherStep,     // M.4.2
    NoReference,     // M.5
    ReferenceFound,  // M.5.1
    SearchTMY,       // M.5.2
    BestAngle,       // M.6
    RecomputeBest,   // M.6.2
    BestRecomputed,  // M.7
    StoreBest,       // M.7.1
    DeformDecide,    // M.8
    DeformStep,      // M.9
    AgainstRef,      // M.10
    QuarterTurn,     // M.11
    SmallAngle,      // M.12
    StepChecks,      // Z.1
    BestBookkeep,    // Z.5
    BestReturn,      // Z.6
    Turned1,         // D.1.1
    Turned2,         // D.1.2
    Bookkeep14,      // D.1.4
    EndLimit,        // D.4
    FirstState,      // D.5
    EndTest,         // D.5.6
    End5,            // D.5.7
    Stagnation,      // D.6.6
    StagReset,       // D.6.7
    SearchNext,      // D.6.8
    Controller,      // D.7.1
    Equalise,        // D.7.2
    CallPlain,       // D.7.3, plain call
    CallFormA,       // D.7.3, form A
    Restart,         // D.8
    AboveLimit,      // D.9
    AbortD,          // D.10.5
    Ladder,          // back to the angle step ladder
    AngleFailure,    // A, failure: smallest step exhausted
    GiveUpForce,     // F, failure: force iteration abandoned
    SteelRange,      // F, failure: steel strain out of range
    NewLimits,       // D.10.2
    NotFound,        // deformation search ended without a state that meets the load
    CentricC,        // D.10.1
    Finish,          // the final compressed zone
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
        case St::MomentPlane:
            return "M.1";
        case St::Tracking:
            return "M.4";
        case St::SendOn:
            return "M.4.1";
        case St::AnotherStep:
            return "M.4.2";
        case St::NoReference:
            return "M.5";
        case St::ReferenceFound:
            return "M.5.1";
        case St::SearchTMY:
            return "M.5.2";
        case St::BestAngle:
            return "M.6";
        case St::RecomputeBest:
            return "M.6.2";
        case St::BestRecomputed:
            return "M.7";
        case St::StoreBest:
            return "M.7.1";
        case St::DeformDecide:
            return "M.8";
        case St::DeformStep:
            return "M.9";
        case St::AgainstRef:
            return "M.10";
        case St::QuarterTurn:
            return "M.11";
        case St::SmallAngle:
            return "M.12";
        case St::StepChecks:
            return "Z.1";
        case St::BestBookkeep:
            return "Z.5";
        case St::BestReturn:
            return "Z.6";
        case St::Turned1:
            return "D.1.1";
        case St::Turned2:
            return "D.1.2";
        case St::Bookkeep14:
            return "D.1.4";
        case St::EndLimit:
            return "D.4";
        case St::FirstState:
            return "D.5";
        case St::EndTest:
            return "D.5.6";
        case St::End5:
            return "D.5.7";
        case St::Stagnation:
            return "D.6.6";
        case St::StagReset:
            return "D.6.7";
        case St::SearchNext:
            return "D.6.8";
        case St::Controller:
            return "D.7.1";
        case St::Equalise:
            return "D.7.2";
        case St::CallPlain:
            return "D.7.3";
        case St::CallFormA:
            return "D.7.3A";
        case St::Restart:
            return "D.8";
        case St::AboveLimit:
            return "D.9";
        case St::AbortD:
            return "D.10.5";
        case St::Ladder:
            return "A.ladder";
        case St::AngleFailure:
            return "A.fail";
        case St::GiveUpForce:
            return "F.fail";
        case St::SteelRange:
            return "F.fail.steel";
        case St::NewLimits:
            return "D.10.2";
        case St::NotFound:
            return "not found";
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

// Everything the search goes on from when the state saved before a half turn
// is brought back with its limits and step law: the saved values themselves,
// the controller's phase and private record, and the marks and memories of the
// iteration. The step counts are left out; they only number the steps.
struct RestorePoint {
    int LR, LUMK, LIT, NTM, LD, LZG, IFAKGR, LDV, LDBZ, LRTM, LULU, LUMV, LIR, MNEG, MPI, LM;
    float RDD, RDZ, FKORGR, DAFGRM, DIF, BETA, BETAV, TMA, TMV, TM, DIFALT, RDV, RDG, RZG;
    float DDD, FAKD, DOFDBZ, DAFDBZ, DIFDBZ, DIFDIF, DIFWZ, FAKWW, DIFWW;
    float BETALV, RDLV, RZLV, TMLV, TMAA, FKORLV;
    int IFAKLV, LDIF_since;  // LDIF - LDIFA: the length of a stagnation run
    float RZTM, DIFWZZ, FAKWZZ, DIFWI, TMM, TMX, TMY;
    rec::HILF hilf;
};

bool same_point(const RestorePoint& a, const RestorePoint& b) {
    static_assert(std::is_trivially_copyable_v<rec::HILF>);
    return a.LR == b.LR && a.LUMK == b.LUMK && a.LIT == b.LIT && a.NTM == b.NTM && a.LD == b.LD &&
           a.LZG == b.LZG && a.IFAKGR == b.IFAKGR && a.LDV == b.LDV && a.LDBZ == b.LDBZ &&
           a.LRTM == b.LRTM && a.LULU == b.LULU && a.LUMV == b.LUMV && a.LIR == b.LIR &&
           a.MNEG == b.MNEG && a.MPI == b.MPI && a.LM == b.LM && a.RDD == b.RDD && a.RDZ == b.RDZ &&
           a.FKORGR == b.FKORGR && a.DAFGRM == b.DAFGRM && a.DIF == b.DIF && a.BETA == b.BETA &&
           a.BETAV == b.BETAV && a.TMA == b.TMA && a.TMV == b.TMV && a.TM == b.TM &&
           a.DIFALT == b.DIFALT && a.RDV == b.RDV && a.RDG == b.RDG && a.RZG == b.RZG &&
           a.DDD == b.DDD && a.FAKD == b.FAKD && a.DOFDBZ == b.DOFDBZ && a.DAFDBZ == b.DAFDBZ &&
           a.DIFDBZ == b.DIFDBZ && a.DIFDIF == b.DIFDIF && a.DIFWZ == b.DIFWZ &&
           a.FAKWW == b.FAKWW && a.DIFWW == b.DIFWW && a.BETALV == b.BETALV && a.RDLV == b.RDLV &&
           a.RZLV == b.RZLV && a.TMLV == b.TMLV && a.TMAA == b.TMAA && a.FKORLV == b.FKORLV &&
           a.IFAKLV == b.IFAKLV && a.LDIF_since == b.LDIF_since && a.RZTM == b.RZTM &&
           a.DIFWZZ == b.DIFWZZ && a.FAKWZZ == b.FAKWZZ && a.DIFWI == b.DIFWI && a.TMM == b.TMM &&
           a.TMX == b.TMX && a.TMY == b.TMY &&
           std::memcmp(&a.hilf, &b.hilf, sizeof(rec::HILF)) == 0;
}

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
    // Watch of the halving level: its smallest angle difference and the steps
    // taken there since that difference was met.
    float halving_best_ = 0.0f;
    int halving_idle_ = 0;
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
    // Best angle state of the deformation phase.
    int LLL = 0, LLW = 0;
    float RDW = 0.0f, RZW = 0.0f, TMW = 0.0f, TMB = 0.0f, DWZ = 0.0f, BETAW = 0.0f;
    float ADWIT = 0.0f, BETWIT = 0.0f;
    float PROZ = 0.0f;
    float FAKWZZ = 0.0f;

    St st_ = St::AngleHead;
    bool finish_ultimate_only_ = false;
    // The search state the last time the saved state was brought back.
    RestorePoint restore_point_{};
    bool restore_point_set_ = false;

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
    St angle_failure();
    void set_up_limit_phase();
    bool adopt_relaxed_tolerance();
    void restore_saved_state(bool with_step_factor);
    St restore_and_search();
    RestorePoint restore_point() const;
    St end_limit();
    St first_state();
    St end_test();
    St end5();
    bool negligible_moment() const;
    bool meets_load() const;
    St accept_search();
    St stagnation();
    St search_next();
    St controller(bool form_a);
    St restart();
    St above_limit();
    St hand_over();
    St turned1();
    St turned2();
    St deform_accept();
    St moment_plane();
    St moment_check();
    St tracking();
    St send_on();
    St tracking_43();
    St tracking_45();
    St tracking_46();
    St tracking_47();
    St another_step();
    St no_reference();
    St reference_found();
    St search_tmy();
    St no_reference_54();
    St best_angle();
    St recompute_best();
    St best_recomputed();
    St store_best();
    St deform_decide();
    St deform_step();
    St against_ref();
    St quarter_turn();
    St small_angle();
    St step_checks();
    St concrete_limit_checks();
    St near_quarter_turn();
    St steel_limit_checks();
    St best_bookkeep();
    St best_return();
    float magnitude() const { return T; }
    St ladder() const { return h_.DWA * DWI < 0.0f ? St::SignChange : St::SameSign; }
    int rel_moment(float x) const { return nint(FAKD * std::fabs(x / s_.verf.RM)); }

    float pi() const { return s_.steu.PI; }
    bool no_load_moment() const { return s_.verf.RM == RM0; }
    void reduce_step_factor_or_fail(bool& failed) {
        f = 0.1f * f;
        failed = f < 0.0005f;
    }
    // Q(x): distance of an angle from a quarter turn in thousandths of pi.
    int Q(float x) const { return quarter_turn_distance(x, pi()); }
    float beta_after(float step) const { return s_.verf.BETA - sign(1.0f, DWI) * step; }
    // The halving step is half the present angle difference. Where the difference
    // jumps between neighbouring angles (near-centric compression, where the
    // force iteration settles on neighbouring steel-strain steps), the halving
    // steps can circle for ever between a few angles whose sign changes never
    // come three in a row, so the level is never left. The watch counts the
    // halving steps that come no closer than the best difference met there.
    void watch_halving() {
        if (LWK != 1) {
            reset_halving_watch();
        } else if (halving_best_ == 0.0f || h_.ADWI < halving_best_) {
            halving_best_ = h_.ADWI;
            halving_idle_ = 0;
        } else {
            ++halving_idle_;
        }
    }
    void reset_halving_watch() {
        halving_best_ = 0.0f;
        halving_idle_ = 0;
    }
    // Six halving steps without coming closer: twice round the shortest circle
    // that escapes the count of consecutive sign changes (two sign changes and
    // one step without). A converging halving comes closer at almost every step.
    bool halving_stalled() const { return LWK == 1 && halving_idle_ >= 6; }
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

    if (protocol_switch(LI, LGG, s.verf.LG, s.verf.LW)) protocol_header(s, w_, LBR);
}

St Equilibrium::step() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (++steps_ > kMaxStepsPerCall) return LBR == 1 ? St::NotFound : St::GiveUpForce;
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
        return St::CallPlain;
    }
    if ((TMLV - vf.RM) * (vf.TM - vf.RM) < 0.0f) return restore_and_search();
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
    reset_halving_watch();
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
    watch_halving();
    switch (LWK) {
        case 3:
            return St::Step2Deg;
        case 2:
            return St::StepFine;
        case 1: {
            const bool stalled = halving_stalled();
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
    return St::StepChecks;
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
    if (LI > 0) protocol_framed_moment(s, LBR, s.verf.TM);
    return St::PhaseDispatch;
}

St Equilibrium::phase_dispatch() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    if (LDBZ == 2) {
        if ((TMLV - vf.RM) * (vf.TM - vf.RM) < 0.0f) return restore_and_search();
        if (nint(vf.TM / s.einh.FKR) <= nint(h_.TMV / s.einh.FKR)) return St::CentricC;
    }
    if (vf.LR == 0) return St::EndUltimate;
    if (vf.LR > 0) return St::AcceptSearch;
    if (LBR == -1) return St::EndLimit;
    if (LBR == 1) return St::FirstState;
    return St::EndUltimate;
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
    if (s.steu.LU > 0) {
        finish_ultimate_only_ = true;
        return St::Finish;
    }
    vf.LG = 0;
    vf.LW = 0;
    LI = LIV;
    LGG = LIV;
    DAFDBZ = 0.0f;
    const float STW = s.steu.STW;
    if (std::fabs(STW) == 1.0f || STW == -2.0f) {
        // No separate limit-moment phase: the ultimate state is the limit state.
        return St::EndLimit;
    }
    set_up_limit_phase();
    return St::Restart;
}

St Equilibrium::give_up_force() {
    AnalysisState& s = s_;
    if (LBR == 1) {
        // Nothing is reported here: the calculation sequence reports the
        // deformation state as not converged.
        if (LZENTR == -1) return St::HandOver;
        s.verf.LW = L;
        return St::Return;
    }
    report_limit_state_given_up(s, m_, L);
    s.einaus.NDA = -std::abs(s.einaus.NDA);
    return St::Return;
}

St Equilibrium::angle_failure() {
    AnalysisState& s = s_;
    report_angle_exhausted(s, m_, LBR, DWI, h_.DIFWI, T);
    if (LBR == 0) return St::GiveUpForce;
    if (MPI >= 0) return St::PhaseEnd;
    s.steu.LM = -1;
    return DVK_ == 1 ? St::Return : St::Finish;
}

// ---------------------------------------------------------------- limit moment and deformation

void Equilibrium::set_up_limit_phase() {
    AnalysisState& s = s_;
    rec::DEHN& dh = s.dehn;
    rec::RAND& r = s.rand;
    w_.A1 = s.werk.B(1);
    w_.A2 = s.werk.B(2);
    w_.A3 = s.werk.B(3);
    w_.A4 = s.werk.B(4);
    r.RDD = dh.EC1U;
    RDG = dh.EC1U;
    RDV = dh.EC1U;
    r.RDZ = dh.ES1U;
    RZG = dh.ES1U;
    w_.RZG = RZG;
    s.verf.RBZ = dh.ECT;
    dh.EPSDK = -0.002f;
    w_.TSS = s.sich.SFSV;
    w_.TSV = s.sich.SFVV;
    FLIS = dh.EPSFSV;
    w_.GAMP = s.last.GAMVV;
    w_.ECFU = 0.0f;
    w_.LFS = 0;
    w_.ultimate = false;
    if (dh.EC1U < -0.0035f) LGRENZ = 200;
}

// A relaxed angle tolerance becomes the working one. True when the present angle
// difference lies outside it, so that the angle iteration must go on.
bool Equilibrium::adopt_relaxed_tolerance() {
    h_.DIFWZ = h_.DIFWZZ;
    h_.FAKWW = FAKWZZ;
    widened_angle_tolerance(h_.DIFWZ, h_.FAKWW, h_.DIFWI, h_.DIFWW);
    return static_cast<float>(itrunc(h_.FAKWW * h_.ADWI)) > h_.DIFWZZ;
}

// The state saved before the neutral axis was turned by half a turn.
void Equilibrium::restore_saved_state(bool with_step_factor) {
    rec::RAND& r = s_.rand;
    LUMK_ = -3;
    LDBZ = 0;
    r.LIT = 1;
    LDV = 0;
    r.DIF = TMLV - s_.verf.RM;
    h_.TMA = h_.TMAA;
    r.RDZ = RZLV;
    r.RDD = RDLV;
    RDV = r.RDD;
    BETAV = BETALV;
    r.IFAKGR = IFAKLV;
    if (with_step_factor) r.FKORGR = FKORLV;
}

RestorePoint Equilibrium::restore_point() const {
    const rec::RAND& r = s_.rand;
    const rec::VERF& vf = s_.verf;
    return RestorePoint{vf.LR,   LUMK_,      r.LIT,    r.NTM,    r.LD,         r.LZG,    r.IFAKGR,
                        LDV,     LDBZ,       LRTM,     LULU,     LUMV,         LIR,      MNEG,
                        MPI,     s_.steu.LM, r.RDD,    r.RDZ,    r.FKORGR,     r.DAFGRM, r.DIF,
                        vf.BETA, BETAV,      h_.TMA,   h_.TMV,   vf.TM,        DIFALT,   RDV,
                        RDG,     RZG,        DDD,      FAKD,     DOFDBZ,       DAFDBZ,   DIFDBZ,
                        DIFDIF,  h_.DIFWZ,   h_.FAKWW, h_.DIFWW, BETALV,       RDLV,     RZLV,
                        TMLV,    h_.TMAA,    FKORLV,   IFAKLV,   LDIF - LDIFA, RZTM,     h_.DIFWZZ,
                        FAKWZZ,  h_.DIFWI,   h_.TMM,   vf.TMX,   vf.TMY,       s_.hilf};
}

// The attempt on the turned section has failed on the other side of the acting
// moment: the state saved before the half turn comes back with its limits and
// step law, and the limit search goes on from there. Brought back a second time
// into exactly the state it was brought back into before, the search can only
// repeat the same limit steps, the same half turn and the same failure for ever
// (nothing in between has narrowed the step law or saved a new state). The
// deformation iteration is then given up at once, as when its force iteration
// gives up, instead of at the step bound.
St Equilibrium::restore_and_search() {
    restore_saved_state(true);
    const RestorePoint now = restore_point();
    if (restore_point_set_ && same_point(now, restore_point_)) {
        if (LBR != 1) return St::GiveUpForce;
        s_.verf.LW = L;
        return St::Return;
    }
    restore_point_ = now;
    restore_point_set_ = true;
    return St::CallPlain;
}

St Equilibrium::end_limit() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::GREN& g = s.gren;
    LBR = 1;
    g.GRENZM = vf.TM;
    g.GRMX = vf.TMX;
    g.GRMY = vf.TMY;
    g.GRD = vf.RD;
    g.GRZ = vf.RZ;
    g.GBZ = vf.RBZ;
    g.GDB = vf.DB;
    g.GZ = vf.Z;
    g.GZB = vf.ZB;
    g.LWV = vf.LW;
    g.LGV = vf.LG;
    g.BETG = vf.BETA;
    g.GAMG = vf.GAMA;
    g.DIFG = s.steu.DIFW;
    if (DVK_ != 0 && s.steu.LU != 0) return St::Return;
    LDUV = s.rand.LD;
    DDD = s.steu.DIFZ;
    FAKD = s.steu.FAKZ;
    const float RM = vf.RM;
    const float BRUCHM = s.brch.BRUCHM;
    if (DVK_ < 0 && BRUCHM < RM) {
        if (static_cast<float>(nint(FAKD * (RM / BRUCHM - 1.0f))) > DDD) s.steu.LM = 1;
        PROZ = 100.0f * (RM / BRUCHM - 1.0f);
        report_above_ultimate_moment(s, m_, PROZ);
        if (s.steu.LM == 1) {
            if (static_cast<float>(nint(FAKD * std::fabs(RM / vf.TM - 1.0f))) <= 1.1f * DDD) {
                vf.LR = 7;
                return St::Finish;
            }
            if (vf.TM < RM) return St::Return;
        } else if (m_.ITS != 0) {
            s.units.write(s.einaus.NDA, std::vector<std::string>{
                                            "           ES WIRD NORMAL WEITERGERECHNET !!!", ""});
        }
    }
    if (static_cast<float>(nint(FAKD * std::fabs(RM / g.GRENZM - 1.0f))) <= DDD) return St::End5;
    if (g.GRENZM < RM) return St::AboveLimit;
    if (!(vf.RZ == s.dehn.ES1U && vf.RD <= s.dehn.EC1)) {
        s.rand.RDD = s.dehn.EC1;
        RDG = s.dehn.EC1;
        RDV = s.dehn.EC1;
    }
    widen_moment_tolerance(s.steu.DIFZ, s.steu.FAKZ, VERGLM, RM, s.einh.FKR, s.brch.BETU, w_.ZMX,
                           w_.BMX, DVK_, DDD, FAKD);
    if (s.rand.LD >= 0) return St::FirstState;
    return St::Restart;
}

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
    if (LBR == 1 && s_.steu.LM == 0 && !meets_load()) return St::NotFound;
    s_.verf.LR = s_.steu.LM >= 1 ? 7 : 5;
    return St::Finish;
}

// The inner moment of a load without moment is negligible: at most the force
// tolerance times the limit moment.
bool Equilibrium::negligible_moment() const {
    const AnalysisState& s = s_;
    return magnitude() <= s.steu.DIFZ / s.steu.FAKZ * std::fabs(s.gren.GRENZM);
}

// A deformation state below the limit moment meets the load when its moment has
// the sign of the load and lies within the widest relative window the search
// accepts by: three times the moment tolerance of the phase, or the per-cent
// windows cut to whole per cent (below 4 %).
bool Equilibrium::meets_load() const {
    const rec::VERF& vf = s_.verf;
    if (no_load_moment()) return negligible_moment();
    if (!(vf.TM > 0.0f)) return false;
    const float window = std::max(3.0f * DDD / FAKD, 0.04f);
    return std::fabs(vf.TM / vf.RM - 1.0f) <= window;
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
        if (LRTM > kMaxStagnating) return St::NotFound;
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
    if (LBR == 0) return St::GiveUpForce;
    if (form_a) {
        LUMV = LUMK_;
        LUMK_ = 0;
        VERZER(s, LUMK_, m_.ITS, m_.IEL, m_.KNR, DVK_);
        LUMK_ = LUMV;
    } else {
        VERZER(s, LUMK_, m_.ITS, m_.IEL, m_.KNR, DVK_);
    }
    const int LM = s.steu.LM;
    if (LM < 0) {
        // A load without moment whose controller gives up ends as found (LM 0,
        // LR 5) when the inner moment left is negligible against the limit moment;
        // otherwise the search stays given up.
        if (no_load_moment() && negligible_moment()) {
            s.steu.LM = 0;
            return St::End5;
        }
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
        vf.BETA = BETAV;
        ++vf.LW;
        return St::AngleHead;
    }
    if (vf.BETA == 0.0f || std::fabs(vf.ALFA / vf.BETA - 1.0f) <= 1.0e-5f || s.last.RMX == 0.0f)
        return St::ForceStart;
    const int q = Q(vf.BETA);
    if (q <= 12) {
        if (LBR == -1) {
            vf.BETA = vf.ALFA;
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
            vf.BETA = vf.ALFA;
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
        vf.BETA = BETAV;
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

// ---------------------------------------------------------------- moment checks of the deformation
// phase

St Equilibrium::moment_plane() {
    rec::VERF& vf = s_.verf;
    if (LUMK_ == 2) {
        vf.TM = -vf.TMX;
    } else {
        const float t = vf.TMX * h_.TMA;
        if (t < 0.0f) {
            if (DAFM == 0.0f) return St::AgainstRef;
            vf.TM = -magnitude();
        } else if (t > 0.0f) {
            vf.TM = magnitude();
        } else {
            return St::NoReference;
        }
    }
    DIFM = vf.TM - vf.RM;
    return St::MomentCheck;
}

St Equilibrium::moment_check() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    if (h_.TMA == 0.0f) return St::NoReference;
    if (itrunc(1000.0f * (std::fabs(vf.TM / vf.RM - 1.0f) - DDD / FAKD)) <= 0)
        return St::AngleDecide;
    if (LUMK_ > 0 || vf.LW == 0) return St::Tracking;
    if (MWIN != 0) return St::BestAngle;
    if (MNEG > 0) return St::BestAngle;
    if (MNEG == 0) return St::AngleDecide;
    if (DIFM <= 0.0f ||
        itrunc(std::fabs(100.0f * DIFM / s.einh.FKR)) <= itrunc(10.0f * vf.RM / s.einh.FKR))
        MWIN = 1;
    return St::BestAngle;
}

St Equilibrium::tracking() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    if (DAFM != 0.0f) {
        const float t = DAFM * DIFM;
        if (t < 0.0f) return tracking_43();
        if (t > 0.0f) return s.rand.DIF * DAFDBZ >= 0.0f ? tracking_45() : tracking_46();
        return St::AngleDecide;
    }
    if (itrunc(10000.0f * std::fabs(s.rand.DIF / DQ)) <= 10) return St::AngleDecide;
    const float FKR = s.einh.FKR;
    if (std::fabs(vf.TM) > 2.0f * FKR && std::fabs(vf.TM) > 2.0f * FKR * vf.RM)
        return St::AngleDecide;
    return St::SendOn;
}

St Equilibrium::send_on() {
    DAFM = DIFM;
    DOFM = DIFM;
    LDIFM = L;
    DAFDBZ = s_.rand.DIF;
    if (s_.rand.LD == 0 || LZENTR == 1) return St::AngleDecide;
    if (n - 4 < 0) return St::Choose;
    if (n == 4) return St::ByStrain;
    return St::AngleDecide;
}

St Equilibrium::another_step() {
    DOFM = DIFM;
    LDIFM = L;
    return St::ByStrain;
}

St Equilibrium::tracking_43() {
    if (L - LDIFM > 7) return St::SendOn;
    if (s_.rand.DIF * DAFDBZ >= 0.0f || DIFM * DOFM >= 0.0f) return tracking_45();
    return tracking_47();
}

St Equilibrium::tracking_45() {
    const float t = DIFM * DOFM;
    if (t < 0.0f) {
        DOFM = DIFM;
        LDIFM = L;
        ++n;
        return St::ByStrain;
    }
    if (t > 0.0f) return tracking_46();
    return St::AngleDecide;
}

St Equilibrium::tracking_46() {
    if (std::fabs(DOFM) <= std::fabs(DIFM)) return St::AngleDecide;
    if (MDIF < 0) {
        const rec::VERF& vf = s_.verf;
        if (itrunc(std::fabs((std::fabs(10.0f * DIFM) - vf.RM) / s_.einh.FKR)) <= 0 &&
            std::fabs(s_.rand.DIF / DQ) <= 0.0065f)
            return St::AnotherStep;
        return St::AngleDecide;
    }
    return tracking_47();
}

St Equilibrium::tracking_47() {
    if (itrunc(10000.0f * std::fabs(DOFM / DAFM - 1.0f)) <= 10) return St::AnotherStep;
    if (itrunc(100.0f * std::fabs((DIFM - DOFM) / DAFM)) > 11) return St::AnotherStep;
    if (itrunc(100.0f * std::fabs((DOFM - DAFM) / DAFM)) <= 11) return St::AngleDecide;
    return St::AnotherStep;
}

St Equilibrium::no_reference() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    const float FKR = s.einh.FKR;
    if (s.dims.NV > 0) {
        if (w_.ZMX * w_.BMX >= 0.0f) return St::PhaseEnd;
        DIFM = -vf.TMX;
        if (itrunc(100.0f * std::fabs(DIFM / FKR)) <= 5) return St::ReferenceFound;
        if (itrunc(std::fabs(10.0f * vf.TMY / FKR)) <= 0) return no_reference_54();
        return St::SearchTMY;
    }
    DIFM = vf.TMX;
    if (itrunc((5.0f * std::fabs(DIFM) - 0.5f * (std::fabs(w_.ZMX) + std::fabs(w_.BMX))) / FKR) <=
        0)
        return St::ReferenceFound;
    return no_reference_54();
}

St Equilibrium::reference_found() {
    AnalysisState& s = s_;
    if (LI > 0) protocol_framed_moment(s, LBR, s.verf.TM);
    if (itrunc(std::fabs(10.0f * s.verf.TMY / s.einh.FKR)) <= 0) return St::End5;
    return St::SearchTMY;
}

St Equilibrium::search_tmy() {
    rec::VERF& vf = s_.verf;
    const float t = vf.TMY * TYA;
    if (t == 0.0f) {
        h_.DELWI = pi() / 36.0f;
    } else if (t < 0.0f) {
        // TMY changed sign.
        if (LWK - 2 < 0) return St::End5;
        if (LWK - 2 > 0) {
            h_.DELWI = -pi() / 90.0f;
            LWK = 2;
        } else {
            h_.DELWI = pi() / 360.0f;
            LWK = 1;
        }
    } else if (!(std::fabs(TYA) >= std::fabs(vf.TMY))) {
        return St::PhaseEnd;
    }
    vf.BETA = vf.BETA + h_.DELWI;
    TYA = vf.TMY;
    return St::UpdateDone;
}

St Equilibrium::no_reference_54() {
    if (DAFM * DIFM == 0.0f) {
        // The second branch of the tracking (no moment difference recorded yet).
        DAFM = 0.0f;
        return St::Tracking;
    }
    const float t = DIFM * DOFM;
    if (t < 0.0f) {
        const int k = L - LDIFM - 1;
        if (k < 0) return St::GiveUpForce;
        if (k == 0) {
            DOFM = DIFM;
            LDIFM = L;
            ++n;
            return St::ByStrain;
        }
        return St::AnotherStep;
    }
    if (t == 0.0f) return St::End5;
    if (std::fabs(DOFM) <= std::fabs(DIFM)) return St::PhaseEnd;
    if (std::fabs(DOFM) - std::fabs(DIFM) >= 0.2f ||
        itrunc(std::fabs(10.0f * s_.verf.TM / s_.einh.FKR)) <= 5)
        return St::AnotherStep;
    return St::PhaseEnd;
}

St Equilibrium::best_angle() {
    const rec::VERF& vf = s_.verf;
    if (static_cast<float>(itrunc(h_.FAKWW * h_.ADWI)) <= h_.DIFWW) {
        if (ALTWI >= h_.ADWI) {
            LWW = 1;
            LLL = L;
            ALTWI = h_.ADWI;
            RDW = vf.RD;
            RZW = vf.RZ;
        }
        DWW = DWI;
        return St::Tracking;
    }
    if (LWW < 0) return St::AngleDecide;
    if (LWW > 0) return St::RecomputeBest;
    const float t = DWW * DWI;
    if (t < 0.0f || (t > 0.0f && std::fabs(DWW) <= h_.ADWI)) {
        // 6.4: return to the stored best state.
        if (MWIN < 0) {
            rec::VERF& v = s_.verf;
            v.BETA = BETAW;
            h_.TMA = TMB;
            v.TM = TMW;
            if (LI > 0) protocol_best_angle(s_, LLW);
            return St::Bookkeep;
        }
        return St::AngleDecide;
    }
    DWW = DWI;
    return St::Tracking;
}

St Equilibrium::recompute_best() {
    AnalysisState& s = s_;
    LWW = -1;
    L = LLL;
    s.verf.RD = RDW;
    s.verf.RZ = RZW;
    if (LI > 0) {
        s.units.write(s.einaus.NDA, std::string(8, ' ') + std::string(69, '-'));
    }
    return St::Step;
}

St Equilibrium::best_recomputed() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    vf.TM = magnitude();
    if (static_cast<float>(nint(FAKD * std::fabs(vf.TM / vf.RM - 1.0f))) <= DDD ||
        itrunc(std::fabs(100.0f * (vf.TM - vf.RM) / s.einh.FKR)) <= 9)
        return St::ReferenceFound;
    if (LI > 0) protocol_moment_check(s, LBR, vf.TM);
    if (MWIN == 0) return St::Bookkeep14;
    if (MWIN > 0) return St::StoreBest;
    if (DWI * DWZ >= 0.0f) {
        if (std::fabs(DWZ) <= h_.ADWI) return St::Bookkeep14;
        return St::StoreBest;
    }
    if (itrunc(h_.FAKWW * h_.ADWI) <= itrunc(0.75f * h_.DIFWW)) return St::DeformStep;
    return St::Bookkeep14;
}

St Equilibrium::store_best() {
    const rec::VERF& vf = s_.verf;
    MWIN = -1;
    LLW = vf.LW;
    TMW = vf.TM;
    TMB = vf.TMX;
    DWZ = DWI;
    BETAW = vf.BETA;
    return St::DeformStep;
}

St Equilibrium::deform_decide() {
    AnalysisState& s = s_;
    const rec::VERF& vf = s.verf;
    const float t = vf.TMX * h_.TMA;
    if (t == 0.0f) return St::PhaseEnd;
    if (t < 0.0f) return St::AgainstRef;
    if (static_cast<float>(nint(h_.FAKWW * h_.ADWI)) > h_.DIFWW) return St::DeformStep;
    const float RM = vf.RM;
    if (itrunc(18000.0f * h_.DIFWW / h_.FAKWW / pi()) <= 10 ||
        (vf.ALFA == 0.0f && vf.BETA == 0.0f && vf.GAMA == 0.0f) ||
        static_cast<float>(nint(FAKD * std::fabs(T - RM) / RM)) <= DDD ||
        itrunc(100.0f * std::fabs(T - RM) / RM) > 5)
        return St::PhaseEnd;
    if (LDWI == 0 && h_.DWA == 0.0f) return St::SmallAngle;
    if (LDWI <= 0) return St::PhaseEnd;
    if ((h_.TMM - RM) * (T - RM) < 0.0f) return St::DeformStep;
    if (std::fabs(T - RM) < std::fabs(h_.TMM - RM))
        return LDWI != 1 ? St::DeformStep : St::SmallAngle;
    return St::BestReturn;
}

St Equilibrium::deform_step() {
    const float t = h_.DWA * DWI;
    if (t < 0.0f) {
        if (LDWI == 0) LDWI = -1;
        return St::SignChange;
    }
    if (t == 0.0f) return St::SameSign;
    if (LDWI != 0) return St::SameSign;
    if (h_.ADWI >= 0.35f) {
        if (itrunc(1000.0f * s_.verf.RM / s_.gren.GRENZM) > 10 || h_.ADWI >= std::fabs(h_.DWA))
            return St::AgainstRef;
    }
    return St::SameSign;
}

St Equilibrium::against_ref() {
    if (s_.dims.NV <= 0) return St::HandOver;
    if (itrunc(100.0f * std::fabs(2.0f * s_.verf.ALFA / pi() - 1.0f)) <= 0) return St::QuarterTurn;
    return St::Reversal;
}

St Equilibrium::quarter_turn() {
    if (MPI == 0) {
        MPI = 1;
        DDD = 50.0f;
        FAKD = 1000.0f;
        return St::HandOver;
    }
    MPI = -1;
    return St::AngleFailure;
}

St Equilibrium::small_angle() {
    if (itrunc(h_.FAKWW * (h_.ADWI - pi() / 18000.0f)) < 0) return St::PhaseEnd;
    if (itrunc(1000.0f * std::fabs(h_.TMM / T - 1.0f)) > 0) {
        h_.DELWI = h_.ADWI / 2.0f;
        LWK = 1;
        return St::BestBookkeep;
    }
    return St::PhaseEnd;
}

// ---------------------------------------------------------------- angle-step checks

St Equilibrium::step_checks() {
    const rec::RAND& r = s_.rand;
    if (LBR <= 0) return LDWI == 0 ? St::UpdateAgainst : St::BestBookkeep;
    if (LUMK_ > 0 || r.LZG <= 0 || r.LD == 0) return St::UpdateAgainst;
    if (r.LD < 0) {
        if (r.LIT >= 0 && r.RDD >= RDV) return concrete_limit_checks();
        // The search has been refined.
        s_.rand.DIF = magnitude() - s_.verf.RM;
        if (static_cast<float>(rel_moment(s_.rand.DIF)) <= DDD) return steel_limit_checks();
        return St::UpdateAgainst;
    }
    return steel_limit_checks();
}

St Equilibrium::concrete_limit_checks() {
    rec::RAND& r = s_.rand;
    const rec::VERF& vf = s_.verf;
    if (h_.ADWI > 0.035f) return St::UpdateAgainst;
    r.DIF = magnitude() - vf.RM;
    const float DIFV = h_.TMV - vf.RM;
    if (r.DIF * DIFV < 0.0f && LDWI == -1) return St::UpdateAgainst;
    bool check_25 = false;
    if (r.DIF > 0.0f) {
        if (itrunc(100.0f * std::fabs(r.DIF / vf.RM)) > 10 ||
            itrunc(100.0f * std::fabs(vf.TM - vf.RM) / vf.RM) > 25)
            return St::UpdateAgainst;
        return near_quarter_turn();
    }
    if (static_cast<float>(rel_moment(r.DIF)) <= DDD) {
        if (std::fabs(vf.ALFA) == pi() / 2.0f) return St::HandOver;
        if (Q(vf.BETA) <= 27) return near_quarter_turn();
        if (h_.ADWI <= 0.0105f) return St::BestBookkeep;
        check_25 = true;
    } else {
        check_25 = true;
    }
    if (check_25) {
        if (r.DIF * DIFV >= 0.0f || nint(100.0f * std::fabs(r.DIF / DIFV)) <= 10 || MNEG != 0)
            return St::UpdateAgainst;
        return St::HandOver;
    }
    return St::UpdateAgainst;
}

St Equilibrium::near_quarter_turn() {
    const rec::VERF& vf = s_.verf;
    if (vf.BETA * DWI >= 0.0f) return St::UpdateAgainst;
    const float RMX = s_.last.RMX;
    if (RMX < 0.0f) {
        return std::fabs(vf.BETA) <= pi() / 2.0f + h_.DELWI ? St::HandOver : St::UpdateAgainst;
    }
    if (RMX > 0.0f) {
        return std::fabs(vf.BETA) + h_.DELWI >= pi() / 2.0f ? St::HandOver : St::UpdateAgainst;
    }
    return St::UpdateAgainst;
}

St Equilibrium::steel_limit_checks() {
    const rec::VERF& vf = s_.verf;
    if (std::fabs(vf.ALFA) == pi() / 2.0f || Q(vf.BETA) > 27) return St::UpdateAgainst;
    if (h_.ADWI <= 0.0105f) return St::BestBookkeep;
    return St::BestReturn;
}

St Equilibrium::best_bookkeep() {
    AnalysisState& s = s_;
    h_.TMM = magnitude();
    if (LI > 0) protocol_best_bookkeeping(s, LBR, h_.TMM, true);
    if (LDWI == -1 || (LDWI == 0 && h_.DWA == 0.0f)) {
        LDWI = 1;
        ADWIT = h_.ADWI;
        BETWIT = s.verf.BETA;
        return St::UpdateAgainst;
    }
    if (LDWI == 1) {
        if (h_.ADWI < ADWIT) {
            ADWIT = h_.ADWI;
            BETWIT = s.verf.BETA;
        }
        return St::UpdateAgainst;
    }
    // The angle tolerance is relaxed to the present difference.
    h_.DIFWZZ = static_cast<float>(itrunc(h_.FAKWW * h_.ADWI));
    return St::PhaseEnd;
}

St Equilibrium::best_return() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::RAND& r = s.rand;
    if (LDWI > 0) {
        LDWI = 0;
        vf.BETA = BETWIT;
        h_.TMM = magnitude();
        if (LI > 0) protocol_best_bookkeeping(s, LBR, h_.TMM, false);
        h_.DWA = DWI;
        ++vf.LW;
        return St::AngleHead;
    }
    const bool growing = h_.DWA * DWI > 0.0f && std::fabs(DWI) > std::fabs(h_.DWA) &&
                         itrunc(10000.0f * std::fabs(h_.DWA / DWI - 1.0f)) > 10;
    if (!growing) return St::UpdateAgainst;
    h_.TMM = magnitude();
    if (itrunc(1000.0f * std::fabs(h_.TMM / vf.RM - 1.0f)) <= 32 &&
        itrunc(10.0f * h_.FAKWW * h_.ADWI / h_.DIFWW) <= 14) {
        // The deformation state at the angle difference reached.
        s.steu.DIFW = static_cast<float>(itrunc(h_.FAKWW * h_.ADWI));
        vf.TM = h_.TMM;
        if (LI > 0) protocol_framed_moment(s, LBR, vf.TM);
        return St::End5;
    }
    if (h_.TMM > vf.RM) return St::UpdateAgainst;
    if (r.FKORGR > 0.09f) return St::HandOver;
    r.RDZ = RZLV;
    r.RDD = RDLV;
    h_.TMV = TMLV;
    vf.TMX = h_.TMAA;
    r.IFAKGR = IFAKLV;
    r.FKORGR = FKORLV;
    LUMK_ = 3;
    return St::TurnHalf;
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
                go(deform_accept());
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
                go(hand_over());
                break;
            case St::AcceptSearch:
                go(accept_search());
                break;
            case St::MomentCheck:
                go(moment_check());
                break;
            case St::MomentPlane:
                go(moment_plane());
                break;
            case St::Tracking:
                go(tracking());
                break;
            case St::SendOn:
                go(send_on());
                break;
            case St::AnotherStep:
                go(another_step());
                break;
            case St::NoReference:
                go(no_reference());
                break;
            case St::ReferenceFound:
                go(reference_found());
                break;
            case St::SearchTMY:
                go(search_tmy());
                break;
            case St::BestAngle:
                go(best_angle());
                break;
            case St::RecomputeBest:
                go(recompute_best());
                break;
            case St::BestRecomputed:
                go(best_recomputed());
                break;
            case St::StoreBest:
                go(store_best());
                break;
            case St::DeformDecide:
                go(deform_decide());
                break;
            case St::DeformStep:
                go(deform_step());
                break;
            case St::AgainstRef:
                go(against_ref());
                break;
            case St::QuarterTurn:
                go(quarter_turn());
                break;
            case St::SmallAngle:
                go(small_angle());
                break;
            case St::StepChecks:
                go(step_checks());
                break;
            case St::BestBookkeep:
                go(best_bookkeep());
                break;
            case St::BestReturn:
                go(best_return());
                break;
            case St::Turned1:
                go(turned1());
                break;
            case St::Turned2:
                go(turned2());
                break;
            case St::Bookkeep14:
                h_.TMA = s_.verf.TMX;
                go(St::Bookkeep);
                break;
            case St::EndLimit:
                go(end_limit());
                break;
            case St::FirstState:
                go(first_state());
                break;
            case St::EndTest:
                go(end_test());
                break;
            case St::End5:
                go(end5());
                break;
            case St::Stagnation:
                go(stagnation());
                break;
            case St::StagReset:
                LRTM = 0;
                DOFDBZ = 0.0f;
                go(St::SearchNext);
                break;
            case St::SearchNext:
                go(search_next());
                break;
            case St::Controller: {
                if (LUMK_ <= 0) {
                    go(St::CallPlain);
                } else {
                    go(LUMV != 0 ? St::CallFormA : St::Equalise);
                }
                break;
            }
            case St::Equalise: {
                rec::RAND& r = s_.rand;
                if (s_.verf.LR <= 0) {
                    go(St::CallFormA);
                } else {
                    if (s_.verf.LR == 1) {
                        r.RDD = r.RDZ;
                    } else {
                        r.RDZ = r.RDD;
                    }
                    go(St::CallPlain);
                }
                break;
            }
            case St::CallPlain:
                go(controller(false));
                break;
            case St::CallFormA:
                go(controller(true));
                break;
            case St::Restart:
                go(restart());
                break;
            case St::AboveLimit:
                go(above_limit());
                break;
            case St::AbortD:
                report_carried_limit(s_, m_, LBR);
                s_.steu.LM = -1;
                go(DVK_ == 1 ? St::Return : St::Finish);
                break;
            case St::Ladder:
                go(ladder());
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
            case St::NotFound:
                // The search is given up the way the limit search is: no
                // deformation state for this load case, the next one follows.
                s_.steu.LM = -1;
                report_deformation_not_found(s_, m_, s_.verf.LG, s_.verf.TM);
                go(St::Finish);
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
