// Outlines of the input program's beam and box generators as the analysis
// program takes them: read without refusal, and T and I beams classified for
// torsion by parts, boxes without torsion values; boxes whose void would leave
// the concrete are refused at the generator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../analysis/torsion/torsion_harness.hpp"
#include "../input/geometry/dialogue_run.hpp"
#include "analysis/core/outline_check.hpp"
#include "analysis/driver/mirelo.hpp"
#include "analysis/driver/pruef1.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "input/core/section_arrays.hpp"
#include "input/geometry/beam_outline.hpp"
#include "input/geometry/box_section.hpp"
#include "platform/units.hpp"

TEST(GeneratedShapes, BeamsAndBoxesOfTheInputProgram) {
    struct Case {
        const char* what;
        int NB;  // the count typed before the generator runs
        bool box;
        std::vector<std::string> answers;
        int LTOP, KOPFST;
    };
    const Case cases[] = {
        {"T beam", 8, false, {"1.0", "0.3", "0.15", "0.05", "0.8"}, 2, 0},
        {"T beam without haunch", 8, false, {"1.0", "0.3", "0.15", "", "0.8"}, 2, 0},
        {"T beam, haunch of negative height",
         8,
         false,
         {"1.0", "0.3", "0.15", "-0.02", "0.8"},
         2,
         0},
        {"wide T beam", 8, false, {"2.5", "0.4", "0.25", "0.1", "1.6"}, 2, 0},
        {"I beam", 12, false, {"0.6", "0.2", "0.4", "0.15", "0.05", "0.2", "0.1", "1.0"}, 2, 0},
        {"I beam without haunches",
         12,
         false,
         {"0.5", "0.12", "0.5", "0.1", "", "0.1", "", "0.9"},
         2,
         0},
        {"box", 10, true, {"1.0", "0.6", "0.8", "", "0.2", "0.15", "0.1", "0.12"}, 0, 0},
        {"box, circle of 12", 10, true, {"2.0", "2.0", "1.5", "1.0,0.75,0.5", "12"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        geometry_test::Script r(c.answers);
        r.s.dims.NB = c.NB;
        input::SectionArrays a;
        if (c.box) {
            GEOHKQ(r.s, 0, a.XBA, a.YBA, a.XB, a.YB);
        } else {
            GEOBET(r.s, 0, a.XBA, a.YBA, a.XB, a.YB);
        }
        const int NB = r.s.dims.NB;
        ASSERT_GE(NB, 4);
        torsion_test::Harness h;
        Arr1<float, 51> YB{"YB"}, ZB{"ZB"};
        Arr1<float, 55> Y1{"Y1"}, Z1{"Z1"};
        for (int i = 1; i <= NB; ++i) {
            YB(i) = a.XB(i);
            ZB(i) = a.YB(i);
        }
        EXPECT_TRUE(outline_runs_clockwise(YB, ZB, NB));
        EXPECT_EQ(outline_cover(YB, ZB, NB), OutlineCover::Once);
        h.s().dims.NB = NB;
        int LTOP = -1, KOPFST = -1;
        PRUEF1(h.s(), LTOP, KOPFST, YB, ZB, Y1, Z1);
        EXPECT_EQ(LTOP, c.LTOP);
        EXPECT_EQ(KOPFST, c.KOPFST);
    }
}

namespace {

// The dimensions of a box as typed: outer widths and height, then either the
// four thicknesses (top, bottom, left, right) or the circle (centre right of
// and above the outer lower left corner, radius, polygon corners).
struct BoxDims {
    double BRO, BRU, HHK;
    std::vector<double> t;  // empty: a circle
    double YM1 = 0.0, ZM1 = 0.0, RR = 0.0;
    int KECK = 0;
};

BoxDims walls(double BRO, double BRU, double HHK, std::vector<double> t) {
    return {BRO, BRU, HHK, std::move(t)};
}
BoxDims circle(double BRO, double BRU, double HHK, double YM1, double ZM1, double RR, int KECK) {
    return {BRO, BRU, HHK, {}, YM1, ZM1, RR, KECK};
}

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::vector<std::string> box_answers(const BoxDims& d) {
    std::vector<std::string> a = {num(d.BRO), num(d.BRU), num(d.HHK)};
    if (d.t.empty()) {
        a.push_back(num(d.YM1) + "," + num(d.ZM1) + "," + num(d.RR));
        a.push_back(std::to_string(d.KECK));
    } else {
        a.push_back("");
        for (const double v : d.t) a.push_back(num(v));
    }
    return a;
}

struct Pt2 {
    double y, z;
};

// The corners of the box from its dimensions: the outer trapezoid from its lower
// left corner, then the void set in from the outer corners, or the circle's
// corners at the angles 135, 120 or 135 degrees below the +y axis, turning by
// 360/KECK degrees towards the top. `magnitude` takes a negative radius by its
// size; without it the offsets change sign.
std::vector<Pt2> box_corners(const BoxDims& d, bool magnitude) {
    const double o = d.BRO / 2.0, u = d.BRU / 2.0, h = d.HHK;
    std::vector<Pt2> c = {{-u, h}, {-o, 0.0}, {o, 0.0}, {u, h}, {-u, h}};
    if (!d.t.empty()) {
        const double DKO = d.t[0], DKU = d.t[1], DKL = d.t[2], DKR = d.t[3];
        c.insert(c.end(), {{DKL - u, h - DKU},
                           {u - DKR, h - DKU},
                           {o - DKR, DKO},
                           {DKL - o, DKO},
                           {DKL - u, h - DKU}});
        return c;
    }
    const double pi = 3.14159265358979;
    const double first = d.KECK == 12 ? 120.0 : 135.0;
    const double r = magnitude ? std::fabs(d.RR) : d.RR;
    for (int k = 0; k <= d.KECK; ++k) {
        const double t = (first - 360.0 * (k % d.KECK) / d.KECK) * pi / 180.0;
        c.push_back({d.YM1 - u + r * std::cos(t), h - d.ZM1 + r * std::sin(t)});
    }
    return c;
}

// A coordinate to the millimetre, halves away from zero.
double to_mm(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// A data set of the outline to the millimetre, as the input program writes it,
// with a concrete record and one load case.
std::vector<std::string> outline_file(const std::vector<Pt2>& c) {
    char head[96];
    std::snprintf(head, sizeof head,
                  "%10d         0         0         0    0    2         0    0    00.0000.000",
                  static_cast<int>(c.size()));
    std::vector<std::string> l = {"Kasten", head};
    std::string line;
    for (std::size_t i = 0; i < c.size(); ++i) {
        char b[32];
        std::snprintf(b, sizeof b, "%10.3f%10.3f", to_mm(c[i].y), to_mm(c[i].z));
        line += b;
        if (i % 4 == 3 || i + 1 == c.size()) {
            l.push_back(line);
            line.clear();
        }
    }
    l.insert(l.end(),
             {"     3037. 1    0.00      0.00   0.   0.   0.   0. 0.00 0.00      0.00      0.00",
              " ", " ", " ", " ", "   150.000     0.000  -500.000     0.000     0.000         0"});
    return l;
}

bool talvorin_reads(const std::vector<Pt2>& c) {
    return check_data_file(outline_file(c), 0).accepted;
}

}  // namespace

// Boxes of the generator, each either written as its dimensions give it and read
// by talvorin's own check, or refused at once with the line that names the
// fault and the dimensions asked again. The corners the dimensions give are
// formed independently; for every refused box talvorin refuses them too, and a
// negative radius, whose mirrored polygon it refuses, is taken by its magnitude.
TEST(GeneratedShapes, BoxesAreWrittenOnlyWhenTheVoidLiesInTheConcrete) {
    const std::string kWalls = " ***> Wände zu dünn für ihre Neigung <***";
    const std::string kLeft = " ***> Linke Wand zu dünn für ihre Neigung <***";
    const std::string kRight = " ***> Rechte Wand zu dünn für ihre Neigung <***";
    const std::string kNoRoom = " ***> Wand- und Plattendicken größer als der Kasten <***";
    const std::string kOutside = " ***> Innenbereich liegt nicht ganz im Kasten <***";
    const std::string kLink =
        " ***> Verbindung zum linken unteren Eckpunkt schneidet den Kreis <***";
    const std::string kTooSmall = " ***> Kreisradius zu klein <***";
    const std::string kAgain = " ***> Bitte Abmessungen des Kastens neu eingeben !! <***";
    struct Case {
        const char* what;
        BoxDims first;
        std::string fault;  // empty: written as typed
        BoxDims second;     // the dimensions typed after a refusal
    };
    const BoxDims none{};
    const Case cases[] = {
        {"box of the worked example", walls(1.0, 0.6, 0.8, {0.2, 0.15, 0.1, 0.12}), "", none},
        {"vertical webs of 5 cm", walls(2.0, 2.0, 1.5, {0.2, 0.2, 0.05, 0.05}), "", none},
        {"inclined webs thick enough", walls(6.0, 3.0, 1.2, {0.2, 0.2, 0.3, 0.3}), "", none},
        {"wide flat box", walls(12.0, 7.0, 2.5, {0.22, 0.25, 0.5, 0.5}), "", none},
        // The bridge box: the web at z 0.25 lies 0.3125 m in from the top corners.
        {"bridge box, webs too thin for their lean", walls(6.0, 3.0, 1.2, {0.25, 0.2, 0.3, 0.3}),
         kWalls, walls(6.0, 3.0, 1.2, {0.25, 0.2, 0.35, 0.35})},
        {"right web too thin", walls(6.0, 3.0, 1.2, {0.25, 0.2, 0.4, 0.3}), kRight,
         walls(6.0, 3.0, 1.2, {0.25, 0.2, 0.4, 0.4})},
        // Wider at the bottom: the web at z 0.7 lies 0.3 m in from the bottom corners.
        {"wider at the bottom, left web too thin", walls(2.0, 4.0, 1.0, {0.2, 0.3, 0.25, 0.35}),
         kLeft, walls(2.0, 4.0, 1.0, {0.2, 0.3, 0.35, 0.35})},
        {"void corners on the webs", walls(6.0, 3.0, 1.2, {0.24, 0.2, 0.3, 0.3}), kWalls,
         walls(6.0, 3.0, 1.2, {0.24, 0.2, 0.31, 0.31})},
        {"slabs thicker than the box", walls(2.0, 2.0, 1.0, {0.6, 0.5, 0.2, 0.2}), kNoRoom,
         walls(2.0, 2.0, 1.0, {0.3, 0.2, 0.2, 0.2})},
        {"walls wider than the bottom", walls(3.0, 1.0, 1.0, {0.2, 0.2, 0.5, 0.6}), kNoRoom,
         walls(3.0, 1.0, 1.0, {0.2, 0.2, 0.3, 0.3})},
        {"circle of 8", circle(2.0, 2.0, 1.5, 1.0, 0.75, 0.5, 8), "", none},
        {"circle of 12", circle(2.0, 2.0, 1.5, 1.0, 0.75, 0.5, 12), "", none},
        {"circle of 16", circle(2.0, 2.0, 1.5, 1.0, 0.75, 0.5, 16), "", none},
        {"negative radius, 8", circle(2.0, 2.0, 1.5, 1.0, 0.75, -0.5, 8), "", none},
        {"negative radius, 12", circle(3.0, 2.0, 1.2, 1.0, 0.6, -0.4, 12), "", none},
        {"negative radius, 16", circle(2.0, 2.0, 1.5, 0.7, 0.5, -0.3, 16), "", none},
        {"circle higher than the box", circle(2.0, 2.0, 1.5, 1.0, 0.75, 0.8, 12), kOutside,
         circle(2.0, 2.0, 1.5, 1.0, 0.75, 0.5, 12)},
        {"negative radius beyond the box", circle(2.0, 2.0, 1.5, 1.0, 0.75, -0.8, 8), kOutside,
         circle(2.0, 2.0, 1.5, 1.0, 0.75, -0.5, 8)},
        {"circle through an inclined web", circle(3.0, 1.5, 1.2, -0.2, 0.8, 0.35, 16), kOutside,
         circle(3.0, 1.5, 1.2, 0.2, 0.8, 0.35, 16)},
        // A web leaning at 26.6 degrees: the link from the lower left corner to
        // the first corner of the 16-gon, which lies left of and above it, runs
        // at 32 degrees below the horizontal, inside the polygon's corner angle
        // (33.75 degrees for 16 corners, 22.5 for 8).
        // Corners to the millimetre: the polygon of 8 runs back through its first corner.
        {"circle of 0.57 mm", circle(7.465, 4.164, 2.771, 0.011, 1.963, 0.00057, 8), kTooSmall,
         circle(7.465, 4.164, 2.771, 0.011, 1.963, 0.5, 8)},
        {"link through the circle", circle(6.0, 2.0, 1.0, -0.6, 0.55, 0.15, 16), kLink,
         circle(6.0, 2.0, 1.0, -0.6, 0.55, 0.15, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool refused = !c.fault.empty();
        std::vector<std::string> answers = box_answers(c.first);
        if (refused) {
            const std::vector<std::string> again = box_answers(c.second);
            answers.insert(answers.end(), again.begin(), again.end());
        }
        geometry_test::Script r(answers);
        r.s.dims.NB = 10;
        input::SectionArrays a;
        GEOHKQ(r.s, 0, a.XBA, a.YBA, a.XB, a.YB);
        EXPECT_TRUE(r.all_read());
        EXPECT_GT(r.s.einaus.KRW, 0);

        // talvorin refuses the corners of every refused box, and those of a
        // negative radius taken as the mirrored polygon.
        EXPECT_EQ(talvorin_reads(box_corners(c.first, false)), !refused && c.first.RR >= 0.0);
        const std::string breite = " Breite oben  in [m] eingeben =>:";
        if (refused) {
            EXPECT_TRUE(r.has_block({"", c.fault, kAgain, "", breite + num(c.second.BRO)}))
                << r.out.str();
            EXPECT_EQ(r.count_prefix(breite), 2);
        } else {
            EXPECT_EQ(r.count_prefix(" ***>"), 0) << r.out.str();
            EXPECT_EQ(r.count_prefix(breite), 1);
        }

        // Listed once, as accepted.
        EXPECT_EQ(r.count(std::string(21, ' ') + "KOORDINATEN DES BETONQUERSCHNITTS"), 1);

        // The corners written are those the dimensions give, and talvorin reads them.
        const std::vector<Pt2> e = box_corners(refused ? c.second : c.first, true);
        ASSERT_EQ(r.s.dims.NB, static_cast<int>(e.size()));
        std::vector<Pt2> got;
        for (int I = 1; I <= r.s.dims.NB; ++I) {
            EXPECT_NEAR(a.XB(I), e[static_cast<std::size_t>(I - 1)].y, 1e-5) << I;
            EXPECT_NEAR(a.YB(I), e[static_cast<std::size_t>(I - 1)].z, 1e-5) << I;
            EXPECT_EQ(a.XBA(I), a.XB(I)) << I;
            EXPECT_EQ(a.YBA(I), a.YB(I)) << I;
            got.push_back({static_cast<double>(a.XB(I)), static_cast<double>(a.YB(I))});
        }
        EXPECT_TRUE(talvorin_reads(got));
    }
}

// A sweep of boxes on the millimetre grid (widths 0.5 to 8 m, heights 0.3 to
// 3 m, walls 1 cm to 1 m, a third of the left walls exactly as thin as the web's
// lean at the top slab; circles anywhere about the box, a fifth of them of
// radii up to 1 cm, positive and negative): every box the generator takes,
// talvorin's check reads; every other one is refused at once with a named
// fault and the dimensions are asked again.
TEST(GeneratedShapes, SweepOfBoxesWrittenOnlyWhenReadable) {
    std::mt19937 g(20261216u);
    const auto u = [&g] { return static_cast<double>(g()) / 4294967296.0; };
    const auto mm = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    int taken = 0, refused = 0;
    for (int n = 0; n < 1500; ++n) {
        BoxDims d{mm(0.5 + 7.5 * u()), mm(0.5 + 7.5 * u()), mm(0.3 + 2.7 * u()), {}};
        if (n % 2 == 0) {
            for (int k = 0; k < 4; ++k) d.t.push_back(mm(0.01 + u()));
            const double lean = (d.BRO - d.BRU) / 2.0 * d.t[0] / d.HHK;
            if (n % 3 == 0 && mm(lean) > 0.0) d.t[2] = mm(lean);
        } else {
            d.YM1 = mm(-1.0 + 6.0 * u());
            d.ZM1 = mm(2.0 * u());
            d.RR = mm((-1.0 + 2.0 * u()) * (n % 5 == 1 ? 0.01 : 1.0));
            if (d.RR == 0.0) d.RR = 0.1;
            d.KECK = 8 + 4 * (n % 3);
        }
        SCOPED_TRACE(n);
        geometry_test::Script r(box_answers(d));
        r.s.dims.NB = 10;
        input::SectionArrays a;
        try {
            GEOHKQ(r.s, 0, a.XBA, a.YBA, a.XB, a.YB);
        } catch (const platform::ConsoleEnd&) {
            // Refused: the fault line, then the first dimension asked again.
            ++refused;
            const std::vector<std::string> l = r.lines();
            ASSERT_GE(l.size(), 4u);
            EXPECT_EQ(l[l.size() - 4].rfind(" ***> ", 0), 0u) << l[l.size() - 4];
            EXPECT_EQ(l[l.size() - 3], " ***> Bitte Abmessungen des Kastens neu eingeben !! <***");
            EXPECT_EQ(l.back(), " Breite oben  in [m] eingeben =>:");
            continue;
        }
        ++taken;
        std::vector<Pt2> got;
        for (int I = 1; I <= r.s.dims.NB; ++I) {
            got.push_back({static_cast<double>(a.XB(I)), static_cast<double>(a.YB(I))});
        }
        EXPECT_TRUE(talvorin_reads(got));
    }
    // Both outcomes are well represented.
    EXPECT_GT(taken, 300);
    EXPECT_GT(refused, 300);
}
