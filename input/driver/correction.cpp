// The correction dialogue of a data set read from a file. Its first part shows
// and corrects the title, the counts, the beam shape and the control numbers of
// record Nr.2; its second part corrects the outline, the bars, the tendons, the
// origin, the concrete class and standard and the torsion reinforcement.
#include "input/driver/correction.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "analysis/torsion/cage_geometry.hpp"
#include "input/core/dialogue.hpp"
#include "input/core/paths.hpp"
#include "input/geometry/bar_correction.hpp"
#include "input/geometry/outline_correction.hpp"
#include "input/geometry/preview.hpp"
#include "input/geometry/section_dimensions.hpp"
#include "input/geometry/tendon_correction.hpp"
#include "input/geometry/torsion_input.hpp"
#include "input/materials/class_entry.hpp"
#include "input/materials/class_values.hpp"
#include "input/materials/new_standard_editor.hpp"
#include "input/materials/old_standard_editor.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace input {

namespace {

// The prompt spells out the rule of yes(): an empty answer is NO. Every caller of question()
// therefore words its text so that <RETURN> leaves the data as they are.
const char* const kYesNo = " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>";

// A yes/no question: the text lines, then the answer on the prompt line.
bool question(InputState& s, std::vector<std::string> lines) {
    // The lines arrive by value, so the prompt is appended to a private copy. Callers must leave
    // the prompt out, unlike the callers of asked() further down, who supply their own.
    lines.emplace_back(kYesNo);
    ask(s, lines);
    const bool ja = yes(answer(s));
    SCROLL();
    return ja;
}

// An integer of record Nr.2's I5 fields: a wider one has no form in the file.
bool fits_i5(int v) {
    // The sign takes one of the five columns, so the range is lopsided: 99999 and -9999 just fit,
    // while 100000 and -10000 need six.
    return v >= -9999 && v <= 99999;
}

// A real of the F5.3 field STKR: 0, 1 or a fraction.
bool fits_f5(float v) {
    // F5.3 leaves one digit before the point and three after it, as in 0.380; 10.000 would need
    // six columns. Only the range is tested here; what 0, 1 or a fraction means is decided in
    // critical_section.
    return v >= 0.0f && v < 10.0f;
}

// The factor FKMZ in its F5.3 field: a secondary moment of either sign.
bool fits_fkmz(float v) {
    // A negative value gives its leading digit to the sign: -.999 fills the five columns, just as
    // 9.999 does. That is why the lower bound is so much closer to zero than the upper one.
    return v >= -0.999f && v <= 9.999f;
}

// An integer answer in 10 columns: the INTEGER message, and read again without
// the prompt, also when the check refuses the value.
int integer(InputState& s, const std::vector<std::string>& prompt,
            const std::function<bool(int)>& ok) {
    // The check handed on takes no argument: it reads v through the reference after ask_numbers
    // has stored the answer there, so v must be the same variable that is passed as the target.
    // Starting from 0 agrees with the prompts, which tell the user that <RETURN> means 0.
    int v = 0;
    ask_numbers(
        s, prompt, "(I10)", {&v}, [&] { return ok(v); }, integer_refusal());
    SCROLL();
    return v;
}

// Goes through up to three settings of the control record, STKR, FKMZ and LTAB, each by the same
// pattern: show the present value, ask whether it is to change, read the new one straight into the
// record. The last two are reached only for YJTV != 0 together with STKR = 0.
void critical_section(InputState& s, int YJTV) {
    rec::STEU& st = s.steu;
    // The present setting.
    if (st.STKR == 0.0f && YJTV != 0) {
        say_lines(s, {" Bestimmung des kritischen Querschnitts über das Minimum",
                      " des Verhältnisses M_Rd/M_Ed (STKR=0. - Standard)"});
    } else if (st.STKR == 0.0f) {
        say(s, " Der kritische Querschnitts wird in die Trägermitte gelegt.");
    } else if (st.STKR == 1.0f) {
        say_lines(s, {" Bestimmung des kritischen Querschnitts über die Formel",
                      " mit den Trägerhöhen am Anfang und in der Mitte (STKR=1.)"});
    } else if (st.STKR > 0.0f && st.STKR < 0.5f) {
        // A fixed position is described only when it lies strictly between the start and the
        // middle of the beam, so 0.38 is shown as x/L = 0.38. For any other value no line appears,
        // but the question below is still asked.
        say(s, fields::line("(' Der kritische Querschnitt wird an der Stelle x/L =',F5.2,"
                            "' fest vorgegeben.')",
                            {st.STKR}));
    }
    if (question(s, {" Soll dies geändert werden ?"})) {
        // The answer goes directly into the record, and the check looks at that same field. F10.0
        // takes the decimal point as typed, so 0.38 arrives as 0.38 and a plain 1 as 1.
        ask_numbers(
            s,
            {" Möglichkeiten zur Bestimmung des kritischen Querschnitts:",
             " - Berechnung über Momente -> suchen Minimum M_Rd/M_Ed -> (STKR=0. Standard)",
             " - über Formel mit Trägerhöhen am Anfang und Mitte (STKR=1.)",
             " - Vorgabe des kritischen Querschnitts x/L (STKR=0.38 z.B.)", " STKR neu eingeben:>"},
            "(F10.0)", {&st.STKR}, [&] { return fits_f5(st.STKR); });
        SCROLL();
    }
    // Tests STKR after the possible change above, so the new value decides: entering 0.38 ends the
    // dialogue here and leaves FKMZ and LTAB untouched, while going back to 0 opens both
    // questions.
    if (YJTV == 0 || st.STKR != 0.0f) return;

    // The sibling program's secondary moment and the extent of its output.
    say_lines(s, {" Faktor FKMZ zur Ermittlung des Nebenbiegemoments M_z",
                  fields::line("(' aus dem Hauptbiegemoment M_y (M_z=FKMZ*M_y) - FKMZ =',F6.3)",
                               {st.FKMZ}),
                  " Hinweise: - FKMZ=0. heißt M_z=0. (einachsige Biegung!)",
                  std::string(11, ' ') + "- Der Faktor FKMZ sollte nicht größer als 0.1 sein!"});
    if (question(s, {" Soll der Faktor FKMZ geändert werden ?"})) {
        // The limit of 0.1 in the hints is advice to the user. The check enforces the width of the
        // field alone, so 0.25 is accepted.
        ask_numbers(s, {" FKMZ neu eingeben:>"}, "(F10.0)", {&st.FKMZ},
                    [&] { return fits_fkmz(st.FKMZ); });
        SCROLL();
    }
    const std::string first = " Ausgabe der Berechnungs-Ergebnisse zur Bestimmung des ";
    if (st.LTAB == 0) {
        say_lines(s, {first, " kritischen Schnittes in Kurzform (LTAB=0 - Standard)."});
    } else if (st.LTAB == 1) {
        say_lines(s, {first, " kritischen Schnittes in Tabellenform (LTAB=1)."});
    } else if (st.LTAB == 2) {
        say_lines(s, {first, " kritischen Schnittes in jedem Trägerschnitt (LTAB=2).",
                      " ( Hinweis: Achtung grosse Datenmenge !)"});
    }
    if (question(s, {" Soll dies geändert werden ?"})) {
        st.LTAB = integer(
            s,
            {" Möglichkeiten einer Ausgabe der Berechnungs-Ergebnisse",
             " zur Bestimmung des kritischen Schnittes:",
             " - kurze Zusammenfassung der wesentlichen Daten (LTAB=0 - Standard)",
             " - Ergebnisse M_Rd/M_Ed in jedem Berechnungsschnitt als Tabelle (LTAB=1)",
             " - Ergebnisse in jedem Berechnungsschnitt mit Ausgabe der Querschnittsdaten",
             "   und der Iterationsergebnisse für M_Rd (Achtung grosse Datenmenge!) (LTAB=2)",
             " LTAB (0, 1 oder 2) neu eingeben --:>"},
            fits_i5);
    }
}

}  // namespace

// Works with two sets of numbers: the old ones, read through a const reference to s.dims and never
// altered here, and the new ones, collected in c. The second part needs both, because it finds out
// by comparing them which corrections are compulsory.
CorrectionCounts correction_first_part(InputState& s, int NH, Text<75>& PROJ) {
    const rec::DIMS& dims = s.dims;
    rec::STEU& st = s.steu;
    const int YJTV = st.YJTV;
    CorrectionCounts c;

    // The overview.
    say_lines(
        s, {"", "", " Vorhandene Überschriftszeile-Projektbeschreibung:", trimmed(PROJ.str()), "",
            fields::line("(' Anzahl der Eckpunkte des Betonquerschnitts  NB =',I3)", {dims.NB}),
            fields::line("(' Anzahl der nicht vorgesp. Bewehrungsstäbe   NF =',I3)", {dims.NF}),
            fields::line("(' Anzahl der vorgespannten  Bewehrungsstäbe   NV =',I3)", {dims.NV})});
    SCROLL();
    if (YJTV != 0) {
        if (NH == 1) {
            say(s,
                fields::line(
                    "(' Steuergrösse NH =',I3,'  -> Der Träger verläuft satteldachförmig')", {NH}));
        } else if (NH == 0) {
            say(s, fields::line("(' Steuergrösse NH =',I3,'  -> Der Träger hat konstante Höhe')",
                                {NH}));
        }
    } else {
        say(s, fields::line("(' Steuergrösse NH =',I3)", {NH}));
        // Without YJTV no question about the beam shape follows, so the shape is carried over
        // here. Otherwise a user who corrects the counts would get the default 0 of
        // CorrectionCounts and with it an unintended change of shape.
        c.NEUNH = NH;
    }
    if (s.einh.KEH == 2) {
        say(s, " Die gewählte Krafteinheit ist kN (KEH=2)");
    } else if (s.einh.KEH == 1) {
        say(s, " Die gewählte Krafteinheit ist MN (KEH=1)");
    }

    // NO makes the new numbers equal to the old, and the second part then sees no change and asks
    // before each correction. The list fills CorrectionCounts by position, so it depends on the
    // order NEUNB, NEUNF, NEUNV, NEUNH of its fields.
    if (!question(s, {"", " Sollen die vorstehenden Daten korrigiert werden ?"})) {
        c = {dims.NB, dims.NF, dims.NV, NH};
    } else {
        // Title: blanks keep the old one.
        ask(s, {"", " Die vorhandene Textzeile lautet :", " >" + trimmed(PROJ.str()),
                " Bei <RETURN> ohne Eingabe wird die Textzeile nicht geändert", "",
                " Neue Überschriftszeile mit maximal 75 alphanumerischen Zeichen",
                std::string(77, ' ') + "<", ":>"});
        const Text<75> typed = text_answer<75>(answer(s));
        // PROJ is replaced as a whole or not at all. A single non-blank character is enough to
        // replace it, so a short new title does not keep the tail of the old one.
        if (typed.str().find_first_not_of(' ') != std::string::npos) PROJ = typed;
        SCROLL();

        // Counts. An outline needs 3 corners at least (0 keeps the present one);
        // bars and tendons cannot be fewer than none.
        c.NEUNB = integer(
            s,
            {"", fields::line("('vorhandene Eckpunkte des Betonquerschnitts =',I3)", {dims.NB}),
             "<RETURN> ohne Eingabe bedeutet  0 !!!!  --> Es wird dann neu=alt gesetzt !",
             fields::line("('Neueingabe (maximal',I3,') :>')", {dims.NBD - 1})},
            [](int n) { return n == 0 || n >= 3; });
        // Zero stands for "unchanged" with the corners only. With 4 corners and 6 bars in the
        // file, <RETURN> at both prompts gives NEUNB = 4 but NEUNF = 0.
        if (c.NEUNB == 0) c.NEUNB = dims.NB;
        // Zero is a genuine answer here and for the tendons: it plans a beam without such
        // reinforcement. The old count has to be typed again if it is to stay.
        c.NEUNF = integer(
            s,
            {"",
             fields::line("('vorhandene Anzahl der schlaffen Bewehrungsstäbe =',I3)", {dims.NF}),
             "<RETURN> ohne Eingabe bedeutet  0 !!!!",
             fields::line("(' Neueingabe (maximal',I3,') :>')", {dims.NFD})},
            [](int n) { return n >= 0; });
        c.NEUNV =
            integer(s,
                    {"",
                     fields::line("('vorhandene Anzahl der vorgespannten Bewehrungsstäbe =',I3)",
                                  {dims.NV}),
                     "<RETURN> ohne Eingabe bedeutet  0 !!!!",
                     fields::line("('Neueingabe (maximal',I3,') :>')", {dims.NVD})},
                    [](int n) { return n >= 0; });

        // The beam shape of a sibling data set: constant height or pitched roof only.
        if (YJTV != 0) {
            std::vector<std::string> prompt;
            if (NH == 0) {
                prompt = {"", "Der vorhandene Träger hat konstante Höhe (NH=0)"};
            } else if (NH == 1) {
                prompt = {"", "Der vorhandene Träger verläuft satteldachförmig (NH=1)"};
            }
            prompt.emplace_back(" Neueingabe ( konstante Höhe = 0 oder Satteldach = 1 )");
            prompt.emplace_back(" nur <RETURN> ohne Eingabe bedeutet  0 :>");
            // <RETURN> reads as 0, constant height, whatever the beam was before. For a pitched
            // beam (NH = 1) the empty answer is therefore a change of shape, and the second part
            // then insists on correcting the outline.
            c.NEUNH = integer(s, prompt, [](int n) { return n == 0 || n == 1; });
        }
    }

    // The counts against the arrays, old and new.
    const int NBD1 = dims.NBD - 1;
    // The old counts are tested along with the new, so the check also matters after a NO to the
    // corrections. With NBD = 51 the limit NBD1 is 50: 50 corners pass, 51 do not. Bars and
    // tendons may fill their arrays completely.
    if (dims.NB > NBD1 || c.NEUNB > NBD1 || dims.NF > dims.NFD || c.NEUNF > dims.NFD ||
        dims.NV > dims.NVD || c.NEUNV > dims.NVD) {
        say_lines(
            s,
            {"", "", "", "      *** DIMENSIONIERUNG ZU KLEIN ***", "",
             fields::line("(' NBD =',I3,'  muss größer gleich (NB+1)=',I3,'+1  und neuNB+1 =',I3,"
                          "'+1 sein !!!')",
                          {dims.NBD, dims.NB, c.NEUNB}),
             fields::line("(' NFD =',I3,'  muss größer gleich  NF   =',I3,'  und neuNF =',I3,"
                          "'   sein !!!')",
                          {dims.NFD, dims.NF, c.NEUNF}),
             fields::line("(' NVD =',I3,'  muss größer gleich  NV   =',I3,'  und neuNV =',I3,"
                          "'   sein !!!')",
                          {dims.NVD, dims.NV, c.NEUNV}),
             ""});
        SCROLL();
        // Making KRW negative is the stop signal: DVKTVN looks at its sign before it starts the
        // second part. Using the absolute value keeps the magnitude and leaves an already negative
        // KRW negative, where a plain change of sign would cancel the stop.
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return c;
    }

    // The torsion reinforcement is corrected at the end of the second part.
    const int NTOB = s.tbew.NTOB;
    // A negative NTOB belongs to neither case and gets no line of its own; the notice on the order
    // of the corrections follows in any case.
    if (NTOB == 0) {
        say_lines(s, {"", "    **** Es ist KEINE Torsionsbewehrung vorhanden (NTOB=0). ****"});
    } else if (NTOB > 0) {
        say_lines(s, {"", fields::line("('    **** Es ist eine Torsionsbewehrung vorhanden (NTOB=',"
                                       "I1,') ****')",
                                       {NTOB})});
    }
    say_lines(s, {"---> Änderungen an der Torsionsbewehrung erfolgen erst nach   <---",
                  "---> den Korrekturen am Querschnitt und den Biegebewehrungen. <---",
                  "--->" + std::string(13, ' ') + "Eine mögliche Torsionsbewehrung" +
                      std::string(14, ' ') + "<---",
                  "--->   wird erst nach diesen Korrekturen wieder dargestellt.  <---"});

    // The table of the concrete-law fit.
    std::vector<std::string> lwgs;
    // The description and the question are gathered in one list, so they appear as a single block.
    // A negative LWGS adds no description, and the question then stands alone.
    if (st.LWGS == 0) {
        lwgs = {"", " Es erfolgt KEINE ausführliche Ausgabe der Ergebnisse ",
                " der Approximation des Betonwerkstoffverhaltens (LWGS=0)."};
    } else if (st.LWGS > 0) {
        lwgs = {"", " Die Ergebnisse der Approximation des Betonwerkstoffverhaltens",
                " werden in Tabellenform ausgegeben (LWGS=1)."};
    }
    lwgs.emplace_back(" Soll dies geändert werden ?");
    if (question(s, lwgs)) st.LWGS = integer(s, {" LWGS (0 oder 1) neu eingeben --:>"}, fits_i5);

    // The critical section of a beam whose top chord is pitched, before and after.
    if (c.NEUNH != 0 && NH != 0) critical_section(s, YJTV);
    return c;
}

}  // namespace input

void DVKTVN(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB, Span1<float> YB,
            Span1<float> XBA, Span1<float> YBA, Span1<float> XF, Span1<float> YF, Span1<float> DE,
            Span1<float> XFA, Span1<float> YFA, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, float& FCSR, Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
            Span1<float> EV, Span1<float> BETV, Span1<float> BVU, Span1<float> XT, Span1<float> YT,
            Span1<float> XTT, Span1<float> YTT, int& NH, float& BN, Text<75>& PROJ,
            Span2<double> XPLOT, Span2<double> YPLOT, int LDIM, float& EC, float& PHIEFF,
            float& ALFE, int& KDIN, int& NSUP) {
    // The two parts are linked by the counts in c and by the sign of KRW. The second part must not
    // start after a stop, because it would index the arrays with counts that they cannot hold.
    const input::CorrectionCounts c = input::correction_first_part(s, NH, PROJ);
    if (s.einaus.KRW < 0) return;
    dvktvn_second_part(s, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, FCSR, EF,
                       BETF, BFU, EV, BETV, BVU, XT, YT, XTT, YTT, NH, BN, PROJ, XPLOT, YPLOT, LDIM,
                       EC, PHIEFF, ALFE, KDIN, NSUP, c.NEUNB, c.NEUNF, c.NEUNV, c.NEUNH);
}

namespace {

using input::answer;
using input::ask;
using input::say;
using input::say_lines;

// A yes/no question whose last line is the prompt; JA on a non-blank first character.
bool asked(InputState& s, const std::vector<std::string>& lines) {
    // The prompt must already be the last of the lines, since nothing is appended here. This lets
    // a caller give <RETURN> another meaning, as the question on keeping the reinforcement does,
    // where the empty answer drops it.
    ask(s, lines);
    const bool ja = input::yes(answer(s));
    SCROLL();
    return ja;
}

const char* const kJaNein = " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>";
const char* const kJaNeinFramed = " ***> Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>";

// The standard lines of the new-standards path, by KDIN.
void standard_lines(InputState& s, int KDIN) {
    // KDIN 1 and 3 share the EN 1992-1-1 text and differ in the last line, the supplement. Any
    // other value prints nothing.
    if (KDIN == 0) {
        say_lines(s, {"", " ***> Die Berechnung der vorliegenden Daten erfolgt",
                      " ***> mit den Werkstoffangaben aus DIN 1045-1:2008-08",
                      " ***> und den Ergänzungen in Heft 525 DAfStb,2003-09"});
    } else if (KDIN == 1 || KDIN == 3) {
        say_lines(s, {"", " ***> Die Berechnung der vorliegenden Daten erfolgt mit",
                      " ***> den Werkstoffangaben aus DIN EN 1992-1-1:2011-01",
                      KDIN == 1 ? " ***> und den Ergänzungen in Heft 600 DAfStb,2012"
                                : " ***> und der DAfStb-Richtlinie Ultrahochfester Beton,2022"});
    }
}

// Keep the special concrete (false) or enter a class anew (true).
bool special_concrete_replaced(InputState& s) {
    say(s, " ***> für SONDERBETON");
    // False, the result of <RETURN>, means that BETEIN is not called and BN keeps its negative
    // sign, the mark of a special concrete.
    return asked(s, {"", " Soll der Sonderbeton beibehalten und korrigiert",
                     " ODER eine Betonfestigkeitsklasse nach DIN neu eingegeben werden?",
                     " Nur <RETURN> = Sonderbeton beibehalten,",
                     " jedes andere Zeichen =  Betonfestigkeitsklasse nach DIN", " Eingabe --:>"});
}

// Keep the class (false) or enter the concrete anew (true).
bool class_replaced(InputState& s) {
    // A false result does not yet settle the matter: the caller goes on to ask standard_changed,
    // and the class is entered anew if that is answered with JA.
    return asked(
        s, {"", " Soll eine Betonfestigkeitsklasse nach DIN beibehalten und korrigiert werden",
            " ODER eine Neueingabe mit möglicher Wahl eines Sonderbetons erfolgen ?",
            " Nur <RETURN> = Betonfestigkeitsklasse nach DIN ,",
            " jedes andere Zeichen = komplette Neueingabe, auch für Sonderbeton", " Eingabe --:>"});
}

bool standard_changed(InputState& s) {
    return asked(s, {"", " Soll die DIN-Vorschrift gewechselt werden ?", kJaNein});
}

// The change menu of the new standards: the mode of the class entry.
int change_menu(InputState& s, int KDIN) {
    // Turns the typed standard into the entry mode NNN for BETEIN. From KDIN = 1, typing 0 gives
    // 2, 1 gives 1, 3 gives 0 and -1 gives -1. From KDIN = 3, typing 0, 1 or 3 gives 0 each time.
    // An unknown number such as 2 shows the whole menu again.
    for (;;) {
        std::vector<std::string> menu = {"", " Folgende Wechsel sind möglich:"};
        if (KDIN == 0) {
            menu.insert(menu.end(), {" --> zu DIN EN 1992-1-1:2011-01, dann 1 eingeben;",
                                     " --> zu DIN EN 1992 mit UHFB(2022), dann 3 eingeben;"});
        } else if (KDIN == 1) {
            menu.insert(menu.end(), {" --> zu DIN 1045-1:2008-08, dann 0 eingeben;",
                                     " --> zu DIN EN 1992 mit UHFB(2022), dann 3 eingeben;"});
        } else if (KDIN == 3) {
            menu.insert(menu.end(), {" --> zu DIN 1045-1:2008-08, dann 0 eingeben;",
                                     " --> zu DIN EN 1992-1-1:2011-01, dann 1 eingeben."});
        }
        menu.insert(menu.end(),
                    {" --> zu DIN 1045:1988 bzw. DIN 4227:1988, dann -1 eingeben.", " Eingabe :>"});
        // Set afresh on each pass, so nothing is left over from a refused number. Zero is itself a
        // valid choice, DIN 1045-1.
        int LDIN = 0;
        input::ask_numbers(s, menu, "(I5)", {&LDIN}, {}, input::integer_refusal());
        SCROLL();
        // Any negative number counts as the old standards, not just the -1 named in the menu. This
        // has to precede the next test, which would send negative numbers back to the menu.
        if (LDIN < 0) return -1;
        if (LDIN != 0 && LDIN != 1 && LDIN != 3) continue;
        // A UHPC data set keeping its standard needs the full entry, where the
        // guideline classes are offered; the new-standard entry has none.
        if (LDIN == KDIN) return KDIN == 3 ? 0 : 1;
        // Mode 2 covers just the swap between KDIN 0 and 1. What is left for mode 0 is a change to
        // or from the UHPC guideline, KDIN = 3.
        if ((KDIN == 0 && LDIN == 1) || (KDIN == 1 && LDIN == 0)) return 2;
        return 0;
    }
}

}  // namespace

// Each stage relies on the one before: the outline first, then bars and tendons placed in it, then
// the shift of the origin, which moves them together, then the materials and last the torsion
// reinforcement. KRW is tested after the geometry editors and their previews, and a negative value
// ends the function at that point.
void dvktvn_second_part(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB,
                        Span1<float> YB, Span1<float> XBA, Span1<float> YBA, Span1<float> XF,
                        Span1<float> YF, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
                        Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
                        float& FCSR, Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
                        Span1<float> EV, Span1<float> BETV, Span1<float> BVU, Span1<float> XT,
                        Span1<float> YT, Span1<float> XTT, Span1<float> YTT, int& NH, float& BN,
                        Text<75>& /*PROJ*/, Span2<double> XPLOT, Span2<double> YPLOT, int LDIM,
                        float& EC, float& PHIEFF, float& ALFE, int& KDIN, int& NSUP, int NEUNB,
                        int NEUNF, int NEUNV, int NEUNH) {
    const int NRP = 0;
    // Handed to KOORBQ and KOORSB and read again before the origin question, which is asked only
    // while MM is still zero.
    int MM = 0;
    // NFPL and NVPL are the old counts of reinforcement that is being kept. They stay zero unless
    // the user decides to keep it, so the preview after the bar correction shows no tendons that
    // were dropped.
    int NFPL = 0;
    int NVPL = 0;
    // The tendon editor's scratch list, never a list of the data set.
    Arr1<float, 50> DUMMY{"DUMMY"};
    // Reads KRW anew at each call, so it reports a stop set by the editor or plot that ran just
    // before.
    const auto failed = [&] { return s.einaus.KRW < 0; };
    // Draws the section with the new outline, while bars and tendons come as arguments because
    // their lists may still be in the old state. IPLDIM must cover the longest list drawn,
    // including the NEUNB + 1 places of the outline. The plot is named first, since the name
    // applies to the next plot.
    const auto preview = [&](int NF, int NV, int NTOB, int IPLDIM) {
        s.windows->name_next_plot("vorschau");
        BITVTO_S(s, NEUNH, NEUNB, 0, NF, NV, NTOB, XBA, YBA, XFA, YFA, XV, YV, XB, YB, XF, YF,
                 XPLOT, YPLOT, LDIM, IPLDIM, NRP);
    };

    // Concrete outline.
    bool ZIN = true;
    // With shape and corner count unchanged the user may skip the outline. Otherwise ZIN stays
    // true and KOORBQ runs without a question, because the stored corners no longer fit the new
    // data.
    if (NH == NEUNH && s.dims.NB == NEUNB) {
        ZIN = asked(s, {" ***> Sollen die Abmessungen des nebenstehenden",
                        "      BETONQUERSCHNITTS korrigiert werden ?", kJaNeinFramed});
    } else {
        if (NH != NEUNH) {
            say_lines(s, {" ***> Wechsel zwischen konstanter Höhe und Satteldach",
                          "      Korrekturen am Betonquerschnitt erforderlich !  <***"});
        }
        if (s.dims.NB != NEUNB) {
            say_lines(s, {" ***> Änderung der Eckpunkte des Querschnitts !",
                          "      Korrekturen am Betonquerschnitt erforderlich ! <***"});
            // A new corner count drops the reinforcement without a question.
            NFPL = 0;
            NVPL = 0;
            // NSUP = 0 marks the reinforcement as dropped. It suppresses the question on keeping
            // it and makes the stages below treat bars and tendons as a first entry.
            NSUP = 0;
        }
        SCROLL();
    }
    // Must come before KOORBQ, whose argument list carries only the old shape NH; the new one is
    // available there through the control record.
    s.steu.NEUNH() = NEUNH;
    if (ZIN) {
        // The seven entries are cleared only when the outline is entered again; a section left as
        // it is keeps them.
        for (int i = 1; i <= 7; ++i) s.geom.QBREIT(i) = 0.0f;
        KOORBQ(s, NH, NEUNB, MM, XBA, YBA, XB, YB, XFA, YFA, XF, YF, XV, YV, XPLOT, YPLOT, LDIM);
        if (failed()) return;
    }
    // A beam of constant height keeps a copy of its section as mid section, as
    // the reader leaves it: the torsion cage is computed from that copy.
    if (NEUNH == 0) {
        for (int I = 1; I <= s.dims.NB; ++I) {
            XB(I) = XBA(I);
            YB(I) = YBA(I);
        }
    }
    // Runs even if the outline was not corrected, and after the copy above, because it receives YB
    // as well as YBA.
    BQABMS(s, s.dims.NBD, NEUNB, NEUNH, XBA, YBA, YB);

    // Keep or drop the reinforcement; here the empty answer drops it.
    if (NSUP != 0) {
        // Shows the old bars and tendons in the new outline, so the user can judge whether they
        // still fit. With NEUNB = 4, NV = 2 and NF = 8 the plot dimension is max(5, 2, 8) = 8.
        preview(s.dims.NF, s.dims.NV, 0, std::max({NEUNB + 1, s.dims.NV, s.dims.NF}));
        if (failed()) return;
        ZIN = asked(s, {"", " Die vorhandenen BEWEHRUNGEN können",
                        " - beibehalten und anschliessend korrigiert ODER",
                        " - komplett wegfallen und anschliessend neu eingegeben werden.",
                        "         Nur <RETURN> = Wegfall mit Neueingabe ,",
                        " jedes andere Zeichen = Beibehalten mit Korrektur --:>"});
        NFPL = s.dims.NF;
        NVPL = s.dims.NV;
        // The old counts are taken over first and cleared again here, so NFPL, NVPL and NSUP
        // agree: either the reinforcement is kept with its counts, or all three are zero.
        if (!ZIN) {
            NFPL = 0;
            NVPL = 0;
            NSUP = 0;
        }
    }

    // Non-prestressed bars. A beam without bars that is to stay so has none to
    // enter, whether the reinforcement was kept or dropped.
    if (s.dims.NF <= 0 && NEUNF <= 0) {
        ZIN = false;
    } else if (NSUP == 0) {
        ZIN = true;
    } else if (s.dims.NF > 0 || NEUNF > 0) {
        // An unchanged count leaves the choice to the user. A changed one, 6 bars to 8 or 6 to 0,
        // makes the correction compulsory, because the list must be brought to the new length.
        if (NEUNF == s.dims.NF) {
            ZIN = asked(s, {" ***> Soll die nebenstehende SCHLAFFE BEWEHRUNG",
                            "      (Lage,Durchmesser) korrigiert werden ?", kJaNeinFramed});
        } else {
            ZIN = true;
        }
    }
    if (ZIN) {
        say_lines(s, {"", "", " >>>>> Korrektur der SCHLAFFEN BEWEHRUNG <<<<<"});
        KOORSB(s, NSUP, NH, NEUNV, NEUNF, MM, XF, YF, DE, XFA, YFA, XBA, YBA, XB, YB, XV, YV, XPLOT,
               YPLOT, LDIM);
        if (failed()) return;
        // Bars are already new and tendons still old at this point, hence NEUNF beside NVPL. The
        // preview after the tendon correction uses the new counts for both.
        preview(NEUNF, NVPL, 0, std::max({NEUNB + 1, NVPL, NFPL, NEUNF}));
        if (failed()) return;
    }

    // Tendons. A beam without tendons that is to stay so has none to enter,
    // also after the reinforcement was dropped: the first entry of tendons is
    // only started for a planned count, as in the new-data dialogue.
    ZIN = false;
    if (s.dims.NV > 0 || NEUNV > 0) {
        // Same rule as for the bars: dropped reinforcement or a changed count forces the entry, an
        // equal count leaves it to the user. A beam going from 3 tendons to none thus also passes
        // through KOORVB.
        if (NSUP == 0) {
            ZIN = true;
        } else if (NEUNV == s.dims.NV) {
            ZIN = asked(
                s, {" ***> Soll die nebenstehende VORGESPANNTE BEWEHRUNG",
                    "      (Lage,Querschnitt,Vorspannkraft) korrigiert werden ?", kJaNeinFramed});
        } else {
            ZIN = true;
        }
    }
    if (ZIN) {
        say_lines(s, {"", "", " >>>>> Korrektur der VORGESPANNTEN BEWEHRUNG <<<<<"});
        KOORVB(s, NSUP, NEUNH, NEUNV, XV, YV, FV, ZV, DUMMY.span());
        if (failed()) return;
        preview(NEUNF, NEUNV, 0, std::max({NEUNB + 1, NEUNV, NEUNF}));
        if (failed()) return;
    }

    // The origin to the top edge, after a change of the beam shape that kept the
    // start section.
    if (NH != NEUNH && MM == 0) {
        if (asked(s, {"", " ***> Verschiebung des Koordinatenursprungs",
                      "      " + std::string(37, '='),
                      " ***> Falls Änderungen am Trägertyp (Satteldach oder Parallelgurt)",
                      " ***> vorgenommen worden sind, kann der Koordinatenursprung",
                      " ***> an die Trägeroberkante gelegt werden.",
                      " ***> Soll der Koordinatenursprung an die Trägeroberkante gelegt werden ?",
                      kJaNeinFramed})) {
            float YBMIN = std::numeric_limits<float>::max();
            // The top edge is the smallest y, so y runs downwards. A pitched beam is highest in
            // its mid section, which is why YB is searched there and YBA for constant height.
            for (int I = 1; I <= NEUNB; ++I) YBMIN = std::min(YBMIN, NEUNH == 0 ? YBA(I) : YB(I));
            if (YBMIN != 0.0f) {
                // One common shift keeps the cover of bars and tendons unchanged. For a pitched
                // beam with a start section at y = 0 and a ridge at y = -0.2, subtracting -0.2
                // puts the ridge at 0 and the top of the start section at 0.2. The tendons have a
                // single list and are moved once.
                for (int I = 1; I <= NEUNB; ++I) YBA(I) -= YBMIN;
                for (int I = 1; I <= NEUNF; ++I) YFA(I) -= YBMIN;
                for (int I = 1; I <= NEUNV; ++I) YV(I) -= YBMIN;
                if (NEUNH != 0) {
                    for (int I = 1; I <= NEUNB; ++I) YB(I) -= YBMIN;
                    for (int I = 1; I <= NEUNF; ++I) YF(I) -= YBMIN;
                }
            }
            preview(NEUNF, NEUNV, 0, std::max({NEUNB + 1, NEUNV, NEUNF}));
            if (failed()) return;
        }
    }

    say_lines(
        s,
        {"", " " + std::string(54, '*'), " ***> Eine nochmalige Korrektur aller Querschnittsdaten",
         " ***> ist erst am Ende der kompletten Eingabe möglich.", " " + std::string(54, '*'), ""});
    SCROLL();

    // Materials and standard.
    s.dims.ND = 0;
    // Cleared before any material routine runs, so that no value read from the file is carried
    // into the new entry.
    s.steu.FG0 = 0.0f;
    say_lines(s, {"", std::string(6, ' ') + std::string(64, '*'),
                  std::string(6, ' ') +
                      "*** Eingabe der Werkstoffkennwerte für Beton und Bewehrungen ***",
                  std::string(6, ' ') + std::string(64, '*')});
    // BN carries two facts: a magnitude of 1000 or more means the new standards, a negative sign a
    // special concrete. So 35 is class B35 of the old standards, and -35 a special concrete under
    // them.
    bool new_standards = std::abs(BN) >= 1000.0f;
    bool enter_class = false;
    int NNN = 0;
    if (new_standards) {
        int IBW1 = 0;
        int IBW2 = 0;
        int NVV = 0;
        float GAMACS = 0.0f;
        // Splits the coded class into the two numbers shown as C../... A special concrete has no
        // class to split, so IBW1 and IBW2 stay 0, but the branch that prints them is not taken
        // then.
        if (BN > 0.0f) BEKLPR(s, BN, NVV, GAMACS, EC, KDIN, IBW1, IBW2);
        standard_lines(s, KDIN);
        if (BN < 0.0f) {
            enter_class = special_concrete_replaced(s);
        } else {
            say(s, fields::line("(' ***> für Betonfestigkeitsklasse C',I3,'/',I3)", {IBW1, IBW2}));
            // The questions are nested: the standard is asked about only when the class is to be
            // kept. A complete new entry leaves NNN at 0, the mode for the full entry.
            if (class_replaced(s)) {
                enter_class = true;
            } else if (standard_changed(s)) {
                enter_class = true;
                NNN = change_menu(s, KDIN);
            }
        }
    } else {
        say_lines(s, {"", " ***> Die Berechnung der vorliegenden Daten erfolgt mit den",
                      " ***> Werkstoffangaben aus DIN1045:1988 oder DIN4227:1988"});
        if (BN < 0.0f) {
            enter_class = special_concrete_replaced(s);
        } else {
            // On this path BN is below 1000, so three columns are always enough: 35 prints as B35
            // and 350 as B350.
            const int IBW1 = platform::itrunc(BN);
            // Two columns for the classes in MN and kN, three for those in Mp.
            say(s, fields::line(IBW1 < 100 ? "(' ***> für Betonfestigkeitsklasse B',I2)"
                                           : "(' ***> für Betonfestigkeitsklasse B',I3)",
                                {IBW1}));
            if (class_replaced(s)) {
                enter_class = true;
            } else if (standard_changed(s)) {
                // To a class of the new standards; there is no menu on this path.
                enter_class = true;
                NNN = 1;
            }
        }
    }
    if (enter_class) {
        BETEIN(s, BN, NNN, EC, PHIEFF, ALFE, KDIN);
        // Decided again from BN, because the entry can lead from one family of standards to the
        // other. Without this a data set changed from B35 to a class of the new standards would
        // still go to DINALT.
        new_standards = std::abs(BN) >= 1000.0f;
    }
    if (!new_standards) {
        DINALT(s, NSUP, NEUNH, NEUNF, NEUNV, NZ, NN, BN, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, EF,
               BETF, BFU, EV, BETV, BVU);
        // The old standards end here; the torsion dialogue below belongs to the new ones.
        return;
    }
    DINNEU(s, NSUP, NEUNH, NEUNF, NEUNV, NZ, NN, BN, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, FCSR, EF,
           BETF, BFU, EV, BETV, BVU, EC, PHIEFF, ALFE, KDIN);

    // Torsion reinforcement, shown with its cage for an analysis data set.
    rec::TBEW& t = s.tbew;
    // Used after each step that may change the torsion reinforcement, and reads t.NTOB at the time
    // of the call. With YJTV set it does nothing, so the callers need no test of their own.
    const auto cage_preview = [&] {
        if (s.steu.YJTV != 0) return;
        int NPL = 0;
        if (t.NTOB != 0) {
            rec::QUER quer;
            // Computes the cage anew from the present outline and reinforcement, so it must
            // precede the plot. The object quer merely serves the call and is discarded; what is
            // used afterwards is the polygon in s.aldi.
            TOB_KORB(s.dims, s.tbew, s.aldi, quer, s.console, XB, YB, XT, YT, XTT, YTT);
            // The cage polygon has at most 19 points.
            NPL = std::clamp(platform::itrunc(s.aldi.XPL(20)), 0, 19);
        }
        s.windows->name_next_plot("vorschau");
        BITVTO_S(s, NEUNH, s.dims.NB, 0, NEUNF, NEUNV, t.NTOB, XBA, YBA, XFA, YFA, XV, YV, XB, YB,
                 XF, YF, XPLOT, YPLOT, LDIM, std::max({s.dims.NB + 1, NPL, NEUNF, NEUNV}), NRP);
    };
    if (t.NTOB == 0) {
        if (asked(s, {"", " Es ist keine Torsionsbewehrung vorhanden (NTOB=0)",
                      " Soll jetzt eine Torsionsbewehrung eingegeben werden ?", kJaNein})) {
            // Mode 1 enters the reinforcement from the start; mode 0, used at the end of this
            // function, corrects what is there.
            TOBE_EIN(s, 1);
            cage_preview();
        }
        return;
    }
    // Zones are listed for a positive NTOB only; a negative one has none to list but still gets
    // its preview.
    if (t.NTOB > 0) TOBE_WRI(s, 2);
    cage_preview();
    if (failed()) return;
    int NEUTO = 0;
    input::Refusal refusal;
    refusal.lines = {" ***> Fehlerhafte Eingabe (INTEGER!)",
                     "      Nur  0 , 1 oder -1  erlaubt - Bitte neu eingeben !! <***"};
    // After an unreadable answer only the refusal lines appear, which repeat the permitted codes,
    // and not the whole menu.
    refusal.prompt_again = false;
    input::ask_numbers(
        s,
        {"", " Folgende Korrekturen sind möglich:",
         " Torsionsbewehrung wird so beibehalten, Eingabe = 1",
         " Torsionsbewehrung fällt komplett weg,  Eingabe = 0",
         " Torsionsbewehrung wird korrigiert,     Eingabe = -1", " Steuerzahl eingeben --:>"},
        "(I10)", {&NEUTO}, {}, refusal);
    SCROLL();
    // The empty answer reads as 0 and so removes the reinforcement; keeping it takes an explicit
    // 1, for which neither branch below does anything.
    if (NEUTO == 0) {
        t.NTOB = 0;
        // With NTOB at 0 the preview skips TOB_KORB and draws the section without a cage, which
        // confirms the removal to the user.
        cage_preview();
    } else if (NEUTO == -1) {
        if (t.NTOB == 1) {
            say_lines(s, {"", " Torsionsbewehrung ist für den gesamten Querschnitt gleich !", ""});
        } else if (t.NTOB > 1) {
            say_lines(s, {"",
                          " Torsionsbewehrung ist für Obergurt, Steg und ggf. Untergurt "
                          "unterschiedlich !",
                          ""});
        }
        const bool keep_split =
            asked(s, {" Soll diese Aufteilung beibehalten und ",
                      " die Torsionsbewehrung anschließend korrigiert werden ?", kJaNein});
        // A reinforcement taken only from a file (NTOB < 0) has no zones to
        // correct: it is entered anew whatever the answer.
        TOBE_EIN(s, keep_split && t.NTOB > 0 ? 0 : 1);
        cage_preview();
    }
}
