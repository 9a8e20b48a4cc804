// Shear centre of the composite section: the shear centres of top flange, web and
// bottom flange combined as means weighted by the second moments of area of the
// part polygons and, for the cracked body, by their bending stiffnesses E*I.
#include "analysis/torsion/shear_centre.hpp"

#include <string_view>

#include "analysis/core/paging.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

void put(AnalysisState& s, std::string_view format, const fields::Values& v = {}) {
    s.units.write(s.einaus.NDA, fields::write(format, v));
}

// Polygon of part J (1 top flange or whole body, 2 web, 3 bottom flange).
Arr1<float, 10>& part_x(rec::ALDI& a, int J) {
    return J == 1 ? a.XZ1 : (J == 2 ? a.XZ2 : a.XZ3);
}
Arr1<float, 10>& part_y(rec::ALDI& a, int J) {
    return J == 1 ? a.YZ1 : (J == 2 ? a.YZ2 : a.YZ3);
}

// Weighted mean of the part shear centres; a weight sum of 0 leaves `fallback`.
float weighted(const Arr1<float, 3>& c, const Arr1<float, 3>& w, float fallback) {
    float num = 0.0f;
    float den = 0.0f;
    for (int J = 1; J <= 3; ++J) {
        num += c(J) * w(J);
        den += w(J);
    }
    return den != 0.0f ? num / den : fallback;
}

// The lines of one part: modulus, own shear centre, closed polygon, moments.
void part_block(AnalysisState& s, int J, float yS, float zS) {
    const rec::ALDI& a = s.aldi;
    const rec::KOOR& k = s.koor;
    const rec::QUER& q = s.quer;
    const rec::TOWE& w = s.towe;
    if (J == 1) {
        if (s.koto.NN >= 8) {
            put(s, "(5X,'>>> für Oberflansch: E-Modul=',1P,E12.5)", {a.EMOD(J)});
        } else {
            put(s, "(5X,'>>> für Druckzone: E-Modul=',1P,E12.5)", {a.EMOD(J)});
        }
    } else if (J == 2) {
        put(s, "(5X,'>>> für Steg: E-Modul=',1P,E12.5)", {a.EMOD(J)});
    } else {
        put(s, "(5X,'>>> für Unterflansch: E-Modul=',1P,E12.5)", {a.EMOD(J)});
    }
    put(s, "(9X,'- Koordinaten SMP im Eingabe-Koordinatensystem')");
    put(s, "(15X,'yM=',F8.4,8X,'zM=',F8.4)", {w.XMM(J), w.YMM(J)});
    put(s, "(6X,'- Betondruckzone (Eingabe-Koordinatensystem)')");
    fields::Values vy;
    fields::Values vz;
    fields::append(vy, k.XX, 1, k.NN + 1);
    fields::append(vz, k.YY, 1, k.NN + 1);
    put(s, "(8X,'y=',10F8.4)", vy);
    put(s, "(8X,'z=',10F8.4)", vz);
    put(s, "(9X,'- bezogen auf Eingabeachsen')");
    put(s, "(12X,'- Fläche und stat. Momente')");
    put(s, "(14X,'A=',1P,E12.5,'  Sz=',E12.5,'  Sy=',E12.5)", {q.F, q.X1, q.Y1});
    put(s, "(16X,'Schwerpunkt   yS=',F8.4,6X,'zS=',F8.4)", {yS, zS});
    put(s, "(12X,'- Trägheitsmomente und Steifigkeiten')");
    put(s, "(15X,'Iy=',1P,E12.5,'    Iz=',E12.5)", {a.TIX(J), a.TIY(J)});
    put(s, "(14X,'EIy=',1P,E12.5,'   EIz=',E12.5)", {a.ETIX(J), a.ETIY(J)});
    put(s, "(9X,'- bezogen auf Schwerpunkt Einzelquerschnitt')");
    put(s, "(12X,'- Trägheitsmomente und Steifigkeiten')");
    put(s, "(15X,'Iy=',1P,E12.5,'    Iz=',E12.5)", {a.TIXS(J), a.TIYS(J)});
    put(s, "(14X,'EIy=',1P,E12.5,'   EIz=',E12.5)", {a.ETIXS(J), a.ETIYS(J)});
}

}  // namespace

void SCHUB_MP(AnalysisState& s, int LR) {
    rec::ALDI& a = s.aldi;
    rec::TOST& t = s.tost;
    const rec::TOWE& w = s.towe;
    rec::KOOR& k = s.koor;
    const rec::QUER& q = s.quer;
    const bool report = s.steu.LTO > 2;

    // The shear centre of the last solved polygon stands in for a coordinate
    // whose weights are all zero (no part qualifies, or none has a stiffness).
    const float XME0 = t.XME;
    const float YME0 = t.YME;

    for (auto* v : {&a.TIX, &a.TIY, &a.TIXS, &a.TIYS, &a.ETIX, &a.ETIY, &a.ETIXS, &a.ETIYS}) {
        v->fill(0.0f);
    }
    for (int J = 1; J <= 3; ++J) {
        a.EMOD(J) = LR == 1 ? w.ET(J) : (LR == 2 ? w.ES(J) : 1.0f);
    }

    if (report) {
        SEITNR(s);
        put(s, "(5X,'******* Schubmittelpunkt des Gesamtquerschnitts *******')");
        if (LR == 1) {
            put(s, "(18X,'Berechnung mit Tangentenmoduln')");
        } else if (LR == 2) {
            put(s, "(18X,'Berechnung mit Sekantenmoduln')");
        } else {
            put(s, "(21X,'Berechnung ohne E-Modul')");
        }
    }

    for (int J = 1; J <= 3; ++J) {
        // A part that was not computed has no modulus or no polygon.
        if (w.ES(J) == 0.0f || w.ZN(J) == 0.0f) continue;
        k.NN = itrunc(w.ZN(J));
        const Arr1<float, 10>& px = part_x(a, J);
        const Arr1<float, 10>& py = part_y(a, J);
        // The moments are formed about the part's first corner, so that the
        // centroidal ones are not small differences of large moments about a
        // distant origin; those about the input axes follow by the parallel-axis
        // rule.
        const float y0 = px(1);
        const float z0 = py(1);
        for (int i = 1; i <= k.NN; ++i) {
            k.XX(i) = px(i) - y0;
            k.YY(i) = py(i) - z0;
        }
        YPSI(s.quer, k.XX, k.YY, k.NN + 1, 1);
        // A polygon without area has no centroid and no moments: no weight.
        if (q.F == 0.0f) continue;

        const float dyS = q.X1 / q.F;
        const float dzS = q.Y1 / q.F;
        const float yS = dyS + y0;
        const float zS = dzS + z0;
        a.TIXS(J) = q.Y2 - q.F * dzS * dzS;
        a.TIYS(J) = q.X2 - q.F * dyS * dyS;
        a.TIX(J) = a.TIXS(J) + q.F * zS * zS;
        a.TIY(J) = a.TIYS(J) + q.F * yS * yS;
        // The polygon and its first moments in the input axes, as reported.
        for (int i = 1; i <= k.NN + 1; ++i) {
            k.XX(i) = px(i == k.NN + 1 ? 1 : i);
            k.YY(i) = py(i == k.NN + 1 ? 1 : i);
        }
        s.quer.X1 = q.F * yS;
        s.quer.Y1 = q.F * zS;
        a.ETIX(J) = a.EMOD(J) * a.TIX(J);
        a.ETIY(J) = a.EMOD(J) * a.TIY(J);
        a.ETIXS(J) = a.EMOD(J) * a.TIXS(J);
        a.ETIYS(J) = a.EMOD(J) * a.TIYS(J);
        if (report) part_block(s, J, yS, zS);
    }

    // The horizontal coordinate is weighted with the moments about the
    // horizontal axis (integral of z^2), the vertical one with those about the
    // vertical axis (integral of y^2).
    t.XM = weighted(w.XMM, a.TIXS, XME0);
    t.YM = weighted(w.YMM, a.TIYS, YME0);
    t.XME = weighted(w.XMM, a.TIX, XME0);
    t.YME = weighted(w.YMM, a.TIY, YME0);
    if (report) {
        put(s, "(5X,'SMP Gesamtquerschnitt mit Trägheitsmomenten:')");
        put(s, "(5X,'bez. auf Eingabe-Achsen    yM=',F8.4,'  zM=',F8.4)", {t.XME, t.YME});
        put(s, "(5X,'bez. auf Einzel-Schwerp.   yM=',F8.4,'  zM=',F8.4)", {t.XM, t.YM});
    }

    if (LR != 0) {
        // Bending stiffnesses as weights; a part without stiffness drops out.
        t.XM = weighted(w.XMM, a.ETIXS, t.XM);
        t.YM = weighted(w.YMM, a.ETIYS, t.YM);
        t.XME = weighted(w.XMM, a.ETIX, t.XME);
        t.YME = weighted(w.YMM, a.ETIY, t.YME);
        if (report) {
            put(s, "(5X,'SMP Gesamtquerschnitt mit Steifigkeiten:')");
            put(s, "(5X,'bez. auf Eingabe-Achsen    yM=',F8.4,'  zM=',F8.4)", {t.XME, t.YME});
            put(s, "(5X,'bez. auf Einzel-Schwerp.   yM=',F8.4,'  zM=',F8.4,' <***')", {t.XM, t.YM});
            // The next report block starts on a new page.
            s.einaus.KSU = s.einaus.KSGR;
        }
    }
}
