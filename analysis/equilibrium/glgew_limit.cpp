// State D.4: the limit-moment phase, its set-up and the return to the saved state.
#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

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
        return St::NotFound;
    }
    restore_point_ = now;
    restore_point_set_ = true;
    return St::CallPlain;
}

St Equilibrium::end_limit() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::GREN& g = s.gren;
    // A limit state whose plane does not meet N and the load direction is not
    // stored: the limit moment is given up with its report. (A plane without a
    // finite moment goes on to the deformation search, which names it.)
    const Refined refined = refine_limit_state();
    if ((refined == Refined::Kept || refined == Refined::NoPlane) && std::isfinite(vf.TM))
        return St::GiveUpForce;
    // The block is printed only with a plane that carries the load (the
    // ultimate state taken for the limit state has been held to it already).
    if (!w_.ultimate && std::isfinite(vf.TM) && !printed_plane_holds()) return St::GiveUpForce;
    LBR = 1;
    if (s.load_case.hold_reports) s.units.hold(s.einaus.NDA, &s.load_case.held_deformation);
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

}  // namespace glgew_detail
