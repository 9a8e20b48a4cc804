// Torsion constant and shear centre of a simple polygon by boundary collocation
// of a double-layer potential: the driver, the contour subdivision, the
// influence matrix with its elimination, and the closed-form area integrals.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Solves the polygon NN, XX, YY of KOOR (at most 13 corners, positive sense):
// TWS, TWM, XM, YM, XST, YST, PHIT, XME, YME of TOST. A count outside 3..13
// gives the failed-solution values TWS = -10, TWM = -1 and nothing else.
// A slender straight body (slender_body.hpp) takes the thin-walled constant
// for both estimates and its shear centre instead of the collocation, or a
// blend of the two below the slenderness where it stands alone; a stepped one
// takes a core around each group of steps by collocation and the strips
// between and beyond the cores by thin-walled theory in place of the
// thin-walled constant.
void TORPOT(AnalysisState& s);
// The same; slender_rule false solves a slender straight body by collocation
// as well, instead of by thin-walled theory (TORPOT takes it).
void potential_torsion(AnalysisState& s, bool slender_rule);

// True when the polygon NN, XX, YY of KOOR encloses no torsion-carrying area:
// a coordinate that is not a number, fewer than three corners once sides of
// zero length are dropped, an area that is nil or negative, a corner lying on
// a side that does not end at it (the contour touches or runs back along
// itself), or two sides that cross. Such a polygon is not handed to TORPOT.
bool degenerate_polygon(const rec::KOOR& k);

// Cuts the contour of KOOR X, Y into pieces, lays the offset contour and fills
// the boundary elements of RAWE; more than KMAX pieces abort (NDA negated).
void TEILEN(AnalysisState& s);

// Influence matrix, row check, the four solutions and the results TWS, TWM,
// XM, YM; a defective row or a singular matrix gives TWS = -10, TWM = -1.
void LOESEN(AnalysisState& s);

// Elimination of the leading N x N block of MATR A with the pivot chosen in the
// remaining rows, recorded in KONTR; R is transformed alongside. ID counts the
// columns whose pivot magnitude is at most EPS (their elimination is skipped).
void BTRIAN(AnalysisState& s, int N, Span1<float> R, float EPS, int& ID);

// Back substitution of the transformed right-hand side R into X.
void BRUECK(AnalysisState& s, int N, Span1<const float> R, Span1<float> X);

// Applies the recorded elimination to a further right-hand side R.
void BNEURS(AnalysisState& s, int N, Span1<float> R);

// Area integrals over the polygon KOOR X, Y of the potentials with the
// densities QX and QY of RAWE.
void VOLUM(AnalysisState& s, float& VOLX, float& VOLY);
