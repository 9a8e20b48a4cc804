// Potential-theory torsion solver. The contour of the polygon is cut into short
// pieces; source elements of a double-layer potential lie on a second contour
// just outside, and their densities are fitted so that the potential takes the
// boundary values at the midpoints of the pieces. One elimination serves all
// four right-hand sides: two for the shear centre and two for the torsion
// constant, taken once about the centroid (TWS) and once about the shear centre
// (TWM).
#include "analysis/torsion/potential_solver.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "analysis/core/paging.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/equilibrium/point_transforms.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "analysis/torsion/rectangle_moduli.hpp"
#include "analysis/torsion/slender_body.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

constexpr int kLead = 156;  // leading dimension of MATR A

// Four floats, and four masks of their bits.
using Floats = float __attribute__((vector_size(16)));
using Masks = std::int32_t __attribute__((vector_size(16)));

// c[i] = c[i] - p[i] * f for the rows i < n whose `open` mask is set; the
// others keep their values bit for bit. Four rows at a time: the update is
// formed for every row and kept only for the open ones, so that the column is
// read in order rather than row by row through a list, with the same two
// roundings per value as one row at a time.
void eliminate_open_rows(float* c, const float* p, float f, const std::int32_t* open, int n) {
    const Floats fs = {f, f, f, f};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Floats cv, pv;
        Masks keep;
        std::memcpy(&cv, c + i, sizeof cv);
        std::memcpy(&pv, p + i, sizeof pv);
        std::memcpy(&keep, open + i, sizeof keep);
        const Floats updated = cv - pv * fs;
        const Masks bits =
            (std::bit_cast<Masks>(updated) & keep) | (std::bit_cast<Masks>(cv) & ~keep);
        std::memcpy(c + i, &bits, sizeof bits);
    }
    for (; i < n; ++i) {
        if (open[i] != 0) c[i] = c[i] - p[i] * f;
    }
}

void put(AnalysisState& s, std::string_view format, const fields::Values& v = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, v));
}

void scroll_if_screen(AnalysisState& s) {
    if (s.einaus.NDA == s.einaus.KRW) SCROLL();
}

// A list of values 1..n as one value list.
fields::Values list(Span1<const float> a, int n) {
    fields::Values v;
    fields::append(v, a, 1, n);
    return v;
}

// Arc tangent of a/y, continuous in a at a fixed y of either sign. The
// four-quadrant arc tangent jumps by 2 pi where a changes sign below the
// element's line; an antiderivative taken across the body must not, or every
// part of the body lying behind the element (across a channel or a recess)
// adds a spurious multiple of pi.
double across(double a, double y) {
    return y < 0.0 ? std::atan2(-a, -y) : std::atan2(a, y);
}

// The integral over the polygon side (x1, y1) -> (x2, y2), in the element's local
// axes, of the angle under which a point sees the element of half length BI.
// Formed in double precision: its terms are large against their sum (logarithms
// and angles weighted by squared distances across the body).
double side_term(double x1, double y1, double x2, double y2, double BI) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // A side nearly parallel to the element, relative to its end ordinate, adds
    // nothing; a side on the element's line (dy = y2 = 0) is one of them.
    if (std::fabs(dy) <= 0.001 * std::fabs(y2)) return 0.0;
    const double AM = dx / dy;
    const double x0 = x1 - y1 * AM;
    const double C = BI + x0;
    const double D = x0 - BI;
    const double AS = AM * AM + 1.0;
    const double A1 = BI + x1;
    const double A2 = x1 - BI;
    const double A3 = BI + x2;
    const double A4 = x2 - BI;
    const double CQ = C * C / AS;
    const double DQ = D * D / AS;
    const double F1 = AM * y1 * y1 / 2.0;
    const double F2 = AM * y2 * y2 / 2.0;
    // T1 and T5 vanish with D and C (the side's line through an element end).
    double T1 = 0.0;
    if (D != 0.0) {
        T1 = std::atan2(std::fabs(D) * (dy + dx * AM), D * D + (y2 + AM * A4) * (y1 + AM * A2)) *
             AM * D * DQ * 0.5 / std::fabs(D);
    }
    const double T2 = 0.25 * (std::log(y1 * y1 + A2 * A2) * (DQ - y1 * y1) +
                              std::log(y2 * y2 + A3 * A3) * (CQ - y2 * y2) -
                              std::log(y1 * y1 + A1 * A1) * (CQ - y1 * y1) -
                              std::log(y2 * y2 + A4 * A4) * (DQ - y2 * y2));
    const double T3 = across(A2, y1) * (F1 + y1 * D);
    const double T4 = across(A3, y2) * (F2 + y2 * C);
    double T5 = 0.0;
    if (C != 0.0) {
        T5 = std::atan2(std::fabs(C) * (dy + dx * AM), C * C + (y2 + AM * A3) * (y1 + AM * A1)) *
             AM * C * CQ * 0.5 / std::fabs(C);
    }
    const double T6 = across(A1, y1) * (F1 + y1 * C);
    const double T7 = across(A4, y2) * (F2 + y2 * D);
    return T1 + T2 + T3 + T4 - T5 - T6 - T7;
}

// The subdivision table: one line per side.
void side_rows(AnalysisState& s, int N) {
    const rec::ALDI& a = s.aldi;
    for (int I = 1; I <= N; ++I) {
        put(s, "(I8,F11.4,I9,F15.5)", {I, a.SL(I), s.teil.KK(I), a.STR(I)});
    }
}

// Removes from the principal-axis polygon X, Y (N corners) every corner within
// 1e-6 m of the one before it, the last compared with the first as well.
// Returns the corners left.
int drop_zero_sides(rec::KOOR& k, int N) {
    auto zero_side = [&k](int i, int j) {
        const float dx = k.X(j) - k.X(i);
        const float dy = k.Y(j) - k.Y(i);
        return std::sqrt(dx * dx + dy * dy) <= 1.0e-6f;
    };
    int n = 0;
    for (int i = 1; i <= N; ++i) {
        if (n > 0 && zero_side(n, i)) continue;
        ++n;
        k.X(n) = k.X(i);
        k.Y(n) = k.Y(i);
    }
    while (n > 1 && zero_side(n, 1)) --n;
    return n;
}

// True when every boundary element and collocation point is a number.
bool finite_elements(const rec::RAWE& r) {
    for (int m = 1; m <= r.M; ++m) {
        const float v =
            r.UR(m) + r.VR(m) + r.UL(m) + r.VL(m) + r.BR(m) + r.SA(m) + r.CA(m) + r.RX(m) + r.RY(m);
        if (!std::isfinite(v)) return false;
    }
    return std::isfinite(r.RWX) && std::isfinite(r.RWY);
}

// Distance of point p from the segment a-b (all relative to one origin).
float segment_distance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0.0f ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Side of point p relative to the line a-b: +1 left, -1 right, 0 on it.
int side_of(float px, float py, float ax, float ay, float bx, float by) {
    const float c = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    return c > 0.0f ? 1 : c < 0.0f ? -1 : 0;
}

}  // namespace

bool degenerate_polygon(const rec::KOOR& k) {
    const int N = k.NN;
    if (N < 3 || N > 13) return true;
    for (int i = 1; i <= N; ++i) {
        if (!std::isfinite(k.XX(i)) || !std::isfinite(k.YY(i))) return true;
    }
    // Corners relative to the first, without the sides of zero length that the
    // solver drops as well.
    std::array<float, 14> y{}, z{};
    const float y0 = k.XX(1), z0 = k.YY(1);
    float reach = 0.0f;
    int n = 0;
    for (int i = 1; i <= N; ++i) {
        const float yi = k.XX(i) - y0, zi = k.YY(i) - z0;
        reach = std::max({reach, std::fabs(k.XX(i)), std::fabs(k.YY(i))});
        if (n > 0 && std::hypot(yi - y[static_cast<std::size_t>(n - 1)],
                                zi - z[static_cast<std::size_t>(n - 1)]) <= 1.0e-6f) {
            continue;
        }
        y[static_cast<std::size_t>(n)] = yi;
        z[static_cast<std::size_t>(n)] = zi;
        ++n;
    }
    while (n > 1 && std::hypot(y[static_cast<std::size_t>(n - 1)],
                               z[static_cast<std::size_t>(n - 1)]) <= 1.0e-6f) {
        --n;
    }
    if (n < 3) return true;

    // Tolerance: a small fraction of the polygon's extent, but never finer than
    // the rounding of coordinates of that magnitude.
    float ymin = 0.0f, ymax = 0.0f, zmin = 0.0f, zmax = 0.0f;
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        ymin = std::min(ymin, y[u]);
        ymax = std::max(ymax, y[u]);
        zmin = std::min(zmin, z[u]);
        zmax = std::max(zmax, z[u]);
    }
    const float size = std::max(ymax - ymin, zmax - zmin);
    const float tol = 1.0e-5f * size + 8.0f * std::numeric_limits<float>::epsilon() * reach;

    // Area in the positive sense of the section axes (z pointing down).
    float area2 = 0.0f;
    for (int i = 0; i < n; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = static_cast<std::size_t>((i + 1) % n);
        area2 += y[a] * z[b] - y[b] * z[a];
    }
    if (!(0.5f * area2 > tol * size)) return true;

    for (int i = 0; i < n; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = static_cast<std::size_t>((i + 1) % n);
        for (int c = 0; c < n; ++c) {
            // Only the corners that do not end side i.
            if (c == i || c == (i + 1) % n) continue;
            const auto u = static_cast<std::size_t>(c);
            if (segment_distance(y[u], z[u], y[a], z[a], y[b], z[b]) <= tol) return true;
        }
        for (int j = i + 2; j < n; ++j) {
            // Sides that do not share a corner with side i.
            if ((j + 1) % n == i) continue;
            const auto c = static_cast<std::size_t>(j);
            const auto d = static_cast<std::size_t>((j + 1) % n);
            if (side_of(y[c], z[c], y[a], z[a], y[b], z[b]) *
                        side_of(y[d], z[d], y[a], z[a], y[b], z[b]) <
                    0 &&
                side_of(y[a], z[a], y[c], z[c], y[d], z[d]) *
                        side_of(y[b], z[b], y[c], z[c], y[d], z[d]) <
                    0) {
                return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------- driver

namespace {

bool subdivide(AnalysisState& s, bool quiet);
void solve_system(AnalysisState& s, bool quiet);

// Share of a body's area that the smallest features taken out of a contour
// too finely divided for the collocation may cut off in all.
constexpr float kFeatureArea = 1.0e-3f;

// Area of the triangle that corner i of the polygon X, Y (n corners) cuts
// off with its two neighbours.
float corner_area(const rec::KOOR& k, int n, int i) {
    const int a = i == 1 ? n : i - 1, b = i == n ? 1 : i + 1;
    return 0.5f *
           std::fabs((k.X(i) - k.X(a)) * (k.Y(b) - k.Y(a)) - (k.X(b) - k.X(a)) * (k.Y(i) - k.Y(a)));
}

// True where the contour turns back along itself at corner i: such a
// contour stays the failure it is, it is not mended by taking the corner out.
bool turns_back(const rec::KOOR& k, int n, int i) {
    const int a = i == 1 ? n : i - 1, b = i == n ? 1 : i + 1;
    const float ux = k.X(i) - k.X(a), uy = k.Y(i) - k.Y(a);
    const float vx = k.X(b) - k.X(i), vy = k.Y(b) - k.Y(i);
    const float cross = ux * vy - uy * vx, dot = ux * vx + uy * vy;
    return dot < 0.0f && std::fabs(cross) <= 1.0e-3f * std::hypot(ux, uy) * std::hypot(vx, vy);
}

// The corner that cuts off the least area (the first of equals), or 0 where
// every corner turns back.
int smallest_corner_index(const rec::KOOR& k, int n) {
    int best = 0;
    for (int i = 1; i <= n; ++i) {
        if (turns_back(k, n, i)) continue;
        if (best == 0 || corner_area(k, n, i) < corner_area(k, n, best)) best = i;
    }
    return best;
}

// The area it cuts off; infinite where there is none to take out.
float smallest_corner(const rec::KOOR& k, int n) {
    const int i = smallest_corner_index(k, n);
    return i > 0 ? corner_area(k, n, i) : std::numeric_limits<float>::infinity();
}

// Takes that corner out; returns the corners left.
int remove_smallest_corner(rec::KOOR& k, int n) {
    for (int i = smallest_corner_index(k, n); i < n; ++i) {
        k.X(i) = k.X(i + 1);
        k.Y(i) = k.Y(i + 1);
    }
    return n - 1;
}

// The boundary collocation of the polygon in its principal axes; false when
// the polygon has no usable contour or its subdivision aborted (NDA negative):
// the failed-solution values stand then. A quiet one whose subdivision would
// overrun reports nothing, leaves NDA and sets `overran`.
bool collocation(AnalysisState& s, int N, bool quiet = false, bool* overran = nullptr) {
    rec::KOOR& k = s.koor;
    rec::TOST& t = s.tost;
    auto failed = [&t]() {
        t.TWS = -10.0f;
        t.TWM = -1.0f;
    };
    // The contour is subdivided and solved without its sides of zero length
    // (a repeated corner): such a side carries no boundary element and has no
    // direction for the offset contour. The caller's polygon keeps its count.
    const int NC = drop_zero_sides(k, N);
    if (NC < 3) {
        failed();
        return false;
    }
    // A contour that the collocation cannot take (small steps whose short
    // sides each take pieces of their own, more than it holds, or pieces so
    // short against the others that its rows fail) is solved without its
    // smallest features: the corners that cut off the least area are taken
    // out one at a time, up to kFeatureArea of the body's area in all, until
    // it is solved. A feature that small does not count for the constant.
    // Only where that is not enough is the failure of the whole contour
    // reported as before.
    const rec::KOOR given = k;
    const rec::QUER moments = s.quer;
    const float budget = kFeatureArea * std::fabs(s.quer.F);
    float removed = 0.0f;
    int n = NC;
    bool over = false;
    for (;;) {
        k.NN = n;
        if (n < NC) YPSI(s.quer, k.X, k.Y, n + 1, 1);
        over = !subdivide(s, true);
        if (!over) {
            if (finite_elements(s.rawe)) {
                solve_system(s, true);
                if (t.TWS != -10.0f || t.TWM != -1.0f) break;
            } else {
                failed();
            }
        }
        const float cut = n > 3 ? smallest_corner(k, n) : budget + 1.0f;
        if (!(removed + cut <= budget)) {
            // The whole contour, with the reports of its failure.
            k = given;
            k.NN = NC;
            s.quer = moments;
            bool subdivided = false;
            if (quiet) {
                subdivided = subdivide(s, true);
                if (!subdivided && overran != nullptr) *overran = true;
            } else {
                subdivided = subdivide(s, false) && s.einaus.NDA >= 0;
            }
            if (!subdivided || !finite_elements(s.rawe)) {
                // An overrun (reported unless quiet, NDA negated), or a
                // contour that turns back on itself and has no offset contour.
                if (s.einaus.NDA >= 0) failed();
                k.NN = N;
                return false;
            }
            LOESEN(s);
            k.NN = N;
            return true;
        }
        removed += cut;
        n = remove_smallest_corner(k, n);
    }
    s.quer = moments;
    k.NN = N;
    return true;
}

// The polygon NN, XX, YY of KOOR in its principal axes: centroid XST, YST and
// angle PHIT of TOST, corners X, Y of KOOR and their moments in QUER. False
// when it has no area.
bool principal_axes(AnalysisState& s, int N) {
    rec::KOOR& k = s.koor;
    rec::TOST& t = s.tost;
    rec::QUER& q = s.quer;
    const int N1 = N + 1;
    // The centroidal moments are formed about the first corner: about a distant
    // origin they would be small differences of large moments.
    const float x0 = k.XX(1);
    const float y0 = k.YY(1);
    for (int i = 1; i <= N; ++i) {
        k.X(i) = k.XX(i) - x0;
        k.Y(i) = k.YY(i) - y0;
    }
    YPSI(q, k.X, k.Y, N1, 1);
    if (q.F == 0.0f || !std::isfinite(q.F) || !std::isfinite(q.X1) || !std::isfinite(q.Y1)) {
        return false;
    }
    const float xs = q.X1 / q.F;
    const float ys = q.Y1 / q.F;
    t.XST = xs + x0;
    t.YST = ys + y0;
    k.XX(N1) = k.XX(1);
    k.YY(N1) = k.YY(1);
    const float AIXS = q.Y2 - q.F * ys * ys;
    const float AIYS = q.X2 - q.F * xs * xs;
    const float AIXYS = q.X1Y1 - q.F * xs * ys;
    const float PI = s.steu.PI;
    if (!coincide(AIYS, AIXS, 0.01f)) {
        t.PHIT = 0.5f * std::atan(2.0f * AIXYS / (AIYS - AIXS));
    } else if (AIXYS > 0.0f) {
        t.PHIT = PI / 4.0f;
    } else if (AIXYS < 0.0f) {
        t.PHIT = -PI / 4.0f;
    } else {
        t.PHIT = 0.0f;
    }
    // The principal-axis corners from the corners relative to the first one
    // and the centroid relative to it: the stored centroid XST, YST, rounded
    // to the body's place in the plane, would shift them by that rounding.
    KOTR(k.X, k.Y, k.X, k.Y, N, t.PHIT, xs, ys);
    YPSI(q, k.X, k.Y, N1, 1);
    return true;
}

// Torsion constant J and shear centre XM, YM (principal axes of the body) of
// a stepped slender body: each core around its steps by collocation, the
// strips between and beyond the cores by thin-walled theory (`fit`). The
// cores are short, so the collocation resolves them; their cut faces are
// taken as blunt ends, whose loss the strips give back. The solver records of
// the body are kept. False when a core cannot be solved.
bool stepped_core(AnalysisState& s, int N, const SlenderFit& fit, float& J, float& XM, float& YM) {
    rec::KOOR& k = s.koor;
    rec::TOST& t = s.tost;
    const rec::KOOR body = k;
    const rec::QUER moments = s.quer;
    const rec::TOST results = t;
    const int LTO = s.steu.LTO;
    const int NDA = s.einaus.NDA;
    s.steu.LTO = 0;
    bool solved = fit.cores > 0;
    float Jc = 0.0f, xc = 0.0f, yc = 0.0f;
    for (int c = 1; c <= fit.cores && solved; ++c) {
        // Below kStepLarge the core's own thin-walled reading keeps a share.
        const float w = fit.core_share(c);
        solved = false;
        const int n = clip_between(body.X, body.Y, N, fit.along_x, fit.core0(c), fit.core1(c), k.XX,
                                   k.YY, 13);
        if (n < 3) break;
        k.NN = n;
        if (principal_axes(s, n) && collocation(s, n) && t.TWS > 0.0f && t.TWM > 0.0f &&
            std::fabs(t.TWS / t.TWM - 1.0f) <= 0.05f) {
            const float Ji = w * fit.core_thin(c) + (1.0f - w) * 0.5f * (t.TWS + t.TWM);
            float x = 0.0f, y = 0.0f;
            KOTR_1(t.XM, t.YM, x, y, -t.PHIT, 0.0f, 0.0f);
            Jc += Ji;
            xc += Ji * (x + t.XST);
            yc += Ji * (y + t.YST);
            solved = std::isfinite(Jc) && std::isfinite(xc) && std::isfinite(yc);
        }
    }
    s.steu.LTO = LTO;
    // A subdivision of a core that overran is no abort of the body.
    s.einaus.NDA = NDA;
    k = body;
    s.quer = moments;
    t = results;
    if (!solved) return false;
    J = Jc + fit.arms;
    XM = (xc + fit.arms * fit.armsX) / J;
    YM = (yc + fit.arms * fit.armsY) / J;
    return J > 0.0f && std::isfinite(J);
}

}  // namespace

void TORPOT(AnalysisState& s) {
    potential_torsion(s, true);
}

void potential_torsion(AnalysisState& s, bool slender_rule) {
    rec::KOOR& k = s.koor;
    rec::TOST& t = s.tost;
    const int N = k.NN;
    if (N < 3 || N > 13 || !principal_axes(s, N)) {
        // No area to solve for: no centroid, no principal axes.
        t.TWS = -10.0f;
        t.TWM = -1.0f;
        return;
    }
    const float PI = s.steu.PI;
    const int LTO = s.steu.LTO;

    // A straight slender body: from kSlenderFrom on the thin-walled constant,
    // exact in that limit, stands for both estimates. Below it the collocation
    // gives way to it gradually: across the band from kSlenderBlend, and from
    // kSlenderCheck on where the collocation is off the thin-walled constant.
    // A body with a step in its thickness takes, in place of the thin-walled
    // constant, a core around each group of steps by collocation with the
    // strips between and beyond the cores by thin-walled theory; where a core
    // cannot be solved, the collocation of the whole body keeps the share the
    // steps take away.
    SlenderFit fit;
    const float lambda = slender_rule ? slender_torsion(k.X, k.Y, N, fit) : 0.0f;
    float J = fit.J, xm = fit.XM, ym = fit.YM, keep = 1.0f;
    if (lambda > 0.0f && fit.straight < 1.0f) {
        float Js = 0.0f, xs = 0.0f, ys = 0.0f;
        if (fit.arms > 0.0f && stepped_core(s, N, fit, Js, xs, ys)) {
            const float w = fit.straight;
            J = w * J + (1.0f - w) * Js;
            xm = w * xm + (1.0f - w) * xs;
            ym = w * ym + (1.0f - w) * ys;
        } else {
            keep = fit.straight;
        }
    }
    if (lambda > 0.0f && keep >= 1.0f && slender_share(lambda, 0.0f) >= 1.0f) {
        t.TWS = J;
        t.TWM = J;
        t.XM = xm;
        t.YM = ym;
    } else {
        // A slender body whose contour has more pieces than the collocation
        // can take, even without its smallest features, is read as if its
        // collocation had failed: the thin-walled reading stands, never
        // nothing. Without such a reading the overrun aborts as reported.
        bool overran = false;
        if (!collocation(s, N, lambda > 0.0f && keep > 0.0f, &overran) && !overran) return;
        if (lambda > 0.0f) {
            // A failed collocation (TWS = -10, TWM = -1) leaves the
            // thin-walled constant alone.
            const bool failed = !(t.TWS > 0.0f && t.TWM > 0.0f);
            // How far the collocation is off: the larger distance of its
            // estimates from the thin-walled constant, and their own spread.
            const float off = failed ? std::numeric_limits<float>::infinity()
                                     : (std::fmax(std::fabs(t.TWS - J), std::fabs(t.TWM - J)) +
                                        std::fabs(t.TWS - t.TWM)) /
                                           J;
            const float w =
                failed ? (keep > 0.0f ? 1.0f : 0.0f) : keep * slender_share(lambda, off);
            if (w > 0.0f) {
                t.TWS = w * J + (1.0f - w) * t.TWS;
                t.TWM = w * J + (1.0f - w) * t.TWM;
                t.XM = w * xm + (1.0f - w) * t.XM;
                t.YM = w * ym + (1.0f - w) * t.YM;
            }
        }
    }

    if (LTO >= 4) {
        put(s, "(/,6X,'Lage Hauptachsensystem')");
        put(s, "(6X,22('-'))");
        put(s, "(6X,'Schwerpunkt',10X,'yS =',F12.7,'     zS =',F12.7)", {t.XST, t.YST});
        put(s, "(6X,'Winkel',14X,'Phi =',F12.7,8X,'=',F12.7)", {t.PHIT, t.PHIT * 180.0f / PI});
        scroll_if_screen(s);
    }
    if (t.TWM <= 0.0f) return;
    KOTR_1(t.XM, t.YM, t.XME, t.YME, -t.PHIT, 0.0f, 0.0f);
    if (LTO >= 4) {
        put(s, "(6X,'Schubmittelpunkt     yM =',F12.7,'     zM =',F12.7)", {t.XM, t.YM});
        put(s, "(6X,'um Phi rückgedreht',7X,F12.7,9X,F12.7)", {t.XME, t.YME});
        put(s, "(/)");
        scroll_if_screen(s);
    }
    t.XME = t.XME + t.XST;
    t.YME = t.YME + t.YST;
}

// ---------------------------------------------------------------- contour subdivision

void TEILEN(AnalysisState& s) {
    subdivide(s, false);
}

namespace {

// TEILEN; a quiet subdivision that would overrun returns false without its
// report and without negating NDA. True otherwise.
bool subdivide(AnalysisState& s, bool quiet) {
    rec::KOOR& k = s.koor;
    rec::TEIL& te = s.teil;
    rec::ALDI& a = s.aldi;
    rec::RAWE& r = s.rawe;
    const int N = k.NN;
    k.X(N + 1) = k.X(1);
    k.Y(N + 1) = k.Y(1);
    k.X(N + 2) = k.X(2);
    k.Y(N + 2) = k.Y(2);

    float UM = 0.0f;
    for (int I = 1; I <= N; ++I) {
        const float dx = k.X(I + 1) - k.X(I);
        const float dy = k.Y(I + 1) - k.Y(I);
        a.SL(I) = std::sqrt(dx * dx + dy * dy);
        UM += a.SL(I);
    }

    // Target number of pieces: the first of 60, 70, 80, 90 that divides the
    // perimeter into whole numbers, else 60.
    int K = te.KK(16);
    {
        int cand = te.KK(16);
        for (int tries = 0; tries < 4; ++tries) {
            const float qt = UM / static_cast<float>(cand);
            if (qt == std::trunc(qt)) {
                K = cand;
                break;
            }
            cand += 10;
        }
    }

    float DS = UM / static_cast<float>(K);
    int ISK = 0;
    for (;;) {
        // Distribution of the pieces over the sides with the piece length DS.
        bool restart = false;
        ISK = 0;
        for (int I = 1; I <= N; ++I) {
            const float AK = a.SL(I) / DS;
            int KS = platform::itrunc(AK);
            if (AK - static_cast<float>(KS) > 0.5f) KS = KS + 1;
            if (KS < 2) {
                if (K < 90) {
                    K += 10;
                    DS = UM / static_cast<float>(K);
                    restart = true;
                    break;
                }
                KS = 2;
            }
            a.STR(I) = a.SL(I) / static_cast<float>(KS);
            te.KK(I) = KS;
            ISK += KS;
        }
        if (restart) continue;

        const int T = ISK + N + N / 2 - te.KMAX;
        if (T < 0) {
            float smax = 0.0f, smin = 0.0f;
            int imax = 0, imin = 0;
            MIMA(a.STR, N, smax, smin, imax, imin);
            const float UNT = (smax - smin) / smax;
            if (UNT > 0.2f) {
                // Refine on the side with the most pieces (then the longer, then the first).
                int J = 1;
                for (int I = 2; I <= N; ++I) {
                    if (te.KK(I) > te.KK(J) || (te.KK(I) == te.KK(J) && a.SL(I) > a.SL(J))) J = I;
                }
                DS = a.SL(J) / static_cast<float>(te.KK(J) + 2);
                continue;
            }
        } else if (T > 0 && ISK > te.KMAX) {
            if (quiet) return false;
            put(s, "(//,14X,'***** Abbruch im UP TEILEN *****')");
            put(s, "(6X,'DIMENSIONIERUNG FÜR KONTURUNTERTEILUNG ZU KLEIN')");
            put(s, "(7X,'VORGESEHEN = 99, VORHANDEN =',I4)", {ISK});
            put(s, "(/,13X,'SEITEN',6X,'UNTER',5X,'STREIFEN')");
            put(s, "(6X,'NR',5X,'LÄNGE',6X,'TEILUNG',5X,'BREITE',/)");
            side_rows(s, N);
            scroll_if_screen(s);
            s.einaus.NDA = -s.einaus.NDA;
            return true;
        }
        break;
    }

    // Offset contour: every side moved by D to the right of its direction of
    // travel, which is outside for the positive sense.
    // The elements of a side far shorter than the mean piece (a small step in
    // a long body) would see their collocation points from an offset of their
    // own size, under far less than the half turn the row check asks for: the
    // offset is kept to a twentieth of the shortest piece.
    float D = 0.01f * UM / static_cast<float>(ISK);
    for (int I = 1; I <= N; ++I) D = std::fmin(D, 0.05f * a.STR(I));
    float DWA = std::atan2(k.Y(2) - k.Y(1), k.X(2) - k.X(1));
    for (int I = 2; I <= N + 1; ++I) {
        const float xi = k.X(I - 1), yi = k.Y(I - 1);
        const float xj = k.X(I), yj = k.Y(I);
        const float xk = k.X(I + 1), yk = k.Y(I + 1);
        const float WA = std::atan2(yk - yj, xk - xj);
        const float DXI = xj - xi, DYI = yj - yi;
        const float DXK = xk - xj, DYK = yk - yj;
        const float WI = std::sqrt(DXI * DXI + DYI * DYI);
        const float WK = std::sqrt(DXK * DXK + DYK * DYK);
        // A corner where the contour goes on straight (within 1e-4 rad, rounding of
        // collinear corners included) is moved along the side normal; the crossing
        // of the moved sides would divide by a vanishing DIV there.
        const bool straight = WA == DWA || (std::fabs(DXI * DYK - DYI * DXK) <= 1.0e-4f * WI * WK &&
                                            DXI * DXK + DYI * DYK > 0.0f);
        if (straight) {
            a.P(I) = xj + D * std::sin(WA);
            a.Q(I) = yj - D * std::cos(WA);
        } else {
            const float DIV = xi * (yj - yk) + xj * (yk - yi) + xk * (yi - yj);
            a.P(I) = (xj * DIV + D * DXI * WK - D * DXK * WI) / DIV;
            a.Q(I) = (yj * DIV + D * DYI * WK - D * DYK * WI) / DIV;
        }
        DWA = WA;
    }
    a.P(1) = a.P(N + 1);
    a.Q(1) = a.Q(N + 1);

    // Elements, collocation points and the boundary values of the shear-centre
    // problem: minus the contour integrals of y^2 dx and x^2 dy from corner 1.
    int M = 0;
    r.RWX = 0.0f;
    r.RWY = 0.0f;
    float sx = 0.0f, sy = 0.0f;
    for (int I = 1; I <= N; ++I) {
        const float xI = k.X(I), yI = k.Y(I);
        const float DX = k.X(I + 1) - xI;
        const float DY = k.Y(I + 1) - yI;
        const float DXJ = a.P(I + 1) - a.P(I);
        const float DYJ = a.Q(I + 1) - a.Q(I);
        const float RR = std::sqrt(DXJ * DXJ + DYJ * DYJ);
        const int n = te.KK(I);
        const float fn = static_cast<float>(n);
        const float DELTA = DX / fn, TETA = DY / fn;
        const float DELJ = DXJ / fn, TETJ = DYJ / fn;
        const float BRM = std::sqrt(DELJ * DELJ + TETJ * TETJ);
        const float SINA = DYJ / RR, COSA = DXJ / RR;
        float XR = -0.5f * DELTA, YR = -0.5f * TETA;
        float XL = -0.5f * DELJ, YL = -0.5f * TETJ;
        for (int j = 1; j <= n; ++j) {
            XR += DELTA;
            YR += TETA;
            XL += DELJ;
            YL += TETJ;
            M = M + 1;
            r.SA(M) = SINA;
            r.CA(M) = COSA;
            r.BR(M) = BRM;
            r.UR(M) = xI + XR;
            r.VR(M) = yI + YR;
            r.UL(M) = a.P(I) + XL;
            r.VL(M) = a.Q(I) + YL;
            r.RY(M) = -YR * (XR * XR / 3.0f + xI * xI + xI * XR) - sy;
            r.RX(M) = -XR * (YR * YR / 3.0f + yI * yI + yI * YR) - sx;
        }
        const float DXY = xI * k.Y(I + 1) - yI * k.X(I + 1);
        r.RWX = r.RWX - DXY * (sx + DX * (DY * DY / 12.0f + DY * yI / 3.0f + yI * yI / 2.0f));
        r.RWY = r.RWY - DXY * (sy + DY * (DX * DX / 12.0f + DX * xI / 3.0f + xI * xI / 2.0f));
        sy = sy + DY * (DX * DX / 3.0f + xI * xI + DX * xI);
        sx = sx + DX * (DY * DY / 3.0f + yI * yI + DY * yI);
    }
    r.M = M;

    const int LTO = s.steu.LTO;
    if (LTO > 3) {
        // Page start: the page-break record in a result file, an empty line on screen.
        if (s.units.is_console(s.einaus.NDA)) {
            put(s, "()");
        } else {
            s.units.page_break(s.einaus.NDA);
        }
        put(s, "(10X,'ZWISCHENWERTE FÜR TORSIONSBERECHNUNGEN')");
        put(s, "(10X,38('='))");
        put(s, "(/,6X,'Konturunterteilung')");
        put(s, "(6X,18('-'))");
        put(s, "(13X,'Seiten',6X,'Unter',5X,'Streifen')");
        put(s, "(6X,'NR',5X,'länge',6X,'teilung',5X,'breite')");
        side_rows(s, N);
        scroll_if_screen(s);
    }
    if (LTO > 4) {
        put(s, "(/,6X,'Randwerte für Schubmittelpunkt')");
        put(s, "(6X,30('-'))");
        put(s, "(15X,'vR',9X,'wR',9X,'PHIRy',10X,'PHIRz')");
        for (int m = 1; m <= M; ++m) {
            put(s, "(I9,2F11.5,2E15.5)", {m, r.UR(m), r.VR(m), r.RX(m), r.RY(m)});
        }
        scroll_if_screen(s);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- influence matrix and solution

void LOESEN(AnalysisState& s) {
    solve_system(s, false);
}

namespace {

// LOESEN; a quiet one writes no report of a defective row or a singular
// matrix (the failed-solution values stand all the same).
void solve_system(AnalysisState& s, bool quiet) {
    rec::RAWE& r = s.rawe;
    rec::MATR& mt = s.matr;
    rec::TOST& t = s.tost;
    const rec::QUER& q = s.quer;
    const int M = r.M;
    const int LTO = s.steu.LTO;
    const float PI = s.steu.PI;
    float* A = mt.A.data();

    // Influence of element J at collocation point I: the angle under which the
    // point sees the element. Filled by columns, which are contiguous.
    for (int J = 1; J <= M; ++J) {
        const float ul = r.UL(J), vl = r.VL(J), ca = r.CA(J), sa = r.SA(J), b = r.BR(J);
        const float bq = b * b * 0.25f;
        float* col = A + static_cast<std::size_t>(J - 1) * kLead;
        for (int I = 1; I <= M; ++I) {
            const float dx = r.UR(I) - ul;
            const float dy = r.VR(I) - vl;
            const float u = dx * ca + dy * sa;
            const float v = dy * ca - dx * sa;
            col[I - 1] = std::atan2(v * b, u * u + v * v - bq);
        }
    }
    for (int I = 1; I <= M; ++I) {
        float sum = 0.0f;
        for (int J = 1; J <= M; ++J) sum += A[static_cast<std::size_t>(J - 1) * kLead + (I - 1)];
        mt.DIAG(I) = sum;
    }

    if (LTO > 3) {
        put(s, "(/,6X,'Zeilenkontrolle der Koeffizientenmatrix')");
        put(s, "(6X,15F8.4)", list(mt.DIAG, M));
        put(s, "(/,6X,'Diagonalelemente')");
        fields::Values d;
        for (int I = 1; I <= M; ++I) d.emplace_back(mt.A(I, I));
        put(s, "(6X,15F8.4)", d);
        scroll_if_screen(s);
    }

    // Row check: the angles of a sound row add up to 2 pi, and its own element,
    // seen from just beside its middle, subtends nearly pi.
    for (int I = 1; I <= M; ++I) {
        const bool sound =
            std::fabs(mt.DIAG(I) * 0.5f / PI - 1.0f) <= 0.001f && mt.A(I, I) >= 0.875f * PI;
        if (sound) continue;
        if (quiet) {
            t.TWS = -10.0f;
            t.TWM = -1.0f;
            return;
        }
        page_test(s, 3);
        put(s,
            "(/,6X,'DEFEKTE MATRIXZEILE NR.',I3,'   ZEILENSUMME =',F7.4,"
            "'   DIAGONALELEMENT =',F7.4,/)",
            {I, mt.DIAG(I), mt.A(I, I)});
        page_count(s, 3);
        if (LTO > 4) {
            fields::Values row;
            for (int J = 1; J <= M; ++J) row.emplace_back(mt.A(I, J));
            put(s, "(/,6X,15F8.4)", row);
            put(s, "(//)");
        }
        scroll_if_screen(s);
        t.TWS = -10.0f;
        t.TWM = -1.0f;
        return;
    }

    int MIST = 0;
    BTRIAN(s, M, r.RX, 0.0f, MIST);
    if (MIST > 0) {
        if (!quiet) {
            put(s, "(//,10X,'**** MATRIX BEI ERMITTLUNG DER',' TORSIONSWERTE IST SINGULÄR ****')");
            scroll_if_screen(s);
        }
        t.TWS = -10.0f;
        t.TWM = -1.0f;
        return;
    }

    // Shear centre.
    BRUECK(s, M, r.RX, r.QX);
    BNEURS(s, M, r.RY);
    BRUECK(s, M, r.RY, r.QY);
    float VOLX = 0.0f, VOLY = 0.0f;
    VOLUM(s, VOLX, VOLY);
    t.XM = (2.0f * VOLX - r.RWX - q.X1Y2) / (2.0f * q.Y2);
    t.YM = (2.0f * VOLY - r.RWY - q.X2Y1) / (2.0f * q.X2);
    const float XMWL = -q.X1Y2 / q.Y2;
    const float YMWL = -q.X2Y1 / q.X2;
    if (LTO > 4) {
        put(s, "(//,6X,'Ladungen für Schubmittelpunkt')");
        put(s, "(6X,29('-'))");
        put(s, "(15X,'vL',9X,'wL',11X,'Qy',13X,'Qz')");
        for (int m = 1; m <= M; ++m) {
            put(s, "(I9,2F11.5,2E15.5)", {m, r.UL(m), r.VL(m), r.QX(m), r.QY(m)});
        }
        scroll_if_screen(s);
    }

    // Torsion constant: boundary values the squared distance from the centroid
    // and from the shear centre.
    for (int I = 1; I <= M; ++I) {
        r.RX(I) = r.UR(I) * r.UR(I) + r.VR(I) * r.VR(I);
        const float du = r.UR(I) - t.XM;
        const float dv = r.VR(I) - t.YM;
        r.RY(I) = du * du + dv * dv;
    }
    BNEURS(s, M, r.RX);
    BRUECK(s, M, r.RX, r.QX);
    BNEURS(s, M, r.RY);
    BRUECK(s, M, r.RY, r.QY);
    float VOLTWS = 0.0f, VOLTWM = 0.0f;
    VOLUM(s, VOLTWS, VOLTWM);
    t.TWS = VOLTWS - q.X2 - q.Y2;
    t.TWM = VOLTWM - q.F * (t.YM * t.YM + t.XM * t.XM) - q.X2 - q.Y2;

    if (LTO > 3) {
        if (LTO > 4) {
            put(s, "(/,6X,'Randwerte und Ladungen für Torsionswiderstand')");
            put(s, "(6X,46('-'))");
            put(s, "(15X,'PHIRS',10X,'PHIRM',12X,'QS',13X,'QM')");
            for (int m = 1; m <= M; ++m) {
                const float phs = r.UR(m) * r.UR(m) + r.VR(m) * r.VR(m);
                const float du = r.UR(m) - t.XM;
                const float dv = r.VR(m) - t.YM;
                const float phm = du * du + dv * dv;
                put(s, "(I9,4E15.5)", {m, phs, phm, r.QX(m), r.QY(m)});
            }
        }
        put(s, "(//,6X,'für Schubmittelpunkt')");
        put(s, "(6X,20('-'))");
        put(s, "(6X,'Konturintegrale     RWy =',1P,E12.3,'    RWz =',E12.3)", {r.RWX, r.RWY});
        put(s, "(6X,'Volumenintegrale   VOLy =',1P,E12.3,'   VOLz =',E12.3)", {VOLX, VOLY});
        put(s, "(6X,'Flächenintegrale     Iy =',1P,E12.3,'     Iz =',E12.3)", {q.Y2, q.X2});
        put(s, "(25X,'Y1Z2 =',1P,E12.3,'   Y2Z1 =',E12.3)", {q.X1Y2, q.X2Y1});
        put(s, "(6X,'SMP WLASSOW',10X,'yM =',F12.7,'     zM =',F12.7)", {XMWL, YMWL});
        put(s, "(/,6X,'für Torsionswiderstand')");
        put(s, "(6X,22('-'))");
        put(s, "(6X,'Volumenintegrale VOLTWS =',1P,E12.3,' VOLTWM =',E12.3)", {VOLTWS, VOLTWM});
        put(s, "(6X,'Fläche des Betondruckkörpers A =',1P,E12.3)", {q.F});
        scroll_if_screen(s);
    }
}

}  // namespace

void BTRIAN(AnalysisState& s, int N, Span1<float> R, float EPS, int& ID) {
    rec::MATR& mt = s.matr;
    if (N < 1 || N > kLead) throw InternalError("BTRIAN: order out of range");
    float* A = mt.A.data();
    auto col = [A](int j) { return A + static_cast<std::size_t>(j - 1) * kLead - 1; };
    int* KONTR = mt.KONTR.data() - 1;
    float* rr = &R(1) - 1;
    (void)R(N);  // the right-hand side holds N values

    for (int J = 1; J <= N; ++J) KONTR[J] = -(N + 1);
    float AM = -1.0f;
    ID = -1;
    int L = 0;
    std::array<int, kLead> open{};                // rows not yet used as pivot rows, ascending
    std::array<std::int32_t, kLead> open_mask{};  // of row J at J - 1: all bits where open
    for (int k = 1; k <= N; ++k) {
        int nopen = 0;
        for (int J = 1; J <= N; ++J) {
            const bool is_open = KONTR[J] < 0;
            if (is_open) open[static_cast<std::size_t>(nopen++)] = J;
            open_mask[static_cast<std::size_t>(J - 1)] = is_open ? -1 : 0;
        }
        float* ck = col(k);
        if (AM <= EPS) {
            // The pivot of the previous column was too small: it is not eliminated.
            ID = ID + 1;
        } else {
            // Eliminate column k - 1 with pivot row L; the rows are independent of
            // each other, so the updates run column by column.
            float* cp = col(k - 1);
            const float piv = mt.DIAG(L);
            for (int o = 0; o < nopen; ++o) {
                const int J = open[static_cast<std::size_t>(o)];
                cp[J] = cp[J] / piv;
            }
            for (int m = k; m <= N; ++m) {
                float* cm = col(m);
                eliminate_open_rows(cm + 1, cp + 1, cm[L], open_mask.data(), N);
            }
            for (int o = 0; o < nopen; ++o) {
                const int J = open[static_cast<std::size_t>(o)];
                rr[J] = rr[J] - cp[J] * rr[L];
            }
        }
        // Pivot of column k: the largest magnitude among the open rows; a later row
        // replaces the choice only when strictly larger.
        AM = -1.0f;
        for (int o = 0; o < nopen; ++o) {
            const int J = open[static_cast<std::size_t>(o)];
            const float v = std::fabs(ck[J]);
            if (v > AM) {
                AM = v;
                L = J;
            }
        }
        mt.DIAG(L) = ck[L];
        KONTR[k] = KONTR[k] + L;
        KONTR[L] = KONTR[L] + N + 1;
    }
    if (AM <= EPS) ID = ID + 1;
}

void BRUECK(AnalysisState& s, int N, Span1<const float> R, Span1<float> X) {
    rec::MATR& mt = s.matr;
    const float* A = mt.A.data();
    for (int k = N; k >= 1; --k) {
        const int L = mt.KONTR(k);
        float sum = R(L);
        for (int j = k + 1; j <= N; ++j) {
            sum = sum - A[static_cast<std::size_t>(j - 1) * kLead + (L - 1)] * X(j);
        }
        X(k) = sum / A[static_cast<std::size_t>(k - 1) * kLead + (L - 1)];
    }
}

void BNEURS(AnalysisState& s, int N, Span1<float> R) {
    rec::MATR& mt = s.matr;
    const float* A = mt.A.data();
    // Rows that are pivot rows of the columns done so far.
    std::array<bool, kLead + 1> pivot{};
    for (int k = 1; k <= N - 1; ++k) {
        const int L = mt.KONTR(k);
        pivot[static_cast<std::size_t>(L)] = true;
        const float rL = R(L);
        const float* ck = A + static_cast<std::size_t>(k - 1) * kLead - 1;
        for (int J = 1; J <= N; ++J) {
            if (!pivot[static_cast<std::size_t>(J)]) R(J) = R(J) - ck[J] * rL;
        }
    }
}

void VOLUM(AnalysisState& s, float& VOLX, float& VOLY) {
    const rec::RAWE& r = s.rawe;
    const rec::KOOR& k = s.koor;
    const int N = k.NN;
    if (N < 1 || N > 14) throw InternalError("VOLUM: corner count out of range");
    // The area integrals in double precision: the torsion constant is their
    // difference from the polar moment, small for a long body with a thin
    // part (a web beside a long thin haunch), and in single precision the
    // rounding of the terms scattered it by several per cent with the corner
    // the contour starts from and the last digits of the corners.
    double volx = 0.0, voly = 0.0;
    std::array<double, 16> x{}, y{};
    for (int I = 1; I <= r.M; ++I) {
        const double BI = 0.5 * static_cast<double>(r.BR(I));
        const double ca = static_cast<double>(r.CA(I)), sa = static_cast<double>(r.SA(I));
        const double ul = static_cast<double>(r.UL(I)), vl = static_cast<double>(r.VL(I));
        for (int c = 1; c <= N; ++c) {
            const double dx = static_cast<double>(k.X(c)) - ul;
            const double dy = static_cast<double>(k.Y(c)) - vl;
            x[static_cast<std::size_t>(c)] = ca * dx + sa * dy;
            y[static_cast<std::size_t>(c)] = ca * dy - sa * dx;
        }
        x[static_cast<std::size_t>(N + 1)] = x[1];
        y[static_cast<std::size_t>(N + 1)] = y[1];
        double RINT = 0.0;
        for (int c = 1; c <= N; ++c) {
            const auto i = static_cast<std::size_t>(c);
            RINT += side_term(x[i], y[i], x[i + 1], y[i + 1], BI);
        }
        volx += RINT * static_cast<double>(r.QX(I));
        voly += RINT * static_cast<double>(r.QY(I));
    }
    VOLX = static_cast<float>(volx);
    VOLY = static_cast<float>(voly);
}
