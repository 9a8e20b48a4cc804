// Stand-in for the load editors: they ask nothing, copy the load cases of the
// file read as they stand, and complete the data file.
#include "input/materials/loads.hpp"

#include <string>
#include <vector>

#include "input/core/data_records.hpp"

namespace {

void copy_and_complete(InputState& s) {
    if (s.einaus.NDE > 0) {
        platform::DataFile& f = s.units.data(s.einaus.NDE);
        std::vector<input::DataRecord> rest;
        while (const std::string* line = f.next()) rest.push_back({"Nr.12", "(A)", {*line}});
        if (!input::write_records(s, rest)) return;
    }
    input::complete_data_file(s);
}

}  // namespace

void LASTTV(InputState& s) {
    copy_and_complete(s);
}

void LASTKR(InputState& s) {
    copy_and_complete(s);
}
