// Temporary stand-ins: final names and arguments, doing only what reading the
// data file and running the dialogue need. The readers consume their lines and
// report faulty ones; the class routines leave a positive modulus so that the
// example goes on to its load cases; the rest does nothing.
#include "analysis/materials/stand_ins.hpp"

#include <string>
#include <vector>

#include "analysis/driver/paging.hpp"
#include "analysis/driver/record_io.hpp"
#include "analysis/driver/scroll.hpp"
#include "platform/fields.hpp"

namespace {

// Modulus in 10^3 N/mm^2 that the class stand-ins use when the concrete line
// asks for the formula or the table value.
constexpr float kStandInModulus = 30.0f;

float stand_in_modulus(float EC) {
    return EC == 0.0f || EC == 1.0f ? kStandInModulus : EC;
}

// EC must already be a real modulus, not a code. FKR scales it to the force unit per m^2, and the
// shear modulus follows from isotropic elasticity, G = E / (2 (1 + QDZ)). With FKR 1, QDZ 0.2 and
// EC 30, EB is 3.0e6 and GB is 1.25e6.
void set_modulus(AnalysisState& s, float EC) {
    s.werk.EB = s.einh.FKR * EC * 1.0e5f;
    s.werk.GB = s.werk.EB / (2.0f * s.steu.QDZ + 2.0f);
}

}  // namespace

// ---------------------------------------------------------------- concrete classes

void BEKO_S(AnalysisState& s, float, float& GAMCS, float& EC, float&, float, float, float, float,
            float, Span2<float>, Span2<float>, Span2<float>, Span2<float>, Span2<float>,
            Span2<float>, Span1<float>, Span1<float>, Span1<int>, Span1<int>, Span2<float>,
            Span1<char>, Span1<int>, Span1<float>, Span1<float>, Span1<float>, int, int,
            Span2<float>, Span2<float>, Span1<int>, int&, int&) {
    GAMCS = 1.0f;
    // EC is input and output: the code is replaced before set_modulus runs, since a code of 0
    // would otherwise give EB and GB of 0.
    EC = stand_in_modulus(EC);
    set_modulus(s, EC);
}

// WERK receives only EB and GB; the law curves, DINPLO and IZ keep the caller's values.
void BEKO_U(AnalysisState& s, float& EC, float, float& GCS, Span2<float>, Span2<float>, Span1<int>,
            int&, int&) {
    GCS = 1.0f;
    EC = stand_in_modulus(EC);
    set_modulus(s, EC);
}

// Unlike BEKO_S and BEKO_U, this leaves WERK alone, so EB and GB are not set here.
void UHFB(AnalysisState&, float& EC, float, float& GAMC) {
    GAMC = 1.0f;
    EC = stand_in_modulus(EC);
}

void POLYNOM(AnalysisState&, Span2<float>, Span2<float>, Span1<int>, int&) {}

// ---------------------------------------------------------------- standard sequences

void D1045N(AnalysisState& s, int NH, Span1<int> NZ, float BN, float ALFA, float ALFM, float GCS,
            int KEC, float EC, float ALFI, float ALFE, float PHIEFF, Span1<float> XF,
            Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
            Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, float& FCSR, Span1<float> EF,
            Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span2<float> BETV,
            Span1<float> BVU, int KDIN, int KPHI) {
    BETON(s, BN, ALFA, ALFM, GCS, KEC, EC, ALFI, ALFE, PHIEFF, KDIN);
    // Cleared before the branches, so that a section without bars or tendons still has a defined
    // first modulus.
    EF(1) = 0.0f;
    EV(1) = 0.0f;
    if (s.dims.NF > 0) {
        BEWSLF(s, s.dims.NFD, s.dims.NF, NH, XF, YF, FE, DE, XFA, YFA, XFE, YFE);
        // A negative KRW ends the sequence at once; the tendon steps would otherwise go on after a
        // failed bar input.
        if (s.einaus.KRW < 0) return;
        // NZ(1) carries the steel mode into EMODEA, which then overwrites NZ with the last element
        // number of each group. Mode 1 selects the factors SFSU and SFSV and the labels of
        // reinforcing steel.
        NZ(1) = 1;
        // KPHI is 0 for bars, which switches off EMODEA's step back for older files without the
        // loss-factor line.
        EMODEA(s, s.dims.NFD, s.dims.NF, NZ, EF, BETF, BFU, s.dehn.EPSFSU, s.dehn.EPSFSV, 0);
        if (s.einaus.KRW < 0) return;
    }
    if (s.dims.NV <= 0) return;
    BEWSPN(s, s.dims.NVD, s.dims.NV, s.dims.ND, XV, YV, FV, ZV, XVM, YVM, KPHI, FCSR);
    if (s.einaus.KRW < 0) return;
    // The mode must be set again: after bar groups ending at 4 and 10, NZ(1) would still hold 4.
    // Mode 2 selects SFVU, SFVV and the prestressing steel labels.
    NZ(1) = 2;
    // The yield stresses go to column 2 of BETV, the ultimate stresses to BVU.
    EMODEA(s, s.dims.NVD, s.dims.NV, NZ, EV, BETV.col(2), BVU, s.dehn.EPSFVU, s.dehn.EPSFVV, KPHI);
}

void BETON(AnalysisState&, float, float, float, float, int, float, float, float, float, int) {}

void FASERN(AnalysisState&) {}

void D1045A(AnalysisState& s, int NH, Span1<int> NZ, float, float, float, Span1<float> XF,
            Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
            Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, Span1<float> EF, Span1<float> BETF,
            Span1<float> BFU, Span1<float> EV, Span2<float> BETV, Span1<float> BVU) {
    EF(1) = 0.0f;
    EV(1) = 0.0f;
    if (s.dims.NF > 0) {
        BEWSLF(s, s.dims.NFD, s.dims.NF, NH, XF, YF, FE, DE, XFA, YFA, XFE, YFE);
        if (s.einaus.KRW < 0) return;
        // Mode 0 makes EMODEA use the tendon factors for bars too, print the Beta,s lines and stay
        // out of the uniform safety factor branch.
        NZ(1) = 0;
        EMODEA(s, s.dims.NFD, s.dims.NF, NZ, EF, BETF, BFU, s.dehn.EPSFSU, s.dehn.EPSFSV, 0);
        if (s.einaus.KRW < 0) return;
    }
    if (s.dims.NV <= 0) return;
    // BEWSPN needs a variable for this argument; its value ends with this routine, which has no
    // parameter to return it.
    float FCSR = 0.0f;
    BEWSPN(s, s.dims.NVD, s.dims.NV, s.dims.ND, XV, YV, FV, ZV, XVM, YVM, 0, FCSR);
    if (s.einaus.KRW < 0) return;
    // Set again because the bar call may have left group end numbers in NZ.
    NZ(1) = 0;
    EMODEA(s, s.dims.NVD, s.dims.NV, NZ, EV, BETV.col(2), BVU, s.dehn.EPSFVU, s.dehn.EPSFVV, 0);
}

// ---------------------------------------------------------------- calculation and plots

void PRUEF1(AnalysisState&, int& LTOP, int& KOPFST, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>) {
    // Both results get a defined 0, whatever the outline.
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

void BITVTO(AnalysisState&, int, int, int, int, int, int, int, int, Span1<float>, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
            Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span2<double>, Span2<double>,
            int, int, int) {}

void BILD2F(AnalysisState&, int, int, Span2<double>, Span2<double>, Span2<float>, Span2<float>,
            const Text<32>&, int, int, int, int, Span1<int>, int, int) {}

void VZ_ERL(AnalysisState&, int) {}

// Only the state flag changes: CTRL_MDI is 1 from here until close_result_frame sets it back to 0.
void open_result_frame(AnalysisState& s) {
    s.contrl.CTRL_MDI = 1;
}

void close_result_frame(AnalysisState& s) {
    s.contrl.CTRL_MDI = 0;
}
