// Outlines of the input program's beam and box generators as the analysis
// program takes them: read without refusal, and T and I beams classified for
// torsion by parts, boxes without torsion values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../analysis/torsion/torsion_harness.hpp"
#include "../input/geometry/dialogue_run.hpp"
#include "analysis/core/outline_check.hpp"
#include "analysis/driver/pruef1.hpp"
#include "analysis/equilibrium/polygon_moments.hpp"
#include "input/core/section_arrays.hpp"
#include "input/geometry/beam_outline.hpp"
#include "input/geometry/box_section.hpp"

TEST(GeneratedShapes, BeamsAndBoxesOfTheInputProgram) {
    struct Case {
        const char* what;
        int NB;  // the count typed before the generator runs
        bool box;
        std::vector<std::string> answers;
        int LTOP, KOPFST;
    };
    const Case cases[] = {
        {"T beam", 8, false, {"1.0", "0.3", "0.15", "0.05", "0.8"}, 2, 0},
        {"T beam without haunch", 8, false, {"1.0", "0.3", "0.15", "", "0.8"}, 2, 0},
        {"T beam, haunch of negative height",
         8,
         false,
         {"1.0", "0.3", "0.15", "-0.02", "0.8"},
         2,
         0},
        {"wide T beam", 8, false, {"2.5", "0.4", "0.25", "0.1", "1.6"}, 2, 0},
        {"I beam", 12, false, {"0.6", "0.2", "0.4", "0.15", "0.05", "0.2", "0.1", "1.0"}, 2, 0},
        {"I beam without haunches",
         12,
         false,
         {"0.5", "0.12", "0.5", "0.1", "", "0.1", "", "0.9"},
         2,
         0},
        {"box", 10, true, {"1.0", "0.6", "0.8", "", "0.2", "0.15", "0.1", "0.12"}, 0, 0},
        {"box, circle of 12", 10, true, {"2.0", "2.0", "1.5", "1.0,0.75,0.5", "12"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        geometry_test::Script r(c.answers);
        r.s.dims.NB = c.NB;
        input::SectionArrays a;
        if (c.box) {
            GEOHKQ(r.s, 0, a.XBA, a.YBA, a.XB, a.YB);
        } else {
            GEOBET(r.s, 0, a.XBA, a.YBA, a.XB, a.YB);
        }
        const int NB = r.s.dims.NB;
        ASSERT_GE(NB, 4);
        torsion_test::Harness h;
        Arr1<float, 51> YB{"YB"}, ZB{"ZB"};
        Arr1<float, 55> Y1{"Y1"}, Z1{"Z1"};
        for (int i = 1; i <= NB; ++i) {
            YB(i) = a.XB(i);
            ZB(i) = a.YB(i);
        }
        EXPECT_TRUE(outline_runs_clockwise(YB, ZB, NB));
        EXPECT_EQ(outline_cover(YB, ZB, NB), OutlineCover::Once);
        h.s().dims.NB = NB;
        int LTOP = -1, KOPFST = -1;
        PRUEF1(h.s(), LTOP, KOPFST, YB, ZB, Y1, Z1);
        EXPECT_EQ(LTOP, c.LTOP);
        EXPECT_EQ(KOPFST, c.KOPFST);
    }
}
