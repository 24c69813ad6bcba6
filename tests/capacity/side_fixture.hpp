// Sublayer profiles for the side-resistance tests, built field by field.
#pragma once

#include <memory>

#include "model/analysis.hpp"

namespace doran::side_test {

inline constexpr double kNoLimit = 9999999.0;

// A vertical pile of embedded length `length` in `unit_system` over n
// sublayers of thickness dz: sand with K 0.8 and phi 30, no limits, friction
// factors 1, thickness kept as the tip computation keeps it, effective stress
// (and the held stress) growing by gamma per unit depth (ksf | kPa per ft | m),
// compression, reduced_friction_switch 0, OD 24 in | 610 mm.
inline std::unique_ptr<Analysis> side_profile(int unit_system, int n, double dz, double gamma,
                                              double length) {
  auto a = std::make_unique<Analysis>();
  a->options.unit_system = unit_system;
  a->options.tension_friction_factor = 1.0;
  a->pile.length_increment = dz;
  a->pile.pile_length = length;
  a->pile.outside_diameter = unit_system == 1 ? 24.0 : 610.0;
  a->pile.pile_type = 1;
  a->nodes.node_spacing = dz;
  a->seg.n_segments = n;
  for (int i = 1; i <= n; ++i) {
    a->seg.seg_top_depth(i) = (i - 1) * dz;
    a->seg.seg_bottom_depth(i) = i * dz;
    a->seg.seg_thickness(i) = dz;
    a->seg.seg_soil_type(i) = 1.0;
    a->seg.seg_earth_pressure_coeff(i) = 0.8;
    a->seg.seg_friction_angle(i) = 30.0;
    a->seg.seg_max_unit_friction(i) = kNoLimit;
    a->seg.seg_max_unit_bearing(i) = kNoLimit;
    a->seg.seg_friction_factor(i) = 1.0;
    const Ends sv{gamma * (i - 1) * dz, gamma * i * dz};
    a->seg.seg_vertical_stress(i) = sv;
    a->seg.seg_vertical_stress_capped(i) = sv;
  }
  return a;
}

inline void make_clay(Analysis& a, int i, double su, double remolded = 0.0, double type = 2.0) {
  a.seg.seg_soil_type(i) = type;
  a.seg.seg_undrained_strength(i) = su;
  a.seg.seg_remolded_strength(i) = remolded;
}

}  // namespace doran::side_test
