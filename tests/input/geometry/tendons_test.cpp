// Tendon layers, tendon list input, correction and listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "input/geometry/tendon_layers.hpp"
#include "input/geometry/tendon_list.hpp"

namespace {

using geometry_test::Script;

// Shared refusal line of the prompts; the tests count it to see how many answers were turned down.
const std::string kRefused = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";

// Takes its first list by value and returns it extended, so that calls can be nested to build a
// script from shared pieces without changing them.
std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sets the unit index and its text together, since the dialogues use both. KEH must be 0, 1 or 2
// because it indexes the table directly.
void set_unit(InputState& s, int KEH) {
    const char* texts[3] = {"Mp", "MN", "kN"};
    s.einh.KEH = KEH;
    s.einh.NDK = texts[KEH];
}

struct Tendon {
    float y, z;
};

// Checks places 1 to t.size() only; a test that cares about later places has to check them itself.
// Positions are computed and get a tolerance, while area and force are taken over from the answer
// and must match exactly.
void expect_tendons(const input::SectionArrays& a, const std::vector<Tendon>& t, float area,
                    float force) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const int I = static_cast<int>(i) + 1;
        SCOPED_TRACE("tendon " + std::to_string(I));
        EXPECT_NEAR(a.XV(I), t[i].y, 1e-6);
        EXPECT_NEAR(a.YV(I), t[i].z, 1e-6);
        EXPECT_EQ(a.FV(I), area);
        EXPECT_EQ(a.ZV(I), force);
    }
}

// ---------------------------------------------------------------- layers

struct Layers {
    // Runs GEOVSB in its constructor, so a test only looks at the result. A script that is too
    // short throws there and fails the test.
    Script r;
    input::SectionArrays a;
    // In: the planned number of tendons. Out: the number GEOVSB really arranged, which differs if
    // the user keeps a deviating sum.
    int NEUN;
    Layers(int planned, std::vector<std::string> answers, int KEH = 2)
        : r(std::move(answers)), NEUN(planned) {
        // Heights are measured upwards from the edge at YBAMAX, so with 1.0 a layer 0.05 from the
        // edge lies at z = 0.95.
        r.s.geom.YBAMAX = 1.0f;
        set_unit(r.s, KEH);
        // A value no arrangement here produces, which shows whether places beyond the last tendon
        // were written.
        a.XV.fill(7.0f);
        GEOVSB(r.s, NEUN, a.XV, a.YV, a.FV, a.ZV);
    }
};

// Answers in the order asked: layers, tendons per layer, distance of the first layer from the
// edge, vertical spacing, horizontal spacing, area, force. The empty answer takes the vertical
// spacing for the horizontal one.
const std::vector<std::string> kExample = {"2", "3,2,", "0.05", "0.05", "", "1.4", "195"};
// Layer 1 lies at z = 1.0 - 0.05 = 0.95 and layer 2 at 0.95 - 0.05 = 0.90. Each layer is centred
// on y = 0: three tendons at -0.05, 0, 0.05 and two at -0.025, 0.025.
const std::vector<Tendon> kExampleTendons = {
    {-0.05f, 0.95f}, {0.0f, 0.95f}, {0.05f, 0.95f}, {-0.025f, 0.90f}, {0.025f, 0.90f}};

TEST(TendonLayers, WorkedExampleWithItsSummary) {
    Layers l(5, kExample);
    EXPECT_EQ(l.NEUN, 5);
    expect_tendons(l.a, kExampleTendons, 1.4f, 195.0f);
    // Five tendons were arranged, so place 6 must still hold its fill value.
    EXPECT_EQ(l.a.XV(6), 7.0f);
    EXPECT_TRUE(l.r.has(" Die Anordnung der  5 Litzen/Drähte erfolgt"));
    EXPECT_TRUE(l.r.has(std::string(16, ' ') + "Datenzeile mit einem Komma abschließen !  <***"));
    EXPECT_TRUE(l.r.has_block(
        {"", " Kontrollausgabe der Eingabewerte", " " + std::string(32, '='),
         " Anzahl der Bewehrungslagen =  2", " Anzahl der Spannlitzen bzw. -drähte je Lage :  3  2",
         " Abstand der 1. Lage vom unteren Querschnittsrand = 0.050 m",
         "  vertikaler  Abstand der Litzen bzw. Drähte untereinander = 0.050 m",
         " horizontaler Abstand der Litzen bzw. Drähte untereinander = 0.050 m",
         " Fläche einer Litze bzw. eines Drahtes = 1.400 cm^2",
         " Spannkraft einer Litze bzw. eines Drahtes = 195.000 kN", ""}));
    EXPECT_TRUE(l.r.all_read());
}

// The number of decimals in the summary depends on the unit: six for MN and Mp, against three for
// kN in the worked example.
TEST(TendonLayers, ForceUnitInPromptAndSummary) {
    Layers mn(5, cat({"2", "3,2,", "0.05", "0.05", "", "1.4"}, {"0.195"}), 1);
    EXPECT_TRUE(mn.r.has(" Spannkraft einer Litze bzw. eines Drahtes in [MN]  eingeben =>:0.195"));
    EXPECT_TRUE(mn.r.has(" Spannkraft einer Litze bzw. eines Drahtes =  0.195000 MN"));
    Layers mp(5, cat({"2", "3,2,", "0.05", "0.05", "", "1.4"}, {"19.5"}), 0);
    EXPECT_TRUE(mp.r.has(" Spannkraft einer Litze bzw. eines Drahtes = 19.500000 Mp"));
}

// When the layers do not add up to the planned number, GEOVSB asks whether to start again. The
// empty answer keeps the layers, 3 + 2 = 5, and NEUN drops from 6 to 5.
TEST(TendonLayers, SumDiffersFromThePlannedCount) {
    Layers keep(6, {"2", "3,2,", "", "0.05", "0.05", "", "1.4", "195"});
    EXPECT_TRUE(keep.r.has_block({"", " Die vorgesehene Stabanzahl ( 6) stimmt mit",
                                  " der Summe der angegebenen Stäbe ( 5) nicht überein !!",
                                  " Soll eine komplette NEUEINGABE erfolgen ?"}));
    EXPECT_EQ(keep.NEUN, 5);
    expect_tendons(keep.a, kExampleTendons, 1.4f, 195.0f);

    // "J" starts again from the number of layers. The second attempt gives 3 + 3 = 6 as planned,
    // so the question about the sum appears only once.
    Layers again(6, {"2", "3,2,", "J", "2", "3,3,", "0.05", "0.05", "", "1.4", "195"});
    EXPECT_EQ(again.r.count_prefix(" Anzahl der Bewehrungslagen (max. 10) eingeben =>:"), 2);
    EXPECT_EQ(again.r.count(" Soll eine komplette NEUEINGABE erfolgen ?"), 1);
    EXPECT_EQ(again.NEUN, 6);
    // Tendon 6 is the third of the second layer: y = 0.05 and z = 0.95 - 0.05 = 0.90.
    EXPECT_NEAR(again.a.XV(6), 0.05f, 1e-6);
    EXPECT_NEAR(again.a.YV(6), 0.90f, 1e-6);
}

// Questions with only one possible answer are left out. For a single tendon just the edge
// distance, area and force remain, and both spacings are reported as 0.
TEST(TendonLayers, OneTendonAndOneLayer) {
    Layers one(1, {"0.05", "1.4", "195"});
    EXPECT_EQ(one.NEUN, 1);
    expect_tendons(one.a, {{0.0f, 0.95f}}, 1.4f, 195.0f);
    EXPECT_EQ(one.r.count_prefix(" Anzahl der Bewehrungslagen (max"), 0);
    EXPECT_TRUE(one.r.has_block({" Abstand der einen Litze bzw. des einen Drahtes",
                                 " vom unteren Querschnittsrand in [m] eingeben =>:0.05"}));
    EXPECT_TRUE(one.r.has(" Anzahl der Bewehrungslagen =  1"));
    EXPECT_TRUE(one.r.has(" Anzahl der Spannlitzen bzw. -drähte je Lage :  1"));
    EXPECT_TRUE(one.r.has("  vertikaler  Abstand der Litzen bzw. Drähte untereinander = 0.000 m"));
    EXPECT_TRUE(one.r.has(" horizontaler Abstand der Litzen bzw. Drähte untereinander = 0.000 m"));

    // One layer takes all four planned tendons, so neither the count per layer nor the vertical
    // spacing is asked. Centred at a spacing of 0.1, they run from y = -0.15 to 0.15.
    Layers layer(4, {"1", "0.05", "", "0.1", "1.4", "195"});
    EXPECT_EQ(layer.NEUN, 4);
    expect_tendons(layer.a, {{-0.15f, 0.95f}, {-0.05f, 0.95f}, {0.05f, 0.95f}, {0.15f, 0.95f}},
                   1.4f, 195.0f);
    EXPECT_EQ(layer.r.count_prefix(" vertikalen"), 0);
    const std::string h =
        " horizontalen Abstand der Litzen bzw. Drähte untereinander in [m] eingeben =>:";
    // Without a vertical spacing there is nothing to take over, so the empty answer, valid with
    // several layers, is refused here.
    EXPECT_TRUE(layer.r.has_block({h, "", kRefused, h + "0.1"}));
    EXPECT_TRUE(
        layer.r.has("  vertikaler  Abstand der Litzen bzw. Drähte untereinander = 0.000 m"));
}

// The five leading answers are all invalid numbers of layers: below 1, above the limit of 10,
// empty or not a number. Each costs one refusal and the question is put again.
TEST(TendonLayers, RefusedAnswers) {
    Layers count(5, cat({"0", "-1", "11", "", "x"}, kExample));
    EXPECT_EQ(count.r.count(kRefused), 5);
    EXPECT_EQ(count.NEUN, 5);
    expect_tendons(count.a, kExampleTendons, 1.4f, 195.0f);

    // The refused answers are 0 for the edge distance, -0.05 for the horizontal spacing, 0 for the
    // area and -195 for the force. After each one only the same question is repeated, so earlier
    // answers stay valid.
    Layers values(5, {"2", "3,2,", "0", "0.05", "0.05", "-0.05", "", "0", "1.4", "-195", "195"});
    EXPECT_EQ(values.r.count(kRefused), 4);
    EXPECT_TRUE(values.r.has_block(
        {" (Bei <RETURN> wird horizontaler gleich vertikaler Abstand gesetzt.)  =>:-0.05", "",
         kRefused, " horizontalen Abstand der Litzen bzw. Drähte untereinander in [m] eingeben !",
         " (Bei <RETURN> wird horizontaler gleich vertikaler Abstand gesetzt.)  =>:"}));
    expect_tendons(values.a, kExampleTendons, 1.4f, 195.0f);
    EXPECT_TRUE(values.r.all_read());
}

// Every layer needs at least one tendon, and all layers together must fit the 50 places: 30 + 21 =
// 51 is refused with an extra line naming the room left.
TEST(TendonLayers, CountsBelowOneOrBeyondTheArraysAreRefused) {
    Layers l(6, {"2", "3,0,", "3,-1,", "30,21,", "3,3,", "0.05", "0.05", "", "1.4", "195"});
    const std::string room =
        " ***> Es können höchstens noch 50 Bewehrungsstäbe angeordnet werden ! <***";
    EXPECT_TRUE(l.r.has_block({" =>:3,0,", "", kRefused, " =>:3,-1,", "", kRefused, " =>:30,21,",
                               "", kRefused, room, " =>:3,3,"}));
    // The heading over the counts is printed once, although the prompt below it is repeated after
    // each refusal.
    EXPECT_EQ(l.r.count(" Für die  2 Bewehrungslagen :"), 1);
    EXPECT_EQ(l.NEUN, 6);

    // The limit itself is allowed: 25 + 25 fills the arrays exactly.
    Layers full(50, {"2", "25,25,", "0.05", "0.05", "", "1.4", "195"});
    EXPECT_EQ(full.r.count(kRefused), 0);
    EXPECT_EQ(full.NEUN, 50);
    EXPECT_NEAR(full.a.YV(50), 0.90f, 1e-6);
    // The last of 25 tendons lies 12 spacings from the middle: 12 * 0.05 = 0.60.
    EXPECT_NEAR(full.a.XV(50), 0.60f, 1e-5);
}

// GEOVSB does not catch the end of the input. The exception must reach the caller, which is what
// ends a dialogue.
TEST(TendonLayers, EndOfInputLeavesTheDialogue) {
    Script r({"2"});
    input::SectionArrays a;
    int NEUN = 5;
    EXPECT_THROW(GEOVSB(r.s, NEUN, a.XV, a.YV, a.FV, a.ZV), platform::ConsoleEnd);
}

// ---------------------------------------------------------------- list input

TEST(TendonList, ListInputAsksTheTendonsAsTyped) {
    // From 3 to 2 is an empty range, which must neither ask nor print anything.
    Script none({});
    set_unit(none.s, 2);
    input::SectionArrays a;
    KOVBAL(none.s, 3, 2, a.XV, a.YV, a.FV, a.ZV);
    EXPECT_EQ(none.out.str(), "");

    // A line that is not a number is refused, and the same tendon is asked again rather than
    // skipped. A closing comma is optional.
    Script r({"0.012,0.95,1.4,195,", "a", "0.012,0.95,1.4"});
    set_unit(r.s, 2);
    KOVBAL(r.s, 1, 2, a.XV, a.YV, a.FV, a.ZV);
    EXPECT_TRUE(r.has(" Nr.  1  y,z,Az,Pv in [m , cm**2, kN] :>0.012,0.95,1.4,195,"));
    EXPECT_TRUE(r.has_block({" Nr.  2  y,z,Az,Pv in [m , cm**2, kN] :>a", "", kRefused,
                             " Nr.  2  y,z,Az,Pv in [m , cm**2, kN] :>0.012,0.95,1.4"}));
    EXPECT_EQ(a.XV(1), 0.012f);
    EXPECT_EQ(a.YV(1), 0.95f);
    EXPECT_EQ(a.FV(1), 1.4f);
    EXPECT_EQ(a.ZV(1), 195.0f);
    EXPECT_EQ(a.FV(2), 1.4f);
    // Only three values were typed for tendon 2; the missing force is read as 0 and the line is
    // still accepted.
    EXPECT_EQ(a.ZV(2), 0.0f);
}

std::vector<std::string> six_lines() {
    std::vector<std::string> v;
    for (int I = 1; I <= 6; ++I) v.push_back("0.0" + std::to_string(I) + ",0.9,1.4,195,");
    return v;
}

// Four tendons in two layers; the sum question of the generator answered "keep".
const std::vector<std::string> kFour = {"2", "2,2,", "", "0.05", "0.05", "", "1.4", "195"};
// As kFour, but with 4 + 4 = 8 tendons, which exceeds the planned 6 used with it.
const std::vector<std::string> kEight = {"2", "4,4,", "", "0.05", "0.05", "", "1.4", "195"};

// Runs KOVNEU, the first entry of tendons, in its constructor. NEUN goes in as the wanted number
// and comes back as the number entered; NV is the count stored before the call.
struct First {
    Script r;
    input::SectionArrays a;
    int NEUN;
    First(int NSUP, int neun, int NV, std::vector<std::string> answers)
        : r(std::move(answers)), NEUN(neun) {
        r.s.geom.YBAMAX = 1.0f;
        set_unit(r.s, 2);
        r.s.dims.NV = NV;
        KOVNEU(r.s, NSUP, NEUN, a.XV, a.YV, a.FV, a.ZV);
    }
};

// In KOVNEU a typed character selects coordinates and the empty answer selects layers. KOVNEW
// reads the same answers the other way round, so the scripts of the two cannot be exchanged.
TEST(TendonList, FirstInputByCoordinates) {
    First fresh(0, 6, 3, cat({"x"}, six_lines()));
    EXPECT_EQ(fresh.r.s.dims.NV, 6);
    EXPECT_EQ(fresh.NEUN, 6);
    EXPECT_TRUE(fresh.r.has_block({"", " y- und z-Koordinaten,Fläche Az und Spannkraft Pv der",
                                   "   6 VORGESPANNTEN BEWEHRUNGSSTÄBE eingeben !"}));
    EXPECT_EQ(fresh.a.XV(6), 0.06f);
    EXPECT_TRUE(fresh.r.has("         6       0.0600     0.9000      1.400     195.000"));
    EXPECT_TRUE(fresh.r.all_read());

    // With NSUP = 1 the stored count stays at 3, whereas NSUP = 0 above replaced it by the 6
    // entered.
    First kept(1, 6, 3, cat({"x"}, six_lines()));
    EXPECT_EQ(kept.r.s.dims.NV, 3);
    EXPECT_EQ(kept.NEUN, 6);

    First one(1, 1, 1, {"x", "0,0.9,1.4,195,"});
    EXPECT_TRUE(one.r.has_block({"", " y- und z-Koordinaten,Fläche Az und Spannkraft Pv des",
                                 " einen VORGESPANNTEN BEWEHRUNGSSTABES eingeben !"}));
}

// The layers give four tendons where six are planned. The empty answer declines to reduce the
// number, so KOVNEU asks for tendons 5 and 6 by coordinates.
TEST(TendonList, FirstInputByLayersReconciledWithTheTendonCount) {
    First fill(1, 6, 6, cat(cat({""}, kFour), {"", "0.1,0.8,1.4,195,", "-0.1,0.8,1.4,195,"}));
    EXPECT_TRUE(fill.r.has_block({"", " Die Anzahl der Litzen/Drahtanzahl der Einzellagen (= 4),",
                                  " die bisher über die Geometriedaten erfasst worden sind,",
                                  " ist kleiner als die vorgegebene neue Gesamtanzahl (= 6).",
                                  " Soll die vorgegebene neue Anzahl verringert werden ?"}));
    EXPECT_TRUE(fill.r.has_block({"", " Koordinatenmäßige Eingabe von Nr.  5 bis  6 .", ""}));
    EXPECT_EQ(fill.NEUN, 6);
    EXPECT_EQ(fill.r.s.dims.NV, 6);
    EXPECT_EQ(fill.a.XV(5), 0.1f);
    EXPECT_EQ(fill.a.XV(6), -0.1f);
    EXPECT_NEAR(fill.a.YV(2), 0.95f, 1e-6);
    EXPECT_NEAR(fill.a.YV(4), 0.90f, 1e-6);
    EXPECT_TRUE(fill.r.all_read());

    // "j" accepts the smaller number: NEUN becomes 4 and no more tendons are asked for, while
    // dims.NV keeps its 6.
    First reduce(1, 6, 6, cat(cat({""}, kFour), {"j"}));
    EXPECT_EQ(reduce.NEUN, 4);
    EXPECT_EQ(reduce.r.s.dims.NV, 6);
    EXPECT_TRUE(reduce.r.all_read());

    // More tendons than planned are accepted without a question, and here the stored count rises
    // to 8 along with NEUN.
    First more(1, 6, 6, cat({""}, kEight));
    EXPECT_TRUE(more.r.has_block(
        {"", " Die Anzahl der Litzen bzw. Drähte der Einzellagen (= 8)",
         " ist größer als die vorgegebene Gesamtanzahl       (= 6).",
         " ***> Die Anzahl der Litzen bzw. Drähte wird entsprechend erhöht.", ""}));
    EXPECT_EQ(more.NEUN, 8);
    EXPECT_EQ(more.r.s.dims.NV, 8);
}

// Covers the same outcomes for KOVNEW. NEUN follows the entry, but dims.NV must stay at 3 in every
// case, even where KOVNEU would raise it.
TEST(TendonList, NewEntryLeavesTheTendonCountAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        int NEUN;
    };
    const std::vector<Case> cases = {
        {"coordinates on an empty answer", cat({""}, six_lines()), 6},
        {"layers, the rest typed",
         cat(cat({"x"}, kFour), {"", "0.1,0.8,1.4,195,", "-0.1,0.8,1.4,195,"}), 6},
        {"layers, reduced", cat(cat({"x"}, kFour), {"j"}), 4},
        {"layers, more", cat({"x"}, kEight), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script r(c.answers);
        r.s.geom.YBAMAX = 1.0f;
        set_unit(r.s, 2);
        // Differs from every resulting NEUN (4, 6 and 8), so an update of the stored count could
        // not pass unnoticed.
        r.s.dims.NV = 3;
        input::SectionArrays a;
        int NEUN = 6;
        KOVNEW(r.s, NEUN, a.XV, a.YV, a.FV, a.ZV);
        EXPECT_EQ(NEUN, c.NEUN);
        EXPECT_EQ(r.s.dims.NV, 3);
        EXPECT_TRUE(r.all_read());
        // Only the case with eight tendons goes beyond the planned six and prints the notice; its
        // wording differs from the one in KOVNEU.
        if (c.NEUN == 8) {
            EXPECT_TRUE(
                r.has(" ***> Die neue Anzahl der Litzen bzw. Drähte wird entsprechend erhöht."));
        }
    }
}

// ---------------------------------------------------------------- point-wise correction

struct Correction {
    // Runs the point-wise correction KOVBPU on twelve prepared tendons in its constructor. Their y
    // values are I / 100 and everything else is equal, so a changed place stands out.
    Script r;
    input::SectionArrays a;
    // Both the upper limit of the accepted tendon numbers and, after a complete new entry, the new
    // number of tendons.
    int NEUN = 12;
    explicit Correction(std::vector<std::string> answers) : r(std::move(answers)) {
        r.s.geom.YBAMAX = 1.0f;
        set_unit(r.s, 2);
        for (int I = 1; I <= 12; ++I) {
            a.XV(I) = 0.01f * static_cast<float>(I);
            a.YV(I) = 0.9f;
            a.FV(I) = 1.4f;
            a.ZV(I) = 195.0f;
        }
        KOVBPU(r.s, NEUN, a.XV, a.YV, a.FV, a.ZV);
    }
    // The listing is printed once a correction has been made, so its count tells whether the
    // dialogue ended with or without a change.
    int listings() const {
        return r.count(
            " vorhandene Koordinaten,Querschnitte und Vorspannkräfte der SPANNBEWEHRUNG");
    }
};

// A negative number ends the correction at either question. The empty answer depends on the state:
// at the first question it leads to a complete new entry, after a correction it ends the dialogue.
TEST(TendonCorrection, StateTableAsScriptedRuns) {
    Correction none({"-1"});
    EXPECT_EQ(none.listings(), 0);
    EXPECT_EQ(none.a.XV(1), 0.01f);

    // A whole number beyond the twelve tendons and a number with a fraction get different
    // messages. Both return to the question and neither counts as a correction.
    Correction numbers({"13", "2.5", "-1"});
    EXPECT_TRUE(numbers.r.has(" ***> Bewehrungsstab-Nummer falsch !!"));
    EXPECT_TRUE(
        numbers.r.has_block({"", " ***> Fehlerhafte Eingabe der Stabnummer !",
                             "      Nur ganze Zahlen erlaubt - Bitte neu eingeben !! <***"}));
    EXPECT_EQ(numbers.listings(), 0);

    // The first empty line answers the prompt for the values of tendon 2 and sets them to 0; the
    // second one answers the follow-up question and ends the correction.
    Correction zeros({"2", "", ""});
    EXPECT_TRUE(zeros.r.has(" Nr.  2  y,z,Az,Pv in [m , cm**2, kN] :>"));
    EXPECT_EQ(zeros.a.XV(2), 0.0f);
    EXPECT_EQ(zeros.a.ZV(2), 0.0f);
    EXPECT_EQ(zeros.listings(), 1);
    EXPECT_TRUE(zeros.r.has("        12       0.1200     0.9000      1.400     195.000"));
    EXPECT_TRUE(zeros.r.has_block({"", " Nr. des zu korrigierenden Bewehrungsstabes eingeben :",
                                   " (Bei <RETURN> wird Koordinaten-Korrektur",
                                   " der vorgespannten Bewehrung beendet) :>"}));

    // The question after a correction checks numbers like the first one: 14 is out of range and
    // "x" is no number. Any negative number ends it, not just -1.
    Correction follow({"2", "0.1,0.9,1.4,195,", "14", "x", "-5"});
    EXPECT_EQ(follow.a.XV(2), 0.1f);
    EXPECT_TRUE(follow.r.has(" ***> Bewehrungsstab-Nummer falsch !!"));
    EXPECT_TRUE(follow.r.has(" ***> Fehlerhafte Eingabe der Stabnummer !"));
    EXPECT_EQ(follow.listings(), 1);
    EXPECT_TRUE(follow.r.all_read());

    // The empty answer starts a new entry and "x" chooses layers. Four tendons against the present
    // twelve bring up the question about reducing, and "j" sets NEUN to 4.
    Correction again(cat({"", "x"}, cat(kFour, {"j"})));
    EXPECT_TRUE(again.r.has_block({"      Für Eingabe im Koordinatensystem nur <RETURN> drücken,",
                                   "      jedes andere Zeichen bedeutet Abstandseingaben :>x"}));
    EXPECT_EQ(again.r.count_prefix(" Nr."), 1);  // the question only, no list of prompts
    EXPECT_EQ(again.NEUN, 4);
    EXPECT_TRUE(again.r.all_read());
}

// ---------------------------------------------------------------- listing

TEST(TendonList, ListingByForceUnitAndTarget) {
    // Returns the printed lines for one setting. Two tendons are always prepared, so NV decides
    // how many of them are listed.
    auto listing = [](int KEH, int YJTV, int NV, float force) {
        Script r({});
        set_unit(r.s, KEH);
        r.s.steu.YJTV = YJTV;
        input::SectionArrays a;
        a.XV(1) = 0.012f;
        a.XV(2) = -0.012f;
        for (int I = 1; I <= 2; ++I) {
            a.YV(I) = 0.95f;
            a.FV(I) = 1.4f;
            a.ZV(I) = force;
        }
        BVBAUS(r.s, NV, a.XV, a.YV, a.FV, a.ZV);
        return r.lines();
    };
    const std::vector<std::string> head = {
        "", " vorhandene Koordinaten,Querschnitte und Vorspannkräfte der SPANNBEWEHRUNG",
        " " + std::string(73, '='), "", "       PUNKT      yp(I)      zp(I)      Ap(I)       P(I)"};
    // Puts the shared heading in front of the expected lines, so each check names only the unit
    // line and the rows that depend on its setting.
    auto with = [&](const std::vector<std::string>& rest) {
        std::vector<std::string> v = head;
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    };
    EXPECT_EQ(listing(2, 0, 2, 195.0f),
              with({"                   [m]        [m]      [cm^2]       [kN]",
                    "         1       0.0120     0.9500      1.400     195.000",
                    "         2      -0.0120     0.9500      1.400     195.000"}));
    // Forces in MN are listed with six decimals, the other two units with three.
    EXPECT_EQ(listing(1, 0, 1, 0.15f),
              with({"                   [m]        [m]      [cm^2]       [MN]",
                    "         1       0.0120     0.9500      1.400    0.150000"}));
    // YJTV = 1 adds the note on the straight tendons and an empty line after the rows.
    EXPECT_EQ(
        listing(0, 1, 1, 19.5f),
        with({"                   [m]        [m]      [cm^2]       [Mp]",
              "         1       0.0120     0.9500      1.400      19.500",
              " Die Spannbewehrung verläuft geradlinig ohne Neigung parallel zur Längsachse x",
              ""}));
    // With no tendons the heading and the unit line are still printed, but no rows follow.
    EXPECT_EQ(listing(2, 0, 0, 195.0f),
              with({"                   [m]        [m]      [cm^2]       [kN]"}));
}

}  // namespace
