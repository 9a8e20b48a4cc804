// Ultra-high-performance concrete: catalogue classes of the guideline and the
// steel-fibre design values.
#include "analysis/materials/uhpc.hpp"

#include <cmath>

#include "analysis/core/paging.hpp"
#include "analysis/materials/class_tables.hpp"
#include "platform/arrays.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

// Per class C130/145, C150/165, C175/190: the rows 16 to 18 of the DIN EN 1992-1-1
// table (ultimate strain eps_c2u and strain at the strength eps_c2 in per mille,
// table modulus E_cm in 10^3 N/mm^2).
const NewClassRow& row(int KL) {
    if (KL < 1 || KL > 3) platform::throw_bad_index("UHFB class row", KL, 3);
    return kEn1992_1_1[static_cast<std::size_t>(kFirstUhpcRow - 1 + KL - 1)];
}

// A strength taken to one decimal: the nearest tenth, halves away from zero.
float tenths(float x) {
    const float t = 10.0f * x;
    return static_cast<float>(itrunc(t >= 0.0f ? t + 0.5f : t - 0.5f)) / 10.0f;
}

}  // namespace

void UHFB(AnalysisState& s, float& EC, float PHI, float& GAMC) {
    rec::WERK& w = s.werk;
    rec::DEHN& d = s.dehn;
    GAMC = 1.0f;
    const NewClassRow& r = row(s.bekl.IKLS - 15);
    for (int k = 2; k <= 4; ++k) {
        w.A(k) = 0.0f;
        w.B(k) = 0.0f;
    }

    const float fck = static_cast<float>(s.bekl.IBW1);
    const float fcm = fck + 12.0f;
    if (EC == 0.0f) {
        EC = 20.8f * std::pow(fcm / 10.0f, 0.3f);
    } else if (EC == 1.0f) {
        EC = r.E;
    }

    // Linear laws: the ultimate-state law reaches the strength at eps_c2u, the
    // deformation-state law at eps_c2 stretched by creep.
    w.A(1) = -1000.0f / r.C2U;
    w.B(1) = -1000.0f / (r.C2 * (1.0f + PHI));

    w.BETP = -s.einh.FKR * fcm * 100.0f;
    w.BETR = -s.einh.FKR * fck * 100.0f;
    w.EB = s.einh.FKR * EC * 1.0e5f;
    w.GB = w.EB / (2.0f * s.steu.QDZ + 2.0f);

    if (d.ES2U + d.EC2 + d.EC2U + d.ES1U + d.EC1 + d.EC1U == 0.0f) {
        d.ES2U = 0.025f;
        d.ES1U = 0.025f;
        d.EC2U = -0.001f * r.C2U;
        d.EC2 = -0.001f * r.C2;
        d.EC1 = d.EC2 * (1.0f + PHI);
        d.EC1U = d.EC1;
    }
}

void FASERN(AnalysisState& s) {
    rec::FASR& f = s.fasr;
    rec::UHFB& u = s.uhfb;
    if (f.ALFACF <= 0.0f) f.ALFACF = 0.85f;
    if (f.GAMACF <= 0.0f) f.GAMACF = 1.5f;
    if (u.ETAF <= 0.0f) u.ETAF = 0.7f;
    if (f.FKAP <= 0.0f) f.FKAP = 0.6666667f;
    if (f.BETA <= 0.0f) f.BETA = 0.37f;
    if (u.FCMN <= 0.0f) u.FCMN = 0.95f;
    if (u.WU <= 0.0f) u.WU = 0.4f;

    // Post-crack tensile strengths in N/mm^2, each to one decimal.
    const float F_CFT0 = f.FLK;
    const float FR1K = tenths(F_CFT0 / f.BETA);
    const float F_CFTK = tenths(f.FKAP * F_CFT0);
    float F_CFTD = tenths(f.ALFACF * F_CFTK / f.GAMACF);
    float F_CFTD_V = 0.0f;
    float F_CFTD_T = 0.0f;
    if (F_CFTD != 0.0f) {
        F_CFTD_V = u.ALFV * F_CFTD;
        F_CFTD_T = u.ALFT * F_CFTD;
    }

    page_test(s, 31);
    const int NDA = s.einaus.NDA;
    s.units.write(
        NDA,
        fields::write(
            R"~(// 15X "Angaben zur Stahlfaserbewehrung der " "Leistungsklasse L" F3.1 / 15X 56("="))~",
            {F_CFT0}));
    s.units.write(
        NDA,
        fields::write(
            R"~(/ 5X "- charakteristischer Wert" / 7X "der Nachriss" "biegezugfestigkeit        f_R,1k =" F5.1 " N/mm^2" / 5X "- Beiwert zur Ermittlung des Grundwerts" / 7X "der zentrischen" " Nachrisszugfestigkeit   beta =" F5.2 / 5X "- Grundwert" / 7X "der zentrischen Nachrisszugfestigkeit f_cft0 =" F5.1 " N/mm^2" 5X "(R.3.30)" / 5X "- Beiwert zur Berücksichtigung" " der Faserorientierung kappa_F =" F5.2 / 5X "- charakteris" "tischer Wert" / 7X "der zentrischen Nachrisszugfestigkeit " "f_cftk =" F5.1 " N/mm^2" 5X "(R.3.31)" / 5X "- Teilsicher" "heitsbeiwert nach Tab. R.1  gamma_CF =" F5.2 / 5X "- Beiwert" " zur Berücksichtigung der Langzeitauswirkung alfa_cf =" F5.2 / 5X "- Bemessungswert" / 7X "der zentrischen Nachrisszug" "festigkeit f_cftd =" F5.1 " N/mm^2" 5X "(R.3.32)")~",
            {FR1K, f.BETA, F_CFT0, f.FKAP, F_CFTK, f.GAMACF, f.ALFACF, F_CFTD}));
    s.units.write(
        NDA,
        fields::write(
            R"~(/ 5X "- Für den Spannungsblock der Fasern beim Nach" "weis des" / 7X "GZT nach Bild R.2 wird folgender Beiwert" " angesetzt:" / 7X "- zur Bestimmung der effektiven Festig" "keit f_cftd,M+N  " F5.2 / 7X "- Grenzwert der Rissöffnung" / 9X "bei der Bestimmung der Biegetragfähigkeit w_u =" F5.2 " mm")~",
            {u.FCMN, u.WU}));
    s.units.write(
        NDA,
        fields::write(
            R"~(/ 5X "- Am Auflager gilt für die Faserwirkung beim " "Nachweis der" / 8X "- Querkraft-Tragfähigkeit f_cftd,V =" F6.3 "*" F6.3 " = " F6.3 " N/mm^2" / 8X "- Torsionstragfähig" "keit   f_cftd,T =" F6.3 "*" F6.3 " = " F6.3 " N/mm^2" / 5X "- Beiwert zur Berücksichtigung" / 7X "des Beitrages der " "Fasern zum Querkraftwiderstand  eta_F =" F5.2)~",
            {u.ALFV, F_CFTD, F_CFTD_V, u.ALFT, F_CFTD, F_CFTD_T, u.ETAF}));
    page_count(s, 31);

    // N/mm^2 into the force unit per m^2 (x1000 for kN, x1 for MN, x100 for Mp).
    const float to_unit = 100.0f * s.einh.FKR;
    F_CFTD *= to_unit;
    F_CFTD_V *= to_unit;
    F_CFTD_T *= to_unit;
    u.F_CFTD = F_CFTD;
    u.ALFV = F_CFTD_V;
    u.ALFT = F_CFTD_T;
}
