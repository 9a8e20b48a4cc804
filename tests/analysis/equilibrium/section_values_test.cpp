// Gross and ideal section values of state I against hand calculations: composite
// areas with the parallel-axis rule, rotated rectangles and the ideal section
// of a reinforced rectangle.
#include "analysis/equilibrium/section_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Point {
    double x;
    double y;
};

// Outline, bars and tendons of one section, with the records it fills.
struct Section {
    Arr1<float, 51> xb{"XB"};
    Arr1<float, 51> yb{"YB"};
    Arr1<float, 50> xf{"XF"};
    Arr1<float, 50> yf{"YF"};
    Arr1<float, 50> fe{"FE"};
    Arr1<float, 50> ef{"EF"};
    Arr1<float, 50> xv{"XV"};
    Arr1<float, 50> yv{"YV"};
    Arr1<float, 50> fv{"FV"};
    Arr1<float, 50> ev{"EV"};
    int nb = 0;
    int nf = 0;
    int nv = 0;
    float eb = 30000.0f;
    rec::QUER quer;
    rec::TVID tvid;
    rec::BIEG bieg;

    explicit Section(const std::vector<Point>& corners) {
        for (const Point& c : corners) {
            ++nb;
            xb(nb) = static_cast<float>(c.x);
            yb(nb) = static_cast<float>(c.y);
        }
    }
    void bar(float x, float y, float area, float modulus) {
        ++nf;
        xf(nf) = x;
        yf(nf) = y;
        fe(nf) = area;
        ef(nf) = modulus;
    }
    void tendon(float x, float y, float area, float modulus) {
        ++nv;
        xv(nv) = x;
        yv(nv) = y;
        fv(nv) = area;
        ev(nv) = modulus;
    }
    void compute() {
        gross_and_ideal_values(quer, tvid, bieg, nb, nf, nv, eb, xb, yb, xf, yf, fe, xv, yv, fv, ef,
                               ev);
    }
};

std::vector<Point> rectangle(double x0, double y0, double b, double h) {
    return {{x0, y0}, {x0 + b, y0}, {x0 + b, y0 + h}, {x0, y0 + h}};
}

// Rectangle b x h centred at (xc, yc) whose own axes are turned by th (the sense
// of the principal angle): local (u, v) lies at xc + c u - s v, yc + s u + c v.
std::vector<Point> turned_rectangle(double xc, double yc, double b, double h, double th) {
    const double c = std::cos(th);
    const double s = std::sin(th);
    std::vector<Point> p;
    for (const Point& l : rectangle(-b / 2, -h / 2, b, h)) {
        p.push_back({xc + c * l.x - s * l.y, yc + s * l.x + c * l.y});
    }
    return p;
}

// Expected gross values.
struct Gross {
    double area;
    double xs;
    double ys;
    double tx;
    double ty;
    double txy;
    double phi;
    double txh;
    double tyh;
};

// A turned rectangle: own second moments tx' = b h^3/12 about its first axis and
// ty' = h b^3/12; in the section axes tx = c^2 tx' + s^2 ty', ty = s^2 tx' + c^2 ty',
// txy = s c (ty' - tx'); its principal axes are its own.
Gross turned_rectangle_values(double xc, double yc, double b, double h, double th) {
    const double txl = b * h * h * h / 12.0;
    const double tyl = h * b * b * b / 12.0;
    const double c = std::cos(th);
    const double s = std::sin(th);
    return {
        b * h, xc,  yc, c * c * txl + s * s * tyl, s * s * txl + c * c * tyl, s * c * (tyl - txl),
        th,    txl, tyl};
}

void expect_gross(const Section& s, const Gross& g, const std::string& what) {
    const double m = std::fabs(g.tx) + std::fabs(g.ty);
    // Single precision: the area carries the rounding of products of coordinates.
    EXPECT_NEAR(s.quer.F, g.area, 1e-5 * g.area) << what;
    EXPECT_NEAR(s.tvid.XSB, g.xs, 2e-6) << what;
    EXPECT_NEAR(s.tvid.YSB, g.ys, 2e-6) << what;
    EXPECT_NEAR(s.tvid.TXB, g.tx, 1e-4 * m) << what;
    EXPECT_NEAR(s.tvid.TYB, g.ty, 1e-4 * m) << what;
    EXPECT_NEAR(s.tvid.TXYB, g.txy, 1e-4 * m) << what;
    EXPECT_NEAR(s.tvid.PHIB, g.phi, 1e-4) << what;
    EXPECT_NEAR(s.tvid.TXBH, g.txh, 1e-4 * m) << what;
    EXPECT_NEAR(s.tvid.TYBH, g.tyh, 1e-4 * m) << what;
}

}  // namespace

TEST(SectionValues, GrossValuesTable) {
    struct Case {
        const char* what;
        std::vector<Point> outline;
        Gross want;
    };
    // T section: flange 1.0 x 0.2 on top, web 0.3 x 0.6 centred below, listed
    // clockwise from the lower left corner. Parallel-axis rule with the parts'
    // centroids at z 0.1 and 0.5: z_s = (0.2 * 0.1 + 0.18 * 0.5) / 0.38.
    const double zs = (0.2 * 0.1 + 0.18 * 0.5) / 0.38;
    const double t_tx = 1.0 * 0.008 / 12 + 0.2 * (0.1 - zs) * (0.1 - zs) + 0.3 * 0.216 / 12 +
                        0.18 * (0.5 - zs) * (0.5 - zs);
    const double t_ty = 0.2 * 1.0 / 12 + 0.6 * 0.027 / 12;
    // L section of two rectangles, [0, 0.4] x [0, 0.1] and [0, 0.1] x [0.1, 0.5], areas 0.04 and
    // 0.04 with centroids (0.2, 0.05) and (0.05, 0.3): centroid (0.125, 0.175).
    const double l_tx =
        0.4 * 0.001 / 12 + 0.04 * 0.125 * 0.125 + 0.1 * 0.064 / 12 + 0.04 * 0.125 * 0.125;
    const double l_ty =
        0.1 * 0.064 / 12 + 0.04 * 0.075 * 0.075 + 0.4 * 0.001 / 12 + 0.04 * 0.075 * 0.075;
    const double l_txy =
        0.04 * (0.2 - 0.125) * (0.05 - 0.175) + 0.04 * (0.05 - 0.125) * (0.3 - 0.175);
    const double l_phi = 0.5 * std::atan(2 * l_txy / (l_ty - l_tx));
    const double l_c2 = std::cos(2 * l_phi);
    const double l_s2 = std::sin(2 * l_phi);
    const double l_ff = 0.5 * l_c2 * (l_tx - l_ty) - l_txy * l_s2;
    const std::vector<Case> cases = {
        {"rectangle 0.3 x 0.6 at the origin",
         rectangle(0, 0, 0.3, 0.6),
         {0.18, 0.15, 0.30, 0.0054, 0.00135, 0, 0, 0.0054, 0.00135}},
        {"T section",
         {{0.35, 0.8},
          {0.35, 0.2},
          {0.0, 0.2},
          {0.0, 0.0},
          {1.0, 0.0},
          {1.0, 0.2},
          {0.65, 0.2},
          {0.65, 0.8}},
         {0.38, 0.5, zs, t_tx, t_ty, 0, 0, t_tx, t_ty}},
        {"equal-leg L section",
         {{0.0, 0.5}, {0.0, 0.0}, {0.4, 0.0}, {0.4, 0.1}, {0.1, 0.1}, {0.1, 0.5}},
         {0.08, 0.125, 0.175, l_tx, l_ty, l_txy, l_phi, 0.5 * (l_tx + l_ty) + l_ff,
          0.5 * (l_tx + l_ty) - l_ff}},
        {"rectangle 0.4 x 0.2 turned by 0.3 rad, off the origin",
         turned_rectangle(1.0, 0.5, 0.4, 0.2, 0.3),
         turned_rectangle_values(1.0, 0.5, 0.4, 0.2, 0.3)},
        {"rectangle 0.4 x 0.2 turned by -0.6 rad", turned_rectangle(0.3, 0.4, 0.4, 0.2, -0.6),
         turned_rectangle_values(0.3, 0.4, 0.4, 0.2, -0.6)},
        {"off-origin square: equal moments, no product moment",
         rectangle(0.3, 0.2, 0.4, 0.4),
         {0.16, 0.5, 0.4, 0.4 * 0.064 / 12, 0.4 * 0.064 / 12, 0, 0, 0.4 * 0.064 / 12,
          0.4 * 0.064 / 12}},
        // Turned by 45 degrees near the origin, where the rounding of the centroidal
        // moments stays within the tolerance of the angle rule.
        {"square turned by 45 degrees: any axes are principal",
         turned_rectangle(0.1, 0.1, 0.3, 0.3, std::atan(1.0)),
         {0.09, 0.1, 0.1, 0.3 * 0.027 / 12, 0.3 * 0.027 / 12, 0, 0, 0.3 * 0.027 / 12,
          0.3 * 0.027 / 12}},
        // Equal axis moments with a product moment: the angle is +-pi/4 by the sign of
        // the product moment, and the turned first axis is the rectangle's own.
        {"rectangle turned by 45 degrees", turned_rectangle(0.1, 0.1, 0.4, 0.2, std::atan(1.0)),
         turned_rectangle_values(0.1, 0.1, 0.4, 0.2, std::atan(1.0))},
        {"rectangle turned by -45 degrees", turned_rectangle(0.1, 0.1, 0.4, 0.2, -std::atan(1.0)),
         turned_rectangle_values(0.1, 0.1, 0.4, 0.2, -std::atan(1.0))},
        // The same far from the origin, where the centroidal moments carry the rounding
        // of the moments about the origin.
        {"square turned by 45 degrees 1.5 m from the origin",
         turned_rectangle(1.5, 1.2, 0.3, 0.3, std::atan(1.0)),
         {0.09, 1.5, 1.2, 0.3 * 0.027 / 12, 0.3 * 0.027 / 12, 0, 0, 0.3 * 0.027 / 12,
          0.3 * 0.027 / 12}},
        {"rectangle turned by 45 degrees 1.5 m from the origin",
         turned_rectangle(1.5, 1.2, 0.4, 0.2, std::atan(1.0)),
         turned_rectangle_values(1.5, 1.2, 0.4, 0.2, std::atan(1.0))},
        {"rectangle turned by -45 degrees 1.5 m from the origin",
         turned_rectangle(1.5, 1.2, 0.4, 0.2, -std::atan(1.0)),
         turned_rectangle_values(1.5, 1.2, 0.4, 0.2, -std::atan(1.0))},
    };
    for (const Case& c : cases) {
        Section s(c.outline);
        s.compute();
        expect_gross(s, c.want, c.what);
        // Without steel the ideal section is the gross one.
        EXPECT_NEAR(s.bieg.AID, s.quer.F, 1e-7f) << c.what;
        EXPECT_FLOAT_EQ(s.bieg.XSID, s.tvid.XSB) << c.what;
        EXPECT_FLOAT_EQ(s.bieg.YSID, s.tvid.YSB) << c.what;
        EXPECT_FLOAT_EQ(s.bieg.TXID, s.tvid.TXB) << c.what;
        EXPECT_FLOAT_EQ(s.bieg.TYID, s.tvid.TYB) << c.what;
        EXPECT_EQ(s.bieg.PHI, s.tvid.PHIB) << c.what;
        EXPECT_EQ(s.tvid.FNS, 0.0f) << c.what;
        EXPECT_EQ(s.tvid.FNZ, 0.0f) << c.what;
        EXPECT_EQ(s.tvid.AS, 0.0f) << c.what;
        EXPECT_EQ(s.bieg.TXS, 0.0f) << c.what;
        EXPECT_EQ(s.bieg.TXYZ, 0.0f) << c.what;
        // The outline is closed in slot NB + 1.
        EXPECT_EQ(s.xb(s.nb + 1), s.xb(1)) << c.what;
        EXPECT_EQ(s.yb(s.nb + 1), s.yb(1)) << c.what;
    }
}

TEST(SectionValues, ExactZeroAngles) {
    // The rectangle at the origin: no product moment, the angle is exactly 0 and
    // the principal values are the axis values.
    Section r(rectangle(0, 0, 0.3, 0.6));
    r.compute();
    EXPECT_EQ(r.tvid.PHIB, 0.0f);
    EXPECT_EQ(r.tvid.TXBH, r.tvid.TXB);
    EXPECT_EQ(r.tvid.TYBH, r.tvid.TYB);
    // An off-origin square under rounding: exactly 0 as well.
    Section q(rectangle(0.3, 0.2, 0.4, 0.4));
    q.compute();
    EXPECT_EQ(q.tvid.PHIB, 0.0f);
    // A principal angle of 0.0009 rad counts as 0; 0.0011 rad does not.
    Section small(turned_rectangle(0.5, 0.5, 0.4, 0.2, 0.0009));
    small.compute();
    EXPECT_EQ(small.tvid.PHIB, 0.0f);
    EXPECT_EQ(small.tvid.TXBH, small.tvid.TXB);
    EXPECT_EQ(small.tvid.TYBH, small.tvid.TYB);
    Section above(turned_rectangle(0.5, 0.5, 0.4, 0.2, 0.0011));
    above.compute();
    EXPECT_NEAR(above.tvid.PHIB, 0.0011f, 2e-5f);
}

TEST(SectionValues, IdealSectionWithBarsAndTendons) {
    // Rectangle 0.3 x 0.6, EB 30000: bars with n - 1 = 210000/30000 - 1 = 6 (the
    // second bar's own modulus is not used), a tendon with n - 1 = 195000/30000 - 1 = 5.5.
    Section s(rectangle(0, 0, 0.3, 0.6));
    s.bar(0.05f, 0.55f, 0.0005f, 210000.0f);
    s.bar(0.25f, 0.50f, 0.0003f, 100000.0f);
    s.tendon(0.10f, 0.45f, 0.0004f, 195000.0f);
    s.compute();

    // Parts with their weights: concrete 0.18 at (0.15, 0.3), each bar 6 A, the tendon 5.5 A.
    struct Part {
        double w;
        double x;
        double y;
    };
    const Part parts[4] = {{0.18, 0.15, 0.3},
                           {6 * 0.0005, 0.05, 0.55},
                           {6 * 0.0003, 0.25, 0.50},
                           {5.5 * 0.0004, 0.10, 0.45}};
    double a = 0;
    double sx = 0;
    double sy = 0;
    for (const Part& p : parts) {
        a += p.w;
        sx += p.w * p.y;
        sy += p.w * p.x;
    }
    const double ys = sx / a;
    const double xs = sy / a;
    // Concrete: own moments plus shift; steel as points.
    double tx = 0.0054 + 0.18 * (0.3 - ys) * (0.3 - ys);
    double ty = 0.00135 + 0.18 * (0.15 - xs) * (0.15 - xs);
    double txy = 0.18 * (0.15 - xs) * (0.3 - ys);
    for (int i = 1; i < 4; ++i) {
        tx += parts[i].w * (parts[i].y - ys) * (parts[i].y - ys);
        ty += parts[i].w * (parts[i].x - xs) * (parts[i].x - xs);
        txy += parts[i].w * (parts[i].x - xs) * (parts[i].y - ys);
    }
    const double phi = 0.5 * std::atan(2 * txy / (ty - tx));

    EXPECT_NEAR(s.tvid.FNS, 6.0f, 1e-6f);
    EXPECT_NEAR(s.tvid.FNZ, 5.5f, 1e-6f);
    EXPECT_NEAR(s.tvid.AS, 0.0008f, 1e-10f);
    EXPECT_NEAR(s.tvid.SXS, 0.0005f * 0.55f + 0.0003f * 0.5f, 1e-10f);
    EXPECT_NEAR(s.tvid.SYS, 0.0005f * 0.05f + 0.0003f * 0.25f, 1e-10f);
    EXPECT_NEAR(s.tvid.AZ, 0.0004f, 1e-10f);
    EXPECT_NEAR(s.tvid.SXZ, 0.0004f * 0.45f, 1e-10f);
    EXPECT_NEAR(s.tvid.SYZ, 0.0004f * 0.10f, 1e-10f);
    EXPECT_NEAR(s.bieg.AID, a, 1e-7);
    EXPECT_NEAR(s.bieg.SXID, sx, 1e-7);
    EXPECT_NEAR(s.bieg.SYID, sy, 1e-7);
    EXPECT_NEAR(s.bieg.YSID, ys, 1e-6);
    EXPECT_NEAR(s.bieg.XSID, xs, 1e-6);
    EXPECT_NEAR(s.bieg.TXID, tx, 1e-4 * tx);
    EXPECT_NEAR(s.bieg.TYID, ty, 1e-4 * ty);
    EXPECT_NEAR(s.bieg.TXYID, txy, 1e-4 * ty);
    EXPECT_NE(s.bieg.PHI, 0.0f);
    EXPECT_NEAR(s.bieg.PHI, phi, 1e-4);
    const double ff = 0.5 * std::cos(2 * phi) * (tx - ty) - txy * std::sin(2 * phi);
    EXPECT_NEAR(s.bieg.TXSH, 0.5 * (tx + ty) + ff, 1e-4 * tx);
    EXPECT_NEAR(s.bieg.TYSH, 0.5 * (tx + ty) - ff, 1e-4 * tx);
    // Steel sums about the ideal centroid, without the factor.
    const double d1y = 0.55 - ys;
    const double d2y = 0.50 - ys;
    const double d1x = 0.05 - xs;
    const double d2x = 0.25 - xs;
    EXPECT_NEAR(s.bieg.TXS, 0.0005 * d1y * d1y + 0.0003 * d2y * d2y, 1e-9);
    EXPECT_NEAR(s.bieg.TYS, 0.0005 * d1x * d1x + 0.0003 * d2x * d2x, 1e-9);
    EXPECT_NEAR(s.bieg.TXYS, 0.0005 * d1x * d1y + 0.0003 * d2x * d2y, 1e-9);
    EXPECT_NEAR(s.bieg.TXZ, 0.0004 * (0.45 - ys) * (0.45 - ys), 1e-9);
    EXPECT_NEAR(s.bieg.TYZ, 0.0004 * (0.10 - xs) * (0.10 - xs), 1e-9);
    EXPECT_NEAR(s.bieg.TXYZ, 0.0004 * (0.10 - xs) * (0.45 - ys), 1e-9);
    // The gross values are those of the outline alone.
    EXPECT_NEAR(s.tvid.TXB, 0.0054f, 1e-8f);
    EXPECT_NEAR(s.tvid.YSB, 0.3f, 1e-7f);
}

TEST(SectionValues, BarAtTheCentroidAddsOnlyArea) {
    Section s(rectangle(0, 0, 0.3, 0.6));
    s.bar(0.15f, 0.3f, 0.001f, 210000.0f);
    s.compute();
    EXPECT_NEAR(s.bieg.AID, 0.18f + 6.0f * 0.001f, 1e-7f);
    EXPECT_NEAR(s.bieg.XSID, 0.15f, 1e-7f);
    EXPECT_NEAR(s.bieg.YSID, 0.3f, 1e-7f);
    EXPECT_NEAR(s.bieg.TXID, 0.0054f, 1e-8f);
    EXPECT_NEAR(s.bieg.TYID, 0.00135f, 1e-8f);
}

TEST(SectionValues, NoConcreteModulusGivesTheGrossSection) {
    // EB 0 and EB < 0: no modular ratio, the ideal values are the gross ones,
    // the steel sums are still formed.
    for (float eb : {0.0f, -30000.0f}) {
        Section s(rectangle(0, 0, 0.3, 0.6));
        s.eb = eb;
        s.bar(0.05f, 0.55f, 0.0005f, 210000.0f);
        s.tendon(0.10f, 0.45f, 0.0004f, 195000.0f);
        s.compute();
        EXPECT_EQ(s.tvid.FNS, 0.0f);
        EXPECT_EQ(s.tvid.FNZ, 0.0f);
        EXPECT_NEAR(s.tvid.AS, 0.0005f, 1e-10f);
        EXPECT_NEAR(s.tvid.AZ, 0.0004f, 1e-10f);
        EXPECT_EQ(s.bieg.AID, s.quer.F);
        EXPECT_EQ(s.bieg.XSID, s.tvid.XSB);
        EXPECT_EQ(s.bieg.YSID, s.tvid.YSB);
        EXPECT_FLOAT_EQ(s.bieg.TXID, s.tvid.TXB);
        EXPECT_FLOAT_EQ(s.bieg.TYID, s.tvid.TYB);
        EXPECT_TRUE(std::isfinite(s.bieg.TXSH));
    }
}

TEST(SectionValues, OutlineWithoutAreaStaysDefined) {
    // All corners on one line: the area is only rounding; centroid at the first
    // corner, angle 0, no NaN.
    Section s({{0.2, 0.1}, {0.5, 0.4}, {0.8, 0.7}});
    s.compute();
    EXPECT_NEAR(s.quer.F, 0.0f, 1e-7f);
    EXPECT_EQ(s.tvid.XSB, 0.2f);
    EXPECT_EQ(s.tvid.YSB, 0.1f);
    EXPECT_EQ(s.tvid.PHIB, 0.0f);
    EXPECT_EQ(s.bieg.PHI, 0.0f);
    const float values[] = {s.tvid.TXB, s.tvid.TYB,  s.tvid.TXYB, s.tvid.TXBH, s.tvid.TYBH,
                            s.bieg.AID, s.bieg.XSID, s.bieg.YSID, s.bieg.TXID, s.bieg.TXSH};
    for (float v : values) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(s.bieg.XSID, 0.2f);

    // With bars the ideal section has an area of its own and a centroid at the bars.
    Section b({{0.2, 0.1}, {0.5, 0.4}, {0.8, 0.7}});
    b.bar(0.3f, 0.6f, 0.001f, 210000.0f);
    b.compute();
    EXPECT_NEAR(b.bieg.AID, 0.006f, 1e-7f);
    EXPECT_NEAR(b.bieg.XSID, 0.3f, 1e-6f);
    EXPECT_NEAR(b.bieg.YSID, 0.6f, 1e-6f);
}

TEST(SectionValues, OutlineOfExactlyZeroArea) {
    // A polygon that runs out and back along the same line.
    Section s({{0.0, 0.0}, {0.5, 0.0}, {0.0, 0.0}});
    s.compute();
    EXPECT_EQ(s.quer.F, 0.0f);
    EXPECT_EQ(s.tvid.XSB, 0.0f);
    EXPECT_EQ(s.tvid.YSB, 0.0f);
    EXPECT_EQ(s.tvid.PHIB, 0.0f);
    EXPECT_EQ(s.bieg.AID, 0.0f);
    EXPECT_EQ(s.bieg.XSID, 0.0f);
    EXPECT_EQ(s.bieg.PHI, 0.0f);
}

TEST(SectionValues, ThroughTheAnalysisState) {
    // ZUSTD1 takes the counts from DIMS and the modulus from WERK and leaves its
    // values in the state's records; the outline is the T section, one bar of
    // n - 1 = 6 at the gross centroid.
    std::istringstream in;
    std::ostringstream out;
    AnalysisState st(in, out);
    Arr1<float, 51> xb{"XB"};
    Arr1<float, 51> yb{"YB"};
    const float cx[8] = {0.35f, 0.35f, 0.0f, 0.0f, 1.0f, 1.0f, 0.65f, 0.65f};
    const float cy[8] = {0.8f, 0.2f, 0.2f, 0.0f, 0.0f, 0.2f, 0.2f, 0.8f};
    for (int i = 1; i <= 8; ++i) {
        xb(i) = cx[i - 1];
        yb(i) = cy[i - 1];
    }
    const float zs = (0.2f * 0.1f + 0.18f * 0.5f) / 0.38f;
    Arr1<float, 50> xf{"XF"};
    Arr1<float, 50> yf{"YF"};
    Arr1<float, 50> fe{"FE"};
    Arr1<float, 50> ef{"EF"};
    Arr1<float, 50> none{"XV"};
    xf(1) = 0.5f;
    yf(1) = zs;
    fe(1) = 0.002f;
    ef(1) = 210000.0f;
    st.dims.NB = 8;
    st.dims.NF = 1;
    st.dims.NV = 0;
    st.werk.EB = 30000.0f;
    ZUSTD1(st, xb, yb, xf, yf, fe, none, none, none, ef, none);
    EXPECT_NEAR(st.quer.F, 0.38f, 1e-6f);
    EXPECT_NEAR(st.tvid.YSB, 0.289474f, 1e-6f);
    EXPECT_NEAR(st.tvid.TXB, 0.0212246f, 1e-6f);
    EXPECT_NEAR(st.tvid.TYB, 0.0180167f, 1e-6f);
    EXPECT_NEAR(st.tvid.FNS, 6.0f, 1e-6f);
    EXPECT_NEAR(st.bieg.AID, 0.38f + 6.0f * 0.002f, 1e-6f);
    EXPECT_NEAR(st.bieg.YSID, st.tvid.YSB, 1e-6f);
    EXPECT_NEAR(st.bieg.TXID, st.tvid.TXB, 1e-7f);
    EXPECT_EQ(st.bieg.PHI, 0.0f);
    EXPECT_EQ(xb(9), 0.35f);
    EXPECT_EQ(yb(9), 0.8f);
}
