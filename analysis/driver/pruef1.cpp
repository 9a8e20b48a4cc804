// Outline classification for torsion: a quadrilateral, a T, an inverted T or an
// I section, told apart by the corners above and below mid-height.
#include "analysis/driver/pruef1.hpp"

#include <string_view>

#include "analysis/core/paging.hpp"
#include "platform/fields.hpp"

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
