// The stress-strain diagram: its window, options, curves and texts on the
// default virtual screen, recorded.
#include "analysis/plots/stress_strain_plot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/core/run_arrays.hpp"
#include "analysis/plots/window_layout.hpp"
#include "platform/errors.hpp"

namespace {

using platform::DrawCall;

// A state on the default screen with the geometry of the two stacked diagrams:
// PLOPIX = 680 - 8 = 672, PLOPIY = (997 - 8) / 2 - 31 = 463, PLOYU = 494.
struct Fixture {
    // Members initialise in declaration order, and that order matters here: the state binds to
    // both streams, and the recorder is built from the state's console and screen.
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};
    std::shared_ptr<platform::RecordingWindows> rec =
        platform::make_recording_windows(s.console, s.screen);
    LawCurves laws;
    PlotBuffers buf;
    Text<32> legend{"Festigkeitsklasse C 30/37"};

    Fixture() {
        s.windows = rec;
        // INISET must come first, because the plot sizes below are computed from the records it
        // fills. The halving is an integer division: (997 - 8) / 2 gives 494, not 494.5.
        INISET(s.test, s.mdinit, s.winset, *s.screen, 1);
        s.tvplot.PLOPIX = s.mdinit.WINB - s.winset.DPXF;
        const int PLOH = (s.winset.FENHH - s.winset.DPYF) / 2;
        s.tvplot.PLOPIY = PLOH - s.winset.DPYC;
        s.tvplot.PLOYU = PLOH;
        s.windows->open_frame(539, 5, 680, 981, "Darstellung der Berechnungsergebnisse");
        // Curves 1..4: x up to 2.0, 2.0, 3.5 and 3.5 per mille.
        const std::vector<std::vector<float>> x = {
            {0.0f, 1.0f, 2.0f}, {0.0f, 1.0f, 2.0f}, {0.0f, 2.0f, 3.5f}, {0.0f, 2.0f, 3.0f, 3.5f}};
        const std::vector<std::vector<float>> y = {
            {0.0f, 0.8f, 1.0f}, {0.0f, 0.79f, 1.0f}, {0.0f, 1.0f, 1.0f}, {0.0f, 0.9f, 1.0f, 1.0f}};
        // Curves and points count from 1 in the law arrays but from 0 in the vectors, hence the
        // subtractions. NXV takes each curve's own length, since the fourth has four points and
        // the others three.
        for (int i = 1; i <= 4; ++i) {
            const auto& xi = x[static_cast<std::size_t>(i - 1)];
            laws.NXV(i) = static_cast<int>(xi.size());
            for (int j = 1; j <= laws.NXV(i); ++j) {
                laws.XZZ(j, i) = xi[static_cast<std::size_t>(j - 1)];
                laws.YZZ(j, i) =
                    y[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
            }
        }
        laws.IZ = 4;
    }
    // Draws the curves numbered IA to IE and hands back the window recorded last, which relies on
    // BILD2F adding its window at the end of the recorder's list. With NOU 1 the window sits at
    // the top, with NOU 2 at y = PLOYU.
    const platform::PlotWindow& draw(int WINTIT, int NTX, int IA, int IE, int NOU) {
        BILD2F(s, WINTIT, NTX, buf.XPLOT, buf.YPLOT, laws.XZZ, laws.YZZ, legend, IA, IE, 250, 15,
               laws.NXV, 4, NOU);
        return rec->window(rec->windows().size() - 1);
    }
};

// The texts the routine drew itself, in order.
std::vector<const DrawCall*> texts(const platform::PlotWindow& w) {
    // Labels written by the plot control are left out through by_control. The pointers refer to
    // the window's own call list, so they hold only while that window and its list stay unchanged.
    std::vector<const DrawCall*> v;
    for (const DrawCall& d : w.drawing().calls()) {
        if (d.shape == platform::Shape::Text && !d.by_control) v.push_back(&d);
    }
    return v;
}

void expect_text(const DrawCall* d, const std::string& text, int x, int y, platform::Rgb c,
                 int rotation = 0) {
    SCOPED_TRACE(text);
    EXPECT_EQ(d->text, text);
    EXPECT_EQ(d->x[0], x);
    EXPECT_EQ(d->y[0], y);
    EXPECT_EQ(d->colour, c);
    EXPECT_EQ(d->rotation, rotation);
    EXPECT_EQ(d->text_height, 16);
    EXPECT_EQ(d->text_width, 8);
}

TEST(StressStrainPlot, TwoCurvesWithTheirKey) {
    Fixture f;
    // The positions further down are worked out for a plot area of 672 by 463, so the test stops
    // here if the layout yields another size.
    ASSERT_EQ(f.s.tvplot.PLOPIX, 672);
    ASSERT_EQ(f.s.tvplot.PLOPIY, 463);
    const platform::PlotWindow& w = f.draw(0, 1, 1, 2, 1);
    EXPECT_EQ(w.caption(), "Betonwerkstoffverhalten nach DIN 1045-1:2008-08");
    EXPECT_EQ(w.x(), 0);
    EXPECT_EQ(w.y(), 0);
    const std::vector<std::string> options = {"%pl[y_min=0.,y_max=1.03]",
                                              "%pl[x_min=0.,x_max=3.0]",
                                              "%pl[dx=0.5,dy=0.1]",
                                              "%pl[x_axis=@]",
                                              "%pl[y_axis=@]",
                                              "%pl[gridlines]",
                                              "%pl[x_array]",
                                              "%pl[n_graphs=2]",
                                              "%pl[width=2,width=2]",
                                              "%pl[pen_style=0,pen_style=2]",
                                              "%pl[link=curves,link=curves]",
                                              "%pl[colour=red,colour=blue]",
                                              "%pl[symbol_size=2,symbol_size=2]",
                                              "%pl[symbol=0,symbol=11]",
                                              "%pl[independent]"};
    EXPECT_EQ(w.options(), options);
    EXPECT_EQ(w.control().width, 672);
    EXPECT_EQ(w.control().height, 463);
    ASSERT_EQ(w.control().graphs.size(), 2u);
    EXPECT_EQ(w.control().graphs[1].x, (std::vector<double>{0.0, 1.0, 2.0}));
    // The curves are stored as float and widened to double, so the expected value has to start
    // from 0.79f; the double 0.79 is a different number.
    EXPECT_EQ(w.control().graphs[1].y[1], static_cast<double>(0.79f));
    EXPECT_EQ(f.buf.XPLOT(3, 1), 2.0);  // the buffers hold the curves
    EXPECT_EQ(w.control().styles[0].colour, platform::kRed);
    EXPECT_EQ(w.control().styles[1].symbol, 11);

    // Key centred with a gap of 10: (672 - 43 * 8 - 10) / 2 = 159, 159 + 184 + 10 = 353;
    // lines 20, 40, 60 apart from 350 pixels height on.
    const auto t = texts(w);
    ASSERT_EQ(t.size(), 6u);
    expect_text(t[0], "Orignalverlauf nach DIN", 159, 40, platform::kRed);
    expect_text(t[1], "Polynomapproximation", 353, 40, platform::kBlue);
    // Centring counts characters, not bytes: 45 characters with the ü as one give (672 - 45 * 8) /
    // 2 = 156.
    expect_text(t[2], "für Verformungen: Hyperbel mit Maximum = f_cm", 156, 20, platform::kBlack);
    expect_text(t[3], "Festigkeitsklasse C 30/37", 236, 60, platform::kBlack);
    expect_text(t[4], "Verzerrung in [o/oo]", 256, 444, platform::kBlack);
    // Running upwards, the title starts at its lower end: 22 characters take 176 pixels, and (463
    // + 176) / 2 truncates to 319, which centres it on the plot height.
    expect_text(t[5], "normierte Spannung [-]", 57, 319, platform::kBlack, 90);
    EXPECT_EQ(w.drawing().calls().back().rotation, 90);

    // The data rectangle lies below the class line, above the x title and right
    // of the upright y title.
    const platform::PixelRect& r = w.control().data;
    // A text's y is treated as its base line: 16 pixels are allowed above it and 4 below. For the
    // upright title the 4 pixels lie to the right of x = 57.
    EXPECT_GT(r.y1, 60 + 4);
    EXPECT_LT(r.y2, 444 - 16);
    EXPECT_GT(r.x1, 57 + 4);
    // Every tick label stays clear of the titles.
    for (const DrawCall& d : w.drawing().calls()) {
        if (d.shape != platform::Shape::Text || !d.by_control) continue;
        EXPECT_LT(d.y[0] + 4, 444 - 16) << d.text;
        EXPECT_GT(d.x[0], 57 + 4) << d.text;
    }
}

TEST(StressStrainPlot, RotationIsBackAtZeroAndTheNextWindowStartsAfresh) {
    Fixture f;
    // The first window ends with the upright title, so a rotation left in shared state would turn
    // the first texts of the second window; only that second window is examined.
    f.draw(0, 1, 1, 2, 1);
    const platform::PlotWindow& w = f.draw(0, 4, 3, 4, 2);
    for (const DrawCall& d : w.drawing().calls()) {
        if (d.text == "Orignalverlauf nach DIN") {
            EXPECT_EQ(d.rotation, 0);
        }
    }
    // Nothing is left turned: a text drawn now would run horizontally.
    EXPECT_EQ(w.drawing().rotation(), 0);
    EXPECT_EQ(w.drawing().text_height(), 16);
}

TEST(StressStrainPlot, LowPlotAreaAndTheLowerWindow) {
    Fixture f;
    // Set after the fixture has computed PLOYU, which therefore stays 494 and is still the lower
    // window's top edge.
    f.s.tvplot.PLOPIY = 300;  // below 350: the three lines one font height apart
    const platform::PlotWindow& w = f.draw(0, 4, 3, 4, 2);
    EXPECT_EQ(w.x(), 0);
    EXPECT_EQ(w.y(), 494);
    const auto t = texts(w);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0]->y[0], 32);
    EXPECT_EQ(t[2]->y[0], 16);
    EXPECT_EQ(t[3]->y[0], 48);
    EXPECT_EQ(w.control().height, 300);
}

TEST(StressStrainPlot, OneCurveWithoutKey) {
    Fixture f;
    const platform::PlotWindow& w = f.draw(6, 7, 2, 2, 1);
    EXPECT_EQ(w.caption(), "Sonderbeton mit extern eingegebenen Polynomkoeffizienten");
    // Drawn alone, curve 2 keeps the pen style 2 and symbol 11 it has beside curve 1, but takes
    // red instead of blue. Nothing follows the symbol option, so the independent option is absent.
    const std::vector<std::string> tail(w.options().end() - 7, w.options().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"%pl[n_graphs=1]", "%pl[width=2]", "%pl[pen_style=2]",
                                              "%pl[link=curves]", "%pl[colour=red]",
                                              "%pl[symbol_size=2]", "%pl[symbol=11]"}));
    ASSERT_EQ(w.control().graphs.size(), 1u);
    EXPECT_EQ(w.control().graphs[0].x.size(), 3u);
    EXPECT_EQ(w.control().styles[0],
              (platform::GraphStyle{2, 2, platform::Link::Curves, platform::kRed, 11, 2}));
    const auto t = texts(w);
    ASSERT_EQ(t.size(), 4u);  // sub-title, class line, the two axis titles
    EXPECT_EQ(t[0]->text, "für Verformungen: eingegebener Verlauf mit Maximum=f_cm");
}

TEST(StressStrainPlot, CaptionsAtBothEndsOfTheTable) {
    Fixture f;
    EXPECT_EQ(f.draw(0, 1, 1, 2, 1).caption(), "Betonwerkstoffverhalten nach DIN 1045-1:2008-08");
    EXPECT_EQ(f.draw(7, 9, 1, 2, 1).caption(),
              "Betonwerkstoffverhalten nach DIN EN 1992-1-1:2011-01 UHFB-Richtlinie");
    // The first argument picks the caption, with 0 and 7 as the ends of the table; 8 is refused
    // with an exception.
    EXPECT_THROW(f.draw(8, 1, 1, 2, 1), InternalError);
}

TEST(StressStrainPlot, XRangeFromTheLargestStrain) {
    struct Case {
        std::vector<float> x;
        const char* range;  // nullptr: none sent
        const char* grid;
    };
    // A strain equal to a range limit keeps that range: 3.0 fits x_max=3.0, 3.0001 moves to 3.5.
    // The entry with 16 first shows that the maximum is searched over the points, not taken from
    // the last, and a curve without positive strain gets the range up to 3.0. At 26 neither range
    // nor grid is sent.
    const std::vector<Case> cases = {
        {{0.0f, 3.0f}, "%pl[x_min=0.,x_max=3.0]", "%pl[dx=0.5,dy=0.1]"},
        {{0.0f, 3.0001f}, "%pl[x_min=0.,x_max=3.5]", "%pl[dx=0.5,dy=0.1]"},
        {{0.0f, 10.0f}, "%pl[x_min=0.,x_max=10.]", "%pl[dx=0.5,dy=0.1]"},
        {{0.0f, 10.5f}, "%pl[x_min=0.,x_max=11.]", "%pl[dx=1.,dy=0.1]"},
        {{16.0f, 0.0f}, "%pl[x_min=0.,x_max=20.]", "%pl[dx=1.,dy=0.1]"},
        {{0.0f, 25.0f}, "%pl[x_min=0.,x_max=25.]", "%pl[dx=1.,dy=0.1]"},
        {{0.0f, 26.0f}, nullptr, nullptr},
        {{-1.0f, 0.0f}, "%pl[x_min=0.,x_max=3.0]", "%pl[dx=0.5,dy=0.1]"},
    };
    for (const Case& c : cases) {
        // Each case has 0 as its first or last strain, so the sum is the strain that matters.
        SCOPED_TRACE(c.x.back() + c.x.front());
        Fixture f;
        // Overwrites curve 2, the only one drawn. Curves 3 and 4 reach 3.5, yet the first case
        // expects 3.0, so strains of curves left out must not count.
        f.laws.NXV(2) = static_cast<int>(c.x.size());
        for (int j = 1; j <= f.laws.NXV(2); ++j) {
            f.laws.XZZ(j, 2) = c.x[static_cast<std::size_t>(j - 1)];
            f.laws.YZZ(j, 2) = 0.5f;
        }
        const platform::PlotWindow& w = f.draw(0, 8, 2, 2, 1);
        const std::vector<std::string>& o = w.options();
        EXPECT_EQ(o[0], "%pl[y_min=0.,y_max=1.03]");
        if (c.range) {
            EXPECT_EQ(o[1], c.range);
            EXPECT_EQ(o[2], c.grid);
        } else {
            EXPECT_EQ(o[1], "%pl[x_axis=@]");
            // The control's own range: the data with 0, widened to a step of 5.
            EXPECT_DOUBLE_EQ(w.control().x_min, 0.0);
            EXPECT_DOUBLE_EQ(w.control().x_max, 30.0);
        }
    }
}

TEST(StressStrainPlot, NoOpenFrameIsAnInternalError) {
    Fixture f;
    f.s.windows->close_frame();
    EXPECT_THROW(f.draw(0, 1, 1, 2, 1), InternalError);
}

}  // namespace
