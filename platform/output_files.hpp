// Files written under a hidden temporary name beside their final name: the
// result file and the images, put in place whole once complete, and the
// temporary files removed when the program is interrupted.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// SIGINT, SIGTERM, SIGHUP and SIGQUIT remove every temporary file that is being
// written, then end the program with the signal's own status. A signal the
// program was started to ignore stays ignored. A file-size limit makes a write
// fail (reported as a failed write) instead of ending the program. Calling it
// again changes nothing.
void remove_temporaries_on_signals();

// A temporary file known to the signal handlers while the object lives; the
// path is copied into storage the handlers can read without allocating.
class TemporaryMark {
public:
    explicit TemporaryMark(const std::string& path);
    ~TemporaryMark();
    TemporaryMark(const TemporaryMark&) = delete;
    TemporaryMark& operator=(const TemporaryMark&) = delete;

private:
    int slot_ = -1;
};

// Makes a hidden temporary file in the folder of `path` ("<folder>/.~<name>.XXXXXX",
// created new, mode 0600); its name in `temp`. -1 when it cannot be made.
int make_temporary_beside(const std::string& path, std::string& temp);

// Folder and file name of a path; the folder is "." for a bare name.
std::pair<std::string, std::string> split_path(const std::string& path);

// Permissions of an ordinary new file: 0666 less the umask.
mode_t new_file_mode();

// A result file or an image: written to a temporary file in its folder and
// renamed over its name once complete, so that the name holds either the old
// file or the whole new one, never a part. Only an ordinary file (or a link to
// one, whose target is replaced) is replaced; a pipe, a device, a folder or a
// dangling link under the name is never opened and the file is refused.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False, with nothing created, when the name holds no ordinary file, a
    // path holds a NUL byte, or the temporary file cannot be made.
    bool open(const std::string& path);
    bool is_open() const { return fd_ >= 0; }
    // Buffered; a failed write is kept and makes commit() fail.
    void write(std::string_view bytes);
    // Writes out what is buffered; false once any write has failed.
    bool flush();
    // Flushes, syncs, closes and renames the file over its name. False, with
    // the temporary file removed and the name untouched, when any step failed.
    // True when no file is open.
    bool commit();
    // Removes the temporary file; the name keeps what it held.
    void discard();

private:
    int fd_ = -1;
    bool failed_ = false;
    std::string temp_;
    std::string target_;  // the name replaced: the path, or the target of its link
    mode_t mode_ = 0;
    std::string buffer_;
    std::unique_ptr<TemporaryMark> mark_;
};

// Writes the bytes as the whole new content of `path` through an OutputFile;
// false when the file is refused or could not be written completely.
bool replace_file(const std::string& path, std::string_view bytes);

}  // namespace platform
