// Stand-in for the load editors: they ask nothing and complete the data file.
#include "input/materials/loads.hpp"

#include <cstdlib>

#include "input/core/dialogue.hpp"

namespace {

void complete(InputState& s) {
    if (!s.units.finish(s.einaus.NTB)) {
        input::say(s, " Es kann NICHT abgespeichert werden !!!");
        s.einaus.KRW = -std::abs(s.einaus.KRW);
    }
}

}  // namespace

void LASTTV(InputState& s) {
    complete(s);
}

void LASTKR(InputState& s) {
    complete(s);
}
