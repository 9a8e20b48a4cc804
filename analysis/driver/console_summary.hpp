// The console summary of a load case in file output: loads, resulting moment,
// ultimate moment with its strains, the verdict on the ratio of ultimate to
// acting moment and, where computed, the deformation state.
#pragma once

#include "analysis/core/state.hpp"

// The summary of load case KERL on the console; the result file and the page
// counters are not touched.
void WR_KRW(AnalysisState& s, int KERL);

// The line with the ratio M_Rd/M_Ed and its verdict.
void WR_SHF(AnalysisState& s);
