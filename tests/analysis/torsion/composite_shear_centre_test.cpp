// The torsion driver on a T section: the shear centre it reports and hands to
// the result plot is that of the composite section, and torsion control 3 adds
// the shear-centre report and the part tables.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/torsion/torsion_driver.hpp"
#include "platform/fields.hpp"
#include "torsion_harness.hpp"

using torsion_test::contains;
using torsion_test::count_containing;
using torsion_test::Harness;

TEST(CompositeShearCentre, UncrackedTSectionAtTorsionControl3) {
    // The T of 1 m x 0.8 m: flange 1.0 x 0.2, web 0.3 x 0.6, in MN.
    Harness h;
    AnalysisState& s = h.s();
    Arr1<float, 51> XB{"XB"}, YB{"YB"};
    Arr1<float, 55> XD{"XD"}, YD{"YD"}, XBB{"XBB"}, YBB{"YBB"};
    const float y[8] = {0.35f, 0.35f, 0.0f, 0.0f, 1.0f, 1.0f, 0.65f, 0.65f};
    const float z[8] = {0.8f, 0.2f, 0.2f, 0.0f, 0.0f, 0.2f, 0.2f, 0.8f};
    for (int i = 1; i <= 8; ++i) {
        XB(i) = y[i - 1];
        YB(i) = z[i - 1];
    }
    s.dims.NB = 8;
    s.koto.NN = 0;
    s.einh.KEH = 1;
    s.einh.NDK = "MN";
    s.werk.EB = 30000.0f;
    s.werk.B(1) = 30000.0f;
    s.steu.QDZ = 0.2f;
    s.steu.DIFZ = 10.0f;
    s.steu.FAKZ = 1000.0f;
    s.steu.LTO = 3;
    LAUFTO(s, 0, 1, 0, -1, XB, YB, XD, YD, XBB, YBB, 0.5f, 0.3f, 0.0f);
    ASSERT_EQ(s.einaus.NDA, s.einaus.KRW);

    // Flange and web are both computed; their shear centres lie near their
    // centres (0.5, 0.1) and (0.5, 0.5). Weighted by the centroidal moments about
    // the vertical axis (0.016667 and 0.00135) the section's lies at
    // zM = 0.129972 for those centres.
    ASSERT_GT(s.towe.ZN(1), 0.0f);
    ASSERT_GT(s.towe.ZN(2), 0.0f);
    EXPECT_FALSE(std::isnan(s.tost.XM));
    EXPECT_FALSE(std::isnan(s.tost.YM));
    EXPECT_NEAR(s.tost.XM, 0.5f, 1e-3f);
    EXPECT_NEAR(s.tost.YM, 0.129972f, 0.01f);
    EXPECT_GT(s.tost.YM, s.towe.YMM(1));
    EXPECT_LT(s.tost.YM, s.towe.YMM(2));
    EXPECT_EQ(s.aldi.XMPL, s.tost.XM);
    EXPECT_EQ(s.aldi.YMPL, s.tost.YM);

    const auto lines = h.screen_lines();
    EXPECT_EQ(count_containing(lines, "******* Schubmittelpunkt des Gesamtquerschnitts *******"),
              1);
    EXPECT_TRUE(contains(lines, "Berechnung ohne E-Modul"));
    EXPECT_TRUE(contains(lines, ">>> für Oberflansch: E-Modul= 1.00000E+00"));
    EXPECT_TRUE(contains(lines, ">>> für Steg: E-Modul= 1.00000E+00"));
    // The uncracked pass hands over no compression zone (ND 0), but flange and
    // web both hold their values: the flange leads the table and the web
    // follows, each printed, then the closing line.
    EXPECT_TRUE(contains(lines, "ANTEIL  OBERFLANSCH"));
    EXPECT_TRUE(contains(lines, "ANTEIL DES STEGES"));
    EXPECT_TRUE(contains(lines, fields::line("(6X,'SCHUBMITTELPUNKT DES GESAMTQUERSCHNITTS  "
                                             "yM/zM =',F7.4,' /',F7.4)",
                                             {s.tost.XM, s.tost.YM})));
    // The stiffness block reports the composite point.
    EXPECT_TRUE(contains(lines, fields::line("(22X,'zM =',F11.5)", {s.tost.YM})));
}
