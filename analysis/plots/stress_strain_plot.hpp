// The stress-strain diagram of the concrete: the law of the standard with its
// polynomial approximation, or a user polynomial, normalised stress over strain.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// Draws the curves IA..IE (at most two) of the law curves XZ, YZ (NDIM x LDIM,
// strain in per mille and stress over strength, NXV points each) into a new
// plot window of the open result frame: caption WINTIT (0..7), sub-title NTX
// (1..10), the class line LEGBKL; NOU 1 the upper diagram, 2 the lower. The
// buffers XDATA, YDATA are used as IPLD x LDIM over the caller's storage.
void BILD2F(AnalysisState& s, int WINTIT, int NTX, Span2<double> XDATA, Span2<double> YDATA,
            Span2<float> XZ, Span2<float> YZ, const Text<32>& LEGBKL, int IA, int IE, int NDIM,
            int LDIM, Span1<int> NXV, int IPLD, int NOU);
