// The new-data dialogue: the kind of section, title, counts, force unit and
// control numbers, then the outline with its previews, the bars, the tendons,
// the materials and the torsion reinforcement, and the file written through the
// writer, the iteration limits and the load editor of the target program.
#include "input/driver/new_data_set.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "analysis/plots/window_layout.hpp"
#include "analysis/torsion/cage_geometry.hpp"
#include "input/core/dialogue.hpp"
#include "input/core/result_frame.hpp"
#include "input/driver/correction.hpp"
#include "input/driver/iteration_limits.hpp"
#include "input/driver/writer.hpp"
#include "input/geometry/bar_list.hpp"
#include "input/geometry/beam_outline.hpp"
#include "input/geometry/box_section.hpp"
#include "input/geometry/corner_bars.hpp"
#include "input/geometry/outline_input.hpp"
#include "input/geometry/preview.hpp"
#include "input/geometry/section_dimensions.hpp"
#include "input/geometry/tendon_list.hpp"
#include "input/geometry/torsion_input.hpp"
#include "input/materials/class_entry.hpp"
#include "input/materials/loads.hpp"
#include "input/materials/new_standard_editor.hpp"
#include "input/materials/old_standard_editor.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace input {

namespace {

const char* const kYesNo = " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>";

// The lines are taken by value because the common yes/no prompt is appended to them before they
// are shown.
bool question(InputState& s, std::vector<std::string> lines) {
    lines.emplace_back(kYesNo);
    ask(s, lines);
    const bool ja = yes(answer(s));
    SCROLL();
    return ja;
}

// A number in 10 columns; an unreadable or refused answer gets the message and
// the same prompt block again.
int integer(InputState& s, const std::vector<std::string>& prompt,
            const std::function<bool(int)>& ok, const Refusal& refusal = standard_refusal()) {
    int v = 0;
    // The check passed on takes no argument; it captures v by reference and so sees the number
    // just read, which it hands to ok.
    ask_numbers(
        s, prompt, "(I10)", {&v}, [&] { return ok(v); }, refusal);
    return v;
}

float real(InputState& s, const std::vector<std::string>& prompt,
           const std::function<bool(float)>& ok) {
    float v = 0.0f;
    // Works like integer() with a real field, but leaves the refusal text to the default of
    // ask_numbers.
    ask_numbers(s, prompt, "(F10.0)", {&v}, [&] { return ok(v); });
    return v;
}

// For control numbers where each readable integer has a meaning: the caller maps it itself, as for
// KEH, or distinguishes zero from nonzero, as for NTOB.
bool any(int) {
    return true;
}
// Record Nr.2 writes LWGS and LTAB in I5, STKR and FKMZ in F5.3.
bool fits_i5(int v) {
    // Both bounds fill the five columns exactly, since the minus sign takes one of them.
    return v >= -9999 && v <= 99999;
}
bool fits_f5(float v) {
    // Three decimals and the point leave one column for the integer digit, so 0.38 is written as
    // 0.380 and no column remains for a sign. A NaN fails both comparisons and is refused.
    return v >= 0.0f && v < 10.0f;
}
// FKMZ, the factor of the secondary moment, may have either sign.
bool fits_fkmz(float v) {
    // A minus sign uses up the column of the integer digit, so the lower bound is -.999 while the
    // upper one is 9.999.
    return v >= -0.999f && v <= 9.999f;
}

// These corner counts mark a beam section. They open the questions on roof shape and torsion
// reinforcement, choose GEOBET for the outline and permit corner bars where no other bars were
// given.
bool beam_count(int n) {
    return n == 4 || n == 8 || n == 12;
}

// One preview of the section in the result frame, named vorschau<k>.
void preview(InputState& s, NewDataSet& L, int k, int nf, int nv, int nt, Span1<float> XBA,
             Span1<float> YBA, Span1<float> XFA, Span1<float> YFA, Span1<float> XV, Span1<float> YV,
             Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
             Span2<double> XPLOT, Span2<double> YPLOT, int LDIM) {
    // The name has to be set before the plot call below, because it applies to the next plot.
    s.windows->name_next_plot("vorschau" + std::to_string(k));
    BITVTO_S(s, L.NH, s.dims.NB, 0, nf, nv, nt, XBA, YBA, XFA, YFA, XV, YV, XB, YB, XF, YF, XPLOT,
             YPLOT, LDIM, L.IPLDIM, L.NRP);
}

}  // namespace

// Asks for everything that fixes the size and kind of the data set and leaves it in L and the
// shared records. A negative KRW on return means the counts exceed the arrays; dims.NB, NF and NV
// are then not set and the second phase must not run.
void new_data_set_first_phase(InputState& s, Span1<int> NZ, Span1<int> NN, NewDataSet& L) {
    rec::DIMS& dims = s.dims;
    rec::STEU& st = s.steu;
    // 0 stands for a beam or box section, 1 for a free polygon. If YJTV is not zero the question
    // below is skipped and 0 remains.
    L.KHKB = 0;
    st.LTAB = 0;
    st.FKMZ = 0.0f;
    st.STKR = 0.0f;
    // One corner less than the array bound, so that NB + 1, which the previews use as plot
    // dimension, never exceeds NBD.
    L.NBD1 = dims.NBD - 1;

    // Kind of section, for the analysis program only.
    if (st.YJTV == 0) {
        ask(s, {"", " Soll ein Viereck-, T- oder I-Querschnitt für Biegeträger",
                " mit 4, 8 oder 12 Eckpunkten bzw. ein Hohlkastenquerschnitt (10 Eckpunkte)",
                " o d e r", " ein polygonartig begrenzter,beliebiger Querschnitt berechnet werden?",
                " Für Biegeträger bzw. Hohlkasten nur <RETURN> drücken,",
                " jedes andere Zeichen bedeutet Polygonquerschnitt :>"});
        if (yes(answer(s))) L.KHKB = 1;
    }

    ask(s, {"", "", "  Überschriftszeile mit maximal 75 alphanumerischen Zeichen eingeben -->",
            " :>"});
    L.PROJ = text_answer<75>(answer(s));
    say_lines(s, {"", " ***> WICHTIG : Zahlen mit einem Komma trennen !",
                  std::string(16, ' ') + "Datenzeile mit einem Komma abschliessen ! <***", ""});

    // Counts: an outline has 3 corners at least; bars and tendons are never fewer than none.
    L.NEUNB = integer(
        s, {"", fields::line("(' Eckpunkte des Betonquerschnitts (maximal',I3,') :>')", {L.NBD1})},
        [](int n) { return n >= 3; });
    // The check refuses negative counts only. The maximum named in the prompt is tested for all
    // three counts together further down, so that one message can show them side by side.
    L.NEUNF = integer(
        s,
        {"",
         fields::line("(' Anzahl der schlaffen Bewehrungsstäbe (maximal',I3,') :>')", {dims.NFD})},
        [](int n) { return n >= 0; });
    L.NEUNV = integer(
        s,
        {"", fields::line("(' Anzahl der vorgespannten Bewehrungsstäbe (maximal',I3,') :>')",
                          {dims.NVD})},
        [](int n) { return n >= 0; });
    // The corner count is held against NBD1, not NBD: with NBD at 41, an outline of 40 corners
    // passes and one of 41 ends the dialogue.
    if (L.NEUNB > L.NBD1 || L.NEUNF > dims.NFD || L.NEUNV > dims.NVD) {
        say_lines(
            s,
            {"", "", "", "      *** DIMENSIONIERUNG ZU KLEIN ***", "",
             fields::line("(' Anzahl der Betoneckpunkte =',I3,'; erlaubt',I3)", {L.NEUNB, L.NBD1}),
             fields::line("(' Anzahl der schlaffen Bewehrungsstäbe =',I3,'; erlaubt',I3)",
                          {L.NEUNF, dims.NFD}),
             fields::line("(' Anzahl der vorgespannten Bewehrungsstäbe =',I3,'; erlaubt',I3)",
                          {L.NEUNV, dims.NVD}),
             ""});
        SCROLL();
        s.einaus.KRW = -std::abs(s.einaus.KRW);
        return;
    }

    // Cleared up to the array bounds rather than the entered counts, so no old entry remains
    // behind the last bar or tendon.
    for (int I = 1; I <= dims.NFD; ++I) NN(I) = 0;
    for (int I = 1; I <= dims.NVD; ++I) NZ(I) = 0;
    // Zero is the final value where the questions on roof shape and torsion are not asked, as for
    // polygons and for sections with 10 corners.
    st.NEUNH() = 0;
    s.tbew.NTOB = 0;

    // Force unit: only the answer 2 gives kN.
    const int answer_keh = integer(s,
                                   {"", " Steuerzahl KEH für Einheit der Kraft :",
                                    " Kraft in kN -> 2  oder  Kraft in MN -> 1   :>"},
                                   any);
    // Answers such as 0 or 7 become 1, so KEH is 1 or 2 and stays a valid index into the two
    // tables below.
    s.einh.KEH = answer_keh == 2 ? 2 : 1;
    // Both tables are indexed by KEH. Entry 0 is not reached from this dialogue; KEH = 1 gives
    // 0.01 and MN, KEH = 2 gives 10 and kN.
    const float FAKT[3] = {1.0f, 0.01f, 10.0f};
    const char* const KRAFT[3] = {"Mp", "MN", "kN"};
    s.einh.FKR = FAKT[s.einh.KEH];
    s.einh.NDK = KRAFT[s.einh.KEH];

    st.LWGS = integer(s,
                      {"", " Steuerzahl LWGS für eine ausführliche Ergebnisausgabe",
                       " der Approximation des Betonwerkstoffverhaltens",
                       " (0=keine Ausgabe; 1=Ausgabe) - Eingabe LWGS :>"},
                      fits_i5);

    // A polygon skips this whole block and keeps the zeros set above for NEUNH, STKR, FKMZ, LTAB
    // and NTOB.
    if (L.KHKB == 0) {
        // Beam shape of a beam of 4, 8 or 12 corners: constant height or pitched roof.
        if (beam_count(L.NEUNB)) {
            st.NEUNH() = integer(s,
                                 {"", " Steuerzahl NH für Verlauf des Obergurtes :",
                                  " konstante Höhe -> 0  oder  satteldachförmig -> 1   :>"},
                                 [](int n) { return n == 0 || n == 1; });
        }
        // A critical section has to be located only where the height varies along the beam, hence
        // only for the pitched roof.
        if (st.NEUNH() != 0) {
            if (st.YJTV == 0) {
                st.STKR = real(
                    s,
                    {"", " Angaben zur Stelle des kritischen Querschnitts bei Satteldachträgern",
                     " (0.= Berechnungsquerschnitt ist Mittelquerschnitt ->Standard",
                     "  1.= Bestimmung über Formel mit Trägerhöhen am Anfang und Mitte",
                     "  0.xx= Angabe des kritischen Querschnitts x/L, z.B. 0.38)",
                     " - Eingabe STKR :>"},
                    fits_f5);
            } else {
                st.STKR =
                    real(s,
                         {"", " Angaben zur Stelle des kritischen Schnittes",
                          " (0.= Berechnung über Momente -> suchen Minimum M_Rd/M_Ed -> Standard",
                          "  1.= Formel mit Trägerhöhen am Anfang und Mitte",
                          "  0.xx= Angabe des kritischen Schnittes x/L, z.B. 0.38)",
                          " - Eingabe STKR :>"},
                         fits_f5);
                // Zero selects the search over the moments, and this search is what FKMZ and LTAB
                // belong to. The exact comparison is meant for a typed 0 or an empty field, not
                // for a computed value.
                if (st.STKR == 0.0f) {
                    st.FKMZ = real(s,
                                   {" Faktor FKMZ zur Ermittlung des Nebenbiegemoments M_z",
                                    " aus dem Hauptbiegemoment M_y (M_z=FKMZ*M_y) eingeben.",
                                    " Hinweis: Der Faktor FKMZ sollte nicht größer als 0.1 sein!",
                                    " - Eingabe FKMZ :>"},
                                   fits_fkmz);
                    // This question brings its own refusal text, which asks for an integer, in
                    // place of the standard one. The check only ensures that the number fits its
                    // field in record Nr.2.
                    st.LTAB = integer(
                        s,
                        {"", " Steuerzahl LTAB für eine ausführliche Ergebnisausgabe",
                         " der Berechnungen zur Bestimmung des kritischen Schnittes",
                         " (0= nur Angabe des Ergebnisses in Kurzform - Standard",
                         "  1= Ausgabe der Berechnungsschritte in Tabellenform - umfangreich",
                         "  2= Ausgabe der Berechnungen in jedem Trägerschnitt - sehr umfangreich)",
                         " - Eingabe LTAB :>"},
                        fits_i5,
                        Refusal{{" ***> Fehlerhafte Eingabe - Bitte INTEGER eingeben !! <***"},
                                true,
                                true,
                                false});
                } else {
                    // With the formula or a given position, for example 0.38, no moment search
                    // takes place, so its two parameters are zero.
                    st.LTAB = 0;
                    st.FKMZ = 0.0f;
                }
            }
        } else {
            st.STKR = 0.0f;
            st.LTAB = 0;
            st.FKMZ = 0.0f;
        }
        // Torsion reinforcement, asked after the bending reinforcement.
        if (beam_count(L.NEUNB)) {
            s.tbew.NTOB = integer(s,
                                  {"", " Steuerzahl NTOB für das Einlesen einer Torsionsbewehrung:",
                                   " Eine mögliche Eingabe erfolgt nach den Biegebewehrungen.",
                                   " 0 (=keine Torsionsbewehrung) oder",
                                   " 1 (=Torsionsbewehrung wird später eingelesen) - Eingabe:>"},
                                  any);
        }
    }

    // The index runs over all kWords of the record with QBREIT as its starting point, so the
    // dimensions begin at zero before an outline is generated.
    for (int i = 1; i <= rec::GEOM::kWords; ++i) s.geom.QBREIT(i) = 0.0f;
    // The counts enter the shared record only now, after the test against the array bounds. L
    // keeps its own copies, and the two must agree whenever a later step changes the number of
    // bars.
    dims.NB = L.NEUNB;
    dims.NF = L.NEUNF;
    dims.NV = L.NEUNV;
    L.NH = st.NEUNH();
}

// Runs after a successful first phase. The order matters: the outline must be final before bars
// and tendons are placed in it, BETEIN must deliver BN before an editor can be chosen, and the
// file must be written before the iteration limits and loads are appended.
void new_data_set_second_phase(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB,
                               Span1<float> YB, Span1<float> XBA, Span1<float> YBA, Span1<float> XF,
                               Span1<float> YF, Span1<float> DE, Span1<float> XFA, Span1<float> YFA,
                               Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
                               Span1<float> EF, Span1<float> BETF, Span1<float> BFU,
                               Span1<float> EV, Span1<float> BETV, Span1<float> BVU,
                               Span1<float> XT, Span1<float> YT, Span1<float> XTT, Span1<float> YTT,
                               Span2<double> XPLOT, Span2<double> YPLOT, int LDIM,
                               const Text<32>& NAMAUS, int NSUP, NewDataSet& L) {
    rec::DIMS& dims = s.dims;
    rec::STEU& st = s.steu;
    // Captures by reference, so each call uses NH, IPLDIM and NRP as they stand at that moment.
    // IPLDIM therefore has to be brought up to date before a preview that shows more points.
    auto show = [&](int k, int nf, int nv, int nt) {
        preview(s, L, k, nf, nv, nt, XBA, YBA, XFA, YFA, XV, YV, XB, YB, XF, YF, XPLOT, YPLOT,
                LDIM);
    };

    // The outline: by coordinates, or generated from dimensions.
    if (L.KHKB == 0) {
        ask(s, {"", "", " Wahl des Eingabemodus für den Betonquerschnitt",
                " " + std::string(46, '='), " Die Eingabe ist im y-z-Koordinatensystem", " oder",
                " in Breiten-, Dicken- und Höhenangaben möglich.",
                " Ein beliebiges Zeichen bedeutet Eingabe im Koordinatensystem,",
                " für Eingabe von Breite, Dicke und Höhe nur <RETURN> drücken:>"});
        if (yes(answer(s))) {
            BQKOOR(s, L.NH, XBA, YBA, XB, YB);
        } else {
            // Beam counts go to GEOBET and the others to GEOHKQ, for which the first phase
            // announced 10 corners.
            if (beam_count(dims.NB)) {
                GEOBET(s, L.NH, XBA, YBA, XB, YB);
            } else {
                GEOHKQ(s, L.NH, XBA, YBA, XB, YB);
            }
            // The generators report failure through KRW; leaving here avoids opening a result
            // frame for an outline that does not exist.
            if (s.einaus.KRW < 0) return;
        }
    } else {
        say_lines(s, {"", " ***> Eingabe nur im y-z-Koordinatensystem !!/"});
        BQKOOR(s, L.NH, XBA, YBA, XB, YB);
    }

    // The result frame, opened anew, and the first preview.
    WINMDI(s.tvplot, s.mdinit, s.winset, dims, XB, YB, 0.0f);
    // Closing first ends a frame left from an earlier data set, and NRP restarts at 0 to go with
    // the new one.
    close_result_frame(s);
    open_result_frame(s);
    // One place more than there are corners, enough to draw the outline as a closed line: 4
    // corners need 5 points.
    L.IPLDIM = dims.NB + 1;
    L.NRP = 0;
    show(1, 0, 0, 0);

    if (question(s, {"", " Soll der Betonquerschnitt korrigiert werden ?"})) {
        say_lines(s, {"", " Korrektur der Koordinaten des ANFANGSQUERSCHNITTS"});
        KOBQPU(s, dims.NBD, dims.NB, XBA, YBA);
        // A pitched beam has two independent sections, the initial one in XBA, YBA and the middle
        // one in XB, YB, and each is corrected separately.
        if (L.NH != 0) {
            say_lines(s, {"", " Korrektur der Koordinaten des MITTELQUERSCHNITTS"});
            KOBQPU(s, dims.NBD, dims.NB, XB, YB);
        } else {
            // One section only: the mid-section arrays follow the corrected outline,
            // as the reader fills them for such a data set.
            for (int I = 1; I <= dims.NB; ++I) {
                // Without this copy the preview, the torsion cage and the written file would still
                // get the outline from before the correction through XB and YB.
                XB(I) = XBA(I);
                YB(I) = YBA(I);
            }
        }
        // Preview numbers belong to fixed steps, so they can have gaps: if the outline is not
        // corrected, vorschau1 is followed by vorschau3.
        show(2, 0, 0, 0);
    }

    // Placed after the correction so that it works on the final corners.
    BQABMS(s, dims.NBD, dims.NB, L.NH, XBA, YBA, YB);

    // Non-prestressed bars, or the corner bars of a beam without them.
    if (dims.NF > 0) {
        SBKOOR(s, L.NH, L.NEUNV, L.NEUNF, XF, YF, DE, XFA, YFA, XPLOT, YPLOT, LDIM);
        // The plot arrays must hold the longer of the two lists: 4 corners and 12 bars give 12,
        // whereas 12 corners and 4 bars give 13.
        L.IPLDIM = std::max(dims.NB + 1, L.NEUNF);
        show(3, L.NEUNF, 0, 0);
        if (question(s, {"", " Soll die schlaffe Biegebewehrung punktweise korrigiert werden ?"})) {
            if (L.NH != 0) {
                say_lines(s, {"", " Korrektur der schlaffen Biegebewehrung im ANFANGSQUERSCHNITT"});
                // The argument after the bar count selects the section: 0 here for the initial
                // one, 1 in the second call for the middle one.
                KOSBPU(s, dims.NFD, 0, L.NEUNF, 0, XFA, YFA, DE, XF, YF);
                say_lines(s, {"", " Korrektur der schlaffen Biegebewehrung im MITTELQUERSCHNITT"});
                KOSBPU(s, dims.NFD, 0, L.NEUNF, 1, XFA, YFA, DE, XF, YF);
            } else {
                say_lines(s, {"", " Punktweise Korrektur der schlaffen Biegebewehrung"});
                KOSBPU(s, dims.NFD, 0, L.NEUNF, 0, XFA, YFA, DE, XF, YF);
            }
            L.IPLDIM = std::max(dims.NB + 1, L.NEUNF);
            show(4, L.NEUNF, 0, 0);
        }
    } else if (beam_count(dims.NB)) {
        if (question(s, {"", " Obwohl keine schlaffe Biegebewehrung angegeben worden ist,",
                         " soll dennoch eine konstruktive Eckbewehrung eingegeben werden ?"})) {
            // The bar count can change from zero here, so dims.NF must follow L.NEUNF; otherwise
            // the shared record would still say that the section has no bars.
            KONSLB(s, L.NH, 0, 0, L.NEUNF, XFA, YFA, DE, XF, YF, XPLOT, YPLOT, LDIM);
            dims.NF = L.NEUNF;
        }
    }

    // Tendons.
    if (dims.NV > 0) {
        say_lines(s, {"", " KOORDINATEN,QUERSCHNITTE UND VORSPANNKRÄFTE DER SPANNBEWEHRUNG",
                      " " + std::string(62, '=')});
        if (L.NH >= 0 && st.YJTV != 0) {
            say_lines(
                s,
                {" Die Spannbewehrung verläuft geradlinig ohne Neigung parallel zur Längsachse x",
                 ""});
        }
        KOVNEU(s, NSUP, L.NEUNV, XV, YV, FV, ZV);
        // The previews from here on show bars and tendons together, so the longest of the three
        // lists decides.
        L.IPLDIM = std::max({dims.NB + 1, L.NEUNV, L.NEUNF});
        show(5, L.NEUNF, L.NEUNV, 0);
        if (question(s, {"", " Soll die vorgespannte Bewehrung punktweise korrigiert werden ?"})) {
            say_lines(s, {"", " Punktweise Korrektur der vorgespannten Bewehrung"});
            KOVBPU(s, L.NEUNV, XV, YV, FV, ZV);
            L.IPLDIM = std::max({dims.NB + 1, L.NEUNV, L.NEUNF});
            show(6, L.NEUNF, L.NEUNV, 0);
        }
    }

    say_lines(
        s, {"", " " + std::string(50, '*'), " ***> Korrektur aller Querschnittsdaten ist auch",
            " ***> noch am Ende der kompletten Eingabe möglich.", " " + std::string(50, '*'), ""});

    // Materials.
    say_lines(s, {"", std::string(6, ' ') + std::string(64, '*'),
                  "      *** Eingabe der Werkstoffkennwerte für Beton und Bewehrungen ***",
                  std::string(6, ' ') + std::string(64, '*'), ""});
    // Delivers BN along with the other concrete values; its magnitude selects the standard just
    // below, and its sign is kept for the records.
    BETEIN(s, L.BN, 0, L.EC, L.PHIEFF, L.ALFE, L.KDIN);
    // These are cleared before the editors run, since DINALT does not receive FCSR and would leave
    // an undefined value for SPEICH.
    L.FCSR = 0.0f;
    dims.ND = 0;
    st.FG0 = 0.0f;
    // The magnitude counts, because a negative BN is valid and announces record Nr.4.1: -1045
    // leads to the new standard just as 1045 does, and 25 to the old one.
    if (std::fabs(L.BN) >= 1000.0f) {
        DINNEU(s, NSUP, L.NH, L.NEUNF, L.NEUNV, NZ, NN, L.BN, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV,
               L.FCSR, EF, BETF, BFU, EV, BETV, BVU, L.EC, L.PHIEFF, L.ALFE, L.KDIN);
        if (s.tbew.NTOB != 0) {
            TOBE_EIN(s, 1);
            // The torsion input itself is taken for either target program, but the cage is
            // computed and drawn only when YJTV is 0.
            if (st.YJTV == 0) {
                // The cage of the mid-section outline; the polygon moments are scratch.
                rec::QUER quer;
                TOB_KORB(dims, s.tbew, s.aldi, quer, s.console, XB, YB, XT, YT, XTT, YTT);
                // Element 20 of XPL carries the number of cage points as a real value, which
                // leaves elements 1 to 19 for points. The clamp keeps the count in that range:
                // 17.0 gives 17, 25.0 gives 19.
                L.NPL = std::clamp(platform::itrunc(s.aldi.XPL(20)), 0, 19);
                L.IPLDIM = std::max({dims.NB + 1, L.NPL, L.NEUNV, L.NEUNF});
                // With no cage points the torsion argument is 0 and the preview shows the section
                // with its bars and tendons alone.
                show(7, L.NEUNF, L.NEUNV, L.NPL != 0 ? s.tbew.NTOB : 0);
            }
        }
    } else {
        DINALT(s, NSUP, L.NH, L.NEUNF, L.NEUNV, NZ, NN, L.BN, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV,
               EF, BETF, BFU, EV, BETV, BVU);
        // The old standard carries no torsion reinforcement.
        s.tbew.NTOB = 0;
        // SPEICH receives these four values for both standards, so they are set to zero where the
        // old one has no use for them.
        L.EC = 0.0f;
        L.PHIEFF = 0.0f;
        L.ALFE = 0.0f;
        L.KDIN = 0;
    }

    // The file: records Nr.1 to Nr.9, the iteration limits, the load cases.
    SPEICH(s, L.NH, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, L.FCSR, EF,
           BETF, BFU, EV, BETV, BVU, L.BN, L.PROJ, NAMAUS, L.EC, L.PHIEFF, L.ALFE, L.KDIN);
    // A value without a form in its field: the data set goes through the
    // correction dialogue, as one read from a file, until every record fits.
    while (s.held == InputState::Held::Unfit && s.einaus.KRW >= 0) {
        // Reset before the new attempt, so that Unfit after the next SPEICH refers to that attempt
        // and not to the previous one.
        s.held = InputState::Held::None;
        // The correction dialogue expects the counts of a data set that was read; here the entered
        // bars and tendons take that role.
        s.bars_read = dims.NF;
        s.tendons_read = dims.NV;
        // DVKTVN needs a positive data unit, so the sign of NDE is dropped for the call and the
        // original value is put back afterwards. The unit is given an empty content, since the
        // data are already in memory.
        const int NDE = s.einaus.NDE;
        s.einaus.NDE = std::abs(NDE);
        s.units.data(s.einaus.NDE).set_lines({});
        int NSUP_K = NSUP;
        DVKTVN(s, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, L.FCSR, EF, BETF,
               BFU, EV, BETV, BVU, XT, YT, XTT, YTT, L.NH, L.BN, L.PROJ, XPLOT, YPLOT, LDIM, L.EC,
               L.PHIEFF, L.ALFE, L.KDIN, NSUP_K);
        // The file is looked up through NDE, so it must be closed before the old value returns.
        s.units.data(s.einaus.NDE).close();
        s.einaus.NDE = NDE;
        // Tested after NDE is restored, so an aborted correction also leaves the unit number as it
        // was.
        if (s.einaus.KRW < 0) return;
        // The correction may have changed the roof shape in the shared record; L.NH must take it
        // over before SPEICH writes the sections by it.
        if (st.YJTV == 1) L.NH = st.NEUNH();
        SPEICH(s, L.NH, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV, ZV, L.FCSR, EF,
               BETF, BFU, EV, BETV, BVU, L.BN, L.PROJ, NAMAUS, L.EC, L.PHIEFF, L.ALFE, L.KDIN);
    }
    // The loop ends either with records that fit or with a negative KRW; only the first case may
    // go on to append more records.
    if (s.einaus.KRW < 0) return;
    // An argument other than 0 makes ITSCHR start from zero limits instead of reading them from a
    // data file.
    ITSCHR(s, 1);
    // Loads are appended only to a file whose records are complete, so a hold raised while writing
    // the limits ends the dialogue as well.
    if (s.einaus.KRW < 0 || s.held != InputState::Held::None) return;
    // The load editor lays out its load lines by the standard of this data set.
    st.LZ() = std::fabs(L.BN) < 1000.0f ? 1 : 0;
    // YJTV names the target program and so the load editor; for values other than 0 and 1 no loads
    // are asked for.
    if (st.YJTV == 0) {
        LASTTV(s);
    } else if (st.YJTV == 1) {
        LASTKR(s);
    }
}

}  // namespace input

// Joins the two phases of the dialogue. L lives for this one call and carries the title, counts
// and concrete values from the first phase to the second, while the outline, bar and tendon arrays
// belong to the caller.
void DVKTVN_NEU(InputState& s, Span1<int> NZ, Span1<int> NN, Span1<float> XB, Span1<float> YB,
                Span1<float> XBA, Span1<float> YBA, Span1<float> XF, Span1<float> YF,
                Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XV,
                Span1<float> YV, Span1<float> FV, Span1<float> ZV, Span1<float> EF,
                Span1<float> BETF, Span1<float> BFU, Span1<float> EV, Span1<float> BETV,
                Span1<float> BVU, Span1<float> XT, Span1<float> YT, Span1<float> XTT,
                Span1<float> YTT, Span2<double> XPLOT, Span2<double> YPLOT, int LDIM,
                const Text<32>& NAMAUS, int NSUP) {
    input::NewDataSet L;
    input::new_data_set_first_phase(s, NZ, NN, L);
    // Counts beyond the array bounds must stop here, because the second phase would fill those
    // arrays by them.
    if (s.einaus.KRW < 0) return;
    input::new_data_set_second_phase(s, NZ, NN, XB, YB, XBA, YBA, XF, YF, DE, XFA, YFA, XV, YV, FV,
                                     ZV, EF, BETF, BFU, EV, BETV, BVU, XT, YT, XTT, YTT, XPLOT,
                                     YPLOT, LDIM, NAMAUS, NSUP, L);
}
