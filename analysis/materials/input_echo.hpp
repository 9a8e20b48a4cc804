// Input echo of an example: the head of the report with the counts and the
// concrete outline, and for a member with start and mid section the critical
// section with which the example is computed.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Begins the report on a new page and echoes the counts and the outline. For
// NH = 1 fixes the critical section x/l (ZLKR of ALDI) between the start section
// XBA, YBA and the mid section XB, YB, lists the three ordinates per corner and
// replaces YB by the critical section. Sets DHKR of ALDI, the extra plot height.
void BQAUSG(AnalysisState& s, int NH, Span1<float> XB, Span1<float> YB, Span1<float> XBA,
            Span1<float> YBA);

// x/l of the critical section of a member with start and mid section, from the
// switch STKR (1 computed, 0 mid-span, any other value the position itself), the
// top YOG of the mid section and the bottom YMAX and top YOG0 of the start section.
float critical_section_position(float STKR, float YOG, float YMAX, float YOG0);
