// Report of one polynomial approximation of a concrete stress-strain law: the law
// and its constants, the sample points with the polynomial and the deviation, the
// coefficients, and on a new page the comparison of the areas.
#pragma once

#include <string_view>

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Writes the report to the result unit under the paging rule. N1 points with the
// strains EPS, the law's stresses SIG, the polynomial's values F, the areas FLA
// (law, polynomial, difference in per cent), the deviations in row 1 of D1 and the
// constraint marks KZW; P holds the IO coefficients; K constraint points. The law
// IW of class code IBW is named with its constants. Arguments that the report does
// not print are taken all the same.
void AUSGAB(AnalysisState& s, int N1, int IO, int K, int NDIM, int IODIM, int ND, int NZ,
            Span1<const float> EPS, Span1<const float> SIG, Span1<const float> F,
            Span2<const float> FLA, Span1<const float> EMT, Span1<const float> EMS,
            Span1<const float> P, Span2<const float> D1, Span1<const char> KZW, int IW, int IBW,
            std::string_view EINH, int M, int MDW, float A, float B, float C, float D, float A0,
            float EPSEND, float SIGSEK, float ESK, float SSEKGR, float EGR, float ESGRM,
            float EPOGRM, float EPOSK, float SKAL, float ECM, float EC0, float EC, float ALFAE,
            float ALFAR, float ALFAD, float ALFAER, float FC, float FCK, float FCM, float GAMCS,
            float PHI, int IWA);
