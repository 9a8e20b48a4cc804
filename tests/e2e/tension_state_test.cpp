// Deformation states of sections drawn at random under tension, with every
// set of iteration limits, against the independent strain-plane model.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sweep_run.hpp"

namespace {

// Sections drawn at random for the sweep below, from a fixed seed: slabs with
// one and with two layers of bars, strips turned in the input axes, walls with
// and without an opening, L and T walls and inverted T decks, of random
// widths, depths, concretes and bar layouts. `own` is a direction of bending
// in the section's own plane (or, for the corner walls, across both legs),
// next to which the steep directions lie.
class RandomSections {
public:
    explicit RandomSections(unsigned seed) : seed_(seed) {}
    double uniform() {
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<double>((seed_ >> 8) & 0xFFFFFFu) / 16777216.0;
    }
    SectionFile section(int kind, double& own) {
        static const char* const concretes[] = {"     3037. 1", "     2530. 1", "     4555. 1",
                                                "     2025. 1"};
        const char* concrete = concretes[static_cast<int>(uniform() * 4.0)];
        const double length = 3.0 + 12.0 * uniform(), depth = 0.15 + 0.2 * uniform();
        const int n = 8 + static_cast<int>(16.0 * uniform());
        const double d = 10.0 + 2.0 * static_cast<int>(5.0 * uniform());
        own = 90.0;
        switch (kind) {
            case 0:
                return slab(length, depth, 0, 0.0, n + 10, d, 0.035 + 0.02 * uniform(), 0.0,
                            concrete);
            case 1:
                return slab(length, depth, n, d, n, d - 2.0 * static_cast<int>(3.0 * uniform()),
                            0.04, 0.0, concrete);
            case 2: {
                const double turn = 10.0 + 70.0 * uniform();
                own = 90.0 + turn;
                return slab(length, depth, n, d, n, d, 0.04, turn, concrete);
            }
            case 3:
                own = 180.0;
                return slab(0.6 * length, depth, n, d, n, d, 0.04, 90.0, concrete);
            case 4:
                own = 180.0;
                return wall_with_opening(depth, 2.0 + 4.0 * uniform(), n, d, concrete);
            case 5:
            case 6:
                own = 45.0;
                return corner_wall(kind == 6, depth, n, d, concrete);
            default:
                return deck(n, d, concrete);
        }
    }

private:
    static double stored(double v) {
        return static_cast<double>(static_cast<float>(std::round(v * 1.0e4) / 1.0e4));
    }
    // A slab `length` x `depth` with `top` bars of `dt` mm and `bottom` bars of
    // `db` mm `cover` from its faces, turned by `turn` degrees.
    static SectionFile slab(double length, double depth, int top, double dt, int bottom, double db,
                            double cover, double turn, const char* concrete) {
        const double c = std::cos(turn * M_PI / 180.0), s = std::sin(turn * M_PI / 180.0);
        auto put = [&](double y, double z) {
            return Corner{stored(y * c - z * s), stored(y * s + z * c)};
        };
        SectionFile f{"Platte", {}, {}, {}};
        for (const Corner k : {Corner{0, depth}, Corner{0, 0}, Corner{length, 0},
                               Corner{length, depth}, Corner{0.5 * length, depth}})
            f.outline.push_back(put(k.y, k.z));
        for (int i = 0; i < top; ++i) {
            const Corner p = put((i + 0.5) * length / top, depth - cover);
            f.bars.push_back({p.y, p.z, dt});
        }
        for (int i = 0; i < bottom; ++i) {
            const Corner p = put((i + 0.5) * length / bottom, cover);
            f.bars.push_back({p.y, p.z, db});
        }
        f.material = concrete;
        return f;
    }
    // A wall `thickness` x `height` standing along z with an opening of 0.4 of
    // its thickness and a fifth of its height, reached from its left face by a
    // slit, and bars along both faces beside the opening.
    SectionFile wall_with_opening(double thickness, double height, int n, double d,
                                  const char* concrete) {
        const double z0 = height * (0.3 + 0.2 * uniform()), z1 = z0 + 0.2 * height;
        const double w = 0.4 * thickness, c = 0.5 * thickness;
        SectionFile f{"Wand", {}, {}, {}};
        f.outline = {
            {0, 0},          {thickness, 0},           {thickness, height}, {0, height},
            {0, z1},         {c - w / 2, z1},          {c + w / 2, z1},     {c + w / 2, z0},
            {c - w / 2, z0}, {c - w / 2, z1 - 1.0e-4}, {0, z1 - 1.0e-4}};
        for (Corner& k : f.outline) k = {stored(k.y), stored(k.z)};
        const int m = std::min(n, 24);
        for (int i = 0; i < m; ++i) {
            const double z = (i + 0.5) * height / m;
            if (z > z0 - 0.05 && z < z1 + 0.05) continue;
            f.bars.push_back({0.04, stored(z), d});
            f.bars.push_back({stored(thickness - 0.04), stored(z), d});
        }
        f.material = concrete;
        return f;
    }
    // A T: a flange `width` x `flange` along y with a web `web` thick at its
    // middle up to `height`.
    static std::vector<Corner> tee_outline(double width, double flange, double web, double height) {
        const double l = 0.5 * (width - web), r = 0.5 * (width + web);
        return {{0, 0},      {width, 0},  {width, flange}, {r, flange},
                {r, height}, {l, height}, {l, flange},     {0, flange}};
    }
    // An L (or T) wall: a leg along y and one along z (at its middle for the
    // T), `thickness` thick, bars along both faces of each leg.
    SectionFile corner_wall(bool tee, double thickness, int n, double d, const char* concrete) {
        const double b = 1.0 + 2.0 * uniform(), h = 1.0 + 2.0 * uniform(), t = thickness;
        SectionFile f{"Winkelwand", {}, {}, {}};
        f.outline = tee ? tee_outline(b, t, t, h)
                        : std::vector<Corner>{{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h}, {0, h}};
        for (Corner& k : f.outline) k = {stored(k.y), stored(k.z)};
        const int m = std::min(n, 12);
        for (int i = 0; i < m; ++i) {
            const double y = 0.05 + (i + 0.5) * (b - 0.1) / m;
            f.bars.push_back({stored(y), 0.04, d});
            f.bars.push_back({stored(y), stored(t - 0.04), d});
        }
        const double y0 = tee ? 0.5 * (b - t) : 0.0;
        for (int i = 0; i < m && f.bars.size() + 2 <= 50; ++i) {
            const double z = t + 0.05 + (i + 0.5) * (h - t - 0.1) / m;
            f.bars.push_back({stored(y0 + 0.04), stored(z), d});
            f.bars.push_back({stored(y0 + t - 0.04), stored(z), d});
        }
        f.material = concrete;
        return f;
    }
    // An inverted T deck: a slab 4 to 10 m wide with a web below, bars along
    // the bottom of the slab and four at the foot of the web.
    SectionFile deck(int n, double d, const char* concrete) {
        const double width = 4.0 + 6.0 * uniform(), h = 0.8 + 0.6 * uniform(),
                     bw = 0.4 + 0.4 * uniform(), tf = 0.2 + 0.1 * uniform();
        SectionFile f{"Plattenbalken", {}, {}, {}};
        f.outline = tee_outline(width, tf, bw, h);
        for (Corner& k : f.outline) k = {stored(k.y), stored(k.z)};
        const int m = std::min(n + 10, 40);
        for (int i = 0; i < m; ++i)
            f.bars.push_back({stored((i + 0.5) * width / m), 0.05, d + 4.0});
        for (int i = 0; i < 4; ++i)
            f.bars.push_back(
                {stored(0.5 * (width - bw) + 0.05 + i * (bw - 0.1) / 3.0), stored(h - 0.05), d});
        f.material = concrete;
        return f;
    }
    unsigned seed_;
};

}  // namespace

// Sections drawn at random (two of each class above: sixteen sections) under a
// tension of 0.3 to 0.9 of their capacity, three loads each (one in the
// sanitizer build) at 0.3 to 0.9 of the limit moment, one in a random
// direction and two within a few degrees of the section's own plane, each with
// the default, tight, very tight (0.0001 rad) and loose (0.3 rad) limits. Where
// the model has the ultimate state and the run prints it, M_Rd is the model's;
// wherever the model has a deformation state, the run prints it and it meets
// the load and the model; where the model has none, the run says so or what
// it prints meets the load.
TEST(DeformationSweep, RandomSectionsUnderTensionWithEveryLimitSet) {
    const double deg = M_PI / 180.0;
    RandomSections random(7919u);
    int runs = 0, states = 0, without = 0, given_up = 0;
    for (int k = 0; k < 16; ++k) {
        double own = 0.0;
        const SectionFile s = random.section(k % 8, own);
        SCOPED_TRACE("section " + std::to_string(k) + ", class " + std::to_string(k % 8));
        const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
        const plane_model::Section& mu = first.models.ultimate;
        const plane_model::Section& mg = first.models.deformation;
        const double Nt = plane_model::plane(mu, 0.0, 0.0, mu.esu).N;
        for (int j = 0; j < 3; ++j) {
            const double N = (0.3 + 0.6 * random.uniform()) * Nt;
            const double a =
                std::fmod((j == 0 ? 360.0 * random.uniform()
                                  : own + (j == 1 ? 1.0 : -1.0) * (1.0 + 3.0 * random.uniform())) +
                              720.0,
                          360.0);
            const double level = 0.3 + 0.6 * random.uniform();
            // The sanitizer build runs one of the three loads of each section.
            if (kSampled && j != k % 3) continue;
            const double alfa = a * deg;
            const plane_model::State u = plane_model::ultimate_state(mu, alfa, N);
            const plane_model::State g = plane_model::ultimate_state(mg, alfa, N);
            if (g.kind != plane_model::Kind::Inside) continue;
            const double M = level * g.u.M;
            const bool state = plane_model::deformation_state(mg, alfa, N, M).found;
            for (const std::string& limits : kEveryLimitSet) {
                SCOPED_TRACE("direction " + std::to_string(a) + ", N " + std::to_string(N) +
                             ", M " + std::to_string(M) + ", limits '" + limits + "'");
                const SweepRun r =
                    run_sweep(s, {{M * std::cos(alfa), M * std::sin(alfa), N}}, limits);
                ++runs;
                const std::vector<std::string> lc = load_cases(r.erg);
                ASSERT_EQ(lc.size(), 1u);
                const bool ultimate = lc[0].find("M_Rd =") != std::string::npos;
                if (!ultimate) {
                    // The ultimate iteration given up under tension is the
                    // subject of its own tests; it leaves no deformation state.
                    ++given_up;
                    EXPECT_NE(lc[0].find("GRENZZUSTAND ABGEBROCHEN"), std::string::npos);
                    continue;
                }
                if (u.kind == plane_model::Kind::Inside) {
                    EXPECT_NEAR(in_block(lc[0], kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
                } else {
                    expect_ultimate_plane(lc[0], mu, N, alfa);
                }
                if (lc[0].find(kDeformation) == std::string::npos) {
                    ++without;
                    EXPECT_FALSE(state) << "the model has the deformation state";
                    EXPECT_NE(lc[0].find(kStateNotFound), std::string::npos);
                    continue;
                }
                ++states;
                // The loose limits balance N to 10 %; the stiffnesses of such a
                // plane are those of another N.
                const bool loose = limits == kLooseLimits;
                EXPECT_TRUE(
                    expect_state(lc[0], mg, N, alfa, M, loose ? 0 : 1, loose ? 0.105 : 0.0105));
            }
        }
    }
    EXPECT_GT(states, kSampled ? 4 : 40);
    std::printf(
        "random sections under tension: %d runs, %d states, %d without, %d ultimate given up\n",
        runs, states, without, given_up);
}
