// The channel of a data file being written: hidden until finished, never over
// an existing name, nothing left behind by a failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/units.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh folder per test with a console and units, removed afterwards.
class Channel : public ::testing::Test {
protected:
    Channel() : console_(in_, out_), units(console_, 5) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep the folders of tests running side by side apart. The
        // folder is still cleared first, since process ids are reused and an aborted run may have
        // left files.
        dir_ = fs::temp_directory_path() /
               (std::string("channel_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Channel() override { fs::remove_all(dir_); }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    // Hidden entries are listed too, so a helper file left behind shows up whatever its name.
    // Subfolders appear by name only, their contents do not.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }
    // A missing file gives the same empty string as an empty one, so the tests check names() as
    // well where that matters.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the next call. An existing file of that name is overwritten.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

    // Members are built in the order declared here: console_ takes both streams and units takes
    // console_, so the order must stay as it is.
    std::istringstream in_;
    std::ostringstream out_;
    platform::Console console_;
    platform::Units units;
    fs::path dir_;
};

TEST_F(Channel, FinishedFileHoldsExactlyItsLines) {
    ASSERT_TRUE(units.open_new(9, file("X.TVN")));
    units.write(9, "Titel");
    units.write(-9, "         4");  // a negative unit number writes through
    EXPECT_FALSE(units.write_failed(9));
    EXPECT_TRUE(units.finish(9));
    EXPECT_EQ(slurp(file("X.TVN")), "Titel\n         4\n");
    EXPECT_EQ(names(), (std::set<std::string>{"X.TVN"}));
    // Nothing unfinished is left on the unit.
    EXPECT_TRUE(units.finish(9));
    // On an idle unit finish reports success, as nothing was lost, while discard reports false
    // because there was nothing to throw away.
    EXPECT_FALSE(units.discard(9));
}

TEST_F(Channel, FinishedFileHasTheModeOfAnOrdinaryNewFile) {
    // The mask holds for the whole process. With 022 an ordinary new file gets 0666 less the write
    // bits of group and others, which is 0644; a private temporary file that kept its 0600 would
    // fail here.
    const mode_t old = ::umask(022);
    ASSERT_TRUE(units.open_new(9, file("X.TVN")));
    units.write(9, "a");
    const bool ok = units.finish(9);
    ::umask(old);
    // The result is looked at only after the old mask is back, because a failing ASSERT leaves the
    // test at once.
    ASSERT_TRUE(ok);
    struct stat st {};
    ASSERT_EQ(::stat(file("X.TVN").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(Channel, UnfinishedFileLeavesNothingInTheFolder) {
    // The file is made only when it is finished: an interrupted dialogue has
    // nothing on disk to leave behind.
    ASSERT_TRUE(units.open_new(9, file("X.TVN")));
    units.write(9, "a");
    // Names are matched without regard to case, so both spellings must be absent while the lines
    // are still pending.
    EXPECT_FALSE(platform::find_file(file("X.TVN")));
    EXPECT_FALSE(platform::find_file(file("x.tvn")));
    EXPECT_EQ(units.final_name(9), file("X.TVN"));
    EXPECT_EQ(units.pending_lines(9), std::vector<std::string>{"a"});
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(units.discard(9));
    EXPECT_TRUE(names().empty());
}

TEST_F(Channel, ExistingNameIsRefusedInAnyCase) {
    put("X.TVN", "alt\n");
    EXPECT_FALSE(units.open_new(9, file("X.TVN")));
    put("y.tvn", "klein\n");
    EXPECT_FALSE(units.open_new(9, file("Y.TVN")));
    EXPECT_EQ(names(), (std::set<std::string>{"X.TVN", "y.tvn"}));
    EXPECT_EQ(slurp(file("X.TVN")), "alt\n");
    EXPECT_EQ(slurp(file("y.tvn")), "klein\n");
    units.write(9, "nirgends");  // nothing is open on the unit
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(Channel, MissingFolderIsRefused) {
    // The missing folder is neither created nor left to be noticed at finish: the refusal comes
    // before any line is written.
    EXPECT_FALSE(units.open_new(9, file("sub/X.TVN")));
    EXPECT_TRUE(names().empty());
}

TEST_F(Channel, SubFolderTakesTheFile) {
    fs::create_directories(dir_ / "sub");
    ASSERT_TRUE(units.open_new(9, file("sub/X.TVN")));
    units.write(9, "a");
    EXPECT_TRUE(units.finish(9));
    EXPECT_EQ(slurp(file("sub/X.TVN")), "a\n");
    // One entry in the subfolder means that no helper file stayed beside the finished one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "sub"), fs::directory_iterator()), 1);
}

TEST_F(Channel, FolderWhereNoFileCanBeMadeIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    fs::create_directories(dir_ / "ro");
    // Without the write bit the folder can be entered and listed, but no entry can be made in it.
    fs::permissions(dir_ / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    const bool opened = units.open_new(9, file("ro/X.TVN"));
    // The rights come back before anything is checked, so that cleaning up can also remove a file
    // wrongly made in there.
    fs::permissions(dir_ / "ro", fs::perms::owner_all);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(fs::is_empty(dir_ / "ro"));
}

// The explicit length of 7 (a, NUL, b, point, T, V, N) keeps the NUL inside the string; built from
// the literal alone it would end after the a.
TEST_F(Channel, NameWithANulByteIsRefused) {
    // The system would read the name only up to the NUL: another file.
    EXPECT_FALSE(units.open_new(9, file(std::string("a\0b.TVN", 7))));
    EXPECT_TRUE(names().empty());
}

TEST_F(Channel, DiscardLeavesNothing) {
    ASSERT_TRUE(units.open_new(9, file("X.TVN")));
    units.write(9, "a");
    EXPECT_TRUE(units.discard(9));
    EXPECT_TRUE(names().empty());
}

// The name is free at open_new and taken before finish, so the check at opening is not enough:
// finish itself must refuse and leave the other file's bytes alone.
TEST_F(Channel, NameTakenMeanwhileIsNeverReplaced) {
    ASSERT_TRUE(units.open_new(9, file("X.TVN")));
    units.write(9, "neu");
    put("X.TVN", "fremd\n");
    EXPECT_FALSE(units.finish(9));
    EXPECT_EQ(slurp(file("X.TVN")), "fremd\n");
    EXPECT_EQ(names(), (std::set<std::string>{"X.TVN"}));
}

TEST_F(Channel, FullDiscLeavesNothing) {
    ASSERT_TRUE(units.open_new(9, file("X.TVN")));
    const std::string line(39, 'a');                   // 40 bytes with its line end
    for (int i = 0; i < 3; ++i) units.write(9, line);  // would end at byte 120
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that finish can report.
    const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, to 100 bytes, so the third line (bytes 81 to 120) cannot be
    // written whole. The hard limit stays, since an ordinary user could not raise it again.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool finished = units.finish(9);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(names().empty());
}

TEST_F(Channel, CloseAndCloseAllDiscard) {
    ASSERT_TRUE(units.open_new(9, file("X.TVN")));
    units.write(9, "a");
    units.close_all();
    EXPECT_TRUE(names().empty());
    // The same name opens again at once, so a discarded file keeps no claim on it.
    ASSERT_TRUE(units.open_new(9, file("X.TVN")));
    units.close(9);
    EXPECT_TRUE(names().empty());
    EXPECT_FALSE(units.discard(9));
}

TEST_F(Channel, OpeningAgainDiscardsTheUnfinishedFile) {
    ASSERT_TRUE(units.open_new(9, file("A.TVN")));
    units.write(9, "a");
    ASSERT_TRUE(units.open_new(9, file("B.TVN")));
    units.write(9, "b");
    EXPECT_TRUE(units.finish(9));
    EXPECT_EQ(names(), (std::set<std::string>{"B.TVN"}));
}

}  // namespace
