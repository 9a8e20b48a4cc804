// Output files put in place whole, and the removal of temporary files when the
// program is interrupted.
#include "platform/output_files.hpp"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The temporary files being written, in storage that a signal handler may read:
// fixed slots, each filled before it is marked used. A program writes at most a
// data set, a result file and an image at once.
constexpr int kSlots = 8;
struct Slot {
    volatile sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
    // The file itself, once made: no output may replace it by any name.
    bool identified = false;
    FileId id;
};
Slot g_slots[kSlots];

// The signals whose default action ends the program and that may come from
// outside while a file is being written. The faults of the program itself
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP) stay with the runtime and its
// checkers; a file-size limit is ignored, so that a write fails instead.
constexpr int kSignals[] = {
    SIGINT,    SIGTERM,   SIGHUP,  SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2,
    SIGXCPU,   SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,  SIGABRT,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// The signals above and the real-time signals, whose default action also ends
// the program.
template <typename F>
void for_each_ending_signal(F&& f) {
    for (const int sig : kSignals) f(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) f(sig);
}

sigset_t ending_signals() {
    sigset_t set;
    sigemptyset(&set);
    for_each_ending_signal([&set](int sig) { sigaddset(&set, sig); });
    return set;
}

// Holds the ending signals back while a temporary file is made, renamed or
// removed and its mark changes: a signal then finds the file on disk only
// while it is marked. A signal that came meanwhile is handled on release.
class SignalsHeld {
public:
    SignalsHeld() {
        const sigset_t set = ending_signals();
        ::pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t old_;
};

// Only async-signal-safe calls: unlink, then the signal again. The handler
// runs with every ending signal held back, its own included, so that a second
// one (a second Ctrl-C, a TERM after an INT) waits until the files are removed;
// it stays pending and ends with the program.
extern "C" void remove_temporaries_and_end(int sig) {
    for (Slot& s : g_slots) {
        if (s.used) ::unlink(s.path);
    }
    // The signal's own action again, and only this signal let through: raised
    // once more, it ends the program with its own status.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
    sigset_t own;
    sigemptyset(&own);
    sigaddset(&own, sig);
    ::sigprocmask(SIG_UNBLOCK, &own, nullptr);
    // Not reached: the signal has ended the program.
    ::_exit(128 + sig);
}

bool holds_nul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

// A kept file, or a temporary file that the program holds.
bool never_replaced(const KeptFiles* kept, const FileId& id) {
    return (kept && kept->holds(id)) || held_temporary(id);
}

}  // namespace

void remove_temporaries_on_signals() {
    const sigset_t all = ending_signals();
    for_each_ending_signal([&all](int sig) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) != 0) return;
        // A signal ignored by the caller's wish stays ignored, and one that
        // another part of the runtime handles (a profiler's timer) stays its.
        if ((old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL) return;
        struct sigaction sa {};
        sa.sa_handler = remove_temporaries_and_end;
        // A second ending signal, of any kind and of the same one, waits until
        // the first has removed the files.
        sa.sa_mask = all;
        sa.sa_flags = 0;
        ::sigaction(sig, &sa, nullptr);
    });
    ::signal(SIGXFSZ, SIG_IGN);
}

TemporaryMark::TemporaryMark(const std::string& path) {
    if (path.size() >= PATH_MAX) return;
    for (int k = 0; k < kSlots; ++k) {
        Slot& s = g_slots[k];
        if (s.used) continue;
        std::memcpy(s.path, path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        s.used = 1;
        slot_ = k;
        return;
    }
}

TemporaryMark::~TemporaryMark() {
    if (slot_ < 0) return;
    g_slots[slot_].identified = false;
    g_slots[slot_].used = 0;
}

void TemporaryMark::identify(FileId id) {
    if (slot_ < 0) return;
    g_slots[slot_].id = id;
    g_slots[slot_].identified = true;
}

bool held_temporary(const std::optional<FileId>& id) {
    if (!id) return false;
    for (const Slot& s : g_slots) {
        if (s.used && s.identified && s.id == *id) return true;
    }
    return false;
}

std::pair<std::string, std::string> split_path(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

int make_temporary_beside(const std::string& path, std::string& temp,
                          std::unique_ptr<TemporaryMark>& mark) {
    if (holds_nul(path)) return -1;
    const auto [folder, name] = split_path(path);
    if (name.empty()) return -1;
    // Hidden, and ending in no extension the programs look for.
    const std::string templ = (folder == "/" ? std::string() : folder) + "/.~" + name + ".XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    const SignalsHeld held;
    const int fd = ::mkostemp(buf.data(), O_CLOEXEC);  // O_CREAT | O_EXCL
    if (fd < 0) return -1;
    auto m = std::make_unique<TemporaryMark>(buf.data());
    struct stat st {};
    if (!m->marked() || ::fstat(fd, &st) != 0) {  // no room to mark it: it is not kept
        ::close(fd);
        ::unlink(buf.data());
        return -1;
    }
    m->identify(FileId{st.st_dev, st.st_ino});
    temp = buf.data();
    mark = std::move(m);
    return fd;
}

void remove_temporary(const std::string& temp, std::unique_ptr<TemporaryMark>& mark) {
    if (temp.empty() && !mark) return;
    const SignalsHeld held;
    if (!temp.empty()) ::unlink(temp.c_str());
    mark.reset();
}

bool move_temporary(const std::string& temp, std::unique_ptr<TemporaryMark>& mark,
                    const std::string& to) {
    const SignalsHeld held;
    if (::rename(temp.c_str(), to.c_str()) != 0) return false;
    mark.reset();
    return true;
}

bool move_temporary_no_replace(const std::string& temp, std::unique_ptr<TemporaryMark>& mark,
                               const std::string& to) {
    const SignalsHeld held;
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system without the no-replace rename: link fails on an existing name.
        if (::link(temp.c_str(), to.c_str()) != 0) return false;
        ::unlink(temp.c_str());
    }
    mark.reset();
    return true;
}

std::optional<FileId> file_id(const std::string& path) {
    struct stat st {};
    if (holds_nul(path) || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::optional<FileId> standard_input_file() {
    struct stat st {};
    if (::fstat(STDIN_FILENO, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

void KeptFiles::add(FileId id) {
    if (!holds(id)) ids_.push_back(id);
}

bool KeptFiles::holds(const std::optional<FileId>& id) const {
    return id && std::find(ids_.begin(), ids_.end(), *id) != ids_.end();
}

// ---------------------------------------------------------------- output files

OutputFile::~OutputFile() {
    discard();
}

bool OutputFile::open(const std::string& path, std::shared_ptr<const KeptFiles> kept, bool sync) {
    discard();
    if (path.empty() || holds_nul(path)) return false;
    // What the name holds decides what is replaced: nothing (a new file), an
    // ordinary file we may write, or the ordinary file a link leads to. A pipe
    // would wait for a reader, a device is no file, a folder is not replaced.
    std::string target = path;
    mode_t mode = new_file_mode();
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
            char resolved[PATH_MAX];
            if (::realpath(path.c_str(), resolved) == nullptr) return false;
            target = resolved;
        } else if (!S_ISREG(st.st_mode)) {
            return false;
        }
        // A file the run reads (the data file, the page-header file) or a
        // temporary file it holds (its own result file being written, reached
        // through a link into /proc/self/fd, say) is never replaced, under
        // whatever link, hard link or other path the name leads to it.
        if (never_replaced(kept.get(), FileId{st.st_dev, st.st_ino})) return false;
        // A write-protected file stays as it is.
        if (::access(target.c_str(), W_OK) != 0) return false;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    std::string temp;
    const int fd = make_temporary_beside(target, temp, mark_);
    if (fd < 0) return false;
    fd_ = fd;
    temp_ = temp;
    target_ = target;
    mode_ = mode;
    sync_ = sync;
    kept_ = std::move(kept);
    failed_ = false;
    buffer_.clear();
    return true;
}

void OutputFile::write(std::string_view bytes) {
    if (fd_ < 0 || failed_) return;
    buffer_.append(bytes);
    if (buffer_.size() >= (1U << 16)) flush();
}

bool OutputFile::flush() {
    if (fd_ < 0) return !failed_;
    const char* p = buffer_.data();
    std::size_t left = failed_ ? 0 : buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;  // a full disc, a file-size limit
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return !failed_;
}

bool OutputFile::commit() {
    if (fd_ < 0) return true;
    bool ok = flush();
    if (ok && ::fchmod(fd_, mode_) != 0) ok = false;
    if (ok && sync_ && ::fsync(fd_) != 0) ok = false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ok = false;
    // The name may have changed meanwhile: only nothing or an ordinary file
    // that is not kept is replaced. The rename replaces the name itself and
    // never follows a link put there since.
    struct stat st {};
    if (ok && ::lstat(target_.c_str(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || never_replaced(kept_.get(), FileId{st.st_dev, st.st_ino})))
        ok = false;
    if (ok && move_temporary(temp_, mark_, target_))
        temp_.clear();
    else
        ok = false;
    discard();
    return ok;
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    remove_temporary(temp_, mark_);
    temp_.clear();
    buffer_.clear();
    failed_ = false;
    kept_.reset();
}

bool replace_file(const std::string& path, std::string_view bytes,
                  std::shared_ptr<const KeptFiles> kept) {
    OutputFile f;
    if (!f.open(path, std::move(kept))) return false;
    f.write(bytes);
    return f.commit();
}

}  // namespace platform
