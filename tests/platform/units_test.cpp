// The console, result files in printer form, data files, units by absolute
// number, and the case-tolerant file test.
#include "platform/units.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/files.hpp"
#include "platform/text.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / (std::string("platform_") + info->test_suite_name() +
                                             "_" + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Console, WritePromptAndRead) {
    std::istringstream in("erste\r\nzweite\nletzte ohne Zeilenende");
    std::ostringstream out;
    platform::Console con(in, out);
    con.write(" Titel\x1B[2J mit Steuerzeichen\x07");
    con.prompt(" Name :>");
    EXPECT_EQ(out.str(), " Titel?[2J mit Steuerzeichen?\n Name :>");
    EXPECT_EQ(con.read_line(), "erste");
    EXPECT_EQ(con.read_line(), "zweite");
    EXPECT_EQ(con.read_line(), "letzte ohne Zeilenende");
    EXPECT_THROW(con.read_line(), platform::ConsoleEnd);
    EXPECT_THROW(con.read_line(), platform::ConsoleEnd);  // stays at the end
}

TEST(Console, EmptyInputEndsAtOnce) {
    std::istringstream in("");
    std::ostringstream out;
    platform::Console con(in, out);
    EXPECT_THROW(con.read_line(), platform::ConsoleEnd);
}

TEST(Text, DecodeAndPrintable) {
    // cp1252: 0x80 euro, 0x84 low quote, 0x96 en dash, 0xE4 a-umlaut, 0xDF sharp s
    EXPECT_EQ(platform::decode_line("\x80 \x84x\x93 \x96 \xE4\xDF\r"), "€ „x“ – äß");
    EXPECT_EQ(platform::decode_line("Stra\xC3\x9F"
                                    "e\tA"),
              "Straße A");  // UTF-8 stays
    EXPECT_EQ(platform::utf8_length(platform::decode_line("Br\xFC"
                                                          "cke")),
              6);
    // C1 control characters from a file are replaced as well; letters stay.
    EXPECT_EQ(platform::printable(platform::decode_line("a\x81z \x7F \xE4")), "a?z ? ä");
}

TEST(Units, ConsoleUnitAndNegativeUnits) {
    std::istringstream in;
    std::ostringstream out;
    platform::Console con(in, out);
    platform::Units units(con);
    units.write(5, "plus");
    units.write(-5, "minus");       // a failure flag is still written through
    units.write(7, "nicht offen");  // swallowed
    units.close(5);                 // the console stays
    units.write(5, "danach");
    EXPECT_TRUE(units.is_console(-5));
    EXPECT_EQ(out.str(), "plus\nminus\ndanach\n");
}

TEST(Units, ResultFileInPrinterForm) {
    TempDir dir;
    std::istringstream in;
    std::ostringstream out;
    platform::Console con(in, out);
    platform::Units units(con);
    const std::string path = dir.file("BEISPIEL.ERG");
    spit(path, "alter Inhalt\n");
    ASSERT_TRUE(units.open_result(6, path));  // replaces the older file
    units.write(6, "Seite 1");
    units.page_break(6);
    units.write(-6, std::vector<std::string>{"Seite 2, Zeile 1", "Größe"});
    units.close(6);
    units.write(6, "nach dem Schließen");
    EXPECT_EQ(slurp(path), "Seite 1\n\f\nSeite 2, Zeile 1\nGröße\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(units.open_result(6, dir.file("fehlt/X.ERG")));
}

// Lines held for a unit are kept in their order, also under the negated unit
// number, with the page tests made between them, and reach neither the file
// nor the observer's count until they are written (the observer is told of
// each as a held line); the other units are written as ever.
TEST(Units, HeldLinesWaitForTheirPlace) {
    TempDir dir;
    std::istringstream in;
    std::ostringstream out;
    platform::Console con(in, out);
    platform::Units units(con);
    struct Count : platform::LineObserver {
        int n = 0, held = 0;
        void before_line(int) override { ++n; }
        void before_held_line(int) override { ++held; }
    } seen;
    units.set_line_observer(&seen);
    const std::string path = dir.file("B.ERG");
    ASSERT_TRUE(units.open_result(6, path));
    platform::HeldReport held;
    units.write(6, "Kopf");
    units.hold_page_test(6, 3, {"Titel"});  // not held: no record
    units.hold(6, &held);
    EXPECT_TRUE(units.holding(-6));
    EXPECT_FALSE(units.holding(5));
    units.write(6, "Bericht 1");
    units.hold_page_test(-6, 4, {"", "Titel"});
    units.write(-6, "Bericht 2");
    units.write(5, "Konsole");
    EXPECT_EQ(seen.n, 2);
    EXPECT_EQ(seen.held, 2);
    units.hold(6, nullptr);
    EXPECT_FALSE(units.holding(6));
    units.write(6, "Block");
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(std::get<std::string>(held[0]), "Bericht 1");
    const auto& test = std::get<platform::HeldPageTest>(held[1]);
    EXPECT_EQ(test.lines, 4);
    EXPECT_EQ(test.heading, (std::vector<std::string>{"", "Titel"}));
    EXPECT_EQ(std::get<std::string>(held[2]), "Bericht 2");
    for (const auto& r : held)
        if (const auto* line = std::get_if<std::string>(&r)) units.write(6, *line);
    units.close(6);
    EXPECT_EQ(slurp(path), "Kopf\nBlock\nBericht 1\nBericht 2\n");
    EXPECT_EQ(out.str(), "Konsole\n");
    EXPECT_EQ(seen.n, 5);
    EXPECT_EQ(seen.held, 2);
}

TEST(Units, CloseAllDropsTheFilesStillOpenAndClosePutsThemInPlace) {
    // close() ends a file's example: the file gets its name. close_all() is the
    // end of the program: a file still open there belongs to an example that did
    // not end, and its name keeps what it held.
    TempDir dir;
    spit(dir.file("a.ERG"), "alt\n");
    std::istringstream in;
    std::ostringstream out;
    platform::Console con(in, out);
    platform::Units units(con);
    ASSERT_TRUE(units.open_result(6, dir.file("a.ERG")));
    ASSERT_TRUE(units.open_result(8, dir.file("b.TVN")));
    ASSERT_TRUE(units.open_result(7, dir.file("c.ERG")));
    units.write(6, "a");
    units.write(8, "b");
    units.write(7, "c");
    units.close(7);
    units.close_all();
    EXPECT_EQ(slurp(dir.file("a.ERG")), "alt\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("b.TVN")));
    EXPECT_EQ(slurp(dir.file("c.ERG")), "c\n");
    std::size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.file(""))) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2u);  // a.ERG and c.ERG, no temporary file
}

// Old data file: Windows-1252 title, CR LF line ends, a tab and a closing Ctrl-Z.
TEST(DataFile, OpenDecodesLines) {
    TempDir dir;
    const std::string path = dir.file("ALT.TVN");
    spit(path,
         "Br\xFC"
         "cke \x84Nord\x93\r\n        4\t3\r\n\r\n\x1A");
    std::istringstream in;
    std::ostringstream out;
    platform::Console con(in, out);
    platform::Units units(con);
    ASSERT_TRUE(units.open_data(-1, path));
    platform::DataFile& f = units.data(1);
    EXPECT_EQ(*f.next(), "Brücke „Nord“");
    EXPECT_EQ(*f.next(), "        4 3");
    EXPECT_EQ(*f.next(), "");
    EXPECT_EQ(f.next(), nullptr);
    EXPECT_TRUE(f.at_end());
    EXPECT_FALSE(units.open_data(2, dir.file("fehlt.TVN")));
}

TEST(DataFile, ByteOrderMarkIsDropped) {
    TempDir dir;
    const std::string path = dir.file("BOM.TVN");
    spit(path, "\xEF\xBB\xBFTitel\n");
    platform::DataFile f;
    ASSERT_TRUE(f.open(path));
    EXPECT_EQ(*f.next(), "Titel");
}

TEST(DataFile, UnreadableFileDoesNotOpen) {
    // A folder opens as a file on this system but fails at the first read.
    TempDir dir;
    fs::create_directories(dir.file("ORDNER.TVN"));
    platform::DataFile f;
    EXPECT_FALSE(f.open(dir.file("ORDNER.TVN")));
    EXPECT_FALSE(f.is_open());
}

TEST(DataFile, StepBack) {
    platform::DataFile f;
    f.set_lines({"a", "b", "c"});
    EXPECT_EQ(*f.next(), "a");
    EXPECT_EQ(*f.next(), "b");
    f.back(1);
    EXPECT_EQ(f.position(), 1u);
    EXPECT_EQ(*f.next(), "b");
    EXPECT_EQ(*f.next(), "c");
    EXPECT_TRUE(f.at_end());
    f.back(2);
    EXPECT_EQ(*f.next(), "b");
    f.back(5);  // not before the first line
    EXPECT_EQ(*f.next(), "a");
    f.close();
    EXPECT_EQ(f.next(), nullptr);
    EXPECT_FALSE(f.at_end());
}

TEST(Files, FindFileToleratesCase) {
    TempDir dir;
    spit(dir.file("Beispiel.TVN"), "x\n");
    spit(dir.file("Brücke.TVN"), "x\n");
    EXPECT_EQ(platform::find_file(dir.file("Beispiel.TVN")), dir.file("Beispiel.TVN"));
    EXPECT_EQ(platform::find_file(dir.file("beispiel.tvn")), dir.file("Beispiel.TVN"));
    EXPECT_EQ(platform::find_file(dir.file("BRÜCKE.tvn")), dir.file("Brücke.TVN"));
    EXPECT_EQ(platform::find_file(dir.file("fehlt.tvn")), std::nullopt);
    EXPECT_EQ(platform::find_file(dir.file("nirgends/beispiel.tvn")), std::nullopt);
}

TEST(Files, TypedPathAndClock) {
    EXPECT_EQ(platform::typed_path("C:\\daten\\bsp"), "C:/daten/bsp");
    EXPECT_FALSE(platform::current_directory().empty());
    const platform::LocalTime t = platform::Clock().now();
    EXPECT_GE(t.year, 2024);
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
    EXPECT_GE(platform::Clock().cpu_seconds(), 0.0);
}

TEST(Files, UsableNamesHoldNoControlByteAndEndInAName) {
    struct Case {
        std::string name;
        bool usable;
    };
    const Case cases[] = {
        {"BALKEN", true},
        {"sub\\BALKEN", true},
        {"sub/BALKEN", true},
        {"\\BALKEN", true},
        {"..\\x", true},
        {"Brücke", true},  // bytes above 0x7F are letters of UTF-8
        {"a b", true},
        {"sub\\", false},  // the hidden file sub/.TVN
        {"sub/", false},
        {"\\", false},
        {"/", false},
        {"a\\b\\", false},
        {"", false},
        {std::string("a\0b", 3), false},
        {"a\x01", false},
        {"a\x1f", false},
        {"\x1b[2J", false},
        {"a\rb", false},
        {"a\tb", false},
        {"a\x7f"
         "b",
         false},  // DEL
        // The control characters U+0080 to U+009F, and the characters around them.
        {"a\u0080b", false},
        {"a\u0085b", false},  // next line
        {"a\u009Bb", false},  // the escape of a terminal in one character
        {"a\u009Fb", false},
        {"a\u00A0b", true},  // no-break space
        {"Maß €", true},
        {"Straße\\Brücke", true},
        {"Балка", true},
        {"梁", true},
        {"Träger 🏗", true},
        {"  -x", true},
        {"-x", true},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::usable_name(c.name), c.usable) << c.name;
    // A typed Windows-1252 byte without a character (0x81, 0x8D, 0x8F, 0x90,
    // 0x9D) is read as the control character of the same number.
    for (const char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        const std::string typed = std::string("a") + b + "b";
        EXPECT_FALSE(platform::usable_name(platform::decode_line(typed))) << int(b);
    }
    // The other bytes of Windows-1252 are letters and signs: € (0x80), Š (0x8A), ü (0xFC).
    EXPECT_TRUE(platform::usable_name(platform::decode_line("a\x80\x8A\xFC")));
}

}  // namespace
