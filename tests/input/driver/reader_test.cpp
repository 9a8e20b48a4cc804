// The reader of the input program: the example file, its error keys, untrusted
// files, force units and steel groups, and the round trip write, read, write.
#include "input/driver/reader.hpp"

#include <functional>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "input/driver/iteration_limits.hpp"

#include "tests/input/driver/writing_fixture.hpp"

namespace {

using writing::Fixture;
using Lines = std::vector<std::string>;

// A data set read by EINDAT from the given lines.
struct Reading {
    explicit Reading(Lines lines) : f() {
        // The lines are placed in unit 1 directly, so no data file on disk is needed and a test
        // can damage single characters. The unit can afterwards be asked whether it is still open
        // and how far it was read.
        f.s->units.data(1).set_lines(std::move(lines));
        // Values of the example left in the arrays must not pass for read ones.
        f.a = input::SectionArrays{};
    }
    // Runs the reader on the prepared unit. Success or failure is read from the sign of KRW
    // afterwards: positive for a data set that was taken, negative for one that was refused.
    void eindat() {
        input::SectionArrays& a = f.a;
        EINDAT(*f.s, a.NH, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.NN, a.EF,
               a.BETF, a.BFU, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.NZ, a.EV, a.BETV, a.BVU, a.XT, a.YT,
               a.XTT, a.YTT, a.PROJ, a.BN, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
    }
    std::string out() const { return f.out.str(); }
    bool open() { return f.s->units.data(1).is_open(); }
    // Counts the lines already consumed, starting at 0. A value of 9 means nine lines were read
    // and the tenth is next. Comparing this with the size of the file shows that no line was
    // skipped or left over.
    std::size_t position() { return f.s->units.data(1).position(); }
    Fixture f;
};

Lines example_file() {
    // The three added lines are two empty ones and a load line, which EINDAT does not consume. A
    // reader that takes a line too many or too few is noticed because the position must end
    // exactly three lines before the end.
    Lines l = writing::kExample;
    l.insert(l.end(),
             {" ", " ", "   150.000     0.000     0.000     0.000     0.000         0     0.000"});
    return l;
}

const std::string kAbbruch = "\n *** ABBRUCH wegen fehlerhafter Datendatei ***\n\n";

std::string echo(const std::string& line) {
    std::string l = line;
    // The quoted line has a width of 80 columns: shorter lines are filled with blanks and longer
    // ones would be cut. The tests can thus pass a line as they wrote it, without counting its
    // trailing blanks.
    l.resize(80, ' ');
    return " Die fehlerhafte Datenzeile lautet :\n >" + l + "\n\n";
}

// Checks that every value lands in its own variable, using the simplest complete data set. As the
// beam has a constant height, the file holds one outline, and the reader must have filled both the
// start and the mid section from it.
TEST(Reader, TheExampleFile) {
    Reading r(example_file());
    r.eindat();
    const InputState& s = *r.f.s;
    const input::SectionArrays& a = r.f.a;
    EXPECT_GT(s.einaus.KRW, 0) << r.out();
    // The title field has 75 characters: 25 of text and 50 blanks. The comparison includes the
    // padding, since the text keeps its fixed length.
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
    // The arrays of the program count from 1 and the expected values from 0, hence the shifted
    // index.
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
    // The example has a creep coefficient of 0, so no creep line is read. A blank ZK and a loss
    // factor of 0 are the state that stands for "no creep".
    EXPECT_EQ(s.krza.ZK.str(), " ");
    EXPECT_EQ(a.FCSR, 0.0f);
    EXPECT_EQ(r.position(), 9u);  // at record Nr.10
    // The entire output is compared, so reading a good file may print the counts for plotting and
    // nothing else.
    EXPECT_EQ(r.out(),
              "\n\n                 * Angaben zum Plotten des Querschnitts *\n"
              "                 ****************************************\n\n"
              "           Anzahl der Eckpunkte des Betonquerschnitts  NB =  4\n"
              "           Anzahl der NICHT vorgesp. Bewehrungsstäbe   NF =  2\n"
              "           Anzahl der vorgespannten  Bewehrungsstäbe   NV =  0\n");
}

// A faulty data set ends in different ways. Some errors print the abort text and close the file. A
// wrong group end number or a missing class sets KRW negative too but leaves the file open, which
// the caller has to take into account.
TEST(Reader, ErrorKeys) {
    struct Case {
        const char* what;
        // Each change works on a fresh copy of the example, so the cases do not affect each other.
        // Index 1 is record Nr.2, index 3 the concrete line and index 7 the group end number of
        // the bars.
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
             // The value -1 in the seventh field announces a creep line, which is then inserted
             // behind the concrete line. Its humidity "5x." is not a number, so the error must
             // name the creep line and not the concrete line before it.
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
        // Errors in record Nr.2 come before the counts are printed, so there is no echo to cut off
        // and the whole output is compared. For later errors the comparison begins behind the
        // echo.
        const std::string after = p == std::string::npos ? o : o.substr(p + plot_echo_end.size());
        EXPECT_EQ(after, c.expected) << c.what;
        EXPECT_EQ(!r.open(), c.closed) << c.what;
    }
}

// The outline needs one place more than it has corners. With 25 corners that is 26, while the
// arrays hold 25, so the largest accepted count is 24. The count is already stored when the check
// fails, which is why NB is 25 afterwards.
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

// Counts and beam shape steer the later reading loops, so impossible values have to be stopped at
// record Nr.2. Fewer than three corners, negative counts and a beam shape other than 0 or 1 are
// refused before the counts are echoed.
TEST(Reader, UntrustedFiles) {
    const std::string e2 =
        "\n ***> Fehlerhafte Daten bei Zahlen NB,NF,NV,NH,NS,KEH,...\n"
        "      siehe Eingabe-Beschreibung Kap. 3,Nr.2          <***\n\n";
    // Takes the place of the quoted line when there is no line to quote because the file has
    // ended. The message of the record that was due still comes first.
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
    // Just the title and record Nr.2 are present, and both are good. The end is met at the first
    // outline line, so the error names the coordinates.
    o.eindat();
    EXPECT_LT(o.f.s->einaus.KRW, 0);
    EXPECT_NE(o.out().find(" ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"
                           "      siehe Eingabe-Beschreibung Kap. 3,Nr.3       <***\n\n" +
                           end + kAbbruch),
              std::string::npos);
    // Ends after a group end number line: the file stays open.
    Reading g(Lines(ex.begin(), ex.begin() + 8));
    // Eight lines reach as far as the group end number, so the line with the steel values is the
    // one missing. Errors in the steel groups do not close the file, even when it has ended.
    g.eindat();
    EXPECT_LT(g.f.s->einaus.KRW, 0);
    EXPECT_TRUE(g.open());
    EXPECT_NE(g.out().find("      Bruchspannung der vorstehenden Bewehrung\n"
                           "      siehe Eingabe-Beschreibung Kap. 3, nach Nr.8    <***\n\n" +
                           end),
              std::string::npos);
    // A force unit that the repair leaves out of range.
    Lines k = ex;
    // Force unit 5 is not a valid code, and class 55 belongs to it in this case. The output must
    // end with the message for record Nr.2 followed directly by the abort, with no data line
    // quoted between them.
    k[1] = "         4         2         0         0    0    5         0    0    00.0000.000";
    k[3] = "       55. 0    0.20      0.85   0.   0.   0.   0. 1.00 1.00     25.00      0.00";
    Reading u(k);
    u.eindat();
    EXPECT_LT(u.f.s->einaus.KRW, 0);
    EXPECT_FALSE(u.open());
    const std::string uo = u.out();
    EXPECT_EQ(uo.substr(uo.size() - (e2 + kAbbruch).size()), e2 + kAbbruch);
}

// A force unit of 0 in the file is settled by the concrete class. Classes 25 and 3037 turn it into
// 1 and MN, while class 350 keeps 0 and Mp. A unit of 2 stays as given. FKR is the matching number
// of force units per Mp: 0.01, 10 or 1.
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
        // The concrete line is cut short behind class and code. The remaining fields are absent,
        // and the reader must accept that and still settle the force unit.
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
    // The first four lines are kept: title, counts, outline and concrete. All that follows is
    // written anew, as creep and tendons change the sequence of the records.
    l.resize(4);
    l.insert(l.end(),
             {"N      50.    25550.  20.   7.", " ", " ",
              "    0.1000    0.4000     1.500   195.000    0.2000    0.4000     1.500   195.000",
              "    0.3000    0.4000     1.500   195.000", "         2",
              " 1.950E+08 1.500E+06 1.770E+06", " ", " 1.950E+08 1.500E+06 0.000E+00"});
    Reading r(l);
    r.eindat();
    EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
    // Group 1 ends at tendon 2, as given. The second end number is an empty line, which stands for
    // all remaining tendons, so group 2 ends at 3.
    EXPECT_EQ(r.f.a.NZ(1), 2);
    EXPECT_EQ(r.f.a.NZ(2), 3);
    EXPECT_EQ(r.f.a.EV(2), 1.95E8f);
    // The group end number is no loss factor: none is given, as the analysis
    // program reads the file.
    EXPECT_EQ(r.f.a.FCSR, 0.0f);
    // Every line was used up. Had the "2" been swallowed as loss factor, the groups would be read
    // one line out of step.
    EXPECT_EQ(r.position(), l.size());
}

// A T beam of 8 corners, 0.6 m wide and 0.7 m deep.
void octagon(Fixture& f) {
    // The flange spans the full width between z = 0 and 0.2, and the web runs from y = 0.2 to 0.4
    // down to z = 0.7. Start and mid section are set alike, and a pitched beam has to change the
    // mid section afterwards.
    const float y[8] = {0.2f, 0.2f, 0.0f, 0.0f, 0.6f, 0.6f, 0.4f, 0.4f};
    const float z[8] = {0.7f, 0.2f, 0.2f, 0.0f, 0.0f, 0.2f, 0.2f, 0.7f};
    for (int i = 1; i <= 8; ++i) {
        f.a.XBA(i) = f.a.XB(i) = y[i - 1];
        f.a.YBA(i) = f.a.YB(i) = z[i - 1];
    }
}

// Places the bars at y = 0.25, 0.30, 0.35 and 0.40 in both sections. The end number of the first
// group must be raised together with NF, as the last group has to end at the last bar.
void four_bars(Fixture& f) {
    f.s->dims.NF = 4;
    for (int i = 1; i <= 4; ++i) {
        f.a.XFA(i) = f.a.XF(i) = 0.2f + 0.05f * static_cast<float>(i);
        f.a.YFA(i) = f.a.YF(i) = 0.65f;
        f.a.DE(i) = 16.0f;
    }
    f.a.NN(1) = 4;
}

// Each tendon forms a group of its own, with end numbers 1 and 2. The second has no ultimate
// stress, so both forms of the steel line are written and read. The prestress of 0.15 is meant in
// MN, matching the case that uses it.
void two_tendons(Fixture& f) {
    f.s->dims.NV = 2;
    for (int i = 1; i <= 2; ++i) {
        f.a.XV(i) = 0.1f * static_cast<float>(i);
        f.a.YV(i) = 0.4f;
        f.a.FV(i) = 1.5f;
        f.a.ZV(i) = 0.15f;
        f.a.NZ(i) = i;
        f.a.EV(i) = 1.95E8f;
        f.a.BETV(i) = 1.5E6f;
        f.a.BVU(i) = 1.77E6f;
    }
    f.a.BVU(2) = 0.0f;
    f.a.FCSR = 0.15f;
}

// VS decides whether coefficient lines belong to the data set. They are filled for a value other
// than 0 and left alone for 0, so the same helper serves both file layouts.
void special(Fixture& f, float VS) {
    rec::SOBE& so = f.s->sobe;
    so.FCK = 30.0f;
    so.FCM = 38.0f;
    so.ECM = 33000.0f;
    so.HOZ = 2.25f;
    so.VA = 3.5f;
    so.VS = VS;
    if (VS != 0.0f) {
        so.AA(1) = 1.0f;
        so.AA(2) = -0.25f;
        so.BB(1) = 0.8f;
        so.BB(2) = -0.16f;
    }
}

// Fills all three zones alike. With switch 1 the file carries one line and the reader copies it to
// zones 2 and 3, so equal values are needed for the comparison. With switch 2 the zones are given
// separately and a case may change them.
void torsion(Fixture& f, int NTOB) {
    rec::TBEW& tb = f.s->tbew;
    tb.NTOB = NTOB;
    for (int z = 1; z <= 3; ++z) {
        tb.DB(z) = 10.0f;
        tb.SW(z) = 0.15f;
        tb.DL(z) = 12.0f;
        tb.SL(z) = 4.0f;
    }
    tb.CNOM() = 0.03f;
    tb.EMB() = 2.0E8f;
    tb.FYK() = 5.0E5f;
}

// Writes the fixture's data set, reads it with EINDAT and writes it again.
void round_trip(Fixture& f) {
    // The comparison is made between two written files and not between variables. A value that is
    // lost, shifted into another column or rounded differently on reading shows up as a differing
    // line.
    const Lines first = f.written();
    Reading r(first);
    r.eindat();
    EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
    // Reading has reset all arrays, and the name of the output file with them, so one has to be
    // given before the second writing.
    r.f.a.NAMAUS = "Y.TVN";
    const Lines second = r.f.written();
    EXPECT_EQ(second, first);
}

// Each case starts from a fresh example and changes what leads to another sequence or form of
// records. A new kind of record deserves a case here, as reader and writer have to agree on when
// it is present.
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
             // The end numbers 4, 7 and 10 divide ten bars into 1 to 4, 5 to 7 and 8 to 10. The
             // last number equals NF, so that no bar is left without steel values.
             f.a.NN(1) = 4;
             f.a.NN(2) = 7;
             f.a.NN(3) = 10;
             f.a.EF(2) = f.a.EF(3) = 2.0E8f;
             f.a.BETF(2) = f.a.BETF(3) = 5.0E5f;
             f.a.BFU(3) = 5.5E5f;
         }},
        {"class 350 in Mp",
         [](Fixture& f) {
             // The unit Mp survives reading just because of this class. With class 3037 a 0 would
             // come back as 1, and the second file would differ from the first.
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
        {"pitched roof, 8 corners, 4 bars",
         [](Fixture& f) {
             f.a.NH = 1;
             f.s->dims.NB = 8;
             octagon(f);
             four_bars(f);
             // The mid section is the start section raised by 0.1 m, for the outline here and for
             // the bars in the next loop. Since the two differ, a reader that copied one section
             // to the other would be found out.
             for (int i = 1; i <= 8; ++i) f.a.YB(i) = f.a.YBA(i) - 0.1f;
             for (int i = 1; i <= 4; ++i) f.a.YF(i) = f.a.YFA(i) - 0.1f;
         }},
        {"5 corners and 3 bars: last lines of 20 and 30 columns",
         [](Fixture& f) {
             // Four corners fill a line of 80 columns, so the fifth stands alone in 20. Two bars
             // fill 60 columns, so the third stands alone in 30. Both lists thus end in a line
             // that is not full.
             f.s->dims.NB = 5;
             f.a.XBA(5) = f.a.XB(5) = 0.15f;
             f.a.YBA(5) = f.a.YB(5) = 0.6f;
             f.s->dims.NF = 3;
             f.a.XFA(3) = f.a.XF(3) = 0.15f;
             f.a.YFA(3) = f.a.YF(3) = 0.5f;
             f.a.DE(3) = 12.0f;
             f.a.NN(1) = 3;
         }},
        {"MN with creep, tendons, loss factor and two tendon groups",
         [](Fixture& f) {
             // The specific weight has to change along with the unit: 25 kN/m³ is 0.025 MN/m³. The
             // creep marker -1 together with tendons also brings the loss-factor line into the
             // file.
             f.s->einh.KEH = 1;
             f.s->steu.GBET = 0.025f;
             f.a.PHIEFF = -1.0f;
             f.s->krza.ZK = "N";
             f.s->krza.RH = 50.0f;
             f.s->krza.TEND = 25550.0f;
             f.s->krza.TC(1) = 20.0f;
             f.s->krza.DTC(1) = 7.0f;
             two_tendons(f);
         }},
        {"special concrete -3000 under DIN 1045-1 with coefficients",
         [](Fixture& f) {
             f.a.BN = -3000.0f;
             special(f, 1.0f);
         }},
        {"special concrete -3000 under EN 1992-1-1 without coefficients",
         [](Fixture& f) {
             f.a.BN = -3000.0f;
             f.a.KDIN = 1;
             special(f, 0.0f);
         }},
        {"special concrete -500 under the old standard",
         [](Fixture& f) {
             f.a.BN = -500.0f;
             f.a.KDIN = -1;
             special(f, 0.0f);
         }},
        {"special concrete -500 written with code 0",
         [](Fixture& f) {
             f.a.BN = -500.0f;
             special(f, 0.0f);
         }},
        {"torsion steel as that of the bars",
         [](Fixture& f) {
             torsion(f, 1);
             // Zero for modulus and yield strength stands for torsion steel equal to that of the
             // bars. The zeros must come back from the file as zeros, or the second writing would
             // no longer match.
             f.s->tbew.EMB() = 0.0f;
             f.s->tbew.FYK() = 0.0f;
         }},
        {"torsion per zone on 12 corners, spacings and counts",
         [](Fixture& f) {
             f.s->dims.NB = 12;
             for (int i = 1; i <= 12; ++i) {
                 f.a.XBA(i) = f.a.XB(i) = 0.05f * static_cast<float>(i);
                 f.a.YBA(i) = f.a.YB(i) = i % 2 == 0 ? 0.0f : 0.8f;
             }
             torsion(f, 2);
             // The three zones get different values, a spacing of 0.15 m in the first and the
             // numbers 4 and 6 in the others. Mixed-up zones would therefore be noticed.
             f.s->tbew.SL(1) = 0.15f;
             f.s->tbew.SL(2) = 4.0f;
             f.s->tbew.SL(3) = 6.0f;
         }},
        {"torsion per zone on 8 corners",
         [](Fixture& f) {
             f.s->dims.NB = 8;
             octagon(f);
             torsion(f, 2);
         }},
        {"torsion per zone on 10 corners",
         [](Fixture& f) {
             f.s->dims.NB = 10;
             for (int i = 1; i <= 10; ++i) {
                 f.a.XBA(i) = f.a.XB(i) = 0.04f * static_cast<float>(i);
                 f.a.YBA(i) = f.a.YB(i) = i % 2 == 0 ? 0.1f : 0.7f;
             }
             torsion(f, 2);
         }},
        {"torsion switch -1", [](Fixture& f) { f.s->tbew.NTOB = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.change(f);
        round_trip(f);
    }
}

TEST(Reader, RoundTripOfTheFullFixture) {
    // Special concrete of code 3 with coefficients, fibres, creep, tendons with
    // their loss factor and torsion per zone on 4 corners, as a user wrote it.
    std::ifstream in(std::string(TEST_DATA_DIR) + "/full.TVN");
    Lines file;
    for (std::string l; std::getline(in, l);) file.push_back(l);
    Reading r(file);
    r.eindat();
    // The file the user wrote is not compared itself, since its layout may differ from that of the
    // writer. It is read and written once, and that result has to survive another reading and
    // writing unchanged.
    ASSERT_GT(r.f.s->einaus.KRW, 0) << r.out();
    r.f.a.NAMAUS = "A.TVN";
    const Lines first = r.f.written();
    // The special-concrete line of 50 columns, the fibre line and the creep line
    // in its long form.
    ASSERT_GE(first.size(), 9u);
    EXPECT_EQ(first[4].size(), 50u) << first[4];
    Reading again(first);
    again.eindat();
    EXPECT_GT(again.f.s->einaus.KRW, 0) << again.out();
    again.f.a.NAMAUS = "B.TVN";
    EXPECT_EQ(again.f.written(), first);
}

TEST(Reader, RoundTripOfASiblingDataSetWithItsLimits) {
    // Only UMAX 200 given: record Nr.10 as ITSCHR(0) takes it and writes it again.
    Fixture f;
    f.a.NAMAUS = "D.DVK";
    f.s->steu.YJTV = 1;
    // The three steps depend on their order: the data set is written first, then record Nr.10 is
    // added, and the file is completed last. The second half of the test repeats them with ITSCHR
    // in place of the record written by hand.
    f.speich();
    ASSERT_TRUE(input::write_records(*f.s, {input::record_10(1, 0.0f, 0.0f, 200.0f, 0.0f)}));
    ASSERT_TRUE(input::complete_data_file(*f.s));
    const Lines first = f.lines_of("D.DVK");
    EXPECT_EQ(first.back(), "  0.000000  0.000000     200.0  0.000000");

    Reading r(first);
    // ITSCHR takes part in a dialogue, so this run needs console input, here three bare RETURNs.
    // The state is bound to its streams when it is made and has to be created anew for the new
    // input.
    r.f.in = std::make_unique<std::istringstream>("\n\n\n");
    r.f.s = std::make_unique<InputState>(*r.f.in, r.f.out);
    // The new state knows nothing of the old one. Working folder, file lines and program switch
    // have to be set again before reading.
    r.f.s->workdir = r.f.dir.string();
    r.f.s->units.data(1).set_lines(first);
    r.f.s->steu.YJTV = 1;
    r.eindat();
    ASSERT_GT(r.f.s->einaus.KRW, 0) << r.out();
    r.f.a.NAMAUS = "E.DVK";
    r.f.speich();
    // Reading has stopped in front of record Nr.10, and ITSCHR continues from there. It has to be
    // called after EINDAT and after the data set is written, so that the limits end up behind it
    // in the new file.
    ITSCHR(*r.f.s, 0);
    ASSERT_TRUE(input::complete_data_file(*r.f.s)) << r.out();
    // Bytes are compared here and not lines, so line ends and the end of the file must agree as
    // well.
    EXPECT_EQ(r.f.bytes("E.DVK"), f.bytes("D.DVK"));
}

}  // namespace

namespace {

// Record Nr.2 with the counts and switches given.
std::string nr2(int NB, int NF, int NV, int NH = 0, int KEH = 2, int NTOB = 0) {
    // The fifth field, NS, is fixed at 0. The torsion switch takes the last ten columns, 51 to 60,
    // so it can be given without touching the fields before it.
    return fields::line("(4I10,2I5,I10)", {NB, NF, NV, NH, 0, KEH, NTOB});
}

// Ten bars on five lines under record Nr.7, followed by the given group lines.
Lines ten_bars(const Lines& groups) {
    Lines l = example_file();
    // Keeps everything up to record Nr.6. Two bars fit on a line, so ten bars need five lines, and
    // the group lines of the test follow directly.
    l.resize(6);
    l[1] = nr2(4, 10, 0);
    for (int i = 0; i < 5; ++i) {
        l.push_back("     0.050     0.450       16.     0.100     0.450       16.");
    }
    l.insert(l.end(), groups.begin(), groups.end());
    return l;
}

// Three tendons under creep after the materials of the example.
Lines three_tendons(const Lines& after) {
    Lines l = example_file();
    // Bars are absent, and the -1 in the concrete line calls for the creep line and, as there are
    // tendons, for a loss-factor line after them. The given lines begin at that point.
    l.resize(4);
    l[1] = nr2(4, 0, 3);
    l[3] = "     3037. 0    0.20      0.85   0.   0.  -1.   0. 1.00 1.00     25.00      0.00";
    l.insert(l.end(), {"N      50.    25550.  20.   7.", " ", " ",
                       "    0.1000    0.4000     1.500   195.000    0.2000    0.4000     1.500   195.000",
                       "    0.3000    0.4000     1.500   195.000"});
    l.insert(l.end(), after.begin(), after.end());
    return l;
}

TEST(Reader, MoreErrorKeys) {
    struct Case {
        const char* what;
        Lines file;
        std::string expected;  // the console after the plotting echo
        bool closed;
    };
    Lines twelve = example_file();
    // Twelve corners take three lines of four. The outline line of the example is replaced and two
    // more are inserted behind it, so the faulty third line ends up at index 4.
    twelve[1] = nr2(12, 2, 0);
    twelve[2] = "     0.000     0.800     0.000     0.600     0.100     0.600     0.100     0.200";
    twelve.insert(twelve.begin() + 3,
                  {"     0.000     0.200     0.000     0.000     0.500     0.000     0.500     0.200",
                   "     0.400     0.200     0.400     0.6x0     0.500     0.600     0.500     0.800"});
    Lines coefficients = example_file();
    // The last value of the special-concrete line is 1.0, which announces coefficient lines. The
    // first of them is good and the second is not, so the error has to quote the second.
    coefficients[3] = "    -3000. 0    0.20      0.85   0.   0.   0.   0. 1.00 1.00     25.00      0.00";
    coefficients.insert(coefficients.begin() + 4,
                        {"       30.       38.    33000.      2.25       3.5        0.        0.       1.0",
                         "               1.0E0             -0.25E0", "                 x.0"});
    // Starts from the example without its load lines, since the torsion line follows directly
    // behind the steel values.
    Lines torsion = writing::kExample;
    torsion[1] = nr2(4, 2, 0, 0, 2, 1);
    torsion.push_back("       10.      0.15       1x.        4.      0.03");
    const std::string eg3 =
        "\n\n ***> FEHLER bei unterschiedlicher E-MODUL EINGABE der BEWEHRUNGEN <***\n"
        "      Angabe der Stabnummern muss in aufsteigender Reihenfolge sein\n"
        "      siehe Eingabe-Beschreibung Kap. 3, nach Nr.8\n\n";
    const std::vector<Case> cases = {
        {"the third line of a 12-corner outline", twelve,
         "\n ***> Fehlerhafte Koordinaten bei Betonquerschnitt\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.3       <***\n\n" +
             echo(twelve[4]) + kAbbruch,
         true},
        {"a coefficient line", coefficients,
         "\n ***> Fehlerhafte Koeffizienten für Sonderbeton\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.4.1  <***\n\n" +
             echo("                 x.0") + kAbbruch,
         true},
        {"a torsion line", torsion,
         "\n ***> Fehlerhafte Daten bei Torsionsbewehrung\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.9   <***\n\n" +
             echo("       10.      0.15       1x.        4.      0.03") + kAbbruch,
         true},
        {"group end numbers 4 and 4",
         ten_bars({"         4", " 2.000E+08 5.000E+05", "         4", " 2.000E+08 5.000E+05"}),
         eg3 + echo("         4"), false},
        {"the loss-factor line 0.1x", three_tendons({"0.1x", " ", " 1.950E+08 1.500E+06"}),
         "\n ***> Fehlerhafte Eingabe der Spannkraftverlustes infolge C+S+R\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.8              <***\n\n" +
             echo("0.1x") + kAbbruch,
         true},
        {"the end where the loss-factor line is due", three_tendons({}),
         "\n ***> Fehlerhafte Eingabe der Spannkraftverlustes infolge C+S+R\n"
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.8              <***\n\n"
         " Die Datendatei endet vorzeitig\n\n" +
             kAbbruch,
         true},
        {"a group end number x after the loss factor",
         three_tendons({"0.15", "x"}), echo("0.15"), false},
    };
    const std::string plot_echo_end = "Bewehrungsstäbe   NV =";
    for (const Case& c : cases) {
        Reading r(c.file);
        r.eindat();
        EXPECT_LT(r.f.s->einaus.KRW, 0) << c.what;
        const std::string o = r.out();
        const std::size_t p = o.find(plot_echo_end);
        ASSERT_NE(p, std::string::npos) << c.what;
        // The number of tendons differs between these cases, so the echo cannot be matched up to
        // its last digit. The cut is made at the end of the line on which it stands.
        const std::string after = o.substr(o.find('\n', p) + 1);
        EXPECT_EQ(after, c.expected) << c.what;
        EXPECT_EQ(!r.open(), c.closed) << c.what;
    }
}

// All three counts are at their limits together, which fills the arrays to the last place: 24
// corners on 6 lines, 30 bars on 15 and 50 tendons on 25. One group each, ended by an empty line,
// must cover the full count.
TEST(Reader, LargestDataSetIsRead) {
    Lines l = {"Titel", nr2(24, 30, 50)};
    for (int i = 0; i < 6; ++i) {
        l.push_back("     0.000     0.500     0.000     0.000     0.300     0.000     0.300     0.500");
    }
    l.insert(l.end(), {"     3037. 0", " ", " "});
    for (int i = 0; i < 15; ++i) l.push_back("     0.050     0.450       20.     0.250     0.450       20.");
    l.insert(l.end(), {" ", " 2.000E+08 5.000E+05 5.500E+05"});
    for (int i = 0; i < 25; ++i) {
        l.push_back("    0.1000    0.4000     1.500   195.000    0.2000    0.4000     1.500   195.000");
    }
    l.insert(l.end(), {" ", " 1.950E+08 1.500E+06 1.770E+06"});
    Reading r(l);
    r.eindat();
    EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
    EXPECT_EQ(r.f.a.NZ(1), 50);
    EXPECT_EQ(r.f.a.NN(1), 30);
    // Looks at the last value of the last outline line, where an error in the number of lines read
    // would show first.
    EXPECT_EQ(r.f.a.YBA(24), 0.5f);
    EXPECT_EQ(r.position(), l.size());
}

// Shows how end numbers are interpreted for ten bars. An empty line or a negative number means all
// remaining bars, and a number beyond the count is cut to it, so 12 becomes 10. Groups are read
// until one ends at the last bar.
TEST(Reader, GroupTable) {
    struct Case {
        const char* what;
        Lines groups;
        std::vector<int> ends;
        float BFU1;
    };
    const std::vector<Case> cases = {
        {"4 and an empty line",
         {"         4", " 2.000E+08 5.000E+05 5.500E+05", " ", " 2.100E+08 5.000E+05 5.500E+05"},
         {4, 10},
         5.5E5f},
        {"12 is cut to the count", {"        12", " 2.000E+08 5.000E+05 5.500E+05"}, {10}, 5.5E5f},
        {"-3 acts like an empty line", {"        -3", " 2.000E+08 5.000E+05 5.500E+05"}, {10}, 5.5E5f},
        {"a value line of two values", {" ", " 2.000E+08 5.000E+05"}, {10}, 0.0f},
    };
    for (const Case& c : cases) {
        Lines l = ten_bars(c.groups);
        Reading r(l);
        // A value from earlier is planted. A steel line with two numbers must set the ultimate
        // stress to 0 and not leave the 99 standing.
        r.f.a.BFU(1) = 99.0f;
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << c.what << r.out();
        for (std::size_t j = 0; j < c.ends.size(); ++j) {
            EXPECT_EQ(r.f.a.NN(static_cast<int>(j) + 1), c.ends[j]) << c.what;
        }
        EXPECT_EQ(r.f.a.BFU(1), c.BFU1) << c.what;
        EXPECT_EQ(r.f.a.EF(1), 2.0E8f) << c.what;
        EXPECT_EQ(r.position(), l.size()) << c.what;
    }
}

// Checks what the reader clears and what it leaves alone when a record is absent. Values are
// planted beforehand, and afterwards they must be either reset or unchanged, depending on the
// case.
TEST(Reader, StateLeftByTheReader) {
    // Creep coefficient 0: no creep and no loss-factor line; the creep values
    // and the loss factor cleared.
    {
        Reading r(example_file());
        r.f.s->krza.RH = 50.0f;
        r.f.s->krza.ZK = "N";
        r.f.a.FCSR = 0.3f;
        r.eindat();
        EXPECT_EQ(r.f.s->krza.ZK.str(), " ");
        EXPECT_EQ(r.f.s->krza.RH, 0.0f);
        EXPECT_EQ(r.f.a.FCSR, 0.0f);
    }
    // Creep without tendons: the creep line is read, the loss factor is kept.
    {
        Lines l = example_file();
        l[3] = "     3037. 0    0.20      0.85   0.   0.  -1.   0. 1.00 1.00     25.00      0.00";
        l.insert(l.begin() + 4, "R      70.    25550.  20.   7.");
        Reading r(l);
        // The loss-factor line belongs to creep with tendons. There are none here, so nothing is
        // read for it, and the planted 0.3 has to survive.
        r.f.a.FCSR = 0.3f;
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
        EXPECT_EQ(r.f.s->krza.ZK.str(), "R");
        EXPECT_EQ(r.f.s->krza.RH, 70.0f);
        EXPECT_EQ(r.f.a.FCSR, 0.3f);
    }
    // Code 2 under creep: no creep line, record Nr.5 follows record Nr.4.
    {
        Lines l = example_file();
        l[3] = "     3037. 2    0.20      0.85   0.   0.  -1.   0. 1.00 1.00     25.00      0.00";
        // This line is the proof: if a creep line were read by mistake, it would be used up there,
        // and the 0.0035 would not arrive in ES2U.
        l[4] = "    0.0035";
        Reading r(l);
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
        EXPECT_EQ(r.f.s->dehn.ES2U, 0.0035f);
    }
    // A fibre concrete of a positive class: the fibre line, no special-concrete
    // line; the special-concrete values stay as they were.
    {
        Lines l = example_file();
        l[3] = "   130145. 3    0.20      0.85   0.   0.   0.   0. 1.00 1.00     25.00      0.00";
        l.insert(l.begin() + 4, "   2.   0.   0. 0.85  1.5 0.67 0.37  0.7 0.95  0.5");
        Reading r(l);
        // The number 77 is one that does not occur in the file. Still finding it afterwards shows
        // that the special-concrete values were not touched.
        r.f.s->sobe.FCK = 77.0f;
        r.f.s->sobe.VS = 1.0f;
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
        EXPECT_EQ(r.f.s->fasr.FLK, 2.0f);
        EXPECT_EQ(r.f.s->uhfb.WU, 0.5f);
        EXPECT_EQ(r.f.s->sobe.FCK, 77.0f);
        EXPECT_EQ(r.f.s->sobe.VS, 1.0f);
        EXPECT_EQ(r.position(), l.size() - 3);  // at record Nr.10
    }
    // A special concrete of code 2 or -2: no line Nr.4.1 and no coefficient
    // lines, whatever VS an earlier data set left; VS becomes 0.
    for (const char* code : {" 2", "-2"}) {
        // Both codes are two characters wide and fill the same columns of the concrete line, so
        // the sign needs no extra room.
        Lines l = example_file();
        l[3] = std::string("    -3000.") + code;
        l[4] = "    0.0035";
        Reading r(l);
        r.f.s->sobe.VS = 1.0f;
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << code << r.out();
        EXPECT_EQ(r.f.s->sobe.VS, 0.0f) << code;
        EXPECT_EQ(r.f.s->dehn.ES2U, 0.0035f) << code;
    }
    // Torsion switch 1: zones 2 and 3 take zone 1; the cage of the rectangle is
    // drawn as a closed polygon of 5 points.
    {
        Lines l = writing::kExample;
        l[1] = nr2(4, 2, 0, 0, 2, 1);
        l.push_back("       10.      0.15       12.        4.      0.03");
        Reading r(l);
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
        for (int z = 2; z <= 3; ++z) {
            EXPECT_EQ(r.f.s->tbew.DB(z), 10.0f);
            EXPECT_EQ(r.f.s->tbew.SW(z), 0.15f);
            EXPECT_EQ(r.f.s->tbew.DL(z), 12.0f);
            EXPECT_EQ(r.f.s->tbew.SL(z), 4.0f);
        }
        EXPECT_EQ(r.f.s->aldi.XPL(20), 5.0f);
        // Cover 0.03 + stirrup 0.010 + half the bar 0.006 = 0.046 from each edge.
        // The corners of the core 0.30 - 2 x 0.046 wide and 0.50 - 2 x 0.046 deep, closed.
        rec::ALDI& p = r.f.s->aldi;
        for (int i = 1; i <= 4; ++i) {
            // Each corner is accepted at either edge, 0.046 or 0.30 - 0.046 = 0.254, because the
            // test does not fix where the polygon starts or which way round it runs. Vertically
            // the two values are 0.046 and 0.454.
            EXPECT_NEAR(std::min(std::fabs(p.XPL(i) - 0.046f), std::fabs(p.XPL(i) - 0.254f)), 0.0f,
                        1e-6f);
            EXPECT_NEAR(std::min(std::fabs(p.YPL(i) - 0.046f), std::fabs(p.YPL(i) - 0.454f)), 0.0f,
                        1e-6f);
        }
        EXPECT_EQ(p.XPL(5), p.XPL(1));
        EXPECT_EQ(p.YPL(5), p.YPL(1));
        // Points 1 and 3 have to be opposite corners. The product of their distances is then 0.208
        // x 0.408; it would be 0 if the points shared an edge, which the checks on single corners
        // would let pass.
        EXPECT_NEAR(std::fabs((p.XPL(1) - p.XPL(3)) * (p.YPL(1) - p.YPL(3))), 0.208f * 0.408f, 1e-6f);
    }
    // Torsion switch -1: no line read, the held values used for the cage; 0: no cage.
    for (int NTOB : {-1, 0}) {
        Lines l = writing::kExample;
        l[1] = nr2(4, 2, 0, 0, 2, NTOB);
        Reading r(l);
        r.f.s->tbew.DB(1) = 10.0f;
        r.f.s->tbew.DL(1) = 12.0f;
        r.f.s->tbew.CNOM() = 0.03f;
        // The count of cage points gets a value no cage produces here. It stays 99 when none is
        // computed and becomes 5 when one is, for a closed rectangle.
        r.f.s->aldi.XPL(20) = 99.0f;
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
        EXPECT_EQ(r.f.s->tbew.DB(1), 10.0f);
        EXPECT_EQ(r.f.s->aldi.XPL(20), NTOB == 0 ? 99.0f : 5.0f) << NTOB;
        // The file ends with the steel values. For both switches it must be read to its end
        // without asking for a torsion line.
        EXPECT_EQ(r.position(), l.size());
    }
    // No bars: the line after record Nr.6 is the tendons' first.
    {
        Lines l = three_tendons({"0.15", " ", " 1.950E+08 1.500E+06 1.770E+06"});
        Reading r(l);
        r.eindat();
        EXPECT_GT(r.f.s->einaus.KRW, 0) << r.out();
        // The third tendon stands on the second tendon line. Finding its y = 0.3 in place shows
        // that no line was taken for bars.
        EXPECT_EQ(r.f.a.XV(3), 0.3f);
        EXPECT_EQ(r.f.a.FCSR, 0.15f);
        EXPECT_EQ(r.f.a.NZ(1), 3);
    }
}

}  // namespace
