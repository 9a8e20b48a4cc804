// Stiffnesses of the strain state. The concrete modulus over the compressed zone
// is a cubic in the ordinate across the neutral axis; expanded into the section
// coordinates, every stiffness is an exact sum of polygon moments.
#include "analysis/equilibrium/stiffnesses.hpp"

#include <cmath>

#include "analysis/equilibrium/point_transforms.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "analysis/equilibrium/section_values.hpp"

namespace {

// The polygon moments of QUER by the powers p of the first coordinate (y) and q
// of the second (z), p + q <= 6.
struct Moments {
    float m[7][7] = {};
    float operator()(int p, int q) const { return m[p][q]; }
};

Moments moments_of(const rec::QUER& q) {
    Moments r;
    r.m[0][0] = q.F;
    r.m[1][0] = q.X1;
    r.m[0][1] = q.Y1;
    r.m[0][2] = q.Y2;
    r.m[0][3] = q.Y3;
    r.m[0][4] = q.Y4;
    r.m[0][5] = q.Y5;
    r.m[0][6] = q.Y6;
    r.m[1][1] = q.X1Y1;
    r.m[1][2] = q.X1Y2;
    r.m[1][3] = q.X1Y3;
    r.m[1][4] = q.X1Y4;
    r.m[1][5] = q.X1Y5;
    r.m[2][0] = q.X2;
    r.m[2][1] = q.X2Y1;
    r.m[2][2] = q.X2Y2;
    r.m[2][3] = q.X2Y3;
    r.m[2][4] = q.X2Y4;
    r.m[3][0] = q.X3;
    r.m[3][1] = q.X3Y1;
    r.m[3][2] = q.X3Y2;
    r.m[3][3] = q.X3Y3;
    r.m[4][0] = q.X4;
    r.m[4][1] = q.X4Y1;
    r.m[4][2] = q.X4Y2;
    r.m[5][0] = q.X5;
    r.m[5][1] = q.X5Y1;
    r.m[6][0] = q.X6;
    return r;
}

// A modulus a + b t + k t^2 + d t^3 in the ordinate t = c z - s y - DY across the
// neutral axis, expanded into the coordinates: the ten terms coefficient * y^p z^q,
// in the order Z1, Z2 z, Z3 y, Z4 z^2, Z5 y^2, -Z6 y z, Z7 z^3, -Z8 y z^2,
// Z9 y^2 z, -Z10 y^3.
struct CubicModulus {
    float coef[10] = {};
    static constexpr int p[10] = {0, 0, 1, 0, 2, 1, 0, 1, 2, 3};
    static constexpr int q[10] = {0, 1, 0, 2, 0, 1, 3, 2, 1, 0};

    // Integral over the polygon of the modulus times y^i z^j.
    float integral(const Moments& m, int i, int j) const {
        float sum = 0.0f;
        for (int n = 0; n < 10; ++n) sum += coef[n] * m(p[n] + i, q[n] + j);
        return sum;
    }
};

CubicModulus expand(float a, float b, float k, float d, float dy, float s, float c) {
    const float z1 = a - b * dy + k * dy * dy - d * dy * dy * dy;
    const float fa = b - 2.0f * k * dy + 3.0f * d * dy * dy;
    const float fak = k - 3.0f * d * dy;
    CubicModulus e;
    e.coef[0] = z1;
    e.coef[1] = c * fa;
    e.coef[2] = -s * fa;
    e.coef[3] = c * c * fak;
    e.coef[4] = s * s * fak;
    e.coef[5] = -(2.0f * s * c * fak);
    e.coef[6] = d * c * c * c;
    e.coef[7] = -(3.0f * d * s * c * c);
    e.coef[8] = 3.0f * d * c * s * s;
    e.coef[9] = -(d * s * s * s);
    return e;
}

// Coefficients of the modulus over the ordinate from the neutral axis: the
// tangent dσ/dε or the secant σ/ε of the law B with the curvature AE.
void modulus_coefficients(const Arr1<float, 4>& B, float AE, bool tangent, float& a, float& b,
                          float& k, float& d) {
    a = B(1);
    if (tangent) {
        b = 2.0f * AE * B(2);
        k = 3.0f * AE * AE * B(3);
        d = 4.0f * AE * AE * AE * B(4);
    } else {
        b = AE * B(2);
        k = AE * AE * B(3);
        d = AE * AE * AE * B(4);
    }
}

}  // namespace

void stiffness_principal_axes(float EIXS, float EIYS, float EIXYS, float scale, float& PHI,
                              float& EIXSH, float& EIYSH) {
    constexpr float kAngleThreshold = 0.00105f;
    principal_axes(EIXS, EIYS, EIXYS, kAngleThreshold, PHI, EIXSH, EIYSH, scale);
}

void BIEST(AnalysisState& s, Span1<float> XD, Span1<float> YD, Span1<const float> XF,
           Span1<const float> YF, Span1<const float> FE, Span1<const float> XV,
           Span1<const float> YV, Span1<const float> FV, Span1<float> XDH, Span1<float> YDH,
           Span1<float> XFH, Span1<float> YFH, Span1<float> XVH, Span1<float> YVH,
           Span2<const float> EMF, Span1<const float> SIGE, Span2<const float> EMV,
           Span1<const float> SIGV) {
    const rec::VERF& vf = s.verf;
    const Arr1<float, 4>& B = s.werk.B;
    rec::BIEG& bg = s.bieg;
    const int nd = s.dims.ND;
    const int nf = s.dims.NF;
    const int nv = s.dims.NV;
    const bool tangent = vf.LR == 1;
    const int ist = tangent ? 1 : 2;  // column of the steel moduli
    const bool uniform = vf.AE == 0.0f;
    const int n1 = nd + 1;

    // Moduli of a uniform strain over the zone.
    float et = 0.0f;
    float sigma0 = 0.0f;

    // Stiffnesses of the concrete about the input axes.
    float efl = 0.0f, esx = 0.0f, esy = 0.0f, eix = 0.0f, eiy = 0.0f, eixy = 0.0f;
    if (uniform) {
        YPSI(s.quer, XD, YD, n1, 1);
        const rec::QUER& q = s.quer;
        const float eps = 0.5f * (vf.RD + vf.RZ);
        const float es = B(1) + B(2) * eps + B(3) * eps * eps + B(4) * eps * eps * eps;
        sigma0 = eps * es;
        et = B(1) + 2.0f * B(2) * eps + 3.0f * B(3) * eps * eps + 4.0f * B(4) * eps * eps * eps;
        const float e = tangent ? et : es;
        efl = e * q.F;
        esx = e * q.Y1;
        esy = e * q.X1;
        eix = e * q.Y2;
        eiy = e * q.X2;
        eixy = e * q.X1Y1;
    } else {
        YPSI(s.quer, XD, YD, n1, 2);
        const Moments m = moments_of(s.quer);
        float a, b, k, d;
        modulus_coefficients(B, vf.AE, tangent, a, b, k, d);
        const CubicModulus e = expand(a, b, k, d, vf.DY, std::sin(vf.BETA), std::cos(vf.BETA));
        efl = e.integral(m, 0, 0);
        esx = e.integral(m, 0, 1);
        esy = e.integral(m, 1, 0);
        eix = e.integral(m, 0, 2);
        eiy = e.integral(m, 2, 0);
        eixy = e.integral(m, 1, 1);
    }

    // Bars and tendons with the modulus of this pass; a yielded one without
    // hardening has none.
    for (int i = 1; i <= nf; ++i) {
        const float em = EMF(i, ist);
        if (em == 0.0f) continue;
        const float kk = em * FE(i);
        efl += kk;
        esx += kk * YF(i);
        esy += kk * XF(i);
        eix += kk * YF(i) * YF(i);
        eiy += kk * XF(i) * XF(i);
        eixy += kk * XF(i) * YF(i);
    }
    for (int i = 1; i <= nv; ++i) {
        const float em = EMV(i, ist);
        if (em == 0.0f) continue;
        const float kk = em * FV(i);
        efl += kk;
        esx += kk * YV(i);
        esy += kk * XV(i);
        eix += kk * YV(i) * YV(i);
        eiy += kk * XV(i) * XV(i);
        eixy += kk * XV(i) * YV(i);
    }

    // Elastic centroid and principal stiffnesses. A section without any stiffness
    // has no elastic centroid: the centroid of the load case stands in for it.
    float xs, ys, phi, eixsh, eiysh;
    if (efl != 0.0f) {
        ys = esx / efl;
        xs = esy / efl;
        const float eixs = eix - efl * ys * ys;
        const float eiys = eiy - efl * xs * xs;
        const float eixys = eixy - efl * ys * xs;
        stiffness_principal_axes(eixs, eiys, eixys, std::fabs(eix) + std::fabs(eiy), phi, eixsh,
                                 eiysh);
    } else {
        xs = s.last.XGS;
        ys = s.last.YGS;
        phi = 0.0f;
        eixsh = 0.0f;
        eiysh = 0.0f;
    }

    // Stress integral of the concrete about the elastic centroid, and in the secant
    // pass the tangent stiffnesses about its principal axes.
    KOTR(XD, YD, XDH, YDH, nd, phi, xs, ys);
    float sintb = 0.0f;
    float eixst = 0.0f;
    float eiyst = 0.0f;
    if (uniform) {
        YPSI(s.quer, XDH, YDH, n1, 2);
        const rec::QUER& q = s.quer;
        sintb = sigma0 * (q.Y2 + q.X2);
        if (!tangent) {
            eixst = et * q.Y2;
            eiyst = et * q.X2;
        }
    } else {
        YPSI(s.quer, XDH, YDH, n1, 3);
        const Moments m = moments_of(s.quer);
        const float dys = vf.DY + xs * std::sin(vf.BETA) - ys * std::cos(vf.BETA);
        const float sn = std::sin(vf.BETA - phi);
        const float cs = std::cos(vf.BETA - phi);

        // Stress as a polynomial in the ordinate u across the neutral axis.
        const float ca = vf.AE * B(1);
        const float cb = vf.AE * vf.AE * B(2);
        const float cc = vf.AE * vf.AE * vf.AE * B(3);
        const float cd = vf.AE * vf.AE * vf.AE * vf.AE * B(4);
        const float d2 = dys * dys;
        const float d3 = d2 * dys;
        const float d4 = d3 * dys;
        const float z1 = -ca * dys + cb * d2 - cc * d3 + cd * d4;
        const float z2 = ca - 2.0f * cb * dys + 3.0f * cc * d2 - 4.0f * cd * d3;
        const float z3 = cb - 3.0f * cc * dys + 6.0f * cd * d2;
        const float z4 = cc - 4.0f * cd * dys;

        // Integrals of u^n times the squared distance from the centroid.
        const float c2 = cs * cs, s2 = sn * sn;
        const float c3 = c2 * cs, s3 = s2 * sn;
        const float p0 = m(2, 0) + m(0, 2);
        const float p1 = cs * (m(0, 3) + m(2, 1)) - sn * (m(3, 0) + m(1, 2));
        const float p2 = c2 * (m(0, 4) + m(2, 2)) - 2.0f * sn * cs * (m(1, 3) + m(3, 1)) +
                         s2 * (m(4, 0) + m(2, 2));
        const float p3 = c3 * (m(0, 5) + m(2, 3)) - 3.0f * c2 * sn * (m(1, 4) + m(3, 2)) +
                         3.0f * cs * s2 * (m(2, 3) + m(4, 1)) - s3 * (m(5, 0) + m(3, 2));
        const float p4 = c2 * c2 * (m(0, 6) + m(2, 4)) - 4.0f * c3 * sn * (m(1, 5) + m(3, 3)) +
                         6.0f * c2 * s2 * (m(2, 4) + m(4, 2)) -
                         4.0f * cs * s3 * (m(3, 3) + m(5, 1)) + s2 * s2 * (m(6, 0) + m(4, 2));
        sintb = z1 * p0 + z2 * p1 + z3 * p2 + z4 * p3 + cd * p4;

        if (!tangent) {
            float a, b, k, d;
            modulus_coefficients(B, vf.AE, true, a, b, k, d);
            const CubicModulus e = expand(a, b, k, d, dys, sn, cs);
            eixst = e.integral(m, 0, 2);
            eiyst = e.integral(m, 2, 0);
        }
    }

    // Bars and tendons in the principal system.
    float sinte = 0.0f;
    if (nf > 0) {
        KOTR(XF, YF, XFH, YFH, nf, phi, xs, ys);
        for (int i = 1; i <= nf; ++i) {
            sinte += SIGE(i) * FE(i) * (XFH(i) * XFH(i) + YFH(i) * YFH(i));
            if (!tangent && EMF(i, 1) != 0.0f) {
                eixst += EMF(i, 1) * FE(i) * YFH(i) * YFH(i);
                eiyst += EMF(i, 1) * FE(i) * XFH(i) * XFH(i);
            }
        }
    }
    float sintv = 0.0f;
    if (nv > 0) {
        KOTR(XV, YV, XVH, YVH, nv, phi, xs, ys);
        for (int i = 1; i <= nv; ++i) {
            sintv += SIGV(i) * FV(i) * (XVH(i) * XVH(i) + YVH(i) * YVH(i));
            if (!tangent && EMV(i, 1) != 0.0f) {
                eixst += EMV(i, 1) * FV(i) * YVH(i) * YVH(i);
                eiyst += EMV(i, 1) * FV(i) * XVH(i) * XVH(i);
            }
        }
    }

    bg.EFL() = efl;
    bg.ESX() = esx;
    bg.ESY() = esy;
    bg.YS() = ys;
    bg.XS() = xs;
    bg.EIX() = eix;
    bg.EIY() = eiy;
    bg.EIXY() = eixy;
    bg.PHI = phi;
    bg.EIXSH() = eixsh;
    bg.EIYSH() = eiysh;
    bg.SINTB() = sintb;
    bg.SINTE() = sinte;
    bg.SINTV() = sintv;
    if (!tangent) {
        bg.EIXST() = eixst;
        bg.EIYST() = eiyst;
    }
}
