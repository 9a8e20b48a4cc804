// Shared by every reader of the data file: the report of a faulty line with the
// echo of that line in the reader's own layout, the report of a data file that
// ends too early, and the input-error flag on the console unit.
//
// A reader that meets a line it cannot read writes its message block to the
// console, steps the file back one line (a failed read has consumed the whole
// line), reads that line again as 80 characters of text and echoes it below
// "Die fehlerhafte Datenzeile lautet :". The readers differ only in the layout
// of the echo, which EchoLayout describes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/state.hpp"
#include "platform/units.hpp"

// Layout of the faulty-line echo and its two forms (platform/units).
using platform::EchoLayout;
using platform::kEchoIndented;
using platform::kEchoPlain;

// Marks a data or input error: KRW := -|KRW|, so that a second error keeps it negative.
void flag_input_error(AnalysisState& s);

// The data file open on unit NDE.
platform::DataFile& data_file(AnalysisState& s);

// Steps the data file back one line and echoes that line on the console.
void echo_faulty_line(AnalysisState& s, platform::DataFile& f, const EchoLayout& layout);

// A faulty line: the reader's message block, the echo, SCROLL and the error flag.
void report_faulty_line(AnalysisState& s, platform::DataFile& f,
                        const std::vector<std::string>& message, const EchoLayout& layout);

// The same for a record read earlier, line k (0-based) of the file: a record
// whose values are readable but whose derived values are not, found once those
// are formed.
void report_faulty_line_at(AnalysisState& s, platform::DataFile& f, std::size_t k,
                           const std::vector<std::string>& message, const EchoLayout& layout);

// The data file ends inside a record: the headline of the reader's message (its
// first non-empty line), " Die Datendatei endet vorzeitig", SCROLL and the error flag.
void report_premature_end(AnalysisState& s, const std::vector<std::string>& message);

// A read that did not succeed: a faulty line or a premature end, as above.
void report_read_failure(AnalysisState& s, platform::DataFile& f, const platform::ReadResult& r,
                         const std::vector<std::string>& message, const EchoLayout& layout);

// The lines of a message block written under `format`, whose one I2 field takes
// the manual chapter KPNR.
std::vector<std::string> chapter_message(const AnalysisState& s, std::string_view format);
