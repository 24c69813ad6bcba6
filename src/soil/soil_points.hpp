// Soil-point preparation, once per run before the capacity passes.
#pragma once

namespace doran {

struct Analysis;

// Closes or widens soil layers thinner than one length increment (in place),
// counts the sublayers, checks the sublayer and node limits and sets the
// node spacing. Returns false when the run must stop: the limit message has
// then been written to the console and to the report.
bool prepare_soil_points(Analysis& a);

}  // namespace doran
