// NGI-05 side friction for driven piles (Clausen, Aas and Karlsrud 2005 in
// sand; Karlsrud, Clausen and Aas 2005 in clay).
//
// Sand: f = pa F_Dr F_sig (z / L) F_tip F_load F_mat with the relative
// density Dr = 0.4 ln(qc / q1), q1 = 22 sqrt(pa sigma'v),
// F_Dr = 2.1 (Dr - 0.1)^1.7, F_sig = (sigma'v / pa)^0.25, F_tip 1.0 open /
// 1.6 closed, F_load 1.3 compression / 1.0 tension, F_mat 1.2 for timber
// and precast concrete. Clay and silt: f = F_tip alpha su with
// psi = su / sigma'v, alpha by psi and the plastic index, F_tip
// 0.8 + 0.2 sqrt(psi) open / 1.0 closed; normally consolidated clay
// (psi < 0.25) takes 0.08 sigma'v (PI - 10)^0.3.
// Deviations of this system: Dr is held at 0.2 at least (so F_Dr has a
// floor); in SI a qc below q1 is raised to 1.01 q1; the depth factor is that
// of the sublayer top at both ends; an end without effective stress has no
// friction; psi uses the stress at the bottom of the sublayer, raised to
// 1e-10 and stored back; silt takes the clay rule; tension enters through
// F_load only; no limit applies; a closed-ended pipe counts as closed
// whatever the inside diameter of its section.
#include "capacity/ngi.hpp"

#include <algorithm>
#include <cmath>

#include "capacity/cpt_shared.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

Ends ngi_sand_unit_friction(const Analysis& a, int j) {
  const Sublayer& seg = a.seg;
  const bool english = a.options.unit_system == 1;
  const double pa = cpt_atmospheric_pressure(a);
  double qc = sublayer_cone_resistance(a, j);

  const double length = a.pile.pile_length;
  // z / L at the sublayer top; a pile without embedded length has no friction
  const double depth_factor = length > 0.0 ? seg.seg_top_depth(j) / length : 0.0;
  const double f_tip = cpt_end_inside_diameter(a) > 1e-5f ? 1.0 : 1.6f;
  const double f_load = a.options.loading_type == 1 ? 1.0 : 1.3f;
  const int type = a.pile.pile_type;
  const double f_mat = type == 2 || type == 3 ? 1.2f : 1.0;
  const double dr_min = english ? 0.200001f : 0.20001f;

  auto at_end = [&](double stress) {
    // no effective stress: no relative density and no friction
    if (!(stress > 0.0)) return 0.0;
    const double q1 = 22.0 * std::sqrt(pa * stress);
    // SI: qc below q1 is raised to 1.01 q1, and stays raised for the top end
    if (!english && q1 > qc) qc = 1.01f * q1;
    // without a cone resistance the relative density takes its floor
    const double dr = qc > 0.0 ? 0.4f * std::log(qc / q1) : dr_min;
    const double f_dr = 2.1f * std::pow(std::max(dr_min, dr) - 0.1f, 1.7f);
    const double f_sig = std::pow(stress / pa, 0.25);
    return pa * f_dr * f_sig * depth_factor * f_tip * f_load * f_mat;
  };
  Ends f;
  f.bottom = at_end(seg.seg_vertical_stress(j).bottom);
  f.top = at_end(seg.seg_vertical_stress(j).top);
  return f;
}

// Clay and silt: one value for both ends; `remolded` receives the friction
// with the remolded strength.
double ngi_clay_unit_friction(Analysis& a, int j, double& remolded) {
  Sublayer& seg = a.seg;
  double& bottom = seg.seg_vertical_stress(j).bottom;
  bottom = std::max(bottom, static_cast<double>(1e-10f));
  const double stress = bottom;
  const double su = seg.seg_undrained_strength(j);
  const double su_r = seg.seg_remolded_strength(j);
  const double pi = seg.seg_plastic_index(j);
  const double psi = std::max(static_cast<double>(1e-10f), su / stress);
  const double f_tip = cpt_end_inside_diameter(a) >= 1e-5f ? 0.8f + 0.2f * std::sqrt(psi) : 1.0;

  if (psi < 0.25) {
    // normally consolidated: 0.32 (PI - 10)^0.3 on su = 0.25 sigma'v
    const double pi_nc = pi > 10.0 ? pi : 10.000001f;
    const double f = 0.08f * stress * std::pow(pi_nc - 10.0, 0.3f);
    // remolded: scaled by the ratio of remolded to undisturbed strength
    remolded = su < 1e-10f ? 0.0 : f * (su_r / su);
    return f;
  }
  if (psi <= 1.0) {
    // 0.25 <= psi <= 1: alpha from the normally consolidated value to 0.5 psi^-0.3
    const double pi_oc = pi > 12.0 ? pi : 12.000001f;
    const double f_min = 0.06f * stress * std::pow(pi_oc - 12.0, 0.33f);
    const double alpha_nc = 0.32f * std::pow(pi_oc - 10.0, 0.3f);
    const double alpha = alpha_nc + (psi - 0.25) * (0.5 * std::pow(psi, -0.3f) - alpha_nc) / 0.75;
    remolded = std::max(f_min, f_tip * su_r * alpha);
    return std::max(f_min, f_tip * su * alpha);
  }
  // psi > 1
  const double alpha = 0.5 * std::pow(psi, -0.3f);
  remolded = f_tip * su_r * alpha;
  return f_tip * su * alpha;
}

}  // namespace

void compute_ngi_side_resistance(Analysis& a) {
  a.work.method_index = kIndexNgi;
  for (int j = 1; j <= a.seg.n_segments; ++j) {
    Ends& f = a.work.seg_unit_friction(j);
    Ends& remolded = a.results.remolded_unit_friction_by_method(j, kIndexNgi);
    if (a.seg.seg_soil_type(j) == 1.0) {
      f = ngi_sand_unit_friction(a, j);
      remolded = f;
    } else {
      double r = 0.0;
      f.top = f.bottom = ngi_clay_unit_friction(a, j, r);
      remolded.top = remolded.bottom = r;
    }
  }
  integrate_cpt_side_resistance(a, kFlagNgi, a.locals.ngi_node_max_friction, a.locals.ngi_increment_cap);
}

}  // namespace doran
