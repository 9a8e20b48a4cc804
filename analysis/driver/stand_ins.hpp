// Temporary stand-ins for the calculation sequence, the console summary, the
// outline classification and the plot windows: each has its final name and
// arguments and does only what the example dialogue needs. Each is deleted when
// the real routine lands.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// ---------------------------------------------------------------- calculation and plots

// Calculation sequence and result report of one load case.
void LAUF(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
          Span1<float> FE, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
          Span1<float> XD, Span1<float> YD, Span1<float> XBZ, Span1<float> YBZ, Span1<float> XDZ,
          Span1<float> YDZ, Span1<float> XFZ, Span1<float> YFZ, Span1<float> XVZ, Span1<float> YVZ,
          Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span2<float> EMF, Span1<float> SIGE,
          Span1<float> EV, Span2<float> BETV, Span1<float> BVU, Span2<float> EMV, Span1<float> SIGV,
          int KERL, int DVK);

// Console summary of a load case.
void WR_KRW(AnalysisState& s, int KERL);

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
