// The result frame of the analysis program.
#include "analysis/driver/result_frame.hpp"

// Opens and closes the frame that holds the plots through the window service, keeping CTRL_MDI in
// step.
void open_result_frame(AnalysisState& s) {
    const rec::MDINIT& m = s.mdinit;
    s.windows->open_frame(m.WINX, m.WINY, m.WINB, m.WINH, "Darstellung der Berechnungsergebnisse");
    s.contrl.CTRL_MDI = 1;
}

void close_result_frame(AnalysisState& s) {
    s.contrl.CTRL_MDI = 0;
    s.windows->close_frame();
}
