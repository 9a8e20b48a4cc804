// The ultimate moment of whole data files against an independent strain-plane
// model with the law the result file prints, under the default and under tight
// iteration limits; a symmetric section under mirrored loads; and the loads
// near the limits of the iteration rules.
#include <cmath>
#include <string>
#include <vector>

#include "section_file.hpp"
#include "tests/analysis/equilibrium/strain_plane_solver.hpp"

namespace {

// Angle tolerance 0.00175 rad, force tolerance 0.001.
const std::string kTight = "   0.00175     0.001";
// Section values and ultimate limit state only, no torsion.
const std::string kUltimateOnly = "         2         0         0         0";

struct Outcome {
    bool aborted = false;
    std::string erg;
    double MRd = 0.0, BETA = 0.0;
    plane_model::Section model;
};

// Runs one load case and builds the independent model of the section with the
// law, limit strains and safety factor the run used.
Outcome compute(const SectionFile& s, double My, double Mz, double N, const std::string& limits) {
    std::vector<std::string> file = data_file(s, 0, 0, My, Mz, N, limits);
    file[file.size() - 2] = kUltimateOnly;
    Dialogue d;
    d.write("u.TVN", file);
    d.run(file_run("u"));
    Outcome o;
    o.erg = d.read("u.ERG");
    o.aborted = d.has("Berechnungsabbruch");
    const std::size_t at = o.erg.find("GRENZZUSTAND DER TRAGFÄHIGKEIT MIT PARABEL");
    if (at != std::string::npos) {
        const std::string b = o.erg.substr(at, 1500);
        o.MRd = std::stod(b.substr(b.find("M_Rd =") + 6, 20));
        o.BETA = std::stod(b.substr(b.find("BETA =") + 6, 20));
    }
    const AnalysisState& st = d.state();
    plane_model::Section& m = o.model;
    for (const Corner& c : s.outline) m.outline.push_back({c.y, c.z});
    for (const Bar& b : s.bars) {
        plane_model::Steel x;
        x.y = b.y;
        x.z = b.z;
        x.A = M_PI * b.d * b.d / 4.0 * 1.0e-6;
        x.E = 200000.0;
        x.fy = 500.0;
        x.fu = 500.0;
        m.steel.push_back(x);
    }
    // The fourth-degree law as the result file prints it.
    for (int j = 1; j <= 4; ++j) {
        m.a[static_cast<std::size_t>(j - 1)] = static_cast<double>(st.werk.A(j));
    }
    m.gamma_s = static_cast<double>(st.sich.SFSU);
    m.ecu = static_cast<double>(st.dehn.EC2U);
    m.esu = static_cast<double>(st.dehn.ES2U);
    // Gross centroid, independently.
    const double A = plane_model::poly_integral(m.outline, 0, 0);
    m.yc = plane_model::poly_integral(m.outline, 1, 0) / A;
    m.zc = plane_model::poly_integral(m.outline, 0, 1) / A;
    return o;
}

// A box 1.0 x 1.0 with walls 0.2 thick: the void is reached through a slit of
// 0.1 mm at the bottom.
SectionFile box() {
    return {"Kasten",
            {{0.5, 1.0},
             {0, 1.0},
             {0, 0},
             {1.0, 0},
             {1.0, 1.0},
             {0.5001, 1.0},
             {0.5001, 0.8},
             {0.8, 0.8},
             {0.8, 0.2},
             {0.2, 0.2},
             {0.2, 0.8},
             {0.5, 0.8}},
            {{0.1, 0.1, 20},
             {0.5, 0.1, 20},
             {0.9, 0.1, 20},
             {0.1, 0.9, 25},
             {0.5, 0.9, 25},
             {0.9, 0.9, 25}},
            {}};
}

struct CheckCase {
    SectionFile (*section)();
    double My, Mz, N;
};

}  // namespace

// M_Rd of a table of sections and loads, from tension to high compression,
// within 0.3 % of the independent model under tight limits and within 1 % under
// the default ones.
TEST(UltimateCheck, AgainstAnIndependentStrainPlaneModel) {
    const CheckCase cases[] = {
        {rectangle, 0.1, 0.0, 0.0},
        {rectangle, 0.1, 0.0, -1.0},
        {rectangle, 0.05, 0.0, 0.2},
        {rectangle, 0.08, 0.04, -0.5},
        {rectangle, 0.1, 0.0, -2.0},
        {t_beam, 0.15, 0.0, -0.3},
        {t_beam, 0.1, 0.05, 0.0},
        {t_beam, 0.1, 0.0, 0.1},
        {l_section, 0.1, 0.0, -0.5},
        {l_section, 0.08, 0.04, -0.5},
        {l_section, 0.05, 0.0866025, -1.5},
        {box, 0.5, 0.0, -1.0},
        {box, 0.4, 0.2, -3.0},
        {box, 0.3, 0.1, 0.5},
    };
    for (const CheckCase& c : cases) {
        const SectionFile s = c.section();
        for (const bool tight : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + " My " + std::to_string(c.My) + " Mz " +
                         std::to_string(c.Mz) + " N " + std::to_string(c.N) +
                         (tight ? " tight" : " default"));
            const Outcome o = compute(s, c.My, c.Mz, c.N, tight ? kTight : "");
            ASSERT_FALSE(o.aborted);
            ASSERT_GT(o.MRd, 0.0);
            const plane_model::Ultimate u =
                plane_model::ultimate(o.model, std::atan2(c.Mz, c.My), c.N);
            EXPECT_NEAR(o.MRd, u.M, (tight ? 0.003 : 0.01) * u.M);
        }
    }
}

// The symmetric rectangle with 4 bars of 20 mm, N = 0, under a moment of 0.1
// turned by 30, -30, 150 and 210 degrees: mirror images of one load case, so one
// M_Rd (for orientation, the exact parabola-rectangle law gives 0.121022) and
// mirrored neutral-axis angles.
TEST(UltimateCheck, MirroredLoadsOnASymmetricSection) {
    const double deg = M_PI / 180.0;
    for (const bool tight : {true, false}) {
        SCOPED_TRACE(tight ? "tight" : "default");
        std::vector<Outcome> o;
        for (const double a : {30.0, -30.0, 150.0, 210.0}) {
            o.push_back(compute(rectangle(), 0.1 * std::cos(a * deg), 0.1 * std::sin(a * deg), 0.0,
                                tight ? kTight : ""));
            ASSERT_GT(o.back().MRd, 0.0);
        }
        const double tol = tight ? 0.001 : 0.01;
        for (const Outcome& x : o) EXPECT_NEAR(x.MRd, o[0].MRd, tol * o[0].MRd);
        // Mirrored about the vertical axis: beta -> -beta; about the horizontal
        // one: beta -> pi - beta; about both: beta + pi.
        const double b = o[0].BETA;
        const double angle_tol = tight ? 2.0 * 0.00175 : 2.0 * 0.0088;
        EXPECT_NEAR(o[1].BETA, -b, angle_tol);
        EXPECT_NEAR(plane_model::wrap(o[2].BETA - (M_PI - b)), 0.0, angle_tol);
        EXPECT_NEAR(plane_model::wrap(o[3].BETA - (b + M_PI)), 0.0, angle_tol);
        if (tight) {
            const plane_model::Ultimate u = plane_model::ultimate(o[0].model, 30.0 * deg, 0.0);
            for (const Outcome& x : o) EXPECT_NEAR(x.MRd, u.M, 0.003 * u.M);
        }
    }
}

// The L section under N = -1.5 MN with the moment at 60 degrees, which the
// angle iteration used to give up: its ultimate state is found and agrees with
// the model (for orientation, the exact parabola-rectangle law gives 0.2736 MNm).
TEST(UltimateCheck, LSectionUnderHighCompressionAtSixtyDegrees) {
    const Outcome o = compute(l_section(), 0.05, 0.0866025, -1.5, "");
    EXPECT_FALSE(o.aborted);
    EXPECT_EQ(o.erg.find("ABGEBROCHEN"), std::string::npos);
    const plane_model::Ultimate u = plane_model::ultimate(o.model, 60.0 * M_PI / 180.0, -1.5);
    EXPECT_NEAR(o.MRd, u.M, 0.003 * u.M);
}

// The symmetric rectangle under My = 0.1 and N = -2.8 MN, 80 % of the squash
// load: the steel strain steps down from its limit in steps of 5 per mille;
// the step from 0 passes the concrete strain of -3.5 per mille, so the edge
// strains meet while the concrete strain stands on its limit, and the rules of
// the force iteration give up there, with their report. The same load turned
// by 15 degrees lies within the steps and is computed.
TEST(UltimateCheck, NearSquashLoadEndsWhereTheStepRulesGiveUp) {
    const Outcome o = compute(rectangle(), 0.1, 0.0, -2.8, "");
    EXPECT_TRUE(o.aborted);
    EXPECT_NE(o.erg.find("ITERATION GRENZZUSTAND ABGEBROCHEN NACH SCHRITT    6 +  7"),
              std::string::npos);
    EXPECT_NE(o.erg.find("e_c2 = -3.5000E-03     e_s1 = -5.0000E-03"), std::string::npos);

    const double a = 15.0 * M_PI / 180.0;
    const Outcome t = compute(rectangle(), 0.1 * std::cos(a), 0.1 * std::sin(a), -2.8, "");
    EXPECT_FALSE(t.aborted);
    const plane_model::Ultimate u = plane_model::ultimate(t.model, a, -2.8);
    EXPECT_NEAR(t.MRd, u.M, 0.01 * u.M);
}
