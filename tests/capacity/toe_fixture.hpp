// Sublayer profiles for the toe and plug tests, built field by field.
#pragma once

#include <memory>

#include "model/analysis.hpp"

namespace doran::toe_test {

inline constexpr double kNoLimit = 9999999.0;

// An English vertical pile over n sand sublayers of thickness dz from the
// ground surface down: K 1, no limits, no water table; stresses zero.
inline std::unique_ptr<Analysis> sand_profile(int n, double dz = 1.0) {
  auto a = std::make_unique<Analysis>();
  a->options.unit_system = 1;
  a->nodes.node_spacing = dz;
  a->pile.length_increment = dz;
  a->soil.water_table_depth = 99999.0;
  a->seg.n_segments = n;
  for (int i = 1; i <= n; ++i) {
    a->seg.seg_top_depth(i) = (i - 1) * dz;
    a->seg.seg_bottom_depth(i) = i * dz;
    a->seg.seg_soil_type(i) = 1.0;
    a->seg.seg_earth_pressure_coeff(i) = 1.0;
    a->seg.seg_max_unit_friction(i) = kNoLimit;
    a->seg.seg_max_unit_bearing(i) = kNoLimit;
  }
  return a;
}

// Effective stress growing by gamma per unit depth (the held stress equal
// to it) in every sublayer.
inline void stress_gradient(Analysis& a, double gamma) {
  for (int i = 1; i <= a.seg.n_segments; ++i) {
    const Ends sv{gamma * a.seg.seg_top_depth(i), gamma * a.seg.seg_bottom_depth(i)};
    a.seg.seg_vertical_stress(i) = sv;
    a.seg.seg_vertical_stress_capped(i) = sv;
  }
}

inline void make_clay(Analysis& a, int i, double su) {
  a.seg.seg_soil_type(i) = 2.0;
  a.seg.seg_undrained_strength(i) = su;
}

}  // namespace doran::toe_test
