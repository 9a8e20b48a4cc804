// The stress-strain diagram of the concrete in a child window of the result frame.
#include "analysis/plots/stress_strain_plot.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.hpp"
#include "platform/line_graph.hpp"
#include "platform/windows.hpp"

namespace {

// Window captions, by the plot code of the strength class plus one.
constexpr std::array<std::string_view, 8> kUSCH = {
    "Betonwerkstoffverhalten nach DIN 1045-1:2008-08",
    "Betonwerkstoffverhalten nach DIN EN 1992-1-1:2011-01",
    "Betonwerkstoffverhalten nach DIN 1045:1988 oder DIN 4227:1988",
    "Betonwerkstoffverhalten mit Sonderbeton nach DIN 1045-1:2008-08",
    "Betonwerkstoffverhalten mit Sonderbeton nach DIN EN 1992-1-1:2011-01",
    "Betonwerkstoffverhalten mit Sonderbeton nach DIN 1045 oder 4227:1988",
    "Sonderbeton mit extern eingegebenen Polynomkoeffizienten",
    "Betonwerkstoffverhalten nach DIN EN 1992-1-1:2011-01 UHFB-Richtlinie",
};

// Sub-titles: which law, and the strength the stresses are divided by.
constexpr std::array<std::string_view, 10> kTITL = {
    "für Verformungen: Hyperbel mit Maximum = f_cm",
    "für Verformungen: Hyperbel mit Maximum = f_cd",
    "für Verformungen: Parabel-Rechteck mit Maximum = f_cd",
    "für GZT: Parabel-Rechteck mit Maximum = f_cd",
    "für GZT: Hyperbel mit Maximum = f_cm",
    "für GZT: Hyperbel mit Maximum = f_cd",
    "für Verformungen: eingegebener Verlauf mit Maximum=f_cm",
    "für GZT: eingegebener Verlauf mit Maximum = f_cd",
    "für Verformungen: linearer Verlauf, Maximum=f_cm (UHFB)",
    "für GZT: linearer Verlauf mit Maximum = f_cd (UHFB)",
};

constexpr std::string_view kXAXE = "Verzerrung in [o/oo]";
constexpr std::string_view kYAXE = "normierte Spannung [-]";
constexpr std::string_view kTXRT = "Orignalverlauf nach DIN ";
constexpr std::string_view kTXBL = "Polynomapproximation";

// Only trailing blanks go, leading ones stay. A text that is empty or all blanks gives an empty
// view. The result points into the storage of t, so that storage must outlive it.
std::string_view trimmed(std::string_view t) {
    const std::size_t end = t.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : t.substr(0, end + 1);
}

// Counts characters rather than bytes, because the texts are centred by character count and an
// umlaut takes two bytes in UTF-8: "für" is 3 characters but 4 bytes.
int length(std::string_view t) {
    return platform::utf8_length(trimmed(t));
}

// The x range and grid step for the largest strain in per mille; above 25 per
// mille none, and the control chooses its own.
struct XRange {
    // Inclusive upper limit: a largest strain of exactly 3.5 still takes the 3.5 row, 3.6 takes
    // the row for 4.
    float bound;
    const char* range;
    const char* grid;
};
// Rows must stay in ascending order of bound, because BILD2F takes the first one that fits.
constexpr std::array<XRange, 13> kXRANGE = {{
    {3.0f, "%pl[x_min=0.,x_max=3.0]", "%pl[dx=0.5,dy=0.1]"},
    {3.5f, "%pl[x_min=0.,x_max=3.5]", "%pl[dx=0.5,dy=0.1]"},
    {4.0f, "%pl[x_min=0.,x_max=4.]", "%pl[dx=0.5,dy=0.1]"},
    {5.0f, "%pl[x_min=0.,x_max=5.]", "%pl[dx=0.5,dy=0.1]"},
    {7.5f, "%pl[x_min=0.,x_max=7.5]", "%pl[dx=0.5,dy=0.1]"},
    {10.0f, "%pl[x_min=0.,x_max=10.]", "%pl[dx=0.5,dy=0.1]"},
    {11.0f, "%pl[x_min=0.,x_max=11.]", "%pl[dx=1.,dy=0.1]"},
    {12.0f, "%pl[x_min=0.,x_max=12.]", "%pl[dx=1.,dy=0.1]"},
    {13.0f, "%pl[x_min=0.,x_max=13.]", "%pl[dx=1.,dy=0.1]"},
    {14.0f, "%pl[x_min=0.,x_max=14.]", "%pl[dx=1.,dy=0.1]"},
    {15.0f, "%pl[x_min=0.,x_max=15.]", "%pl[dx=1.,dy=0.1]"},
    {20.0f, "%pl[x_min=0.,x_max=20.]", "%pl[dx=1.,dy=0.1]"},
    {25.0f, "%pl[x_min=0.,x_max=25.]", "%pl[dx=1.,dy=0.1]"},
}};

}  // namespace

// Checks its arguments, works out the text positions, copies the curves IA to IE into graphs, then
// opens the window, sets its options, creates the control and writes the titles onto its canvas.
// XDATA and YDATA are work storage and get overwritten. The argument and size checks throw before
// a window is opened.
void BILD2F(AnalysisState& s, int WINTIT, int NTX, Span2<double> XDATA, Span2<double> YDATA,
            Span2<float> XZ, Span2<float> YZ, const Text<32>& LEGBKL, int IA, int IE, int NDIM,
            int LDIM, Span1<int> NXV, int IPLD, int NOU) {
    // WINTIT counts from 0 and NTX from 1; both index fixed tables below, so a new caption or
    // sub-title needs its limit raised here too.
    if (WINTIT < 0 || WINTIT > 7) throw InternalError("BILD2F: caption " + std::to_string(WINTIT));
    if (NTX < 1 || NTX > 10) throw InternalError("BILD2F: sub-title " + std::to_string(NTX));
    // One curve (IE = IA) or two (IE = IA + 1); the option strings and the colour key exist for
    // these two cases only.
    if (IE < IA || IE > IA + 1)
        throw InternalError("BILD2F: curves from " + std::to_string(IA) + " to " +
                            std::to_string(IE));
    const rec::TVPLOT& tv = s.tvplot;

    // The caller's storage seen with the bounds the call gives.
    const auto view = [](auto a, int rows, int cols, const char* name) {
        // Only the total number of values is compared, not the shape: storage of 100 x 4 may be
        // seen as 200 x 2.
        if (rows < 1 || cols < 1 ||
            static_cast<long>(rows) * cols > static_cast<long>(a.rows()) * a.cols()) {
            throw InternalError(std::string("BILD2F: ") + name + " holds fewer values than " +
                                std::to_string(rows) + " x " + std::to_string(cols));
        }
        return decltype(a)(a.data(), rows, cols, name);
    };
    const Span2<double> XD = view(XDATA, IPLD, LDIM, "XDATA");
    const Span2<double> YD = view(YDATA, IPLD, LDIM, "YDATA");
    // The curves have NDIM rows but the plot buffers IPLD, so a point count NXV(i) must fit both.
    const Span2<float> X = view(XZ, NDIM, LDIM, "XZ");
    const Span2<float> Y = view(YZ, NDIM, LDIM, "YZ");

    // Text metrics and positions.
    const int FONT_H = s.screen->system_font_height();
    // Half the font height serves as the estimated width of one character; the centring below
    // rests on it.
    const int IFBR = FONT_H / 2;
    const std::string_view titl = kTITL[static_cast<std::size_t>(NTX - 1)];
    const int LRT = length(kTXRT);
    const int LBL = length(kTXBL);
    const int LT = length(titl);
    const int LEGD = length(LEGBKL.str());
    const int LX = length(kXAXE);
    const int LY = length(kYAXE);
    const int IDEL = 10;
    // Centres the two key texts and the gap between them as one block. With FONT_H 16, PLOPIX 600
    // and 23 + 20 characters the block is 344 + 10 wide, so IHKR is 123 and IHKB 317.
    const int IHKR = (tv.PLOPIX - (LBL + LRT) * IFBR - IDEL) / 2;
    const int IHKB = IHKR + LRT * IFBR + IDEL;
    int IVV0 = FONT_H;
    int IVV1 = 2 * FONT_H;
    int IVV2 = 3 * FONT_H;
    // Taller windows get wider row spacing: for FONT_H 16 the rows lie at 20, 40 and 60 instead of
    // 16, 32 and 48.
    if (tv.PLOPIY >= 350) {
        IVV0 = (5 * FONT_H) / 4;
        IVV1 = 2 * IVV0;
        IVV2 = 3 * IVV0;
    }
    const int IHLT = (tv.PLOPIX - LT * IFBR) / 2;
    const int IHLB = (tv.PLOPIX - LEGD * IFBR) / 2;
    const int IHXAX = (tv.PLOPIX - LX * IFBR) / 2;
    const int IVXAX = (96 * tv.PLOPIY) / 100;
    const int IHYAX = (85 * tv.PLOPIX) / 1000;
    // The upright title runs upwards from this point, so it starts half its length below the
    // middle: for height 400 and 22 characters of width 8 at 288, ending near 112.
    const int IVYAX = (tv.PLOPIY + LY * IFBR) / 2;

    // The curves into the buffers, column 1 and 2; each graph has its own point count.
    float XMAX = 0.0f;
    std::vector<platform::GraphData> graphs;
    for (int i = IA; i <= IE; ++i) {
        // Buffer columns start at 1 whatever IA is: curve 2 drawn alone goes into column 1.
        const int k = i - IA + 1;
        const int IST = NXV(i);
        platform::GraphData g;
        for (int j = 1; j <= IST; ++j) {
            // The maximum runs over both curves, since they share one x range. It starts at 0, so
            // without points the smallest range is chosen.
            XMAX = std::max(XMAX, X(j, i));
            XD(j, k) = static_cast<double>(X(j, i));
            YD(j, k) = static_cast<double>(Y(j, i));
            g.x.push_back(XD(j, k));
            g.y.push_back(YD(j, k));
        }
        graphs.push_back(std::move(g));
    }

    platform::PlotWindow& w = s.windows->open_plot(
        tv.PLOX, NOU == 1 ? tv.PLOYO : tv.PLOYU, trimmed(kUSCH[static_cast<std::size_t>(WINTIT)]));
    w.option("%pl[y_min=0.,y_max=1.03]");
    // The break matters: without it the larger ranges would be added as options too.
    for (const XRange& r : kXRANGE) {
        if (XMAX <= r.bound) {
            w.option(r.range);
            w.option(r.grid);
            break;
        }
    }
    w.option("%pl[x_axis=@]");
    w.option("%pl[y_axis=@]");
    w.option("%pl[gridlines]");
    w.option("%pl[x_array]");
    // Paired values follow the order of the graphs, first IA, then IE; the colours must match
    // those of the key texts drawn below.
    if (IA != IE) {
        for (const char* o :
             {"%pl[n_graphs=2]", "%pl[width=2,width=2]", "%pl[pen_style=0,pen_style=2]",
              "%pl[link=curves,link=curves]", "%pl[colour=red,colour=blue]",
              "%pl[symbol_size=2,symbol_size=2]", "%pl[symbol=0,symbol=11]", "%pl[independent]"}) {
            w.option(o);
        }
    } else {
        // A single curve takes the pen style and symbol of the second curve in the pair, but is
        // red.
        for (const char* o :
             {"%pl[n_graphs=1]", "%pl[width=2]", "%pl[pen_style=2]", "%pl[link=curves]",
              "%pl[colour=red]", "%pl[symbol_size=2]", "%pl[symbol=11]"}) {
            w.option(o);
        }
    }

    // The data rectangle lies below the class line, above the x-axis title with
    // the tick labels over it, and right of the upright y-axis title with the
    // tick labels beside it.
    const int tick_h = platform::tick_text_height(FONT_H);
    const int tick_w = tick_h / 2;
    platform::Margins m;
    m.top = IVV2 + IFBR;
    // Margins count from the window edge, while IVXAX counts from the top, hence the subtraction.
    // With PLOPIY 400, FONT_H 16 and tick_h 12 it is 399 - 348 = 51.
    m.bottom = (tv.PLOPIY - 1) - (IVXAX - FONT_H - tick_h - 8);
    m.left = IHYAX + FONT_H / 4 + 8 + 4 * tick_w;
    m.right = 2 * IFBR;
    // The graphs are moved into the control, so the vector must not be used after this.
    w.create_control(tv.PLOPIX, tv.PLOPIY, m, std::move(graphs));

    platform::Canvas& c = w.canvas();
    // With one curve the key row stays empty and the other lines keep their places.
    if (IA != IE) {
        c.text(trimmed(kTXRT), IHKR, IVV1, platform::kRed);
        c.text(kTXBL, IHKB, IVV1, platform::kBlue);
    }
    c.text(titl, IHLT, IVV0, platform::kBlack);
    c.text(trimmed(LEGBKL.str()), IHLB, IVV2, platform::kBlack);
    c.text(kXAXE, IHXAX, IVXAX, platform::kBlack);
    c.rotate_text(90);
    c.text(kYAXE, IHYAX, IVYAX, platform::kBlack);
    // Turned back, so that nothing drawn later in this window runs upwards.
    c.rotate_text(0);
    w.finish();
}
