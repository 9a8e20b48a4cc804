// Data files read line by line: only ordinary files open, and never by waiting;
// a line longer than any record is cut and marked without being read whole; a
// file of any number of lines is streamed, only the last lines being kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.hpp"
#include "platform/fields.hpp"
#include "platform/files.hpp"
#include "platform/units.hpp"

namespace {

namespace fs = std::filesystem;
using platform::DataFile;

// A fresh folder per test, removed afterwards.
class Folder {
public:
    Folder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                (std::string("reading_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

private:
    fs::path path_;
};

// Runs the check in a child process that is killed after a few seconds, so that
// an open that waits cannot hang the test. The child's exit status: 0 when the
// check held, 1 when it did not; anything else means it was killed.
int bounded(const std::function<bool()>& check) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DataFileKind, OnlyOrdinaryFilesOpenAndNothingWaits) {
    Folder d;
    d.put("REGULAR.TVN", "Titel\n");
    fs::create_symlink(d.file("REGULAR.TVN"), d.file("LINK.TVN"));
    fs::create_directories(d.file("FOLDER.TVN"));
    ASSERT_EQ(::mkfifo(d.file("PIPE.TVN").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", d.file("ZERO.TVN"));
    fs::create_symlink(d.file("PIPE.TVN"), d.file("PIPELINK.TVN"));
    fs::create_symlink(d.file("GONE.TVN"), d.file("DANGLING.TVN"));
    const struct {
        const char* name;
        bool opens;
    } cases[] = {
        {"REGULAR.TVN", true},   {"LINK.TVN", true},     {"FOLDER.TVN", false},
        {"PIPE.TVN", false},     {"ZERO.TVN", false},    {"PIPELINK.TVN", false},
        {"DANGLING.TVN", false}, {"MISSING.TVN", false},
    };
    for (const auto& c : cases) {
        const std::string path = d.file(c.name);
        EXPECT_EQ(bounded([&] {
                      DataFile f;
                      return f.open(path) == c.opens && f.is_open() == c.opens;
                  }),
                  0)
            << c.name;
        EXPECT_EQ(platform::is_regular_file(path), c.opens) << c.name;
    }
}

TEST(DataFileKind, AnythingUnderANameTakesIt) {
    Folder d;
    fs::create_directories(d.file("Ordner.TVN"));
    ASSERT_EQ(::mkfifo(d.file("Rohr.DVK").c_str(), 0600), 0);
    EXPECT_TRUE(platform::name_taken(d.file("ordner.tvn")));
    EXPECT_TRUE(platform::name_taken(d.file("Rohr.DVK")));
    EXPECT_FALSE(platform::name_taken(d.file("fehlt.TVN")));
    // The file test proper still passes over a folder.
    EXPECT_EQ(platform::find_file(d.file("Ordner.TVN")), std::nullopt);
}

TEST(DataFileLines, LinesLongerThanAnyRecordAreCutAndMarked) {
    const std::size_t M = DataFile::kMaxLine;
    std::string umlauts;
    for (std::size_t i = 0; i < M; ++i) umlauts += "\xC3\xA4";  // ä, two bytes each
    const struct {
        const char* what;
        std::string bytes;  // the line without its newline
        bool overlong;
        std::string kept;
    } cases[] = {
        {"at the bound", std::string(M, '7'), false, std::string(M, '7')},
        {"at the bound with CR", std::string(M, '7') + "\r", false, std::string(M, '7')},
        {"two-byte characters at the bound", umlauts, false, umlauts},
        {"one beyond the bound", std::string(M + 1, '7'), true, std::string(M, '7')},
        {"two-byte characters beyond", umlauts + "\xC3\xA4", true, umlauts},
        {"Windows-1252 beyond", std::string(M + 1, '\xE4'), true, umlauts},
        {"ten million characters", std::string(10'000'000, 'A'), true, std::string(M, 'A')},
    };
    Folder d;
    for (const auto& c : cases) {
        d.put("L.TVN", "Titel\n" + c.bytes + "\n         4\n");
        DataFile f;
        ASSERT_TRUE(f.open(d.file("L.TVN"))) << c.what;
        ASSERT_NE(f.next(), nullptr);
        EXPECT_FALSE(f.overlong()) << c.what;
        const std::string* line = f.next();
        ASSERT_NE(line, nullptr) << c.what;
        EXPECT_EQ(f.overlong(), c.overlong) << c.what;
        EXPECT_EQ(*line, c.kept) << c.what;
        // The line after it is read in full, and the long one can be stepped back to.
        EXPECT_EQ(*f.next(), "         4") << c.what;
        EXPECT_FALSE(f.overlong()) << c.what;
        f.back(2);
        EXPECT_EQ(*f.next(), c.kept) << c.what;
        EXPECT_EQ(f.overlong(), c.overlong) << c.what;
        EXPECT_EQ(f.next()->size(), 10u);
        EXPECT_TRUE(f.at_end()) << c.what;
    }
}

TEST(DataFileLines, AnOverlongLineIsFaultyForNumbersButGivesATextItsColumns) {
    // A line of 80 good columns followed by a long tail: by its fields it would
    // read, but no record is that long.
    const std::string good = "         4         2         0         0";
    const std::string tail(DataFile::kMaxLine, ' ');
    DataFile f;
    f.set_lines({good + tail + "x", good + tail + "x", good});
    int NB = 0, NF = 0, NV = 0, NH = 0;
    const platform::ReadResult r = platform::read_record(f, "(4I10)", {&NB, &NF, &NV, &NH});
    EXPECT_EQ(r.status, platform::ReadStatus::Fault);
    EXPECT_EQ(r.line, good + tail.substr(0, DataFile::kMaxLine - good.size()));
    std::string title;
    EXPECT_EQ(platform::read_record(f, "(A75)", {&title}).status, platform::ReadStatus::Ok);
    EXPECT_EQ(title, good + std::string(35, ' '));
    EXPECT_EQ(platform::read_record(f, "(4I10)", {&NB, &NF, &NV, &NH}).status,
              platform::ReadStatus::Ok);
    EXPECT_EQ(NF, 2);
}

TEST(DataFileLines, AnyNumberOfLinesIsStreamedKeepingOnlyTheLastOnes) {
    // 100,000 load-case pairs after a title, then an editor's blank lines and Ctrl-Z.
    Folder d;
    {
        std::ofstream out(d.file("VIELE.TVN"), std::ios::binary);
        out << "Titel\n";
        for (int i = 1; i <= 100'000; ++i) out << "         1\n" << i << ".,0.,0.\n";
        out << "   \n\t\r\n\x1A";
    }
    DataFile f;
    ASSERT_TRUE(f.open(d.file("VIELE.TVN")));
    std::size_t n = 0;
    std::string last;
    while (!f.rest_is_blank()) {
        const std::string* line = f.next();
        ASSERT_NE(line, nullptr);
        last = *line;
        ++n;
    }
    EXPECT_EQ(n, 200'001u);
    EXPECT_EQ(last, "100000.,0.,0.");
    // Stepping back over the last records and the echo of a recent line work;
    // the first line is long forgotten.
    f.back(2);
    EXPECT_EQ(*f.next(), "         1");
    EXPECT_EQ(f.line(n - 1), "100000.,0.,0.");
    EXPECT_THROW(f.line(0), InternalError);
    // The blank rest is still there to be read, and then the file ends.
    EXPECT_EQ(*f.next(), "100000.,0.,0.");
    EXPECT_EQ(*f.next(), "   ");
    EXPECT_EQ(*f.next(), " ");
    EXPECT_EQ(f.next(), nullptr);
    EXPECT_TRUE(f.at_end());
}

TEST(DataFileLines, LookingForABlankRestLeavesThePositionAlone) {
    Folder d;
    d.put("R.TVN", "a\n\n  \nb\n   \n");
    DataFile f;
    ASSERT_TRUE(f.open(d.file("R.TVN")));
    EXPECT_FALSE(f.rest_is_blank());
    EXPECT_EQ(*f.next(), "a");
    EXPECT_FALSE(f.rest_is_blank());
    EXPECT_EQ(*f.next(), "");
    EXPECT_EQ(*f.next(), "  ");
    EXPECT_FALSE(f.rest_is_blank());
    EXPECT_EQ(*f.next(), "b");
    EXPECT_TRUE(f.rest_is_blank());
    EXPECT_EQ(*f.next(), "   ");
    EXPECT_TRUE(f.rest_is_blank());
    EXPECT_EQ(f.next(), nullptr);
    // A blank line longer than any record is no blank end but a faulty line.
    d.put("S.TVN", "a\n" + std::string(DataFile::kMaxLine + 1, ' ') + "\n");
    ASSERT_TRUE(f.open(d.file("S.TVN")));
    f.next();
    EXPECT_FALSE(f.rest_is_blank());
}

}  // namespace
