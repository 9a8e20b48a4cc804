// Stiffnesses of the strain state against direct quadrature of E times the
// weight (and of the stress times the squared distance) over the compressed zone:
// a cracked rectangle with a linear law, a rectangle under uniform strain, and a
// turned strain plane under a parabola and under a quartic law.
#include "analysis/equilibrium/stiffnesses.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/core/run_arrays.hpp"

namespace {

constexpr double kBarArea = 3.14159265358979 * 0.01 * 0.01;  // one bar of 20 mm
constexpr double kCrackedDepth = 0.133049;  // neutral axis of the cracked rectangle, n = 6.667

struct Point {
    double y;
    double z;
};

struct Bar {
    double y;
    double z;
    double tangent;  // modulus of the tangent pass
    double secant;   // modulus of the secant pass
    double stress;
};

// One strain state: the compressed zone, the law B, the strain plane and the bars.
struct StrainState {
    std::vector<Point> zone;
    double B[4];
    double AE;
    double DY;
    double BETA;
    double RD;
    double RZ;
    std::vector<Bar> bars;
};

// The records and arrays BIEST works on.
struct Harness {
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};
    std::unique_ptr<SectionArrays> a = std::make_unique<SectionArrays>();
    std::unique_ptr<WorkPolygons> w = std::make_unique<WorkPolygons>();

    explicit Harness(const StrainState& st) {
        s.dims.ND = 0;
        for (const Point& p : st.zone) {
            ++s.dims.ND;
            w->XD(s.dims.ND) = static_cast<float>(p.y);
            w->YD(s.dims.ND) = static_cast<float>(p.z);
        }
        for (int i = 1; i <= 4; ++i) s.werk.B(i) = static_cast<float>(st.B[i - 1]);
        s.verf.AE = static_cast<float>(st.AE);
        s.verf.DY = static_cast<float>(st.DY);
        s.verf.BETA = static_cast<float>(st.BETA);
        s.verf.RD = static_cast<float>(st.RD);
        s.verf.RZ = static_cast<float>(st.RZ);
        s.dims.NF = 0;
        for (const Bar& b : st.bars) {
            const int i = ++s.dims.NF;
            a->XF(i) = static_cast<float>(b.y);
            a->YF(i) = static_cast<float>(b.z);
            a->FE(i) = static_cast<float>(kBarArea);
            a->EMF(i, 1) = static_cast<float>(b.tangent);
            a->EMF(i, 2) = static_cast<float>(b.secant);
            a->SIGE(i) = static_cast<float>(b.stress);
        }
        s.dims.NV = 0;
    }

    void run(int pass) {
        s.verf.LR = pass;
        BIEST(s, w->XD, w->YD, a->XF, a->YF, a->FE, a->XV, a->YV, a->FV, w->XDZ, w->YDZ, a->XFZ,
              a->YFZ, a->XVZ, a->YVZ, a->EMF, a->SIGE, a->EMV, a->SIGV);
    }
};

float field(rec::BIEG& b, const std::string& name) {
    const std::map<std::string, float*> f = {
        {"EFL", &b.EFL()},     {"ESX", &b.ESX()},     {"ESY", &b.ESY()},     {"YS", &b.YS()},
        {"XS", &b.XS()},       {"EIX", &b.EIX()},     {"EIY", &b.EIY()},     {"EIXY", &b.EIXY()},
        {"PHI", &b.PHI},       {"EIXSH", &b.EIXSH()}, {"EIYSH", &b.EIYSH()}, {"SINTB", &b.SINTB()},
        {"SINTE", &b.SINTE()}, {"SINTV", &b.SINTV()}, {"EIXST", &b.EIXST()}, {"EIYST", &b.EIYST()},
        {"T", &b.T()}};
    return *f.at(name);
}

// Stiffnesses within a relative 1e-4, the angle within 1e-5 rad, and a zero
// within 1e-4 of the largest stiffness of the row.
void expect_row(rec::BIEG& b, const std::map<std::string, double>& expected,
                const std::string& what) {
    double largest = 0.0;
    for (const auto& [name, value] : expected) {
        if (name != "PHI") largest = std::max(largest, std::fabs(value));
    }
    for (const auto& [name, value] : expected) {
        const double got = field(b, name);
        double tol = 1.0e-4 * std::fabs(value);
        if (name == "PHI") tol = 1.0e-5;
        if (value == 0.0) tol = 1.0e-4 * largest;
        EXPECT_NEAR(got, value, tol) << what << ": " << name;
    }
}

// Cracked rectangle 0.3 wide, linear law, four bars of 20 mm at depth 0.45.
StrainState cracked_rectangle() {
    const double x = kCrackedDepth;
    const double ae = 0.003;
    StrainState st{{{-0.15, x}, {-0.15, 0.0}, {0.15, 0.0}, {0.15, x}},
                   {30000.0, 0.0, 0.0, 0.0},
                   ae,
                   x,
                   0.0,
                   -ae * x,
                   ae * (0.45 - x),
                   {}};
    for (double y : {-0.1, -0.1 / 3.0, 0.1 / 3.0, 0.1}) {
        st.bars.push_back({y, 0.45, 2.0e5, 2.0e5, 2.0e5 * ae * (0.45 - x)});
    }
    return st;
}

// Rectangle 0.3 x 0.5 compressed throughout by -0.001.
StrainState uniform_rectangle(double b3, double b4) {
    return {{{-0.15, 0.5}, {-0.15, 0.0}, {0.15, 0.0}, {0.15, 0.5}},
            {17000.0, 4.25e6, b3, b4},
            0.0,
            1.0e10,
            0.0,
            -0.001,
            -0.001,
            {}};
}

// Rectangle 0.3 x 0.6 under a plane turned by 0.5 rad: the zone is its part with
// the turned ordinate cos(0.5) z - sin(0.5) y at most 0.15; four elastic bars.
StrainState turned_plane(double b3, double b4) {
    const double be = 0.5;
    const double ae = 0.006;
    const double dy = 0.15;
    const double s = std::sin(be);
    const double c = std::cos(be);
    StrainState st{{{0.0, dy / c}, {0.0, 0.0}, {0.3, 0.0}, {0.3, (dy + 0.3 * s) / c}},
                   {17000.0, 4.25e6, b3, b4},
                   ae,
                   dy,
                   be,
                   ae * (-0.143828 - dy),
                   ae * (0.458699 - dy),
                   {}};
    for (const Point& p :
         std::vector<Point>{{0.05, 0.05}, {0.25, 0.05}, {0.25, 0.55}, {0.05, 0.55}}) {
        st.bars.push_back({p.y, p.z, 2.0e5, 2.0e5, 2.0e5 * ae * (c * p.z - s * p.y - dy)});
    }
    return st;
}

struct Row {
    const char* what;
    StrainState state;
    int pass;
    std::map<std::string, double> expected;
};

TEST(Stiffnesses, AgainstQuadratureOfTheZone) {
    StrainState yielded = cracked_rectangle();
    yielded.bars[0].tangent = 0.0;  // bar at y -0.1 yielded without hardening

    const std::map<std::string, double> cracked = {
        {"EFL", 1448.76},     {"ESX", 192.756},   {"ESY", 0.0},       {"YS", 0.133049},
        {"XS", 0.0},          {"EIX", 57.9594},   {"EIY", 10.3770},   {"EIXY", 0.0},
        {"PHI", 0.0},         {"EIXSH", 32.3135}, {"EIYSH", 10.3770}, {"SINTB", -0.00390748},
        {"SINTE", 0.0253347}, {"SINTV", 0.0}};
    std::map<std::string, double> cracked_secant = cracked;
    cracked_secant["EIXST"] = 32.3135;
    cracked_secant["EIYST"] = 10.3770;
    std::map<std::string, double> yielded_secant = cracked;
    yielded_secant["EIXST"] = 26.0016;
    yielded_secant["EIYST"] = 9.74872;

    const std::vector<Row> rows = {
        {"cracked, tangent", cracked_rectangle(), 1, cracked},
        {"cracked, secant", cracked_rectangle(), 2, cracked_secant},
        {"yielded bar, tangent",
         yielded,
         1,
         {{"EFL", 1385.93},
          {"YS", 0.118679},
          {"XS", 0.0045335},
          {"EIX", 45.236},
          {"EIY", 9.74872},
          {"EIXY", 2.82743},
          {"PHI", -0.127323},
          {"EIXSH", 25.9819},
          {"EIYSH", 9.45374},
          {"SINTB", -0.00335257},
          {"SINTE", 0.0275657}}},
        {"yielded bar, secant", yielded, 2, yielded_secant},
        {"uniform parabola, tangent",
         uniform_rectangle(0.0, 0.0),
         1,
         {{"EFL", 1275.0},
          {"ESX", 318.75},
          {"YS", 0.25},
          {"XS", 0.0},
          {"EIX", 106.25},
          {"EIY", 9.5625},
          {"EIXSH", 26.5625},
          {"EIYSH", 9.5625},
          {"SINTB", -0.0541875}}},
        {"uniform parabola, secant",
         uniform_rectangle(0.0, 0.0),
         2,
         {{"EFL", 1912.5},
          {"ESX", 478.125},
          {"EIX", 159.375},
          {"EIY", 14.34375},
          {"EIXSH", 39.84375},
          {"EIYSH", 14.34375},
          {"SINTB", -0.0541875},
          {"EIXST", 26.5625},
          {"EIYST", 9.5625}}},
        {"turned parabola, tangent",
         turned_plane(0.0, 0.0),
         1,
         {{"EFL", 1096.65},
          {"ESX", 204.177},
          {"ESY", 171.483},
          {"YS", 0.186182},
          {"XS", 0.156369},
          {"EIX", 63.1559},
          {"EIY", 35.5332},
          {"EIXY", 34.1146},
          {"PHI", -0.130185},
          {"EIXSH", 25.4284},
          {"EIYSH", 8.43214},
          {"SINTB", -0.0135375},
          {"SINTE", 0.0242524}}},
        {"turned parabola, secant",
         turned_plane(0.0, 0.0),
         2,
         {{"EFL", 1318.81},
          {"ESX", 224.169},
          {"ESY", 211.761},
          {"YS", 0.169978},
          {"XS", 0.160570},
          {"EIX", 65.9288},
          {"EIY", 44.3296},
          {"EIXY", 38.0114},
          {"PHI", -0.113263},
          {"EIXSH", 28.0544},
          {"EIYSH", 10.0976},
          {"SINTB", -0.0116366},
          {"SINTE", 0.0272444},
          {"EIXST", 25.6912},
          {"EIYST", 8.47656}}},
        {"turned quartic, tangent",
         turned_plane(3.0e8, 2.0e10),
         1,
         {{"EFL", 1136.90},
          {"ESX", 207.022},
          {"ESY", 179.275},
          {"YS", 0.182094},
          {"XS", 0.157688},
          {"EIX", 63.4832},
          {"EIY", 37.2880},
          {"EIXY", 34.7007},
          {"PHI", -0.120235},
          {"EIXSH", 26.0341},
          {"EIYSH", 8.77014},
          {"SINTB", -0.0133976},
          {"SINTE", 0.0250078}}},
        {"turned quartic, secant",
         turned_plane(3.0e8, 2.0e10),
         2,
         {{"EFL", 1332.58},
          {"ESX", 225.138},
          {"ESY", 214.434},
          {"YS", 0.168948},
          {"XS", 0.160916},
          {"EIX", 66.0399},
          {"EIY", 44.9319},
          {"EIXY", 38.2111},
          {"PHI", -0.110957},
          {"EIXSH", 28.2242},
          {"EIYSH", 10.2052},
          {"SINTB", -0.0118582},
          {"SINTE", 0.0274370},
          {"EIXST", 26.2162},
          {"EIYST", 8.79636}}},
        {"uniform quartic, tangent (Et 9320)",
         uniform_rectangle(3.0e8, 2.0e10),
         1,
         {{"EFL", 1398.0}, {"EIX", 116.5}, {"EIXSH", 29.125}, {"SINTB", -0.0553775}}},
        {"uniform quartic, secant (Es 13030)",
         uniform_rectangle(3.0e8, 2.0e10),
         2,
         {{"EFL", 1954.5}, {"EIX", 162.875}, {"EIXST", 29.125}, {"EIYST", 10.485}}},
    };
    for (const Row& r : rows) {
        Harness h(r.state);
        h.run(r.pass);
        expect_row(h.s.bieg, r.expected, r.what);
    }
}

// The step-8 rule with its threshold of 0.00105 rad, and moments equal within
// rounding taken as equal.
TEST(Stiffnesses, PrincipalAngleRule) {
    constexpr double kQuarterPi = 0.785398163;
    struct Case {
        float eixs, eiys, eixys;
        double phi;
    } const cases[] = {
        {2.0f, 1.0f, -0.001f, 0.0},      // 0.0010 rad is below the threshold
        {2.0f, 1.0f, -0.0011f, 0.0011},  // 0.0011 rad is not
        {1.0f, 1.0f, 0.2f, kQuarterPi},  // equal moments: 45 degrees by the product's sign
        {1.0f, 1.0f, 0.0f, 0.0},
        {1.0f, 1.000001f, 1.0e-7f, 0.0},  // rounding noise; the quotient alone gives about 0.1
    };
    for (const Case& c : cases) {
        float phi = -9.0f, xh = 0.0f, yh = 0.0f;
        stiffness_principal_axes(c.eixs, c.eiys, c.eixys, 0.0f, phi, xh, yh);
        EXPECT_NEAR(phi, c.phi, 2.0e-6) << c.eixs << " " << c.eiys << " " << c.eixys;
        if (c.phi == 0.0) {
            EXPECT_EQ(xh, c.eixs);
            EXPECT_EQ(yh, c.eiys);
        }
    }
}

// A square zone turned by 0.3 rad away from the origin has equal stiffnesses
// about every centroidal axis; only rounding separates them, so the angle is 0.
TEST(Stiffnesses, TurnedSquareUnderUniformStrainHasNoPrincipalAngle) {
    const double th = 0.3, half = 0.2, yc = 1.3, zc = 0.7;
    std::vector<Point> sq;
    for (const Point& l :
         std::vector<Point>{{-half, half}, {-half, -half}, {half, -half}, {half, half}}) {
        sq.push_back({yc + std::cos(th) * l.y - std::sin(th) * l.z,
                      zc + std::sin(th) * l.y + std::cos(th) * l.z});
    }
    StrainState st{sq, {17000.0, 4.25e6, 0.0, 0.0}, 0.0, 1.0e10, 0.0, -0.001, -0.001, {}};
    for (int pass : {1, 2}) {
        Harness h(st);
        h.run(pass);
        const double e = pass == 1 ? 8500.0 : 12750.0;
        const double i = std::pow(2.0 * half, 4) / 12.0;
        EXPECT_EQ(h.s.bieg.PHI, 0.0f) << pass;
        EXPECT_NEAR(h.s.bieg.XS(), yc, 1.0e-5) << pass;
        EXPECT_NEAR(h.s.bieg.YS(), zc, 1.0e-5) << pass;
        EXPECT_NEAR(h.s.bieg.EIXSH(), e * i, 1.0e-3 * e * i) << pass;
        EXPECT_NEAR(h.s.bieg.EIYSH(), e * i, 1.0e-3 * e * i) << pass;
    }
}

TEST(Stiffnesses, EmptyZoneCountsTheSteelAlone) {
    StrainState st = cracked_rectangle();
    st.zone.clear();
    for (int pass : {1, 2}) {
        Harness h(st);
        h.run(pass);
        expect_row(h.s.bieg,
                   {{"EFL", 251.327},
                    {"YS", 0.45},
                    {"XS", 0.0},
                    {"EIXSH", 0.0},
                    {"EIYSH", 1.39626},
                    {"SINTB", 0.0}},
                   pass == 1 ? "tangent" : "secant");
    }
}

// A fully cracked tension member whose bars all yielded without hardening has no
// stiffness left in the tangent pass: the centroid of the load case stands in.
TEST(Stiffnesses, NoStiffnessLeftKeepsTheLoadCentroid) {
    StrainState st = cracked_rectangle();
    st.zone.clear();
    for (Bar& b : st.bars) b.tangent = 0.0;
    Harness h(st);
    h.s.last.XGS = 0.02f;
    h.s.last.YGS = 0.25f;
    h.run(1);
    const rec::BIEG& b = h.s.bieg;
    EXPECT_EQ(b.EFL(), 0.0f);
    EXPECT_EQ(b.XS(), 0.02f);
    EXPECT_EQ(b.YS(), 0.25f);
    EXPECT_EQ(b.PHI, 0.0f);
    EXPECT_EQ(b.EIXSH(), 0.0f);
    EXPECT_EQ(b.EIYSH(), 0.0f);
    // Stress term of the bars about (0.02, 0.25): four bars at depth 0.45.
    double r2 = 0.0;
    for (double y : {-0.1, -0.1 / 3.0, 0.1 / 3.0, 0.1}) r2 += (y - 0.02) * (y - 0.02) + 0.2 * 0.2;
    const double sig = 2.0e5 * 0.003 * (0.45 - kCrackedDepth);
    EXPECT_NEAR(b.SINTE(), sig * kBarArea * r2, 1.0e-4 * sig * kBarArea * r2);
    EXPECT_TRUE(std::isfinite(b.SINTB()));
}

TEST(Stiffnesses, TangentPassLeavesFieldsFifteenToSeventeen) {
    Harness h(turned_plane(3.0e8, 2.0e10));
    h.s.bieg.EIXST() = 11.0f;
    h.s.bieg.EIYST() = 12.0f;
    h.s.bieg.T() = 13.0f;
    h.run(1);
    EXPECT_EQ(h.s.bieg.EIXST(), 11.0f);
    EXPECT_EQ(h.s.bieg.EIYST(), 12.0f);
    EXPECT_EQ(h.s.bieg.T(), 13.0f);
    h.run(2);
    EXPECT_NEAR(h.s.bieg.EIXST(), 26.2162, 26.2162e-4);
    EXPECT_EQ(h.s.bieg.T(), 13.0f);
}

// The closing corner of the zone and the positions in the principal system.
TEST(Stiffnesses, LeavesTheClosingCornerAndPrincipalPositions) {
    Harness h(cracked_rectangle());
    h.run(1);
    EXPECT_EQ(h.w->XD(5), -0.15f);
    EXPECT_EQ(h.w->YD(5), static_cast<float>(kCrackedDepth));
    EXPECT_EQ(h.w->XDZ(5), h.w->XDZ(1));
    EXPECT_EQ(h.w->YDZ(5), h.w->YDZ(1));
    // PHI is 0: the bars sit 0.45 - YS below the elastic centroid.
    EXPECT_NEAR(h.a->YFZ(1), 0.45 - 0.133049, 1.0e-5);
    EXPECT_NEAR(h.a->XFZ(4), 0.1, 1.0e-6);
}

}  // namespace
