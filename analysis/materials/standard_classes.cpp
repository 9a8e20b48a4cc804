// Concrete values of the catalogue classes and their fitted working laws.
#include "analysis/materials/standard_classes.hpp"

#include <array>
#include <string>

#include "analysis/materials/class_tables.hpp"
#include "analysis/materials/law_fit.hpp"
#include "platform/errors.hpp"

namespace {

template <typename Row, std::size_t N>
const Row& row(const std::array<Row, N>& table, int index, const char* name) {
    if (index < 1 || index > static_cast<int>(N)) platform::throw_bad_index(name, index, N);
    return table[static_cast<std::size_t>(index - 1)];
}

// The fitted per-mille polynomial as a law in plain strain (compression negative):
// coefficient k is (-1000)^k times P(k+1).
void to_plain_strain(Span1<const float> P, Arr1<float, 4>& law) {
    law(1) = -1000.0f * P(2);
    law(2) = 1.0e6f * P(3);
    law(3) = -1.0e9f * P(4);
    law(4) = 1.0e12f * P(5);
}

// Record Nr.5 counts as empty when its six limit strains sum to 0.
bool limit_strains_empty(const rec::DEHN& d) {
    return d.ES2U + d.EC2 + d.EC2U + d.ES1U + d.EC1 + d.EC1U == 0.0f;
}

}  // namespace

void BEKOAP(AnalysisState& s, float BN, int NV, float& GAMCS, float& EC, float& A0, float AE,
            float PHI, float AR, float AD, float AER, Span2<float> FLA, Span2<float> X1,
            Span2<float> Y1, Span2<float> PHIM, Span2<float> D1, Span2<float> D2, Span1<float> F,
            Span1<float> P, Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW,
            Span1<int> NZW, Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, int KDIN,
            int KSTW, Span2<float> XZZ, Span2<float> YZZ, Span1<int> NXV, int& IZ) {
    const int IKLS = s.bekl.IKLS;
    const int IBW = s.bekl.IBW;
    const int IBW1 = s.bekl.IBW1;
    const float FKR = s.einh.FKR;
    const int LWGS = s.steu.LWGS;
    const bool uniform_factor = s.sich.SFR > 1.0f;
    auto& werk = s.werk;
    auto& dehn = s.dehn;

    // One fit through the law-fit driver.
    float ECM = 0.0f;
    auto fit = [&](int IW, int IO, int& KZP, float end, float& a, float b, float c, float& d,
                   float creep) {
        WGSAPP(s, LWGS, IW, IBW, IO, KZP, end, a, b, c, d, A0, AE, creep, AR, AD, AER, GAMCS, FLA,
               X1, Y1, PHIM, D1, D2, F, P, ICOL, IROW, DUMY, KZW, NZW, XZW, EMT, EMS, ECM, XZZ, YZZ,
               NXV, IZ);
    };

    GAMCS = 1.0f;
    for (int i = 1; i <= s.dimx.IODIM; ++i) XZW(i) = 0.0f;
    int IO = 5;

    if (BN >= 1000.0f) {
        // New standards: the nonlinear law for structural analysis through the
        // origin, 0.1 per mille and the peak strain.
        int IW = 0;
        XZW(2) = 0.1f;
        int KZP = 3;
        float CC = 0.0f;
        float D = 1.0f;
        const NewClassRow* r = nullptr;
        if (KDIN == 0) {
            r = &row(kDin1045_1, IKLS, "DIN 1045-1 class table");
            XZW(3) = r->C1;
            XZW(4) = r->C1U;
            if (IKLS >= 10) GAMCS = 1.0f / (1.1f - static_cast<float>(IBW1) / 500.0f);
            if (EC == 1.0f) EC = r->E;
            if (uniform_factor) {
                // Reduced law of the uniform safety factor.
                D = 0.0f;
                XZW(4) = 2.5f;
                if (IKLS == 1 || IKLS == 2) {
                    XZW(2) = 1.0f;
                    KZP = 4;
                } else if (IKLS == 3 || IKLS == 4) {
                    XZW(2) = 0.9f;
                    KZP = 4;
                }
                if (AER == 1.0f && IKLS == 5) {
                    XZW(2) = 0.9f;
                    XZW(4) = 3.2f;
                    KZP = 4;
                }
            }
        } else {
            r = &row(kEn1992_1_1, IKLS, "DIN EN 1992-1-1 class table");
            XZW(3) = r->C1;
            XZW(4) = r->C1U;
            CC = 1.05f;
            if (EC == 1.0f) EC = r->E;
            if (IKLS >= 16) {
                // Ultra-high-performance rows: a straight line without constraints.
                IW = 1;
                EC = r->E;
                CC = 0.0f;
                KZP = 0;
                IO = 2;
                s.sobe.VS = 1.0f;
            }
            if (uniform_factor) {
                D = 0.0f;
                XZW(4) = 2.5f;
                if (IKLS <= 4) {
                    XZW(2) = 1.0f;
                    KZP = 4;
                }
                if (AER == 1.0f && (IKLS == 5 || IKLS == 6)) {
                    XZW(2) = 0.9f;
                    XZW(4) = 3.2f;
                    KZP = 4;
                }
            }
        }
        const float E1 = r->C1;
        const float E1U = r->C1U;
        const float E2 = r->C2;
        const float E2U = r->C2U;
        const float HZ = r->HZ;
        int KKPR = static_cast<int>(r->KPR);

        // Fit 1: the deformation-state law.
        IZ = 1;
        fit(IW, IO, KZP, E1U, EC, E1, CC, D, PHI);
        to_plain_strain(P, werk.B);

        // Strengths and moduli in the force unit.
        if (KDIN <= 1 && IKLS <= 15) {
            werk.BETP = -FKR * static_cast<float>(IBW1 + 8) * 100.0f;
        } else {
            werk.BETP = -FKR * static_cast<float>(IBW1 + 12) * 100.0f;
        }
        werk.BETR = -FKR * static_cast<float>(IBW1) * 100.0f;
        werk.EB = FKR * ECM * 1.0e5f;
        werk.GB = werk.EB / (2.0f * s.steu.QDZ + 2.0f);

        if (limit_strains_empty(dehn)) {
            dehn.ES2U = 0.025f;
            dehn.ES1U = 0.025f;
            dehn.EC1 = -E1 * (1.0f + PHI) / 1000.0f;
            dehn.EC1U = -E1U * (1.0f + PHI) / 1000.0f;
            dehn.EC2U = -E2U / 1000.0f;
            dehn.EC2 = -E2 / 1000.0f;
        }

        if (KDIN != 0 && KSTW == 2) {
            // Fit 2: the ultimate-state law as the nonlinear law with fcd.
            D = -1.0f;
            IZ = IZ + 1;
            fit(IW, IO, KZP, E1U, EC, E1, CC, D, PHI);
            to_plain_strain(P, werk.A);
            dehn.EC2U = -E1U / 1000.0f;
            dehn.EC2 = -E1 / 1000.0f;
            return;
        }
        // With the uniform safety factor the concrete report derives A from B.
        if (uniform_factor) return;

        // Fit 3: the parabola-rectangle law.
        IZ = IZ + 1;
        float ECC = 1.0f;
        float d = 1.0f;
        fit(3, IO, KKPR, E2U, ECC, E2, HZ, d, 0.0f);
        to_plain_strain(P, werk.A);
        return;
    }

    // Old standard: Grasser's hyperbola through the origin, 2.2 per mille and the
    // limit strain.
    const OldClassRow& r = row(kDin1045_1988, IKLS, "DIN 1045:1988 class table");
    XZW(2) = 2.2f;
    XZW(3) = r.EAC1U;
    int KZP = 3;
    EC = r.AGR;
    for (int k = 1; k <= 4; ++k) s.sobe.BB(k) = kGrasserB;
    const float CC = r.CGR;
    float D = 1.0f;
    const float E1U = r.EAC1U;
    IZ = 1;
    fit(1, IO, KZP, E1U, EC, s.sobe.BB(1), CC, D, PHI);
    to_plain_strain(P, werk.B);

    const float FKB = row(kClassFactor, s.einh.KEH + 1, "FKB");
    werk.BETR = -FKR * r.BR * 100.0f;
    werk.EB = FKR * r.EMB * 1.0e6f;
    werk.GB = FKR * r.GMB * 1.0e6f;
    werk.BETP = -10.0f * FKR * (FKB * BN + 50.0f);
    if (NV != 0) werk.BETR = -6.0f * FKR * FKB * BN;

    if (limit_strains_empty(dehn)) {
        dehn.EC2 = -0.002f;
        dehn.EC2U = -0.0035f;
        dehn.ES2U = 0.005f;
        dehn.EC1U = -r.EAC1U / 1000.0f;
        dehn.EC1 = -0.0022f;
        dehn.ES1U = 0.005f;
    }

    // Parabola-rectangle law of the first DIN 1045-1 row as a cubic through the origin.
    const NewClassRow& pr = kDin1045_1[0];
    IO = 4;
    int KKPR = 1;
    EC = 1.0f;
    D = 1.0f;
    IZ = IZ + 1;
    fit(3, IO, KKPR, pr.C2U, EC, pr.C2, pr.HZ, D, PHI);
    werk.A(1) = -1000.0f * P(2);
    werk.A(2) = 1.0e6f * P(3);
    werk.A(3) = -1.0e9f * P(4);
    werk.A(4) = 0.0f;
}
