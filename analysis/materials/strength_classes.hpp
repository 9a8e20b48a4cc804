// Strength classes of concrete: the class catalogues of the new and the old
// standards, decoding of a class code, the class nearest to a strength, and the
// digits of a strength as a short text.
#pragma once

#include <array>

#include "analysis/core/state.hpp"
#include "platform/text.hpp"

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

// Decodes the class code BN into BEKL and the plot legend; NAUS = -100 when the
// catalogue does not hold it.
void BEKLASSE(AnalysisState& s, float BN, int& NAUS, int KDIN, int& DINPLO, Text<32>& LEGBKL);

// The catalogue class nearest to the strength FCKT [N/mm^2]; all zero when none fits.
void C_KLASSE(AnalysisState& s, float FCKT, float& CKL, int& KL1, int& KL2, int& KLC);

// The digits of |NUM|, left-aligned in four characters; "****" when they do not fit.
void NUM_TO_STR(int NUM, Text<4>& STR);
