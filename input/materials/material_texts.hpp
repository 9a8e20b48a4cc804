// Texts the material dialogues share: the star banner of a correction block.
#pragma once

#include <string>
#include <vector>

#include "input/core/state.hpp"

// The banner of a correction block: a line of one blank and `stars` "*", the note
// that RETURN keeps the data, and the star line again.
std::vector<std::string> star_banner(int stars);

// The question whether the data shown are to be corrected (two lines, the answer
// behind the second); true for JA.
bool correction_question(InputState& s);

// The warning on a large concrete tensile strain.
std::string tension_strain_warning();
