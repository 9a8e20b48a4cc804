// Thin-walled torsion of a slender straight body. The boundary collocation
// resolves a body's thickness only with a few elements on its short sides; for
// a long, thin body its constant, a small difference of large integrals, is
// then lost. Thin-walled theory is exact in that limit: the constant is the
// integral of t^3/3 along the body, less about 0.105 t^4 at each blunt end
// (the end loss of the rectangle series), and the shear centre lies on the
// mid-line where the t^3-weighted abscissae balance.
#include "analysis/torsion/slender_body.hpp"

#include <cmath>

#include "analysis/torsion/rectangle_moduli.hpp"

namespace {

constexpr int kMax = 13;            // corners of the solver polygon
constexpr float kEndLoss = 0.105f;  // end correction per blunt end, times t^4
constexpr float kFlat = 1.0e-6f;    // sides across the axis, relative to the length

float dist(float ax, float ay, float bx, float by) {
    return std::hypot(bx - ax, by - ay);
}

// A four-corner body whose diagonals are equal and bisect each other.
bool rectangle(const float* u, const float* v, int n, float L, float& a, float& b) {
    if (n != 4) return false;
    const float tol = 1.0e-4f * L;
    const float d1 = dist(u[0], v[0], u[2], v[2]);
    const float d2 = dist(u[1], v[1], u[3], v[3]);
    if (std::fabs(d1 - d2) > tol) return false;
    if (std::fabs(u[0] + u[2] - u[1] - u[3]) > tol || std::fabs(v[0] + v[2] - v[1] - v[3]) > tol) {
        return false;
    }
    a = dist(u[0], v[0], u[1], v[1]);
    b = dist(u[1], v[1], u[2], v[2]);
    return a > 0.0f && b > 0.0f;
}

}  // namespace

float slender_torsion(Span1<const float> X, Span1<const float> Y, int N, float& J, float& XM,
                      float& YM, float from) {
    if (N < 3 || N > kMax) return 0.0f;
    float xmin = X(1), xmax = X(1), ymin = Y(1), ymax = Y(1);
    for (int i = 2; i <= N; ++i) {
        xmin = std::fmin(xmin, X(i));
        xmax = std::fmax(xmax, X(i));
        ymin = std::fmin(ymin, Y(i));
        ymax = std::fmax(ymax, Y(i));
    }
    // u along the long axis, v across it.
    const bool along_x = xmax - xmin >= ymax - ymin;
    float u[kMax], v[kMax];
    for (int i = 0; i < N; ++i) {
        u[i] = along_x ? X(i + 1) : Y(i + 1);
        v[i] = along_x ? Y(i + 1) : X(i + 1);
    }
    const float umin = along_x ? xmin : ymin;
    const float L = along_x ? xmax - xmin : ymax - ymin;
    const float H = along_x ? ymax - ymin : xmax - xmin;
    if (!(L > 0.0f) || !std::isfinite(L)) return 0.0f;
    // A straight body: its whole extent across is small against its length.
    if (H > kSlenderSlope * L) return 0.0f;

    float A2 = 0.0f;
    for (int i = 0; i < N; ++i) {
        const int j = (i + 1) % N;
        A2 += u[i] * v[j] - u[j] * v[i];
    }
    const float A = 0.5f * std::fabs(A2);
    if (!(A > 0.0f) || L * L < from * A) return 0.0f;

    // Every cut across the long axis must meet the boundary in one piece
    // (two sides), which the integration below checks interval by interval.
    const float flat = kFlat * L;

    float a = 0.0f, b = 0.0f;
    if (rectangle(u, v, N, L, a, b)) {
        float value = 0.0f;
        VENANT(a, 0.0f, b, 0.0f, value);
        float uc = 0.0f, vc = 0.0f;
        for (int i = 0; i < 4; ++i) {
            uc += 0.25f * u[i];
            vc += 0.25f * v[i];
        }
        if (!(value > 0.0f)) return 0.0f;
        J = value;
        XM = along_x ? uc : vc;
        YM = along_x ? vc : uc;
        return L * L / A;
    }

    // Abscissae of the corners in ascending order.
    float s[kMax];
    int m = 0;
    for (int i = 0; i < N; ++i) {
        int k = m;
        while (k > 0 && s[k - 1] > u[i]) {
            s[k] = s[k - 1];
            --k;
        }
        s[k] = u[i];
        ++m;
    }

    // Across each interval between neighbouring abscissae the same sides are
    // cut, so the thickness t and the mid-line are linear there; the
    // three-point Gauss rule integrates t^3 and u t^3 exactly.
    const float g = 0.7745967f;
    const float gw[3] = {5.0f / 18.0f, 8.0f / 18.0f, 5.0f / 18.0f};
    const float gx[3] = {-g, 0.0f, g};
    float I3 = 0.0f, U3 = 0.0f, V3 = 0.0f;
    float t_first = -1.0f, t_last = 0.0f;
    for (int k = 0; k + 1 < m; ++k) {
        const float u0 = s[k], u1 = s[k + 1], h = u1 - u0;
        if (!(h > flat)) continue;
        const float um = 0.5f * (u0 + u1);
        // Thickness and mid-line at both ends of the interval from the two
        // sides that span it.
        float lo[2] = {0.0f, 0.0f}, hi[2] = {0.0f, 0.0f};
        int cut = 0;
        for (int i = 0; i < N; ++i) {
            const int j = (i + 1) % N;
            const float ua = u[i], ub = u[j];
            if (!((ua < um && ub > um) || (ua > um && ub < um))) continue;
            if (cut == 2) return 0.0f;
            const float f0 = (u0 - ua) / (ub - ua), f1 = (u1 - ua) / (ub - ua);
            lo[cut] = v[i] + f0 * (v[j] - v[i]);
            hi[cut] = v[i] + f1 * (v[j] - v[i]);
            ++cut;
        }
        if (cut != 2) return 0.0f;
        const float t0 = std::fabs(lo[1] - lo[0]), t1 = std::fabs(hi[1] - hi[0]);
        const float c0 = 0.5f * (lo[0] + lo[1]), c1 = 0.5f * (hi[0] + hi[1]);
        // Only over a length beyond the thickness: a short interval is a
        // slanted end or a corner detail.
        if (h > std::fmax(t0, t1) && std::fabs(c1 - c0) > kSlenderSlope * h) return 0.0f;
        // The thickness of a blunt end: where the end side spans a length
        // short against the thickness (an end cut square, or turned a little
        // by the principal axes), the thickness after it; a long slanted end
        // is a taper without end loss.
        if (t_first < 0.0f) t_first = h <= t1 ? t1 : t0;
        t_last = h <= t0 ? t0 : t1;
        for (int q = 0; q < 3; ++q) {
            const float f = 0.5f * (1.0f + gx[q]);
            const float t = t0 + f * (t1 - t0);
            const float w = gw[q] * h * t * t * t;
            I3 += w;
            U3 += w * (u0 + f * h - umin);
            V3 += w * (c0 + f * (c1 - c0));
        }
    }
    if (!(I3 > 0.0f)) return 0.0f;
    const float loss =
        kEndLoss * (t_first * t_first * t_first * t_first + t_last * t_last * t_last * t_last);
    const float value = I3 / 3.0f - loss;
    if (!(value > 0.0f) || !std::isfinite(value)) return 0.0f;
    J = value;
    const float um = umin + U3 / I3;
    const float vm = V3 / I3;
    XM = along_x ? um : vm;
    YM = along_x ? vm : um;
    return L * L / A;
}
