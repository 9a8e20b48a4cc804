// One polynomial approximation of a concrete stress-strain law.
#include "analysis/materials/law_fit.hpp"

#include <cmath>
#include <cstdlib>

#include "analysis/materials/fit_report.hpp"
#include "analysis/materials/law_samples.hpp"
#include "analysis/materials/least_squares.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

void WGSAPP(AnalysisState& s, int LAUS, int IW, int IBW, int IO, int& K, float EPSEND, float& A,
            float B, float C, float& D, float& A0, float ALFAE, float PHI, float ALFAR, float ALFAD,
            float ALFAER, float& GAMCS, Span2<float> FLA, Span2<float> X1, Span2<float> Y1,
            Span2<float> PHIM, Span2<float> D1, Span2<float> D2, Span1<float> F, Span1<float> P,
            Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW, Span1<int> NZW,
            Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, float& ECM, Span2<float> XZZ,
            Span2<float> YZZ, Span1<int> NXV, int& IZ) {
    const int NDIM = s.dimx.NWDIM;
    const int IODIM = s.dimx.IODIM;
    const int MMDIM = s.dimx.MMDIM;

    // Samples of the law; the step count without creep is 10 per per mille.
    int ND = nint(10.0f * EPSEND);
    int N = 0;
    float EC0 = 0.0f;
    float EC = 0.0f;
    float FC = 0.0f;
    float FCK = 0.0f;
    float FCM = 0.0f;
    int IWA = -1;
    SIGEPS(s, NDIM, IODIM, N, K, IW, IBW, ND, X1.col(1), Y1.col(1), EMT, EMS, FLA.col(1), EPSEND, A,
           B, C, D, A0, XZW, ECM, EC0, EC, ALFAE, ALFAR, ALFAD, ALFAER, FC, FCK, FCM, GAMCS, PHI,
           IWA);
    if (K == 1) XZW(1) = 0.0f;

    // More points than the arrays hold: no fit, and the data file counts as faulty.
    if (N > NDIM) {
        s.units.write(s.einaus.KRW, fields::write("(/25X,'***** Abbruch in WGSAPP *****'/25X,"
                                                  "'DIMENSIONIERUNG WIRD ÜBERSCHRITTEN !!!'/25X,"
                                                  "'VORHANDEN  N =',I4,'    ZULÄSSIG  NDIM =',I4/)",
                                                  {N, NDIM}));
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return;
    }

    // The law must be defined at every sample, its area included, and give a
    // compressive stress up to its peak strain: factors that put a pole into the
    // strain range, or turn the law to tension on its rising branch, leave no law
    // to compute with, and the material reader refuses them. A descending branch
    // that falls below zero before the end strain is the law as given and stays.
    const float peak = (IW == 1 && IBW < 999 ? 2.2f : B) * (1.0f + PHI);
    bool defined = true;
    for (int i = 2; i <= N; ++i) {
        const float sig = Y1(i, 1);
        const bool rising = X1(i, 1) <= peak * 1.001f;
        if (!std::isfinite(sig) || !std::isfinite(FLA(i, 1)) || (rising && sig <= 0.0f)) {
            defined = false;
        }
    }
    if (!defined) s.law_undefined = true;

    // Constraint points first.
    const int K_wanted = K;
    ZWAPU(s, N, K, NDIM, IODIM, X1.col(1), XZW, KZW, NZW);
    if (K < K_wanted) {
        s.units.write(s.einaus.NDA, fields::write("(//' DIE ZAHL DER ZWANGSPUNKTE WURDE AUF',I3,"
                                                  "' VERMINDERT'//)",
                                                  {K}));
    }

    // The points in the permuted order, and the fit.
    for (int i = 1; i <= N; ++i) {
        X1(i, 2) = X1(i, 1);
        const int j = NZW(i);
        D1(1, i) = X1(j, 1);
        F(i) = Y1(j, 1);
    }
    for (int j = 1; j <= IODIM; ++j) P(j) = 0.0f;
    LSWC2(s, N, IO, 0, K, NDIM, IODIM, MMDIM, D2, ICOL, IROW, PHIM, F, P, D1, DUMY);

    // The polynomial at every point, back in the order of the strains.
    for (int i = 1; i <= N; ++i) {
        float sum = 0.0f;
        for (int j = 1; j <= IO; ++j) sum += DUMY(i, j) * P(j);
        F(i) = sum;
        Y1(NZW(i), 2) = sum;
    }

    // Deviation of the polynomial from the law, in per cent of the law.
    auto percent = [](float law, float poly) {
        if (law == 0.0f) return poly != 0.0f ? -100.0f : 0.0f;
        return 100.0f * (law - poly) / law;
    };
    for (int i = 1; i <= N; ++i) D1(1, i) = percent(Y1(i, 1), Y1(i, 2));

    // Areas under the polynomial from the origin, against those under the law.
    FLA(1, 2) = 0.0f;
    FLA(1, 3) = 0.0f;
    for (int i = 2; i <= N; ++i) {
        const float x = X1(i, 1);
        float area = 0.0f;
        float xj = 1.0f;
        for (int j = 1; j <= IO; ++j) {
            xj = xj * x;
            area += P(j) * xj / static_cast<float>(j);
        }
        FLA(i, 2) = area;
        FLA(i, 3) = percent(FLA(i, 1), area);
    }

    // The report of an undefined law, or of constants beyond the single-precision
    // range (which the material reader then refuses), would show values that do
    // not exist.
    bool reportable = defined;
    for (const float v : {A, B, C, D, A0, ECM, EC0, EC, FC, FCK, FCM, GAMCS}) {
        if (!std::isfinite(v)) reportable = false;
    }
    for (int j = 1; j <= IO; ++j) {
        if (!std::isfinite(P(j))) reportable = false;
    }
    if (LAUS == 1 && reportable) {
        s.einaus.KSU = s.einaus.KSGR;  // the report begins on a new page
        AUSGAB(s, N, IO, K, NDIM, IODIM, N, 0, X1.col(1), Y1.col(1), Y1.col(2), FLA, EMT, EMS, P,
               D1, KZW, IW, IBW, "MN/m**2 ", 0, 0, A, B, C, D, A0, EPSEND, 0.0f, X1(N, 1), 0.0f,
               0.0f, 0.0f, 0.0f, 0.0f, 1.0f, ECM, EC0, EC, ALFAE, ALFAR, ALFAD, ALFAER, FC, FCK,
               FCM, GAMCS, PHI, IWA);
    }

    // Modulus of law 0 handed back in A.
    if (IW == 0) A = IWA == 3 ? ECM : EC;

    // The law and its polynomial as two new curve columns.
    ++IZ;
    NXV(IZ - 1) = N;
    NXV(IZ) = N;
    for (int i = 1; i <= N; ++i) {
        XZZ(i, IZ - 1) = X1(i, 1);
        XZZ(i, IZ) = X1(i, 2);
        YZZ(i, IZ - 1) = 1.0f * Y1(i, 1);
        YZZ(i, IZ) = 1.0f * Y1(i, 2);
    }
}
