// The torsion resistance worked about the first corner of the outline.
#include "analysis/torsion/section_frame.hpp"

#include <algorithm>

namespace {

float less(float v, double ref) {
    return static_cast<float>(static_cast<double>(v) - ref);
}
float more(float v, double ref) {
    return static_cast<float>(static_cast<double>(v) + ref);
}

}  // namespace

SectionFrame::SectionFrame(AnalysisState& s) : s_(s) {
    rec::KOTO& ko = s.koto;
    rec::ALDI& a = s.aldi;
    rec::TOST& t = s.tost;
    if (ko.NN < 1) return;
    y0_ = static_cast<double>(ko.XR(1));
    z0_ = static_cast<double>(ko.YR(1));
    outline_ = std::min(ko.NN, 15);
    body_ = std::clamp(ko.NND, 0, 15);
    for (int i = 1; i <= outline_; ++i) {
        ko.XR(i) = less(ko.XR(i), y0_);
        ko.YR(i) = less(ko.YR(i), z0_);
    }
    for (int i = 1; i <= body_; ++i) {
        ko.XT(i) = less(ko.XT(i), y0_);
        ko.YT(i) = less(ko.YT(i), z0_);
    }
    t.XME = less(t.XME, y0_);
    t.YME = less(t.YME, z0_);
    t.XST = less(t.XST, y0_);
    t.YST = less(t.YST, z0_);
    a.YREF = static_cast<float>(y0_);
    a.ZREF = static_cast<float>(z0_);
}

SectionFrame::~SectionFrame() {
    if (outline_ == 0) return;
    rec::KOTO& ko = s_.koto;
    rec::KOOR& kr = s_.koor;
    rec::ALDI& a = s_.aldi;
    rec::TOST& t = s_.tost;
    rec::TOWE& w = s_.towe;
    // The outline may have been cut from an I to a T by moving its corners down:
    // every slot taken relative holds a relative corner still.
    for (int i = 1; i <= outline_; ++i) {
        ko.XR(i) = more(ko.XR(i), y0_);
        ko.YR(i) = more(ko.YR(i), z0_);
    }
    // The body as it is left (slot NND + 1 may hold a rectangle's sides).
    const int nd = std::clamp(ko.NND, 0, 14);
    for (int i = 1; i <= nd; ++i) {
        ko.XT(i) = more(ko.XT(i), y0_);
        ko.YT(i) = more(ko.YT(i), z0_);
    }
    const int copied = std::min(std::max(body_, nd), 15);
    for (int i = 1; i <= copied; ++i) {
        a.X0(i) = more(a.X0(i), y0_);
        a.Y0(i) = more(a.Y0(i), z0_);
    }
    for (int i = 1; i <= std::min(kr.NN, 14); ++i) {
        kr.XX(i) = more(kr.XX(i), y0_);
        kr.YY(i) = more(kr.YY(i), z0_);
    }
    t.XME = more(t.XME, y0_);
    t.YME = more(t.YME, z0_);
    t.XST = more(t.XST, y0_);
    t.YST = more(t.YST, z0_);
    // Parts: the polygon of ZN corners (the slot after it may hold a rectangle's
    // sides) and the shear centre of a part that has one.
    for (int k = 1; k <= 3; ++k) {
        const int n = std::clamp(static_cast<int>(w.ZN(k)), 0, 9);
        if (n == 0) continue;
        Arr1<float, 10>& XZ = k == 1 ? a.XZ1 : k == 2 ? a.XZ2 : a.XZ3;
        Arr1<float, 10>& YZ = k == 1 ? a.YZ1 : k == 2 ? a.YZ2 : a.YZ3;
        for (int i = 1; i <= n; ++i) {
            XZ(i) = more(XZ(i), y0_);
            YZ(i) = more(YZ(i), z0_);
        }
        if (s_.tost.TW(k) != 0.0f || w.XMM(k) != 0.0f || w.YMM(k) != 0.0f) {
            w.XMM(k) = more(w.XMM(k), y0_);
            w.YMM(k) = more(w.YMM(k), z0_);
        }
    }
    a.YREF = 0.0f;
    a.ZREF = 0.0f;
}
