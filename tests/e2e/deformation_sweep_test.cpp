// The deformation state over a sweep of sections, normal forces, directions and
// load levels below the limit moment, against the independent strain-plane
// model with the law of the deformation state that the run used.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sweep_run.hpp"

namespace {

// What a run prints for a load without an ultimate state in the model: the
// report that the ultimate iteration found none, or a plane that meets the
// load; and a deformation state only where it meets the load and the model.
void judge_without_ultimate_state(const std::string& c, const Models& m, double N, double alfa,
                                  double M) {
    if (c.find(kUltimate) != std::string::npos && c.find("M_Rd =") != std::string::npos) {
        expect_ultimate_plane(c, m.ultimate, N, alfa);
    } else {
        EXPECT_NE(c.find("GRENZZUSTAND ABGEBROCHEN"), std::string::npos) << c.substr(0, 3000);
    }
    if (c.find(kDeformation) != std::string::npos) {
        EXPECT_TRUE(expect_state(c, m.deformation, N, alfa, M));
    }
}

}  // namespace

// Sections with bars on one side, a T beam, an L section, an I section and a
// prestressed rectangle; normal forces from a small tension to 60 % of the
// squash load; twelve directions; moments at 20, 50, 80 and 95 % of the limit
// moment of the model. Every load gets its deformation state: M_EqS within 4 %
// of the load, the printed plane integrated by the model gives M_EqS in the
// load direction, and the model solved at the printed angle for the printed
// moment gives the printed edge strains and principal secant stiffnesses within
// 2 %. A load whose state the model does not find has the reason line, and the
// next load case follows.
TEST(DeformationSweep, EveryLoadBelowTheLimitMomentGetsItsState) {
    const double deg = M_PI / 180.0;
    int total = 0, found = 0, meeting = 0, not_found = 0, without_state = 0;
    for (SectionFile (*make)() :
         {one_sided, wide_t_beam, l_section, i_section, prestressed_rectangle}) {
        const SectionFile s = make();
        const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
        const plane_model::Section& m = first.models.deformation;
        const double Nt = plane_model::plane(m, 0.0, 0.0, m.esu).N;
        const double Nc = plane_model::plane(m, 0.0, m.ecu, m.ecu).N;
        for (const double N : {0.1 * Nt, 0.0, 0.15 * Nc, 0.3 * Nc, 0.45 * Nc, 0.6 * Nc}) {
            struct Expected {
                double alfa, M, Mgr;
            };
            std::vector<Load> loads;
            std::vector<Expected> expected;
            for (int k = 0; k < 12; ++k) {
                const double a = plane_model::wrap(k * 30.0 * deg);
                // Loads whose ultimate limit state exists, with the neutral
                // axis inside the section, and whose limit moment does too.
                const plane_model::State g = plane_model::ultimate_state(m, a, N);
                if (g.kind != plane_model::Kind::Inside) continue;
                const plane_model::State ult =
                    plane_model::ultimate_state(first.models.ultimate, a, N);
                if (ult.kind != plane_model::Kind::Inside) continue;
                for (const double level : {0.2, 0.5, 0.8, 0.95}) {
                    const double M = level * g.u.M;
                    loads.push_back({M * std::cos(a), M * std::sin(a), N});
                    expected.push_back({a, M, g.u.M});
                }
            }
            if (loads.empty()) continue;
            total += static_cast<int>(loads.size());
            const SweepRun r = run_sweep(s, loads);
            SCOPED_TRACE(std::string(s.name) + " N " + std::to_string(N));
            EXPECT_FALSE(r.aborted);
            const std::vector<std::string> cases = load_cases(r.erg);
            EXPECT_EQ(cases.size(), loads.size());
            for (std::size_t i = 0; i < std::min(cases.size(), loads.size()); ++i) {
                const Expected& e = expected[i];
                const std::string& c = cases[i];
                SCOPED_TRACE("alfa " + std::to_string(e.alfa / deg) + " M " + std::to_string(e.M) +
                             " M_gr " + std::to_string(e.Mgr));
                // The limit moment of the run is that of the model. Where the
                // direction of the limit plane's moment meets the load direction
                // at neighbouring angles (a T beam under high compression), the
                // two may take different ones, 1.2 % apart.
                EXPECT_NEAR(in_block(c, kLimit, "M_gr ="), e.Mgr, 0.02 * e.Mgr);
                if (c.find(kDeformation) == std::string::npos) {
                    ++not_found;
                    EXPECT_NE(c.find(kStateNotFound), std::string::npos);
                    const plane_model::DeformationState ms =
                        plane_model::deformation_state(m, e.alfa, N, e.M);
                    EXPECT_FALSE(ms.found) << "the model finds beta " << ms.beta / deg << " et "
                                           << ms.pl.et << " es " << ms.pl.es;
                    if (!ms.found) ++without_state;
                    continue;
                }
                ++found;
                if (expect_state(c, m, N, e.alfa, e.M)) ++meeting;
            }
        }
    }
    std::printf(
        "deformation sweep: %d loads, %d with a state meeting the load, %d other states, "
        "%d not found (%d without a state in the model), %d lost with their example\n",
        total, meeting, found - meeting, not_found, without_state, total - found - not_found);
    EXPECT_GT(found, 800);
}

namespace {

// The files of tests/data/service_states give their loads and bars with more
// digits than the input program writes, so they stay out of its round trip.
// A fixture run in file output with `n` load cases: the result file, whether the
// example was ended, and the models of its section.
using FixtureRun = SweepRun;

FixtureRun run_fixture(const std::vector<std::string>& lines, const SectionFile& s, int n) {
    return run_data_file(lines, s, static_cast<std::size_t>(n));
}

// The T beam of tbeam_tension_service.TVN.
SectionFile tension_t_beam() {
    SectionFile s = wide_t_beam();
    s.bars = {{0.4, 0.74, 25}, {0.4667, 0.74, 25}, {0.5333, 0.74, 25}, {0.6, 0.74, 25}};
    return s;
}

}  // namespace

// tbeam_tension_service.TVN: T beam, flange 1.00 x 0.15 m, web 0.30 m, 0.80 m
// deep, 4 d25, C30/37, MN; N = +0.1 MN with 0.05 MNm sagging, then the same at
// 30 degrees. The first load case used to end the example with the give-up of
// the force iteration, the second ended with the controller's abort report.
// Both states are found and agree with the independent model.
TEST(DeformationExamples, TBeamUnderSmallTension) {
    const FixtureRun r = run_fixture(Dialogue::lines_of("service_states/tbeam_tension_service.TVN"),
                                     tension_t_beam(), 2);
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(r.erg.find("ABGEBROCHEN"), std::string::npos);
    EXPECT_EQ(r.erg.find(kStateNotFound), std::string::npos);
    const std::vector<std::string> cases = load_cases(r.erg);
    ASSERT_EQ(cases.size(), 2u);
    const plane_model::Section& m = r.models.deformation;
    ASSERT_NE(cases[0].find(kDeformation), std::string::npos);
    ASSERT_NE(cases[1].find(kDeformation), std::string::npos);
    EXPECT_TRUE(expect_state(cases[0], m, 0.1, 0.0, 0.05));
    EXPECT_TRUE(
        expect_state(cases[1], m, 0.1, std::atan2(0.025, 0.0433), std::hypot(0.0433, 0.025)));
}

// l_section_service_compression.TVN: L section 0.6 x 0.8 m, web and flange 0.2 m,
// six bars, C30/37, kN; N = -1500 kN, 32.5 kNm at 60 degrees. Its state was lost
// when the give-up after a run of stagnating states skipped the final check.
TEST(DeformationExamples, LSectionUnderCompression) {
    SectionFile s = l_section();
    s.KEH = 2;
    s.steel = "2.0000E+08   500000.   525000.";
    const FixtureRun r =
        run_fixture(Dialogue::lines_of("service_states/l_section_service_compression.TVN"), s, 1);
    EXPECT_FALSE(r.aborted);
    const std::vector<std::string> cases = load_cases(r.erg);
    ASSERT_EQ(cases.size(), 1u);
    ASSERT_NE(cases[0].find(kDeformation), std::string::npos);
    EXPECT_TRUE(expect_state(cases[0], r.models.deformation, -1500.0, std::atan2(28.163, 16.2604),
                             std::hypot(16.2604, 28.163)));
}

// prestressed_near_uniform.TVN with the load N = -500 kN at the centroid and its
// torsion: the search used to end on a state of about 500 kNm and the torsion of
// the compressed body was computed from that rejected state. The state without
// moment is found, and the torsion block follows it.
TEST(DeformationExamples, PrestressedWithoutMomentAndItsTorsion) {
    std::vector<std::string> lines = Dialogue::lines_of("prestressed_near_uniform.TVN");
    lines.back() = "        0.        0.     -500.";
    Dialogue d;
    d.write("p.TVN", lines);
    d.run(file_run("p"));
    const std::string erg = d.read("p.ERG");
    EXPECT_FALSE(d.has("Berechnungsabbruch"));
    EXPECT_EQ(erg.find(kStateNotFound), std::string::npos);
    const std::size_t at = erg.find(kDeformation);
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(std::fabs(in_block(erg, kDeformation, "M_EqS =")), 1.0);
    const std::size_t torsion = erg.find("ST. VENANT'SCHE TORSIONSSTEIFIGKEIT GID", at);
    EXPECT_NE(torsion, std::string::npos);
}

// i_section_prestressed_service.TVN: I section 0.80 wide, 1.10 deep, 8 bars and
// 3 tendons of 10 cm2 with 1.1 MN each, MN; N = -1.5 MN and 0.0409 MNm at 170
// degrees. The block used to print the moment of one angle step, the components
// of the next and the strains of the uniform state after it. Moment, components,
// strains and stiffnesses are now those of one plane, which the model confirms.
TEST(DeformationExamples, PrestressedISectionPrintsOnePlane) {
    SectionFile s = i_section();
    s.tendons = {{-0.15, 0.98, 10.0, 1.1}, {0.15, 0.98, 10.0, 1.1}, {0.0, 1.06, 10.0, 1.1}};
    s.tendon_steel = "   195000.     1500.     1770.";
    const FixtureRun r =
        run_fixture(Dialogue::lines_of("service_states/i_section_prestressed_service.TVN"), s, 1);
    EXPECT_FALSE(r.aborted);
    const std::vector<std::string> cases = load_cases(r.erg);
    ASSERT_EQ(cases.size(), 1u);
    ASSERT_NE(cases[0].find(kDeformation), std::string::npos);
    const double My = -0.0402924, Mz = 0.0071046;
    EXPECT_TRUE(
        expect_state(cases[0], r.models.deformation, -1.5, std::atan2(Mz, My), std::hypot(My, Mz)));
    // The printed components are those of the printed moment.
    const double y = in_block(cases[0], kDeformation, "M_EqS,y=");
    const double z = in_block(cases[0], kDeformation, "MEqS,z=");
    EXPECT_NEAR(std::hypot(y, z), in_block(cases[0], kDeformation, "M_EqS ="), 2e-6);
}

// Wide strips (width/depth 20 to 40) over the whole circle of load directions in
// steps of 3 degrees, at N = 0, under tension and under compression, with the
// default and with tight iteration limits; and the 4 m strip moved to the
// largest offsets the coordinate bound admits. Hogging directions put a
// compressed zone about 2 cm deep along the whole width, where the neutral axis
// must be resolved more finely than a single-precision angle near 180 degrees.
// M_Rd and M_gr lie within 0.2 % of the independent model of the section as
// stored, in the load's direction; where the model has no state within the
// strain limits, the run gives up the load case and goes on.
// One strip a test, so that the strips run side by side.
struct WideStripCase {
    double width, dy, dz;
    int step;  // degrees between directions
    const char* limits;
    double tol;  // relative
};
const WideStripCase kWideStrips[] = {
    {4.0, 0, 0, 3, "", 0.002},
    {6.0, 0, 0, 3, "", 0.002},
    {8.0, 0, 0, 3, "", 0.002},
    {4.0, 0, 0, 3, "   0.00175     0.001", 0.002},
    {8.0, 0, 0, 3, "   0.00175     0.001", 0.002},
    {4.0, 9996.0, -9999.8, 6, "", 0.001},
    {4.0, -9996.0, 9999.8, 6, "   0.00175     0.001", 0.001},
};

class WideStrips : public testing::TestWithParam<WideStripCase> {};

TEST_P(WideStrips, OverTheWholeCircleAndAtTheLargestOffsets) {
    const double deg = M_PI / 180.0;
    int total = 0, checked = 0;
    double worst_rd = 0.0, worst_gr = 0.0;
    {
        const WideStripCase& k = GetParam();
        const SectionFile s = strip(k.width, k.dy, k.dz);
        SCOPED_TRACE("width " + std::to_string(k.width) + " at " + std::to_string(k.dy) + ", " +
                     std::to_string(k.dz) + (k.limits[0] ? " tight" : " default"));
        const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
        const plane_model::Section& mu = first.models.ultimate;
        const plane_model::Section& mg = first.models.deformation;
        const double Nt = plane_model::plane(mu, 0.0, 0.0, mu.esu).N;
        const double Nc = plane_model::plane(mu, 0.0, mu.ecu, mu.ecu).N;
        for (const double N : {0.0, 0.3 * Nt, 0.2 * Nc}) {
            std::vector<Load> loads;
            std::vector<double> rd, gr;
            for (int a = 0; a < 360; a += k.step) {
                const double alfa = plane_model::wrap(a * deg);
                const plane_model::State u = plane_model::ultimate_state(mu, alfa, N);
                const plane_model::State g = plane_model::ultimate_state(mg, alfa, N);
                const bool both =
                    u.kind == plane_model::Kind::Inside && g.kind == plane_model::Kind::Inside;
                const double M = both ? 0.5 * g.u.M : 0.05;
                loads.push_back({M * std::cos(alfa), M * std::sin(alfa), N});
                rd.push_back(both ? u.u.M : -1.0);
                gr.push_back(both ? g.u.M : -1.0);
            }
            SweepRun r;
            {
                Dialogue d;
                d.write("s.TVN", file_with_loads(s, loads, k.limits));
                std::vector<std::string> answers = {"", "", "s", "", ""};
                for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
                d.run(answers);
                r.erg = d.read("s.ERG");
                r.aborted = d.has("Berechnungsabbruch");
            }
            SCOPED_TRACE("N " + std::to_string(N));
            EXPECT_FALSE(r.aborted);
            const std::vector<std::string> lc = load_cases(r.erg);
            ASSERT_EQ(lc.size(), loads.size());
            for (std::size_t i = 0; i < loads.size(); ++i) {
                ++total;
                if (rd[i] < 0.0) continue;
                ++checked;
                SCOPED_TRACE("direction " + std::to_string(static_cast<int>(i) * k.step));
                const double MRd = in_block(lc[i], kUltimate, "M_Rd =");
                const double Mgr = in_block(lc[i], kLimit, "M_gr =");
                EXPECT_NEAR(MRd, rd[i], k.tol * rd[i]);
                EXPECT_NEAR(Mgr, gr[i], k.tol * gr[i]);
                if (std::isfinite(MRd)) worst_rd = std::max(worst_rd, std::fabs(MRd / rd[i] - 1));
                if (std::isfinite(Mgr)) worst_gr = std::max(worst_gr, std::fabs(Mgr / gr[i] - 1));
            }
        }
    }
    std::printf(
        "wide strip: %d loads, %d with both states in the model; largest deviation "
        "M_Rd %.4f %%, M_gr %.4f %%\n",
        total, checked, 100.0 * worst_rd, 100.0 * worst_gr);
}

INSTANTIATE_TEST_SUITE_P(DeformationSweep, WideStrips, testing::ValuesIn(kWideStrips));

namespace {

// A panel `length` x `thickness` of C30/37 with `per_face` bars of `d` mm along
// each long face, its corners and bars turned by `turn` degrees about the
// origin and moved by (dy, dz), rounded as the data file stores them. The
// midpoint of one long side is a fifth corner, so that the panel is computed as
// a general outline. Unturned it is a slab lying along y; turned by 90 degrees
// it is a wall.
SectionFile panel(double length, double thickness, int per_face, double d, double turn,
                  double dy = 0.0, double dz = 0.0) {
    auto at = [](double v) {
        return static_cast<double>(static_cast<float>(std::round(v * 1.0e4) / 1.0e4));
    };
    const double c = std::cos(turn * M_PI / 180.0), s = std::sin(turn * M_PI / 180.0);
    auto put = [&](double y, double z) {
        return Corner{at(y * c - z * s + dy), at(y * s + z * c + dz)};
    };
    SectionFile f{"Scheibe", {}, {}, {}};
    for (const Corner k : {Corner{0, thickness}, Corner{0, 0}, Corner{length, 0},
                           Corner{length, thickness}, Corner{0.5 * length, thickness}})
        f.outline.push_back(put(k.y, k.z));
    const double cover = std::min(0.04, 0.2 * thickness);
    for (const double z : {thickness - cover, cover}) {
        for (int i = 0; i < per_face; ++i) {
            const Corner p = put((i + 0.5) * length / per_face, z);
            f.bars.push_back({p.y, p.z, d});
        }
    }
    return f;
}

// The panels of the sweeps: a wall (height/thickness 30), slabs (width/depth
// 50 and 40) and a strip turned by 30 degrees in the input axes.
struct PanelCase {
    double length, thickness;
    int per_face;
    double d, turn;
};
const PanelCase kPanels[] = {
    {6.0, 0.2, 19, 12, 90.0},  // wall, height/thickness 30
    {10.0, 0.2, 25, 12, 0.0},  // slab, width/depth 50
    {12.0, 0.3, 25, 16, 0.0},  // slab, 40
    {4.0, 0.2, 16, 10, 30.0},  // strip turned by 30 degrees
};

// A panel of the table as stored, its models and its tensile capacity.
struct PanelRun {
    SectionFile s;
    Models models;
    double Nt = 0.0;
};

PanelRun panel_run(const PanelCase& k) {
    PanelRun r{panel(k.length, k.thickness, k.per_face, k.d, k.turn), {}, 0.0};
    r.models = run_sweep(r.s, {{0.01, 0.0, 0.0}}).models;
    const plane_model::Section& mu = r.models.ultimate;
    r.Nt = plane_model::plane(mu, 0.0, 0.0, mu.esu).N;
    return r;
}

std::string panel_name(const PanelCase& k) {
    return "panel " + std::to_string(k.length) + " x " + std::to_string(k.thickness) + " turned " +
           std::to_string(k.turn);
}

}  // namespace

// A wall (height/thickness 30), slabs (width/depth 40 and 50) and a strip
// turned in the input axes, in eight directions around the circle (four in the
// sanitizer build, which samples the sweep) and at the directions next to
// bending in the section's own plane, where the moment turns steeply with the
// direction; at N = 0, under tension and under compression with the default
// iteration limits, and at N = 0 and under tension with tight ones. M_Rd and
// M_gr lie within 0.2 % of the independent model of the section as stored, in
// the load's direction. At half the limit moment the run prints the deformation
// state wherever the model has one, and it meets the load and the model; a load
// without a state in the model gets the reason line.
TEST(DeformationSweep, WallsSlabsAndATurnedStripInEveryDirection) {
    const double deg = M_PI / 180.0;
    // The panel's own directions of bending in its plane (90 and 270 degrees)
    // and the load directions close to them.
    const double steep[] = {94.5, 265.5, 271.5, 274.5};
    int total = 0, checked = 0, states = 0, without = 0;
    double worst_rd = 0.0, worst_gr = 0.0;
    for (const PanelCase& k : kPanels) {
        SCOPED_TRACE(panel_name(k));
        const PanelRun p = panel_run(k);
        const plane_model::Section& mu = p.models.ultimate;
        const plane_model::Section& mg = p.models.deformation;
        const double Nc = plane_model::plane(mu, 0.0, mu.ecu, mu.ecu).N;
        std::vector<double> directions;
        for (int a = 0; a < 360; a += kSampled ? 90 : 45) directions.push_back(a + 7.5);
        for (std::size_t j = 0; j < std::size(steep); j += kSampled ? 2 : 1)
            directions.push_back(steep[j] + k.turn);
        for (const std::string& limits : kLimitSets) {
            for (const double N : {0.0, 0.3 * p.Nt, 0.2 * Nc}) {
                // Tight limits under tension and at N = 0 only: the sweep is
                // kept to seconds.
                if (!limits.empty() && N < 0.0) continue;
                SCOPED_TRACE((limits.empty() ? "default limits, N " : "tight limits, N ") +
                             std::to_string(N));
                struct Expected {
                    double alfa, M, rd, gr;
                };
                std::vector<Load> loads;
                std::vector<Expected> expected;
                for (const double a : directions) {
                    const double alfa = plane_model::wrap(a * deg);
                    const plane_model::State u = plane_model::ultimate_state(mu, alfa, N);
                    const plane_model::State g = plane_model::ultimate_state(mg, alfa, N);
                    const bool both =
                        u.kind == plane_model::Kind::Inside && g.kind == plane_model::Kind::Inside;
                    const double M = both ? 0.5 * g.u.M : 0.05;
                    loads.push_back({M * std::cos(alfa), M * std::sin(alfa), N});
                    expected.push_back({alfa, M, both ? u.u.M : -1.0, both ? g.u.M : -1.0});
                }
                const SweepRun r = run_sweep(p.s, loads, limits);
                EXPECT_FALSE(r.aborted);
                const std::vector<std::string> lc = load_cases(r.erg);
                ASSERT_EQ(lc.size(), loads.size());
                for (std::size_t i = 0; i < loads.size(); ++i) {
                    ++total;
                    const Expected& e = expected[i];
                    if (e.rd < 0.0) continue;
                    ++checked;
                    SCOPED_TRACE("direction " + std::to_string(e.alfa / deg));
                    const double MRd = in_block(lc[i], kUltimate, "M_Rd =");
                    const double Mgr = in_block(lc[i], kLimit, "M_gr =");
                    EXPECT_NEAR(MRd, e.rd, 0.002 * e.rd);
                    EXPECT_NEAR(Mgr, e.gr, 0.002 * e.gr);
                    if (std::isfinite(MRd))
                        worst_rd = std::max(worst_rd, std::fabs(MRd / e.rd - 1));
                    if (std::isfinite(Mgr))
                        worst_gr = std::max(worst_gr, std::fabs(Mgr / e.gr - 1));
                    if (lc[i].find(kDeformation) == std::string::npos) {
                        ++without;
                        const plane_model::DeformationState ms =
                            plane_model::deformation_state(mg, e.alfa, N, e.M);
                        EXPECT_NE(lc[i].find(kStateNotFound), std::string::npos);
                        EXPECT_FALSE(ms.found) << "the model finds beta " << ms.beta / deg << " et "
                                               << ms.pl.et << " es " << ms.pl.es;
                        continue;
                    }
                    ++states;
                    EXPECT_TRUE(expect_state(lc[i], mg, N, e.alfa, e.M));
                }
            }
        }
    }
    std::printf(
        "walls, slabs and a turned strip: %d loads, %d with both limit states in the model, "
        "%d deformation states, %d without; largest deviation M_Rd %.4f %%, M_gr %.4f %%\n",
        total, checked, states, without, 100.0 * worst_rd, 100.0 * worst_gr);
}

// A wall 3.0 x 0.2 m with a loose angle limit of 0.3 rad in record Nr.10: the
// angle iteration may accept a plane many degrees off the load. M_Rd and M_gr
// are still those of the load's direction, as the independent model of the
// section gives them, and not the capacity in another direction.
TEST(DeformationSweep, LooseAngleLimitStillGivesTheCapacityInTheLoadDirection) {
    const double deg = M_PI / 180.0;
    const SectionFile s = panel(3.0, 0.2, 15, 12, 90.0);
    const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
    const plane_model::Section& mu = first.models.ultimate;
    const plane_model::Section& mg = first.models.deformation;
    const double directions[] = {13.0, 40.0, 77.0, 167.0, 200.0};
    std::vector<Load> loads;
    for (const double a : directions)
        loads.push_back({0.05 * std::cos(a * deg), 0.05 * std::sin(a * deg), 0.0});
    Dialogue d;
    d.write("s.TVN", file_with_loads(s, loads, "       0.3       0.1"));
    std::vector<std::string> answers = {"", "", "s", "", ""};
    for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
    d.run(answers);
    const std::vector<std::string> lc = load_cases(d.read("s.ERG"));
    ASSERT_EQ(lc.size(), loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE("direction " + std::to_string(directions[i]));
        const double alfa = plane_model::wrap(directions[i] * deg);
        const plane_model::State u = plane_model::ultimate_state(mu, alfa, 0.0);
        const plane_model::State g = plane_model::ultimate_state(mg, alfa, 0.0);
        ASSERT_EQ(u.kind, plane_model::Kind::Inside);
        ASSERT_EQ(g.kind, plane_model::Kind::Inside);
        EXPECT_NEAR(in_block(lc[i], kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
        EXPECT_NEAR(in_block(lc[i], kLimit, "M_gr ="), g.u.M, 0.002 * g.u.M);
    }
}

// The 4 m strip 9 km from the origin under N = -3.962 MN acting 0.05 m off its
// centroid (and 0.03 m across): the moment of the normal force about the
// centroid, M_Ed,res, and M_Rd are those of the section as stored, within
// 0.05 %, although the centroid in the input axes is rounded to a millimetre.
TEST(DeformationSweep, EccentricNormalForceFarFromTheOrigin) {
    const SectionFile s = strip(4.0, 9000.0, -9000.0);
    const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
    const plane_model::Section& mu = first.models.ultimate;
    const double N = -3.962;
    // The point of action as written (4 decimals) and read (single precision).
    const double yn = static_cast<double>(static_cast<float>(9002.03));
    const double zn = static_cast<double>(static_cast<float>(-9000.0 + 0.1 + 0.05));
    std::vector<std::string> lines = data_file(s, 0, 0, 0.0, 0.0, 0.0);
    lines.back() = f10(0.0, 5) + f10(0.0, 5) + f10(N, 5) + f10(9002.03) + f10(-8999.85) +
                   "         1        0.";
    Dialogue d;
    d.write("e.TVN", lines);
    d.run(file_run("e"));
    ASSERT_FALSE(d.has("Berechnungsabbruch"));
    const double RMX = N * (zn - mu.zc);
    const double RMY = -N * (yn - mu.yc);
    const double M = std::hypot(RMX, RMY);
    EXPECT_NEAR(static_cast<double>(d.state().verf.RM), M, 5.0e-4 * M);
    const plane_model::State u = plane_model::ultimate_state(mu, std::atan2(RMY, RMX), N);
    ASSERT_EQ(u.kind, plane_model::Kind::Inside);
    EXPECT_NEAR(in_block(d.read("e.ERG"), kUltimate, "M_Rd ="), u.u.M, 5.0e-4 * u.u.M);
}

// A slab 10 x 0.25 m of C35/45 with 30 d16 at the top and 20 d12 at the bottom,
// evenly spread: the moment My -0.1472694, Mz 0.2403217 MNm at N = 0, whose
// search ended "not found" after 450 steps, and the load at 229.5 degrees under
// N = +0.902 MN. Both states exist in the independent model; both are printed
// and meet it.
TEST(DeformationExamples, WideSlabStatesThatTheSearchMissed) {
    SectionFile s{"Platte", {}, {}, {}};
    s.outline = {{0, 0.25}, {0, 0}, {10, 0}, {10, 0.25}, {5, 0.25}};
    for (int i = 0; i < 30; ++i) s.bars.push_back({(i + 0.5) * 10.0 / 30, 0.205, 16});
    for (int i = 0; i < 20; ++i) s.bars.push_back({(i + 0.5) * 10.0 / 20, 0.045, 12});
    for (Bar& b : s.bars)
        b.y = static_cast<double>(static_cast<float>(std::round(b.y * 1e4) / 1e4));
    s.material = "     3545. 1";
    const double a = 229.5 * M_PI / 180.0, M = 0.15;
    const std::vector<Load> loads = {{-0.1472694, 0.2403217, 0.0},
                                     {M * std::cos(a), M * std::sin(a), 0.902}};
    const SweepRun r = run_sweep(s, loads);
    EXPECT_FALSE(r.aborted);
    const std::vector<std::string> c = load_cases(r.erg);
    ASSERT_EQ(c.size(), loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE("load " + std::to_string(i));
        const double alfa = std::atan2(loads[i].Mz, loads[i].My);
        const double m = std::hypot(loads[i].My, loads[i].Mz);
        ASSERT_TRUE(
            plane_model::deformation_state(r.models.deformation, alfa, loads[i].N, m).found);
        ASSERT_NE(c[i].find(kDeformation), std::string::npos);
        EXPECT_TRUE(expect_state(c[i], r.models.deformation, loads[i].N, alfa, m));
    }
}

// Walls and slabs under a tension near their tensile capacity (80 to 95 % of
// it), bent at half and at 0.8 of the limit moment in sixteen directions
// (eight in the sanitizer build), with the default and with tight limits. At
// half the limit moment the state lies with the whole section in tension and
// the far steel at or just past its yield strain, where the moment about the
// thin axis no longer grows with the curvature; at 0.8 beyond that flat
// stretch, with the steel far past its yield strain and the concrete edge
// compressed again, in a plane within thousandths of a radian of the slab's
// own axis. Every load that the independent model carries gets its state,
// which meets the load and the model, and a load without one gets the reason
// line.
// One panel a test, so that the panels run side by side.
class TensionNearCapacity : public testing::TestWithParam<PanelCase> {};

TEST_P(TensionNearCapacity, WallsAndSlabs) {
    const double deg = M_PI / 180.0;
    int total = 0, states = 0, without = 0;
    {
        const PanelCase& k = GetParam();
        SCOPED_TRACE(panel_name(k));
        const PanelRun p = panel_run(k);
        const plane_model::Section& mu = p.models.ultimate;
        const plane_model::Section& mg = p.models.deformation;
        const std::vector<double> shares = {0.8, 0.87, 0.95};
        // The directions whose ultimate limit state and limit moment exist in
        // the model under each tension, with the limit moment: the same for
        // every limit set and moment level.
        struct Direction {
            double alfa, Mgr;
        };
        std::vector<std::vector<Direction>> carried(shares.size());
        for (std::size_t n = 0; n < shares.size(); ++n) {
            const double N = shares[n] * p.Nt;
            for (int j = 0; j < 16; j += kSampled ? 2 : 1) {
                const double a = plane_model::wrap((j * 22.5 + 11.25 + k.turn) * deg);
                const plane_model::State u = plane_model::ultimate_state(mu, a, N);
                const plane_model::State g = plane_model::ultimate_state(mg, a, N);
                if (u.kind != plane_model::Kind::Inside || g.kind != plane_model::Kind::Inside)
                    continue;
                carried[n].push_back({a, g.u.M});
            }
        }
        for (const std::string& limits : kLimitSets) {
            for (std::size_t n = 0; n < shares.size(); ++n) {
                for (const double level : {0.5, 0.8}) {
                    const double N = shares[n] * p.Nt;
                    SCOPED_TRACE((limits.empty() ? "default limits, N " : "tight limits, N ") +
                                 std::to_string(N) + ", level " + std::to_string(level));
                    std::vector<Load> loads;
                    std::vector<double> alfa, moment;
                    for (const Direction& d : carried[n]) {
                        const double M = level * d.Mgr;
                        loads.push_back({M * std::cos(d.alfa), M * std::sin(d.alfa), N});
                        alfa.push_back(d.alfa);
                        moment.push_back(M);
                    }
                    if (loads.empty()) continue;
                    const SweepRun r = run_sweep(p.s, loads, limits);
                    EXPECT_FALSE(r.aborted);
                    const std::vector<std::string> lc = load_cases(r.erg);
                    ASSERT_EQ(lc.size(), loads.size());
                    for (std::size_t i = 0; i < lc.size(); ++i) {
                        ++total;
                        SCOPED_TRACE("direction " + std::to_string(alfa[i] / deg));
                        const plane_model::DeformationState ms =
                            plane_model::deformation_state(mg, alfa[i], N, moment[i]);
                        if (lc[i].find(kDeformation) == std::string::npos) {
                            ++without;
                            EXPECT_NE(lc[i].find(kStateNotFound), std::string::npos);
                            EXPECT_FALSE(ms.found) << "the model finds beta " << ms.beta / deg
                                                   << " et " << ms.pl.et << " es " << ms.pl.es;
                            continue;
                        }
                        ++states;
                        EXPECT_TRUE(expect_state(lc[i], mg, N, alfa[i], moment[i]));
                    }
                }
            }
        }
    }
    EXPECT_GT(states, 0);
    std::printf("under a tension near the capacity: %d loads, %d states, %d without\n", total,
                states, without);
}

INSTANTIATE_TEST_SUITE_P(DeformationSweep, TensionNearCapacity, testing::ValuesIn(kPanels));

// A 3 m x 0.15 m slab under 90 % of its tensile capacity, bent at 80 % of the
// limit moment in two directions: the states lie beyond the flat stretch of
// the moment-curvature line (the far steel yielded while the whole section is
// in tension), with the concrete edge compressed again and the steel well past
// its yield strain. Each is printed and meets the load and the model.
TEST(DeformationExamples, SlabStatesBeyondTheFlatStretchUnderHighTension) {
    const double deg = M_PI / 180.0;
    const SectionFile s = panel(3.0, 0.15, 15, 10, 0.0);
    const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
    const plane_model::Section& mu = first.models.ultimate;
    const plane_model::Section& mg = first.models.deformation;
    const double N = 0.9 * plane_model::plane(mu, 0.0, 0.0, mu.esu).N;
    std::vector<Load> loads;
    std::vector<double> alfa, moment;
    for (const double a : {117.5, -62.5}) {
        const plane_model::State g = plane_model::ultimate_state(mg, a * deg, N);
        ASSERT_EQ(g.kind, plane_model::Kind::Inside);
        const double M = 0.8 * g.u.M;
        loads.push_back({M * std::cos(a * deg), M * std::sin(a * deg), N});
        alfa.push_back(a * deg);
        moment.push_back(M);
    }
    const SweepRun r = run_sweep(s, loads);
    EXPECT_FALSE(r.aborted);
    const std::vector<std::string> c = load_cases(r.erg);
    ASSERT_EQ(c.size(), loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE("direction " + std::to_string(alfa[i] / deg));
        ASSERT_TRUE(plane_model::deformation_state(mg, alfa[i], N, moment[i]).found);
        ASSERT_NE(c[i].find(kDeformation), std::string::npos);
        EXPECT_TRUE(expect_state(c[i], mg, N, alfa[i], moment[i]));
    }
}

// A T beam with bars at the bottom of its web only (flange 1.2 x 0.2 m, web
// 0.3 m, 1.0 m deep, six bars of 25 mm 0.07 m above the bottom), bent about
// its axis of symmetry. Sagging (0 degrees) compresses the flange; hogging (180
// degrees) compresses the bottom of the web, next to the bars, so that the
// lever arm of the inner forces is a few centimetres and a force residual of a
// thousandth of the forces would move M_Rd by per cent. On the symmetry axis
// the plane needs no turn, yet the ultimate state balances N to 1e-5 of its
// forces, and M_Rd and M_gr are those of the independent model within 0.2 %.
TEST(DeformationExamples, TBeamWithBottomBarsOnItsSymmetryAxis) {
    const double deg = M_PI / 180.0;
    SectionFile s{"Plattenbalken", {}, {}, {}};
    s.outline = {{0.45, 1.0}, {0.45, 0.2}, {0, 0.2},    {0, 0},
                 {1.2, 0},    {1.2, 0.2},  {0.75, 0.2}, {0.75, 1.0}};
    for (int i = 0; i < 6; ++i) s.bars.push_back({0.5 + 0.04 * i, 0.93, 25});
    struct Case {
        double alfa, N;
    };
    const Case cases[] = {{180.0, 0.0}, {180.0, -0.5}, {180.0, -2.0}, {0.0, 0.0}, {0.0, 0.3}};
    std::vector<Load> loads;
    for (const Case& k : cases)
        loads.push_back({0.005 * std::cos(k.alfa * deg), 0.005 * std::sin(k.alfa * deg), k.N});
    const SweepRun r = run_sweep(s, loads);
    EXPECT_FALSE(r.aborted);
    const std::vector<std::string> lc = load_cases(r.erg);
    ASSERT_EQ(lc.size(), loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE("alfa " + std::to_string(k.alfa) + ", N " + std::to_string(k.N));
        const plane_model::State u =
            plane_model::ultimate_state(r.models.ultimate, k.alfa * deg, k.N);
        const plane_model::State g =
            plane_model::ultimate_state(r.models.deformation, k.alfa * deg, k.N);
        ASSERT_EQ(u.kind, plane_model::Kind::Inside);
        ASSERT_EQ(g.kind, plane_model::Kind::Inside);
        EXPECT_NEAR(in_block(lc[i], kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
        EXPECT_NEAR(in_block(lc[i], kLimit, "M_gr ="), g.u.M, 0.002 * g.u.M);
        // The printed forces (six decimals) carry N to 1e-5 of the sum of the
        // force magnitudes, N included.
        for (const std::string& block : {kUltimate, kLimit}) {
            const double Fc = in_block(lc[i], block, "Fc="), Fs = in_block(lc[i], block, "Fs=");
            EXPECT_NEAR(Fc + Fs, k.N,
                        1.0e-5 * (std::fabs(Fc) + std::fabs(Fs) + std::fabs(k.N)) + 1.0e-6)
                << block;
        }
    }
}

namespace {

// A slab `width` x `depth` of `material` with `n` bars of `d` mm in one layer
// `cover` from its top face (z up), the midpoint of its top edge a fifth corner.
SectionFile one_layer_slab(double width, double depth, int n, double d, double cover,
                           const char* material) {
    SectionFile s{"Platte", {}, {}, {}};
    s.outline = {{0, depth}, {0, 0}, {width, 0}, {width, depth}, {0.5 * width, depth}};
    for (int i = 0; i < n; ++i)
        s.bars.push_back(
            {static_cast<double>(static_cast<float>(std::round((i + 0.5) * width / n * 1e4) / 1e4)),
             depth - cover, d});
    s.material = material;
    return s;
}

// The slab 7 x 0.18 m of C20/25 with 35 bars of 12 mm in one layer.
SectionFile seven_metre_slab() {
    return one_layer_slab(7.0, 0.18, 35, 12, 0.036, "     2025. 1");
}

}  // namespace

// The slab 7 x 0.18 m with one layer of bars, its models and its tensile
// capacity.
struct SevenMetreSlab {
    SectionFile s = seven_metre_slab();
    SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
    double Nt = plane_model::plane(first.models.ultimate, 0.0, 0.0, first.models.ultimate.esu).N;
};

// Deformation states under tension that a search misses and the direct
// solution finds, against the independent model: a slab 7 x 0.18 m of C20/25
// with 35 bars of 12 mm in one layer under half its tensile capacity, bent
// close to its own plane, where the state needs the concrete compressed at one
// end of the slab and lies within thousandths of a radian of the angles at
// which no plane has the acting component; and under 0.9 of its capacity near
// its limit moment, where the planes with the acting component fold over
// within a ten-thousandth of a radian and the state lies on the branch of the
// larger curvature; with the default and tight limits. M_Rd is the model's
// within 0.02 %, also where the ultimate search with the tight limits creeps
// towards the load direction over thousands of steps and its plane is refined
// to it directly.
TEST(DeformationExamples, OneLayerSlabStatesUnderTension) {
    const double deg = M_PI / 180.0;
    const SevenMetreSlab slab;
    const SectionFile& s = slab.s;
    const plane_model::Section& mg = slab.first.models.deformation;
    const double Nt = slab.Nt;
    struct Case {
        double share, alfa, level;
    };
    const Case cases[] = {{0.5, 88.5, 0.3},
                          {0.5, 271.5, 0.3},
                          {0.5, 273.0, 0.3},
                          {0.9, 67.875, 0.914},
                          {0.9, 292.125, 0.914}};
    for (const std::string& limits : kLimitSets) {
        std::vector<Load> loads;
        for (const Case& k : cases) {
            const plane_model::State g =
                plane_model::ultimate_state(mg, k.alfa * deg, k.share * Nt);
            ASSERT_EQ(g.kind, plane_model::Kind::Inside);
            const double M = k.level * g.u.M;
            loads.push_back({M * std::cos(k.alfa * deg), M * std::sin(k.alfa * deg), k.share * Nt});
        }
        const SweepRun r = run_sweep(s, loads, limits);
        EXPECT_FALSE(r.aborted);
        const std::vector<std::string> lc = load_cases(r.erg);
        ASSERT_EQ(lc.size(), loads.size());
        for (std::size_t i = 0; i < loads.size(); ++i) {
            SCOPED_TRACE(
                (limits.empty() ? "default limits, direction " : "tight limits, direction ") +
                std::to_string(cases[i].alfa));
            const double alfa = cases[i].alfa * deg, M = std::hypot(loads[i].My, loads[i].Mz);
            // The printed plane, integrated and solved at its angle by the model.
            ASSERT_NE(lc[i].find(kDeformation), std::string::npos);
            EXPECT_TRUE(expect_state(lc[i], mg, loads[i].N, alfa, M));
            // The capacity in the load direction, also where the ultimate search
            // with the tight limits creeps towards it over thousands of steps.
            const plane_model::State u =
                plane_model::ultimate_state(slab.first.models.ultimate, alfa, loads[i].N);
            ASSERT_EQ(u.kind, plane_model::Kind::Inside);
            const double MRd = in_block(lc[i], kUltimate, "M_Rd =");
            EXPECT_NEAR(MRd, u.u.M, 2.0e-4 * u.u.M);
        }
    }
}

// The slab 7 x 0.18 m with one layer of bars and a loose angle limit of 0.3 rad
// in record Nr.10: the first plane, in the load direction, is accepted by the
// iteration, while the plane of the ultimate state lies 87 degrees from it, the
// slab bent in its own plane, and the direction of its moment turns by nearly
// half a turn within a few degrees of the neutral axis. M_Rd and M_gr are those
// of the independent model in the load direction, at N = 0 and under tension.
TEST(DeformationSweep, LooseAngleLimitOnASlabBentNearItsPlane) {
    const double deg = M_PI / 180.0;
    const SevenMetreSlab slab;
    const SectionFile& s = slab.s;
    const plane_model::Section& mu = slab.first.models.ultimate;
    const plane_model::Section& mg = slab.first.models.deformation;
    const double Nt = slab.Nt;
    struct Case {
        double alfa, share;
    };
    const Case cases[] = {{93.0, 0.0}, {93.0, 0.3}, {273.0, 0.0}};
    std::vector<Load> loads;
    for (const Case& k : cases)
        loads.push_back(
            {0.01 * std::cos(k.alfa * deg), 0.01 * std::sin(k.alfa * deg), k.share * Nt});
    const SweepRun r = run_sweep(s, loads, "       0.3       0.1");
    const std::vector<std::string> lc = load_cases(r.erg);
    ASSERT_EQ(lc.size(), loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE("direction " + std::to_string(cases[i].alfa) + ", N " +
                     std::to_string(loads[i].N));
        const double alfa = cases[i].alfa * deg;
        const plane_model::State u = plane_model::ultimate_state(mu, alfa, loads[i].N);
        const plane_model::State g = plane_model::ultimate_state(mg, alfa, loads[i].N);
        ASSERT_EQ(u.kind, plane_model::Kind::Inside);
        ASSERT_EQ(g.kind, plane_model::Kind::Inside);
        EXPECT_NEAR(in_block(lc[i], kUltimate, "M_Rd ="), u.u.M, 0.002 * u.u.M);
        EXPECT_NEAR(in_block(lc[i], kLimit, "M_gr ="), g.u.M, 0.002 * g.u.M);
    }
}

// The wall and the 12 m slab of the sweeps under 0.9 of their tensile capacity
// with a loose angle limit (0.3 rad): the plane the iteration accepts lies far
// from the load direction, and the moment of the planes in between turns by
// nearly half a turn within a few degrees. M_Rd and M_gr are those of the
// independent model in the load direction, and at half the limit moment the
// deformation state is printed and meets the load and the model.
TEST(DeformationSweep, LooseAngleLimitUnderANearCapacityTension) {
    const double deg = M_PI / 180.0;
    struct Case {
        std::size_t panel;
        std::vector<double> directions;
    };
    const Case cases[] = {{0, {5.625, -174.375}}, {2, {73.125, 95.625, -84.375}}};
    for (const Case& c : cases) {
        const PanelCase& k = kPanels[c.panel];
        SCOPED_TRACE(panel_name(k));
        const PanelRun p = panel_run(k);
        const plane_model::Section& mu = p.models.ultimate;
        const plane_model::Section& mg = p.models.deformation;
        const double N = 0.9 * p.Nt;
        std::vector<Load> loads;
        std::vector<double> rd, gr, moment;
        for (const double a : c.directions) {
            const plane_model::State u = plane_model::ultimate_state(mu, a * deg, N);
            const plane_model::State g = plane_model::ultimate_state(mg, a * deg, N);
            ASSERT_EQ(u.kind, plane_model::Kind::Inside);
            ASSERT_EQ(g.kind, plane_model::Kind::Inside);
            const double M = 0.5 * g.u.M;
            loads.push_back({M * std::cos(a * deg), M * std::sin(a * deg), N});
            rd.push_back(u.u.M);
            gr.push_back(g.u.M);
            moment.push_back(M);
        }
        const SweepRun r = run_sweep(p.s, loads, "       0.3       0.1");
        EXPECT_FALSE(r.aborted);
        const std::vector<std::string> lc = load_cases(r.erg);
        ASSERT_EQ(lc.size(), loads.size());
        for (std::size_t i = 0; i < lc.size(); ++i) {
            SCOPED_TRACE("direction " + std::to_string(c.directions[i]));
            EXPECT_NEAR(in_block(lc[i], kUltimate, "M_Rd ="), rd[i], 0.002 * rd[i]);
            EXPECT_NEAR(in_block(lc[i], kLimit, "M_gr ="), gr[i], 0.002 * gr[i]);
            ASSERT_NE(lc[i].find(kDeformation), std::string::npos);
            EXPECT_TRUE(expect_state(lc[i], mg, N, c.directions[i] * deg, moment[i]));
        }
    }
}

namespace {

// The outline, bars, material and load of a data file of one load case with
// bars only (force unit MN), as the tests write them; `limits` its record
// Nr.10.
struct FixtureSection {
    SectionFile s{"Fixture", {}, {}, {}};
    std::string material, limits;
    Load load{};
};

FixtureSection fixture_section(const std::vector<std::string>& l) {
    FixtureSection f;
    auto field = [](const std::string& line, std::size_t i) {
        return std::stod(line.substr(10 * i, 10));
    };
    const int nb = static_cast<int>(field(l[1], 0)), nf = static_cast<int>(field(l[1], 1));
    std::size_t at = 2;
    for (int i = 0; i < nb; ++i) {
        if (i > 0 && i % 4 == 0) ++at;
        f.s.outline.push_back({field(l[at], 2 * (i % 4)), field(l[at], 2 * (i % 4) + 1)});
    }
    f.material = l[++at];
    f.s.material = f.material.c_str();
    at += 3;
    for (int i = 0; i < nf; ++i) {
        if (i > 0 && i % 2 == 0) ++at;
        f.s.bars.push_back({field(l[at], 3 * (i % 2)), field(l[at], 3 * (i % 2) + 1),
                            field(l[at], 3 * (i % 2) + 2)});
    }
    at += 3;
    f.limits = l[at];
    const std::string& load = l[at + 2];
    f.load = {field(load, 0), field(load, 1), field(load, 2)};
    return f;
}

// The plane of the last "LETZTER STAND DER RECHNUNG" block before `end` in
// the load case `c`: its angle, edge strains and the moment printed with it.
struct LastReported {
    double BETA = 0, RD = 0, RZ = 0, M = 0;
};
LastReported last_reported(const std::string& c, std::size_t end) {
    LastReported r;
    const std::size_t at = c.rfind("LETZTER STAND DER RECHNUNG", end);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no last state reported";
        return r;
    }
    r.BETA = block_value(c, at, "BETA =");
    r.M = block_value(c, c.find("MOMENTE", at), "IST =");
    r.RD = block_value(c, at, "RD =");
    r.RZ = block_value(c, at, "RZ =");
    return r;
}

// A fixture's load run with the fixture's own limits; alfa and M are the
// direction and size of its moment.
struct LoadedFixture {
    explicit LoadedFixture(const char* name)
        : f(fixture_section(Dialogue::lines_of(name))),
          r(run_sweep(f.s, {f.load}, f.limits)),
          alfa(std::atan2(f.load.Mz, f.load.My)),
          M(std::hypot(f.load.My, f.load.Mz)) {}
    FixtureSection f;
    SweepRun r;
    double alfa, M;
};

}  // namespace

// A strip 13.7 x 0.21 m of C20/25 turned by 47 degrees in the input axes with 20
// bars of 18 mm along each face, under 0.6 of its tensile capacity, bent at
// 0.81 of its limit moment with the very tight angle limit (0.0001 rad): the
// search keeps the limit state, and the direct solution's walk around the
// circle reaches the state only by bisecting the border between the angles with
// a plane with the acting component and those without, where the planes fold
// over. Its plane is the model's state (neutral-axis angle and edge strains),
// within the very tight limit as far as single precision resolves the
// direction of the moment.
TEST(DeformationExamples, StripStateAtTheBorderOfItsPlanesWithTheVeryTightLimit) {
    const LoadedFixture x("tension_states/strip_direct_state_refused.TVN");
    const FixtureSection& f = x.f;
    const SweepRun& r = x.r;
    const plane_model::Section& mg = r.models.deformation;
    const double alfa = x.alfa, M = x.M;
    const plane_model::State g = plane_model::ultimate_state(mg, alfa, f.load.N);
    ASSERT_EQ(g.kind, plane_model::Kind::Inside);
    EXPECT_NEAR(M / g.u.M, 0.81, 0.01);
    const plane_model::DeformationState st = plane_model::deformation_state(mg, alfa, f.load.N, M);
    ASSERT_TRUE(st.found);
    const std::vector<std::string> lc = load_cases(r.erg);
    ASSERT_EQ(lc.size(), 1u);
    ASSERT_NE(lc[0].find(kDeformation), std::string::npos);
    EXPECT_TRUE(expect_state(lc[0], mg, f.load.N, alfa, M, 1, 0.001));
    const Printed p = printed(lc[0]);
    EXPECT_NEAR(p.BETA, st.beta, 1e-4);
    EXPECT_NEAR(p.RD, st.pl.et, 0.005 * std::fabs(st.pl.et));
    EXPECT_NEAR(p.RZ, st.pl.es, 0.005 * std::fabs(st.pl.es));
}

// A slab 8 x 0.33 m of C25/30 with one layer of bars under 0.6 of its tensile
// capacity, bent at 0.9 of the moment of the test below at 205.2 degrees, 10
// degrees farther round, with the tight limits, where the model has no state
// (neither by Newton's method nor around the circle): the direct solution finds none, and
// the search goes on from its own plane, angle and counters. The last state
// the search reports before its not-found line is a plane of its own:
// integrated by the model, it has the moment printed with it, not that of a
// plane the direct solution tried.
TEST(DeformationExamples, FailedDirectSolutionLeavesTheSearchWhereItStood) {
    const FixtureSection f = fixture_section(
        Dialogue::lines_of("tension_states/slab_direct_solution_failed_no_state.TVN"));
    const SweepRun r = run_sweep(f.s, {f.load}, f.limits);
    ASSERT_FALSE(plane_model::deformation_state(r.models.deformation,
                                                std::atan2(f.load.Mz, f.load.My), f.load.N,
                                                std::hypot(f.load.My, f.load.Mz))
                     .found);
    const std::vector<std::string> lc = load_cases(r.erg);
    ASSERT_EQ(lc.size(), 1u);
    const std::size_t nf = lc[0].find(kStateNotFound);
    ASSERT_NE(nf, std::string::npos);
    const LastReported last = last_reported(lc[0], nf);
    const plane_model::Resultant pr =
        plane_model::plane(r.models.deformation, last.BETA, last.RD, last.RZ);
    EXPECT_NEAR(pr.N, f.load.N, 0.01 * f.load.N);
    EXPECT_NEAR(std::hypot(pr.My, pr.Mz) / last.M, 1.0, 0.02);
    EXPECT_NEAR(block_value(lc[0], nf, "M_EqS =") / last.M, 1.0, 1.0e-5);
}

// The same slab under loads of 0.45 to 0.95 of that limit moment from 190 to
// 215 degrees, near the direction in which the yielding steel's resultant, off
// the centroid, already carries a moment without curvature. Whether a state
// exists is decided by a search of every balanced plane (`all_states`), not by
// the model's Newton and circle searches, which miss the narrow states next to
// the slab's own axis. The run prints a state exactly where one exists, with
// the edge strains of one of them, and reports none where none exists.
TEST(DeformationExamples, StateExactlyWhereASearchOfEveryPlaneFindsOne) {
    const std::vector<std::string> lines =
        Dialogue::lines_of("tension_states/slab_direct_solution_failed_no_state.TVN");
    FixtureSection f = fixture_section(lines);
    // The fixture's load is 0.9 of the moment these shares refer to.
    const double M0 = std::hypot(f.load.My, f.load.Mz) / 0.9;
    const double deg = M_PI / 180.0;
    struct Case {
        double angle, share;
        bool exists;  // as the search of every plane found, recorded as a check
    };
    const Case cases[] = {{190.0, 0.9, true},  {195.0, 0.95, true}, {200.0, 0.9, true},
                          {205.0, 0.9, false}, {215.0, 0.9, false}, {190.0, 0.45, false}};
    int existing = 0;
    for (const Case& c : cases) {
        // Under the sanitizers every other load.
        if (kSampled && (&c - cases) % 2 == 1) continue;
        SCOPED_TRACE(std::to_string(c.angle) + " degrees, " + std::to_string(c.share));
        const double M = c.share * M0, alfa = plane_model::wrap(c.angle * deg);
        f.load.My = M * std::cos(alfa);
        f.load.Mz = M * std::sin(alfa);
        const SweepRun r = run_sweep(f.s, {f.load}, f.limits);
        const std::vector<plane_model::DeformationState> all =
            plane_model::all_states(r.models.deformation, alfa, f.load.N, M);
        EXPECT_EQ(!all.empty(), c.exists);
        existing += all.empty() ? 0 : 1;
        const std::vector<std::string> lc = load_cases(r.erg);
        ASSERT_EQ(lc.size(), 1u);
        if (all.empty()) {
            EXPECT_NE(lc[0].find(kStateNotFound), std::string::npos);
            continue;
        }
        ASSERT_NE(lc[0].find(kDeformation), std::string::npos);
        EXPECT_TRUE(expect_state(lc[0], r.models.deformation, f.load.N, alfa, M, 1));
        const Printed p = printed(lc[0]);
        bool one_of_them = false;
        for (const plane_model::DeformationState& st : all) {
            one_of_them =
                one_of_them || (std::fabs(p.RD - st.pl.et) <= 0.02 * std::fabs(st.pl.et) &&
                                std::fabs(p.RZ - st.pl.es) <= 0.02 * std::fabs(st.pl.es));
        }
        EXPECT_TRUE(one_of_them) << p.RD << " / " << p.RZ;
    }
    EXPECT_EQ(existing, kSampled ? 2 : 3);
}

// The same slab at 0.31 of its limit moment at 195 degrees: the plane without
// curvature carries a moment larger than the load's (the steel resultant lies
// off the centroid), and the state, which the balance along the curvature
// direction within a quarter turn of the load did not reach, is printed and
// meets the model.
TEST(DeformationExamples, StateWhereThePlaneWithoutCurvatureCarriesAMoment) {
    const LoadedFixture x("tension_states/slab_direct_solution_failed.TVN");
    ASSERT_TRUE(
        plane_model::deformation_state(x.r.models.deformation, x.alfa, x.f.load.N, x.M).found);
    const std::vector<std::string> lc = load_cases(x.r.erg);
    ASSERT_EQ(lc.size(), 1u);
    ASSERT_NE(lc[0].find(kDeformation), std::string::npos);
    EXPECT_TRUE(expect_state(lc[0], x.r.models.deformation, x.f.load.N, x.alfa, x.M, 1));
}

// Loads under tension whose deformation state the direct solution finds to its
// own tolerance but outside the very tight angle limit (0.0001 rad) of record
// Nr.10: Newton's method takes it on from its plane to the limits. A slab
// 9.96 x 0.176 m of C30/37 with bars of 10 and 8 mm at the top and the bottom
// under 0.9 of its tensile capacity at 313.5 degrees and half its limit
// moment, where the state has the whole section in tension; and a strip
// 10.9 x 0.23 m of C20/25 turned by 62 degrees in the input axes with 13 bars
// of 12 mm along each face at 150.8 degrees and 0.88 of its limit moment. The
// state is printed, meets the load and the model, and M_EqS lies within the
// moment limit of the record (0.1 %).
TEST(DeformationExamples, StatesTakenToTheVeryTightAngleLimit) {
    for (const char* fixture : {"tension_states/slab_very_tight_limits.TVN",
                                "tension_states/strip_very_tight_limits.TVN"}) {
        SCOPED_TRACE(fixture);
        const LoadedFixture x(fixture);
        const FixtureSection& f = x.f;
        const SweepRun& r = x.r;
        const plane_model::Section& mg = r.models.deformation;
        const double alfa = x.alfa, M = x.M;
        ASSERT_TRUE(plane_model::deformation_state(mg, alfa, f.load.N, M).found);
        const std::vector<std::string> lc = load_cases(r.erg);
        ASSERT_EQ(lc.size(), 1u);
        ASSERT_NE(lc[0].find(kDeformation), std::string::npos);
        // The strip's smaller principal stiffness is about 1e-4 of the larger.
        EXPECT_TRUE(expect_state(lc[0], mg, f.load.N, alfa, M, 1));
        EXPECT_NEAR(in_block(lc[0], kDeformation, "M_EqS =") / M, 1.0, 1.0e-3);
    }
}

// The same one-layer slab as below under 0.3 of its tensile capacity, bent at
// 0.52 of its limit moment 10 degrees from its own plane, with the very tight
// angle limit (0.0001 rad, 0.0002 rad in the iteration): the moment is the
// small difference of moments of its forces a thousand times larger. Its
// direction jumped by up to 1.6e-4 rad between planes whose edge strains are
// neighbouring single-precision numbers until those forces were summed in
// double precision; the state is printed within the angle limit itself, and
// meets the load and the model: its edge strains are the model's.
TEST(DeformationExamples, OneLayerSlabStateWithinTheVeryTightAngleLimit) {
    const LoadedFixture x("tension_states/one_layer_slab_direction_rounding.TVN");
    const double N = x.f.load.N;
    const plane_model::DeformationState ds =
        plane_model::deformation_state(x.r.models.deformation, x.alfa, N, x.M);
    ASSERT_TRUE(ds.found);
    const std::vector<std::string> lc = load_cases(x.r.erg);
    ASSERT_EQ(lc.size(), 1u);
    EXPECT_EQ(lc[0].find(kStateNotFound), std::string::npos);
    ASSERT_NE(lc[0].find(kDeformation), std::string::npos);
    // The direction of this slab's moment turns by 0.17 rad for a turn of the
    // neutral axis by 2.5e-7 rad, finer than BETA is printed: the printed plane
    // is compared with the model's state, not integrated at the printed angle.
    const Printed p = printed(lc[0]);
    EXPECT_NEAR(p.M / x.M, 1.0, 1.0e-3);
    EXPECT_NEAR(p.Fc + p.Fs, N, 0.0105 * p.Fs);
    EXPECT_NEAR(p.BETA, ds.beta, 1.0e-6);
    EXPECT_NEAR(p.RD / ds.pl.et, 1.0, 2.0e-3);
    EXPECT_NEAR(p.RZ / ds.pl.es, 1.0, 2.0e-3);
    const std::size_t at = lc[0].find("Winkel nach", lc[0].find(kDeformation));
    const double gamma = block_value(lc[0], at, "GAMMA =");
    // Within the iteration's angle tolerance and the sixth decimal of the print.
    EXPECT_NEAR(p.BETA + gamma - x.alfa, 0.0, 2.0e-4 + 1.0e-6);
}

// A slab 13.58 x 0.20 m of C45/55 with 35 bars of 18 mm in one layer 38 mm
// above its bottom face under 0.3 of its tensile capacity, bent at 0.568 of
// its limit moment 4.3 degrees from its own plane, with the default, tight and
// very tight limits (angle 0.0001 rad): its state lies where only Newton steps
// shortened many times reach it, over steps that each gain little at first.
// The state is printed and meets the load and the model.
TEST(DeformationExamples, OneLayerSlabStateReachedByShortNewtonSteps) {
    const SectionFile s = one_layer_slab(13.58379, 0.2011, 35, 18, 0.1634, "     4555. 1");
    const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
    const plane_model::Section& mu = first.models.ultimate;
    const plane_model::Section& mg = first.models.deformation;
    // The load as the data file holds it: N is 0.3 of the tensile capacity,
    // the moment 0.568 of the limit moment.
    const Load load{0.011697, -0.154963, 1.161706};
    EXPECT_NEAR(load.N / plane_model::plane(mu, 0.0, 0.0, mu.esu).N, 0.3, 1e-5);
    const double alfa = std::atan2(load.Mz, load.My), M = std::hypot(load.My, load.Mz);
    const plane_model::State g = plane_model::ultimate_state(mg, alfa, load.N);
    ASSERT_EQ(g.kind, plane_model::Kind::Inside);
    EXPECT_NEAR(M / g.u.M, 0.568, 0.001);
    ASSERT_TRUE(plane_model::deformation_state(mg, alfa, load.N, M).found);
    for (const std::string& limits : {kLimitSets[0], kLimitSets[1], kVeryTightLimits}) {
        SCOPED_TRACE("limits '" + limits + "'");
        const SweepRun r = run_sweep(s, {load}, limits);
        const std::vector<std::string> lc = load_cases(r.erg);
        ASSERT_EQ(lc.size(), 1u);
        EXPECT_NE(lc[0].find(kDeformation), std::string::npos);
        if (lc[0].find(kDeformation) != std::string::npos) {
            EXPECT_TRUE(expect_state(lc[0], mg, load.N, alfa, M));
        }
    }
}

// A slab 9.96 x 0.176 m of C30/37 with 11 bars of 10 mm at the top and 11 of
// 8 mm at the bottom under 0.3 of its tensile capacity with the loose angle
// limit (0.3 rad), bent at 287.4 and 81.0 degrees (at 0.83 and 0.57 of the
// limit moment): the direction of the moment
// of the planes between the accepted one and the load direction turns slowly
// over more than half a turn before it meets the load direction, which the
// secant search on the angle follows in its steps of 0.3 rad. M_Rd and M_gr
// are those of the model in the load direction, and the deformation state is
// printed and meets the load and the model.
TEST(DeformationExamples, TwoLayerSlabWithTheLooseAngleLimit) {
    const double deg = M_PI / 180.0;
    SectionFile s{"Platte", {}, {}, {}};
    const double width = 9.9573, depth = 0.176;
    s.outline = {{0, depth}, {0, 0}, {width, 0}, {width, depth}, {4.9786, depth}};
    for (const auto& [z, d] : {std::pair{0.136, 10.0}, std::pair{0.04, 8.0}})
        for (int i = 0; i < 11; ++i)
            s.bars.push_back({static_cast<double>(static_cast<float>(
                                  std::round((i + 0.5) * width / 11 * 1e4) / 1e4)),
                              z, d});
    const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
    const plane_model::Section& mu = first.models.ultimate;
    const plane_model::Section& mg = first.models.deformation;
    // The loads as the data file holds them: N is 0.3 of the tensile
    // capacity, the moments 0.83 and 0.57 of the limit moment.
    const std::vector<Load> loads = {{0.036150, -0.115216, 0.184808},
                                     {0.024862, 0.157511, 0.184808}};
    EXPECT_NEAR(0.184808 / plane_model::plane(mu, 0.0, 0.0, mu.esu).N, 0.3, 1e-5);
    std::vector<double> alfa, rd, gr;
    for (const Load& l : loads) {
        alfa.push_back(std::atan2(l.Mz, l.My));
        const plane_model::State u = plane_model::ultimate_state(mu, alfa.back(), l.N);
        const plane_model::State g = plane_model::ultimate_state(mg, alfa.back(), l.N);
        ASSERT_EQ(u.kind, plane_model::Kind::Inside);
        ASSERT_EQ(g.kind, plane_model::Kind::Inside);
        rd.push_back(u.u.M);
        gr.push_back(g.u.M);
    }
    const SweepRun r = run_sweep(s, loads, kLooseLimits);
    EXPECT_FALSE(r.aborted);
    const std::vector<std::string> lc = load_cases(r.erg);
    ASSERT_EQ(lc.size(), loads.size());
    for (std::size_t i = 0; i < lc.size(); ++i) {
        SCOPED_TRACE("direction " + std::to_string(alfa[i] / deg));
        EXPECT_NEAR(in_block(lc[i], kUltimate, "M_Rd ="), rd[i], 0.002 * rd[i]);
        EXPECT_NEAR(in_block(lc[i], kLimit, "M_gr ="), gr[i], 0.002 * gr[i]);
        ASSERT_NE(lc[i].find(kDeformation), std::string::npos);
        EXPECT_TRUE(
            expect_state(lc[i], mg, loads[i].N, alfa[i], std::hypot(loads[i].My, loads[i].Mz)));
    }
}

// The wall of the sweeps with very tight limits in record Nr.10 (0.0001 for
// both the angle and the moment) and a small moment: the search takes its
// state to those limits or hands it to the direct solution, which is taken
// only within them; the state printed meets the load and the model.
TEST(DeformationExamples, WallWithVeryTightLimits) {
    const double deg = M_PI / 180.0;
    const PanelRun p = panel_run(kPanels[0]);
    const double directions[] = {11.25, 101.25, 191.25};
    std::vector<Load> loads;
    for (const double a : directions)
        loads.push_back({0.01 * std::cos(a * deg), 0.01 * std::sin(a * deg), 0.0});
    const SweepRun r = run_sweep(p.s, loads, "    0.0001    0.0001");
    EXPECT_FALSE(r.aborted);
    const std::vector<std::string> lc = load_cases(r.erg);
    ASSERT_EQ(lc.size(), loads.size());
    for (std::size_t i = 0; i < lc.size(); ++i) {
        SCOPED_TRACE("direction " + std::to_string(directions[i]));
        ASSERT_NE(lc[i].find(kDeformation), std::string::npos);
        EXPECT_TRUE(expect_state(lc[i], p.models.deformation, 0.0, directions[i] * deg, 0.01));
        // Within the moment tolerance of the record: M_EqS to 1e-4 of M.
        EXPECT_NEAR(in_block(lc[i], kDeformation, "M_EqS ="), 0.01, 2.0e-6);
    }
}

// Sections of other shapes under tension, against the independent model: a
// slab 15 x 0.3 m with 24 bars of 16 mm in one layer 45 mm above its bottom
// face under 0.3 of its tensile capacity in sixteen directions; a slab
// 15 x 0.35 m with one bottom layer under 0.9 of its capacity; the 7 m and the
// 15 m slab with one layer under 0.9 of their capacity at half their limit
// moment, which no plane within the strain limits carries; an inverted T
// deck 8 m wide under 0.5 and 0.9 of its capacity; an L corner wall under 0.8
// of its capacity; with the default and tight limits. M_Rd and M_gr within
// 0.2 % of the model in the load direction, and at the given share of the
// limit moment the deformation state printed wherever the model has one,
// meeting the load and the model.
TEST(DeformationSweep, SlabsADeckAndACornerWallUnderTension) {
    const double deg = M_PI / 180.0;
    SectionFile deck{"Plattenbalken", {}, {}, {}};
    deck.outline = {{0, 0},     {8, 0},     {8, 0.25},   {4.4, 0.25},
                    {4.4, 1.2}, {3.6, 1.2}, {3.6, 0.25}, {0, 0.25}};
    for (int i = 0; i < 40; ++i) deck.bars.push_back({(i + 0.5) * 0.2, 0.05, 20});
    for (int i = 0; i < 4; ++i) deck.bars.push_back({3.7 + i * 0.2, 1.15, 16});
    SectionFile corner{"Winkelwand", {}, {}, {}};
    corner.outline = {{0, 0}, {2.0, 0}, {2.0, 0.25}, {0.25, 0.25}, {0.25, 1.5}, {0, 1.5}};
    for (int i = 0; i < 10; ++i) corner.bars.push_back({0.2 + i * 0.18, 0.05, 12});
    for (int i = 0; i < 9; ++i) corner.bars.push_back({0.35 + i * 0.18, 0.20, 12});
    for (int i = 0; i < 7; ++i) corner.bars.push_back({0.05, 0.3 + i * 0.18, 12});
    for (int i = 0; i < 7; ++i) corner.bars.push_back({0.20, 0.35 + i * 0.16, 12});
    std::vector<double> sixteen;
    for (int j = 0; j < 16; j += kSampled ? 4 : 1) sixteen.push_back(j * 22.5 + 5.625);
    struct Case {
        const char* name;
        SectionFile s;
        std::vector<double> shares, directions;
        double level;
    };
    const SectionFile deep_slab = one_layer_slab(15.0, 0.35, 50, 16, 0.3, "     3037. 1");
    const Case cases[] = {
        // The layer 45 mm above the bottom face (the helper measures from the top).
        {"slab 15 x 0.3, 24 d16",
         one_layer_slab(15.0, 0.3, 24, 16, 0.255, "     3037. 1"),
         {0.3},
         sixteen,
         0.5},
        {"slab 15 x 0.35, one bottom layer", deep_slab, {0.9}, {28.125, 208.125, 331.875}, 0.9},
        // Half the limit moment under 0.9 of the tensile capacity: no plane
        // within the strain limits carries so small a moment (the moment of the
        // nearly uniform tension about the centroid already exceeds it), and
        // the direct solution, which tries every angle, finds none either.
        {"slab 7 x 0.18, one layer, below its least moment",
         seven_metre_slab(),
         {0.9},
         {1.5, 69.0, 316.5},
         0.5},
        {"slab 15 x 0.35, one bottom layer, below its least moment",
         deep_slab,
         {0.9},
         {136.5},
         0.5},
        {"inverted T deck", deck, {0.5, 0.9}, {73.125, 253.125, 286.875}, 0.5},
        {"L corner wall", corner, {0.8}, {5.625, 95.625, 185.625, 275.625}, 0.5},
    };
    int checked = 0, states = 0, judged = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SweepRun first = run_sweep(c.s, {{0.01, 0.0, 0.0}});
        const plane_model::Section& mu = first.models.ultimate;
        const plane_model::Section& mg = first.models.deformation;
        const double Nt = plane_model::plane(mu, 0.0, 0.0, mu.esu).N;
        for (const double share : c.shares) {
            const double N = share * Nt;
            std::vector<Load> loads;
            std::vector<double> rd, gr, moment;
            for (const double a : c.directions) {
                const plane_model::State u = plane_model::ultimate_state(mu, a * deg, N);
                const plane_model::State g = plane_model::ultimate_state(mg, a * deg, N);
                const bool both =
                    u.kind == plane_model::Kind::Inside && g.kind == plane_model::Kind::Inside;
                const double M = both ? c.level * g.u.M : 0.01;
                loads.push_back({M * std::cos(a * deg), M * std::sin(a * deg), N});
                rd.push_back(both ? u.u.M : -1.0);
                gr.push_back(both ? g.u.M : -1.0);
                moment.push_back(M);
            }
            for (const std::string& limits : kLimitSets) {
                const SweepRun r = run_sweep(c.s, loads, limits);
                EXPECT_FALSE(r.aborted);
                const std::vector<std::string> lc = load_cases(r.erg);
                ASSERT_EQ(lc.size(), loads.size());
                for (std::size_t i = 0; i < lc.size(); ++i) {
                    SCOPED_TRACE(
                        (limits.empty() ? "default limits, share " : "tight limits, share ") +
                        std::to_string(share) + ", direction " + std::to_string(c.directions[i]));
                    const double alfa = c.directions[i] * deg;
                    // A direction in which the bars lie on the compressed side has
                    // no ultimate state under this tension: what the run prints
                    // there is judged all the same.
                    if (rd[i] < 0.0) {
                        ++judged;
                        judge_without_ultimate_state(lc[i], first.models, N, alfa, moment[i]);
                        continue;
                    }
                    ++checked;
                    EXPECT_NEAR(in_block(lc[i], kUltimate, "M_Rd ="), rd[i], 0.002 * rd[i]);
                    EXPECT_NEAR(in_block(lc[i], kLimit, "M_gr ="), gr[i], 0.002 * gr[i]);
                    if (lc[i].find(kDeformation) == std::string::npos) {
                        EXPECT_NE(lc[i].find(kStateNotFound), std::string::npos);
                        EXPECT_FALSE(plane_model::deformation_state(mg, alfa, N, moment[i]).found);
                        continue;
                    }
                    ++states;
                    EXPECT_TRUE(expect_state(lc[i], mg, N, alfa, moment[i]));
                }
            }
        }
    }
    // Enough of the table has limit states in the model to show something.
    EXPECT_GE(checked, kSampled ? 8 : 32);
    std::printf(
        "slabs, a deck and a corner wall under tension: %d loads with both limit states, "
        "%d deformation states, %d loads without an ultimate state judged\n",
        checked, states, judged);
}
