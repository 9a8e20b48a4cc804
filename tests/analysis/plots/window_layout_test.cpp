// Window layout: text window and result frame from the screen metrics, and the
// section plot area from the outline. Expected values are hand calculations.
#include "analysis/plots/window_layout.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// A desktop with given screen size and decoration sizes (defaults: frame 4,
// border 1, caption 23, menu bar 20).
class TestScreen : public platform::ScreenMetrics {
public:
    TestScreen(int width, int height, int frame = 4) : w_(width), h_(height), frame_(frame) {}
    // Indices 32 and 33 share one frame size; an index not listed goes to the base class, so
    // caption, border and menu bar keep its default values.
    int metric(int index) const override {
        switch (index) {
            case 0:
                return w_;
            case 1:
                return h_;
            case 32:
            case 33:
                return frame_;
            default:
                return platform::ScreenMetrics::metric(index);
        }
    }

private:
    int w_, h_, frame_;
};

// Carries the records that INISET fills and WINMDI reads and changes. They live as long as the
// object, so a second plot() sees what the first one left behind, such as a restored frame width.
struct Layout {
    rec::TEST test;
    rec::MDINIT mdinit;
    rec::WINSET winset;
    rec::TVPLOT tvplot;
    rec::DIMS dims;
    Arr1<float, 50> XB{"XB"};
    Arr1<float, 50> YB{"YB"};

    explicit Layout(const platform::ScreenMetrics& screen) {
        INISET(test, mdinit, winset, screen, 1);
    }
    // Outline of the given (y, z) corners, then WINMDI with the extra height.
    void plot(std::initializer_list<std::pair<float, float>> corners, float delh = 0.0f) {
        // Corners go to positions counted from 1, and NB must be set before WINMDI runs. Values of
        // a longer earlier outline remain beyond NB, so the count alone marks the end.
        int n = 0;
        for (auto [y, z] : corners) {
            ++n;
            XB(n) = y;
            YB(n) = z;
        }
        dims.NB = n;
        WINMDI(tvplot, mdinit, winset, dims, XB, YB, delh);
    }
};

// Corner lists: a square, a pentagon of width 1 and height h, and n-gons that
// lie in a square of side 1.
std::initializer_list<std::pair<float, float>> kSquare = {
    {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};

// The extra corner in the middle of the top edge changes no dimension; it makes the count five,
// because outlines of 4, 8 or 12 corners get the full plot area whatever their proportions.
void pentagon(Layout& l, float h, float delh = 0.0f) {
    l.plot({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, h}, {0.5f, h}, {0.0f, h}}, delh);
}

// By the third corner both coordinates have taken 0 and 1, so the bounding box is 1 by 1 for every
// count of three or more and only the number of corners varies.
void compact(Layout& l, int corners) {
    l.dims.NB = corners;
    for (int i = 1; i <= corners; ++i) {
        l.XB(i) = (i % 2 == 0) ? 1.0f : 0.0f;
        l.YB(i) = (i % 3 == 0) ? 1.0f : 0.0f;
    }
    WINMDI(l.tvplot, l.mdinit, l.winset, l.dims, l.XB, l.YB, 0.0f);
}

}  // namespace

// The x positions add up from the right: 1920 - 5 - 688 = 1227 for the text window, then 1227 -
// 688 = 539 for the frame. The frame's inner height is 4 + 1040 - 63 = 981.
TEST(Iniset, FullHdScreenSideBySide) {
    Layout l(TestScreen(1920, 1080));
    EXPECT_EQ(l.test.FENBR, 688);
    EXPECT_EQ(l.test.DECK, 539);
    EXPECT_EQ(l.test.DELH, 30);
    EXPECT_EQ(l.test.WINRY, 63);
    EXPECT_EQ(l.test.WINRX, 8);
    EXPECT_EQ(l.test.XPOS1, 539);
    EXPECT_EQ(l.test.XSIZE1, 688);
    EXPECT_EQ(l.winset.XPOS, 1227);
    EXPECT_EQ(l.winset.YPOS, 5);
    EXPECT_EQ(l.winset.XSIZE, 688);
    EXPECT_EQ(l.winset.YSIZE, 1040);
    EXPECT_EQ(l.mdinit.WINH, 981);
    EXPECT_EQ(l.mdinit.WINB, 680);
    EXPECT_EQ(l.mdinit.WINX, 539);
    EXPECT_EQ(l.mdinit.WINY, 5);
    EXPECT_EQ(l.mdinit.WINBA, 680);
    EXPECT_EQ(l.mdinit.WINXA, 539);
    EXPECT_EQ(l.winset.FENHH, 997);
    EXPECT_EQ(l.winset.DPYV, 49);
    EXPECT_EQ(l.winset.DPYC, 31);
    EXPECT_EQ(l.winset.DPYF, 8);
    EXPECT_EQ(l.winset.DPXF, 8);
    // Both figures are ten times a ratio, cut to whole numbers: 9810 / 680 gives 14 for the frame,
    // 19200 / 1080 gives 17 for the screen.
    EXPECT_EQ(l.test.VWHB, 14);
    EXPECT_EQ(l.test.VRES, 17);
    // Frame and text window touch, with a 5-pixel right margin.
    EXPECT_EQ(l.mdinit.WINX + l.test.FENBR, l.winset.XPOS);
    EXPECT_EQ(l.winset.XPOS + l.winset.XSIZE, 1920 - 5);
}

TEST(Iniset, DefaultVirtualScreenIsTheFullHdLayout) {
    // Braces are needed: with parentheses this line would declare a function.
    Layout l{platform::ScreenMetrics()};
    EXPECT_EQ(l.winset.XPOS, 1227);
    EXPECT_EQ(l.winset.YSIZE, 1040);
    EXPECT_EQ(l.mdinit.WINB, 680);
    EXPECT_EQ(l.winset.FENHH, 997);
}

TEST(Iniset, NarrowScreen1366x768GetsANarrowerFrameKeepingItsRightEdge) {
    Layout l(TestScreen(1366, 768));
    EXPECT_EQ(l.test.DECK, 5);
    EXPECT_EQ(l.test.FENBR, 668);
    EXPECT_EQ(l.winset.XPOS, 673);
    EXPECT_EQ(l.winset.YPOS, 5);
    EXPECT_EQ(l.winset.XSIZE, 688);
    EXPECT_EQ(l.winset.YSIZE, 728);
    EXPECT_EQ(l.mdinit.WINH, 669);
    // INISET narrows WINB and WINX here, while WINBA and WINXA keep the full frame of 660 from x =
    // 5, the values WINMDI goes back to when it restores the width.
    EXPECT_EQ(l.mdinit.WINBA, 660);
    EXPECT_EQ(l.mdinit.WINXA, 5);
    // Taken from the full width before narrowing: 6690 / 660 gives 10, whereas 6690 / 442 would
    // give 15.
    EXPECT_EQ(l.test.VWHB, 10);
    EXPECT_EQ(l.test.VRES, 17);
    EXPECT_EQ(l.mdinit.WINB, 442);
    EXPECT_EQ(l.mdinit.WINX, 223);
    EXPECT_EQ(l.mdinit.WINX + l.mdinit.WINB, l.mdinit.WINXA + l.mdinit.WINBA);
    EXPECT_EQ(l.winset.FENHH, 685);
}

TEST(Iniset, Screen1680x1050GetsNineTenthsOfTheFrame) {
    // WINH = 4 + (1050 - 10 - 30) - 63 = 951; VWHB = 9510/680 = 13, VRES = 16;
    // WINB = 9*688/10 - 8 = 611, WINX = 299 + 680 - 611 = 368.
    Layout l(TestScreen(1680, 1050));
    EXPECT_EQ(l.test.DECK, 299);
    EXPECT_EQ(l.mdinit.WINH, 951);
    EXPECT_EQ(l.mdinit.WINBA, 680);
    EXPECT_EQ(l.mdinit.WINXA, 299);
    // The nine tenths are taken of the outer width, in whole numbers: 6192 / 10 gives 619, less 8
    // gives 611. The frame then moves right by the 69 pixels it lost.
    EXPECT_EQ(l.mdinit.WINB, 611);
    EXPECT_EQ(l.mdinit.WINX, 368);
}

TEST(Iniset, EqualAspectFiguresKeepTheFrameAndSixtyPercentCutsTheTextWindow) {
    // Frame 72: natural text width 144 + 680 = 824 exceeds nint(0.6*1366) = 820.
    // FENBR = 1366 - 10 - 820 = 536, WINB = 536 - 144 = 392, VWHB = 6690/392 = 17 = VRES.
    Layout l(TestScreen(1366, 768, 72));
    EXPECT_EQ(l.winset.XSIZE, 820);
    EXPECT_EQ(l.winset.XPOS, 541);
    EXPECT_EQ(l.test.VWHB, 17);
    EXPECT_EQ(l.test.VRES, 17);
    EXPECT_EQ(l.mdinit.WINB, 392);
    EXPECT_EQ(l.mdinit.WINX, 5);
}

TEST(Iniset, NarrowUnlistedScreens) {
    struct Case {
        int width, height;
        int xsize, xpos, winb, winh;
    };
    // 1000 x 700: text window cut to 600; FENBR = 1000 - 10 - 600 = 390.
    // 1206 x 900: 0.6*1206 = 724 is wider than 688, so the text keeps 688.
    const Case cases[] = {
        {1000, 700, 600, 395, 382, 601},
        {1206, 900, 688, 513, 500, 801},
    };
    // WINX stays 5 in both cases although the frame and screen ratios differ (6010 / 382 gives 15
    // against 14, 8010 / 500 gives 16 against 13), so unequal ratios alone do not narrow the
    // frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Layout l(TestScreen(c.width, c.height));
        EXPECT_EQ(l.test.DECK, 5);
        EXPECT_EQ(l.winset.XSIZE, c.xsize);
        EXPECT_EQ(l.winset.XPOS, c.xpos);
        EXPECT_EQ(l.mdinit.WINB, c.winb);
        EXPECT_EQ(l.mdinit.WINX, 5);
        EXPECT_EQ(l.mdinit.WINH, c.winh);
    }
}

TEST(Iniset, ScreenTooSmallForAFrameGetsOnePixel) {
    // 40 x 0: text window nint(24) = 24, FENBR = 6, frame width 6 - 8 < 1.
    Layout l(TestScreen(40, 0));
    EXPECT_EQ(l.mdinit.WINB, 1);
    // The width is also the divisor of this figure, so the floor of one pixel keeps the divisor
    // positive where 6 - 8 would be -2; dividing by 1 leaves ten times WINH.
    EXPECT_EQ(l.test.VWHB, 10 * l.mdinit.WINH);
}

TEST(Winmdi, FullHdPlotAreas) {
    Layout l(TestScreen(1920, 1080));
    struct Case {
        const char* what;
        float height, delh;
        int ipix, ipiy;
    };
    // Plot area 680 - 8 = 672 by 997 - 49 = 948.
    const Case cases[] = {
        {"1.5 times as high: square", 1.5f, 0.0f, 672, 672},
        {"1.98 times as high: square", 1.98f, 0.0f, 672, 672},
        {"exactly twice as high: full", 2.0f, 0.0f, 672, 948},
        {"extra height lifts 1.5 to 2: full", 1.5f, 0.5f, 672, 948},
    };
    // The limit at twice the width is inclusive: 1.98 stays a square with the plot width of 672 as
    // its side, 2.0 fills 672 x 948. The extra height counts towards the ratio, so 1.5 + 0.5
    // passes as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pentagon(l, c.height, c.delh);
        EXPECT_EQ(l.tvplot.PLOPIX, 672);
        EXPECT_EQ(l.tvplot.PLOPIY, 948);
        EXPECT_EQ(l.tvplot.PLOX, 0);
        EXPECT_EQ(l.tvplot.PLOYO, 0);
        EXPECT_EQ(l.tvplot.NECK, 1);
        EXPECT_EQ(l.tvplot.IPIX, c.ipix);
        EXPECT_EQ(l.tvplot.IPIY, c.ipiy);
    }
}

TEST(Winmdi, FourEightTwelveCornersAlwaysGetTheFullArea) {
    Layout l(TestScreen(1920, 1080));
    // The neighbours of 4, 8 and 12 show that the exact count decides. With a 1 by 1 box the other
    // counts get a square of 672.
    for (int n : {3, 4, 5, 8, 10, 12, 13}) {
        SCOPED_TRACE(n);
        compact(l, n);
        const bool beam = n == 4 || n == 8 || n == 12;
        EXPECT_EQ(l.tvplot.NECK, beam ? 0 : 1);
        EXPECT_EQ(l.tvplot.IPIX, 672);
        EXPECT_EQ(l.tvplot.IPIY, beam ? 948 : 672);
    }
}

TEST(Winmdi, OutlineWithoutWidthCountsAsTall) {
    Layout l(TestScreen(1920, 1080));
    // A width of zero gives no ratio, so the outline is treated as tall, even when its height is
    // zero as well, as in the second one. Three corners keep the full-area rule for 4, 8 and 12
    // out of play.
    l.plot({{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 2.0f}});
    EXPECT_EQ(l.tvplot.IPIX, 672);
    EXPECT_EQ(l.tvplot.IPIY, 948);
    l.plot({{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}});
    EXPECT_EQ(l.tvplot.IPIY, 948);
}

// The three plots must run in this order on one Layout: WINMDI rewrites WINB and WINX in the
// shared record, and the last plot checks that they are not narrowed again.
TEST(Winmdi, NarrowedFrameIsRestoredForASquarePlotAndStaysRestored) {
    Layout l(TestScreen(1366, 768));
    // A rectangle on the narrowed frame: full area 442 - 8 = 434 by 685 - 49 = 636.
    l.plot(kSquare);
    EXPECT_EQ(l.tvplot.IPIX, 434);
    EXPECT_EQ(l.tvplot.IPIY, 636);
    EXPECT_EQ(l.mdinit.WINB, 442);
    // Ten corners, 1.5 times as high as wide: the frame gets its full width back.
    l.plot({{0.0f, 0.0f},
            {0.25f, 0.0f},
            {0.5f, 0.0f},
            {0.75f, 0.0f},
            {1.0f, 0.0f},
            {1.0f, 1.5f},
            {0.75f, 1.5f},
            {0.5f, 1.5f},
            {0.25f, 1.5f},
            {0.0f, 1.5f}});
    EXPECT_EQ(l.mdinit.WINB, 660);
    EXPECT_EQ(l.mdinit.WINX, 5);
    EXPECT_EQ(l.tvplot.PLOPIX, 652);
    // The side is the plot height of 636, the restored width of 652 being larger.
    EXPECT_EQ(l.tvplot.IPIX, 636);
    EXPECT_EQ(l.tvplot.IPIY, 636);
    // Later plots keep the full-width frame.
    l.plot(kSquare);
    EXPECT_EQ(l.mdinit.WINB, 660);
    EXPECT_EQ(l.tvplot.PLOPIX, 652);
    EXPECT_EQ(l.tvplot.IPIX, 652);
    EXPECT_EQ(l.tvplot.IPIY, 636);
}

TEST(Winmdi, SquareOfThePlotWidthFromFrameWidth500) {
    // 1206 x 900: WINB = 500, FENHH = 20 + 801 - 4 = 817, plot height 768.
    Layout wide(TestScreen(1206, 900));
    // The two screens differ by one pixel so that WINB falls on either side of the limit: 1206 -
    // 10 - 688 - 8 = 500, while 1205 gives 499. The outline is the same for both.
    pentagon(wide, 1.5f);
    EXPECT_EQ(wide.tvplot.IPIX, 492);
    EXPECT_EQ(wide.tvplot.IPIY, 492);
    EXPECT_EQ(wide.mdinit.WINB, 500);
    // 1205 x 900: WINB = 499 without narrowing; the square takes the plot height
    // as its side and is wider than the plot area.
    Layout narrow(TestScreen(1205, 900));
    pentagon(narrow, 1.5f);
    EXPECT_EQ(narrow.mdinit.WINB, 499);
    EXPECT_EQ(narrow.tvplot.PLOPIX, 491);
    EXPECT_EQ(narrow.tvplot.IPIX, 768);
    EXPECT_EQ(narrow.tvplot.IPIY, 768);
}

// The scale lookup both section plots share: each row's options and line
// lengths as the scale tables give them. Heights and widths are those of the
// rows of both plots' tests; JVH is 100 * height / width rounded.
TEST(SectionScale, TablesAndRows) {
    // JVH decides first: 200 or more picks table A, with the row found by height, whatever NECK
    // says. Below that, NECK 0 picks table B by width and NECK 1 picks table C for square plots.
    struct Case {
        const char* what;
        int JVH;
        int NECK;
        float height, width, ymin;
        char table;
        int row;
        const char *y_range, *x_range, *grid;
        float XVKM, X_MAX;
    };
    // The first two cases expect the same texts and lengths, so only the table letter shows that
    // 199 left table A. In table C an outline starting at -0.01 still gets the symmetric x range;
    // one starting at 0 gets the range to the right of the axis.
    const Case cases[] = {
        {"0.30 x 0.60: JVH 200 is tall", 200, 0, 0.6f, 0.3f, -0.15f, 'A', 1,
         "%pl[y_min=-0.65,y_max=0.01]", "%pl[x_min=-0.16,x_max=+0.16]", "%pl[dx=0.1,dy=0.1]", 0.15f,
         0.16f},
        {"0.30 x 0.597: JVH 199 by the width", 199, 0, 0.597f, 0.3f, -0.15f, 'B', 1,
         "%pl[y_min=-0.65,y_max=0.01]", "%pl[x_min=-0.16,x_max=+0.16]", "%pl[dx=0.1,dy=0.1]", 0.15f,
         0.16f},
        {"height exactly 0.65 stays in row 1", 217, 0, 0.65f, 0.3f, -0.15f, 'A', 1,
         "%pl[y_min=-0.65,y_max=0.01]", "%pl[x_min=-0.16,x_max=+0.16]", "%pl[dx=0.1,dy=0.1]", 0.15f,
         0.16f},
        {"height 0.66", 220, 0, 0.66f, 0.3f, -0.15f, 'A', 2, "%pl[y_min=-0.85,y_max=0.01]",
         "%pl[x_min=-0.21,x_max=+0.21]", "%pl[dx=0.1,dy=0.1]", 0.2f, 0.21f},
        {"height 1.25 reaches 1.26", 250, 0, 1.25f, 0.5f, -0.25f, 'A', 4,
         "%pl[y_min=-1.26,y_max=0.01]", "%pl[x_min=-0.31,x_max=+0.31]", "%pl[dx=0.1,dy=0.1]", 0.3f,
         0.31f},
        {"0.4 x 3.0: the last row", 750, 0, 3.0f, 0.4f, -0.2f, 'A', 9,
         "%pl[y_min=-4.06,y_max=0.01]", "%pl[x_min=-1.01,x_max=+1.01]", "%pl[dx=0.2,dy=0.2]", 1.0f,
         1.01f},
        {"width exactly 0.9", 111, 0, 1.0f, 0.45f - -0.45f, -0.45f, 'B', 7,
         "%pl[y_min=-1.86,y_max=0.01]", "%pl[x_min=-0.46,x_max=+0.46]", "%pl[dx=0.1,dy=0.1]", 0.45f,
         0.46f},
        {"width 1.0: the last row", 120, 0, 1.2f, 1.0f, -0.5f, 'B', 8,
         "%pl[y_min=-2.06,y_max=0.01]", "%pl[x_min=-0.51,x_max=+0.51]", "%pl[dx=0.2,dy=0.2]", 0.5f,
         0.51f},
        {"square plot, outline left of the axis", 80, 1, 0.8f, 1.0f, -0.5f, 'C', 1,
         "%pl[y_min=-1.01,y_max=0.01]", "%pl[x_min=-0.51,x_max=+0.51]", "%pl[dx=0.1,dy=0.1]", 0.5f,
         0.0f},
        {"square plot, outline from y = 0", 80, 1, 0.8f, 1.0f, 0.0f, 'C', 1,
         "%pl[y_min=-1.01,y_max=0.01]", "%pl[x_min=-0.01,x_max=+1.01]", "%pl[dx=0.1,dy=0.1]", 1.0f,
         0.0f},
        {"square plot, outline from y = -0.01 exactly", 80, 1, 0.8f, 1.0f, -0.01f, 'C', 1,
         "%pl[y_min=-1.01,y_max=0.01]", "%pl[x_min=-0.51,x_max=+0.51]", "%pl[dx=0.1,dy=0.1]", 0.5f,
         0.0f},
        {"square plot, 2.0 x 1.5 box", 75, 1, 1.5f, 2.0f, -1.0f, 'C', 2,
         "%pl[y_min=-2.01,y_max=0.01]", "%pl[x_min=-1.01,x_max=+1.01]", "%pl[dx=0.2,dy=0.2]", 1.0f,
         0.0f},
        {"square plot, deeper than 4.01, from y = 0", 90, 1, 5.0f, 5.5f, 0.0f, 'C', 4,
         "%pl[y_min=-10.01,y_max=0.01]", "%pl[x_min=-0.01,x_max=+10.01]", "%pl[dx=0.5,dy=0.5]",
         10.0f, 0.0f},
        {"a tall outline takes table A in a square plot too", 250, 1, 1.0f, 0.4f, -0.2f, 'A', 3,
         "%pl[y_min=-1.05,y_max=0.01]", "%pl[x_min=-0.26,x_max=+0.26]", "%pl[dx=0.1,dy=0.1]", 0.25f,
         0.26f},
        {"no width counts as tall", section_shape_ratio(0.5f, 0.0f), 0, 0.5f, 0.0f, 0.1f, 'A', 1,
         "%pl[y_min=-0.65,y_max=0.01]", "%pl[x_min=-0.16,x_max=+0.16]", "%pl[dx=0.1,dy=0.1]", 0.15f,
         0.16f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionScale sc = section_scale(c.JVH, c.NECK, c.height, c.width, c.ymin);
        EXPECT_EQ(sc.table, c.table);
        EXPECT_EQ(sc.row, c.row);
        // These are C strings, so they are compared by content; EXPECT_EQ would compare the
        // addresses.
        EXPECT_STREQ(sc.y_range, c.y_range);
        EXPECT_STREQ(sc.x_range, c.x_range);
        EXPECT_STREQ(sc.grid, c.grid);
        EXPECT_EQ(sc.XVKM, c.XVKM);
        // Table C cases hold 0 as a filler for X_MAX, so that field is left out of the comparison
        // for them.
        if (c.table != 'C') {
            EXPECT_EQ(sc.X_MAX, c.X_MAX);
        }
    }
    // The shape figure: 0.6 / 0.3 is 200, 0.597 / 0.3 is 199.
    EXPECT_EQ(section_shape_ratio(0.6f, 0.3f), 200);
    EXPECT_EQ(section_shape_ratio(0.597f, 0.3f), 199);
}
