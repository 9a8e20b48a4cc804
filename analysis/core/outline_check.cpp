// Crossing sides and the cover of the plane by a concrete outline.
#include "analysis/core/outline_check.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/core/plane_points.hpp"

namespace {

using plane::cross;
using plane::distance;
using plane::distance_to_side;
using plane::Point;

// True when corner c lies on the side a-b, away from both its ends.
bool inside_side(const Point& c, const Point& a, const Point& b, double tol) {
    const double len = distance(a, b);
    if (len <= tol || distance(c, a) <= tol || distance(c, b) <= tol) return false;
    if (std::fabs(cross(a, b, c)) > tol * len) return false;
    const double t = ((c.y - a.y) * (b.y - a.y) + (c.z - a.z) * (b.z - a.z)) / (len * len);
    return t > 0.0 && t < 1.0;
}

// The side of the line a-b on which c lies: +1, -1, or 0 on the line.
int side_of(const Point& a, const Point& b, const Point& c, double tol) {
    const double x = cross(a, b, c);
    if (std::fabs(x) <= tol * distance(a, b)) return 0;
    return x > 0.0 ? 1 : -1;
}

// The corners about the first one, each joined to the first earlier corner
// within the tolerance (so that points typed with rounding are one point), and
// without repeats: the outline as a list of points and the number of the point
// each corner of that list stands for.
struct Snapped {
    std::vector<Point> p;
    std::vector<int> id;
};

Snapped snapped(Span1<const float> X, Span1<const float> Y, int NB, double tol) {
    const double y0 = static_cast<double>(X(1));
    const double z0 = static_cast<double>(Y(1));
    std::vector<Point> raw;
    std::vector<int> id;
    for (int i = 1; i <= NB; ++i) {
        const Point q{static_cast<double>(X(i)) - y0, static_cast<double>(Y(i)) - z0};
        int k = static_cast<int>(raw.size());
        for (std::size_t j = 0; j < raw.size(); ++j) {
            if (distance(raw[j], q) <= tol) {
                k = id[j];
                break;
            }
        }
        raw.push_back(q);
        id.push_back(k);
    }
    Snapped s;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (!s.id.empty() && s.id.back() == id[i]) continue;
        s.p.push_back(raw[static_cast<std::size_t>(id[i])]);
        s.id.push_back(id[i]);
    }
    while (s.id.size() > 1 && s.id.back() == s.id.front()) {
        s.id.pop_back();
        s.p.pop_back();
    }
    return s;
}

// Winding number of the closed list p about the point q: +1 inside a part run
// clockwise as drawn with z downwards.
int winding(const std::vector<Point>& p, const Point& q) {
    int w = 0;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % n];
        if (a.z <= q.z) {
            if (b.z > q.z && cross(a, b, q) > 0.0) ++w;
        } else if (b.z <= q.z && cross(a, b, q) < 0.0) {
            --w;
        }
    }
    return w;
}

}  // namespace

double outline_point_tolerance(Span1<const float> X, Span1<const float> Y, int NB) {
    if (NB < 1) return 0.0;
    const double y0 = static_cast<double>(X(1));
    const double z0 = static_cast<double>(Y(1));
    double extent = 0.0;
    double largest = 0.0;
    for (int i = 1; i <= NB; ++i) {
        const double y = static_cast<double>(X(i));
        const double z = static_cast<double>(Y(i));
        extent = std::max({extent, std::fabs(y - y0), std::fabs(z - z0)});
        largest = std::max({largest, std::fabs(y), std::fabs(z)});
    }
    return 1.0e-6 * extent + 4.0 * static_cast<double>(FLT_EPSILON) * largest;
}

OutlineCover outline_cover(Span1<const float> X, Span1<const float> Y, int NB) {
    if (NB < 3) return OutlineCover::Once;
    const double tol = outline_point_tolerance(X, Y, NB);
    if (!std::isfinite(tol)) return OutlineCover::Crossing;
    const Snapped s = snapped(X, Y, NB, tol);
    const int n = static_cast<int>(s.p.size());
    if (n < 3) return OutlineCover::Once;
    const auto at = [&s, n](int i) -> const Point& {
        return s.p[static_cast<std::size_t>((i % n + n) % n)];
    };
    const auto id = [&s, n](int i) { return s.id[static_cast<std::size_t>((i % n + n) % n)]; };

    // A corner on a side that does not end at it.
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j) {
            if (id(k) == id(j) || id(k) == id(j + 1)) continue;
            if (inside_side(at(k), at(j), at(j + 1), tol)) return OutlineCover::Crossing;
        }
    }
    // Two sides that cross between their ends.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (id(i) == id(j) || id(i) == id(j + 1) || id(i + 1) == id(j) ||
                id(i + 1) == id(j + 1)) {
                continue;
            }
            const int s1 = side_of(at(i), at(i + 1), at(j), tol);
            const int s2 = side_of(at(i), at(i + 1), at(j + 1), tol);
            const int s3 = side_of(at(j), at(j + 1), at(i), tol);
            const int s4 = side_of(at(j), at(j + 1), at(i + 1), tol);
            if (s1 * s2 < 0 && s3 * s4 < 0) return OutlineCover::Crossing;
        }
    }
    // The winding number on either side of the middle of every side: each part
    // of the plane that the outline encloses borders on a side, and a point
    // nearer to that side than to any other lies in that part. Where the outline
    // passes twice through one point (as where a slit joins a void to the
    // outline) and crosses itself there, the parts about that point are covered
    // twice or against the sense of travel, so this finds such a crossing too;
    // passes that only touch, as two slits from one corner do, cover each part
    // once.
    bool reversed = false;
    bool doubled = false;
    for (int i = 0; i < n; ++i) {
        const Point& a = at(i);
        const Point& b = at(i + 1);
        const double len = distance(a, b);
        const Point mid{0.5 * (a.y + b.y), 0.5 * (a.z + b.z)};
        double room = 0.5 * len;
        for (int j = 0; j < n; ++j) {
            // The side itself, and a side run along it between the same points.
            if ((id(j) == id(i) && id(j + 1) == id(i + 1)) ||
                (id(j) == id(i + 1) && id(j + 1) == id(i))) {
                continue;
            }
            room = std::min(room, distance_to_side(mid, at(j), at(j + 1)));
        }
        if (!(room > 0.0)) continue;
        const double h = 0.25 * room / len;
        const Point normal{-(b.z - a.z) * h, (b.y - a.y) * h};
        for (const double sgn : {1.0, -1.0}) {
            const int w = winding(s.p, {mid.y + sgn * normal.y, mid.z + sgn * normal.z});
            if (w < 0) reversed = true;
            if (w > 1) doubled = true;
        }
    }
    if (reversed) return OutlineCover::Reversed;
    if (doubled) return OutlineCover::Doubled;
    return OutlineCover::Once;
}
