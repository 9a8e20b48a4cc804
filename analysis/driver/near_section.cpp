// The section moved near the centre of its bounding box, and the results given
// back in the input axes.
#include "analysis/driver/near_section.hpp"

#include <algorithm>
#include <cmath>

#include "platform/numeric.hpp"

void move_near(const AnalysisState& s, Span1<const float> XB, Span1<const float> YB,
               Span1<const float> XF, Span1<const float> YF, Span1<const float> XV,
               Span1<const float> YV, NearSection& n) {
    const rec::DIMS& d = s.dims;
    n.ry = 0.0f;
    n.rz = 0.0f;
    if (d.NB > 0) {
        float ymin = XB(1), ymax = XB(1), zmin = YB(1), zmax = YB(1);
        for (int i = 2; i <= d.NB; ++i) {
            ymin = std::min(ymin, XB(i));
            ymax = std::max(ymax, XB(i));
            zmin = std::min(zmin, YB(i));
            zmax = std::max(zmax, YB(i));
        }
        n.ry = 0.5f * (ymin + ymax);
        n.rz = 0.5f * (zmin + zmax);
    }
    n.XB.fill(0.0f);
    n.YB.fill(0.0f);
    n.XF.fill(0.0f);
    n.YF.fill(0.0f);
    n.XV.fill(0.0f);
    n.YV.fill(0.0f);
    for (int i = 1; i <= d.NB; ++i) {
        n.XB(i) = XB(i) - n.ry;
        n.YB(i) = YB(i) - n.rz;
    }
    for (int i = 1; i <= d.NF; ++i) {
        n.XF(i) = XF(i) - n.ry;
        n.YF(i) = YF(i) - n.rz;
    }
    for (int i = 1; i <= d.NV; ++i) {
        n.XV(i) = XV(i) - n.ry;
        n.YV(i) = YV(i) - n.rz;
    }
}

void section_values_to_input(AnalysisState& s, float ry, float rz) {
    rec::TVID& t = s.tvid;
    rec::BIEG& b = s.bieg;
    rec::QUER& q = s.quer;
    t.XSB += ry;
    t.YSB += rz;
    t.SXS += t.AS * rz;
    t.SYS += t.AS * ry;
    t.SXZ += t.AZ * rz;
    t.SYZ += t.AZ * ry;
    b.SXID += b.AID * rz;
    b.SYID += b.AID * ry;
    b.YSID += rz;
    b.XSID += ry;
    // Moments of the outline about the input axes.
    q.X1 = q.F * t.XSB;
    q.Y1 = q.F * t.YSB;
    q.Y2 = t.TXB + q.F * t.YSB * t.YSB;
    q.X2 = t.TYB + q.F * t.XSB * t.XSB;
    q.X1Y1 = t.TXYB + q.F * t.XSB * t.YSB;
}

void stiffnesses_to_input(rec::BIEG& b, float ry, float rz) {
    // About the reference point: EA, ES = sum E z, sum E y, EI = sum E z^2,
    // sum E y^2, sum E y z. About the input axes z + rz and y + ry.
    const float EA = b.EFL();
    const float ESX = b.ESX();
    const float ESY = b.ESY();
    b.EIX() += 2.0f * rz * ESX + EA * rz * rz;
    b.EIY() += 2.0f * ry * ESY + EA * ry * ry;
    b.EIXY() += ry * ESX + rz * ESY + EA * ry * rz;
    b.ESX() += EA * rz;
    b.ESY() += EA * ry;
    b.YS() += rz;
    b.XS() += ry;
}

void plane_to_input(AnalysisState& s, float ry, float rz, Span1<float> XD, Span1<float> YD,
                    Span1<float> XBZ, Span1<float> YBZ) {
    rec::VERF& v = s.verf;
    rec::ALDI& a = s.aldi;
    const int ND = s.dims.ND;
    // The body as the iteration left it, for the torsion of the load case.
    AnalysisState::NearBody& nb = s.near_body;
    nb.ND = std::clamp(ND, 0, 55);
    for (int i = 1; i <= nb.ND; ++i) {
        nb.XD(i) = XD(i);
        nb.YD(i) = YD(i);
        nb.YBD(i) = a.YBD(i);
    }
    nb.DY = v.DY;
    for (int i = 1; i <= ND; ++i) {
        XD(i) += ry;
        YD(i) += rz;
    }
    const int NZ = itrunc(YBZ(s.dims.NDD));
    for (int i = 1; i <= NZ && i < s.dims.NDD; ++i) {
        XBZ(i) += ry;
        YBZ(i) += rz;
    }
    // The reference point in the system turned by BETA.
    const float c = std::cos(v.BETA);
    const float sn = std::sin(v.BETA);
    const float ty = c * ry + sn * rz;
    const float tz = c * rz - sn * ry;
    nb.ry = ry;
    nb.rz = rz;
    nb.tz = tz;
    for (int i = 1; i <= ND && i <= 55; ++i) {
        a.XBD(i) += ty;
        a.YBD(i) += tz;
    }
    // A uniform strain has no neutral axis (DY 1.0E10).
    if (std::fabs(v.DY) < 1.0e9f) v.DY += tz;
}
