// The torsion resistance worked about the first corner of the outline.
#include "analysis/torsion/section_frame.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Moves the point (y, z) by (dy, dz), formed in double precision.
void shift(float& y, float& z, double dy, double dz) {
    y = static_cast<float>(static_cast<double>(y) + dy);
    z = static_cast<float>(static_cast<double>(z) + dz);
}

// Moves the outline slots 1 ... outline, the body slots 1 ... body and the last
// solver polygon's shear centre and centroid.
void shift_common(AnalysisState& s, int outline, int body, double dy, double dz) {
    rec::KOTO& ko = s.koto;
    rec::TOST& t = s.tost;
    for (int i = 1; i <= outline; ++i) shift(ko.XR(i), ko.YR(i), dy, dz);
    for (int i = 1; i <= body; ++i) shift(ko.XT(i), ko.YT(i), dy, dz);
    shift(t.XME, t.YME, dy, dz);
    shift(t.XST, t.YST, dy, dz);
}

}  // namespace

SectionFrame::SectionFrame(AnalysisState& s, const AnalysisState::NearBody* near, bool given)
    : s_(s) {
    rec::KOTO& ko = s.koto;
    if (ko.NN < 1) return;
    y0_ = static_cast<double>(ko.XR(1));
    z0_ = static_cast<double>(ko.YR(1));
    outline_ = std::min(ko.NN, 15);
    body_ = std::clamp(ko.NND, 0, 15);
    if (near != nullptr && near->ND == ko.NND && body_ == ko.NND) {
        // The body from the equilibrium's own relative corners, moved to the
        // first corner in double precision: its crossing points keep the
        // digits they have within the section instead of being rounded where
        // the section lies (a quarter of a millimetre at 5 km).
        near_ = near;
        shift_common(s, outline_, 0, -y0_, -z0_);
        const double dy = static_cast<double>(near->ry) - y0_;
        const double dz = static_cast<double>(near->rz) - z0_;
        for (int i = 1; i <= body_; ++i) {
            ko.XT(i) = static_cast<float>(static_cast<double>(near->XD(i)) + dy);
            ko.YT(i) = static_cast<float>(static_cast<double>(near->YD(i)) + dz);
            s.aldi.YBD(i) = near->YBD(i);
        }
        if (std::fabs(s.verf.DY) < 1.0e9f) s.verf.DY = near->DY;
    } else {
        shift_common(s, outline_, body_, -y0_, -z0_);
    }
    s.aldi.YREF = static_cast<float>(y0_);
    s.aldi.ZREF = static_cast<float>(z0_);
    // A body given where the section lies carries the rounding of its
    // corners there.
    const bool rounded = given && near_ == nullptr;
    s.aldi.BODYRND = rounded ? std::numeric_limits<float>::epsilon() *
                                   std::fmax(std::fabs(s.aldi.YREF), std::fabs(s.aldi.ZREF))
                             : 0.0f;
}

SectionFrame::~SectionFrame() {
    if (outline_ == 0) return;
    rec::KOOR& kr = s_.koor;
    rec::ALDI& a = s_.aldi;
    rec::TOWE& w = s_.towe;
    // The outline may have been cut from an I to a T by moving its corners down:
    // every slot taken relative holds a relative corner still. The body as it is
    // left (slot NND + 1 may hold a rectangle's sides).
    const int nd = std::clamp(s_.koto.NND, 0, 14);
    shift_common(s_, outline_, nd, y0_, z0_);
    const int copied = std::min(std::max(body_, nd), 15);
    for (int i = 1; i <= copied; ++i) shift(a.X0(i), a.Y0(i), y0_, z0_);
    for (int i = 1; i <= std::min(kr.NN, 14); ++i) shift(kr.XX(i), kr.YY(i), y0_, z0_);
    // Parts: the polygon of ZN corners (the slot after it may hold a rectangle's
    // sides) and the shear centre of a part that has one.
    for (int k = 1; k <= 3; ++k) {
        const int n = std::clamp(static_cast<int>(w.ZN(k)), 0, 9);
        if (n == 0) continue;
        Arr1<float, 10>& XZ = k == 1 ? a.XZ1 : k == 2 ? a.XZ2 : a.XZ3;
        Arr1<float, 10>& YZ = k == 1 ? a.YZ1 : k == 2 ? a.YZ2 : a.YZ3;
        for (int i = 1; i <= n; ++i) shift(XZ(i), YZ(i), y0_, z0_);
        if (s_.tost.TW(k) != 0.0f || w.XMM(k) != 0.0f || w.YMM(k) != 0.0f) {
            shift(w.XMM(k), w.YMM(k), y0_, z0_);
        }
    }
    if (near_ != nullptr) {
        // Ordinates and neutral axis back in the turned input system, as the
        // equilibrium gave them back.
        for (int i = 1; i <= body_; ++i) a.YBD(i) += near_->tz;
        if (std::fabs(s_.verf.DY) < 1.0e9f) s_.verf.DY += near_->tz;
    }
    a.YREF = 0.0f;
    a.ZREF = 0.0f;
    a.BODYRND = 0.0f;
}
