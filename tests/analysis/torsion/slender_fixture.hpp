// The boundary-collocation solution of one body given by its corners, and
// bodies turned and moved in the plane, for the tests of slender bodies.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/torsion/potential_solver.hpp"
#include "fd_torsion.hpp"
#include "torsion_harness.hpp"

namespace torsion_test {

// The solver's two estimates of the torsion constant and its shear centre.
struct BodySolution {
    double TWS, TWM, XME, YME;
    double mean() const { return 0.5 * (TWS + TWM); }
};

// Solves the body p (clockwise on the screen, z down), with or without the
// thin-walled reading of slender bodies.
inline BodySolution solve_body(const std::vector<Pt>& p, bool slender_rule = true) {
    Harness h;
    AnalysisState& s = h.s();
    rec::KOOR& k = s.koor;
    k.NN = static_cast<int>(p.size());
    for (int i = 0; i < k.NN; ++i) {
        k.XX(i + 1) = static_cast<float>(p[static_cast<std::size_t>(i)].y);
        k.YY(i + 1) = static_cast<float>(p[static_cast<std::size_t>(i)].z);
    }
    potential_torsion(s, slender_rule);
    return {static_cast<double>(s.tost.TWS), static_cast<double>(s.tost.TWM),
            static_cast<double>(s.tost.XME), static_cast<double>(s.tost.YME)};
}

// The polygon turned by `deg` about the origin and moved by (dy, dz).
inline std::vector<Pt> placed(std::vector<Pt> p, double deg, double dy = 0.0, double dz = 0.0) {
    const double c = std::cos(deg * M_PI / 180.0), s = std::sin(deg * M_PI / 180.0);
    for (Pt& q : p) q = {c * q.y - s * q.z + dy, s * q.y + c * q.z + dz};
    return p;
}

}  // namespace torsion_test
