// The correction dialogue after its overview: outline, keep or drop of the
// reinforcement, bars, origin shift, concrete class and standard, and the
// torsion reinforcement, on the T beam held as the reader leaves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/driver/correction.hpp"
#include "platform/units.hpp"
#include "platform/windows.hpp"
#include "tests/input/driver/writing_fixture.hpp"

namespace {

using Lines = std::vector<std::string>;

// The T beam of height 0.8: web 0.3 wide, top flange 1.0 wide and 0.15 thick
// with haunches of 0.05; twelve bars, no tendons, C30/37 under EN 1992-1-1 in kN.
const float kBY[8] = {-0.15f, -0.15f, -0.5f, -0.5f, 0.5f, 0.5f, 0.15f, 0.15f};
const float kBZ[8] = {0.8f, 0.2f, 0.15f, 0.0f, 0.0f, 0.15f, 0.2f, 0.8f};
const float kFY[12] = {-0.09f, -0.03f, 0.03f,  0.09f, -0.03f, 0.03f,
                       -0.11f, 0.11f,  -0.46f, 0.46f, -0.46f, 0.46f};
const float kFZ[12] = {0.75f, 0.75f, 0.75f, 0.75f, 0.69f, 0.69f,
                       0.76f, 0.76f, 0.11f, 0.11f, 0.04f, 0.04f};
const float kFD[12] = {20, 20, 20, 20, 20, 20, 16, 16, 10, 10, 10, 10};

const std::string kChangeOfCorners = " ***> Änderung der Eckpunkte des Querschnitts !";
const std::string kKeepOrDrop = " Die vorhandenen BEWEHRUNGEN können";
const std::string kBarHeader = " >>>>> Korrektur der SCHLAFFEN BEWEHRUNG <<<<<";
const std::string kFirstBars = " Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG";
const std::string kBarQuestion = " ***> Soll die nebenstehende SCHLAFFE BEWEHRUNG";

// The T beam as the reader leaves it: for constant height the mid lists hold
// copies of the start lists.
struct TBeam {
    TBeam(const Lines& answers, int YJTV = 0, int NF = 12) : f(answers) {
        InputState& s = *f.s;
        input::SectionArrays& a = f.a;
        a = input::SectionArrays{};
        s.steu.YJTV = YJTV;
        s.dims.NB = 8;
        s.dims.NF = NF;
        s.dims.NV = 0;
        s.bars_read = NF;
        s.einh.KEH = 2;
        s.einh.NDK = "kN";
        a.PROJ = "Plattenbalken";
        for (int i = 1; i <= 8; ++i) {
            a.XBA(i) = a.XB(i) = kBY[i - 1];
            a.YBA(i) = a.YB(i) = kBZ[i - 1];
        }
        for (int i = 1; i <= NF; ++i) {
            a.XFA(i) = a.XF(i) = kFY[i - 1];
            a.YFA(i) = a.YF(i) = kFZ[i - 1];
            a.DE(i) = kFD[i - 1];
        }
        a.BN = 3037.0f;
        a.KDIN = 1;
        a.ALFE = 1.0f;
        s.steu.QDZ = 0.2f;
        s.steu.ALFA() = 0.85f;
        s.steu.ALFM() = 1.0f;
        s.steu.GBET = 25.0f;
        a.NN(1) = NF;
        a.EF(1) = 2.0E8f;
        a.BETF(1) = 5.0E5f;
        a.BFU(1) = 5.5E5f;
        // The previews go into a recorded result frame.
        s.windows = platform::make_recording_windows(s.console, s.screen);
        s.windows->open_frame(0, 0, 1400, 1000, "Darstellung der Berechnungsergebnisse");
        s.tvplot = rec::TVPLOT{672, 948, 10, 10, 0, 672, 948, 0};
    }
    // Runs the correction; false when the answers ran out before its end.
    bool run() {
        input::SectionArrays& a = f.a;
        try {
            DVKTVN(*f.s, a.NZ, a.NN, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.XV,
                   a.YV, a.FV, a.ZV, a.FCSR, a.EF, a.BETF, a.BFU, a.EV, a.BETV, a.BVU, a.XT, a.YT,
                   a.XTT, a.YTT, a.NH, a.BN, a.PROJ, p.XPLOT, p.YPLOT, 6, a.EC, a.PHIEFF, a.ALFE,
                   a.KDIN, a.NSUP);
        } catch (const platform::ConsoleEnd&) {
            return false;
        }
        return true;
    }
    std::string out() const { return f.out.str(); }
    bool has(const std::string& text) const { return out().find(text) != std::string::npos; }
    writing::Fixture f;
    input::PlotBuffers p;
};

Lines with(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The overview kept, LWGS kept.
const Lines kKept = {"", ""};

// The twelve bars of the T beam typed in by coordinates.
Lines typed_bars() {
    Lines a = {"x"};
    for (int i = 0; i < 12; ++i) {
        a.push_back(std::to_string(kFY[i]) + "," + std::to_string(kFZ[i]) + "," +
                    std::to_string(static_cast<int>(kFD[i])));
    }
    return a;
}

const std::string kTendonHeader = " >>>>> Korrektur der VORGESPANNTEN BEWEHRUNG <<<<<";
const std::string kFirstTendons = " KOORDINATEN,QUERSCHNITTE UND VORSPANNKRÄFTE DER SPANNBEWEHRUNG";

TEST(CorrectionDialogue, NewCornerCountDropsTheReinforcement) {
    // Title kept, 4 corners, the 12 bars typed again, no tendons; corners 2, 3,
    // 6 and 7 deleted; the remaining corners not corrected; the bars entered
    // anew; class and standard kept, the three questions of the material
    // editor answered NEIN. The steel group is then entered anew, not offered
    // for correction.
    TBeam t(with(with({"j", "", "4", "12", "", "", "2,3,6,7", "-1"}, typed_bars()),
                 {"", "", "", "", ""}));
    EXPECT_FALSE(t.run());
    EXPECT_TRUE(t.has(kChangeOfCorners)) << t.out();
    EXPECT_FALSE(t.has(kKeepOrDrop));
    EXPECT_TRUE(t.has(kFirstBars));
    EXPECT_EQ(t.f.a.NSUP, 0);
    EXPECT_EQ(t.f.s->dims.NB, 4);
    const float y[4] = {-0.15f, -0.5f, 0.5f, 0.15f};
    const float z[4] = {0.8f, 0.0f, 0.0f, 0.8f};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(t.f.a.XBA(i), y[i - 1]) << i;
        EXPECT_EQ(t.f.a.YBA(i), z[i - 1]) << i;
        // The mid section of the constant height follows the corrected section.
        EXPECT_EQ(t.f.a.XB(i), y[i - 1]) << i;
    }
    // The outline only: widths and thicknesses derived from the four corners.
    EXPECT_EQ(t.f.s->geom.YBAMAX, 0.8f);

    // No preview 1: before the bars only the outline editor's two images (the
    // old shape with its corner numbers, the corrected outline).
    const std::string o = t.out();
    int images = 0;
    for (std::size_t p = o.find(" *****>> Grafik in Datei vorschau"); p < o.find(kBarHeader);
         p = o.find(" *****>> Grafik in Datei vorschau", p + 1)) {
        ++images;
    }
    EXPECT_EQ(images, 2);
    EXPECT_EQ(t.f.s->dims.NF, 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(t.f.a.XFA(i), kFY[i - 1]) << i;
        EXPECT_EQ(t.f.a.YFA(i), kFZ[i - 1]) << i;
        EXPECT_EQ(t.f.a.DE(i), kFD[i - 1]) << i;
    }
    // None planned and none before: no tendon entry, although the
    // reinforcement was dropped.
    EXPECT_FALSE(t.has(kTendonHeader));
    EXPECT_FALSE(t.has(kFirstTendons));
    EXPECT_EQ(t.f.s->dims.NV, 0);
    // The material step: the bars listed, then the steel groups entered anew.
    const std::size_t steel = o.find(" Werkstoffeigenschaften der Bewehrung für 12 Stäbe");
    ASSERT_NE(steel, std::string::npos) << o;
    EXPECT_LT(o.find(" >>> KEIN Wechsel der Betonfestigkeitsklasse"), steel);
    EXPECT_LT(o.find(" vorhandene Koordinaten und Querschnitte der SCHLAFFEN BIEGEBEWEHRUNG",
                     o.find(" Eingabe der Werkstoffkennwerte für Beton und Bewehrungen")),
              steel);
    EXPECT_NE(o.find(" Nr. des Bewehrungsstabes, bis zu dem Elastizitätsmodul,", steel),
              std::string::npos);
    EXPECT_FALSE(t.has(" vorhandene Werkstoffeigenschaften der Bewehrung"));
    EXPECT_FALSE(t.has(" Sollen die vorstehenden Werkstoff-Daten korrigiert"));
}

TEST(CorrectionDialogue, NewCornerCountWithTendonsPlanned) {
    // As before, with 2 tendons planned: after the bars the tendons of the
    // non-prestressed beam are entered for the first time.
    TBeam t(with({"j", "", "4", "12", "2", "", "2,3,6,7", "-1"}, typed_bars()));
    EXPECT_FALSE(t.run());
    const std::string o = t.out();
    const std::size_t tendons = o.find(kTendonHeader);
    ASSERT_NE(tendons, std::string::npos) << o;
    EXPECT_NE(o.find(kFirstTendons, tendons), std::string::npos);
    EXPECT_NE(o.find(std::string(6, ' ') + "Wahl des Eingabemodus für die geometrischen Daten",
                     o.find(kFirstTendons, tendons)),
              std::string::npos);
    EXPECT_EQ(t.f.a.NSUP, 0);
}

TEST(CorrectionDialogue, KeepOrDropTheReinforcement) {
    {
        SCOPED_TRACE("an empty answer drops it");
        TBeam t(with(kKept, {"", ""}));
        EXPECT_FALSE(t.run());
        EXPECT_TRUE(t.has(kKeepOrDrop));
        EXPECT_EQ(t.f.a.NSUP, 0);
        EXPECT_TRUE(t.has(kBarHeader));
        EXPECT_TRUE(t.has(kFirstBars));
        EXPECT_FALSE(t.has(kBarQuestion));
    }
    {
        SCOPED_TRACE("any character keeps it");
        TBeam t(with(kKept, {"", "j"}));
        EXPECT_FALSE(t.run());
        EXPECT_EQ(t.f.a.NSUP, 1);
        EXPECT_TRUE(t.has(kBarQuestion));
        // Preview 1 before the question.
        EXPECT_LT(t.out().find(" *****>> Grafik in Datei vorschau.png gespeichert"),
                  t.out().find(kKeepOrDrop));
    }
    {
        // A beam without bars that is to stay so has none to enter, kept or dropped.
        for (const char* keep : {"j", ""}) {
            SCOPED_TRACE(std::string("no bars and none planned, answer '") + keep + "'");
            TBeam t(with(kKept, {"", keep}), 0, 0);
            EXPECT_FALSE(t.run());
            EXPECT_FALSE(t.has(kBarQuestion));
            EXPECT_FALSE(t.has(kBarHeader));
            EXPECT_FALSE(t.has(kFirstBars));
            EXPECT_FALSE(t.has(" >>>>> Korrektur der VORGESPANNTEN BEWEHRUNG <<<<<"));
        }
        TBeam t(with(kKept, {"", "j"}), 0, 0);
        EXPECT_FALSE(t.run());
        EXPECT_FALSE(t.has(" >>>>> Korrektur der VORGESPANNTEN BEWEHRUNG <<<<<"));
        EXPECT_FALSE(t.has(" ***> Soll die nebenstehende VORGESPANNTE BEWEHRUNG"));
    }
}

TEST(CorrectionDialogue, OriginToTheTopEdgeAfterAChangeToAPitchedRoof) {
    // A sibling data set: counts kept (the bars typed again), the new shape 1;
    // the T beam is the start section, the mid section 0.2 higher; the
    // reinforcement kept and not corrected; the origin moved to the top edge.
    TBeam t({"j", "", "", "12", "", "1", "", "0", "0.2", "j", "", "j"}, 1);
    EXPECT_FALSE(t.run());
    const input::SectionArrays& a = t.f.a;
    // The mid section's top edge lay at z = -0.2: every z grows by 0.2.
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(a.YBA(i), kBZ[i - 1] + 0.2f, 1e-6);
        const float mid = (i >= 2 && i <= 7) ? kBZ[i - 1] : kBZ[i - 1] + 0.2f;
        EXPECT_NEAR(a.YB(i), mid, 1e-6);
        EXPECT_EQ(a.XBA(i), kBY[i - 1]);
        EXPECT_EQ(a.XB(i), kBY[i - 1]);
    }
    EXPECT_NEAR(a.YBA(1), 1.0f, 1e-6);
    EXPECT_NEAR(a.YBA(4), 0.2f, 1e-6);
    EXPECT_NEAR(a.YB(4), 0.0f, 1e-6);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_NEAR(a.YFA(i), kFZ[i - 1] + 0.2f, 1e-6) << i;
        EXPECT_NEAR(a.YF(i), kFZ[i - 1] + 0.2f, 1e-6) << i;
        EXPECT_EQ(a.XFA(i), kFY[i - 1]) << i;
    }
    // The section dimensions stay those derived before the shift.
    EXPECT_NEAR(t.f.s->geom.DELH, 0.2f, 1e-6);
    EXPECT_EQ(t.f.s->steu.NEUNH(), 1);
    // The closing notice after preview 4 (the outline and preview 1 came
    // first), between two rules of stars.
    const std::string stars = " " + std::string(54, '*');
    EXPECT_TRUE(t.has(" *****>> Grafik in Datei vorschau_3.png gespeichert\n\n" + stars +
                      "\n ***> Eine nochmalige Korrektur aller Querschnittsdaten\n"
                      " ***> ist erst am Ende der kompletten Eingabe möglich.\n" +
                      stars + "\n\n"))
        << t.out();
}

TEST(CorrectionDialogue, ConstantHeightKeepsItsMidSectionInStep) {
    // Corner 4 corrected point by point: the copy in the mid section follows.
    TBeam t(with(kKept, {"j", "4", "-0.6,0", ""}));
    EXPECT_FALSE(t.run());
    EXPECT_EQ(t.f.a.XBA(4), -0.6f);
    EXPECT_EQ(t.f.a.XB(4), -0.6f);
    EXPECT_EQ(t.f.a.YB(4), 0.0f);
}

// The answers up to the standard step: overview and LWGS kept, outline kept,
// reinforcement kept, bars not corrected.
const Lines kToMaterials = {"", "", "", "j", ""};

TEST(CorrectionDialogue, ModeOfTheClassEntryByTheAnswers) {
    const std::string mode0 = " Angaben zur Betonfestigkeitsklasse :";
    const std::string mode1 = " *** Berechnung nach DIN 1045-1:2008-08 oder ***";
    const std::string mode2 =
        " *** Wechsel zwischen DIN 1045-1:2008-08 und DIN EN 1992-1-1:2011-01 ***";
    const std::string modem1 = " *** Berechnung nach DIN 1045:1988 und DIN 4227:1988 ***";
    const std::string menu = " Folgende Wechsel sind möglich:";
    const struct {
        Lines answers;
        std::string heading;
        int menus;
    } rows[] = {
        {{"j"}, mode0, 0},
        {{"", "j", "0"}, mode2, 1},
        {{"", "j", "1"}, mode1, 1},
        {{"", "j", "3"}, mode0, 1},
        {{"", "j", "-1"}, modem1, 1},
        {{"", "j", "-5"}, modem1, 1},
        {{"", "j", "2", "4", "0"}, mode2, 3},
        {{"", "j", "x", "0"}, mode2, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answers.back());
        TBeam t(with(kToMaterials, row.answers));
        EXPECT_FALSE(t.run());
        EXPECT_TRUE(
            t.has(" ***> Die Berechnung der vorliegenden Daten erfolgt mit\n"
                  " ***> den Werkstoffangaben aus DIN EN 1992-1-1:2011-01\n"
                  " ***> und den Ergänzungen in Heft 600 DAfStb,2012\n"
                  " ***> für Betonfestigkeitsklasse C 30/ 37\n"));
        EXPECT_TRUE(t.has(row.heading)) << t.out();
        for (const std::string& other : {mode0, mode1, mode2, modem1}) {
            if (other != row.heading) {
                EXPECT_FALSE(t.has(other)) << other;
            }
        }
        std::size_t n = 0;
        for (std::size_t p = t.out().find(menu); p != std::string::npos;
             p = t.out().find(menu, p + 1)) {
            ++n;
        }
        EXPECT_EQ(n, static_cast<std::size_t>(row.menus));
        if (row.answers[2 % row.answers.size()] == "x") {
            EXPECT_TRUE(
                t.has(" Eingabe :>\n ***> Fehlerhafte Eingabe (INTEGER!)\n"
                      "          Bitte neu eingeben !!      <***\n"));
        }
    }
}

TEST(CorrectionDialogue, StandardLinesAndMenusOfOtherStandards) {
    {
        SCOPED_TRACE("UHPC kept with its own code: the full entry");
        TBeam t(with(kToMaterials, {"", "j", "3"}));
        t.f.a.KDIN = 3;
        EXPECT_FALSE(t.run());
        EXPECT_TRUE(t.has(" ***> und der DAfStb-Richtlinie Ultrahochfester Beton,2022"));
        EXPECT_TRUE(t.has(" --> zu DIN EN 1992-1-1:2011-01, dann 1 eingeben."));
        EXPECT_TRUE(t.has(" Angaben zur Betonfestigkeitsklasse :"));
    }
    {
        SCOPED_TRACE("code 2: no standard lines, the old-standard line only");
        TBeam t(with(kToMaterials, {"", "j", "-1"}));
        t.f.a.KDIN = 2;
        EXPECT_FALSE(t.run());
        EXPECT_FALSE(t.has(" ***> Die Berechnung der vorliegenden Daten erfolgt"));
        EXPECT_TRUE(
            t.has(" Folgende Wechsel sind möglich:\n"
                  " --> zu DIN 1045:1988 bzw. DIN 4227:1988, dann -1 eingeben.\n"
                  " Eingabe :>"));
    }
    {
        SCOPED_TRACE("a class of the old standard changed: new-standard entry without menu");
        TBeam t(with(kToMaterials, {"", "j"}));
        t.f.a.BN = 35.0f;
        t.f.a.KDIN = -1;
        EXPECT_FALSE(t.run());
        EXPECT_TRUE(
            t.has(" ***> Werkstoffangaben aus DIN1045:1988 oder DIN4227:1988\n"
                  " ***> für Betonfestigkeitsklasse B35\n"));
        EXPECT_FALSE(t.has(" Folgende Wechsel sind möglich:"));
        EXPECT_TRUE(t.has(" *** Berechnung nach DIN 1045-1:2008-08 oder ***"));
    }
}

TEST(CorrectionDialogue, SpecialConcreteOfTheOldStandard) {
    // A special concrete of DIN 1045:1988 (-1000 < BN < 0) with its values
    // from the file: kept, the old-standard editor corrects it at once;
    // replaced, the complete class entry follows.
    const std::string old_lines =
        " ***> Die Berechnung der vorliegenden Daten erfolgt mit den\n"
        " ***> Werkstoffangaben aus DIN1045:1988 oder DIN4227:1988\n"
        " ***> für SONDERBETON\n\n"
        " Soll der Sonderbeton beibehalten und korrigiert\n";
    const std::string kept_values =
        " Eingabe --:>\n\n SONDERBETON\n ===========\n"
        " vorhandene Werte: -für Grenzzustand der Tragfähigkeit  Beta,R =  23. N/mm^2\n";
    const struct {
        std::string answer;
        bool kept;
    } rows[] = {{"", true}, {"j", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE("answer '" + row.answer + "'");
        TBeam t(with(kToMaterials, {row.answer}));
        t.f.a.BN = -23.0f;
        t.f.a.KDIN = -1;
        t.f.s->sobe.FCK = 23.0f;
        t.f.s->sobe.FCM = 28.0f;
        t.f.s->sobe.ECM = 30.0f;
        EXPECT_FALSE(t.run());
        EXPECT_TRUE(t.has(old_lines)) << t.out();
        EXPECT_EQ(t.has(kept_values), row.kept) << t.out();
        // Only the keep question: no change of standard is offered.
        EXPECT_FALSE(t.has(" Soll die DIN-Vorschrift gewechselt werden ?"));
        EXPECT_FALSE(t.has(" ***> für Betonfestigkeitsklasse"));
        EXPECT_EQ(t.has(" Angaben zur Betonfestigkeitsklasse :"), !row.kept);
        EXPECT_FALSE(t.has(" *** Berechnung nach DIN 1045:1988 und DIN 4227:1988 ***"));
    }
}

// The torsion step after the material editor kept everything: class and
// standard kept, its three questions, the steel group kept.
const Lines kToTorsion = {"", "", "", "j", "", "", "", "", "", "", ""};

TEST(CorrectionDialogue, TorsionReinforcementMenu) {
    const std::string wrong =
        "\n ***> Fehlerhafte Eingabe (INTEGER!)\n"
        "      Nur  0 , 1 oder -1  erlaubt - Bitte neu eingeben !! <***\n";
    const struct {
        Lines answers;
        int YJTV;
        int NTOB_before, NTOB_after;
        bool ends;
        int previews;  // images named on the console after the material editor
        std::string shown;
    } rows[] = {
        {{"1"}, 0, 1, 1, true, 1, ""},
        {{"5"}, 0, 1, 1, true, 1, ""},
        {{"0"}, 0, 1, 0, true, 2, ""},
        {{"x", "1"}, 0, 1, 1, true, 1, wrong},
        {{"-1", "j"},
         0,
         1,
         1,
         false,
         1,
         " Torsionsbewehrung ist für den gesamten Querschnitt gleich !"},
        {{"-1", ""}, 0, 1, 1, false, 1, " Eingabe der Torsionsbewehrung"},
        {{"1"}, 1, 1, 1, true, 0, ""},
        {{""}, 0, 0, 0, true, 0, " Es ist keine Torsionsbewehrung vorhanden (NTOB=0)"},
        {{"-1", "j"}, 0, -1, -1, false, 1, " Eingabe der Torsionsbewehrung"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answers.front() + " NTOB " + std::to_string(row.NTOB_before) + " YJTV " +
                     std::to_string(row.YJTV));
        TBeam t(with(kToTorsion, row.answers), row.YJTV);
        rec::TBEW& b = t.f.s->tbew;
        b.NTOB = row.NTOB_before;
        b.DB(1) = 10.0f;
        b.SW(1) = 0.15f;
        b.DL(1) = 12.0f;
        b.SL(1) = 4.0f;
        b.CNOM() = 0.03f;
        EXPECT_EQ(t.run(), row.ends) << t.out();
        EXPECT_EQ(b.NTOB, row.NTOB_after);
        EXPECT_EQ(b.DB(1), 10.0f);
        if (!row.shown.empty()) {
            EXPECT_TRUE(t.has(row.shown)) << t.out();
        }
        const std::string o = t.out();
        const std::size_t after = o.find(" Sollen die vorstehenden Werkstoff-Daten korrigiert");
        ASSERT_NE(after, std::string::npos) << o;
        std::size_t n = 0;
        for (std::size_t p = o.find(" *****>> Grafik in Datei vorschau", after);
             p != std::string::npos; p = o.find(" *****>> Grafik in Datei vorschau", p + 1)) {
            ++n;
        }
        EXPECT_EQ(n, static_cast<std::size_t>(row.previews));
        // The summary of what is present, for both target programs.
        EXPECT_EQ(t.has(" VORHANDENE TORSIONSBEWEHRUNG"), row.NTOB_before > 0);
        // A correction keeps the split only where there is one to keep.
        if (row.answers == Lines{"-1", "j"} && row.NTOB_before > 0) {
            EXPECT_TRUE(t.has(" vorhandener Stabdurchmesser der Bügel"));
        }
    }
}

}  // namespace
