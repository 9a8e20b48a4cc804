// The section preview: outlines of start and mid section, bars, tendons and
// torsion cage as graphs of one line-graph control, at the scale the section's
// proportions choose, with the key drawn over it.
#include "input/geometry/preview.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "analysis/plots/window_layout.hpp"
#include "input/geometry/preview_key.hpp"
#include "platform/errors.hpp"
#include "platform/fields.hpp"
#include "platform/line_graph.hpp"
#include "platform/numeric.hpp"
#include "platform/windows.hpp"

namespace {

// The buffers seen as IPLD rows x LDIM columns over the caller's storage.
Span2<double> buffer_view(Span2<double> a, int IPLD, int LDIM, const char* name) {
    if (IPLD < 0 || LDIM < 0 ||
        static_cast<long>(IPLD) * LDIM > static_cast<long>(a.rows()) * a.cols()) {
        throw InternalError(std::string("BITVTO_S: the plot buffer ") + name +
                            " holds fewer than " + std::to_string(IPLD) + " x " +
                            std::to_string(LDIM) + " values");
    }
    return Span2<double>(a.data(), IPLD, LDIM, name);
}

// Fills the buffer columns graph by graph and collects the graphs and their
// options in sending order.
struct Graphs {
    Span2<double> X;
    Span2<double> Y;
    std::vector<platform::GraphData> data;
    std::vector<std::string> options;

    int ISET() const { return static_cast<int>(data.size()); }
    void begin() { data.emplace_back(); }
    // A section point (y, z) is drawn at (y, -z), so the section stands upright.
    void point(float y, float z) {
        platform::GraphData& g = data.back();
        const int i = static_cast<int>(g.x.size()) + 1;
        const double x = static_cast<double>(y);
        const double v = -static_cast<double>(z);
        X(i, ISET()) = x;
        Y(i, ISET()) = v;
        g.x.push_back(x);
        g.y.push_back(v);
    }
    void add(std::initializer_list<const char*> texts) {
        for (const char* t : texts) options.emplace_back(t);
    }
};

}  // namespace

void BITVTO_S(InputState& s, int NH, int NB, int ND, int NF, int NV, int NTOB, Span1<float> XB,
              Span1<float> YB, Span1<float> XF, Span1<float> YF, Span1<float> XV, Span1<float> YV,
              Span1<float> XBM, Span1<float> YBM, Span1<float> XFM, Span1<float> YFM,
              Span2<double> XDATA, Span2<double> YDATA, int LDIM, int IPLD, int NRP) {
    // 1. Count of graphs; more than the buffers hold ends the preview here.
    int ISET = 1;
    if (NH != 0) ++ISET;
    if (NF > 0) ++ISET;
    if (NF > 0 && NH != 0) ++ISET;
    if (NV > 0) ++ISET;
    if (NTOB > 0) ++ISET;
    if (ISET > LDIM) {
        rec::EINAUS& e = s.einaus;
        s.units.write(e.KRW, "");
        s.units.write(e.KRW, "   Abbruch in BITVTO_S");
        s.units.write(
            e.KRW, fields::line("(' Es sollen ISET=',I3,' Datensätze geplottet werden.')", {ISET}));
        s.units.write(
            e.KRW,
            fields::line("(' Es sind aber nur LDIM=',I3,' Datensätze vorgesehen.')", {LDIM}));
        e.KRW = -std::abs(e.KRW);
        return;
    }

    // 2. Buffers.
    Graphs g{
        buffer_view(XDATA, IPLD, LDIM, "XDATA"), buffer_view(YDATA, IPLD, LDIM, "YDATA"), {}, {}};
    for (int k = 1; k <= LDIM; ++k) {
        for (int i = 1; i <= IPLD; ++i) {
            g.X(i, k) = 0.0;
            g.Y(i, k) = 0.0;
        }
    }

    // 3. Extent: the depth from the mid section when there is one (it is the
    // deeper one), the width from the start section; the plot's top is z = 0.
    Span1<float> ZS = NH != 0 ? YBM : YB;
    float zmax = ZS(1);
    float ymin = XB(1);
    float ymax = XB(1);
    for (int i = 2; i <= NB; ++i) {
        zmax = std::max(zmax, ZS(i));
        ymin = std::min(ymin, XB(i));
        ymax = std::max(ymax, XB(i));
    }
    const float b = ymax - ymin;
    // An outline without width counts as tall: no division by its width.
    const int JVH = b > 0.0f ? nint(100.0f * zmax / b) : section_shape_ratio(zmax, b);

    // 4. Scale; the x range follows an outline that does not lie inside the
    // table's range.
    const SectionScale sc = section_scale(JVH, s.tvplot.NECK, zmax, b, ymin);
    g.options = {sc.y_range, section_x_range(sc, ymin, ymax).option, sc.grid};

    // 5. Graphs. An outline is closed through the copy of corner 1 in slot NB + 1.
    const auto outline = [&](Span1<float> X, Span1<float> Y) {
        X(NB + 1) = X(1);
        Y(NB + 1) = Y(1);
        g.begin();
        for (int i = 1; i <= NB + 1; ++i) g.point(X(i), Y(i));
    };
    outline(XB, YB);
    g.add({"%pl[width=2]"});
    if (NH != 0) {
        g.add({"%pl[pen_style=2]", "%pl[symbol=1]"});
    } else {
        g.add({"%pl[pen_style=0]", "%pl[symbol=6]"});
    }
    g.add({"%pl[link=lines]", "%pl[colour=black]", "%pl[symbol_size=3]"});
    if (NH != 0) {
        outline(XBM, YBM);
        g.add({"%pl[width=3]", "%pl[pen_style=0]", "%pl[link=lines]", "%pl[Colour=black]",
               "%pl[symbol_size=3]", "%pl[symbol=6]"});
    }
    if (NF > 0) {
        g.begin();
        for (int i = 1; i <= NF; ++i) g.point(XF(i), YF(i));
        g.add({"%pl[width=3]", "%pl[link=none]", "%pl[Colour=blue]", "%pl[symbol_size=4]"});
        if (NH != 0) {
            g.add({"%pl[symbol=10]", "%pl[pen_style=2]"});
        } else {
            g.add({"%pl[symbol=11]", "%pl[pen_style=0]"});
        }
        if (NH != 0) {
            g.begin();
            for (int i = 1; i <= NF; ++i) g.point(XFM(i), YFM(i));
            g.add({"%pl[width=3]", "%pl[pen_style=0]", "%pl[link=none]", "%pl[Colour=blue]",
                   "%pl[symbol_size=2]", "%pl[symbol=11]"});
        }
    }
    if (NV > 0) {
        g.begin();
        for (int i = 1; i <= NV; ++i) g.point(XV(i), YV(i));
        g.add({"%pl[width=3]", "%pl[pen_style=0]", "%pl[link=none]", "%pl[Colour=red]",
               "%pl[symbol_size=4]", "%pl[symbol=9]"});
    }
    if (NTOB > 0) {
        // The cage's point count is kept as a real in the 20th slot, behind at
        // most 19 points.
        const rec::ALDI& a = s.aldi;
        const int NPL = std::clamp(itrunc(a.XPL(20)), 0, 19);
        g.begin();
        for (int i = 1; i <= NPL; ++i) g.point(a.XPL(i), a.YPL(i));
        g.add({"%pl[width=3]", "%pl[pen_style=2]", "%pl[link=lines]", "%pl[Colour=green]",
               "%pl[symbol_size=4]", "%pl[symbol=8]"});
    }

    // 6. Window, a child of the result frame.
    const rec::TVPLOT& tv = s.tvplot;
    platform::PlotWindow& w =
        s.windows->open_plot(tv.PLOX, tv.PLOYO, "Querschnitt und Bewehrungen");
    for (const std::string& o : g.options) w.option(o);
    // 7. Closing options: each graph with its own x values and point count.
    for (const char* o : {"%pl[frame]", "%pl[x-axis=@]", "%pl[y-axis=@]", "%pl[gridlines]",
                          "%pl[x_array]", "%pl[independent]"}) {
        w.option(o);
    }
    w.option("%pl[n_graphs=" + std::to_string(g.ISET()) + "]");

    // 8. The control. Its data rectangle lies below the three key rows, right
    // of the upright notes and title with the tick labels beside them, and above
    // the horizontal title with the tick labels over it.
    const int FONT_H = s.screen->system_font_height();
    const int IVV0 = 5 * FONT_H / 4;
    const bool large = tv.IPIY != tv.IPIX && tv.IPIY >= 700;
    const int IVX = large ? tv.IPIY - 275 * FONT_H / 100 : tv.IPIY - 15 * FONT_H / 10;
    const int IHY = large ? 6 * FONT_H : 35 * FONT_H / 10;
    const int tick_h = platform::tick_text_height(FONT_H);
    const int tick_w = tick_h / 2;
    platform::Margins m;
    m.top = 3 * IVV0 + FONT_H / 2;
    m.left = IHY + FONT_H / 4 + 8 + 5 * tick_w;
    m.bottom = (tv.IPIY - 1) - (IVX - FONT_H - tick_h - 7);
    m.right = FONT_H;
    w.create_control(tv.IPIX, tv.IPIY, m, std::move(g.data));

    // 9. Key.
    LEGEND_Q(s, NRP, NH, ND, NV, NTOB);
    w.finish();
}
