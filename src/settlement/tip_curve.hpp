// The tip load-movement (Q-w) curve of the pile: ten points of tip load
// against tip movement, scaled by the tip capacity of the method for unit
// load transfers at the tip node.
#pragma once

namespace doran {

struct Analysis;

// Fills the tip curve of `curves` (in and lb, or m and kN) and writes it to
// the report and the plot data file. Reads the tip capacity and the critical
// tip movement of the tip node, the tip soil type and the friction angle of
// node curve segment_count - 1 (the node curves are built first).
void build_tip_curve(Analysis& a);

// Soil type code of the first soil point at or below the vertical depth of
// the pile tip; the deepest point's below the soil table; 0 without points.
int tip_soil_type(const Analysis& a);

}  // namespace doran
