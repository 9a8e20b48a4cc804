// An independent strain-plane model of a reinforced section for checking the
// equilibrium iteration: exact integration of the polynomial concrete law over
// the compressed part of the polygon (Green's theorem with Gauss points along the
// edges), the bilinear steel law, and root searches on the edge strain and the
// neutral-axis angle. Everything in double precision; nothing of the program's
// own routines is used.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace plane_model {

struct Point {
    double y = 0.0;  // horizontal section axis
    double z = 0.0;  // vertical section axis, pointing down
};

struct Steel {
    double y = 0.0, z = 0.0;  // position
    double A = 0.0;           // area
    double E = 2.0e5;         // modulus
    double fy = 500.0;        // yield strength (before the safety factor)
    double fu = 500.0;        // tensile strength (before the safety factor)
    double eps0 = 0.0;        // prestrain (tendons)
    double P = 0.0;           // prestressing force, for the prestrain of a tendon
};

struct Section {
    std::vector<Point> outline;  // corners in order, not closed
    std::vector<Steel> steel;    // bars and tendons
    std::array<double, 4> a{};   // concrete law a1 e + a2 e^2 + a3 e^3 + a4 e^4 (e < 0)
    double gamma_s = 1.15;       // safety factor of the steel
    double ecu = -0.0035;        // concrete limit strain
    double esu = 0.025;          // steel limit strain
    double yc = 0.0, zc = 0.0;   // reference point of the moments (gross centroid)
};

// Five-point Gauss-Legendre abscissae and weights on [-1, 1].
inline constexpr double kGaussX[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                      0.5384693101056831, 0.9061798459386640};
inline constexpr double kGaussW[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                      0.4786286704993665, 0.2369268850561891};

// Integral of y'^a z'^k over a polygon given in turned coordinates (u, w), where
// u is horizontal and w vertical: by Green's theorem the double integral of
// u^a w^k is the contour integral of u^(a+1)/(a+1) w^k dw.
inline double poly_integral(const std::vector<Point>& p, int a, int k) {
    const double* gx = kGaussX;
    const double* gw = kGaussW;
    double sum = 0.0;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& A = p[i];
        const Point& B = p[(i + 1) % n];
        const double dw = B.z - A.z;
        if (dw == 0.0) continue;
        double e = 0.0;
        for (int g = 0; g < 5; ++g) {
            const double t = 0.5 * (gx[g] + 1.0);
            const double u = A.y + t * (B.y - A.y);
            const double w = A.z + t * (B.z - A.z);
            double ua = u, wk = 1.0;
            for (int j = 0; j < a; ++j) ua *= u;
            for (int j = 0; j < k; ++j) wk *= w;
            e += gw[g] * ua / (a + 1) * wk;
        }
        sum += 0.5 * e * dw;
    }
    // Corners listed clockwise on the screen (w down) give a positive area.
    return sum;
}

// The part of a polygon with w <= level (Sutherland-Hodgman on one half-plane),
// into `out`.
inline void clip_below(const std::vector<Point>& p, double level, std::vector<Point>& out) {
    out.clear();
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& A = p[i];
        const Point& B = p[(i + 1) % n];
        const bool ina = A.z <= level;
        const bool inb = B.z <= level;
        if (ina) out.push_back(A);
        if (ina != inb) {
            const double t = (level - A.z) / (B.z - A.z);
            out.push_back({A.y + t * (B.y - A.y), level});
        }
    }
}

inline std::vector<Point> clip_below(const std::vector<Point>& p, double level) {
    std::vector<Point> out;
    clip_below(p, level, out);
    return out;
}

struct Resultant {
    double N = 0.0;   // inner normal force
    double My = 0.0;  // moment about the horizontal axis through the reference point
    double Mz = 0.0;  // moment about the vertical axis, sign of the program's Mz
    double Nc = 0.0;  // concrete force
    double Ns = 0.0;  // steel force
};

inline double steel_stress(const Section& s, const Steel& b, double eps) {
    const double fyd = b.fy / s.gamma_s;
    const double ey = fyd / b.E;
    const double ae = std::fabs(eps);
    if (ae <= ey) return b.E * eps;
    double sig = fyd;
    if (b.fy < b.fu) {
        const double fud = b.fu / s.gamma_s;
        const double eu = s.esu + b.eps0;
        sig = fyd + (fud - fyd) / (eu - ey) * (ae - ey);
    }
    return eps < 0.0 ? -sig : sig;
}

// The cosine and sine of a turn, formed once for all the points it turns.
struct Turn {
    double c = 1.0, sn = 0.0;
    explicit Turn(double beta) : c(std::cos(beta)), sn(std::sin(beta)) {}
};

// Turned coordinates: the first axis turned by beta towards the second.
inline Point turned(const Section& s, double y, double z, const Turn& t) {
    const double dy = y - s.yc, dz = z - s.zc;
    return {t.c * dy + t.sn * dz, t.c * dz - t.sn * dy};
}

inline Point turned(const Section& s, double y, double z, double beta) {
    return turned(s, y, z, Turn(beta));
}

// Extremes of the turned section: compressed edge of the concrete and the
// outermost steel.
inline void extremes(const Section& s, const Turn& t, double& wmin, double& wsteel) {
    wmin = 1e300;
    for (const Point& q : s.outline) wmin = std::min(wmin, turned(s, q.y, q.z, t).z);
    wsteel = -1e300;
    for (const Steel& b : s.steel) wsteel = std::max(wsteel, turned(s, b.y, b.z, t).z);
}

inline void extremes(const Section& s, double beta, double& wmin, double& wsteel) {
    extremes(s, Turn(beta), wmin, wsteel);
}

// The integrals of u^a w^k over a polygon for a = 0, 1 and k = 0 to 5 at once,
// each summed exactly as poly_integral sums it (the same Gauss points, powers
// and order), so that the values are the same to the last bit. The model's
// planes are evaluated many thousand times per section: one pass over the
// edges instead of one per integral.
struct PolyMoments {
    double v[2][6] = {};
    double operator()(int a, int k) const {
        return v[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
    }
};

inline PolyMoments poly_moments(const std::vector<Point>& p) {
    const double* gx = kGaussX;
    const double* gw = kGaussW;
    PolyMoments r;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& A = p[i];
        const Point& B = p[(i + 1) % n];
        const double dw = B.z - A.z;
        if (dw == 0.0) continue;
        double e[2][6] = {};
        for (int g = 0; g < 5; ++g) {
            const double t = 0.5 * (gx[g] + 1.0);
            const double u = A.y + t * (B.y - A.y);
            const double w = A.z + t * (B.z - A.z);
            const double ua[2] = {u, u * u};
            double wk = 1.0;
            for (int k = 0; k < 6; ++k) {
                for (int a = 0; a < 2; ++a) e[a][k] += gw[g] * ua[a] / (a + 1) * wk;
                wk *= w;
            }
        }
        for (int a = 0; a < 2; ++a) {
            for (int k = 0; k < 6; ++k) r.v[a][k] += 0.5 * e[a][k] * dw;
        }
    }
    return r;
}

// Forces and moments of the plane with strain et at the compressed edge and es at
// the outermost steel, neutral axis turned by beta.
inline Resultant plane(const Section& s, double beta, double et, double es) {
    const Turn turn(beta);
    double wmin = 0.0, ws = 0.0;
    extremes(s, turn, wmin, ws);
    const double k = (es - et) / (ws - wmin);  // strain per metre
    // Kept between calls: no allocation per plane.
    thread_local std::vector<Point> tp, clipped;
    tp.clear();
    for (const Point& q : s.outline) tp.push_back(turned(s, q.y, q.z, turn));
    Resultant r;
    double Mu = 0.0, Mw = 0.0;  // moments of the forces: sum F*u, sum F*w
    if (std::fabs(k) < 1e-14) {
        // Uniform strain.
        double sig = 0.0;
        for (int i = 3; i >= 0; --i) sig = (sig + s.a[static_cast<std::size_t>(i)]) * et;
        if (et >= 0.0) sig = 0.0;
        const PolyMoments I = poly_moments(tp);
        r.Nc = sig * I(0, 0);
        Mu = sig * I(1, 0);
        Mw = sig * I(0, 1);
    } else {
        // Strain e(w) = et + k (w - wmin); compressed where w < w0.
        const double w0 = wmin - et / k;
        if (k > 0) clip_below(tp, w0, clipped);
        const std::vector<Point>& zone = k > 0 ? clipped : tp;
        if (zone.size() >= 3) {
            // Stress as a polynomial in w: expand sum a_j (k (w - w0))^j.
            std::array<double, 5> c{};  // coefficients of w^0..w^4
            std::array<double, 5> pw{};  // (-w0)^0..(-w0)^4
            for (int j = 0; j <= 4; ++j) pw[static_cast<std::size_t>(j)] = std::pow(-w0, j);
            for (int j = 1; j <= 4; ++j) {
                const double aj = s.a[static_cast<std::size_t>(j - 1)] * std::pow(k, j);
                // (w - w0)^j = sum_m C(j,m) w^m (-w0)^(j-m)
                double binom = 1.0;
                for (int m = 0; m <= j; ++m) {
                    if (m > 0) binom = binom * (j - m + 1) / m;
                    c[static_cast<std::size_t>(m)] += aj * binom * pw[static_cast<std::size_t>(j - m)];
                }
            }
            const PolyMoments I = poly_moments(zone);
            for (int m = 0; m <= 4; ++m) {
                const double cm = c[static_cast<std::size_t>(m)];
                r.Nc += cm * I(0, m);
                Mw += cm * I(0, m + 1);
                Mu += cm * I(1, m);
            }
        }
    }
    for (const Steel& b : s.steel) {
        const Point q = turned(s, b.y, b.z, turn);
        const double eps = et + k * (q.z - wmin) + b.eps0;
        const double F = steel_stress(s, b, eps) * b.A;
        r.Ns += F;
        Mu += F * q.y;
        Mw += F * q.z;
    }
    r.N = r.Nc + r.Ns;
    // Back to the section axes: moments about the reference point.
    const double Mx_t = Mw;   // turned: sum F w
    const double My_t = -Mu;  // turned: -sum F u
    r.My = turn.c * Mx_t - turn.sn * My_t;
    r.Mz = turn.sn * Mx_t + turn.c * My_t;
    return r;
}

// Ultimate plane at angle beta for the normal force N: one edge on its limit,
// the other strain found by bisection on the parameter u in [0, 2]: u <= 1 the
// steel at esu and the concrete from 0 to ecu; u > 1 the concrete at ecu and the
// steel from esu down to ecu.
inline Resultant ultimate_at(const Section& s, double beta, double N, double* et_out = nullptr,
                             double* es_out = nullptr) {
    auto strains = [&](double u, double& et, double& es) {
        if (u <= 1.0) {
            et = u * s.ecu;
            es = s.esu;
        } else {
            et = s.ecu;
            es = s.esu - (u - 1.0) * (s.esu - s.ecu);
        }
    };
    double lo = 0.0, hi = 2.0;  // N(lo) > N(hi)
    for (int it = 0; it < 80; ++it) {
        const double mid = 0.5 * (lo + hi);
        double et = 0.0, es = 0.0;
        strains(mid, et, es);
        if (plane(s, beta, et, es).N > N) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    double et = 0.0, es = 0.0;
    strains(0.5 * (lo + hi), et, es);
    if (et_out != nullptr) *et_out = et;
    if (es_out != nullptr) *es_out = es;
    return plane(s, beta, et, es);
}

struct Ultimate {
    double M = 0.0;     // resulting moment M_Rd
    double beta = 0.0;  // neutral-axis angle
    double et = 0.0, es = 0.0;
    Resultant r;
};

inline double wrap(double a) {
    while (a > M_PI) a -= 2.0 * M_PI;
    while (a < -M_PI) a += 2.0 * M_PI;
    return a;
}

// The ultimate state under N and a moment in the direction alfa = atan2(Mz, My):
// the angle at which the inner moment points in the load direction, searched
// from the load direction outwards and refined by bisection.
inline Ultimate ultimate(const Section& s, double alfa, double N) {
    auto diff = [&](double beta) {
        const Resultant r = ultimate_at(s, beta, N);
        return wrap(std::atan2(r.Mz, r.My) - alfa);
    };
    const double step = M_PI / 360.0;
    double a = alfa, fa = diff(a);
    double b = a;
    bool found = fa == 0.0;
    double prev[2] = {fa, fa};
    for (int i = 1; i <= 160 && !found; ++i) {
        for (int side = 0; side < 2 && !found; ++side) {
            const double sgn = side == 0 ? 1.0 : -1.0;
            b = alfa + sgn * i * step;
            const double fb = diff(b);
            // A change of sign, not a jump across the half turn.
            if (prev[side] * fb <= 0.0 && std::fabs(prev[side] - fb) < 1.0) {
                a = alfa + sgn * (i - 1) * step;
                fa = prev[side];
                found = true;
            }
            prev[side] = fb;
        }
    }
    Ultimate u;
    if (fa != 0.0) {
        for (int it = 0; it < 60; ++it) {
            const double m = 0.5 * (a + b);
            const double fm = diff(m);
            if (fm * fa <= 0.0) {
                b = m;
            } else {
                a = m;
                fa = fm;
            }
        }
    }
    u.beta = fa == 0.0 ? a : 0.5 * (a + b);
    u.r = ultimate_at(s, u.beta, N, &u.et, &u.es);
    u.M = std::hypot(u.r.My, u.r.Mz);
    return u;
}

// Strain at the far edge of the concrete (the largest turned ordinate of the
// outline) of the plane with et at the compressed edge and es at the outermost
// steel.
inline double far_edge_strain(const Section& s, double beta, double et, double es) {
    const Turn turn(beta);
    double wmin = 0.0, ws = 0.0;
    extremes(s, turn, wmin, ws);
    double wmax = -1e300;
    for (const Point& q : s.outline) wmax = std::max(wmax, turned(s, q.y, q.z, turn).z);
    return et + (es - et) * (wmax - wmin) / (ws - wmin);
}

// Where the ultimate plane of a load lies.
enum class Kind {
    Inside,  // the neutral axis cuts the section (the far edge is not compressed)
    Edge,    // the far edge strain is within a hair of zero: either outcome is right
    Beyond,  // only a plane with the whole section compressed points in the load direction
    None,    // no plane under N points in the load direction
};

struct State {
    Kind kind = Kind::None;
    Ultimate u;
    double far = 0.0;  // far edge strain of the plane
};

// The ultimate planes under N whose moment points in the direction alfa,
// searched over the neutral-axis angles within `n` steps of `step` of the load
// direction: the planes whose inner force can equal N (one edge on its limit,
// the other between the limits, down to the uniform strain ecu), the angles
// where the direction of their inner moment passes the load direction,
// refined by bisection; in the order of their angles.
inline std::vector<State> ultimate_states(const Section& s, double alfa, double N, int n,
                                          double step) {
    auto attainable = [&](double beta) {
        return plane(s, beta, 0.0, s.esu).N >= N && plane(s, beta, s.ecu, s.ecu).N <= N;
    };
    auto diff = [&](double beta) {
        const Resultant r = ultimate_at(s, beta, N);
        return wrap(std::atan2(r.Mz, r.My) - alfa);
    };
    std::vector<State> found;
    bool have_prev = false;
    double bp = 0.0, dp = 0.0;
    for (int i = -n; i <= n; ++i) {
        const double b = alfa + i * step;
        if (!attainable(b)) {
            have_prev = false;
            continue;
        }
        const double d = diff(b);
        // A change of sign. On a wide section with a shallow compressed zone the
        // direction turns by more than a radian within one step, as it does
        // where it wraps at +-pi: such a pair counts where the bisection ends on
        // a root, not on the wrap.
        const bool steep = std::fabs(dp - d) >= 1.0;
        if (have_prev && dp * d <= 0.0) {
            double lo = bp, hi = b, flo = dp;
            for (int it = 0; it < 40; ++it) {
                const double m = 0.5 * (lo + hi);
                const double fm = diff(m);
                if (fm * flo <= 0.0) {
                    hi = m;
                } else {
                    lo = m;
                    flo = fm;
                }
            }
            const double root = 0.5 * (lo + hi);
            if (!steep || std::fabs(diff(root)) <= 1.0e-6) {
                State st;
                st.u.beta = root;
                st.u.r = ultimate_at(s, root, N, &st.u.et, &st.u.es);
                st.u.M = std::hypot(st.u.r.My, st.u.r.Mz);
                st.far = far_edge_strain(s, root, st.u.et, st.u.es);
                st.kind =
                    st.far > 2.0e-5 ? Kind::Inside : (st.far < -2.0e-5 ? Kind::Beyond : Kind::Edge);
                found.push_back(st);
            }
        }
        have_prev = true;
        bp = b;
        dp = d;
    }
    return found;
}

// The ultimate state under N and a moment in the direction alfa, searched over
// every neutral-axis angle within 100 degrees of the load direction in steps of
// 2 degrees; of several planes, the one nearest the load direction.
inline State ultimate_state(const Section& s, double alfa, double N) {
    State st;
    double best = 1e300;
    for (const State& x : ultimate_states(s, alfa, N, 50, M_PI / 90.0)) {
        if (std::fabs(x.u.beta - alfa) < best) {
            best = std::fabs(x.u.beta - alfa);
            st = x;
        }
    }
    return st;
}

// The plane of the model at angle beta with inner normal force N and resulting
// moment M, by Newton's method on the two edge strains from (et, es). A section
// with tendons has a moment at every curvature, so the plane is sought next to
// the given strains rather than from zero curvature.
struct Plane {
    double et = 0, es = 0;
};

inline Plane solve_plane(const Section& s, double beta, double N, double M, Plane start) {
    auto residual = [&](double et, double es, double& fN, double& fM) {
        const Resultant r = plane(s, beta, et, es);
        fN = r.N - N;
        fM = std::hypot(r.My, r.Mz) - M;
    };
    Plane x = start;
    const double h = 1.0e-8;
    for (int it = 0; it < 40; ++it) {
        double fN = 0, fM = 0, aN = 0, aM = 0, bN = 0, bM = 0;
        residual(x.et, x.es, fN, fM);
        residual(x.et + h, x.es, aN, aM);
        residual(x.et, x.es + h, bN, bM);
        const double J11 = (aN - fN) / h, J12 = (bN - fN) / h;
        const double J21 = (aM - fM) / h, J22 = (bM - fM) / h;
        const double det = J11 * J22 - J12 * J21;
        const double d_et = (J22 * fN - J12 * fM) / det;
        const double d_es = (J11 * fM - J21 * fN) / det;
        // Steps of at most 0.1 per mille keep Newton on the branch it started on.
        const double scale = std::min(1.0, 1.0e-4 / std::max(std::fabs(d_et), std::fabs(d_es)));
        x.et -= scale * d_et;
        x.es -= scale * d_es;
        if (std::max(std::fabs(d_et), std::fabs(d_es)) < 1.0e-12) break;
    }
    return x;
}

// Principal bending stiffnesses with secant moduli of the plane (et, es) at
// angle beta: concrete σ/ε of its law in the compressed zone, steel σ/ε.
inline std::array<double, 2> secant_principal(const Section& s, double beta, Plane pl) {
    const Turn turn(beta);
    double wmin = 0, ws = 0;
    extremes(s, turn, wmin, ws);
    const double k = (pl.es - pl.et) / (ws - wmin);
    std::vector<Point> tp;
    for (const Point& q : s.outline) tp.push_back(turned(s, q.y, q.z, turn));
    // E(w) = a1 + a2 e + a3 e^2 + a4 e^3 with e = k (w - w0), as coefficients of w^m;
    // a plane without curvature has one modulus over the whole section.
    std::array<double, 4> c{};
    const bool uniform = std::fabs(k) < 1e-9;
    const double w0 = uniform ? 0.0 : wmin - pl.et / k;
    const std::vector<Point> zone = uniform || k < 0.0 ? tp : clip_below(tp, w0);
    if (uniform) {
        const double e = pl.et;
        c[0] = s.a[0] + s.a[1] * e + s.a[2] * e * e + s.a[3] * e * e * e;
    }
    for (int j = 0; j <= 3 && !uniform; ++j) {
        const double aj = s.a[static_cast<std::size_t>(j)] * std::pow(k, j);
        double binom = 1.0;
        for (int m = 0; m <= j; ++m) {
            if (m > 0) binom = binom * (j - m + 1) / m;
            c[static_cast<std::size_t>(m)] += aj * binom * std::pow(-w0, j - m);
        }
    }
    double EA = 0, Su = 0, Sw = 0, Iuu = 0, Iww = 0, Iuw = 0;
    for (int m = 0; m <= 3; ++m) {
        const double cm = c[static_cast<std::size_t>(m)];
        EA += cm * poly_integral(zone, 0, m);
        Su += cm * poly_integral(zone, 1, m);
        Sw += cm * poly_integral(zone, 0, m + 1);
        Iuu += cm * poly_integral(zone, 2, m);
        Iww += cm * poly_integral(zone, 0, m + 2);
        Iuw += cm * poly_integral(zone, 1, m + 1);
    }
    for (const Steel& b : s.steel) {
        const Point q = turned(s, b.y, b.z, turn);
        const double eps = pl.et + k * (q.z - wmin) + b.eps0;
        const double E = eps == 0.0 ? b.E : steel_stress(s, b, eps) / eps;
        EA += E * b.A;
        Su += E * b.A * q.y;
        Sw += E * b.A * q.z;
        Iuu += E * b.A * q.y * q.y;
        Iww += E * b.A * q.z * q.z;
        Iuw += E * b.A * q.y * q.z;
    }
    const double uc = Su / EA, wc = Sw / EA;
    Iuu -= EA * uc * uc;
    Iww -= EA * wc * wc;
    Iuw -= EA * uc * wc;
    const double mean = 0.5 * (Iuu + Iww);
    const double r = std::hypot(0.5 * (Iww - Iuu), Iuw);
    return {mean + r, mean - r};
}

// The plane at angle beta with the strain difference k = es - et between the
// outermost steel and the compressed edge whose inner force is N, both strains
// within the limits (et >= ecu, es <= esu): bisection on et, along which the
// inner force grows.
inline bool balanced_plane(const Section& s, double beta, double k, double N, Plane& pl) {
    double lo = s.ecu, hi = s.esu - k;
    if (hi <= lo) return false;
    if (plane(s, beta, lo, lo + k).N > N || plane(s, beta, hi, hi + k).N < N) return false;
    for (int it = 0; it < 50; ++it) {
        const double m = 0.5 * (lo + hi);
        if (plane(s, beta, m, m + k).N > N) {
            hi = m;
        } else {
            lo = m;
        }
    }
    pl = {0.5 * (lo + hi), 0.5 * (lo + hi) + k};
    return true;
}

// At angle beta: the balanced plane of the least strain difference whose
// moment has the component M in the direction alfa; `across` is the component
// of its moment across that direction.
inline bool plane_with_component(const Section& s, double beta, double alfa, double N, double M,
                                 double& across, Plane& pl) {
    auto along = [&](double k, double& f) {
        if (!balanced_plane(s, beta, k, N, pl)) return false;
        const Resultant r = plane(s, beta, pl.et, pl.es);
        f = r.My * std::cos(alfa) + r.Mz * std::sin(alfa) - M;
        across = -r.My * std::sin(alfa) + r.Mz * std::cos(alfa);
        return true;
    };
    const double kmax = s.esu - s.ecu;
    bool have = false;
    double ka = 0.0, fa = 0.0;
    for (double k = 1.0e-7; k < kmax; k *= 1.4) {
        double f = 0.0;
        if (!along(k, f)) {
            have = false;
            continue;
        }
        if (have && fa * f <= 0.0) {
            double lo = ka, hi = k, flo = fa;
            for (int it = 0; it < 50; ++it) {
                const double m = 0.5 * (lo + hi);
                double fm = 0.0;
                if (!along(m, fm)) return false;
                if (fm * flo <= 0.0) {
                    hi = m;
                } else {
                    lo = m;
                    flo = fm;
                }
            }
            double f_end = 0.0;
            return along(0.5 * (lo + hi), f_end);
        }
        have = true;
        ka = k;
        fa = f;
    }
    return false;
}

// The deformation state under N and the moment M in the direction alfa: a plane
// within the strain limits whose inner force is N and whose moment is M in that
// direction; by Newton's method on the curvature, and where that fails, searched
// over every neutral-axis angle in steps of 5 degrees and refined by bisection on
// the component across the load direction (of several, the one with its angle
// nearest the load direction).
struct DeformationState {
    bool found = false;
    double beta = 0.0;
    Plane pl;
};

// Newton's method on the curvature vector (per metre, pointing in the direction
// of the neutral-axis angle), each plane balanced by bisection; steps halved
// until the moment difference shrinks. From a small curvature in the load
// direction.
inline bool curvature_newton(const Section& s, double alfa, double N, double M,
                             DeformationState& st) {
    const double t1 = M * std::cos(alfa), t2 = M * std::sin(alfa);
    auto diff = [&](double c1, double c2, double& f1, double& f2) {
        const double kappa = std::hypot(c1, c2);
        if (!(kappa > 0.0)) return false;
        const double beta = std::atan2(c2, c1);
        double wmin = 0.0, ws = 0.0;
        extremes(s, beta, wmin, ws);
        Plane pl;
        if (!balanced_plane(s, beta, kappa * (ws - wmin), N, pl)) return false;
        const Resultant r = plane(s, beta, pl.et, pl.es);
        f1 = r.My - t1;
        f2 = r.Mz - t2;
        st.beta = beta;
        st.pl = pl;
        return true;
    };
    double c1 = 1.0e-4 * std::cos(alfa), c2 = 1.0e-4 * std::sin(alfa), f1 = 0.0, f2 = 0.0;
    if (!diff(c1, c2, f1, f2)) return false;
    for (int it = 0; it < 60; ++it) {
        const double r = std::hypot(f1, f2);
        if (r <= 1.0e-6 * M + 1.0e-12) return diff(c1, c2, f1, f2);
        const double h = 1.0e-6 * std::hypot(c1, c2);
        double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        if (!diff(c1 + h, c2, a1, a2) || !diff(c1, c2 + h, b1, b2)) return false;
        const double j11 = (a1 - f1) / h, j12 = (b1 - f1) / h;
        const double j21 = (a2 - f2) / h, j22 = (b2 - f2) / h;
        const double det = j11 * j22 - j12 * j21;
        if (det == 0.0) return false;
        const double d1 = -(j22 * f1 - j12 * f2) / det;
        const double d2 = -(j11 * f2 - j21 * f1) / det;
        double lambda = 1.0;
        bool better = false;
        double n1 = c1, n2 = c2, g1 = 0.0, g2 = 0.0;
        for (int ls = 0; ls < 30 && !better; ++ls, lambda *= 0.5) {
            n1 = c1 + lambda * d1;
            n2 = c2 + lambda * d2;
            better = diff(n1, n2, g1, g2) && std::hypot(g1, g2) < r;
        }
        if (!better) return false;
        c1 = n1;
        c2 = n2;
        f1 = g1;
        f2 = g2;
    }
    return false;
}

inline DeformationState deformation_state(const Section& s, double alfa, double N, double M) {
    DeformationState st;
    if (curvature_newton(s, alfa, N, M, st)) {
        st.found = true;
        return st;
    }
    st = DeformationState{};
    const double step = M_PI / 36.0;
    double best = 1e300;
    bool have = false;
    double bp = 0.0, cp = 0.0;
    for (int i = -36; i <= 36; ++i) {
        const double b = alfa + i * step;
        double c = 0.0;
        Plane pl;
        if (!plane_with_component(s, b, alfa, N, M, c, pl)) {
            have = false;
            continue;
        }
        if (have && cp * c <= 0.0) {
            double lo = bp, hi = b, clo = cp;
            bool ok = true;
            for (int it = 0; it < 40 && ok; ++it) {
                const double m = 0.5 * (lo + hi);
                double cm = 0.0;
                ok = plane_with_component(s, m, alfa, N, M, cm, pl);
                if (cm * clo <= 0.0) {
                    hi = m;
                } else {
                    lo = m;
                    clo = cm;
                }
            }
            const double root = 0.5 * (lo + hi);
            double c_end = 0.0;
            if (ok && plane_with_component(s, root, alfa, N, M, c_end, pl) &&
                std::fabs(c_end) <= 1.0e-3 * M + 1.0e-9 && std::fabs(wrap(root - alfa)) < best) {
                best = std::fabs(wrap(root - alfa));
                st.found = true;
                st.beta = root;
                st.pl = pl;
            }
        }
        have = true;
        bp = b;
        cp = c;
    }
    return st;
}

// Every deformation state under N and the moment M in the direction alfa, found
// without a starting plane: the balanced planes over a grid of neutral-axis
// angles and strain differences (angles every 360/nb degrees, and crowded within
// 1e-9 to 0.1 rad of the directions of the outline's sides and their normals,
// where the moment of a wide thin section turns fastest; strain differences
// log-spaced from 1e-7 to the whole strain range). Where the moment difference
// winds once around zero along the edges of a grid cell, a root lies inside; it
// is solved by Newton's method in (angle, log strain difference) from the cell's
// centre and kept when the moment meets the load to 1e-6 of it. Slow: for tests
// that prove a state exists, or none does, where `deformation_state` finds none.
inline std::vector<DeformationState> all_states(const Section& s, double alfa, double N, double M,
                                                int nb = 360, int nk = 100) {
    const double t1 = M * std::cos(alfa), t2 = M * std::sin(alfa);
    const double kmax = s.esu - s.ecu;
    auto diff = [&](double beta, double k, double& f1, double& f2, Plane& pl) {
        if (!balanced_plane(s, beta, k, N, pl)) return false;
        const Resultant r = plane(s, beta, pl.et, pl.es);
        f1 = r.My - t1;
        f2 = r.Mz - t2;
        return true;
    };
    std::vector<double> ks;
    for (int j = 0; j < nk; ++j) ks.push_back(1.0e-7 * std::pow(kmax / 1.0e-7, j / double(nk - 1)));
    std::vector<double> bs;
    // Offset from round angles: no grid line on a symmetry axis.
    for (int i = 0; i < nb; ++i) bs.push_back(2.0 * M_PI * (i + 0.3183) / nb);
    for (std::size_t e = 0; e < s.outline.size(); ++e) {
        const Point& a = s.outline[e];
        const Point& b = s.outline[(e + 1) % s.outline.size()];
        const double side = std::atan2(b.z - a.z, b.y - a.y);
        for (int q = 0; q < 4; ++q) {
            for (int m = 0; m < 30; ++m) {
                const double d = 1.0e-9 * std::pow(1.0e8, m / 29.0);
                bs.push_back(side + q * 0.5 * M_PI + d);
                bs.push_back(side + q * 0.5 * M_PI - d);
            }
        }
    }
    for (double& b : bs) b = std::fmod(std::fmod(b, 2.0 * M_PI) + 2.0 * M_PI, 2.0 * M_PI);
    std::sort(bs.begin(), bs.end());
    // Sides at right angles crowd the same directions once.
    bs.erase(std::unique(bs.begin(), bs.end(),
                         [](double a, double b) { return b - a < 1.0e-12; }),
             bs.end());
    bs.push_back(bs.front() + 2.0 * M_PI);
    const std::size_t nbs = bs.size(), nks = ks.size();
    // Direction of the moment difference at every grid point (NaN: no plane).
    std::vector<double> dir(nbs * nks, std::nan(""));
    for (std::size_t i = 0; i < nbs; ++i) {
        for (std::size_t j = 0; j < nks; ++j) {
            double f1 = 0.0, f2 = 0.0;
            Plane pl;
            if (diff(bs[i], ks[j], f1, f2, pl)) dir[i * nks + j] = std::atan2(f2, f1);
        }
    }
    std::vector<DeformationState> found;
    for (std::size_t i = 0; i + 1 < nbs; ++i) {
        for (std::size_t j = 0; j + 1 < nks; ++j) {
            const double c[4] = {dir[i * nks + j], dir[(i + 1) * nks + j],
                                 dir[(i + 1) * nks + j + 1], dir[i * nks + j + 1]};
            double winding = 0.0;
            bool coarse = false, all = true;
            for (int e = 0; e < 4; ++e) {
                all = all && !std::isnan(c[e]);
                const double d = wrap(c[(e + 1) % 4] - c[e]);
                coarse = coarse || std::fabs(d) > 2.6;  // too coarse to tell the turn
                winding += d;
            }
            if (!all || (std::fabs(winding) < M_PI && !coarse)) continue;
            double b = 0.5 * (bs[i] + bs[i + 1]);
            double lk = 0.5 * (std::log(ks[j]) + std::log(ks[j + 1]));
            double f1 = 0.0, f2 = 0.0;
            Plane pl;
            bool ok = diff(b, std::exp(lk), f1, f2, pl);
            const double hb = std::max(1.0e-3 * (bs[i + 1] - bs[i]), 1.0e-12), hk = 1.0e-7;
            for (int it = 0; it < 60 && ok && std::hypot(f1, f2) >= 1.0e-9 * M; ++it) {
                double a1 = 0.0, a2 = 0.0, c1 = 0.0, c2 = 0.0;
                Plane p2;
                if (!diff(b + hb, std::exp(lk), a1, a2, p2) ||
                    !diff(b, std::exp(lk + hk), c1, c2, p2)) {
                    break;
                }
                const double j11 = (a1 - f1) / hb, j12 = (c1 - f1) / hk;
                const double j21 = (a2 - f2) / hb, j22 = (c2 - f2) / hk;
                const double det = j11 * j22 - j12 * j21;
                if (det == 0.0) break;
                const double db = -(j22 * f1 - j12 * f2) / det;
                const double dk = -(j11 * f2 - j21 * f1) / det;
                const double r0 = std::hypot(f1, f2);
                bool better = false;
                double lambda = 1.0;
                for (int ls = 0; ls < 40 && !better; ++ls, lambda *= 0.5) {
                    double g1 = 0.0, g2 = 0.0;
                    Plane p3;
                    if (diff(b + lambda * db, std::exp(lk + lambda * dk), g1, g2, p3) &&
                        std::hypot(g1, g2) < r0) {
                        b += lambda * db;
                        lk += lambda * dk;
                        f1 = g1;
                        f2 = g2;
                        pl = p3;
                        better = true;
                    }
                }
                if (!better) break;
            }
            if (!ok || std::hypot(f1, f2) >= 1.0e-6 * M) continue;
            bool known = false;
            for (const DeformationState& o : found) {
                known = known || (std::fabs(wrap(o.beta - b)) < 1.0e-6 &&
                                  std::fabs((o.pl.es - o.pl.et) / std::exp(lk) - 1.0) < 1.0e-4);
            }
            if (!known) found.push_back({true, wrap(b), pl});
        }
    }
    return found;
}

}  // namespace plane_model
