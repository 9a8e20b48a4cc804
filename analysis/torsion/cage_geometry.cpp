// Reinforcement-cage geometry of the rectangle, the T and the I section.
#include "analysis/torsion/cage_geometry.hpp"

#include <cmath>

#include "analysis/equilibrium/polygon_moments.hpp"

namespace {

// Copies the listed outline corners into the part polygon.
int take(Span1<const float> XB, Span1<const float> YB, Span1<float> XX, Span1<float> YY,
         std::initializer_list<int> corners) {
    // The order of the list sets the part's corner numbers, and TBAKUK assigns its inward offsets
    // by those numbers.
    int n = 0;
    for (int c : corners) {
        ++n;
        XX(n) = XB(c);
        YY(n) = YB(c);
    }
    return n;
}

// Area of the part polygon of n corners (YPSI closes it in slot n + 1).
float area(rec::QUER& quer, Span1<float> XX, Span1<float> YY, int n) {
    YPSI(quer, XX, YY, n + 1, 0);
    return quer.F;
}

// Effective wall thickness: twice the axis distance, at most half the limit.
float wall(float teh, float limit) {
    // An axis distance of 0.05 with a limit of 0.3 gives 0.1. A distance of 0.1 would give 0.2,
    // and twice that exceeds the limit, so 0.15 is returned.
    float t = 2.0f * teh;
    if (2.0f * t > limit) t = limit / 2.0f;
    return t;
}

// Zeroes the results of a part the section does not have, so values from an earlier section do not
// remain. BR and HH are left as they are.
void clear_part(rec::ALDI& a, int i) {
    a.AK(i) = 0.0f;
    a.UK(i) = 0.0f;
    a.TEF(i) = 0.0f;
    a.GTC(i) = 0.0f;
    a.GTL(i) = 0.0f;
    a.GTS(i) = 0.0f;
    a.SLL(i) = 0.0f;
}

}  // namespace

// Moves the part's sides in by CNOM and returns the area and perimeter of the core so formed. NN
// must be 4 or 6; IST tells top from bottom flange and counts only with six corners.
void TBAKUK(rec::QUER& quer, int NN, int IST, Span1<const float> XX, Span1<const float> YY,
            Span1<float> XD, Span1<float> YD, float CNOM, float& AK, float& UK) {
    const float c = CNOM;
    auto x = [&](int i) { return XX(i); };
    auto y = [&](int i) { return YY(i); };
    if (NN == 4) {
        // The part rectangle moved in by c on every side, from the corner near corner 3.
        XD(1) = x(3) - c;
        YD(1) = y(3) + c;
        XD(2) = x(4) - c;
        YD(2) = y(4) - c;
        XD(3) = x(1) + c;
        YD(3) = y(1) - c;
        XD(4) = x(2) + c;
        YD(4) = y(2) + c;
    } else if (NN == 6 && IST == 0) {
        // Top flange: the haunch slope of the side from corner 2 to corner 1 for both haunches.
        const float CA = (x(1) - x(2)) / std::hypot(x(1) - x(2), y(1) - y(2));
        // Beside a sloping side the inset has a horizontal and a vertical share. For a slope TA of
        // 0.75, CA is 0.8; with c = 0.04 this gives B = 0.05, DB = 0.03 and C = 0.0133, so the
        // outer haunch corners move by 0.02 in y.
        const float TA = (y(1) - y(2)) / (x(1) - x(2));
        const float B = c / CA;
        const float DB = TA * c;
        // C is where the inset haunch meets the inset level line. A level side has no such shift,
        // and the test keeps the division from running on zero.
        const float C = TA == 0.0f ? 0.0f : (B - c) / TA;
        XD(1) = x(3) + c;
        YD(1) = y(3) + c;
        XD(2) = x(4) - c;
        YD(2) = y(4) + c;
        XD(3) = x(5) - c;
        YD(3) = y(5) + DB - B;
        XD(4) = x(6) - C;
        YD(4) = y(6) - c;
        XD(5) = x(1) + C;
        YD(5) = y(1) - c;
        XD(6) = x(2) + c;
        YD(6) = y(2) + DB - B;
    } else if (NN == 6 && IST == 1) {
        // Bottom flange: the slope of the side from corner 2 to corner 3.
        const float CA = (x(3) - x(2)) / std::hypot(x(3) - x(2), y(3) - y(2));
        // The slope is taken with the opposite sign of the level difference, because this flange's
        // haunches rise towards the other side.
        const float TA = (y(2) - y(3)) / (x(3) - x(2));
        const float B = c / CA;
        const float DB = TA * c;
        const float C = TA == 0.0f ? 0.0f : (B - c) / TA;
        XD(1) = x(1) + c;
        YD(1) = y(1) - c;
        XD(2) = x(2) + c;
        YD(2) = y(2) + B - DB;
        XD(3) = x(3) + C;
        YD(3) = y(3) + c;
        XD(4) = x(4) - C;
        YD(4) = y(4) + c;
        XD(5) = x(5) - c;
        YD(5) = y(5) + B - DB;
        XD(6) = x(6) - c;
        YD(6) = y(6) - c;
    }
    // Must come before the perimeter loop: closing the polygon fills slot NN + 1, which the last
    // side of the loop reads.
    YPSI(quer, XD, YD, NN + 1, 0);
    AK = quer.F;
    UK = 0.0f;
    for (int i = 1; i <= NN; ++i) UK += std::hypot(XD(i + 1) - XD(i), YD(i + 1) - YD(i));
}

void TOB_KORB(const rec::DIMS& dims, const rec::TBEW& tbew, rec::ALDI& a, rec::QUER& quer,
              platform::Console& console, Span1<const float> XB, Span1<const float> YB,
              Span1<float> XX, Span1<float> YY, Span1<float> XD, Span1<float> YD) {
    for (int i = 1; i <= 3; ++i) {
        // Circle area from the diameter, with the same scaling by 0.001 as in the axis distance
        // below: a DB of 10 gives 7.85e-5.
        a.ASW(i) = tbew.DB(i) * tbew.DB(i) * 7.853982e-7f;
        a.ASL(i) = tbew.DL(i) * tbew.DL(i) * 7.853982e-7f;
        // Cover plus stirrup plus half the longitudinal bar: CB 0.03, DB 10 and DL 20 give 0.05.
        a.TEH(i) = tbew.CB + (tbew.DB(i) + tbew.DL(i) / 2.0f) * 0.001f;
        // Without usable input the axis distance falls back to 0.04, so the cores below are still
        // moved inwards.
        if (a.TEH(i) <= 0.0f) a.TEH(i) = 0.04f;
    }
    const int NB = dims.NB;
    if (NB != 4 && NB != 8 && NB != 12) {
        // Slot 20 holds the number of points of the drawing line; zero means that there is no line
        // to draw.
        a.XPL(20) = 0.0f;
        console.write("");
        console.write(" ***> Bewehrungskorb für Torsion kann nicht dargestellt werden! <***");
        console.write("");
        return;
    }
    auto x = [&](int i) { return XB(i); };
    auto y = [&](int i) { return YB(i); };

    if (NB == 4) {
        take(XB, YB, XX, YY, {1, 2, 3, 4});
        const float F = area(quer, XX, YY, 4);
        a.BR(1) = x(3) - x(2);
        // Mean height, which also suits a part whose upper edge slopes.
        a.HH(1) = F / a.BR(1);
        a.TEF(1) = wall(a.TEH(1), a.HH(1));
        TBAKUK(quer, 4, 0, XX, YY, XD, YD, a.TEH(1), a.AK(1), a.UK(1));
        clear_part(a, 2);
        clear_part(a, 3);
        for (int i = 1; i <= 4; ++i) {
            a.XPL(i) = XD(i);
            a.YPL(i) = YD(i);
        }
        a.XPL(5) = XD(1);
        a.YPL(5) = YD(1);
        a.XPL(20) = 5.0f;
        return;
    }

    // Top flange: six corners with haunches, else four.
    const int j = NB == 8 ? 0 : 2;  // outline offset of the top flange
    int n = 0;
    // The left haunch alone decides for both sides, by exact comparison.
    if (y(3 + j) != y(2 + j)) {
        n = take(XB, YB, XX, YY, {2 + j, 3 + j, 4 + j, 5 + j, 6 + j, 7 + j});
    } else {
        n = take(XB, YB, XX, YY, {3 + j, 4 + j, 5 + j, 6 + j});
    }
    const float Fo = area(quer, XX, YY, n);
    a.BR(1) = x(5 + j) - x(4 + j);
    a.HH(1) = Fo / a.BR(1);
    a.TEF(1) = wall(a.TEH(1), a.HH(1));
    TBAKUK(quer, n, 0, XX, YY, XD, YD, a.TEH(1), a.AK(1), a.UK(1));
    for (int i = 1; i <= n; ++i) {
        a.XOG(i) = XD(i);
        a.YOG(i) = YD(i);
    }
    // At most six corners are stored, so slot 7 is free for the count, kept as a float.
    a.XOG(7) = static_cast<float>(n);
    const int o = n;

    // Web over the full height of the section.
    if (NB == 8) {
        // The web reaches to the mean level of the flange's outer edge, so its core overlaps that
        // of the flange.
        const float yo = (y(4) + y(5)) / 2.0f;
        XX(1) = x(1);
        YY(1) = y(1);
        XX(2) = x(2);
        YY(2) = yo;
        XX(3) = x(7);
        YY(3) = yo;
        XX(4) = x(8);
        YY(4) = y(8);
        a.BR(2) = x(8) - x(1);
    } else {
        const float yu = (y(1) + y(12)) / 2.0f;
        const float yo = (y(6) + y(7)) / 2.0f;
        XX(1) = x(3);
        YY(1) = yu;
        XX(2) = x(4);
        YY(2) = yo;
        XX(3) = x(9);
        YY(3) = yo;
        XX(4) = x(10);
        YY(4) = yu;
        a.BR(2) = x(10) - x(3);
    }
    // The web's wall is limited by its width, those of the flanges by their mean height.
    a.TEF(2) = wall(a.TEH(2), a.BR(2));
    TBAKUK(quer, 4, 0, XX, YY, XD, YD, a.TEH(2), a.AK(2), a.UK(2));
    for (int i = 1; i <= 4; ++i) {
        a.XST(i) = XD(i);
        a.YST(i) = YD(i);
    }
    a.XST(5) = 4.0f;

    // Bottom flange of the I section.
    int u = 0;
    if (NB == 8) {
        // The T has no bottom flange. Its tables are emptied and u stays 0, so the stroke below
        // passes over it.
        clear_part(a, 3);
        for (int i = 1; i <= 4; ++i) {
            a.XUG(i) = 0.0f;
            a.YUG(i) = 0.0f;
        }
        a.XUG(7) = 0.0f;
    } else {
        if (y(3) != y(2)) {
            u = take(XB, YB, XX, YY, {1, 2, 3, 10, 11, 12});
        } else {
            u = take(XB, YB, XX, YY, {1, 2, 11, 12});
        }
        const float Fu = area(quer, XX, YY, u);
        a.BR(3) = x(12) - x(1);
        a.HH(3) = Fu / a.BR(3);
        a.TEF(3) = wall(a.TEH(3), a.HH(3));
        TBAKUK(quer, u, 1, XX, YY, XD, YD, a.TEH(3), a.AK(3), a.UK(3));
        for (int i = 1; i <= u; ++i) {
            a.XUG(i) = XD(i);
            a.YUG(i) = YD(i);
        }
        a.XUG(7) = static_cast<float>(u);
    }

    // One stroke: the top core closed, down the web, the bottom core, up the web.
    int p = 0;
    auto point = [&](float px, float py) {
        ++p;
        a.XPL(p) = px;
        a.YPL(p) = py;
    };
    for (int i = 1; i <= o; ++i) point(a.XOG(i), a.YOG(i));
    point(a.XOG(1), a.YOG(1));
    // TBAKUK starts its rectangle at corner 3, so web points 1 and 2 form one side, running from
    // the top flange to the foot, and points 3 and 4 the other side back.
    point(a.XST(1), a.YST(1));
    point(a.XST(2), a.YST(2));
    for (int i = 1; i <= u; ++i) point(a.XUG(i), a.YUG(i));
    point(a.XST(3), a.YST(3));
    point(a.XST(4), a.YST(4));
    a.XPL(20) = static_cast<float>(p);
}
