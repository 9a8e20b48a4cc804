// The key of the section plot against the worked layout, its row rules, and
// the per-mille texts of the strain row.
#include "analysis/plots/plot_key.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.hpp"

namespace {

using platform::DrawCall;
using platform::Shape;

const platform::Rgb kOrange{255, 153, 51};

// A state with a recording window service and a plot window of IPIX x IPIY
// being built, on which the key is drawn.
struct Key {
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};
    std::shared_ptr<platform::RecordingWindows> rec =
        platform::make_recording_windows(s.console, s.screen);

    Key(int IPIX, int IPIY) {
        s.windows = rec;
        s.tvplot.IPIX = IPIX;
        s.tvplot.IPIY = IPIY;
        s.verf.RD = -0.0035f;
        s.verf.RZ = 0.0125f;
        s.windows->open_frame(0, 0, 680, 981, "Rahmen");
        s.windows->open_plot(0, 0, "Bild").create_control(IPIX, IPIY, {}, {});
    }
    // Draws the key and returns the calls it made.
    std::vector<DrawCall> draw(int NRP, int ND, int NV, int NTOB, int NSMP, int NFAS, int NDHN,
                               float ALFA) {
        LEGEND_Q(s, NRP, 0, ND, NV, NTOB, NSMP, NFAS, NDHN, ALFA);
        std::vector<DrawCall> v;
        for (const DrawCall& d : s.windows->current_plot().drawing().calls()) {
            if (!d.by_control) v.push_back(d);
        }
        return v;
    }
};

const DrawCall* text(const std::vector<DrawCall>& calls, const std::string& t) {
    for (const DrawCall& d : calls) {
        if (d.shape == Shape::Text && d.text == t) return &d;
    }
    return nullptr;
}

void expect_at(const std::vector<DrawCall>& calls, const std::string& t, int x, int y,
               int rotation = 0) {
    const DrawCall* d = text(calls, t);
    ASSERT_NE(d, nullptr) << t;
    EXPECT_EQ(d->x[0], x) << t;
    EXPECT_EQ(d->y[0], y) << t;
    EXPECT_EQ(d->rotation, rotation) << t;
}

TEST(PlotKey, WorkedExampleLargeLayout) {
    // 600 x 950, font 16: SGLI 183, SGRE 191, REST 75, IH00 100, IH01 308.
    Key k(600, 950);
    const auto c = k.draw(1, 4, 1, 0, 0, 0, 1, 0.5f);
    expect_at(c, "Betondruckkörper", 155, 17);
    expect_at(c, "Beton gerissen", 155, 34);
    expect_at(c, "schlaffe Bewehrung", 318, 17);
    expect_at(c, "vorgespannte Bewehrung", 318, 34);
    expect_at(c, "Richtung des einwirkenden Momentenvektors", 230, 85);
    expect_at(c, "Nulllinie ", 155, 68);
    expect_at(c, "Querschnittsbreite [m]", 244, 906);
    expect_at(c, "Für die Querschnittshöhe verläuft die (+z)-Berechnungsachse von oben nach unten.",
              16, 795, 90);
    expect_at(c, "Das entspricht einer (-y)-Zeichnungsachse,woraus negative Höhenordinaten folgen!",
              32, 795, 90);
    expect_at(c, "Querschnittshöhe [m]", 96, 555, 90);
    // The strain row, laid out at 214 (line), 251, 326, 360, 406, 438 and 494,
    // each piece moved right so that its first glyph keeps 4 pixels after the
    // last glyph or line before it: "Nulllinie" ends at 155 + 9 * 8 = 227, so
    // the line runs from 231 to 266; "Dehnungen" at 271 ends at 343; " e   ="
    // with its first glyph at 347 is at 339, its "=" ending at 387; " -3.500 "
    // with its sign at 391 is at 383 and ends at 439; "  e  =" with "e" at 443
    // is at 427, "=" ending at 475; " +12.50 " with its sign at 479 is at 471
    // and ends at 527; the unit in cells of 6 with "i" at 531 is at 525.
    expect_at(c, "Dehnungen", 271, 68);
    expect_at(c, " e   =", 339, 68);
    expect_at(c, " -3.500 ", 383, 68);
    expect_at(c, "  e  =", 427, 68);
    expect_at(c, " +12.50 ", 471, 68);
    expect_at(c, " in o/oo", 525, 67);
    expect_at(c, "   c2", 339, 71);
    expect_at(c, "    s1", 427, 71);
    EXPECT_EQ(text(c, " in o/oo")->text_height, 13);
    EXPECT_EQ(text(c, " in o/oo")->text_width, 6);
    EXPECT_EQ(text(c, " e   =")->text_height, 16);
    bool orange_line = false;
    for (const DrawCall& d : c) {
        if (d.shape == Shape::Line && d.colour == kOrange && d.x[0] == 231 && d.x[1] == 266 &&
            d.y[0] == 63) {
            orange_line = true;
        }
        // Every strain text and label of the neutral-axis row is orange.
        if (d.shape == Shape::Text && d.y[0] >= 67 && d.y[0] <= 71 && d.x[0] > 150 &&
            d.rotation == 0) {
            EXPECT_EQ(d.colour, kOrange) << d.text;
        }
    }
    EXPECT_TRUE(orange_line);
    // Black lines first, the orange dots over them.
    int black_line = -1, first_dot = -1;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i].y.empty() || c[i].y[0] < 60 || c[i].y[0] > 68) continue;
        if (c[i].shape == Shape::Line && c[i].colour == platform::kBlack && c[i].x[0] == 100)
            black_line = static_cast<int>(i);
        if (first_dot < 0 && c[i].shape == Shape::FilledRectangle && c[i].colour == kOrange)
            first_dot = static_cast<int>(i);
    }
    ASSERT_GE(black_line, 0);
    EXPECT_LT(black_line, first_dot);
    // The text state is back to upright font size 16 x 8 at rotation 0.
    const platform::Canvas& cv = k.s.windows->current_plot().drawing();
    EXPECT_EQ(cv.rotation(), 0);
    EXPECT_EQ(cv.text_height(), 16);
    EXPECT_EQ(cv.text_width(), 8);
}

TEST(PlotKey, CompactAndNarrowLayouts) {
    {
        // Square 636 x 636: REST 87, IH00 118, IH01 326; compact rows.
        Key k(636, 636);
        const auto c = k.draw(1, 4, 0, 0, 0, 0, 0, 0.3f);
        expect_at(c, "Querschnittsbreite [m]", 262, 612);
        expect_at(c, "Querschnittshöhe [m]", 56, 398, 90);
        expect_at(c, "Richtung des einwirkenden Momentenvektors", 248, 64);
        expect_at(
            c, "Für die Querschnittshöhe verläuft die (+z)-Berechnungsachse von oben nach unten.",
            16, 631, 90);
        expect_at(c, "Betondruckkörper", 173, 17);
        expect_at(c, "schlaffe Bewehrung", 336, 17);
    }
    {
        // 440 wide: REST = (440 - 374) / 3 = 22, the margins and the gap 22.
        Key k(440, 940);
        const auto c = k.draw(0, 0, 0, 0, 0, 0, 0, 0.0f);
        expect_at(c, "Betonquerschnitt", 22 + 55, 17);
        expect_at(c, "schlaffe Bewehrung", 227 + 10, 17);
    }
    {
        // Exactly 700 high and not square: the large layout.
        Key k(600, 700);
        const auto c = k.draw(0, 0, 0, 0, 0, 0, 0, 0.0f);
        expect_at(c, "Querschnittsbreite [m]", 244, 700 - 44);
    }
}

TEST(PlotKey, RowRules) {
    struct Case {
        const char* what;
        int NRP, ND, NV, NTOB, NSMP, NFAS;
        std::vector<std::pair<std::string, int>> rows;  // label and its y
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"plot after reading",
         0,
         0,
         0,
         0,
         0,
         0,
         {{"Betonquerschnitt", 17}, {"schlaffe Bewehrung", 17}},
         {"Beton gerissen", "vorgespannte Bewehrung", "Bewehrungskorb Torsion",
          "Spannungsblock Fasern", "elastischer Schwerpunkt S", "Nulllinie ",
          "Richtung des einwirkenden Momentenvektors"}},
        {"cage with a compressed body: row 3; S and M move to row 4",
         1,
         4,
         0,
         1,
         1,
         0,
         {{"Bewehrungskorb Torsion", 51},
          {"elastischer Schwerpunkt S", 68},
          {"Schubmittelpunkt M", 68}},
         {"vorgespannte Bewehrung"}},
        {"cage alone in the plot after reading: row 2",
         0,
         0,
         0,
         1,
         0,
         0,
         {{"Bewehrungskorb Torsion", 34}},
         {"Beton gerissen"}},
        {"S and M without a cage: row 3",
         1,
         4,
         0,
         0,
         1,
         0,
         {{"elastischer Schwerpunkt S", 51}, {"Schubmittelpunkt M", 51}},
         {}},
        {"fibre block without tendons: row 2",
         1,
         4,
         0,
         0,
         0,
         5,
         {{"Spannungsblock Fasern", 34}},
         {}},
        {"fibre block with tendons: row 3",
         1,
         4,
         2,
         0,
         0,
         5,
         {{"Spannungsblock Fasern", 51}, {"vorgespannte Bewehrung", 34}},
         {}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        Key k(600, 950);
        const auto c = k.draw(cs.NRP, cs.ND, cs.NV, cs.NTOB, cs.NSMP, cs.NFAS, 0, 0.0f);
        for (const auto& [label, y] : cs.rows) {
            const DrawCall* d = text(c, label);
            ASSERT_NE(d, nullptr) << label;
            EXPECT_EQ(d->y[0], y) << label;
        }
        for (const std::string& label : cs.absent) EXPECT_EQ(text(c, label), nullptr) << label;
    }
    // Places and colours of the cage, fibre, S and M entries with a result plot
    // and a cage: the left column holds the cage label, 22 * 8 + 55 = 231 wide,
    // the right column is 22 * 8 + 8 + 5 = 189 wide, so REST = 60, IH00 = 77,
    // IH01 = 333.
    Key k(600, 950);
    const auto c = k.draw(1, 4, 2, 1, 1, 5, 0, 0.0f);
    expect_at(c, "Bewehrungskorb Torsion", 132, 51);
    expect_at(c, "Spannungsblock Fasern", 333 - 5 + 60, 51);
    expect_at(c, "elastischer Schwerpunkt S", 84, 68);
    expect_at(c, "Schubmittelpunkt M", 343, 68);
    EXPECT_EQ(text(c, "Bewehrungskorb Torsion")->colour, platform::kGreen);
    EXPECT_EQ(text(c, "Spannungsblock Fasern")->colour, platform::kBlue);
    EXPECT_EQ(text(c, "elastischer Schwerpunkt S")->colour, platform::kRed);
    EXPECT_EQ(text(c, "Schubmittelpunkt M")->colour, platform::kGreen);
}

// The cell in which the image renderer draws the i-th character of a text call:
// the call's character width, and the height split as the font's ascent and
// descent (0.928 and 0.236 of its size) split it, 0.797 of it above the
// baseline; rounded outwards. Upright texts only.
platform::PixelRect glyph_cell(const DrawCall& d, int i) {
    const int x = static_cast<int>(d.x[0]) + i * d.text_width;
    const int y = static_cast<int>(d.y[0]);
    return {x, y - (d.text_height * 4 + 4) / 5, x + d.text_width, y + (d.text_height + 4) / 5};
}

// The cells of the characters that draw something (blanks draw nothing).
std::vector<platform::PixelRect> glyph_cells(const DrawCall& d) {
    std::vector<platform::PixelRect> v;
    int i = 0;
    for (std::string_view ch : platform::utf8_chars(d.text)) {
        if (ch != " ") v.push_back(glyph_cell(d, i));
        ++i;
    }
    return v;
}

// The pixels a line, rectangle, polygon or ellipse covers, as a box with the
// right and lower edges excluded.
platform::PixelRect shape_box(const DrawCall& d) {
    if (d.shape == Shape::Ellipse || d.shape == Shape::FilledEllipse) {
        return {static_cast<int>(d.x[0] - d.a), static_cast<int>(d.y[0] - d.b),
                static_cast<int>(d.x[0] + d.a) + 1, static_cast<int>(d.y[0] + d.b) + 1};
    }
    const auto [x1, x2] = std::minmax_element(d.x.begin(), d.x.end());
    const auto [y1, y2] = std::minmax_element(d.y.begin(), d.y.end());
    return {static_cast<int>(*x1), static_cast<int>(*y1), static_cast<int>(*x2) + 1,
            static_cast<int>(*y2) + 1};
}

// Boxes with their right and lower edges excluded.
bool overlap(const platform::PixelRect& a, const platform::PixelRect& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// No glyph of an upright text of the key lies on a glyph of another text or on
// a symbol or key line; the texts of one row (baselines at most 3 pixels apart,
// as the subscripts and the unit of the strain row) and the symbols drawn a few
// pixels above its baseline are compared.
void expect_no_overlap(const std::vector<DrawCall>& calls) {
    std::vector<const DrawCall*> texts, shapes;
    for (const DrawCall& d : calls) {
        if (d.shape == Shape::Text) {
            if (d.rotation == 0) texts.push_back(&d);
        } else {
            shapes.push_back(&d);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawCall& a = *texts[i];
        const std::vector<platform::PixelRect> ga = glyph_cells(a);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const DrawCall& b = *texts[j];
            if (std::abs(a.y[0] - b.y[0]) > 3.0) continue;
            for (const platform::PixelRect& p : ga) {
                for (const platform::PixelRect& q : glyph_cells(b)) {
                    EXPECT_FALSE(overlap(p, q)) << "\"" << a.text << "\" and \"" << b.text << "\"";
                }
            }
        }
        for (const DrawCall* sh : shapes) {
            const platform::PixelRect box = shape_box(*sh);
            if (box.y1 < a.y[0] - 14 || box.y2 > a.y[0] + 1) continue;  // another row
            for (const platform::PixelRect& p : ga) {
                EXPECT_FALSE(overlap(p, box))
                    << "\"" << a.text << "\" on a symbol from x = " << box.x1;
            }
        }
    }
}

// A screen whose system font has another height.
struct FontScreen : platform::ScreenMetrics {
    explicit FontScreen(int h) : h_(h) {}
    int system_font_height() const override { return h_; }
    int h_;
};

// The strain row of a sagging and a hogging load case: no glyph of one text on
// a glyph of its neighbour (the signs of the strains used to fall on the "="
// before them), and "Nulllinie" clear of the orange key line, at several font
// heights and plot widths.
TEST(PlotKey, StrainRowWithoutOverlap) {
    struct Case {
        const char* what;
        float RD, RZ, ALFA;
        const char *SRD, *SRZ;
    };
    const std::vector<Case> cases = {
        {"sagging", -0.0027350f, 0.025f, 0.0f, " -2.735 ", " +25.00 "},
        {"hogging, with the moment-vector row", -0.0017100f, 0.025f, 3.14159265f, " -1.710 ",
         " +25.00 "},
        {"small strains", -0.0003f, 0.0015f, 0.0f, " -0.300 ", " +1.500 "},
    };
    for (const int font : {12, 16, 20}) {
        for (const int IPIX : {600, 672}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + ", font " + std::to_string(font) + ", width " +
                             std::to_string(IPIX));
                Key k(IPIX, 948);
                k.s.screen = std::make_shared<FontScreen>(font);
                k.s.verf.RD = c.RD;
                k.s.verf.RZ = c.RZ;
                const auto calls = k.draw(1, 4, 0, 0, 0, 0, 1, c.ALFA);
                ASSERT_NE(text(calls, c.SRD), nullptr);
                ASSERT_NE(text(calls, c.SRZ), nullptr);
                expect_no_overlap(calls);
                // "Nulllinie" and the strain key line in particular.
                const DrawCall* n = text(calls, "Nulllinie ");
                ASSERT_NE(n, nullptr);
                int lines = 0;
                for (const DrawCall& d : calls) {
                    if (d.shape != Shape::Line || d.colour != kOrange) continue;
                    ++lines;
                    for (const platform::PixelRect& p : glyph_cells(*n)) {
                        EXPECT_FALSE(overlap(p, shape_box(d)));
                    }
                }
                EXPECT_EQ(lines, 2);
                // The row stays inside the plot of the programs' screen.
                const DrawCall* unit = text(calls, " in o/oo");
                ASSERT_NE(unit, nullptr);
                if (IPIX == 672) {
                    EXPECT_LE(unit->x[0] + 8 * unit->text_width, IPIX);
                }
            }
        }
    }
}

// The other rows of the key: the cage label and the centroid label no longer
// run into the right column.
TEST(PlotKey, ColumnsWithoutOverlap) {
    struct Case {
        int NRP, ND, NV, NTOB, NSMP, NFAS, NDHN;
        float ALFA;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 0, 0, 0, 0.0f}, {0, 0, 2, 0, 0, 0, 0, 0.0f}, {0, 0, 0, 1, 0, 0, 0, 0.0f},
        {1, 4, 2, 1, 0, 5, 0, 0.3f}, {1, 4, 2, 1, 1, 5, 0, 0.3f}, {1, 4, 0, 1, 1, 5, 0, 0.3f},
        {1, 0, 0, 1, 0, 5, 0, 0.0f}, {1, 4, 2, 0, 1, 0, 1, 0.3f}, {1, 4, 0, 0, 1, 0, 1, 0.3f},
        {1, 4, 0, 0, 1, 5, 1, 0.3f}, {1, 4, 2, 0, 0, 5, 1, 0.3f},
    };
    for (const int IPIX : {600, 672}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("width " + std::to_string(IPIX) + ", NV " + std::to_string(c.NV) +
                         ", NTOB " + std::to_string(c.NTOB) + ", NSMP " + std::to_string(c.NSMP) +
                         ", NFAS " + std::to_string(c.NFAS));
            Key k(IPIX, 948);
            expect_no_overlap(k.draw(c.NRP, c.ND, c.NV, c.NTOB, c.NSMP, c.NFAS, c.NDHN, c.ALFA));
        }
    }
}

TEST(PlotKey, StrainTexts) {
    struct Case {
        float strain;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.0f, " +0.000 "},    {-0.0000004f, " -0.000 "}, {0.0099994f, " +9.999 "},
        {0.01f, " +10.00 "},   {0.0123456f, " +12.34 "},  {-0.0035f, " -3.500 "},
        {0.0125f, " +12.50 "}, {0.0099996f, " +10.00 "},  {0.1f, " +**.** "},
        {-0.25f, " -**.** "},
    };
    for (const Case& c : cases) {
        Text<8> t;
        EPS_TO_STR(c.strain, t);
        EXPECT_EQ(t.str(), c.text) << c.strain;
    }
}

}  // namespace
