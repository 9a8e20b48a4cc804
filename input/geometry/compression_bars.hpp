// Compression layers of non-prestressed bars under the top edge.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Up to three layers from the top edge (YBAMIN of GEOM) appended after entry IB;
// IB advances per bar and NFGES returns NFTR plus the compression bars. For a
// pitched top chord (NH = 1) their mid-section z is lifted by DELH.
void GEOSL_HK(InputState& s, int NH, int& IB, int NFTR, int& NFGES, Span1<float> XFA,
              Span1<float> YFA, Span1<float> DE, Span1<float> XF, Span1<float> YF);
