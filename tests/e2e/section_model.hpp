// The independent strain-plane model of a section written by the tests, with
// the law, limit strains and safety factors of the run that computed it.
#pragma once

#include <algorithm>
#include <cmath>

#include "analysis/core/state.hpp"
#include "section_file.hpp"
#include "tests/analysis/equilibrium/strain_plane_solver.hpp"

namespace {

// The outline of a section file, counter-clockwise, with its centroid.
inline void model_outline(const SectionFile& s, plane_model::Section& m) {
    for (const Corner& c : s.outline) m.outline.push_back({c.y, c.z});
    if (plane_model::poly_integral(m.outline, 0, 0) < 0.0) {
        std::reverse(m.outline.begin(), m.outline.end());
    }
    const double A = plane_model::poly_integral(m.outline, 0, 0);
    m.yc = plane_model::poly_integral(m.outline, 1, 0) / A;
    m.zc = plane_model::poly_integral(m.outline, 0, 1) / A;
}

// A bar of a section file with the modulus, yield and tensile strength.
inline plane_model::Steel bar_steel(const Bar& b, double E, double fy, double fu) {
    plane_model::Steel x;
    x.y = b.y;
    x.z = b.z;
    x.A = M_PI * b.d * b.d / 4.0 * 1.0e-6;
    x.E = E;
    x.fy = fy;
    x.fu = fu;
    return x;
}

// A tendon of a section file with the modulus and strengths, prestrained by
// its force times `factor`.
inline plane_model::Steel tendon_steel(const Tendon& t, double E, double fy, double fu,
                                       double factor) {
    plane_model::Steel x;
    x.y = t.y;
    x.z = t.z;
    x.A = t.A * 1.0e-4;
    x.E = E;
    x.fy = fy;
    x.fu = fu;
    x.eps0 = factor * t.P / (x.E * x.A);
    return x;
}

// The independent model of a section with the law, limit strains, safety
// factors and prestress factor of the ultimate state that the run used.
inline plane_model::Section model_of(const SectionFile& s, const AnalysisState& st) {
    plane_model::Section m;
    model_outline(s, m);
    const double gs = static_cast<double>(st.sich.SFSU);
    for (const Bar& b : s.bars) m.steel.push_back(bar_steel(b, 200000.0, 500.0, 500.0));
    // Tendon steel 195000 / 1500 (no tensile strength above it), its strength
    // over the tendon's own safety factor.
    const double fp = 1500.0 * gs / static_cast<double>(st.sich.SFVU);
    for (const Tendon& t : s.tendons) {
        m.steel.push_back(tendon_steel(t, 195000.0, fp, fp, static_cast<double>(st.last.GAMVU)));
    }
    for (int j = 1; j <= 4; ++j) {
        m.a[static_cast<std::size_t>(j - 1)] = static_cast<double>(st.werk.A(j));
    }
    m.gamma_s = gs;
    m.ecu = static_cast<double>(st.dehn.EC2U);
    m.esu = static_cast<double>(st.dehn.ES2U);
    return m;
}

}  // namespace
