// The main routine of ein_dvktvn with doubles of the four routines it hands the
// data set to: names, files found, target programs, numbered output names, the
// correction loop, the preview call, the error restart and the end of input.
#include "input/driver/ein_dvktvn.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/core/dialogue.hpp"
#include "input/core/paths.hpp"
#include "platform/exit_status.hpp"
#include "platform/text.hpp"

namespace fs = std::filesystem;

namespace {

// The prompt ends without a line break, and the harness does not echo answers into the output
// stream. Whatever the program prints next therefore follows ":>" directly, so the tests can look
// for kT6 joined to the text after it.
const std::string kT6 = "\n Eingabe des DATENDATEI-NAMENS (OHNE Extension .TVN oder .DVK)\n :>";
// First line of the opening text. Counting it in the transcript tells how often the program
// started over, because a refused name asks again without repeating it.
const std::string kBanner =
    "      DIALOG-EINGABEPROGRAMM EIN_DVKTVN - Version 1.0 - 21.12.2023  \n";
// Printed once for each refused 0/1 answer, so its count equals the number of wrong entries.
const std::string kT9 = " Zahleneingabe FALSCH!! Nur 0 oder 1 erlaubt!! Neueingabe:>";
// Marks an error restart. It stands in front of the banner, or in front of the message about a
// discarded file when one was open.
const std::string kT25 = "\n ***> Datenfehler in Eingabe <***\n\n";
const std::string kT26 = "\n                         ***** Ende des Programms *****\n\n";
// Expected on the error stream and not in the transcript, which is why run() captures stderr
// separately.
const std::string kEndLine = "ein_dvktvn: Ende der Eingabe erreicht, Programm beendet\n";

// What a double saw at its call.
struct Call {
    std::string routine;
    // Empty for "eindat" and "preview", which get no output name. It is stored as passed, so
    // written_names() trims it before comparing.
    std::string NAMAUS;
    int YJTV = 0;
    // Negative while a new data set is being entered, 1 once an input file is in use.
    int NDE = 0;
    int NDA = 0;
    // Filled from the arguments of "alt"; the other doubles record 0 here and in KWEX, so a 0
    // means something only for "alt".
    int KORR = 0;
    int KWEX = 0;
    int KPNR = 0;
    float STKR = 0.0f;
    float FKMZ = 0.0f;
    // Value on entry: record() runs before the action hook, which may change the caller's variable
    // through its reference.
    int NSUP = 0;
    std::string console_before;  // length of the transcript at the call
};

// A folder, scripted answers, doubles of the four callees and what they saw.
class Harness {
public:
    Harness() {
        // Several harnesses live in one process, for instance one per table row. The counter keeps
        // their folders apart, and the process id does the same for test programs running at once.
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("ein_dvktvn_main_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        // A process id can come round again, so a folder left by an aborted run is emptied before
        // use.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The routines stand in for the data sets: their placeholder files are
        // not the analysis program's concern.
        routines.analysis_check = [](const std::vector<std::string>&, int) {
            return std::vector<std::string>{};
        };
        routines.analysis_check_file = [](const std::string&, int) {
            return std::vector<std::string>{};
        };
        // The order inside this double matters. The call is recorded first, so the test sees the
        // state on entry. Then the hook runs and may set KRW negative, and only after that is the
        // file created, so a simulated error leaves no file behind.
        routines.neu = [this](InputState& s, Span1<int>, Span1<int>, Span1<float>, Span1<float>,
                              Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>, Span2<double>, Span2<double>, int,
                              const Text<32>& NAMAUS, int NSUP) {
            record(s, "neu", NAMAUS.str(), 0, 0, NSUP);
            // Gives the tests a line to find on the console, which shows where channel NDA leads
            // during the call.
            s.units.write(s.einaus.NDA, " Zeile auf NDA");
            if (neu_action) neu_action(s);
            if (create_files && s.einaus.KRW > 0) create(s, NAMAUS);
        };
        // Mind the order of the coordinate arrays: XB and YB carry the mid section, XBA and YBA
        // the start section. The preview receives them the other way round, start section first.
        routines.eindat =
            [this](InputState& s, int& NH, Span1<float> XB, Span1<float> YB, Span1<float> XBA,
                   Span1<float> YBA, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                   Span1<float>, Span1<int>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                   Span1<float>, Span1<float>, Span1<float>, float&, Span1<int>, Span1<float>,
                   Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                   Span1<float>, Text<75>&, float&, float&, float&, float&, int&) {
                record(s, "eindat", "", 0, 0, 0);
                // The spans refer to the program's own arrays, so what the hook stores here is
                // what the preview later receives.
                if (eindat_action) eindat_action(s, NH, XB, YB, XBA, YBA);
            };
        // Takes a snapshot of arguments and state during the call. The program reuses the buffers
        // and closes the frame afterwards, so these values could not be read after run() has
        // returned.
        routines.preview = [this](InputState& s, int NH, int NB, int ND, int NF, int NV, int NTOB,
                                  Span1<float> XB, Span1<float> YB, Span1<float>, Span1<float>,
                                  Span1<float>, Span1<float>, Span1<float> XBM, Span1<float> YBM,
                                  Span1<float>, Span1<float>, Span2<double> XDATA,
                                  Span2<double> YDATA, int LDIM, int IPLD, int NRP) {
            record(s, "preview", "", 0, 0, 0);
            Preview p;
            p.NH = NH;
            p.NB = NB;
            p.ND = ND;
            p.NF = NF;
            p.NV = NV;
            p.NTOB = NTOB;
            p.LDIM = LDIM;
            p.IPLD = IPLD;
            p.NRP = NRP;
            // One z value at corner 1 and one y value at corner 2 are kept from each section.
            // Spans count from 1, so XB(2) is the second corner.
            p.first_y2 = XB(2);
            p.first_z1 = YB(1);
            p.second_y2 = XBM(2);
            p.second_z1 = YBM(1);
            p.IPIX = s.tvplot.IPIX;
            p.IPIY = s.tvplot.IPIY;
            // Sampled inside the call because both values change back afterwards: the tests expect
            // a nonzero CTRL_MDI and an open frame here, but 0 and a closed frame after the run.
            p.CTRL_MDI = s.contrl.CTRL_MDI;
            p.frame_open = s.windows->frame_open();
            p.stem = s.windows->image_stem();
            // Starts as true and is cleared by the first nonzero element of either buffer. The
            // bounds of XDATA serve for both, so the two buffers must have the same shape.
            p.zero = true;
            for (int j = 1; j <= XDATA.cols(); ++j) {
                for (int i = 1; i <= XDATA.rows(); ++i) {
                    if (XDATA(i, j) != 0.0 || YDATA(i, j) != 0.0) p.zero = false;
                }
            }
            p.rows = XDATA.rows();
            p.cols = XDATA.cols();
            // Stored before the hook runs, so a preview that the hook makes fail still leaves its
            // snapshot.
            previews.push_back(p);
            if (preview_action) preview_action(s);
        };
        // Same order as in the double of the new data set: record, hook, file. NSUP is handed to
        // the hook by reference, so a test can change what the main routine carries into a later
        // pass.
        routines.alt = [this](InputState& s, float&, int&, Span1<int>, Span1<int>, Span1<float>,
                              Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>, Span1<float>, float&, Span1<float>, Span1<float>,
                              Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>, Span1<float>, Span1<float>, Text<75>&, Span2<double>,
                              Span2<double>, int, const Text<32>& NAMAUS, float&, float&, float&,
                              int&, int& NSUP, int KORR, int KWEX) {
            record(s, "alt", NAMAUS.str(), KORR, KWEX, NSUP);
            if (alt_action) alt_action(s, NAMAUS, NSUP);
            if (create_files && s.einaus.KRW > 0) create(s, NAMAUS);
        };
    }
    ~Harness() { fs::remove_all(dir_); }

    // Creates the file through the data-file channel, as the writer and the load
    // editor do.
    void create(InputState& s, const Text<32>& NAMAUS) {
        // Goes through channel 9 and on_disk() instead of writing to the folder directly, so the
        // main routine's own bookkeeping of open files takes part. If the file cannot be opened,
        // nothing is written.
        if (s.units.open_new(9, input::on_disk(s, input::trimmed(NAMAUS.str())))) {
            s.units.write(9, "Titel");
            // Completes the file. The tests for discarded files leave this call out: a file still
            // unfinished on channel 9 when an error or the end of input comes is gone from the
            // folder afterwards.
            s.units.finish(9);
        }
    }

    // Also notes the bytes, which run() compares afterwards. A name may contain a folder, but that
    // folder must exist first, otherwise nothing is written and the comparison fails.
    void touch(const std::string& name, const std::string& bytes = "Daten\n") {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        before_[name] = bytes;
    }
    fs::path path(const std::string& name) const { return dir_ / name; }

    // Plays one session and returns its exit status. Each answer becomes one line, so an empty
    // string is a bare RETURN, and after the last answer the input is at its end. A test that
    // means to finish normally must therefore supply the blank answer that ends the program.
    int run(const std::vector<std::string>& answers) {
        std::string text;
        for (const std::string& a : answers) text += a + "\n";
        in_ = std::make_unique<std::istringstream>(text);
        out_ = std::make_unique<std::ostringstream>();
        state_ = std::make_unique<InputState>(*in_, *out_);
        // Typed names are looked up relative to this folder, so a plain "X" means X.TVN or X.DVK
        // inside it.
        state_->workdir = dir_.string();
        // The recorder is shared between the state and the harness, so the tests can still inspect
        // the opened frames after the run.
        windows_ = platform::make_recording_windows(state_->console, state_->screen);
        state_->windows = windows_;
        // Capture covers just the main routine, so messages of the test framework itself do not
        // end up in err_.
        testing::internal::CaptureStderr();
        const int status = EIN_DVKTVN(*state_, routines);
        err_ = testing::internal::GetCapturedStderr();
        // Every file present beforehand keeps its bytes.
        for (const auto& [name, bytes] : before_) {
            // Runs after every session, so each test also proves that existing data sets were left
            // alone. A deleted file reads as empty and fails the comparison as well, since touch()
            // writes some bytes by default.
            std::ifstream f(dir_ / name, std::ios::binary);
            EXPECT_EQ(
                std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()),
                bytes)
                << name;
        }
        return status;
    }

    // Lists the top level of the folder only. A subfolder appears by its name, and files inside it
    // do not appear, so tests with folders look into them separately.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }
    std::string out() const { return out_->str(); }
    const std::string& err() const { return err_; }
    InputState& state() { return *state_; }
    // Moves on by one character after a hit, so overlapping occurrences would count too. An empty
    // needle must not be passed if a meaningful number is wanted.
    int count(const std::string& needle) const {
        const std::string o = out();
        int n = 0;
        for (std::size_t p = o.find(needle); p != std::string::npos; p = o.find(needle, p + 1)) ++n;
        return n;
    }
    bool has(const std::string& needle) const { return out().find(needle) != std::string::npos; }
    // Call order over the four doubles, which is what shows whether a pass read, previewed or
    // wrote anything.
    std::vector<std::string> routines_called() const {
        std::vector<std::string> r;
        for (const Call& c : calls) r.push_back(c.routine);
        return r;
    }
    // Names in call order with the padding removed. Despite its name it reports the names handed
    // over, even if no file came of the call, as after a simulated error.
    std::vector<std::string> written_names(const std::string& routine) const {
        std::vector<std::string> r;
        for (const Call& c : calls) {
            if (c.routine == routine) r.push_back(input::trimmed(c.NAMAUS));
        }
        return r;
    }

    struct Preview {
        int NH, NB, ND, NF, NV, NTOB, LDIM, IPLD, NRP, IPIX, IPIY, CTRL_MDI, rows, cols;
        float first_y2, first_z1, second_y2, second_z1;
        bool zero;
        bool frame_open;
        std::string stem;
    };

    // Public so that a test can swap a double for its own or wrap the one installed by the
    // constructor. This has to happen before run().
    input::DataSetRoutines routines;
    std::vector<Call> calls;
    std::vector<Preview> previews;
    // Set to false when the written file should be missing afterwards, or when the hook itself
    // opens channel 9 and leaves the file unfinished.
    bool create_files = true;
    // The hooks are empty by default and are tested before use. A hook simulates an error by
    // setting KRW negative, as the real routines' callers are expected to notice it there.
    std::function<void(InputState&)> neu_action;
    std::function<void(InputState&, int&, Span1<float>, Span1<float>, Span1<float>, Span1<float>)>
        eindat_action;
    std::function<void(InputState&)> preview_action;
    std::function<void(InputState&, const Text<32>&, int&)> alt_action;

private:
    // Reads the common values from the state and takes as arguments just those that differ between
    // the routines. It must be called first in a double, before anything can alter the state.
    void record(InputState& s, const std::string& routine, const std::string& NAMAUS, int KORR,
                int KWEX, int NSUP) {
        Call c;
        c.routine = routine;
        c.NAMAUS = NAMAUS;
        c.YJTV = s.steu.YJTV;
        c.NDE = s.einaus.NDE;
        c.NDA = s.einaus.NDA;
        c.KORR = KORR;
        c.KWEX = KWEX;
        c.KPNR = s.steu.KPNR;
        c.STKR = s.steu.STKR;
        c.FKMZ = s.steu.FKMZ;
        c.NSUP = NSUP;
        c.console_before = out_->str();
        calls.push_back(c);
    }

    fs::path dir_;
    std::map<std::string, std::string> before_;
    // The streams are declared before the state built on them, so on destruction the state goes
    // first and the streams outlive it.
    std::unique_ptr<std::istringstream> in_;
    std::unique_ptr<std::ostringstream> out_;
    std::unique_ptr<InputState> state_;
    std::shared_ptr<platform::RecordingWindows> windows_;
    std::string err_;

public:
    // Valid only after run(), which creates the recorder; before that the pointer is empty.
    platform::RecordingWindows& windows() { return *windows_; }
};

// The length test comes first because the subtraction of unsigned sizes would wrap around for a
// text shorter than the tail.
bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// ---------------------------------------------------------------- base-name prompt

TEST(BaseName, BlankNamesEndTheProgram) {
    // The third name has an X in column five and still counts as blank, so four leading blanks are
    // enough to end the program. A single leading blank is not: " -y" is accepted as a name
    // further down.
    for (const std::string& name : {std::string(), std::string("    "), std::string("    X")}) {
        Harness h;
        EXPECT_EQ(h.run({name}), 0) << "[" << name << "]";
        EXPECT_TRUE(h.calls.empty());
        EXPECT_TRUE(ends_with(h.out(), kT6 + kT26));
        EXPECT_EQ(h.state().contrl.CTRL_MDI, 0);
    }
}

// The limit of 28 leaves four places for the extension in a field of 32. The first name has 29
// characters and is just over it; the final empty answer ends the program at the repeated prompt.
TEST(BaseName, TooLongNamesAreRefused) {
    Harness h;
    EXPECT_EQ(h.run({"ABCDEFGHIJKLMNOPQRSTUVWXYZ012", std::string(40, 'Q'), ""}), 0);
    // The name is shown in its full field of 32, so 29 characters are followed by three blanks
    // before the "<".
    EXPECT_NE(h.out().find(kT6 +
                           "\n Der eingegebene Name >ABCDEFGHIJKLMNOPQRSTUVWXYZ012   <\n"
                           " ist mit 29 Zeichen zu lang !!\n"
                           " Es dürfen nur 28 Zeichen verwendet werden,\n"
                           " da noch die Extension .TVN oder .DVK angehängt wird.\n" +
                           kT6),
              std::string::npos);
    // The 40 characters are cut to 32.
    EXPECT_TRUE(h.has(" Der eingegebene Name >" + std::string(32, 'Q') +
                      "<\n"
                      " ist mit 32 Zeichen zu lang !!\n"));
    // A refused name leads back to the prompt alone, without the opening text.
    EXPECT_EQ(h.count(kBanner), 1);
    EXPECT_TRUE(h.calls.empty());
}

TEST(BaseName, NamesWithControlCharactersAreRefused) {
    // A NUL byte would cut the name for the system (a file "a" in place of
    // "a<NUL>b"); escapes and other control characters name no file a user can
    // type again. Each is shown as '?' and asked again.
    const std::string refused =
        "<\n"
        " enthält ein nicht zulässiges Steuerzeichen !!\n"
        " Es dürfen nur druckbare Zeichen verwendet werden.\n" +
        kT6;
    // The control characters U+0080 to U+009F as well, typed in UTF-8 or as a
    // Windows-1252 byte without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D).
    struct Case {
        std::string typed, shown;
    };
    // "a\0b" needs its explicit length of 3, because a plain literal would end at the NUL and test
    // the acceptable name "a". The shown forms have one '?' per refused character, even where it
    // was typed as two UTF-8 bytes.
    for (const Case& c :
         {Case{std::string("a\0b", 3), "a?b"}, Case{"\x1b[2J", "?[2J"}, Case{"X\x01", "X?"},
          Case{"\x1fY", "?Y"}, Case{"a\u0080b", "a?b"}, Case{"Ä\u009F", "Ä?"}, Case{"\u0085", "?"},
          Case{"a\x81", "a?"}, Case{"a\x8D", "a?"}, Case{"a\x8F", "a?"}, Case{"a\x90", "a?"},
          Case{"a\x9D", "a?"}}) {
        SCOPED_TRACE(c.shown);
        Harness h;
        // After the refusal the session goes on normally: X is a new data set, 0 selects TALVORIN
        // and the blank answer declines its correction.
        EXPECT_EQ(h.run({c.typed, "X", "0", ""}), 0);
        // The padding is counted in characters, not bytes: "Ä?" is two characters in three bytes
        // and gets 30 blanks to fill the field of 32.
        EXPECT_TRUE(h.has(kT6 + "\n Der eingegebene Name >" + c.shown +
                          std::string(32 - platform::utf8_length(c.shown), ' ') + refused))
            << h.out();
        EXPECT_EQ(h.written_names("neu"), std::vector<std::string>{"X.TVN"});
        // Shows that no file with a shortened name, such as "a.TVN", was created on the way.
        EXPECT_EQ(h.names(), std::set<std::string>{"X.TVN"});
    }
}

TEST(BaseName, NamesThatNameNoFileAreRefused) {
    // A name that ends in a separator names a folder: "sub\" would make the
    // hidden data set sub/.TVN and its previews sub/_vorschau1.png, or correct
    // such a file; "\" the same in the root folder. DEL is a control character
    // like those below the blank. Each is refused, shown with '?' for a control
    // character, and asked again; the hidden file keeps its bytes.
    const std::string refused =
        "<\n"
        " enthält ein nicht zulässiges Steuerzeichen !!\n"
        " Es dürfen nur druckbare Zeichen verwendet werden.\n" +
        kT6;
    struct Case {
        std::string typed, shown;
    };
    // Both kinds of slash count as a separator at the end. Blanks after it do not help: "sub\"
    // followed by two blanks is refused and shown like "sub\" alone. The DEL literal is split in
    // two because 'b' would otherwise be read as a further hex digit.
    for (const Case& c :
         {Case{"sub\\", "sub\\"}, Case{"sub/", "sub/"}, Case{"sub\\  ", "sub\\"}, Case{"\\", "\\"},
          Case{"a\x7f"
               "b",
               "a?b"}}) {
        Harness h;
        // The folder must be there before touch() can place the hidden file. Its presence also
        // means that the name is not refused merely because the folder is missing.
        fs::create_directories(h.path("sub"));
        h.touch("sub/.TVN");
        EXPECT_EQ(h.run({c.typed, "X", "0", ""}), 0);
        // Plain size() is enough for the padding here because the shown names are ASCII, one byte
        // per character.
        EXPECT_TRUE(h.has(kT6 + "\n Der eingegebene Name >" + c.shown +
                          std::string(32 - c.shown.size(), ' ') + refused))
            << h.out();
        EXPECT_EQ(h.routines_called(), std::vector<std::string>{"neu"}) << c.shown;
        EXPECT_EQ(h.written_names("neu"), std::vector<std::string>{"X.TVN"});
        EXPECT_EQ(h.names(), (std::set<std::string>{"X.TVN", "sub"}));
        // The hidden file is still the sole entry, so neither a numbered data set nor a preview
        // image was put beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(h.path("sub")), fs::directory_iterator()),
                  1);
    }
}

TEST(BaseName, NamesOfLettersSignsAndBlanksAreAccepted) {
    // Umlauts, the euro sign (typed in UTF-8 or as the Windows-1252 byte 0x80),
    // other scripts, an emoji, blanks inside and a '-' or blanks at the start
    // name a new data set as typed.
    struct Case {
        std::string typed, name;
    };
    // The Windows-1252 bytes 0xE4 and 0x80 come out as UTF-8 in the file name, so the name handed
    // on differs from the bytes typed. The other names pass unchanged, including the leading blank
    // of " -y" and the no-break space.
    for (const Case& c : {Case{"Brücke €", "Brücke €"}, Case{"Tr\xE4ger \x80", "Träger €"},
                          Case{"Балка", "Балка"}, Case{"梁 🏗", "梁 🏗"}, Case{"-x", "-x"},
                          Case{" -y", " -y"}, Case{"a\u00A0b", "a\u00A0b"}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        EXPECT_EQ(h.run({c.typed, "0", ""}), 0);
        EXPECT_FALSE(h.has("Steuerzeichen")) << h.out();
        EXPECT_EQ(h.written_names("neu"), std::vector<std::string>{c.name + ".TVN"});
    }
}

TEST(BaseName, TwentyEightCharactersWithAnUmlautAreAccepted) {
    Harness h;
    // Sits exactly at the limit when characters are counted and one above it when bytes are
    // counted, so it tells the two ways of counting apart.
    const std::string name = "Ä" + std::string(27, 'b');  // 28 characters, 29 bytes
    EXPECT_EQ(h.run({name, "0", ""}), 0);
    EXPECT_TRUE(h.has(" Keine Datendatei gefunden!\n"));
    ASSERT_EQ(h.written_names("neu"), std::vector<std::string>{name + ".TVN"});
    EXPECT_TRUE(fs::exists(h.path(name + ".TVN")));
}

// ---------------------------------------------------------------- file and target program

TEST(FileAndTarget, BothFilesPresent) {
    // The answers follow the base name, t9 is the number of refusals expected, and the last two
    // fields are the file chosen and the program code seen by the reader.
    struct Case {
        std::vector<std::string> answers;
        int t9;
        std::string read;
        int YJTV;
    };
    // In the first row "2" is refused and "1" then selects the .DVK file. In the second a bare
    // RETURN counts as 0, without a complaint, and selects the .TVN file. In the third the letter
    // is refused like a wrong digit.
    const std::vector<Case> cases = {
        {{"2", "1"}, 1, "X.DVK", 1}, {{""}, 0, "X.TVN", 0}, {{"a", "0"}, 1, "X.TVN", 0}};
    for (const Case& c : cases) {
        Harness h;
        h.touch("X.TVN");
        h.touch("X.DVK");
        std::vector<std::string> answers = {"X"};
        answers.insert(answers.end(), c.answers.begin(), c.answers.end());
        // Declining the edit question leads back to the name prompt, so a second blank answer is
        // needed to end the program.
        answers.insert(answers.end(), {"", ""});  // NEIN to T16, then the end
        EXPECT_EQ(h.run(answers), 0);
        EXPECT_EQ(h.count(" Zwei Dateien mit gleichem Namen gefunden!\n"), 1);
        EXPECT_EQ(h.count(kT9), c.t9);
        EXPECT_TRUE(h.has("\n Bearbeitung der Daten der vorhandenen Datei " + c.read + "\n" +
                          (c.YJTV == 0 ? " für Programm TALVORIN\n" : " für Programm DORVEK\n")));
        // Stops the test here if nothing was called, since the next lines index the first call.
        ASSERT_FALSE(h.calls.empty());
        EXPECT_EQ(h.calls[0].routine, "eindat");
        EXPECT_EQ(h.calls[0].YJTV, c.YJTV);
    }
}

TEST(FileAndTarget, NoFilePresent) {
    Harness h;
    // The last answer declines the correction of the new file, and that ends the program at once.
    // Unlike after an existing file, no further name is asked for.
    EXPECT_EQ(h.run({"X", "1", ""}), 0);
    EXPECT_TRUE(
        h.has(" Keine Datendatei gefunden!\n Es wird eine neue Datendatei erstellt.\n"
              " Für Programm TALVORIN Zahl 0 oder für Programm DORVEK Zahl 1 eingeben :>\n"
              " ***> Neue Datendatei X.DVK für Programm DORVEK\n"));
    // Entering a new data set calls neither the reader nor the preview.
    ASSERT_EQ(h.calls.size(), 1u);
    EXPECT_EQ(input::trimmed(h.calls[0].NAMAUS), "X.DVK");
    EXPECT_EQ(h.calls[0].YJTV, 1);

    Harness g;
    // "5" is refused, the following RETURN stands for 0 and so for TALVORIN, and the last RETURN
    // declines the correction.
    EXPECT_EQ(g.run({"X", "5", "", ""}), 0);
    EXPECT_EQ(g.count(kT9), 1);
    EXPECT_TRUE(g.has(" ***> Neue Datendatei X.TVN für Programm TALVORIN\n"));
}

// ---------------------------------------------------------------- output names

TEST(OutputNames, NumberedNamesTable) {
    struct Case {
        std::vector<std::string> present;
        std::vector<std::string> answers;  // after the base name
        std::vector<std::string> alt;      // names given to DVKTVN_ALT
        // One entry per call of "alt", in order: KORR is 1 for a change of the loads only, KWEX is
        // 1 for a change of the target program.
        std::vector<int> korr, kwex;
        std::string base = "X";
    };
    const std::string b28 = "B" + std::string(27, 'c');
    // The first free number is taken, and X_4 is followed by X_5 in the correction loop. Upper and
    // lower case count as the same name, so x_1.tvn blocks X_1.TVN. A base of 28 characters is cut
    // to 26 to make room for "_1". Numbers are looked up for the target extension alone: X_1.TVN
    // does not block X_1.DVK. In the fourth row the switch happens once, so KWEX is 1 and then 0,
    // while KORR stays 1.
    const std::vector<Case> cases = {
        {{"X.TVN", "X_1.TVN", "X_2.TVN", "X_3.TVN"},
         {"j", "", "j", ""},
         {"X_4.TVN", "X_5.TVN"},
         {0, 0},
         {0, 0}},
        {{"X.TVN", "x_1.tvn"}, {"j", "", ""}, {"X_2.TVN"}, {0}, {0}},
        {{b28 + ".TVN"}, {"j", "", ""}, {b28.substr(0, 26) + "_1.TVN"}, {0}, {0}, b28},
        {{"X.TVN"}, {"j", "j", "j", "j", ""}, {"X_1.DVK", "X_2.DVK"}, {1, 1}, {1, 0}},
        {{"X.TVN", "X_1.DVK"}, {"j", "j", "j", ""}, {"X_2.DVK"}, {1}, {1}},
        {{"X.DVK", "X_1.TVN"}, {"j", "", ""}, {"X_1.DVK"}, {0}, {0}},
    };
    for (const Case& c : cases) {
        Harness h;
        for (const std::string& f : c.present) h.touch(f);
        std::vector<std::string> answers = {c.base};
        answers.insert(answers.end(), c.answers.begin(), c.answers.end());
        EXPECT_EQ(h.run(answers), 0) << c.alt[0];
        EXPECT_EQ(h.written_names("alt"), c.alt);
        std::vector<int> korr, kwex;
        for (const Call& k : h.calls) {
            // The reader and preview calls are left out, so that the entries line up with the
            // names written.
            if (k.routine != "alt") continue;
            korr.push_back(k.KORR);
            kwex.push_back(k.KWEX);
        }
        EXPECT_EQ(korr, c.korr) << c.alt[0];
        EXPECT_EQ(kwex, c.kwex) << c.alt[0];
    }
}

TEST(OutputNames, AllNumberedNamesTaken) {
    Harness h;
    h.touch("X.TVN");
    for (int i = 1; i <= 9; ++i) h.touch("X_" + std::to_string(i) + ".TVN");
    const std::string long29(29, 'L');
    // After the edit and full-correction answers the numbers 1 to 9 are used up and a name is
    // asked for. X_1 exists, the blank is an error here and not the end of the program, and 29
    // characters are too long. Y is accepted, and "j" then asks for its correction.
    EXPECT_EQ(h.run({"X", "j", "", "X_1", "", long29, "Y", "j", ""}), 0);
    const std::string t22 = " NAMEN der AUSGABEDATEI (OHNE Extension .TVN oder .DVK) eingeben\n :>";
    // Shown once, ahead of the first prompt; the later refusals repeat the prompt with their own
    // message.
    EXPECT_EQ(h.count(" ***> Die vorgesehene Erweiterung für den Namen der Ausgabedatei\n"
                      " ***> führt auf einen bereits vorhandenen Dateinamen !!\n"
                      " ***> Diese Datei würde überschrieben !!\n" +
                      t22),
              1);
    EXPECT_TRUE(h.has(t22 + "\n ***> Datei existiert schon und würde überschrieben !!\n" + t22 +
                      "\n ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***\n" + t22 +
                      "\n Der eingegebene Name >" + long29 + "   <\n"));
    EXPECT_TRUE(h.has(" da noch die Extension .TVN oder .DVK angehängt wird.\n" + t22));
    // The typed name becomes the new base, so the correction of Y.TVN is numbered from Y and no
    // longer from X.
    EXPECT_EQ(h.written_names("alt"), (std::vector<std::string>{"Y.TVN", "Y_1.TVN"}));
}

TEST(OutputNames, TypedNameWithAControlCharacterIsRefused) {
    Harness h;
    h.touch("X.TVN");
    for (int i = 1; i <= 9; ++i) h.touch("X_" + std::to_string(i) + ".TVN");
    // The explicit length of 3 keeps the NUL inside the answer. The next answer, Y, is taken at
    // the repeated prompt, and the last one declines the correction.
    EXPECT_EQ(h.run({"X", "j", "", std::string("Y\0Z", 3), "Y", ""}), 0);
    EXPECT_TRUE(h.has(" :>\n Der eingegebene Name >Y?Z" + std::string(29, ' ') +
                      "<\n enthält ein nicht zulässiges Steuerzeichen !!\n"
                      " Es dürfen nur druckbare Zeichen verwendet werden.\n"
                      " NAMEN der AUSGABEDATEI (OHNE Extension .TVN oder .DVK) eingeben\n :>"))
        << h.out();
    EXPECT_EQ(h.written_names("alt"), std::vector<std::string>{"Y.TVN"});
}

TEST(OutputNames, TypedNamesThatNameNoFileAreRefused) {
    // At the output-name prompt too: a name ending in a separator, or holding
    // DEL, is refused and asked again.
    Harness h;
    // With the folder present, the refusal of "sub\" must come from the name itself. At the end it
    // has to be empty still.
    fs::create_directories(h.path("sub"));
    h.touch("X.TVN");
    for (int i = 1; i <= 9; ++i) h.touch("X_" + std::to_string(i) + ".TVN");
    const std::string t22 = " NAMEN der AUSGABEDATEI (OHNE Extension .TVN oder .DVK) eingeben\n :>";
    // Three refusals in a row, each leading back to the same prompt, before Y is accepted.
    EXPECT_EQ(h.run({"X", "j", "", "sub\\", "\\", "Y\x7fZ", "Y", ""}), 0);
    for (const std::string shown : {"sub\\", "\\", "Y?Z"}) {
        EXPECT_TRUE(h.has(" :>\n Der eingegebene Name >" + shown +
                          std::string(32 - shown.size(), ' ') +
                          "<\n enthält ein nicht zulässiges Steuerzeichen !!\n"
                          " Es dürfen nur druckbare Zeichen verwendet werden.\n" +
                          t22))
            << shown << h.out();
    }
    EXPECT_EQ(h.written_names("alt"), std::vector<std::string>{"Y.TVN"});
    EXPECT_TRUE(fs::is_empty(h.path("sub")));
}

TEST(OutputNames, NumberedNamesKeepTheFolderAndTheNameOfTheDataSet) {
    // A numbered name keeps the first 26 characters of the base name. Where that
    // cut takes away the separator of the folder ("<26 f>/q" would become
    // "<26 f>_1.TVN" in the working folder) or everything after it ("<25 g>/qq"
    // would become "<25 g>/_1.TVN", a data set named by its number alone; the
    // same for a blank left after it), the output name is asked for at once,
    // without the message that the numbered names are taken. Where the cut
    // leaves a part of the name, the numbered names carry it.
    const std::string t22 = " NAMEN der AUSGABEDATEI (OHNE Extension .TVN oder .DVK) eingeben\n :>";
    struct Case {
        std::string folder, name;
        std::string written;  // "" : the output name is asked for; Y is typed
    };
    // The lengths place the cut after 26 characters at chosen spots. 26 f lose the separator; 25 g
    // and the separator make 26, with nothing left of the name; 24 h, separator and blank also
    // make 26. With 24 h and "qq" one q survives, and 20 k with "qq" has just 23 characters and is
    // not cut.
    const std::string f26(26, 'f');
    const std::string g25(25, 'g');
    const std::string h24(24, 'h');
    const std::string k20(20, 'k');
    for (const Case& c : {Case{f26, "q", ""}, Case{g25, "qq", ""}, Case{h24, " q", ""},
                          Case{h24, "qq", h24 + "/q_1.TVN"}, Case{k20, "qq", k20 + "/qq_1.TVN"}}) {
        SCOPED_TRACE(c.folder.size());
        SCOPED_TRACE(c.name);
        Harness h;
        fs::create_directories(h.path(c.folder));
        h.touch(c.folder + "/" + c.name + ".TVN");
        if (c.written.empty()) {
            // The answers are edit, full correction, then the output name, which is typed with the
            // folder in front because it is not added for the user.
            EXPECT_EQ(h.run({c.folder + "/" + c.name, "j", "", c.folder + "/Y", ""}), 0);
            // The prompt follows the channel line directly, which shows that no message came
            // between them.
            EXPECT_TRUE(h.has(" auf logischer Kanalnummer 1\n" + t22)) << h.out();
            EXPECT_FALSE(h.has("führt auf einen bereits vorhandenen Dateinamen"));
            EXPECT_EQ(h.written_names("alt"), std::vector<std::string>{c.folder + "/Y.TVN"});
        } else {
            EXPECT_EQ(h.run({c.folder + "/" + c.name, "j", "", ""}), 0);
            EXPECT_EQ(h.written_names("alt"), std::vector<std::string>{c.written});
        }
        // Nothing was written beside the folder, as a name that had lost its separator would have
        // been.
        EXPECT_EQ(h.names(), std::set<std::string>{c.folder});
    }
}

TEST(OutputNames, NewDataSetThenItsCorrection) {
    Harness h;
    // "j" answers the question after the new file is written. The correction starts from that file
    // without a preview and without the questions about loads and target program, hence KORR 0.
    EXPECT_EQ(h.run({"X", "0", "j", ""}), 0);
    EXPECT_EQ(h.routines_called(), (std::vector<std::string>{"neu", "eindat", "alt"}));
    EXPECT_EQ(h.written_names("neu"), std::vector<std::string>{"X.TVN"});
    EXPECT_EQ(h.written_names("alt"), std::vector<std::string>{"X_1.TVN"});
    EXPECT_EQ(h.calls[2].KORR, 0);
}

// ---------------------------------------------------------------- a pass

TEST(Pass, NeinToTheEditQuestion) {
    Harness h;
    h.touch("X.TVN");
    // The first blank declines the edit, the second ends the program at the new name prompt.
    EXPECT_EQ(h.run({"X", "", ""}), 0);
    EXPECT_EQ(h.routines_called(), (std::vector<std::string>{"eindat", "preview"}));
    // Once at the start and once after the declined edit, which begins again from the top.
    EXPECT_EQ(h.count(kBanner), 2);
    EXPECT_EQ(h.names(), std::set<std::string>{"X.TVN"});
}

TEST(Pass, NeinToLoadsOnlyIsAFullCorrection) {
    Harness h;
    h.touch("X.TVN");
    // The question about changing the program is not put when the loads-only question is declined,
    // so the answers are one shorter than for a loads-only run.
    EXPECT_EQ(h.run({"X", "j", "", ""}), 0);
    ASSERT_EQ(h.calls.back().routine, "alt");
    EXPECT_EQ(h.calls.back().KORR, 0);
    EXPECT_EQ(h.calls.back().KWEX, 0);
}

TEST(Pass, NewDataSetRunsWithoutAnInputFile) {
    Harness h;
    // Checked inside the call because the value is back at 1 by the end of the run.
    h.neu_action = [](InputState& s) { EXPECT_LT(s.einaus.NDE, 0); };
    EXPECT_EQ(h.run({"X", "0", ""}), 0);
    EXPECT_EQ(h.calls[0].NDE, -1);
    EXPECT_EQ(h.state().einaus.NDE, 1);
}

TEST(Pass, CorrectionLoopKeepsTheChoicesAndAsksNothing) {
    Harness h;
    h.touch("X.TVN");
    // Loads only with a switch, then twice the correction loop.
    EXPECT_EQ(h.run({"X", "j", "j", "j", "j", "j", ""}), 0);
    // The preview belongs to the first pass alone. In the loop the file just written is read again
    // and passed straight to the editor.
    EXPECT_EQ(h.routines_called(), (std::vector<std::string>{"eindat", "preview", "alt", "eindat",
                                                             "alt", "eindat", "alt"}));
    EXPECT_EQ(h.written_names("alt"), (std::vector<std::string>{"X_1.DVK", "X_2.DVK", "X_3.DVK"}));
    EXPECT_EQ(h.count(" ***> Sollen die Daten der Datei "), 1);
    EXPECT_EQ(h.count(" ***> Sollen NUR DIE BELASTUNGSDATEN geändert \n"), 1);
    EXPECT_EQ(h.count(" ***> Soll das Rechenprogramm gewechselt werden?\n"), 1);
    // Index 4 is the second "alt" call. The loads-only choice is kept, but the switch is not
    // repeated, because X_1.DVK already belongs to the other program.
    EXPECT_EQ(h.calls[4].KORR, 1);
    EXPECT_EQ(h.calls[4].KWEX, 0);
    EXPECT_TRUE(h.has(" *****>> Bearbeitung der Eingabedatei  X_1.DVK\n"));
}

TEST(Pass, EachBaseNameResetsTheControlValues) {
    Harness h;
    h.touch("X.TVN");
    // The driver of the first pass changes the values and then fails.
    int n = 0;
    h.alt_action = [&](InputState& s, const Text<32>&, int& NSUP) {
        // Only the first pass is disturbed, so the second shows what the main routine itself sets
        // up.
        if (++n > 1) return;
        s.steu.KPNR = 7;
        s.steu.STKR = 0.5f;
        s.steu.FKMZ = 0.5f;
        NSUP = 0;
        // Forces the error restart, after which the same base name is typed again.
        s.einaus.KRW = -5;
    };
    // The second pass succeeds, yet the status still reports the failure of the first: an earlier
    // error is not forgotten by a later success.
    EXPECT_EQ(h.run({"X", "j", "", "X", "j", "", ""}), platform::kOutputLost);
    // The failed pass produced no file, so number 1 is free again for the second.
    ASSERT_EQ(h.written_names("alt"), (std::vector<std::string>{"X_1.TVN", "X_1.TVN"}));
    const Call& second = h.calls.back();
    EXPECT_EQ(second.KPNR, 3);
    EXPECT_EQ(second.STKR, 0.0f);
    EXPECT_EQ(second.FKMZ, 0.0f);
    // Unlike the three values above, NSUP is carried over: it enters the first pass as 1, the hook
    // sets it to 0, and the second pass receives that 0.
    EXPECT_EQ(second.NSUP, 0);
    ASSERT_EQ(h.calls[2].routine, "alt");
    EXPECT_EQ(h.calls[2].NSUP, 1);
}

TEST(Pass, AfterAnErrorInTheNewDataSet) {
    Harness h;
    h.touch("Y.TVN");
    int calls = 0;
    h.neu_action = [&](InputState& s) {
        if (++calls == 1) s.einaus.KRW = -5;
    };
    // X fails as a new data set, Y is read and its edit declined, then X is entered again. It
    // still counts as new because the failed attempt left no file.
    EXPECT_EQ(h.run({"X", "0", "Y", "", "X", "0", ""}), platform::kOutputLost);
    ASSERT_EQ(h.routines_called(), (std::vector<std::string>{"neu", "eindat", "preview", "neu"}));
    // Guards against the marker of the failed new data set staying behind: reading Y needs the
    // input channel 1, and the later new data set gets -1 again.
    EXPECT_EQ(h.calls[1].NDE, 1);
    EXPECT_EQ(h.calls[3].NDE, -1);
    for (const Call& c : h.calls) EXPECT_EQ(c.NDA, 5);
    // A line written to NDA by the double appears on the console.
    EXPECT_EQ(h.count(" Zeile auf NDA\n"), 2);
    EXPECT_EQ(h.names(), (std::set<std::string>{"X.TVN", "Y.TVN"}));
}

// ---------------------------------------------------------------- preview

TEST(Preview, MidSectionSizesThePlotAndComesSecond) {
    Harness h;
    h.touch("X.TVN");
    h.eindat_action = [](InputState& s, int& NH, Span1<float> XB, Span1<float> YB, Span1<float> XBA,
                         Span1<float> YBA) {
        NH = 1;
        // Six corners, with no further points in the other two groups, so the size of the plot
        // depends on the section outlines alone.
        s.dims.NB = 6;
        s.dims.NF = 0;
        s.dims.NV = 0;
        // Start section 0.3 wide and 1.0 high, mid section 1.0 wide and 0.3 high,
        // clockwise from the lower left corner, z downwards.
        const float ya[6] = {0.0f, 0.0f, 0.0f, 0.3f, 0.3f, 0.3f};
        const float za[6] = {1.0f, 0.5f, 0.0f, 0.0f, 0.5f, 1.0f};
        const float ym[6] = {0.0f, 0.0f, 0.5f, 1.0f, 1.0f, 0.5f};
        const float zm[6] = {0.3f, 0.0f, 0.0f, 0.0f, 0.3f, 0.3f};
        // The start section goes into XBA and YBA, the mid section into XB and YB. The arrays of
        // the test count from 0 and the spans from 1, hence i - 1.
        for (int i = 1; i <= 6; ++i) {
            XBA(i) = ya[i - 1];
            YBA(i) = za[i - 1];
            XB(i) = ym[i - 1];
            YB(i) = zm[i - 1];
        }
    };
    h.preview_action = [](InputState& s) { (void)s; };
    EXPECT_EQ(h.run({"X", "", ""}), 0);
    ASSERT_EQ(h.previews.size(), 1u);
    const Harness::Preview& p = h.previews[0];
    // Equal sides show that both sections were measured: together they span 1.0 by 1.0, whereas
    // the start section alone is 0.3 by 1.0 and the mid section alone 1.0 by 0.3.
    EXPECT_EQ(p.IPIX, 672);
    EXPECT_EQ(p.IPIY, 672);
    EXPECT_EQ(p.NH, 1);
    // These values identify the sections. z at corner 1 is 1.0 for the start section and 0.3 for
    // the mid section, so exchanged arguments would fail here.
    EXPECT_EQ(p.first_y2, 0.0f);
    EXPECT_EQ(p.first_z1, 1.0f);
    EXPECT_EQ(p.second_y2, 0.0f);
    EXPECT_EQ(p.second_z1, 0.3f);
    EXPECT_EQ(p.ND, 0);
    EXPECT_EQ(p.LDIM, 6);
    EXPECT_EQ(p.NRP, 0);
    EXPECT_NE(p.CTRL_MDI, 0);
    EXPECT_TRUE(p.frame_open);
    // The stem is the full path of the data set without its extension.
    EXPECT_EQ(p.stem, h.path("X").string());
    ASSERT_EQ(h.windows().frames().size(), 1u);
    const auto& frame = h.windows().frames()[0];
    EXPECT_EQ(frame.caption, "Darstellung der Berechnungsergebnisse");
    EXPECT_EQ(frame.x, h.state().mdinit.WINX);
    EXPECT_EQ(frame.width, h.state().mdinit.WINB);
    EXPECT_EQ(frame.height, h.state().mdinit.WINH);
    EXPECT_EQ(p.rows, 50);
    EXPECT_EQ(p.cols, 6);
    EXPECT_EQ(h.state().contrl.CTRL_MDI, 0);
    EXPECT_FALSE(h.windows().frame_open());
}

TEST(Preview, NewDataSetImagesAreNamedAfterTheFileWritten) {
    Harness h;
    std::string stem;
    // Read during the call, when the name for the images must already be set.
    h.neu_action = [&](InputState& s) { stem = s.windows->image_stem(); };
    EXPECT_EQ(h.run({"NEU", "1", ""}), 0);
    EXPECT_EQ(stem, h.path("NEU").string());
}

TEST(Preview, BuffersAreZeroedBeforeTheCall) {
    Harness h;
    h.touch("X.TVN");
    h.touch("Y.TVN");
    // The preview of the first pass leaves values in the buffers.
    h.preview_action = [](InputState&) {};
    // The capture copies the harness double before the assignment replaces it; referring to
    // h.routines.preview inside the body would call the wrapper itself without end. The copy runs
    // first and takes its snapshot before the values below are written.
    h.routines.preview = [&h, inner = h.routines.preview](
                             InputState& s, int NH, int NB, int ND, int NF, int NV, int NTOB,
                             Span1<float> XB, Span1<float> YB, Span1<float> XF, Span1<float> YF,
                             Span1<float> XV, Span1<float> YV, Span1<float> XBM, Span1<float> YBM,
                             Span1<float> XFM, Span1<float> YFM, Span2<double> XDATA,
                             Span2<double> YDATA, int LDIM, int IPLD, int NRP) {
        inner(s, NH, NB, ND, NF, NV, NTOB, XB, YB, XF, YF, XV, YV, XBM, YBM, XFM, YFM, XDATA, YDATA,
              LDIM, IPLD, NRP);
        XDATA(3, 2) = 1.5;
        // The last element of the 50 by 6 buffer, so clearing that stops one row or column short
        // is noticed.
        YDATA(50, 6) = -2.0;
    };
    // Two data sets are shown and declined in one session, so the second preview gets the buffers
    // the first one filled.
    EXPECT_EQ(h.run({"X", "", "Y", "", ""}), 0);
    ASSERT_EQ(h.previews.size(), 2u);
    EXPECT_TRUE(h.previews[0].zero);
    EXPECT_TRUE(h.previews[1].zero);
}

TEST(Preview, PointsPerDataSetTable) {
    struct Case {
        int NB, NF, NV, NTOB;
        float XPL20;
        int IPLDIM;
    };
    // The expected values agree with the largest of NB + 1, NF and NV, joined by XPL(20) when NTOB
    // is not 0. So NB 4 gives 5, and NB 24 gives 25. With NTOB 1 or -1, 11.0 and 11.9 both give
    // 11, the fraction being dropped, and 40.0 is held at 19. NF 30 and NV 50 count without the
    // extra point.
    const std::vector<Case> cases = {{4, 2, 0, 0, 11.0f, 5},   {4, 2, 0, 1, 11.0f, 11},
                                     {4, 2, 0, -1, 11.9f, 11}, {4, 2, 0, 1, 40.0f, 19},
                                     {6, 30, 0, 0, 0.0f, 30},  {4, 0, 50, 0, 0.0f, 50},
                                     {24, 0, 0, 0, 0.0f, 25}};
    for (const Case& c : cases) {
        Harness h;
        h.touch("X.TVN");
        // The row is captured by copy; the hook fills in the dimensions the real reader would take
        // from the file.
        h.eindat_action = [c](InputState& s, int&, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>) {
            s.dims.NB = c.NB;
            s.dims.NF = c.NF;
            s.dims.NV = c.NV;
            s.tbew.NTOB = c.NTOB;
            s.aldi.XPL(20) = c.XPL20;
        };
        EXPECT_EQ(h.run({"X", "", ""}), 0);
        ASSERT_EQ(h.previews.size(), 1u);
        EXPECT_EQ(h.previews[0].IPLD, c.IPLDIM) << c.NB << " " << c.NTOB << " " << c.XPL20;
    }
}

// ---------------------------------------------------------------- error restart and failed opens

TEST(Restart, NewDataSetError) {
    Harness h;
    h.neu_action = [](InputState& s) { s.einaus.KRW = -5; };
    EXPECT_EQ(h.run({"X", "0", ""}), platform::kOutputLost);
    // Fixes the order after an error: the output of the routine, the error text, then the opening
    // text again.
    EXPECT_TRUE(h.has(" ***> Neue Datendatei X.TVN für Programm TALVORIN\n Zeile auf NDA\n" + kT25 +
                      kBanner));
    // KRW and NDE are back at their usual values, so the error of one data set does not spoil the
    // next.
    EXPECT_EQ(h.state().einaus.KRW, 5);
    EXPECT_EQ(h.state().einaus.NDE, 1);
    EXPECT_TRUE(h.names().empty());
}

TEST(Restart, ReaderErrorAtTheFirstReadAndInTheLoop) {
    // The reader fails once on the existing file and once on the file just written. The second
    // case needs the answers for a full correction and a "j" to enter the loop before the final
    // blank.
    for (int failing : {1, 2}) {
        Harness h;
        h.touch("X.TVN");
        int n = 0;
        h.eindat_action = [&](InputState& s, int&, Span1<float>, Span1<float>, Span1<float>,
                              Span1<float>) {
            if (++n == failing) s.einaus.KRW = -5;
        };
        const std::vector<std::string> answers =
            failing == 1 ? std::vector<std::string>{"X", ""}
                         : std::vector<std::string>{"X", "j", "", "j", ""};
        // Errors while reading give this status, while errors of the two writing routines give
        // kOutputLost.
        EXPECT_EQ(h.run(answers), platform::kDataFileRefused);
        EXPECT_EQ(h.count(kT25 + kBanner), 1) << failing;
        // Channel 1 must be closed after the error, because the next data set is read through it.
        EXPECT_FALSE(h.state().units.data(1).is_open());
    }
}

TEST(Restart, UnfinishedFileIsDiscarded) {
    Harness h;
    h.touch("X.TVN");
    int n = 0;
    h.alt_action = [&](InputState& s, const Text<32>& NAMAUS, int&) {
        // In the second pass the hook does nothing, so the harness creates a complete file under
        // the same name.
        if (++n > 1) return;
        // ASSERT_TRUE leaves the enclosing function by a plain return, so it can be used in a hook
        // only because the hook returns void.
        ASSERT_TRUE(s.units.open_new(9, input::on_disk(s, input::trimmed(NAMAUS.str()))));
        s.units.write(9, "Titel");
        s.units.write(9, "         4");
        s.einaus.KRW = -5;
    };
    EXPECT_EQ(h.run({"X", "j", "", "X", "j", "", ""}), platform::kOutputLost);
    EXPECT_TRUE(h.has(kT25 + " ***> Die unvollständige Datei X_1.TVN wird NICHT gespeichert !!\n" +
                      kBanner));
    // The discarded file no longer occupies number 1, so the repeated correction gets X_1.TVN
    // again.
    EXPECT_EQ(h.written_names("alt"), (std::vector<std::string>{"X_1.TVN", "X_1.TVN"}));
    EXPECT_EQ(h.names(), (std::set<std::string>{"X.TVN", "X_1.TVN"}));
}

TEST(Restart, InternalErrorInsideTheDriver) {
    Harness h;
    h.touch("X.TVN");
    h.create_files = false;
    h.alt_action = [&](InputState& s, const Text<32>& NAMAUS, int&) {
        ASSERT_TRUE(s.units.open_new(9, input::on_disk(s, input::trimmed(NAMAUS.str()))));
        s.units.write(9, "Titel");
        // Leaves the hook with channel 9 still open. The main routine catches the exception,
        // prints its text, and then goes through the same discard and restart as for an ordinary
        // error.
        throw InternalError("Index 31 von DE außerhalb 1..30");
    };
    EXPECT_EQ(h.run({"X", "j", "", ""}), platform::kInternalFailure);
    EXPECT_TRUE(h.has(" *** Interner Programmfehler: Index 31 von DE außerhalb 1..30\n" + kT25 +
                      " ***> Die unvollständige Datei X_1.TVN wird NICHT gespeichert !!\n" +
                      kBanner));
    EXPECT_EQ(h.names(), std::set<std::string>{"X.TVN"});
}

TEST(Restart, FailedPreviewGoesBackToTheNamePrompt) {
    Harness h;
    h.touch("X.TVN");
    h.preview_action = [](InputState& s) { s.einaus.KRW = -5; };
    // No edit question is put after the failed preview; the blank already answers the next name
    // prompt.
    EXPECT_EQ(h.run({"X", ""}), 0);
    // A failed preview is treated more mildly than a data error: no error text, no second opening
    // text and exit status 0, but KRW is still set back.
    EXPECT_FALSE(h.has(kT25));
    EXPECT_EQ(h.count(kBanner), 1);
    EXPECT_TRUE(h.has(" für Programm TALVORIN\n" + kT6 + kT26));
    EXPECT_EQ(h.state().einaus.KRW, 5);
}

TEST(Restart, FileThatCannotBeOpened) {
    Harness h;
    // A socket exists but cannot be opened as a file.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string p = h.path("X.TVN").string();
    // Strictly less, so that the terminating NUL fits as well when the path is copied.
    ASSERT_LT(p.size(), sizeof(addr.sun_path));
    std::strcpy(addr.sun_path, p.c_str());
    // Binding is what creates the entry X.TVN in the folder. It is not noted through touch(),
    // since its bytes could not be read back.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    // The status is kept and the socket closed before the checks, so a failing check does not
    // leave the descriptor open.
    const int status = h.run({"X", ""});
    ::close(fd);
    EXPECT_EQ(status, platform::kDataFileRefused);
    const std::string stars = " " + std::string(64, '*');
    // The file name is set flush right in its field: the longer X_1.TVN in the next test has
    // correspondingly fewer blanks before it.
    EXPECT_TRUE(h.has("\n" + stars +
                      "\n ------->  DATEI                             X.TVN nicht gefunden\n" +
                      stars + "\n\n" + kBanner));
    EXPECT_TRUE(h.calls.empty());
}

TEST(Restart, WrittenFileMissingInTheCorrectionLoop) {
    Harness h;
    h.touch("X.TVN");
    h.create_files = false;
    // The editor is called but leaves no file, so "j" sends the correction loop to a file that
    // does not exist. The program then restarts instead of ending, and the last blank ends it.
    EXPECT_EQ(h.run({"X", "j", "", "j", ""}), platform::kDataFileRefused);
    EXPECT_TRUE(h.has(" ------->  DATEI                           X_1.TVN nicht gefunden\n"));
    EXPECT_EQ(h.count(kBanner), 2);
}

// ---------------------------------------------------------------- end of input

TEST(EndOfInput, EveryPointEndsTheProgram) {
    struct Case {
        // Names the question at which the answers run out; it is used in the failure messages.
        std::string what;
        std::vector<std::string> present;
        std::vector<std::string> answers;
        std::set<std::string> after;  // files afterwards besides those present
        bool read_inside_driver = false;
    };
    std::vector<std::string> nine = {"X.TVN"};
    for (int i = 1; i <= 9; ++i) nine.push_back("X_" + std::to_string(i) + ".TVN");
    // Each row stops one answer short of the question it names. For T23 the two typed names exist
    // already, so the prompt is still waiting when the input ends. For T24 the file is complete
    // and stays. The last row has the same answers as T24, but there the input ends while the file
    // is still being written.
    const std::vector<Case> cases = {
        {"before any answer", {}, {}, {}},
        {"T8", {"X.TVN", "X.DVK"}, {"X"}, {}},
        {"T9", {"X.TVN", "X.DVK"}, {"X", "5"}, {}},
        {"T10", {}, {"X"}, {}},
        {"T16", {"X.TVN"}, {"X"}, {}},
        {"T18", {"X.TVN"}, {"X", "j", "j"}, {}},
        {"T23 loop", nine, {"X", "j", "", "X_1", "X_2"}, {}},
        {"T24", {"X.TVN"}, {"X", "j", ""}, {"X_1.TVN"}},
        {"inside the driver", {"X.TVN"}, {"X", "j", ""}, {}, true},
    };
    for (const Case& c : cases) {
        Harness h;
        for (const std::string& f : c.present) h.touch(f);
        if (c.read_inside_driver) {
            h.create_files = false;
            h.alt_action = [](InputState& s, const Text<32>& NAMAUS, int&) {
                ASSERT_TRUE(s.units.open_new(9, input::on_disk(s, input::trimmed(NAMAUS.str()))));
                s.units.write(9, "Titel");
                // Asks for an answer when none is left, as a dialogue inside the real routine
                // would.
                input::answer(s);
            };
        }
        // Running out of input gives 1, in contrast to the 0 of a session ended by a blank answer,
        // although both close with the same text.
        EXPECT_EQ(h.run(c.answers), 1) << c.what;
        EXPECT_TRUE(ends_with(h.out(), kT26)) << c.what;
        EXPECT_EQ(h.err(), kEndLine) << c.what;
        // The files present before plus the complete ones written; an unfinished file would show
        // up as an extra name.
        std::set<std::string> expected(c.present.begin(), c.present.end());
        expected.insert(c.after.begin(), c.after.end());
        EXPECT_EQ(h.names(), expected) << c.what;
        if (c.read_inside_driver) {
            EXPECT_TRUE(
                h.has(" ***> Die unvollständige Datei X_1.TVN wird NICHT gespeichert !!\n" + kT26));
        }
    }
}

// ---------------------------------------------------------------- one whole transcript

TEST(Transcript, LoadsOnlyOfAnExistingFile) {
    Harness h;
    h.touch("X.TVN");
    h.create_files = false;
    // This session has no business with a new data set; an empty function would throw if it were
    // called.
    h.routines.neu = nullptr;
    // Writes and records nothing, so the transcript below consists of the main routine's own text.
    h.routines.alt =
        [](InputState&, float&, int&, Span1<int>, Span1<int>, Span1<float>, Span1<float>,
           Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
           Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, float&,
           Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>, Span1<float>,
           Span1<float>, Span1<float>, Span1<float>, Span1<float>, Text<75>&, Span2<double>,
           Span2<double>, int, const Text<32>&, float&, float&, float&, int&, int&, int, int) {};
    // Edit, loads only, no change of program, no further correction: each question is met once on
    // the way to the end.
    EXPECT_EQ(h.run({"X", "j", "j", "", ""}), 0);
    const std::string yn = " ***> Nur <RETURN> = NEIN  , jedes andere Zeichen = JA :>";
    // Answers are not echoed, so every ":>" is followed directly by the next output. A changed
    // blank or line break anywhere in the dialogue fails this test, including the trailing blanks
    // in the first line and after "geändert".
    const std::string expected =
        "      DIALOG-EINGABEPROGRAMM EIN_DVKTVN - Version 1.0 - 21.12.2023  \n"
        "                >>> FÜR DAS RECHENPROGRAMM DORVEK <<<\n"
        "         (Kippnachweis parallelgurtiger oder satteldachförmiger\n"
        "     gabelgelagerter Einfeldträger aus Stahlbeton-  oder Spannbeton\n"
        "            als Näherungsverfahren nach Theorie II. Ordnung)\n"
        "                                 und\n"
        "               >>> FÜR DAS RECHENPROGRAMM TALVORIN <<<\n"
        "                    (Grenzzustand der Tragfähigkeit,\n"
        "        Verformungszustand und wirklichkeitsnahe Querschnittswerte\n"
        "   für polygonartig begrenzte Querschnitte aus Stahlbeton oder Spannbeton\n"
        "   unter ein- oder zweiachsiger Biegebeanspruchung mit oder ohne Normalkraft)\n"
        "   ==========================================================================\n"
        "\n"
        "   Ausführliche Erläuterungen zu den Eingabeparametern sind beschrieben in:\n"
        "   ---> Allgemeine Angaben und Beschreibung der Eingabedaten\n"
        "        für die Rechenprogramme DORVEK und TALVORIN, Kapitel 3 <---\n"
        "\n"
        "   Es ist zuerst ein Datei-Name einzugeben !!\n"
        "   --> Wenn diese Datei bereits vorhanden ist, werden ihre Daten verwendet,\n"
        "       nach Bedarf korrigiert und anschliessend in einer Datei mit der\n"
        "       Namenserweiterung _1 oder _2 ... _9 neu gespeichert.\n"
        "       Die alte Datei bleibt unverändert erhalten !!\n"
        "   --> Ist diese Datei nicht vorhanden, wird eine neue Datei angelegt und\n"
        "       die erforderliche Datei-Extension .TVN oder .DVK dann noch abgefragt!!\n"
        "  ***> Eine neu erstellte Datendatei kann am Ende\n"
        "  ***> der kompletten Eingabe korrigiert werden !\n"
        " Bei Drücken der RETURN-Taste wird das Programm beendet.\n"
        "\n"
        " Eingabe des DATENDATEI-NAMENS (OHNE Extension .TVN oder .DVK)\n"
        " :>"
        "\n"
        " Bearbeitung der Daten der vorhandenen Datei X.TVN\n"
        " für Programm TALVORIN\n"
        "\n"
        " ***> Sollen die Daten der Datei X.TVN\n"
        "      (nebenstehender Querschnitts) bearbeitet werden ?\n" +
        yn +
        "\n"
        " ***> Sollen NUR DIE BELASTUNGSDATEN geändert \n"
        "      und alle anderen Querschnittsdaten beibehalten werden?\n" +
        yn +
        "\n"
        " ***> Soll das Rechenprogramm gewechselt werden?\n" +
        yn +
        "\n"
        " *****>> Bearbeitung der Eingabedatei  X.TVN\n"
        "         auf logischer Kanalnummer 1\n"
        "\n"
        " ***> Soll die soeben neu erstellte Datendatei X_1.TVN\n"
        "      korrigiert werden ?\n" +
        yn +
        "\n"
        "                         ***** Ende des Programms *****\n"
        "\n";
    EXPECT_EQ(h.out(), expected);
    // Counts the first line without its line break, with the two trailing blanks included.
    EXPECT_EQ(h.out().substr(0, h.out().find('\n')).size(), 68u);
}

}  // namespace
