// The results of a load case do not depend on where the section lies in the
// input plane: the same sections and loads computed at several positions, and a
// section against its mirror image.
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "section_file.hpp"

namespace {

// What one run printed.
struct Printed {
    bool aborted = false;
    bool ultimate = false;
    double MRd = 0, BETA = 0, Mgr = 0, MEqS = 0, MEd = 0;
    double EA = 0, EIy = 0, EIz = 0;
    double Ac = 0, Iy = 0, Iz = 0, Iyz = 0, Iyc = 0, Izc = 0, PHI = 0, ys = 0, zs = 0;
    double Ai = 0, Iyi = 0, Izi = 0, ysi = 0, zsi = 0;
    std::vector<double> GID, yM, zM;
};

Printed run(const std::vector<std::string>& file, double dy, double dz) {
    Dialogue d;
    d.write("p.TVN", file);
    d.run(file_run("p"));
    const std::string e = d.read("p.ERG");
    Printed r;
    r.aborted = d.has("Berechnungsabbruch");
    r.ultimate = e.find(kUltimate) != std::string::npos;
    r.MRd = in_block(e, kUltimate, "M_Rd =");
    r.BETA = in_block(e, kUltimate, "BETA =");
    r.Mgr = in_block(e, kLimit, "M_gr =");
    r.MEqS = in_block(e, kDeformation, "M_EqS =");
    r.MEd = in_block(e, kDeformation, "M_Ed,res =");
    r.EA = in_block(e, kTangent, "EA =");
    r.EIy = in_block(e, kTangent, "HAUPTBIEGESTEIFIGKEITEN EIy =");
    const std::size_t t = e.find(kTangent);
    if (t != std::string::npos) {
        r.EIz = in_block(e.substr(e.find("HAUPTBIEGESTEIFIGKEITEN", t)), "HAUPTBIEGESTEIFIGKEITEN",
                         "EIz =");
    }
    r.Ac = in_block(e, kGross, "Ac =");
    r.Iy = in_block(e, kGrossCentroidal, "Iy =");
    r.Iz = in_block(e, kGrossCentroidal, "Iz =");
    r.Iyz = in_block(e, kGrossCentroidal, "Iyz =");
    r.Iyc = in_block(e, kGross, "HAUPTTRÄGHEITSMOMENTE Iy,c =");
    r.Izc = in_block(e, kGross, "Iz,c =");
    r.PHI = in_block(e, kGross, "(WINKEL PHI =");
    // The centroids as the records hold them: the report's fields are too narrow
    // for 100 m.
    r.ys = static_cast<double>(d.state().tvid.XSB) - dy;
    r.zs = static_cast<double>(d.state().tvid.YSB) - dz;
    r.Ai = in_block(e, kIdeal, "Ai =");
    r.Iyi = in_block(e, kIdeal, "TRÄGHEITSMOMENTE       Iy,i =");
    r.Izi = in_block(e, kIdeal, "HAUPTTRÄGHEITSMOMENTE  Iy,i =");
    r.ysi = static_cast<double>(d.state().bieg.XSID) - dy;
    r.zsi = static_cast<double>(d.state().bieg.YSID) - dz;
    r.GID = all_after(e, "TORSIONSSTEIFIGKEIT GID =");
    for (double y : all_after(e, "yM =")) r.yM.push_back(y - dy);
    for (double z : all_after(e, "zM =")) r.zM.push_back(z - dz);
    return r;
}

void near_rel(double a, double b, double rel, const char* what) {
    EXPECT_NEAR(a, b, rel * std::fabs(b)) << what;
}

// The prestressed rectangle 0.40 x 2.00 of the tests in kN.
SectionFile prestressed() {
    SectionFile s{"Spannbeton",
                  {{0, 2}, {0, 0}, {0.4, 0}, {0.4, 2}},
                  {{0.05, 1.95, 2.0}, {0.2, 1.95, 51.9}, {0.35, 1.95, 20}},
                  {{0.1, 1.8, 1.2, 150}, {0.3, 1.8, 1.5, 150}}};
    s.KEH = 2;
    s.material = "     3037. 0";
    s.steel = "     2.0E8     5.0E5";
    return s;
}

struct PositionLoad {
    double My, Mz, N;
    bool service;  // at most 0.8 M_gr: the stiffnesses are compared as well
};

struct PositionCase {
    const char* name;
    SectionFile (*section)();
    std::vector<PositionLoad> loads;
};

}  // namespace

// Each section under a uniaxial and a biaxial load at six positions: the values
// equal those at the origin within the limits of single precision.
TEST(SectionPosition, ResultsDoNotDependOnWhereTheSectionLies) {
    const PositionCase cases[] = {
        {"rectangle", rectangle, {{0.1, 0, -1.0, true}, {0.08, 0.03, -0.5, true}}},
        {"T", t_beam, {{0.15, 0, -0.3, true}, {0.12, 0.04, -0.3, true}}},
        {"L", l_section, {{0.1, 0, -0.5, true}, {0.08, 0.04, -0.5, true}}},
        {"prestressed", prestressed, {{800, 0, -500, true}, {800, 60, -500, true}}},
    };
    const double offsets[][2] = {{0, 1}, {1, 0}, {-10, 3}, {20, 20}, {100, 0}};
    for (const PositionCase& c : cases) {
        const SectionFile s = c.section();
        for (const PositionLoad& ld : c.loads) {
            SCOPED_TRACE(std::string(c.name) + " My " + std::to_string(ld.My) + " Mz " +
                         std::to_string(ld.Mz));
            const Printed o = run(data_file(s, 0, 0, ld.My, ld.Mz, ld.N), 0, 0);
            ASSERT_TRUE(o.ultimate);
            for (const auto& off : offsets) {
                SCOPED_TRACE("offset " + std::to_string(off[0]) + ", " + std::to_string(off[1]));
                const Printed r =
                    run(data_file(s, off[0], off[1], ld.My, ld.Mz, ld.N), off[0], off[1]);
                EXPECT_EQ(r.aborted, o.aborted);
                // Section values.
                near_rel(r.Ac, o.Ac, 1e-4, "Ac");
                near_rel(r.Iy, o.Iy, 1e-4, "Iy");
                near_rel(r.Iz, o.Iz, 1e-4, "Iz");
                EXPECT_NEAR(r.Iyz, o.Iyz, 1e-4 * std::sqrt(o.Iy * o.Iz)) << "Iyz";
                near_rel(r.Iyc, o.Iyc, 1e-4, "Iy,c");
                near_rel(r.Izc, o.Izc, 1e-4, "Iz,c");
                EXPECT_NEAR(r.PHI, o.PHI, 0.01 * M_PI / 180.0 + 0.0005) << "PHI";
                EXPECT_NEAR(r.ys, o.ys, 1e-4) << "ys";
                EXPECT_NEAR(r.zs, o.zs, 1e-4) << "zs";
                near_rel(r.Ai, o.Ai, 1e-4, "Ai");
                near_rel(r.Iyi, o.Iyi, 1e-4, "Iy,i");
                near_rel(r.Izi, o.Izi, 1e-4, "principal Iy,i");
                EXPECT_NEAR(r.ysi, o.ysi, 1e-4) << "ys,i";
                EXPECT_NEAR(r.zsi, o.zsi, 1e-4) << "zs,i";
                // Limit states.
                ASSERT_EQ(r.ultimate, o.ultimate);
                near_rel(r.MRd, o.MRd, 5e-4, "M_Rd");
                EXPECT_NEAR(r.BETA, o.BETA, 0.01 * M_PI / 180.0) << "BETA";
                if (!std::isnan(o.Mgr)) near_rel(r.Mgr, o.Mgr, 5e-4, "M_gr");
                ASSERT_EQ(std::isnan(r.MEqS), std::isnan(o.MEqS));
                if (!std::isnan(o.MEqS)) {
                    // Within the moment tolerance of the deformation state (1 %).
                    EXPECT_NEAR(r.MEqS, o.MEqS, 0.0105 * o.MEd) << "M_EqS";
                }
                if (ld.service && !std::isnan(o.EA)) {
                    near_rel(r.EA, o.EA, 0.01, "EA");
                    near_rel(r.EIy, o.EIy, 0.01, "EIy");
                    near_rel(r.EIz, o.EIz, 0.01, "EIz");
                    ASSERT_EQ(r.GID.size(), o.GID.size());
                    for (std::size_t i = 0; i < o.GID.size(); ++i)
                        near_rel(r.GID[i], o.GID[i], 0.01, "GID");
                }
                ASSERT_EQ(r.yM.size(), o.yM.size());
                for (std::size_t i = 0; i < o.yM.size(); ++i) {
                    EXPECT_NEAR(r.yM[i], o.yM[i], 0.001) << "yM";
                    EXPECT_NEAR(r.zM[i], o.zM[i], 0.001) << "zM";
                }
            }
        }
    }
}

// The step protocol of the ultimate limit state gives the distance of the
// neutral axis and the point of action of the normal force about the input
// origin: moved by 1 m downwards, the uniaxial load on the rectangle shows the
// same steps with both values 1 m larger, and the same partial moments plus the
// partial forces times 1 m.
TEST(SectionPosition, ProtocolPositionsAboutTheInputOrigin) {
    auto protocol = [](double dz) {
        std::vector<std::string> file = data_file(rectangle(), 0, dz, 0.1, 0, -1.0);
        file[file.size() - 2] = "         2         1         0         0";
        Dialogue d;
        d.write("p.TVN", file);
        d.run(file_run("p"));
        return d.read("p.ERG");
    };
    const std::string a = protocol(0.0);
    const std::string b = protocol(1.0);
    const std::vector<double> ra = all_after(a, "                    r =");
    const std::vector<double> rb = all_after(b, "                    r =");
    ASSERT_FALSE(ra.empty());
    ASSERT_EQ(ra.size(), rb.size());
    for (std::size_t i = 0; i < ra.size(); ++i) EXPECT_NEAR(rb[i], ra[i] + 1.0, 2e-4);
    const std::vector<double> za = all_after(a, "z_N =");
    const std::vector<double> zb = all_after(b, "z_N =");
    ASSERT_EQ(za.size(), zb.size());
    ASSERT_FALSE(za.empty());
    for (std::size_t i = 0; i < za.size(); ++i) EXPECT_NEAR(zb[i], za[i] + 1.0, 2e-3);
    // Myc + Fc * 1 m: the concrete force of the accepted plane is the last Fc
    // before the angle block.
    const std::vector<double> fc = all_after(a, "Fc =");
    const std::vector<double> ma = all_after(a, "Myc =");
    const std::vector<double> mb = all_after(b, "Myc =");
    ASSERT_FALSE(ma.empty());
    ASSERT_EQ(ma.size(), mb.size());
    EXPECT_NEAR(mb[0], ma[0] + fc[ra.size() - 1] * 1.0, 1e-5);
}

// Sections a kilometre from the origin, on either side: the outline keeps its
// area and the ultimate moment its value within 0.1 %.
TEST(SectionPosition, FarFromTheOriginTheUltimateMomentIsKept) {
    const double offsets[][2] = {{1000, 1000}, {-500, -500}};
    for (SectionFile (*make)() : {rectangle, t_beam, l_section}) {
        const SectionFile s = make();
        const Printed o = run(data_file(s, 0, 0, 0.08, 0.03, -0.5), 0, 0);
        ASSERT_TRUE(o.ultimate);
        for (const auto& off : offsets) {
            SCOPED_TRACE(std::string(s.name) + " offset " + std::to_string(off[0]));
            const Printed r = run(data_file(s, off[0], off[1], 0.08, 0.03, -0.5), off[0], off[1]);
            ASSERT_TRUE(r.ultimate);
            EXPECT_FALSE(r.aborted);
            near_rel(r.Ac, o.Ac, 1e-4, "Ac");
            near_rel(r.MRd, o.MRd, 1e-3, "M_Rd");
        }
    }
}
