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

TEST(InputProgram, NewDataSet) {
    InputRun r;
    // Name, target program, the iteration-limit question, no correction: the file
    // of the stand-in dialogue holds an empty data set, which the reader refuses.
    EXPECT_EQ(r.run({"NEU", "0", "", ""}), 0);
    EXPECT_EQ(r.names(), (std::set<std::string>{"NEU.TVN"}));
    const Written w(r.read("NEU.TVN"));
    ASSERT_GE(w.lines.size(), 3u);
    EXPECT_EQ(w.lines.front(), "");  // the blank title
    EXPECT_EQ(w.lines.back(), " ");  // record Nr.10 with the default limits
}

TEST(InputProgram, LoadsOnlyOfAnExistingFile) {
    // The minimal data file: a rectangle with two bars and one load case.
    InputRun r;
    r.put("minimal.TVN", "X.TVN");
    // Name, edit (j), loads only (j), no switch, keep the limits, no correction.
    EXPECT_EQ(r.run({"X", "j", "j", "", "", ""}), 0);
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
    // The load case of the old file, copied as it stands.
    EXPECT_EQ(w.lines.back(), "      100.        0.        0.");
    EXPECT_EQ(r.read("X.TVN"), InputRun::fixture("minimal.TVN"));
}

TEST(InputProgram, RewritesOfTheRectangleAreByteIdentical) {
    // The rectangle 0.30 x 0.50 with two bars and one load case in kN.
    struct Case {
        const char* what;
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases = {
        // Name, edit, loads only, no switch, keep the limits, no correction.
        {"loads only", {"X", "j", "j", "", "", ""}},
        // Name, edit, full correction: no change of the data shown, keep LWGS,
        // keep the limits, no correction.
        {"full correction", {"X", "j", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputRun r;
        r.put("rect_30_50.TVN", "X.TVN");
        EXPECT_EQ(r.run(c.answers), 0) << r.out();
        EXPECT_EQ(r.names(), (std::set<std::string>{"X.TVN", "X_1.TVN", "X_vorschau.png"}));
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
    EXPECT_EQ(r.run({"X", ""}), 0);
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
