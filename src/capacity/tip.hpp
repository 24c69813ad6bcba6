// Tip capacity versus penetration: the plugged tip averaged over 1.5 pile
// diameters above and below the node, the coring tip of an open pipe, and the
// self weight that stands in for the tip in tension.
#pragma once

#include "model/analysis.hpp"

namespace doran {

// Tip capacity, plug state and plug length of every node for the method
// named by work.method_index; also writes seg_thickness.
void end_bearing_vs_penetration(Analysis& a);

// Buoyant self weight (kips | kN) of the pile with its tip at node j,
// stickup included.
double pile_self_weight(const Analysis& a, int j);

// Number of nodes of the embedded pile, int(L / DZ + 1e-6) + 1, held within
// the node tables.
int tip_node_count(const Analysis& a);

}  // namespace doran
