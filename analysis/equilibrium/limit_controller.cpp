// The limit-strain controller. A step of a limit is FAKTOR^n * f * b with the base
// step b of the limit: every change of sign of the moment difference reverses the
// direction and divides the step by ten (n + 1), refinements divide f by ten.
// The search is given up when KORF + n exceeds 5 or f falls below 1e-4.
#include "analysis/equilibrium/limit_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/core/paging.hpp"
#include "analysis/equilibrium/iteration_rules.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

float steel_limit_after_concrete_step(float RZ, float EPSFSV, float ES1U) {
    float RDZ = ES1U;
    // Bars of the solved state clearly below yield.
    if (RZ <= 0.9f * EPSFSV) RDZ = EPSFSV;
    if (RZ <= 0.0018f) RDZ = 0.002f;
    return RDZ;
}

// Strains are negative in compression, so RD > 0.9*EC1 means the concrete is still clearly short
// of EC1. With EC1 = -0.0022, RD = -0.0021 keeps EC1U and RD = -0.0015 gives EC1.
float concrete_limit_after_steel_step(float RD, float RDZ, float EC1, float EC1U) {
    float RDD = EC1U;
    if (RD > 0.9f * EC1) {
        RDD = EC1;
        // Weakly strained concrete gets the tighter limit -0.001, unless RDZ itself lies within 1
        // % of -0.001. In that case EC1 stays, so that the two limits do not coincide.
        if (RD > -0.0009f && itrunc(100.0f * (RDZ / (-0.001f) - 1.0f)) != 0) RDD = -0.001f;
    }
    return RDD;
}

namespace {

// Outcome of one controller call. Return means the limits in RAND are to be used for the next
// solution; they are unchanged when the moment difference, or the one before it, is exactly zero.
enum class Next { Return, Exhausted, Invalid };

// One object serves one call. Everything the search must remember (phase LR, exponent, factor,
// previous difference) is kept in the state records, so these must survive unchanged between two
// calls.
class Controller {
public:
    Controller(AnalysisState& s, int& LUMK)
        : s_(s), h_(s.hilf), r_(s.rand), v_(s.verf), LUMK_(LUMK) {}

    Next run();

private:
    AnalysisState& s_;
    rec::HILF& h_;
    rec::RAND& r_;
    rec::VERF& v_;
    int& LUMK_;
    int& n() { return r_.IFAKGR; }
    float& f() { return r_.FKORGR; }
    // FAKTOR is -0.1, so the exponent sets both size and direction. With the base -0.002 and f =
    // 1, n = 1 gives +0.0002, n = 2 gives -0.00002 and n = 3 gives +0.000002.
    float step(float base) { return step_power(h_.FAKTOR, n()) * f() * base; }
    // Remaining moment difference in whole percent of RM, rounded; RM must not be zero. The phases
    // search coarsely above 10 and refine from 10 downwards.
    int P() const { return nint(100.0f * std::fabs(r_.DIF / v_.RM)); }
    int Q() const { return nint(1000.0f * std::fabs(r_.DIF / v_.RM)); }
    // Product of the present and the previous difference: negative after a change of sign,
    // positive while the target is still on the same side. Each step must therefore store DIF in
    // DAFGRM before it returns.
    float t() const { return r_.DIF * r_.DAFGRM; }
    // The last step, taken toward the acting moment, changed the difference by
    // less than a tenth of what is left: the moment hardly responds to the limit
    // here (the steel on its yield plateau), so a finer step would only creep
    // along and the search would stagnate far from the target.
    bool creeping() const {
        // Example: a difference that went from 5.4 to 5.0 changed by 0.4, and ten times that is
        // less than 5.0, so the search counts as creeping.
        return t() > 0.0f && 10.0f * std::fabs(r_.DIF - r_.DAFGRM) < std::fabs(r_.DIF);
    }
    // Back to a coarser step factor, at most the start value 1.
    void coarsen() {
        if (f() < 1.0f) f() = std::min(1.0f, 10.0f * f());
    }

    Next start();
    Next concrete_step();
    Next concrete_fine(float factor);
    Next concrete_reverse();
    Next near_zero();
    Next take_back();
    Next moment_sign();
    Next concrete_phase();
    Next concrete_44();
    Next concrete_443();
    Next concrete_444();
    Next concrete_445();
    Next steel_start();
    Next steel_step();
    Next steel_fine(float factor);
    Next steel_reverse();
    void set_concrete_limit();
    Next steel_phase();
    Next probe();
    Next yield_stop_phase();
    Next yield_step();
    Next yield_finish();
};

// The phase stored by the previous call selects the handler: 0 or less starts a search, 1 moves
// the concrete limit, 2 the steel limit, 3 judges the probe at yield, and higher values search
// around the yield strain.
Next Controller::run() {
    if (h_.LRR < 0 || r_.LZG < 0 || h_.LRT < 0) return Next::Invalid;
    const int LR = v_.LR;
    if (LR <= 0) return start();
    if (LR == 1) return concrete_phase();
    if (LR == 2) return steel_phase();
    if (LR == 3) return probe();
    return yield_stop_phase();
}

// Sets the step law to its start values and picks the limit to move: the concrete limit for LD <
// 0, otherwise the steel limit. LR is set here so that the next call continues in the chosen
// phase.
Next Controller::start() {
    const rec::DEHN& dh = s_.dehn;
    n() = 1;
    h_.FAKTOR = -0.1f;
    f() = 1.0f;
    h_.IFAKGR = 5;
    h_.KORF = 0;
    if (r_.LD < 0) {
        // The concrete edge strain governed.
        v_.LR = 1;
        h_.LRR = 0;
        // The first full step, kept for detecting a limit that lies one step away from zero.
        h_.RV = h_.FAKTOR * dh.EPSDK;
        if (std::fabs(r_.RDD / dh.EC1 - 1.0f) < 0.001f) {
            // Moves a limit at EC1 onto the grid of tenths of EPSDK. The factor 10.001 keeps a
            // quotient just below a whole number from being cut one too low. With EPSDK = -0.002,
            // EC1 = -0.00225 becomes -0.0022 and is solved first; EC1 = -0.0022 is already on the
            // grid, so the normal step follows.
            r_.RDD = dh.EPSDK * static_cast<float>(itrunc(10.001f * dh.EC1 / dh.EPSDK)) * 0.1f;
            if (std::fabs(r_.RDD / dh.EC1 - 1.0f) > 0.001f) {
                r_.DAFGRM = r_.DIF;
                r_.RDZ = dh.ES1U;
                return Next::Return;
            }
        }
        return concrete_step();
    }
    if (LUMK_ > 0) return steel_start();
    h_.IRZA = 0;
    h_.EPSZKF = dh.EPSZK;
    const float Z1 = std::fabs(r_.DIF) - 0.1f * v_.TM;
    const float Z2 = Z1 - 0.01f * v_.TM;
    // For a positive TM both conditions together mean a difference above 0.11*TM. With TM = 100, a
    // difference of 12 gives Z1 = 2 and Z2 = 1 and is probed; 10.5 gives Z2 = -0.5 and is not.
    if (Z1 > 0.0f && Z1 * Z2 > 0.0f) {
        // A large difference: probe at the yield strain.
        v_.LR = 3;
        r_.DAFGRM = r_.DIF;
        r_.RDZ = dh.EPSFSV;
        return Next::Return;
    }
    v_.LR = 4;
    f() = 1.0f;
    h_.KORF = 0;
    return yield_step();
}

Next Controller::concrete_step() {
    r_.RDD = r_.RDD + step(s_.dehn.EPSDK);
    // Repeated additions leave a rounding residue near zero; it is cleared so that sign tests on
    // the limit see a true zero.
    if (std::fabs(r_.RDD) <= 1.0e-8f) r_.RDD = 0.0f;
    r_.DAFGRM = r_.DIF;
    r_.RDZ = steel_limit_after_concrete_step(v_.RZ, s_.dehn.EPSFSV, s_.dehn.ES1U);
    return Next::Return;
}

// Sets the factor to a fixed value instead of dividing it, so repeated calls with 0.1 do not
// shrink the step further. KORF = 1 uses up one of the reversals allowed later.
Next Controller::concrete_fine(float factor) {
    f() = factor;
    h_.KORF = 1;
    r_.LIT = -1;
    return concrete_step();
}

// The new step starts from the present limit, without undoing the last one: after -0.0010 to
// -0.0008 with a change of sign, the next limit is -0.00082. FKV keeps the factor for moment_sign.
Next Controller::concrete_reverse() {
    ++n();
    h_.FKV = f();
    if (h_.KORF + n() > 5) return Next::Exhausted;
    return concrete_step();
}

Next Controller::near_zero() {
    // One full step would land on zero strain. With RV = 0.0002 and RDD = -0.0002, the factor 0.1
    // leads to -0.00018 instead, and LRR = 1 remembers the approach to zero.
    if (std::fabs(r_.RDD + h_.RV) <= 1.0e-6f) {
        h_.LRR = 1;
        return concrete_fine(0.1f);
    }
    return concrete_step();
}

// Subtracting the step works only while n and f still have the values that produced it, so both
// are changed afterwards. LIT = 2 then reverses from the restored limit; other values repeat the
// step in the same direction at a tenth of its size.
Next Controller::take_back() {
    r_.RDD = r_.RDD - step(s_.dehn.EPSDK);
    if (r_.LIT == 2) {
        r_.LIT = 0;
        return concrete_reverse();
    }
    f() = 0.1f * f();
    h_.KORF = 1;
    r_.LIT = 0;
    // The bound lies slightly under 1e-4 so that a factor of 1e-4 carrying rounding error is still
    // accepted; the next division to 1e-5 ends the search.
    if (!(f() > 9.0e-5f)) return Next::Exhausted;
    r_.RDD = r_.RDD + step(s_.dehn.EPSDK);
    if (std::fabs(r_.RDD) <= 1.0e-8f) r_.RDD = 0.0f;
    r_.DAFGRM = r_.DIF;
    r_.RDZ = s_.dehn.ES1U;
    return Next::Return;
}

// Handles a negative NTM. The value -1 turns the direction at the same step size; lower values
// restore the exponent and factor from before the last reversal, measure the difference from TMX
// and go back by one step.
Next Controller::moment_sign() {
    if (r_.NTM >= 0) return Next::Invalid;
    if (r_.NTM == -1) {
        f() = -f();
        return concrete_step();
    }
    if (n() > 1) {
        f() = h_.FKV;
        --n();
    }
    if (n() < 1) return Next::Invalid;
    // LUMK belongs to the caller and keeps this value, so later calls take the branches for LUMK
    // <= 0.
    LUMK_ = -1;
    r_.DIF = v_.TMX - v_.RM;
    return take_back();
}

// A pending take-back goes first, since the other branches would step on from a limit that is to
// be withdrawn. Then a difference above 10 % is searched with the current step, and a smaller one
// with refined steps.
Next Controller::concrete_phase() {
    if (r_.LIT > 0) return take_back();
    if (P() > 10) {
        if (t() < 0.0f) return concrete_reverse();
        if (t() == 0.0f) return Next::Return;
        if (LUMK_ <= 0) return near_zero();
        if (r_.NTM < 0) return moment_sign();
        if (r_.NTM > 0) return concrete_step();
        return P() <= 20 ? near_zero() : concrete_step();
    }
    if (LUMK_ <= 0) {
        // The exponent is raised before it is tested, so n = 1 below means that no reversal is in
        // force.
        if (t() < 0.0f) ++n();
        const bool at_zero = std::fabs(r_.RDD + h_.RV) <= 1.0e-6f;
        if (n() == 1) {
            // A creeping search gets its factor enlarged, for example from 0.1 to 1, unless the
            // larger step would land on zero.
            if (creeping() && !at_zero) {
                coarsen();
                return concrete_step();
            }
            if (h_.LRR == 1) return concrete_fine(0.01f);
            if (at_zero) {
                h_.LRR = 1;
                return concrete_fine(0.01f);
            }
            return concrete_fine(0.1f);
        }
        if (n() == 2) return at_zero ? concrete_fine(0.1f) : concrete_step();
        return concrete_step();
    }
    return concrete_44();
}

// Difference within 10 % and LUMK > 0. A zero product counts as a change of sign here, unlike in
// the coarse search, where it ends the call.
Next Controller::concrete_44() {
    if (t() <= 0.0f) {
        ++n();
        h_.FKV = f();
        return concrete_443();
    }
    if (r_.NTM < 0) return moment_sign();
    if (r_.NTM == 0) {
        if (n() == 1) return concrete_444();
        if (n() == 2) return take_back();
        return Next::Exhausted;
    }
    return concrete_444();
}

Next Controller::concrete_443() {
    if (n() <= 2) return concrete_445();
    return concrete_step();
}

// Near zero strain, or with the edge no longer compressed, refinement is allowed only at n = 1;
// otherwise concrete_443 still permits it at n = 2.
Next Controller::concrete_444() {
    if (h_.LRR == 1 || (h_.LRR == 0 && r_.RDD >= 0.0f)) {
        if (n() >= 2) return concrete_step();
        return concrete_445();
    }
    return concrete_443();
}

// Divides the factor once the difference is within 2 %, as long as the step exceeds 1e-5. With the
// base -0.002 and n = 1, the step shrinks from 2e-4 to 2e-5 and then to 2e-6, where it stays.
Next Controller::concrete_445() {
    if (Q() <= 20 && std::fabs(step(s_.dehn.EPSDK)) > 1.0e-5f) {
        f() = 0.1f * f();
        h_.KORF = 1;
        r_.LIT = -1;
    }
    return concrete_step();
}

Next Controller::steel_start() {
    v_.LR = 2;
    h_.LRR = 0;
    h_.LRT = 0;
    h_.RV = h_.FAKTOR * s_.dehn.EPSZK;
    // steel_phase restores the base step from this copy on entry, so the step law holds even if
    // EPSZK is changed between calls.
    h_.EPSZKV = s_.dehn.EPSZK;
    if (P() <= 10) return steel_fine(0.1f);
    return steel_step();
}

void Controller::set_concrete_limit() {
    r_.RDD = concrete_limit_after_steel_step(v_.RD, r_.RDZ, s_.dehn.EC1, s_.dehn.EC1U);
}

// The steel limit must be moved before set_concrete_limit, which reads the new RDZ.
Next Controller::steel_step() {
    r_.RDZ = r_.RDZ + step(s_.dehn.EPSZK);
    if (std::fabs(r_.RDZ) <= 1.0e-8f) r_.RDZ = 0.0f;
    r_.DAFGRM = r_.DIF;
    set_concrete_limit();
    return Next::Return;
}

Next Controller::steel_fine(float factor) {
    f() = factor;
    h_.KORF = 1;
    r_.LIT = -1;
    return steel_step();
}

Next Controller::steel_reverse() {
    ++n();
    if (h_.KORF + n() > 5) return Next::Exhausted;
    return steel_step();
}

// Counterpart of concrete_phase, with two additions: a take-back can itself be undone when it did
// not help, and LZG = 1 allows the limit to pass through zero.
Next Controller::steel_phase() {
    s_.dehn.EPSZK = h_.EPSZKV;
    if (r_.LIT > 0) {
        // The limit and factor from before the take-back are saved first, because the later undo
        // puts them back unchanged. LRT = 1 below marks that such a pair is waiting.
        h_.RDZR = r_.RDZ;
        h_.FKV = f();
        r_.RDZ = r_.RDZ - step(s_.dehn.EPSZK);
        if (r_.LIT == 2) {
            r_.LIT = 0;
            return steel_reverse();
        }
        f() = 0.1f * f();
        h_.KORF = 1;
        h_.LRT = 1;
        r_.LIT = 0;
        if (!(f() > 9.0e-5f)) return Next::Exhausted;
        r_.RDZ = r_.RDZ + step(s_.dehn.EPSZK);
        if (std::fabs(r_.RDZ) <= 1.0e-8f) r_.RDZ = 0.0f;
        r_.DAFGRM = r_.DIF;
        r_.RDD = s_.dehn.EC1U;
        return Next::Return;
    }
    if (P() > 10 && LUMK_ <= 0) {
        if (t() < 0.0f) return steel_reverse();
        if (t() == 0.0f) return Next::Return;
        if (h_.LRR == 0) {
            if (std::fabs(r_.RDZ + h_.RV) <= 1.0e-6f) {
                h_.LRR = 1;
                return r_.LZG == 0 ? steel_fine(0.1f) : steel_step();
            }
            return steel_step();
        }
        // The limit has reached the point one step beyond zero, so the mark is cleared. With RV =
        // -0.0005 it is set at RDZ = 0.0005 and cleared at RDZ = -0.0005.
        if (r_.LZG == 1 && std::fabs(r_.RDZ - h_.RV) <= 1.0e-6f) h_.LRR = 0;
        return steel_step();
    }
    if (P() > 10) {
        if (r_.NTM <= 0) return steel_step();
        if (h_.LRT == 1) {
            h_.LRT = 0;
            // The limits before and after the take-back lie on opposite sides of zero: the saved
            // pair is dropped and the search goes on with the full factor.
            if (r_.RDZ * h_.RDZR < 0.0f) {
                f() = 1.0f;
                h_.KORF = 0;
            } else {
                if (t() >= 0.0f) {
                    // Undo the take-back.
                    f() = h_.FKV;
                    r_.RDZ = h_.RDZR;
                    r_.DAFGRM = r_.DIF;
                    set_concrete_limit();
                    return Next::Return;
                }
                return steel_reverse();
            }
        }
        if (t() < 0.0f) return steel_reverse();
        if (t() == 0.0f) return Next::Return;
        return steel_step();
    }
    if (r_.LZG == 1) {
        if (t() < 0.0f) return steel_reverse();
        if (n() >= 3) return steel_step();
        if (n() == 2) {
            // The bound 0.09 stands for a factor of 0.1 or more, with room for rounding.
            if (LUMK_ > 0 || (h_.LRR == 1 && f() >= 0.09f)) return steel_fine(0.1f);
            return steel_step();
        }
        if (itrunc(1000.0f * std::fabs(r_.DIF / v_.RM)) <= 50 || f() >= 0.09f)
            return steel_fine(h_.LRT == 1 ? 0.01f : 0.1f);
        return steel_step();
    }
    if (t() < 0.0f) ++n();
    const bool at_zero = std::fabs(r_.RDZ + h_.RV) <= 1.0e-6f;
    if (n() == 1) {
        if (h_.LRR == 1) return steel_fine(0.01f);
        if (at_zero) {
            h_.LRR = 1;
            return steel_fine(0.01f);
        }
        return steel_fine(0.1f);
    }
    if (n() == 2) return at_zero ? steel_fine(0.1f) : steel_step();
    return steel_step();
}

// Compares the difference at the yield strain with the one at the start. The same sign means the
// target was not passed, and the steel search goes on from there; a change of sign means it lies
// between, and the search around yield begins.
Next Controller::probe() {
    const float EPSFSV = s_.dehn.EPSFSV;
    // Yield strain cut to whole thousandths, 0.00217 becoming 0.002. If that moves it by 1 % or
    // more, the cut value is solved before any step is taken; otherwise steel_start steps at once.
    const float Y = static_cast<float>(itrunc(1000.0f * EPSFSV)) * 0.001f;
    if (t() >= 0.0f) {
        // Without bars the yield strain is 0 and lies on the grid.
        if ((Y == 0.0f && EPSFSV == 0.0f) || itrunc(100.0f * std::fabs(Y / EPSFSV - 1.0f)) == 0)
            return steel_start();
        r_.RDZ = Y;
        v_.LR = 2;
        h_.LRR = 0;
        h_.LRT = 0;
        h_.RV = h_.FAKTOR * s_.dehn.EPSZK;
        h_.EPSZKV = s_.dehn.EPSZK;
        return Next::Return;
    }
    v_.LR = 4;
    // The negative factor cancels the sign of FAKTOR, so the first step leads upwards from Y: with
    // EPSZK = 0.005, from 0.002 to 0.0025.
    f() = -1.0f;
    h_.KORF = 0;
    r_.RDD = s_.dehn.EC1;
    r_.RDZ = Y + step(s_.dehn.EPSZK);
    h_.EPSZKF = s_.dehn.EPSZK;
    return yield_finish();
}

Next Controller::yield_stop_phase() {
    if (t() < 0.0f) {
        ++n();
        if (h_.KORF + n() > 5) return Next::Exhausted;
    } else if (t() == 0.0f) {
        return Next::Return;
    }
    return yield_step();
}

// Moves the steel limit but halts on the yield strain when a step would cross it. The following
// call then decides, from the sign at yield, whether to go on to the held value or to turn back.
Next Controller::yield_step() {
    const float EPSFSV = s_.dehn.EPSFSV;
    h_.RZDEL = step_power(h_.FAKTOR, n()) * h_.EPSZKF * f();
    if (h_.IRZA == 1) {
        r_.RDZ = h_.RZALT;
        h_.IRZA = 0;
        if (t() > 0.0f) return yield_finish();
        int k = 0;
        // The target lies on the side the limit came from, so finer steps lead from the held value
        // back across yield. With EPSFSV = 0.00217, a held 0.0020 and a step of 0.00005, the loop
        // ends at 0.0022. Leaving the range 0 to ES1U, or more than 1000 steps, gives up.
        do {
            r_.RDZ = r_.RDZ + h_.RZDEL;
            if (r_.RDZ < 0.0f || r_.RDZ > s_.dehn.ES1U || ++k > 1000) return Next::Exhausted;
        } while ((n() == 2 && r_.RDZ <= EPSFSV) || (n() == 3 && r_.RDZ >= EPSFSV) ||
                 (n() == 4 && r_.RDZ <= EPSFSV));
        return yield_finish();
    }
    const SteelStrainStep next = steel_strain_after_step(r_.RDZ, h_.RZDEL, EPSFSV);
    r_.RDZ = next.RZ;
    if (next.IRZA == 1) {
        h_.RZALT = next.RZALT;
        h_.IRZA = 1;
    }
    return yield_finish();
}

Next Controller::yield_finish() {
    r_.DAFGRM = r_.DIF;
    // Before the first reversal the concrete limit stays as it was, for example at the EC1 set by
    // probe.
    if (n() > 1) set_concrete_limit();
    return Next::Return;
}

// The header of both reports: the step of an outer member-model iteration, or
// the name of the routine.
std::vector<std::string> report_header(int ITT, int IEL, int KNO) {
    if (ITT != 0) {
        return {"",
                "",
                fields::line(
                    "(11X,'ITERATION QUERSCHNITTSWERTE - THEORIE 2. ORDNUNG   SCHRITT',I3)", {ITT}),
                std::string(11, ' ') + std::string(61, '='),
                "",
                fields::line("(11X,'KNOTEN-NR.',I3,5X,'ELEMENT-NR.',I3,'  --> ITERATION "
                             "GRENZRANDVERZERRUNGEN')",
                             {KNO, IEL}),
                std::string(11, ' ') + std::string(69, '-')};
    }
    return {"",
            "",
            "",
            "           Unterprogramm  VERZER  abgebrochen",
            std::string(11, ' ') + std::string(34, '='),
            ""};
}

// Prints the step law as the controller left it, so it must run before the state changes. IFAK is
// the current exponent from RAND, IFAKGR the limit 5 that start stored in HILF.
void report_exhausted(AnalysisState& s, int ITT, int IEL, int KNO) {
    const rec::RAND& r = s.rand;
    const rec::VERF& v = s.verf;
    page_test(s, 15);
    std::vector<std::string> lines = report_header(ITT, IEL, KNO);
    const char* moments = s.einh.KEH == 1
                              ? "(11X,'IST-MOMENT  TM =',F12.8,5X,'SOLL-MOMENT  RM =',F12.8)"
                              : "(11X,'IST-MOMENT  TM =',F12.5,5X,'SOLL-MOMENT  RM =',F12.5)";
    const std::vector<std::string> body = {
        fields::line("(11X,'ABBRUCH BEI   IFAK =',I2,3X,'IFAKGR =',I2,'   UND   FKOR =',F8.5,'   "
                     "KORF =',I2)",
                     {r.IFAKGR, s.hilf.IFAKGR, r.FKORGR, s.hilf.KORF}),
        "",
        fields::line("(11X,'GRENZRANDVERZERRUNGEN',7X,'RDD =',1P,E12.4,3X,'RDZ =',E12.4)",
                     {r.RDD, r.RDZ}),
        fields::line("(11X,'LETZTER VERZERRUNGSZUSTAND   RD =',1P,E12.4,4X,'RZ =',E12.4)",
                     {v.RD, v.RZ}),
        "",
        fields::line(moments, {v.TM, v.RM}),
        ""};
    lines.insert(lines.end(), body.begin(), body.end());
    s.units.write(s.einaus.NDA, lines);
    page_count(s, 13);
}

// LRR, LRT and LZG must not be negative, and moment_sign needs a negative NTM and an exponent of
// at least 1; the exponent is not among the printed values.
void report_invalid(AnalysisState& s, int ITT, int IEL, int KNO) {
    const rec::RAND& r = s.rand;
    page_test(s, 12);
    std::vector<std::string> lines = report_header(ITT, IEL, KNO);
    const std::vector<std::string> body = {
        "", "           EINE DER FOLGENDEN STEUERGROESSEN HAT UNZULÄSSIGEN WERT", "",
        fields::line("(11X,'LD =',I2,'   LR =',I2,3X,'LRR =',I2,'   LRT =',I2,'   LIT =',I2,'   "
                     "LZG =',I2,'   NTM =',I2)",
                     {r.LD, s.verf.LR, s.hilf.LRR, s.hilf.LRT, r.LIT, r.LZG, r.NTM}),
        ""};
    lines.insert(lines.end(), body.begin(), body.end());
    s.units.write(s.einaus.NDA, lines);
    page_count(s, 12);
}

}  // namespace

// LM is written only when the search is given up; with new limits it keeps its previous value. An
// exhausted search gives -2 if neither strain of the last state is tensile, else -1.
ControllerEnd limit_controller(AnalysisState& s, int& LUMK) {
    Controller c(s, LUMK);
    const Next next = c.run();
    if (next == Next::Exhausted) {
        s.steu.LM = -1;
        if (s.verf.RD <= 0.0f && s.verf.RZ <= 0.0f) s.steu.LM = -2;
        return ControllerEnd::Exhausted;
    }
    if (next == Next::Invalid) {
        s.steu.LM = -1;
        return ControllerEnd::Invalid;
    }
    return ControllerEnd::Limits;
}

void report_controller_abort(AnalysisState& s, ControllerEnd end, int ITT, int IEL, int KNO,
                             int DVK) {
    // DVK = 1 suppresses the text only; LM has already been set by limit_controller.
    if (DVK == 1) return;
    if (end == ControllerEnd::Exhausted) report_exhausted(s, ITT, IEL, KNO);
    if (end == ControllerEnd::Invalid) report_invalid(s, ITT, IEL, KNO);
}

// The outcome is not returned, so a caller recognises a failed search by LM.
void VERZER(AnalysisState& s, int& LUMK, int ITT, int IEL, int KNO, int DVK) {
    report_controller_abort(s, limit_controller(s, LUMK), ITT, IEL, KNO, DVK);
}
