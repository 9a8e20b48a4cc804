// The load editors of both target programs: the load-case pairs of the file read
// are taken over, dropped or corrected, new load cases are entered, every pair is
// appended to the data file being written, which is then completed.
#include "input/materials/loads.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/plots/control_window.hpp"
#include "input/core/control_window.hpp"
#include "input/core/data_records.hpp"
#include "input/core/dialogue.hpp"
#include "input/materials/material_texts.hpp"
#include "platform/numeric.hpp"

namespace {

using Lines = std::vector<std::string>;

// Shown below every yes/no question by question(), so the texts that follow hold the question
// alone.
const char* const kYesNo = " Nur <RETURN> = NEIN, jedes andere Zeichen = JA --:>";
const char* const kKeep = " Soll dieser Lastfall beibehalten werden ?";
const char* const kCorrect = " Sollen die vorstehenden Daten korrigiert werden ?";
const char* const kAnother = " Soll ein weiterer Lastfall eingegeben werden ?";
const char* const kNext = " + + + + + nächster Lastfall + + + + +";

// RETURN alone counts as No. The questions are worded with that in mind: at kCorrect it leaves the
// data as shown and at kAnother it ends the entry, but at kKeep it drops the load case.
bool question(InputState& s, const char* text) {
    input::ask(s, {"", text, kYesNo});
    return input::yes(input::answer(s));
}

// The 29 asterisks match the length of the title above them.
void heading(InputState& s) {
    input::say_lines(s,
                     Lines{"", "", " Steuergrössen und Lastangaben", " " + std::string(29, '*')});
}

// The reminder goes to the result unit, which is the console in this program.
void comma_reminder(InputState& s) {
    s.units.write(
        s.einaus.NDA,
        Lines{"", " ***> WICHTIG : Zahlen mit einem Komma trennen !",
              std::string(16, ' ') + "Datenzeile mit einem Komma abschliessen ! <***", ""});
}

// Sets a correction apart from the display before it; the three correction dialogues that call it
// do so before their first question.
void banner(InputState& s) {
    Lines b{""};
    for (const std::string& l : star_banner(70)) b.push_back(l);
    input::say_lines(s, b);
}

// Builds the format itself from its arguments: record becomes quoted text and gap the number of
// blanks before the closing mark. With "Nr.11" and 10 the tail of the format is
// ',Nr.11',10X,'<***'. An apostrophe in record would end the quoted text early.
std::string chapter(InputState& s, const char* record, int gap) {
    return fields::line("(6X,'siehe Eingabe-Beschreibung Kap.',I2,'," + std::string(record) + "'," +
                            std::to_string(gap) + "X,'<***')",
                        {s.steu.KPNR});
}

// The echo of the line the failed read consumed.
Lines echo(InputState& s, int unit) {
    return platform::faulty_line_echo(s.units.data(unit), platform::kEchoIndentedClosed);
}

// A load value the analysis program can compute with: the squares and products
// of loads and lever arms stay far inside the single-precision range.
bool computable(float v) {
    // The limit holds for both signs. At 1e10 a square is 1e20, against a single-precision maximum
    // of about 3.4e38. A NaN fails the comparison and is therefore refused as well.
    return std::fabs(v) <= 1.0e10f;
}

// A control line that cannot be read.
void bad_control_line(InputState& s, int unit, const char* names, int gap) {
    // Reports, but sets nothing: the caller zeroes the numbers that the last line of the message
    // speaks of. It has to run before the next record is read, because the echo shows the line
    // consumed last.
    Lines l{"", std::string(" ***> Fehlerhafte Daten bei Steuerzahlen ") + names,
            chapter(s, "Nr.11", gap)};
    for (const std::string& e : echo(s, unit)) l.push_back(e);
    l.push_back(" Diese Zahlen werden Null gesetzt ! - Bitte neu eingeben");
    input::say_lines(s, l);
}

// A load line that cannot be read.
void bad_load_line(InputState& s, int unit) {
    // Like bad_control_line this is a message alone; the new entry it announces is made by the
    // caller, which must not read on in the file before the echo is out.
    Lines l{"", " ***> Fehlerhafte Angaben bei Belastungsgrößen", chapter(s, "Nr.12", 7)};
    for (const std::string& e : echo(s, unit)) l.push_back(e);
    l.push_back("      - Bitte im folgenden neu eingeben !!");
    input::say_lines(s, l);
}

// Replaces each control number by its answer that is not 0.
void replace_nonzero(const std::vector<int>& answers, const std::vector<int*>& numbers) {
    // The two lists are matched by position and answers must be at least as long as numbers.
    // Answers 0,5,0,0 to the numbers 1,2,3,4 give 1,5,3,4. A number that is not 0 cannot be
    // brought back to 0 this way.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (answers[i] != 0) *numbers[i] = answers[i];
}

// ------------------------------------------------------------ analysis data file

// One load case of an analysis data file.
struct TvnLoad {
    // The names do not follow the axes shown to the user: AMX is the moment My and AMY the moment
    // Mz, while XNK is the coordinate y and YNK the coordinate z of the point where N acts. Mixing
    // them up would swap the two bending directions.
    float AMX = 0.0f, AMY = 0.0f, ANK = 0.0f, XNK = 0.0f, YNK = 0.0f;
    // 1 means that N acts at the point XNK, YNK, and 0 that it acts at the centroid. A file can
    // bring other numbers, which the display and the correction have to cope with.
    int NEX = 0;
    // Partial safety factor for the action of prestress; 0 stands for 1.0, that is, prestress
    // unchanged.
    float GAP = 0.0f;
};

// Used by both the correction and the new entry of NEX, which differ in what they do with a whole
// number other than 0 and 1.
const input::Refusal kNexRefusal{{" ***> Fehlerhafte Eingabe - INTEGER!",
                                  "      Nur  0 oder 1  erlaubt - Bitte neu eingeben !! <***"},
                                 true,
                                 false,
                                 false};

void control_block(InputState& s) {
    const rec::STEU& st = s.steu;
    input::say_lines(
        s,
        Lines{"", fields::line("(' Für die Steuerung des Berechnungsablaufs : LU =',I4)", {st.LU}),
              " und Steuerzahlen für eine zusätzliche Ausgabe von Iterationsschritten",
              fields::line("(' bei der Variation der Randverzerrungen : LI =',I4,',  LM =',I4)",
                           {st.LI, st.LM}),
              fields::line("(' sowie Steuerzahl für Torsionsberechnungen : LTO =',I2)", {st.LTO}),
              fields::line("(' (Für genauere Bedeutung siehe Eingabe-Beschreibung Kap.',I2,"
                           "',Nr.V11)')",
                           {st.KPNR})});
}

// Shows the load case as it would be written if nothing were corrected. KLB and the number of
// tendons decide whether the prestress factor appears, by the same condition as in tvn_correction
// and tvn_entry, so the three must be changed together.
void load_block(InputState& s, int KLB, const TvnLoad& v) {
    const std::string NDK = s.einh.NDK.str();
    Lines l{"", " Vorhandene äußere Lastgrößen :",
            fields::line("('    Biegemoment My um die y-Achse=',F12.6,' ',A,'m')", {v.AMX, NDK}),
            fields::line("('    Biegemoment Mz um die z-Achse=',F12.6,' ',A,'m')", {v.AMY, NDK}),
            fields::line("(' Normalkraft N (Zugkraft positiv)=',F12.6,' ',A)", {v.ANK, NDK})};
    // Another NEX from the file matches neither branch, and then nothing is said about the point
    // of action.
    if (v.NEX == 1) {
        l.push_back(
            fields::line("(' N greift im Punkt mit den Koordinaten y =',F7.4,'m, z =',F7.4,'m an')",
                         {v.XNK, v.YNK}));
        l.push_back(" und beeinflusst die Biegemomente über Versatzmomente.");
    } else if (v.NEX == 0) {
        l.push_back(" Angriffspunkt ist der Schwerpunkt.");
        l.push_back(" N hat keinen Einfluß auf die Größe der Biegemomente.");
    }
    if (s.dims.NV > 0 && KLB == 0) {
        l.push_back(fields::line(
            "(' Vorhandener Teilsicherheitsfaktor für Einwirkung aus Vorspannung =',F6.3)",
            {v.GAP}));
        l.push_back(" (Wenn 0. wird Teilsicherheitsfaktor 1,0 gesetzt.");
        l.push_back("  D.h. die Vorspannung bleibt unverändert.)");
    }
    input::say_lines(s, l);
}

// E1: the four control numbers; an answer that is not 0 replaces its number.
void tvn_control_numbers(InputState& s) {
    rec::STEU& st = s.steu;
    banner(s);
    input::say(s, fields::line("('   vorhandene Steuerzahlen LU,LI,LM,LTO:',4I5)",
                               {st.LU, st.LI, st.LM, st.LTO}));
    // The answers start from 0, so a number left out is taken as unchanged by replace_nonzero.
    int L1 = 0, L2 = 0, L3 = 0, L4 = 0;
    input::ask_numbers(s, {" - Neueingabe für LU,LI,LM,LTO :>"}, "(4I10)", {&L1, &L2, &L3, &L4}, {},
                       input::integer_refusal());
    replace_nonzero({L1, L2, L3, L4}, {&st.LU, &st.LI, &st.LM, &st.LTO});
}

// E2: correction of a load case taken from the file.
void tvn_correction(InputState& s, int KLB, TvnLoad& v) {
    const std::string NDK = s.einh.NDK.str();
    banner(s);
    // The text with the old value is built before the question is put, and the answer then goes
    // directly into the field. An answer of 0 keeps the old value, so a load cannot be set to 0
    // here. The range test reads the field itself.
    const auto correct = [&](const std::string& shown, float& value) {
        input::ask_correction(s, {"", shown, " - Neueingabe :>"}, "(F10.0)", {&value},
                              input::standard_refusal(), [&] { return computable(value); });
    };
    correct(
        fields::line("(' Vorhandenes Biegemoment My um y-Achse=',F12.6,' ',A,'m')", {v.AMX, NDK}),
        v.AMX);
    correct(
        fields::line("(' Vorhandenes Biegemoment Mz um z-Achse=',F12.6,' ',A,'m')", {v.AMY, NDK}),
        v.AMY);
    correct(
        fields::line("(' Vorhandene Normalkraft N (Zugkraft positiv)=',F12.6,' ',A)", {v.ANK, NDK}),
        v.ANK);
    // Without a normal force the point of action adds no moment, so it is not asked for; NEX, XNK
    // and YNK then stay as they were.
    if (v.ANK != 0.0f) {
        // L1 starts at 0 and 0 is a valid answer, so RETURN alone sets NEX to 0 instead of keeping
        // the number shown. This differs from the load questions before it.
        int L1 = 0;
        input::ask_numbers(s,
                           {" Angriffspunkt von N       im Schwerpunkt : NEX=0",
                            " Angriffspunkt von N NICHT im Schwerpunkt : NEX=1",
                            fields::line("(' vorhanden NEX =',I2,'   - Neueingabe :>')", {v.NEX})},
                           "(I10)", {&L1}, {}, kNexRefusal);
        // Another whole number leaves NEX as it was.
        if (L1 == 0 || L1 == 1) v.NEX = L1;
        // Acting at the centroid, N must not carry old coordinates along, since both are written
        // to the data file whatever NEX says.
        if (v.NEX == 0) {
            v.XNK = 0.0f;
            v.YNK = 0.0f;
        } else {
            input::say_lines(
                s, Lines{"", " Vorhandener Angriffspunkt der Normalkraft :",
                         fields::line("(' Abstand von der z-Achse y_NK=',F7.4,'m')", {v.XNK}),
                         fields::line("(' Abstand von der y-Achse z_NK=',F7.4,'m')", {v.YNK})});
            // Taken as typed: an empty answer is 0.
            float y = 0.0f, z = 0.0f;
            input::ask_numbers(s, {"  - Neueingabe y_NK :>"}, "(F10.0)", {&y},
                               [&] { return computable(y); });
            input::ask_numbers(s, {"  - Neueingabe z_NK :>"}, "(F10.0)", {&z},
                               [&] { return computable(z); });
            // Stored after both questions, so the old point is replaced as a whole.
            v.XNK = y;
            v.YNK = z;
        }
    }
    // The factor matters with tendons and under the standard for which KLB is 0; otherwise GAP is
    // passed over here. RETURN keeps the present factor.
    if (s.dims.NV > 0 && KLB == 0)
        input::ask_correction(
            s,
            {fields::line(
                 "(' Vorhandener Teilsicherheitsfaktor für Einwirkung aus Vorspannung  =',F6.3)",
                 {v.GAP}),
             " (Gilt n u r für den Grenzzustand der Tragfähigkeit)",
             " (wenn 0., bleibt die Vorspannung unverändert: Teilsicherheitsfaktor = 1,0)",
             " -  Neueingabe :>"},
            "(F10.0)", {&v.GAP}, input::standard_refusal(), [&] { return computable(v.GAP); });
}

// E3: a new load case; every value is taken as typed.
void tvn_entry(InputState& s, int KLB, TvnLoad& v) {
    // Puts the questions for a complete load case. The caller may hand over a v that still holds
    // the previous case, so what is not asked for has to be cleared or be harmless when written.
    const std::string NDK = s.einh.NDK.str();
    comma_reminder(s);
    // Reads into a fresh zero, not into the field: RETURN then gives 0 and not the value of the
    // load case before.
    const auto read = [&](const std::string& prompt, float& value) {
        float x = 0.0f;
        input::ask_numbers(s, {"", prompt}, "(F10.0)", {&x}, [&] { return computable(x); });
        value = x;
    };
    read(" Biegemoment My um y-Achse in [" + NDK + "m] eingeben :>", v.AMX);
    read(" Biegemoment Mz um z-Achse in [" + NDK + "m] eingeben :>", v.AMY);
    read(" Normalkraft N (Zugkraft positiv) in [" + NDK + "] eingeben:>", v.ANK);
    // Here the test admits 0 and 1 alone, so the branch on NEX below needs no third case.
    int NEX = 0;
    input::ask_numbers(
        s,
        {" Angriffspunkt von N       im Schwerpunkt : NEX=0",
         " Angriffspunkt von N NICHT im Schwerpunkt : NEX=1", " Steuergröße NEX eingeben :>"},
        "(I10)", {&NEX}, [&] { return NEX == 0 || NEX == 1; }, kNexRefusal);
    v.NEX = NEX;
    // Clears the point left from the previous load case. If that one had NEX=1 and y=0.25, a new
    // case with NEX=0 would otherwise be written with 0.25.
    v.XNK = 0.0f;
    v.YNK = 0.0f;
    if (v.NEX == 1) {
        // One line gives both coordinates, and both must pass the range test before either is
        // stored.
        float y = 0.0f, z = 0.0f;
        input::ask_numbers(
            s,
            {"", " Angriffspunkt der Normalkraft eingeben :", " Abstand von der z-Achse y_NK  und",
             " Abstand von der y-Achse z_NK  eingeben :>"},
            "(2F10.0)", {&y, &z}, [&] { return computable(y) && computable(z); });
        v.XNK = y;
        v.YNK = z;
    }
    // When this question is skipped, GAP keeps what v held before; write_tvn_pair sets it to 0 for
    // the case without tendons.
    if (s.dims.NV > 0 && KLB == 0) {
        float g = 0.0f;
        input::ask_numbers(s,
                           {"", " Teilsicherheitsfaktor für Einwirkung aus Vorspannung eingeben :",
                            " (Gilt n u r für den Grenzzustand der Tragfähigkeit !",
                            "  Bei Eingabe 0. wird Teilsicherheitsfaktor 1,0 gesetzt.",
                            "  Die Vorspannung bleibt  unverändert.)", " - Eingabe :>"},
                           "(F10.0)", {&g}, [&] { return computable(g); });
        v.GAP = g;
    }
}

// Appends the pair; the prestress factor is 0 without tendons. False when the
// file could not take it (reported, the file discarded).
bool write_tvn_pair(InputState& s, int KLB, TvnLoad& v) {
    const rec::STEU& st = s.steu;
    // Must come before the records are built. As v is passed by reference, the 0 also stays in the
    // caller's load case.
    if (KLB == 0 && s.dims.NV == 0) v.GAP = 0.0f;
    // The control line goes first and the load line second, the order in which LASTTV reads a pair
    // back. Both are handed over in one call.
    return input::write_records(s, {input::tvn_control_line(st.LU, st.LI, st.LM, st.LTO),
                                    input::tvn_load_line(KLB, s.einh.KEH, v.AMX, v.AMY, v.ANK,
                                                         v.XNK, v.YNK, v.NEX, v.GAP)});
}

// A new load case of the analysis data file: control numbers from 0, the
// explanation of the control numbers, the loads.
bool new_tvn_case(InputState& s, int KLB, TvnLoad& v) {
    rec::STEU& st = s.steu;
    // A new case does not inherit the control numbers of the one before. LTO shares its word with
    // LZA, so this also wipes the old-standard flag; callers must have saved it in KLB by then.
    st.LU = st.LI = st.LM = st.LTO = 0;
    control_block(s);
    VZ_ERL(s.console, st.KPNR);
    // With No the four zeros stand and go into the file as they are.
    if (question(s, kCorrect)) {
        comma_reminder(s);
        tvn_control_numbers(s);
    }
    tvn_entry(s, KLB, v);
    return write_tvn_pair(s, KLB, v);
}

// ------------------------------------------------------------ buckling data file

// One load case of a buckling data file.
struct DvkLoad {
    // U0 has two meanings, told apart by its size: up to 1 it is the horizontal imperfection in
    // metres, above 1 the divisor of the span. So 0.02 is 2 cm and 500 is L/500. TLVH is the span,
    // BMG2 the permanent and BMP the live load per metre, T0 the initial twist.
    float TLVH = 0.0f, BMG2 = 0.0f, BMP = 0.0f, U0 = 0.0f, T0 = 0.0f;
    // Safety factors for permanent load, live load and prestress. What a 0 stands for in the first
    // two depends on KLB: 1.35 and 1.50 when it is 0, otherwise 1.75 for both.
    float SFLG = 0.0f, SFLQ = 0.0f, SFLP = 0.0f;
};

// LZA is held in the word of LTO.
std::string dvk_numbers(const rec::STEU& st) {
    return fields::line("(' LZA =',I4,'    LI =',I4,'    LM =',I4)", {st.LTO, st.LI, st.LM});
}

// The loads in the form of the force unit: three decimals in kN, six otherwise.
std::string dvk_load(const std::string& text, float value, int KEH, const std::string& NDK) {
    // The text becomes part of the format and so must hold no apostrophe. A load of 12.5 is shown
    // as 12.500 when KEH is 2 and as 12.500000 otherwise.
    return fields::line("('" + text + "'," + (KEH == 2 ? "F9.3" : "F12.6") + ",' ',A,'/m')",
                        {value, NDK});
}

// The control-number correction; an answer that is not 0 replaces its number.
void dvk_control_numbers(InputState& s) {
    rec::STEU& st = s.steu;
    banner(s);
    // As in tvn_control_numbers, 0 means unchanged, so the zeros set here keep the numbers that
    // are not answered.
    int L1 = 0, L2 = 0, L3 = 0;
    input::ask_numbers(s, {" - Neueingabe für LZA,LI,LM :>"}, "(3I10)", {&L1, &L2, &L3}, {},
                       input::integer_refusal());
    // LZA() yields a reference to the stored word, so its address can stand in the list beside
    // those of the plain fields.
    replace_nonzero({L1, L2, L3}, {&st.LZA(), &st.LI, &st.LM});
}

void dvk_display(InputState& s, int KLB, const DvkLoad& v) {
    const rec::STEU& st = s.steu;
    const int KEH = s.einh.KEH;
    const std::string NDK = s.einh.NDK.str();
    Lines l{"",
            " vorhandene Steuerzahlen für die Ausgabe :",
            dvk_numbers(st),
            fields::line("(' (siehe Eingabe-Beschreibung Kap.',I2,',Nr.Y11)')", {st.KPNR}),
            "",
            fields::line("(' Vorhandene Trägerlänge  =',F7.2,' m')", {v.TLVH}),
            dvk_load(" Vorhandene ständige Last=", v.BMG2, KEH, NDK),
            dvk_load(" Vorhandene Verkehrslast =", v.BMP, KEH, NDK)};
    // The same limit of 1 is used in dvk_correction; the two have to agree, or one value would be
    // shown once as a length and once as a fraction of the span.
    if (v.U0 <= 1.0f) {
        l.push_back(fields::line("(' Vorhandene horizontale Vorverformung =',F7.4,' m')", {v.U0}));
    } else {
        l.push_back(fields::line("(' Vorhandene horizontale Vorverformung = L/',F5.0)", {v.U0}));
    }
    l.push_back(fields::line("(' Vorhandene Vorverdrehung =',F7.4)", {v.T0}));
    // KLB selects between one global safety factor and separate partial factors. It changes the
    // defaults quoted and decides whether the prestress factor is shown at all.
    if (KLB != 0) {
        l.push_back(
            fields::line("(' Vorhandener Sicherheitsfaktor für ständige Last =',F6.3)", {v.SFLG}));
        l.push_back(
            fields::line("(' Vorhandener Sicherheitsfaktor für Verkehrslast  =',F6.3)", {v.SFLQ}));
        l.push_back(" (wenn 0. wird globaler Sicherheitsfaktor = 1,75 gesetzt)");
    } else {
        l.push_back(fields::line("(' Vorhandener Teilsicherheitsfaktor für ständige Last =',F6.3)",
                                 {v.SFLG}));
        l.push_back(" (wenn 0. wird Teilsicherheitsfaktor = 1,35 gesetzt)");
        l.push_back(fields::line("(' Vorhandener Teilsicherheitsfaktor für Verkehrslast  =',F6.3)",
                                 {v.SFLQ}));
        l.push_back(" (wenn 0. wird Teilsicherheitsfaktor = 1,50 gesetzt)");
        if (s.dims.NV > 0) {
            l.push_back(fields::line(
                "(' Vorhandener Teilsicherheitsfaktor für Einwirkung aus Vorspannung  =',F6.3)",
                {v.SFLP}));
            l.push_back(" (Wenn 0. wird Teilsicherheitsfaktor 1,0 gesetzt.");
            l.push_back("  D.h. die Vorspannung bleibt unverändert.)");
        }
    }
    input::say_lines(s, l);
}

// Correction of the loads of a pair from the file: 0 or an empty answer keeps.
void dvk_correction(InputState& s, int KLB, DvkLoad& v) {
    const int KEH = s.einh.KEH;
    const std::string NDK = s.einh.NDK.str();
    banner(s);
    // Works like its counterpart in tvn_correction: the old value is already in the prompt when
    // the field is handed over for the answer.
    const auto correct = [&](Lines prompt, float& value) {
        input::ask_correction(s, prompt, "(F10.0)", {&value}, input::standard_refusal(),
                              [&] { return computable(value); });
    };
    const std::string again = " - Neueingabe :>";
    correct({"", fields::line("(' Vorhandene Trägerlänge  =',F7.2,' m')", {v.TLVH}), again},
            v.TLVH);
    correct({"", dvk_load(" Vorhandene ständige Last=", v.BMG2, KEH, NDK), again}, v.BMG2);
    correct({"", dvk_load(" Vorhandene Verkehrslast=", v.BMP, KEH, NDK), again}, v.BMP);
    std::string u0;
    // The wording follows the old value, but the answer may change the form: 0.02 typed over 500
    // turns L/500 into a length of 2 cm.
    if (v.U0 <= 1.0f) {
        u0 = fields::line("(' Vorhandene horizontale Vorverformung =',F7.4,' m')", {v.U0});
    } else {
        // A divisor that rounds to 1000 or more needs the wider field.
        u0 = fields::line(std::string("(' Vorhandene horizontale Vorverformung = L/',") +
                              (nint(v.U0) < 1000 ? "F4.0" : "F5.0") + ")",
                          {v.U0});
    }
    correct({"", u0, again}, v.U0);
    correct({"", fields::line("(' Vorhandene Vorverdrehung =',F7.4)", {v.T0}), again}, v.T0);
    // The order of the questions matches the fields of the load line, and the prestress factor
    // comes last because it is asked with tendons alone.
    if (KLB == 0) {
        correct({fields::line("(' Vorhandener Teilsicherheitsfaktor für ständige Last =',F6.3)",
                              {v.SFLG}),
                 " (wenn 0. Standardvorgabe = 1,35)  -  Neueingabe :>"},
                v.SFLG);
        correct({fields::line("(' Vorhandener Teilsicherheitsfaktor für Verkehrslast =',F6.3)",
                              {v.SFLQ}),
                 " (wenn 0. Standardvorgabe = 1,50)  -  Neueingabe :>"},
                v.SFLQ);
        if (s.dims.NV > 0)
            correct({fields::line("(' Vorhandener Teilsicherheitsfaktor für Einwirkung aus "
                                  "Vorspannung  =',F6.3)",
                                  {v.SFLP}),
                     " (Gilt n u r für den Grenzzustand der Tragfähigkeit)",
                     " (wenn 0., bleibt die Vorspannung unverändert: Teilsicherheitsfaktor = 1,0)",
                     " -  Neueingabe :>"},
                    v.SFLP);
    } else {
        correct(
            {fields::line("(' Vorhandener Sicherheitsfaktor für ständige Last =',F6.3)", {v.SFLG}),
             " (wenn 0. Standardvorgabe = 1,75)  -  Neueingabe :>"},
            v.SFLG);
        correct(
            {fields::line("(' Vorhandener Sicherheitsfaktor für Verkehrslast =',F6.3)", {v.SFLQ}),
             " (wenn 0. Standardvorgabe = 1,75)  -  Neueingabe :>"},
            v.SFLQ);
    }
}

// Entry of the loads: every value stored as typed, 0 included.
void dvk_entry(InputState& s, int KLB, DvkLoad& v) {
    const std::string NDK = s.einh.NDK.str();
    comma_reminder(s);
    // The prompt is a copy, so the blank line can be put in front of it. Reading into a local zero
    // makes RETURN store 0, even if v still holds the previous load case.
    const auto read = [&](Lines prompt, float& value) {
        prompt.insert(prompt.begin(), "");
        float x = 0.0f;
        input::ask_numbers(s, prompt, "(F10.0)", {&x}, [&] { return computable(x); });
        value = x;
    };
    read({" Trägerlänge in [m] eingeben :>"}, v.TLVH);
    read({" ständige Last in [" + NDK + "/m]  eingeben :>"}, v.BMG2);
    read({" Verkehrslast  in [" + NDK + "/m]  eingeben :>"}, v.BMP);
    // The user chooses the form by the size of the number, with no separate question: 0.02 is read
    // as 2 cm, 500 as L/500.
    read({" horizontale Vorverformung eingeben :",
          " entweder als Länge in [m] (Beipiel: 2 cm :> 0.02,)",
          " oder als Teil der Trägerlänge (Beipiel: L/500 :> 500.,)", " - Eingabe :>"},
         v.U0);
    read({" Vorverdrehung in [rad] eingeben :>"}, v.T0);
    // A 0 typed for a factor is stored as 0. The default named in the prompt is not put in here,
    // so the file keeps the 0.
    if (KLB == 0) {
        read({" Teilsicherheitsfaktor für ständige Last eingeben :",
              " (Bei Eingabe 0. wird Standardvorgabe 1,35 genommen.)", " - Eingabe :>"},
             v.SFLG);
        read({" Teilsicherheitsfaktor für Verkehrslast eingeben :",
              " (Bei Eingabe 0. wird Standardvorgabe 1,50 genommen.)", " - Eingabe :>"},
             v.SFLQ);
        // If this is not asked, SFLP keeps its earlier content; write_dvk_pair clears it when
        // there are no tendons and KLB is 0.
        if (s.dims.NV > 0)
            read({" Teilsicherheitsfaktor für Einwirkung aus Vorspannung eingeben :",
                  " (Gilt n u r für den Grenzzustand der Tragfähigkeit !",
                  "  Bei Eingabe 0. wird Teilsicherheitsfaktor 1,0 gesetzt.",
                  "  Die Vorspannung bleibt  unverändert.)", " - Eingabe :>"},
                 v.SFLP);
    } else {
        read({" glob. Sicherheitsfaktor für ständige Last eingeben :",
              " (Bei Eingabe 0. wird Standardvorgabe 1,75 genommen.)", " - Eingabe :>"},
             v.SFLG);
        read({" glob. Sicherheitsfaktor für Verkehrslast eingeben :",
              " (Bei Eingabe 0. wird Standardvorgabe 1,75 genommen.)", " - Eingabe :>"},
             v.SFLQ);
    }
}

// Appends the pair; without tendons (or without a prestress factor asked) the
// factor is 0. False when the file could not take it.
bool write_dvk_pair(InputState& s, int KLB, DvkLoad& v) {
    rec::STEU& st = s.steu;
    // Done before the line is formed, so that a factor left from a file or an earlier case is not
    // written for a section without tendons.
    if (KLB == 0 && s.dims.NV == 0) v.SFLP = 0.0f;
    // Control line before load line, as LASTKR expects when it reads the file again.
    return input::write_records(s, {input::dvk_control_line(st.LZA(), st.LI, st.LM),
                                    input::dvk_load_line(KLB, s.einh.KEH, v.TLVH, v.BMG2, v.BMP,
                                                         v.U0, v.T0, v.SFLG, v.SFLQ, v.SFLP)});
}

// A load case entered on the console.
bool new_dvk_case(InputState& s, int KLB, DvkLoad& v) {
    rec::STEU& st = s.steu;
    // Clears the word shared with LTO, so KLB has to be taken from it before the first new case.
    st.LZA() = st.LI = st.LM = 0;
    input::say_lines(s, Lines{"", " vorhandene Steuerzahlen für die Ausgabe :", dvk_numbers(st)});
    YJ_ERL(s, st.KPNR);
    // RETURN leaves the three zeros, and the entry goes on with the loads.
    if (question(s, kCorrect)) {
        comma_reminder(s);
        dvk_control_numbers(s);
    }
    dvk_entry(s, KLB, v);
    return write_dvk_pair(s, KLB, v);
}

}  // namespace

// Works through the pairs of an existing file, if there is one, or else asks for a first load
// case; then further cases are added until the user declines. Pairs are written at once, one after
// the other, so a case already passed cannot be changed. The data file is completed at the very
// end.
void LASTTV(InputState& s) {
    rec::STEU& st = s.steu;
    heading(s);
    int LSTEU = s.einaus.NDE;
    // Has to be saved before the loop: the first control line read puts LTO into the same word,
    // and the flag would be lost.
    const int KLB = st.LZA();  // the old-standard flag, held in the word of LTO
    int LLS = 0;
    // One object serves all load cases of the run, so values that are neither read nor asked for
    // carry over from one to the next.
    TvnLoad v;

    // A unit number above 0 means that there is a file to read from.
    if (LSTEU > 0) {
        platform::DataFile& f = s.units.data(LSTEU);
        for (;;) {
            // Blank lines at the end of a file end its pairs, as the analysis program reads it.
            if (f.rest_is_blank()) break;
            platform::ReadResult r =
                platform::read_record(f, "(4I10)", {&st.LU, &st.LI, &st.LM, &st.LTO});
            // The end of the file in place of a control line is the normal end of the pairs.
            if (r.status == platform::ReadStatus::End) break;
            // The numbers may be partly filled after a failed read, so they are set to 0 before
            // the correction starts; there, RETURN leaves that 0. The load line is then read as
            // usual.
            if (r.status == platform::ReadStatus::Fault) {
                bad_control_line(s, LSTEU, "LU,LI,LM,LTO", 10);
                st.LU = st.LI = st.LM = st.LTO = 0;
                tvn_control_numbers(s);
            }
            // Reads the line that belongs to the control numbers just taken. It must be read even
            // if these were faulty, or loads and control numbers would get out of step.
            r = platform::read_record(f, "(5F10.0,I10,F10.0)",
                                      {&v.AMX, &v.AMY, &v.ANK, &v.XNK, &v.YNK, &v.NEX, &v.GAP});
            if (r.status == platform::ReadStatus::End) break;  // the pair is dropped
            if (r.status == platform::ReadStatus::Fault) {
                // Entered anew with the control numbers of its own line; not counted.
                bad_load_line(s, LSTEU);
                tvn_entry(s, KLB, v);
                // A failed write has already been reported and the file discarded, so the function
                // ends without completing it. The same holds for the other early returns here.
                if (!write_tvn_pair(s, KLB, v)) return;
                continue;
            }
            // Counts the readable pairs, including those dropped afterwards. An entry made in
            // place of a faulty line does not count, so the next readable pair can still be the
            // first.
            ++LLS;
            if (LLS > 1) input::say(s, kNext);
            control_block(s);
            load_block(s, KLB, v);
            // The first counted pair is kept without asking. A dropped pair is simply not written;
            // its control numbers are overwritten by the next read.
            if (LLS > 1 && !question(s, kKeep)) continue;
            // Control numbers and loads are corrected together under one question. With No the
            // pair is written as it was read, apart from the prestress factor.
            if (question(s, kCorrect)) {
                comma_reminder(s);
                tvn_control_numbers(s);
                tvn_correction(s, KLB, v);
            }
            if (!write_tvn_pair(s, KLB, v)) return;
        }
        input::say(s, "");
    } else {
        // Without a file the first load case is not optional: it is entered before the question
        // for another one is put.
        if (!new_tvn_case(s, KLB, v)) return;
    }
    // Reached from both branches, so cases can also be added behind those taken from a file.
    while (question(s, kAnother))
        if (!new_tvn_case(s, KLB, v)) return;
    // Must follow the last pair, since nothing more is appended by this function afterwards.
    input::complete_data_file(s);
}

// Follows the same course as LASTTV for the buckling data: read a pair, show it, let it be dropped
// or corrected, write it, then take new cases. A change to the sequence in one of the two usually
// concerns the other as well.
void LASTKR(InputState& s) {
    rec::STEU& st = s.steu;
    heading(s);
    // Taken before the first read, because LZA in the control line of the file is stored in the
    // word that holds the flag.
    const int KLB = st.LZA();
    int LSTEU = s.einaus.NDE;
    int LLS = 0;
    DvkLoad v;

    if (LSTEU > 0) {
        platform::DataFile& f = s.units.data(LSTEU);
        for (;;) {
            if (f.rest_is_blank()) break;
            // The first number of the line is LZA, an output control number here and no longer the
            // flag saved in KLB.
            platform::ReadResult r =
                platform::read_record(f, "(3I10)", {&st.LZA(), &st.LI, &st.LM});
            if (r.status == platform::ReadStatus::End) break;
            if (r.status == platform::ReadStatus::Fault) {
                bad_control_line(s, LSTEU, "LZA,LI,LM", 9);
                // Cleared first, so that the correction starts from zeros and not from a half-read
                // line.
                st.LZA() = st.LI = st.LM = 0;
                dvk_control_numbers(s);
            }
            // A missing eighth field reads as 0; old-standard data drop it when written.
            r = platform::read_record(
                f, "(8F10.0)", {&v.TLVH, &v.BMG2, &v.BMP, &v.U0, &v.T0, &v.SFLG, &v.SFLQ, &v.SFLP});
            // A control line without a load line after it is not written.
            if (r.status == platform::ReadStatus::End) break;
            // All loads are asked for again, while the control numbers of this pair are kept. The
            // pair is written at once, without display or the question whether to keep it.
            if (r.status == platform::ReadStatus::Fault) {
                bad_load_line(s, LSTEU);
                dvk_entry(s, KLB, v);
                if (!write_dvk_pair(s, KLB, v)) return;
                continue;
            }
            ++LLS;
            if (LLS > 1) input::say(s, kNext);
            dvk_display(s, KLB, v);
            // As in LASTTV the question starts with the second counted pair, and RETURN alone
            // drops it.
            if (LLS > 1 && !question(s, kKeep)) continue;
            if (question(s, kCorrect)) {
                comma_reminder(s);
                dvk_control_numbers(s);
                dvk_correction(s, KLB, v);
            }
            // Kept pairs are written in the order of the file, whether corrected or not.
            if (!write_dvk_pair(s, KLB, v)) return;
        }
        input::say(s, " ");
    } else {
        if (!new_dvk_case(s, KLB, v)) return;
    }
    // Every new case starts with control numbers of 0, but KLB stays the same for the whole run.
    while (question(s, kAnother))
        if (!new_dvk_case(s, KLB, v)) return;
    // Reached after all writes have succeeded; a failed one has left the function before.
    input::complete_data_file(s);
}
