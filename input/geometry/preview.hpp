// The section preview of the input program in the result frame.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Draws the section as it stands into a new plot window of the open result
// frame, with its key; the caller names the image. XB, YB, XF, YF receive the
// caller's start-section outline and bars (the only section when NH is 0),
// XBM, YBM, XFM, YFM its mid-section outline and bars, XV, YV the tendons; the
// cage is the polygon in ALDI, drawn when NTOB > 0. Slot NB + 1 of XB, YB (and
// of XBM, YBM when NH is not 0) gets corner 1. XDATA, YDATA are used as IPLD
// rows x LDIM columns of the caller's storage and overwritten. More graphs than
// LDIM: three lines on the console, KRW negative, nothing else.
void BITVTO_S(InputState& s, int NH, int NB, int ND, int NF, int NV, int NTOB, Span1<float> XB,
              Span1<float> YB, Span1<float> XF, Span1<float> YF, Span1<float> XV, Span1<float> YV,
              Span1<float> XBM, Span1<float> YBM, Span1<float> XFM, Span1<float> YFM,
              Span2<double> XDATA, Span2<double> YDATA, int LDIM, int IPLD, int NRP);
