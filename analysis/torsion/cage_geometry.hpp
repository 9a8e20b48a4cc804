// Geometry of the torsion reinforcement cage: bar areas, axis distance,
// effective wall thickness and the core polygon through the bar axes of each
// part (top flange, web, bottom flange), with the polyline that draws the cage.
// Both programs use it; it takes only the records it needs.
#pragma once

#include "analysis/core/driver_records.hpp"
#include "analysis/core/material_records.hpp"
#include "analysis/core/section_records.hpp"
#include "analysis/core/torsion_records.hpp"
#include "platform/arrays.hpp"
#include "platform/units.hpp"

// Cage geometry of the outline XB, YB (NB of DIMS corners: 4, 8 or 12) from the
// diameters and cover of TBEW into the cage tables of ALDI and the plot
// polyline XPL, YPL. XX, YY receive the part polygons, XD, YD each part's core
// (at least 7 slots each). Any other corner count: the message on the console.
void TOB_KORB(const rec::DIMS& dims, const rec::TBEW& tbew, rec::ALDI& aldi, rec::QUER& quer,
              platform::Console& console, Span1<const float> XB, Span1<const float> YB,
              Span1<float> XX, Span1<float> YY, Span1<float> XD, Span1<float> YD);

// Core polygon XD, YD of the part XX, YY of NN corners (4, or 6 with haunches:
// IST 0 top-flange shape, 1 bottom-flange shape) at the axis distance CNOM,
// with its area AK and perimeter UK.
void TBAKUK(rec::QUER& quer, int NN, int IST, Span1<const float> XX, Span1<const float> YY,
            Span1<float> XD, Span1<float> YD, float CNOM, float& AK, float& UK);
