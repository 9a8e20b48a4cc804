// Samples of the concrete stress-strain laws (the nonlinear law for structural
// analysis, Grasser's hyperbola or the linear law of ultra-high-performance
// concrete, the parabola-rectangle law) and the marking of the constraint points.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Ten thousand times the relative difference |x/y - 1|, cut to a whole number:
// 10 or less means the two strains agree within 0.11 %, 50 or less within 0.51 %.
int strain_tolerance(float x, float y);

// Tabulates law IW at the sample points: strains EPS (per mille, compression
// positive), stresses SIG divided by the law's strength, tangent and secant moduli
// EMT and EMS, and the area FLA under the curve from the origin. The sampling hits
// the constraint strains XZW(1..K) and the peak strain exactly. N and ND return the
// number of points the law needs; no more than NDM are stored.
void SIGEPS(AnalysisState& s, int NDM, int KDM, int& N, int K, int IW, int IBW, int& ND,
            Span1<float> EPS, Span1<float> SIG, Span1<float> EMT, Span1<float> EMS,
            Span1<float> FLA, float EPSEND, float AA, float BB, float CC, float& D, float& A0,
            Span1<float> XZW, float& ECM, float& EC0, float& EC, float ALFAE, float ALFAR,
            float ALFAD, float ALFAER, float& FC, float& FCK, float& FCM, float& GAMCS, float PHI,
            int& IWA);

// Marks the sample points that carry the constraint strains XZW(1..K) with "Z" in
// KZW and lists them first in NZW, followed by the free points in their order.
// A constraint strain that no sample point carries cannot be met: K returns the
// number of constraints found.
void ZWAPU(AnalysisState& s, int N, int& K, int NDM, int KDM, Span1<const float> X,
           Span1<const float> XZW, Span1<char> KZW, Span1<int> NZW);
