// Repeated corners of the concrete outline: a side of zero length carries no
// boundary and has no direction, so it is taken out once after reading.
#include "analysis/driver/repeated_corners.hpp"

#include <cmath>

#include "analysis/core/outline_check.hpp"

namespace {

bool repeated(float x1, float y1, float x2, float y2, double tol) {
    const double dx = static_cast<double>(x2) - static_cast<double>(x1);
    const double dy = static_cast<double>(y2) - static_cast<double>(y1);
    return std::sqrt(dx * dx + dy * dy) <= tol;
}

}  // namespace

void drop_repeated_corners(int& NB, Span1<float> XB, Span1<float> YB) {
    const int n0 = NB;
    const double tol = outline_point_tolerance(XB, YB, n0);
    int n = 0;
    for (int i = 1; i <= n0; ++i) {
        const int left = n0 - i;  // corners after this one
        if (n > 0 && n + 1 + left > 3 && repeated(XB(n), YB(n), XB(i), YB(i), tol)) continue;
        ++n;
        XB(n) = XB(i);
        YB(n) = YB(i);
    }
    while (n > 3 && repeated(XB(n), YB(n), XB(1), YB(1), tol)) --n;
    for (int i = n + 1; i <= n0; ++i) {
        XB(i) = 0.0f;
        YB(i) = 0.0f;
    }
    NB = n;
}
