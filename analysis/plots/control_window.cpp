// The explanation window of the analysis program's control numbers.
#include "analysis/plots/control_window.hpp"

#include <string>
#include <vector>

#include "platform/explanation_window.hpp"

// Builds the fixed German help text for the control numbers as a list of format pieces and hands
// it, together with the chapter number, to the platform's window routine. The list is static and
// const, so it is built on the first call and reused unchanged by later ones; only KPNR varies
// between calls. Order matters, since the pieces read as one running text: Courier new is selected
// ahead of the table because its columns are lined up with blanks, and Times New Roman follows
// only before the closing button.
void VZ_ERL(platform::Console& console, int KPNR) {
    static const std::vector<std::string> pieces = {
        "%ca[TALVORIN   *** Erläuterung der Steuerzahlen ***]&",
        "%fn[Courier new]&",
        "%nlLU      Steuerzahl für Berechnung&",
        "%nl        =  0 --> Grenzzustand der Tragfähigkeit,Verformungzustand,&",
        "%nl                 wirklichkeitsnahe und ideelle Querschnittswerte&",
        "%nl        =  1 --> NUR Grenzzustand der Tragfähigkeit&",
        "%nl        =  2 --> NUR Grenzzustand der Tragfähigkeit&",
        "%nl                 und ideelle Querschnittswerte&",
        "%nl        = -1 --> Grenzzustand der Tragfähigkeit,Verformungszustand&",
        "%nl                 und wirklichkeitsnahe Querschnittswerte&",
        "%nl        = -2 --> NUR ideelle Querschnittswerte&",
        "%nlLI,LM   Steuerzahlen für Ausgabe der Iterationsschritte&",
        "%nl        =  0 --> KEINE Ausgabe (Standard)&",
        "%nl        LI : Iterationsschritt für Grenzzustand der Tragfähigkeit&",
        "%nl        LM : Iterationsschritt für Verformungszustand&",
        "%nl             = pos --> Schritt beim Kräftegleichgewicht&",
        "%nl             = neg --> Schritt beim Winkelgleichgewicht&",
        "%nlLTO     Steuerzahl für Ausgabe der Torsionsberechnungen&",
        "%nl        =  0 --> keine Ausgabe, programmintern wird festgestellt,&",
        "%nl                 ob Torsionsberechnung möglich ist.&",
        "%nl                 Dann wird LTO=2 oder LTO=Eingabewert gesetzt.&",
        "%nl        =  2 --> Ergebnis-Ausgabe, zusammengefasst in einer Tabelle&",
        "%nl        =  3 --> auch Ausgabe der Zwischenergebnisse für Berechnung&",
        "%nl                 der Teilquerschnitte und Schubmittelpunkt&",
        "%2nlFür noch genauere Erklärungen siehe die Benutzeranleitung:&",
        "%nl--> Allgemeine Angaben und Beschreibung der Eingabedaten&",
        "%nl    für die Rechenprogramme DORVEK und TALVORIN, Kap.&",
        "%2wd&",
        ",Nr.V11 <--&",
        "%2nl*** WICHTIG: Steuerzahlen als INTEGER (ohne Punkt) eingeben ! ***&",
        "%fn[Times New Roman]&",
        "%2nl%cn%9bt[SCHLIESSEN]",
    };
    // The braces hold one value because the pieces contain one number field, %2wd, which stands
    // between "Kap." and ",Nr.V11 <--"; a KPNR of 12 thus completes the reference as chapter 12.
    // Keep fields and values matched when editing the text. Each piece except the last ends in
    // "&", so a line added after the button piece must move that ending too.
    platform::explanation_window(console, pieces, {KPNR});
}
