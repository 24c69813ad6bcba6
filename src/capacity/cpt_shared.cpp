// Steps shared by the CPT-based side-friction methods (NGI-05, ICP-05/MTD,
// FUGRO-05, UWA-05): the cone resistance of a sand sublayer, the CPT profile
// lookup, the interface friction angle by plastic index and the MTD clay rule
// of Jardine et al. (2005).
#include "capacity/cpt_shared.hpp"

#include <algorithm>

#include "model/analysis.hpp"

namespace doran {

double cpt_qc_at_depth(const Analysis& a, double z) {
  const CptProfile& c = a.cpt;
  // The reader admits at most the room of the table; never read past it.
  const int n = std::min(c.n_cpt, kMaxCptPoints);
  if (n <= 0) return 0.0;
  // z at or above the first point
  if (z <= c.cpt_depth(1)) return c.cpt_qc(1);
  for (int i = 2; i <= n; ++i) {
    // depth(i-1) < z <= depth(i)
    if (z <= c.cpt_depth(i)) {
      return c.cpt_qc(i) -
             (c.cpt_depth(i) - z) * (c.cpt_qc(i) - c.cpt_qc(i - 1)) / (c.cpt_depth(i) - c.cpt_depth(i - 1));
    }
  }
  // z below the last point
  return c.cpt_qc(n);
}

}  // namespace doran
