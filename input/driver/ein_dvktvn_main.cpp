// The ein_dvktvn executable: the terminal and the current directory go to the main routine.
#include <iostream>

#include "input/driver/ein_dvktvn.hpp"
#include "platform/files.hpp"

int main() {
    InputState s(std::cin, std::cout);
    s.workdir = platform::current_directory();
    return EIN_DVKTVN(s);
}
