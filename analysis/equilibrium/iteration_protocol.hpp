// The optional step protocol of the equilibrium iteration in the result report,
// and the progress line on the console during long iterations.
#pragma once

#include "analysis/core/state.hpp"
#include "analysis/equilibrium/inner_forces.hpp"

// The protocol switch at the start of a force iteration: s the working switch,
// g its value when the phase began, LG and LW the force and angle steps of the
// phase. Returns true when the protocol header is to be written (s is then 1).
bool protocol_switch(int& s, int g, int LG, int LW);

// Protocol header at the start of a force iteration (LBR the phase).
void protocol_header(AnalysisState& s, const PlaneWork& w, int LBR);

// The lines of one force step (L its number in the force iteration).
void protocol_force_step(AnalysisState& s, const PlaneWork& w, int LBR, int L);

// The block of one solved strain plane of the angle iteration.
void protocol_angle_step(AnalysisState& s, const PlaneWork& w, int LBR, float DWI, float DIFWI);

// The framed moment block of an accepted state.
void protocol_framed_moment(AnalysisState& s, int LBR, float moment);

// The moment line at the moment check of the angle iteration.
void protocol_moment_check(AnalysisState& s, int LBR, float moment);

// A blank line and the moment line at the best-angle bookkeeping, with the marker
// line when `marker`.
void protocol_best_bookkeeping(AnalysisState& s, int LBR, float moment, bool marker);

// The return to the best angle state, stored at angle step LLW.
void protocol_best_angle(AnalysisState& s, int LLW);

// The progress line: every 30 seconds of processor time, the elapsed total and
// the step counts. T0 is the reference reading, TTT the total so far.
void progress_line(AnalysisState& s, int LBR, double& T0, double& TTT);
