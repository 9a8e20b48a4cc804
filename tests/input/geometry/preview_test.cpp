// The section preview and its key: graphs, options and scale on the recording
// backend, the recorded key drawing, the failure on too few buffer columns, and
// real PNG images with the cairo backend.
#include "input/geometry/preview.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/plots/window_layout.hpp"
#include "input/core/result_frame.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/errors.hpp"
#include "platform/windows.hpp"

namespace {

namespace fs = std::filesystem;

using Corners = std::vector<std::pair<float, float>>;  // (y, z) in metres

// The value differs from the zeros and coordinates that the preview writes, so an element that
// still holds it was never touched.
constexpr double kSentinel = 99.0;

// An input state with the input program's limits on the default virtual screen,
// the section arrays and plot buffers of the main routine, and a result frame.
struct Preview {
    std::istringstream in;
    std::ostringstream out;
    // The state is built on the two streams, so they must be declared before it. The tests read
    // the messages back from out.
    InputState s{in, out};
    // This pointer shares the backend with s.windows, so the tests can look at what was drawn. It
    // stays null when recording is off.
    std::shared_ptr<platform::RecordingWindows> rec;
    input::SectionArrays a;
    input::PlotBuffers p;
    int NH = 0;
    int NF = 0;
    int NV = 0;
    int NTOB = 0;

    // With recording off, the windows that the state already has remain in place. They write PNG
    // files, which the image tests at the end read.
    explicit Preview(bool recording = true) {
        if (recording) {
            rec = platform::make_recording_windows(s.console, s.screen);
            s.windows = rec;
        }
        INISET(s.test, s.mdinit, s.winset, *s.screen, 1);
        // The buffers start out full of the sentinel, which lets the tests tell cleared cells from
        // cells that were left alone.
        p.XPLOT.fill(kSentinel);
        p.YPLOT.fill(kSentinel);
    }
    // The start section, and the mid section when one is given (NH 1); for
    // constant height the mid arrays hold a copy, as after reading a file.
    void outline(const Corners& start, const Corners& mid = {}) {
        NH = mid.empty() ? 0 : 1;
        // A mid section must have as many corners as the start section, because the loop below
        // takes its count from the start alone.
        const Corners& m = mid.empty() ? start : mid;
        s.dims.NB = static_cast<int>(start.size());
        for (int i = 1; i <= s.dims.NB; ++i) {
            a.XBA(i) = start[static_cast<std::size_t>(i - 1)].first;
            a.YBA(i) = start[static_cast<std::size_t>(i - 1)].second;
            a.XB(i) = m[static_cast<std::size_t>(i - 1)].first;
            a.YB(i) = m[static_cast<std::size_t>(i - 1)].second;
        }
        // The slot behind the last corner gets a value that is no corner. Drawing replaces it by a
        // copy of corner 1 when it closes the outline, and a call that gives up early must leave
        // the 7.0 in place.
        a.XBA(s.dims.NB + 1) = 7.0f;
        a.YBA(s.dims.NB + 1) = 7.0f;
        a.XB(s.dims.NB + 1) = 7.0f;
        a.YB(s.dims.NB + 1) = 7.0f;
    }
    void bars(const Corners& start, const Corners& mid = {}) {
        NF = static_cast<int>(start.size());
        // Without separate mid positions the bars have the same places in both sections. As with
        // the corners, the count comes from the start list.
        const Corners& m = mid.empty() ? start : mid;
        for (int i = 1; i <= NF; ++i) {
            a.XFA(i) = start[static_cast<std::size_t>(i - 1)].first;
            a.YFA(i) = start[static_cast<std::size_t>(i - 1)].second;
            a.XF(i) = m[static_cast<std::size_t>(i - 1)].first;
            a.YF(i) = m[static_cast<std::size_t>(i - 1)].second;
        }
    }
    void tendons(const Corners& t) {
        // Tendons have one set of positions and no counterpart for the mid section.
        NV = static_cast<int>(t.size());
        for (int i = 1; i <= NV; ++i) {
            a.XV(i) = t[static_cast<std::size_t>(i - 1)].first;
            a.YV(i) = t[static_cast<std::size_t>(i - 1)].second;
        }
    }
    void cage(const Corners& c, float count) {
        // A test that wants another NTOB has to set it after this call.
        NTOB = 1;
        for (int i = 1; i <= static_cast<int>(c.size()); ++i) {
            s.aldi.XPL(i) = c[static_cast<std::size_t>(i - 1)].first;
            s.aldi.YPL(i) = c[static_cast<std::size_t>(i - 1)].second;
        }
        // The count shares the array with the coordinates and is held as a real in element 20,
        // which leaves elements 1 to 19 for points. It is passed apart from the list so that a
        // test can make the two disagree.
        s.aldi.XPL(20) = count;
    }
    // The plot sizes for the outline, as the main routine sets them, and the frame.
    void layout() {
        // The plot size is derived from the corner count and the mid arrays, so outline() must
        // have run before. The frame is opened after that, when the size is known.
        WINMDI(s.tvplot, s.mdinit, s.winset, s.dims, a.XB, a.YB, 0.0f);
        input::open_result_frame(s);
    }
    // Plot sizes set directly, for the key.
    void layout(int IPIX, int IPIY) {
        // Here the size does not depend on the section, which lets the expected pixel positions of
        // the key be worked out by hand.
        s.tvplot = rec::TVPLOT{672, 948, 0, 0, 0, IPIX, IPIY, 0};
        input::open_result_frame(s);
    }
    // The call as the main routine makes it; IPLD the largest point count.
    void draw(int LDIM = 6, int IPLD = 0) {
        if (IPLD == 0) {
            // Each graph needs a row for each of its points: NB + 1 for a closed outline and up to
            // 19 for a cage. The rectangle with two bars gets max(5, 2, 0, 0) = 5 rows, the full T
            // max(9, 4, 2, 19) = 19. A negative NTOB draws no cage and asks for no rows.
            IPLD = std::max({s.dims.NB + 1, NF, NV, NTOB > 0 ? 19 : 0});
        }
        BITVTO_S(s, NH, s.dims.NB, 0, NF, NV, NTOB, a.XBA, a.YBA, a.XFA, a.YFA, a.XV, a.YV, a.XB,
                 a.YB, a.XF, a.YF, p.XPLOT, p.YPLOT, LDIM, IPLD, 0);
    }
    // The last window is returned. This needs a recording state and at least one drawn window,
    // since the index is the size minus one.
    const platform::PlotWindow& window() const { return rec->window(rec->windows().size() - 1); }
};

// Rectangle 0.30 wide, 0.60 deep, symmetric about y = 0.
const Corners kRectangle = {{-0.15f, 0.6f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.6f}};

// The T beam with a pitched top chord of the beam generator's example: flange
// 1.0 x 0.15 with haunches 0.05, web 0.3, 0.8 deep at the start, 1.2 in the middle.
const Corners kTStart = {{-0.15f, 1.2f}, {-0.15f, 0.6f}, {-0.5f, 0.55f}, {-0.5f, 0.4f},
                         {0.5f, 0.4f},   {0.5f, 0.55f},  {0.15f, 0.6f},  {0.15f, 1.2f}};
// Both sections share the lower edge at z = 1.2. The start is 0.8 deep, so its top lies at 0.4,
// while the mid section reaches up to 0.
const Corners kTMid = {{-0.15f, 1.2f}, {-0.15f, 0.2f}, {-0.5f, 0.15f}, {-0.5f, 0.0f},
                       {0.5f, 0.0f},   {0.5f, 0.15f},  {0.15f, 0.2f},  {0.15f, 1.2f}};
// The web bars stay at 1.15, and the flange bars move with the flange from 0.45 to 0.05. The bar
// graphs of the two sections thus differ and cannot be exchanged unnoticed.
const Corners kTBarsStart = {{-0.1f, 1.15f}, {0.1f, 1.15f}, {-0.4f, 0.45f}, {0.4f, 0.45f}};
const Corners kTBarsMid = {{-0.1f, 1.15f}, {0.1f, 1.15f}, {-0.4f, 0.05f}, {0.4f, 0.05f}};
const Corners kTTendons = {{-0.05f, 1.1f}, {0.05f, 1.1f}};
// The first point is repeated at the end, because the cage is drawn with just the points given.
// The count of 5 in full_t includes it.
const Corners kTCage = {
    {-0.1f, 1.15f}, {-0.1f, 0.05f}, {0.1f, 0.05f}, {0.1f, 1.15f}, {-0.1f, 1.15f}};

// The T with everything: both sections, bars, tendons and a cage of 5 points.
void full_t(Preview& t) {
    t.outline(kTStart, kTMid);
    t.bars(kTBarsStart, kTBarsMid);
    t.tendons(kTTendons);
    t.cage(kTCage, 5.0f);
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Depths are plotted as negative ordinates, so the lower end of the section sets y_min. The width
// of 0.30 gives 0.15 on each side plus a margin of 0.01.
const std::vector<std::string> kScaleA1 = {"%pl[y_min=-0.65,y_max=0.01]",
                                           "%pl[x_min=-0.16,x_max=+0.16]", "%pl[dx=0.1,dy=0.1]"};
// These are the options of the outline at constant height. With two sections the start outline
// becomes dashed and the solid style passes to the mid outline, as the options of the T show.
const std::vector<std::string> kSolidStart = {"%pl[width=2]",      "%pl[pen_style=0]",
                                              "%pl[symbol=6]",     "%pl[link=lines]",
                                              "%pl[colour=black]", "%pl[symbol_size=3]"};
// These options follow those of the graphs. The number of graphs comes last, which the tests use
// when they look at options().back().
std::vector<std::string> closing(int n) {
    return {"%pl[frame]",
            "%pl[x-axis=@]",
            "%pl[y-axis=@]",
            "%pl[gridlines]",
            "%pl[x_array]",
            "%pl[independent]",
            "%pl[n_graphs=" + std::to_string(n) + "]"};
}

void expect_points(const platform::GraphData& g, const Corners& section) {
    // A failed ASSERT leaves just this helper, not the calling test. It is needed here because the
    // loop would otherwise index past the end of a shorter graph.
    ASSERT_EQ(g.x.size(), section.size());
    for (std::size_t i = 0; i < section.size(); ++i) {
        EXPECT_NEAR(g.x[i], section[i].first, 1e-6) << i;
        // The control holds the depth with its sign reversed: a corner at z = 0.6 is expected at
        // -0.6.
        EXPECT_NEAR(g.y[i], -section[i].second, 1e-6) << i;
    }
}

Corners closed(Corners c) {
    // The list must not be empty. It is a copy, so the shared outlines stay open.
    c.push_back(c.front());
    return c;
}

TEST(Preview, GraphsAndOptions) {
    // Each setup fills a fresh state, so no case sees arrays that another has closed or filled. An
    // empty options list means that the options are not compared in full.
    struct Case {
        const char* what;
        std::function<void(Preview&)> setup;
        std::vector<std::string> options;
        std::vector<Corners> points;  // each graph's section points (y, z)
    };
    const std::vector<Case> cases = {
        {"rectangle alone",
         [](Preview& t) { t.outline(kRectangle); },
         join({kScaleA1, kSolidStart, closing(1)}),
         {closed(kRectangle)}},
        {"rectangle with two bars",
         [](Preview& t) {
             t.outline(kRectangle);
             t.bars({{-0.1f, 0.55f}, {0.1f, 0.55f}});
         },
         join({kScaleA1,
               kSolidStart,
               {"%pl[width=3]", "%pl[link=none]", "%pl[Colour=blue]", "%pl[symbol_size=4]",
                "%pl[symbol=11]", "%pl[pen_style=0]"},
               closing(2)}),
         {closed(kRectangle), {{-0.1f, 0.55f}, {0.1f, 0.55f}}}},
        {"T with both sections, bars, tendons and cage: b 1.0, zmax 1.2, JVH 120, table B last row",
         full_t,
         join(
             {{"%pl[y_min=-2.06,y_max=0.01]", "%pl[x_min=-0.51,x_max=+0.51]", "%pl[dx=0.2,dy=0.2]"},
              {"%pl[width=2]", "%pl[pen_style=2]", "%pl[symbol=1]", "%pl[link=lines]",
               "%pl[colour=black]", "%pl[symbol_size=3]"},
              {"%pl[width=3]", "%pl[pen_style=0]", "%pl[link=lines]", "%pl[Colour=black]",
               "%pl[symbol_size=3]", "%pl[symbol=6]"},
              {"%pl[width=3]", "%pl[link=none]", "%pl[Colour=blue]", "%pl[symbol_size=4]",
               "%pl[symbol=10]", "%pl[pen_style=2]"},
              {"%pl[width=3]", "%pl[pen_style=0]", "%pl[link=none]", "%pl[Colour=blue]",
               "%pl[symbol_size=2]", "%pl[symbol=11]"},
              {"%pl[width=3]", "%pl[pen_style=0]", "%pl[link=none]", "%pl[Colour=red]",
               "%pl[symbol_size=4]", "%pl[symbol=9]"},
              {"%pl[width=3]", "%pl[pen_style=2]", "%pl[link=lines]", "%pl[Colour=green]",
               "%pl[symbol_size=4]", "%pl[symbol=8]"},
              closing(6)}),
         {closed(kTStart), closed(kTMid), kTBarsStart, kTBarsMid, kTTendons, kTCage}},
        {"the T with NTOB -1: no cage graph",
         [](Preview& t) {
             // The order matters, because full_t ends with the cage and sets NTOB to 1.
             full_t(t);
             t.NTOB = -1;
         },
         {},
         {closed(kTStart), closed(kTMid), kTBarsStart, kTBarsMid, kTTendons}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preview t;
        c.setup(t);
        // The layout comes after the setup, since the plot size depends on the outline, and before
        // the drawing, which takes its size from the state.
        t.layout();
        t.draw();
        ASSERT_EQ(t.rec->windows().size(), 1u);
        const platform::PlotWindow& w = t.window();
        EXPECT_EQ(w.caption(), "Querschnitt und Bewehrungen");
        EXPECT_EQ(w.x(), 0);
        EXPECT_EQ(w.y(), 0);
        EXPECT_TRUE(w.finished());
        if (!c.options.empty()) {
            EXPECT_EQ(w.options(), c.options);
        }
        // This is checked for every case, including the one that lists no options.
        EXPECT_EQ(w.options().back(), "%pl[n_graphs=" + std::to_string(c.points.size()) + "]");
        EXPECT_EQ(w.control().width, t.s.tvplot.IPIX);
        EXPECT_EQ(w.control().height, t.s.tvplot.IPIY);
        ASSERT_EQ(w.control().graphs.size(), c.points.size());
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            SCOPED_TRACE(k);
            expect_points(w.control().graphs[k], c.points[k]);
        }
        // The outlines are closed through slot NB + 1 of the caller's arrays.
        const int NB = t.s.dims.NB;
        EXPECT_EQ(t.a.XBA(NB + 1), t.a.XBA(1));
        EXPECT_EQ(t.a.YBA(NB + 1), t.a.YBA(1));
        // At constant height the mid arrays take no part in the drawing, so their closing slot is
        // not looked at.
        if (t.NH != 0) {
            EXPECT_EQ(t.a.XB(NB + 1), t.a.XB(1));
            EXPECT_EQ(t.a.YB(NB + 1), t.a.YB(1));
        }
    }
    // The T's plot: 8 corners fill the whole plot area, 672 x 948.
    Preview t;
    full_t(t);
    t.layout();
    EXPECT_EQ(t.s.tvplot.IPIX, 672);
    EXPECT_EQ(t.s.tvplot.IPIY, 948);
}

// The cage count is the whole part of the real in XPL(20), at most the 19
// points before it; a cage of no points is still a graph of its own.
TEST(Preview, CageCountFromTheWorkArea) {
    struct Case {
        float count;
        std::size_t points;
    };
    // The four counts cover an empty cage, a fraction that is cut off (7.9 gives 7), a number
    // above the room for points (25 gives 19) and a negative number that is taken as 0.
    for (const Case& c : {Case{0.0f, 0}, Case{7.9f, 7}, Case{25.0f, 19}, Case{-3.0f, 0}}) {
        SCOPED_TRACE(c.count);
        Preview t;
        t.outline(kRectangle);
        Corners ring;
        // All 19 places are filled, so the number of points drawn depends on the count alone, and
        // each y is different, so a wrong selection shows.
        for (int i = 1; i <= 19; ++i) ring.push_back({0.01f * static_cast<float>(i), 0.3f});
        t.cage(ring, c.count);
        t.layout();
        t.draw(6, 19);
        const platform::PlotWindow& w = t.window();
        // The outline is one graph and the cage the other, even when the cage has no points.
        EXPECT_EQ(w.options().back(), "%pl[n_graphs=2]");
        ASSERT_EQ(w.control().graphs.size(), 2u);
        // The points drawn must be the first ones of the ring in their order.
        expect_points(w.control().graphs[1], Corners(ring.begin(), ring.begin() + c.points));
    }
}

// The buffers are IPLD rows by LDIM columns of the caller's storage: with IPLD 5
// graph 2 starts at element 6, every one of the 30 cells is cleared first, and
// element 31 on is not touched.
TEST(Preview, BuffersAsIpldRowsOfTheCallersStorage) {
    Preview t;
    t.outline(kRectangle);
    t.bars({{-0.1f, 0.55f}, {0.1f, 0.55f}});
    t.layout();
    // Five rows are the least that hold the closed rectangle of 4 + 1 points. The bars therefore
    // follow it without a gap.
    t.draw(6, 5);
    const double x[7] = {-0.15, -0.15, 0.15, 0.15, -0.15, -0.1, 0.1};
    const double y[7] = {-0.6, 0.0, 0.0, -0.6, -0.6, -0.55, -0.55};
    const int at[7] = {0, 1, 2, 3, 4, 5, 6};  // 0-based elements of the points
    // Elements 7 to 29, counted from 0, belong to no point and must be 0. As they held the
    // sentinel before, this proves that the unused cells are cleared as well.
    for (int e = 0; e < 30; ++e) {
        double ex = 0.0, ey = 0.0;
        for (int k = 0; k < 7; ++k) {
            if (at[k] == e) {
                ex = x[k];
                ey = y[k];
            }
        }
        EXPECT_NEAR(t.p.XPLOT.data()[e], ex, 1e-6) << e;
        EXPECT_NEAR(t.p.YPLOT.data()[e], ey, 1e-6) << e;
    }
    // The cells beyond 5 * 6 = 30 must still hold the sentinel, so the clearing may not run over
    // the whole storage.
    for (int e = 30; e < 300; ++e) {
        EXPECT_EQ(t.p.XPLOT.data()[e], kSentinel) << e;
        EXPECT_EQ(t.p.YPLOT.data()[e], kSentinel) << e;
    }
    // A buffer layout larger than the storage is a broken call.
    Preview big;
    big.outline(kRectangle);
    big.layout();
    // 51 rows in 6 columns would need 306 elements, more than the 300 looked at above.
    EXPECT_THROW(big.draw(6, 51), InternalError);
}

TEST(Preview, ScaleChoice) {
    // JVH in the labels is the depth in percent of the width, cut to a whole number. 0.6 / 0.3
    // gives 200 and leads to table A; 0.597 / 0.3 gives 199 and leads to table B, as do 111 and
    // 120; 0.8 / 1.0 gives 80 and leads to table C.
    struct Case {
        const char* what;
        Corners start;
        Corners mid;
        const char* y_range;
        // The range shows whether the view is symmetric. A section from 0 to 1.0 gets -0.01 to
        // 1.01. One that starts at -0.01 is 1.00 wide about 0.49 and gets 0.49 - 0.51 = -0.02 to
        // 0.49 + 0.51 = 1.00.
        const char* x_range;  // nullptr: not checked
        const char* grid;
    };
    // Several cases sit on a limit or just beyond it. A depth of 0.65 still fits the first row of
    // table A, while 0.66 needs the second. The section with every corner at y = 0.1 has no width
    // to divide by and takes its scale from the depth. An entry added before the box with the
    // quadrilateral void shifts the index used below.
    const std::vector<Case> cases = {
        {"0.30 x 0.60: JVH 200, A row 1",
         kRectangle,
         {},
         "%pl[y_min=-0.65,y_max=0.01]",
         "%pl[x_min=-0.16,x_max=+0.16]",
         "%pl[dx=0.1,dy=0.1]"},
        {"0.30 x 0.597: JVH 199, B row 1",
         {{-0.15f, 0.597f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.597f}},
         {},
         "%pl[y_min=-0.65,y_max=0.01]",
         "%pl[x_min=-0.16,x_max=+0.16]",
         "%pl[dx=0.1,dy=0.1]"},
        {"0.30 x 0.65 exactly: A row 1",
         {{-0.15f, 0.65f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.65f}},
         {},
         "%pl[y_min=-0.65,y_max=0.01]",
         "%pl[x_min=-0.16,x_max=+0.16]",
         nullptr},
        {"0.30 x 0.66: A row 2",
         {{-0.15f, 0.66f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.66f}},
         {},
         "%pl[y_min=-0.85,y_max=0.01]",
         nullptr,
         nullptr},
        {"0.4 x 3.0: A last row",
         {{-0.2f, 3.0f}, {-0.2f, 0.0f}, {0.2f, 0.0f}, {0.2f, 3.0f}},
         {},
         "%pl[y_min=-4.06,y_max=0.01]",
         "%pl[x_min=-1.01,x_max=+1.01]",
         "%pl[dx=0.2,dy=0.2]"},
        {"b exactly 0.9, 1.0 deep: JVH 111, B row of 0.9",
         {{-0.45f, 1.0f}, {-0.45f, 0.0f}, {0.45f, 0.0f}, {0.45f, 1.0f}},
         {},
         "%pl[y_min=-1.86,y_max=0.01]",
         "%pl[x_min=-0.46,x_max=+0.46]",
         "%pl[dx=0.1,dy=0.1]"},
        {"start 0.3 x 0.6, mid 0.3 x 0.9: A row 3 by the mid section's depth",
         kRectangle,
         {{-0.15f, 0.9f}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.9f}},
         "%pl[y_min=-1.05,y_max=0.01]",
         nullptr,
         nullptr},
        {"box with a quadrilateral void, 10 corners: JVH 80, C row 1, symmetric",
         {{-0.3f, 0.8f},
          {-0.5f, 0.0f},
          {0.5f, 0.0f},
          {0.3f, 0.8f},
          {-0.3f, 0.8f},
          {-0.2f, 0.65f},
          {0.18f, 0.65f},
          {0.38f, 0.2f},
          {-0.4f, 0.2f},
          {-0.2f, 0.65f}},
         {},
         "%pl[y_min=-1.01,y_max=0.01]",
         "%pl[x_min=-0.51,x_max=+0.51]",
         "%pl[dx=0.1,dy=0.1]"},
        {"box 2.0 x 1.5 with a circular void of 8 corners: C row 2, symmetric",
         {{-1.0f, 1.5f},
          {-1.0f, 0.0f},
          {1.0f, 0.0f},
          {1.0f, 1.5f},
          {-1.0f, 1.5f},
          {-0.35355f, 1.10355f},
          {0.0f, 1.25f},
          {0.35355f, 1.10355f},
          {0.5f, 0.75f},
          {0.35355f, 0.39645f},
          {0.0f, 0.25f},
          {-0.35355f, 0.39645f},
          {-0.5f, 0.75f},
          {-0.35355f, 1.10355f}},
         {},
         "%pl[y_min=-2.01,y_max=0.01]",
         "%pl[x_min=-1.01,x_max=+1.01]",
         "%pl[dx=0.2,dy=0.2]"},
        {"6 corners, y 0 to 1.0, z 0 to 0.8: C row 1, one-sided",
         {{0.0f, 0.8f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.8f}, {0.5f, 0.8f}},
         {},
         "%pl[y_min=-1.01,y_max=0.01]",
         "%pl[x_min=-0.01,x_max=+1.01]",
         "%pl[dx=0.1,dy=0.1]"},
        {"the same from y = -0.01 exactly: symmetric, 1.02 wide about y = 0.49",
         {{-0.01f, 0.8f},
          {-0.01f, 0.0f},
          {0.49f, 0.0f},
          {0.99f, 0.0f},
          {0.99f, 0.8f},
          {0.49f, 0.8f}},
         {},
         "%pl[y_min=-1.01,y_max=0.01]",
         "%pl[x_min=-0.02,x_max=+1.00]",
         nullptr},
        {"all corners at y = 0.1: no width, table A by the depth",
         {{0.1f, 0.5f}, {0.1f, 0.0f}, {0.1f, 0.0f}, {0.1f, 0.5f}},
         {},
         "%pl[y_min=-0.65,y_max=0.01]",
         "%pl[x_min=-0.16,x_max=+0.16]",
         "%pl[dx=0.1,dy=0.1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preview t;
        t.outline(c.start, c.mid);
        t.layout();
        t.draw();
        const std::vector<std::string>& o = t.window().options();
        // The next lines read the first three options, so their presence must be certain.
        ASSERT_GE(o.size(), 3u);
        EXPECT_EQ(o[0], c.y_range);
        if (c.x_range != nullptr) {
            EXPECT_EQ(o[1], c.x_range);
        }
        if (c.grid != nullptr) {
            EXPECT_EQ(o[2], c.grid);
        }
    }
    // The compact box gets a square plot of the plot width.
    Preview box;
    // Index 7 is the box with the quadrilateral void, 1.0 wide and 0.8 deep. NECK 1 goes with the
    // square format.
    box.outline(cases[7].start);
    box.layout();
    EXPECT_EQ(box.s.tvplot.NECK, 1);
    EXPECT_EQ(box.s.tvplot.IPIX, 672);
    EXPECT_EQ(box.s.tvplot.IPIY, 672);
}

TEST(Preview, MoreGraphsThanBufferColumns) {
    Preview t;
    full_t(t);
    t.layout();
    // The full T has six graphs: two outlines, two sets of bars, the tendons and the cage. Five
    // columns cannot hold them.
    t.draw(5);
    EXPECT_NE(t.out.str().find("\n   Abbruch in BITVTO_S\n"
                               " Es sollen ISET=  6 Datensätze geplottet werden.\n"
                               " Es sind aber nur LDIM=  5 Datensätze vorgesehen.\n"),
              std::string::npos);
    // The failure reaches the caller through this code as well as through the message; no
    // exception leaves the call.
    EXPECT_EQ(t.s.einaus.KRW, -5);
    EXPECT_TRUE(t.rec->windows().empty());
    EXPECT_THROW(t.s.windows->current_plot(), InternalError);  // no window was begun
    // The columns are counted before the first write. The sentinel in every buffer cell and the
    // 7.0 in both closing slots would be lost if the clearing or the closing came first.
    for (int e = 0; e < 300; ++e) {
        EXPECT_EQ(t.p.XPLOT.data()[e], kSentinel) << e;
        EXPECT_EQ(t.p.YPLOT.data()[e], kSentinel) << e;
    }
    EXPECT_EQ(t.a.XBA(9), 7.0f);
    EXPECT_EQ(t.a.YB(9), 7.0f);
}

// ---------------------------------------------------------------- the key

// The drawing calls of the plot routine itself, one line each: shape, pixel
// points, colour; texts with position, rotation and text.
std::string colour_name(const platform::Rgb& c) {
    if (c == platform::kBlack) return "black";
    if (c == platform::kBlue) return "blue";
    if (c == platform::kRed) return "red";
    if (c == platform::kGreen) return "green";
    // Any other colour is written with its components, so a failed comparison still shows what was
    // drawn.
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           ")";
}

std::string point(double x, double y) {
    std::ostringstream o;
    // The stream writes a whole number without decimals, so 308.0 becomes "308". The expected
    // texts can therefore be built from integers.
    o << "(" << x << "," << y << ")";
    return o.str();
}

std::vector<std::string> key_calls(const platform::PlotWindow& w) {
    std::vector<std::string> v;
    for (const platform::DrawCall& d : w.drawing().calls()) {
        // The control draws into the same list. Its axes and graphs are left out, so the result
        // holds the titles and the key alone, in drawing order.
        if (d.by_control) continue;
        std::string s;
        using platform::Shape;
        switch (d.shape) {
            case Shape::Text:
                // A text is described in full here and skips the common ending, because it needs
                // its rotation and its words as well as its position.
                s = "text " + point(d.x[0], d.y[0]) + " " + std::to_string(d.rotation) + " " +
                    colour_name(d.colour) + " " + d.text;
                v.push_back(s);
                continue;
            // Both kinds are written as "line" followed by all their points, so a single segment
            // and a chain compare alike.
            case Shape::Line:
            case Shape::Polyline:
                s = "line";
                break;
            case Shape::FilledPolygon:
                s = "polygon";
                break;
            case Shape::Rectangle:
                s = "rect";
                break;
            case Shape::FilledRectangle:
                s = "fill_rect";
                break;
            case Shape::Ellipse:
            case Shape::FilledEllipse: {
                std::ostringstream o;
                // The position is followed by the two radii a and b, which tells the small bar
                // symbol 2,2 of the mid section from the 4,4 of the start section.
                o << (d.shape == Shape::Ellipse ? "circle " : "fill_circle ")
                  << point(d.x[0], d.y[0]) << " " << d.a << "," << d.b << " "
                  << colour_name(d.colour);
                v.push_back(o.str());
                continue;
            }
        }
        // The remaining shapes are described by the list of their points, with the colour at the
        // end. A polygon repeats its first point, as the expected lines show.
        for (std::size_t i = 0; i < d.x.size(); ++i) s += " " + point(d.x[i], d.y[i]);
        v.push_back(s + " " + colour_name(d.colour));
    }
    return v;
}

// Both sentences are compared character by character, so the missing space after the comma in the
// second one is part of the expected text.
const std::string kErl1 =
    "Für die Querschnittshöhe verläuft die (+z)-Berechnungsachse von oben nach unten.";
const std::string kErl2 =
    "Das entspricht einer (-y)-Zeichnungsachse,woraus negative Höhenordinaten folgen!";

// The nine dashes of a dashed symbol from x0 in the row r.
std::vector<std::string> dashes(int x0, int r, const std::string& colour) {
    std::vector<std::string> v;
    // The dashes are 6 pixels apart and end 2 pixels from their start. From x0 = 100 the last one
    // runs from 148 to 150, so the symbol is as long as the solid line from 100 to 150.
    for (int j = 0; j <= 8; ++j) {
        v.push_back("fill_rect " + point(x0 + 6 * j, r - 8) + " " + point(x0 + 6 * j + 2, r - 6) +
                    " " + colour);
    }
    return v;
}

// With FONT_H 16 the character width is 8 and the rows lie at 20, 40, 60.
// NH 0, 600 pixels wide: SGLI 5 + 50 + 16*8 = 183, SGRE 5 + 10 + 22*8 = 191,
// REST (600 - 374)/3 = 75, IH00 75 + 50/2 = 100, IH01 100 + 183 + 25 = 308.
// The titles of a 600 x 950 plot: x title at ((600 - 14*8)/2, 950 - 44) =
// (244, 906); notes at y (950 + 640)/2 = 795; y title at (96, (950 + 160)/2 = 555).
TEST(PreviewKey, ConstantHeightBarsOnly) {
    Preview t;
    t.outline(kRectangle);
    t.layout(600, 950);
    t.draw();
    // The titles come first, then the key. Two lines at 15 and 14 make up the thick outline
    // symbol. The bars have their entry even though this section has none, so the entry does not
    // depend on NF.
    const std::vector<std::string> expected = {
        "text (244,906) 0 black Querschnittsbreite [m]",
        "text (16,795) 90 black " + kErl1,
        "text (32,795) 90 black " + kErl2,
        "text (96,555) 90 black Querschnittshöhe [m]",
        "line (100,15) (150,15) black",
        "line (100,14) (150,14) black",
        "fill_rect (122,11) (128,17) black",
        "text (155,20) 0 black Betonquerschnitt",
        "fill_circle (308,12) 4,4 blue",
        "text (318,20) 0 blue schlaffe Bewehrung",
    };
    EXPECT_EQ(key_calls(t.window()), expected);
    EXPECT_EQ(t.window().drawing().rotation(), 0);
    // The data rectangle lies below the third row and clear of the titles.
    const platform::PixelRect& r = t.window().control().data;
    // The three rows of the key end at y = 60. The y title stands at x = 96, and the x title at
    // 906 reaches up by the font height of 16.
    EXPECT_GT(r.y1, 60);
    EXPECT_GT(r.x1, 96);
    EXPECT_LT(r.y2, 906 - 16);
}

TEST(PreviewKey, TendonsAndCageOfAConstantHeight) {
    const std::vector<std::string> head = {
        "text (244,906) 0 black Querschnittsbreite [m]",
        "text (16,795) 90 black " + kErl1,
        "text (32,795) 90 black " + kErl2,
        "text (96,555) 90 black Querschnittshöhe [m]",
        "line (100,15) (150,15) black",
        "line (100,14) (150,14) black",
        "fill_rect (122,11) (128,17) black",
        "text (155,20) 0 black Betonquerschnitt",
        "fill_circle (308,12) 4,4 blue",
        "text (318,20) 0 blue schlaffe Bewehrung",
    };
    const std::vector<std::string> tendon = {
        "polygon (304,32) (309,37) (314,32) (309,27) (304,32) red",
        "text (318,40) 0 red vorgespannte Bewehrung"};
    // The cage in row 3 below tendons, in row 2 without them.
    const auto cage = [](int r) {
        std::vector<std::string> v = dashes(100, r, "green");
        v.push_back("polygon " + point(121, r - 10) + " " + point(125, r - 2) + " " +
                    point(129, r - 10) + " " + point(121, r - 10) + " green");
        v.push_back("text " + point(155, r) + " 0 green Bewehrungskorb Torsion");
        return v;
    };
    struct Case {
        const char* what;
        bool tendons;
        int NTOB;
        std::vector<std::string> expected;
    };
    // NTOB -1 leaves out the cage graph but keeps its entry in the key, so the key asks for NTOB
    // other than 0 and the drawing for NTOB above 0.
    const std::vector<Case> cases = {
        {"tendons and cage", true, 1, join({head, tendon, cage(60)})},
        {"cage without tendons", false, 1, join({head, cage(40)})},
        {"NTOB -1 still names the cage", false, -1, join({head, cage(40)})},
        {"tendons only", true, 0, join({head, tendon})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preview t;
        t.outline(kRectangle);
        if (c.tendons) t.tendons({{0.0f, 0.5f}});
        if (c.NTOB != 0) t.cage(closed(kRectangle), 5.0f);
        // cage() sets NTOB to 1, so the value of the case has to be stored after it.
        t.NTOB = c.NTOB;
        t.layout(600, 950);
        t.draw();
        EXPECT_EQ(key_calls(t.window()), c.expected);
    }
}

// NH 1, 672 pixels wide: SGLI 5 + 50 + 22*8 = 231, SGRE 5 + 8 + 25*8 = 213,
// REST (672 - 444)/3 = 76, IH00 76 + 51/2 = 101, IH01 101 + 231 + 25 = 357.
// A 672 x 948 plot: x title at ((672 - 112)/2, 948 - 44) = (280, 904), notes
// at (948 + 640)/2 = 794, y title at (96, (948 + 160)/2 = 554).
TEST(PreviewKey, StartAndMidSection) {
    Preview t;
    full_t(t);
    t.layout(672, 948);
    t.draw();
    // The mid section is named in the first row and the start section in the second, the reverse
    // of the order of their graphs. The left column holds the outlines and the cage, the right one
    // the bars and the tendons, each with the text 55 or 10 pixels from the column's start.
    const std::vector<std::string> expected = join({
        {"text (280,904) 0 black Querschnittsbreite [m]", "text (16,794) 90 black " + kErl1,
         "text (32,794) 90 black " + kErl2, "text (96,554) 90 black Querschnittshöhe [m]",
         "line (101,15) (151,15) black", "line (101,14) (151,14) black",
         "fill_rect (123,11) (129,17) black", "text (156,20) 0 black Betonquerschnitt Mitte",
         "rect (122,31) (128,37) black"},
        dashes(101, 40, "black"),
        {"text (156,40) 0 black Betonquerschnitt Anfang", "fill_circle (357,12) 2,2 blue",
         "text (367,20) 0 blue schlaffe Bewehrung Mitte", "circle (357,32) 4,4 blue",
         "text (367,40) 0 blue schlaffe Bewehrung Anfang",
         "polygon (353,52) (358,57) (363,52) (358,47) (353,52) red",
         "text (367,60) 0 red vorgespannte Bewehrung"},
        dashes(101, 60, "green"),
        {"polygon (122,50) (126,58) (130,50) (122,50) green",
         "text (156,60) 0 green Bewehrungskorb Torsion"},
    });
    EXPECT_EQ(key_calls(t.window()), expected);
}

// Titles by plot size. Tall and not square: 2.75 and 6 font heights; square or
// lower than 700: 1.5 and 3.5 font heights (24 and 56 pixels). The notes start
// at (IPIY + 640)/2, at most IPIY - 5.
TEST(PreviewKey, TitlesByPlotSize) {
    struct Case {
        int IPIX, IPIY;
        int bx, by;  // "Querschnittsbreite [m]"
        int ey;      // both notes, at x 16 and 32
        int hx, hy;  // "Querschnittshöhe [m]"
    };
    // For 672 x 600 the notes would start at (600 + 640) / 2 = 620, below the plot, so the limit
    // 600 - 5 = 595 applies. The x title lies at 600 - 24 = 576 and the y title at (600 + 160) / 2
    // = 380.
    for (const Case& c :
         {Case{600, 950, 244, 906, 795, 96, 555}, Case{672, 948, 280, 904, 794, 96, 554},
          Case{672, 672, 280, 648, 656, 56, 416}, Case{672, 600, 280, 576, 595, 56, 380}}) {
        SCOPED_TRACE(std::to_string(c.IPIX) + " x " + std::to_string(c.IPIY));
        Preview t;
        t.outline(kRectangle);
        t.layout(c.IPIX, c.IPIY);
        t.draw();
        const std::vector<std::string> calls = key_calls(t.window());
        // The four titles are the first calls in the list, ahead of the key.
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[0], "text " + point(c.bx, c.by) + " 0 black Querschnittsbreite [m]");
        EXPECT_EQ(calls[1], "text " + point(16, c.ey) + " 90 black " + kErl1);
        EXPECT_EQ(calls[2], "text " + point(32, c.ey) + " 90 black " + kErl2);
        EXPECT_EQ(calls[3], "text " + point(c.hx, c.hy) + " 90 black Querschnittshöhe [m]");
        // Only these three texts are upright, and the font is level again after the key.
        int upright = 0;
        // The control's own texts are not counted, since upright labels among them would say
        // nothing about the key.
        for (const platform::DrawCall& d : t.window().drawing().calls()) {
            if (!d.by_control && d.rotation == 90) ++upright;
        }
        EXPECT_EQ(upright, 3);
        EXPECT_EQ(t.window().drawing().rotation(), 0);
        const platform::PixelRect& r = t.window().control().data;
        // The control has to keep its data area clear of the titles, whose distance from the edge
        // changes with the format.
        EXPECT_GT(r.x1, c.hx);
        EXPECT_LT(r.y2, c.by - 16);
    }
}

// A plot so narrow that REST <= 25: margins and gap all REST. 440: REST 66/3 =
// 22, IH01 22 + 183 + 22 = 227; 449: REST 75/3 = 25, IH01 25 + 183 + 25 = 233;
// 452: REST 78/3 = 26 > 25, IH00 26 + 1/2 = 26, IH01 26 + 183 + 25 = 234.
TEST(PreviewKey, NarrowPlots) {
    struct Case {
        int IPIX, IH00, IH01;
    };
    for (const Case& c : {Case{440, 22, 227}, Case{449, 25, 233}, Case{452, 26, 234}}) {
        SCOPED_TRACE(c.IPIX);
        Preview t;
        t.outline(kRectangle);
        t.layout(c.IPIX, 950);
        t.draw();
        const std::vector<std::string> calls = key_calls(t.window());
        // Four titles, four calls for the concrete outline and two for the bars make ten. The
        // indices 4, 7, 8 and 9 below rely on this order.
        ASSERT_EQ(calls.size(), 10u);
        // The symbol keeps its length of 50 and the text its distance of 55 on a narrow plot. Just
        // the margins and the gap between the columns shrink.
        EXPECT_EQ(calls[4], "line " + point(c.IH00, 15) + " " + point(c.IH00 + 50, 15) + " black");
        EXPECT_EQ(calls[7], "text " + point(c.IH00 + 55, 20) + " 0 black Betonquerschnitt");
        EXPECT_EQ(calls[8], "fill_circle " + point(c.IH01, 12) + " 4,4 blue");
        EXPECT_EQ(calls[9], "text " + point(c.IH01 + 10, 20) + " 0 blue schlaffe Bewehrung");
    }
}

// ---------------------------------------------------------------- images

struct Pixels {
    // The defaults stand for an image that could not be read: a size of 0 and no colours, so that
    // the caller's expectations fail.
    bool blue = false;
    bool red = false;
    int width = 0;
    int height = 0;
};

Pixels read_png(const std::string& file) {
    Pixels px;
    // The surface is released on every way out of the function. Cairo returns a surface in an
    // error state instead of a null pointer when loading fails, so the status has to be asked
    // before the size or the pixels.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> img(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) return px;
    px.width = cairo_image_surface_get_width(img.get());
    px.height = cairo_image_surface_get_height(img.get());
    const int stride = cairo_image_surface_get_stride(img.get());
    const unsigned char* data = cairo_image_surface_get_data(img.get());
    for (int y = 0; y < px.height; ++y) {
        // Rows are reached through the stride, which counts bytes and may be larger than four
        // times the width. Each pixel is a 32-bit word with red, green and blue in its lower three
        // bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < px.width; ++x) {
            const int r = static_cast<int>((row[x] >> 16) & 255);
            const int g = static_cast<int>((row[x] >> 8) & 255);
            const int b = static_cast<int>(row[x] & 255);
            // The limits leave room for slightly mixed colours at smoothed borders. One clear
            // pixel is enough, as the results are carried over with "or".
            px.blue = px.blue || (r < 60 && g < 60 && b > 200);
            px.red = px.red || (r > 200 && g < 60 && b < 60);
        }
    }
    return px;
}

// Sections away from y = 0: the outline's side edges and every bar lie inside
// the data rectangle, and the image shows the black edges and the blue bars
// where the control puts them.
TEST(Preview, WholeSectionInView) {
    struct Case {
        const char* what;
        Corners outline, bars;
        // For the T beam the depth must lie in the flange, between z = 0 and 0.2, because deeper
        // down the side edges are those of the web and not the extreme y. 0.1 is the middle of the
        // flange.
        float edge_z;  // a depth at which both side edges are outline edges
        const char* x_range;
    };
    const std::vector<Case> cases = {
        {"rectangle 30/50 from y = 0: 0.32 wide about y = 0.15",
         {{0.0f, 0.5f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.5f}},
         {{0.05f, 0.45f}, {0.25f, 0.45f}},
         0.25f,
         "%pl[x_min=-0.01,x_max=+0.31]"},
        {"T beam from y = 0 to 1.2: widened to 1.22 about y = 0.6",
         {{0.45f, 0.8f},
          {0.45f, 0.2f},
          {0.0f, 0.2f},
          {0.0f, 0.0f},
          {1.2f, 0.0f},
          {1.2f, 0.2f},
          {0.75f, 0.2f},
          {0.75f, 0.8f}},
         {{0.5f, 0.75f}, {0.6f, 0.75f}, {0.7f, 0.75f}, {0.1f, 0.05f}, {0.6f, 0.05f}, {1.1f, 0.05f}},
         0.1f,
         "%pl[x_min=-0.01,x_max=+1.21]"},
    };
    // The process number keeps test programs that run at the same time apart. Remains of an
    // earlier run under the same number are removed first.
    const fs::path dir = fs::temp_directory_path() / ("preview_view_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preview t;
        t.outline(c.outline);
        t.bars(c.bars);
        t.layout();
        t.draw();
        EXPECT_EQ(t.window().options()[1], c.x_range);
        const platform::LineGraph& g = t.window().control();
        const platform::PixelRect& r = g.data;
        // The control's own conversion is used, so the image is checked against the places that
        // the control states. The depth changes its sign, as it does in the graphs.
        const auto pixel = [&](float y, float z) {
            return std::pair<long, long>{std::lround(g.px(y)), std::lround(g.py(-z))};
        };
        float ymin = c.outline[0].first, ymax = ymin;
        for (const auto& q : c.outline) {
            ymin = std::min(ymin, q.first);
            ymax = std::max(ymax, q.first);
        }
        // The two side edges come first and the bars behind them. The check of the image below
        // tells them apart by the index.
        std::vector<std::pair<float, float>> probes = {{ymin, c.edge_z}, {ymax, c.edge_z}};
        probes.insert(probes.end(), c.bars.begin(), c.bars.end());
        for (const auto& [y, z] : probes) {
            const auto [x, yy] = pixel(y, z);
            // The comparison is strict: a point on the border of the data area would be covered by
            // the frame.
            EXPECT_TRUE(x > r.x1 && x < r.x2 && yy > r.y1 && yy < r.y2) << y << ", " << z;
        }

        // A second state with the same section and layout writes the image. The pixel positions
        // come from the recorded one, which has the same size and scale.
        Preview im(false);
        im.outline(c.outline);
        im.bars(c.bars);
        im.layout();
        // The stem and the plot name must both be set before drawing. Together they give the file
        // name SCHNITT_vorschau.png.
        im.s.windows->set_image_stem((dir / "SCHNITT").string());
        im.s.windows->name_next_plot("vorschau");
        im.draw();
        const std::string file = (dir / "SCHNITT_vorschau.png").string();
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> img(
            cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
        ASSERT_EQ(cairo_surface_status(img.get()), CAIRO_STATUS_SUCCESS);
        const auto at = [&](long x, long y) {
            const unsigned char* row = cairo_image_surface_get_data(img.get()) +
                                       y * cairo_image_surface_get_stride(img.get());
            // The mask drops the top byte, so that the comparison is with the colour alone whether
            // or not the image has an alpha channel.
            return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
        };
        // The image is 23 rows higher than the plot, as the size check of the next test shows. The
        // plot starts below them, so each y is shifted by this amount.
        const long cap = 23;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const auto [x, yy] = pixel(probes[i].first, probes[i].second);
            if (i < 2) {
                bool black = false;
                // An edge is a thin line and may be one pixel off after rounding, so its
                // surroundings of 3 x 3 pixels are searched for black. A bar symbol is wide enough
                // for its centre to be pure blue.
                for (long dy = -1; dy <= 1; ++dy) {
                    for (long dx = -1; dx <= 1; ++dx)
                        black = black || at(x + dx, cap + yy + dy) == 0;
                }
                EXPECT_TRUE(black) << "edge at y = " << probes[i].first;
            } else {
                EXPECT_EQ(at(x, cap + yy), 0x0000FFu) << "bar at y = " << probes[i].first;
            }
        }
        // Both cases write to the same name. Without the removal the second could read the image
        // of the first.
        fs::remove(file);
    }
    fs::remove_all(dir);
}

TEST(Preview, PngImagesBesideTheDataFile) {
    const fs::path dir = fs::temp_directory_path() / ("preview_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // The inner block ends the life of the state before the directory is deleted.
        Preview t(false);
        t.outline(kTStart);
        t.bars(kTBarsStart);
        t.tendons(kTTendons);
        t.layout();
        t.s.windows->set_image_stem((dir / "TBALKEN").string());
        // Drawing twice under one name must not overwrite the first image; the second gets the
        // suffix _2.
        for (const char* file : {"TBALKEN_vorschau.png", "TBALKEN_vorschau_2.png"}) {
            SCOPED_TRACE(file);
            // The name holds for the next plot, so it is given again before each drawing.
            t.s.windows->name_next_plot("vorschau");
            t.draw();
            const std::string path = (dir / file).string();
            EXPECT_NE(t.out.str().find(" *****>> Grafik in Datei " + path + " gespeichert"),
                      std::string::npos);
            const Pixels px = read_png(path);
            EXPECT_EQ(px.width, 672);
            // The eight corners of the T lead to the full plot of 672 x 948, and the image adds 23
            // rows above it.
            EXPECT_EQ(px.height, 948 + 23);
            // Blue shows that the bars are in the image, red that the tendons are.
            EXPECT_TRUE(px.blue);
            EXPECT_TRUE(px.red);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
