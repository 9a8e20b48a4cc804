// Temporary stand-ins: final names and arguments, doing only what running the
// example dialogue needs; the outline classification finds no torsion shape.
#include "analysis/driver/stand_ins.hpp"

#include <cmath>

void PRUEF1(AnalysisState&, int& LTOP, int& KOPFST, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>) {
    LTOP = 0;
    KOPFST = 0;
}

void GLGEW(AnalysisState& s, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
           Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
           Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
           Span1<float>, Span1<float>, Span1<float>, Span2<float>, Span1<float>, Span1<float>,
           Span2<float>, Span1<float>, Span2<float>, Span1<float>, int& LUMK, int, int, int, int) {
    const rec::LAST& L = s.last;
    s.verf.RM = L.RMX == 0.0f && L.RMY == 0.0f ? s.einh.FKR * 0.001f
                                               : std::sqrt(L.RMX * L.RMX + L.RMY * L.RMY);
    s.verf.ALFA = std::atan2(L.RMY, L.RMX);
    s.brch = rec::BRCH{};
    s.gren = rec::GREN{};
    s.steu.LM = 0;
    LUMK = 0;
}

float factor_in_force(const rec::SICH& sich) {
    return sich.SFRS == 0.0f ? sich.SFR : 1.0f;
}

void LAUFTO(AnalysisState&, int, int, int, int, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, float, float, float) {}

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
