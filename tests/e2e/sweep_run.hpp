// The runs of the deformation sweeps: a section's loads run through the whole
// program, the result file cut into its load cases, and the states printed
// checked against the independent strain-plane model.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "deformation_block.hpp"
#include "section_file.hpp"
#include "section_model.hpp"
#include "tests/analysis/equilibrium/strain_plane_solver.hpp"

namespace {

const std::string kStateNotFound = "VERFORMUNGSZUSTAND NICHT GEFUNDEN";

// The models of a section with the laws, strain limits, safety factors and
// prestress factors that a run used: `deformation` of the deformation state and
// the limit moment, `ultimate` of the ultimate limit state.
struct Models {
    plane_model::Section deformation;
    plane_model::Section ultimate;
};

inline Models models_of(const SectionFile& s, const AnalysisState& st) {
    Models r;
    plane_model::Section& m = r.deformation;
    model_outline(s, m);
    const double gs = static_cast<double>(st.sich.SFSV);
    const double gv = static_cast<double>(st.sich.SFVV);
    // Modulus, yield and tensile strength of the material lines (no tensile
    // strength: none above the yield strength).
    auto material = [](const char* line, double& E, double& fy, double& fu) {
        fu = 0.0;
        const int n = std::sscanf(line, "%lf %lf %lf", &E, &fy, &fu);
        if (n < 3 || fu < fy) fu = fy;
    };
    double Es = 0, fys = 0, fus = 0, Ep = 0, fyp = 0, fup = 0;
    material(s.steel, Es, fys, fus);
    material(s.tendon_steel, Ep, fyp, fup);
    for (const Bar& b : s.bars) m.steel.push_back(bar_steel(b, Es, fys, fus));
    // Tendon strengths over the tendon's own safety factor.
    for (const Tendon& t : s.tendons) {
        m.steel.push_back(
            tendon_steel(t, Ep, fyp * gs / gv, fup * gs / gv, static_cast<double>(st.last.GAMVV)));
    }
    for (int j = 1; j <= 4; ++j)
        m.a[static_cast<std::size_t>(j - 1)] = static_cast<double>(st.werk.B(j));
    m.gamma_s = gs;
    m.ecu = static_cast<double>(st.dehn.EC1U);
    m.esu = static_cast<double>(st.dehn.ES1U);
    plane_model::Section& u = r.ultimate;
    u = m;
    for (int j = 1; j <= 4; ++j)
        u.a[static_cast<std::size_t>(j - 1)] = static_cast<double>(st.werk.A(j));
    const double gu = static_cast<double>(st.sich.SFSU);
    const double gvu = static_cast<double>(st.sich.SFVU);
    for (std::size_t i = 0; i < s.tendons.size(); ++i) {
        plane_model::Steel& x = u.steel[s.bars.size() + i];
        x.fy = fyp * gu / gvu;
        x.fu = fup * gu / gvu;
        x.eps0 = static_cast<double>(st.last.GAMVU) * s.tendons[i].P / (x.E * x.A);
    }
    u.gamma_s = gu;
    u.ecu = static_cast<double>(st.dehn.EC2U);
    u.esu = static_cast<double>(st.dehn.ES2U);
    return r;
}

struct SweepRun {
    std::string erg;
    bool aborted = false;
    Models models;
};

// The result file cut into its load cases, each from its load heading.
inline std::vector<std::string> load_cases(const std::string& erg) {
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

// Runs the data file `lines` of section `s` with `n` load cases in file output
// and reads its result file and the independent models of the section.
inline SweepRun run_data_file(const std::vector<std::string>& lines, const SectionFile& s,
                              std::size_t n) {
    Dialogue d;
    d.write("s.TVN", lines);
    std::vector<std::string> answers = {"", "", "s", "", ""};
    for (std::size_t i = 0; i < n + 2; ++i) answers.push_back("");
    d.run(answers);
    SweepRun r;
    r.erg = d.read("s.ERG");
    r.aborted = d.has("Berechnungsabbruch");
    r.models = models_of(s, d.state());
    return r;
}

// The deformation state printed in the load case `c` against the model `m`:
// M_EqS within 4 % of the acting moment M; the plane balances N within the force
// tolerance; the printed plane, integrated by the model, carries its printed
// forces and M_EqS in the load direction alfa; the model solved at the printed
// angle for the printed moment gives the printed edge strains and principal
// secant stiffnesses within 2 % (`stiffnesses` of them, the larger first: the
// smaller principal stiffness of a thin slab bent near its own plane is the
// small difference of large products, which single precision does not
// resolve). `force_share` is the force tolerance of the run's limits (1 % by
// default). True when the state meets the load, its plane integrated by the
// model included.
inline bool expect_state(const std::string& c, const plane_model::Section& m, double N, double alfa,
                         double M, int stiffnesses = 2, double force_share = 0.0105) {
    const Printed p = printed(c);
    EXPECT_NEAR(p.M / M, 1.0, 0.04);
    // The force tolerance of the iteration: 1 % of the concrete force, of the
    // steel force under tension, as it rounds the ratio.
    EXPECT_LE(std::fabs(p.Fc + p.Fs - N),
              force_share * std::max(std::fabs(N > 0.0 ? p.Fs : p.Fc), 1e-3));
    const plane_model::Resultant pr = plane_model::plane(m, p.BETA, p.RD, p.RZ);
    EXPECT_NEAR(pr.N, p.Fc + p.Fs, 0.005 * (std::fabs(p.Fc) + std::fabs(p.Fs)));
    const double Mp = std::hypot(pr.My, pr.Mz);
    const double dir = plane_model::wrap(std::atan2(pr.Mz, pr.My) - alfa);
    EXPECT_NEAR(Mp / p.M, 1.0, 0.02);
    EXPECT_NEAR(dir, 0.0, 0.04);
    const plane_model::Plane pl =
        plane_model::solve_plane(m, p.BETA, p.Fc + p.Fs, p.M, {p.RD, p.RZ});
    EXPECT_NEAR(p.RD, pl.et, std::max(0.02 * std::fabs(pl.et), 1e-5));
    EXPECT_NEAR(p.RZ, pl.es, std::max(0.02 * std::fabs(pl.es), 1e-5));
    const std::array<double, 2> ei = plane_model::secant_principal(m, p.BETA, pl);
    if (stiffnesses >= 1) {
        EXPECT_NEAR(std::max(p.EI1, p.EI2) / ei[0], 1.0, 0.02);
    }
    if (stiffnesses >= 2) {
        EXPECT_NEAR(std::min(p.EI1, p.EI2) / ei[1], 1.0, 0.02);
    }
    return std::fabs(p.M / M - 1.0) <= 0.04 && std::fabs(Mp / M - 1.0) <= 0.06 &&
           std::fabs(dir) <= 0.04;
}

// Half a unit of the last digit of a strain printed with five significant
// digits (-1.1772E-03).
inline double half_last_digit(double v) {
    if (v == 0.0) return 0.0;
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 4.0);
}

// The printed plane integrated by the model at the printed angle `beta` and
// strains, or at the plane within the resolution of their print whose moment
// comes nearest to the load direction alfa: each strain to half a unit of its
// fifth digit, the angle to half a unit of its sixth decimal and the
// single-precision angle of the run behind it (up to 2.4e-7 rad below 8 rad;
// a one-layer slab's state at 1.17591746 rad is printed 1.175918). The moment of a slab bent near its own
// plane under a high tension turns by a tenth of a radian within that
// resolution of the angle, and that of a long slab bent close to its weak axis
// by two radians within 2e-6 rad; under a high tension the steel forces of one
// last digit of the strains (a few times 1e-5 MN) move a small moment's
// direction by some hundredths of a radian.
inline plane_model::Resultant printed_plane(const plane_model::Section& m, double beta, double RD,
                                            double RZ, double alfa) {
    plane_model::Resultant best;
    double off = 1e30;
    struct Point {
        double b, rd, rz;
    };
    auto offset = [&](const Point& q) {
        const plane_model::Resultant pr = plane_model::plane(m, q.b, q.rd, q.rz);
        const double o = plane_model::wrap(std::atan2(pr.Mz, pr.My) - alfa);
        if (std::fabs(o) < off) {
            off = std::fabs(o);
            best = pr;
        }
        return o;
    };
    // Where the direction passes the load direction between two neighbouring
    // samples, the crossing is bisected.
    auto bisect = [&](Point lo, double olo, Point hi, double ohi) {
        if (!(olo * ohi < 0.0) || std::fabs(olo - ohi) > 1.0) return;
        for (int it = 0; it < 30; ++it) {
            const Point mid = {0.5 * (lo.b + hi.b), 0.5 * (lo.rd + hi.rd), 0.5 * (lo.rz + hi.rz)};
            const double om = offset(mid);
            if (om * olo > 0.0) {
                lo = mid;
                olo = om;
            } else {
                hi = mid;
            }
        }
    };
    // Angles 5e-8 rad apart to 1e-6 rad either way, each strain at its
    // printed value and half a unit of its last digit either way.
    constexpr int kSamples = 41;
    const double h1 = half_last_digit(RD), h2 = half_last_digit(RZ);
    Point at[3][3][kSamples];
    double o[3][3][kSamples];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < kSamples; ++k) {
                at[i][j][k] = {beta + 5.0e-8 * (k - kSamples / 2), RD + h1 * (i - 1),
                               RZ + h2 * (j - 1)};
                o[i][j][k] = offset(at[i][j][k]);
            }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < kSamples; ++k) {
                if (k + 1 < kSamples)
                    bisect(at[i][j][k], o[i][j][k], at[i][j][k + 1], o[i][j][k + 1]);
                if (i + 1 < 3) bisect(at[i][j][k], o[i][j][k], at[i + 1][j][k], o[i + 1][j][k]);
                if (j + 1 < 3) bisect(at[i][j][k], o[i][j][k], at[i][j + 1][k], o[i][j + 1][k]);
            }
    return best;
}

// The plane of the block that starts at `heading` in the load case `c` (its
// moment after `moment_label`), integrated by the model `m` of its phase:
// its forces balance N, and its moment is the printed one and points in the load
// direction alfa.
inline void expect_block_plane(const std::string& c, const std::string& heading,
                               const std::string& moment_label, const plane_model::Section& m,
                               double N, double alfa) {
    const std::size_t at = c.find(heading);
    const double M = block_value(c, at, moment_label);
    const double RD = block_value(c, at, "eps_c2=");
    const double RZ = block_value(c, at, "eps_s1=");
    const double Fc = block_value(c, at, "Fc="), Fs = block_value(c, at, "Fs=");
    const double beta = block_value(c, c.find("Winkel nach", at), "BETA =");
    const plane_model::Resultant pr = printed_plane(m, beta, RD, RZ, alfa);
    EXPECT_NEAR(pr.N, N, 0.005 * (std::fabs(Fc) + std::fabs(Fs))) << heading;
    EXPECT_NEAR(std::hypot(pr.My, pr.Mz) / M, 1.0, 0.02) << heading;
    EXPECT_NEAR(plane_model::wrap(std::atan2(pr.Mz, pr.My) - alfa), 0.0, 0.04) << heading;
}

// The ultimate limit state printed in the load case `c` against the model `m`
// of the ultimate state: the printed plane, integrated by the model, balances
// N and carries M_Rd in the load direction alfa. For a load whose direction
// the model finds no ultimate state for (it searches within 100 degrees of the
// load direction), a plane the run prints must still meet the load.
inline void expect_ultimate_plane(const std::string& c, const plane_model::Section& m, double N,
                                  double alfa) {
    expect_block_plane(c, kUltimate, "M_Rd =", m, N, alfa);
}

// Every block printed in the load case `c` judged by the models' integration
// of its printed strains: the ultimate and the limit-moment plane balance N and
// point in the load direction alfa; the deformation state's plane carries its
// printed forces, which balance N within three times the force tolerance
// `force_share` of the larger of them, and its moment points in the load
// direction. (Loads without moment have no direction to meet.)
inline void expect_printed_blocks_carry_load(const std::string& c, const Models& m, double N,
                                             double alfa, bool has_moment, double force_share) {
    if (!has_moment) return;
    if (c.find(kUltimate) != std::string::npos) expect_ultimate_plane(c, m.ultimate, N, alfa);
    if (c.find(kLimit) != std::string::npos)
        expect_block_plane(c, kLimit, "M_gr =", m.deformation, N, alfa);
    if (c.find(kDeformation) == std::string::npos) return;
    const Printed p = printed(c);
    EXPECT_LE(std::fabs(p.Fc + p.Fs - N),
              3.0 * force_share * std::max({std::fabs(p.Fc), std::fabs(p.Fs), 1e-3}));
    const plane_model::Resultant pr = printed_plane(m.deformation, p.BETA, p.RD, p.RZ, alfa);
    EXPECT_NEAR(pr.N, p.Fc + p.Fs, 0.005 * (std::fabs(p.Fc) + std::fabs(p.Fs)));
    const double off = plane_model::wrap(std::atan2(pr.Mz, pr.My) - alfa);
    if (std::fabs(off) <= 0.04) return;
    // A state whose direction its printed digits cannot carry: a one-layer
    // slab under tension bent close to its weak axis by a moment of some
    // 1e-5 MNm, its neutral axis within 1e-7 rad of the slab's side, where
    // the direction turns by a radian per 1e-4 of the strains. It stands where
    // the model's search of every balanced plane finds a state at the printed
    // angle (within 1e-6 rad) with the printed strains (within 0.5 %).
    bool confirmed = false;
    for (const plane_model::DeformationState& st :
         plane_model::all_states(m.deformation, alfa, N, p.RM))
        confirmed = confirmed || (std::fabs(plane_model::wrap(st.beta - p.BETA)) <= 1.0e-6 &&
                                  std::fabs(st.pl.et - p.RD) <= 0.005 * std::fabs(st.pl.et) &&
                                  std::fabs(st.pl.es - p.RZ) <= 0.005 * std::fabs(st.pl.es));
    EXPECT_TRUE(confirmed) << "the printed plane's moment points " << off
                           << " rad from the load, and the model has no state there";
}

// Runs the loads of a section, one load case each, without torsion, with the
// iteration limits `limits` (record Nr.10; empty: the defaults). Every block
// printed is judged by the models.
inline SweepRun run_sweep(const SectionFile& s, const std::vector<Load>& loads,
                          const std::string& limits = "") {
    SweepRun r = run_data_file(file_with_loads(s, loads, limits), s, loads.size());
    const std::vector<std::string> lc = load_cases(r.erg);
    // The force tolerance of the limits (the second field of their line).
    const double force_share = limits.size() >= 20 ? std::stod(limits.substr(10, 10)) : 0.01;
    for (std::size_t i = 0; i < lc.size() && i < loads.size(); ++i) {
        const Load& x = loads[i];
        expect_printed_blocks_carry_load(lc[i], r.models, x.N, std::atan2(x.Mz, x.My),
                                         x.My != 0.0 || x.Mz != 0.0, force_share);
    }
    return r;
}

}  // namespace

namespace {

// The sanitizer build samples the sweeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSampled = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSampled = true;
#else
constexpr bool kSampled = false;
#endif
#else
constexpr bool kSampled = false;
#endif

// The default iteration limits and tight ones (record Nr.10).
const std::string kLimitSets[] = {"", "   0.00175     0.001"};
// The very tight angle limit (0.0001 rad) and the loose one (0.3 rad).
const std::string kVeryTightLimits = "    0.0001     0.001";
const std::string kLooseLimits = "       0.3       0.1";
// The four limit sets: the default, tight, very tight and loose ones.
const std::string kEveryLimitSet[] = {kLimitSets[0], kLimitSets[1], kVeryTightLimits,
                                      kLooseLimits};

}  // namespace
