// Paging of the result report: the page header SEITNR, the paging rule that every
// report writer follows, the computer date for the header, and the optional
// page-header file SEITENKOPF.TXT.
#pragma once

#include <string>
#include <vector>

#include "analysis/core/driver_records.hpp"
#include "analysis/core/state.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"

// Begins a new page on the result unit NDA: the page-break record when the page
// in hand has lines on it (KSU and NRS not 0; so never before the first header of
// an example), then the seven-line page header with the page number NRS, raised
// by one (no number when NRS is negative). Sets KSU to 7; the page-break record
// is not counted. Does nothing for screen output (|NDA| = |KRW|).
void SEITNR(AnalysisState& s);

// The computer date as dd.mm.yyyy.
void DATUM(Text<10>& ZIFDAT, const platform::Clock& clock);

// ---------------------------------------------------------------- paging rule
//
// Every writer to the result unit NDA keeps the page full by one rule:
//   1. before a block announced as n lines: when KSU + n > KSGR, SEITNR;
//   2. write the block to NDA;
//   3. KSU := KSU + m, the count fixed for the block.
// The announced n and the counted m are part of each block's layout and need not
// equal the lines the block writes (a heading may reserve room for what follows
// it, a table may count only its rows). A writer that holds its block as lines
// calls write_block; a writer that writes in pieces brackets them with page_test
// and page_count. A block that must begin a new page calls SEITNR itself.
//
//     write_block(s, 8, fields::write(kLimitsBlock, values));   // n = m = 8
//     write_block(s, 32, heading, 15);                          // n = 32, m = 15
//
//     page_test(s, NB + 14);
//     s.units.write(s.einaus.NDA, fields::write(kHead));
//     for (int i = 1; i <= NB; ++i) s.units.write(s.einaus.NDA, fields::line(kRow, {...}));
//     page_count(s, NB + 14);
//
// For screen output SEITNR does nothing and KSU simply grows.

// Step 1: begins a new page when n more lines do not fit on the current one.
void page_test(AnalysisState& s, int n);

// Step 3: counts n lines on the current page.
void page_count(AnalysisState& s, int n);

// The whole rule for a block: tests n_test, writes the lines to NDA, counts n_add.
void write_block(AnalysisState& s, int n_test, const std::vector<std::string>& lines, int n_add);

// The same for a block announced and counted as n lines.
void write_block(AnalysisState& s, int n, const std::vector<std::string>& lines);

// ---------------------------------------------------------------- page-header file

// Reads SEITENKOPF.TXT from the folder (the name matched case-insensitively when
// no exact name exists): line 1 is free text, lines 2 and 3 become ZK1 and ZK2
// (their first 56 characters, blank-padded). A header text whose line the file
// lacks keeps its current value. Returns false, changing nothing, when the file
// does not exist or cannot be opened.
bool read_page_header(rec::TEXT& text, const std::string& folder);
