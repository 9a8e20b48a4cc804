// Strength classes of concrete: decoding of a class code into BEKL, the class
// nearest to a strength, and the digits of a strength as a short text.
#pragma once

#include "analysis/core/state.hpp"
#include "analysis/materials/class_tables.hpp"
#include "platform/text.hpp"

// Decodes the class code BN into BEKL and the plot legend; NAUS = -100 when the
// catalogue does not hold it.
void BEKLASSE(AnalysisState& s, float BN, int& NAUS, int KDIN, int& DINPLO, Text<32>& LEGBKL);

// The catalogue class nearest to the strength FCKT [N/mm^2]; all zero when none fits.
void C_KLASSE(AnalysisState& s, float FCKT, float& CKL, int& KL1, int& KL2, int& KLC);

// The digits of |NUM|, left-aligned in four characters; "****" when they do not fit.
void NUM_TO_STR(int NUM, Text<4>& STR);
