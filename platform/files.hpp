// Files and the clock: current directory, a case-tolerant existence test,
// typed paths, and the local date and time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string current_directory();

// The name of an existing file: the exact name, else a case-insensitive match
// in the same folder (the original platform's names are case-insensitive).
std::optional<std::string> find_file(const std::string& path);

// True when anything (a file, a folder, a link, also a dangling one) exists
// under the name, also in another case: such a name is not free for a new file.
bool name_taken(const std::string& path);

// A path as the user typed it: '\' becomes '/'.
std::string typed_path(std::string path);

// True when a typed name (without its extension and its trailing blanks) can
// name a file: it holds no control character (below the blank, DEL, or one of
// U+0080 to U+009F), and its
// last part, after the last backslash or slash, is not empty. A name that ends
// in a separator would name a hidden file called by its extension alone.
bool usable_name(std::string_view name);

// True when the path names an ordinary file, or a link to one: the only kind a
// data file is read from.
bool is_regular_file(const std::string& path);

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The local clock; tests put in a fixed one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const;
    virtual double cpu_seconds() const;  // processor time of the program
};

class FixedClock : public Clock {
public:
    explicit FixedClock(LocalTime t) : t_(t) {}
    LocalTime now() const override { return t_; }
    double cpu_seconds() const override { return cpu_; }
    void set_cpu_seconds(double t) { cpu_ = t; }
    void advance_cpu_seconds(double dt) { cpu_ += dt; }

private:
    LocalTime t_;
    double cpu_ = 0.0;
};

}  // namespace platform
