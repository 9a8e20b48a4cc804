// The deformation state under the acting load: printed only when its inner
// moment meets the acting moment, and then the strain plane that an independent
// section model gives for that moment.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "deformation_block.hpp"
#include "dialogue_harness.hpp"
#include "tests/analysis/equilibrium/strain_plane_solver.hpp"

namespace {

std::string field10(const std::string& text) {
    return std::string(10 - std::min<std::size_t>(10, text.size()), ' ') + text;
}

// A load line: My, Mz, N at the centroid.
std::string load_line(const std::string& My, const std::string& Mz, const std::string& N) {
    return field10(My) + field10(Mz) + field10(N) + "        0.        0.         0";
}

// The number that follows a label in a block of the result file.
double number_after(const std::string& block, const std::string& label) {
    const std::size_t p = block.find(label);
    if (p == std::string::npos) {
        ADD_FAILURE() << "no " << label;
        return std::nan("");
    }
    return std::stod(block.substr(p + label.size(), 20));
}

int occurrences(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1))
        ++n;
    return n;
}

// The data file `lines` with its load cases replaced by `loads` (control line
// "0 0 0 0" before each), run in file mode; the result file.
std::string run_loads(std::vector<std::string> lines, std::size_t first_control,
                      const std::vector<std::string>& loads) {
    lines.resize(first_control);
    for (const std::string& l : loads) {
        lines.push_back("         0         0         0         0");
        lines.push_back(l);
    }
    Dialogue d;
    d.write("f.TVN", lines);
    std::vector<std::string> answers = {"", "", "f", "", ""};
    for (std::size_t i = 0; i < loads.size(); ++i) answers.push_back("");
    answers.push_back("");
    answers.push_back("");
    EXPECT_EQ(d.run(answers), 0);
    EXPECT_FALSE(d.has("Berechnungsabbruch"));
    return d.read("f.ERG");
}

const char* kDeformationBlock = "ERGEBNISSE FÜR VERFORMUNGSZUSTAND";
const char* kNotFoundLine = "VERFORMUNGSZUSTAND NICHT GEFUNDEN: SCHRITT";

// ------------------------------------------------------------------ the four cases

// prestressed_near_uniform.TVN: rectangle 0.40 x 2.00 m, three bars at z 1.95,
// two tendons of 150 kN at z 1.80, kN; its load line replaced. Case: My 120,
// Mz 25, N -2500 kN, where a state with a moment of the wrong sign (-2219 kNm)
// used to be printed as the deformation state.
TEST(DeformationState, PrestressedNearUniformCompressionHasTheSignAndSizeOfTheLoad) {
    const std::string erg =
        run_loads(Dialogue::lines_of("prestressed_near_uniform.TVN"), 14,
                  {load_line("120.", "25.", "-2500."), load_line("1500.", "0.", "-2500.")});
    // Both load cases reach their limit states; no state of the wrong sign.
    EXPECT_EQ(occurrences(erg, "ÄUSSERE BELASTUNG"), 2);
    EXPECT_EQ(occurrences(erg, "GRENZZUSTAND DER TRAGFÄHIGKEIT"), 4);  // M_Rd and M_gr of each
    const std::size_t at = erg.find(kDeformationBlock);
    ASSERT_NE(at, std::string::npos);
    const std::string block = erg.substr(at, 900);
    const double RM = number_after(block, "M_Ed,res =");
    EXPECT_NEAR(RM, std::hypot(120.0, 25.0), 0.001);
    const double ratio = number_after(block, "M_EqS =") / RM;
    EXPECT_GT(ratio, 0.95);
    EXPECT_LT(ratio, 1.05);
    EXPECT_EQ(erg.find(kNotFoundLine), std::string::npos);
}

// rect_near_centric.TVN: rectangle 0.30 x 0.50 m, four bars of 20 mm, C30/37,
// kN; load My 5, N -1392 kN, which used to be accepted at 1.109 kNm by a window
// of about 5 kNm whatever the load.
TEST(DeformationState, SmallMomentUnderNearCentricCompressionMeetsTheLoad) {
    const std::string erg =
        run_loads(Dialogue::lines_of("rect_near_centric.TVN"), 11,
                  {load_line("5.", "0.", "-1392."), load_line("27.2", "12.", "-1392.")});
    EXPECT_EQ(occurrences(erg, "ÄUSSERE BELASTUNG"), 2);
    EXPECT_EQ(occurrences(erg, "GRENZZUSTAND DER TRAGFÄHIGKEIT"), 4);  // M_Rd and M_gr of each
    const std::size_t at = erg.find(kDeformationBlock);
    ASSERT_NE(at, std::string::npos);
    const std::string block = erg.substr(at, 900);
    EXPECT_NEAR(number_after(block, "M_Ed,res ="), 5.0, 1e-9);
    EXPECT_NEAR(number_after(block, "M_EqS =") / 5.0, 1.0, 0.05);
    EXPECT_EQ(erg.find(kNotFoundLine), std::string::npos);
}

// rect_first_yield.TVN: rectangle 0.30 x 0.60 m, 3 d20 at z 0.55, EN 1992-1-1
// C30/37, MN; My 0.2 below the limit moment 0.2126. The search used to step past
// the nearly elastic state and print -1.82 / +9.40 per mille.
TEST(DeformationState, NearlyElasticStateBelowFirstYieldIsFound) {
    const std::string erg = run_loads(Dialogue::lines_of("rect_first_yield.TVN"), 11,
                                      {load_line("0.2", "0.", "0."), load_line("0.1", "0.", "0.")});
    EXPECT_EQ(occurrences(erg, kDeformationBlock), 2);
    const std::string block = erg.substr(erg.find(kDeformationBlock), 900);
    EXPECT_NEAR(number_after(block, "M_EqS =") / 0.2, 1.0, 0.01);
    // By the independent model (table below): about -0.86 / +2.14 per mille.
    EXPECT_NEAR(number_after(block, "eps_c2="), -0.86e-3, 0.03e-3);
    EXPECT_NEAR(number_after(block, "eps_s1="), 2.14e-3, 0.05e-3);
    EXPECT_EQ(block.find("NUR AUF"), std::string::npos);
}

// ------------------------------------------------------------------ independent model

// The deformation-state values of one load case as the result file prints them.
// The deformation-state law as the material report prints it ("Sigma,m =").
std::array<double, 4> law_b(const std::string& erg) {
    const std::size_t p = erg.find("Sigma,m =");
    std::array<double, 4> a{};
    if (p == std::string::npos) {
        ADD_FAILURE() << "no law B";
        return a;
    }
    std::size_t pos = p + 9;
    for (double& v : a) {
        std::size_t used = 0;
        v = std::stod(erg.substr(pos, 12), &used);
        pos += used;
    }
    return a;
}

using plane_model::Plane;
using plane_model::secant_principal;
using plane_model::solve_plane;

struct ModelCase {
    const char* what;
    const char* fixture;
    std::size_t first_control;
    std::string load;
};

// The section of a fixture for the model: outline, bars and tendons as the
// fixtures give them, the steel with the deformation-state safety factor 1.15,
// the tendon prestrain P/(Ep Ap) (prestress factor 1).
plane_model::Section model_of(const std::string& fixture, const std::array<double, 4>& b) {
    plane_model::Section s;
    s.a = b;
    s.gamma_s = 1.15;
    s.esu = 0.025;
    auto rect = [&](double y0, double z0, double y1, double z1) {
        s.outline = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
    };
    auto bar = [](double y, double z, double d_mm, double E, double fy) {
        plane_model::Steel st;
        st.y = y;
        st.z = z;
        st.A = M_PI * 0.25 * d_mm * d_mm * 1e-6;
        st.E = E;
        st.fy = st.fu = fy;
        return st;
    };
    if (fixture == "rect_first_yield.TVN") {
        rect(0.0, 0.0, 0.3, 0.6);
        for (double y : {0.05, 0.15, 0.25}) s.steel.push_back(bar(y, 0.55, 20.0, 2.0e5, 500.0));
        s.yc = 0.15;
        s.zc = 0.30;
    } else if (fixture == "rect_near_centric.TVN") {
        rect(-0.15, 0.10, 0.15, 0.60);
        for (double y : {-0.10, 0.10})
            for (double z : {0.55, 0.15}) s.steel.push_back(bar(y, z, 20.0, 2.0e8, 5.0e5));
        s.yc = 0.0;
        s.zc = 0.35;
    } else if (fixture == "tbeam_biaxial.TVN") {
        s.outline = {{0.0, 0.0},  {0.8, 0.0},  {0.8, 0.15},  {0.55, 0.15},
                     {0.55, 0.7}, {0.25, 0.7}, {0.25, 0.15}, {0.0, 0.15}};
        for (double y : {0.30, 0.40, 0.50}) s.steel.push_back(bar(y, 0.65, 20.0, 2.0e5, 500.0));
        s.steel.push_back(bar(0.40, 0.60, 16.0, 2.0e5, 500.0));
        // Centroid: flange 0.8 x 0.15 at z 0.075, web 0.3 x 0.55 at z 0.425.
        s.yc = 0.4;
        s.zc = (0.12 * 0.075 + 0.165 * 0.425) / 0.285;
    } else if (fixture == "prestressed_near_uniform.TVN") {
        rect(0.0, 0.0, 0.4, 2.0);
        s.steel.push_back(bar(0.05, 1.95, 2.0, 2.0e8, 5.0e5));
        s.steel.push_back(bar(0.20, 1.95, 51.9, 2.0e8, 5.0e5));
        s.steel.push_back(bar(0.35, 1.95, 20.0, 2.0e8, 5.0e5));
        for (auto [y, A_cm2] : {std::pair{0.10, 1.2}, std::pair{0.30, 1.5}}) {
            plane_model::Steel t;
            t.y = y;
            t.z = 1.80;
            t.A = A_cm2 * 1e-4;
            t.E = 1.95e8;
            t.fy = t.fu = 1.5e6;
            t.eps0 = 150.0 / (t.E * t.A);
            s.steel.push_back(t);
        }
        s.yc = 0.2;
        s.zc = 1.0;
    }
    // Corners in the sense that gives a positive area.
    if (plane_model::poly_integral(s.outline, 0, 0) < 0.0)
        std::reverse(s.outline.begin(), s.outline.end());
    return s;
}

std::vector<ModelCase> model_cases() {
    std::vector<ModelCase> cases;
    // Near first yield: My at 0.90 ... 0.99 of the limit moment 0.2126 MNm.
    for (int i = 90; i <= 99; ++i) {
        char my[16];
        std::snprintf(my, sizeof my, "%.4f", 0.2126 * i / 100.0);
        cases.push_back({"first yield", "rect_first_yield.TVN", 11, load_line(my, "0.", "0.")});
    }
    // With a compressive normal force.
    cases.push_back({"with N", "rect_first_yield.TVN", 11, load_line("0.2", "0.", "-0.5")});
    cases.push_back({"with N", "rect_first_yield.TVN", 11, load_line("0.1", "0.", "-0.5")});
    // Near-centric compression outside abort C.
    cases.push_back(
        {"near centric", "rect_near_centric.TVN", 11, load_line("27.2", "12.", "-1392.")});
    cases.push_back({"near centric", "rect_near_centric.TVN", 11, load_line("5.", "0.", "-1392.")});
    // Biaxial bending of a T beam.
    cases.push_back({"biaxial", "tbeam_biaxial.TVN", 12, load_line("0.2", "0.02", "0.")});
    cases.push_back({"biaxial", "tbeam_biaxial.TVN", 12, load_line("0.1", "0.05", "0.")});
    // Prestressed.
    cases.push_back(
        {"prestressed", "prestressed_near_uniform.TVN", 14, load_line("1500.", "0.", "-2500.")});
    cases.push_back(
        {"prestressed", "prestressed_near_uniform.TVN", 14, load_line("120.", "25.", "-2500.")});
    // Near the moment of the uniformly compressed section, where the search
    // returns to its saved state again and again.
    cases.push_back(
        {"near uniform", "prestressed_near_uniform.TVN", 14, load_line("200.", "0.", "-500.")});
    cases.push_back(
        {"near uniform", "prestressed_near_uniform.TVN", 14, load_line("100.", "20.", "-500.")});
    cases.push_back(
        {"near uniform", "prestressed_near_uniform.TVN", 14, load_line("200.", "0.", "-800.")});
    cases.push_back(
        {"near uniform", "prestressed_near_uniform.TVN", 14, load_line("50.", "0.", "-450.")});
    return cases;
}

// Each deformation state printed meets the acting moment within at most 5 %, and
// the independent model, solved for the printed moment and inner normal force at
// the printed angle with the printed law B, gives the printed edge strains and
// principal secant stiffnesses.
TEST(DeformationState, AgreesWithAnIndependentSectionModel) {
    for (const ModelCase& c : model_cases()) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.fixture + " | " + c.load);
        const std::string erg = run_loads(Dialogue::lines_of(c.fixture), c.first_control, {c.load});
        ASSERT_NE(erg.find(kDeformationBlock), std::string::npos);
        const Printed p = printed(erg);
        EXPECT_GT(p.M / p.RM, 0.95);
        EXPECT_LT(p.M / p.RM, 1.05);

        // The plane balances the normal force within the force tolerance (1 %).
        EXPECT_LE(std::fabs(p.Fc + p.Fs - p.N), 0.01 * std::max(std::fabs(p.Fc), std::fabs(p.N)));

        // The model is solved for the plane's own normal force: on the yield
        // plateau a residual within the force tolerance moves the strains far
        // more than the moment.
        const plane_model::Section s = model_of(c.fixture, law_b(erg));
        const Plane pl = solve_plane(s, p.BETA, p.Fc + p.Fs, p.M, {p.RD, p.RZ});
        EXPECT_NEAR(p.RD, pl.et, std::max(0.02 * std::fabs(pl.et), 1e-5));
        EXPECT_NEAR(p.RZ, pl.es, std::max(0.02 * std::fabs(pl.es), 1e-5));
        std::array<double, 2> ei = secant_principal(s, p.BETA, pl);
        std::array<double, 2> printed_ei = {std::max(p.EI1, p.EI2), std::min(p.EI1, p.EI2)};
        EXPECT_NEAR(printed_ei[0] / ei[0], 1.0, 0.01);
        EXPECT_NEAR(printed_ei[1] / ei[1], 1.0, 0.01);
    }
}

// The same section with a load without moment (N -500 kN at the centroid): the
// search used to end on a state with about 500 kNm. The state is the plane whose
// inner force is N and whose moment vanishes: the tendons' eccentric prestress is
// balanced by a curvature. The printed plane, integrated by the independent model,
// carries N and no moment beyond what its printed digits carry; the next load
// case is computed.
TEST(DeformationState, LoadWithoutMomentGetsAStateWithoutMoment) {
    const std::string erg =
        run_loads(Dialogue::lines_of("prestressed_near_uniform.TVN"), 14,
                  {load_line("0.", "0.", "-500."), load_line("1500.", "0.", "-2500.")});
    EXPECT_EQ(occurrences(erg, "ÄUSSERE BELASTUNG"), 2);
    EXPECT_EQ(occurrences(erg, "GRENZZUSTAND DER TRAGFÄHIGKEIT"), 4);  // M_Rd and M_gr of each
    EXPECT_EQ(erg.find(kNotFoundLine), std::string::npos);
    EXPECT_EQ(occurrences(erg, kDeformationBlock), 2);
    const Printed p = printed(erg);
    EXPECT_NEAR(p.RM, 0.01, 1e-9);
    EXPECT_LT(std::fabs(p.M), 1.0);
    const plane_model::Section s = model_of("prestressed_near_uniform.TVN", law_b(erg));
    const plane_model::Resultant r = plane_model::plane(s, p.BETA, p.RD, p.RZ);
    EXPECT_NEAR(r.N, -500.0, 5.0);
    EXPECT_LT(std::hypot(r.My, r.Mz), 1.0);
    // The second load case's state.
    const std::string second = erg.substr(erg.rfind(kDeformationBlock), 900);
    EXPECT_NEAR(number_after(second, "M_EqS =") / 1500.0, 1.0, 0.04);
}

}  // namespace
