// Materials of DIN 1045:1988 and DIN 4227:1988: the working laws with their
// partial factors and the concrete report, then the bars and tendons.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Scales the normalised laws of WERK by the strengths and partial factors,
// applies the long-term factor FEM to the modulus, writes the concrete block,
// applies the law switch STW, then reads the bars and tendons with their
// E-modulus groups. FBP is the factor with which beta_P follows from beta_Wm.
// KPHI is 1 when a creep line was read: a loss-factor line may then follow the
// tendons. The first bar's steel becomes the default of the torsion
// reinforcement. Returns at once when a reader has flagged KRW.
void D1045A(AnalysisState& s, int NH, Span1<int> NZ, float BN, float FBP, float FEM,
            Span1<float> XF, Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV,
            Span1<float> FV, Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, Span1<float> EF,
            Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span2<float> BETV,
            Span1<float> BVU, int KPHI);
