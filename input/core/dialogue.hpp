// The dialogue helpers of the input program: prompts and answers on the console
// unit, yes/no and text answers, numbers read in fixed fields with their
// refusals, item numbers of the point-wise corrections and the correction prompt
// on which 0 keeps the present value.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "input/core/state.hpp"
#include "platform/fields.hpp"
#include "platform/text.hpp"

namespace input {

// One line on the console unit KRW.
void say(InputState& s, std::string_view line);
// Several lines on the console unit.
void say_lines(InputState& s, const std::vector<std::string>& lines);

// One answer line from the console, tabs read as blanks and a carriage return
// dropped. At the end of the input it throws platform::ConsoleEnd.
std::string answer(InputState& s);

// Writes the prompt lines on the console unit, the last one without line end
// (the answer is typed behind it), then calls the console hook.
void ask(InputState& s, const std::vector<std::string>& lines);

// Yes/no: JA when the first character of the answer is not a blank; an empty
// answer is NEIN.
bool yes(std::string_view answer);

// The first character of the answer (one UTF-8 character), or an empty text for
// an empty answer, so that an empty answer can be told from a leading blank.
std::string first_character(std::string_view answer);

// A text answer of N characters, cut or padded by characters.
template <int N>
Text<N> text_answer(std::string_view answer) {
    return Text<N>(answer);
}

// What is written when a number answer is refused, and how it is asked again.
struct Refusal {
    std::vector<std::string> lines;  // message lines
    bool empty_line_first = true;    // an empty line before the message
    bool prompt_again = true;        // the prompt lines again, else a plain read
    bool keeps_cursor = false;       // the last message line is itself a prompt
};

// " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***" and the prompt again.
Refusal standard_refusal();
// " ***> Fehlerhafte Eingabe (INTEGER!)" with "Bitte neu eingeben !!" on a second
// line; the answer is read again without the prompt.
Refusal integer_refusal();
// " Bitte Zahl OHNE PUNKT neu eingeben !! >" on the prompt line; read again.
Refusal no_point_refusal();

// A length of the section [m] and a bar diameter [mm] that the analysis program
// can compute with: no section reaches a kilometre, no bar a metre.
bool computable_length(float v);
bool computable_diameter(float d);

// A test of values just read; false refuses them.
using Check = std::function<bool()>;

// Asks the prompt and reads one answer under `format` ("(F10.0)", "(2F10.0)",
// "(I10)", "(4I10)" ...). All or nothing: the targets change only when every
// field was read and the check (if any) accepts the values; otherwise they keep
// their values, the refusal is written and the answer is asked again.
void ask_numbers(InputState& s, const std::vector<std::string>& prompt, std::string_view format,
                 const fields::Targets& targets, const Check& check = {},
                 const Refusal& refusal = standard_refusal());

// The same without a prompt of its own: the caller has written it.
void read_numbers(InputState& s, std::string_view format, const fields::Targets& targets,
                  const Check& check = {}, const Refusal& refusal = standard_refusal());

// Item kinds of the point-wise corrections, for their refusal texts.
enum class ItemKind { Corner, Bar, BarRanges };

// Asks for the number of an item to correct under (I10). An answer that is not
// a whole number, or one above `count`, is refused and the same question comes
// again. Returns the number as typed: 0 for an empty answer, negative numbers
// to the caller.
int ask_item(InputState& s, const std::vector<std::string>& prompt, int count, ItemKind kind);

// The correction prompt: one answer under `format`; each field read as non-zero
// replaces its target, 0 or an empty field keeps it. An unreadable answer is
// refused and asked again, as are values that the check (if any) refuses.
void ask_correction(InputState& s, const std::vector<std::string>& prompt, std::string_view format,
                    const fields::Targets& targets, const Refusal& refusal = standard_refusal(),
                    const Check& check = {});

}  // namespace input
