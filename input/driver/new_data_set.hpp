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
