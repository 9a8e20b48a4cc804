// The existing-data driver: the correction dialogue, the dead load asked when an
// analysis data set becomes one of the sibling program, the writer, the
// old-standard flag, and the iteration limits and load cases of the target program.
#include "input/driver/existing_data_set.hpp"

#include <cmath>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/driver/correction.hpp"
#include "input/driver/iteration_limits.hpp"
#include "input/driver/writer.hpp"
#include "input/materials/loads.hpp"
#include "platform/fields.hpp"
#include "platform/text.hpp"

namespace {

// No data file is read while the load editor of a switched data set runs; the
// sign of NDE comes back however the editor is left.
class NoInputFile {
public:
    explicit NoInputFile(InputState& s) : s_(s) { s_.einaus.NDE = -s_.einaus.NDE; }
    ~NoInputFile() { s_.einaus.NDE = -s_.einaus.NDE; }
    NoInputFile(const NoInputFile&) = delete;
    NoInputFile& operator=(const NoInputFile&) = delete;

private:
    InputState& s_;
};

void load_editor(InputState& s) {
    if (s.steu.YJTV == 0) {
        LASTTV(s);
    } else {
        LASTKR(s);
    }
}

}  // namespace

void DVKTVN_ALT(InputState& s, float& BN, int& NH, Span1<int> NZ, Span1<int> NN, Span1<float> XB,
                Span1<float> YB, Span1<float> XBA, Span1<float> YBA, Span1<float> XF,
                Span1<float> YF, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
                Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV, float& FCSR,
                Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
                Span1<float> BETV, Span1<float> BVU, Span1<float> XT, Span1<float> YT,
                Span1<float> XTT, Span1<float> YTT, Text<75>& PROJ, Span2<double> XPLOT,
                Span2<double> YPLOT, int LDIM, const Text<32>& NAMAUS, float& EC, float& PHIEFF,
                float& ALFE, int& KDIN, int& NSUP, int KORR, int KWEX) {
    rec::STEU& st = s.steu;
    if (KORR == 0) {
        DVKTVN(s, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, FCSR, EF, BETF,
               BFU, EV, BETV, BVU, XT, YT, XTT, YTT, NH, BN, PROJ, XPLOT, YPLOT, LDIM, EC, PHIEFF,
               ALFE, KDIN, NSUP);
        if (s.einaus.KRW < 0) return;
    }

    // An analysis data set becoming one of the sibling program needs its dead load.
    if (st.YJTV == 0 && KORR == 1 && KWEX == 1 && st.GBET == 0.0f) {
        input::say_lines(s, {"", " --> Änderungen bei den Lastangaben:",
                             "     Es ist KEINE Eigenlast des Stahlbetons angegeben !!"});
        input::ask_numbers(
            s,
            {"",
             " Eigenlast des Stahlbetons in [" + platform::utf8_substr(s.einh.NDK.str(), 0, 2) +
                 "/m^3] eingeben :",
             fields::line("(' (siehe Eingabe-Beschreibung Kap.',I2,',Nr.4)')", {st.KPNR}),
             " Bei Eingabe von 0. wird ohne Eigenlast gerechnet - Eingabe :>"},
            "(F10.0)", {&st.GBET});
        SCROLL();
    }

    // The beam shape chosen in the correction of a sibling program's data set.
    if (st.YJTV == 1 && KORR == 0) NH = st.NEUNH();

    SPEICH(s, NH, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, FCSR, EF, BETF,
           BFU, EV, BETV, BVU, BN, PROJ, NAMAUS, EC, PHIEFF, ALFE, KDIN);
    if (s.einaus.KRW < 0 || s.held != InputState::Held::None) return;
    st.LZ() = std::fabs(BN) < 1000.0f ? 1 : 0;

    if (KORR == 1 && KWEX == 1) {
        // The old file's limits and loads belong to the other program.
        st.YJTV = st.YJTV == 0 ? 1 : 0;
        ITSCHR(s, 1);
        if (s.einaus.KRW < 0 || s.held != InputState::Held::None) return;
        const NoInputFile guard(s);
        load_editor(s);
    } else {
        ITSCHR(s, 0);
        if (s.einaus.KRW < 0 || s.held != InputState::Held::None) return;
        load_editor(s);
    }
}
