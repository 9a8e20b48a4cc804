// Points in a shifted and turned axis system, and the extremes of a list.
#pragma once

#include "platform/arrays.hpp"

// Positions of the N points X1, Y1 in the axes with origin (DX, DY) whose first
// axis is turned by WI towards the second (clockwise on the screen with the
// second axis pointing down). X2, Y2 may be the input arrays themselves.
void KOTR(Span1<const float> X1, Span1<const float> Y1, Span1<float> X2, Span1<float> Y2, int N,
          float WI, float DX, float DY);

// The same with the sine and cosine of the angle given, for an angle carried
// more finely than one single-precision number resolves it.
void turn_points(Span1<const float> X1, Span1<const float> Y1, Span1<float> X2, Span1<float> Y2,
                 int N, float sn, float cs, float DX, float DY);

// The same for one point; the outputs may be the input variables.
void KOTR_1(float X1, float Y1, float& X2, float& Y2, float WI, float DX, float DY);

// Largest and smallest of Z(1..N) with their first positions; N <= 0 leaves the
// four results as they are.
void MIMA(Span1<const float> Z, int N, float& ZMAX, float& ZMIN, int& IMAX, int& IMIN);
