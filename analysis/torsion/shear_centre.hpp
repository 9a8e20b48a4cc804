// Shear centre of the composite section from the shear centres of its parts.
#pragma once

#include "analysis/core/state.hpp"

// Shear centre XM, YM, XME, YME of TOST from the parts; LR 0 weights by the
// second moments, 1 and 2 by the tangent and secant bending stiffnesses.
void SCHUB_MP(AnalysisState& s, int LR);
