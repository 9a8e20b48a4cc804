// Materials of the new standards: the concrete block with partial factors and with
// the uniform safety factor, the creep reduction, the law switch, and the
// sequence that reads bars and tendons and folds the uniform factor into them.
#include "analysis/materials/new_standard.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/analysis/driver/reading_harness.hpp"

namespace {

// C30/37 with forces in MN as the class routines leave it: strengths -30 and
// -38 MN/m^2, normalised laws, the limit strains of the class.
struct Concrete {
    ReadingHarness h;
    explicit Concrete(std::vector<std::string> lines = {}, bool screen = true)
        : h(std::move(lines), screen) {
        AnalysisState& s = h.s;
        s.einh.KEH = 1;
        s.einh.FKR = 0.01f;
        s.einh.NDK = "MN";
        s.steu.QDZ = 0.2f;
        s.werk.A(1) = -1000.0f;
        s.werk.A(2) = -250000.0f;
        s.werk.B(1) = -800.0f;
        s.werk.B(2) = -160000.0f;
        s.werk.BETR = -30.0f;
        s.werk.BETP = -38.0f;
        s.werk.EB = 49500.0f;
        s.dehn.ES2U = 0.025f;
        s.dehn.EC2 = -0.002f;
        s.dehn.EC2U = -0.0035f;
        s.dehn.ES1U = 0.02f;
        s.dehn.EC1 = -0.0023f;
        s.dehn.EC1U = -0.0034f;
        s.sich = rec::SICH{1.5f, 1.5f, 1.15f, 1.2f, 1.15f, 1.25f, 0.0f, 1.0f, 0.0f};
    }
    AnalysisState& s() { return h.s; }
    // BETON for C30/37 under DIN 1045-1, modulus by formula, alpha 0.85.
    void beton(float PHIEFF = 0.0f, float GCS = 1.0f, int KDIN = 0, float BN = 3037.0f) {
        BETON(h.s, BN, 0.85f, 1.0f, GCS, 0, 31.9f, 0.9f, 1.0f, PHIEFF, KDIN);
    }
};

}  // namespace

// The whole block under partial factors: f_cd = 0.85 * -30 / 1.5 = -17.0,
// f_cm = -38 / 1.5 = -25.33, E_cm = 49500 / 1.5 = 33000, G = 33000 / 2.4 = 13750.
TEST(Beton, PartialFactorsBlockForC30InMN) {
    Concrete c;
    c.beton();
    const std::string b5 = rep(' ', 5);
    const std::string dashes = b5 + rep('-', 52);
    EXPECT_EQ(
        c.h.console(),
        text({"",
              "",
              b5 + rep('*', 16) + " Werkstoffverhalten nach DIN1045-1:2008-08 " + rep('*', 16),
              "",
              rep(' ', 22) + "BETON-WERKSTOFFVERHALTEN FÜR  C 30/ 37",
              rep(' ', 14) + "mit  Formelwert  Ec0m=31.900*10^3 N/mm^2 nach Tabelle 9",
              rep(' ', 14) + rep('=', 55),
              b5 + "Sicherheitsbeiwert gamma,c für Grenzzustand der Tragfähigkeit = 1.50",
              rep(' ', 32) + "für Schnittgrößen und Verformungen = 1.50",
              b5 + "alpha für fcd = 0.85   alpha für fcm und Ecm = 1.00   gamma,c´ = 1.000",
              b5 + "Beiwert für Gesteinskörnung alfa,E = 1.00",
              b5 + "Zur Bestimmung von Ecm aus Ec0m  alfa,i = 0.900 (Tab.9,Zeile 7b,Spalte 16)",
              b5 + "Grenzzustand der Tragfähigkeit  fcd = 0.85* -30.00 / 1.50 = -17.00 MN/m^2",
              b5 + "Schnittgrössen und Verformungen fcm = 1.00* -38.00 / 1.50 = -25.33 MN/m^2",
              b5 + "Elastizitätsmodul Ecm = 1.00 * 49.50E+03 / 1.50 = 33.00E+03 MN/m^2",
              b5 + "für Zustand I: E-Modul Eco = 33.00E+03  G-Modul Gco = 13.75E+03 MN/m^2",
              b5 + "Querdehnungszahl = 0.20",
              "",
              "       Faktor    Eps        Eps^2      Eps^3      Eps^4",
              dashes,
              b5 + "Sigma,d = 1.700E+04  4.250E+06  0.000E+00  0.000E+00 (Parabel-Rechteck,fcd)",
              dashes,
              b5 + "Sigma,m = 2.027E+04  4.053E+06  0.000E+00  0.000E+00 (Hyperbel mit Ecm,fcm)",
              dashes,
              b5 + "Zulässige Randverzerrungen für Grenzzustand    für Verformungen",
              rep(' ', 19) + "Druckseite   ec2u = -3.50E-03    ec1u = -3.40E-03",
              rep(' ', 19) + "Zugseite      esu =  2.50E-02     euk =  2.00E-02",
              rep(' ', 19) + "Maximum Druck ec2 = -2.00E-03     ec1 = -2.30E-03",
              rep(' ', 19) + "Beton auf Zug" + rep(' ', 21) + "ect =  0.00E+00"}));
    const rec::WERK& w = c.s().werk;
    EXPECT_FLOAT_EQ(w.A(1), -17.0f * -1000.0f);
    EXPECT_FLOAT_EQ(w.A(2), -17.0f * -250000.0f);
    EXPECT_FLOAT_EQ(w.B(1), -38.0f / 1.5f * -800.0f);
    EXPECT_FLOAT_EQ(w.EB, 33000.0f);
    EXPECT_FLOAT_EQ(w.GB, 13750.0f);
    EXPECT_FLOAT_EQ(c.s().tbew.FCD, 17.0f);
    EXPECT_EQ(c.s().einaus.KSU, 26 + 2 + 1);  // KDIN 0 adds the alpha_i line
    // The partial factors stay for the steel.
    EXPECT_EQ(c.s().sich.SFBU, 1.5f);
    EXPECT_EQ(c.s().sich.SFSV, 1.2f);
}

// Creep divides the modulus of state I by 1 + phi; the modulus line switches to
// one digit before the point below FKR * 10^6 (10 000 MN/m^2).
TEST(Beton, CreepReductionAndModulusLine) {
    struct Case {
        float EB;  // modulus after the partial factor (SFBV = 1)
        float PHIEFF;
        const char* line;
        int KSU;
    };
    const Case cases[] = {
        {33000.0f, 0.0f, "E-Modul Eco = 33.00E+03  G-Modul Gco = 13.75E+03 MN/m^2", 29},
        // 33000 / 4 = 8250, G = 8250 / 2.4 = 3437.4999 (2.4 is a little above 2.4 in
        // single precision)
        {33000.0f, 3.0f, "E-Modul Eco = 8.250E+03  G-Modul Gco = 3.437E+03 MN/m^2", 30},
        // 12000 stays in the two-digit form, G = 5000 drops to one digit
        {12000.0f, 0.0f, "E-Modul Eco = 12.00E+03  G-Modul Gco = 5.000E+03 MN/m^2", 29},
        // 30000 / 2.5 = 12000
        {30000.0f, 1.5f, "E-Modul Eco = 12.00E+03  G-Modul Gco = 5.000E+03 MN/m^2", 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.PHIEFF);
        Concrete c;
        c.s().sich.SFBV = 1.0f;
        c.s().werk.EB = k.EB;
        c.beton(k.PHIEFF);
        const std::string out = c.h.console();
        EXPECT_NE(out.find("\n     für Zustand I: " + std::string(k.line) + "\n"),
                  std::string::npos);
        const std::string creep =
            "\n     ***> Berücksichtigung des Kriechens beim Beton: Kriechzahl phi(t,t0) =";
        EXPECT_EQ(out.find(creep) != std::string::npos, k.PHIEFF > 0.0f);
        EXPECT_FLOAT_EQ(c.s().werk.EB, k.EB / (1.0f + k.PHIEFF));
        EXPECT_FLOAT_EQ(c.s().werk.GB, k.EB / (1.0f + k.PHIEFF) / 2.4f);
        EXPECT_EQ(c.s().einaus.KSU, k.KSU);
    }
    Concrete c;
    c.s().sich.SFBV = 1.0f;
    c.s().werk.EB = 33000.0f;
    c.beton(3.0f);
    EXPECT_NE(c.h.console().find("Kriechzahl phi(t,t0) = 3.00\n"), std::string::npos);
}

// The tension-strain warning and its two lines only above 1.0E-4.
TEST(Beton, TensionStrainWarningAboveOneTenThousandth) {
    const std::string warning = "\n\n      " + rep('*', 12) +
                                " VERZERRUNG FÜR BETON AUF ZUG ÜBERPRÜFEN " + rep('*', 12) + "\n";
    for (float ECT : {0.0f, 1.0e-4f, 1.5e-4f}) {
        SCOPED_TRACE(ECT);
        const bool warned = ECT > 1.0e-4f;
        for (float SFR : {1.0f, 1.3f}) {
            Concrete c;
            c.s().dehn.ECT = ECT;
            c.s().sich.SFR = SFR;
            c.beton();
            EXPECT_EQ(c.h.console().find(warning) != std::string::npos, warned);
            const int base = SFR > 1.0f ? 26 : 29;
            EXPECT_EQ(c.s().einaus.KSU, base + (warned ? 2 : 0));
        }
    }
}

// The uniform safety factor: f_cR = 0.85 * 0.85 * -30 = -21.675; both laws are the
// deformation-state law scaled to f_cR, the modulus its initial tangent.
TEST(Beton, UniformSafetyFactor) {
    Concrete c;
    rec::SICH& si = c.s().sich;
    si = rec::SICH{0.85f, 0.85f, 1.05f, 1.10f, 1.10f, 1.10f, 0.0f, 1.3f, 0.0f};
    c.beton();
    const rec::WERK& w = c.s().werk;
    const float fcR = 0.85f * 0.85f * -30.0f;
    EXPECT_FLOAT_EQ(fcR, -21.675f);
    EXPECT_FLOAT_EQ(w.B(1), fcR * -800.0f);
    EXPECT_FLOAT_EQ(w.B(2), fcR * -160000.0f);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.A(i), w.B(i));
    EXPECT_FLOAT_EQ(w.EB, fcR * -800.0f);
    EXPECT_FLOAT_EQ(w.GB, w.EB / 2.4f);
    EXPECT_FLOAT_EQ(c.s().tbew.FCD, 21.675f);
    // Both limit states use the strains of the deformation state.
    const rec::DEHN& d = c.s().dehn;
    EXPECT_EQ(d.EC2, -0.0023f);
    EXPECT_EQ(d.EC2U, -0.0034f);
    EXPECT_EQ(d.ES2U, 0.02f);
    // The concrete factors are used up; the steel factors wait for the steel.
    EXPECT_EQ(si.SFBU, 1.0f);
    EXPECT_EQ(si.SFBV, 1.0f);
    EXPECT_EQ(si.SFSU, 1.05f);
    EXPECT_EQ(c.s().einaus.KSU, 26);

    const std::string b5 = rep(' ', 5);
    EXPECT_NE(c.h.console().find(text(
                  {"",
                   "",
                   b5 + rep('*', 12) + " Werkstoffverhalten nach DIN1045-1:2008-08 " + rep('*', 13),
                   b5 + "*" + rep(' ', 66) + "*",
                   b5 + "* Berechnung mit rechnerischen Mittelwerten der Werkstoffkennwerte *",
                   b5 + "*" + rep(' ', 8) + "einheitlicher Teilsicherheitsbeiwert gamma,R = 1.30" +
                       rep(' ', 7) + "*",
                   b5 + rep('*', 68),
                   "",
                   rep(' ', 22) + "BETON-WERKSTOFFVERHALTEN FÜR  C 30/ 37",
                   rep(' ', 14) + "mit  Formelwert  Ec0m=31.900*10^3 N/mm^2 nach Tabelle 9",
                   rep(' ', 14) + rep('=', 55),
                   b5 + "Vorfaktor fcR = 0.85     Beiwerte: alpha = 0.85   gamma,c´ = 1.000",
                   b5 + "für Werkstoffverhalten: E-Modul EcR = 0.85*Ec0m",
                   rep(' ', 29) + "Beiwert für Gesteinskörnung alfa,E = 1.00",
                   b5 + "Betonfestigkeit fcR = 0.85 * 0.85 * -30. = -21.675 MN/m^2",
                   b5 + "für Zustand I: E-Modul Eco = 1.734E+04  G-Modul Gco = 7.225E+03 "
                        "MN/m^2",
                   b5 + "Querdehnungszahl = 0.20",
                   "",
                   "       Faktor    Eps        Eps^2      Eps^3      Eps^4",
                   b5 + rep('-', 52),
                   b5 + "Sigma,R = 1.734E+04  3.468E+06  0.000E+00  0.000E+00 (Hyperbel mit "
                        "EcR,fcR)",
                   b5 + rep('-', 52),
                   b5 + "Zulässige Randverzerrungen",
                   b5 + "Druckseite     ecu = -3.40E-03 (Spannungsmaximum bei ec1 = -2.30E-03)",
                   b5 + "Zugseite       eu  =  2.00E-02",
                   b5 + "Beton auf Zug  ect =  0.00E+00"})),
              std::string::npos);
}

// The strength line of the uniform factor carries the divisors that apply:
// gamma,c' when it is above 1, gamma,R when SFRS asks for the strengths to be divided.
TEST(Beton, UniformFactorStrengthLine) {
    struct Case {
        int KEH;
        float SFRS;
        float GCS;
        float fcR;
        const char* line;
    };
    const Case cases[] = {
        {1, 1.0f, 1.0f, -21.675f / 1.3f,
         "Betonfestigkeit fcR = 0.85 * 0.85 * -30. / 1.30 = -16.673 MN/m^2"},
        {1, 1.0f, 1.1f, -21.675f / 1.1f / 1.3f,
         "Betonfestigkeit fcR = 0.85 * 0.85 * -30. / 1.100 / 1.30 = -15.157 MN/m^2"},
        {1, 0.0f, 1.1f, -21.675f / 1.1f,
         "Betonfestigkeit fcR = 0.85 * 0.85 * -30. / 1.100 = -19.705 MN/m^2"},
        {2, 1.0f, 1.0f, -21675.0f / 1.3f,
         "Betonfestigkeit fcR = 0.85 * 0.85 * -30000. / 1.30 = -16673. kN/m^2"},
        {2, 0.0f, 1.0f, -21675.0f, "Betonfestigkeit fcR = 0.85 * 0.85 * -30000. = -21675. kN/m^2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        Concrete c;
        if (k.KEH == 2) {
            c.s().einh.KEH = 2;
            c.s().einh.FKR = 10.0f;
            c.s().einh.NDK = "kN";
            c.s().werk.BETR = -30000.0f;
        }
        c.s().sich = rec::SICH{0.85f, 0.85f, 1.05f, 1.10f, 1.10f, 1.10f, 0.0f, 1.3f, k.SFRS};
        c.beton(0.0f, k.GCS);
        EXPECT_NE(c.h.console().find("\n     " + std::string(k.line) + "\n"), std::string::npos);
        EXPECT_FLOAT_EQ(c.s().tbew.FCD, -k.fcR);
    }
}

// A special concrete under the uniform factor has no class numbers: the class
// line shows the integer part of its f_ck and leaves the cube strength blank.
TEST(Beton, UniformFactorClassLineOfASpecialConcrete) {
    Concrete c;
    c.s().sobe.FCK = 45.7f;
    c.s().sich = rec::SICH{0.85f, 0.85f, 1.05f, 1.10f, 1.10f, 1.10f, 0.0f, 1.3f, 0.0f};
    c.beton(0.0f, 1.0f, 1, -4555.0f);
    EXPECT_NE(c.h.console().find("\n\n" + rep(' ', 22) + "BETON-WERKSTOFFVERHALTEN FÜR  C 45/\n" +
                                 rep(' ', 13) +
                                 "mit  Formelwert  Ecm=31.900*10^3 N/mm^2 nach Tabelle 3.1\n"),
              std::string::npos);
}

// The law switch: which laws, limit strains and steel factors each state uses
// afterwards, and the note that says so.
TEST(Beton, LawSwitch) {
    enum Use { Own, Design, Realistic };
    struct Case {
        float STW;
        Use use;
        const char* note;  // first line of the note, or empty
        const char* laws;  // the label of the design law, or empty when none is written
    };
    const Case cases[] = {
        {0.0f, Own, "", " (Parabel-Rechteck,fcd)"},
        {-1.0f, Design, "ACHTUNG : Es wird auch für den Verformungszustand mit dem *****",
         " (Parabel-Rechteck,fcd)"},
        {-2.0f, Design, "ACHTUNG : Es wird auch für den Verformungszustand      *****",
         " (Hyperbel mit Ecd,fcd)"},
        {-3.0f, Design, "", ""},
        {1.0f, Realistic, "ACHTUNG : Es wird auch für den Grenzzustand der Tragfähigkeit mit",
         " (Parabel-Rechteck,fcd)"},
        {2.0f, Own, "", " (Hyperbel mit Ecd,fcd)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.STW);
        Concrete c;
        c.s().steu.STW = k.STW;
        c.beton();
        const rec::WERK& w = c.s().werk;
        const rec::DEHN& d = c.s().dehn;
        const rec::SICH& si = c.s().sich;
        const float a1 = -17.0f * -1000.0f;
        const float b1 = -38.0f / 1.5f * -800.0f;
        const float A1 = k.use == Realistic ? b1 : a1;
        const float B1 = k.use == Design ? a1 : b1;
        EXPECT_FLOAT_EQ(w.A(1), A1);
        EXPECT_FLOAT_EQ(w.B(1), B1);
        const bool design = k.use == Design;
        const bool realistic = k.use == Realistic;
        EXPECT_EQ(d.EC1, design ? -0.002f : -0.0023f);
        EXPECT_EQ(d.EC1U, design ? -0.0035f : -0.0034f);
        EXPECT_EQ(d.ES1U, design ? 0.025f : 0.02f);
        EXPECT_EQ(d.EC2, realistic ? -0.0023f : -0.002f);
        EXPECT_EQ(d.EC2U, realistic ? -0.0034f : -0.0035f);
        EXPECT_EQ(d.ES2U, realistic ? 0.02f : 0.025f);
        EXPECT_EQ(si.SFSU, realistic ? 1.2f : 1.15f);
        EXPECT_EQ(si.SFSV, design ? 1.15f : 1.2f);
        EXPECT_EQ(si.SFVU, realistic ? 1.25f : 1.15f);
        EXPECT_EQ(si.SFVV, design ? 1.15f : 1.25f);

        const std::string out = c.h.console();
        if (*k.note) {
            EXPECT_NE(out.find("\n\n     ***** " + std::string(k.note) + "\n"), std::string::npos);
        }
        EXPECT_EQ(out.find("ACHTUNG") != std::string::npos, *k.note != '\0');
        EXPECT_EQ(out.find("Sigma,d =") != std::string::npos, *k.laws != '\0');
        if (*k.laws) {
            // The law lines show the laws before the switch.
            EXPECT_NE(out.find("Sigma,d = 1.700E+04  4.250E+06  0.000E+00  0.000E+00" +
                               std::string(k.laws) + "\n"),
                      std::string::npos);
        }
        EXPECT_EQ(c.s().einaus.KSU,
                  static_cast<int>(
                      std::count(out.begin(), out.end(), '\n')));  // every line shown is counted
    }
}

// The heading of a class by standard: ultra-high-performance rows of EN 1992-1-1
// and of the guideline refer to table R.2, the others to table 3.1.
TEST(Beton, HeadingByStandard) {
    struct Case {
        float BN;
        int KDIN;
        float FLK;
        const char* heading;
        const char* table;
    };
    const Case cases[] = {
        {3037.0f, 1, 0.0f, "                      BETON-WERKSTOFFVERHALTEN FÜR  C 30/ 37\n",
         "Tabelle 3.1"},
        {130145.0f, 1, 0.0f, "                    BETON-WERKSTOFFVERHALTEN FÜR  C130/145 - L0\n",
         "Tabelle R.2"},
        {150165.0f, 2, 0.0f, "                    BETON-WERKSTOFFVERHALTEN FÜR  C150/165 - L0\n",
         "Tabelle R.2"},
        {175190.0f, 3, 2.5f, "                    BETON-WERKSTOFFVERHALTEN FÜR  C175/190 - L2.5\n",
         "Tabelle R.2"},
        // 9999 is still decoded with the divisor 100.
        {9999.0f, 1, 0.0f, "                      BETON-WERKSTOFFVERHALTEN FÜR  C 99/ 99\n",
         "Tabelle 3.1"},
        // 10000 is decoded with the divisor 1000.
        {10000.0f, 1, 0.0f, "                      BETON-WERKSTOFFVERHALTEN FÜR  C 10/  0\n",
         "Tabelle 3.1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.BN);
        Concrete c;
        c.s().fasr.FLK = k.FLK;
        c.beton(0.0f, 1.0f, k.KDIN, k.BN);
        const std::string out = c.h.console();
        EXPECT_NE(out.find(k.heading), std::string::npos);
        EXPECT_NE(out.find("             mit  Formelwert  Ecm=31.900*10^3 N/mm^2 nach " +
                           std::string(k.table) + "\n"),
                  std::string::npos);
        EXPECT_EQ(c.s().einaus.KSU, 28);
    }
}

// Under the uniform factor every class of EN 1992-1-1 refers to table 3.1, the
// ultra-high-performance rows included, and the class line has no fibre class.
TEST(Beton, UniformFactorHeadingOfAnUltraHighPerformanceClass) {
    Concrete c;
    c.s().sich = rec::SICH{0.85f, 0.85f, 1.05f, 1.10f, 1.10f, 1.10f, 0.0f, 1.3f, 0.0f};
    c.beton(0.0f, 1.0f, 1, 130145.0f);
    EXPECT_NE(c.h.console().find("\n\n" + rep(' ', 22) +
                                 "BETON-WERKSTOFFVERHALTEN FÜR  C130/145\n" + rep(' ', 13) +
                                 "mit  Formelwert  Ecm=31.900*10^3 N/mm^2 nach Tabelle 3.1\n"),
              std::string::npos);
}

// The source of the modulus in the class line: formula, table or input (KEC 0, 1, 2).
TEST(Beton, SourceOfTheModulus) {
    struct Case {
        int KEC;
        int KDIN;
        float SFR;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, 1.0f, "              mit  Formelwert  Ec0m=31.900*10^3 N/mm^2 nach Tabelle 9\n"},
        {1, 0, 1.0f, "              mit Tabellenwert Ec0m=33.000*10^3 N/mm^2 nach Tabelle 9\n"},
        {2, 0, 1.3f, "              mit Eingabewert  Ec0m=33.000*10^3 N/mm^2 nach Tabelle 9\n"},
        {1, 1, 1.0f, "             mit Tabellenwert Ecm=33.000*10^3 N/mm^2 nach Tabelle 3.1\n"},
        {2, 1, 1.3f, "             mit Eingabewert  Ecm=33.000*10^3 N/mm^2 nach Tabelle 3.1\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        Concrete c;
        c.s().sich.SFR = k.SFR;
        const float EC = k.KEC == 0 ? 31.9f : 33.0f;
        BETON(c.s(), 3037.0f, 0.85f, 1.0f, 1.0f, k.KEC, EC, 0.9f, 1.0f, 0.0f, k.KDIN);
        EXPECT_NE(c.h.console().find(k.line), std::string::npos);
    }
}

// The design values with the factor gamma,c' of high-strength concrete: f_cd =
// 0.85 * -30 / (1.5 * 1.1) = -15.45, f_cm = -38 / 1.65 = -23.03, E_cm = 49500 /
// 1.65 = 30000 MN/m^2 (kN/m^2: everything times 1000).
TEST(Beton, DesignValuesWithTheHighStrengthFactor) {
    const std::string b5 = rep(' ', 5);
    Concrete m;
    m.beton(0.0f, 1.1f);
    EXPECT_NE(m.h.console().find(text(
                  {b5 + "Grenzzust. der Tragfähigkeit fcd=0.85* -30.00/(1.50*1.10)= -15.45 MN/m^2",
                   b5 + "Schnittgrössen, Verformungen fcm=1.00* -38.00/(1.50*1.10)= -23.03 MN/m^2",
                   b5 + "Elastizitätsmodul Ecm = 1.00 * 49.50E+03/(1.50*1.10)= 30.00E+03 MN/m^2"})),
              std::string::npos);
    EXPECT_NEAR(m.s().tbew.FCD, 15.4545f, 1.0e-3f);

    Concrete k;
    k.s().einh.KEH = 2;
    k.s().einh.FKR = 10.0f;
    k.s().einh.NDK = "kN";
    k.s().werk.BETR = -30000.0f;
    k.s().werk.BETP = -38000.0f;
    k.s().werk.EB = 4.95e7f;
    k.beton(0.0f, 1.1f);
    EXPECT_NE(
        k.h.console().find(
            text({b5 + "Grenzzust. der Tragfähigkeit fcd=0.85* -30000./(1.50*1.10)= -15455.kN/m^2",
                  b5 + "Schnittgrössen, Verformungen fcm=1.00* -38000./(1.50*1.10)= -23030.kN/m^2",
                  b5 + "Elastizitätsmodul Ecm = 1.00 * 49.50E+06/(1.50*1.10) = 30.00E+06 kN/m^2"})),
        std::string::npos);
}

// Special concrete of EN 1992-1-1 with derived laws: the heading shows its values;
// special UHPC with computed coefficients is marked as given from now on.
TEST(Beton, SpecialConcreteHeadings) {
    Concrete c;
    rec::SOBE& so = c.s().sobe;
    so.FCK = 45.0f;
    so.FCM = 53.0f;
    so.ECM = 36.0f;
    so.HOZ = 2.0f;
    so.VA = 1.05f;
    c.beton(0.0f, 1.0f, 1, -4555.0f);
    EXPECT_NE(c.h.console().find(
                  text({"     " + rep('*', 9) + " SONDERBETON " + rep('*', 9) + " SONDERBETON " +
                            rep('*', 9) + " SONDERBETON " + rep('*', 9),
                        "         Werkstoffverhalten in Anlehnung an DIN EN 1992-1-1:2011-01 "
                        "Tabelle 3.1",
                        "                mit fck = 45.0  fcm = 53.0  Ecm=36.000*10^3  [N/mm^2]",
                        "     Vorfaktor bei Ecm = 1.05; Hochzahl für Parabel-Rechteck-Diagramm n "
                        "= 2.00",
                        "     " + rep('=', 75)})),
              std::string::npos);
    EXPECT_EQ(so.VS, 0.0f);

    // Special UHPC with the modulus from the formula (VA = 1) and computed coefficients.
    Concrete u;
    rec::SOBE& su = u.s().sobe;
    su.FCK = 150.0f;
    su.FCM = 162.0f;
    su.ECM = 47.96f;
    su.VA = 1.0f;
    su.AA(1) = 0.3846f;
    su.BB(1) = 0.2564f;
    u.beton(0.0f, 1.0f, 3, -15000.0f);
    const std::string out = u.h.console();
    EXPECT_NE(out.find("        mit fck =150.0  fcm =162.0  --> Tabellenwert Ecm=47.960*10^3 "
                       "[N/mm^2]\n     ermittelte Koeffizienten für\n"
                       "     Grenzzustand:  3.8460001E-01  0.0000000E+00  0.0000000E+00  "
                       "0.0000000E+00\n"),
              std::string::npos);
    EXPECT_EQ(su.VS, 1.0f);
    // With the coefficients counted as given, the law lines name the two states.
    EXPECT_NE(out.find(" (Grenzzustand)\n"), std::string::npos);
    EXPECT_NE(out.find(" (Verformungszustand)\n"), std::string::npos);
    // Every line shown is counted.
    EXPECT_EQ(u.s().einaus.KSU, static_cast<int>(std::count(out.begin(), out.end(), '\n')));

    // Special UHPC with its modulus given (VA = 0) and coefficients read: one more line.
    Concrete g;
    rec::SOBE& sg = g.s().sobe;
    sg.FCK = 150.0f;
    sg.FCM = 162.0f;
    sg.ECM = 45.0f;
    sg.VS = 1.0f;
    sg.AA(1) = 0.3846f;
    sg.BB(1) = 0.2564f;
    g.beton(0.0f, 1.0f, 3, -15000.0f);
    EXPECT_NE(g.h.console().find("        mit fck =150.0  fcm =162.0  --> Eingabewert  "
                                 "Ecm=45.000*10^3 [N/mm^2]\n     eingelesene Koeffizienten für\n"),
              std::string::npos);
    EXPECT_EQ(g.s().einaus.KSU, 26 + 2 + 1);
}

namespace {

// Record Nr.7 with two bars of 20 mm and one steel group, record Nr.8 with two
// tendons in two groups, in MN and m.
std::vector<std::string> steel_lines(bool loss_line = false) {
    std::vector<std::string> l = {
        cols(10, {"0.05", "0.55", "20.", "0.25", "0.55", "20."}),
        "",
        cols(10, {"200000.", "500.", "525."}),
        cols(10, {"0.10", "0.40", "1.5", "0.2", "0.30", "0.40", "1.5", "0.2"}),
    };
    if (loss_line) l.push_back(cols(10, {"0.15"}));
    l.insert(l.end(), {cols(10, {"1"}), cols(10, {"195000.", "1500.", "1770."}), "",
                       cols(10, {"200000.", "1600.", "1800."})});
    return l;
}

struct Sequence : Concrete {
    float FCSR = 0.0f;
    explicit Sequence(std::vector<std::string> lines, int NF = 2, int NV = 2)
        : Concrete(std::move(lines), false) {
        s().dims.NF = NF;
        s().dims.NV = NV;
    }
    void run(int KPHI = 0) {
        SectionArrays& a = h.arr->a;
        D1045N(h.s, 0, a.NZ, 3037.0f, 0.85f, 1.0f, 1.0f, 0, 31.9f, 0.9f, 1.0f, 0.0f, a.XF, a.YF,
               a.FE, a.SIGE, a.XFA, a.YFA, a.XFZ, a.YFZ, a.XV, a.YV, a.FV, a.ZV, a.XVZ, a.YVZ, FCSR,
               a.EF, a.BETF, a.BFU, a.EV, a.BETV, a.BVU, 0, KPHI);
    }
    SectionArrays& a() { return h.arr->a; }
};

}  // namespace

// The uniform factor folded into the steel: a yield strength of 500 times 1.1 is
// 550, the tensile strength 1.05 times that, 577.5; tendons take 1.1 on both.
TEST(D1045n, UniformFactorFoldedIntoTheSteel) {
    Sequence q(steel_lines());
    rec::SICH& si = q.s().sich;
    si = rec::SICH{0.85f, 0.85f, 1.05f, 1.10f, 1.10f, 1.10f, 0.0f, 1.3f, 0.0f};
    q.run();
    EXPECT_EQ(q.s().einaus.KRW, 5);
    EXPECT_TRUE(q.h.file().at_end());
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(q.a().BETF(i), 550.0f);
        EXPECT_FLOAT_EQ(q.a().BFU(i), 577.5f);
    }
    EXPECT_FLOAT_EQ(q.a().BETV(1, 2), 1650.0f);
    EXPECT_FLOAT_EQ(q.a().BETV(1, 1), 1650.0f);
    EXPECT_FLOAT_EQ(q.a().BVU(1), 1947.0f);
    EXPECT_FLOAT_EQ(q.a().BETV(2, 1), 1760.0f);
    EXPECT_FLOAT_EQ(q.a().BVU(2), 1980.0f);
    for (float f : {si.SFBU, si.SFBV, si.SFSU, si.SFSV, si.SFVU, si.SFVV}) EXPECT_EQ(f, 1.0f);
    // The first bar's steel is the default of the torsion reinforcement.
    EXPECT_FLOAT_EQ(q.s().tbew.FYD, 550.0f);
    EXPECT_EQ(q.s().tbew.ES, 200000.0f);
}

// Partial factors: the tendons' first column holds the tensile strength, and the
// ultimate yield strain of the tendons comes from the last tendon:
// 1800 / (1.15 * 200000) = 0.0078261, times 1.15 with the modulus reduction.
TEST(D1045n, PartialFactorsTendonValuesFromTheLastTendon) {
    for (float ERED : {0.0f, 1.0f}) {
        SCOPED_TRACE(ERED);
        Sequence q(steel_lines());
        q.s().sich.SFVU = 1.15f;
        q.s().sich.ERED = ERED;
        q.run();
        EXPECT_EQ(q.s().einaus.KRW, 5);
        EXPECT_EQ(q.a().BETF(1), 500.0f);
        EXPECT_EQ(q.a().BETV(1, 1), 1770.0f);
        EXPECT_EQ(q.a().BETV(2, 1), 1800.0f);
        EXPECT_EQ(q.a().BETV(1, 2), 1500.0f);
        EXPECT_FLOAT_EQ(q.s().dehn.EPSFVU, ERED != 0.0f ? 0.009f : 1800.0f / 230000.0f);
        EXPECT_FLOAT_EQ(q.s().tbew.FYD, 500.0f / 1.15f);
        EXPECT_EQ(q.s().tbew.ES, 200000.0f);
        EXPECT_EQ(q.s().sich.SFSU, 1.15f);
    }
}

// Creep data given: the loss-factor line after the tendons is read.
TEST(D1045n, LossFactorLineWithCreepData) {
    Sequence q(steel_lines(true));
    q.run(1);
    EXPECT_EQ(q.s().einaus.KRW, 5);
    EXPECT_TRUE(q.h.file().at_end());
    EXPECT_EQ(q.FCSR, 0.15f);
    EXPECT_EQ(q.a().BVU(2), 1800.0f);
}

// Without bars the torsion reinforcement has no default steel; without tendons
// none is read.
TEST(D1045n, NoBarsNoTendons) {
    Sequence q({}, 0, 0);
    q.s().tbew.ES = 7.0f;  // what a previous example left
    q.s().tbew.FYD = 7.0f;
    q.a().EF(1) = 7.0f;
    q.a().EV(1) = 7.0f;
    q.run();
    EXPECT_EQ(q.s().einaus.KRW, 5);
    EXPECT_EQ(q.s().tbew.ES, 0.0f);
    EXPECT_EQ(q.s().tbew.FYD, 0.0f);
    EXPECT_EQ(q.a().EF(1), 0.0f);
    EXPECT_EQ(q.a().EV(1), 0.0f);
    EXPECT_EQ(q.s().einaus.KSU, 29);  // the concrete block alone
}

// A faulty bar line ends the sequence: no tendon is read, nothing is folded.
TEST(D1045n, FaultyBarLineEndsTheSequence) {
    std::vector<std::string> lines = steel_lines();
    lines[0] = cols(10, {"0.05", "0.55", "2O."});
    Sequence q(lines);
    q.s().sich = rec::SICH{0.85f, 0.85f, 1.05f, 1.10f, 1.10f, 1.10f, 0.0f, 1.3f, 0.0f};
    q.run();
    EXPECT_LT(q.s().einaus.KRW, 0);
    EXPECT_EQ(q.h.file().position(), 1u);
    EXPECT_EQ(q.s().sich.SFSV, 1.10f);
    EXPECT_EQ(q.s().sich.SFVU, 1.10f);
    EXPECT_EQ(q.a().XV(1), 0.0f);
}
