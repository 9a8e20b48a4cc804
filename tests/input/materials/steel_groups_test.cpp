// Steel groups on scripted answers: the group loop, the kinds of steel with
// their checks, and the table of present groups kept for a new count.
#include "input/materials/steel_groups.hpp"

#include <gtest/gtest.h>

#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

// Checks how EMODUL reads groups of reinforcement from scripted answers and how EMODKR displays
// them and fits them to a new bar count. Both work on parallel arrays indexed by group, where NZ
// holds the number of the last bar in the group, so a group starts one after the end of the one
// before. EMODUL asks for an end bar and then for the material values, and repeats this until the
// last bar is covered. Tests preset or read these arrays directly and search the transcript for
// prompts and refusals.
struct Groups {
    Arr1<int, 30> NZ{"NZ"};
    Arr1<float, 30> EMOD{"EMOD"};
    Arr1<float, 30> BETS{"BETS"};
    Arr1<float, 30> BETU{"BETU"};
};

// The 30 must equal the capacity of the arrays in Groups. The spans view those arrays, so the
// results appear in g after the call.
void emodul(scripted::Run& r, Groups& g, int LA, int NANZ) {
    EMODUL(*r.s, LA, 30, NANZ, g.NZ.span(), g.EMOD.span(), g.BETS.span(), g.BETU.span());
}

// The empty first answer closes the group at the last bar, here bar 1, and the second line sets
// all three values at once.
TEST(Emodul, OneBar) {
    scripted::Run r({"", "2.0E8,5.0E5,5.25E5"});
    Groups g;
    emodul(r, g, 1, 1);
    EXPECT_TRUE(r.has(" Werkstoffeigenschaften des einen Bewehrungsstabes"));
    EXPECT_TRUE(
        r.contains(" (Bei <RETURN> erhalten die Bewehrungsstäbe  1 -  1 die gleichen "
                   "Werte) :>"));
    EXPECT_EQ(g.NZ(1), 1);
    EXPECT_EQ(g.EMOD(1), 2.0e8f);
}

TEST(Emodul, StandardValuesOfSt500ByForceUnit) {
    struct Case {
        int unit;
        float e, b, u;
    };
    // The same steel in two units: 5.0e5 kN/m^2 is 500 MN/m^2, so each value shrinks by 1000.
    for (const Case c : {Case{2, 2.0e8f, 5.0e5f, 5.25e5f}, Case{1, 2.0e5f, 500.0f, 525.0f}}) {
        scripted::Run r({"", ""});
        // Run starts in kN, so only the MN case switches, and it must do so before the call
        // because the standard values depend on the unit.
        if (c.unit == 1) r.unit_mn();
        Groups g;
        emodul(r, g, 1, 12);
        EXPECT_EQ(g.NZ(1), 12);
        EXPECT_EQ(g.EMOD(1), c.e);
        EXPECT_EQ(g.BETS(1), c.b);
        EXPECT_EQ(g.BETU(1), c.u);
        EXPECT_TRUE(r.contains(" Standardwerte für St 500/550 werden gesetzt.\n"));
        EXPECT_TRUE(r.has(" Werkstoffeigenschaften der Bewehrung für 12 Stäbe"));
    }
}

TEST(Emodul, OneValueZeroIsRefusedAndTheValuesAskedAgain) {
    scripted::Run r({"", "2.0E8,0,5.25E5", "2.0E8,4.0E5,5.0E5"});
    Groups g;
    emodul(r, g, 1, 12);
    EXPECT_TRUE(r.in_order({"", " ***> Fehlerhafte Eingabe bei E-Modul, Fliess-",
                            "      oder Bruchspannung - Bitte neu eingeben !! <***"}));
    // Only the values are asked again: the bar prompt appears once and the value prompt twice.
    EXPECT_EQ(r.occurrences("die gleichen Werte) :>"), 1);
    EXPECT_EQ(r.occurrences(" (Bei <RETURN> werden Standardwerte für St 500/550 gesetzt.)"), 2);
    EXPECT_EQ(g.BETS(1), 4.0e5f);
}

TEST(Emodul, SeveralGroups) {
    // 20 is cut to the number of bars.
    scripted::Run r({"5", "", "20", "1.95E8,4.5E5,5.0E5"});
    Groups g;
    emodul(r, g, 1, 12);
    // Group 1 ends at 5 and takes the standard values. The 20 is cut to 12, which covers the last
    // bar and ends the loop.
    EXPECT_EQ(g.NZ(1), 5);
    EXPECT_EQ(g.NZ(2), 12);
    EXPECT_EQ(g.EMOD(1), 2.0e8f);
    EXPECT_EQ(g.EMOD(2), 1.95e8f);
    EXPECT_TRUE(r.contains(" bis Nr. 12   E-Modul,Streckgrenze und Zugfestigkeit (Es,fyk,ftk)\n"));
}

TEST(Emodul, GroupWithoutABarIsRefused) {
    // The first group ends at 5, so the next must end at 6 or later. The 3 would leave it without
    // a bar and is refused; the empty answer then extends it to 12.
    scripted::Run r({"5", "", "3", "", ""});
    Groups g;
    emodul(r, g, 1, 12);
    EXPECT_TRUE(r.contains(":>\n ***> Bewehrungsstab-Nummer falsch !!\n"));
    EXPECT_TRUE(
        r.contains(" (Bei <RETURN> erhalten die Bewehrungsstäbe  6 - 12 die gleichen "
                   "Werte) :>\n ***> Bewehrungsstab-Nummer falsch !!\n"));
    EXPECT_EQ(g.NZ(1), 5);
    EXPECT_EQ(g.NZ(2), 12);
}

TEST(Emodul, BarNumbersMustBeWhole) {
    scripted::Run r({"2.5", "", ""});
    Groups g;
    emodul(r, g, 1, 12);
    EXPECT_TRUE(r.in_order({"", " ***> Fehlerhafte Eingabe der Stabnummern !",
                            "      Nur ganze Zahlen erlaubt - Bitte neu eingeben !! <***"}));
    EXPECT_EQ(g.NZ(1), 12);
}

TEST(Emodul, KindsWithoutTensileStrength) {
    for (int LA : {0, -1}) {
        scripted::Run r({"", "2.0E8,4.2E5,7"});
        Groups g;
        // Preset so that the expected 0 proves a write: for these kinds the third number typed, 7,
        // is dropped and BETU is cleared.
        g.BETU(1) = 9.0f;
        emodul(r, g, LA, 3);
        EXPECT_EQ(g.EMOD(1), 2.0e8f) << LA;
        EXPECT_EQ(g.BETS(1), 4.2e5f) << LA;
        EXPECT_EQ(g.BETU(1), 0.0f) << LA;
        EXPECT_FALSE(r.contains("Zugfestigkeit")) << LA;
    }
}

TEST(Emodul, EndOfInputAfterARefusedValue) {
    scripted::Run r({"", "2.0E8,0,5.25E5"});
    Groups g;
    // The refusal leads back to the value prompt, where the missing input must surface as an
    // exception.
    EXPECT_THROW(emodul(r, g, 1, 12), platform::ConsoleEnd);
}

// Groups ending at 5 and 10 of reinforcing steel in kN.
Groups two_groups() {
    Groups g;
    // End numbers, not counts: the second group covers bars 6 to 10.
    g.NZ(1) = 5;
    g.NZ(2) = 10;
    for (int j = 1; j <= 2; ++j) {
        g.EMOD(j) = 2.0e8f;
        g.BETS(j) = 5.0e5f;
        g.BETU(j) = 5.25e5f;
    }
    return g;
}

TEST(Emodkr, TableAndKeptGroupsForANewCount) {
    struct Case {
        int NEUN;
        int end1;
        int end2;
    };
    // For 12 bars the last group grows from 10 to 12, for 8 it shrinks to 8. For 3 the first group
    // already holds the last bar, so the second keeps its old end, 10.
    for (const Case c : {Case{12, 5, 12}, Case{8, 5, 8}, Case{3, 3, 10}}) {
        scripted::Run r({""});
        Groups g = two_groups();
        int LA = 1;
        int NANZ = 10;
        EMODKR(*r.s, LA, 30, NANZ, c.NEUN, g.NZ.span(), g.EMOD.span(), g.BETS.span(),
               g.BETU.span());
        // The table lists the groups as they were before the new count is applied, so both rows
        // appear even for 3 bars.
        EXPECT_TRUE(
            r.has("  1 -  5  E-Modul = 2.000E+08,    fyk = 5.000E+05, ftk = 5.250E+05 [kN/m^2]"));
        EXPECT_TRUE(
            r.has("  6 - 10  E-Modul = 2.000E+08,    fyk = 5.000E+05, ftk = 5.250E+05 [kN/m^2]"));
        EXPECT_EQ(NANZ, c.NEUN);
        EXPECT_EQ(g.NZ(1), c.end1) << c.NEUN;
        // With three bars the first group is the last: the second is never read.
        if (c.NEUN > 5) {
            EXPECT_EQ(g.NZ(2), c.end2) << c.NEUN;
        }
    }
}

TEST(Emodkr, OneGroupForAllBars) {
    scripted::Run r({""});
    Groups g = two_groups();
    // The first group now reaches the last bar, so the leftover second group must not be
    // displayed.
    g.NZ(1) = 10;
    int LA = 1;
    int NANZ = 10;
    EMODKR(*r.s, LA, 30, NANZ, 10, g.NZ.span(), g.EMOD.span(), g.BETS.span(), g.BETU.span());
    EXPECT_TRUE(
        r.in_order({" vorhandene Werkstoffeigenschaften der Bewehrung", " " + std::string(47, '='),
                    " alle Stäbe : E-Modul = 2.000E+08,    fyk = 5.000E+05, ftk = "
                    "5.250E+05 [kN/m^2]",
                    ""}));
    EXPECT_FALSE(r.contains(" -  "));
}

TEST(Emodkr, UniformFactorTendonsReentered) {
    scripted::Run r({"j", "", "1.95E8,1.77E6"});
    Arr1<int, 50> NZ{"NZ"};
    Arr1<float, 50> EMOD{"EMOD"}, BETS{"BETS"}, BETU{"BETU"};
    NZ(1) = 4;
    EMOD(1) = 1.95e8f;
    BETS(1) = 1.5e6f;
    BETU(1) = 1.77e6f;
    // The negative kind becomes 2 once the values are entered again, so LA carries a result back
    // as well.
    int LA = -2;
    int NANZ = 4;
    EMODKR(*r.s, LA, 50, NANZ, 4, NZ.span(), EMOD.span(), BETS.span(), BETU.span());
    EXPECT_TRUE(r.has(" alle Stäbe :  E-Modul = 1.950E+08 kN/m^2 , fpk = 1.770E+06 kN/m^2"));
    EXPECT_TRUE(r.contains(" und charakteristische Spannung fpk gelten sollen, eingeben ."));
    EXPECT_EQ(LA, 2);
    EXPECT_EQ(NZ(1), 4);
    EXPECT_EQ(EMOD(1), 1.95e8f);
    // The modulus and fpk are retyped with their old numbers, so among the stored values the
    // cleared BETS is what shows the re-entry.
    EXPECT_EQ(BETS(1), 0.0f);
    EXPECT_EQ(BETU(1), 1.77e6f);
}

}  // namespace
