// Input, correction and summary of the torsion reinforcement.
#include "input/geometry/torsion_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_run.hpp"

namespace {

using geometry_test::Script;

// Follows a rejected numeric answer in the transcript; the tests below place an empty line before
// it and the repeated prompt after it.
const std::string kRefused = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";
const std::string kNoBars = " Es ist KEINE schlaffe Biegebewehrung vorhanden.";

// Takes the first list by value so it can be extended and returned while the shared answer
// constants stay untouched. Nested calls therefore join the answers in the order in which the
// dialogue asks for them.
std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// NB selects the section: in these tests 4 gives one set of values without a choice, 8 and 10 give
// two zones and 12 gives three. NF decides whether bending steel exists to fall back on: with 0
// the dialogue insists on steel values of its own.
void setup(InputState& s, int NB, int NF) {
    s.dims.NB = NB;
    s.dims.NF = NF;
    s.einh.KEH = 2;
    s.einh.NDK = "kN";
    s.steu.KPNR = 3;
}

// The fields stand in the order of the prompts: stirrup diameter in mm, stirrup spacing in m, bar
// diameter in mm, then SL. SL has two meanings: below 1 it is a bar spacing in m, from 1 upwards a
// number of bars, so 0.2 is 20 cm and 6 is six bars.
struct Zone {
    float DB, SW, DL, SL;
};

// The record counts zones from 1 and the array from 0, hence the I - 1. Exact comparison works
// because the expected floats come from the same decimal numbers as the answers or presets, with
// no arithmetic in between.
void expect_zones(InputState& s, const Zone (&z)[3]) {
    for (int I = 1; I <= 3; ++I) {
        SCOPED_TRACE("zone " + std::to_string(I));
        EXPECT_EQ(s.tbew.DB(I), z[I - 1].DB);
        EXPECT_EQ(s.tbew.SW(I), z[I - 1].SW);
        EXPECT_EQ(s.tbew.DL(I), z[I - 1].DL);
        EXPECT_EQ(s.tbew.SL(I), z[I - 1].SL);
    }
}

// One set of answers for one zone, with the longitudinal bars given by spacing. kZone2 gives them
// by number instead, so a run using both covers the two readings of SL.
const std::vector<std::string> kZone1 = {"10", "0.15", "16", "0.2"};
const std::vector<std::string> kZone2 = {"12", "0.1", "20", "6"};
// Closes a new entry: the concrete cover, then E-modulus and yield stress together on one line,
// separated and ended by commas. The correction asks for these two one at a time, so this list
// does not fit there.
const std::vector<std::string> kRest = {"0.035", "2.0E8,5.0E5,"};

// A new entry must leave all three zones filled, however few were asked for. One set is copied to
// zones 2 and 3; with two zones the web values also go to zone 3, so the T section ends with 12,
// 0.1, 20, 6 in both.
TEST(TorsionInput, NewEntryPerZoneOrForTheWholeSection) {
    struct Case {
        const char* name;
        int NB;
        std::vector<std::string> answers;
        int NTOB;
        Zone zones[3];
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"T, two zones",
         8,
         cat({"2"}, cat(kZone1, cat(kZone2, kRest))),
         2,
         {{10, 0.15f, 16, 0.2f}, {12, 0.1f, 20, 6}, {12, 0.1f, 20, 6}},
         {" Obergurt:  ", " Steg:      "}},
        {"I, three zones",
         12,
         cat({"2"}, cat(kZone1, cat(kZone2, cat({"8", "0.2", "12", "4"}, kRest)))),
         2,
         {{10, 0.15f, 16, 0.2f}, {12, 0.1f, 20, 6}, {8, 0.2f, 12, 4}},
         {" Obergurt:  ", " Steg:      ", " Untergurt: "}},
        {"box, two zones",
         10,
         cat({"2"}, cat(kZone1, cat(kZone2, kRest))),
         2,
         {{10, 0.15f, 16, 0.2f}, {12, 0.1f, 20, 6}, {12, 0.1f, 20, 6}},
         {" Obergurt:  ", " Steg:      "}},
        {"rectangle, no choice",
         4,
         cat(kZone1, kRest),
         1,
         {{10, 0.15f, 16, 0.2f}, {10, 0.15f, 16, 0.2f}, {10, 0.15f, 16, 0.2f}},
         {}},
        {"T, one set",
         8,
         cat({"1"}, cat(kZone1, kRest)),
         1,
         {{10, 0.15f, 16, 0.2f}, {10, 0.15f, 16, 0.2f}, {10, 0.15f, 16, 0.2f}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script for each case gives it a state of its own, so zone values from the previous
        // section cannot make a missing copy look right.
        Script r(c.answers);
        setup(r.s, c.NB, 12);
        // The second argument 1 requests a new entry; the correction tests further down pass 0.
        TOBE_EIN(r.s, 1);
        EXPECT_EQ(r.s.tbew.NTOB, c.NTOB);
        expect_zones(r.s, c.zones);
        EXPECT_EQ(r.s.tbew.CNOM(), 0.035f);
        EXPECT_EQ(r.s.tbew.EMB(), 2.0E8f);
        EXPECT_EQ(r.s.tbew.FYK(), 5.0E5f);
        // The underline has the length of the heading without its leading blank: 7 + 1 + 3 + 1 +
        // 17 = 29 characters.
        EXPECT_TRUE(r.has_block({"", " Eingabe der Torsionsbewehrung", " " + std::string(29, '='),
                                 " (siehe Eingabe-Beschreibung Kap. 3,Nr.9)"}));
        EXPECT_EQ(r.count(" Es gibt zwei Möglichkeiten : Torsionsbewehrung ist"),
                  c.NB >= 8 ? 1 : 0);
        // The names carry their padding blanks because whole lines are compared. A zone that was
        // not asked for must not appear at all, so a T section has to show no Untergurt line.
        for (const char* name : {" Obergurt:  ", " Steg:      ", " Untergurt: "}) {
            const bool asked = std::find(c.names.begin(), c.names.end(), name) != c.names.end();
            EXPECT_EQ(r.count(name), asked ? 1 : 0) << name;
        }
        // Counted by prefix, since the typed answer is echoed on the same line behind the prompt.
        // A case without zone names still asks once, for the whole section.
        EXPECT_EQ(r.count_prefix(" Stabdurchmesser der Bügel in [mm] eingeben :>"),
                  c.names.empty() ? 1 : static_cast<int>(c.names.size()));
        EXPECT_TRUE(r.has(" NEUE TORSIONSBEWEHRUNG"));
        // Leftover answers would mean that the dialogue skipped a prompt, which the stored values
        // alone might not reveal.
        EXPECT_TRUE(r.all_read());
    }
}

// Two kinds of wrong answer are told apart. 1.5 and x are not integers and get the INTEGER
// message; 3 and the empty line get the message about the permitted choice. Each kind occurs
// twice, and the question text itself is printed just once.
TEST(TorsionInput, ChoiceBetweenOneAndTwo) {
    Script r(cat({"1.5", "x", "3", "", "2"}, cat(kZone1, cat(kZone2, kRest))));
    setup(r.s, 8, 12);
    TOBE_EIN(r.s, 1);
    EXPECT_EQ(r.s.tbew.NTOB, 2);
    EXPECT_EQ(r.count(" ***> Fehlerhafte Eingabe - INTEGER!"), 2);
    EXPECT_EQ(r.count("      Nur  1 oder 2  erlaubt - Bitte neu eingeben !! <***"), 2);
    EXPECT_EQ(r.count(" Es gibt zwei Möglichkeiten : Torsionsbewehrung ist"), 1);
    // After the INTEGER message the next answer is read without a new prompt, which is why x
    // stands alone on its line.
    EXPECT_TRUE(r.has_block({" Eingabe :>1.5", "", " ***> Fehlerhafte Eingabe - INTEGER!",
                             "      Nur  1 oder 2  erlaubt - Bitte neu eingeben !! <***", "x"}));
    // An empty line counts as a wrong choice here, unlike the numeric prompts, where it keeps the
    // present value. The first empty string of the block is the line before the message; " Neue
    // Eingabe :>" with nothing behind it is the empty answer.
    EXPECT_TRUE(r.has_block({"", " Falsche Eingabe ! - Es darf nur 1 oder 2 eingegeben werden !",
                             " Neue Eingabe :>", "",
                             " Falsche Eingabe ! - Es darf nur 1 oder 2 eingegeben werden !",
                             " Neue Eingabe :>2"}));
}

// Three scripts on a rectangle: nothing entered, an unreadable number, and steel values without
// bending bars to borrow from.
TEST(TorsionInput, EmptyUnreadableAndMissingSteelValues) {
    // Six empty answers cover four zone values, the cover and the steel line. With NF = 12 the
    // empty steel line is accepted, and EMB stays 0.
    Script empty({"", "", "", "", "", ""});
    setup(empty.s, 4, 12);
    TOBE_EIN(empty.s, 1);
    EXPECT_TRUE(
        empty.has(" Bei <RETURN> ohne Eingabe werden die vorhandenen Daten nicht verändert."));
    expect_zones(empty.s, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(empty.s.tbew.EMB(), 0.0f);
    EXPECT_TRUE(empty.all_read());

    // The extra first answer is refused and the same prompt returns, so the ten that follows still
    // lands in the stirrup diameter and the rest of the script stays in step.
    Script bad(cat({"abc"}, cat(kZone1, kRest)));
    setup(bad.s, 4, 12);
    TOBE_EIN(bad.s, 1);
    EXPECT_TRUE(bad.has_block({" Stabdurchmesser der Bügel in [mm] eingeben :>abc", "", kRefused,
                               " Stabdurchmesser der Bügel in [mm] eingeben :>10"}));
    EXPECT_EQ(bad.s.tbew.DB(1), 10.0f);

    // Without bending bars the steel values cannot fall back on theirs.
    Script none(cat(kZone1, {"0.035", "", "2.0E8,", "2.0E8,5.0E5,"}));
    // With NF = 0 the steel line is compulsory. The empty answer and the single value 2.0E8 are
    // both refused, and the line is accepted once both numbers are there. A refusal repeats the
    // note on missing bars and the prompt, but not the two lines of explanation.
    setup(none.s, 4, 0);
    TOBE_EIN(none.s, 1);
    EXPECT_TRUE(
        none.has_block({"", kNoBars, " Deshalb müssen E-Modul und Streckgrenze fyk für die",
                        " Torsionsbewehrung in [kN/m^2] eingegeben werden !", " Eingabe :>"}));
    EXPECT_TRUE(none.has_block({" Eingabe :>", "", kRefused, kNoBars, " Eingabe :>2.0E8,", "",
                                kRefused, kNoBars, " Eingabe :>2.0E8,5.0E5,"}));
    EXPECT_EQ(none.s.tbew.EMB(), 2.0E8f);
    EXPECT_EQ(none.s.tbew.FYK(), 5.0E5f);
}

// ---------------------------------------------------------------- correction

struct Present {
    // Holds the state as well as the transcript, so a test can change r.s.tbew between
    // construction and run().
    Script r;
    // The defaults describe a rectangle with bending bars and one set of values, the shortest
    // correction: four zone values, the cover, E-modulus and yield stress, seven answers in all.
    explicit Present(std::vector<std::string> answers, int NF = 4, int NB = 4, int NTOB = 1)
        : r(std::move(answers)) {
        setup(r.s, NB, NF);
        rec::TBEW& t = r.s.tbew;
        t.NTOB = NTOB;
        for (int I = 1; I <= 3; ++I) {
            t.DB(I) = 10;
            t.SW(I) = 0.15f;
            t.DL(I) = 16;
            // Deliberately different from the 0.2 in kZone1, so a test can tell a kept value from
            // one entered anew.
            t.SL(I) = 0.15f;
        }
        t.CNOM() = 0.035f;
        t.EMB() = 2.0E8f;
        t.FYK() = 5.0E5f;
    }
    void run() { TOBE_EIN(r.s, 0); }
};

// The seven answers keep 10 (empty) and 0.15 (zero), replace 16 by 20 and 0.15 by 8, keep cover
// and E-modulus, and set the yield stress to -1. A negative yield stress is stored as typed and
// means that the bending steel values apply.
TEST(TorsionCorrection, ZeroKeepsAndOtherAnswersReplace) {
    Present p({"", "0", "20", "8", "", "", "-1"});
    p.run();
    EXPECT_TRUE(p.r.has(" vorhandener Stabdurchmesser der Bügel 10. mm  - Neueingabe :>"));
    EXPECT_TRUE(p.r.has(" vorhandener Stababstand der Bügel 0.150 m  - Neueingabe :>0"));
    EXPECT_TRUE(
        p.r.has(" vorhandener Stabdurchmesser der Längsbewehrung 16. mm -  Neueingabe :>20"));
    EXPECT_TRUE(p.r.has_block({" vorhandener Stababstand der Längsbewehrung 0.150 m",
                               " Hinweis: Eine Zahl kleiner 1 wird als Stababstand,",
                               "          eine ganze Zahl größer 1 als Stabanzahl interpretiert !",
                               " Neueingabe :>8"}));
    EXPECT_TRUE(p.r.has(" vorhandene Betonüberdeckung der Bügel 0.035 m -  Neueingabe :>"));
    EXPECT_TRUE(p.r.has(" E-Modul der Torsionsbewehrung 2.000E+08 kN/m^2 -  Neueingabe :>"));
    EXPECT_TRUE(p.r.has(
        " charak. Fließspannung der Torsionsbewehrung 5.000E+05 kN/m^2 -  Neueingabe :>-1"));
    // The prompts went through one set, but with NTOB = 1 the corrected values must reach all
    // three zones.
    expect_zones(p.r.s, {{10, 0.15f, 20, 8}, {10, 0.15f, 20, 8}, {10, 0.15f, 20, 8}});
    EXPECT_EQ(p.r.s.tbew.CNOM(), 0.035f);
    EXPECT_EQ(p.r.s.tbew.EMB(), 2.0E8f);
    EXPECT_EQ(p.r.s.tbew.FYK(), -1.0f);
    EXPECT_EQ(p.r.s.tbew.NTOB, 1);
    // 27 counts characters, 9 + 1 + 17. In UTF-8 the Ä takes two bytes, so the byte length of the
    // heading would be one too many.
    EXPECT_TRUE(p.r.has_block({"", " GEÄNDERTE TORSIONSBEWEHRUNG", " " + std::string(27, '=')}));
    EXPECT_TRUE(p.r.has_block({" Es wird der E-Modul und die Streckgrenze",
                               " der nicht vorgespannten Biegebewehrung genommen."}));
    EXPECT_TRUE(p.r.all_read());
}

TEST(TorsionCorrection, PresentValuesShownByKind) {
    Present count({"", "", "", "", "", "", ""});
    // A count with a fraction is shown rounded, 5.5 as 6, yet the empty answer must leave 5.5 in
    // the record: the display does not write back.
    count.r.s.tbew.SL(1) = 5.5f;
    count.run();
    EXPECT_TRUE(count.r.has(" vorhandene Stabanzahl der Längsbewehrung  6"));
    EXPECT_EQ(count.r.s.tbew.SL(1), 5.5f);

    Present nomod({"", "", "", "", "", "", ""});
    // Without a modulus but with bending bars, the prompt announces the fallback and accepts an
    // empty answer.
    nomod.r.s.tbew.EMB() = 0.0f;
    nomod.run();
    EXPECT_TRUE(
        nomod.r.has_block({"", " Es ist KEIN E-Modul angegeben !",
                           " Es wird der E-Modul der nicht vorgespannten Biegebewehrung genommen.",
                           " Neueingabe :>"}));

    // The sixth empty answer meets the E-modulus prompt. With no stored modulus and NF = 0 there
    // is nothing to keep, so it is refused, as is -5; 2.0E8 is taken, and the last empty answer
    // keeps the yield stress of 5.0E5.
    Present none({"", "", "", "", "", "", "-5", "2.0E8", ""}, 0);
    none.r.s.tbew.EMB() = 0.0f;
    none.run();
    EXPECT_TRUE(none.r.has_block({" Neueingabe :>", "", kRefused, kNoBars, " Neueingabe :>-5", "",
                                  kRefused, kNoBars, " Neueingabe :>2.0E8"}));
    EXPECT_EQ(none.r.s.tbew.EMB(), 2.0E8f);
    EXPECT_EQ(none.r.s.tbew.FYK(), 5.0E5f);
    EXPECT_TRUE(none.r.all_read());

    // Three zones of four values plus cover, E-modulus and yield stress make 15 answers. The
    // choice between one and two is not asked again in a correction, or the script would run out.
    std::vector<std::string> empties(3 * 4 + 3, "");
    Present zones(empties, 4, 12, 2);
    zones.run();
    EXPECT_TRUE(zones.r.has_block(
        {"", " Obergurt:  ", " vorhandener Stabdurchmesser der Bügel 10. mm  - Neueingabe :>"}));
    EXPECT_TRUE(zones.r.has_block(
        {"", " Steg:      ", " vorhandener Stabdurchmesser der Bügel 10. mm  - Neueingabe :>"}));
    EXPECT_TRUE(zones.r.has_block(
        {"", " Untergurt: ", " vorhandener Stabdurchmesser der Bügel 10. mm  - Neueingabe :>"}));
    EXPECT_TRUE(zones.r.all_read());
}

// NTOB = 0 marks a record without reinforcement, so the correction call turns into a new entry. It
// takes the six answers of that form, and SL(3) changes from the preset 0.15 to 0.2.
TEST(TorsionCorrection, RecordWithoutZonesIsEnteredAnew) {
    Present p(cat(kZone1, kRest), 4, 4, 0);
    p.run();
    EXPECT_EQ(p.r.s.tbew.NTOB, 1);
    EXPECT_TRUE(p.r.has(" Eingabe der Torsionsbewehrung"));
    EXPECT_EQ(p.r.s.tbew.SL(3), 0.2f);
}

// ---------------------------------------------------------------- summary

std::vector<std::string> summary(int ITO, int NTOB, int NB, const Zone (&z)[3], float E, float fy) {
    // The summary reads no answers, so the script is empty and its lines are the printed text
    // alone. ITO picks the heading: 0 changed, 1 new, 2 present, 3 none.
    Script r({});
    setup(r.s, NB, 4);
    rec::TBEW& t = r.s.tbew;
    t.NTOB = NTOB;
    for (int I = 1; I <= 3; ++I) {
        t.DB(I) = z[I - 1].DB;
        t.SW(I) = z[I - 1].SW;
        t.DL(I) = z[I - 1].DL;
        t.SL(I) = z[I - 1].SL;
    }
    t.CNOM() = 0.035f;
    t.EMB() = E;
    t.FYK() = fy;
    TOBE_WRI(r.s, ITO);
    return r.lines();
}

// Lengths are stored in m and printed in cm: 0.15 becomes 15.00 and the cover 0.035 becomes 3.50.
TEST(TorsionSummary, WholeSectionAndZones) {
    const Zone one[3] = {{10, 0.15f, 16, 0.2f}, {10, 0.15f, 16, 0.2f}, {10, 0.15f, 16, 0.2f}};
    EXPECT_EQ(summary(1, 1, 8, one, 2.0E8f, 5.0E5f),
              (std::vector<std::string>{"", " NEUE TORSIONSBEWEHRUNG", " " + std::string(22, '='),
                                        " Bügelbewehrung Durchmesser 10.0 mm, Abstand 15.00 cm",
                                        " Längsbewehrung Durchmesser 16.0 mm, Abstand 20.00 cm",
                                        " Betonüberdeckung der Bügel  3.50 cm",
                                        " E-Modul der Torsionsbewehrung 2.00E+08 kN/m^2",
                                        " Streckgrenze der Torsionsbewehrung 5.00E+05 kN/m^2"}));
    const Zone two[3] = {{10, 0.15f, 16, 0.2f}, {12, 0.1f, 20, 6}, {8, 0.2f, 12, 4}};
    const std::vector<std::string> zones = {
        " Obergurt : Bügelbewehrung Durchmesser 10.0 mm , Abstand 15.00 cm",
        "            Längsbewehrung Durchmesser 16.0 mm , Abstand 20.00 cm",
        "     Steg : Bügelbewehrung Durchmesser 12.0 mm , Abstand 10.00 cm",
        "            Längsbewehrung Durchmesser 20.0 mm , Anzahl =  6",
        " Betonüberdeckung der Bügel  3.50 cm"};
    // The first three lines are the empty line, heading and underline. The cover must follow the
    // web directly, although zone 3 of the record holds values of its own: a T section does not
    // print them.
    const auto t8 = summary(1, 2, 8, two, 2.0E8f, 5.0E5f);
    EXPECT_EQ(std::vector<std::string>(t8.begin() + 3, t8.begin() + 8), zones);
    const auto i12 = summary(1, 2, 12, two, 2.0E8f, 5.0E5f);
    // Index 7 is three heading lines plus two lines for each of the two zones before it.
    EXPECT_EQ(i12.at(7), " Untergurt: Bügelbewehrung Durchmesser  8.0 mm , Abstand 20.00 cm");
    EXPECT_EQ(i12.at(8), "            Längsbewehrung Durchmesser 12.0 mm , Anzahl =  4");
}

TEST(TorsionSummary, CountsNotesHeadingsAndNoReinforcement) {
    const Zone count[3] = {{10, 0.15f, 16, 5.5f}, {10, 0.15f, 16, 5.5f}, {10, 0.15f, 16, 5.5f}};
    const auto c = summary(3, 1, 8, count, 2.0E8f, 5.0E5f);
    // ITO = 3 prints no heading, so index 0 is the stirrup line and index 1 the longitudinal one.
    EXPECT_EQ(c.at(1), " Längsbewehrung Durchmesser 16.0 mm, Anzahl =  6");
    EXPECT_EQ(c.at(2), "");
    // The boundary case: exactly 1 is one bar, not a spacing of 1 m.
    const Zone single[3] = {{10, 0.15f, 16, 1}, {10, 0.15f, 16, 1}, {10, 0.15f, 16, 1}};
    EXPECT_EQ(summary(3, 1, 8, single, 2.0E8f, 5.0E5f).at(1),
              " Längsbewehrung Durchmesser 16.0 mm, Anzahl =  1");

    const Zone one[3] = {{10, 0.15f, 16, 0.2f}, {10, 0.15f, 16, 0.2f}, {10, 0.15f, 16, 0.2f}};
    // One missing steel value is enough: with the yield stress at 0 the note replaces both steel
    // lines, and the valid modulus of 2.0E8 must not be printed either.
    const auto note = summary(3, 1, 8, one, 2.0E8f, 0.0f);
    EXPECT_EQ(std::vector<std::string>(note.end() - 2, note.end()),
              (std::vector<std::string>{" Es wird der E-Modul und die Streckgrenze",
                                        " der nicht vorgespannten Biegebewehrung genommen."}));
    for (const std::string& l : note)
        EXPECT_EQ(l.find("E-Modul der Torsionsbewehrung"), std::string::npos);

    EXPECT_EQ(summary(0, 1, 8, one, 2.0E8f, 5.0E5f).at(1), " GEÄNDERTE TORSIONSBEWEHRUNG");
    EXPECT_EQ(summary(0, 1, 8, one, 2.0E8f, 5.0E5f).at(2), " " + std::string(27, '='));
    EXPECT_EQ(summary(2, 1, 8, one, 2.0E8f, 5.0E5f).at(1), " VORHANDENE TORSIONSBEWEHRUNG");
    EXPECT_EQ(summary(2, 1, 8, one, 2.0E8f, 5.0E5f).at(2), " " + std::string(28, '='));
    EXPECT_EQ(summary(3, 1, 8, one, 2.0E8f, 5.0E5f).at(0),
              " Bügelbewehrung Durchmesser 10.0 mm, Abstand 15.00 cm");
    // NTOB = 0 suppresses the bar lines even though the zones are filled; cover and steel values
    // are still printed.
    EXPECT_EQ(summary(3, 0, 8, one, 2.0E8f, 5.0E5f),
              (std::vector<std::string>{" Betonüberdeckung der Bügel  3.50 cm",
                                        " E-Modul der Torsionsbewehrung 2.00E+08 kN/m^2",
                                        " Streckgrenze der Torsionsbewehrung 5.00E+05 kN/m^2"}));
}

}  // namespace
