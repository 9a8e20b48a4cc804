// A fresh material state for every example.
#include "analysis/materials/material_reset.hpp"

// Each record named here is overwritten whole by a freshly built one; records of the state not
// listed keep their values.
void reset_material_records(AnalysisState& s) {
    s.einh = rec::EINH{};
    s.werk = rec::WERK{};
    s.sobe = rec::SOBE{};
    s.beko = rec::BEKO{};
    s.bekl = rec::BEKL{};
    s.dehn = rec::DEHN{};
    s.sich = rec::SICH{};
    s.uhfb = rec::UHFB{};
    s.fasr = rec::FASR{};
    s.krza = rec::KRZA{};
    s.tbew = rec::TBEW{};
}
