// The torsion of a section does not depend on where it lies: a quadrilateral, a
// haunched T, an inverted T and an I section, uncracked and with a compressed
// body, at the origin and moved towards the coordinate bound of 10 km, get the
// same constants, the same split into parts and the same shear centres
// relative to the section. The dimensions are multiples of 1/32 m, which
// single precision holds exactly up to 16 km, so the moved section is the same
// section.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/torsion/body_resistance.hpp"
#include "analysis/torsion/by_parts.hpp"
#include "fd_torsion.hpp"
#include "torsion_harness.hpp"

namespace {

using torsion_test::Corner;
using torsion_test::Harness;

struct Result {
    float TW[3];
    float XM[3], YM[3];
    float ZN[3];
    bool not_possible;  // reported as not computable, without a value
};

void load(AnalysisState& s, const std::vector<Corner>& outline, int KOPFST, float dy, float dz) {
    rec::KOTO& k = s.koto;
    int i = 0;
    for (const Corner& c : outline) {
        ++i;
        k.XR(i) = c.y + dy;
        k.YR(i) = c.z + dz;
    }
    k.NN = i;
    k.KOPFST = KOPFST;
    s.dims.NB = i;
    s.steu.DIFZ = 10.0f;
    s.steu.FAKZ = 1000.0f;
    s.werk.EB = 3.0e7f;
    s.werk.B(1) = 2.8e7f;
}

Result result(const AnalysisState& s) {
    Result r{};
    for (int k = 1; k <= 3; ++k) {
        r.TW[k - 1] = s.tost.TW(k);
        r.XM[k - 1] = s.towe.XMM(k);
        r.YM[k - 1] = s.towe.YMM(k);
        r.ZN[k - 1] = s.towe.ZN(k);
    }
    return r;
}

// The whole section without strains.
Result uncracked(const std::vector<Corner>& outline, int KOPFST, float dy, float dz) {
    Harness h;
    AnalysisState& s = h.s();
    load(s, outline, KOPFST, dy, dz);
    Arr1<float, 51> XB{"XB"}, YB{"YB"};
    for (int i = 1; i <= s.koto.NN; ++i) {
        XB(i) = s.koto.XR(i);
        YB(i) = s.koto.YR(i);
    }
    Arr1<float, 55> XD{"XD"}, YD{"YD"};
    int KTO = 0, KTW = 0, KOMPLETT = 0;
    TORWID_0(s, 1, 0, KTO, KTW, XB, YB, XD, YD, 0.0f, 0.0f, 0.0f, 0.0f, KOMPLETT);
    EXPECT_GT(s.einaus.NDA, 0);
    return result(s);
}

// A compressed body below the level `na` (not turned: the ordinates are z).
Result cracked(const std::vector<Corner>& outline, const std::vector<Corner>& body, int KOPFST,
               int LUMK, float na, float dy, float dz) {
    Harness h;
    AnalysisState& s = h.s();
    load(s, outline, KOPFST, dy, dz);
    rec::KOTO& k = s.koto;
    int i = 0;
    for (const Corner& c : body) {
        ++i;
        k.XT(i) = c.y + dy;
        k.YT(i) = c.z + dz;
        s.aldi.YBD(i) = c.z + dz;
    }
    k.NND = i;
    s.dims.ND = i;
    s.verf.DY = na + dz;
    s.verf.AE = LUMK > 0 ? 0.002f : -0.002f;
    int KOMPLETT = 0;
    TORWID_2(s, LUMK, 0, na + dz, KOMPLETT);
    EXPECT_GT(s.einaus.NDA, 0);
    return result(s);
}

void same_result(const Result& a, const Result& b, float dy, float dz, const std::string& what) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(what + " part " + std::to_string(k + 1));
        EXPECT_NEAR(b.TW[k], a.TW[k], 0.001f * std::fabs(a.TW[k]));
        EXPECT_EQ(b.ZN[k], a.ZN[k]);
        if (a.TW[k] > 0.0f) {
            // Relative to the section, to the grid of single precision there.
            EXPECT_NEAR(b.XM[k] - dy, a.XM[k], 0.002f);
            EXPECT_NEAR(b.YM[k] - dz, a.YM[k], 0.002f);
        }
    }
}

// A haunched T: flange 1.3125 x 0.15625 with haunches to 0.3125, web 0.3125 wide.
const std::vector<Corner> kHaunchedT = {{0.5f, 1.0f},       {0.5f, 0.3125f}, {0.0f, 0.15625f},
                                        {0.0f, 0.0f},       {1.3125f, 0.0f}, {1.3125f, 0.15625f},
                                        {0.8125f, 0.3125f}, {0.8125f, 1.0f}};
// An inverted T: bottom flange 1.0 x 0.25, web 0.25 x 0.75.
const std::vector<Corner> kInvertedT = {{0.0f, 1.0f},   {0.0f, 0.75f},  {0.375f, 0.75f},
                                        {0.375f, 0.0f}, {0.625f, 0.0f}, {0.625f, 0.75f},
                                        {1.0f, 0.75f},  {1.0f, 1.0f}};
// An I section: top flange 0.75 x 0.1875, web 0.1875, bottom flange 0.5 x 0.25.
const std::vector<Corner> kI = {{0.125f, 1.25f},     {0.125f, 1.0f},   {0.28125f, 1.0f},
                                {0.28125f, 0.1875f}, {0.0f, 0.1875f},  {0.0f, 0.0f},
                                {0.75f, 0.0f},       {0.75f, 0.1875f}, {0.46875f, 0.1875f},
                                {0.46875f, 1.0f},    {0.625f, 1.0f},   {0.625f, 1.25f}};
// A quadrilateral, not a rectangle.
const std::vector<Corner> kQuad = {{0.0f, 0.75f}, {0.125f, 0.0f}, {1.0f, 0.0f}, {0.875f, 0.5f}};

const float kMoves[][2] = {{-8000.0f, 9000.0f}, {9984.0f, -9984.0f}, {-9984.0f, -9984.0f}};

}  // namespace

TEST(TorsionPosition, UncrackedSectionsGetTheSameConstantsAnywhere) {
    struct Case {
        const char* name;
        const std::vector<Corner>& outline;
        int KOPFST;
    };
    const Case cases[] = {{"haunched T", kHaunchedT, 0},
                          {"inverted T", kInvertedT, 1},
                          {"I", kI, 0},
                          {"quadrilateral", kQuad, 0}};
    for (const Case& c : cases) {
        const Result at = uncracked(c.outline, c.KOPFST, 0.0f, 0.0f);
        EXPECT_GT(at.TW[0] + at.TW[1] + at.TW[2], 0.0f) << c.name;
        for (const auto& m : kMoves) {
            same_result(at, uncracked(c.outline, c.KOPFST, m[0], m[1]), m[0], m[1], c.name);
        }
    }
}

TEST(TorsionPosition, CompressedBodiesGetTheSameConstantsAnywhere) {
    struct Case {
        const char* name;
        const std::vector<Corner>& outline;
        std::vector<Corner> body;
        int KOPFST, LUMK;
        float na;
    };
    const Case cases[] = {
        // The haunched T compressed down into its web at z 0.5.
        {"haunched T, web",
         kHaunchedT,
         {{0.5f, 0.5f},
          {0.5f, 0.3125f},
          {0.0f, 0.15625f},
          {0.0f, 0.0f},
          {1.3125f, 0.0f},
          {1.3125f, 0.15625f},
          {0.8125f, 0.3125f},
          {0.8125f, 0.5f}},
         0,
         0,
         0.5f},
        // Its flange alone, down to z 0.125.
        {"haunched T, flange",
         kHaunchedT,
         {{0.0f, 0.125f}, {0.0f, 0.0f}, {1.3125f, 0.0f}, {1.3125f, 0.125f}},
         0,
         0,
         0.125f},
        // The inverted T hogging: its bottom flange and web up to z 0.5.
        {"inverted T",
         kInvertedT,
         {{0.0f, 1.0f},
          {0.0f, 0.75f},
          {0.375f, 0.75f},
          {0.375f, 0.5f},
          {0.625f, 0.5f},
          {0.625f, 0.75f},
          {1.0f, 0.75f},
          {1.0f, 1.0f}},
         1,
         1,
         0.5f},
        // The I section sagging, down to z 0.5.
        {"I",
         kI,
         {{0.28125f, 0.5f},
          {0.28125f, 0.1875f},
          {0.0f, 0.1875f},
          {0.0f, 0.0f},
          {0.75f, 0.0f},
          {0.75f, 0.1875f},
          {0.46875f, 0.1875f},
          {0.46875f, 0.5f}},
         0,
         0,
         0.5f},
        // The quadrilateral, down to z 0.375.
        {"quadrilateral",
         kQuad,
         {{0.0625f, 0.375f}, {0.125f, 0.0f}, {1.0f, 0.0f}, {0.90625f, 0.375f}},
         0,
         0,
         0.375f},
    };
    for (const Case& c : cases) {
        const Result at = cracked(c.outline, c.body, c.KOPFST, c.LUMK, c.na, 0.0f, 0.0f);
        EXPECT_GT(at.TW[0] + at.TW[1] + at.TW[2], 0.0f) << c.name;
        for (const auto& m : kMoves) {
            same_result(at, cracked(c.outline, c.body, c.KOPFST, c.LUMK, c.na, m[0], m[1]), m[0],
                        m[1], c.name);
        }
    }
}

// Thin bodies far out are read as near the origin: the level and rectangle
// tests are taken to the body's own thickness, not to the section's size (at
// 10 km a share of 1e-3 of a 5 m section is 5 mm, a quarter of a 20 mm body).
// The coordinates are multiples of 1/1024 m, which single precision holds
// exactly up to 16 km.
TEST(TorsionPosition, ThinBodiesFarOutAreReadAsNearTheOrigin) {
    constexpr float u = 1.0f / 1024.0f;
    // A wall 5 m long and 0.1875 m thick lying on its side, cracked down to a
    // strip 20 to 22 mm thick that tapers by 2 mm over its length: no
    // rectangle.
    const std::vector<Corner> wall = {{0.0f, 0.1875f}, {0.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 0.1875f}};
    const std::vector<Corner> strip = {{0.0f, 22 * u}, {0.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 20 * u}};
    // A flange 3 m wide of an I section, cracked down to 18 mm with a web
    // piece: the flange underside falls by 1 mm towards the web.
    const std::vector<Corner> flange = {{1.25f, 48 * u}, {1.25f, 19 * u}, {0.0f, 18 * u},
                                        {0.0f, 0.0f},    {3.0f, 0.0f},    {3.0f, 18 * u},
                                        {1.5f, 19 * u},  {1.5f, 48 * u}};
    const std::vector<Corner> i_section = {
        {1.0f, 2.0f}, {1.0f, 1.75f}, {1.25f, 1.75f}, {1.25f, 0.25f}, {0.0f, 0.25f}, {0.0f, 0.0f},
        {3.0f, 0.0f}, {3.0f, 0.25f}, {1.5f, 0.25f},  {1.5f, 1.75f},  {2.0f, 1.75f}, {2.0f, 2.0f}};
    // The top flange of the I alone, cracked down to 18 to 20 mm.
    const std::vector<Corner> flange_strip = {
        {0.0f, 20 * u}, {0.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 18 * u}};
    struct Case {
        const char* name;
        const std::vector<Corner>& outline;
        const std::vector<Corner>& body;
        float na, thickness;
    };
    const Case cases[] = {{"wall strip", wall, strip, 22 * u, 21 * u},
                          {"flange strip", i_section, flange_strip, 20 * u, 19 * u},
                          {"flange with web piece", i_section, flange, 48 * u, 18 * u}};
    const float moves[][2] = {{-9984.0f, 9984.0f}, {9984.0f, -9984.0f}, {-9999.0f, 9994.0f}};
    for (const Case& c : cases) {
        const Result at = cracked(c.outline, c.body, 0, 0, c.na, 0.0f, 0.0f);
        ASSERT_GT(at.TW[0], 0.0f) << c.name;
        for (const auto& m : moves) {
            const Result far = cracked(c.outline, c.body, 0, 0, c.na, m[0], m[1]);
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(m[0]));
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(far.TW[k], at.TW[k], 0.005f * std::fabs(at.TW[k]));
                EXPECT_EQ(far.ZN[k], at.ZN[k]);
                if (at.TW[k] > 0.0f) {
                    // Within 1 % of the body's thickness, plus the spacing of
                    // single precision there (1/1024 m), which holds the
                    // shear centre's coordinates.
                    EXPECT_NEAR(far.XM[k] - m[0], at.XM[k], 0.01f * c.thickness + u);
                    EXPECT_NEAR(far.YM[k] - m[1], at.YM[k], 0.01f * c.thickness + u);
                }
            }
        }
    }
}

namespace {

// A body corner with its ordinate across the neutral axis.
struct BodyCorner {
    float y, z, h;
};

// The split of a body given as the equilibrium hands it over, relative to the
// first outline corner.
Result split(const std::vector<Corner>& outline, int KOPFST, int LUMK,
             const std::vector<BodyCorner>& body, float DY) {
    Harness h;
    AnalysisState& s = h.s();
    load(s, outline, KOPFST, 0.0f, 0.0f);
    rec::KOTO& k = s.koto;
    int i = 0;
    for (const BodyCorner& c : body) {
        ++i;
        k.XT(i) = c.y;
        k.YT(i) = c.z;
        s.aldi.YBD(i) = c.h;
    }
    k.NND = i;
    s.dims.ND = i;
    s.verf.DY = DY;
    s.verf.AE = -0.002f;
    int KOMPLETT = 0;
    TORWID_2(s, LUMK, 0, DY, KOMPLETT);
    Result r = result(s);
    r.not_possible = h.screen().find("NICHT MÖGLICH") != std::string::npos &&
                     r.TW[0] + r.TW[1] + r.TW[2] == 0.0f;
    // Only a body reported as not computable ends the pass.
    if (!r.not_possible) {
        EXPECT_GT(s.einaus.NDA, 0);
    }
    return r;
}

}  // namespace

// An inverted T whose right flange top rises by 0.059 m over 3.05 m to the tip,
// and the body of one state (axis from the web's left side just above the left
// flange top to the flange bottom at y 3.22) as handed over far out and moved
// back: its web piece is the web with the thin haunch above the left flange
// top's level beside it.
const std::vector<Corner> kHaunchedInvertedT = {{0.0f, 0.0f},
                                                {0.0f, -0.266113281f},
                                                {0.544921875f, -0.266113281f},
                                                {0.544921875f, -0.981933594f},
                                                {0.785888672f, -0.981933594f},
                                                {0.785888672f, -0.331054688f},
                                                {3.83300781f, -0.271972656f},
                                                {3.83300781f, 0.0f}};
const std::vector<BodyCorner> kWebAndHaunchFar = {
    {0.544921875f, -0.275189906f, 0.354771972f},  {0.544921756f, -0.981933594f, -0.34826079f},
    {0.785888672f, -0.981933594f, -0.372921914f}, {0.785888672f, -0.331054688f, 0.274539411f},
    {3.83300781f, -0.271972656f, 0.0214618891f},  {3.83300781f, 5.96046448e-08f, 0.292006493f},
    {3.21971846f, 2.98023224e-08f, 0.354771972f}};
const std::vector<BodyCorner> kWebAndHaunchBack = {{0.544921756f, -0.275189519f, 0.355015099f},
                                                   {0.544921875f, -0.981933594f, -0.34801805f},
                                                   {0.785888672f, -0.981933594f, -0.372679144f},
                                                   {0.785888672f, -0.331054688f, 0.274782151f},
                                                   {3.83300781f, -0.271972656f, 0.0217049271f},
                                                   {3.83300781f, 0.0f, 0.292249531f},
                                                   {3.21971703f, 0.0f, 0.355015099f}};

// The web piece of that body keeps its web: the trimming of a web that the
// solution does not resolve takes a sliver at a sharp corner, not the web's
// side (which left a 0.03 m strip off the web far out, 0.73 times the piece's
// finite-difference constant) nor the web itself (which left the haunch alone
// moved back, 0.03 times). Both within 5 % of the finite-difference constant of
// the web piece cut at the left flange top's level.
TEST(TorsionPosition, WebBesideAThinHaunchKeepsItsWebWhenTrimmed) {
    const double fd = torsion_test::fd_torsion_constant({{0.5449, -0.2752},
                                                         {0.5449, -0.9819},
                                                         {0.7859, -0.9819},
                                                         {0.7859, -0.3311},
                                                         {3.833, -0.27197},
                                                         {3.833, -0.266113},
                                                         {0.6332, -0.266113}},
                                                        20);
    for (const auto* body : {&kWebAndHaunchFar, &kWebAndHaunchBack}) {
        const Result r = split(kHaunchedInvertedT, 1, 0, *body, (*body)[0].h);
        EXPECT_NEAR(r.TW[1], fd, 0.05 * fd);
    }
}

// One deformation state of inverted T and I sections (corners typed to three
// decimals), as the equilibrium hands its body over with the section far out
// and with the same stored corners moved back near the origin: a crossing point
// or corner on the level of a flange top, or at the end of a web side, stands a
// last digit above the level at one place and below it at the other. Each pair
// is split alike and gets the same constants: the inverted T's body in its
// flange is one part; the I's bodies that start on the tip's top are split as
// bodies starting inside the flange, or, when they do not end on its underside,
// as bodies starting above it; a corner at the web's foot is not also
// counted as one between the web's ends; where the axis passes within a
// fraction of a millimetre of the inverted T's web corner at the flange top,
// the web and flange pieces end at that corner; an I's body whose last corner
// lies on the top flange's underside ends there (it is not read as one above
// it, which found no split); the trims of a web triangle under an I's body on
// its lower side go up to the web's whole width at both places.
TEST(TorsionPosition, ACrossingOnAFlangeTopIsReadAlikeWhicheverSideItsLastDigitFalls) {
    struct Case {
        const char* what;
        std::vector<Corner> outline;
        int KOPFST, LUMK;
        std::vector<BodyCorner> a;
        float DYa;
        std::vector<BodyCorner> b;
        float DYb;
        bool reported = false;  // no value at either place, but the report
    };
    const std::vector<Corner> i227 = {{0.0f, 0.0f},
                                      {0.0f, -0.145996094f},
                                      {0.807128906f, -0.145996094f},
                                      {0.807128906f, -1.79199219f},
                                      {-2.07519531f, -1.84399414f},
                                      {-2.07519531f, -2.04296875f},
                                      {1.64794922f, -2.04296875f},
                                      {1.64794922f, -1.91992188f},
                                      {1.14892578f, -1.91992188f},
                                      {1.14892578f, -0.184936523f},
                                      {1.46386719f, -0.184936523f},
                                      {1.46386719f, 0.0f}};
    const std::vector<Corner> i267 = {{0.0f, 0.0f},
                                      {0.0f, -0.177246094f},
                                      {0.433105469f, -0.177246094f},
                                      {0.433105469f, -1.86914062f},
                                      {0.200195312f, -2.01025391f},
                                      {0.200195312f, -2.18701172f},
                                      {2.68701172f, -2.18701172f},
                                      {2.68701172f, -1.91015625f},
                                      {0.828125f, -1.91015625f},
                                      {0.828125f, -0.186035156f},
                                      {1.14599609f, -0.186035156f},
                                      {1.14599609f, 0.0f}};
    const Case cases[] = {
        {"inverted T, body in the flange (torsion_states/invt_far.TVN, load case 4)",
         {{0.0f, 0.0f},
          {0.0f, -0.145996094f},
          {0.232910156f, -0.230957031f},
          {0.232910156f, -1.75195312f},
          {0.517089844f, -1.75195312f},
          {0.508789062f, -0.341796875f},
          {1.81103516f, -0.341796875f},
          {1.81103516f, 0.0f}},
         1,
         1,
         {{0.51795572f, -0.341796875f, 0.196644321f},
          {1.81103516f, -0.341796875f, -1.0288552f},
          {1.81103504f, 0.0f, -1.13790607f},
          {0.402891159f, 0.0f, 0.196644321f}},
         0.196644321f,
         {{0.51795578f, -0.341796994f, 0.196875587f},
          {1.81103516f, -0.341796875f, -1.02862382f},
          {1.81103516f, -5.96046448e-08f, -1.13767481f},
          {0.402891159f, 0.0f, 0.196875587f}},
         0.196875587f},
        {"I, body from the tip's top over web and top flange",
         i227,
         0,
         0,
         {{0.13352716f, -0.145996034f, -0.28118661f},
          {0.807129025f, -0.145996094f, -0.95294261f},
          {0.807129025f, -1.79199231f, -1.07471371f},
          {0.0103549659f, -1.8063674f, -0.28118661f},
          {-0.00719694793f, -2.04296875f, -0.28118661f},
          {1.64794934f, -2.04296875f, -1.93179727f},
          {1.64794934f, -1.91992188f, -1.92269421f},
          {1.1489259f, -1.91992188f, -1.42503822f},
          {1.1489259f, -0.184936464f, -1.29668367f},
          {1.46386719f, -0.184936464f, -1.610762f},
          {1.46386731f, 0.0f, -1.59708035f},
          {0.144357651f, 0.0f, -0.28118661f}},
         -0.28118661f,
         {{0.133527279f, -0.145996153f, -0.281430095f},
          {0.807128787f, -0.145996153f, -0.953185797f},
          {0.807128787f, -1.79199219f, -1.07495713f},
          {0.0103549063f, -1.8063674f, -0.281430095f},
          {-0.00719705224f, -2.04296875f, -0.281430095f},
          {1.6479491f, -2.04296875f, -1.93204069f},
          {1.64794898f, -1.91992188f, -1.92293763f},
          {1.14892554f, -1.91992188f, -1.42528164f},
          {1.14892566f, -0.184936523f, -1.29692686f},
          {1.46386719f, -0.184936523f, -1.61100531f},
          {1.46386719f, 0.0f, -1.59732366f},
          {0.1443578f, 0.0f, -0.281430095f}},
         -0.281430095f},
        {"I on its lower side, body from the tip's top with a piece of the top flange",
         i267,
         0,
         1,
         {{0.396827698f, -0.177246153f, 0.177062079f},
          {0.43310529f, -0.177246094f, 0.148563564f},
          {0.43310535f, -0.223302305f, 0.177062079f},
          {1.97988236f, -2.18701172f, 0.177062079f},
          {2.68701172f, -2.18701172f, -0.378435552f},
          {2.68701172f, -1.91015613f, -0.549747169f},
          {1.76180851f, -1.91015625f, 0.177062079f},
          {0.828125f, -0.724799156f, 0.177062079f},
          {0.828124881f, -0.186035156f, -0.156312376f},
          {1.14599609f, -0.186035097f, -0.406021476f},
          {1.14599597f, 0.0f, -0.521135628f},
          {0.257214189f, 1.1920929e-07f, 0.177062079f}},
         0.177062079f,
         {{0.396827459f, -0.177246034f, 0.176719382f},
          {0.433105469f, -0.177246034f, 0.148220539f},
          {0.433105528f, -0.223302841f, 0.176719382f},
          {1.97988224f, -2.18701172f, 0.176719382f},
          {2.68701172f, -2.18701172f, -0.378778219f},
          {2.68701172f, -1.91015637f, -0.550089896f},
          {1.7618084f, -1.91015625f, 0.176719382f},
          {0.82812494f, -0.724799395f, 0.176719382f},
          {0.828125f, -0.186035156f, -0.156655282f},
          {1.14599609f, -0.186035156f, -0.406364352f},
          {1.14599609f, 0.0f, -0.521478534f},
          {0.25721395f, 1.1920929e-07f, 0.176719382f}},
         0.176719382f},
        {"I on its lower side, body down the web's right side to the bottom flange",
         {{0.0f, 0.0f},
          {0.0f, -0.100952148f},
          {0.604980469f, -0.100952148f},
          {0.604980469f, -2.32995605f},
          {-1.33886719f, -2.32995605f},
          {-1.33886719f, -2.45495605f},
          {2.15283203f, -2.45495605f},
          {2.15283203f, -2.29699707f},
          {0.810058594f, -2.29699707f},
          {0.810058594f, -0.283935547f},
          {1.94091797f, -0.283935547f},
          {1.94091797f, 0.0f}},
         0,
         1,
         {{0.798034012f, -2.45495605f, -0.352169394f},
          {2.15283203f, -2.45495605f, -1.70628595f},
          {2.15283203f, -2.29699707f, -1.71129537f},
          {0.810058594f, -2.29699707f, -0.369197369f},
          {0.810058594f, -0.283935547f, -0.433038503f},
          {1.94091809f, -0.283935547f, -1.5633291f},
          {1.94091809f, 0.0f, -1.57233369f},
          {0.720139682f, -1.1920929e-07f, -0.352169394f}},
         -0.352169394f,
         {{0.798033953f, -2.45495605f, -0.3519274f},
          {2.15283203f, -2.45495605f, -1.70604396f},
          {2.15283203f, -2.29699707f, -1.71105337f},
          {0.810058594f, -2.29699707f, -0.368955404f},
          {0.810058594f, -0.283935606f, -0.432796299f},
          {1.94091797f, -0.283935606f, -1.56308687f},
          {1.94091809f, 1.1920929e-07f, -1.57209146f},
          {0.720139861f, 1.1920929e-07f, -0.3519274f}},
         -0.3519274f},
        {"inverted T, axis through the web's corner at the flange top",
         {{0.0f, 0.0f},
          {0.0f, -0.149902344f},
          {0.812988281f, -0.149902344f},
          {0.812988281f, -1.98681641f},
          {1.07080078f, -1.98681641f},
          {1.07080078f, -0.149902344f},
          {2.36669922f, -0.149902344f},
          {2.36669922f, 0.0f}},
         1,
         0,
         {{0.812988281f, -1.48091543f, 0.270813882f},
          {0.812988281f, -1.98681641f, 0.174709588f},
          {1.07080078f, -1.98681641f, -0.0784082711f},
          {1.07080078f, -0.149902403f, 0.270543963f},
          {2.36669922f, -0.149902463f, -1.00175691f},
          {2.36669922f, -1.1920929e-07f, -0.973280489f},
          {1.09953046f, -5.96046448e-08f, 0.270813882f}},
         0.270813882f,
         {{0.812988281f, -1.48091614f, 0.271007121f},
          {0.812988281f, -1.98681641f, 0.174903035f},
          {1.07080078f, -1.98681641f, -0.078214854f},
          {1.07080078f, -0.149902284f, 0.270737201f},
          {2.36669922f, -0.149902344f, -1.00156379f},
          {2.36669922f, 1.1920929e-07f, -0.973087311f},
          {1.09953046f, 5.96046448e-08f, 0.271007121f}},
         0.271007121f},
        {"I, body from the tip's top over web and top flange to the other tip's side",
         {{0.0f, 0.0f},
          {0.0f, -0.182006836f},
          {1.12597656f, -0.182006836f},
          {1.12597656f, -0.809936523f},
          {-0.192382812f, -0.809936523f},
          {-0.192382812f, -1.07897949f},
          {1.99169922f, -1.07897949f},
          {1.99169922f, -0.822998047f},
          {1.3828125f, -0.822998047f},
          {1.3828125f, -0.226928711f},
          {2.06494141f, -0.226928711f},
          {2.06494141f, 0.0f}},
         0,
         0,
         {{1.00893843f, -0.182006866f, 0.355166018f},
          {1.12597656f, -0.182006836f, 0.351764172f},
          {1.12597656f, -0.809936523f, -0.275900185f},
          {-0.192382693f, -0.809936523f, -0.237580538f},
          {-0.192382812f, -1.07897949f, -0.50650984f},
          {1.9916991f, -1.07897949f, -0.569992721f},
          {1.99169922f, -0.822998047f, -0.314119458f},
          {1.3828125f, -0.822998047f, -0.296421438f},
          {1.3828125f, -0.226928741f, 0.299396038f},
          {2.06494141f, -0.226928771f, 0.279569149f},
          {2.06494141f, -0.151299953f, 0.355166018f}},
         0.355166018f,
         {{1.00894189f, -0.182006836f, 0.355219841f},
          {1.12597656f, -0.182006836f, 0.351818085f},
          {1.12597656f, -0.809936523f, -0.275846303f},
          {-0.192382693f, -0.809936523f, -0.237526566f},
          {-0.192382693f, -1.07897949f, -0.506455839f},
          {1.99169922f, -1.07897949f, -0.569938898f},
          {1.99169922f, -0.822998047f, -0.314065576f},
          {1.3828125f, -0.822998047f, -0.296367526f},
          {1.3828125f, -0.226928711f, 0.29944995f},
          {2.06494141f, -0.226928681f, 0.279623032f},
          {2.06494117f, -0.151299924f, 0.355219841f}},
         0.355219841f},
        {"I, axis from the top flange's end to its underside beside the web",
         {{0.0f, 0.0f},
          {0.0f, -0.209960938f},
          {0.306152344f, -0.209960938f},
          {0.306152344f, -0.793945312f},
          {-0.0258789062f, -0.894042969f},
          {-0.0258789062f, -1.05517578f},
          {2.30712891f, -1.05517578f},
          {2.30712891f, -0.844238281f},
          {0.716064453f, -0.844238281f},
          {0.716064453f, -0.250976562f},
          {1.47314453f, -0.250976562f},
          {1.47314453f, 0.0f}},
         0,
         0,
         {{-1.1920929e-07f, -0.0960146487f, 0.219331682f},
          {0.0f, -0.209960938f, 0.107248589f},
          {0.306152284f, -0.209960938f, 0.162386179f},
          {0.306152344f, -0.793945312f, -0.412049234f},
          {-0.0258789062f, -0.894043028f, -0.570308506f},
          {-0.0258789062f, -1.05517578f, -0.728806555f},
          {2.30712891f, -1.05517578f, -0.308635294f},
          {2.30712891f, -0.844238281f, -0.101146951f},
          {0.716064453f, -0.844238281f, -0.387695283f},
          {0.716064453f, -0.250976533f, 0.19586578f},
          {0.846359253f, -0.250976562f, 0.219331682f}},
         0.219331682f,
         {{-1.1920929e-07f, -0.0960145891f, 0.219091609f},
          {0.0f, -0.209960938f, 0.107008457f},
          {0.306152344f, -0.209960938f, 0.162146032f},
          {0.306152344f, -0.793945312f, -0.412289381f},
          {-0.0258790255f, -0.894042969f, -0.570548594f},
          {-0.0258789062f, -1.05517578f, -0.729046643f},
          {2.30712891f, -1.05517578f, -0.308875501f},
          {2.30712891f, -0.844238281f, -0.101387128f},
          {0.716064453f, -0.844238281f, -0.38793543f},
          {0.716064453f, -0.250976562f, 0.195625633f},
          {0.84635967f, -0.250976533f, 0.219091609f}},
         0.219091609f},
        // The trims of the web triangle reach its whole width without a
        // solution: at both places the body is reported, not valued from a
        // trim that leaves a line.
        {"I on its lower side, axis down the web from the top to the bottom flange",
         {{0.0f, 0.0f},
          {0.0f, -0.232910156f},
          {0.366943359f, -0.232910156f},
          {0.353027344f, -1.203125f},
          {-0.0471191406f, -1.31494141f},
          {-0.0471191406f, -1.47509766f},
          {1.51196289f, -1.47509766f},
          {1.51196289f, -1.27294922f},
          {0.718994141f, -1.27294922f},
          {0.732910156f, -0.270019531f},
          {1.91894531f, -0.270019531f},
          {1.91894531f, 0.0f}},
         0,
         1,
         {{0.429925382f, -1.47509766f, 0.51868093f},
          {1.51196289f, -1.47509766f, -0.563191056f},
          {1.51196289f, -1.27294922f, -0.56672591f},
          {0.718994081f, -1.27294922f, 0.226121619f},
          {0.732910156f, -0.270019531f, 0.19467023f},
          {1.91894531f, -0.270019561f, -0.991183579f},
          {1.91894531f, 0.0f, -0.995905221f},
          {0.404127598f, 1.1920929e-07f, 0.51868093f}},
         0.51868093f,
         {{0.429924965f, -1.47509766f, 0.518807709f},
          {1.51196289f, -1.47509766f, -0.563064814f},
          {1.51196289f, -1.27294922f, -0.566599607f},
          {0.718994141f, -1.27294922f, 0.226247877f},
          {0.732910156f, -0.270019501f, 0.194796592f},
          {1.91894531f, -0.270019472f, -0.991057277f},
          {1.91894531f, 0.0f, -0.995778859f},
          {0.404127181f, 0.0f, 0.518807709f}},
         0.518807709f,
         true},
        {"inverted T, web beside a long thin haunch of the flange", kHaunchedInvertedT, 1, 0,
         kWebAndHaunchFar, 0.354771972f, kWebAndHaunchBack, 0.355015099f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result a = split(c.outline, c.KOPFST, c.LUMK, c.a, c.DYa);
        const Result b = split(c.outline, c.KOPFST, c.LUMK, c.b, c.DYb);
        const float sum = a.TW[0] + a.TW[1] + a.TW[2];
        EXPECT_EQ(b.not_possible, a.not_possible);
        EXPECT_EQ(a.not_possible, c.reported);
        if (!c.reported) {
            EXPECT_GT(sum, 0.0f);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.TW[k], a.TW[k], 0.005f * sum) << "part " << k + 1;
            EXPECT_EQ(b.ZN[k], a.ZN[k]) << "part " << k + 1;
        }
    }
}
