// Pages of the result file keep their length: every data file of the fixtures
// and the shipped example, computed with 66 and with 30 lines per page, gives no
// page longer than that, the page-break record not counted, and every page after
// a break begins with the page header; the step protocol of the iteration
// repeats its own header on every page it runs on to.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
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

namespace {

// The data file with the step protocol switched on: LI and LM set to 1 on every
// control line (four whole numbers of ten columns, before a load line).
std::vector<std::string> with_protocol(std::vector<std::string> lines) {
    int controls = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string& l = lines[i];
        if (l.size() != 40 || lines[i + 1].find('.') == std::string::npos) continue;
        bool whole = true;
        for (std::size_t k = 0; k < 40; k += 10) {
            const std::size_t digit = l.find_first_not_of(' ', k);
            whole = whole && digit < k + 10 && l.find_first_not_of("-0123456789", digit) >= k + 10;
        }
        if (!whole) continue;
        l.replace(10, 20, "         1         1");
        ++controls;
    }
    EXPECT_GT(controls, 0);
    return lines;
}

const char* const kProtocolHeader = "Iterationsschritte für";

// A line of the step protocol other than its header, as the protocol writes
// its blocks: the head of a force iteration, the force step, the angle step,
// the framed and the plain moment lines, the return to the best angle (whose
// framing rule opens a block of its own) and its marker.
bool protocol_line(const std::string& l) {
    static const std::vector<std::regex> kinds = [] {
        std::vector<std::regex> r;
        for (const char* p : {R"(^ {6}X{73}$)",
                              R"(^ {20}Neigungswinkel:)",
                              R"(^ {6}LW =)",
                              R"(^ {8}LW =)",
                              R"(^ {6}Querschnittshöhe h =)",
                              R"(^ {6}r = senkrechter Abstand)",
                              R"(^ {6}x = Höhe der Druckzone)",
                              R"(^ {6}h_t = Höhe der gesamten Zugzone)",
                              R"(^ {6}e_cfu = )",
                              R"(^ {6}L = +\d+ +e_c2 =)",
                              R"(^ {20}x = )",
                              R"(^ {20}r = )",
                              R"(^ {19}Fc = )",
                              R"(^ {22}Winkel M_EqS)",
                              R"(^ {19}GAMA = )",
                              R"(^ {7}äußere Lastmomente und Normalkraft:)",
                              R"(^ {22}N = .*y_N =)",
                              R"(^ {20}M_y = )",
                              R"(^ {7}innere Biegemomente)",
                              R"(aus Fc: Myc =)",
                              R"(aus Fs: Mys =)",
                              R"(aus Fct: Myct=)",
                              R"(^ {7}Summe M:)",
                              R"(^ {7}resultierende Biegemomente:)",
                              R"(^ {18}M_res = )",
                              R"(^ {8}={69}$)",
                              R"(ISN871)"})
            r.emplace_back(p);
        return r;
    }();
    for (const std::regex& k : kinds)
        if (std::regex_search(l, k)) return true;
    return false;
}

// The report without page headers and without the protocol's headers, which
// stand where the pages break.
std::vector<std::string> body_without_protocol_headers(const std::string& erg) {
    std::vector<std::string> out;
    for (const std::string& l : body(erg)) {
        if (l.find(kProtocolHeader) != std::string::npos) {
            if (!out.empty() && out.back().empty()) out.pop_back();
            continue;
        }
        out.push_back(l);
    }
    return out;
}

}  // namespace

TEST(PageLength, TheStepProtocolBeginsEveryPageItRunsOnToWithItsHeader) {
    // In file output the protocol of the limit-moment and deformation searches
    // is held while the iteration runs and written after the blocks it belongs
    // to; it is paged there as the protocol pages itself: a page it runs on to
    // begins with its header "Iterationsschritte für ...", never inside a step.
    // The pages count right (none longer than the page length, numbered one by
    // one), and at 30 lines a page the report holds what it holds at 66.
    // square_above_capacity: a square under a moment above M_Rd (the limit-moment
    // search); ibeam_tendons_off_axis: an I beam with tendons off its axis, three
    // load cases with the limit moment and the states; long_wedge: a wedge 480 m
    // long whose searches run over thousands of pages.
    for (const char* fixture :
         {"square_above_capacity.TVN", "limit_moments/ibeam_tendons_off_axis.TVN",
          "search_bound/long_wedge.TVN"}) {
        const std::vector<std::string> data = with_protocol(Dialogue::lines_of(fixture));
        std::vector<std::string> at66;
        for (const int KSGR : {66, 30}) {
            const std::string what = std::string(fixture) + " at " + std::to_string(KSGR);
            const Outcome o = run_at(data, KSGR);
            ASSERT_EQ(o.status, 0) << what;
            const auto p = pages(o.erg);
            int with_header = 0, inside = 0;
            for (std::size_t k = 0; k < p.size(); ++k) {
                const std::string page = what + ", page " + std::to_string(k + 1);
                ASSERT_GE(p[k].size(), 7u) << page;
                EXPECT_LE(p[k].size(), static_cast<std::size_t>(KSGR)) << page;
                EXPECT_TRUE(header_line(p[k][0])) << page;
                char number[32];
                std::snprintf(number, sizeof number, "SEITE%6zu", k + 1);
                EXPECT_TRUE(p[k][0].ends_with(number)) << page;
                const auto first = std::find_if(p[k].begin() + 7, p[k].end(),
                                                [](const std::string& l) { return !l.empty(); });
                if (first == p[k].end() || k == 0) continue;
                if (first->find(kProtocolHeader) != std::string::npos) ++with_header;
                if (protocol_line(*first)) {
                    ++inside;
                    ADD_FAILURE() << page << " begins inside the protocol: " << *first;
                    if (inside > 3) break;
                }
            }
            EXPECT_EQ(inside, 0) << what;
            // The protocol does run over pages.
            EXPECT_GT(with_header, 2) << what;
            if (KSGR == 66) {
                at66 = body_without_protocol_headers(o.erg);
            } else {
                EXPECT_TRUE(body_without_protocol_headers(o.erg) == at66) << what;
            }
        }
    }
}
