// The talvorin executable: the terminal and the current directory go to the main routine.
#include <iostream>

#include "analysis/driver/mirelo.hpp"
#include "platform/files.hpp"

int main() {
    AnalysisState s(std::cin, std::cout);
    s.workdir = platform::current_directory();
    return MIRELO(s);
}
