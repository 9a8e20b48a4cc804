// Output files put in place whole, and the removal of temporary files when the
// program is interrupted.
#include "platform/output_files.hpp"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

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
};
Slot g_slots[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void remove_temporaries_and_end(int sig) {
    const int saved = errno;
    for (Slot& s : g_slots) {
        if (s.used) ::unlink(s.path);
    }
    errno = saved;
    // The handler was installed to run once and without blocking its signal:
    // raised again, the signal ends the program with its own status.
    ::raise(sig);
}

bool holds_nul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

}  // namespace

void remove_temporaries_on_signals() {
    for (const int sig : kSignals) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) != 0) continue;
        if (old.sa_handler == SIG_IGN) continue;  // ignored by the caller's wish
        struct sigaction sa {};
        sa.sa_handler = remove_temporaries_and_end;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND | SA_NODEFER;
        ::sigaction(sig, &sa, nullptr);
    }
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
    if (slot_ >= 0) g_slots[slot_].used = 0;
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

int make_temporary_beside(const std::string& path, std::string& temp) {
    if (holds_nul(path)) return -1;
    const auto [folder, name] = split_path(path);
    if (name.empty()) return -1;
    // Hidden, and ending in no extension the programs look for.
    const std::string templ = (folder == "/" ? std::string() : folder) + "/.~" + name + ".XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    const int fd = ::mkostemp(buf.data(), O_CLOEXEC);  // O_CREAT | O_EXCL
    if (fd < 0) return -1;
    temp = buf.data();
    return fd;
}

// ---------------------------------------------------------------- output files

OutputFile::~OutputFile() {
    discard();
}

bool OutputFile::open(const std::string& path) {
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
        // A write-protected file stays as it is.
        if (::access(target.c_str(), W_OK) != 0) return false;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    std::string temp;
    const int fd = make_temporary_beside(target, temp);
    if (fd < 0) return false;
    fd_ = fd;
    temp_ = temp;
    mark_ = std::make_unique<TemporaryMark>(temp_);
    target_ = target;
    mode_ = mode;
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
    if (ok && ::fsync(fd_) != 0) ok = false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ok = false;
    // The name may have changed kind meanwhile: only nothing or an ordinary
    // file is replaced.
    struct stat st {};
    if (ok && ::lstat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) ok = false;
    if (ok && ::rename(temp_.c_str(), target_.c_str()) != 0) ok = false;
    if (ok) temp_.clear();
    discard();
    return ok;
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    mark_.reset();
    buffer_.clear();
    failed_ = false;
}

bool replace_file(const std::string& path, std::string_view bytes) {
    OutputFile f;
    if (!f.open(path)) return false;
    f.write(bytes);
    return f.commit();
}

}  // namespace platform
