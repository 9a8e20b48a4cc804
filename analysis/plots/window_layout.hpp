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
