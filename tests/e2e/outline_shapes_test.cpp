// Whole runs of outlines typed by hand: which get torsion values, which are
// computed without them, which are refused; every section computed has its
// ultimate moment against the independent strain-plane model.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "section_file.hpp"
#include "section_model.hpp"
#include "tests/analysis/torsion/fd_torsion.hpp"

namespace {

const std::string kNoTorsion = "           KEINE Berechnung der Torsionswerte durchgeführt. <***";
const std::string kTorsion = "ST. VENANT'SCHE TORSIONSSTEIFIGKEIT";
const std::string kCoordinates =
    "\n ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"
    "      siehe Eingabe-Beschreibung Kap. 3,Nr.3       <***\n";
const std::string kVoidSense =
    kCoordinates + "      -> INNENBEREICH MUSS GEGEN DEN UHRZEIGERSINN LAUFEN.\n";

enum class Expect { Torsion, NoTorsion, VoidRefused };

// The outline lines of the data file with as many decimals as ten columns hold,
// so that a corner typed as 0.3500001 is written so.
void write_outline(std::vector<std::string>& lines, const std::vector<Corner>& c, double dy,
                   double dz) {
    std::vector<std::string> block;
    std::string line;
    const auto field = [](double v) {
        char b[32];
        for (int d = 7; d >= 0; --d) {
            std::snprintf(b, sizeof b, "%10.*f", d, v);
            if (std::string(b).size() <= 10) break;
        }
        return std::string(b);
    };
    for (std::size_t i = 0; i < c.size(); ++i) {
        line += field(c[i].y + dy) + field(c[i].z + dz);
        if (i % 4 == 3 || i + 1 == c.size()) {
            block.push_back(line);
            line.clear();
        }
    }
    for (std::size_t i = 0; i < block.size(); ++i) lines[2 + i] = block[i];
}

std::vector<Bar> bars(std::initializer_list<Bar> b) {
    return std::vector<Bar>(b);
}

SectionFile sf(const char* name, std::vector<Corner> outline, std::vector<Bar> bars) {
    return {name, std::move(outline), std::move(bars), {}};
}

}  // namespace

TEST(OutlineShapes, ClassificationAndUltimateState) {
    struct Case {
        SectionFile s;
        Expect expect;
        double My, Mz, N;
    };
    const std::vector<Bar> t_bars =
        bars({{0.4, 0.75, 20}, {0.6, 0.75, 20}, {0.1, 0.05, 12}, {0.9, 0.05, 12}});
    const std::vector<Bar> inv_bars =
        bars({{0.1, 0.75, 20}, {0.9, 0.75, 20}, {0.4, 0.05, 16}, {0.6, 0.05, 16}});
    const std::vector<Bar> i_bars =
        bars({{0.05, 0.95, 20}, {0.55, 0.95, 20}, {0.05, 0.05, 16}, {0.55, 0.05, 16}});
    const std::vector<Bar> wide_bars =
        bars({{0.1, 0.95, 20}, {1.2, 0.95, 20}, {2.3, 0.95, 20}, {0.1, 0.05, 16}, {2.3, 0.05, 16}});
    const std::vector<Bar> box_bars =
        bars({{0.1, 1.5, 25}, {1.4, 1.5, 25}, {2.7, 1.5, 25}, {0.1, 0.1, 16}, {2.7, 0.1, 16}});
    // The box 2.8 x 1.6 with a haunched void 2.1 x 1.1, the slit from the top
    // left corner to the void's top left corner (0.35, 0.25).
    const std::vector<Corner> box_against = {{0, 0},      {2.8, 0},     {2.8, 1.6},   {0, 1.6},
                                             {0, 0},      {0.35, 0.25}, {0.35, 1.15}, {0.6, 1.35},
                                             {2.2, 1.35}, {2.45, 1.15}, {2.45, 0.25}, {0.35, 0.25}};
    const std::vector<Corner> box_same_way = {
        {0, 0},       {2.8, 0},     {2.8, 1.6},  {0, 1.6},    {0, 0},       {0.35, 0.25},
        {2.45, 0.25}, {2.45, 1.15}, {2.2, 1.35}, {0.6, 1.35}, {0.35, 1.15}, {0.35, 0.25}};
    std::vector<Corner> rounded = box_against;
    rounded.back().y = 0.3500001;
    std::vector<Corner> rounded_down = box_against;
    rounded_down.back().z = 0.2499990;
    std::vector<Corner> gap_small = box_against;
    gap_small.back().y = 0.35001;
    std::vector<Corner> gap_mm = box_against;
    gap_mm.back().y = 0.351;
    // A two-cell box 3.0 x 1.2, walls 0.2, each cell joined by its own slit to
    // the bottom left corner and run against the outer ring.
    const std::vector<Corner> two_cells = {{0, 1.2},   {0, 0},     {3.0, 0},   {3.0, 1.2},
                                           {0, 1.2},   {0.2, 1.0}, {1.4, 1.0}, {1.4, 0.2},
                                           {0.2, 0.2}, {0.2, 1.0}, {0, 1.2},   {1.6, 1.0},
                                           {2.8, 1.0}, {2.8, 0.2}, {1.6, 0.2}, {1.6, 1.0}};
    const std::vector<Bar> two_cell_bars =
        bars({{0.1, 1.1, 25}, {1.5, 1.1, 25}, {2.9, 1.1, 25}, {0.1, 0.1, 16}, {2.9, 0.1, 16}});
    std::vector<Case> cases = {
        {sf("T",
            {{0.35, 0.8},
             {0.35, 0.2},
             {0, 0.2},
             {0, 0},
             {1, 0},
             {1, 0.2},
             {0.65, 0.2},
             {0.65, 0.8}},
            t_bars),
         Expect::Torsion, 0.1, 0.0, 0.0},
        {sf("T, tapered web",
            {{0.4, 0.8}, {0.35, 0.2}, {0, 0.2}, {0, 0}, {1, 0}, {1, 0.2}, {0.65, 0.2}, {0.6, 0.8}},
            t_bars),
         Expect::Torsion, 0.1, 0.02, -0.2},
        {sf("T, leaning web",
            {{0.45, 0.8},
             {0.35, 0.2},
             {0, 0.2},
             {0, 0},
             {1, 0},
             {1, 0.2},
             {0.65, 0.2},
             {0.75, 0.8}},
            bars({{0.5, 0.75, 20}, {0.7, 0.75, 20}, {0.1, 0.05, 12}, {0.9, 0.05, 12}})),
         Expect::Torsion, 0.1, 0.0, 0.0},
        {sf("T, haunched flange",
            {{0.35, 0.8},
             {0.35, 0.3},
             {0, 0.15},
             {0, 0},
             {1, 0},
             {1, 0.15},
             {0.65, 0.3},
             {0.65, 0.8}},
            t_bars),
         Expect::Torsion, 0.1, 0.0, 0.0},
        {sf("inverted T, sloping ledges",
            {{0, 0.8},
             {0, 0.65},
             {0.35, 0.55},
             {0.35, 0},
             {0.65, 0},
             {0.65, 0.55},
             {1, 0.65},
             {1, 0.8}},
            inv_bars),
         Expect::Torsion, 0.08, 0.0, 0.0},
        {sf("I, off-centre web",
            {{0, 1},
             {0, 0.85},
             {0.15, 0.85},
             {0.15, 0.15},
             {0, 0.15},
             {0, 0},
             {0.6, 0},
             {0.6, 0.15},
             {0.3, 0.15},
             {0.3, 0.85},
             {0.6, 0.85},
             {0.6, 1}},
            i_bars),
         Expect::Torsion, 0.1, 0.0, -0.3},
        {sf("trough",
            {{0, 1}, {0, 0}, {0.25, 0}, {0.25, 0.4}, {2.15, 0.4}, {2.15, 0}, {2.4, 0}, {2.4, 1}},
            wide_bars),
         Expect::NoTorsion, 0.2, 0.0, 0.0},
        {sf("Pi",
            {{0, 1}, {0, 0}, {2.4, 0}, {2.4, 1}, {2.15, 1}, {2.15, 0.6}, {0.25, 0.6}, {0.25, 1}},
            wide_bars),
         Expect::NoTorsion, 0.2, 0.0, 0.0},
        {sf("Z",
            {{0, 0},
             {0.6, 0},
             {0.6, 0.4},
             {1.5, 0.4},
             {1.5, 1},
             {0.45, 1},
             {0.45, 0.15},
             {0, 0.15}},
            bars({{0.55, 0.95, 20}, {1.4, 0.95, 20}, {0.05, 0.05, 16}, {0.55, 0.05, 16}})),
         Expect::NoTorsion, 0.1, 0.0, 0.0},
        {sf("cross",
            {{0.45, 1.2},
             {0.45, 0.75},
             {0, 0.75},
             {0, 0.45},
             {0.45, 0.45},
             {0.45, 0},
             {0.75, 0},
             {0.75, 0.45},
             {1.2, 0.45},
             {1.2, 0.75},
             {0.75, 0.75},
             {0.75, 1.2}},
            bars({{0.5, 1.15, 20}, {0.7, 1.15, 20}, {0.5, 0.05, 16}, {0.7, 0.05, 16}})),
         Expect::NoTorsion, 0.1, 0.0, 0.0},
        {sf("box, slit typed alike", box_against, box_bars), Expect::NoTorsion, 0.3, 0.0, 0.0},
        {sf("box, slit end 0.3500001", rounded, box_bars), Expect::NoTorsion, 0.3, 0.05, -1.0},
        {sf("box, slit end 0.2499990", rounded_down, box_bars), Expect::NoTorsion, 0.3, 0.0, 0.0},
        {sf("box, gap 0.01 mm", gap_small, box_bars), Expect::NoTorsion, 0.3, 0.0, 0.0},
        {sf("box, gap 1 mm", gap_mm, box_bars), Expect::NoTorsion, -0.15, 0.02, 0.0},
        {sf("two-cell box", two_cells, two_cell_bars), Expect::NoTorsion, 0.3, 0.0, -0.5},
        {sf("box, void run like the ring", box_same_way, box_bars), Expect::VoidRefused, 1.0, 0.0,
         0.0},
    };
    for (const Case& c : cases) {
        for (const bool far : {false, true}) {
            const double dy = far ? -8000.0 : 0.0, dz = far ? 9000.0 : 0.0;
            SCOPED_TRACE(std::string(c.s.name) + (far ? ", far from the origin" : ""));
            std::vector<std::string> lines = data_file(c.s, dy, dz, c.My, c.Mz, c.N);
            write_outline(lines, c.s.outline, dy, dz);
            Dialogue d;
            d.write("x.TVN", lines);
            EXPECT_EQ(d.run(file_run("x")), c.expect == Expect::VoidRefused
                                                ? platform::kDataFileRefused
                                                : platform::kDone);
            const std::string erg = d.read("x.ERG");
            if (c.expect == Expect::VoidRefused) {
                EXPECT_TRUE(d.has(kVoidSense)) << d.out();
                EXPECT_TRUE(d.has(kFaultyFile));
                EXPECT_EQ(erg.find(kUltimate), std::string::npos);
                continue;
            }
            EXPECT_FALSE(d.has(kFaultyFile)) << d.out();
            EXPECT_FALSE(d.has("Berechnungsabbruch")) << erg;
            EXPECT_EQ(erg.find(kNoTorsion) != std::string::npos, c.expect == Expect::NoTorsion);
            EXPECT_EQ(erg.find(kTorsion) != std::string::npos, c.expect == Expect::Torsion) << erg;
            const std::size_t at = erg.find(kUltimate);
            ASSERT_NE(at, std::string::npos);
            const std::string b = erg.substr(at, 1500);
            const double MRd = std::stod(b.substr(b.find("M_Rd =") + 6, 20));
            const plane_model::Ultimate u =
                plane_model::ultimate(model_of(c.s, d.state()), std::atan2(c.Mz, c.My), c.N);
            EXPECT_NEAR(MRd, u.M, 0.01 * u.M);
        }
    }
}

namespace {

// Every torsion resistance of the result file, in the order printed: the
// parts TW1, TW2, TW3 of the whole section, then of the compressed body.
std::vector<double> torsion_values(const std::string& erg) {
    std::vector<double> v;
    for (const char* label : {"TW1  =", "TW2  =", "TW3  ="}) {
        for (std::size_t p = erg.find(label); p != std::string::npos; p = erg.find(label, p + 1)) {
            v.push_back(std::stod(erg.substr(p + 6, 13)));
        }
    }
    return v;
}

}  // namespace

// T, inverted T and I sections with a haunch on one side only and a long flange
// on the other (an edge beam, a deck), and a short one for comparison: each
// gets its torsion values, the same whether typed exactly, with a bottom corner
// off by rounding (1.2000002 for 1.2), entered from another corner, or far from
// the origin. For the whole section the sum of the parts is 0.66 to 0.80 of the
// finite-difference constant of the outline, as the method by parts gives for
// compact flanges. A trough and a Z with sloping parts, which have the corner
// counts of a T, keep the block on missing torsion values in every form.
TEST(OutlineShapes, OneSidedHaunchesKeepTheirTorsionValues) {
    struct Case {
        SectionFile s;
        bool torsion;
        int rounded;  // the corner typed with rounding (0-based)
        double dz;    // and its error
        double My;
        bool by_parts_range = true;  // the whole section's parts against the outline's constant
    };
    const std::vector<Bar> t_bars =
        bars({{-0.15, 1.15, 20}, {0.15, 1.15, 20}, {-0.5, 0.05, 12}, {0.5, 0.05, 12}});
    const Case cases[] = {
        // Haunch 0.1 on the left, flange 0.18, overhangs 0.4 left and 1.0 right.
        {sf("T, haunch left, far overhang 1.0",
            {{-0.2, 1.2},
             {-0.2, 0.28},
             {-0.6, 0.18},
             {-0.6, 0},
             {1.2, 0},
             {1.2, 0.18},
             {0.2, 0.18},
             {0.2, 1.2}},
            t_bars),
         true, 7, 2e-7, 0.2},
        {sf("T, haunch left, far overhang 0.4",
            {{-0.2, 1.2},
             {-0.2, 0.28},
             {-0.6, 0.18},
             {-0.6, 0},
             {0.6, 0},
             {0.6, 0.18},
             {0.2, 0.18},
             {0.2, 1.2}},
            t_bars),
         true, 0, -2e-7, 0.2},
        // An edge beam: a 0.05 haunch on the right, a 1.8 slab of 0.18 on the left.
        {sf("edge beam",
            {{0, 1.2},
             {0, 0.18},
             {-1.8, 0.18},
             {-1.8, 0},
             {0.5, 0},
             {0.5, 0.18},
             {0.4, 0.23},
             {0.4, 1.2}},
            bars({{0.05, 1.15, 20}, {0.35, 1.15, 20}, {-1.5, 0.05, 12}, {0.3, 0.05, 12}})),
         true, 7, 2e-7, 0.2,
         // The long thin slab, which the parts give closely, holds most of the
         // constant, so the sum lies above the range of compact flanges.
         false},
        // Web 0.3 on a flange 0.2 deep; a 0.1 haunch on the right, a 1.2 ledge on the left.
        {sf("inverted T, haunch right, long ledge",
            {{-1.2, 1.0},
             {-1.2, 0.8},
             {0, 0.8},
             {0, 0},
             {0.3, 0},
             {0.3, 0.7},
             {0.6, 0.8},
             {0.6, 1.0}},
            bars({{-1.0, 0.95, 16}, {0.4, 0.95, 16}, {0.05, 0.05, 20}, {0.25, 0.05, 20}})),
         true, 0, -2e-7, -0.08},
        // Top flange haunched on the left with a 1.2 overhang on the right;
        // bottom flange haunched on the right with a 0.8 overhang on the left.
        {sf("I, haunches on opposite sides",
            {{-0.8, 1.4},
             {-0.8, 1.2},
             {0, 1.2},
             {0, 0.28},
             {-0.4, 0.18},
             {-0.4, 0},
             {1.5, 0},
             {1.5, 0.18},
             {0.3, 0.18},
             {0.3, 1.1},
             {0.6, 1.2},
             {0.6, 1.4}},
            bars({{-0.6, 1.35, 20}, {0.5, 1.35, 20}, {-0.3, 0.05, 12}, {1.4, 0.05, 12}})),
         true, 11, 2e-7, 0.2},
        // 6 corners above mid-height and 2 below: a T by the counts.
        {sf("trough with a sloping floor",
            {{0, 1}, {0, 0}, {0.25, 0}, {0.25, 0.45}, {2.15, 0.35}, {2.15, 0}, {2.4, 0}, {2.4, 1}},
            bars({{0.1, 0.95, 20},
                  {1.2, 0.95, 20},
                  {2.3, 0.95, 20},
                  {0.1, 0.05, 16},
                  {2.3, 0.05, 16}})),
         false, 0, -2e-7, 0.2},
        // 6 and 2 as well.
        {sf("Z with a sloping step",
            {{0, 0},
             {1.6, 0},
             {1.6, 0.4},
             {2.5, 0.45},
             {2.5, 1},
             {0.45, 1},
             {0.45, 0.15},
             {0, 0.15}},
            bars({{0.55, 0.95, 20}, {2.4, 0.95, 20}, {0.05, 0.05, 16}, {1.5, 0.05, 16}})),
         false, 1, 2e-7, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.name);
        std::vector<Corner> typed = c.s.outline;
        typed[static_cast<std::size_t>(c.rounded)].z += c.dz;
        std::vector<Corner> turned = c.s.outline;
        std::rotate(turned.begin(), turned.begin() + 3, turned.end());
        struct Form {
            const char* what;
            const std::vector<Corner>& outline;
            double dy, dz;
        };
        std::vector<double> exact;
        for (const Form& f : {Form{"exact", c.s.outline, 0, 0}, Form{"rounded", typed, 0, 0},
                              Form{"from another corner", turned, 0, 0},
                              Form{"far from the origin", turned, -2500, 1200}}) {
            SCOPED_TRACE(f.what);
            std::vector<std::string> lines = data_file(c.s, f.dy, f.dz, c.My, 0.0, 0.0);
            write_outline(lines, f.outline, f.dy, f.dz);
            Dialogue d;
            d.write("x.TVN", lines);
            EXPECT_EQ(d.run(file_run("x")), 0);
            const std::string erg = d.read("x.ERG");
            EXPECT_FALSE(d.has(kFaultyFile)) << d.out();
            EXPECT_EQ(erg.find(kNoTorsion) == std::string::npos, c.torsion);
            EXPECT_EQ(erg.find(kTorsion) != std::string::npos, c.torsion);
            if (!c.torsion) continue;
            const std::vector<double> tw = torsion_values(erg);
            if (exact.empty()) {
                // Two passes, the whole section and the compressed body.
                if (tw.size() < 6) {
                    ADD_FAILURE() << "no torsion values of the exact shape";
                    break;
                }
                exact = tw;
                if (!c.by_parts_range) continue;
                std::vector<torsion_test::Pt> p;
                for (const Corner& k : c.s.outline) p.push_back({k.y, k.z});
                const double ratio = (tw[0] + tw[tw.size() / 3] + tw[2 * tw.size() / 3]) /
                                     torsion_test::fd_torsion_constant(p, 12);
                EXPECT_GE(ratio, 0.66);
                EXPECT_LE(ratio, 0.80);
                continue;
            }
            if (tw.size() != exact.size()) {
                ADD_FAILURE() << tw.size() << " torsion values against " << exact.size();
                continue;
            }
            // A corner off by rounding moves the strain plane of the load case
            // within its tolerances, and with it the small compressed flange
            // piece's constant by up to a thousandth (a flange piece 0.04 m
            // deep at its thin end: 6e-4); far out, the coordinates
            // themselves are rounded to 0.1 mm in single precision, which moves
            // the small compressed bodies' constants by some tenths of a per cent.
            const double tol = f.dy != 0.0 ? 1e-2 : 1e-3;
            for (std::size_t i = 0; i < tw.size(); ++i) {
                EXPECT_NEAR(tw[i], exact[i], tol * exact[i]) << i;
            }
        }
    }
}
