// The explanation window of the sibling program's control numbers, shown by the
// explanation window of the platform, as the analysis program's own.
#include "input/core/control_window.hpp"

#include <string>
#include <vector>

#include "platform/explanation_window.hpp"

// Shows a fixed German help text on the control numbers LZA, LI and LM in the platform's
// explanation window, with the chapter number KPNR as its one variable part.
void YJ_ERL(InputState& s, int KPNR) {
    // The table is static, so it is built on the first call and reused unchanged. Each piece but
    // the last ends in &, a pattern to keep when lines are added.
    static const std::vector<std::string> pieces = {
        "%ca[DORVEK   *** Erläuterung der Steuerzahlen ***]&",
        "%fn[Courier new]&",
        "%nlLZA     Steuerzahl für die Ergebnisausgabe&",
        "%nl        =  0 --> Außer den Eingabedaten werden nur&",
        "%nl                 die wesentlichsten Ergebnisse ausgegeben.&",
        "%nl        =  1 --> Zusätzlich werden noch Zwischenergebnisse angegeben.&",
        "%nlLI,LM   Steuerzahlen für Ausgabe der Iterationsschritte&",
        "%nl        =  0 --> KEINE Ausgabe (Standard)&",
        "%nl        LI : Iterationsschritt für Grenzzustand der Tragfähigkeit&",
        "%nl        LM : Iterationsschritt für Verformungszustand&",
        "%nl             = pos --> Schritt beim Kräftegleichgewicht&",
        "%nl             = neg --> Schritt beim Winkelgleichgewicht&",
        "%2nlFür noch genauere Erklärungen siehe die Benutzeranleitung:&",
        "%nl--> Allgemeine Angaben und Beschreibung der Eingabedaten&",
        "%nl    für die Rechenprogramme DORVEK und TALVORIN, Kap.&",
        "%2wd&",
        ",Nr.Y11 <--)&",
        "%2nl*** WICHTIG: Steuerzahlen als INTEGER (ohne Punkt) eingeben ! ***&",
        "%fn[Times New Roman]&",
        "%2nl%cn%9bt[SCHLIESSEN]",
    };
    // KPNR is the number at %2wd, between "Kap." and ",Nr.Y11". The value list must stay in step
    // with the pieces that take a value.
    platform::explanation_window(s.console, pieces, {KPNR});
}
