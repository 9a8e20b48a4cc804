// The key of the section plot: axis titles, the notes on the height axis, the
// colour key of the objects shown and the edge strains in per mille.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/text.hpp"

// Draws the key onto the plot window being built (the current plot of the
// window service), laid out from the plot size IPIX x IPIY and the system font.
// NRP 0: the plot after reading, else the result plot of a load case; NDHN > 0:
// the strain row with RD and RZ of VERF; ALFA > 0: the moment-vector row.
void LEGEND_Q(AnalysisState& s, int NRP, int NH, int ND, int NV, int NTOB, int NSMP, int NFAS,
              int NDHN, float ALFA);

// The strain DEHN (plain, compression negative) as an 8-character text in per
// mille: " -3.500 ", " +12.34 "; from 100 per mille on " +**.** ".
void EPS_TO_STR(float DEHN, Text<8>& STRG);
