// FUGRO 2004 side friction from cone penetration data.
#pragma once

namespace doran {

struct Analysis;

// FUGRO side resistance versus penetration (method_index 7, transfer slot 8).
void compute_fugro_side_resistance(Analysis& a);

}  // namespace doran
