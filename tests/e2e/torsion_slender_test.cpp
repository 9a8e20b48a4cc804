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
