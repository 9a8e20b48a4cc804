// Paging of the result report: the page header SEITNR, the paging rule that every
// report writer follows, the computer date for the header, and the optional
// page-header file SEITENKOPF.TXT.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/core/driver_records.hpp"
#include "analysis/core/state.hpp"
#include "platform/files.hpp"
#include "platform/output_files.hpp"
#include "platform/text.hpp"

// Begins a new page on the result unit NDA: the page-break record when the page
// in hand has lines on it (KSU and NRS not 0; so never before the first header of
// an example), then the seven-line page header with the page number NRS, raised
// by one (no number when NRS is negative). Sets KSU to 7; the page-break record
// is not counted. Does nothing for screen output (|NDA| = |KRW|).
// Called by ReportPages before a line that would not fit on the page.
void SEITNR(AnalysisState& s);

// The computer date as dd.mm.yyyy.
void DATUM(Text<10>& ZIFDAT, const platform::Clock& clock);

// ---------------------------------------------------------------- paging rule
//
// Every writer to the result unit NDA keeps the page full by one rule:
//   1. before a block announced as n lines: when KSU + n > KSGR, SEITNR;
//   2. write the block to NDA;
//   3. KSU grows by the lines written.
// Step 3 is taken where the lines are written: the units tell ReportPages of
// every line to NDA, which counts it and, when the line would run past the page
// length, begins a new page with its header first. So a page never holds more
// than KSGR lines (the page-break record not counted), whatever a writer
// announces: a block longer than the rest of the page that was announced shorter
// is broken where the page is full, and a block longer than a page runs on over
// several pages. The announced n is part of each block's layout and need not
// equal the lines it writes (a heading may reserve room for what follows it). A
// writer that holds its block as lines calls write_block; a writer that writes
// in pieces brackets them with page_test and page_count. A block that must begin
// a new page calls SEITNR itself, or sets KSU := KSGR so that its next line does.
//
//     write_block(s, 8, fields::write(kLimitsBlock, values));   // n = 8
//     write_block(s, 32, heading, 15);                          // n = 32
//
//     page_test(s, NB + 14);
//     s.units.write(s.einaus.NDA, fields::write(kHead));
//     for (int i = 1; i <= NB; ++i) s.units.write(s.einaus.NDA, fields::line(kRow, {...}));
//     page_count(s, NB + 14);
//
// For screen output SEITNR does nothing and KSU simply grows.

// Step 1: begins a new page when n more lines do not fit on the current one.
// `heading`, when given, is written at the top of that page: a block that runs
// on in pieces (the step protocol of the iteration) repeats its heading after
// every page break. While the lines of the result unit are held (see
// write_held), the test is held with them and made where they are written.
void page_test(AnalysisState& s, int n, const std::vector<std::string>& heading = {});

// Step 3, the end of a block: its lines were counted as they were written, so
// the count the writer names is its layout's and adds nothing.
void page_count(AnalysisState& s, int n);

// The whole rule for a block: tests n_test and writes the lines to NDA. n_add,
// the count a writer names for its block, is its layout's (see page_count).
void write_block(AnalysisState& s, int n_test, const std::vector<std::string>& lines, int n_add);

// The same for a block announced as n lines.
void write_block(AnalysisState& s, int n, const std::vector<std::string>& lines);

// Writes what was held for the result unit (its lines, and the page tests made
// between them) in its place in the report: the pages break where they would
// have broken had the lines been written at once, headings included. `held`
// is empty afterwards, also where a line cannot be written.
void write_held(AnalysisState& s, platform::HeldReport& held);

// ---------------------------------------------------------------- page-header file

// Reads SEITENKOPF.TXT from the folder (the name matched case-insensitively when
// no exact name exists): line 1 is free text, lines 2 and 3 become ZK1 and ZK2
// (their first 56 characters, blank-padded). A header text whose line the file
// lacks keeps its current value. Returns false, changing nothing, when the file
// does not exist or cannot be opened. `read`, when given, receives the file
// read, so that no output of the run replaces it.
bool read_page_header(rec::TEXT& text, const std::string& folder,
                      std::optional<platform::FileId>* read = nullptr);
