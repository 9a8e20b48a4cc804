// The section moved near its reference point, the centre of the outline's
// bounding box, and the results of the calculation given back in the input axes.
// Sums over the section formed about a distant origin are small differences of
// large numbers and lose their digits in single precision, so the calculation
// works on coordinates relative to a point of the section.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// Outline, bars and tendons relative to the reference point (ry, rz).
struct NearSection {
    float ry = 0.0f;
    float rz = 0.0f;
    Arr1<float, 50> XB{"XB"};
    Arr1<float, 50> YB{"YB"};
    Arr1<float, 50> XF{"XF"};
    Arr1<float, 50> YF{"YF"};
    Arr1<float, 50> XV{"XV"};
    Arr1<float, 50> YV{"YV"};
};

// Takes the centre of the bounding box of the outline's NB corners as the
// reference point and fills n with the section relative to it.
void move_near(const AnalysisState& s, Span1<const float> XB, Span1<const float> YB,
               Span1<const float> XF, Span1<const float> YF, Span1<const float> XV,
               Span1<const float> YV, NearSection& n);

// The gross and ideal section values of state I (TVID, BIEG, and the moments of
// the outline about the input axes in QUER) in the input axes: centroids and
// first moments shifted, second moments about the input axes rebuilt from the
// centroidal ones by the parallel-axis rule.
void section_values_to_input(AnalysisState& s, float ry, float rz);

// The stiffnesses of a strain state in BIEG in the input axes: elastic centroid
// and first moments shifted, the bending stiffnesses about the input axes
// rebuilt by the parallel-axis rule; the principal values do not change.
void stiffnesses_to_input(rec::BIEG& b, float ry, float rz);

// The strain plane of the equilibrium in the input axes: the compressed zone
// (ND corners), the tension strip with its count in the last slot of XBZ, YBZ,
// the zone in the turned system (ALDI) and the neutral-axis ordinate DY.
void plane_to_input(AnalysisState& s, float ry, float rz, Span1<float> XD, Span1<float> YD,
                    Span1<float> XBZ, Span1<float> YBZ);
