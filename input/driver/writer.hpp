// The writer of records Nr.1 to Nr.9 of a data file of either target program.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// Opens the new data file NAMAUS on unit NTB and writes records Nr.1 to Nr.9;
// the file stays open for the iteration limits and the load cases. A file that
// cannot be made sets KRW negative.
void SPEICH(InputState& s, int NH, Span1<const int> NZ, Span1<const int> NN, Span1<const float> XB,
            Span1<const float> YB, Span1<const float> XBA, Span1<const float> YBA,
            Span1<const float> XF, Span1<const float> YF, Span1<const float> DE,
            Span1<const float> XFA, Span1<const float> YFA, Span1<const float> XV,
            Span1<const float> YV, Span1<const float> FV, Span1<const float> ZV, float FCSR,
            Span1<const float> EF, Span1<const float> BETF, Span1<const float> BFU,
            Span1<const float> EV, Span1<const float> BETV, Span1<const float> BVU, float BN,
            const Text<75>& PROJ, const Text<32>& NAMAUS, float EC, float PHIEFF, float ALFE,
            int KDIN);
