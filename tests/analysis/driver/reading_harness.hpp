// Test harness: a data file given as lines, read in-process by the readers of the
// analysis program with the console captured, and helpers that write record
// lines in their fixed columns.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/driver/datein.hpp"
#include "analysis/core/run_arrays.hpp"
#include "analysis/core/state.hpp"
#include "analysis/materials/werkst.hpp"

// Fields of width w, each right-aligned, as a record line.
inline std::string cols(int w, std::initializer_list<std::string> values) {
    std::string line;
    for (const std::string& v : values) {
        if (static_cast<int>(v.size()) < w)
            line.append(static_cast<std::size_t>(w) - v.size(), ' ');
        line += v;
    }
    return line;
}

// A data file read by DATEIN (records Nr.1 to Nr.10) or by WERKST alone.
struct ReadingHarness {
    struct Arrays {
        SectionArrays a;
        WorkPolygons w;
        LawCurves l;
        FitWorkspace f;
    };
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};
    std::unique_ptr<Arrays> arr = std::make_unique<Arrays>();
    int DVK = 0;
    int DINPLO = 0;
    int KDIN = 0;
    Text<32> LEGBKL;

    // The result unit is a unit that is not open (reports are dropped) unless
    // `screen` puts the reports on the console.
    explicit ReadingHarness(std::vector<std::string> lines, bool screen = false) {
        s.units.data(s.einaus.NDE).set_lines(std::move(lines));
        s.einaus.NDA = screen ? s.einaus.KRW : 4;
        s.einaus.KSGR = screen ? 20000 : 66;
    }

    platform::DataFile& file() { return s.units.data(s.einaus.NDE); }
    std::string console() const { return out.str(); }

    void datein() {
        SectionArrays& a = arr->a;
        FitWorkspace& f = arr->f;
        LawCurves& l = arr->l;
        DATEIN(s, DVK, a.NZ, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.FE, a.SIGE, a.XFZ, a.YFZ,
               a.XFA, a.YFA, a.XV, a.YV, a.FV, a.ZV, a.XVZ, a.YVZ, a.EF, a.BETF, a.BFU, a.EV,
               a.BETV, a.BVU, f.FLA, f.WX1, f.WY1, f.WPHI, f.WD1, f.WD2, f.WF, f.WP, f.ICOL, f.IROW,
               f.WDUMY, f.KZW, f.NZW, f.XZW, f.EMT, f.EMS, l.XZZ, l.YZZ, l.NXV, DINPLO, LEGBKL,
               l.IZ, KDIN);
    }

    // WERKST alone, on a file that begins with record Nr.4.
    void werkst(int NH, int& KPHI, float& PHIEFF, int& KEC, float& FCSR) {
        SectionArrays& a = arr->a;
        FitWorkspace& f = arr->f;
        LawCurves& l = arr->l;
        WERKST(s, NH, a.NZ, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.FE, a.SIGE, a.XFZ, a.YFZ, a.XFA,
               a.YFA, a.XV, a.YV, a.FV, a.ZV, a.XVZ, a.YVZ, FCSR, a.EF, a.BETF, a.BFU, a.EV, a.BETV,
               a.BVU, f.FLA, f.WX1, f.WY1, f.WPHI, f.WD1, f.WD2, f.WF, f.WP, f.ICOL, f.IROW,
               f.WDUMY, f.KZW, f.NZW, f.XZW, f.EMT, f.EMS, KDIN, KPHI, PHIEFF, l.XZZ, l.YZZ, l.NXV,
               DINPLO, LEGBKL, l.IZ, KEC);
    }
};

// Lines joined as the console or a result file shows them, each ended by a newline.
inline std::string text(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// A run of n equal characters, for underlines and frames.
inline std::string rep(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

// The echo of a faulty line in the layout of most readers.
inline std::string plain_echo(const std::string& line) {
    std::string l = line;
    l.resize(80, ' ');
    return "\n Die fehlerhafte Datenzeile lautet :\n>" + l + "\n\n";
}

// The echo of the bar and tendon readers.
inline std::string indented_echo(const std::string& line) {
    std::string l = line;
    l.resize(80, ' ');
    return "      Die fehlerhafte Datenzeile lautet :\n     >" + l + "\n\n";
}
