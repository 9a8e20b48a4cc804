// The data file as the contract between the programs: what ein_dvktvn writes,
// talvorin reads without a faulty line and computes without Inf or NaN; what
// talvorin refuses is never written, and nothing typed is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/contract_harness.hpp"

namespace {

using namespace contract;

const fs::path kData = fs::path(TEST_DATA_DIR);

// The answers of the T beam's new data set, as shipped for users.
Lines tbeam_answers() {
    return lines_of(kData / ".." / ".." / "examples" / "TBEAM_answers.txt");
}

// Answers `inserted` (in turn) to the questions that contain `trigger`, in
// place of the script's answer when `replaces` (the script skips one answer).
struct Rule {
    std::string trigger;
    Lines inserted;
    bool replaces = false;
};

Chooser scripted_with(const Lines& script, std::vector<Rule> rules) {
    auto next = std::make_shared<std::size_t>(0);
    auto state = std::make_shared<std::vector<std::size_t>>(rules.size(), 0);
    return [=](const std::string& q) -> std::optional<std::string> {
        for (std::size_t k = 0; k < rules.size(); ++k) {
            std::size_t& used = (*state)[k];
            const Rule& r = rules[k];
            if (used > 0 && used < r.inserted.size()) return r.inserted[used++];
            if (used == 0 && contains(q, r.trigger.c_str())) {
                if (r.replaces && *next < script.size()) ++*next;
                return r.inserted[used++];
            }
        }
        if (*next < script.size()) return script[(*next)++];
        return std::string();
    };
}

int count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1))
        ++n;
    return n;
}

// ------------------------------------------------------------ the numbered cases

// tests/data/rect_no_reinforcement.TVN: a rectangle without bars or tendons, as
// ein_dvktvn writes it.
const char* const kRect = "rect_no_reinforcement.TVN";

TEST(DataContract, ReinforcementAddedToASectionWithoutGetsItsSteelEntered) {
    // Two bars planned, the reinforcement kept, one layer of 2 d20 plus corner
    // bars: six bars, whose steel group is entered as in a new data set.
    Folder f("bars");
    f.put(kData / kRect, "RECT.TVN");
    Lines a = {"RECT", "j", "",  "j", "",     "",    "2",  "",     "",  "",
               "j",    "",  "1", "2", "0.05", "0.2", "20", "0.04", "16"};
    a.resize(a.size() + 60, "");
    const InputRun r = run_input(f.dir(), scripted(a), 200);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(contains(r.out, " Werkstoffeigenschaften der Bewehrung für  6 Stäbe")) << r.out;
    const Lines file = lines_of(f.dir() / "RECT_1.TVN");
    ASSERT_GE(file.size(), 11u) << r.out;
    EXPECT_EQ(file[1].substr(0, 20), "         4         6");
    EXPECT_EQ(file[10], " 2.000E+08 5.000E+05 5.250E+05");
    EXPECT_EQ(contract_breaches(f.dir(), {"RECT.TVN"}), "");
}

TEST(DataContract, TendonsAddedAreReconciledWithThePlannedCount) {
    // Two bars and two tendons planned; the tendons as one layer 0.1 m above
    // the bottom, 0.1 m apart, 1.0 cm2 and 100 kN each; their steel entered.
    Folder f("tendons");
    f.put(kData / kRect, "RECT.TVN");
    Lines a = {"RECT", "j",  "", "j", "",  "",    "2",    "2",   "",
               "",     "j",  "", "j", "1", "2",   "0.05", "0.2", "20",
               "0.04", "16", "", "",  "1", "0.1", "0.1",  "1.0", "100"};
    const Chooser c = scripted_with(
        a, {{"0,1%Dehngrenze und Zugfestigkeit (Ep;fp0,1k;fpk)", {"1.95E8,1.5E6,1.77E6"}, false}});
    const InputRun r = run_input(f.dir(), c, 300);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(contains(r.out, "ist größer als die vorgegebene Gesamtanzahl"));
    const Lines file = lines_of(f.dir() / "RECT_1.TVN");
    ASSERT_GE(file.size(), 14u) << r.out;
    EXPECT_EQ(file[1].substr(0, 30), "         4         6         2");
    EXPECT_EQ(file[11],
              "   -0.0500    0.7000     1.000   100.000    0.0500    0.7000     1.000   100.000");
    EXPECT_EQ(file[13], " 1.950E+08 1.500E+06 1.770E+06");
    EXPECT_EQ(contract_breaches(f.dir(), {"RECT.TVN"}), "");

    // Three planned, two generated: the question names the planned three.
    Folder g("tendons3");
    g.put(kData / kRect, "RECT.TVN");
    // Two layers of one tendon each, kept although the sum is short of three.
    Lines b = {"RECT", "j", "",  "j",    "", "",    "",    "3", "",    "",
               "j",    "",  "2", "1,1,", "", "0.1", "0.1", "",  "1.0", "100"};
    const InputRun s = run_input(g.dir(), scripted(b), 40);
    EXPECT_TRUE(contains(s.out, " ist kleiner als die vorgegebene neue Gesamtanzahl (= 3)."))
        << s.out;
}

TEST(DataContract, KeepingNoBarsAsksForNone) {
    Folder f("nobars");
    f.put(kData / kRect, "RECT.TVN");
    Lines a = {"RECT", "j", "", "j"};
    a.resize(a.size() + 40, "");
    const InputRun r = run_input(f.dir(), scripted(a), 200);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(contains(r.out, "unteren Querschnittsrand"));
    EXPECT_FALSE(contains(r.out, " >>>>> Korrektur der SCHLAFFEN BEWEHRUNG <<<<<"));
    EXPECT_EQ(bytes_of(f.dir() / "RECT_1.TVN"), bytes_of(kData / kRect));
}

TEST(DataContract, ValuesThatCannotBeComputedAreRefusedWhereTyped) {
    const std::string standard = " ***> Fehlerhafte Eingabe - Bitte neu eingeben !! <***";
    struct Case {
        const char* what;
        Rule rule;
        int refusals;
    };
    const std::vector<Case> cases = {
        {"angle tolerance", {"ITERATIONSSCHRANKEN", {"j", "1E38", "", ""}, true}, 1},
        {"Mz", {"Biegemoment Mz um z-Achse", {"-1E38"}, false}, 1},
        {"bar diameter",
         {"Durchmesser der Bewehrungsstäbe in [mm] eingeben =>:", {"-1E38"}, false},
         1},
        {"cover", {"Abstand der 1. Lage vom unteren Querschnittsrand", {"1E38"}, false}, 1},
        {"modulus choice", {"als Ecm genommen", {"-500"}, false}, 1},
        {"creep", {"effektiven Kriechzahl", {"50"}, false}, 1},
        {"a value beyond single precision", {"Biegemoment My um y-Achse", {"1E39"}, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f("typed");
        const InputRun r = run_input(f.dir(), scripted_with(tbeam_answers(), {c.rule}), 200);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(count(r.out, standard), c.refusals) << r.out;
        EXPECT_EQ(f.names().count("TBEAM.TVN"), 1u) << r.out;
        EXPECT_EQ(contract_breaches(f.dir(), {}), "");
    }

    // Under DIN 1045-1 (standard 0): alfa_E and the modulus choice.
    Lines din = tbeam_answers();
    const auto k = std::find(din.begin(), din.end(), "3037");
    ASSERT_NE(k, din.end());
    *(k + 1) = "0";
    for (const Rule& rule : {Rule{"alfa,E gleich eins gesetzt", {"-0.5"}, false},
                             Rule{"als Ec0m genommen", {"-500"}, false}}) {
        SCOPED_TRACE(rule.inserted.front());
        Folder f("din0");
        const InputRun r = run_input(f.dir(), scripted_with(din, {rule}), 200);
        EXPECT_EQ(count(r.out, standard), 1) << r.out;
        EXPECT_EQ(f.names().count("TBEAM.TVN"), 1u) << r.out;
        EXPECT_EQ(contract_breaches(f.dir(), {}), "");
    }
}

TEST(DataContract, RefusedFilesAreReadAndNeverWrittenOnUnchanged) {
    // Files talvorin refuses: the reader takes them for correction and shows
    // talvorin's message once; a correction that changes nothing is refused
    // again before writing (or has a value without a form in its field) and
    // goes back to the correction; nothing is written, no value turns into a default.
    struct Case {
        const char* file;
        bool unfit;  // a value without a form in its field
    };
    const std::vector<Case> cases = {
        {"overflow_alpha.TVN", false},       {"overflow_angle_limit.TVN", false},
        {"overflow_special_fcm.TVN", false}, {"overflow_safety_factor.TVN", false},
        {"overflow_alfa_e.TVN", true},       {"overflow_fcm_factor.TVN", true},
        {"creep_out_of_range.TVN", true},
    };
    const std::string refusal = " ***> Das Rechenprogramm TALVORIN meldet zu diesen Daten:";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Folder f("refused");
        f.put(kData / "damaged" / c.file, "X.TVN");
        const InputRun r = run_input(f.dir(), change_nothing("X", 0), 400);
        EXPECT_EQ(f.names().count("X_1.TVN"), 0u) << r.out;
        const std::size_t read = r.out.find(refusal);
        ASSERT_NE(read, std::string::npos) << r.out;
        // Once after reading, before the question whether the file is edited.
        EXPECT_LT(read, r.out.find(" ***> Sollen die Daten der Datei X.TVN"));
        const std::size_t second = r.out.find(refusal, read + 1);
        if (c.unfit) {
            EXPECT_TRUE(
                contains(r.out, " Zahlenwert passt nicht in sein Feld der neuen Ausgabedatei"));
        } else {
            EXPECT_NE(second, std::string::npos) << r.out;
            EXPECT_TRUE(contains(r.out, " ***> Die Datei wird NICHT gespeichert !!"));
        }
        EXPECT_FALSE(contains(r.out, " Es kann NICHT abgespeichert werden !!!"));
        // Back in the correction of the same data set: the overview again.
        EXPECT_GE(count(r.out, " Vorhandene Überschriftszeile-Projektbeschreibung:"), 2);
    }
}

TEST(DataContract, ClassOfTheOldStandardInMpHasThreeColumns) {
    Folder f("b350");
    f.put(kData / "mat_old_b35.TVN", "X.TVN");
    const InputRun r = run_input(f.dir(), change_nothing("X", 0), 200);
    EXPECT_TRUE(contains(r.out, " ***> für Betonfestigkeitsklasse B350\n")) << r.out;
    EXPECT_FALSE(contains(r.out, "B**"));
    // The class and the force unit as read.
    const Lines file = lines_of(f.dir() / "X_1.TVN");
    ASSERT_GE(file.size(), 4u) << r.out;
    EXPECT_EQ(file[3].substr(0, 12), "      350. 0");
    EXPECT_EQ(file[1].substr(0, 50), "         4         2         0         0    0    0");
}

TEST(DataContract, ANameUnderWhichAFolderExistsIsNotFree) {
    // A folder named like the first numbered file: the correction goes to _2.
    Folder f("folder");
    f.put(kData / "rect_30_50.TVN", "X.TVN");
    fs::create_directories(f.dir() / "X_1.TVN");
    const InputRun r = run_input(f.dir(), change_nothing("X", 0), 200);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::is_directory(f.dir() / "X_1.TVN"));
    EXPECT_EQ(bytes_of(f.dir() / "X_2.TVN"), bytes_of(kData / "rect_30_50.TVN")) << r.out;
}

// ------------------------------------------------------------ round trip

// The report of a data file under the name X in a folder of its own.
std::string report_of(const fs::path& file) {
    Folder g("report");
    g.put(file, "X.TVN");
    return run_analysis(g.dir(), "X").report;
}

TEST(DataContract, ChangeNothingCorrectionsRoundTrip) {
    // Every data file of tests/data: one "change nothing" correction gives a
    // file whose report equals that of the file read (one clock for both), a
    // second gives the same bytes. A file talvorin refuses is never written.
    int rewritten = 0;
    for (const auto& e : fs::directory_iterator(kData)) {
        if (e.path().extension() != ".TVN") continue;
        const std::string name = e.path().filename().string();
        SCOPED_TRACE(name);
        Folder f("roundtrip");
        f.put(e.path(), "X.TVN");
        const bool accepted = check_data_file(lines_of(e.path()), 0).accepted;
        const InputRun r = run_input(f.dir(), change_nothing("X", 1), 600);
        // A file the input program cannot hold (a member shape other than 0 or 1).
        if (contains(r.out, " ***> Datenfehler in Eingabe <***")) continue;
        // An older file without the loss factor its creep needs: the value must be typed.
        if (contains(r.out, " Berücksichtigten Spannkraftverlust eingeben.")) {
            EXPECT_EQ(f.names().count("X_1.TVN"), 0u);
            continue;
        }
        if (!accepted) {
            EXPECT_EQ(f.names().count("X_1.TVN"), 0u);
            EXPECT_TRUE(
                contains(r.out, " ***> Das Rechenprogramm TALVORIN meldet zu diesen Daten:"));
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.out;
        ASSERT_TRUE(fs::exists(f.dir() / "X_1.TVN")) << r.out;
        ASSERT_TRUE(fs::exists(f.dir() / "X_2.TVN")) << r.out;
        EXPECT_TRUE(report_of(f.dir() / "X_1.TVN") == report_of(e.path()))
            << "the report of the rewritten file differs";
        EXPECT_EQ(bytes_of(f.dir() / "X_2.TVN"), bytes_of(f.dir() / "X_1.TVN"));
        ++rewritten;
    }
    EXPECT_GE(rewritten, 10);
}

// ------------------------------------------------------------ the property

// Names and titles with control bytes: a NUL, an escape sequence, a bell and
// other bytes below the blank. A name is refused and asked again, so the value
// goes before the answer; a title is taken, so the bytes go into the answer.
Chooser with_control_bytes(Chooser inner, unsigned seed, std::shared_ptr<int> count) {
    static const Lines texts = {std::string("a\0b", 3), "\x1b[2J", "X\x01", "\x07Y\x1f",
                                std::string("\0", 1)};
    auto rng = std::make_shared<std::mt19937>(seed);
    auto pending = std::make_shared<bool>(false);
    return [=](const std::string& q) -> std::optional<std::string> {
        std::uniform_real_distribution<double> coin(0.0, 1.0);
        std::uniform_int_distribution<std::size_t> pick(0, texts.size() - 1);
        const bool name = contains(q, "DATENDATEI-NAMENS") || contains(q, "NAMEN der AUSGABEDATEI");
        if (name && !*pending && coin(*rng) < 0.3) {
            *pending = true;
            ++*count;
            return texts[pick(*rng)];
        }
        *pending = false;
        std::optional<std::string> a = inner(q);
        if (a && contains(q, "Überschriftszeile mit maximal 75") && coin(*rng) < 0.5) {
            ++*count;
            return texts[pick(*rng)] + *a;
        }
        return a;
    };
}

// A file in the folder that is no data file the dialogue named: a file made
// under a name cut at a control byte, or one the dialogue never reported.
std::string unreported_files(const Folder& f, const std::set<std::string>& before,
                             const std::string& console) {
    std::string why;
    for (const std::string& n : f.names()) {
        if (before.count(n)) continue;
        const bool data =
            n.size() > 4 && (n.substr(n.size() - 4) == ".TVN" || n.substr(n.size() - 4) == ".DVK");
        const bool control = std::any_of(
            n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        if (!data || control || !contains(console, n.c_str())) why += "file " + n + " left\n";
    }
    return why;
}

// Dialogues with values put before the answers of numeric questions, and names
// and titles with control bytes: new data sets of the T beam and "change
// nothing" corrections of every fixture. Each
// runs in a child process with a time limit. TALVORIN_CONTRACT_RUNS sets the
// number (default 300); TALVORIN_CONTRACT_SEED the first seed. The runs are
// shared by three tests, each taking its third of them in order, so that they run
// side by side.
constexpr int kContractShards = 3;

class DisturbedDialogues : public testing::TestWithParam<int> {};

TEST_P(DisturbedDialogues, WriteOnlyComputableFiles) {
    const char* runs_env = std::getenv("TALVORIN_CONTRACT_RUNS");
    const char* seed_env = std::getenv("TALVORIN_CONTRACT_SEED");
    const int runs = runs_env ? std::atoi(runs_env) : 300;
    const unsigned first = seed_env ? static_cast<unsigned>(std::atol(seed_env)) : 4511u;
    const int from = runs * GetParam() / kContractShards;
    const int to = runs * (GetParam() + 1) / kContractShards;

    std::vector<fs::path> fixtures;
    for (const char* folder : {"", "damaged"}) {
        for (const auto& e : fs::directory_iterator(kData / folder)) {
            if (e.path().extension() == ".TVN") fixtures.push_back(e.path());
        }
    }
    std::sort(fixtures.begin(), fixtures.end());
    const Lines tbeam = tbeam_answers();

    int failures = 0;
    int written = 0;
    int inserted = 0;
    int controls = 0;  // names and titles with control bytes
    for (int k = from; k < to; ++k) {
        const unsigned seed = first + static_cast<unsigned>(k);
        // Every third run a new data set, else a correction of a fixture.
        const bool fresh = k % 3 == 0;
        const fs::path fixture = fixtures[static_cast<std::size_t>(k / 3) % fixtures.size()];
        const std::string what = "seed " + std::to_string(seed) +
                                 (fresh ? " T beam" : " " + fixture.filename().string());
        const std::string outcome = in_child(
            [&]() -> std::string {
                Folder f("property");
                std::set<std::string> before;
                auto disturb = std::make_shared<Disturber>(seed, 0.3);
                Chooser c;
                if (fresh) {
                    c = scripted(tbeam, disturb);
                } else {
                    f.put(fixture, "X.TVN");
                    before.insert("X.TVN");
                    c = change_nothing("X", 1, disturb);
                }
                auto control = std::make_shared<int>(0);
                c = with_control_bytes(c, seed, control);
                const InputRun r = run_input(f.dir(), c, 700);
                const std::string left = unreported_files(f, before, r.out);
                int files = 0;
                for (const std::string& n : f.names()) {
                    const bool data = n.size() > 4 && (n.substr(n.size() - 4) == ".TVN" ||
                                                       n.substr(n.size() - 4) == ".DVK");
                    if (data && !before.count(n)) ++files;
                }
                return "#" + std::to_string(files) + " " + std::to_string(disturb->inserted()) +
                       " " + std::to_string(*control) + "\n" + left +
                       contract_breaches(f.dir(), before);
            },
            30);
        std::string why = outcome;
        if (why.rfind("#", 0) == 0) {
            const std::size_t nl = why.find('\n');
            std::istringstream counts(why.substr(1, nl - 1));
            int files = 0, values = 0, texts = 0;
            counts >> files >> values >> texts;
            written += files;
            inserted += values;
            controls += texts;
            why.erase(0, nl + 1);
        }
        if (!why.empty()) {
            ++failures;
            ADD_FAILURE() << what << ":\n" << why;
        }
    }
    EXPECT_EQ(failures, 0);
    // Most dialogues end in a file written, so the contract is tested on files.
    const int n = to - from;
    EXPECT_GE(written, n / 2);
    EXPECT_GE(inserted, n);
    EXPECT_GE(controls, n / 4);
    std::cout << "[ dialogues run: " << n << ", values inserted: " << inserted
              << ", names and titles with control bytes: " << controls
              << ", data files written: " << written << " ]\n";
}

INSTANTIATE_TEST_SUITE_P(DataContract, DisturbedDialogues, testing::Range(0, kContractShards));

// New data sets of the T beam with the outline typed corner by corner, and
// coordinates put before the answers of the coordinate prompts (corners, bars,
// tendons): far beyond the section (1E19), a bar of diameter 0, and a corner
// that makes sides of the T cross. Each runs in a child process with a time
// limit; the contract holds for every file written.
TEST(DataContract, DisturbedCoordinatesWriteOnlyComputableFiles) {
    Lines script = tbeam_answers();
    ASSERT_GE(script.size(), 17u);
    ASSERT_EQ(script[12], "1.0");  // the T beam's dimensions, replaced by its corners
    const Lines corners = {"j",     "-0.15,0.8", "-0.15,0.15", "-0.5,0.15", "-0.5,0",
                           "0.5,0", "0.5,0.15",  "0.15,0.15",  "0.15,0.8"};
    script.erase(script.begin() + 11, script.begin() + 17);
    script.insert(script.begin() + 11, corners.begin(), corners.end());
    const Lines values = {"1E19,0.5", "-1E19,0.5", "0.5,-1E19", "0.1,0.2,0", "0.6,0.9"};

    int failures = 0;
    int inserted = 0;
    int written = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const std::string outcome = in_child(
            [&]() -> std::string {
                Folder f("coordinates");
                auto rng = std::make_shared<std::mt19937>(seed);
                auto count = std::make_shared<int>(0);
                auto next = std::make_shared<std::size_t>(0);
                // The answer an inserted value replaced, given when it is refused.
                auto held = std::make_shared<std::optional<std::string>>();
                const Chooser c = [&, rng, count, next,
                                   held](const std::string& q) -> std::optional<std::string> {
                    if (held->has_value()) {
                        const std::optional<std::string> a = *held;
                        held->reset();
                        if (refused(q)) return a;
                    }
                    // A refused outline is typed again from its first corner.
                    if (contains(q, "PUNKTFOLGE MUSS")) *next = 12;
                    const bool coordinates = contains(q, "y,z") && numeric_prompt(q);
                    if (coordinates && *next < script.size() &&
                        std::uniform_int_distribution<int>(0, 2)(*rng) == 0) {
                        ++*count;
                        *held = script[(*next)++];
                        return values[std::uniform_int_distribution<std::size_t>(
                            0, values.size() - 1)(*rng)];
                    }
                    if (*next < script.size()) return script[(*next)++];
                    return std::string();
                };
                run_input(f.dir(), c, 700);
                const int files = static_cast<int>(f.names().count("TBEAM.TVN"));
                return "#" + std::to_string(*count) + " " + std::to_string(files) + "\n" +
                       contract_breaches(f.dir(), {});
            },
            30);
        std::string why = outcome;
        if (why.rfind("#", 0) == 0) {
            const std::size_t nl = why.find('\n');
            std::istringstream counts(why.substr(1, nl - 1));
            int values = 0, files = 0;
            counts >> values >> files;
            inserted += values;
            written += files;
            why.erase(0, nl + 1);
        }
        if (!why.empty()) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ":\n" << why;
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GE(inserted, 30);
    EXPECT_GE(written, 10);
}

}  // namespace
