// Box sections entered as one outline, the void joined to the outside by a slit:
// no torsion values whatever the corner counts, every load case computed, and
// the ultimate moment against the independent strain-plane model.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "section_file.hpp"
#include "section_model.hpp"

namespace {

const std::string kNoTorsion = "           KEINE Berechnung der Torsionswerte durchgeführt. <***";

// A box W x H: the outer rectangle clockwise on the screen (z down) from the
// outer corner `start` (0 bottom left, 1 top left, 2 top right, 3 bottom right),
// back to that corner, along the slit to the nearest corner of the void, round
// the void the other way and back to that void corner. Turned upside down, z
// becomes H - z and the list is reversed, so that it still runs clockwise.
SectionFile box(const char* name, double W, double H, const std::vector<Corner>& void_ccw,
                int start, bool upside_down, const std::vector<Bar>& bars,
                const std::vector<Tendon>& tendons = {}) {
    const Corner outer[4] = {{0, H}, {0, 0}, {W, 0}, {W, H}};
    SectionFile s{name, {}, bars, tendons};
    for (int k = 0; k <= 4; ++k) s.outline.push_back(outer[(start + k) % 4]);
    const Corner o = outer[start];
    std::size_t near = 0;
    for (std::size_t i = 1; i < void_ccw.size(); ++i) {
        if (std::hypot(void_ccw[i].y - o.y, void_ccw[i].z - o.z) <
            std::hypot(void_ccw[near].y - o.y, void_ccw[near].z - o.z)) {
            near = i;
        }
    }
    for (std::size_t k = 0; k <= void_ccw.size(); ++k) {
        s.outline.push_back(void_ccw[(near + k) % void_ccw.size()]);
    }
    if (upside_down) {
        for (Corner& c : s.outline) c.z = H - c.z;
        std::reverse(s.outline.begin(), s.outline.end());
        for (Bar& b : s.bars) b.z = H - b.z;
        for (Tendon& t : s.tendons) t.z = H - t.z;
    }
    return s;
}

// A row of n bars of diameter d at depth z, 0.06 m from the sides, placed to the
// millimetre.
std::vector<Bar> row(double W, double z, int n, double d) {
    std::vector<Bar> r;
    for (int i = 0; i < n; ++i) {
        r.push_back({std::round((0.06 + (W - 0.12) * i / (n - 1)) * 1000.0) / 1000.0, z, d});
    }
    return r;
}
std::vector<Bar> operator+(std::vector<Bar> a, const std::vector<Bar>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The single-cell box girder 2.40 x 1.20 with the haunched (six-cornered) void,
// slabs 0.22 and 0.18 thick, webs 0.30, and 18 bars of 16 mm.
const std::vector<Corner> kHaunched = {{0.3, 1.02},  {2.1, 1.02},  {2.1, 0.37},
                                       {1.95, 0.22}, {0.45, 0.22}, {0.3, 0.37}};
std::vector<Bar> girder_bars() {
    return row(2.4, 0.05, 8, 16) + row(2.4, 1.15, 8, 16) +
           std::vector<Bar>{{0.06, 0.6, 16}, {2.34, 0.6, 16}};
}

struct BoxRun {
    int status = -1;
    bool aborted = true;
    std::string erg;
    double MRd = std::nan("");
    plane_model::Section model;
};

// Runs a data file of one load case and reads M_Rd of its ultimate block.
BoxRun run_box(Dialogue& d, const std::string& name, const SectionFile& s) {
    BoxRun r;
    r.status = d.run(file_run(name));
    r.erg = d.read(name + ".ERG");
    r.aborted = d.has("Berechnungsabbruch");
    const std::size_t at = r.erg.find(kUltimate);
    if (at != std::string::npos) {
        const std::string b = r.erg.substr(at, 1500);
        r.MRd = std::stod(b.substr(b.find("M_Rd =") + 6, 20));
    }
    r.model = model_of(s, d.state());
    return r;
}

}  // namespace

// box_haunched_void.TVN: the box girder above entered from its bottom left
// corner, slit to the bottom left corner of the void: 12 corners, 6 above and 6
// below mid-height, the counts of an I section. A load case without torsion,
// My -0.032557, Mz -0.094552 MNm, N 0. No torsion values, the load case is
// computed, and its M_Rd meets the model.
TEST(BoxOutline, HaunchedBoxGirderOfTwelveCornersIsComputed) {
    Dialogue d;
    d.put("box_haunched_void.TVN", "sb.TVN");
    const SectionFile s = box("SB12", 2.4, 1.2, kHaunched, 0, false, girder_bars());
    const BoxRun r = run_box(d, "sb", s);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.aborted);
    EXPECT_NE(r.erg.find(kNoTorsion), std::string::npos);
    EXPECT_EQ(r.erg.find("ST. VENANT'SCHE TORSIONSSTEIFIGKEIT"), std::string::npos);
    EXPECT_EQ(r.erg.find("UMSORTIERT"), std::string::npos);
    const plane_model::Ultimate u =
        plane_model::ultimate(r.model, std::atan2(-0.094552, -0.032557), 0.0);
    EXPECT_NEAR(r.MRd, u.M, 0.01 * u.M);
}

// Boxes of 9 to 16 corners (triangular, rectangular, haunched, polygonal void;
// centred or off-centre; slit from each outer corner; upside down), some with
// tendons, each with one load case that asks for torsion: no torsion values,
// no abort, and M_Rd within 1 % of the independent model.
TEST(BoxOutline, BoxesOfAnyCornerCountGetTheirUltimateState) {
    const std::vector<Corner> triangle = {{0.3, 0.8}, {0.9, 0.8}, {0.6, 0.25}};
    const std::vector<Corner> rectangle = {{0.3, 1.02}, {2.1, 1.02}, {2.1, 0.22}, {0.3, 0.22}};
    const std::vector<Corner> off_centre = {{0.2, 0.95}, {0.9, 0.95}, {0.9, 0.15}, {0.2, 0.15}};
    const std::vector<Corner> octagon = {{0.55, 0.85}, {0.85, 0.85}, {1.0, 0.7}, {1.0, 0.4},
                                         {0.85, 0.25}, {0.55, 0.25}, {0.4, 0.4}, {0.4, 0.7}};
    const std::vector<Corner> decagon = {{0.45, 0.9}, {0.75, 0.9},  {0.95, 0.8},  {1.05, 0.6},
                                         {0.95, 0.4}, {0.75, 0.25}, {0.45, 0.25}, {0.3, 0.4},
                                         {0.2, 0.6},  {0.3, 0.8}};
    const std::vector<Bar> small = row(1.2, 0.05, 5, 20) + row(1.2, 1.05, 5, 20);
    const std::vector<Bar> low = row(1.2, 0.05, 4, 16) + row(1.2, 1.02, 6, 25);
    const std::vector<Tendon> tendons = {
        {0.5, 1.1, 10.0, 1.0}, {1.0, 1.1, 10.0, 1.0}, {1.4, 1.1, 10.0, 1.0}, {1.9, 1.1, 10.0, 1.0}};
    struct Case {
        SectionFile s;
        double My, Mz, N;
    };
    const Case cases[] = {
        {box("B9", 1.2, 1.1, triangle, 0, false, small), 0.3, 0.0, -0.5},
        {box("B9 umgedreht", 1.2, 1.1, triangle, 2, true, small), -0.3, 0.05, 0.0},
        {box("B10", 2.4, 1.2, rectangle, 0, false, girder_bars()), -0.032557, -0.094552, 0.0},
        {box("B10 rechts oben", 2.4, 1.2, rectangle, 2, false, girder_bars()), 0.5, 0.0, -2.0},
        {box("B10 aussermittig", 1.2, 1.1, off_centre, 3, false, low), 0.4, 0.1, 0.2},
        {box("B12", 2.4, 1.2, kHaunched, 0, false, girder_bars()), 1.0, 0.0, -1.0},
        {box("B12 umgedreht", 2.4, 1.2, kHaunched, 0, true, girder_bars()), -0.5, 0.1, 0.0},
        {box("B12 links oben", 2.4, 1.2, kHaunched, 1, false, girder_bars()), 0.2, 0.6, -3.0},
        {box("B12 Spannglieder", 2.4, 1.2, kHaunched, 0, false, girder_bars(), tendons), 0.8, 0.0,
         0.0},
        {box("B12 Spannglieder umgedreht", 2.4, 1.2, kHaunched, 3, true, girder_bars(), tendons),
         -0.8, 0.0, 0.0},
        {box("B14", 1.4, 1.1, octagon, 3, false, small), 0.3, 0.0, -1.0},
        {box("B16 aussermittig", 1.4, 1.1, decagon, 1, true, low), -0.2, -0.1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.name);
        SectionFile s = c.s;
        if (!s.tendons.empty()) s.tendon_steel = "   195000.     1500.";
        Dialogue d;
        d.write("b.TVN", data_file(s, 0, 0, c.My, c.Mz, c.N));
        const BoxRun r = run_box(d, "b", s);
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.aborted);
        EXPECT_NE(r.erg.find(kNoTorsion), std::string::npos);
        EXPECT_EQ(r.erg.find("ST. VENANT'SCHE TORSIONSSTEIFIGKEIT"), std::string::npos);
        ASSERT_FALSE(std::isnan(r.MRd));
        const plane_model::Ultimate u = plane_model::ultimate(r.model, std::atan2(c.Mz, c.My), c.N);
        EXPECT_NEAR(r.MRd, u.M, 0.01 * u.M);
    }
}
