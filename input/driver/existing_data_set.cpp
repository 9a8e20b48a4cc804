// Stand-in for the existing-data driver: the writer, the old-standard flag, the
// switch of target program, the iteration limits (from zero) and the load
// editor, without the correction dialogue and the dead-load question.
#include "input/driver/existing_data_set.hpp"

#include <cmath>

#include "input/driver/iteration_limits.hpp"
#include "input/driver/writer.hpp"
#include "input/materials/loads.hpp"

void DVKTVN_ALT(InputState& s, float& BN, int& NH, Span1<int> NZ, Span1<int> NN, Span1<float> XB,
                Span1<float> YB, Span1<float> XBA, Span1<float> YBA, Span1<float> XF,
                Span1<float> YF, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
                Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV, float& FCSR,
                Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
                Span1<float> BETV, Span1<float> BVU, Span1<float> /*XT*/, Span1<float> /*YT*/,
                Span1<float> /*XTT*/, Span1<float> /*YTT*/, Text<75>& PROJ, Span2<double> /*XPLOT*/,
                Span2<double> /*YPLOT*/, int /*LDIM*/, const Text<32>& NAMAUS, float& EC,
                float& PHIEFF, float& ALFE, int& KDIN, int& /*NSUP*/, int KORR, int KWEX) {
    SPEICH(s, NH, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, FCSR, EF, BETF,
           BFU, EV, BETV, BVU, BN, PROJ, NAMAUS, EC, PHIEFF, ALFE, KDIN);
    if (s.einaus.KRW < 0) return;
    s.steu.LZ() = std::fabs(BN) < 1000.0f ? 1 : 0;
    const bool wechsel = KORR == 1 && KWEX == 1;
    if (wechsel) s.steu.YJTV = s.steu.YJTV == 0 ? 1 : 0;
    // The reader stand-in leaves the file at its second line, not at record
    // Nr.10, so the limits start from zero.
    ITSCHR(s, 1);
    if (s.einaus.KRW < 0) return;
    if (wechsel) s.einaus.NDE = -s.einaus.NDE;
    if (s.steu.YJTV == 0) {
        LASTTV(s);
    } else {
        LASTKR(s);
    }
    if (wechsel) s.einaus.NDE = -s.einaus.NDE;
}
