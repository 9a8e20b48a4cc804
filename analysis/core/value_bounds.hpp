// Bounds that both programs set on values of a data set, so that the section
// values and the steel values derived from them stay finite in single precision.
#pragma once

#include <cmath>

// The largest coordinate of a corner, bar or tendon [m]: 10 km either way from
// the origin. A section is computed about a point of its own, so its extent is
// what counts: within 2*10^4 m the polygon moments up to the sixth order (extent^7,
// about 10^30) and the bending stiffnesses stay far inside the single-precision
// range, while a section far from the origin (1 km and more) is still admitted.
inline constexpr float kLargestCoordinate = 1.0e4f;

// True for a coordinate [m] that a section may have.
inline bool coordinate_in_range(float v) {
    return std::fabs(v) <= kLargestCoordinate;
}

// True when a steel of modulus E and yield stress fy has a yield strain that the
// report can show in per mille: a modulus of 0, or one so small against the
// stress that fy / E leaves the single-precision range, has none.
inline bool yield_strain_finite(float E, float fy) {
    return E != 0.0f && std::isfinite(1000.0f * (fy / E));
}
