// Stiffnesses of the cracked section for the strain plane of the equilibrium
// iteration, with tangent or secant moduli, and the stress integrals that the
// torsion stiffness adds.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Principal axes of the centroidal stiffnesses EIXS (about the first axis),
// EIYS and EIXYS: PHI turns the axes onto them (0 when |PHI| <= 0.00105 rad or
// within rounding of the stiffnesses `scale` about the origin they were reduced
// from), EIXSH about the turned first axis, EIYSH about the other.
void stiffness_principal_axes(float EIXS, float EIYS, float EIXYS, float scale, float& PHI,
                              float& EIXSH, float& EIYSH);

// Stiffnesses of the strain plane in VERF into BIEG: tangent moduli when LR of
// VERF is 1, secant moduli otherwise. The concrete counts inside the compressed
// zone XD, YD (ND corners, slot ND + 1 receives the closing corner) with the
// modulus of the deformation-state law B of WERK; bars and tendons with the
// column LR of EMF, EMV. XDH ... YVH are work arrays that receive the positions
// in the principal system. The secant pass also gives EIXST, EIYST, the tangent
// stiffnesses about its own principal axes; the tangent pass leaves them alone.
// When no stiffness is left (EFL = 0), the centroid is that of the load case
// (XGS, YGS of LAST) and the principal values are 0.
void BIEST(AnalysisState& s, Span1<float> XD, Span1<float> YD, Span1<const float> XF,
           Span1<const float> YF, Span1<const float> FE, Span1<const float> XV,
           Span1<const float> YV, Span1<const float> FV, Span1<float> XDH, Span1<float> YDH,
           Span1<float> XFH, Span1<float> YFH, Span1<float> XVH, Span1<float> YVH,
           Span2<const float> EMF, Span1<const float> SIGE, Span2<const float> EMV,
           Span1<const float> SIGV);
