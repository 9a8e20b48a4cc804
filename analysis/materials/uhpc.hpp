// Ultra-high-performance concrete of the guideline: the working concrete of a
// catalogue class, and the steel-fibre design values with their report.
#pragma once

#include "analysis/core/state.hpp"

// Catalogue class C130/145, C150/165 or C175/190 (IKLS 16 to 18): mean strength,
// modulus, the two linear laws of WERK normalised to their strengths, and the
// default limit strains when record Nr.5 gives none. EC is the modulus choice on
// entry (0 formula, 1 table, else the modulus in 10^3 N/mm^2) and the modulus used
// on return; GAMC is always 1.
void UHFB(AnalysisState& s, float& EC, float PHI, float& GAMC);

// Fibre values of record Nr.4.2 with their defaults, the design values of the
// post-crack tensile strength for bending, shear and torsion, and the fibre block
// of the material report. Afterwards F_CFTD, ALFV and ALFT hold design strengths
// in the force unit per m^2.
void FASERN(AnalysisState& s);
