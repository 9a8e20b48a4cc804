// The section plot with its data sets, scales, neutral axis, strain diagram,
// moment direction and key.
#include "analysis/plots/section_plot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/plots/plot_key.hpp"
#include "analysis/plots/window_layout.hpp"
#include "platform/errors.hpp"
#include "platform/fields.hpp"
#include "platform/line_graph.hpp"
#include "platform/numeric.hpp"
#include "platform/windows.hpp"

namespace {

// A point of the construction in section coordinates (y, z downwards).
struct Pt {
    float y = 0.0f;
    float z = 0.0f;
};

float dist(Pt a, Pt b) {
    return std::sqrt((b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

// The data sets formed so far: points stored in the caller's buffers, options
// collected until the window exists.
class DataSets {
public:
    DataSets(Span2<double> X, Span2<double> Y, int LDIM, int IPLD)
        : X_(X), Y_(Y), LDIM_(LDIM), NPP_(static_cast<std::size_t>(LDIM), IPLD) {}

    // Starts the next data set; its points and options follow.
    void begin() {
        ++ISET;
        n_ = 0;
    }
    // A section point (y, z), stored as (y, -z).
    void section_point(float y, float z) {
        plot_point(static_cast<double>(y), -static_cast<double>(z));
    }
    void section_point(Pt p) { section_point(p.y, p.z); }
    // A point given as plot coordinates.
    void plot_point(double x, double y) {
        ++n_;
        if (ISET <= LDIM_) {
            X_(n_, ISET) = x;
            Y_(n_, ISET) = y;
            NPP_[static_cast<std::size_t>(ISET - 1)] = n_;
        }
    }
    void options(std::initializer_list<const char*> o) {
        for (const char* t : o) options_.emplace_back(t);
    }
    void option(const std::string& t) { options_.push_back(t); }

    const std::vector<std::string>& all_options() const { return options_; }
    int count(int j) const { return NPP_[static_cast<std::size_t>(j - 1)]; }
    // A set without points keeps the count 0.
    void end() {
        if (ISET <= LDIM_ && n_ == 0) NPP_[static_cast<std::size_t>(ISET - 1)] = 0;
    }

    int ISET = 0;

private:
    Span2<double> X_;
    Span2<double> Y_;
    int LDIM_;
    std::vector<int> NPP_;
    std::vector<std::string> options_;
    int n_ = 0;
};

// The element i of a polygon of n corners, or 0 for an index outside it.
float corner(Span1<float> a, int i, int n) {
    return i >= 1 && i <= n ? a(i) : 0.0f;
}

const char* const kFull[] = {"%pl[native]",     "%pl[width=2]",        "%pl[pen_style=0]",
                             "%pl[link=lines]", "%pl[Colour=#FF9933]", "%pl[symbol=0]"};
const char* const kDashed[] = {"%pl[native]",     "%pl[width=2]",        "%pl[pen_style=1]",
                               "%pl[link=lines]", "%pl[Colour=#FF9933]", "%pl[symbol=0]"};

}  // namespace

void BITVTO(AnalysisState& s, int NH, int NB, int ND, int NF, int NV, int NTOB, int NSMP, int NFAS,
            Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF, Span1<float> XV,
            Span1<float> YV, Span1<float> XBM, Span1<float> YBM, Span1<float> XFM, Span1<float> YFM,
            Span1<float> XBZ, Span1<float> YBZ, Span2<double> XDATA, Span2<double> YDATA, int LDIM,
            int IPLD, int NRP) {
    // A mid section is never drawn: this program passes one section only.
    (void)NH;
    (void)XFM;
    (void)YFM;
    const rec::IDEX& ix = s.idex;
    const rec::VERF& vf = s.verf;
    const rec::ALDI& al = s.aldi;
    const float PI = s.steu.PI;

    // The caller's storage seen as IPLD x LDIM.
    const auto view = [](Span2<double> a, int rows, int cols, const char* name) {
        if (rows < 1 || cols < 1 ||
            static_cast<long>(rows) * cols > static_cast<long>(a.rows()) * a.cols()) {
            throw InternalError(std::string("BITVTO: ") + name + " holds fewer values than " +
                                std::to_string(rows) + " x " + std::to_string(cols));
        }
        return Span2<double>(a.data(), rows, cols, name);
    };
    const Span2<double> XD = view(XDATA, IPLD, LDIM, "XDATA");
    const Span2<double> YD = view(YDATA, IPLD, LDIM, "YDATA");

    // 1. Preparation.
    float HZUG = 0.0f;
    float BYOG = 0.0f;
    if (ND > 0) {
        HZUG = ix.DD - ix.R;
        BYOG = NB <= 8 ? YB(2) : YB(4);
    }
    for (int j = 1; j <= LDIM; ++j) {
        for (int i = 1; i <= IPLD; ++i) {
            XD(i, j) = 0.0;
            YD(i, j) = 0.0;
        }
    }
    float YFMX = 0.0f, YVMX = 0.0f, YBMI = 0.0f, YBMA = 0.0f, YQHH = 0.0f;
    int NDHN = 0;

    // 2. Extents of the outline.
    float zmax = YB(1), XMAX = XB(1), XMIN = XB(1);
    for (int i = 2; i <= NB; ++i) {
        zmax = std::max(zmax, YB(i));
        XMAX = std::max(XMAX, XB(i));
        XMIN = std::min(XMIN, XB(i));
    }
    const float YMIN = -zmax;
    const float BR = XMAX - XMIN;
    const int JVH = section_shape_ratio(-YMIN, BR);

    DataSets d(XD, YD, LDIM, IPLD);
    d.option("%pl[n_graphs=15]");

    // 4. Scale. The x range follows an outline that does not lie inside the
    // table's range; XS is the abscissa of the range's vertical axis, at which
    // the neutral axis, the strain diagram and the moment direction are drawn.
    const SectionScale sc = section_scale(JVH, s.tvplot.NECK, -YMIN, BR, XMIN);
    const SectionXRange xr = section_x_range(sc, XMIN, XMAX);
    d.option(sc.y_range);
    d.option(xr.option);
    d.option(sc.grid);
    const float XVKM = sc.XVKM;
    const float X_MAX = xr.X_MAX;
    const float XS = xr.shift;
    if (sc.table == 'C') NDHN = -1;

    // 5. Data sets. Outline, closed.
    XB(NB + 1) = XB(1);
    YB(NB + 1) = YB(1);
    d.begin();
    for (int i = 1; i <= NB + 1; ++i) d.section_point(XB(i), YB(i));
    d.option("%pl[native]");
    d.option("%pl[width=2]");
    if (ND > 0) {
        d.options({"%pl[pen_style=2]", "%pl[symbol=1]"});
    } else {
        d.options({"%pl[pen_style=0]", "%pl[symbol=6]"});
    }
    d.options({"%pl[link=lines]", "%pl[colour=black]", "%pl[symbol_size=3]"});
    YBMA = YB(1);
    YBMI = YB(1);
    for (int i = 2; i <= NB; ++i) {
        YBMA = std::max(YBMA, YB(i));
        YBMI = std::min(YBMI, YB(i));
    }
    YQHH = YBMA - YBMI;

    // Compressed concrete body, closed.
    float YDMA = 0.0f, YDMI = 0.0f, XDMA = 0.0f;
    if (ND > 0) {
        XBM(ND + 1) = XBM(1);
        YBM(ND + 1) = YBM(1);
        d.begin();
        for (int i = 1; i <= ND + 1; ++i) d.section_point(XBM(i), YBM(i));
        YDMA = corner(YBM, ix.IMAXDY, ND);
        YDMI = corner(YBM, ix.IMINDY, ND);
        XDMA = corner(XBM, ix.IMAXDX, ND);
        d.options({"%pl[native]", "%pl[width=3]", "%pl[pen_style=0]", "%pl[link=lines]",
                   "%pl[Colour=black]", "%pl[symbol_size=3]", "%pl[symbol=6]"});
    }
    // Bars.
    if (NF > 0) {
        d.begin();
        for (int i = 1; i <= NF; ++i) d.section_point(XF(i), YF(i));
        YFMX = YF(1);
        for (int i = 2; i <= NF; ++i) YFMX = std::max(YFMX, YF(i));
        d.options({"%pl[native]", "%pl[width=3]", "%pl[link=none]", "%pl[Colour=blue]",
                   "%pl[symbol_size=4]", "%pl[symbol=11]", "%pl[pen_style=0]"});
    }
    // Tendons.
    if (NV > 0) {
        d.begin();
        for (int i = 1; i <= NV; ++i) d.section_point(XV(i), YV(i));
        YVMX = YV(1);
        for (int i = 2; i <= NV; ++i) YVMX = std::max(YVMX, YV(i));
        d.options({"%pl[native]", "%pl[width=3]", "%pl[pen_style=0]", "%pl[link=none]",
                   "%pl[Colour=red]", "%pl[symbol=9]", "%pl[symbol_size=4]"});
    }
    // Fibre stress block, closed.
    if (NFAS > 0) {
        XBZ(NFAS + 1) = XBZ(1);
        YBZ(NFAS + 1) = YBZ(1);
        d.begin();
        for (int i = 1; i <= NFAS + 1; ++i) d.section_point(XBZ(i), YBZ(i));
        d.options({"%pl[native]", "%pl[width=2]", "%pl[pen_style=4]", "%pl[link=lines]",
                   "%pl[Colour=blue]", "%pl[symbol=7]", "%pl[symbol_size=3]"});
    }
    // Torsion reinforcement cage, as the torsion routines left it (not closed here).
    if (NTOB > 0) {
        const int n = std::clamp(itrunc(al.XPL(20)), 0, 19);
        d.begin();
        for (int i = 1; i <= n; ++i) d.section_point(al.XPL(i), al.YPL(i));
        d.end();
        NDHN = -1;
        d.options({"%pl[native]", "%pl[width=3]", "%pl[pen_style=2]", "%pl[link=lines]",
                   "%pl[Colour=green]", "%pl[symbol=8]", "%pl[symbol_size=4]"});
    }
    // Elastic centroid S and shear centre M.
    if (NSMP > 0) {
        d.begin();
        d.section_point(al.XSPL, al.YSPL);
        d.options({"%pl[native]", "%pl[width=4]", "%pl[pen_style=0]", "%pl[link=none]",
                   "%pl[Colour=red]", "%pl[symbol=5]", "%pl[symbol_size=5]"});
        d.begin();
        d.section_point(al.XMPL, al.YMPL);
        d.options({"%pl[native]", "%pl[width=4]", "%pl[pen_style=0]", "%pl[link=none]",
                   "%pl[Colour=green]", "%pl[symbol=5]", "%pl[symbol_size=5]"});
    }

    // Neutral axis and strain diagram. They need a compression edge strain, a
    // tension element and a strain plane with curvature: a uniform strain leaves
    // the depth and the axis distance at 1.0E10 and the indices stale.
    const float ALFA = al.ALF_PL;
    const float BETA = vf.BETA;
    const float RNUL = vf.DY;
    const float RD = vf.RD;
    const float RZ = vf.RZ;
    const float HDRU = ix.R;
    const bool uniform = HDRU >= 1.0e9f || std::fabs(RNUL) >= 1.0e9f;
    if (NDHN >= 0 && ND > 0 && !uniform && ix.NZUG >= 1 && RD != 0.0f) {
        const bool parallel = ALFA == 0.0f || ALFA == PI;
        const float sb = std::sin(BETA);
        const float cb = std::cos(BETA);
        const float tb = std::tan(BETA);

        if (!parallel && BETA == 0.0f) {
            // The neutral axis z = RNUL runs horizontally; no strain diagram,
            // whose construction divides by tan(beta).
            const float X0PL = std::max(XDMA - XS, 0.75f * X_MAX);
            NDHN = 1;
            d.begin();
            d.section_point(XS - X0PL, RNUL);
            d.section_point(XS + X0PL, RNUL);
            d.options({"%pl[width=3]", "%pl[pen_style=1]", "%pl[link=lines]", "%pl[Colour=#FF9933]",
                       "%pl[symbol=0]"});
        } else {
            // 1. Axis-parallel scale: the larger strain spans 90 % of the half-width.
            float RDPL = 0.0f, RZPL = 0.0f;
            if (std::fabs(RD) > std::fabs(RZ)) {
                RDPL = 0.9f * X_MAX;
                RZPL = RDPL * std::fabs(RZ) / std::fabs(RD);
            } else {
                RZPL = 0.9f * X_MAX;
                RDPL = RZPL * std::fabs(RD) / std::fabs(RZ);
            }
            // 2. Half-length of the horizontal neutral axis about the range's middle.
            const float X0PL = std::max(XDMA - XS, 0.75f * X_MAX);
            // 3. Tension level; under a hogging moment the higher of the outermost
            // bar and tendon, or the one of them that exists.
            float YRZ = 0.0f;
            if (ALFA == 0.0f) {
                YRZ = std::max(YFMX, YVMX);
            } else if (ALFA == PI) {
                const bool bar = NF > 0 && ix.IMAXFY >= 1;
                const bool tendon = NV > 0 && ix.IMAXVY >= 1;
                if (bar && tendon) {
                    YRZ = std::min(YF(ix.IMAXFY), YV(ix.IMAXVY));
                } else if (bar) {
                    YRZ = YF(ix.IMAXFY);
                } else if (tendon) {
                    YRZ = YV(ix.IMAXVY);
                }
            }
            // 4.
            const float DELTA = PI / 2.0f - BETA;
            const float sd = std::sin(DELTA);
            const float cd = std::cos(DELTA);
            float DX0 = 0.0f, DX3 = 0.0f;
            int JPLO = 0;
            if (BETA != 0.0f) {
                DX0 = RNUL / sb;
                DX3 = YBMA / tb - DX0;
            }
            // 5. Compression side; the right and left edges of the diagram lie
            // at XS + X_MAX and XS - X_MAX.
            Pt DR1{corner(XBM, ix.NDRK, ND), corner(YBM, ix.NDRK, ND)};
            const float DX4 = XS + X_MAX - DR1.y;
            const float DY4 = DX4 * tb;
            Pt DR2{XS + X_MAX, DR1.z + DY4};
            const float DL12 = dist(DR1, DR2);
            Pt DR3{XS - X_MAX, BETA != 0.0f ? DR2.z + 2.0f * X_MAX / tb : DR2.z};
            float DX5 = 0.0f, DY5 = YBMA;
            // 6. Tension side.
            Pt ZG1 = ix.KKVF == 0 ? Pt{XV(ix.NZUG), YV(ix.NZUG)} : Pt{XF(ix.NZUG), YF(ix.NZUG)};
            const float DX6 = X_MAX + ZG1.y - XS;
            const float DY6 = DX6 * tb;
            Pt ZG2{XS - X_MAX, ZG1.z - DY6};
            const float ZL12 = dist(ZG1, ZG2);
            Pt ZG3{XS + X_MAX, BETA != 0.0f ? ZG2.z - 2.0f * X_MAX / tb : ZG2.z};
            // 7.
            const float YDIFA = DR3.z - ZG2.z;
            const int LL12 = nint((ZL12 - DL12) * 100.0f);
            // 8.
            Pt ZG4{ZG2.y + HZUG * sb, ZG2.z - HZUG * cb};
            // The top of the range's vertical axis.
            const Pt top_of_axis{XS, 0.0f};
            Pt ZG5 = top_of_axis;
            // 9.
            float YDIF = YDIFA;
            if (BETA > PI / 2.0f) YDIF = -YDIF;
            JPLO = YDIF < 0.0f ? -1 : YDIF > 0.0f ? 1 : 0;
            if (itrunc(YDIF * 100.0f) == 0) JPLO = 0;
            // 10. Reference point on the neutral axis.
            float YBEZ = 0.0f;
            if (nint(std::fabs(tb)) >= 10) {
                YBEZ = YBMI + YQHH / 2.0f;
            } else if (YDIF <= 1.0f &&
                       std::llabs(static_cast<long long>(nint(YDIF * 100.0f))) <= 2LL * LL12) {
                YBEZ = (DR2.z + DR3.z + ZG2.z + ZG3.z) / 4.0f;
            } else {
                YBEZ = (corner(YBM, ix.IMAXDY, ND) - corner(YBM, ix.IMINDY, ND)) / 4.0f;
                const float YBEZ1 = (DR2.z + ZG2.z) / 2.0f;
                if (YBEZ1 > 0.0f && YBEZ1 <= YQHH) YBEZ += YBEZ1 / 2.0f;
            }
            const float XBEZ = BETA != 0.0f ? YBEZ / tb - DX0 : 0.0f;
            // 11.
            float DX7 = 0.0f;
            const float DY7 = ZG1.z > BYOG ? YBMI : YBMA;
            // 12. Strain scale by the mean edge strain in per mille.
            const float sm = (std::fabs(RD) + std::fabs(RZ)) * 500.0f;
            const float FAKD = sm > 2.5f ? 50.0f : sm > 1.5f ? 80.0f : 100.0f;
            float RDNEU = FAKD * std::fabs(RD);
            float RZNEU = FAKD * std::fabs(RZ);
            Pt DR4, DR5;
            // 13.
            if (JPLO <= 0) {
                DR4 = Pt{DR2.y - HDRU * sb, DR2.z + HDRU * cb};
                DR5 = top_of_axis;
            }
            // 14. and 15.
            if (JPLO == 1) {
                DY5 = std::fabs(DR1.z / YBMA - 1.0f) <= 0.001f ? YBMI : YBMA;
                DX5 = (DY5 - DR1.z) / tb;
                DR2 = Pt{DR1.y + DX5, DY5};
                DR3 = Pt{XBEZ + HDRU * cd, YBEZ - HDRU * sd};
                DR4 = Pt{DR3.y - RDNEU * sd, DR3.z - RDNEU * cd};
                DR5 = top_of_axis;
                DX7 = (DY7 - ZG1.z) / tb;
                ZG2 = Pt{ZG1.y + DX7, DY7};
                ZG3 = Pt{XBEZ - HZUG * cd, YBEZ + HZUG * sd};
                ZG4 = Pt{ZG3.y + RZNEU * sd, ZG3.z + RZNEU * cd};
                ZG5 = top_of_axis;
            }
            // 16.
            if (ZL12 >= DL12) {
                const float XYPL = DL12 * std::fabs(RZ) / std::fabs(RD);
                DR5 = DR1;
                ZG5 = Pt{ZG2.y + XYPL * cb, ZG2.z + XYPL * sb};
            }
            // 17. One diagram perpendicular to the neutral axis, centred on the
            // range's vertical axis.
            Pt DZ2, DZ4, DZ5;
            if (DX7 == 0.0f) {
                const float CC = (DR2.z - ZG3.z) / 2.0f;
                const float HH = CC * cd * std::sin(PI / 2.0f - BETA);
                DZ2.y = DR2.y - HH;
                DZ2.z = DR1.z + (DZ2.y - DR1.y) * tb;
                RDNEU = dist(DR1, DZ2);
                RZNEU = RDNEU * std::fabs(RZ) / std::fabs(RD);
                DZ4 = Pt{ZG2.y + HH, ZG2.z + HH * tb};
                DZ5 = Pt{DZ4.y + RZNEU * sd, DZ4.z + RZNEU * cd};
            }

            // 18. Neutral axis.
            NDHN = 1;
            d.begin();
            if (ALFA == 0.0f) {
                d.section_point(XS - X0PL, YDMA);
                d.section_point(XS + X0PL, YDMA);
            } else if (ALFA == PI) {
                d.section_point(XS - X0PL, YDMI);
                d.section_point(XS + X0PL, YDMI);
            } else {
                d.section_point(-DX0, 0.0f);
                d.section_point(DX3, YBMA);
            }
            d.options({"%pl[width=3]", "%pl[pen_style=1]", "%pl[link=lines]", "%pl[Colour=#FF9933]",
                       "%pl[symbol=0]"});

            // 19. Strain diagram.
            const auto full = [&d] {
                for (const char* o : kFull) d.option(o);
            };
            const auto dashed = [&d] {
                for (const char* o : kDashed) d.option(o);
            };
            if (parallel) {
                // About the range's vertical axis: compression to the left,
                // tension to the right.
                const float top = ALFA == 0.0f ? YDMI : YBMA;
                d.begin();
                d.section_point(XS, top);
                d.section_point(XS - RDPL, top);
                d.section_point(XS + RZPL, YRZ);
                d.section_point(XS, YRZ);
                d.section_point(XS, top);
                full();
            } else if (std::max(DR1.z, DR2.z) < ZG3.z) {
                d.begin();
                for (Pt p : {DR1, DR2, DR3, DR4, DR5}) d.section_point(p);
                if (DR5.z != DR1.z) d.section_point(DR1);
                full();
                d.begin();
                for (Pt p : {ZG1, ZG2, ZG3, ZG4, ZG5}) d.section_point(p);
                if (ZG5.z != ZG1.z) d.section_point(ZG1);
                full();
            } else if (DX7 == 0.0f && DR2.z > DR1.z) {
                d.begin();
                for (Pt p : {DZ2, DZ4, ZG1, DZ5, DR1, DZ2}) d.section_point(p);
                full();
            } else {
                d.begin();
                d.section_point(DR1);
                d.section_point(DR2);
                dashed();
                d.begin();
                d.section_point(ZG1);
                d.section_point(ZG2);
                dashed();
                d.begin();
                for (Pt p : {DR4, DR3, ZG3, ZG4, DR4}) d.section_point(p);
                full();
            }
        }
    }

    // 20. Direction of the acting moment, when a data set is left for it, from
    // the top of the range's vertical axis.
    if (d.ISET >= LDIM) {
        s.aldi.ALF_PL = 0.0f;
    } else if (ALFA > 0.0f) {
        d.begin();
        d.plot_point(static_cast<double>(XS), 0.0);
        d.plot_point(static_cast<double>(XS + XVKM * std::cos(ALFA)),
                     static_cast<double>(-XVKM * std::sin(ALFA)));
        d.options({"%pl[native]", "%pl[width=2]", "%pl[pen_style=3]", "%pl[link=lines]",
                   "%pl[Colour=grey]", "%pl[symbol_size=1]", "%pl[symbol=11]"});
    }

    // 6. Capacity.
    if (d.ISET > LDIM) {
        rec::EINAUS& e = s.einaus;
        s.units.write(e.KRW, "");
        s.units.write(e.KRW, "   Abbruch in BITVTO_S");
        s.units.write(e.KRW, fields::line("(' Es sollen ISET=',I3,' Datensätze geplottet werden.')",
                                          {d.ISET}));
        s.units.write(
            e.KRW,
            fields::line("(' Es sind aber nur LDIM=',I3,' Datensätze vorgesehen.')", {LDIM}));
        e.KRW = -std::abs(e.KRW);
        return;
    }

    // 7. Window.
    const rec::TVPLOT& tv = s.tvplot;
    platform::PlotWindow& w = s.windows->open_plot(
        tv.PLOX, tv.PLOYO,
        NRP == 1 ? "Betondruckkörper im GZT"
                 : "Querschnitt Bewehrungen Betondruckzone Nulllinie Dehnungen");
    for (const std::string& o : d.all_options()) w.option(o);
    for (const char* o : {"%pl[frame]", "%pl[x-axis=@]", "%pl[y-axis=@]", "%pl[gridlines]",
                          "%pl[x_array]", "%pl[independent]"}) {
        w.option(o);
    }
    w.option("%pl[n_graphs=" + std::to_string(d.ISET) + "]");
    std::vector<platform::GraphData> graphs(static_cast<std::size_t>(d.ISET));
    for (int j = 1; j <= d.ISET; ++j) {
        platform::GraphData& g = graphs[static_cast<std::size_t>(j - 1)];
        for (int i = 1; i <= d.count(j); ++i) {
            g.x.push_back(XD(i, j));
            g.y.push_back(YD(i, j));
        }
    }
    // The data rectangle lies below the key rows, right of the upright notes and
    // title with the tick labels beside them, and above the horizontal title with
    // the tick labels over it.
    const int FONT_H = s.screen->system_font_height();
    const int IVV0 = (FONT_H * 10) / 9;
    const bool large = tv.IPIY != tv.IPIX && tv.IPIY >= 700;
    const int IVMV = large ? 5 * IVV0 : (IVV0 * 38) / 10;
    const int IVX = large ? tv.IPIY - (FONT_H * 275) / 100 : tv.IPIY - (FONT_H * 15) / 10;
    const int IHY = large ? 6 * FONT_H : (FONT_H * 35) / 10;
    const int tick_h = platform::tick_text_height(FONT_H);
    const int tick_w = tick_h / 2;
    platform::Margins m;
    m.top = std::max(4 * IVV0 + 3, IVMV) + FONT_H / 2;
    m.left = IHY + FONT_H / 4 + 8 + 5 * tick_w;
    m.bottom = (tv.IPIY - 1) - (IVX - FONT_H - tick_h - 7);
    m.right = FONT_H;
    w.create_control(tv.IPIX, tv.IPIY, m, std::move(graphs));

    // 8. Key.
    LEGEND_Q(s, NRP, NH, ND, NV, NTOB, NSMP, NFAS, NDHN, s.aldi.ALF_PL);
    w.finish();
}
