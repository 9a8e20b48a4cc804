// The field notation of every data file, report and dialogue: writing values
// under a format such as "(1X,I5,2X,F10.3,' Text',1P,E12.4)" and reading fixed
// fields by the data-file reading rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/arrays.hpp"

namespace fields {

// ---------------------------------------------------------------- writing

// A value written under a format. Texts are UTF-8; `An` counts characters.
using Value = std::variant<int, float, double, std::string>;
using Values = std::vector<Value>;

// Appends elements first..last of an array (an implied loop of the value list).
template <typename T>
void append(Values& v, Span1<const T> a, int first, int last) {
    for (int i = first; i <= last; ++i) v.emplace_back(a(i));
}
template <typename T>
void append(Values& v, Span1<T> a, int first, int last) {
    append(v, Span1<const T>(a), first, last);
}
template <typename T, int N>
void append(Values& v, const Arr1<T, N>& a, int first, int last) {
    append(v, a.span(), first, last);
}

// Writes the values under a format. Edit descriptors: Iw, Fw.d, Ew.d, Aw, A, nX,
// kP, '/', literals in single or double quotes (a doubled quote is one quote),
// repeat counts before descriptors, literals and groups; items are separated by
// commas or blanks, and the enclosing parentheses may be left out
// ("// 6X \"Ac =\" 1P E12.5" is the same as "(/,/,6X,'Ac =',1P,E12.5)"). Format
// reversion: when values remain at the end of the format, a new record begins at
// the last top-level group, with its repeat count (or the whole format). Writing
// stops at the first data descriptor for which no value is left. Every write
// starts at 0P; kP holds for the E fields that follow; an F field is scaled by
// 10^k only when the kP stands directly before it.
// Output rules: numbers right-aligned, rounded from the exact value of the float
// (halves away from zero); a value too wide gives w asterisks; a value that
// rounds to zero has no minus sign; the zero before the point is dropped only
// when the field would otherwise be too narrow (F4.2 of 0.35 is "0.35", F3.2 is
// ".35"); Aw cuts a longer text to its first w characters and puts
// blanks before a shorter one; nX moves on without writing, so it leaves no
// blanks at the end of a record. A real under In is written as its nearest
// integer, an integer under F or E as a real; a text under a numeric field or a
// number under A is an InternalError. Returns the records written (at least one).
std::vector<std::string> write(std::string_view format, const Values& values = {});

// How many numbers without a finite value (Inf or NaN, whatever their field then
// shows) write and line have written so far in this thread. A report compares
// the count before and after its lines to learn whether a line holds such a
// number, from the numbers themselves rather than from the text. write_fitted
// writes no such number and does not count.
unsigned long non_finite_written();

// A value that fits no form of its field: its position in the value list, the
// record (0-based) in which it stands, and the first and last column of its field.
struct Unfit {
    std::size_t value = 0;
    std::size_t record = 0;
    int first_column = 0;
    int last_column = 0;
};

// The output of write_fitted: the records, or the first value that fits no form
// (then no record).
struct Fitted {
    std::vector<std::string> records;
    std::optional<Unfit> unfit;
};

// Writes like write, except where a value would fill its field with asterisks:
// an F field then takes the same columns with fewer decimals, the most that fit,
// or else the exponent form 1PEw.d with the most decimals that fit. A value that
// fits no form (not finite, an integer too wide for its I field, a real too wide
// for its field in every form) leaves the output empty and is named in `unfit`.
// Data files use it, so that every field reads back as a number.
Fitted write_fitted(std::string_view format, const Values& values = {});

// The same for a format that yields exactly one record.
std::string line(std::string_view format, const Values& values = {});

// True when the format ends with '\\' (or '$'): the line is a prompt that keeps
// the cursor, so the answer follows it on the same line.
bool keeps_cursor(std::string_view format);

// ---------------------------------------------------------------- reading

// Where a read value goes.
using Target = std::variant<int*, float*, std::string*>;
using Targets = std::vector<Target>;

// Adds elements first..last of an array as read targets.
template <typename T>
void append(Targets& t, Span1<T> a, int first, int last) {
    for (int i = first; i <= last; ++i) t.emplace_back(&a(i));
}
template <typename T, int N>
void append(Targets& t, Arr1<T, N>& a, int first, int last) {
    append(t, a.span(), first, last);
}

// Reads one line under a format of Iw, Fw.d, Ew.d, Aw, nX and repeat counts
// ("(8F10.0)", "(4I10,2I5)", "(A75)"), by the data-file reading rules: blanks in
// a number are ignored, an empty field reads 0, a comma ends a field early and
// the next field begins after it, a short line is padded with blanks, columns
// past the layout are ignored, a real without a decimal point is whole (under
// Fw.d with d > 0 its last d digits are decimals), sign and exponent (E or e)
// are allowed, any other character fails the read. Columns count characters; an
// A field takes its columns as they stand (A alone: the rest of the line). An
// integer field read into a real target is converted, a real field read into an
// integer target is truncated. Fills at most as many targets as the format has
// fields, starting at targets[first]; returns the number filled, or -1 when the
// line cannot be read.
int read_line(std::string_view line, std::string_view format, const Targets& targets,
              std::size_t first = 0);

}  // namespace fields
