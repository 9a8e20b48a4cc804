// Tension layers, corner bars and compression layers of non-prestressed bars.
#include "input/geometry/bar_layers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "input/geometry/compression_bars.hpp"
#include "input/geometry/corner_bars.hpp"
#include "platform/windows.hpp"

namespace {

using geometry_test::Script;

// Tests count this line to learn how many answers a dialogue turned down, so its text must agree
// with the output character by character.
const std::string kRefused = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";

// The first list is taken by value and extended as a copy, so a shared constant such as kTwoLayers
// stays as it is for the next test.
std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Coordinates are in metres and the diameter in millimetres, as in the dialogue. z grows
// downwards: with the lower edge at 0.80, a distance of 0.05 from it gives z = 0.75.
struct Bar {
    float y, z, d;
};

// Bars 1.. of the start section, within 1e-6, and the diameters exactly.
void expect_bars(const input::SectionArrays& a, int first, const std::vector<Bar>& bars) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // The section arrays count from 1 and the list from 0, so with first = 7 the list entry 0
        // is compared with bar 7. Bars outside the list are not looked at.
        const int I = first + static_cast<int>(i);
        SCOPED_TRACE("bar " + std::to_string(I));
        // The coordinates come out of float arithmetic such as 0.80 - 0.05, which may miss the
        // literal in the last digit. The diameter is expected back just as it was typed, so it is
        // compared exactly.
        EXPECT_NEAR(a.XFA(I), bars[i].y, 1e-6);
        EXPECT_NEAR(a.YFA(I), bars[i].z, 1e-6);
        EXPECT_EQ(a.DE(I), bars[i].d);
    }
}

// ---------------------------------------------------------------- tension layers

struct Tension {
    Script r;
    input::SectionArrays a;
    input::PlotBuffers p;
    // Zero is a valid result, reached when the layers are declined, so the start value is -1 to
    // show that GEOSLB has really set the count.
    int NFGES = -1;
    // The constructor runs the whole dialogue, so a test only looks at the results afterwards. The
    // answers must stand in the order of the questions, and that order depends on NF, NEUNV and
    // the answers before.
    Tension(int NF, int NEUNV, int NH, std::vector<std::string> answers) : r(std::move(answers)) {
        r.s.geom.YBAMAX = 0.80f;
        r.s.dims.NB = 10;  // a box: no corner bars
        r.s.dims.NF = NF;
        // The value 7 lies far outside the section and marks places that were not written; a test
        // can then show that the dialogue stopped after its last bar.
        a.XFA.fill(7.0f);
        a.YFA.fill(7.0f);
        a.XF.fill(7.0f);
        a.YF.fill(7.0f);
        GEOSLB(r.s, NH, NEUNV, NFGES, a.XFA, a.YFA, a.DE, a.XF, a.YF, p.XPLOT, p.YPLOT, 6);
    }
    // The tension layers hang on the lower edge, so both sections must hold the same bars, even
    // for NH = 1. The loop runs to NFGES and checks nothing when there are no bars.
    void expect_mid_equals_start() const {
        for (int I = 1; I <= NFGES; ++I) {
            EXPECT_EQ(a.XF(I), a.XFA(I)) << I;
            EXPECT_EQ(a.YF(I), a.YFA(I)) << I;
        }
    }
};

// In the order of the questions: two layers, 4 and 2 bars, 0.05 m from the lower edge, 0.06 m
// between the layers, an empty line that takes 0.06 m as the horizontal spacing too, and 20 mm.
// The question about compression bars follows, so users of this list add its answer themselves.
const std::vector<std::string> kTwoLayers = {"2", "4,2,", "0.05", "0.06", "", "20"};
// Each layer is centred on y = 0: four bars at 0.06 m span 0.18 m and start at -0.09, two bars
// start at -0.03. The layers lie at 0.80 - 0.05 = 0.75 and 0.75 - 0.06 = 0.69, the lowest one
// first in the numbering.
const std::vector<Bar> kTwoLayerBars = {{-0.09f, 0.75f, 20}, {-0.03f, 0.75f, 20},
                                        {0.03f, 0.75f, 20},  {0.09f, 0.75f, 20},
                                        {-0.03f, 0.69f, 20}, {0.03f, 0.69f, 20}};

TEST(TensionLayers, TwoLayersWithTheirControlOutput) {
    for (int NH : {0, 1}) {
        SCOPED_TRACE(NH);
        Tension t(6, 0, NH, cat(kTwoLayers, {""}));
        EXPECT_EQ(t.NFGES, 6);
        expect_bars(t.a, 1, kTwoLayerBars);
        t.expect_mid_equals_start();
        // Six bars were placed, so place 7 must still hold its fill value.
        EXPECT_EQ(t.a.XFA(7), 7.0f);
        // The horizontal spacing is printed as 0.060 m although its answer was empty, which shows
        // that the vertical one was taken over.
        EXPECT_TRUE(t.r.has_block(
            {" Kontrollausgabe der Eingabewerte (Zugbewehrung)", " " + std::string(47, '='),
             " Anzahl der Bewehrungslagen =  2", " Anzahl der Bewehrungsstäbe je Lage =  4  2", "",
             " Abstand der 1. Lage vom unteren Querschnittsrand = 0.050 m,",
             " vertikaler Abstand der folgenden Lagen untereinander = 0.060 m",
             " horizontaler Abstand der Bewehrungsstäbe untereineinander = 0.060 m",
             " Durchmesser der Bewehrungsstäbe = 20.0 mm", ""}));
        EXPECT_TRUE(t.r.has(" Vorhanden sind insgesamt  6 Bewehrungsstäbe"));
        EXPECT_TRUE(t.r.has(" Für die  2 Bewehrungslagen :"));
        EXPECT_TRUE(t.r.has("  2 Zahlen mit Komma getrennt in einer Zeile eingeben !"));
        // An answer left over would mean that the dialogue asked fewer questions than the script
        // expects.
        EXPECT_TRUE(t.r.all_read());
    }
}

TEST(TensionLayers, OneLayerAndOneBar) {
    // With a single layer there is no vertical spacing to ask for, so the answer after the edge
    // distance is already the horizontal spacing: 0.10 m puts three bars at -0.10, 0 and 0.10.
    Tension three(3, 0, 0, {"1", "3", "0.05", "0.10", "20", ""});
    EXPECT_EQ(three.NFGES, 3);
    expect_bars(three.a, 1, {{-0.10f, 0.75f, 20}, {0.0f, 0.75f, 20}, {0.10f, 0.75f, 20}});
    EXPECT_EQ(three.r.count_prefix(" vertikalen Abstand"), 0);
    EXPECT_TRUE(three.r.has(" Eine Bewehrungslage mit  3 Bewehrungsstäben"));
    EXPECT_TRUE(three.r.has(" horizontaler Abstand der Bewehrungsstäbe untereinander = 0.100 m"));

    // For NF = 1 the questions about layers, bars per layer and spacing fall away. What remains is
    // the edge distance, the diameter and the question about compression bars.
    Tension one(1, 0, 0, {"0.05", "16", ""});
    EXPECT_EQ(one.NFGES, 1);
    expect_bars(one.a, 1, {{0.0f, 0.75f, 16}});
    EXPECT_TRUE(one.r.has(" Vorgesehen ist insgesamt nur ein Bewehrungsstab"));
    EXPECT_TRUE(one.r.has_block({" Abstand des einen Bewehrungsstabes vom",
                                 " unteren Querschnittsrand in [m] eingeben =>:0.05"}));
    EXPECT_TRUE(one.r.has_block({" Eine Bewehrungslage mit einem Bewehrungsstab",
                                 " Abstand vom unteren Querschnittsrand = 0.050 m,",
                                 " Durchmesser des Bewehrungsstabs = 16.0 mm"}));
    EXPECT_EQ(one.r.count_prefix(" Anzahl der Bewehrungslagen"), 0);
}

TEST(TensionLayers, AdditionalToTendonsOnlyOnYes) {
    // An answer that begins with a blank counts as NEIN just like an empty line, although it has a
    // letter after the blank; the same letter without the blank is a JA further down.
    for (const char* no : {"", " j"}) {
        SCOPED_TRACE(no);
        Tension t(6, 3, 0, {no, ""});
        // A NEIN must set the count to 0 and not leave the -1 from the start.
        EXPECT_EQ(t.NFGES, 0);
        EXPECT_TRUE(t.r.has_block(
            {"", " Soll ZUSÄTZLICH zur Spannbewehrung",
             " auch eine schlaffe Tragbewehrung eingegeben werden?",
             std::string(" Nur <RETURN>= NEIN, jedes andere Zeichen = JA --:>") + no}));
        EXPECT_EQ(t.r.count_prefix(" Anzahl der Bewehrungslagen"), 0);
        // Declining the tension bars does not end the dialogue: the compression question still
        // comes and takes the second, empty answer.
        EXPECT_TRUE(t.r.has(" Soll noch eine zusätzliche Druckbewehrung eingegeben werden?"));
        EXPECT_TRUE(t.r.all_read());
    }
    Tension yes(6, 3, 0, cat({"j"}, cat(kTwoLayers, {""})));
    EXPECT_EQ(yes.NFGES, 6);
    expect_bars(yes.a, 1, kTwoLayerBars);
}

TEST(TensionLayers, RefusedAnswers) {
    // The length of bars is also the expected bar count, so a case needs no separate number for
    // it.
    struct Case {
        const char* name;
        int NF;
        std::vector<std::string> answers;
        int refusals;
        std::vector<Bar> bars;
    };
    // The refusals can be counted off the answers. For the distances, 0 and -0.05 fail at the
    // lower edge and -0.06 at the horizontal spacing, which makes 3. In the count list, "4" fails
    // because two layers need two numbers. With one layer an empty spacing is refused, as there is
    // no vertical one to take over. An empty or zero diameter is refused, while -20 passes and
    // keeps its sign.
    const std::vector<Case> cases = {
        {"layer count", 6, cat({"0", "11", "", "x", "3.5"}, cat(kTwoLayers, {""})), 5,
         kTwoLayerBars},
        {"count list", 6, cat({"2", "4,0,", "4,-1,", "4", "4,2,", "0.05", "0.06", "", "20"}, {""}),
         3, kTwoLayerBars},
        {"distances",
         6,
         {"2", "4,2,", "0", "-0.05", "0.05", "0.06", "-0.06", "", "20", ""},
         3,
         kTwoLayerBars},
        {"empty spacing of one layer",
         3,
         {"1", "3", "0.05", "", "0.10", "20", ""},
         1,
         {{-0.10f, 0.75f, 20}, {0.0f, 0.75f, 20}, {0.10f, 0.75f, 20}}},
        {"diameter",
         3,
         {"1", "3", "0.05", "0.10", "", "0", "-20", ""},
         2,
         {{-0.10f, 0.75f, -20}, {0.0f, 0.75f, -20}, {0.10f, 0.75f, -20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tension t(c.NF, 0, 0, c.answers);
        EXPECT_EQ(t.r.count(kRefused), c.refusals);
        EXPECT_EQ(t.NFGES, static_cast<int>(c.bars.size()));
        expect_bars(t.a, 1, c.bars);
        // Together with the refusal count this shows that a refused answer is used up once and
        // that the same question then takes the next one.
        EXPECT_TRUE(t.r.all_read());
    }
    // What comes again: the whole list prompt, the two-line spacing prompt.
    Tension list(6, 0, 0, {"2", "4,0,", "4,2,", "0.05", "0.06", "", "20", ""});
    // The prompt line carries the typed answer behind it, so the block shows in one piece which
    // answer was refused and how far back the dialogue goes.
    EXPECT_TRUE(list.r.has_block(
        {" =>:4,0,", "", kRefused,
         " Für die  2 Bewehrungslagen :", " Anzahl der Bewehrungsstäbe in jeder Lage,",
         " beginnend mit der untersten Lage, eingeben.",
         "  2 Zahlen mit Komma getrennt in einer Zeile eingeben !", " =>:4,2,"}));
    Tension spacing(6, 0, 0, {"2", "4,2,", "0.05", "0.06", "-0.06", "", "20", ""});
    EXPECT_TRUE(spacing.r.has_block(
        {" (Bei <RETURN> wird horizontaler gleich vertikaler Abstand gesetzt.)  =>:-0.06", "",
         kRefused, " horizontalen Abstand der Bewehrungsstäbe untereinander in [m] eingeben !",
         " (Bei <RETURN> wird horizontaler gleich vertikaler Abstand gesetzt.)  =>:"}));
}

TEST(TensionLayers, CountsBeyondTheBarArraysAreRefused) {
    // The arrays have room for 30 bars: 20 + 11 = 31 is one too many, while 20 + 10 = 30 just
    // fits. The final "j" asks for compression layers on top of a full array.
    Tension t(30, 0, 0, {"2", "20,11,", "20,10,", "0.05", "0.06", "", "20", "j"});
    const std::string room =
        " ***> Es können höchstens noch 30 Bewehrungsstäbe angeordnet werden ! <***";
    // The line with the remaining room stands between the refusal and the repeated prompt. It says
    // 30 because no bar has been placed at that point.
    EXPECT_TRUE(t.r.has_block({" =>:20,11,", "", kRefused, room, " Für die  2 Bewehrungslagen :"}));
    EXPECT_EQ(t.NFGES, 30);
    // Bar 30 is the last one of the second layer, hence 0.80 - 0.05 - 0.06 = 0.69.
    EXPECT_NEAR(t.a.YFA(30), 0.69f, 1e-6);
    // The compression layers find no room and ask nothing.
    EXPECT_TRUE(
        t.r.has(" ***> Es können höchstens noch  0 Bewehrungsstäbe angeordnet werden ! <***"));
    EXPECT_TRUE(t.r.all_read());
}

TEST(TensionLayers, EndOfInputLeavesTheDialogue) {
    // The script ends after the layer count, so the question for the bars per layer finds no
    // answer. The call is written out here because EXPECT_THROW has to enclose it, and Tension
    // makes it in its constructor.
    Script r({"2"});
    r.s.dims.NF = 6;
    r.s.dims.NB = 10;
    input::SectionArrays a;
    input::PlotBuffers p;
    int NFGES = 0;
    EXPECT_THROW(GEOSLB(r.s, 0, 0, NFGES, a.XFA, a.YFA, a.DE, a.XF, a.YF, p.XPLOT, p.YPLOT, 6),
                 platform::ConsoleEnd);
}

// ---------------------------------------------------------------- corner bars

enum class Shape { Rectangle, T, I };

// Sets up one of three section shapes, runs the corner-bar dialogue KONSLB on it and keeps the
// recorded windows, so that positions, console text and sketch can be checked from one object. The
// section data and the result frame must be in place before the call at the end of the
// constructor.
struct Corner {
    Script r;
    input::SectionArrays a;
    input::PlotBuffers p;
    int NGES = -1;
    // The recorder is shared with the dialogue state and held here as well, because the tests read
    // its windows by functions of the recording type.
    std::shared_ptr<platform::RecordingWindows> windows;
    // IB is the number of bars already placed. The corner bars follow from IB + 1, and NGES
    // becomes the new total.
    Corner(Shape shape, int NH, int IB, std::vector<std::string> answers) : r(std::move(answers)) {
        rec::GEOM& g = r.s.geom;
        if (shape == Shape::Rectangle) {
            r.s.dims.NB = 4;
            g.BRO = g.BRU = 0.30f;
            g.YBAMIN = 0.20f;
            g.YBAMAX = 0.80f;
        } else if (shape == Shape::T) {
            // With a distance of 0.04 the lower bars lie at y = 0.3 / 2 - 0.04 = 0.11 in the web
            // and the upper ones at 1.0 / 2 - 0.04 = 0.46 in the flange. The flange gets two rows,
            // at z = 0.15 - 0.04 = 0.11 and z = 0.04.
            r.s.dims.NB = 8;
            g.BRO = 1.0f;
            g.BRS = 0.3f;
            g.DOG = 0.15f;
            g.YBAMIN = 0.0f;
            g.YBAMAX = 0.80f;
        } else {
            // With a distance of 0.05 the lower flange has its rows at 1.2 - 0.05 = 1.15 and 1.2 -
            // 0.2 + 0.05 = 1.05, the upper one at 0.15 - 0.05 = 0.10 and 0.05. The half widths
            // give y = 0.25 - 0.05 = 0.20 below and 0.30 - 0.05 = 0.25 above.
            r.s.dims.NB = 12;
            g.BRO = 0.6f;
            g.BRU = 0.5f;
            g.DOG = 0.15f;
            g.DUG = 0.2f;
            g.YBAMIN = 0.0f;
            g.YBAMAX = 1.2f;
        }
        // This has an effect only for NH = 1, where the upper bars lie higher by this amount in
        // the middle section.
        g.DELH = 0.20f;
        a.XFA.fill(7.0f);
        a.YFA.fill(7.0f);
        a.DE.fill(7.0f);
        a.XF.fill(7.0f);
        a.YF.fill(7.0f);
        // The sketch beside the dialogue goes into a recorded result frame.
        windows = platform::make_recording_windows(r.s.console, r.s.screen);
        r.s.windows = windows;
        r.s.windows->open_frame(0, 0, 1400, 1000, "Darstellung der Berechnungsergebnisse");
        r.s.tvplot = rec::TVPLOT{672, 948, 10, 10, 0, 672, 948, 0};
        KONSLB(r.s, NH, IB, IB, NGES, a.XFA, a.YFA, a.DE, a.XF, a.YF, p.XPLOT, p.YPLOT, 6);
    }
    // Exactly one sketch window, drawn before the distance is asked.
    void expect_one_sketch() const {
        // ASSERT is needed because the next line reads window 0. It leaves only this function; the
        // calling test goes on.
        ASSERT_EQ(windows->windows().size(), 1u);
        const platform::PlotWindow& w = windows->window(0);
        EXPECT_EQ(w.caption(), "Querschnitt und Bewehrungen");
        const std::vector<std::string>& o = w.options();
        EXPECT_NE(
            std::find(o.begin(), o.end(), "%pl[title='Vorschlag für konstruktive Eckbewehrung']"),
            o.end());
        // The two results are positions in the output, so comparing them proves the order: the
        // sketch is stored before the distance is asked. The check for 0 or more rules out that
        // the line is absent.
        const int image = r.find(" *****>> Grafik in Datei eckbewehrung.png gespeichert");
        const int distance =
            r.find(" Abstand des Stab-Mittelpunkts der konstruktiven Eckbewehrung");
        EXPECT_GE(image, 0);
        EXPECT_GT(distance, image);
    }
};

TEST(CornerBars, PositionsByShape) {
    struct Case {
        const char* name;
        Shape shape;
        int IB;
        std::vector<std::string> answers;
        std::vector<Bar> bars;
    };
    // In the rectangle y = 0.30 / 2 - 0.04 = 0.11, and z is 0.80 - 0.04 = 0.76 below and 0.20 +
    // 0.04 = 0.24 above. Of two diameters the first belongs to the lower bars and the second to
    // the upper ones; a single one serves for both.
    const std::vector<Case> cases = {
        {"rectangle",
         Shape::Rectangle,
         6,
         {"0.04", "16,10,"},
         {{-0.11f, 0.76f, 16}, {0.11f, 0.76f, 16}, {-0.11f, 0.24f, 10}, {0.11f, 0.24f, 10}}},
        {"T",
         Shape::T,
         6,
         {"0.04", "16,10,"},
         {{-0.11f, 0.76f, 16},
          {0.11f, 0.76f, 16},
          {-0.46f, 0.11f, 10},
          {0.46f, 0.11f, 10},
          {-0.46f, 0.04f, 10},
          {0.46f, 0.04f, 10}}},
        {"I",
         Shape::I,
         0,
         {"0.05", "20,12,"},
         {{-0.20f, 1.15f, 20},
          {0.20f, 1.15f, 20},
          {-0.20f, 1.05f, 20},
          {0.20f, 1.05f, 20},
          {-0.25f, 0.10f, 12},
          {0.25f, 0.10f, 12},
          {-0.25f, 0.05f, 12},
          {0.25f, 0.05f, 12}}},
        {"one diameter",
         Shape::Rectangle,
         6,
         {"0.04", "16"},
         {{-0.11f, 0.76f, 16}, {0.11f, 0.76f, 16}, {-0.11f, 0.24f, 16}, {0.11f, 0.24f, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Corner k(c.shape, 0, c.IB, c.answers);
        EXPECT_EQ(k.NGES, c.IB + static_cast<int>(c.bars.size()));
        expect_bars(k.a, c.IB + 1, c.bars);
        for (int J = c.IB + 1; J <= k.NGES; ++J) {
            EXPECT_EQ(k.a.XF(J), k.a.XFA(J)) << J;
            EXPECT_EQ(k.a.YF(J), k.a.YFA(J)) << J;
        }
        // The bars placed earlier and the place behind the last corner bar must keep the fill
        // value, so the dialogue writes just its own range.
        for (int J = 1; J <= c.IB; ++J) EXPECT_EQ(k.a.XFA(J), 7.0f) << J;
        EXPECT_EQ(k.a.XFA(k.NGES + 1), 7.0f);
        EXPECT_FALSE(k.r.has(" Keine konstruktive Eckbewehrung berücksichtigt !!"));
        EXPECT_EQ(k.r.count_prefix(" Anzahl der Bewehrungsstäbe ist"), 0);
        EXPECT_TRUE(k.r.has(" <--- siehe nebenstehende Prinzipskizze"));
        EXPECT_TRUE(k.r.all_read());
        k.expect_one_sketch();
    }
    Corner two(Shape::Rectangle, 0, 6, {"0.04", "16,10,"});
    // The output names the upper diameter first, in the reverse order of the input "16,10,".
    EXPECT_TRUE(two.r.has_block({" - Abstand der Eckbewehrung vom Querschnittsrand = 0.040 m",
                                 " - Durchmesser der Bewehrungsstäbe oben = 10.0 mm",
                                 std::string(34, ' ') + "unten = 16.0 mm"}));
    Corner one(Shape::Rectangle, 0, 6, {"0.04", "16"});
    EXPECT_TRUE(one.r.has(" - Durchmesser der Bewehrungsstäbe  16.0 mm"));
}

// The sketch of the corner bars is drawn once, under the name eckbewehrung,
// right after the explanation that points to it; a declined dialogue still shows it.
TEST(CornerBars, SketchWindowBesideTheDialogue) {
    Corner k(Shape::T, 0, 6, {"0.04", "16,10,"});
    ASSERT_EQ(k.windows->windows().size(), 1u);
    const platform::PlotWindow& w = k.windows->window(0);
    EXPECT_EQ(w.image_name(), "eckbewehrung.png");
    EXPECT_EQ(w.caption(), "Querschnitt und Bewehrungen");
    EXPECT_TRUE(k.r.has_block({" <--- siehe nebenstehende Prinzipskizze", "",
                               " *****>> Grafik in Datei eckbewehrung.png gespeichert"}));

    // A negative distance declines the corner bars, but the sketch comes before that question and
    // is therefore already there.
    Corner declined(Shape::Rectangle, 0, 0, {"-0.01"});
    EXPECT_EQ(declined.windows->windows().size(), 1u);
    // Without room for the bars the dialogue ends before the sketch.
    Corner full(Shape::T, 0, 26, {});
    EXPECT_TRUE(full.windows->windows().empty());
}

TEST(CornerBars, UpperBarsFollowThePitchedTopChord) {
    Corner k(Shape::Rectangle, 1, 6, {"0.04", "16,10,"});
    // Bars 9 and 10 are the upper pair: z = 0.24 at the start and 0.24 - 0.20 = 0.04 in the
    // middle. The lower pair, bars 7 and 8, keeps its distance from the lower edge.
    EXPECT_NEAR(k.a.YF(9), 0.04f, 1e-6);
    EXPECT_NEAR(k.a.YF(10), 0.04f, 1e-6);
    EXPECT_NEAR(k.a.YF(7), 0.76f, 1e-6);
    EXPECT_NEAR(k.a.YFA(9), 0.24f, 1e-6);
    k.expect_one_sketch();
}

TEST(CornerBars, DeclinedRefusedAndWithoutRoom) {
    Corner declined(Shape::Rectangle, 0, 0, {"-0.01"});
    EXPECT_EQ(declined.NGES, 0);
    EXPECT_TRUE(declined.r.has_block({"", " Keine konstruktive Eckbewehrung berücksichtigt !!",
                                      " Anzahl der Bewehrungsstäbe ist  0", ""}));
    EXPECT_EQ(declined.a.XFA(1), 7.0f);
    declined.expect_one_sketch();

    // Three answers fail: 0 and x as distances, then the pair with a zero diameter. A distance of
    // 0 is an error, not a way to decline, and -16 passes as a diameter with its sign.
    Corner refused(Shape::Rectangle, 0, 6, {"0", "x", "0.04", "0,10,", "-16,10,"});
    EXPECT_EQ(refused.r.count(kRefused), 3);
    EXPECT_EQ(refused.r.count(" Abstand in [m] eingeben =>:0.04"), 1);
    EXPECT_TRUE(refused.r.has_block(
        {" Eingabe =>:0,10,", "", kRefused, " Durchmesser der Bewehrungsstäbe in [mm] eingeben"}));
    EXPECT_EQ(refused.r.count(" Eingabe einer schlaffen konstruktiven Biegebewehrung"), 1);
    expect_bars(refused.a, 7, {{-0.11f, 0.76f, -16}, {0.11f, 0.76f, -16}, {-0.11f, 0.24f, 10}});
    // A refused answer asks again without drawing the sketch again.
    refused.expect_one_sketch();

    // The T section needs six corner bars but only 30 - 26 = 4 places are left. None is placed,
    // not even a part of them, and the script can be empty because nothing is asked.
    Corner full(Shape::T, 0, 26, {});
    EXPECT_EQ(full.NGES, 26);
    EXPECT_TRUE(full.r.has_block(
        {"", " ***> Es können höchstens noch  4 Bewehrungsstäbe angeordnet werden ! <***", "",
         " Keine konstruktive Eckbewehrung berücksichtigt !!", " Anzahl der Bewehrungsstäbe ist 26",
         ""}));
    for (int J = 27; J <= 30; ++J) EXPECT_EQ(full.a.XFA(J), 7.0f);
    EXPECT_FALSE(full.r.has(" Eingabe einer schlaffen konstruktiven Biegebewehrung"));
}

// ---------------------------------------------------------------- compression layers

struct Compression {
    Script r;
    input::SectionArrays a;
    // Holds the count of bars before the call and the new total after it, because GEOSL_HK changes
    // it; ib keeps the old value as a separate argument.
    int IB;
    int NFGES = -1;
    Compression(int NH, int ib, std::vector<std::string> answers) : r(std::move(answers)), IB(ib) {
        // The compression layers are measured from this upper edge, so a distance of 0.05 gives z
        // = 0.25, and further layers follow downwards.
        r.s.geom.YBAMIN = 0.20f;
        r.s.geom.DELH = 0.20f;
        r.s.dims.NF = 15;
        a.XFA.fill(7.0f);
        GEOSL_HK(r.s, NH, IB, ib, NFGES, a.XFA, a.YFA, a.DE, a.XF, a.YF);
    }
};

TEST(CompressionLayers, WorkedExampleInBothSections) {
    // Two layers of 3 and 2 bars, 0.05 m from the upper edge and 0.04 m apart, with the empty line
    // taking 0.04 m as the horizontal spacing. This gives y = -0.04, 0, 0.04 at z = 0.25 and y =
    // -0.02, 0.02 at z = 0.29.
    const std::vector<std::string> answers = {"2", "3,2,", "0.05", "0.04", "", "16"};
    for (int NH : {1, 0}) {
        SCOPED_TRACE(NH);
        Compression c(NH, 6, answers);
        EXPECT_EQ(c.IB, 11);
        EXPECT_EQ(c.NFGES, 11);
        expect_bars(c.a, 7,
                    {{-0.04f, 0.25f, 16},
                     {0.0f, 0.25f, 16},
                     {0.04f, 0.25f, 16},
                     {-0.02f, 0.29f, 16},
                     {0.02f, 0.29f, 16}});
        // For NH = 1 the upper edge of the middle section lies 0.20 higher, so the bars there go
        // from 0.25 to 0.05 and from 0.29 to 0.09; y does not change.
        const float lift = NH == 1 ? 0.20f : 0.0f;
        const float mid_z[5] = {0.25f, 0.25f, 0.25f, 0.29f, 0.29f};
        for (int J = 7; J <= 11; ++J) {
            EXPECT_EQ(c.a.XF(J), c.a.XFA(J)) << J;
            EXPECT_NEAR(c.a.YF(J), mid_z[J - 7] - lift, 1e-6) << J;
        }
        EXPECT_TRUE(c.r.has_block({" Eingabe einer oberen schlaffen Druck-Bewehrung",
                                   " " + std::string(46, '='),
                                   " Vorhanden sind insgesamt 15 Bewehrungsstäbe",
                                   " davon liegen bereits  6 Stäbe im Zugbereich."}));
        EXPECT_TRUE(c.r.has(" beginnend mit der obersten Lage, eingeben."));
        EXPECT_TRUE(c.r.has(" Anzahl der Bewehrungsstäbe je Lage =  3  2"));
        EXPECT_EQ(c.a.XFA(12), 7.0f);
    }
}

TEST(CompressionLayers, OneBarRefusalsAndRoom) {
    // A single bar has no neighbour, so neither spacing is asked; the summary still prints the
    // horizontal one as 0.000 m.
    Compression one(0, 6, {"1", "1", "0.05", "16"});
    expect_bars(one.a, 7, {{0.0f, 0.25f, 16}});
    EXPECT_EQ(one.r.count_prefix(" horizontalen"), 0);
    EXPECT_TRUE(one.r.has(" Eine Bewehrungslage mit  1 Bewehrungsstäben"));
    EXPECT_TRUE(one.r.has(" horizontaler Abstand der Bewehrungsstäbe untereinander = 0.000 m"));

    // Seven answers fail: the empty line and 4 as layer counts, the list with a 0, the empty edge
    // distance, the empty vertical spacing, the spacing of -0.02 and the empty diameter. Only the
    // horizontal spacing may be left empty.
    Compression bad(0, 6,
                    {"", "4", "2", "3,0,", "3,2,", "", "0.05", "", "0.04", "-0.02", "", "", "-16"});
    EXPECT_EQ(bad.r.count(kRefused), 7);
    EXPECT_EQ(bad.NFGES, 11);
    expect_bars(bad.a, 7,
                {{-0.04f, 0.25f, -16},
                 {0.0f, 0.25f, -16},
                 {0.04f, 0.25f, -16},
                 {-0.02f, 0.29f, -16},
                 {0.02f, 0.29f, -16}});
    EXPECT_TRUE(bad.r.all_read());

    // Two places are left after 28 bars. Three layers fail at once, since each needs at least one
    // bar, and 2 + 1 = 3 bars fail at the next question.
    Compression little(0, 28, {"3", "2", "2,1,", "1,1,", "0.05", "0.04", "", "16"});
    const std::string room2 =
        " ***> Es können höchstens noch  2 Bewehrungsstäbe angeordnet werden ! <***";
    EXPECT_TRUE(little.r.has_block(
        {" Anzahl der Bewehrungslagen (max. 3) eingeben =>:3", "", kRefused, room2}));
    EXPECT_TRUE(little.r.has_block({" =>:2,1,", "", kRefused, room2}));
    EXPECT_EQ(little.NFGES, 30);
    expect_bars(little.a, 29, {{0.0f, 0.25f, 16}, {0.0f, 0.29f, 16}});

    // With 30 bars placed the dialogue reports the missing room and returns. The whole output is
    // compared, so not even a heading may appear, and both counts stay at 30.
    Compression none(0, 30, {});
    EXPECT_EQ(none.NFGES, 30);
    EXPECT_EQ(none.IB, 30);
    EXPECT_EQ(
        none.r.lines(),
        (std::vector<std::string>{
            "", " ***> Es können höchstens noch  0 Bewehrungsstäbe angeordnet werden ! <***"}));
}

}  // namespace
