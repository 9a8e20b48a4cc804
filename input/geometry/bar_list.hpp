// Input, correction and listing of the non-prestressed bars by their list.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// First input of NEUN bars: by coordinates or by layers, the generated count
// reconciled with the planned one; NEUN returns the final count. Lists the bars.
void SBKOOR(InputState& s, int NH, int NEUNV, int& NEUN, Span1<float> XF, Span1<float> YF,
            Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span2<double> XPLOT,
            Span2<double> YPLOT, int LDIM);

// Asks bars NFG+1 to NEUN: y, z and d of the start section (MA = 0), or y and z of
// the mid section (MA != 0).
void KOSBAL(InputState& s, int NFD, int NFG, int NEUN, int MA, Span1<float> XFA, Span1<float> YFA,
            Span1<float> DE, Span1<float> XF, Span1<float> YF);

// Corrects single bars 1 to NEUN of the section MA selects, or re-enters bars
// NFG+1 to NEUN (answer 0).
void KOSBPU(InputState& s, int NFD, int NFG, int NEUN, int MA, Span1<float> XFA, Span1<float> YFA,
            Span1<float> DE, Span1<float> XF, Span1<float> YF);

// Lists bars 1 to NFF with their areas: start and mid section for NH = 1, else one.
void BSBAUS(InputState& s, int NH, int NFF, Span1<float> XFA, Span1<float> YFA, Span1<float> DE,
            Span1<float> XF, Span1<float> YF);
