// Temporary stand-ins: final names and arguments, doing only what running the
// example dialogue needs; the outline classification finds no torsion shape.
#include "analysis/driver/stand_ins.hpp"

void PRUEF1(AnalysisState&, int& LTOP, int& KOPFST, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>) {
    LTOP = 0;
    KOPFST = 0;
}

void LAUF(AnalysisState&, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span2<float>,
          Span1<float>, Span1<float>, Span2<float>, Span1<float>, Span2<float>, Span1<float>, int,
          int) {}

void WR_KRW(AnalysisState&, int) {}
