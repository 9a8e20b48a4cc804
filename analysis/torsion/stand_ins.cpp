// Placeholders, each with its final name and arguments, until the routine is
// built: the shear centre of the section is that of part 1, and the result
// tables write nothing.
#include "analysis/torsion/result_tables.hpp"
#include "analysis/torsion/shear_centre.hpp"

void SCHUB_MP(AnalysisState& s, int) {
    s.tost.XM = s.towe.XMM(1);
    s.tost.XME = s.towe.XMM(1);
    s.tost.YM = s.towe.YMM(1);
    s.tost.YME = s.towe.YMM(1);
}

void TWMEQ_WR(AnalysisState&, int, int, int, int) {}
