// The sublayer profile (the soil points cut into sublayers of one node
// spacing each, with every property at the sublayer's mid-depth) and the
// grid of computation nodes along the embedded pile.
#pragma once

namespace doran {

struct Analysis;

// Whole length increments in `length`: int(length / dz + 1e-6), truncated
// toward zero, held below the 32-bit maximum.
int increment_count(double length, double dz);

// Cuts the soil points into seg.sublayer_count sublayers from the ground
// surface down and fills the Sublayer table; sets n_segments and the node
// count. Runs at the start of every capacity pass.
void build_sublayer_profile(Analysis& a);

// Node count, printed rows (tz_node_count) and node depths along the pile.
void build_node_grid(Analysis& a);

// Node depths back to the penetration along the pile, (j - 1) x DZ.
void reset_node_depths(Analysis& a);

}  // namespace doran
