// The runtime's number rules: nearest integer, truncation, transfer of sign.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

// Truncation towards zero that is defined for every value: NaN gives 0,
// values beyond the integer range clamp to its ends.
inline int itrunc(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}
inline int itrunc(float x) {
    return itrunc(static_cast<double>(x));
}

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline int nint(double x) {
    if (std::isnan(x)) return 0;
    // std::round, not floor(x + 0.5): the sum rounds 0.49999999999999994 up to 1.
    return itrunc(std::round(x));
}
inline int nint(float x) {
    return nint(static_cast<double>(x));
}

// Real truncated towards zero, kept as a real.
inline float aint(float x) {
    return std::trunc(x);
}
inline double aint(double x) {
    return std::trunc(x);
}

// |a| with the sign of b (b = 0 counts as positive).
inline float sign(float a, float b) {
    return b >= 0.0f ? std::fabs(a) : -std::fabs(a);
}
inline double sign(double a, double b) {
    return b >= 0.0 ? std::fabs(a) : -std::fabs(a);
}
inline int sign(int a, int b) {
    // The most negative integer has no positive counterpart; it clamps to the largest.
    if (a == std::numeric_limits<int>::min()) return b >= 0 ? std::numeric_limits<int>::max() : a;
    const int m = a < 0 ? -a : a;
    return b >= 0 ? m : -m;
}

}  // namespace platform

using platform::aint;
using platform::itrunc;
using platform::nint;
using platform::sign;
