// Temporary stand-ins: final names and arguments, doing only what running the
// example dialogue needs.
#include "analysis/driver/stand_ins.hpp"

void LAUF(AnalysisState&, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span2<float>,
          Span1<float>, Span1<float>, Span2<float>, Span1<float>, Span2<float>, Span1<float>, int,
          int) {}

void WR_KRW(AnalysisState&, int) {}
