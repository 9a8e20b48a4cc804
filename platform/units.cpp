// The console, data files read as lines, block records and the table of units.
#include "platform/units.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>

#include "platform/errors.hpp"
#include "platform/files.hpp"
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
    std::string line;
    if (!std::getline(*in_, line)) throw ConsoleEnd();
    return decode_line(line);
}

// ---------------------------------------------------------------- data files

bool DataFile::open(const std::string& path) {
    close();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return false;  // the file opened but cannot be read (a folder, a read error)
    }
    // A byte-order mark some editors put before UTF-8 text is not part of the title.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(decode_line(std::string_view(bytes).substr(start, end - start)));
        start = end + 1;
    }
    // Older files may close with the end-of-file character Ctrl-Z.
    if (!lines.empty() && lines.back() == "\x1A") lines.pop_back();
    set_lines(std::move(lines));
    path_ = path;
    return true;
}

void DataFile::close() {
    lines_.clear();
    pos_ = 0;
    open_ = false;
    path_.clear();
}

const std::string* DataFile::next() {
    if (!open_ || pos_ >= lines_.size()) return nullptr;
    return &lines_[pos_++];
}

const std::string& DataFile::line(std::size_t k) const {
    static const std::string empty;
    return k < lines_.size() ? lines_[k] : empty;
}

bool DataFile::rest_is_blank() const {
    for (std::size_t k = pos_; k < lines_.size(); ++k)
        if (lines_[k].find_first_not_of(' ') != std::string::npos) return false;
    return true;
}

void DataFile::back(int n) {
    if (n <= 0) return;
    pos_ = static_cast<std::size_t>(n) >= pos_ ? 0 : pos_ - static_cast<std::size_t>(n);
}

void DataFile::set_lines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    pos_ = 0;
    open_ = true;
    path_.clear();
}

ReadResult read_record(DataFile& f, std::string_view format, const fields::Targets& targets) {
    std::size_t filled = 0;
    do {
        const std::string* line = f.next();
        if (!line) return {ReadStatus::End, {}};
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
    std::ofstream out;
};

namespace {
int unit_key(int unit) {
    return unit < 0 ? -unit : unit;
}
}  // namespace

Units::Units(Console& console, int console_unit)
    : console_(&console), console_unit_(unit_key(console_unit)) {}

bool Units::is_console(int unit) const {
    return unit_key(unit) == console_unit_;
}

// A data file being written under its temporary name.
struct Units::NewFile {
    int fd = -1;
    std::string temp;   // the hidden temporary file
    std::string final;  // the name it gets when finished
    bool failed = false;
    std::vector<std::string> lines;  // what was written, so that it can go elsewhere

    void write(std::string_view line) {
        lines.emplace_back(line);
        if (failed) return;
        std::string out(line);
        out += '\n';
        const char* p = out.data();
        std::size_t left = out.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failed = true;
                return;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    void remove() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!temp.empty()) ::unlink(temp.c_str());
        temp.clear();
    }
    ~NewFile() { remove(); }
};

namespace {

// Folder and file name of a path; the folder is "." for a bare name.
std::pair<std::string, std::string> split_path(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Permissions of an ordinary new file: 0666 less the umask.
mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Gives the file its final name without replacing an existing one.
bool rename_no_replace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename: link fails on an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

bool Units::open_new(int unit, const std::string& path) {
    discard(unit);
    if (name_taken(path)) return false;
    const auto [folder, name] = split_path(path);
    if (name.empty()) return false;
    auto f = std::make_shared<NewFile>();
    // Hidden, and ending in neither data-file extension in any case.
    std::string templ = (folder == "/" ? std::string() : folder) + "/.~" + name + ".XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    const int fd = ::mkstemp(buf.data());  // O_CREAT | O_EXCL
    if (fd < 0) return false;
    f->fd = fd;
    f->temp = buf.data();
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
    bool ok = !f->failed;
    if (ok && ::fchmod(f->fd, new_file_mode()) != 0) ok = false;
    if (ok && ::fsync(f->fd) != 0) ok = false;
    const int fd = f->fd;
    f->fd = -1;
    if (::close(fd) != 0) ok = false;
    // A name taken meanwhile, also in another case, is never replaced.
    if (ok && name_taken(f->final)) ok = false;
    if (ok && !rename_no_replace(f->temp, f->final)) ok = false;
    if (ok) f->temp.clear();
    f->remove();
    return ok;
}

bool Units::discard(int unit) {
    const auto it = new_.find(unit_key(unit));
    if (it == new_.end()) return false;
    it->second->remove();
    new_.erase(it);
    return true;
}

void Units::write(int unit, std::string_view line) {
    if (is_console(unit)) {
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
    it->second->out << line << '\n';
}

void Units::write(int unit, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) write(unit, l);
}

void Units::page_break(int unit) {
    if (is_console(unit)) return;  // the screen has no pages
    const auto it = results_.find(unit_key(unit));
    if (it != results_.end()) it->second->out << "\f\n";
}

bool Units::open_result(int unit, const std::string& path) {
    if (is_console(unit)) return false;
    close(unit);
    auto f = std::make_shared<ResultFile>();
    f->out.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!f->out) return false;
    results_[unit_key(unit)] = std::move(f);
    return true;
}

bool Units::open_data(int unit, const std::string& path) {
    if (is_console(unit)) return false;
    close(unit);
    return data_[unit_key(unit)].open(path);
}

DataFile& Units::data(int unit) {
    return data_[unit_key(unit)];
}

void Units::close(int unit) {
    if (is_console(unit)) return;
    const int key = unit_key(unit);
    const auto it = results_.find(key);
    if (it != results_.end()) {
        it->second->out.close();
        results_.erase(it);
    }
    const auto jt = data_.find(key);
    if (jt != data_.end()) jt->second.close();
    discard(unit);
}

void Units::close_all() {
    for (auto& [key, f] : results_) f->out.close();
    results_.clear();
    for (auto& [key, d] : data_) d.close();
    for (auto& [key, f] : new_) f->remove();
    new_.clear();
}

}  // namespace platform
