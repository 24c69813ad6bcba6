// Soil-point preparation.
//
// A layer thinner than half a length increment collapses to zero thickness;
// one at least half but less than one increment thick is stretched to one
// increment. Each point is compared with its adjusted predecessor, so a
// change moves every later point that lies within one increment of it.
// The run works on at most 500 sublayers and 500 pile nodes.
#include "soil/soil_points.hpp"

#include <cmath>
#include <cstdint>

#include "model/analysis.hpp"
#include "soil/sublayers.hpp"
#include "text/formatted.hpp"

namespace doran {

bool prepare_soil_points(Analysis& a) {
  SoilProfile& soil = a.soil;
  const double dz = a.pile.length_increment;

  const std::int32_t sublayers = increment_count(soil.deepest_soil_depth, dz);
  a.seg.sublayer_count = sublayers;

  for (int i = 2; i <= soil.soil_point_count; ++i) {
    const double gap = soil.soil_depth(i) - soil.soil_depth(i - 1);
    if (gap < dz * 0.5) {
      // gap < DZ / 2, or points out of order: the layer collapses
      soil.soil_depth(i) = soil.soil_depth(i - 1);
    } else if (gap < dz) {
      // DZ / 2 <= gap < DZ: the layer is stretched to one increment
      soil.soil_depth(i) = soil.soil_depth(i - 1) + dz;
    }
  }

  if (sublayers > kMaxSublayers) {
    for (TextFile* f : {&a.io.console, &a.io.report}) {
      write_formatted(*f,
                      "(/,/,1X,'YOUR NUMBERS OF SEGMENT ',I4,' IS LARGER THAN',/,1X,'DEFAULT VALUE "
                      "500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ',/,1X,'SEGMENT OR CONSULT "
                      "MARVIK, INC. FOR CHANGING THE DEFAULT VALUE')",
                      {sublayers});
    }
    return false;
  }

  // pile_length holds the embedded length at this stage
  const std::int32_t nodes = increment_count(a.pile.pile_length, dz) + 1;
  if (nodes > kMaxNodes) {
    for (TextFile* f : {&a.io.console, &a.io.report}) {
      write_formatted(*f,
                      "(/,/,1X,'YOUR NUMBER OF PILE NODES ',I4,' IS LARGER THAN',/,1X,'DEFAULT "
                      "VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ',/,1X,'SEGMENT.')",
                      {nodes});
    }
    return false;
  }

  a.nodes.node_spacing = dz * std::cos(a.pile.batter_angle);
  return true;
}

}  // namespace doran
