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

#include "section_file.hpp"

namespace {

using Outline = std::vector<Corner>;

double grid(double v) {
    return std::round(v * 16.0) / 16.0;
}

// A random T (kind 0), inverted T (1) or I (2): flanges of their own depths
// on the two sides, haunches on either side, a web that may lean; mirrored on
// request. Bars near the top and the bottom face in the web.
SectionFile random_section(std::mt19937& rng, int kind, bool mirror) {
    const auto U = [&rng](double a, double b) {
        return grid(std::uniform_real_distribution<double>(a, b)(rng));
    };
    const auto coin = [&rng]() { return std::uniform_int_distribution<int>(0, 1)(rng) == 1; };
    const double bw = U(0.19, 0.5), H = U(0.8, 2.4), L = U(0.25, 1.8), R = U(0.25, 2.8);
    const double tL = U(0.125, 0.3), tR = coin() ? tL : U(0.125, 0.3);
    const double hl = coin() ? U(0.0625, 0.15) : 0.0, hr = coin() ? U(0.0625, 0.15) : 0.0;
    const double lean = coin() ? (coin() ? 0.0625 : -0.0625) : 0.0;
    Outline o;
    if (kind == 2) {
        const double Lb = U(0.125, 1.0), Rb = U(0.125, 1.0), tb = U(0.125, 0.3);
        const double tbR = coin() ? tb : U(0.125, 0.3), hb = coin() ? U(0.0625, 0.125) : 0.0;
        o = {{-Lb, H},
             {-Lb, H - tb},
             {lean, H - tb - hb},
             {0.0, tL + hl},
             {-L, tL},
             {-L, 0.0},
             {bw + R, 0.0},
             {bw + R, tR},
             {bw, tR + hr},
             {bw + lean, H - tbR},
             {bw + Rb, H - tbR},
             {bw + Rb, H}};
    } else {
        o = {{lean, H},     {0.0, tL + hl}, {-L, tL},      {-L, 0.0},
             {bw + R, 0.0}, {bw + R, tR},   {bw, tR + hr}, {bw + lean, H}};
        if (kind == 1) {
            Outline f;
            for (auto it = o.rbegin(); it != o.rend(); ++it) f.push_back({it->y, H - it->z});
            o = f;
        }
    }
    // The web's middle near the top face (z = 0) and near the bottom face.
    const double top = kind == 1 ? 0.5 * bw + lean : 0.5 * bw;
    const double bottom = kind == 1 ? 0.5 * bw : 0.5 * bw + lean;
    SectionFile s{"Lage", {}, {}, {}};
    std::vector<Bar> bars = {{grid(top - 0.0625), 0.0625, 20},
                             {grid(top + 0.0625), 0.0625, 20},
                             {grid(bottom - 0.0625), H - 0.0625, 25},
                             {grid(bottom + 0.0625), H - 0.0625, 25}};
    if (mirror) {
        for (auto it = o.rbegin(); it != o.rend(); ++it) s.outline.push_back({-it->y, it->z});
        for (Bar& b : bars) b.y = -b.y;
    } else {
        s.outline = o;
    }
    s.bars = bars;
    return s;
}

// The data file of a section moved by (dy, dz) with one load case per load,
// torsion computed for each.
std::vector<std::string> torsion_file(const SectionFile& s, double dy, double dz,
                                      const std::vector<Load>& loads) {
    std::vector<std::string> l = data_file(s, dy, dz, loads[0].My, loads[0].Mz, loads[0].N);
    l[l.size() - 2] = "         0         0         0         3";
    for (std::size_t i = 1; i < loads.size(); ++i) {
        l.push_back("         0         0         0         3");
        l.push_back(f10(loads[i].My, 5) + f10(loads[i].Mz, 5) + f10(loads[i].N, 5) +
                    "        0.        0.         0        0.");
    }
    return l;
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
    d.write("t.TVN", torsion_file(s, dy, dz, loads));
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
        const SectionFile s = random_section(rng, n % 3, n % 2 == 1);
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
