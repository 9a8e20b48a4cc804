// Torsion result tables: the layout chosen per section type, the body in one
// piece, the placement of a leading flange's results beside the body corners,
// the note on a small secondary flange and the closing shear-centre line.
#include "analysis/torsion/result_tables.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "torsion_harness.hpp"

using torsion_test::contains;
using torsion_test::count_containing;
using torsion_test::Harness;

namespace {

// Builds the expected left margins, so the column in each expected line reads as a number; sp(45)
// puts the text at column 45, counted from 0. A negative n would turn into a huge size in the
// cast.
std::string sp(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

using Lines = std::vector<std::string>;

// Half-open range from..to. A range past the end gives an empty list instead of reading outside
// the vector, so output that is too short fails the comparison. An empty result also equals an
// empty expectation, so a caller expecting no lines needs a separate check on the size.
Lines slice(const Lines& l, std::size_t from, std::size_t to) {
    if (to > l.size() || from > to) return {};
    return Lines(l.begin() + static_cast<long>(from), l.begin() + static_cast<long>(to));
}

// Body corners (y, z) handed to the torsion calculation.
void body(AnalysisState& s, const std::vector<std::pair<float, float>>& c) {
    // The record arrays are indexed from 1. Only the coordinates are stored here; the number of
    // corners is not, so each test passes it to the table routine itself.
    int i = 1;
    for (const auto& p : c) {
        s.aldi.X0(i) = p.first;
        s.aldi.Y0(i) = p.second;
        ++i;
    }
}

// A top flange of 4 corners as part 1, solved by potential theory.
void top_flange(AnalysisState& s) {
    // Fills both the TOWE values of part 1 and TOST.TW(1). The nonzero TWS(1) is what gives the
    // potential-theory form of the table; a test that wants the rectangle form sets TWS(1) and
    // TWM(1) back to zero and fills slot 5 with B and D.
    rec::ALDI& a = s.aldi;
    const float y[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    const float z[4] = {0.2f, 0.0f, 0.0f, 0.2f};
    for (int i = 1; i <= 4; ++i) {
        a.XZ1(i) = y[i - 1];
        a.YZ1(i) = z[i - 1];
    }
    s.towe.ZN(1) = 4.0f;
    s.towe.XMM(1) = 0.5f;
    s.towe.YMM(1) = 0.1f;
    // Differs from TWM(1) in its digits, so the tests can tell the TWS line from the TWM line.
    // TW(1) equals TWM(1), and the line for the whole section then shows 1.20000E-03.
    s.towe.TWS(1) = 1.23456e-3f;
    s.towe.TWM(1) = 1.2e-3f;
    s.tost.TW(1) = 1.2e-3f;
}

// Body corners 1..10 at y = 0.1 i, z = 0.2.
void ten_body_corners(AnalysisState& s) {
    // Every corner has its own y, so a printed row shows which corner it came from: corner 7
    // prints 0.700. The largest y is 1.000, which keeps these rows clear of the 7.000 and 8.000
    // markers used for the layouts.
    body(s, {{0.1f, 0.2f},
             {0.2f, 0.2f},
             {0.3f, 0.2f},
             {0.4f, 0.2f},
             {0.5f, 0.2f},
             {0.6f, 0.2f},
             {0.7f, 0.2f},
             {0.8f, 0.2f},
             {0.9f, 0.2f},
             {1.0f, 0.2f}});
}

}  // namespace

TEST(ResultTables, LayoutChosenBySectionType) {
    // One row per section type. NB0 is also stored as KOTO.NN, while ND0, LUMK and KTO go straight
    // into the call. ZN2 and ZN3 are the corner counts of parts 2 and 3, where zero means the part
    // is not there. A null marker means that none of the four markers may appear.
    struct Case {
        const char* name;
        int NB0, ND0, LUMK, KTO, KOPFST;
        float ZN2;
        const char* marker;  // a line only the expected layout writes
        bool closing;
        float ZN3 = 0.0f;
    };
    const int NND = 5;
    // Several rows differ in one input only, which shows what decides. With 8 and 4 corners, ZN2 =
    // 4 prints the web polygon and ZN2 = 0 the computed body. With KOPFST = 1, ZN3 = 6 leads with
    // the bottom flange and ZN3 = 0 falls back to the computed body. For 12 corners, either KTO =
    // 1 or LUMK = -1 moves the lead from the top flange to the bottom one.
    const std::vector<Case> cases = {
        {"rectangle", 4, 4, 0, 0, 0, 0.0f, "    7.000", false},
        {"reversed web end of a T", 8, 4, 0, 0, 0, 4.0f, "    8.000", true},
        {"T cut in its flange", 8, 4, 0, 0, 0, 0.0f, "    7.000", true},
        {"T", 8, 6, 0, 0, 0, 0.0f, "ANTEIL  OBERFLANSCH", true},
        {"inverted T", 8, 6, 0, 0, 1, 0.0f, "ANTEIL  UNTERFLANSCH", true, 6.0f},
        // Held whole as part 1: no bottom-flange part to lead.
        {"inverted T body in the flange alone", 8, 6, 0, 0, 1, 0.0f, "    7.000", true},
        {"I", 12, 6, 0, 0, 0, 0.0f, "ANTEIL  OBERFLANSCH", true},
        {"I handed over reversed", 12, 6, 0, 1, 0, 0.0f, "ANTEIL  UNTERFLANSCH", true},
        {"I compressed below", 12, 6, -1, 0, 0, 0.0f, "ANTEIL  UNTERFLANSCH", true},
        {"other outline", 10, 6, 0, 0, 0, 0.0f, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        AnalysisState& s = h.s();
        s.koto.NN = c.NB0;
        s.koto.KOPFST = c.KOPFST;
        ten_body_corners(s);
        // The computed body (XT) and the web polygon (XZ2) are told apart by y.
        s.koto.NND = NND;
        for (int i = 1; i <= NND; ++i) s.koto.XT(i) = 7.0f;
        s.towe.ZN(2) = c.ZN2;
        s.towe.ZN(3) = c.ZN3;
        for (int i = 1; i <= 4; ++i) s.aldi.XZ2(i) = 8.0f;
        s.tost.TWS = 1e-3f;  // potential-theory form of the body
        s.tost.XM = 0.5f;
        // Printed with four decimals, so 0.129972 has to come out as 0.1300 in the closing line.
        s.tost.YM = 0.129972f;
        s.einaus.KSU = 0;
        TWMEQ_WR(s, c.LUMK, c.NB0, c.ND0, c.KTO);
        const Lines l = h.screen_lines();
        const std::vector<std::string> markers = {"    7.000", "    8.000", "ANTEIL  OBERFLANSCH",
                                                  "ANTEIL  UNTERFLANSCH"};
        // Each marker is tested for presence and for absence, so a layout that prints the right
        // block and a second one as well also fails.
        for (const std::string& m : markers) {
            EXPECT_EQ(contains(l, m), c.marker != nullptr && m == c.marker) << m;
        }
        const std::string closing =
            "      SCHUBMITTELPUNKT DES GESAMTQUERSCHNITTS  yM/zM = 0.5000 / 0.1300";
        EXPECT_EQ(contains(l, closing), c.closing);
        // For the rectangle the closing line must be absent; for the other rows it must also be
        // the last line written, with nothing after it.
        if (c.closing) {
            EXPECT_EQ(l.back(), closing);
        }
        // Every line written is counted.
        EXPECT_EQ(s.einaus.KSU, static_cast<int>(l.size()));
    }
}

TEST(ResultTables, BodyInOnePieceByTheRectangleFormula) {
    Harness h;
    AnalysisState& s = h.s();
    // The body handed over is 0.2 deep and the computed one below is 0.3 deep, so swapping the two
    // corner lists in the table would show.
    body(s, {{0.0f, 0.2f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.2f}});
    rec::KOTO& k = s.koto;
    k.NND = 4;
    // NND stays 4, so slot 5 must not be printed as a corner. It holds B = 1.0 and D = 0.3 and
    // comes out in the line RECHTECK  B/D = 1.000 / 0.300.
    const float y[5] = {0.0f, 0.0f, 1.0f, 1.0f, 1.0f};  // slot 5: B and D
    const float z[5] = {0.3f, 0.0f, 0.0f, 0.3f, 0.3f};
    for (int i = 1; i <= 5; ++i) {
        k.XT(i) = y[i - 1];
        k.YT(i) = z[i - 1];
    }
    s.tost.XME = 0.5f;
    s.tost.YME = 0.15f;
    s.tost.TW(1) = 6.3e-3f;
    // Starting from 10 shows that the routine adds its lines to the running count and does not
    // reset it.
    s.einaus.KSU = 10;
    TWM_WR(s, 0, 4);
    const Lines want = {
        "",
        "",
        sp(13) + "TORSIONSWIDERSTAND MIT DER RECHTECKFORMEL",
        sp(13) + std::string(41, '-'),
        "",
        sp(17) + "KOORDINATEN DES BETONDRUCKKÖRPERS",
        sp(30) + "yD" + sp(10) + "zD",
        "                     1       0.000       0.200",
        "                     2       0.000       0.000",
        "                     3       1.000       0.000",
        "                     4       1.000       0.200",
        "",
        "",
        sp(20) + "BERECHNETER BETONDRUCKKÖRPER",
        sp(30) + "yD" + sp(10) + "zD",
        "                     1       0.000       0.300",
        "                     2       0.000       0.000",
        "                     3       1.000       0.000",
        "                     4       1.000       0.300",
        "",
        sp(16) + "RECHTECK  B/D = 1.000 / 0.300",
        sp(6) + "SCHUBMITTELPUNKT  yM/zM = 0.5000 / 0.1500",
        sp(8) + "TORSIONSWIDERSTAND TW =  6.30000E-03 (BEIWERT*B*D^3)",
    };
    EXPECT_EQ(h.screen_lines(), want);
    EXPECT_EQ(s.einaus.KSU, 10 + static_cast<int>(want.size()));
}

TEST(ResultTables, EmptyCornerListGivesOneEmptyLine) {
    Harness h;
    AnalysisState& s = h.s();
    s.koto.NND = 0;
    // A nonzero TWS selects the potential-theory ending, which has a blank line, the shear centre,
    // TWS and TWM: the last 4 lines in the sum below.
    s.tost.TWS = 2e-3f;
    s.tost.TWM = 2e-3f;
    TWM_WR(s, 0, 0);
    const Lines l = h.screen_lines();
    // Header 7 lines, the empty body list, heading 4 lines, the empty computed list.
    ASSERT_EQ(l.size(), 7u + 1u + 4u + 1u + 4u);
    // Indices follow from the sum above: 0 to 6 are the header, 7 the empty body list, 8 to 11 the
    // second heading, 12 the empty computed list and 13 a blank, so the results stand at 14 to 16.
    EXPECT_EQ(l[7], "");
    EXPECT_EQ(l[12], "");
    EXPECT_EQ(l[14], sp(13) + "SCHUBMITTELPUNKT  yM/zM = 0.0000 / 0.0000");
    EXPECT_EQ(l[15], sp(13) + "TORSIONSWIDERSTAND  TWS =  2.00000E-03");
    EXPECT_EQ(l[16], sp(33) + "TWM =  2.00000E-03");
}

TEST(ResultTables, LeadingFlangeResultsBesideTheBodyCorners) {
    const std::string r5 = "           5       0.500       0.200";
    const std::string r6 = "           6       0.600       0.200";
    const std::string r7 = "           7       0.700       0.200";
    const std::string r8 = "           8       0.800       0.200";
    const std::string r9 = "           9       0.900       0.200";
    const std::string r10 = "          10       1.000       0.200";
    const std::string S1 = "SCHUBMITTELPUNKT";
    const std::string S2 = "yM/zM = 0.5000 / 0.1000";
    const std::string S3 = "TORSIONSWIDERSTAND";
    const std::string S4 = "TWS =  1.23456E-03";
    const std::string S5 = "TWM =  1.20000E-03";
    // R is the number of body corners beyond the flange's four. Those rows leave free space on the
    // right, and the five result texts S1 to S5 go there where a row exists, or on lines of their
    // own.
    struct Case {
        int R;
        Lines lines;
    };
    // Texts keep their column whether or not a row stands beside them. A corner row is 36
    // characters wide, so 9 more spaces put S1 at column 45 and 7 more put S2 at 43, the same as
    // sp(45) and sp(43). S1 starts beside corner 6, never beside corner 5. S3 always has its own
    // line; with R = 5 it therefore stands between corners 8 and 9.
    const std::vector<Case> cases = {
        {0, {"", sp(45) + S1, sp(43) + S2, sp(45) + S3, sp(45) + S4, sp(45) + S5}},
        {1, {r5, "", sp(45) + S1, sp(43) + S2, sp(45) + S3, sp(45) + S4, sp(45) + S5}},
        {2, {r5, r6 + sp(9) + S1, sp(43) + S2, "", sp(45) + S3, sp(45) + S4, sp(45) + S5}},
        {3, {r5, r6 + sp(9) + S1, r7 + sp(7) + S2, sp(45) + S3, sp(45) + S4, sp(45) + S5}},
        {4, {r5, r6 + sp(9) + S1, r7 + sp(7) + S2, r8, sp(45) + S3, sp(45) + S4, sp(45) + S5}},
        {5, {r5, r6 + sp(9) + S1, r7 + sp(7) + S2, r8, sp(45) + S3, r9 + sp(9) + S4, sp(45) + S5}},
        {6,
         {r5, r6 + sp(9) + S1, r7 + sp(7) + S2, r8, sp(45) + S3, r9 + sp(9) + S4,
          r10 + sp(9) + S5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("R = " + std::to_string(c.R));
        Harness h;
        AnalysisState& s = h.s();
        s.koto.NN = 8;
        ten_body_corners(s);
        top_flange(s);
        s.einaus.KSU = 0;
        // Ten corners are stored, but only the first 4 + R may be printed; the last argument sets
        // the limit.
        TWM_WR(s, 1, 4 + c.R);
        const Lines l = h.screen_lines();
        const Lines head = {
            "",
            "",
            sp(11) + "TORSIONSWIDERSTAND NACH DER POTENTIALTHEORIE",
            sp(11) + std::string(44, '-'),
            "",
            sp(7) + "KOORDINATEN DES BETONDRUCKKÖRPERS    ANTEIL  OBERFLANSCH",
            sp(20) + "yD" + sp(10) + "zD" + sp(17) + "yD" + sp(7) + "zD",
            "           1       0.100       0.200         1    0.000    0.200",
            "           2       0.200       0.200         2    0.000    0.000",
            "           3       0.300       0.200         3    1.000    0.000",
            "           4       0.400       0.200         4    1.000    0.200",
        };
        EXPECT_EQ(slice(l, 0, head.size()), head);
        EXPECT_EQ(slice(l, head.size(), head.size() + c.lines.size()), c.lines);
        // Nothing else but the total line follows (no web, no second flange).
        const Lines total = {
            "", "", sp(6) + "TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW =  1.20000E-03"};
        // Compared up to the end of the output, so an extra line fails as well. ZN(2) and ZN(3)
        // were not set, and the total is TW(1) alone.
        EXPECT_EQ(slice(l, head.size() + c.lines.size(), l.size()), total);
        // Every line written is counted.
        EXPECT_EQ(s.einaus.KSU, static_cast<int>(l.size()));
    }
}

TEST(ResultTables, SixOrMoreRowsCountTheirLines) {
    Harness h;
    AnalysisState& s = h.s();
    s.koto.NN = 8;
    ten_body_corners(s);
    top_flange(s);
    s.einaus.KSU = 0;
    TWM_WR(s, 1, 10);  // R = 6
    EXPECT_EQ(s.einaus.KSU, static_cast<int>(h.screen_lines().size()));
    // The leading flange's values are left in TOST.
    EXPECT_FLOAT_EQ(s.tost.XME, 0.5f);
    EXPECT_FLOAT_EQ(s.tost.YME, 0.1f);
    EXPECT_FLOAT_EQ(s.tost.TWS, 1.23456e-3f);
    EXPECT_FLOAT_EQ(s.tost.TWM, 1.2e-3f);
}

TEST(ResultTables, LeadingFlangeByTheRectangleFormula) {
    Harness h;
    AnalysisState& s = h.s();
    s.koto.NN = 8;
    ten_body_corners(s);
    top_flange(s);
    // Zero estimates switch part 1 to the rectangle form, which takes B and D from slot 5 and the
    // resistance from TW(1).
    s.towe.TWS(1) = 0.0f;
    s.towe.TWM(1) = 0.0f;
    s.aldi.XZ1(5) = 1.0f;  // B
    s.aldi.YZ1(5) = 0.2f;  // D
    s.tost.TW(1) = 2.29e-3f;
    s.einaus.KSU = 0;
    TWM_WR(s, 1, 4);  // R = 0
    const Lines l = h.screen_lines();
    const Lines want = {
        "",
        sp(40) + "RECHTECK  B/D = 1.000 / 0.200",
        sp(30) + "SCHUBMITTELPUNKT  yM/zM = 0.5000 / 0.1000",
        sp(30) + "TORSIONSWIDERSTAND TW = 2.29000E-03 (BEIWERT*B*D^3)",
        "",
        "",
        sp(6) + "TORSIONSWIDERSTAND DES GESAMTQUERSCHNITTS  TW =  2.29000E-03",
    };
    // The first 11 lines are the 7 header lines and the 4 rows that pair body and flange corners.
    // With R = 0 no further body row follows, so the flange results begin at index 11.
    EXPECT_EQ(slice(l, 11, l.size()), want);
    EXPECT_EQ(s.einaus.KSU, static_cast<int>(l.size()));
}

TEST(ResultTables, WebSecondFlangeAndTheNoteOnItsShare) {
    struct Case {
        const char* name;
        float VTWG, VTWS, TW3;
        Lines note;
    };
    const std::string n9 =
        "      Torsionswiderstand beträgt 9.00% des Oberflanschs, bzw.  5.00% des Stegs.";
    // VTWG and VTWS are fractions and print as percentages, 0.09 as 9.00%. The note depends on
    // VTWG being below 0.1: in the last row it is exactly 0.1 and the note is gone, although VTWS
    // is still 0.05. The second sentence comes only when TW(3) is zero.
    const std::vector<Case> cases = {
        {"share below ten per cent", 0.09f, 0.05f, 1e-5f, {n9}},
        {"share left out", 0.09f, 0.05f, 0.0f, {n9, "      Er bleibt deshalb unberücksichtigt."}},
        {"ten per cent", 0.1f, 0.05f, 1e-5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        AnalysisState& s = h.s();
        s.koto.NN = 12;
        ten_body_corners(s);
        top_flange(s);
        rec::ALDI& a = s.aldi;
        rec::TOWE& w = s.towe;
        // Web by potential theory, bottom flange by the rectangle formula.
        const float wy[4] = {0.4f, 0.4f, 0.6f, 0.6f};
        const float wz[4] = {0.8f, 0.2f, 0.2f, 0.8f};
        for (int i = 1; i <= 4; ++i) {
            a.XZ2(i) = wy[i - 1];
            a.YZ2(i) = wz[i - 1];
            a.XZ3(i) = wy[i - 1];
            a.YZ3(i) = wz[i - 1] + 0.6f;
        }
        // Slot 5 gives B and D of the bottom flange. TWS(3) is not set, so this part takes the
        // rectangle form while the web, with TWS(2) nonzero, takes the other one in the same
        // table.
        a.XZ3(5) = 0.2f;
        a.YZ3(5) = 0.6f;
        w.ZN(2) = 4.0f;
        w.ZN(3) = 4.0f;
        w.XMM(2) = 0.5f;
        w.YMM(2) = 0.5f;
        w.TWS(2) = 3.1e-3f;
        w.TWM(2) = 3.0e-3f;
        w.XMM(3) = 0.5f;
        w.YMM(3) = 1.1f;
        s.tost.TW(2) = 3.05e-3f;
        s.tost.TW(3) = c.TW3;
        w.VTWG = c.VTWG;
        w.VTWS = c.VTWS;
        s.einaus.KSU = 0;
        TWM_WR(s, 1, 4);
        const Lines l = h.screen_lines();
        // After the header, pair rows and 6 placement lines: web, second flange.
        const Lines blocks = {
            "",
            sp(6) + "ANTEIL DES STEGES",
            "",
            "           1       0.400       0.800",
            "           2       0.400       0.200",
            "           3       0.600       0.200",
            "           4       0.600       0.800",
            "",
            sp(6) + "SCHUBMITTELPUNKT  yM/zM = 0.5000 / 0.5000",
            sp(6) + "TORSIONSWIDERSTAND  TWS =  3.10000E-03",
            sp(26) + "TWM =  3.00000E-03",
            "",
            "",
            sp(6) + "ANTEIL DES UNTERFLANSCHES",
            "",
            "           1       0.400       1.400",
            "           2       0.400       0.800",
            "           3       0.600       0.800",
            "           4       0.600       1.400",
            "",
            sp(16) + "RECHTECK  B/D = 0.200 / 0.600",
            sp(6) + "SCHUBMITTELPUNKT  yM/zM = 0.5000 / 1.1000",
        };
        // 17 is 7 header lines, 4 pair rows and 6 placement lines for R = 0.
        EXPECT_EQ(slice(l, 17, 17 + blocks.size()), blocks);
        // The skipped line shows TW(3), which differs between the cases, so it is not part of the
        // common block. The block has 22 lines, which puts the note at index 17 + 22 + 1 = 40.
        const std::size_t at = 17 + blocks.size() + 1;  // after the resistance line
        EXPECT_EQ(slice(l, at, at + c.note.size()), c.note);
        // The 3 lines are two blanks and the total. This check is what proves that no note was
        // written in the ten per cent case, since the comparison above then sets two empty lists
        // against each other.
        EXPECT_EQ(l.size(), at + c.note.size() + 3);
        EXPECT_EQ(s.einaus.KSU, static_cast<int>(l.size()));
    }
}

TEST(ResultTables, RectangularWebOfATEndsTheTable) {
    Harness h;
    AnalysisState& s = h.s();
    s.koto.NN = 8;
    ten_body_corners(s);
    top_flange(s);
    s.aldi.XZ2(5) = 0.3f;
    s.aldi.YZ2(5) = 0.6f;
    s.towe.ZN(2) = 4.0f;
    s.towe.ZN(3) = 4.0f;  // left over; a T has no second flange
    // Zero lies below the ten per cent limit, so the note would appear if the leftover part 3 were
    // treated as a second flange.
    s.towe.VTWG = 0.0f;
    TWM_WR(s, 1, 4);
    const Lines l = h.screen_lines();
    EXPECT_EQ(count_containing(l, "ANTEIL DES UNTERFLANSCHES"), 0);
    EXPECT_EQ(count_containing(l, "Torsionswiderstand beträgt"), 0);
    EXPECT_TRUE(contains(l, sp(16) + "RECHTECK  B/D = 0.300 / 0.600"));
}

// A body held as the web alone (layout 2) is printed with the web's own
// values, whatever the solver computed last: an inverted T whose thin bottom
// flange was tried by potential theory (its estimates left in TOST) and whose
// web 0.82 x 0.40 took the rectangle formula prints the web's rectangle and
// its TW; a web solved by potential theory prints its own estimates and shear
// centre, not those of a flange solved after it.
TEST(ResultTables, BodyHeldAsTheWebPrintsTheWebsOwnValues) {
    struct Case {
        bool potential;  // the web solved by potential theory
        Lines expected;
    };
    const Case cases[] = {
        {false,
         {sp(13) + "TORSIONSWIDERSTAND MIT DER RECHTECKFORMEL",
          sp(16) + "RECHTECK  B/D = 0.820 / 0.400",
          sp(6) + "SCHUBMITTELPUNKT  yM/zM = 0.4100 / 0.5000",
          sp(8) + "TORSIONSWIDERSTAND TW =  1.21323E-02 (BEIWERT*B*D^3)"}},
        {true,
         {sp(11) + "TORSIONSWIDERSTAND NACH DER POTENTIALTHEORIE",
          sp(13) + "SCHUBMITTELPUNKT  yM/zM = 0.4100 / 0.5000",
          sp(13) + "TORSIONSWIDERSTAND  TWS =  1.20000E-02", sp(33) + "TWM =  1.21000E-02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.potential ? "potential theory" : "rectangle");
        Harness h;
        AnalysisState& s = h.s();
        s.koto.NN = 8;
        s.koto.KOPFST = 1;
        body(s, {{0.0f, 0.7f}, {0.0f, 0.3f}, {0.82f, 0.3f}, {0.82f, 0.7f}});
        const float y[4] = {0.0f, 0.0f, 0.82f, 0.82f};
        const float z[4] = {0.7f, 0.3f, 0.3f, 0.7f};
        for (int i = 1; i <= 4; ++i) {
            s.aldi.XZ2(i) = y[i - 1];
            s.aldi.YZ2(i) = z[i - 1];
        }
        s.aldi.XZ2(5) = 0.82f;
        s.aldi.YZ2(5) = 0.4f;
        s.towe.ZN(2) = 4.0f;
        s.towe.XMM(2) = 0.41f;
        s.towe.YMM(2) = 0.5f;
        // The web's own TWS(2) has to choose the form. TOST.TWS is nonzero in both cases, so a
        // choice made from it would print the rectangle web as a potential-theory result.
        s.towe.TWS(2) = c.potential ? 1.2e-2f : 0.0f;
        s.towe.TWM(2) = c.potential ? 1.21e-2f : 0.0f;
        // Matches the printed formula: B*D^3 = 0.82 * 0.4^3 = 0.05248, which makes the coefficient
        // about 0.231.
        s.tost.TW(2) = 1.21323e-2f;
        // The last solution of the solver: the thin bottom flange.
        s.tost.TWS = 3.71946e-4f;
        s.tost.TWM = 3.7e-4f;
        s.tost.XME = 2.5f;
        s.tost.YME = 0.9f;
        TWM_WR(s, 2, 4);
        const Lines l = h.screen_lines();
        for (const std::string& e : c.expected) EXPECT_TRUE(contains(l, e)) << e;
        // Searches for the flange's TWS and its yM of 2.5, so a table that prints the web's values
        // and the leftover ones together fails too.
        EXPECT_EQ(count_containing(l, "3.71946E-04"), 0);
        EXPECT_EQ(count_containing(l, "2.5000"), 0);
    }
}
