// Stand-in for the new-data dialogue: it asks nothing and writes a data set
// with a blank title through the writer, the iteration limits and the load editor.
#include "input/driver/new_data_set.hpp"

#include "input/driver/iteration_limits.hpp"
#include "input/driver/writer.hpp"
#include "input/materials/loads.hpp"

void DVKTVN_NEU(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB, Span1<float> YB,
                Span1<float> XBA, Span1<float> YBA, Span1<float> XF, Span1<float> YF,
                Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XV,
                Span1<float> YV, Span1<float> FV, Span1<float> ZV, Span1<float> EF,
                Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span1<float> BETV,
                Span1<float> BVU, Span1<float> /*XT*/, Span1<float> /*YT*/, Span1<float> /*XTT*/,
                Span1<float> /*YTT*/, Span2<double> /*XPLOT*/, Span2<double> /*YPLOT*/,
                int /*LDIM*/, const Text<32>& NAMAUS, int /*NSUP*/) {
    const Text<75> PROJ;
    SPEICH(s, 0, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, 0.0f, EF, BETF,
           BFU, EV, BETV, BVU, 0.0f, PROJ, NAMAUS, 0.0f, 0.0f, 0.0f, 0);
    if (s.einaus.KRW < 0) return;
    ITSCHR(s, 1);
    if (s.einaus.KRW < 0) return;
    if (s.steu.YJTV == 0) {
        LASTTV(s);
    } else {
        LASTKR(s);
    }
}
