// The questions that tension and compression layers of bars share: the number of
// layers, the bars per layer, the distances and the diameter.
#pragma once

#include "input/core/state.hpp"
#include "platform/arrays.hpp"

namespace input {

struct BarLayers {
    int LL = 0;                // number of layers
    Arr1<int, 10> LGA{"LGA"};  // bars per layer, layer 1 at the edge
    float ABSTR = 0.0f;        // distance of layer 1 from the edge [m]
    float ABSTV = 0.0f;        // vertical distance of the layers [m]
    float ABSTH = 0.0f;        // horizontal distance of the bars of a layer [m]
    float DU = 0.0f;           // diameter of all bars [mm]
    int total() const;         // bars of all layers
};

// Which edge the layers are counted from.
enum class LayerEdge { Bottom, Top };

// Asks the layer count (1 to max_layers), the bars per layer, the distance of the
// first layer from the edge and, with several layers or bars, the spacings. No
// layer count or sum of counts above `room` is taken: it gets the room refusal.
void ask_bar_layers(InputState& s, BarLayers& L, int max_layers, int room, LayerEdge edge);

// " Durchmesser der Bewehrungsstäbe in [mm] eingeben =>:"; every value but 0.
void ask_bar_diameter(InputState& s, BarLayers& L);

// Places the layers from the edge z0 inwards (dz per layer, negative upwards),
// each symmetric about y = 0, into entries IB+1 ... of XFA, YFA; IB advances by
// one per bar.
void place_bar_layers(const BarLayers& L, float z0, float dz, int& IB, Span1<float> XFA,
                      Span1<float> YFA);

}  // namespace input
