// Torsion of compressed bodies through the whole program: a T whose web
// leans keeps its compressed web piece, and every body printed in the
// torsion blocks is printed with its own value.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "section_file.hpp"
#include "tests/analysis/torsion/fd_torsion.hpp"
#include "torsion_sections.hpp"

namespace {

using torsion_test::Pt;

// A T: flange 6 x 0.18 m, web 0.35 m wide and 1.2 m high whose right side
// leans outward by `lean` at its foot (8 corners from the web's lower left).
SectionFile leaning_t(double lean) {
    const double c = 3.0, tw = 0.35, tf = 0.18, h = 1.2;
    SectionFile s{"T geneigt",
                  {{c - tw / 2, tf + h},
                   {c - tw / 2, tf},
                   {0, tf},
                   {0, 0},
                   {6, 0},
                   {6, tf},
                   {c + tw / 2, tf},
                   {c + tw / 2 + lean, tf + h}},
                  {},
                  {}};
    for (double y : {c - 0.1, c + 0.1}) s.bars.push_back({y, tf + h - 0.05, 25});
    return s;
}

std::string run_loads(const SectionFile& s, const std::vector<Load>& loads) {
    Dialogue d;
    d.write("t.TVN", torsion_file(s, loads));
    std::vector<std::string> answers = {"", "", "t", "", ""};
    for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
    d.run(answers, [](AnalysisState&) {});
    return d.read("t.ERG");
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> l;
    std::istringstream in(text);
    for (std::string x; std::getline(in, x);) l.push_back(x);
    return l;
}

// The numbers of a line, or none when a word stands in it.
std::vector<double> numbers(const std::string& line) {
    std::vector<double> v;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        try {
            std::size_t used = 0;
            v.push_back(std::stod(w, &used));
            if (used != w.size()) return {};
        } catch (const std::exception&) {
            return {};
        }
    }
    return v;
}

double after(const std::string& line, const std::string& label) {
    const std::size_t p = line.find(label);
    return p == std::string::npos ? std::nan("") : std::stod(line.substr(p + label.size()));
}

int count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) {
        ++n;
    }
    return n;
}

// One body printed in a torsion block with the value printed under it: the
// potential-theory constant (TWS) or the rectangle's sides and TW.
struct Printed {
    std::vector<Pt> corners;
    double TWS = std::nan(""), TW = std::nan(""), B = 0, D = 0;
    std::string where;
};

// The corner rows from line i on: (number, y, z), or from the right-hand
// column of pair rows (number, y, z, number, y, z).
std::vector<Pt> rows(const std::vector<std::string>& l, std::size_t& i, bool right,
                     std::size_t width = 36) {
    // The rows follow the heading after at most its column heads and an
    // empty line.
    std::vector<Pt> c;
    const std::size_t last = i + 3;
    for (; i < l.size(); ++i) {
        const std::string row = l[i].substr(0, right ? std::string::npos : width);
        const std::vector<double> v = numbers(row);
        if (right && v.size() == 6) {
            c.push_back({v[4], v[5]});
        } else if (!right && v.size() == 3) {
            c.push_back({v[1], v[2]});
        } else if (!c.empty() || i >= last) {
            break;
        }
    }
    return c;
}

// The value lines that follow a body's corners, up to the next heading.
void values(const std::vector<std::string>& l, std::size_t i, Printed& p) {
    for (std::size_t k = i; k < l.size() && k < i + 12; ++k) {
        const std::string& x = l[k];
        if (k > i && (x.find("ANTEIL DES") != std::string::npos ||
                      x.find("GESAMTQUERSCHNITTS") != std::string::npos)) {
            break;
        }
        if (x.find("RECHTECK  B/D =") != std::string::npos) {
            const std::string r = x.substr(x.find("B/D =") + 5);
            p.B = std::stod(r);
            p.D = std::stod(r.substr(r.find('/') + 1));
        }
        if (x.find("TWS =") != std::string::npos && std::isnan(p.TWS)) p.TWS = after(x, "TWS =");
        if (x.find("TW =") != std::string::npos && x.find("BEIWERT") != std::string::npos) {
            p.TW = after(x, "TW =");
        }
    }
}

// Every body of the torsion blocks of a result file with its printed value.
std::vector<Printed> printed_bodies(const std::string& erg) {
    const std::vector<std::string> l = lines_of(erg);
    std::vector<Printed> out;
    for (std::size_t i = 0; i < l.size(); ++i) {
        const std::string& x = l[i];
        Printed p;
        std::size_t k = i + 1;
        if (x.find("BERECHNETER BETONDRUCKKÖRPER") != std::string::npos &&
            x.find_first_not_of(' ') == x.find("BERECHNETER")) {
            // Layouts 0 and 2 (the failure report of a body has no value).
            p.corners = rows(l, k, false, 46);
            p.where = "body";
        } else if (x.find("ANTEIL  OBERFLANSCH") != std::string::npos ||
                   x.find("ANTEIL  UNTERFLANSCH") != std::string::npos) {
            p.corners = rows(l, k, true);
            p.where = "leading flange";
            // Its values stand beside the remaining body corners.
            for (; k < l.size() &&
                   numbers(l[k].substr(0, std::min<std::size_t>(36, l[k].size()))).size() == 3;
                 ++k) {
            }
            values(l, k - 3, p);
        } else if (x.find("ANTEIL DES STEGES") != std::string::npos ||
                   x.find("ANTEIL DES UNTERFLANSCHES") != std::string::npos ||
                   x.find("ANTEIL DES OBERFLANSCHES") != std::string::npos) {
            p.corners = rows(l, k, false);
            p.where = x.substr(x.find("ANTEIL"));
        } else {
            continue;
        }
        if (p.where != "leading flange") values(l, k, p);
        if (p.corners.size() >= 3) out.push_back(p);
    }
    return out;
}

// Each body printed with a potential-theory constant has that constant within
// 0.85 to 1.10 of the finite-difference constant of its printed corners; each
// printed with the rectangle formula has the TW of its printed sides.
void each_value_is_its_bodys(const std::string& erg, const std::string& what,
                             std::size_t at_least) {
    const std::vector<Printed> bodies = printed_bodies(erg);
    EXPECT_GE(bodies.size(), at_least) << what;
    for (const Printed& p : bodies) {
        std::string corners;
        for (const Pt& c : p.corners) {
            corners += " (" + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
        }
        SCOPED_TRACE(what + ", " + p.where + ":" + corners);
        double value = p.TWS;
        if (!std::isnan(p.TW)) {
            // The sides are printed to the millimetre.
            const double round = 0.0015 / std::min(p.B, p.D) + 0.0005 / std::max(p.B, p.D);
            EXPECT_NEAR(p.TW, torsion_test::rectangle_series(p.B, p.D), (0.01 + round) * p.TW);
            value = p.TW;
        }
        ASSERT_FALSE(std::isnan(value));
        // Printed corners keep 3 decimals: bodies thinner than a few
        // centimetres are not compared.
        double ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
        for (const Pt& c : p.corners) {
            ymin = std::min(ymin, c.y);
            ymax = std::max(ymax, c.y);
            zmin = std::min(zmin, c.z);
            zmax = std::max(zmax, c.z);
        }
        if (std::min(ymax - ymin, zmax - zmin) < 0.05) continue;
        const double fd = torsion_test::fd_torsion_constant(p.corners, 10);
        EXPECT_GE(value / fd, 0.85) << value << " against " << fd;
        EXPECT_LE(value / fd, 1.10) << value << " against " << fd;
    }
}

// An inverted T: bottom flange b x tf, web tw wide and hw high above it.
SectionFile inverted_t(double b, double tf, double tw, double hw) {
    const double c = 0.5 * b, H = tf + hw;
    SectionFile s{"umgekehrtes T",
                  {{0, H},
                   {0, hw},
                   {c - tw / 2, hw},
                   {c - tw / 2, 0},
                   {c + tw / 2, 0},
                   {c + tw / 2, hw},
                   {b, hw},
                   {b, H}},
                  {},
                  {}};
    for (double y : {c - tw / 2 + 0.05, c + tw / 2 - 0.05}) s.bars.push_back({y, 0.05, 20});
    for (double y : {0.1, c, b - 0.1}) s.bars.push_back({y, H - 0.05, 20});
    return s;
}

// A T: top flange b x tf, web tw wide and hw high below it, its middle at
// `at` of the flange's width (an edge beam near 0 or 1).
SectionFile t_beam(double b, double tf, double tw, double hw, double at = 0.5) {
    const double c = at * b;
    SectionFile s{"T",
                  {{c - tw / 2, tf + hw},
                   {c - tw / 2, tf},
                   {0, tf},
                   {0, 0},
                   {b, 0},
                   {b, tf},
                   {c + tw / 2, tf},
                   {c + tw / 2, tf + hw}},
                  {},
                  {}};
    for (double y : {c - tw / 2 + 0.05, c + tw / 2 - 0.05}) {
        s.bars.push_back({y, tf + hw - 0.05, 25});
    }
    for (double y : {0.1, c, b - 0.1}) s.bars.push_back({y, 0.05, 16});
    return s;
}

// Loads of the given size in directions all round, under a compression.
std::vector<Load> all_round(double M, double N, int directions) {
    std::vector<Load> l;
    for (int i = 0; i < directions; ++i) {
        const double a = 2.0 * M_PI * i / directions;
        l.push_back({M * std::cos(a), 0.2 * M * std::sin(a), N});
    }
    return l;
}

}  // namespace

// The T of a flange 6 x 0.18 m and a web 0.35 m wide whose side leans 0.1 m
// outward over its 1.2 m height, under N = -7.33 MN and moments that leave
// the flange with web pieces from 1.2 m down to a few centimetres: the
// compressed web piece is never dropped ("BERECHNUNG NICHT MÖGLICH" with the
// flange alone going on), the web of the uncracked section is read as the
// trapezoid it is, not as a rectangle of its width at the foot, and each
// printed body has its own value.
TEST(TorsionBodyValues, LeaningWebPieceIsKept) {
    std::vector<Load> loads;
    for (double My : {1.0, 1.4, 1.8, 2.0, 2.2}) loads.push_back({My, 0.0, -7.33});
    const std::string erg = run_loads(leaning_t(0.1), loads);
    EXPECT_EQ(count(erg, "NICHT MÖGLICH"), 0);
    EXPECT_EQ(count(erg, "TORSIONSWIDERSTAND MIT DER RECHTECKFORMEL"), 0);
    // Each load case ends its torsion with the flange and a web piece.
    const std::string label = "ÄUSSERE BELASTUNG My,Mz,N - Lastfall";
    int cases = 0;
    for (std::size_t p = erg.find(label); p != std::string::npos; p = erg.find(label, p + 1)) {
        const std::size_t next = erg.find(label, p + 1);
        const std::vector<double> tw2 = all_after(erg.substr(p, next - p), "TW2  =");
        if (tw2.empty()) continue;
        ++cases;
        EXPECT_GT(tw2.back(), 0.0) << erg.substr(p, 60);
    }
    EXPECT_EQ(cases, static_cast<int>(loads.size()));
    each_value_is_its_bodys(erg, "leaning T", 2 * loads.size());
}

// Inverted Ts with a thin bottom flange, a T deck, an edge beam and a T with
// a leaning web in load directions all round under compression: every body
// printed in the torsion blocks, whole, as a flange or as a web piece, is
// printed with a value within 0.85 to 1.10 of the finite-difference constant
// of its printed corners (a rectangle with the TW of its printed sides).
TEST(TorsionBodyValues, EachPrintedBodyHasItsOwnValue) {
    struct Case {
        const char* name;
        SectionFile section;
        std::vector<Load> loads;
    };
    const Case cases[] = {
        {"inverted T, thin flange", inverted_t(3.0, 0.12, 0.82, 0.40), all_round(0.3, -1.0, 8)},
        {"inverted T", inverted_t(1.6, 0.2, 0.4, 0.9), all_round(0.5, -1.0, 8)},
        {"T deck", t_beam(8.0, 0.25, 0.5, 1.5), all_round(1.0, -3.0, 8)},
        {"edge beam", t_beam(3.0, 0.25, 0.5, 1.2, 0.85), all_round(0.6, -2.0, 8)},
        {"leaning T", leaning_t(0.1), all_round(1.5, -7.33, 8)},
    };
    for (const Case& c : cases) {
        each_value_is_its_bodys(run_loads(c.section, c.loads), c.name, c.loads.size());
    }
}

namespace {

// Each load case of a result file: its text from its heading to the next.
std::vector<std::string> load_cases(const std::string& erg) {
    const std::string label = "ÄUSSERE BELASTUNG My,Mz,N - Lastfall";
    std::vector<std::string> out;
    for (std::size_t p = erg.find(label); p != std::string::npos; p = erg.find(label, p + 1)) {
        const std::size_t next = erg.find(label, p + 1);
        out.push_back(erg.substr(p, next == std::string::npos ? std::string::npos : next - p));
    }
    return out;
}

}  // namespace

// The deep I with a haunched bottom flange under moments in 36 directions all
// round, with and without a compression: every load case gets its torsion
// values in every pass. The body's corners are taken about the section's first
// corner, where a coordinate is zero: read by a tolerance relative to that
// coordinate, the corners on the flange underside were taken as different, the
// body was turned to start a corner early, and the body left after dropping the
// bottom flange came to the whole-body routine as a crossed polygon ("Abbruch in
// UP TORWID_1"); a body with both flange tips cut took its web and its top
// flange from corners of the bottom flange. Every printed body has its own
// value, so a bottom flange cut obliquely is not taken as a rectangle of the
// width of its underside.
TEST(TorsionBodyValues, DeepIKeepsEveryLoadCase) {
    struct Case {
        double M, N;
    };
    for (const Case c : {Case{0.4, -1.0}, Case{0.2, -2.0}, Case{0.4, -0.5}}) {
        std::vector<Load> loads;
        for (int a = 0; a < 36; ++a) {
            loads.push_back({c.M * std::cos(a * M_PI / 18), c.M * std::sin(a * M_PI / 18), c.N});
        }
        const std::string what = "deep I, M " + std::to_string(c.M) + ", N " + std::to_string(c.N);
        const std::string erg = run_loads(deep_i_section(), loads);
        const std::vector<std::string> cases = load_cases(erg);
        ASSERT_EQ(cases.size(), loads.size()) << what;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(what + ", load case " + std::to_string(i));
            EXPECT_EQ(count(cases[i], "Abbruch"), 0);
            EXPECT_EQ(count(cases[i], "NICHT MÖGLICH"), 0);
            // The cracked pass of the load case and the uncracked pass of the
            // next one, which is printed before the next heading.
            EXPECT_EQ(count(cases[i], "TW1  ="), i + 1 < cases.size() ? 3 : 2);
        }
        each_value_is_its_bodys(erg, what, loads.size());
    }
}

// An inverted T with a haunched flange under moments all round: where the
// neutral axis passes within millimetres of the web's top corner, the clipping
// takes that corner for the crossing point, and the body of the web top and the
// flange tip joined along the axis closes a centimetre off the axis. It is
// still split into its two pieces, each valued, so no load case loses its
// torsion values.
TEST(TorsionBodyValues, PiecesJoinedNearACornerAreSplit) {
    const double top = 1.4637;
    SectionFile s{"umgekehrtes T",
                  {{0.4181, 0.0},
                   {0.4181, 1.1391},
                   {3.3974, 1.2174},
                   {3.3974, top},
                   {-1.7698, top},
                   {-1.7698, 1.3173},
                   {0.0, 1.3173},
                   {0.0, 0.0}},
                  {{0.05, 0.06, 20}, {0.1, top - 0.06, 20}},
                  {}};
    std::vector<Load> loads;
    for (int a = 0; a < 36; ++a) {
        loads.push_back({0.08 * std::cos(a * M_PI / 18), 0.08 * std::sin(a * M_PI / 18), 0.0});
    }
    const std::string erg = run_loads(s, loads);
    const std::vector<std::string> cases = load_cases(erg);
    ASSERT_EQ(cases.size(), loads.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("load case " + std::to_string(i));
        EXPECT_EQ(count(cases[i], "NICHT MÖGLICH"), 0);
        EXPECT_EQ(count(cases[i], "Abbruch"), 0);
        EXPECT_EQ(count(cases[i], "TW1  ="), i + 1 < cases.size() ? 3 : 2);
    }
}
