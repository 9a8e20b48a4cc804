// Non-prestressed reinforcement.
#include "analysis/materials/bars.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/paging.hpp"
#include "analysis/core/record_io.hpp"
#include "analysis/core/value_bounds.hpp"
#include "platform/fields.hpp"

namespace {

// Messages of a faulty line, one per block.
constexpr std::string_view kOneSection =
    "(/,' ***> Fehlerhafte Koordinaten  oder Durchmesser',/,'      bei schlaffer Bewehrung',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.7',7X,'<***',/)";
constexpr std::string_view kStartSection =
    "(/,' ***> Fehlerhafte Koordinaten oder Durchmesser bei',/,"
    "'      schlaffer Bewehrung im Anfangsquerschnitt',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.7',10X,'<***',/)";
constexpr std::string_view kSecondSection =
    "(/,' ***> Fehlerhafte Koordinaten bei',/,'      schlaffer Bewehrung im Mittelquerschnitt',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.7',9X,'<***',/)";
constexpr std::string_view kEndSection =
    "(/,' ***> Fehlerhafte Koordinaten bei',/,'      schlaffer Bewehrung im Endquerschnitt',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.7',6X,'<***',/)";

// Bar table: one section.
constexpr std::string_view kOneSectionHead =
    "(//,11X,'KOORDINATEN UND QUERSCHNITTE DER NICHT ','VORGESPANNTEN BEWEHRUNG',/,"
    "11X,62('='),//,17X,'Punkt',6X,'ys(I)',6X,'zs(I)',6X,'ds(I)',6X,'As(I)',/,"
    "29X,'[m]',8X,'[m]',7X,'[mm]',6X,'[cm**2]',/)";
constexpr std::string_view kOneSectionRow = "(I20,2X,2F11.4,F10.1,4P,F12.2)";

// Bar table: three coordinate pairs.
constexpr std::string_view kThreePairsHead =
    "(//,11X,'KOORDINATEN UND QUERSCHNITTE DER NICHT ','VORGESPANNTEN BEWEHRUNG',/,"
    "11X,62('='),/,A,/,7X,'Punkt',3(3X,'ys(I)',3X,'zs(I)'),4X,'ds(I)',4X,'As(I)',/,"
    "16X,'[m]',5(5X,'[m]'),5X,'[mm]',4X,'[cm**2]',/)";
constexpr std::string_view kStartMidEnd = "(18X,'Anfang',11X,'Mitte',11X,'Ende')";
constexpr std::string_view kStartMidCritical = "(18X,'Anfang',11X,'Mitte    kritischer Schnitt')";
constexpr std::string_view kThreePairsRow = "(I10,2X,6F8.4,F8.1,4P,F10.2)";

// Bar table: two coordinate pairs.
constexpr std::string_view kTwoPairsHead =
    "(//,11X,'KOORDINATEN UND QUERSCHNITTE DER NICHT ','VORGESPANNTEN BEWEHRUNG',/,"
    "11X,62('='),/,A,/,7X,'Punkt',6X,'ys(I)',6X,'zs(I)',6X,'ys(I)',6X,'zs(I)',6X,'ds(I)',"
    "6X,'As(I)',/,19X,'[m]',8X,'[m]',8X,'[m]',8X,'[m]',7X,'[mm]',6X,'[cm**2]',/)";
constexpr std::string_view kStartEnd = "(23X,'Anfang',18X,'Ende')";
constexpr std::string_view kStartEndMid = "(20X,'Anfang/Ende',15X,'Mitte')";
constexpr std::string_view kTwoPairsRow = "(I10,2X,4F11.4,F10.1,4P,F12.2)";

// Reads a block of bars first to last: y, z and, when D is given, the diameter
// (then two bars per line, else four). A bar beyond the coordinate bound makes
// its line faulty; any diameter is taken as read.
bool read_bars(AnalysisState& s, std::string_view format, int NF, Span1<float> X, Span1<float> Y,
               const Span1<float>* D, std::string_view message) {
    fields::Targets t;
    for (int i = 1; i <= NF; ++i) {
        t.emplace_back(&X(i));
        t.emplace_back(&Y(i));
        if (D) t.emplace_back(&(*D)(i));
    }
    platform::DataFile& f = data_file(s);
    const std::size_t first_line = f.position();
    const platform::ReadResult r = platform::read_record(f, format, t);
    if (r.status != platform::ReadStatus::Ok) {
        report_read_failure(s, f, r, chapter_message(s, message), kEchoIndented);
        return false;
    }
    const int per_line = D ? 2 : 4;
    for (int i = 1; i <= NF; ++i) {
        if (coordinate_in_range(X(i)) && coordinate_in_range(Y(i))) continue;
        report_faulty_line_at(s, f, first_line + static_cast<std::size_t>((i - 1) / per_line),
                              chapter_message(s, message), kEchoIndented);
        return false;
    }
    return true;
}

}  // namespace

void BEWSLF(AnalysisState& s, int, int NF, int NH, Span1<float> XF, Span1<float> YF,
            Span1<float> FE, Span1<float> DE, Span1<float> XFA, Span1<float> YFA, Span1<float> XFE,
            Span1<float> YFE) {
    // Reading: the start section carries the diameters (two bars per line), the
    // further sections only the coordinates (four bars per line).
    if (NH == 0) {
        if (!read_bars(s, "(6F10.0)", NF, XF, YF, &DE, kOneSection)) return;
        for (int i = 1; i <= NF; ++i) {
            XFA(i) = XF(i);
            YFA(i) = YF(i);
        }
    } else {
        if (!read_bars(s, "(6F10.0)", NF, XFA, YFA, &DE, kStartSection)) return;
        if (!read_bars(s, "(8F10.0)", NF, XF, YF, nullptr, kSecondSection)) return;
        bool end_given = false;
        if (NH > 1) {
            if (!read_bars(s, "(8F10.0)", NF, XFE, YFE, nullptr, kEndSection)) return;
            for (int i = 1; i <= NF && !end_given; ++i)
                end_given = XFE(i) != 0.0f || YFE(i) != 0.0f;
        }
        // An end section left empty is the start section again (symmetric member).
        if (NH >= 1 && !end_given) {
            for (int i = 1; i <= NF; ++i) {
                XFE(i) = XFA(i);
                YFE(i) = YFA(i);
            }
        }
    }

    // The table is never split: eight header lines, the rows and the closing line.
    const bool critical = NH == 1 && s.steu.YJTV == 0;
    page_test(s, NF + 9);
    std::vector<std::string> out;
    if (NH == 0) {
        out = fields::write(kOneSectionHead);
    } else if (NH > 1 || critical) {
        out = fields::write(kThreePairsHead,
                            {fields::line(critical ? kStartMidCritical : kStartMidEnd)});
    } else {
        out = fields::write(kTwoPairsHead, {fields::line(NH < 0 ? kStartEnd : kStartEndMid)});
    }
    s.units.write(s.einaus.NDA, out);

    rec::ALDI& aldi = s.aldi;
    for (int i = 1; i <= NF; ++i) {
        // Area of a round bar, d in mm: pi d^2 / 4 * 10^-6 m^2, d^2 formed first.
        FE(i) = s.steu.PI * (DE(i) * DE(i)) * 2.5e-7f;
        std::string row;
        if (NH == 0) {
            row = fields::line(kOneSectionRow, {i, XF(i), YF(i), DE(i), FE(i)});
        } else if (critical) {
            // Linear between the start section (x/l = 0) and the mid section (x/l = 0.5).
            aldi.YFK(i) = YFA(i) + 2.0f * aldi.ZLKR * (YF(i) - YFA(i));
            row = fields::line(kThreePairsRow,
                               {i, XFA(i), YFA(i), XF(i), YF(i), XF(i), aldi.YFK(i), DE(i), FE(i)});
        } else if (NH > 1) {
            row = fields::line(kThreePairsRow,
                               {i, XFA(i), YFA(i), XF(i), YF(i), XFE(i), YFE(i), DE(i), FE(i)});
        } else {
            row = fields::line(kTwoPairsRow, {i, XFA(i), YFA(i), XF(i), YF(i), DE(i), FE(i)});
        }
        s.units.write(s.einaus.NDA, row);
        if (critical) YF(i) = aldi.YFK(i);
    }
    s.units.write(s.einaus.NDA, fields::write("(1X)"));
    page_count(s, NF + 9);
}
