// A fresh material state for every example.
#pragma once

#include "analysis/core/state.hpp"

// Returns the material records (force unit, laws, special concrete, concrete
// line, class, strains, safety factors, fibres, creep, torsion reinforcement) to
// their initial values, so that no value of a previous example is taken over by
// a path that does not set it.
void reset_material_records(AnalysisState& s);
