// The files both programs write besides data sets: result files and images
// under names that hold a pipe, a device or a folder or lead to the data file,
// written under a file-size limit, reports of examples cut short by the end of
// the input, both programs interrupted by signals at chosen and at random
// moments and by a closed console, and a NUL byte in a typed name. Each run
// takes place in a child process with a time limit, so that a program that
// waits on a pipe fails the test instead of hanging it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "analysis/driver/mirelo.hpp"
#include "input/driver/ein_dvktvn.hpp"
#include "platform/exit_status.hpp"
#include "platform/windows.hpp"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path kData = fs::path(TEST_DATA_DIR);

// tests/data/calc_rect.TVN: a rectangle with one load case; its report (about
// 7 KB) and its images are larger than the 4 KiB limit below.
const char* const kCalc = "calc_rect.TVN";

// talvorin in file output on T.TVN: output choice, settings, name, the two
// pauses of the first plots, then the load case's "Weiter mit RETURN", no
// screen load case and no further example.
const Lines kAnalysis = {"", "", "T", "", "", "", "", ""};

// Answers read from a pipe, so that the program waits for the next one.
class PipeIn : public std::streambuf {
public:
    explicit PipeIn(int fd) : fd_(fd) {}

protected:
    int_type underflow() override {
        ssize_t n = 0;
        do {
            n = ::read(fd_, buf_, sizeof buf_);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) return traits_type::eof();
        setg(buf_, buf_, buf_ + n);
        return traits_type::to_int_type(buf_[0]);
    }

private:
    int fd_;
    char buf_[256];
};

struct Ended {
    bool exited = false;  // false: ended by a signal
    int code = 0;         // exit status or signal number
    std::string out;      // the console
};

class Folder {
public:
    Folder() {
        static int counter = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                (std::string("outputs_") + info->name() + "_" + std::to_string(::getpid()) + "_" +
                 std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
        console_ = (fs::temp_directory_path() / (path_.filename().string() + ".console")).string();
    }
    ~Folder() {
        fs::remove_all(path_);
        fs::remove(console_);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void put(const fs::path& fixture, const std::string& as) const {
        fs::copy_file(fixture, path_ / as, fs::copy_options::overwrite_existing);
    }
    void put_text(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string bytes(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The console of the next runs goes nowhere: a file-size limit then meets
    // only the files the program writes.
    void quiet_console() { quiet_ = true; }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(path_))
            out.insert(e.path().filename().string());
        return out;
    }

    // Runs a program in a child killed after 20 s. Its answers come from a pipe;
    // with an empty `marker` all of them are sent and the pipe closed, else the
    // pipe stays open and `sig` is sent once the console shows the marker.
    // `prepare` runs in the child first; `images` writes PNG files.
    Ended run(bool analysis, const Lines& answers, bool images = false,
              const std::function<void()>& prepare = nullptr, const std::string& marker = "",
              int sig = 0) const {
        int fds[2];
        if (::pipe(fds) != 0) return {};
        const pid_t pid = start(analysis, images, prepare, fds);
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        const ssize_t sent = ::write(fds[1], text.data(), text.size());
        EXPECT_EQ(sent, static_cast<ssize_t>(text.size()));
        if (marker.empty()) {
            ::close(fds[1]);
        } else {
            // Waits until the program asks for the answer after the marker.
            for (int k = 0; k < 2000 && console().find(marker) == std::string::npos; ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::kill(pid, sig);
        }
        Ended e = wait_for(pid);
        if (!marker.empty()) ::close(fds[1]);
        return e;
    }

    // Runs a program whose answers are the file `answers` of the folder, read
    // from its standard input, as by `talvorin < answers`.
    Ended run_from_file(bool analysis, const std::string& answers, bool images = true) const {
        const int fd = ::open(file(answers).c_str(), O_RDONLY);
        if (fd < 0) return {};
        int fds[2] = {fd, -1};
        const pid_t pid = start(
            analysis, images, [fd] { ::dup2(fd, STDIN_FILENO); }, fds);
        return wait_for(pid);
    }

    // Starts a program with all its answers written to its input at once; -1
    // when no pipe could be made.
    pid_t start_with_answers(bool analysis, bool images, const Lines& answers) const {
        int fds[2];
        if (::pipe(fds) != 0) return -1;
        const pid_t pid = start(analysis, images, nullptr, fds);
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        const ssize_t sent = ::write(fds[1], text.data(), text.size());
        EXPECT_EQ(sent, static_cast<ssize_t>(text.size()));
        ::close(fds[1]);
        return pid;
    }

    // Runs a program with all its answers and sends it `sig` after `delay`,
    // whether it is still running or not.
    Ended run_killed(bool analysis, const Lines& answers, std::chrono::microseconds delay,
                     int sig) const {
        const pid_t pid = start_with_answers(analysis, true, answers);
        if (pid < 0) return {};
        std::this_thread::sleep_for(delay);
        ::kill(pid, sig);
        return wait_for(pid);
    }

    // Runs talvorin, without images, with all its answers; after `delay` sends
    // it `first`, then after `gap` (a busy wait, finer than a sleep) `second`,
    // as a user who presses Ctrl-C twice or whose terminal closes after it.
    Ended run_killed_twice(const Lines& answers, std::chrono::microseconds delay, int first,
                           std::chrono::nanoseconds gap, int second) const {
        const pid_t pid = start_with_answers(true, false, answers);
        if (pid < 0) return {};
        std::this_thread::sleep_for(delay);
        ::kill(pid, first);
        const auto t = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - t < gap) {
        }
        ::kill(pid, second);
        return wait_for(pid);
    }

    // Runs talvorin with all its answers and its console going into a pipe that
    // is closed after its first `keep` bytes, as by `talvorin | head -c keep`.
    Ended run_console_closed(const Lines& answers, std::size_t keep,
                             bool ignore_pipe_signal) const {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return {};
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(in[1]);
            ::close(out[0]);
            ::alarm(20);
            const rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            if (ignore_pipe_signal) ::signal(SIGPIPE, SIG_IGN);
            ::dup2(out[1], 1);
            ::close(out[1]);
            PipeIn buf(in[0]);
            std::istream is(&buf);
            std::cerr.rdbuf(nullptr);
            AnalysisState s(is, std::cout);
            s.workdir = path_.string();
            ::_exit(MIRELO(s));
        }
        ::close(in[0]);
        ::close(out[1]);
        // With the signal ignored, the answers stay open: only the closed
        // console can end the program.
        EXPECT_EQ(::write(in[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        if (!ignore_pipe_signal) ::close(in[1]);
        std::string seen;
        char chunk[256];
        while (seen.size() < keep) {
            const ssize_t n = ::read(out[0], chunk, std::min(sizeof chunk, keep - seen.size()));
            if (n <= 0) break;
            seen.append(chunk, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        Ended e = wait_for(pid);
        if (ignore_pipe_signal) ::close(in[1]);
        e.out = seen;
        return e;
    }

private:
    // Forks the program with its answers from the pipe `fds`; the child ends
    // after 20 s at the latest.
    pid_t start(bool analysis, bool images, const std::function<void()>& prepare,
                int fds[2]) const {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[1]);
            ::alarm(20);
            const rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            if (prepare) prepare();
            PipeIn buf(fds[0]);
            std::istream in(&buf);
            std::ofstream out(quiet_ ? "/dev/null" : console_, std::ios::binary);
            out << std::unitbuf;
            std::cerr.rdbuf(nullptr);
            int status = 0;
            if (analysis) {
                AnalysisState s(in, out);
                s.workdir = path_.string();
                if (!images) s.windows = platform::make_recording_windows(s.console, s.screen);
                status = MIRELO(s);
            } else {
                InputState s(in, out);
                s.workdir = path_.string();
                if (!images) s.windows = platform::make_recording_windows(s.console, s.screen);
                status = EIN_DVKTVN(s);
            }
            out.flush();
            ::_exit(status);
        }
        ::close(fds[0]);
        return pid;
    }

    Ended wait_for(pid_t pid) const {
        int status = 0;
        ::waitpid(pid, &status, 0);
        Ended e;
        e.exited = WIFEXITED(status);
        e.code = e.exited ? WEXITSTATUS(status) : WTERMSIG(status);
        e.out = console();
        return e;
    }

    std::string console() const {
        std::ifstream in(console_, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path path_;
    std::string console_;
    bool quiet_ = false;
};

bool has(const std::string& text, const std::string& needle) {
    return text.find(needle) != std::string::npos;
}

// Writes beyond 4 KiB fail, with the limit's signal ignored, as under a shell
// limit that a caller set.
void limit_to_4k() {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &r);
}

// The kinds of entry under an output name that are no ordinary file.
const char* const kKinds[] = {"pipe", "link to /dev/full", "folder"};

void make(const Folder& d, const std::string& kind, const std::string& name) {
    if (kind == "pipe") {
        ASSERT_EQ(::mkfifo(d.file(name).c_str(), 0600), 0);
    } else if (kind == "link to /dev/full") {
        fs::create_symlink("/dev/full", d.file(name));
    } else {
        fs::create_directories(d.file(name));
    }
}

TEST(ResultFile, NameThatHoldsNoOrdinaryFileCannotBeCreated) {
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        make(d, kind, "T.ERG");
        // The example starts again at its heading; RETURN at the name ends the program.
        const Ended e = d.run(true, {"", "", "T", "", "", ""});
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, platform::kOutputLost) << e.out;
        EXPECT_TRUE(
            has(e.out, "\n\n ------->  ERGEBNISDATEI  T.ERG  kann nicht angelegt werden\n\n"))
            << e.out;
        EXPECT_TRUE(has(e.out, "***** Ende des Programms *****")) << e.out;
        EXPECT_EQ(d.names(), (std::set<std::string>{"T.ERG", "T.TVN"}));
        EXPECT_EQ(fs::symlink_status(d.file("T.ERG")).type(),
                  std::string(kind) == "pipe"     ? fs::file_type::fifo
                  : std::string(kind) == "folder" ? fs::file_type::directory
                                                  : fs::file_type::symlink);
    }
}

TEST(ResultFile, ImageNameThatHoldsNoOrdinaryFileIsNotSaved) {
    // The section plot cannot be saved; the run goes on with the other plots
    // and the load case, and the result file is written.
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        make(d, kind, "T_querschnitt.png");
        const Ended e = d.run(true, kAnalysis, true);
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0) << e.out;
        EXPECT_TRUE(has(e.out, " ***> Grafik konnte nicht gespeichert werden: " +
                                   d.file("T_querschnitt.png") + "\n"))
            << e.out;
        EXPECT_TRUE(
            has(e.out, " *****>> Grafik in Datei " + d.file("T_lastfall0.png") + " gespeichert\n"))
            << e.out;
        EXPECT_TRUE(has(e.out, " ENDE der Berechnungen für Datendatei : T.TVN")) << e.out;
        EXPECT_TRUE(has(d.bytes("T.ERG"), "Rechteck")) << e.out;
        for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
    }
}

TEST(ResultFile, PreviewNameThatHoldsNoOrdinaryFileIsNotSaved) {
    // ein_dvktvn shows the preview of T.TVN; it cannot be saved, and the
    // dialogue goes on with the question whether the data are edited.
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        make(d, kind, "T_vorschau.png");
        const Ended e = d.run(false, {"T", "", ""}, true);
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0) << e.out;
        EXPECT_TRUE(
            has(e.out, " ***> Grafik konnte nicht gespeichert werden: " + d.file("T_vorschau.png") +
                           "\n\n ***> Sollen die Daten der Datei"))
            << e.out;
        EXPECT_EQ(d.names(), (std::set<std::string>{"T.TVN", "T_vorschau.png"}));
    }
}

TEST(ResultFile, ReportThatCannotBeWrittenIsToldAndEndsTheProgramWithFailure) {
    // Under the limit neither the report nor an image fits: each image is
    // reported and removed, the report is told on the console, and the result
    // file of an earlier run keeps its bytes.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier);
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        if (earlier) d.put_text("T.ERG", "Bericht eines früheren Laufs\n");
        const Ended e = d.run(true, kAnalysis, true, limit_to_4k);
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, platform::kOutputLost) << e.out;
        EXPECT_TRUE(has(
            e.out, " ***> Grafik konnte nicht gespeichert werden: " + d.file("T_querschnitt.png")))
            << e.out;
        EXPECT_TRUE(has(e.out,
                        "\n\n ***> Fehler beim Schreiben der Ergebnisdatei T.ERG\n"
                        " ***> Die Datei T.ERG wird NICHT gespeichert !!\n\n"
                        "                         ***** Ende des Programms *****\n"))
            << e.out;
        EXPECT_FALSE(has(e.out, "ENDE der Berechnungen")) << e.out;
        // The program ends after the load case in which the report failed.
        EXPECT_FALSE(has(e.out, "Soll ein weiteres Beispiel gerechnet werden?")) << e.out;
        const std::set<std::string> left =
            earlier ? std::set<std::string>{"T.ERG", "T.TVN"} : std::set<std::string>{"T.TVN"};
        EXPECT_EQ(d.names(), left);
        if (earlier) {
            EXPECT_EQ(d.bytes("T.ERG"), "Bericht eines früheren Laufs\n");
        }
    }
}

TEST(ResultFile, InputThatEndsInsideTheExampleLeavesTheEarlierReport) {
    // The input ends after the name, at the first plot pause, at the load case's
    // "Weiter mit RETURN" and at the question for a screen load case: the
    // example has not ended, so its report is dropped and T.ERG keeps what an
    // earlier run wrote, or stays absent.
    const Lines cuts[] = {
        {"", "", "T"}, {"", "", "T", ""}, {"", "", "T", "", ""}, {"", "", "T", "", "", ""}};
    for (const bool earlier : {true, false}) {
        for (const Lines& answers : cuts) {
            SCOPED_TRACE(std::to_string(answers.size()) + (earlier ? " earlier" : " none"));
            Folder d;
            d.put(kData / kCalc, "T.TVN");
            if (earlier) d.put_text("T.ERG", "Bericht eines früheren Laufs\n");
            const Ended e = d.run(true, answers, true);
            EXPECT_TRUE(e.exited);
            EXPECT_EQ(e.code, 1) << e.out;
            EXPECT_TRUE(has(e.out, "***** Ende des Programms *****")) << e.out;
            if (earlier) {
                EXPECT_EQ(d.bytes("T.ERG"), "Bericht eines früheren Laufs\n");
            } else {
                EXPECT_EQ(d.names().count("T.ERG"), 0u);
            }
            for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
        }
    }
}

TEST(ResultFile, AnExampleEndedByARefusedFileOrAnAbortKeepsItsReport) {
    // The input ends at the question for another example, after an example that
    // ended with the refusal of its data file (a tendon without area, refused
    // after the echo of the bars) or with a calculation abort (a prestrain
    // beyond the number range): the example is complete, and its report, to
    // which the console points, is written in place of the earlier one.
    struct Case {
        const char* fixture;
        Lines answers;
        const char* console;
        const char* report;
    };
    const Case cases[] = {
        {"damaged/tendon_area_zero.TVN",
         {"", "", "T"},
         " *** Fehlerhafte Datendatei *** ",
         "Fliessdehnung"},
        {"damaged/tendon_prestrain_beyond_range.TVN",
         {"", "", "T", "", ""},
         " *** Berechnungsabbruch; Eingabe überprüfen ***",
         "*** ERGEBNISWERTE NICHT BERECHENBAR - BERECHNUNG ABGEBROCHEN ***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Folder d;
        d.put(kData / c.fixture, "T.TVN");
        d.put_text("T.ERG", "Bericht eines früheren Laufs\n");
        const Ended e = d.run(true, c.answers);
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, 1) << e.out;
        EXPECT_TRUE(has(e.out, c.console)) << e.out;
        // The input ended at the question for another example.
        EXPECT_TRUE(has(e.out, " <RETURN> heißt  PROGRAMM beenden!  :>")) << e.out;
        EXPECT_TRUE(has(d.bytes("T.ERG"), c.report)) << d.bytes("T.ERG");
        EXPECT_EQ(d.names(), (std::set<std::string>{"T.ERG", "T.TVN"}));
    }
}

// Ways to make an output name lead to the data file T.TVN of the folder.
const char* const kToData[] = {"link", "link through another path", "hard link"};

void lead_to_data(const Folder& d, const std::string& how, const std::string& name) {
    if (std::string(how) == "link") {
        fs::create_symlink("T.TVN", d.file(name));
    } else if (std::string(how) == "link through another path") {
        fs::create_directories(d.file("sub"));
        fs::create_symlink(d.file("sub") + "/../T.TVN", d.file(name));
    } else {
        fs::create_hard_link(d.file("T.TVN"), d.file(name));
    }
}

TEST(ResultFile, ANameThatLeadsToTheDataFileIsRefusedAndTheDataFileStays) {
    // T.ERG leads to T.TVN itself: the result file cannot be created there, the
    // example starts again (RETURN at the name then ends the program), and the
    // data file keeps every byte.
    const std::string data = [] {
        std::ifstream in(kData / kCalc, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    for (const char* how : kToData) {
        SCOPED_TRACE(how);
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        lead_to_data(d, how, "T.ERG");
        const Ended e = d.run(true, {"", "", "T", "", "", ""});
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, platform::kOutputLost) << e.out;
        EXPECT_TRUE(
            has(e.out, "\n\n ------->  ERGEBNISDATEI  T.ERG  kann nicht angelegt werden\n\n"))
            << e.out;
        EXPECT_TRUE(has(e.out, "***** Ende des Programms *****")) << e.out;
        EXPECT_EQ(d.bytes("T.TVN"), data);
        for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
    }
}

TEST(ResultFile, AnImageThatLeadsToTheDataFileIsNotSaved) {
    // The section plot's name leads to T.TVN: that image is not saved, the other
    // plots and the report are, and the data file keeps every byte.
    for (const char* how : kToData) {
        SCOPED_TRACE(how);
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        const std::string data = d.bytes("T.TVN");
        lead_to_data(d, how, "T_querschnitt.png");
        const Ended e = d.run(true, kAnalysis, true);
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0) << e.out;
        EXPECT_TRUE(has(e.out, " ***> Grafik konnte nicht gespeichert werden: " +
                                   d.file("T_querschnitt.png") + "\n"))
            << e.out;
        EXPECT_TRUE(
            has(e.out, " *****>> Grafik in Datei " + d.file("T_lastfall0.png") + " gespeichert\n"))
            << e.out;
        EXPECT_TRUE(has(d.bytes("T.ERG"), "Rechteck")) << e.out;
        EXPECT_EQ(d.bytes("T.TVN"), data);
        for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
    }
}

TEST(ResultFile, APreviewThatLeadsToTheDataSetBeingCorrectedIsNotSaved) {
    // ein_dvktvn shows the preview of T.TVN, whose name leads to T.TVN itself:
    // it is not saved, the data set keeps every byte, and the dialogue goes on.
    for (const char* how : kToData) {
        SCOPED_TRACE(how);
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        const std::string data = d.bytes("T.TVN");
        lead_to_data(d, how, "T_vorschau.png");
        const Ended e = d.run(false, {"T", "", ""}, true);
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0) << e.out;
        EXPECT_TRUE(
            has(e.out, " ***> Grafik konnte nicht gespeichert werden: " + d.file("T_vorschau.png") +
                           "\n\n ***> Sollen die Daten der Datei"))
            << e.out;
        EXPECT_EQ(d.bytes("T.TVN"), data);
        for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
    }
}

TEST(ResultFile, NoOutputReplacesThePageHeaderFileOrTheResultFileBeingWritten) {
    // The page-header file read at the start belongs to the files the run reads:
    // T.ERG or the section plot's image, led to it by a link, a link through
    // another path or a hard link, is not written and SEITENKOPF.TXT keeps its
    // bytes. The image led by a link into /proc/self/fd to the program's own
    // open temporary result file is not written either: T.ERG then holds the
    // report, never an image.
    const std::string header = "frei\nKopfzeile eins\nKopfzeile zwei\n";
    const auto lead_to_header = [](const Folder& d, const std::string& how,
                                   const std::string& name) {
        if (how == "link") {
            fs::create_symlink("SEITENKOPF.TXT", d.file(name));
        } else if (how == "link through another path") {
            fs::create_directories(d.file("sub"));
            fs::create_symlink(d.file("sub") + "/../SEITENKOPF.TXT", d.file(name));
        } else {
            fs::create_hard_link(d.file("SEITENKOPF.TXT"), d.file(name));
        }
    };
    for (const char* how : {"link", "link through another path", "hard link"}) {
        SCOPED_TRACE(how);
        {
            Folder d;
            d.put(kData / kCalc, "T.TVN");
            d.put_text("SEITENKOPF.TXT", header);
            lead_to_header(d, how, "T.ERG");
            const Ended e = d.run(true, {"", "", "T", "", "", ""});
            EXPECT_TRUE(e.exited);
            EXPECT_EQ(e.code, platform::kOutputLost) << e.out;
            EXPECT_TRUE(has(e.out, "Kopfzeilen von Eingabedatei  SEITENKOPF.TXT  gelesen"));
            EXPECT_TRUE(
                has(e.out, "\n\n ------->  ERGEBNISDATEI  T.ERG  kann nicht angelegt werden\n\n"))
                << e.out;
            EXPECT_EQ(d.bytes("SEITENKOPF.TXT"), header);
        }
        {
            Folder d;
            d.put(kData / kCalc, "T.TVN");
            d.put_text("SEITENKOPF.TXT", header);
            lead_to_header(d, how, "T_querschnitt.png");
            const Ended e = d.run(true, kAnalysis, true);
            EXPECT_TRUE(e.exited);
            EXPECT_EQ(e.code, 0) << e.out;
            EXPECT_TRUE(has(e.out, " ***> Grafik konnte nicht gespeichert werden: " +
                                       d.file("T_querschnitt.png") + "\n"))
                << e.out;
            EXPECT_EQ(d.bytes("SEITENKOPF.TXT"), header);
            EXPECT_TRUE(has(d.bytes("T.ERG"), "Kopfzeile eins")) << e.out;
        }
    }
    {
        SCOPED_TRACE("/proc/self/fd");
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        d.put_text("T.ERG", "alt\n");
        const Ended e = d.run(true, kAnalysis, true, [&d] {
            // In the program: the lowest free descriptor goes to the console
            // file, the next to the data file, the one after to the temporary
            // result file.
            const int probe = ::open("/dev/null", O_RDONLY);
            ::close(probe);
            fs::create_symlink("/proc/self/fd/" + std::to_string(probe + 2),
                               d.file("T_querschnitt.png"));
        });
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.code, 0) << e.out;
        EXPECT_TRUE(has(e.out, " ***> Grafik konnte nicht gespeichert werden: " +
                                   d.file("T_querschnitt.png") + "\n"))
            << e.out;
        const std::string erg = d.bytes("T.ERG");
        EXPECT_NE(erg.rfind("\x89PNG", 0), 0u);
        EXPECT_TRUE(has(erg, "Rechteck")) << erg.substr(0, 200);
        for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
    }
}

// Data-file writes beyond 100 bytes fail: no data set fits.
void limit_to_100_bytes() {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &r);
}

TEST(ExitStatus, EachRunSaysWhatWasDone) {
    // 0 only when every data file given was read and its result written (an
    // example the text ends with its report included) and every data set
    // completed was saved; otherwise the first failure of the run: 2 a data
    // file refused, 3 a result file or a data set lost; 1 whenever the input
    // ends before the dialogue does.
    struct Case {
        const char* what;
        bool analysis;
        std::vector<std::pair<std::string, std::string>> files;  // fixture, name
        Lines answers;
        int status;
        std::function<void(const Folder&)> setup;
        std::function<void()> prepare;
        bool quiet = false;  // the console goes nowhere (under a file-size limit)
    };
    const std::pair<std::string, std::string> calc{kCalc, "T.TVN"};
    // tests/data/damaged/tendon_area_zero.TVN: a tendon without area, refused.
    const std::pair<std::string, std::string> refused{"damaged/tendon_area_zero.TVN", "R.TVN"};
    const std::pair<std::string, std::string> minimal{"minimal.TVN", "X.TVN"};
    // Name, edit, loads only, no switch, keep the limits, keep the load case,
    // no further load case, no correction of the file written.
    const Lines loads_only = {"X", "j", "j", "", "", "", "", ""};
    const Case cases[] = {
        {"talvorin, good run", true, {calc}, kAnalysis, platform::kDone, nullptr, nullptr},
        {"talvorin, load above the limit moment",
         true,
         {},
         {"", "", "T", "", "", ""},
         platform::kDone,
         [](const Folder& d) {
             // The rectangle of T.TVN under My 300 kNm: the example ends with the
             // report that the moment is above the limit moment.
             std::string bytes = d.bytes("T.TVN");
             std::size_t cut = bytes.rfind("\n", bytes.size() - 2);
             cut = bytes.rfind("\n", cut - 1);
             bytes.replace(cut + 1, std::string::npos,
                           "         0         0         0         0\n"
                           "      300.        0.        0.\n");
             d.put_text("T.TVN", bytes);
         },
         nullptr},
        {"talvorin, refused data file",
         true,
         {refused},
         {"", "", "R", ""},
         platform::kDataFileRefused,
         nullptr,
         nullptr},
        {"talvorin, refused data file, then a good one",
         true,
         {refused, calc},
         {"", "", "R", "j", "", "", "T", "", "", "", "", ""},
         platform::kDataFileRefused,
         nullptr,
         nullptr},
        {"talvorin, faulty load line",
         true,
         {},
         {"", "", "L", "", ""},
         platform::kDataFileRefused,
         [](const Folder& d) {
             std::string bytes = d.bytes("T.TVN");
             bytes.replace(bytes.rfind("\n", bytes.size() - 2) + 1, std::string::npos, "1OO.\n");
             d.put_text("L.TVN", bytes);
             fs::remove(d.file("T.TVN"));
         },
         nullptr},
        {"talvorin, result file that cannot be created",
         true,
         {calc},
         {"", "", "T", "", "", ""},
         platform::kOutputLost,
         [](const Folder& d) { fs::create_directories(d.file("T.ERG")); },
         nullptr},
        {"talvorin, result file that cannot be written",
         true,
         {calc},
         kAnalysis,
         platform::kOutputLost,
         nullptr,
         limit_to_4k},
        {"talvorin, end of input",
         true,
         {calc},
         {"", "", "T", ""},
         platform::kInputEnded,
         nullptr,
         nullptr},
        {"talvorin, end of input after a refused data file",
         true,
         {refused, calc},
         {"", "", "R", "j", "", "", "T"},
         platform::kInputEnded,
         nullptr,
         nullptr},
        {"ein_dvktvn, data set saved",
         false,
         {minimal},
         loads_only,
         platform::kDone,
         nullptr,
         nullptr},
        {"ein_dvktvn, refused data file",
         false,
         {},
         {"X", ""},
         platform::kDataFileRefused,
         [](const Folder& d) { d.put_text("X.TVN", ""); },
         nullptr},
        {"ein_dvktvn, data set not saved",
         false,
         {minimal},
         loads_only,
         platform::kOutputLost,
         nullptr,
         limit_to_100_bytes,
         true},
        {"ein_dvktvn, end of input",
         false,
         {minimal},
         {"X", "j", "j", ""},
         platform::kInputEnded,
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder d;
        for (const auto& [fixture, name] : c.files) d.put(kData / fixture, name);
        if (c.setup) {
            d.put(kData / kCalc, "T.TVN");
            c.setup(d);
        }
        if (c.quiet) d.quiet_console();
        const Ended e = d.run(c.analysis, c.answers, false, c.prepare);
        ASSERT_TRUE(e.exited) << "signal " << e.code;
        EXPECT_EQ(e.code, c.status) << e.out;
        if (std::string(c.what) == "talvorin, load above the limit moment") {
            EXPECT_TRUE(
                has(d.bytes("T.ERG"), "VORHANDENES MOMENT IST GRÖSSER ALS GRENZTRAGMOMENT"));
        }
        if (std::string(c.what) == "ein_dvktvn, data set saved") {
            EXPECT_EQ(d.names().count("X_1.TVN"), 1u);
        }
        if (std::string(c.what) == "ein_dvktvn, data set not saved") {
            EXPECT_EQ(d.names(), (std::set<std::string>{"X.TVN"}));
        }
    }
}

TEST(ResultFile, NoOutputReplacesTheAnswersFileOnStandardInput) {
    // The answers come from a file on standard input; an output name that leads
    // to it by a link, a hard link or /proc/self/fd/0 is refused like a name
    // that leads to the data file, and the answers file keeps its bytes.
    const auto lead = [](const Folder& d, const std::string& how, const std::string& name,
                         const std::string& answers) {
        if (how == "link") {
            fs::create_symlink(answers, d.file(name));
        } else if (how == "hard link") {
            fs::create_hard_link(d.file(answers), d.file(name));
        } else {
            fs::create_symlink("/proc/self/fd/0", d.file(name));
        }
    };
    const auto text = [](const Lines& lines) {
        std::string t;
        for (const std::string& l : lines) t += l + "\n";
        return t;
    };
    for (const char* how : {"link", "hard link", "/proc/self/fd/0"}) {
        SCOPED_TRACE(how);
        {
            // The result file: the example starts again, and RETURN at the name ends.
            Folder d;
            d.put(kData / kCalc, "T.TVN");
            d.put_text("answers.txt", text(kAnalysis));
            lead(d, how, "T.ERG", "answers.txt");
            const Ended e = d.run_from_file(true, "answers.txt");
            ASSERT_TRUE(e.exited) << "signal " << e.code;
            EXPECT_EQ(e.code, platform::kOutputLost) << e.out;
            EXPECT_TRUE(
                has(e.out, "\n\n ------->  ERGEBNISDATEI  T.ERG  kann nicht angelegt werden\n\n"))
                << e.out;
            EXPECT_EQ(d.bytes("answers.txt"), text(kAnalysis));
            for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
        }
        {
            // The image of the section: not saved, the example goes on.
            Folder d;
            d.put(kData / kCalc, "T.TVN");
            d.put_text("answers.txt", text(kAnalysis));
            lead(d, how, "T_querschnitt.png", "answers.txt");
            const Ended e = d.run_from_file(true, "answers.txt");
            ASSERT_TRUE(e.exited) << "signal " << e.code;
            EXPECT_EQ(e.code, platform::kDone) << e.out;
            EXPECT_TRUE(has(e.out, " ***> Grafik konnte nicht gespeichert werden: " +
                                       d.file("T_querschnitt.png") + "\n"))
                << e.out;
            EXPECT_TRUE(has(d.bytes("T.ERG"), "Rechteck"));
            EXPECT_EQ(d.bytes("answers.txt"), text(kAnalysis));
        }
        {
            // ein_dvktvn: the preview of the data set read; not saved, the
            // dialogue goes on, and the data set is written.
            Folder d;
            d.put(kData / "minimal.TVN", "X.TVN");
            const Lines answers = {"X", "j", "j", "", "", "", "", ""};
            d.put_text("X_answers.txt", text(answers));
            lead(d, how, "X_vorschau.png", "X_answers.txt");
            const Ended e = d.run_from_file(false, "X_answers.txt");
            ASSERT_TRUE(e.exited) << "signal " << e.code;
            EXPECT_EQ(e.code, platform::kDone) << e.out;
            EXPECT_TRUE(has(e.out, " ***> Grafik konnte nicht gespeichert werden: " +
                                       d.file("X_vorschau.png") + "\n"))
                << e.out;
            EXPECT_EQ(d.bytes("X_answers.txt"), text(answers));
            EXPECT_EQ(d.names().count("X_1.TVN"), 1u);
        }
    }
}

TEST(Signals, InterruptedAnalysisLeavesNoTemporaryFile) {
    // At the load case's "Weiter mit RETURN" the report is being written; the
    // signal removes it, the result file of an earlier run stays as it was, and
    // the program ends with the signal.
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(sig);
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        d.put_text("T.ERG", "alt\n");
        const Ended e =
            d.run(true, {"", "", "T", "", ""}, false, nullptr, " Weiter mit RETURN", sig);
        EXPECT_FALSE(e.exited) << e.out;
        EXPECT_EQ(e.code, sig) << e.out;
        EXPECT_EQ(d.names(), (std::set<std::string>{"T.ERG", "T.TVN"}));
        EXPECT_EQ(d.bytes("T.ERG"), "alt\n");
    }
}

TEST(Signals, InterruptedLoadEditorLeavesNothing) {
    // A new T beam, interrupted at the first load of its load editor: the data
    // set is not complete, so nothing of it is on disk.
    std::ifstream script(kData / ".." / ".." / "examples" / "TBEAM_answers.txt");
    Lines answers;
    for (std::string line; std::getline(script, line);) {
        if (line == "150") break;  // the first load
        answers.push_back(line);
    }
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(sig);
        Folder d;
        const Ended e = d.run(false, answers, false, nullptr,
                              " Biegemoment My um y-Achse in [kNm] eingeben :>", sig);
        EXPECT_FALSE(e.exited) << e.out;
        EXPECT_EQ(e.code, sig) << e.out;
        EXPECT_TRUE(d.names().empty());
    }
}

// True for the bytes of a whole PNG image: the signature first, the closing
// chunk last.
bool whole_png(const std::string& bytes) {
    const std::string iend("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return bytes.rfind("\x89PNG\r\n\x1A\n", 0) == 0 && bytes.size() >= iend.size() &&
           bytes.compare(bytes.size() - iend.size(), iend.size(), iend) == 0;
}

// The signals of the random trials: each ends a program by default.
const int kEnding[] = {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGALRM, SIGUSR1, SIGQUIT, SIGUSR2};

// The answers of the T beam of examples/TBEAM_answers.txt.
Lines tbeam_answers() {
    std::ifstream script(kData / ".." / ".." / "examples" / "TBEAM_answers.txt");
    Lines answers;
    for (std::string line; std::getline(script, line);) answers.push_back(line);
    return answers;
}

TEST(Signals, SignalsAtRandomMomentsLeaveNoTemporaryFile) {
    // Both programs, with their images, are sent an ending signal at moments
    // spread over a whole run (a fixed seed, so every run of the test tries the
    // same spread). Whatever the moment, no hidden temporary file is left, and
    // every file under its own name is whole: the result file of an earlier
    // run or the new one as long as an uninterrupted run writes it, whole
    // images, and a data set as a whole run writes it or none.
    std::mt19937 random(56);
    for (const bool analysis : {true, false}) {
        SCOPED_TRACE(analysis ? "talvorin" : "ein_dvktvn");
        const Lines answers = analysis ? kAnalysis : tbeam_answers();
        const std::string output = analysis ? "T.ERG" : "TBEAM.TVN";
        // One uninterrupted run: its length spreads the moments, its output is
        // what a whole file holds.
        Folder whole;
        if (analysis) whole.put(kData / kCalc, "T.TVN");
        const auto t0 = std::chrono::steady_clock::now();
        const Ended w = whole.run(analysis, answers, true);
        const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - t0);
        ASSERT_TRUE(w.exited && w.code == 0) << w.out;
        const std::string complete = whole.bytes(output);
        ASSERT_FALSE(complete.empty());
        constexpr int kTrials = 60;
        for (int k = 0; k < kTrials; ++k) {
            const int sig = kEnding[k % std::size(kEnding)];
            // Trial k falls into the k-th of kTrials equal parts of 1.2 runs.
            const double at =
                (k + std::uniform_real_distribution<double>(0.0, 1.0)(random)) / kTrials * 1.2;
            const auto delay = std::chrono::microseconds(
                static_cast<std::int64_t>(at * static_cast<double>(span.count())));
            SCOPED_TRACE("trial " + std::to_string(k) + ", signal " + std::to_string(sig));
            Folder d;
            if (analysis) {
                d.put(kData / kCalc, "T.TVN");
                d.put_text("T.ERG", "alt\n");
            }
            const Ended e = d.run_killed(analysis, answers, delay, sig);
            if (!e.exited) {
                EXPECT_EQ(e.code, sig);
            }
            for (const std::string& n : d.names()) {
                EXPECT_NE(n.rfind(".~", 0), 0u) << n;
                if (n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0) {
                    EXPECT_TRUE(whole_png(d.bytes(n))) << n;
                }
            }
            if (analysis) {
                const std::string erg = d.bytes("T.ERG");
                // The clock's time in the page headers differs; the length does not.
                EXPECT_TRUE(erg == "alt\n" || erg.size() == complete.size()) << erg.size();
            } else if (d.names().count(output)) {
                EXPECT_EQ(d.bytes(output), complete);
            }
        }
    }
}

TEST(Signals, TwoSignalsAtRandomMomentsLeaveNoTemporaryFile) {
    // talvorin writes the report of 40 load cases (calc_rect.TVN with its load
    // case repeated) and is sent two ending signals one right after the other,
    // at a moment spread over the whole run and with a gap of up to 10 us
    // between them, while the first is being handled (a fixed seed, so every
    // run of the test tries the same moments). The second signal, of the same kind or another,
    // waits until the first has removed the temporary file: none is left, T.ERG holds the earlier
    // run's bytes or the whole new report, and the program ends by one of the two signals (the
    // first that reached it) or, after its end, by itself.
    std::string data;
    {
        std::ifstream in(kData / kCalc, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        data = ss.str();
    }
    // The load case is the file's last two lines.
    const std::size_t cut = data.rfind('\n', data.rfind('\n', data.size() - 2) - 1) + 1;
    const std::string load_case = data.substr(cut);
    for (int k = 1; k < 40; ++k) data += load_case;
    Lines answers = {"", "", "T", "", ""};
    answers.insert(answers.end(), 40, "");  // "Weiter mit RETURN" after each load case
    answers.insert(answers.end(), {"", ""});

    // The length of a run: the shortest of three, so that a run slowed down by
    // the rest of the machine does not spread the trials past the end of the
    // later, faster ones.
    Folder whole;
    whole.put_text("T.TVN", data);
    auto span = std::chrono::microseconds::max();
    for (int run = 0; run < 3; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        const Ended w = whole.run(true, answers);
        span = std::min(span, std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - t0));
        ASSERT_TRUE(w.exited && w.code == 0) << w.out;
    }
    const std::string complete = whole.bytes("T.ERG");
    ASSERT_GT(complete.size(), 40u * 1000u);

    struct Pair {
        int first, second;
    };
    const Pair pairs[] = {{SIGINT, SIGINT},
                          {SIGTERM, SIGTERM},
                          {SIGHUP, SIGHUP},
                          {SIGINT, SIGTERM},
                          {SIGTERM, SIGINT}};
    std::mt19937 random(63);
    constexpr int kTrials = 60;  // for each pair
    constexpr int kGap = 10000;  // ns: the longest gap between the two signals
    int interrupted = 0;
    for (const Pair& p : pairs) {
        for (int k = 0; k < kTrials; ++k) {
            // Trial k falls into the k-th of kTrials equal parts of a run.
            const double at =
                (k + std::uniform_real_distribution<double>(0.0, 1.0)(random)) / kTrials;
            const auto delay = std::chrono::microseconds(
                static_cast<std::int64_t>(at * static_cast<double>(span.count())));
            const auto gap =
                std::chrono::nanoseconds(std::uniform_int_distribution<int>(0, kGap)(random));
            SCOPED_TRACE("signals " + std::to_string(p.first) + ", " + std::to_string(p.second) +
                         ", trial " + std::to_string(k));
            Folder d;
            d.put_text("T.TVN", data);
            d.put_text("T.ERG", "alt\n");
            const auto t0 = std::chrono::steady_clock::now();
            const Ended e = d.run_killed_twice(answers, delay, p.first, gap, p.second);
            if (e.exited) {
                EXPECT_EQ(e.code, 0) << e.out;
                // A whole run that ended before its signals is a run as long as the
                // machine allows now: the later trials are spread over no more than it.
                span = std::min(span, std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - t0));
            } else {
                ++interrupted;
                EXPECT_TRUE(e.code == p.first || e.code == p.second) << e.code;
            }
            for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
            const std::string erg = d.bytes("T.ERG");
            // The clock's time in the page headers differs; the length does not.
            EXPECT_TRUE(erg == "alt\n" || erg.size() == complete.size()) << erg.size();
        }
    }
    // Most trials fall inside the run.
    EXPECT_GT(interrupted, static_cast<int>(std::size(pairs)) * kTrials / 2);
}

TEST(Signals, AClosedConsoleEndsTheProgramWithoutALeftover) {
    // talvorin's console goes into a pipe whose reader stops after 1000 bytes,
    // long before the example ends. With the pipe's signal in force the program
    // ends by it; with that signal ignored by the caller it ends at its next
    // prompt as at the end of the input. Either way no temporary file is left,
    // and the result file of an earlier run keeps its bytes.
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "signal ignored" : "signal in force");
        Folder d;
        d.put(kData / kCalc, "T.TVN");
        d.put_text("T.ERG", "alt\n");
        const Ended e = d.run_console_closed(kAnalysis, 1000, ignored);
        EXPECT_EQ(e.out.size(), 1000u);
        if (ignored) {
            EXPECT_TRUE(e.exited);
            EXPECT_EQ(e.code, 1);
        } else {
            EXPECT_FALSE(e.exited);
            EXPECT_EQ(e.code, SIGPIPE);
        }
        for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
        EXPECT_EQ(d.bytes("T.ERG"), "alt\n");
    }
}

TEST(Names, ANulByteInTheNameOfANewDataSetIsAskedAgain) {
    // "a", NUL, "b" as the name of a new data set is refused at the prompt; the
    // T beam typed next is written with its previews, and no file "a" appears.
    std::ifstream script(kData / ".." / ".." / "examples" / "TBEAM_answers.txt");
    Lines answers = {std::string("a\0b", 3)};
    for (std::string line; std::getline(script, line);) answers.push_back(line);
    Folder d;
    const Ended e = d.run(false, answers, true);
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.code, 0) << e.out;
    EXPECT_TRUE(has(e.out, " Der eingegebene Name >a?b")) << e.out;
    EXPECT_FALSE(has(e.out, "a?b.TVN")) << e.out;
    EXPECT_FALSE(has(e.out, "NICHT gespeichert")) << e.out;
    const std::set<std::string> names = d.names();
    EXPECT_EQ(names.count("TBEAM.TVN"), 1u);
    for (const std::string& n : names) {
        EXPECT_EQ(n.rfind("TBEAM", 0), 0u) << n;
    }
}

}  // namespace
