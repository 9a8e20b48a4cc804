// Points of the section plane in double precision and the few measures the
// outline checks of both programs take of them.
#pragma once

#include <algorithm>
#include <cmath>

namespace plane {

struct Point {
    double y = 0.0;
    double z = 0.0;
};

// Twice the signed area of the triangle a, b, c: positive when c lies to the
// left of a-b as drawn with y to the right and z upwards.
inline double cross(const Point& a, const Point& b, const Point& c) {
    return (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y);
}

inline double distance(const Point& a, const Point& b) {
    return std::hypot(b.y - a.y, b.z - a.z);
}

// Distance of p from the side a-b (a point where a and b coincide).
inline double distance_to_side(const Point& p, const Point& a, const Point& b) {
    const double len2 = (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z);
    double t = len2 > 0.0 ? ((p.y - a.y) * (b.y - a.y) + (p.z - a.z) * (b.z - a.z)) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.y - a.y - t * (b.y - a.y), p.z - a.z - t * (b.z - a.z));
}

}  // namespace plane
