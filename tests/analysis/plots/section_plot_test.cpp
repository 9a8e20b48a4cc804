// The section plot: data sets and options, scales, the neutral axis and the
// strain diagram in their hand-computed cases, the guards, the moment direction
// and the capacity check, recorded on the default virtual screen; and one load-case
// plot drawn into its image.
#include "analysis/plots/section_plot.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/run_arrays.hpp"
#include "analysis/plots/window_layout.hpp"
#include "platform/errors.hpp"

namespace fs = std::filesystem;

namespace {

using P = std::pair<float, float>;  // (y, z)

// The order of these strings matters: PlotAfterReading compares the whole option list, and the
// load-case tests count on the seven options here and the seven of the bars to find where the
// later sets begin.
const std::vector<std::string> kOutlineSolid = {
    "%pl[native]",     "%pl[width=2]",      "%pl[pen_style=0]",  "%pl[symbol=6]",
    "%pl[link=lines]", "%pl[colour=black]", "%pl[symbol_size=3]"};
const std::vector<std::string> kBars = {"%pl[native]",      "%pl[width=3]",       "%pl[link=none]",
                                        "%pl[Colour=blue]", "%pl[symbol_size=4]", "%pl[symbol=11]",
                                        "%pl[pen_style=0]"};
// This list has five entries and does not start with "%pl[native]", unlike the other lists here,
// so the set after the axis begins five options further on, not six or seven.
const std::vector<std::string> kAxis = {"%pl[width=3]", "%pl[pen_style=1]", "%pl[link=lines]",
                                        "%pl[Colour=#FF9933]", "%pl[symbol=0]"};
const std::vector<std::string> kFull = {"%pl[native]",         "%pl[width=2]",
                                        "%pl[pen_style=0]",    "%pl[link=lines]",
                                        "%pl[Colour=#FF9933]", "%pl[symbol=0]"};
// Differs from kFull in the pen style alone, so a slice compared with one or the other tells a
// dashed projection line from a full diagram polygon.
const std::vector<std::string> kDashed = {"%pl[native]",         "%pl[width=2]",
                                          "%pl[pen_style=1]",    "%pl[link=lines]",
                                          "%pl[Colour=#FF9933]", "%pl[symbol=0]"};

// A section on the default screen with a recording window service.
struct Section {
    // The two streams must stay ahead of s, and s ahead of rec: members are initialised in the
    // order of declaration, s is built on the streams, and rec is built from the console and
    // screen of s.
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};
    // Kept under its own type beside s.windows, so that a test can read the recorded windows. It
    // also keeps those windows alive when a test puts another window service into s.windows.
    std::shared_ptr<platform::RecordingWindows> rec =
        platform::make_recording_windows(s.console, s.screen);
    std::unique_ptr<SectionArrays> a = std::make_unique<SectionArrays>();
    std::unique_ptr<WorkPolygons> w = std::make_unique<WorkPolygons>();
    std::unique_ptr<PlotBuffers> p = std::make_unique<PlotBuffers>();
    int NB = 0, ND = 0, NF = 0, NV = 0;

    // The window service has to be in place before open_frame is called through it. Every test
    // thus starts from a screen that already has its frame open.
    Section() {
        s.windows = rec;
        s.dims.NBD = 50;
        s.dims.NDD = 55;
        INISET(s.test, s.mdinit, s.winset, *s.screen, 1);
        s.windows->open_frame(539, 5, 680, 981, "Darstellung der Berechnungsergebnisse");
    }
    // Copies the corners into the 1-based arrays. NB goes into s.dims as well, and has to be there
    // before WINMDI, which is given the dimensions together with the outline.
    void outline(const std::vector<P>& c) {
        NB = static_cast<int>(c.size());
        for (int i = 1; i <= NB; ++i) {
            a->XB(i) = c[static_cast<std::size_t>(i - 1)].first;
            a->YB(i) = c[static_cast<std::size_t>(i - 1)].second;
        }
        s.dims.NB = NB;
        WINMDI(s.tvplot, s.mdinit, s.winset, s.dims, a->XB, a->YB, 0.0f);
    }
    // A second call replaces the first: the entries are overwritten from 1 and NF is set anew.
    // HoggingMomentWithoutTendons uses this to move the bars of the sagging fixture.
    void bars(const std::vector<P>& c) {
        NF = static_cast<int>(c.size());
        for (int i = 1; i <= NF; ++i) {
            a->XF(i) = c[static_cast<std::size_t>(i - 1)].first;
            a->YF(i) = c[static_cast<std::size_t>(i - 1)].second;
        }
    }
    // Fills the compressed body in the work polygons. Without this call ND stays 0 and the plot
    // gets no body, as in the tests that expect just the outline and bars.
    void body(const std::vector<P>& c) {
        ND = static_cast<int>(c.size());
        for (int i = 1; i <= ND; ++i) {
            w->XD(i) = c[static_cast<std::size_t>(i - 1)].first;
            w->YD(i) = c[static_cast<std::size_t>(i - 1)].second;
        }
    }
    // The plot; nullptr when no window was made.
    const platform::PlotWindow* plot(int NRP, int NTOB = 0, int NSMP = 0, int NFAS = 0,
                                     int LDIM = 15, int IPLD = 0) {
        // IPLD 0 stands for automatic buffer rows: the largest set, with one more row for each
        // polygon that is closed by its first point, and at least 20. For four corners and two
        // bars that gives 20. A test of the exact row count passes its own value.
        if (IPLD == 0) IPLD = std::max({NB + 1, ND + 1, NF, NV, NFAS + 1, 20, 6});
        // BITVTO is not asked for a result here. A plot that was given up is recognised by the
        // recorder holding no more windows than before the call.
        const std::size_t before = rec->windows().size();
        BITVTO(s, 0, NB, ND, NF, NV, NTOB, NSMP, NFAS, a->XB, a->YB, a->XF, a->YF, a->XV, a->YV,
               w->XD, w->YD, a->XF, a->YF, w->XBZ, w->YBZ, p->XPLOT, p->YPLOT, LDIM, IPLD, NRP);
        if (rec->windows().size() == before) return nullptr;
        // The pointer belongs to rec, so it is valid no longer than the Section that made the
        // plot.
        return rec->windows().back().get();
    }
};

// The rectangle 0.3 wide and 0.5 deep, clockwise from the lower left corner.
const std::vector<P> kRectangle = {{-0.15f, 0.5f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.5f}};

// The options of graph k (0-based) as sent: the texts after the scale options
// are taken in order, counting the sets by their leading option.
bool has_text(const platform::PlotWindow& w, const std::string& t) {
    // The comparison is exact, blanks included, so "Nulllinie " needs its trailing blank. For an
    // expected absence, check that the same string is found in another test, since a misspelt text
    // would be absent too.
    for (const auto& d : w.drawing().calls()) {
        if (d.shape == platform::Shape::Text && d.text == t) return true;
    }
    return false;
}

// The expected points are plot points (y, -z), as depth is plotted downwards. A wrong point count
// ends this helper but not the calling test, which goes on with its next check.
void expect_points(const platform::GraphData& g, const std::vector<std::pair<double, double>>& e,
                   double tol = 1e-6) {
    ASSERT_EQ(g.x.size(), e.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_NEAR(g.x[i], e[i].first, tol) << "point " << i + 1;
        EXPECT_NEAR(g.y[i], e[i].second, tol) << "point " << i + 1;
    }
}

// The range from to from + n must lie within v; nothing here checks it.
std::vector<std::string> slice(const std::vector<std::string>& v, std::size_t from, std::size_t n) {
    return std::vector<std::string>(v.begin() + static_cast<long>(from),
                                    v.begin() + static_cast<long>(from + n));
}

// Finds both NaN and infinity in the stored points, such as a division by the sine or cosine of a
// neutral axis angle could leave. It looks at the data sets, not at the texts.
bool all_finite(const platform::PlotWindow& w) {
    for (const auto& g : w.control().graphs) {
        for (double v : g.x) {
            if (!std::isfinite(v)) return false;
        }
        for (double v : g.y) {
            if (!std::isfinite(v)) return false;
        }
    }
    return true;
}

// The number of pixels of one colour in an image.
int pixels_of(cairo_surface_t* img, int r, int g, int b) {
    // Cairo asks for a flush before the pixel data is read directly, so that pending drawing has
    // reached the memory.
    cairo_surface_flush(img);
    const int w = cairo_image_surface_get_width(img);
    const int h = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    // Packs the colour as 0xRRGGBB, the layout of cairo's 32-bit pixels in a native integer: 255,
    // 153, 51 becomes 0xFF9933. The top byte is alpha or undefined and is masked out in the
    // comparison below.
    const uint32_t want = (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
                          static_cast<uint32_t>(b);
    int n = 0;
    for (int y = 0; y < h; ++y) {
        // The stride is counted in bytes and may exceed four times the width, so the row is found
        // from the byte pointer before the cast to pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] & 0xFFFFFFu) == want) ++n;
        }
    }
    return n;
}

TEST(SectionPlot, PlotAfterReading) {
    Section t;
    t.outline(kRectangle);
    t.bars({{-0.1f, 0.45f}, {0.1f, 0.45f}});
    ASSERT_EQ(t.s.tvplot.IPIX, 672);
    ASSERT_EQ(t.s.tvplot.IPIY, 948);
    // Five buffer rows are just enough here: four corners and the point that closes the outline.
    const platform::PlotWindow* w = t.plot(0, 0, 0, 0, 15, 5);
    ASSERT_NE(w, nullptr);
    // Four scale options come first, and the other tests rely on this: index 1 is the depth range,
    // index 2 the width range, and the first data set starts at index 4. The count 15 here equals
    // the LDIM passed in, while the list ends with the two sets really drawn.
    std::vector<std::string> expected = {"%pl[n_graphs=15]", "%pl[y_min=-0.65,y_max=0.01]",
                                         "%pl[x_min=-0.16,x_max=+0.16]", "%pl[dx=0.1,dy=0.1]"};
    expected.insert(expected.end(), kOutlineSolid.begin(), kOutlineSolid.end());
    expected.insert(expected.end(), kBars.begin(), kBars.end());
    for (const char* o : {"%pl[frame]", "%pl[x-axis=@]", "%pl[y-axis=@]", "%pl[gridlines]",
                          "%pl[x_array]", "%pl[independent]", "%pl[n_graphs=2]"}) {
        expected.emplace_back(o);
    }
    EXPECT_EQ(w->options(), expected);
    EXPECT_EQ(w->caption(), "Querschnitt Bewehrungen Betondruckzone Nulllinie Dehnungen");
    EXPECT_EQ(w->x(), 0);
    EXPECT_EQ(w->y(), 0);
    EXPECT_EQ(w->control().width, 672);
    EXPECT_EQ(w->control().height, 948);
    ASSERT_EQ(w->control().graphs.size(), 2u);
    // Depth 0.5 is stored as -0.5, and a fifth point repeats the first corner to close the
    // outline.
    expect_points(w->control().graphs[0],
                  {{-0.15, -0.5}, {-0.15, 0.0}, {0.15, 0.0}, {0.15, -0.5}, {-0.15, -0.5}});
    expect_points(w->control().graphs[1], {{-0.1, -0.45}, {0.1, -0.45}});
    // The outline is closed in the caller's own arrays, so XB and YB need room for NB + 1 entries.
    EXPECT_EQ(t.a->XB(5), t.a->XB(1));
    EXPECT_EQ(t.a->YB(5), t.a->YB(1));
    EXPECT_TRUE(has_text(*w, "Betonquerschnitt"));
    EXPECT_FALSE(has_text(*w, "Nulllinie "));
    EXPECT_FALSE(has_text(*w, "Richtung des einwirkenden Momentenvektors"));
    // The key is drawn on this window, and nothing of it overlaps the data rectangle.
    const platform::PixelRect& r = w->control().data;
    for (const auto& d : w->drawing().calls()) {
        // Texts drawn by the control itself, such as axis labels, are left out; the check is for
        // what the plot adds around it.
        if (d.by_control || d.shape != platform::Shape::Text) continue;
        const bool left = d.rotation == 90 && d.x[0] < r.x1;
        // The y of a text is taken as its base line: 4 pixels are allowed below it for this test,
        // and the text height is taken off above it for the test against the lower edge.
        const bool above = d.y[0] + 4 < r.y1;
        const bool below = d.y[0] - d.text_height > r.y2;
        EXPECT_TRUE(left || above || below) << d.text;
    }
}

// Pairs of cases lie on both sides of a limit. Depth over width in per cent is 1.4 / 0.7 = 200 in
// the first case and 1.393 / 0.7 = 199 in the second, which changes the table; a depth of 0.65 or
// 0.66 changes the row.
TEST(SectionPlot, ScaleChoice) {
    struct Case {
        const char* what;
        std::vector<P> outline;
        const char* y_range;  // nullptr: not checked
        const char* x_range;
    };
    // For a section away from y = 0 the range is laid about the middle of its width. In the first
    // case the middle is 0.35 and half of 0.82 is 0.41, which gives -0.06 to 0.76.
    const std::vector<Case> cases = {
        {"0.7 x 1.4: JVH 200, table A row 5, 0.82 wide about y = 0.35",
         {{0.0f, 1.4f}, {0.0f, 0.0f}, {0.7f, 0.0f}, {0.7f, 1.4f}},
         "%pl[y_min=-1.66,y_max=0.01]",
         "%pl[x_min=-0.06,x_max=+0.76]"},
        {"0.7 x 1.393: JVH 199, table B row 5, 0.72 wide about y = 0.35",
         {{0.0f, 1.393f}, {0.0f, 0.0f}, {0.7f, 0.0f}, {0.7f, 1.393f}},
         "%pl[y_min=-1.46,y_max=0.01]",
         "%pl[x_min=-0.01,x_max=+0.71]"},
        {"0.3 x 0.65: table A row 1, 0.32 wide about y = 0.15",
         {{0.0f, 0.65f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.65f}},
         "%pl[y_min=-0.65,y_max=0.01]",
         "%pl[x_min=-0.01,x_max=+0.31]"},
        {"0.3 x 0.66: table A row 2, 0.42 wide about y = 0.15",
         {{0.0f, 0.66f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.66f}},
         "%pl[y_min=-0.85,y_max=0.01]",
         "%pl[x_min=-0.06,x_max=+0.36]"},
        {"centred 0.3 x 0.66: table A row 2 as it stands",
         {{-0.15f, 0.66f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.66f}},
         "%pl[y_min=-0.85,y_max=0.01]",
         "%pl[x_min=-0.21,x_max=+0.21]"},
        {"six corners 1.0 x 0.8 from y = 0: table C row 1, one-sided",
         {{0.0f, 0.8f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.8f}, {0.5f, 0.8f}},
         "%pl[y_min=-1.01,y_max=0.01]",
         "%pl[x_min=-0.01,x_max=+1.01]"},
        {"the same from y = -0.01: symmetric, 1.02 wide about y = 0.49",
         {{-0.01f, 0.8f},
          {-0.01f, 0.0f},
          {0.49f, 0.0f},
          {0.99f, 0.0f},
          {0.99f, 0.8f},
          {0.49f, 0.8f}},
         "%pl[y_min=-1.01,y_max=0.01]",
         "%pl[x_min=-0.02,x_max=+1.00]"},
        {"zero width counts as tall: table A",
         {{0.1f, 0.5f}, {0.1f, 0.0f}, {0.1f, 0.0f}, {0.1f, 0.5f}},
         "%pl[y_min=-0.65,y_max=0.01]",
         "%pl[x_min=-0.16,x_max=+0.16]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Section for each case, so that no scale, window or closed outline carries over
        // from the case before.
        Section t;
        t.outline(c.outline);
        const platform::PlotWindow* w = t.plot(0);
        ASSERT_NE(w, nullptr);
        // Indices 1 and 2 are the depth and width ranges, behind the graph count.
        EXPECT_EQ(w->options()[1], c.y_range);
        EXPECT_EQ(w->options()[2], c.x_range);
    }
    // Asks the scale functions directly for a depth of 0.5 and a width of 0. The ratio must come
    // out usable although the width it would be divided by is zero.
    EXPECT_EQ(section_scale(section_shape_ratio(0.5f, 0.0f), 0, 0.5f, 0.0f, 0.1f).table, 'A');
}

// The rectangle with bars at (+-0.1, 0.45) and its compressed top strip 0.1 deep
// under a sagging moment about the horizontal axis: RD -3.5, RZ +10 per mille.
void sagging(Section& t) {
    // The indices set below are 1-based and fit these very points: body corner 1 lies on the
    // compressed edge, corner 3 is the deepest, corner 2 the furthest right. Whoever changes the
    // polygon must change the indices with it.
    t.outline(kRectangle);
    t.bars({{-0.1f, 0.45f}, {0.1f, 0.45f}});
    t.body({{-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.1f}, {-0.15f, 0.1f}});
    rec::VERF& v = t.s.verf;
    v.RD = -0.0035f;
    v.RZ = 0.01f;
    v.BETA = 0.0f;
    // DY is the ordinate of the neutral axis, z cos(beta) - y sin(beta); with beta 0 it is plainly
    // the depth 0.1 of the strip.
    v.DY = 0.1f;
    t.s.aldi.ALF_PL = 0.0f;
    rec::IDEX& x = t.s.idex;
    x.NDRK = 1;
    x.NZUG = 1;
    x.KKVF = 1;
    x.IMAXFY = 1;
    x.IMAXVY = 0;
    x.IMAXDY = 3;
    x.IMINDY = 1;
    x.IMAXDX = 2;
    // R runs from the compressed edge to the neutral axis and DD from that edge to the bars: 0.1
    // and 0.45, as the edge is at depth 0.
    x.R = 0.1f;
    x.DD = 0.45f;
}

TEST(SectionPlot, SaggingMomentAboutTheHorizontalAxis) {
    Section t;
    sagging(t);
    const platform::PlotWindow* w = t.plot(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), "Betondruckkörper im GZT");
    const auto& g = w->control().graphs;
    ASSERT_EQ(g.size(), 5u);  // outline, body, bars, neutral axis, strain diagram
    // Neutral axis at the lowest corner of the body, half-length max(0.15, 0.75 * 0.16).
    expect_points(g[3], {{-0.15, -0.1}, {0.15, -0.1}});
    // X_MAX 0.16: RZPL = 0.9 * 0.16 = 0.144, RDPL = 0.144 * 3.5 / 10 = 0.0504.
    expect_points(g[4], {{0.0, 0.0}, {-0.0504, 0.0}, {0.144, -0.45}, {0.0, -0.45}, {0.0, 0.0}});
    const std::vector<std::string>& o = w->options();
    // Outline dashed under the body, then body, bars, the axis and the diagram.
    EXPECT_EQ(o[6], "%pl[pen_style=2]");
    EXPECT_EQ(o[7], "%pl[symbol=1]");
    // Four scale options, then outline, body and bars with seven options each, so the axis begins
    // at index 25.
    const std::size_t axis = 4 + 7 + 7 + 7;
    EXPECT_EQ(slice(o, axis, 5), kAxis);
    EXPECT_EQ(slice(o, axis + 5, 6), kFull);
    EXPECT_TRUE(has_text(*w, "Nulllinie "));
    // The strains are written in per mille: -0.0035 as -3.500 and 0.01 as +10.00, with a blank on
    // either side.
    EXPECT_TRUE(has_text(*w, " -3.500 "));
    EXPECT_TRUE(has_text(*w, " +10.00 "));
    // Like the outline, the body is closed in place, so XD and YD need ND + 1 entries.
    EXPECT_EQ(t.w->XD(5), t.w->XD(1));  // the body closed in the caller's array
}

TEST(SectionPlot, HoggingMomentWithoutTendons) {
    Section t;
    // Starts from the sagging state and overrides what differs. R 0.1 and DD 0.45 still hold,
    // since the body reaches from 0.4 to 0.5 and the bars are 0.45 above the lower edge.
    sagging(t);
    t.bars({{-0.1f, 0.05f}, {0.1f, 0.05f}});
    t.body({{-0.15f, 0.4f}, {0.15f, 0.4f}, {0.15f, 0.5f}, {-0.15f, 0.5f}});
    t.s.verf.BETA = t.s.steu.PI;
    t.s.aldi.ALF_PL = t.s.steu.PI;
    // With beta = pi the ordinate z cos(beta) is -z, so an axis at depth 0.4 has DY = -0.4.
    t.s.verf.DY = -0.4f;
    t.s.idex.NDRK = 3;
    t.s.idex.IMAXDY = 3;
    t.s.idex.IMINDY = 1;
    const platform::PlotWindow* w = nullptr;
    // NV and IMAXVY are both 0, so there is no tendon to take a level from; the plot must get by
    // with the bars and not fail on the missing index.
    ASSERT_NO_THROW(w = t.plot(1));
    ASSERT_NE(w, nullptr);
    const auto& g = w->control().graphs;
    ASSERT_GE(g.size(), 5u);
    // At the highest corner of the body; the tension level is that of the bars.
    expect_points(g[3], {{-0.15, -0.4}, {0.15, -0.4}});
    // The same lengths 0.0504 and 0.144 as in the sagging case, but the compression strain now
    // sits at the lower edge 0.5 and the tension strain at the bars at 0.05.
    expect_points(g[4], {{0.0, -0.5}, {-0.0504, -0.5}, {0.144, -0.05}, {0.0, -0.05}, {0.0, -0.5}});
    EXPECT_TRUE(all_finite(*w));
}

TEST(SectionPlot, Guards) {
    {
        SCOPED_TRACE("beta 0 with a load angle of 0.3: horizontal axis at z = RNUL");
        Section t;
        sagging(t);
        // The load angle no longer agrees with beta 0. The axis is still drawn, but the fifth set
        // is the moment direction in place of the strain diagram.
        t.s.aldi.ALF_PL = 0.3f;
        const platform::PlotWindow* w = t.plot(1);
        ASSERT_NE(w, nullptr);
        const auto& g = w->control().graphs;
        ASSERT_EQ(g.size(), 5u);  // outline, body, bars, axis, moment direction
        expect_points(g[3], {{-0.15, -0.1}, {0.15, -0.1}});
        EXPECT_EQ(slice(w->options(), 4 + 21, 5), kAxis);
        EXPECT_EQ(w->options()[4 + 21 + 5], "%pl[native]");  // the moment direction follows
        EXPECT_TRUE(has_text(*w, "Nulllinie "));
        EXPECT_TRUE(all_finite(*w));
    }
    {
        SCOPED_TRACE("uniform strain");
        Section t;
        sagging(t);
        // With the strain the same everywhere the axis lies at no finite depth, which is expressed
        // here by 1.0e10 in both R and DY. Neither axis nor diagram may be drawn, and no stored
        // point may overflow.
        t.s.idex.R = 1.0e10f;
        t.s.verf.DY = 1.0e10f;
        t.s.aldi.ALF_PL = 0.4f;
        const platform::PlotWindow* w = t.plot(1);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->control().graphs.size(), 4u);  // outline, body, bars, moment direction
        // Two points make a single line, which marks this set as the moment direction and not a
        // closed polygon.
        EXPECT_EQ(w->control().graphs[3].x.size(), 2u);
        EXPECT_FALSE(has_text(*w, "Nulllinie "));
        EXPECT_TRUE(has_text(*w, "Richtung des einwirkenden Momentenvektors"));
        EXPECT_TRUE(all_finite(*w));
    }
    // Either lack is enough to drop both axis and diagram: an index NZUG of 0 names no bar, and a
    // compression strain of 0 gives nothing to scale. Outline, body and bars remain.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "no tension element" : "no compression strain");
        Section t;
        sagging(t);
        if (k == 0) {
            t.s.idex.NZUG = 0;
        } else {
            t.s.verf.RD = 0.0f;
        }
        const platform::PlotWindow* w = t.plot(1);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->control().graphs.size(), 3u);
        EXPECT_FALSE(has_text(*w, "Nulllinie "));
    }
}

TEST(SectionPlot, MomentDirectionAndCapacity) {
    {
        SCOPED_TRACE("alpha 0.5 with XVKM 0.15");
        Section t;
        t.outline(kRectangle);
        t.bars({{-0.1f, 0.45f}, {0.1f, 0.45f}});
        t.s.aldi.ALF_PL = 0.5f;
        const platform::PlotWindow* w = t.plot(1);
        ASSERT_NE(w, nullptr);
        // No body was set, so the line of the moment direction is the third set, after outline and
        // bars.
        ASSERT_EQ(w->control().graphs.size(), 3u);
        // 0.15 cos 0.5 = 0.131637, -0.15 sin 0.5 = -0.071914.
        expect_points(w->control().graphs[2], {{0.0, 0.0}, {0.131637, -0.071914}}, 1e-6);
        // Skips the four scale options and the fourteen of outline and bars.
        EXPECT_EQ(slice(w->options(), 4 + 14, 7),
                  (std::vector<std::string>{"%pl[native]", "%pl[width=2]", "%pl[pen_style=3]",
                                            "%pl[link=lines]", "%pl[Colour=grey]",
                                            "%pl[symbol_size=1]", "%pl[symbol=11]"}));
        EXPECT_TRUE(has_text(*w, "Richtung des einwirkenden Momentenvektors"));
    }
    {
        SCOPED_TRACE("alpha -0.2");
        Section t;
        t.outline(kRectangle);
        // A negative load angle draws no moment direction. With neither bars nor body set, the
        // outline is all that remains.
        t.s.aldi.ALF_PL = -0.2f;
        const platform::PlotWindow* w = t.plot(1);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->control().graphs.size(), 1u);
    }
    {
        SCOPED_TRACE("table C with three data sets for three columns");
        Section t;
        t.outline(
            {{0.0f, 0.8f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.8f}, {0.5f, 0.8f}});
        t.bars({{0.2f, 0.7f}, {0.8f, 0.7f}});
        t.body({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.1f}, {0.0f, 0.1f}});
        t.s.aldi.ALF_PL = 0.5f;
        // Outline, body and bars use up the three columns, so there is no room for the moment
        // direction as a fourth set. The plot is still made, without it.
        const platform::PlotWindow* w = t.plot(1, 0, 0, 0, 3);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->control().graphs.size(), 3u);
        // The plot gives up the direction by setting the angle to 0 in the state itself, so a
        // caller that needs ALF_PL afterwards cannot count on finding its old value.
        EXPECT_EQ(t.s.aldi.ALF_PL, 0.0f);
        EXPECT_FALSE(has_text(*w, "Richtung des einwirkenden Momentenvektors"));
        EXPECT_FALSE(has_text(*w, "Nulllinie "));
    }
    {
        SCOPED_TRACE("two columns for three data sets");
        Section t;
        sagging(t);
        t.s.aldi.ALF_PL = 0.0f;
        // Saved before the plot, because a plot that is given up reports this by turning the sign
        // of KRW.
        const int KRW = t.s.einaus.KRW;
        const std::size_t frames = t.rec->windows().size();
        // The sagging state asks for five sets: outline, body, bars, axis and diagram. Two columns
        // cannot hold them, so the plot stops with a message and without leaving a window behind.
        EXPECT_EQ(t.plot(1, 0, 0, 0, 2), nullptr);
        EXPECT_EQ(t.rec->windows().size(), frames);
        EXPECT_EQ(t.s.einaus.KRW, -KRW);
        EXPECT_NE(t.out.str().find("\n   Abbruch in BITVTO_S\n"
                                   " Es sollen ISET=  5 Datensätze geplottet werden.\n"
                                   " Es sind aber nur LDIM=  2 Datensätze vorgesehen.\n"),
                  std::string::npos)
            << t.out.str();
    }
    {
        SCOPED_TRACE("a cage count of 7.9 draws 7 points and no strain diagram");
        Section t;
        sagging(t);
        // Eight points are filled although seven are expected: if 7.9 were rounded up, the eighth
        // would be a proper point and the count of 7 below would show the error.
        for (int i = 1; i <= 8; ++i) {
            t.s.aldi.XPL(i) = 0.01f * static_cast<float>(i);
            t.s.aldi.YPL(i) = 0.05f;
        }
        // The number of cage points is kept as a float in element 20 of the same array, and its
        // fraction is cut off.
        t.s.aldi.XPL(20) = 7.9f;
        // The second argument is NTOB = 1, which asks for the cage. Its set takes the fourth
        // place, and neither axis nor diagram follows.
        const platform::PlotWindow* w = t.plot(1, 1);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->control().graphs.size(), 4u);  // outline, body, bars, cage
        EXPECT_EQ(w->control().graphs[3].x.size(), 7u);
        EXPECT_TRUE(has_text(*w, "Bewehrungskorb Torsion"));
        EXPECT_FALSE(has_text(*w, "Nulllinie "));
    }
}

TEST(SectionPlot, BufferRowsOfTheLoadCaseLoop) {
    // Two bars and a four-corner body: the rows the main routine forms
    // (largest of NB+1, ND+1, NF, NV, NFAS+1, NPL and 6) hold the strain set whole.
    Section t;
    sagging(t);
    // The largest of 5, 5, 2, 0, 1, 0 and 6 is 6, one row more than the five points of the strain
    // set need.
    const int IPLDIM = std::max({t.NB + 1, t.ND + 1, t.NF, t.NV, 0 + 1, 0, 6});
    ASSERT_EQ(IPLDIM, 6);
    const platform::PlotWindow* w = t.plot(1, 0, 0, 0, 15, IPLDIM);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->control().graphs[4].x.size(), 5u);
    // With the rows the loop formed before (NB + 1 = 5), a 6-point set would not fit.
    // The third point of the strain set, in column 5 of a buffer of 6 rows.
    EXPECT_NEAR(t.p->XPLOT.data()[4 * 6 + 2], 0.144, 1e-6);
}

// A consistent strain state of the rectangle with two bars for a neutral axis
// z cos(beta) - y sin(beta) = RNUL: the compressed body is the part of the
// outline above the axis, with the indices the equilibrium leaves.
void inclined(Section& t, float beta, float RNUL, float RD, float RZ) {
    // WINMDI is called through outline() before the body is known; the body is derived below from
    // the same four corners, so both always fit together.
    t.outline(kRectangle);
    t.bars({{-0.1f, 0.45f}, {0.1f, 0.45f}});
    const float cb = std::cos(beta), sb = std::sin(beta);
    // The ordinate of a point at right angles to the neutral axis. It grows towards the tension
    // side, so points below RNUL are compressed.
    const auto ord = [&](P q) { return q.second * cb - q.first * sb; };
    std::vector<P> body;
    for (std::size_t i = 0; i < kRectangle.size(); ++i) {
        const P a = kRectangle[i];
        const P b = kRectangle[(i + 1) % kRectangle.size()];
        const float fa = ord(a) - RNUL, fb = ord(b) - RNUL;
        // A corner exactly on the axis is kept here, while the crossing test below asks for
        // strictly opposite signs. Together this adds such a corner once, not twice.
        if (fa <= 0.0f) body.push_back(a);
        if ((fa < 0.0f && fb > 0.0f) || (fa > 0.0f && fb < 0.0f)) {
            // The signs differ, so the divisor cannot be zero. With beta 0 and RNUL 0.1 the left
            // edge from z = 0.5 to 0 has fa = 0.4 and fb = -0.1, hence u = 0.8 and a new corner at
            // z = 0.1.
            const float u = fa / (fa - fb);
            body.push_back(
                {a.first + u * (b.first - a.first), a.second + u * (b.second - a.second)});
        }
    }
    // Called before the early return, so that ND tells the caller about a missed section. The
    // loops over many angles skip every state with ND below 3, whose strains and indices were
    // never set.
    t.body(body);
    if (body.size() < 3) return;  // the axis misses the section
    rec::IDEX& x = t.s.idex;
    // All searches start at corner 1 and compare strictly, so the first of several equal corners
    // wins.
    x.NDRK = x.IMAXDY = x.IMINDY = x.IMAXDX = 1;
    for (int i = 1; i <= t.ND; ++i) {
        const P q = body[static_cast<std::size_t>(i - 1)];
        // The corner with the smallest ordinate is furthest from the axis on the compressed side
        // and carries the largest compression strain.
        if (ord(q) < ord(body[static_cast<std::size_t>(x.NDRK - 1)])) x.NDRK = i;
        if (q.second > body[static_cast<std::size_t>(x.IMAXDY - 1)].second) x.IMAXDY = i;
        if (q.second < body[static_cast<std::size_t>(x.IMINDY - 1)].second) x.IMINDY = i;
        if (q.first > body[static_cast<std::size_t>(x.IMAXDX - 1)].first) x.IMAXDX = i;
    }
    const float b1 = ord({-0.1f, 0.45f}), b2 = ord({0.1f, 0.45f});
    // The bar furthest on the tension side; bar 1 is taken when both have the same ordinate.
    x.NZUG = b1 >= b2 ? 1 : 2;
    x.IMAXFY = x.NZUG;
    x.IMAXVY = 0;
    x.KKVF = 1;
    const float top = ord(body[static_cast<std::size_t>(x.NDRK - 1)]);
    // Both lengths are measured at right angles to the axis from the most compressed corner. For
    // beta = pi/4 and RNUL 0.1 that corner is (0.15, 0) with ordinate -0.106, so R is 0.206 and DD
    // is 0.389 + 0.106 = 0.495.
    x.R = RNUL - top;
    x.DD = std::max(b1, b2) - top;
    t.s.verf.RD = RD;
    t.s.verf.RZ = RZ;
    t.s.verf.BETA = beta;
    t.s.verf.DY = RNUL;
    // Slightly off beta and above zero: the strain diagram is still drawn, and the moment
    // direction comes as one more set, which the tests below take off their count.
    t.s.aldi.ALF_PL = beta + 0.05f;
}

TEST(SectionPlot, InclinedNeutralAxisStoredFromEdgeToEdge) {
    // beta = pi/4, RNUL 0.1, bottom edge 0.5: DX0 = 0.1 / sin = 0.141421,
    // DX3 = 0.5 / tan - DX0 = 0.358579.
    Section t;
    inclined(t, 0.78539816f, 0.1f, -0.0035f, 0.005f);
    const platform::PlotWindow* w = t.plot(1);
    ASSERT_NE(w, nullptr);
    // The axis is stored from z = 0 to the bottom edge 0.5. Its second end at y = 0.358579 lies
    // well outside the plotted range of +-0.16, so the stored points are not cut at the range.
    expect_points(w->control().graphs[3], {{-0.141421, 0.0}, {0.358579, -0.5}}, 2e-6);
}

TEST(SectionPlot, InclinedStrainDiagramCases) {
    // Section point of a stored plot point.
    const auto sp = [](const platform::GraphData& g, std::size_t i) {
        return P{static_cast<float>(g.x[i]), static_cast<float>(-g.y[i])};
    };
    // The right end of the plotted range for this rectangle; the left end is -0.16.
    const float X_MAX = 0.16f;
    // These counters record which forms of the diagram the loops have met. They are checked at the
    // end, since a form that never occurs would otherwise pass untested.
    int two = 0, single = 0, projections = 0, jplo1_80 = 0, jplo1_100 = 0;
    // FAKD is the expected plotted length per unit of strain. It goes with the size of the
    // strains: 50 x 0.0035 = 0.175, 80 x 0.002 = 0.16 and 100 x 0.001 = 0.1 on the compression
    // side.
    struct Strains {
        float RD, RZ, FAKD;
    };
    for (const Strains st : {Strains{-0.0035f, 0.005f, 50.0f}, Strains{-0.002f, 0.003f, 80.0f},
                             Strains{-0.001f, 0.002f, 100.0f}}) {
        // Fine steps of the angle: the single polygon needs a gap YDIF between 0 and 1 cm.
        for (int ib = 1; ib <= 1500; ++ib) {
            const float beta = 0.002f * static_cast<float>(ib);
            for (int ir = -1; ir <= 4; ++ir) {
                const float RNUL = 0.05f * static_cast<float>(ir);
                Section t;
                inclined(t, beta, RNUL, st.RD, st.RZ);
                // The axis misses the section or cuts off less than a polygon, and inclined() has
                // left no strain state to plot.
                if (t.ND < 3) continue;
                const float cb = std::cos(beta), sb = std::sin(beta);
                SCOPED_TRACE("beta " + std::to_string(beta) + ", RNUL " + std::to_string(RNUL));
                const platform::PlotWindow* w = t.plot(1);
                ASSERT_NE(w, nullptr);
                ASSERT_TRUE(all_finite(*w));
                const auto& g = w->control().graphs;
                const std::vector<std::string>& o = w->options();
                // Sets after outline, body and bars: the axis, then the diagram.
                const std::size_t first = 4 + 21 + 5;
                // Takes off outline, body, bars and axis, and the moment direction at the end.
                // What remains is 1, 2 or 3 and tells which form of the diagram was drawn.
                const std::size_t sets = g.size() - 4 - 1;  // without the moment direction
                // The points the diagram starts from, the most compressed corner and the decisive
                // bar, read from the arrays through the same indices that the plot uses.
                const P DR1{t.w->XD(t.s.idex.NDRK), t.w->YD(t.s.idex.NDRK)};
                const P ZG1{t.a->XF(t.s.idex.NZUG), t.a->YF(t.s.idex.NZUG)};
                const auto parallel = [&](P a, P b) {
                    // The axis runs in the direction (cos, sin), so the cross product with that
                    // direction vanishes for a line parallel to it.
                    return std::fabs((b.first - a.first) * sb - (b.second - a.second) * cb) < 1e-4f;
                };
                const auto on_edges = [&](P dr2, P zg2) {
                    // The diagram lies beside the section: its compression line ends at the right
                    // edge of the range and its tension line at the left, or else both end at the
                    // depth of the section's top or bottom.
                    const bool left_right = std::fabs(dr2.first - X_MAX) < 1e-5f &&
                                            std::fabs(zg2.first + X_MAX) < 1e-5f;
                    const auto edge = [](float z) {
                        return std::fabs(z) < 1e-5f || std::fabs(z - 0.5f) < 1e-5f;
                    };
                    return left_right || (edge(dr2.second) && edge(zg2.second));
                };
                const auto length = [](P a, P b) {
                    return std::hypot(b.first - a.first, b.second - a.second);
                };
                const auto check_jplo1 = [&](P dr3, P dr4, P zg3, P zg4, P dr2) {
                    // With the end on the right edge of the range the lengths are not tied to
                    // FAKD, so they are not checked.
                    if (std::fabs(dr2.first - X_MAX) < 1e-5f) return;  // JPLO <= 0
                    EXPECT_NEAR(length(dr3, dr4), st.FAKD * std::fabs(st.RD), 1e-5);
                    EXPECT_NEAR(length(zg3, zg4), st.FAKD * std::fabs(st.RZ), 1e-5);
                    if (st.FAKD == 80.0f) ++jplo1_80;
                    if (st.FAKD == 100.0f) ++jplo1_100;
                };
                // Two sets: one full polygon for compression and one for tension, each starting at
                // its own corner or bar and running parallel to the axis to the place of the
                // diagram.
                if (sets == 2) {
                    ++two;
                    EXPECT_EQ(slice(o, first, 6), kFull);
                    EXPECT_EQ(slice(o, first + 6, 6), kFull);
                    const P dr2 = sp(g[4], 1), zg2 = sp(g[5], 1);
                    EXPECT_NEAR(sp(g[4], 0).first, DR1.first, 1e-6);
                    EXPECT_NEAR(sp(g[5], 0).first, ZG1.first, 1e-6);
                    EXPECT_TRUE(parallel(DR1, dr2));
                    EXPECT_TRUE(parallel(ZG1, zg2));
                    EXPECT_TRUE(on_edges(dr2, zg2));
                    check_jplo1(sp(g[4], 2), sp(g[4], 3), sp(g[5], 2), sp(g[5], 3), dr2);
                } else if (sets == 1) {
                    // One polygon holds both strains. Its base line from point 1 to point 2 stands
                    // at right angles to the axis, hence the zero scalar product, and is centred
                    // on y = 0, the middle of the section.
                    ++single;
                    EXPECT_EQ(slice(o, first, 6), kFull);
                    const P dz2 = sp(g[4], 0), dz4 = sp(g[4], 1);
                    EXPECT_NEAR((dz4.first - dz2.first) * cb + (dz4.second - dz2.second) * sb, 0.0,
                                1e-5);
                    EXPECT_NEAR((dz2.first + dz4.first) / 2.0f, 0.0, 1e-5);
                    EXPECT_TRUE(parallel(DR1, dz2));
                } else {
                    // Three sets: two dashed lines carry the corner and the bar out to the
                    // diagram, and the third set is the diagram itself.
                    ASSERT_EQ(sets, 3u);
                    ++projections;
                    EXPECT_EQ(slice(o, first, 6), kDashed);
                    EXPECT_EQ(slice(o, first + 6, 6), kDashed);
                    EXPECT_EQ(slice(o, first + 12, 6), kFull);
                    const P dr2 = sp(g[4], 1), zg2 = sp(g[5], 1);
                    EXPECT_TRUE(parallel(DR1, dr2));
                    EXPECT_TRUE(parallel(ZG1, zg2));
                    EXPECT_TRUE(on_edges(dr2, zg2));
                    // In the common polygon points 2 and 1 span the compression strain and points
                    // 3 and 4 the tension strain, so the indices differ from the case with two
                    // polygons.
                    check_jplo1(sp(g[6], 1), sp(g[6], 0), sp(g[6], 2), sp(g[6], 3), dr2);
                }
            }
        }
    }
    EXPECT_GT(two, 0);
    EXPECT_GT(single, 0);
    EXPECT_GT(projections, 0);
    EXPECT_GT(jplo1_80, 0);
    EXPECT_GT(jplo1_100, 0);
}

// An image read back for pixel probes.
class Image {
public:
    // When the file cannot be read cairo returns a surface in an error state, not a null pointer,
    // so ok() has to be asked before any pixel is probed.
    explicit Image(const std::string& file)
        : s_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(s_.get()) == CAIRO_STATUS_SUCCESS; }
    // Returns 0xRRGGBB without the top byte. The coordinates are not checked, so x and y must lie
    // within the image.
    uint32_t at(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(s_.get()) + y * cairo_image_surface_get_stride(s_.get());
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
    }
    // True when a pixel of this colour lies within d pixels of (x, y).
    bool near(int x, int y, uint32_t colour, int d) const {
        // Searches a square of 2d + 1 pixels on a side; with d = 1 that is nine pixels. The point
        // must be at least d pixels from the image border.
        for (int j = y - d; j <= y + d; ++j) {
            for (int i = x - d; i <= x + d; ++i) {
                if (at(i, j) == colour) return true;
            }
        }
        return false;
    }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> s_;
};

// The rectangle 30/50 with its origin at the top left corner and two bars 0.05
// from the sides.
const std::vector<P> kRect3050 = {{0.0f, 0.5f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.5f}};
const std::vector<P> kRect3050Bars = {{0.05f, 0.45f}, {0.25f, 0.45f}};
// A T beam from y = 0 to 1.2: flange 1.2 x 0.2, web 0.3 wide down to 0.8.
const std::vector<P> kTBeam = {{0.45f, 0.8f}, {0.45f, 0.2f}, {0.0f, 0.2f},  {0.0f, 0.0f},
                               {1.2f, 0.0f},  {1.2f, 0.2f},  {0.75f, 0.2f}, {0.75f, 0.8f}};
// Three bars at the foot of the web and three in the flange; those at 0.1 and 1.1 lie near the
// flange ends and would be the first to drop out of a range that is too narrow or off centre.
const std::vector<P> kTBeamBars = {{0.5f, 0.75f}, {0.6f, 0.75f}, {0.7f, 0.75f},
                                   {0.1f, 0.05f}, {0.6f, 0.05f}, {1.1f, 0.05f}};

// Sections away from y = 0 after reading: the outline's left and right edges at
// mid-depth of the flange and every bar lie inside the data rectangle of the
// control, and the image shows the black edges and the blue bars there.
TEST(SectionPlot, WholeSectionInView) {
    struct Case {
        const char* what;
        std::vector<P> outline, bars;
        // For the T beam it must be a depth within the flange, such as 0.1. At 0.5 the outline
        // edges are those of the web at 0.45 and 0.75, not the outermost ones at 0 and 1.2.
        float edge_z;  // a depth at which both side edges are outline edges
        const char* x_range;
    };
    const std::vector<Case> cases = {
        {"rectangle 30/50 from y = 0: table B row 1, 0.32 wide about y = 0.15", kRect3050,
         kRect3050Bars, 0.25f, "%pl[x_min=-0.01,x_max=+0.31]"},
        {"T beam from y = 0 to 1.2: table B row 8, widened to 1.22 about y = 0.6", kTBeam,
         kTBeamBars, 0.1f, "%pl[x_min=-0.01,x_max=+1.21]"},
    };
    // The process number keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("section_view_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Section t;
        t.outline(c.outline);
        t.bars(c.bars);
        const platform::PlotWindow* w = t.plot(0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->options()[2], c.x_range);
        const platform::LineGraph& g = w->control();
        const platform::PixelRect& r = g.data;
        const auto inside = [&](float y, float z) {
            // Uses the control's own mapping from data to pixels; the depth changes its sign as in
            // the stored points. A point on the border itself does not count as inside.
            const double px = g.px(y), py = g.py(-z);
            return px > r.x1 && px < r.x2 && py > r.y1 && py < r.y2;
        };
        float ymin = c.outline[0].first, ymax = ymin;
        for (const P& q : c.outline) {
            ymin = std::min(ymin, q.first);
            ymax = std::max(ymax, q.first);
        }
        EXPECT_TRUE(inside(ymin, c.edge_z));
        EXPECT_TRUE(inside(ymax, c.edge_z));
        for (const P& b : c.bars) EXPECT_TRUE(inside(b.first, b.second)) << b.first;

        // The same plot as an image, probed where the control puts the points.
        t.s.windows = platform::make_cairo_windows(t.s.console, t.s.screen);
        t.s.windows->open_frame(539, 5, 680, 981, "Darstellung der Berechnungsergebnisse");
        // The stem and the name of the next plot are joined by an underscore to
        // schnitt_querschnitt.png; both must be set before the plot is drawn.
        t.s.windows->set_image_stem((dir / "schnitt").string());
        t.s.windows->name_next_plot("querschnitt");
        // Called directly, because plot() counts the windows of the recorder, which this drawing
        // does not reach.
        BITVTO(t.s, 0, t.NB, 0, t.NF, 0, 0, 0, 0, t.a->XB, t.a->YB, t.a->XF, t.a->YF, t.a->XV,
               t.a->YV, t.w->XD, t.w->YD, t.a->XF, t.a->YF, t.w->XBZ, t.w->YBZ, t.p->XPLOT,
               t.p->YPLOT, 15, 20, 0);
        const Image img((dir / "schnitt_querschnitt.png").string());
        ASSERT_TRUE(img.ok());
        // The image carries a caption strip of 23 pixels above the plot area, so every control row
        // lies 23 lower in the image.
        const int cap = 23;
        const auto pixel = [&](float y, float z) {
            return std::pair<int, int>{static_cast<int>(std::lround(g.px(y))),
                                       cap + static_cast<int>(std::lround(g.py(-z)))};
        };
        for (float y : {ymin, ymax}) {
            const auto [x, yy] = pixel(y, c.edge_z);
            // One pixel of play for a line whose place is rounded; the bars below are probed at
            // their very centre, which their symbol covers.
            EXPECT_TRUE(img.near(x, yy, 0x000000u, 1)) << "edge at y = " << y;
        }
        for (const P& b : c.bars) {
            const auto [x, yy] = pixel(b.first, b.second);
            EXPECT_EQ(img.at(x, yy), 0x0000FFu) << "bar at y = " << b.first;
        }
        fs::remove((dir / "schnitt_querschnitt.png"));
    }
    fs::remove_all(dir);
}

// The drawing of a section does not depend on where the origin lies: every
// load-case plot of the centred rectangle, moved 0.15 to the right with its
// bars, compressed body and neutral axis, is the same picture moved by 0.15,
// its x range included. The centred plots themselves keep the table's range and
// the hand-checked points of the tests above.
TEST(SectionPlot, MovedSectionGivesTheMovedPicture) {
    const float d = 0.15f;
    struct Case {
        const char* what;
        std::function<void(Section&)> set;
        std::function<void(Section&, float)> move;
    };
    const auto move_sagging = [](Section& t, float dy) {
        // Moves the NB corners without the closing point, so the move has to come before the plot,
        // which then forms that point from the moved first corner.
        for (int i = 1; i <= t.NB; ++i) t.a->XB(i) += dy;
        for (int i = 1; i <= t.NF; ++i) t.a->XF(i) += dy;
        for (int i = 1; i <= t.ND; ++i) t.w->XD(i) += dy;
        // z cos(beta) - (y + dy) sin(beta) = RNUL - dy sin(beta)
        t.s.verf.DY -= dy * std::sin(t.s.verf.BETA);
        // WINMDI has already run for the centred outline, so it is repeated for the moved one.
        WINMDI(t.s.tvplot, t.s.mdinit, t.s.winset, t.s.dims, t.a->XB, t.a->YB, 0.0f);
    };
    std::vector<Case> cases = {
        {"sagging about the horizontal axis, with the moment direction",
         [](Section& t) {
             sagging(t);
             t.s.aldi.ALF_PL = 0.0f;
         },
         move_sagging},
        {"hogging",
         [](Section& t) {
             sagging(t);
             t.bars({{-0.1f, 0.05f}, {0.1f, 0.05f}});
             t.body({{-0.15f, 0.4f}, {0.15f, 0.4f}, {0.15f, 0.5f}, {-0.15f, 0.5f}});
             t.s.verf.BETA = t.s.steu.PI;
             t.s.aldi.ALF_PL = t.s.steu.PI;
             t.s.verf.DY = -0.4f;
             t.s.idex.NDRK = 3;
         },
         move_sagging},
    };
    for (const float beta : {0.3f, 0.78539816f, 1.2f, 2.0f}) {
        for (const float RNUL : {0.05f, 0.1f, 0.2f}) {
            cases.push_back(
                {"inclined",
                 [beta, RNUL](Section& t) { inclined(t, beta, RNUL, -0.0035f, 0.005f); },
                 move_sagging});
        }
    }
    int compared = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two separate sections from the same setup: a stays centred as the reference, b is moved
        // before it is plotted.
        Section a, b;
        c.set(a);
        c.set(b);
        if (a.ND < 3) continue;
        c.move(b, d);
        const platform::PlotWindow* wa = a.plot(1);
        const platform::PlotWindow* wb = b.plot(1);
        ASSERT_NE(wa, nullptr);
        ASSERT_NE(wb, nullptr);
        const platform::LineGraph& ga = wa->control();
        const platform::LineGraph& gb = wb->control();
        const double dd = static_cast<double>(d);
        EXPECT_NEAR(gb.x_min, ga.x_min + dd, 1e-6);
        EXPECT_NEAR(gb.x_max, ga.x_max + dd, 1e-6);
        // The move is sideways, so the depth range has to be exactly the same, without a
        // tolerance.
        EXPECT_EQ(gb.y_min, ga.y_min);
        EXPECT_EQ(gb.y_max, ga.y_max);
        ASSERT_EQ(ga.graphs.size(), gb.graphs.size());
        for (std::size_t k = 0; k < ga.graphs.size(); ++k) {
            ASSERT_EQ(ga.graphs[k].x.size(), gb.graphs[k].x.size()) << "set " << k + 1;
            for (std::size_t i = 0; i < ga.graphs[k].x.size(); ++i) {
                // The tolerance of 2e-5 leaves room for rounding, as the moved coordinates and DY
                // are sums in single precision.
                EXPECT_NEAR(gb.graphs[k].x[i], ga.graphs[k].x[i] + dd, 2e-5)
                    << "set " << k + 1 << ", point " << i + 1;
                EXPECT_NEAR(gb.graphs[k].y[i], ga.graphs[k].y[i], 2e-5)
                    << "set " << k + 1 << ", point " << i + 1;
            }
        }
        EXPECT_EQ(wa->options()[2], "%pl[x_min=-0.16,x_max=+0.16]");
        ++compared;
    }
    // Of the 14 cases, two horizontal and twelve inclined, some may be skipped because the axis
    // misses the section; this keeps the test from passing with hardly anything compared.
    EXPECT_GE(compared, 10);
}

// The T beam from y = 0 to 1.2 under a sagging moment about the horizontal axis,
// its flange compressed 0.05 deep: the neutral axis runs at the body's lowest
// corner across the whole flange from y = 0 to 1.2, and every point of every
// data set lies inside the x range -0.01 to 1.21.
TEST(SectionPlot, NeutralAxisCrossesAnOffCentreSection) {
    Section t;
    t.outline(kTBeam);
    t.bars(kTBeamBars);
    t.body({{0.0f, 0.0f}, {1.2f, 0.0f}, {1.2f, 0.05f}, {0.0f, 0.05f}});
    rec::VERF& v = t.s.verf;
    v.RD = -0.0035f;
    v.RZ = 0.02f;
    v.BETA = 0.0f;
    v.DY = 0.05f;
    t.s.aldi.ALF_PL = 0.0f;
    rec::IDEX& x = t.s.idex;
    x.NDRK = 1;
    // Bar 1 at (0.5, 0.75), at the foot of the web; from the compressed top edge at depth 0 that
    // gives DD = 0.75 below.
    x.NZUG = 1;
    x.KKVF = 1;
    x.IMAXFY = 1;
    x.IMAXVY = 0;
    x.IMAXDY = 3;
    x.IMINDY = 1;
    x.IMAXDX = 2;
    x.R = 0.05f;
    x.DD = 0.75f;
    const platform::PlotWindow* w = t.plot(1);
    ASSERT_NE(w, nullptr);
    const platform::LineGraph& g = w->control();
    EXPECT_EQ(w->options()[2], "%pl[x_min=-0.01,x_max=+1.21]");
    ASSERT_EQ(g.graphs.size(), 5u);  // outline, body, bars, neutral axis, strain diagram
    // X0PL = max(1.2 - 0.6, 0.75 * 0.61) = 0.6 about the middle 0.6.
    expect_points(g.graphs[3], {{0.0, -0.05}, {1.2, -0.05}}, 1e-6);
    // The diagram about y = 0.6: RZPL = 0.9 * 0.61 = 0.549, RDPL = 0.549 * 3.5 / 20.
    expect_points(g.graphs[4],
                  {{0.6, 0.0},
                   {0.6 - 0.549 * 3.5 / 20.0, 0.0},
                   {0.6 + 0.549, -0.75},
                   {0.6, -0.75},
                   {0.6, 0.0}},
                  1e-6);
    for (const platform::GraphData& s : g.graphs) {
        for (double xv : s.x) {
            EXPECT_GE(xv, g.x_min);
            EXPECT_LE(xv, g.x_max);
        }
    }
}

// The load-case plot of the sagging fixture drawn by the cairo backend: the image
// beside the data file is the full plot area 672 x 948 under a caption strip of
// 23, with the blue bars and the orange neutral axis, strain diagram and texts.
TEST(SectionPlot, LoadCasePlotAsAnImage) {
    const fs::path dir =
        fs::temp_directory_path() / ("section_plot_png_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Section t;
    sagging(t);
    // The frame of the Section belongs to the recorder, so the cairo service needs its own, opened
    // with the same size before the plot.
    t.s.windows = platform::make_cairo_windows(t.s.console, t.s.screen);
    t.s.windows->open_frame(539, 5, 680, 981, "Darstellung der Berechnungsergebnisse");
    t.s.windows->set_image_stem((dir / "balken").string());
    t.s.windows->name_next_plot("lastfall0");
    // The image size checked below follows from this plot area, so a different area is reported
    // here first.
    ASSERT_EQ(t.s.tvplot.IPIX, 672);
    ASSERT_EQ(t.s.tvplot.IPIY, 948);
    // Six rows as the load-case loop forms them, and NRP 1 for the load-case plot. The direct call
    // is needed because plot() looks at the recorder's windows.
    BITVTO(t.s, 0, t.NB, t.ND, t.NF, t.NV, 0, 0, 0, t.a->XB, t.a->YB, t.a->XF, t.a->YF, t.a->XV,
           t.a->YV, t.w->XD, t.w->YD, t.a->XF, t.a->YF, t.w->XBZ, t.w->YBZ, t.p->XPLOT, t.p->YPLOT,
           15, 6, 1);
    const std::string file = (dir / "balken_lastfall0.png").string();
    EXPECT_NE(t.out.str().find(" *****>> Grafik in Datei " + file + " gespeichert"),
              std::string::npos);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> img(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(img.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(img.get()), 672);
    // 948 rows of plot area and 23 of caption.
    EXPECT_EQ(cairo_image_surface_get_height(img.get()), 971);
    EXPECT_GT(pixels_of(img.get(), 0, 0, 255), 0);
    // 255, 153, 51 is #FF9933, the colour of the neutral axis and the strain diagram. At least one
    // pixel must have exactly this colour, so a smoothed line must still reach its full tone
    // somewhere.
    EXPECT_GT(pixels_of(img.get(), 255, 153, 51), 0);
    img.reset();
    fs::remove_all(dir);
}

}  // namespace
