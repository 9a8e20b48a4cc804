// A data set made in ein_dvktvn's dialogue and corrected at once without a
// change: the correction writes the next numbered file with the same bytes.
// The new data set is the T beam C30/37 with twelve bars whose answers ship
// as examples/TBEAM_answers.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/e2e/input_program_harness.hpp"

namespace {

// The answers of the T beam's new data set, one a line, as shipped for users;
// the last one declines the correction of the file just written.
Lines tbeam_answers() {
    std::ifstream f(fs::path(TEST_DATA_DIR) / ".." / ".." / "examples" / "TBEAM_answers.txt");
    Lines a;
    for (std::string l; std::getline(f, l);) a.push_back(l);
    return a;
}

TEST(CorrectionRoundTrip, CorrectionThatChangesNothingWritesTheSameFile) {
    Lines answers = tbeam_answers();
    ASSERT_EQ(answers.size(), 49u);
    ASSERT_EQ(answers.back(), "");
    // The file just written is corrected at once.
    answers.back() = "j";
    const Lines correction = {
        "",           // the data of the overview not corrected
        "",           // LWGS kept
        "",           // the outline not corrected
        "j",          // the reinforcement kept (an empty answer drops it)
        "",           // the bars not corrected
        "",           // class C30/37 kept
        "",           // no change of standard
        "",  "", "",  // material editor: safety concept, correction, partial factors
        "",           // the steel groups kept
        "",           // no torsion reinforcement entered
        "",           // iteration limits kept
        "",           // the load case of the file kept
        "",           // no further load case
        "",           // no further correction: the end
    };
    answers.insert(answers.end(), correction.begin(), correction.end());

    InputProgramRun r;
    EXPECT_EQ(r.run(answers), 0) << r.out();
    EXPECT_EQ(r.err(), "");
    EXPECT_EQ(r.data_files(), (std::set<std::string>{"TBEAM.TVN", "TBEAM_1.TVN"}));
    const std::string first = r.bytes("TBEAM.TVN");
    // The T beam's file: title, control line, two outline lines, the class,
    // two empty records, six bar lines, one empty record, the steel group, two
    // empty records and the load case.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 18);
    EXPECT_EQ(r.bytes("TBEAM_1.TVN"), first);

    // The answers met the questions they were meant for: the reinforcement
    // kept, the steel group shown for correction, the torsion reinforcement
    // offered, and the new file offered for correction at the end.
    const std::string o = r.out();
    const std::size_t start = o.find(" ***> Soll die soeben neu erstellte Datendatei TBEAM.TVN");
    ASSERT_NE(start, std::string::npos) << o;
    const std::size_t kept = o.find(" Die vorhandenen BEWEHRUNGEN können", start);
    const std::size_t bars = o.find(" ***> Soll die nebenstehende SCHLAFFE BEWEHRUNG");
    const std::size_t steel =
        o.find(" Sollen die vorstehenden Werkstoff-Daten korrigiert werden ?");
    const std::size_t torsion = o.find(" Es ist keine Torsionsbewehrung vorhanden (NTOB=0)");
    const std::size_t again = o.find(" ***> Soll die soeben neu erstellte Datendatei TBEAM_1.TVN");
    EXPECT_LT(kept, bars);
    EXPECT_LT(bars, steel);
    EXPECT_LT(steel, torsion);
    EXPECT_LT(torsion, again);
    EXPECT_NE(again, std::string::npos) << o;
    // The steel group is kept, not entered anew.
    EXPECT_EQ(o.find(" Werkstoffeigenschaften der Bewehrung für", start), std::string::npos);
}

}  // namespace
