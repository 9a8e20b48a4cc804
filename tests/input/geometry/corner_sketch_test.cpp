// The corner-bar sketch: its buffers, options, graphs and axis titles on the
// recording backend, and its PNG image with the cairo backend.
#include "input/geometry/corner_sketch.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/core/result_frame.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/errors.hpp"
#include "platform/windows.hpp"

namespace {

namespace fs = std::filesystem;

// The fill value of both buffers before a draw. It is neither 0 nor any coordinate of the sketch,
// so a test can tell rows holding points, rows cleared to 0 and rows never written apart.
constexpr double kSentinel = 99.0;

// An input state with the input program's limits, the plot sizes of a section
// of 4, 8 or 12 corners on the default screen (or a square section plot), and
// a result frame opened through the window service.
struct Sketch {
    // The streams come before s because members are initialised in declaration order and s is
    // built from both. The input holds no text.
    std::istringstream in;
    std::ostringstream out;
    InputState s{in, out};
    // Stays null when recording is false, so only a test that records may look at windows through
    // it.
    std::shared_ptr<platform::RecordingWindows> rec;
    input::PlotBuffers p;

    // IPIX and IPIY set the size of the section plot alone; the control keeps 672 x 948, so a test
    // can show which of the two a position depends on.
    explicit Sketch(int IPIX = 672, int IPIY = 948, bool recording = true) {
        if (recording) {
            // The recorder has to be in place before open_result_frame, which already goes through
            // s.windows. rec and s.windows share one object, so what BILDSL draws through s can be
            // read back through rec.
            rec = platform::make_recording_windows(s.console, s.screen);
            s.windows = rec;
        }
        s.tvplot.PLOPIX = 672;
        s.tvplot.PLOPIY = 948;
        s.tvplot.PLOX = 0;
        s.tvplot.PLOYO = 0;
        s.tvplot.IPIX = IPIX;
        s.tvplot.IPIY = IPIY;
        s.mdinit.WINB = 680;
        s.mdinit.WINH = 981;
        input::open_result_frame(s);
        // Both indices count from 1: the row is the point, the column the graph.
        for (int j = 1; j <= 50; ++j) {
            for (int k = 1; k <= 6; ++k) {
                p.XPLOT(j, k) = kSentinel;
                p.YPLOT(j, k) = kSentinel;
            }
        }
    }
    // The 6 is the number of buffer columns, one for each graph; a smaller number makes BILDSL
    // throw.
    void draw() { BILDSL(s, p.XPLOT, p.YPLOT, 6); }
};

// Returns the first matching text, or null, so callers assert before they dereference. Texts drawn
// by the control itself are skipped, which leaves those the sketch placed. The pointer leads into
// the window's recorded calls and must not outlive them.
const platform::DrawCall* find_text(const platform::PlotWindow& w, const std::string& t) {
    for (const platform::DrawCall& c : w.drawing().calls()) {
        if (c.shape == platform::Shape::Text && !c.by_control && c.text == t) return &c;
    }
    return nullptr;
}

TEST(CornerSketch, OptionsGraphsAndWindow) {
    Sketch k;
    k.draw();
    // An ASSERT, because window(0) below needs at least one window.
    ASSERT_EQ(k.rec->windows().size(), 1u);
    const platform::PlotWindow& w = k.rec->window(0);
    EXPECT_EQ(w.caption(), "Querschnitt und Bewehrungen");
    EXPECT_EQ(w.x(), 0);
    EXPECT_EQ(w.y(), 0);
    // The comparison covers order and number as well as wording. Lists with six entries follow the
    // graphs, which alternate between outline and bars for the three sections.
    const std::vector<std::string> options = {
        "%pl[frame]",
        "%pl[x-axis=@]",
        "%pl[y-axis=@]",
        "%pl[title='Vorschlag für konstruktive Eckbewehrung']",
        "%pl[y_min=-2.01,y_max=0.01]",
        "%pl[x_min=0.,x_max=1.]",
        "%pl[dx=0.1,dy=0.1]",
        "%pl[n_graphs=6]",
        "%pl[width=2,width=2,width=2,width=2,width=2,width=2]",
        "%pl[pen_style=0,pen_style=0,pen_style=0,pen_style=0,pen_style=0,pen_style=0]",
        "%pl[link=lines,link=none,link=lines,link=none,link=lines,link=none]",
        "%pl[Colour=black,colour=blue,Colour=black,colour=blue,Colour=black,colour=blue]",
        "%pl[symbol_size=4,symbol_size=4,symbol_size=4,symbol_size=4,symbol_size=4,symbol_size=4]",
        "%pl[symbol=1,symbol=11,symbol=1,symbol=11,symbol=1,symbol=11]",
        "%pl[gridlines]",
        "%pl[x_array]",
        "%pl[independent]"};
    EXPECT_EQ(w.options(), options);
    const platform::LineGraph& g = w.control();
    EXPECT_EQ(g.width, 672);
    EXPECT_EQ(g.height, 948);
    ASSERT_EQ(g.graphs.size(), 6u);
    // Outlines and bars in turn. The outlines have 5, 9 and 13 points, one more than their 4, 8
    // and 12 corners, and the bars number 4, 6 and 8.
    const std::size_t counts[6] = {5, 4, 9, 6, 13, 8};
    for (std::size_t k2 = 0; k2 < 6; ++k2) {
        EXPECT_EQ(g.graphs[k2].x.size(), counts[k2]) << k2;
        EXPECT_EQ(g.graphs[k2].y.size(), counts[k2]) << k2;
    }
    // The outlines are black lines, the bars blue markers without lines.
    EXPECT_EQ(g.styles[0].colour, platform::kBlack);
    EXPECT_EQ(g.styles[1].colour, platform::kBlue);
    EXPECT_EQ(g.styles[1].link, platform::Link::None);
    EXPECT_NE(g.styles[1].symbol, 0);

    // Rectangle corner 1: shift 0.05 + y 0, and z 1.00 downwards.
    EXPECT_NEAR(g.graphs[0].x[0], 0.05, 1e-6);
    EXPECT_NEAR(g.graphs[0].y[0], -1.0, 1e-6);
    // Top edges on the line 0; the feet at the heights of the three examples.
    const double lowest[3] = {-1.00, -1.40, -1.50};
    // The outlines are the graphs 0, 2 and 4, hence 2 * e. Heights are plotted downwards from 0,
    // so the foot is the minimum: for e = 1, graph 2 reaches down to -1.40.
    for (std::size_t e = 0; e < 3; ++e) {
        const std::vector<double>& y = g.graphs[2 * e].y;
        EXPECT_NEAR(*std::max_element(y.begin(), y.end()), 0.0, 1e-6) << e;
        EXPECT_NEAR(*std::min_element(y.begin(), y.end()), lowest[e], 1e-6) << e;
    }
    // The I section's right edge: the single-precision sum 0.6 + 0.35, widened.
    const std::vector<double>& xi = g.graphs[4].x;
    // Exact on purpose: 0.6f + 0.35f is rounded to float before it is widened, and the same sum
    // formed in double gives a slightly different value. The tolerance of 1e-6 in the next check
    // would accept either.
    EXPECT_EQ(*std::max_element(xi.begin(), xi.end()), static_cast<double>(0.6f + 0.35f));
    EXPECT_NEAR(*std::max_element(xi.begin(), xi.end()), 0.95, 1e-6);
    // Bar 5 of the I section: 0.6 + 0.03, 0.14 below the top.
    EXPECT_NEAR(g.graphs[5].x[4], 0.63, 1e-6);
    EXPECT_NEAR(g.graphs[5].y[4], -0.14, 1e-6);
}

TEST(CornerSketch, BuffersRows1To13Only) {
    Sketch k;
    k.draw();
    // The state after the first call, compared with the buffers after the second.
    const input::PlotBuffers first = k.p;
    const int NQP[6] = {5, 4, 9, 6, 13, 8};
    for (int c = 1; c <= 6; ++c) {
        const platform::GraphData& g = k.rec->window(0).control().graphs[static_cast<std::size_t>(c - 1)];
        for (int j = 1; j <= NQP[c - 1]; ++j) {
            EXPECT_EQ(k.p.XPLOT(j, c), g.x[static_cast<std::size_t>(j - 1)]) << j << "," << c;
            EXPECT_EQ(k.p.YPLOT(j, c), g.y[static_cast<std::size_t>(j - 1)]) << j << "," << c;
        }
        // Rows behind a graph's own points are cleared up to row 13, the length of the longest
        // outline. Column 1 has zeros in rows 6 to 13; column 5 uses all 13 rows, so this loop
        // does not run for it.
        for (int j = NQP[c - 1] + 1; j <= 13; ++j) {
            EXPECT_EQ(k.p.XPLOT(j, c), 0.0) << j << "," << c;
            EXPECT_EQ(k.p.YPLOT(j, c), 0.0) << j << "," << c;
        }
        for (int j = 14; j <= 50; ++j) {
            EXPECT_EQ(k.p.XPLOT(j, c), kSentinel) << j << "," << c;
            EXPECT_EQ(k.p.YPLOT(j, c), kSentinel) << j << "," << c;
        }
    }
    // A second call leaves the same buffers and opens a second window.
    k.draw();
    for (int c = 1; c <= 6; ++c) {
        for (int j = 1; j <= 50; ++j) {
            EXPECT_EQ(k.p.XPLOT(j, c), first.XPLOT(j, c)) << j << "," << c;
            EXPECT_EQ(k.p.YPLOT(j, c), first.YPLOT(j, c)) << j << "," << c;
        }
    }
    EXPECT_EQ(k.rec->windows().size(), 2u);
}

// The axis titles sit at integer fractions of the section plot IPIX x IPIY,
// not of the control: 672*425/1000 = 285, 948*935/1000 = 886, 672*175/1000 =
// 117, 948*6/10 = 568; in a square section plot 672*935/1000 = 628 and
// 672*6/10 = 403.
TEST(CornerSketch, AxisTitlesFollowTheSectionPlot) {
    struct Case {
        int IPIX, IPIY;
        int bx, by, hx, hy;
    };
    // Integer division cuts the fraction off: 672*425/1000 is 285.6 and gives 285, where rounding
    // would give 286. Only IPIY differs between the cases, so bx and hx stay while by and hy move.
    for (const Case& c : {Case{672, 948, 285, 886, 117, 568}, Case{672, 672, 285, 628, 117, 403}}) {
        SCOPED_TRACE(c.IPIY);
        Sketch k(c.IPIX, c.IPIY);
        k.draw();
        const platform::PlotWindow& w = k.rec->window(0);
        EXPECT_EQ(w.control().width, 672);
        EXPECT_EQ(w.control().height, 948);
        const platform::DrawCall* b = find_text(w, "Querschnittsbreite [m]");
        const platform::DrawCall* h = find_text(w, "Querschnittshöhe [m]");
        ASSERT_NE(b, nullptr);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(b->x[0], c.bx);
        EXPECT_EQ(b->y[0], c.by);
        EXPECT_EQ(b->rotation, 0);
        EXPECT_EQ(b->colour, platform::kBlack);
        EXPECT_EQ(h->x[0], c.hx);
        EXPECT_EQ(h->y[0], c.hy);
        EXPECT_EQ(h->rotation, 90);
        EXPECT_EQ(h->colour, platform::kBlack);
        // The height title is turned by 90 degrees; the rotation must be back at 0 afterwards, or
        // later texts in this window would be turned too.
        EXPECT_EQ(w.drawing().rotation(), 0);
        // The data rectangle keeps clear of the titles.
        EXPECT_GT(w.control().data.x1, c.hx);
        EXPECT_LT(w.control().data.y2, c.by - 16);
    }
}

TEST(CornerSketch, BuffersTooSmallAreAnInternalError) {
    Sketch k;
    // Six graphs do not fit into five columns. The sentinel and the empty window list below show
    // that the call throws before it writes the first point or opens a window.
    EXPECT_THROW(BILDSL(k.s, k.p.XPLOT, k.p.YPLOT, 5), InternalError);
    EXPECT_EQ(k.p.XPLOT(1, 1), kSentinel);
    EXPECT_TRUE(k.rec->windows().empty());
}

TEST(CornerSketch, PngImageBesideTheDataFile) {
    // The process number keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() /
                         ("corner_sketch_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        Sketch k(672, 948, false);
        // Stem and plot name have to be set before the draw, since the file name is formed from
        // them as stem, underscore, name and ".png".
        k.s.windows->set_image_stem((dir / "BEISPIEL").string());
        k.s.windows->name_next_plot("eckbewehrung");
        k.draw();
        const std::string file = (dir / "BEISPIEL_eckbewehrung.png").string();
        EXPECT_NE(k.out.str().find(" *****>> Grafik in Datei " + file + " gespeichert"),
                  std::string::npos);
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> img(
            cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
        // cairo reports a file it can't read through the status of the returned surface, not
        // through a null pointer, so the status is checked before size and pixels are used.
        ASSERT_EQ(cairo_surface_status(img.get()), CAIRO_STATUS_SUCCESS);
        const int W = cairo_image_surface_get_width(img.get());
        const int H = cairo_image_surface_get_height(img.get());
        EXPECT_EQ(W, 672);
        // The image is 971 rows high, 23 more than the control.
        EXPECT_EQ(H, 948 + 23);
        bool black = false;
        bool blue = false;
        const int stride = cairo_image_surface_get_stride(img.get());
        const unsigned char* data = cairo_image_surface_get_data(img.get());
        for (int y = 0; y < H; ++y) {
            // The stride counts bytes and may be larger than 4 * W, so each row start is computed
            // from it. A pixel is one 32-bit word with red in bits 16 to 23, green in 8 to 15 and
            // blue in 0 to 7.
            const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < W; ++x) {
                const int r = static_cast<int>((row[x] >> 16) & 255);
                const int gg = static_cast<int>((row[x] >> 8) & 255);
                const int bb = static_cast<int>(row[x] & 255);
                // The limits leave room for smoothed edges: (30, 30, 30) still counts as black and
                // (50, 50, 220) as blue.
                black = black || (r < 40 && gg < 40 && bb < 40);
                blue = blue || (r < 60 && gg < 60 && bb > 200);
            }
        }
        EXPECT_TRUE(black);
        EXPECT_TRUE(blue);
    }
    fs::remove_all(dir);
}

}  // namespace
