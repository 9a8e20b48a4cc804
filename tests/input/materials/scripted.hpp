// A state of the input program on a scripted console: the answers are given as
// lines, and the transcript is searched for whole lines.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/core/state.hpp"

namespace scripted {

struct Run {
    explicit Run(const std::vector<std::string>& answers) {
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        in = std::make_unique<std::istringstream>(text);
        s = std::make_unique<InputState>(*in, out);
        // Force unit kN unless a test says otherwise; manual chapter 3.
        s->einh.KEH = 2;
        s->einh.FKR = 10.0f;
        s->einh.NDK = "kN";
        s->steu.KPNR = 3;
    }
    void unit_mn() {
        s->einh.KEH = 1;
        s->einh.FKR = 0.01f;
        s->einh.NDK = "MN";
    }
    void unit_mp() {
        s->einh.KEH = 0;
        s->einh.FKR = 1.0f;
        s->einh.NDK = "Mp";
    }

    // The transcript split at line ends (a prompt and the next line share one).
    std::vector<std::string> lines() const {
        std::vector<std::string> r;
        std::istringstream t(out.str());
        for (std::string l; std::getline(t, l);) r.push_back(l);
        return r;
    }
    // Number of transcript lines equal to `line`, or ending in the prompt `line`.
    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines())
            if (l == line) ++n;
        return n;
    }
    bool has(const std::string& line) const { return count(line) > 0; }
    // True when the transcript holds the text anywhere (for prompts that share a
    // line with the lines written after them).
    bool contains(const std::string& text) const {
        return out.str().find(text) != std::string::npos;
    }
    // Number of times the text appears in the transcript.
    int occurrences(const std::string& text) const {
        int n = 0;
        const std::string t = out.str();
        for (std::size_t p = t.find(text); p != std::string::npos; p = t.find(text, p + 1)) ++n;
        return n;
    }
    // True when the lines appear whole and in this order.
    bool in_order(const std::vector<std::string>& wanted) const {
        const std::vector<std::string> all = lines();
        std::size_t w = 0;
        for (const std::string& l : all)
            if (w < wanted.size() && l == wanted[w]) ++w;
        return w == wanted.size();
    }

    std::unique_ptr<std::istringstream> in;
    std::ostringstream out;
    std::unique_ptr<InputState> s;
};

}  // namespace scripted
