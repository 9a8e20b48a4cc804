// Result report paging: page header, paging rule, header date and page-header file.
#include "analysis/core/paging.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fields.hpp"

namespace fs = std::filesystem;

namespace {

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The header texts used throughout, padded by hand to their widths.
const std::string kZK1 = "Ingenieurbüro Muster" + blanks(36);  // 20 characters + 36
const std::string kZK2 = "Statik" + blanks(50);
const std::string kPNAM = "G Z T  und Verformungszustand , Querschnittswerte 231227";
const std::string kVERS = "Programmversion 1.0" + blanks(37);
const std::string kPROJ = "Beispiel Plattenbalken" + blanks(53);

// The six header lines after the first.
std::vector<std::string> header_tail() {
    return {
        blanks(6) + kZK2 + "   DATUM 05.03.2024",
        blanks(6) + kPNAM + "   ZEIT   14:30:00",
        blanks(6) + kVERS,
        "",
        blanks(6) + kPROJ,
        "",
    };
}

std::vector<std::string> block(int n, const std::string& tag) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back(" " + tag + " " + std::to_string(i));
    return lines;
}

class Paging : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("paging_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        s.einaus.NDA = 4;
        s.einaus.KSGR = 66;
        ASSERT_TRUE(s.units.open_result(4, (dir_ / "BEISPIEL.ERG").string()));
        s.text.ZK1 = "Ingenieurbüro Muster";
        s.text.ZK2 = "Statik";
        s.text.VERS = "Programmversion 1.0";
        s.text.KDATUM = "05.03.2024";
        s.text.KZEIT = "14:30:00";
        s.text.PROJ = "Beispiel Plattenbalken";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The result file as written, line by line.
    std::vector<std::string> result_lines() {
        s.units.close(4);
        std::ifstream f(dir_ / "BEISPIEL.ERG");
        std::vector<std::string> lines;
        for (std::string line; std::getline(f, line);) lines.push_back(line);
        return lines;
    }

    std::istringstream in_;
    std::ostringstream out_;
    AnalysisState s{in_, out_};
    fs::path dir_;
};

}  // namespace

TEST_F(Paging, FirstHeaderOfAFileHasNoPageBreakAndSevenLines) {
    SEITNR(s);
    EXPECT_EQ(s.einaus.NRS, 1);
    EXPECT_EQ(s.einaus.KSU, 7);
    std::vector<std::string> expected = {blanks(6) + kZK1 + "   SEITE     1"};
    for (const std::string& l : header_tail()) expected.push_back(l);
    EXPECT_EQ(result_lines(), expected);
}

TEST_F(Paging, BlocksFillPageOneAndTheNextBlockBeginsPageTwo) {
    struct Case {
        int n;
        int ksu, nrs;
        bool new_page;
    };
    // 66 lines per page, KSU = 47 after the header and 40 lines:
    // 47 + 19 = 66 still fits; 47 + 20 = 67 begins page 2 (KSU = 7 + 20).
    const Case cases[] = {{19, 66, 1, false}, {20, 27, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        s.einaus.KSU = 0;
        s.einaus.NRS = 0;
        s.units.close(4);
        ASSERT_TRUE(s.units.open_result(4, (dir_ / "BEISPIEL.ERG").string()));
        SEITNR(s);
        write_block(s, 40, block(40, "a"));
        EXPECT_EQ(s.einaus.KSU, 47);
        write_block(s, c.n, block(c.n, "b"));
        EXPECT_EQ(s.einaus.KSU, c.ksu);
        EXPECT_EQ(s.einaus.NRS, c.nrs);

        const std::vector<std::string> lines = result_lines();
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(47 + (c.new_page ? 8 : 0) + c.n));
        EXPECT_EQ(lines[46], " a 40");
        if (c.new_page) {
            EXPECT_EQ(lines[47], "\f");
            EXPECT_EQ(lines[48], blanks(5) + kZK1 + "   SEITE     2");
            const std::vector<std::string> tail(lines.begin() + 49, lines.begin() + 55);
            EXPECT_EQ(tail, header_tail());
            EXPECT_EQ(lines[55], " b 1");
        } else {
            EXPECT_EQ(lines[47], " b 1");
            EXPECT_EQ(lines.back(), " b 19");
        }
    }
}

TEST_F(Paging, TheLinesWrittenAreCountedWhateverABlockAnnounces) {
    SEITNR(s);
    write_block(s, 53, block(53, "a"));  // KSU = 60
    // A heading that reserves 32 lines and names 15 for itself: a new page, and
    // its 3 lines are counted.
    write_block(s, 32, block(3, "h"), 15);
    EXPECT_EQ(s.einaus.NRS, 2);
    EXPECT_EQ(s.einaus.KSU, 7 + 3);
    // The count a writer names adds nothing.
    page_count(s, 44);
    EXPECT_EQ(s.einaus.KSU, 10);
    write_block(s, 50, block(50, "b"));  // KSU = 60
    // Announced as 6 lines, which fit, but 9 written: the page is full after the
    // sixth, the other three begin page 3 under its header.
    write_block(s, 6, block(9, "u"));
    EXPECT_EQ(s.einaus.NRS, 3);
    EXPECT_EQ(s.einaus.KSU, 7 + 3);
    // A block longer than a page begins a new page and runs over three: 59 + 59 + 12.
    write_block(s, 130, block(130, "g"));
    EXPECT_EQ(s.einaus.NRS, 6);
    EXPECT_EQ(s.einaus.KSU, 7 + 12);

    // Pages between the page-break records.
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& l : result_lines()) {
        if (l == "\f") {
            pages.emplace_back();
        } else {
            pages.back().push_back(l);
        }
    }
    ASSERT_EQ(pages.size(), 6u);
    const std::size_t sizes[] = {7 + 53, 7 + 3 + 50 + 6, 7 + 3, 7 + 59, 7 + 59, 7 + 12};
    for (std::size_t k = 0; k < pages.size(); ++k) {
        EXPECT_EQ(pages[k].size(), sizes[k]) << "page " << k + 1;
        EXPECT_EQ(pages[k][0].substr(pages[k][0].size() - 6), "     " + std::to_string(k + 1));
    }
    EXPECT_EQ(pages[1].back(), " u 6");
    EXPECT_EQ(pages[2][7], " u 7");
    EXPECT_EQ(pages[3][7], " g 1");
    EXPECT_EQ(pages[5].back(), " g 130");
}

TEST_F(Paging, APageOfOnlyItsHeaderTakesALineWhateverThePageLength) {
    s.einaus.KSGR = 5;
    SEITNR(s);
    write_block(s, 1, block(2, "k"));
    // The page test begins page 2; a page of only its header then takes one
    // line, and the next line begins page 3.
    EXPECT_EQ(s.einaus.NRS, 3);
    EXPECT_EQ(s.einaus.KSU, 8);
    const std::vector<std::string> lines = result_lines();
    ASSERT_EQ(lines.size(), 7u + 1u + 7u + 1u + 1u + 7u + 1u);
    EXPECT_EQ(lines[15], " k 1");
    EXPECT_EQ(lines[24], " k 2");
}

TEST_F(Paging, NegativeCounterPrintsPagesWithoutNumbers) {
    s.einaus.NRS = -1;
    SEITNR(s);
    EXPECT_EQ(s.einaus.NRS, -1);
    write_block(s, 50, block(50, "a"));  // KSU = 57
    write_block(s, 10, block(10, "b"));
    EXPECT_EQ(s.einaus.NRS, -2);
    const std::vector<std::string> lines = result_lines();
    EXPECT_EQ(lines[0], blanks(6) + kZK1 + "   SEITE");
    EXPECT_EQ(lines[57], "\f");
    EXPECT_EQ(lines[58], blanks(5) + kZK1 + "   SEITE");
}

TEST_F(Paging, ContinuedNumberingStartsTheFileWithoutPageBreak) {
    s.einaus.NRS = 5;
    SEITNR(s);
    EXPECT_EQ(s.einaus.NRS, 6);
    const std::vector<std::string> lines = result_lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], blanks(6) + kZK1 + "   SEITE     6");
}

TEST_F(Paging, LinesBeforeTheFirstHeaderGetNoPageBreak) {
    // A writer before the first header leaves KSU = 3 with NRS = 0: the header
    // that follows is page 1 without a page-break record, indented by 6, and the
    // three lines count on that page.
    write_block(s, 3, block(3, "v"));
    EXPECT_EQ(s.einaus.KSU, 3);
    EXPECT_EQ(s.einaus.NRS, 0);
    SEITNR(s);
    EXPECT_EQ(s.einaus.NRS, 1);
    EXPECT_EQ(s.einaus.KSU, 10);
    std::vector<std::string> expected = block(3, "v");
    expected.push_back(blanks(6) + kZK1 + "   SEITE     1");
    for (const std::string& l : header_tail()) expected.push_back(l);
    EXPECT_EQ(result_lines(), expected);
}

TEST_F(Paging, ScreenOutputHasNoHeadersAndKeepsCounting) {
    s.einaus.NDA = s.einaus.KRW;
    s.einaus.KSGR = 20000;
    s.einaus.KSU = 3;
    SEITNR(s);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(s.einaus.KSU, 3);
    EXPECT_EQ(s.einaus.NRS, 0);
    write_block(s, 40, block(40, "a"));
    EXPECT_EQ(s.einaus.KSU, 43);
    EXPECT_EQ(s.einaus.NRS, 0);
    const std::string shown = out_.str();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 40);
    EXPECT_EQ(shown.find('\f'), std::string::npos);
    EXPECT_EQ(shown.find("SEITE"), std::string::npos);
    EXPECT_TRUE(result_lines().empty());
}

TEST(Datum, DayAndMonthWithLeadingZeros) {
    struct Case {
        int year, month, day;
        const char* text;
    };
    const Case cases[] = {
        {2024, 3, 5, "05.03.2024"},
        {2024, 12, 31, "31.12.2024"},
        {1999, 10, 1, "01.10.1999"},
    };
    for (const Case& c : cases) {
        Text<10> date;
        DATUM(date, platform::FixedClock({c.year, c.month, c.day, 9, 5, 0}));
        EXPECT_EQ(date.str(), c.text);
    }
}

TEST(PageHeaderFile, SecondAndThirdLinesBecomeTheHeaderTexts) {
    // page_header_long: a second line of 81 characters (with umlauts), a short third line.
    rec::TEXT text;
    ASSERT_TRUE(read_page_header(text, TEST_DATA_DIR "/page_header_long"));
    EXPECT_EQ(text.ZK1.str(), "Ingenieurgemeinschaft Süd für Tragwerksplanung und Prüfu");
    EXPECT_EQ(text.ZK2.str(), "Statische Berechnung" + blanks(36));
}

TEST(PageHeaderFile, MissingLinesKeepTheBuiltInTexts) {
    // page_header_two_lines: only the free-text line and the first header line.
    rec::TEXT text;
    const std::string built_in_zk2 = text.ZK2.str();
    ASSERT_TRUE(read_page_header(text, TEST_DATA_DIR "/page_header_two_lines"));
    EXPECT_EQ(text.ZK1.str(), "Büro Beispiel" + blanks(43));
    EXPECT_EQ(text.ZK2.str(), built_in_zk2);
}

TEST(PageHeaderFile, AbsentFileChangesNothing) {
    // page_header_none: a folder without a page-header file.
    rec::TEXT text;
    const rec::TEXT before;
    EXPECT_FALSE(read_page_header(text, TEST_DATA_DIR "/page_header_none"));
    EXPECT_EQ(text.ZK1.str(), before.ZK1.str());
    EXPECT_EQ(text.ZK2.str(), before.ZK2.str());
}

TEST(PageHeaderFile, OlderWindowsFileIsDecoded) {
    // page_header_cp1252: Windows-1252 umlauts and CR LF line ends.
    rec::TEXT text;
    ASSERT_TRUE(read_page_header(text, TEST_DATA_DIR "/page_header_cp1252"));
    EXPECT_EQ(text.ZK1.str(), "Ingenieurbüro Müller" + blanks(36));
    EXPECT_EQ(text.ZK2.str(), "Prüfstatik" + blanks(46));
}

TEST_F(Paging, ALineWithANumberThatIsNoNumberIsNotWritten) {
    // The check looks at the numbers formatted, not at the text: a title that
    // reads "NaN" passes, a NaN or Inf under a numeric field stops the line
    // before it is written or counted; the console is held to the same rule.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    SEITNR(s);
    write_block(s, 1, fields::write("(6X,A)", {std::string("NaN-Träger Inf")}));
    for (const float bad : {nan, inf, -inf}) {
        const std::vector<std::string> line = fields::write("(6X,'M =',F11.3)", {bad});
        EXPECT_THROW(write_block(s, 1, line), NonFiniteResult);
    }
    const std::vector<std::string> stars = fields::write("(I3)", {nan});
    EXPECT_THROW(s.units.write(s.einaus.NDA, stars), NonFiniteResult);
    EXPECT_EQ(s.einaus.KSU, 8);
    EXPECT_THROW(s.units.write(s.einaus.KRW, fields::write("(F8.3)", {nan})), NonFiniteResult);
    write_block(s, 1, fields::write("(6X,'M =',F11.3)", {1.5f}));
    EXPECT_EQ(s.einaus.KSU, 9);
    const std::vector<std::string> lines = result_lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[7], "      NaN-Träger Inf");
    EXPECT_EQ(lines[8], "      M =      1.500");
}

TEST_F(Paging, ABlockWithANumberThatIsNoNumberIsRefusedAlsoWhereItBeginsAPage) {
    // A block is formatted before its first line begins a new page: the page
    // header written in between must not take the block's count. With 20 lines
    // a page and a block of 8 announced after 7 header lines and 1 to 12 lines,
    // the block fits on page 1 or begins page 2; either way it is refused, and a
    // finite line after it is written as usual.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int before = 1; before <= 12; ++before) {
        SCOPED_TRACE(before);
        s.units.close(4);
        ASSERT_TRUE(s.units.open_result(4, (dir_ / "BEISPIEL.ERG").string()));
        s.einaus.KSGR = 20;
        s.einaus.KSU = 0;
        s.einaus.NRS = 0;
        SEITNR(s);
        write_block(s, before, block(before, "a"));
        const std::vector<std::string> bad =
            fields::write("(6X,'M_Rd =',F11.3/6X,'Fs =',F11.3)", {1.0f, nan});
        EXPECT_THROW(write_block(s, 8, bad), NonFiniteResult);
        write_block(s, 1, fields::write("(6X,'M =',F11.3)", {1.5f}));
        const std::vector<std::string> lines = result_lines();
        for (const std::string& l : lines) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        EXPECT_EQ(lines.back(), "      M =      1.500");
        // The page break came where the block would have begun it.
        const bool new_page = 7 + before + 8 > 20;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), new_page ? 1 : 0);
    }
}

TEST_F(Paging, ConsoleLinesAreHeldToTheSameRuleAndOtherUnitsTakeNoCount) {
    // In file output the console shows the summary of a load case: a number
    // without a finite value there stops the line as on the result unit. A line
    // to a unit that is neither (a data file being written) leaves the count to
    // the line that shows the number.
    const float inf = std::numeric_limits<float>::infinity();
    SEITNR(s);
    s.units.write(s.einaus.KRW, fields::write("(' M_Rd =',F11.3)", {2.5f}));
    const std::vector<std::string> bad = fields::write("(' M_Rd =',F11.3)", {-inf});
    s.units.write(9, "Zeile");
    EXPECT_THROW(s.units.write(s.einaus.KRW, bad), NonFiniteResult);
    EXPECT_EQ(out_.str(), " M_Rd =      2.500\n");
    EXPECT_EQ(s.einaus.KSU, 7);
}

TEST_F(Paging, HeldLinesArePagedWhereTheyAreWrittenAsIfWrittenThere) {
    // Lines held while a block is still to be written before them are written
    // after it with the page tests made between them: the pages break as they
    // would have broken had the lines been written there at once, and a page
    // test with a heading (the step protocol's) begins its new page with it.
    // 20 lines a page: 7 header lines, "a" 5, then "u" 3 (KSU 15); "p" 4 fits
    // (19); "q" 4 begins page 2 under its heading (7 + 2 + 4 = 13); "r" announced
    // as 8 begins page 3 without a heading (7 + 3 = 10); "t" 4 fits (14).
    const std::vector<std::string> heading = {"", "Kopf"};
    auto searches = [&] {
        page_test(s, 4, heading);
        s.units.write(s.einaus.NDA, block(4, "p"));
        page_test(s, 4, heading);
        s.units.write(s.einaus.NDA, block(4, "q"));
        write_block(s, 8, block(3, "r"));
        page_test(s, 4, heading);
        s.units.write(s.einaus.NDA, block(4, "t"));
    };
    std::vector<std::vector<std::string>> files;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "written at once");
        s.units.close(4);
        ASSERT_TRUE(s.units.open_result(4, (dir_ / "BEISPIEL.ERG").string()));
        s.einaus.KSGR = 20;
        s.einaus.KSU = 0;
        s.einaus.NRS = 0;
        SEITNR(s);
        write_block(s, 5, block(5, "a"));
        if (held) {
            platform::HeldReport report;
            s.units.hold(s.einaus.NDA, &report);
            searches();
            s.units.hold(s.einaus.NDA, nullptr);
            // Nothing was written or counted while the lines were held.
            EXPECT_EQ(s.einaus.KSU, 12);
            EXPECT_EQ(s.einaus.NRS, 1);
            write_block(s, 3, block(3, "u"));
            write_held(s, report);
            EXPECT_TRUE(report.empty());
        } else {
            write_block(s, 3, block(3, "u"));
            searches();
        }
        EXPECT_EQ(s.einaus.KSU, 14);
        EXPECT_EQ(s.einaus.NRS, 3);
        files.push_back(result_lines());
    }
    EXPECT_EQ(files[1], files[0]);
    const std::vector<std::string>& lines = files[1];
    ASSERT_EQ(lines.size(), 19u + 1u + 13u + 1u + 14u);
    EXPECT_EQ(lines[15], " p 1");
    EXPECT_EQ(lines[18], " p 4");
    EXPECT_EQ(lines[19], "\f");
    EXPECT_EQ(lines[20], blanks(5) + kZK1 + "   SEITE     2");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 27, lines.begin() + 30),
              (std::vector<std::string>{"", "Kopf", " q 1"}));
    EXPECT_EQ(lines[33], "\f");
    EXPECT_EQ(lines[34], blanks(5) + kZK1 + "   SEITE     3");
    EXPECT_EQ(lines[41], " r 1");
    EXPECT_EQ(lines.back(), " t 4");
}

TEST_F(Paging, AHeldLineWithANumberThatIsNoNumberIsRefusedWhereItIsHeld) {
    // A line is checked where it is formatted, also when it is held: it is
    // never held, and the lines held before it can still be written.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SEITNR(s);
    platform::HeldReport report;
    s.units.hold(s.einaus.NDA, &report);
    s.units.write(s.einaus.NDA, fields::write("(6X,'M =',F11.3)", {1.5f}));
    EXPECT_THROW(s.units.write(s.einaus.NDA, fields::write("(6X,'M =',F11.3)", {nan})),
                 NonFiniteResult);
    s.units.hold(s.einaus.NDA, nullptr);
    ASSERT_EQ(report.size(), 1u);
    write_held(s, report);
    const std::vector<std::string> lines = result_lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], "      M =      1.500");
}
