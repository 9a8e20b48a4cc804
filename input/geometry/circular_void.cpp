// Circular void polygon. The offsets are built from the cosines and sines of at
// most three angle steps, the radius and 0, so that the corners on the lines
// through the centre lie exactly on them and mirror images share their values.
#include "input/geometry/circular_void.hpp"

#include <cmath>

void GEOHKR(InputState& s, int IB, int KECK, float YM, float ZM, float RR, Span1<float> XB,
            Span1<float> YB) {
    if (KECK != 8 && KECK != 12 && KECK != 16) return;
    const float WI = 2.0f * s.steu.PI / static_cast<float>(KECK);
    const float Y1 = RR * std::cos(WI);
    const float Z1 = RR * std::sin(WI);
    const float Y2 = RR * std::cos(2.0f * WI);
    const float Z2 = RR * std::sin(2.0f * WI);
    const float Y3 = RR * std::cos(3.0f * WI);
    const float Z3 = RR * std::sin(3.0f * WI);
    const float O = 0.0f;

    // Offsets (dy, dz) of corners IB+1 ... IB+KECK.
    const float d8[8][2] = {{-Y1, Z1}, {O, RR},  {Y1, Z1},   {RR, O},
                            {Y1, -Z1}, {O, -RR}, {-Y1, -Z1}, {-RR, O}};
    const float d12[12][2] = {{-Y2, Z2}, {O, RR},  {Y2, Z2},   {Y1, Z1},   {RR, O},  {Y1, -Z1},
                              {Y2, -Z2}, {O, -RR}, {-Y2, -Z2}, {-Y1, -Z1}, {-RR, O}, {-Y1, Z1}};
    const float d16[16][2] = {{-Y2, Z2},  {-Y3, Z3},  {O, RR},   {Y3, Z3},  {Y2, Z2}, {Y1, Z1},
                              {RR, O},    {Y1, -Z1},  {Y2, -Z2}, {Y3, -Z3}, {O, -RR}, {-Y3, -Z3},
                              {-Y2, -Z2}, {-Y1, -Z1}, {-RR, O},  {-Y1, Z1}};
    const float(*d)[2] = KECK == 8 ? d8 : KECK == 12 ? d12 : d16;
    for (int k = 1; k <= KECK; ++k) {
        XB(IB + k) = YM + d[k - 1][0];
        YB(IB + k) = ZM + d[k - 1][1];
    }
    XB(IB + KECK + 1) = XB(IB + 1);
    YB(IB + KECK + 1) = YB(IB + 1);
}
