// Area moments of closed polygons: up to the sixth order in single precision
// into QUER, and the moments of the compressed zone in double precision.
#pragma once

#include "analysis/core/section_records.hpp"
#include "platform/arrays.hpp"

// Moments of the polygon X(1..N1-1), Y(1..N1-1) into QUER; X(N1), Y(N1) receive
// the first corner. LY 0, 1 or 2 stops after that level, any other value
// computes all 28 moments; members above the level are 0.
void YPSI(rec::QUER& quer, Span1<float> X, Span1<float> Y, int N1, int LY);

// The twelve moments F ... X2 of the polygon X(1..N1-1), Y(1..N1-1) in double
// precision; X(N1), Y(N1) receive the first corner.
void YPSIR8(int N1, Span1<double> X, Span1<double> Y, double& F, double& X1, double& Y1, double& Y2,
            double& Y3, double& Y4, double& Y5, double& X1Y1, double& X1Y2, double& X1Y3,
            double& X1Y4, double& X2);

// True when the outline X(1..NB), Y(1..NB) (closing corner not given) runs
// clockwise as drawn with z downwards, i.e. its signed area is positive. The area
// is summed in double precision about the first corner, so the answer does not
// depend on where the section lies; an area within the rounding of the corner
// coordinates counts as none. A void traversed in the opposite sense and joined
// to the outline by a slit lowers the area but does not turn its sign.
bool outline_runs_clockwise(Span1<const float> X, Span1<const float> Y, int NB);
