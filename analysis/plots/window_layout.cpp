// Window geometry in pixels, integer arithmetic with truncating division.
#include "analysis/plots/window_layout.hpp"

#include "platform/numeric.hpp"

namespace {

constexpr int kColumns = 85;          // text columns of the text window
constexpr int kSquareLimit = 200;     // height/width in hundredths up to which the plot is square
constexpr int kSquareMinWidth = 500;  // smallest frame width for a square of the plot width

}  // namespace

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
        const int limit = nint(0.6f * static_cast<float>(test.XRES));
        if (limit < WINBR) WINBR = limit;
    }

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

    test.VWHB = (10 * mdinit.WINH) / mdinit.WINB;
    test.VRES = (10 * test.XRES) / (test.YRES > 0 ? test.YRES : 1);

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
        tvplot.IPIY = tvplot.PLOPIX;
    } else {
        mdinit.WINB = mdinit.WINBA;
        mdinit.WINX = mdinit.WINXA;
        tvplot.PLOPIX = mdinit.WINBA - winset.DPXF;
        tvplot.IPIX = winset.FENHH - winset.DPYV;
        tvplot.IPIY = tvplot.IPIX;
    }
}
