// ICP-05 side friction for driven piles (Jardine, Chow, Overy and Standing
// 2005): the ICP rule in sand, the MTD rule in clay and silt.
//
// Sand: f = (sigma'rc + delta sigma'rd) tan(delta) with the stationary
// radial stress sigma'rc = 0.029 qc (sigma'v / pa)^0.13 (h / R*)^-0.38,
// h / R* at least 8, and the dilation term delta sigma'rd = 2 G dr / R,
// dr = 0.02 mm, G = qc / (0.0203 + 0.00125 eta - 1.216e-6 eta^2),
// eta = qc / sqrt(pa sigma'v). Tension: 0.8 sigma'rc + delta sigma'rd,
// times 0.9 for an open-ended pile.
// Deviations of this system: delta = phi - 5 deg (not below 0) in place of
// the measured interface angle; eta and G take the stress at the bottom of
// the sublayer for both ends; beyond the vertex of its parabola (eta about
// 514) the denominator of G is held at its vertex value, so that G stays
// positive and finite in shallow dense sand; the length to the tip is
// taken from the sublayer top for both ends; no limit applies; a
// closed-ended pipe counts as closed whatever the inside diameter of its
// section.
#include "capacity/icp.hpp"

#include <algorithm>
#include <cmath>

#include "capacity/cpt_shared.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

// Denominator of the shear modulus, 0.0203 + 0.00125 eta - 1.216e-6 eta^2,
// held at its largest value beyond the vertex (and for an unbounded eta).
double icp_modulus_denominator(double eta) {
  auto parabola = [](double x) { return 0.0203f + 0.00125f * x - 1.216e-6f * (x * x); };
  const double vertex = 0.00125f / (2.0 * 1.216e-6f);
  // eta <= vertex
  if (eta <= vertex) return parabola(eta);
  // eta > vertex
  return parabola(vertex);
}

struct IcpGeometry {
  double radius = 0.0;       // R, in | mm
  double equivalent = 0.0;   // R* = sqrt((OD^2 - Di^2) / 4)
  bool open = false;
};

Ends icp_sand_unit_friction(const Analysis& a, int j, const IcpGeometry& g) {
  const Sublayer& seg = a.seg;
  const double pa = cpt_atmospheric_pressure(a);
  const double qc = sublayer_cone_resistance(a, j);
  const double h_over_r = std::max(8.0, cpt_length_to_tip(a, j) / g.equivalent);
  const double tan_delta = cpt_sand_interface_tan(seg.seg_friction_angle(j));

  // eta from the bottom stress serves both ends; without stress it is
  // unbounded and the denominator takes its vertex value
  const Ends sv = seg.seg_vertical_stress(j);
  const double eta = qc / std::sqrt(pa * sv.bottom);
  const double modulus = qc > 0.0 ? qc / icp_modulus_denominator(eta) : 0.0;
  const double dr = a.options.unit_system == 1 ? 0.0007874f : 0.02f;  // in | mm
  const double dilation = 2.0 * modulus * dr / g.radius;
  const bool tension = a.options.loading_type == 1;

  auto at_end = [&](double stress) {
    const double stationary = 0.029f * qc * std::pow(stress / pa, 0.13f) * std::pow(h_over_r, -0.38f);
    double radial = stationary + dilation;
    if (tension) {
      radial = 0.8f * stationary + dilation;
      if (g.open) radial *= 0.9f;
    }
    return radial * tan_delta;
  };
  Ends f;
  f.bottom = at_end(sv.bottom);
  f.top = at_end(sv.top);
  return f;
}

}  // namespace

void compute_icp_side_resistance(Analysis& a) {
  a.work.method_index = kIndexIcp;
  const double od = a.pile.outside_diameter;
  const double di = cpt_end_inside_diameter(a);
  IcpGeometry g;
  g.radius = od / 2.0;
  g.equivalent = std::sqrt((od * od - di * di) / 4.0);
  g.open = di > 1e-5f;

  for (int j = 1; j <= a.seg.n_segments; ++j) {
    if (a.seg.seg_soil_type(j) == 1.0) {
      const Ends f = icp_sand_unit_friction(a, j, g);
      a.work.seg_unit_friction(j) = f;
      a.results.remolded_unit_friction_by_method(j, kIndexIcp) = f;
    } else {
      mtd_clay_unit_friction(a, j);
    }
  }
  integrate_cpt_side_resistance(a, kFlagIcp, a.locals.icp_node_max_friction, a.locals.icp_increment_cap);
}

}  // namespace doran
