// US Army Corps of Engineers design method for driven piles (EM 1110-2-2906),
// side resistance.
//
// Cohesionless soil: f = K sigma'v tan(delta), sigma'v held constant below the
// critical depth, delta a fraction of phi by pile type; a battered pile adds
// sigma'v tan(delta) sin(beta) and takes K cos(beta). Clay: f = alpha su with
// alpha by su, or with the long-pile option by su / sigma'v times a
// slenderness factor. Deviations of this system: silt takes the sum of the
// clay and the sand term; with API RP 2A also selected the default earth
// pressure coefficient replaces the soil data; the slenderness factor goes
// linearly from 1.0 at L/D = 50 to 0.7 at L/D = 120; with the critical
// depth by stress and no sublayer reaching it, the critical depth is the
// bottom of the deepest sublayer.
#include "capacity/usace.hpp"

#include <cmath>
#include <iterator>

#include "capacity/side_integration.hpp"
#include "model/analysis.hpp"

namespace doran {

namespace {

// Bearing capacity factor Nq by friction angle phi (deg).
constexpr double kUsaceNqPhi[] = {0.0, 5.0, 10.0, 15.0, 20.0, 30.0, 32.0,
                                  36.0, 38.0, 39.0, 40.0, 45.0, 50.0};
constexpr double kUsaceNq[] = {1.0,  1.6f, 2.7f, 4.4f, 7.4f, 23.0, 30.0,
                               56.0, 68.0, 79.0, 88.0, 200.0, 415.1f};
static_assert(std::size(kUsaceNqPhi) == std::size(kUsaceNq));

}  // namespace

double usace_nq_from_phi(double phi) {
  constexpr std::size_t n = std::size(kUsaceNqPhi);
  // phi <= 0
  if (phi <= kUsaceNqPhi[0]) return kUsaceNq[0];
  for (std::size_t i = 1; i < n; ++i) {
    // phi(i-1) < phi <= phi(i)
    if (phi <= kUsaceNqPhi[i]) {
      return kUsaceNq[i - 1] +
             (phi - kUsaceNqPhi[i - 1]) * (kUsaceNq[i] - kUsaceNq[i - 1]) / (kUsaceNqPhi[i] - kUsaceNqPhi[i - 1]);
    }
  }
  // phi > 50
  return kUsaceNq[n - 1];
}

namespace {

// Interface friction angle delta (deg) by pile type.
double usace_delta(std::int32_t pile_type, double phi) {
  switch (pile_type) {
    case 2: return 0.9f * phi;     // timber
    case 3: return 0.95f * phi;    // precast concrete
    case 6: return 0.875 * phi;    // H-pile: mean of phi and 0.75 phi
    default: break;
  }
  if (pile_type < 1) return phi - 5.0;
  return 0.75 * phi;  // steel pipe, Raymond, monotube and any type above 7
}

// Slenderness factor of the long-pile option.
double usace_length_factor(double slenderness) {
  // L/D <= 50
  if (slenderness <= 50.0) return 1.0;
  // L/D >= 120
  if (slenderness >= 120.0) return 0.7f;
  // 50 < L/D < 120
  return 1.0 + (slenderness - 50.0) * (0.7f - 1.0) / 70.0;
}

// Adhesion factor of clay with undrained strength su (ksf | kPa).
double usace_alpha(const Analysis& a, int i, double su, double slenderness) {
  const bool english = a.options.unit_system == 1;
  const double low = english ? 0.5 : 24.0;
  const double high = english ? 1.5 : 72.0;
  // su <= 0.5 ksf (24 kPa)
  if (su <= low) return 1.0;
  // su > 1.5 ksf (72 kPa)
  if (su > high) return 0.5;
  // 0.5 < su <= 1.5 ksf (24 < su <= 72 kPa)
  if (a.options.long_pile_option != 1) {
    return english ? 1.0 - (su - 0.5) * 0.5 : 1.0 - 0.5 * (su - 24.0) / 48.0;
  }
  // long pile: alpha' by su / sigma'v at the sublayer bottom (capped stress)
  const double stress = a.seg.seg_vertical_stress_capped(i).bottom;
  double alpha_prime = 0.6f;  // r > 0.8, also for a stress of 0
  if (stress > 0.0) {
    const double r = su / stress;
    if (r <= 0.35f) {
      alpha_prime = 1.0;  // r <= 0.35
    } else if (r <= 0.8f) {
      alpha_prime = 1.0 - (r - 0.35f) * 0.4f / 0.45f;  // 0.35 < r <= 0.8
    }
  }
  return alpha_prime * usace_length_factor(slenderness);
}

}  // namespace

void compute_usace_side_resistance(Analysis& a) {
  Sublayer& seg = a.seg;
  AnalysisOptions& o = a.options;
  const bool english = o.unit_system == 1;
  const int n = side_node_count(a);
  const double perimeter = side_perimeter(a);
  const double slenderness = a.pile.pile_length / (a.pile.outside_diameter / (english ? 12.0 : 1000.0));
  const double sin_b = std::sin(a.pile.batter_angle);
  const double cos_b = std::cos(a.pile.batter_angle);
  const double k0 = o.loading_type == 1 ? 0.6f : 1.25;
  const bool api_selected = o.method_flags(kFlagApi) == 1;
  const double critical_stress = english ? 3.5 : 168.0;
  if (o.critical_depth_option == 1) o.critical_depth = 0.0;

  for (int i = 1; i <= seg.n_segments; ++i) {
    const double type = seg.seg_soil_type(i);
    const bool cohesionless = type <= 1.0;
    const bool silt = type == 3.0;
    Ends& f = a.work.seg_unit_friction(i);
    Ends& remolded = a.results.remolded_unit_friction_by_method(i, kIndexUsace);

    // friction-angle term: cohesionless and silt
    Ends sand;
    if (cohesionless || silt) {
      const double delta = usace_delta(a.pile.pile_type, seg.seg_friction_angle(i));
      double k = seg.seg_earth_pressure_coeff(i);
      if (api_selected || k == 0.0) k = k0;
      const double tan_d = std::tan(delta / 57.2958f);
      const double s_top = seg.seg_vertical_stress_capped(i).top * tan_d;
      const double s_bottom = seg.seg_vertical_stress_capped(i).bottom * tan_d;
      if (a.pile.batter_angle > 0.0) {
        sand.top = k * s_top * cos_b + s_top * sin_b;
        sand.bottom = k * s_bottom * cos_b + s_bottom * sin_b;
      } else {
        sand.top = k * s_top;
        sand.bottom = k * s_bottom;
      }
      // critical depth where the unlimited stress first passes 3.5 ksf (168 kPa)
      if (o.critical_depth_option == 1 && o.critical_depth < 1e-5f &&
          seg.seg_vertical_stress(i).bottom > critical_stress) {
        o.critical_depth = seg.seg_bottom_depth(i);
      }
    }

    if (cohesionless) {
      f = sand;
      remolded = sand;
      continue;
    }
    // strength term: clay and silt
    const double su = seg.seg_undrained_strength(i);
    const double alpha = usace_alpha(a, i, su, slenderness);
    f.top = alpha * su + (silt ? sand.top : 0.0);
    f.bottom = alpha * su + (silt ? sand.bottom : 0.0);
    remolded.top = remolded.bottom = alpha * seg.seg_remolded_strength(i);
  }
  // No cohesionless or silt sublayer passed the stress: the critical depth
  // lies at the bottom of the deepest sublayer, and the end bearing holds
  // nothing.
  if (o.critical_depth_option == 1 && o.critical_depth < 1e-5f && seg.n_segments >= 1) {
    o.critical_depth = seg.seg_bottom_depth(seg.n_segments);
  }

  set_vertical_node_depths(a, n);
  interpolate_node_unit_friction(a, n);

  SideIntegration how;
  how.transfer_slot = kFlagUsace;
  how.limit = SideLimit::carry_limited;
  how.tension_factor = true;
  how.node_max_friction = &a.locals.usace_node_max_friction;
  how.increment_cap = &a.locals.usace_increment_cap;
  integrate_side_resistance(a, n, perimeter, how);
}

}  // namespace doran
