// Test support for the law fits: an analysis state whose console is a string, and
// the workspace of the fits with the sizes the main routine gives it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "analysis/core/run_arrays.hpp"
#include "analysis/core/state.hpp"
#include "analysis/core/law_curves.hpp"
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

// The main routine's fit workspace, its arrays under the names the fit routines
// give their arguments.
struct Workspace {
    FitWorkspace ws;
    decltype(ws.FLA)& FLA = ws.FLA;
    decltype(ws.WX1)& X1 = ws.WX1;
    decltype(ws.WY1)& Y1 = ws.WY1;
    decltype(ws.WPHI)& PHIM = ws.WPHI;
    decltype(ws.WD1)& D1 = ws.WD1;
    decltype(ws.WD2)& D2 = ws.WD2;
    decltype(ws.WF)& F = ws.WF;
    decltype(ws.WP)& P = ws.WP;
    decltype(ws.ICOL)& ICOL = ws.ICOL;
    decltype(ws.IROW)& IROW = ws.IROW;
    decltype(ws.WDUMY)& DUMY = ws.WDUMY;
    decltype(ws.KZW)& KZW = ws.KZW;
    decltype(ws.NZW)& NZW = ws.NZW;
    decltype(ws.XZW)& XZW = ws.XZW;
    decltype(ws.EMT)& EMT = ws.EMT;
    decltype(ws.EMS)& EMS = ws.EMS;

    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
};

// Number of lines that contain the text.
inline int count_lines(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}
