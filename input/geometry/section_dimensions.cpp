// Section dimensions from the outline corners.
#include "input/geometry/section_dimensions.hpp"

void BQABMS(InputState& s, int /*NBD*/, int NB, int NH, Span1<float> XBA, Span1<float> YBA,
            Span1<float> YB) {
    rec::GEOM& g = s.geom;
    for (int i = 1; i <= 7; ++i) g.QBREIT(i) = 0.0f;
    // Corners clockwise from the lower left: y = XBA, z = YBA.
    auto y = [&](int i) { return XBA(i); };
    auto z = [&](int i) { return YBA(i); };
    if (NB == 4) {  // trapezoid
        g.BRO = y(3) - y(2);
        g.BRU = y(4) - y(1);
    } else if (NB == 8) {  // T beam
        g.BRO = y(5) - y(4);
        g.BRS = y(8) - y(1);
        g.DOG = z(3) - z(4);
        g.DVO = z(2) - z(3);
    } else if (NB == 12) {  // I beam
        g.BRO = y(7) - y(6);
        g.BRS = y(9) - y(4);
        g.BRU = y(12) - y(1);
        g.DOG = z(5) - z(6);
        g.DUG = z(1) - z(2);
        g.DVO = z(4) - z(5);
        g.DVU = z(2) - z(3);
    }
    // Bottom and top edge of the start section.
    g.YBAMAX = 0.0f;
    g.YBAMIN = 0.0f;
    if (NB >= 1) {
        g.YBAMAX = z(1);
        g.YBAMIN = z(1);
        for (int i = 2; i <= NB; ++i) {
            if (z(i) > g.YBAMAX) g.YBAMAX = z(i);
            if (z(i) < g.YBAMIN) g.YBAMIN = z(i);
        }
    }
    // Height difference of a pitched top chord: how much higher the mid section's top lies.
    g.DELH = 0.0f;
    if (NH != 0 && NB >= 1) {
        float zmin = YB(1);
        for (int i = 2; i <= NB; ++i) {
            if (YB(i) < zmin) zmin = YB(i);
        }
        g.DELH = g.YBAMIN - zmin;
    }
}
