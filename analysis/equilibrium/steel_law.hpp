// Stress-strain law of reinforcing and prestressing steel.
#pragma once

// Bilinear law, symmetric in tension and compression: elastic up to the design
// yield strain, then a straight hardening branch through the design tensile
// strength at EPSU. Returns the stress, the tangent and the secant modulus.
void BEWEHR(float EPS, float BETAS, float ES, float EPSU, float BETAU, float SF, float ERED,
            float& SIGMAS, float& EMT, float& EMS);
