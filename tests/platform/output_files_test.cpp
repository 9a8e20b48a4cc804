// Result files and images put in place whole: only over an ordinary file that
// is not a data file read in the run, never a part left under the name after a
// failed write, and no temporary file left after an interruption.
#include "platform/output_files.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "platform/units.hpp"

namespace {

namespace fs = std::filesystem;

class Folder {
public:
    Folder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (std::string("output_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Folder() { fs::remove_all(dir_); }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string bytes(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// Runs `body` in a child process killed after 10 s: how it ended.
struct Ended {
    bool exited = false;
    int code = 0;  // exit status or signal number
};
Ended in_child(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10);
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status)};
}

// Under a file-size limit, with the limit's signal ignored: writes beyond it fail.
void limit_file_size(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &r);
}

TEST(OutputFile, ReplacesTheOldFileWholeAndKeepsItsMode) {
    Folder d;
    d.put("T.ERG", "alter Bericht\n");
    ::chmod(d.file("T.ERG").c_str(), 0640);
    platform::OutputFile f;
    ASSERT_TRUE(f.open(d.file("T.ERG")));
    f.write("neu\n");
    // Until it is complete the name keeps the old file.
    EXPECT_EQ(d.bytes("T.ERG"), "alter Bericht\n");
    EXPECT_TRUE(f.commit());
    EXPECT_EQ(d.bytes("T.ERG"), "neu\n");
    EXPECT_EQ(d.names(), std::set<std::string>{"T.ERG"});
    struct stat st {};
    ASSERT_EQ(::stat(d.file("T.ERG").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(OutputFile, NewFileHasTheModeOfAnOrdinaryNewFile) {
    Folder d;
    const mode_t old = ::umask(022);
    const bool ok = platform::replace_file(d.file("T_querschnitt.png"), "png");
    ::umask(old);
    ASSERT_TRUE(ok);
    struct stat st {};
    ASSERT_EQ(::stat(d.file("T_querschnitt.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(d.bytes("T_querschnitt.png"), "png");
}

TEST(OutputFile, ALinkToAnOrdinaryFileKeepsLeadingToTheNewContent) {
    Folder d;
    d.put("ziel.ERG", "alt\n");
    fs::create_symlink(d.file("ziel.ERG"), d.dir() / "T.ERG");
    ASSERT_TRUE(platform::replace_file(d.file("T.ERG"), "neu\n"));
    EXPECT_TRUE(fs::is_symlink(d.dir() / "T.ERG"));
    EXPECT_EQ(d.bytes("ziel.ERG"), "neu\n");
    EXPECT_EQ(d.names(), (std::set<std::string>{"T.ERG", "ziel.ERG"}));
}

TEST(OutputFile, NamesThatHoldNoOrdinaryFileAreRefusedUntouched) {
    // Each kind in a child with a time limit: opening a pipe would wait for a
    // reader, so a refusal that opened it would hang.
    struct Case {
        const char* what;
        std::function<void(const Folder&)> make;
        std::string name;
    };
    const Case cases[] = {
        {"pipe", [](const Folder& d) { ASSERT_EQ(::mkfifo(d.file("T.ERG").c_str(), 0600), 0); },
         "T.ERG"},
        {"link to the always-full device",
         [](const Folder& d) { fs::create_symlink("/dev/full", d.dir() / "T.ERG"); }, "T.ERG"},
        {"link to a pipe",
         [](const Folder& d) {
             ASSERT_EQ(::mkfifo(d.file("p").c_str(), 0600), 0);
             fs::create_symlink(d.file("p"), d.dir() / "T.ERG");
         },
         "T.ERG"},
        {"folder", [](const Folder& d) { fs::create_directories(d.dir() / "T.ERG"); }, "T.ERG"},
        {"dangling link",
         [](const Folder& d) { fs::create_symlink(d.file("fehlt"), d.dir() / "T.ERG"); }, "T.ERG"},
        {"NUL in the name", [](const Folder&) {}, std::string("T\0x.ERG", 7)},
        {"missing folder", [](const Folder&) {}, "fehlt/T.ERG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder d;
        c.make(d);
        const std::set<std::string> before = d.names();
        const Ended e = in_child([&] {
            platform::OutputFile f;
            if (f.open(d.file(c.name))) return 1;
            return platform::replace_file(d.file(c.name), "x") ? 2 : 0;
        });
        EXPECT_TRUE(e.exited && e.code == 0) << e.exited << " " << e.code;
        EXPECT_EQ(d.names(), before);
    }
}

TEST(OutputFile, FailedWriteLeavesTheOldFileAndNoPart) {
    Folder d;
    d.put("T.ERG", "alter Bericht\n");
    const Ended e = in_child([&] {
        limit_file_size(4096);
        platform::OutputFile f;
        if (!f.open(d.file("T.ERG"))) return 1;
        f.write(std::string(3000, 'a'));
        if (!f.flush()) return 2;
        f.write(std::string(3000, 'b'));
        if (f.flush()) return 3;  // the write beyond the limit failed
        if (f.commit()) return 4;
        return platform::replace_file(d.file("bild.png"), std::string(5000, 'p')) ? 5 : 0;
    });
    EXPECT_TRUE(e.exited && e.code == 0) << e.exited << " " << e.code;
    EXPECT_EQ(d.names(), std::set<std::string>{"T.ERG"});
    EXPECT_EQ(d.bytes("T.ERG"), "alter Bericht\n");
}

TEST(OutputFile, SignalsRemoveTheTemporaryFileAndEndWithTheirOwnStatus) {
    const int signals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,  SIGPIPE,
                           SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU,  SIGVTALRM,
                           SIGPROF, SIGABRT, SIGSYS,  SIGRTMIN, SIGRTMAX};
    for (const int sig : signals) {
        SCOPED_TRACE(sig);
        Folder d;
        d.put("T.ERG", "alt\n");
        const Ended e = in_child([&] {
            platform::remove_temporaries_on_signals();
            platform::OutputFile f;
            if (!f.open(d.file("T.ERG"))) return 1;
            f.write("halb");
            f.flush();
            if (d.names().size() != 2) return 2;  // the temporary file is there
            ::raise(sig);
            return 3;
        });
        EXPECT_FALSE(e.exited);
        EXPECT_EQ(e.code, sig);
        EXPECT_EQ(d.names(), std::set<std::string>{"T.ERG"});
        EXPECT_EQ(d.bytes("T.ERG"), "alt\n");
    }
}

TEST(OutputFile, ATemporaryFileIsKnownToTheSignalsFromItsCreation) {
    // Right after it is made, before anything is written, a signal removes it.
    Folder d;
    const Ended e = in_child([&] {
        platform::remove_temporaries_on_signals();
        std::string temp;
        std::unique_ptr<platform::TemporaryMark> mark;
        const int fd = platform::make_temporary_beside(d.file("T.TVN"), temp, mark);
        if (fd < 0 || !mark || d.names().size() != 1) return 1;
        ::raise(SIGTERM);
        return 2;
    });
    EXPECT_FALSE(e.exited);
    EXPECT_EQ(e.code, SIGTERM);
    EXPECT_TRUE(d.names().empty());
}

// Ways to make the name T.ERG lead to the file T.TVN.
const char* const kToData[] = {"link", "link to a link", "hard link", "the same name"};

std::string lead_to_data(const Folder& d, const std::string& how) {
    if (how == "the same name") return d.file("sub/../T.TVN");
    if (how == "link") {
        fs::create_symlink("T.TVN", d.dir() / "T.ERG");
    } else if (how == "link to a link") {
        fs::create_symlink("T.TVN", d.dir() / "L");
        fs::create_symlink(d.file("L"), d.dir() / "T.ERG");
    } else {
        fs::create_hard_link(d.file("T.TVN"), d.dir() / "T.ERG");
    }
    return d.file("T.ERG");
}

TEST(OutputFile, ANameThatLeadsToAKeptFileIsRefusedAndTheFileStays) {
    for (const char* how : kToData) {
        SCOPED_TRACE(how);
        Folder d;
        fs::create_directories(d.dir() / "sub");
        d.put("T.TVN", "Daten\n");
        const std::set<std::string> before = [&] {
            lead_to_data(d, how);
            return d.names();
        }();
        fs::remove(d.dir() / "T.ERG");
        fs::remove(d.dir() / "L");
        auto kept = std::make_shared<platform::KeptFiles>();
        kept->add(*platform::file_id(d.file("T.TVN")));
        const std::string name = lead_to_data(d, how);
        platform::OutputFile f;
        EXPECT_FALSE(f.open(name, kept));
        EXPECT_FALSE(platform::replace_file(name, "Bild", kept));
        EXPECT_EQ(d.bytes("T.TVN"), "Daten\n");
        EXPECT_EQ(d.names(), before);
        // Without the kept file the same name is an ordinary output.
        if (std::string(how) != "the same name") {
            EXPECT_TRUE(f.open(name));
        }
    }
}

TEST(OutputFile, ANameThatComesToLeadToAKeptFileIsNotReplacedAtTheEnd) {
    // Free when the file is opened; a link or a hard link to the kept file is
    // put under the name before the file is complete.
    for (const char* how : {"link", "hard link"}) {
        SCOPED_TRACE(how);
        Folder d;
        d.put("T.TVN", "Daten\n");
        auto kept = std::make_shared<platform::KeptFiles>();
        kept->add(*platform::file_id(d.file("T.TVN")));
        platform::OutputFile f;
        ASSERT_TRUE(f.open(d.file("T.ERG"), kept));
        f.write("Bericht\n");
        lead_to_data(d, how);
        EXPECT_FALSE(f.commit());
        EXPECT_EQ(d.bytes("T.TVN"), "Daten\n");
        EXPECT_EQ(d.names(), (std::set<std::string>{"T.ERG", "T.TVN"}));
    }
}

TEST(OutputFile, NoOutputReplacesATemporaryFileThatIsHeld) {
    // T.ERG is being written under its hidden temporary name. An image whose
    // name leads to that temporary file, by a link to its name, a hard link or
    // a link into /proc/self/fd to the open file, is refused, at its start and
    // at its end, whether the other file keeps kept files or none; the report
    // is then completed under its own name.
    for (const char* how : {"link", "hard link", "/proc/self/fd", "link on the way"}) {
        SCOPED_TRACE(how);
        Folder d;
        d.put("T.ERG", "alt\n");
        platform::OutputFile report;
        ASSERT_TRUE(report.open(d.file("T.ERG"), std::make_shared<platform::KeptFiles>()));
        report.write("Bericht\n");
        ASSERT_TRUE(report.flush());
        std::string temp;
        for (const std::string& n : d.names())
            if (n.rfind(".~T.ERG.", 0) == 0) temp = d.file(n);
        ASSERT_FALSE(temp.empty());
        const std::string image = d.file("T_bild.png");
        const auto lead = [&] {
            if (std::string(how) == "link") {
                fs::create_symlink(temp, image);
            } else if (std::string(how) == "hard link") {
                fs::create_hard_link(temp, image);
            } else {
                // The descriptor of the open temporary file.
                std::string fd;
                for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
                    std::error_code ec;
                    if (fs::read_symlink(e.path(), ec) == temp) fd = e.path().string();
                }
                ASSERT_FALSE(fd.empty());
                fs::create_symlink(fd, image);
            }
        };
        if (std::string(how) == "link on the way") {
            // Free when the image is begun, a link to the temporary file when it ends.
            platform::OutputFile f;
            ASSERT_TRUE(f.open(image));
            f.write("PNG");
            fs::create_hard_link(temp, image + ".x");
            fs::rename(image + ".x", image);
            EXPECT_FALSE(f.commit());
        } else {
            lead();
            platform::OutputFile f;
            EXPECT_FALSE(f.open(image));
            EXPECT_FALSE(f.open(image, std::make_shared<platform::KeptFiles>()));
            EXPECT_FALSE(platform::replace_file(image, "PNG"));
        }
        EXPECT_TRUE(report.commit());
        EXPECT_EQ(d.bytes("T.ERG"), "Bericht\n");
        for (const std::string& n : d.names()) EXPECT_NE(n.rfind(".~", 0), 0u) << n;
    }
}

TEST(ResultUnit, NoResultFileReplacesADataFileReadInTheRun) {
    // T.TVN is read on unit 1; T.ERG, a hard link to it, is refused as a result
    // file, also after the data file was closed again.
    Folder d;
    d.put("T.TVN", "Daten\n");
    fs::create_hard_link(d.file("T.TVN"), d.dir() / "T.ERG");
    std::istringstream in;
    std::ostringstream out;
    platform::Console con(in, out);
    platform::Units units(con);
    ASSERT_TRUE(units.open_result(4, d.file("T.ERG")));  // nothing read yet
    units.discard_result(4);
    ASSERT_TRUE(units.open_data(1, d.file("T.TVN")));
    EXPECT_FALSE(units.open_result(4, d.file("T.ERG")));
    units.close(1);
    EXPECT_FALSE(units.open_result(4, d.file("T.ERG")));
    EXPECT_TRUE(units.kept_files()->holds(platform::file_id(d.file("T.ERG"))));
    EXPECT_EQ(d.bytes("T.TVN"), "Daten\n");
    EXPECT_EQ(d.names(), (std::set<std::string>{"T.ERG", "T.TVN"}));
}

TEST(OutputFile, AnIgnoredSignalStaysIgnored) {
    Folder d;
    const Ended e = in_child([&] {
        ::signal(SIGHUP, SIG_IGN);
        platform::remove_temporaries_on_signals();
        platform::OutputFile f;
        if (!f.open(d.file("T.ERG"))) return 1;
        ::raise(SIGHUP);
        return f.commit() ? 0 : 2;
    });
    EXPECT_TRUE(e.exited && e.code == 0) << e.exited << " " << e.code;
    EXPECT_EQ(d.names(), std::set<std::string>{"T.ERG"});
}

TEST(ResultUnit, AFailedWriteIsToldAndTheOldFileStays) {
    Folder d;
    d.put("T.ERG", "alter Bericht\n");
    const Ended e = in_child([&] {
        limit_file_size(4096);
        std::istringstream in;
        std::ostringstream out;
        platform::Console con(in, out);
        platform::Units units(con);
        if (!units.open_result(4, d.file("T.ERG"))) return 1;
        units.write(4, std::string(3000, 'a'));
        if (!units.result_sound(4)) return 2;
        units.write(-4, std::string(3000, 'b'));  // a failure flag writes through
        if (units.result_sound(4)) return 3;
        if (units.finish_result(4)) return 4;
        return units.finish_result(4) ? 0 : 5;  // nothing open any more
    });
    EXPECT_TRUE(e.exited && e.code == 0) << e.exited << " " << e.code;
    EXPECT_EQ(d.names(), std::set<std::string>{"T.ERG"});
    EXPECT_EQ(d.bytes("T.ERG"), "alter Bericht\n");
}

TEST(ResultUnit, DiscardedResultLeavesTheNameAsItWas) {
    Folder d;
    std::istringstream in;
    std::ostringstream out;
    platform::Console con(in, out);
    platform::Units units(con);
    ASSERT_TRUE(units.open_result(4, d.file("T.ERG")));
    units.write(4, "Seite 1");
    units.discard_result(4);
    EXPECT_TRUE(d.names().empty());
    EXPECT_FALSE(units.open_result(5, d.file("T.ERG")));  // the console unit is no file
}

}  // namespace
