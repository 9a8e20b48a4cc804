// The reader of the input program: the example file, its error keys, untrusted
// files, force units and steel groups, and the round trip write, read, write.
#include "input/driver/reader.hpp"

#include <functional>
#include <limits>

#include "tests/input/driver/writing_fixture.hpp"

namespace {

using writing::Fixture;
using Lines = std::vector<std::string>;

// A data set read by EINDAT from the given lines.
struct Reading {
    explicit Reading(Lines lines) : f() {
        f.s->units.data(1).set_lines(std::move(lines));
        // Values of the example left in the arrays must not pass for read ones.
        f.a = input::SectionArrays{};
    }
    void eindat() {
        input::SectionArrays& a = f.a;
        EINDAT(*f.s, a.NH, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.NN, a.EF,
               a.BETF, a.BFU, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.NZ, a.EV, a.BETV, a.BVU, a.XT, a.YT,
               a.XTT, a.YTT, a.PROJ, a.BN, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
    }
    std::string out() const { return f.out.str(); }
    bool open() { return f.s->units.data(1).is_open(); }
    std::size_t position() { return f.s->units.data(1).position(); }
    Fixture f;
};

Lines example_file() {
    Lines l = writing::kExample;
    l.insert(l.end(),
             {" ", " ", "   150.000     0.000     0.000     0.000     0.000         0     0.000"});
    return l;
}

const std::string kAbbruch = "\n *** ABBRUCH wegen fehlerhafter Datendatei ***\n\n";

std::string echo(const std::string& line) {
    std::string l = line;
    l.resize(80, ' ');
    return " Die fehlerhafte Datenzeile lautet :\n >" + l + "\n\n";
}

TEST(Reader, TheExampleFile) {
    Reading r(example_file());
    r.eindat();
    const InputState& s = *r.f.s;
    const input::SectionArrays& a = r.f.a;
    EXPECT_GT(s.einaus.KRW, 0) << r.out();
    EXPECT_EQ(a.PROJ.str(), "Rechteckquerschnitt 30/50" + std::string(50, ' '));
    EXPECT_EQ(s.dims.NB, 4);
    EXPECT_EQ(s.dims.NF, 2);
    EXPECT_EQ(s.dims.NV, 0);
    EXPECT_EQ(a.NH, 0);
    EXPECT_EQ(s.einh.KEH, 2);
    EXPECT_EQ(s.einh.FKR, 10.0f);
    EXPECT_EQ(s.einh.NDK.str(), "kN");
    EXPECT_EQ(s.tbew.NTOB, 0);
    const float y[4] = {0.0f, 0.0f, 0.3f, 0.3f};
    const float z[4] = {0.5f, 0.0f, 0.0f, 0.5f};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.XB(i), y[i - 1]);
        EXPECT_EQ(a.XBA(i), y[i - 1]);
        EXPECT_EQ(a.YB(i), z[i - 1]);
        EXPECT_EQ(a.YBA(i), z[i - 1]);
    }
    EXPECT_EQ(a.BN, 3037.0f);
    EXPECT_EQ(a.KDIN, 0);
    EXPECT_EQ(s.steu.QDZ, 0.2f);
    EXPECT_EQ(s.steu.FAKZ, 0.85f);
    EXPECT_EQ(a.ALFE, 1.0f);
    EXPECT_EQ(s.steu.FAKW, 1.0f);
    EXPECT_EQ(s.steu.GBET, 25.0f);
    EXPECT_EQ(a.XFA(1), 0.05f);
    EXPECT_EQ(a.XFA(2), 0.25f);
    EXPECT_EQ(a.YFA(2), 0.45f);
    EXPECT_EQ(a.DE(1), 20.0f);
    EXPECT_EQ(a.NN(1), 2);
    EXPECT_EQ(a.EF(1), 2.0E8f);
    EXPECT_EQ(a.BETF(1), 5.0E5f);
    EXPECT_EQ(a.BFU(1), 5.5E5f);
    EXPECT_EQ(s.krza.ZK.str(), " ");
    EXPECT_EQ(a.FCSR, 0.0f);
    EXPECT_EQ(r.position(), 9u);  // at record Nr.10
    EXPECT_EQ(r.out(),
              "\n\n                 * Angaben zum Plotten des Querschnitts *\n"
              "                 ****************************************\n\n"
              "           Anzahl der Eckpunkte des Betonquerschnitts  NB =  4\n"
              "           Anzahl der NICHT vorgesp. Bewehrungsstäbe   NF =  2\n"
              "           Anzahl der vorgespannten  Bewehrungsstäbe   NV =  0\n");
}

TEST(Reader, ErrorKeys) {
    struct Case {
        const char* what;
        std::function<void(Lines&)> change;
        std::string expected;  // the console after the plotting echo, or all of it
        bool closed;
    };
    const std::vector<Case> cases = {
        {"a letter in record Nr.2", [](Lines& l) { l[1][9] = 'x'; },
         "\n ***> Fehlerhafte Daten bei Zahlen NB,NF,NV,NH,NS,KEH,...\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.2          <***\n\n" +
             echo("         x         2         0         0    0    2         0    0    "
                  "00.0000.000") +
             kAbbruch,
         true},
        {"a bar group end number 3.5", [](Lines& l) { l[7] = "       3.5"; },
         "\n ***> Fehlerhafte Angabe bei der Anzahl der vorstehenden Bewehrung\n"
         "      Die Zahl muss eine INTEGER-Zahl sein !!!\n"
         "      siehe Eingabe-Beschreibung Kap. 3, nach Nr.8                 <***\n\n" +
             echo("       3.5"),
         false},
        {"class missing", [](Lines& l) { l[3] = "        0. 0"; },
         "\n ** ABBRUCH: Betonfestigkeitsklasse fehlt **\n\n", false},
        {"a faulty creep line",
         [](Lines& l) {
             l[3] =
                 "     3037. 0    0.20      0.85   0.   0.  -1.   0. 1.00 1.00     25.00      0.00";
             l.insert(l.begin() + 4, "N      5x.");
         },
         "\n ***> Fehlerhafte Kenndaten bei Zahlen für Kriechen\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.4.2    <***\n\n" +
             echo("N      5x.") + kAbbruch,
         true},
    };
    const std::string plot_echo_end = "Bewehrungsstäbe   NV =  0\n";
    for (const Case& c : cases) {
        Lines l = example_file();
        c.change(l);
        Reading r(l);
        r.eindat();
        EXPECT_LT(r.f.s->einaus.KRW, 0) << c.what;
        const std::string o = r.out();
        const std::size_t p = o.find(plot_echo_end);
        const std::string after = p == std::string::npos ? o : o.substr(p + plot_echo_end.size());
        EXPECT_EQ(after, c.expected) << c.what;
        EXPECT_EQ(!r.open(), c.closed) << c.what;
    }
}

TEST(Reader, DimensionAbort) {
    Lines l = example_file();
    l[1] = "        25         2         0         0    0    2         0    0    00.0000.000";
    Reading r(l);
    r.eindat();
    EXPECT_LT(r.f.s->einaus.KRW, 0);
    EXPECT_EQ(r.f.s->dims.NB, 25);
    EXPECT_FALSE(r.open());
    EXPECT_NE(r.out().find("\n\n      *** DIMENSIONIERUNG ZU KLEIN ***\n\n"
                           "      NBD = 25  muss größer gleich (NB+1)= 25+1 sein !!!\n"
                           "      NFD = 30  muss größer gleich  NF   =  2   sein !!!\n"
                           "      NVD = 50  muss größer gleich  NV   =  0   sein !!!\n\n"
                           "\n *** ABBRUCH wegen Dimensionierungsfehler ***\n\n"),
              std::string::npos)
        << r.out();
}

TEST(Reader, UntrustedFiles) {
    const std::string e2 =
        "\n ***> Fehlerhafte Daten bei Zahlen NB,NF,NV,NH,NS,KEH,...\n"
        "      siehe Eingabe-Beschreibung Kap. 3,Nr.2          <***\n\n";
    const std::string end = " Die Datendatei endet vorzeitig\n\n";
    struct Case {
        const char* what;
        Lines lines;
        std::string expected;
    };
    const Lines ex = example_file();
    auto nr2 = [&](const std::string& line) {
        Lines l = ex;
        l[1] = line;
        return l;
    };
    const std::vector<Case> cases = {
        {"empty", {}, e2 + end + kAbbruch},
        {"title only", {"Titel"}, e2 + end + kAbbruch},
        {"two corners",
         nr2("         2         2         0         0    0    2         0    0    00.0000.000"),
         e2 +
             echo("         2         2         0         0    0    2         0    0    "
                  "00.0000.000") +
             kAbbruch},
        {"negative corners", nr2("        -4         2         0         0"),
         e2 + echo("        -4         2         0         0") + kAbbruch},
        {"negative bars", nr2("         4        -1         0         0"),
         e2 + echo("         4        -1         0         0") + kAbbruch},
        {"negative tendons", nr2("         4         2        -1         0"),
         e2 + echo("         4         2        -1         0") + kAbbruch},
        {"beam shape 2", nr2("         4         2         0         2"),
         e2 + echo("         4         2         0         2") + kAbbruch},
        {"beam shape -1", nr2("         4         2         0        -1"),
         e2 + echo("         4         2         0        -1") + kAbbruch},
    };
    for (const Case& c : cases) {
        Reading r(c.lines);
        r.eindat();
        EXPECT_LT(r.f.s->einaus.KRW, 0) << c.what;
        EXPECT_EQ(r.out(), c.expected) << c.what;
        EXPECT_FALSE(r.open()) << c.what;
    }
    // Ends inside the outline.
    Reading o(Lines(ex.begin(), ex.begin() + 2));
    o.eindat();
    EXPECT_LT(o.f.s->einaus.KRW, 0);
    EXPECT_NE(o.out().find(" ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"
                           "      siehe Eingabe-Beschreibung Kap. 3,Nr.3       <***\n\n" +
                           end + kAbbruch),
              std::string::npos);
    // Ends after a group end number line: the file stays open.
    Reading g(Lines(ex.begin(), ex.begin() + 8));
    g.eindat();
    EXPECT_LT(g.f.s->einaus.KRW, 0);
    EXPECT_TRUE(g.open());
    EXPECT_NE(g.out().find("      Bruchspannung der vorstehenden Bewehrung\n"
                           "      siehe Eingabe-Beschreibung Kap. 3, nach Nr.8    <***\n\n" +
                           end),
              std::string::npos);
    // A force unit that the repair leaves out of range.
    Lines k = ex;
    k[1] = "         4         2         0         0    0    5         0    0    00.0000.000";
    k[3] = "       55. 0    0.20      0.85   0.   0.   0.   0. 1.00 1.00     25.00      0.00";
    Reading u(k);
    u.eindat();
    EXPECT_LT(u.f.s->einaus.KRW, 0);
    EXPECT_FALSE(u.open());
    const std::string uo = u.out();
    EXPECT_EQ(uo.substr(uo.size() - (e2 + kAbbruch).size()), e2 + kAbbruch);
}

TEST(Reader, ForceUnits) {
    struct Case {
        const char* BN;
        int KEH_in, KEH;
        const char* NDK;
        float FKR;
    };
    const std::vector<Case> cases = {{"       25.", 0, 1, "MN", 0.01f},
                                     {"     3037.", 0, 1, "MN", 0.01f},
                                     {"     3037.", 2, 2, "kN", 10.0f},
                                     {"      350.", 0, 0, "Mp", 1.0f}};
    for (const Case& c : cases) {
        Lines l = example_file();
        l[1] = fields::line("(4I10,2I5)", {4, 2, 0, 0, 0, c.KEH_in});
        l[3] = std::string(c.BN) + " 0";
        Reading r(l);
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
        EXPECT_EQ(r.f.s->einh.KEH, c.KEH) << c.BN;
        EXPECT_EQ(r.f.s->einh.NDK.str(), c.NDK) << c.BN;
        EXPECT_EQ(r.f.s->einh.FKR, c.FKR) << c.BN;
    }
}

TEST(Reader, GroupsAndTheMissingLossFactorLine) {
    // Three tendons under creep, followed directly by the group end number "2".
    Lines l = example_file();
    l.resize(9);
    l[1] = "         4         0         3         0    0    2         0";
    l[3] = "     3037. 0    0.20      0.85   0.   0.  -1.   0. 1.00 1.00     25.00      0.00";
    l.resize(4);
    l.insert(l.end(),
             {"N      50.    25550.  20.   7.", " ", " ",
              "    0.1000    0.4000     1.500   195.000    0.2000    0.4000     1.500   195.000",
              "    0.3000    0.4000     1.500   195.000", "         2",
              " 1.950E+08 1.500E+06 1.770E+06", " ", " 1.950E+08 1.500E+06 0.000E+00"});
    Reading r(l);
    r.eindat();
    EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
    EXPECT_EQ(r.f.a.NZ(1), 2);
    EXPECT_EQ(r.f.a.NZ(2), 3);
    EXPECT_EQ(r.f.a.EV(2), 1.95E8f);
    EXPECT_EQ(r.f.a.FCSR, 2.0f);
    EXPECT_EQ(r.position(), l.size());
}

// Writes the fixture's data set, reads it with EINDAT and writes it again.
void round_trip(Fixture& f) {
    const Lines first = f.written();
    Reading r(first);
    r.eindat();
    EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
    r.f.a.NAMAUS = "Y.TVN";
    const Lines second = r.f.written();
    EXPECT_EQ(second, first);
}

TEST(Reader, RoundTrips) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
    };
    const std::vector<Case> cases = {
        {"the example", [](Fixture&) {}},
        {"three groups, the second without ultimate stress",
         [](Fixture& f) {
             f.s->dims.NF = 10;
             for (int i = 1; i <= 10; ++i) {
                 f.a.XFA(i) = f.a.XF(i) = 0.02f * static_cast<float>(i);
                 f.a.YFA(i) = f.a.YF(i) = 0.45f;
                 f.a.DE(i) = 16.0f;
             }
             f.a.NN(1) = 4;
             f.a.NN(2) = 7;
             f.a.NN(3) = 10;
             f.a.EF(2) = f.a.EF(3) = 2.0E8f;
             f.a.BETF(2) = f.a.BETF(3) = 5.0E5f;
             f.a.BFU(3) = 5.5E5f;
         }},
        {"class 350 in Mp",
         [](Fixture& f) {
             f.a.BN = 350.0f;
             f.s->einh.KEH = 0;
         }},
        {"blank title", [](Fixture& f) { f.a.PROJ = std::string(75, ' '); }},
        {"creep coefficient 2.5", [](Fixture& f) { f.a.PHIEFF = 2.5f; }},
        {"strains and the uniform factor",
         [](Fixture& f) {
             f.s->dehn.ES2U = 0.0035f;
             f.s->dehn.EC2U = -0.0035f;
             f.s->sich.SFR = 1.4f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.change(f);
        round_trip(f);
    }
}

}  // namespace
