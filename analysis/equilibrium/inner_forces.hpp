// Inner forces of one strain plane: the section turned into the system of the
// neutral axis, the compressed zone and the fibre tension strip cut out of it,
// the concrete stresses integrated in closed form, the steel stresses from the
// steel law, the normal-force residual and the inner moments.
#pragma once

#include "analysis/core/state.hpp"
#include "platform/arrays.hpp"

// The section and work arrays the equilibrium routines take, under the names of
// their arguments.
struct SectionViews {
    Span1<float> XB, YB;          // outline as given
    Span1<float> XF, YF, FE;      // bars
    Span1<float> XV, YV, FV, ZV;  // tendons with their prestressing forces
    Span1<float> XD, YD;          // compressed zone (55 slots)
    Span1<float> XBN, YBN;        // turned outline (55 slots); at the end the strip
    Span1<float> XFN, YFN;        // turned bars
    Span1<float> XVN, YVN;        // turned tendons
    Span1<float> EF, BETF, BFU;   // bar modulus, yield and tensile strength
    Span2<float> EMF;             // bar tangent and secant moduli
    Span1<float> SIGE;            // bar stresses
    Span1<float> EV;              // tendon modulus
    Span2<float> BETV;            // tendon yield strength (second column)
    Span1<float> BVU;             // tendon tensile strength
    Span2<float> EMV;             // tendon tangent and secant moduli
    Span1<float> SIGV;            // tendon stresses
};

// Corners the compressed zone may have (its arrays hold one more, the closing copy),
// and corners of the fibre tension strip.
inline constexpr int kZoneCorners = 54;
inline constexpr int kStripCorners = 15;

// Working values of the strain-plane evaluation.
struct PlaneWork {
    // Law and steel values of the phase.
    float A1 = 0.0f, A2 = 0.0f, A3 = 0.0f, A4 = 0.0f;  // concrete law
    float RZG = 0.0f;                                  // steel limit strain
    float TSS = 1.0f;                                  // bar safety factor
    float TSV = 1.0f;                                  // tendon safety factor
    float GAMP = 1.0f;                                 // prestress factor
    bool ultimate = true;                              // the strip end follows the fibre formula
    // Fibre tension zone.
    float FCFT = 0.0f;    // stress carried by the strip
    float EPSFAS = 0.0f;  // least strip end strain with fibres
    int LFS = 0;          // 1 with a fibre strip (protocol lines)
    float ECFU = 0.0f;    // fibre limit strain
    float DFS1 = 0.0f;    // height of the whole tension zone
    float RFS1 = 0.0f;    // strain at the tension edge
    // The turned section.
    float HMAX = 0.0f, YMIN = 0.0f, HH = 0.0f, YMAX = 0.0f;
    float XNN = 0.0f, YNN = 0.0f;  // turned point of action of the normal force
    // The cut polygons.
    int NZ = 0;   // corners of the strip
    int NDZ = 0;  // corners of the outline cut at the strip end
    // Moments of the forces of the plane.
    float ZMX = 0.0f, ZMY = 0.0f;  // steel
    float ZBX = 0.0f, ZBY = 0.0f;  // strip
    float BMX = 0.0f, BMY = 0.0f;  // concrete
    // The forces and moments of the plane as they are summed, in double
    // precision: under a high tension the steel forces and their moments nearly
    // cancel the concrete's and the normal force's, and the residual and the
    // inner moment are formed from these before they are rounded.
    double Zd = 0.0, ZMXd = 0.0, ZMYd = 0.0;
    double ZBd = 0.0, ZBXd = 0.0, ZBYd = 0.0;
    double DBd = 0.0, BMXd = 0.0, BMYd = 0.0;
    // Neutral-axis ordinate and law factors in double precision, and the area
    // moments of the last compressed zone.
    double DYd = 0.0;
    double F1 = 0.0, F2 = 0.0, F3 = 0.0, F4 = 0.0;
    double F = 0.0, X1 = 0.0, Y1 = 0.0, Y2 = 0.0, Y3 = 0.0, Y4 = 0.0, Y5 = 0.0;
    double X1Y1 = 0.0, X1Y2 = 0.0, X1Y3 = 0.0, X1Y4 = 0.0, X2 = 0.0;
    // Double-precision copies of a polygon for the moment routine.
    Arr1<double, 56> XR8{"XR8"};
    Arr1<double, 56> YR8{"YR8"};
};

enum class PlaneStatus { Ok, ZoneTooLarge };

// Turns outline, centroid, bars and tendons by the neutral-axis angle `angle`
// (radians, in double precision, so that a search may resolve the angle more
// finely than BETA of VERF can near 180 degrees); sets the extremes of the
// turned section and DD of IDEX. `exact`: each turned coordinate formed in
// double precision from the sine and cosine of the angle in double precision
// and rounded once, as the refined limit states need it; else in single
// precision.
void turn_section(AnalysisState& s, const SectionViews& v, PlaneWork& w, double angle,
                  bool exact = false);

// The same, turned by BETA of VERF.
void turn_section(AnalysisState& s, const SectionViews& v, PlaneWork& w);

// Normal forces of the plane through RD and RZ of VERF: curvature, neutral axis,
// strip, compressed zone, concrete, strip and steel forces, the residual DIF of
// RAND. Returns ZoneTooLarge, with nothing written past any array, when the zone
// or the strip does not fit.
PlaneStatus plane_forces(AnalysisState& s, const SectionViews& v, PlaneWork& w);

// The uniform-strain state at RD of VERF: the whole outline compressed, every bar
// and tendon at RZ; the concrete moments follow at once.
void uniform_plane_forces(AnalysisState& s, const SectionViews& v, PlaneWork& w);

// Moments of the concrete zone of the last plane (not for a uniform plane).
void zone_moments(AnalysisState& s, PlaneWork& w);

// Inner moment components TMX, TMY of VERF about the centroid from the concrete,
// strip and steel moments, carried there with the inner force of the plane.
void inner_moments(AnalysisState& s, PlaneWork& w);
