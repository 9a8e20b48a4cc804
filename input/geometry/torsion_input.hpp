// Input, correction and summary of the torsion reinforcement in TBEW.
#pragma once

#include "input/core/state.hpp"

// ITO = 0 corrects the values present (0 or an empty answer keeps one); any other
// value enters them anew. Ends with the summary.
void TOBE_EIN(InputState& s, int ITO);

// The summary: heading by ITO (0 changed, 1 new, 2 present, else none), the
// stirrups and longitudinal bars per zone, the cover and the steel values.
void TOBE_WRI(InputState& s, int ITO);
