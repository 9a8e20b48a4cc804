// A scripted dialogue on an InputState: the answers are fed line by line and
// echoed into the transcript where they are read, as the terminal shows them, so
// a prompt line reads "prompt" + "answer".
#pragma once

#include <algorithm>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "input/core/state.hpp"

namespace geometry_test {

class ScriptedAnswers : public std::streambuf {
public:
    ScriptedAnswers(std::vector<std::string> answers, std::ostream& echo)
        : answers_(std::move(answers)), echo_(echo) {}
    std::size_t read() const { return next_; }
    std::size_t total() const { return answers_.size(); }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (next_ >= answers_.size()) return traits_type::eof();
        current_ = answers_[next_++] + "\n";
        echo_ << current_;
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::vector<std::string> answers_;
    std::ostream& echo_;
    std::size_t next_ = 0;
    std::string current_;
};

struct Script {
    explicit Script(std::vector<std::string> answers)
        : script(std::move(answers), out), in(&script), s(in, out) {}

    std::ostringstream out;
    ScriptedAnswers script;
    std::istream in;
    InputState s;

    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        std::istringstream text(out.str());
        std::string l;
        while (std::getline(text, l)) v.push_back(l);
        return v;
    }
    bool all_read() const { return script.read() == script.total(); }
    int count(const std::string& line) const {
        const auto v = lines();
        return static_cast<int>(std::count(v.begin(), v.end(), line));
    }
    bool has(const std::string& line) const { return count(line) > 0; }
    int count_prefix(const std::string& prefix) const {
        int n = 0;
        for (const std::string& l : lines()) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Index of the first line at or after `from` equal to `line`, or -1.
    int find(const std::string& line, int from = 0) const {
        const auto v = lines();
        for (int i = std::max(from, 0); i < static_cast<int>(v.size()); ++i) {
            if (v[static_cast<std::size_t>(i)] == line) return i;
        }
        return -1;
    }
    // True when the lines follow each other directly somewhere in the transcript.
    bool has_block(const std::vector<std::string>& block) const {
        const auto v = lines();
        if (block.empty()) return true;
        for (std::size_t i = 0; i + block.size() <= v.size(); ++i) {
            if (std::equal(block.begin(), block.end(), v.begin() + static_cast<long>(i)))
                return true;
        }
        return false;
    }
};

}  // namespace geometry_test
