// Torsion resistance of the compressed body as given: the entry of each driver
// pass and the body cut at fixed corners into top flange, web and bottom flange.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// A potential-theory solution is accepted when FAKZ*|TWS/TWM - 1|, cut toward
// zero, is at most the bound; never with TWM = 0 or an estimate that is no number.
bool accepted(float TWS, float TWM, float FAKZ, float bound);

// Puts the polygon of the pass into KOTO and computes its part resistances:
// LZU 1 the whole section without strains, else the compressed body XD, YD of
// the strain state. KTO, KTW are only ever set to 1.
void TORWID_0(AnalysisState& s, int LZU, int LUMK, int& KTO, int& KTW, Span1<float> XB,
              Span1<float> YB, Span1<const float> XD, Span1<const float> YD, float XI, float YI,
              float WI, float PHIDR, int& KOMPLETT);

// Part resistances, moduli and shear centres of the body NND, XT, YT of KOTO.
void TORWID_1(AnalysisState& s);
