// Outline classification for torsion: a quadrilateral, a T, an inverted T or an
// I section, told apart by the corners above and below mid-height.
#include "analysis/driver/pruef1.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "analysis/core/paging.hpp"
#include "platform/fields.hpp"

namespace {

struct Vec {
    double y, z;
};

double cross(Vec a, Vec b) {
    return a.y * b.z - a.z * b.y;
}

// Distance of point p from the side a-b.
double distance_to_side(Vec p, Vec a, Vec b) {
    const Vec ab{b.y - a.y, b.z - a.z};
    const Vec ap{p.y - a.y, p.z - a.z};
    const double len2 = ab.y * ab.y + ab.z * ab.z;
    double t = len2 > 0.0 ? (ap.y * ab.y + ap.z * ab.z) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double dy = ap.y - t * ab.y, dz = ap.z - t * ab.z;
    return std::sqrt(dy * dy + dz * dz);
}

// Whether the sides a-b and c-d cross or come within tol of each other.
bool sides_meet(Vec a, Vec b, Vec c, Vec d, double tol) {
    const Vec ab{b.y - a.y, b.z - a.z}, cd{d.y - c.y, d.z - c.z};
    const double o1 = cross(ab, {c.y - a.y, c.z - a.z});
    const double o2 = cross(ab, {d.y - a.y, d.z - a.z});
    const double o3 = cross(cd, {a.y - c.y, a.z - c.z});
    const double o4 = cross(cd, {b.y - c.y, b.z - c.z});
    if (((o1 > 0.0 && o2 < 0.0) || (o1 < 0.0 && o2 > 0.0)) &&
        ((o3 > 0.0 && o4 < 0.0) || (o3 < 0.0 && o4 > 0.0))) {
        return true;
    }
    return distance_to_side(a, c, d) <= tol || distance_to_side(b, c, d) <= tol ||
           distance_to_side(c, a, b) <= tol || distance_to_side(d, a, b) <= tol;
}

// Whether the outline is a simple polygon: no two corners coincide, no side
// meets a side other than its neighbours, and no side runs back along its
// neighbour. A hollow section whose void is joined to the outside by a slit is
// not: the two sides of the slit lie on each other and its corners are repeated,
// so it is never a quadrilateral, T or I, whatever its corner counts. Points
// closer than the rounding of the coordinates as typed count as one, as in the
// reading of the outline. Worked relative to corner 1, so the result does not
// depend on where the section lies.
bool simple_outline(int NB, Span1<float> YB, Span1<float> ZB) {
    constexpr int kMax = 12;  // only outlines of 4, 8 or 12 corners are tested
    if (NB < 3 || NB > kMax) return false;
    Vec p[kMax + 1];
    double extent = 0.0, largest = 0.0;
    for (int i = 1; i <= NB; ++i) {
        p[i] = {static_cast<double>(YB(i)) - static_cast<double>(YB(1)),
                static_cast<double>(ZB(i)) - static_cast<double>(ZB(1))};
        extent = std::max({extent, std::fabs(p[i].y), std::fabs(p[i].z)});
        largest = std::max({largest, std::fabs(static_cast<double>(YB(i))),
                            std::fabs(static_cast<double>(ZB(i)))});
    }
    const double tol = 1.0e-6 * extent + 4.0 * static_cast<double>(FLT_EPSILON) * largest;
    if (!(tol > 0.0)) return false;
    auto next = [NB](int i) { return i == NB ? 1 : i + 1; };
    for (int i = 1; i <= NB; ++i) {
        for (int j = i + 1; j <= NB; ++j) {
            if (std::hypot(p[i].y - p[j].y, p[i].z - p[j].z) <= tol) return false;
        }
    }
    for (int i = 1; i <= NB; ++i) {
        // Side i runs from corner i to the next; corner i joins it to side i - 1.
        const int prev = i == 1 ? NB : i - 1;
        if (distance_to_side(p[next(i)], p[i], p[prev]) <= tol ||
            distance_to_side(p[prev], p[i], p[next(i)]) <= tol) {
            return false;
        }
        for (int j = i + 2; j <= NB; ++j) {
            if (next(j) == i) continue;  // neighbours across the closing corner
            if (sides_meet(p[i], p[next(i)], p[j], p[next(j)], tol)) return false;
        }
    }
    return true;
}

}  // namespace

void PRUEF1(AnalysisState& s, int& LTOP, int& KOPFST, Span1<float> YB, Span1<float> ZB,
            Span1<float> Y1, Span1<float> Z1) {
    const int NB = s.dims.NB;
    rec::EINAUS& e = s.einaus;
    LTOP = 0;
    KOPFST = 0;
    if (NB < 1) return;

    // Top corner IMIN and bottom corner IMAX; at equal height the smaller y, and
    // among equal ones the last in the list.
    int IMIN = 1, IMAX = 1;
    float ZMIN = ZB(1), ZMAX = ZB(1);
    for (int I = 2; I <= NB; ++I) {
        if (ZB(I) < ZMIN || (ZB(I) == ZMIN && YB(I) <= YB(IMIN))) {
            ZMIN = ZB(I);
            IMIN = I;
        }
        if (ZB(I) > ZMAX || (ZB(I) == ZMAX && YB(I) <= YB(IMAX))) {
            ZMAX = ZB(I);
            IMAX = I;
        }
    }
    const float HH = 0.5f * (ZMIN + ZMAX);
    int NOBEN = 0, NUNTEN = 0;
    for (int I = 1; I <= NB; ++I) {
        if (HH - ZB(I) > 0.0f) ++NOBEN;
        if (HH - ZB(I) < 0.0f) ++NUNTEN;
    }
    if (NB == 4) {
        LTOP = 1;
    } else if (NB == 8 && NOBEN == 6 && NUNTEN == 2) {
        LTOP = 1;
    } else if (NB == 8 && NOBEN == 2 && NUNTEN == 6) {
        LTOP = 1;
        KOPFST = 1;
    } else if (NB == 12 && NOBEN == 6 && NUNTEN == 6) {
        LTOP = 1;
    }
    // Corner counts alone take a box joined by a slit for one of the shapes.
    if (LTOP == 1 && !simple_outline(NB, YB, ZB)) {
        LTOP = 0;
        KOPFST = 0;
    }

    if (LTOP == 1 && IMAX != 1) {
        // Start at the bottom left corner, keeping the direction of travel.
        int IA[13] = {};
        for (int J = 1; J <= NB; ++J) {
            const int old = J <= NB - IMAX + 1 ? IMAX + J - 1 : J - (NB - IMAX + 1);
            IA[J] = old;
            Y1(J) = YB(old);
            Z1(J) = ZB(old);
        }
        for (int J = 1; J <= NB; ++J) {
            YB(J) = Y1(J);
            ZB(J) = Z1(J);
        }
        s.units.write(e.KRW,
                      fields::write("(/,6X,'***> DIE REIHENFOLGE DER ECKPUNKTE DES BETON',"
                                    "'QUERSCHNITTS',/,6X,'***> IST FALSCH EINGEGEBEN!',/,6X,"
                                    "'---> DIE ECKPUNKTE WERDEN ENTSPRECHEND UMSORTIERT.',/)"));
        page_test(s, NB + 17);
        s.units.write(
            e.NDA,
            fields::write("(//,6X,'***> DIE REIHENFOLGE DER ECKPUNKTE DES BETON','QUERSCHNITTS    "
                          "<***',/,6X,'***> IST FALSCH EINGEGEBEN: ','PUNKT MIN =',I3,'   PUNKT "
                          "MAX =',I3,' <***',//,6X,'-> EIN','GABE MUSS SO ERFOLGEN, DASS ECKPUNKT "
                          "UNTEN LINKS',/,9X,'ZUERST EINGEGEBEN WIRD.',/,6X,'-> PUNKTFOLGE MUSS IM "
                          "UHR','ZEIGERSINN LAUFEN.',/,6X,'-> DIE ECKPUNKTE WERDEN ','ENTSPRECHEND "
                          "UMSORTIERT.',/)",
                          {IMIN, IMAX}));
        s.units.write(e.NDA,
                      fields::write("(/,15X,'UMSORTIERTE KOORDINATEN DES BETONQUERSCHNITTS',/,15X,"
                                    "45('='),//,22X,'Punkt',8X,'yb(I)',6X,'zb(I)',/,21X,'alt neu',"
                                    "8X,'[m]',8X,'[m]',/)"));
        for (int J = 1; J <= NB; ++J) {
            s.units.write(e.NDA, fields::line("(I23,2X,I2,2X,2F11.4)", {IA[J], J, YB(J), ZB(J)}));
        }
        page_count(s, NB + 17);
    }
    if (LTOP != 1) {
        page_test(s, 5);
        s.units.write(e.NDA,
                      fields::write("(/,6X,58('='),/,6X,'***> Für diese Querschnittsform wird',/,"
                                    "11X,'KEINE Berechnung der Torsionswerte durchgeführt. <***',/,"
                                    "6X,58('='))"));
        page_count(s, 5);
    }
    if (KOPFST == 1) {
        page_test(s, 4);
        s.units.write(e.NDA, fields::write("(/,6X,65('='),/,6X,'***> Besondere Querschnittsform: ',"
                                           "'KOPFSTEHENDER T-Querschnitt <***',/,6X,65('='))"));
        page_count(s, 4);
    }
    if (LTOP == 1 && s.steu.YJTV == 0) LTOP = 2;
}
