// The fit report: heading, point table, constraint line, coefficients and the area
// comparison, on pages of a result file and on the screen.
#include "analysis/materials/fit_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/materials/law_fit.hpp"
#include "fit_fixture.hpp"

namespace {

// A law fit with its report, written to a result file of `lines` lines per page or
// (lines = 0) to the screen.
struct Report {
    TestState t;
    Workspace w;
    LawCurves c;
    std::filesystem::path file;

    explicit Report(int lines) {
        auto& io = t.s.einaus;
        if (lines > 0) {
            file = std::filesystem::path(testing::TempDir()) /
                   (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    ".ERG");
            io.NDA = 4;
            EXPECT_TRUE(t.s.units.open_result(4, file.string()));
            io.KSGR = lines;
        } else {
            io.NDA = io.KRW;
            io.KSGR = 20000;
        }
        io.KSU = 0;
        io.NRS = 0;
    }

    float A = 0.0f;  // the law parameter a as the fit hands it back

    void fit(int IW, int IBW, int IO, const std::vector<float>& xzw, float EPSEND, float a, float b,
             float cc, float PHI = 0.0f, float d = 1.0f) {
        int K = static_cast<int>(xzw.size());
        for (int i = 1; i <= K; ++i) w.XZW(i) = xzw[static_cast<std::size_t>(i - 1)];
        A = a;
        float D = d;
        float A0 = 0.0f;
        float GAMCS = 1.0f;
        float ECM = 0.0f;
        c.IZ = 1;
        WGSAPP(t.s, 1, IW, IBW, IO, K, EPSEND, A, b, cc, D, A0, 1.0f, PHI, 0.85f, 0.85f, 0.85f,
               GAMCS, w.FLA, w.X1, w.Y1, w.PHIM, w.D1, w.D2, w.F, w.P, w.ICOL, w.IROW, w.DUMY,
               w.KZW, w.NZW, w.XZW, w.EMT, w.EMS, ECM, c.XZZ, c.YZZ, c.NXV, c.IZ);
    }

    // The law 0 fit of C30/37 under DIN 1045-1: 36 points, 3 constraints, 5 coefficients.
    void c30_37() { fit(0, 3037, 5, {0.0f, 0.1f, 2.3f}, 3.5f, 31.9f, 2.3f, 0.0f); }

    // The pages of the result file, split at the page-break records.
    std::vector<std::vector<std::string>> pages() {
        t.s.units.close(4);
        std::vector<std::vector<std::string>> p(1);
        std::ifstream in(file);
        for (std::string l; std::getline(in, l);) {
            if (l == "\f") {
                p.emplace_back();
            } else {
                p.back().push_back(l);
            }
        }
        return p;
    }
};

// Number of the line of a table row (I11 at the start), or 0.
int row_number(const std::string& line) {
    if (line.size() < 12 || line[11] != ' ') return 0;
    try {
        std::size_t used = 0;
        const int n = std::stoi(line.substr(0, 11), &used);
        return used > 0 && line.substr(0, 11).find_first_not_of(' ') != std::string::npos ? n : 0;
    } catch (...) {
        return 0;
    }
}

// Every row number 1..n of both tables, each exactly twice (point and area table).
void expect_rows_once(const std::vector<std::string>& lines, int n) {
    std::vector<int> seen(static_cast<std::size_t>(n + 1), 0);
    for (const auto& l : lines) {
        const int r = row_number(l);
        if (r >= 1 && r <= n) ++seen[static_cast<std::size_t>(r)];
    }
    for (int r = 1; r <= n; ++r) EXPECT_EQ(seen[static_cast<std::size_t>(r)], 2) << "row " << r;
}

std::vector<std::string> all(const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::string> lines;
    for (const auto& p : pages) lines.insert(lines.end(), p.begin(), p.end());
    return lines;
}

bool starts(const std::string& line, const std::string& head) {
    return line.starts_with(head);
}

const std::string kT1 =
    "          I         EPS(I)        SIG(I)       POLYNOM     ABWEICHUNG in 0/0";
const std::string kT7 =
    "          I    EPS(I)      Fläche SIGMA   Fläche POLYNOM   Abweichung in 0/0";

}  // namespace

TEST(FitReport, NonlinearLawOnPagesOf66Lines) {
    Report r(66);
    r.c30_37();
    const auto pages = r.pages();
    ASSERT_EQ(pages.size(), 2u);
    const auto& p1 = pages[0];
    // Page 1: header (7), heading and table head (9), 36 rows, constraint line (2),
    // coefficients (3 + 5) = 62 lines; the area comparison begins page 2.
    ASSERT_EQ(p1.size(), 62u);
    EXPECT_NE(p1[0].find("SEITE     1"), std::string::npos);
    const std::vector<std::string> heading{
        "        POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER FORM GRASSER-HYPERBEL",
        "        " + std::string(66, '='),
        "        Konstanten des Werkstoffgesetzes für Klasse  C 30/ 37 MN/m**2 ",
        "        fck = 30.00     alfa,E =  1.00     Ec0m = 31.90     EPSc1 = 2.300",
    };
    for (std::size_t i = 0; i < heading.size(); ++i) EXPECT_EQ(p1[7 + i], heading[i]);
    EXPECT_TRUE(starts(p1[11], "        fcm = 38.00     Faktor = 1.128      Ecm = 28.2"));
    EXPECT_TRUE(p1[11].ends_with("    EPSc1u = 3.500"));
    EXPECT_EQ(p1[12], "         fc = 38.00     alfa,i = 0.886       Ec = 31.90     1+phi = 1.000");
    EXPECT_EQ(p1[13], "");
    EXPECT_EQ(p1[14], kT1);
    EXPECT_EQ(p1[15], "");
    EXPECT_TRUE(starts(p1[16], "          1 Z     0.000E+00     0.000E+00     0.000E+00   "));
    EXPECT_TRUE(starts(p1[39], "         24 Z     2.300E+00     1.000E+00     1.000E+00   "));
    EXPECT_TRUE(starts(p1[51], "         36       3.500E+00     6.95"));
    EXPECT_EQ(p1[52], "");
    EXPECT_EQ(p1[53], "        ( Zwangspunkte sind mit  Z  gekennzeichnet , Anzahl =  3 )");
    EXPECT_EQ(p1[54], "");
    EXPECT_EQ(p1[55],
              "        EINHEITSKOEFFIZIENTEN DER FUNKTION S = A1 + A2*E + A3*E^2 + A4*E^3 ...");
    EXPECT_EQ(p1[56], "");
    EXPECT_EQ(p1[57], "        Koeffizient der Basisfunktion NR.  1 ...  0.0000000E+00");
    EXPECT_TRUE(starts(p1[58], "        Koeffizient der Basisfunktion NR.  2 ...  8.39"));

    const auto& p2 = pages[1];
    EXPECT_NE(p2[0].find("SEITE     2"), std::string::npos);
    EXPECT_EQ(p2[7], "        VERGLEICH DER FLÄCHENBERECHNUNG FÜR  KLASSE  C 30/ 37 MN/m**2 ");
    EXPECT_EQ(p2[8], "        " + std::string(61, '='));
    EXPECT_EQ(p2[9], "");
    EXPECT_EQ(p2[10], kT7);
    EXPECT_TRUE(starts(p2[12], "          1  0.000E+00       0.000E+00"));
    ASSERT_EQ(p2.size(), 48u);  // 7 + 5 + 36
    EXPECT_TRUE(starts(p2[47], "         36  3.500E+00       2.599E+00"));
    EXPECT_EQ(r.t.s.einaus.KSU, 48);
    expect_rows_once(all(pages), 36);
}

TEST(FitReport, TablesSplitAtTheEndOfThePage) {
    // 40 lines per page: the point table fills page 1 to its last line (16 + 24), the
    // rest follows under the repeated table head; the area table likewise.
    Report r(40);
    r.c30_37();
    const auto pages = r.pages();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].size(), 40u);
    EXPECT_EQ(row_number(pages[0].back()), 24);
    EXPECT_EQ(pages[1][7], kT1);
    EXPECT_EQ(row_number(pages[1][9]), 25);
    EXPECT_EQ(row_number(pages[1][20]), 36);
    // Page 3 begins the area comparison; its table ends the page at row 28.
    EXPECT_NE(pages[2][7].find("VERGLEICH DER FLÄCHENBERECHNUNG"), std::string::npos);
    EXPECT_EQ(pages[2].size(), 40u);
    EXPECT_EQ(row_number(pages[2].back()), 28);
    EXPECT_EQ(pages[3][7], kT7);
    EXPECT_EQ(row_number(pages[3][9]), 29);
    EXPECT_EQ(row_number(pages[3].back()), 36);
    expect_rows_once(all(pages), 36);
}

TEST(FitReport, PageTooShortForAnyRow) {
    // 12 lines per page hold the page header and not even the heading: each table
    // goes whole onto the next page under its head, every row once.
    Report r(12);
    r.c30_37();
    const auto pages = r.pages();
    const auto lines = all(pages);
    expect_rows_once(lines, 36);
    EXPECT_EQ(count_lines(lines, kT1), 2);  // under the heading, and over the rows
    EXPECT_EQ(count_lines(lines, kT7), 2);
    for (const auto& p : pages) {
        if (std::find(p.begin(), p.end(), kT1) != p.end() && row_number(p.back()) == 36) {
            EXPECT_EQ(row_number(p[9]), 1);  // header, table head, then all 36 rows
        }
    }
}

TEST(FitReport, ScreenOutputWritesEveryRowOnce) {
    Report r(0);
    r.c30_37();
    const auto lines = r.t.console_lines();
    expect_rows_once(lines, 36);
    EXPECT_EQ(count_lines(lines, kT1), 1);
    EXPECT_EQ(count_lines(lines, kT7), 1);
    EXPECT_EQ(count_lines(lines, "SEITE"), 0);
    // The lines counted: heading 9 (law 0), 36 rows, 2, 5 + 3, 5, 36 rows.
    EXPECT_EQ(r.t.s.einaus.KSU, 20000 + 9 + 36 + 2 + 8 + 5 + 36);
}

TEST(FitReport, OtherHeadings) {
    // Grasser's hyperbola of B25: the class code printed whole after "BETA =".
    Report b(0);
    b.fit(1, 250, 5, {0.0f, 2.2f, 3.5f}, 3.5f, 1.395f, -0.2066f, 0.489f);
    auto lines = b.t.console_lines();
    EXPECT_EQ(lines[0],
              "        POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER FORM GRASSER-HYPERBEL");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3],
              "      Konstanten des Werkstoffgesetzes     A =  1.39500E+00   B = -2.06600E-01");
    EXPECT_EQ(lines[4],
              "      für   BETA = 250 MN/m**2             C =  4.89000E-01   D =  1.00000E+00");
    EXPECT_EQ(count_lines(lines,
                          "          VERGLEICH DER FLÄCHENBERECHNUNG FÜR  BETA = 250 "
                          "MN/m**2 "),
              1);
    // A heading of a law other than 0 is counted as 8 lines.
    EXPECT_EQ(b.t.s.einaus.KSU, 20000 + 8 + 36 + 2 + 8 + 5 + 36);

    // The straight line of C175/190: no constraint point, two coefficients.
    Report u(0);
    u.fit(1, 175190, 2, {}, 2.6f, 50.0f, 2.6f, 0.0f);
    lines = u.t.console_lines();
    EXPECT_TRUE(starts(lines[4], "      für Klasse  C175/190 MN/m**2        c =  0.00000E+00"));
    EXPECT_EQ(lines[5], "                                                         1+phi =  1.000");
    EXPECT_EQ(count_lines(lines, "        (KEIN ZWANGSPUNKT)"), 1);
    EXPECT_EQ(count_lines(lines, "Koeffizient der Basisfunktion NR."), 2);
    EXPECT_EQ(count_lines(lines, "KLASSE  C175/190 MN/m**2 "), 1);

    // The parabola-rectangle law of C30/37 with its values under the labels.
    Report p(0);
    p.fit(3, 3037, 5, {0.0f, 0.1f}, 3.5f, 1.0f, 2.0f, 2.0f);
    lines = p.t.console_lines();
    EXPECT_EQ(lines[0],
              "        POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER FORM PARABEL-RECHTECK");
    EXPECT_EQ(lines[3],
              "        Konstanten des Werkstoffgesetzes     für Klasse  C 30/ 37 MN/m**2 ");
    EXPECT_EQ(lines[4],
              "        fc =  1.00   EPSc2 =  2.00  EPSc2u =  3.50   fcu = 2.00   d = 1.00");
    EXPECT_EQ(lines[5],
              "                                                              1+phi = 1.000");
    EXPECT_EQ(count_lines(lines, "gekennzeichnet , Anzahl =  2 )"), 1);
}

TEST(FitReport, HeadingsOfTheNonlinearLawByModulusVariant) {
    // alpha,E = 1, alpha,R = alpha,D = alpha,ER = 0.85 throughout; the values under
    // the labels worked by hand from the class values.
    struct Case {
        const char* what;
        int IBW;
        std::vector<float> xzw;
        float end, a, b, c, d;
        std::vector<std::string> lines;  // heading lines 4 to 6 (prefixes)
        float modulus;                   // handed back in a
    };
    const Case cases[] = {
        // DIN EN 1992-1-1 C30/37, mean law: Ec0m = 1.05 * 33, Faktor k, alpha,i = 1/k.
        {"EN mean law",
         3037,
         {0.0f, 0.1f, 2.2f},
         3.5f,
         33.0f,
         2.2f,
         1.05f,
         1.0f,
         {"        fck = 30.00     alfa,E =  1.00     Ec0m = 34.65     EPSc1 = 2.200",
          "        fcm = 38.00     Faktor = 1.050      Ecm = 33.00    EPSc1u = 3.500",
          "         fc = 38.00     alfa,i = 0.952       Ec = 33.00     1+phi = 1.000"},
         33.0f},
        // DIN 1045-1 C55/67, reduced law: gamma,c' = 1/0.99, fcR = 0.85 * 0.85 * 55 * 0.99,
        // Ec0R = 0.85 * 37.8; the modulus handed back is Ec0m.
        {"DIN 1045-1 reduced law",
         5567,
         {0.0f, 0.1f, 2.65f},
         3.4f,
         37.8f,
         2.65f,
         0.0f,
         0.0f,
         {"        fck = 55.00     alfa,E =  1.00     Ec0R = 32.13     EPSc1 =  2.65",
          "        fcm = 63.00     alfa,R =  0.85     Ec0m = 37.80    EPSc1u =  3.40",
          "        fcR = 39.34     alfa,D =  0.85  alfa,ER = 0.850  gamma,c´ = 1.010"},
         37.8f},
        // DIN EN 1992-1-1 C30/37, reduced law: fcR = 0.85 * 0.85 * 30, Ec0m = 1.05 * 33,
        // Ec0R = 0.85 * Ec0m; the modulus handed back is Ecm.
        {"EN reduced law",
         3037,
         {0.0f, 0.1f, 2.2f},
         3.5f,
         33.0f,
         2.2f,
         1.05f,
         0.0f,
         {"        fck = 30.00    alfa,ER =  0.85     Ec0R = 29.45     EPSc1 =  2.20",
          "        fcm = 38.00     alfa,R =  0.85     Ec0m = 34.65    EPSc1u =  3.50",
          "        fcR = 21.6"},
         33.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Report r(0);
        r.fit(0, c.IBW, 5, c.xzw, c.end, c.a, c.b, c.c, 0.0f, c.d);
        const auto lines = r.t.console_lines();
        ASSERT_GT(lines.size(), 8u);
        EXPECT_EQ(lines[0],
                  "        POLYNOMAPPROXIMATION FÜR WERKSTOFFGESETZ DER FORM GRASSER-HYPERBEL");
        EXPECT_EQ(lines[1], "        " + std::string(66, '='));
        EXPECT_TRUE(starts(lines[2], "        Konstanten des Werkstoffgesetzes für Klasse  C"));
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_TRUE(starts(lines[3 + i], c.lines[i])) << lines[3 + i];
        }
        EXPECT_EQ(lines[6], "");
        EXPECT_EQ(lines[7], kT1);
        EXPECT_FLOAT_EQ(r.A, c.modulus);
    }
    // The last line of the reduced EN heading: alpha,D, Ecm and alpha,E.
    Report r(0);
    r.fit(0, 3037, 5, {0.0f, 0.1f, 2.2f}, 3.5f, 33.0f, 2.2f, 1.05f, 0.0f, 0.0f);
    EXPECT_TRUE(
        r.t.console_lines()[5].ends_with("     alfa,D =  0.85      Ecm = 33.00    alfa,E =  1.00"));
}
