// A data set made in ein_dvktvn's dialogue and read by talvorin: the T beam
// C30/37 with twelve bars typed in, the file it writes line by line, and both
// programs' readers taking it to the values typed. The expected file is laid out
// by hand from the dimensions (flange 1.0 x 0.15 m with 0.05 m haunches, web
// 0.30 m, height 0.80 m) and the bar layers (covers 0.05 and 0.06 m).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "input/driver/ein_dvktvn.hpp"
#include "platform/windows.hpp"
#include "tests/analysis/driver/reading_harness.hpp"
#include "tests/e2e/dialogue_harness.hpp"

namespace {

using Lines = std::vector<std::string>;

// Answer lines handed out one at a time; before line `at` is handed out the
// callback runs, so that a test can act while the program waits for that answer.
class CallbackAnswers : public std::streambuf {
public:
    CallbackAnswers(Lines lines, std::size_t at, std::function<void()> before)
        : lines_(std::move(lines)), at_(at), before_(std::move(before)) {}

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

private:
    fs::path dir_;
    std::unique_ptr<CallbackAnswers> buf_;
    std::unique_ptr<std::istream> in_;
    std::unique_ptr<std::ostringstream> out_;
    std::unique_ptr<InputState> state_;
    std::shared_ptr<platform::RecordingWindows> rec_;
    std::string err_;
};

// The dialogue of the T beam, one answer a line.
const Lines kTBeam = {
    "TBEAM",                     // base name
    "0",                         // no file found: the analysis program
    "",                          // a beam, not a polygon
    "T-Balken C30/37 Testfall",  // title
    "8",
    "12",
    "0",  // corners, bars, tendons
    "2",  // kN
    "0",  // LWGS
    "0",  // one section
    "0",  // no torsion reinforcement
    "",   // the outline by its dimensions
    "1.0",
    "0.3",
    "0.15",
    "0.05",
    "0.8",  // flange width, web, flange, haunch, height
    "",     // no correction of the outline
    "",     // bars by their distances
    "2",
    "4,2,",  // two layers of 4 and 2 bars
    "0.05",
    "0.06",
    "",    // covers, spacing of the layers
    "20",  // diameter
    "0.04",
    "16,10,",  // corner bars
    "",        // no compression bars
    "",        // no point-wise correction of the bars
    "3037",
    "1",  // class and standard
    "",
    "",
    "",
    "",  // alpha_E, modulus, creep, safety concept
    "",
    "",
    "",  // concept, correction, partial factors
    "",
    "",  // one bar group, St 500/550
    "",  // iteration limits kept
    "",  // the explanation window's wait
    "",  // no control numbers
    "150",
    "0",
    "-500",
    "0",  // My, Mz, N, NEX
    "",   // no further load case: the file is completed
    "",   // no correction of the file just written
};

const Lines kTBeamFile = {
    "T-Balken C30/37 Testfall",
    "         8        12         0         0    0    2         0    0    00.0000.000",
    "    -0.150     0.800    -0.150     0.200    -0.500     0.150    -0.500     0.000",
    "     0.500     0.000     0.500     0.150     0.150     0.200     0.150     0.800",
    "     3037. 1    0.00      0.00   0.   0.   0.   0. 0.00 0.00      0.00      0.00",
    " ",
    " ",
    "    -0.090     0.750       20.    -0.030     0.750       20.",
    "     0.030     0.750       20.     0.090     0.750       20.",
    "    -0.030     0.690       20.     0.030     0.690       20.",
    "    -0.110     0.760       16.     0.110     0.760       16.",
    "    -0.460     0.110       10.     0.460     0.110       10.",
    "    -0.460     0.040       10.     0.460     0.040       10.",
    " ",
    " 2.000E+08 5.000E+05 5.250E+05",
    " ",
    " ",
    "   150.000     0.000  -500.000     0.000     0.000         0     0.000",
};

TEST(EndToEnd, TBeamFromTheDialogueIsReadByTheAnalysisProgram) {
    InputProgramRun r;
    ASSERT_EQ(r.run(kTBeam), 0) << r.out();
    EXPECT_EQ(r.err(), "");
    const Lines plots = r.plots();
    ASSERT_EQ(plots.size(), 3u) << testing::PrintToString(plots);
    EXPECT_NE(plots[0].find("vorschau1"), std::string::npos) << plots[0];
    EXPECT_EQ(plots[1].find("vorschau"), std::string::npos) << plots[1];
    EXPECT_NE(plots[2].find("vorschau3"), std::string::npos) << plots[2];
    EXPECT_EQ(r.data_files(), std::set<std::string>{"TBEAM.TVN"});
    const Lines file = r.file("TBEAM.TVN");
    EXPECT_EQ(file, kTBeamFile);

    // talvorin's reader: the section, the bars and the material as typed.
    ReadingHarness h(file);
    h.datein();
    ASSERT_GT(h.s.einaus.KRW, 0) << h.console();
    EXPECT_EQ(h.s.dims.NB, 8);
    EXPECT_EQ(h.s.dims.NF, 12);
    EXPECT_EQ(h.s.dims.NV, 0);
    EXPECT_EQ(h.s.einh.KEH, 2);
    const SectionArrays& a = h.arr->a;
    const float y[8] = {-0.15f, -0.15f, -0.5f, -0.5f, 0.5f, 0.5f, 0.15f, 0.15f};
    const float z[8] = {0.8f, 0.2f, 0.15f, 0.0f, 0.0f, 0.15f, 0.2f, 0.8f};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(a.XB(i), y[i - 1]) << i;
        EXPECT_EQ(a.YB(i), z[i - 1]) << i;
    }
    const float by[12] = {-0.09f, -0.03f, 0.03f,  0.09f, -0.03f, 0.03f,
                          -0.11f, 0.11f,  -0.46f, 0.46f, -0.46f, 0.46f};
    const float bz[12] = {0.75f, 0.75f, 0.75f, 0.75f, 0.69f, 0.69f,
                          0.76f, 0.76f, 0.11f, 0.11f, 0.04f, 0.04f};
    const double d[12] = {20, 20, 20, 20, 20, 20, 16, 16, 10, 10, 10, 10};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(a.XF(i), by[i - 1]) << i;
        EXPECT_EQ(a.YF(i), bz[i - 1]) << i;
        // The bar area pi d^2 / 4 in m^2.
        const double area = 3.14159265358979 * d[i - 1] * d[i - 1] / 4.0e6;
        EXPECT_NEAR(static_cast<double>(a.FE(i)), area, 1.0e-6 * area) << i;
    }
    EXPECT_EQ(a.NZ(1), 12);
    EXPECT_EQ(a.EF(1), 2.0e8f);
    EXPECT_EQ(a.BETF(1), 5.0e5f);
    EXPECT_EQ(a.BFU(1), 5.25e5f);
    EXPECT_EQ(h.KDIN, 1);

    // talvorin as a whole, with file output: the load case as typed, taken when
    // its result plot is drawn.
    Dialogue t;
    t.write("TBEAM.TVN", file);
    std::vector<rec::LAST> cases;
    EXPECT_EQ(t.run(file_run("TBEAM"), [&](AnalysisState& a) { cases.push_back(a.last); }), 0)
        << t.out();
    EXPECT_EQ(t.out().find(" *** Fehlerhafte Datendatei *** "), std::string::npos);
    ASSERT_EQ(cases.size(), 1u);
    const rec::LAST& last = cases.back();
    EXPECT_EQ(last.AMX, 150.0f);
    EXPECT_EQ(last.AMY, 0.0f);
    EXPECT_EQ(last.ANK, -500.0f);
    EXPECT_EQ(last.NEX, 0);
    EXPECT_EQ(last.GAMVU, 1.0f);
    EXPECT_TRUE(t.exists("TBEAM.ERG"));
}

// Index of the answer to " Soll ein weiterer Lastfall eingegeben werden ?".
constexpr std::size_t kAnotherCase = 47;

TEST(EndToEnd, FinalNameTakenWhileTheLoadsAreEntered) {
    // The file appears under the final name while the last question is open:
    // the failure block, the error banner, no offer to correct the file; the
    // empty answer meant for that offer is then the empty base name that ends.
    InputProgramRun r;
    const std::string mine = "eine andere Datei\n";
    const int status = r.run(kTBeam, kAnotherCase, [&] {
        std::ofstream f(r.dir() / "TBEAM.TVN", std::ios::binary);
        f << mine;
    });
    EXPECT_EQ(status, 0) << r.out();
    const std::string o = r.out();
    const std::size_t p = o.find(" ***> Datenfehler in Eingabe <***");
    ASSERT_NE(p, std::string::npos) << o;
    EXPECT_NE(o.rfind("TBEAM.TVN", p), std::string::npos);
    EXPECT_NE(o.find(" DIALOG-EINGABEPROGRAMM", p), std::string::npos);
    EXPECT_EQ(o.find("korrigiert werden ?\n ***> Nur <RETURN> = NEIN  ,"), std::string::npos);
    EXPECT_EQ(r.bytes("TBEAM.TVN"), mine);
    EXPECT_EQ(r.data_files(), std::set<std::string>{"TBEAM.TVN"});
}

TEST(EndToEnd, EndOfInputInTheLoadEditorLeavesNoFile) {
    struct Case {
        const char* what;
        Lines answers;
    };
    Lines at_another(kTBeam.begin(), kTBeam.begin() + kAnotherCase);
    Lines at_moment = at_another;
    at_moment.insert(at_moment.end(), {"j", "", ""});  // another case, wait, no control numbers
    for (const Case& c : {Case{"at the question for another case", at_another},
                          Case{"at the moment of the second case", at_moment}}) {
        InputProgramRun r;
        EXPECT_EQ(r.run(c.answers), 1) << c.what;
        EXPECT_TRUE(r.data_files().empty()) << c.what;
        EXPECT_NE(r.err().find("Ende der Eingabe"), std::string::npos) << c.what;
    }
}

}  // namespace
