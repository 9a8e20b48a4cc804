// Points in a shifted and turned axis system, and the extremes of a list.
#pragma once

#include "platform/arrays.hpp"

// Positions of the N points X1, Y1 in the axes with origin (DX, DY) whose first
// axis is turned by WI towards the second (clockwise on the screen with the
// second axis pointing down). X2, Y2 may be the input arrays themselves.
void KOTR(Span1<const float> X1, Span1<const float> Y1, Span1<float> X2, Span1<float> Y2, int N,
          float WI, float DX, float DY);

// The same with the sine and cosine of the angle given, each turned
// coordinate formed in the precision of `sn` and `cs` and rounded once when it
// is stored. In double precision a turned coordinate is not the small
// difference of two rounded single-precision products of the input
// coordinates, which round by up to 5e-7 m for a corner 10 m from the input
// origin and so turn the far end of a long section by a few 1e-8 rad against
// its near end.
template <class T>
void turn_points(Span1<const float> X1, Span1<const float> Y1, Span1<float> X2, Span1<float> Y2,
                 int N, T sn, T cs, float DX, float DY) {
    for (int i = 1; i <= N; ++i) {
        // Both inputs are read before either output is stored: the output may be the input.
        const T x = static_cast<T>(X1(i)) - static_cast<T>(DX);
        const T y = static_cast<T>(Y1(i)) - static_cast<T>(DY);
        X2(i) = static_cast<float>(cs * x + sn * y);
        Y2(i) = static_cast<float>(cs * y - sn * x);
    }
}

// The same for one point; the outputs may be the input variables.
void KOTR_1(float X1, float Y1, float& X2, float& Y2, float WI, float DX, float DY);

// Largest and smallest of Z(1..N) with their first positions; N <= 0 leaves the
// four results as they are.
void MIMA(Span1<const float> Z, int N, float& ZMAX, float& ZMIN, int& IMAX, int& IMIN);
