// The correction dialogue of a data set read from a file. Its first part shows
// and corrects the title, the counts, the beam shape and the control numbers of
// record Nr.2; its second part (the section, the reinforcement, the materials
// and the torsion reinforcement) stands in as a hand-over that only keeps the
// beam shape for the writer.
#include "input/driver/correction.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/core/paths.hpp"
#include "platform/fields.hpp"

namespace input {

namespace {

const char* const kYesNo = " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>";

// A yes/no question: the text lines, then the answer on the prompt line.
bool question(InputState& s, std::vector<std::string> lines) {
    lines.emplace_back(kYesNo);
    ask(s, lines);
    const bool ja = yes(answer(s));
    SCROLL();
    return ja;
}

// An integer of record Nr.2's I5 fields: a wider one has no form in the file.
bool fits_i5(int v) {
    return v >= -9999 && v <= 99999;
}

// A real of the F5.3 fields STKR and FKMZ: 0, 1 or a fraction, a factor of at most 0.1.
bool fits_f5(float v) {
    return v >= 0.0f && v < 10.0f;
}

// An integer answer in 10 columns: the INTEGER message, and read again without
// the prompt, also when the check refuses the value.
int integer(InputState& s, const std::vector<std::string>& prompt, const std::function<bool(int)>& ok) {
    int v = 0;
    ask_numbers(s, prompt, "(I10)", {&v}, [&] { return ok(v); }, integer_refusal());
    SCROLL();
    return v;
}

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
        say(s, fields::line("(' Der kritische Querschnitt wird an der Stelle x/L =',F5.2,"
                            "' fest vorgegeben.')",
                            {st.STKR}));
    }
    if (question(s, {" Soll dies geändert werden ?"})) {
        ask_numbers(s,
                    {" Möglichkeiten zur Bestimmung des kritischen Querschnitts:",
                     " - Berechnung über Momente -> suchen Minimum M_Rd/M_Ed -> (STKR=0. Standard)",
                     " - über Formel mit Trägerhöhen am Anfang und Mitte (STKR=1.)",
                     " - Vorgabe des kritischen Querschnitts x/L (STKR=0.38 z.B.)",
                     " STKR neu eingeben:>"},
                    "(F10.0)", {&st.STKR}, [&] { return fits_f5(st.STKR); });
        SCROLL();
    }
    if (YJTV == 0 || st.STKR != 0.0f) return;

    // The sibling program's secondary moment and the extent of its output.
    say_lines(s, {" Faktor FKMZ zur Ermittlung des Nebenbiegemoments M_z",
                  fields::line("(' aus dem Hauptbiegemoment M_y (M_z=FKMZ*M_y) - FKMZ =',F6.3)",
                               {st.FKMZ}),
                  " Hinweise: - FKMZ=0. heißt M_z=0. (einachsige Biegung!)",
                  std::string(11, ' ') + "- Der Faktor FKMZ sollte nicht größer als 0.1 sein!"});
    if (question(s, {" Soll der Faktor FKMZ geändert werden ?"})) {
        ask_numbers(s, {" FKMZ neu eingeben:>"}, "(F10.0)", {&st.FKMZ},
                    [&] { return fits_f5(st.FKMZ); });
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

CorrectionCounts correction_first_part(InputState& s, int NH, Text<75>& PROJ) {
    const rec::DIMS& dims = s.dims;
    rec::STEU& st = s.steu;
    const int YJTV = st.YJTV;
    CorrectionCounts c;

    // The overview.
    say_lines(s, {"", "", " Vorhandene Überschriftszeile-Projektbeschreibung:", trimmed(PROJ.str()),
                  "",
                  fields::line("(' Anzahl der Eckpunkte des Betonquerschnitts  NB =',I3)", {dims.NB}),
                  fields::line("(' Anzahl der nicht vorgesp. Bewehrungsstäbe   NF =',I3)", {dims.NF}),
                  fields::line("(' Anzahl der vorgespannten  Bewehrungsstäbe   NV =',I3)", {dims.NV})});
    SCROLL();
    if (YJTV != 0) {
        if (NH == 1) {
            say(s, fields::line("(' Steuergrösse NH =',I3,'  -> Der Träger verläuft satteldachförmig')",
                                {NH}));
        } else if (NH == 0) {
            say(s, fields::line("(' Steuergrösse NH =',I3,'  -> Der Träger hat konstante Höhe')", {NH}));
        }
    } else {
        say(s, fields::line("(' Steuergrösse NH =',I3)", {NH}));
        c.NEUNH = NH;
    }
    if (s.einh.KEH == 2) {
        say(s, " Die gewählte Krafteinheit ist kN (KEH=2)");
    } else if (s.einh.KEH == 1) {
        say(s, " Die gewählte Krafteinheit ist MN (KEH=1)");
    }

    if (!question(s, {"", " Sollen die vorstehenden Daten korrigiert werden ?"})) {
        c = {dims.NB, dims.NF, dims.NV, NH};
    } else {
        // Title: blanks keep the old one.
        ask(s, {"", " Die vorhandene Textzeile lautet :", " >" + trimmed(PROJ.str()),
                " Bei <RETURN> ohne Eingabe wird die Textzeile nicht geändert", "",
                " Neue Überschriftszeile mit maximal 75 alphanumerischen Zeichen",
                std::string(77, ' ') + "<", ":>"});
        const Text<75> typed = text_answer<75>(answer(s));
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
        if (c.NEUNB == 0) c.NEUNB = dims.NB;
        c.NEUNF = integer(
            s,
            {"", fields::line("('vorhandene Anzahl der schlaffen Bewehrungsstäbe =',I3)", {dims.NF}),
             "<RETURN> ohne Eingabe bedeutet  0 !!!!",
             fields::line("(' Neueingabe (maximal',I3,') :>')", {dims.NFD})},
            [](int n) { return n >= 0; });
        c.NEUNV = integer(
            s,
            {"",
             fields::line("('vorhandene Anzahl der vorgespannten Bewehrungsstäbe =',I3)", {dims.NV}),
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
            c.NEUNH = integer(s, prompt, [](int n) { return n == 0 || n == 1; });
        }
    }

    // The counts against the arrays, old and new.
    const int NBD1 = dims.NBD - 1;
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
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return c;
    }

    // The torsion reinforcement is corrected at the end of the second part.
    const int NTOB = s.tbew.NTOB;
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
    const input::CorrectionCounts c = input::correction_first_part(s, NH, PROJ);
    if (s.einaus.KRW < 0) return;
    dvktvn_second_part(s, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, FCSR, EF,
                       BETF, BFU, EV, BETV, BVU, XT, YT, XTT, YTT, NH, BN, PROJ, XPLOT, YPLOT,
                       LDIM, EC, PHIEFF, ALFE, KDIN, NSUP, c.NEUNB, c.NEUNF, c.NEUNV, c.NEUNH);
}

// Stand-in for the second part of the correction: it asks nothing and changes no
// count and no array; it keeps the new beam shape in the word NEUNH, from which
// the existing-data driver takes the beam shape of a sibling data set.
void dvktvn_second_part(InputState& s, Span1<int>, Span1<int>, Span1<float>, Span1<float>,
                        Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                        Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                        Span1<float>, float&, Span1<float>, Span1<float>, Span1<float>,
                        Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                        Span1<float>, Span1<float>, int&, float&, Text<75>&, Span2<double>,
                        Span2<double>, int, float&, float&, float&, int&, int&, int, int, int,
                        int NEUNH) {
    s.steu.NEUNH() = NEUNH;
}
