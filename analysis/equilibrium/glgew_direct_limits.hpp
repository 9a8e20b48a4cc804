// The limits and step rules of the direct deformation solution, shared by its
// Newton and curvature routes and by its scans of the neutral-axis angle.
#pragma once

#include <cmath>

namespace glgew_detail::direct {

inline constexpr float kForceTolerance = 1.0e-5f;  // of the sum of the force magnitudes
// The finer balance taken where the plane's sums resolve it.
inline constexpr float kFineForceTolerance = 1.0e-6f;
// The strain difference is stepped by factors of two: the searches over it run
// on its binary logarithm.
inline double log_difference(float k) {
    return std::log2(static_cast<double>(k));
}
inline float difference_of(double x) {
    return static_cast<float>(std::exp2(x));
}

inline constexpr float kMomentTolerance = 1.0e-4f;  // of the acting moment
inline constexpr int kMaxForceSteps = 40;
inline constexpr int kMaxForceExpansions = 64;
inline constexpr int kMaxDifferenceSteps = 40;
// Steps by factors of two from the start of the strain difference, and from the
// smallest one upwards (enough to pass the whole range of strains).
inline constexpr int kMaxWalk = 16;
inline constexpr int kMaxUpwardWalk = 64;
inline constexpr int kMaxCurvatureWalk = 40;
inline constexpr int kMaxAngleSteps = 24;
inline constexpr int kMaxNewtonSteps = 30;
// Lengths tried along a Newton step: the whole step and its halves down to
// 2^-15 of it. Where the section cracks or yields between the planes the
// tangent holds only over a small part of the step, and a state of a section
// under a high tension lies where only such short steps reach it; where none
// of them reduces the difference, the tangent does not describe the moment at
// any scale.
inline constexpr int kLineSearchTries = 16;
// Relative steps of the derivatives of Newton's method: along the curvature
// vector and across it (a turn of the vector in radians).
// A section of like stiffness about both axes takes the coarser steps (the
// finer turn would read the noise of the single-precision moments); a wide
// slab, whose moment turns steeply with the curvature, the finer turn.
inline constexpr float kRadialStep = 1.0e-3f;
inline constexpr float kTurnSteps[] = {3.0e-3f, 1.0e-4f};
// A Newton iteration that stalls within this multiple of the tolerance has
// reached the resolution of the plane's angle.
inline constexpr float kStalledFactor = 10.0f;
// Successive shortened Newton steps that leave more than this share of the
// difference, after which the iteration stops.
inline constexpr float kSlowProgress = 0.9f;
inline constexpr int kMaxSlowSteps = 2;
// Smallest strain difference: the plane next to the uniform strain.
inline constexpr float kSmallestDifference = 1.0e-6f;
// Angles tried around the circle when the secant steps find no state.
inline constexpr int kAngleScan = 36;
// Following the planes with the acting component from the last angle that has
// one towards the angles without: the steps along them, measured with the step
// of the angles around the circle and one octave of the strain difference as
// units, the first, the largest and the smallest step, the growth of a step
// after one that succeeded, the steps in all, and the tolerance of the
// component on the way as a multiple of the final one.
inline constexpr double kFollowFirstStep = 0.25;
inline constexpr double kFollowLargestStep = 0.5;
inline constexpr double kFollowSmallestStep = 1.0 / 64.0;
inline constexpr double kFollowGrowth = 1.5;
inline constexpr int kFollowSteps = 40;
// The offsets of the two planes beside the start that give the first
// direction, in the same units.
inline constexpr double kFollowProbe = 1.0 / 16.0;
inline constexpr float kFollowTolerance = 10.0f;
inline constexpr int kMaxCorrectorExpansions = 8;
inline constexpr double kCorrectorFarOff = 4.0;
// Angles around the circle at which the balance along the curvature direction
// is tried.
inline constexpr int kCurvatureScan = 48;
// Load steps: the strain difference over the section of the small curvatures
// that give the initial stiffness, the first step as a share of the acting
// moment, the tolerance of the states on the way as a multiple of the final
// one, Newton steps per load step, and the load steps tried in all.
inline constexpr float kStartDifference = 1.0e-5f;
inline constexpr float kFirstLoadStep = 0.25f;
inline constexpr float kStepTolerance = 100.0f;
inline constexpr int kMaxStepNewtonSteps = 8;
inline constexpr int kMaxLoadSteps = 12;
// A last plane of the search whose moment lies within this share of the
// acting moment is near enough to the load for Newton's method to start there.
inline constexpr float kNearLoad = 0.25f;

}  // namespace glgew_detail::direct
