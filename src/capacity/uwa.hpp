// UWA side friction from cone penetration data.
#pragma once

namespace doran {

struct Analysis;

// UWA side resistance versus penetration (method_index 8, transfer slot 9).
void compute_uwa_side_resistance(Analysis& a);

}  // namespace doran
