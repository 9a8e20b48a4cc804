// Deletion and insertion of corner points, with the I to T and T to I conversions.
#include "input/geometry/corner_change.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"

namespace {

using geometry_test::Script;
using Corners = std::vector<std::pair<float, float>>;

const std::string kRefused = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";

// The generated I beam: top width 1.0, web 0.3, bottom width 0.6, flanges 0.15
// thick with haunches of 0.05, height 1.2.
const Corners kIBeam = {{-0.3f, 1.2f},  {-0.3f, 1.05f}, {-0.15f, 1.0f}, {-0.15f, 0.2f},
                        {-0.5f, 0.15f}, {-0.5f, 0.0f},  {0.5f, 0.0f},   {0.5f, 0.15f},
                        {0.15f, 0.2f},  {0.15f, 1.0f},  {0.3f, 1.05f},  {0.3f, 1.2f}};
// The T beam of height 1.2 with a 1.0 wide top flange and a 0.3 wide web.
const Corners kTBeam = {{-0.15f, 1.2f}, {-0.15f, 0.2f}, {-0.5f, 0.15f}, {-0.5f, 0.0f},
                        {0.5f, 0.0f},   {0.5f, 0.15f},  {0.15f, 0.2f},  {0.15f, 1.2f}};

// Corner i at (i, 10 i), for i = 1 to n.
Corners numbered(int n) {
    Corners c;
    for (int i = 1; i <= n; ++i) c.emplace_back(float(i), 10.0f * float(i));
    return c;
}
// The numbers are one-based like the corners in the dialogue, hence the n - 1. They must lie
// between 1 and the size of `from`, as nothing checks them here.
Corners pick(const Corners& from, const std::vector<int>& numbers) {
    Corners c;
    for (int n : numbers) c.push_back(from[static_cast<std::size_t>(n - 1)]);
    return c;
}
// Typed pairs "k,k*k" for k = 1 to n and the corners they give: a convex outline
// that runs clockwise (z downwards), as the corner entry requires.
std::vector<std::string> typed(int n) {
    std::vector<std::string> a;
    for (int k = 1; k <= n; ++k) a.push_back(std::to_string(k) + "," + std::to_string(k * k));
    return a;
}
// Each pair matches what typed() writes as text; for k = 3 that is "3,9" and (3, 9). The two must
// be changed together.
Corners typed_corners(int n) {
    Corners c;
    for (int k = 1; k <= n; ++k) c.emplace_back(float(k), float(k * k));
    return c;
}
// The first list is taken by value and extended, so shared constants such as kInvalidList stay as
// they are.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An outline in the start section and, shifted by 100 in y, in the mid section.
struct Outline {
    Script r;
    input::SectionArrays a;
    Outline(const Corners& c, std::vector<std::string> answers) : r(std::move(answers)) {
        a.XB.fill(7.0f);
        a.YB.fill(7.0f);
        for (std::size_t i = 0; i < c.size(); ++i) {
            const int I = static_cast<int>(i) + 1;
            a.XBA(I) = c[i].first;
            a.YBA(I) = c[i].second;
            a.XB(I) = c[i].first + 100.0f;
            a.YB(I) = c[i].second;
        }
        // This is the old corner count, which the routines compare with the new one they are
        // given.
        r.s.dims.NB = static_cast<int>(c.size());
    }
    // The start section is compared every time. A `mid_shift` of 0 skips the mid section rather
    // than expecting it to be unshifted.
    void expect(const Corners& c, float mid_shift) const {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const int I = static_cast<int>(i) + 1;
            SCOPED_TRACE("corner " + std::to_string(I));
            EXPECT_NEAR(a.XBA(I), c[i].first, 1e-6);
            EXPECT_NEAR(a.YBA(I), c[i].second, 1e-6);
            if (mid_shift != 0.0f) {
                // Near 100 neighbouring float values are about 7.6e-6 apart, so the 1e-6 used
                // elsewhere would be too tight for the shifted y.
                EXPECT_NEAR(a.XB(I), c[i].first + mid_shift, 1e-4);
                EXPECT_NEAR(a.YB(I), c[i].second, 1e-6);
            }
        }
    }
};

const std::vector<std::string> kInvalidList = {"",
                                               " ***> Die eingegebene Anzahl der wegfallenden <***",
                                               " ***> Betoneckpunktnummern ist zu gering      <***",
                                               " ***> oder eine angegebene Nummer ist falsch  <***",
                                               " Alle  3 Nummern der wegfallenden Eckpunkte",
                                               " in aufsteigender Reihenfolge neu eingeben !"};
// This block announces that corners must be typed in again. It ends with a blank line, and the
// text that follows in the transcript may start with another.
const std::vector<std::string> kMismatch = {
    "", " ***> Alte und neue Anzahl stimmen NICHT überein!!",
    "      Es muss korrigiert werden !!                <***", ""};

// One deletion: `outline` is reduced to NEUN corners using `answers`. `invalid_messages` counts
// the lists that were rejected and asked again, and `all_anew` says that the dialogue gave up on a
// list and had every corner typed.
struct DeleteCase {
    const char* what;
    Corners outline;
    int NEUN;
    int NH;
    std::vector<std::string> answers;
    Corners result;
    int invalid_messages;
    bool all_anew;
};

TEST(CornerDeletion, Table) {
    const Corners ten = numbered(10);
    const std::vector<DeleteCase> cases = {
        {"I to T keeping the height",
         kIBeam,
         8,
         0,
         {"j", ""},
         {{-0.15f, 1.2f},
          {-0.15f, 0.2f},
          {-0.5f, 0.15f},
          {-0.5f, 0.0f},
          {0.5f, 0.0f},
          {0.5f, 0.15f},
          {0.15f, 0.2f},
          {0.15f, 1.2f}},
         0,
         false},
        {"I to T reducing the height",
         kIBeam,
         8,
         0,
         {"j", "x"},
         {{-0.15f, 1.0f},
          {-0.15f, 0.2f},
          {-0.5f, 0.15f},
          {-0.5f, 0.0f},
          {0.5f, 0.0f},
          {0.5f, 0.15f},
          {0.15f, 0.2f},
          {0.15f, 1.0f}},
         0,
         false},
        {"I to T declined: four numbers by the list",
         kIBeam,
         8,
         0,
         {"", "2,3,10,11"},
         pick(kIBeam, {1, 4, 5, 6, 7, 8, 9, 12}),
         0,
         false},
        {"10 to 7", ten, 7, 0, {"2,5,9"}, pick(ten, {1, 3, 4, 6, 7, 8, 10}), 0, false},
        {"10 to 7, fixed columns",
         ten,
         7,
         0,
         {"    2    5    9"},
         pick(ten, {1, 3, 4, 6, 7, 8, 10}),
         0,
         false},
        {"too short a list",
         ten,
         7,
         0,
         {"2,5", "2,5,9"},
         pick(ten, {1, 3, 4, 6, 7, 8, 10}),
         1,
         false},
        {"a number beyond the outline",
         ten,
         7,
         0,
         {"2,5,11", "2,5,9"},
         pick(ten, {1, 3, 4, 6, 7, 8, 10}),
         1,
         false},
        {"out of order, then repeated",
         ten,
         7,
         0,
         {"5,2,9", "2,2,9", "2,5,9"},
         pick(ten, {1, 3, 4, 6, 7, 8, 10}),
         2,
         false},
        {"an unreadable list",
         ten,
         7,
         0,
         {"2;5;9", "2,5,9"},
         pick(ten, {1, 3, 4, 6, 7, 8, 10}),
         1,
         false},
        {"no valid number", ten, 7, 0, with({"30,40,50"}, typed(7)), typed_corners(7), 0, true},
        {"an empty list", ten, 7, 0, with({""}, typed(7)), typed_corners(7), 0, true},
        {"10 to 9", ten, 9, 0, {"3"}, pick(ten, {1, 2, 4, 5, 6, 7, 8, 9, 10}), 0, false},
        {"pitched roof 10 to 7", ten, 7, 1, {"2,5,9"}, pick(ten, {1, 3, 4, 6, 7, 8, 10}), 0, false},
        {"pitched roof, I to T keeping the height",
         kIBeam,
         8,
         1,
         {"j", ""},
         {{-0.15f, 1.2f},
          {-0.15f, 0.2f},
          {-0.5f, 0.15f},
          {-0.5f, 0.0f},
          {0.5f, 0.0f},
          {0.5f, 0.15f},
          {0.15f, 0.2f},
          {0.15f, 1.2f}},
         0,
         false},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        Outline o(c.outline, c.answers);
        // dims.NB goes in as the old count and must hold the new one afterwards.
        ECKWEG(o.r.s, c.NH, c.NEUN, o.r.s.dims.NB, o.a.XBA, o.a.YBA, o.a.XB, o.a.YB);
        // Leftover answers would mean that a question was skipped, even if the coordinates
        // happened to agree.
        EXPECT_TRUE(o.r.all_read());
        EXPECT_EQ(o.r.s.dims.NB, c.NEUN);
        // Only the pitched roof moves its mid section along; at constant height it stays.
        o.expect(c.result, c.NH != 0 && !c.all_anew ? 100.0f : 0.0f);
        // Corner 1 still showing its old y plus 100 proves that the deletion did not touch the mid
        // section.
        if (c.NH == 0) {
            EXPECT_EQ(o.a.XB(1), c.outline[0].first + 100.0f);
        }
        EXPECT_EQ(o.r.count(kInvalidList[1]), c.invalid_messages);
        EXPECT_EQ(o.r.has_block(kMismatch), c.all_anew);
    }
}

TEST(CornerDeletion, TextsOfTheQuestions) {
    // An empty answer declines the conversion, so the dialogue goes on to ask for the 12 - 8 = 4
    // corner numbers.
    Outline i(kIBeam, {"", "2,3,10,11"});
    ECKWEG(i.r.s, 0, 8, i.r.s.dims.NB, i.a.XBA, i.a.YBA, i.a.XB, i.a.YB);
    EXPECT_TRUE(i.r.has_block({"", " Soll der vorhandene I-Querschnitt durch Wegfallen",
                               " des Untergurtes zu einem T-Querschnitt werden ?",
                               " nur <RETURN> = NEIN ; jedes andere Zeichen = JA :>", "",
                               " Die neue Anzahl der Betoneckpunkte (= 8)",
                               " ist kleiner als die alte Anzahl (=12).",
                               " Es fallen somit  4 Betoneckpunkte weg,"}));
    EXPECT_TRUE(i.r.has("  4 Nummern der wegfallenden Eckpunkte in aufsteigender Reihenfolge"));
    EXPECT_TRUE(i.r.has(" Eingabe :>2,3,10,11"));

    // Agreeing to the conversion replaces the list with a report and the question about the
    // height; here the empty answer keeps the height.
    Outline k(kIBeam, {"j", ""});
    ECKWEG(k.r.s, 0, 8, k.r.s.dims.NB, k.a.XBA, k.a.YBA, k.a.XB, k.a.YB);
    EXPECT_TRUE(k.r.has_block({"", " ***> Beim vorhandenen Querschnitt fallen  4 Eckpunkte weg.",
                               " ***> Durch Wegfallen des Untergurtes wird aus einem I- ein "
                               "T-Querschnitt."}));
    EXPECT_TRUE(k.r.has(" jedes andere Zeichen = Trägerhöhe verkleinern --:>"));

    // After the invalid list the bare input prompt follows directly, without the introduction
    // being printed again.
    Outline l(numbered(10), {"2,5", "2,5,9"});
    ECKWEG(l.r.s, 0, 7, l.r.s.dims.NB, l.a.XBA, l.a.YBA, l.a.XB, l.a.YB);
    EXPECT_TRUE(l.r.has_block(with(kInvalidList, {" Eingabe :>2,5,9"})));
}

TEST(CornerDeletion, BeyondTheListEntersAllCorners) {
    // Going from 24 to 13 drops 11 corners, one more than the list of 10 numbers can hold. No list
    // is asked for, so the answers begin at once with the coordinates of corner 1.
    Outline o(numbered(24), typed(13));
    ECKWEG(o.r.s, 0, 13, o.r.s.dims.NB, o.a.XBA, o.a.YBA, o.a.XB, o.a.YB);
    EXPECT_TRUE(o.r.all_read());
    EXPECT_EQ(o.r.s.dims.NB, 13);
    o.expect(typed_corners(13), 0.0f);
    EXPECT_TRUE(o.r.has_block(
        with({"", " ***> Die Differenz zwischen alter (24) und neuer (13) Anzahl",
              " ***> ist zu groß (=11) !!!",
              " ***> Überschreitung der Dimensionierung für Nummernvektor (10) !!!"},
             with(kMismatch, {"", " ***> Korrektur aller Eckpunkte von 1-13 <***",
                              " y- und z-Koordinaten der 13 ECKPUNKTE des BETONQUERSCHNITTS"}))));
}

TEST(CornerDeletion, AllCornersOfBothSectionsForAPitchedRoof) {
    // The empty list sends the dialogue to typing all corners, and a pitched roof then needs two
    // rounds: seven pairs for the start section and seven for the mid section.
    Outline o(numbered(10), with({""}, with(typed(7), typed(7))));
    ECKWEG(o.r.s, 1, 7, o.r.s.dims.NB, o.a.XBA, o.a.YBA, o.a.XB, o.a.YB);
    EXPECT_TRUE(o.r.all_read());
    o.expect(typed_corners(7), 0.0f);
    // Before the call corner 7 of the mid section was (107, 70), so (7, 49) can only come from the
    // second round of typed pairs.
    EXPECT_EQ(o.a.XB(7), 7.0f);
    EXPECT_EQ(o.a.YB(7), 49.0f);
    EXPECT_TRUE(o.r.has_block({" ***> Korrektur aller Eckpunkte von 1- 7 <***",
                               " ***>       für Anfangsquerschnitt        <***", ""}));
    EXPECT_TRUE(o.r.has_block({"", " ***> Korrektur aller Eckpunkte von 1- 7 <***",
                               " ***>        für Mittelquerschnitt        <***", ""}));
}

// ---------------------------------------------------------------- insertion

const Corners kIFromT = {{-0.3f, 1.4f},  {-0.3f, 1.25f}, {-0.15f, 1.2f}, {-0.15f, 0.2f},
                         {-0.5f, 0.15f}, {-0.5f, 0.0f},  {0.5f, 0.0f},   {0.5f, 0.15f},
                         {0.15f, 0.2f},  {0.15f, 1.2f},  {0.3f, 1.25f},  {0.3f, 1.4f}};

TEST(CornerInsertion, BottomFlangeByItsDimensions) {
    // Bottom of the flange: web end 1.2 + haunch 0.05 + thickness 0.15 = 1.4.
    Outline o(kTBeam, {"j", "x", "0.6", "0.15", "0.05"});
    ECKHIN(o.r.s, 0, 12, o.r.s.dims.NB, o.a.XBA, o.a.YBA, o.a.XB, o.a.YB);
    EXPECT_TRUE(o.r.all_read());
    EXPECT_EQ(o.r.s.dims.NB, 12);
    o.expect(kIFromT, 0.0f);
    // Had the mid section been renumbered as well, slot 1 would now hold a flange corner instead
    // of the old web corner.
    EXPECT_EQ(o.a.XB(1), -0.15f + 100.0f);  // the mid section of constant height stays
    EXPECT_TRUE(o.r.has_block(
        {"", " ***> Der vorhandene Querschnitt wird um  4 Eckpunkte ergänzt.",
         " ***> Durch Hinzufügen des Untergurtes wird aus einem T- ein I-Querschnitt.",
         " ***> Die vorhandenen Eckpunkte 1-8 werden in 3-10 umnummeriert."}));
}

TEST(CornerInsertion, WidthAndThicknessMustBePositiveTheHaunchNot) {
    // The width takes three tries, 0 and -0.6 being refused, and the thickness two, which makes
    // three refusals. The final 0 is the haunch and is accepted.
    Outline o(kTBeam, {"j", "x", "0", "-0.6", "0.6", "0", "0.15", "0"});
    ECKHIN(o.r.s, 1, 12, o.r.s.dims.NB, o.a.XBA, o.a.YBA, o.a.XB, o.a.YB);
    EXPECT_TRUE(o.r.all_read());
    EXPECT_EQ(o.r.count(kRefused), 3);
    // Without haunch the flange's upper face is level with the web's lower end.
    Corners c = kIFromT;
    // With no haunch the lower face is at 1.2 + 0.15 = 1.35, and corners 2 and 11 share z = 1.2
    // with the web ends 3 and 10.
    c[0].second = c[11].second = 1.35f;
    c[1].second = c[10].second = 1.2f;
    // Each section gets its flange from its own corners 3 and 10, centred on y = 0.
    for (std::size_t i = 0; i < 12; ++i) {
        const int I = static_cast<int>(i) + 1;
        EXPECT_NEAR(o.a.XBA(I), c[i].first, 1e-6) << I;
        EXPECT_NEAR(o.a.YBA(I), c[i].second, 1e-6) << I;
        EXPECT_NEAR(o.a.YB(I), c[i].second, 1e-6) << I;
    }
    // The web corner keeps its shift, -0.15 + 100 = 99.85, while the flange corner comes out at
    // -0.3 and not at 99.7: the flange's y depends on the width alone.
    EXPECT_NEAR(o.a.XB(3), 99.85f, 1e-4);
    EXPECT_NEAR(o.a.XB(1), -0.3f, 1e-6);
    EXPECT_NEAR(o.a.XB(12), 0.3f, 1e-6);
}

TEST(CornerInsertion, NewCornersByCoordinatesInBothSections) {
    // The empty second answer chooses entry by coordinates. The new points are asked for as 1, 2,
    // 11 and 12, the numbers they have in the finished outline; "x" is refused at point 2, which
    // is then asked again on its own.
    Outline o(kTBeam, {"j", "", "-0.3,1.4", "x", "-0.3,1.25", "0.3,1.25", "0.3,1.4"});
    ECKHIN(o.r.s, 1, 12, o.r.s.dims.NB, o.a.XBA, o.a.YBA, o.a.XB, o.a.YB);
    EXPECT_TRUE(o.r.all_read());
    EXPECT_EQ(o.r.s.dims.NB, 12);
    o.expect(kIFromT, 0.0f);
    // Each point is typed once and stored in both sections, so the values must match exactly, even
    // though the old corners of the two sections lie 100 apart.
    for (int I : {1, 2, 11, 12}) {
        EXPECT_EQ(o.a.XB(I), o.a.XBA(I)) << I;
        EXPECT_EQ(o.a.YB(I), o.a.YBA(I)) << I;
    }
    // The old web corner was moved from slot 1 to slot 3 with its own mid section value, not
    // overwritten from the start section.
    EXPECT_NEAR(o.a.XB(3), 99.85f, 1e-4);
    EXPECT_TRUE(o.r.has(" neuer Punkt  1 - Eingabe  y,z in [m] :>-0.3,1.4"));
    EXPECT_TRUE(o.r.has_block({" neuer Punkt  2 - Eingabe  y,z in [m] :>x", "", kRefused,
                               " neuer Punkt  2 - Eingabe  y,z in [m] :>-0.3,1.25",
                               " neuer Punkt 11 - Eingabe  y,z in [m] :>0.3,1.25",
                               " neuer Punkt 12 - Eingabe  y,z in [m] :>0.3,1.4"}));
}

TEST(CornerInsertion, OtherIncreasesEnterAllCorners) {
    {
        SCOPED_TRACE("8 to 12 declined");
        // The empty answer declines the bottom flange. Insertion has no list of numbers to fall
        // back on, so all twelve corners are typed.
        Outline o(kTBeam, with({""}, typed(12)));
        ECKHIN(o.r.s, 0, 12, o.r.s.dims.NB, o.a.XBA, o.a.YBA, o.a.XB, o.a.YB);
        EXPECT_TRUE(o.r.all_read());
        o.expect(typed_corners(12), 0.0f);
        EXPECT_TRUE(
            o.r.has_block(with(kMismatch, {"", " ***> Korrektur aller Eckpunkte von 1-12 <***"})));
    }
    {
        SCOPED_TRACE("6 to 9");
        // Six corners are no T section, so the conversion question must not appear, and the first
        // answer is already corner 1.
        Outline o(numbered(6), typed(9));
        ECKHIN(o.r.s, 0, 9, o.r.s.dims.NB, o.a.XBA, o.a.YBA, o.a.XB, o.a.YB);
        EXPECT_TRUE(o.r.all_read());
        EXPECT_EQ(o.r.s.dims.NB, 9);
        o.expect(typed_corners(9), 0.0f);
        EXPECT_FALSE(o.r.has(" Soll der vorhandene T-Querschnitt durch Hinzufügen"));
        EXPECT_TRUE(o.r.has_block(kMismatch));
    }
}

}  // namespace
