// The point-wise correction loop shared by the editors of corners, bars and
// tendons: select an item by number, correct it, ask for the next one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "input/core/dialogue.hpp"
#include "input/core/state.hpp"

namespace input {

// How a point-wise correction ended.
enum class CorrectionEnd {
    Unchanged,   // a negative number at the first question: nothing changed
    ReEntered,   // 0 or an empty answer at the first question: all items entered anew
    FollowedUp,  // items corrected, then 0, an empty answer or a negative number ended it
};

struct PointCorrection {
    std::vector<std::string> first_question;  // question lines, the last one the prompt
    std::vector<std::string> follow_up;       // the question after a corrected item
    int count = 0;                            // items 1 to count may be selected
    ItemKind kind = ItemKind::Corner;         // selects the texts of the number refusals
    std::function<void(int)> correct_item;    // the dialogue of one item
    std::function<void()> re_enter_all;       // the new entry of all items
};

// Runs the loop. Each question is preceded by an empty line; a number that is not
// whole or is above the count is refused and the same question lines come again.
CorrectionEnd point_correction(InputState& s, const PointCorrection& c);

}  // namespace input
