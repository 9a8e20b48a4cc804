// Whole dialogues of ein_dvktvn, run in-process with scripted answers in a fresh
// folder holding the data files.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/core/section_arrays.hpp"
#include "input/driver/ein_dvktvn.hpp"
#include "input/driver/reader.hpp"
#include "platform/exit_status.hpp"
#include "tests/analysis/driver/reading_harness.hpp"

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
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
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
    // The files of the folder without the preview images.
    std::set<std::string> data_files() const {
        std::set<std::string> out;
        for (const std::string& n : names()) {
            if (fs::path(n).extension() != ".png") out.insert(n);
        }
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

// True when some pixel of the image is plainly blue.
bool has_blue(cairo_surface_t* img) {
    const int W = cairo_image_surface_get_width(img);
    const int H = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    for (int y = 0; y < H; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < W; ++x) {
            const unsigned r = (row[x] >> 16) & 255u, g = (row[x] >> 8) & 255u, b = row[x] & 255u;
            if (r < 60 && g < 60 && b > 200) return true;
        }
    }
    return false;
}

// Line count, title line and record Nr.10 of a data file written from the
// data set the stand-ins hand over.
struct Written {
    std::vector<std::string> lines;
    explicit Written(const std::string& bytes) {
        std::istringstream in(bytes);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
};

// The answers of a new rectangle 0.30 x 0.50 with two bars of 20 mm, C30/37 in
// kN, for either target program, up to the iteration limits.
std::vector<std::string> new_rectangle(int target) {
    std::vector<std::string> a = {"NEU", std::to_string(target)};
    if (target == 0) a.push_back("");  // beam or box, not a polygon
    const std::vector<std::string> rest = {"Rechteck 30/50",
                                           "4",
                                           "2",
                                           "0",
                                           "2",
                                           "0",
                                           "0",
                                           "0",  // counts, kN, LWGS, NH, NTOB
                                           "x",
                                           "0,0.5",
                                           "0,0",
                                           "0.3,0",
                                           "0.3,0.5",
                                           "",  // corners, no correction
                                           "x",
                                           "0.05,0.45,20",
                                           "0.25,0.45,20",
                                           ""};  // bars, no correction
    a.insert(a.end(), rest.begin(), rest.end());
    if (target == 1) a.push_back("0");  // no dead load
    // Class 3037 under DIN 1045-1 with every value kept, one bar group.
    const std::vector<std::string> materials = {
        "3037", "", "", "", "", "", "", "", "", "", "2.0E8,5.0E5,5.5E5"};
    a.insert(a.end(), materials.begin(), materials.end());
    // The iteration limits kept (for DORVEK also UMAX and TMAX).
    a.insert(a.end(), target == 0 ? 1 : 3, "");
    return a;
}

// The load editor of the target program, one load case: the explanation
// window's wait, no control numbers, the loads, no further load case.
std::vector<std::string> with_load_case(std::vector<std::string> a, int target) {
    const std::vector<std::string> tvn = {"", "", "150", "0", "-500", "0", ""};
    const std::vector<std::string> dvk = {"", "", "10", "20", "15", "0", "0", "0", "0", ""};
    const std::vector<std::string>& l = target == 0 ? tvn : dvk;
    a.insert(a.end(), l.begin(), l.end());
    return a;
}

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> l;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) l.push_back(line);
    return l;
}

// The second part of a correction that changes nothing: outline kept, the
// reinforcement kept ("j": an empty answer drops it), bars not corrected, class
// and standard kept, the material editor's three questions, the steel group
// kept, no torsion reinforcement.
const std::vector<std::string> kNoChange = {"", "j", "", "", "", "", "", "", "", ""};

TEST(InputProgram, NewDataSetIsWrittenAndReadBack) {
    InputRun r;
    std::vector<std::string> answers = with_load_case(new_rectangle(0), 0);
    answers.push_back("");  // no correction of the file just written
    EXPECT_EQ(r.run(answers), 0) << r.out();
    EXPECT_EQ(r.names(),
              (std::set<std::string>{"NEU.TVN", "NEU_vorschau1.png", "NEU_vorschau3.png"}));
    EXPECT_NE(r.out().find("NEU_vorschau1.png"), std::string::npos);
    EXPECT_NE(r.out().find("NEU_vorschau3.png"), std::string::npos);
    EXPECT_EQ(r.out().find("NEU_vorschau2.png"), std::string::npos);

    // The input program reads it back as typed.
    const std::vector<std::string> file = lines_of(r.read("NEU.TVN"));
    std::istringstream in;
    std::ostringstream out;
    InputState s(in, out);
    s.units.data(1).set_lines(file);
    input::SectionArrays a;
    EINDAT(s, a.NH, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.NN, a.EF, a.BETF,
           a.BFU, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.NZ, a.EV, a.BETV, a.BVU, a.XT, a.YT, a.XTT,
           a.YTT, a.PROJ, a.BN, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
    ASSERT_GT(s.einaus.KRW, 0) << out.str();
    EXPECT_EQ(s.dims.NB, 4);
    EXPECT_EQ(s.dims.NF, 2);
    EXPECT_EQ(s.dims.NV, 0);
    EXPECT_EQ(a.NH, 0);
    EXPECT_EQ(s.einh.KEH, 2);
    const float y[4] = {0.0f, 0.0f, 0.3f, 0.3f};
    const float z[4] = {0.5f, 0.0f, 0.0f, 0.5f};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.XBA(i), y[i - 1]);
        EXPECT_EQ(a.YBA(i), z[i - 1]);
    }
    EXPECT_EQ(a.XFA(2), 0.25f);
    EXPECT_EQ(a.YFA(2), 0.45f);
    EXPECT_EQ(a.DE(1), 20.0f);
    EXPECT_EQ(a.BN, 3037.0f);
    EXPECT_EQ(a.KDIN, 0);
    EXPECT_EQ(a.NN(1), 2);
    EXPECT_EQ(a.EF(1), 2.0E8f);
    EXPECT_EQ(a.BETF(1), 5.0E5f);
    EXPECT_EQ(a.BFU(1), 5.5E5f);

    // The analysis program reads it without a faulty line.
    ReadingHarness h(file);
    h.datein();
    EXPECT_GT(h.s.einaus.KRW, 0) << h.console();
    EXPECT_EQ(h.console().find("fehlerhafte"), std::string::npos) << h.console();
    EXPECT_EQ(h.s.dims.NB, 4);
}

TEST(InputProgram, NewDataSetCorrectedAgainIsTheSameFile) {
    // JA to the correction of the file just written: read back, no change of the
    // data shown, LWGS kept, the second part changing nothing, limits kept, the
    // load case taken over uncorrected, no further one, then NEIN.
    InputRun r;
    std::vector<std::string> answers = with_load_case(new_rectangle(0), 0);
    answers.insert(answers.end(), {"j", "", ""});
    answers.insert(answers.end(), kNoChange.begin(), kNoChange.end());
    answers.insert(answers.end(), {"", "", "", ""});
    EXPECT_EQ(r.run(answers), 0) << r.out();
    EXPECT_EQ(r.data_files(), (std::set<std::string>{"NEU.TVN", "NEU_1.TVN"}));
    EXPECT_EQ(r.read("NEU_1.TVN"), r.read("NEU.TVN"));
}

TEST(InputProgram, NewSiblingDataSet) {
    InputRun r;
    std::vector<std::string> answers = with_load_case(new_rectangle(1), 1);
    answers.push_back("");
    EXPECT_EQ(r.run(answers), 0) << r.out();
    EXPECT_EQ(r.data_files(), (std::set<std::string>{"NEU.DVK"}));
    const std::vector<std::string> file = lines_of(r.read("NEU.DVK"));
    ASSERT_EQ(file.size(), 12u);
    EXPECT_EQ(file[9], " ");   // record Nr.10 with the default limits
    EXPECT_EQ(file[10], " ");  // no control numbers
    EXPECT_EQ(file[11],
              "    10.000    20.000    15.000     0.000   0.00000     0.000     0.000     0.000");
    std::istringstream in;
    std::ostringstream out;
    InputState s(in, out);
    s.units.data(1).set_lines(file);
    input::SectionArrays a;
    EINDAT(s, a.NH, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.NN, a.EF, a.BETF,
           a.BFU, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.NZ, a.EV, a.BETV, a.BVU, a.XT, a.YT, a.XTT,
           a.YTT, a.PROJ, a.BN, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
    EXPECT_GT(s.einaus.KRW, 0) << out.str();
    EXPECT_EQ(s.dims.NF, 2);
}

TEST(InputProgram, NewDataSetBeyondTheArrays) {
    // 25 corners: the limit message, T25 and the banner again.
    InputRun r;
    EXPECT_EQ(r.run({"NEU", "0", "", "T", "25", "0", "0", ""}), platform::kOutputLost);
    const std::string o = r.out();
    const std::size_t p = o.find(
        " Anzahl der vorgespannten Bewehrungsstäbe =  0; erlaubt 50\n\n"
        "\n ***> Datenfehler in Eingabe <***\n\n");
    ASSERT_NE(p, std::string::npos) << o;
    EXPECT_NE(o.find(" DIALOG-EINGABEPROGRAMM", p), std::string::npos);
    EXPECT_TRUE(r.data_files().empty());
}

TEST(InputProgram, EndOfInputAtTheLimitsOfANewDataSet) {
    InputRun r;
    std::vector<std::string> answers = new_rectangle(0);
    answers.pop_back();  // the input ends at the iteration-limit question
    EXPECT_EQ(r.run(answers), 1);
    EXPECT_TRUE(r.data_files().empty());
}

TEST(InputProgram, LoadsOnlyOfAnExistingFile) {
    // The minimal data file: a rectangle with two bars and one load case.
    InputRun r;
    r.put("minimal.TVN", "X.TVN");
    // Name, edit (j), loads only (j), no switch, keep the limits, keep the load
    // case uncorrected, no further load case, no correction.
    EXPECT_EQ(r.run({"X", "j", "j", "", "", "", "", ""}), 0);
    // The preview of the section read is an image beside the data file, named
    // on the console before the question that refers to it.
    EXPECT_EQ(r.names(), (std::set<std::string>{"X.TVN", "X_1.TVN", "X_vorschau.png"}));
    const std::string image = r.path("X_vorschau.png");
    EXPECT_NE(r.out().find(" *****>> Grafik in Datei " + image + " gespeichert\n\n" +
                           " ***> Sollen die Daten der Datei X.TVN\n"),
              std::string::npos);
    // The rectangle fills the whole plot area, 672 x 948 under a caption of 23
    // pixels, with its two bars in blue.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> png(
        cairo_image_surface_create_from_png(image.c_str()), cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png.get()), 672);
    EXPECT_EQ(cairo_image_surface_get_height(png.get()), 948 + 23);
    EXPECT_TRUE(has_blue(png.get()));
    const Written w(r.read("X_1.TVN"));
    ASSERT_GE(w.lines.size(), 3u);
    EXPECT_EQ(w.lines.front(), "Rechteck 0,30 x 0,60 m, C30/37, zwei Stäbe, ein Lastfall");
    // The load case of the old file, written anew in the layout of the data set.
    const std::size_t n = w.lines.size();
    EXPECT_EQ(w.lines[n - 2], "         1         0         0         0");
    EXPECT_EQ(w.lines[n - 1],
              "   100.000     0.000     0.000     0.000     0.000         0     0.000");
    EXPECT_EQ(r.read("X.TVN"), InputRun::fixture("minimal.TVN"));
}

TEST(InputProgram, RewritesOfTheRectangleAreByteIdentical) {
    // The rectangle 0.30 x 0.50 with two bars and one load case in kN.
    struct Case {
        const char* what;
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases = {
        // Name, edit, loads only, no switch, keep the limits, the load case
        // uncorrected, no further load case, no correction.
        {"loads only", {"X", "j", "j", "", "", "", "", ""}},
        // Name, edit, full correction: no change of the data shown, keep LWGS,
        // the second part changing nothing, keep the limits, the load case
        // uncorrected, no further load case, no correction.
        {"full correction",
         {"X", "j", "", "", "", "", "j", "", "", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputRun r;
        r.put("rect_30_50.TVN", "X.TVN");
        EXPECT_EQ(r.run(c.answers), 0) << r.out();
        // The full correction shows the outline with its bars before the
        // keep-or-drop question.
        std::set<std::string> names = {"X.TVN", "X_1.TVN", "X_vorschau.png"};
        if (std::string(c.what) == "full correction") names.insert("X_vorschau_2.png");
        EXPECT_EQ(r.names(), names);
        EXPECT_EQ(r.read("X_1.TVN"), InputRun::fixture("rect_30_50.TVN"));
    }
}

TEST(InputProgram, EndOfInputWhileTheNewFileIsWritten) {
    // The input ends at the iteration-limit question, after the writer has begun.
    InputRun r;
    r.put("rect_30_50.TVN", "X.TVN");
    EXPECT_EQ(r.run({"X", "j", "j", ""}), 1);
    EXPECT_NE(r.out().find(" Sollen die vorstehenden Daten korrigiert werden ?"),
              std::string::npos);
    // The preview after reading stays; the file being written does not.
    EXPECT_EQ(r.names(), (std::set<std::string>{"X.TVN", "X_vorschau.png"}));
}

TEST(InputProgram, AnEmptyFileIsRefused) {
    InputRun r;
    { std::ofstream(r.path("X.TVN")); }
    EXPECT_EQ(r.run({"X", ""}), platform::kDataFileRefused);
    const std::string o = r.out();
    const std::string refusal =
        "\n ***> Fehlerhafte Daten bei Zahlen NB,NF,NV,NH,NS,KEH,...\n"
        "      siehe Eingabe-Beschreibung Kap. 3,Nr.2          <***\n\n"
        " Die Datendatei endet vorzeitig\n\n"
        "\n *** ABBRUCH wegen fehlerhafter Datendatei ***\n\n"
        "\n ***> Datenfehler in Eingabe <***\n\n";
    const std::size_t p = o.find(refusal);
    ASSERT_NE(p, std::string::npos) << o;
    // The banner follows, and no preview was made.
    EXPECT_NE(o.find(" DIALOG-EINGABEPROGRAMM", p), std::string::npos);
    EXPECT_EQ(o.find("vorschau"), std::string::npos);
    EXPECT_EQ(r.names(), (std::set<std::string>{"X.TVN"}));
}

TEST(InputProgram, EndOfInputAfterTheName) {
    InputRun r;
    r.put("minimal.TVN", "X.TVN");
    EXPECT_EQ(r.run({"X"}), 1);
    // The preview was drawn before the first question; no data file was begun.
    EXPECT_EQ(r.names(), (std::set<std::string>{"X.TVN", "X_vorschau.png"}));
    EXPECT_EQ(r.err(), "ein_dvktvn: Ende der Eingabe erreicht, Programm beendet\n");
}

}  // namespace
