// Materials of the new standards (DIN 1045-1, DIN EN 1992-1-1 and the guideline
// for ultra-high-performance concrete): the working laws of the chosen safety
// concept with the concrete report, then the bars and tendons with their steel.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Material sequence of the new standards: BETON, the bars with their E-modulus
// groups, the tendons with theirs, and under the uniform safety factor the
// factors folded into the steel strengths. Returns at once when a reader has
// flagged KRW.
void D1045N(AnalysisState& s, int NH, Span1<int> NZ, float BN, float ALFA, float ALFM, float GCS,
            int KEC, float EC, float ALFI, float ALFE, float PHIEFF, Span1<float> XF,
            Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
            Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, float& FCSR, Span1<float> EF,
            Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span2<float> BETV,
            Span1<float> BVU, int KDIN, int KPHI);

// Scales the normalised laws of WERK to design stresses (partial factors) or to
// f_cR (uniform safety factor, SFR > 1), sets the moduli and limit strains,
// applies the creep reduction and the law switch STW, and writes the concrete
// block of the material report.
void BETON(AnalysisState& s, float BN, float ALFA, float ALFM, float GCS, int KEC, float EC,
           float ALFI, float ALFE, float PHIEFF, int KDIN);
