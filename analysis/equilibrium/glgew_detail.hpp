// The states St (F.n, A.n, D.n, M.n, Z.n), the class Equilibrium and its shared helpers.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/equilibrium_reports.hpp"
#include "analysis/equilibrium/final_zone.hpp"
#include "analysis/equilibrium/inner_forces.hpp"
#include "analysis/equilibrium/iteration_protocol.hpp"
#include "analysis/equilibrium/iteration_rules.hpp"
#include "analysis/equilibrium/limit_controller.hpp"
#include "platform/numeric.hpp"

namespace glgew_detail {

// Force steps one call may take over all angle passes and restarts. Converging
// load cases take a few thousand, and the longest searches that end in their
// own report stay below 26,000 (a one-layer slab turned in the input axes
// under a third of its tensile capacity, bent close to its weak axis), so a
// search still running here only repeats itself: the deformation search of
// such a slab whose load lies above M_Rd repeated its angle passes for 100,000
// steps (5e8 instructions), and the ultimate search of a wedge 350 m long
// creeps towards the load direction for 420,300 steps before it settles; here
// it ends, and its plane is solved from the load direction. At about 5,000
// instructions a step of a slab with 38 bars the bound keeps a load case near
// 2e8.
constexpr long kMaxStepsPerCall = 40000;
// Force steps of the deformation search after which its state is solved
// directly: a search that has not found it by then wanders between limit
// strains and angles, at a cost of up to a hundred times an ordinary load case,
// and often ends without it; the direct solution costs about as much as a
// hundred force steps. Where it finds no state, the search goes on. The same
// number of force steps of the ultimate search, after which its plane is
// refined to the load direction directly.
constexpr long kDirectAfterSteps = 1000;
// Repetitions of the step back out of the uniform-strain state.
constexpr int kMaxStepBack = 1000;
// Accepted states in one run whose moment no longer approaches the acting moment,
// after which the deformation search is given up.
constexpr int kMaxStagnating = 20;
// The resolution of the direction of the inner moment of a limit state under a
// high tension (the small difference of the large moments of the steel
// forces): a limit state's direction is held to the angle tolerance of the
// limits, but not finer than this.
constexpr float kDirectionResolution = 1.0e-3f;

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

const char* name_of(St st);

// An angle brought into (-pi, pi].
inline float wrapped(float a, float pi) {
    while (a > pi) a -= 2.0f * pi;
    while (a <= -pi) a += 2.0f * pi;
    return a;
}

// Outcome of a root search within a bracket.
enum class Root { Reached, NotReached, Failed };

// Regula falsi with the Illinois modification on a bracket [a, b] of a function
// whose values ga and gb at its ends have opposite signs. fn(x, g) evaluates g
// and returns false when it cannot (Failed); done(g) tells when g is small
// enough (Reached). b and gb are the last point evaluated and its value; the
// search ends NotReached after `steps` points or when the bracket has shrunk to
// the resolution of the parameter's precision.
template <class X, class Fn, class Done>
Root illinois(X a, float ga, X& b, float& gb, int steps, Fn fn, Done done) {
    const X two = 2;
    for (int i = 0; i < steps; ++i) {
        if (std::fabs(b - a) <=
            4 * std::numeric_limits<X>::epsilon() * std::max(std::fabs(a), std::fabs(b)))
            return Root::NotReached;
        X x = (a * static_cast<X>(gb) - b * static_cast<X>(ga)) / static_cast<X>(gb - ga);
        if (!(x > std::min(a, b) && x < std::max(a, b))) x = (a + b) / two;
        float g = 0.0f;
        if (!fn(x, g)) return Root::Failed;
        if (g * gb < 0.0f) {
            a = b;
            ga = gb;
        } else {
            ga *= 0.5f;
        }
        b = x;
        gb = g;
        if (done(g)) return Root::Reached;
    }
    return Root::NotReached;
}

// Outcome of a bracketed root search: Reached (|g| within the tolerance at x),
// NotReached (a change of sign found, the root not resolved within the steps
// allowed or the parameter's precision), Bound (the parameter reached its bound
// with no change of sign), Failed (a value could not be formed, or no change of
// sign within the steps allowed).
enum class Solve { Reached, NotReached, Bound, Failed };
struct Solved {
    Solve status = Solve::Failed;
    double x = 0.0;          // the root, or the last parameter with a value
    float g = 0.0f;          // its residual
    int evaluations = 0;     // values formed
    bool bracketed = false;  // a change of sign was found
};

// The zero of g(x) on [lo, hi] from a point a whose value ga is known and
// outside the tolerance: steps from a by `step` (its sign the side on which
// the caller expects the root), each step `growth` times the one before but
// no longer than `largest_step`, at most `max_expand` of them, until the sign
// changes; then regula falsi with the Illinois modification within the
// bracket, in double precision on the parameter so that a root lying far from
// the parameter's origin is still resolved. Where `approach_border` asks for
// it, a step that lands where no value exists is halved towards the last point
// with one (each halving counts as a step), so that a root next to the end of
// the values is still bracketed. fn(x, g) evaluates g and returns false when it cannot;
// done(g), asked right after each value, tells whether the point is taken as the root (the
// tolerance, which may scale with the forces of the plane just formed). Where it is Reached, x is
// the last point evaluated.
template <class Fn, class Done>
Solved expand_and_solve(double a, float ga, double step, double lo, double hi, Done done,
                        int max_expand, int max_steps, double growth, Fn fn,
                        double largest_step = std::numeric_limits<double>::infinity(),
                        bool approach_border = false) {
    Solved r;
    auto value = [&](double x, float& g) {
        ++r.evaluations;
        return fn(x, g) && std::isfinite(g);
    };
    r.x = a;
    r.g = ga;
    double b = a;
    float gb = ga;
    for (int i = 0;; ++i) {
        b = std::clamp(a + step, lo, hi);
        if (b == a) {
            r.status = Solve::Bound;
            return r;
        }
        if (i >= max_expand) return r;
        if (!value(b, gb)) {
            if (!approach_border) return r;
            // No value beyond b: the range ends there, and the step is halved
            // towards the last point with one.
            (step > 0.0 ? hi : lo) = b;
            step *= 0.5;
            growth = 1.0;
            continue;
        }
        r.x = b;
        r.g = gb;
        if (done(gb)) {
            r.status = Solve::Reached;
            return r;
        }
        if (ga * gb < 0.0f) break;
        a = b;
        ga = gb;
        step = std::clamp(step * growth, -largest_step, largest_step);
    }
    r.bracketed = true;
    const Root root = illinois(a, ga, b, gb, max_steps, value, done);
    r.x = b;
    r.g = gb;
    r.status = root == Root::Reached      ? Solve::Reached
               : root == Root::NotReached ? Solve::NotReached
                                          : Solve::Failed;
    return r;
}

// A root x of a force balance, with its residual g, carried on to the finer
// tolerance `done` where the plane's sums resolve it: under a high tension the
// moment is the small difference of the large moments of the steel forces,
// and its size and direction follow the last digits of the balance (a T
// wall's moment of 5e-3 MNm changes by 0.8 % per 1e-5 MN of N). `step` is the
// first step, its sign towards the root. Where the finer root is not reached
// the plane of x is formed again; false where it cannot be.
template <class Fn, class Done>
bool balance_finely(double& x, float g, double step, double lo, double hi, Done done,
                    int max_expand, int max_steps, Fn fn) {
    if (done(g)) return true;
    const Solved r = expand_and_solve(x, g, step, lo, hi, done, max_expand, max_steps, 2.0, fn);
    if (r.status == Solve::Reached) {
        x = r.x;
        return true;
    }
    return fn(x, g);
}

// The zero of g(x) on [lo, hi], from x0: its value at x0, then the steps and
// regula falsi of expand_and_solve with steps doubled.
template <class Fn>
Solved bracket_and_solve(double x0, double step, double lo, double hi, float tol, int max_expand,
                         int max_steps, Fn fn) {
    const double a = std::clamp(x0, lo, hi);
    float ga = 0.0f;
    if (!(fn(a, ga) && std::isfinite(ga))) {
        Solved r;
        r.x = a;
        r.evaluations = 1;
        return r;
    }
    if (std::fabs(ga) <= tol) {
        Solved r;
        r.status = Solve::Reached;
        r.x = a;
        r.g = ga;
        r.evaluations = 1;
        return r;
    }
    Solved r = expand_and_solve(
        a, ga, step, lo, hi, [tol](float g) { return std::fabs(g) <= tol; }, max_expand, max_steps,
        2.0, fn);
    ++r.evaluations;
    return r;
}

// An iteration creeps where its difference has not fallen to half over its
// last eight steps: no root lies ahead where its steps point (the value barely
// changes along them), or its step limits hold it far from one. Near a root
// the secant method converges much faster, so a creeping search is given up
// for the other starts of its caller.
class CreepWatch {
public:
    // The difference of the next step; true where the iteration creeps.
    bool creeps(float r) {
        float& before = past_[static_cast<std::size_t>(n_ % kSteps)];
        const bool slow = n_ >= kSteps && r > kFactor * before;
        before = r;
        ++n_;
        return slow;
    }

private:
    static constexpr int kSteps = 8;
    static constexpr float kFactor = 0.5f;
    std::array<float, kSteps> past_{};
    int n_ = 0;
};

// The zero of a function of the neutral-axis angle, measured as an offset from
// the angle of its first value f0 (offset 0): secant steps of at most 0.3 rad
// from the offset t1 on, and regula falsi (Illinois) once the value has changed
// its sign. fn(t, f) sets the angle and evaluates f, false when it cannot;
// guess(f) is the step to take where two values are equal; done(f) tells when f
// is small enough. t is the offset of the last value evaluated. Secant steps
// that creep before the value has changed its sign are given up: the value
// barely changes with the angle there, and the steps only read its noise.
template <class Fn, class Guess, class Done>
bool angle_search(float f0, float t1, int steps, Fn fn, Guess guess, Done done, float& t) {
    float t0 = 0.0f;
    float f1 = 0.0f;
    t = t1;
    for (int tries = 0; !fn(t, f1); ++tries) {
        if (tries >= 20) return false;
        t = 0.5f * t;
    }
    t1 = t;
    CreepWatch creep;
    for (int i = 0;; ++i) {
        if (done(f1)) return true;
        if (i >= steps) return false;
        const bool bracket = f0 * f1 < 0.0f;
        if (!bracket && creep.creeps(std::fabs(f1))) return false;
        float t2 = f1 != f0 ? (t0 * f1 - t1 * f0) / (f1 - f0) : t1 - guess(f1);
        if (bracket) {
            if (!(t2 > std::min(t0, t1) && t2 < std::max(t0, t1))) t2 = 0.5f * (t0 + t1);
        } else {
            // A secant that puts the root far away is followed in steps of
            // 0.3 rad all the same: the moment of a slab under a high tension
            // turns slowly with the angle over a radian and more before its
            // root, which the walk around the circle, stepping across the
            // steep turns, does not always bracket.
            t2 = std::clamp(t2, t1 - 0.3f, t1 + 0.3f);
        }
        // Where no value exists at the new offset (no plane there carries the
        // load), the step is halved back towards the last offset evaluated.
        float f2 = 0.0f;
        t = t2;
        for (int tries = 0; !fn(t, f2); ++tries) {
            if (tries >= 20) return false;
            t = 0.5f * (t1 + t);
        }
        t2 = t;
        if (bracket && f2 * f1 >= 0.0f) {
            f0 *= 0.5f;
        } else {
            t0 = t1;
            f0 = f1;
        }
        t1 = t2;
        f1 = f2;
    }
}

// How a visit of the walk around the circle ends: on to the next angle, this
// side of the load direction done, or the whole walk done.
enum class Walk { Next, EndSide, End };

// The dips of a direction difference met along a walk: three neighbouring
// values of one sign whose middle one lies nearer to zero than both. The
// `kept` deepest (the middle value nearest to zero) are held, deepest first.
template <int kept>
struct DeepestDips {
    struct Dip {
        float t1, d1, t2, d2, t3, d3;
    };
    std::array<Dip, kept> dips{};
    int count = 0;
    // Notes the dip (t1, d1), (t2, d2), (t3, d3): kept while fewer than `kept`
    // are held, or in place of the shallowest held when it is deeper.
    void note(const Dip& dip) {
        const float depth = std::fabs(dip.d2);
        int k = count;
        if (count < kept) {
            ++count;
        } else {
            k = kept - 1;
            if (std::fabs(dips[static_cast<std::size_t>(k)].d2) <= depth) return;
        }
        dips[static_cast<std::size_t>(k)] = dip;
        for (; k > 0 && std::fabs(dips[static_cast<std::size_t>(k - 1)].d2) > depth; --k)
            std::swap(dips[static_cast<std::size_t>(k - 1)], dips[static_cast<std::size_t>(k)]);
    }
};

// The walk around the circle from the load direction of the refinements and
// the direct solutions: offsets of 0 to `last_step` angle steps of a whole turn
// divided by `steps_per_turn`, either one side after the other (the negative
// side first) or both sides at each offset (the positive one first, the load
// direction itself visited once).
struct CircleWalk {
    int steps_per_turn = 36;
    int last_step = 18;
    bool alternate = false;
};

// The walk itself. At each angle (offset t from the load direction):
// value(t, f) forms the value, false where there is none; within(f) tells a
// value that is a root, and at_root(t, f) what follows; at_bracket(a, fa, b, fb)
// is called for a change of sign between neighbouring angles of one side (fb
// may be formed anew for the walk to go on from); at_border(a, fa, b) for the
// border between an angle a with a value and the neighbouring angle b of the
// same side without one, whichever of them the walk reached first (a state
// next to the border may lie on either side of it); start_side(side)
// before each side's first angle. The walk of a side ends where the offset
// reaches `reach`, which the callbacks may lower.
template <class Value, class Within, class AtRoot, class AtBracket, class AtBorder, class StartSide>
void walk_circle(const CircleWalk& c, float pi, const float& reach, Value value, Within within,
                 AtRoot at_root, AtBracket at_bracket, AtBorder at_border, StartSide start_side) {
    struct Side {
        int sign = -1;
        bool have = false;  // the last angle visited has a value
        float a = 0.0f, fa = 0.0f;
        bool done = false;
        bool visited = false;  // an angle of this side was visited: `prev`
        float prev = 0.0f;
    };
    const float step = 2.0f * pi / static_cast<float>(c.steps_per_turn);
    // One step of a side: the angle, and the border where it has no value after
    // one that had; true once the walk as a whole ends.
    auto step_of = [&](Side& sd, int j) {
        const float offset = static_cast<float>(j) * step;
        if (offset >= reach) {
            sd.done = true;
            return false;
        }
        const float b = static_cast<float>(sd.sign) * offset;
        float f = 0.0f;
        Walk w = Walk::Next;
        if (!value(b, f)) {
            if (sd.have) w = at_border(sd.a, sd.fa, b);
            sd.have = false;
        } else if (within(f)) {
            w = at_root(b, f);
        } else {
            if (sd.have && sd.fa * f < 0.0f) {
                w = at_bracket(sd.a, sd.fa, b, f);
            } else if (!sd.have && sd.visited) {
                w = at_border(b, f, sd.prev);
            }
            if (w == Walk::Next) {
                sd.have = true;
                sd.a = b;
                sd.fa = f;
            }
        }
        sd.visited = true;
        sd.prev = b;
        if (w == Walk::EndSide) sd.done = true;
        return w == Walk::End;
    };
    if (c.alternate) {
        Side sides[2];
        sides[0].sign = 1;
        sides[1].sign = -1;
        start_side(1);
        for (int j = 0; j <= c.last_step; ++j) {
            for (Side& sd : sides) {
                if (sd.done) continue;
                if (j == 0 && sd.sign < 0) {
                    // The load direction itself belongs to both sides.
                    sd = sides[0];
                    sd.sign = -1;
                    continue;
                }
                if (step_of(sd, j)) return;
            }
            if (sides[0].done && sides[1].done) return;
        }
        return;
    }
    for (const int sign : {-1, 1}) {
        Side sd;
        sd.sign = sign;
        start_side(sign);
        for (int j = 0; j <= c.last_step && !sd.done; ++j)
            if (step_of(sd, j)) return;
    }
}

// Bisections of a border between the angles with a value and those without.
constexpr int kMaxBorderSteps = 24;
// The border between an angle `lo` with a value f_lo and an angle `hi` without
// one, bisected towards the last angle with a value: a root may lie within a
// step of the walk next to the angles at which no plane exists (under a high
// tension the planes of an L wall or a one-layer slab with the wanted property
// end where the compressed zone would leave the section), and the value may
// change its sign on the way. at_root(m, f_m) is called for a value that is a
// root, at_bracket(lo, f_lo, m, f_m) for the first change of sign met,
// at_step(m, f_m) for each angle with a value passed; Walk::Next where the
// bisection ends without either.
template <class Value, class Within, class AtRoot, class AtBracket, class AtStep>
Walk bisect_border(float lo, float f_lo, float hi, int steps, Value value, Within within,
                   AtRoot at_root, AtBracket at_bracket, AtStep at_step) {
    for (int i = 0; i < steps; ++i) {
        const float m = 0.5f * (lo + hi);
        if (m == lo || m == hi) break;
        float f_m = 0.0f;
        if (!value(m, f_m)) {
            hi = m;
            continue;
        }
        if (within(f_m)) return at_root(m, f_m);
        if (f_m * f_lo < 0.0f) return at_bracket(lo, f_lo, m, f_m);
        lo = m;
        f_lo = f_m;
        at_step(m, f_m);
    }
    return Walk::Next;
}

// The states of the two sides of an alternating walk around the circle, each
// side going on from its own last angle; the load direction itself, visited
// first, starts both.
template <class S>
struct SidesOfLoad {
    std::array<S, 2> sides;
    explicit SidesOfLoad(const S& start) { sides.fill(start); }
    S& at(float t) { return sides[t < 0.0f ? 1 : 0]; }
    // After the value at the angle t: the load direction's starts the other side.
    void visited(float t) {
        if (t == 0.0f) sides[1] = sides[0];
    }
};

// Outcome of balancing the normal force at one neutral-axis angle.
enum class Balance { Ok, NoPlane, Failed };
// Outcome of the refinement of an accepted limit state.
enum class Refined { Refined, Kept, NoPlane, Untried };
// How the text's iteration of the ultimate or limit-moment phase left its
// plane: still stepping after many force steps, with its angle iteration
// exhausted, or given up.
enum class Left { Stalled, AngleExhausted, GivenUp };
// Outcome of the scan of the circle for a deformation state: none, an angle
// from the load direction, or a state at a fold (the present plane).
enum class CircleScan { Nothing, Angle, Fold };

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

inline bool same_point(const RestorePoint& a, const RestorePoint& b) {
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

// What a search carries from one plane to the next, as far as an attempt
// beside the text's own steps (a direct solution, a refinement) can change it:
// the records of the plane, the plane's angle in double precision, the angle
// iteration's private values, the magnitude and direction difference of the
// inner moment, the half-turn mode, and the step counters.
struct SearchState {
    rec::VERF verf;
    rec::RAND rand;
    rec::IDEX idex;
    int ND;
    HI_G h;
    double angle;
    float T, DWI;
    int LUMK;
    bool uniform_plane;
    bool exact_turn;
    long steps, deformation_steps;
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
    // The neutral-axis angle of the plane in double precision: BETA of VERF is
    // its single-precision value. A search may set it to finer digits than BETA
    // can hold near 180 degrees (set_angle); the text's own steps set BETA
    // (set_beta).
    double angle_ = 0.0;
    // The jump of the direction of the inner moment across the load direction,
    // between two planes that no angle separates, within which the last
    // refinement took its plane (0 where it took none so): the direction of that
    // plane is resolved no finer.
    float direction_jump_ = 0.0f;
    // The section is turned with its coordinates rounded once (the refinement
    // of the limit states), not in single precision.
    bool exact_turn_ = false;
    // Turns the section exactly while it lives.
    struct ExactTurn {
        bool& on;
        bool was;
        explicit ExactTurn(bool& flag) : on(flag), was(flag) { on = true; }
        ExactTurn(const ExactTurn&) = delete;
        ExactTurn& operator=(const ExactTurn&) = delete;
        ~ExactTurn() { on = was; }
        // The section stays turned exactly after this scope: a plane found so
        // is judged, formed and printed as it was found.
        void keep() { was = true; }
    };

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
    long deformation_steps_ = 0;  // force steps of the deformation search
    long ultimate_steps_ = 0;     // force steps of the ultimate search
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
    // The ultimate state has been stored in BRCH.
    bool ultimate_stored_ = false;
    // The varied strain stands on the strain at which the far edge of the section
    // has no strain, where the last step was stopped.
    bool edge_stop_ = false;
    // The uniform-strain state was entered with the concrete strain on its limit:
    // it is kept only if the residual changes its sign there.
    bool uniform_at_limit_ = false;
    // The last plane of the ultimate limit state is the admissible plane nearest
    // to balance, not a balanced one.
    bool unbalanced_ = false;
    // The limit state has been solved directly once in this call.
    bool direct_limit_tried_ = false;
    // The ultimate state has been solved directly from the load direction once
    // in this call.
    bool direct_from_load_tried_ = false;
    // The ultimate state has been refined directly from a search that did not
    // settle, once in this call.
    bool direct_ultimate_tried_ = false;
    // The deformation state has been solved directly once in this call.
    bool direct_tried_ = false;
    // The direct solution balances its planes to the finer force tolerance.
    bool fine_balance_ = false;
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
    void ultimate_given_up();
    St angle_failure();
    float far_edge_zero_steel(float RD) const;
    float far_edge_zero_concrete() const;
    St steel_edge_stop(float before);
    St concrete_edge_stop(float before);
    float direction_difference() const;
    void set_angle(float base, float offset, bool wrap);
    void set_beta(float beta);
    void turn() { turn_section(s_, v_, w_, angle_, exact_turn_); }
    double plane_angle() const { return angle_; }
    SearchState search_state() const;
    void restore(const SearchState& saved);
    void set_plane_angle(double angle);
    bool ultimate_plane(double u, float edge);
    Balance balance_at_angle(double& u, float& dwi, float tolerance, bool finely = true);
    Refined refine_limit_state();
    bool limit_plane_found(Left left);
    bool limit_state_from(float beta);
    bool final_plane_meets_load();
    bool form_record_plane();
    bool plane_carries_load(float direction_tolerance);
    bool printed_plane_holds();
    bool deformation_block_due() const;
    // The edge strain of the balanced plane at one angle as a function of the
    // strain difference, followed through the planes balanced so far: the start of
    // the next balance, extrapolated from the last two.
    struct EdgeStrainTrend {
        int planes = 0;
        float k0 = 0.0f, rd0 = 0.0f, k1 = 0.0f, rd1 = 0.0f;
        // Change of the force residual with the edge strain at the last plane.
        float slope = 0.0f;
        float start(float k, float rd) const {
            if (planes < 2 || k1 == k0) return rd;
            const float guess = rd1 + (rd1 - rd0) / (k1 - k0) * (k - k1);
            return std::isfinite(guess) ? guess : rd;
        }
        void add(float k, float rd) {
            k0 = k1;
            rd0 = rd1;
            k1 = k;
            rd1 = rd;
            ++planes;
        }
    };
    bool balance_at_difference(float k, float& rd, float* slope = nullptr);
    bool balanced_moments(float k, float& rd, EdgeStrainTrend& trend, const float* start = nullptr);
    // The edge strains balanced at the strain differences of the walk from the
    // smallest one (its grid of factors of two), kept from angle to angle.
    using EdgeStrainGrid = std::array<float, 64>;
    bool moment_at_angle(float target, float tol, float& k, float& rd, float& across,
                         bool from_start = true, EdgeStrainGrid* grid = nullptr);
    void acting_components(float target, float& f, float& p) const;
    // A plane with the acting component in the load direction: its angle from
    // the load direction, the binary logarithm of its strain difference, its
    // edge strain and its component across the load direction.
    struct ActingPoint {
        double t = 0.0, x = 0.0;
        float rd = 0.0f, p = 0.0f;
    };
    bool acting_plane(double t, double x, float target, float& rd, float& slope, float& f,
                      float& p);
    Solved to_acting_planes(double t, double x, double nt, double nx, double reach, float target,
                            float tol, double& change, float& slope, ActingPoint& q,
                            double sign = 0.0);
    bool follow_acting_planes(float target, float tol, float a, float b, float k, float rd);
    bool state_on_chord(float target, float tol, const ActingPoint& p0, const ActingPoint& p1);
    bool newton_on_curvature(float target, float tol, float turn_step);
    template <class Real>
    bool moment_of_curvature(Real c1, Real c2, float& rd, float& m1, float& m2);
    bool newton_towards(float t1, float t2, float tol, float turn_step, int max_steps);
    template <class Real>
    bool newton_towards_in(float t1, float t2, float tol, float turn_step, int max_steps);
    bool newton_from_present(float target, float tol, bool search_tolerances);
    bool newton_in_load_steps(float target, float tol, float turn_step);
    bool across_curvature(float t, float target, float tol, float& k, float& rd, double& slope,
                          float& h);
    bool solve_along_curvature(float target, float tol);
    bool within_search_tolerances(bool limits_own = false);
    void solve_onto_load();
    float direction_rounding();
    CircleScan scan_circle(float target, float tol, float k_start, float rd_start, float& beta);
    // The acting moment of the direct deformation solution and its tolerance.
    struct DirectLoad {
        float target = 0.0f;
        float tol = 0.0f;
        bool no_moment = false;
    };
    // The plane at which the search of the deformation phase stopped.
    struct LastPlane {
        double angle = 0.0;
        float rd = 0.0f, rz = 0.0f;
        float difference() const { return std::max(rz - rd, 1.0e-4f); }
    };
    void back_to_last_plane(const LastPlane& last);
    bool newton_from_last_plane(const DirectLoad& load, const LastPlane& last);
    bool newton_from_acting_component(const DirectLoad& load, const LastPlane& last);
    bool newton_by_load_steps(const DirectLoad& load);
    bool acting_angle_by_secants(const DirectLoad& load, const LastPlane& last);
    bool at_acting_angle(CircleScan found, float beta);
    bool state_along_sides(const DirectLoad& load, float k_start, float rd_start);
    bool solve_deformation_directly();
    bool direct_state_found();
    void back_to_ultimate_plane();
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
    // The force residual DIF of the last plane as a share of the sum of the
    // magnitudes of its forces (and a thousandth of the force unit, so that a
    // plane without forces has a scale).
    float relative_residual() const { return s_.rand.DIF / force_scale(); }
    float force_scale() const {
        const rec::VERF& vf = s_.verf;
        return std::fabs(vf.DB) + std::fabs(vf.Z) + std::fabs(vf.ZB) + std::fabs(s_.last.ANK) +
               s_.einh.FKR * 0.001f;
    }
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

}  // namespace glgew_detail
