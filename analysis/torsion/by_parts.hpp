// Torsion of the cracked compressed body taken apart into top flange, web and
// bottom flange.
#pragma once

#include "analysis/core/state.hpp"

// Splits the compressed body NND, XT, YT of KOTO (turned ordinates in YBD) into
// its parts and fills TW of TOST, TOWE and the part polygons. LUMK > 0: the body
// lies on the lower side of the section. NDKOR is always 0. KOMPLETT is set to 1
// when flange and web of a compact body can be computed as one unit.
void TORWID_2(AnalysisState& s, int LUMK, int NDKOR, float DYNUL, int& KOMPLETT);

// Whether the part polygon NN, XX, YY of KOOR is the rectangle B x D that a
// rectangle rule takes for it: its area is not smaller than B D. A flange whose
// tips differ in depth is not a full-width rectangle of the deeper depth; the
// rectangle would value it above the polygon it stands for.
bool fills_rectangle(const rec::KOOR& k, float B, float D);
// Coordinates a and b coincide within tol of the scale (the section's size or
// the body's thickness). The corners are taken about a point of the section,
// so a coordinate may be zero or nearly so; a tolerance relative to b would be
// none there, and the same corners would be read differently depending on
// which corner the section starts with. Without a scale the plain relative
// test. Far out, `steps` spacings of single precision at b allow for rounding.
bool within_scale(float a, float b, float tol, float scale, float steps);
// Area of the first n corners of the part polygon of KOOR.
double polygon_area(const rec::KOOR& k, int n);

// Shares of the small flange relative to the web (VTWS) and to the opposite
// flange (VTWG) from the part values in TOST and TOWE.
void ratio_step(AnalysisState& s, int LUMK);

// The report that the torsion of the compressed body XD, YD (ND corners, at most
// 15 listed) cannot be computed: heading, corner table, "BERECHNUNG NICHT MÖGLICH".
void body_not_possible(AnalysisState& s, Span1<const float> XD, Span1<const float> YD, int ND);
