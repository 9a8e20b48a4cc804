// Step protocol and progress line of the equilibrium iteration.
//
// Stand-ins: the protocol blocks and the progress line are not written yet; the
// calls stand where the iteration writes them.
#include "analysis/equilibrium/iteration_protocol.hpp"

void protocol_header(AnalysisState& /*s*/, const PlaneWork& /*w*/, int /*LBR*/) {}

void protocol_force_step(AnalysisState& /*s*/, const PlaneWork& /*w*/, int /*LBR*/, int /*L*/) {}

void protocol_angle_step(AnalysisState& /*s*/, const PlaneWork& /*w*/, int /*LBR*/, float /*DWI*/,
                         float /*DIFWI*/) {}

void progress_line(AnalysisState& /*s*/, int /*LBR*/, double& /*T0*/, double& /*TTT*/) {}
