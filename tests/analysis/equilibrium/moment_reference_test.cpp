// The moments of an accepted strain plane are those of that plane about the
// centroid: checked against an independent model of the same plane, at several
// positions of the section in the input plane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/analysis/equilibrium/equilibrium_fixture.hpp"
#include "tests/analysis/equilibrium/strain_plane_solver.hpp"

namespace {

// The rectangle 0.3 x 0.6 with its top edge at z = 0 moved by (dy, dz), three
// bars of 20 mm 0.05 m above the bottom edge, under My = 0.1 and N = -1.0; the
// fixture's parabola law. N is large against the force tolerance, so the
// accepted plane carries a normal force residual.
void rectangle_under_compression(EquilibriumFixture& f, float dy, float dz) {
    f.outline({{dy + 0.0f, dz + 0.6f},
               {dy + 0.0f, dz + 0.0f},
               {dy + 0.3f, dz + 0.0f},
               {dy + 0.3f, dz + 0.6f}});
    for (float y : {0.05f, 0.15f, 0.25f}) f.bar(dy + y, dz + 0.55f, 20.0f);
    f.force_tolerance(10.0f, 1.0e3f);  // 1 %
    f.load(0.1f, 0.0f, -1.0f);
}

plane_model::Section model_of(const EquilibriumFixture& f) {
    plane_model::Section m;
    for (int i = 1; i <= f.s.dims.NB; ++i) m.outline.push_back({f.sec.XB(i), f.sec.YB(i)});
    for (int i = 1; i <= f.s.dims.NF; ++i) {
        plane_model::Steel b;
        b.y = f.sec.XF(i);
        b.z = f.sec.YF(i);
        b.A = f.sec.FE(i);
        b.E = f.sec.EF(i);
        b.fy = f.sec.BETF(i);
        b.fu = f.sec.BFU(i);
        m.steel.push_back(b);
    }
    for (int j = 1; j <= 4; ++j) m.a[static_cast<std::size_t>(j - 1)] = f.s.werk.A(j);
    m.gamma_s = f.s.sich.SFSU;
    m.ecu = f.s.dehn.EC2U;
    m.esu = f.s.dehn.ES2U;
    m.yc = f.s.last.XGS;
    m.zc = f.s.last.YGS;
    return m;
}

}  // namespace

// M_Rd is the moment of the reported plane (angle, edge strains) about the
// centroid, not that moment plus the force residual times the distance of the
// centroid from the origin; and so it is the same wherever the section lies.
TEST(MomentReference, UltimateMomentIsThatOfTheReportedPlane) {
    float at_origin = 0.0f;
    for (const auto& [dy, dz] :
         {std::pair{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {-1.0f, 2.0f}}) {
        SCOPED_TRACE(std::to_string(dy) + ", " + std::to_string(dz));
        EquilibriumFixture f;
        rectangle_under_compression(f, dy, dz);
        f.run();
        ASSERT_GT(f.s.einaus.NDA, 0);
        const rec::BRCH& b = f.s.brch;
        const plane_model::Section m = model_of(f);
        const plane_model::Resultant r = plane_model::plane(m, b.BETU, b.RDU, b.RZU);
        // The plane itself misses N by up to the force tolerance ...
        EXPECT_LE(std::fabs(r.N - -1.0), 0.0105 * std::fabs(r.Nc));
        // ... but its moment about the centroid is what is reported.
        EXPECT_NEAR(b.BRMX, r.My, 2.0e-4 * std::fabs(r.My));
        EXPECT_NEAR(b.BRMY, r.Mz, 2.0e-4 * std::fabs(r.My));
        EXPECT_NEAR(b.BRUCHM, std::hypot(r.My, r.Mz), 2.0e-4 * std::fabs(r.My));
        if (dy == 0.0f && dz == 0.0f) {
            at_origin = b.BRUCHM;
            // Against the exact ultimate state of the same law: within the 1 % force
            // tolerance's effect on the moment.
            const plane_model::Ultimate u = plane_model::ultimate(m, 0.0, -1.0);
            EXPECT_NEAR(b.BRUCHM, u.M, 0.01 * u.M);
        } else {
            EXPECT_NEAR(b.BRUCHM, at_origin, 5.0e-4f * at_origin);
        }
    }
}
