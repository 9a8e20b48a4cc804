// Prompts, answers and refusals of the input program's dialogues.
#include "input/core/dialogue.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "analysis/core/scroll.hpp"

namespace input {

namespace {

// The values of a list of targets, kept so that a refused answer leaves them as
// they were.
class Snapshot {
public:
    // Only a reference to the target list is kept, so the list must outlive the snapshot. The
    // values are copied in list order, which restore relies on.
    explicit Snapshot(const fields::Targets& targets) : targets_(targets) {
        for (const fields::Target& t : targets_) {
            std::visit([this](auto* p) { saved_.emplace_back(*p); }, t);
        }
    }
    void restore() const {
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            // The saved value at i was copied from target i, so both have the same type and
            // std::get cannot throw here.
            std::visit(
                [&](auto* p) { *p = std::get<std::remove_reference_t<decltype(*p)>>(saved_[i]); },
                targets_[i]);
        }
    }

private:
    const fields::Targets& targets_;
    std::vector<std::variant<int, float, std::string>> saved_;
};

void refuse(InputState& s, const Refusal& r) {
    if (r.empty_line_first) say(s, "");
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        // The last line of such a refusal goes out as a prompt, so the new answer is typed behind
        // it.
        if (r.keeps_cursor && i + 1 == r.lines.size()) {
            s.console.prompt(r.lines[i]);
        } else {
            say(s, r.lines[i]);
        }
    }
}

// Every field read, and every real finite: a value beyond the single-precision
// range (1E39 reads as infinite) can be neither written nor computed.
bool read_all(std::string_view line, std::string_view format, const fields::Targets& targets) {
    const int n = fields::read_line(line, format, targets);
    if (n < 0) return false;
    // This test runs after the targets have been written, so a false result can leave them
    // changed. Callers either restore a snapshot or read into scratch values.
    for (const fields::Target& t : targets) {
        if (float* const* f = std::get_if<float*>(&t); f && !std::isfinite(**f)) return false;
    }
    return true;
}

}  // namespace

bool computable_length(float v) {
    // The sign is ignored: -1000 passes and 1000.5 does not. NaN fails the comparison and is
    // refused.
    return std::fabs(v) <= 1000.0f;
}

bool computable_diameter(float d) {
    return std::fabs(d) <= 1000.0f;
}

void say(InputState& s, std::string_view line) {
    s.units.write(s.einaus.KRW, line);
}

void say_lines(InputState& s, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) say(s, l);
}

std::string answer(InputState& s) {
    return s.console.read_line();
}

void ask(InputState& s, const std::vector<std::string>& lines) {
    // Writing i + 1 < size() keeps an empty list harmless, where size() - 1 would wrap around. The
    // console hook is called even then.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) say(s, lines[i]);
    if (!lines.empty()) s.console.prompt(lines.back());
    SCROLL();
}

bool yes(std::string_view answer) {
    return !answer.empty() && answer.front() != ' ';
}

std::string first_character(std::string_view answer) {
    // Splitting by characters keeps an umlaut whole, which takes two bytes in UTF-8.
    const auto chars = platform::utf8_chars(answer);
    return chars.empty() ? std::string() : std::string(chars.front());
}

Refusal standard_refusal() {
    return {{" ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***"}, true, true, false};
}

Refusal integer_refusal() {
    // The three flags are, in order, empty_line_first, prompt_again and keeps_cursor.
    return {{" ***> Fehlerhafte Eingabe (INTEGER!)", "          Bitte neu eingeben !!      <***"},
            true,
            false,
            false};
}

Refusal no_point_refusal() {
    return {{" Bitte Zahl OHNE PUNKT neu eingeben !! >"}, false, false, true};
}

// Loops until an answer is accepted; the other way out is the exception of answer() at the end of
// the input. At that point the targets hold their old values, since each refusal restores them
// before the next read.
void ask_numbers(InputState& s, const std::vector<std::string>& prompt, std::string_view format,
                 const fields::Targets& targets, const Check& check, const Refusal& refusal) {
    const Snapshot before(targets);
    bool with_prompt = true;
    for (;;) {
        if (with_prompt) ask(s, prompt);
        const std::string line = answer(s);
        // The check takes no arguments and looks at the targets themselves, so it can run only
        // after the read has filled them; hence the snapshot.
        if (read_all(line, format, targets) && (!check || check())) return;
        before.restore();
        refuse(s, refusal);
        with_prompt = refusal.prompt_again;
    }
}

void read_numbers(InputState& s, std::string_view format, const fields::Targets& targets,
                  const Check& check, const Refusal& refusal) {
    // With no prompt lines of its own, this call cannot repeat the caller's question, so each
    // further round is a plain read whatever the refusal asks for.
    Refusal plain = refusal;
    plain.prompt_again = false;
    ask_numbers(s, {}, format, targets, check, plain);
}

int ask_item(InputState& s, const std::vector<std::string>& prompt, int count, ItemKind kind) {
    const bool corner = kind == ItemKind::Corner;
    const char* not_whole = corner ? " ***> Fehlerhafte Eingabe der Eckpunktnummer !"
                            : kind == ItemKind::Bar ? " ***> Fehlerhafte Eingabe der Stabnummer !"
                                                    : " ***> Fehlerhafte Eingabe der Stabnummern !";
    const char* too_high =
        corner ? " ***> Eckpunkt-Nummer falsch !!" : " ***> Bewehrungsstab-Nummer falsch !!";
    for (;;) {
        ask(s, prompt);
        const std::string line = answer(s);
        int n = 0;
        if (fields::read_line(line, "(I10)", {&n}) < 0) {
            say(s, "");
            say(s, not_whole);
            say(s, "      Nur ganze Zahlen erlaubt - Bitte neu eingeben !! <***");
            continue;
        }
        // Only the upper bound is tested: with count 24, 25 is refused, while 0 and -3 are
        // returned for the caller to interpret.
        if (n > count) {
            say(s, "");
            say(s, too_high);
            continue;
        }
        return n;
    }
}

namespace {
// One correction answer applied to the targets; an unreadable answer is refused.
void correct_once(InputState& s, const std::vector<std::string>& prompt, std::string_view format,
                  const fields::Targets& targets, const Refusal& refusal);
}  // namespace

// Two loops share the work: correct_once repeats until an answer is readable, and this one repeats
// until the check accepts the merged values. With targets 0.30 and 0.50 and the answer 0 and 0.60,
// the check sees 0.30 and 0.60.
void ask_correction(InputState& s, const std::vector<std::string>& prompt, std::string_view format,
                    const fields::Targets& targets, const Refusal& refusal, const Check& check) {
    const Snapshot before(targets);
    bool with_prompt = true;
    for (;;) {
        correct_once(s, with_prompt ? prompt : std::vector<std::string>{}, format, targets,
                     refusal);
        if (!check || check()) return;
        // Goes back to the values before the first answer, so corrections from refused answers do
        // not add up.
        before.restore();
        refuse(s, refusal);
        with_prompt = refusal.prompt_again;
    }
}

namespace {

void correct_once(InputState& s, const std::vector<std::string>& prompt, std::string_view format,
                  const fields::Targets& targets, const Refusal& refusal) {
    // Scratch values of the targets' types, all zero: a field left 0 keeps its target.
    std::vector<int> ints(targets.size(), 0);
    // Each list has a slot for every target, though only the one of the matching type is used. The
    // lists are never resized, so the pointers stored in scratch stay valid.
    std::vector<float> reals(targets.size(), 0.0f);
    std::vector<std::string> texts(targets.size());
    fields::Targets scratch;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (std::holds_alternative<int*>(targets[i])) {
            scratch.emplace_back(&ints[i]);
        } else if (std::holds_alternative<float*>(targets[i])) {
            scratch.emplace_back(&reals[i]);
        } else {
            scratch.emplace_back(&texts[i]);
        }
    }
    bool with_prompt = true;
    for (;;) {
        if (with_prompt) ask(s, prompt);
        const std::string line = answer(s);
        // Cleared before each read, so that nothing from a refused answer can pass for a value
        // typed in the next one.
        std::fill(ints.begin(), ints.end(), 0);
        std::fill(reals.begin(), reals.end(), 0.0f);
        for (std::string& t : texts) t.clear();
        if (read_all(line, format, scratch)) break;
        refuse(s, refusal);
        with_prompt = refusal.prompt_again;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (int* const* p = std::get_if<int*>(&targets[i])) {
            // As 0 means keep, a target cannot be set to 0 through this prompt.
            if (ints[i] != 0) **p = ints[i];
        } else if (float* const* q = std::get_if<float*>(&targets[i])) {
            if (reals[i] != 0.0f) **q = reals[i];
        } else if (texts[i].find_first_not_of(' ') != std::string::npos) {
            *std::get<std::string*>(targets[i]) = texts[i];
        }
    }
}

}  // namespace

}  // namespace input
