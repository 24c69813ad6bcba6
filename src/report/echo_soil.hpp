#pragma once

namespace doran {

struct Analysis;

// The second half of the input echo: the soil table with the values the
// program assumes or estimates marked, the limits and strengths, the LRFD
// factors, with the CPT methods the plastic index, yield stress ratio and
// cone resistance, then the banner that opens the results. Reads the soil
// table only.
void echo_soil_tables(Analysis& a);

}  // namespace doran
