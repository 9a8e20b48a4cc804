// The deformation state over a sweep of sections, normal forces, directions and
// load levels below the limit moment, against the independent strain-plane
// model with the law of the deformation state that the run used.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "section_file.hpp"
#include "tests/analysis/equilibrium/strain_plane_solver.hpp"

namespace {

const std::string kStateNotFound = "VERFORMUNGSZUSTAND NICHT GEFUNDEN";
const std::string kSecant = "BERECHNUNG MIT SEKANTENMODUL";

std::string f10_6(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%10.6f", v);
    return b;
}

struct Load {
    double My, Mz, N;
};

// The data file of a section with one load case per load, without torsion.
std::vector<std::string> file_with_loads(const SectionFile& s, const std::vector<Load>& loads) {
    std::vector<std::string> l = data_file(s, 0, 0, 0.01, 0.0, 0.0);
    l.resize(l.size() - 2);
    for (const Load& x : loads) {
        l.push_back("         0         0         0         0");
        l.push_back(f10_6(x.My) + f10_6(x.Mz) + f10_6(x.N) + "        0.        0.         0");
    }
    return l;
}

struct SweepRun {
    std::string erg;
    bool aborted = false;
    plane_model::Section model;     // the law of the deformation state
    plane_model::Section ultimate;  // the law of the ultimate limit state
};

// Runs the loads and builds the model of the section with the law, strain
// limits, safety factors and prestress factor of the deformation state.
SweepRun run_sweep(const SectionFile& s, const std::vector<Load>& loads) {
    Dialogue d;
    d.write("s.TVN", file_with_loads(s, loads));
    std::vector<std::string> answers = {"", "", "s", "", ""};
    for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
    d.run(answers);
    SweepRun r;
    r.erg = d.read("s.ERG");
    r.aborted = d.has("Berechnungsabbruch");
    const AnalysisState& st = d.state();
    plane_model::Section& m = r.model;
    for (const Corner& c : s.outline) m.outline.push_back({c.y, c.z});
    const double gs = static_cast<double>(st.sich.SFSV);
    const double gv = static_cast<double>(st.sich.SFVV);
    for (const Bar& b : s.bars) {
        plane_model::Steel x;
        x.y = b.y;
        x.z = b.z;
        x.A = M_PI * b.d * b.d / 4.0 * 1.0e-6;
        x.E = 200000.0;
        x.fy = x.fu = 500.0;
        m.steel.push_back(x);
    }
    for (const Tendon& t : s.tendons) {
        plane_model::Steel x;
        x.y = t.y;
        x.z = t.z;
        x.A = t.A * 1.0e-4;
        x.E = 195000.0;
        // Yield strength over the tendon's own safety factor.
        x.fy = x.fu = 1500.0 * gs / gv;
        x.eps0 = static_cast<double>(st.last.GAMVV) * t.P / (x.E * x.A);
        m.steel.push_back(x);
    }
    for (int j = 1; j <= 4; ++j) m.a[static_cast<std::size_t>(j - 1)] = static_cast<double>(st.werk.B(j));
    m.gamma_s = gs;
    m.ecu = static_cast<double>(st.dehn.EC1U);
    m.esu = static_cast<double>(st.dehn.ES1U);
    if (plane_model::poly_integral(m.outline, 0, 0) < 0.0)
        std::reverse(m.outline.begin(), m.outline.end());
    const double A = plane_model::poly_integral(m.outline, 0, 0);
    m.yc = plane_model::poly_integral(m.outline, 1, 0) / A;
    m.zc = plane_model::poly_integral(m.outline, 0, 1) / A;
    // The same section with the law, limits and safety factors of the ultimate
    // limit state.
    plane_model::Section& u = r.ultimate;
    u = m;
    for (int j = 1; j <= 4; ++j) u.a[static_cast<std::size_t>(j - 1)] = static_cast<double>(st.werk.A(j));
    const double gu = static_cast<double>(st.sich.SFSU);
    const double gvu = static_cast<double>(st.sich.SFVU);
    for (std::size_t i = s.bars.size(); i < u.steel.size(); ++i) u.steel[i].fy = u.steel[i].fu = 1500.0 * gu / gvu;
    for (std::size_t i = s.bars.size(); i < u.steel.size(); ++i)
        u.steel[i].eps0 = static_cast<double>(st.last.GAMVU) * s.tendons[i - s.bars.size()].P / (u.steel[i].E * u.steel[i].A);
    u.gamma_s = gu;
    u.ecu = static_cast<double>(st.dehn.EC2U);
    u.esu = static_cast<double>(st.dehn.ES2U);
    return r;
}

// The result file cut into its load cases, each from its load heading.
std::vector<std::string> load_cases(const std::string& erg) {
    const std::string heading = "ÄUSSERE BELASTUNG My,Mz,N - Lastfall";
    std::vector<std::string> parts;
    std::size_t at = erg.find(heading);
    while (at != std::string::npos) {
        const std::size_t next = erg.find(heading, at + heading.size());
        parts.push_back(erg.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return parts;
}

struct Printed {
    double RM = 0, M = 0, RD = 0, RZ = 0, BETA = 0, Fc = 0, Fs = 0, EI1 = 0, EI2 = 0;
};

Printed printed(const std::string& c) {
    Printed p;
    p.RM = in_block(c, kDeformation, "M_Ed,res =");
    p.M = in_block(c, kDeformation, "M_EqS =");
    p.RD = in_block(c, kDeformation, "eps_c2=");
    p.RZ = in_block(c, kDeformation, "eps_s1=");
    p.Fc = in_block(c, kDeformation, "Fc=");
    p.Fs = in_block(c, kDeformation, "Fs=");
    p.BETA = in_block(c.substr(c.find(kDeformation)), "Winkel nach", "BETA =");
    const std::size_t s = c.find(kSecant);
    if (s != std::string::npos) {
        const std::string secant = c.substr(s);
        p.EI1 = in_block(secant, "HAUPTBIEGESTEIFIGKEITEN", "EIy =");
        p.EI2 = in_block(secant, "HAUPTBIEGESTEIFIGKEITEN", "EIz =");
    }
    return p;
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
    int found = 0, not_found = 0, without_state = 0;
    for (SectionFile (*make)() :
         {one_sided, wide_t_beam, l_section, i_section, prestressed_rectangle}) {
        const SectionFile s = make();
        const SweepRun first = run_sweep(s, {{0.01, 0.0, 0.0}});
        const plane_model::Section& m = first.model;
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
                const plane_model::State ult = plane_model::ultimate_state(first.ultimate, a, N);
                if (ult.kind != plane_model::Kind::Inside) continue;
                for (const double level : {0.2, 0.5, 0.8, 0.95}) {
                    const double M = level * g.u.M;
                    loads.push_back({M * std::cos(a), M * std::sin(a), N});
                    expected.push_back({a, M, g.u.M});
                }
            }
            if (loads.empty()) continue;
            const SweepRun r = run_sweep(s, loads);
            SCOPED_TRACE(std::string(s.name) + " N " + std::to_string(N));
            EXPECT_FALSE(r.aborted);
            const std::vector<std::string> cases = load_cases(r.erg);
            EXPECT_EQ(cases.size(), loads.size());
            for (std::size_t i = 0; i < std::min(cases.size(), loads.size()); ++i) {
                const Expected& e = expected[i];
                const std::string& c = cases[i];
                SCOPED_TRACE("alfa " + std::to_string(e.alfa / deg) + " M " +
                             std::to_string(e.M) + " M_gr " + std::to_string(e.Mgr));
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
                    std::printf("not found: %s N %g alfa %g M %g M_gr %g\n", s.name, N, e.alfa / deg, e.M, e.Mgr);
                    continue;
                }
                ++found;
                const Printed p = printed(c);
                EXPECT_NEAR(p.M / e.M, 1.0, 0.04);
                // The printed plane carries N and the printed moment in the load
                // direction.
                // The force tolerance of the iteration: 1 % of the concrete force,
                // of the steel force under tension, as it rounds the ratio.
                EXPECT_LE(std::fabs(p.Fc + p.Fs - N),
                          0.0105 * std::max(std::fabs(N > 0.0 ? p.Fs : p.Fc), 1e-3));
                const plane_model::Resultant pr = plane_model::plane(m, p.BETA, p.RD, p.RZ);
                EXPECT_NEAR(pr.N, p.Fc + p.Fs, 0.005 * (std::fabs(p.Fc) + std::fabs(p.Fs)));
                EXPECT_NEAR(std::hypot(pr.My, pr.Mz) / p.M, 1.0, 0.02);
                EXPECT_NEAR(plane_model::wrap(std::atan2(pr.Mz, pr.My) - e.alfa), 0.0, 0.04);
                // The model at the printed angle and moment.
                const plane_model::Plane pl =
                    plane_model::solve_plane(m, p.BETA, p.Fc + p.Fs, p.M, {p.RD, p.RZ});
                EXPECT_NEAR(p.RD, pl.et, std::max(0.02 * std::fabs(pl.et), 1e-5));
                EXPECT_NEAR(p.RZ, pl.es, std::max(0.02 * std::fabs(pl.es), 1e-5));
                const std::array<double, 2> ei = plane_model::secant_principal(m, p.BETA, pl);
                EXPECT_NEAR(std::max(p.EI1, p.EI2) / ei[0], 1.0, 0.02) << "case " << i << " RD " << p.RD << " RZ " << p.RZ << " model " << pl.et << " " << pl.es << " EI " << p.EI1 << " " << p.EI2 << " model " << ei[0] << " " << ei[1];
                EXPECT_NEAR(std::min(p.EI1, p.EI2) / ei[1], 1.0, 0.02);
            }
        }
    }
    std::printf("deformation sweep: %d found, %d not found (%d without a state in the model)\n",
                found, not_found, without_state);
    EXPECT_GT(found, 800);
}
