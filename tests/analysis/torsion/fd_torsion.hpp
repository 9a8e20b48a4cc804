// An independent St. Venant torsion solver for the tests: Prandtl's stress
// function (Laplacian -2 inside, 0 on the contour) on a square grid, with the
// Shortley-Weller stencil where a grid line meets the contour between two
// nodes, solved by over-relaxation; J = 2 * integral of the stress function.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace torsion_test {

struct Pt {
    double y;
    double z;
};

inline bool fd_inside(const std::vector<Pt>& p, double y, double z) {
    bool in = false;
    const std::size_t n = p.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if ((p[i].z > z) != (p[j].z > z)) {
            const double yc = p[j].y + (z - p[j].z) * (p[i].y - p[j].y) / (p[i].z - p[j].z);
            if (y < yc) in = !in;
        }
    }
    return in;
}

// Distance from (y, z) along the unit direction (dy, dz) to the contour, or
// `limit` when the contour is not met before it.
inline double fd_reach(const std::vector<Pt>& p, double y, double z, double dy, double dz,
                       double limit) {
    double best = limit;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt a = p[i], b = p[(i + 1) % n];
        const double ey = b.y - a.y, ez = b.z - a.z;
        const double den = dy * ez - dz * ey;
        if (den == 0.0) continue;
        const double t = ((a.y - y) * ez - (a.z - z) * ey) / den;  // along the ray
        const double u = ((a.y - y) * dz - (a.z - z) * dy) / den;  // along the side
        if (t > 0.0 && t < best && u >= 0.0 && u <= 1.0) best = t;
    }
    return best;
}

// Torsion constant of the simple polygon p; the grid step is the mean
// thickness 2A/perimeter divided by `cells`.
inline double fd_torsion_constant(const std::vector<Pt>& p, int cells = 20) {
    double ymin = p[0].y, ymax = p[0].y, zmin = p[0].z, zmax = p[0].z, area2 = 0.0, per = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt a = p[i], b = p[(i + 1) % p.size()];
        ymin = std::min(ymin, a.y);
        ymax = std::max(ymax, a.y);
        zmin = std::min(zmin, a.z);
        zmax = std::max(zmax, a.z);
        area2 += a.y * b.z - b.y * a.z;
        per += std::hypot(b.y - a.y, b.z - a.z);
    }
    const double h = std::fabs(area2) / per / cells;
    const int ny = static_cast<int>((ymax - ymin) / h) + 2;
    const int nz = static_cast<int>((zmax - zmin) / h) + 2;
    const double y0 = ymin - 0.5 * h, z0 = zmin - 0.5 * h;
    struct Node {
        int idx[4];   // neighbour node or -1 (contour)
        double c[4];  // stencil weights
        double diag;
    };
    std::vector<int> id(static_cast<std::size_t>(ny) * nz, -1);
    std::vector<Node> nodes;
    auto at = [&](int i, int j) -> int& { return id[static_cast<std::size_t>(j) * ny + i]; };
    for (int j = 0; j < nz; ++j) {
        for (int i = 0; i < ny; ++i) {
            if (fd_inside(p, y0 + i * h, z0 + j * h)) {
                at(i, j) = static_cast<int>(nodes.size());
                nodes.push_back({});
            }
        }
    }
    const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
    int k = 0;
    for (int j = 0; j < nz; ++j) {
        for (int i = 0; i < ny; ++i) {
            if (at(i, j) < 0) continue;
            Node& nd = nodes[static_cast<std::size_t>(k)];
            const double y = y0 + i * h, z = z0 + j * h;
            double arm[4];
            for (int d = 0; d < 4; ++d) {
                const int ii = i + di[d], jj = j + dj[d];
                const bool in = ii >= 0 && ii < ny && jj >= 0 && jj < nz && at(ii, jj) >= 0;
                double r = fd_reach(p, y, z, di[d], dj[d], h);
                if (in && r >= h) {
                    nd.idx[d] = at(ii, jj);
                    r = h;
                } else {
                    nd.idx[d] = -1;
                    r = std::max(r, 1e-3 * h);
                }
                arm[d] = r;
            }
            nd.diag = 0.0;
            for (int d = 0; d < 4; ++d) {
                const double pair = arm[d] + arm[d ^ 1];
                nd.c[d] = 2.0 / (arm[d] * pair);
                nd.diag += nd.c[d];
            }
            ++k;
        }
    }
    std::vector<double> phi(nodes.size(), 0.0);
    const double across = std::min(ny, nz);
    const double omega = 2.0 / (1.0 + std::sin(M_PI / (across + 1.0)));
    for (int it = 0; it < 20000; ++it) {
        double change = 0.0, size = 0.0;
        for (std::size_t m = 0; m < nodes.size(); ++m) {
            const Node& nd = nodes[m];
            double sum = 2.0;
            for (int d = 0; d < 4; ++d) {
                if (nd.idx[d] >= 0) sum += nd.c[d] * phi[static_cast<std::size_t>(nd.idx[d])];
            }
            const double next = phi[m] + omega * (sum / nd.diag - phi[m]);
            change = std::max(change, std::fabs(next - phi[m]));
            size = std::max(size, std::fabs(next));
            phi[m] = next;
        }
        if (change <= 1e-11 * size) break;
    }
    double J = 0.0;
    for (double v : phi) J += v;
    return 2.0 * J * h * h;
}

// Closed-form constant of a rectangle a x b (series of the St. Venant solution).
inline double rectangle_series(double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    double sum = 0.0;
    for (int n = 1; n <= 201; n += 2) {
        sum += std::tanh(n * M_PI * hi / (2.0 * lo)) / std::pow(n, 5);
    }
    return hi * lo * lo * lo * (1.0 / 3.0 - 64.0 * lo / (std::pow(M_PI, 5) * hi) * sum);
}

}  // namespace torsion_test
