// The independent strain-plane model of a section written by the tests, with
// the law, limit strains and safety factors of the run that computed it.
#pragma once

#include <algorithm>
#include <cmath>

#include "analysis/core/state.hpp"
#include "section_file.hpp"
#include "tests/analysis/equilibrium/strain_plane_solver.hpp"

namespace {

// The independent model of a section with the law, limit strains, safety
// factors and prestress factor of the ultimate state that the run used.
inline plane_model::Section model_of(const SectionFile& s, const AnalysisState& st) {
    plane_model::Section m;
    for (const Corner& c : s.outline) m.outline.push_back({c.y, c.z});
    const double gs = static_cast<double>(st.sich.SFSU);
    for (const Bar& b : s.bars) {
        plane_model::Steel x;
        x.y = b.y;
        x.z = b.z;
        x.A = M_PI * b.d * b.d / 4.0 * 1.0e-6;
        x.E = 200000.0;
        x.fy = x.fu = 500.0;
        m.steel.push_back(x);
    }
    // Tendon steel 195000 / 1500 (no tensile strength above it), its strength
    // over the tendon's own safety factor.
    for (const Tendon& t : s.tendons) {
        plane_model::Steel x;
        x.y = t.y;
        x.z = t.z;
        x.A = t.A * 1.0e-4;
        x.E = 195000.0;
        x.fy = x.fu = 1500.0 * gs / static_cast<double>(st.sich.SFVU);
        x.eps0 = static_cast<double>(st.last.GAMVU) * t.P / (x.E * x.A);
        m.steel.push_back(x);
    }
    for (int j = 1; j <= 4; ++j) {
        m.a[static_cast<std::size_t>(j - 1)] = static_cast<double>(st.werk.A(j));
    }
    m.gamma_s = gs;
    m.ecu = static_cast<double>(st.dehn.EC2U);
    m.esu = static_cast<double>(st.dehn.ES2U);
    if (plane_model::poly_integral(m.outline, 0, 0) < 0.0) {
        std::reverse(m.outline.begin(), m.outline.end());
    }
    const double A = plane_model::poly_integral(m.outline, 0, 0);
    m.yc = plane_model::poly_integral(m.outline, 1, 0) / A;
    m.zc = plane_model::poly_integral(m.outline, 0, 1) / A;
    return m;
}

}  // namespace
