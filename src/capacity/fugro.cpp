// FUGRO-05 side friction for driven piles (Kolk, Baaijens and Senders
// 2005): the FUGRO rule in sand, the MTD rule in clay and silt.
//
// Sand, with h the length of pile above the tip and R* the equivalent
// radius (OD / 2) sqrt(1 - (Di / OD)^2):
//   compression f = 0.08 qc (sigma'v / pa)^0.05 (h / R*)^-0.9 for h / R* > 4,
//   times h / (4 R*) for h / R* <= 4;
//   tension     f = 0.045 qc (sigma'v / pa)^0.15 max(4, h / R*)^-0.85.
// Deviations of this system: h is taken from the sublayer top for both ends
// (and never below 1e-5 in | mm); no limit applies; a closed-ended pipe
// counts as closed whatever the inside diameter of its section.
#include "capacity/fugro.hpp"

#include <algorithm>
#include <cmath>

#include "capacity/cpt_shared.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

Ends fugro_sand_unit_friction(const Analysis& a, int j, double r_star) {
  const Sublayer& seg = a.seg;
  const double pa = cpt_atmospheric_pressure(a);
  const double qc = sublayer_cone_resistance(a, j);
  const double h = cpt_length_to_tip(a, j);
  const double r = h / r_star;
  const bool tension = a.options.loading_type == 1;

  auto at_end = [&](double stress) {
    if (tension) return 0.045f * qc * std::pow(stress / pa, 0.15f) * std::pow(std::max(4.0, r), -0.85f);
    const double f = 0.08f * qc * std::pow(stress / pa, 0.05f) * std::pow(r, -0.9f);
    // h / R* > 4
    if (r > 4.0) return f;
    // h / R* <= 4: the friction falls off towards the tip
    return f * (h / (4.0 * r_star));
  };
  Ends f;
  f.bottom = at_end(seg.seg_vertical_stress(j).bottom);
  f.top = at_end(seg.seg_vertical_stress(j).top);
  return f;
}

}  // namespace

void compute_fugro_side_resistance(Analysis& a) {
  a.work.method_index = kIndexFugro;
  const double od = a.pile.outside_diameter;
  const double ratio = cpt_end_inside_diameter(a) / od;
  const double r_star = od / 2.0 * std::sqrt(1.0 - ratio * ratio);

  for (int j = 1; j <= a.seg.n_segments; ++j) {
    if (a.seg.seg_soil_type(j) == 1.0) {
      const Ends f = fugro_sand_unit_friction(a, j, r_star);
      a.work.seg_unit_friction(j) = f;
      a.results.remolded_unit_friction_by_method(j, kIndexFugro) = f;
    } else {
      mtd_clay_unit_friction(a, j);
    }
  }
  integrate_cpt_side_resistance(a, kFlagFugro, a.locals.fugro_node_max_friction,
                                a.locals.fugro_increment_cap);
}

}  // namespace doran
