// The window service: the result frame, plot windows and their text state, the
// image names, and the PNG images of the cairo backend checked by pixel probes.
#include "platform/windows.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/errors.hpp"

namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                (std::string("windows_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

struct Terminal {
    std::istringstream in;
    std::ostringstream out;
    platform::Console console{in, out};
    std::shared_ptr<platform::ScreenMetrics> screen = std::make_shared<platform::ScreenMetrics>();
};

// A PNG image read back for probing.
class Image {
public:
    explicit Image(const std::string& file)
        : s_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(s_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s_.get()); }
    int height() const { return cairo_image_surface_get_height(s_.get()); }
    platform::Rgb at(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(s_.get()) + y * cairo_image_surface_get_stride(s_.get());
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                static_cast<int>(p & 255)};
    }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> s_;
};

// A cairo window service writing into a folder of its own, and one plot in it,
// written as `<stem>_<name>.png` there when finished.
struct CairoPlot {
    TempDir dir;
    Terminal t;
    std::shared_ptr<platform::WindowService> w;
    platform::PlotWindow* p = nullptr;
    CairoPlot(const std::string& stem, const std::string& name, const std::string& caption)
        : w(platform::make_cairo_windows(t.console, t.screen)) {
        w->open_frame(0, 0, 680, 981, "Rahmen");
        w->set_image_stem(dir.file(stem));
        w->name_next_plot(name);
        p = &w->open_plot(0, 0, caption);
    }
};

TEST(WindowService, PlotWindowNeedsAnOpenFrame) {
    Terminal t;
    auto w = platform::make_recording_windows(t.console, t.screen);
    EXPECT_THROW(w->open_plot(0, 0, "Querschnitt"), InternalError);
    w->open_frame(539, 5, 680, 981, "Darstellung der Berechnungsergebnisse");
    EXPECT_TRUE(w->frame_open());
    EXPECT_NO_THROW(w->open_plot(0, 0, "Querschnitt"));
    w->close_frame();
    EXPECT_FALSE(w->frame_open());
    EXPECT_THROW(w->open_plot(0, 0, "Querschnitt"), InternalError);
    ASSERT_EQ(w->frames().size(), 1u);
    EXPECT_EQ(w->frames()[0].width, 680);
    EXPECT_EQ(w->frames()[0].caption, "Darstellung der Berechnungsergebnisse");
}

TEST(WindowService, ImageNamesPerExample) {
    Terminal t;
    auto w = platform::make_recording_windows(t.console, t.screen);
    w->open_frame(0, 0, 680, 981, "Rahmen");
    const auto plot = [&](const std::string& name) {
        if (!name.empty()) w->name_next_plot(name);
        platform::PlotWindow& p = w->open_plot(0, 0, "Bild");
        p.create_control(100, 80, {}, {});
        p.finish();
        return p.image_name();
    };
    w->set_image_stem("/daten/BEISPIEL");
    EXPECT_EQ(plot("querschnitt"), "/daten/BEISPIEL_querschnitt.png");
    EXPECT_EQ(plot("werkstoff_oben"), "/daten/BEISPIEL_werkstoff_oben.png");
    EXPECT_EQ(plot("querschnitt"), "/daten/BEISPIEL_querschnitt_2.png");
    EXPECT_EQ(plot("querschnitt"), "/daten/BEISPIEL_querschnitt_3.png");
    // A new example starts the names afresh.
    w->set_image_stem("/daten/BEISPIEL");
    EXPECT_EQ(plot("querschnitt"), "/daten/BEISPIEL_querschnitt.png");
    EXPECT_EQ(t.out.str(),
              " *****>> Grafik in Datei /daten/BEISPIEL_querschnitt.png gespeichert\n"
              " *****>> Grafik in Datei /daten/BEISPIEL_werkstoff_oben.png gespeichert\n"
              " *****>> Grafik in Datei /daten/BEISPIEL_querschnitt_2.png gespeichert\n"
              " *****>> Grafik in Datei /daten/BEISPIEL_querschnitt_3.png gespeichert\n"
              " *****>> Grafik in Datei /daten/BEISPIEL_querschnitt.png gespeichert\n");
    ASSERT_EQ(w->windows().size(), 5u);
    EXPECT_EQ(w->window(1).image_name(), "/daten/BEISPIEL_werkstoff_oben.png");
}

TEST(WindowService, TextStateStartsAfreshInEveryWindow) {
    Terminal t;
    auto w = platform::make_recording_windows(t.console, t.screen);
    w->open_frame(0, 0, 680, 981, "Rahmen");
    platform::PlotWindow& a = w->open_plot(0, 0, "erstes");
    EXPECT_THROW(a.canvas(), InternalError);  // no drawing before the control exists
    a.create_control(100, 80, {}, {});
    a.canvas().rotate_text(90);
    a.canvas().set_text_size(10, 5);
    a.canvas().text("hoch", 50, 70, platform::kBlack);
    a.finish();
    platform::PlotWindow& b = w->open_plot(0, 494, "zweites");
    b.create_control(100, 80, {}, {});
    EXPECT_EQ(b.canvas().rotation(), 0);
    EXPECT_EQ(b.canvas().text_height(), 16);
    EXPECT_EQ(b.canvas().text_width(), 8);
    b.canvas().text("quer", 10, 20, platform::kRed);
    b.finish();
    const platform::DrawCall& first = w->window(0).drawing().calls().back();
    EXPECT_EQ(first.rotation, 90);
    EXPECT_EQ(first.text_height, 10);
    const platform::DrawCall& second = w->window(1).drawing().calls().back();
    EXPECT_EQ(second.rotation, 0);
    EXPECT_EQ(second.text_height, 16);
    EXPECT_EQ(second.colour, platform::kRed);
    EXPECT_EQ(w->window(1).y(), 494);
}

TEST(CairoImage, PixelProbes) {
    CairoPlot plot("probe", "marken", "Marken");
    platform::PlotWindow& p = *plot.p;
    const TempDir& dir = plot.dir;
    const Terminal& t = plot.t;
    for (const char* o : {"%pl[x_min=0.,x_max=10.]", "%pl[y_min=0.,y_max=10.]", "%pl[frame]",
                          "%pl[n_graphs=4]", "%pl[link=none,link=none,link=none,link=none]",
                          "%pl[symbol=11,symbol=9,symbol=11,symbol=6]",
                          "%pl[colour=blue,colour=red,colour=green,colour=red]",
                          "%pl[symbol_size=4,symbol_size=4,symbol_size=4,symbol_size=4]"}) {
        p.option(o);
    }
    // Data rectangle (20, 20)-(179, 129): x = 20 + 15.9 X, y = 129 - 10.9 Y.
    p.create_control(200, 150, {20, 20, 20, 20},
                     {platform::GraphData{{2.0}, {2.0}},   // blue circle at (51.8, 107.2)
                      platform::GraphData{{8.0}, {8.0}},   // red diamond at (147.2, 41.8)
                      platform::GraphData{{12.0}, {5.0}},  // beyond the range: not drawn
                      platform::GraphData{{}, {}}});       // no points
    p.finish();
    const std::string file = dir.file("probe_marken.png");
    EXPECT_EQ(t.out.str(), " *****>> Grafik in Datei " + file + " gespeichert\n");

    const Image img(file);
    ASSERT_TRUE(img.ok());
    EXPECT_EQ(img.width(), 200);
    EXPECT_EQ(img.height(), 150 + 23);  // caption strip of the screen's caption height
    const int cap = 23;
    EXPECT_EQ(img.at(25, cap + 25), platform::kWhite);    // corner of the data area
    EXPECT_EQ(img.at(20, cap + 75), platform::kBlack);    // frame, left edge
    EXPECT_EQ(img.at(179, cap + 75), platform::kBlack);   // frame, right edge
    EXPECT_EQ(img.at(100, cap + 129), platform::kBlack);  // frame, bottom edge
    EXPECT_EQ(img.at(10, cap + 75), platform::kWhite);    // outside the frame
    EXPECT_EQ(img.at(52, cap + 107), platform::kBlue);
    EXPECT_EQ(img.at(147, cap + 42), platform::kRed);
    for (int y = cap; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            ASSERT_NE(img.at(x, y), platform::kGreen) << "at " << x << ", " << y;
        }
    }
}

// The ink of a text: the smallest box round its dark pixels below the caption.
TEST(CairoImage, UprightTextIsTallerThanWide) {
    CairoPlot plot("text", "hoch", "Text");
    platform::PlotWindow& p = *plot.p;
    const TempDir& dir = plot.dir;
    p.create_control(200, 300, {}, {});
    p.canvas().rotate_text(90);
    p.canvas().text("Querschnittshöhe [m]", 100, 250, platform::kBlack);
    p.finish();
    const Image img(dir.file("text_hoch.png"));
    ASSERT_TRUE(img.ok());
    int x1 = 10000, x2 = -1, y1 = 10000, y2 = -1;
    for (int y = 23; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const platform::Rgb c = img.at(x, y);
            if (c.r + c.g + c.b < 384) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
        }
    }
    ASSERT_GE(x2, x1);
    EXPECT_GT(y2 - y1, 3 * (x2 - x1));
    // 20 characters of 8 pixels run upwards from the start at y = 250.
    EXPECT_LE(y2, 23 + 253);
    EXPECT_GE(y1, 23 + 250 - 160 - 2);
    EXPECT_LE(x2, 100 + 5);  // the letters stand left of the baseline, descenders apart
}

// Letters fill their cells: the font is scaled so that its ascent and descent
// (0.928 + 0.236 of its size) take the 16 pixels of the cell, so a capital,
// 0.729 of the size, stands 10 pixels high; ten of them in cells of 8 pixels
// reach from the first cell's left side nearly to the tenth cell's right side.
TEST(CairoImage, LettersFillTheirCells) {
    CairoPlot plot("text", "zellen", "Text");
    platform::PlotWindow& p = *plot.p;
    const TempDir& dir = plot.dir;
    p.create_control(200, 100, {}, {});
    p.canvas().set_text_size(16, 8);
    p.canvas().text("HHHHHHHHHH", 50, 60, platform::kBlack);
    p.finish();
    const Image img(dir.file("text_zellen.png"));
    ASSERT_TRUE(img.ok());
    int x1 = 10000, x2 = -1, y1 = 10000, y2 = -1;
    for (int y = 23; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const platform::Rgb c = img.at(x, y);
            if (c.r + c.g + c.b < 384) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
        }
    }
    ASSERT_GE(x2, x1);
    EXPECT_GE(y2 - y1 + 1, 9);
    EXPECT_LE(y2 - y1 + 1, 11);
    EXPECT_EQ(y2, 23 + 59);  // standing on the baseline
    EXPECT_GE(x1, 50);
    EXPECT_LE(x1, 52);
    EXPECT_GE(x2, 50 + 80 - 3);
    EXPECT_LT(x2, 50 + 80);
}

// Images of few colours are written with a palette, of 4 bits where they have
// no more than 16 colours (white and the caption grey among them), else of 8
// bits; an image of more than 256 colours as RGB. Each reads back as drawn,
// pixel for pixel, the odd width's half-filled last byte included.
TEST(CairoImage, ImagesOfFewAndOfManyColoursReadBackAsDrawn) {
    struct Case {
        int colours;      // drawn, besides white and the caption grey
        int bit_depth;    // of the file
        int colour_type;  // 3 indexed, 2 RGB
    };
    const Case cases[] = {{1, 4, 3}, {14, 4, 3}, {15, 8, 3}, {254, 8, 3}, {255, 8, 2}, {400, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours);
        CairoPlot plot("farben", "feld", "Farben");
        platform::PlotWindow& p = *plot.p;
        const TempDir& dir = plot.dir;
        // Squares of 3 x 3 pixels, 40 to a row, on an odd width.
        const int width = 121;
        const int rows = (c.colours + 39) / 40;
        p.create_control(width, 3 * rows + 2, {}, {});
        auto colour_of = [](int i) {
            return platform::Rgb{i % 7 * 37, i / 7 % 7 * 37, i / 49 * 29};
        };
        for (int i = 0; i < c.colours; ++i) {
            const int x = 3 * (i % 40), y = 3 * (i / 40);
            p.canvas().fill_rectangle(x, y, x + 2, y + 2, colour_of(i));
        }
        p.finish();
        const std::string file = dir.file("farben_feld.png");
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> head(26);
        in.read(reinterpret_cast<char*>(head.data()), 26);
        ASSERT_TRUE(in.good());
        EXPECT_EQ(head[24], c.bit_depth);
        EXPECT_EQ(head[25], c.colour_type);
        const Image img(file);
        ASSERT_TRUE(img.ok());
        ASSERT_EQ(img.width(), width);
        const int cap = 23;
        for (int i = 0; i < c.colours; ++i) {
            const int x = 3 * (i % 40), y = 3 * (i / 40);
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    ASSERT_EQ(img.at(x + dx, cap + y + dy), colour_of(i)) << "colour " << i;
        }
        EXPECT_EQ(img.at(width - 1, cap + 3 * rows + 1), platform::kWhite);
        EXPECT_EQ(img.at(width - 1, 0), (platform::Rgb{212, 212, 212}));
    }
}

// Wide images whose rows are long runs of equal bytes: blank rows, full-width
// bands (a run of one non-zero difference in the row where a band begins and
// ends), and a diagonal of single pixels, which changes every row; the widths
// give runs of a few bytes more than the longest copy that deflate codes.
TEST(CairoImage, LongRunsReadBackAsDrawn) {
    const platform::Rgb band{200, 30, 30}, dot{20, 20, 160};
    for (const int width : {517, 519, 521, 1031, 1033, 1036}) {
        SCOPED_TRACE(width);
        CairoPlot plot("lang", "feld", "Lang");
        platform::PlotWindow& p = *plot.p;
        const int height = 60;
        p.create_control(width, height, {}, {});
        p.canvas().fill_rectangle(0, 10, width - 1, 19, band);
        p.canvas().fill_rectangle(0, 40, width - 1, 40, band);
        for (int y = 0; y < height; ++y) p.canvas().fill_rectangle(7 * y, y, 7 * y, y, dot);
        p.finish();
        const Image img(plot.dir.file("lang_feld.png"));
        ASSERT_TRUE(img.ok());
        ASSERT_EQ(img.width(), width);
        const int cap = 23;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const platform::Rgb want = x == 7 * y                        ? dot
                                           : (y >= 10 && y <= 19) || y == 40 ? band
                                                                             : platform::kWhite;
                ASSERT_EQ(img.at(x, cap + y), want) << x << ", " << y;
            }
        }
    }
}

TEST(CairoImage, UnwritableFileIsReportedAndTheRunGoesOn) {
    Terminal t;
    auto w = platform::make_cairo_windows(t.console, t.screen);
    w->open_frame(0, 0, 680, 981, "Rahmen");
    w->set_image_stem("/nonexistent-folder-of-talvorin/BEISPIEL");
    w->name_next_plot("querschnitt");
    platform::PlotWindow& p = w->open_plot(0, 0, "Bild");
    p.create_control(50, 40, {}, {});
    EXPECT_NO_THROW(p.finish());
    EXPECT_EQ(t.out.str(),
              " ***> Grafik konnte nicht gespeichert werden: "
              "/nonexistent-folder-of-talvorin/BEISPIEL_querschnitt.png\n");
}

}  // namespace
