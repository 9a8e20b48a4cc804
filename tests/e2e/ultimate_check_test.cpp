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
// load, straight and turned by 15 degrees. The steel strain steps down from its
// limit in steps of 5 per mille; the step from 0 used to pass the concrete
// strain of -3.5 per mille and end where the iteration rules give up. The step
// now stops where the far edge has no strain, and the plane between is found.
TEST(UltimateCheck, NearSquashLoadIsFoundBetweenTheStrainSteps) {
    for (const double deg : {0.0, 15.0}) {
        SCOPED_TRACE(deg);
        const double a = deg * M_PI / 180.0;
        const Outcome o = compute(rectangle(), 0.1 * std::cos(a), 0.1 * std::sin(a), -2.8, "");
        const plane_model::State st = plane_model::ultimate_state(o.model, a, -2.8);
        // The plane lies inside the section, or (straight) has its far edge just
        // at zero, where the report of a plane beyond is right as well. Either
        // way the example is not abandoned.
        ASSERT_TRUE(st.kind == plane_model::Kind::Inside || st.kind == plane_model::Kind::Edge);
        EXPECT_FALSE(o.aborted);
        const bool reported = o.erg.find("ITERATION GRENZZUSTAND ABGEBROCHEN") != std::string::npos;
        if (st.kind == plane_model::Kind::Inside || !reported) {
            EXPECT_FALSE(reported);
            EXPECT_NEAR(o.MRd, st.u.M, 0.005 * st.u.M);
        }
    }
}

namespace {

// A regular octagon 0.60 across the flats with eight bars of 20 mm all round.
SectionFile octagon() {
    SectionFile s{"Achteck", {}, {}, {}};
    const double r = 0.3 / std::cos(M_PI / 8.0);
    for (int i = 0; i < 8; ++i) {
        // From the lower left, up the left side, clockwise on the screen (z down).
        const double t = M_PI - M_PI / 8.0 + i * M_PI / 4.0;
        s.outline.push_back({0.3 + r * std::cos(t), 0.3 + r * std::sin(t)});
    }
    for (int i = 0; i < 8; ++i) {
        const double t = i * M_PI / 4.0;
        s.bars.push_back({0.3 + 0.24 * std::cos(t), 0.3 + 0.24 * std::sin(t), 20});
    }
    return s;
}

// Inf or NaN anywhere in a result file.
bool has_non_finite(const std::string& erg) {
    for (const char* bad : {"NaN", "nan", "Inf", "inf "}) {
        if (erg.find(bad) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// A sweep of sections, normal forces from near the tensile capacity to 80 % of
// the squash load and twelve load directions, each against the independent
// model: where a plane with the neutral axis inside the section carries the
// load's direction, the block with M_Rd within 0.5 % and BETA within 1 degree
// (default limits); where only a plane with the whole section compressed or no
// plane at all does, the give-up report of that load case, without abandoning
// the example. Then the same loads at 1.03 times the model's M_Rd: the block,
// with the ratio 1/1.03.
TEST(UltimateCheck, SweepOfDirectionsAndNormalForces) {
    const double deg = M_PI / 180.0;
    int inside = 0, given_up = 0;
    for (SectionFile (*make)() : {one_sided, wide_t_beam, i_section, octagon}) {
        const SectionFile s = make();
        // The model of the section, with the law of a first run.
        const plane_model::Section m = compute(s, 0.05, 0.0, 0.0, "").model;
        const double Nt = plane_model::plane(m, 0.0, 0.0, m.esu).N;
        const double Nc = plane_model::plane(m, 0.0, m.ecu, m.ecu).N;
        for (const double N : {0.9 * Nt, 0.4 * Nt, 0.0, 0.2 * Nc, 0.4 * Nc, 0.6 * Nc, 0.8 * Nc}) {
            for (int k = 0; k < 12; ++k) {
                const double a = plane_model::wrap(k * 30.0 * deg);
                const plane_model::State st = plane_model::ultimate_state(m, a, N);
                SCOPED_TRACE(std::string(s.name) + " N " + std::to_string(N) + " alfa " +
                             std::to_string(k * 30) + " model M " + std::to_string(st.u.M) +
                             " far " + std::to_string(st.far));
                const double M = st.kind == plane_model::Kind::Inside ? st.u.M : 0.05;
                const Outcome o = compute(s, M * std::cos(a), M * std::sin(a), N, "");
                EXPECT_FALSE(has_non_finite(o.erg));
                const bool report = o.erg.find("ABGEBROCHEN") != std::string::npos;
                // Never silent: the block or a report.
                EXPECT_TRUE(o.MRd > 0.0 || report);
                switch (st.kind) {
                    case plane_model::Kind::Inside: {
                        ++inside;
                        EXPECT_FALSE(report);
                        EXPECT_NEAR(o.MRd, st.u.M, 0.005 * st.u.M);
                        EXPECT_NEAR(plane_model::wrap(o.BETA - st.u.beta), 0.0, deg);
                        const Outcome over =
                            compute(s, 1.03 * M * std::cos(a), 1.03 * M * std::sin(a), N, "");
                        EXPECT_NEAR(over.MRd / (1.03 * M), 1.0 / 1.03, 0.01 / 1.03);
                        break;
                    }
                    case plane_model::Kind::Beyond:
                    case plane_model::Kind::None:
                        ++given_up;
                        EXPECT_TRUE(report);
                        EXPECT_FALSE(o.aborted);
                        EXPECT_EQ(o.MRd, 0.0);
                        break;
                    case plane_model::Kind::Edge:
                        // The far edge just at zero: the block or the report of a
                        // plane beyond.
                        if (!report) {
                            EXPECT_NEAR(o.MRd, st.u.M, 0.005 * st.u.M);
                        }
                        break;
                }
            }
        }
    }
    // The sweep holds loads of both kinds.
    EXPECT_GT(inside, 150);
    EXPECT_GT(given_up, 20);
}

// Four load cases on the rectangle: the second has a direction that only a
// plane with the whole section compressed carries, the fourth a compression
// beyond the squash load without moment; the first and third are carried by
// planes through the section. The second and fourth end with their report and
// without any block or value, the fourth with the console's note that the
// ultimate state is not reached; the example goes on, and the third load case
// has the capacity of the independent model.
TEST(UltimateCheck, LoadCaseWithoutPlaneInItsDirectionIsGivenUpAlone) {
    const double deg = M_PI / 180.0;
    const SectionFile s = rectangle();
    const plane_model::Section m = compute(s, 0.05, 0.0, 0.0, "").model;
    const double Nc = plane_model::plane(m, 0.0, m.ecu, m.ecu).N;
    struct Case {
        double alfa, N, M;
    };
    const Case cases[] = {{30.0 * deg, 0.4 * Nc, 0.0},
                          {0.0, 0.8 * Nc, 0.02},
                          {60.0 * deg, 0.2 * Nc, 0.0},
                          {0.0, 1.2 * Nc, 0.0}};
    std::vector<plane_model::State> model;
    for (const Case& c : cases) model.push_back(plane_model::ultimate_state(m, c.alfa, c.N));
    ASSERT_EQ(model[0].kind, plane_model::Kind::Inside);
    ASSERT_EQ(model[1].kind, plane_model::Kind::Beyond);
    ASSERT_EQ(model[2].kind, plane_model::Kind::Inside);
    ASSERT_EQ(model[3].kind, plane_model::Kind::None);
    std::vector<Load> loads;
    for (std::size_t i = 0; i < 4; ++i) {
        // Half the model's capacity where it has one.
        const double M = i % 2 == 1 ? cases[i].M : 0.5 * model[i].u.M;
        loads.push_back({M * std::cos(cases[i].alfa), M * std::sin(cases[i].alfa), cases[i].N});
    }
    const std::vector<std::string> file = file_with_loads(s, loads);
    Dialogue d;
    d.write("g.TVN", file);
    std::vector<std::string> answers = file_run("g");
    for (int i = 0; i < 5; ++i) answers.push_back("");
    d.run(answers);
    EXPECT_FALSE(d.has("Berechnungsabbruch"));
    EXPECT_TRUE(d.has(" M_Rd: GRENZZUSTAND NICHT GEFUNDEN"));
    EXPECT_TRUE(d.has(" Last ohne Moment *****> ACHTUNG: GZT wird NICHT erreicht! <*****"));
    const std::string erg = d.read("g.ERG");
    std::vector<std::string> lc;
    const std::string head = "ÄUSSERE BELASTUNG My,Mz,N - Lastfall";
    for (std::size_t p = erg.find(head); p != std::string::npos;) {
        const std::size_t next = erg.find(head, p + head.size());
        lc.push_back(erg.substr(p, next == std::string::npos ? std::string::npos : next - p));
        p = next;
    }
    ASSERT_EQ(lc.size(), 4u);
    for (const std::size_t i : {std::size_t{1}, std::size_t{3}}) {
        EXPECT_NE(lc[i].find("ITERATION GRENZZUSTAND ABGEBROCHEN NACH SCHRITT"), std::string::npos);
        for (const std::string& block : {kUltimate, kLimit, kDeformation, kTangent})
            EXPECT_EQ(lc[i].find(block), std::string::npos) << block;
    }
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        EXPECT_EQ(lc[i].find("ABGEBROCHEN"), std::string::npos);
        EXPECT_NEAR(in_block(lc[i], kUltimate, "M_Rd ="), model[i].u.M, 0.005 * model[i].u.M);
        EXPECT_NE(lc[i].find(kDeformation), std::string::npos);
    }
}

namespace {

// The result file and console of one fixture run in file output.
struct FixtureRun {
    std::string erg, out;
    double MRd = std::nan(""), BETA = std::nan(""), ratio = std::nan("");
};

FixtureRun run_lines(const std::vector<std::string>& lines) {
    Dialogue d;
    d.write("x.TVN", lines);
    d.run(file_run("x"));
    FixtureRun r;
    r.erg = d.read("x.ERG");
    r.out = d.out();
    r.MRd = in_block(r.erg, kUltimate, "M_Rd =");
    r.BETA = in_block(r.erg, kUltimate, "BETA =");
    r.ratio = in_block(r.erg, kUltimate, "M_Rd/M_Ed,res =");
    return r;
}

}  // namespace

// ultimate_one_sided_hogging.TVN: rectangle 0.30 x 0.50, three bars of 16 mm
// near the bottom only, a hogging moment of 0.05 MNm with N = -0.3 MN. The
// compressed zone lies on the side of the bars; the steel strain used to step
// from 0 to -5 per mille, past the concrete strain, and the iteration gave up.
// The plane with the concrete at -3.5 per mille and the bars at -0.50 per mille
// (neutral axis inside the section) carries 0.0662 MNm.
TEST(UltimateCheck, HoggingMomentOnBarsAtTheCompressedSide) {
    const FixtureRun r = run_lines(Dialogue::lines_of("ultimate_one_sided_hogging.TVN"));
    EXPECT_EQ(r.erg.find("ABGEBROCHEN"), std::string::npos);
    EXPECT_NEAR(r.MRd, 0.0662, 0.005 * 0.0662);
    const Outcome o = compute(one_sided(), -0.05, 0.0, -0.3, "");
    const plane_model::State st = plane_model::ultimate_state(o.model, M_PI, -0.3);
    ASSERT_EQ(st.kind, plane_model::Kind::Inside);
    EXPECT_NEAR(r.MRd, st.u.M, 0.005 * st.u.M);
    EXPECT_NEAR(st.u.et, -0.0035, 1e-6);
    EXPECT_NEAR(st.u.es, -0.0005, 0.00002);
}

// tbeam_oblique_tension.TVN: the T beam with a flange 1.00 x 0.15 (kN), N = +100
// kN, the moment at 30 degrees. Under the default limits the angle tolerance of
// 0.5 degrees admits planes whose moments differ by several per cent; the
// printed M_Rd is that of the plane in the load direction, 445.6 kNm.
TEST(UltimateCheck, ObliqueTBeamInTheLoadDirection) {
    FixtureRun r = run_lines(Dialogue::lines_of("tbeam_oblique_tension.TVN"));
    r.MRd /= 1000.0;
    EXPECT_NEAR(r.MRd, 0.4456, 0.005 * 0.4456);
    const Outcome o = compute(wide_t_beam(), 0.0433, 0.025, 0.1, "");
    const plane_model::State st =
        plane_model::ultimate_state(o.model, std::atan2(0.025, 0.0433), 0.1);
    EXPECT_NEAR(r.MRd, st.u.M, 0.005 * st.u.M);
    EXPECT_NEAR(plane_model::wrap(r.BETA - st.u.beta), 0.0, 0.05 * M_PI / 180.0 + 0.0005);
    // Record Nr.10 at 10 rad and 0.5: the limits widen the iteration's
    // acceptance, not the printed state.
    std::vector<std::string> wide = Dialogue::lines_of("tbeam_oblique_tension.TVN");
    wide[wide.size() - 3] = "      10.0       0.5";
    const FixtureRun w = run_lines(wide);
    EXPECT_NEAR(w.MRd / 1000.0, st.u.M, 0.005 * st.u.M);
}

// square_above_capacity.TVN: a square 0.40 x 0.40 with four bars of 20 mm and a
// moment at 45 degrees, 1.5 % above M_Rd. The angle difference is exactly zero
// in every pass on this direction of symmetry: the block, with the ratio 0.985.
TEST(UltimateCheck, LoadJustAboveTheCapacityOnADirectionOfSymmetry) {
    const FixtureRun r = run_lines(Dialogue::lines_of("square_above_capacity.TVN"));
    EXPECT_EQ(r.erg.find("ABGEBROCHEN"), std::string::npos);
    EXPECT_NEAR(r.ratio, 0.985, 0.005);
    EXPECT_NEAR(r.BETA, M_PI / 4.0, 0.001);
}

// prestressed_near_uniform.TVN (rectangle 0.40 x 2.00, three bars and two
// tendons, all at the bottom, kN) swept over twelve directions and normal
// forces from +600 to -3000 kN: every load ends with its ultimate block or with
// the give-up report, never without either, and without Inf or NaN.
TEST(UltimateCheck, PrestressedSectionNeverEndsSilently) {
    const std::vector<std::string> base = Dialogue::lines_of("prestressed_near_uniform.TVN");
    for (const double N : {600.0, 200.0, 0.0, -500.0, -1500.0, -3000.0}) {
        for (int k = 0; k < 12; ++k) {
            const double a = k * 30.0 * M_PI / 180.0;
            SCOPED_TRACE("N " + std::to_string(N) + " alfa " + std::to_string(k * 30));
            std::vector<std::string> lines = base;
            lines[lines.size() - 2] = "         2         0         0         0";
            lines.back() = f10(94.34 * std::cos(a), 3) + f10(94.34 * std::sin(a), 3) + f10(N, 1);
            const FixtureRun r = run_lines(lines);
            const bool block = r.erg.find(kUltimate) != std::string::npos;
            const bool report =
                r.erg.find("ITERATION GRENZZUSTAND ABGEBROCHEN") != std::string::npos ||
                r.erg.find("ABGEBROCHEN") != std::string::npos;
            EXPECT_TRUE(block != report)
                << r.erg.substr(r.erg.size() > 3000 ? r.erg.size() - 3000 : 0);
            EXPECT_FALSE(has_non_finite(r.erg));
        }
    }
}

// The bundled example (rectangle 0.40 x 0.80, C30/37, bars 2 d25 and 2 d16, two
// load cases in kN) with record Nr.10 at 10 rad and 0.5: limits of any size
// change how far the iteration goes, not the printed ultimate state.
TEST(UltimateCheck, WideIterationLimitsKeepTheUltimateMoment) {
    std::vector<std::string> lines = {
        "Beispiel: Rechteckbalken 0,40 x 0,80 m, C30/37, Stäbe 2 d=25 und 2 d=16",
        "         4         4         0         0    0    2         0",
        "     -0.20      0.80     -0.20      0.00      0.20      0.00      0.20      0.80",
        "     3037. 0",
        "",
        "",
        "     -0.15      0.75       25.      0.15      0.75       25.",
        "     -0.15      0.05       16.      0.15      0.05       16.",
        "",
        "     2.0E8     5.0E5    5.25E5",
        "",
        "         2         0         0         0",
        "      350.        0.        0.",
        "         2         0         0         0",
        "      250.       40.     -300.",
    };
    const FixtureRun d = run_lines(lines);
    lines[10] = "      10.0       0.5";
    const FixtureRun w = run_lines(lines);
    const std::vector<double> md = all_after(d.erg, "M_Rd =");
    const std::vector<double> mw = all_after(w.erg, "M_Rd =");
    ASSERT_EQ(md.size(), 2u);
    ASSERT_EQ(mw.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(mw[i], md[i], 0.005 * md[i]);
}

// The T beam of the sweep under N = 0 and a moment of 0.05 MNm at -151.8
// degrees: the compressed zone is a sliver at the bottom of the web, and the
// direction of the inner moment jumps with the strain steps of the force
// iteration, so that the angle ladder's smallest step changes the sign of the
// difference. The state is found from the last plane with the force balanced
// exactly, and agrees with the model.
TEST(UltimateCheck, AngleLadderExhaustedWhereTheDirectionJumps) {
    const Outcome o = compute(wide_t_beam(), -0.04408, -0.02360, 0.0, "");
    const plane_model::State st =
        plane_model::ultimate_state(o.model, std::atan2(-0.0236, -0.04408), 0.0);
    ASSERT_EQ(st.kind, plane_model::Kind::Inside);
    EXPECT_FALSE(o.aborted);
    EXPECT_EQ(o.erg.find("WINKELITERATION ABGEBROCHEN"), std::string::npos);
    EXPECT_NEAR(o.MRd, st.u.M, 0.005 * st.u.M);
}

// Wide strips under hogging moments (compressed zone at the bottom, neutral
// axis near 180 degrees) at N = 0: a load at 0.97 times the model's M_Rd is
// carried, one at 1.03 times is not, with the default and with tight limits.
TEST(UltimateCheck, WideStripsCarryTheirCapacityAtHoggingAngles) {
    const double deg = M_PI / 180.0;
    struct VerdictCase {
        double width, alfa;
    };
    const VerdictCase cases[] = {
        {4.0, 125.0}, {5.0, 161.0}, {6.0, 177.0}, {7.0, 196.0}, {8.0, 229.0}};
    for (const VerdictCase& c : cases) {
        const SectionFile s = strip(c.width, 0.0, 0.0);
        const double a = c.alfa * deg;
        for (const bool tight : {false, true}) {
            SCOPED_TRACE(std::to_string(c.width) + " m at " + std::to_string(c.alfa) +
                         (tight ? " tight" : " default"));
            const Outcome probe = compute(s, 0.01 * std::cos(a), 0.01 * std::sin(a), 0.0, "");
            const plane_model::State st = plane_model::ultimate_state(probe.model, a, 0.0);
            ASSERT_EQ(st.kind, plane_model::Kind::Inside);
            for (const double level : {0.97, 1.03}) {
                const double M = level * st.u.M;
                const Outcome o =
                    compute(s, M * std::cos(a), M * std::sin(a), 0.0, tight ? kTight : "");
                ASSERT_FALSE(o.aborted);
                EXPECT_NEAR(o.MRd, st.u.M, 0.002 * st.u.M);
                const double ratio = in_block(o.erg, kUltimate, "M_Rd/M_Ed,res =");
                if (level < 1.0) {
                    EXPECT_GE(ratio, 1.0);
                } else {
                    EXPECT_LT(ratio, 1.0);
                }
            }
        }
    }
}
