// Material editor of the old standard (DIN 1045:1988 / DIN 4227:1988): the class
// values shown and corrected, the limit strains and safety factors, then the
// steel groups of bars and tendons.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

void DINALT(InputState& s, int NSUP, int NH, int NEUNF, int NEUNV, Span1<int> NZ, Span1<int> NN,
            float& BN, Span1<float> XF, Span1<float> YF, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
            Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
            Span1<float> BETV, Span1<float> BVU);
