// Input, correction and listing of the tendons by their list.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

// Asks tendons IA to NEUN: position, area and force in the unit of the data set.
void KOVBAL(InputState& s, int IA, int NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV);

// First input of the tendons by coordinates or by layers, the layers reconciled
// with NV of DIMS (with NSUP = 0 NV first becomes NEUN); lists them at the end.
void KOVNEU(InputState& s, int NSUP, int& NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV);

// New entry of all tendons, reconciled with the count on entry; NV is left alone.
void KOVNEW(InputState& s, int& NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV);

// Corrects single tendons 1 to NEUN and lists them, or enters all anew (answer 0).
void KOVBPU(InputState& s, int& NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV);

// Lists tendons 1 to NV (the argument) with area and force.
void BVBAUS(InputState& s, int NV, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV);
