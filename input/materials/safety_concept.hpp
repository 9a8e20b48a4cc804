// Steps of the new-standard material editor: the safety concept, the uniform
// factors, the creep step, the partial factors and the material summary.
#pragma once

#include <string>
#include <vector>

#include "input/core/state.hpp"

// What the new-standard editor shares with its steps.
struct NewStandardContext {
    int KDIN = 0;         // standard: 0, 1 or 3
    float PHIEFF = 0.0f;  // effective creep coefficient (< 0 computed)
    int IBW1 = 0;         // fck of the class
    int IBW2 = 0;         // cube strength of the class
    float GAMCS = 1.0f;   // factor gamma_c' on the partial factor of concrete
    float ECC = 0.0f;     // modulus of the display
};

// "C30/37", "C90/105", "C100/115": the class name with the fields (I2,I2),
// (I2,I3) or (I3,I3).
std::string class_name(int IBW1, int IBW2);

// A: the concept announced, and the question whether it is to be changed.
void concept_question(InputState& s, const NewStandardContext& c);
// B: the factors of the uniform-factor concept.
std::vector<std::string> uniform_factor_list(InputState& s, const NewStandardContext& c);
// C: correction of gamma_R and the six factors of the uniform-factor concept.
void uniform_factor_prompts(InputState& s, const NewStandardContext& c);
// D: the effective creep coefficient and, when computed, the creep data.
void creep_step(InputState& s, NewStandardContext& c);
// E: the partial factors, listed and corrected.
void partial_factor_step(InputState& s, const NewStandardContext& c);
// F: the design values of the class.
void material_summary(InputState& s, const NewStandardContext& c);
