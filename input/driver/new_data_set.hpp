// The dialogue that builds a new data set for either target program.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// Asks the whole data set anew (no data file is open for reading: NDE is
// negative), shows its previews and writes the file NAMAUS. A fatal error sets
// KRW negative.
void DVKTVN_NEU(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB, Span1<float> YB,
                Span1<float> XBA, Span1<float> YBA, Span1<float> XF, Span1<float> YF,
                Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XV,
                Span1<float> YV, Span1<float> FV, Span1<float> ZV, Span1<float> EF,
                Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span1<float> BETV,
                Span1<float> BVU, Span1<float> XT, Span1<float> YT, Span1<float> XTT,
                Span1<float> YTT, Span2<double> XPLOT, Span2<double> YPLOT, int LDIM,
                const Text<32>& NAMAUS, int NSUP);

namespace input {

// The locals that the two phases of the new-data dialogue share.
struct NewDataSet {
    int KHKB = 0;  // 0 beam or box shape, 1 polygon by coordinates
    Text<75> PROJ;
    int NBD1 = 0;  // most corners of a section
    int NEUNB = 0;
    int NEUNF = 0;
    int NEUNV = 0;
    int NH = 0;      // beam shape
    int IPLDIM = 0;  // points per data set of the next preview
    int NRP = 0;     // plot kind of the preview
    int NPL = 0;     // points of the torsion-cage polygon
    float BN = 0.0f;
    float EC = 0.0f;
    float PHIEFF = 0.0f;
    float ALFE = 0.0f;
    int KDIN = 0;
    float FCSR = 0.0f;
};

// First phase: kind of section, title, counts with their limits, force unit and
// the control numbers of record Nr.2; hands the counts to DIMS and clears GEOM.
// Counts beyond the arrays set KRW negative before anything else is asked.
void new_data_set_first_phase(InputState& s, Span1<int> NZ, Span1<int> NN, NewDataSet& L);

// Second phase: outline, previews, bars, tendons, materials, torsion
// reinforcement, then the file through the writer, the iteration limits and
// the load editor.
void new_data_set_second_phase(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB,
                               Span1<float> YB, Span1<float> XBA, Span1<float> YBA,
                               Span1<float> XF, Span1<float> YF, Span1<float> DE,
                               Span1<float> XFA, Span1<float> YFA, Span1<float> XV,
                               Span1<float> YV, Span1<float> FV, Span1<float> ZV,
                               Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
                               Span1<float> EV, Span1<float> BETV, Span1<float> BVU,
                               Span1<float> XT, Span1<float> YT, Span1<float> XTT,
                               Span1<float> YTT, Span2<double> XPLOT, Span2<double> YPLOT,
                               int LDIM, const Text<32>& NAMAUS, int NSUP, NewDataSet& L);

}  // namespace input
