// What both programs refuse in a concrete outline beyond its sense of travel:
// sides that cross or touch, and parts of the plane covered twice or negatively.
#pragma once

#include "platform/arrays.hpp"

// The distance within which two points of the outline X(1..NB), Y(1..NB) count
// as one: the rounding of the coordinates as typed, 1e-6 of the outline's
// extent about its first corner plus four single-precision steps of its largest
// coordinate. Every test of "the same point" on an outline uses it.
double outline_point_tolerance(Span1<const float> X, Span1<const float> Y, int NB);

// How the outline (closing corner not given) covers the plane.
enum class OutlineCover {
    Once,      // every point once or not at all
    Crossing,  // two sides cross, or a corner lies on a side that does not end at it
    Reversed,  // a part of the plane is enclosed against the sense of travel
    Doubled,   // a part of the plane is enclosed twice: a void run like its outer ring
};

// Corners closer than the point tolerance count as one point, so a slit joining
// a void to the outside, walked in and out, is one line whatever the rounding of
// its repeated corners; sides that run along each other between the same two
// points do not cross, nor do passes through one corner that only touch there
// (two slits from one corner). A void must run against its outer ring, so that
// the outline covers each point once (winding number 1) or not at all; an
// outline that crosses itself in a corner it passes twice covers a part twice
// or against its sense of travel. Worked about the first corner, so the answer
// does not depend on where the section lies.
OutlineCover outline_cover(Span1<const float> X, Span1<const float> Y, int NB);
