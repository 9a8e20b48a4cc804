// The ultimate limit state of slender sections under tension, against the
// independent strain-plane model: walls with and without an opening, L and T
// walls, slabs and a deck, in directions close to their own plane and in the
// regular ones, with the default, tight, very tight and loose iteration limits.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "section_file.hpp"
#include "section_model.hpp"
#include "tests/analysis/equilibrium/strain_plane_solver.hpp"

namespace {

// Record Nr.10: default, tight, very tight and loose limits (angle, force).
const char* const kLimits[] = {"", "   0.00175     0.001", "    0.0001    0.0001",
                               "       0.3       0.1"};
const char* const kLimitNames[] = {"default", "tight", "very tight", "loose"};
// The angle tolerances the iteration works with: an entered one below one
// degree widened by 0.0001 rad.
const double kAngleTolerance[] = {0.008827, 0.00185, 0.0002, 0.3};

// Ultimate state only, no torsion.
const std::string kUltimateOnly = "         2         0         0         0";

// An L wall: a leg a x ta along y and a leg b x tb down from its left end, bars
// along both faces of each leg.
SectionFile l_wall(double a, double ta, double b, double tb, int na, int nb, double d) {
    SectionFile s{"L-Wand", {}, {}, {}};
    s.outline = {{0, 0}, {a, 0}, {a, ta}, {tb, ta}, {tb, b}, {0, b}};
    const double c = 0.05;
    for (int i = 0; i < na; ++i) {
        const double y = c + (a - 2.0 * c) * i / (na - 1);
        s.bars.push_back({y, c, d});
        if (y > tb + 0.02) s.bars.push_back({y, ta - c, d});
    }
    for (int i = 0; i < nb; ++i) {
        const double z = ta + 0.05 + (b - ta - 0.1) * i / std::max(1, nb - 1);
        s.bars.push_back({c, z, d});
        s.bars.push_back({tb - c, z, d});
    }
    s.material = "     2530. 1";
    return s;
}

// A T wall: a flange a x ta along y, a web tw wide and b deep below its middle.
SectionFile t_wall(double a, double ta, double b, double tw, int na, int nb, double d) {
    SectionFile s{"T-Wand", {}, {}, {}};
    const double l = 0.5 * (a - tw), r = 0.5 * (a + tw);
    s.outline = {{l, b}, {l, ta}, {0, ta}, {0, 0}, {a, 0}, {a, ta}, {r, ta}, {r, b}};
    const double c = 0.05;
    for (int i = 0; i < na; ++i) {
        const double y = c + (a - 2.0 * c) * i / (na - 1);
        s.bars.push_back({y, c, d});
        s.bars.push_back({y, ta - c, d});
    }
    for (int i = 0; i < nb; ++i) {
        const double z = ta + 0.1 + (b - ta - 0.15) * i / std::max(1, nb - 1);
        s.bars.push_back({l + c, z, d});
        s.bars.push_back({r - c, z, d});
    }
    s.material = "     3545. 1";
    return s;
}

// A wall h high and t thick standing along z, with a square opening of side o at
// height zo reached from the left face through a slit of 0.1 mm.
SectionFile wall_with_opening(double h, double t, double o, double zo, int n, double d) {
    SectionFile s{"Wand mit Aussparung", {}, {}, {}};
    const double y0 = 0.5 * (t - o), y1 = 0.5 * (t + o), z0 = zo, z1 = zo + o, g = 1.0e-4;
    if (o > 0.0) {
        s.outline = {{0, h},       {0, z1},     {y0, z1}, {y1, z1}, {y1, z0}, {y0, z0},
                     {y0, z1 - g}, {0, z1 - g}, {0, 0},   {t, 0},   {t, h}};
    } else {
        s.outline = {{0, h}, {0, 0}, {t, 0}, {t, h}, {0.5 * t, h}};
    }
    const double c = std::min(0.05, 0.25 * t);
    for (int i = 0; i < n; ++i) {
        const double z = c + (h - 2.0 * c) * i / (n - 1);
        if (o > 0.0 && z > z0 - 0.03 && z < z1 + 0.03) continue;
        s.bars.push_back({c, z, d});
        s.bars.push_back({t - c, z, d});
    }
    return s;
}

// A slab w x t with one or two layers of n bars.
SectionFile slab(double w, double t, int n, double d, bool two_layers) {
    SectionFile s{"Platte", {}, {}, {}};
    s.outline = {{0, t}, {0, 0}, {w, 0}, {w, t}, {0.5 * w, t}};
    const double c = std::min(0.04, 0.2 * t);
    for (int i = 0; i < n; ++i) {
        const double y = (i + 0.5) * w / n;
        s.bars.push_back({y, t - c, d});
        if (two_layers) s.bars.push_back({y, c, d});
    }
    return s;
}

// An inverted T deck: a slab w x t on a web bw wide reaching h below its top,
// n bars of d mm in the slab and four of 16 mm at the foot of the web.
SectionFile deck(double w, double t, double h, double bw, int n, double d) {
    SectionFile s{"Plattenbalken", {}, {}, {}};
    const double l = 0.5 * (w - bw), r = 0.5 * (w + bw);
    s.outline = {{0, 0}, {w, 0}, {w, t}, {r, t}, {r, h}, {l, h}, {l, t}, {0, t}};
    for (int i = 0; i < n; ++i) s.bars.push_back({(i + 0.5) * w / n, 0.05, d});
    for (int i = 0; i < 4; ++i) s.bars.push_back({l + 0.1 + i * (bw - 0.2) / 3, h - 0.05, 16});
    return s;
}

struct Verdict {
    bool block = false, report = false;
    double MRd = 0.0, BETA = 0.0, Fc = 0.0, Fs = 0.0, My = 0.0, Mz = 0.0;
};

// Runs the loads of a section, ultimate state only, one load case each.
std::vector<Verdict> run_loads(const SectionFile& s, const std::vector<Load>& loads,
                               const std::string& limits, plane_model::Section* model) {
    std::vector<std::string> l = file_with_loads(s, loads, limits);
    for (std::size_t i = l.size() - 2 * loads.size(); i < l.size(); i += 2) l[i] = kUltimateOnly;
    Dialogue d;
    d.write("t.TVN", l);
    std::vector<std::string> answers = {"", "", "t", "", ""};
    for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
    d.run(answers);
    if (model != nullptr) *model = model_of(s, d.state());
    const std::string erg = d.read("t.ERG");
    const std::string head = "ÄUSSERE BELASTUNG My,Mz,N - Lastfall";
    std::vector<Verdict> v;
    for (std::size_t p = erg.find(head); p != std::string::npos;) {
        const std::size_t next = erg.find(head, p + head.size());
        const std::string c =
            erg.substr(p, next == std::string::npos ? std::string::npos : next - p);
        Verdict x;
        x.report = c.find("ABGEBROCHEN") != std::string::npos;
        x.block = c.find(kUltimate) != std::string::npos;
        if (x.block) {
            x.MRd = in_block(c, kUltimate, "M_Rd =");
            x.BETA = in_block(c, kUltimate, "BETA =");
            x.Fc = in_block(c, kUltimate, "Fc=");
            x.Fs = in_block(c, kUltimate, "Fs=");
            x.My = in_block(c, kUltimate, "M_Rd,y =");
            x.Mz = in_block(c, kUltimate, "M_Rd,z=");
        }
        v.push_back(x);
        p = next;
    }
    return v;
}

// A section of a kind from its parameters.
SectionFile build(char kind, const std::vector<double>& p) {
    auto n = [&](std::size_t i) { return static_cast<int>(p[i]); };
    switch (kind) {
        case 'L':
            return l_wall(p[0], p[1], p[2], p[3], n(4), n(5), p[6]);
        case 'T':
            return t_wall(p[0], p[1], p[2], p[3], n(4), n(5), p[6]);
        case 'W':
            return wall_with_opening(p[0], p[1], p[2], p[3], n(4), p[5]);
        case 'D':
            return deck(p[0], p[1], p[2], p[3], n(4), p[5]);
        case 'I': {
            SectionFile s = i_section();
            s.tendons = {
                {-0.15, 0.98, 10.0, p[0]}, {0.15, 0.98, 10.0, p[0]}, {0.0, 1.06, 10.0, p[0]}};
            s.tendon_steel = "   195000.     1500.";
            return s;
        }
        default:
            return slab(p[0], p[1], n(2), p[3], p[4] != 0.0);
    }
}

// Largest extent of a section's outline, the lever of its moments.
double extent(const plane_model::Section& m) {
    double e = 0.0;
    for (const plane_model::Point& p : m.outline)
        for (const plane_model::Point& q : m.outline)
            e = std::max(e, std::hypot(p.y - q.y, p.z - q.z));
    return e;
}

// The ultimate block printed for the load N, alfa with the limit set k, judged
// by the model. The forces balance N to 1e-5 of the sum of the force
// magnitudes (the print's rounding added); the printed moment points in the
// load direction within the iteration's angle tolerance. The model's plane of
// the limit strains that balances N at the printed angle (or within a few
// millionths of a radian of it, the rounding of the print) has the printed
// M_Rd within 0.5 % and points in the load direction within the tolerance,
// both widened by what the force tolerance moves the moment where it is the
// small difference of the moments of the steel forces (a force 1e-5 of the sum
// acting over the section's extent). Returns the model's moment of that plane.
double expect_block_meets_load(const Verdict& v, const plane_model::Section& m, double N,
                               double alfa, int k) {
    const double sum = std::fabs(v.Fc) + std::fabs(v.Fs) + std::fabs(N);
    EXPECT_LE(std::fabs(v.Fc + v.Fs - N), 1.0e-5 * sum + 2.0e-6);
    EXPECT_LE(std::fabs(plane_model::wrap(v.BETA + std::atan2(v.Mz, v.My) - alfa)),
              kAngleTolerance[k] + 2.0e-5);
    const double noise = 1.0e-5 * sum * extent(m);
    double best = 1e300, at = v.BETA, before = 0.0;
    bool crossing = false;
    for (int j = -4; j <= 4; ++j) {
        const double b = v.BETA + j * 1.0e-6;
        const plane_model::Resultant r = plane_model::ultimate_at(m, b, N);
        const double d = plane_model::wrap(std::atan2(r.Mz, r.My) - alfa);
        if (j > -4 && d * before <= 0.0 && std::fabs(d - before) < 1.0) crossing = true;
        if (std::fabs(d) < best) {
            best = std::fabs(d);
            at = b;
        }
        before = d;
    }
    const plane_model::Resultant r = plane_model::ultimate_at(m, at, N);
    const double M = std::hypot(r.My, r.Mz);
    EXPECT_TRUE(crossing || best <= kAngleTolerance[k] + 2.0 * noise / M)
        << "direction off by " << best;
    EXPECT_NEAR(v.MRd, M, 0.005 * M + noise);
    return M;
}

// One load per direction and normal force share on a section, run with each
// limit set and judged against the model: where the model has an ultimate
// state with the neutral axis inside the section, the block, with the model's
// M_Rd or another plane in the load direction that the model confirms; where
// it has none, the give-up report or a block whose plane the model confirms.
// Counts the loads, those with a state in the model and the blocks.
struct Tally {
    int loads = 0, inside = 0, blocks = 0, other = 0;
};

void check_section(const SectionFile& s, const std::vector<double>& directions,
                   const std::vector<double>& shares, Tally& t) {
    const double deg = M_PI / 180.0;
    plane_model::Section m;
    run_loads(s, {{0.01, 0, 0}}, "", &m);
    const double Nt = plane_model::plane(m, 0.0, 0.0, m.esu).N;
    std::vector<Load> loads;
    std::vector<plane_model::State> st;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const double a = directions[i] * deg, N = shares[i] * Nt;
        st.push_back(plane_model::ultimate_state(m, a, N));
        const double M = st.back().kind == plane_model::Kind::Inside ? st.back().u.M : 0.05;
        loads.push_back({M * std::cos(a), M * std::sin(a), N});
    }
    for (int k = 0; k < 4; ++k) {
        const std::vector<Verdict> v = run_loads(s, loads, kLimits[k], nullptr);
        ASSERT_EQ(v.size(), loads.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            SCOPED_TRACE(std::string(kLimitNames[k]) + " limits, direction " +
                         std::to_string(directions[i]) + ", share " + std::to_string(shares[i]) +
                         ", model M_Rd " + std::to_string(st[i].u.M));
            ++t.loads;
            const bool inside = st[i].kind == plane_model::Kind::Inside;
            t.inside += inside;
            t.blocks += v[i].block;
            // Never silent: the block or the report.
            EXPECT_TRUE(v[i].block != v[i].report);
            if (inside) {
                EXPECT_TRUE(v[i].block);
            }
            if (!v[i].block) continue;
            const double a = directions[i] * deg;
            const double M = expect_block_meets_load(v[i], m, loads[i].N, a, k);
            // Where it differs from the model's plane nearest to the load
            // direction, it is another plane in that direction.
            if (inside && std::fabs(M - st[i].u.M) > 0.005 * M) ++t.other;
        }
    }
}

}  // namespace

// Sections generated at random over the classes: L and T walls, walls with
// and without an opening, slabs of one and two layers, inverted T decks; their
// widths, thicknesses, bar counts and diameters random; twelve loads each, half
// of them in random directions and half within 6 degrees of the section's own
// axes (bending close to a wall's or slab's own plane), under 0.3 to 0.9 of the
// tensile capacity; with the default, tight, very tight and loose limits. Every
// load the model gives an ultimate state gets its block; the others end with
// the report or with a block whose plane the model confirms.
TEST(UltimateTension, RandomSectionsUnderTensionInEveryLimitSet) {
    std::mt19937 rng(20261217u);
    auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    Tally t;
    const double dsel[] = {10, 12, 16, 20};
    struct Range {
        double lo, hi;
    };
    // L walls and T walls.
    const Range kLegs[2][6] = {{{2.0, 4.0}, {0.2, 0.35}, {0.6, 1.6}, {0.18, 0.3}, {8, 16}, {3, 6}},
                               {{1.5, 3.5}, {0.2, 0.3}, {1.0, 2.5}, {0.2, 0.3}, {8, 14}, {3, 8}}};
    for (int it = 0; it < 8; ++it) {
        const double d = dsel[I(0, 3)];
        std::vector<double> p;
        char kind = 'S';
        switch (it) {
            case 0:
            case 1:
                // Two legs: their lengths and thicknesses, the bar counts along
                // them.
                kind = it == 0 ? 'L' : 'T';
                for (int j = 0; j < 6; ++j) {
                    const Range r = kLegs[it][j];
                    p.push_back(j < 4 ? U(r.lo, r.hi) : double(I(int(r.lo), int(r.hi))));
                }
                p.push_back(d);
                break;
            case 2: {
                kind = 'W';
                const double h = U(2.5, 6.0), th = U(0.18, 0.35), o = U(0.06, 0.5 * th);
                p = {h, th, o, U(0.3, h - 0.3 - o), double(I(10, 24)), d};
                break;
            }
            case 3:
                kind = 'W';
                p = {U(2.5, 6.0), U(0.18, 0.35), 0.0, 0.0, double(I(10, 24)), d};
                break;
            case 4:
                p = {U(3.0, 12.0), U(0.16, 0.35), double(I(10, 45)), d, 0.0};
                break;
            case 5:
                p = {U(3.0, 12.0), U(0.16, 0.35), double(I(10, 24)), d, 1.0};
                break;
            default:
                kind = 'D';
                p = {U(4.0, 9.0), U(0.2, 0.3), U(0.8, 1.5), U(0.4, 0.9), double(I(20, 40)), d};
                break;
        }
        std::string name(1, kind);
        for (const double x : p) name += " " + std::to_string(x);
        SCOPED_TRACE(name);
        std::vector<double> directions, shares;
        for (int j = 0; j < 12; ++j) {
            directions.push_back(j % 2 == 0 ? U(0.0, 360.0) : 90.0 * I(0, 3) + U(-6.0, 6.0));
            shares.push_back(U(0.3, 0.9));
        }
        check_section(build(kind, p), directions, shares, t);
    }
    std::printf(
        "ultimate under tension: %d loads, %d with a state in the model, %d blocks (%d with "
        "another plane in the load direction)\n",
        t.loads, t.inside, t.blocks, t.other);
    EXPECT_GT(t.inside, t.loads / 2);
}

// Loads that the ultimate search gave up although the model has its state (in
// brackets the limit set): a T wall under 0.88 of its tensile capacity 4.3
// degrees from its axis of symmetry (loose), whose first plane, balanced only
// within the loose force tolerance, turned the neutral axis by half a turn; an
// L wall under 0.79 of its capacity 18 degrees from its long leg (default and
// loose), where the direction of the moment of the planes that balance N to
// the force tolerance scatters by a thousandth of a radian; a two-layer slab
// under 0.81 of its capacity 17 degrees from bending in its own plane (loose),
// whose plane lies 73 degrees from the load direction and was found only to
// the resolution of the angle offset from there; an inverted T deck under 0.57
// of its capacity 1.4 degrees from bending in the plane of its slab (default
// and loose), whose moment turns by a hundredth of a radian over a right angle
// of the neutral axis and passes the load direction 82 degrees away from it;
// a one-layer slab and a deck under small moments with the very tight limits.
TEST(UltimateTension, LoadsWhoseStateTheSearchGaveUp) {
    struct Named {
        char kind;
        std::vector<double> p;
        double direction, share;
    };
    const Named cases[] = {
        {'T', {1.651576, 0.227435, 2.479040, 0.242262, 12, 7, 12}, 355.72, 0.883},
        {'L', {2.21502, 0.225566, 1.39701, 0.295796, 15, 4, 20}, 342.03, 0.788},
        {'S', {11.0106, 0.19331, 11, 10, 1}, 107.33, 0.813},
        {'D', {5.14602, 0.207212, 0.991347, 0.743002, 40, 20}, 91.40, 0.572},
        {'S', {11.4151, 0.17092, 18, 10, 0}, 176.38, 0.307},
        {'D', {5.53426, 0.22315, 0.982648, 0.771459, 24, 20}, 5.94, 0.616},
    };
    Tally t;
    for (const Named& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + " at " + std::to_string(c.direction));
        check_section(build(c.kind, c.p), {c.direction}, {c.share}, t);
    }
    EXPECT_EQ(t.inside, t.loads);
    EXPECT_EQ(t.blocks, t.loads);
}
