// The console, data files read as lines, block records and the table of units.
#include "platform/units.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>
#include <variant>

#include "platform/errors.hpp"
#include "platform/files.hpp"
#include "platform/output_files.hpp"
#include "platform/text.hpp"

namespace platform {

// ---------------------------------------------------------------- console

void Console::write(std::string_view line) {
    *out_ << printable(line) << '\n';
}

void Console::prompt(std::string_view text) {
    *out_ << printable(text);
    out_->flush();
}

std::string Console::read_line() {
    out_->flush();
    // Nobody reads the console any more (a closed pipe, where its signal is
    // ignored): no answer can be asked for, as at the end of the input.
    if (!out_->good()) throw ConsoleEnd();
    std::string line;
    if (!std::getline(*in_, line)) throw ConsoleEnd();
    return decode_line(line);
}

// ---------------------------------------------------------------- data files

// The open file and its read buffer.
struct DataFile::Source {
    int fd = -1;
    std::vector<char> buf = std::vector<char>(1 << 16);
    std::size_t at = 0;
    std::size_t len = 0;
    bool eof = false;

    ~Source() {
        if (fd >= 0) ::close(fd);
    }

    // True when unread bytes are in the buffer; a read error ends the file.
    bool fill() {
        if (at < len) return true;
        if (eof) return false;
        for (;;) {
            const ssize_t n = ::read(fd, buf.data(), buf.size());
            if (n < 0 && errno == EINTR) continue;
            at = 0;
            len = n > 0 ? static_cast<std::size_t>(n) : 0;
            eof = n <= 0;
            return !eof;
        }
    }

    // The bytes of the next line without its newline, at most cap of them; cut is
    // set when the line went on beyond them (the rest is skipped, never kept).
    // False at the end of the file.
    bool raw_line(std::string& out, std::size_t cap, bool& cut) {
        out.clear();
        cut = false;
        if (!fill()) return false;
        while (fill()) {
            const char* b = buf.data() + at;
            const std::size_t avail = len - at;
            const void* nl = std::memchr(b, '\n', avail);
            const std::size_t n =
                nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - b) : avail;
            const std::size_t room = cap - std::min(cap, out.size());
            if (n > room) cut = true;
            out.append(b, std::min(n, room));
            at += n;
            if (nl) {
                ++at;
                return true;
            }
        }
        return true;  // the last line has no newline
    }

    bool at_eof() { return !fill(); }
    off_t tell() const { return ::lseek(fd, 0, SEEK_CUR) - static_cast<off_t>(len - at); }
    void seek(off_t p) {
        ::lseek(fd, p, SEEK_SET);
        at = len = 0;
        eof = false;
    }
};

namespace {

// Raw bytes kept of one line: the longest line in four-byte characters, and its CR.
constexpr std::size_t kMaxRaw = 4 * DataFile::kMaxLine + 1;

// A line cut inside a UTF-8 character loses the broken character, so that the
// part kept still reads as UTF-8.
void drop_broken_tail(std::string& raw) {
    if (is_valid_utf8(raw)) return;
    for (std::size_t k = 1; k <= 3 && k <= raw.size(); ++k) {
        if (is_valid_utf8(std::string_view(raw).substr(0, raw.size() - k))) {
            raw.resize(raw.size() - k);
            return;
        }
    }
}

bool blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

DataFile::DataFile() = default;
DataFile::DataFile(DataFile&&) noexcept = default;
DataFile& DataFile::operator=(DataFile&&) noexcept = default;
DataFile::~DataFile() = default;

bool DataFile::open(const std::string& path) {
    close();
    // Only an ordinary file: a pipe would wait for a writer, a device never ends,
    // and a folder has no lines. The kind is tested before the open (opening a
    // device may act on it) and again on the file opened, which is opened
    // without waiting in case the name changed kind in between.
    struct stat st {};
    if (path.find('\0') != std::string::npos) return false;  // would name another file
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    auto src = std::make_unique<Source>();
    src->fd = fd;
    // A byte-order mark some editors put before UTF-8 text is not part of the title.
    if (src->fill() && src->len >= 3 && std::memcmp(src->buf.data(), "\xEF\xBB\xBF", 3) == 0)
        src->at = 3;
    src_ = std::move(src);
    open_ = true;
    path_ = path;
    id_ = FileId{st.st_dev, st.st_ino};
    return true;
}

void DataFile::close() {
    lines_.clear();
    first_ = 0;
    pos_ = 0;
    open_ = false;
    path_.clear();
    id_.reset();
    src_.reset();
}

bool DataFile::read_ahead() {
    if (!src_) return false;
    std::string raw;
    bool cut = false;
    if (!src_->raw_line(raw, kMaxRaw, cut)) return false;
    if (cut) drop_broken_tail(raw);
    Line l{decode_line(raw), cut};
    if (!cut && l.text == "\x1A" && src_->at_eof()) return false;  // Ctrl-Z closing an older file
    if (l.overlong || static_cast<std::size_t>(utf8_length(l.text)) > kMaxLine) {
        l.overlong = true;
        l.text = utf8_substr(l.text, 0, static_cast<int>(kMaxLine));
    }
    lines_.push_back(std::move(l));
    // Lines far behind the cursor are no longer needed.
    while (!lines_.empty() && first_ + kKept < pos_) {
        lines_.pop_front();
        ++first_;
    }
    return true;
}

const DataFile::Line& DataFile::kept(std::size_t k) const {
    if (k < first_ || k >= first_ + lines_.size())
        throw InternalError("data file line " + std::to_string(k + 1) + " is not kept");
    return lines_[k - first_];
}

const std::string* DataFile::next() {
    if (!open_) return nullptr;
    if (pos_ >= first_ + lines_.size() && !read_ahead()) return nullptr;
    return &kept(pos_++).text;
}

bool DataFile::overlong() const {
    return open_ && pos_ > 0 && kept(pos_ - 1).overlong;
}

bool DataFile::at_end() {
    return open_ && pos_ >= first_ + lines_.size() && !read_ahead();
}

const std::string& DataFile::line(std::size_t k) {
    static const std::string empty;
    while (k >= first_ + lines_.size())
        if (!read_ahead()) return empty;
    return kept(k).text;
}

bool DataFile::rest_is_blank() {
    for (std::size_t k = pos_; k < first_ + lines_.size(); ++k)
        if (!blank(kept(k).text)) return false;
    if (!src_) return true;
    // Mostly the next line read has a number on it: the bytes in hand tell.
    std::size_t blanks = 0;  // in the line in hand
    for (std::size_t i = src_->at; i < src_->len; ++i) {
        const char c = src_->buf[i];
        if (c == '\n') {
            blanks = 0;
        } else if (c == ' ' || c == '\t') {
            if (++blanks > kMaxLine) return false;  // longer than any record: no empty line
        } else if (c == '\r' || c == '\x1A') {
            break;  // a line end or the closing Ctrl-Z: looked at below
        } else {
            return false;
        }
    }
    // Else the rest of the file is looked through without keeping it, and the
    // file goes back to where it was.
    const off_t here = src_->tell();
    std::string raw;
    bool cut = false;
    bool all_blank = true;
    while (all_blank && src_->raw_line(raw, kMaxRaw, cut)) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (cut || raw.size() > kMaxLine) {
            all_blank = false;  // longer than any record: no empty line
        } else if (raw == "\x1A") {
            all_blank = src_->at_eof();
        } else {
            all_blank = raw.find_first_not_of(" \t") == std::string::npos;
        }
    }
    src_->seek(here);
    return all_blank;
}

void DataFile::back(int n) {
    if (n <= 0) return;
    pos_ = static_cast<std::size_t>(n) >= pos_ ? 0 : pos_ - static_cast<std::size_t>(n);
    if (pos_ < first_) throw InternalError("data file stepped back beyond the lines kept");
}

void DataFile::set_lines(std::vector<std::string> lines) {
    close();
    for (std::string& text : lines) {
        Line l{std::move(text), false};
        if (static_cast<std::size_t>(utf8_length(l.text)) > kMaxLine) {
            l.overlong = true;
            l.text = utf8_substr(l.text, 0, static_cast<int>(kMaxLine));
        }
        lines_.push_back(std::move(l));
    }
    open_ = true;
}

namespace {
bool text_only(const fields::Targets& targets) {
    for (const fields::Target& t : targets)
        if (!std::holds_alternative<std::string*>(t)) return false;
    return true;
}
}  // namespace

ReadResult read_record(DataFile& f, std::string_view format, const fields::Targets& targets) {
    std::size_t filled = 0;
    do {
        const std::string* line = f.next();
        if (!line) return {ReadStatus::End, {}};
        // A line longer than any record can be is faulty; only a text record
        // takes its columns from it.
        if (f.overlong() && !text_only(targets)) return {ReadStatus::Fault, *line};
        const int n = fields::read_line(*line, format, targets, filled);
        if (n < 0) return {ReadStatus::Fault, *line};
        if (n == 0 && filled < targets.size())
            throw InternalError("layout " + std::string(format) + " holds no field");
        filled += static_cast<std::size_t>(n);
    } while (filled < targets.size());
    return {};
}

std::vector<std::string> echo_of_line(std::string_view line, const EchoLayout& layout) {
    const std::string DEFEKT = fit_width(line, 80);
    std::vector<std::string> out;
    if (layout.blank_before) out.emplace_back();
    out.push_back(std::string(static_cast<std::size_t>(layout.heading_indent), ' ') +
                  "Die fehlerhafte Datenzeile lautet :");
    out.push_back(std::string(static_cast<std::size_t>(layout.marker_indent), ' ') + ">" + DEFEKT);
    if (layout.blank_after) out.emplace_back();
    return out;
}

std::vector<std::string> faulty_line_echo(DataFile& f, const EchoLayout& layout) {
    f.back(1);
    const std::string* line = f.next();
    return echo_of_line(line ? *line : std::string(), layout);
}

// ---------------------------------------------------------------- units

struct Units::ResultFile {
    OutputFile out;
};

namespace {
int unit_key(int unit) {
    return unit < 0 ? -unit : unit;
}
}  // namespace

Units::Units(Console& console, int console_unit)
    : console_(&console),
      console_unit_(unit_key(console_unit)),
      kept_(std::make_shared<KeptFiles>()) {}

bool Units::is_console(int unit) const {
    return unit_key(unit) == console_unit_;
}

// A data file being written. Its lines are kept until it is finished; only then
// is the temporary file made, written, synced and given its final name, so an
// interrupted dialogue has no file on disk to leave behind.
struct Units::NewFile {
    std::string final;  // the name it gets when finished
    bool failed = false;
    std::vector<std::string> lines;  // what was written, so that it can go elsewhere

    void write(std::string_view line) { lines.emplace_back(line); }
};

namespace {

// Writes all bytes; false on a failed write (a full disc, a file-size limit).
bool write_all(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// True when a new file can be made in the folder of the path: a temporary file
// is made and removed again at once.
bool can_create_beside(const std::string& path) {
    std::string temp;
    std::unique_ptr<TemporaryMark> mark;
    const int fd = make_temporary_beside(path, temp, mark);
    if (fd < 0) return false;
    ::close(fd);
    remove_temporary(temp, mark);
    return true;
}

}  // namespace

bool Units::open_new(int unit, const std::string& path) {
    discard(unit);
    if (path.find('\0') != std::string::npos) return false;
    if (name_taken(path)) return false;
    if (!can_create_beside(path)) return false;
    auto f = std::make_shared<NewFile>();
    f->final = path;
    new_[unit_key(unit)] = std::move(f);
    return true;
}

void Units::open_held(int unit, const std::string& path) {
    discard(unit);
    auto f = std::make_shared<NewFile>();
    f->final = path;
    f->failed = true;
    new_[unit_key(unit)] = std::move(f);
}

bool Units::write_failed(int unit) const {
    const auto it = new_.find(unit_key(unit));
    return it != new_.end() && it->second->failed;
}

std::string Units::final_name(int unit) const {
    const auto it = new_.find(unit_key(unit));
    return it == new_.end() ? std::string() : it->second->final;
}

std::vector<std::string> Units::pending_lines(int unit) const {
    const auto it = new_.find(unit_key(unit));
    return it == new_.end() ? std::vector<std::string>() : it->second->lines;
}

bool Units::finish(int unit) {
    const auto it = new_.find(unit_key(unit));
    if (it == new_.end()) return true;
    std::shared_ptr<NewFile> f = it->second;
    new_.erase(it);
    if (f->failed) return false;
    // A name taken meanwhile, also in another case, is never replaced.
    if (name_taken(f->final)) return false;
    std::string temp;
    std::unique_ptr<TemporaryMark> mark;
    const int fd = make_temporary_beside(f->final, temp, mark);
    if (fd < 0) return false;
    std::string bytes;
    for (const std::string& l : f->lines) {
        bytes += l;
        bytes += '\n';
    }
    bool ok = write_all(fd, bytes);
    if (ok && ::fchmod(fd, new_file_mode()) != 0) ok = false;
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && name_taken(f->final)) ok = false;
    if (ok && !move_temporary_no_replace(temp, mark, f->final)) ok = false;
    if (!ok) remove_temporary(temp, mark);
    return ok;
}

bool Units::discard(int unit) {
    const auto it = new_.find(unit_key(unit));
    if (it == new_.end()) return false;
    new_.erase(it);
    return true;
}

void Units::hold(int unit, HeldReport* held) {
    held_ = held;
    held_unit_ = unit_key(unit);
}

bool Units::holding(int unit) const {
    return held_ != nullptr && unit_key(unit) == held_unit_;
}

void Units::hold_page_test(int unit, int lines, const std::vector<std::string>& heading) {
    if (holding(unit)) held_->emplace_back(HeldPageTest{lines, heading});
}

void Units::write(int unit, std::string_view line) {
    if (holding(unit)) {
        if (observer_) observer_->before_held_line(unit);
        held_->emplace_back(std::string(line));
        return;
    }
    if (observer_) observer_->before_line(unit);
    if (is_console(unit)) {
        if (console_copy_) console_copy_->emplace_back(line);
        console_->write(line);
        return;
    }
    const auto nt = new_.find(unit_key(unit));
    if (nt != new_.end()) {
        nt->second->write(line);
        return;
    }
    const auto it = results_.find(unit_key(unit));
    if (it == results_.end()) return;  // a unit that is not open swallows the line
    std::string out(line);
    out += '\n';
    it->second->out.write(out);
}

void Units::write(int unit, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) write(unit, l);
}

void Units::page_break(int unit) {
    if (is_console(unit)) return;  // the screen has no pages
    const auto it = results_.find(unit_key(unit));
    if (it != results_.end()) it->second->out.write("\f\n");
}

bool Units::open_result(int unit, const std::string& path) {
    if (is_console(unit)) return false;
    close(unit);
    auto f = std::make_shared<ResultFile>();
    // The report goes to the disc before it gets its name; it is one file an
    // example, where the images are many.
    if (!f->out.open(path, kept_, true)) return false;
    results_[unit_key(unit)] = std::move(f);
    return true;
}

bool Units::result_sound(int unit) {
    const auto it = results_.find(unit_key(unit));
    return it == results_.end() || it->second->out.flush();
}

bool Units::finish_result(int unit) {
    const auto it = results_.find(unit_key(unit));
    if (it == results_.end()) return true;
    std::shared_ptr<ResultFile> f = it->second;
    results_.erase(it);
    return f->out.commit();
}

void Units::discard_result(int unit) {
    const auto it = results_.find(unit_key(unit));
    if (it == results_.end()) return;
    it->second->out.discard();
    results_.erase(it);
}

bool Units::open_data(int unit, const std::string& path) {
    if (is_console(unit)) return false;
    close(unit);
    DataFile& f = data_[unit_key(unit)];
    if (!f.open(path)) return false;
    if (const std::optional<FileId> id = f.id()) kept_->add(*id);
    return true;
}

DataFile& Units::data(int unit) {
    return data_[unit_key(unit)];
}

void Units::close(int unit) {
    if (is_console(unit)) return;
    const int key = unit_key(unit);
    finish_result(key);
    const auto jt = data_.find(key);
    if (jt != data_.end()) jt->second.close();
    discard(unit);
}

void Units::close_all() {
    // A result file still open here belongs to an example that did not end:
    // the name keeps what it held.
    for (auto& [key, f] : results_) f->out.discard();
    results_.clear();
    for (auto& [key, d] : data_) d.close();
    new_.clear();
}

}  // namespace platform
