// The section moved near the centre of its bounding box, and the section values
// and stiffnesses given back in the input axes, against sums formed directly
// about the input axes.
#include "analysis/driver/near_section.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Point {
    float y, z, w;  // position and weight (area or stiffness)
};

}  // namespace

TEST(NearSection, ReferencePointIsTheCentreOfTheBoundingBox) {
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};
    Arr1<float, 50> XB, YB, XF, YF, XV, YV;
    const float corners[][2] = {{20.0f, 21.0f}, {20.0f, 20.0f}, {20.5f, 20.2f}, {20.4f, 21.0f}};
    s.dims.NB = 4;
    for (int i = 1; i <= 4; ++i) {
        XB(i) = corners[i - 1][0];
        YB(i) = corners[i - 1][1];
    }
    s.dims.NF = 1;
    XF(1) = 20.1f;
    YF(1) = 20.9f;
    s.dims.NV = 0;
    NearSection n;
    move_near(s, XB, YB, XF, YF, XV, YV, n);
    EXPECT_FLOAT_EQ(n.ry, 20.25f);
    EXPECT_FLOAT_EQ(n.rz, 20.5f);
    EXPECT_FLOAT_EQ(n.XB(3), 0.25f);
    EXPECT_FLOAT_EQ(n.YB(2), -0.5f);
    EXPECT_NEAR(n.XF(1), -0.15f, 1e-6f);
    EXPECT_NEAR(n.YF(1), 0.4f, 1e-6f);
}

// Weighted points about the reference point: the stiffnesses about the input
// axes equal the sums formed about them directly.
TEST(NearSection, StiffnessesAboutTheInputAxesByTheParallelAxisRule) {
    const float ry = 3.0f, rz = -2.0f;
    const Point p[] = {{0.1f, -0.2f, 2.0f}, {-0.15f, 0.25f, 1.5f}, {0.05f, 0.3f, 0.5f}};
    rec::BIEG b;
    double EA = 0, ESz = 0, ESy = 0, EIz2 = 0, EIy2 = 0, EIyz = 0;
    for (const Point& q : p) {
        b.EFL() += q.w;
        b.ESX() += q.w * q.z;
        b.ESY() += q.w * q.y;
        b.EIX() += q.w * q.z * q.z;
        b.EIY() += q.w * q.y * q.y;
        b.EIXY() += q.w * q.y * q.z;
        const double w = static_cast<double>(q.w);
        const double y = static_cast<double>(q.y + ry), z = static_cast<double>(q.z + rz);
        EA += w;
        ESz += w * z;
        ESy += w * y;
        EIz2 += w * z * z;
        EIy2 += w * y * y;
        EIyz += w * y * z;
    }
    b.XS() = b.ESY() / b.EFL();
    b.YS() = b.ESX() / b.EFL();
    stiffnesses_to_input(b, ry, rz);
    EXPECT_NEAR(b.EFL(), EA, 1e-5);
    EXPECT_NEAR(b.ESX(), ESz, 1e-5);
    EXPECT_NEAR(b.ESY(), ESy, 1e-5);
    EXPECT_NEAR(b.EIX(), EIz2, 1e-4);
    EXPECT_NEAR(b.EIY(), EIy2, 1e-4);
    EXPECT_NEAR(b.EIXY(), EIyz, 1e-4);
    EXPECT_NEAR(b.XS(), ESy / EA, 1e-6);
    EXPECT_NEAR(b.YS(), ESz / EA, 1e-6);
}

// The gross values: centroid and first moments shifted, the moments about the
// input axes rebuilt from the centroidal ones, the centroidal ones unchanged.
TEST(NearSection, GrossValuesAboutTheInputAxes) {
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};
    // A rectangle 0.3 x 0.6 centred on the reference point (10, 5); one bar of
    // 3 cm^2 at (0.1, 0.25) from it.
    s.quer.F = 0.18f;
    s.tvid.XSB = 0.0f;
    s.tvid.YSB = 0.0f;
    s.tvid.TXB = 0.0054f;
    s.tvid.TYB = 0.00135f;
    s.tvid.TXYB = 0.0f;
    s.tvid.AS = 3.0e-4f;
    s.tvid.SXS = 3.0e-4f * 0.25f;
    s.tvid.SYS = 3.0e-4f * 0.1f;
    s.bieg.AID = 0.2f;
    s.bieg.SXID = 0.2f * 0.01f;
    s.bieg.SYID = 0.2f * 0.004f;
    s.bieg.YSID = 0.01f;
    s.bieg.XSID = 0.004f;
    section_values_to_input(s, 10.0f, 5.0f);
    EXPECT_FLOAT_EQ(s.tvid.XSB, 10.0f);
    EXPECT_FLOAT_EQ(s.tvid.YSB, 5.0f);
    EXPECT_FLOAT_EQ(s.tvid.TXB, 0.0054f);
    EXPECT_NEAR(s.quer.X1, 1.8f, 1e-5f);
    EXPECT_NEAR(s.quer.Y1, 0.9f, 1e-5f);
    // Iy about the input axis z = 0: b h^3 / 12 + A zs^2 = 0.0054 + 0.18 * 25.
    EXPECT_NEAR(s.quer.Y2, 4.5054f, 1e-4f);
    EXPECT_NEAR(s.quer.X2, 18.00135f, 1e-3f);
    EXPECT_NEAR(s.quer.X1Y1, 9.0f, 1e-4f);
    EXPECT_NEAR(s.tvid.SXS, 3.0e-4f * 5.25f, 1e-7f);
    EXPECT_NEAR(s.tvid.SYS, 3.0e-4f * 10.1f, 1e-7f);
    EXPECT_NEAR(s.bieg.YSID, 5.01f, 1e-5f);
    EXPECT_NEAR(s.bieg.XSID, 10.004f, 1e-5f);
    EXPECT_NEAR(s.bieg.SXID, 0.2f * 5.01f, 1e-5f);
    EXPECT_NEAR(s.bieg.SYID, 0.2f * 10.004f, 1e-5f);
}
