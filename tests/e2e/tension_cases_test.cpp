// Sections under a high tension whose strain planes were lost or printed
// without the plane existing: data files of three load cases each, run whole,
// every block printed judged by the independent strain-plane model, and the
// values checked against the model's own solution of the section.
#include <cmath>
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
    r.s.KEH = std::stoi(l[1].substr(40, 5));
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

// The force tolerance of a line of iteration limits (its second field).
double force_share_of(const std::string& limits) {
    return limits.size() >= 20 ? std::stod(limits.substr(10, 10)) : 0.01;
}

// A two-layer slab 5.53 x 0.163 m on its symmetry axis under 0.85 of its
// tensile capacity, whose state the model has at every moment up to its limit
// moment (load case 1 at -0.232 / 4.84 per mille): the rounding of the sums of
// its forces decided whether the search found it. Every limit set.
TEST(TensionCases, TwoLayerSlabOnItsSymmetryAxis) {
    for (const std::string& limits :
         {std::string(), kLimitSets[1], kVeryTightLimits, kLooseLimits}) {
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

}  // namespace
