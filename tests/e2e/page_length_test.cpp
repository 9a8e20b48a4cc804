// Pages of the result file keep their length: every data file of the fixtures
// and the shipped example, computed with 66 and with 30 lines per page, gives no
// page longer than that, the page-break record not counted, and every page after
// a break begins with the page header.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue_harness.hpp"

namespace {

// File output; with a page length other than 66 the settings are changed: date
// and first page kept, the lines per page typed. Then the name, and empty
// answers for every pause and question after it.
std::vector<std::string> answers(const std::string& name, int KSGR) {
    std::vector<std::string> a = {""};
    if (KSGR == 66) {
        a.push_back("");
    } else {
        a.insert(a.end(), {"j", "", "", std::to_string(KSGR)});
    }
    a.push_back(name);
    a.insert(a.end(), 400, "");
    return a;
}

// The pages of a result file: the lines between page-break records.
std::vector<std::vector<std::string>> pages(const std::string& erg) {
    std::vector<std::vector<std::string>> p(1);
    std::istringstream in(erg);
    for (std::string line; std::getline(in, line);) {
        if (line == "\f") {
            p.emplace_back();
        } else {
            p.back().push_back(line);
        }
    }
    return p;
}

std::vector<fs::path> data_files() {
    std::vector<fs::path> files;
    for (const fs::path& folder : {fs::path(TEST_DATA_DIR), fs::path(TEST_DATA_DIR) / "damaged",
                                   fs::path(TEST_DATA_DIR) / ".." / ".." / "examples"})
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".TVN") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(PageLength, NoPageOfAnyResultFileIsLongerThanThePageLength) {
    int broken_files = 0;
    for (const fs::path& file : data_files()) {
        for (const int KSGR : {66, 30}) {
            Dialogue d;
            fs::copy_file(file, d.dir() / "P.TVN");
            d.run(answers("P", KSGR));
            const std::string what = file.filename().string() + " at " + std::to_string(KSGR);
            ASSERT_TRUE(d.exists("P.ERG")) << what;
            const auto p = pages(d.read("P.ERG"));
            for (std::size_t k = 0; k < p.size(); ++k) {
                EXPECT_LE(p[k].size(), static_cast<std::size_t>(KSGR))
                    << what << ", page " << k + 1;
                if (k > 0) {
                    ASSERT_FALSE(p[k].empty()) << what << ", page " << k + 1;
                    EXPECT_NE(p[k][0].find("SEITE"), std::string::npos)
                        << what << ", page " << k + 1;
                }
            }
            if (p.size() > 1) ++broken_files;
        }
    }
    // The fixtures do run over several pages.
    EXPECT_GE(broken_files, 10);
}

// The settings changed in every run, the page length typed even where it is
// 66, so that the dialogue is the same at every length.
std::vector<std::string> typed_length(const std::string& name, int KSGR) {
    std::vector<std::string> a = {"", "j", "", "", std::to_string(KSGR), name};
    a.insert(a.end(), 400, "");
    return a;
}

// Every fixture: the data files of tests/data, the damaged ones, the service
// states, and the shipped examples.
std::vector<fs::path> all_fixtures() {
    std::vector<fs::path> files = data_files();
    for (const auto& e : fs::directory_iterator(fs::path(TEST_DATA_DIR) / "service_states"))
        if (e.path().extension() == ".TVN") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A number without a finite value as the field writer or the C library would
// print it: "NaN", "Inf", "Infinity" in any case, with or without a sign,
// standing as a word of its own.
bool shows_non_finite(const std::string& text) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (std::size_t i = 0; i < text.size();) {
        if (!letter(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        std::string word;
        for (; j < text.size() && letter(text[j]); ++j)
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
        if (word == "nan" || word == "inf" || word == "infinity") return true;
        i = j;
    }
    return false;
}

// The first line of a page header: 5 or 6 blanks, the header text, and
// "   SEITE" with the page number, if any, at its end.
bool header_line(const std::string& line) {
    const std::size_t p = line.rfind("   SEITE");
    if (p == std::string::npos || line.compare(0, 5, "     ") != 0) return false;
    return line.find_first_not_of(" 0123456789-", p + 8) == std::string::npos;
}

// The lines of a result file without its page-break records and page headers
// (the seven lines from the one that ends in "SEITE" and its number).
std::vector<std::string> body(const std::string& erg) {
    std::vector<std::string> lines;
    std::istringstream in(erg);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "\f") continue;
        if (header_line(lines[i])) {
            i += 6;
            continue;
        }
        out.push_back(lines[i]);
    }
    return out;
}

// One run in file output: the result file and the console.
struct Outcome {
    int status;
    std::string erg, console;
};

Outcome run_at(const std::vector<std::string>& data, int KSGR) {
    Dialogue d;
    d.write("P.TVN", data);
    const int status = d.run(typed_length("P", KSGR));
    // The console names the folder of the run, which differs from run to run.
    std::string console = d.out();
    const std::string dir = d.dir().string();
    for (std::size_t p = console.find(dir); p != std::string::npos; p = console.find(dir, p))
        console.replace(p, dir.size(), "<Ordner>");
    return {status, d.read("P.ERG"), console};
}

std::vector<std::string> lines_of(const fs::path& file) {
    std::ifstream f(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    return lines;
}

}  // namespace

TEST(PageLength, NoNumberWithoutAValueOnAnyPageOrConsoleLineAtAnyPageLength) {
    // Whether a value can be computed does not depend on where the pages break:
    // at every page length the result file, stripped of its page headers, and
    // the console are those of the run at 66 lines, and neither shows NaN or
    // Inf. A load case whose values cannot be computed is given up at every
    // length alike.
    for (const fs::path& file : all_fixtures()) {
        const std::vector<std::string> data = lines_of(file);
        const Outcome ref = run_at(data, 66);
        EXPECT_FALSE(shows_non_finite(ref.erg)) << file.filename();
        EXPECT_FALSE(shows_non_finite(ref.console)) << file.filename();
        for (const int KSGR : {20, 24, 29, 34, 38, 47, 55}) {
            const std::string what = file.filename().string() + " at " + std::to_string(KSGR);
            const Outcome o = run_at(data, KSGR);
            EXPECT_EQ(o.status, ref.status) << what;
            EXPECT_FALSE(shows_non_finite(o.erg)) << what;
            EXPECT_FALSE(shows_non_finite(o.console)) << what;
            EXPECT_EQ(body(o.erg), body(ref.erg)) << what;
            EXPECT_EQ(o.console, ref.console) << what;
        }
    }
}

TEST(PageLength, PrestrainBeyondRangeIsGivenUpAtEveryPageLengthAndEveryLU) {
    // tendon_prestrain_beyond_range: a tendon prestrain of 1E30 leaves the
    // limit-state values without a finite value. With the control lines of the
    // file, and with LU 0 or LU -1 in both, the calculation is given up with the
    // abort message at page lengths from 20 to 66, where the pages break
    // before, inside or after the blocks that would show those values.
    std::vector<std::string> data =
        lines_of(fs::path(TEST_DATA_DIR) / "damaged" / "tendon_prestrain_beyond_range.TVN");
    const std::string control = "         1         0         0         0";
    constexpr int kAsInFile = 99;
    for (const int LU : {kAsInFile, 0, -1}) {
        std::vector<std::string> file = data;
        int controls = 0;
        for (std::string& l : file) {
            if (l.size() == control.size() && l.substr(10) == control.substr(10)) {
                ++controls;
                if (LU == kAsInFile) continue;
                char lu[11];
                std::snprintf(lu, sizeof lu, "%10d", LU);
                l = lu + l.substr(10);
            }
        }
        ASSERT_EQ(controls, 2);
        for (int KSGR = 20; KSGR <= 66; KSGR += 2) {
            const std::string what =
                (LU == kAsInFile ? std::string("LU as in the file") : "LU " + std::to_string(LU)) +
                " at " + std::to_string(KSGR);
            const Outcome o = run_at(file, KSGR);
            EXPECT_FALSE(shows_non_finite(o.erg)) << what;
            EXPECT_FALSE(shows_non_finite(o.console)) << what;
            EXPECT_NE(
                o.erg.find("*** ERGEBNISWERTE NICHT BERECHENBAR - BERECHNUNG ABGEBROCHEN ***"),
                std::string::npos)
                << what;
            EXPECT_NE(o.console.find(" *** Berechnungsabbruch; Eingabe überprüfen ***"),
                      std::string::npos)
                << what;
        }
    }
}
