// Group dialogues of the steel values of bars and tendons.
#include "input/materials/steel_groups.hpp"

#include <functional>
#include <string>
#include <vector>

#include "analysis/core/scroll.hpp"
#include "analysis/core/value_bounds.hpp"
#include "input/core/dialogue.hpp"

namespace {

using Lines = std::vector<std::string>;

// Headings and the table of present values go to unit NDA; questions and refusals use the input::
// helpers instead.
void to_nda(InputState& s, const Lines& lines) {
    s.units.write(s.einaus.NDA, lines);
}

// Text of the force unit, to which the prompts and the table append "/m^2" to name a stress.
std::string unit(InputState& s) {
    return s.einh.NDK.str();
}

// What a kind of steel asks per group: the lines of the range prompt before its
// RETURN line, the values prompt of a group ending at `last`, and how the values
// read are checked and stored.
struct GroupKind {
    // group_loop copies these lines for each group, because the RETURN line added to them changes
    // with the first bar still open.
    Lines range;
    // A function and not fixed text, because `last` is known only after the range question has
    // been answered.
    std::function<Lines(int last)> values;
    bool three = false;  // E, yield and tensile strength, else two values
    // Passed to ask_numbers together with the check, so that each kind of steel names its own
    // quantities when values are refused.
    input::Refusal refusal;
    // Checks the values read (and may put in standard values); false refuses them.
    std::function<bool(float& e, float& b, float& u)> accept;
    // Stores the accepted values of group J.
    std::function<void(int J, float e, float b, float u)> store;
};

// Wraps the lines with one fixed set of flags, so that the refusals of all kinds of steel behave
// alike.
input::Refusal message(const Lines& lines) {
    return {lines, true, true, false};
}

// The group loop: group J runs from the end of group J-1 plus 1 to the number
// typed; the last group ends at `count`.
void group_loop(InputState& s, int count, int NDD, Span1<int> NZ, const GroupKind& kind) {
    // Last bar of the group before; 0 lets the first group begin at bar 1. With count = 10 and the
    // answers 4 and RETURN, the groups are 1-4 and 5-10, so NZ(1) = 4 and NZ(2) = 10.
    int previous = 0;
    for (int J = 1;; ++J) {
        const int first = previous + 1;
        Lines prompt = kind.range;
        prompt.push_back(fields::line(
            "(' (Bei <RETURN> erhalten die Bewehrungsstäbe',I3,' -',I3,' die gleichen Werte) :>')",
            {first, count}));
        int last = 0;
        // Repeats only the range question until the number is usable; J and `first` stay as they
        // are, so a typing error costs no group.
        for (;;) {
            input::ask(s, prompt);
            const std::string line = input::answer(s);
            int n = 0;
            // A negative result means the line could not be read as an integer. n starts at 0, the
            // value that later stands for "up to the last bar".
            if (fields::read_line(line, "(I10)", {&n}) < 0) {
                input::say_lines(
                    s, Lines{"", " ***> Fehlerhafte Eingabe der Stabnummern !",
                             "      Nur ganze Zahlen erlaubt - Bitte neu eingeben !! <***"});
                continue;
            }
            if (n > 0 && n < first) {
                // A group must hold at least one bar, so that the group ends rise.
                input::say_lines(s, Lines{"", " ***> Bewehrungsstab-Nummer falsch !!"});
                continue;
            }
            // Zero, a negative number or one beyond `count` all mean the rest of the bars. With
            // count = 10, an answer of 12 gives last = 10 and so ends the dialogue.
            last = n <= 0 || n > count ? count : n;
            break;
        }
        // NDD is the number of groups the arrays can hold. The test has to come before NZ(J) and
        // kind.store write to entry J.
        if (J > NDD) platform::throw_bad_index("steel groups", J, NDD);
        // Reset for each group, so that no value of the group before can pass as an answer to this
        // one. For kinds with two values u stays 0.
        float e = 0.0f, b = 0.0f, u = 0.0f;
        fields::Targets targets{&e, &b};
        // The number of targets must agree with the format chosen below: three fields with
        // `three`, else two.
        if (kind.three) targets.emplace_back(&u);
        // kind.accept runs first because it may fill in standard values; yield_strain_finite then
        // tests the values that will really be stored, and is reached only if accept agreed.
        input::ask_numbers(
            s, kind.values(last), kind.three ? "(3F20.0)" : "(2F20.0)", targets,
            [&] { return kind.accept(e, b, u) && yield_strain_finite(e, b); }, kind.refusal);
        // The group end is written only once the values are accepted, and under the same index J
        // as the values, so that NZ(J) and the stored strengths belong together.
        NZ(J) = last;
        kind.store(J, e, b, u);
        if (last >= count) return;
        previous = last;
    }
}

const Lines kThreeValuesMessage{" ***> Fehlerhafte Eingabe bei E-Modul, Fliess-",
                                "      oder Bruchspannung - Bitte neu eingeben !! <***"};

// Written as "greater than zero", so that zero, negative and NaN values all fail.
bool all_positive(float e, float b, float u) {
    return e > 0.0f && b > 0.0f && u > 0.0f;
}

// Symbol of the characteristic stress for the two-value form. The leading blank is needed because
// callers join it directly to the text before it.
std::string fur(int LA) {
    return LA == 1 ? " fyk" : " fpk";
}

}  // namespace

// First entry of the steel values. LA picks the kind: 0 asks for modulus and yield stress, 1 for
// three values with standard values on RETURN, 2 or -2 for three values without them, and any
// other value for modulus and fyk. The results are stored per group and not per bar: EMOD(J),
// BETS(J) and BETU(J) hold for the bars after NZ(J-1) up to NZ(J).
void EMODUL(InputState& s, int LA, int NDD, int NANZ, Span1<int> NZ, Span1<float> EMOD,
            Span1<float> BETS, Span1<float> BETU) {
    Lines head;
    if (NANZ > 1) {
        head = {"",
                fields::line("(' Werkstoffeigenschaften der Bewehrung für',I3,' Stäbe')", {NANZ})};
    } else if (NANZ == 1) {
        head = {"", " Werkstoffeigenschaften des einen Bewehrungsstabes"};
    }
    const Lines rest{
        " " + std::string(49, '='),
        fields::line("('  (siehe Eingabe-Beschreibung Kap.',I2,',nach Punkt 8.)')", {s.steu.KPNR}),
        "", " ***> Die Eingabe von E-Modul und Spannungen",
        "      kann auch im E-Format erfolgen.        <***"};
    head.insert(head.end(), rest.begin(), rest.end());
    to_nda(s, head);

    const std::string u = unit(s);
    // Common store of all kinds; those with two values pass 0 for the tensile strength, so BETU(J)
    // never keeps an older number. The captures by reference hold because group_loop uses them
    // only during this call.
    const auto store3 = [&](int J, float e, float b, float t) {
        EMOD(J) = e;
        BETS(J) = b;
        BETU(J) = t;
    };
    GroupKind kind;
    if (LA == 0) {
        kind.range = {" Nr. des Bewehrungsstabes, bis zu dem Elastizitätsmodul",
                      " und Fliess-Spannung gelten sollen, eingeben."};
        kind.values = [u](int last) {
            return Lines{
                fields::line("(' bis Nr.',I3,'   E-Modul und Fliess-Spannung (Beta,s)')", {last}),
                std::string(14, ' ') + "in [" + u + "/m^2] :>"};
        };
        kind.refusal = message({" ***> Fehlerhafte Eingabe bei E-Modul oder",
                                "      Fliess-Spannung - Bitte neu eingeben !! <***"});
        kind.accept = [](float& e, float& b, float&) { return e > 0.0f && b > 0.0f; };
        kind.store = [&](int J, float e, float b, float) { store3(J, e, b, 0.0f); };
    } else if (LA == 1) {
        kind.range = {" Nr. des Bewehrungsstabes, bis zu dem Elastizitätsmodul,",
                      " Streckgrenze und Zugfestigkeit gelten sollen, eingeben ."};
        kind.values = [u](int last) {
            return Lines{
                fields::line(
                    "(' bis Nr.',I3,'   E-Modul,Streckgrenze und Zugfestigkeit (Es,fyk,ftk)')",
                    {last}),
                std::string(14, ' ') + "in [" + u + "/m^2] eingeben",
                " (Bei <RETURN> werden Standardwerte für St 500/550 gesetzt.)", " :>"};
        };
        kind.three = true;
        kind.refusal = message(kThreeValuesMessage);
        const int KEH = s.einh.KEH;
        kind.accept = [&s, KEH](float& e, float& b, float& t) {
            // Only three zeros together call for the standard values. A single zero, such as a
            // modulus and yield strength without a tensile strength, falls through to all_positive
            // and is refused.
            if (e == 0.0f && b == 0.0f && t == 0.0f) {
                // St 500/550 in the force unit: kN, MN, or Mp (the kN values / 10).
                if (KEH == 2) {
                    // The same stress in each unit: 500 N/mm^2 is 500 MN/m^2, 5.0e5 kN/m^2 and,
                    // with 10 kN to the Mp, 5.0e4 Mp/m^2. The three branches must be changed
                    // together.
                    e = 2.0e8f, b = 5.0e5f, t = 5.25e5f;
                } else if (KEH == 1) {
                    e = 2.0e5f, b = 500.0f, t = 525.0f;
                } else {
                    e = 2.0e7f, b = 5.0e4f, t = 5.25e4f;
                }
                input::say(s, " Standardwerte für St 500/550 werden gesetzt.");
                return true;
            }
            return all_positive(e, b, t);
        };
        // accept takes its arguments by reference, so this stores the standard values where they
        // were put in.
        kind.store = store3;
    } else if (LA == 2 || LA == -2) {
        kind.range = {" Nr. des Bewehrungsstabes, bis zu dem Elastizitätsmodul,",
                      " 0,1%Dehngrenze und Zugfestigkeit gelten sollen eingeben."};
        kind.values = [u](int last) {
            return Lines{fields::line("(' bis Nr.',I3,'   E-Modul, 0,1%Dehngrenze und "
                                      "Zugfestigkeit (Ep;fp0,1k;fpk)')",
                                      {last}),
                         std::string(14, ' ') + "in [" + u + "/m^2] :>"};
        };
        kind.three = true;
        kind.refusal = message(kThreeValuesMessage);
        kind.accept = [](float& e, float& b, float& t) { return all_positive(e, b, t); };
        kind.store = store3;
    } else {
        kind.range = {" Nr. des Bewehrungsstabes, bis zu dem Elastizitätsmodul Es",
                      " und charakteristische Streckgrenze fyk gelten sollen, eingeben ."};
        kind.values = [u](int last) {
            return Lines{
                fields::line("(' bis Nr.',I3,' E-Modul Es und charakteristische Streckgrenze fyk')",
                             {last}),
                std::string(12, ' ') + "in [" + u + "/m^2] :>"};
        };
        kind.refusal = message({" ***> Fehlerhafte Eingabe bei E-Modul oder",
                                "      charakteristischer Spannung - Bitte neu eingeben <***"});
        // The third value is not read for this kind and is left out of the test; all_positive
        // would refuse every answer, since u is still 0.
        kind.accept = [](float& e, float& b, float&) { return e > 0.0f && b > 0.0f; };
        kind.store = [&](int J, float e, float b, float) { store3(J, e, b, 0.0f); };
    }
    group_loop(s, NANZ, NDD, NZ, kind);
}

// Shows the present groups and either keeps them, fitted to the new count NEUN, or asks for all of
// them again. NANZ is the old count; with none there is nothing to show and the entry starts at
// once. A negative LA selects the form with one characteristic stress per group, and LA is handed
// back without its sign.
void EMODKR(InputState& s, int& LA, int NDD, int& NANZ, int NEUN, Span1<int> NZ, Span1<float> EMOD,
            Span1<float> BETS, Span1<float> BETU) {
    // The sign must be saved before it is removed, as the table, the prompts and the store all
    // depend on it. LA = -2 becomes uniform with LA = 2; LA = 0 is never uniform.
    const bool uniform = LA < 0;
    if (uniform) LA = -LA;
    const std::string u = unit(s);
    const auto store3 = [&](int J, float e, float b, float t) {
        EMOD(J) = e;
        BETS(J) = b;
        BETU(J) = t;
    };

    bool enter = NANZ <= 0;
    if (enter) {
        to_nda(s, {"", " Werkstoffeigenschaften der Bewehrung", " " + std::string(36, '=')});
    } else if (NEUN <= 0) {
        input::say_lines(s, Lines{"", " ***> KEINE Korrektur der Bewehrung",
                                  "      Neue Anzahl ist Null !!       <***"});
        // Leaves the groups and NANZ as they were; only the sign of LA may have changed by now.
        return;
    } else {
        // The table of the present groups.
        Lines table{"", " vorhandene Werkstoffeigenschaften der Bewehrung",
                    " " + std::string(47, '=')};
        // Labels for the table with three values; the other two table forms name their stress
        // themselves.
        const char* FSK = LA == 1 ? "    fyk " : " fp0,1k ";
        const char* FUK = LA == 1 ? " ftk" : " fpk";
        int first = 1;
        for (int J = 1; J <= NDD; ++J) {
            const int last = NZ(J);
            std::string lead;
            // Tested before the single bar, so a lone group is shown as "alle Stäbe" even when
            // there is just one bar. A group end below `first` leaves `lead` empty and gets no
            // line.
            if (J == 1 && last == NANZ) {
                lead = "all";
            } else if (last == first) {
                lead = "single";
            } else if (last > first) {
                lead = "range";
            }
            if (!lead.empty()) {
                // `head` and `v` grow in step: each I3 placed in the format needs its bar number
                // here, in the same order, before the modulus and the stresses follow.
                fields::Values v;
                std::string head;
                if (LA == 0 || uniform) {
                    if (lead == "all") {
                        head = "' alle Stäbe :  E-Modul ='";
                    } else if (lead == "single") {
                        head = "I3,7X,'E-Modul ='";
                        v.emplace_back(last);
                    } else {
                        head = "I3,' bis',I3,'   E-Modul ='";
                        v.emplace_back(first);
                        v.emplace_back(last);
                    }
                    v.emplace_back(EMOD(J));
                    if (LA == 0) {
                        v.emplace_back(u);
                        v.emplace_back(BETS(J));
                        v.emplace_back(u);
                        // The scale factor 1P puts one digit before the decimal point, so 2.0e8
                        // appears as 2.000E+08, and it stays in force for the second E10.3 as
                        // well.
                        table.push_back(fields::line(
                            "(" + head + ",1P,E10.3,1X,A,'/m^2 , Beta,s =',E10.3,1X,A,'/m^2')", v));
                    } else {
                        v.emplace_back(u);
                        v.emplace_back(fur(LA));
                        // Must read the same array that the uniform store below fills: BETS for LA
                        // = 1, otherwise BETU.
                        v.emplace_back(LA == 1 ? BETS(J) : BETU(J));
                        v.emplace_back(u);
                        table.push_back(fields::line(
                            "(" + head + ",1P,E10.3,1X,A,'/m^2 ,',A,' =',E10.3,1X,A,'/m^2')", v));
                    }
                } else {
                    if (lead == "all") {
                        head = "' alle Stäbe : E-Modul ='";
                    } else if (lead == "single") {
                        head = "I3,'  E-Modul ='";
                        v.emplace_back(last);
                    } else {
                        head = "I3,' -',I3,'  E-Modul ='";
                        v.emplace_back(first);
                        v.emplace_back(last);
                    }
                    v.insert(v.end(),
                             {EMOD(J), std::string(FSK), BETS(J), std::string(FUK), BETU(J), u});
                    table.push_back(fields::line(
                        "(" + head + ",1P,E10.3,',',A,'=',E10.3,',',A,' =',E10.3,' [',A,'/m^2]')",
                        v));
                }
            }
            // Entries behind the group that reaches NANZ are not in use and may hold old numbers,
            // so the walk has to stop here.
            if (last >= NANZ) break;
            first = last + 1;
        }
        to_nda(s, table);
        input::ask(s, {"", " Sollen die vorstehenden Werkstoff-Daten korrigiert werden ?",
                       " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"});
        if (!input::yes(input::answer(s))) {
            // Kept: the first group that reaches the new count ends there; when the
            // count grows past every group, the last group takes it.
            for (int J = 1; J <= NDD; ++J) {
                // With group ends 4 and 10 and NANZ = 10, NEUN = 7 turns the 10 into 7, NEUN = 3
                // turns the 4 into 3, and NEUN = 12 is reached by no group, so the second
                // condition extends the last one to 12. Later entries need no clearing, since
                // readers stop at the count.
                if (NZ(J) >= NEUN || NZ(J) >= NANZ) {
                    NZ(J) = NEUN;
                    break;
                }
            }
            // Set after the loop, because the loop still needs the old count to recognise the last
            // group.
            NANZ = NEUN;
            return;
        }
        enter = true;
    }

    GroupKind kind;
    if (LA == 0) {
        kind.range = {" Nr. des Bewehrungsstabes, bis zu dem Elastizitätsmodul",
                      " und Fliess-Spannung gelten sollen, eingeben."};
        kind.values = [u](int last) {
            return Lines{fields::line("(' bis Nr.',I3,' E-Modul und Fliess-Spannung')", {last}),
                         std::string(12, ' ') + "in [" + u + "/m^2] :>"};
        };
        kind.refusal = message({" ***> Fehlerhafte Eingabe bei E-Modul oder",
                                "      Fliess-Spannung - Bitte neu eingeben !! <***"});
        kind.accept = [](float& e, float& b, float&) { return e > 0.0f && b > 0.0f; };
        kind.store = [&](int J, float e, float b, float) { store3(J, e, b, 0.0f); };
    } else if (!uniform) {
        // Three values for both bars and tendons; unlike the first entry, three zeros are refused
        // here and not replaced by standard values.
        kind.range = {" Nr. des Bewehrungsstabes, bis zu dem Elastizitätsmodul,",
                      " Fliess- und Bruchspannung gelten sollen, eingeben ."};
        kind.values = [u](int last) {
            return Lines{
                fields::line("(' bis Nr.',I3,' E-Modul,Fliess- und Bruchspannung')", {last}),
                std::string(12, ' ') + "in [" + u + "/m^2] :>"};
        };
        kind.three = true;
        kind.refusal = message(kThreeValuesMessage);
        kind.accept = [](float& e, float& b, float& t) { return all_positive(e, b, t); };
        kind.store = store3;
    } else {
        // Fetched once, so that the range question and the values question name the same symbol.
        const std::string f = fur(LA);
        kind.range = {" Nr. des Bewehrungsstabes, bis zu dem Elastizitätsmodul",
                      " und charakteristische Spannung" + f + " gelten sollen, eingeben ."};
        kind.values = [u, f](int last) {
            return Lines{fields::line("(' bis Nr.',I3,' E-Modul und charakteristische Spannung',A)",
                                      {last, f}),
                         std::string(12, ' ') + " in [" + u + "/m^2] :>"};
        };
        kind.refusal =
            message({" ***> Fehlerhafte Eingabe bei E-Modul",
                     "      oder charakteristischer Spannung <***", " ***> Bitte neu eingeben."});
        kind.accept = [](float& e, float& b, float&) { return e > 0.0f && b > 0.0f; };
        const int la = LA;
        // The one stress read goes to the array that fits LA and the other is set to 0: with la =
        // 2 a stress of 1500 gives BETS(J) = 0 and BETU(J) = 1500.
        kind.store = [&, la](int J, float e, float stress, float) {
            // The characteristic stress is f_yk for bars and f_pk for tendons.
            store3(J, e, la == 1 ? stress : 0.0f, la == 2 ? stress : 0.0f);
        };
    }
    // The new groups are asked against NEUN, not NANZ, so the last group ends at the new count.
    // They overwrite the old ones from J = 1 on.
    group_loop(s, NEUN, NDD, NZ, kind);
}
