// Torsion constant and shear centre of a slender straight body by thin-walled
// theory, where the boundary collocation cannot resolve its thickness.
#pragma once

#include "platform/arrays.hpp"

// Slenderness L^2/A (length along the long principal axis squared over the
// area) from which a straight body takes the thin-walled constant alone: a
// rectangle 30 thicknesses long. Below it, down to kSlenderBlend, the
// collocation and the thin-walled constant are blended linearly, so the
// constant does not jump where one takes over from the other.
inline constexpr float kSlenderFrom = 30.0f;
inline constexpr float kSlenderBlend = 24.0f;
// Slenderness from which the collocation of a straight body is checked
// against the thin-walled constant: where its estimates are off it, or apart
// from each other, by more than kSlenderTrust in all, its share goes over to
// the thin-walled constant, entirely from kSlenderDistrust on. The check itself comes in between
// kSlenderCheck and kSlenderChecked.
inline constexpr float kSlenderCheck = 10.0f;
inline constexpr float kSlenderChecked = 12.0f;
inline constexpr float kSlenderTrust = 0.04f;
inline constexpr float kSlenderDistrust = 0.10f;
// Largest slope of the body's mid-line against its long axis, and largest
// extent across that axis relative to the length, for which the thin-walled
// integral along the axis holds.
inline constexpr float kSlenderSlope = 0.25f;
// Largest change of thickness along the axis, per length, that counts as a
// taper rather than a step.
inline constexpr float kTaperSlope = 0.35f;
// A change of thickness beyond the taper (a step, as at the junction of a
// flange with a piece of web, or an upstand) relative to the thinner side: up
// to kStepSmall the body is a strip, from kStepLarge it is none; in between
// the thin-walled share fades out.
inline constexpr float kStepSmall = 0.05f;
inline constexpr float kStepLarge = 0.15f;

// Reach of the core around the steps of a stepped body, in its greatest
// thicknesses: beyond it the stress in the strips is that of a long strip.
inline constexpr float kCoreReach = 2.0f;
// Cores of a stepped body: one per group of steps beyond kStepSmall, each
// step with a side or an interval of the thickness profile.
inline constexpr int kCoresMax = 13;

// The thin-walled reading of a slender straight body.
struct SlenderFit {
    float lambda = 0.0f;  // L^2/A; 0 when the body is no slender straight body
    float J = 0.0f;       // thin-walled torsion constant
    float XM = 0.0f;      // its shear centre, same axes as the polygon
    float YM = 0.0f;
    float straight = 0.0f;  // share of J that the steps of the thickness leave
    // Stepped bodies: each group of steps lies in a core between the
    // abscissae core0(c) and core1(c) along the long axis (X when along_x,
    // else Y; a core that takes in an end of the body reaches beyond it),
    // c = 1 ... cores in ascending order; the strips between and
    // beyond the cores carry `arms` (their t^3/3 less their real end losses,
    // plus the end loss of a blunt end at each cut, which a core solved alone
    // loses), with the shear centre of the strips at (armsX, armsY). A core
    // that is the whole body has arms 0.
    // Each core carries its own thin-walled constant core_thin(c) (its t^3/3
    // less the end loss of a real end and of a blunt end at each cut) and
    // the share core_share(c) of it that its largest step leaves, as
    // `straight` does for the whole body: a core appears where a step grows
    // beyond kStepSmall, read at first by thin-walled theory alone, so that
    // the constant does not jump there.
    bool along_x = true;
    int cores = 0;
    Arr1<float, kCoresMax> core0;
    Arr1<float, kCoresMax> core1;
    Arr1<float, kCoresMax> core_thin;
    Arr1<float, kCoresMax> core_share;
    float arms = 0.0f;
    float armsX = 0.0f;
    float armsY = 0.0f;
};

// Polygon X(1..N), Y(1..N) in its principal axes with the origin at its
// centroid. When the body is slender (L^2/A at least `from`), every cut
// across its long axis meets it in one piece (or in two: a side leaning over the
// body beside it, or two legs with a slot between; a step that a core takes
// in), its mid-line is nearly straight and its
// extent across is at most kSlenderSlope of its length, returns its slenderness L^2/A and fills
// `fit`: J the torsion constant, for a rectangle by the series of VENANT, otherwise the integral of
// t^3/3 along the long axis less the end correction at each end (0.105 t^4 at a blunt end, less at
// a slanted or pointed one); XM, YM the shear centre (on the mid-line at the t^3-weighted mean
// abscissa); `straight` the share of J that the steps of the thickness leave (1 without a step of
// kStepSmall, 0 from kStepLarge), and the core and strips of a stepped body. Otherwise returns 0
// and leaves `fit` unchanged. Works on at most 13 corners without storage of its own.
float slender_torsion(Span1<const float> X, Span1<const float> Y, int N, SlenderFit& fit,
                      float from = kSlenderCheck);

// The part of the polygon X(1..N), Y(1..N) (simple, every cut across the axis
// meeting it in one piece) between the abscissae lo and hi along X (along_x)
// or Y, listed in the same sense into CX(1..), CY(1..). Returns its corner
// count, 0 when it has more than `max` corners.
int clip_between(Span1<const float> X, Span1<const float> Y, int N, bool along_x, float lo,
                 float hi, Span1<float> CX, Span1<float> CY, int max);

// Share of the thin-walled constant in the constant of a straight body of
// slenderness `lambda`, whose collocation estimates are off the thin-walled
// constant by the relative amount `off` at most: 0 below kSlenderCheck, 1 from
// kSlenderFrom; continuous in both.
float slender_share(float lambda, float off);
