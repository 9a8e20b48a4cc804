// The torsion constant of a solid rectangle, the secant and tangent moduli of a
// part from the plane of strains, and the relative comparison every torsion
// routine uses for corners and levels.
#pragma once

#include "analysis/core/state.hpp"

// a coincides with the reference b when |a - b| <= tol*|b|; a zero reference is
// met only by an exact zero. Written without a division, so a corner or a level
// on an axis never divides by zero.
bool coincide(float a, float b, float tol);

// The larger extent of the section outline NN, XR, YR of KOTO: the size to
// which coordinate comparisons of the torsion routines are taken.
float section_size(const rec::KOTO& ko);

// Mean thickness 2A/P (twice the area over the perimeter) of the body NND, XT,
// YT of KOTO: the size to which the level and rectangle tests of a body are
// taken, so that a thin body is read alike wherever it lies. 0 for a body
// without area.
float body_thickness(const rec::KOTO& ko);

// Two coordinates (or lengths) of a section of the given size agree when
// |a - b| <= tol*min(|b|, size). Near the origin this is the comparison of
// coincide; far from it the tolerance stays a share of the section, not of the
// distance from the origin, so the result does not depend on where the
// section lies. It is never finer than the single-precision grid of b; a size
// of 0 (no outline at hand) gives the plain relative test.
bool agree(float a, float b, float tol, float size);

// St. Venant torsion constant ID of the rectangle with sides |X2 - X1| and
// |Y1 - Y2| (series of eleven terms); 0 when a side has no length.
void VENANT(float X1, float X2, float Y1, float Y2, float& ID);

// Strains AO, AU of the plane at the turned ordinates RO (top) and RU (bottom)
// of a part, and the part's secant and tangent moduli ESEK, ETAN from the
// deformation-state law B of WERK.
void EMSKTG(AnalysisState& s, float RO, float RU, float& AO, float& AU, float& ESEK, float& ETAN);
