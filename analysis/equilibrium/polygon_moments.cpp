// Area moments of closed polygons. Each edge adds the exact integral over the
// triangle formed by the origin and the edge, so the sum over the edges is the
// exact polygon integral for any simple or self-overlapping outline.
#include "analysis/equilibrium/polygon_moments.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kMaxDegree = 6;

constexpr long factorial(int n) {
    return n <= 1 ? 1 : n * factorial(n - 1);
}

// Binomial coefficients C(n, k) for n up to twice the highest degree.
struct BinomialTable {
    int c[2 * kMaxDegree + 1][2 * kMaxDegree + 1] = {};
    constexpr BinomialTable() {
        for (int n = 0; n <= 2 * kMaxDegree; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k < n ? c[n - 1][k] : 0);
        }
    }
};
constexpr BinomialTable kBinomial;

// (p+q+2)! / (p! q!): the integral of x^p y^q over the triangle (origin, edge)
// is DELF * S / divisor.
constexpr int divisor(int p, int q) {
    return static_cast<int>(factorial(p + q + 2) / (factorial(p) * factorial(q)));
}

// Powers 0..6 of the two corners of an edge, formed once per edge.
template <typename T>
struct EdgePowers {
    // Powers above the edge's degree stay zero: they are never read, and a
    // defined value keeps every degree of the table a plain value.
    T xi[kMaxDegree + 1]{};
    T xj[kMaxDegree + 1]{};
    T yi[kMaxDegree + 1]{};
    T yj[kMaxDegree + 1]{};

    EdgePowers(T x1, T y1, T x2, T y2, int degree) {
        xi[0] = xj[0] = yi[0] = yj[0] = T(1);
        for (int k = 1; k <= degree; ++k) {
            xi[k] = xi[k - 1] * x1;
            xj[k] = xj[k - 1] * x2;
            yi[k] = yi[k - 1] * y1;
            yj[k] = yj[k - 1] * y2;
        }
    }
};

// S of the monomial x^p y^q: the sum over a = 0..p, b = 0..q of
// C(a+b, a) C(p+q-a-b, p-a) xi^a xj^(p-a) yi^b yj^(q-b).
template <typename T>
T edge_sum(int p, int q, const EdgePowers<T>& w) {
    T s = T(0);
    for (int a = 0; a <= p; ++a) {
        for (int b = 0; b <= q; ++b) {
            const T c = static_cast<T>(kBinomial.c[a + b][a] * kBinomial.c[p + q - a - b][p - a]);
            s += c * w.xi[a] * w.xj[p - a] * w.yi[b] * w.yj[q - b];
        }
    }
    return s;
}

// A coordinate this close to an axis is integrated as lying on it.
float snap(float v) {
    return std::fabs(v) <= 1.0e-6f ? 0.0f : v;
}
double snap(double v) {
    return std::fabs(v) <= 1.0e-6 ? 0.0 : v;
}

struct Monomial {
    int p;
    int q;
    int level;
    float rec::QUER::*member;
};

// Every member of QUER with its exponents and the level that computes it.
constexpr Monomial kMonomials[rec::QUER::kReals] = {
    {0, 0, 0, &rec::QUER::F},    {1, 0, 0, &rec::QUER::X1},   {0, 1, 0, &rec::QUER::Y1},
    {0, 2, 1, &rec::QUER::Y2},   {0, 3, 1, &rec::QUER::Y3},   {0, 4, 1, &rec::QUER::Y4},
    {0, 5, 1, &rec::QUER::Y5},   {1, 1, 1, &rec::QUER::X1Y1}, {1, 2, 1, &rec::QUER::X1Y2},
    {1, 3, 1, &rec::QUER::X1Y3}, {1, 4, 1, &rec::QUER::X1Y4}, {2, 0, 1, &rec::QUER::X2},
    {2, 1, 1, &rec::QUER::X2Y1}, {3, 0, 2, &rec::QUER::X3},   {4, 0, 2, &rec::QUER::X4},
    {5, 0, 2, &rec::QUER::X5},   {2, 2, 2, &rec::QUER::X2Y2}, {2, 3, 2, &rec::QUER::X2Y3},
    {3, 1, 2, &rec::QUER::X3Y1}, {3, 2, 2, &rec::QUER::X3Y2}, {4, 1, 2, &rec::QUER::X4Y1},
    {0, 6, 3, &rec::QUER::Y6},   {1, 5, 3, &rec::QUER::X1Y5}, {2, 4, 3, &rec::QUER::X2Y4},
    {3, 3, 3, &rec::QUER::X3Y3}, {4, 2, 3, &rec::QUER::X4Y2}, {5, 1, 3, &rec::QUER::X5Y1},
    {6, 0, 3, &rec::QUER::X6},
};

// Members computed up to each level (the list is ordered by level) and the
// highest power each level needs.
constexpr int kCountUpTo[4] = {3, 13, 21, 28};
constexpr int kDegreeOf[4] = {1, 5, 5, 6};

}  // namespace

void YPSI(rec::QUER& quer, Span1<float> X, Span1<float> Y, int N1, int LY) {
    quer = rec::QUER{};
    if (N1 < 1) return;
    X(N1) = X(1);
    Y(N1) = Y(1);

    const int level = (LY == 0 || LY == 1 || LY == 2) ? LY : 3;
    const int count = kCountUpTo[level];
    const int degree = kDegreeOf[level];
    for (int i = 1; i < N1; ++i) {
        const float xi = snap(X(i));
        const float yi = snap(Y(i));
        const float xj = snap(X(i + 1));
        const float yj = snap(Y(i + 1));
        const float delf = xi * yj - yi * xj;
        const EdgePowers<float> w(xi, yi, xj, yj, degree);
        for (int m = 0; m < count; ++m) {
            const Monomial& mo = kMonomials[m];
            quer.*mo.member += delf * edge_sum(mo.p, mo.q, w);
        }
    }
    for (int m = 0; m < count; ++m) {
        const Monomial& mo = kMonomials[m];
        quer.*mo.member /= static_cast<float>(divisor(mo.p, mo.q));
    }
}

void YPSIR8(int N1, Span1<double> X, Span1<double> Y, double& F, double& X1, double& Y1, double& Y2,
            double& Y3, double& Y4, double& Y5, double& X1Y1, double& X1Y2, double& X1Y3,
            double& X1Y4, double& X2) {
    // The edge sums of the twelve monomials written out. With the powers of the
    // ordinates yi, yj of an edge:
    //   G(q) = sum over b of yi^b yj^(q-b)             (the sum of y^q),
    //   H(q) = sum over b of (b+1) yi^b yj^(q-b),  K(q) = sum of (q+1-b) yi^b yj^(q-b),
    // formed by G(q) = yj G(q-1) + yi^q, H(q) = G(q) + yi H(q-1), K(q) = G(q) + yj K(q-1);
    // the sum of x y^q is xi H(q) + xj K(q), that of x^2 is xi^2 + xi xj + xj^2.
    double s[12] = {};
    if (N1 >= 1) {
        X(N1) = X(1);
        Y(N1) = Y(1);
        for (int i = 1; i < N1; ++i) {
            const double xi = snap(X(i));
            const double yi = snap(Y(i));
            const double xj = snap(X(i + 1));
            const double yj = snap(Y(i + 1));
            const double delf = xi * yj - yi * xj;
            double yp = 1.0;  // yi^q
            double G = 1.0, H = 1.0, K = 1.0;
            s[0] += delf;
            s[1] += delf * (xi + xj);
            double* ysum = &s[2];   // Y1 .. Y5 in s[2] .. s[6]
            double* xysum = &s[7];  // X1Y1 .. X1Y4 in s[7] .. s[10]
            for (int q = 1; q <= 5; ++q) {
                yp *= yi;
                G = yj * G + yp;
                H = G + yi * H;
                K = G + yj * K;
                ysum[q - 1] += delf * G;
                if (q <= 4) xysum[q - 1] += delf * (xi * H + xj * K);
            }
            s[11] += delf * (xi * xi + xi * xj + xj * xj);
        }
    }
    F = s[0] / 2.0;
    X1 = s[1] / 6.0;
    Y1 = s[2] / 6.0;
    Y2 = s[3] / 12.0;
    Y3 = s[4] / 20.0;
    Y4 = s[5] / 30.0;
    Y5 = s[6] / 42.0;
    X1Y1 = s[7] / 24.0;
    X1Y2 = s[8] / 60.0;
    X1Y3 = s[9] / 120.0;
    X1Y4 = s[10] / 210.0;
    X2 = s[11] / 12.0;
}

bool outline_runs_clockwise(Span1<const float> X, Span1<const float> Y, int NB) {
    if (NB < 3) return false;
    const double x0 = static_cast<double>(X(1));
    const double y0 = static_cast<double>(Y(1));
    auto dx = [&X, x0](int i) { return static_cast<double>(X(i)) - x0; };
    auto dy = [&Y, y0](int i) { return static_cast<double>(Y(i)) - y0; };
    double twice_area = 0.0;
    double r2 = 0.0;
    for (int i = 2; i < NB; ++i) {
        twice_area += dx(i) * dy(i + 1) - dx(i + 1) * dy(i);
    }
    for (int i = 2; i <= NB; ++i) {
        r2 = std::fmax(r2, dx(i) * dx(i) + dy(i) * dy(i));
    }
    if (!std::isfinite(twice_area)) return false;
    return twice_area > 2.0e-6 * r2;
}
