// Prestressing tendons: the tendon block of the data file, the loss-factor line
// that follows it in files with creep data, and the tendon table.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Reads y, z, area [cm²] and prestressing force of the NV tendons and, when KPHI
// is not 0, the loss factor FCSR (a fraction; 0 otherwise), writes the tendon
// table and returns the areas in m². An older file that has no loss-factor line
// is recognised by the lines that follow the tendons; its loss factor is 0. The
// profile switch NS and the mid-section arrays XVM, YVM are not used. A faulty
// line is reported on the console and leaves KRW negative.
void BEWSPN(AnalysisState& s, int NVD, int NV, int NS, Span1<float> XV, Span1<float> YV,
            Span1<float> FV, Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, int KPHI,
            float& FCSR);
