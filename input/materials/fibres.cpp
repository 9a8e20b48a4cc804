// Fibre data (class of the fibre reinforcement and eight factors) and prestress loss.
#include "input/materials/fibres.hpp"

#include <array>
#include <string>
#include <vector>

#include "input/core/dialogue.hpp"
#include "platform/numeric.hpp"

namespace {

using Lines = std::vector<std::string>;

// Performance classes of the fibre reinforcement, times ten, and as listed.
constexpr std::array<int, 9> kLTB4{45, 50, 55, 60, 65, 70, 80, 90, 100};
// The entries stand in the same order as in kLTB4, so a class added to one table needs its partner
// in the other. Every text is four characters wide, which keeps the printed row aligned. UHFB_DAT
// addresses the last entry as index 8 and has to follow when the count changes.
constexpr std::array<const char*, 9> kTBR4{" 4.5", " 5.0", " 5.5", " 6.0", " 6.5",
                                           " 7.0", " 8.0", " 9.0", "10.0"};

// Compares in tenths as whole numbers, so the test does not depend on how a decimal fraction is
// held in binary: 4.5 gives 45 and is found, 7.5 gives 75 and is refused. An input of 4.52 also
// rounds to 45 and passes, and the caller then stores 4.52, not 4.5. Zero is not in the table, so
// an empty answer is refused too.
bool fibre_class(float FLK) {
    const int c = nint(10.0f * FLK);
    for (int k : kLTB4)
        if (k == c) return true;
    return false;
}

// The prompt is taken by value because the input line is appended to it here. No range test is
// handed over: a 0 is stored as 0 and stands for the default named in the prompt, which is not
// filled in at this point.
void ask_factor(InputState& s, Lines prompt, float& value) {
    prompt.push_back(" Eingabe:>");
    input::ask_numbers(s, prompt, "(F10.0)", {&value});
}

}  // namespace

// The sign of FLK decides between two separate paths. A class that is already there leads to a
// pure display that changes neither record; a negative one leads to the questions, which fill FASR
// and UHFB one after the other.
void UHFB_DAT(InputState& s) {
    rec::FASR& f = s.fasr;
    rec::UHFB& u = s.uhfb;
    // The rounded value is tested, so a small negative remainder such as -0.4 still counts as 0
    // and is shown, while -1 leads to the questions.
    if (nint(f.FLK) >= 0) {
        // Three columns hold 9.0, but 10.0 needs four. The choice uses the rounded class, so a
        // value such as 9.97, which prints as 10.0 with one decimal, also gets the wider field.
        const char* cls = nint(f.FLK) < 10 ? "F3.1" : "F4.1";
        input::say_lines(
            s,
            Lines{
                fields::line(std::string("(' - Leistungsklasse der Stahlfaserbewehrung nach "
                                         "Tabelle R.4: L',") +
                                 cls + ")",
                             {f.FLK}),
                fields::line("(' - Beiwert für den Faseranteil bei der Querkraft-Tragfähigkeit: "
                             "alfa_V =',F6.3)",
                             {u.ALFV}),
                fields::line("(' - Beiwert für den Faseranteil bei der Torsions-Tragfähigkeit : "
                             "alfa_T =',F6.3)",
                             {u.ALFT}),
                " - Beiwert zur Berücksichtigung von Langzeitauswirkungen",
                fields::line("('   auf die zentrische Nachrisszugfestigkeit: alfa_cf =',F5.2)",
                             {f.ALFACF}),
                "   (Wenn Beiwert=0., wird mit alfa_cf = 0,85 gerechnet.)",
                " - Teilsicherheitsfaktor für die Nachrisszugfestigkeit",
                fields::line(
                    "('   von stahlfaserbewehrtem UHFB nach Tabelle R.1: gamma_CF =',F5.2)",
                    {f.GAMACF}),
                "   (Wenn Faktor=0., wird mit gamma_CF = 1,50 gerechnet.)",
                fields::line(
                    "(' - Beiwert zur Berücksichtigung der Faserorientierung: kappa_F =',F5.2)",
                    {f.FKAP}),
                "   (Wenn kappa_F=0., wird mit kappa_F = 2/3 gerechnet.)",
                " - Beiwert zur Ermittlung des Grundwerts",
                fields::line("('   der zentrischen Nachrisszugfestigkeit: beta =',F5.2)", {f.BETA}),
                "   (Wenn beta=0., wird mit beta = 0,37 gerechnet.)",
                " - Beiwert eta_F bei der Berechnung des Beitrags der Fasern V_Rd,f",
                fields::line("('   zum Querkraftwiderstand V_Rd: eta_F =',F5.2)", {u.ETAF}),
                "   (Wenn eta_F=0., wird mit eta_F = 0,7 gerechnet.)",
                " - Beiwert zur Bestimmung der effektiven Festigkeit f_cftd,M+N für den",
                fields::line("('   Spannungsblock der Fasern beim Nachweis des GZT (Bild R.2): "
                             "Beiwert =',F5.2)",
                             {u.FCMN}),
                "   (Wenn Beiwert=0., wird mit Beiwert = 0,95 gerechnet.)",
                " - Grenzwert der Rissöffnung bei der Bestimmung",
                fields::line("('   der Biegetragfähigkeit von Querschnitten: w_u =',F5.2)", {u.WU}),
                "   (Wenn w_u=0., wird mit w_u = 0,4 mm gerechnet.)"});
        // Leaving here keeps the stored factors as they are, zeros included; the notes in the
        // display tell which default a zero stands for.
        return;
    }

    // Builds one row of the table: five blanks, eight entries with two blanks before them, and the
    // last with three, which sets 10.0 a little apart. That makes 5 + 8 * 6 + 7 = 60 columns.
    std::string list = std::string(5, ' ');
    for (int i = 0; i < 8; ++i) list += std::string("  ") + kTBR4[static_cast<std::size_t>(i)];
    list += std::string("   ") + kTBR4[8];
    input::say_lines(s, Lines{"", " >>>> Weitere Angaben für UHFB:",
                              " Leistungsklassen für Stahlfaserbewehrung nach Tabelle R.4:", list});
    // The class is read into a local variable and reaches the record after the question has
    // accepted it. The test captures the same variable by reference, so it sees the number just
    // read.
    float FLK = 0.0f;
    input::ask_numbers(s, {" - Leistungsklasse eingeben:>"}, "(F10.0)", {&FLK},
                       [&] { return fibre_class(FLK); },
                       {{" Falsche Angabe - Bitte neu !!"}, false, true, false});
    f.FLK = FLK;
    input::ask_numbers(s,
                       {" - 2 Beiwerte alfa_V und alfa_T für den Faseranteil",
                        "   bei der Querkraft- und Torsions-Tragfähigkeit",
                        "   (Die Summe beider Beiwerte darf höchstens Eins sein!)", " Eingabe:>"},
                       "(2F10.0)", {&u.ALFV, &u.ALFT});
    // From here on the factors go straight into the records through ask_factor. The order of the
    // questions is the order of the lines in an input session, so moving one changes what a
    // prepared sequence of answers means.
    ask_factor(s,
               {" - Beiwert eta_F bei der Berechnung des Beitrags der Fasern V_Rd,f",
                "   zum Querkraftwiderstand V_Rd",
                "   (Bei Eingabe von 0. oder <RETURN>, wird mit eta_F = 0,7 gerechnet.)"},
               u.ETAF);
    ask_factor(s,
               {" - Beiwert alfa_cf zur Berücksichtigung von Langzeitauswirkungen",
                "   auf die zentrische Nachrisszugfestigkeit",
                "   (Bei Eingabe von 0. oder <RETURN>, wird mit alfa_cf = 0,85 gerechnet.)"},
               f.ALFACF);
    ask_factor(s,
               {" - Teilsicherheitsfaktor gamma_CF für die Nachrisszugfestigkeit",
                "   von stahlfaserbewehrtem UHFB nach Tabelle R.1 eingeben",
                "   (Bei Eingabe von 0. oder <RETURN>, wird mit gamma_CF = 1,50 gerechnet.)"},
               f.GAMACF);
    ask_factor(s,
               {" - Beiwert kappa_F zur Berücksichtigung der Faserorientierung",
                "   (Bei Eingabe von 0. oder <RETURN>, wird mit kappa_F = 2/3 gerechnet.)"},
               f.FKAP);
    ask_factor(s,
               {" - Beiwert beta zur Ermittlung des Grundwerts",
                "   der zentrischen Nachrisszugfestigkeit",
                "   (Bei Eingabe von 0. oder <RETURN>, wird mit beta = 0,37 gerechnet.)"},
               f.BETA);
    ask_factor(s,
               {" - Beiwert zur Bestimmung der effektiven Festigkeit f_cftd,M+N für den",
                "   Spannungsblock der Fasern beim Nachweis des GZT nach Bild R.2",
                "   (Bei Eingabe von 0. oder <RETURN>, wird mit Beiwert 0,95 gerechnet.)"},
               u.FCMN);
    ask_factor(s,
               {" - Grenzwert w_u der Rissöffnung bei der Bestimmung",
                "   der Biegetragfähigkeit von Querschnitten in [mm]",
                "   (Bei Eingabe von 0. oder <RETURN>, wird mit w_u = 0,4 mm gerechnet.)"},
               u.WU);
}

// Zero in FCSR means that no loss has been given yet. In that case a number must be entered;
// otherwise the present one is shown and may be kept.
void FAKCSR(InputState& s, float& FCSR) {
    const input::Refusal refusal{{" ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***",
                                  "      Die Zahl muss zwischen Null und Eins liegen !!"},
                                 true,
                                 true,
                                 false};
    // The answer goes into v first, so a refused number never reaches FCSR.
    float v = 0.0f;
    if (FCSR == 0.0f) {
        // Both limits are excluded, and because an empty answer reads as 0 it is refused here:
        // there is no earlier value to fall back on.
        input::ask_numbers(
            s,
            {"", " Berücksichtigten Spannkraftverlust eingeben.",
             fields::line("('  (siehe Eingabe-Beschreibung Kap.',I2,', Nr.8) - Eingabe :>')",
                          {s.steu.KPNR})},
            "(F10.0)", {&v}, [&] { return v > 0.0f && v < 1.0f; }, refusal);
        FCSR = v;
        return;
    }
    // Here 0 passes the test as well, since it is what RETURN alone delivers and means no change.
    // A value of 0.15 is taken, 1.0 is refused.
    input::ask_numbers(
        s,
        {fields::line("(' Der berücksichtigte Spannkraftverlust beträgt:',F11.8)", {FCSR}),
         " Nur <RETURN> heißt keine Änderung der Zahl", " oder Neueingabe :>"},
        "(F10.0)", {&v}, [&] { return v == 0.0f || (v > 0.0f && v < 1.0f); }, refusal);
    // Without this condition RETURN would overwrite the present loss with 0 and the next call
    // would treat it as not given.
    if (v != 0.0f) FCSR = v;
}
