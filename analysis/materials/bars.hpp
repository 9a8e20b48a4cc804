// Non-prestressed reinforcement: the bar blocks of the data file for every form
// of member, the bar areas, the working coordinates and the bar table.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Reads the NF bars in the blocks that the member form NH selects (one section;
// start and mid; start, mid and end; start and end), computes the areas FE [m²]
// from the diameters DE [mm], settles the working coordinates XF, YF (for NH = 1
// the heights at the critical section ZLKR of ALDI) and writes the bar table. A
// faulty line is reported on the console and leaves KRW negative.
void BEWSLF(AnalysisState& s, int NFD, int NF, int NH, Span1<float> XF, Span1<float> YF,
            Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XFE,
            Span1<float> YFE);
