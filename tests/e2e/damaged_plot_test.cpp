// A damaged data file, found by the data-file fuzzer (its tendons since given
// areas), whose load case draws the section plot with a neutral axis so far
// outside the section that its offsets reach the integer range.
#include <gtest/gtest.h>

#include <string>

#include "dialogue_harness.hpp"

TEST(DamagedFilePlot, NeutralAxisFarOutsideTheSectionIsDrawn) {
    Dialogue d;
    d.put("damaged/plot_far_neutral_axis.TVN", "x.TVN");
    std::vector<std::string> answers = file_run("x");
    answers.resize(60, "");
    const int status = d.run(answers);
    EXPECT_EQ(status, 0);
    EXPECT_NE(d.read("x.ERG").find("BELASTUNG My,Mz,N - Lastfall 0"), std::string::npos);
    EXPECT_TRUE(d.has("x_lastfall0.png"));
}
