// The finish of the equilibrium iteration: the clean compressed zone of the last
// strain plane in the turned and in the section's own axes, the tension strip in
// the section's axes, the extreme-fibre strain and the indices of the strain
// diagram.
#pragma once

#include "analysis/core/state.hpp"
#include "analysis/equilibrium/inner_forces.hpp"

// Returns false, after the dimension report and with NDA negated, when the clean
// zone does not fit its arrays. `after_ultimate_only`: the finish at the end of
// the ultimate limit state when only that state is wanted, which does not test
// for the uniform-strain state.
bool final_compressed_zone(AnalysisState& s, const SectionViews& v, const PlaneWork& w,
                           bool after_ultimate_only);
