// The section model and the plot buffers of the input program, owned by its
// main routine and passed down member by member.
#pragma once

#include "platform/arrays.hpp"
#include "platform/text.hpp"

namespace input {

// Outlines, bars, tendons, steel groups, cage work polygons and the scalars of
// records Nr.1 to Nr.4.
struct SectionArrays {
    // Outline of the mid section (the only one for constant height) and of the start section.
    Arr1<float, 25> XB{"XB"};
    Arr1<float, 25> YB{"YB"};
    Arr1<float, 25> XBA{"XBA"};
    Arr1<float, 25> YBA{"YBA"};
    // Non-prestressed bars: mid-section positions, diameters [mm], start-section positions.
    Arr1<float, 30> XF{"XF"};
    Arr1<float, 30> YF{"YF"};
    Arr1<float, 30> DE{"DE"};
    Arr1<float, 30> XFA{"XFA"};
    Arr1<float, 30> YFA{"YFA"};
    // Tendons: position, area [cm2], prestressing force.
    Arr1<float, 50> XV{"XV"};
    Arr1<float, 50> YV{"YV"};
    Arr1<float, 50> FV{"FV"};
    Arr1<float, 50> ZV{"ZV"};
    // Steel groups of the bars: last bar, modulus, yield and tensile strength.
    Arr1<int, 30> NN{"NN"};
    Arr1<float, 30> EF{"EF"};
    Arr1<float, 30> BETF{"BETF"};
    Arr1<float, 30> BFU{"BFU"};
    // Steel groups of the tendons.
    Arr1<int, 50> NZ{"NZ"};
    Arr1<float, 50> EV{"EV"};
    Arr1<float, 50> BETV{"BETV"};
    Arr1<float, 50> BVU{"BVU"};
    // Work polygons of the reinforcement-cage geometry.
    Arr1<float, 25> XT{"XT"};
    Arr1<float, 25> YT{"YT"};
    Arr1<float, 25> XTT{"XTT"};
    Arr1<float, 25> YTT{"YTT"};
    // Title and name of the file being written.
    Text<75> PROJ;
    Text<32> NAMAUS;
    // Member shape, concrete line of record Nr.4, loss factor and the editors' switch.
    int NH = 0;
    float BN = 0.0f;
    int KDIN = 0;
    float EC = 0.0f;
    float PHIEFF = 0.0f;
    float ALFE = 0.0f;
    float FCSR = 0.0f;
    int NSUP = 1;
};

// Double-precision buffers of the previews: 50 points by 6 data sets.
struct PlotBuffers {
    Arr2<double, 50, 6> XPLOT{"XPLOT"};
    Arr2<double, 50, 6> YPLOT{"YPLOT"};
};

}  // namespace input
