// States: none of its own; the machine that runs all states F.n to Z.n, and GLGEW.
// The equilibrium iteration as one state machine. Three nested searches: the
// force iteration holds one edge strain at its limit and steps the other until
// the normal force balances; the angle iteration turns the neutral axis until the
// inner moment points in the load direction; the limit-strain controller moves
// the limits between solved states until the inner moment reaches the acting
// moment. The states carry the numbers of the rules they carry out: F.n the force
// iteration, A.n the angle iteration, D.n the phase ends and the deformation
// search, Z.n the angle-step checks of the deformation phase.
#include "analysis/equilibrium/glgew.hpp"

#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

// Maps each state to the label of the rule it carries out; states without a numbered rule get a
// word or a fail label instead, such as "accept" or "F.fail.steel". The results are string
// literals, so a caller may keep the pointer and must not free it.
const char* name_of(St st) {
    // The switch has no default, so a compiler that checks enumerators can point out a state added
    // without a label.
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
    // Reached for a value that matches none of the cases above, so that the function returns a
    // printable string there too.
    return "?";
}

// ---------------------------------------------------------------- the machine

void Equilibrium::run() {
    // Preparation comes once, before the loop; the later returns to AngleHead do not repeat it, so
    // whatever the passes change stays changed.
    start();
    go(St::AngleHead);
    // The loop has no end condition: normal control leaves it through the return in St::Return. A
    // break ends just the switch, so each case has to name a next state with go() first, or the
    // same state would run again. A new enumerator needs a case here as well as in name_of(),
    // since an unmatched state would spin without end.
    for (;;) {
        switch (st_) {
            case St::AngleHead:
                // The head of an angle pass, entered again after each turn of the neutral axis.
                // The progress line is written only with ITS at zero.
                if (m_.ITS == 0) progress_line(s_, LBR, T0, TTT);
                // The turn precedes force_start(), because BETA may have been changed by the angle
                // update that led back here and the force iteration has to work at the new angle.
                turn();
                go(St::ForceStart);
                break;
            case St::ForceStart:
                force_start();
                go(St::Step);
                break;
            case St::Step:
                // The pattern of most states: the method does its work to the end and returns the
                // successor, which go() then receives. The methods do not call one another as
                // successors, so the call depth does not grow with the number of iterations.
                go(step());
                break;
            case St::Converge:
                go(converge());
                break;
            case St::Continue: {
                const rec::RAND& r = s_.rand;
                // Only the sign of the weighted force difference matters below; its size is not
                // tested. Zero is an exact comparison, for a balance that is met to the last bit.
                const float t = r.DIF * DAF;
                // This test has to stand before the general one for positive LZENTR. With t = 3
                // and uniform_at_limit_ set the force iteration is given up; the branch below
                // would send the same t to UniformKeeps.
                if (LZENTR > 0 && t > 0.0f && uniform_at_limit_) {
                    go(St::GiveUpForce);
                } else if (LZENTR > 0) {
                    // In the uniform state a negative difference leaves it, zero accepts the plane
                    // and a positive one keeps it.
                    go(t < 0.0f ? St::LeaveUniform : (t == 0.0f ? St::Accept : St::UniformKeeps));
                } else if (LZENTR < 0) {
                    // A negative LZENTR acts once: it is cleared before the branch, so the next
                    // visit goes on to Choose unless another state sets it again.
                    LZENTR = 0;
                    if (t == 0.0f) {
                        go(St::Accept);
                    } else {
                        // The sign is carried into n before the strain step: with n = 4, a
                        // negative t gives 6 and a positive t gives 5.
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
                // The sign of LD selects the edge strain to be stepped: positive the concrete
                // side, negative the steel side. Zero names neither side, so there is nothing left
                // to step and the force iteration is given up.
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
                // pi/450 is 0.4 degrees. Step and level have to be set together: LWK = 0 is the
                // level at which same_sign() keeps this step and from which sign_change() goes
                // down to 0.05 degrees. With a level left over from before, the next refinement
                // would start from the wrong place.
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
                // A step of zero would repeat the same pass with the same result, so the phase
                // ends instead. The same holds for an angle difference of zero, which gives no
                // direction to turn in.
                if (DWI == 0.0f || h_.DELWI == 0.0f) {
                    go(St::PhaseEnd);
                } else {
                    // DWI is essentially BETA + GAMA - ALFA, so moving BETA against its sign makes
                    // the difference smaller as long as GAMA hardly follows. With BETA = 0.30, DWI
                    // = 0.02 and DELWI = 0.01 the new angle is 0.29. The direction comes from DWI
                    // alone; the sign of DELWI is dropped.
                    set_beta(s_.verf.BETA - sign(1.0f, DWI) * std::fabs(h_.DELWI));
                    go(St::UpdateDone);
                }
                break;
            case St::UpdateBack:
                // The opposite direction to UpdateAgainst, chosen by the secant stage when the
                // wanted angle lies behind the last step. A zero step ends the phase here too.
                if (h_.DELWI == 0.0f) {
                    go(St::PhaseEnd);
                } else {
                    // The same numbers as for the step against the difference, BETA = 0.30, DWI =
                    // 0.02 and DELWI = 0.01, give 0.31 here.
                    set_beta(s_.verf.BETA + sign(1.0f, DWI) * std::fabs(h_.DELWI));
                    go(St::UpdateDone);
                }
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
                // TMA is the reference for the bending direction: update_done() takes a negative
                // product of TMX and TMA as a reversal. It is therefore renewed from the present
                // moment before the bookkeeping goes on.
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
                // Both values are cleared before SearchNext runs, so the search continues without
                // what they held from the earlier steps.
                LRTM = 0;
                DOFDBZ = 0.0f;
                go(St::SearchNext);
                break;
            case St::SearchNext:
                go(search_next());
                break;
            case St::Controller: {
                // Selects how the limit-strain controller is called. LUMK_ of zero or less takes
                // the plain call. With a positive LUMK_, a nonzero LUMV takes form A, and LUMV = 0
                // first passes through Equalise, which makes the final choice from LR.
                if (LUMK_ <= 0) {
                    go(St::CallPlain);
                } else {
                    go(LUMV != 0 ? St::CallFormA : St::Equalise);
                }
                break;
            }
            case St::Equalise: {
                rec::RAND& r = s_.rand;
                // An LR of zero or less does not say which limit the other should follow, so the
                // limits stay as they are and form A is used.
                if (s_.verf.LR <= 0) {
                    go(St::CallFormA);
                } else {
                    // One limit is copied to the other, so that the plain call starts from equal
                    // edge strains. With RDZ = -2 and RDD = -3, LR = 1 makes both -2, and a larger
                    // LR makes both -3.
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
                // The argument is false for the plain call and true for form A; in both cases the
                // controller itself names the next state.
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
                // The direct search is asked before the load case is given up. When it succeeds,
                // this state writes no report and leaves LM alone, and Finish treats the result
                // like any other. SteelRange, NotFound, NewLimits and CentricC keep the same
                // order.
                if (direct_state_found()) {
                    go(St::Finish);
                    break;
                }
                report_carried_limit(s_, m_, LBR);
                // A negative LM marks a load case without deformation state; Finish reads it to
                // decide whether the stored ultimate plane is brought back.
                s_.steu.LM = -1;
                // With DVK_ equal to 1 the finish is passed over, so neither the return to the
                // ultimate plane nor the final compressed zone is carried out on this path.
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
                if (direct_state_found()) {
                    go(St::Finish);
                    break;
                }
                // The second way out before a report: a limit plane that is found lets the
                // iteration go on. With LBR at -1 it goes to EndLimit, otherwise to the ordinary
                // phase end, and LM is not touched.
                if (limit_plane_found(Left::GivenUp)) {
                    go(LBR == -1 ? St::EndLimit : St::PhaseEnd);
                    break;
                }
                report_steel_strain_range(s_, m_, L);
                // In the ultimate phase control goes straight to Return, without forming a final
                // zone. The other phases go through Finish, where an ultimate state already stored
                // can still be shown.
                if (LBR == 0) {
                    ultimate_given_up();
                    go(St::Return);
                } else {
                    // In the limit-moment and deformation phases the load case
                    // ends without its state; the next one follows.
                    s_.steu.LM = -1;
                    go(St::Finish);
                }
                break;
            case St::NotFound:
                // The search is given up the way the limit search is: no
                // deformation state for this load case, the next one follows.
                if (direct_state_found()) {
                    // Finish and NotFound can send control to each other. The exchange stops once
                    // the deformation block is no longer due or the printed plane holds, so a
                    // change to either test has to keep one of these reachable.
                    go(St::Finish);
                    break;
                }
                s_.steu.LM = -1;
                report_deformation_not_found(s_, m_, s_.verf.LG, s_.verf.TM);
                go(St::Finish);
                break;
            case St::NewLimits:
                if (direct_state_found()) {
                    go(St::Finish);
                    break;
                }
                // LM is set before the report and before Finish, which would otherwise not bring
                // the stored ultimate plane back.
                s_.steu.LM = -1;
                report_new_limits(s_, m_, DVK_);
                go(St::Finish);
                break;
            case St::CentricC:
                if (direct_state_found()) {
                    go(St::Finish);
                    break;
                }
                // The value -2 keeps this ending apart from the -1 of the other failures. Finish
                // tests only for a negative LM, so the ultimate plane is restored in the same way.
                s_.steu.LM = -2;
                report_centric_curvature(s_, m_, DVK_);
                go(St::Finish);
                break;
            case St::Finish:
                // A deformation state whose plane does not carry the load is
                // not printed: the search ends as one that has not found it.
                if (deformation_block_due()) solve_onto_load();
                // The condition is asked again because solve_onto_load() has run in between, and
                // the plane must be tested in the state that call leaves behind.
                if (deformation_block_due() && !printed_plane_holds()) {
                    go(St::NotFound);
                    break;
                }
                // A load case without deformation state shows its ultimate state.
                if (s_.steu.LM < 0 && ultimate_stored_) back_to_ultimate_plane();
                // The zone is formed last, from the plane that is finally kept; before
                // back_to_ultimate_plane() it would belong to the abandoned deformation plane. The
                // returned false is not needed here: on overflow the function has already negated
                // NDA, and the test in Return reads that sign.
                final_compressed_zone(s_, v_, w_, finish_ultimate_only_);
                go(St::Return);
                break;
            case St::Return:
                // The ultimate limit state ends in one of two ways only: stored in
                // BRCH, or given up for this load case with a report.
                if (!ultimate_stored_ && !s_.load_case.ultimate_given_up && s_.einaus.NDA >= 0) {
                    // Catches a path that reached the end without settling the ultimate state. An
                    // earlier report has set the given-up flag, and a negative NDA stands for a
                    // failure already reported, so neither is reported twice.
                    report_limit_state_given_up(s_, m_, L);
                    ultimate_given_up();
                }
                return;
        }
    }
}

}  // namespace glgew_detail

// Runs the iteration for one load case and leaves its results in s and in the spans. After a
// finish with a cut zone, XD and YD hold its corners. XBN and YBN serve first as the turned
// outline; where a tension strip exists they are overwritten with its corners, and the last slot
// of YBN then holds the corner count.
void GLGEW(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
           Span1<float> FE, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
           Span1<float> XD, Span1<float> YD, Span1<float> XBN, Span1<float> YBN, Span1<float> XFN,
           Span1<float> YFN, Span1<float> XVN, Span1<float> YVN, Span1<float> EF, Span1<float> BETF,
           Span1<float> BFU, Span2<float> EMF, Span1<float> SIGE, Span1<float> EV,
           Span2<float> BETV, Span1<float> BVU, Span2<float> EMV, Span1<float> SIGV, int& LUMK,
           int ITS, int IEL, int KNR, int DVK) {
    // The list is positional and most entries have the same type, so two exchanged names would
    // compile without an error. Its order has to be kept together with that of SectionViews.
    const SectionViews v{XB,  YB,  XF,  YF, FE,   XV,  YV,  FV,   ZV, XD,   YD,  XBN, YBN, XFN,
                         YFN, XVN, YVN, EF, BETF, BFU, EMF, SIGE, EV, BETV, BVU, EMV, SIGV};
    // The state s outlives the call. A flag left set by an earlier load case would suppress the
    // report in Return, so it is cleared before the machine starts.
    s.load_case.ultimate_given_up = false;
    // The reports held while the limit-moment and deformation searches run are
    // held no longer once the iteration ends, also where it ends with a value
    // that is not a number: the load case's abort message is then written.
    struct HoldEnd {
        // Held by reference, so that the destructor sees NDA as it is at the end, including a sign
        // reversed during the run.
        AnalysisState& s;
        // A destructor runs on a normal return and also when an exception is caught further up, so
        // both endings release the held reports through the same line.
        ~HoldEnd() { s.units.hold(s.einaus.NDA, nullptr); }
    } hold_end{s};
    // Built anew for each call, so its own counters and step levels start afresh, while what is
    // kept in s carries over. It is declared after hold_end and is therefore destroyed before the
    // reports are released.
    glgew_detail::Equilibrium eq(s, v, LUMK, MemberStep{ITS, IEL, KNR}, DVK);
    eq.run();
}
