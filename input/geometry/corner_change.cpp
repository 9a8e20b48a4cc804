// Deletion and insertion of corner points: the list of corners to delete, the
// I to T and T to I conversions of the generated shapes, and the entry of all
// corners when the outline cannot be adapted otherwise.
#include "input/geometry/corner_change.hpp"

#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "analysis/core/value_bounds.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/outline_input.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

// Reads the first n whole numbers of a line, fields of 5 columns (a comma ends a
// field). False when the line cannot be read.
bool read_list(const std::string& line, int n, std::vector<int>& list) {
    // The list gets its full length here because the next loop takes the address of each element;
    // growing the vector after that could leave those pointers dangling. The zeros name no corner,
    // so valid_count skips them.
    list.assign(static_cast<std::size_t>(n), 0);
    fields::Targets t;
    for (int& v : list) t.emplace_back(&v);
    // For n = 4 the format becomes (4I5). A negative result marks the line as unreadable.
    return fields::read_line(line, "(" + std::to_string(n) + "I5)", t) >= 0;
}

// Numbers of the list that name an existing corner (1 to NALT).
int valid_count(const std::vector<int>& list, int NALT) {
    int n = 0;
    // Zero, negative numbers and numbers above NALT are not counted, but a repeat is: 3,3 counts
    // as two. Repeats are therefore left to ascending.
    for (int v : list) n += (v >= 1 && v <= NALT) ? 1 : 0;
    return n;
}

// The single-pass removal below drops exactly the listed corners only when the
// numbers ascend strictly; a list out of order or with a repeat is refused.
bool ascending(const std::vector<int>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Equality fails too, which catches a repeat: 3,3 is refused just as 7,3 is.
        if (list[i] <= list[i - 1]) return false;
    }
    return true;
}

// Fallback of both ECKWEG and ECKHIN: overwrites the old coordinates completely, first the start
// section and then, when NH != 0, the mid section. KOBQAL returns only once it has accepted an
// outline, so both sections have passed its check by the end.
void entry_of_all_corners(InputState& s, int NH, int NEUN, Span1<float> XBA, Span1<float> YBA,
                          Span1<float> XB, Span1<float> YB) {
    // The new count is stored here, so callers can return straight afterwards without setting NB
    // themselves.
    s.dims.NB = NEUN;
    const int NB = s.dims.NB;
    const int NBD = s.dims.NBD;
    const std::string count_line =
        fields::line("(' ***> Korrektur aller Eckpunkte von 1-',I2,' <***')", {NB});
    say(s, "");
    say(s, " ***> Alte und neue Anzahl stimmen NICHT überein!!");
    say(s, "      Es muss korrigiert werden !!                <***");
    say(s, "");
    say(s, "");
    say(s, count_line);
    if (NH != 0) {
        say(s, " ***>       für Anfangsquerschnitt        <***");
        say(s, "");
    }
    KOBQAL(s, NBD, NB, XBA, YBA);
    if (NH != 0) {
        say(s, "");
        say(s, count_line);
        say(s, " ***>        für Mittelquerschnitt        <***");
        say(s, "");
        KOBQAL(s, NBD, NB, XB, YB);
    }
}

}  // namespace

void ECKWEG(InputState& s, int NH, int NEUN, int NALT, Span1<float> XBA, Span1<float> YBA,
            Span1<float> XB, Span1<float> YB) {
    const int NDIF = NALT - NEUN;
    // A difference of exactly 10 still reaches the list dialogue; 11 or more goes straight to the
    // entry of all corners.
    if (NDIF > 10) {
        say(s, "");
        say(s, fields::line("(' ***> Die Differenz zwischen alter (',I2,') und neuer (',I2,"
                            "') Anzahl')",
                            {NALT, NEUN}));
        say(s, fields::line("(' ***> ist zu groß (=',I2,') !!!')", {NDIF}));
        say(s, " ***> Überschreitung der Dimensionierung für Nummernvektor (10) !!!");
        entry_of_all_corners(s, NH, NEUN, XBA, YBA, XB, YB);
        return;
    }

    std::vector<int> NRWEG;
    bool keep_height = false;
    bool converted = false;
    if (NEUN == 8 && NALT == 12) {
        input::ask(s, {"", " Soll der vorhandene I-Querschnitt durch Wegfallen",
                       " des Untergurtes zu einem T-Querschnitt werden ?",
                       " nur <RETURN> = NEIN ; jedes andere Zeichen = JA :>"});
        if (input::yes(input::answer(s))) {
            input::ask(
                s,
                {"",
                 fields::line("(' ***> Beim vorhandenen Querschnitt fallen ',I2,' Eckpunkte weg.')",
                              {NDIF}),
                 " ***> Durch Wegfallen des Untergurtes wird aus einem I- ein T-Querschnitt.",
                 " ***> Folgende beiden Möglichkeiten bestehen :",
                 "      - Die Trägerhöhe wird beibehalten,",
                 "        d.h. der Untergurt wird auf Stegbreite zusammengeschoben.",
                 "      - Die Trägerhöhe wird verringert,",
                 "        d.h. der Untergurt fällt komplett weg,",
                 "             Trägerunterkante ist dann die vorhandene Stegunterkante.",
                 "         Nur <RETURN> = Trägerhöhe beibehalten ,",
                 " jedes andere Zeichen = Trägerhöhe verkleinern --:>"});
            keep_height = !input::yes(input::answer(s));
            // Corners 1, 2, 11 and 12 form the bottom flange, while 3 and 10 are the lower ends of
            // the web. Keeping the height drops 2, 3, 10 and 11, so 1 and 12 stay at the lower
            // edge and are narrowed later. Otherwise the whole flange goes and 3 and 10 become the
            // new lower edge. Both lists ascend, as the removal pass requires.
            NRWEG = keep_height ? std::vector<int>{2, 3, 10, 11} : std::vector<int>{1, 2, 11, 12};
            converted = true;
        }
    }

    if (!converted) {
        input::ask(s,
                   {"", fields::line("(' Die neue Anzahl der Betoneckpunkte (=',I2,')')", {NEUN}),
                    fields::line("(' ist kleiner als die alte Anzahl (=',I2,').')", {NALT}),
                    fields::line("(' Es fallen somit',I3,' Betoneckpunkte weg,')", {NDIF}),
                    " deren Nummern nachfolgend angegeben können.",
                    " Die Koordinaten der wegfallenden Eckpunkte",
                    " können anschliessend noch korrigiert werden.",
                    " *> Werden keine Nummern eingegeben, so erfolgt eine",
                    " *> Koordinaten-Eingabe der aller neuen Eckpunkte.",
                    fields::line("(I3,' Nummern der wegfallenden Eckpunkte in aufsteigender "
                                 "Reihenfolge')",
                                 {NDIF}),
                    " in einer Zeile getrennt durch Kommas eingeben.", " Eingabe :>"});
        for (;;) {
            const bool readable = read_list(input::answer(s), NDIF, NRWEG);
            // An unreadable line gives -1 rather than 0, so it leads to a repeated question and
            // not to the entry of all corners.
            const int valid = readable ? valid_count(NRWEG, NALT) : -1;
            if (valid == 0) {
                // No corner named (an empty answer included): all corners anew.
                entry_of_all_corners(s, NH, NEUN, XBA, YBA, XB, YB);
                return;
            }
            // With NALT = 10 and NDIF = 2, the answer 3,7 passes; 3,99 has only one valid number,
            // and 7,3 is out of order, so both are asked again.
            if (valid == NDIF && ascending(NRWEG)) break;
            input::ask(s,
                       {"", " ***> Die eingegebene Anzahl der wegfallenden <***",
                        " ***> Betoneckpunktnummern ist zu gering      <***",
                        " ***> oder eine angegebene Nummer ist falsch  <***",
                        fields::line("(' Alle',I3,' Nummern der wegfallenden Eckpunkte')", {NDIF}),
                        " in aufsteigender Reihenfolge neu eingeben !", " Eingabe :>"});
        }
    }

    // One pass over the old numbering: a listed corner is dropped, every other
    // one closes up, in both sections alike.
    std::size_t N = 0;
    int I = 0;
    for (int J = 1; J <= NALT; ++J) {
        if (J == NRWEG[N]) {
            // N stops at the last entry so that NRWEG[N] stays inside the list. J has passed that
            // number by then, so it cannot match again.
            if (N + 1 < NRWEG.size()) ++N;
            continue;
        }
        ++I;
        XBA(I) = XBA(J);
        YBA(I) = YBA(J);
        if (NH != 0) {
            XB(I) = XB(J);
            YB(I) = YB(J);
        }
    }
    s.dims.NB = NEUN;
    const int NB = s.dims.NB;
    if (keep_height) {
        // The remaining bottom corners are pushed in to the web faces.
        XBA(1) = XBA(2);
        // With NB = 8, corner 8 (old 12) takes the y of corner 7 (old 9). Only y changes; z stays
        // as it was, which preserves the height.
        XBA(NB) = XBA(NB - 1);
        if (NH != 0) {
            XB(1) = XB(2);
            XB(NB) = XB(NB - 1);
        }
    }
}

// Adds corners without a full entry only for 8 to 12. The old corners are renumbered first,
// because the flange dimensions are applied relative to the web ends under their new numbers 3 and
// 10.
void ECKHIN(InputState& s, int NH, int NEUN, int NALT, Span1<float> XBA, Span1<float> YBA,
            Span1<float> XB, Span1<float> YB) {
    const int NDIF = NEUN - NALT;
    bool convert = false;
    if (NDIF == 4 && NEUN == 12 && NALT == 8) {
        input::ask(s, {"", " Soll der vorhandene T-Querschnitt durch Hinzufügen",
                       " eines Untergurtes zu einem I-Querschnitt ergänzt werden?",
                       " nur <RETURN> = NEIN ; jedes andere Zeichen = JA :>"});
        convert = input::yes(input::answer(s));
    }
    if (!convert) {
        // This path also stores the new NB, so the assignment at the end of the function is not
        // needed for it.
        entry_of_all_corners(s, NH, NEUN, XBA, YBA, XB, YB);
        return;
    }

    say(s, "");
    say(s, fields::line("(' ***> Der vorhandene Querschnitt wird um ',I2,' Eckpunkte ergänzt.')",
                        {NDIF}));
    say(s, " ***> Durch Hinzufügen des Untergurtes wird aus einem T- ein I-Querschnitt.");
    say(s, " ***> Die vorhandenen Eckpunkte 1-8 werden in 3-10 umnummeriert.");
    // Runs downwards because source and target overlap: 8 moves to 10 first and 1 to 3 last.
    // Running upwards would overwrite corner 3 with corner 1 before corner 3 had moved to 5.
    for (int k = 8; k >= 1; --k) {
        XBA(k + 2) = XBA(k);
        YBA(k + 2) = YBA(k);
        if (NH != 0) {
            XB(k + 2) = XB(k);
            YB(k + 2) = YB(k);
        }
    }

    input::ask(s, {"", " Wahl des Eingabemodus für die zusätzlichen Eckpunkte",
                   " " + std::string(52, '='), " Die Eingabe ist im y-z-Koordinatensystem oder",
                   " in Breiten- und Dickenangaben möglich.",
                   " Für Eingabe im Koordinatensystem nur <RETURN> drücken,",
                   " jedes andere Zeichen bedeutet Breiten- und Dickeneingabe :>"});
    // The new corners sit at both ends of the numbering: 1 and 2 on the left of the flange, 11 and
    // 12 on the right, which keeps the clockwise order from the lower left.
    const int NR[4] = {1, 2, 11, 12};
    if (!input::yes(input::answer(s))) {
        for (int I : NR) {
            input::ask_numbers(
                s, {fields::line("(' neuer Punkt',I3,' - Eingabe  y,z in [m] :>')", {I})},
                "(2F10.0)", {&XBA(I), &YBA(I)},
                [&] { return coordinate_in_range(XBA(I)) && coordinate_in_range(YBA(I)); });
            // Typed coordinates are shared: the mid section receives the same four points, whereas
            // the dimension entry works them out for each section separately.
            if (NH != 0) {
                XB(I) = XBA(I);
                YB(I) = YBA(I);
            }
        }
    } else {
        float BRU = 0.0f;
        float DUG = 0.0f;
        float DVU = 0.0f;
        input::ask_numbers(s, {"", " Breite für den Untergurt in [m] eingeben =>:"}, "(F10.0)",
                           {&BRU}, [&] { return BRU > 0.0f; });
        input::ask_numbers(s, {" Dicke für Untergurt ohne Voute in [m] eingeben =>:"}, "(F10.0)",
                           {&DUG}, [&] { return DUG > 0.0f; });
        // No condition is attached here, so 0 is accepted; corners 2 and 11 then lie level with
        // the web ends and the flange has no haunch.
        input::ask_numbers(s, {" Höhe der Voute des Untergurts in [m] eingeben =>:"}, "(F10.0)",
                           {&DVU});
        // The flange is centred on y = 0 and hangs below the web's lower ends
        // (corners 3 and 10) of each section.
        const auto flange = [&](Span1<float> X, Span1<float> Y) {
            // z grows downwards, so adding moves a corner lower. With web ends at z = 1.26, BRU =
            // 0.20, DVU = 0.09 and DUG = 0.15, corner 2 lies at y = -0.10, z = 1.35 and corner 1
            // at z = 1.50. Left and right each start from their own web end.
            const float z3 = Y(3);
            const float z10 = Y(10);
            X(1) = -BRU / 2.0f;
            Y(1) = z3 + DVU + DUG;
            X(2) = -BRU / 2.0f;
            Y(2) = z3 + DVU;
            X(11) = BRU / 2.0f;
            Y(11) = z10 + DVU;
            X(12) = BRU / 2.0f;
            Y(12) = z10 + DVU + DUG;
        };
        flange(XBA, YBA);
        // The mid section uses its own corners 3 and 10, so its flange follows its own web depth
        // while the three dimensions stay the same.
        if (NH != 0) flange(XB, YB);
    }
    s.dims.NB = NEUN;
}
