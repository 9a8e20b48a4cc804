// Title, control numbers, outline and iteration limits of the data file.
#include "analysis/driver/datein.hpp"

#include <cmath>
#include <string>

#include "analysis/core/outline_check.hpp"
#include "analysis/core/paging.hpp"
#include "analysis/core/record_io.hpp"
#include "analysis/core/scroll.hpp"
#include "analysis/core/value_bounds.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "analysis/materials/werkst.hpp"
#include "platform/fields.hpp"
#include "platform/units.hpp"

namespace {

constexpr std::string_view kControlMessage =
    "(/,' ***> Fehlerhafte Daten bei Steuerzahlen für',/,"
    "6X,'NB,NF,NV,NH,NS,KEH,NTOB,LWGS,LTAB,STKR,FKMZ',/,"
    "6X,'siehe Eingabe-Beschreibung Kap.',I2,',Nr.2     <***',/)";
constexpr std::string_view kOutlineMessage =
    "(/,' ***> Fehlerhafte Koordinaten bei Betonquerschnitt',/,"
    "6X,'siehe Eingabe-Beschreibung Kap.',I2,',Nr.3',7X,'<***',/)";
constexpr std::string_view kOutlineSenseMessage =
    "(/,' ***> Fehlerhafte Koordinaten bei Betonquerschnitt',/,"
    "6X,'siehe Eingabe-Beschreibung Kap.',I2,',Nr.3',7X,'<***',/,"
    "6X,'-> PUNKTFOLGE MUSS IM UHR','ZEIGERSINN LAUFEN.',/)";
constexpr std::string_view kOutlineVoidMessage =
    "(/,' ***> Fehlerhafte Koordinaten bei Betonquerschnitt',/,"
    "6X,'siehe Eingabe-Beschreibung Kap.',I2,',Nr.3',7X,'<***',/,"
    "6X,'-> INNENBEREICH MUSS GEGEN DEN UHR','ZEIGERSINN LAUFEN.',/)";
constexpr std::string_view kLimitsMessage =
    "(/,' ***> Fehlerhafte Daten bei Iterationsschranken',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.10      <***',/)";
constexpr std::string_view kDimensionMessage =
    "(//,6X,'*** DIMENSIONIERUNG ZU KLEIN ***',//,"
    "6X,'NBD =',I3,'  muss größer gleich (NB+1)=',I3,'+1 sein !!!',/,"
    "6X,'NFD =',I3,'  muss größer gleich  NF   =',I3,'   sein !!!',/,"
    "6X,'NVD =',I3,'  muss größer gleich  NV   =',I3,'   sein !!!',/)";
constexpr std::string_view kLimitsBlock =
    "(//,6X,'ITERATIONSSCHRANKEN',/,6X,19('='),/,6X,'Maximale Winkelabweichung',/,"
    "6X,'zwischen innerem und ','äusserem Momentenvektor =',F9.6,' (',F6.3,' Grad )',/,"
    "6X,'Maximale bezogene Differenz',/,"
    "6X,'beim Gleichgewicht',' der Kräfte in x-Richtung  =',F9.6)";

// Reads the outline block of NB corners (y, z) into X, Y.
platform::ReadResult read_outline(platform::DataFile& f, int NB, Span1<float> X, Span1<float> Y) {
    fields::Targets t;
    for (int i = 1; i <= NB; ++i) {
        t.emplace_back(&X(i));
        t.emplace_back(&Y(i));
    }
    return platform::read_record(f, "(8F10.0)", t);
}

}  // namespace

void scale_tolerance(float& DIF, float& FAK) {
    FAK = 10.0f;
    for (int k = 1; k <= 10; ++k) {
        const float P = DIF * FAK;
        if (P == std::round(P)) break;
        FAK = 10.0f * FAK;
    }
    if (FAK < 1000000.0f) FAK = 10.0f * FAK;
    DIF = std::round(DIF * FAK);
}

void DATEIN(AnalysisState& s, int& DVK, Span1<int> NZ, Span1<float> XB, Span1<float> YB,
            Span1<float> XBA, Span1<float> YBA, Span1<float> XF, Span1<float> YF, Span1<float> FE,
            Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XFE, Span1<float> YFE,
            Span1<float> XV, Span1<float> YV, Span1<float> FV, Span1<float> ZV, Span1<float> XVM,
            Span1<float> YVM, Span1<float> EF, Span1<float> BETF, Span1<float> BFU, Span1<float> EV,
            Span2<float> BETV, Span1<float> BVU, Span2<float> FLA, Span2<float> X1, Span2<float> Y1,
            Span2<float> PHI, Span2<float> D1, Span2<float> D2, Span1<float> F, Span1<float> P,
            Span1<int> ICOL, Span1<int> IROW, Span2<float> DUMY, Span1<char> KZW, Span1<int> NZW,
            Span1<float> XZW, Span1<float> EMT, Span1<float> EMS, Span2<float> XZZ,
            Span2<float> YZZ, Span1<int> NXV, int& DINPLO, Text<32>& LEGBKL, int& IZ, int& KDIN) {
    platform::DataFile& f = data_file(s);

    // Record Nr.1: the title. A file without one is empty and cannot be computed.
    std::string title;
    platform::ReadResult r = platform::read_record(f, "(A75)", {&title});
    if (r.status != platform::ReadStatus::Ok) {
        report_premature_end(s, {});
        return;
    }
    s.text.PROJ = title;

    // Record Nr.2: control numbers.
    int NH = 0;
    int NS = 0;
    r = platform::read_record(
        f, "(4I10,2I5,I10,2I5,2F5.0,I10)",
        {&s.dims.NB, &s.dims.NF, &s.dims.NV, &NH, &NS, &s.einh.KEH, &s.tbew.NTOB, &s.steu.LWGS,
         &s.steu.LTAB, &s.steu.STKR, &s.steu.FKMZ, &DVK});
    if (r.status != platform::ReadStatus::Ok) {
        report_read_failure(s, f, r, chapter_message(s, kControlMessage), kEchoPlain);
        return;
    }
    if (s.dims.NB >= s.dims.NBD || s.dims.NF > s.dims.NFD || s.dims.NV > s.dims.NVD) {
        s.units.write(s.einaus.KRW,
                      fields::write(kDimensionMessage, {s.dims.NBD, s.dims.NB, s.dims.NFD,
                                                        s.dims.NF, s.dims.NVD, s.dims.NV}));
        s.units.close(s.einaus.NDE);
        SCROLL();
        flag_input_error(s);
        return;
    }
    // An outline needs three corners, and the force unit indexes the unit tables.
    if (s.dims.NB < 3 || s.einh.KEH < 0 || s.einh.KEH > 2) {
        report_faulty_line(s, f, chapter_message(s, kControlMessage), kEchoPlain);
        return;
    }
    s.dims.ND = 0;
    s.steu.PI = 3.1415927f;

    // Record Nr.3: the start section, then the mid (or end) section when NH is not 0.
    // A corner beyond the coordinate bound is refused with the echo of its line.
    // Each block must run clockwise (z downwards), enclose an area, have no sides
    // that cross or touch, and cover each point of the plane once or not at all
    // (a void runs against its outer ring): one that does not is refused with the
    // echo of its first line.
    std::size_t refused = 0;  // 1 + the line refused
    std::string_view refusal = kOutlineMessage;
    const auto check_block = [&](std::size_t block, Span1<float> X, Span1<float> Y) {
        for (int i = 1; i <= s.dims.NB; ++i) {
            if (coordinate_in_range(X(i)) && coordinate_in_range(Y(i))) continue;
            refused = block + static_cast<std::size_t>((i - 1) / 4) + 1;
            return false;
        }
        const OutlineCover cover = outline_runs_clockwise(X, Y, s.dims.NB)
                                       ? outline_cover(X, Y, s.dims.NB)
                                       : OutlineCover::Reversed;
        if (cover == OutlineCover::Once) return true;
        refused = block + 1;
        refusal = cover == OutlineCover::Doubled ? kOutlineVoidMessage : kOutlineSenseMessage;
        return false;
    };
    const std::size_t start_block = f.position();
    r = read_outline(f, s.dims.NB, XBA, YBA);
    if (r.status == platform::ReadStatus::Ok && check_block(start_block, XBA, YBA) && NH != 0) {
        const std::size_t second_block = f.position();
        r = read_outline(f, s.dims.NB, XB, YB);
        if (r.status == platform::ReadStatus::Ok) check_block(second_block, XB, YB);
    }
    if (r.status != platform::ReadStatus::Ok) {
        report_read_failure(s, f, r, chapter_message(s, kOutlineMessage), kEchoPlain);
        return;
    }
    if (refused != 0) {
        report_faulty_line_at(s, f, refused - 1, chapter_message(s, refusal), kEchoPlain);
        return;
    }
    if (NH == 0) {
        for (int i = 1; i <= s.dims.NB; ++i) {
            XB(i) = XBA(i);
            YB(i) = YBA(i);
        }
    }

    // Records Nr.4 to Nr.9.
    float FCSR = 0.0f;
    int KPHI = 0;
    float PHIEFF = 0.0f;
    int KEC = 0;
    WERKST(s, NH, NZ, XB, YB, XBA, YBA, XF, YF, FE, DE, XFA, YFA, XFE, YFE, XV, YV, FV, ZV, XVM,
           YVM, FCSR, EF, BETF, BFU, EV, BETV, BVU, FLA, X1, Y1, PHI, D1, D2, F, P, ICOL, IROW,
           DUMY, KZW, NZW, XZW, EMT, EMS, KDIN, KPHI, PHIEFF, XZZ, YZZ, NXV, DINPLO, LEGBKL, IZ,
           KEC);
    if (s.einaus.KRW < 0) return;

    // Record Nr.10.
    ITGRENZE(s);
    if (s.einaus.KRW < 0) return;

    // Note on an equilibrium iteration that follows another program's variant.
    if (DVK == 1) {
        write_block(s, 4,
                    fields::write("(//,6X,'* Gleichgewichtsiterationen wie bei DORVEK ',"
                                  "'(DVK=1) *',/,6X,52('*'))"));
    } else if (DVK == -1) {
        write_block(s, 4,
                    fields::write("(//,6X,'* Gleichgewichtsiterationen wie bei VOSKAR ',"
                                  "'(DVK=-1) *',/,6X,53('*'))"));
    }
}

void ITGRENZE(AnalysisState& s) {
    platform::DataFile& f = data_file(s);
    const platform::ReadResult r = platform::read_record(
        f, "(8F10.0)", {&s.steu.DIFW, &s.steu.DIFZ, &s.ende.UMAX, &s.ende.TETMAX, &s.ende.DIF2});
    if (r.status != platform::ReadStatus::Ok) {
        report_read_failure(s, f, r, chapter_message(s, kLimitsMessage), kEchoPlain);
        return;
    }
    if (s.ende.UMAX <= 0.0f) s.ende.UMAX = 100.0f;
    if (s.ende.TETMAX <= 0.0f) s.ende.TETMAX = 0.09f;
    if (s.steu.DIFW <= 0.0f) s.steu.DIFW = s.steu.YJTV == 1 ? 0.00175f : 0.008727f;
    if (s.steu.DIFZ <= 0.0f) s.steu.DIFZ = s.steu.YJTV == 1 ? 0.001f : 0.01f;

    // The angle tolerance in degrees, for the report only. A limit whose degrees
    // or whose scaled integer form leave the single-precision range is a faulty line.
    s.steu.FAKW = s.steu.DIFW * 180.0f / s.steu.PI;
    float probe_w = s.steu.DIFW;
    float probe_z = s.steu.DIFZ;
    float fak = 0.0f;
    scale_tolerance(probe_w, fak);
    scale_tolerance(probe_z, fak);
    if (!std::isfinite(s.steu.FAKW) || !std::isfinite(probe_w) || !std::isfinite(probe_z) ||
        !std::isfinite(s.ende.UMAX) || !std::isfinite(s.ende.TETMAX) ||
        !std::isfinite(s.ende.DIF2)) {
        report_faulty_line(s, f, chapter_message(s, kLimitsMessage), kEchoPlain);
        return;
    }
    write_block(s, 8, fields::write(kLimitsBlock, {s.steu.DIFW, s.steu.FAKW, s.steu.DIFZ}));
    if (s.units.is_console(s.einaus.NDA)) SCROLL();

    scale_tolerance(s.steu.DIFZ, s.steu.FAKZ);
    scale_tolerance(s.steu.DIFW, s.steu.FAKW);
}
