// The torsion of cracked T, inverted-T and I sections through the whole
// program does not depend on where the section lies: random outlines whose
// corners and bars lie on a grid of 1/16 m (so that they are stored exactly
// anywhere within 8 km of the origin) are computed at the origin and moved
// far out, under loads all round, and every torsion block far out has the
// values of the one at the origin.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/analysis/torsion/generated_shapes.hpp"
#include "torsion_sections.hpp"

namespace {

using Outline = std::vector<Corner>;

double grid(double v) {
    return std::round(v * 16.0) / 16.0;
}

// A random T, inverted T or I (n % 3 = 0, 1, 2) on the grid, mirrored on
// request, with a bar near the top face and one near the bottom face in the
// middle of the web.
SectionFile random_section(std::mt19937& rng, int n, bool mirror) {
    const auto U = [&rng](double a, double b) {
        return grid(std::uniform_real_distribution<double>(a, b)(rng));
    };
    const torsion_test::GeneratedShape g = torsion_test::generated_shape(U, n);
    // The web's middle near the top face (z = 0) and near the bottom face; the
    // lean shifts the web's far end, which is the top of an inverted T.
    const double top = 0.5 * g.web + (n % 3 == 1 ? g.lean : 0.0);
    const double bottom = 0.5 * g.web + (n % 3 == 1 ? 0.0 : g.lean);
    const double sign = mirror ? -1.0 : 1.0;
    SectionFile s{"Lage", {}, {}, {}};
    s.bars = {{sign * grid(top), 0.0625, 25}, {sign * grid(bottom), g.depth - 0.0625, 28}};
    if (mirror) {
        for (auto it = g.outline.rbegin(); it != g.outline.rend(); ++it) {
            s.outline.push_back({-it->y, it->z});
        }
    } else {
        for (const torsion_test::Pt& c : g.outline) s.outline.push_back({c.y, c.z});
    }
    return s;
}

int count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) {
        ++n;
    }
    return n;
}

// The part constants of every torsion block, in the order printed.
std::vector<double> part_constants(const std::string& erg) {
    std::vector<double> v;
    for (std::size_t p = erg.find("TW1  ="); p != std::string::npos;
         p = erg.find("TW1  =", p + 1)) {
        const std::string line = erg.substr(p, erg.find('\n', p) - p);
        for (const char* label : {"TW1  =", "TW2  =", "TW3  ="}) {
            const std::size_t q = line.find(label);
            v.push_back(q == std::string::npos ? std::nan("") : std::stod(line.substr(q + 6)));
        }
    }
    return v;
}

struct Outcome {
    std::string erg;
    std::vector<double> TW;
};

Outcome run(const SectionFile& s, double dy, double dz, const std::vector<Load>& loads) {
    Dialogue d;
    d.write("t.TVN", torsion_file(s, loads, dy, dz));
    std::vector<std::string> answers = {"", "", "t", "", ""};
    for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
    d.run(answers, [](AnalysisState&) {});
    Outcome o;
    o.erg = d.read("t.ERG");
    o.TW = part_constants(o.erg);
    return o;
}

// The number of random sections a sweep runs: `fallback`, or as many as the
// environment variable TORSION_POSITION_SECTIONS asks for a longer run.
int sections_to_run(int fallback) {
    const char* n = std::getenv("TORSION_POSITION_SECTIONS");
    return n != nullptr ? std::atoi(n) : fallback;
}

}  // namespace

// Random T, inverted-T and I sections with their mirror images, under a
// compression and moments in eight directions, at the origin and moved to
// four places up to 8 km out: the same torsion reports, the same number of
// torsion blocks, and each part constant within 0.5 % of the one at the origin
// (a part below a ten-thousandth of its block's sum within that share).
TEST(TorsionPosition, FarOutAsAtTheOrigin) {
    const int sections = sections_to_run(12);
    std::mt19937 rng(2718u);
    const double moves[][2] = {{3000, 7000}, {-3000, -7000}, {7000, -5000}, {-5000, 3000}};
    int blocks = 0;
    for (int n = 0; n < sections; ++n) {
        const SectionFile s = random_section(rng, n, n % 2 == 1);
        std::vector<Load> loads;
        for (int i = 0; i < 8; ++i) {
            const double a = 2.0 * M_PI * (i + 0.1) / 8.0;
            loads.push_back({0.3 * std::cos(a), 0.1 * std::sin(a), -1.0});
        }
        const Outcome at = run(s, 0.0, 0.0, loads);
        blocks += static_cast<int>(at.TW.size() / 3);
        const double(&move)[2] = moves[n % 4];
        SCOPED_TRACE("section " + std::to_string(n) + " moved by " + std::to_string(move[0]) +
                     ", " + std::to_string(move[1]));
        const Outcome far = run(s, move[0], move[1], loads);
        for (const char* report : {"NICHT MÖGLICH", "Abbruch", "KEINE Berechnung", "neg.",
                                   "UNTERGURTANTEIL", "TORSION NICHT BERECHNET"}) {
            EXPECT_EQ(count(far.erg, report), count(at.erg, report)) << report;
        }
        EXPECT_EQ(far.TW.size(), at.TW.size());
        if (far.TW.size() != at.TW.size()) continue;
        for (std::size_t b = 0; b + 2 < at.TW.size(); b += 3) {
            const double sum = at.TW[b] + at.TW[b + 1] + at.TW[b + 2];
            for (std::size_t k = b; k < b + 3; ++k) {
                EXPECT_NEAR(far.TW[k], at.TW[k], std::max(0.005 * at.TW[k], 1e-4 * sum))
                    << "block " << b / 3 << " part " << k - b + 1;
            }
        }
    }
    EXPECT_GT(blocks, 10 * sections);
}

// A T deck whose left flange is haunched (1.375 m sloping from 0.3125 to
// 0.1875 m, the right one 3.1875 x 0.1875 m) and an edge beam with a haunch
// on its inner side, in twenty load directions all round without normal
// force, at the origin and 8.6 km out: no compressed piece is printed as a
// rectangle of no size, a load case without torsion values of a pass says so,
// and the values far out are those at the origin.
TEST(TorsionPosition, DeckAndEdgeBeamKeepEveryPieceAllRound) {
    struct Case {
        const char* name;
        Outline outline;
        std::vector<Bar> bars;
        double M;
    };
    const Case cases[] = {
        {"T deck",
         {{0, 1.1875},
          {0, 0.3125},
          {-1.375, 0.1875},
          {-1.375, 0},
          {3.5625, 0},
          {3.5625, 0.1875},
          {0.375, 0.1875},
          {0.375, 1.1875}},
         {{0.125, 1.125, 25}, {0.25, 1.125, 25}, {-1.25, 0.0625, 16}, {3.4375, 0.0625, 16}},
         0.1},
        {"edge beam",
         {{0, 1.1875},
          {0, 0.1875},
          {-1.8125, 0.1875},
          {-1.8125, 0},
          {0.5, 0},
          {0.5, 0.1875},
          {0.375, 0.25},
          {0.375, 1.1875}},
         {{0.125, 1.125, 25}, {0.25, 1.125, 25}, {-1.6875, 0.0625, 16}, {0.375, 0.0625, 16}},
         0.08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionFile s{"Lage", c.outline, c.bars, {}};
        std::vector<Load> loads;
        for (int i = 0; i < 20; ++i) {
            const double a = 2.0 * M_PI * i / 20.0;
            loads.push_back({c.M * std::cos(a), c.M * std::sin(a), 0.0});
        }
        const Outcome at = run(s, 0.0, 0.0, loads);
        const Outcome far = run(s, 5000.0, 7000.0, loads);
        for (const Outcome* o : {&at, &far}) {
            EXPECT_EQ(count(o->erg, "B/D = 0.000 / 0.000"), 0);
            // Each load case (from its section values on): the uncracked
            // section and two passes of the compressed body, or a report for
            // the pass that ends its torsion.
            const std::string start = "QUERSCHNITTSWERTE DES BETONS OHNE BEWEHRUNG";
            std::size_t a = o->erg.find(start);
            for (std::size_t i = 0; i < loads.size(); ++i) {
                ASSERT_NE(a, std::string::npos);
                const std::size_t b = o->erg.find(start, a + 1);
                const std::string lc = o->erg.substr(a, b == std::string::npos ? b : b - a);
                a = b;
                const int blocks = count(lc, "TW1  =");
                const int reports = count(lc, "NICHT MÖGLICH") + count(lc, "Abbruch");
                EXPECT_TRUE(blocks == 3 || (blocks >= 1 && reports == 1))
                    << "load case " << i << ": " << blocks << " blocks, " << reports << " reports";
            }
        }
        EXPECT_EQ(count(far.erg, "NICHT MÖGLICH"), count(at.erg, "NICHT MÖGLICH"));
        ASSERT_EQ(far.TW.size(), at.TW.size());
        for (std::size_t k = 0; k < at.TW.size(); ++k) {
            EXPECT_NEAR(far.TW[k], at.TW[k], 0.005 * at.TW[k]) << "value " << k;
        }
    }
}

namespace {

// The deformation state a load case prints, from its heading to the line of
// its angles; empty when it prints none.
std::string deformation_state(const std::string& lc) {
    const std::size_t a = lc.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND");
    if (a == std::string::npos) return {};
    const std::size_t beta = lc.find("BETA =", a);
    if (beta == std::string::npos) return {};
    return lc.substr(a, lc.find('\n', beta) - a);
}

// Whether two printed deformation states differ only in the last printed digit
// of their numbers: the same text around the numbers, and each number within
// one unit of the last place printed of the other.
bool differ_in_last_digits(const std::string& a, const std::string& b) {
    // The numbers of a text ([-+]?digits[.digits][E[-+]digits]), each with the
    // unit of its last place, and the text with each number replaced by '#'.
    // (Scanned by hand: the regular-expression library trips the compiler's
    // uninitialised-use warning in the sanitizer build.)
    const auto numbers = [](const std::string& t, std::string& text) {
        std::vector<std::pair<double, double>> v;  // value, unit of its last place
        const auto digit = [&t](std::size_t k) {
            return k < t.size() && std::isdigit(static_cast<unsigned char>(t[k])) != 0;
        };
        const auto digits_end = [&](std::size_t k) {
            while (digit(k)) ++k;
            return k;
        };
        text.clear();
        std::size_t i = 0;
        while (i < t.size()) {
            const bool sign = (t[i] == '-' || t[i] == '+') && digit(i + 1);
            if (!sign && !digit(i)) {
                text += t[i++];
                continue;
            }
            std::size_t k = digits_end(sign ? i + 1 : i);
            int places = 0, exponent = 0;
            if (k < t.size() && t[k] == '.' && digit(k + 1)) {
                const std::size_t f = digits_end(k + 1);
                places = static_cast<int>(f - k - 1);
                k = f;
            }
            if (k + 1 < t.size() && t[k] == 'E' && (t[k + 1] == '-' || t[k + 1] == '+') &&
                digit(k + 2)) {
                const std::size_t f = digits_end(k + 2);
                exponent = std::stoi(t.substr(k + 1, f - k - 1));
                k = f;
            }
            v.emplace_back(std::stod(t.substr(i, k - i)), std::pow(10.0, exponent - places));
            text += '#';
            i = k;
        }
        return v;
    };
    std::string ta, tb;
    const auto na = numbers(a, ta), nb = numbers(b, tb);
    if (ta != tb || na.size() != nb.size()) return false;
    for (std::size_t i = 0; i < na.size(); ++i) {
        if (std::fabs(na[i].first - nb[i].first) > 1.01 * std::max(na[i].second, nb[i].second)) {
            return false;
        }
    }
    return true;
}

// The text of every load case, in order.
std::vector<std::string> load_cases(const std::string& erg) {
    std::vector<std::string> v;
    const std::string head = "ÄUSSERE BELASTUNG My,Mz,N - Lastfall ";
    for (std::size_t p = erg.find(head); p != std::string::npos;) {
        const std::size_t q = erg.find(head, p + 1);
        v.push_back(erg.substr(p, q == std::string::npos ? q : q - p));
        p = q;
    }
    return v;
}

// The number after `label` on the text's first line holding it, NaN without.
double number_after(const std::string& text, const std::string& label) {
    const std::size_t p = text.find(label);
    if (p == std::string::npos) return std::nan("");
    return std::stod(text.substr(p + label.size(), 14));
}

// A part of a part table: its value as printed (the rectangle's TW, or the mean
// of the two estimates) and whether it prints a rectangle of no size.
double printed_part(const std::string& part, bool& empty_rectangle) {
    empty_rectangle = part.find("B/D = 0.000 / 0.000") != std::string::npos;
    const double tw = number_after(part, "TORSIONSWIDERSTAND TW =");
    if (!std::isnan(tw)) return tw;
    const double tws = number_after(part, "TWS =");
    const double twm = number_after(part, "TWM =");
    return std::isnan(tws) || std::isnan(twm) ? 0.0 : 0.5 * (tws + twm);
}

// Checks every part table of a result file: the parts it prints add up to the
// total it prints, and to TW1 + TW2 + TW3 of the stiffness block that
// follows it; no part with a value is printed as a rectangle of no size.
// Returns the number of tables.
int check_part_tables(const std::string& erg) {
    const std::string potential = "\n           TORSIONSWIDERSTAND NACH DER POTENTIALTHEORIE\n";
    const std::string rectangle = "\n             TORSIONSWIDERSTAND MIT DER RECHTECKFORMEL\n";
    const auto next_table = [&](std::size_t from) {
        return std::min(erg.find(potential, from), erg.find(rectangle, from));
    };
    int tables = 0;
    for (std::size_t p = next_table(0); p != std::string::npos;) {
        const std::size_t block = erg.find("TW1  =", p);
        const std::size_t next = next_table(p + 1);
        const std::size_t end = std::min(block, next);
        const std::string t = erg.substr(p, end == std::string::npos ? end : end - p);
        p = next;
        // A body reported as not computable prints no parts.
        if (t.find("NICHT MÖGLICH") != std::string::npos || block == std::string::npos ||
            block > next) {
            continue;
        }
        ++tables;
        const std::string line = erg.substr(block, erg.find('\n', block) - block);
        const double counted = number_after(line, "TW1  =") + number_after(line, "TW2  =") +
                               number_after(line, "TW3  =");
        // The table in its parts: the leading part (or the body), the web, the
        // secondary flange unless it is left out.
        std::vector<std::string> parts;
        std::size_t a = 0;
        for (const char* head : {"ANTEIL DES STEGES", "ANTEIL DES UNTERFLANSCHES",
                                 "ANTEIL DES OBERFLANSCHES", "TORSIONSWIDERSTAND DES GESAMT"}) {
            const std::size_t b = t.find(head);
            if (b == std::string::npos) continue;
            parts.push_back(t.substr(a, b - a));
            a = b;
        }
        parts.push_back(t.substr(a));
        double sum = 0.0;
        for (const std::string& part : parts) {
            if (part.find("TORSIONSWIDERSTAND DES GESAMT") == 0) continue;
            if (part.find("unberücksichtigt") != std::string::npos) continue;
            bool empty = false;
            const double v = printed_part(part, empty);
            EXPECT_FALSE(empty && v != 0.0) << part;
            sum += v;
        }
        EXPECT_NEAR(sum, counted, 2e-5 * counted + 1e-12) << t << line;
        const double total = number_after(t, "TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW =");
        if (!std::isnan(total)) {
            EXPECT_NEAR(sum, total, 2e-5 * total + 1e-12) << t;
        }
    }
    return tables;
}

// A random inverted T (n % 3 = 1), T or I with corners and bars typed to three
// decimals, mirrored on request.
SectionFile typed_section(std::mt19937& rng, int n, bool mirror) {
    const auto U = [&rng](double a, double b) {
        return std::round(std::uniform_real_distribution<double>(a, b)(rng) * 1000.0) / 1000.0;
    };
    const torsion_test::GeneratedShape g = torsion_test::generated_shape(U, n);
    const double top = 0.5 * g.web + (n % 3 == 1 ? g.lean : 0.0);
    const double bottom = 0.5 * g.web + (n % 3 == 1 ? 0.0 : g.lean);
    const double sign = mirror ? -1.0 : 1.0;
    const auto r3 = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    SectionFile s{"Lage", {}, {}, {}};
    s.bars = {{sign * r3(top), 0.062, 25}, {sign * r3(bottom), r3(g.depth - 0.062), 28}};
    if (mirror) {
        for (auto it = g.outline.rbegin(); it != g.outline.rend(); ++it) {
            s.outline.push_back({-it->y, it->z});
        }
    } else {
        for (const torsion_test::Pt& c : g.outline) s.outline.push_back({c.y, c.z});
    }
    return s;
}

// The section as stored when typed at (dy, dz), moved back by (dy - back,
// dz - back) in double precision: the same single-precision corners near the
// origin, exactly.
SectionFile stored_moved_back(const SectionFile& s, double dy, double dz, double back) {
    const auto stored = [](double v) {
        return static_cast<double>(static_cast<float>(std::stod(f10(v))));
    };
    SectionFile m = s;
    for (Corner& c : m.outline) {
        c.y = stored(c.y + dy) - (dy - back);
        c.z = stored(c.z + dz) - (dz - back);
    }
    for (Bar& b : m.bars) {
        b.y = stored(b.y + dy) - (dy - back);
        b.z = stored(b.z + dz) - (dz - back);
    }
    return m;
}

}  // namespace

// Random inverted-T, T and I sections with corners typed to three decimals (not
// stored exactly far out), each typed far out and run again as the same stored
// corners moved back near the origin, under loads all round. Every part table
// prints parts adding up to its total and to the parts that count. Where a load
// case prints the same deformation state line for line at both places, its
// torsion reports are the same and every part constant agrees within 0.5 %;
// where the state differs in its digits, the change of the split is measured.
TEST(TorsionPosition, OneStateOneTorsionForTypedCorners) {
    const int sections = sections_to_run(18);
    std::mt19937 rng(8661u);
    const double places[][2] = {{7000, 7000}, {-3000, 5000}, {6000, -2000}};
    int same_states = 0, other_states = 0, tables = 0;
    // The widest change of a block's sum of parts where the states differ in
    // their last printed digits only, and where they differ by more.
    double widest = 0.0, widest_other = 0.0;
    int last_digit_states = 0;
    std::vector<int> failing;
    // Sections of the long run that once differed, run also in the short one:
    // 1828 and 2276, inverted Ts whose state at one place leaves a tension zone
    // narrower than the rounding, which the clipping merges away.
    const std::vector<int> traced = {1828, 2276};
    const int last = std::max(sections, traced.back() + 1);
    for (int n = 0; n < last; ++n) {
        // Two inverted Ts for each T and I.
        const int kind = n % 2 == 0 ? 3 * (n / 2) + 1 : 3 * (n / 2) + (n / 2) % 2 * 2;
        const SectionFile s = typed_section(rng, kind, n % 4 >= 2);
        const double depth = s.bars[1].z;
        std::vector<Load> loads;
        for (int i = 0; i < 12; ++i) {
            const double a = 2.0 * M_PI * (i + 0.3) / 12.0;
            const double M = (i % 2 == 0 ? 0.15 : 0.35) * depth;
            loads.push_back({M * std::cos(a), 0.5 * M * std::sin(a), i % 3 == 0 ? -0.5 : -1.0});
        }
        const double(&place)[2] = places[n % 3];
        if (n >= sections && std::find(traced.begin(), traced.end(), n) == traced.end()) continue;
        SCOPED_TRACE("section " + std::to_string(n) + " kind " + std::to_string(kind % 3) + " at " +
                     std::to_string(place[0]) + ", " + std::to_string(place[1]));
        Dialogue far, back;
        far.write("t.TVN", torsion_file(s, loads, place[0], place[1]));
        back.write("t.TVN",
                   torsion_file(stored_moved_back(s, place[0], place[1], 5.0), loads, 0.0, 0.0, 8));
        std::vector<std::string> answers = {"", "", "t", "", ""};
        for (std::size_t i = 0; i < loads.size() + 2; ++i) answers.push_back("");
        far.run(answers, [](AnalysisState&) {});
        back.run(answers, [](AnalysisState&) {});
        const std::string ef = far.read("t.ERG"), eb = back.read("t.ERG");
        tables += check_part_tables(ef) + check_part_tables(eb);
        const std::vector<std::string> lf = load_cases(ef), lb = load_cases(eb);
        // A section that fails is listed and the run goes on with the next one,
        // so that a long run names every section that differs.
        const auto failures = [] {
            return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        };
        const int failed_before = failures();
        EXPECT_EQ(lf.size(), lb.size());
        for (std::size_t i = 0; i < lf.size() && i < lb.size(); ++i) {
            const std::string state = deformation_state(lf[i]);
            const std::vector<double> tf = part_constants(lf[i]), tb = part_constants(lb[i]);
            if (state.empty() || state != deformation_state(lb[i])) {
                ++other_states;
                // How far the split moves with the state's last digits.
                const bool last_digits =
                    !state.empty() && differ_in_last_digits(state, deformation_state(lb[i]));
                last_digit_states += last_digits ? 1 : 0;
                double& w = last_digits ? widest : widest_other;
                if (tf.size() == tb.size()) {
                    for (std::size_t b = 0; b + 2 < tf.size(); b += 3) {
                        const double x = tf[b] + tf[b + 1] + tf[b + 2];
                        const double y = tb[b] + tb[b + 1] + tb[b + 2];
                        if (y > 0.0) w = std::max(w, std::fabs(x / y - 1.0));
                    }
                }
                continue;
            }
            ++same_states;
            SCOPED_TRACE("load case " + std::to_string(i));
            for (const char* report : {"NICHT MÖGLICH", "Abbruch", "KEINE Berechnung",
                                       "UNTERGURTANTEIL", "FEHLERHAFT", "NUMERISCH UNGENAU"}) {
                EXPECT_EQ(count(lf[i], report), count(lb[i], report)) << report;
            }
            EXPECT_EQ(tf.size(), tb.size());
            if (tf.size() != tb.size()) continue;
            for (std::size_t b = 0; b + 2 < tb.size(); b += 3) {
                const double sum = tb[b] + tb[b + 1] + tb[b + 2];
                for (std::size_t k = b; k < b + 3; ++k) {
                    EXPECT_NEAR(tf[k], tb[k], std::max(0.005 * tb[k], 1e-4 * sum))
                        << "block " << b / 3 << " part " << k - b + 1;
                }
            }
        }
        if (failures() != failed_before) failing.push_back(n);
    }
    std::string listed;
    for (const int n : failing) listed += " " + std::to_string(n);
    if (!failing.empty()) std::printf("[ measured ] sections that differ:%s\n", listed.c_str());
    std::printf(
        "[ measured ] %d load cases with one state at both places, %d with states that "
        "differ (%d in their last printed digits only); the sums of parts differ by at most "
        "%.3g %% where the states differ in their last digits, %.3g %% where by more; %d part "
        "tables\n",
        same_states, other_states, last_digit_states, 100.0 * widest, 100.0 * widest_other,
        tables);
    EXPECT_GT(same_states, 5 * sections);
    EXPECT_GT(tables, 20 * sections);
}
