// Pages of the result file keep their length: every data file of the fixtures
// and the shipped example, computed with 66 and with 30 lines per page, gives no
// page longer than that, the page-break record not counted, and every page after
// a break begins with the page header.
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

}  // namespace
