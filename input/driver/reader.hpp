// The reader of records Nr.1 to Nr.9 of a data file of either target program.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// Reads records Nr.1 to Nr.9 from unit NDE into the section model and the shared
// records; the file then stands at record Nr.10. A faulty file is reported and
// sets KRW negative.
void EINDAT(InputState& s, int& NH, Span1<float> XB, Span1<float> YB, Span1<float> XBA,
            Span1<float> YBA, Span1<float> XF, Span1<float> YF, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<int> NN, Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
            Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV, float& FCSR,
            Span1<int> NZ, Span1<float> EV, Span1<float> BETV, Span1<float> BVU, Span1<float> XT,
            Span1<float> YT, Span1<float> XTT, Span1<float> YTT, Text<75>& PROJ, float& BN,
            float& EC, float& PHIEFF, float& ALFE, int& KDIN);

// Reads the steel groups of NANZ bars or tendons: per group its end number and
// the values modulus, yield and ultimate stress. A faulty group sets KRW
// negative and leaves the data file open. A negative PHIEFF lets the groups be
// found in a file that lacks the loss-factor line.
void EMREAD(InputState& s, int NDD, int NANZ, Span1<int> NZ, Span1<float> EMOD, Span1<float> BETS,
            Span1<float> BETU, float PHIEFF);
