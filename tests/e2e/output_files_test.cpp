// The files both programs write besides data sets: result files and images
// under names that hold a pipe, a device or a folder, written under a file-size
// limit, both programs interrupted by a signal, and a NUL byte in a typed name. Each run takes
// place in a child process with a time limit, so that a program that waits on a pipe fails the test
// instead of hanging it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "analysis/driver/mirelo.hpp"
#include "input/driver/ein_dvktvn.hpp"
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
            std::ofstream out(console_, std::ios::binary);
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
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!marker.empty()) ::close(fds[1]);
        Ended e;
        e.exited = WIFEXITED(status);
        e.code = e.exited ? WEXITSTATUS(status) : WTERMSIG(status);
        e.out = console();
        return e;
    }

private:
    std::string console() const {
        std::ifstream in(console_, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path path_;
    std::string console_;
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
        EXPECT_EQ(e.code, 0) << e.out;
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
        EXPECT_EQ(e.code, 1) << e.out;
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

TEST(ResultFile, EndOfInputCompletesTheReport) {
    // The input ends at "Weiter mit RETURN": the report is completed and closed.
    Folder d;
    d.put(kData / kCalc, "T.TVN");
    const Ended e = d.run(true, {"", "", "T", "", ""});
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.code, 1) << e.out;
    EXPECT_TRUE(has(d.bytes("T.ERG"), "Rechteck")) << e.out;
    EXPECT_EQ(d.names(), (std::set<std::string>{"T.ERG", "T.TVN"}));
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
