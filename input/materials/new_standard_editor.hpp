// Material editor of the new standards (DIN 1045-1, DIN EN 1992-1-1, UHPC guideline):
// the class values shown and corrected, the safety concept, limit strains, creep
// and fibre data, then the steel groups of bars and tendons.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

void DINNEU(InputState& s, int NSUP, int NH, int NEUNF, int NEUNV, Span1<int> NZ, Span1<int> NN,
            float& BN, Span1<float> XF, Span1<float> YF, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
            float& FCSR, Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
            Span1<float> BETV, Span1<float> BVU, float& EC, float& PHIEFF, float& ALFE, int& KDIN);
