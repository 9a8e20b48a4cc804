// First entry of the concrete: the material-record reset, the dead load, the
// strength class in one of four modes, and the standard with the values it needs.
#pragma once

#include <string>
#include <vector>

#include "input/core/state.hpp"

// Asks the class code BN in mode NNN (0 any class or a special concrete; 1 the
// normal classes of the new standards; above 1 the switch between DIN 1045-1 and
// DIN EN 1992-1-1; negative the old standard), then the standard and its values.
void BETEIN(InputState& s, float& BN, int NNN, float& EC, float& PHIEFF, float& ALFE, int& KDIN);

// The standard KDIN (asked by NN: 0 offers 0, 1 and 3, negative 0 and 1, positive
// nothing), then alpha_E, the modulus source EC, phi_ef with the creep data, and
// the safety concept.
void DINWAL(InputState& s, int NN, float& EC, float& PHIEFF, float& ALFE, int& KDIN);

// The question of the standard alone, as DINWAL asks it for NN = 0 or NN < 0.
void standard_question(InputState& s, int NN, int& KDIN);

// Class codes of the catalogue: the old-standard codes 25 to 55, and the code of
// row `row` of the new standards' table.
std::vector<float> old_class_codes();
float new_class_code(int row);

// The list of the normal classes of the new standards, with its empty line and
// its two heading lines.
std::vector<std::string> normal_class_list();
