// Data files written by ein_dvktvn and read back by talvorin's own reader: the
// example file byte for byte, and record variants whose values come back as
// written, with the reader standing at the first load-case pair afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fstream>

#include "input/driver/iteration_limits.hpp"
#include "input/driver/reader.hpp"
#include "input/materials/loads.hpp"
#include "tests/analysis/driver/reading_harness.hpp"
#include "tests/input/driver/writing_fixture.hpp"

namespace {

using writing::Fixture;

// Writes the fixture's data set with record Nr.10 from ITSCHR(1) and the given
// load pairs, and gives the lines of the file.
std::vector<std::string> write_file(Fixture& f, const std::vector<input::DataRecord>& pairs) {
    // The steps follow the order of the file: speich writes the leading records, ITSCHR record
    // Nr.10, write_records the control and load lines, and complete_data_file ends the job. Each
    // uses the state left by the one before, so `f` must hold its final values before this call.
    f.speich();
    EXPECT_GT(f.s->einaus.KRW, 0) << f.out.str();
    ITSCHR(*f.s, 1);
    EXPECT_TRUE(input::write_records(*f.s, pairs)) << f.out.str();
    EXPECT_TRUE(input::complete_data_file(*f.s)) << f.out.str();
    // The set holds a single name, so a second file left beside the data file fails the test as
    // much as a missing one.
    EXPECT_EQ(f.names(), std::set<std::string>{input::trimmed(f.a.NAMAUS.str())});
    return f.lines_of(input::trimmed(f.a.NAMAUS.str()));
}

// Reads the file with DATEIN; checks that no line was refused and that the file
// stands at the first control line, the `first_pair`-th line (0-based).
void read_back(ReadingHarness& h, std::size_t first_pair) {
    // The checks after DATEIN use EXPECT, so a bad read reports its state, both console messages
    // and the position together. The console text is attached to the first three as the
    // explanation.
    h.datein();
    EXPECT_GT(h.s.einaus.KRW, 0) << h.console();
    EXPECT_EQ(h.console().find("fehlerhafte"), std::string::npos) << h.console();
    EXPECT_EQ(h.console().find("endet vorzeitig"), std::string::npos) << h.console();
    // Positions count from 0: 10 means that ten lines, indices 0 to 9, have been consumed and the
    // control line at index 10 is next. Callers go on reading from here, so nothing may move the
    // file in between.
    EXPECT_EQ(h.file().position(), first_pair);
}

// Fixes the exact text of the file first, then reads the same lines with the other program, so a
// change of form and a change of value show up as separate failures.
TEST(DataFileRoundTrip, TheExampleFile) {
    Fixture f({""});
    const std::vector<std::string> l =
        write_file(f, {input::tvn_control_line(0, 0, 0, 0),
                       input::tvn_load_line(0, 2, 150.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f)});
    std::vector<std::string> expected = writing::kExample;
    // The three lines after the stored example are record Nr.10, the control line and the load
    // line. The first two have nothing but zeros or defaults to say and shrink to a single blank,
    // while the load line keeps its full columns.
    expected.insert(expected.end(),
                    {" ", " ", "   150.000     0.000     0.000     0.000     0.000         0     0.000"});
    EXPECT_EQ(l, expected);
    const std::string o = f.out.str();
    EXPECT_NE(o.find(" *****>> Es wird eine neue Datendatei  X.TVN\n"
                     "         im aktuellen Directory auf log. Kanalnr. 9 angelegt !\n"),
              std::string::npos);
    EXPECT_NE(o.find(" ITERATIONSSCHRANKEN\n"), std::string::npos);

    ReadingHarness h(l);
    // Record Nr.10 is at index 9, so the control line is at index 10 and the load line at index
    // 11.
    read_back(h, 10);
    EXPECT_EQ(h.s.dims.NB, 4);
    EXPECT_EQ(h.s.dims.NF, 2);
    EXPECT_EQ(h.s.einh.KEH, 2);
    // The start values of 9 prove that the read stores something: a blank line must turn all four
    // into 0, and a variable left alone would make the sum differ from 0.
    int LU = 9, LI = 9, LM = 9, LTO = 9;
    ASSERT_EQ(platform::read_record(h.file(), "(8I10)", {&LU, &LI, &LM, &LTO}).status,
              platform::ReadStatus::Ok);
    EXPECT_EQ(LU + LI + LM + LTO, 0);
    // AMX starts at 0 and is expected to be 150, the others start at 1 and are expected to be 0,
    // so no check can pass on a start value.
    float AMX = 0, AMY = 1, ANK = 1, XNK = 1, YNK = 1, GAMV = 1;
    int NEX = 1;
    ASSERT_EQ(platform::read_record(h.file(), "(5F10.0,I10,F10.0)",
                                    {&AMX, &AMY, &ANK, &XNK, &YNK, &NEX, &GAMV})
                  .status,
              platform::ReadStatus::Ok);
    // The field holds "   150.000" with its own decimal point, which takes precedence over the
    // zero decimals of F10.0.
    EXPECT_EQ(AMX, 150.0f);
    EXPECT_EQ(AMY + ANK + XNK + YNK + GAMV, 0.0f);
    EXPECT_EQ(NEX, 0);
}

// The values talvorin keeps as read, against the data set held by the input program.
void compare_section(const Fixture& f, ReadingHarness& h) {
    // `s` and `a` are the writer's side, `b` and `h.s` the reader's. Values are compared exactly
    // unless the reader converts them, so test data must survive the decimals of its field.
    const InputState& s = *f.s;
    const input::SectionArrays& a = f.a;
    const SectionArrays& b = h.arr->a;
    EXPECT_EQ(h.s.text.PROJ.str(), a.PROJ.str());
    EXPECT_EQ(h.s.dims.NB, s.dims.NB);
    EXPECT_EQ(h.s.dims.NF, s.dims.NF);
    EXPECT_EQ(h.s.dims.NV, s.dims.NV);
    EXPECT_EQ(h.s.einh.KEH, s.einh.KEH);
    EXPECT_EQ(h.s.tbew.NTOB, s.tbew.NTOB);
    EXPECT_EQ(h.s.steu.LWGS, s.steu.LWGS);
    EXPECT_EQ(h.s.steu.LTAB, s.steu.LTAB);
    EXPECT_EQ(h.s.steu.STKR, s.steu.STKR);
    EXPECT_EQ(h.s.steu.FKMZ, s.steu.FKMZ);
    for (int i = 1; i <= s.dims.NB; ++i) {
        EXPECT_EQ(b.XBA(i), a.XBA(i)) << i;
        EXPECT_EQ(b.YBA(i), a.YBA(i)) << i;
        // Two outlines are compared for NH 1 alone; for other members the check stops at XBA and
        // YBA.
        if (a.NH == 1) {
            EXPECT_EQ(b.XB(i), a.XB(i)) << i;
            EXPECT_EQ(b.YB(i), a.YB(i)) << i;
        }
    }
    // The only bar positions of a constant-height member are read as the mid
    // section's; the mid-section z of a pitched one becomes the critical section's.
    for (int i = 1; i <= s.dims.NF; ++i) {
        EXPECT_EQ(a.NH == 1 ? b.XFA(i) : b.XF(i), a.XFA(i)) << i;
        EXPECT_EQ(a.NH == 1 ? b.YFA(i) : b.YF(i), a.YFA(i)) << i;
    }
    for (int i = 1; i <= s.dims.NV; ++i) {
        EXPECT_EQ(b.XV(i), a.XV(i)) << i;
        EXPECT_EQ(b.YV(i), a.YV(i)) << i;
        // The product is rounded, hence the comparison within a few units in the last place: 1.5
        // in the file becomes about 0.00015.
        EXPECT_FLOAT_EQ(b.FV(i), a.FV(i) * 1.0E-4f) << i;  // cm2 read into m2
        EXPECT_EQ(b.ZV(i), a.ZV(i)) << i;
    }
    if (s.tbew.NTOB > 0) {
        // NTOB 1 compares one zone and a larger NTOB up to three. With 8 corners the loop leaves
        // before the third: NTOB 2 checks zones 1 to 3 on 10 corners, but 1 and 2 on 8.
        for (int z = 1; z <= (s.tbew.NTOB > 1 ? 3 : 1); ++z) {
            if (z == 3 && s.dims.NB == 8) break;
            EXPECT_EQ(h.s.tbew.DB(z), s.tbew.DB(z)) << z;
            EXPECT_EQ(h.s.tbew.SW(z), s.tbew.SW(z)) << z;
            EXPECT_EQ(h.s.tbew.DL(z), s.tbew.DL(z)) << z;
            EXPECT_EQ(h.s.tbew.SL(z), s.tbew.SL(z)) << z;
        }
        EXPECT_EQ(h.s.tbew.CB, s.tbew.CB);
    }
}

// The length is deduced from the type, so the argument is never looked at and same_array needs no
// separate size that could drift from the declaration.
template <typename T, int N>
constexpr int size_of(const Arr1<T, N>&) {
    return N;
}
// A two-dimensional array counts all its elements, which lets same_array walk it through data() as
// one flat run.
template <typename T, int R, int C>
constexpr int size_of(const Arr2<T, R, C>&) {
    return R * C;
}

// Every element of two arrays of one kind; the first difference is named.
template <typename A>
void same_array(const A& x, const A& y, const char* name) {
    // The whole declared length is compared, including elements beyond the current NB, NF or NV,
    // so stale values in the unused tail count as a difference too.
    for (int i = 0; i < size_of(x); ++i) {
        // Written as a negated equality, so a NaN on either side is reported as a difference. The
        // loop index starts at 0, the reported element at 1.
        if (!(x.data()[i] == y.data()[i])) {
            ADD_FAILURE() << name << " differs at element " << i + 1;
            return;
        }
    }
}

// Every record value and every array that DATEIN fills, in two reads.
void same_reading(ReadingHarness& p, ReadingHarness& q) {
    // Equality is exact throughout: both sides come from decimal text through the same reader, so
    // any difference means that the two files say different things.
    AnalysisState& a = p.s;
    AnalysisState& b = q.s;
    EXPECT_EQ(a.text.PROJ.str(), b.text.PROJ.str());
    EXPECT_EQ(a.einh.KEH, b.einh.KEH);
    EXPECT_EQ(a.einh.FKR, b.einh.FKR);
    EXPECT_EQ(a.einh.NDK.str(), b.einh.NDK.str());
    // The two lists are matched by position, and the number in a failure message is that position
    // counted from 0. A new value has to go into both lists at the same place, since the loop
    // takes its length from the first.
    const int ints_a[] = {a.dims.NB,  a.dims.ND,   a.dims.NF,   a.dims.NV,  a.steu.YJTV,
                          a.steu.LU,  a.steu.LI,   a.steu.LM,   a.steu.LTO, a.steu.KPNR,
                          a.steu.LTAB, a.steu.LWGS, a.bekl.IKLS, a.bekl.IBW, a.bekl.IBW1,
                          a.bekl.IBW2, a.krza.K1,  a.krza.K2,   a.tbew.NTOB, a.ende.IMIT,
                          a.ende.LEX, a.ende.KRIT, p.DINPLO,    p.KDIN,     p.DVK};
    const int ints_b[] = {b.dims.NB,  b.dims.ND,   b.dims.NF,   b.dims.NV,  b.steu.YJTV,
                          b.steu.LU,  b.steu.LI,   b.steu.LM,   b.steu.LTO, b.steu.KPNR,
                          b.steu.LTAB, b.steu.LWGS, b.bekl.IKLS, b.bekl.IBW, b.bekl.IBW1,
                          b.bekl.IBW2, b.krza.K1,  b.krza.K2,   b.tbew.NTOB, b.ende.IMIT,
                          b.ende.LEX, b.ende.KRIT, q.DINPLO,    q.KDIN,     q.DVK};
    for (std::size_t i = 0; i < std::size(ints_a); ++i) EXPECT_EQ(ints_a[i], ints_b[i]) << "integer " << i;
    for (int i = 1; i <= rec::STEU::kReals; ++i) EXPECT_EQ(a.steu.real(i), b.steu.real(i)) << "STEU " << i;
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(a.sobe.real(i), b.sobe.real(i)) << "SOBE " << i;
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(a.beko.real(i), b.beko.real(i)) << "BEKO " << i;
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(a.dehn.real(i), b.dehn.real(i)) << "DEHN " << i;
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(a.sich.real(i), b.sich.real(i)) << "SICH " << i;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(a.uhfb.real(i), b.uhfb.real(i)) << "UHFB " << i;
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(a.tbew.real(i), b.tbew.real(i)) << "TBEW " << i;
    // Same pairing by position as for the integers; the message counts from 0 here as well.
    const float reals_a[] = {a.werk.BETR,   a.werk.BETP,  a.werk.EB,    a.werk.GB,
                             a.fasr.FLK,    a.fasr.ALFACF, a.fasr.GAMACF, a.fasr.FKAP,
                             a.fasr.BETA,   a.krza.RH,    a.krza.TEND,  a.ende.UMAX,
                             a.ende.TOMV,   a.ende.DIF2,  a.ende.TETMAX, a.ende.ZLKR0,
                             a.ende.ZLKRI,  a.ende.ZZ};
    const float reals_b[] = {b.werk.BETR,   b.werk.BETP,  b.werk.EB,    b.werk.GB,
                             b.fasr.FLK,    b.fasr.ALFACF, b.fasr.GAMACF, b.fasr.FKAP,
                             b.fasr.BETA,   b.krza.RH,    b.krza.TEND,  b.ende.UMAX,
                             b.ende.TOMV,   b.ende.DIF2,  b.ende.TETMAX, b.ende.ZLKR0,
                             b.ende.ZLKRI,  b.ende.ZZ};
    for (std::size_t i = 0; i < std::size(reals_a); ++i) EXPECT_EQ(reals_a[i], reals_b[i]) << "real " << i;
    EXPECT_EQ(a.krza.ZK.str(), b.krza.ZK.str());
    same_array(a.werk.A, b.werk.A, "A");
    same_array(a.werk.B, b.werk.B, "B");
    same_array(a.krza.TC, b.krza.TC, "TC");
    same_array(a.krza.DTC, b.krza.DTC, "DTC");

    const SectionArrays& x = p.arr->a;
    const SectionArrays& y = q.arr->a;
// The macro uses the member name twice, to pick the array on both sides and, as a string, to name
// it in the failure message.
#define SAME(m) same_array(x.m, y.m, #m)
    SAME(XB);  SAME(YB);  SAME(XBA); SAME(YBA); SAME(XF);   SAME(YF);   SAME(XFA);
    SAME(YFA); SAME(XFZ); SAME(YFZ); SAME(FE);  SAME(SIGE); SAME(EF);   SAME(BETF);
    SAME(BFU); SAME(NZ);  SAME(EMF); SAME(XV);  SAME(YV);   SAME(FV);   SAME(ZV);
    SAME(XVZ); SAME(YVZ); SAME(EV);  SAME(BVU); SAME(SIGV); SAME(BETV); SAME(EMV);
#undef SAME
    same_array(p.arr->l.XZZ, q.arr->l.XZZ, "XZZ");
    same_array(p.arr->l.YZZ, q.arr->l.YZZ, "YZZ");
    same_array(p.arr->l.NXV, q.arr->l.NXV, "NXV");
    EXPECT_EQ(p.arr->l.IZ, q.arr->l.IZ);
}

// Lines come without their newline. A file that cannot be opened gives an empty list here and no
// message of its own.
std::vector<std::string> fixture_lines(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name);
    std::vector<std::string> l;
    for (std::string line; std::getline(in, line);) l.push_back(line);
    return l;
}

// EINDAT takes its arrays one by one and by position, so this wrapper keeps the long argument list
// in one place. It reads from unit 1 into `f.s` and `f.a`.
void eindat(Fixture& f) {
    input::SectionArrays& a = f.a;
    EINDAT(*f.s, a.NH, a.XB, a.YB, a.XBA, a.YBA, a.XF, a.YF, a.DE, a.XFA, a.YFA, a.NN, a.EF,
           a.BETF, a.BFU, a.XV, a.YV, a.FV, a.ZV, a.FCSR, a.NZ, a.EV, a.BETV, a.BVU, a.XT, a.YT,
           a.XTT, a.YTT, a.PROJ, a.BN, a.EC, a.PHIEFF, a.ALFE, a.KDIN);
}

// The input program's rewrite of a data file: read, written again with record
// Nr.10 kept and its one load case taken over uncorrected, no further case.
std::vector<std::string> rewrite(const std::vector<std::string>& file) {
    Fixture f({"", "", ""});
    // The file must be on unit 1 before EINDAT runs.
    f.s->units.data(1).set_lines(file);
    // Clearing the section arrays removes the fixture's example values, so what is written later
    // comes from the file and not from leftovers. The general state in `f.s` is not cleared.
    f.a = input::SectionArrays{};
    eindat(f);
    EXPECT_GT(f.s->einaus.KRW, 0) << f.out.str();
    // The reset above also dropped the output name, and NAMAUS is not among EINDAT's arguments, so
    // it is set again before speich needs it.
    f.a.NAMAUS = "R.TVN";
    f.speich();
    // Here the argument is 0, where write_file passes 1 for a new record. LASTTV has to come after
    // it, because the load cases follow record Nr.10 in the file.
    ITSCHR(*f.s, 0);
    LASTTV(*f.s);
    EXPECT_GT(f.s->einaus.KRW, 0) << f.out.str();
    return f.lines_of("R.TVN");
}

TEST(DataFileRoundTrip, TheAnalysisProgramReadsTheRewriteAsTheOriginal) {
    const std::vector<std::string> original = fixture_lines("full.TVN");
    const std::vector<std::string> rewritten = rewrite(original);
    // If the rewrite were identical, the comparison of the two readings below would prove nothing.
    EXPECT_NE(rewritten, original);  // the rewrite has the writer's own forms
    ReadingHarness p(original);
    ReadingHarness q(rewritten);
    // One load case takes two lines, control and load, so the first pair starts two lines before
    // the end. The two files may differ in length, so each uses its own.
    read_back(p, original.size() - 2);
    read_back(q, rewritten.size() - 2);
    same_reading(p, q);
    // The short creep line of a fibre concrete is read by its code both times.
    EXPECT_EQ(p.s.krza.K1, 1);
    // Checking one reading is enough, as same_reading has already compared K1 and K2 of both.
    EXPECT_EQ(p.s.krza.K2, 2);
}

// Each case is written, rewritten by the input program and then read by the analysis program, so
// it has to survive both readers.
TEST(DataFileRoundTrip, RewrittenPitchedRoofAndTendonsReadBack) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
    };
    const std::vector<Case> cases = {
        {"pitched roof, 8 corners, 4 bars",
         [](Fixture& f) {
             f.a.NH = 1;
             f.s->dims.NB = 8;
             // The corners run round a T section: a flange 0.6 wide and 0.2 deep on a web 0.2
             // wide, 0.7 high in all.
             const float y[8] = {0.2f, 0.2f, 0.0f, 0.0f, 0.6f, 0.6f, 0.4f, 0.4f};
             const float z[8] = {0.7f, 0.2f, 0.2f, 0.0f, 0.0f, 0.2f, 0.2f, 0.7f};
             // The mid section 0.1 m lower at its top: values as written with 3 decimals.
             const float zm[8] = {0.6f, 0.1f, 0.1f, -0.1f, -0.1f, 0.1f, 0.1f, 0.6f};
             for (int i = 1; i <= 8; ++i) {
                 // Both sections share the horizontal coordinates; they differ in height alone,
                 // for corners and bars alike by 0.1.
                 f.a.XBA(i) = f.a.XB(i) = y[i - 1];
                 f.a.YBA(i) = z[i - 1];
                 f.a.YB(i) = zm[i - 1];
             }
             f.s->dims.NF = 4;
             const float yf[4] = {0.25f, 0.3f, 0.35f, 0.4f};
             for (int i = 1; i <= 4; ++i) {
                 f.a.XFA(i) = f.a.XF(i) = yf[i - 1];
                 f.a.YFA(i) = 0.65f;
                 f.a.YF(i) = 0.55f;
                 f.a.DE(i) = 16.0f;
             }
             f.a.NN(1) = 4;
         }},
        {"MN with creep, two tendons and their loss factor",
         [](Fixture& f) {
             f.s->einh.KEH = 1;
             f.s->steu.GBET = 0.025f;
             f.a.PHIEFF = -1.0f;
             f.s->krza.ZK = "N";
             f.s->krza.RH = 50.0f;
             f.s->krza.TEND = 25550.0f;
             f.s->krza.TC(1) = 20.0f;
             f.s->krza.DTC(1) = 7.0f;
             f.s->dims.NV = 2;
             for (int i = 1; i <= 2; ++i) {
                 f.a.XV(i) = 0.1f * static_cast<float>(i);
                 f.a.YV(i) = 0.4f;
                 f.a.FV(i) = 1.5f;
                 f.a.ZV(i) = 0.15f;
                 // NZ runs 1, 2 and every tendon gets its own EV, BETV and BVU. The tendon cases
                 // of RecordVariants set NZ(1) to 2 and give one set of values for both.
                 f.a.NZ(i) = i;
                 f.a.EV(i) = 1.95E8f;
                 f.a.BETV(i) = 1.5E6f;
                 f.a.BVU(i) = 1.77E6f;
             }
             f.a.FCSR = 0.15f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f({""});
        c.change(f);
        // The load line takes KEH from the fixture after the change, so it carries 1 in the MN
        // case. Building it earlier would give it the old unit.
        const std::vector<std::string> first = write_file(
            f, {input::tvn_control_line(0, 0, 0, 0),
                input::tvn_load_line(0, f.s->einh.KEH, 150.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f)});
        const std::vector<std::string> second = rewrite(first);
        // The first file is already in the writer's own form, so reading and writing it again must
        // change nothing. That makes one reading by the analysis program stand for both files.
        EXPECT_EQ(second, first);
        ReadingHarness h(second);
        read_back(h, second.size() - 2);
        compare_section(f, h);
    }
}

// These cases go straight from the writer to the analysis program without a rewrite. Each brings
// its own answers for ITSCHR and its own pair of control and load line.
TEST(DataFileRoundTrip, RecordVariants) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;  // ITSCHR
        std::function<void(Fixture&)> change;
        std::vector<input::DataRecord> pairs;
    };
    const std::vector<Case> cases = {
        {"modulus 31.9 and a bar of 12.5 mm",
         {""},
         [](Fixture& f) {
             f.a.EC = 31.9f;
             f.a.DE(1) = 12.5f;
         },
         {input::tvn_control_line(0, 0, 0, 0),
          input::tvn_load_line(0, 2, 150.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f)}},
        {"torsion per zone on 10 corners",
         {""},
         [](Fixture& f) {
             f.s->dims.NB = 10;
             // A rectangle 0.30 x 0.50 with extra corners on its sides.
             const float y[10] = {0.0f, 0.0f, 0.0f, 0.1f, 0.2f, 0.3f, 0.3f, 0.3f, 0.2f, 0.1f};
             const float z[10] = {0.5f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.25f, 0.5f, 0.5f, 0.5f};
             for (int i = 1; i <= 10; ++i) {
                 f.a.XBA(i) = f.a.XB(i) = y[i - 1];
                 f.a.YBA(i) = f.a.YB(i) = z[i - 1];
             }
             rec::TBEW& t = f.s->tbew;
             // NTOB 2 on 10 corners makes compare_section check all three zones, the one
             // combination here that reaches the third. SL differs from zone to zone, so swapped
             // zones would be noticed.
             t.NTOB = 2;
             for (int k = 1; k <= 3; ++k) {
                 t.DB(k) = 10.0f;
                 t.SW(k) = 0.15f;
                 t.DL(k) = 12.0f;
             }
             t.SL(1) = 0.15f;
             t.SL(2) = 4.0f;
             t.SL(3) = 6.0f;
             t.CNOM() = 0.03f;
         },
         {input::tvn_control_line(0, 0, 0, 0),
          input::tvn_load_line(0, 2, 150.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f)}},
        {"pitched roof in MN with tendons",
         {"j", "0.01", ""},
         [](Fixture& f) {
             f.a.NH = 1;
             f.s->einh.KEH = 1;
             f.s->steu.GBET = 0.025f;
             f.a.BN = 3037.0f;
             f.a.KDIN = 1;
             f.a.PHIEFF = 2.5f;
             // The order matters: the loop shifts all four corners, then corners 2 and 3 are
             // overwritten. YB ends 0.1 above YBA at corners 1 and 4 and 0.1 below it, 0 against
             // 0.1, at corners 2 and 3.
             for (int i = 1; i <= 4; ++i) f.a.YB(i) = f.a.YBA(i) + 0.1f;
             f.a.YB(2) = f.a.YB(3) = 0.0f;
             f.a.YBA(2) = f.a.YBA(3) = 0.1f;
             f.s->dims.NV = 2;
             f.a.XV(1) = 0.1f;
             f.a.XV(2) = 0.2f;
             f.a.YV(1) = f.a.YV(2) = 0.4f;
             f.a.FV(1) = f.a.FV(2) = 1.5f;
             f.a.ZV(1) = f.a.ZV(2) = 0.195f;
             f.a.NZ(1) = 2;
             f.a.EV(1) = 195000.0f;
             f.a.BETV(1) = 1500.0f;
             f.a.BVU(1) = 0.0f;
         },
         {input::tvn_control_line(-1, 1, 0, 0),
          input::tvn_load_line(0, 1, 0.15f, 0.0f, -0.5f, 0.0f, 0.0f, 0, 1.1f)}},
        {"forces too wide for their fields",
         {""},
         [](Fixture& f) {
             f.s->dims.NV = 2;
             f.a.XV(1) = 0.1f;
             f.a.XV(2) = 0.2f;
             f.a.YV(1) = f.a.YV(2) = 0.4f;
             f.a.FV(1) = f.a.FV(2) = 1.5f;
             // With three decimals 1500000.000 needs 11 characters, as does the load 1234567.500
             // below, while a load field has 10. The values must still come back unchanged, so the
             // writer has to choose another form.
             f.a.ZV(1) = f.a.ZV(2) = 1.5E6f;
             f.a.NZ(1) = 2;
             f.a.EV(1) = 1.95E8f;
             f.a.BETV(1) = 1.5E6f;
             f.a.BVU(1) = 1.77E6f;
         },
         {input::tvn_control_line(0, 0, 0, 0),
          input::tvn_load_line(0, 2, 1234567.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.answers);
        c.change(f);
        const std::vector<std::string> l = write_file(f, c.pairs);
        ReadingHarness h(l);
        read_back(h, l.size() - 2);
        compare_section(f, h);
        // The reader holds the bar diameter in SIGE at this stage, still in the unit of the file:
        // 12.5 written is 12.5 here.
        EXPECT_FLOAT_EQ(h.arr->a.SIGE(1), f.a.DE(1));
        int LU = 9, LI = 9, LM = 9, LTO = 9;
        // The control line is read mainly to move on to the load line; its values differ between
        // the cases and are not compared.
        ASSERT_EQ(platform::read_record(h.file(), "(8I10)", {&LU, &LI, &LM, &LTO}).status,
                  platform::ReadStatus::Ok);
        // The integer sits between the fifth and sixth real in the format, so v[5] is the value
        // after NEX.
        float v[6] = {};
        int NEX = 0;
        ASSERT_EQ(platform::read_record(h.file(), "(5F10.0,I10,F10.0)",
                                        {&v[0], &v[1], &v[2], &v[3], &v[4], &NEX, &v[5]})
                      .status,
                  platform::ReadStatus::Ok);
        // pairs[0] is the control line and pairs[1] the load line, whose first value is compared.
        // 1234567.5 is exactly representable as a float, so equality holds for the wide case too.
        EXPECT_EQ(c.pairs[1].values[0], fields::Value(v[0]));
    }
}

TEST(DataFileRoundTrip, BucklingFile) {
    // The second answer, "200", is the one that reappears as UMAX in record Nr.10 and in the
    // reader's state.
    Fixture f({"", "200", ""});
    f.a.NAMAUS = "X.DVK";
    f.s->steu.YJTV = 1;
    const std::vector<std::string> l =
        write_file(f, {input::dvk_control_line(1, 0, 0),
                       input::dvk_load_line(0, 2, 8.0f, 10.0f, 5.0f, 500.0f, 0.0f, 0.0f, 0.0f, 0.0f),
                       input::dvk_control_line(1, 0, 0),
                       input::dvk_load_line(0, 2, 8.0f, 10.0f, 5.0f, 0.02f, 0.0f, 0.0f, 0.0f, 0.0f)});
    // Index 9 is record Nr.10, four fields of ten characters with the answer in the third.
    EXPECT_EQ(l[9], "  0.000000  0.000000     200.0  0.000000");
    ReadingHarness h(l);
    // The reader is switched to the same YJTV as the writer, and this has to happen before DATEIN
    // runs.
    h.s.steu.YJTV = 1;
    // Two load cases of two lines each follow, so the first pair is four lines from the end and
    // the index is given directly.
    read_back(h, 10);
    EXPECT_EQ(h.s.ende.UMAX, 200.0f);
    // The cases are read in the order written. They differ in the fourth value alone, 500 against
    // 0.02, so this also shows that the second pair is not the first one read again.
    for (float U0 : {500.0f, 0.02f}) {
        int LZA = 0, LI = 9, LM = 9;
        ASSERT_EQ(platform::read_record(h.file(), "(3I10)", {&LZA, &LI, &LM}).status,
                  platform::ReadStatus::Ok);
        EXPECT_EQ(LZA, 1);
        float v[8] = {};
        ASSERT_EQ(platform::read_record(h.file(), "(8F10.0)",
                                        {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]})
                      .status,
                  platform::ReadStatus::Ok);
        EXPECT_EQ(v[0], 8.0f);
        EXPECT_EQ(v[3], U0);
    }
}

}  // namespace
