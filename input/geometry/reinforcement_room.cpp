// The refusal of counts beyond the room left in the bar or tendon arrays.
#include "input/geometry/reinforcement_room.hpp"

#include "platform/fields.hpp"

namespace input {

std::string room_line(int n) {
    return fields::line(
        "(' ***> Es können höchstens noch',I3,' Bewehrungsstäbe angeordnet werden ! <***')", {n});
}

Refusal room_refusal(int n) {
    Refusal r = standard_refusal();
    r.lines.push_back(room_line(n));
    return r;
}

}  // namespace input
