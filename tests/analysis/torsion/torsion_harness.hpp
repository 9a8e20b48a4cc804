// A state for the torsion tests: screen output captured in a string, or a result
// file in a fresh folder that the test reads back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/state.hpp"

namespace torsion_test {

struct Corner {
    float y;
    float z;
};

class Harness {
public:
    Harness() : state_(std::make_unique<AnalysisState>(in_, out_)) {
        s().einaus.NDA = s().einaus.KRW;  // screen output
        s().einaus.KSGR = 20000;
        s().steu.PI = 3.1415927f;
    }
    AnalysisState& s() { return *state_; }

    // Sends the result unit to a file in a fresh folder (page length 66).
    void use_result_file(const std::string& name) {
        dir_ = std::filesystem::temp_directory_path() / ("torsion_" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        s().einaus.NDA = 4;
        s().einaus.KSGR = 66;
        ASSERT_TRUE(s().units.open_result(4, (dir_ / "T.ERG").string()));
    }
    // The lines of the result file written so far (closes it).
    std::vector<std::string> result_lines() {
        s().units.close(4);
        std::ifstream f(dir_ / "T.ERG");
        std::vector<std::string> lines;
        std::string l;
        while (std::getline(f, l)) lines.push_back(l);
        return lines;
    }
    // What went to the screen so far, as lines.
    std::vector<std::string> screen_lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        std::string l;
        while (std::getline(in, l)) lines.push_back(l);
        return lines;
    }
    std::string screen() const { return out_.str(); }
    void clear_screen() { out_.str(""); }

    // The solver polygon in section axes.
    void solver_polygon(std::initializer_list<Corner> c) {
        rec::KOOR& k = s().koor;
        k.NN = static_cast<int>(c.size());
        int i = 1;
        for (const Corner& p : c) {
            k.XX(i) = p.y;
            k.YY(i) = p.z;
            ++i;
        }
    }
    // The same polygon straight into the principal-axis slots (no turn, no shift).
    void principal_polygon(std::initializer_list<Corner> c) {
        rec::KOOR& k = s().koor;
        k.NN = static_cast<int>(c.size());
        int i = 1;
        for (const Corner& p : c) {
            k.X(i) = p.y;
            k.Y(i) = p.z;
            ++i;
        }
    }

private:
    std::istringstream in_;
    std::ostringstream out_;
    std::unique_ptr<AnalysisState> state_;
    std::filesystem::path dir_;
};

inline bool contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

inline int count_containing(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const auto& l : lines) {
        if (l.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace torsion_test
