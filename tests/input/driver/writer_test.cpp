// Records Nr.1 to Nr.9 as SPEICH writes them, each line written out by the
// field rules by hand, and the failures that leave no file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "input/driver/iteration_limits.hpp"
#include "tests/input/driver/writing_fixture.hpp"

namespace {

using writing::Fixture;
using writing::kExample;
using Lines = std::vector<std::string>;

// Looks for one complete line, blanks included, at no fixed position. The tendon cases use it, so
// they pin the text of a record but not its place among the lines.
bool has_line(const Lines& l, const std::string& line) {
    return std::find(l.begin(), l.end(), line) != l.end();
}

// Corners of a closed outline of n corners: any values serve the record layout.
void outline(Fixture& f, int n) {
    // NB sets how many corners count, and the arrays are indexed from 1. Both coordinate pairs get
    // the same values, so an outline written from XB and YB reads the same as one from XBA and
    // YBA; the pitched roof case compares the two.
    f.s->dims.NB = n;
    for (int i = 1; i <= n; ++i) {
        f.a.XBA(i) = f.a.XB(i) = 0.1f * static_cast<float>(i);
        f.a.YBA(i) = f.a.YB(i) = 0.5f;
    }
}

// Fills zones 1, 2 and 3 whatever NTOB is, so NTOB and the corner count alone decide which of them
// reach the record. With NTOB 1 the seven-field line of zone 1 is expected, with NTOB 2 a line of
// four fields per zone.
void torsion(Fixture& f, int NTOB) {
    rec::TBEW& t = f.s->tbew;
    t.NTOB = NTOB;
    t.DB(1) = 10.0f;
    t.SW(1) = 0.15f;
    t.DL(1) = 12.0f;
    t.SL(1) = 0.15f;
    t.CNOM() = 0.03f;
    for (int z = 2; z <= 3; ++z) {
        t.DB(z) = 8.0f;
        t.SW(z) = 0.2f;
        t.DL(z) = 10.0f;
    }
    // SL is the one value that differs between zones 2 and 3, so the 4. and 6. in the expected
    // line show which zone each group of four fields came from.
    t.SL(2) = 4.0f;
    t.SL(3) = 6.0f;
}

// Two tendons in one group, whose end number NZ(1) equals NV. The caller must give the force in
// the unit that KEH selects: 0.195 with KEH 1 and 195.0 with KEH 2 are the same force in MN and
// kN.
void tendons(Fixture& f, int KEH, float force) {
    f.s->einh.KEH = KEH;
    f.s->dims.NV = 2;
    f.a.XV(1) = 0.1f;
    f.a.XV(2) = 0.3f;
    f.a.YV(1) = f.a.YV(2) = 0.4f;
    f.a.FV(1) = f.a.FV(2) = 1.5f;
    f.a.ZV(1) = f.a.ZV(2) = force;
    f.a.NZ(1) = 2;
    f.a.EV(1) = 1.95E8f;
    f.a.BETV(1) = 1.5E6f;
    f.a.BVU(1) = 1.77E6f;
}

// The untouched fixture is the reference that the table cases alter. The records, the console text
// and the directory listing are all compared in full, so an extra message or a second file fails
// here too.
TEST(Writer, TheExampleRecords) {
    Fixture f;
    EXPECT_EQ(f.written(), kExample);
    EXPECT_EQ(f.out.str(),
              "\n *****>> Es wird eine neue Datendatei  X.TVN\n"
              "         im aktuellen Directory auf log. Kanalnr. 9 angelegt !\n");
    EXPECT_EQ(f.names(), std::set<std::string>{"X.TVN"});
}

TEST(Writer, SectionAndReinforcementRecordsTable) {
    // A case alters a fresh fixture, then checks the lines read back. Lines count from 0, so Nr.1
    // is l[0] and Nr.3 starts at l[2]; a record that runs over several lines shifts the index of
    // those after it.
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
        std::function<void(const Lines&)> check;
    };
    const std::vector<Case> cases = {
        {"control numbers all 0", [](Fixture&) {},
         [](const Lines& l) {
             // The last 15 columns are three fields of five: "    0", "0.000" and "0.000". No
             // blank need separate them, so they can be told apart by column alone. When STKR is
             // 12.5, 12.500 would need six columns, and the field gives up a decimal to become
             // 12.50.
             EXPECT_EQ(l[1].size(), 80u);
             EXPECT_EQ(l[1].substr(65), "    00.0000.000");
         }},
        {"five corners",
         [](Fixture& f) {
             // Four corners of two ten-column values fill the 80 columns of l[2], so the fifth
             // goes to l[3] alone.
             f.s->dims.NB = 5;
             const float y[5] = {0.0f, 0.0f, 0.3f, 0.3f, 0.3f};
             const float z[5] = {0.5f, 0.0f, 0.0f, 0.25f, 0.5f};
             for (int i = 1; i <= 5; ++i) {
                 f.a.XBA(i) = y[i - 1];
                 f.a.YBA(i) = z[i - 1];
             }
         },
         [](const Lines& l) { EXPECT_EQ(l[3], "     0.300     0.500"); }},
        {"a corner too far for F10.3",
         [](Fixture& f) {
             // 1000000.000 takes 11 columns, one more than the field has. The expected text drops
             // a decimal, not a leading digit, and so touches the 0.300 before it.
             f.s->dims.NB = 5;
             f.a.XBA(5) = 0.3f;
             f.a.YBA(5) = 1.0E6f;
         },
         [](const Lines& l) { EXPECT_EQ(l[3], "     0.3001000000.00"); }},
        {"STKR too wide for F5.3", [](Fixture& f) { f.s->steu.STKR = 12.5f; },
         [](const Lines& l) { EXPECT_EQ(l[1].substr(60), "    0    012.500.000"); }},
        {"three bars",
         [](Fixture& f) {
             // A bar takes 30 columns and a line holds two, so the third bar stands alone in l[7].
             // The group end NN(1) has to move along with NF for the single group to cover the
             // added bar.
             f.s->dims.NF = 3;
             f.a.XFA(2) = 0.15f;
             f.a.XFA(3) = 0.25f;
             f.a.YFA(3) = 0.45f;
             f.a.DE(3) = 20.0f;
             f.a.NN(1) = 3;
         },
         [](const Lines& l) { EXPECT_EQ(l[7], "     0.250     0.450       20."); }},
        {"pitched roof with mid-section records",
         [](Fixture& f) {
             // NH 1 adds a second outline and a second set of bar positions. Eight corners take
             // two lines per outline, l[2] to l[5], which moves the bars from l[6] to l[9].
             f.a.NH = 1;
             outline(f, 8);
             f.s->dims.NF = 4;
             for (int i = 1; i <= 4; ++i) {
                 // XF repeats XFA while YF is 0.6 against 0.45 in YFA, so the mid-section bar line
                 // cannot be mistaken for the first set.
                 f.a.XFA(i) = 0.05f + 0.1f * static_cast<float>(i - 1);
                 f.a.YFA(i) = 0.45f;
                 f.a.XF(i) = f.a.XFA(i);
                 f.a.YF(i) = 0.6f;
                 f.a.DE(i) = 20.0f;
             }
             f.a.NN(1) = 4;
         },
         [](const Lines& l) {
             // The loop guarantees nine lines, but this check reads up to l[11] and needs its own
             // guard. 14 is the nine of the example plus three for the outlines, one for the
             // second pair of bars and one for the mid-section bars.
             ASSERT_GE(l.size(), 14u);
             EXPECT_EQ(l[2].size(), 80u);
             EXPECT_EQ(l[4], l[2]);  // the mid outline starts on a line of its own
             EXPECT_EQ(l[9], "     0.050     0.450       20.     0.150     0.450       20.");
             // The mid-section line holds positions without diameters, so four bars fit into 80
             // columns where the line with diameters holds two.
             EXPECT_EQ(l[11],
                       "     0.050     0.600     0.150     0.600     0.250     0.600     0.350"
                       "     0.600");
         }},
        {"three groups of ten bars",
         [](Fixture& f) {
             f.s->dims.NF = 10;
             for (int i = 1; i <= 10; ++i) {
                 f.a.XFA(i) = 0.02f * static_cast<float>(i);
                 f.a.YFA(i) = 0.45f;
                 f.a.DE(i) = 16.0f;
             }
             // End numbers are running bar numbers, not counts: the groups are bars 1 to 4, 5 to 7
             // and 8 to 10.
             f.a.NN(1) = 4;
             f.a.NN(2) = 7;
             f.a.NN(3) = 10;
             for (int j = 2; j <= 3; ++j) {
                 f.a.EF(j) = 2.0E8f;
                 f.a.BETF(j) = 5.0E5f;
                 f.a.BFU(j) = 5.5E5f;
             }
         },
         [](const Lines& l) {
             // Ten bars at two per line occupy l[6] to l[10], so the groups start at l[11]. The
             // last end number, 10, equals NF and is written as a single blank, while 4 and 7
             // appear as numbers.
             const Lines groups(l.begin() + 11, l.end());
             EXPECT_EQ(groups, (Lines{"         4", " 2.000E+08 5.000E+05 5.500E+05",
                                      "         7", " 2.000E+08 5.000E+05 5.500E+05", " ",
                                      " 2.000E+08 5.000E+05 5.500E+05"}));
         }},
        {"a group without ultimate stress", [](Fixture& f) { f.a.BFU(1) = 0.0f; },
         [](const Lines& l) { EXPECT_EQ(l[8], " 2.000E+08 5.000E+05"); }},
        {"an end number of 0 closes the groups",
         [](Fixture& f) {
             // With NN(1) at 0 the first group takes in the bars up to NF. Its end line is the
             // same single blank that an end number equal to NF gives.
             f.s->dims.NF = 3;
             f.a.XFA(3) = 0.15f;
             f.a.YFA(3) = 0.45f;
             f.a.DE(3) = 20.0f;
             f.a.NN(1) = 0;
         },
         [](const Lines& l) {
             // Three bars need two lines, which makes ten in all: l[8] is the end number and l[9]
             // the steel. The exact size shows that no further group follows.
             ASSERT_EQ(l.size(), 10u);
             EXPECT_EQ(l[8], " ");
             EXPECT_EQ(l[9], " 2.000E+08 5.000E+05 5.500E+05");
         }},
        {"torsion, one zone", [](Fixture& f) { torsion(f, 1); },
         [](const Lines& l) {
             // The torsion record is appended after the nine lines of the example. EMB and FYK
             // stay at zero here and are written as "0.", not left blank.
             ASSERT_EQ(l.size(), 10u);
             EXPECT_EQ(l[9],
                       "       10.     0.150       12.     0.150     0.030        0.        0.");
         }},
        {"torsion steel of its own",
         [](Fixture& f) {
             // EMB and FYK fill the last two of the seven fields, from column 51 on. Non-zero
             // values change to exponent form.
             torsion(f, 1);
             f.s->tbew.EMB() = 2.0E8f;
             f.s->tbew.FYK() = 5.0E5f;
         },
         [](const Lines& l) { EXPECT_EQ(l[9].substr(50), " 2.000E+08 5.000E+05"); }},
        {"torsion per zone, 12 corners",
         [](Fixture& f) {
             // NTOB 2 gives zones 2 and 3 on one line, with four fields per zone in the order DB,
             // SW, DL, SL.
             outline(f, 12);
             torsion(f, 2);
         },
         [](const Lines& l) {
             EXPECT_EQ(l.back(),
                       "        8.     0.200       10.        4.        8.     0.200       10."
                       "        6.");
         }},
        {"torsion per zone, 8 corners",
         [](Fixture& f) {
             // Eight corners give zone 2 alone, although torsion has filled zone 3 as well. The
             // corner count limits the zones, not the values present.
             outline(f, 8);
             torsion(f, 2);
         },
         [](const Lines& l) { EXPECT_EQ(l.back(), "        8.     0.200       10.        4."); }},
        {"torsion per zone, 10 corners",
         [](Fixture& f) {
             // Ten corners already bring both zones, as twelve do, so the change lies between
             // eight and ten.
             outline(f, 10);
             torsion(f, 2);
         },
         [](const Lines& l) {
             EXPECT_EQ(l.back(),
                       "        8.     0.200       10.        4.        8.     0.200       10."
                       "        6.");
         }},
        {"torsion switch negative",
         [](Fixture& f) {
             // The torsion values are filled in first and the switch is then turned negative. The
             // line count stays at nine, so filled values alone do not bring a torsion record.
             torsion(f, 1);
             f.s->tbew.NTOB = -1;
         },
         [](const Lines& l) { EXPECT_EQ(l.size(), 9u); }},
        {"tendons in MN", [](Fixture& f) { tendons(f, 1, 0.195f); },
         [](const Lines& l) {
             // The force has six decimals in MN and three in kN, both in ten columns. With three
             // decimals 0.195 would still fit, but smaller forces in MN would lose digits.
             EXPECT_TRUE(has_line(l, "    0.1000    0.4000     1.500  0.195000    0.3000    "
                                     "0.4000     1.500  0.195000"));
         }},
        {"tendons in kN", [](Fixture& f) { tendons(f, 2, 195.0f); },
         [](const Lines& l) {
             EXPECT_TRUE(has_line(l, "    0.1000    0.4000     1.500   195.000    0.3000    "
                                     "0.4000     1.500   195.000"));
         }},
        {"loss factor",
         [](Fixture& f) {
             // PHIEFF -1 goes with the loss factor FCSR here. The nearest float to 0.15 is about
             // 0.150000006, so eight decimals end in 1; the expected text follows the stored
             // value, not the typed one.
             tendons(f, 2, 195.0f);
             f.a.PHIEFF = -1.0f;
             f.a.FCSR = 0.15f;
         },
         [](const Lines& l) { EXPECT_TRUE(has_line(l, "0.15000001")); }},
        {"negative loss factor",
         [](Fixture& f) {
             // -0.10000000 would need 11 columns. The zero before the point is dropped to keep all
             // eight decimals within ten.
             tendons(f, 2, 195.0f);
             f.a.PHIEFF = -1.0f;
             f.a.FCSR = -0.1f;
         },
         [](const Lines& l) { EXPECT_TRUE(has_line(l, "-.10000000")); }},
        {"blank title", [](Fixture& f) { f.a.PROJ = std::string(75, ' '); },
         [](const Lines& l) { EXPECT_EQ(l[0], ""); }},
        {"bar of 12.5 mm", [](Fixture& f) { f.a.DE(1) = 12.5f; },
         [](const Lines& l) { EXPECT_EQ(l[6].substr(20, 10), "      12.5"); }},
    };
    // A new fixture per case keeps one change from reaching the next. The trace names the case for
    // failures raised inside its check, where the message alone would not tell.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.change(f);
        const Lines l = f.written();
        // The checks index up to l[8] without a test of their own, so a shorter file must stop
        // here. This ends the whole test, whereas an ASSERT inside a check leaves just that check.
        ASSERT_GE(l.size(), 9u);
        c.check(l);
    }
}

// These states are refused by an exception, not by KRW and a message block. Both the console text
// and the directory must stay empty, so the checks have to run before the new file is announced.
TEST(Writer, BrokenInvariantsWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
    };
    const std::vector<Case> cases = {
        {"falling group ends",
         [](Fixture& f) {
             // Bar 3 is left for a second group, but its end number repeats the 2 of the first.
             // Equal ends are enough to be refused: end numbers must rise from group to group.
             f.s->dims.NF = 3;
             f.a.NN(1) = 2;
             f.a.NN(2) = 2;
         }},
        {"beam shape 2", [](Fixture& f) { f.a.NH = 2; }},
        {"force unit 3", [](Fixture& f) { f.s->einh.KEH = 3; }},
        {"25 corners", [](Fixture& f) { f.s->dims.NB = 25; }},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.change(f);
        EXPECT_THROW(f.speich(), InternalError) << c.what;
        EXPECT_EQ(f.out.str(), "") << c.what;
        EXPECT_TRUE(f.names().empty()) << c.what;
    }
}

TEST(Writer, MaterialRecordsTable) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
        std::function<void(const Lines&)> check;
    };
    // Sets up a concrete with values of its own. The sign and size of BN together with KDIN choose
    // the layout of the line after Nr.4, so the cases vary these two and keep the strengths mostly
    // the same.
    auto special = [](Fixture& f, float BN, int KDIN) {
        f.a.BN = BN;
        f.a.KDIN = KDIN;
        rec::SOBE& so = f.s->sobe;
        so.FCK = 30.0f;
        so.FCM = 38.0f;
        so.ECM = 32.0f;
        so.HOZ = 2.0f;
    };
    const std::vector<Case> cases = {
        {"C30/37 in kN", [](Fixture&) {},
         [](const Lines& l) {
             // Nr.4 fills 80 columns. The later checks cut from it by offset: EC at 30, PHIEFF at
             // 40 and the dead load at 60. EC takes the decimals it needs within five columns:
             // 31.9, 3.25, and 32 as "32.".
             EXPECT_EQ(l[3],
                       "     3037. 0    0.20      0.85   0.   0.   0.   0. 1.00 1.00     25.00   "
                       "   0.00");
         }},
        {"dead load in MN",
         [](Fixture& f) {
             // The dead load has five decimals in MN and two in kN. At two decimals 0.025 could
             // not be told from 0.03 or 0.02.
             f.s->einh.KEH = 1;
             f.s->steu.GBET = 0.025f;
         },
         [](const Lines& l) { EXPECT_EQ(l[3].substr(60, 10), "   0.02500"); }},
        {"creep coefficient given",
         [](Fixture& f) {
             f.a.PHIEFF = 2.5f;
             f.a.KDIN = 1;
         },
         [](const Lines& l) {
             // A positive coefficient stands in Nr.4 itself and no creep line follows, so l[4] is
             // already the next record, here a single blank.
             EXPECT_EQ(l[3].substr(40, 5), " 2.50");
             EXPECT_EQ(l[4], " ");
         }},
        {"creep line",
         [](Fixture& f) {
             f.a.PHIEFF = -1.0f;
             f.a.KDIN = 1;
             rec::KRZA& k = f.s->krza;
             k.ZK = "R";
             k.RH = 70.0f;
             k.TEND = 28.0f;
             k.TC(1) = 20.0f;
             k.DTC(1) = 1.0f;
             k.TC(2) = 60.0f;
             k.DTC(2) = 2.0f;
             k.K1 = 1;
             k.K2 = 2;
         },
         [](const Lines& l) {
             // -1 in the coefficient field announces the creep line, which then comes directly
             // after Nr.4. It has room for five pairs of TC and DTC; the three unused pairs are
             // written as zeros before K1 and K2.
             EXPECT_EQ(l[3].substr(40, 5), "  -1.");
             EXPECT_EQ(l[4],
                       "R      70.       28.  20.   1.  60.   2.   0.   0.   0.   0.   0.   0.  "
                       "  1    2");
         }},
        {"modulus 31.9", [](Fixture& f) { f.a.EC = 31.9f; },
         [](const Lines& l) { EXPECT_EQ(l[3].substr(30, 5), " 31.9"); }},
        {"modulus 3.25", [](Fixture& f) { f.a.EC = 3.25f; },
         [](const Lines& l) { EXPECT_EQ(l[3].substr(30, 5), " 3.25"); }},
        {"modulus 32", [](Fixture& f) { f.a.EC = 32.0f; },
         [](const Lines& l) { EXPECT_EQ(l[3].substr(30, 5), "  32."); }},
        {"special concrete, DIN 1045-1, user polynomials",
         [&](Fixture& f) {
             // KDIN 0 with BN -3037 leaves the 30 columns of VA, VB and VC blank. VS 1 brings two
             // further lines with the eight coefficients AA, four to a line in 20 columns each.
             special(f, -3037.0f, 0);
             f.s->sobe.VS = 1.0f;
             f.s->sobe.AA(1) = 1.0f;
             f.s->sobe.AA(2) = -0.25f;
         },
         [](const Lines& l) {
             EXPECT_EQ(l[4], "       30.       38.    32.000       2.0" + std::string(30, ' ') +
                                 "       1.0");
             EXPECT_EQ(l[5],
                       "    1.0000000000E+00   -2.5000000000E-01    0.0000000000E+00    "
                       "0.0000000000E+00");
             EXPECT_EQ(l[6],
                       "    0.0000000000E+00    0.0000000000E+00    0.0000000000E+00    "
                       "0.0000000000E+00");
         }},
        {"special concrete, EN 1992-1-1",
         [&](Fixture& f) {
             special(f, -3037.0f, 1);
             f.s->sobe.VA = 1.05f;
         },
         [](const Lines& l) {
             // KDIN 1 writes HOZ with two decimals and adds VA, but leaves the next 20 columns
             // blank. VS is 0, so no coefficient lines follow and l[5] is the next record.
             EXPECT_EQ(l[4], "       30.       38.    32.000      2.00      1.05" +
                                 std::string(20, ' ') + "       0.0");
             EXPECT_EQ(l[5], " ");
         }},
        {"special high-performance concrete",
         [&](Fixture& f) {
             // KDIN 3 with BN -13000 gives five fields and then a fibre line. With BN -500 the
             // five-field line stays the same length.
             special(f, -13000.0f, 3);
             f.s->sobe.FCK = 130.0f;
             f.s->sobe.FCM = 142.0f;
             f.s->sobe.ECM = 50.0f;
             f.s->sobe.HOZ = 0.0f;
         },
         [](const Lines& l) {
             EXPECT_EQ(l[4], "      130.      142.    50.000       0.0       0.0");
             EXPECT_EQ(l[5].size(), 50u);  // the fibre line
         }},
        {"KDIN 3 above -1000 takes the short form", [&](Fixture& f) { special(f, -500.0f, 3); },
         [](const Lines& l) { EXPECT_EQ(l[4].size(), 50u); }},
        {"KDIN -1 below -1000 takes eight fields", [&](Fixture& f) { special(f, -5000.0f, -1); },
         [](const Lines& l) {
             // VA, VB and VC are written as zeros with six decimals, where KDIN 0 at -3037 leaves
             // them blank. A change to the choice of layout has to keep this difference.
             EXPECT_EQ(l[4], "       30.       38.    32.000       2.0  0.000000  0.000000  "
                             "0.000000       0.0");
         }},
        {"old-standard special concrete",
         [&](Fixture& f) {
             // KDIN is 0 as in the DIN 1045-1 case, but BN -500 lies above -1000 and selects the
             // eight-field layout. VA, VB and VC differ from one another so that swapped columns
             // would show.
             special(f, -500.0f, 0);
             f.s->sobe.VA = 1.0f;
             f.s->sobe.VB = 0.5f;
             f.s->sobe.VC = 0.25f;
         },
         [](const Lines& l) {
             EXPECT_EQ(l[4], "       30.       38.    32.000       2.0  1.000000  0.500000  "
                             "0.250000       0.0");
         }},
        {"fibre class with the short creep line",
         [](Fixture& f) {
             f.a.BN = 130145.0f;
             f.a.KDIN = 3;
             f.a.PHIEFF = -1.0f;
             rec::FASR& fa = f.s->fasr;
             rec::UHFB& u = f.s->uhfb;
             fa.FLK = 2.0f;
             fa.ALFACF = 0.85f;
             fa.GAMACF = 1.5f;
             fa.FKAP = 0.67f;
             fa.BETA = 0.37f;
             u.ETAF = 0.7f;
             u.FCMN = 0.95f;
             u.WU = 0.5f;
             rec::KRZA& k = f.s->krza;
             k.ZK = "w";
             k.RH = 70.0f;
             k.TEND = 28.0f;
             k.TC(1) = 120.0f;
             k.DTC(1) = 28.0f;
             k.TC(2) = 130.0f;
             k.DTC(2) = 60.0f;
         },
         [](const Lines& l) {
             // The fibre line comes before the creep line. Its ten fields of five columns begin
             // with FLK; the two zeros after it are fields this case leaves unset.
             EXPECT_EQ(l[4], "  2.0 0.00 0.00 0.85 1.50 0.67 0.37 0.70 0.95 0.50");
             // The creep line for KDIN 3 stops after two pairs of TC and DTC, 40 columns in all,
             // without K1 and K2.
             EXPECT_EQ(l[5], "w      70.       28. 120.  28. 130.  60.");
         }},
        {"KDIN 2 special concrete with creep",
         [&](Fixture& f) {
             special(f, -3037.0f, 2);
             f.a.PHIEFF = -1.0f;
         },
         [](const Lines& l) {
             // With KDIN 2 the strengths set by special appear in neither of the two lines after
             // Nr.4, although BN is negative.
             EXPECT_EQ(l[4], " ");
             EXPECT_EQ(l[5], " ");
         }},
        {"strains summing to zero",
         [](Fixture& f) {
             // The two strains cancel exactly, so a test for an empty record that added the values
             // up would take this one for blank and lose it.
             f.s->dehn.ES2U = 0.0035f;
             f.s->dehn.EC2U = -0.0035f;
         },
         [](const Lines& l) {
             // Once one strain is set, all seven fields are written, zeros included. The safety
             // factors behave differently: with SFR alone set, the 60 columns before it stay
             // blank.
             EXPECT_EQ(l[4], "   0.00350   0.00000  -0.00350   0.00000   0.00000   0.00000   "
                             "0.00000");
         }},
        {"uniform factor alone", [](Fixture& f) { f.s->sich.SFR = 1.4f; },
         [](const Lines& l) { EXPECT_EQ(l[5], std::string(60, ' ') + "     1.400"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.change(f);
        const Lines l = f.written();
        ASSERT_GE(l.size(), 7u);
        c.check(l);
    }
}

// ---------------------------------------------------------------- failures

std::string block(const std::vector<std::string>& lines) {
    std::string out = "\n " + std::string(60, '*') + "\n";
    for (const std::string& l : lines) out += l + "\n";
    return out + " Es kann NICHT abgespeichert werden !!!\n " + std::string(60, '*') + "\n";
}

const std::string kAnnouncement =
    "\n *****>> Es wird eine neue Datendatei  X.TVN\n"
    "         im aktuellen Directory auf log. Kanalnr. 9 angelegt !\n";

TEST(WriterFailures, OpenFailures) {
    struct Case {
        const char* what;
        std::string present;
        std::string NAMAUS;
        std::string name_line;
    };
    const std::vector<Case> cases = {
        {"name exists", "X.TVN", "X.TVN", " X.TVN  auf log. Kanalnr. 9"},
        {"name exists in another case", "x.tvn", "X.TVN", " X.TVN  auf log. Kanalnr. 9"},
        {"missing folder", "", "nosuchdir/X.TVN", " nosuchdir/X.TVN  auf log. Kanalnr. 9"},
    };
    for (const Case& c : cases) {
        Fixture f;
        // The stream is a temporary, so it is closed and its text is on disc before speich looks
        // for the name.
        if (!c.present.empty()) std::ofstream(f.dir / c.present) << "alt\n";
        f.a.NAMAUS = c.NAMAUS;
        f.speich();
        // A failed opening is reported through KRW -5 and the message, and speich returns
        // normally. This is unlike the broken invariants, which throw.
        EXPECT_EQ(f.s->einaus.KRW, -5) << c.what;
        EXPECT_TRUE(f.out.str().find(block({" Fehler beim Öffnen der neuen Ausgabedatei",
                                            c.name_line})) != std::string::npos)
            << c.what << "\n"
            << f.out.str();
        const std::set<std::string> expected =
            c.present.empty() ? std::set<std::string>{} : std::set<std::string>{c.present};
        // The listing shows that no file was added, also not under the other spelling when just
        // the case of the letters differs. The old content is compared as well, because a
        // truncated file would keep its name.
        EXPECT_EQ(f.names(), expected) << c.what;
        if (!c.present.empty()) {
            EXPECT_EQ(f.bytes(c.present), "alt\n");
        }
    }
}

TEST(WriterFailures, ValuesThatFitNoForm) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
        std::string where;
    };
    // 1.0E5 needs at least six digits before the point and the field has five columns, so giving
    // up decimals cannot help. For the corner the expected text ends at the equals sign, leaving
    // open how a NaN is printed.
    const std::vector<Case> cases = {
        {"modulus of 1.0E5", [](Fixture& f) { f.a.EC = 1.0E5f; },
         " Datensatz Nr.4, Spalten 31-35, Wert = 1.000000E+05"},
        {"corner z not a number",
         [](Fixture& f) { f.a.YBA(1) = std::numeric_limits<float>::quiet_NaN(); },
         " Datensatz Nr.3, Spalten 11-20, Wert ="},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.change(f);
        f.speich();
        EXPECT_EQ(f.s->einaus.KRW, -5) << c.what;
        const std::string o = f.out.str();
        // rfind with start position 0 can match at the very beginning only, which makes this a
        // prefix test. The announcement must therefore come first and the error block directly
        // after it.
        EXPECT_EQ(o.rfind(kAnnouncement + "\n " + std::string(60, '*') +
                              "\n Zahlenwert passt nicht in sein Feld der neuen Ausgabedatei\n"
                              " X.TVN  auf log. Kanalnr. 9\n" +
                              c.where,
                          0),
                  0u)
            << c.what << "\n"
            << o;
        EXPECT_TRUE(f.names().empty()) << c.what;
    }
}

TEST(WriterFailures, FullDisc) {
    // The file is written when it is complete: a full disc is met there and
    // leaves nothing.
    Fixture f({""});
    // speich collects the records, ITSCHR adds the iteration record using the one empty console
    // line given to the fixture, and complete_data_file then writes the file. The calls have to
    // keep this order.
    f.speich();
    ITSCHR(*f.s, 1);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Exceeding the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the code under test can report.
    const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Just the soft limit is lowered, since a process without privileges could not raise a lowered
    // hard limit again.
    small.rlim_cur = 200;  // the example's records hold 385 bytes
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is stored and checked after the limit and the handler are restored, so that
    // output from a failing check does not run into the 200-byte limit itself.
    const bool completed = input::complete_data_file(*f.s);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(completed);
    EXPECT_EQ(f.s->einaus.KRW, -5);
    EXPECT_TRUE(f.out.str().find(block({" Fehler beim Schreiben der neuen Ausgabedatei",
                                        " X.TVN  auf log. Kanalnr. 9"})) != std::string::npos)
        << f.out.str();
    EXPECT_TRUE(f.names().empty());
}

TEST(WriterFailures, NameTakenBeforeTheFileIsComplete) {
    Fixture f({""});
    f.speich();
    ITSCHR(*f.s, 1);
    // The name is free when speich runs and is taken afterwards. Completion must notice this,
    // report an opening error and leave the other file's content as it is.
    std::ofstream(f.dir / "X.TVN") << "fremd\n";
    EXPECT_FALSE(input::complete_data_file(*f.s));
    EXPECT_EQ(f.s->einaus.KRW, -5);
    EXPECT_TRUE(f.out.str().find(block({" Fehler beim Öffnen der neuen Ausgabedatei",
                                        " X.TVN  auf log. Kanalnr. 9"})) != std::string::npos);
    EXPECT_EQ(f.names(), std::set<std::string>{"X.TVN"});
    EXPECT_EQ(f.bytes("X.TVN"), "fremd\n");
}

TEST(WriterFailures, BadIterationRecordAndEndOfInput) {
    {
        // Mode 0 takes the iteration record from unit 1, where the trailing x makes the number
        // unreadable. Unit 9 is the output, and closing it after the error must not produce a
        // file.
        Fixture f;
        f.speich();
        f.s->units.data(1).set_lines({"  0.01x"});
        ITSCHR(*f.s, 0);
        EXPECT_EQ(f.s->einaus.KRW, -5);
        f.s->units.close(9);  // the main routine's error path
        EXPECT_TRUE(f.names().empty());
    }
    {
        Fixture f;  // the console at its end
        f.speich();
        // Mode 1 needs a console line and none is supplied, so the exception passes through ITSCHR
        // to the caller. Closing all units afterwards must discard the records collected so far.
        EXPECT_THROW(ITSCHR(*f.s, 1), platform::ConsoleEnd);
        f.s->units.close_all();
        EXPECT_TRUE(f.names().empty());
    }
    {
        Fixture f({""});
        f.speich();
        ITSCHR(*f.s, 1);
        // A load line is checked on writing too. The NaN is the third argument and belongs in
        // columns 1-10 of Nr.12; the failure sets KRW and drops the records that were already
        // accepted.
        const bool ok = input::write_records(
            *f.s, {input::tvn_load_line(0, 2, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f,
                                        0.0f, 0.0f, 0, 0.0f)});
        EXPECT_FALSE(ok);
        EXPECT_EQ(f.s->einaus.KRW, -5);
        EXPECT_TRUE(f.out.str().find(" Datensatz Nr.12, Spalten  1-10, Wert =") !=
                    std::string::npos);
        EXPECT_TRUE(f.names().empty());
    }
}

}  // namespace
