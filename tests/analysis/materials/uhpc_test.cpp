// Ultra-high-performance concrete of the guideline: the catalogue classes and the
// steel-fibre design values with their report.
#include "analysis/materials/uhpc.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/analysis/driver/reading_harness.hpp"

namespace {

// A class of the guideline with forces in kN and an empty record Nr.5.
struct Uhpc {
    ReadingHarness h{{}, true};
    float EC = 0.0f;
    float GAMC = 0.0f;
    Uhpc(int IKLS, int IBW1) {
        h.s.einh.KEH = 2;
        h.s.einh.FKR = 10.0f;
        h.s.steu.QDZ = 0.2f;
        h.s.bekl.IKLS = IKLS;
        h.s.bekl.IBW1 = IBW1;
    }
    void uhfb(float PHI = 0.0f) { UHFB(h.s, EC, PHI, GAMC); }
};

}  // namespace

// C150/165 with the modulus by formula: f_cm = 162, E = 20.8 * 16.2^0.3 = 47.96;
// both linear laws reach the strength at 2.6 per mille: -1000 / 2.6 = -384.6.
TEST(Uhfb, C150WithModulusByFormula) {
    Uhpc u(17, 150);
    u.h.s.dehn.ECT = 0.0002f;
    u.uhfb();
    EXPECT_NEAR(u.EC, 47.96f, 0.01f);
    EXPECT_EQ(u.GAMC, 1.0f);
    const rec::WERK& w = u.h.s.werk;
    EXPECT_NEAR(w.A(1), -384.6f, 0.05f);
    EXPECT_EQ(w.B(1), w.A(1));
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(w.A(k), 0.0f);
        EXPECT_EQ(w.B(k), 0.0f);
    }
    // 150 and 162 N/mm^2 in kN/m^2.
    EXPECT_EQ(w.BETR, -150000.0f);
    EXPECT_EQ(w.BETP, -162000.0f);
    EXPECT_FLOAT_EQ(w.EB, 10.0f * u.EC * 1.0e5f);
    EXPECT_FLOAT_EQ(w.GB, w.EB / 2.4f);
    const rec::DEHN& d = u.h.s.dehn;
    EXPECT_EQ(d.ES2U, 0.025f);
    EXPECT_EQ(d.ES1U, 0.025f);
    for (float e : {d.EC2, d.EC2U, d.EC1, d.EC1U}) EXPECT_FLOAT_EQ(e, -0.0026f);
    EXPECT_EQ(d.ECT, 0.0002f);  // as read
    EXPECT_EQ(u.h.console(), "");
}

// The modulus choice: table value 48 for C150/165, a given value stays; creep
// stretches the deformation law.
TEST(Uhfb, ModulusChoiceAndCreep) {
    struct Case {
        int IKLS;
        int IBW1;
        float EC_in;
        float EC_out;
    };
    const Case cases[] = {{17, 150, 1.0f, 48.0f},
                          {17, 150, 45.0f, 45.0f},
                          {16, 130, 1.0f, 46.0f},
                          {18, 175, 1.0f, 50.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.IKLS) + " " + std::to_string(k.EC_in));
        Uhpc u(k.IKLS, k.IBW1);
        u.EC = k.EC_in;
        u.uhfb();
        EXPECT_EQ(u.EC, k.EC_out);
        EXPECT_EQ(u.h.s.werk.BETR, -1000.0f * static_cast<float>(k.IBW1));
    }

    Uhpc u(17, 150);
    u.uhfb(1.5f);
    EXPECT_NEAR(u.h.s.werk.B(1), -1000.0f / 6.5f, 1.0e-3f);
    EXPECT_NEAR(u.h.s.werk.A(1), -1000.0f / 2.6f, 1.0e-3f);
    EXPECT_FLOAT_EQ(u.h.s.dehn.EC1, -0.0065f);
    EXPECT_FLOAT_EQ(u.h.s.dehn.EC1U, -0.0065f);
    EXPECT_FLOAT_EQ(u.h.s.dehn.EC2, -0.0026f);
}

// A record Nr.5 with any strain given keeps its zeros.
TEST(Uhfb, GivenLimitStrainsGetNoDefaults) {
    Uhpc u(17, 150);
    u.h.s.dehn.ES2U = 0.01f;
    u.uhfb();
    const rec::DEHN& d = u.h.s.dehn;
    EXPECT_EQ(d.ES2U, 0.01f);
    EXPECT_EQ(d.ES1U, 0.0f);
    EXPECT_EQ(d.EC2U, 0.0f);
    EXPECT_EQ(d.EC1, 0.0f);
}

// The fibre block of class L2.0 with every factor by default: f_R,1k = 2 / 0.37 =
// 5.4, f_cftk = 2/3 * 2 = 1.3, f_cftd = 0.85 * 1.3 / 1.5 = 0.7 (each to one
// decimal); at the support 0.5 * 0.7 = 0.35 and 0.4 * 0.7 = 0.28.
TEST(Fasern, BlockOfClassL2WithDefaults) {
    ReadingHarness h({}, true);
    AnalysisState& s = h.s;
    s.einh.KEH = 2;
    s.einh.FKR = 10.0f;
    s.fasr.FLK = 2.0f;
    s.uhfb.ALFV = 0.5f;
    s.uhfb.ALFT = 0.4f;
    s.einaus.KSU = 100;
    FASERN(s);
    const std::string b5(5, ' ');
    const std::string b7(7, ' ');
    EXPECT_EQ(
        h.console(),
        text({"",
              "",
              std::string(15, ' ') + "Angaben zur Stahlfaserbewehrung der Leistungsklasse L2.0",
              std::string(15, ' ') + std::string(56, '='),
              "",
              b5 + "- charakteristischer Wert",
              b7 + "der Nachrissbiegezugfestigkeit        f_R,1k =  5.4 N/mm^2",
              b5 + "- Beiwert zur Ermittlung des Grundwerts",
              b7 + "der zentrischen Nachrisszugfestigkeit   beta = 0.37",
              b5 + "- Grundwert",
              b7 + "der zentrischen Nachrisszugfestigkeit f_cft0 =  2.0 N/mm^2     (R.3.30)",
              b5 + "- Beiwert zur Berücksichtigung der Faserorientierung kappa_F = 0.67",
              b5 + "- charakteristischer Wert",
              b7 + "der zentrischen Nachrisszugfestigkeit f_cftk =  1.3 N/mm^2     (R.3.31)",
              b5 + "- Teilsicherheitsbeiwert nach Tab. R.1  gamma_CF = 1.50",
              b5 + "- Beiwert zur Berücksichtigung der Langzeitauswirkung alfa_cf = 0.85",
              b5 + "- Bemessungswert",
              b7 + "der zentrischen Nachrisszugfestigkeit f_cftd =  0.7 N/mm^2     (R.3.32)",
              "",
              b5 + "- Für den Spannungsblock der Fasern beim Nachweis des",
              b7 + "GZT nach Bild R.2 wird folgender Beiwert angesetzt:",
              b7 + "- zur Bestimmung der effektiven Festigkeit f_cftd,M+N   0.95",
              b7 + "- Grenzwert der Rissöffnung",
              "         bei der Bestimmung der Biegetragfähigkeit w_u = 0.40 mm",
              "",
              b5 + "- Am Auflager gilt für die Faserwirkung beim Nachweis der",
              "        - Querkraft-Tragfähigkeit f_cftd,V = 0.500* 0.700 =  0.350 N/mm^2",
              "        - Torsionstragfähigkeit   f_cftd,T = 0.400* 0.700 =  0.280 N/mm^2",
              b5 + "- Beiwert zur Berücksichtigung",
              b7 + "des Beitrages der Fasern zum Querkraftwiderstand  eta_F = 0.70"}));
    const std::string shown = h.console();
    EXPECT_EQ(s.einaus.KSU,
              100 + static_cast<int>(std::count(shown.begin(), shown.end(),
                                                '\n')));  // every line shown is counted
    // In kN/m^2 afterwards; ALFV and ALFT now hold design strengths.
    EXPECT_FLOAT_EQ(s.uhfb.F_CFTD, 700.0f);
    EXPECT_FLOAT_EQ(s.uhfb.ALFV, 350.0f);
    EXPECT_FLOAT_EQ(s.uhfb.ALFT, 280.0f);
    EXPECT_EQ(s.uhfb.FCMN, 0.95f);
    EXPECT_EQ(s.uhfb.WU, 0.4f);
    EXPECT_EQ(s.uhfb.ETAF, 0.7f);
    EXPECT_EQ(s.fasr.ALFACF, 0.85f);
    EXPECT_EQ(s.fasr.GAMACF, 1.5f);
    EXPECT_EQ(s.fasr.BETA, 0.37f);
    EXPECT_NEAR(s.fasr.FKAP, 2.0f / 3.0f, 1.0e-7f);
}

// The design values in the force unit per m^2: 1 N/mm^2 is 1000 kN/m^2, 1 MN/m^2
// and 100 Mp/m^2. Values given in record Nr.4.2 are kept; a class of 0 gives no
// fibre strength.
TEST(Fasern, DesignValuesByUnitAndInput) {
    struct Case {
        int KEH;
        float FKR;
        float FLK;
        float GAMACF;
        float fctd;  // N/mm^2, to one decimal
    };
    const Case cases[] =
        {
            {2, 10.0f, 2.0f, 0.0f, 0.7f},  {1, 0.01f, 2.0f, 0.0f, 0.7f},
            {0, 1.0f, 2.0f, 0.0f, 0.7f},   {2, 10.0f, 0.0f, 0.0f, 0.0f},
            {2, 10.0f, 1.5f, 0.0f, 0.6f},   // 2/3 * 1.5 = 1.0; 0.85 * 1.0 / 1.5 = 0.567
            {2, 10.0f, 2.0f, 1.25f, 0.9f},  // 0.85 * 1.3 / 1.25 = 0.884
        };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.KEH) + " " + std::to_string(k.FLK));
        ReadingHarness h({}, false);
        AnalysisState& s = h.s;
        s.einh.KEH = k.KEH;
        s.einh.FKR = k.FKR;
        s.fasr.FLK = k.FLK;
        s.fasr.GAMACF = k.GAMACF;
        s.uhfb.ALFV = 0.5f;
        s.uhfb.ALFT = 0.4f;
        s.uhfb.FCMN = 0.9f;
        s.uhfb.WU = 0.3f;
        FASERN(s);
        const float unit = 100.0f * k.FKR;
        EXPECT_NEAR(s.uhfb.F_CFTD, k.fctd * unit, 1.0e-4f * unit);
        EXPECT_NEAR(s.uhfb.ALFV, 0.5f * k.fctd * unit, 1.0e-4f * unit);
        EXPECT_NEAR(s.uhfb.ALFT, 0.4f * k.fctd * unit, 1.0e-4f * unit);
        EXPECT_EQ(s.uhfb.FCMN, 0.9f);
        EXPECT_EQ(s.uhfb.WU, 0.3f);
        EXPECT_EQ(s.fasr.GAMACF, k.GAMACF > 0.0f ? k.GAMACF : 1.5f);
    }
}

// A class value of 10 or more does not fit the heading's field.
TEST(Fasern, ClassValueTooWideForTheHeading) {
    ReadingHarness h({}, true);
    h.s.einh.KEH = 1;
    h.s.einh.FKR = 0.01f;
    h.s.fasr.FLK = 12.0f;
    FASERN(h.s);
    EXPECT_NE(h.console().find("Leistungsklasse L***\n"), std::string::npos);
}

// C150/165 with fibres through the material reader: the concrete report of the
// guideline, then the fibre block; the working laws scaled to f_cd.
TEST(Uhfb, ClassWithFibresThroughTheReader) {
    const std::vector<std::string> lines = {
        cols(10, {"150165."}) + cols(2, {"3"}),
        cols(5, {"2.", "0.5", "0.4"}),
        "",
        "",
    };
    ReadingHarness h(lines, true);
    h.s.einh.KEH = 2;
    h.s.dims.NB = 4;
    int KPHI = 0;
    float PHIEFF = 0.0f;
    int KEC = 0;
    float FCSR = 0.0f;
    h.werkst(0, KPHI, PHIEFF, KEC, FCSR);
    EXPECT_EQ(h.s.einaus.KRW, 5);
    EXPECT_TRUE(h.file().at_end());
    const std::string out = h.console();
    const std::size_t concrete =
        out.find("                    BETON-WERKSTOFFVERHALTEN FÜR  C150/165 - L2.0\n");
    const std::size_t fibres = out.find("Angaben zur Stahlfaserbewehrung der Leistungsklasse L2.0");
    EXPECT_NE(concrete, std::string::npos);
    EXPECT_NE(fibres, std::string::npos);
    EXPECT_LT(concrete, fibres);
    EXPECT_NE(out.find("nach Tabelle R.2\n"), std::string::npos);
    // f_cd = 0.85 * -150000 / 1.5 = -85000: the ultimate law reaches it at 2.6 per mille.
    const rec::WERK& w = h.s.werk;
    EXPECT_NEAR(w.A(1) * -0.0026f, -85000.0f, 1.0f);
    EXPECT_NEAR(h.s.tbew.FCD, 85000.0f, 1.0f);
    EXPECT_FLOAT_EQ(h.s.uhfb.F_CFTD, 700.0f);
    // The linear laws in per mille for the law curves.
    EXPECT_NEAR(h.s.sobe.AA(1), 1.0f / 2.6f, 1.0e-6f);
    EXPECT_EQ(h.s.sobe.VS, 1.0f);
}
