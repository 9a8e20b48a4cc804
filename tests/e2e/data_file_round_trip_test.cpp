// Data files written by ein_dvktvn and read back by talvorin's own reader: the
// example file byte for byte, and record variants whose values come back as
// written, with the reader standing at the first load-case pair afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/driver/iteration_limits.hpp"
#include "tests/analysis/driver/reading_harness.hpp"
#include "tests/input/driver/writing_fixture.hpp"

namespace {

using writing::Fixture;

// Writes the fixture's data set with record Nr.10 from ITSCHR(1) and the given
// load pairs, and gives the lines of the file.
std::vector<std::string> write_file(Fixture& f, const std::vector<input::DataRecord>& pairs) {
    f.speich();
    EXPECT_GT(f.s->einaus.KRW, 0) << f.out.str();
    ITSCHR(*f.s, 1);
    EXPECT_TRUE(input::write_records(*f.s, pairs)) << f.out.str();
    EXPECT_TRUE(input::complete_data_file(*f.s)) << f.out.str();
    EXPECT_EQ(f.names(), std::set<std::string>{input::trimmed(f.a.NAMAUS.str())});
    return f.lines_of(input::trimmed(f.a.NAMAUS.str()));
}

// Reads the file with DATEIN; checks that no line was refused and that the file
// stands at the first control line, the `first_pair`-th line (0-based).
void read_back(ReadingHarness& h, std::size_t first_pair) {
    h.datein();
    EXPECT_GT(h.s.einaus.KRW, 0) << h.console();
    EXPECT_EQ(h.console().find("fehlerhafte"), std::string::npos) << h.console();
    EXPECT_EQ(h.console().find("endet vorzeitig"), std::string::npos) << h.console();
    EXPECT_EQ(h.file().position(), first_pair);
}

TEST(DataFileRoundTrip, TheExampleFile) {
    Fixture f({""});
    const std::vector<std::string> l =
        write_file(f, {input::tvn_control_line(0, 0, 0, 0),
                       input::tvn_load_line(0, 2, 150.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f)});
    std::vector<std::string> expected = writing::kExample;
    expected.insert(expected.end(),
                    {" ", " ", "   150.000     0.000     0.000     0.000     0.000         0     0.000"});
    EXPECT_EQ(l, expected);
    const std::string o = f.out.str();
    EXPECT_NE(o.find(" *****>> Es wird eine neue Datendatei  X.TVN\n"
                     "         im aktuellen Directory auf log. Kanalnr. 9 angelegt !\n"),
              std::string::npos);
    EXPECT_NE(o.find(" ITERATIONSSCHRANKEN\n"), std::string::npos);

    ReadingHarness h(l);
    read_back(h, 10);
    EXPECT_EQ(h.s.dims.NB, 4);
    EXPECT_EQ(h.s.dims.NF, 2);
    EXPECT_EQ(h.s.einh.KEH, 2);
    int LU = 9, LI = 9, LM = 9, LTO = 9;
    ASSERT_EQ(platform::read_record(h.file(), "(8I10)", {&LU, &LI, &LM, &LTO}).status,
              platform::ReadStatus::Ok);
    EXPECT_EQ(LU + LI + LM + LTO, 0);
    float AMX = 0, AMY = 1, ANK = 1, XNK = 1, YNK = 1, GAMV = 1;
    int NEX = 1;
    ASSERT_EQ(platform::read_record(h.file(), "(5F10.0,I10,F10.0)",
                                    {&AMX, &AMY, &ANK, &XNK, &YNK, &NEX, &GAMV})
                  .status,
              platform::ReadStatus::Ok);
    EXPECT_EQ(AMX, 150.0f);
    EXPECT_EQ(AMY + ANK + XNK + YNK + GAMV, 0.0f);
    EXPECT_EQ(NEX, 0);
}

// The values talvorin keeps as read, against the data set held by the input program.
void compare_section(const Fixture& f, ReadingHarness& h) {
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
        EXPECT_FLOAT_EQ(b.FV(i), a.FV(i) * 1.0E-4f) << i;  // cm2 read into m2
        EXPECT_EQ(b.ZV(i), a.ZV(i)) << i;
    }
    if (s.tbew.NTOB > 0) {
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
        EXPECT_FLOAT_EQ(h.arr->a.SIGE(1), f.a.DE(1));
        int LU = 9, LI = 9, LM = 9, LTO = 9;
        ASSERT_EQ(platform::read_record(h.file(), "(8I10)", {&LU, &LI, &LM, &LTO}).status,
                  platform::ReadStatus::Ok);
        float v[6] = {};
        int NEX = 0;
        ASSERT_EQ(platform::read_record(h.file(), "(5F10.0,I10,F10.0)",
                                        {&v[0], &v[1], &v[2], &v[3], &v[4], &NEX, &v[5]})
                      .status,
                  platform::ReadStatus::Ok);
        EXPECT_EQ(c.pairs[1].values[0], fields::Value(v[0]));
    }
}

TEST(DataFileRoundTrip, BucklingFile) {
    Fixture f({"", "200", ""});
    f.a.NAMAUS = "X.DVK";
    f.s->steu.YJTV = 1;
    const std::vector<std::string> l =
        write_file(f, {input::dvk_control_line(1, 0, 0),
                       input::dvk_load_line(0, 2, 8.0f, 10.0f, 5.0f, 500.0f, 0.0f, 0.0f, 0.0f, 0.0f),
                       input::dvk_control_line(1, 0, 0),
                       input::dvk_load_line(0, 2, 8.0f, 10.0f, 5.0f, 0.02f, 0.0f, 0.0f, 0.0f, 0.0f)});
    EXPECT_EQ(l[9], "  0.000000  0.000000     200.0  0.000000");
    ReadingHarness h(l);
    h.s.steu.YJTV = 1;
    read_back(h, 10);
    EXPECT_EQ(h.s.ende.UMAX, 200.0f);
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
