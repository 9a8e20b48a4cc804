// Genuine T, inverted-T and I outlines drawn at random for the torsion tests.
#pragma once

#include <vector>

#include "fd_torsion.hpp"

namespace torsion_test {

struct GeneratedShape {
    std::vector<Pt> outline;  // z downward, the web's left side at y = 0
    double web = 0.0;         // width of the web
    double lean = 0.0;        // shift of the web's far end (the foot of a T)
    double depth = 0.0;
};

// A T (n % 3 == 0), inverted T (n % 3 == 1) or I (n % 3 == 2) whose sizes are
// drawn by `U(lo, hi)`: haunches on either side, flange tips of different
// depth, a leaning web, as the case number n selects them.
template <typename Draw>
GeneratedShape generated_shape(Draw&& U, int n) {
    GeneratedShape g;
    const double bw = U(0.15, 0.5), H = U(0.7, 2.6), L = U(0.2, 2.0), R = U(0.2, 3.2);
    const double tL = U(0.12, 0.3), tR = n % 2 == 0 ? tL : U(0.12, 0.3);
    const double hl = n % 3 == 0 ? U(0.03, 0.15) : 0.0, hr = n % 4 == 1 ? U(0.03, 0.15) : 0.0;
    const double lean = n % 5 == 2 ? U(-0.1, 0.1) : 0.0;
    g.web = bw;
    g.lean = lean;
    g.depth = H;
    if (n % 3 == 2) {
        const double Lb = U(0.1, 1.2), Rb = U(0.1, 1.2), tb = U(0.12, 0.3);
        const double tbR = n % 2 == 0 ? tb : U(0.1, 0.3), hb = n % 4 == 0 ? U(0.02, 0.12) : 0.0;
        g.outline = {{-Lb, H},
                     {-Lb, H - tb},
                     {lean, H - tb - hb},
                     {0.0, tL + hl},
                     {-L, tL},
                     {-L, 0.0},
                     {bw + R, 0.0},
                     {bw + R, tR},
                     {bw, tR + hr},
                     {bw + lean, H - tbR},
                     {bw + Rb, H - tbR},
                     {bw + Rb, H}};
        return g;
    }
    g.outline = {{lean, H},     {0.0, tL + hl}, {-L, tL},      {-L, 0.0},
                 {bw + R, 0.0}, {bw + R, tR},   {bw, tR + hr}, {bw + lean, H}};
    if (n % 3 == 1) {  // upside down: an inverted T
        std::vector<Pt> f;
        for (auto it = g.outline.rbegin(); it != g.outline.rend(); ++it) {
            f.push_back({it->y, H - it->z});
        }
        g.outline = f;
    }
    return g;
}

}  // namespace torsion_test
