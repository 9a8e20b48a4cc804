// The correction dialogue of a data set read from a file.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// Corrects the data set in place: title, counts and control numbers, then the
// section, the reinforcement, the materials and the torsion reinforcement.
void DVKTVN(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB, Span1<float> YB,
            Span1<float> XBA, Span1<float> YBA, Span1<float> XF, Span1<float> YF, Span1<float> DE,
            Span1<float> XFA, Span1<float> YFA, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, float& FCSR, Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
            Span1<float> EV, Span1<float> BETV, Span1<float> BVU, Span1<float> XT, Span1<float> YT,
            Span1<float> XTT, Span1<float> YTT, int& NH, float& BN, Text<75>& PROJ,
            Span2<double> XPLOT, Span2<double> YPLOT, int LDIM, float& EC, float& PHIEFF,
            float& ALFE, int& KDIN, int& NSUP);
