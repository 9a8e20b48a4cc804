// Steel properties of bars and tendons: the E-modulus groups of the data file,
// the design yield stresses and yield strains, and the steel block of the report.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Reads the E-modulus groups of NANZ bars or tendons: pairs of a group end number
// and the values E-modulus, yield stress and ultimate stress, given to every
// element of the group. On entry NZ(1) is the mode: 0 the old standard, 1 bars
// and 2 tendons under the new standards; on return NZ(1..J) hold the group ends.
// EU and EV return the largest yield strain of the ultimate limit state and of
// the deformation state. KPHI not 0 lets the tendon groups of an older file
// without the loss-factor line be read. A faulty line, group ends that do not
// ascend and a zero E-modulus are reported on the console and leave KRW negative.
void EMODEA(AnalysisState& s, int NDD, int NANZ, Span1<int> NZ, Span1<float> EMOD,
            Span1<float> BETS, Span1<float> BETU, float& EU, float& EV, int KPHI);
