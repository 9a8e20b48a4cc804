// The key of the section plot and the per-mille texts of its strain row.
#include "analysis/plots/plot_key.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/numeric.hpp"
#include "platform/windows.hpp"

namespace {

using platform::Canvas;
using platform::Rgb;

constexpr Rgb kOrange{255, 153, 51};

constexpr int IDHH = 5;   // gap between symbol and label
constexpr int IBQL = 50;  // length of the line symbols of the left column
constexpr int RTD = 10;   // width of the tendon diamond
constexpr int GRD = 8;    // size of the cage triangle
constexpr int KRD = 4;    // radius of the bar circle

constexpr std::string_view XAXE = "Querschnittsbreite [m]";
constexpr std::string_view YAXE = "Querschnittshöhe [m]";
constexpr std::string_view ERL1 =
    "Für die Querschnittshöhe verläuft die (+z)-Berechnungsachse von oben nach unten.";
constexpr std::string_view ERL2 =
    "Das entspricht einer (-y)-Zeichnungsachse,woraus negative Höhenordinaten folgen!";
constexpr std::string_view MVEK = "Richtung des einwirkenden Momentenvektors";

// Nine dots of 3 x 3 pixels at the height of the line symbols.
void nine_dots(Canvas& c, int IH00, int r, Rgb col) {
    for (int k = 0; k <= 8; ++k)
        c.fill_rectangle(IH00 + 6 * k, r - 8, IH00 + 6 * k + 2, r - 6, col);
}

// Two lines of 50 pixels, the solid line symbol.
void double_line(Canvas& c, int x, int r, int length, Rgb col) {
    c.line(x, r - 5, x + length, r - 5, col);
    c.line(x, r - 6, x + length, r - 6, col);
}

// Places the texts and lines of one key row from left to right. Each starts
// where the layout puts it, or further right by as much as it would otherwise
// overlap what is already drawn: its first glyph (leading blanks draw nothing)
// keeps a gap of half a character cell after the last glyph or line before it.
class RowFlow {
public:
    RowFlow(int end, int gap) : end_(end), gap_(gap) {}

    // How far a text at x in cells of width w must move right.
    int shift(std::string_view t, int x, int w) const {
        const int first = x + leading_blanks(t) * w;
        return std::max(0, end_ + gap_ - first);
    }
    // A text drawn at x in cells of width w: its last glyph ends the row so far.
    void text(std::string_view t, int x, int w) { end_ = std::max(end_, x + glyph_cells(t) * w); }
    // A line from x over length pixels, placed after what is drawn; returns its start.
    int line(int x, int length) {
        const int x1 = std::max(x, end_ + gap_);
        end_ = std::max(end_, x1 + length + 1);
        return x1;
    }

private:
    static int leading_blanks(std::string_view t) {
        int n = 0;
        for (std::string_view ch : platform::utf8_chars(t)) {
            if (ch != " ") break;
            ++n;
        }
        return n;
    }
    // Cells up to and with the last character that is not a blank.
    static int glyph_cells(std::string_view t) {
        int n = 0, last = 0;
        for (std::string_view ch : platform::utf8_chars(t)) {
            ++n;
            if (ch != " ") last = n;
        }
        return last;
    }

    int end_;
    int gap_;
};

// Two triangle outlines laid over each other, centred on X: the S and M symbols.
void star(Canvas& c, int X, int r, Rgb col) {
    c.polyline({X - 5.0, X + 0.0, X + 5.0, X - 5.0}, {r - 12.0, r - 2.0, r - 12.0, r - 12.0}, col);
    c.polyline({X - 5.0, X + 5.0, X + 0.0, X - 5.0}, {r - 2.0, r - 2.0, r - 12.0, r - 2.0}, col);
}

}  // namespace

void EPS_TO_STR(float DEHN, Text<8>& STRG) {
    static constexpr char ZIFF[] = "0123456789";
    const char sign = DEHN < 0.0f ? '-' : '+';
    const float EPS0 = DEHN * 1000.0f;
    const int NUME = nint(std::fabs(EPS0 * 1000.0f));
    std::string t = " ";
    t += sign;
    if (NUME >= 100000) {
        // No place for such a strain in eight characters.
        t += "**.** ";
    } else if (NUME >= 10000) {
        // dd.dd: the last digit of the millionths is dropped.
        t += ZIFF[NUME / 10000];
        t += ZIFF[(NUME % 10000) / 1000];
        t += '.';
        t += ZIFF[(NUME % 1000) / 100];
        t += ZIFF[(NUME % 100) / 10];
        t += ' ';
    } else {
        t += ZIFF[NUME / 1000];
        t += '.';
        t += ZIFF[(NUME % 1000) / 100];
        t += ZIFF[(NUME % 100) / 10];
        t += ZIFF[NUME % 10];
        t += ' ';
    }
    STRG = t;
}

void LEGEND_Q(AnalysisState& s, int NRP, int NH, int ND, int NV, int NTOB, int NSMP, int NFAS,
              int NDHN, float ALFA) {
    (void)NH;  // every plot of this program shows one section
    Canvas& c = s.windows->current_plot().canvas();
    const int IPIX = s.tvplot.IPIX;
    const int IPIY = s.tvplot.IPIY;
    const Rgb black = platform::kBlack;
    const Rgb blue = platform::kBlue;
    const Rgb red = platform::kRed;
    const Rgb green = platform::kGreen;
    const Rgb grey = platform::kGrey;

    // Metrics.
    const int FONT_H = s.screen->system_font_height();
    const int FOBR = FONT_H / 2;
    const int FHSM = FONT_H - 3;
    const int FBSM = FOBR - 2;
    c.set_text_size(FONT_H, FOBR);
    c.rotate_text(0);

    // Columns and their places. The left column is as wide as its longest
    // label: the row-1 label of 16 characters, the cage label of 22 when the
    // cage is shown, and the centroid label of 25 starting 7 pixels right of the
    // column's edge when S is shown; the right column's symbols start after it.
    int SGLI = 16 * FOBR + IBQL + IDHH;
    if (NTOB != 0) SGLI = std::max(SGLI, 22 * FOBR + IBQL + IDHH);
    if (NSMP != 0) SGLI = std::max(SGLI, 25 * FOBR + 7);
    const int SGRE = NRP != 0 && NTOB != 0 ? 22 * FOBR + GRD + IDHH : 22 * FOBR + RTD + IDHH;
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
    const int IH2 = IH01 + KRD + IDHH + 1;

    // Rows.
    const int IVV0 = (FONT_H * 10) / 9;
    const int IVV1 = 2 * IVV0;
    const int IVV2 = 3 * IVV0;
    const int IVV4 = 4 * IVV0;
    const bool large = IPIY != IPIX && IPIY >= 700;
    const int IVMV = large ? 5 * IVV0 : (IVV0 * 38) / 10;
    const int row[5] = {0, IVV0, IVV1, IVV2, IVV4};

    // Axis titles and the notes on the height axis.
    const int LX = platform::utf8_length(XAXE);
    const int IHX = (IPIX - (LX - 8) * FOBR) / 2;
    const int IVX = large ? IPIY - (FONT_H * 275) / 100 : IPIY - (FONT_H * 15) / 10;
    c.text(XAXE, IHX, IVX, black);
    c.rotate_text(90);
    const int L1 = platform::utf8_length(ERL1);
    int YERL = (IPIY + L1 * FOBR) / 2;
    if (YERL > IPIY - 5) YERL = IPIY - 5;
    c.text(ERL1, FONT_H, YERL, black);
    c.text(ERL2, 2 * FONT_H, YERL, black);
    const int LY = platform::utf8_length(YAXE);
    const int IVY = (IPIY + LY * FOBR) / 2;
    const int IHY = large ? 6 * FONT_H : (FONT_H * 35) / 10;
    c.text(YAXE, IHY, IVY, black);
    c.rotate_text(0);

    // Concrete.
    {
        const int r = IVV0;
        c.fill_rectangle(IH00 + 22, r - 9, IH00 + 28, r - 3, black);
        double_line(c, IH00, r, IBQL, black);
        c.text(NRP == 0 ? "Betonquerschnitt" : "Betondruckkörper", IB1, r, black);
    }
    // Cracked concrete.
    if (NRP != 0) {
        const int r = IVV1;
        c.rectangle(IH00 + 21, r - 9, IH00 + 27, r - 3, black);
        nine_dots(c, IH00, r, black);
        c.text("Beton gerissen", IB1, r, black);
    }
    // Bars.
    {
        const int r = IVV0;
        c.fill_ellipse(IH01, r - 8, KRD, KRD, blue);
        c.text("schlaffe Bewehrung", IH2, r, blue);
    }
    // Tendons.
    if (NV > 0) {
        const int r = IVV1;
        c.filled_polygon({IH01 - 4.0, IH01 + 1.0, IH01 + 6.0, IH01 + 1.0, IH01 - 4.0},
                         {r - 8.0, r - 3.0, r - 8.0, r - 13.0, r - 8.0}, red);
        c.text("vorgespannte Bewehrung", IH01 + RTD / 2 + IDHH, r, red);
    }
    // Torsion cage; in row 3 also when the result plot has no compressed body,
    // whose "Beton gerissen" takes row 2 all the same.
    if (NTOB != 0) {
        const int r = ND != 0 || NV != 0 || NRP != 0 ? IVV2 : IVV1;
        nine_dots(c, IH00, r, green);
        c.filled_polygon({IH00 + 21.0, IH00 + 25.0, IH00 + 29.0, IH00 + 21.0},
                         {r - 10.0, r - 2.0, r - 10.0, r - 10.0}, green);
        c.text("Bewehrungskorb Torsion", IB1, r, green);
    }
    // Fibre stress block: a dash-dot-dot line and a triangle pointing up.
    if (NFAS != 0) {
        const int r = NV == 0 ? IVV1 : IVV2;
        const int IHF = IH01 - 5;
        static constexpr int kPieces[9][2] = {{0, 4},   {8, 10},  {14, 16}, {20, 24}, {28, 30},
                                              {34, 36}, {40, 44}, {48, 50}, {54, 56}};
        for (const auto& p : kPieces) c.fill_rectangle(IHF + p[0], r - 8, IHF + p[1], r - 6, blue);
        c.filled_polygon({IHF + 26.0, IHF + 29.0, IHF + 32.0, IHF + 26.0},
                         {r - 4.0, r - 10.0, r - 4.0, r - 4.0}, blue);
        c.text("Spannungsblock Fasern", IHF + 60, r, blue);
    }
    // Centroid S and shear centre M.
    if (NSMP != 0) {
        const int r = NTOB != 0 ? IVV4 : IVV2;
        star(c, IH00, r, red);
        c.text("elastischer Schwerpunkt S", IH00 + 7, r, red);
        star(c, IH01, r, green);
        c.text("Schubmittelpunkt M", IH2, r, green);
    }
    // Direction of the acting moment vector: a dash-dot line.
    if (ALFA > 0.0f) {
        const int r = IVMV;
        for (int k = 0; k < 5; ++k) {
            c.fill_rectangle(IH00 + 20 + 20 * k, r - 8, IH00 + 30 + 20 * k, r - 6, grey);
            c.fill_rectangle(IH00 + 34 + 20 * k, r - 8, IH00 + 36 + 20 * k, r - 6, grey);
        }
        c.text(MVEK, IH00 + 130, r, grey);
    }
    // Neutral axis with the edge strains. The places of the row count half a
    // font height per character, which puts the sign of each strain on the "="
    // before it and the strain line on the end of "Nulllinie" when every
    // character takes that width: the row is drawn from left to right, each
    // piece moved right by what it would overlap, subscripts with their "e".
    if (NDHN > 0) {
        const int r = row[4];
        double_line(c, IH00, r, IBQL, black);
        nine_dots(c, IH00, r, kOrange);
        c.text("Nulllinie ", IB1, r, kOrange);
        RowFlow flow(IB1, FOBR / 2);
        flow.text("Nulllinie ", IB1, FOBR);
        const int HEPS = flow.line(IH00 + IBQL + 8 * FOBR, 35);
        double_line(c, HEPS, r, 35, kOrange);
        const auto text = [&](std::string_view t, int x, int y) {
            const int at = x + flow.shift(t, x, FOBR);
            c.text(t, at, y, kOrange);
            flow.text(t, at, FOBR);
        };
        // A text "e ... =" with its subscript in the small size, moved together;
        // with a small font the subscript's blanks do not reach past the "e",
        // and the subscript then starts right after it.
        const auto with_subscript = [&](std::string_view t, std::string_view sub, int x) {
            const int at = x + flow.shift(t, x, FOBR);
            c.text(t, at, r, kOrange);
            const int e_end = at + static_cast<int>(t.find('e') + 1) * FOBR;
            RowFlow after_e(e_end, 0);
            const int sub_at = at + after_e.shift(sub, at, FBSM);
            c.set_text_size(FHSM, FBSM);
            c.text(sub, sub_at, r + 3, kOrange);
            c.set_text_size(FONT_H, FOBR);
            flow.text(t, at, FOBR);
            flow.text(sub, sub_at, FBSM);
        };
        text("Dehnungen", IB1 + 12 * FOBR, r);

        Text<8> SRD8;
        Text<8> SRZ8;
        EPS_TO_STR(s.verf.RD, SRD8);
        EPS_TO_STR(s.verf.RZ, SRZ8);
        const int B = IH00 + IBQL;
        with_subscript(" e   =", "   c2", B + 22 * FOBR);
        text(SRD8.str(), B + 26 * FOBR + 2, r);
        with_subscript("  e  =", "    s1", B + 32 * FOBR);
        text(SRZ8.str(), B + 36 * FOBR, r);
        c.set_text_size(FHSM, FBSM);
        const std::string_view unit = " in o/oo";
        const int at = B + 43 * FOBR + flow.shift(unit, B + 43 * FOBR, FBSM);
        c.text(unit, at, r - 1, kOrange);
        c.set_text_size(FONT_H, FOBR);
    }
}
