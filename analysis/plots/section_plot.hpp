// The section plot: the outline with bars and tendons after reading, and after
// each load case the compressed body, the fibre stress block, the torsion cage,
// centroid and shear centre, the neutral axis with the strain diagram and the
// direction of the acting moment, with its key.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Draws the plot into a new window of the open result frame. XB, YB (outline,
// NB corners), XBM, YBM (compressed body, ND corners) and XBZ, YBZ (fibre block,
// NFAS corners) get their first corner written into the slot after the last.
// The buffers XDATA, YDATA are used as IPLD x LDIM over the caller's storage.
// More data sets than LDIM: three lines on the console, KRW negative, no window.
// NRP 1: result plot of a load case, with the load angle ALF_PL of ALDI.
void BITVTO(AnalysisState& s, int NH, int NB, int ND, int NF, int NV, int NTOB, int NSMP, int NFAS,
            Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF, Span1<float> XV,
            Span1<float> YV, Span1<float> XBM, Span1<float> YBM, Span1<float> XFM, Span1<float> YFM,
            Span1<float> XBZ, Span1<float> YBZ, Span2<double> XDATA, Span2<double> YDATA, int LDIM,
            int IPLD, int NRP);
