// Torsion of the compressed body by parts through the whole program: the part
// table of flanged sections names the sides of the rectangle it prints, and an
// outline with a repeated corner is computed as the polygon it really is.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogue_harness.hpp"
#include "tests/analysis/torsion/fd_torsion.hpp"

namespace {

// Answers in file output: settings, name, two plot pauses, one pause per load
// case, no screen load case, no further example.
std::vector<std::string> file_answers(const std::string& name, int load_cases) {
    std::vector<std::string> a = {"", "", name, "", ""};
    for (int i = 0; i < load_cases; ++i) a.push_back("");
    a.insert(a.end(), {"", ""});
    return a;
}

// The text of the result file from the load case's heading on.
std::string load_case(const std::string& erg, int n) {
    const std::size_t p = erg.find("ÄUSSERE BELASTUNG My,Mz,N - Lastfall " + std::to_string(n));
    return p == std::string::npos ? std::string() : erg.substr(p);
}

// St. Venant constant of a solid rectangle by its series, in double precision.
double rectangle_constant(double a, double b) {
    const double pi = 3.14159265358979;
    const double lo = std::min(a, b), hi = std::max(a, b);
    double sum = 0.0;
    for (int n = 1; n <= 50; n += 2) sum += std::tanh(n * pi * hi / (2 * lo)) / std::pow(n, 5);
    return hi * lo * lo * lo * (1.0 / 3.0 - 64.0 * lo / (std::pow(pi, 5) * hi) * sum);
}

// The number printed after a label in the text, or NaN when the label is absent.
double value_after(const std::string& text, const std::string& label) {
    const std::size_t p = text.find(label);
    if (p == std::string::npos) return std::nan("");
    return std::stod(text.substr(p + label.size(), 13));
}

}  // namespace

// torsion_i_section.TVN: I section, top flange 0.8 x 0.15, web 0.2 wide, bottom
// flange 0.5 x 0.2, height 1.0; My 300 kN m compresses the top flange to
// z 0.137, a full-width rectangle that leads the part table.
TEST(TorsionParts, PartTableOfALeadingFlangeRectangleNamesItsSides) {
    Dialogue d;
    d.put("torsion_i_section.TVN", "i.TVN");
    EXPECT_EQ(d.run(file_answers("i", 1)), 0);
    const std::string lc = load_case(d.read("i.ERG"), 0);
    ASSERT_FALSE(lc.empty());
    EXPECT_NE(lc.find("       KOORDINATEN DES BETONDRUCKKÖRPERS    ANTEIL  OBERFLANSCH\n"),
              std::string::npos);
    // B is the flange width 0.8, D the depth of the compressed zone.
    EXPECT_NE(lc.find("                                        RECHTECK  B/D = 0.800 / 0.137\n"),
              std::string::npos);
    // The rectangle formula for 0.8 x 0.137; the depth comes from the strain
    // plane, so the last printed digit may follow its rounding.
    const std::size_t flange = lc.find("RECHTECK  B/D = 0.800 / 0.137");
    ASSERT_NE(flange, std::string::npos);
    EXPECT_NEAR(value_after(lc.substr(flange), "TORSIONSWIDERSTAND TW ="), 6.09219e-4, 2e-9);
    EXPECT_EQ(lc.find("B/D = 0.000 / 0.000"), std::string::npos);
}

// The same I section hogging (My -150): the body lies in the bottom flange and
// leads the table as the bottom flange; the reversed I (the narrow flange on
// top, torsion_reversed_i.TVN) hogging and sagging. No table row prints sides
// of a part that has none.
TEST(TorsionParts, PartTableOfTheBottomFlangeAndOfTheReversedI) {
    {
        std::vector<std::string> lines = Dialogue::lines_of("torsion_i_section.TVN");
        lines.back() = "     -150.        0.        0.";
        Dialogue d;
        d.write("i.TVN", lines);
        EXPECT_EQ(d.run(file_answers("i", 1)), 0);
        const std::string lc = load_case(d.read("i.ERG"), 0);
        ASSERT_FALSE(lc.empty());
        EXPECT_NE(lc.find("ANTEIL  UNTERFLANSCH"), std::string::npos);
        EXPECT_NE(lc.find("           4       0.250       1.000         4    0.250    1.000\n"),
                  std::string::npos);
        EXPECT_EQ(lc.find("B/D = 0.000"), std::string::npos);
    }
    {
        Dialogue d;
        d.put("torsion_reversed_i.TVN", "r.TVN");
        EXPECT_EQ(d.run(file_answers("r", 2)), 0);
        const std::string erg = d.read("r.ERG");
        const std::string lc0 = load_case(erg, 0);
        const std::string lc1 = load_case(erg, 1);
        ASSERT_FALSE(lc1.empty());
        const std::string first = lc0.substr(0, lc0.size() - lc1.size());
        EXPECT_NE(first.find("ANTEIL  UNTERFLANSCH"), std::string::npos);
        EXPECT_EQ(first.find("B/D = 0.000"), std::string::npos);
        // Sagging: the narrow top flange (0.5 wide) leads as a rectangle.
        EXPECT_NE(lc1.find("ANTEIL  OBERFLANSCH"), std::string::npos);
        EXPECT_NE(
            lc1.find("                                        RECHTECK  B/D = 0.500 / 0.169\n"),
            std::string::npos);
        EXPECT_EQ(lc1.find("B/D = 0.000"), std::string::npos);
    }
}

// repeated_corner.TVN: the first corner of a four-corner outline given twice,
// (0, 0), (0, 0), (0.3, 0), (0.3, 0.5): a triangle. It is computed as the
// triangle it is, which has no torsion values, and its load case is reported.
TEST(TorsionParts, RepeatedCornerIsOneCorner) {
    Dialogue d;
    d.put("repeated_corner.TVN", "t.TVN");
    EXPECT_EQ(d.run(file_answers("t", 1)), 0);
    const std::string erg = d.read("t.ERG");
    EXPECT_EQ(erg.find("NaN"), std::string::npos);
    EXPECT_EQ(erg.find("DEFEKTE MATRIXZEILE"), std::string::npos);
    EXPECT_EQ(erg.find("Abbruch"), std::string::npos);
    EXPECT_NE(erg.find("           KEINE Berechnung der Torsionswerte durchgeführt. <***"),
              std::string::npos);
    EXPECT_FALSE(load_case(erg, 0).empty());
    EXPECT_EQ(d.state().dims.NB, 3);
}

// torsion_inverted_t.TVN: inverted T, flange 1.0 x 0.15 at the bottom, web 0.3
// wide; three hogging load cases. The first two cut the web level just above
// the flange and keep their results; the third, inclined, is cut at the flange
// top: the flange part is the body below it, the web part the wedge above it.
TEST(TorsionParts, InvertedTBodyIsCutAtTheFlangeTop) {
    Dialogue d;
    d.put("torsion_inverted_t.TVN", "v.TVN");
    EXPECT_EQ(d.run(file_answers("v", 3)), 0);
    const std::string erg = d.read("v.ERG");
    const std::string lc1 = load_case(erg, 1);
    const std::string lc2 = load_case(erg, 2);
    ASSERT_FALSE(lc2.empty());
    const std::string lc0 = load_case(erg, 0).substr(0, load_case(erg, 0).size() - lc1.size());
    EXPECT_NE(lc0.find("TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW =  1.02024E-03"),
              std::string::npos);
    EXPECT_NE(lc1.find("TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW =  1.02043E-03"),
              std::string::npos);
    // Flange: the body's corners below the flange top, with the point where the
    // axis reaches the flange top, y = -0.5 + 0.65 * 0.064/0.105 = -0.104.
    EXPECT_NE(lc2.find("           2      -0.500       0.714         2   -0.500    0.714\n"
                       "           3       0.150       0.609         3   -0.104    0.650\n"
                       "           4       0.150       0.650         4    0.150    0.650\n"
                       "           5       0.500       0.650         5    0.500    0.650\n"
                       "           6       0.500       0.800         6    0.500    0.800\n"),
              std::string::npos);
    EXPECT_EQ(lc2.find("NUMERISCH UNGENAU"), std::string::npos);
    EXPECT_EQ(lc2.find("NICHT MÖGLICH"), std::string::npos);
    // Web: the wedge above the flange top, 0.254 long and 0.041 deep, too
    // slender for the collocation: it takes the thin-walled constant whole,
    // within 10 % of the finite-difference solution of the wedge.
    EXPECT_NE(lc2.find("      ANTEIL DES STEGES\n\n"
                       "           1      -0.104       0.650\n"
                       "           2       0.150       0.609\n"
                       "           3       0.150       0.650\n"),
              std::string::npos);
    const std::size_t web = lc2.find("ANTEIL DES STEGES");
    const double tws = value_after(lc2.substr(web), "TWS =");
    const double twm = value_after(lc2.substr(web), "TWM =");
    EXPECT_EQ(tws, twm);
    const double fd =
        torsion_test::fd_torsion_constant({{-0.104, 0.650}, {0.150, 0.609}, {0.150, 0.650}});
    EXPECT_NEAR(tws, fd, 0.10 * fd);
}

// torsion_strip_cut_away.TVN: rectangle 0.4 x 0.8 with concrete partial factors
// 0.05 / 0.02; the cracked body of the second load case is a slender triangle
// (0.4 wide, 0.054 deep) that the collocation cannot resolve. It takes the
// thin-walled constant, within 10 % of the finite-difference solution of the
// triangle, and the load case its torsion values.
TEST(TorsionParts, SlenderTriangleTakesTheThinWalledConstant) {
    Dialogue d;
    d.put("torsion_strip_cut_away.TVN", "s.TVN");
    EXPECT_EQ(d.run(file_answers("s", 2)), 0);
    const std::string erg = d.read("s.ERG");
    const std::string lc1 = load_case(erg, 1);
    ASSERT_FALSE(lc1.empty());
    EXPECT_EQ(erg.find("NaN"), std::string::npos);
    EXPECT_EQ(erg.find("DEFEKTE MATRIXZEILE"), std::string::npos);
    EXPECT_EQ(erg.find("FEHLERHAFT"), std::string::npos);
    EXPECT_EQ(erg.find("NICHT MÖGLICH"), std::string::npos);
    // The whole section, computed in the first load case: the rectangle's constant.
    const std::string lc0 = load_case(erg, 0).substr(0, load_case(erg, 0).size() - lc1.size());
    const double tw = value_after(lc0, "TW1  =");
    EXPECT_NEAR(tw, rectangle_constant(0.4, 0.8), 1e-5 * rectangle_constant(0.4, 0.8));
    const double body = value_after(lc1, "TW1  =");
    const double fd = torsion_test::fd_torsion_constant({{-0.2, 0.0}, {0.2, 0.0}, {0.2, 0.054}});
    EXPECT_NEAR(body, fd, 0.10 * fd);
}

// torsion_inverted_t_web_through_flange.TVN: inverted T, web 0.3 x 0.35 on a
// flange 0.6 x 0.25; the inclined axis leaves the section at the web's left
// side and enters it again on the flange top, so the compressed body is the web
// above the axis and a small triangle of the flange at its left end, joined
// along the axis. Each piece is valued on its own and held as the part it lies
// in: the web piece as the web, the triangle as the bottom flange, both within
// 2 % of their finite-difference constants, with no notice that the body
// cannot be computed, and the stiffness is the sum of the two parts'.
TEST(TorsionParts, PiecesOfTheBodyJoinedAlongTheAxisAreValuedEachOnItsOwn) {
    Dialogue d;
    d.put("torsion_inverted_t_web_through_flange.TVN", "u.TVN");
    EXPECT_EQ(d.run(file_answers("u", 1)), 0);
    const std::string erg = d.read("u.ERG");
    EXPECT_EQ(erg.find("NaN"), std::string::npos);
    EXPECT_EQ(erg.find("DEFEKTE MATRIXZEILE"), std::string::npos);
    EXPECT_EQ(erg.find("NICHT MÖGLICH"), std::string::npos);
    const std::string lc = load_case(erg, 0);
    ASSERT_FALSE(lc.empty());
    // The uncracked section before it: web and flange rectangles.
    const std::string whole = erg.substr(0, erg.size() - lc.size());
    EXPECT_NEAR(value_after(whole, "TW2  ="), rectangle_constant(0.3, 0.35),
                1e-5 * rectangle_constant(0.3, 0.35));
    EXPECT_NEAR(value_after(whole, "TW3  ="), rectangle_constant(0.6, 0.25),
                1e-5 * rectangle_constant(0.6, 0.25));
    // The pieces of the body: the web above the axis from (0.35, 0.339) to
    // (0.65, 0.152), and the flange triangle up to (0.332, 0.35).
    const double web = torsion_test::fd_torsion_constant(
        {{0.35, 0.3394}, {0.35, 0.0}, {0.65, 0.0}, {0.65, 0.1522}}, 40);
    const double tip =
        torsion_test::fd_torsion_constant({{0.2, 0.4329}, {0.2, 0.35}, {0.3318, 0.35}}, 40);
    const double tw2 = value_after(lc, "TW2  =");
    const double tw3 = value_after(lc, "TW3  =");
    EXPECT_NEAR(tw2, web, 0.02 * web);
    EXPECT_EQ(value_after(lc, "TW1  ="), 0.0);
    EXPECT_NEAR(tw3, tip, 0.02 * tip);
    // GID = Gtan2 * TW2 + Gtan3 * TW3.
    const double gid = value_after(lc, "TORSIONSSTEIFIGKEIT GID =");
    EXPECT_NEAR(gid, value_after(lc, "Gtan2 =") * tw2 + value_after(lc, "Gtan3 =") * tw3,
                1e-4 * gid);
}

// t_wall_in_tension.TVN: a T wall (flange 3.0 x 0.25, web 0.25 wide, 2.25 deep,
// 44 d12, C35/45) with torsion reports. Load case 0, N +1.169 MN (about half
// the tensile capacity) with a small moment at 28.125 degrees, has its whole
// section in tension: no compressed body, so its torsion cannot be computed.
// Load case 1 bends the wall with N = 0 and gets the torsion values it gets
// alone in its data file.
TEST(TorsionParts, ALoadCaseWithoutCompressedBodyHasNoTorsionAndTheNextLoadCaseFollows) {
    const std::vector<std::string> lines = Dialogue::lines_of("t_wall_in_tension.TVN");
    Dialogue d;
    d.write("t.TVN", lines);
    EXPECT_EQ(d.run(file_answers("t", 2)), 0);
    EXPECT_FALSE(d.has("Interner Programmfehler")) << d.out();
    const std::string erg = d.read("t.ERG");
    // Load case 0 ends where the section values of load case 1 begin.
    const std::string from0 = load_case(erg, 0);
    const std::string first = from0.substr(0, from0.find("QUERSCHNITTSWERTE DES BETONS"));
    const std::string second = load_case(erg, 1);
    ASSERT_FALSE(second.empty()) << d.out();
    // The deformation state of load case 0 is printed: no concrete force.
    EXPECT_NE(first.find("Fc=   0.000000 MN       Fs=  1.169000 MN"), std::string::npos) << first;
    // Its concrete edge is stretched (eps_c2 > 0): cracked, it carries no stress.
    EXPECT_NE(first.find("VERZERRUNGEN eps_c2=  8.45"), std::string::npos) << first;
    EXPECT_NE(first.find("BETONRANDSPANNUNG  =   0.000 MN/m^2\n"), std::string::npos) << first;
    EXPECT_NE(first.find("           TORSIONSWIDERSTAND NACH DER POTENTIALTHEORIE\n"
                         "           --------------------------------------------\n\n\n"
                         "                 KOORDINATEN DES BETONDRUCKKÖRPERS\n\n"
                         "                              yD          zD\n\n\n\n"
                         "                   ** BERECHNUNG NICHT MÖGLICH **\n"),
              std::string::npos)
        << first;
    EXPECT_EQ(first.find("Torsionssteifigkeiten und Schubmittelpunkt"), std::string::npos);
    EXPECT_EQ(second.find("BERECHNUNG NICHT MÖGLICH"), std::string::npos);

    // Load case 1 alone: the same torsion block, nothing left behind by load case 0.
    std::vector<std::string> alone(lines.begin(), lines.end() - 4);
    alone.insert(alone.end(), lines.end() - 2, lines.end());
    Dialogue a;
    a.write("t.TVN", alone);
    EXPECT_EQ(a.run(file_answers("t", 1)), 0);
    const std::string only = load_case(a.read("t.ERG"), 0);
    const auto torsion = [](const std::string& lc) {
        const std::size_t p = lc.find("Torsionssteifigkeiten und Schubmittelpunkt");
        return p == std::string::npos ? std::string() : lc.substr(p, 1200);
    };
    ASSERT_FALSE(torsion(second).empty()) << second;
    EXPECT_EQ(torsion(second), torsion(only));
    EXPECT_GT(value_after(second, "ST. VENANT'SCHE TORSIONSSTEIFIGKEIT GID ="), 0.0);
}

// torsion_states/invt_thin_flange.TVN: inverted T, web 0.3 x 0.95, flange 2.4 x 0.12
// thinning to 0.1 on the right; in load case 5 the neutral axis cuts the web's
// top corner off and enters the flange again on its right: a web triangle and a
// piece of the flange joined along the axis. The flange piece is held and
// printed as the bottom flange with its corners and value (within 2 % of its
// finite-difference constant), the triangle as the web; the table's parts add
// up to its total, and no part is a rectangle of no size.
TEST(TorsionParts, InvertedTFlangePieceIsPrintedAsTheBottomFlange) {
    Dialogue d;
    d.put("torsion_states/invt_thin_flange.TVN", "f.TVN");
    EXPECT_EQ(d.run(file_answers("f", 6)), 0);
    const std::string lc = load_case(d.read("f.ERG"), 5);
    ASSERT_FALSE(lc.empty());
    EXPECT_EQ(lc.find("B/D = 0.000 / 0.000"), std::string::npos);
    EXPECT_NE(lc.find("       KOORDINATEN DES BETONDRUCKKÖRPERS    ANTEIL  UNTERFLANSCH\n"
                      "                    yD          zD                 yD       zD\n"
                      "           1      -0.147       0.000         1    0.713    0.974\n"
                      "           2       0.150       0.000         2    1.300    1.000\n"
                      "           3       0.150       0.337         3    1.300    1.100\n"
                      "           4       0.713       0.974         4    0.824    1.100\n"),
              std::string::npos)
        << lc;
    const double piece = torsion_test::fd_torsion_constant(
        {{0.7128, 0.9745}, {1.3, 1.0}, {1.3, 1.1}, {0.8238, 1.1}}, 40);
    const double tws = value_after(lc, "TWS =");
    const double twm = value_after(lc, "TWM =");
    EXPECT_NEAR(0.5 * (tws + twm), piece, 0.02 * piece);
    const std::size_t web = lc.find("ANTEIL DES STEGES");
    ASSERT_NE(web, std::string::npos);
    const double web_tw =
        0.5 * (value_after(lc.substr(web), "TWS =") + value_after(lc.substr(web), "TWM ="));
    EXPECT_NEAR(value_after(lc, "TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW ="),
                0.5 * (tws + twm) + web_tw, 2e-5 * (tws + twm));
    EXPECT_NEAR(value_after(lc, "TW3  ="), 0.5 * (tws + twm), 2e-5 * tws);
    EXPECT_NEAR(value_after(lc, "TW2  ="), web_tw, 2e-5 * web_tw);
    EXPECT_EQ(value_after(lc, "TW1  ="), 0.0);
}

// torsion_states/invt_far.TVN and invt_back.TVN: one inverted T, its corners
// typed 7 km out and the same stored corners moved back 8 m out. Load case 4
// prints the same deformation state at both places; its crossing points differ
// there in their last bit, on the level of the flange top. The body lies in
// the flange at both places: one torsion value, the body's.
TEST(TorsionParts, InvertedTOneStateOneTorsionFarOutAndMovedBack) {
    std::string lc[2];
    const char* files[2] = {"torsion_states/invt_far.TVN", "torsion_states/invt_back.TVN"};
    for (int i = 0; i < 2; ++i) {
        Dialogue d;
        d.put(files[i], "p.TVN");
        EXPECT_EQ(d.run(file_answers("p", 5)), 0);
        lc[i] = load_case(d.read("p.ERG"), 4);
        ASSERT_FALSE(lc[i].empty());
    }
    const auto state = [](const std::string& t) {
        const std::size_t a = t.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND");
        return t.substr(a, t.find("QUERSCHNITTSWERTE MIT", a) - a);
    };
    ASSERT_EQ(state(lc[0]), state(lc[1]));
    for (const char* label : {"TW1  =", "TW2  =", "TW3  ="}) {
        EXPECT_NEAR(value_after(lc[0], label), value_after(lc[1], label),
                    1e-4 * value_after(lc[1], "TW1  ="))
            << label;
    }
    EXPECT_NEAR(value_after(lc[1], "TW1  ="), 1.5063e-2, 2e-6);
    EXPECT_EQ(value_after(lc[1], "TW2  ="), 0.0);
}

namespace {

// Every "TWS =" value printed in the text.
std::vector<double> printed_estimates(const std::string& text) {
    std::vector<double> v;
    for (std::size_t p = text.find("TWS ="); p != std::string::npos;
         p = text.find("TWS =", p + 1)) {
        v.push_back(std::stod(text.substr(p + 5, 13)));
    }
    return v;
}

// The text of the load case's cracked pass, from its deformation state on.
std::string cracked_pass(const std::string& lc) {
    const std::size_t a = lc.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND");
    return a == std::string::npos ? std::string() : lc.substr(a);
}

// The strains and angles of the deformation state as printed.
std::string printed_state(const std::string& lc) {
    const std::size_t a = lc.find("ERGEBNISSE FÜR VERFORMUNGSZUSTAND");
    if (a == std::string::npos) return std::string();
    const std::string state = lc.substr(a, lc.find("QUERSCHNITTSWERTE MIT", a) - a);
    std::string kept;
    for (const char* label : {"VERZERRUNGEN", "BETA ="}) {
        const std::size_t p = state.find(label);
        if (p != std::string::npos) kept += state.substr(p, state.find('\n', p) - p) + "\n";
    }
    return kept;
}

}  // namespace

// torsion_states/t_web_trimmed_to_nothing.TVN: T, flange 0.817 x 0.104, web
// 0.269 x 2.43; the axis runs steeply from the flange top down to the web's
// foot, so the web below the flange is a triangle whose trims step across its
// width without a solution. The last trim reached the whole width and left a
// web of four corners on one line, valued at 1e-18 and counted beside the
// flange piece (0.03 of the body's finite-element constant). No trim reaches
// the width now: the body is reported, and no part without area is printed.
TEST(TorsionParts, WebTrimmedToItsWidthIsReportedNotValued) {
    Dialogue d;
    d.put("torsion_states/t_web_trimmed_to_nothing.TVN", "w.TVN");
    EXPECT_EQ(d.run(file_answers("w", 1)), 0);
    const std::string cracked = cracked_pass(load_case(d.read("w.ERG"), 0));
    ASSERT_FALSE(cracked.empty());
    EXPECT_NE(cracked.find("                   ** BERECHNUNG NICHT MÖGLICH **"), std::string::npos);
    for (const double tws : printed_estimates(cracked)) EXPECT_GT(tws, 1e-9);
    EXPECT_EQ(cracked.find("ANTEIL DES STEGES"), std::string::npos);
    EXPECT_EQ(cracked.find("TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS"), std::string::npos);
}

// torsion_states/t_state_without_torsion.TVN: T, flange 2.104 x 0.179, web 0.311
// x 2.4. The load case's axis is steep and cuts the flange's right tip off: the
// body is the tip, (1.722, 0) (2.104, 0) (2.104, 0.179) (1.701, 0.179), handed
// to the split as lying on the lower side. Its first side runs along the
// flange top; read as the lower end of a web it was a rectangle of no height,
// every part 0 and the pass printed nothing after its deformation state. The
// tip is valued now, within 0.85 to 1.10 of its finite-difference constant.
TEST(TorsionParts, FlangeTipOnTheFarSideOfASteepAxisIsValued) {
    Dialogue d;
    d.put("torsion_states/t_state_without_torsion.TVN", "s.TVN");
    EXPECT_EQ(d.run(file_answers("s", 1)), 0);
    const std::string cracked = cracked_pass(load_case(d.read("s.ERG"), 0));
    ASSERT_FALSE(cracked.empty());
    EXPECT_EQ(cracked.find("NICHT MÖGLICH"), std::string::npos);
    const double tip = torsion_test::fd_torsion_constant(
        {{1.7223, 0.0}, {2.104, 0.0}, {2.104, 0.179}, {1.7007, 0.179}}, 30);
    const double tw = value_after(cracked, "TW1  =") + value_after(cracked, "TW2  =") +
                      value_after(cracked, "TW3  =");
    EXPECT_GT(tw, 0.85 * tip);
    EXPECT_LT(tw, 1.10 * tip);
    EXPECT_GT(value_after(cracked, "ST. VENANT'SCHE TORSIONSSTEIFIGKEIT GID ="), 0.0);
}

// torsion_states/invt_flange_piece_heading.TVN: inverted T, web 0.49 wide with
// its left side leaning, flange top sloping from 2.090 at the web's left to
// 2.144 at its right. The axis leaves the web's right side at z 2.112 and cuts
// the right flange tip off: the flange piece (0.333, 2.144) (0.656, 2.144)
// (0.656, 2.262) and the web above it. The web holds no flange concrete, but was
// cut at the flange's level 2.090 and its sliver held as the bottom flange; the
// flange piece went to the top flange, printed as "ANTEIL DES OBERFLANSCHES"
// with strains 0. The web is one part now and the flange piece the bottom
// flange, each within 0.85 to 1.10 of its finite-difference constant, and the
// parts add up to the total.
TEST(TorsionParts, FlangePieceBesideAWebIsPrintedAsTheBottomFlange) {
    Dialogue d;
    d.put("torsion_states/invt_flange_piece_heading.TVN", "h.TVN");
    EXPECT_EQ(d.run(file_answers("h", 1)), 0);
    const std::string cracked = cracked_pass(load_case(d.read("h.ERG"), 0));
    ASSERT_FALSE(cracked.empty());
    EXPECT_EQ(cracked.find("NICHT MÖGLICH"), std::string::npos);
    EXPECT_EQ(cracked.find("OBERFLANSCH"), std::string::npos);
    EXPECT_NE(cracked.find("       KOORDINATEN DES BETONDRUCKKÖRPERS    ANTEIL  UNTERFLANSCH\n"
                           "                    yD          zD                 yD       zD\n"
                           "           1      -0.148       1.969         1    0.333    2.144\n"
                           "           2      -0.245       0.000         2    0.656    2.144\n"
                           "           3       0.245       0.000         3    0.656    2.262\n"),
              std::string::npos)
        << cracked;
    const double piece =
        torsion_test::fd_torsion_constant({{0.3330, 2.144}, {0.656, 2.144}, {0.656, 2.2618}}, 40);
    const double web = torsion_test::fd_torsion_constant(
        {{-0.1478, 1.9688}, {-0.245, 0.0}, {0.245, 0.0}, {0.245, 2.1120}}, 16);
    const double tw2 = value_after(cracked, "TW2  ="), tw3 = value_after(cracked, "TW3  =");
    EXPECT_EQ(value_after(cracked, "TW1  ="), 0.0);
    EXPECT_GT(tw3, 0.85 * piece);
    EXPECT_LT(tw3, 1.10 * piece);
    EXPECT_GT(tw2, 0.85 * web);
    EXPECT_LT(tw2, 1.10 * web);
    EXPECT_NEAR(value_after(cracked, "TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW ="), tw2 + tw3,
                2e-5 * tw2);
    // The flange piece is compressed: its edge strains are not both 0.
    EXPECT_TRUE(value_after(cracked, "RO3  =") != 0.0 || value_after(cracked, "RU3  =") != 0.0);
}

// torsion_states/i_far.TVN, i_back.TVN and i_origin.TVN: one I section (bottom
// flange 2.04 x 0.07, web 0.19 x 1.52, haunched top flange 3.96 wide) typed
// 7.6 / 8.8 km out, the same stored corners moved back, and the typed corners
// at the origin. Far out and moved back the load case prints the same strains
// and angles of its deformation state; its body runs from the bottom flange's lower left corner
// to a crossing point on the flange's underside beside the web, so the edge
// back to the first corner is level there, at one place exactly, at the other
// by a last digit. It was split at one place and reported at the other; both
// value the body whole now, within 0.85 to 1.10 of its finite-element constant
// 2.485e-2. At the origin the state differs in its fourth digit and the
// crossing point lies 2 mm beside the web's face: a bottom-flange piece, the
// web and the top flange, whose parts add up to their total.
TEST(TorsionParts, IOneStateOneTorsionFarOutAndMovedBack) {
    const char* files[3] = {"torsion_states/i_far.TVN", "torsion_states/i_back.TVN",
                            "torsion_states/i_origin.TVN"};
    std::string lc[3];
    for (int i = 0; i < 3; ++i) {
        Dialogue d;
        d.put(files[i], "p.TVN");
        EXPECT_EQ(d.run(file_answers("p", 1)), 0);
        lc[i] = cracked_pass(load_case(d.read("p.ERG"), 0));
        ASSERT_FALSE(lc[i].empty());
        EXPECT_EQ(lc[i].find("NICHT MÖGLICH"), std::string::npos) << files[i];
    }
    ASSERT_FALSE(printed_state(lc[0]).empty());
    ASSERT_EQ(printed_state(lc[0]), printed_state(lc[1]));
    const double body = 2.485e-2;
    for (const char* label : {"TW1  =", "TW2  =", "TW3  ="}) {
        EXPECT_NEAR(value_after(lc[0], label), value_after(lc[1], label), 5e-3 * body) << label;
    }
    EXPECT_GT(value_after(lc[1], "TW1  ="), 0.85 * body);
    EXPECT_LT(value_after(lc[1], "TW1  ="), 1.10 * body);
    const double sum =
        value_after(lc[2], "TW1  =") + value_after(lc[2], "TW2  =") + value_after(lc[2], "TW3  =");
    EXPECT_NEAR(value_after(lc[2], "TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW ="), sum,
                1e-4 * sum);
    EXPECT_GT(value_after(lc[2], "TW3  ="), 0.0);
}
