// Gross and ideal section values of state I. Bars and tendons displace concrete,
// so the ideal section adds them with n - 1 times their area to the full outline.
#include "analysis/equilibrium/section_values.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/equilibrium/polygon_moments.hpp"
#include "platform/numeric.hpp"

void principal_axes(float TX, float TY, float TXY, float threshold, float& PHI, float& TXH,
                    float& TYH, float scale) {
    constexpr float kQuarterPi = 0.78539816f;
    const float tol = 1.0e-6f * std::max(std::fabs(TX + TY), std::fabs(scale));
    float phi = 0.0f;
    if (std::fabs(TXY) <= tol) {
        phi = 0.0f;  // the axes are principal axes already
    } else if (std::fabs(TY - TX) <= tol) {
        phi = sign(kQuarterPi, TXY);
    } else {
        phi = 0.5f * std::atan(2.0f * TXY / (TY - TX));
        if (std::fabs(phi) <= threshold) phi = 0.0f;
    }
    PHI = phi;
    if (phi == 0.0f) {
        TXH = TX;
        TYH = TY;
        return;
    }
    const float c2 = std::cos(2.0f * phi);
    const float s2 = std::sin(2.0f * phi);
    const float ff = 0.5f * c2 * (TX - TY) - TXY * s2;
    const float sum = 0.5f * (TX + TY);
    TXH = sum + ff;
    TYH = sum - ff;
}

namespace {

// Squared diagonal of the bounding box of the outline: the area of an outline is
// measured against its own extent, wherever it lies.
float squared_extent(Span1<const float> X, Span1<const float> Y, int NB) {
    if (NB < 1) return 0.0f;
    float xmin = X(1), xmax = X(1), ymin = Y(1), ymax = Y(1);
    for (int i = 2; i <= NB; ++i) {
        xmin = std::min(xmin, X(i));
        xmax = std::max(xmax, X(i));
        ymin = std::min(ymin, Y(i));
        ymax = std::max(ymax, Y(i));
    }
    const float dx = xmax - xmin;
    const float dy = ymax - ymin;
    return dx * dx + dy * dy;
}

}  // namespace

bool outline_without_area(float F, Span1<const float> X, Span1<const float> Y, int NB) {
    return std::fabs(F) <= 1.0e-6f * squared_extent(X, Y, NB);
}

void gross_and_ideal_values(rec::QUER& quer, rec::TVID& tv, rec::BIEG& bg, int nb, int nf, int nv,
                            float eb, Span1<float> XB, Span1<float> YB, Span1<const float> XF,
                            Span1<const float> YF, Span1<const float> FE, Span1<const float> XV,
                            Span1<const float> YV, Span1<const float> FV, Span1<const float> EF,
                            Span1<const float> EV) {
    constexpr float kAngleThreshold = 0.001f;
    const rec::QUER& q = quer;

    tv.FNS = tv.AS = tv.SXS = tv.SYS = 0.0f;
    tv.FNZ = tv.AZ = tv.SXZ = tv.SYZ = 0.0f;
    bg.TXS = bg.TYS = bg.TXYS = 0.0f;
    bg.TXZ = bg.TYZ = bg.TXYZ = 0.0f;

    YPSI(quer, XB, YB, nb + 1, 1);

    // An area below a millionth of the outline's squared extent counts as none: such an
    // outline keeps its centroid at the first corner and its axes, so that the
    // caller finds defined values to report. The ideal area is measured the same way.
    const float no_area = 1.0e-6f * squared_extent(XB, YB, nb);

    // The centroidal moments are differences of moments about the origin, so their
    // rounding grows with those: the angle rule measures equality against them.
    const float origin_scale = std::fabs(q.X2) + std::fabs(q.Y2);

    // Gross section.
    const bool gross_area = !outline_without_area(q.F, XB, YB, nb);
    if (gross_area) {
        tv.YSB = q.Y1 / q.F;
        tv.XSB = q.X1 / q.F;
    } else {
        tv.XSB = XB(1);
        tv.YSB = YB(1);
    }
    tv.TXB = q.Y2 - q.F * tv.YSB * tv.YSB;
    tv.TYB = q.X2 - q.F * tv.XSB * tv.XSB;
    tv.TXYB = q.X1Y1 - q.F * tv.XSB * tv.YSB;
    if (gross_area) {
        principal_axes(tv.TXB, tv.TYB, tv.TXYB, kAngleThreshold, tv.PHIB, tv.TXBH, tv.TYBH,
                       origin_scale);
    } else {
        tv.PHIB = 0.0f;
        tv.TXBH = tv.TXB;
        tv.TYBH = tv.TYB;
    }

    // Steel areas and first moments; the modular ratios only for a positive
    // concrete modulus, else the ideal section is the gross one.
    if (nf > 0) {
        if (eb > 0.0f) tv.FNS = EF(1) / eb - 1.0f;
        for (int i = 1; i <= nf; ++i) {
            tv.AS += FE(i);
            tv.SXS += FE(i) * YF(i);
            tv.SYS += FE(i) * XF(i);
        }
    }
    if (nv > 0) {
        if (eb > 0.0f) tv.FNZ = EV(1) / eb - 1.0f;
        for (int i = 1; i <= nv; ++i) {
            tv.AZ += FV(i);
            tv.SXZ += FV(i) * YV(i);
            tv.SYZ += FV(i) * XV(i);
        }
    }

    // Ideal area, first moments and centroid.
    bg.AID = q.F + tv.FNZ * tv.AZ + tv.FNS * tv.AS;
    bg.SXID = q.Y1 + tv.FNZ * tv.SXZ + tv.FNS * tv.SXS;
    bg.SYID = q.X1 + tv.FNZ * tv.SYZ + tv.FNS * tv.SYS;
    const bool ideal_area = std::fabs(bg.AID) > no_area;
    if (ideal_area) {
        bg.YSID = bg.SXID / bg.AID;
        bg.XSID = bg.SYID / bg.AID;
    } else {
        bg.YSID = tv.YSB;
        bg.XSID = tv.XSB;
    }

    // Steel second moments about the ideal centroid, without the factor n - 1.
    for (int i = 1; i <= nf; ++i) {
        const float dx = XF(i) - bg.XSID;
        const float dy = YF(i) - bg.YSID;
        bg.TXS += dy * dy * FE(i);
        bg.TYS += dx * dx * FE(i);
        bg.TXYS += dx * dy * FE(i);
    }
    for (int i = 1; i <= nv; ++i) {
        const float dx = XV(i) - bg.XSID;
        const float dy = YV(i) - bg.YSID;
        bg.TXZ += dy * dy * FV(i);
        bg.TYZ += dx * dx * FV(i);
        bg.TXYZ += dx * dy * FV(i);
    }

    // Ideal second moments: concrete shifted from its own centroid, plus the steel.
    const float dx = tv.XSB - bg.XSID;
    const float dy = tv.YSB - bg.YSID;
    bg.TXID = tv.TXB + tv.FNS * bg.TXS + tv.FNZ * bg.TXZ + q.F * dy * dy;
    bg.TYID = tv.TYB + tv.FNS * bg.TYS + tv.FNZ * bg.TYZ + q.F * dx * dx;
    bg.TXYID = tv.TXYB + tv.FNS * bg.TXYS + tv.FNZ * bg.TXYZ + q.F * dx * dy;
    if (ideal_area) {
        principal_axes(bg.TXID, bg.TYID, bg.TXYID, kAngleThreshold, bg.PHI, bg.TXSH, bg.TYSH,
                       origin_scale);
    } else {
        bg.PHI = 0.0f;
        bg.TXSH = bg.TXID;
        bg.TYSH = bg.TYID;
    }
}

void ZUSTD1(AnalysisState& s, Span1<float> XB, Span1<float> YB, Span1<const float> XF,
            Span1<const float> YF, Span1<const float> FE, Span1<const float> XV,
            Span1<const float> YV, Span1<const float> FV, Span1<const float> EF,
            Span1<const float> EV) {
    gross_and_ideal_values(s.quer, s.tvid, s.bieg, s.dims.NB, s.dims.NF, s.dims.NV, s.werk.EB, XB,
                           YB, XF, YF, FE, XV, YV, FV, EF, EV);
}
