// The explanation window of the analysis program's control numbers LU, LI, LM
// and LTO, shown by both programs.
#pragma once

#include "platform/units.hpp"

// Shows the window with the manual chapter KPNR in its reference line and
// returns when the user has closed it (RETURN on the terminal).
void VZ_ERL(platform::Console& console, int KPNR);
