// Materials of DIN 1045:1988 / DIN 4227:1988: the concrete block, the law switch,
// the steel of the torsion reinforcement, tendons with and without the
// loss-factor line, and a fresh material state for every example.
#include "analysis/materials/old_standard.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/driver/mirelo.hpp"
#include "platform/files.hpp"
#include "tests/analysis/driver/reading_harness.hpp"

namespace fs = std::filesystem;

namespace {

// B35 in Mp as the catalogue-class routine leaves it: beta_R = 23 N/mm^2 as
// -2300 Mp/m^2, beta_P = beta_WN + 5 = 40 N/mm^2 as -4000, E = 3.4 * 10^6, the
// normalised laws and the default strains of the old standard.
struct OldConcrete {
    ReadingHarness h;
    explicit OldConcrete(std::vector<std::string> lines = {}, bool screen = true)
        : h(std::move(lines), screen) {
        AnalysisState& s = h.s;
        s.einh.KEH = 0;
        s.einh.FKR = 1.0f;
        s.einh.NDK = "Mp";
        s.steu.QDZ = 0.2f;
        s.werk.A(1) = -1000.0f;
        s.werk.A(2) = -250000.0f;
        s.werk.B(1) = -800.0f;
        s.werk.B(2) = -160000.0f;
        s.werk.BETR = -2300.0f;
        s.werk.BETP = -4000.0f;
        s.werk.EB = 3.4e6f;
        s.dehn.EC2 = -0.002f;
        s.dehn.EC2U = -0.0035f;
        s.dehn.ES2U = 0.005f;
        s.dehn.EC1U = -0.0033f;
        s.dehn.EC1 = -0.0022f;
        s.dehn.ES1U = 0.004f;
        s.sich = rec::SICH{1.0f, 1.0f, 1.0f, 1.1f, 1.0f, 1.2f, 0.0f, 1.0f, 0.0f};
    }
    AnalysisState& s() { return h.s; }
    SectionArrays& a() { return h.arr->a; }
    void run(int KPHI = 0, float BN = 350.0f, float FEM = 0.85f) {
        SectionArrays& x = h.arr->a;
        D1045A(h.s, 0, x.NZ, BN, 0.7f, FEM, x.XF, x.YF, x.FE, x.SIGE, x.XFA, x.YFA, x.XFZ, x.YFZ,
               x.XV, x.YV, x.FV, x.ZV, x.XVZ, x.YVZ, x.EF, x.BETF, x.BFU, x.EV, x.BETV, x.BVU,
               KPHI);
    }
};

// Record Nr.4 from its first fields.
std::string concrete(const std::string& BN, const std::string& PHIEFF = "") {
    return cols(10, {BN}) + cols(2, {"0"}) + cols(8, {""}) + cols(10, {""}) +
           cols(5, {"", "", PHIEFF});
}

const std::string kCreepLine =
    std::string("Z") + cols(9, {"70."}) + cols(10, {"28."}) +
    cols(5, {"20.", "1.", "20.", "2.", "", "", "", "", "", "", "3", "4"});

}  // namespace

// B35 in Mp with alpha 0.7 and the long-term factor 0.85: beta_R = -2300 / 1.0,
// beta_P = 0.7 * -4000 = -2800, E = 3.4 * 10^6 * 0.85 = 2.89 * 10^6, G = E / 2.4.
TEST(D1045a, ConcreteBlockOfB35InMp) {
    OldConcrete c;
    c.run();
    const std::string b7 = rep(' ', 7);
    const std::string dashes = b7 + rep('-', 52);
    EXPECT_EQ(c.h.console(),
              text({"",
                    "",
                    b7 + rep('*', 9) + " Werkstoffverhalten nach DIN 4227 oder DIN1045:1988 " +
                        rep('*', 9),
                    "",
                    rep(' ', 22) + "BETON-WERKSTOFFVERHALTEN FÜR Bn350",
                    rep(' ', 22) + rep('=', 34),
                    "",
                    b7 + "Sicherheitsbeiwerte für Grenz- und Verformungszustand = 1.00 , 1.00",
                    b7 + "Faktor bei der Bestimmung von Beta,P aus Beta,Wm : 0.70",
                    b7 + "für    Grenzzustand    Beta,R = -2300./1.00 = -2300. Mp/m^2",
                    b7 + "für Verformungszustand Beta,P = 0.70 * -4000./1.00 = -2800. Mp/m^2",
                    b7 + "für Zustand I: E-Modul Eo = 28.90E+05  G-Modul Go = 12.04E+05 Mp/m^2",
                    b7 + "Querdehnungszahl = 0.20",
                    b7 + "Ein Dauerlasteinfluss ist mit dem Faktor 0.85berücksichtigt !",
                    "",
                    "         Faktor    Eps        Eps^2      Eps^3      Eps^4",
                    dashes,
                    b7 + "Sigma,d = 2.300E+06  5.750E+08  0.000E+00  0.000E+00 (Parabel-Rechteck",
                    dashes + rep(' ', 8) + "mit Beta,R)",
                    b7 + "Sigma,m = 2.240E+06  4.480E+08  0.000E+00  0.000E+00 (Grasser-Hyperbel",
                    dashes + rep(' ', 8) + "mit Beta,P)",
                    b7 + "Zulässige Randverzerrungen für Grenzzustand   für Verformungen",
                    rep(' ', 21) + "Druckseite   EPSD = -3.50E-03   EPSDU = -3.30E-03",
                    rep(' ', 21) + "Zugseite     EPSZ =  5.00E-03   EPSZV =  4.00E-03",
                    rep(' ', 20) + "Maximum Druck EPS2 = -2.00E-03   EPSDV = -2.20E-03",
                    rep(' ', 21) + "Beton auf Zug" + rep(' ', 19) + "EPSBZ =  0.00E+00"}));
    const rec::WERK& w = c.s().werk;
    EXPECT_EQ(w.A(1), -2300.0f * -1000.0f);
    EXPECT_EQ(w.B(1), -2800.0f * -800.0f);
    EXPECT_FLOAT_EQ(w.EB, 2.89e6f);
    EXPECT_FLOAT_EQ(w.GB, 2.89e6f / 2.4f);
    EXPECT_EQ(c.s().einaus.KSU, 26);  // 25 and the long-term note
    EXPECT_EQ(c.a().EF(1), 0.0f);
    EXPECT_EQ(c.a().EV(1), 0.0f);
}

// Forces in MN and kN: the class prefix " B" and the strength fields of the unit;
// the unit weight is shown for MN.
TEST(D1045a, ForceUnitsOfTheBlock) {
    OldConcrete m;
    m.s().einh.KEH = 1;
    m.s().einh.FKR = 0.01f;
    m.s().einh.NDK = "MN";
    m.s().werk.BETR = -23.0f;
    m.s().werk.BETP = -40.0f;
    m.s().steu.GBET = 0.025f;
    m.run(0, 35.0f, 1.0f);
    const std::string out = m.h.console();
    EXPECT_NE(out.find(std::string("\n") + rep(' ', 23) + "BETON-WERKSTOFFVERHALTEN FÜR B35\n" +
                       rep(' ', 23) + rep('=', 32) + "\n"),
              std::string::npos);
    EXPECT_NE(out.find("Beta,R = -23.00/1.00 = -23.00 MN/m^2\n"), std::string::npos);
    EXPECT_NE(out.find("Beta,P = 0.70 * -40.00/1.00 = -28.00 MN/m^2\n"), std::string::npos);
    EXPECT_NE(out.find("Querdehnungszahl = 0.20      Eigenlast des Betons = 0.02500 MN/m^3\n"),
              std::string::npos);
    EXPECT_EQ(out.find("Dauerlasteinfluss"), std::string::npos);
    EXPECT_EQ(m.s().einaus.KSU, 25);

    OldConcrete k;
    k.s().einh.KEH = 2;
    k.s().einh.FKR = 10.0f;
    k.s().einh.NDK = "kN";
    k.s().werk.BETR = -23000.0f;
    k.s().werk.BETP = -40000.0f;
    k.run(0, 35.0f);
    EXPECT_NE(k.h.console().find("Beta,R = -23000./1.00 = -23000. kN/m^2\n"), std::string::npos);
    EXPECT_NE(k.h.console().find("\n       Querdehnungszahl = 0.20\n"), std::string::npos);
}

// The law switch after the report: negative values give both states the design
// law, positive values the realistic law, each with its limit strains and steel
// factors and a three-line note; the tension note comes with its two lines.
TEST(D1045a, LawSwitchAndTensionNote) {
    struct Case {
        float STW;
        float ECT;
        const char* note;
        int KSU;
    };
    const Case cases[] = {
        {-1.0f, 0.0f, "ACHTUNG : Es wird auch für den Verformungszustand mit dem *****", 29},
        {1.0f, 0.0f, "***** ACHTUNG : Es wird auch für den Grenzzustand der Tragfähigkeit mit", 29},
        {0.0f, 0.0002f, "", 28},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.STW);
        OldConcrete c;
        c.s().steu.STW = k.STW;
        c.s().dehn.ECT = k.ECT;
        c.run();
        const rec::WERK& w = c.s().werk;
        const rec::DEHN& d = c.s().dehn;
        const rec::SICH& si = c.s().sich;
        const float a1 = -2300.0f * -1000.0f;
        const float b1 = -2800.0f * -800.0f;
        const bool design = k.STW < 0.0f;
        const bool realistic = k.STW > 0.0f;
        EXPECT_EQ(w.A(1), realistic ? b1 : a1);
        EXPECT_EQ(w.B(1), design ? a1 : b1);
        EXPECT_EQ(d.EC1, design ? -0.002f : -0.0022f);
        EXPECT_EQ(d.EC1U, design ? -0.0035f : -0.0033f);
        EXPECT_EQ(d.ES1U, design ? 0.005f : 0.004f);
        EXPECT_EQ(d.EC2, realistic ? -0.0022f : -0.002f);
        EXPECT_EQ(d.EC2U, realistic ? -0.0033f : -0.0035f);
        EXPECT_EQ(d.ES2U, realistic ? 0.004f : 0.005f);
        EXPECT_EQ(si.SFSU, realistic ? 1.1f : 1.0f);
        EXPECT_EQ(si.SFSV, design ? 1.0f : 1.1f);
        EXPECT_EQ(si.SFVU, realistic ? 1.2f : 1.0f);
        EXPECT_EQ(si.SFVV, design ? 1.0f : 1.2f);

        const std::string out = c.h.console();
        // The report shows the laws before the switch.
        EXPECT_NE(out.find("Sigma,d = 2.300E+06"), std::string::npos);
        EXPECT_NE(out.find("Sigma,m = 2.240E+06"), std::string::npos);
        if (design) {
            EXPECT_NE(
                out.find("\n\n       ***** " + std::string(k.note) + "\n       *****" +
                         rep(' ', 11) + "Parabel-Rechteck-Diagramm (Sigma,d) gerechnet   *****\n"),
                std::string::npos);
        } else if (realistic) {
            EXPECT_NE(
                out.find("\n\n       " + std::string(k.note) + "\n       *****" + rep(' ', 11) +
                         "dem wirklichkeitsnahen Betonverhalten (Sigma,m) gerechnet\n"),
                std::string::npos);
        } else {
            EXPECT_EQ(out.find("ACHTUNG"), std::string::npos);
        }
        const std::string tension = "\n\n       " + rep('*', 12) +
                                    " VERZERRUNG FÜR BETON AUF ZUG ÜBERPRÜFEN " + rep('*', 12);
        EXPECT_EQ(out.find(tension) != std::string::npos, k.ECT > 0.0001f);
        EXPECT_EQ(c.s().einaus.KSU, k.KSU);
    }
}

// A special concrete: the heading shows its values and the factors of the
// hyperbola, or the coefficients read, which add a line.
TEST(D1045a, SpecialConcreteHeadings) {
    OldConcrete c;
    rec::SOBE& so = c.s().sobe;
    so.FCK = 23.0f;
    so.FCM = 40.0f;
    so.ECM = 34.0f;
    so.VA = 1.149f;
    so.VB = -0.2066f;
    so.VC = 0.24f;
    c.run(0, -350.0f, 1.0f);
    const std::string sonder = "     " + rep('*', 9) + " SONDERBETON " + rep('*', 9) +
                               " SONDERBETON " + rep('*', 9) + " SONDERBETON " + rep('*', 9);
    EXPECT_NE(c.h.console().find(
                  text({"", "", sonder,
                        "             Werkstoffverhalten in Anlehnung an DIN1045:1988 und Grasser",
                        "             mit Beta,R = 23.0  Beta,Wm = 40.0  Ec=34.000*10^3  [N/mm^2]",
                        "             Faktoren: a =  1.1490;  b = -0.2066;  c =  0.2400", ""})),
              std::string::npos);
    EXPECT_NE(c.h.console().find(" (Parabel-Rechteck\n"), std::string::npos);
    EXPECT_EQ(c.s().einaus.KSU, 25);

    OldConcrete v;
    rec::SOBE& sv = v.s().sobe;
    sv.FCK = 23.0f;
    sv.FCM = 40.0f;
    sv.ECM = 34.0f;
    sv.VS = 1.0f;
    sv.AA(1) = 1.0f;
    sv.AA(2) = -0.25f;
    sv.BB(1) = 0.8f;
    v.run(0, -350.0f, 1.0f);
    const std::string out = v.h.console();
    EXPECT_NE(out.find(text({sonder,
                             "             mit Beta,R = 23.0  Beta,Wm = 40.0  Ec=34.000*10^3  "
                             "[N/mm^2]",
                             "     eingelesene Koeffizienten für",
                             "     Grenzzustand:  1.0000000E+00 -2.5000000E-01  0.0000000E+00  "
                             "0.0000000E+00",
                             "     Verformungen:  8.0000001E-01  0.0000000E+00  0.0000000E+00  "
                             "0.0000000E+00",
                             ""})),
              std::string::npos);
    EXPECT_NE(out.find(" (Grenzzustand)\n"), std::string::npos);
    EXPECT_NE(out.find(" (Verformungszustand)\n"), std::string::npos);
    EXPECT_EQ(v.s().einaus.KSU, 26);
}

namespace {

// Records Nr.4 to Nr.9 of a B35 in Mp with two bars, two tendons and, after the
// loss-factor line when asked for, the tendon groups.
std::vector<std::string> old_file(const std::string& PHIEFF, bool loss_line, int NTOB = 0) {
    std::vector<std::string> l = {concrete("350.", PHIEFF)};
    if (!PHIEFF.empty()) l.push_back(kCreepLine);
    l.insert(l.end(), {"", "", cols(10, {"0.05", "0.55", "20.", "0.25", "0.55", "20."}), "",
                       cols(10, {"2.1E7", "4.2E4", "5.0E4"}),
                       cols(10, {"0.10", "0.40", "1.5", "20.", "0.20", "0.40", "1.5", "20."})});
    if (loss_line) l.push_back(cols(10, {"0.15"}));
    l.insert(l.end(), {"", cols(10, {"2.0E7", "1.5E5", "1.77E5"})});
    if (NTOB > 0) l.push_back(cols(10, {"10.", "0.15", "12.", "0.15", "0.03", "0.", "0."}));
    return l;
}

struct OldReading {
    ReadingHarness h;
    int KPHI = 0;
    float PHIEFF = 0.0f;
    int KEC = 0;
    float FCSR = 0.0f;
    OldReading(std::vector<std::string> lines, int NV, int NTOB = 0) : h(std::move(lines), true) {
        h.s.einh.KEH = 0;
        h.s.dims.NB = 4;
        h.s.dims.NF = 2;
        h.s.dims.NV = NV;
        h.s.tbew.NTOB = NTOB;
    }
    void werkst() { h.werkst(0, KPHI, PHIEFF, KEC, FCSR); }
};

}  // namespace

// B35 through the material reader: with tendons the design strength is 0.6 *
// beta_WN = -2100 Mp/m^2 instead of beta_R = -2300.
TEST(D1045a, PrestressedB35ThroughTheReader) {
    struct Case {
        int NV;
        const char* strength;
    };
    const Case cases[] = {
        {0, "Beta,R = -2300./1.00 = -2300. Mp/m^2\n"},
        {2, "Beta,R = -2100./1.00 = -2100. Mp/m^2\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.NV);
        std::vector<std::string> lines = old_file("", false);
        if (k.NV == 0) lines.resize(6);
        OldReading r(lines, k.NV);
        r.werkst();
        EXPECT_EQ(r.h.s.einaus.KRW, 5);
        EXPECT_TRUE(r.h.file().at_end());
        const std::string out = r.h.console();
        EXPECT_NE(out.find(k.strength), std::string::npos);
        EXPECT_NE(out.find("Beta,P = 0.70 * -4000./1.00 = -2800. Mp/m^2\n"), std::string::npos);
        EXPECT_NE(out.find("E-Modul Eo = 28.90E+05"), std::string::npos);
        EXPECT_FLOAT_EQ(r.h.s.werk.EB, 2.89e6f);
    }
}

// Creep data under the old standard: the loss-factor line after the tendons is
// read when the file has it, and its absence is bridged by the group reader.
TEST(D1045a, TendonsWithCreepDataWithAndWithoutLossFactorLine) {
    for (bool loss_line : {true, false}) {
        SCOPED_TRACE(loss_line);
        OldReading r(old_file("-1.", loss_line), 2);
        r.werkst();
        EXPECT_EQ(r.KPHI, 1);
        EXPECT_EQ(r.h.s.einaus.KRW, 5);
        EXPECT_TRUE(r.h.file().at_end());
        EXPECT_EQ(r.h.console().find("***>"), std::string::npos);
        const SectionArrays& a = r.h.arr->a;
        EXPECT_EQ(a.EV(2), 2.0e7f);
        EXPECT_EQ(a.BETV(2, 2), 1.5e5f);
        EXPECT_EQ(a.BETV(2, 1), 1.5e5f);
        EXPECT_EQ(a.BVU(1), 1.77e5f);
        EXPECT_FLOAT_EQ(a.FV(2), 1.5e-4f);
    }
}

// A torsion reinforcement without its own steel takes that of the first bar
// group, as the report says; without bars it has none, whatever an earlier
// example left.
TEST(D1045a, TorsionCageTakesTheFirstBarGroup) {
    OldReading r(old_file("", false, 1), 2, 1);
    r.werkst();
    EXPECT_EQ(r.h.s.einaus.KRW, 5);
    EXPECT_TRUE(r.h.file().at_end());
    EXPECT_EQ(r.h.s.tbew.ES, 2.1e7f);
    EXPECT_EQ(r.h.s.tbew.FYD, 4.2e4f);
    EXPECT_NE(r.h.console().find("(wenn 0., werden Werte der schlaffen Bewehrung genommen)"),
              std::string::npos);

    OldConcrete c;
    c.s().tbew.ES = 2.0e8f;
    c.s().tbew.FYD = 4.35e5f;
    c.run();
    EXPECT_EQ(c.s().tbew.ES, 0.0f);
    EXPECT_EQ(c.s().tbew.FYD, 0.0f);
}

// A faulty bar line ends the sequence: no group and no tendon is read.
TEST(D1045a, FaultyBarLineEndsTheSequence) {
    std::vector<std::string> lines = {cols(10, {"0.05", "0.55", "2O."}), "",
                                      cols(10, {"2.1E7", "4.2E4", "5.0E4"})};
    OldConcrete c(lines, false);
    c.s().dims.NF = 2;
    c.s().dims.NV = 2;
    c.run();
    EXPECT_LT(c.s().einaus.KRW, 0);
    EXPECT_EQ(c.h.file().position(), 1u);
    EXPECT_EQ(c.a().EF(1), 0.0f);
    EXPECT_EQ(c.s().tbew.ES, 0.0f);
}

// Two examples in one run: the second, an old-standard file without special
// concrete, fibres or creep data, starts from a fresh material state.
// full.TVN: special UHPC with fibres and creep data; mat_old_b35.TVN: B35 in Mp
// with two bars and one load case.
TEST(Materials, FreshStateForEveryExample) {
    static int counter = 0;
    const fs::path dir = fs::temp_directory_path() / ("talvorin_mat_" + std::to_string(getpid()) +
                                                      "_" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* name : {"full.TVN", "mat_old_b35.TVN"})
        fs::copy_file(fs::path(TEST_DATA_DIR) / name, dir / name);
    std::istringstream in(
        "b\nfull\n\n\n\nj\n"
        "b\nmat_old_b35\n\n\n\n\n");
    std::ostringstream out;
    auto s = std::make_unique<AnalysisState>(in, out);
    s->workdir = dir.string();
    s->clock = std::make_shared<platform::FixedClock>(platform::LocalTime{2024, 3, 5, 10, 11, 12});
    testing::internal::CaptureStderr();
    EXPECT_EQ(MIRELO(*s), 0);
    testing::internal::GetCapturedStderr();
    fs::remove_all(dir);
    const std::string o = out.str();
    EXPECT_NE(o.find("Angaben zur Stahlfaserbewehrung der Leistungsklasse L2.0"),
              std::string::npos);
    EXPECT_NE(o.find("BETON-WERKSTOFFVERHALTEN FÜR Bn350"), std::string::npos);
    EXPECT_EQ(o.find("Fehlerhafte Datendatei"), std::string::npos);
    // Nothing of the first example's special concrete, fibres or creep remains.
    EXPECT_EQ(s->sobe.FCK, 0.0f);
    EXPECT_EQ(s->sobe.FCM, 0.0f);
    EXPECT_EQ(s->fasr.ALFACF, 0.0f);
    EXPECT_EQ(s->uhfb.ETAF, 0.0f);
    EXPECT_EQ(s->krza.RH, 0.0f);
}
