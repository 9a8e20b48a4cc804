// Window layout of both programs: text window and result frame from the screen
// metrics, and the plot area of the section plots from the current outline.
#pragma once

#include <string>

#include "analysis/core/driver_records.hpp"
#include "analysis/core/window_records.hpp"
#include "platform/arrays.hpp"
#include "platform/screen.hpp"

// Lays out the text window along the right screen edge and the result frame to
// its left; fills TEST, MDINIT and WINSET. Runs once at program start. Every
// layout variant WAHL gives the one layout the programs use.
void INISET(rec::TEST& test, rec::MDINIT& mdinit, rec::WINSET& winset,
            const platform::ScreenMetrics& screen, int WAHL);

// Sizes the plot area and the section plot for the outline XB, YB (y and z of
// the first NB corners, metres) with the extra height DELH (metres); fills
// PLOPIX, PLOPIY, PLOX, PLOYO, IPIX, IPIY and NECK of TVPLOT. A square section
// plot on a frame narrower than 500 pixels gives the frame back its full width
// in MDINIT, for the rest of the run.
void WINMDI(rec::TVPLOT& tvplot, rec::MDINIT& mdinit, const rec::WINSET& winset,
            const rec::DIMS& dims, Span1<const float> XB, Span1<const float> YB, float DELH);

// Height-to-width figure of a section plot in hundredths, nint(100 * height / width);
// an outline without width counts as tall.
int section_shape_ratio(float height, float width);

// The axis scale of a section plot: table A for a tall section (JVH >= 200), by
// its height; else table C for a square plot (NECK != 0), by its height, with an
// x range from -0.01 when the outline does not reach left of y = -0.01; else
// table B, by the width. Bounds inclusive, compared in single precision.
struct SectionScale {
    char table = 'A';
    int row = 1;
    const char* y_range = "";  // the three options, in the order they are sent
    const char* x_range = "";
    const char* grid = "";
    float XVKM = 0.0f;   // length of the moment-direction line
    float X_MAX = 0.0f;  // half-width for the strain diagram (tables A and B)
    float x_lo = 0.0f;   // the x range of the row as numbers
    float x_hi = 0.0f;
};
SectionScale section_scale(int JVH, int NECK, float height, float width, float ymin);

// The x range actually sent for an outline reaching from y = xmin to y = xmax.
// An outline inside the row's range keeps that range and its option text. Any
// other outline gets a range of the row's width centred on its own middle, or,
// when it is wider than that, one as wide as the outline with the row's margin
// of 0.01 m on each side. The grid and the y range stay those of the row.
struct SectionXRange {
    std::string option;  // "%pl[x_min=...,x_max=...]"
    double x_min = 0.0;
    double x_max = 0.0;
    // How far the middle of the range moved from the middle of the row's range:
    // whatever the plot anchors at the vertical axis y = 0 (strain diagram,
    // neutral-axis ends, moment direction) moves by this much with it.
    float shift = 0.0f;
    float X_MAX = 0.0f;  // half-width of the range for the strain diagram
};
SectionXRange section_x_range(const SectionScale& sc, float xmin, float xmax);
