// Torsion of the compressed body by parts through the whole program: the part
// table of flanged sections names the sides of the rectangle it prints, and an
// outline with a repeated corner is computed as the polygon it really is.
#include <string>
#include <vector>

#include "dialogue_harness.hpp"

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
    EXPECT_NE(lc.find("TORSIONSWIDERSTAND TW = 6.09218E-04 (BEIWERT*B*D^3)"), std::string::npos);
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
    EXPECT_NE(lc0.find("TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW =  1.02026E-03"),
              std::string::npos);
    EXPECT_NE(lc1.find("TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW =  1.02044E-03"),
              std::string::npos);
    // Flange: the body's corners below the flange top, with the point where the
    // axis reaches the flange top, y = -0.5 + 0.65 * 0.067/0.1075 = -0.095.
    EXPECT_NE(lc2.find("           2      -0.500       0.717         2   -0.500    0.717\n"
                       "           3       0.150       0.610         3   -0.095    0.650\n"
                       "           4       0.150       0.650         4    0.150    0.650\n"
                       "           5       0.500       0.650         5    0.500    0.650\n"
                       "           6       0.500       0.800         6    0.500    0.800\n"),
              std::string::npos);
    EXPECT_EQ(lc2.find("NUMERISCH UNGENAU"), std::string::npos);
    EXPECT_EQ(lc2.find("NICHT MÖGLICH"), std::string::npos);
    // Web: the wedge above the flange top, its sharp tip cut off 0.01 m wide.
    EXPECT_NE(lc2.find("      ANTEIL DES STEGES\n\n"
                       "           1      -0.085       0.648\n"
                       "           2       0.150       0.610\n"
                       "           3       0.150       0.650\n"
                       "           4      -0.085       0.650\n"),
              std::string::npos);
}
