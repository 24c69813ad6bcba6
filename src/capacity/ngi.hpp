// NGI side friction from cone penetration data.
#pragma once

namespace doran {

struct Analysis;

// NGI side resistance versus penetration (method_index 5, transfer slot 6).
void compute_ngi_side_resistance(Analysis& a);

}  // namespace doran
