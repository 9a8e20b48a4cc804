// Outline classification for torsion.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Decides from the NB corners YB, ZB of the outline whether torsion values can
// be computed (LTOP 2, or 1 in the sibling program's mode; 0 not), marks an
// inverted T (KOPFST 1), and turns the corner list of a torsion shape to start at
// the bottom left corner, with a report. A shape is told by its corner counts and
// must be a simple polygon with the pattern of that shape (flanges on their side
// of the cuts between flange and web, spanning the web): a box joined by a slit,
// a trough, a Pi, a Z or a cross gets no torsion values. Y1, Z1 are work lists
// of NB values.
void PRUEF1(AnalysisState& s, int& LTOP, int& KOPFST, Span1<float> YB, Span1<float> ZB,
            Span1<float> Y1, Span1<float> Z1);
