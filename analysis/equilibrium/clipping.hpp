// Clipping of a polygon at the neutral axis, the horizontal line y = DY of the
// turned system (second coordinate pointing down, compressed side y < DY).
#pragma once

#include "platform/arrays.hpp"

// Each routine writes the closing corner into X(N+1), Y(N+1) and returns the
// kept part as XD(1..ND), YD(1..ND) in the order of the input. At most NDD
// points are stored; a result that does not fit returns ND > NDD (the count it
// needs) with the first NDD slots filled and nothing written beyond them, for
// the caller to report. NBD is the declared size of the input arrays.

// Part with y <= DY; corners within 0.1 mm of the line are kept as they are.
void BDKR1(Span1<float> X, Span1<float> Y, int N, float DY, Span1<float> XD, Span1<float> YD,
           int& ND, int NBD, int NDD);

// Part with y <= DY, merging points closer than SDL and treating points within
// SDY of the line as on it, so that the outline has no slivers.
void BDKR2(Span1<float> X, Span1<float> Y, int N, float DY, float SDY, float SDL, Span1<float> XD,
           Span1<float> YD, int& ND, int NBD, int NDD);

// Part with y >= DY; a result of fewer than three points counts as empty.
void BDKR3(Span1<float> X, Span1<float> Y, int N, float DY, Span1<float> XD, Span1<float> YD,
           int& ND, int NBD, int NDD);
