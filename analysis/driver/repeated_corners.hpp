// Repeated corners of the concrete outline.
#pragma once

#include "platform/arrays.hpp"

// Drops every corner of the outline XB, YB (NB corners, the closing corner not
// listed) that lies within the outline's point tolerance (the rounding of its
// coordinates) of the corner before it, the last corner compared with the first
// as well, so that no side of the outline has zero length. The section values do not change; the
// freed slots are set to 0. An outline is never cut below three corners.
void drop_repeated_corners(int& NB, Span1<float> XB, Span1<float> YB);
