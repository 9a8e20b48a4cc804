// Table-like decisions of the equilibrium iteration.
#include "analysis/equilibrium/iteration_rules.hpp"

#include <cmath>

#include "platform/numeric.hpp"

float factor_in_force(const rec::SICH& sich) {
    return sich.SFRS == 0.0f ? sich.SFR : 1.0f;
}

// The wider limit applies only where DIFZ is small against FAKZ. With FAKZ = 1000 the bound is 50:
// DIFZ = 10 becomes 15, DIFZ = 60 stays. Truncation leaves DIFZ = 1 at 1.
float DIFZGR_of(float DIFZ, float FAKZ) {
    if (static_cast<float>(itrunc(0.05f * FAKZ)) > DIFZ)
        return static_cast<float>(itrunc(1.5f * DIFZ));
    return DIFZ;
}

// DIFWI is the tolerance in radians, DIFWW the same scaled by FAKW, which must not be zero. Up to
// about one degree a small margin is added and DIFWW is formed anew: 10 / 1000 gives 0.0101 and
// 10, while 20 / 1000 stays at 0.02 and 20.
void angle_tolerance(float DIFW, float FAKW, float& DIFWI, float& DIFWW) {
    DIFWW = DIFW;
    DIFWI = DIFW / FAKW;
    if (DIFWI <= 0.01745f) {
        DIFWI = DIFWI + 0.0001f;
        DIFWW = static_cast<float>(itrunc(FAKW * DIFWI));
    }
}

void widened_angle_tolerance(float DIFWZ, float FAKWW, float& DIFWI, float& DIFWW) {
    DIFWI = DIFWZ / FAKWW + 1.0e-4f;
    DIFWW = static_cast<float>(itrunc(FAKWW * DIFWI));
}

// Cuts x to a tenth of the step: 0.37 with step 1 gives 0.3. The step must not be zero.
float grid_cut(float x, float step) {
    return step * 0.1f * static_cast<float>(itrunc(10.0f * x / step));
}

float step_power(float ratio, int n) {
    float p = 1.0f;
    for (int i = 0; i < n; ++i) p *= ratio;
    return p;
}

// In degrees the rungs are 5, 2, half of ADWI, 0.4, 0.05, 0.01 and 0.001. The default also takes
// any LWK above 3.
float ladder_step(int LWK, float ADWI, float PI) {
    switch (LWK) {
        case 3:
            return PI / 36.0f;
        case 2:
            return PI / 90.0f;
        case 1:
            return ADWI / 2.0f;
        case 0:
            return PI / 450.0f;
        case -1:
            return PI / 3600.0f;
        case -2:
            return PI / 18000.0f;
        default:
            return PI / 180000.0f;
    }
}

// A negative LD can move only RDZ, a positive one only RDD, and LD = 0 keeps all three values. LDV
// becomes 0 when the last limit, RDG or EC1U, is set; the intermediate limits keep the direction.
// With LD = 1, LR = 0 and RD = -0.0007, RDD becomes -0.002 and LDV 1.
PassLimits limits_at_new_pass(int LD, int LR, float RD, float RZ, float RDD, float RDZ, int LDV,
                              float RDG, float EC1, float EC1U) {
    PassLimits p{RDD, RDZ, LDV};
    if (LD < 0) {
        if (RZ <= 0.0015f) {
            p.RDZ = 0.002f;
            p.LDV = LD;
        }
    } else if (LD > 0 && LR == 0) {
        if (RD <= -0.0015f) {
            p.RDD = RDG;
            p.LDV = 0;
        } else if (RD <= -0.0005f) {
            p.RDD = -0.002f;
            p.LDV = LD;
        } else {
            p.RDD = -0.001f;
            p.LDV = LD;
        }
    } else if (LD > 0) {
        if (RD < -0.002f) {
            p.RDD = EC1U;
            p.LDV = 0;
        } else if (RD <= -0.0008f) {
            p.RDD = EC1;
            p.LDV = LD;
        } else {
            p.RDD = -0.001f;
            p.LDV = LD;
        }
    }
    return p;
}

// Distance from a quarter turn in thousandths of PI, whatever the sign: PI / 2 gives 0, an angle
// of 0 gives 500.
int quarter_turn_distance(float x, float PI) {
    return itrunc(1000.0f * std::fabs(std::fabs(x) / PI - 0.5f));
}

LoadDirection load_direction(float RMX, float RMY, float FKR, float PI, int NV, float ZMX) {
    LoadDirection d{0.0f, 0.0f, 0, false};
    bool general = false;
    if (RMX < 0.0f) {
        if (std::fabs(ZMX) <= 0.1f * std::fabs(RMX)) ZMX = 0.0f;
        // ZMX counts only above a tenth of RMX. For RMX = -100, ZMX = -8 is dropped and MNEG
        // becomes -1; ZMX = -20 with tendons present has the same sign as RMX, so MNEG stays 0.
        if (NV == 0 || RMX * ZMX <= 0.0f) d.MNEG = -1;
        if (RMY == 0.0f) {
            d.RM = -RMX;
            d.ALFA = PI;
        } else {
            general = true;
        }
    } else if (RMX == 0.0f) {
        if (RMY < 0.0f) {
            d.RM = -RMY;
            d.ALFA = -PI / 2.0f;
        } else if (RMY > 0.0f) {
            d.RM = RMY;
            d.ALFA = PI / 2.0f;
        } else {
            // A small moment in place of zero keeps RM usable as a magnitude; no_moment tells the
            // caller that it is not a load.
            d.RM = FKR * 0.001f;
            d.ALFA = 0.0f;
            d.no_moment = true;
        }
    } else if (RMY == 0.0f) {
        d.RM = RMX;
        d.ALFA = 0.0f;
    } else {
        general = true;
    }
    if (general) {
        // Squared in double precision: the sum of squares of two moments in the
        // single-precision range may itself lie beyond it.
        const double rmx = static_cast<double>(RMX);
        const double rmy = static_cast<double>(RMY);
        d.RM = static_cast<float>(std::sqrt(rmx * rmx + rmy * rmy));
        d.ALFA = std::atan2(RMY, RMX);
    }
    return d;
}

float concrete_edge_after_step(float RD, float step) {
    RD = RD + step;
    if (std::fabs(RD) <= 1.0e-8f || RD > 0.0f) RD = 0.0f;
    return RD;
}

// A step that would cross FLIS stops there and keeps its target in RZALT: 0.0020 plus 0.0005 with
// FLIS = 0.0022 gives RZ = 0.0022, RZALT = 0.0025, IRZA = 1. A step starting or ending within
// 1.0e-6 of FLIS is not stopped, so the next one can leave it.
SteelStrainStep steel_strain_after_step(float RZ, float step, float FLIS) {
    SteelStrainStep r{RZ + step, 0.0f, 0};
    if (std::fabs(r.RZ) <= 1.0e-8f) r.RZ = 0.0f;
    const float before = r.RZ - step;
    if (itrunc(1.0e6f * std::fabs(r.RZ - FLIS)) != 0 &&
        itrunc(1.0e6f * std::fabs(before - FLIS)) != 0 && (before - FLIS) * (r.RZ - FLIS) <= 0.0f) {
        r.RZALT = r.RZ;
        r.RZ = FLIS;
        r.IRZA = 1;
    }
    return r;
}

// DDD and FAKD keep their values unless a case applies. With FKR = 1, RM = 10, VERGLM = 100, DIFZ
// = 5, FAKZ = 1000 and no sign conflict, 100 lies between 80 and 200, so DDD becomes 10 and FAKD
// 1000.
void widen_moment_tolerance(float DIFZ, float FAKZ, float VERGLM, float RM, float FKR, float BETU,
                            float ZMX, float BMX, int DVK, float& DDD, float& FAKD) {
    if (DVK == 1) return;
    const int big = itrunc(VERGLM / FKR);
    if ((std::fabs(BETU) >= 3.0f && ZMX * BMX < 0.0f) || big >= itrunc(20.0f * RM / FKR)) {
        if (static_cast<float>(itrunc(0.025f * FAKZ)) >= DIFZ) {
            DDD = 50.0f;
            FAKD = 1000.0f;
        }
    } else if (big >= itrunc(8.0f * RM / FKR)) {
        if (static_cast<float>(itrunc(0.01f * FAKZ)) >= DIFZ) {
            DDD = 2.0f * DIFZ;
            FAKD = FAKZ;
        }
    }
}

// The limit of one edge passes to the other, and a new one is chosen for the first. If the passed
// limit exceeds EC1 or ES1U, beyond is set and the other limit is still the old one.
CarriedLimits carry_over_limits(int LR, float RD, float RZ, float RDD, float RDZ, float EC1,
                                float ES1U) {
    CarriedLimits c{RDD, RDZ, false};
    if (LR > 1) {
        c.RDD = RDZ;
        if (c.RDD < EC1) {
            c.beyond = true;
            return c;
        }
        c.RDZ = RZ < 0.0f ? 0.0f : (RZ <= 0.0018f ? 0.002f : ES1U);
    } else {
        c.RDZ = RDD;
        if (c.RDZ > ES1U) {
            c.beyond = true;
            return c;
        }
        c.RDD = RD <= -0.0009f ? EC1 : -0.001f;
    }
    return c;
}
