// Small soil profiles for the tests of the soil preparation: layers given by
// their top and bottom depth, each as two soil points.
#pragma once

#include <memory>

#include "model/analysis.hpp"

namespace doran::testing_soil {

// One layer; every property is the same at its top and bottom point unless
// the *_bottom value is given.
struct Layer {
  double top = 0.0;
  double bottom = 0.0;
  double type = 1.0;  // 1 sand, 2 clay, 3 silt
  double unit_weight = 0.0;
  double friction_angle = 0.0;
  double blows = 0.0;  // blow count (sand) or yield stress ratio (clay)
  double undrained_strength = 0.0;
  double qc = 0.0;
};

inline void add_point(Analysis& a, double depth, const Layer& l) {
  const int i = ++a.soil.soil_point_count;
  a.soil.soil_depth(i) = depth;
  a.soil.soil_type(i) = l.type;
  a.soil.soil_unit_weight(i) = l.unit_weight;
  a.soil.soil_friction_angle(i) = l.friction_angle;
  a.soil.soil_ysr_or_blows(i) = l.blows;
  a.soil.soil_undrained_strength(i) = l.undrained_strength;
  a.soil.soil_qc(i) = l.qc;
  a.soil.soil_max_unit_friction(i) = 9999999.0;
  a.soil.soil_max_unit_bearing(i) = 9999999.0;
}

inline void add_layer(Analysis& a, const Layer& l) {
  add_point(a, l.top, l);
  add_point(a, l.bottom, l);
}

// A run in `unit_system` with length increment `dz`, soil down to
// `deepest`, embedded length `pile_length` and batter angle in radians.
inline std::unique_ptr<Analysis> make_run(int unit_system, double dz, double deepest,
                                          double pile_length, double batter = 0.0) {
  auto a = std::make_unique<Analysis>();
  a->options.unit_system = unit_system;
  a->options.output_interval = 1;
  a->options.tension_friction_factor = 1.0;
  a->pile.length_increment = dz;
  a->pile.pile_length = pile_length;
  a->pile.batter_angle = batter;
  a->pile.outside_diameter = unit_system == 1 ? 24.0 : 600.0;
  a->soil.deepest_soil_depth = deepest;
  return a;
}

}  // namespace doran::testing_soil
