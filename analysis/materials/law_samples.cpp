// Samples of the concrete stress-strain laws and the marking of the constraint points.
#include "analysis/materials/law_samples.hpp"

#include <cmath>

#include "platform/errors.hpp"
#include "platform/numeric.hpp"

int strain_tolerance(float x, float y) {
    return itrunc(10000.0f * std::fabs(x / y - 1.0f));
}

namespace {

// Integer division of the class code, as a real: fck of a new-standard class.
float class_fck(int IBW) {
    return static_cast<float>(IBW <= 9999 ? IBW / 100 : IBW / 1000);
}

}  // namespace

// Largest point count the sampling reports (the I4 field of the refusal).
constexpr int kMaxCount = 9999;

void SIGEPS(AnalysisState& /*s*/, int NDM, int KDM, int& N, int K, int IW, int IBW, int& ND,
            Span1<float> EPS, Span1<float> SIG, Span1<float> EMT, Span1<float> EMS,
            Span1<float> FLA, float EPSEND, float AA, float BB, float CC, float& D, float& A0,
            Span1<float> XZW, float& ECM, float& EC0, float& EC, float ALFAE, float ALFAR,
            float ALFAD, float ALFAER, float& FC, float& FCK, float& FCM, float& GAMCS, float PHI,
            int& IWA) {
    if (IW != 0 && IW != 1 && IW != 3) {
        throw InternalError("SIGEPS: law " + std::to_string(IW) + " is not sampled");
    }
    if (K < 0 || K > KDM) throw InternalError("SIGEPS: constraint count outside the list");

    // Start: peak strain and end strain of the sampling, stretched by creep.
    IWA = -1;
    const float creep = 1.0f + PHI;
    float EPSC1 = BB * creep;
    const float EPSC1U = EPSEND * creep;

    // Step: the caller's step count without creep, else 0.1 per mille; with creep
    // the constraint strains beyond the first step are stretched in place.
    float DEPS = 0.0f;
    if (PHI == 0.0f) {
        DEPS = EPSEND / static_cast<float>(ND);
    } else {
        DEPS = 0.1f;
        for (int i = 1; i <= K; ++i) {
            if (XZW(i) > 0.1f) XZW(i) = XZW(i) * creep;
        }
    }

    // Origin. A single constraint is the origin.
    EPS(1) = 0.0f;
    SIG(1) = 0.0f;
    FLA(1) = 0.0f;
    N = 1;
    if (K == 1) XZW(1) = 0.0f;

    // Coefficients of the rational laws: sigma = D*e*(A + B*e)/(1 + C*e).
    float A = 0.0f;
    float B = 0.0f;
    float C = 0.0f;
    float EM1 = 0.0f;
    if (IW == 1) {
        if (IBW < 999) {
            // Grasser's hyperbola of DIN 1045:1988; its peak lies at 2.2 per mille.
            A = AA;
            B = BB;
            C = CC;
            EPSC1 = 2.2f;
        } else {
            // Linear law of ultra-high-performance concrete: strength at the end strain.
            FCM = static_cast<float>(IBW / 1000 + 12);
            ECM = AA;
            EC0 = AA;
            A = 1.0f / (EPSEND * creep);
        }
    } else if (IW == 0) {
        FCK = class_fck(IBW);
        FCM = FCK + 8.0f;
        if (CC == 0.0f) {
            // Nonlinear law of DIN 1045-1.
            EC0 = AA != 0.0f ? AA : 9.5f * std::pow(FCM, 1.0f / 3.0f);
            A0 = std::min(0.8f + 0.2f * FCM / 88.0f, 1.0f);
            EC = ALFAE * EC0;
            ECM = A0 * EC;
            FC = FCM;
            IWA = 0;
            if (D == 0.0f) {
                // Reduced law of the uniform safety factor.
                GAMCS = 1.0f;
                if (FCK > 51.0f) GAMCS = 1.0f / (1.1f - FCK / 500.0f);
                FC = ALFAR * ALFAD * FCK / GAMCS;
                EC = EC0;
                EC0 = ALFAER * EC;
                D = 1.0f;
                IWA = 1;
            }
        } else {
            // Nonlinear law of DIN EN 1992-1-1, CC the factor k on Ecm.
            ECM = AA != 0.0f ? AA : 22.0f * std::pow(FCM / 10.0f, 0.3f);
            EC = ALFAE * ECM;
            EC0 = CC * EC;
            A0 = 1.0f / CC;
            FC = FCM;
            IWA = 2;
            if (D < 0.0f) {
                FC = ALFAD * FCK;
                D = 1.0f;
            }
            if (D == 0.0f) {
                FC = ALFAR * ALFAD * FCK;
                EC = EC0;
                EC0 = ALFAER * EC;
                D = 1.0f;
                IWA = 3;
            }
        }
        A = EC0 / (FC * creep);
        B = -1.0f / (BB * BB * creep * creep);
        C = A - 2.0f / (BB * creep);
    }
    // The stress factor of the other laws is 1 where none is given.
    if (D <= 0.0f) D = 1.0f;

    if (IW == 3) {
        EM1 = CC * AA / BB;  // initial modulus of the parabola
        EMT(1) = EM1;
        EMS(1) = EM1;
    } else {
        EMT(1) = A * D;
        EMS(1) = A * D;
    }

    // Must points, ascending: the constraint strains and the peak strain.
    Arr1<float, 11> XMUSS{"XMUSS"};
    int MUPU = 0;
    auto must = [&](float x) {
        ++MUPU;
        XMUSS(MUPU) = x;
    };
    if (K == 0 || (K == 1 && XZW(1) == 0.0f)) {
        must(EPSC1);
    } else {
        bool peak = false;
        for (int i = 1; i <= K; ++i) {
            const float x = XZW(i);
            if (x == 0.0f) continue;
            if (!peak) {
                if (strain_tolerance(x, EPSC1) <= 50) {
                    peak = true;  // this constraint stands for the peak
                } else if (x >= EPSC1) {
                    must(EPSC1);
                    peak = true;
                }
            }
            must(x);
        }
        if (MUPU == 0) {
            must(EPSC1);
        } else if (XMUSS(MUPU) <= EPSC1 && strain_tolerance(XMUSS(MUPU), EPSC1) > 50) {
            must(EPSC1);
        }
    }

    // Values at one strain, appended as the next point; beyond NDM points the
    // count goes on but nothing is stored.
    const float n = CC;
    auto add = [&](float e) {
        ++N;
        if (N > NDM) return;
        float sig = 0.0f;
        float emt = 0.0f;
        float fla = 0.0f;
        if (IW == 3) {
            if (std::fabs(e) < std::fabs(BB)) {
                const float eta = e / BB;
                sig = D * AA * (1.0f - std::pow(1.0f - eta, n));
                emt = D * EM1 * std::pow(1.0f - eta, n - 1.0f);
                fla = D * AA * (e - BB / (n + 1.0f) * (1.0f - std::pow(1.0f - eta, n + 1.0f)));
            } else {
                sig = D * AA;
                emt = 0.0f;
                fla = D * AA * (e - BB / (n + 1.0f));
            }
        } else {
            const float Z = 1.0f + C * e;
            sig = D * e * (A + B * e) / Z;
            emt = D * (A + 2.0f * B * e + B * C * e * e) / (Z * Z);
            if (C != 0.0f) {
                // The exact integral of the rational law from the origin.
                fla = D / 2.0f *
                      (e * e * (A + B * e) / Z -
                       (B - A * C) / (C * C * C) * (Z - 1.0f / Z - 2.0f * std::log(Z)));
            } else {
                fla = D * e * e * (A + B * e) / 2.0f;
            }
        }
        EPS(N) = e;
        SIG(N) = sig;
        EMT(N) = emt;
        EMS(N) = sig / e;
        FLA(N) = fla;
    };

    // Sampling: steps of DEPS up to the end strain; a must point passed by a step
    // is inserted before it, a grid point within 0.11 % of a must point stands for it.
    float E = 0.0f;
    float DAF = 0.0f;
    int MI = 1;
    float E1 = XMUSS(1);
    for (long step = 0;; ++step) {
        if (step > 1000000) throw InternalError("SIGEPS: the sampling does not reach its end");
        E = E + DEPS;
        if (E > EPSC1U) E = EPSC1U;
        float DIF = E - E1;
        if (strain_tolerance(E1, E) <= 10) DIF = 0.0f;
        auto advance = [&] {
            if (MI < MUPU) {
                ++MI;
                E1 = XMUSS(MI);
                DIF = E - E1;
                if (strain_tolerance(E1, E) <= 10) DIF = 0.0f;
            }
        };
        if (DIF != 0.0f && DAF * DIF < 0.0f) {
            add(E1);
            advance();
        }
        if (DIF == 0.0f) advance();
        add(E);
        DAF = DIF;
        if (strain_tolerance(E, EPSC1U) <= 10) break;
        // Beyond kMaxCount points the fit is refused for its point count anyway and
        // more cannot be reported; an absurd creep stretch of the end strain would
        // otherwise walk millions of steps.
        if (N > kMaxCount) break;
    }
    ND = N;
}

void ZWAPU(AnalysisState& /*s*/, int N, int& K, int /*NDM*/, int /*KDM*/, Span1<const float> X,
           Span1<const float> XZW, Span1<char> KZW, Span1<int> NZW) {
    for (int i = 1; i <= N; ++i) KZW(i) = ' ';
    int J = 1;  // next constraint
    for (int i = 1; i <= N; ++i) {
        if (J > K) continue;
        const float x = X(i);
        const float z = XZW(J);
        if ((x == 0.0f && z == 0.0f) || (z != 0.0f && strain_tolerance(x, z) <= 50)) {
            KZW(i) = 'Z';
            ++J;
        }
    }
    // Constraints first in the order of XZW, then the free points in their order.
    K = J - 1;
    int c = 0;
    int f = K;
    for (int i = 1; i <= N; ++i) {
        if (KZW(i) == 'Z') {
            NZW(++c) = i;
        } else {
            NZW(++f) = i;
        }
    }
}
