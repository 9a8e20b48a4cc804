// The limit-strain controller: moves the concrete limit RDD or the steel limit RDZ
// of the force iteration from one solved state to the next, so that the inner
// moment approaches the acting moment.
#pragma once

#include "analysis/core/state.hpp"

// DIF of RAND holds the moment difference of the state just solved. A negative LM
// on return means the search was given up (report A or B to the result unit
// unless DVK = 1).
void VERZER(AnalysisState& s, int& LUMK, int ITT, int IEL, int KNO, int DVK);

// How the controller ended: with new limits, or given up with its step law
// exhausted or with a control value out of range.
enum class ControllerEnd { Limits, Exhausted, Invalid };

// The controller without its report: a search that can still end in another way
// writes the report only when it is given up.
ControllerEnd limit_controller(AnalysisState& s, int& LUMK);

// The report of a controller that was given up (none for Limits, none for DVK = 1).
void report_controller_abort(AnalysisState& s, ControllerEnd end, int ITT, int IEL, int KNO,
                             int DVK);

// The steel limit after a concrete step, by the steel strain RZ of the solved state.
float steel_limit_after_concrete_step(float RZ, float EPSFSV, float ES1U);

// The concrete limit after a steel step, by the concrete strain RD of the solved
// state and the new steel limit RDZ.
float concrete_limit_after_steel_step(float RD, float RDZ, float EC1, float EC1U);
