// Table-like decisions of the equilibrium iteration.
#include "analysis/equilibrium/iteration_rules.hpp"

#include <cmath>

#include "platform/numeric.hpp"

float factor_in_force(const rec::SICH& sich) {
    return sich.SFRS == 0.0f ? sich.SFR : 1.0f;
}

float DIFZGR_of(float DIFZ, float FAKZ) {
    if (static_cast<float>(itrunc(0.05f * FAKZ)) > DIFZ)
        return static_cast<float>(itrunc(1.5f * DIFZ));
    return DIFZ;
}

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

float grid_cut(float x, float step) {
    return step * 0.1f * static_cast<float>(itrunc(10.0f * x / step));
}

float step_power(float ratio, int n) {
    float p = 1.0f;
    for (int i = 0; i < n; ++i) p *= ratio;
    return p;
}

float ladder_step(int LWK, float ADWI, float PI) {
    switch (LWK) {
        case 3: return PI / 36.0f;
        case 2: return PI / 90.0f;
        case 1: return ADWI / 2.0f;
        case 0: return PI / 450.0f;
        case -1: return PI / 3600.0f;
        case -2: return PI / 18000.0f;
        default: return PI / 180000.0f;
    }
}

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

int quarter_turn_distance(float x, float PI) {
    return itrunc(1000.0f * std::fabs(std::fabs(x) / PI - 0.5f));
}
