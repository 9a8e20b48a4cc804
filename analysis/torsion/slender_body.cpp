// Thin-walled torsion of a slender straight body. The boundary collocation
// resolves a body's thickness only with a few elements on its short sides; for
// a long, thin body its constant, a small difference of large integrals, is
// then lost. Thin-walled theory is exact in that limit: the constant is the
// integral of t^3/3 along the body, less about 0.105 t^4 at each blunt end
// (the end loss of the rectangle series), and the shear centre lies on the
// mid-line where the t^3-weighted abscissae balance. It holds only where the
// thickness changes slowly along the body: a step (a flange with a piece of
// web, an upstand) carries torsion across the body that the integral along it
// cannot see. Such a body is read in pieces: a core around each group of its
// steps, short enough for the collocation, and the strips between and beyond
// the cores by thin-walled theory.
#include "analysis/torsion/slender_body.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "analysis/torsion/rectangle_moduli.hpp"

namespace {

constexpr int kMax = 13;            // corners of the solver polygon
constexpr int kClipMax = 15;        // corners of a compressed body
constexpr float kEndLoss = 0.105f;  // end correction per blunt end, times t^4
constexpr float kFlat = 1.0e-6f;    // sides across the axis, relative to the length
// End loss of a slanted end: a thickness that grows from the end face over a
// run of k times the growth loses 1/(1 + kEndRun k) of the loss of a blunt end
// of the full thickness (fitted to finite-difference solutions of slanted and
// pointed ends, runs of 0 to 4 thicknesses).
constexpr float kEndRun = 1.2f;

float dist(float ax, float ay, float bx, float by) {
    return std::hypot(bx - ax, by - ay);
}

float clamp01(float x) {
    return std::fmin(1.0f, std::fmax(0.0f, x));
}

float pow4(float t) {
    return (t * t) * (t * t);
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

// End loss, in units of kEndLoss, of an end whose face is t0 thick and whose
// thickness then runs to t1 over the length h.
float end_loss(float t0, float t1, float h) {
    float loss = pow4(t0);
    if (t1 > t0) loss += (pow4(t1) - pow4(t0)) / (1.0f + kEndRun * h / (t1 - t0));
    return loss;
}

// Length left to a strip of length s between a core and an end or another
// core: none up to `least`, then growing to s at twice `least`.
float shrunk(float s, float least) {
    if (!(s > least)) return 0.0f;
    return s >= 2.0f * least ? s : 2.0f * (s - least);
}

// A change of thickness from ta to tb beyond the taper over the length h,
// relative to the thinner side.
float step(float ta, float tb, float h) {
    const float excess = std::fabs(tb - ta) - kTaperSlope * h;
    if (!(excess > 0.0f)) return 0.0f;
    const float thin = std::fmin(ta, tb);
    return thin > 0.0f ? excess / thin : std::numeric_limits<float>::infinity();
}

}  // namespace

float slender_share(float lambda, float off) {
    const float blend = clamp01((lambda - kSlenderBlend) / (kSlenderFrom - kSlenderBlend));
    const float check = clamp01((lambda - kSlenderCheck) / (kSlenderChecked - kSlenderCheck));
    const float distrust = std::isfinite(off)
                               ? clamp01((off - kSlenderTrust) / (kSlenderDistrust - kSlenderTrust))
                               : 1.0f;
    return std::fmax(blend, check * distrust);
}

float slender_torsion(Span1<const float> X, Span1<const float> Y, int N, SlenderFit& fit,
                      float from) {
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
        fit = SlenderFit{};
        fit.J = value;
        fit.XM = along_x ? uc : vc;
        fit.YM = along_x ? vc : uc;
        fit.straight = 1.0f;
        fit.along_x = along_x;
        fit.lambda = L * L / A;
        return fit.lambda;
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

    // The thickness profile: across each interval between neighbouring
    // abscissae the same two sides are cut (every cut across the long axis
    // must meet the boundary in one piece), so the thickness t and the
    // mid-line c are linear there. Intervals of no length (a side across the
    // axis) are left out; the thickness steps there.
    const float flat = kFlat * L;
    float p0[kMax], p1[kMax], ta[kMax], tb[kMax], ca[kMax], cb[kMax];
    bool two[kMax];
    int nk = 0;
    for (int k = 0; k + 1 < m; ++k) {
        const float u0 = s[k], u1 = s[k + 1], h = u1 - u0;
        if (!(h > flat)) continue;
        const float um = 0.5f * (u0 + u1);
        // A cut meets the boundary in one piece (two sides) or in two (four
        // sides): a side across the axis that leans over the body beside it
        // (the side of a web piece leaning outward, or leaning a little under
        // the principal axes), or two legs with a slot between them. In two
        // pieces the thickness is the sum of both, and the interval is a step
        // that a core takes in, however long it is: the thin-walled integral
        // of the summed thickness would value two legs as one strip of both
        // thicknesses, and a web piece leaning by a millimetre or by its width
        // is read as its upright neighbour is.
        float lo[4] = {0.0f, 0.0f, 0.0f, 0.0f}, hi[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        int cut = 0;
        for (int i = 0; i < N; ++i) {
            const int j = (i + 1) % N;
            const float ua = u[i], ub = u[j];
            if (!((ua < um && ub > um) || (ua > um && ub < um))) continue;
            if (cut == 4) return 0.0f;
            const float f0 = (u0 - ua) / (ub - ua), f1 = (u1 - ua) / (ub - ua);
            lo[cut] = v[i] + f0 * (v[j] - v[i]);
            hi[cut] = v[i] + f1 * (v[j] - v[i]);
            ++cut;
        }
        if (cut != 2 && cut != 4) return 0.0f;
        // Order the crossings across the axis by their middle.
        for (int a = 1; a < cut; ++a) {
            for (int b = a; b > 0 && lo[b] + hi[b] < lo[b - 1] + hi[b - 1]; --b) {
                std::swap(lo[b], lo[b - 1]);
                std::swap(hi[b], hi[b - 1]);
            }
        }
        const int last = cut - 1;
        float t0 = lo[1] - lo[0], t1 = hi[1] - hi[0];
        if (cut == 4) {
            t0 += lo[3] - lo[2];
            t1 += hi[3] - hi[2];
        }
        two[nk] = cut == 4;
        p0[nk] = u0;
        p1[nk] = u1;
        ta[nk] = std::fabs(t0);
        tb[nk] = std::fabs(t1);
        ca[nk] = 0.5f * (lo[0] + lo[last]);
        cb[nk] = 0.5f * (hi[0] + hi[last]);
        ++nk;
    }
    if (nk == 0) return 0.0f;

    // Straightness over every interval longer than the thickness: the
    // mid-line's slope, less the half of the taper that a slanted face on one
    // side alone makes, is small.
    for (int k = 0; k < nk; ++k) {
        const float h = p1[k] - p0[k];
        if (h > std::fmax(ta[k], tb[k]) &&
            std::fabs(cb[k] - ca[k]) > kSlenderSlope * h + 0.5f * std::fabs(tb[k] - ta[k])) {
            return 0.0f;
        }
    }

    // Steps of the thickness: where it jumps between neighbouring intervals,
    // and where it changes faster than a taper inside the body (the first and
    // the last interval are its ends, which may be slanted or pointed).
    float worst = 0.0f, thickest = 0.0f;
    float step_from[2 * kMax], step_to[2 * kMax], step_size[2 * kMax];
    int steps = 0;
    auto note = [&](float size, float from_u, float to_u) {
        worst = std::fmax(worst, size);
        // A step up to kStepSmall leaves the strip a strip: it needs no core.
        if (!(size > kStepSmall)) return;
        step_from[steps] = from_u;
        step_to[steps] = to_u;
        step_size[steps] = size;
        ++steps;
    };
    for (int k = 0; k < nk; ++k) {
        thickest = std::fmax(thickest, std::fmax(ta[k], tb[k]));
        if (k > 0) note(step(tb[k - 1], ta[k], 0.0f), p0[k], p0[k]);
        if (k > 0 && k + 1 < nk) note(step(ta[k], tb[k], p1[k] - p0[k]), p0[k], p1[k]);
        // A body in two pieces side by side carries torsion across them that
        // the integral along the axis cannot see: a step of any size.
        if (two[k]) note(std::numeric_limits<float>::infinity(), p0[k], p1[k]);
    }
    const float share = clamp01((kStepLarge - worst) / (kStepLarge - kStepSmall));

    // The three-point Gauss rule integrates t^3 and u t^3 exactly over each
    // interval, or over the part of it between a and b.
    struct Sums {
        float I3 = 0.0f, U3 = 0.0f, V3 = 0.0f;
    };
    auto integrate = [&](float a, float b) {
        const float g = 0.7745967f;
        const float gw[3] = {5.0f / 18.0f, 8.0f / 18.0f, 5.0f / 18.0f};
        const float gx[3] = {-g, 0.0f, g};
        Sums r;
        for (int k = 0; k < nk; ++k) {
            const float h = p1[k] - p0[k];
            const float lo = std::fmax(a, p0[k]), hi = std::fmin(b, p1[k]);
            if (!(hi > lo)) continue;
            const float fa = (lo - p0[k]) / h, fb = (hi - p0[k]) / h;
            for (int q = 0; q < 3; ++q) {
                const float f = fa + 0.5f * (1.0f + gx[q]) * (fb - fa);
                const float t = ta[k] + f * (tb[k] - ta[k]);
                const float w = gw[q] * (hi - lo) * t * t * t;
                r.I3 += w;
                r.U3 += w * (p0[k] + f * h - umin);
                r.V3 += w * (ca[k] + f * (cb[k] - ca[k]));
            }
        }
        return r;
    };
    // Thickness at the abscissa x.
    auto thickness = [&](float x) {
        for (int k = 0; k < nk; ++k) {
            if (x >= p0[k] && x <= p1[k]) {
                return ta[k] + (x - p0[k]) / (p1[k] - p0[k]) * (tb[k] - ta[k]);
            }
        }
        return 0.0f;
    };

    const Sums all = integrate(umin, umin + L);
    if (!(all.I3 > 0.0f)) return 0.0f;
    // The end loss of each end from its face and the interval that follows
    // it: a blunt end loses 0.105 t^4, a slanted or pointed one less.
    const int e = nk - 1;
    const float loss_first = kEndLoss * end_loss(ta[0], tb[0], p1[0] - p0[0]);
    const float loss_last = kEndLoss * end_loss(tb[e], ta[e], p1[e] - p0[e]);
    const float value = all.I3 / 3.0f - loss_first - loss_last;
    if (!(value > 0.0f) || !std::isfinite(value)) return 0.0f;

    fit = SlenderFit{};
    fit.J = value;
    const float um = umin + all.U3 / all.I3;
    const float vm = all.V3 / all.I3;
    fit.XM = along_x ? um : vm;
    fit.YM = along_x ? vm : um;
    fit.straight = share;
    fit.along_x = along_x;
    if (share < 1.0f && steps > 0) {
        // A stepped body: a core reaches kCoreReach greatest thicknesses
        // beyond each group of steps, and one closer than that to an end
        // takes the end in; the strips between and beyond the cores are read
        // by thin-walled theory, each with its real end or a cut where it
        // meets a core. The steps are noted in ascending order.
        const float reach = kCoreReach * thickest;
        const float end = umin + L;
        int nc = 0;
        for (int i = 0; i < steps; ++i) {
            // A strip shorter than the reach between a core and an end, or
            // than a thickness between two cores, is taken into the core(s).
            // The strip shrinks to nothing over the same length again before
            // that, rather than vanishing at once: a core that takes in an
            // end, or two that merge, carry on the constant of the strip.
            float lo = step_from[i] - reach, hi = step_to[i] + reach;
            lo = umin + shrunk(lo - umin, reach);
            hi = end - shrunk(end - hi, reach);
            if (nc > 0) {
                const float gap = lo - fit.core1(nc);
                const float left = shrunk(gap, thickest);
                // The last core the fit holds takes in every step after it.
                if (!(left > 0.0f) || nc == kCoresMax) {
                    fit.core1(nc) = std::fmax(fit.core1(nc), hi);
                    fit.core_share(nc) = std::fmax(fit.core_share(nc), step_size[i]);
                    continue;
                }
                fit.core1(nc) += 0.5f * (gap - left);
                lo -= 0.5f * (gap - left);
            }
            ++nc;
            fit.core0(nc) = lo;
            fit.core1(nc) = hi;
            fit.core_share(nc) = step_size[i];
        }
        fit.cores = nc;
        for (int c = 1; c <= nc; ++c) {
            const float lo = fit.core0(c), hi = fit.core1(c);
            float thin = integrate(lo, hi).I3 / 3.0f;
            thin -= lo == umin ? loss_first : kEndLoss * pow4(thickness(lo));
            thin -= hi == end ? loss_last : kEndLoss * pow4(thickness(hi));
            fit.core_thin(c) = thin;
            fit.core_share(c) =
                clamp01((kStepLarge - fit.core_share(c)) / (kStepLarge - kStepSmall));
        }
        float arms = 0.0f;
        Sums at;
        float from_u = umin;
        for (int c = 1; c <= nc + 1; ++c) {
            const float to_u = c <= nc ? fit.core0(c) : end;
            if (to_u > from_u) {
                const Sums strip = integrate(from_u, to_u);
                arms += strip.I3 / 3.0f;
                arms -= from_u == umin ? loss_first : -kEndLoss * pow4(thickness(from_u));
                arms -= to_u == end ? loss_last : -kEndLoss * pow4(thickness(to_u));
                at.I3 += strip.I3;
                at.U3 += strip.U3;
                at.V3 += strip.V3;
            }
            if (c <= nc) from_u = fit.core1(c);
        }
        if (arms > 0.0f && std::isfinite(arms) && at.I3 > 0.0f) {
            const float su = umin + at.U3 / at.I3;
            const float sv = at.V3 / at.I3;
            fit.arms = arms;
            fit.armsX = along_x ? su : sv;
            fit.armsY = along_x ? sv : su;
        }
    }
    if (fit.arms == 0.0f) {
        // No strip outside the cores: one core, the whole body.
        fit.cores = 1;
        fit.core0(1) = umin;
        fit.core1(1) = umin + L;
    }
    // A core that takes in an end of the body is cut there beyond the body,
    // not at the rounded abscissa of its end, which would shave a sliver
    // off a leaning end face and leave a side of no length to the core.
    for (int c = 1; c <= fit.cores; ++c) {
        if (fit.core0(c) == umin) fit.core0(c) = umin - L;
        if (fit.core1(c) == umin + L) fit.core1(c) = umin + 2.0f * L;
    }
    fit.lambda = L * L / A;
    return fit.lambda;
}

int clip_between(Span1<const float> X, Span1<const float> Y, int N, bool along_x, float lo,
                 float hi, Span1<float> CX, Span1<float> CY, int max) {
    // Two passes of half-plane clipping, u >= lo then u <= hi, each keeping
    // the corners inside and adding the crossings of the sides with the cut.
    float u[kClipMax + 4], v[kClipMax + 4], w[kClipMax + 4], z[kClipMax + 4];
    if (N > kClipMax) return 0;
    for (int i = 0; i < N; ++i) {
        u[i] = along_x ? X(i + 1) : Y(i + 1);
        v[i] = along_x ? Y(i + 1) : X(i + 1);
    }
    int n = N;
    for (int pass = 0; pass < 2; ++pass) {
        const float c = pass == 0 ? lo : hi;
        const float sense = pass == 0 ? 1.0f : -1.0f;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const float di = sense * (u[i] - c), dj = sense * (u[j] - c);
            if (di >= 0.0f) {
                if (m >= kClipMax + 4) return 0;
                w[m] = u[i];
                z[m] = v[i];
                ++m;
            }
            if ((di >= 0.0f) != (dj >= 0.0f) && di != dj) {
                if (m >= kClipMax + 4) return 0;
                const float f = di / (di - dj);
                w[m] = c;
                z[m] = v[i] + f * (v[j] - v[i]);
                ++m;
            }
        }
        for (int i = 0; i < m; ++i) {
            u[i] = w[i];
            v[i] = z[i];
        }
        n = m;
    }
    if (n < 3 || n > max) return 0;
    for (int i = 0; i < n; ++i) {
        CX(i + 1) = along_x ? u[i] : v[i];
        CY(i + 1) = along_x ? v[i] : u[i];
    }
    return n;
}
