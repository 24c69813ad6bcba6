// Effective vertical stress of the sublayers, the friction-angle and
// strength fallbacks and the critical depth of sand.
#pragma once

namespace doran {

struct Analysis;

// Completes the freshly built sublayers: effective vertical stress at the
// top and bottom of each, phi from the blow count and su from qc where they
// are missing, the automatic critical depth (critical_depth_option 1) and
// the stresses held below the critical depth.
void compute_effective_stress_and_critical_depth(Analysis& a);

}  // namespace doran
