// Stress-strain law of reinforcing and prestressing steel for the current limit
// state: design strengths are the stored ones divided by the safety factor.
#pragma once

#include <cmath>

#include "platform/numeric.hpp"

// Bilinear law, symmetric in tension and compression: elastic up to the design
// yield strain, then a straight hardening branch through the design tensile
// strength at EPSU. Returns the stress, the tangent and the secant modulus.
// Inline: it is formed for every bar of every plane of the iterations.
inline void BEWEHR(float EPS, float BETAS, float ES, float EPSU, float BETAU, float SF, float ERED,
                   float& SIGMAS, float& EMT, float& EMS) {
    const float bets = BETAS / SF;
    const float ee = (ERED != 0.0f) ? ES / SF : ES;
    const float eflis = bets / ee;

    // Elastic range; the yield strain itself still counts as elastic.
    if (std::fabs(eflis) >= std::fabs(EPS)) {
        SIGMAS = ee * EPS;
        EMS = ee;
        EMT = ee;
        return;
    }

    // Hardening branch. Without a tensile strength above the yield strength, or
    // without a limit strain beyond the yield strain, the steel is ideally plastic.
    float delem = 0.0f;
    float dsig = 0.0f;
    if (BETAS < BETAU && EPSU > eflis) {
        const float betu = BETAU / SF;
        delem = (betu - bets) / (EPSU - eflis);
        dsig = delem * (std::fabs(EPS) - eflis);
    }
    SIGMAS = sign(bets + dsig, EPS);
    EMT = delem;
    EMS = std::fabs(SIGMAS) / std::fabs(EPS);
}
