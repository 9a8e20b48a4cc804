// Names that are no ordinary data file (a link to /dev/zero, a pipe, a folder)
// and a data file of one very long line, met by both programs. Each run takes
// place in a child process with a time limit, so that a program that waits on a
// pipe fails the test instead of hanging it, and the long line is read under a
// limit of the address space.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/driver/mirelo.hpp"
#include "input/driver/ein_dvktvn.hpp"
#include "platform/exit_status.hpp"
#include "platform/windows.hpp"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// How a run in the child process ended and what it wrote to the console.
struct Ended {
    bool exited = false;  // false: killed by a signal (the time limit, an abort)
    int code = 0;         // exit status or signal number
    std::string out;
};

class Folder {
public:
    Folder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                (std::string("special_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Runs one program with the answers in a child process, killed after 20 s;
    // with a positive limit its address space may grow by that many bytes.
    Ended run(bool analysis, const std::vector<std::string>& answers, rlim_t more_space = 0) const {
        const std::string console = file("console.txt");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(20);
            if (more_space > 0 && !kSanitized) {
                const rlimit r{address_space() + more_space, address_space() + more_space};
                ::setrlimit(RLIMIT_AS, &r);
            }
            std::string text;
            for (const std::string& a : answers) text += a + "\n";
            std::istringstream in(text);
            std::ostringstream out;
            int status = 0;
            if (analysis) {
                AnalysisState s(in, out);
                s.workdir = path_.string();
                s.windows = platform::make_recording_windows(s.console, s.screen);
                status = MIRELO(s);
            } else {
                InputState s(in, out);
                s.workdir = path_.string();
                s.windows = platform::make_recording_windows(s.console, s.screen);
                status = EIN_DVKTVN(s);
            }
            std::ofstream(console, std::ios::binary) << out.str();
            ::_exit(status);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        Ended e;
        e.exited = WIFEXITED(status);
        e.code = e.exited ? WEXITSTATUS(status) : WTERMSIG(status);
        std::ifstream in(console, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        e.out = ss.str();
        fs::remove(console);
        return e;
    }

    // What the name shall be: the kinds of entry that are no data file.
    void make(const std::string& kind, const std::string& name) const {
        if (kind == "link to /dev/zero") {
            fs::create_symlink("/dev/zero", path_ / name);
        } else if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(file(name).c_str(), 0600), 0);
        } else {
            fs::create_directories(path_ / name);
        }
    }

private:
    // The address space the process holds now, in bytes.
    static rlim_t address_space() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
        return 0;
    }

    fs::path path_;
};

int count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1))
        ++n;
    return n;
}

const char* const kKinds[] = {"link to /dev/zero", "pipe", "folder"};

TEST(SpecialDataFiles, TalvorinTreatsThemAsNotFound) {
    for (const char* kind : kKinds) {
        Folder d;
        d.make(kind, "X.TVN");
        // File output, no settings, the name; then the path and the name asked
        // again: an empty name ends the program, with no data file read.
        const Ended e = d.run(true, {"", "", "X", "", ""});
        ASSERT_TRUE(e.exited) << kind << " signal " << e.code;
        EXPECT_EQ(e.code, platform::kDataFileRefused) << kind;
        EXPECT_NE(e.out.find("\n ------->  DATEI  X.TVN" + std::string(27, ' ') +
                             "\n           im aktuellen Directory nicht gefunden\n"),
                  std::string::npos)
            << kind << e.out;
        EXPECT_NE(e.out.find(" PFADNAMEN eingeben >"), std::string::npos) << kind;
        EXPECT_NE(e.out.find(" Jetzt neuen DATEINAMEN eingeben!"), std::string::npos) << kind;
        EXPECT_EQ(e.out.find("*****>> Eingabedatei"), std::string::npos) << kind;
        EXPECT_NE(e.out.find("***** Ende des Programms *****"), std::string::npos) << kind;
        EXPECT_FALSE(fs::exists(d.path() / "X.ERG")) << kind;
    }
}

TEST(SpecialDataFiles, EinDvktvnReportsTheFileAndAsksTheNameAgain) {
    for (const char* kind : kKinds) {
        for (const std::string& ext : {std::string(".TVN"), std::string(".DVK")}) {
            Folder d;
            d.make(kind, "X" + ext);
            // The name, then at the banner's name prompt an empty answer ends.
            const Ended e = d.run(false, {"X", ""});
            const std::string what = std::string(kind) + " " + ext;
            ASSERT_TRUE(e.exited) << what << " signal " << e.code;
            EXPECT_EQ(e.code, platform::kDataFileRefused) << what;
            const std::string stars = " " + std::string(64, '*') + "\n";
            EXPECT_NE(e.out.find("\n" + stars + " ------->  DATEI  " + std::string(27, ' ') + "X" +
                                 ext + " nicht gefunden\n" + stars + "\n"),
                      std::string::npos)
                << what << e.out;
            // No new data set is begun under that name; the banner and the name
            // prompt come again.
            EXPECT_EQ(e.out.find("Keine Datendatei gefunden!"), std::string::npos) << what;
            EXPECT_EQ(e.out.find("Neue Datendatei"), std::string::npos) << what;
            EXPECT_EQ(count(e.out, " DIALOG-EINGABEPROGRAMM"), 2) << what;
            EXPECT_EQ(count(e.out, " Eingabe des DATENDATEI-NAMENS"), 2) << what;
            EXPECT_NE(e.out.find("***** Ende des Programms *****"), std::string::npos) << what;
            // Nothing was written beside it.
            int entries = 0;
            for (const auto& entry : fs::directory_iterator(d.path())) {
                (void)entry;
                ++entries;
            }
            EXPECT_EQ(entries, 1) << what;
        }
    }
}

TEST(SpecialDataFiles, ALineOfTenMillionCharactersIsAFaultyLineOfItsRecord) {
    // Record Nr.2 is one line of 10 MB: each program refuses it with its reader's
    // message and echo, within 64 MB more than the test process holds.
    Folder d;
    {
        std::ofstream f(d.file("L.TVN"), std::ios::binary);
        f << "Titel\n" << std::string(10'000'000, 'A') << "\n";
    }
    const rlim_t kRoom = 64u << 20;
    const std::string echo = "\n>" + std::string(80, 'A') + "\n";

    const Ended a = d.run(true, {"", "", "L", "", "", "", ""}, kRoom);
    ASSERT_TRUE(a.exited) << "talvorin: signal " << a.code;
    EXPECT_EQ(a.code, platform::kDataFileRefused);
    EXPECT_NE(a.out.find(" ***> Fehlerhafte Daten bei Steuerzahlen für"), std::string::npos)
        << a.out.substr(0, 4000);
    EXPECT_NE(a.out.find(echo), std::string::npos);
    EXPECT_NE(a.out.find(" *** Fehlerhafte Datendatei *** "), std::string::npos);

    const Ended b = d.run(false, {"L", "", ""}, kRoom);
    ASSERT_TRUE(b.exited) << "ein_dvktvn: signal " << b.code;
    EXPECT_EQ(b.code, platform::kDataFileRefused);
    EXPECT_NE(b.out.find(" ***> Fehlerhafte Daten bei Zahlen NB,NF,NV,NH,NS,KEH,..."),
              std::string::npos)
        << b.out.substr(0, 4000);
    EXPECT_NE(b.out.find(std::string(80, 'A')), std::string::npos);
    EXPECT_NE(b.out.find(" ***> Datenfehler in Eingabe <***"), std::string::npos);
    // No line of that length reached the console.
    EXPECT_LT(a.out.size() + b.out.size(), 100'000u);
}

}  // namespace
