// Correction of existing tendons.
#include "input/geometry/tendon_correction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_run.hpp"
#include "input/core/section_arrays.hpp"
#include "platform/units.hpp"

namespace {

using geometry_test::Script;

// NV tendons i at (0.1 i, 0.5 + 0.01 i) with area i cm2 and force 100 i kN.
struct Tendons {
    // Holds the scripted answers and the captured output, and also the input state s that KOORVB
    // works on.
    Script r;
    input::SectionArrays a;
    // Work array handed to KOORVB. It is filled with 9 beforehand so that the deletion test can
    // tell which entries were reset.
    Arr1<float, 50> DUMMY{"DUMMY"};
    int NEUN;
    // NV is the number of tendons present before the call and NEUN_ the new number wanted. Their
    // relation selects the branch of KOORVB: equal corrects, larger adds, smaller deletes.
    Tendons(int NV, int NEUN_, std::vector<std::string> answers)
        : r(std::move(answers)), NEUN(NEUN_) {
        for (int i = 1; i <= NV; ++i) set(i, i);
        DUMMY.fill(9.0f);
        r.s.dims.NV = NV;
        r.s.einh.KEH = 2;
        r.s.einh.NDK = "kN";
    }
    // Writes the values of pattern i into place I. Keeping the two apart lets a test recognise a
    // tendon after it has moved to another place.
    void set(int I, int i) {
        a.XV(I) = 0.1f * float(i);
        a.YV(I) = 0.5f + 0.01f * float(i);
        a.FV(I) = float(i);
        a.ZV(I) = 100.0f * float(i);
    }
    // Returns true if KOORVB came back by itself and false if it asked for more input than the
    // script holds. A false result therefore shows that a further question was reached.
    bool run(int NSUP) {
        try {
            KOORVB(r.s, NSUP, 0, NEUN, a.XV, a.YV, a.FV, a.ZV, DUMMY.span());
        } catch (const platform::ConsoleEnd&) {
            return false;
        }
        return true;
    }
    // Place k + 1 must hold the pattern kept[k]; {2, 4} means that old tendon 2 is now first and
    // old tendon 4 second. Exact comparison works because the values are formed by the same float
    // products as in set().
    void expect(const std::vector<int>& kept) const {
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const int I = static_cast<int>(k) + 1;
            const float i = float(kept[k]);
            SCOPED_TRACE("tendon " + std::to_string(I));
            EXPECT_EQ(a.XV(I), 0.1f * i);
            EXPECT_EQ(a.YV(I), 0.5f + 0.01f * i);
            EXPECT_EQ(a.FV(I), i);
            EXPECT_EQ(a.ZV(I), 100.0f * i);
        }
    }
};

const std::string kHeading = " KOORDINATEN,QUERSCHNITTE UND VORSPANNKRÄFTE DER SPANNBEWEHRUNG";
const std::string kEcho =
    " vorhandene Koordinaten,Querschnitte und Vorspannkräfte der SPANNBEWEHRUNG";

// With equal counts the present tendons are listed and the point-wise correction starts. The
// negative number ends it at once, so nothing may change.
TEST(ExistingTendons, SameCountCorrectsPointWise) {
    Tendons t(4, 4, {"-1"});
    ASSERT_TRUE(t.run(1));
    EXPECT_TRUE(t.r.all_read());
    EXPECT_TRUE(t.r.has(kEcho));
    EXPECT_TRUE(
        t.r.has("  bei negativer Eingabe erfolgt keine Korrektur) - Bewehrungsstabnummer :>-1"));
    t.expect({1, 2, 3, 4});
    EXPECT_EQ(t.r.s.dims.NV, 4);
}

// Only the tendons beyond the old count are asked for, here numbers 5 and 6. The listing is
// expected twice in the output.
TEST(ExistingTendons, AddedTendonsAtTheEnd) {
    Tendons t(4, 6, {"0.5,0.55,5,500", "0.6,0.56,6,600"});
    ASSERT_TRUE(t.run(1));
    EXPECT_TRUE(t.r.all_read());
    EXPECT_TRUE(t.r.has_block({"", " Die neue Anzahl der Spannlitzen bzw. -drähte (= 6)",
                               " ist größer als die alte Anzahl (= 4).",
                               " Es kommen somit  2 Spannlitzen .bzw. -drähte hinzu,",
                               " die nachfolgend eingegeben werden müssen.",
                               " ***> Es gilt das vorhandene Koordinatensystem. <***", ""}));
    EXPECT_TRUE(t.r.has(" Nr.  5  y,z,Az,Pv in [m , cm**2, kN] :>0.5,0.55,5,500"));
    EXPECT_TRUE(t.r.has(" Nr.  6  y,z,Az,Pv in [m , cm**2, kN] :>0.6,0.56,6,600"));
    t.expect({1, 2, 3, 4});
    EXPECT_EQ(t.a.ZV(6), 600.0f);
    EXPECT_EQ(t.r.count(kEcho), 2);
    // Adding leaves the stored count at 4 and the new number stays in NEUN, unlike deletion, where
    // dims.NV itself becomes the new count.
    EXPECT_EQ(t.r.s.dims.NV, 4);
    EXPECT_EQ(t.NEUN, 6);
}

// Four tendons are reduced to two. The answer "1,3" names the ones to remove, and the rest close
// up to places 1 and 2; the answer "0" removes from the end and keeps 1 and 2.
TEST(ExistingTendons, DeletionByNumbersOrOfTheLast) {
    const struct {
        std::string answer;
        std::vector<int> kept;
    } rows[] = {{"1,3", {2, 4}}, {"0", {1, 2}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        Tendons t(4, 2, {row.answer});
        ASSERT_TRUE(t.run(1));
        EXPECT_TRUE(t.r.all_read());
        t.expect(row.kept);
        EXPECT_EQ(t.r.s.dims.NV, 2);
        EXPECT_TRUE(t.r.has_block(
            {"", " Korrektur der vorgespannten Bewehrung abgeschlossen - neue Anzahl ist  2"}));
        // The work array is cleared over the old count of 4, not the new count of 2, and the entry
        // after that stays untouched.
        for (int I = 1; I <= 4; ++I) EXPECT_EQ(t.DUMMY(I), 0.0f) << I;
        EXPECT_EQ(t.DUMMY(5), 9.0f);
    }
}

// The largest deletion the arrays of 50 allow. The numbers 2 to 50 with their commas make one
// answer of 8 * 2 + 41 * 3 = 139 characters, which must be read in full.
TEST(ExistingTendons, DeletionOfFortyNineTendons) {
    std::string list;
    for (int i = 2; i <= 50; ++i) list += std::to_string(i) + ",";
    Tendons t(50, 1, {list});
    ASSERT_TRUE(t.run(1));
    EXPECT_TRUE(t.r.all_read());
    t.expect({1});
    EXPECT_EQ(t.r.s.dims.NV, 1);
}

// The script is empty, so a successful run also proves that no question is asked before the old
// tendons are kept.
TEST(ExistingTendons, NewCountZeroChangesNothing) {
    Tendons t(4, 0, {});
    ASSERT_TRUE(t.run(1));
    EXPECT_TRUE(
        t.r.has_block({"", " ***> Die neue Anzahl der vorgespannten Bewehrung ist null !!",
                       " ***> Die vorhandene Bewehrung bleibt unberücksichtigt. <***", ""}));
    t.expect({1, 2, 3, 4});
    EXPECT_EQ(t.r.s.dims.NV, 4);
}

// Each row reaches the new entry by a different condition: NSUP = 0, no tendons present, or NDE =
// -1. The heading is printed first and the choice of the input mode is the first question.
TEST(ExistingTendons, NewEntryWhenDroppedOrWithoutTendonsOrFile) {
    const std::string note =
        " Die Spannbewehrung verläuft geradlinig ohne Neigung parallel zur Längsachse x";
    const struct {
        const char* what;
        int NV, NSUP;
        bool no_file;
        bool note;
    } rows[] = {{"dropped", 4, 0, false, false},
                {"no tendons before", 0, 1, false, true},
                {"no input file", 4, 1, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Tendons t(row.NV, 4, {});
        if (row.no_file) t.r.s.einaus.NDE = -1;
        // The empty script ends at the first question, so false is the expected outcome here and
        // the checks below look at the output up to that point.
        EXPECT_FALSE(t.run(row.NSUP));
        EXPECT_TRUE(t.r.has_block({"", kHeading, " " + std::string(62, '=')}));
        EXPECT_EQ(t.r.has(note), row.note);
        EXPECT_TRUE(
            t.r.has(std::string(6, ' ') + "Wahl des Eingabemodus für die geometrischen Daten"));
        EXPECT_FALSE(t.r.has(kEcho));
    }
}

}  // namespace
