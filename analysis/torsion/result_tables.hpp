// Torsion result tables of the compressed body and the edge strains of its parts.
#pragma once

#include "analysis/core/state.hpp"

// Table of the compressed body, its parts, methods and resistances (LTO > 2).
void TWMEQ_WR(AnalysisState& s, int LUMK, int NB0, int ND0, int KTO);

// Strains at the top (O) and bottom (U) edge of parts 1 to 3 for the report.
void RAVER_UM(AnalysisState& s, int LUMK, int KTO, float& RO1, float& RU1, float& RO2, float& RU2,
              float& RO3, float& RU3);
