// Result report of a load case: the line counts each block announces and adds,
// the law texts of the headings, the kN and MN forms, one block laid out by
// hand from its layout, and the secant modulus against its closed form.
#include "analysis/driver/load_case_report.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/core/paging.hpp"

namespace fs = std::filesystem;

namespace {

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A result file on unit 4 with 66 lines per page and a load case whose records
// hold plain values.
class Report : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("report_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        open();
        s.steu.PI = 3.1415927f;
        s.steu.FAKW = 1.0e6f;
        s.steu.DIFW = 8727.0f;
        s.einh.KEH = 2;
        s.einh.NDK = "kN";
        s.verf.RM = 120.0f;
        s.brch.BRUCHM = 150.0f;
        s.brch.DIFWU = 8727.0f;
        s.gren.GRENZM = 130.0f;
        s.gren.DIFG = 8727.0f;
        s.verf.TM = 120.0f;
        s.verf.LR = 5;
        s.verf.RZM = 0.002f;
        s.dims.NF = 0;
        s.dims.NV = 0;
    }
    void TearDown() override { fs::remove_all(dir_); }

    void open() {
        s.einaus.NDA = 4;
        s.einaus.KSGR = 66;
        s.einaus.KSU = 0;
        s.einaus.NRS = 0;
        ASSERT_TRUE(s.units.open_result(4, (dir_ / "R.ERG").string()));
    }
    std::vector<std::string> lines() {
        s.units.close(4);
        std::ifstream f(dir_ / "R.ERG");
        std::vector<std::string> l;
        for (std::string line; std::getline(f, line);) l.push_back(line);
        return l;
    }
    std::string text() {
        std::string t;
        for (const std::string& l : lines()) t += l + "\n";
        return t;
    }

    std::istringstream in_;
    std::ostringstream out_;
    AnalysisState s{in_, out_};
    SequenceValues q;
    fs::path dir_;
};

// The whole stiffness section as the sequence writes it around its two runs.
void stiffness_section(AnalysisState& s, const SequenceValues& q) {
    write_stiffness_heading(s, q);
    write_stiffness_values(s);
    write_secant_heading(s);
    write_stiffness_values(s);
    write_secant_summary(s);
}

}  // namespace

// Each block: with n announced, KSU = KSGR - n passes the page test and
// KSU = KSGR - n + 1 begins a new page (7 header lines). The lines the block
// writes are counted, whatever it announced: a block that writes more than it
// announced and finds only n lines left is broken where the page is full.
TEST_F(Report, LineCountsAnnouncedAndAdded) {
    struct Row {
        const char* block;
        std::function<void(AnalysisState&, SequenceValues&)> prepare;
        std::function<void(AnalysisState&, const SequenceValues&)> write;
        int n;
    };
    auto none = [](AnalysisState&, SequenceValues&) {};
    const Row rows[] = {
        {"banner", none, [](AnalysisState& s, const SequenceValues&) { write_banner(s); }, 18},
        {"gross section", none,
         [](AnalysisState& s, const SequenceValues&) {
             page_test(s, 14);
             write_gross_section(s);
         },
         14},
        {"ideal section", none,
         [](AnalysisState& s, const SequenceValues&) {
             Arr1<float, 50> ef, ev;
             write_ideal_section(s, ef, ev);
         },
         30},
        {"explanation", none, [](AnalysisState& s, const SequenceValues&) { write_explanation(s); },
         12},
        {"load, first load case", none,
         [](AnalysisState& s, const SequenceValues&) { write_load(s, 0); }, 32},
        {"ultimate, no tendons", none, write_ultimate_block, 16},
        {"ultimate, one tendon", [](AnalysisState& s, SequenceValues&) { s.dims.NV = 1; },
         write_ultimate_block, 17},
        {"ultimate, relaxed angle",
         [](AnalysisState& s, SequenceValues&) { s.brch.DIFWU = 9000.0f; }, write_ultimate_block,
         17},
        {"limit moment", none, write_limit_moment_block, 16},
        {"limit moment, relaxed angle and a tendon",
         [](AnalysisState& s, SequenceValues&) {
             s.gren.DIFG = 9000.0f;
             s.dims.NV = 1;
         },
         write_limit_moment_block, 18},
        {"deformation, LR 5", none, write_deformation_block, 17},
        {"deformation, LR 6", [](AnalysisState& s, SequenceValues&) { s.verf.LR = 6; },
         write_deformation_block, 19},
        {"deformation, compressed throughout",
         [](AnalysisState& s, SequenceValues&) { s.verf.RZM = -0.0005f; }, write_deformation_block,
         18},
        {"deformation, safety missed",
         [](AnalysisState&, SequenceValues& q) {
             q.SFR = 1.3f;
             q.KSFR = 1;
         },
         write_deformation_block, 18},
        {"deformation, relaxed angle, LR 7 and a tendon",
         [](AnalysisState& s, SequenceValues&) {
             s.steu.DIFW = 9000.0f;
             s.verf.LR = 7;
             s.dims.NV = 1;
         },
         write_deformation_block, 21},
        {"moment above the limit moment", none,
         [](AnalysisState& s, const SequenceValues&) { write_moment_above_limit(s); }, 10},
        {"stiffness section", none, stiffness_section, 39},
        {"stiffness section, safety missed",
         [](AnalysisState&, SequenceValues& q) {
             q.SFR = 1.3f;
             q.KSFR = 1;
         },
         stiffness_section, 40},
    };
    for (const Row& r : rows) {
        for (const bool breaks : {false, true}) {
            SCOPED_TRACE(std::string(r.block) + (breaks ? ", new page" : ", fits"));
            SetUp();
            SequenceValues sq;
            sq.DIFWZ = 8727.0f;
            r.prepare(s, sq);
            s.einaus.NRS = 1;
            const int start = s.einaus.KSGR - r.n + (breaks ? 1 : 0);
            s.einaus.KSU = start;
            r.write(s, sq);
            const int NRS = s.einaus.NRS;
            const int KSU = s.einaus.KSU;
            // The block's own lines: the file less the page-break record and header.
            const std::vector<std::string> l = lines();
            const int header = NRS == 2 ? 8 : 0;
            const int written = static_cast<int>(l.size()) - header;
            ASSERT_GT(written, 0);
            if (breaks) {
                EXPECT_EQ(NRS, 2);
                EXPECT_EQ(l[0], "\f");
                EXPECT_EQ(KSU, 7 + written);
            } else if (written <= r.n) {
                EXPECT_EQ(NRS, 1);
                EXPECT_EQ(KSU, start + written);
            } else {
                EXPECT_EQ(NRS, 2);
                ASSERT_EQ(l[static_cast<std::size_t>(r.n)], "\f");  // the page is full
                EXPECT_EQ(KSU, 7 + written - r.n);
            }
            TearDown();
        }
    }
}

TEST_F(Report, LoadOfALaterLoadCaseBeginsANewPage) {
    s.einaus.NRS = 1;
    s.einaus.KSU = 10;
    write_load(s, 1);
    EXPECT_EQ(s.einaus.NRS, 2);
    const std::vector<std::string> l = lines();
    EXPECT_EQ(l[0], "\f");
    // The 13 lines written after the page-break record and the header.
    EXPECT_EQ(l.size(), 1u + 7u + 13u);
    EXPECT_EQ(s.einaus.KSU, 7 + 13);
}

TEST_F(Report, LawTextsOfTheHeadings) {
    const std::string PR = " MIT PARABEL-RECHTECK-DIAGRAMM und Fcd  ";
    const std::string FCM = " MIT HYPERBEL-VERLAUF und MAXIMUM = Fcm ";
    const std::string FCD = " MIT HYPERBEL-VERLAUF und MAXIMUM = Fcd ";
    const std::string FCR = " MIT RECHNERISCHEN WERKSTOFFMITTELWERTEN";
    const std::string UFCM = " MIT LINEAREM VERLAUF und MAXIMUM = Fcm ";
    const std::string UFCD = " MIT LINEAREM VERLAUF und MAXIMUM = Fcd ";
    struct Case {
        float SFR;
        int IKLS;
        float STW;
        std::string ultimate, deformation, stiffness;
    } const cases[] = {
        {1.0f, 5, 0.0f, PR, FCM, FCM},     {1.0f, 5, 1.0f, FCM, FCM, FCM},
        {1.0f, 5, 2.0f, FCD, FCM, FCM},    {1.0f, 5, 3.0f, "", FCM, FCM},
        {1.0f, 5, -1.0f, PR, PR, PR},      {1.0f, 5, -2.0f, FCD, FCD, PR},
        {1.0f, 5, -3.0f, "", "", PR},      {1.0f, 16, 0.0f, UFCD, UFCM, FCM},
        {1.0f, 16, -1.0f, UFCD, UFCM, PR}, {1.3f, 5, 1.0f, FCR, FCR, FCR},
        {1.3f, 5, 0.0f, "", FCR, FCR},     {1.3f, 16, 2.0f, FCR, UFCM, FCR},
        {1.3f, 5, -1.0f, "", PR, PR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.SFR) + " " + std::to_string(c.IKLS) + " " +
                     std::to_string(c.STW));
        EXPECT_EQ(ultimate_law_text(c.SFR, c.IKLS, c.STW), c.ultimate);
        EXPECT_EQ(deformation_law_text(c.SFR, c.IKLS, c.STW), c.deformation);
        EXPECT_EQ(stiffness_law_text(c.SFR, c.STW), c.stiffness);
    }
}

// The ultimate block of a load case laid out by hand from its layout: M_Rd 150
// against M_Ed 120, N -500, concrete law 4e6 * eps.
TEST_F(Report, UltimateBlockInTheKnForm) {
    s.steu.STW = 0.0f;
    s.bekl.IKLS = 5;
    s.last.ANK = -500.0f;
    s.werk.A(1) = 4.0e6f;
    rec::BRCH& b = s.brch;
    b.LGU = 12;
    b.RDU = -0.0035f;
    b.RZU = 0.025f;
    b.DBU = -1234.5678f;
    b.ZU = 734.5678f;
    b.BRMX = 150.0f;
    b.LWU = 3;
    b.BETU = 0.1f;
    q.DIFWZ = 8727.0f;
    write_ultimate_block(s, q);
    const std::vector<std::string> expected = {
        "",
        "",
        blanks(6) + "  GRENZZUSTAND DER TRAGFÄHIGKEIT MIT PARABEL-RECHTECK-DIAGRAMM und Fcd  ",
        blanks(9) + ">>> Das Verhältnis M_Rd/M_Ed,res muss mindestens 1.00 betragen <<<",
        blanks(6) + std::string(74, '='),
        "      M_Ed,res =    120.000 kNm   M_Rd =    150.000 kNm   M_Rd/M_Ed,res =  1.250",
        "             N =   -500.000 kN",
        "",
        "      nach   12 Iterationen:",
        "      VERZERRUNGEN eps_c2= -3.5000E-03     eps_s1= 2.5000E-02  eps_ct= 0.0000E+00",
        "      BETONRANDSPANNUNG  = -14000. kN/m^2",
        "      KRÄFTE ........  Fc=  -1234.568 kN       Fs=   734.568 kN",
        "      TRAGMOMENTE  M_Rd,y=    150.000 kNm  M_Rd,z=     0.000 kNm",
        "",
        "      Winkel nach   3 Änderungen in Bogenmass und Grad :",
        "      BETA = 0.100000(   5.7)  GAMMA = 0.000000(   0.0)",
    };
    EXPECT_EQ(lines(), expected);
}

TEST_F(Report, KnAndMnForms) {
    struct Case {
        int KEH;
        bool mn;
    } const cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.KEH);
        SetUp();
        s.einh.KEH = c.KEH;
        s.last.AMX = 0.25f;
        write_load(s, 0);
        write_ultimate_block(s, q);
        const std::string t = text();
        EXPECT_EQ(t.find("      MOMENTE My =   0.250000 MNm") != std::string::npos, c.mn);
        EXPECT_EQ(t.find("      MOMENTE My =      0.250 kNm") != std::string::npos, !c.mn);
        // Only the MN form of the two-force moment line has a blank before '='.
        EXPECT_EQ(t.find("TRAGMOMENTE  M_Rd,y =") != std::string::npos, c.mn);
        EXPECT_EQ(t.find("TRAGMOMENTE  M_Rd,y=") != std::string::npos, !c.mn);
        TearDown();
    }
}

TEST_F(Report, LoadHeadingOfLoadCaseTen) {
    write_load(s, 10);
    const std::vector<std::string> l = lines();
    // A page break and the header come first; then the heading with I3.
    bool found = false;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
        if (l[i] == "      ÄUSSERE BELASTUNG My,Mz,N - Lastfall 10") {
            EXPECT_EQ(l[i + 1], blanks(6) + std::string(39, '='));
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(Report, IdealSectionWithoutBarsOrTendonsShowsModuliOfZero) {
    Arr1<float, 50> ef{"EF"}, ev{"EV"};
    ef(1) = 123.0f;  // left over from an earlier section: not shown without bars
    ev(1) = 456.0f;
    s.werk.EB = 3.0e7f;
    s.dims.NF = 0;
    s.dims.NV = 0;
    write_ideal_section(s, ef, ev);
    const std::string t = text();
    EXPECT_NE(t.find("      BETONSTAHL- E-MODUL Es = 0.00000E+00 kN/m^2"), std::string::npos);
    EXPECT_NE(t.find("      SPANNSTAHL- E-MODUL Ep = 0.00000E+00 kN/m^2"), std::string::npos);
}

// The toy law sigma = e + e^2 + e^3 + e^4: sigma(-2) = 10, sigma(-1) = 0.
TEST_F(Report, SecantModulusOfTheConcrete) {
    rec::WERK w;
    for (int i = 1; i <= 4; ++i) {
        w.A(i) = 1.0f;
        w.B(i) = 1.0f;
    }
    // The secant between the edges: (10 - 0) / (-2 + 1) = -10; one edge: 10 / -2 = -5.
    EXPECT_FLOAT_EQ(secant_modulus_ESEC(w, 0.0f, -2.0f, -1.0f), -10.0f);
    EXPECT_FLOAT_EQ(secant_modulus_ESEC(w, 0.0f, -2.0f, 0.0f), -5.0f);
    EXPECT_FLOAT_EQ(secant_modulus_ESEC(w, 0.0f, -2.0f, 0.5f), -5.0f);
    // Law B for STW 0, law A for every other STW.
    w.A(1) = 3.0f;
    EXPECT_FLOAT_EQ(secant_modulus_ESEC(w, 0.0f, -2.0f, 0.0f), -5.0f);
    EXPECT_FLOAT_EQ(secant_modulus_ESEC(w, 1.0f, -2.0f, 0.0f), -3.0f);
    EXPECT_FLOAT_EQ(secant_modulus_ESEC(w, -2.0f, -2.0f, -1.0f), -8.0f);
}
