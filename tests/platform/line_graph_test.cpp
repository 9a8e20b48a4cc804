// The line-graph control: the option texts as the plot routines send them, the
// styles of the graphs, the scales and the drawing calls it makes.
#include "platform/line_graph.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/errors.hpp"

namespace {

using platform::GraphStyle;
using platform::Link;
using platform::Rgb;

// Follows an option text through the stages of the control up to the recorded drawing calls.
// parse_plot_options turns the texts into optional values and flags, and resolve_styles deals the
// listed style values out to the graphs. make_line_graph takes the same texts with a pixel size,
// margins and data and settles the scales, and draw_line_graph then writes to a Canvas whose call
// list is examined. The tests share no state, only the two small builders for expected styles and
// filler data.
GraphStyle style(int width, int pen, Link link, Rgb c, int symbol, int size) {
    GraphStyle s;
    s.width = width;
    s.pen_style = pen;
    s.link = link;
    s.colour = c;
    s.symbol = symbol;
    s.symbol_size = size;
    return s;
}

// Every graph is the same line from (0, 0) to (1, 1), for tests in which only the number of graphs
// matters.
std::vector<platform::GraphData> graphs(int n) {
    return std::vector<platform::GraphData>(static_cast<std::size_t>(n),
                                            platform::GraphData{{0.0, 1.0}, {0.0, 1.0}});
}

TEST(PlotOptions, WholePlotOptionsAsSent) {
    // The section plot's opening and closing sequence: the last n_graphs wins.
    const platform::PlotOptions o = platform::parse_plot_options(
        {"%pl[n_graphs=15]", "%pl[y_min=-0.65,y_max=0.01]", "%pl[x_min=-0.16,x_max=+0.16]",
         "%pl[dx=0.1,dy=0.1]", "%pl[frame]", "%pl[x-axis=@]", "%pl[y_axis=@]", "%pl[gridlines]",
         "%pl[x_array]", "%pl[independent]", "%pl[native]", "%pl[n_graphs=2]"});
    // Stops the test here if the count is absent, since the next line dereferences it.
    ASSERT_TRUE(o.n_graphs.has_value());
    EXPECT_EQ(*o.n_graphs, 2);
    EXPECT_DOUBLE_EQ(*o.y_min, -0.65);
    EXPECT_DOUBLE_EQ(*o.y_max, 0.01);
    EXPECT_DOUBLE_EQ(*o.x_min, -0.16);
    EXPECT_DOUBLE_EQ(*o.x_max, 0.16);  // "+0.16"
    EXPECT_DOUBLE_EQ(*o.dx, 0.1);
    // The texts above spell one key "x-axis" with a hyphen and the other "y_axis" with an
    // underscore, and both must set their flag. "native" has no check of its own: it only has to
    // parse without throwing.
    EXPECT_TRUE(o.frame && o.x_axis && o.y_axis && o.gridlines && o.x_array && o.independent);

    const platform::PlotOptions p = platform::parse_plot_options(
        {"%pl[x_min=0.,x_max=10.]", "%pl[x-axis=@]", "%pl[y_min=-1.66,y_max=0.01]",
         "%pl[title='Vorschlag, neu']"});
    EXPECT_DOUBLE_EQ(*p.x_min, 0.0);  // "0."
    EXPECT_DOUBLE_EQ(*p.x_max, 10.0);
    EXPECT_DOUBLE_EQ(*p.y_min, -1.66);
    EXPECT_TRUE(p.x_axis);
    EXPECT_FALSE(p.y_axis);
    // The comma inside the quotes belongs to the title and must not split the text the way the
    // comma between x_min and x_max does. The quotes themselves are dropped.
    EXPECT_EQ(p.title, "Vorschlag, neu");

    const platform::LineGraph g = platform::make_line_graph(
        {"%pl[n_graphs=15]", "%pl[frame]", "%pl[n_graphs=2]"}, 100, 80, {}, graphs(2));
    // The count check is made against the last n_graphs, so two graphs pass although 15 was sent
    // first.
    EXPECT_EQ(g.styles.size(), 2u);
}

// Occurrences are counted for each key separately: the k-th width goes to graph k, whatever stands
// between the texts. In the last case the sizes 4 and 1 therefore land on graphs 1 and 2 and graph
// 3 falls back to 3, while the single link=none, sent at the very end, lands on graph 1.
TEST(PlotOptions, StylesPerGraph) {
    // The bytes of #FF9933: FF is 255, 99 is 153 and 33 is 51.
    const Rgb orange{255, 153, 51};
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int n;
        std::vector<GraphStyle> expected;
    };
    // A default-constructed style, so the case without style keys ties the result to the defaults
    // of GraphStyle itself.
    const GraphStyle d;
    const std::vector<Case> cases = {
        {"a comma list counts as consecutive occurrences",
         {"%pl[colour=red,colour=blue]"},
         2,
         {style(1, 0, Link::Lines, platform::kRed, 0, 3),
          style(1, 0, Link::Lines, platform::kBlue, 0, 3)}},
        {"a colour given as #RRGGBB, the key with a capital",
         {"%pl[Colour=#FF9933]"},
         1,
         {style(1, 0, Link::Lines, orange, 0, 3)}},
        {"a graph with no occurrence of any key gets the defaults", {"%pl[frame]"}, 1, {d}},
        {"the stress-strain diagram's two curves",
         {"%pl[width=2,width=2]", "%pl[pen_style=0,pen_style=2]", "%pl[link=curves,link=curves]",
          "%pl[colour=red,colour=blue]", "%pl[symbol_size=2,symbol_size=2]",
          "%pl[symbol=0,symbol=11]"},
         2,
         {style(2, 0, Link::Curves, platform::kRed, 0, 2),
          style(2, 2, Link::Curves, platform::kBlue, 11, 2)}},
        {"a set that sends no symbol_size shifts the later occurrences",
         {"%pl[width=3]", "%pl[symbol_size=4]", "%pl[Colour=blue]",  // graph 1
          "%pl[width=3]", "%pl[Colour=#FF9933]",                     // graph 2: no size
          "%pl[width=2]", "%pl[symbol_size=1]", "%pl[Colour=grey]",  // graph 3
          "%pl[link=none]"},
         3,
         {style(3, 0, Link::None, platform::kBlue, 0, 4), style(3, 0, Link::Lines, orange, 0, 1),
          style(2, 0, Link::Lines, platform::kGrey, 0, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<GraphStyle> s =
            platform::resolve_styles(platform::parse_plot_options(c.options), c.n);
        // The loop indexes both vectors by k, so unequal sizes must end the test first.
        ASSERT_EQ(s.size(), c.expected.size());
        for (std::size_t k = 0; k < s.size(); ++k) {
            SCOPED_TRACE("graph " + std::to_string(k + 1));
            EXPECT_EQ(s[k].width, c.expected[k].width);
            EXPECT_EQ(s[k].pen_style, c.expected[k].pen_style);
            EXPECT_EQ(s[k].link, c.expected[k].link);
            EXPECT_EQ(s[k].colour, c.expected[k].colour);
            EXPECT_EQ(s[k].symbol, c.expected[k].symbol);
            EXPECT_EQ(s[k].symbol_size, c.expected[k].symbol_size);
        }
    }
}

TEST(PlotOptions, FaultsThrow) {
    // One fault per entry, so that no case can pass because of another's error. Each entry needs
    // at least one text, as f[0] names it in the trace.
    const std::vector<std::vector<std::string>> faulty = {
        {"%pl[line_colour=red]"},  // unknown key
        {"%pl[colour=purple]"},    // unknown colour
        {"%pl[x_min=abc]"},        // not a number
        {"%pl[width=2.5]"},        // not an integer
        {"pl[frame]"},             // not an option text
        {"%pl[link=dotted]"},
    };
    for (const auto& f : faulty) {
        SCOPED_TRACE(f[0]);
        // The error must come from parsing itself, before styles are resolved or a graph is built.
        EXPECT_THROW(platform::parse_plot_options(f), InternalError);
    }
    // The count sent must match the graphs handed over.
    EXPECT_THROW(platform::make_line_graph({"%pl[n_graphs=3]"}, 100, 80, {}, graphs(2)),
                 InternalError);
}

TEST(LineGraph, NiceStepsAndAutomaticRange) {
    struct Case {
        double v, step;
    };
    // The step is rounded up to 1, 2 or 5 times a power of ten: 0.103 passes 0.1 and becomes 0.2,
    // 2.01 passes 2 and becomes 5, and 1.0 is already such a step and stays.
    for (const Case c : {Case{0.3, 0.5}, Case{0.103, 0.2}, Case{1.0, 1.0}, Case{0.7, 1.0},
                         Case{2.01, 5.0}, Case{2.65, 5.0}, Case{0.0004, 0.0005}}) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(platform::nice_step(c.v), c.step, 1e-12);
    }
    // Strains up to 26.5 per mille over stresses 0 to 1: x from 0 (0 included)
    // to 30 in steps of 5; y 0 to 1 in steps of 0.1.
    const platform::LineGraph g = platform::make_line_graph(
        {"%pl[gridlines]"}, 300, 200, {}, {platform::GraphData{{1.0, 26.5}, {0.5, 1.0}}});
    EXPECT_DOUBLE_EQ(g.x_min, 0.0);
    EXPECT_DOUBLE_EQ(g.x_max, 30.0);
    // A tenth of the range, 26.5 / 10 = 2.65, rounds up to 5, and the next multiple of 5 above
    // 26.5 is 30.
    EXPECT_DOUBLE_EQ(g.dx, 5.0);
    EXPECT_DOUBLE_EQ(g.y_min, 0.0);
    EXPECT_NEAR(g.y_max, 1.0, 1e-12);
    EXPECT_NEAR(g.dy, 0.1, 1e-12);
    // Heights below the top edge: -1.66 to 0 widens to -1.8 in steps of 0.2.
    const platform::LineGraph h = platform::make_line_graph(
        {}, 300, 200, {}, {platform::GraphData{{0.0, 0.3}, {-1.66, 0.0}}});
    // Here 1.66 / 10 = 0.166 gives the step 0.2, and the first multiple at or below -1.66 is -9 *
    // 0.2. The upper end is already a multiple and does not move.
    EXPECT_NEAR(h.y_min, -1.8, 1e-12);
    EXPECT_DOUBLE_EQ(h.y_max, 0.0);
}

TEST(LineGraph, DataRectangleAndMapping) {
    // 200 x 150 with margins 30, 20, 10, 40: data rectangle (30, 20)-(189, 109).
    const platform::LineGraph g = platform::make_line_graph(
        {"%pl[x_min=0.,x_max=10.]", "%pl[y_min=-1.,y_max=1.]"}, 200, 150, {30, 20, 10, 40}, {});
    // The margins run left, top, right, bottom, and the far edges are the last pixels inside: 200
    // - 1 - 10 = 189 and 150 - 1 - 40 = 109.
    EXPECT_EQ(g.data, (platform::PixelRect{30, 20, 189, 109}));
    EXPECT_DOUBLE_EQ(g.px(0.0), 30.0);
    EXPECT_DOUBLE_EQ(g.px(10.0), 189.0);
    // Halfway along 159 pixels, 30 + 79.5: the mapping does not round to whole pixels.
    EXPECT_DOUBLE_EQ(g.px(5.0), 109.5);
    // Pixel rows count downwards, so the smallest y lies on the bottom edge and the largest on the
    // top edge.
    EXPECT_DOUBLE_EQ(g.py(-1.0), 109.0);
    EXPECT_DOUBLE_EQ(g.py(1.0), 20.0);
    EXPECT_DOUBLE_EQ(g.py(0.0), 64.5);
}

// Style keys again go by occurrence: the links are lines, none, lines and the symbols 0, 9, 0,
// while width, pen_style and colour are sent once and reach graph 1 only.
TEST(LineGraph, DrawingCalls) {
    // x 0..10 over pixels 0..100, y 0..10 over pixels 100..0.
    const platform::LineGraph g = platform::make_line_graph(
        {"%pl[x_min=0.,x_max=10.]", "%pl[y_min=0.,y_max=10.]", "%pl[frame]", "%pl[x_axis=@]",
         "%pl[n_graphs=3]", "%pl[width=2]", "%pl[pen_style=3]", "%pl[link=lines]",
         "%pl[colour=green]", "%pl[symbol=0]", "%pl[link=none,link=lines]",
         "%pl[symbol=9,symbol=0]", "%pl[symbol_size=4,symbol_size=4]"},
        101, 101, {},
        {platform::GraphData{{0.0, 5.0, 10.0}, {0.0, 10.0, 0.0}},
         platform::GraphData{{2.0, 3.0}, {2.0, 4.0}},
         platform::GraphData{{1.0, std::nan(""), 2.0}, {1.0, 5.0, 1.0}}});
    // The 16 is the text height that must be found again after drawing.
    platform::Canvas c(16);
    platform::draw_line_graph(g, c);

    const auto& calls = c.calls();
    // The x axis along y = 0 (the bottom edge), black, clipped to the data rectangle.
    const auto axis = std::find_if(calls.begin(), calls.end(), [](const platform::DrawCall& d) {
        return d.shape == platform::Shape::Line && d.colour == platform::kBlack;
    });
    ASSERT_NE(axis, calls.end());
    EXPECT_EQ(axis->y, (std::vector<double>{100.0, 100.0}));
    EXPECT_EQ(*axis->clip, (platform::PixelRect{0, 0, 100, 100}));

    // These point into the call list, so nothing more may be drawn on the canvas while they are in
    // use.
    std::vector<const platform::DrawCall*> curves, markers;
    for (const auto& d : calls) {
        EXPECT_TRUE(d.by_control);
        if (d.shape == platform::Shape::Polyline) curves.push_back(&d);
        if (d.shape == platform::Shape::FilledPolygon) markers.push_back(&d);
    }
    // Three graphs give two polylines because graph 2 has link none, so curves[1] belongs to graph
    // 3. Its two finite points still form one polyline across the dropped one.
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0]->x, (std::vector<double>{0.0, 50.0, 100.0}));
    EXPECT_EQ(curves[0]->y, (std::vector<double>{100.0, 0.0, 100.0}));
    EXPECT_EQ(curves[0]->pen, (platform::Pen{2, 3}));
    EXPECT_EQ(curves[0]->colour, platform::kGreen);
    // The third graph skips its point that is not finite.
    EXPECT_EQ(curves[1]->x, (std::vector<double>{10.0, 20.0}));
    // Graph 2: link none, diamonds of half-size 4 round (20, 80) and (30, 60).
    ASSERT_EQ(markers.size(), 2u);
    // The corners run top, right, bottom, left, and the comparison fixes that order as well as the
    // positions.
    EXPECT_EQ(markers[0]->x, (std::vector<double>{20.0, 24.0, 20.0, 16.0}));
    EXPECT_EQ(markers[0]->y, (std::vector<double>{76.0, 80.0, 84.0, 80.0}));
    // The frame after the graphs, not clipped.
    const platform::DrawCall& frame = calls.back();
    // The frame option was sent ahead of the axis and the styles, yet its rectangle comes last:
    // the order of the texts does not set the order of drawing.
    EXPECT_EQ(frame.shape, platform::Shape::Rectangle);
    EXPECT_FALSE(frame.clip.has_value());
    // The text state is left as it was.
    EXPECT_EQ(c.text_height(), 16);
    EXPECT_EQ(c.text_width(), 8);
}

}  // namespace
