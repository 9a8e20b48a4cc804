// Special concrete: laws from the user's polynomials or from law fits, linear
// laws of special ultra-high-performance concrete, and the law curves of
// polynomial laws.
#include "analysis/materials/special_concrete.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/core/record_io.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/materials/law_fit.hpp"
#include "analysis/materials/strength_classes.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

// Coefficient k of a plain-strain law is (-1000)^k times coefficient k of the
// per-mille law (strain in per mille, compression positive).
constexpr float kPerMille[4] = {-1.0e3f, 1.0e6f, -1.0e9f, 1.0e12f};

// The fitted per-mille polynomial P (P(1) the constant term) as a law in plain strain.
void to_plain_strain(Span1<float> P, Arr1<float, 4>& law) {
    for (int k = 1; k <= 4; ++k) law(k) = kPerMille[k - 1] * P(k + 1);
}

// The limit strains of record Nr.5 leave a law without a strain range.
void refuse_zero_strains(AnalysisState& s) {
    s.units.write(s.einaus.KRW,
                  chapter_message(s,
                                  "(/,' ***> Fehlerhafte Daten bei Randverzerrungen',/,"
                                  "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.5    <***',/)"));
    SCROLL();
    flag_input_error(s);
}

// A law curve would need N points where the curves hold NDIM.
void refuse_point_count(AnalysisState& s, int N, int NDIM) {
    s.units.write(s.einaus.KRW,
                  fields::write("(/,25X,'***** Abbruch in POLYNOM *****',/,"
                                "25X,'DIMENSIONIERUNG WIRD ÜBERSCHRITTEN !!!',/,"
                                "25X,'VORHANDEN  N =',I4,'    ZULÄSSIG  NDIM =',I4,/)",
                                {N, NDIM}));
    SCROLL();
    flag_input_error(s);
}

// One column of POLYNOM: the per-mille polynomial c over 0 .. EU (per mille,
// positive) with the peak strain E1 as a point of its own.
struct PolyColumn {
    const Arr1<float, 4>* c;
    float E1;
    float EU;
    int ND;  // number of steps
};

PolyColumn poly_column(const Arr1<float, 4>& c, float peak, float end) {
    PolyColumn col{&c, std::fabs(1000.0f * peak), std::fabs(1000.0f * end), 0};
    col.ND = nint(col.EU * 10.0f);
    return col;
}

float poly_value(const Arr1<float, 4>& c, float x) {
    return c(1) * x + c(2) * x * x + c(3) * x * x * x + c(4) * x * x * x * x;
}

// Walks the points of a column and returns their number; writes them into
// column `k` of the curves only when `write` is set (the count is known first).
// Counting stops beyond kMaxCount points: more cannot be reported, and an absurd
// end strain would otherwise stall the walk once the step no longer changes the
// single-precision strain.
constexpr int kMaxCount = 9999;

int sample_column(const PolyColumn& col, Span2<float> XZZ, Span2<float> YZZ, int k, bool write) {
    const Arr1<float, 4>& c = *col.c;
    int J = 1;
    auto put = [&](float x) {
        if (write) {
            XZZ(J, k) = x;
            YZZ(J, k) = poly_value(c, x);
        }
    };
    put(0.0f);
    const float DEPS = col.EU / static_cast<float>(col.ND);
    float EJ = 0.0f;
    float DAF = 0.0f;
    for (;;) {
        EJ = std::min(EJ + DEPS, col.EU);
        // A step within about 0.1 % of the peak counts as the peak itself.
        float DIF = EJ - col.E1;
        if (itrunc(10000.0f * std::fabs(col.E1 / EJ - 1.0f)) <= 10) DIF = 0.0f;
        if (DAF * DIF < 0.0f) {
            ++J;
            put(col.E1);
        }
        ++J;
        put(EJ);
        if (!write && J > kMaxCount) break;
        DAF = DIF;
        if (itrunc(10000.0f * std::fabs(EJ / col.EU - 1.0f)) <= 10) break;
    }
    return J;
}

}  // namespace

void BEKO_S(AnalysisState& s, float BN, float& GAMCS, float& EC, float& A0, float AE, float PHI,
            float AR, float AD, float AER, Span2<float> FLA, Span2<float> X1, Span2<float> Y1,
            Span2<float> PHIM, Span2<float> D1, Span2<float> D2, Span1<float> F, Span1<float> P,
            Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW, Span1<int> NZW,
            Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, int KDIN, int KSTW,
            Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV, int& DINPLO, int& IZ) {
    rec::SOBE& so = s.sobe;
    rec::WERK& w = s.werk;
    rec::DEHN& d = s.dehn;
    const float FKR = s.einh.FKR;

    GAMCS = 1.0f;
    s.bekl.IBW1 = itrunc(so.FCK);
    float CKL = 0.0f;
    int KL1 = 0;
    int KL2 = 0;
    C_KLASSE(s, so.FCK, CKL, KL1, KL2, s.bekl.IKLS);

    if (so.VS != 0.0f) {
        // The user's polynomials.
        w.BETP = -FKR * so.FCM * 100.0f;
        w.BETR = -FKR * so.FCK * 100.0f;
        A0 = 1.0f;
        if (KDIN == 0) A0 = std::min(1.0f, 0.8f + 0.2f * so.FCM / 88.0f);
        w.EB = FKR * so.ECM * A0 * 1.0e5f;
        w.GB = w.EB / (2.0f * s.steu.QDZ + 2.0f);
        for (int k = 1; k <= 4; ++k) {
            w.A(k) = kPerMille[k - 1] * so.AA(k);
            w.B(k) = kPerMille[k - 1] * so.BB(k);
        }
        if (PHI > 0.0f) {
            // Creep stretches the deformation law along the strain axis.
            float stretch = 1.0f;
            for (int k = 1; k <= 4; ++k) {
                stretch *= 1.0f + PHI;
                w.B(k) = w.B(k) / stretch;
            }
            d.EC1 = d.EC1 * (1.0f + PHI);
            d.EC1U = d.EC1U * (1.0f + PHI);
        }
        DINPLO = 6;
        POLYNOM(s, XZZ, YZZ, NXV, IZ);
        return;
    }

    // The laws are fitted; one fit through the law-fit driver.
    float ECM = 0.0f;
    auto fit = [&](int IW, int IO, int& KZP, float end, float& a, float b, float c, float& d,
                   float creep) {
        WGSAPP(s, s.steu.LWGS, IW, s.bekl.IBW, IO, KZP, end, a, b, c, d, A0, AE, creep, AR, AD, AER,
               GAMCS, FLA, X1, Y1, PHIM, D1, D2, F, P, ICOL, IROW, DUMY, KZW, NZW, XZW, EMT, EMS,
               ECM, XZZ, YZZ, NXV, IZ);
    };
    for (int i = 1; i <= s.dimx.IODIM; ++i) XZW(i) = 0.0f;
    // The limit strains of record Nr.5 in per mille, compression positive.
    const float E1 = -1000.0f * d.EC1;
    const float E1U = -1000.0f * d.EC1U;
    const float E2 = -1000.0f * d.EC2;
    const float E2U = -1000.0f * d.EC2U;
    const float HZ = so.HOZ == 0.0f ? 2.0f : so.HOZ;
    int IO = 5;
    // The laws are sampled in steps of 0.1 per mille between the origin and these
    // strains, which record Nr.5 must give in compression. The strains of the
    // ultimate state are not needed where that law is the nonlinear law too.
    const bool nonlinear_ultimate = BN <= -1000.0f && KDIN != 0 && KSTW == 2;
    for (float e : {E1, E1U, nonlinear_ultimate ? E1 : E2, nonlinear_ultimate ? E1U : E2U}) {
        if (nint(10.0f * e) < 1) {
            refuse_zero_strains(s);
            return;
        }
    }

    if (BN <= -1000.0f) {
        // New standards: the nonlinear law for structural analysis through the
        // origin, 0.1 per mille and the peak strain.
        s.bekl.IBW = itrunc(1000.0f * so.FCK);
        XZW(2) = 0.1f;
        XZW(3) = E1;
        XZW(4) = E1U;
        int KZP = 3;
        float D = 1.0f;
        EC = so.ECM;
        float CC = 0.0f;
        if (KDIN == 0) {
            DINPLO = 3;
            if (so.FCK >= 55.0f) GAMCS = 1.0f / (1.1f - so.FCK / 500.0f);
        } else {
            DINPLO = 4;
            if (so.VA == 0.0f) so.VA = 1.05f;
            CC = so.VA;
        }
        IZ = 1;
        fit(0, IO, KZP, E1U, EC, E1, CC, D, PHI);
        to_plain_strain(P, w.B);

        w.BETP = -FKR * so.FCM * 100.0f;
        w.BETR = -FKR * so.FCK * 100.0f;
        w.EB = FKR * ECM * 1.0e5f;
        w.GB = w.EB / (2.0f * s.steu.QDZ + 2.0f);
        d.EC1 = d.EC1 * (1.0f + PHI);
        d.EC1U = d.EC1U * (1.0f + PHI);

        if (KDIN != 0 && KSTW == 2) {
            // The ultimate-state law as the nonlinear law with f_cd.
            D = -1.0f;
            IZ = IZ + 1;
            fit(0, IO, KZP, E1U, EC, E1, CC, D, PHI);
            to_plain_strain(P, w.A);
            d.EC2U = d.EC1U;
            d.EC2 = d.EC1;
            return;
        }
        // The parabola-rectangle law through the origin and 0.1 per mille.
        KZP = 2;
        IZ = IZ + 1;
        float a = 1.0f;
        float dd = 1.0f;
        fit(3, IO, KZP, E2U, a, E2, HZ, dd, 0.0f);
        to_plain_strain(P, w.A);
        return;
    }

    // Old standard: Grasser's hyperbola through the origin, the peak and the limit
    // strain, with the factors a, b, c of record Nr.4.1.
    DINPLO = 5;
    s.bekl.IBW = itrunc(so.FCM - 5.0f);
    XZW(2) = E1;
    XZW(3) = E1U;
    int KZP = 3;
    EC = so.VA;
    if (so.VB == 0.0f) so.VB = -0.2066f;
    for (int k = 1; k <= 4; ++k) so.BB(k) = so.VB;
    float D = 1.0f;
    IZ = 1;
    fit(1, IO, KZP, E1U, EC, so.BB(1), so.VC, D, PHI);
    to_plain_strain(P, w.B);
    w.BETP = -FKR * so.FCM * 100.0f;
    w.BETR = -FKR * so.FCK * 100.0f;
    w.EB = FKR * so.ECM * 1.0e5f;
    w.GB = w.EB / (2.0f * s.steu.QDZ + 2.0f);

    // The parabola-rectangle law as a cubic through the origin.
    IO = 4;
    KZP = 1;
    EC = 1.0f;
    D = 1.0f;
    IZ = IZ + 1;
    fit(3, IO, KZP, E2U, EC, E2, HZ, D, PHI);
    for (int k = 1; k <= 3; ++k) w.A(k) = kPerMille[k - 1] * P(k + 1);
    w.A(4) = 0.0f;
}

void BEKO_U(AnalysisState& s, float& EC, float PHI, float& GCS, Span2<float> XZZ, Span2<float> YZZ,
            Span1<int> NXV, int& DINPLO, int& IZ) {
    rec::SOBE& so = s.sobe;
    rec::WERK& w = s.werk;
    const rec::DEHN& d = s.dehn;

    GCS = 1.0f;
    IZ = 1;
    DINPLO = 7;
    so.FCK = so.FCM - 12.0f;
    s.bekl.IBW1 = itrunc(so.FCK);
    s.bekl.IKLS = 16;
    for (int k = 2; k <= 4; ++k) {
        w.A(k) = 0.0f;
        w.B(k) = 0.0f;
        so.AA(k) = 0.0f;
        so.BB(k) = 0.0f;
    }

    if (so.ECM <= 0.0f) {
        so.ECM = 20.8f * std::pow(so.FCM / 10.0f, 0.3f);
        so.VA = 1.0f;  // modulus by formula
    } else {
        so.VA = 0.0f;
    }
    EC = so.ECM;

    if (so.VS == 0.0f) {
        // Both laws reach the strength at their strain: the ultimate law at
        // eps_c2u, the deformation law at eps_c2 stretched by creep.
        const float e_u = d.EC2U;
        const float e_d = d.EC2 * (1.0f + PHI);
        if (e_u == 0.0f || e_d == 0.0f) {
            refuse_zero_strains(s);
            return;
        }
        w.A(1) = 1.0f / e_u;
        w.B(1) = 1.0f / e_d;
        so.AA(1) = -0.001f / e_u;
        so.BB(1) = -0.001f / e_d;
    } else {
        w.A(1) = -1000.0f * so.AA(1);
        w.B(1) = -1000.0f * so.BB(1);
    }

    w.BETP = -s.einh.FKR * so.FCM * 100.0f;
    w.BETR = -s.einh.FKR * so.FCK * 100.0f;
    w.EB = s.einh.FKR * EC * 1.0e5f;
    w.GB = w.EB / (2.0f * s.steu.QDZ + 2.0f);
    POLYNOM(s, XZZ, YZZ, NXV, IZ);
}

void POLYNOM(AnalysisState& s, Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV, int& IZ) {
    const rec::DEHN& d = s.dehn;
    const PolyColumn cols[2] = {poly_column(s.sobe.BB, d.EC1, d.EC1U),
                                poly_column(s.sobe.AA, d.EC2, d.EC2U)};
    for (const PolyColumn& c : cols) {
        if (c.ND < 1) {
            refuse_zero_strains(s);
            return;
        }
    }
    for (const PolyColumn& c : cols) {
        const int N = sample_column(c, XZZ, YZZ, 1, false);
        if (N > XZZ.rows()) {
            refuse_point_count(s, N, XZZ.rows());
            return;
        }
    }
    for (int k = 1; k <= 2; ++k) NXV(k) = sample_column(cols[k - 1], XZZ, YZZ, k, true);
    IZ = 2;
}
