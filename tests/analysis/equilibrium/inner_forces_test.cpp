// Inner forces of prepared strain planes, against closed forms.
#include "analysis/equilibrium/inner_forces.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/equilibrium/final_zone.hpp"
#include "tests/analysis/equilibrium/equilibrium_fixture.hpp"

namespace {

SectionViews views(EquilibriumFixture& f) {
    SectionArrays& a = f.sec;
    WorkPolygons& w = f.work;
    return SectionViews{a.XB,   a.YB,  a.XF,  a.YF,   a.FE,  a.XV,   a.YV,  a.FV,  a.ZV,
                        w.XD,   w.YD,  w.XBZ, w.YBZ,  a.XFZ, a.YFZ,  a.XVZ, a.YVZ, a.EF,
                        a.BETF, a.BFU, a.EMF, a.SIGE, a.EV,  a.BETV, a.BVU, a.EMV, a.SIGV};
}

// A plane with the concrete strain RD at the compressed edge and the curvature AE,
// the neutral axis horizontal.
void set_plane(EquilibriumFixture& f, float RD, float AE) {
    f.s.verf.RD = RD;
    f.s.verf.RZ = RD + AE * f.s.idex.DD;
}

TEST(InnerForces, LinearLawOnARectangleWithoutSteel) {
    // a1*AE*(-R^2/2)*b with a1 30000, AE 0.01, R 0.2, b 0.3.
    EquilibriumFixture f;
    f.outline({{0.0f, 0.5f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.5f}});
    PlaneWork w;
    w.A1 = 30000.0f;
    const SectionViews v = views(f);
    turn_section(f.s, v, w);
    EXPECT_FLOAT_EQ(f.s.idex.DD, 0.5f);
    set_plane(f, -0.002f, 0.01f);
    ASSERT_EQ(plane_forces(f.s, v, w), PlaneStatus::Ok);
    EXPECT_NEAR(f.s.verf.DB, -1.8f, 1.0e-5f);
    EXPECT_NEAR(f.s.idex.R, 0.2f, 1.0e-6f);
    EXPECT_EQ(f.s.verf.Z, 0.0f);
    EXPECT_NEAR(f.s.rand.DIF, -1.8f, 1.0e-5f);
    // Its moment about the top edge: a1*AE*b*(-R^3/6) acting at the compressed side.
    zone_moments(f.s, w);
    EXPECT_NEAR(w.BMX, 30000.0f * 0.01f * 0.3f * (-0.008f / 6.0f), 1.0e-5f);
}

TEST(InnerForces, FibreStripEndFromTheCrackWidth) {
    // w_u 0.3 mm, R 0.1, HH 0.5: e_cfu = 0.0003/(3*0.1*0.8) = 0.00125; the tension
    // edge strain 0.02*0.4 = 0.008 lies beyond both candidates.
    for (bool fibres : {true, false}) {
        EquilibriumFixture f;
        f.outline({{0.0f, 0.5f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.5f}});
        f.s.uhfb.WU = 0.3f;
        PlaneWork w;
        w.A1 = 30000.0f;
        w.EPSFAS = fibres ? 0.005f : 0.0f;
        w.FCFT = fibres ? 2.0f : 0.0f;
        const SectionViews v = views(f);
        turn_section(f.s, v, w);
        set_plane(f, -0.002f, 0.02f);
        ASSERT_EQ(plane_forces(f.s, v, w), PlaneStatus::Ok);
        EXPECT_NEAR(w.ECFU, 0.00125f, 1.0e-7f);
        EXPECT_NEAR(w.RFS1, 0.008f, 1.0e-7f);
        const float RBZ = fibres ? 0.005f : 0.00125f;
        EXPECT_NEAR(f.s.verf.RBZ, RBZ, 1.0e-7f);
        EXPECT_NEAR(f.s.verf.DYZ, RBZ / 0.02f, 1.0e-5f);
        EXPECT_GT(w.NZ, 0);
        // The strip carries f_ctd over its area, or nothing without fibres.
        const float ZB = fibres ? 2.0f * 0.3f * RBZ / 0.02f : 0.0f;
        EXPECT_NEAR(f.s.verf.ZB, ZB, 1.0e-5f);
    }
}

TEST(InnerForces, TendonAtZeroSectionStrainCarriesItsPrestress) {
    // 0.9 * 1.0 MN / 10^-3 m^2 = 900 MN/m^2, with and without the reduced modulus.
    for (float ERED : {0.0f, 1.0f}) {
        EquilibriumFixture f;
        f.outline({{0.0f, 0.5f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.5f}});
        f.tendon(0.15f, 0.4f, 1.0e-3f, 1.0f, 1.95e5f, 1500.0f, 1500.0f);
        f.s.sich.ERED = ERED;
        PlaneWork w;
        w.GAMP = 0.9f;
        w.TSV = 1.15f;
        w.RZG = 0.025f;
        const SectionViews v = views(f);
        turn_section(f.s, v, w);
        f.s.verf.RD = 0.0f;
        f.s.verf.RZ = 0.0f;
        uniform_plane_forces(f.s, v, w);
        EXPECT_NEAR(f.sec.SIGV(1), 900.0f, 0.01f) << ERED;
        EXPECT_NEAR(f.s.verf.Z, 0.9f, 1.0e-5f);
        EXPECT_EQ(f.s.verf.DY, 1.0e10f);
        EXPECT_EQ(f.s.verf.AE, 0.0f);
        EXPECT_EQ(f.s.rand.LZG, 1);
    }
}

TEST(InnerForces, NeutralAxisAtTheTensionEdgeUsesThePlainCut) {
    // Deformation phases: the strip end is ECT; with the neutral axis 0.05 mm
    // above the tension edge no strip is cut.
    EquilibriumFixture f;
    f.outline({{0.0f, 0.5f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.5f}});
    PlaneWork w;
    w.A1 = 30000.0f;
    w.ultimate = false;
    w.FCFT = 2.0f;
    f.s.verf.RBZ = 0.0001f;
    const SectionViews v = views(f);
    turn_section(f.s, v, w);
    const float R = 0.49995f;
    set_plane(f, -0.001f, 0.001f / R);
    ASSERT_EQ(plane_forces(f.s, v, w), PlaneStatus::Ok);
    EXPECT_NE(f.s.verf.DYZ, 0.0f);
    EXPECT_EQ(w.NZ, 0);
    EXPECT_EQ(f.s.verf.ZB, 0.0f);
    EXPECT_EQ(f.s.dims.ND, 4);
}

// An outline whose top edge is a saw-tooth of `teeth` teeth 0.05 high.
void saw_tooth_top(EquilibriumFixture& f, int teeth) {
    std::vector<std::pair<float, float>> c{{0.0f, 0.5f}, {0.0f, 0.0f}};
    for (int k = 0; k < teeth; ++k) {
        c.push_back({0.02f * static_cast<float>(k) + 0.01f, -0.05f});
        c.push_back({0.02f * static_cast<float>(k + 1), 0.0f});
    }
    c.push_back({0.02f * static_cast<float>(teeth), 0.5f});
    f.outline(c);
}

TEST(InnerForces, ZoneThroughTheTeethFitsWithThirtySixCorners) {
    EquilibriumFixture f;
    saw_tooth_top(f, 12);
    PlaneWork w;
    w.A1 = 30000.0f;
    const SectionViews v = views(f);
    turn_section(f.s, v, w);
    set_plane(f, -0.003f, 0.1f);  // neutral axis at -0.02, through every tooth
    ASSERT_EQ(plane_forces(f.s, v, w), PlaneStatus::Ok);
    EXPECT_EQ(f.s.dims.ND, 36);
    EXPECT_EQ(f.s.aldi.YBD(36), f.work.YD(36));
    EXPECT_TRUE(final_compressed_zone(f.s, v, w, true));
    EXPECT_GT(f.s.dims.ND, 0);
    EXPECT_GT(f.s.einaus.NDA, 0);
}

TEST(InnerForces, ZoneOfSixtyCornersDoesNotFit) {
    EquilibriumFixture f;
    saw_tooth_top(f, 20);
    PlaneWork w;
    w.A1 = 30000.0f;
    const SectionViews v = views(f);
    turn_section(f.s, v, w);
    set_plane(f, -0.003f, 0.1f);
    EXPECT_EQ(plane_forces(f.s, v, w), PlaneStatus::ZoneTooLarge);
}

TEST(InnerForces, ZoneOfSixtyCornersEndsTheCalculationWithTheDimensionReport) {
    EquilibriumFixture f;
    saw_tooth_top(f, 20);
    f.bar(0.2f, 0.45f, 20.0f);
    f.use_result_file();
    f.load(0.01f, 0.0f);
    f.run();
    EXPECT_LT(f.s.einaus.NDA, 0);
    const auto lines = f.result_lines();
    EXPECT_EQ(count_lines(lines, "      UP GLGEW --> BDKR1-BDKR3 :"), 1);
    EXPECT_EQ(
        count_lines(lines, "      DIMENSIONIERUNG FÜR ECKPUNKTE DES BETONDRUCKKÖRPERS ZU KLEIN"),
        1);
    EXPECT_EQ(
        count_lines(f.t.console_lines(), " Abbruch in UP GLGEW-BDKR2 - Dimensionierung zu klein"),
        1);
}

// An outline 0.3 wide whose bottom edge is a saw-tooth of 12 teeth from 0.5 to 0.55.
void saw_tooth_bottom(EquilibriumFixture& f) {
    std::vector<std::pair<float, float>> c{
        {0.0f, 0.5f}, {0.0f, 0.0f}, {0.24f, 0.0f}, {0.24f, 0.5f}};
    for (int k = 12; k > 0; --k) {
        c.push_back({0.02f * static_cast<float>(k) - 0.01f, 0.55f});
        if (k > 1) c.push_back({0.02f * static_cast<float>(k - 1), 0.5f});
    }
    f.outline(c);
}

TEST(InnerForces, StripOfMoreThanFifteenCorners) {
    // Strip end at 0.525, through the teeth; neutral axis at 0.1.
    {
        // With fibres the strip end strain is 0.005: AE = 0.005/0.425.
        EquilibriumFixture f;
        saw_tooth_bottom(f);
        f.s.uhfb.WU = 0.3f;
        PlaneWork w;
        w.A1 = 30000.0f;
        w.EPSFAS = 0.005f;
        w.FCFT = 2.0f;
        const SectionViews v = views(f);
        turn_section(f.s, v, w);
        const float AE = 0.005f / 0.425f;
        set_plane(f, -0.1f * AE, AE);
        EXPECT_EQ(plane_forces(f.s, v, w), PlaneStatus::ZoneTooLarge);
    }
    {
        // Without fibres the strip end is e_cfu = 0.0003/(0.3*(1 - 0.1/0.55)): the
        // strip carries nothing and is dropped.
        EquilibriumFixture f;
        saw_tooth_bottom(f);
        f.s.uhfb.WU = 0.3f;
        PlaneWork w;
        w.A1 = 30000.0f;
        const SectionViews v = views(f);
        turn_section(f.s, v, w);
        const float ECFU = 0.0003f / (0.3f * (1.0f - 0.1f / 0.55f));
        const float AE = ECFU / 0.425f;
        set_plane(f, -0.1f * AE, AE);
        ASSERT_EQ(plane_forces(f.s, v, w), PlaneStatus::Ok);
        EXPECT_EQ(w.NZ, 0);
        EXPECT_EQ(f.s.verf.ZB, 0.0f);
        EXPECT_NEAR(f.s.verf.DY, 0.1f, 1.0e-5f);
        EXPECT_EQ(f.s.dims.ND, 4);  // the zone cut at the neutral axis
    }
}

// A 10 m x 0.2 m slab turned by an angle given in double precision as a base
// and an offset far from it (the load direction and the plane's offset from
// it): the corners turn by the sum of the two to the digits of the offset. The plane of a slab
// lies within thousandths of a radian of its own axis, and an error of 5e-8 rad
// in its angle moves the far corner by 5e-7 m across the slab.
TEST(InnerForces, TurnedByBaseAndOffsetToTheDigitsOfTheOffset) {
    struct Case {
        float base;
        double angle;
    };
    const double pi = std::acos(-1.0);
    const Case cases[] = {
        {0.5890486f, 1.1034e-5},          // load at 33.75 degrees, plane near 0
        {-2.1598449f, -pi + 2.468e-5},    // load at -123.75 degrees, plane near 180
        {1.3744468f, 0.5 * pi - 7.3e-6},  // load at 78.75 degrees, plane near 90
    };
    for (const Case& k : cases) {
        EquilibriumFixture f;
        f.outline({{0.0f, 0.2f}, {0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 0.2f}});
        PlaneWork w;
        const float offset = static_cast<float>(k.angle - static_cast<double>(k.base));
        const double turned = static_cast<double>(k.base) + static_cast<double>(offset);
        f.s.verf.BETA = k.base + offset;
        const SectionViews v = views(f);
        turn_section(f.s, v, w, turned);
        const double c = std::cos(turned), sn = std::sin(turned);
        // Each turned coordinate within its own rounding: the one across the
        // slab, a few centimetres, to 3e-8 m.
        auto within = [](double value) { return 3.0e-8 + 1.2e-7 * std::fabs(value); };
        for (int i = 1; i <= 4; ++i) {
            const double x = static_cast<double>(v.XB(i)), y = static_cast<double>(v.YB(i));
            const double xt = c * x + sn * y, yt = c * y - sn * x;
            EXPECT_NEAR(static_cast<double>(v.XBN(i)), xt, within(xt)) << "corner " << i;
            EXPECT_NEAR(static_cast<double>(v.YBN(i)), yt, within(yt)) << "corner " << i;
        }
    }
}

}  // namespace
