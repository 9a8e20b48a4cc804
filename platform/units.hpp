// Units: the channels that the unit numbers of EINAUS name. The console is the
// terminal (streams held by the state); data files are read as lists of lines
// with a cursor; result files are written in printer form.
#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fields.hpp"
#include "platform/output_files.hpp"

namespace platform {

// End of console input at a prompt; a main routine turns it into the program end.
class ConsoleEnd : public std::exception {
public:
    const char* what() const noexcept override { return "end of console input"; }
};

// The text window: the terminal, through streams the state holds.
class Console {
public:
    Console(std::istream& in, std::ostream& out) : in_(&in), out_(&out) {}
    void write(std::string_view line);   // one line; control characters replaced
    void prompt(std::string_view text);  // keeps the cursor: no newline, flushed
    // One answer line; throws ConsoleEnd at the end of the input, and when the
    // console output can no longer be written.
    std::string read_line();
    std::ostream& out() { return *out_; }

private:
    std::istream* in_;
    std::ostream* out_;
};

// A data file read line by line with a cursor, so that stepping back is an index
// change. Lines are decoded (UTF-8, else Windows-1252), a trailing CR is dropped
// and tabs read as blanks. Only an ordinary file (or a link to one) is opened,
// and without waiting: a pipe, a device or a folder is no data file. The file is
// streamed: only the last lines read are kept, and a line longer than any record
// can be is cut at kMaxLine characters and marked, the rest of it skipped unread,
// so reading takes the same little memory for any input.
class DataFile {
public:
    // The longest line a data file may hold, in characters. The widest record is
    // 90 columns; the bound leaves room for notes beyond the fields.
    static constexpr std::size_t kMaxLine = 500;
    // Lines kept behind the cursor, for stepping back and for the echo of a line
    // read a few records before.
    static constexpr std::size_t kKept = 64;

    DataFile();
    DataFile(DataFile&&) noexcept;
    DataFile& operator=(DataFile&&) noexcept;
    ~DataFile();

    bool open(const std::string& path);
    void close();
    bool is_open() const { return open_; }
    // The next line, or nullptr at the end of the file.
    const std::string* next();
    // True when the line last returned by next() was longer than kMaxLine; it
    // then holds its first kMaxLine characters.
    bool overlong() const;
    void back(int n = 1);  // step back n records
    bool at_end();
    std::size_t position() const { return pos_; }
    // Line k (0-based) of the file; empty beyond its end. A line read long ago
    // and no longer kept is an internal error.
    const std::string& line(std::size_t k);
    // True when every line still to be read holds only blanks: an editor's
    // trailing empty lines end the file.
    bool rest_is_blank();
    const std::string& path() const { return path_; }
    // The file opened, as it was opened: none for lines held in memory.
    std::optional<FileId> id() const { return id_; }
    void set_lines(std::vector<std::string> lines);  // a file held in memory (tests)

private:
    struct Line {
        std::string text;
        bool overlong = false;
    };
    struct Source;
    bool read_ahead();  // one more line from the file into the kept lines
    const Line& kept(std::size_t k) const;

    std::deque<Line> lines_;  // lines first_ .. first_ + size - 1
    std::size_t first_ = 0;
    std::size_t pos_ = 0;
    bool open_ = false;
    std::string path_;
    std::optional<FileId> id_;
    std::unique_ptr<Source> src_;
};

// Outcome of reading one record (possibly a block over several lines).
enum class ReadStatus { Ok, End, Fault };
struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string line;  // the line that failed, for the echo
};

// Reads all targets from the data file under the layout, going on at the start
// of the next line with the same layout while targets remain (a block of n
// items). End: the file ended before the record or inside the block.
ReadResult read_record(DataFile& f, std::string_view format, const fields::Targets& targets);

// Layout of the echo of a faulty data-file line.
struct EchoLayout {
    bool blank_before = true;  // an empty line before the heading
    int heading_indent = 1;    // blanks before "Die fehlerhafte Datenzeile lautet :"
    int marker_indent = 0;     // blanks before the ">" that precedes the echoed line
    bool blank_after = true;   // an empty line after the echoed line
};

// Empty line, " Die fehlerhafte Datenzeile lautet :", ">" with the line, empty line.
inline constexpr EchoLayout kEchoPlain{true, 1, 0};
// The heading indented by 6, the ">" by 5, no empty line before.
inline constexpr EchoLayout kEchoIndented{false, 6, 5};
// The same without the empty line after the echoed line.
inline constexpr EchoLayout kEchoIndentedClosed{false, 6, 5, false};

// The echo of the line a failed read has consumed: the file steps back one
// line, reads it again as text and fills it to 80 characters.
std::vector<std::string> faulty_line_echo(DataFile& f, const EchoLayout& layout);

// The echo of a given line, filled to 80 characters.
std::vector<std::string> echo_of_line(std::string_view line, const EchoLayout& layout);

// Told before every line written through the units: the pages of a result
// report are counted where their lines are really written.
class LineObserver {
public:
    virtual ~LineObserver() = default;
    virtual void before_line(int unit) = 0;
    // Told before a line is held for its unit (see Units::hold): it is not
    // written now, and its page is counted where it is.
    virtual void before_held_line(int /*unit*/) {}
};

// A page test made while the lines of a unit are held: the block that follows
// was announced as `lines` lines, and a new page begun for it starts with
// `heading` (a block that repeats its heading on every page it runs over).
struct HeldPageTest {
    int lines = 0;
    std::vector<std::string> heading;
};

// What is held for a unit, in order: its lines and, between them, the page
// tests their writers made, so that the lines can be paged where they are
// written as they would have been paged at once.
using HeldReport = std::vector<std::variant<std::string, HeldPageTest>>;

// The table of units, looked up by the absolute value of the unit number, since
// a negative unit number is a failure flag that is still written through.
class Units {
public:
    explicit Units(Console& console, int console_unit = 5);
    Console& console() { return *console_; }
    bool is_console(int unit) const;

    // Writing: to the console when |unit| is the console unit, else to the
    // result file open on |unit|; a unit that is not open swallows the line.
    void write(int unit, std::string_view line);
    void write(int unit, const std::vector<std::string>& lines);
    void page_break(int unit);  // the page-break record: a line holding only a form feed
    // The observer told of every line written (not of page-break records); none by default.
    void set_line_observer(LineObserver* observer) { observer_ = observer; }
    // While set, every line written to the console is also added to `lines`
    // (what the console showed of a step, to be written elsewhere); nullptr stops it.
    void copy_console(std::vector<std::string>* lines) { console_copy_ = lines; }
    // While set, the lines written to `unit` are added to `held` instead of
    // being written (the observer is told of them as held lines only), to be
    // written later in their place in the report; nullptr stops it.
    void hold(int unit, HeldReport* held);
    bool holding(int unit) const;
    // Adds a page test to what is held for the unit; nothing when it is not held.
    void hold_page_test(int unit, int lines, const std::vector<std::string>& heading);

    // The result file: written under a temporary name in its folder and put in
    // place of an existing file only when it is closed complete. Refused (false,
    // nothing created) when the name holds no ordinary file (a pipe, a device, a
    // folder), leads to a data file read in this run (through a link, a hard
    // link or another path), or the file cannot be made.
    bool open_result(int unit, const std::string& path);
    // True while every line written to the result file on the unit went to disc
    // (what is buffered is written out first); true when none is open.
    bool result_sound(int unit);
    // Closes the result file on the unit and puts it in place. False, with the
    // file under the name untouched, when any write or step failed; true when
    // none is open. close() does the same without the answer.
    bool finish_result(int unit);
    // Drops the result file on the unit: the name keeps what it held.
    void discard_result(int unit);
    bool open_data(int unit, const std::string& path);
    DataFile& data(int unit);
    // Closing the console unit does nothing; a result file is put in place, an
    // unfinished data file discarded.
    void close(int unit);
    // The end of the program: data files are closed, and a result file or a
    // data file still unfinished is discarded, the name keeping what it held.
    void close_all();
    // The files read in this run (the data files, and what else is read, such
    // as a page-header file): no result file and no image replaces one.
    std::shared_ptr<const KeptFiles> kept_files() const { return kept_; }
    // Adds a file read in this run without a unit to the kept files.
    void keep(FileId id) { kept_->add(id); }

    // The data file being written. Its lines are kept until it is finished;
    // then it is made under a hidden temporary name in the folder of its final
    // name and gets that name without replacing anything, so a data file never
    // exists half-written, an interrupted dialogue leaves nothing, and no
    // existing file is ever overwritten.
    // Refuses (false, nothing created) a name that exists, also in another case,
    // and a name in a folder where no file can be made; an unfinished file on
    // the unit is discarded first.
    bool open_new(int unit, const std::string& path);
    // A data file that cannot be made under its name: its lines are only kept,
    // so that they can go to another name; finishing it fails.
    void open_held(int unit, const std::string& path);
    // True for a data file that cannot be made under its name (open_held).
    bool write_failed(int unit) const;
    // The name the unfinished file on the unit will get.
    std::string final_name(int unit) const;
    // The lines written so far to the unfinished file on the unit.
    std::vector<std::string> pending_lines(int unit) const;
    // Writes, syncs and closes the file and gives it its final name. False,
    // with the temporary file removed, when any write or step failed or the
    // name was taken meanwhile. A unit with no unfinished file gives true.
    bool finish(int unit);
    // Removes the unfinished file; says whether there was one.
    bool discard(int unit);

private:
    struct ResultFile;
    struct NewFile;
    Console* console_;
    int console_unit_;
    LineObserver* observer_ = nullptr;
    std::vector<std::string>* console_copy_ = nullptr;
    HeldReport* held_ = nullptr;
    int held_unit_ = 0;
    std::map<int, std::shared_ptr<ResultFile>> results_;
    std::map<int, DataFile> data_;
    std::map<int, std::shared_ptr<NewFile>> new_;
    std::shared_ptr<KeptFiles> kept_;
};

}  // namespace platform
