// Rectangle torsion constant, part moduli and the coincidence rule.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/torsion/rectangle_moduli.hpp"
#include "torsion_harness.hpp"

using torsion_test::Harness;

TEST(Venant, RectangleConstantsAgainstTheSeries) {
    // Reference values: beta(ratio) * long * short^3 with the series summed
    // independently in double precision.
    struct Case {
        float x1, x2, y1, y2;
        double expected;
    };
    // The four rows with sides 0.3 and 0.6 share one value, as neither the order of the
    // coordinates nor which side is longer may matter: 0.228682 * 0.6 * 0.3^3 = 0.00370464.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, 0.0f, 0.140577},   {1.0f, 0.0f, 2.0f, 0.0f, 0.457363},
        {0.3f, 0.0f, 0.6f, 0.0f, 0.00370464}, {0.6f, 0.0f, 0.3f, 0.0f, 0.00370464},
        {0.0f, 0.3f, 0.0f, 0.6f, 0.00370464}, {0.2f, 0.0f, 0.6f, 0.0f, 0.00126392},
        {1.0f, 0.0f, 0.2f, 0.0f, 0.00233053}, {1.0f, 0.0f, 5.0f, 0.0f, 1.456584},
        {10.0f, 0.0f, 1.0f, 0.0f, 3.123250},
    };
    for (const Case& c : cases) {
        // A torsion constant cannot be negative, so an output left unwritten fails the check.
        float id = -1.0f;
        VENANT(c.x1, c.x2, c.y1, c.y2, id);
        EXPECT_NEAR(id, c.expected, 1e-5 * c.expected) << c.x1 << " " << c.y1;
    }
    float id = -1.0f;
    VENANT(0.0f, 0.0f, 0.5f, 0.0f, id);
    EXPECT_EQ(id, 0.0f);
}

TEST(Emsktg, PartModuliFromTheStrainPlane) {
    Harness h;
    AnalysisState& s = h.s();
    s.werk.B(1) = 30000.0f;
    s.werk.B(2) = 7.5e6f;
    s.werk.B(3) = 1.0e9f;
    s.werk.B(4) = 1.0e12f;
    // EB differs from B(1) to tell the two apart where no edge is compressed: the secant modulus
    // is then EB, the tangent modulus B(1).
    s.werk.EB = 33000.0f;
    // Expected moduli by hand: secant B1 + B2 e + B3 e^2 + B4 e^3, tangent
    // B1 + 2 B2 e + 3 B3 e^2 + 4 B4 e^3, averaged over the two edge strains.
    struct Case {
        float AE, DY, RO, RU;
        float AO, AU, ES, ET;
    };
    // An edge strain is AE * (ordinate - DY). Row two gives 0.002 * (0.1 - 0.5) = -0.0008 and
    // -0.0002, with secants 24128 and 28532, mean 26330. In row three the lower edge, 0.0004 short
    // of the axis, counts as strain 0; in row four it is in tension and enters with B1, so both
    // expect (24128 + 30000) / 2 = 27064.
    const Case cases[] = {
        {0.0f, 0.5f, 0.1f, 0.4f, 0.0f, 0.0f, 33000.0f, 30000.0f},
        {0.002f, 0.5f, 0.1f, 0.4f, -0.0008f, -0.0002f, 26330.0f, 22480.0f},
        {0.002f, 0.5f, 0.1f, 0.4996f, -0.0008f, 0.0f, 27064.0f, 23936.0f},
        {0.002f, 0.5f, 0.1f, 0.7f, -0.0008f, 0.0004f, 27064.0f, 23936.0f},
        {0.002f, 0.5f, 0.6f, 0.9f, 0.0002f, 0.0008f, 33000.0f, 30000.0f},
        {0.002f, 0.0f, -0.3f, -0.1f, -0.0006f, -0.0002f, 27088.0f, 24152.0f},
    };
    for (const Case& c : cases) {
        s.verf.AE = c.AE;
        s.verf.DY = c.DY;
        float ao = 1, au = 1, es = 0, et = 0;
        EMSKTG(s, c.RO, c.RU, ao, au, es, et);
        EXPECT_NEAR(ao, c.AO, 1e-9f) << c.RU;
        EXPECT_NEAR(au, c.AU, 1e-9f) << c.RU;
        EXPECT_NEAR(es, c.ES, 0.05f) << c.RU;
        EXPECT_NEAR(et, c.ET, 0.05f) << c.RU;
    }
}

TEST(Coincide, RelativeToTheReferenceAndZeroOnlyForZero) {
    EXPECT_TRUE(coincide(1.0005f, 1.0f, 0.001f));
    EXPECT_FALSE(coincide(1.0015f, 1.0f, 0.001f));
    // A negative reference must still give a positive margin, here about 0.002 against a
    // difference of 0.001.
    EXPECT_TRUE(coincide(-2.0f, -2.001f, 0.001f));
    EXPECT_TRUE(coincide(0.0f, 0.0f, 0.01f));
    EXPECT_FALSE(coincide(1e-30f, 0.0f, 0.01f));
    EXPECT_FALSE(coincide(0.0f, 1e-30f, 0.01f));
}
