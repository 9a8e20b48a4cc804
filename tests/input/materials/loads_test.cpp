// The load editors on scripted answers, writing into a fresh folder: the pairs
// written for each force unit and flag, the pairs of a file taken over, dropped
// or corrected, bad lines of the file, new load cases, field widths and the
// completion of the file. Expected lines are laid out by hand from the column
// tables of the data file (10 columns a field).
#include "input/materials/loads.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "input/core/data_records.hpp"
#include "platform/units.hpp"
#include "scripted.hpp"

namespace {

namespace fs = std::filesystem;
using Answers = std::vector<std::string>;
using Lines = std::vector<std::string>;

// These texts are matched to the character, in places joined to the line breaks around them, so a
// changed blank in a prompt fails the tests.
const char* const kQ1 = " Soll dieser Lastfall beibehalten werden ?";
const char* const kQ2 = " Sollen die vorstehenden Daten korrigiert werden ?";
const char* const kQ3 = " Soll ein weiterer Lastfall eingegeben werden ?";
const char* const kNext = " + + + + + nächster Lastfall + + + + +";
const char* const kWait = " Weiter mit RETURN :>";

// A state whose data file NTB is being written into a fresh folder; the input
// file is held in memory, or there is none.
struct Editor {
    // The process id and the counter keep parallel runs and several editors in one test apart;
    // remove_all clears what an earlier process with the same id may have left. NDE = -1 stands
    // for no input file until input_file() is called.
    explicit Editor(const Answers& answers) : r(answers) {
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("loads_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        r.s->workdir = dir.string();
        r.s->einaus.NDE = -1;
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(r.s->units.open_new(r.s->einaus.NTB, (dir / "X.TVN").string()));
    }
    // The body runs before the members are destroyed, so the folder is removed while r still
    // exists. Whatever a test wants from the file must be read before the Editor goes out of
    // scope.
    ~Editor() { fs::remove_all(dir); }
    // Must come before the editor call: it switches NDE from -1 to unit 1 and places the lines
    // there without touching the folder.
    void input_file(const Lines& lines) {
        r.s->einaus.NDE = 1;
        r.s->units.data(1).set_lines(lines);
    }
    // The old-standard flag, in the word the editors take it from.
    void old_standard() { r.s->steu.LZA() = 1; }
    // Binary mode keeps the line ends as written. A file that does not exist gives an empty
    // string.
    std::string bytes() const {
        std::ifstream f(dir / "X.TVN", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    // The line break at the end of the file adds no empty element, and a line holding one blank is
    // kept as " ".
    Lines written() const {
        Lines l;
        std::istringstream t(bytes());
        for (std::string x; std::getline(t, x);) l.push_back(x);
        return l;
    }
    // Lists the whole folder, so a working file left behind would show up beside X.TVN.
    std::set<std::string> names() const {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(dir)) n.insert(e.path().filename().string());
        return n;
    }
    // Reads one more line and expects that to fail. Since the editor itself did not throw, a true
    // result means that it asked exactly as many questions as were scripted. If an answer is left,
    // the call uses it up, so make this check last.
    bool all_read() {
        try {
            r.s->console.read_line();
        } catch (const platform::ConsoleEnd&) {
            return true;
        }
        return false;
    }
    scripted::Run r;
    fs::path dir;
};

// Answers is an alias of a standard vector, so argument-dependent lookup would search std; the
// operator is found because it lives in the same namespace as the tests. The left side is taken by
// value and stays unchanged for the caller.
Answers operator+(Answers a, const Answers& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Lasttv, PairWrittenFromTheDialogue) {
    struct Case {
        const char* name;
        // KEH is the force unit (2 kN, 1 MN, 0 Mp), KLB the old-standard flag and NV the number of
        // tendons.
        int KEH, KLB, NV;
        Answers answers;  // after the explanation window's wait
        Lines file;
    };
    // Seven fields of ten columns: My, Mz, N, the two coordinates of the point, NEX and the
    // prestress factor.
    const std::string kn = "   150.000     0.000  -500.000     0.000     0.000         0     0.000";
    // The first answer of a case says whether to correct the control numbers, then come My, Mz, N
    // and NEX, with the point after NEX = 1 and the factor when there are tendons. Control numbers
    // that are all 0 are written as a blank line. MN gives six decimals for the first three
    // fields, and the old standard drops the seventh field even with tendons.
    const Case cases[] = {
        {"kN", 2, 0, 0, {"", "150", "0", "-500", "0"}, {" ", kn}},
        {"MN",
         1,
         0,
         0,
         {"", "0.15", "0", "-0.5", "0"},
         {" ", "  0.150000  0.000000 -0.500000     0.000     0.000         0     0.000"}},
        {"old standard with tendons",
         2,
         1,
         4,
         {"", "12.5", "0", "0", "1", "0.1,0.2"},
         {" ", "    12.500     0.000     0.000     0.100     0.200         1"}},
        {"tendons",
         1,
         0,
         4,
         {"", "1.5", "0", "0", "0", "0.9"},
         {" ", "  1.500000  0.000000  0.000000     0.000     0.000         0     0.900"}},
        {"Mp", 0, 0, 0, {"", "150", "0", "-500", "0"}, {" ", kn}},
        {"control numbers",
         2,
         0,
         0,
         {"j", "1,-1,0,0", "150", "0", "-500", "0"},
         {"         1        -1         0         0", kn}},
    };
    for (const Case& c : cases) {
        // The empty answer in front closes the explanation window; the one behind declines another
        // load case.
        Editor e(Answers{""} + c.answers + Answers{""});
        if (c.KEH == 1) e.r.unit_mn();
        if (c.KEH == 0) e.r.unit_mp();
        if (c.KLB) e.old_standard();
        e.r.s->dims.NV = c.NV;
        LASTTV(*e.r.s);
        EXPECT_EQ(e.written(), c.file) << c.name;
        EXPECT_TRUE(e.r.in_order({" Für die Steuerung des Berechnungsablaufs : LU =   0"}))
            << c.name;
        EXPECT_TRUE(e.r.contains(kWait)) << c.name;
        EXPECT_LT(e.r.out.str().find(kWait), e.r.out.str().find(kQ2)) << c.name;
        // The prestress factor is asked for with tendons under the newer rules, and not under the
        // old standard.
        EXPECT_EQ(e.r.contains("Teilsicherheitsfaktor für Einwirkung aus Vorspannung eingeben"),
                  c.NV > 0 && c.KLB == 0)
            << c.name;
        // KRW is positive after the file has been completed; a failure makes it negative, as
        // FinalNameTakenMeanwhile shows.
        EXPECT_GT(e.r.s->einaus.KRW, 0) << c.name;
        EXPECT_TRUE(e.all_read()) << c.name;
        EXPECT_EQ(e.names(), std::set<std::string>{"X.TVN"}) << c.name;
    }
}

const std::string kP1Load =
    "   150.000     0.000  -500.000     0.000     0.000         0     0.000";
const std::string kP2Load =
    "   100.000    20.000     0.000     0.000     0.000         0     0.000";
// The pair with a point: NEX is 1 and the coordinates are 0.1 and 0.2. The correction cases start
// from it when they change or clear the point.
const std::string kP3Load =
    "    50.000     0.000  -100.000     0.100     0.200         1     0.000";

TEST(Lasttv, PairsOfTheFileTakenOverDroppedAndKept) {
    // Answers by pair: the first is not corrected; the second is not kept, since an empty answer
    // means no; the third is kept with "j" and not corrected. The last answer declines a further
    // load case.
    Editor e({"", "", "j", "", ""});
    e.input_file({" ", kP1Load, "         1", kP2Load, "        -1         1", kP3Load});
    LASTTV(*e.r.s);
    // The second pair is gone with both its lines. The control line of the third, two numbers long
    // in the input, is written out with all four.
    EXPECT_EQ(e.written(),
              (Lines{" ", kP1Load, "        -1         1         0         0", kP3Load}));
    EXPECT_EQ(e.r.occurrences(kQ1), 2);  // never for the first pair
    EXPECT_EQ(e.r.occurrences(kNext), 2);
    EXPECT_TRUE(e.r.contains(std::string(kQ2) +
                             "\n Nur <RETURN> = NEIN, jedes andere Zeichen = "
                             "JA --:>\n\n" +
                             kQ3));
    // The explanation window belongs to newly entered load cases, so taking pairs from a file
    // never waits for RETURN.
    EXPECT_FALSE(e.r.contains("Weiter mit RETURN"));
    EXPECT_TRUE(e.all_read());

    // A file without any pair: an empty line, then the question for another case.
    Editor n({""});
    n.input_file({});
    ASSERT_TRUE(input::write_records(*n.r.s, {input::record_10(0, 0.0f, 0.0f, 0.0f, 0.0f)}));
    LASTTV(*n.r.s);
    // The one record written beforehand is a blank line, and no pair follows it.
    EXPECT_EQ(n.written(), Lines{" "});
    EXPECT_TRUE(n.r.in_order({" " + std::string(29, '*'), ""}));
    EXPECT_TRUE(n.r.contains(std::string(29, '*') + "\n\n\n" + kQ3));
}

TEST(Lasttv, BadLinesOfTheFile) {
    // A control line that cannot be read: its numbers are entered anew, then the
    // pair's own load line is used.
    Editor c({"1", "", ""});
    // 1.5 is not a whole number, so the line fails. The answer "1" sets LU and leaves the other
    // three at 0; the two empty answers decline the correction and a further load case.
    c.input_file({"       1.5", kP1Load});
    LASTTV(*c.r.s);
    // The faulty line is shown filled up to 80 columns: its 10 characters and 70 blanks.
    EXPECT_TRUE(c.r.in_order(
        {"", " ***> Fehlerhafte Daten bei Steuerzahlen LU,LI,LM,LTO",
         "      siehe Eingabe-Beschreibung Kap. 3,Nr.11          <***",
         "      Die fehlerhafte Datenzeile lautet :", "     >       1.5" + std::string(70, ' '),
         " Diese Zahlen werden Null gesetzt ! - Bitte neu eingeben", "", " " + std::string(70, '*'),
         "   vorhandene Steuerzahlen LU,LI,LM,LTO:    0    0    0    0",
         " Für die Steuerung des Berechnungsablaufs : LU =   1"}));
    EXPECT_FALSE(c.r.contains("WICHTIG"));
    EXPECT_EQ(c.written(), (Lines{"         1         0         0         0", kP1Load}));
    EXPECT_TRUE(c.all_read());

    // A load line that cannot be read: entered anew with the control numbers of
    // its own line, not shown, not counted; the next pair is read as the first.
    Editor l({"100", "0", "0", "0", "", ""});
    // The x spoils the second field. The four numbers of the script replace the load line, while
    // the 2 from the control line before it is still written with them.
    l.input_file({"         2", "   100.000         x", " ", kP1Load});
    LASTTV(*l.r.s);
    EXPECT_TRUE(l.r.in_order({"", " ***> Fehlerhafte Angaben bei Belastungsgrößen",
                              "      siehe Eingabe-Beschreibung Kap. 3,Nr.12       <***",
                              "      Die fehlerhafte Datenzeile lautet :",
                              "     >   100.000         x" + std::string(60, ' '),
                              "      - Bitte im folgenden neu eingeben !!", "",
                              " ***> WICHTIG : Zahlen mit einem Komma trennen !"}));
    EXPECT_FALSE(l.r.contains("LU =   2"));
    EXPECT_FALSE(l.r.contains(kNext));
    // This question is put from the second pair on, and the pair that was entered anew does not
    // count as the first.
    EXPECT_FALSE(l.r.contains(kQ1));
    EXPECT_EQ(l.written(),
              (Lines{"         2         0         0         0",
                     "   100.000     0.000     0.000     0.000     0.000         0     0.000", " ",
                     kP1Load}));
    EXPECT_TRUE(l.all_read());

    // The file ends after a control line: that pair is dropped.
    Editor t({"", ""});
    // The two empty answers belong to the complete pair and the closing question; the lone control
    // line raises no question and leaves nothing in the file.
    t.input_file({" ", kP1Load, "         1"});
    LASTTV(*t.r.s);
    EXPECT_EQ(t.written(), (Lines{" ", kP1Load}));
    EXPECT_TRUE(t.r.contains("JA --:>\n\n" + std::string(kQ3)));
    EXPECT_TRUE(t.all_read());
}

TEST(Lasttv, CorrectionOfAPairTakenOver) {
    struct Case {
        const char* name;
        Lines pair;
        Answers answers;  // E1, then the loads
        Lines file;
    };
    // In a correction both an empty answer and a typed 0 keep a moment: 150 stays 150. In the
    // control numbers ",,,1" keeps the first three and sets LTO to 1. An empty NEX counts as 0 and
    // clears the point, while 5 leaves NEX at 1, so the point is still asked for. With N = 0
    // neither is asked, and the stored ones stay.
    const Case cases[] = {
        {"0 and empty answers keep, NEX empty sets 0",
         {" ", kP1Load},
         {"", "0", "", "", ""},
         {" ", kP1Load}},
        {"NEX 5 is ignored",
         {" ", kP3Load},
         {"", "", "", "", "5", "0.3", "0.4"},
         {" ", "    50.000     0.000  -100.000     0.300     0.400         1     0.000"}},
        {"NEX 0 clears the point",
         {" ", kP3Load},
         {
             "",
             "",
             "",
             "",
             "",
         },
         {" ", "    50.000     0.000  -100.000     0.000     0.000         0     0.000"}},
        {"N of 0 skips NEX and the point",
         {" ", "    50.000     0.000     0.000     0.100     0.200         1     0.000"},
         {"", "", "", ""},
         {" ", "    50.000     0.000     0.000     0.100     0.200         1     0.000"}},
        {"control numbers",
         {"         1", kP2Load},
         {",,,1", "", "", ""},
         {"         1         0         0         1", kP2Load}},
        {"moment replaced",
         {" ", kP1Load},
         {"", "75", "", "", ""},
         {" ", "    75.000     0.000  -500.000     0.000     0.000         0     0.000"}},
    };
    for (const Case& c : cases) {
        // The "j" asks for the correction of the pair, and the last empty answer declines a new
        // load case.
        Editor e(Answers{"j"} + c.answers + Answers{""});
        e.input_file(c.pair);
        LASTTV(*e.r.s);
        EXPECT_EQ(e.written(), c.file) << c.name;
        EXPECT_TRUE(e.all_read()) << c.name;
    }
}

TEST(Lasttv, NewLoadCaseRefusals) {
    // NEX 2 and "x" are refused and read again without the prompt; NEX is asked
    // with N 0; an unreadable moment gives the standard refusal and its prompt again.
    Editor e({"", "", "abc", "10", "0", "0", "2", "x", "1", "0.1,0.2", ""});
    LASTTV(*e.r.s);
    EXPECT_EQ(e.r.count(" ***> Fehlerhafte Eingabe - INTEGER!"), 2);
    EXPECT_EQ(e.r.count("      Nur  0 oder 1  erlaubt - Bitte neu eingeben !! <***"), 2);
    // One prompt against two refusals: NEX is read again straight after the message, whereas the
    // moment prompt below is printed twice.
    EXPECT_EQ(e.r.occurrences(" Steuergröße NEX eingeben :>"), 1);
    EXPECT_EQ(e.r.count(" ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***"), 1);
    EXPECT_EQ(e.r.occurrences(" Biegemoment My um y-Achse in [kNm] eingeben :>"), 2);
    EXPECT_EQ(
        e.written(),
        (Lines{" ", "    10.000     0.000     0.000     0.100     0.200         1     0.000"}));
    EXPECT_TRUE(e.all_read());
}

TEST(Lasttv, FieldsKeepTheirWidth) {
    struct Case {
        const char* name;
        int KEH;
        Answers loads;  // My, Mz, N
        int field;      // 1-based field checked
        const char* text;
        float value;
    };
    // Places are given up before the width is. 1234567.500 would need eleven columns and becomes
    // 1234567.50; -500.000000 under MN becomes -500.00000. For 1.0E9 the layout is left open
    // (nullptr) and the field merely has to read back as the same number.
    const Case cases[] = {
        {"seven digits", 2, {"1234567.5", "0", "0"}, 1, "1234567.50", 1234567.5f},
        {"MN force", 1, {"0", "0", "-500"}, 3, "-500.00000", -500.0f},
        {"exponent", 2, {"1.0E9", "0", "0"}, 1, nullptr, 1.0e9f},
    };
    for (const Case& c : cases) {
        Editor e(Answers{"", ""} + c.loads + Answers{"0", ""});
        if (c.KEH == 1) e.r.unit_mn();
        LASTTV(*e.r.s);
        const Lines w = e.written();
        // ASSERT, because w[1] below would be out of bounds with fewer lines.
        ASSERT_EQ(w.size(), 2u) << c.name;
        const std::string& load = w[1];
        EXPECT_EQ(load.size(), 70u) << c.name;
        // Fortran-style output fills a field with asterisks when the number does not fit.
        EXPECT_EQ(load.find('*'), std::string::npos) << c.name;
        // Field 3 starts at offset 20 and takes ten characters.
        const std::string f = load.substr(static_cast<std::size_t>(10 * (c.field - 1)), 10);
        if (c.text) {
            EXPECT_EQ(f, c.text) << c.name;
        }
        float back = 0.0f;
        EXPECT_EQ(fields::read_line(f, "(F10.0)", {&back}), 1) << c.name << f;
        // An exact comparison holds because the three values fit single precision without loss;
        // 1234567.5 needs 22 bits.
        EXPECT_EQ(back, c.value) << c.name << f;
    }
}

TEST(Lasttv, FinalNameTakenMeanwhile) {
    // The inner block below closes the stream, so the foreign content is on disk before LASTTV
    // runs.
    Editor e({"", "", "150", "0", "-500", "0", ""});
    {
        std::ofstream mine(e.dir / "X.TVN");
        mine << "mine\n";
    }
    LASTTV(*e.r.s);
    // When the name is already taken, the editor reports failure through KRW, names the file on
    // the console, leaves the content as it is and puts no other file in the folder.
    EXPECT_LT(e.r.s->einaus.KRW, 0);
    EXPECT_EQ(e.bytes(), "mine\n");
    EXPECT_EQ(e.names(), std::set<std::string>{"X.TVN"});
    EXPECT_TRUE(e.r.contains("X.TVN"));
}

TEST(Lastkr, PairWritten) {
    struct Case {
        const char* name;
        int KLB, KEH;
        Answers values;
        std::string load;
    };
    // The fourth value is either a divisor of the length or a length: 500 is written as a whole
    // number with its point, 0.02 and 1.0 with three places. The eighth field, the prestress
    // factor, is written as 0 without being asked for, and the old standard leaves it out.
    const Case cases[] = {
        {"kN",
         0,
         2,
         {"20", "10", "5", "500", "0", "0", "0"},
         "    20.000    10.000     5.000      500.   0.00000     0.000     0.000     0.000"},
        {"MN",
         0,
         1,
         {"20", "0.025", "0.01", "0.02", "0.001", "0", "0"},
         "    20.000  0.025000  0.010000     0.020   0.00100     0.000     0.000     0.000"},
        {"old standard",
         1,
         2,
         {"20", "10", "5", "500", "0", "0", "0"},
         "    20.000    10.000     5.000      500.   0.00000     0.000     0.000"},
        {"a length of 1",
         0,
         2,
         {"20", "10", "5", "1.0", "0", "0", "0"},
         "    20.000    10.000     5.000     1.000   0.00000     0.000     0.000     0.000"},
        {"Mp",
         0,
         0,
         {"20", "10", "5", "500", "0", "0", "0"},
         "    20.000    10.000     5.000      500.   0.00000     0.000     0.000     0.000"},
    };
    for (const Case& c : cases) {
        // The two empty answers close the explanation window and decline a correction of the
        // control numbers; seven values follow, then the refusal of another load case.
        Editor e(Answers{"", ""} + c.values + Answers{""});
        if (c.KEH == 1) e.r.unit_mn();
        if (c.KEH == 0) e.r.unit_mp();
        if (c.KLB) e.old_standard();
        LASTKR(*e.r.s);
        EXPECT_EQ(e.written(), (Lines{" ", c.load})) << c.name;
        EXPECT_EQ(e.r.contains(" glob. Sicherheitsfaktor für ständige Last eingeben :"), c.KLB != 0)
            << c.name;
        EXPECT_FALSE(e.r.contains("Vorspannung")) << c.name;
        EXPECT_TRUE(e.r.in_order({" LZA =   0    LI =   0    LM =   0"})) << c.name;
        EXPECT_TRUE(e.all_read()) << c.name;
    }

    // Control numbers with a sum of zero are written whole.
    Editor n({"", "j", "0,2,-2", "20", "10", "5", "500", "0", "0", "0", ""});
    LASTKR(*n.r.s);
    EXPECT_EQ(n.written()[0], "         0         2        -2");
    EXPECT_TRUE(n.all_read());
}

TEST(Lastkr, PairsOfTheFile) {
    // Taken over uncorrected: the divisor written whole, the prestress factor 0
    // without tendons.
    Editor e({"", ""});
    // 500.4 comes out as 500. and the factor 1.200 as 0.000, so even an uncorrected pair is not
    // copied character by character.
    e.input_file(
        {" ", "    20.000    10.000     5.000     500.4   0.00000     0.000     0.000     1.200"});
    LASTKR(*e.r.s);
    EXPECT_EQ(e.written(),
              (Lines{" ",
                     "    20.000    10.000     5.000      500.   0.00000     0.000     0.000"
                     "     0.000"}));
    EXPECT_TRUE(e.r.has(" Vorhandene horizontale Vorverformung = L/ 500."));
    EXPECT_TRUE(e.r.contains("JA --:> \n\n" + std::string(kQ3)));

    // Old-standard data: the eighth field is read and dropped.
    Editor o({"", ""});
    o.old_standard();
    o.input_file(
        {" ", "    20.000    10.000     5.000     500.0   0.00000     1.750     1.750     1.200"});
    LASTKR(*o.r.s);
    EXPECT_EQ(
        o.written(),
        (Lines{" ", "    20.000    10.000     5.000      500.   0.00000     1.750     1.750"}));

    // The divisor in the correction: below 1000 four places, else five.
    struct Case {
        const char* u0;
        const char* line;
    };
    // The width follows the rounded number: 999.4 is shown as 999. in four places, 999.6 as 1000.
    // in five.
    for (const Case c : {Case{"999.4", " Vorhandene horizontale Vorverformung = L/999."},
                         Case{"999.6", " Vorhandene horizontale Vorverformung = L/1000."}}) {
        // Ten answers: the "j", the control numbers, seven kept values and the closing question.
        Editor k({"j", "", "", "", "", "", "", "", "", ""});
        // Right-aligns the divisor in its ten-column field: 999.4 has five characters and gets
        // five blanks in front.
        k.input_file({" ", std::string("    20.000    10.000     5.000") +
                               std::string(10 - std::string(c.u0).size(), ' ') + c.u0});
        LASTKR(*k.r.s);
        EXPECT_TRUE(k.r.has(c.line)) << c.u0;
        EXPECT_TRUE(k.all_read()) << c.u0;
    }

    // A bad control line.
    Editor b({"", "", ""});
    // The empty first answer leaves the control numbers at 0, and the pair's own load line is
    // still used. The other two answers decline the correction and a further load case.
    b.input_file({"       1.5", "    20.000    10.000     5.000      500."});
    LASTKR(*b.r.s);
    EXPECT_TRUE(b.r.in_order({" ***> Fehlerhafte Daten bei Steuerzahlen LZA,LI,LM",
                              "      siehe Eingabe-Beschreibung Kap. 3,Nr.11         <***",
                              "      Die fehlerhafte Datenzeile lautet :"}));
    EXPECT_TRUE(b.all_read());
}

}  // namespace
