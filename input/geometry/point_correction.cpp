// The point-wise correction loop of corners, bars and tendons.
#include "input/geometry/point_correction.hpp"

namespace input {

CorrectionEnd point_correction(InputState& s, const PointCorrection& c) {
    say(s, "");
    int I = ask_item(s, c.first_question, c.count, c.kind);
    if (I < 0) return CorrectionEnd::Unchanged;
    if (I == 0) {
        c.re_enter_all();
        return CorrectionEnd::ReEntered;
    }
    for (;;) {
        c.correct_item(I);
        say(s, "");
        I = ask_item(s, c.follow_up, c.count, c.kind);
        if (I <= 0) return CorrectionEnd::FollowedUp;
    }
}

}  // namespace input
