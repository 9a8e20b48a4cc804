// Files written under a hidden temporary name beside their final name: the
// result file and the images, put in place whole once complete, and the
// temporary files removed when the program is interrupted.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Every signal whose default action ends the program (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGPIPE of a closed console, SIGALRM, the user and real-time
// signals, the CPU-time and timer signals, SIGABRT …) removes every temporary
// file that is being written, then ends the program with the signal's own
// status. A second ending signal that comes meanwhile, of another kind or the
// same again, waits until the files are removed and changes nothing: the
// program ends with the status of the first. Two that are both pending before
// the handler runs (sent back to back) are taken as the system hands them
// over, the lower-numbered first. A signal the program was started
// to ignore stays ignored, and one that already has a handler keeps it. A
// file-size limit makes a write fail (reported as a failed write) instead of
// ending the program. The faults of
// the program itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP) are left to
// the runtime and its checkers. Calling it again changes nothing.
void remove_temporaries_on_signals();

// The identity of a file, whatever name or link it is reached by.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

// A temporary file known to the signal handlers while the object lives; the
// path is copied into storage the handlers can read without allocating.
class TemporaryMark {
public:
    explicit TemporaryMark(const std::string& path);
    ~TemporaryMark();
    bool marked() const { return slot_ >= 0; }
    // The file made under the path: no output replaces it while it is marked.
    void identify(FileId id);
    TemporaryMark(const TemporaryMark&) = delete;
    TemporaryMark& operator=(const TemporaryMark&) = delete;

private:
    int slot_ = -1;
};

// Makes a hidden temporary file in the folder of `path` ("<folder>/.~<name>.XXXXXX",
// created new, mode 0600); its name in `temp`, and `mark` makes it known to the
// signal handlers. The file is created and marked while those signals are
// held back, so that no signal finds it on disk and unmarked. -1, with nothing
// made, when it cannot be made.
int make_temporary_beside(const std::string& path, std::string& temp,
                          std::unique_ptr<TemporaryMark>& mark);

// Removes the temporary file and forgets its mark, with the signals held
// back, so that the name is never removed after another file took it.
void remove_temporary(const std::string& temp, std::unique_ptr<TemporaryMark>& mark);

// Gives the temporary file a new name (rename(2), or the caller's `move`, which
// answers like it) and forgets its mark, with the signals held back. False,
// with the file and its mark kept, when the move failed.
bool move_temporary(const std::string& temp, std::unique_ptr<TemporaryMark>& mark,
                    const std::string& to);
bool move_temporary_no_replace(const std::string& temp, std::unique_ptr<TemporaryMark>& mark,
                               const std::string& to);

// The file a path leads to, links followed; none when there is none.
std::optional<FileId> file_id(const std::string& path);

// The file on standard input when it is an ordinary file (answers read from a
// file): the run reads it, so no output may replace it. None for a terminal or
// a pipe.
std::optional<FileId> standard_input_file();

// True when the file is one of the temporary files the program holds (marked
// and made): no output replaces it, whatever name or link leads to it.
bool held_temporary(const std::optional<FileId>& id);

// The files that no output of the program may replace: the files read in this
// run (data files, the page-header file, a file of answers on standard input),
// whatever name, link or hard link an output name reaches them by. The
// temporary files the program holds are never replaced either (held_temporary).
class KeptFiles {
public:
    void add(FileId id);
    bool holds(const std::optional<FileId>& id) const;

private:
    std::vector<FileId> ids_;
};

// Folder and file name of a path; the folder is "." for a bare name.
std::pair<std::string, std::string> split_path(const std::string& path);

// Permissions of an ordinary new file: 0666 less the umask.
mode_t new_file_mode();

// A result file or an image: written to a temporary file in its folder and
// renamed over its name once complete, so that the name holds either the old
// file or the whole new one, never a part. Only an ordinary file (or a link to
// one, whose target is replaced) is replaced; a pipe, a device, a folder or a
// dangling link under the name is never opened and the file is refused, and so
// is a name that leads to one of the kept files (the files the run reads) or to
// a temporary file the program holds. Only the result file is flushed to the disc before its
// rename: images are made again from the data file by another run.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False, with nothing created, when the name holds no ordinary file, leads
    // to a kept file or a temporary file held, a path holds a NUL byte, or the temporary file
    // cannot be made. `sync`: the file goes to the disc before it gets its name.
    bool open(const std::string& path, std::shared_ptr<const KeptFiles> kept = nullptr,
              bool sync = false);
    bool is_open() const { return fd_ >= 0; }
    // Buffered; a failed write is kept and makes commit() fail.
    void write(std::string_view bytes);
    // Writes out what is buffered; false once any write has failed.
    bool flush();
    // Flushes, syncs when asked to, closes and renames the file over its name.
    // False, with the temporary file removed and the name untouched, when any
    // step failed or the name has come to hold something else than an ordinary
    // file that is not kept. True when no file is open.
    bool commit();
    // Removes the temporary file; the name keeps what it held.
    void discard();

private:
    int fd_ = -1;
    bool failed_ = false;
    std::string temp_;
    std::string target_;  // the name replaced: the path, or the target of its link
    mode_t mode_ = 0;
    bool sync_ = false;
    std::shared_ptr<const KeptFiles> kept_;
    std::string buffer_;
    std::unique_ptr<TemporaryMark> mark_;
};

// Writes the bytes as the whole new content of `path` through an OutputFile,
// without a disc flush; false when the file is refused (also when it leads to
// a kept file) or could not be written completely.
bool replace_file(const std::string& path, std::string_view bytes,
                  std::shared_ptr<const KeptFiles> kept = nullptr);

}  // namespace platform
