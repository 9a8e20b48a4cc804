// Torsion stiffness of the reinforcement cage by the models of COLLINS and of
// LEONHARDT; the smallest total is the cage's share TST of the section.
#pragma once

#include "analysis/core/state.hpp"

// Stiffness of the cage of each part from the geometry in ALDI and the bars of
// TBEW; sets TST of TBEW and writes the 32-line report when LTO >= 2.
void TORBEW(AnalysisState& s);
