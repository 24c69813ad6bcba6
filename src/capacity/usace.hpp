// USACE (Army Corps of Engineers) side resistance and its Nq chart.
#pragma once

namespace doran {

struct Analysis;

void compute_usace_side_resistance(Analysis& a);

// Bearing capacity factor Nq by friction angle phi (deg).
double usace_nq_from_phi(double phi);

}  // namespace doran
