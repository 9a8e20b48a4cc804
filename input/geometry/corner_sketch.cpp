// The sketch of the constructive corner bars: three fixed example sections side
// by side, outlines as black lines, corner bars as blue markers.
#include "input/geometry/corner_sketch.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/errors.hpp"

namespace {

// The buffers seen as NVD rows x LDIM columns over the caller's storage.
Span2<double> buffer_view(Span2<double> a, int rows, int cols, const char* name) {
    if (rows < 13 || cols < 6 ||
        static_cast<long>(rows) * cols > static_cast<long>(a.rows()) * a.cols()) {
        throw InternalError(std::string("BILDSL: the plot buffer ") + name +
                            " is too small for the sketch");
    }
    return Span2<double>(a.data(), rows, cols, name);
}

}  // namespace

void BILDSL(InputState& s, Span2<double> XDATA, Span2<double> YDATA, int LDIM) {
    // Section coordinates in metres: y to the right from the left edge of each
    // example, z downwards from its top edge.
    // Rectangle 0.15 x 1.00 and its four corner bars.
    static const float QVX[5] = {0.0f, 0.0f, 0.15f, 0.15f, 0.0f};
    static const float QVY[5] = {1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    static const float FVX[4] = {0.03f, 0.03f, 0.12f, 0.12f};
    static const float FVY[4] = {0.97f, 0.03f, 0.03f, 0.97f};
    // T section: flange 0.30 wide with haunches, web 0.12, height 1.40; four
    // bars in the flange, two at the foot of the web.
    static const float QTX[9] = {0.09f, 0.09f, 0.0f, 0.0f, 0.30f, 0.30f, 0.21f, 0.21f, 0.09f};
    static const float QTY[9] = {1.40f, 0.18f, 0.15f, 0.0f, 0.0f, 0.15f, 0.18f, 1.40f, 1.40f};
    static const float FTX[6] = {0.12f, 0.03f, 0.03f, 0.27f, 0.27f, 0.18f};
    static const float FTY[6] = {1.37f, 0.12f, 0.03f, 0.03f, 0.12f, 1.37f};
    // I section: top flange 0.35, web 0.10, bottom flange 0.20, height 1.50;
    // four bars in each flange.
    static const float QIX[13] = {0.075f, 0.075f, 0.125f, 0.125f, 0.0f,   0.0f,  0.35f,
                                  0.35f,  0.225f, 0.225f, 0.275f, 0.275f, 0.075f};
    static const float QIY[13] = {1.50f, 1.35f, 1.26f, 0.20f, 0.17f, 0.0f, 0.0f,
                                  0.17f, 0.20f, 1.26f, 1.35f, 1.50f, 1.50f};
    static const float FIX[8] = {0.105f, 0.105f, 0.245f, 0.245f, 0.03f, 0.03f, 0.32f, 0.32f};
    static const float FIY[8] = {1.47f, 1.38f, 1.38f, 1.47f, 0.14f, 0.03f, 0.03f, 0.14f};
    static const int NQP[6] = {5, 4, 9, 6, 13, 8};
    const float DELV = 0.05f;
    const float DELT = 0.25f;
    const float DELI = 0.6f;
    const float YMAX = 0.0f;

    const Span2<double> X = buffer_view(XDATA, s.dims.NVD, LDIM, "XDATA");
    const Span2<double> Y = buffer_view(YDATA, s.dims.NVD, LDIM, "YDATA");

    const float* const TX[6] = {QVX, FVX, QTX, FTX, QIX, FIX};
    const float* const TY[6] = {QVY, FVY, QTY, FTY, QIY, FIY};
    const float SHIFT[6] = {DELV, DELV, DELT, DELT, DELI, DELI};
    std::vector<platform::GraphData> graphs(6);
    for (int k = 1; k <= 6; ++k) {
        const int n = NQP[k - 1];
        for (int j = 1; j <= 13; ++j) {
            double x = 0.0;
            double y = 0.0;
            if (j <= n) {
                // The sum is formed in single precision and only then widened.
                const float xs = SHIFT[k - 1] + TX[k - 1][j - 1];
                const float ys = YMAX - TY[k - 1][j - 1];
                x = static_cast<double>(xs);
                y = static_cast<double>(ys);
                graphs[static_cast<std::size_t>(k - 1)].x.push_back(x);
                graphs[static_cast<std::size_t>(k - 1)].y.push_back(y);
            }
            X(j, k) = x;
            Y(j, k) = y;
        }
    }

    const rec::TVPLOT& t = s.tvplot;
    platform::PlotWindow& w =
        s.windows->open_plot(t.PLOX, t.PLOYO, "Querschnitt und Bewehrungen");
    for (const char* o :
         {"%pl[frame]", "%pl[x-axis=@]", "%pl[y-axis=@]",
          "%pl[title='Vorschlag für konstruktive Eckbewehrung']", "%pl[y_min=-2.01,y_max=0.01]",
          "%pl[x_min=0.,x_max=1.]", "%pl[dx=0.1,dy=0.1]", "%pl[n_graphs=6]",
          "%pl[width=2,width=2,width=2,width=2,width=2,width=2]",
          "%pl[pen_style=0,pen_style=0,pen_style=0,pen_style=0,pen_style=0,pen_style=0]",
          "%pl[link=lines,link=none,link=lines,link=none,link=lines,link=none]",
          "%pl[Colour=black,colour=blue,Colour=black,colour=blue,Colour=black,colour=blue]",
          "%pl[symbol_size=4,symbol_size=4,symbol_size=4,symbol_size=4,symbol_size=4,symbol_"
          "size=4]",
          "%pl[symbol=1,symbol=11,symbol=1,symbol=11,symbol=1,symbol=11]", "%pl[gridlines]",
          "%pl[x_array]", "%pl[independent]"}) {
        w.option(o);
    }

    // Room for the texts around the data rectangle: the title line above it,
    // the upright title and the tick labels left of it, the tick labels and the
    // horizontal title below it.
    const int FONT_H = s.windows->font_height();
    const int tick_h = std::max(8, (FONT_H * 3) / 4);
    const int tick_w = std::max(4, tick_h / 2);
    platform::Margins m;
    m.top = 2 * FONT_H;
    m.left = t.IPIX * 175 / 1000 + 5 * tick_w + 8;
    m.right = FONT_H;
    const int y_bottom = t.IPIY * 935 / 1000 - FONT_H - tick_h - 4;
    m.bottom = t.PLOPIY - 1 - y_bottom;
    w.create_control(t.PLOPIX, t.PLOPIY, m, std::move(graphs));

    platform::Canvas& c = w.canvas();
    c.text("Querschnittsbreite [m]", t.IPIX * 425 / 1000, t.IPIY * 935 / 1000, platform::kBlack);
    c.rotate_text(90);
    c.text("Querschnittshöhe [m]", t.IPIX * 175 / 1000, t.IPIY * 6 / 10, platform::kBlack);
    c.rotate_text(0);
    w.finish();
}
