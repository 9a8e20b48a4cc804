// Box sections with a quadrilateral or circular void, and the void polygon alone.
#include "input/geometry/box_section.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/core/outline_check.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "input/geometry/circular_void.hpp"

namespace {

using geometry_test::Script;

const std::string kRefused = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";
// The corner count prompt spans these three lines, and the answer is echoed at the end of the
// third. A refusal prints all three again.
const std::string kCount1 = " Anzahl der Polygonecken eingeben:";
const std::string kCount2 = " Hinweis: Sinnvoll sind 8, 12 oder 16 Eckpunkte.";
const std::string kCount3 = " Bei Eingabe von 0 oder <RETURN> sind 16 Ecken eingestellt. =>:";

// Construction runs the full GEOHKQ dialogue, so tests only inspect the result. The presets of 7
// mark slots that were not written, as no expected coordinate has that value.
struct Box {
    Script r;
    input::SectionArrays a;
    explicit Box(std::vector<std::string> answers) : r(std::move(answers)) {
        r.s.dims.NB = 10;  // the count typed before; the generator sets its own
        a.XB.fill(7.0f);
        a.YB.fill(7.0f);
        a.XBA.fill(7.0f);
        a.YBA.fill(7.0f);
        GEOHKQ(r.s, 0, a.XBA, a.YBA, a.XB, a.YB);
    }
    void expect_corner(int I, float y, float z, double tol = 1e-5) const {
        SCOPED_TRACE("corner " + std::to_string(I));
        EXPECT_NEAR(a.XB(I), y, tol);
        EXPECT_NEAR(a.YB(I), z, tol);
    }
    // The comparison is exact because both sections must hold the same numbers, not merely close
    // ones. It runs to the NB set by the generator and must stay within the arrays' 25 slots.
    void expect_start_equals_mid() const {
        for (int I = 1; I <= r.s.dims.NB; ++I) {
            EXPECT_EQ(a.XBA(I), a.XB(I)) << I;
            EXPECT_EQ(a.YBA(I), a.YB(I)) << I;
        }
    }
};

// The answers give a box 2.0 wide at top and bottom and 1.5 high, with a circle at y_M = 1.0, z_M
// = 0.75 and radius 0.5. The outline is centred on y = 0, so this circle's centre comes out at (0,
// 0.75). The answers to the corner count question follow.
std::vector<std::string> circle_box(std::vector<std::string> count_answers) {
    std::vector<std::string> v = {"2.0", "2.0", "1.5", "1.0,0.75,0.5"};
    v.insert(v.end(), count_answers.begin(), count_answers.end());
    return v;
}

TEST(BoxSection, QuadrilateralVoid) {
    Box b({"1.0", "0.6", "0.8", "", "0.2", "0.15", "0.1", "0.12"});
    EXPECT_EQ(b.r.s.dims.NB, 10);
    // Corners 1 to 4 are the outer contour and 5 closes it; 6 to 9 are the void and 10 closes
    // that. Side thicknesses are taken horizontally from the outer corners: -0.3 + 0.1 = -0.2
    // below, -0.5 + 0.1 = -0.4 above. In z the void runs from 0.2 to 0.8 - 0.15 = 0.65. It starts
    // at the lower left and goes right first, opposite to the outer contour, which goes up first.
    const float c[10][2] = {{-0.3f, 0.8f}, {-0.5f, 0.0f},  {0.5f, 0.0f},   {0.3f, 0.8f},
                            {-0.3f, 0.8f}, {-0.2f, 0.65f}, {0.18f, 0.65f}, {0.38f, 0.2f},
                            {-0.4f, 0.2f}, {-0.2f, 0.65f}};
    for (int I = 1; I <= 10; ++I) b.expect_corner(I, c[I - 1][0], c[I - 1][1], 1e-6);
    b.expect_start_equals_mid();
    EXPECT_EQ(b.r.count(kRefused), 0);  // the empty circle answer is no error
    EXPECT_TRUE(b.r.has(" Eingabe von y_M, z_M und Radius in [m] =>:"));
    EXPECT_TRUE(b.r.has_block({"", " Innenbereich ist ein Viereck.", " Dicke   oben = 0.200 m",
                               " Dicke  unten = 0.150 m", " Dicke  links = 0.100 m",
                               " Dicke rechts = 0.120 m"}));
    EXPECT_TRUE(b.r.has_block({"", " Kastenbreite  oben = 1.000 m", " Kastenbreite unten = 0.600 m",
                               " Kastenhöhe         = 0.800 m"}));
    EXPECT_TRUE(b.r.has("                         10      -0.2000     0.6500"));
    EXPECT_TRUE(b.r.all_read());
}

TEST(BoxSection, CircularVoidByCornerCount) {
    struct Case {
        std::vector<std::string> counts;
        int NB;
        int refusals;
    };
    // NB is 5 outer slots plus n void corners plus 1 closing corner, so 8, 12 and 16 give 14, 18
    // and 22. An empty, zero or negative count means the default of 16 and is no refusal, whereas
    // 7, 19 and unreadable text are asked again.
    const std::vector<Case> cases = {
        {{"8"}, 14, 0},  {{"12"}, 18, 0},     {{""}, 22, 0},         {{"0"}, 22, 0},
        {{"-4"}, 22, 0}, {{"7", "8"}, 14, 1}, {{"19", "12"}, 18, 1}, {{"abc", "16"}, 22, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts.front());
        Box b(circle_box(c.counts));
        EXPECT_EQ(b.r.s.dims.NB, c.NB);
        EXPECT_GE(b.r.s.einaus.KRW, 0);
        EXPECT_EQ(b.r.count(kRefused), c.refusals);
        // The prompt appears once for the first question and once more after each refusal.
        EXPECT_EQ(b.r.count(kCount2), 1 + c.refusals);
        if (c.refusals == 1) {
            EXPECT_TRUE(b.r.has_block(
                {kCount3 + c.counts[0], "", kRefused, kCount1, kCount2, kCount3 + c.counts[1]}));
        }
        // The outer contour and its closing corner.
        b.expect_corner(1, -1.0f, 1.5f);
        b.expect_corner(2, -1.0f, 0.0f);
        b.expect_corner(3, 1.0f, 0.0f);
        b.expect_corner(4, 1.0f, 1.5f);
        EXPECT_EQ(b.a.XB(5), b.a.XB(1));
        EXPECT_EQ(b.a.YB(5), b.a.YB(1));
        // The void ends on its first corner; start and mid section are one.
        EXPECT_EQ(b.a.XB(c.NB), b.a.XB(6));
        EXPECT_EQ(b.a.YB(c.NB), b.a.YB(6));
        b.expect_start_equals_mid();
        // Every void corner lies on the circle around (0, 0.75) of radius 0.5, and
        // those on the lines through the centre exactly so.
        for (int I = 6; I < c.NB; ++I) {
            // The centre has y = 0, so the y coordinate itself is the horizontal distance; only z
            // needs the 0.75 taken off.
            const double dy = static_cast<double>(b.a.XB(I));
            const double dz = static_cast<double>(b.a.YB(I)) - 0.75;
            EXPECT_NEAR(std::sqrt(dy * dy + dz * dz), 0.5, 1e-6) << I;
            // A corner this close to an axis through the centre is meant to lie on it. Sine and
            // cosine in floating point can miss zero by a tiny amount, so the exact comparison
            // catches a leftover that the radius check would tolerate.
            if (std::fabs(dy) < 1e-4) {
                EXPECT_EQ(b.a.XB(I), 0.0f) << I;
            }
            if (std::fabs(dz) < 1e-4) {
                EXPECT_EQ(b.a.YB(I), 0.75f) << I;
            }
        }
        // Corner 6 lies below and left of the centre, z pointing down, and the numbering passes
        // the lowest point next. With 8 corners it is 45 degrees from the lowest point: 0.75 + 0.5
        // * 0.70711 = 1.10355. With 12 it is 30 degrees, y = -0.25. With 16 it is again 45
        // degrees, so the lowest point is corner 8 rather than 7.
        if (c.NB == 14) {
            const float e[8][2] = {
                {-0.35355f, 1.10355f}, {0.0f, 1.25f}, {0.35355f, 1.10355f},  {0.5f, 0.75f},
                {0.35355f, 0.39645f},  {0.0f, 0.25f}, {-0.35355f, 0.39645f}, {-0.5f, 0.75f}};
            for (int k = 0; k < 8; ++k) b.expect_corner(6 + k, e[k][0], e[k][1]);
        } else if (c.NB == 18) {
            b.expect_corner(6, -0.25f, 1.18301f);
            b.expect_corner(7, 0.0f, 1.25f);
            b.expect_corner(8, 0.25f, 1.18301f);
            b.expect_corner(9, 0.43301f, 1.0f);
            b.expect_corner(10, 0.5f, 0.75f);
            b.expect_corner(16, -0.5f, 0.75f);
            b.expect_corner(17, -0.43301f, 1.0f);
        } else {
            b.expect_corner(6, -0.35355f, 1.10355f);
            b.expect_corner(7, -0.19134f, 1.21194f);
            b.expect_corner(8, 0.0f, 1.25f);
            b.expect_corner(12, 0.5f, 0.75f);
            b.expect_corner(16, 0.0f, 0.25f);
            b.expect_corner(20, -0.5f, 0.75f);
        }
    }
}

TEST(BoxSection, TooManyVoidCornersFailTheDimensionCheck) {
    // A count of 20 gets past the question, but 5 + 20 + 1 = 26 exceeds the 25 slots. The dialogue
    // does not ask again; the failure is reported through a negative KRW.
    Box b(circle_box({"20"}));
    EXPECT_TRUE(b.r.has_block({"", " Dimensionierung für Betoneckpunkte überschritten !!",
                               " Vorhanden 26 Eckpunkte, erlaubt sind 25"}));
    EXPECT_LT(b.r.s.einaus.KRW, 0);
    EXPECT_EQ(b.r.s.dims.NB, 26);
    EXPECT_FALSE(b.r.has(std::string(21, ' ') + "KOORDINATEN DES BETONQUERSCHNITTS"));
    // The outer contour is already in the mid section arrays when the check fails, while the void
    // and the copy into the start section have not been written. The loop stops at 25, the last
    // slot, although NB says 26.
    for (int I = 1; I <= 25; ++I) {
        EXPECT_EQ(b.a.XBA(I), 7.0f);
        EXPECT_EQ(b.a.YBA(I), 7.0f);
    }
    b.expect_corner(4, 1.0f, 1.5f);
    EXPECT_EQ(b.a.XB(6), 7.0f);
}

TEST(BoxSection, CircleAnswersThatSelectTheQuadrilateral) {
    // Unreadable: refused once, then the thickness questions. A radius of 0: no refusal.
    for (const char* answer : {"abc", "0.3,0.2,0"}) {
        SCOPED_TRACE(answer);
        Box b({"1.0", "0.6", "0.8", answer, "0.2", "0.15", "0.1", "0.12"});
        const int refusals = std::string(answer) == "abc" ? 1 : 0;
        EXPECT_EQ(b.r.count(kRefused), refusals);
        // The circle question is put once even after a refusal: the dialogue moves on to the
        // thicknesses instead of repeating it.
        EXPECT_EQ(b.r.count_prefix(" Eingabe von y_M"), 1);
        EXPECT_TRUE(b.r.has(" Kastendicke oben in [m] eingeben =>:0.2"));
        EXPECT_EQ(b.r.s.dims.NB, 10);
        EXPECT_TRUE(b.r.all_read());
    }
}

// A radius is a length: a negative one gives the circle of its magnitude, its
// polygon from the corner below and left of the centre, without a refusal.
TEST(BoxSection, NegativeRadiusIsTakenByItsMagnitude) {
    for (const char* count : {"8", "12", "16"}) {
        SCOPED_TRACE(count);
        Box minus({"2.0", "2.0", "1.5", "1.0,0.75,-0.5", count});
        Box plus({"2.0", "2.0", "1.5", "1.0,0.75,0.5", count});
        EXPECT_EQ(minus.r.s.dims.NB, plus.r.s.dims.NB);
        EXPECT_EQ(minus.r.count(kRefused), 0);
        for (int I = 1; I <= plus.r.s.dims.NB; ++I) {
            EXPECT_EQ(minus.a.XB(I), plus.a.XB(I)) << I;
            EXPECT_EQ(minus.a.YB(I), plus.a.YB(I)) << I;
        }
        // Used with its sign, a radius of -0.5 would mirror corner 6 through the centre to the
        // upper right, and both of these signs would flip.
        EXPECT_LT(minus.a.XB(6), 0.0f);  // corner 6 below and left of the centre
        EXPECT_GT(minus.a.YB(6), 0.75f);
        EXPECT_TRUE(minus.r.all_read());
    }
}

TEST(BoxSection, RefusedDimensionsAreAskedAgain) {
    // Three refusals fall on the top width and one on the left thickness, -0.1, which makes four.
    // The empty answer after the height belongs to the circle question and is not among them.
    Box b({"0", "-1", "", "1.0", "0.6", "0.8", "", "0.2", "0.15", "-0.1", "0.1", "0.12"});
    EXPECT_EQ(b.r.count(kRefused), 4);
    EXPECT_EQ(b.r.count_prefix(" Breite oben  in [m] eingeben =>:"), 4);
    EXPECT_EQ(b.r.count_prefix(" Kastendicke links in [m] eingeben =>:"), 2);
    b.expect_corner(6, -0.2f, 0.65f, 1e-6);
}

TEST(CircularVoid, WritesOnlyTheVoidSlots) {
    Script r({});
    input::SectionArrays a;
    a.XB.fill(7.0f);
    a.YB.fill(7.0f);
    // With 5 slots taken and 8 corners asked for, the polygon fills slots 6 to 13 and closes in
    // 14; the slots on either side must keep their 7.
    GEOHKR(r.s, 5, 8, 0.0f, 0.75f, 0.5f, a.XB, a.YB);
    for (int I = 1; I <= 5; ++I) EXPECT_EQ(a.XB(I), 7.0f) << I;
    for (int I = 15; I <= 25; ++I) EXPECT_EQ(a.YB(I), 7.0f) << I;
    EXPECT_NE(a.XB(14), 7.0f);
    input::SectionArrays b;
    b.XB.fill(7.0f);
    b.YB.fill(7.0f);
    // Ten is not a supported corner count, and GEOHKR then leaves every slot as it was.
    GEOHKR(r.s, 5, 10, 0.0f, 0.75f, 0.5f, b.XB, b.YB);
    for (int I = 1; I <= 25; ++I) {
        EXPECT_EQ(b.XB(I), 7.0f) << I;
        EXPECT_EQ(b.YB(I), 7.0f) << I;
    }
}

TEST(BoxSection, EndOfInputAtTheCornerCountAfterARefusal) {
    // The 7 is refused, and the repeated question meets the end of the answers.
    Script r(circle_box({"7"}));
    input::SectionArrays a;
    EXPECT_THROW(GEOHKQ(r.s, 0, a.XBA, a.YBA, a.XB, a.YB), platform::ConsoleEnd);
}

}  // namespace

// Every box the generator writes covers each point of its section once: the
// void runs against the outer contour (quadrilateral voids, circles of 8, 12
// and 16 corners, an off-centre circle, a wide trapezoid).
TEST(BoxSection, GeneratedVoidsRunAgainstTheOuterContour) {
    const std::vector<std::vector<std::string>> answers = {
        {"1.0", "0.6", "0.8", "", "0.2", "0.15", "0.1", "0.12"},
        {"3.0", "1.5", "1.2", "", "0.25", "0.2", "0.3", "0.3"},
        circle_box({"8"}),
        circle_box({"12"}),
        circle_box({""}),
        {"2.0", "1.6", "1.5", "0.7,0.5,0.3", "16"},
    };
    for (const auto& a : answers) {
        // Element 3 is the circle answer, empty for a quadrilateral void; the last element is the
        // corner count for a circle and the right thickness otherwise.
        SCOPED_TRACE(a[3] + " " + a.back());
        Box b(a);
        const int NB = b.r.s.dims.NB;
        // Both checks take the outer contour and the void as one chain of NB corners, closing
        // corners included. A void running in the same direction as the outer contour would count
        // its area twice instead of cancelling it.
        EXPECT_TRUE(outline_runs_clockwise(b.a.XB, b.a.YB, NB));
        EXPECT_EQ(outline_cover(b.a.XB, b.a.YB, NB), OutlineCover::Once);
    }
}
