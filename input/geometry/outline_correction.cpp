// Correction of an existing outline: count change, conversion between a beam of
// constant height and a pitched-roof beam, point-wise correction.
#include "input/geometry/outline_correction.hpp"

#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/corner_change.hpp"
#include "input/geometry/outline_input.hpp"
#include "input/geometry/outline_listing.hpp"
#include "input/geometry/preview.hpp"
#include "platform/fields.hpp"

namespace {

using input::say;

// Corners on the top chord of the generated shapes, by corner count; empty for
// any other outline.
std::vector<int> top_chord(int NB) {
    switch (NB) {
        case 4:
            return {2, 3};
        case 8:
            return {2, 3, 4, 5, 6, 7};
        case 12:
            return {4, 5, 6, 7, 8, 9};
        default:
            return {};
    }
}

// Reads the start/mid answer: any whole number, an empty answer 0.
int ask_section(InputState& s, const std::vector<std::string>& question) {
    int MM = 0;
    input::Refusal r;
    r.lines = {" ***> Fehlerhafte Eingabe !",
               "      Nur  0 oder 1  erlaubt - Bitte neu eingeben !! <***"};
    input::ask_numbers(s, question, "(I10)", {&MM}, {}, r);
    return MM;
}

void coordinate_table(InputState& s, int n, Span1<float> X, Span1<float> Y) {
    say(s, std::string(14, ' ') + "PUNKT      yb(I)      zb(I)");
    say(s, std::string(26, ' ') + "[m]        [m]");
    for (int I = 1; I <= n; ++I) say(s, fields::line("(I17,2X,2F11.4)", {I, X(I), Y(I)}));
}

}  // namespace

void KOORBQ(InputState& s, int NH, int NEUNB, int& MM, Span1<float> XBA, Span1<float> YBA,
            Span1<float> XB, Span1<float> YB, Span1<float> XFA, Span1<float> YFA, Span1<float> XF,
            Span1<float> YF, Span1<float> XV, Span1<float> YV, Span2<double> XPLOT,
            Span2<double> YPLOT, int LDIM) {
    const int NBD = s.dims.NBD;
    const int NEUNH = s.steu.NEUNH();
    const int NRP = 0;
    const int IPLDIM = NEUNB + 1;
    // The outline alone (and the mid section for a pitched roof) in the preview.
    const auto preview = [&](int shape) {
        s.windows->name_next_plot("vorschau");
        BITVTO_S(s, shape, NEUNB, 0, 0, 0, 0, XBA, YBA, XFA, YFA, XV, YV, XB, YB, XF, YF, XPLOT,
                 YPLOT, LDIM, IPLDIM, NRP);
    };

    int NBR = s.dims.NB;
    BQSAUS(s, NH, XBA, YBA, XB, YB);

    if (NEUNB != s.dims.NB) {
        // The corners change with the old shape: at constant height only the start section.
        if (NEUNB < s.dims.NB) {
            ECKWEG(s, NH, NEUNB, s.dims.NB, XBA, YBA, XB, YB);
        } else {
            ECKHIN(s, NH, NEUNB, s.dims.NB, XBA, YBA, XB, YB);
        }
        NBR = s.dims.NB;
        BQSAUS(s, NH, XBA, YBA, XB, YB);
        preview(NH);
    }

    // The mid section shown and corrected; a beam that ends with constant height
    // keeps the corrected mid section as its only section.
    const auto mid_section_step = [&] {
        say(s, "");
        say(s, std::string(11, ' ') + "KOORDINATEN DES MITTELQUERSCHNITTS");
        say(s, std::string(11, ' ') + std::string(34, '='));
        say(s, "");
        coordinate_table(s, NBR, XB, YB);
        say(s, "");
        say(s, " Korrektur der Koordinaten des MITTELQUERSCHNITTS");
        KOBQPU(s, NBD, NEUNB, XB, YB);
        if (NEUNH != 1) {
            for (int I = 1; I <= s.dims.NB; ++I) {
                XBA(I) = XB(I);
                YBA(I) = YB(I);
            }
        }
    };

    if (NEUNH == NH) {
        // Same shape.
        if (NH == 1) {
            say(s, "");
            say(s, " Korrektur der Koordinaten des ANFANGSQUERSCHNITTS");
        } else if (NH == 0) {
            say(s, "");
            say(s, " Korrektur der Koordinaten des QUERSCHNITTS");
        }
        KOBQPU(s, NBD, NEUNB, XBA, YBA);
        if (NH != 0) mid_section_step();
    } else if (NH == 0) {
        // Constant height to a pitched roof: the existing section is copied into
        // the mid section, then one of the two is derived or entered.
        for (int I = 1; I <= NBR; ++I) {
            XB(I) = XBA(I);
            YB(I) = YBA(I);
        }
        MM = ask_section(
            s, {"", " Umwandlung des vorhandenen Parallelgurtträgers in einen Satteldachträger.",
                " " + std::string(73, '='),
                " Soll der vorhandene Querschnitt der Anfangs- oder Mittelquerschnitt sein ?",
                " Für Anfangsquerschnitt 0, für Mittelquerschnitt 1 eingeben :>"});
        say(s, "");
        say(s, " Höhendifferenz zwischen Mittel- und Anfangsquerschnitt ?");
        say(s, " Hinweise zur Umrechnung :");
        say(s, " * Die Lage des vorhandenen Koordinatensystems wird beibehalten.*");
        say(s, " - Bei Eingabe von 0. erfolgt eine punktweise Eingabe der neuen");
        say(s, "   Eckpunktskoordinaten !");
        say(s, " - Bei Eingabe einer Zahl >0 wird der vorhandene Querschnitt beibehalten,");
        say(s, "   und die neuen Koordinaten des Obergurts werden mit der eingegebenen");
        say(s, "   Höhendifferenz aus den vorhandenen Daten berechnet.");
        say(s, "   Dies gilt dann auch für eine im Obergurt liegende Bewehrung.");
        say(s, " * Am Ende der Bewehrungseingabe kann der Koordinatenursprung für       *");
        say(s, " * Querschnitt und Bewehrungen an die Trägeroberkante verschoben werden.*");
        float DELH = 0.0f;
        input::ask_numbers(s, {" ***> Höhendifferenz in [m] eingeben :>"}, "(F10.0)", {&DELH});

        const std::vector<int> chord = top_chord(NBR);
        if (DELH != 0.0f && chord.empty()) {
            // The top chord is known only for the generated shapes.
            say(s, "");
            say(s, " ***> Höhendifferenz nur für 4, 8 oder 12 Eckpunkte - punktweise Eingabe <***");
            DELH = 0.0f;
        }
        if (DELH != 0.0f) {
            // The top chord of the other section is moved by the height difference.
            for (int I : chord) {
                if (MM == 0) {
                    YB(I) = YB(I) - DELH;
                } else {
                    YBA(I) = YBA(I) + DELH;
                }
            }
        } else if (MM == 0) {
            say(s, "");
            say(s, " Korrektur der Koordinaten des neuen Anfangsquerschnitts");
            say(s, " " + std::string(55, '='));
            KOBQPU(s, NBD, NEUNB, XBA, YBA);
            say(s, "");
            say(s, " Eingabe der Koordinaten des neuen Mittelquerschnitts");
            say(s, " " + std::string(52, '='));
            say(s, " Am Ende der Eingabe für alle Eckpunkte ist");
            say(s, " eine punktweise Korrektur nochmals möglich !");
            KOBQAL(s, NBD, NEUNB, XB, YB);
            BQSAUS(s, NEUNH, XBA, YBA, XB, YB);
            say(s, "");
            say(s, " Korrektur der Koordinaten des MITTELQUERSCHNITTS");
            KOBQPU(s, NBD, NEUNB, XB, YB);
        } else {
            say(s, "");
            say(s, " Eingabe der Koordinaten des neuen Anfangsquerschnitts");
            say(s, " " + std::string(53, '='));
            say(s, " Am Ende der Eingabe für alle Eckpunkte ist");
            say(s, " eine punktweise Korrektur nochmals möglich !");
            KOBQAL(s, NBD, NEUNB, XBA, YBA);
            say(s, "");
            say(s, " Korrektur der Koordinaten des ANFANGSQUERSCHNITTS");
            say(s, "");
            coordinate_table(s, NEUNB, XBA, YBA);
            KOBQPU(s, NBD, NEUNB, XBA, YBA);
            mid_section_step();
        }
    } else {
        // Pitched roof to constant height: one of the two sections remains.
        MM = ask_section(
            s, {"", " Umwandlung des vorhandenen Satteldachträgers in einen Parallelgurtträger.",
                " " + std::string(73, '='), " Soll der vorhandene Anfangs- oder Mittelquerschnitt",
                " der Berechnungs-Querschnitt sein ?",
                " Für Anfangsquerschnitt 0, für Mittelquerschnitt 1 eingeben :>"});
        if (MM == 0) {
            KOBQPU(s, NBD, NEUNB, XBA, YBA);
            say(s, "");
            say(s, " ***> Der vorhandene Mittelquerschnitt bleibt unberücksichtigt. <***");
            say(s, "");
        } else {
            say(s, "");
            say(s, " ***> Der vorhandene Anfangsquerschnitt bleibt unberücksichtigt. <***");
            say(s, "");
            // The bars of the mid section become the bars of the one section.
            for (int I = 1; I <= s.dims.NF; ++I) {
                XFA(I) = XF(I);
                YFA(I) = YF(I);
            }
            mid_section_step();
        }
    }

    BQSAUS(s, NEUNH, XBA, YBA, XB, YB);
    preview(NEUNH);
}
