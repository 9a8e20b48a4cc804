// The arrays of an analysis run, owned by the main routine and passed down
// member by member: section, work polygons, law curves (law_curves.hpp), plot
// buffers and the workspace of the law fits.
#pragma once

#include "analysis/core/law_curves.hpp"
#include "platform/arrays.hpp"

// Outline, bars and tendons of the section with their steel values.
struct SectionArrays {
    // Outline of the working (mid or critical) section and of the start section.
    Arr1<float, 50> XB{"XB"};
    Arr1<float, 50> YB{"YB"};
    Arr1<float, 50> XBA{"XBA"};
    Arr1<float, 50> YBA{"YBA"};
    // Non-prestressed bars.
    Arr1<float, 50> XF{"XF"};
    Arr1<float, 50> YF{"YF"};
    Arr1<float, 50> XFA{"XFA"};
    Arr1<float, 50> YFA{"YFA"};
    Arr1<float, 50> XFZ{"XFZ"};
    Arr1<float, 50> YFZ{"YFZ"};
    Arr1<float, 50> FE{"FE"};
    Arr1<float, 50> SIGE{"SIGE"};
    Arr1<float, 50> EF{"EF"};
    Arr1<float, 50> BETF{"BETF"};
    Arr1<float, 50> BFU{"BFU"};
    Arr1<int, 50> NZ{"NZ"};
    Arr2<float, 50, 2> EMF{"EMF"};
    // Tendons.
    Arr1<float, 50> XV{"XV"};
    Arr1<float, 50> YV{"YV"};
    Arr1<float, 50> FV{"FV"};
    Arr1<float, 50> ZV{"ZV"};
    Arr1<float, 50> XVZ{"XVZ"};
    Arr1<float, 50> YVZ{"YVZ"};
    Arr1<float, 50> EV{"EV"};
    Arr1<float, 50> BVU{"BVU"};
    Arr1<float, 50> SIGV{"SIGV"};
    Arr2<float, 50, 2> BETV{"BETV"};
    Arr2<float, 50, 2> EMV{"EMV"};
};

// Compression zone and its working copies.
struct WorkPolygons {
    Arr1<float, 55> XD{"XD"};
    Arr1<float, 55> YD{"YD"};
    Arr1<float, 55> XDZ{"XDZ"};
    Arr1<float, 55> YDZ{"YDZ"};
    Arr1<float, 55> XBZ{"XBZ"};
    Arr1<float, 55> YBZ{"YBZ"};
};

// Double-precision buffers of the plots.
struct PlotBuffers {
    Arr2<double, 250, 15> XPLOT{"XPLOT"};
    Arr2<double, 250, 15> YPLOT{"YPLOT"};
};

// Workspace of the constrained least-squares fits of the concrete laws.
struct FitWorkspace {
    Arr2<float, 250, 5> WDUMY{"WDUMY"};
    Arr2<float, 5, 250> WD1{"WD1"};
    Arr2<float, 250, 5> WPHI{"WPHI"};
    Arr2<float, 250, 2> WX1{"WX1"};
    Arr2<float, 250, 2> WY1{"WY1"};
    Arr2<float, 250, 3> FLA{"FLA"};
    Arr2<float, 5, 10> WD2{"WD2"};
    Arr1<float, 250> WF{"WF"};
    Arr1<float, 250> EMS{"EMS"};
    Arr1<float, 250> EMT{"EMT"};
    Arr1<int, 250> NZW{"NZW"};
    Arr1<char, 250> KZW{"KZW"};  // one mark per sample point
    Arr1<float, 5> WP{"WP"};
    Arr1<float, 5> XZW{"XZW"};
    Arr1<int, 5> IROW{"IROW"};
    Arr1<int, 5> ICOL{"ICOL"};
};
