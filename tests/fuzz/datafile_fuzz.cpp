// Fuzz target of the data-file reader: the input bytes are a data file, and the
// analysis program runs on it in-process from the example dialogue through
// reading to the end of its load cases. The answers take the result file, keep
// the settings, name the file and then give RETURN at every pause; RETURN at the
// questions for a further load case and a further example ends the run. The
// answers are finite, so a prompt that asked again and again would end at the
// end of input instead of waiting.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/driver/mirelo.hpp"

namespace fs = std::filesystem;

namespace {

// Longer inputs show nothing a 1 MiB line does not.
constexpr std::size_t kMaxInput = 1u << 20;

const fs::path& work_folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("talvorin_fuzz_" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

const std::string& answers() {
    static const std::string text = [] {
        std::string t = "\n\nFUZZ\n";
        for (int i = 0; i < 400; ++i) t += "\n";
        return t;
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    const fs::path& dir = work_folder();
    // Nothing of the previous run may be found as this run's file.
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    {
        std::ofstream f(dir / "FUZZ.TVN", std::ios::binary);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::istringstream in(answers());
    std::ostringstream out;
    AnalysisState s(in, out);
    s.workdir = dir.string();
    s.clock = std::make_shared<platform::FixedClock>(platform::LocalTime{2024, 3, 5, 10, 11, 12});
    // The plots are built call by call as in the program, but not rasterised and
    // compressed: that is the drawing library's time, not the reader's, and it
    // would let an input of many load cases outlast the per-input time limit.
    s.windows = platform::make_recording_windows(s.console, s.screen);
    MIRELO(s);
    return 0;
}
