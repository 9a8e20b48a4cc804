// Concrete values of a strength class for the input program's material editors:
// strengths, modulus, alpha_i or shear modulus, the factor on gamma_c and the
// limit strains of the class under its standard.
#pragma once

#include "input/core/state.hpp"

// Finds the class BN in the shared class table and sets BETR, BETP, EB, GB of
// WERK and the limit strains of DEHN for the standard KDIN. A code of no stored
// class gives NV = -100 and leaves WERK and DEHN as they were.
void BEKLPR(InputState& s, float BN, int& NV, float& GAMCS, float EC, int KDIN, int& IBW1,
            int& IBW2);
