// Window layout of both programs: text window and result frame from the screen
// metrics, and the plot area of the section plots from the current outline.
#pragma once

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
};
SectionScale section_scale(int JVH, int NECK, float height, float width, float ymin);
