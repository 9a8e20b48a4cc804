// The old standard's material editor.
#include "input/materials/old_standard_editor.hpp"

#include <string>
#include <vector>

#include "input/core/dialogue.hpp"
#include "input/geometry/bar_list.hpp"
#include "input/geometry/tendon_list.hpp"
#include "input/materials/class_values.hpp"
#include "input/materials/material_texts.hpp"
#include "input/materials/special_concrete.hpp"
#include "input/materials/steel_groups.hpp"
#include "platform/numeric.hpp"

namespace {

using Lines = std::vector<std::string>;

// True when BN is one of the four classes of the force unit.
bool known_class(InputState& s, float BN) {
    // Only values above 0 and below 1000 belong to the old standard: 0 is an empty answer,
    // negative values mean special concrete, and codes from 1000 up are left to the new standards.
    if (BN <= 0.0f || BN >= 1000.0f) return false;
    // As in the new editor, status returns as -100 for an unknown class, and the call fills DEHN
    // and WERK. GAMCS, IBW1 and IBW2 are only there for the call; their results are dropped.
    int status = s.dims.NV;
    float GAMCS = 0.0f;
    int IBW1 = 0, IBW2 = 0;
    BEKLPR(s, BN, status, GAMCS, 0.0f, 0, IBW1, IBW2);
    return status != -100;
}

// The list of the classes and the prompt; the answer is read into BN.
void class_prompt(InputState& s, float& BN) {
    input::say_lines(s, Lines{"", " Folgende Festigkeitsklassen sind möglich :",
                              s.einh.KEH == 0 ? " 250. 350. 450. 550." : " 25.  35.  45.  55.",
                              fields::line("(' (siehe Eingabe-Beschreibung Kap.',I2,', Nr.4)')",
                                           {s.steu.KPNR})});
    // v starts at 0 so that an empty answer is 0 for the caller. The first loop of DINALT refuses
    // it and asks again; the correction loop takes it as keeping the class.
    float v = 0.0f;
    input::ask_numbers(s, {" Betonfestigkeitsklasse neu eingeben :>"}, "(F10.0)", {&v});
    BN = v;
}

// Adds the empty first line, so call sites pass just the text. No check function is handed on, and
// a typed 0 is kept as the mark for the default value.
void correct(InputState& s, const Lines& prompt, float& value) {
    Lines p{""};
    p.insert(p.end(), prompt.begin(), prompt.end());
    input::ask_correction(s, p, "(F10.0)", {&value});
}

Lines banner() {
    Lines b{""};
    for (const std::string& l : star_banner(69)) b.push_back(l);
    return b;
}

}  // namespace

// Works like DINNEU, with the steps class check, display, corrections of the concrete values,
// strains written back, safety factors, then bars and tendons. There is no choice of safety
// concept and no creep part. A negative BN goes to special concrete, and the class, strain and
// factor steps are skipped; the steel part runs in both cases. BN is the one concrete value
// returned by reference; the others live in the records of s.
void DINALT(InputState& s, int NSUP, int NH, int NEUNF, int NEUNV, Span1<int> NZ, Span1<int> NN,
            float& BN, Span1<float> XF, Span1<float> YF, Span1<float> DE, Span1<float> XFA,
            Span1<float> YFA, Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV,
            Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
            Span1<float> BETV, Span1<float> BVU) {
    rec::STEU& st = s.steu;
    rec::SICH& f = s.sich;
    rec::DEHN& d = s.dehn;
    rec::WERK& w = s.werk;
    const int KEH = s.einh.KEH;

    if (BN < 0.0f) {
        // KDIN is no parameter here; -1 is passed for the old standard, and what SB_NEU or SBETON
        // leaves in it is dropped.
        int KDIN = -1;
        if (s.sobe.FCK == 0.0f) {
            SB_NEU(s, BN, KDIN);
        } else {
            st.LZ() = 1;
            SBETON(s, KDIN);
        }
    } else {
        // Display values; the stored words keep their zeros.
        const float QZ = st.QDZ <= 0.0f ? 0.2f : st.QDZ;
        // The default 0.7 is only for the display; ALFA stays 0 in the data. FEM below gets no
        // default, as 0 leads to a message of its own.
        const float FBP = st.ALFA() <= 0.0f ? 0.7f : st.ALFA();
        const float FEM = st.ALFM();
        // The data set's own strains, held while the class values fill DEHN.
        float ES2U = d.ES2U, ES1U = d.ES1U, EC2U = d.EC2U, EC2 = d.EC2, EC1 = d.EC1, EC1U = d.EC1U;

        while (!known_class(s, BN)) class_prompt(s, BN);
        // BN has passed the check, so the whole number fits the I2 or I3 field: 25 for B25, 250
        // for Bn250.
        const int IBN = itrunc(BN < 0.0f ? -BN : BN);

        const std::string unit = KEH == 0 ? " Mp/m^2" : KEH == 1 ? " MN/m^2" : " kN/m^2";
        // Spliced into the two strength formats below, since the size follows the unit: 25 MN/m^2
        // is 25000 kN/m^2, which needs no decimals but a wider field.
        const std::string strength = KEH == 0 ? "F7.0" : KEH == 1 ? "F7.2" : "F8.0";
        Lines show{"", ""};
        if (KEH == 0) {
            show.push_back(fields::line("(' BETONFESTIGKEITSKLASSE  Bn',I3)", {IBN}));
            show.push_back(" " + std::string(28, '='));
        } else {
            show.push_back(fields::line("(' BETONFESTIGKEITSKLASSE  B',I2)", {IBN}));
            show.push_back(" " + std::string(27, '='));
        }
        show.push_back(
            fields::line("(' Faktor bei der Bestimmung von Beta,P aus Beta,Wm :',F5.2)", {FBP}));
        show.push_back(" aus einem Unterprogramm entnommene vorhandene Werte :");
        show.push_back(fields::line("(' für    Bruchzustand    Beta,R  ='," + strength + ",A)",
                                    {w.BETR, unit}));
        show.push_back(fields::line("(' für Verformungszustand Beta,P  ='," + strength + ",A)",
                                    {w.BETP, unit}));
        show.push_back(fields::line("(' E-Modul im Zustand I Eb =',1P,E10.3,A)", {w.EB, unit}));
        // In the old standard GB is a shear modulus; DINNEU uses the same word for the ratio
        // alpha,i.
        show.push_back(fields::line("(' G-Modul im Zustand I Gb =',1P,E10.3,A)", {w.GB, unit}));
        // 0.85 is shown as a reduction of the moduli; 0, a negative value or exactly 1 reports no
        // reduction. A factor above 1 meets neither test and prints no line.
        if (FEM > 0.0f && FEM < 1.0f) {
            show.push_back(" Ein Dauerlasteinfluss bei den Moduln wird noch");
            show.push_back(fields::line("(' mit dem Faktor',F5.2,' berücksichtigt !')", {FEM}));
        } else if (FEM <= 0.0f || FEM == 1.0f) {
            show.push_back(" Ein Dauerlasteinfluss bei den Moduln wird nicht berücksichtigt !");
        }
        if (st.YJTV != 0) {
            // The unit picks the label and the decimals: 0.025 MN/m^3 and 25 kN/m^3 are the same
            // weight. Each piece continues a format opened before it and closed behind it, so it
            // carries no brackets of its own.
            const char* weight = KEH == 0   ? "7X,'Gewicht des Betons =',F6.3,' Mp/m^3'"
                                 : KEH == 1 ? "7X,'Eigenlast des Betons =',F8.5,' MN/m^3'"
                                            : "7X,'Eigenlast des Betons =',F7.2,' kN/m^3'";
            show.push_back(fields::line(std::string("(' Querdehnungszahl =',F5.2,") + weight + ")",
                                        {QZ, st.GBET}));
        } else {
            show.push_back(fields::line("(' Querdehnungszahl =',F5.2)", {QZ}));
        }
        // 1 reports no further reduction, and a value between 0 and 1 is shown as the factor; for
        // 0, negative values or values above 1 no line appears.
        if (st.FG0 == 1.0f) {
            show.push_back(" Keine weitere Abminderung des Schubmoduls Go im Zustand I");
        } else if (st.FG0 > 0.0f && st.FG0 < 1.0f) {
            show.push_back(fields::line(
                "(' Weitere Abminderung des Schubmoduls Go im Zustand I mit Faktor',F5.2)",
                {st.FG0}));
        }
        show.push_back("");
        show.push_back(" ZULÄSSIGE RANDVERZERRUNGEN");
        show.push_back(std::string(15, ' ') + "für Bruchzustand    für Verformungen");
        show.push_back(fields::line("(' Druckseite    EPSD =',1P,E10.2,'    EPSDU =',E10.2)",
                                    {d.EC2U, d.EC1U}));
        show.push_back(fields::line("(' Zugseite      EPSZ =',1P,E10.2,'    EPSZV =',E10.2)",
                                    {d.ES2U, d.ES1U}));
        show.push_back(
            fields::line("(' Maximum Druck EPS2 =',1P,E10.2,'    EPSDV =',E10.2)", {d.EC2, d.EC1}));
        show.push_back(fields::line("(' Beton auf Zug',21X,'EPSBZ =',1P,E10.2)", {d.ECT}));
        if (d.ECT > 1.0e-4f) {
            show.push_back("");
            show.push_back(tension_strain_warning());
        }
        // STW works by its sign as in DINNEU: -1 uses the parabola-rectangle for deformations too,
        // 1 uses the realistic law for the ultimate state too, and 0 prints no note.
        if (st.STW < 0.0f) {
            show.push_back("");
            show.push_back(" * ACHTUNG : Es wird auch für den Verformungszustand mit dem");
            show.push_back(" *           Parabel-Rechteck-Diagramm (Sigma,R) gerechnet");
        } else if (st.STW > 0.0f) {
            show.push_back("");
            show.push_back(" * ACHTUNG : Es wird auch für den Bruchzustand mit dem");
            show.push_back(" *           wirklichkeitsnahen Betonverhalten (Sigma,P) gerechnet");
        }
        show.push_back("");
        show.push_back(
            fields::line("(' Steuerzahl für E-Modul der Bewehrungen ERED =',F3.0)", {f.ERED}));
        show.push_back(" (0 => E-Modul bleibt unverändert (Normalfall);");
        show.push_back("  sonst wird E-Modul der Bewehrungen durch Sicherheitsbeiwert geteilt)");
        show.push_back("");
        input::say_lines(s, show);

        const std::string chapter = fields::line(
            "(' siehe Eingabe-Beschreibung Kap.',I2,',Nr.4  - Neueingabe :>')", {st.KPNR});
        if (correction_question(s)) {
            input::say_lines(s, banner());
            input::say_lines(
                s, Lines{"",
                         fields::line(KEH == 0 ? "(' Vorhandene Betonfestigkeitsklasse B',I3)"
                                               : "(' Vorhandene Betonfestigkeitsklasse B',I2)",
                                      {IBN}),
                         " " + std::string(38, '-')});
            // An empty answer keeps the class; any other must be one of the four.
            for (;;) {
                float v = 0.0f;
                // Read into v and not into BN, so a refused code cannot replace the valid class.
                // With classes 25 to 55, a typed 30 brings the list again, 35 is taken, and RETURN
                // leaves the loop with BN unchanged.
                class_prompt(s, v);
                if (v == 0.0f) break;
                if (known_class(s, v)) {
                    BN = v;
                    break;
                }
            }
            // The stored words are offered from here on, not the display defaults: a QDZ of 0
            // shows as 0.00, though the display above gave 0.20.
            correct(s,
                    {fields::line("(' Vorhandene Querdehnungszahl QDZ =',F5.2)", {st.QDZ}),
                     " wenn 0. Standardvorgabe = 0,2  - Neueingabe :>"},
                    st.QDZ);
            correct(s,
                    {fields::line("(' Vorhandener Dauerlastfaktor für Beta,r FBP =',F5.2)",
                                  {st.ALFA()}),
                     " wenn 0. Standardvorgabe = 0,7   -  Neueingabe :>"},
                    st.ALFA());
            correct(s,
                    {fields::line("(' Vorhandene Steuerzahl für Werkstoff STW =',F3.0)", {st.STW}),
                     chapter},
                    st.STW);
            correct(s,
                    {fields::line("(' Vorhandene Steuerzahl für E-Modul ERED =',F3.0)", {f.ERED}),
                     chapter},
                    f.ERED);
            correct(
                s,
                {fields::line("(' Vorhandener Dauerlastfaktor für E-Modul Zustand I FEM =',F5.2)",
                              {st.ALFM()}),
                 " wenn 0. und FBP<0.8 : Standardvorgabe = 0,85",
                 " wenn 0. und FBP>0.8 : Standardvorgabe = 1,0   -  Neueingabe :>"},
                st.ALFM());
            if (st.YJTV != 0) {
                correct(s,
                        {fields::line("(' Vorhandene Eigenlast GBET =',F10.5,1X,A,'/m^3')",
                                      {st.GBET, s.einh.NDK.str()}),
                         chapter},
                        st.GBET);
            }
            // text is placed between the quotes of a Fortran format, so it must not contain an
            // apostrophe. v is one of the local strains: its old value goes into the prompt first,
            // then the answer replaces it; 0 keeps standing for the default that second names.
            const auto strain = [&](const char* text, const char* second, float& v) {
                correct(s, {fields::line(std::string("('") + text + "',F10.5)", {v}), second}, v);
            };
            strain(" Vorhandene Grenzrandverzerrung Zugseite Bruchzustand EPSZ =",
                   " wenn 0. , Standardvorgabe = +0,005   -  Neueingabe :>", ES2U);
            strain(" Vorhandene Grenzrandverzerrung Druckseite Bruchzustand EPSD =",
                   " wenn 0. , Standardvorgabe = -0,0035  -  Neueingabe :>", EC2U);
            strain(" Vorhandene Grenzrandverzerrung Zugseite Verformungen EPSZV =",
                   " wenn 0. , Standardvorgabe = +0,005   -  Neueingabe :>", ES1U);
            strain(" Vorhandene Grenzrandverzerrung Druckseite Verformungen EPSDU =",
                   " wenn 0. , Standardvorgabe aus Tabelle  -  Neueingabe :>", EC1U);
            strain(" Vorhandene Verzerrung für Spannungsmaximum der Hyperbel EPSDV =",
                   " wenn 0. , Standardvorgabe = -0,0022  -  Neueingabe :>", EC1);
            strain(" Vorhandene Verzerrung am Übergang Parabel zu Rechteck EPSD2 =",
                   " wenn 0. , Standardvorgabe = -0,002  -  Neueingabe :>", EC2);
        }
        // The data set keeps its own strains; the class values served the display.
        d.ES2U = ES2U;
        // Written back with or without corrections, as known_class has overwritten DEHN. Unlike in
        // DINNEU, a new class does not reset the strains to 0; the data set's own or corrected
        // ones are kept.
        d.ES1U = ES1U;
        d.EC2U = EC2U;
        d.EC2 = EC2;
        d.EC1 = EC1;
        d.EC1U = EC1U;

        const auto factor_line = [](const char* label, float v) {
            return fields::line(
                std::string("('") + label + "',F5.2,' (wenn 0., voreingestellt 1.)')", {v});
        };
        input::say_lines(
            s, Lines{"", "", " Sicherheitsbeiwerte für Beton und Bewehrungen",
                     " " + std::string(46, '='), factor_line(" Beton       Bruchzustand =", f.SFBU),
                     factor_line(" Beton Verformungszustand =", f.SFBV),
                     factor_line("     schlaffe Bewehrung       Bruchzustand =", f.SFSU),
                     factor_line("     schlaffe Bewehrung Verformungszustand =", f.SFSV),
                     factor_line(" vorgespannte Bewehrung       Bruchzustand =", f.SFVU),
                     factor_line(" vorgespannte Bewehrung Verformungszustand =", f.SFVV)});
        if (correction_question(s)) {
            input::say_lines(s, banner());
            const char* tail = " wenn 0. , Standardvorgabe = 1,0   -  Neueingabe :>";
            const auto value = [](const char* text, float v) {
                return fields::line(std::string("('") + text + "',F5.2)", {v});
            };
            correct(s,
                    {value(" Vorhandener Sicherheitsbeiwert Bruchzustand Beton =", f.SFBU), tail},
                    f.SFBU);
            correct(s,
                    {value(" Vorhandener Sicherheitsbeiwert Verformungen Beton =", f.SFBV), tail},
                    f.SFBV);
            const char* head = " Vorhandener Sicherheitsbeiwert";
            correct(s, {head, value(" Bruchzustand NICHT VORGESPANNTE Bewehrung =", f.SFSU), tail},
                    f.SFSU);
            correct(s, {head, value(" Verformungen NICHT VORGESPANNTE Bewehrung =", f.SFSV), tail},
                    f.SFSV);
            correct(s, {head, value(" Bruchzustand VORGESPANNTE Bewehrung =", f.SFVU), tail},
                    f.SFVU);
            correct(s, {head, value(" Verformungen VORGESPANNTE Bewehrung =", f.SFVV), tail},
                    f.SFVV);
        }
    }

    // Steel data, steel kind 0 of the old standard.
    rec::DIMS& dm = s.dims;
    if (NEUNF > 0) {
        BSBAUS(s, NH, NEUNF, XFA, YFA, DE, XF, YF);
        // The reverse of the test in DINNEU: EMODUL runs if no bars were read, NSUP is 0 or NDE is
        // negative; otherwise EMODKR runs, which also takes the former bar count.
        if (s.bars_read <= 0 || NSUP == 0 || s.einaus.NDE < 0) {
            EMODUL(s, 0, dm.NFD, NEUNF, NN, EF, BETF, BFU);
        } else {
            int LA = 0;
            // NF is still the former count and NEUNF the new one; NF is replaced only after this
            // call.
            int NANZ = dm.NF;
            EMODKR(s, LA, dm.NFD, NANZ, NEUNF, NN, EF, BETF, BFU);
        }
    }
    // Outside the test, so a data set without bars stores 0 instead of the former count.
    dm.NF = NEUNF;
    if (NEUNV > 0) {
        // Tendons follow the same pattern with their own counts, and NV is likewise replaced last.
        // FAKCSR is not called, since this editor takes no creep coefficient.
        BVBAUS(s, NEUNV, XV, YV, FV, ZV);
        if (s.tendons_read <= 0 || NSUP == 0 || s.einaus.NDE < 0) {
            EMODUL(s, 0, dm.NVD, NEUNV, NZ, EV, BETV, BVU);
        } else {
            int LA = 0;
            int NANZ = dm.NV;
            EMODKR(s, LA, dm.NVD, NANZ, NEUNV, NZ, EV, BETV, BVU);
        }
    }
    dm.NV = NEUNV;
}
