// States M.1 to M.12, Z.1 to Z.6: deformation tracking, angle decision, best-angle fallback.
#include "analysis/equilibrium/glgew_detail.hpp"

namespace glgew_detail {

// ---------------------------------------------------------------- moment checks of the deformation
// phase

St Equilibrium::moment_plane() {
    rec::VERF& vf = s_.verf;
    // TM gets a sign before it is compared with RM: a TMX opposed to the reference TMA makes it
    // negative, so DIFM falls below -RM instead of looking like a near hit. Without a recorded
    // DAFM, such a state goes to AgainstRef.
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
    // DDD / FAKD is the relative moment tolerance, and truncation adds just under 0.001 to it.
    // With 50 / 1000, a ratio TM / RM of 1.0505 gives 0.5, cut to 0, and passes; 1.052 gives 2 and
    // goes on.
    if (itrunc(1000.0f * (std::fabs(vf.TM / vf.RM - 1.0f) - DDD / FAKD)) <= 0)
        return St::AngleDecide;
    if (LUMK_ > 0 || vf.LW == 0) return St::Tracking;
    if (MWIN != 0) return St::BestAngle;
    if (MNEG > 0) return St::BestAngle;
    if (MNEG == 0) return St::AngleDecide;
    // Reached with MNEG below zero. A moment that is too small, or too large by up to about a
    // tenth of RM, sets MWIN, which makes best_recomputed store this angle as a candidate.
    if (DIFM <= 0.0f ||
        itrunc(std::fabs(100.0f * DIFM / s.einh.FKR)) <= itrunc(10.0f * vf.RM / s.einh.FKR))
        MWIN = 1;
    return St::BestAngle;
}

// Compares the present moment difference DIFM with the recorded ones: DAFM is the base of the
// record, DOFM its latest entry, LDIFM the step of that entry and DAFDBZ the force difference at
// the base. DAFM equal to zero means that no record is open yet.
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
    // Opens the record: base and latest entry start out equal, which tracking_47 recognises as a
    // record without progress so far.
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
    // Just the latest entry moves on; DAFM and DAFDBZ stay, because later changes are measured
    // against the base.
    DOFM = DIFM;
    LDIFM = L;
    return St::ByStrain;
}

St Equilibrium::tracking_43() {
    // An entry more than seven steps old is no longer compared with; the record is opened again
    // from the present state.
    if (L - LDIFM > 7) return St::SendOn;
    if (s_.rand.DIF * DAFDBZ >= 0.0f || DIFM * DOFM >= 0.0f) return tracking_45();
    return tracking_47();
}

St Equilibrium::tracking_45() {
    const float t = DIFM * DOFM;
    if (t < 0.0f) {
        // The moment difference changed sign since the latest entry, so the root lies between the
        // two strain states. n counts these reversals, and send_on and deform_accept branch on it.
        DOFM = DIFM;
        LDIFM = L;
        ++n;
        return St::ByStrain;
    }
    if (t > 0.0f) return tracking_46();
    return St::AngleDecide;
}

St Equilibrium::tracking_46() {
    // A difference that has not shrunk since the latest entry gains nothing from further strain
    // steps, so the angle is decided next.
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

// Strain steps go on while they still change the moment difference by about 12 % of the base DAFM.
// With DAFM 100, DOFM 80 and DIFM 60 the last change is 20 %: another step. With 100, 95 and 90
// both changes are 5 %: on to the angle decision.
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
    // The target here is zero moment, so no ratio to RM can be formed and the windows are measured
    // in force units FKR or against the inner moments.
    if (s.dims.NV > 0) {
        if (w_.ZMX * w_.BMX >= 0.0f) return St::PhaseEnd;
        DIFM = -vf.TMX;
        if (itrunc(100.0f * std::fabs(DIFM / FKR)) <= 5) return St::ReferenceFound;
        if (itrunc(std::fabs(10.0f * vf.TMY / FKR)) <= 0) return no_reference_54();
        return St::SearchTMY;
    }
    DIFM = vf.TMX;
    // TMX counts as zero up to about a tenth of the sum of its two parts. With FKR 1, ZMX -40 and
    // BMX 41, a TMX of 1 gives 5 - 40.5 and is accepted.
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

// Turns the section until TMY vanishes, with TYA holding the TMY of the previous angle. The step
// starts at 5 degrees, becomes -2 degrees at the first change of sign and 0.5 degrees at the
// second; the third ends the search. LWK counts 3, 2, 1 through these stages.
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
        // TMY has grown although its sign is unchanged, so turning further this way leads away
        // from zero.
        return St::PhaseEnd;
    }
    set_beta(vf.BETA + h_.DELWI);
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
        // A change of sign directly after the recorded step counts as a reversal in n; after a
        // longer gap it is an ordinary further step. If L has not passed the recorded step, the
        // iteration gives up.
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
    // Within the angle tolerance, the state with the smallest ADWI is kept as strains RDW, RZW and
    // step LLL; on a tie the newer one wins. LWW is 0 with nothing kept, 1 with a state waiting
    // and -1 once it has been recalled.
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
    // The angle difference changed sign or stopped shrinking. The state saved by store_best is
    // taken back if there is one, which MWIN below zero signals.
    if (t < 0.0f || (t > 0.0f && std::fabs(DWW) <= h_.ADWI)) {
        // 6.4: return to the stored best state.
        if (MWIN < 0) {
            rec::VERF& v = s_.verf;
            set_beta(BETAW);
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
    // LWW -1 makes deform_accept take the recalled strains without further search once the force
    // tolerance is met, and keeps best_angle from recalling them again. L goes back too, so that
    // step distances fit the recalled state.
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
    // On the same side of the load direction the smaller angle difference is kept. On opposite
    // sides the stored state stays, and the search goes on if the new angle lies within about
    // three quarters of the tolerance.
    if (DWI * DWZ >= 0.0f) {
        if (std::fabs(DWZ) <= h_.ADWI) return St::Bookkeep14;
        return St::StoreBest;
    }
    if (itrunc(h_.FAKWW * h_.ADWI) <= itrunc(0.75f * h_.DIFWW)) return St::DeformStep;
    return St::Bookkeep14;
}

St Equilibrium::store_best() {
    const rec::VERF& vf = s_.verf;
    // MWIN -1 marks the set below as valid. Its values belong to one state and are restored
    // together by best_angle, TMB as the reference TMA.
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
    // The angle already meets its tolerance here; a finer angle is sought just to improve the
    // moment. That is skipped for a tolerance below about 0.11 degrees (0.001 rad gives 5), and
    // for a moment already within tolerance or off by 6 % or more.
    if (itrunc(18000.0f * h_.DIFWW / h_.FAKWW / pi()) <= 10 ||
        (vf.ALFA == 0.0f && vf.BETA == 0.0f && vf.GAMA == 0.0f) ||
        static_cast<float>(nint(FAKD * std::fabs(T - RM) / RM)) <= DDD ||
        itrunc(100.0f * std::fabs(T - RM) / RM) > 5)
        return St::PhaseEnd;
    if (LDWI == 0 && h_.DWA == 0.0f) return St::SmallAngle;
    if (LDWI <= 0) return St::PhaseEnd;
    // The previous and present moments lie on either side of RM, so an angle between them can meet
    // it.
    if ((h_.TMM - RM) * (T - RM) < 0.0f) return St::DeformStep;
    if (std::fabs(T - RM) < std::fabs(h_.TMM - RM))
        return LDWI != 1 ? St::DeformStep : St::SmallAngle;
    return St::BestReturn;
}

St Equilibrium::deform_step() {
    const float t = h_.DWA * DWI;
    if (t < 0.0f) {
        // LDWI -1 records that the load direction has been bracketed; best_bookkeep then starts
        // its record of the best angle.
        if (LDWI == 0) LDWI = -1;
        return St::SignChange;
    }
    if (t == 0.0f) return St::SameSign;
    if (LDWI != 0) return St::SameSign;
    // From 0.35 rad, about 20 degrees, the bending direction itself is questioned, unless RM is
    // tiny against GRENZM and the difference is still shrinking.
    if (h_.ADWI >= 0.35f) {
        if (itrunc(1000.0f * s_.verf.RM / s_.gren.GRENZM) > 10 || h_.ADWI >= std::fabs(h_.DWA))
            return St::AgainstRef;
    }
    return St::SameSign;
}

St Equilibrium::against_ref() {
    if (s_.dims.NV <= 0) return St::HandOver;
    // True for ALFA within about 0.9 degrees of a positive quarter turn.
    if (itrunc(100.0f * std::fabs(2.0f * s_.verf.ALFA / pi() - 1.0f)) <= 0) return St::QuarterTurn;
    return St::Reversal;
}

St Equilibrium::quarter_turn() {
    // The first arrival widens the moment tolerance to 50 / 1000, or 5 %, and hands over; MPI
    // remembers this, so a second arrival ends in the angle failure.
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
    // pi / 18000 is 0.01 degrees; an angle difference clearly below that is not halved further.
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
        // Strains are negative in compression, so this holds while the concrete limit is no more
        // compressive than the saved RDV.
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
        // DIF is not positive here, so the hand-over needs an earlier moment TMV above RM: the two
        // limits then enclose RM. With RM 100, TMV 110 and now 95, the ratio is 50 % and it hands
        // over; at 99.5 it is 5 % and turning goes on. The sign test comes first and also keeps a
        // zero DIFV out of the division.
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
    // Hands over when one more step DELWI could carry BETA across the quarter turn. With RMX
    // positive and DELWI 0.05, a BETA of 1.53 reaches 1.58, beyond 1.571, and hands over; 1.50
    // does not.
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
    // A bracketed direction or a first visit starts the record of the best angle, ADWIT with
    // BETWIT; later visits with LDWI 1 replace it when the difference is smaller.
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
        // Clearing LDWI makes the return to BETWIT happen once per record; the next arrival goes
        // to the tests below instead of circling back.
        LDWI = 0;
        set_beta(BETWIT);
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
    // Accepts a moment within about 3 % at up to nearly 1.5 times the angle tolerance. With FAKWW
    // 1000 and DIFWW 10, an ADWI of 0.0145 gives 14 and passes, 0.016 gives 16 and does not. DIFW
    // is then set to the difference reached.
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
    // The saved limits, moments and step factors go back together, since a mixture would pair a
    // moment with strains that did not produce it.
    r.RDZ = RZLV;
    r.RDD = RDLV;
    h_.TMV = TMLV;
    vf.TMX = h_.TMAA;
    r.IFAKGR = IFAKLV;
    r.FKORGR = FKORLV;
    LUMK_ = 3;
    return St::TurnHalf;
}

}  // namespace glgew_detail
