// The single material values a prompt refuses.
#include "input/materials/material_checks.hpp"

namespace {

// The analysis program draws the creep-stretched law in at most 250 points; the
// largest coefficient whose curve it still holds.
constexpr float kLargestCreep = 6.0f;

}  // namespace

bool aggregate_factor_ok(float ALFE) {
    return ALFE >= 0.0f;
}

bool modulus_choice_ok(float EC) {
    return EC >= 0.0f;
}

bool creep_ok(float PHIEFF) {
    return PHIEFF <= kLargestCreep;
}
