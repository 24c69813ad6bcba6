// The t-z curves along the pile: three in every soil layer (top, middle,
// bottom), printed for the engineer, and one at each computation point of
// the load-transfer solution, spaced evenly from the ground surface to the
// pile tip.
#pragma once

namespace doran {

struct Analysis;

// Curves 1 to layer_curve_count: three in the stickup (no friction, not
// printed) when the pile has one, then three per pair of soil points at
// least 0.11 ft | m apart. In SI the outside and inside diameters become
// metres here and stay so for the rest of the run. Writes the curves of the
// soil layers to the report and the plot data file.
void build_layer_tz_curves(Analysis& a);

// Curves 1 to tz_node_count at the computation points of the solution, in
// place of the layer curves with those numbers. The diameters must already
// be in the unit of the analysis (build_layer_tz_curves runs first).
void build_node_tz_curves(Analysis& a);

}  // namespace doran
