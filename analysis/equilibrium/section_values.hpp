// Section values of state I: the gross outline and the ideal section in which
// bars and tendons count with their modular ratio minus 1.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Principal axes of the second moments TX (integral of the squared second
// coordinate), TY and the product moment TXY: PHI turns the axes onto them
// (|PHI| <= pi/4; 0 when |PHI| <= threshold), TXH belongs to the turned first
// axis, TYH to the other. Equal moments give pi/4 with the sign of TXY, and 0
// when TXY vanishes too; both tests allow for rounding relative to TX + TY, or to
// `scale` when larger (the moments about the origin the values were reduced from).
void principal_axes(float TX, float TY, float TXY, float threshold, float& PHI, float& TXH,
                    float& TYH, float scale = 0.0f);

// True when the outline of NB corners X, Y with the area F has no area: |F| at most
// 1e-6 times the largest squared distance of a corner from the origin, the
// rounding of the corner coordinates.
bool outline_without_area(float F, Span1<const float> X, Span1<const float> Y, int NB);

// What ZUSTD1 computes, with the counts of outline corners, bars and tendons and
// the concrete modulus EB given, into the records given.
void gross_and_ideal_values(rec::QUER& quer, rec::TVID& tvid, rec::BIEG& bieg, int NB, int NF,
                            int NV, float EB, Span1<float> XB, Span1<float> YB,
                            Span1<const float> XF, Span1<const float> YF, Span1<const float> FE,
                            Span1<const float> XV, Span1<const float> YV, Span1<const float> FV,
                            Span1<const float> EF, Span1<const float> EV);

// Gross values into TVID, ideal values into BIEG, level-1 moments of the outline
// into QUER; XB(NB+1), YB(NB+1) receive the first corner.
void ZUSTD1(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<const float> XF,
            Span1<const float> YF, Span1<const float> FE, Span1<const float> XV,
            Span1<const float> YV, Span1<const float> FV, Span1<const float> EF,
            Span1<const float> EV);
