// Faulty-line echo, premature-end report and error flag of the data-file readers.
#include "analysis/core/record_io.hpp"

#include <cstdlib>

#include "analysis/core/scroll.hpp"
#include "platform/fields.hpp"
#include "platform/text.hpp"

// Taking the magnitude before negating makes repeated calls harmless: 5 becomes -5, and -5 stays
// -5. The paging code compares magnitudes, so the unit is still recognised as the console.
void flag_input_error(AnalysisState& s) {
    s.einaus.KRW = -std::abs(s.einaus.KRW);
}

platform::DataFile& data_file(AnalysisState& s) {
    return s.units.data(s.einaus.NDE);
}

namespace {

void echo_line(AnalysisState& s, const std::string& text, const EchoLayout& layout) {
    s.units.write(s.einaus.KRW, platform::echo_of_line(text, layout));
}

}  // namespace

// Steps back one line and reads it again, so it must run before anything else is read from f. A
// null line is echoed as an empty one.
void echo_faulty_line(AnalysisState& s, platform::DataFile& f, const EchoLayout& layout) {
    f.back(1);
    const std::string* line = f.next();
    echo_line(s, line ? *line : std::string(), layout);
}

// Takes the line by its number k, for an error noticed after reading has moved on.
void report_faulty_line_at(AnalysisState& s, platform::DataFile& f, std::size_t k,
                           const std::vector<std::string>& message, const EchoLayout& layout) {
    s.units.write(s.einaus.KRW, message);
    echo_line(s, f.line(k), layout);
    SCROLL();
    flag_input_error(s);
}

void report_faulty_line(AnalysisState& s, platform::DataFile& f,
                        const std::vector<std::string>& message, const EchoLayout& layout) {
    s.units.write(s.einaus.KRW, message);
    echo_faulty_line(s, f, layout);
    SCROLL();
    flag_input_error(s);
}

void report_premature_end(AnalysisState& s, const std::vector<std::string>& message) {
    std::vector<std::string> out{std::string()};
    // Keeps just the first non-blank message line: {"", " A", " B"} contributes " A". With no such
    // line, the end notice stands alone.
    for (const std::string& line : message) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        out.push_back(line);
        break;
    }
    out.emplace_back(" Die Datendatei endet vorzeitig");
    out.emplace_back();
    s.units.write(s.einaus.KRW, out);
    SCROLL();
    flag_input_error(s);
}

void report_read_failure(AnalysisState& s, platform::DataFile& f, const platform::ReadResult& r,
                         const std::vector<std::string>& message, const EchoLayout& layout) {
    // At the end there is no faulty line to echo; every other status is reported as a faulty line.
    if (r.status == platform::ReadStatus::End) {
        report_premature_end(s, message);
    } else {
        report_faulty_line(s, f, message, layout);
    }
}

std::vector<std::string> chapter_message(const AnalysisState& s, std::string_view format) {
    return fields::write(format, {s.steu.KPNR});
}
