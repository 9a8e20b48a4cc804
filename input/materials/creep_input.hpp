// Creep data of a concrete whose effective creep coefficient is computed: the
// data of normal concrete and those of ultra-high-performance concrete, shown
// when present and corrected, or asked anew with their defaults.
#pragma once

#include "input/core/state.hpp"

// Humidity, end age, cement class, temperature intervals and the intervals at
// whose end the permanent loads g1 and g2 begin.
void BETKS(InputState& s);

// Heat treatment, humidity, end age, and the strengths and days at the start of
// the loads g_k1 and g_k2.
void UHFB_KRI(InputState& s);
