// The new standards' material editor.
#include "input/materials/new_standard_editor.hpp"

#include "input/geometry/bar_list.hpp"
#include "input/geometry/tendon_list.hpp"
#include "input/materials/fibres.hpp"
#include "input/materials/steel_groups.hpp"

// STAND-IN: only the steel step runs (bars and tendons listed, their steel groups
// asked, the prestress loss when creep is computed); the concrete dialogue is not
// there yet and the concrete values stay as the class entry left them.
void DINNEU(InputState& s, int NSUP, int NH, int NEUNF, int NEUNV, Span1<int> NZ, Span1<int> NN,
            float& BN, Span1<float> XF, Span1<float> YF, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
            float& FCSR, Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
            Span1<float> BETV, Span1<float> BVU, float& EC, float& PHIEFF, float& ALFE, int& KDIN) {
    (void)BN;
    (void)EC;
    (void)ALFE;
    (void)KDIN;
    rec::DIMS& dm = s.dims;
    const bool uniform = s.sich.SFR > 1.0f;
    if (NEUNF > 0) {
        BSBAUS(s, NH, NEUNF, XFA, YFA, DE, XF, YF);
        int LA = uniform ? -1 : 1;
        if (dm.NF > 0 && NSUP != 0 && s.einaus.NDE >= 0) {
            int NANZ = dm.NF;
            EMODKR(s, LA, dm.NFD, NANZ, NEUNF, NN, EF, BETF, BFU);
        } else {
            EMODUL(s, LA, dm.NFD, NEUNF, NN, EF, BETF, BFU);
        }
    }
    dm.NF = NEUNF;
    if (NEUNV > 0) {
        BVBAUS(s, NEUNV, XV, YV, FV, ZV);
        if (PHIEFF < 0.0f) FAKCSR(s, FCSR);
        int LA = uniform ? -2 : 2;
        if (dm.NV > 0 && NSUP != 0 && s.einaus.NDE >= 0) {
            int NANZ = dm.NV;
            EMODKR(s, LA, dm.NVD, NANZ, NEUNV, NZ, EV, BETV, BVU);
        } else {
            EMODUL(s, LA, dm.NVD, NEUNV, NZ, EV, BETV, BVU);
        }
    }
    dm.NV = NEUNV;
}
