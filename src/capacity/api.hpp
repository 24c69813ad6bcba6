// API RP 2A side friction and its two charts.
#pragma once

namespace doran {

struct Analysis;

// API RP 2A side resistance versus penetration (method slot 4).
void compute_api_side_resistance(Analysis& a);
// A short form that no stage calls: no chart limit in sand, no tension or
// resistance factors; the plain capped sums in work.node_side_resistance.
void compute_api_side_resistance_alt(Analysis& a);

// Limiting unit skin friction (ksf) by soil-pile friction angle delta (deg).
double api_fmax_from_delta(double delta);
// Bearing capacity factor Nq by soil-pile friction angle delta (deg).
double api_nq_from_delta(double delta);

// Soil-pile friction angle of sand (deg): phi - 5, never below 0, so that a
// sand without a friction angle carries no friction rather than a negative one.
double api_delta_from_phi(double phi);

}  // namespace doran
