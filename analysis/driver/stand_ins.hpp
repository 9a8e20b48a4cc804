// Temporary stand-ins for the plot windows: each has its final name and
// arguments and does only what the example dialogue needs. Each is deleted when
// the real routine lands.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// ---------------------------------------------------------------- calculation and plots

// Section plot and result plot.
void BITVTO(AnalysisState& s, int NH, int NB, int ND, int NF, int NV, int NTOB, int NSMP, int NFAS,
            Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF, Span1<float> XV,
            Span1<float> YV, Span1<float> XBM, Span1<float> YBM, Span1<float> XFM, Span1<float> YFM,
            Span1<float> XBZ, Span1<float> YBZ, Span2<double> XDATA, Span2<double> YDATA, int LDIM,
            int IPLD, int NRP);

// Stress-strain diagram.
void BILD2F(AnalysisState& s, int WINTIT, int NTX, Span2<double> XDATA, Span2<double> YDATA,
            Span2<float> XZ, Span2<float> YZ, const Text<32>& LEGBKL, int IA, int IE, int NDIM,
            int LDIM, Span1<int> NXV, int IPLD, int NOU);

// Explanation window of the control numbers.
void VZ_ERL(AnalysisState& s, int KPNR);

// The result frame "Darstellung der Berechnungsergebnisse" that holds the plots.
void open_result_frame(AnalysisState& s);
void close_result_frame(AnalysisState& s);
