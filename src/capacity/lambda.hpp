// Revised Lambda side resistance.
#pragma once

namespace doran {

struct Analysis;

// Revised Lambda side resistance versus penetration (method slot 3).
void compute_lambda_side_resistance(Analysis& a);

}  // namespace doran
