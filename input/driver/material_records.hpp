// Records Nr.4 to Nr.6 of a data file: concrete, special concrete with its
// coefficient lines, steel fibres, creep, edge strains and safety factors.
#pragma once

#include <vector>

#include "input/core/data_records.hpp"
#include "input/core/state.hpp"

// The material records in file order, from the shared records and the record
// Nr.4 values BN, KDIN, EC, PHIEFF, ALFE.
std::vector<input::DataRecord> material_records(const InputState& s, float BN, int KDIN, float EC,
                                                float PHIEFF, float ALFE);
