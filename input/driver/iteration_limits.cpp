// Stand-in for the iteration limits: it asks and writes nothing.
#include "input/driver/iteration_limits.hpp"

void ITSCHR(InputState& /*s*/, int /*ITEIN*/) {}
