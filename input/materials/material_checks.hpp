// The single material values a prompt refuses because the analysis program
// cannot compute with them: a negative aggregate factor or modulus, a creep
// coefficient beyond the range of the concrete law's curve.
#pragma once

// alfa_E: 0 stands for 1.0, else a positive factor.
bool aggregate_factor_ok(float ALFE);

// The modulus choice: 0 formula, 1 table value, else the modulus itself.
bool modulus_choice_ok(float EC);

// phi_ef: negative asks for the coefficient to be computed, 0 for none, else the
// coefficient, up to the largest whose stretched law the analysis program holds.
bool creep_ok(float PHIEFF);
