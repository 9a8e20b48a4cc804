// The key of the section plot against the worked layout, its row rules, and
// the per-mille texts of the strain row.
#include "analysis/plots/plot_key.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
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
    // The strain row: orange line 214 to 249, "Dehnungen" at 251, the texts at
    // 326, 360, 406, 438 and the small unit at (494, 67).
    expect_at(c, "Dehnungen", 251, 68);
    expect_at(c, " e   =", 326, 68);
    expect_at(c, " -3.500 ", 360, 68);
    expect_at(c, "  e  =", 406, 68);
    expect_at(c, " +12.50 ", 438, 68);
    expect_at(c, " in o/oo", 494, 67);
    expect_at(c, "   c2", 326, 71);
    expect_at(c, "    s1", 406, 71);
    EXPECT_EQ(text(c, " in o/oo")->text_height, 13);
    EXPECT_EQ(text(c, " in o/oo")->text_width, 6);
    EXPECT_EQ(text(c, " e   =")->text_height, 16);
    bool orange_line = false;
    for (const DrawCall& d : c) {
        if (d.shape == Shape::Line && d.colour == kOrange && d.x[0] == 214 && d.x[1] == 249 &&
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
    // and a cage: the right column is 22 * 8 + 8 + 5 = 189 wide, so REST = 76,
    // IH00 = 101, IH01 = 309.
    Key k(600, 950);
    const auto c = k.draw(1, 4, 2, 1, 1, 5, 0, 0.0f);
    expect_at(c, "Bewehrungskorb Torsion", 156, 51);
    expect_at(c, "Spannungsblock Fasern", 309 - 5 + 60, 51);
    expect_at(c, "elastischer Schwerpunkt S", 108, 68);
    expect_at(c, "Schubmittelpunkt M", 319, 68);
    EXPECT_EQ(text(c, "Bewehrungskorb Torsion")->colour, platform::kGreen);
    EXPECT_EQ(text(c, "Spannungsblock Fasern")->colour, platform::kBlue);
    EXPECT_EQ(text(c, "elastischer Schwerpunkt S")->colour, platform::kRed);
    EXPECT_EQ(text(c, "Schubmittelpunkt M")->colour, platform::kGreen);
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
