// UWA-05 side friction for driven piles (Lehane, Schneider and Xu 2005):
// the UWA rule in sand, the MTD rule in clay and silt.
//
// Sand: f = (sigma'rc + delta sigma'rd) tan(delta) with
// sigma'rc = 0.03 qc Ar,eff^0.3 max(2, h / D)^-0.5, the effective area ratio
// Ar,eff = 1 - IFR (Di / D)^2, IFR = min(1, (Di / 1.5 m)^0.2), and the
// dilation term delta sigma'rd = 4 G dr / D, dr = 0.02 mm,
// G = 185 qc qc1N^-0.75, qc1N = (qc / pa) / sqrt(sigma'v / pa). Tension
// takes 0.75 of the radial stress.
// Deviations of this system: delta = phi - 5 deg (not below 0) in place of
// the measured interface angle; sigma'v / pa is held at 1e-7 at least in
// qc1N, so that the dilation term stays finite at the ground surface, and a
// sand without cone resistance has no dilation term; h is taken from the
// sublayer top for both ends; no limit applies; a closed-ended pipe counts
// as closed whatever the inside diameter of its section.
#include "capacity/uwa.hpp"

#include <algorithm>
#include <cmath>

#include "capacity/cpt_shared.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

Ends uwa_sand_unit_friction(const Analysis& a, int j, double area_ratio) {
  const Sublayer& seg = a.seg;
  const bool english = a.options.unit_system == 1;
  const double pa = cpt_atmospheric_pressure(a);
  const double od = a.pile.outside_diameter;
  const double qc = sublayer_cone_resistance(a, j);
  const double h_over_d = std::max(2.0, cpt_length_to_tip(a, j) / od);
  const double stationary = 0.03f * qc * std::pow(area_ratio, 0.3f) * std::pow(h_over_d, -0.5);
  const double tan_delta = cpt_sand_interface_tan(seg.seg_friction_angle(j));
  const double four_dr = english ? 0.0031496f : 0.08f;  // 4 x 0.02 mm, in | mm
  const bool tension = a.options.loading_type == 1;

  auto at_end = [&](double stress) {
    const double qc1n = (qc / pa) / std::sqrt(std::max(static_cast<double>(1e-7f), stress / pa));
    // no cone resistance: no dilation term
    const double modulus = qc > 0.0 ? 185.0 * qc * std::pow(qc1n, -0.75) : 0.0;
    const double dilation = modulus * four_dr / od;
    double radial = stationary + dilation;
    if (tension) radial *= 0.75;
    return radial * tan_delta;
  };
  Ends f;
  f.bottom = at_end(seg.seg_vertical_stress(j).bottom);
  f.top = at_end(seg.seg_vertical_stress(j).top);
  return f;
}

}  // namespace

void compute_uwa_side_resistance(Analysis& a) {
  a.work.method_index = kIndexUwa;
  const bool english = a.options.unit_system == 1;
  const double di = cpt_end_inside_diameter(a);
  const double di_m = di * (english ? 0.0254f : 0.001f);
  const double ifr = std::min(1.0, std::pow(di_m / 1.5, 0.2f));
  const double ratio = di / a.pile.outside_diameter;
  const double area_ratio = 1.0 - ifr * (ratio * ratio);

  for (int j = 1; j <= a.seg.n_segments; ++j) {
    if (a.seg.seg_soil_type(j) == 1.0) {
      const Ends f = uwa_sand_unit_friction(a, j, area_ratio);
      a.work.seg_unit_friction(j) = f;
      a.results.remolded_unit_friction_by_method(j, kIndexUwa) = f;
    } else {
      mtd_clay_unit_friction(a, j);
    }
  }
  integrate_cpt_side_resistance(a, kFlagUwa, a.locals.uwa_node_max_friction, a.locals.uwa_increment_cap);
}

}  // namespace doran
