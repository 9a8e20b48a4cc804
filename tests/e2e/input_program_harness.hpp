// Whole dialogues of ein_dvktvn run in-process: a fresh folder, a run of the
// main routine with scripted answers and recorded plot windows, and what it left.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "input/driver/ein_dvktvn.hpp"
#include "platform/exit_status.hpp"
#include "platform/windows.hpp"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Answer lines handed out one at a time; before line `at` is handed out the
// callback runs, so that a test can act while the program waits for that answer.
class CallbackAnswers : public std::streambuf {
public:
    CallbackAnswers(Lines lines, std::size_t at, std::function<void()> before)
        : lines_(std::move(lines)), at_(at), before_(std::move(before)) {}
    std::size_t handed_out() const { return next_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (next_ >= lines_.size()) return traits_type::eof();
        if (next_ == at_ && before_) before_();
        current_ = lines_[next_++] + "\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    Lines lines_;
    std::size_t at_;
    std::function<void()> before_;
    std::size_t next_ = 0;
    std::string current_;
};

// ein_dvktvn in a fresh folder, its plot windows recorded.
class InputProgramRun {
public:
    InputProgramRun() {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("ein_dvktvn_tbeam_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~InputProgramRun() { fs::remove_all(dir_); }

    // The answers; before answer number `at` (0-based) is read, `before` runs.
    int run(const Lines& answers, std::size_t at = std::string::npos,
            std::function<void()> before = {}) {
        buf_ = std::make_unique<CallbackAnswers>(answers, at, std::move(before));
        in_ = std::make_unique<std::istream>(buf_.get());
        out_ = std::make_unique<std::ostringstream>();
        state_ = std::make_unique<InputState>(*in_, *out_);
        state_->workdir = dir_.string();
        rec_ = platform::make_recording_windows(state_->console, state_->screen);
        state_->windows = rec_;
        testing::internal::CaptureStderr();
        const int status = EIN_DVKTVN(*state_);
        err_ = testing::internal::GetCapturedStderr();
        return status;
    }
    Lines file(const std::string& name) const {
        std::ifstream f(dir_ / name);
        Lines l;
        for (std::string line; std::getline(f, line);) l.push_back(line);
        return l;
    }
    std::string bytes(const std::string& name) const {
        std::ifstream f(dir_ / name, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    // The data files in the folder and the hidden files of unfinished ones.
    std::set<std::string> data_files() const {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string n = e.path().filename().string();
            const std::string ext = e.path().extension().string();
            if (ext == ".TVN" || ext == ".DVK" || n.rfind(".~", 0) == 0) r.insert(n);
        }
        return r;
    }
    // The images of the plot windows, in the order they were drawn.
    Lines plots() const {
        Lines p;
        for (const auto& w : rec_->windows())
            p.push_back(fs::path(w->image_name()).filename().string());
        return p;
    }
    std::string out() const { return out_->str(); }
    const std::string& err() const { return err_; }
    const fs::path& dir() const { return dir_; }
    // How many answer lines the program has taken.
    std::size_t answers_taken() const { return buf_->handed_out(); }

private:
    fs::path dir_;
    std::unique_ptr<CallbackAnswers> buf_;
    std::unique_ptr<std::istream> in_;
    std::unique_ptr<std::ostringstream> out_;
    std::unique_ptr<InputState> state_;
    std::shared_ptr<platform::RecordingWindows> rec_;
    std::string err_;
};

}  // namespace
