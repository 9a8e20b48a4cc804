// The beam outline generator as scripted dialogues.
#include "input/geometry/beam_outline.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/errors.hpp"

namespace {

using geometry_test::Script;

// Each refused answer leaves this line in the transcript, so counting it gives the number of
// refusals.
const std::string kRefused = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";

// Building a Beam runs the whole dialogue: the constructor hands the answers to the script, sets
// the corner count and the heading switch and calls GEOBET. A test body therefore finds the
// finished transcript in `r` and the coordinates in `a`. NH is 0 for constant height, which takes
// one height answer, and 1 for a pitched beam, which takes a height at the start and another in
// the middle.
struct Beam {
    Script r;
    input::SectionArrays a;
    Beam(int NB, int NH, int YJTV, std::vector<std::string> answers) : r(std::move(answers)) {
        r.s.dims.NB = NB;
        r.s.steu.YJTV = YJTV;
        // No expected coordinate in these tests is 7, so a slot that still holds it after the call
        // was not written. QBREIT is preset to 9 for the same reason.
        a.XB.fill(7.0f);
        a.YB.fill(7.0f);
        a.XBA.fill(7.0f);
        a.YBA.fill(7.0f);
        for (int w = 1; w <= 10; ++w) r.s.geom.QBREIT(w) = 9.0f;
        GEOBET(r.s, NH, a.XBA, a.YBA, a.XB, a.YB);
    }
    // Start and mid section share their y values, while z may differ: `zmid` is compared with YB
    // and `zstart` with YBA. The loop length comes from `y`, so both z lists must be at least as
    // long.
    void expect_corners(const std::vector<float>& y, const std::vector<float>& zmid,
                        const std::vector<float>& zstart) const {
        for (std::size_t i = 0; i < y.size(); ++i) {
            const int I = static_cast<int>(i) + 1;
            SCOPED_TRACE("corner " + std::to_string(I));
            EXPECT_NEAR(a.XB(I), y[i], 1e-6);
            EXPECT_NEAR(a.XBA(I), y[i], 1e-6);
            EXPECT_NEAR(a.YB(I), zmid[i], 1e-6);
            EXPECT_NEAR(a.YBA(I), zstart[i], 1e-6);
        }
    }
};

// The mid section has its top at z = 0 and its lower edge at 1.2. The start section, 0.8 high,
// shares that lower edge, so its top lies at 1.2 - 0.8 = 0.4. Corner 2, where the haunch meets the
// web, is at 0.15 + 0.05 = 0.2 in the middle and at 0.4 + 0.2 = 0.6 at the start.
TEST(BeamOutline, PitchedTBeamOfTheWorkedExample) {
    Beam b(8, 1, 0, {"1.0", "0.3", "0.15", "0.05", "0.8", "1.2"});
    b.expect_corners({-0.15f, -0.15f, -0.5f, -0.5f, 0.5f, 0.5f, 0.15f, 0.15f},
                     {1.2f, 0.2f, 0.15f, 0.0f, 0.0f, 0.15f, 0.2f, 1.2f},
                     {1.2f, 0.6f, 0.55f, 0.4f, 0.4f, 0.55f, 0.6f, 1.2f});
    const auto lines = b.r.lines();
    // An empty transcript must end the test here, because lines[0] would then be out of range.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " Der Querschnitt hat 8 Eckpunkte.");
    EXPECT_TRUE(b.r.has_block({"", " Obergurt-Breite = 1.000 m", "     Steg-Breite = 0.300 m",
                               " Obergurt-Dicke  = 0.150 m", " Höhe der Voute  = 0.050 m",
                               " Trägerhöhe am Anfang = 0.800 m, in der Mitte = 1.200 m",
                               " Höhendiffenz = 0.400 m"}));
    // A pitched beam's table row holds the corner number, then y and z of the start section, then
    // y and z of the mid section.
    EXPECT_TRUE(b.r.has("              2      -0.1500     0.6000    -0.1500     0.2000"));
    EXPECT_TRUE(b.r.has("              4      -0.5000     0.4000    -0.5000     0.0000"));
    EXPECT_TRUE(b.r.has(" Trägerhöhe  am  Anfang  in [m] eingeben =>:0.8"));
    EXPECT_TRUE(b.r.has(" Trägerhöhe in der Mitte in [m] eingeben =>:1.2"));
    // Only the corners are written: not the count, not the closing slot, not GEOM.
    EXPECT_EQ(b.r.s.dims.NB, 8);
    EXPECT_EQ(b.a.XB(9), 7.0f);
    EXPECT_EQ(b.a.YBA(9), 7.0f);
    for (int w = 1; w <= 10; ++w) EXPECT_EQ(b.r.s.geom.QBREIT(w), 9.0f);
    EXPECT_TRUE(b.r.all_read());
}

TEST(BeamOutline, ConstantHeightTBeamAsksOneHeight) {
    Beam b(8, 0, 0, {"1.0", "0.3", "0.15", "0.05", "0.8"});
    const std::vector<float> z = {0.8f, 0.2f, 0.15f, 0.0f, 0.0f, 0.15f, 0.2f, 0.8f};
    b.expect_corners({-0.15f, -0.15f, -0.5f, -0.5f, 0.5f, 0.5f, 0.15f, 0.15f}, z, z);
    EXPECT_EQ(b.r.count_prefix(" Trägerhöhe"), 2);  // the prompt and the echo
    EXPECT_TRUE(b.r.has(" Trägerhöhe   in [m] eingeben =>:0.8"));
    EXPECT_TRUE(b.r.has(" Trägerhöhe   = 0.800 m"));
    // With a single height the row carries one y, z pair instead of two.
    EXPECT_TRUE(b.r.has("                          1      -0.1500     0.8000"));
}

TEST(BeamOutline, IBeamAsksInOrderAndPlacesTwelveCorners) {
    // From the top, the web begins at 0.15 + 0.05 = 0.2. The bottom flange begins at 1.0 - 0.2 =
    // 0.8, and its haunch reaches up to 0.8 - 0.1 = 0.7.
    Beam b(12, 0, 0, {"0.6", "0.2", "0.4", "0.15", "0.05", "0.2", "0.1", "1.0"});
    const std::vector<std::string> prompts = {
        " Breite für den  Obergurt in [m] eingeben =>:0.6",
        " Breite für den    Steg   in [m] eingeben =>:0.2",
        " Breite für den Untergurt in [m] eingeben =>:0.4",
        " Dicke für den Obergurt ohne Voute in [m] eingeben =>:0.15",
        " Höhe der Voute des Obergurts in [m] eingeben =>:0.05",
        " Dicke für den Untergurt ohne Voute in [m] eingeben =>:0.2",
        " Höhe der Voute des Untergurts in [m] eingeben =>:0.1",
        " Trägerhöhe   in [m] eingeben =>:1.0"};
    int at = 0;
    for (const std::string& p : prompts) {
        const int i = b.r.find(p, at);
        EXPECT_GE(i, at) << p;
        // The position found is the lower bound for the next prompt, so a question asked before
        // its turn fails the check above.
        at = i;
    }
    const std::vector<float> z = {1.0f, 0.8f,  0.7f, 0.2f, 0.15f, 0.0f,
                                  0.0f, 0.15f, 0.2f, 0.7f, 0.8f,  1.0f};
    b.expect_corners({-0.2f, -0.2f, -0.1f, -0.1f, -0.3f, -0.3f, 0.3f, 0.3f, 0.1f, 0.1f, 0.2f, 0.2f},
                     z, z);
}

TEST(BeamOutline, TrapezoidHigherAtTheStart) {
    // The offset is mid height minus start height, 0.8 - 1.2 = -0.4, so the start section's top
    // lies above z = 0 while both lower edges stay at 0.8. The top width is typed first, but the
    // corner list begins at the lower left, at -0.3 / 2 = -0.15.
    Beam b(4, 1, 0, {"0.4", "0.3", "1.2", "0.8"});
    b.expect_corners({-0.15f, -0.2f, 0.2f, 0.15f}, {0.8f, 0.0f, 0.0f, 0.8f},
                     {0.8f, -0.4f, -0.4f, 0.8f});
    EXPECT_TRUE(b.r.has(" Höhendiffenz =-0.400 m"));
    EXPECT_TRUE(b.r.has_block({"", " Breite  oben = 0.400 m", " Breite unten = 0.300 m"}));
}

TEST(BeamOutline, RefusedDimensionsAreAskedAgainAndHaunchesTakeAnyValue) {
    // Empty, zero, negative and unreadable widths; an empty haunch is no haunch.
    Beam b(8, 0, 0, {"", "0", "-1", "abc", "1.0", "0.3", "0.15", "", "0.8"});
    const std::string bro = " Breite für den  Obergurt in [m] eingeben =>:";
    EXPECT_EQ(b.r.count(kRefused), 4);
    for (const char* bad : {"", "0", "-1", "abc"}) {
        EXPECT_TRUE(b.r.has_block({bro + bad, "", kRefused})) << bad;
    }
    EXPECT_TRUE(b.r.has(bro + "1.0"));
    EXPECT_NEAR(b.a.YB(2), 0.15f, 1e-6);
    EXPECT_NEAR(b.a.YB(7), 0.15f, 1e-6);
    EXPECT_NEAR(b.a.XB(3), -0.5f, 1e-6);

    // A negative haunch is taken as typed: 0.15 - 0.02 = 0.13, with no refusal.
    Beam n(8, 0, 0, {"1.0", "0.3", "0.15", "-0.02", "0.8"});
    EXPECT_EQ(n.r.count(kRefused), 0);
    EXPECT_NEAR(n.a.YB(2), 0.13f, 1e-6);
    EXPECT_NEAR(n.a.YBA(7), 0.13f, 1e-6);
}

TEST(BeamOutline, HeadingForTheSiblingProgramByShape) {
    Beam c(8, 0, 1, {"1.0", "0.3", "0.15", "0.05", "0.8"});
    Beam p(8, 1, 1, {"1.0", "0.3", "0.15", "0.05", "0.8", "1.2"});
    const auto lc = c.r.lines();
    const auto lp = p.r.lines();
    // The ranges below reach to begin() + 4, which would pass the end of a shorter transcript.
    ASSERT_GE(lc.size(), 4u);
    ASSERT_GE(lp.size(), 4u);
    // The underline is as long as the title without its leading blank, each umlaut counted as one:
    // 37 here, 35 for the pitched beam.
    EXPECT_EQ(std::vector<std::string>(lc.begin(), lc.begin() + 4),
              (std::vector<std::string>{"", " Eingabe für einen Parallelgurt-Träger",
                                        " " + std::string(37, '='),
                                        " Der Querschnitt hat 8 Eckpunkte."}));
    EXPECT_EQ(std::vector<std::string>(lp.begin(), lp.begin() + 4),
              (std::vector<std::string>{"", " Eingabe für einen Satteldach-Träger",
                                        " " + std::string(35, '='),
                                        " Der Querschnitt hat 8 Eckpunkte."}));
}

TEST(BeamOutline, OtherCornerCountsAreABrokenInvariant) {
    Script r({});
    // Ten corners fit none of the shapes with 4, 8 or 12 corners. The script holds no answers, so
    // the exception has to come before any question is read.
    r.s.dims.NB = 10;
    input::SectionArrays a;
    EXPECT_THROW(GEOBET(r.s, 0, a.XBA, a.YBA, a.XB, a.YB), InternalError);
}

TEST(BeamOutline, EndOfInputInsideAReaskLeavesTheRoutine) {
    // "1.0" settles the top width and "x" is refused; the repeated question then finds no answer
    // left, and ConsoleEnd passes up through GEOBET.
    Script r({"1.0", "x"});
    r.s.dims.NB = 8;
    input::SectionArrays a;
    EXPECT_THROW(GEOBET(r.s, 0, a.XBA, a.YBA, a.XB, a.YB), platform::ConsoleEnd);
}

}  // namespace
