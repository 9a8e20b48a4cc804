// Whole dialogues of talvorin run in-process: a fresh folder with the data files,
// a run of the main routine with scripted answers, and what it left.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/driver/mirelo.hpp"
#include "platform/exit_status.hpp"

namespace fs = std::filesystem;

namespace {

// A folder with data files, a run of the main routine and what it left.
class Dialogue {
public:
    Dialogue() {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("talvorin_e2e_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Dialogue() { fs::remove_all(dir_); }

    const fs::path& dir() const { return dir_; }

    // Copies a fixture of tests/data into the folder under a name of its own.
    void put(const std::string& fixture, const std::string& as) {
        fs::create_directories((dir_ / as).parent_path());
        fs::copy_file(fs::path(TEST_DATA_DIR) / fixture, dir_ / as,
                      fs::copy_options::overwrite_existing);
    }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream f(dir_ / name);
        for (const std::string& l : lines) f << l << '\n';
    }
    static std::vector<std::string> lines_of(const std::string& fixture) {
        std::ifstream f(fs::path(TEST_DATA_DIR) / fixture);
        std::vector<std::string> lines;
        for (std::string l; std::getline(f, l);) lines.push_back(l);
        return lines;
    }
    std::string read(const std::string& name) const {
        std::ifstream f(dir_ / name);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    bool exists(const std::string& name) const { return fs::exists(dir_ / name); }

    int run(const std::vector<std::string>& answers, ResultPlotHook plot = nullptr) {
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        in_ = std::make_unique<std::istringstream>(text);
        out_ = std::make_unique<std::ostringstream>();
        state_ = std::make_unique<AnalysisState>(*in_, *out_);
        state_->workdir = dir_.string();
        if (before_run) before_run(*state_);
        // 5 March 2024, 10:11:12.
        state_->clock =
            std::make_shared<platform::FixedClock>(platform::LocalTime{2024, 3, 5, 10, 11, 12});
        testing::internal::CaptureStderr();
        const int status = MIRELO(*state_, std::move(plot));
        err_ = testing::internal::GetCapturedStderr();
        return status;
    }
    // Called with the state of each run before the program starts (a seam).
    std::function<void(AnalysisState&)> before_run;
    std::string out() const { return out_->str(); }
    const std::string& err() const { return err_; }
    AnalysisState& state() { return *state_; }
    int count(const std::string& needle) const {
        const std::string o = out();
        int n = 0;
        for (std::size_t p = o.find(needle); p != std::string::npos; p = o.find(needle, p + 1)) ++n;
        return n;
    }
    bool has(const std::string& needle) const { return out().find(needle) != std::string::npos; }

private:
    fs::path dir_;
    std::unique_ptr<std::istringstream> in_;
    std::unique_ptr<std::ostringstream> out_;
    std::unique_ptr<AnalysisState> state_;
    std::string err_;
};

// Answers for one example of the minimal file in file output: output choice,
// settings, name, two plot pauses, the pause after the load case, no screen
// load case, no further example.
inline std::vector<std::string> file_run(const std::string& name) {
    return {"", "", name, "", "", "", "", ""};
}

// The same in screen output: no settings and no pause after the load case.
inline std::vector<std::string> screen_run(const std::string& name) {
    return {"b", name, "", "", "", ""};
}

inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::string padded(std::string line) {
    line.resize(80, ' ');
    return line;
}
inline std::string plain_echo(const std::string& line) {
    return "\n Die fehlerhafte Datenzeile lautet :\n>" + padded(line) + "\n\n";
}
inline std::string indented_echo(const std::string& line) {
    return "      Die fehlerhafte Datenzeile lautet :\n     >" + padded(line) + "\n\n";
}

const std::string kProgramEnd = "                         ***** Ende des Programms *****\n";
const std::string kHeading = "GRENZZUSTAND DER TRAGFÄHIGKEIT UND QUERSCHNITTSWERTE";
const std::string kFaultyFile = " *** Fehlerhafte Datendatei *** \n";
const std::string kTooLong = "\n ------->  Dateiname zu lang !!!\n";
const std::string kNotFound = "im aktuellen Directory nicht gefunden";

}  // namespace
