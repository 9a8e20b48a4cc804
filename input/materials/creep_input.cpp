// Creep data in KRZA for the computed creep coefficient.
#include "input/materials/creep_input.hpp"

#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"

namespace {

using Lines = std::vector<std::string>;

// Separator line under a heading: one leading blank, then n times c, so rule(78) is 79 characters
// long.
std::string rule(int n, char c = '=') {
    return " " + std::string(static_cast<std::size_t>(n), c);
}

// Reads a whole number under I10; a number with a point is read again behind
// " Bitte Zahl OHNE PUNKT neu eingeben !! >".
int ask_whole(InputState& s, const Lines& prompt) {
    // Starts at 0 because the callers take 0 as "no change" or "no further correction". The number
    // itself is judged by the caller; here just its form is checked.
    int n = 0;
    input::ask_numbers(s, prompt, "(I10)", {&n}, {}, input::no_point_refusal());
    return n;
}

// Counterpart of ask_whole without a prompt, for places that have already printed their own
// message and " Bitte neu eingeben !! >".
int read_whole(InputState& s) {
    int n = 0;
    input::read_numbers(s, "(I10)", {&n}, {}, input::no_point_refusal());
    return n;
}

// The range message and the answer read again, until `ok` accepts it.
template <typename Ok>
int read_in_range(InputState& s, const std::string& message, Ok ok) {
    // Entered after a first answer has been refused, so the message comes before the first read.
    // The loop has no other way out than an accepted number; ok must therefore accept at least one
    // value, which g1_ok does because KSN is at least 1.
    for (;;) {
        input::say(s, message);
        s.console.prompt(" Bitte neu eingeben !! >");
        SCROLL();
        const int n = read_whole(s);
        if (ok(n)) return n;
    }
}

// A value shown as present (kept on RETURN, 0 or less) or asked anew with its
// default for 0 or less.
void present_or_new(InputState& s, float& value, const Lines& present, const Lines& fresh,
                    float fallback) {
    // The answer goes into a local first, so that a 0 or a negative number cannot overwrite a
    // stored value. With 80 stored, an answer of -5 leaves 80; with nothing stored, the same
    // answer gives the fallback.
    float a = 0.0f;
    if (value > 0.0f) {
        input::ask_numbers(s, present, "(F10.0)", {&a});
        if (a > 0.0f) value = a;
    } else {
        input::ask_numbers(s, fresh, "(F10.0)", {&a});
        value = a <= 0.0f ? fallback : a;
    }
}

// Just one of the two prompts is shown, depending on whether RH is already above 0, so the
// optional empty line has to be put in front of both. BETKS asks for that line, UHFB_KRI does not.
void humidity(InputState& s, bool empty_line) {
    rec::KRZA& k = s.krza;
    Lines present{fields::line("(' - vorhandene relative Luftfeuchte RH:',F4.0,'%')", {k.RH}),
                  "   nur <RETURN> heisst keine Änderung der Zahl", "   oder Neueingabe :>"};
    Lines fresh{" Eingabe der relativen Luftfeuchte RH",
                " Standardeingabe: für Innenräume 50%; für Außenbereich 80%",
                " Bei Eingabe von 0. oder nur <RETURN> wird RH=50. gesetzt.",
                " - relative Luftfeuchte RH in % eingeben :>"};
    if (empty_line) {
        present.insert(present.begin(), "");
        fresh.insert(fresh.begin(), "");
    }
    present_or_new(s, k.RH, present, fresh, 50.0f);
}

// Works like humidity, on TEND. The default of 25550 days is the 70 years named in the prompt, at
// 365 days each: 70 * 365 = 25550.
void end_age(InputState& s, bool empty_line) {
    rec::KRZA& k = s.krza;
    Lines present{
        fields::line("(' - vorhandenes Betonalter am Endzeitpunkt:',F8.0,' Tage')", {k.TEND}),
        "   nur <RETURN> heißt keine Änderung der Zahl", "   oder Neueingabe :>"};
    Lines fresh{" Eingabe für das Betonalter t am Endzeitpunkt",
                " (Für t=unendlich können laut DIN 70 Jahre=25550 Tage angesetzt werden.)",
                " Bei Eingabe von 0. oder nur <RETURN> wird t=25550. gesetzt.",
                " - Betonalter t am Endzeitpunkt in Tagen eingeben :>"};
    if (empty_line) {
        present.insert(present.begin(), "");
        fresh.insert(fresh.begin(), "");
    }
    present_or_new(s, k.TEND, present, fresh, 25550.0f);
}

// One character of the answer; an empty answer reads as a blank.
std::string one_character(InputState& s) {
    // Turning an empty answer into a blank gives cement a single value to test for "nothing
    // entered". UHFB_KRI must tell an empty answer from a typed blank and therefore calls
    // first_character itself.
    const std::string c = input::first_character(input::answer(s));
    return c.empty() ? std::string(" ") : c;
}

// Accepts capitals only; cement converts small letters before its final test. Since ZK also holds
// the heat-treatment mark of UHFB_KRI, a W left there is no class, and cement then asks as for a
// new entry.
bool cement_class(const rec::KRZA& k) {
    return k.ZK == "S" || k.ZK == "N" || k.ZK == "R";
}

// Both branches merely put a character into ZK; the loop at the end is what guarantees that S, N
// or R stands there on return.
void cement(InputState& s) {
    rec::KRZA& k = s.krza;
    if (cement_class(k)) {
        input::ask(s, {" - vorhandene Zementklasse: " + k.ZK.str(),
                       "   nur <RETURN> heisst keine Änderung",
                       "   oder Neueingabe S,N oder R eingeben :>"});
        const std::string c = one_character(s);
        // A blank keeps the stored class. Another character replaces it at once, before it is
        // checked, so after a wrong letter the old class is gone and RETURN no longer brings it
        // back.
        if (c != " ") k.ZK = c;
    } else {
        input::ask(s, {"", " Auswirkung der Zementart auf die Kriechzahl des Betons",
                       " Folgende Zementklassen sind möglich:",
                       "   Klasse S für langsam erhärtende Zemente (Slowly)",
                       "   Klasse N für normal erhärtende Zemente (Normally)",
                       "   Klasse R für schnell erhärtende Zemente (Rapidly)",
                       "   Hinweis: Klasse N hat keine Auswirkungen !",
                       " - Zementklasse S,N oder R eingeben :>"});
        k.ZK = one_character(s);
    }
    // Small letters are raised first, so s, n and r pass the test. A blank fails it, which means
    // that RETURN on a new entry leads to the question again; no default class is set.
    for (;;) {
        if (k.ZK == "s") k.ZK = "S";
        if (k.ZK == "n") k.ZK = "N";
        if (k.ZK == "r") k.ZK = "R";
        if (cement_class(k)) return;
        input::say(s, " ***> falsche Eingabe;nur S,N oder R erlaubt !!!");
        input::ask(s, {"", " - Zementklasse S,N oder R eingeben :>"});
        k.ZK = one_character(s);
    }
}

Lines interval_prompt(int i) {
    // The answer is a pair, temperature first and duration second, read under (2F10.0) straight
    // into TC(i) and DTC(i).
    return {" - Temperatur in Grad Celsius zwischen 0 und 80",
            fields::line("('   und Zeitraum in Tagen für Intervall',I2,' eingeben :>')", {i})};
}

void interval_table(InputState& s) {
    // Shows all five intervals, unused ones as zeros. The 27 blanks and the label make 44
    // characters, the same as the texts of the two formats below, so each interval number stands
    // above the units digit of its F6.0 column. A change to one text needs the same change in the
    // others.
    fields::Values tc, dtc;
    fields::append(tc, s.krza.TC, 1, 5);
    fields::append(dtc, s.krza.DTC, 1, 5);
    input::say(s, std::string(27, ' ') + "Intervallnummer :    1     2     3     4     5");
    input::say(s, fields::line("(' vorhandene Temperaturen T in Grad Celsius :',5F6.0)", tc));
    input::say(s, fields::line("(' vorhandene Zeiträume dt in Tagen ........ :',5F6.0)", dtc));
}

// Shared by the correction loops of BETKS and UHFB_KRI; in both an answer of 0 ends the
// corrections.
const Lines kMoreCorrections{"", " Weitere Korrektur ?",
                             " Nur <RETURN> = NEIN, oder Nummer des Intervalls angeben --:>"};

}  // namespace

// The order of the questions matters: the intervals fix KSN, KSN limits the start K1 of g1, and K1
// and KSN together limit the start K2 of g2.
void BETKS(InputState& s) {
    rec::KRZA& k = s.krza;
    input::say_lines(
        s, Lines{"",
                 " Einlesen der erforderlichen Werte  für die Berechnung der Kriechzahl "
                 "phi(t,t0)",
                 " nach DIN EN 1992-1-1/NA:2011-01,Anhang B, oder DIN 1045-1:2008-08", rule(78)});
    humidity(s, true);
    end_age(s, true);
    cement(s);
    input::say_lines(s,
                     Lines{"", " Auswirkung von Temperaturen auf die Aushärtung des Betons",
                           " durch Anpassung des Betonalters:",
                           " Hinweis: Eine Temperatur von 20 Grad hat keine Auswirkung !",
                           "          Eingegebene Tage sind dann das tatsächliche Betonalter !"});

    // Both branches below leave KSN at 1 or more, even when no duration was entered. The range
    // checks for K1 rely on this.
    int KSN = 0;  // number of intervals in use
    // K1 and K2 serve as the mark of earlier data: a completed entry leaves K1 at 1 or more, while
    // K2 may be 0. Without the mark the intervals are cleared and asked anew.
    if (k.K1 + k.K2 > 0) {
        interval_table(s);
        int i = ask_whole(s, {"", " Sollen die vorstehenden Daten korrigiert werden?",
                              " Nur <RETURN> = NEIN, oder Nummer des Intervalls angeben --:>"});
        // A number outside 1 to 5 ends the corrections just as 0 does, which also keeps the index
        // within the five intervals.
        while (i >= 1 && i <= 5) {
            input::ask_numbers(s, interval_prompt(i), "(2F10.0)", {&k.TC(i), &k.DTC(i)});
            i = ask_whole(s, kMoreCorrections);
        }
        // The highest interval with a duration; one interval when none has one.
        KSN = 1;
        // Runs through all five without stopping at a gap. Durations of 3, 0 and 7 days give KSN =
        // 3, so the empty second interval still counts as one in use.
        for (int j = 1; j <= 5; ++j)
            if (k.DTC(j) != 0.0f) KSN = j;
    } else {
        // Cleared beforehand because the entry may stop early: the intervals not reached must show
        // as zeros in the table and must not raise KSN when the data are corrected later.
        for (int j = 1; j <= 5; ++j) {
            k.TC(j) = 0.0f;
            k.DTC(j) = 0.0f;
        }
        input::say_lines(s, Lines{" Es können im folgenden bis zu 5 Intervalle mit den",
                                  " zugehörenden Temperaturen und Zeiträumen eingegeben werden.",
                                  " Die Eingabe einer negativen Zahl beendet den Eingabevorgang."});
        for (int j = 1; j <= 5; ++j) {
            input::ask_numbers(s, interval_prompt(j), "(2F10.0)", {&k.TC(j), &k.DTC(j)});
            // An interval counts with a temperature of 0 or more and a duration above 0. Entering
            // 20/3, 40/2 and then -1 leaves KSN = 2.
            if (k.TC(j) >= 0.0f && k.DTC(j) > 0.0f) {
                KSN = j;
                continue;
            }
            // The closing answer was read straight into the fields, so its negative temperature
            // and its duration are removed again before the overview is shown.
            if (k.TC(j) < 0.0f) k.TC(j) = 0.0f;
            k.DTC(j) = 0.0f;
            // When the very first answer ends the entry, one interval of zero duration remains, so
            // that g1 still has an interval to start after. Later on KSN already holds j - 1.
            if (j == 1) KSN = 1;
            break;
        }
    }
    input::say_lines(
        s, Lines{"", " Überblick über die soeben eingegeben Temperaturen und Zeiträume:"});
    interval_table(s);

    // Start of the dead load g1: the end of an interval in use.
    const auto g1_ok = [&](int n) { return n >= 1 && n <= KSN; };
    // Built once here, since KSN no longer changes from this point on.
    const std::string g1_message =
        fields::line("(' Eingabezahl muß gleich 1 oder darf höchstens',I2,' sein !')", {KSN});
    if (k.K1 > 0) {
        const int n = ask_whole(
            s, {"",
                fields::line(
                    "(' - Belastungsbeginn für ständige Last g1(Eigenlast) nach Intervall:',I2)",
                    {k.K1}),
                "   nur <RETURN> heisst keine Änderung der Zahl oder Neueingabe :>"});
        // RETURN arrives as 0, fails g1_ok and so keeps the stored K1, provided that it still
        // fits. If K1 was 4 and the corrections leave KSN = 3, a new number is demanded.
        if (g1_ok(n)) {
            k.K1 = n;
        } else if (!g1_ok(k.K1)) {
            // A kept start beyond the intervals left would leave no start for g2.
            k.K1 = read_in_range(s, g1_message, g1_ok);
        }
    } else {
        k.K1 = ask_whole(s, {" - für ständige Last g1(Eigenlast) :",
                             "   Nummer des Zeitintervalls, an dessen Ende",
                             "   der Belastungsbeginn erfolgt, eingeben :>"});
        if (!g1_ok(k.K1)) k.K1 = read_in_range(s, g1_message, g1_ok);
    }

    // g2 has to start after a later interval than g1. With K1 = KSN none is left, and K2 = 0
    // records that there is no start for g2. Past this point K1 < KSN holds, so g2_ok accepts at
    // least KSN and the loops below can end.
    if (k.K1 == KSN) {
        input::say_lines(
            s, Lines{"", " *> Kein Zeitintervall für ständige Last g2 mehr möglich !", ""});
        k.K2 = 0;
        return;
    }

    // Start of the further permanent load g2: K1 < K2 <= KSN.
    const auto g2_ok = [&](int n) { return n > k.K1 && n <= KSN; };
    const std::string g2_message = fields::line(
        "(' Eingabezahl muß größer',I2,' und kleiner oder gleich',I2,' sein !')", {k.K1, KSN});
    if (k.K2 > 0) {
        int n = ask_whole(
            s, {"",
                fields::line("(' - Belastungsbeginn für ständige Last g2 nach Intervall:',I2)",
                             {k.K2}),
                "   nur <RETURN> heisst keine Änderung der Zahl oder Neueingabe :>"});
        for (;;) {
            // RETURN is accepted only while the stored K2 still lies behind K1 and within KSN.
            // With K1 = 2, KSN = 4 and a stored K2 = 2 it is refused, and 3 or 4 must be entered.
            if (n == 0 && g2_ok(k.K2)) return;
            if (n != 0 && g2_ok(n)) {
                k.K2 = n;
                return;
            }
            input::say(s, g2_message);
            s.console.prompt(" Bitte neu eingeben !! >");
            SCROLL();
            n = read_whole(s);
        }
    }
    // The last interval is stored as the proposal before asking. It is valid because K1 < KSN, so
    // RETURN can leave the loop below without a further check.
    k.K2 = KSN;
    int n = ask_whole(
        s, {" - für ständige Last g2 :",
            fields::line("('   Nummer des Zeitintervalls, an dessen Ende der Belastungsbeginn "
                         "erfolgt, ist:',I2)",
                         {KSN}),
            "   Soll dies geändert werden ?",
            "   Nur <RETURN> heißt keine Änderung oder Nummer eingeben :>"});
    for (;;) {
        if (n == 0) return;
        if (g2_ok(n)) {
            k.K2 = n;
            return;
        }
        input::say(s, g2_message);
        s.console.prompt(" Bitte neu eingeben !! >");
        SCROLL();
        n = read_whole(s);
    }
}

// The guideline's words have their own names in its text: the strengths FCMT are
// the words TC, the days TFCM the words DTC, and the heat-treatment mark WB the
// word ZK of KRZA.
void UHFB_KRI(InputState& s) {
    rec::KRZA& k = s.krza;
    // A first strength other than 0 marks data as present. The same test further down chooses
    // between correcting and entering anew; here it just limits the heading to a new entry.
    if (k.TC(1) == 0.0f) {
        input::say_lines(
            s, Lines{"",
                     " Einlesen der erforderlichen Werte für die Berechnung der Kriechzahl "
                     "phi(t,t0)",
                     " nach DAfStb-Richtlinie Ultrahochfester Beton, 2022", rule(77)});
    }
    input::say_lines(s,
                     Lines{"", " Auswirkung einer Wärmebehandlung auf die Kriechzahl des Betons"});
    // A blank in ZK means no heat treatment, any other character means that there is one. The
    // prompt offers the opposite of the present state, and RETURN keeps that state.
    if (k.ZK == " ") {
        input::ask(
            s, {" - vorgegeben: KEINE Wärmebehandlung!", "   nur <RETURN> heisst keine Änderung",
                "   oder Neueingabe w oder W für Wärmebehandlung eingeben :>"});
        const std::string c = input::first_character(input::answer(s));
        if (!c.empty() && c != " ") k.ZK = c;
    } else {
        input::ask(s, {" - vorgegeben: Wärmebehandlung vorhanden!",
                       "   nur <RETURN> heisst keine Änderung",
                       "   oder Neueingabe Leerzeichen eingeben :>"});
        // An empty answer keeps the mark; only a typed blank removes it.
        const std::string c = input::first_character(input::answer(s));
        if (c == " ") k.ZK = " ";
    }
    // RH and TEND are the same words that BETKS fills, with the same defaults of 50 % and 25550
    // days.
    humidity(s, false);
    end_age(s, false);

    if (k.TC(1) != 0.0f) {
        input::say_lines(s, Lines{"", " Festigkeiten und Tag des Belastungsbeginns für den Beton",
                                  std::string(28, ' ') + "Belastung:  g_k1  g_k2",
                                  fields::line("(' vorhandene Festigkeit f_cm in N/mm^2:',2F6.0)",
                                               {k.TC(1), k.TC(2)}),
                                  fields::line("(' Tag des Belastungsbeginns ......... :',2F6.0)",
                                               {k.DTC(1), k.DTC(2)})});
        int i = ask_whole(s, {"", " Sollen die vorstehenden Daten korrigiert werden?",
                              " Nur <RETURN> = NEIN, oder Nummer des Intervalls angeben --:>"});
        // Unlike the loop in BETKS, only 0 ends this one. A number other than 1 or 2 changes
        // nothing and brings the question again, since just two loads are kept here.
        while (i != 0) {
            if (i == 1 || i == 2) {
                input::ask_numbers(
                    s, {" - Festigkeit in N/mm^2 und Tag des Belastungsbeginns eingeben :>"},
                    "(2F10.0)", {&k.TC(i), &k.DTC(i)});
            }
            i = ask_whole(s, kMoreCorrections);
        }
    } else {
        // All five places are cleared although two are used: BETKS keeps its intervals in the same
        // words, and only TC(1) is known to be 0 here.
        for (int j = 1; j <= 5; ++j) {
            k.TC(j) = 0.0f;
            k.DTC(j) = 0.0f;
        }
        input::say_lines(s, Lines{"", " Eingabe der zugehörenden Festigkeit und Belastungsbeginn",
                                  " für die Eigenlast und die ständige Last:"});
        // The strength entered for g_k1 also becomes the mark of present data: if it stays 0, the
        // next call clears both pairs and asks for them again.
        input::ask_numbers(s,
                           {" - Festigkeit in N/mm^2 und Tag des Belastungsbeginns",
                            "   für die Eigenlast g_k1 eingeben :>"},
                           "(2F10.0)", {&k.TC(1), &k.DTC(1)});
        input::ask_numbers(s,
                           {" - Festigkeit in N/mm^2 und Tag des Belastungsbeginns",
                            "   für die ständige Last g_k2 eingeben :>"},
                           "(2F10.0)", {&k.TC(2), &k.DTC(2)});
    }
    // Reached from both branches, so the values are shown as they now stand after corrections as
    // well as after a new entry.
    input::say_lines(s, Lines{"", " Überblick über die soeben eingegeben Festigkeiten und Tage:",
                              std::string(30, ' ') + "Belastung:  g_k1  g_k2",
                              fields::line("(' vorhandene Festigkeiten f_cm in N/mm^2:',2F6.0)",
                                           {k.TC(1), k.TC(2)}),
                              fields::line("(' Belastungsbeginn am Tag ............. :',2F6.0)",
                                           {k.DTC(1), k.DTC(2)})});
}
