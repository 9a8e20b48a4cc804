// Shift and rotation of points into the axes of the neutral axis or of the
// principal axes, and the extremes of a list with their first positions.
#include "analysis/equilibrium/point_transforms.hpp"

#include <cmath>

void KOTR(Span1<const float> X1, Span1<const float> Y1, Span1<float> X2, Span1<float> Y2, int N,
          float WI, float DX, float DY) {
    turn_points(X1, Y1, X2, Y2, N, std::sin(WI), std::cos(WI), DX, DY);
}

void KOTR_1(float X1, float Y1, float& X2, float& Y2, float WI, float DX, float DY) {
    const float s = std::sin(WI);
    const float c = std::cos(WI);
    const float x = X1 - DX;
    const float y = Y1 - DY;
    X2 = c * x + s * y;
    Y2 = c * y - s * x;
}

void MIMA(Span1<const float> Z, int N, float& ZMAX, float& ZMIN, int& IMAX, int& IMIN) {
    if (N <= 0) return;
    ZMAX = Z(1);
    ZMIN = Z(1);
    IMAX = 1;
    IMIN = 1;
    for (int i = 2; i <= N; ++i) {
        if (Z(i) > ZMAX) {
            ZMAX = Z(i);
            IMAX = i;
        } else if (Z(i) < ZMIN) {
            ZMIN = Z(i);
            IMIN = i;
        }
    }
}
