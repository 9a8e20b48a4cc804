// Special concrete: a concrete that is no stored class, given by its strengths and
// modulus and either the parameters of its laws or their polynomial coefficients.
#pragma once

#include "input/core/state.hpp"

// First entry of the special concrete BN (-1000 < BN < 0 old standard, BN <= -1000
// new standards with the standard asked into KDIN).
void SB_NEU(InputState& s, float BN, int& KDIN);

// The coefficients AA and BB of the two laws (under the guideline only the first
// of each); both sets are cleared first.
void SB_KFZ(InputState& s, int KDIN);

// Display and correction of a special concrete that has values.
void SBETON(InputState& s, int KDIN);
