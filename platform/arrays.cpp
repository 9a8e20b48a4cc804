// Reports of a bad array index.
#include "platform/arrays.hpp"

namespace platform {

// Turns an index that failed a bounds check into an InternalError whose text names the array,
// gives the offending index or index pair and states the permitted 1-based range.
void throw_bad_index(const char* name, long index, long bound) {
    throw InternalError(std::string("index ") + std::to_string(index) + " outside " + name +
                        "(1.." + std::to_string(bound) + ")");
}

void throw_bad_index2(const char* name, long i, long j, long rows, long cols) {
    throw InternalError(std::string("index (") + std::to_string(i) + "," + std::to_string(j) +
                        ") outside " + name + "(1.." + std::to_string(rows) + ",1.." +
                        std::to_string(cols) + ")");
}

}  // namespace platform
