// Prestressing tendons and the loss factor.
#include "analysis/materials/tendons.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/paging.hpp"
#include "analysis/core/record_io.hpp"
#include "analysis/core/value_bounds.hpp"
#include "platform/fields.hpp"

namespace {

constexpr std::string_view kTendonsFault =
    "(/,' ***> Fehlerhafte Koordinaten, Fläche oder Vorspann','kraft',/,"
    "'      der vorgespannten Bewehrung',/,6X,'siehe Benutzeranleitung Kap.',I2,',Nr.8',17X,"
    "'<***',/)";
constexpr std::string_view kLossFault =
    "(/,' ***> Fehlerhafte Eingabe der Spannkraftverlustes ','infolge C+S+R',/,"
    "6X,'siehe Benutzeranleitung Kap.',I2,',Nr.8',19X,'<***',/)";

constexpr std::string_view kHead =
    "(//,11X,'KOORDINATEN,QUERSCHNITTE UND VORSPANNKRÄFTE DER',' SPANNBEWEHRUNG',/,"
    "11X,62('='),//,17X,'Punkt',6X,'yp(I)',6X,'zp(I)',6X,'Ap(I)',6X,'P(I)',/,"
    "29X,'[m]',8X,'[m]',6X,'[cm**2]',5X,'[',A2,']',/)";
constexpr std::string_view kRow = "(I20,2X,2F11.4,F11.3,F12.3)";
constexpr std::string_view kRowMN = "(I20,2X,2F11.4,F11.3,F12.6)";
constexpr std::string_view kParallel =
    "(/,11X,'Die Spannbewehrung verläuft ohne Neigung ','parallel zur Längsachse x')";
constexpr std::string_view kLoss =
    "(18X,'Der berücksichtigte Spannkraftverlust beträgt',2P,F5.1,'%.')";

bool read(AnalysisState& s, std::string_view format, const fields::Targets& t,
          std::string_view message) {
    platform::DataFile& f = data_file(s);
    const platform::ReadResult r = platform::read_record(f, format, t);
    if (r.status == platform::ReadStatus::Ok) return true;
    report_read_failure(s, f, r, chapter_message(s, message), kEchoIndented);
    return false;
}

// True when the line just read as the loss factor is in truth the first group
// end number of the tendons, as in older files without the loss-factor line: it
// holds no decimal point, and the line after it is no group end number but the
// group values. The file position is left unchanged.
bool loss_line_missing(AnalysisState& s) {
    platform::DataFile& f = data_file(s);
    f.back(1);
    const std::string* taken = f.next();
    if (!taken || taken->substr(0, 10).find('.') != std::string::npos) return false;
    const std::string* after = f.next();
    if (!after) return false;
    f.back(1);
    int group_end = 0;
    return fields::read_line(*after, "(I10)", {&group_end}) < 0;
}

}  // namespace

void BEWSPN(AnalysisState& s, int, int NV, int, Span1<float> XV, Span1<float> YV, Span1<float> FV,
            Span1<float> ZV, Span1<float>, Span1<float>, int KPHI, float& FCSR) {
    FCSR = 0.0f;
    fields::Targets t;
    for (int i = 1; i <= NV; ++i) {
        t.emplace_back(&XV(i));
        t.emplace_back(&YV(i));
        t.emplace_back(&FV(i));
        t.emplace_back(&ZV(i));
    }
    const std::size_t first_line = data_file(s).position();
    if (!read(s, "(8F10.0)", t, kTendonsFault)) return;
    // A tendon without area carries its force on nothing: its prestrain cannot be
    // formed, so its line is refused like one that cannot be read; so is the line
    // of a tendon beyond the coordinate bound.
    for (int i = 1; i <= NV; ++i) {
        if (FV(i) != 0.0f && coordinate_in_range(XV(i)) && coordinate_in_range(YV(i))) continue;
        report_faulty_line_at(s, data_file(s), first_line + static_cast<std::size_t>((i - 1) / 2),
                              chapter_message(s, kTendonsFault), kEchoIndented);
        return;
    }
    if (KPHI != 0) {
        if (!read(s, "(F10.0)", {&FCSR}, kLossFault)) return;
        // The line stays consumed: the group reader steps back over it.
        if (loss_line_missing(s)) FCSR = 0.0f;
    }

    // The table is never split.
    int J = s.steu.LU == 0 ? 11 : 9;
    if (FCSR != 0.0f) ++J;
    page_test(s, NV + J);
    s.units.write(s.einaus.NDA, fields::write(kHead, {s.einh.NDK.str()}));
    const std::string_view row = s.einh.KEH == 1 ? kRowMN : kRow;
    for (int i = 1; i <= NV; ++i) {
        s.units.write(s.einaus.NDA, fields::line(row, {i, XV(i), YV(i), FV(i), ZV(i)}));
        FV(i) = FV(i) * 1.0e-4f;  // cm² to m²
    }
    if (s.steu.LU == 0) s.units.write(s.einaus.NDA, fields::write(kParallel));
    if (FCSR != 0.0f) s.units.write(s.einaus.NDA, fields::write(kLoss, {FCSR}));
    s.units.write(s.einaus.NDA, fields::write("(1X)"));
    page_count(s, NV + J);
}
