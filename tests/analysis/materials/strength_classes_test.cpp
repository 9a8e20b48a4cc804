// Strength classes: decoding of class codes, the nearest class to a strength and
// the strength digits of a special concrete's class name. Expected values come
// from the class catalogues (f_ck, cube strength, row).
#include "analysis/materials/strength_classes.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The streams are declared before s because members are constructed in declaration order and s is
// built from references to them. Each test case makes its own Console, so text from one case
// cannot leak into the next.
struct Console {
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s{in, out};
    Console() { s.einaus.NDA = s.einaus.KRW; }  // screen output: messages on the console
};

}  // namespace

// Each row gives the code, the unit and standard switches, and the expected outputs. The standard
// switch also shapes DINPLO: C130/145 gives 0 with KDIN 0 but 7 with KDIN 1, while C30/37 gives 0
// and 1. The unit matters for old codes: 350 is B35 with KEH 0 and is rejected with KEH 2, where
// 35 is the valid form.
TEST(Beklasse, DecodesClassCodes) {
    struct Case {
        float BN;
        int KEH;
        int KDIN;
        int NAUS;
        int IKLS;
        int DINPLO;
        const char* legend;
    };
    const Case cases[] = {
        {3037.0f, 2, 0, 0, 5, 0, "Festigkeitsklasse C30/37"},
        {3037.0f, 2, 1, 0, 5, 1, "Festigkeitsklasse C30/37"},
        {3037.6f, 2, 0, 0, 5, 0, "Festigkeitsklasse C30/37"},  // fraction cut off
        {9105.0f, 2, 0, -100, -1, -1, ""},                     // C90/105 must be coded 90105
        {90105.0f, 2, 1, 0, 14, 1, "Festigkeitsklasse C90/105"},
        {3045.0f, 2, 0, -100, -1, -1, ""},  // f_ck 30 found, cube 37 differs
        {130145.0f, 2, 0, 0, 16, 0, "Festigkeitsklasse C130/145"},
        {130145.0f, 2, 1, 0, 16, 7, "Festigkeitsklasse C130/145"},
        {175190.0f, 2, 2, 0, 18, 7, "Festigkeitsklasse C175/190"},
        {350.0f, 0, -1, 0, 3, 2, "Festigkeitsklasse B35"},
        {350.0f, 2, -1, -100, -1, -1, ""},  // 350 is a Mp code
        {35.0f, 2, -1, 0, 3, 2, "Festigkeitsklasse B35"},
        {25.0f, 1, -1, 0, 4, 2, "Festigkeitsklasse B25"},
        {0.0f, 2, 0, -100, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.BN);
        Console con;
        con.s.einh.KEH = c.KEH;
        // The start values -1 lie outside the accepted results, so a rejected code must leave IKLS
        // and DINPLO at -1. NAUS starts at 1, which no row expects, so both 0 and -100 prove that
        // the call wrote it.
        con.s.bekl.IKLS = -1;
        int NAUS = 1;
        int DINPLO = -1;
        Text<32> LEGBKL;
        BEKLASSE(con.s, c.BN, NAUS, c.KDIN, DINPLO, LEGBKL);
        EXPECT_EQ(NAUS, c.NAUS);
        EXPECT_EQ(con.s.bekl.IKLS, c.IKLS);
        EXPECT_EQ(DINPLO, c.DINPLO);
        EXPECT_EQ(LEGBKL, std::string(c.legend));
        if (c.NAUS == -100) {
            EXPECT_NE(
                con.out.str().find("ANDERE BETONFESTIGKEITSKLASSE EINGEBEN - vorhandener Wert ="),
                std::string::npos);
        } else {
            EXPECT_EQ(con.out.str(), "");
        }
    }
}

// The cube strength takes two digits or three: 3037 = 30 * 100 + 37, but 175190 = 175 * 1000 +
// 190. The second call reuses the same state and must overwrite the first split.
TEST(Beklasse, SplitsTheCodeIntoStrengths) {
    Console con;
    int NAUS = 0;
    int DINPLO = 0;
    Text<32> LEGBKL;
    BEKLASSE(con.s, 3037.0f, NAUS, 0, DINPLO, LEGBKL);
    EXPECT_EQ(con.s.bekl.IBW, 3037);
    EXPECT_EQ(con.s.bekl.IBW1, 30);
    EXPECT_EQ(con.s.bekl.IBW2, 37);
    BEKLASSE(con.s, 175190.0f, NAUS, 1, DINPLO, LEGBKL);
    EXPECT_EQ(con.s.bekl.IBW1, 175);
    EXPECT_EQ(con.s.bekl.IBW2, 190);
}

TEST(Beklasse, MessageShowsTheCode) {
    // Code 0 is read as an old-standard code and is not in the catalogue.
    Console con;
    int NAUS = 0;
    int DINPLO = 0;
    Text<32> LEGBKL;
    BEKLASSE(con.s, 0.0f, NAUS, 0, DINPLO, LEGBKL);
    const std::string stars(67, '*');
    EXPECT_EQ(con.out.str(), "\n\n\n     " + stars +
                                 "\n     ANDERE BETONFESTIGKEITSKLASSE EINGEBEN - vorhandener "
                                 "Wert =      0.\n     " +
                                 stars + "\n\n");
}

TEST(CKlasse, ClassBoundaries) {
    struct Case {
        float fck;
        int row;
        float CKL;
        int KL1;
        int KL2;
    };
    // A strength halfway between two classes takes the lower one: 18 lies midway between 16 and 20
    // and gives 16, 18.01 gives 20. The rows also pin the ends of the range, 14 and 187.5, and a
    // gap: 105 still gives C100/115, 110 has no class, 120 gives C130/145.
    const Case cases[] = {
        {14.0f, 2, 1620.0f, 16, 20},       {18.0f, 2, 1620.0f, 16, 20},
        {18.01f, 3, 2025.0f, 20, 25},      {57.5f, 10, 5567.0f, 55, 67},
        {65.0f, 11, 6075.0f, 60, 75},      {95.0f, 14, 90105.0f, 90, 105},
        {105.0f, 15, 100115.0f, 100, 115}, {120.0f, 16, 130145.0f, 130, 145},
        {140.0f, 16, 130145.0f, 130, 145}, {162.5f, 17, 150165.0f, 150, 165},
        {187.5f, 18, 175190.0f, 175, 190}, {13.0f, 0, 0.0f, 0, 0},
        {110.0f, 0, 0.0f, 0, 0},           {187.6f, 0, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fck);
        Console con;
        // The results start at -1, so the zeros expected without a class show that C_KLASSE clears
        // its outputs.
        float CKL = -1.0f;
        int KL1 = -1;
        int KL2 = -1;
        int KLC = -1;
        C_KLASSE(con.s, c.fck, CKL, KL1, KL2, KLC);
        EXPECT_EQ(KLC, c.row);
        // Exact comparison is fine here, since a float holds whole numbers of this size without
        // rounding.
        EXPECT_EQ(CKL, c.CKL);
        EXPECT_EQ(KL1, c.KL1);
        EXPECT_EQ(KL2, c.KL2);
        const std::string message = "\n     UP C_KLASSE: keine Betonklasse bestimmbar!\n";
        // The message goes to the result unit and to the console: twice on the screen.
        EXPECT_EQ(con.out.str(), c.row == 0 ? message + message : "");
    }
}

TEST(NumToStr, DigitsLeftAligned) {
    struct Case {
        int num;
        const char* text;
    };
    // The sign is dropped, so -45 gives the digits of 45. More than four digits fill the field
    // with stars instead of being cut.
    const Case cases[] = {{7, "7   "},    {45, "45  "},    {-45, "45  "},
                          {175, "175 "},  {1234, "1234"},  {0, "0   "},
                          {9999, "9999"}, {10000, "****"}, {-12345, "****"}};
    for (const Case& c : cases) {
        Text<4> STR;
        NUM_TO_STR(c.num, STR);
        // The comparison includes the trailing blanks, so the padding to four characters is tested
        // too.
        EXPECT_EQ(STR.str(), std::string(c.text)) << c.num;
    }
}
