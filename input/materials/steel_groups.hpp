// Steel groups of the bars or tendons: runs of consecutive numbers that share one
// modulus and one set of strengths, entered anew or shown, kept or re-entered.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Enters the groups of NANZ bars (or tendons) of steel kind LA: 0 old standard,
// 1 and 2 bars and tendons under partial factors, -1 and -2 under the uniform
// factor. NDD is the arrays' bound.
void EMODUL(InputState& s, int LA, int NDD, int NANZ, Span1<int> NZ, Span1<float> EMOD,
            Span1<float> BETS, Span1<float> BETU);

// Shows the groups of NANZ present bars and keeps them for the new count NEUN
// (NANZ := NEUN) or enters them all anew. A negative LA (uniform factor) is made
// positive in the caller's variable.
void EMODKR(InputState& s, int& LA, int NDD, int& NANZ, int NEUN, Span1<int> NZ, Span1<float> EMOD,
            Span1<float> BETS, Span1<float> BETU);
