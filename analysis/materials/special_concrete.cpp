// Special concrete: laws from the user's polynomials or from law fits, linear
// laws of special ultra-high-performance concrete, and the law curves of
// polynomial laws.
#include "analysis/materials/special_concrete.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/driver/record_io.hpp"
#include "analysis/driver/scroll.hpp"
#include "analysis/materials/strength_classes.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

// Coefficient k of a plain-strain law is (-1000)^k times coefficient k of the
// per-mille law (strain in per mille, compression positive).
constexpr float kPerMille[4] = {-1.0e3f, 1.0e6f, -1.0e9f, 1.0e12f};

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
        DAF = DIF;
        if (itrunc(10000.0f * std::fabs(EJ / col.EU - 1.0f)) <= 10) break;
    }
    return J;
}

}  // namespace

void BEKO_S(AnalysisState& s, float, float& GAMCS, float&, float& A0, float, float PHI, float,
            float, float, Span2<float>, Span2<float>, Span2<float>, Span2<float>, Span2<float>,
            Span2<float>, Span1<float>, Span1<float>, Span1<int>, Span1<int>, Span2<float>,
            Span1<char>, Span1<int>, Span1<float>, Span1<float>, Span1<float>, int KDIN, int,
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
