// Outline classification for torsion: a quadrilateral, a T, an inverted T or an
// I section, told apart by the corners above and below mid-height.
#include "analysis/driver/pruef1.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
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

// The rounding tolerance of the shape tests, taken of the corners relative to
// corner 1: a few single-precision steps of the section's extent. The stored
// corners are compared with each other, so the tolerance does not grow with the
// distance of the section from the origin, and a section far out is classified
// as its stored corners moved to the origin.
double shape_point_tolerance(Span1<const float> YB, Span1<const float> ZB, int NB) {
    if (NB < 1) return 0.0;
    const double y0 = static_cast<double>(YB(1));
    const double z0 = static_cast<double>(ZB(1));
    double extent = 0.0;
    for (int i = 1; i <= NB; ++i) {
        extent = std::max({extent, std::fabs(static_cast<double>(YB(i)) - y0),
                           std::fabs(static_cast<double>(ZB(i)) - z0)});
    }
    return (1.0e-6 + 4.0 * static_cast<double>(FLT_EPSILON)) * extent;
}

// Whether the outline is a simple polygon: no two corners coincide, no side
// meets a side other than its neighbours, and no side runs back along its
// neighbour. A hollow section whose void is joined to the outside by a slit is
// not: the two sides of the slit lie on each other and its corners are repeated,
// so it is never a quadrilateral, T or I, whatever its corner counts. Points
// closer than the outline's point tolerance (the rounding of the coordinates)
// count as one. Worked relative to corner 1, so the result does not depend on
// where the section lies.
bool simple_outline(int NB, Span1<float> YB, Span1<float> ZB) {
    constexpr int kMax = 12;  // only outlines of 4, 8 or 12 corners are tested
    if (NB < 3 || NB > kMax) return false;
    Vec p[kMax + 1];
    for (int i = 1; i <= NB; ++i) {
        p[i] = {static_cast<double>(YB(i)) - static_cast<double>(YB(1)),
                static_cast<double>(ZB(i)) - static_cast<double>(ZB(1))};
    }
    const double tol = shape_point_tolerance(YB, ZB, NB);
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

// The corners of a T, inverted T or I in the order of the torsion routines
// (corner 1 the bottom left one, IMAX of the list as entered), about corner 1,
// and the tolerance of the shape tests: a thousandth of the section's size
// beyond the rounding of its coordinates.
struct Shape {
    Vec p[13];
    int NB = 0;
    double tol = 0.0;
};

// Whether the cut from corner l to corner r runs inside the section: no other
// corner comes within the tolerance of it, no side crosses it, and its middle
// lies inside the outline. Then it splits the outline into two parts.
bool cut_inside(const Shape& s, int l, int r) {
    const Vec a = s.p[l], b = s.p[r];
    const Vec ab{b.y - a.y, b.z - a.z};
    for (int i = 1; i <= s.NB; ++i) {
        if (i == l || i == r) continue;
        if (distance_to_side(s.p[i], a, b) <= s.tol) return false;
        const int j = i == s.NB ? 1 : i + 1;
        if (j == l || j == r) continue;
        const Vec c = s.p[i], d = s.p[j];
        const Vec cd{d.y - c.y, d.z - c.z};
        const double o1 = cross(ab, {c.y - a.y, c.z - a.z});
        const double o2 = cross(ab, {d.y - a.y, d.z - a.z});
        const double o3 = cross(cd, {a.y - c.y, a.z - c.z});
        const double o4 = cross(cd, {b.y - c.y, b.z - c.z});
        if (((o1 > 0.0) != (o2 > 0.0)) && ((o3 > 0.0) != (o4 > 0.0))) return false;
    }
    // Winding number of the outline about the middle of the cut.
    const Vec m{0.5 * (a.y + b.y), 0.5 * (a.z + b.z)};
    int w = 0;
    for (int i = 1; i <= s.NB; ++i) {
        const Vec c = s.p[i], d = s.p[i == s.NB ? 1 : i + 1];
        const double side = cross({d.y - c.y, d.z - c.z}, {m.y - c.y, m.z - c.z});
        if (c.z <= m.z) {
            if (d.z > m.z && side > 0.0) ++w;
        } else if (d.z <= m.z && side < 0.0) {
            --w;
        }
    }
    return w == 1;
}

// Depth of corner c below the cut from corner l to corner r (l left of r, the
// cut wider than nothing), z pointing downwards: measured upright from the cut
// itself, and for a corner beyond an end of the cut from the level of that end.
// A haunch on one side tilts the line through the cut, so a long flange on the
// other side would cross that line, though it lies wholly above the cut.
double below_cut(const Shape& s, int c, int l, int r) {
    const Vec a = s.p[l], b = s.p[r], q = s.p[c];
    const double y = std::clamp(q.y, a.y, b.y);
    return q.z - (a.z + (b.z - a.z) * ((y - a.y) / (b.y - a.y)));
}

// A flange cut from its web along the straight cut from the web corner l to the
// web corner r, as the torsion routines cut it: the web is wider than nothing at
// the cut, and the cut runs inside the section; the flange lies on its side of
// the cut (side -1 above, +1 below), its outer corners ol, orr clearly beyond
// it; its tips tl, tr reach at least to the web sides, so that the flange spans
// the web; the far corners of the web lie clearly on the other side; and every
// web corner lies within the flange's width.
bool flange_on_web(const Shape& s, int side, int l, int r, int tl, int ol, int orr, int tr,
                   std::initializer_list<int> web_far, std::initializer_list<int> web) {
    const double t = s.tol;
    const Vec* p = s.p;
    if (!(p[r].y - p[l].y > t)) return false;
    if (!cut_inside(s, l, r)) return false;
    for (int c : {ol, orr}) {
        if (!(side * below_cut(s, c, l, r) > t)) return false;
    }
    for (int c : web_far) {
        if (!(-side * below_cut(s, c, l, r) > t)) return false;
    }
    if (!(p[tl].y <= p[l].y + t) || !(p[tr].y >= p[r].y - t)) return false;
    const double left = std::min(p[tl].y, p[ol].y) - t;
    const double right = std::max(p[tr].y, p[orr].y) + t;
    for (int c : web) {
        if (!(p[c].y >= left && p[c].y <= right)) return false;
    }
    return true;
}

// Whether the outline of NB corners, counted from corner IMAX, has the pattern
// of the shape its corner counts suggest: a T (flange on top, corners 2 to 7,
// cut from the web along 2-7), an inverted T (flange at the bottom, cut along
// 3-6) or an I (flanges cut along 4-9 and 3-10). Troughs, Pi and Z sections,
// crosses and boxes with a gap in their slit have the counts of these shapes
// but not their pattern.
bool shape_pattern(int NB, int IMAX, int KOPFST, Span1<float> YB, Span1<float> ZB) {
    Shape s;
    s.NB = NB;
    const double y0 = static_cast<double>(YB(IMAX));
    const double z0 = static_cast<double>(ZB(IMAX));
    double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
    for (int J = 1; J <= NB; ++J) {
        const int old = (IMAX - 1 + J - 1) % NB + 1;
        s.p[J] = {static_cast<double>(YB(old)) - y0, static_cast<double>(ZB(old)) - z0};
        ymin = std::min(ymin, s.p[J].y);
        ymax = std::max(ymax, s.p[J].y);
        zmin = std::min(zmin, s.p[J].z);
        zmax = std::max(zmax, s.p[J].z);
    }
    s.tol = 1.0e-3 * std::max(ymax - ymin, zmax - zmin) + shape_point_tolerance(YB, ZB, NB);
    if (NB == 8 && KOPFST == 0) return flange_on_web(s, -1, 2, 7, 3, 4, 5, 6, {1, 8}, {1, 2, 7, 8});
    if (NB == 8) return flange_on_web(s, 1, 3, 6, 2, 1, 8, 7, {4, 5}, {3, 4, 5, 6});
    if (NB == 12) {
        return flange_on_web(s, -1, 4, 9, 5, 6, 7, 8, {3, 10}, {3, 4, 9, 10}) &&
               flange_on_web(s, 1, 3, 10, 2, 1, 12, 11, {4, 9}, {3, 4, 9, 10});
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
    // among equal ones the last in the list. Heights and abscissas that differ
    // by no more than the rounding of the coordinates as typed are equal, so a
    // corner typed 0.8000001 for 0.8 leaves the order as it is for the exact one.
    const double tol = shape_point_tolerance(YB, ZB, NB);
    float ZMIN = ZB(1), ZMAX = ZB(1);
    for (int I = 2; I <= NB; ++I) {
        ZMIN = std::min(ZMIN, ZB(I));
        ZMAX = std::max(ZMAX, ZB(I));
    }
    const auto at_level = [&](int I, float Z) {
        return std::fabs(static_cast<double>(ZB(I)) - static_cast<double>(Z)) <= tol;
    };
    const auto not_right_of = [&](int I, int K) {
        return static_cast<double>(YB(I)) <= static_cast<double>(YB(K)) + tol;
    };
    int IMIN = 0, IMAX = 0;
    for (int I = 1; I <= NB; ++I) {
        if (at_level(I, ZMIN) && (IMIN == 0 || not_right_of(I, IMIN))) IMIN = I;
        if (at_level(I, ZMAX) && (IMAX == 0 || not_right_of(I, IMAX))) IMAX = I;
    }
    // Corners within the rounding of mid-height count in neither group. The
    // mid-height is formed in double precision: in single precision far out it
    // would be rounded by more than the tolerance.
    const double HH = 0.5 * (static_cast<double>(ZMIN) + static_cast<double>(ZMAX));
    int NOBEN = 0, NUNTEN = 0;
    for (int I = 1; I <= NB; ++I) {
        const double above = HH - static_cast<double>(ZB(I));
        if (above > tol) ++NOBEN;
        if (above < -tol) ++NUNTEN;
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
    // Corner counts alone take a box joined by a slit, a trough, a Pi or a Z for
    // one of the shapes: the outline must also be a simple polygon with the
    // pattern of that shape, as the torsion routines cut it into its parts.
    if (LTOP == 1 && (!simple_outline(NB, YB, ZB) || !shape_pattern(NB, IMAX, KOPFST, YB, ZB))) {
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
