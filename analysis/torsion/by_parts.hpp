// Torsion of the cracked compressed body taken apart into top flange, web and
// bottom flange.
#pragma once

#include "analysis/core/state.hpp"

// Splits the compressed body NND, XT, YT of KOTO (turned ordinates in YBD) into
// its parts and fills TW of TOST, TOWE and the part polygons. LUMK > 0: the body
// lies on the lower side of the section. NDKOR is always 0. KOMPLETT is set to 1
// when flange and web of a compact body can be computed as one unit.
void TORWID_2(AnalysisState& s, int LUMK, int NDKOR, float DYNUL, int& KOMPLETT);

// Shares of the small flange relative to the web (VTWS) and to the opposite
// flange (VTWG) from the part values in TOST and TOWE.
void ratio_step(AnalysisState& s, int LUMK);
