// The line-graph control: option texts, styles, scales and drawing.
#include "platform/line_graph.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/errors.hpp"

namespace platform {

namespace {

// Being noreturn, it lets a caller such as parse_link end without a return after its last test.
// The message carries the whole option text, not just the failing item.
[[noreturn]] void bad_option(const std::string& text, const std::string& why) {
    throw InternalError("plot option \"" + text + "\": " + why);
}

// The text must be used up to its last character, so "1.5x" fails because strtod stops at the x.
// errno is cleared first because strtod sets it only on a range error and never resets it. The
// isfinite test turns away "inf" and "nan", which strtod itself accepts.
double read_real(const std::string& text, const std::string& value) {
    if (value.empty()) bad_option(text, "value missing");
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    if (end != value.c_str() + value.size() || errno == ERANGE || !std::isfinite(v)) {
        bad_option(text, "\"" + value + "\" is not a number");
    }
    return v;
}

// Same scheme as read_real, in base 10: "3.0" fails because strtol stops at the point. The bound
// of one million either way also keeps the final cast from long to int exact.
int read_int(const std::string& text, const std::string& value) {
    if (value.empty()) bad_option(text, "value missing");
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(value.c_str(), &end, 10);
    if (end != value.c_str() + value.size() || errno == ERANGE || v < -1000000 || v > 1000000) {
        bad_option(text, "\"" + value + "\" is not an integer");
    }
    return static_cast<int>(v);
}

// The items of one option text, split at the commas outside quotes.
std::vector<std::string> items_of(const std::string& text) {
    // The shortest text let through is "%pl[]". Its empty body still gives one empty item, which
    // parse_plot_options then rejects as an unknown key; a trailing comma ends the same way.
    if (text.size() < 5 || text.compare(0, 4, "%pl[") != 0 || text.back() != ']') {
        bad_option(text, "not of the form %pl[...]");
    }
    // Four characters go at the front and one at the back: "%pl[frame]" has 10, so 5 remain,
    // "frame".
    const std::string body = text.substr(4, text.size() - 5);
    std::vector<std::string> items;
    std::string cur;
    bool quoted = false;
    for (char c : body) {
        // The quote only toggles the state and is still appended below, so title='a,b' stays one
        // item with its quotes; parse_plot_options strips them from the title.
        if (c == '\'') quoted = !quoted;
        if (c == ',' && !quoted) {
            items.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    items.push_back(cur);
    return items;
}

Link parse_link(const std::string& text, const std::string& value) {
    if (value == "lines") return Link::Lines;
    if (value == "curves") return Link::Curves;
    if (value == "none") return Link::None;
    bad_option(text, "unknown link \"" + value + "\"");
}

// Past the end the fallback is used, not the last value: with widths {2} graph 0 gets 2 and graph
// 1 the default. k must not be negative.
template <typename T>
T occurrence(const std::vector<T>& v, int k, T fallback) {
    return k < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k)] : fallback;
}

// Smallest and largest finite value of one coordinate over all graphs, with 0.
void data_extent(const std::vector<GraphData>& graphs, bool x, double& lo, double& hi) {
    // Starting both ends at 0 is what brings 0 into the range: values from 3 to 7 give 0 to 7.
    // Without data both stay 0, a case auto_range handles.
    lo = 0.0;
    hi = 0.0;
    for (const GraphData& g : graphs) {
        for (double v : x ? g.x : g.y) {
            if (!std::isfinite(v)) continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
}

// A range not given: the data with 0, widened outwards to a nice step.
void auto_range(double lo, double hi, double& out_lo, double& out_hi, double& step) {
    // With no data, or only zeros, lo and hi are equal; the range then becomes 0 to 1, so that the
    // step and the pixel mapping have a width to divide by.
    if (hi - lo <= 0.0 || !std::isfinite(hi - lo)) {
        lo = 0.0;
        hi = std::max(hi, 1.0);
    }
    // Aims at about ten steps. Data from -3 to 37 spans 40, so nice_step(4) gives 5 and the ends
    // move out to -5 and 40.
    step = nice_step((hi - lo) / 10.0);
    // The small slack keeps a quotient that rounding left a hair beyond a whole number from
    // widening the range by an entire extra step.
    out_lo = std::floor(lo / step + 1e-9) * step;
    out_hi = std::ceil(hi / step - 1e-9) * step;
    if (out_hi <= out_lo) out_hi = out_lo + step;
}

// Decimals needed to write multiples of a step exactly (at most 6).
int decimals_of(double step) {
    // Tries each power of ten until the scaled step is whole within a tolerance: 0.5 becomes 5 at
    // d = 1, so one decimal; 20 is whole at once and needs none.
    for (int d = 0; d < 6; ++d) {
        const double s = step * std::pow(10.0, d);
        if (std::fabs(s - std::round(s)) < 1e-6 * std::max(1.0, std::fabs(s))) return d;
    }
    return 6;
}

std::string tick_text(double v, int decimals) {
    if (std::fabs(v) < 1e-12) v = 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf);
    // A small negative value can round to zero when printed: -0.04 with one decimal gives "-0.0"
    // and becomes "0.0". "-0.5" holds another digit and keeps its sign.
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) {
        s.erase(0, 1);  // no "-0.0"
    }
    return s;
}

// The multiples of step inside [lo, hi], at most a few hundred.
std::vector<double> multiples(double lo, double hi, double step) {
    std::vector<double> v;
    // Written as a negation so that a NaN step is caught along with zero and negative ones. The
    // empty result means no grid lines and no tick labels.
    if (!(step > 0.0) || !std::isfinite(lo) || !std::isfinite(hi)) return v;
    // Rounds inwards, the opposite of auto_range: for -3 to 12 with step 5, k runs from 0 to 2 and
    // gives 0, 5, 10. Multiplying k by the step avoids the error that repeated adding would build
    // up.
    const double first = std::ceil(lo / step - 1e-9);
    const double last = std::floor(hi / step + 1e-9);
    // A step far too fine for the range yields no multiples at all rather than the first few
    // hundred.
    if (last - first > 400.0) return v;
    for (double k = first; k <= last; k += 1.0) v.push_back(k * step);
    return v;
}

// s is the distance from the centre to the edge, so a marker spans 2s. Rows grow downwards: y - s
// is the upper edge.
void draw_marker(Canvas& c, int symbol, double x, double y, double s, Rgb col) {
    const auto ri = [](double v) { return static_cast<int>(std::lround(v)); };
    switch (symbol) {
        case 0:
            return;
        case 1:
            c.rectangle(ri(x - s), ri(y - s), ri(x + s), ri(y + s), col);
            return;
        case 5:
            // Two closed outlines, one triangle pointing up and one pointing down, together form a
            // six-pointed star. Each repeats its first point to close itself.
            c.polyline({x - s, x, x + s, x - s}, {y + s, y - s, y + s, y + s}, col);
            c.polyline({x - s, x + s, x, x - s}, {y - s, y - s, y + s, y - s}, col);
            return;
        case 6:
            c.fill_rectangle(ri(x - s), ri(y - s), ri(x + s), ri(y + s), col);
            return;
        case 7:
            c.filled_polygon({x - s, x, x + s}, {y + s, y - s, y + s}, col);
            return;
        case 8:
            c.filled_polygon({x - s, x + s, x}, {y - s, y - s, y + s}, col);
            return;
        case 9:
            c.filled_polygon({x, x + s, x, x - s}, {y - s, y, y + s, y}, col);
            return;
        case 10:
            c.ellipse(x, y, s, s, col);
            return;
        case 11:
            c.fill_ellipse(x, y, s, s, col);
            return;
        default:
            // The option parser takes any integer in its range as a symbol, so an unknown number
            // shows up only here, when a point is drawn with it.
            throw InternalError("plot marker symbol " + std::to_string(symbol) + " unknown");
    }
}

constexpr Rgb kGridGrey{215, 215, 215};

}  // namespace

double nice_step(double v) {
    // make_line_graph may pass a negative width here before it has checked the range, so such
    // input must give a usable value instead of reaching log10.
    if (!(v > 0.0) || !std::isfinite(v)) return 1.0;
    // p is the power of ten at or below v. For 0.37 it is 0.1; 0.1 and 0.2 are too small, so the
    // result is 0.5. For 7 the factor 10 applies.
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * p >= v * (1.0 - 1e-9)) return m * p;
    }
    return 10.0 * p;
}

Rgb parse_colour(const std::string& name) {
    if (name == "black") return kBlack;
    if (name == "blue") return kBlue;
    if (name == "red") return kRed;
    if (name == "green") return kGreen;
    if (name == "grey") return kGrey;
    // Length and digits are checked first, so the strtol calls below cannot fail: "#ff8000" gives
    // 255, 128, 0.
    if (name.size() == 7 && name[0] == '#' &&
        name.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        const auto part = [&](std::size_t i) {
            return static_cast<int>(std::strtol(name.substr(i, 2).c_str(), nullptr, 16));
        };
        return Rgb{part(1), part(3), part(5)};
    }
    throw InternalError("plot colour \"" + name + "\" unknown");
}

PlotOptions parse_plot_options(const std::vector<std::string>& texts) {
    PlotOptions o;
    for (const std::string& text : texts) {
        for (const std::string& item : items_of(text)) {
            // Only the first '=' splits, so a title may contain more of them. Blanks are not
            // trimmed: " frame" is an unknown key.
            const std::size_t eq = item.find('=');
            const std::string key = item.substr(0, eq);
            // A missing '=' gives an empty value, which the number readers reject. The flag keys
            // below look at the key alone.
            const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
            if (key == "n_graphs") {
                o.n_graphs = read_int(text, value);
            } else if (key == "x_min") {
                o.x_min = read_real(text, value);
            } else if (key == "x_max") {
                o.x_max = read_real(text, value);
            } else if (key == "y_min") {
                o.y_min = read_real(text, value);
            } else if (key == "y_max") {
                o.y_max = read_real(text, value);
            } else if (key == "dx") {
                o.dx = read_real(text, value);
            } else if (key == "dy") {
                o.dy = read_real(text, value);
            } else if (key == "frame") {
                o.frame = true;
            } else if (key == "x-axis" || key == "x_axis") {
                o.x_axis = true;
            } else if (key == "y-axis" || key == "y_axis") {
                o.y_axis = true;
            } else if (key == "gridlines") {
                o.gridlines = true;
            } else if (key == "x_array") {
                o.x_array = true;
            } else if (key == "independent") {
                o.independent = true;
            } else if (key == "native") {
                // The library's own rendering mode: nothing to do here.
            } else if (key == "title") {
                std::string t = value;
                // The length test keeps a lone quote from counting as both the opening and the
                // closing one.
                if (t.size() >= 2 && t.front() == '\'' && t.back() == '\'') {
                    t = t.substr(1, t.size() - 2);
                }
                o.title = t;
            } else if (key == "width") {
                o.width.push_back(read_int(text, value));
            } else if (key == "pen_style") {
                o.pen_style.push_back(read_int(text, value));
            } else if (key == "link") {
                o.link.push_back(parse_link(text, value));
            } else if (key == "colour" || key == "Colour") {
                o.colour.push_back(parse_colour(value));
            } else if (key == "symbol") {
                o.symbol.push_back(read_int(text, value));
            } else if (key == "symbol_size") {
                o.symbol_size.push_back(read_int(text, value));
            } else {
                bad_option(text, "unknown key \"" + key + "\"");
            }
        }
    }
    return o;
}

std::vector<GraphStyle> resolve_styles(const PlotOptions& o, int n) {
    std::vector<GraphStyle> styles(static_cast<std::size_t>(std::max(n, 0)));
    const GraphStyle d;
    for (int k = 0; k < n; ++k) {
        GraphStyle& s = styles[static_cast<std::size_t>(k)];
        s.width = occurrence(o.width, k, d.width);
        s.pen_style = occurrence(o.pen_style, k, d.pen_style);
        s.link = occurrence(o.link, k, d.link);
        s.colour = occurrence(o.colour, k, d.colour);
        s.symbol = occurrence(o.symbol, k, d.symbol);
        s.symbol_size = occurrence(o.symbol_size, k, d.symbol_size);
    }
    return styles;
}

// Linear, with x_min at the left edge and x_max at the right: for columns 50 to 250 and a range 0
// to 40, x = 10 lands at 100. Values outside the range fall outside the rectangle; clipping hides
// them. Needs x_max > x_min, which make_line_graph enforces.
double LineGraph::px(double x) const {
    return data.x1 + (x - x_min) / (x_max - x_min) * (data.x2 - data.x1);
}

// Measured upwards from the bottom edge, since pixel rows grow downwards while y values grow
// upwards.
double LineGraph::py(double y) const {
    return data.y2 - (y - y_min) / (y_max - y_min) * (data.y2 - data.y1);
}

LineGraph make_line_graph(const std::vector<std::string>& option_texts, int W, int H,
                          const Margins& m, std::vector<GraphData> graphs) {
    if (W < 1 || H < 1) throw InternalError("plot control of no size");
    LineGraph g;
    g.width = W;
    g.height = H;
    g.options = parse_plot_options(option_texts);
    const int n = static_cast<int>(graphs.size());
    if (g.options.n_graphs && *g.options.n_graphs != n) {
        throw InternalError("plot: n_graphs=" + std::to_string(*g.options.n_graphs) + " but " +
                            std::to_string(n) + " graphs handed over");
    }
    // draw_line_graph walks x and y with one index, so the counts must agree.
    for (const GraphData& d : graphs) {
        if (d.x.size() != d.y.size())
            throw InternalError("plot: graph with unequal x and y counts");
    }
    g.styles = resolve_styles(g.options, n);
    g.graphs = std::move(graphs);

    // Data rectangle: the control minus the margins, at least one pixel.
    g.data.x1 = std::clamp(m.left, 0, W - 1);
    g.data.y1 = std::clamp(m.top, 0, H - 1);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With W = 400, left 50 and right 20 the columns run from 50 to 379.
    g.data.x2 = std::clamp(W - 1 - m.right, g.data.x1 + 1, std::max(W - 1, g.data.x1 + 1));
    g.data.y2 = std::clamp(H - 1 - m.bottom, g.data.y1 + 1, std::max(H - 1, g.data.y1 + 1));

    const PlotOptions& o = g.options;
    double lo = 0.0, hi = 0.0, step = 0.0;
    data_extent(g.graphs, true, lo, hi);
    auto_range(lo, hi, g.x_min, g.x_max, step);
    g.dx = step;
    // Each given end replaces only its own side; the other stays automatic.
    if (o.x_min) g.x_min = *o.x_min;
    if (o.x_max) g.x_max = *o.x_max;
    // The automatic step belongs to the old range. If x_max = 12 cuts 0 to 40 down, the step is
    // found anew: nice_step(1.2) is 2.
    if (o.x_min || o.x_max) g.dx = nice_step((g.x_max - g.x_min) / 10.0);
    data_extent(g.graphs, false, lo, hi);
    auto_range(lo, hi, g.y_min, g.y_max, step);
    g.dy = step;
    if (o.y_min) g.y_min = *o.y_min;
    if (o.y_max) g.y_max = *o.y_max;
    if (o.y_min || o.y_max) g.dy = nice_step((g.y_max - g.y_min) / 10.0);
    // Checked after the overrides, because a single given end can pass the automatic one: x_min =
    // 5 with data up to 3 ends here.
    if (!(g.x_max > g.x_min)) throw InternalError("plot: empty x range");
    if (!(g.y_max > g.y_min)) throw InternalError("plot: empty y range");
    // A given step comes last, so it wins over both computed ones, and it is taken as it is.
    if (o.dx) g.dx = *o.dx;
    if (o.dy) g.dy = *o.dy;
    return g;
}

void draw_line_graph(const LineGraph& g, Canvas& c) {
    const PlotOptions& o = g.options;
    const Pen saved_pen = c.pen();
    const int saved_h = c.text_height();
    const int saved_w = c.text_width();
    const int saved_rot = c.rotation();
    c.set_by_control(true);
    c.set_clip(g.data);
    c.set_pen(Pen{1, 0});

    // Computed once for grid lines and tick labels, so that the two always match.
    const std::vector<double> xs = multiples(g.x_min, g.x_max, g.dx);
    const std::vector<double> ys = multiples(g.y_min, g.y_max, g.dy);
    if (o.gridlines) {
        // Grid first, then axes, then graphs: what is drawn later covers what came before.
        for (double x : xs) c.line(g.px(x), g.data.y1, g.px(x), g.data.y2, kGridGrey);
        for (double y : ys) c.line(g.data.x1, g.py(y), g.data.x2, g.py(y), kGridGrey);
    }
    if (o.x_axis && g.y_min <= 0.0 && 0.0 <= g.y_max) {
        c.line(g.data.x1, g.py(0.0), g.data.x2, g.py(0.0), kBlack);
    }
    if (o.y_axis && g.x_min <= 0.0 && 0.0 <= g.x_max) {
        c.line(g.px(0.0), g.data.y1, g.px(0.0), g.data.y2, kBlack);
    }

    for (std::size_t k = 0; k < g.graphs.size(); ++k) {
        const GraphData& d = g.graphs[k];
        const GraphStyle& s = g.styles[k];
        // Points with a non-finite coordinate are dropped, so the line joins their neighbours
        // directly instead of breaking. These vectors hold pixels, unlike g.px and g.py, which
        // convert.
        std::vector<double> px, py;
        for (std::size_t i = 0; i < d.x.size(); ++i) {
            if (!std::isfinite(d.x[i]) || !std::isfinite(d.y[i])) continue;
            px.push_back(g.px(d.x[i]));
            py.push_back(g.py(d.y[i]));
        }
        if (s.link != Link::None && px.size() >= 2) {
            c.set_pen(Pen{std::max(s.width, 1), s.pen_style});
            c.polyline(px, py, s.colour);
        }
        if (s.symbol != 0) {
            // Markers get their own pen, so the graph's line width and pen style do not carry over
            // to their outlines.
            c.set_pen(Pen{1, 0});
            for (std::size_t i = 0; i < px.size(); ++i) {
                draw_marker(c, s.symbol, px[i], py[i], s.symbol_size, s.colour);
            }
        }
    }
    c.set_pen(Pen{1, 0});
    // The clip must go before the labels and the title, which lie outside the data rectangle.
    c.set_clip(std::nullopt);
    if (o.frame) c.rectangle(g.data.x1, g.data.y1, g.data.x2, g.data.y2, kBlack);

    // Tick labels along the bottom and left edges, in a small font; labels that
    // would run into their neighbour are left out.
    if (o.gridlines) {
        const int th = std::max(8, (saved_h * 3) / 4);
        const int tw = std::max(4, th / 2);
        c.rotate_text(0);
        c.set_text_size(th, tw);
        const int xdec = decimals_of(g.dx);
        // Far to the left of any label, so that the first one is not skipped.
        int last_right = -1000000;
        for (double x : xs) {
            const std::string t = tick_text(x, xdec);
            const int len = static_cast<int>(t.size()) * tw;
            const int left = static_cast<int>(std::lround(g.px(x))) - len / 2;
            // Keeps at least one character width free. With tw = 6, "10" centred at 100 covers 94
            // to 106, so the next label must start at 112 or later.
            if (left < last_right + tw) continue;
            c.text(t, left, g.data.y2 + 3 + th, kBlack);
            last_right = left + len;
        }
        const int ydec = decimals_of(g.dy);
        int last_top = 1000000;
        for (double y : ys) {
            const std::string t = tick_text(y, ydec);
            const int base = static_cast<int>(std::lround(g.py(y))) + th / 2 - 1;
            // The y values ascend, so the rows move up and base shrinks. A label is drawn only if
            // it clears the top of the last one by half a text height.
            if (base > last_top - th / 2) continue;
            c.text(t, g.data.x1 - 4 - static_cast<int>(t.size()) * tw, base, kBlack);
            last_top = base - th;
        }
    }
    if (!o.title.empty()) {
        c.rotate_text(0);
        c.set_text_size(saved_h, saved_w);
        int len = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are
        // skipped, so an umlaut counts once and the title stays centred.
        for (unsigned char ch : o.title) len += (ch & 0xC0) != 0x80 ? 1 : 0;
        c.text(o.title, (g.data.x1 + g.data.x2 - len * saved_w) / 2, g.data.y1 - 4, kBlack);
    }
    c.set_text_size(saved_h, saved_w);
    c.rotate_text(saved_rot);
    c.set_pen(saved_pen);
    c.set_by_control(false);
}

}  // namespace platform
