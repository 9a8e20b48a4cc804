// The law curves of the stress-strain diagrams: for each column the strains in
// per mille (compression positive), the stresses divided by the law's strength
// and the point count. The class routines and the law fits fill them; the
// stress-strain plot draws them. Owned by the main routine, passed down member
// by member.
#pragma once

#include "platform/arrays.hpp"

struct LawCurves {
    Arr2<float, 250, 15> XZZ{"XZZ"};
    Arr2<float, 250, 15> YZZ{"YZZ"};
    Arr1<int, 15> NXV{"NXV"};  // points per curve
    int IZ = 0;                // curves in use
};
