// Clipping of a polygon at the neutral axis. Distances to the line are judged
// in whole tenths of millimetres, so that corners lying on the line within
// drawing accuracy neither create slivers nor double points.
#include "analysis/equilibrium/clipping.hpp"

#include <algorithm>
#include <cmath>

#include "platform/numeric.hpp"

namespace {

// A distance in whole tenths of millimetres, truncated towards zero.
int units(float d) {
    return itrunc(std::fabs(d) * 10000.0f);
}

// Length of the offset (dx, dy) in whole tenths of millimetres.
int length_units(float dx, float dy) {
    return units(std::sqrt(dx * dx + dy * dy));
}

// Abscissa where edge i of the closed polygon crosses the line y = DY.
float crossing(Span1<float> X, Span1<float> Y, int i, float DY) {
    const float d1 = Y(i) - DY;
    return X(i) + d1 * (X(i + 1) - X(i)) / (Y(i) - Y(i + 1));
}

// Output polygon of a clipping routine. Nothing is stored in the caller's arrays
// beyond their capacity; the count goes on, so a result that does not fit
// comes back with a count above the capacity. The first few points beyond the
// capacity are kept here, so that a merge that brings the count back within
// the capacity still sees their coordinates; if one of those had to be dropped,
// the result is reported as not fitting.
class OutPolygon {
public:
    OutPolygon(Span1<float> xd, Span1<float> yd, int capacity)
        : xd_(xd), yd_(yd), cap_(std::max(capacity, 0)) {}

    int size() const { return n_; }
    void append(float x, float y) {
        ++n_;
        put(n_, x, y);
    }
    void replace(int k, float x, float y) { put(k, x, y); }
    void drop_last() { --n_; }
    void drop_first() {
        for (int k = 1; k < n_; ++k) put(k, x(k + 1), y(k + 1));
        --n_;
    }
    void clear() { n_ = 0; }
    float x(int k) { return get(k, xd_, xs_); }
    float y(int k) { return get(k, yd_, ys_); }
    // The count handed back to the caller.
    int count() const { return (lost_ && n_ <= cap_) ? cap_ + 1 : n_; }

private:
    static constexpr int kSpare = 8;

    void put(int k, float x, float y) {
        if (k <= cap_) {
            xd_(k) = x;
            yd_(k) = y;
        } else if (k <= cap_ + kSpare) {
            xs_[k - cap_ - 1] = x;
            ys_[k - cap_ - 1] = y;
        } else {
            lost_ = true;
        }
    }
    float get(int k, Span1<float> out, const float (&spare)[kSpare]) {
        if (k <= cap_) return out(k);
        if (k <= cap_ + kSpare) return spare[k - cap_ - 1];
        lost_ = true;
        return 0.0f;
    }

    Span1<float> xd_;
    Span1<float> yd_;
    int cap_;
    int n_ = 0;
    bool lost_ = false;
    float xs_[kSpare] = {};
    float ys_[kSpare] = {};
};

// Writes the closing corner; false when there is no edge.
bool close_polygon(Span1<float> X, Span1<float> Y, int N) {
    if (N < 1) return false;
    X(N + 1) = X(1);
    Y(N + 1) = Y(1);
    return true;
}

}  // namespace

void BDKR1(Span1<float> X, Span1<float> Y, int N, float DY, Span1<float> XD, Span1<float> YD,
           int& ND, int /*NBD*/, int NDD) {
    ND = 0;
    if (!close_polygon(X, Y, N)) return;
    OutPolygon out(XD, YD, NDD);
    for (int i = 1; i <= N; ++i) {
        float d2 = Y(i + 1) - DY;
        if (units(d2) == 0) d2 = 0.0f;
        const float d1 = Y(i) - DY;
        if (units(d1) == 0) {
            // A corner on the line is kept, whatever its neighbours.
            out.append(X(i), Y(i));
        } else if (d1 < 0.0f) {
            out.append(X(i), Y(i));
            if (d2 > 0.0f) out.append(crossing(X, Y, i, DY), DY);
        } else if (d2 < 0.0f) {
            out.append(crossing(X, Y, i, DY), DY);
        }
    }
    ND = out.count();
}

void BDKR3(Span1<float> X, Span1<float> Y, int N, float DY, Span1<float> XD, Span1<float> YD,
           int& ND, int /*NBD*/, int NDD) {
    ND = 0;
    if (!close_polygon(X, Y, N)) return;
    OutPolygon out(XD, YD, NDD);
    float d0 = 0.0f;
    for (int i = 1; i <= N; ++i) {
        float d2 = Y(i + 1) - DY;
        if (units(d2) == 0) d2 = 0.0f;
        float d1 = Y(i) - DY;
        if (units(d1) == 0) d1 = 0.0f;
        if (d1 == 0.0f) {
            // A corner that touches the line from the cut side only is dropped.
            if (!(d0 < 0.0f && d2 < 0.0f)) out.append(X(i), Y(i));
        } else if (d1 < 0.0f) {
            if (d2 > 0.0f) out.append(crossing(X, Y, i, DY), DY);
        } else {
            out.append(X(i), Y(i));
            if (d2 < 0.0f) out.append(crossing(X, Y, i, DY), DY);
        }
        d0 = d1;
    }
    // A strip that degenerates to a line or a point is empty.
    if (out.size() <= 2) out.clear();
    ND = out.count();
}

void BDKR2(Span1<float> X, Span1<float> Y, int N, float DY, float SDY, float SDL, Span1<float> XD,
           Span1<float> YD, int& ND, int /*NBD*/, int NDD) {
    ND = 0;
    if (!close_polygon(X, Y, N)) return;
    const int isdy = nint(SDY * 10000.0f);
    const int isdl = nint(SDL * 10000.0f);
    OutPolygon out(XD, YD, NDD);

    // d0, d00: d1 of the previous edge and of the edge before it.
    float d0 = 0.0f;
    float d00 = 0.0f;
    float d1 = 0.0f;
    float d2 = 0.0f;
    for (int i = 1; i <= N; ++i) {
        bool merged = false;  // corner i took the place of the entry crossing
        const float d3 = (i <= N - 1) ? Y(i + 2) - DY : 0.0f;
        d2 = Y(i + 1) - DY;
        if (units(d2) <= isdy) d2 = 0.0f;
        d1 = Y(i) - DY;

        if (units(d1) <= isdy) {
            out.append(X(i), Y(i));
            d1 = 0.0f;
        } else if (d1 < 0.0f) {
            const int last = out.size();
            if (d0 > 0.0f && last > 0 &&
                length_units(X(i) - out.x(last), Y(i) - out.y(last)) < isdl) {
                // Corner i lies close to the entry crossing: it takes its place.
                out.replace(last, X(i), Y(i));
                merged = true;
            } else {
                out.append(X(i), Y(i));
            }
            if (d2 > 0.0f) {
                // The edge leaves the kept side.
                const float xc = crossing(X, Y, i, DY);
                const int len = length_units(xc - X(i), d1);
                if (N > 8) {
                    if (len >= isdl && !merged) {
                        out.append(xc, DY);
                    } else if (d3 * d00 == 0.0f && i != N && out.size() != 0) {
                        out.drop_last();
                        if (out.size() == 0) d1 = 0.0f;
                    }
                } else if (len >= isdl) {
                    out.append(xc, DY);
                }
            }
        } else if (d1 > 0.0f && d2 < 0.0f) {
            // The edge enters the kept side.
            const float xc = crossing(X, Y, i, DY);
            const int last = out.size();
            if (d0 < 0.0f && last > 0) {
                if (units(xc - out.x(last)) >= isdl) {
                    out.append(xc, DY);
                } else {
                    // A narrow excursion to the cut side is kept whole.
                    out.replace(last, X(i), Y(i));
                    d1 = 0.0f;
                }
            } else {
                out.append(xc, DY);
            }
        }
        d00 = d0;
        d0 = d1;
    }

    // Closing edge across the line: an exit point next to the first point is dropped
    // and the first point becomes corner 1 of the input.
    if (d2 * d1 < 0.0f && out.size() >= 1) {
        const int last = out.size();
        if (length_units(out.x(1) - out.x(last), out.y(1) - out.y(last)) < isdl) {
            out.drop_last();
            out.replace(1, X(1), Y(1));
        }
    }

    // Three consecutive points on the line at the seam: the middle one goes.
    if (out.size() >= 3) {
        auto strictly_on = [&](int k) { return units(out.y(k) - DY) < isdy; };
        auto on = [&](int k) { return units(out.y(k) - DY) <= isdy; };
        if (strictly_on(1)) {
            if (strictly_on(2) && strictly_on(out.size())) {
                out.drop_first();
                if (on(out.size() - 1)) out.drop_last();
            } else if (!strictly_on(2)) {
                if (on(out.size()) && on(out.size() - 1)) out.drop_last();
            }
        } else if (on(out.size()) && on(out.size() - 1) && on(out.size() - 2)) {
            const int last = out.size();
            out.replace(last - 1, out.x(last), out.y(last));
            out.drop_last();
        }
    }
    ND = out.count();
}
