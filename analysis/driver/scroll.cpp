// The console hook: kept callable for every dialogue and report routine.
#include "analysis/driver/scroll.hpp"

void SCROLL() {}
