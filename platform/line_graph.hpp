// The line-graph control of a plot window: the option texts "%pl[...]" as the
// plot routines send them, the graphs with their own x and y values, and the
// drawing of frame, grid, axes, curves and markers through the canvas.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.hpp"

namespace platform {

enum class Link { Lines, Curves, None };

// The style of one graph after the options are resolved.
struct GraphStyle {
    int width = 1;
    int pen_style = 0;
    Link link = Link::Lines;
    Rgb colour = kBlack;
    int symbol = 0;
    int symbol_size = 3;
    bool operator==(const GraphStyle&) const = default;
};

// One graph: its own x and y values.
struct GraphData {
    std::vector<double> x;
    std::vector<double> y;
};

// Room the plot routine keeps free for its own texts around the data rectangle.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The options of one plot: whole-plot values (the last one sent wins) and the
// occurrences of the per-graph keys in sending order (the k-th occurrence of a
// key belongs to graph k).
struct PlotOptions {
    std::optional<int> n_graphs;
    std::optional<double> x_min, x_max, y_min, y_max;
    std::optional<double> dx, dy;
    bool frame = false;
    bool x_axis = false;
    bool y_axis = false;
    bool gridlines = false;
    bool x_array = false;
    bool independent = false;
    std::string title;

    std::vector<int> width;
    std::vector<int> pen_style;
    std::vector<Link> link;
    std::vector<Rgb> colour;
    std::vector<int> symbol;
    std::vector<int> symbol_size;
};

// Reads the option texts in sending order. A text that is not "%pl[...]", an
// unknown key or a value that cannot be read throws InternalError.
PlotOptions parse_plot_options(const std::vector<std::string>& texts);

// Colour names of the options: black, blue, red, green, grey and "#RRGGBB".
Rgb parse_colour(const std::string& name);

// The style of each of n graphs; a graph without an occurrence of a key gets
// that key's default.
std::vector<GraphStyle> resolve_styles(const PlotOptions& o, int n);

// The control as built: size, data rectangle, axis ranges and grid steps.
struct LineGraph {
    int width = 0;
    int height = 0;
    PixelRect data;  // the data rectangle, inside the control
    double x_min = 0.0, x_max = 1.0, y_min = 0.0, y_max = 1.0;
    double dx = 0.0, dy = 0.0;  // grid steps
    PlotOptions options;
    std::vector<GraphStyle> styles;
    std::vector<GraphData> graphs;

    double px(double x) const;  // pixel column of an x value
    double py(double y) const;  // pixel row of a y value
};

// Builds the control of W x H pixels from the options and the graphs. The
// number of graphs is n_graphs when given (it must match the graphs handed
// over), else the number handed over. A range not given runs over the data
// including 0, widened to a step of 1, 2 or 5 times a power of ten.
LineGraph make_line_graph(const std::vector<std::string>& option_texts, int W, int H,
                          const Margins& margins, std::vector<GraphData> graphs);

// Draws the control: grid, axes, graphs clipped to the data rectangle, frame,
// tick labels and title. The canvas's text state is left as it was found.
void draw_line_graph(const LineGraph& g, Canvas& canvas);

// The step of 1, 2 or 5 times a power of ten that is at least v (v > 0).
double nice_step(double v);

}  // namespace platform
