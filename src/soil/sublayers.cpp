// Sublayer profile and node grid.
//
// Sublayer k spans node_spacing vertically below sublayer k - 1. Its soil
// type is that of the upper point of the bracketing pair of soil points, the
// first pair whose lower point lies more than the depth tolerance below the
// sublayer's top; every other property is linear along that pair at the
// sublayer's mid-depth (extrapolated where the mid-depth lies outside the
// pair). Below the last soil point a sublayer takes the values and the type
// of the last point. Coded values are not carried along the pair as numbers:
// a maximum unit friction or bearing takes the no-limit value 9999999 when
// either point of the pair holds it, and a property that the slope between
// two non-negative point values would carry below zero is zero.
#include "soil/sublayers.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/analysis.hpp"

namespace doran {

int increment_count(double length, double dz) {
  const double q = std::trunc(length / dz + kDepthTolerance);
  // one below the 32-bit maximum, so that a node count (+1) stays in range
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max() - 1;
  constexpr double kHigh = kMost;
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  if (!(q < kHigh)) return kMost;
  if (q < kLow) return std::numeric_limits<std::int32_t>::min();
  return static_cast<int>(q);
}

namespace {

using SoilColumn = Table<double, kMaxSoilPoints>;

constexpr double kNoLimit = 9999999.0;  // a limit that the input did not give

// The soil-table reading for one sublayer: points `upper` and upper + 1 of
// the table, read at the mid-depth.
struct SoilReading {
  const SoilProfile& soil;
  int upper;
  double mid_depth;

  double operator()(const SoilColumn& c) const {
    const int count = soil.soil_point_count;
    if (count < 1) return 0.0;
    // below the last soil point: the last point's value
    if (upper + 1 > count) return c(upper);
    const double d0 = soil.soil_depth(upper);
    const double d1 = soil.soil_depth(upper + 1);
    // a layer of no thickness above the first sublayers has no slope
    if (!(d1 > d0)) return c(upper);
    const double value = c(upper) + ((c(upper + 1) - c(upper)) / (d1 - d0)) * (mid_depth - d0);
    // two non-negative values give no negative property
    if (c(upper) >= 0.0 && c(upper + 1) >= 0.0 && value < 0.0) return 0.0;
    return value;
  }

  // A maximum unit friction or bearing: no limit at either point of the
  // pair is no limit here.
  double limit(const SoilColumn& c) const {
    const int count = soil.soil_point_count;
    if (count >= 1 && upper + 1 <= count &&
        (c(upper) == kNoLimit || c(upper + 1) == kNoLimit)) {
      return kNoLimit;
    }
    return (*this)(c);
  }
};

}  // namespace

void build_sublayer_profile(Analysis& a) {
  const SoilProfile& soil = a.soil;
  Sublayer& seg = a.seg;
  const int n = seg.sublayer_count;
  const int count = soil.soil_point_count;
  const double spacing = a.nodes.node_spacing;
  const bool english = a.options.unit_system == 1;

  int upper = 1;
  double top = 0.0;
  for (int k = 1; k <= n; ++k) {
    while (upper + 1 <= count && soil.soil_depth(upper + 1) - top <= kDepthTolerance) ++upper;

    seg.seg_top_depth(k) = top;
    seg.seg_bottom_depth(k) = top + spacing;
    const SoilReading at{soil, upper, top + 0.5 * spacing};

    seg.seg_soil_type(k) = count >= 1 ? soil.soil_type(upper) : 0.0;
    const double k_coeff = at(soil.soil_earth_pressure_coeff);
    // K = 0: the coefficient assumed by the program
    seg.seg_earth_pressure_coeff(k) = k_coeff == 0.0 ? 0.8f : k_coeff;
    seg.seg_unit_weight(k) = at(soil.soil_unit_weight);
    seg.seg_friction_angle(k) = at(soil.soil_friction_angle);
    seg.seg_nq(k) = at(soil.soil_nq);
    seg.seg_max_unit_friction(k) = at.limit(soil.soil_max_unit_friction);
    seg.seg_max_unit_bearing(k) = at.limit(soil.soil_max_unit_bearing);
    seg.seg_undrained_strength(k) = at(soil.soil_undrained_strength);
    seg.seg_remolded_strength(k) = at(soil.soil_remolded_strength);
    seg.seg_ysr_or_blows(k) = at(soil.soil_ysr_or_blows);
    seg.seg_plastic_index(k) = at(soil.soil_plastic_index);
    seg.seg_qc(k) = at(soil.soil_qc);
    const double user_friction = at(soil.soil_user_unit_friction);
    const double user_bearing = at(soil.soil_user_unit_bearing);
    seg.seg_friction_factor(k) = at(soil.soil_friction_factor);
    seg.seg_bearing_factor(k) = at(soil.soil_bearing_factor);
    const double b12 = at(soil.soil_tip_critical_movement);
    seg.seg_tip_critical_movement(k) = b12;
    seg.seg_tomlinson_case(k) = b12;
    // User units: the unit friction reduced in tension (the unit bearing
    // never: in tension the tip is the self weight); English psf to ksf.
    const double user_factor =
        a.options.loading_type == 1 ? a.options.tension_friction_factor : 1.0;
    const double to_stress = english ? 1000.0 : 1.0;
    seg.seg_user_unit_friction(k) = user_friction * user_factor / to_stress;
    seg.seg_user_unit_bearing(k) = user_bearing / to_stress;

    top = seg.seg_bottom_depth(k);
  }

  seg.n_segments = n;
  a.nodes.penetration_point_count = increment_count(a.pile.pile_length, a.pile.length_increment) + 1;
}

void build_node_grid(Analysis& a) {
  NodeGrid& g = a.nodes;
  g.node_depth(1) = 0.0;
  g.penetration_point_count = increment_count(a.pile.pile_length, a.pile.length_increment) + 1;

  // Printed rows: nodes 1, 1 + k, 1 + 2k, ... and always the last node.
  // Formed in 64 bits: an interval near the 32-bit maximum must not wrap.
  const int nodes = g.penetration_point_count;
  const std::int64_t k = a.options.output_interval;
  const std::int64_t c = (nodes - 1 + k) / k;
  g.tz_node_count = static_cast<std::int32_t>(1 + (c - 1) * k < nodes ? c + 1 : c);

  for (int j = 2; j <= nodes; ++j) g.node_depth(j) = (j - 1) * a.pile.length_increment;
}

void reset_node_depths(Analysis& a) {
  NodeGrid& g = a.nodes;
  g.node_depth(1) = 0.0;
  for (int j = 2; j <= g.penetration_point_count; ++j) {
    g.node_depth(j) = (j - 1) * a.pile.length_increment;
  }
}

}  // namespace doran
