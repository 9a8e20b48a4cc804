// Tendon layers from distances to the bottom edge of the section.
#include "input/geometry/tendon_layers.hpp"

#include <string>

#include "analysis/core/scroll.hpp"
#include "input/core/dialogue.hpp"
#include "input/geometry/bar_layer_input.hpp"
#include "input/geometry/reinforcement_room.hpp"
#include "platform/fields.hpp"

using input::say;

// Collects a layer layout, one area and one force by dialogue, echoes them, and only then fills
// the four arrays. NEUN comes in as the wanted count and goes out as the sum of the layers, which
// may differ if the user keeps a mismatch. The bottom edge in s.geom.YBAMAX must be set before the
// call, because the heights are measured from it. dims.NV is not updated here.
void GEOVSB(InputState& s, int& NEUN, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV) {
    const std::string NDK = s.einh.NDK.str();
    const int NVD = s.dims.NVD;
    say(s, "");
    say(s, " Eingabe der vorgespannten Bewehrung");
    say(s, " " + std::string(35, '='));
    say(s, fields::line("(' Die Anordnung der',I3,' Litzen/Drähte erfolgt')", {NEUN}));
    say(s, " in jeder Lage symmetrisch zur y-Achse.");
    say(s, "");
    say(s, " ***> WICHTIG : Zahlen mit einem Komma trennen !");
    say(s, std::string(16, ' ') + "Datenzeile mit einem Komma abschließen !  <***");
    say(s, "");

    input::BarLayers L;  // layers, tendons per layer and spacings
    float FL = 0.0f, VK = 0.0f;
    // A count of zero or less is also treated as one tendon in one layer. Spacings are not asked
    // for, as there is no neighbour to keep a distance from.
    if (NEUN <= 1) {
        L.LL = 1;
        L.LGA(1) = 1;
        input::ask_numbers(s,
                           {" Abstand der einen Litze bzw. des einen Drahtes",
                            " vom unteren Querschnittsrand in [m] eingeben =>:"},
                           "(F10.0)", {&L.ABSTR},
                           [&] { return L.ABSTR > 0.0f && input::computable_length(L.ABSTR); });
    } else {
        // Repeats the layer count and the distribution together. The loop ends with a single
        // layer, with a matching sum, or when the user declines a new entry.
        for (;;) {
            say(s, "");
            input::ask_numbers(s, {" Anzahl der Bewehrungslagen (max. 10) eingeben =>:"}, "(I5)",
                               {&L.LL}, [&] { return L.LL >= 1 && L.LL <= 10; });
            // One layer takes the whole count, so there is no distribution to ask for or compare.
            if (L.LL == 1) {
                L.LGA(1) = NEUN;
                break;
            }
            say(s, "");
            say(s, fields::line("(' Für die',I3,' Bewehrungslagen :')", {L.LL}));
            say(s, " Anzahl der Spannlitzen/-drähte in jeder Lage,");
            say(s, " beginnend mit der untersten Lage eingeben.");
            say(s, fields::line("(I3,' Zahlen mit Komma getrennt in einer Zeile eingeben !')",
                                {L.LL}));
            // Every layer holds a tendon, and all of them fit the tendon arrays; the
            // check picks the refusal.
            input::Refusal refusal = input::standard_refusal();
            fields::Targets t;
            // Binds the first LL slots as targets, and the format repeats to match: three layers
            // give (3I5). Both must use the same LL.
            fields::append(t, L.LGA.span(), 1, L.LL);
            input::ask_numbers(
                s, {" =>:"}, "(" + std::to_string(L.LL) + "I5)", t,
                [&] {
                    // Reset at each check, so that a room message from an earlier answer does not
                    // appear with a later answer refused for another reason.
                    refusal = input::standard_refusal();
                    for (int j = 1; j <= L.LL; ++j) {
                        if (L.LGA(j) < 1) return false;
                    }
                    // The limit is the array room NVD, not NEUN, because a sum other than NEUN can
                    // still be accepted below. For NEUN = 8, layers of 3, 3 and 4 pass here if NVD
                    // is at least 10, and the mismatch is then reported.
                    if (L.total() > NVD) {
                        refusal = input::room_refusal(NVD);
                        return false;
                    }
                    return true;
                },
                refusal);
            const int LSUM = L.total();
            if (LSUM == NEUN) break;
            say(s, "");
            say(s, fields::line("(' Die vorgesehene Stabanzahl (',I2,') stimmt mit')", {NEUN}));
            say(s, fields::line("(' der Summe der angegebenen Stäbe (',I2,') nicht überein !!')",
                                {LSUM}));
            input::ask(s, {" Soll eine komplette NEUEINGABE erfolgen ?",
                           " Nur <RETURN> = NEIN , jedes andere Zeichen = JA --:>"});
            // An empty answer means no and keeps the layers as typed; in the example of 10 instead
            // of 8, NEUN becomes 10 at the end.
            if (!input::yes(input::answer(s))) break;
        }
        input::ask_numbers(
            s, {" Abstand der 1. Lage vom unteren Querschnittsrand in [m] eingeben =>:"}, "(F10.0)",
            {&L.ABSTR}, [&] { return L.ABSTR > 0.0f && input::computable_length(L.ABSTR); });
        // The vertical spacing has to be asked for before the horizontal one, which may take its
        // value.
        if (L.LL >= 2) {
            input::ask_numbers(
                s, {" vertikalen Abstand der folgenden Lagen untereinander in [m] eingeben =>:"},
                "(F10.0)", {&L.ABSTV},
                [&] { return L.ABSTV > 0.0f && input::computable_length(L.ABSTV); });
            // An empty answer (0) takes the vertical spacing.
            input::ask_numbers(
                s,
                {" horizontalen Abstand der Litzen bzw. Drähte untereinander in [m] eingeben !",
                 " (Bei <RETURN> wird horizontaler gleich vertikaler Abstand gesetzt.)  =>:"},
                "(F10.0)", {&L.ABSTH}, [&] {
                    // The check writes to its own target before testing it. With ABSTV = 0.05 an
                    // empty answer sets ABSTH to 0.05 and passes, while a negative number is still
                    // refused.
                    if (L.ABSTH == 0.0f) L.ABSTH = L.ABSTV;
                    return L.ABSTH > 0.0f && input::computable_length(L.ABSTH);
                });
        } else {
            // There is no second layer, so the echo shows a spacing of zero and the placement gets
            // a zero step.
            L.ABSTV = 0.0f;
            input::ask_numbers(
                s,
                {" horizontalen Abstand der Litzen bzw. Drähte untereinander in [m] eingeben =>:"},
                "(F10.0)", {&L.ABSTH},
                [&] { return L.ABSTH > 0.0f && input::computable_length(L.ABSTH); });
        }
    }
    input::ask_numbers(s, {" Fläche einer Litze bzw. eines Drahtes in [cm^2] eingeben =>:"},
                       "(F10.0)", {&FL}, [&] { return FL > 0.0f && input::computable_length(FL); });
    input::ask_numbers(
        s, {" Spannkraft einer Litze bzw. eines Drahtes in [" + NDK + "]  eingeben =>:"}, "(F10.0)",
        {&VK}, [&] { return VK > 0.0f && VK <= 1.0e10f; });

    say(s, "");
    say(s, " Kontrollausgabe der Eingabewerte");
    say(s, " " + std::string(32, '='));
    say(s, fields::line("(' Anzahl der Bewehrungslagen =',I3)", {L.LL}));
    fields::Values counts;
    fields::append(counts, L.LGA.span(), 1, L.LL);
    say(s, " Anzahl der Spannlitzen bzw. -drähte je Lage :" +
               fields::line("(" + std::to_string(L.LL) + "I3)", counts));
    say(s, fields::line("(' Abstand der 1. Lage vom unteren Querschnittsrand =',F6.3,' m')",
                        {L.ABSTR}));
    say(s,
        fields::line("('  vertikaler  Abstand der Litzen bzw. Drähte untereinander =',F6.3,' m')",
                     {L.ABSTV}));
    say(s,
        fields::line("(' horizontaler Abstand der Litzen bzw. Drähte untereinander =',F6.3,' m')",
                     {L.ABSTH}));
    say(s, fields::line("(' Fläche einer Litze bzw. eines Drahtes =',F6.3,' cm^2')", {FL}));
    // KEH selects the precision of the force: three decimals for 2, otherwise six. F10.6 leaves
    // room for three digits before the point.
    say(s, fields::line(s.einh.KEH == 2
                            ? "(' Spannkraft einer Litze bzw. eines Drahtes =',F8.3,' ',A)"
                            : "(' Spannkraft einer Litze bzw. eines Drahtes =',F10.6,' ',A)",
                        {VK, NDK}));
    say(s, "");
    SCROLL();

    // From the bottom edge upwards, layer by layer, left to right.
    NEUN = L.total();
    int I = 0;
    // z points downwards, so YBAMAX is the bottom edge and moving up means subtracting. With
    // YBAMAX = 1.20, ABSTR = 0.10 and ABSTV = 0.05, three layers lie at 1.10, 1.05 and 1.00.
    input::place_bar_layers(L, s.geom.YBAMAX - L.ABSTR, -L.ABSTV, I, XV, YV);
    // All tendons share one area and one force. The loop runs to the new NEUN, the sum of the
    // layers, so each placed tendon gets both values.
    for (int J = 1; J <= NEUN; ++J) {
        FV(J) = FL;
        ZV(J) = VK;
    }
}
