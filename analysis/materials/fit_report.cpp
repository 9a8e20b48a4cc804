// Report of one polynomial approximation of a concrete stress-strain law.
#include "analysis/materials/fit_report.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "analysis/core/paging.hpp"
#include "platform/fields.hpp"

namespace {

// Names of the laws by law number 1 to 3.
const std::array<std::string, 3> kVERL{"GRASSER-HYPERBEL", "BILINEAR        ", "PARABEL-RECHTECK"};

const std::string& law_name(int IW) {
    if (IW < 1 || IW > 3) platform::throw_bad_index("VERL", IW, 3);
    return kVERL[static_cast<std::size_t>(IW - 1)];
}

// Heading of an old-standard class (Grasser's hyperbola or parabola-rectangle).
constexpr const char* kH1 =
    "(8X,'POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER',' FORM ',A16/8X,66('=')//"
    "6X,'Konstanten des Werkstoffgesetzes',5X,'A =',1P,E13.5,'   B =',E13.5/"
    "6X,'für   BETA =',I4,1X,A8,12X,'C =',E13.5,'   D =',E13.5/)";

// Headings of the nonlinear law: mean law of DIN 1045-1 or DIN EN 1992-1-1 (the
// factor is 1/alpha,i or k), and the reduced laws of the uniform safety factor.
constexpr const char* kH2H4 =
    "(8X,'POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER FORM ',A16/8X,66('=')/"
    "8X,'Konstanten des Werkstoffgesetzes für',' Klasse  C',I3,'/',I3,1X,A8/"
    "8X,'fck =',F6.2,3X,'  alfa,E =',F6.2,5X,'Ec0m =',F6.2,5X,'EPSc1 =',F6.3/"
    "8X,'fcm =',F6.2,3X,'  Faktor =',F6.3,6X,'Ecm =',F6.2,4X,'EPSc1u =',F6.3/"
    "9X,'fc =',F6.2,5X,'alfa,i =',F6.3,7X,'Ec =',F6.2,5X,'1+phi =',F6.3/)";
constexpr const char* kH3 =
    "(8X,'POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER FORM ',A16/8X,66('=')/"
    "8X,'Konstanten des Werkstoffgesetzes für',' Klasse  C',I3,'/',I3,1X,A8/"
    "8X,'fck =',F6.2,3X,'  alfa,E =',F6.2,5X,'Ec0R =',F6.2,5X,'EPSc1 =',F6.2/"
    "8X,'fcm =',F6.2,3X,'  alfa,R =',F6.2,5X,'Ec0m =',F6.2,4X,'EPSc1u =',F6.2/"
    "8X,'fcR =',F6.2,3X,'  alfa,D =',F6.2,2X,'alfa,ER =',F6.3,'  gamma,c´ =',F6.3/)";
constexpr const char* kH5 =
    "(8X,'POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER FORM ',A16/8X,66('=')/"
    "8X,'Konstanten des Werkstoffgesetzes für',' Klasse  C',I3,'/',I3,1X,A8/"
    "8X,'fck =',F6.2,3X,' alfa,ER =',F6.2,5X,'Ec0R =',F6.2,5X,'EPSc1 =',F6.2/"
    "8X,'fcm =',F6.2,3X,'  alfa,R =',F6.2,5X,'Ec0m =',F6.2,4X,'EPSc1u =',F6.2/"
    "8X,'fcR =',F6.2,3X,'  alfa,D =',F6.2,6X,'Ecm =',F6.2,4X,'alfa,E =',F6.2/)";

// Heading of Grasser's hyperbola or the linear law of a new-standard class.
constexpr const char* kH6 =
    "(8X,'POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ ','DER FORM ',A16/8X,66('=')//"
    "6X,'Konstanten des Werk','stoffgesetzes    a =',1P,E13.5,'   b =',E13.5/"
    "6X,'für Klasse  C',I3,'/',I3,1X,A8,7X,'c =',E13.5,'   d =',E13.5/"
    "57X,'1+phi =',0P,F7.3/)";

// Heading of the parabola-rectangle law of a new-standard class.
constexpr const char* kH7 =
    "(8X,'POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ ','DER FORM ',A16/8X,66('=')//"
    "8X,'Konstanten des Werk','stoffgesetzes     für Klasse  C',I3,'/',I3,1X,A8/"
    "8X,'fc =',F6.2,'   EPSc2 =',F6.2,'  EPSc2u =',F6.2,'   fcu =',F5.2,'   d =',F5.2/"
    "62X,'1+phi =',F6.3/)";

constexpr const char* kT1 =
    "(10X,'I',9X,'EPS(I)',8X,'SIG(I)',7X,'POLYNOM',5X,'ABWEICHUNG in 0/0'/)";
constexpr const char* kT2 = "(I11,1X,A1,1P,3E14.3,3X,E14.3)";
constexpr const char* kT3None = "(/8X,'(KEIN ZWANGSPUNKT)')";
constexpr const char* kT3 =
    "(/8X,'( Zwangspunkte sind mit  Z  ','gekennzeichnet , Anzahl =',I3,' )')";
constexpr const char* kT4 =
    "(/8X,'EINHEITSKOEF','FIZIENTEN DER FUNKTION S = A1 + A2*E + A3*E^2 + A4*E^3 ...'/)";
constexpr const char* kT5 = "(8X,'Koeffizient der Basisfunktion NR.',I3,' ...',1P,E15.7)";
constexpr const char* kT6Old =
    "(10X,'VERGLEICH DER FLÄCHENBERECH','NUNG FÜR  BETA =',I4,1X,A8/10X,56('=')/)";
constexpr const char* kT6New =
    "(8X,'VERGLEICH DER FLÄCHENBERECH','NUNG FÜR  KLASSE  C',I3,'/',I3,1X,A8/8X,61('=')/)";
constexpr const char* kT7 =
    "(10X,'I',4X,'EPS(I)',6X,'Fläche SIGMA   Fläche POLYNOM   ','Abweichung in 0/0'/)";
constexpr const char* kT8 = "(I11,1P,E11.3,2E16.3,E17.3)";

}  // namespace

void AUSGAB(AnalysisState& s, int N1, int IO, int K, int /*NDIM*/, int /*IODIM*/, int ND,
            int /*NZ*/, Span1<const float> EPS, Span1<const float> SIG, Span1<const float> F,
            Span2<const float> FLA, Span1<const float> /*EMT*/, Span1<const float> /*EMS*/,
            Span1<const float> P, Span2<const float> D1, Span1<const char> KZW, int IW, int IBW,
            std::string_view EINH, int /*M*/, int /*MDW*/, float A, float B, float C, float D,
            float A0, float EPSEND, float /*SIGSEK*/, float /*ESK*/, float /*SSEKGR*/,
            float /*EGR*/, float /*ESGRM*/, float /*EPOGRM*/, float /*EPOSK*/, float /*SKAL*/,
            float ECM, float EC0, float EC, float ALFAE, float ALFAR, float ALFAD, float ALFAER,
            float FC, float FCK, float FCM, float GAMCS, float PHI, int IWA) {
    auto& io = s.einaus;
    const int NDA = io.NDA;
    const std::string unit(EINH);
    auto write = [&](const char* format, const fields::Values& values = {}) {
        s.units.write(NDA, fields::write(format, values));
    };

    // Class numbers fck and cube strength of a new-standard class code.
    int IBW1 = 0;
    int IBW2 = 0;
    if (IBW >= 1000) {
        const int IQ = IBW <= 9999 ? 100 : 1000;
        IBW1 = IBW / IQ;
        IBW2 = IBW - IBW1 * IQ;
    }

    // Heading and table head.
    page_test(s, N1 + 10);
    const float creep = 1.0f + PHI;
    if (IBW < 1000) {
        write(kH1, {law_name(IW), A, B, IBW, unit, C, D});
    } else if (IW == 0) {
        const std::string& name = law_name(1);
        switch (IWA) {
            case 0:
                write(kH2H4, {name, IBW1, IBW2, unit, FCK, ALFAE, EC0, B, FCM, 1.0f / A0, ECM,
                              EPSEND, FC, A0, EC, creep});
                break;
            case 1:
                write(kH3, {name, IBW1, IBW2, unit, FCK, ALFAE, EC0, B, FCM, ALFAR, EC, EPSEND, FC,
                            ALFAD, ALFAER, GAMCS});
                break;
            case 2:
                write(kH2H4, {name, IBW1, IBW2, unit, FCK, ALFAE, EC0, B, FCM, C, ECM, EPSEND, FC,
                              A0, EC, creep});
                break;
            default:
                write(kH5, {name, IBW1, IBW2, unit, FCK, ALFAER, EC0, B, FCM, ALFAR, EC, EPSEND, FC,
                            ALFAD, ECM, ALFAE});
                break;
        }
    } else if (IW == 1) {
        write(kH6, {law_name(IW), A, B, IBW1, IBW2, unit, C, D, creep});
    } else {
        write(kH7, {law_name(IW), IBW1, IBW2, unit, A, B, EPSEND, C, D, creep});
    }
    write(kT1);
    page_count(s, IW == 0 ? 9 : 8);

    // A table of one line per point: on the current page as far as it goes, the
    // rest after a new page header under the repeated table head. When no line
    // fits any more, the whole table goes to the next page; on the screen it is
    // never split.
    const bool screen = std::abs(io.NDA) == std::abs(io.KRW);
    auto table = [&](const char* head, const std::function<void(int)>& line) {
        int NA = 1;
        int NE = N1;
        if (!screen && io.KSU + N1 > io.KSGR) {
            NE = std::min(ND, N1);
            if (io.KSU + NE > io.KSGR) NE = io.KSGR - io.KSU;
            NE = std::max(NE, NA - 1);
        }
        for (int i = NA; i <= NE; ++i) line(i);
        page_count(s, NE - NA + 1);
        if (NE < N1) {
            NA = NE + 1;
            SEITNR(s);
            write(head);
            page_count(s, 2);
            for (int i = NA; i <= N1; ++i) line(i);
            page_count(s, N1 - NA + 1);
        }
    };

    table(kT1, [&](int i) {
        write(kT2, {i, std::string(1, KZW(i)), EPS(i), SIG(i), F(i), D1(1, i)});
    });

    // Constraint points.
    page_test(s, 2);
    if (K == 0) {
        write(kT3None);
    } else {
        write(kT3, {K});
    }
    page_count(s, 2);

    // Coefficients.
    page_test(s, IO + 3);
    write(kT4);
    for (int i = 1; i <= IO; ++i) write(kT5, {i, P(i)});
    page_count(s, IO + 3);

    // Comparison of the areas, always on a new page.
    SEITNR(s);
    if (IBW < 1000) {
        write(kT6Old, {IBW, unit});
    } else {
        write(kT6New, {IBW1, IBW2, unit});
    }
    write(kT7);
    page_count(s, 5);
    table(kT7, [&](int i) { write(kT8, {i, EPS(i), FLA(i, 1), FLA(i, 2), FLA(i, 3)}); });
}
