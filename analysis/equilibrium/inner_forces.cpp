// Inner forces of one strain plane. The strain at turned ordinate y is
// AE*(y - DY); the concrete stress a1*e + a2*e^2 + a3*e^3 + a4*e^4 is integrated
// over the compressed zone from its area moments, expanded binomially about the
// neutral axis, in double precision.
#include "analysis/equilibrium/inner_forces.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/equilibrium/clipping.hpp"
#include "analysis/equilibrium/point_transforms.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "analysis/equilibrium/steel_law.hpp"
#include "platform/numeric.hpp"

namespace {

// Area moments of the polygon X(1..n), Y(1..n) in double precision into w.
void zone_area_moments(PlaneWork& w, Span1<const float> X, Span1<const float> Y, int n) {
    for (int i = 1; i <= n; ++i) {
        w.XR8(i) = static_cast<double>(X(i));
        w.YR8(i) = static_cast<double>(Y(i));
    }
    YPSIR8(n + 1, w.XR8, w.YR8, w.F, w.X1, w.Y1, w.Y2, w.Y3, w.Y4, w.Y5, w.X1Y1, w.X1Y2, w.X1Y3,
           w.X1Y4, w.X2);
}

// Stresses and moduli of every bar and tendon, and the steel force with its
// moments. `uniform`: every element at the strain RZ (tendons plus prestrain).
void steel_forces(AnalysisState& s, const SectionViews& v, PlaneWork& w, bool uniform) {
    rec::VERF& vf = s.verf;
    const float ERED = s.sich.ERED;
    double Z = 0.0, ZMX = 0.0, ZMY = 0.0;
    // The bars' arrays are checked once for the whole loop, which runs for
    // every plane of the iterations.
    const int NF = s.dims.NF;
    if (NF > 0) {
        (void)v.YFN(NF), (void)v.XFN(NF), (void)v.BETF(NF), (void)v.EF(NF), (void)v.BFU(NF);
        (void)v.SIGE(NF), (void)v.FE(NF), (void)v.EMF(NF, 2);
        const float* YFN = &v.YFN(1);
        const float* XFN = &v.XFN(1);
        const float* BETF = &v.BETF(1);
        const float* EF = &v.EF(1);
        const float* BFU = &v.BFU(1);
        const float* FE = &v.FE(1);
        float* SIGE = &v.SIGE(1);
        float* EMT = &v.EMF(1, 1);
        float* EMS = &v.EMF(1, 2);
        for (int i = 0; i < NF; ++i) {
            const float eps = uniform ? vf.RZ : vf.AE * (YFN[i] - vf.DY);
            BEWEHR(eps, BETF[i], EF[i], w.RZG, BFU[i], w.TSS, ERED, SIGE[i], EMT[i], EMS[i]);
            const double force = static_cast<double>(SIGE[i] * FE[i]);
            Z += force;
            ZMX += force * static_cast<double>(YFN[i]);
            ZMY += force * static_cast<double>(XFN[i]);
        }
    }
    const int NV = s.dims.NV;
    if (NV > 0) {
        (void)v.ZV(NV), (void)v.EV(NV), (void)v.FV(NV), (void)v.YVN(NV), (void)v.XVN(NV);
        (void)v.BETV(NV, 2), (void)v.BVU(NV), (void)v.SIGV(NV), (void)v.EMV(NV, 2);
        const float* ZV = &v.ZV(1);
        const float* EV = &v.EV(1);
        const float* FV = &v.FV(1);
        const float* YVN = &v.YVN(1);
        const float* XVN = &v.XVN(1);
        const float* BETV = &v.BETV(1, 2);
        const float* BVU = &v.BVU(1);
        float* SIGV = &v.SIGV(1);
        float* EMT = &v.EMV(1, 1);
        float* EMS = &v.EMV(1, 2);
        for (int i = 0; i < NV; ++i) {
            // Prestrain of the tendon; with a reduced modulus it is raised by the
            // same factor, so that the prestressing force stays as given.
            float eps0 = w.GAMP * ZV[i] / (EV[i] * FV[i]);
            if (ERED != 0.0f) eps0 *= w.TSV;
            const float eps = (uniform ? vf.RZ : vf.AE * (YVN[i] - vf.DY)) + eps0;
            const float limit = w.RZG + eps0;
            BEWEHR(eps, BETV[i], EV[i], limit, BVU[i], w.TSV, ERED, SIGV[i], EMT[i], EMS[i]);
            const double force = static_cast<double>(SIGV[i] * FV[i]);
            Z += force;
            ZMX += force * static_cast<double>(YVN[i]);
            ZMY += force * static_cast<double>(XVN[i]);
        }
    }
    w.Zd = Z;
    w.ZMXd = ZMX;
    w.ZMYd = ZMY;
    vf.Z = static_cast<float>(Z);
    w.ZMX = static_cast<float>(ZMX);
    w.ZMY = static_cast<float>(ZMY);
    if (s.dims.NV > 0) s.rand.LZG = 1;
    s.rand.DIF = static_cast<float>(w.DBd + (w.Zd + w.ZBd) - static_cast<double>(s.last.ANK));
}

// The strip's force and moments, kept in double precision and rounded for the
// records.
void set_strip(PlaneWork& w, rec::VERF& vf, double force, double mx, double my) {
    w.ZBd = force;
    w.ZBXd = mx;
    w.ZBYd = my;
    vf.ZB = static_cast<float>(force);
    w.ZBX = static_cast<float>(mx);
    w.ZBY = static_cast<float>(my);
}

// The concrete's moments, kept in double precision and rounded for the work
// values that the iteration's rules read.
void set_concrete_moments(PlaneWork& w, double mx, double my) {
    w.BMXd = mx;
    w.BMYd = my;
    w.BMX = static_cast<float>(mx);
    w.BMY = static_cast<float>(my);
}

// Copies the first n corners of one polygon into another.
void copy_polygon(Span1<const float> X, Span1<const float> Y, Span1<float> XD, Span1<float> YD,
                  int n) {
    for (int i = 1; i <= n; ++i) {
        XD(i) = X(i);
        YD(i) = Y(i);
    }
}

}  // namespace

void turn_section(AnalysisState& s, const SectionViews& v, PlaneWork& w) {
    turn_section(s, v, w, static_cast<double>(s.verf.BETA));
}

void turn_section(AnalysisState& s, const SectionViews& v, PlaneWork& w, double angle, bool exact) {
    const int NB = s.dims.NB;
    // Outline, bars, tendons and the centroid turned with the sine and cosine
    // in the precision of their type, each turned coordinate rounded once.
    auto turn_all = [&](auto sn, auto cs) {
        using T = decltype(sn);
        turn_points(v.XB, v.YB, v.XBN, v.YBN, NB, sn, cs, 0.0f, 0.0f);
        if (s.dims.NF > 0) turn_points(v.XF, v.YF, v.XFN, v.YFN, s.dims.NF, sn, cs, 0.0f, 0.0f);
        if (s.dims.NV > 0) turn_points(v.XV, v.YV, v.XVN, v.YVN, s.dims.NV, sn, cs, 0.0f, 0.0f);
        const T xg = static_cast<T>(s.last.XGS), yg = static_cast<T>(s.last.YGS);
        w.XNN = static_cast<float>(cs * xg + sn * yg);
        w.YNN = static_cast<float>(cs * yg - sn * xg);
    };
    // Exactly: in double precision, so that a turned coordinate is not the
    // difference of rounded single-precision products. The moment of a long
    // thin section bent close to its weak axis turns by a radian within a few
    // 1e-6 rad of the neutral-axis angle, and that rounding (of the angle's
    // sine and cosine, and of each coordinate) scatters its direction by more
    // than the angle tolerance of the refined limit states.
    if (exact) {
        turn_all(std::sin(angle), std::cos(angle));
    } else {
        turn_all(static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle)));
    }
    int imax = 0;
    int imin = 0;
    MIMA(v.YBN, NB, w.HMAX, w.YMIN, imax, imin);
    w.HH = w.HMAX - w.YMIN;

    float ymin = 0.0f;
    float ymaxF = 0.0f;
    float ymaxV = 0.0f;
    if (s.dims.NF > 0) {
        MIMA(v.YFN, s.dims.NF, ymaxF, ymin, imax, imin);
    }
    if (s.dims.NV > 0) {
        MIMA(v.YVN, s.dims.NV, ymaxV, ymin, imax, imin);
    }
    if (s.dims.NF > 0 && s.dims.NV > 0) {
        w.YMAX = std::max(ymaxF, ymaxV);
    } else if (s.dims.NF > 0) {
        w.YMAX = ymaxF;
    } else if (s.dims.NV > 0) {
        w.YMAX = ymaxV;
    } else {
        w.YMAX = w.HMAX;
    }
    s.idex.DD = w.YMAX - w.YMIN;
}

PlaneStatus plane_forces(AnalysisState& s, const SectionViews& v, PlaneWork& w) {
    rec::VERF& vf = s.verf;
    rec::ALDI& al = s.aldi;
    const int NB = s.dims.NB;

    // Curvature and neutral axis.
    const double ae =
        (static_cast<double>(vf.RZ) - static_cast<double>(vf.RD)) / static_cast<double>(s.idex.DD);
    vf.AE = static_cast<float>(ae);
    s.idex.R = -vf.RD / vf.AE;
    w.DYd = static_cast<double>(w.YMIN) - static_cast<double>(vf.RD) / ae;
    vf.DY = static_cast<float>(w.DYd);
    const float R = s.idex.R;

    // End of the contributing tension zone: in the ultimate limit state the fibre
    // strip reaches the limit strain of the fibre concrete, at least EPSFAS, at
    // most the tension edge.
    if (w.ultimate) {
        w.DFS1 = w.HH - R;
        w.RFS1 = vf.AE * w.DFS1;
        const float WU = s.uhfb.WU;
        if (WU <= 0.0f) {
            w.ECFU = 0.0f;
            vf.RBZ = std::min(w.RFS1, std::max(w.ECFU, w.EPSFAS));
        } else if (R <= 0.0f || R >= w.HH) {
            // The limit strain grows without bound at both ends: the strip reaches the edge.
            vf.RBZ = w.RFS1;
        } else {
            w.ECFU = (WU * 0.001f) / (3.0f * R * (1.0f - R / w.HH));
            vf.RBZ = std::min(w.RFS1, std::max(w.ECFU, w.EPSFAS));
        }
    }
    vf.DYZ = vf.RBZ / vf.AE;
    if (itrunc(std::fabs(vf.DYZ) * 10000.0f) == 0) vf.DYZ = 0.0f;

    // The compressed zone, and the strip between the neutral axis and its end.
    int& ND = s.dims.ND;
    w.NZ = 0;
    if (itrunc(std::fabs(w.HMAX - vf.DY) * 10000.0f) > 0 && vf.DYZ != 0.0f) {
        BDKR1(v.XBN, v.YBN, NB, vf.DY + vf.DYZ, al.XBD, al.YBD, w.NDZ, s.dims.NBD, kZoneCorners);
        if (w.NDZ > kZoneCorners) return PlaneStatus::ZoneTooLarge;
        BDKR3(al.XBD, al.YBD, w.NDZ, vf.DY, al.XBZ, al.YBZ, w.NZ, s.dims.NDD, kStripCorners);
        bool strip_cut = w.NZ != 0;
        if (w.NZ > kStripCorners) {
            // A strip too large for its arrays: without fibres it carries nothing
            // and is dropped, with fibres the calculation cannot go on.
            if (w.FCFT != 0.0f) return PlaneStatus::ZoneTooLarge;
            w.NZ = 0;
        }
        if (strip_cut) {
            BDKR1(v.XBN, v.YBN, NB, vf.DY, v.XD, v.YD, ND, s.dims.NBD, kZoneCorners);
        } else {
            ND = w.NDZ;
            copy_polygon(al.XBD, al.YBD, v.XD, v.YD, ND);
        }
    } else {
        BDKR1(v.XBN, v.YBN, NB, vf.DY, al.XBD, al.YBD, w.NDZ, s.dims.NBD, kZoneCorners);
        if (w.NDZ > kZoneCorners) return PlaneStatus::ZoneTooLarge;
        ND = w.NDZ;
        copy_polygon(al.XBD, al.YBD, v.XD, v.YD, ND);
    }
    if (ND > kZoneCorners || ND + 1 > s.dims.NDD) return PlaneStatus::ZoneTooLarge;
    for (int i = ND + 1; i <= s.dims.NDD; ++i) {
        v.XD(i) = 0.0f;
        v.YD(i) = 0.0f;
    }

    // Law factors and powers of the neutral-axis ordinate.
    const double aed = static_cast<double>(vf.AE);
    w.F1 = aed * static_cast<double>(w.A1);
    w.F2 = aed * aed * static_cast<double>(w.A2);
    w.F3 = aed * aed * aed * static_cast<double>(w.A3);
    w.F4 = aed * aed * aed * aed * static_cast<double>(w.A4);
    const double d = w.DYd;
    const double d2 = d * d;
    const double d3 = d2 * d;
    const double d4 = d3 * d;

    // The strip carries the constant stress FCFT.
    set_strip(w, vf, 0.0, 0.0, 0.0);
    if (w.NZ > 0) {
        zone_area_moments(w, al.XBZ, al.YBZ, w.NZ);
        const double fcft = static_cast<double>(w.FCFT);
        set_strip(w, vf, w.F * fcft, w.Y1 * fcft, w.X1 * fcft);
    }

    // Concrete force: sum of F_k times the integral of (y - DY)^k over the zone.
    zone_area_moments(w, v.XD, v.YD, ND);
    const double i1 = w.Y1 - w.F * d;
    const double i2 = w.Y2 - 2.0 * w.Y1 * d + w.F * d2;
    const double i3 = w.Y3 - 3.0 * w.Y2 * d + 3.0 * w.Y1 * d2 - w.F * d3;
    const double i4 = w.Y4 - 4.0 * w.Y3 * d + 6.0 * w.Y2 * d2 - 4.0 * w.Y1 * d3 + w.F * d4;
    w.DBd = w.F1 * i1 + w.F2 * i2 + w.F3 * i3 + w.F4 * i4;
    vf.DB = static_cast<float>(w.DBd);

    steel_forces(s, v, w, false);
    return PlaneStatus::Ok;
}

void uniform_plane_forces(AnalysisState& s, const SectionViews& v, PlaneWork& w) {
    rec::VERF& vf = s.verf;
    vf.DY = 1.0e10f;
    w.DYd = 1.0e10;
    s.idex.R = 1.0e10f;
    vf.AE = 0.0f;
    double F = 0.0, X1 = 0.0, Y1 = 0.0, Y2 = 0.0, Y3 = 0.0, Y4 = 0.0, Y5 = 0.0;
    double X1Y1 = 0.0, X1Y2 = 0.0, X1Y3 = 0.0, X1Y4 = 0.0, X2 = 0.0;
    const int NB = s.dims.NB;
    for (int i = 1; i <= NB; ++i) {
        w.XR8(i) = static_cast<double>(v.XBN(i));
        w.YR8(i) = static_cast<double>(v.YBN(i));
    }
    YPSIR8(NB + 1, w.XR8, w.YR8, F, X1, Y1, Y2, Y3, Y4, Y5, X1Y1, X1Y2, X1Y3, X1Y4, X2);
    const double e = static_cast<double>(vf.RD);
    const double sigma = static_cast<double>(w.A1) * e + static_cast<double>(w.A2) * e * e +
                         static_cast<double>(w.A3) * e * e * e +
                         static_cast<double>(w.A4) * e * e * e * e;
    w.DBd = F * sigma;
    vf.DB = static_cast<float>(w.DBd);
    set_concrete_moments(w, Y1 * sigma, X1 * sigma);
    set_strip(w, vf, 0.0, 0.0, 0.0);
    steel_forces(s, v, w, true);
}

void zone_moments(AnalysisState& /*s*/, PlaneWork& w) {
    const double d = w.DYd;
    const double d2 = d * d;
    const double d3 = d2 * d;
    const double d4 = d3 * d;
    // Integrals of y*(y - d)^k and x*(y - d)^k over the zone.
    const double m1 = w.Y2 - w.Y1 * d;
    const double m2 = w.Y3 - 2.0 * w.Y2 * d + w.Y1 * d2;
    const double m3 = w.Y4 - 3.0 * w.Y3 * d + 3.0 * w.Y2 * d2 - w.Y1 * d3;
    const double m4 = w.Y5 - 4.0 * w.Y4 * d + 6.0 * w.Y3 * d2 - 4.0 * w.Y2 * d3 + w.Y1 * d4;
    const double n1 = w.X1Y1 - w.X1 * d;
    const double n2 = w.X1Y2 - 2.0 * w.X1Y1 * d + w.X1 * d2;
    const double n3 = w.X1Y3 - 3.0 * w.X1Y2 * d + 3.0 * w.X1Y1 * d2 - w.X1 * d3;
    const double n4 = w.X1Y4 - 4.0 * w.X1Y3 * d + 6.0 * w.X1Y2 * d2 - 4.0 * w.X1Y1 * d3 + w.X1 * d4;
    set_concrete_moments(w, w.F1 * m1 + w.F2 * m2 + w.F3 * m3 + w.F4 * m4,
                         w.F1 * n1 + w.F2 * n2 + w.F3 * n3 + w.F4 * n4);
}

void inner_moments(AnalysisState& s, PlaneWork& w) {
    rec::VERF& vf = s.verf;
    // The moments are carried to the centroid with the plane's own inner force, so
    // that they are the moments of this plane about the centroid, whatever normal
    // force residual the force tolerance let through.
    const double N = w.DBd + (w.Zd + w.ZBd);
    vf.TMY = static_cast<float>(N * static_cast<double>(w.XNN) - w.BMYd - w.ZMYd - w.ZBYd);
    vf.TMX = static_cast<float>(w.ZMXd + (w.ZBXd + (w.BMXd - N * static_cast<double>(w.YNN))));
    const float small = s.einh.FKR * 1.0e-5f;
    if (std::fabs(vf.TMX) <= small) {
        vf.TMX = 0.0f;
        if (std::fabs(vf.TMY) <= small) vf.TMY = 0.0f;
    }
}
