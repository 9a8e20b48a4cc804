// Class values of the new standards (DIN 1045-1, DIN EN 1992-1-1, the guideline
// for ultra-high-performance concrete) and of DIN 1045:1988.
#include "input/materials/class_values.hpp"

#include <cmath>
#include <cstddef>

#include "analysis/materials/class_tables.hpp"
#include "platform/numeric.hpp"

void BEKLPR(InputState& s, float BN, int& NV, float& GAMCS, float EC, int KDIN, int& IBW1,
            int& IBW2) {
    rec::WERK& w = s.werk;
    rec::DEHN& d = s.dehn;
    const float FKR = s.einh.FKR;
    GAMCS = 1.0f;

    if (BN < 1000.0f) {
        // Old standard: B25 to B55, the code in N/mm^2, under Mp in kp/cm^2.
        const ClassLookup found = find_strength_class(BN, s.einh.KEH);
        if (found.row == 0 || found.c_class) {
            NV = -100;
            return;
        }
        const OldClassRow& r = kDin1045_1988[static_cast<std::size_t>(found.row - 1)];
        const float FKB = kClassFactor[static_cast<std::size_t>(s.einh.KEH)];
        w.BETR = -FKR * r.BR * 100.0f;
        w.EB = FKR * r.EMB * 1.0e6f;
        w.GB = FKR * r.GMB * 1.0e6f;
        d.EC1U = -r.EAC1U / 1000.0f;
        // beta_P = beta_WN + 5 N/mm^2; with prestress beta_R = 0.6 beta_WN.
        w.BETP = -10.0f * FKR * (FKB * BN + 50.0f);
        if (NV != 0) w.BETR = -6.0f * FKR * FKB * BN;
        d.EC2 = -0.002f;
        d.EC2U = -0.0035f;
        d.ES2U = 0.005f;
        d.EC1 = -0.0022f;
        d.ES1U = 0.005f;
        return;
    }

    // New standards: f_ck * 100 + cube strength up to 9999, f_ck * 1000 + cube above.
    const int q = BN <= 9999.0f ? 100 : 1000;
    const int n = itrunc(BN);
    IBW1 = n / q;
    IBW2 = n - IBW1 * q;
    const ClassLookup found = find_strength_class(BN, s.einh.KEH);
    // DIN 1045-1 has no values for the ultra-high-performance classes.
    if (!found.c_class || (KDIN == 0 && found.row >= kFirstUhpcRow)) {
        NV = -100;
        return;
    }
    const int I = found.row;
    const std::size_t row = static_cast<std::size_t>(I - 1);
    const float fck = static_cast<float>(IBW1);
    float fcm = fck + 8.0f;
    float E = 0.0f;

    if (KDIN == 0) {
        const NewClassRow& r = kDin1045_1[row];
        // gamma_c' of the high-strength classes from C55/67 on.
        if (I >= 10) GAMCS = 1.0f / (1.1f - fck / 500.0f);
        if (EC == 1.0f) {
            E = r.E;
        } else if (EC == 0.0f) {
            E = 9.5f * std::cbrt(fcm);
        } else {
            E = EC;
        }
        // alpha_i, at most 1.
        w.GB = 0.8f + 0.2f * (fck + 8.0f) / 88.0f;
        if (w.GB > 1.0f) w.GB = 1.0f;
        d.EC1 = -r.C1 / 1000.0f;
        d.EC1U = -r.C1U / 1000.0f;
        d.EC2U = -r.C2U / 1000.0f;
        d.EC2 = -r.C2 / 1000.0f;
    } else if (KDIN == 3 || KDIN == 2) {
        // Guideline for ultra-high-performance concrete (with or without fibres).
        const NewClassRow& r = kEn1992_1_1[row];
        fcm = fck + 12.0f;
        if (EC == 0.0f) {
            E = 20.8f * std::pow(fcm / 10.0f, 0.3f);
        } else if (EC == 1.0f) {
            E = r.E;
        } else {
            E = EC;
        }
        d.EC2U = -r.C2U / 1000.0f;
        d.EC2 = -r.C2 / 1000.0f;
        d.EC1 = d.EC2;
        d.EC1U = d.EC2;
    } else {
        // DIN EN 1992-1-1; a code other than 0 to 3 takes its values too.
        const NewClassRow& r = kEn1992_1_1[row];
        if (EC == 1.0f) {
            E = r.E;
        } else if (EC == 0.0f) {
            E = 22.0f * std::pow(fcm / 10.0f, 0.3f);
        } else {
            E = EC;
        }
        d.EC1 = -r.C1 / 1000.0f;
        d.EC1U = -r.C1U / 1000.0f;
        d.EC2U = -r.C2U / 1000.0f;
        d.EC2 = -r.C2 / 1000.0f;
    }
    w.BETP = -FKR * fcm * 100.0f;
    w.BETR = -FKR * fck * 100.0f;
    w.EB = FKR * E * 100000.0f;
    d.ES2U = 0.025f;
    d.ES1U = 0.025f;
}
