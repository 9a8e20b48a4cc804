// The key of the input program's section preview: axis titles, the note on the
// downward z axis, and the symbols of outlines, bars, tendons and torsion cage.
#pragma once

#include "input/core/state.hpp"

// Draws onto the plot window being built (the preview), sized IPIX x IPIY of
// TVPLOT. NH not 0: start and mid section are named apart. The tendon entry
// needs NV > 0, the cage entry NTOB not 0; ND only moves the cage entry down a
// row. NRP is the plot kind, always the preview here.
void LEGEND_Q(InputState& s, int NRP, int NH, int ND, int NV, int NTOB);
