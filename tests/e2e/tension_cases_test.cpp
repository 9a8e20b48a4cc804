// Sections under a high tension whose strain planes were lost or printed
// without the plane existing: data files of three load cases each, run whole,
// every block printed judged by the independent strain-plane model, and the
// values checked against the model's own solution of the section.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sweep_run.hpp"

namespace {

// A data file as the tests write it, read back: the section, its load cases
// and the line of its iteration limits.
struct ReadFile {
    std::vector<std::string> lines;
    std::string material, steel, tendon_steel;
    SectionFile s{"", {}, {}, {}};
    std::vector<Load> loads;
    std::size_t limits_at = 0;  // the line of the iteration limits
};

double field(const std::string& line, std::size_t i) {
    return line.size() > 10 * i ? std::stod(line.substr(10 * i, 10)) : 0.0;
}

ReadFile read_fixture(const std::string& name) {
    ReadFile r;
    r.lines = Dialogue::lines_of(name);
    const std::vector<std::string>& l = r.lines;
    const int NB = std::stoi(l[1].substr(0, 10)), NF = std::stoi(l[1].substr(10, 10)),
              NV = std::stoi(l[1].substr(20, 10));
    r.s.KEH = std::stoi(l[1].substr(45, 5));
    std::size_t at = 2;
    for (int i = 0; i < NB; ++i)
        r.s.outline.push_back(
            {field(l[at + static_cast<std::size_t>(i / 4)], static_cast<std::size_t>(2 * (i % 4))),
             field(l[at + static_cast<std::size_t>(i / 4)],
                   static_cast<std::size_t>(2 * (i % 4) + 1))});
    at += static_cast<std::size_t>((NB + 3) / 4);
    r.material = l[at];
    at += 3;
    for (int i = 0; i < NF; ++i) {
        const std::string& x = l[at + static_cast<std::size_t>(i / 2)];
        const std::size_t k = static_cast<std::size_t>(3 * (i % 2));
        r.s.bars.push_back({field(x, k), field(x, k + 1), field(x, k + 2)});
    }
    at += static_cast<std::size_t>((NF + 1) / 2) + 1;
    r.steel = l[at++];
    for (int i = 0; i < NV; ++i) {
        const std::string& x = l[at + static_cast<std::size_t>(i / 2)];
        const std::size_t k = static_cast<std::size_t>(4 * (i % 2));
        r.s.tendons.push_back({field(x, k), field(x, k + 1), field(x, k + 2), field(x, k + 3)});
    }
    at += static_cast<std::size_t>((NV + 1) / 2);
    if (NV > 0) {
        ++at;
        r.tendon_steel = l[at++];
    }
    // The limits' line, then a control line and a load line per load case.
    r.limits_at = at;
    for (at += 2; at < l.size(); at += 2)
        r.loads.push_back({field(l[at], 0), field(l[at], 1), field(l[at], 2)});
    r.s.material = r.material.c_str();
    r.s.steel = r.steel.c_str();
    if (NV > 0) r.s.tendon_steel = r.tendon_steel.c_str();
    return r;
}

// The fixture run whole; its load cases, each with its printed blocks judged by
// the model, and the models.
struct FixtureRun {
    std::vector<std::string> cases;
    Models models;
    std::vector<Load> loads;
};

FixtureRun run_fixture(const std::string& name, double force_share,
                       const std::string& limits = "-") {
    ReadFile f = read_fixture(name);
    if (limits != "-") f.lines[f.limits_at] = limits;
    const SweepRun r = run_data_file(f.lines, f.s, f.loads.size());
    FixtureRun out{load_cases(r.erg), r.models, f.loads};
    EXPECT_EQ(out.cases.size(), f.loads.size()) << name;
    for (std::size_t i = 0; i < out.cases.size() && i < f.loads.size(); ++i) {
        const Load& x = f.loads[i];
        expect_printed_blocks_carry_load(out.cases[i], r.models, x.N, std::atan2(x.Mz, x.My), true,
                                         force_share);
    }
    return out;
}

// Sections of the classes of the cases above drawn at random from a fixed
// seed: walls with a duct, L walls of unequal legs and thickness, slabs of two
// unequal layers, one-layer slabs turned in the input axes, I beams with two
// tendons and decks with a web. `own` is a direction of bending in the
// section's own plane or on its symmetry axis; `axis` is true where it is a
// symmetry axis (the other one is `own` + 180 degrees).
class TensionClasses {
public:
    explicit TensionClasses(unsigned seed) : seed_(seed) {}
    double uniform() {
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<double>((seed_ >> 8) & 0xFFFFFFu) / 16777216.0;
    }
    SectionFile section(int kind, double& own, bool& axis) {
        const int n = 8 + static_cast<int>(12.0 * uniform());
        const double d = 10.0 + 2.0 * static_cast<int>(4.0 * uniform());
        axis = false;
        switch (kind) {
            case 0:
                own = 90.0;
                return duct_wall(2.0 + 3.0 * uniform(), 0.18 + 0.17 * uniform(), n, d);
            case 1:
                own = 90.0;
                return l_wall(n, d);
            case 2: {
                own = 90.0;
                const double length = 3.0 + 9.0 * uniform(), depth = 0.15 + 0.2 * uniform();
                return slab(length, depth, n, d, n + 6, d + 4.0, 0.0);
            }
            case 3: {
                const double turn = 10.0 + 70.0 * uniform();
                own = 90.0 + turn;
                const double length = 4.0 + 8.0 * uniform(), depth = 0.15 + 0.1 * uniform();
                return slab(length, depth, 0, 0.0, n + 20, d, turn);
            }
            case 4:
                own = 0.0;
                axis = true;
                return i_beam();
            case 5:
                own = 0.0;
                axis = true;
                return deck(n, d);
            case 6: {
                own = 90.0;
                const double shift = (uniform() - 0.5) * 0.5;
                return duct_wall(2.0 + 3.0 * uniform(), 0.18 + 0.17 * uniform(), n, d, shift);
            }
            case 8:
                own = 90.0;
                return channel(n, d);
            case 9:
                own = 90.0;
                return z_wall(n, d);
            case 10:
                own = 90.0;
                return t_wall(n, d, 0.15 + 0.7 * uniform());
            default:
                own = 90.0;
                return t_wall(n, d);
        }
    }

private:
    static double stored(double v) {
        return static_cast<double>(static_cast<float>(std::round(v * 1.0e4) / 1.0e4));
    }
    static void store(SectionFile& f) {
        for (Corner& k : f.outline) k = {stored(k.y), stored(k.z)};
        for (Bar& b : f.bars) b = {stored(b.y), stored(b.z), b.d};
    }
    // A wall `length` along y, `t` thick, with a duct 0.3 to 0.5 of its
    // thickness wide and 0.1 to 0.3 of its length long anywhere along it,
    // reached from a corner by a slit of no width; bars along both faces
    // beside the duct.
    // `shift` moves the duct off the middle of the thickness, as a share of the
    // concrete on either side of it.
    SectionFile duct_wall(double length, double t, int n, double d, double shift = 0.0) {
        const double w = (0.3 + 0.2 * uniform()) * t, l = (0.1 + 0.2 * uniform()) * length;
        const double y0 = 0.1 + (length - l - 0.2) * uniform(), y1 = y0 + l;
        const double z0 = 0.5 * (t - w) * (1.0 + shift), z1 = z0 + w;
        SectionFile f{"Wand mit Kanal", {}, {}, {}};
        f.outline = {{0, t},   {0, 0},   {length, 0}, {length, t}, {0, t},
                     {y0, z1}, {y1, z1}, {y1, z0},    {y0, z0},    {y0, z1}};
        const int m = std::min(n, 24);
        for (int i = 0; i < m; ++i) {
            const double y = (i + 0.5) * length / m;
            if (y > y0 - 0.03 && y < y1 + 0.03) continue;
            f.bars.push_back({y, 0.05, d});
            f.bars.push_back({y, t - 0.05, d});
        }
        store(f);
        return f;
    }
    // An L wall: a leg 2 to 4 m along y, 0.25 to 0.35 thick, and one 0.6 to 1.5 m
    // along z, 0.15 to 0.22 thick, bars along both faces of each leg.
    SectionFile l_wall(int n, double d) {
        const double a = 2.0 + 2.0 * uniform(), t1 = 0.25 + 0.1 * uniform();
        const double b = 0.6 + 0.9 * uniform(), t2 = 0.15 + 0.07 * uniform();
        SectionFile f{"Winkelwand", {}, {}, {}};
        f.outline = {{0, b}, {0, 0}, {a, 0}, {a, t1}, {t2, t1}, {t2, b}};
        const int m = std::min(n, 14);
        for (int i = 0; i < m; ++i) {
            const double y = 0.05 + (i + 0.5) * (a - 0.1) / m;
            f.bars.push_back({y, 0.05, d});
            f.bars.push_back({y, t1 - 0.05, d});
        }
        for (int i = 0; i < m / 2; ++i) {
            const double z = t1 + (i + 0.5) * (b - t1 - 0.05) / (m / 2);
            f.bars.push_back({0.05, z, d});
            f.bars.push_back({t2 - 0.05, z, d});
        }
        store(f);
        return f;
    }
    // A T wall: a flange 1.5 to 3.5 m along y, 0.2 to 0.35 thick, and a web 0.6
    // to 2 m along z from its middle, 0.15 to 0.3 thick; bars along both faces
    // of the flange and of the web.
    // `at` places the web's middle along the flange as a share of its length.
    SectionFile t_wall(int n, double d, double at = 0.5) {
        const double a = 1.5 + 2.0 * uniform(), t1 = 0.2 + 0.15 * uniform();
        const double b = 0.6 + 1.4 * uniform(), t2 = 0.15 + 0.15 * uniform();
        const double mid = std::clamp(at * a, 0.5 * t2 + 0.1, a - 0.5 * t2 - 0.1);
        const double l = mid - 0.5 * t2, r = mid + 0.5 * t2;
        SectionFile f{"T-Wand", {}, {}, {}};
        f.outline = {{0, 0}, {a, 0}, {a, t1}, {r, t1}, {r, t1 + b}, {l, t1 + b}, {l, t1}, {0, t1}};
        const int m = std::min(n, 14);
        for (int i = 0; i < m; ++i) {
            const double y = 0.05 + (i + 0.5) * (a - 0.1) / m;
            f.bars.push_back({y, 0.05, d});
            if (y < l - 0.03 || y > r + 0.03) f.bars.push_back({y, t1 - 0.05, d});
        }
        for (int i = 0; i < m / 2; ++i) {
            const double z = t1 + (i + 0.5) * (b - 0.05) / (m / 2);
            f.bars.push_back({l + 0.05, z, d});
            f.bars.push_back({r - 0.05, z, d});
        }
        store(f);
        return f;
    }
    // A channel: a web 2 to 4 m along y, 0.2 to 0.35 thick, and a flange 0.4
    // to 1.2 m long, 0.15 to 0.25 thick, along z at either end, both on the same
    // side; bars along both faces of the web and of each flange.
    SectionFile channel(int n, double d) {
        const double a = 2.0 + 2.0 * uniform(), t1 = 0.2 + 0.15 * uniform();
        const double b = 0.4 + 0.8 * uniform(), t2 = 0.15 + 0.1 * uniform();
        SectionFile f{"U-Wand", {}, {}, {}};
        f.outline = {{0, 0},       {a, 0},   {a, t1 + b},  {a - t2, t1 + b},
                     {a - t2, t1}, {t2, t1}, {t2, t1 + b}, {0, t1 + b}};
        const int m = std::min(n, 14);
        for (int i = 0; i < m; ++i) {
            const double y = 0.05 + (i + 0.5) * (a - 0.1) / m;
            f.bars.push_back({y, 0.05, d});
            if (y > t2 + 0.03 && y < a - t2 - 0.03) f.bars.push_back({y, t1 - 0.05, d});
        }
        for (int i = 0; i < m / 3 + 1; ++i) {
            const double z = t1 + (i + 0.5) * (b - 0.05) / (m / 3 + 1);
            for (const double y : {0.05, t2 - 0.05, a - t2 + 0.05, a - 0.05})
                f.bars.push_back({y, z, d});
        }
        store(f);
        return f;
    }
    // A Z wall: a web 2 to 4 m along y, 0.2 to 0.35 thick, a flange 0.4 to 1.2 m
    // long, 0.15 to 0.25 thick, along z up from one end and one as long down
    // from the other; bars along both faces of the web and of each flange.
    SectionFile z_wall(int n, double d) {
        const double a = 2.0 + 2.0 * uniform(), t1 = 0.2 + 0.15 * uniform();
        const double b = 0.4 + 0.8 * uniform(), t2 = 0.15 + 0.1 * uniform();
        SectionFile f{"Z-Wand", {}, {}, {}};
        f.outline = {{0, 0},  {a - t2, 0}, {a - t2, -b}, {a, -b},
                     {a, t1}, {t2, t1},    {t2, t1 + b}, {0, t1 + b}};
        const int m = std::min(n, 14);
        for (int i = 0; i < m; ++i) {
            const double y = 0.05 + (i + 0.5) * (a - 0.1) / m;
            if (y < a - t2 - 0.03) f.bars.push_back({y, 0.05, d});
            if (y > t2 + 0.03) f.bars.push_back({y, t1 - 0.05, d});
        }
        for (int i = 0; i < m / 3 + 1; ++i) {
            const double z = (i + 0.5) * (b - 0.05) / (m / 3 + 1);
            for (const double y : {0.05, t2 - 0.05}) f.bars.push_back({y, t1 + z, d});
            for (const double y : {a - t2 + 0.05, a - 0.05}) f.bars.push_back({y, -z, d});
        }
        store(f);
        return f;
    }
    // A slab `length` x `depth` with `top` bars of `dt` mm and `bottom` bars of
    // `db` mm 0.04 m from its faces, turned by `turn` degrees.
    static SectionFile slab(double length, double depth, int top, double dt, int bottom, double db,
                            double turn) {
        const double c = std::cos(turn * M_PI / 180.0), s = std::sin(turn * M_PI / 180.0);
        auto put = [&](double y, double z) { return Corner{y * c - z * s, y * s + z * c}; };
        SectionFile f{"Platte", {}, {}, {}};
        for (const Corner k :
             {Corner{0, depth}, Corner{0, 0}, Corner{length, 0}, Corner{length, depth}})
            f.outline.push_back(put(k.y, k.z));
        for (int i = 0; i < top; ++i) {
            const Corner p = put((i + 0.5) * length / top, depth - 0.04);
            f.bars.push_back({p.y, p.z, dt});
        }
        for (int i = 0; i < bottom; ++i) {
            const Corner p = put((i + 0.5) * length / bottom, 0.04);
            f.bars.push_back({p.y, p.z, db});
        }
        store(f);
        return f;
    }
    // An I beam 0.8 to 1.0 m wide and 1.2 to 1.6 m deep, symmetric about z, with
    // bars in both flanges and two tendons on its axis in the bottom flange.
    SectionFile i_beam() {
        const double b = 0.8 + 0.2 * uniform(), h = 1.2 + 0.4 * uniform(), bw = 0.2, tf = 0.2;
        const double l = 0.5 * (b - bw), r = 0.5 * (b + bw);
        SectionFile f{"I-Traeger", {}, {}, {}};
        f.outline = {{0, 0}, {b, 0}, {b, tf},     {r, tf},     {r, h - tf}, {b, h - tf},
                     {b, h}, {0, h}, {0, h - tf}, {l, h - tf}, {l, tf},     {0, tf}};
        for (int i = 0; i < 5; ++i) {
            f.bars.push_back({0.06 + i * (b - 0.12) / 4.0, 0.05, 12.0});
            f.bars.push_back({0.06 + i * (b - 0.12) / 4.0, h - 0.05, 14.0});
        }
        store(f);
        const double P = stored(1.0 + 0.8 * uniform());
        f.tendons = {{stored(0.5 * b - 0.06), 0.1, 15.0, P},
                     {stored(0.5 * b + 0.06), 0.1, 15.0, P}};
        f.tendon_steel = "   195000.     1500.     1770.";
        return f;
    }
    // A deck: a slab 3 to 8 m wide with a web below at its middle, bars along
    // the slab and at the foot of the web.
    SectionFile deck(int n, double d) {
        const double width = 3.0 + 5.0 * uniform(), h = 0.8 + 0.5 * uniform(),
                     bw = 0.4 + 0.3 * uniform(), tf = 0.2 + 0.1 * uniform();
        const double l = 0.5 * (width - bw), r = 0.5 * (width + bw);
        SectionFile f{"Plattenbalken", {}, {}, {}};
        f.outline = {{l, 0},     {r, 0}, {r, h - tf}, {width, h - tf},
                     {width, h}, {0, h}, {0, h - tf}, {l, h - tf}};
        const int m = std::min(n + 10, 30);
        for (int i = 0; i < m; ++i) f.bars.push_back({(i + 0.5) * width / m, h - 0.05, d});
        for (int i = 0; i < 4; ++i)
            f.bars.push_back({l + 0.05 + i * (bw - 0.1) / 3.0, 0.05, d + 6.0});
        store(f);
        return f;
    }
    unsigned seed_;
};

// The force tolerance of a line of iteration limits (its second field).
double force_share_of(const std::string& limits) {
    return limits.size() >= 20 ? std::stod(limits.substr(10, 10)) : 0.01;
}

const std::string kGivenUp = "ITERATION GRENZZUSTAND ABGEBROCHEN";

// Where no ultimate and no limit-moment plane exists in the load direction on a
// symmetry axis under tension (the model finds none), every load case gets the
// report, prints no block, and the example goes on to its later load cases:
// an I beam with two tendons at 180 degrees under 0.7 of its tensile capacity,
// which printed M_Rd 0.026701 on a plane carrying N 0.485 for N 0.883, and a
// deck with loose limits, whose M_gr 0.015344 ended the example. The report
// names the search's own last plane.
TEST(TensionCases, NoBlockWhereNoPlaneExistsOnASymmetryAxis) {
    for (const char* name :
         {"tension_cases/ibeam_tendons_axis.TVN", "tension_cases/deck_axis_loose.TVN"}) {
        const FixtureRun r =
            run_fixture(name, std::string(name).find("loose") != std::string::npos ? 0.1 : 0.01);
        ASSERT_EQ(r.cases.size(), 3u) << name;
        for (const std::string& c : r.cases) {
            EXPECT_NE(c.find(kGivenUp), std::string::npos) << name;
            EXPECT_EQ(c.find(kUltimate), std::string::npos) << name;
            EXPECT_EQ(c.find(kLimit), std::string::npos) << name;
            EXPECT_EQ(c.find(kDeformation), std::string::npos) << name;
            EXPECT_EQ(c.find("GRÖSSER ALS GRENZTRAGMOMENT"), std::string::npos) << name;
            // The report gives the edge strains of the plane the search gave up
            // on, not the limit strains from which the direct solution of the
            // load direction that found nothing started.
            const std::size_t at = c.find(kGivenUp);
            EXPECT_FALSE(block_value(c, at, "e_c2 =") == -0.0035 &&
                         block_value(c, at, "e_s1 =") == 0.025)
                << name;
        }
        // The model's integration of the plane at both ultimate limit strains on
        // the load's axis, which was printed as the ultimate state: far from N.
        const plane_model::Resultant pr =
            plane_model::plane(r.models.ultimate, M_PI, -0.0035, 0.025);
        EXPECT_LT(pr.N, 0.9 * r.loads[0].N) << name;
    }
}

// An L wall 3.49 x 0.30 + 0.79 x 0.17 m under 0.78 MN (0.76 of its tensile
// capacity) bent at 171 degrees, where no plane of the ultimate limit strains
// that balances N points in the load direction (the model's search finds
// none; near its short leg the direction turns by 0.1 rad per percent of N).
// The iteration accepted a plane within its force tolerance (N 0.7706 for
// 0.7794) pointing in the load direction; the same angle balanced exactly
// points 0.107 rad away. That plane was kept and printed as the ultimate state
// (M_Rd 0.092485); with every limit set the load case now gets the report.
TEST(TensionCases, NoUltimateBlockOfAPlaneThatMeetsTheLoadOnlyUnbalanced) {
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE(limits);
        const FixtureRun r =
            run_fixture("tension_cases/lwall_no_plane_171.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 1u);
        const Load& x = r.loads[0];
        if (limits.empty()) {
            ASSERT_TRUE(plane_model::ultimate_states(r.models.ultimate, std::atan2(x.Mz, x.My), x.N,
                                                     90, M_PI / 90.0)
                            .empty());
        }
        EXPECT_NE(r.cases[0].find(kGivenUp), std::string::npos);
        EXPECT_EQ(r.cases[0].find(kUltimate), std::string::npos);
    }
}

// A two-layer slab 5.53 x 0.163 m on its symmetry axis under 0.85 of its
// tensile capacity, whose state the model has at every moment up to its limit
// moment (load case 1 at -0.232 / 4.84 per mille): the rounding of the sums of
// its forces decided whether the search found it. Every limit set.
TEST(TensionCases, TwoLayerSlabOnItsSymmetryAxis) {
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE(limits);
        const FixtureRun r =
            run_fixture("tension_cases/slab2_state_axis.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_NE(r.cases[i].find(kDeformation), std::string::npos) << i;
            const Load& x = r.loads[i];
            EXPECT_TRUE(expect_state(r.cases[i], r.models.deformation, x.N, std::atan2(x.Mz, x.My),
                                     std::hypot(x.My, x.Mz), 1, force_share_of(limits) * 1.05));
        }
        const Printed p = printed(r.cases[0]);
        EXPECT_NEAR(p.RD, -0.232e-3, 0.02 * 0.232e-3);
        EXPECT_NEAR(p.RZ, 4.84e-3, 0.02 * 4.84e-3);
    }
}

// A one-layer slab turned 30.6 degrees in the input axes, bent about its own
// symmetry axis under 0.7 of its tensile capacity: two planes of the ultimate
// limit strains point in the load direction (the model's M_Rd 0.034060 and
// 0.114573); the direction of the larger one's moment jumps across the load
// direction by 5e-4 rad between planes 4e-8 rad apart, more than the very tight
// angle limit. Every limit set prints the larger plane in all three load cases
// and goes on, the default limits as before.
TEST(TensionCases, TurnedSlabKeepsItsPlaneWithEveryLimitSet) {
    for (const std::string& limits :
         {std::string("    0.0001    0.0001"), std::string(), kLooseLimits}) {
        SCOPED_TRACE(limits);
        const FixtureRun r = run_fixture("tension_cases/turned_slab_root_vtight.TVN",
                                         force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        for (const std::string& c : r.cases) {
            EXPECT_EQ(c.find(kGivenUp), std::string::npos);
            EXPECT_NEAR(in_block(c, kUltimate, "M_Rd ="), 0.114573, 0.002 * 0.114573);
            EXPECT_EQ(c.find("GRÖSSER ALS GRENZTRAGMOMENT"), std::string::npos);
        }
    }
}

// A six-corner column under 0.97 of its tensile capacity: the limit moment has
// two planes in the load direction (the model's M_gr 0.013530 and 0.000504).
// At the larger one the direction of the moment scatters by up to 1e-3 rad with
// where within the force tolerance the balance ends, so that the search from the
// accepted plane of the loose limits failed and the walk around the circle took
// the smaller plane, which ended the example in load case 1. The loose limits
// print the default limits' plane in all three load cases and go on; the
// default limits keep their deformation states of load cases 1 and 2.
TEST(TensionCases, ColumnKeepsTheLargerLimitPlaneWithLooseLimits) {
    for (const std::string& limits : {std::string(), std::string("-")}) {
        SCOPED_TRACE(limits);
        const double share = limits.empty() ? 0.01 : 0.1;
        const FixtureRun r = run_fixture("tension_cases/column_root_loose.TVN", share, limits);
        ASSERT_EQ(r.cases.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& c = r.cases[i];
            EXPECT_EQ(c.find(kGivenUp), std::string::npos) << i;
            EXPECT_EQ(c.find("GRÖSSER ALS GRENZTRAGMOMENT"), std::string::npos) << i;
            EXPECT_NEAR(in_block(c, kLimit, "M_gr ="), 0.013530, 1e-3 * 0.013530) << i;
            const Load& x = r.loads[i];
            if (limits.empty() && i < 2) {
                ASSERT_NE(c.find(kDeformation), std::string::npos) << i;
            }
            if (c.find(kDeformation) != std::string::npos) {
                EXPECT_TRUE(expect_state(c, r.models.deformation, x.N, std::atan2(x.Mz, x.My),
                                         std::hypot(x.My, x.Mz), 1, share * 1.05))
                    << i;
            }
        }
        // The loose limits' state of load case 2, which the example never reached.
        if (!limits.empty()) {
            EXPECT_NE(r.cases[1].find(kDeformation), std::string::npos);
        }
    }
}

// A one-layer slab 12 x 0.25 m bent 1.5 degrees from its own plane under 0.5 of
// its tensile capacity with the very tight limits (1e-4 rad): the search of
// load case 2 ends at the limit moment, and the first way of the direct
// solution stopped at a plane whose moment points 8.1e-4 rad from the load,
// from which Newton's method does not reach the angle limit; the other ways
// reach the model's state (-0.18294 / 2.8747 per mille), which every load
// case now prints.
TEST(TensionCases, SlabStateWithTheVeryTightLimits) {
    const FixtureRun r = run_fixture("tension_cases/slab12_state_vtight.TVN", 1e-4);
    ASSERT_EQ(r.cases.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(r.cases[i].find(kDeformation), std::string::npos) << i;
        const Load& x = r.loads[i];
        EXPECT_TRUE(expect_state(r.cases[i], r.models.deformation, x.N, std::atan2(x.Mz, x.My),
                                 std::hypot(x.My, x.Mz), 1, 1.05e-4))
            << i;
    }
    const Printed p = printed(r.cases[1]);
    EXPECT_NEAR(p.M, 4.648334, 1e-3 * 4.648334);
    EXPECT_NEAR(p.RD, -0.18294e-3, 0.01 * 0.18294e-3);
    EXPECT_NEAR(p.RZ, 2.8747e-3, 0.01 * 2.8747e-3);
}

// A two-layer slab 15 x 0.35 m (25 bars of 20 mm at the top, 25 of 14 mm at
// the bottom) under 0.9 of its tensile capacity at 118.125 degrees: the plane
// without curvature carries about 0.4 MNm, the resultant of the yielding steel
// lying off the centroid, more than the load of load case 2, whose state's
// curvature points more than a quarter turn from the load. The balance along
// the curvature direction, searched around the whole circle, finds the
// model's state (-0.115 / 11.56 per mille).
TEST(TensionCases, SlabStateWhoseCurvaturePointsAwayFromTheLoad) {
    const FixtureRun r = run_fixture("tension_cases/slab15_state_118.TVN", 0.01);
    ASSERT_EQ(r.cases.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (i == 1) {
            ASSERT_NE(r.cases[i].find(kDeformation), std::string::npos);
        }
        if (r.cases[i].find(kDeformation) == std::string::npos) continue;
        const Load& x = r.loads[i];
        EXPECT_TRUE(expect_state(r.cases[i], r.models.deformation, x.N, std::atan2(x.Mz, x.My),
                                 std::hypot(x.My, x.Mz), 1));
    }
    const Printed p = printed(r.cases[1]);
    // M_EqS within the default moment limit (1 %) of the load.
    EXPECT_NEAR(p.M, 0.324308, 0.01 * 0.324308);
    EXPECT_NEAR(p.RD, -0.115e-3, 0.02 * 0.115e-3);
    EXPECT_NEAR(p.RZ, 11.56e-3, 0.01 * 11.56e-3);
}

// The same slab at 208.1 and at 253.1 degrees, at 0.5, 0.9 and 0.3 of the
// model's limit moment in that direction (at 253.1 degrees the first load is
// M 0.526547): the states of the first two load cases have the slab in tension
// but at most one edge, their curvature about the weak axis; the run prints
// them, each meeting the load by the model's integration of its strains. At
// 0.3 of the limit moment a search of every balanced plane finds no state in
// either direction, and the run reports it as not found.
TEST(TensionCases, SlabStatesInFurtherDirections) {
    for (const char* name :
         {"tension_cases/slab15_state_208.TVN", "tension_cases/slab15_state_253.TVN"}) {
        SCOPED_TRACE(name);
        const FixtureRun r = run_fixture(name, 0.01);
        ASSERT_EQ(r.cases.size(), 3u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(r.cases[i].find(kDeformation), std::string::npos);
            const Load& x = r.loads[i];
            const double M = std::hypot(x.My, x.Mz);
            EXPECT_TRUE(
                expect_state(r.cases[i], r.models.deformation, x.N, std::atan2(x.Mz, x.My), M, 1));
            EXPECT_NEAR(printed(r.cases[i]).M, M, 0.01 * M);
        }
        const Load& x = r.loads[2];
        EXPECT_TRUE(plane_model::all_states(r.models.deformation, std::atan2(x.Mz, x.My), x.N,
                                            std::hypot(x.My, x.Mz))
                        .empty());
        EXPECT_NE(r.cases[2].find(kStateNotFound), std::string::npos);
    }
}

// A one-layer slab 9.50 x 0.199 m turned 30.6 degrees in the input axes under
// 0.8 of its tensile capacity, bent 4.3 degrees from its own plane: the state
// of the second load case needs the concrete compressed at one edge, which its planes
// have only within about 0.01 rad of the neutral-axis angles at which no plane
// has the acting moment's component in the load direction; there the planes
// with that component fold over, and the component across the load direction
// changes its sign 0.002 rad before that border. With every limit set the run
// prints the model's state (-0.429 / 2.44 per mille).
TEST(TensionCases, TurnedSlabStateNextToTheBorderOfItsPlanes) {
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE(limits);
        const FixtureRun r =
            run_fixture("tension_cases/turned_slab_state_305.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        const std::string& c = r.cases[1];
        ASSERT_NE(c.find(kDeformation), std::string::npos);
        const Load& x = r.loads[1];
        EXPECT_TRUE(expect_state(c, r.models.deformation, x.N, std::atan2(x.Mz, x.My),
                                 std::hypot(x.My, x.Mz), 1, force_share_of(limits)));
        const Printed p = printed(c);
        EXPECT_NEAR(p.RD, -0.429e-3, 0.02 * 0.429e-3);
        EXPECT_NEAR(p.RZ, 2.44e-3, 0.01 * 2.44e-3);
    }
}

// A one-layer slab 4.5 x 0.17 m turned 22.1 degrees in the input axes under
// 0.82 of its tensile capacity, bent 5 degrees from its own plane at 0.5, 0.74
// and 0.6 of its limit moment: the component across the load direction changes
// its sign where the planes with the acting component fold over at the border
// of the angles that have one, between the branch of the least curvature and
// that of the larger one; the state lies on that fold. Every state the model
// finds is printed with every limit set, that of the second load case with the
// model's edge strains.
TEST(TensionCases, TurnedSlabStateOnTheFoldOfItsPlanes) {
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE(limits);
        const FixtureRun r =
            run_fixture("tension_cases/turned_slab_fold_117.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Load& x = r.loads[i];
            const double alfa = std::atan2(x.Mz, x.My), M = std::hypot(x.My, x.Mz);
            const plane_model::DeformationState st =
                plane_model::deformation_state(r.models.deformation, alfa, x.N, M);
            if (i == 1) {
                ASSERT_TRUE(st.found);
            }
            if (!st.found) continue;
            const std::string& c = r.cases[i];
            ASSERT_NE(c.find(kDeformation), std::string::npos);
            EXPECT_TRUE(
                expect_state(c, r.models.deformation, x.N, alfa, M, 1, force_share_of(limits)));
            const Printed p = printed(c);
            EXPECT_NEAR(p.RD, st.pl.et, 0.02 * std::fabs(st.pl.et));
            EXPECT_NEAR(p.RZ, st.pl.es, 0.02 * std::fabs(st.pl.es));
        }
    }
}

// Ultimate states that exactly one plane of the model gives, under a tension
// at which no plane balances N at the load direction's own neutral-axis angle:
// an L wall of unequal legs at 0.85 of its tensile capacity and a wall with a
// duct bent 4 degrees from its own plane at 0.9. M_Rd and M_gr are the
// model's in all three load cases, each with its deformation state.
TEST(TensionCases, UltimateStateWhereTheLoadDirectionHasNoPlane) {
    struct Case {
        const char* name;
        double MRd, Mgr;
    };
    for (const Case& k : {Case{"tension_cases/lwall_uls_270.TVN", 0.123539, 0.123684},
                          Case{"tension_cases/wall_opening_uls_94.TVN", 0.176839, 0.179172}}) {
        SCOPED_TRACE(k.name);
        const FixtureRun r = run_fixture(k.name, 0.01);
        ASSERT_EQ(r.cases.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& c = r.cases[i];
            EXPECT_EQ(c.find(kGivenUp), std::string::npos);
            EXPECT_NEAR(in_block(c, kUltimate, "M_Rd ="), k.MRd, 1e-3 * k.MRd);
            EXPECT_NEAR(in_block(c, kLimit, "M_gr ="), k.Mgr, 1e-3 * k.Mgr);
            const Load& x = r.loads[i];
            EXPECT_TRUE(expect_state(c, r.models.deformation, x.N, std::atan2(x.Mz, x.My),
                                     std::hypot(x.My, x.Mz), 1));
        }
    }
}

// A one-layer slab 11.4 x 0.2 m turned 42.6 degrees in the input axes under
// 0.33 of its tensile capacity, bent at 74 degrees: the neutral axis of its
// ultimate plane lies within 2e-5 rad of the slab's own axis, where the
// direction of the moment turns by about a radian per 2e-6 rad of the angle.
// The section turned in single precision scattered that direction by 5e-3 rad
// between neighbouring angles, and every limit set gave the ultimate state up.
// With every limit set all three load cases print the model's M_Rd, and the
// deformation state that the model has below it: the tight limits lost it
// where the direction turns by 0.03 rad between neighbouring single-precision
// angles.
TEST(TensionCases, TurnedSlabUltimateStateNextToItsWeakAxis) {
    plane_model::State u;
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE(limits);
        const FixtureRun r =
            run_fixture("tension_cases/turned_slab_uls_74.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        const Load& x = r.loads[0];
        if (limits.empty()) {
            u = plane_model::ultimate_state(r.models.ultimate, std::atan2(x.Mz, x.My), x.N);
            ASSERT_EQ(u.kind, plane_model::Kind::Inside);
        }
        for (std::size_t i = 0; i < r.cases.size(); ++i) {
            const std::string& c = r.cases[i];
            EXPECT_EQ(c.find(kGivenUp), std::string::npos);
            EXPECT_NEAR(in_block(c, kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
            // Below M_Rd the model has the deformation state; every limit set
            // prints it (the tight ones took the plane of the default limits
            // on to their angle limit with the section turned exactly).
            const Load& y = r.loads[i];
            const double M = std::hypot(y.My, y.Mz);
            ASSERT_LT(M, u.u.M);
            EXPECT_NE(c.find(kDeformation), std::string::npos) << i;
            // Its plane is judged by the model in run_fixture (at the angle
            // within the resolution of its print).
            if (c.find(kDeformation) != std::string::npos) {
                EXPECT_NEAR(in_block(c, kDeformation, "M_EqS ="), M, 0.01 * M);
            }
        }
    }
}

// A one-layer slab 7.6 x 0.19 m turned 61.4 degrees in the input axes under
// 0.4 of its tensile capacity, bent at 63.5 degrees, whose ultimate state was
// given up as that of the slab above: its M_Rd is the model's in all three
// load cases with every limit set. The first load lies above M_Rd, below M_gr;
// the model has the deformation state of every load, with the neutral axis
// within 1e-6 rad of the slab's own axis, where the direction of the moment
// turns by two radians within 2e-6 rad. The search, repeating its angle
// passes, once did not end in 100,000 force steps (5e8 instructions); the
// default and tight limits then missed all or some of the states: Newton's
// method held the curvature vector in single precision, which resolves the
// angle no finer than some 6e-8 rad; with the very tight limits the plane
// that Newton's method found with the section turned exactly was judged once
// more turned in single precision, 0.007 rad off, and refused. The default,
// tight and loose limits print the model's state; the very tight ones print
// it for the two larger loads, and for the smallest print it or the "not
// found" line within 40,000 steps (with the section turned exactly its plane
// comes within 5e-4 rad of the load, the limit is 2e-4 rad).
TEST(TensionCases, TurnedSlabStatesNextToItsWeakAxisWithEveryLimitSet) {
    std::vector<plane_model::DeformationState> states;
    plane_model::State u;
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE(limits);
        const FixtureRun r =
            run_fixture("tension_cases/turned_slab_uls_63.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        if (states.empty()) {
            const Load& x = r.loads[0];
            u = plane_model::ultimate_state(r.models.ultimate, std::atan2(x.Mz, x.My), x.N);
            ASSERT_EQ(u.kind, plane_model::Kind::Inside);
            EXPECT_GT(std::hypot(x.My, x.Mz), u.u.M);
            for (const Load& y : r.loads) {
                states.push_back(plane_model::deformation_state(
                    r.models.deformation, std::atan2(y.Mz, y.My), y.N, std::hypot(y.My, y.Mz)));
                ASSERT_TRUE(states.back().found);
            }
        }
        for (std::size_t i = 0; i < r.cases.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string& c = r.cases[i];
            EXPECT_EQ(c.find(kGivenUp), std::string::npos);
            EXPECT_NEAR(in_block(c, kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
            if (c.find(kDeformation) == std::string::npos) {
                EXPECT_TRUE(limits == kVeryTightLimits && i == 2);
                const std::size_t at = c.find(kStateNotFound);
                ASSERT_NE(at, std::string::npos);
                EXPECT_LE(std::stoi(c.substr(c.find("SCHRITT", at) + 7, 6)), 40000);
                continue;
            }
            // The plane is judged by the model in run_fixture; here its strains
            // and moment against the model's state.
            const Load& y = r.loads[i];
            const double M = std::hypot(y.My, y.Mz);
            EXPECT_NEAR(in_block(c, kDeformation, "M_EqS ="), M, 0.01 * M);
            const Printed p = printed(c);
            EXPECT_NEAR(p.RD, states[i].pl.et, 0.005 * std::fabs(states[i].pl.et));
            EXPECT_NEAR(p.RZ, states[i].pl.es, 0.005 * std::fabs(states[i].pl.es));
        }
    }
}

// A one-layer slab 11.5 x 0.21 m turned 22.6 degrees in the input axes under
// 0.32 of its tensile capacity, bent 1.5 degrees from its weak axis at 2, 1
// and 0.6 % of its limit moment: a search of every balanced plane finds one
// state for each load, its neutral axis within 1e-5 rad of the slab's own
// axis. The search reached the first one from an angle a whole turn away
// (-5.889 rad); BETA, summed in single precision from that angle, was
// printed 0.393968 where the plane lies at 0.39396745, and the model found
// no angle within the print's resolution at which the printed plane carries
// the load (its moment turns by 0.04 rad within 5e-8 rad there). Every limit
// set prints the states, each at the model's angle within the resolution of
// its print.
TEST(TensionCases, TurnedSlabStatesPrintTheirAngle) {
    std::vector<plane_model::DeformationState> states;
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE(limits);
        const FixtureRun r =
            run_fixture("tension_cases/turned_slab_loose_201.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        if (states.empty()) {
            for (const Load& y : r.loads) {
                const std::vector<plane_model::DeformationState> all = plane_model::all_states(
                    r.models.deformation, std::atan2(y.Mz, y.My), y.N, std::hypot(y.My, y.Mz));
                ASSERT_EQ(all.size(), 1u);
                states.push_back(all[0]);
            }
        }
        for (std::size_t i = 0; i < r.cases.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string& c = r.cases[i];
            // With the very tight limits the smallest load comes no nearer
            // than the resolution of the section's coordinates allows.
            if (limits == kVeryTightLimits && i == 2 && c.find(kDeformation) == std::string::npos)
                continue;
            ASSERT_NE(c.find(kDeformation), std::string::npos);
            const Printed p = printed(c);
            EXPECT_NEAR(p.BETA, states[i].beta, 5.0e-7);
            EXPECT_NEAR(p.RD, states[i].pl.et, 0.005 * std::fabs(states[i].pl.et));
            EXPECT_NEAR(p.RZ, states[i].pl.es, 0.005 * std::fabs(states[i].pl.es));
        }
    }
}

// One-layer slabs 4.1 x 0.17 m turned 19.7 degrees and 10.6 x 0.17 m turned
// 26.8 degrees in the input axes under half their tensile capacity, bent 1.1
// and 1.9 degrees from their weak axes at 3.8 and 2.4 % of their limit
// moments, then at half and 0.3 of that. A search of every balanced plane
// finds a state for the first load only (the second slab has two, 1.1e-8 rad
// apart), its neutral axis within 1.3e-5 rad of the slab's own axis and
// nearly half a turn from the load direction, next to the angles where no
// plane has the acting moment's component. The search of the circle walks
// outward from the load direction; there it came from angles without such a
// plane into angles with one, and only a border the other way round was
// bisected: the run printed the "not found" line with every limit set. The
// state is printed with the model's strains within 2 % (on the fold they
// follow the moment steeply; with the very tight limits the
// second slab's may be reported as not found), and the other loads get the
// line.
TEST(TensionCases, TurnedSlabStatesBeyondABorderEnteredByTheSearch) {
    for (const char* name :
         {"tension_cases/turned_slab_small_200.TVN", "tension_cases/turned_slab_small_208.TVN"}) {
        SCOPED_TRACE(name);
        std::vector<std::vector<plane_model::DeformationState>> states;
        for (const std::string& limits : kEveryLimitSet) {
            SCOPED_TRACE(limits);
            const FixtureRun r = run_fixture(name, force_share_of(limits), limits);
            ASSERT_EQ(r.cases.size(), 3u);
            if (states.empty()) {
                // The search of every plane for the smaller loads only
                // outside the sanitizer build (a second each).
                for (std::size_t i = 0; i < r.loads.size(); ++i) {
                    const Load& y = r.loads[i];
                    states.push_back(i > 0 && kSampled
                                         ? std::vector<plane_model::DeformationState>{}
                                         : plane_model::all_states(r.models.deformation,
                                                                   std::atan2(y.Mz, y.My), y.N,
                                                                   std::hypot(y.My, y.Mz)));
                }
                ASSERT_FALSE(states[0].empty());
                EXPECT_TRUE(states[1].empty());
                EXPECT_TRUE(states[2].empty());
            }
            for (std::size_t i = 0; i < r.cases.size(); ++i) {
                SCOPED_TRACE(i);
                const std::string& c = r.cases[i];
                if (c.find(kDeformation) == std::string::npos) {
                    EXPECT_NE(c.find(kStateNotFound), std::string::npos);
                    EXPECT_TRUE(states[i].empty() ||
                                (limits == kVeryTightLimits && states[i].size() > 1));
                    continue;
                }
                ASSERT_FALSE(states[i].empty());
                const Printed p = printed(c);
                bool near = false;
                for (const plane_model::DeformationState& st : states[i])
                    near = near || (std::fabs(p.RD - st.pl.et) <= 0.02 * std::fabs(st.pl.et) &&
                                    std::fabs(p.RZ - st.pl.es) <= 0.02 * std::fabs(st.pl.es));
                EXPECT_TRUE(near) << p.RD << " " << p.RZ;
            }
        }
    }
}

// One-layer slabs 6.9 x 0.16 m turned 70.4 degrees and 10 x 0.19 m turned
// 29.7 degrees in the input axes under tension, bent 2.7 and 0.3 degrees from
// their weak axes by 1.6e-4 and 3e-5 MNm. A search of every balanced plane
// finds one state each, its neutral axis within 1e-7 rad of the slab's long
// side (the concrete compressed along it), 0.047 and 0.005
// rad from the load direction; planes 1e-4 rad farther have their moments
// far from the load. The search of the circle stepped over that window: "not
// found" with every limit set. The run looks at each outer face of the
// outline at its own direction: it prints the model's state where the limits'
// angle tolerance is wider than the scatter of the moment's direction there
// (the section's single-precision coordinates scatter it by some 3e-7 MNm:
// 0.0089 rad of the second slab's moment, against the default limits'
// 0.0088, which only the loose limits allow), and the not-found line
// otherwise, never another plane.
TEST(TensionCases, TurnedSlabStatesAlongTheSlabsSide) {
    struct Case {
        const char* name;
        std::vector<std::string> printing;  // the limit sets that print the state
    };
    const Case cases[] = {
        {"tension_cases/turned_slab_side_73.TVN", {kLimitSets[0], kLimitSets[1], kLooseLimits}},
        {"tension_cases/turned_slab_side_30.TVN", {kLooseLimits}},
    };
    for (const Case& x : cases) {
        SCOPED_TRACE(x.name);
        std::vector<plane_model::DeformationState> states;
        for (const std::string& limits : kEveryLimitSet) {
            SCOPED_TRACE(limits);
            const FixtureRun r = run_fixture(x.name, force_share_of(limits), limits);
            ASSERT_EQ(r.cases.size(), 1u);
            const Load& y = r.loads[0];
            if (states.empty()) {
                states = plane_model::all_states(r.models.deformation, std::atan2(y.Mz, y.My), y.N,
                                                 std::hypot(y.My, y.Mz));
                ASSERT_EQ(states.size(), 1u);
            }
            const std::string& c = r.cases[0];
            const bool must =
                std::find(x.printing.begin(), x.printing.end(), limits) != x.printing.end();
            if (c.find(kDeformation) == std::string::npos) {
                EXPECT_FALSE(must);
                EXPECT_NE(c.find(kStateNotFound), std::string::npos);
                continue;
            }
            const Printed p = printed(c);
            EXPECT_NEAR(p.BETA, states[0].beta, 1.0e-6);
            EXPECT_NEAR(p.RD, states[0].pl.et, 0.005 * std::fabs(states[0].pl.et));
            EXPECT_NEAR(p.RZ, states[0].pl.es, 0.005 * std::fabs(states[0].pl.es));
        }
    }
}

// The moments of the model's planes of the limit strains that balance N and
// whose moment points in the direction alfa: every crossing of that direction
// by the curve of the limit moments, over the whole circle of neutral-axis
// angles.
std::vector<double> limit_planes_in_direction(const plane_model::Section& m, double alfa,
                                              double N) {
    std::vector<double> moments;
    for (const plane_model::State& st :
         plane_model::ultimate_states(m, alfa, N, 1800, M_PI / 1800.0))
        moments.push_back(st.u.M);
    return moments;
}

// One-layer slabs 8.7 x 0.18 m turned 55.3 degrees and 10 x 0.19 m turned
// 38.4 degrees in the input axes under 0.68 and 0.45 MN of tension, bent in
// their own plane. The curve of their limit moments at that normal force
// grazes the load direction: the model has two ultimate planes in it 0.0015
// and 0.0029 rad of the neutral axis apart (M_Rd 2.184 and 1.955; 2.041 and
// 1.740), between which the moment points within 5e-4 rad of the load. The
// very tight limits printed the smaller of the first, the tight and very
// tight ones the smaller of the second, the default and loose ones a plane
// between them (1.911, 1.905) that the refinement took for the load
// direction from a slope formed over a step of its walk. Every limit set
// prints the larger plane, M_Rd and M_gr, where the section carries the
// direction up to.
TEST(TensionCases, TurnedSlabTakesTheLargerOfTwoLimitPlanes) {
    for (const char* name : {"tension_cases/turned_slab_two_planes_325.TVN",
                             "tension_cases/turned_slab_two_planes_129.TVN"}) {
        SCOPED_TRACE(name);
        double rd = 0.0, gr = 0.0;
        for (const std::string& limits : kEveryLimitSet) {
            SCOPED_TRACE(limits);
            const FixtureRun r = run_fixture(name, force_share_of(limits), limits);
            ASSERT_EQ(r.cases.size(), 1u);
            const Load& y = r.loads[0];
            if (rd == 0.0) {
                const double alfa = std::atan2(y.Mz, y.My);
                const std::vector<double> u =
                    limit_planes_in_direction(r.models.ultimate, alfa, y.N);
                const std::vector<double> g =
                    limit_planes_in_direction(r.models.deformation, alfa, y.N);
                ASSERT_GE(u.size(), 2u);
                ASSERT_FALSE(g.empty());
                rd = *std::max_element(u.begin(), u.end());
                gr = *std::max_element(g.begin(), g.end());
            }
            EXPECT_NEAR(in_block(r.cases[0], kUltimate, "M_Rd ="), rd, 0.002 * rd);
            EXPECT_NEAR(in_block(r.cases[0], kLimit, "M_gr ="), gr, 0.002 * gr);
        }
    }
}

// A section of the class `kind` drawn from `random`, with the models of its
// limit states and its tensile capacity.
struct DrawnSection {
    SectionFile s;
    double own = 0.0;
    bool axis = false;
    Models models;
    double Nt = 0.0;
};
DrawnSection draw_section(TensionClasses& random, int kind) {
    DrawnSection d;
    d.s = random.section(kind, d.own, d.axis);
    d.models = run_sweep(d.s, {{0.01, 0.0, 0.0}}).models;
    d.Nt = plane_model::plane(d.models.ultimate, 0.0, 0.0, d.models.ultimate.esu).N;
    return d;
}

// Four sections of each class above under a tension of 0.3 to 0.9 of their
// capacity, in two directions each (within 6 degrees of the section's own
// plane or on its symmetry axis, and the opposite or another one within 6
// degrees), at 0.3 to 0.9 of the model's limit moment, with the default,
// tight, very tight and loose limits; the sanitizer build runs one of the two
// directions of every section with every limit set. Every block printed meets the load by
// the model's integration of its strains; wherever the model has the ultimate
// state the run prints it with the model's M_Rd, and wherever the model has the
// deformation state the run prints it.
TEST(TensionCases, ClassesOfTheCasesAgainstTheModel) {
    const double deg = M_PI / 180.0;
    TensionClasses random(4049u);
    int runs = 0, ultimate = 0, ultimate_lost = 0, states = 0, states_lost = 0;
    for (int k = 0; k < 24; ++k) {
        const DrawnSection drawn = draw_section(random, k % 6);
        const SectionFile& s = drawn.s;
        const double own = drawn.own;
        const bool axis = drawn.axis;
        SCOPED_TRACE("section " + std::to_string(k) + ", class " + std::to_string(k % 6));
        const plane_model::Section& mu = drawn.models.ultimate;
        const plane_model::Section& mg = drawn.models.deformation;
        const double Nt = drawn.Nt;
        for (int j = 0; j < 2; ++j) {
            const double N = (0.3 + 0.6 * random.uniform()) * Nt;
            const double a =
                axis ? own + 180.0 * j : own + 180.0 * j + (random.uniform() - 0.5) * 12.0;
            const double alfa = std::remainder(a * deg, 2.0 * M_PI);
            const plane_model::State g = plane_model::ultimate_state(mg, alfa, N);
            const double M = g.kind == plane_model::Kind::Inside
                                 ? (0.3 + 0.6 * random.uniform()) * g.u.M
                                 : 0.015;
            // The sanitizer build runs one of the two directions of each
            // section (the other's numbers drawn all the same).
            if (kSampled && j != k % 2) continue;
            const plane_model::State u = plane_model::ultimate_state(mu, alfa, N);
            const bool state = g.kind == plane_model::Kind::Inside &&
                               plane_model::deformation_state(mg, alfa, N, M).found;
            const std::vector<Load> loads = {{M * std::cos(alfa), M * std::sin(alfa), N}};
            for (const std::string& limits : kEveryLimitSet) {
                SCOPED_TRACE("direction " + std::to_string(a) + ", N " + std::to_string(N) +
                             ", M " + std::to_string(M) + ", limits '" + limits + "'");
                const SweepRun r = run_sweep(s, loads, limits);
                ++runs;
                const std::vector<std::string> lc = load_cases(r.erg);
                ASSERT_EQ(lc.size(), 1u);
                const bool printed_ultimate = lc[0].find(kUltimate) != std::string::npos;
                if (u.kind == plane_model::Kind::Inside) {
                    ++ultimate;
                    if (!printed_ultimate) {
                        ++ultimate_lost;
                    } else {
                        EXPECT_NEAR(in_block(lc[0], kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
                    }
                }
                // A load whose ultimate state neither the model has nor the
                // run prints gets no deformation block.
                if (state && (u.kind == plane_model::Kind::Inside || printed_ultimate)) {
                    ++states;
                    if (lc[0].find(kDeformation) == std::string::npos) ++states_lost;
                }
            }
        }
    }
    std::printf(
        "tension classes: %d runs, ultimate states %d (%d given up), deformation states "
        "%d (%d not found)\n",
        runs, ultimate, ultimate_lost, states, states_lost);
}

// Sections of the classes above (walls with a duct in the middle and off it, L
// and T walls, slabs of two layers, turned one-layer slabs, I beams and decks)
// under 0.3 to 0.9 of their tensile capacity, bent in any direction, at 0.3 to
// 0.98 of the model's limit moment, with the default, tight and very tight
// limits. Every block printed meets the load by the model's integration of its
// strains; wherever the model has the deformation state and the run prints
// one, its moment meets the acting one within the limits' own tolerance: the
// search's end test accepts a plane up to 4 % off, a step of the limit strains'
// controller, which is solved on to the load (before, 6 of the 273 runs here
// printed states 2 to 2.5 % off, and 18 of 843 over three times as many
// sections 1.9 to 3.9 %). The sanitizer build runs the first 16 sections, one
// direction each. STATES_WITHIN_LIMITS=n runs n times the sections.
TEST(TensionCases, PrintedStatesMeetTheirLoadWithinTheLimits) {
    const double deg = M_PI / 180.0;
    const char* env = std::getenv("STATES_WITHIN_LIMITS");
    const int scale = env != nullptr ? std::max(1, std::atoi(env)) : 1;
    const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 10};
    TensionClasses random(2027u);
    int runs = 0, states = 0, printed_states = 0, off = 0;
    for (int k = 0; k < (kSampled ? 16 : 64) * scale; ++k) {
        const int kind = kinds[k % 8];
        const DrawnSection drawn = draw_section(random, kind);
        SCOPED_TRACE("section " + std::to_string(k) + ", class " + std::to_string(kind));
        const plane_model::Section& mg = drawn.models.deformation;
        for (int j = 0; j < 2; ++j) {
            const double N = (0.3 + 0.6 * random.uniform()) * drawn.Nt;
            const double a = 360.0 * random.uniform();
            const double alfa = std::remainder(a * deg, 2.0 * M_PI);
            const plane_model::State g = plane_model::ultimate_state(mg, alfa, N);
            const double M = (0.3 + 0.68 * random.uniform()) * g.u.M;
            if (kSampled && j != k % 2) continue;
            if (g.kind != plane_model::Kind::Inside) continue;
            const plane_model::DeformationState model =
                plane_model::deformation_state(mg, alfa, N, M);
            if (!model.found) continue;
            for (const std::string& limits : {kLimitSets[0], kLimitSets[1], kVeryTightLimits}) {
                SCOPED_TRACE("direction " + std::to_string(a) + ", N " + std::to_string(N) +
                             ", M " + std::to_string(M) + ", limits '" + limits + "'");
                const SweepRun r =
                    run_sweep(drawn.s, {{M * std::cos(alfa), M * std::sin(alfa), N}}, limits);
                ++runs;
                ++states;
                const std::vector<std::string> lc = load_cases(r.erg);
                ASSERT_EQ(lc.size(), 1u);
                if (lc[0].find(kDeformation) == std::string::npos) continue;
                ++printed_states;
                // The limits' window rounds the moment's share to their
                // tolerance: up to one and a half times it.
                const double share = printed(lc[0]).M / M - 1.0;
                const bool within = std::fabs(share) <= 1.5 * force_share_of(limits);
                if (!within) ++off;
                EXPECT_TRUE(within) << "M_EqS/M_Ed,res " << 1.0 + share;
            }
        }
    }
    std::printf("states within the limits: %d runs, %d states of the model, %d printed, %d off\n",
                runs, states, printed_states, off);
}

// One-layer slabs turned 10 to 80 degrees in the input axes, eight directions
// each: within 6 degrees of bending in the slab's own plane, of the axes
// across it and of the opposite ones, within half a degree of the two
// directions in its plane, and two all round; each load at 0.3 to 0.9 of the
// tensile capacity and of the model's limit moment, with one of the four limit
// sets in turn. Every block printed meets the load by the model's integration
// of its strains; wherever the model has the ultimate state the run prints the
// model's M_Rd. The sanitizer build runs half of the directions.
TEST(TensionCases, TurnedSlabsAllRoundAgainstTheModel) {
    const double deg = M_PI / 180.0;
    TensionClasses random(11u);
    int runs = 0, ultimate = 0, ultimate_lost = 0, states = 0, states_lost = 0, beyond = 0;
    for (int k = 0; k < 24; ++k) {
        const DrawnSection drawn = draw_section(random, 3);
        const SectionFile& s = drawn.s;
        const double own = drawn.own;
        SCOPED_TRACE("section " + std::to_string(k));
        const plane_model::Section& mu = drawn.models.ultimate;
        const plane_model::Section& mg = drawn.models.deformation;
        const double Nt = drawn.Nt;
        for (int j = 0; j < 8; ++j) {
            const double N = (0.3 + 0.6 * random.uniform()) * Nt;
            const double a = j < 4   ? own + 90.0 * j + (random.uniform() - 0.5) * 12.0
                             : j < 6 ? own + 180.0 * (j - 4) + (random.uniform() - 0.5)
                                     : 360.0 * random.uniform();
            const double alfa = std::remainder(a * deg, 2.0 * M_PI);
            const plane_model::State g = plane_model::ultimate_state(mg, alfa, N);
            const double M = g.kind == plane_model::Kind::Inside
                                 ? (0.3 + 0.6 * random.uniform()) * g.u.M
                                 : 0.015;
            if (kSampled && j % 2 != k % 2) continue;
            const std::string& limits = kEveryLimitSet[(k + j) % 4];
            SCOPED_TRACE("direction " + std::to_string(a) + ", N " + std::to_string(N) + ", M " +
                         std::to_string(M) + ", limits '" + limits + "'");
            const plane_model::State u = plane_model::ultimate_state(mu, alfa, N);
            const bool state = g.kind == plane_model::Kind::Inside &&
                               plane_model::deformation_state(mg, alfa, N, M).found;
            const SweepRun r = run_sweep(s, {{M * std::cos(alfa), M * std::sin(alfa), N}}, limits);
            ++runs;
            const std::vector<std::string> lc = load_cases(r.erg);
            ASSERT_EQ(lc.size(), 1u);
            if (u.kind == plane_model::Kind::Inside) {
                ++ultimate;
                if (lc[0].find(kUltimate) == std::string::npos) {
                    ++ultimate_lost;
                } else {
                    EXPECT_NEAR(in_block(lc[0], kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
                }
            }
            const bool printed_state = lc[0].find(kDeformation) != std::string::npos;
            // A load whose ultimate state neither the model has nor the run
            // prints gets no deformation block.
            const bool printed_ultimate = lc[0].find(kUltimate) != std::string::npos;
            if (state && (u.kind == plane_model::Kind::Inside || printed_ultimate)) {
                ++states;
                if (!printed_state) ++states_lost;
            } else if (printed_state) {
                ++beyond;
            }
        }
    }
    std::printf(
        "turned slabs: %d runs, ultimate states %d (%d given up), deformation states %d (%d not "
        "found), %d more states printed where the model's search finds none\n",
        runs, ultimate, ultimate_lost, states, states_lost, beyond);
    // Every ultimate state the model has is printed, and every deformation
    // state (a load of 0.0036 MNm at 0.38 of the capacity was not found until
    // the direct solution turned the section exactly).
    EXPECT_EQ(ultimate_lost, 0);
    EXPECT_EQ(states_lost, 0);
}

// One-layer slabs turned 10 to 80 degrees in the input axes under 0.3 to 0.55
// of their tensile capacity, bent within 3 degrees of their weak axis either
// way, at 2 to 100 % of the model's limit moment (log-spaced: the small
// moments are where the state's neutral axis lies on the slab's own axis and
// the direction of the moment turns by radians within microradians of the
// angle), each with the four limit sets. Every block printed meets the load
// by the model's integration of its strains; the deformation states that the
// model's search finds are counted with those the run does not print. The
// environment variable WEAK_AXIS_SLABS asks for more slabs than the 16 run by
// default (160 is the sweep these counts were measured on).
TEST(TensionCases, TurnedSlabsNextToTheirWeakAxisAgainstTheModel) {
    const double deg = M_PI / 180.0;
    const char* env = std::getenv("WEAK_AXIS_SLABS");
    const int slabs = env != nullptr ? std::atoi(env) : (kSampled ? 4 : 16);
    TensionClasses random(5353u);
    int runs = 0, states = 0, beyond = 0, ultimate = 0;
    int lost[4] = {0, 0, 0, 0}, ultimate_lost[4] = {0, 0, 0, 0};
    for (int k = 0; k < slabs; ++k) {
        const DrawnSection drawn = draw_section(random, 3);
        const SectionFile& s = drawn.s;
        const double own = drawn.own;
        SCOPED_TRACE("section " + std::to_string(k));
        const plane_model::Section& mu = drawn.models.ultimate;
        const plane_model::Section& mg = drawn.models.deformation;
        const double Nt = drawn.Nt;
        double extent = 0.0;
        for (const plane_model::Point& p : mu.outline)
            for (const plane_model::Point& q : mu.outline)
                extent = std::max(extent, std::hypot(p.y - q.y, p.z - q.z));
        for (int j = 0; j < 3; ++j) {
            const double N0 = (0.3 + 0.25 * random.uniform()) * Nt;
            const double a = own + 90.0 + 180.0 * (j % 2) + (random.uniform() - 0.5) * 6.0;
            const double alfa0 = std::remainder(a * deg, 2.0 * M_PI);
            const plane_model::State g0 = plane_model::ultimate_state(mg, alfa0, N0);
            const double M0 = std::exp(std::log(0.02) * random.uniform()) *
                              (g0.kind == plane_model::Kind::Inside ? g0.u.M : 0.015);
            // The load as the data file holds it (six decimals): a moment of
            // 1e-4 MNm turns by some 5e-3 rad in its last digit.
            const Load load = as_written({M0 * std::cos(alfa0), M0 * std::sin(alfa0), N0});
            const double alfa = std::atan2(load.Mz, load.My), N = load.N;
            const double M = std::hypot(load.My, load.Mz);
            const plane_model::State g = plane_model::ultimate_state(mg, alfa, N);
            const plane_model::State u = plane_model::ultimate_state(mu, alfa, N);
            // The deformation state follows the ultimate state: a load whose
            // ultimate state the model does not have gets no deformation block.
            const bool own_search = u.kind == plane_model::Kind::Inside &&
                                    g.kind == plane_model::Kind::Inside &&
                                    plane_model::deformation_state(mg, alfa, N, M).found;
            bool state = own_search;
            // Where the model's own search finds no state and a run prints
            // none, the model's search of every balanced plane decides (once
            // per load): the model's search starts from the load direction and
            // misses states next to the slab's side.
            bool searched =
                !(u.kind == plane_model::Kind::Inside && g.kind == plane_model::Kind::Inside);
            auto has_state = [&]() {
                if (!state && !searched) {
                    searched = true;
                    state = !plane_model::all_states(mg, alfa, N, M).empty();
                    if (state) ++states;
                }
                return state;
            };
            if (state) ++states;
            if (u.kind == plane_model::Kind::Inside) ++ultimate;
            for (int l = 0; l < 4; ++l) {
                const std::string& limits = kEveryLimitSet[l];
                SCOPED_TRACE("direction " + std::to_string(a) + ", N " + std::to_string(N) +
                             ", M " + std::to_string(M) + ", limits '" + limits + "'");
                const SweepRun r = run_sweep(s, {load}, limits);
                ++runs;
                const std::vector<std::string> lc = load_cases(r.erg);
                ASSERT_EQ(lc.size(), 1u);
                if (u.kind == plane_model::Kind::Inside) {
                    if (lc[0].find(kUltimate) == std::string::npos) {
                        ++ultimate_lost[l];
                        std::printf("weak axis: ultimate given up: section %d load %d limits %d\n",
                                    k, j, l);
                    } else {
                        // Within 0.2 %, half a unit of the printed digit and
                        // the single-precision rounding of the steel forces
                        // at levers up to the section's extent, over the few
                        // planes of the refinement: the moment in the weak
                        // direction is a few 1e-4 MNm beside some 1 MN of
                        // steel force.
                        EXPECT_NEAR(in_block(lc[0], kUltimate, "M_Rd ="), u.u.M,
                                    0.002 * u.u.M + 5.0e-7 +
                                        4.0 * static_cast<double>(FLT_EPSILON) * N * extent);
                    }
                }
                const bool printed_state = lc[0].find(kDeformation) != std::string::npos;
                if (!printed_state && has_state()) {
                    ++lost[l];
                    std::printf("weak axis: not found: section %d load %d limits %d\n", k, j, l);
                }
                if (!own_search && printed_state) ++beyond;
            }
        }
    }
    std::printf(
        "weak-axis slabs: %d runs, ultimate states %d (given up %d/%d/%d/%d with the "
        "default/tight/very tight/loose limits), deformation states %d (not found "
        "%d/%d/%d/%d), %d more states printed where the model's own search finds none\n",
        runs, ultimate, ultimate_lost[0], ultimate_lost[1], ultimate_lost[2], ultimate_lost[3],
        states, lost[0], lost[1], lost[2], lost[3], beyond);
    // Every ultimate state is printed, and on the suite's slabs every
    // deformation state with the default, tight and loose limits; the very
    // tight ones (1e-4 rad) may miss a state whose moment turns by more than
    // that between the planes the section's single-precision coordinates
    // resolve. (The longer run lists the loads it misses.)
    for (int l = 0; l < 4; ++l) EXPECT_EQ(ultimate_lost[l], 0) << l;
    if (env == nullptr) {
        EXPECT_EQ(lost[0], 0);
        EXPECT_EQ(lost[1], 0);
        EXPECT_EQ(lost[3], 0);
    }
}

}  // namespace

// Two walls under a high tension whose states the model proves and the run did
// not find: a wall 4.78 x 0.276 m with a duct off the middle of its thickness
// under 0.9 of its tensile capacity (load case 1: its neutral axis lies 0.0032
// rad from the wall's face, where the moment has a kink; the last load step of
// the direct solution converges only linearly there and ran out of its steps
// at 1.4 times its tolerance), and an L wall 3.85 x 0.202 + 1.73 x 0.301 m
// under 0.85 (load case 2: its plane without curvature carries four times the
// load, and the state's curvature points nearly against the load, where the
// planes balance N only up to a curvature a little beyond the state's). Every
// limit set prints each with the model's strains.
TEST(TensionCases, WallStatesUnderAHighTension) {
    struct Case {
        const char* file;
        std::size_t load;
        double RD, RZ;  // the model's edge strains
    };
    for (const Case& c : {Case{"tension_cases/wall_duct_state_324.TVN", 0, -0.7479e-3, 13.132e-3},
                          Case{"tension_cases/lwall_state_188.TVN", 1, -0.3999e-3, 20.952e-3}}) {
        for (const std::string& limits : kEveryLimitSet) {
            SCOPED_TRACE(std::string(c.file) + ", limits '" + limits + "'");
            const FixtureRun r = run_fixture(c.file, force_share_of(limits), limits);
            ASSERT_GT(r.cases.size(), c.load);
            const std::string& lc = r.cases[c.load];
            ASSERT_NE(lc.find(kDeformation), std::string::npos);
            const Load& x = r.loads[c.load];
            EXPECT_TRUE(expect_state(lc, r.models.deformation, x.N, std::atan2(x.Mz, x.My),
                                     std::hypot(x.My, x.Mz), 1, 1.05 * force_share_of(limits)));
            const Printed p = printed(lc);
            EXPECT_NEAR(p.RD, c.RD, 0.005 * std::fabs(c.RD));
            EXPECT_NEAR(p.RZ, c.RZ, 0.005 * std::fabs(c.RZ));
        }
    }
}

// The force steps of one call are bounded. A wedge 350 m long whose thick end
// is a T of 1 x 0.8 m, bent about its long axis without normal force: the
// angle iteration of its ultimate state creeps towards the load direction and
// does not settle; with the bound the search ends after 40,000 force steps and
// the plane is solved from the load direction, without it the search takes
// 420,300 steps (about 2e9 instructions) and its count no longer fits the
// printed field ("nach***** Iterationen"). Both load cases print M_Rd within
// 0.2 % of the model's and every count of their blocks as a number.
TEST(SearchBound, ACreepingUltimateSearchEndsWithinItsForceSteps) {
    const FixtureRun r = run_fixture("search_bound/long_wedge.TVN", 0.01);
    ASSERT_EQ(r.cases.size(), 2u);
    const Load& x = r.loads[0];
    const double alfa = std::atan2(x.Mz, x.My);
    const plane_model::State u = plane_model::ultimate_state(r.models.ultimate, alfa, x.N);
    ASSERT_EQ(u.kind, plane_model::Kind::Inside);
    for (const std::string& c : r.cases) {
        EXPECT_NEAR(in_block(c, kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
        EXPECT_NE(c.find(kLimit), std::string::npos);
        EXPECT_EQ(c.find("nach*"), std::string::npos);
    }
}

// Every block is printed only after its plane, formed once more from its
// printed strains, balances N and carries the load: a plane that reaches that
// check unbalanced (here through a seam that stretches its steel edge strain by
// a tenth, a plane no search hands on) gets no block. The wall of the case
// above, whose three load cases print every block as they stand, then prints
// none: each ultimate state is given up with its report, and the example goes
// on to its last load case.
TEST(TensionCases, NoBlockOfAPlaneThatDoesNotHoldWhenPrinted) {
    for (const bool seam : {false, true}) {
        SCOPED_TRACE(seam ? "unbalanced by the seam" : "as it stands");
        Dialogue d;
        d.write("s.TVN", Dialogue::lines_of("tension_cases/wall_duct_state_324.TVN"));
        if (seam)
            d.before_run = [](AnalysisState& st) {
                st.printed_plane_seam = [](rec::VERF& vf) { vf.RZ *= 1.1f; };
            };
        EXPECT_EQ(d.run({"", "", "s", "", "", "", "", "", "", "", ""}), 0);
        const std::vector<std::string> lc = load_cases(d.read("s.ERG"));
        ASSERT_EQ(lc.size(), 3u);
        for (const std::string& c : lc) {
            EXPECT_EQ(c.find(kUltimate) != std::string::npos, !seam);
            EXPECT_EQ(c.find(kGivenUp) != std::string::npos, seam);
            EXPECT_EQ(c.find(kLimit) == std::string::npos, seam);
        }
        EXPECT_EQ(lc[1].find(kDeformation) != std::string::npos, !seam);
    }
}

// A one-layer slab turned in the input axes under 0.3 of its tensile
// capacity, bent by 1.2e-4 MNm close to its weak axis, with the very tight
// limits (1e-4 rad): its moment is the small difference of the moments of its
// steel forces, and its direction jumps between planes whose edge strains are
// neighbouring single-precision numbers by more than that limit. Its state is
// accepted within the angle limit widened by that rounding, measured at its
// plane, and printed; without that, its search repeated its angle passes over
// 40,000 force steps and printed the not-found line. (One of six such loads
// among the 480 of 160 slabs next to their weak axis.) Another such slab under
// 0.45 MN, bent by 6.7e-5 MNm: Newton's method from its state, with the
// section turned exactly, reaches it with the ordinary force balance and not
// with the finer one (whose planes land elsewhere in that rounding), which is
// therefore tried only after it.
TEST(TensionCases, TurnedSlabStateWithinTheRoundingOfItsDirection) {
    for (const char* file : {"tension_cases/turned_slab_weak_axis_rounding.TVN",
                             "tension_cases/turned_slab_weak_axis_coarse.TVN"}) {
        SCOPED_TRACE(file);
        const FixtureRun r = run_fixture(file, 1.05e-3);
        ASSERT_EQ(r.cases.size(), 1u);
        EXPECT_EQ(r.cases[0].find(kStateNotFound), std::string::npos);
        EXPECT_NE(r.cases[0].find(kDeformation), std::string::npos);
    }
}

// An L wall 3.54 x 0.34 + 0.69 x 0.19 m under a high tension (1.74 MN), bent
// 85 to 85.5 degrees (4.5 to 5 degrees from its long leg's direction): two
// ultimate planes point in each load direction, 0.1 to 0.27 rad of the
// neutral-axis angle apart (at 85.5 degrees the model's M_Rd 0.497 and 0.453).
// The section carries the direction up to the larger; the searches reached the
// smaller (at 85.5 degrees below the load's M_Ed 0.530, where the example then
// ended), and the search for a second plane stopped at the found plane's own
// root, 1e-4 to 1e-3 rad beside it. Every limit set prints the larger plane in
// every load case.
TEST(TensionCases, LWallTakesTheLargerOfTwoPlanesFarApart) {
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE("limits '" + limits + "'");
        const FixtureRun r =
            run_fixture("tension_cases/lwall_two_planes_85.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const Load& x = r.loads[i];
            const double alfa = std::atan2(x.Mz, x.My);
            double larger = 0.0;
            for (const plane_model::State& st :
                 plane_model::ultimate_states(r.models.ultimate, alfa, x.N, 900, M_PI / 900.0))
                if (st.kind == plane_model::Kind::Inside) larger = std::max(larger, st.u.M);
            ASSERT_GT(larger, 0.0) << i;
            EXPECT_NEAR(in_block(r.cases[i], kUltimate, "M_Rd ="), larger, 0.002 * larger) << i;
        }
    }
}

namespace {

// The directions of a sweep all round: every degree of the circle, and every
// quarter degree within 10 degrees of the section's own axes (its legs, faces
// and webs lie along the input axes); every `stride`-th of them.
std::vector<double> directions_all_round(int stride) {
    std::vector<double> a;
    for (int i = 0; i < 360; ++i) a.push_back(i);
    for (int axis = 0; axis < 360; axis += 90)
        for (int q = -40; q <= 40; ++q)
            if (q % 4 != 0) a.push_back(std::fmod(axis + 0.25 * q + 360.0, 360.0));
    std::sort(a.begin(), a.end());
    std::vector<double> taken;
    for (std::size_t i = 0; i < a.size(); i += static_cast<std::size_t>(stride))
        taken.push_back(a[i]);
    return taken;
}

// Every 0.05 degree within 3 degrees of the directions of the legs and faces
// of walls laid along the axes.
std::vector<double> directions_near_faces() {
    std::vector<double> a;
    for (int axis = 0; axis < 360; axis += 90)
        for (int q = -60; q <= 60; ++q) a.push_back(std::fmod(axis + 0.05 * q + 360.0, 360.0));
    std::sort(a.begin(), a.end());
    return a;
}

// What a sweep all round counted.
struct AllRound {
    int loads = 0, ultimate = 0, given_up = 0, off = 0, no_plane = 0, printed_without = 0,
        states = 0, lost = 0, limit_moments = 0, limit_off = 0, limit_lost = 0;
};

// The section `s` under the normal force N in every direction of `degrees`,
// each load at 0.3 to 0.9 of the model's limit moment there (0.015 MNm where
// the model has none), with each of the four limit sets: one data file of a
// load case per direction for each limit set. Wherever the model has the
// ultimate state the run prints it with the model's M_Rd; where the model has
// no plane in the load direction a printed ultimate block is counted (and
// judged by the model's integration like every block); wherever
// the model proves a deformation state (its own search, or where the run
// prints none its search of every balanced plane) the run prints it. Every
// block printed meets the load by the model's integration of its strains.
AllRound sweep_all_round(const SectionFile& s, const Models& models, double N,
                         const std::vector<double>& degrees, TensionClasses& random,
                         const char* name) {
    const double deg = M_PI / 180.0;
    const plane_model::Section& mu = models.ultimate;
    const plane_model::Section& mg = models.deformation;
    AllRound c;
    std::vector<Load> loads;
    std::vector<plane_model::State> u_of, g_of;
    std::vector<bool> state_of, searched_of;
    for (std::size_t j = 0; j < degrees.size(); ++j) {
        const double alfa0 = std::remainder(degrees[j] * deg, 2.0 * M_PI);
        const plane_model::State g0 = plane_model::ultimate_state(mg, alfa0, N);
        // Every third load close to the limit moment, where the state's steel
        // strain lies within a few tenths of a per mille of its limit.
        const double share =
            j % 3 == 2 ? 0.95 + 0.045 * random.uniform() : 0.3 + 0.6 * random.uniform();
        const double M0 = g0.kind == plane_model::Kind::Inside ? share * g0.u.M : 0.015;
        // The load as the data file holds it.
        const Load load = as_written({M0 * std::cos(alfa0), M0 * std::sin(alfa0), N});
        const double alfa = std::atan2(load.Mz, load.My), M = std::hypot(load.My, load.Mz);
        const plane_model::State u = plane_model::ultimate_state(mu, alfa, N);
        const plane_model::State g = plane_model::ultimate_state(mg, alfa, N);
        const bool state = u.kind == plane_model::Kind::Inside &&
                           g.kind == plane_model::Kind::Inside &&
                           plane_model::deformation_state(mg, alfa, N, M).found;
        loads.push_back(load);
        u_of.push_back(u);
        g_of.push_back(g);
        state_of.push_back(state);
        searched_of.push_back(state || u.kind != plane_model::Kind::Inside ||
                              g.kind != plane_model::Kind::Inside);
    }
    for (int l = 0; l < 4; ++l) {
        const std::string& limits = kEveryLimitSet[l];
        SCOPED_TRACE(std::string(name) + ", limits '" + limits + "'");
        const SweepRun r = run_sweep(s, loads, limits);
        const std::vector<std::string> lc = load_cases(r.erg);
        EXPECT_EQ(lc.size(), loads.size()) << "the example ended early";
        for (std::size_t i = 0; i < lc.size() && i < loads.size(); ++i) {
            SCOPED_TRACE("direction " + std::to_string(degrees[i]) + ", M " +
                         std::to_string(std::hypot(loads[i].My, loads[i].Mz)));
            ++c.loads;
            const plane_model::State& u = u_of[i];
            const bool printed_ultimate = lc[i].find(kUltimate) != std::string::npos;
            if (u.kind == plane_model::Kind::Inside) {
                ++c.ultimate;
                if (!printed_ultimate) {
                    ++c.given_up;
                    std::printf("%s: ultimate given up at %.2f degrees, limits %d\n", name,
                                degrees[i], l);
                } else {
                    const double m = in_block(lc[i], kUltimate, "M_Rd =");
                    if (std::fabs(m - u.u.M) > 0.002 * u.u.M) {
                        ++c.off;
                        std::printf("%s: M_Rd %.6f against %.6f at %.2f degrees, limits %d\n", name,
                                    m, u.u.M, degrees[i], l);
                    }
                }
                // The limit moment of the deformation phase's limit strains.
                const plane_model::State& g = g_of[i];
                if (printed_ultimate && g.kind == plane_model::Kind::Inside &&
                    lc[i].find(kLimit) == std::string::npos) {
                    ++c.limit_lost;
                    std::printf("%s: limit moment given up at %.2f degrees, limits %d\n", name,
                                degrees[i], l);
                }
                if (lc[i].find(kLimit) != std::string::npos &&
                    g.kind == plane_model::Kind::Inside) {
                    ++c.limit_moments;
                    const double mg = in_block(lc[i], kLimit, "M_gr =");
                    if (std::fabs(mg - g.u.M) > 0.002 * g.u.M) {
                        ++c.limit_off;
                        std::printf("%s: M_gr %.6f against %.6f at %.2f degrees, limits %d\n", name,
                                    mg, g.u.M, degrees[i], l);
                    }
                }
            } else if (u.kind != plane_model::Kind::Edge) {
                ++c.no_plane;
                // The model's search (within 100 degrees of the load direction,
                // in steps of 2 degrees) finds none; a printed plane is judged
                // by the model's integration of its strains all the same.
                if (printed_ultimate) ++c.printed_without;
            }
            const bool printed_state = lc[i].find(kDeformation) != std::string::npos;
            if (printed_state || !(u.kind == plane_model::Kind::Inside || printed_ultimate))
                continue;
            bool state = state_of[i];
            if (!state && !searched_of[i]) {
                const double alfa = std::atan2(loads[i].Mz, loads[i].My);
                state = !plane_model::all_states(mg, alfa, N, std::hypot(loads[i].My, loads[i].Mz))
                             .empty();
                state_of[i] = state;
                searched_of[i] = true;
            }
            if (state) {
                ++c.lost;
                std::printf(
                    "%s: state not found at %.2f degrees, limits %d (My %.7f, Mz %.7f, N "
                    "%.6f)\n",
                    name, degrees[i], l, loads[i].My, loads[i].Mz, loads[i].N);
            }
        }
        for (std::size_t i = 0; i < loads.size(); ++i)
            if (state_of[i] && (u_of[i].kind == plane_model::Kind::Inside)) ++c.states;
    }
    return c;
}

}  // namespace

// L walls of unequal legs and thickness, walls with a duct in the middle of
// their thickness and off it, T walls with their web in the flange's middle
// and off it, channels and Z walls, under 0.7 to 0.9 of their tensile
// capacity, in every direction of the circle (every degree, every quarter
// degree within 10 degrees of their legs and faces), with the four limit sets,
// every third load close to the limit moment; the L walls of two data files
// among them at their own normal force. By
// default every eighth of those directions is run (every 48th under the
// sanitizers) on one section of each class; the environment variable
// WALLS_ALL_ROUND runs every direction on that many sections of each class,
// WALLS_NEAR_FACES every 0.05 degree within 3 degrees of the faces instead.
TEST(TensionCases, WallsAllRoundAgainstTheModel) {
    const char* env = std::getenv("WALLS_ALL_ROUND");
    const int per_class = env != nullptr ? std::atoi(env) : 1;
    // WALLS_NEAR_FACES asks for the directions within 3 degrees of the faces
    // in steps of 0.05 degree instead.
    const std::vector<double> degrees = std::getenv("WALLS_NEAR_FACES") != nullptr
                                            ? directions_near_faces()
                                            : directions_all_round(env != nullptr ? 1
                                                                   : kSampled     ? 48
                                                                                  : 8);
    TensionClasses random(7411u);
    AllRound all;
    auto add = [&](const AllRound& c) {
        all.loads += c.loads;
        all.ultimate += c.ultimate;
        all.given_up += c.given_up;
        all.off += c.off;
        all.no_plane += c.no_plane;
        all.printed_without += c.printed_without;
        all.states += c.states;
        all.lost += c.lost;
        all.limit_moments += c.limit_moments;
        all.limit_off += c.limit_off;
        all.limit_lost += c.limit_lost;
    };
    for (const char* file :
         {"tension_cases/lwall_uls_270.TVN", "tension_cases/lwall_state_188.TVN"}) {
        const ReadFile f = read_fixture(file);
        const Models models = run_sweep(f.s, {{0.01, 0.0, 0.0}}).models;
        add(sweep_all_round(f.s, models, f.loads[0].N, degrees, random, file));
    }
    constexpr std::array<int, 7> kinds = {1, 0, 6, 7, 8, 9, 10};
    for (int k = 0; k < static_cast<int>(kinds.size()) * per_class; ++k) {
        const int kind = kinds[static_cast<std::size_t>(k) % kinds.size()];
        const DrawnSection drawn = draw_section(random, kind);
        const double N = (0.7 + 0.2 * random.uniform()) * drawn.Nt;
        const std::string name =
            "section " + std::to_string(k) + " of class " + std::to_string(kind);
        SCOPED_TRACE(name);
        add(sweep_all_round(drawn.s, drawn.models, N, degrees, random, name.c_str()));
    }
    std::printf(
        "walls all round: %d loads, ultimate states %d (%d given up, %d off the model's M_Rd by "
        "more than 0.2 %%), %d where the model's search finds no plane (%d printed, each "
        "meeting the load by the model), limit moments %d (%d off the model's M_gr by more "
        "than 0.2 %%, %d given up where the model has one), deformation states %d (%d not "
        "found)\n",
        all.loads, all.ultimate, all.given_up, all.off, all.no_plane, all.printed_without,
        all.limit_moments, all.limit_off, all.limit_lost, all.states, all.lost);
    EXPECT_EQ(all.given_up, 0);
    EXPECT_EQ(all.off, 0);
    EXPECT_EQ(all.limit_off, 0);
    EXPECT_EQ(all.limit_lost, 0);
    // The longer run lists the states it does not find.
    if (env == nullptr) {
        EXPECT_EQ(all.lost, 0);
    }
}

// The largest moment of the planes of the deformation phase's limit strains
// whose moment points in the load direction: the limit moment, beyond which
// the section has no state in that direction.
double model_limit_moment(const plane_model::Section& m, double alfa, double N) {
    double larger = 0.0;
    for (const plane_model::State& st : plane_model::ultimate_states(m, alfa, N, 900, M_PI / 900.0))
        if (st.kind == plane_model::Kind::Inside) larger = std::max(larger, st.u.M);
    return larger;
}

// An I beam 2.12 m deep with four tendons off its symmetry axis, under half its
// tensile capacity and bent about its strong axis: two planes of the limit
// strains point in the load direction (the model's 2.02 and 5.50 MNm, their
// angles 0.19 rad apart), and the limit moment is the larger. The limit-moment
// search turned the section by half a turn, found no balanced plane on that
// side either, and took the acceptance of a deformation state: it ended with
// the ultimate plane as the "state" of every load case (M_EqS equal to M_Rd,
// its forces -15.8 MN for +1.17) and its stiffnesses, with no limit-moment
// block. Every limit set now prints the limit moment; load case 1 lies below
// the smaller plane, where no state exists within the limit strains, and gets
// the not-found line; load cases 2 and 3 print their states.
TEST(LimitMomentCases, IBeamWithTendonsOffItsAxisHasItsLimitMomentAndStates) {
    // Whether the model has a state of each load case (its search of every
    // balanced plane, once).
    std::vector<int> state_of;
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE("limits '" + limits + "'");
        const FixtureRun r =
            run_fixture("limit_moments/ibeam_tendons_off_axis.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        const Load& x0 = r.loads[0];
        const double alfa = std::atan2(x0.Mz, x0.My);
        const plane_model::State u = plane_model::ultimate_state(r.models.ultimate, alfa, x0.N);
        ASSERT_EQ(u.kind, plane_model::Kind::Inside);
        const double gr = model_limit_moment(r.models.deformation, alfa, x0.N);
        ASSERT_GT(gr, 2.0 * u.u.M / 1.5);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE("load case " + std::to_string(i + 1));
            const std::string& c = r.cases[i];
            const Load& x = r.loads[i];
            const double M = std::hypot(x.My, x.Mz);
            EXPECT_NEAR(in_block(c, kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
            ASSERT_NE(c.find(kLimit), std::string::npos);
            EXPECT_NEAR(in_block(c, kLimit, "M_gr ="), gr, 0.002 * gr);
            // (The sanitizer build leaves the model's search out.)
            if (!kSampled && state_of.size() <= i)
                state_of.push_back(
                    plane_model::all_states(r.models.deformation, alfa, x.N, M).empty() ? 0 : 1);
            if (!kSampled) {
                EXPECT_EQ(state_of[i] == 1, i > 0);
            }
            if (i == 0) {
                // The report stands where the state's block would: after the
                // limit moment's.
                EXPECT_EQ(c.find(kDeformation), std::string::npos);
                EXPECT_NE(c.find(kStateNotFound), std::string::npos);
                EXPECT_GT(c.find(kStateNotFound), c.find(kLimit));
            } else {
                ASSERT_NE(c.find(kDeformation), std::string::npos);
                EXPECT_TRUE(expect_state(c, r.models.deformation, x.N, alfa, M, 1,
                                         1.05 * force_share_of(limits)));
            }
        }
    }
}

// Long wedges under a high tension bent next to their long axis, where the
// direction of the moment of the limit strains' planes jumps across the load
// direction between neighbouring angles of the section (less than 1e-6 rad
// apart) whose moments agree within 1e-3: the direction is not resolved more
// finely than that jump. A wedge 480 m long, 0.1 m thick at its tip, with an
// L end of 1.1 x 1.1 m, under half its tensile capacity and bent about its
// long axis (a jump of 0.014 rad; the refinement took the nearest plane within
// it, 0.0042 rad from the load direction, and the check of the printed plane
// refused it against the tight angle limit of 0.00185 rad, giving up the limit
// moment and the states of all three load cases), and a wedge 380 m long,
// 0.05 m thick at its tip, with an L end of 0.61 x 0.61 m, under 0.86 of its
// tensile capacity and bent 1.32 degrees to one side of its long axis and
// 0.68 and 0.78 degrees to the other at 0.88 to 0.92 of its limit moment (the
// jumps 0.0028 to 0.0057 rad, the nearest planes within them 0.0014 to 0.0020
// rad from the load direction: held to the angle limit, 0.00185 rad or at
// least 0.001, the tight limits gave up the third load case's limit moment and
// state and the very tight ones all three).
// The check holds such a plane to the jump it was taken within, and every
// limit set prints the model's limit moment and the three states.
TEST(LimitMomentCases, LongWedgeKeepsItsLimitMomentWithinTheJumpOfItsDirection) {
    for (const char* file :
         {"limit_moments/long_wedge_tight.TVN", "limit_moments/wedge_jump_very_tight.TVN"})
        for (const std::string& limits : kEveryLimitSet) {
            SCOPED_TRACE(std::string(file) + ", limits '" + limits + "'");
            const FixtureRun r = run_fixture(file, force_share_of(limits), limits);
            ASSERT_EQ(r.cases.size(), 3u);
            for (std::size_t i = 0; i < 3; ++i) {
                SCOPED_TRACE("load case " + std::to_string(i + 1));
                const std::string& c = r.cases[i];
                const Load& x = r.loads[i];
                const double gr =
                    model_limit_moment(r.models.deformation, std::atan2(x.Mz, x.My), x.N);
                ASSERT_GT(gr, 0.0);
                ASSERT_NE(c.find(kLimit), std::string::npos);
                EXPECT_NEAR(in_block(c, kLimit, "M_gr ="), gr, 0.002 * gr);
                // The state's plane, integrated by the model within the resolution
                // of its printed digits (the direction turns by 0.1 rad within
                // them), carries the load: judged with every block by the run.
                ASSERT_NE(c.find(kDeformation), std::string::npos);
                EXPECT_NEAR(printed(c).M / std::hypot(x.My, x.Mz), 1.0, 0.01);
            }
        }
}

// Walls under a high tension whose states lie where the planes that balance N
// along the curvature end between one angle of the walk around the load
// direction and the next: an L wall 3.56 x 0.272 + 1.30 x 0.196 m under
// 0.8 of its tensile capacity bent at 5.25 degrees (load case 1, its steel
// strain 0.7 per mille below its limit; printed by the builds before the walk
// lost its bisection of such a border), and a T wall with its web off the
// flange's middle under 0.8 bent at 165.6 degrees (load case 3, which no build
// printed with the very tight limits), and the L wall of `lwall_uls_270` at
// 174.5 degrees at 0.98 of its limit moment, whose state the direct solution
// reached only 0.0017 rad from the load direction while the very tight limits
// ask 1e-4 (near its capacity the direction follows the last digits of the
// force balance, now carried on ten times more finely where the sums resolve
// it), and a wall 3.18 x 0.197 m with a duct off the middle of its thickness
// under 0.855 of its tensile capacity bent at -120.3, -55.8 and -124.8 degrees
// at 0.96 to 0.98 of its limit moment (one plane of the limit strains in each
// direction), its states 0.7 to 1.5 per mille below the steel limit: without
// the bisection of that border the default, tight and very tight limits lost
// its first two states and the default and loose ones the third. Every limit
// set prints each state with the model's strains, and M_Rd and M_gr with the
// model's.
TEST(TensionCases, StatesAtTheBorderOfTheBalancedPlanes) {
    struct Case {
        const char* file;
        std::size_t load;
        double RD, RZ;  // the model's edge strains
    };
    for (const Case& c : {Case{"tension_cases/lwall_state_5.TVN", 0, -0.163e-3, 24.33e-3},
                          Case{"tension_cases/twall_state_vtight.TVN", 2, -0.7056e-3, 24.136e-3},
                          Case{"tension_cases/lwall_state_174.TVN", 0, -1.5199e-3, 20.889e-3},
                          Case{"tension_cases/duct_wall_border.TVN", 0, -1.01495e-3, 23.6594e-3},
                          Case{"tension_cases/duct_wall_border.TVN", 1, -1.08507e-3, 24.2897e-3},
                          Case{"tension_cases/duct_wall_border.TVN", 2, -1.16742e-3, 23.5438e-3}}) {
        for (const std::string& limits : kEveryLimitSet) {
            SCOPED_TRACE(std::string(c.file) + ", limits '" + limits + "'");
            const FixtureRun r = run_fixture(c.file, force_share_of(limits), limits);
            ASSERT_GT(r.cases.size(), c.load);
            const std::string& lc = r.cases[c.load];
            const Load& x = r.loads[c.load];
            const double alfa = std::atan2(x.Mz, x.My);
            const double rd = model_limit_moment(r.models.ultimate, alfa, x.N);
            const double gr = model_limit_moment(r.models.deformation, alfa, x.N);
            EXPECT_NEAR(in_block(lc, kUltimate, "M_Rd ="), rd, 0.002 * rd);
            EXPECT_NEAR(in_block(lc, kLimit, "M_gr ="), gr, 0.002 * gr);
            ASSERT_NE(lc.find(kDeformation), std::string::npos);
            // A load within the moment tolerance of the limits below the limit
            // moment (the loose limits' 10 %) may have the limit state as its
            // state; else the state is the model's.
            const double M = std::hypot(x.My, x.Mz);
            const Printed p = printed(lc);
            if (std::fabs(M / gr - 1.0) <= force_share_of(limits) &&
                std::fabs(p.M - in_block(lc, kLimit, "M_gr =")) <= 1.0e-6)
                continue;
            EXPECT_TRUE(expect_state(lc, r.models.deformation, x.N, alfa, M, 1,
                                     1.05 * force_share_of(limits)));
            EXPECT_NEAR(p.RD, c.RD, 0.01 * std::fabs(c.RD));
            EXPECT_NEAR(p.RZ, c.RZ, 0.005 * std::fabs(c.RZ));
        }
    }
}

// The plane of the model's limit strains (ultimate_at of `m`) under N whose
// moment points nearest to the direction alfa: every 0.001 rad around the
// circle, then golden sections next to the nearest; its direction's distance
// from alfa and its moment.
struct NearestPlane {
    double off = 1e300, M = 0.0;
};
NearestPlane model_nearest_plane(const plane_model::Section& m, double alfa, double N) {
    auto off = [&](double beta, double& M) {
        const plane_model::Resultant r = plane_model::ultimate_at(m, beta, N);
        M = std::hypot(r.My, r.Mz);
        if (std::fabs(r.N - N) > 1e-6 * std::max(1.0, std::fabs(N))) return 1e300;
        return std::fabs(plane_model::wrap(std::atan2(r.Mz, r.My) - alfa));
    };
    constexpr double kStep = 0.001;
    double best = 1e300, at = 0.0, M = 0.0;
    for (int i = 0; i < static_cast<int>(2.0 * M_PI / kStep); ++i) {
        const double d = off(i * kStep, M);
        if (d < best) {
            best = d;
            at = i * kStep;
        }
    }
    double a = at - kStep, b = at + kStep, Ma = 0.0, Mb = 0.0;
    for (int i = 0; i < 60; ++i) {
        const double x1 = b - 0.618034 * (b - a), x2 = a + 0.618034 * (b - a);
        if (off(x1, Ma) < off(x2, Mb)) {
            b = x2;
        } else {
            a = x1;
        }
    }
    NearestPlane p;
    p.off = off(0.5 * (a + b), p.M);
    return p;
}

// The L wall of the sweeps under 0.9 of its tensile capacity bent at 9.005
// degrees: the direction of its planes of the ultimate limit strains turns
// back short of the load direction, so that no plane points in it exactly and
// the refinement found none; the ultimate state was given up with every limit
// set (the plane the iteration accepted lay within its angle tolerance). The
// nearest plane at the fold is taken: every limit set prints M_Rd as the
// model's nearest plane, which lies within the resolution of the direction
// (1e-3 rad), and the limit moment.
TEST(TensionCases, LimitPlanesAtAFoldOfTheirDirection) {
    NearestPlane rd;
    double gr = 0.0;
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE("limits '" + limits + "'");
        const FixtureRun r =
            run_fixture("tension_cases/lwall_fold_9.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 1u);
        const Load& x = r.loads[0];
        const double alfa = std::atan2(x.Mz, x.My);
        if (gr == 0.0) {
            rd = model_nearest_plane(r.models.ultimate, alfa, x.N);
            gr = model_limit_moment(r.models.deformation, alfa, x.N);
            if (gr == 0.0) gr = model_nearest_plane(r.models.deformation, alfa, x.N).M;
        }
        ASSERT_LE(rd.off, 1e-3);
        const std::string& c = r.cases[0];
        ASSERT_NE(c.find(kUltimate), std::string::npos);
        EXPECT_NEAR(in_block(c, kUltimate, "M_Rd ="), rd.M, 0.002 * rd.M);
        ASSERT_NE(c.find(kLimit), std::string::npos);
        EXPECT_NEAR(in_block(c, kLimit, "M_gr ="), gr, 0.002 * gr);
    }
    std::printf("fold: nearest ultimate plane %.3g rad off, M_Rd %.6f, M_gr %.6f\n", rd.off, rd.M,
                gr);
}

// A deformation state that the search's end test accepts up to 4 % off the
// acting moment, whatever the limits (a step of the limit strains' controller,
// its strains round numbers), is solved on to the load where it misses the
// limits' own tolerance: a one-layer slab 4.25 x 0.163 m turned 42.3 degrees in
// the input axes under 0.3 of its tensile capacity printed 0.050106 for 0.048331
// on -1.58 / 7.05 per mille with the tight limits, and a T beam whose state is
// the body of its torsion printed 1.020 of its moment with the default limits.
// The default, tight and very tight limits print the model's state within their
// moment tolerance, with the model's strains.
TEST(TensionCases, AcceptedStatesAreSolvedOntoTheirLoad) {
    struct Case {
        const char* file;
        std::size_t load;
    };
    for (const Case& c : {Case{"tension_cases/slab_state_tight.TVN", 2},
                          Case{"tension_cases/tbeam_state_controller_step.TVN", 0}}) {
        for (const std::string& limits : {kLimitSets[0], kLimitSets[1], kVeryTightLimits}) {
            SCOPED_TRACE(std::string(c.file) + ", limits '" + limits + "'");
            const FixtureRun r = run_fixture(c.file, force_share_of(limits), limits);
            ASSERT_GT(r.cases.size(), c.load);
            const std::string& lc = r.cases[c.load];
            const Load& x = r.loads[c.load];
            const double alfa = std::atan2(x.Mz, x.My), M = std::hypot(x.My, x.Mz);
            const plane_model::DeformationState model =
                plane_model::deformation_state(r.models.deformation, alfa, x.N, M);
            ASSERT_TRUE(model.found);
            ASSERT_NE(lc.find(kDeformation), std::string::npos);
            EXPECT_TRUE(expect_state(lc, r.models.deformation, x.N, alfa, M, 1,
                                     1.05 * force_share_of(limits)));
            const Printed p = printed(lc);
            EXPECT_LE(std::fabs(p.M / M - 1.0), force_share_of(limits));
            EXPECT_NEAR(p.RD, model.pl.et, 0.01 * std::fabs(model.pl.et));
            EXPECT_NEAR(p.RZ, model.pl.es, 0.01 * std::fabs(model.pl.es));
        }
    }
}

// A load case whose limit-moment search gives up keeps its ultimate state;
// the search's report stands where the limit moment's block would, no state
// and no stiffnesses follow, and the example goes on with its next load case.
// The I beam above through a seam that stretches the steel strain of every
// limit state by a tenth when its plane is checked before it is printed (no
// search hands such a plane on), so that no limit state holds.
TEST(LimitMomentCases, AGivenUpLimitMomentEndsItsLoadCaseAfterTheUltimateState) {
    Dialogue d;
    d.write("s.TVN", Dialogue::lines_of("limit_moments/ibeam_tendons_off_axis.TVN"));
    d.before_run = [](AnalysisState& st) {
        st.printed_plane_seam = [](rec::VERF& vf) {
            if (vf.LR == -1) vf.RZ *= 1.1f;
        };
    };
    EXPECT_EQ(d.run({"", "", "s", "", "", "", "", "", "", "", ""}), 0);
    const std::vector<std::string> lc = load_cases(d.read("s.ERG"));
    ASSERT_EQ(lc.size(), 3u);
    for (const std::string& c : lc) {
        const std::size_t ultimate = c.find(kUltimate), report = c.find(kGivenUp);
        ASSERT_NE(ultimate, std::string::npos);
        ASSERT_NE(report, std::string::npos);
        EXPECT_GT(report, ultimate);
        EXPECT_EQ(c.find(kLimit), std::string::npos);
        EXPECT_EQ(c.find(kDeformation), std::string::npos);
        EXPECT_EQ(c.find(kTangent), std::string::npos);
    }
    EXPECT_TRUE(d.has(" M_R,grenz: GRENZMOMENT NICHT GEFUNDEN"));
}

// An L wall 3.85 x 0.202 + 1.73 x 0.301 m under 0.85 of its tensile capacity
// bent at 180 degrees has two planes of the limit strains in that direction
// (the model's 0.151688 and 0.241536 MNm); its states begin at the smaller,
// with the steel strain at its limit, and the three loads 0.1517, 0.151763 and
// 0.1518 MNm have theirs within 0.15 per mille of that limit. The walk around
// the circle along the curvature met a change of sign across angles whose
// curvature would pass the steel limit before the acting component is reached,
// and gave the bracket up: every limit set printed the not-found line. Each
// state is now printed with the model's strains.
TEST(TensionCases, StatesNextToTheSteelLimitBetweenTwoLimitPlanes) {
    std::vector<plane_model::DeformationState> model;
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE("limits '" + limits + "'");
        const FixtureRun r =
            run_fixture("tension_cases/lwall_state_180.TVN", force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE("load case " + std::to_string(i + 1));
            const Load& x = r.loads[i];
            const double alfa = std::atan2(x.Mz, x.My), M = std::hypot(x.My, x.Mz);
            if (model.size() <= i)
                model.push_back(plane_model::deformation_state(r.models.deformation, alfa, x.N, M));
            ASSERT_TRUE(model[i].found);
            EXPECT_GT(model[i].pl.es, 0.02485);
            ASSERT_NE(r.cases[i].find(kDeformation), std::string::npos);
            EXPECT_TRUE(expect_state(r.cases[i], r.models.deformation, x.N, alfa, M, 1,
                                     1.05 * force_share_of(limits)));
            const Printed p = printed(r.cases[i]);
            EXPECT_NEAR(p.RZ, model[i].pl.es, 0.002 * model[i].pl.es);
            EXPECT_NEAR(p.RD, model[i].pl.et, 0.01 * std::fabs(model[i].pl.et));
        }
    }
}

// Sections whose planes of the limit strains meet the load direction two to
// four times: girders with tendons off their symmetry axis, up to 1.5 rad of
// the neutral-axis angle apart (a T beam under 0.45 of its squash load bent
// about its strong axis, limit moment: the model's 15.142, 15.650 and 15.944;
// one bent 1.25 degrees from it, M_Rd: 14.972, 15.224 and 15.196; an inverted
// T beam under 0.6 of its tensile capacity bent at 21 degrees, limit moment:
// 3.806, 9.139, 9.288 and 10.099), where the searches took the plane they came
// to first; an I beam with four tendons placed symmetrically in its top flange
// under 0.7 and 0.5 of its tensile capacity, three planes within 0.17 rad
// (11.1387, 11.1256 and 11.1132; 11.1779, 11.1544 and 11.1485), where the walk
// for another plane stepped over two of them at once and the smallest or the
// middle one was printed; and a channel wall under 0.9 of its tensile capacity
// bent at 178.75 and 178.8 degrees, two planes 1.8 rad apart (limit moment
// 0.2117 and 0.0356, M_Rd 0.2112 and 0.0515) with angles between them where
// no plane of the limit strains balances N, where the walk stopped: the smaller
// was printed and the state lost; and a T beam with five tendons on its axis
// under compression bent 1 degree from it, whose two largest planes lie 0.012
// rad apart (18.958 and 18.928) and 0.84 rad from the third (17.736), where
// the walk stepped over the pair; and another bent 1.75 degrees from its axis,
// whose two largest planes lie 0.023 rad apart (13.051 and 12.947), where the
// search of that dip solved only the nearer. The section carries the load direction up to
// the largest: every limit set prints it, and the state wherever the model has
// one.
TEST(LimitMomentCases, TheLargestOfSeveralPlanesInTheLoadDirection) {
    struct Case {
        const char* file;
        bool ultimate;  // the ultimate state's planes, else the limit moment's
    };
    for (const Case& c : {Case{"limit_moments/girder_compression_three_planes.TVN", false},
                          Case{"limit_moments/girder_compression_ultimate_planes.TVN", true},
                          Case{"limit_moments/girder_tension_four_planes.TVN", false},
                          Case{"limit_moments/ibeam_three_planes.TVN", false},
                          Case{"limit_moments/ibeam_three_planes_half_tension.TVN", false},
                          Case{"limit_moments/channel_largest_plane.TVN", false},
                          Case{"limit_moments/channel_two_ultimate_planes.TVN", true},
                          Case{"limit_moments/channel_two_ultimate_planes.TVN", false},
                          Case{"limit_moments/girder_compression_close_pair.TVN", false},
                          Case{"limit_moments/girder_compression_close_pair_175.TVN", false}}) {
        double largest = 0.0;
        bool state = false;
        for (const std::string& limits : kEveryLimitSet) {
            SCOPED_TRACE(std::string(c.file) + ", limits '" + limits + "'");
            const FixtureRun r = run_fixture(c.file, force_share_of(limits), limits);
            ASSERT_EQ(r.cases.size(), 1u);
            const Load& x = r.loads[0];
            const double alfa = std::atan2(x.Mz, x.My), M = std::hypot(x.My, x.Mz);
            if (largest == 0.0) {
                largest = model_limit_moment(c.ultimate ? r.models.ultimate : r.models.deformation,
                                             alfa, x.N);
                state = plane_model::deformation_state(r.models.deformation, alfa, x.N, M).found;
            }
            ASSERT_GT(largest, 0.0);
            EXPECT_NEAR(in_block(r.cases[0], c.ultimate ? kUltimate : kLimit,
                                 c.ultimate ? "M_Rd =" : "M_gr ="),
                        largest, 0.002 * largest);
            if (!state) continue;
            ASSERT_NE(r.cases[0].find(kDeformation), std::string::npos);
            EXPECT_TRUE(expect_state(r.cases[0], r.models.deformation, x.N, alfa, M, 1,
                                     1.05 * force_share_of(limits)));
        }
    }
}

// An inverted T beam with two tendons off its axis under 0.5 of its squash
// load, bent 3 degrees from its axis: with the loose limits the iteration
// accepted a plane within their force tolerance at an angle where no plane of
// the ultimate limit strains balances N, the refinement found none from that
// plane's strains, and the ultimate state was given up (the other limit sets
// print it). Every limit set prints the model's M_Rd and the state.
TEST(LimitMomentCases, UltimateStateUnderCompressionWithTheLooseLimits) {
    double model = 0.0;
    for (const std::string& limits : kEveryLimitSet) {
        SCOPED_TRACE("limits '" + limits + "'");
        const FixtureRun r = run_fixture("limit_moments/girder_compression_loose.TVN",
                                         force_share_of(limits), limits);
        ASSERT_EQ(r.cases.size(), 1u);
        const Load& x = r.loads[0];
        if (model == 0.0)
            model = model_limit_moment(r.models.ultimate, std::atan2(x.Mz, x.My), x.N);
        ASSERT_GT(model, 0.0);
        ASSERT_NE(r.cases[0].find(kUltimate), std::string::npos);
        EXPECT_NEAR(in_block(r.cases[0], kUltimate, "M_Rd ="), model, 0.002 * model);
        EXPECT_NE(r.cases[0].find(kDeformation), std::string::npos);
    }
}

// A value that is no number, met while the reports of the limit-moment search
// are held, gives the load case up with its message in the result file; the
// hold ends with the iteration, so that the message and what follows are
// written, not kept back, and what the search held until then stands above
// the message, as it stood where the value was met. The I beam through the
// trace seam: the value thrown as the limit-moment phase ends, without and
// with the step protocol (LI, LM 1 in the first load case; the search's
// protocol, held whole, is written); and, with the protocol, the angle made no
// number while the head of the search's second force iteration is formatted
// (the protocol of the first is written, the head that holds the angle is not).
TEST(LimitMomentCases, AValueThatIsNoNumberWhileReportsAreHeldIsReported) {
    const std::vector<std::string> data =
        Dialogue::lines_of("limit_moments/ibeam_tendons_off_axis.TVN");
    ASSERT_EQ(data[20], "         0         0         0         0");
    std::vector<std::string> with_protocol = data;
    with_protocol[20] = "         0         1         1         0";
    const std::string kDeformationSteps = "**** Iterationsschritte für Verformungszustand ****";
    const std::string kAbort = "*** ERGEBNISWERTE NICHT BERECHENBAR - BERECHNUNG ABGEBROCHEN ***";
    struct Case {
        const char* what;
        bool protocol, angle;
    };
    for (const Case& c : {Case{"thrown at the end of the phase", false, false},
                          Case{"thrown at the end of the phase, protocol", true, false},
                          Case{"angle without a number, protocol", true, true}}) {
        SCOPED_TRACE(c.what);
        Dialogue d;
        d.write("s.TVN", c.protocol ? with_protocol : data);
        d.before_run = [angle = c.angle](AnalysisState& st) {
            st.equilibrium_trace = [&st, angle, heads = -1,
                                    alfa = 0.0f](std::string_view state) mutable {
                if (!angle) {
                    if (state == "D.4") throw NonFiniteResult{};
                    return;
                }
                // The limit-moment search begins after the ultimate state (D.3);
                // each of its force iterations (F.12) writes its head at once.
                if (std::isnan(st.verf.ALFA)) st.verf.ALFA = alfa;
                if (state == "D.3" && heads < 0) heads = 0;
                if (heads >= 0 && state == "F.12" && ++heads == 2) {
                    alfa = st.verf.ALFA;
                    st.verf.ALFA = std::nanf("");
                }
            };
        };
        d.run({"", "", "s", "", "", "", "", "", "", "", ""});
        const std::string erg = d.read("s.ERG");
        EXPECT_EQ(erg.find("NaN"), std::string::npos);
        const std::size_t ultimate_search = erg.find("ÄUSSERE BELASTUNG My,Mz,N - Lastfall 0");
        ASSERT_NE(ultimate_search, std::string::npos);
        const std::size_t abort = erg.find(kAbort, ultimate_search);
        ASSERT_NE(abort, std::string::npos);
        if (!c.protocol) continue;
        // The search's protocol, held, stands above the message: the heads of
        // its force iterations (one, where the second was refused) with their
        // steps.
        const std::string protocol = erg.substr(ultimate_search, abort - ultimate_search);
        const std::size_t steps = protocol.find(kDeformationSteps);
        ASSERT_NE(steps, std::string::npos);
        int heads = 0;
        for (std::size_t p = protocol.find("Neigungswinkel:", steps); p != std::string::npos;
             p = protocol.find("Neigungswinkel:", p + 1))
            ++heads;
        if (c.angle) {
            EXPECT_EQ(heads, 1);
        } else {
            EXPECT_GE(heads, 1);
        }
        EXPECT_NE(protocol.find("\n      L =", steps), std::string::npos);
    }
}
