// The optional step protocol of the equilibrium iteration in the result report,
// and the progress line on the console during long iterations.
#pragma once

#include "analysis/core/state.hpp"
#include "analysis/equilibrium/inner_forces.hpp"

// Protocol header at the start of a force iteration (LBR the phase).
void protocol_header(AnalysisState& s, const PlaneWork& w, int LBR);

// The lines of one force step (L its number in the force iteration).
void protocol_force_step(AnalysisState& s, const PlaneWork& w, int LBR, int L);

// The block of one solved strain plane of the angle iteration.
void protocol_angle_step(AnalysisState& s, const PlaneWork& w, int LBR, float DWI, float DIFWI);

// The progress line: every 30 seconds of processor time, the elapsed total and
// the step counts. T0 is the reference reading, TTT the total so far.
void progress_line(AnalysisState& s, int LBR, double& T0, double& TTT);
