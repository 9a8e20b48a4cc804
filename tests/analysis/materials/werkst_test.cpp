// Reading of the material records: the optional lines of the concrete, the checks
// of the concrete line, defaults, the modulus source, the torsion reinforcement
// and its report, and the tendon groups of older files without the loss-factor line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/analysis/driver/reading_harness.hpp"

namespace {

std::string control_line(int NB, int NF, int NV, int KEH = 2, int NTOB = 0) {
    return cols(10, {std::to_string(NB), std::to_string(NF), std::to_string(NV), "0"}) +
           cols(5, {"0", std::to_string(KEH)}) + cols(10, {std::to_string(NTOB)});
}

const std::string kRectangle =
    cols(10, {"0.00", "0.60", "0.00", "0.00", "0.30", "0.00", "0.30", "0.60"});

// Record Nr.4 from its first fields: BN, KDIN, QDZ, FBP, EC, STW, PHIEFF.
std::string concrete(const std::string& BN, int KDIN, const std::string& EC = "",
                     const std::string& PHIEFF = "", const std::string& FBP = "",
                     const std::string& STW = "") {
    return cols(10, {BN}) + cols(2, {std::to_string(KDIN)}) + cols(8, {""}) + cols(10, {FBP}) +
           cols(5, {EC, STW, PHIEFF});
}

// Edge strains that no default produces, to see which line was taken as record Nr.5.
const std::string kStrains =
    cols(10, {"0.02", "-0.0021", "-0.0036", "0.01", "-0.0022", "-0.0037", "0.0001"});

// A file without bars and tendons: title, record Nr.2, outline, the material
// lines given, records Nr.5, Nr.6, Nr.10 and one load case.
std::vector<std::string> file_with(const std::vector<std::string>& material, int KEH = 2) {
    std::vector<std::string> lines{"Werkstoffe", control_line(4, 0, 0, KEH), kRectangle};
    lines.insert(lines.end(), material.begin(), material.end());
    lines.insert(lines.end(), {kStrains, "", "", cols(10, {"1"}), cols(10, {"10."})});
    return lines;
}

// The report and the page count that records Nr.4 to Nr.8 of `lines` leave on
// the screen without a torsion record: what the torsion block follows.
struct ReportBefore {
    std::string console;
    int KSU;
};
ReportBefore report_before_torsion(const std::vector<std::string>& lines, int NB, int NF) {
    ReadingHarness h(lines, true);
    h.s.dims.NB = NB;
    h.s.dims.NF = NF;
    h.s.einh.KEH = 2;
    int KPHI = 0;
    float PHIEFF = 0.0f;
    int KEC = 0;
    float FCSR = 0.0f;
    h.werkst(0, KPHI, PHIEFF, KEC, FCSR);
    return {h.console(), h.s.einaus.KSU};
}

const std::string kConcreteMessage =
    "\n ***> Fehlerhafte Kenndaten für Beton\n"
    "      siehe Benutzeranleitung Kap. 3,Nr.4 <***\n\n";

}  // namespace

TEST(Werkst, OptionalLinesOfTheConcrete) {
    struct Case {
        const char* what;
        std::vector<std::string> material;
        int KEH;
        float VS;
    };
    const Case cases[] = {
        // Special UHPC: the short form takes VS from columns 41-50; the coefficient
        // lines follow, then the fibre line.
        {"special concrete, KDIN 3",
         {concrete("-13000.", 3), cols(10, {"130.", "142.", "50.", "0.", "1."}),
          cols(20, {"1.0E0", "-0.25E0"}), cols(20, {"0.8E0", "-0.16E0"}),
          cols(5, {"2.", "0.", "0.", "0.85", "1.5", "0.67", "0.37", "0.7", "0.95", "0.5"})},
         2,
         1.0f},
        // The full form of record Nr.4.1 holds VS in columns 71-80.
        {"special concrete, KDIN 1, VS 0",
         {concrete("-4555.", 1), cols(10, {"45.", "53.", "36.", "2.", "0.", "0.", "0.", "0."})},
         2,
         0.0f},
        // A catalogue UHPC class without fibres: no record Nr.4.1 and no creep line.
        {"class 130145, KDIN 2, creep", {concrete("130145.", 2, "", "-1.")}, 2, 1.0f},
        // An old-standard class with creep: the creep line in its full form.
        {"class B35, creep",
         {concrete("350.", 0, "", "-1."),
          std::string("Z") + cols(9, {"70."}) + cols(10, {"28."}) +
              cols(5, {"20.", "1.", "20.", "2.", "20.", "3.", "20.", "4.", "15.", "5.", "3", "4"})},
         0,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = file_with(c.material, c.KEH);
        ReadingHarness h(lines);
        h.datein();
        EXPECT_EQ(h.s.einaus.KRW, 5);
        EXPECT_EQ(h.console(), "");
        EXPECT_EQ(h.file().position(), lines.size() - 2);  // at the load-case pair
        EXPECT_EQ(h.s.dehn.EC2U, -0.0036f);
        EXPECT_EQ(h.s.dehn.ECT, 0.0001f);
        EXPECT_EQ(h.s.sobe.VS, c.VS);
    }
}

TEST(Werkst, ValuesOfTheOptionalLines) {
    ReadingHarness h(
        file_with({concrete("-13000.", 3, "", "-1."), cols(10, {"130.", "142.", "50.", "0.", "1."}),
                   cols(20, {"1.0E0", "-0.25E0"}), cols(20, {"0.8E0", "-0.16E0"}),
                   cols(5, {"2.", "0.", "0.", "0.85", "1.5", "0.67", "0.37", "0.7", "0.95", "0.5"}),
                   std::string("R") + cols(9, {"70."}) + cols(10, {"28."}) +
                       cols(5, {"20.", "1.", "60.", "2."})}));
    h.datein();
    EXPECT_EQ(h.s.einaus.KRW, 5);
    EXPECT_EQ(h.s.sobe.FCK, 130.0f);
    EXPECT_EQ(h.s.sobe.AA(1), 1.0f);
    EXPECT_EQ(h.s.sobe.AA(2), 0.0f);  // the linear law keeps only the first coefficient
    EXPECT_EQ(h.s.sobe.BB(1), 0.8f);
    EXPECT_EQ(h.s.fasr.FLK, 2.0f);
    EXPECT_EQ(h.s.uhfb.WU, 0.5f);
    EXPECT_EQ(h.s.krza.ZK, std::string("R"));
    EXPECT_EQ(h.s.krza.TC(2), 60.0f);
    EXPECT_EQ(h.s.krza.TC(3), 0.0f);
    EXPECT_EQ(h.s.krza.K1, 1);
    EXPECT_EQ(h.s.krza.K2, 2);
    EXPECT_EQ(h.LEGBKL, std::string("Festigkeitsklasse C130"));

    ReadingHarness old(file_with(
        {concrete("350.", 0, "", "-1."),
         std::string("Z") + cols(9, {"70."}) + cols(10, {"28."}) +
             cols(5, {"20.", "1.", "20.", "2.", "20.", "3.", "20.", "4.", "15.", "5.", "3", "4"})},
        0));
    old.datein();
    EXPECT_EQ(old.KDIN, -1);
    EXPECT_EQ(old.s.krza.ZK, std::string("Z"));
    EXPECT_EQ(old.s.krza.TC(5), 15.0f);
    EXPECT_EQ(old.s.krza.DTC(5), 5.0f);
    EXPECT_EQ(old.s.krza.K1, 3);
    EXPECT_EQ(old.s.krza.K2, 4);
}

TEST(Werkst, ConcreteLineMustFitItsTables) {
    enum Outcome { Read, Refused, NotInCatalogue, LawTurned };
    struct Case {
        std::string BN;
        int KDIN;
        std::string EC;
        int KEH;
        Outcome outcome;
    };
    const Case cases[] = {
        // A modulus below 1 is a given modulus; one of 0.5*10^3 N/mm^2 turns the
        // law of C30/37 to tension at once, which is refused once the law is formed.
        {"3037.", 0, "0.5", 2, LawTurned}, {"3037.", 0, "30.", 2, Read},
        {"350.", -1, "", 0, Read},         {"130145.", 1, "", 2, Read},
        {"130145.", 2, "", 2, Read},       {"3037.", 4, "", 2, Refused},
        {"3037.", -2, "", 2, Refused},     {"3037.", -1, "", 2, Refused},
        {"-4000.", 2, "", 2, Refused},     {"3037.", 2, "", 2, Refused},
        {"350.", 3, "", 0, Refused},       {"130145.", 0, "", 2, Refused},
        {"3037.", 0, "-1.", 2, Refused},   {"9105.", 2, "", 2, NotInCatalogue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.BN + " " + std::to_string(c.KDIN) + " " + c.EC);
        const std::vector<std::string> lines = file_with({concrete(c.BN, c.KDIN, c.EC)}, c.KEH);
        ReadingHarness h(lines);
        h.datein();
        switch (c.outcome) {
            case Read:
                EXPECT_EQ(h.s.einaus.KRW, 5);
                EXPECT_EQ(h.console(), "");
                break;
            case Refused:
                EXPECT_LT(h.s.einaus.KRW, 0);
                EXPECT_EQ(h.console(), kConcreteMessage + plain_echo(lines[3]));
                EXPECT_EQ(h.file().position(), 4u);
                break;
            case LawTurned:
                EXPECT_LT(h.s.einaus.KRW, 0);
                EXPECT_EQ(h.console(), kConcreteMessage + plain_echo(lines[3]));
                EXPECT_EQ(h.file().position(), 6u);  // after the safety factors
                break;
            case NotInCatalogue:
                EXPECT_LT(h.s.einaus.KRW, 0);
                EXPECT_NE(h.console().find("ANDERE BETONFESTIGKEITSKLASSE"), std::string::npos);
                EXPECT_NE(h.console().find(
                              "\n  ****>> Abbruch UP BEKLASSE - Betonklasse falsch <<****\n"),
                          std::string::npos);
                EXPECT_EQ(h.console().find("Die fehlerhafte Datenzeile"), std::string::npos);
                break;
        }
    }
}

TEST(Werkst, ModulusSourceIsSetForEveryExample) {
    struct Case {
        std::string EC;
        int KEC;
    };
    const Case cases[] = {{"", 0}, {"1.", 1}, {"33.5", 2}, {"0.5", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.EC);
        ReadingHarness h({concrete("3037.", 0, c.EC), "", ""});
        h.s.dims.NB = 4;
        h.s.einh.KEH = 2;
        int KPHI = 0;
        float PHIEFF = 0.0f;
        int KEC = 9;  // what a previous example left
        float FCSR = 0.0f;
        h.werkst(0, KPHI, PHIEFF, KEC, FCSR);
        EXPECT_EQ(KEC, c.KEC);
    }
}

TEST(Werkst, DefaultsOfTheStandards) {
    // New standards with partial factors.
    ReadingHarness d(file_with({concrete("3037.", 0)}));
    d.datein();
    EXPECT_EQ(d.s.sich.SFBU, 1.5f);
    EXPECT_EQ(d.s.sich.SFBV, 1.5f);
    EXPECT_EQ(d.s.sich.SFSU, 1.15f);
    EXPECT_EQ(d.s.sich.SFVV, 1.15f);
    EXPECT_EQ(d.s.sich.SFR, 1.0f);
    EXPECT_EQ(d.s.steu.QDZ, 0.2f);
    EXPECT_EQ(d.s.steu.LU, 1);
    EXPECT_EQ(d.s.beko.ALFAD, 0.85f);
    EXPECT_EQ(d.s.beko.ALFAE, 1.0f);
    EXPECT_EQ(d.s.beko.FFCM, 1.0f);

    // The uniform safety factor.
    std::vector<std::string> uniform = file_with({concrete("3037.", 0, "", "", "", "2.")});
    uniform[5] = cols(10, {"", "", "", "", "", "", "1.3"});
    ReadingHarness r(uniform, true);
    r.datein();
    // The concrete factors reach the concrete report, which then sets them to 1.
    EXPECT_NE(r.console().find("Vorfaktor fcR = 0.85"), std::string::npos);
    EXPECT_NE(r.console().find("E-Modul EcR = 0.85*Ec0m"), std::string::npos);
    EXPECT_EQ(r.s.sich.SFBU, 1.0f);
    EXPECT_EQ(r.s.sich.SFBV, 1.0f);
    EXPECT_EQ(r.s.sich.SFSU, 1.05f);
    EXPECT_EQ(r.s.sich.SFSV, 1.10f);
    EXPECT_EQ(r.s.sich.SFVU, 1.10f);
    EXPECT_EQ(r.s.sich.SFVV, 1.10f);
    EXPECT_EQ(r.s.sich.SFR, 1.3f);
    EXPECT_EQ(r.s.steu.STW, 1.0f);

    // Old standard, forces in MN.
    ReadingHarness o(file_with({concrete("35.", 0)}, 1));
    o.datein();
    EXPECT_EQ(o.KDIN, -1);
    EXPECT_EQ(o.s.einh.FKR, 0.01f);
    EXPECT_EQ(o.s.einh.NDK, std::string("MN"));
    EXPECT_EQ(o.s.beko.ALFAD, 0.85f);
    EXPECT_EQ(o.s.beko.FFCM, 0.85f);
    EXPECT_EQ(o.s.sich.SFBU, 1.0f);
    EXPECT_EQ(o.s.sich.SFVV, 1.0f);
    EXPECT_EQ(o.s.sich.SFR, 1.0f);
    EXPECT_EQ(o.s.uhfb.FCMN, 0.0f);

    ReadingHarness o9(file_with({concrete("35.", 0, "", "", "0.9")}, 1));
    o9.datein();
    EXPECT_EQ(o9.s.beko.FFCM, 1.0f);
}

TEST(Werkst, TorsionReinforcementOnePair) {
    // NTOB = 1 on an I section of 12 corners: zone 1 holds for all three zones.
    std::vector<std::string> lines = {
        concrete("3037.", 0),
        "",
        "",
        cols(10, {"0.05", "0.55", "20.", "0.25", "0.55", "20."}),
        "",
        cols(10, {"2.0E8", "5.0E5", "5.25E5"}),
        cols(10, {"10.", "0.15", "12.", "0.15", "0.03", "2.0E8", "5.0E5"}),
    };
    ReadingHarness h(lines, true);
    h.s.dims.NB = 12;
    h.s.dims.NF = 2;
    h.s.einh.KEH = 2;
    h.s.tbew.NTOB = 1;
    int KPHI = 0;
    float PHIEFF = 0.0f;
    int KEC = 0;
    float FCSR = 0.0f;
    h.werkst(0, KPHI, PHIEFF, KEC, FCSR);
    EXPECT_EQ(h.s.einaus.KRW, 5);
    EXPECT_TRUE(h.file().at_end());
    // The material report of records Nr.4 to Nr.8 comes first.
    const ReportBefore before =
        report_before_torsion(std::vector<std::string>(lines.begin(), lines.end() - 1), 12, 2);
    const std::string b(18, ' ');
    EXPECT_EQ(h.console(), before.console + "\n\n" + std::string(35, ' ') + "TORSIONSBEWEHRUNG\n" +
                               std::string(35, ' ') + "=================\n\n" + b +
                               "Bügelbewehrung Durchmesser 10.0 mm , Abstand 15.00 cm\n" + b +
                               "Längsbewehrung Durchmesser 12.0 mm , Abstand 15.00 cm\n" + b +
                               "Betonüberdeckung der Bügel  3.00 cm\n" + b +
                               "E-Modul der Torsionsbewehrung 2.00E+08 kN/m^2\n" + b +
                               "Fliessspannung der Torsionsbewehrung 5.00E+05 kN/m^2\n" + b +
                               "(wenn 0., werden Werte der schlaffen Bewehrung genommen)\n" + b +
                               "Diese Werte gelten für Obergurt, Steg und ggf. Untergurt\n");
    EXPECT_EQ(h.s.einaus.KSU, before.KSU + 12);
    EXPECT_EQ(h.s.tbew.DB(3), 10.0f);
    EXPECT_EQ(h.s.tbew.SL(2), 0.15f);
    EXPECT_EQ(h.s.tbew.ES, 2.0e8f);
    EXPECT_EQ(h.s.tbew.FYD, 5.0e5f / 1.15f);
}

TEST(Werkst, TorsionReinforcementByZones) {
    // NTOB = 2 on a T section of 8 corners: two zone pairs, the zones line read whole.
    std::vector<std::string> lines = {
        concrete("3037.", 0),
        "",
        "",
        cols(10, {"10.", "0.15", "12.", "3.6", "0.03"}),
        cols(10, {"8.", "0.20", "10.", "0.15", "6.", "0.25", "14.", "2."}),
    };
    ReadingHarness h(lines, true);
    h.s.dims.NB = 8;
    h.s.einh.KEH = 2;
    h.s.tbew.NTOB = 2;
    int KPHI = 0;
    float PHIEFF = 0.0f;
    int KEC = 0;
    float FCSR = 0.0f;
    h.werkst(0, KPHI, PHIEFF, KEC, FCSR);
    EXPECT_TRUE(h.file().at_end());
    const ReportBefore before =
        report_before_torsion(std::vector<std::string>(lines.begin(), lines.end() - 2), 8, 0);
    EXPECT_EQ(h.console().substr(0, before.console.size()), before.console);
    const std::string shown = h.console();
    EXPECT_EQ(h.s.einaus.KSU, static_cast<int>(std::count(shown.begin(), shown.end(),
                                                          '\n')));  // every line shown is counted
    EXPECT_EQ(h.s.tbew.DB(3), 6.0f);
    EXPECT_EQ(h.s.tbew.SL(3), 2.0f);
    const std::string out = h.console();
    EXPECT_NE(
        out.find("\n        Obergurt : Bügelbewehrung Durchmesser 10.0 mm , Abstand 15.00 cm\n"
                 "                   Längsbewehrung Durchmesser 12.0 mm , Anzahl =  4\n"
                 "            Steg : Bügelbewehrung Durchmesser  8.0 mm , Abstand 20.00 cm\n"
                 "                   Längsbewehrung Durchmesser 10.0 mm , Abstand 15.00 cm\n"
                 "\n                   Betonüberdeckung der Bügel  3.00 cm\n"),
        std::string::npos);
    EXPECT_EQ(out.find("Untergurt"), std::string::npos);
}

TEST(Werkst, TendonGroupsOfAnOlderFileWithoutLossFactorLine) {
    // New standard with creep data: a loss-factor line is expected after the
    // tendons. The file has none; its first group end number is 3 of 5 tendons.
    const std::vector<std::string> lines = {
        concrete("3037.", 0, "", "-1."),
        std::string("Z") + cols(9, {"70."}) + cols(10, {"28."}),
        "",
        "",
        cols(10, {"0.05", "0.55", "1.5", "100.", "0.10", "0.55", "1.5", "100."}),
        cols(10, {"0.15", "0.55", "1.5", "100.", "0.20", "0.55", "1.5", "100."}),
        cols(10, {"0.25", "0.55", "1.5", "100."}),
        cols(10, {"3"}),
        cols(10, {"1.95E8", "1.5E6", "1.77E6"}),
        "",
        cols(10, {"2.0E8", "1.6E6", "1.8E6"}),
    };
    ReadingHarness h(lines);
    h.s.dims.NB = 4;
    h.s.dims.NV = 5;
    h.s.einh.KEH = 2;
    int KPHI = 0;
    float PHIEFF = 0.0f;
    int KEC = 0;
    float FCSR = 0.0f;
    h.werkst(0, KPHI, PHIEFF, KEC, FCSR);
    EXPECT_EQ(KPHI, 1);
    EXPECT_EQ(h.s.einaus.KRW, 5);
    EXPECT_EQ(h.console(), "");
    EXPECT_TRUE(h.file().at_end());
    EXPECT_EQ(h.arr->a.NZ(1), 3);
    EXPECT_EQ(h.arr->a.NZ(2), 5);
    EXPECT_EQ(h.arr->a.EV(1), 1.95e8f);
    EXPECT_EQ(h.arr->a.EV(3), 1.95e8f);
    EXPECT_EQ(h.arr->a.EV(4), 2.0e8f);
    EXPECT_EQ(h.arr->a.BETV(5, 2), 1.6e6f);
    EXPECT_FLOAT_EQ(h.arr->a.FV(5), 1.5e-4f);

    // When the line before cannot be a group end number either, it is echoed.
    std::vector<std::string> bad = lines;
    bad[7] = cols(10, {"0.15"});
    bad[8] = cols(10, {"x"});
    ReadingHarness b(bad);
    b.s.dims.NB = 4;
    b.s.dims.NV = 5;
    b.s.einh.KEH = 2;
    b.werkst(0, KPHI, PHIEFF, KEC, FCSR);
    EXPECT_LT(b.s.einaus.KRW, 0);
    // The group reader echoes without the empty line before the echo.
    EXPECT_EQ(b.console(), plain_echo(bad[7]).substr(1));
}
