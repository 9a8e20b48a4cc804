// Written by the geometry editors of the input program: the section dimensions
// that the reinforcement generators take from the outline.
#pragma once

#include "platform/arrays.hpp"

namespace rec {

// Widths, flange thicknesses, haunch heights, bottom and top edge of the start
// section and the height difference of a pitched top chord, in metres with z
// pointing downwards. Held by the input program only, never written to a file.
struct GEOM {
    float BRO = 0.0f;     // width of the top (top flange)
    float BRS = 0.0f;     // web width
    float BRU = 0.0f;     // width of the bottom (bottom flange)
    float DOG = 0.0f;     // top-flange thickness at the tip
    float DUG = 0.0f;     // bottom-flange thickness at the tip
    float DVO = 0.0f;     // height of the upper haunch
    float DVU = 0.0f;     // height of the lower haunch
    float YBAMAX = 0.0f;  // bottom edge: largest z of the start section
    float YBAMIN = 0.0f;  // top edge: smallest z of the start section
    float DELH = 0.0f;    // top edge of the start section minus that of the mid section

    // The ten words as one array, 1-based, in storage order: the dialogues clear
    // the record through it.
    static constexpr int kWords = 10;
    float& QBREIT(int i) {
        float* const w[kWords] = {&BRO, &BRS, &BRU,    &DOG,    &DUG,
                                  &DVO, &DVU, &YBAMAX, &YBAMIN, &DELH};
        if (i < 1 || i > kWords) platform::throw_bad_index("QBREIT", i, kWords);
        return *w[i - 1];
    }
};

}  // namespace rec
