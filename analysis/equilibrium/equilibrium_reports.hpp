// Report lines of the equilibrium iteration: the load line, the comparison of the
// acting moment with the limit moments, the abort reports with their console
// notes, and the header that names the step of an outer member-model iteration.
#pragma once

#include <string>
#include <vector>

#include "analysis/core/state.hpp"

// Step, element and node of an outer member-model iteration; all 0 in the analysis program.
struct MemberStep {
    int ITS = 0;
    int IEL = 0;
    int KNR = 0;
};

// The load line: the resulting acting moment (without the resistance factor the
// load carries) and its direction ALFA of VERF.
void write_load_line(AnalysisState& s);

// The member-model header (7 lines), written only when ITS != 0.
std::vector<std::string> member_model_header(const MemberStep& m);

// The moment line: "M_res =" RM, then the inner moment with the text of the
// ultimate limit state (phase 0) or of the deformation phases.
std::string moment_line(const AnalysisState& s, int LBR, float moment);

// Acting moment above the limit moment M_Gr (PROZ per cent). `just_exceeded`:
// LM has just become 2 (the block is announced and counted as 3 lines). DVK = 2
// writes the lines to the console instead.
void report_above_limit_moment(AnalysisState& s, const MemberStep& m, float PROZ, float GRENZM,
                               bool just_exceeded, int DVK);

// Acting moment above M_Rd (PROZ per cent), laid out by the resistance factor in
// force.
void report_above_ultimate_moment(AnalysisState& s, const MemberStep& m, float PROZ);

// The compressed zone did not fit its arrays.
void report_zone_overflow(AnalysisState& s);

// Curvature change under near-centric compression; with DVK > 0 only the console line.
void report_centric_curvature(AnalysisState& s, const MemberStep& m, int DVK);

// New limit strains beyond the admissible; with DVK > 0 only the console line.
void report_new_limits(AnalysisState& s, const MemberStep& m, int DVK);

// The steel strain left its range while stepped past the yield strain (L the force step).
void report_steel_strain_range(AnalysisState& s, const MemberStep& m, int L);

// The force iteration of the limit state gave up (L the force step).
void report_limit_state_given_up(AnalysisState& s, const MemberStep& m, int L);

// The deformation state was not found: the search ended on a state whose moment
// misses the acting moment (after `steps` force steps, `moment` the inner moment
// of that state). One line; the load case goes on without the deformation state.
void report_deformation_not_found(AnalysisState& s, const MemberStep& m, int steps, float moment);

// A carried limit beyond the admissible.
void report_carried_limit(AnalysisState& s, const MemberStep& m, int LBR);

// The angle iteration exhausted its smallest step; in the deformation phases
// (LBR != 0) with the moment and strain lines (`moment` the inner moment reached).
void report_angle_exhausted(AnalysisState& s, const MemberStep& m, int LBR, float DWI, float DIFWI,
                            float moment);
