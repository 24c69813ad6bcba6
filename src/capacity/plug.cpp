// Toe and soil plug of an open or closed driven pipe pile, shared by every
// design method: unit end bearing of the method, end bearing on the wall
// annulus, inside friction between the wall and the soil plug (cumulative
// from the ground surface), carried to the nodes with the inside friction
// over the enhanced end length above each node; the tip versus penetration
// then decides plugging or coring node by node.
// Deviations: silt follows the clay rule of the inside friction (alpha x
// remolded su); with the CPT methods the annulus of an open pile bears the
// cone resistance in every soil; the bottom end of the deepest sublayer
// takes the deepest sublayer's soil values, as if that sublayer went on.
#include "capacity/plug.hpp"

#include <algorithm>
#include <cmath>

#include "capacity/api.hpp"
#include "capacity/cpt_shared.hpp"
#include "capacity/end_bearing.hpp"
#include "capacity/sublayer_locator.hpp"
#include "capacity/tip.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

// End bearing force on the wall annulus at both ends of every sublayer.
void annulus_bearing(Analysis& a) {
  const bool english = a.options.unit_system == 1;
  const int n = a.seg.n_segments;
  const double od = a.pile.outside_diameter;
  // With the CPT methods a closed-ended pipe has no open annulus, whatever
  // the inside diameter of its section.
  const double di = a.work.method_index >= kIndexNgi ? cpt_end_inside_diameter(a)
                                                     : a.pile.enhanced_end_inside_diameter;
  const double area = a.pile.tip_area_input > 1e-4f
                          ? a.pile.tip_area_input
                          : 0.7853975f * (od * od - di * di) / (english ? 144.0 : 1e6);
  // CPT methods and user units on an open pile: the cone resistance at the end
  const bool cone = a.work.method_index >= kIndexNgi && di > 1e-4f;
  for (int i = 1; i <= n; ++i) {
    Ends qa = a.tip_work.unit_end_bearing(i);
    if (cone) {
      qa.top = end_bearing_cone_resistance(a, i);
      // the bottom end: soil values of the sublayer below, the profile at the
      // bottom of this one
      qa.bottom = end_bearing_cone_resistance(a, std::min(i + 1, n), a.seg.seg_bottom_depth(i));
    }
    a.tip_work.annulus_bearing_force(i) = {qa.top * area, qa.bottom * area};
  }
}

// API clay factor on the bottom stress of sublayer i, raised to 1e-10 and
// stored back.
double api_clay_alpha(Analysis& a, int i) {
  double& bottom = a.seg.seg_vertical_stress(i).bottom;
  bottom = std::max(static_cast<double>(1e-10f), bottom);
  const double psi = std::max(static_cast<double>(1e-10f), a.seg.seg_undrained_strength(i) / bottom);
  const double alpha = psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25);
  return std::min(alpha, 1.0);
}

// Inside unit friction between the pile wall and the soil plug.
Ends plug_friction(Analysis& a, int i) {
  const int method = a.work.method_index;
  const bool sand = a.seg.seg_soil_type(i) <= 1.0 + 1e-6f;
  if (method == kIndexLambda || method == kIndexApi || method == kIndexUser) {
    if (!sand) {
      const double f = api_clay_alpha(a, i) * a.seg.seg_remolded_strength(i);
      return {f, f};
    }
    // sand: K sigma'v tan(phi - 5), phi - 5 not below 0, limited by fmax and
    // for API by the chart
    const double delta = api_delta_from_phi(a.seg.seg_friction_angle(i));
    const double k = a.seg.seg_earth_pressure_coeff(i);
    const double tan_d = std::tan(delta / 57.2958f);
    double limit = a.seg.seg_max_unit_friction(i);
    if (method == kIndexApi) {
      const double f_api = api_fmax_from_delta(delta) * (a.options.unit_system == 1 ? 1.0 : 47.8f);
      limit = std::min(limit, f_api);
    }
    const Ends sv = a.seg.seg_vertical_stress(i);
    // K x sigma'v first, then x tan(phi - 5)
    return {std::min(limit, k * sv.top * tan_d), std::min(limit, k * sv.bottom * tan_d)};
  }
  // FHWA, USACE and the CPT methods: the method's remolded unit friction
  const Ends r = a.results.remolded_unit_friction_by_method(i, method);
  return sand ? r : Ends{r.top, r.top};
}

}  // namespace

void integrate_tip_and_plug(Analysis& a) {
  compute_unit_end_bearing(a);
  annulus_bearing(a);

  const int n = a.seg.n_segments;
  const double di = a.pile.enhanced_end_inside_diameter;
  const double per_unit = a.options.unit_system == 1 ? 12.0 : 1000.0;
  TipWork& w = a.tip_work;
  for (int i = 1; i <= n; ++i) w.plug_unit_friction(i) = plug_friction(a, i);

  // Inside friction force from the ground surface down: pi Di t x mean f.
  if (n >= 1) w.plug_friction_cum(1).top = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double t = a.seg.seg_bottom_depth(i) - a.seg.seg_top_depth(i);
    const Ends f = w.plug_unit_friction(i);
    w.plug_friction_cum(i).bottom =
        w.plug_friction_cum(i).top + 1.570795f * di * t * (f.top + f.bottom) / per_unit;
    if (i < n) w.plug_friction_cum(i + 1).top = w.plug_friction_cum(i).bottom;
  }
  // Unplugged: the inside friction plays no part.
  if (a.options.plug_option == 2) {
    for (int i = 1; i <= n; ++i) w.plug_friction_cum(i) = Ends{};
  }

  // Onto the nodes.
  const int nodes = tip_node_count(a);
  const double lee = a.pile.enhanced_end_length;
  const SublayerLocator locator(a.seg);
  // the node and the depth LEE above it each move down one node at a time
  int node_hint = 1;
  int lee_hint = 1;
  for (int j = 1; j <= nodes; ++j) {
    const double z = (j - 1) * a.nodes.node_spacing;
    w.plug_friction_at_node(j) = locator.value_at(w.plug_friction_cum, z, node_hint);
    w.plug_friction_above_lee(j) =
        j > 1 && z - lee > 1e-6f ? locator.value_at(w.plug_friction_cum, z - lee, lee_hint) : 0.0;
    w.plug_friction_over_lee(j) = w.plug_friction_at_node(j) - w.plug_friction_above_lee(j);
    w.plug_friction_increment(j) =
        j == 1 ? w.plug_friction_over_lee(1)
               : w.plug_friction_over_lee(j) - w.plug_friction_over_lee(j - 1);
    w.node_annulus_force(j) = locator.value_at(w.annulus_bearing_force, z, node_hint);
  }

  for (int j = 1; j <= nodes; ++j) {
    w.plug_friction_mobilised(j) = 0.0;
    a.tip.plug_length(j) = 0.0;
  }
  end_bearing_vs_penetration(a);
}

void sum_coring_tip_force(Analysis& a) {
  const int n = a.seg.n_segments;
  if (n < 1) return;
  TipWork& w = a.tip_work;
  // Unplugged: the inside friction plays no part.
  if (a.options.plug_option == 2) {
    for (int i = 1; i <= n; ++i) w.plug_friction_cum(i) = Ends{};
  }
  for (int i = 1; i <= n; ++i) {
    const Ends annulus = w.annulus_bearing_force(i);
    const Ends inside = w.plug_friction_cum(i);
    w.coring_tip_force(i) = {annulus.top + inside.top, annulus.bottom + inside.bottom};
  }
}

void interpolate_coring_tip_to_nodes(Analysis& a) {
  TipWork& w = a.tip_work;
  const int nodes = tip_node_count(a);
  const double lee = a.pile.enhanced_end_length;
  const SublayerLocator locator(a.seg);
  int node_hint = 1;
  int lee_hint = 1;
  for (int j = 1; j <= nodes; ++j) {
    const double z = (j - 1) * a.nodes.node_spacing;
    w.coring_node_depth(j) = z;
    // annulus force and inside friction down to the node, less the inside
    // friction down to LEE above it
    const double down_to_node = locator.value_at(w.coring_tip_force, z, node_hint);
    const double above_lee =
        j > 1 && z - lee > 1e-6f ? locator.value_at(w.plug_friction_cum, z - lee, lee_hint) : 0.0;
    const double v = down_to_node - above_lee;
    w.coring_tip_value(j) = v;
    w.plug_friction_above_lee(j) = v;
    w.plug_friction_increment(j) = j == 1 ? v : v - w.coring_tip_value(j - 1);
    w.plug_friction_mobilised(j) = j == 1 ? v : 0.0;
  }
}

}  // namespace doran
