// Whole runs of both programs on one folder: ein_dvktvn answered by a script or
// by rules that look at the question just asked, with values inserted before an
// answer; then talvorin's own reading and a whole calculation of every data file
// it wrote.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "analysis/driver/mirelo.hpp"
#include "input/driver/ein_dvktvn.hpp"
#include "platform/files.hpp"
#include "platform/windows.hpp"

namespace contract {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Chooses the next answer from the text written since the last answer; nothing
// ends the input.
using Chooser = std::function<std::optional<std::string>(const std::string& since_last)>;

// Answers handed out one at a time, each chosen when the program asks for it.
class ChosenAnswers : public std::streambuf {
public:
    ChosenAnswers(const std::ostringstream& out, Chooser choose, std::size_t limit)
        : out_(out), choose_(std::move(choose)), limit_(limit) {}
    std::size_t handed_out() const { return count_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (count_ >= limit_) return traits_type::eof();
        const std::string all = out_.str();
        const std::string since = all.substr(std::min(seen_, all.size()));
        seen_ = all.size();
        const std::optional<std::string> a = choose_(since);
        if (!a) return traits_type::eof();
        ++count_;
        current_ = *a + "\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    const std::ostringstream& out_;
    Chooser choose_;
    std::size_t limit_;
    std::size_t count_ = 0;
    std::size_t seen_ = 0;
    std::string current_;
};

inline bool contains(const std::string& text, const char* needle) {
    return text.find(needle) != std::string::npos;
}

// A question answered by a number: not a yes/no question and not a name.
inline bool numeric_prompt(const std::string& q) {
    if (q.empty()) return false;
    for (const char* not_numeric :
         {"Nur <RETURN>", "jedes andere Zeichen", "DATENDATEI-NAMENS", "NAMEN der AUSGABEDATEI",
          "Überschriftszeile", "Eingabe --:>", "drücken:>", "Abstandseingaben :>"}) {
        if (contains(q, not_numeric)) return false;
    }
    const std::size_t end = q.find_last_not_of(' ');
    return end != std::string::npos && end >= 1 && q[end] == '>' &&
           (q[end - 1] == ':' || q[end - 1] == '-');
}

// The answer just given was refused and is asked for again.
inline bool refused(const std::string& q) {
    for (const char* r : {"Fehlerhafte Eingabe", "neu eingeben", "FALSCH", "falsch", "NUR folgende",
                          "Neueingabe:>", "Nur  0"}) {
        if (contains(q, r)) return true;
    }
    return false;
}

// Values put before the answer of a numeric question.
inline const Lines& disturbing_values() {
    static const Lines v = {"1E38", "-1E38", "0", "-1", "99999", "NaN", "x", "1E39", "-0.5", "50"};
    return v;
}

// Puts a value before the answers of numeric questions, at random under a seed;
// the answer itself follows when the value is refused.
class Disturber {
public:
    Disturber(unsigned seed, double rate) : rng_(seed), rate_(rate) {}
    // A value to insert before the answer of this question, if any.
    std::optional<std::string> before(const std::string& q) {
        if (pending_ && refused(q)) {
            pending_ = false;
            return std::nullopt;  // the answer now
        }
        pending_ = false;
        if (!numeric_prompt(q)) return std::nullopt;
        std::uniform_real_distribution<double> coin(0.0, 1.0);
        if (coin(rng_) >= rate_) return std::nullopt;
        std::uniform_int_distribution<std::size_t> pick(0, disturbing_values().size() - 1);
        pending_ = true;
        ++inserted_;
        return disturbing_values()[pick(rng_)];
    }
    // True while an inserted value waits to be refused: the answer is held back.
    bool pending() const { return pending_; }
    int inserted() const { return inserted_; }

private:
    std::mt19937 rng_;
    double rate_;
    bool pending_ = false;
    int inserted_ = 0;
};

// ein_dvktvn in a folder of its own, answered by a chooser.
struct InputRun {
    int status = 0;
    std::string out;
    std::size_t answers = 0;
};

inline InputRun run_input(const fs::path& dir, const Chooser& choose, std::size_t limit) {
    std::ostringstream out;
    ChosenAnswers answers(out, choose, limit);
    std::istream in(&answers);
    InputState s(in, out);
    s.workdir = dir.string();
    s.windows = platform::make_recording_windows(s.console, s.screen);
    InputRun r;
    std::streambuf* err = std::cerr.rdbuf(nullptr);
    r.status = EIN_DVKTVN(s);
    std::cerr.rdbuf(err);
    r.out = out.str();
    r.answers = answers.handed_out();
    return r;
}

// The "change nothing" answers of a correction: the file is read and edited,
// the reinforcement kept, every other question answered with RETURN; the file
// written is corrected `again` more times, then the program ends.
inline Chooser change_nothing(const std::string& name, int again,
                              std::shared_ptr<Disturber> disturb = nullptr) {
    auto names = std::make_shared<int>(0);
    auto left = std::make_shared<int>(again);
    auto refusals = std::make_shared<int>(0);
    return [=](const std::string& q) -> std::optional<std::string> {
        // A question that keeps refusing RETURN wants a value this data set
        // lacks: the input ends there.
        *refusals = refused(q) ? *refusals + 1 : 0;
        if (*refusals > 12) return std::nullopt;
        if (disturb) {
            if (const auto v = disturb->before(q)) return v;
        }
        if (contains(q, "DATENDATEI-NAMENS")) return (*names)++ == 0 ? name : "";
        if (contains(q, "Sollen die Daten der Datei")) return std::string("j");
        if (contains(q, "Die vorhandenen BEWEHRUNGEN")) return std::string("j");
        if (contains(q, "Torsionsbewehrung wird so beibehalten")) return std::string("1");
        if (contains(q, "Die vorhandenen Koeffizienten können")) return std::string("j");
        if (contains(q, "Soll dieser Lastfall beibehalten werden")) return std::string("j");
        if (contains(q, "soeben neu erstellte Datendatei")) return (*left)-- > 0 ? "j" : "";
        return std::string();
    };
}

// A scripted dialogue, with values inserted before the answers of numeric
// questions; after the script every question gets RETURN.
inline Chooser scripted(const Lines& script, std::shared_ptr<Disturber> disturb = nullptr) {
    auto next = std::make_shared<std::size_t>(0);
    return [=](const std::string& q) -> std::optional<std::string> {
        if (disturb) {
            if (const auto v = disturb->before(q)) return v;
        }
        if (*next < script.size()) return script[(*next)++];
        return std::string();
    };
}

// talvorin in the folder on one data file in file output: the console and the
// result file.
struct AnalysisRun {
    int status = 0;
    std::string console;
    std::string report;
};

inline AnalysisRun run_analysis(const fs::path& dir, const std::string& base) {
    std::string answers = "\n\n" + base + "\n";
    for (int i = 0; i < 400; ++i) answers += "\n";
    std::istringstream in(answers);
    std::ostringstream out;
    AnalysisState s(in, out);
    s.workdir = dir.string();
    s.windows = platform::make_recording_windows(s.console, s.screen);
    s.clock = std::make_shared<platform::FixedClock>(platform::LocalTime{2024, 3, 5, 10, 11, 12});
    AnalysisRun r;
    std::streambuf* err = std::cerr.rdbuf(nullptr);
    r.status = MIRELO(s);
    std::cerr.rdbuf(err);
    r.console = out.str();
    std::ifstream f(dir / (base + ".ERG"), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    r.report = ss.str();
    return r;
}

inline Lines lines_of(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    Lines l;
    for (std::string line; std::getline(f, line);) l.push_back(line);
    return l;
}

inline std::string bytes_of(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// A number that is not one: Inf or NaN as the runtime prints them.
inline bool has_non_number(const std::string& text) {
    for (const char* bad : {"nan", "NaN", "NAN", "inf", "Inf", "INF"}) {
        std::size_t p = 0;
        while ((p = text.find(bad, p)) != std::string::npos) {
            // Part of a word ("Information", "Grenzzustand ... infolge") is no number.
            const bool word_before = p > 0 && std::isalpha(static_cast<unsigned char>(text[p - 1]));
            const std::size_t e = p + 3;
            const bool word_after =
                e < text.size() && std::isalpha(static_cast<unsigned char>(text[e])) &&
                text.compare(p, 8, "Infinity") != 0 && text.compare(p, 8, "infinity") != 0;
            if (!word_before && !word_after) return true;
            p = e;
        }
    }
    return false;
}

// The contract on every data file the input program wrote into the folder
// (those not in `before`): talvorin's reader takes it without a faulty line,
// and an analysis file computes with no Inf or NaN. Empty when kept, else why not.
inline std::string contract_breaches(const fs::path& dir, const std::set<std::string>& before) {
    std::string why;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        const std::string ext = e.path().extension().string();
        if (n.rfind(".~", 0) == 0) why += "unfinished file " + n + " left\n";
        if ((ext != ".TVN" && ext != ".DVK") || before.count(n)) continue;
        const Lines lines = lines_of(e.path());
        const DataFileCheck c = check_data_file(lines, ext == ".TVN" ? 0 : 1);
        if (!c.accepted) {
            why += n + " refused:\n";
            for (const std::string& m : c.messages) why += m + "\n";
            continue;
        }
        if (ext != ".TVN") continue;
        const std::string base = n.substr(0, n.size() - 4);
        const AnalysisRun a = run_analysis(dir, base);
        if (contains(a.console, "Fehlerhafte Datendatei")) why += n + ": faulty data file\n";
        if (has_non_number(a.report) || has_non_number(a.console)) why += n + ": Inf or NaN\n";
    }
    return why;
}

// Runs `body` in a child process with a time limit; its result text comes back
// (empty: passed). A child that runs out of time or dies says so.
inline std::string in_child(const std::function<std::string()>& body, unsigned seconds) {
    char path[] = "/tmp/contract_result_XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return "no result file";
    ::close(fd);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(seconds);
        const std::string why = body();
        std::ofstream(path, std::ios::binary) << why;
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::string why = bytes_of(path);
    ::unlink(path);
    if (WIFSIGNALED(status)) {
        why += WTERMSIG(status) == SIGALRM
                   ? "timed out\n"
                   : "died of signal " + std::to_string(WTERMSIG(status)) + "\n";
    }
    return why;
}

// A fresh folder, removed afterwards.
class Folder {
public:
    explicit Folder(const std::string& tag) {
        static int counter = 0;
        dir_ = fs::temp_directory_path() / ("contract_" + tag + "_" + std::to_string(getpid()) +
                                            "_" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Folder() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }
    void put(const fs::path& fixture, const std::string& as) const {
        fs::copy_file(fixture, dir_ / as, fs::copy_options::overwrite_existing);
    }
    std::set<std::string> names() const {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(dir_)) r.insert(e.path().filename().string());
        return r;
    }

private:
    fs::path dir_;
};

}  // namespace contract
