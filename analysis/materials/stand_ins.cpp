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

void set_modulus(AnalysisState& s, float EC) {
    s.werk.EB = s.einh.FKR * EC * 1.0e5f;
    s.werk.GB = s.werk.EB / (2.0f * s.steu.QDZ + 2.0f);
}

// Reads one block of a reader; reports a failure with the reader's message.
bool read_block(AnalysisState& s, std::string_view format, const fields::Targets& targets,
                std::string_view message, const EchoLayout& layout) {
    platform::DataFile& f = data_file(s);
    const platform::ReadResult r = platform::read_record(f, format, targets);
    if (r.status == platform::ReadStatus::Ok) return true;
    report_read_failure(s, f, r, chapter_message(s, message), layout);
    return false;
}

// Targets y, z (and d) of bars first..n, in file order.
fields::Targets bar_targets(int n, Span1<float> X, Span1<float> Y, Span1<float>* D) {
    fields::Targets t;
    for (int i = 1; i <= n; ++i) {
        t.emplace_back(&X(i));
        t.emplace_back(&Y(i));
        if (D) t.emplace_back(&(*D)(i));
    }
    return t;
}

constexpr std::string_view kBarsOneSection =
    "(/,' ***> Fehlerhafte Koordinaten  oder Durchmesser',/,'      bei schlaffer Bewehrung',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.7',7X,'<***',/)";
constexpr std::string_view kBarsStart =
    "(/,' ***> Fehlerhafte Koordinaten oder Durchmesser bei',/,"
    "'      schlaffer Bewehrung im Anfangsquerschnitt',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.7',10X,'<***',/)";
constexpr std::string_view kBarsMid =
    "(/,' ***> Fehlerhafte Koordinaten bei',/,'      schlaffer Bewehrung im Mittelquerschnitt',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.7',9X,'<***',/)";
constexpr std::string_view kBarsEnd =
    "(/,' ***> Fehlerhafte Koordinaten bei',/,'      schlaffer Bewehrung im Endquerschnitt',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.7',6X,'<***',/)";
constexpr std::string_view kTendons =
    "(/,' ***> Fehlerhafte Koordinaten, Fläche oder Vorspann','kraft',/,"
    "'      der vorgespannten Bewehrung',/,6X,'siehe Benutzeranleitung Kap.',I2,',Nr.8',17X,"
    "'<***',/)";
constexpr std::string_view kLossFactor =
    "(/,' ***> Fehlerhafte Eingabe der Spannkraftverlustes ','infolge C+S+R',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.8',19X,'<***',/)";
constexpr std::string_view kGroupEnd =
    "(/,' ***> Fehlerhafte Angabe bei der Anzahl der vorstehen','den Bewehrung',/,"
    "6X,'Die Zahl muss eine INTEGER-Zahl sein',' !!!',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,', nach Nr.8',20X,'<***',/)";
constexpr std::string_view kGroupValues =
    "(/,' ***> Fehlerhafte Eingabe von E-Modul, Fliess- und',/,"
    "'      Bruchspannung der vorstehenden Bewehrung',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,', nach Nr.8    <***',/)";
constexpr std::string_view kGroupOrder =
    "(//,' ***> FEHLER bei unterschiedlicher E-MODUL EINGABE ','der BEWEHRUNGEN <***',/,"
    "6X,'Angabe der Stabnummern muss in',' aufsteigender Reihenfolge sein',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,', nach Nr.8',/)";

}  // namespace

// ---------------------------------------------------------------- concrete classes

void BEKOAP(AnalysisState& s, float, int, float& GAMCS, float& EC, float&, float, float, float,
            float, float, Span2<float>, Span2<float>, Span2<float>, Span2<float>, Span2<float>,
            Span2<float>, Span1<float>, Span1<float>, Span1<int>, Span1<int>, Span2<float>,
            Span1<char>, Span1<int>, Span1<float>, Span1<float>, Span1<float>, int, int,
            Span2<float>, Span2<float>, Span1<int>, int&) {
    GAMCS = 1.0f;
    EC = stand_in_modulus(EC);
    set_modulus(s, EC);
}

void BEKO_S(AnalysisState& s, float, float& GAMCS, float& EC, float&, float, float, float, float,
            float, Span2<float>, Span2<float>, Span2<float>, Span2<float>, Span2<float>,
            Span2<float>, Span1<float>, Span1<float>, Span1<int>, Span1<int>, Span2<float>,
            Span1<char>, Span1<int>, Span1<float>, Span1<float>, Span1<float>, int, int,
            Span2<float>, Span2<float>, Span1<int>, int&, int&) {
    GAMCS = 1.0f;
    EC = stand_in_modulus(EC);
    set_modulus(s, EC);
}

void BEKO_U(AnalysisState& s, float& EC, float, float& GCS, Span2<float>, Span2<float>, Span1<int>,
            int&, int&) {
    GCS = 1.0f;
    EC = stand_in_modulus(EC);
    set_modulus(s, EC);
}

void UHFB(AnalysisState&, float& EC, float, float& GAMC) {
    GAMC = 1.0f;
    EC = stand_in_modulus(EC);
}

void POLYNOM(AnalysisState&, Span2<float>, Span2<float>, Span1<int>, int&) {}

// ---------------------------------------------------------------- echo and readers

void BQAUSG(AnalysisState& s, int, Span1<float>, Span1<float>, Span1<float>, Span1<float>) {
    // The echo begins on a new page of the result report.
    SEITNR(s);
    s.aldi.DHKR = 0.0f;
    s.aldi.ZLKR = 0.5f;
}

void BEWSLF(AnalysisState& s, int, int NF, int NH, Span1<float> XF, Span1<float> YF,
            Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XFE,
            Span1<float> YFE) {
    if (NH == 0) {
        if (!read_block(s, "(6F10.0)", bar_targets(NF, XF, YF, &DE), kBarsOneSection,
                        kEchoIndented))
            return;
        for (int i = 1; i <= NF; ++i) {
            XFA(i) = XF(i);
            YFA(i) = YF(i);
        }
    } else {
        if (!read_block(s, "(6F10.0)", bar_targets(NF, XFA, YFA, &DE), kBarsStart, kEchoIndented))
            return;
        if (!read_block(s, "(8F10.0)", bar_targets(NF, XF, YF, nullptr), kBarsMid, kEchoIndented))
            return;
        bool end_given = false;
        if (NH > 1) {
            if (!read_block(s, "(8F10.0)", bar_targets(NF, XFE, YFE, nullptr), kBarsEnd,
                            kEchoIndented))
                return;
            for (int i = 1; i <= NF && !end_given; ++i)
                end_given = XFE(i) != 0.0f || YFE(i) != 0.0f;
        }
        if (NH >= 1 && !end_given) {
            for (int i = 1; i <= NF; ++i) {
                XFE(i) = XFA(i);
                YFE(i) = YFA(i);
            }
        }
    }
    for (int i = 1; i <= NF; ++i) FE(i) = s.steu.PI * DE(i) * DE(i) * 2.5e-7f;
}

void BEWSPN(AnalysisState& s, int, int NV, int, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, Span1<float>, Span1<float>, int KPHI, float& FCSR) {
    FCSR = 0.0f;
    fields::Targets t;
    for (int i = 1; i <= NV; ++i) {
        t.emplace_back(&XV(i));
        t.emplace_back(&YV(i));
        t.emplace_back(&FV(i));
        t.emplace_back(&ZV(i));
    }
    if (!read_block(s, "(8F10.0)", t, kTendons, kEchoIndented)) return;
    if (KPHI != 0 && !read_block(s, "(F10.0)", {&FCSR}, kLossFactor, kEchoIndented)) return;
    for (int i = 1; i <= NV; ++i) FV(i) = FV(i) * 1.0e-4f;
}

void EMODEA(AnalysisState& s, int, int NANZ, Span1<int> NZ, Span1<float> EMOD, Span1<float> BETS,
            Span1<float> BETU, float&, float&, int KPHI) {
    platform::DataFile& f = data_file(s);
    int NA = 1;
    int J = 0;
    int NN = 0;
    do {
        platform::ReadResult r = platform::read_record(f, "(I10)", {&NN});
        if (r.status == platform::ReadStatus::Fault && KPHI != 0 && J == 0) {
            // A file without the loss-factor line: the line taken as the loss factor
            // was the first group end number, and the line that failed is the first
            // group values line. Read the group end number from that line again.
            f.back(2);
            r = platform::read_record(f, "(I10)", {&NN});
            if (r.status != platform::ReadStatus::Ok) {
                echo_faulty_line(s, f, kEchoPlain);
                SCROLL();
                flag_input_error(s);
                return;
            }
        }
        if (r.status != platform::ReadStatus::Ok) {
            report_read_failure(s, f, r, chapter_message(s, kGroupEnd), kEchoPlain);
            return;
        }
        if (NN <= 0 || NN > NANZ) NN = NANZ;
        if (NN < NA) {
            report_faulty_line(s, f, chapter_message(s, kGroupOrder), kEchoPlain);
            return;
        }
        if (!read_block(s, "(3F10.0)", {&EMOD(NN), &BETS(NN), &BETU(NN)}, kGroupValues, kEchoPlain))
            return;
        if (BETU(NN) == 0.0f || BETU(NN) < BETS(NN)) BETU(NN) = BETS(NN);
        for (int i = NA; i < NN; ++i) {
            EMOD(i) = EMOD(NN);
            BETS(i) = BETS(NN);
            BETU(i) = BETU(NN);
        }
        ++J;
        NZ(J) = NN;
        NA = NN + 1;
    } while (NN < NANZ);
}

// ---------------------------------------------------------------- standard sequences

void D1045N(AnalysisState& s, int NH, Span1<int> NZ, float BN, float ALFA, float ALFM, float GCS,
            int KEC, float EC, float ALFI, float ALFE, float PHIEFF, Span1<float> XF,
            Span1<float> YF, Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
            Span1<float> XFE, Span1<float> YFE, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, Span1<float> XVM, Span1<float> YVM, float& FCSR, Span1<float> EF,
            Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span2<float> BETV,
            Span1<float> BVU, int KDIN, int KPHI) {
    BETON(s, BN, ALFA, ALFM, GCS, KEC, EC, ALFI, ALFE, PHIEFF, KDIN);
    EF(1) = 0.0f;
    EV(1) = 0.0f;
    if (s.dims.NF > 0) {
        BEWSLF(s, s.dims.NFD, s.dims.NF, NH, XF, YF, FE, DE, XFA, YFA, XFE, YFE);
        if (s.einaus.KRW < 0) return;
        NZ(1) = 1;
        EMODEA(s, s.dims.NFD, s.dims.NF, NZ, EF, BETF, BFU, s.dehn.EPSFSU, s.dehn.EPSFSV, 0);
        if (s.einaus.KRW < 0) return;
    }
    if (s.dims.NV <= 0) return;
    BEWSPN(s, s.dims.NVD, s.dims.NV, s.dims.ND, XV, YV, FV, ZV, XVM, YVM, KPHI, FCSR);
    if (s.einaus.KRW < 0) return;
    NZ(1) = 2;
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
        NZ(1) = 0;
        EMODEA(s, s.dims.NFD, s.dims.NF, NZ, EF, BETF, BFU, s.dehn.EPSFSU, s.dehn.EPSFSV, 0);
        if (s.einaus.KRW < 0) return;
    }
    if (s.dims.NV <= 0) return;
    float FCSR = 0.0f;
    BEWSPN(s, s.dims.NVD, s.dims.NV, s.dims.ND, XV, YV, FV, ZV, XVM, YVM, 0, FCSR);
    if (s.einaus.KRW < 0) return;
    NZ(1) = 0;
    EMODEA(s, s.dims.NVD, s.dims.NV, NZ, EV, BETV.col(2), BVU, s.dehn.EPSFVU, s.dehn.EPSFVV, 0);
}

// ---------------------------------------------------------------- calculation and plots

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
