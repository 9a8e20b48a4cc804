// Input echo and critical section.
#include "analysis/materials/input_echo.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/core/paging.hpp"
#include "analysis/equilibrium/point_transforms.hpp"
#include "platform/fields.hpp"
#include "platform/numeric.hpp"

namespace {

constexpr std::string_view kTitle = "(/,28X,'* PROTOKOLL DER EINGABEWERTE *',/,28X,30('*'))";
constexpr std::string_view kCounts =
    "(/,17X,'Anzahl der Eckpunkte des Betonquerschnitts  ','NB =',I3,/,"
    "17X,'Anzahl der nicht vorgesp. Bewehrungsstäbe   NF =',I3,/,"
    "17X,'Anzahl der vorgespannten  Bewehrungsstäbe   NV =',I3)";

// One section.
constexpr std::string_view kOutlineHead =
    "(/,26X,'KOORDINATEN DES BETONQUERSCHNITTS',/,26X,33('='),//,"
    "29X,'Punkt',6X,'yc(I)',6X,'zc(I)',/,41X,'[m]',8X,'[m]',/)";
constexpr std::string_view kOutlineRow = "(I32,2X,2F11.4)";

// Start, mid and critical section.
constexpr std::string_view kCriticalPosition =
    "(/,20X,3('* '),'Kritischer Querschnitt bei x/l=',F5.2,3(' *'))";
constexpr std::string_view kCriticalHead =
    "(/,26X,'KOORDINATEN DES BETONQUERSCHNITTS',/,26X,33('-'),/,"
    "39X,'Anfang',6X,'Mitte  Krit. Schnitt',/,18X,'Punkt',6X,'yc(I)',3(6X,'zc(I)'),/,"
    "22X,4(8X,'[m]'),/)";
constexpr std::string_view kCriticalRow = "(I21,2X,4F11.4)";
constexpr std::string_view kCriticalNote =
    "(/,6X,'****> Es wird mit den Daten des kritischen ','Schnitts weitergerechnet! <****')";

// Member forms as the sibling program's mode shows them.
constexpr std::string_view kConstantHeight =
    "(/,18X,5('* '),'Der Träger hat konstante Höhe',5(' *'))";
constexpr std::string_view kSaddleRoof =
    "(/,18X,3('* '),'Der Träger verläuft satteldach','förmig',3(' *'))";
constexpr std::string_view kTwoSectionsHead =
    "(/,26X,'KOORDINATEN DES BETONQUERSCHNITTS',/,26X,33('='),/,"
    "30X,'Anfang/Ende',15X,'Mitte',/,17X,'Punkt',2(6X,'yc(I)',6X,'zc(I)'),/,"
    "21X,4(8X,'[m]'),/)";
constexpr std::string_view kTwoSectionsRow = "(I20,2X,4F11.4)";

void write(AnalysisState& s, const std::vector<std::string>& lines) {
    s.units.write(s.einaus.NDA, lines);
}

void write_outline(AnalysisState& s, Span1<float> XB, Span1<float> YB) {
    write(s, fields::write(kOutlineHead));
    for (int i = 1; i <= s.dims.NB; ++i) write(s, fields::write(kOutlineRow, {i, XB(i), YB(i)}));
}

}  // namespace

float critical_section_position(float STKR, float YOG, float YMAX, float YOG0) {
    if (STKR == 1.0f) {
        // Greatest ratio of the moment of a uniformly loaded single span to the
        // depth that grows linearly from the support to mid-span. Only a mid
        // section higher than the start section has such a point inside the
        // member; otherwise the depth does not grow and mid-span governs.
        if (YOG0 - YOG <= 0.0f) return 0.5f;
        const float DH = (YMAX - YOG) / (YOG0 - YOG);
        return 0.01f * static_cast<float>(nint(50.0f * (1.0f + std::sqrt(DH * DH - 1.0f) - DH)));
    }
    if (STKR == 0.0f) return 0.5f;
    return STKR;
}

void BQAUSG(AnalysisState& s, int NH, Span1<float> XB, Span1<float> YB, Span1<float> XBA,
            Span1<float> YBA) {
    const int NB = s.dims.NB;
    rec::ALDI& aldi = s.aldi;

    // The echo opens the report of the example on a page of its own; it counts
    // its lines itself and is never split.
    SEITNR(s);
    write(s, fields::write(kTitle));
    write(s, fields::write(kCounts, {NB, s.dims.NF, s.dims.NV}));
    aldi.DHKR = 0.0f;

    if (s.steu.YJTV > 0) {
        if (NH == 0) {
            write(s, fields::write(kConstantHeight));
            write_outline(s, XB, YB);
        } else {
            write(s, fields::write(kSaddleRoof));
            write(s, fields::write(kTwoSectionsHead));
            for (int i = 1; i <= NB; ++i)
                write(s, fields::write(kTwoSectionsRow, {i, XBA(i), YBA(i), XB(i), YB(i)}));
        }
        page_count(s, NB + 16);
        return;
    }
    if (s.steu.YJTV < 0 || (NH != 0 && NH != 1)) {
        page_count(s, 7);
        return;
    }
    if (NH == 0) {
        write_outline(s, XB, YB);
        page_count(s, NB + 14);
        return;
    }

    // Critical section between the start (x/l = 0) and the mid section (x/l = 0.5).
    float YOG = 0.0f;
    float YMAX = 0.0f;
    float YOG0 = 0.0f;
    float unused = 0.0f;
    int imax = 0;
    int imin = 0;
    MIMA(YB, NB, unused, YOG, imax, imin);
    MIMA(YBA, NB, YMAX, YOG0, imax, imin);
    aldi.ZLKR = critical_section_position(s.steu.STKR, YOG, YMAX, YOG0);
    for (int i = 1; i <= NB; ++i) aldi.YBK(i) = YBA(i) + 2.0f * aldi.ZLKR * (YB(i) - YBA(i));
    float YBKMIN = 0.0f;
    MIMA(aldi.YBK, NB, unused, YBKMIN, imax, imin);
    aldi.DHKR = YBKMIN - YOG;

    write(s, fields::write(kCriticalPosition, {aldi.ZLKR}));
    write(s, fields::write(kCriticalHead));
    for (int i = 1; i <= NB; ++i)
        write(s, fields::write(kCriticalRow, {i, XB(i), YBA(i), YB(i), aldi.YBK(i)}));
    for (int i = 1; i <= NB; ++i) YB(i) = aldi.YBK(i);
    write(s, fields::write(kCriticalNote));
    page_count(s, NB + 18);
}
