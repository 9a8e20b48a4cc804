// Test support for the law fits: an analysis state whose console is a string, and
// the workspace of the fits with the sizes the main routine gives it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "analysis/driver/state.hpp"
#include "analysis/materials/law_curves.hpp"
#include "platform/arrays.hpp"

// An analysis state with no console input; what it writes to the console is kept.
struct TestState {
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};

    // Result unit on the console (screen output), as in the run with "B".
    TestState() { s.einaus.NDA = s.einaus.KRW; }

    std::vector<std::string> console_lines() const {
        std::vector<std::string> lines;
        std::istringstream text(out.str());
        for (std::string l; std::getline(text, l);) lines.push_back(l);
        return lines;
    }
};

// The fit workspace, sized as the main routine sizes it.
struct Workspace {
    Arr2<float, 250, 3> FLA{"FLA"};
    Arr2<float, 250, 2> X1{"X1"};
    Arr2<float, 250, 2> Y1{"Y1"};
    Arr2<float, 250, 5> PHIM{"PHIM"};
    Arr2<float, 5, 250> D1{"D1"};
    Arr2<float, 5, 10> D2{"D2"};
    Arr1<float, 250> F{"F"};
    Arr1<float, 5> P{"P"};
    Arr1<int, 5> ICOL{"ICOL"};
    Arr1<int, 5> IROW{"IROW"};
    Arr2<float, 250, 5> DUMY{"DUMY"};
    Arr1<char, 250> KZW{"KZW"};
    Arr1<int, 250> NZW{"NZW"};
    Arr1<float, 5> XZW{"XZW"};
    Arr1<float, 250> EMT{"EMT"};
    Arr1<float, 250> EMS{"EMS"};
};

// Number of lines that contain the text.
inline int count_lines(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}
