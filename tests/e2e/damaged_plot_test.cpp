// A damaged data file, found by the data-file fuzzer (its tendons since given
// areas, and its last tendon brought within the coordinate bound), whose load
// case draws the section plot with a neutral axis far outside the section.
#include <gtest/gtest.h>

#include <string>

#include "dialogue_harness.hpp"

TEST(DamagedFilePlot, NeutralAxisFarOutsideTheSectionIsDrawn) {
    Dialogue d;
    d.put("damaged/plot_far_neutral_axis.TVN", "x.TVN");
    std::vector<std::string> answers = file_run("x");
    answers.resize(60, "");
    const int status = d.run(answers);
    // The line after the load case is no control line: the data file is refused there.
    EXPECT_EQ(status, platform::kDataFileRefused);
    EXPECT_NE(d.read("x.ERG").find("BELASTUNG My,Mz,N - Lastfall 0"), std::string::npos);
    EXPECT_TRUE(d.has("x_lastfall0.png"));
}
