// Records of the torsion computation: the polygons handed to the torsion routines
// (KOTO), the results and part values (TOST, TOWE), the solver polygon and its
// subdivision (KOOR, TEIL), the boundary elements and the equation system of the
// potential-theory solver (RAWE, MATR), and the work area of the analysis run
// (ALDI), laid out as one named member per use.
#pragma once

#include "platform/arrays.hpp"

namespace rec {

// Polygons handed to the torsion computation: the whole section and the
// compressed body, at most 15 corners each.
struct KOTO {
    int NN = 0;                // corners of the whole-section polygon
    Arr1<float, 15> XR{"XR"};  // y of its corners
    Arr1<float, 15> YR{"YR"};  // z of its corners
    int NND = 0;               // corners of the compressed body
    Arr1<float, 15> XT{"XT"};  // y of the compressed-body corners (slot NND+1: rectangle width)
    Arr1<float, 15> YT{"YT"};  // z of the compressed-body corners (slot NND+1: rectangle height)
    int KOPFST = 0;            // 1: inverted T section (no top flange)
};

// Work area of the analysis run. The phases that use it never overlap; each use
// has a member of its own, so no phase can overwrite another's values.
struct ALDI {
    // Values handed on between phases.
    float ZLKR =
        0.0f;  // x/l of the critical section, set by the input echo, read by the bar reader
    float DHKR = 0.0f;    // top of the critical section minus top of the mid section (plot height)
    float ALF_PL = 0.0f;  // load angle of the result plot
    Arr1<float, 20> XPL{
        "XPL"};  // reinforcement-cage polygon of the result plot; XPL(20) = point count
    Arr1<float, 20> YPL{"YPL"};
    float XSPL = 0.0f;  // centroid drawn in the result plot
    float YSPL = 0.0f;
    float XMPL = 0.0f;  // shear centre drawn in the result plot
    float YMPL = 0.0f;

    // Scratch of the input echo and the bar reader.
    Arr1<float, 50> YBK{"YBK"};  // critical-section z of the outline corners
    Arr1<float, 50> YFK{"YFK"};  // critical-section z of the bars

    // Compression zone in the turned system: the working cut of every strain plane,
    // at the end the clean zone handed from the equilibrium to the torsion routines
    // (54 corners and the closing copy).
    Arr1<float, 55> XBD{"XBD"};
    Arr1<float, 55> YBD{"YBD"};  // ordinates of the compressed-body corners in the turned system
    // Compression zone of the final plane in the section's axes as the plane cuts
    // it, without merging close points: the zone of the stiffnesses (54 corners
    // and the closing copy; NDS 0 when there is none).
    Arr1<float, 55> XDS{"XDS"};
    Arr1<float, 55> YDS{"YDS"};
    int NDS = 0;
    // Tension strip of a fibre concrete in the turned system (15 corners).
    Arr1<float, 15> XBZ{"XBZ"};
    Arr1<float, 15> YBZ{"YBZ"};

    // Scratch of the torsion resistance routines.
    Arr1<float, 15> YYD{"YYD"};  // ordinates of the part being computed, turned system
    Arr1<float, 15> XX0{"XX0"};  // saved solver polygon (by-parts routine)
    Arr1<float, 15> YY0{"YY0"};
    Arr1<float, 10> XZ1{"XZ1"};  // polygons of parts 1 to 3
    Arr1<float, 10> YZ1{"YZ1"};
    Arr1<float, 10> XZ2{"XZ2"};
    Arr1<float, 10> YZ2{"YZ2"};
    Arr1<float, 10> XZ3{"XZ3"};
    Arr1<float, 10> YZ3{"YZ3"};
    Arr1<float, 15> X0{"X0"};  // compressed body as the resistance routine received it
    Arr1<float, 15> Y0{"Y0"};
    // The point of the section (its first outline corner) about which the
    // resistance routines work; added back where they print coordinates.
    float YREF = 0.0f;
    float ZREF = 0.0f;
    // The rounding of the compressed body's corners relative to that point: a
    // body given in the input axes far from the origin was rounded there; the
    // outline's corners and a body taken from the equilibrium's relative
    // values were not.
    float BODYRND = 0.0f;

    // Scratch of the potential-theory solution.
    Arr1<float, 15> SL{"SL"};    // side lengths
    Arr1<float, 15> STR{"STR"};  // piece lengths
    Arr1<float, 15> P{"P"};      // offset contour
    Arr1<float, 15> Q{"Q"};

    // Shear-centre weights per part.
    Arr1<float, 3> TIX{"TIX"};
    Arr1<float, 3> TIY{"TIY"};
    Arr1<float, 3> TIXS{"TIXS"};
    Arr1<float, 3> TIYS{"TIYS"};
    Arr1<float, 3> ETIX{"ETIX"};
    Arr1<float, 3> ETIY{"ETIY"};
    Arr1<float, 3> ETIXS{"ETIXS"};
    Arr1<float, 3> ETIYS{"ETIYS"};
    Arr1<float, 3> EMOD{"EMOD"};

    // Reinforcement-cage tables.
    Arr1<float, 7> XOG{"XOG"};  // top core polygon, corner count in XOG(7)
    Arr1<float, 6> YOG{"YOG"};
    Arr1<float, 5> XST{"XST"};  // web core polygon, 4.0 in XST(5)
    Arr1<float, 4> YST{"YST"};
    Arr1<float, 7> XUG{"XUG"};  // bottom core polygon, corner count in XUG(7)
    Arr1<float, 6> YUG{"YUG"};
    Arr1<float, 3> BR{"BR"};
    Arr1<float, 3> HH{"HH"};
    Arr1<float, 3> AK{"AK"};
    Arr1<float, 3> UK{"UK"};
    Arr1<float, 3> TEF{"TEF"};
    Arr1<float, 3> SLL{"SLL"};
    Arr1<float, 3> GTL{"GTL"};
    Arr1<float, 3> ASW{"ASW"};
    Arr1<float, 3> ASL{"ASL"};
    Arr1<float, 3> TEH{"TEH"};
    Arr1<float, 3> GTC{"GTC"};
    Arr1<float, 3> VL{"VL"};
    Arr1<float, 3> VW{"VW"};
    Arr1<float, 3> VB{"VB"};
    Arr1<float, 3> GTS{"GTS"};
};

// Results of the polygon solved last and the torsion constants of the parts
// (1 top flange or whole body, 2 web, 3 bottom flange).
struct TOST {
    float XM = 0.0f;   // shear centre, y (principal axes of the last polygon, later section)
    float YM = 0.0f;   // shear centre, z
    float XME = 0.0f;  // shear centre of the last solved polygon, section axes
    float YME = 0.0f;
    float TWS = 0.0f;  // estimate with boundary values about the centroid (-10: failed)
    float TWM = 0.0f;  // estimate with boundary values about the shear centre (-1: failed)
    float XST = 0.0f;  // centroid of the last solved polygon
    float YST = 0.0f;
    float PHIT = 0.0f;        // its principal-axis angle
    Arr1<float, 3> TW{"TW"};  // torsion constant of part k, m^4
};

// Per-part moduli, edge strains, shear centres and potential-theory estimates.
struct TOWE {
    Arr1<float, 3> ES{"ES"};    // secant modulus
    Arr1<float, 3> ET{"ET"};    // tangent modulus
    Arr1<float, 3> EO{"EO"};    // strain at the top edge of the part
    Arr1<float, 3> EU{"EU"};    // strain at the bottom edge
    Arr1<float, 3> XMM{"XMM"};  // shear centre of the part, y
    Arr1<float, 3> YMM{"YMM"};  // shear centre of the part, z
    Arr1<float, 3> TWS{"TWS"};  // first estimate of the part (0: rectangle formula)
    Arr1<float, 3> TWM{"TWM"};  // second estimate of the part
    Arr1<float, 3> ZN{"ZN"};    // corners of the part polygon, 0: no such part
    float VTWS = 0.0f;          // share of the secondary flange relative to the web
    float VTWG = 0.0f;          // share relative to the opposite flange
};

// The solver polygon: at most 13 corners in the positive sense; X, Y take two
// closing copies, XX, YY one.
struct KOOR {
    int NN = 0;
    Arr1<float, 15> X{"X"};  // corners in the principal axes of the polygon
    Arr1<float, 15> Y{"Y"};
    Arr1<float, 15> XX{"XX"};  // corners in the section axes
    Arr1<float, 15> YY{"YY"};
};

// Control of the contour subdivision.
struct TEIL {
    Arr1<int, 16> KK{"KK"};  // pieces per side; KK(16): first target count of the contour
    int KMAX = 99;           // largest number of boundary elements
    int NMAX = 50;
    Arr1<int, 337> KUN{"KUN"};
    TEIL() { KK(16) = 60; }
};

// Boundary elements of the potential-theory solver.
struct RAWE {
    Arr1<float, 185> UL{"UL"};  // centre of source element m on the offset contour
    Arr1<float, 185> VL{"VL"};
    Arr1<float, 185> BR{"BR"};  // its length
    Arr1<float, 185> SA{"SA"};  // sine and cosine of its direction
    Arr1<float, 185> CA{"CA"};
    Arr1<float, 185> QX{"QX"};  // densities of the two solutions in hand
    Arr1<float, 185> QY{"QY"};
    Arr1<float, 185> UR{"UR"};  // collocation point m on the polygon contour
    Arr1<float, 185> VR{"VR"};
    Arr1<float, 185> RX{"RX"};  // boundary values, right-hand sides 1 and 2
    Arr1<float, 187> RY{"RY"};
    float RWX = 0.0f;  // contour integrals of RX, RY times (x dy - y dx)
    float RWY = 0.0f;
    int M = 0;  // number of elements
};

// Equation system of the solver: A(row, column); the pivot order lives in KONTR.
struct MATR {
    Arr2<float, 156, 156> A{"A"};
    Arr1<int, 156> KONTR{"KONTR"};
    Arr1<float, 156> DIAG{"DIAG"};
};

// Solution of the standard tapered top flange kept for reuse within a driver
// pass: its shear centre relative to the middle of the flange top and its two
// estimates.
struct HI_T {
    float XMEV = 0.0f;
    float YMEV = 0.0f;
    float TWMV = 0.0f;
    float TWSV = 0.0f;
};

}  // namespace rec
