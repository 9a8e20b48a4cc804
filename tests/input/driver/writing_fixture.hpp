// A data set held in the input program's state, written by SPEICH into a fresh
// folder: the example rectangle of 0.30 x 0.50 m with two bars of 20 mm,
// C30/37 under DIN 1045-1 in kN.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/core/data_records.hpp"
#include "input/core/paths.hpp"
#include "input/core/section_arrays.hpp"
#include "input/core/state.hpp"
#include "input/driver/writer.hpp"

namespace writing {

namespace fs = std::filesystem;

// Each instance builds its own temporary folder, binds an InputState to scripted answers and fills
// state and arrays with the example, so a test can change single values before calling speich() or
// written(). The destructor removes the folder, so results must be read while the instance lives.
class Fixture {
public:
    explicit Fixture(const std::vector<std::string>& answers = {}) {
        static int counter = 0;
        // The process id separates test programs running side by side, the counter separates
        // instances within one program.
        dir = fs::temp_directory_path() /
              ("ein_dvktvn_write_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        // A folder of the same name can remain from an earlier process with the same id; its files
        // would otherwise show up in names().
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string text;
        // Each answer gets its own line end, so an empty answer becomes an empty input line,
        // whereas an empty list leaves the input at its end from the start.
        for (const std::string& a : answers) text += a + "\n";
        in = std::make_unique<std::istringstream>(text);
        s = std::make_unique<InputState>(*in, out);
        s->workdir = dir.string();
        example();
    }
    ~Fixture() { fs::remove_all(dir); }

    // The example data set.
    void example() {
        a.PROJ = "Rechteckquerschnitt 30/50";
        a.NAMAUS = "X.TVN";
        s->dims.NB = 4;
        s->dims.NF = 2;
        s->dims.NV = 0;
        a.NH = 0;
        s->einh.KEH = 2;
        const float y[4] = {0.0f, 0.0f, 0.3f, 0.3f};
        const float z[4] = {0.5f, 0.0f, 0.0f, 0.5f};
        // The section arrays count from 1, the local tables from 0. The corners run (0, 0.5), (0,
        // 0), (0.3, 0), (0.3, 0.5), and both pairs of lists receive the same outline.
        for (int i = 1; i <= 4; ++i) {
            a.XBA(i) = a.XB(i) = y[i - 1];
            a.YBA(i) = a.YB(i) = z[i - 1];
        }
        a.BN = 3037.0f;
        a.KDIN = 0;
        s->steu.QDZ = 0.2f;
        s->steu.ALFA() = 0.85f;
        a.ALFE = 1.0f;
        s->steu.ALFM() = 1.0f;
        s->steu.GBET = 25.0f;
        s->sich.SFR = 0.0f;
        a.XFA(1) = a.XF(1) = 0.05f;
        a.XFA(2) = a.XF(2) = 0.25f;
        a.YFA(1) = a.YF(1) = 0.45f;
        a.YFA(2) = a.YF(2) = 0.45f;
        a.DE(1) = a.DE(2) = 20.0f;
        a.NN(1) = 2;
        a.EF(1) = 2.0E8f;
        a.BETF(1) = 5.0E5f;
        a.BFU(1) = 5.5E5f;
    }

    void speich() {
        SPEICH(*s, a.NH, a.NZ, a.NN, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA,
               a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.EF, a.BETF, a.BFU, a.EV, a.BETV, a.BVU, a.BN,
               a.PROJ, a.NAMAUS, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
    }

    // SPEICH and the completion of the file; the lines of the file written.
    std::vector<std::string> written() {
        speich();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a
        // failure the reading still goes on. The dialogue output is added to the message.
        EXPECT_GT(s->einaus.KRW, 0) << out.str();
        EXPECT_TRUE(input::complete_data_file(*s)) << out.str();
        return lines_of(input::trimmed(a.NAMAUS.str()));
    }

    // Binary mode keeps line ends as they were written. A file that cannot be opened gives an
    // empty string.
    std::string bytes(const std::string& name) const {
        std::ifstream f(dir / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> lines_of(const std::string& name) const {
        const std::string b = bytes(name);
        std::vector<std::string> l;
        std::size_t start = 0;
        while (start < b.size()) {
            const std::size_t end = b.find('\n', start);
            EXPECT_NE(end, std::string::npos) << "last line without its line end";
            // Leaving here drops the unterminated rest and ends the loop: npos + 1 wraps to 0,
            // which would start the search over from the beginning.
            if (end == std::string::npos) break;
            l.push_back(b.substr(start, end - start));
            start = end + 1;
        }
        return l;
    }
    std::set<std::string> names() const {
        std::set<std::string> r;
        // The set gives a sorted result, since directory iteration has no specified order.
        for (const auto& e : fs::directory_iterator(dir)) r.insert(e.path().filename().string());
        return r;
    }

    fs::path dir;
    // The streams are declared before the state that is built on them, so they are destroyed after
    // it.
    std::unique_ptr<std::istringstream> in;
    std::ostringstream out;
    std::unique_ptr<InputState> s;
    input::SectionArrays a;
};

// The example file's records Nr.1 to Nr.9.
inline const std::vector<std::string> kExample = {
    "Rechteckquerschnitt 30/50",
    "         4         2         0         0    0    2         0    0    00.0000.000",
    "     0.000     0.500     0.000     0.000     0.300     0.000     0.300     0.500",
    "     3037. 0    0.20      0.85   0.   0.   0.   0. 1.00 1.00     25.00      0.00",
    " ",
    " ",
    "     0.050     0.450       20.     0.250     0.450       20.",
    " ",
    " 2.000E+08 5.000E+05 5.500E+05"};

}  // namespace writing
