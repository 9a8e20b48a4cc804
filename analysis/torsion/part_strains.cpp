// Edge strains of the torsion parts for the driver's report: the top and bottom
// edge of each part, swapped when the body lies on the lower side.
#include "analysis/torsion/result_tables.hpp"

void RAVER_UM(AnalysisState& s, int LUMK, int KTO, float& RO1, float& RU1, float& RO2, float& RU2,
              float& RO3, float& RU3) {
    const rec::VERF& v = s.verf;
    const rec::TOWE& w = s.towe;
    const rec::TOST& t = s.tost;
    RO1 = RU1 = RO2 = RU2 = RO3 = RU3 = 0.0f;
    if (v.AE == 0.0f) {
        // Plane of uniform strain.
        RO1 = RU1 = RO2 = RU2 = RO3 = RU3 = v.RD;
        return;
    }
    const int NB = s.dims.NB;
    if (NB == 4) {
        if (LUMK > 0) {
            RO1 = v.RZM;
            RU1 = v.RD;
        } else {
            RO1 = v.RD;
            RU1 = v.RZM;
        }
        return;
    }
    const bool upright = LUMK == 0 && KTO == 0;
    if (s.koto.KOPFST == 0) {
        if (upright) {
            RO1 = w.EO(1);
            RU1 = w.EU(1);
            if (t.TW(2) > 0.0f) {
                RO2 = w.EO(2);
                RU2 = w.EU(2);
                if (RU2 == 0.0f && NB == 8) RU2 = v.RZM;
            }
            RO3 = w.EO(3);
            RU3 = w.EU(3);
            if (RU3 == 0.0f && NB == 12) RU3 = v.RZM;
        } else {
            RO3 = w.EU(3);
            RU3 = w.EO(3);
            if (t.TW(2) > 0.0f) {
                RO2 = w.EU(2);
                RU2 = w.EO(2);
            }
            RO1 = w.EU(1);
            RU1 = w.EO(1);
            if (RO1 == 0.0f) RO1 = v.RZM;
        }
        return;
    }
    // Inverted T: no top flange.
    if (upright) {
        RO2 = w.EO(2);
        RU2 = w.EU(2);
        RO3 = w.EO(3);
        RU3 = w.EU(3);
        if (RU3 == 0.0f) RU3 = v.RZM;
    } else {
        RO3 = w.EU(3);
        RU3 = w.EO(3);
        RO2 = w.EU(2);
        RU2 = w.EO(2);
        if (RO2 == 0.0f) RO2 = v.RZM;
    }
}
