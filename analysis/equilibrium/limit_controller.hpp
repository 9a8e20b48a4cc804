// The limit-strain controller: moves the concrete limit RDD or the steel limit RDZ
// of the force iteration from one solved state to the next, so that the inner
// moment approaches the acting moment.
#pragma once

#include "analysis/core/state.hpp"

// DIF of RAND holds the moment difference of the state just solved. A negative LM
// on return means the search was given up (report A or B to the result unit
// unless DVK = 1).
void VERZER(AnalysisState& s, int& LUMK, int ITT, int IEL, int KNO, int DVK);

// The steel limit after a concrete step, by the steel strain RZ of the solved state.
float steel_limit_after_concrete_step(float RZ, float EPSFSV, float ES1U);

// The concrete limit after a steel step, by the concrete strain RD of the solved
// state and the new steel limit RDZ.
float concrete_limit_after_steel_step(float RD, float RDZ, float EC1, float EC1U);
