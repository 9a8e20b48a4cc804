// Torsion constant and shear centre of a slender straight body by thin-walled
// theory, where the boundary collocation cannot resolve its thickness.
#pragma once

#include "platform/arrays.hpp"

// Slenderness L^2/A (length along the long principal axis squared over the
// area) from which a straight body takes the thin-walled constant: a
// rectangle 30 thicknesses long.
inline constexpr float kSlenderFrom = 30.0f;
// Slenderness from which the collocation of a straight body is checked
// against the thin-walled constant: where either of its estimates is off by
// more than kSlenderAgree, the thin-walled constant stands for both.
inline constexpr float kSlenderCheck = 12.0f;
inline constexpr float kSlenderAgree = 0.07f;
// Largest slope of the body's mid-line against its long axis, and largest
// extent across that axis relative to the length, for which the thin-walled
// integral along the axis holds.
inline constexpr float kSlenderSlope = 0.25f;

// Polygon X(1..N), Y(1..N) in its principal axes with the origin at its
// centroid. When the body is slender (L^2/A at least `from`), its boundary
// runs monotonically along its long axis (every cut across that axis meets
// it in one piece), its mid-line is nearly straight and its extent across is
// at most kSlenderSlope of its length, returns its slenderness L^2/A with:
// J the torsion constant, for a rectangle by the series of VENANT, otherwise
// the integral of t^3/3 along the long axis less the end correction 0.105 t^4
// at each blunt end; XM, YM the shear centre in the same axes (on the mid-line
// at the t^3-weighted mean abscissa). Otherwise returns 0 and leaves J, XM,
// YM unchanged. Works on at most 13 corners without storage of its own.
float slender_torsion(Span1<const float> X, Span1<const float> Y, int N, float& J, float& XM,
                      float& YM, float from = kSlenderCheck);
