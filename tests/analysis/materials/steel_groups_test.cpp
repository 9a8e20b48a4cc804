// E-modulus groups and steel properties: the group logic, the order error, the
// ultimate-stress default, the design values and yield strains with partial
// factors and with the uniform factor, the steel block of each mode, its line
// count, and the faulty lines. Stresses and strains are worked out by hand.
#include "analysis/materials/steel_groups.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/analysis/materials/reinforcement_harness.hpp"

namespace {

// Mode 0 old standard, 1 reinforcing steel, 2 prestressing steel.
struct Groups : ReaderHarness {
    float EU = -1.0f;
    float EV = -1.0f;
    explicit Groups(std::vector<std::string> lines, bool screen = true)
        : ReaderHarness(std::move(lines), screen) {
        s.sich.SFSU = 1.15f;
        s.sich.SFSV = 1.15f;
        s.sich.SFVU = 1.15f;
        s.sich.SFVV = 1.15f;
    }
    void run(int mode, int NANZ, int KPHI = 0) {
        a().NZ(1) = mode;
        EMODEA(s, 50, NANZ, a().NZ, a().EF, a().BETF, a().BFU, EU, EV, KPHI);
    }
};

const std::string kValues1 = cols(10, {"2.0E8", "5.0E5", "5.25E5"});
const std::string kValues2 = cols(10, {"1.95E8", "4.0E5", "4.5E5"});

// The echo of a faulty group line.
std::string echo(const std::string& line) {
    std::string l = line;
    l.resize(80, ' ');
    return " Die fehlerhafte Datenzeile lautet :\n>" + l + "\n\n";
}

}  // namespace

TEST(Emodea, GroupsEndedByNumberAndByEmptyLine) {
    Groups g({cols(10, {"4"}), kValues1, "", kValues2, "next record"});
    g.run(1, 12);
    EXPECT_EQ(g.s.einaus.KRW, 5);
    EXPECT_EQ(g.file().position(), 4u);
    EXPECT_EQ(g.a().NZ(1), 4);
    EXPECT_EQ(g.a().NZ(2), 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(g.a().EF(i), i <= 4 ? 2.0e8f : 1.95e8f) << i;
        EXPECT_EQ(g.a().BETF(i), i <= 4 ? 5.0e5f : 4.0e5f) << i;
        EXPECT_EQ(g.a().BFU(i), i <= 4 ? 5.25e5f : 4.5e5f) << i;
    }
    const std::string out = g.console();
    EXPECT_EQ(out.find("      1 -  4  E-Modul = 2.000E+08,    fyk = 5.000E+05, ftk = 5.250E+05 "
                       "[kN/m**2]\n      5 - 12  E-Modul = 1.950E+08,    fyk = 4.000E+05, ftk = "
                       "4.500E+05 [kN/m**2]\n"),
              0u);
    EXPECT_NE(out.find("      1 -  4 : Der E-Modul bleibt unverändert\n"), std::string::npos);
    EXPECT_NE(out.find("      5 - 12 : Der E-Modul bleibt unverändert\n"), std::string::npos);
    EXPECT_EQ(g.s.einaus.KSU, 2 * 2 + 2 + 3);
}

TEST(Emodea, EndNumberThatClosesTheList) {
    for (const char* end : {"0", "99", "", "-3"}) {
        Groups g({cols(10, {end}), kValues1});
        g.run(1, 12);
        EXPECT_EQ(g.s.einaus.KRW, 5) << end;
        EXPECT_EQ(g.a().NZ(1), 12) << end;
        EXPECT_EQ(g.a().EF(12), 2.0e8f) << end;
        EXPECT_EQ(g.a().EF(1), 2.0e8f) << end;
        EXPECT_EQ(g.console().find("      1 - 12  E-Modul"), 0u) << end;
    }
}

TEST(Emodea, EndNumbersThatDoNotAscend) {
    for (const char* second : {"3", "5"}) {
        const std::string bad = cols(10, {second});
        // The first group ends at 5, so the second must end after 5.
        Groups g({cols(10, {"5"}), kValues1, bad, kValues2});
        g.run(1, 12);
        EXPECT_EQ(g.s.einaus.KRW, -5) << second;
        EXPECT_EQ(g.console(),
                  "\n\n ***> FEHLER bei unterschiedlicher E-MODUL EINGABE der BEWEHRUNGEN <***\n"
                  "      Angabe der Stabnummern muss in aufsteigender Reihenfolge sein\n"
                  "      siehe Benutzeranleitung Kap. 3, nach Nr.8\n\n" +
                      echo(bad))
            << second;
    }
}

TEST(Emodea, UltimateStressAtLeastTheYieldStress) {
    struct Case {
        const char* ultimate;
        float BETU;
    };
    const Case cases[] = {{"", 5.0e5f}, {"4.0E5", 5.0e5f}, {"5.5E5", 5.5e5f}};
    for (const Case& c : cases) {
        Groups g({"", cols(10, {"2.0E8", "5.0E5", c.ultimate})});
        g.run(1, 3);
        EXPECT_EQ(g.a().BFU(1), c.BETU) << c.ultimate;
        EXPECT_EQ(g.a().BFU(3), c.BETU) << c.ultimate;
    }
}

TEST(Emodea, WorkedSteelValues) {
    // fyk 500 N/mm^2 in kN/m^2, E 200000 N/mm^2, gamma 1.15: fyd = 434783, yield
    // strain 434783 / 2.0E8 = 2.17 per mille.
    Groups g({"", kValues1});
    g.run(1, 2);
    EXPECT_NEAR(g.EU, 0.0021739f, 1e-7f);
    EXPECT_NEAR(g.EV, 0.0021739f, 1e-7f);
    EXPECT_EQ(g.s.einaus.KSU, 2 * 1 + 1 + 3);
    EXPECT_EQ(
        g.console(),
        text({"      1 -  2  E-Modul = 2.000E+08,    fyk = 5.000E+05, ftk = 5.250E+05 "
              "[kN/m**2]",
              "", "      Sicherheitsbeiwert gamma,s für Grenzzustand der Tragfähigkeit = 1.15",
              blanks(33) + "für Schnittgrößen und Verformungen = 1.15",
              "      1 -  2 : Der E-Modul bleibt unverändert",
              "         fyd = 5.000E+05 / 1.15 = 4.348E+05 kN/m**2, Fliessdehnung = 2.17 "
              "o/oo"}));

    // The modulus divided as well: the yield strain is fyk / E unfactored.
    Groups r({"", kValues1});
    r.s.sich.ERED = 1.0f;
    r.run(1, 2);
    EXPECT_NEAR(r.EU, 0.0025f, 1e-7f);
    EXPECT_NEAR(r.EV, 0.0025f, 1e-7f);
    EXPECT_EQ(r.a().EF(1), 2.0e8f);  // the modulus itself stays as read
    EXPECT_NE(r.console().find("      1 -  2 : Der E-Modul wird durch 1.15 geteilt : 1.739E+08 "
                               "kN/m**2\n         fyd = 5.000E+05 / 1.15 = 4.348E+05 kN/m**2, "
                               "Fliessdehnung = 2.50 o/oo\n"),
              std::string::npos);
}

TEST(Emodea, LargestYieldStrainOfAllGroups) {
    // Factors 1.0: yield strains 2.0, 2.5 and 2.2 per mille.
    Groups g({cols(10, {"1"}), cols(10, {"2.0E8", "4.0E5"}), cols(10, {"2"}),
              cols(10, {"2.0E8", "5.0E5"}), cols(10, {"3"}), cols(10, {"2.0E8", "4.4E5"})});
    g.s.sich.SFSU = 1.0f;
    g.s.sich.SFSV = 1.0f;
    g.run(1, 3);
    EXPECT_NEAR(g.EU, 0.0025f, 1e-7f);
    EXPECT_NEAR(g.EV, 0.0025f, 1e-7f);
    EXPECT_EQ(g.s.einaus.KSU, 2 * 3 + 3 + 3);
}

TEST(Emodea, PrestressingSteelWithTwoFactors) {
    // gamma 1.15 for the ultimate state, 1.0 for the deformation state:
    // 1.5E6 / 1.15 / 1.95E8 = 6.69 per mille, 1.5E6 / 1.95E8 = 7.69 per mille.
    Groups g({"", cols(10, {"1.95E8", "1.5E6", "1.77E6"})});
    g.s.sich.SFVV = 1.0f;
    g.run(2, 3);
    EXPECT_NEAR(g.EU, 0.0066890f, 1e-7f);
    EXPECT_NEAR(g.EV, 0.0076923f, 1e-7f);
    EXPECT_EQ(g.s.einaus.KSU, 3 * 1 + 1 + 3);
    EXPECT_EQ(
        g.console(),
        text({"      1 -  3  E-Modul = 1.950E+08, fp0,1k = 1.500E+06, fpk = 1.770E+06 "
              "[kN/m**2]",
              "", "      Sicherheitsbeiwert gamma,s für Grenzzustand der Tragfähigkeit = 1.15",
              blanks(33) + "für Schnittgrößen und Verformungen = 1.00",
              "      1 -  3 : Der E-Modul bleibt unverändert",
              "      fp0,1d = 1.500E+06 / 1.15 = 1.304E+06 kN/m**2, Fliessdehnung = 6.69 o/oo",
              "      fp0,1  = 1.500E+06 / 1.00 = 1.500E+06 kN/m**2, Fliessdehnung = 7.69 "
              "o/oo"}));
}

TEST(Emodea, OldStandardLines) {
    Groups g({cols(10, {"1"}), cols(10, {"2.0E8", "1.5E6"}), "", cols(10, {"2.05E8", "1.5E6"})});
    g.s.sich.SFVU = 1.0f;
    g.s.sich.SFVV = 1.0f;
    g.s.sich.SFSU = 1.75f;  // not used by the old standard
    g.run(0, 3);
    // 1.5E6 / 2.0E8 = 7.50 per mille, 1.5E6 / 2.05E8 = 7.32 per mille.
    EXPECT_NEAR(g.EU, 0.0075f, 1e-7f);
    EXPECT_EQ(
        g.console(),
        text({blanks(14) + "1       E-Modul = 2.000E+08 kN/m**2 , Beta,s = 1.500E+06 kN/m**2",
              "           2 bis  3   E-Modul = 2.050E+08 kN/m**2 , Beta,s = 1.500E+06 "
              "kN/m**2",
              "", "      Sicherheitsbeiwert gamma,s für Grenzzustand der Tragfähigkeit = 1.00",
              blanks(33) + "für Schnittgrößen und Verformungen = 1.00",
              "           1 : Der E-Modul bleibt unverändert",
              "      Beta,s = 1.500E+06 / 1.00 = 1.500E+06 kN/m**2, Fliessdehnung = 7.50 o/oo",
              "      2 -  3 : Der E-Modul bleibt unverändert",
              "      Beta,s = 1.500E+06 / 1.00 = 1.500E+06 kN/m**2, Fliessdehnung = 7.32 "
              "o/oo"}));
}

TEST(Emodea, UniformSafetyFactor) {
    // Two tendon groups, factors 1.1 on the yield and on the ultimate stress; only
    // the last group (E 1.95E8, fp0,1k 1.5E6, fpk 1.77E6) is evaluated:
    // 1.1 * 1.5E6 = 1.65E6, strain 1.65E6 / 1.95E8 = 8.46 per mille; 1.1 * 1.77E6 = 1.947E6.
    const std::vector<std::string> lines = {cols(10, {"1"}), cols(10, {"2.0E8", "1.0E6", "1.2E6"}),
                                            "", cols(10, {"1.95E8", "1.5E6", "1.77E6"})};
    const std::string groups =
        "           1  E-Modul = 2.000E+08, fp0,1k = 1.000E+06, fpk = 1.200E+06 [kN/m**2]\n"
        "           2  E-Modul = 1.950E+08, fp0,1k = 1.500E+06, fpk = 1.770E+06 [kN/m**2]\n"
        "\n      Vorfaktoren für Fliessspannung = 1.10 , für Grenzspannung = 1.10\n"
        "      Der E-Modul bleibt unverändert\n";

    Groups g(lines);
    g.s.sich.SFVU = 1.1f;
    g.s.sich.SFVV = 1.1f;
    g.s.sich.SFR = 1.3f;
    g.run(2, 2);
    EXPECT_NEAR(g.EV, 0.0084615f, 1e-7f);
    EXPECT_EQ(g.EU, g.EV);
    EXPECT_EQ(g.s.einaus.KSU, 2 + 5);
    EXPECT_EQ(g.console(), groups +
                               "      fp0,1R= 1.10 * 1.500E+06 = 1.650E+06 kN/m**2, "
                               "Fliessdehnung = 8.46 o/oo\n"
                               "        fpR = 1.10 * 1.770E+06 = 1.947E+06 kN/m**2\n");

    // The uniform factor on the strengths: 1.65E6 / 1.3 = 1.269E6, 6.51 per mille;
    // 1.947E6 / 1.3 = 1.498E6.
    Groups h(lines);
    h.s.sich.SFVU = 1.1f;
    h.s.sich.SFVV = 1.1f;
    h.s.sich.SFR = 1.3f;
    h.s.sich.SFRS = 1.0f;
    h.run(2, 2);
    EXPECT_NEAR(h.EV, 0.0065089f, 1e-7f);
    EXPECT_EQ(h.EU, h.EV);
    EXPECT_EQ(h.console(), groups +
                               "      fp0,1R= 1.10 * 1.500E+06 / 1.30 = 1.269E+06 kN/m**2, "
                               "Fliessdehnung = 6.51 o/oo\n"
                               "        fpR = 1.10 * 1.770E+06 / 1.30 = 1.498E+06 kN/m**2\n");

    // A bar's ultimate stress is the factor times the factored yield stress:
    // 1.1 * 5.0E5 = 5.5E5, 1.05 * 5.5E5 = 5.775E5; strain 5.5E5 / 2.0E8 = 2.75 per mille.
    Groups b({"", kValues1});
    b.s.sich.SFSU = 1.05f;
    b.s.sich.SFSV = 1.1f;
    b.s.sich.SFR = 1.3f;
    b.run(1, 2);
    EXPECT_NEAR(b.EU, 0.00275f, 1e-7f);
    EXPECT_NE(b.console().find("        fyR = 1.10 * 5.000E+05 = 5.500E+05 kN/m**2, Fliessdehnung "
                               "= 2.75 o/oo\n        ftR = 1.05 * 5.500E+05 = 5.775E+05 kN/m**2\n"),
              std::string::npos);
}

TEST(Emodea, BlockThatDoesNotFitBeginsANewPage) {
    // One group with equal factors: 6 lines; 60 + 6 = 66 fits, 61 + 6 does not.
    for (int KSU : {60, 61}) {
        Groups g({"", kValues1}, false);
        g.s.einaus.NRS = 2;
        g.s.einaus.KSU = KSU;
        g.run(1, 2);
        EXPECT_EQ(g.s.einaus.NRS, KSU == 60 ? 2 : 3);
        EXPECT_EQ(g.s.einaus.KSU, KSU == 60 ? 66 : 7 + 6);
    }
}

TEST(Emodea, FaultyLines) {
    const std::string end_message =
        "\n ***> Fehlerhafte Angabe bei der Anzahl der vorstehenden Bewehrung\n"
        "      Die Zahl muss eine INTEGER-Zahl sein !!!\n"
        "      siehe Benutzeranleitung Kap. 3, nach Nr.8" +
        blanks(20) + "<***\n\n";
    const std::string values_message =
        "\n ***> Fehlerhafte Eingabe von E-Modul, Fliess- und\n"
        "      Bruchspannung der vorstehenden Bewehrung\n"
        "      siehe Benutzeranleitung Kap. 3, nach Nr.8    <***\n\n";
    struct Case {
        std::vector<std::string> lines;
        std::string bad;
        std::string message;
        const char* what;
    };
    const std::string decimal = cols(10, {"4."});
    const std::string letter = cols(10, {"2.0E8", "5.0E5", "5.2x5"});
    const std::string zero = cols(10, {"", "5.0E5", "5.25E5"});
    const Case cases[] = {
        {{decimal, kValues1}, decimal, end_message, "group end with a decimal point"},
        {{cols(10, {"4"}), kValues1, decimal}, decimal, end_message, "second group end"},
        {{"", letter}, letter, values_message, "letter in the values"},
        {{"", zero}, zero, values_message, "E-modulus 0"},
    };
    for (const Case& c : cases) {
        Groups g(c.lines);
        g.run(1, 12);
        EXPECT_EQ(g.s.einaus.KRW, -5) << c.what;
        EXPECT_EQ(g.console(), c.message + echo(c.bad)) << c.what;
    }
}
