// Charts of the FHWA (Nordlund) toe resistance in cohesionless soil,
// q_t = alpha_t N'q p_t limited by q_L. Digitised in English units; angles in
// degrees.
#pragma once

namespace doran {

// Bearing capacity factor N'q by friction angle phi (deg).
double fhwa_nq_prime(double phi);

// Limiting unit toe resistance q_L (tsf, 1 ton = 2 kips) by friction angle
// phi (deg).
double fhwa_limit_toe_resistance(double phi);

// Dimensionless factor alpha_t by friction angle phi (deg) and penetration
// ratio D/b (embedded length over pile diameter).
double nordlund_alpha_t(double phi, double depth_ratio);

}  // namespace doran
