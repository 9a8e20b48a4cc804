// Reading of the data file's title, control numbers and concrete outline, the
// hand-over to the material reader, and the iteration limits with their report.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"
#include "platform/text.hpp"

// Reads records Nr.1 to Nr.3, has records Nr.4 to Nr.9 read by WERKST and
// record Nr.10 by ITGRENZE. A faulty data file leaves KRW negative.
void DATEIN(AnalysisState& s, int& DVK, Span1<int> NZ, Span1<float> XB, Span1<float> YB,
            Span1<float> XBA, Span1<float> YBA, Span1<float> XF, Span1<float> YF, Span1<float> FE,
            Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XFE, Span1<float> YFE,
            Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV, Span1<float> XVM,
            Span1<float> YVM, Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
            Span2<float> BETV, Span1<float> BVU, Span2<float> FLA, Span2<float> X1, Span2<float> Y1,
            Span2<float> PHI, Span2<float> D1, Span2<float> D2, Span1<float> F, Span1<float> P,
            Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW, Span1<int> NZW,
            Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, Span2<float> XZZ,
            Span2<float> YZZ, Span1<int> NXV, int& DINPLO, Text<32>& LEGBKL, int& IZ, int& KDIN);

// Reads record Nr.10, applies the defaults, writes "ITERATIONSSCHRANKEN" and
// scales the two tolerances to whole numbers.
void ITGRENZE(AnalysisState& s);

// Turns a tolerance into a whole number DIF with the power-of-ten scale FAK, in
// single precision: the tolerance used later is DIF / FAK.
void scale_tolerance(float& DIF, float& FAK);
