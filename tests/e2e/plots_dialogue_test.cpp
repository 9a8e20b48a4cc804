// The plots of whole talvorin runs: which stress-strain diagrams an example
// shows, and the PNG images written beside the data file.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/driver/mirelo.hpp"

namespace fs = std::filesystem;

namespace {

// A fresh folder with data files, and one run of the main routine in it.
class PlotRun {
public:
    PlotRun() {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("talvorin_plots_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~PlotRun() { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void put(const std::string& fixture, const std::string& as) {
        fs::copy_file(fs::path(TEST_DATA_DIR) / fixture, dir_ / as,
                      fs::copy_options::overwrite_existing);
    }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream f(dir_ / name);
        for (const std::string& l : lines) f << l << '\n';
    }
    // recording: the windows are kept instead of written as images.
    int run(const std::vector<std::string>& answers, bool recording) {
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        in_ = std::make_unique<std::istringstream>(text);
        out_ = std::make_unique<std::ostringstream>();
        state_ = std::make_unique<AnalysisState>(*in_, *out_);
        state_->workdir = dir_.string();
        state_->clock =
            std::make_shared<platform::FixedClock>(platform::LocalTime{2024, 3, 5, 10, 11, 12});
        if (recording) {
            rec_ = platform::make_recording_windows(state_->console, state_->screen);
            state_->windows = rec_;
        }
        testing::internal::CaptureStderr();
        const int status = MIRELO(*state_);
        testing::internal::GetCapturedStderr();
        return status;
    }
    std::string out() const { return out_->str(); }
    // The recorded window whose image name ends in _<name>.png.
    const platform::PlotWindow* window(const std::string& name) const {
        const std::string tail = "_" + name + ".png";
        for (const auto& w : rec_->windows()) {
            const std::string& n = w->image_name();
            if (n.size() >= tail.size() &&
                n.compare(n.size() - tail.size(), tail.size(), tail) == 0)
                return w.get();
        }
        return nullptr;
    }

private:
    fs::path dir_;
    std::unique_ptr<std::istringstream> in_;
    std::unique_ptr<std::ostringstream> out_;
    std::unique_ptr<AnalysisState> state_;
    std::shared_ptr<platform::RecordingWindows> rec_;
};

// One example in file output with its one load case: output choice, settings,
// name, the two pauses of the plots, the pause after the load case, no screen
// load case.
std::vector<std::string> example(const std::string& name) {
    return {"", "", name, "", "", "", ""};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> lines_of(const std::string& fixture) {
    std::ifstream f(fs::path(TEST_DATA_DIR) / fixture);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    return lines;
}

std::string subtitle(const platform::PlotWindow& w) {
    // The sub-title is the routine's third text with two curves, its first with one.
    std::vector<std::string> t;
    for (const platform::DrawCall& d : w.drawing().calls()) {
        if (d.shape == platform::Shape::Text && !d.by_control) t.push_back(d.text);
    }
    return w.control().graphs.size() == 2 ? t.at(2) : t.at(0);
}

// The parabola-rectangle law of the ultimate state is flat at 1 from 2 per mille on;
// the deformation law (a hyperbola) is still below its peak at 2 per mille.
bool flat_from_two_per_mille(const platform::GraphData& g) {
    bool any = false;
    for (std::size_t i = 0; i < g.x.size(); ++i) {
        if (g.x[i] >= 2.0 + 1e-6) {
            any = true;
            if (std::abs(g.y[i] - 1.0) > 1e-5) return false;
        }
    }
    return any;
}

TEST(PlotDialogue, DiagramChoiceOfTheExample) {
    // minimal.TVN: C30/37 under DIN 1045-1 with the law switch 0.
    std::vector<std::string> stw_minus_one = lines_of("minimal.TVN");
    stw_minus_one[3] = "     3037. 0" + std::string(23, ' ') + "  -1.";
    // Records Nr.4 to Nr.6 of minimal.TVN (lines 4 to 6) replaced by a special
    // concrete with user polynomials under DIN 1045-1.
    const std::vector<std::string> m = lines_of("minimal.TVN");
    const std::vector<std::string> user_polynomial =
        std::vector<std::string>(m.begin(), m.begin() + 3) +
        std::vector<std::string>{
            "    -4050. 0",
            "       40.       48.       35.        0.        0.        0.        0.        1.",
            "               1.0E0             -0.25E0                  0.                  0.",
            "               0.8E0             -0.16E0                  0.                  0.",
            "     0.025   -0.0020   -0.0035     0.025   -0.0023   -0.0035",
            ""} +
        std::vector<std::string>(m.begin() + 6, m.end());

    {
        SCOPED_TRACE("law switch 0");
        PlotRun r;
        r.put("minimal.TVN", "minimal.TVN");
        ASSERT_EQ(r.run(example("minimal") + std::vector<std::string>{""}, true), 0);
        const platform::PlotWindow* up = r.window("werkstoff_oben");
        const platform::PlotWindow* low = r.window("werkstoff_unten");
        ASSERT_TRUE(up && low) << r.out();
        EXPECT_EQ(subtitle(*up), "für Verformungen: Hyperbel mit Maximum = f_cm");
        EXPECT_EQ(subtitle(*low), "für GZT: Parabel-Rechteck mit Maximum = f_cd");
        ASSERT_EQ(up->control().graphs.size(), 2u);
        ASSERT_EQ(low->control().graphs.size(), 2u);
        EXPECT_FALSE(flat_from_two_per_mille(up->control().graphs[0]));
        EXPECT_TRUE(flat_from_two_per_mille(low->control().graphs[0]));
        EXPECT_EQ(up->caption(), "Betonwerkstoffverhalten nach DIN 1045-1:2008-08");
        EXPECT_EQ(up->y(), 0);
        EXPECT_EQ(low->y(), 494);
    }
    {
        SCOPED_TRACE("law switch -1");
        PlotRun r;
        r.write("minimal.TVN", stw_minus_one);
        ASSERT_EQ(r.run(example("minimal") + std::vector<std::string>{""}, true), 0);
        const platform::PlotWindow* up = r.window("werkstoff_oben");
        const platform::PlotWindow* low = r.window("werkstoff_unten");
        ASSERT_TRUE(up && low) << r.out();
        EXPECT_EQ(subtitle(*up), "für Verformungen: Parabel-Rechteck mit Maximum = f_cd");
        EXPECT_EQ(subtitle(*low), "für GZT: Parabel-Rechteck mit Maximum = f_cd");
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(up->control().graphs[k].x, low->control().graphs[k].x);
            EXPECT_EQ(up->control().graphs[k].y, low->control().graphs[k].y);
        }
        EXPECT_TRUE(flat_from_two_per_mille(up->control().graphs[0]));
    }
    {
        SCOPED_TRACE("user polynomial under DIN 1045-1");
        PlotRun r;
        r.write("minimal.TVN", user_polynomial);
        ASSERT_EQ(r.run(example("minimal") + std::vector<std::string>{""}, true), 0);
        const platform::PlotWindow* up = r.window("werkstoff_oben");
        const platform::PlotWindow* low = r.window("werkstoff_unten");
        ASSERT_TRUE(up && low) << r.out();
        EXPECT_EQ(up->control().graphs.size(), 1u);
        EXPECT_EQ(low->control().graphs.size(), 1u);
        EXPECT_EQ(subtitle(*up), "für Verformungen: eingegebener Verlauf mit Maximum=f_cm");
        EXPECT_EQ(subtitle(*low), "für GZT: eingegebener Verlauf mit Maximum = f_cd");
    }
}

bool has_colour(cairo_surface_t* s, int r, int g, int b) {
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const uint32_t want = (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
                          static_cast<uint32_t>(b);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] & 0xFFFFFF) == want) return true;
        }
    }
    return false;
}

TEST(PlotDialogue, StressStrainImagesBesideTheDataFile) {
    PlotRun r;
    r.put("minimal.TVN", "minimal.TVN");
    // Two examples of the same file: the second replaces the images of the first.
    ASSERT_EQ(r.run(example("minimal") + std::vector<std::string>{"j"} + example("minimal") +
                        std::vector<std::string>{""},
                    false),
              0);
    const std::string out = r.out();
    for (const std::string name : {"minimal_werkstoff_oben.png", "minimal_werkstoff_unten.png"}) {
        SCOPED_TRACE(name);
        const std::string line = " *****>> Grafik in Datei " + r.path(name) + " gespeichert\n";
        const std::size_t first = out.find(line);
        ASSERT_NE(first, std::string::npos) << out;
        EXPECT_LT(first, out.find(" Pause zum Anschauen der Bilder, weiter mit RETURN"));
        EXPECT_NE(out.find(line, first + 1), std::string::npos);  // again in the second example
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> img(
            cairo_image_surface_create_from_png(r.path(name).c_str()), cairo_surface_destroy);
        ASSERT_EQ(cairo_surface_status(img.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(img.get()), 672);
        EXPECT_EQ(cairo_image_surface_get_height(img.get()), 463 + 23);
        EXPECT_TRUE(has_colour(img.get(), 255, 0, 0));
        EXPECT_TRUE(has_colour(img.get(), 0, 0, 255));
    }
    EXPECT_EQ(out.find("_2.png"), std::string::npos);
    EXPECT_FALSE(fs::exists(r.path("minimal_werkstoff_oben_2.png")));
}

// Two load cases of a rectangle with four bars: the section after reading and
// the result plot of each load case are written beside the data file, each named
// on the console as it is finished: the section before the first pause, each load
// case before its summary.
TEST(PlotDialogue, SectionAndLoadCaseImagesOfTwoLoadCases) {
    std::vector<std::string> lines = lines_of("calc_rect.TVN");
    lines[11] = "         0         0         0         0";
    lines[12] = "      100.";
    lines.push_back("         2         0         0         0");
    lines.push_back("       50.        0.     -200.");
    PlotRun r;
    r.write("rect.TVN", lines);
    // Output choice, settings, name, the two pauses of the first plots, one pause
    // per load case, no screen load case, no further example.
    ASSERT_EQ(r.run({"", "", "rect", "", "", "", "", "", ""}, false), 0);
    const std::string out = r.out();
    const std::size_t pause = out.find(" Pause zum Anschauen der Bilder, weiter mit RETURN");
    const std::size_t summary0 = out.find(" Lastfall  0 mit folgender Belastung:");
    const std::size_t summary1 = out.find(" Lastfall  1 mit folgender Belastung:");
    ASSERT_NE(pause, std::string::npos);
    ASSERT_NE(summary0, std::string::npos);
    ASSERT_NE(summary1, std::string::npos);
    struct Image {
        const char* name;
        std::size_t after, before;  // where its line stands on the console
    } const images[] = {{"rect_querschnitt.png", 0, pause},
                        {"rect_lastfall0.png", pause, summary0},
                        {"rect_lastfall1.png", summary0, summary1}};
    for (const Image& i : images) {
        SCOPED_TRACE(i.name);
        const std::size_t line =
            out.find(" *****>> Grafik in Datei " + r.path(i.name) + " gespeichert\n");
        ASSERT_NE(line, std::string::npos) << out;
        EXPECT_GT(line, i.after);
        EXPECT_LT(line, i.before);
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> img(
            cairo_image_surface_create_from_png(r.path(i.name).c_str()), cairo_surface_destroy);
        ASSERT_EQ(cairo_surface_status(img.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(img.get()), 672);
        EXPECT_EQ(cairo_image_surface_get_height(img.get()), 948 + 23);
        EXPECT_TRUE(has_colour(img.get(), 0, 0, 255));  // the bars
        // The neutral axis with its strains only after a load case.
        EXPECT_EQ(has_colour(img.get(), 255, 153, 51), i.after != 0);
    }
    EXPECT_FALSE(fs::exists(r.path("rect_lastfall2.png")));
    EXPECT_EQ(out.find("_2.png"), std::string::npos);
}

// t_beam_from_corner.TVN: a T beam 1.2 wide and 0.8 deep with its origin at the
// top left corner of the flange, six bars, one sagging load case. Its load-case
// plot shows the whole section, and the neutral axis runs across the flange from
// one side to the other, inside the x range.
TEST(PlotDialogue, OffCentreSectionWholeInTheLoadCasePlot) {
    PlotRun r;
    r.put("t_beam_from_corner.TVN", "tbeam.TVN");
    ASSERT_EQ(r.run(example("tbeam") + std::vector<std::string>{""}, true), 0) << r.out();
    for (const char* name : {"querschnitt", "lastfall0"}) {
        SCOPED_TRACE(name);
        const platform::PlotWindow* w = r.window(name);
        ASSERT_NE(w, nullptr) << r.out();
        const platform::LineGraph& g = w->control();
        EXPECT_EQ(w->options()[2], "%pl[x_min=-0.01,x_max=+1.21]");
        // Every point of every data set lies inside the x range.
        for (const platform::GraphData& d : g.graphs) {
            for (double x : d.x) {
                EXPECT_GE(x, g.x_min);
                EXPECT_LE(x, g.x_max);
            }
        }
    }
    const platform::LineGraph& g = r.window("lastfall0")->control();
    const platform::GraphData* axis = nullptr;
    for (std::size_t k = 0; k < g.graphs.size(); ++k) {
        const platform::GraphStyle& st = g.styles[k];
        if (st.colour == platform::Rgb{255, 153, 51} && st.width == 3 && st.pen_style == 1) {
            axis = &g.graphs[k];
        }
    }
    ASSERT_NE(axis, nullptr);
    ASSERT_EQ(axis->x.size(), 2u);
    // Horizontal within the flange, from its left edge y = 0 to its right edge 1.2.
    EXPECT_EQ(axis->y[0], axis->y[1]);
    EXPECT_LT(axis->y[0], 0.0);
    EXPECT_GT(axis->y[0], -0.2);
    EXPECT_LE(std::min(axis->x[0], axis->x[1]), 0.0 + 1e-6);
    EXPECT_GE(std::max(axis->x[0], axis->x[1]), 1.2 - 1e-6);
}

}  // namespace
