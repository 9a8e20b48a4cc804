// Whole dialogues of ein_dvktvn, run in-process with scripted answers in a fresh
// folder holding the data files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/driver/ein_dvktvn.hpp"

namespace fs = std::filesystem;

namespace {

class InputRun {
public:
    InputRun() {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("ein_dvktvn_e2e_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~InputRun() { fs::remove_all(dir_); }

    void put(const std::string& fixture, const std::string& as) {
        fs::copy_file(fs::path(TEST_DATA_DIR) / fixture, dir_ / as);
    }
    std::string read(const std::string& name) const {
        std::ifstream f(dir_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    static std::string fixture(const std::string& name) {
        std::ifstream f(fs::path(TEST_DATA_DIR) / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }
    int run(const std::vector<std::string>& answers) {
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        in_ = std::make_unique<std::istringstream>(text);
        out_ = std::make_unique<std::ostringstream>();
        state_ = std::make_unique<InputState>(*in_, *out_);
        state_->workdir = dir_.string();
        testing::internal::CaptureStderr();
        const int status = EIN_DVKTVN(*state_);
        err_ = testing::internal::GetCapturedStderr();
        return status;
    }
    std::string out() const { return out_->str(); }
    const std::string& err() const { return err_; }

private:
    fs::path dir_;
    std::unique_ptr<std::istringstream> in_;
    std::unique_ptr<std::ostringstream> out_;
    std::unique_ptr<InputState> state_;
    std::string err_;
};

TEST(InputProgram, NewDataSetAndItsCorrection) {
    InputRun r;
    EXPECT_EQ(r.run({"NEU", "0", "j", ""}), 0);
    EXPECT_EQ(r.names(), (std::set<std::string>{"NEU.TVN", "NEU_1.TVN"}));
    // The blank title is an empty line.
    EXPECT_EQ(r.read("NEU.TVN"), "\n");
    EXPECT_EQ(r.read("NEU_1.TVN"), "\n");
}

TEST(InputProgram, LoadsOnlyOfAnExistingFile) {
    // The minimal data file: a rectangle with two bars and one load case.
    InputRun r;
    r.put("minimal.TVN", "X.TVN");
    EXPECT_EQ(r.run({"X", "j", "j", "", ""}), 0);
    EXPECT_EQ(r.names(), (std::set<std::string>{"X.TVN", "X_1.TVN"}));
    EXPECT_EQ(r.read("X_1.TVN"), "Rechteck 0,30 x 0,60 m, C30/37, zwei Stäbe, ein Lastfall\n");
    EXPECT_EQ(r.read("X.TVN"), InputRun::fixture("minimal.TVN"));
}

TEST(InputProgram, EndOfInputAfterTheName) {
    InputRun r;
    r.put("minimal.TVN", "X.TVN");
    EXPECT_EQ(r.run({"X"}), 1);
    EXPECT_EQ(r.names(), (std::set<std::string>{"X.TVN"}));
    EXPECT_EQ(r.err(), "ein_dvktvn: Ende der Eingabe erreicht, Programm beendet\n");
}

}  // namespace
