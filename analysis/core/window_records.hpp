// Shared records of the window layout: screen metrics and intermediate values,
// result-frame geometry, text-window geometry with decoration sizes, plot sizes.
// All values are screen pixels; zero until their writer has run.
#pragma once

namespace rec {

// Screen metrics and intermediate values of the start-up layout.
struct TEST {
    int FONTBR = 0;  // assumed character width of the text window
    int XSIZE1 = 0;  // outer width of the result frame (copy of FENBR)
    int XPOS1 = 0;   // x of the result frame (copy of DECK)
    int XSIZE2 = 0;  // reserved
    int XPOS2 = 0;   // reserved
    int DELH = 0;    // space kept free at the bottom of the screen
    int XBOR = 0;    // border width
    int YBOR = 0;    // border height
    int YFRAM = 0;   // sizing-frame height
    int XFRAM = 0;   // sizing-frame width
    int XVSCR = 0;   // vertical scroll-bar width
    int CAPTH = 0;   // caption height
    int XMENU = 0;   // reserved
    int YMENU = 0;   // reserved
    int YVSCR = 0;   // scroll-arrow height
    int BARX = 0;    // caption button width
    int BARY = 0;    // caption button height
    int YMEBA = 0;   // menu-bar height
    int FENBR = 0;   // outer width available to the result frame
    int DECK = 0;    // x of the result frame's left edge
    int LECKE = 0;   // screen margin
    int WINRY = 0;   // vertical decoration of the frame
    int WINRX = 0;   // horizontal decoration of a window
    int HKOR = 0;    // height correction
    int XRES = 0;    // screen width
    int YRES = 0;    // screen height
    int VWHB = 0;    // aspect figure of the frame, 10 * height / width
    int VRES = 0;    // aspect figure of the screen, 10 * width / height
};

// Geometry of the result frame.
struct MDINIT {
    int WINH = 0;   // client height
    int WINB = 0;   // client width
    int WINX = 0;   // x on the screen
    int WINY = 0;   // y on the screen
    int WINBA = 0;  // width before any narrowing for special screens
    int WINXA = 0;  // x before any narrowing for special screens
};

// Geometry of the text window and decoration sizes of the plot windows.
struct WINSET {
    int XPOS = 0;   // x of the text window
    int YPOS = 0;   // y of the text window
    int XSIZE = 0;  // width of the text window
    int YSIZE = 0;  // height of the text window
    int FENHH = 0;  // height available to a plot window inside the frame
    int DPYF = 0;   // vertical frame decoration
    int DPYC = 0;   // vertical frame and caption decoration
    int DPYV = 0;   // vertical decoration of a plot window
    int DPXF = 0;   // horizontal decoration of a plot window
};

// Plot sizes.
struct TVPLOT {
    int PLOPIX = 0;  // width of the plot area of a plot window
    int PLOPIY = 0;  // height of that plot area
    int PLOX = 0;    // x of the plot window inside the frame
    int PLOYO = 0;   // y of the (upper) plot window inside the frame
    int PLOYU = 0;   // y of the lower stress-strain plot window
    int IPIX = 0;    // width of the section plot
    int IPIY = 0;    // height of the section plot
    int NECK = 0;    // 0 for an outline of 4, 8 or 12 corners, else 1
};

}  // namespace rec
