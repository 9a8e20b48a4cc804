// The console hook: kept callable for every dialogue and report routine.
#include "analysis/core/scroll.hpp"

void SCROLL() {}
