// ICP/MTD side friction from cone penetration data.
#pragma once

namespace doran {

struct Analysis;

// ICP/MTD side resistance versus penetration (method_index 6, transfer slot 7).
void compute_icp_side_resistance(Analysis& a);

}  // namespace doran
