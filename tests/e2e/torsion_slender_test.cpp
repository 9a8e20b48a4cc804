// Torsion of the long, thin compressed bodies of slabs and strips through the
// whole program: every load case is computed, no example is ended for the
// torsion of one load case, and every torsion constant is positive and no
// larger than that of the whole section.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "section_file.hpp"
#include "tests/analysis/torsion/fd_torsion.hpp"
#include "torsion_sections.hpp"

namespace {

// A slab strip width x depth (4 corners: torsion is computed for it) with two
// layers of bars 0.035 m from the top and from the bottom, every 0.15 m but at
// most 25 to a layer (the program takes 50 bars).
SectionFile slab(double width, double depth, double diameter = 12) {
    SectionFile s{"Platte", {{0, depth}, {0, 0}, {width, 0}, {width, depth}}, {}, {}};
    const int n = std::min(25, static_cast<int>(std::lround(width / 0.15)));
    for (int i = 0; i < n; ++i) {
        const double y = (i + 0.5) * width / n;
        s.bars.push_back({y, 0.035, diameter});
        s.bars.push_back({y, depth - 0.035, diameter});
    }
    return s;
}

struct Outcome {
    std::string erg;
    bool aborted = false;
};

Outcome run_file(const SectionFile& s, const std::vector<Load>& loads) {
    Dialogue d;
    d.write("p.TVN", file_with_loads(s, loads));
    std::vector<std::string> answers = {"", "", "p", "", ""};
    for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
    // The result plot of each load case is not drawn: only the report is read.
    d.run(answers, [](AnalysisState&) {});
    return {d.read("p.ERG"), d.has("Berechnungsabbruch")};
}

// Series of the rectangle.
double rectangle_constant(double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    double sum = 0.0;
    for (int n = 1; n <= 101; n += 2) sum += std::tanh(n * M_PI * hi / (2 * lo)) / std::pow(n, 5);
    return hi * lo * lo * lo * (1.0 / 3.0 - 64.0 * lo / (std::pow(M_PI, 5) * hi) * sum);
}

int count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) {
        ++n;
    }
    return n;
}

// Every torsion constant TW1 ... TW3 the report prints, in order.
std::vector<double> constants(const std::string& erg) {
    std::vector<double> v;
    for (const char* label : {"TW1  =", "TW2  =", "TW3  ="}) {
        for (double x : all_after(erg, label)) v.push_back(x);
    }
    return v;
}

}  // namespace

// Strips 0.2 m deep and 10 to 30 times as wide, over the whole circle of load
// directions (sampled every 3 degrees over the widths), at N = 0, under tension and under
// compression, with the moment 0.4 of the strip's capacity across its depth:
// the compressed body of most directions is a long thin band. No example is
// ended, every load case gets its torsion blocks, and every constant is
// positive and at most that of the whole strip.
TEST(TorsionSlender, StripsOverTheWholeCircleComputeEveryLoadCase) {
    const double depth = 0.2, fyd = 500.0 / 1.15;
    const double ratios[] = {10.0, 15.0, 20.0, 30.0};
    for (int w = 0; w < 4; ++w) {
        const double ratio = ratios[w];
        const double width = ratio * depth;
        const SectionFile s = slab(width, depth);
        const double As =
            static_cast<double>(s.bars.size()) / 2 * M_PI * 0.006 * 0.006;  // one layer
        const double M = 0.4 * As * fyd * 0.9 * (depth - 0.035);
        const double Nt = 0.3 * 2 * As * fyd;
        const double Nc = -0.2 * 0.85 * 30.0 / 1.5 * width * depth;
        const double whole = rectangle_constant(width, depth);
        for (const double N : {0.0, Nt, Nc}) {
            SCOPED_TRACE("width/depth " + std::to_string(ratio) + " N " + std::to_string(N));
            std::vector<Load> loads;
            // Every 12 degrees, each width starting 3 degrees further on, so
            // that the four widths together sample every 3 degrees.
            for (int a = 3 * w; a < 360; a += 12) {
                const double alfa = a * M_PI / 180.0;
                loads.push_back({M * std::cos(alfa), M * std::sin(alfa), N});
            }
            const Outcome r = run_file(s, loads);
            EXPECT_FALSE(r.aborted);
            EXPECT_EQ(count(r.erg, "Abbruch"), 0);
            EXPECT_EQ(count(r.erg, "UNGENAU"), 0);
            EXPECT_EQ(count(r.erg, "ÄUSSERE BELASTUNG My,Mz,N - Lastfall"),
                      static_cast<int>(loads.size()));
            // The uncracked block and one cracked pair (tangent, secant) per load
            // case, but no pair where the section has no compressed body at all.
            EXPECT_EQ(count(r.erg, "Torsionswiderstand\n") +
                          2 * count(r.erg, "** BERECHNUNG NICHT MÖGLICH **"),
                      3 * static_cast<int>(loads.size()));
            for (const double tw : constants(r.erg)) {
                EXPECT_GE(tw, 0.0);
                EXPECT_LE(tw, 1.001 * whole);
            }
        }
    }
}

// A slab 7.5 x 0.24 m with 50 bars of 16 mm in two layers, C30/37: 60 load
// cases of the full sequence in mixed directions and sizes, with N = 0, in
// tension and in compression. Every load case is computed with its torsion
// (a load in tension that leaves no compressed concrete has no body), and the
// slab's uncracked constant is the one of its rectangle.
TEST(TorsionSlender, SlabWithManyLoadCasesComputesEveryLoadCase) {
    const SectionFile s = slab(7.5, 0.24, 16);
    const double fyd = 500.0 / 1.15;
    const double As = static_cast<double>(s.bars.size()) / 2 * M_PI * 0.008 * 0.008;
    const double Mw = As * fyd * 0.9 * 0.205;
    std::vector<Load> loads;
    for (int i = 0; i < 60; ++i) {
        const double alfa = (i * 37 % 360) * M_PI / 180.0;
        const double level = 0.1 + 0.6 * ((i * 7) % 10) / 10.0;
        const double N = (i % 3 == 0) ? 0.0 : (i % 3 == 1 ? 0.5 : -2.0);
        loads.push_back({level * Mw * std::cos(alfa), level * Mw * std::sin(alfa), N});
    }
    const Outcome r = run_file(s, loads);
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(count(r.erg, "Abbruch"), 0);
    EXPECT_EQ(count(r.erg, "UNGENAU"), 0);
    EXPECT_EQ(count(r.erg, "ÄUSSERE BELASTUNG My,Mz,N - Lastfall"), static_cast<int>(loads.size()));
    // Only some loads with tension leave no compressed body.
    const int none = count(r.erg, "** BERECHNUNG NICHT MÖGLICH **");
    EXPECT_LE(none, 20);
    EXPECT_EQ(count(r.erg, "Torsionswiderstand\n") + 2 * none, 3 * static_cast<int>(loads.size()));
    const double whole = rectangle_constant(7.5, 0.24);
    const std::vector<double> tw = all_after(r.erg, "TW1  =");
    ASSERT_FALSE(tw.empty());
    EXPECT_NEAR(tw.front(), whole, 0.001 * whole);
    for (const double t : constants(r.erg)) {
        EXPECT_GE(t, 0.0);
        EXPECT_LE(t, 1.001 * whole);
    }
}

// Strips 8 x 0.2 m with slanted ends, C30/37 with two layers of 25 bars of 12
// mm: one end slanted over 0.3 m, a parallelogram with 45 degree ends, and
// both ends slanted over 0.3 m alike. Sagging and hogging at 0.05 MNm, where
// the compressed body is a strip 30 mm thick with the section's slanted ends:
// every load case keeps its torsion values (no "neg.", no failure report), and
// the whole section's constant is its finite-difference constant. The
// symmetric section bends about its own axis, so the printed strains give its
// body: there each body's constant is within 10 % of the finite-difference
// constant of the strip beyond the neutral axis.
TEST(TorsionSlender, StripsWithSlantedEndsKeepTheirTorsion) {
    using torsion_test::Pt;
    const std::vector<std::vector<Corner>> outlines = {{{0, 0.2}, {0, 0}, {8, 0}, {7.7, 0.2}},
                                                       {{0.2, 0.2}, {0, 0}, {8, 0}, {8.2, 0.2}},
                                                       {{0.3, 0.2}, {0, 0}, {8, 0}, {7.7, 0.2}}};
    for (const std::vector<Corner>& outline : outlines) {
        const bool symmetric = outline.front().y == 0.3;
        SectionFile s{"Schraeg", outline, {}, {}};
        for (int i = 0; i < 25; ++i) {
            s.bars.push_back({0.3 + 0.3 * i, 0.035, 12});
            s.bars.push_back({0.3 + 0.3 * i, 0.165, 12});
        }
        const std::vector<Load> loads = {{0.05, 0.0, 0.0}, {-0.05, 0.0, 0.0}};
        SCOPED_TRACE("corners " + std::to_string(outline.front().y) + " " +
                     std::to_string(outline.back().y));
        const Outcome r = run_file(s, loads);
        EXPECT_FALSE(r.aborted);
        for (const char* bad : {"Abbruch", "neg.", "FEHLERHAFT", "NICHT MÖGLICH", "UNGENAU"}) {
            EXPECT_EQ(count(r.erg, bad), 0) << bad;
        }
        EXPECT_EQ(count(r.erg, "Torsionswiderstand\n"), 3 * static_cast<int>(loads.size()));
        std::vector<Pt> whole;
        for (const Corner& c : outline) whole.push_back({c.y, c.z});
        const double fd = torsion_test::fd_torsion_constant(whole, 16);
        const std::vector<double> tw = all_after(r.erg, "TW1  =");
        ASSERT_FALSE(tw.empty());
        EXPECT_NEAR(tw.front(), fd, 0.02 * fd);
        // Each load case: the strains of its deformation state (the last
        // strain line before its torsion) put the neutral axis at a level; the
        // body is the section on the compressed side of it.
        const std::string head = "ÄUSSERE BELASTUNG My,Mz,N - Lastfall";
        for (std::size_t i = 0; symmetric && i < loads.size(); ++i) {
            const std::size_t at = r.erg.find(head + " " + std::to_string(i));
            ASSERT_NE(at, std::string::npos);
            const std::size_t torsion =
                r.erg.find("Torsionssteifigkeiten und Schubmittelpunkt des Betondruckk", at);
            ASSERT_NE(torsion, std::string::npos);
            const std::size_t strains = r.erg.rfind("VERZERRUNGEN eps_c2=", torsion);
            ASSERT_GT(strains, at);
            const double ec = all_after(r.erg.substr(strains, 80), "eps_c2=").at(0);
            const double es = all_after(r.erg.substr(strains, 80), "eps_s1=").at(0);
            const bool sagging = loads[i].My > 0.0;
            // Strain ec at the compressed edge, es at the tension bars.
            const double edge = sagging ? 0.0 : 0.2, bars = sagging ? 0.165 : 0.035;
            const double level = edge + (bars - edge) * ec / (ec - es);
            std::vector<Pt> body;
            const std::size_t n = whole.size();
            for (std::size_t k = 0; k < n; ++k) {
                const Pt a = whole[k], b = whole[(k + 1) % n];
                const bool ina = sagging ? a.z <= level : a.z >= level;
                const bool inb = sagging ? b.z <= level : b.z >= level;
                if (ina) body.push_back(a);
                if (ina != inb) {
                    const double f = (level - a.z) / (b.z - a.z);
                    body.push_back({a.y + f * (b.y - a.y), level});
                }
            }
            const double body_fd = torsion_test::fd_torsion_constant(body, 10);
            const double body_tw = all_after(r.erg.substr(torsion), "TW1  =").at(0);
            EXPECT_NEAR(body_tw, body_fd, 0.10 * body_fd) << "load case " << i;
        }
    }
}

namespace {

// The flange parts of the compressed bodies of flanged sections that the
// report solves whole (a flange with a short piece of web): the corners of the
// part as listed beside the body, and its constant TWS.
struct FlangeBody {
    std::vector<torsion_test::Pt> corners;
    double TWS;
};

std::vector<FlangeBody> flange_bodies(const std::string& erg) {
    std::vector<FlangeBody> found;
    const std::string head = "KOORDINATEN DES BETONDRUCKKÖRPERS    ANTEIL  OBERFLANSCH";
    for (std::size_t at = erg.find(head); at != std::string::npos;
         at = erg.find(head, at + head.size())) {
        std::size_t p = erg.find('\n', erg.find('\n', at) + 1) + 1;  // past the column heads
        FlangeBody b{{}, 0.0};
        for (;;) {
            const std::size_t e = erg.find('\n', p);
            const std::string line = erg.substr(p, e - p);
            int i = 0, j = 0;
            double y = 0, z = 0, py = 0, pz = 0;
            const int n =
                std::sscanf(line.c_str(), "%d %lf %lf %d %lf %lf", &i, &y, &z, &j, &py, &pz);
            if (n == 6) b.corners.push_back({py, pz});
            if (n != 6 && n != 3) break;
            p = e + 1;
        }
        // The part's own constant comes before the web part and the sum.
        const std::size_t end =
            std::min(erg.find("ANTEIL DES STEGES", p), erg.find("GESAMTQUERSCHNITTS", p));
        const std::vector<double> tws = all_after(erg.substr(p, end - p), "TWS =");
        if (!tws.empty()) {
            b.TWS = tws.front();
            found.push_back(b);
        }
    }
    return found;
}

}  // namespace

// Two flanged sections under a large compression, each load case with the
// detailed torsion report, so that the body's corners are listed: a T beam,
// flange 3.0 x 0.15 m, web 0.3 m, 0.8 m deep, 33 bars, N -3 MN with My 0.5 to
// 1.1 MNm; a T deck, 7 x 0.16 m on a web 0.3 x 1.0 m, N -3.4986 MN with
// 0.6 to 1.2 MNm at 0 and 20 degrees. The compressed body is the flange with a
// piece of web shorter than the flange is thick, solved whole: each within
// 0.85 to 1.10 of the finite-difference constant of its listed corners.
TEST(TorsionSlender, FlangeWithAPieceOfWebThroughTheWholeProgram) {
    SectionFile beam{"T gedrueckt",
                     {{-0.15, 0.8},
                      {-0.15, 0.15},
                      {-1.5, 0.15},
                      {-1.5, 0},
                      {1.5, 0},
                      {1.5, 0.15},
                      {0.15, 0.15},
                      {0.15, 0.8}},
                     {},
                     {}};
    for (int i = 0; i < 12; ++i) {
        beam.bars.push_back({-1.4 + i * 2.8 / 11, 0.04, 12});
        beam.bars.push_back({-1.4 + i * 2.8 / 11, 0.11, 12});
    }
    for (const double z : {0.75, 0.70, 0.65}) {
        for (const double y : {-0.1, 0.0, 0.1}) beam.bars.push_back({y, z, 25});
    }
    SectionFile deck{"T Platte",
                     {{-0.15, 1.0},
                      {-0.15, 0.16},
                      {-3.5, 0.16},
                      {-3.5, 0},
                      {3.5, 0},
                      {3.5, 0.16},
                      {0.15, 0.16},
                      {0.15, 1.0}},
                     {},
                     {}};
    for (int i = 0; i < 20; ++i) {
        deck.bars.push_back({-3.4 + i * 6.8 / 19, 0.04, 12});
        deck.bars.push_back({-3.4 + i * 6.8 / 19, 0.12, 12});
    }
    for (const double y : {-0.1, 0.0, 0.1}) {
        deck.bars.push_back({y, 0.95, 25});
        deck.bars.push_back({y, 0.89, 25});
    }
    std::vector<Load> beam_loads, deck_loads;
    for (const double My : {0.5, 0.7, 0.9, 1.1}) beam_loads.push_back({My, 0.0, -3.0});
    for (const double M : {0.6, 0.8, 1.0, 1.2}) {
        for (const double deg : {0.0, 20.0}) {
            const double a = deg * M_PI / 180.0;
            deck_loads.push_back({M * std::cos(a), M * std::sin(a), -3.4986});
        }
    }
    struct Case {
        const SectionFile& s;
        const std::vector<Load>& loads;
    };
    for (const Case& c : {Case{beam, beam_loads}, Case{deck, deck_loads}}) {
        SCOPED_TRACE(c.s.name);
        Dialogue d;
        std::vector<std::string> file = file_with_loads(c.s, c.loads);
        for (std::string& l : file) {
            if (l == "         0         0         0         0") l.back() = '3';
        }
        d.write("p.TVN", file);
        std::vector<std::string> answers = {"", "", "p", "", ""};
        for (std::size_t i = 0; i < c.loads.size() + 2; ++i) answers.push_back("");
        d.run(answers, [](AnalysisState&) {});
        const std::string erg = d.read("p.ERG");
        for (const char* bad : {"Abbruch", "neg.", "FEHLERHAFT", "NICHT MÖGLICH", "UNGENAU"}) {
            EXPECT_EQ(count(erg, bad), 0) << bad;
        }
        const std::vector<FlangeBody> bodies = flange_bodies(erg);
        // At least the body of each load case's tangent run is solved whole.
        EXPECT_GE(bodies.size(), c.loads.size());
        for (const FlangeBody& b : bodies) {
            ASSERT_GE(b.corners.size(), 6u);
            const double fd = torsion_test::fd_torsion_constant(b.corners, 12);
            EXPECT_GT(b.TWS, 0.85 * fd);
            EXPECT_LT(b.TWS, 1.10 * fd);
        }
    }
}

// The I section 2.59 m deep with haunched bottom flange (the deep I of the
// torsion shape tests), under N = -1 MN and 0.1 MNm in directions from 130 to
// 160 degrees: the body left after the bottom flange is dropped keeps its
// corners in order and is computed by the whole-body routine (it came there a
// corner out of step and was read as a crossed T). Every load case gets its
// torsion passes, and the run ends normally; a failure report would end the
// torsion of its load case with the pass that failed.
TEST(TorsionSlender, DeepIBodyLeftWithoutItsBottomFlangeIsComputed) {
    const SectionFile s = deep_i_section();
    std::vector<Load> loads;
    for (int a = 13; a <= 16; ++a) {
        loads.push_back({0.1 * std::cos(a * M_PI / 18), 0.1 * std::sin(a * M_PI / 18), -1.0});
    }
    Dialogue d;
    d.write("p.TVN", file_with_loads(s, loads));
    std::vector<std::string> answers = {"", "", "p", "", ""};
    for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
    EXPECT_EQ(d.run(answers, [](AnalysisState&) {}), 0);
    EXPECT_FALSE(d.has("Berechnungsabbruch"));
    const std::string erg = d.read("p.ERG");
    // A load case begins with its section values (and the pass over the
    // uncracked section), before the heading of its loads.
    const std::string start = "QUERSCHNITTSWERTE DES BETONS OHNE BEWEHRUNG";
    int failed = 0;
    std::size_t a = erg.find(start);
    for (int i = 0; i < static_cast<int>(loads.size()); ++i) {
        SCOPED_TRACE("load case " + std::to_string(i));
        ASSERT_NE(a, std::string::npos);
        const std::size_t b = erg.find(start, a + 1);
        const std::string lc = erg.substr(a, b == std::string::npos ? b : b - a);
        a = b;
        const int reports = count(lc, "***** Abbruch in UP TORWID_1 *****");
        failed += reports;
        // Three torsion passes; the torsion of a load case ends with the pass
        // that failed.
        const int blocks = count(lc, "Torsionswiderstand\n");
        if (reports == 0) {
            EXPECT_EQ(blocks, 3);
        } else {
            EXPECT_EQ(reports, 1);
            EXPECT_LT(blocks, 3);
        }
        for (const double tw : constants(lc)) EXPECT_GE(tw, 0.0);
    }
    EXPECT_EQ(failed, 0);
}
