// The result frame of the analysis program and its control variable.
#include "analysis/driver/result_frame.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "analysis/plots/window_layout.hpp"
#include "platform/errors.hpp"

TEST(ResultFrame, OpenAndCloseSetTheControlVariable) {
    std::istringstream in;
    std::ostringstream out;
    AnalysisState s(in, out);
    auto rec = platform::make_recording_windows(s.console, s.screen);
    s.windows = rec;
    INISET(s.test, s.mdinit, s.winset, *s.screen, 1);
    open_result_frame(s);
    EXPECT_NE(s.contrl.CTRL_MDI, 0);
    EXPECT_TRUE(rec->frame_open());
    ASSERT_EQ(rec->frames().size(), 1u);
    // At the place and size of the layout of the default screen.
    const auto& f = rec->frames()[0];
    EXPECT_EQ(f.x, 539);
    EXPECT_EQ(f.y, 5);
    EXPECT_EQ(f.width, 680);
    EXPECT_EQ(f.height, 981);
    EXPECT_EQ(f.caption, "Darstellung der Berechnungsergebnisse");
    close_result_frame(s);
    EXPECT_EQ(s.contrl.CTRL_MDI, 0);
    EXPECT_FALSE(rec->frame_open());
    EXPECT_THROW(rec->open_plot(0, 0, "Bild"), InternalError);
}
