// Prestressed girders swept against the independent strain-plane model: I
// beams, T beams with the flange over the web and inverted T beams of ordinary
// bridge and building dimensions, their tendons on the symmetry axis or off
// it, under tension and compression, bent on and next to the section's axes
// and all round, moved about the input axes, with the four limit sets. Every
// load case is counted against the model: the ultimate limit state (M_Rd of
// the larger plane where the load direction has two), the limit moment (M_gr
// of the largest plane in the load direction), the deformation state (printed
// where the model has one, never where it has none), and the example runs to
// its last load case.
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sweep_run.hpp"

namespace {

constexpr double kDeg = M_PI / 180.0;

// Random numbers from a fixed seed (the linear congruential generator of the
// tension classes).
class Draw {
public:
    explicit Draw(unsigned seed) : seed_(seed) {}
    double uniform() {
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<double>((seed_ >> 8) & 0xFFFFFFu) / 16777216.0;
    }
    double between(double a, double b) { return a + (b - a) * uniform(); }

private:
    unsigned seed_;
};

// A length as the data file holds it (four decimals) and the program reads it
// (single precision).
double stored(double v) {
    return static_cast<double>(static_cast<float>(std::round(v * 1.0e4) / 1.0e4));
}
double to_mm(double v) {
    return std::round(v * 1.0e3) / 1.0e3;
}

enum GirderKind { kIBeam = 0, kTBeam = 1, kInvertedT = 2 };
const char* const kKindNames[] = {"I beam", "T beam (flange over web)", "inverted T beam"};

// A girder drawn at random, its section at the input origin (y across, z
// down, the symmetry axis at y = axis) and its numbers for the report.
struct Girder {
    int kind = kIBeam;
    bool on_axis = true;  // tendons symmetric about the axis
    double h = 0, top_b = 0, top_t = 0, bottom_b = 0, bottom_t = 0, web = 0, axis = 0;
    SectionFile s{"Traeger", {}, {}, {}};
    std::string numbers;
};

// Tendons of 5 to 20 cm^2, each prestressed with 0.5 to 1.6 MN at some 700
// to 1100 N/mm^2.
Tendon drawn_tendon(Draw& r) {
    const double A = std::round(r.between(5.0, 20.0) * 100.0) / 100.0;
    const double lo = std::max(0.5, 0.07 * A), hi = std::min(1.6, 0.11 * A);
    return {0.0, 0.0, A, std::round(r.between(lo, hi) * 1.0e4) / 1.0e4};
}

// An I beam (a flange at the top, z = 0, and one at the bottom), a T beam
// (the flange at the top over the web) or an inverted T beam (the flange at
// the bottom): depth 0.8 to 2.5 m, flanges 0.5 to 3 m wide and 0.15 to 0.35
// thick, a web 0.2 to 0.5 wide. Bars in one layer along each flange (at the
// free end of the web of a T, two to three of them), 2 to 6 tendons in rows
// from the bottom up, within the lower half; on the axis in symmetric pairs
// (and one on the axis itself), or off it as a group moved to one side, with
// areas and forces of their own. The number of tendons is cut down until the
// forces drawn for them stay below 0.4 of the concrete strength over the
// section.
Girder draw_girder(Draw& r, int kind, bool on_axis) {
    Girder g;
    g.kind = kind;
    g.on_axis = on_axis;
    g.h = to_mm(r.between(0.8, 2.5));
    g.web = to_mm(r.between(0.2, 0.5));
    const double least = std::max(0.5, g.web + 0.2);
    g.top_b = kind != kInvertedT ? to_mm(r.between(least, 3.0)) : g.web;
    g.top_t = kind != kInvertedT ? to_mm(r.between(0.15, std::min(0.3, 0.2 * g.h))) : 0.0;
    g.bottom_b = kind != kTBeam ? to_mm(r.between(least, 3.0)) : g.web;
    g.bottom_t = kind != kTBeam ? to_mm(r.between(0.15, std::min(0.35, 0.25 * g.h))) : 0.0;
    g.axis = std::round(0.5 * std::max(g.top_b, g.bottom_b) * 1.0e4) / 1.0e4;
    const double c = g.axis, h = g.h, w = 0.5 * g.web, bt = 0.5 * g.top_b, bb = 0.5 * g.bottom_b;
    const double tt = g.top_t, tb = h - g.bottom_t;
    SectionFile& f = g.s;
    // From the top left corner along the top edge.
    std::vector<Corner> o;
    if (kind == kInvertedT) {
        o = {{c - w, 0}, {c + w, 0}};
    } else {
        o = {{c - bt, 0}, {c + bt, 0}, {c + bt, tt}, {c + w, tt}};
    }
    if (kind == kTBeam) {
        o.insert(o.end(), {{c + w, h}, {c - w, h}});
    } else {
        o.insert(o.end(),
                 {{c + w, tb}, {c + bb, tb}, {c + bb, h}, {c - bb, h}, {c - bb, tb}, {c - w, tb}});
    }
    if (kind != kInvertedT) o.insert(o.end(), {{c - w, tt}, {c - bt, tt}});
    for (const Corner& k : o) f.outline.push_back({stored(k.y), stored(k.z)});
    // A layer of bars `width` wide (cover 0.06 m) at depth z, symmetric.
    auto layer = [&](double width, double z, int n, double d) {
        for (int i = 0; i < n; ++i) {
            const double x =
                std::round((-0.5 * width + 0.06 + i * (width - 0.12) / (n - 1)) * 1e4) / 1e4;
            f.bars.push_back({stored(c + x), stored(z), d});
        }
    };
    const double diameters[] = {12.0, 14.0, 16.0, 20.0, 25.0};
    auto diameter = [&](int from) { return diameters[from + static_cast<int>(r.uniform() * 3.0)]; };
    if (kind == kInvertedT) {
        layer(g.web, 0.05, 2, diameter(0));
    } else {
        layer(g.top_b, 0.05, std::max(3, static_cast<int>(std::lround(g.top_b / 0.2))),
              diameter(0));
    }
    if (kind == kTBeam) {
        layer(g.web, h - 0.05, 2 + static_cast<int>(g.web > 0.35), diameter(2));
    } else {
        layer(g.bottom_b, h - 0.05, std::max(3, static_cast<int>(std::lround(g.bottom_b / 0.2))),
              diameter(1));
    }
    // The tendons, trimmed to the prestress the concrete takes.
    double area = 0.0;
    for (std::size_t i = 0; i < f.outline.size(); ++i) {
        const Corner& a = f.outline[i];
        const Corner& b = f.outline[(i + 1) % f.outline.size()];
        area += 0.5 * (a.y * b.z - b.y * a.z);
    }
    int n = 2 + static_cast<int>(r.uniform() * 5.0);
    std::vector<Tendon> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(drawn_tendon(r));
    auto force = [&](int m) {
        double P = 0.0;
        for (int i = 0; i < m; ++i) P += drawn[static_cast<std::size_t>(i)].P;
        return P;
    };
    while (n > 2 && force(n) > 12.0 * std::fabs(area)) --n;
    const double side = r.uniform() < 0.5 ? -1.0 : 1.0;
    const double reach = r.between(0.4, 1.0);
    int placed = 0;
    for (int row = 0; placed < n; ++row) {
        const double z = h - 0.09 - 0.13 * row;
        if (z < 0.5 * h) break;
        const double half = z >= tb && kind != kTBeam ? bb : w;
        const double room = half - 0.07;  // from the axis to the outermost duct
        int fit = 1 + static_cast<int>(2.0 * room / 0.1);
        // Off the axis a row keeps room to move.
        if (!on_axis && fit > 1) --fit;
        const int m = std::min(fit, n - placed);
        const double spacing = m > 1 ? std::min(0.12, 2.0 * room / (m - 1)) : 0.0;
        const double shift = on_axis ? 0.0 : side * reach * (room - 0.5 * (m - 1) * spacing);
        for (int j = 0; j < m; ++j) {
            // On the axis the tendons j and m - 1 - j are alike.
            const int twin = on_axis ? std::min(j, m - 1 - j) : j;
            Tendon t = drawn[static_cast<std::size_t>(placed + twin)];
            const double x = std::round(((j - 0.5 * (m - 1)) * spacing + shift) * 1e4) / 1e4;
            t.y = stored(c + x);
            t.z = stored(z);
            f.tendons.push_back(t);
        }
        placed += m;
    }
    f.tendon_steel = "   195000.     1500.     1770.";
    char text[512];
    std::snprintf(text, sizeof text, "%s, h %.3f, web %.3f, axis y %.4f", kKindNames[kind], g.h,
                  g.web, g.axis);
    g.numbers = text;
    if (kind != kInvertedT) {
        std::snprintf(text, sizeof text, ", top flange %.3f x %.3f", g.top_b, g.top_t);
        g.numbers += text;
    }
    if (kind != kTBeam) {
        std::snprintf(text, sizeof text, ", bottom flange %.3f x %.3f", g.bottom_b, g.bottom_t);
        g.numbers += text;
    }
    std::snprintf(text, sizeof text, ", %zu bars, %zu tendons %s the axis:", f.bars.size(),
                  f.tendons.size(), on_axis ? "on" : "off");
    g.numbers += text;
    for (const Tendon& t : f.tendons) {
        std::snprintf(text, sizeof text, " (%.4f %.4f %.2f cm2 %.4f MN)", t.y, t.z, t.A, t.P);
        g.numbers += text;
    }
    return g;
}

// The section moved by (dy, dz) in the input axes, as the data file holds it.
SectionFile moved(const SectionFile& s, double dy, double dz) {
    SectionFile m = s;
    for (Corner& k : m.outline) k = {stored(k.y + dy), stored(k.z + dz)};
    for (Bar& b : m.bars) b = {stored(b.y + dy), stored(b.z + dz), b.d};
    for (Tendon& t : m.tendons) t = {stored(t.y + dy), stored(t.z + dz), t.A, t.P};
    return m;
}

// The model's planes of the limit strains under one normal force on a grid
// of neutral-axis angles all round (every 0.2 degree), formed once for all
// load directions: whether a plane balances N there, and the direction,
// moment and far edge strain of that plane.
struct Circle {
    const plane_model::Section* m = nullptr;
    double N = 0.0;
    static constexpr int kAngles = 1800;
    static constexpr double kSpacing = M_PI / 900.0;
    std::vector<char> attainable;
    std::vector<double> dir, moment, far;
    double beta(int i) const { return -M_PI + i * kSpacing; }
};

Circle circle_of(const plane_model::Section& m, double N) {
    Circle c;
    c.m = &m;
    c.N = N;
    for (int i = 0; i < Circle::kAngles; ++i) {
        const double b = c.beta(i);
        const bool ok = plane_model::plane(m, b, 0.0, m.esu).N >= N &&
                        plane_model::plane(m, b, m.ecu, m.ecu).N <= N;
        c.attainable.push_back(ok ? 1 : 0);
        double et = 0.0, es = 0.0;
        const plane_model::Resultant r =
            ok ? plane_model::ultimate_at(m, b, N, &et, &es) : plane_model::Resultant{};
        c.dir.push_back(std::atan2(r.Mz, r.My));
        c.moment.push_back(std::hypot(r.My, r.Mz));
        c.far.push_back(ok ? plane_model::far_edge_strain(m, b, et, es) : 0.0);
    }
    return c;
}

// The planes of the limit strains under N whose moment points in the load
// direction alfa, all round: where the direction of the grid's planes passes
// the load direction, refined by bisection and classed by their far edge
// strain, as plane_model::ultimate_states finds them (a pair of grid planes
// whose directions lie a radian or more apart counts where the bisection ends
// on a root, not on the wrap at half a turn).
std::vector<plane_model::State> planes_at(const Circle& c, double alfa) {
    const plane_model::Section& m = *c.m;
    auto diff = [&](double beta) {
        const plane_model::Resultant r = plane_model::ultimate_at(m, beta, c.N);
        return plane_model::wrap(std::atan2(r.Mz, r.My) - alfa);
    };
    std::vector<plane_model::State> found;
    bool have_prev = false;
    double bp = 0.0, dp = 0.0;
    for (int k = 0; k <= Circle::kAngles; ++k) {
        const int i = k % Circle::kAngles;
        const double b = c.beta(k);
        if (!c.attainable[static_cast<std::size_t>(i)]) {
            have_prev = false;
            continue;
        }
        const double d = plane_model::wrap(c.dir[static_cast<std::size_t>(i)] - alfa);
        const bool steep = std::fabs(dp - d) >= 1.0;
        if (have_prev && dp * d <= 0.0) {
            double lo = bp, hi = b, flo = dp;
            for (int it = 0; it < 40; ++it) {
                const double mid = 0.5 * (lo + hi);
                const double fm = diff(mid);
                if (fm * flo <= 0.0) {
                    hi = mid;
                } else {
                    lo = mid;
                    flo = fm;
                }
            }
            const double root = 0.5 * (lo + hi);
            if (!steep || std::fabs(diff(root)) <= 1.0e-6) {
                plane_model::State st;
                st.u.beta = plane_model::wrap(root);
                st.u.r = plane_model::ultimate_at(m, root, c.N, &st.u.et, &st.u.es);
                st.u.M = std::hypot(st.u.r.My, st.u.r.Mz);
                st.far = plane_model::far_edge_strain(m, root, st.u.et, st.u.es);
                st.kind = st.far > 2.0e-5 ? plane_model::Kind::Inside
                                          : (st.far < -2.0e-5 ? plane_model::Kind::Beyond
                                                              : plane_model::Kind::Edge);
                found.push_back(st);
            }
        }
        have_prev = true;
        bp = b;
        dp = d;
    }
    return found;
}

// The largest moment of the grid's planes that cut the section and point in
// the load direction, between neighbouring angles by linear interpolation (0
// where none does): the size of the loads.
double grid_limit_moment(const Circle& c, double alfa) {
    double larger = 0.0;
    for (int k = 1; k <= Circle::kAngles; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1),
                          j = static_cast<std::size_t>(k % Circle::kAngles);
        if (!c.attainable[i] || !c.attainable[j]) continue;
        const double di = plane_model::wrap(c.dir[i] - alfa),
                     dj = plane_model::wrap(c.dir[j] - alfa);
        if (di * dj > 0.0 || std::fabs(di - dj) >= 1.0) continue;
        const double t = di == dj ? 0.0 : di / (di - dj);
        if (c.far[i] + t * (c.far[j] - c.far[i]) <= 2.0e-5) continue;
        larger = std::max(larger, c.moment[i] + t * (c.moment[j] - c.moment[i]));
    }
    return larger;
}

// What the model has for one load.
struct Expected {
    Load load;
    double degrees = 0.0, alfa = 0.0, M = 0.0;
    bool symmetric = false;                // on a symmetry axis of a symmetric section
    std::vector<plane_model::State> u, g;  // ultimate and limit-strain planes
    // The deformation state: -1 not yet sought, 0 none within the limit
    // strains, 1 found by the model's own search, 2 by its search of every
    // balanced plane.
    int state = -1;
    bool searched = false;  // every balanced plane searched
    bool newton_tried = false;
};

bool any_inside(const std::vector<plane_model::State>& v) {
    for (const plane_model::State& s : v)
        if (s.kind == plane_model::Kind::Inside) return true;
    return false;
}
double largest(const std::vector<plane_model::State>& v) {
    double m = 0.0;
    for (const plane_model::State& s : v)
        if (s.kind == plane_model::Kind::Inside || s.kind == plane_model::Kind::Edge)
            m = std::max(m, s.u.M);
    return m;
}
bool matches(double printed, double model) {
    return std::fabs(printed - model) <= 0.002 * model;
}
// The plane with its neutral axis across the symmetry axis (at the load's
// own angle), or NaN.
double symmetric_plane(const std::vector<plane_model::State>& v, double alfa) {
    for (const plane_model::State& s : v)
        if (s.kind == plane_model::Kind::Inside &&
            std::fabs(plane_model::wrap(s.u.beta - alfa)) < 1.0e-3)
            return s.u.M;
    return std::nan("");
}
std::string planes_text(const std::vector<plane_model::State>& v) {
    std::string t;
    char b[96];
    for (const plane_model::State& s : v) {
        if (s.kind != plane_model::Kind::Inside) continue;
        std::snprintf(b, sizeof b, " %.6f (beta %.5f)", s.u.M, s.u.beta);
        t += b;
    }
    return t.empty() ? " none" : t;
}

// The directions of the sweep: every 3 degrees of the circle and every
// quarter degree within 3 degrees of the section's axes; every `stride`-th.
std::vector<double> sweep_directions(int stride) {
    std::vector<double> a;
    for (int i = 0; i < 120; ++i) a.push_back(3.0 * i);
    for (int axis = 0; axis < 360; axis += 90)
        for (int q = -11; q <= 11; ++q)
            if (q != 0) a.push_back(std::fmod(axis + 0.25 * q + 360.0, 360.0));
    std::sort(a.begin(), a.end());
    std::vector<double> taken;
    for (std::size_t i = 0; i < a.size(); i += static_cast<std::size_t>(stride))
        taken.push_back(a[i]);
    return taken;
}

const char* const kLimitNames[] = {"default", "tight", "very tight", "loose"};
struct Position {
    double dy, dz;
};
const Position kPositions[] = {{0.0, 0.0}, {350.0, -120.0}, {0.0003, -0.0002}};

// The counts of the sweep.
struct Counts {
    int loads = 0, ultimate = 0, given_up = 0, off = 0, no_plane = 0, printed_without = 0,
        limit_moments = 0, limit_missing = 0, limit_off = 0, symmetric_kept = 0, limit_without = 0,
        states = 0, lost = 0, state_without = 0, state_is_ultimate = 0, state_off_load = 0,
        unbalanced = 0, ended_early = 0, runs = 0;
    void add(const Counts& o) {
        loads += o.loads;
        ultimate += o.ultimate;
        given_up += o.given_up;
        off += o.off;
        no_plane += o.no_plane;
        printed_without += o.printed_without;
        limit_moments += o.limit_moments;
        limit_missing += o.limit_missing;
        limit_off += o.limit_off;
        symmetric_kept += o.symmetric_kept;
        limit_without += o.limit_without;
        states += o.states;
        lost += o.lost;
        state_without += o.state_without;
        state_is_ultimate += o.state_is_ultimate;
        state_off_load += o.state_off_load;
        unbalanced += o.unbalanced;
        ended_early += o.ended_early;
        runs += o.runs;
    }
};

// The sweep of one girder under one normal force.
class GirderSweep {
public:
    GirderSweep(const Girder& g, int index, double N, const char* load_kind, const Models& models,
                const std::vector<double>& degrees, const char* files)
        : g_(g), index_(index), load_kind_(load_kind), files_(files) {
        const plane_model::Section& mu = models.ultimate;
        const plane_model::Section& mg = models.deformation;
        mg_ = &mg;
        const Circle cu = circle_of(mu, N), cg = circle_of(mg, N);
        Draw r(static_cast<unsigned>(977 * index + (N > 0 ? 13 : 29)));
        for (const double a : degrees) {
            Expected e;
            const double alfa0 = std::remainder(a * kDeg, 2.0 * M_PI);
            const double grid = grid_limit_moment(cg, alfa0);
            const double share = r.between(0.3, 0.9);
            const double M0 = grid > 0.0 ? share * grid : 0.015;
            e.load = as_written({M0 * std::cos(alfa0), M0 * std::sin(alfa0), N});
            e.degrees = a;
            e.alfa = std::atan2(e.load.Mz, e.load.My);
            e.M = std::hypot(e.load.My, e.load.Mz);
            e.symmetric = g.on_axis && (a == 0.0 || a == 180.0);
            e.u = planes_at(cu, e.alfa);
            e.g = planes_at(cg, e.alfa);
            expected_.push_back(e);
        }
    }

    // The loads run at the position `at` with the limit set `l`, counted.
    Counts run(int at, int l) {
        Counts c;
        ++c.runs;
        whole_written_ = false;
        const std::string& limits = kEveryLimitSet[l];
        const Position p = kPositions[at];
        const SectionFile s = moved(g_.s, p.dy, p.dz);
        std::vector<Load> loads;
        for (const Expected& e : expected_) loads.push_back(e.load);
        const std::vector<std::string> lines = file_with_loads(s, loads, limits);
        const SweepRun r = run_data_file(lines, s, loads.size());
        const std::vector<std::string> lc = load_cases(r.erg);
        const double force_share = limits.size() >= 20 ? std::stod(limits.substr(10, 10)) : 0.01;
        if (lc.size() != loads.size()) {
            ++c.ended_early;
            char b[160];
            std::snprintf(b, sizeof b, "the example ended after %zu of %zu load cases", lc.size(),
                          loads.size());
            const std::size_t i = std::min(lc.size(), loads.size() - 1);
            fail("ended early", at, l, i, b, lines);
        }
        for (std::size_t i = 0; i < lc.size() && i < loads.size(); ++i) {
            Expected& e = expected_[i];
            ++c.loads;
            const std::string& x = lc[i];
            // Every block printed meets the load by the model's integration of
            // its printed strains; a failure there is counted with its message.
            ::testing::TestPartResultArray caught;
            double m_rd = std::nan(""), m_gr = std::nan("");
            Printed state;
            const bool printed_ultimate = x.find(kUltimate) != std::string::npos;
            const bool printed_limit = x.find(kLimit) != std::string::npos;
            const bool printed_state = x.find(kDeformation) != std::string::npos;
            {
                ::testing::ScopedFakeTestPartResultReporter reporter(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                    &caught);
                expect_printed_blocks_carry_load(x, r.models, e.load.N, e.alfa, true, force_share);
                if (printed_ultimate) m_rd = in_block(x, kUltimate, "M_Rd =");
                if (printed_limit) m_gr = in_block(x, kLimit, "M_gr =");
                if (printed_state) state = printed(x);
            }
            if (caught.size() > 0) {
                ++c.unbalanced;
                std::string m = caught.GetTestPartResult(0).message();
                std::replace(m.begin(), m.end(), '\n', ' ');
                fail("block off the load", at, l, i,
                     "a printed block does not carry the load by the model: " + m, lines);
            }
            char b[512];
            // The ultimate limit state.
            const double u_larger = largest(e.u);
            if (any_inside(e.u)) {
                ++c.ultimate;
                if (!printed_ultimate) {
                    ++c.given_up;
                    std::snprintf(b, sizeof b, "ultimate state given up; the model's planes:%s",
                                  planes_text(e.u).c_str());
                    fail("ultimate given up", at, l, i, b, lines);
                } else if (!matches(m_rd, u_larger)) {
                    ++c.off;
                    std::snprintf(b, sizeof b,
                                  "M_Rd %.6f against the model's larger plane %.6f "
                                  "(its planes:%s)%s",
                                  m_rd, u_larger, planes_text(e.u).c_str(),
                                  e.symmetric && e.load.N < 0.0 ? " on the symmetry axis" : "");
                    fail("M_Rd off", at, l, i, b, lines);
                }
            } else {
                bool edge = false;
                for (const plane_model::State& s : e.u)
                    edge = edge || s.kind == plane_model::Kind::Edge;
                if (!edge) {
                    ++c.no_plane;
                    if (printed_ultimate) ++c.printed_without;
                }
            }
            // The limit moment: the largest plane of the deformation phase's
            // limit strains in the load direction.
            if (any_inside(e.g) && printed_ultimate) {
                ++c.limit_moments;
                const double gr = largest(e.g);
                if (!printed_limit) {
                    ++c.limit_missing;
                    std::snprintf(b, sizeof b, "no limit moment printed; the model's planes:%s",
                                  planes_text(e.g).c_str());
                    fail("limit moment missing", at, l, i, b, lines);
                } else if (!matches(m_gr, gr)) {
                    const double sym = symmetric_plane(e.g, e.alfa);
                    if (e.symmetric && e.load.N < 0.0 && matches(m_gr, sym)) {
                        ++c.symmetric_kept;
                    } else {
                        ++c.limit_off;
                        std::snprintf(b, sizeof b,
                                      "M_gr %.6f against the model's largest plane %.6f (its "
                                      "planes:%s)",
                                      m_gr, gr, planes_text(e.g).c_str());
                        fail("M_gr off", at, l, i, b, lines);
                    }
                }
            } else if (printed_limit) {
                ++c.limit_without;
            }
            // The deformation state.
            if (printed_state) {
                if (printed_ultimate && std::fabs(state.M - m_rd) <= 1.0e-6 * std::max(1.0, m_rd) &&
                    std::fabs(e.M - m_rd) > 0.01 * m_rd) {
                    ++c.state_is_ultimate;
                    std::snprintf(b, sizeof b,
                                  "the deformation block's M_EqS %.6f is the printed M_Rd",
                                  state.M);
                    fail("state is the ultimate plane", at, l, i, b, lines);
                } else if (std::fabs(state.M / e.M - 1.0) > 0.04) {
                    ++c.state_off_load;
                    std::snprintf(b, sizeof b,
                                  "the deformation block's M_EqS %.6f for the load %.6f", state.M,
                                  e.M);
                    fail("state off the load", at, l, i, b, lines);
                }
                if (model_state(e, true) == 0) {
                    ++c.state_without;
                    std::snprintf(b, sizeof b,
                                  "a deformation block (M_EqS %.6f, eps %.5g / %.5g, beta %.6f, "
                                  "Fc + Fs %.6f) where the model has no state within the limit "
                                  "strains",
                                  state.M, state.RD, state.RZ, state.BETA, state.Fc + state.Fs);
                    note("state within the limits' tolerances where the model has none", at, l, i,
                         b, lines);
                }
            } else if (any_inside(e.u) || printed_ultimate) {
                // Every balanced plane is searched only where the model has
                // both limit states and its own search finds no state.
                if (model_state(e, any_inside(e.u) && any_inside(e.g)) > 0) {
                    ++c.lost;
                    std::snprintf(b, sizeof b,
                                  "no deformation state printed (%s); the model's "
                                  "state by its %s",
                                  x.find(kStateNotFound) != std::string::npos ? "not-found line"
                                                                              : "no not-found line",
                                  e.state == 1 ? "own search" : "search of every balanced plane");
                    fail("state lost", at, l, i, b, lines);
                }
            }
            if (e.state > 0 && (any_inside(e.u) || printed_ultimate)) ++c.states;
        }
        return c;
    }

private:
    // The model's deformation state of the load: its own search, and where
    // that finds none and `every` is set, its search of every balanced plane.
    int model_state(Expected& e, bool every) {
        if (!e.newton_tried) {
            e.newton_tried = true;
            if (plane_model::deformation_state(*mg_, e.alfa, e.load.N, e.M).found) e.state = 1;
        }
        if (e.state < 1 && every && !e.searched) {
            e.searched = true;
            e.state = plane_model::all_states(*mg_, e.alfa, e.load.N, e.M).empty() ? 0 : 2;
        }
        return e.state;
    }

    // A failure: one line with everything that reproduces it, and with
    // LIMIT_MOMENT_SWEEP_FILES the data file of its load alone.
    // A finding that is no failure: printed, and its file not written.
    void note(const char* what, int at, int l, std::size_t i, const std::string& detail,
              const std::vector<std::string>& lines) {
        fail(what, at, l, i, detail, lines, false);
    }
    void fail(const char* what, int at, int l, std::size_t i, const std::string& detail,
              const std::vector<std::string>& lines, bool failure = true) {
        const Expected& e = expected_[i];
        const Position p = kPositions[at];
        std::printf(
            "%s [%s] girder %d (%s), position (%g, %g), N %.6f (%s), direction %.2f "
            "degrees, My %.6f Mz %.6f (M %.6f), %s limits, load case %zu: %s\n",
            failure ? "FAILURE" : "NOTE", what, index_, g_.numbers.c_str(), p.dy, p.dz, e.load.N,
            load_kind_, e.degrees, e.load.My, e.load.Mz, e.M, kLimitNames[l], i + 1,
            detail.c_str());
        if (files_ == nullptr || !failure) return;
        namespace fs = std::filesystem;
        std::string tag;
        for (const char ch : std::string(what))
            if (std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == ' ')
                tag += ch == ' ' ? '_' : ch;
        static int written = 0;
        const fs::path dir = fs::path(files_) / tag;
        fs::create_directories(dir);
        const SectionFile s = moved(g_.s, p.dy, p.dz);
        char name[96];
        std::snprintf(name, sizeof name, "g%d_%s_%d_%d_%05.2f_%d.TVN", index_,
                      e.load.N > 0 ? "t" : "c", at, l, e.degrees, written++);
        std::ofstream one(dir / name);
        for (const std::string& line : file_with_loads(s, {e.load}, kEveryLimitSet[l]))
            one << line << '\n';
        // The run's whole data file once.
        if (whole_written_) return;
        whole_written_ = true;
        std::ofstream whole(dir / (std::string("whole_") + name));
        for (const std::string& line : lines) whole << line << '\n';
    }

    const Girder& g_;
    int index_;
    const char* load_kind_;
    const char* files_;
    const plane_model::Section* mg_ = nullptr;
    std::vector<Expected> expected_;
    bool whole_written_ = false;
};

}  // namespace

// Girders with tendons on and off their symmetry axis under a tension of 0.3
// to 0.9 of their tensile capacity and a compression of 0.1 to 0.6 of their
// squash load, in every direction of the sweep at 0.3 to 0.9 of the model's
// limit moment there (0.015 MNm where the model has none), at the input origin,
// 350 m across and 120 m up, and 0.3 mm across and 0.2 mm up, with the four
// limit sets. By default one girder of each kind, every 8th direction (every
// 52nd under the sanitizers, at the origin only); the environment variable
// LIMIT_MOMENT_SWEEP=n runs n girders of each kind in every direction, and
// LIMIT_MOMENT_SWEEP_SLICE=i/k only the girders and normal forces of the
// i-th of k slices (to run a long sweep in several processes), and
// LIMIT_MOMENT_SWEEP_FILES=folder writes the data file of each failing load.
// On the symmetry axis of a girder with its tendons on the axis, under
// compression, a limit moment of the plane whose neutral axis lies across the
// axis, where a pair of planes either side of it carries more, is counted
// apart from the failures.
TEST(LimitMomentSweep, PrestressedGirdersAgainstTheModel) {
    const char* env = std::getenv("LIMIT_MOMENT_SWEEP");
    const int per_kind = env != nullptr ? std::max(1, std::atoi(env)) : 1;
    const std::vector<double> degrees = sweep_directions(env != nullptr ? 1 : kSampled ? 52 : 8);
    int slice = 0, slices = 1;
    if (const char* sl = std::getenv("LIMIT_MOMENT_SWEEP_SLICE")) {
        ASSERT_EQ(std::sscanf(sl, "%d/%d", &slice, &slices), 2);
    }
    const char* files = std::getenv("LIMIT_MOMENT_SWEEP_FILES");
    const int positions = kSampled ? 1 : 3;
    Counts all;
    int unit = 0;
    for (int k = 0; k < 3 * per_kind; ++k) {
        Draw random(40961u + 7919u * static_cast<unsigned>(k));
        const Girder g = draw_girder(random, k % 3, k % 2 == 0);
        const Models models = run_sweep(g.s, {{0.01, 0.0, 0.0}}).models;
        const plane_model::Section& mu = models.ultimate;
        const double Nt = plane_model::plane(mu, 0.0, 0.0, mu.esu).N;
        const double squash = plane_model::plane(mu, 0.0, mu.ecu, mu.ecu).N;
        const double forces[2] = {random.between(0.3, 0.9) * Nt, random.between(0.1, 0.6) * squash};
        for (int f = 0; f < 2; ++f, ++unit) {
            if (unit % slices != slice) continue;
            SCOPED_TRACE("girder " + std::to_string(k) + ", N " + std::to_string(forces[f]));
            std::printf("girder %d: %s; N_t %.4f, squash load %.4f, N %.6f\n", k, g.numbers.c_str(),
                        Nt, squash, forces[f]);
            GirderSweep sweep(g, k, forces[f], f == 0 ? "tension" : "compression", models, degrees,
                              files);
            for (int at = 0; at < positions; ++at)
                for (int l = 0; l < 4; ++l) all.add(sweep.run(at, l));
            std::fflush(stdout);
        }
    }
    std::printf(
        "limit moment sweep: %d runs, %d loads; ultimate states %d (%d given up, %d off the "
        "model's larger M_Rd by more than 0.2 %%), %d where the model has no plane cutting the "
        "section (%d printed); limit moments %d (%d not printed, %d off the model's largest M_gr "
        "by more than 0.2 %%, %d the symmetric plane on a symmetry axis under compression), %d "
        "printed where the model has none; deformation states %d (%d not printed, %d printed "
        "within the limits' tolerances where the model has no exact state, %d with M_EqS = M_Rd, "
        "%d off the load); %d load cases with a "
        "block off the load by the model; %d examples ended early\n",
        all.runs, all.loads, all.ultimate, all.given_up, all.off, all.no_plane, all.printed_without,
        all.limit_moments, all.limit_missing, all.limit_off, all.symmetric_kept, all.limit_without,
        all.states, all.lost, all.state_without, all.state_is_ultimate, all.state_off_load,
        all.unbalanced, all.ended_early);
    EXPECT_EQ(all.given_up, 0);
    EXPECT_EQ(all.off, 0);
    EXPECT_EQ(all.limit_missing, 0);
    EXPECT_EQ(all.limit_off, 0);
    EXPECT_EQ(all.lost, 0);
    // A state printed where the model has no plane that balances N exactly and
    // carries the load exactly is judged by the limits' own tolerances (its
    // moment within 4 %, its forces within three times the force tolerance,
    // its direction within 0.04 rad), as every printed block is by the run:
    // with the loose limits a plane 6 % off N may be taken. Such states are
    // counted, not failed.
    EXPECT_EQ(all.state_is_ultimate, 0);
    EXPECT_EQ(all.state_off_load, 0);
    EXPECT_EQ(all.unbalanced, 0);
    EXPECT_EQ(all.ended_early, 0);
}
