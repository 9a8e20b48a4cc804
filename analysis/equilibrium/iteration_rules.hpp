// Small decisions of the equilibrium iteration that are plain tables: the looser
// force tolerance, the working angle tolerance, the grid of the strain steps,
// the step ladder of the neutral-axis angle, the start limits of a new angle
// pass, and the resistance factor in force.
#pragma once

#include "analysis/core/material_records.hpp"

// The resistance factor the load of the calculation carries: SFR under the
// uniform-factor concept (SFRS = 0), else 1.
float factor_in_force(const rec::SICH& sich);

// The looser force tolerance: 1.5 times DIFZ (truncated) when the tolerance is
// finer than 5 %, else DIFZ.
float DIFZGR_of(float DIFZ, float FAKZ);

// The working angle tolerance DIFWW with its value in radians DIFWI: a tolerance
// of at most one degree is widened by 0.0001 rad. Single precision as the
// iteration computes it: 0.005 rad with the scale 10^4 comes out as 50, since
// 10^4 * 0.0051 is just below 51 in single precision.
void angle_tolerance(float DIFW, float FAKW, float& DIFWI, float& DIFWW);

// The same widening for a relaxed tolerance DIFWZ with the scale FAKWW, applied
// without the one-degree condition.
void widened_angle_tolerance(float DIFWZ, float FAKWW, float& DIFWI, float& DIFWW);

// A limit strain cut to the grid of tenths of the base step: step*0.1*trunc(10*x/step),
// in single precision (-0.0036 with the step -0.002 gives -0.0034, the quotient
// being 17.999998).
float grid_cut(float x, float step);

// Powers of the step ratio, by repeated multiplication.
float step_power(float ratio, int n);

// Levels of the angle-step ladder and their steps (level 1 halves the difference).
float ladder_step(int LWK, float ADWI, float PI);

// Start limits of the force iteration of a new angle pass, by the strain the
// last force iteration varied (LD) and the controller phase LR.
struct PassLimits {
    float RDD;
    float RDZ;
    int LDV;
};
PassLimits limits_at_new_pass(int LD, int LR, float RD, float RZ, float RDD, float RDZ, int LDV,
                              float RDG, float EC1, float EC1U);

// Direction and magnitude of the load moment RMX, RMY (the resultant about the
// centroid). ZMX is the moment of the prestressing forces about the first axis
// (NV tendons). A load without moment gets RM = FKR*0.001 and ALFA = 0; MNEG = -1
// marks a negative RMX that no tendon moment of at least a tenth of it and of its
// sign accompanies.
struct LoadDirection {
    float RM;
    float ALFA;
    int MNEG;
    bool no_moment;
};
LoadDirection load_direction(float RMX, float RMY, float FKR, float PI, int NV, float ZMX);

// A step of the concrete edge strain; the strain never becomes tensile.
float concrete_edge_after_step(float RD, float step);

// A step of the steel strain; a step across the yield strain FLIS stops on it and
// holds the stepped value back (IRZA = 1, RZALT).
struct SteelStrainStep {
    float RZ;
    float RZALT;
    int IRZA;
};
SteelStrainStep steel_strain_after_step(float RZ, float step, float FLIS);

// The distance of an angle from a quarter turn in thousandths of pi.
int quarter_turn_distance(float x, float PI);
