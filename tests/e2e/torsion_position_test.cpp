// The torsion of cracked T, inverted-T and I sections through the whole
// program does not depend on where the section lies: random outlines whose
// corners and bars lie on a grid of 1/16 m (so that they are stored exactly
// anywhere within 8 km of the origin) are computed at the origin and moved
// far out, under loads all round, and every torsion block far out has the
// values of the one at the origin.
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/analysis/torsion/generated_shapes.hpp"
#include "torsion_sections.hpp"

namespace {

using Outline = std::vector<Corner>;

double grid(double v) {
    return std::round(v * 16.0) / 16.0;
}

// A random T, inverted T or I (n % 3 = 0, 1, 2) on the grid, mirrored on
// request, with a bar near the top face and one near the bottom face in the
// middle of the web.
SectionFile random_section(std::mt19937& rng, int n, bool mirror) {
    const auto U = [&rng](double a, double b) {
        return grid(std::uniform_real_distribution<double>(a, b)(rng));
    };
    const torsion_test::GeneratedShape g = torsion_test::generated_shape(U, n);
    // The web's middle near the top face (z = 0) and near the bottom face; the
    // lean shifts the web's far end, which is the top of an inverted T.
    const double top = 0.5 * g.web + (n % 3 == 1 ? g.lean : 0.0);
    const double bottom = 0.5 * g.web + (n % 3 == 1 ? 0.0 : g.lean);
    const double sign = mirror ? -1.0 : 1.0;
    SectionFile s{"Lage", {}, {}, {}};
    s.bars = {{sign * grid(top), 0.0625, 25}, {sign * grid(bottom), g.depth - 0.0625, 28}};
    if (mirror) {
        for (auto it = g.outline.rbegin(); it != g.outline.rend(); ++it) {
            s.outline.push_back({-it->y, it->z});
        }
    } else {
        for (const torsion_test::Pt& c : g.outline) s.outline.push_back({c.y, c.z});
    }
    return s;
}

int count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) {
        ++n;
    }
    return n;
}

// The part constants of every torsion block, in the order printed.
std::vector<double> part_constants(const std::string& erg) {
    std::vector<double> v;
    for (std::size_t p = erg.find("TW1  ="); p != std::string::npos;
         p = erg.find("TW1  =", p + 1)) {
        const std::string line = erg.substr(p, erg.find('\n', p) - p);
        for (const char* label : {"TW1  =", "TW2  =", "TW3  ="}) {
            const std::size_t q = line.find(label);
            v.push_back(q == std::string::npos ? std::nan("") : std::stod(line.substr(q + 6)));
        }
    }
    return v;
}

struct Outcome {
    std::string erg;
    std::vector<double> TW;
};

Outcome run(const SectionFile& s, double dy, double dz, const std::vector<Load>& loads) {
    Dialogue d;
    d.write("t.TVN", torsion_file(s, loads, dy, dz));
    std::vector<std::string> answers = {"", "", "t", "", ""};
    for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
    d.run(answers, [](AnalysisState&) {});
    Outcome o;
    o.erg = d.read("t.ERG");
    o.TW = part_constants(o.erg);
    return o;
}

}  // namespace

// Random T, inverted-T and I sections with their mirror images, under a
// compression and moments in eight directions, at the origin and moved to
// four places up to 8 km out: the same torsion reports, the same number of
// torsion blocks, and each part constant within 0.5 % of the one at the origin
// (a part below a ten-thousandth of its block's sum within that share).
TEST(TorsionPosition, FarOutAsAtTheOrigin) {
    const int sections = std::getenv("TORSION_POSITION_SECTIONS") != nullptr
                             ? std::atoi(std::getenv("TORSION_POSITION_SECTIONS"))
                             : 12;
    std::mt19937 rng(2718u);
    const double moves[][2] = {{3000, 7000}, {-3000, -7000}, {7000, -5000}, {-5000, 3000}};
    int blocks = 0;
    for (int n = 0; n < sections; ++n) {
        const SectionFile s = random_section(rng, n, n % 2 == 1);
        std::vector<Load> loads;
        for (int i = 0; i < 8; ++i) {
            const double a = 2.0 * M_PI * (i + 0.1) / 8.0;
            loads.push_back({0.3 * std::cos(a), 0.1 * std::sin(a), -1.0});
        }
        const Outcome at = run(s, 0.0, 0.0, loads);
        blocks += static_cast<int>(at.TW.size() / 3);
        const double(&move)[2] = moves[n % 4];
        SCOPED_TRACE("section " + std::to_string(n) + " moved by " + std::to_string(move[0]) +
                     ", " + std::to_string(move[1]));
        const Outcome far = run(s, move[0], move[1], loads);
        for (const char* report : {"NICHT MÖGLICH", "Abbruch", "KEINE Berechnung", "neg.",
                                   "UNTERGURTANTEIL", "TORSION NICHT BERECHNET"}) {
            EXPECT_EQ(count(far.erg, report), count(at.erg, report)) << report;
        }
        EXPECT_EQ(far.TW.size(), at.TW.size());
        if (far.TW.size() != at.TW.size()) continue;
        for (std::size_t b = 0; b + 2 < at.TW.size(); b += 3) {
            const double sum = at.TW[b] + at.TW[b + 1] + at.TW[b + 2];
            for (std::size_t k = b; k < b + 3; ++k) {
                EXPECT_NEAR(far.TW[k], at.TW[k], std::max(0.005 * at.TW[k], 1e-4 * sum))
                    << "block " << b / 3 << " part " << k - b + 1;
            }
        }
    }
    EXPECT_GT(blocks, 10 * sections);
}

// A T deck whose left flange is haunched (1.375 m sloping from 0.3125 to
// 0.1875 m, the right one 3.1875 x 0.1875 m) and an edge beam with a haunch
// on its inner side, in twenty load directions all round without normal
// force, at the origin and 8.6 km out: no compressed piece is printed as a
// rectangle of no size, a load case without torsion values of a pass says so,
// and the values far out are those at the origin.
TEST(TorsionPosition, DeckAndEdgeBeamKeepEveryPieceAllRound) {
    struct Case {
        const char* name;
        Outline outline;
        std::vector<Bar> bars;
        double M;
    };
    const Case cases[] = {
        {"T deck",
         {{0, 1.1875},
          {0, 0.3125},
          {-1.375, 0.1875},
          {-1.375, 0},
          {3.5625, 0},
          {3.5625, 0.1875},
          {0.375, 0.1875},
          {0.375, 1.1875}},
         {{0.125, 1.125, 25}, {0.25, 1.125, 25}, {-1.25, 0.0625, 16}, {3.4375, 0.0625, 16}},
         0.1},
        {"edge beam",
         {{0, 1.1875},
          {0, 0.1875},
          {-1.8125, 0.1875},
          {-1.8125, 0},
          {0.5, 0},
          {0.5, 0.1875},
          {0.375, 0.25},
          {0.375, 1.1875}},
         {{0.125, 1.125, 25}, {0.25, 1.125, 25}, {-1.6875, 0.0625, 16}, {0.375, 0.0625, 16}},
         0.08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionFile s{"Lage", c.outline, c.bars, {}};
        std::vector<Load> loads;
        for (int i = 0; i < 20; ++i) {
            const double a = 2.0 * M_PI * i / 20.0;
            loads.push_back({c.M * std::cos(a), c.M * std::sin(a), 0.0});
        }
        const Outcome at = run(s, 0.0, 0.0, loads);
        const Outcome far = run(s, 5000.0, 7000.0, loads);
        for (const Outcome* o : {&at, &far}) {
            EXPECT_EQ(count(o->erg, "B/D = 0.000 / 0.000"), 0);
            // Each load case (from its section values on): the uncracked
            // section and two passes of the compressed body, or a report for
            // the pass that ends its torsion.
            const std::string start = "QUERSCHNITTSWERTE DES BETONS OHNE BEWEHRUNG";
            std::size_t a = o->erg.find(start);
            for (std::size_t i = 0; i < loads.size(); ++i) {
                ASSERT_NE(a, std::string::npos);
                const std::size_t b = o->erg.find(start, a + 1);
                const std::string lc = o->erg.substr(a, b == std::string::npos ? b : b - a);
                a = b;
                const int blocks = count(lc, "TW1  =");
                const int reports = count(lc, "NICHT MÖGLICH") + count(lc, "Abbruch");
                EXPECT_TRUE(blocks == 3 || (blocks >= 1 && reports == 1))
                    << "load case " << i << ": " << blocks << " blocks, " << reports << " reports";
            }
        }
        EXPECT_EQ(count(far.erg, "NICHT MÖGLICH"), count(at.erg, "NICHT MÖGLICH"));
        ASSERT_EQ(far.TW.size(), at.TW.size());
        for (std::size_t k = 0; k < at.TW.size(); ++k) {
            EXPECT_NEAR(far.TW[k], at.TW[k], 0.005 * at.TW[k]) << "value " << k;
        }
    }
}
