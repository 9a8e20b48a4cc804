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

namespace input {

// What the first part of the correction hands on: the new numbers of corners,
// bars and tendons and the new beam shape.
struct CorrectionCounts {
    int NEUNB = 0;
    int NEUNF = 0;
    int NEUNV = 0;
    int NEUNH = 0;
};

// The first part: the overview of title, counts, beam shape and force unit, the
// new title and counts (and the beam shape of a sibling data set), the check of
// the counts against the arrays, the torsion notice, LWGS and the critical
// section. Changes only PROJ, LWGS, STKR, FKMZ and LTAB; a count beyond the
// arrays sets KRW negative.
CorrectionCounts correction_first_part(InputState& s, int NH, Text<75>& PROJ);

}  // namespace input

// The second part of the correction, from the concrete outline to the torsion
// reinforcement, with the counts and the beam shape of the first part.
void dvktvn_second_part(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB,
                        Span1<float> YB, Span1<float> XBA, Span1<float> YBA, Span1<float> XF,
                        Span1<float> YF, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
                        Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
                        float& FCSR, Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
                        Span1<float> EV, Span1<float> BETV, Span1<float> BVU, Span1<float> XT,
                        Span1<float> YT, Span1<float> XTT, Span1<float> YTT, int& NH, float& BN,
                        Text<75>& PROJ, Span2<double> XPLOT, Span2<double> YPLOT, int LDIM,
                        float& EC, float& PHIEFF, float& ALFE, int& KDIN, int& NSUP, int NEUNB,
                        int NEUNF, int NEUNV, int NEUNH);
