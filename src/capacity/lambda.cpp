// Revised Lambda method: the lambda method of Vijayvergiya and Focht with
// lambda by the pile stiffness number of Kraft, Focht and Amerasinghe.
//
// Side resistance down to a depth d: Qs = lambda (sigma'm + 2 su_m) P d,
// sigma'm and su_m the means of the effective vertical stress and of the
// strength term from the ground surface to d; lambda = 0.232 - 0.032 ln(pi2)
// for su_m / sigma'm >= 0.4, else 0.178 - 0.016 ln(pi2), at least 0.14, with
// the pile stiffness number pi2 = pi OD d^2 su_m / (A E 0.1 in).
// Deviations of this system: sand enters with the strength term
// K sigma'v tan(phi), the full friction angle; the zero friction length
// clears the strength term of the sublayers above it, not their stress; the
// unit friction at each node is the difference of the cumulative resistance,
// held at the maximum unit friction, and the cumulative resistance is
// rebuilt from the held values (a node whose difference is not positive
// carries the previous node's unit friction); in tension that chain is
// reduced once by the tension friction factor. Below the deepest sublayer
// its bottom stress and its strength term go on.
#include "capacity/lambda.hpp"

#include <algorithm>
#include <cmath>

#include "capacity/side_integration.hpp"
#include "capacity/sublayer_locator.hpp"
#include "model/analysis.hpp"

namespace doran {

namespace {

// Lambda by the pile stiffness number pi2 and the strength ratio
// su_m / sigma'm.
double revised_lambda(double pi2, double strength_ratio) {
  // su_m / sigma'm >= 0.4 (a ratio of exactly 0.4 included)
  const double lambda = strength_ratio >= 0.4 ? 0.232f - 0.032f * std::log(pi2)
                                              : 0.178f - 0.016f * std::log(pi2);
  return std::max(static_cast<double>(0.14f), lambda);
}

}  // namespace

void compute_lambda_side_resistance(Analysis& a) {
  const Sublayer& seg = a.seg;
  const PileData& p = a.pile;
  MethodLocals& l = a.locals;
  MethodResults& r = a.results;
  const bool english = a.options.unit_system == 1;
  const int n = side_node_count(a);
  const double perimeter = side_perimeter(a);
  const double dz = p.length_increment;
  const SublayerLocator locator(seg);
  const int count = locator.count();

  // Strength term per sublayer: sand K sigma'v,mean tan(phi), clay and silt su.
  for (int k = 1; k <= count; ++k) {
    const Ends sv = seg.seg_vertical_stress(k);
    l.lambda_strength_term(k) =
        seg.seg_soil_type(k) == 1.0
            ? seg.seg_earth_pressure_coeff(k) * 0.5 * (sv.top + sv.bottom) *
                  std::tan(seg.seg_friction_angle(k) / 57.2958f)
            : seg.seg_undrained_strength(k);
  }
  // No strength in the sublayers that end within the zero friction length.
  for (int k = 1; k <= count; ++k) {
    if (!(locator.bottom(k) <= p.zero_friction_length + kDepthTolerance)) break;
    l.lambda_strength_term(k) = 0.0;
  }
  // Stress and strength integrals over each sublayer, and their sums from
  // the ground surface down to each sublayer bottom.
  Table<double, kMaxSublayers> stress_to_bottom;
  Table<double, kMaxSublayers> strength_to_bottom;
  double stress_sum = 0.0;
  double strength_sum = 0.0;
  for (int k = 1; k <= count; ++k) {
    const Ends sv = seg.seg_vertical_stress(k);
    const double t = locator.thickness(k);
    l.lambda_stress_x_thickness(k) = 0.5 * t * (sv.top + sv.bottom);
    l.lambda_strength_x_thickness(k) = l.lambda_strength_term(k) * t;
    stress_sum += l.lambda_stress_x_thickness(k);
    strength_sum += l.lambda_strength_x_thickness(k);
    stress_to_bottom(k) = stress_sum;
    strength_to_bottom(k) = strength_sum;
  }

  set_vertical_node_depths(a, n);
  for (int j = 1; j <= n; ++j) {
    l.lambda_node_max_friction(j) = seg.seg_max_unit_friction(own_sublayer(seg, j));
  }

  // Stress at each node and the means from the ground surface to it.
  int hint = 1;
  for (int j = 1; j <= n; ++j) {
    const double d = a.nodes.node_depth(j);
    const int k = locator.find(d, hint);
    double stress = 0.0;
    double strength = 0.0;
    double mean_stress = 0.0;
    double mean_strength = 0.0;
    if (k == 1) {
      // 0 <= d <= bottom of sublayer 1
      const Ends sv = seg.seg_vertical_stress(1);
      stress = sv.top + (sv.bottom - sv.top) * d / locator.thickness(1);
      strength = l.lambda_strength_term(1);
      mean_stress = 0.5 * (sv.top + stress);
      mean_strength = strength;
    } else if (k >= 2) {
      // within sublayer k, h below its top
      const Ends sv = seg.seg_vertical_stress(k);
      const double h = d - locator.bottom(k - 1);
      stress = sv.top + (sv.bottom - sv.top) * h / locator.thickness(k);
      strength = l.lambda_strength_term(k);
      mean_stress = (stress_to_bottom(k - 1) + 0.5 * (sv.top + stress) * h) / d;
      mean_strength = (strength_to_bottom(k - 1) + strength * h) / d;
    } else if (count >= 1) {
      // below the deepest sublayer
      const double below = d - locator.bottom(count);
      stress = seg.seg_vertical_stress(count).bottom;
      strength = l.lambda_strength_term(count);
      mean_stress = (stress_to_bottom(count) + stress * below) / d;
      mean_strength = (strength_to_bottom(count) + strength * below) / d;
    }
    l.lambda_node_stress(j) = stress;
    l.lambda_node_strength(j) = strength;
    l.lambda_mean_stress(j) = mean_stress;
    l.lambda_mean_strength(j) = mean_strength;
  }

  // Cross-section of the pile wall (in2 | mm2) and the stiffness constants.
  const double od = p.outside_diameter;
  const double di = p.enhanced_end_inside_diameter;
  const double area = p.tip_area_input > 1e-4f ? p.tip_area_input * (english ? 144.0 : 1000000.0)
                                               : 0.7853975f * (od * od - di * di);
  const double stiffness_constant = 3.14159f * (english ? 1000.0 : 1000000.0);
  const double reference_movement = english ? 0.1f : 2.54f;  // in | mm

  // Side resistance by the formula, the unit friction by differences held at
  // the maximum, and the cumulative resistance rebuilt from it (the
  // compression chain).
  const bool tension = a.options.loading_type == 1;
  const double factor = a.options.tension_friction_factor;
  const double per_length = perimeter * dz;
  double chain = 0.0;         // compression chain, previous node
  double held_friction = 0.0;  // its unit friction, previous node
  for (int j = 1; j <= n; ++j) {
    const double d = a.nodes.node_depth(j);
    const double mean_stress = l.lambda_mean_stress(j);
    const double mean_strength = l.lambda_mean_strength(j);
    const double stiffness_part = stiffness_constant * od * (d * d) * mean_strength;
    const double pi2 = stiffness_part / (area * p.elastic_modulus * reference_movement);
    // pi2 = 0: no depth or no strength above the node. A pile without
    // cross-section area or modulus makes pi2 infinite below the surface,
    // which leaves lambda at its lower limit.
    const bool no_stiffness_term = stiffness_part == 0.0 || pi2 == 0.0;
    const double lambda = no_stiffness_term ? 0.0 : revised_lambda(pi2, mean_strength / mean_stress);
    const double qs = lambda * (mean_stress + 2.0 * mean_strength) * perimeter * d;

    // The chain is 0 above node 1.
    double f = (qs - chain) / per_length;
    if (j >= 2 && f < 1e-7f) f = held_friction;
    const double fl = std::min(l.lambda_node_max_friction(j), f);
    chain = dz * perimeter * fl + chain;
    held_friction = fl;

    if (!tension) {
      r.lambda_side_resistance(j) = chain;
      r.lambda_unit_friction(j) = fl;
    } else {
      const double q = factor * chain;
      const double previous = j >= 2 ? r.lambda_side_resistance(j - 1) : 0.0;
      double ft = (q - previous) / per_length;
      if (j >= 2 && ft < 1e-7f) ft = r.lambda_unit_friction(j - 1);
      r.lambda_side_resistance(j) = q;
      r.lambda_unit_friction(j) = ft;
    }
    r.transfer_side_resistance(j, kFlagLambda) = r.lambda_side_resistance(j);
  }

  // Reduced by the resistance factors on unit friction, increment by
  // increment.
  double reduced = 0.0;
  double previous = 0.0;
  for (int j = 1; j <= n; ++j) {
    const double q = r.lambda_side_resistance(j);
    reduced += seg.seg_friction_factor(own_sublayer(seg, j)) * (q - previous);
    previous = q;
    a.work.node_side_resistance_reduced(j) = reduced;
  }
  for (int j = 1; j <= n; ++j) {
    r.lambda_side_resistance(j) = a.work.node_side_resistance_reduced(j);
    if (a.options.reduced_friction_switch == 1) {
      r.transfer_side_resistance(j, kFlagLambda) = a.work.node_side_resistance_reduced(j);
    }
  }
}

}  // namespace doran
