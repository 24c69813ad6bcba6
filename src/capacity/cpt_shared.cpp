// Steps shared by the CPT-based side-friction methods (NGI-05, ICP-05/MTD,
// FUGRO-05, UWA-05): the cone resistance of a sand sublayer, the CPT profile
// lookup, the interface friction angle by plastic index and the MTD clay rule
// of Jardine et al. (2005).
#include "capacity/cpt_shared.hpp"

#include <algorithm>
#include <cmath>

#include "capacity/api.hpp"
#include "capacity/side_integration.hpp"
#include "model/analysis.hpp"
#include "text/formatted.hpp"

namespace doran {

namespace {

static_assert(PlasticIndexTables::plastic_index_axis.size() == PlasticIndexTables::delta_by_plastic_index.size());
static_assert(PlasticIndexTables::plastic_index_axis_2.size() ==
              PlasticIndexTables::delta2_by_plastic_index.size());

template <std::size_t N>
double plastic_index_lookup(const std::array<double, N>& axis, const std::array<double, N>& delta, double pi) {
  // PI <= 0
  if (pi <= 0.0) return delta[0];
  for (std::size_t i = 1; i < N; ++i) {
    // PI(i-1) < PI <= PI(i)
    if (pi <= axis[i]) return delta[i] - (axis[i] - pi) * (delta[i] - delta[i - 1]) / (axis[i] - axis[i - 1]);
  }
  // PI > 80
  return delta[N - 1];
}

}  // namespace

double cpt_qc_at_depth(const Analysis& a, double z) {
  const CptProfile& c = a.cpt;
  // The reader admits at most the room of the table; never read past it.
  const int n = std::min(c.n_cpt, kMaxCptPoints);
  if (n <= 0) return 0.0;
  // z at or above the first point
  if (z <= c.cpt_depth(1)) return c.cpt_qc(1);
  for (int i = 2; i <= n; ++i) {
    // depth(i-1) < z <= depth(i)
    if (z <= c.cpt_depth(i)) {
      return c.cpt_qc(i) -
             (c.cpt_depth(i) - z) * (c.cpt_qc(i) - c.cpt_qc(i - 1)) / (c.cpt_depth(i) - c.cpt_depth(i - 1));
    }
  }
  // z below the last point
  return c.cpt_qc(n);
}


double sublayer_cone_resistance(const Analysis& a, int j) {
  const bool english = a.options.unit_system == 1;
  const double pa = english ? kAtmosphericPressureEnglish : kAtmosphericPressureSi;
  double qc = a.seg.seg_qc(j);
  if (qc < 1e-5f) {
    // no cone resistance in the soil table
    if (a.cpt.n_cpt > 0) {
      // the CPT profile at the penetration of node j along the pile
      qc = cpt_qc_at_depth(a, (j - 1) * a.pile.length_increment);
    } else if (a.cpt.n_cpt == 0) {
      // 2.8 pa per blow, already in ksf | kPa
      return 2.8f * pa * a.seg.seg_ysr_or_blows(j);
    }
  }
  // psf to ksf
  return english ? qc / 1000.0 : qc;
}

double cpt_atmospheric_pressure(const Analysis& a) {
  return a.options.unit_system == 1 ? kAtmosphericPressureEnglish : kAtmosphericPressureSi;
}

double cpt_end_inside_diameter(const Analysis& a) {
  // A closed-ended pipe bears on its whole toe: the inside diameter that
  // gives its section area does not make it open-ended.
  return a.options.pile_end_closed == 1 ? 0.0 : a.pile.enhanced_end_inside_diameter;
}

double cpt_length_to_tip(const Analysis& a, int j) {
  const double per_length = a.options.unit_system == 1 ? 12.0 : 1000.0;
  return std::max(static_cast<double>(1e-5f), (a.pile.pile_length - (j - 1) * a.pile.length_increment) * per_length);
}

double cpt_sand_interface_tan(double phi) {
  return std::tan(api_delta_from_phi(phi) / 57.2958f);
}

void integrate_cpt_side_resistance(Analysis& a, int transfer_slot, Table<double, kMaxNodes>& node_max_friction,
                                   Table<double, kMaxNodes>& increment_cap) {
  const int n = side_node_count(a);
  set_vertical_node_depths(a, n);
  interpolate_node_unit_friction(a, n);
  SideIntegration how;
  how.transfer_slot = transfer_slot;
  how.limit = SideLimit::none;
  how.tension_factor = false;
  how.node_max_friction = &node_max_friction;
  how.increment_cap = &increment_cap;
  integrate_side_resistance(a, n, side_perimeter(a), how);
}

double delta_from_plastic_index(double plastic_index) {
  return plastic_index_lookup(PlasticIndexTables::plastic_index_axis, PlasticIndexTables::delta_by_plastic_index,
                              plastic_index);
}

double delta_peak_from_plastic_index(double plastic_index) {
  return plastic_index_lookup(PlasticIndexTables::plastic_index_axis_2, PlasticIndexTables::delta2_by_plastic_index,
                              plastic_index);
}

// MTD clay: f = 0.8 sigma'v tan(delta_f) Kc with
// Kc = (2 - 0.625 log10 St) YSR^0.42 (h/R*)^-0.2, h/R* at least 8.
void mtd_clay_unit_friction(Analysis& a, int j) {
  Sublayer& seg = a.seg;
  const bool english = a.options.unit_system == 1;
  const double od = a.pile.outside_diameter;
  const double di = cpt_end_inside_diameter(a);
  const double r_star = std::sqrt((od * od - di * di) / 4.0);  // in | mm
  const double per_length = (english ? 12.0 : 1000.0) / r_star;

  if (!english) {
    double& bottom = seg.seg_vertical_stress(j).bottom;
    bottom = std::max(bottom, static_cast<double>(1e-10f));
  }
  const double pi = seg.seg_plastic_index(j);
  if (pi < 0.0) write_formatted(a.io.report, "(1X,'ERROR - NO DATA FOUND FOR PLASTIC INDEX.')");
  const double delta = delta_from_plastic_index(pi);

  // length of pile from node j to the tip over R*
  const double h_over_r = std::max(8.0, (a.pile.pile_length - (j - 1) * a.pile.length_increment) * per_length);
  // Sensitivity St = su / su,r. Without a remolded strength (or without an
  // undisturbed one) the ratio has no finite meaningful value: no remoulding
  // loss is taken then, St = 1.
  const double su = seg.seg_undrained_strength(j);
  const double su_r = seg.seg_remolded_strength(j);
  const double sensitivity = (su_r < 1e-10f || su < 1e-10f) ? 1.0 : su / su_r;
  const double kc = (2.0 - 0.625 * std::log10(sensitivity)) * std::pow(seg.seg_ysr_or_blows(j), 0.42f) *
                    std::pow(h_over_r, -0.2f);
  const double tan_d = std::tan(delta / 57.2958f);

  Ends& f = a.work.seg_unit_friction(j);
  f.top = 0.8f * seg.seg_vertical_stress(j).top * tan_d * kc;
  f.bottom = 0.8f * seg.seg_vertical_stress(j).bottom * tan_d * kc;
  a.results.remolded_unit_friction_by_method(j, a.work.method_index) = f;
}

}  // namespace doran
