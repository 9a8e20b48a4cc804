// Temporary stand-ins: final names and arguments, doing only what running the
// example dialogue needs.
#include "analysis/driver/stand_ins.hpp"

// Gives the calculation, the summary, the plots and the explanation window empty bodies, so a
// dialogue can call them and carry on with its state unchanged. Only the frame pair has an effect:
// it switches CTRL_MDI between 1 and 0.
void LAUF(AnalysisState&, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
          Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span2<float>,
          Span1<float>, Span1<float>, Span2<float>, Span1<float>, Span2<float>, Span1<float>, int,
          int) {}

void WR_KRW(AnalysisState&, int) {}

void BITVTO(AnalysisState&, int, int, int, int, int, int, int, int, Span1<float>, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span2<double>, Span2<double>,
            int, int, int) {}

void BILD2F(AnalysisState&, int, int, Span2<double>, Span2<double>, Span2<float>, Span2<float>,
            const Text<32>&, int, int, int, int, Span1<int>, int, int) {}

void VZ_ERL(AnalysisState&, int) {}

void open_result_frame(AnalysisState& s) {
    s.contrl.CTRL_MDI = 1;
}

void close_result_frame(AnalysisState& s) {
    s.contrl.CTRL_MDI = 0;
}
