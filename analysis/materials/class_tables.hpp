// The concrete strength classes both programs know: the class catalogue, the
// class values of DIN 1045-1, DIN EN 1992-1-1 (with the three ultra-high-performance
// classes) and DIN 1045:1988, and the lookup and code of a class.
#pragma once

#include <array>

// One row of a class catalogue.
struct StrengthClass {
    int fck;           // characteristic cylinder strength [N/mm^2] (new standards)
    int cube;          // cube strength [N/mm^2] (new standards)
    const char* name;  // class name, as printed
};

// C classes of the new standards; rows 16 to 18 are the ultra-high-performance classes.
inline constexpr std::array<StrengthClass, 18> kCClasses{{
    {12, 15, "C12/15"},
    {16, 20, "C16/20"},
    {20, 25, "C20/25"},
    {25, 30, "C25/30"},
    {30, 37, "C30/37"},
    {35, 45, "C35/45"},
    {40, 50, "C40/50"},
    {45, 55, "C45/55"},
    {50, 60, "C50/60"},
    {55, 67, "C55/67"},
    {60, 75, "C60/75"},
    {70, 85, "C70/85"},
    {80, 95, "C80/95"},
    {90, 105, "C90/105"},
    {100, 115, "C100/115"},
    {130, 145, "C130/145"},
    {150, 165, "C150/165"},
    {175, 190, "C175/190"},
}};

// First row of the ultra-high-performance classes in kCClasses.
inline constexpr int kFirstUhpcRow = 16;

// B classes of the old standard; the code is the nominal strength in kp/cm^2
// under Mp, in N/mm^2 otherwise.
inline constexpr std::array<const char*, 4> kBClassNames{"B55", "B45", "B35", "B25"};

// Where a class code stands in the catalogues, without any message: row 0 when
// the catalogues do not hold it.
struct ClassLookup {
    int row = 0;
    bool c_class = false;  // row of kCClasses, else of the B classes
};
ClassLookup find_strength_class(float BN, int KEH);

// The class code of row `row` (1 to 18) of kCClasses: f_ck * 100 + cube strength,
// or f_ck * 1000 + cube strength when the cube strength has three digits
// (3037, 90105, 100115, 130145).
int c_class_code(int row);

// A class row of the new standards: modulus in kN/mm², strains in per mille
// (positive), the exponent n of the parabola and the number of constraint points
// of the parabola-rectangle fit.
struct NewClassRow {
    float E;    // DIN 1045-1: Ec0m; DIN EN 1992-1-1: Ecm
    float C1;   // peak strain of the nonlinear law
    float C1U;  // its end strain
    float C2;   // end of the parabola
    float C2U;  // end strain of the parabola-rectangle law
    float HZ;   // exponent n
    float KPR;  // constraint points of the parabola-rectangle fit
};

// DIN 1045-1, C12/15 to C100/115.
inline constexpr std::array<NewClassRow, 15> kDin1045_1{{
    {25.8f, 1.8f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {27.4f, 1.9f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {28.8f, 2.1f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {30.5f, 2.2f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {31.9f, 2.3f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {33.3f, 2.4f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {34.5f, 2.5f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {35.7f, 2.55f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {36.8f, 2.6f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {37.8f, 2.65f, 3.4f, 2.03f, 3.1f, 2.0f, 1.0f},
    {38.8f, 2.7f, 3.3f, 2.06f, 2.7f, 1.9f, 1.0f},
    {40.6f, 2.8f, 3.2f, 2.1f, 2.5f, 1.8f, 1.0f},
    {42.3f, 2.9f, 3.1f, 2.14f, 2.4f, 1.7f, 2.0f},
    {43.8f, 2.95f, 3.0f, 2.17f, 2.3f, 1.6f, 2.0f},
    {45.2f, 3.0f, 3.0f, 2.2f, 2.2f, 1.55f, 2.0f},
}};

// DIN EN 1992-1-1, C12/15 to C100/115, then C130/145, C150/165, C175/190.
inline constexpr std::array<NewClassRow, 18> kEn1992_1_1{{
    {27.0f, 1.8f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {29.0f, 1.9f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {30.0f, 2.0f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {31.0f, 2.1f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {33.0f, 2.2f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {34.0f, 2.25f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {35.0f, 2.3f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {36.0f, 2.4f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {37.0f, 2.45f, 3.5f, 2.0f, 3.5f, 2.0f, 2.0f},
    {38.0f, 2.5f, 3.2f, 2.2f, 3.1f, 1.75f, 1.0f},
    {39.0f, 2.6f, 3.0f, 2.3f, 2.9f, 1.6f, 1.0f},
    {41.0f, 2.7f, 2.8f, 2.4f, 2.7f, 1.45f, 2.0f},
    {42.0f, 2.8f, 2.8f, 2.5f, 2.6f, 1.4f, 2.0f},
    {44.0f, 2.8f, 2.8f, 2.6f, 2.6f, 1.4f, 2.0f},
    {45.0f, 2.8f, 2.8f, 2.6f, 2.6f, 1.4f, 2.0f},
    {46.0f, 2.6f, 2.6f, 2.6f, 2.6f, 1.0f, 2.0f},
    {48.0f, 2.6f, 2.6f, 2.6f, 2.6f, 1.0f, 2.0f},
    {50.0f, 2.6f, 2.6f, 2.6f, 2.6f, 1.0f, 2.0f},
}};

// DIN 1045:1988, B55, B45, B35, B25: betaR in N/mm², E and G in 10^4 N/mm², the
// limit strain in per mille and the factors a and c of Grasser's hyperbola.
struct OldClassRow {
    float BR;
    float EMB;
    float GMB;
    float EAC1U;
    float AGR;
    float CGR;
};
inline constexpr std::array<OldClassRow, 4> kDin1045_1988{{
    {30.0f, 3.9f, 1.6f, 2.9f, 0.828f, -0.081f},
    {27.0f, 3.7f, 1.5f, 3.1f, 0.97f, 0.061f},
    {23.0f, 3.4f, 1.4f, 3.3f, 1.149f, 0.24f},
    {17.5f, 3.0f, 1.3f, 3.5f, 1.395f, 0.489f},
}};

inline constexpr float kGrasserB = -0.2066f;  // factor b of every B class
// Factor from the class code to N/mm², by force unit: kp/cm² under Mp, else N/mm².
inline constexpr std::array<float, 3> kClassFactor{1.0f, 10.0f, 10.0f};
