// Stand-in for the load editors: they ask nothing and complete the data file.
#include "input/materials/loads.hpp"

#include "input/core/data_records.hpp"

void LASTTV(InputState& s) {
    input::complete_data_file(s);
}

void LASTKR(InputState& s) {
    input::complete_data_file(s);
}
