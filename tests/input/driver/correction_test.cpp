// The first part of the correction dialogue on data sets read by the reader:
// the overview, title, counts, beam shape, the count check, the torsion notice,
// LWGS and the critical section, and the hand-over to the second part.
#include "input/driver/correction.hpp"

#include <string>
#include <vector>

#include "input/driver/reader.hpp"
#include "platform/fields.hpp"
#include "platform/windows.hpp"
#include "tests/input/driver/writing_fixture.hpp"

namespace {

using writing::Fixture;
using Lines = std::vector<std::string>;

// Prompts end without a newline and typed answers are not echoed into the transcript, so in the
// expected texts whatever the dialogue prints next follows directly behind the :> sign.
const std::string kYesNo = " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>";
// Refusal of an integer answer. The next answer is then read without the prompt being printed
// again, so this text is followed at once by the next question.
const std::string kInteger =
    "\n ***> Fehlerhafte Eingabe (INTEGER!)\n          Bitte neu eingeben !!      <***\n";
// Refusal of a real-valued answer, here STKR or FKMZ. Unlike the integer case the prompt comes
// again, so expected texts alternate prompt and refusal.
const std::string kStandard = "\n ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***\n";

// A data file of the example rectangle with the control numbers of record Nr.2
// given; NH 1 adds the mid-section outline and bars, NTOB 1 the torsion line.
struct Nr2 {
    // The defaults fit the example rectangle: four corners, two bars, no tendons, forces in kN.
    // Only the control record is rewritten, so NB, NF and NV must keep matching the example's
    // other lines.
    int NB = 4, NF = 2, NV = 0, NH = 0, KEH = 2, NTOB = 0, LWGS = 0, LTAB = 0;
    // Each is written in five characters with three decimals; the values pass through decimal text
    // before the correction sees them.
    float STKR = 0.0f, FKMZ = 0.0f;
};

Lines data_file(const Nr2& n) {
    Lines l = writing::kExample;
    // The values must stand in the column order of the format; the fixed 0 fills the I5 field
    // between NH and KEH.
    l[1] = fields::line("(4I10,2I5,I10,2I5,2F5.3)",
                        {n.NB, n.NF, n.NV, n.NH, 0, n.KEH, n.NTOB, n.LWGS, n.LTAB, n.STKR, n.FKMZ});
    // The positions count lines already inserted: the outline goes in at index 3 first, and index
    // 8 for the bars includes it. With the two inserts swapped, the bars would end up one line too
    // late.
    if (n.NH == 1) {
        // The mid section repeats the start outline, so NH = 1 switches on the pitched-roof
        // questions although the heights are equal.
        l.insert(l.begin() + 3, l[2]);                                        // mid outline
        // Two coordinate pairs, (0.05, 0.45) and (0.25, 0.45), one for each of the two default
        // bars.
        l.insert(l.begin() + 8, "     0.050     0.450     0.250     0.450");  // mid bars
    }
    if (n.NTOB == 1) l.emplace_back("       10.      0.15       12.        4.      0.03");
    return l;
}

// A data set read from its file, then the first part of the correction with the
// scripted answers.
struct Correction {
    // The whole run happens on construction. An answer list that is too short ends in
    // platform::ConsoleEnd, which is not caught here and so fails the test.
    Correction(const Nr2& n, int YJTV, const Lines& answers) : f(answers) {
        f.s->units.data(1).set_lines(data_file(n));
        // Clearing the arrays before the read makes sure that array values seen afterwards come
        // from the data file.
        f.a = input::SectionArrays{};
        input::SectionArrays& a = f.a;
        EINDAT(*f.s, a.NH, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.NN, a.EF,
               a.BETF, a.BFU, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.NZ, a.EV, a.BETV, a.BVU, a.XT, a.YT,
               a.XTT, a.YTT, a.PROJ, a.BN, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
        // KRW carries the outcome: positive while the run may go on, negative after a fault. A
        // failed read is only recorded here, and the reader's transcript must be shown now because
        // it is discarded next.
        EXPECT_GT(f.s->einaus.KRW, 0) << f.out.str();
        // The reader writes to the same stream. Emptying it lets out() begin with the correction's
        // first line, which the comparison of the full transcript relies on.
        f.out.str("");
        // Set after the read so that the test's choice stands. With 1 the dialogue also asks for
        // the beam shape and, for a pitched roof, for FKMZ and LTAB.
        f.s->steu.YJTV = YJTV;
        c = input::correction_first_part(*f.s, a.NH, a.PROJ);
    }
    std::string out() const { return f.out.str(); }
    bool has(const std::string& text) const { return out().find(text) != std::string::npos; }
    Fixture f;
    input::CorrectionCounts c;
};

const std::string kTorsionLines =
    "---> Änderungen an der Torsionsbewehrung erfolgen erst nach   <---\n"
    "---> den Korrekturen am Querschnitt und den Biegebewehrungen. <---\n"
    "--->             Eine mögliche Torsionsbewehrung              <---\n"
    "--->   wird erst nach diesen Korrekturen wieder dargestellt.  <---\n";

// The full transcript is compared, which fixes the order too: overview, torsion notice, then the
// LWGS question, with no title or count prompt in between.
TEST(Correction, NeinKeepsTheCountsAndStillAsksTheControlNumbers) {
    Correction r({}, 0, {"", ""});
    EXPECT_GT(r.f.s->einaus.KRW, 0);
    EXPECT_EQ(r.out(),
              "\n\n Vorhandene Überschriftszeile-Projektbeschreibung:\n"
              "Rechteckquerschnitt 30/50\n\n"
              " Anzahl der Eckpunkte des Betonquerschnitts  NB =  4\n"
              " Anzahl der nicht vorgesp. Bewehrungsstäbe   NF =  2\n"
              " Anzahl der vorgespannten  Bewehrungsstäbe   NV =  0\n"
              " Steuergrösse NH =  0\n"
              " Die gewählte Krafteinheit ist kN (KEH=2)\n"
              "\n Sollen die vorstehenden Daten korrigiert werden ?\n" +
                  kYesNo + "\n    **** Es ist KEINE Torsionsbewehrung vorhanden (NTOB=0). ****\n" +
                  kTorsionLines +
                  "\n Es erfolgt KEINE ausführliche Ausgabe der Ergebnisse \n"
                  " der Approximation des Betonwerkstoffverhaltens (LWGS=0).\n"
                  " Soll dies geändert werden ?\n" +
                  kYesNo);
    // After NEIN the planned counts equal those read, so the NEUN values are usable after either
    // answer.
    EXPECT_EQ(r.c.NEUNB, 4);
    EXPECT_EQ(r.c.NEUNF, 2);
    EXPECT_EQ(r.c.NEUNV, 0);
    EXPECT_EQ(r.c.NEUNH, 0);
}

// An empty answer does not mean the same for every count: the corners keep their 4, while bars and
// tendons fall to 0, so the two bars read are no longer planned.
TEST(Correction, JaWithEmptyAnswers) {
    // Title, corners, bars, tendons, (beam shape,) LWGS question.
    struct Case {
        int YJTV, NH;
        Lines answers;
    };
    // The second case has one answer more because YJTV 1 asks for the beam shape; leaving it empty
    // turns the file's shape 1 into 0.
    for (const Case& k :
         {Case{0, 0, {"j", "", "", "", "", ""}}, Case{1, 1, {"j", "", "", "", "", "", ""}}}) {
        Nr2 n;
        n.NH = k.NH;
        Correction r(n, k.YJTV, k.answers);
        EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
        // The title has a fixed length of 75 characters: 25 of text and 50 blanks.
        EXPECT_EQ(r.f.a.PROJ.str(), "Rechteckquerschnitt 30/50" + std::string(50, ' '));
        EXPECT_EQ(r.c.NEUNB, 4);
        EXPECT_EQ(r.c.NEUNF, 0);
        EXPECT_EQ(r.c.NEUNV, 0);
        EXPECT_EQ(r.c.NEUNH, 0);
        // The new beam shape 0 asks no critical section.
        EXPECT_FALSE(r.has("STKR")) << r.out();
        // The counts as read stay.
        EXPECT_EQ(r.f.s->dims.NF, 2);
    }
}

TEST(Correction, Title) {
    const std::string typed80 = std::string(70, 'T') + "0123456789";
    Correction cut({}, 0, {"j", typed80, "", "", "", ""});
    // Of the 80 characters typed the first 75 stay: 70 letters and the digits 0 to 4.
    EXPECT_EQ(cut.f.a.PROJ.str(), std::string(70, 'T') + "01234");
    EXPECT_TRUE(
        cut.has("\n Die vorhandene Textzeile lautet :\n >Rechteckquerschnitt 30/50\n"
                " Bei <RETURN> ohne Eingabe wird die Textzeile nicht geändert\n\n"
                " Neue Überschriftszeile mit maximal 75 alphanumerischen Zeichen\n" +
                std::string(77, ' ') + "<\n:>"))
        << cut.out();
    // A line of blanks counts as no entry and leaves the title as it was.
    Correction blanks({}, 0, {"j", "     ", "", "", "", ""});
    EXPECT_EQ(blanks.f.a.PROJ.str(), "Rechteckquerschnitt 30/50" + std::string(50, ' '));
    // Leading blanks before text belong to the title: 5 characters typed, 70 blanks added.
    Correction leading({}, 0, {"j", "  Neu", "", "", "", ""});
    EXPECT_EQ(leading.f.a.PROJ.str(), "  Neu" + std::string(70, ' '));
}

TEST(Correction, CountsAgainstTheArrays) {
    struct Case {
        const char* corners;
        const char* bars;
        const char* tendons;
        bool passes;
        // A failure lists all three limits, also those that hold, each with the count read and the
        // count planned.
        std::string limit_lines;
    };
    // Corners need one place more than their number: 24+1 = 25 just fits NBD, 25+1 does not. Bars
    // and tendons may fill their arrays, so 30 and 50 pass while 31 and 51 fail.
    const std::vector<Case> cases = {
        {"24", "30", "50", true, ""},
        {"25", "", "", false,
         " NBD = 25  muss größer gleich (NB+1)=  4+1  und neuNB+1 = 25+1 sein !!!\n"
         " NFD = 30  muss größer gleich  NF   =  2  und neuNF =  0   sein !!!\n"
         " NVD = 50  muss größer gleich  NV   =  0  und neuNV =  0   sein !!!\n"},
        {"", "31", "", false,
         " NBD = 25  muss größer gleich (NB+1)=  4+1  und neuNB+1 =  4+1 sein !!!\n"
         " NFD = 30  muss größer gleich  NF   =  2  und neuNF = 31   sein !!!\n"
         " NVD = 50  muss größer gleich  NV   =  0  und neuNV =  0   sein !!!\n"},
        {"", "", "51", false,
         " NBD = 25  muss größer gleich (NB+1)=  4+1  und neuNB+1 =  4+1 sein !!!\n"
         " NFD = 30  muss größer gleich  NF   =  2  und neuNF =  0   sein !!!\n"
         " NVD = 50  muss größer gleich  NV   =  0  und neuNV = 51   sein !!!\n"},
    };
    for (const Case& k : cases) {
        // The last answer is for the LWGS question; where the check fails it stays unread.
        Correction r({}, 0, {"j", "", k.corners, k.bars, k.tendons, ""});
        EXPECT_EQ(r.f.s->einaus.KRW > 0, k.passes) << k.corners << k.bars << k.tendons;
        if (k.passes) {
            EXPECT_EQ(r.c.NEUNB, 24);
            EXPECT_EQ(r.c.NEUNF, 30);
            EXPECT_EQ(r.c.NEUNV, 50);
            EXPECT_TRUE(r.has(" Soll dies geändert werden ?"));
        } else {
            // The message ends the first part: no torsion notice, no LWGS question.
            const std::string tail =
                "\n\n\n      *** DIMENSIONIERUNG ZU KLEIN ***\n\n" + k.limit_lines + "\n";
            const std::string o = r.out();
            // Without this guard a transcript shorter than the tail would wrap the unsigned start
            // position below, and substr would throw.
            ASSERT_GE(o.size(), tail.size());
            EXPECT_EQ(o.substr(o.size() - tail.size()), tail);
        }
    }
}

// The expected pieces join prompt, refusal and next question without a gap, so a repeated prompt
// or a second refusal would break the match.
TEST(Correction, IntegerAnswersAreReadAgainWithoutThePrompt) {
    const std::string bars_prompt =
        "\nvorhandene Anzahl der schlaffen Bewehrungsstäbe =  2\n"
        "<RETURN> ohne Eingabe bedeutet  0 !!!!\n Neueingabe (maximal 30) :>";
    struct Case {
        const char* what;
        int YJTV;
        Lines answers;
        std::string expected;  // a piece of the transcript
        input::CorrectionCounts counts;
    };
    // Refused are text that is no integer and integers out of range: -2 bars, 2 corners, beam
    // shape 2. Zero corners is accepted and means the 4 present.
    const std::vector<Case> cases = {
        {"a letter for the bars",
         0,
         {"j", "", "", "x", "3", "", ""},
         bars_prompt + kInteger + "\nvorhandene Anzahl der vorgespannten",
         {4, 3, 0, 0}},
        {"negative bars",
         0,
         {"j", "", "", "-2", "1", "", ""},
         bars_prompt + kInteger + "\nvorh",
         {4, 1, 0, 0}},
        {"two corners",
         0,
         {"j", "", "2", "8", "", "", ""},
         "Neueingabe (maximal 24) :>" + kInteger + "\nvorhandene Anzahl der schlaffen",
         {8, 0, 0, 0}},
        {"a beam shape 2",
         1,
         {"j", "", "", "", "", "2", "1", ""},
         " nur <RETURN> ohne Eingabe bedeutet  0 :>" + kInteger + "\n    ****",
         {4, 0, 0, 1}},
        {"0 corners keeps them", 0, {"j", "", "0", "", "", ""}, "", {4, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        // A refused answer and its replacement serve one question: "x" then "3" gives NEUNF = 3,
        // and the following answer goes to the tendons.
        Correction r({}, k.YJTV, k.answers);
        EXPECT_GT(r.f.s->einaus.KRW, 0) << k.what;
        EXPECT_TRUE(r.has(k.expected)) << k.what << "\n" << r.out();
        EXPECT_EQ(r.c.NEUNB, k.counts.NEUNB) << k.what;
        EXPECT_EQ(r.c.NEUNF, k.counts.NEUNF) << k.what;
        EXPECT_EQ(r.c.NEUNV, k.counts.NEUNV) << k.what;
        EXPECT_EQ(r.c.NEUNH, k.counts.NEUNH) << k.what;
    }
}

TEST(Correction, DisplayLines) {
    Nr2 mp;
    mp.KEH = 0;
    // Class 3037 turns KEH 0 into 1 while reading; KEH 0 itself shows no line.
    Correction none(mp, 0, {"", ""});
    EXPECT_TRUE(none.has(" Die gewählte Krafteinheit ist MN (KEH=1)\n"));
    // This fixture bypasses the reader, so KEH 0 reaches the display unchanged.
    Fixture f({"", ""});
    f.s->einh.KEH = 0;
    f.s->steu.YJTV = 0;
    input::correction_first_part(*f.s, 0, f.a.PROJ);
    EXPECT_EQ(f.out.str().find("Krafteinheit"), std::string::npos);

    Nr2 pitched;
    pitched.NH = 1;
    // Five answers, all NEIN: overview, LWGS, STKR, FKMZ and LTAB. The last three are asked
    // because the shape is 1 and YJTV is 1.
    Correction dvk(pitched, 1, {"", "", "", "", ""});
    EXPECT_TRUE(dvk.has(" Steuergrösse NH =  1  -> Der Träger verläuft satteldachförmig\n"))
        << dvk.out();
    // Constant height has no critical section, so the dialogue ends after LWGS and two answers
    // suffice.
    Correction dvk0({}, 1, {"", ""});
    EXPECT_TRUE(dvk0.has(" Steuergrösse NH =  0  -> Der Träger hat konstante Höhe\n"));
}

TEST(Correction, CriticalSection) {
    const std::string list =
        " Möglichkeiten zur Bestimmung des kritischen Querschnitts:\n"
        " - Berechnung über Momente -> suchen Minimum M_Rd/M_Ed -> (STKR=0. Standard)\n"
        " - über Formel mit Trägerhöhen am Anfang und Mitte (STKR=1.)\n"
        " - Vorgabe des kritischen Querschnitts x/L (STKR=0.38 z.B.)\n"
        " STKR neu eingeben:>";
    // The LWGS and STKR questions close with these same lines. An expected text framed by them on
    // both sides therefore pins exactly what is printed in between, which for STKR 0.6 is nothing.
    const std::string lwgs_no = " Soll dies geändert werden ?\n" + kYesNo;
    struct Case {
        const char* what;
        float STKR;
        Lines answers;  // NEIN to the overview, NEIN to LWGS, then these
        std::string expected;
        float STKR_after;
    };
    // STKR 0 is described according to YJTV: here, with 0, as the middle of the beam; with 1 as
    // the search for the smallest M_Rd/M_Ed. A refused STKR brings back the whole list of options,
    // not just the last prompt line.
    const std::vector<Case> cases = {
        {"in the middle",
         0.0f,
         {""},
         lwgs_no + " Der kritische Querschnitts wird in die Trägermitte gelegt.\n" + lwgs_no,
         0.0f},
        {"fixed at x/L",
         0.38f,
         {""},
         lwgs_no + " Der kritische Querschnitt wird an der Stelle x/L = 0.38 fest vorgegeben.\n" +
             lwgs_no,
         0.38f},
        {"no text for 0.6", 0.6f, {""}, lwgs_no + lwgs_no, 0.6f},
        {"a letter and a value too large",
         0.0f,
         {"j", "abc", "12", "0.45"},
         list + kStandard + list + kStandard + list,
         0.45f},
    };
    for (const Case& k : cases) {
        Nr2 n;
        n.NH = 1;
        n.STKR = k.STKR;
        Lines answers = {"", ""};
        answers.insert(answers.end(), k.answers.begin(), k.answers.end());
        // With YJTV 0 a pitched roof brings the STKR question alone, hence the checks below that
        // FKMZ and LTAB do not appear.
        Correction r(n, 0, answers);
        EXPECT_GT(r.f.s->einaus.KRW, 0) << k.what;
        EXPECT_TRUE(r.has(k.expected)) << k.what << "\n" << r.out();
        EXPECT_FLOAT_EQ(r.f.s->steu.STKR, k.STKR_after) << k.what;
        EXPECT_FALSE(r.has("FKMZ")) << k.what;
        EXPECT_FALSE(r.has("LTAB")) << k.what;
    }
}

// Both ways of asking again meet here: FKMZ repeats its prompt after a refusal, LTAB does not. In
// five characters with three decimals -1.500 is one too long, while -.050 fits.
TEST(Correction, SecondaryMomentAndOutputOfTheSiblingProgram) {
    Nr2 n;
    n.NH = 1;
    n.LTAB = 2;
    // NEIN overview, NEIN LWGS, NEIN STKR, JA FKMZ with -1.5 refused (no form in
    // F5.3) then -0.05 (a secondary moment of the other sign), JA LTAB with x then 1.
    Correction r(n, 1, {"", "", "", "j", "-1.5", "-0.05", "j", "x", "1"});
    // Refused answers are no fault: KRW stays positive.
    EXPECT_GT(r.f.s->einaus.KRW, 0);
    EXPECT_TRUE(
        r.has(" Bestimmung des kritischen Querschnitts über das Minimum\n"
              " des Verhältnisses M_Rd/M_Ed (STKR=0. - Standard)\n"));
    EXPECT_TRUE(
        r.has(" Faktor FKMZ zur Ermittlung des Nebenbiegemoments M_z\n"
              " aus dem Hauptbiegemoment M_y (M_z=FKMZ*M_y) - FKMZ = 0.000\n"
              " Hinweise: - FKMZ=0. heißt M_z=0. (einachsige Biegung!)\n"
              "           - Der Faktor FKMZ sollte nicht größer als 0.1 sein!\n"
              " Soll der Faktor FKMZ geändert werden ?\n" +
              kYesNo + " FKMZ neu eingeben:>" + kStandard + " FKMZ neu eingeben:>"))
        << r.out();
    EXPECT_TRUE(
        r.has(" Ausgabe der Berechnungs-Ergebnisse zur Bestimmung des \n"
              " kritischen Schnittes in jedem Trägerschnitt (LTAB=2).\n"
              " ( Hinweis: Achtung grosse Datenmenge !)\n"));
    EXPECT_TRUE(r.has(" LTAB (0, 1 oder 2) neu eingeben --:>" + kInteger));
    EXPECT_FLOAT_EQ(r.f.s->steu.FKMZ, -0.05f);
    EXPECT_EQ(r.f.s->steu.LTAB, 1);

    // The file's shape 0 with 1 typed, and 0 typed for a pitched roof: no critical section.
    for (int NH : {0, 1}) {
        Nr2 m;
        m.NH = NH;
        // The sixth answer is the shape. STKR is asked only when the shape is 1 both in the file
        // and in the plan, so a change in either direction leaves LWGS as the last question.
        Correction q(m, 1, {"j", "", "", "", "", NH == 0 ? "1" : "0", ""});
        EXPECT_EQ(q.c.NEUNH, NH == 0 ? 1 : 0);
        EXPECT_FALSE(q.has("STKR")) << q.out();
    }
}

// Five columns hold at most 99999, so a number that is a valid integer is still refused when the
// control record could not store it.
TEST(Correction, ControlNumbersOutsideTheirFields) {
    // LWGS 123456 has no I5 form: read again without the prompt.
    Correction r({}, 0, {"", "j", "123456", "1"});
    EXPECT_TRUE(r.has(" LWGS (0 oder 1) neu eingeben --:>" + kInteger)) << r.out();
    EXPECT_EQ(r.f.s->steu.LWGS, 1);
}

TEST(Correction, TheCountCheckEndsTheCorrectionBeforeTheSecondPart) {
    // JA, title kept, 25 corners, no bars, no tendons: 25+1 exceeds NBD = 25, so the count check
    // stops the run before LWGS.
    Fixture f({"j", "", "25", "", ""});
    f.s->units.data(1).set_lines(data_file({}));
    input::SectionArrays& a = f.a;
    a = input::SectionArrays{};
    EINDAT(*f.s, a.NH, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.NN, a.EF, a.BETF,
           a.BFU, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.NZ, a.EV, a.BETV, a.BVU, a.XT, a.YT, a.XTT,
           a.YTT, a.PROJ, a.BN, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
    input::PlotBuffers p;
    // Neither 0 nor 1, the two shapes the dialogue accepts, so the value shows whether the second
    // part has written NEUNH.
    f.s->steu.NEUNH() = 7;  // the second part would overwrite it
    DVKTVN(*f.s, a.NZ, a.NN, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.XV, a.YV,
           a.FV, a.ZV, a.FCSR, a.EF, a.BETF, a.BFU, a.EV, a.BETV, a.BVU, a.XT, a.YT, a.XTT, a.YTT,
           a.NH, a.BN, a.PROJ, p.XPLOT, p.YPLOT, 6, a.EC, a.PHIEFF, a.ALFE, a.KDIN, a.NSUP);
    // The negative KRW tells the caller of DVKTVN about the fault; the call itself returns
    // normally.
    EXPECT_LT(f.s->einaus.KRW, 0);
    EXPECT_EQ(f.s->steu.NEUNH(), 7);

    // Without a fault the second part keeps the beam shape chosen: the data
    // shown kept, LWGS kept, then the second part changing nothing (outline
    // kept, reinforcement kept, bars not corrected, class and standard kept,
    // the material editor's three questions, the steel group, no torsion
    // reinforcement).
    Fixture g({"", "", "", "j", "", "", "", "", "", "", "", ""});
    // The second part draws previews, so it needs windows and an open frame; the recording windows
    // take the place of a real display.
    g.s->windows = platform::make_recording_windows(g.s->console, g.s->screen);
    g.s->windows->open_frame(0, 0, 1400, 1000, "Darstellung der Berechnungsergebnisse");
    g.s->tvplot = rec::TVPLOT{672, 948, 10, 10, 0, 672, 948, 0};
    // The same marker as above, this time expected to be replaced by the shape 0 that the first
    // part hands over.
    g.s->steu.NEUNH() = 7;
    g.s->bars_read = g.s->dims.NF;  // the data set as read, its steel groups with it
    input::SectionArrays& b = g.a;
    DVKTVN(*g.s, b.NZ, b.NN, b.XB, b.YB, b.XBA, b.YBA, b.XF, b.YF, b.DE, b.XFA, b.YFA, b.XV, b.YV,
           b.FV, b.ZV, b.FCSR, b.EF, b.BETF, b.BFU, b.EV, b.BETV, b.BVU, b.XT, b.YT, b.XTT, b.YTT,
           b.NH, b.BN, b.PROJ, p.XPLOT, p.YPLOT, 6, b.EC, b.PHIEFF, b.ALFE, b.KDIN, b.NSUP);
    EXPECT_GT(g.s->einaus.KRW, 0) << g.out.str();
    EXPECT_EQ(g.s->steu.NEUNH(), 0);
    // Every scripted answer must have been used. A question too many would already have thrown
    // ConsoleEnd; a question too few leaves a line here.
    EXPECT_EQ(g.in->peek(), std::char_traits<char>::eof()) << g.out.str();
}

}  // namespace
