// Layer questions and placement of the bar generators.
#include "input/geometry/bar_layer_input.hpp"

#include <string>

#include "input/core/dialogue.hpp"
#include "input/geometry/reinforcement_room.hpp"
#include "platform/fields.hpp"

namespace input {

// Reads LGA(1) to LGA(LL), so LL must not exceed the ten entries of LGA; with LL = 0 the sum is 0.
int BarLayers::total() const {
    int n = 0;
    for (int j = 1; j <= LL; ++j) n += LGA(j);
    return n;
}

// The answers build on each other: LL fixes how many counts are read, and LL together with LGA(1)
// decides which spacings are asked. The checks look at the values already stored in L.
void ask_bar_layers(InputState& s, BarLayers& L, int max_layers, int room, LayerEdge edge) {
    const bool bottom = edge == LayerEdge::Bottom;
    // The refusal depends on what the check found: a plain one, or the room line.
    Refusal refusal = standard_refusal();

    say(s, "");
    ask_numbers(
        s, {" Anzahl der Bewehrungslagen (max. " + std::to_string(max_layers) + ") eingeben =>:"},
        "(I5)", {&L.LL},
        [&] {
            // Reset at every check, because an earlier answer may have left the room refusal in
            // place.
            refusal = standard_refusal();
            if (L.LL < 1 || L.LL > max_layers) return false;
            // Each layer needs at least one bar, so more layers than room cannot fit whatever the
            // counts are.
            if (L.LL > room) {
                refusal = room_refusal(room);
                return false;
            }
            return true;
        },
        refusal);

    // Judges the line of counts as a whole: with a room of 12, the counts 5, 4 and 4 are valid
    // singly but add up to 13 and get the room refusal.
    auto counts_fit = [&] {
        refusal = standard_refusal();
        for (int j = 1; j <= L.LL; ++j) {
            if (L.LGA(j) < 1) return false;
        }
        if (L.total() > room) {
            refusal = room_refusal(room);
            return false;
        }
        return true;
    };
    say(s, "");
    if (L.LL > 1) {
        fields::Targets t;
        fields::append(t, L.LGA.span(), 1, L.LL);
        ask_numbers(
            s,
            {fields::line("(' Für die',I3,' Bewehrungslagen :')", {L.LL}),
             " Anzahl der Bewehrungsstäbe in jeder Lage,",
             bottom ? " beginnend mit der untersten Lage, eingeben."
                    : " beginnend mit der obersten Lage, eingeben.",
             fields::line("(I3,' Zahlen mit Komma getrennt in einer Zeile eingeben !')", {L.LL}),
             " =>:"},
            "(" + std::to_string(L.LL) + "I5)", t, counts_fit, refusal);
    } else {
        ask_numbers(s, {" Anzahl der Bewehrungsstäbe der einen Lage eingeben =>:"}, "(I5)",
                    {&L.LGA(1)}, counts_fit, refusal);
    }

    ask_numbers(s,
                {bottom ? " Abstand der 1. Lage vom unteren Querschnittsrand in [m] eingeben =>:"
                        : " Abstand der 1. Lage vom oberen Querschnittsrand in [m] eingeben =>:"},
                "(F10.0)", {&L.ABSTR},
                [&] { return L.ABSTR > 0.0f && computable_length(L.ABSTR); });
    // Cleared first, so that a spacing not asked below is 0 and not a leftover in L. One layer
    // with one bar keeps both at 0.
    L.ABSTV = 0.0f;
    L.ABSTH = 0.0f;
    if (L.LL > 1) {
        ask_numbers(
            s, {" vertikalen Abstand der folgenden Lagen untereinander in [m] eingeben =>:"},
            "(F10.0)", {&L.ABSTV}, [&] { return L.ABSTV > 0.0f && computable_length(L.ABSTV); });
        // An empty answer (0) takes the vertical distance.
        ask_numbers(s,
                    {" horizontalen Abstand der Bewehrungsstäbe untereinander in [m] eingeben !",
                     " (Bei <RETURN> wird horizontaler gleich vertikaler Abstand gesetzt.)  =>:"},
                    "(F10.0)", {&L.ABSTH}, [&] {
                        // The check itself fills in the default before testing it, so ABSTV must
                        // be answered first. With ABSTV = 0.04 an empty answer gives ABSTH = 0.04,
                        // while a negative one is still refused.
                        if (L.ABSTH == 0.0f) L.ABSTH = L.ABSTV;
                        return L.ABSTH > 0.0f && computable_length(L.ABSTH);
                    });
    } else if (L.LGA(1) > 1) {
        ask_numbers(
            s, {" horizontalen Abstand der Bewehrungsstäbe untereinander in [m] eingeben =>:"},
            "(F10.0)", {&L.ABSTH}, [&] { return L.ABSTH > 0.0f && computable_length(L.ABSTH); });
    }
}

void ask_bar_diameter(InputState& s, BarLayers& L) {
    ask_numbers(s, {" Durchmesser der Bewehrungsstäbe in [mm] eingeben =>:"}, "(F10.0)", {&L.DU},
                [&] { return L.DU != 0.0f && computable_diameter(L.DU); });
}

// IB is raised before each store, so on entry it must hold the number of entries already used, 0
// for empty lists. The arrays need room for total() further entries.
void place_bar_layers(const BarLayers& L, float z0, float dz, int& IB, Span1<float> XFA,
                      Span1<float> YFA) {
    float z = z0;
    for (int j = 1; j <= L.LL; ++j) {
        const int n = L.LGA(j);
        // The leftmost bar lies half the layer width left of the axis: 4 bars at 0.05 m start at
        // -0.075 and go on to -0.025, 0.025 and 0.075. A single bar lands on the axis whatever
        // ABSTH is.
        float y = -L.ABSTH * static_cast<float>(n - 1) / 2.0f;
        for (int k = 1; k <= n; ++k) {
            if (k > 1) y = y + L.ABSTH;
            ++IB;
            XFA(IB) = y;
            YFA(IB) = z;
        }
        z = z + dz;
    }
}

}  // namespace input
