// The torsion resistance of a section worked about a point of the section, so
// that its shape tests and solutions do not depend on where it lies.
#pragma once

#include "analysis/core/state.hpp"

// While it lives, the outline (KOTO NN, XR, YR), the compressed body (NND, XT,
// YT) and the torsion results are taken relative to the first outline corner;
// on leaving, every coordinate the resistance routines wrote (body, outline,
// part polygons and shear centres, the last solver polygon and its centroid)
// goes back to the input system. Differences of the stored single-precision
// values are formed in double precision, so a section far out is worked with
// the same numbers as its stored corners moved to the origin.
class SectionFrame {
public:
    // The body in KOTO is the outline itself.
    explicit SectionFrame(AnalysisState& s) : SectionFrame(s, nullptr, false) {}
    // The body in KOTO was handed in, in the input axes. With `near` it is the
    // equilibrium's body given back there: its corners are taken from the
    // equilibrium's relative values instead, and its turned ordinates (ALDI
    // YBD) and the neutral axis (VERF DY) relative to the turned reference
    // point while the frame lives. Without, its corners carry the rounding of
    // the place where the section lies.
    SectionFrame(AnalysisState& s, const AnalysisState::NearBody* near)
        : SectionFrame(s, near, true) {}
    ~SectionFrame();
    SectionFrame(const SectionFrame&) = delete;
    SectionFrame& operator=(const SectionFrame&) = delete;

private:
    SectionFrame(AnalysisState& s, const AnalysisState::NearBody* near, bool given);
    AnalysisState& s_;
    double y0_ = 0.0, z0_ = 0.0;
    int outline_ = 0;  // outline slots taken relative
    int body_ = 0;     // body slots taken relative
    const AnalysisState::NearBody* near_ = nullptr;
};
