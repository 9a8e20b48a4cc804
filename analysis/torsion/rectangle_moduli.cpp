// Rectangle torsion constant and part moduli.
#include "analysis/torsion/rectangle_moduli.hpp"

#include <cmath>
#include <limits>

bool coincide(float a, float b, float tol) {
    if (b == 0.0f) return a == 0.0f;
    return std::fabs(a - b) <= tol * std::fabs(b);
}

float section_size(const rec::KOTO& ko) {
    if (ko.NN <= 0) return 0.0f;
    float ymin = ko.XR(1), ymax = ko.XR(1), zmin = ko.YR(1), zmax = ko.YR(1);
    for (int i = 2; i <= ko.NN && i <= 15; ++i) {
        ymin = std::fmin(ymin, ko.XR(i));
        ymax = std::fmax(ymax, ko.XR(i));
        zmin = std::fmin(zmin, ko.YR(i));
        zmax = std::fmax(zmax, ko.YR(i));
    }
    return std::fmax(ymax - ymin, zmax - zmin);
}

float body_thickness(const rec::KOTO& ko) {
    const int n = ko.NND < 15 ? ko.NND : 15;
    if (n < 3) return 0.0f;
    // About the first corner, so that a body far out keeps its digits.
    const float y0 = ko.XT(1), z0 = ko.YT(1);
    float area2 = 0.0f, perimeter = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const int j = i < n ? i + 1 : 1;
        const float ya = ko.XT(i) - y0, za = ko.YT(i) - z0;
        const float yb = ko.XT(j) - y0, zb = ko.YT(j) - z0;
        area2 += ya * zb - yb * za;
        perimeter += std::hypot(yb - ya, zb - za);
    }
    const float t = std::fabs(area2) / perimeter;
    return std::isfinite(t) ? t : 0.0f;
}

bool agree(float a, float b, float tol, float size) {
    const float ref = std::fabs(b);
    const float grid = 4.0f * std::numeric_limits<float>::epsilon() * ref;
    // Without a section size (no outline at hand) the plain relative test.
    const float base = size > 0.0f ? std::fmin(ref, size) : ref;
    return std::fabs(a - b) <= std::fmax(tol * base, grid);
}

void VENANT(float X1, float X2, float Y1, float Y2, float& ID) {
    const float D = std::fabs(Y1 - Y2);
    const float B = std::fabs(X2 - X1);
    if (D == 0.0f || B == 0.0f) {
        ID = 0.0f;
        return;
    }
    // Aspect ratio long over short side.
    float DB = D / B;
    if (B > D) DB = B / D;
    const float PI = 3.1415927f;
    const float E = 64.0f / (DB * (PI * PI * PI * PI * PI));
    float S = 0.0f;
    for (int n = 1; n <= 11; ++n) {
        const float m = static_cast<float>(2 * n - 1);
        S += std::tanh(m * PI * DB / 2.0f) / (m * m * m * m * m);
    }
    const float beta = 0.33333334f - E * S;
    ID = B <= D ? D * beta * B * B * B : B * beta * D * D * D;
}

void EMSKTG(AnalysisState& s, float RO, float RU, float& AO, float& AU, float& ESEK, float& ETAN) {
    const rec::VERF& v = s.verf;
    const rec::WERK& w = s.werk;
    AO = v.AE * (RO - v.DY);
    AU = v.AE * (RU - v.DY);
    // A bottom edge within 0.1 % of the neutral axis lies on it.
    if (v.DY != 0.0f && agree(RU, v.DY, 0.001f, section_size(s.koto))) AU = 0.0f;
    if (AO >= 0.0f) {
        // Top edge not compressed: the initial moduli.
        ESEK = w.EB;
        ETAN = w.B(1);
        return;
    }
    if (AU < 0.0f) {
        // Whole part compressed: means of the moduli at the two edge strains.
        ESEK = w.B(1) + 0.5f * (w.B(2) * (AO + AU) + w.B(3) * (AO * AO + AU * AU) +
                                w.B(4) * (AO * AO * AO + AU * AU * AU));
        ETAN = w.B(1) + 0.5f * (2.0f * w.B(2) * (AO + AU) + 3.0f * w.B(3) * (AO * AO + AU * AU) +
                                4.0f * w.B(4) * (AO * AO * AO + AU * AU * AU));
        return;
    }
    // Bottom edge at zero strain or in tension: the mean of the modulus at AO and
    // the initial modulus.
    ESEK = w.B(1) + 0.5f * (w.B(2) * AO + w.B(3) * (AO * AO) + w.B(4) * (AO * AO * AO));
    ETAN = w.B(1) +
           0.5f * (2.0f * w.B(2) * AO + 3.0f * w.B(3) * (AO * AO) + 4.0f * w.B(4) * (AO * AO * AO));
}
