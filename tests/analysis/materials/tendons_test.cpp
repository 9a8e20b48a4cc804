// Tendons: the tendon block with format reversion, the areas in m², the tendon
// table in its kN and MN forms with the loss line and the note on the tendon
// profile, the page rule, faulty lines, and older files without the loss-factor
// line, read through to the end of their tendon groups.
#include "analysis/materials/tendons.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/materials/steel_groups.hpp"
#include "tests/analysis/materials/reinforcement_harness.hpp"

namespace {

struct Tendons : ReaderHarness {
    float FCSR = -1.0f;
    using ReaderHarness::ReaderHarness;
    void run(int NV, int KPHI) {
        s.dims.NV = NV;
        BEWSPN(s, 50, NV, 0, a().XV, a().YV, a().FV, a().ZV, a().XVZ, a().YVZ, KPHI, FCSR);
    }
    // The tendon groups that follow, as the new-standard material routine reads them.
    void groups(int NV, int KPHI) {
        a().NZ(1) = 2;
        // The partial factors of prestressing steel, as record Nr.6 leaves them.
        s.sich.SFVU = 1.15f;
        s.sich.SFVV = 1.15f;
        EMODEA(s, 50, NV, a().NZ, a().EV, a().BETV.col(2), a().BVU, s.dehn.EPSFVU, s.dehn.EPSFVV,
               KPHI);
    }
};

const std::vector<std::string> kThree = {
    cols(10, {"0.10", "0.60", "1.5", "150.", "0.20", "0.60", "1.5", "150."}),
    cols(10, {"0.30", "0.55", "2.0", "200."}),
};

std::string head(const std::string& unit) {
    return "\n\n" + blanks(11) +
           "KOORDINATEN,QUERSCHNITTE UND VORSPANNKRÄFTE DER SPANNBEWEHRUNG\n" + blanks(11) +
           std::string(62, '=') + "\n\n" + blanks(17) +
           "Punkt      yp(I)      zp(I)      Ap(I)      P(I)\n" + blanks(29) +
           "[m]        [m]      [cm**2]     [" + unit + "]\n\n";
}

const std::string kRows = blanks(19) + "1       0.1000     0.6000      1.500     150.000\n" +
                          blanks(19) + "2       0.2000     0.6000      1.500     150.000\n" +
                          blanks(19) + "3       0.3000     0.5500      2.000     200.000\n";

// Five tendons in three lines.
const std::vector<std::string> kFive = {
    cols(10, {"0.05", "0.60", "1.0", "100.", "0.12", "0.60", "1.0", "100."}),
    cols(10, {"0.20", "0.60", "1.0", "100.", "0.28", "0.60", "1.0", "100."}),
    cols(10, {"0.35", "0.60", "1.0", "100."}),
};

std::vector<std::string> with(std::vector<std::string> lines,
                              std::initializer_list<std::string> more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

}  // namespace

TEST(Bewspn, ThreeTendonsWithoutLossLine) {
    Tendons t(with(kThree, {"next record"}));
    t.run(3, 0);
    EXPECT_EQ(t.s.einaus.KRW, 5);
    EXPECT_EQ(t.file().position(), 2u);
    EXPECT_EQ(t.FCSR, 0.0f);
    EXPECT_FLOAT_EQ(t.a().FV(1), 0.00015f);  // 1.5 cm^2
    EXPECT_FLOAT_EQ(t.a().FV(3), 0.0002f);
    EXPECT_EQ(t.a().ZV(3), 200.0f);
    EXPECT_EQ(t.a().YV(3), 0.55f);
    EXPECT_EQ(t.s.einaus.KSU, 3 + 9);
    EXPECT_EQ(t.console(), head("kN") + kRows + "\n");
}

TEST(Bewspn, LossFactorLine) {
    struct Case {
        std::string loss;
        float FCSR;
        std::string shown;  // the loss line, if any
    };
    const Case cases[] = {
        {cols(10, {"0.15"}), 0.15f,
         blanks(18) + "Der berücksichtigte Spannkraftverlust beträgt 15.0%.\n"},
        {cols(10, {"0."}), 0.0f, ""},
        // No decimal point, but the next line is a group end: a loss factor after all.
        {cols(10, {"15E-2"}), 0.15f,
         blanks(18) + "Der berücksichtigte Spannkraftverlust beträgt 15.0%.\n"},
    };
    for (const Case& c : cases) {
        Tendons t(with(kThree, {c.loss, "", cols(10, {"1.95E8", "1.5E6"})}));
        t.run(3, 1);
        EXPECT_EQ(t.s.einaus.KRW, 5) << c.loss;
        EXPECT_EQ(t.file().position(), 3u) << c.loss;
        EXPECT_FLOAT_EQ(t.FCSR, c.FCSR) << c.loss;
        EXPECT_EQ(t.console(), head("kN") + kRows + c.shown + "\n") << c.loss;
        EXPECT_EQ(t.s.einaus.KSU, 3 + (c.shown.empty() ? 9 : 10)) << c.loss;
    }
}

TEST(Bewspn, ForcesInMNAndTheProfileNote) {
    Tendons t({cols(10, {"0.10", "0.60", "1.5", "0.5"})});
    t.s.einh.KEH = 1;
    t.s.einh.NDK = "MN";
    t.s.steu.LU = 0;
    t.run(1, 0);
    EXPECT_EQ(t.console(),
              head("MN") + blanks(19) + "1       0.1000     0.6000      1.500    0.500000\n\n" +
                  blanks(11) +
                  "Die Spannbewehrung verläuft ohne Neigung parallel zur Längsachse x\n"
                  "\n");
    EXPECT_EQ(t.s.einaus.KSU, 1 + 11);
}

TEST(Bewspn, TableIsNeverSplit) {
    // Three tendons: 12 lines; 54 + 12 = 66 fits, 55 + 12 does not.
    for (int KSU : {54, 55}) {
        Tendons t(kThree, false);
        t.s.einaus.NRS = 1;
        t.s.einaus.KSU = KSU;
        t.run(3, 0);
        EXPECT_EQ(t.s.einaus.NRS, KSU == 54 ? 1 : 2);
        EXPECT_EQ(t.s.einaus.KSU, KSU == 54 ? 66 : 7 + 12);
    }
}

TEST(Bewspn, FaultyLines) {
    const std::string bad_tendon = cols(10, {"0.30", "0.55", "2,0x", "200."});
    Tendons t({kThree[0], bad_tendon});
    t.run(3, 1);
    EXPECT_EQ(t.s.einaus.KRW, -5);
    EXPECT_EQ(t.console(),
              "\n ***> Fehlerhafte Koordinaten, Fläche oder Vorspannkraft\n"
              "      der vorgespannten Bewehrung\n"
              "      siehe Benutzeranleitung Kap. 3,Nr.8" +
                  blanks(17) + "<***\n\n" + indented_echo(bad_tendon));

    const std::string bad_loss = cols(10, {"0.1S"});
    Tendons l(with(kThree, {bad_loss}));
    l.run(3, 1);
    EXPECT_EQ(l.s.einaus.KRW, -5);
    EXPECT_EQ(l.console(),
              "\n ***> Fehlerhafte Eingabe der Spannkraftverlustes infolge C+S+R\n"
              "      siehe Benutzeranleitung Kap. 3,Nr.8" +
                  blanks(19) + "<***\n\n" + indented_echo(bad_loss));
}

TEST(Bewspn, OlderFileWithoutLossLineReadsToItsEnd) {
    // Five tendons; the line after them is the first group end (3), not a loss factor.
    struct Case {
        std::string first_end;
        int groups;
    };
    const Case cases[] = {{cols(10, {"3"}), 2}, {"", 1}};
    for (const Case& c : cases) {
        Tendons t(with(kFive, {c.first_end, cols(10, {"1.95E8", "1.5E6", "1.77E6"}), "",
                               cols(10, {"1.90E8", "1.4E6", "1.70E6"})}));
        t.run(5, 1);
        EXPECT_EQ(t.FCSR, 0.0f) << c.groups;
        EXPECT_EQ(t.console().find("Spannkraftverlust"), std::string::npos) << c.groups;
        EXPECT_EQ(t.s.einaus.KSU, 5 + 9) << c.groups;
        t.groups(5, 1);
        EXPECT_EQ(t.s.einaus.KRW, 5) << c.groups;
        if (c.groups == 2) {
            EXPECT_EQ(t.file().at_end(), true);
            EXPECT_EQ(t.a().NZ(1), 3);
            EXPECT_EQ(t.a().NZ(2), 5);
            EXPECT_EQ(t.a().EV(3), 1.95e8f);
            EXPECT_EQ(t.a().EV(4), 1.90e8f);
            EXPECT_EQ(t.a().BVU(5), 1.70e6f);
        } else {
            // An empty first group end: one group of all five; the next line is left.
            EXPECT_EQ(t.file().position(), 5u);
            EXPECT_EQ(t.a().NZ(1), 5);
            EXPECT_EQ(t.a().EV(1), 1.95e8f);
            EXPECT_EQ(t.a().EV(5), 1.95e8f);
        }
    }
}

TEST(Bewspn, OlderDataFileShowsNoLoss) {
    FixtureHarness h("reinf_old_tendons.TVN");
    h.datein();
    ASSERT_EQ(h.s.einaus.KRW, 5);
    EXPECT_EQ(h.console().find("Spannkraftverlust"), std::string::npos);
    EXPECT_NE(h.console().find("      1 -  3  E-Modul = 1.950E+08"), std::string::npos);
    EXPECT_NE(h.console().find("      4 -  5  E-Modul = 1.900E+08"), std::string::npos);
    EXPECT_EQ(h.a().EV(4), 1.90e8f);

    // A file with the loss-factor line shows the loss.
    FixtureHarness n("reinf_constant.TVN");
    n.datein();
    ASSERT_EQ(n.s.einaus.KRW, 5);
    EXPECT_NE(n.console().find("Der berücksichtigte Spannkraftverlust beträgt 15.0%."),
              std::string::npos);
}
