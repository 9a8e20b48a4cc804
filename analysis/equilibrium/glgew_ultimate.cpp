// States A.10, D.1.3 to D.3, F.fail and A.fail: the phase ends and the ultimate finish.
#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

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
    // A state of the limit-moment phase is its limit state: it is stored with its
    // block, never taken for a deformation state.
    if (LBR == -1) return St::EndLimit;
    if (vf.LR > 0) return St::AcceptSearch;
    if (LBR == 1) return St::FirstState;
    return St::EndUltimate;
}

St Equilibrium::end_ultimate() {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    rec::BRCH& b = s.brch;
    // The accepted plane is refined to the plane in the load direction. Where no
    // plane within the limit strains balances the normal force, the ultimate
    // state would compress the whole section: the iteration gives up.
    // A plane kept unrefined lies off the load direction (within a loose angle
    // tolerance of the record, it may be far off): its moment is the capacity
    // in another direction and is not stored. (A plane without a finite moment
    // goes on, and its load case is reported as not computable.)
    const Refined refined = refine_limit_state();
    if (refined == Refined::NoPlane ||
        (refined == Refined::Kept && (unbalanced_ || std::isfinite(vf.TM))) ||
        (refined == Refined::Untried && unbalanced_)) {
        // A refinement that kept its plane has searched the circle from the
        // load direction already; solving the state from there again would
        // repeat it. One whose accepted angle has no balanced plane at all
        // (a plane accepted within the loose limits' force tolerance under a
        // high compression) began each of its balances from that plane's
        // strains; the state sought from the load direction with the limit
        // strains may still find the plane (an inverted T beam under
        // compression bent 3 degrees from its axis, loose limits).
        if (refined == Refined::Kept) direct_from_load_tried_ = true;
        return St::GiveUpForce;
    }
    // The block is printed only with a plane that carries the load.
    if (std::isfinite(vf.TM) && !printed_plane_holds()) return St::GiveUpForce;
    ultimate_stored_ = true;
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
    if (s.load_case.hold_reports) s.units.hold(s.einaus.NDA, &s.load_case.held_limit);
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
        // A deformation search that gives up says nothing about the input: the
        // load case ends as one whose deformation state was not found.
        if (LZENTR == -1) return St::HandOver;
        s.verf.LW = L;
        return St::NotFound;
    }
    if (LBR == -1) {
        if (limit_plane_found(Left::GivenUp)) return St::EndLimit;
        // The limit moment is given up with its report; the load case keeps its
        // ultimate state and gets no limit-moment and no deformation block.
        report_limit_state_given_up(s, m_, L);
        s.steu.LM = -1;
        return St::Finish;
    }
    if (limit_plane_found(Left::GivenUp)) return St::PhaseEnd;
    report_limit_state_given_up(s, m_, L);
    ultimate_given_up();
    return St::Return;
}

// The ultimate limit state of this load case is given up after its report: the
// load case ends without ultimate state, limit moment, deformation state and
// compressed body, and the load cases that follow are computed all the same.
void Equilibrium::ultimate_given_up() {
    s_.load_case.ultimate_given_up = true;
    s_.steu.LM = -1;
    s_.dims.ND = 0;
}

// The plane of the ultimate or limit-moment phase in the load direction where
// the text's iteration has not settled on it; true when a route found it, which
// is then the current plane and ends the phase (the ultimate phase at its phase
// end, the limit-moment phase with its limit state). An accepted plane is
// refined to the load direction at its phase end; the routes that follow are
// taken in this order (the first once after the force steps and again at each
// exhausted angle iteration, the others once per call), and each leaves the
// search as it stood where it finds nothing:
bool Equilibrium::limit_plane_found(Left left) {
    if (LBR == 1) return false;
    // 1. The present plane of the ultimate search, its force balanced, refined
    //    to the plane of the limit strains in the load direction, where the
    //    search has not settled after kDirectAfterSteps force steps (the angle
    //    iteration of a slab bent close to its own plane creeps towards the load
    //    direction over hundreds of angle steps with a tight angle tolerance),
    //    or where the smallest step of the angle ladder cannot settle the angle
    //    because the direction of the inner moment jumps with the strain steps
    //    of the force iteration.
    if (LBR == 0 && !unbalanced_ &&
        (left == Left::AngleExhausted || (left == Left::Stalled && !direct_ultimate_tried_))) {
        if (left == Left::Stalled) direct_ultimate_tried_ = true;
        if (refine_limit_state() == Refined::Refined) return true;
    }
    // A search that has not settled goes on from where it stood.
    if (left == Left::Stalled) return false;
    // 2. The limit state, where its search gives up, sought from the angle of
    //    the ultimate state, whose compressed zone lies on the same side. (An
    //    exhausted angle iteration of this phase reports and ends its phase with
    //    its present plane, as the text's iteration does.)
    if (left == Left::GivenUp && LBR == -1 && !direct_limit_tried_ && ultimate_stored_ &&
        !no_load_moment()) {
        direct_limit_tried_ = true;
        return limit_state_from(s_.brch.BETU);
    }
    // 3. The ultimate state, where its search gives up (its force iteration
    //    exhausted at an angle, a half turn that no plane of the limits follows,
    //    a steel strain stepped out of range, an exhausted angle iteration),
    //    sought from the load direction over the whole circle. Under a high
    //    tension the planes that balance N lie close to the uniform strain,
    //    their moment is the small difference of the large moments of the steel
    //    forces, and the direction of the moment of a plane whose force is not
    //    yet balanced says little about the angle: the steps of the angle
    //    iteration then lead it away.
    if (LBR == 0 && !direct_from_load_tried_ && !no_load_moment()) {
        direct_from_load_tried_ = true;
        return limit_state_from(s_.verf.ALFA);
    }
    return false;
}

// The plane of the phase's limit strains in the load direction that balances
// the normal force, sought from the neutral-axis angle `beta` of the section as
// given (not of a half turn) with the limits of the phase. True when it was
// found; the plane is then the current one, else the search's last plane stays
// for its give-up report.
bool Equilibrium::limit_state_from(float beta) {
    AnalysisState& s = s_;
    rec::VERF& vf = s.verf;
    const SearchState search = search_state();
    const bool was_unbalanced = unbalanced_;
    LUMK_ = 0;
    s.rand.RDD = RDG;
    s.rand.RDZ = RZG;
    set_angle(beta, 0.0f, true);
    vf.RD = RDG;
    vf.RZ = RZG;
    uniform_plane = false;
    unbalanced_ = false;
    T = 1.0f;
    if (refine_limit_state() != Refined::Refined) {
        restore(search);
        unbalanced_ = was_unbalanced;
        return false;
    }
    if (h_.TMA != 0.0f) h_.TMA = vf.TMX;
    return true;
}

St Equilibrium::angle_failure() {
    AnalysisState& s = s_;
    // The ladder's smallest step cannot settle the angle where the direction of
    // the inner moment jumps with the strain steps of the force iteration. The
    // ultimate state is then sought from the last plane with the force balanced
    // exactly; only when that fails is the angle iteration given up.
    if (limit_plane_found(Left::AngleExhausted)) return St::PhaseEnd;
    if (direct_state_found()) return St::Finish;
    report_angle_exhausted(s, m_, LBR, DWI, h_.DIFWI, T);
    if (LBR == 0) return St::GiveUpForce;
    if (MPI >= 0) return St::PhaseEnd;
    s.steu.LM = -1;
    return DVK_ == 1 ? St::Return : St::Finish;
}

}  // namespace glgew_detail
