// The key of the section preview, laid out in whole pixels from the plot size
// and the system font height.
#include "input/geometry/preview_key.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/windows.hpp"

namespace {

using platform::Canvas;
using platform::Rgb;

constexpr int IDHH = 5;   // small gap
constexpr int IBQL = 50;  // length of the outline symbol
constexpr int RTD = 10;   // width of the tendon diamond
constexpr int KRK = 2;    // radius of the small bar symbol (mid section)
constexpr int KRD = 4;    // radius of the large bar symbol
constexpr int LQVH = 2;   // length of one dash of a dashed symbol
constexpr int REVH = 3;   // half side of the square on the outline symbol
// Offsets of the cage triangle (pointing down) and of the tendon diamond.
constexpr int ITH[4] = {0, 4, 8, 0};
constexpr int ITV[4] = {8, 0, 8, 8};
constexpr int IVH[5] = {0, 5, 10, 5, 0};
constexpr int IVV[5] = {0, 5, 0, -5, 0};

constexpr std::string_view XAXE = "Querschnittsbreite [m]";
constexpr std::string_view YAXE = "Querschnittshöhe [m]";
constexpr std::string_view ERL1 =
    "Für die Querschnittshöhe verläuft die (+z)-Berechnungsachse von oben nach unten.";
constexpr std::string_view ERL2 =
    "Das entspricht einer (-y)-Zeichnungsachse,woraus negative Höhenordinaten folgen!";

// Nine short dashes in the height of the line symbol: a dashed line.
void dashes(Canvas& c, int IH00, int r, Rgb col) {
    for (int j = 0; j <= 8; ++j) {
        c.fill_rectangle(IH00 + 6 * j, r - 8, IH00 + 6 * j + LQVH, r - 6, col);
    }
}

}  // namespace

void LEGEND_Q(InputState& s, int NRP, int NH, int ND, int NV, int NTOB) {
    (void)NRP;  // the preview is the only plot of this program
    Canvas& c = s.windows->current_plot().canvas();
    const int IPIX = s.tvplot.IPIX;
    const int IPIY = s.tvplot.IPIY;
    const Rgb black = platform::kBlack;
    const Rgb blue = platform::kBlue;
    const Rgb red = platform::kRed;
    const Rgb green = platform::kGreen;

    // 1. Metrics: every character is taken as half the font height wide.
    const int FONT_H = s.screen->system_font_height();
    const int IFBR = FONT_H / 2;
    c.set_text_size(FONT_H, IFBR);
    c.rotate_text(0);

    // 2. Column widths by the longest text of each column.
    const int SGLI = NH == 0 ? IDHH + IBQL + 16 * IFBR : IDHH + IBQL + 22 * IFBR;
    const int SGRE = NH == 0 ? IDHH + RTD + 22 * IFBR : IDHH + 2 * KRD + 25 * IFBR;

    // 3. Equal margins left and right and a fixed gap, unless the plot is too
    // narrow: then margins and gap share the rest equally.
    const int REST = (IPIX - SGRE - SGLI) / 3;
    int IZWI = 5 * IDHH;
    int IH00 = REST;
    if (REST > IZWI) {
        IH00 = REST + (REST - IZWI) / 2;
    } else {
        IZWI = REST;
    }
    const int IH01 = IH00 + SGLI + IZWI;
    const int IB1 = IH00 + IBQL + IDHH;
    const int IB2 = IH01 + 10;

    // 4. Rows near the top edge.
    const int IVV0 = 5 * FONT_H / 4;
    const int IVV1 = 2 * IVV0;
    const int IVV2 = 3 * IVV0;

    // 5. Axis titles and the note on the downward z axis. A tall plot that is
    // not square keeps more room below and to the left.
    const bool large = IPIY != IPIX && IPIY >= 700;
    const int IVX = large ? IPIY - 275 * FONT_H / 100 : IPIY - 15 * FONT_H / 10;
    const int IHY = large ? 6 * FONT_H : 35 * FONT_H / 10;
    c.text(XAXE, (IPIX - (22 - 8) * IFBR) / 2, IVX, black);
    c.rotate_text(90);
    const int YERL = std::min((IPIY + 80 * IFBR) / 2, IPIY - 5);
    c.text(ERL1, FONT_H, YERL, black);
    c.text(ERL2, 2 * FONT_H, YERL, black);
    c.text(YAXE, IHY, (IPIY + 20 * IFBR) / 2, black);
    c.rotate_text(0);

    // 6. Key entries.
    const auto solid_outline = [&](int r) {
        c.polyline({double(IH00), double(IH00 + IBQL)}, {double(r - 5), double(r - 5)}, black);
        c.polyline({double(IH00), double(IH00 + IBQL)}, {double(r - 6), double(r - 6)}, black);
        c.fill_rectangle(IH00 + 25 - REVH, r - 9, IH00 + 25 + REVH, r - 3, black);
    };
    const auto dashed_outline = [&](int r) {
        c.rectangle(IH00 + 24 - REVH, r - 9, IH00 + 24 + REVH, r - 3, black);
        dashes(c, IH00, r, black);
    };
    const auto bar = [&](int r, int radius, bool filled) {
        if (filled) {
            c.fill_ellipse(IH01, r - 8, radius, radius, blue);
        } else {
            c.ellipse(IH01, r - 8, radius, radius, blue);
        }
    };
    const auto diamond = [&](int r) {
        std::vector<double> x, y;
        for (int j = 0; j < 5; ++j) {
            x.push_back(IH01 + IVH[j] - 4);
            y.push_back(r + IVV[j] - 8);
        }
        c.filled_polygon(x, y, red);
    };
    const auto cage = [&](int r) {
        dashes(c, IH00, r, green);
        std::vector<double> x, y;
        for (int j = 0; j < 4; ++j) {
            x.push_back(IH00 + 21 + ITH[j]);
            y.push_back(r - 2 - ITV[j]);
        }
        c.filled_polygon(x, y, green);
    };

    solid_outline(IVV0);
    c.text(NH == 0 ? "Betonquerschnitt" : "Betonquerschnitt Mitte", IB1, IVV0, black);
    if (NH != 0) {
        dashed_outline(IVV1);
        c.text("Betonquerschnitt Anfang", IB1, IVV1, black);
    }
    if (NH == 0) {
        bar(IVV0, KRD, true);
        c.text("schlaffe Bewehrung", IB2, IVV0, blue);
        if (NV > 0) {
            diamond(IVV1);
            c.text("vorgespannte Bewehrung", IB2, IVV1, red);
        }
    } else {
        bar(IVV0, KRK, true);
        c.text("schlaffe Bewehrung Mitte", IB2, IVV0, blue);
        bar(IVV1, KRD, false);
        c.text("schlaffe Bewehrung Anfang", IB2, IVV1, blue);
        if (NV > 0) {
            diamond(IVV2);
            c.text("vorgespannte Bewehrung", IB2, IVV2, red);
        }
    }
    if (NTOB != 0) {
        const int r = ND != 0 || NH != 0 || NV != 0 ? IVV2 : IVV1;
        cage(r);
        c.text("Bewehrungskorb Torsion", IB1, r, green);
    }
}
