// Console summary of a load case: the verdict band of the ratio, the required
// safety, the kN and MN forms, the lines that depend on the load case, and the
// safety check of the calculation sequence.
#include "analysis/driver/console_summary.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis/driver/lauf.hpp"

namespace {

// Gives the tests one analysis state whose output stream is a string stream, so the summary text
// can be compared character by character. GoogleTest builds a new fixture for each TEST_F, so
// fields changed in one test do not reach the next. Inside a test they persist from row to row of
// a table.
class Summary : public ::testing::Test {
protected:
    // The baseline is a load case in the kN form with tolerance 10 / 1000 = 0.01 and ratio 150 /
    // 100 = 1.5, well above the verdict band. LU_GLGEW = 1 keeps the deformation block out. Tests
    // change single fields from here, so a new value here shifts their expected texts too.
    void SetUp() override {
        s.einaus.KRW = 5;
        s.einaus.NDA = 4;
        s.steu.PI = 3.1415927f;
        s.steu.DIFZ = 10.0f;
        s.steu.FAKZ = 1000.0f;
        s.einh.KEH = 2;
        s.load_case.iterated = true;
        s.load_case.LU_GLGEW = 1;
        s.last.AMX = 100.0f;
        s.last.RMX = 100.0f;
        s.verf.RM = 100.0f;
        s.brch.BRUCHM = 150.0f;
    }
    // Works backwards from the wanted ratio: BRUCHM becomes ratio * RM, so RM must be nonzero.
    // With RM = 100, a ratio of 0.975 gives 97.5. Emptying the stream first makes the returned
    // text that of this one call.
    std::string shf(float ratio) {
        out_.str("");
        s.brch.BRUCHM = ratio * s.verf.RM;
        WR_SHF(s);
        return out_.str();
    }
    std::string krw() {
        out_.str("");
        WR_KRW(s, 0);
        return out_.str();
    }
    bool has(const std::string& needle) { return out_.str().find(needle) != std::string::npos; }

    std::istringstream in_;
    std::ostringstream out_;
    // Must stay declared after in_ and out_: members are constructed in declaration order, and the
    // state is built from both streams.
    AnalysisState s{in_, out_};
};

// Both endings follow directly on the ratio and carry the line break. Above the band the ratio
// line ends with a bare line break instead.
const std::string kNot = " *****> ACHTUNG: GZT wird NICHT erreicht! <*****\n";
const std::string kJust = " *****> ACHTUNG: GZT wird gerade erreicht! <*****\n";

}  // namespace

// Factor and ratio are compared at the scale FAKZ. In the first row that is 1300 against 1200, a
// gap of 100 where DIFZ allows 10, so the safety is missed; equal values pass. In the last row the
// ratio scales to 1e11, which no 32-bit integer holds, and it must still count as met.
TEST(SafetyCheck, RatioAgainstTheRequiredFactor) {
    struct Case {
        float SFR, FAKZ, DIFZ, ratio;
        bool missed;
    } const cases[] = {
        {1.3f, 1000.0f, 10.0f, 1.20f, true},
        {1.3f, 1000.0f, 10.0f, 1.30f, false},
        // 1.3e11 against 1.2e11: both beyond the integer range.
        {1.3f, 99999997952.0f, 0.0f, 1.20f, true},
        {1.3f, 1000.0f, 10.0f, 1.0e8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FAKZ);
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(safety_missed(c.SFR, c.FAKZ, c.DIFZ, c.ratio), c.missed);
    }
}

// The band is tested on the ratio in whole percent, cut off and not rounded: 1.029 gives 102 and
// is still "gerade erreicht", while 1.035 gives 103 and gets no verdict. The quotient FAKZ / DIFZ
// selects the band: 100 and 500 give 98 to 102, 1000 gives 99 to 101. DIFZ = 0 has no quotient and
// must take the narrow band. The overflowing ratio fills its six-character field, leading blank
// included, with asterisks and gets no verdict.
TEST_F(Summary, VerdictBandOfTheRatio) {
    struct Case {
        float DIFZ, FAKZ, ratio;
        std::string line;
    } const cases[] = {
        // Tolerance 0.01: band 98 to 102.
        {10.0f, 1000.0f, 0.975f, " Verhältnis M_Rd/M_Ed = 0.975" + kNot},
        {10.0f, 1000.0f, 0.985f, " Verhältnis M_Rd/M_Ed = 0.985" + kJust},
        {10.0f, 1000.0f, 1.029f, " Verhältnis M_Rd/M_Ed = 1.029" + kJust},
        {10.0f, 1000.0f, 1.035f, " Verhältnis M_Rd/M_Ed = 1.035\n"},
        // Tolerance 0.001: band 99 to 101.
        {10.0f, 10000.0f, 0.985f, " Verhältnis M_Rd/M_Ed = 0.985" + kNot},
        {10.0f, 10000.0f, 1.015f, " Verhältnis M_Rd/M_Ed = 1.015" + kJust},
        {10.0f, 10000.0f, 1.025f, " Verhältnis M_Rd/M_Ed = 1.025\n"},
        // Tolerance 0.002, a quotient of exactly 500: band 98 to 102.
        {20.0f, 10000.0f, 0.985f, " Verhältnis M_Rd/M_Ed = 0.985" + kJust},
        {20.0f, 10000.0f, 0.975f, " Verhältnis M_Rd/M_Ed = 0.975" + kNot},
        // A tolerance scaled to 0: band 99 to 101.
        {0.0f, 1000.0f, 0.985f, " Verhältnis M_Rd/M_Ed = 0.985" + kNot},
        {0.0f, 1000.0f, 1.015f, " Verhältnis M_Rd/M_Ed = 1.015" + kJust},
        // A ratio too wide for its field.
        {10.0f, 1000.0f, 1.0e8f, " Verhältnis M_Rd/M_Ed =******\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.DIFZ) + " " + std::to_string(c.FAKZ) + " " +
                     std::to_string(c.ratio));
        s.steu.DIFZ = c.DIFZ;
        s.steu.FAKZ = c.FAKZ;
        EXPECT_EQ(shf(c.ratio), c.line);
    }
}

// A load without moment has the no-moment value as its resulting moment: only
// whether an ultimate state exists is reported (10 MN for "MN").
TEST_F(Summary, LoadWithoutMoment) {
    s.last.AMX = 0.0f;
    s.last.RMX = 0.0f;
    s.last.RMY = 0.0f;
    s.einh.KEH = 1;
    s.verf.RM = 1.0e-5f;
    // A tenth of RM: judged by the ratio 0.1 this would be a failure. The expected text says
    // reached, because here a BRUCHM above zero is enough; the zero set below gives the opposite
    // verdict.
    s.brch.BRUCHM = 1.0e-6f;
    WR_SHF(s);
    EXPECT_EQ(out_.str(), " Last ohne Moment: GZT wird erreicht.\n");
    out_.str("");
    s.brch.BRUCHM = 0.0f;
    WR_SHF(s);
    EXPECT_EQ(out_.str(), " Last ohne Moment *****> ACHTUNG: GZT wird NICHT erreicht! <*****\n");
}

// A whole summary laid out by hand: My 100, N -500 at (0.1, 0.2), centroid
// (0, 0.35), the factor 1.3 applied (RM 130 * ...), a deformation state.
TEST_F(Summary, WholeSummaryInTheKnForm) {
    rec::LAST& L = s.last;
    L.AMX = 100.0f;
    L.ANK = -500.0f;
    L.NEX = 1;
    L.XNK = 0.1f;
    L.YNK = 0.2f;
    L.XGS = 0.0f;
    L.YGS = 0.35f;
    L.RMX = 227.5f;
    L.RMY = 65.0f;
    s.sich.SFR = 1.3f;
    s.sich.SFRS = 0.0f;
    s.verf.RM = 236.6f;
    s.verf.ALFA = 0.278300f;
    s.brch.BRUCHM = 300.0f;
    s.brch.BETU = 0.3f;
    s.brch.RDU = -0.0035f;
    s.brch.RZU = 0.0125f;
    s.load_case.LU_GLGEW = 0;
    s.gren.GRENZM = 250.0f;
    s.gren.BETG = 0.25f;
    s.gren.GRD = -0.002f;
    s.gren.GRZ = 0.004f;
    s.verf.TM = 236.6f;
    s.verf.BETA = 0.2f;
    s.verf.RD = -0.001f;
    s.verf.RZ = 0.002f;
    EXPECT_EQ(krw(),
              " Lastfall  0 mit folgender Belastung:\n"
              " MOMENTE My =    100.000 kNm    Mz =      0.000 kNm\n"
              " Die NORMALKRAFT  N =   -500.000 kN   mit vorgegebenem\n"
              " ANGRIFFSPUNKT   yn =  0.1000 m,  zn =  0.2000 m  wird in\n"
              " den geom. Schwerpunkt (ys =  0.0000 m,  zs =  0.3500 m) verschoben.\n"
              " Die RESULTIERENDE MOMENTENBELASTUNG beträgt dann:\n"
              " RMy =    227.500 kNm,    RMz =     65.000 kNm\n"
              " Resultierendes Moment M_Ed =    236.600 kNm, Neigungswinkel = 0.2783 ( 15.9Grad)\n"
              " GZT:\n"
              " M_Rd =    300.000 kNm, Neigungswinkel der Nulllinie = 0.3000 (  17.2Grad)\n"
              " Dehnungen: eps_c2u = -3.500E-03; eps_s1 = 1.250E-02\n"
              " Verhältnis M_Rd/M_Ed = 1.268\n"
              " Verformungszustand:\n"
              " M_R,grenz  =    250.000 kNm, Neigungswinkel Nulllinie = 0.2500 (  14.3Grad)\n"
              " Dehnungen: eps_c2 = -2.000E-03; eps_s1 = 4.000E-03\n"
              " M_iteriert =    236.600 kNm, Neigungswinkel Nulllinie = 0.2000 (  11.5Grad)\n"
              " Dehnungen: eps_c2 = -1.000E-03; eps_s1 = 2.000E-03\n"
              " *****> ACHTUNG: M_Rd muss größer 1.30*M_Ed=    307.580 sein! <*****\n"
              " Für diesen Zustand ergibt sich der nebenstehende Betondruckkörper.\n");
}

// A deformation search given up (LM < 0) shows no iterated moment: the last
// state it solved does not carry the load.
TEST_F(Summary, GivenUpDeformationStateShowsNoIteratedMoment) {
    s.verf.RM = 0.01f;
    s.brch.BRUCHM = 300.0f;
    s.load_case.LU_GLGEW = 0;
    s.gren.GRENZM = 250.0f;
    // A value found nowhere else in the state, so its absence from the text proves that the
    // abandoned moment is not printed.
    s.verf.TM = 493.3f;
    s.steu.LM = -1;
    const std::string out = krw();
    EXPECT_NE(out.find(" M_R,grenz  =    250.000 kNm"), std::string::npos);
    // The search text runs on into the closing line, which also proves that no strain line follows
    // the refused moment.
    EXPECT_NE(out.find("\n M_iteriert: VERFORMUNGSZUSTAND NICHT GEFUNDEN\n Für diesen Zustand"),
              std::string::npos);
    EXPECT_EQ(out.find("493.300"), std::string::npos);
}

// A limit moment given up (GRENZM left at 0 by the iteration) shows no number:
// a zero would read as a limit moment of nothing.
TEST_F(Summary, GivenUpLimitMomentShowsNoNumber) {
    s.verf.RM = 0.01f;
    s.brch.BRUCHM = 300.0f;
    s.load_case.LU_GLGEW = 0;
    s.gren.GRENZM = 0.0f;
    s.steu.LM = -1;
    const std::string out = krw();
    EXPECT_NE(out.find("\n Verformungszustand:\n M_R,grenz: GRENZMOMENT NICHT GEFUNDEN\n"
                       " M_iteriert: VERFORMUNGSZUSTAND NICHT GEFUNDEN\n"),
              std::string::npos);
    // The equals sign belongs to the numeric form alone; the refusal writes a colon after the
    // name.
    EXPECT_EQ(out.find("M_R,grenz  ="), std::string::npos);
}

// KEH selects the unit names and the number of decimals and converts nothing: the 100 set for My
// in the baseline now prints as 100.000000 MNm.
TEST_F(Summary, MnFormAndNormalForceByItsPointOfAction) {
    s.einh.KEH = 1;
    s.last.ANK = -0.5f;
    s.last.YGS = 0.35f;
    struct Case {
        int NEX;
        std::string first;  // the normal-force line, empty for none
    } const cases[] = {
        {0,
         " Die NORMALKRAFT  N =  -0.500000 MN   greift im\n"
         " geom. Schwerpunkt (ys =  0.0000 m, zs =  0.3500 m) an.\n"},
        {1, " Die NORMALKRAFT  N =  -0.500000 MN   mit vorgegebenem\n"},
        {2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NEX);
        s.last.NEX = c.NEX;
        const std::string t = krw();
        EXPECT_NE(t.find(" MOMENTE My = 100.000000 MNm    Mz =   0.000000 MNm\n"),
                  std::string::npos);
        // Finding an empty string succeeds in whatever text, so the row without a normal-force
        // line needs its own check for absence.
        if (c.first.empty()) {
            EXPECT_EQ(t.find("NORMALKRAFT"), std::string::npos);
        } else {
            EXPECT_NE(t.find(c.first), std::string::npos);
        }
    }
    // Without a normal force no normal-force lines, whatever NEX holds.
    s.last.ANK = 0.0f;
    s.last.NEX = 1;
    EXPECT_EQ(krw().find("NORMALKRAFT"), std::string::npos);
    EXPECT_NE(krw().find(" M_Rd = 150.000000 MNm,"), std::string::npos);
}

// Each row switches one optional line. LU 0 and -1 show the deformation block, 1 and 2 do not; a
// nonzero RFU adds the fibre strain, and a nonzero NV the prestress factor. The warning states the
// requirement and is no verdict: it is expected for SFR 1.3 although M_Rd = 150 exceeds 1.30 * 100
// = 130.
TEST_F(Summary, LinesThatDependOnTheLoadCase) {
    struct Case {
        int LU;
        float RFU;
        int NV;
        float SFR, SFRS;
        bool deformation, fibre, prestress, warning;
    } const cases[] = {
        {1, 0.0f, 0, 1.0f, 0.0f, false, false, false, false},
        {2, 0.0f, 0, 1.0f, 0.0f, false, false, false, false},
        {0, 0.0f, 0, 1.0f, 0.0f, true, false, false, false},
        {-1, 0.0f, 0, 1.0f, 0.0f, true, false, false, false},
        {1, 0.004f, 0, 1.0f, 0.0f, false, true, false, false},
        {1, 0.0f, 2, 1.0f, 0.0f, false, false, true, false},
        {1, 0.0f, 0, 1.3f, 0.0f, false, false, false, true},
        // The factor divides the strengths instead: no requirement on the load.
        {1, 0.0f, 0, 1.3f, 1.0f, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "LU " << c.LU << " RFU " << c.RFU << " NV " << c.NV
                                          << " SFR " << c.SFR << " SFRS " << c.SFRS);
        // All five inputs are written on each pass, because the state keeps what the previous row
        // left in it.
        s.load_case.LU_GLGEW = c.LU;
        s.brch.RFU = c.RFU;
        s.dims.NV = c.NV;
        s.sich.SFR = c.SFR;
        s.sich.SFRS = c.SFRS;
        // The same in each row, so the prestress line appears or not by NV alone.
        s.last.GAMVU = 1.35f;
        const std::string t = krw();
        EXPECT_EQ(t.find(" Verformungszustand:\n") != std::string::npos, c.deformation);
        EXPECT_EQ(t.find("; eps_fs =  4.000E-03\n") != std::string::npos, c.fibre);
        EXPECT_EQ(t.find(" >>> Einwirkungsfaktor für Vorspannung  gamma_p,fav = 1.350 <<<\n") !=
                      std::string::npos,
                  c.prestress);
        EXPECT_EQ(t.find("ACHTUNG: M_Rd muss größer") != std::string::npos, c.warning);
        EXPECT_NE(t.find(" Für diesen Zustand ergibt sich der nebenstehende Betondruckkörper.\n"),
                  std::string::npos);
    }
}

TEST_F(Summary, LoadCaseWithoutIteration) {
    s.load_case.iterated = false;
    // With RM = 0 a ratio could not be formed. The full comparison shows that the summary ends
    // after the loads and the notice, without M_Ed, ratio or closing line.
    s.verf.RM = 0.0f;
    EXPECT_EQ(krw(),
              " Lastfall  0 mit folgender Belastung:\n"
              " MOMENTE My =    100.000 kNm    Mz =      0.000 kNm\n"
              " Für diesen Lastfall wurde kein Grenzzustand berechnet.\n");
}
