// Window geometry in pixels, integer arithmetic with truncating division.
#include "analysis/plots/window_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "platform/numeric.hpp"

namespace {

constexpr int kColumns = 85;          // text columns of the text window
constexpr int kSquareLimit = 200;     // height/width in hundredths up to which the plot is square
constexpr int kSquareMinWidth = 500;  // smallest frame width for a square of the plot width

}  // namespace

// WINSET and MDINIT must be filled here before WINMDI runs, which reads the margins, FENHH and the
// saved frame width and position. The order inside matters too: WINBR is first a wish used to find
// the left edge DECK, may then be shortened, and only afterwards fixes the frame width and the
// place of the text window.
void INISET(rec::TEST& test, rec::MDINIT& mdinit, rec::WINSET& winset,
            const platform::ScreenMetrics& screen, int /*WAHL*/) {
    test.XRES = screen.metric(0);
    test.YRES = screen.metric(1);
    test.YBOR = screen.metric(6);
    test.XBOR = screen.metric(5);
    test.YFRAM = screen.metric(33);
    test.XFRAM = screen.metric(32);
    test.YVSCR = screen.metric(20);
    test.XVSCR = screen.metric(2);
    test.CAPTH = screen.metric(4);
    test.YMEBA = screen.metric(15);
    test.BARX = screen.metric(30);
    test.BARY = screen.metric(31);

    test.FONTBR = 8;
    test.LECKE = 5;
    test.WINRX = 2 * test.XFRAM;
    int WINBR = test.WINRX + test.FONTBR * kColumns;  // outer width of the text window

    test.DELH = (15 * test.YMEBA) / 10;
    test.WINRY = test.CAPTH + 2 * test.YMEBA;
    test.HKOR = 4;

    // What is left of the screen after two windows of width WINBR and the right margin. With XRES
    // 1920 and XFRAM 8, WINBR is 16 + 680 = 696 and DECK is 1920 - 1392 - 5 = 523.
    test.DECK = test.XRES - 2 * WINBR - test.LECKE;
    test.FENBR = WINBR;

    winset.DPYV = 2 * test.YBOR + test.YMEBA + test.YFRAM + test.CAPTH;
    winset.DPYC = 2 * test.YFRAM + test.CAPTH;
    winset.DPYF = 2 * test.YFRAM;
    winset.DPXF = 2 * test.XFRAM;

    // Too narrow for two windows of that width side by side: the frame starts at
    // the margin, and the text window takes at most 60 % of the screen width.
    if (test.DECK < 0) {
        test.DECK = test.LECKE;
        // With XRES 1024 and XFRAM 8 the limit is nint(614.4) = 614, below 696, so the text window
        // shrinks. With XRES 1366 it is 820 and WINBR stays 696; the frame alone gives way.
        const int limit = nint(0.6f * static_cast<float>(test.XRES));
        if (limit < WINBR) WINBR = limit;
    }

    // Replaces the width set above, because DECK and WINBR may have changed. When both windows
    // fit, the result is WINBR again: 1920 - 5 - 523 - 696 = 696. On a 1366 screen it is 1366 - 5
    // - 5 - 696 = 660.
    test.FENBR = test.XRES - test.LECKE - test.DECK - WINBR;
    test.XPOS1 = test.DECK;
    test.XSIZE1 = test.FENBR;

    winset.XPOS = test.XRES - test.LECKE - WINBR;
    winset.YPOS = test.LECKE;
    winset.XSIZE = WINBR;
    winset.YSIZE = test.YRES - 2 * test.LECKE - test.DELH;

    mdinit.WINH = test.HKOR + winset.YSIZE - test.WINRY;
    mdinit.WINB = test.FENBR - test.WINRX;
    // A screen too small for any frame still gets a frame of one pixel, so that
    // its aspect figure is defined.
    if (mdinit.WINB < 1) mdinit.WINB = 1;
    mdinit.WINX = test.DECK;
    mdinit.WINY = test.LECKE;

    winset.FENHH = test.YMEBA + mdinit.WINH - test.HKOR;

    // Multiplying by 10 before the division keeps one decimal of the ratio in an integer. The
    // divisor is at least 1 through the clamp above.
    test.VWHB = (10 * mdinit.WINH) / mdinit.WINB;
    test.VRES = (10 * test.XRES) / (test.YRES > 0 ? test.YRES : 1);

    // Full width and position are saved before any narrowing below: the right edge is computed
    // from them, and WINMDI restores the frame from them.
    mdinit.WINBA = mdinit.WINB;
    mdinit.WINXA = mdinit.WINX;

    // Two common notebook and office screens get a narrower frame that keeps its
    // right edge, unless the frame already has the screen's aspect.
    if (test.VRES != test.VWHB) {
        if (test.XRES == 1366 && test.YRES == 768) {
            mdinit.WINB = (65 * mdinit.WINH) / 100 + 2 * test.XFRAM;
            mdinit.WINX = mdinit.WINXA + mdinit.WINBA - mdinit.WINB;
        } else if (test.XRES == 1680 && test.YRES == 1050) {
            mdinit.WINB = (9 * test.FENBR) / 10 - test.WINRX;
            mdinit.WINX = mdinit.WINXA + mdinit.WINBA - mdinit.WINB;
        }
    }
}

// Needs the records from INISET. The plot area follows from the current frame, then the section
// plot either fills it or becomes a square. Only the last branch changes MDINIT, so a later call
// starts from the widened frame.
void WINMDI(rec::TVPLOT& tvplot, rec::MDINIT& mdinit, const rec::WINSET& winset,
            const rec::DIMS& dims, Span1<const float> XB, Span1<const float> YB, float DELH) {
    tvplot.PLOPIX = mdinit.WINB - winset.DPXF;
    tvplot.PLOPIY = winset.FENHH - winset.DPYV;
    tvplot.PLOX = 0;
    tvplot.PLOYO = 0;

    // Height-to-width ratio of the outline in hundredths; an outline without
    // width (or without corners) counts as tall.
    bool tall = true;
    if (dims.NB >= 1) {
        float ymax = XB(1), ymin = XB(1), zmax = YB(1), zmin = YB(1);
        for (int i = 2; i <= dims.NB; ++i) {
            if (XB(i) > ymax) ymax = XB(i);
            if (XB(i) < ymin) ymin = XB(i);
            if (YB(i) > zmax) zmax = YB(i);
            if (YB(i) < zmin) zmin = YB(i);
        }
        const float width = ymax - ymin;
        if (width > 0.0f) {
            const float VH = (zmax + DELH - zmin) / width;
            // Rounded before the comparison, so 1.996 already counts as tall. A width of 0.5 and a
            // height of 0.9 with DELH 0.1 give 200, which is tall as well.
            const int JVH = nint(100.0f * VH);
            tall = JVH >= kSquareLimit;
        }
    }

    tvplot.NECK = (dims.NB == 4 || dims.NB == 8 || dims.NB == 12) ? 0 : 1;

    if (tall || tvplot.NECK == 0) {
        tvplot.IPIX = tvplot.PLOPIX;
        tvplot.IPIY = tvplot.PLOPIY;
    } else if (mdinit.WINB >= kSquareMinWidth) {
        tvplot.IPIX = tvplot.PLOPIX;
        // The side is the plot width, whatever PLOPIY is.
        tvplot.IPIY = tvplot.PLOPIX;
    } else {
        // The width is restored before PLOPIX is computed again, since the value from the top of
        // the function belongs to the narrowed frame. The side of the square comes from the
        // available height here, not from the width.
        mdinit.WINB = mdinit.WINBA;
        mdinit.WINX = mdinit.WINXA;
        tvplot.PLOPIX = mdinit.WINBA - winset.DPXF;
        tvplot.IPIX = winset.FENHH - winset.DPYV;
        tvplot.IPIY = tvplot.IPIX;
    }
}

namespace {

// One row of table A or B. The range texts are sent as they stand while X_MAX supplies the same
// limits as numbers, so both must be changed together.
struct ScaleRow {
    float bound;
    const char* y_range;
    const char* x_range;
    const char* grid;
    float XVKM;
    float X_MAX;
};

// Marks the last row of a table; first_row returns that row without comparing its bound.
constexpr float kOtherwise = 3.4e38f;

constexpr ScaleRow kTableA[] = {
    {0.65f, "%pl[y_min=-0.65,y_max=0.01]", "%pl[x_min=-0.16,x_max=+0.16]", "%pl[dx=0.1,dy=0.1]",
     0.15f, 0.16f},
    {0.85f, "%pl[y_min=-0.85,y_max=0.01]", "%pl[x_min=-0.21,x_max=+0.21]", "%pl[dx=0.1,dy=0.1]",
     0.2f, 0.21f},
    {1.05f, "%pl[y_min=-1.05,y_max=0.01]", "%pl[x_min=-0.26,x_max=+0.26]", "%pl[dx=0.1,dy=0.1]",
     0.25f, 0.26f},
    {1.25f, "%pl[y_min=-1.26,y_max=0.01]", "%pl[x_min=-0.31,x_max=+0.31]", "%pl[dx=0.1,dy=0.1]",
     0.3f, 0.31f},
    {1.65f, "%pl[y_min=-1.66,y_max=0.01]", "%pl[x_min=-0.41,x_max=+0.41]", "%pl[dx=0.1,dy=0.1]",
     0.4f, 0.41f},
    {2.05f, "%pl[y_min=-2.06,y_max=0.01]", "%pl[x_min=-0.51,x_max=+0.51]", "%pl[dx=0.1,dy=0.1]",
     0.5f, 0.51f},
    {2.45f, "%pl[y_min=-2.46,y_max=0.01]", "%pl[x_min=-0.61,x_max=+0.61]", "%pl[dx=0.2,dy=0.2]",
     0.6f, 0.61f},
    {2.85f, "%pl[y_min=-2.86,y_max=0.01]", "%pl[x_min=-0.71,x_max=+0.71]", "%pl[dx=0.2,dy=0.2]",
     0.7f, 0.71f},
    {kOtherwise, "%pl[y_min=-4.06,y_max=0.01]", "%pl[x_min=-1.01,x_max=+1.01]",
     "%pl[dx=0.2,dy=0.2]", 1.0f, 1.01f},
};

constexpr ScaleRow kTableB[] = {
    {0.3f, "%pl[y_min=-0.65,y_max=0.01]", "%pl[x_min=-0.16,x_max=+0.16]", "%pl[dx=0.1,dy=0.1]",
     0.15f, 0.16f},
    {0.4f, "%pl[y_min=-0.85,y_max=0.01]", "%pl[x_min=-0.21,x_max=+0.21]", "%pl[dx=0.1,dy=0.1]",
     0.2f, 0.21f},
    {0.5f, "%pl[y_min=-1.05,y_max=0.01]", "%pl[x_min=-0.26,x_max=+0.26]", "%pl[dx=0.1,dy=0.1]",
     0.25f, 0.26f},
    {0.6f, "%pl[y_min=-1.26,y_max=0.01]", "%pl[x_min=-0.31,x_max=+0.31]", "%pl[dx=0.1,dy=0.1]",
     0.3f, 0.31f},
    {0.7f, "%pl[y_min=-1.46,y_max=0.01]", "%pl[x_min=-0.36,x_max=+0.36]", "%pl[dx=0.1,dy=0.1]",
     0.35f, 0.36f},
    {0.8f, "%pl[y_min=-1.66,y_max=0.01]", "%pl[x_min=-0.41,x_max=+0.41]", "%pl[dx=0.1,dy=0.1]",
     0.4f, 0.41f},
    {0.9f, "%pl[y_min=-1.86,y_max=0.01]", "%pl[x_min=-0.46,x_max=+0.46]", "%pl[dx=0.1,dy=0.1]",
     0.45f, 0.46f},
    {kOtherwise, "%pl[y_min=-2.06,y_max=0.01]", "%pl[x_min=-0.51,x_max=+0.51]",
     "%pl[dx=0.2,dy=0.2]", 0.5f, 0.51f},
};

// Table C: the symmetric x range with its half-width and line length, then the
// one-sided one from -0.01 with its right end and line length.
struct SquareRow {
    float bound;
    const char* y_range;
    const char* x_symmetric;
    float half_symmetric;
    float XVKM_symmetric;
    const char* x_right;
    float right_end;
    float XVKM_right;
    const char* grid;
};
// In each row both x ranges span as much as the y range, so a square plot has equal scales on both
// axes: row 2 covers 2.02 in y, from -1.01 to +1.01 and from -0.01 to +2.01.
constexpr SquareRow kTableC[] = {
    {1.01f, "%pl[y_min=-1.01,y_max=0.01]", "%pl[x_min=-0.51,x_max=+0.51]", 0.51f, 0.5f,
     "%pl[x_min=-0.01,x_max=+1.01]", 1.01f, 1.0f, "%pl[dx=0.1,dy=0.1]"},
    {2.01f, "%pl[y_min=-2.01,y_max=0.01]", "%pl[x_min=-1.01,x_max=+1.01]", 1.01f, 1.0f,
     "%pl[x_min=-0.01,x_max=+2.01]", 2.01f, 2.0f, "%pl[dx=0.2,dy=0.2]"},
    {4.01f, "%pl[y_min=-4.01,y_max=0.01]", "%pl[x_min=-2.01,x_max=+2.01]", 2.01f, 2.0f,
     "%pl[x_min=-0.01,x_max=+4.01]", 4.01f, 4.0f, "%pl[dx=0.2,dy=0.2]"},
    {kOtherwise, "%pl[y_min=-10.01,y_max=0.01]", "%pl[x_min=-5.01,x_max=+5.01]", 5.01f, 5.0f,
     "%pl[x_min=-0.01,x_max=+10.01]", 10.01f, 10.0f, "%pl[dx=0.5,dy=0.5]"},
};

// A range end in metres to 0.1 mm, signed, with at least two decimals: "-0.01",
// "+0.3125".
std::string range_end(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+.4f", std::round(v * 1.0e4) / 1.0e4);
    // Four decimals are printed, then zeros are dropped until two decimals remain: "+0.3000"
    // becomes "+0.30", "+0.3125" stays. A tiny negative value rounds to minus zero, whose sign is
    // replaced at the end.
    std::string t(buf);
    while (t.size() > 1 && t.back() == '0' && t.size() - t.find('.') > 3) t.pop_back();
    return t == "-0.00" ? "+0.00" : t;
}

// Returns a row number counted from 1, so callers subtract 1 to index. The bounds must ascend, as
// the first match wins; a value above them all, or one that is not a number, gets the last row.
template <typename Row, std::size_t N>
int first_row(const Row (&rows)[N], float value) {
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (value <= rows[i].bound) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(N);
}

}  // namespace

int section_shape_ratio(float height, float width) {
    // Written as a negation so that a width that is not a number is caught too. The largest
    // integer then leads section_scale to table A.
    if (!(width > 0.0f)) return std::numeric_limits<int>::max();
    return nint(100.0f * (height / width));
}

SectionScale section_scale(int JVH, int NECK, float height, float width, float ymin) {
    SectionScale sc;
    if (JVH >= kSquareLimit) {
        const int row = first_row(kTableA, height);
        const ScaleRow& r = kTableA[row - 1];
        sc = SectionScale{'A',    row,     r.y_range, r.x_range, r.grid,
                          r.XVKM, r.X_MAX, -r.X_MAX,  r.X_MAX};
    } else if (NECK != 0) {
        const int row = first_row(kTableC, height);
        const SquareRow& r = kTableC[row - 1];
        // An outline reaching exactly to -0.01 already takes the symmetric range. X_MAX stays 0 in
        // this table, so only x_lo and x_hi describe its width.
        const bool symmetric = ymin <= -0.01f;
        sc = SectionScale{'C',
                          row,
                          r.y_range,
                          symmetric ? r.x_symmetric : r.x_right,
                          r.grid,
                          symmetric ? r.XVKM_symmetric : r.XVKM_right,
                          0.0f,
                          symmetric ? -r.half_symmetric : -0.01f,
                          symmetric ? r.half_symmetric : r.right_end};
    } else {
        const int row = first_row(kTableB, width);
        const ScaleRow& r = kTableB[row - 1];
        sc = SectionScale{'B',    row,     r.y_range, r.x_range, r.grid,
                          r.XVKM, r.X_MAX, -r.X_MAX,  r.X_MAX};
    }
    return sc;
}

SectionXRange section_x_range(const SectionScale& sc, float xmin, float xmax) {
    SectionXRange xr;
    xr.X_MAX = sc.X_MAX;
    // Both ends must lie inside, limits included; one end outside moves the whole range.
    if (xmin >= sc.x_lo && xmax <= sc.x_hi) {
        xr.option = sc.x_range;
        xr.x_min = static_cast<double>(sc.x_lo);
        xr.x_max = static_cast<double>(sc.x_hi);
        return xr;
    }
    // The middle of the outline becomes the middle of the range; an outline
    // wider than the row keeps the margin the tables give a section that fills
    // its row.
    const float middle = 0.5f * (xmin + xmax);
    const float row_half = 0.5f * (sc.x_hi - sc.x_lo);
    // For a row of ±0.16, an outline from 0 to 0.2 keeps the half-width 0.16 and gets -0.06 to
    // +0.26 with shift 0.1. One from 0 to 0.5 needs 0.25 + 0.01 = 0.26 and gets -0.01 to +0.51.
    const float half = std::max(row_half, 0.5f * (xmax - xmin) + 0.01f);
    if (half > row_half) xr.X_MAX = half;
    // Measured from the middle of the row's range, which is not 0 for the one-sided ranges of
    // table C.
    xr.shift = middle - 0.5f * (sc.x_lo + sc.x_hi);
    const std::string lo = range_end(static_cast<double>(middle) - static_cast<double>(half));
    const std::string hi = range_end(static_cast<double>(middle) + static_cast<double>(half));
    xr.option = "%pl[x_min=" + lo + ",x_max=" + hi + "]";
    // Read back from the text, so that the numbers carry the same rounding as the option sent.
    xr.x_min = std::stod(lo);
    xr.x_max = std::stod(hi);
    return xr;
}
