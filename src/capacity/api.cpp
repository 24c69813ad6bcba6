// API RP 2A (2010) side friction for driven piles.
//
// Sand: f = K tan(phi - 5 deg) sigma'v, capped by the limiting unit skin
// friction of the delta chart; phi - 5 is never taken below 0. Clay and
// silt: f = alpha su with alpha = 0.5 psi^-0.5 (psi <= 1) or 0.5 psi^-0.25
// (psi > 1), alpha <= 1, psi = su / sigma'v. Deviations of this system from
// the published method: psi uses the effective stress at the bottom of the
// sublayer, not at its mid-depth; silt takes the clay rule; a sand maximum
// unit friction of 9999 selects a default limit by friction angle (phi), the
// limit 9999999 stands for none.
#include "capacity/api.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "capacity/side_integration.hpp"
#include "model/analysis.hpp"

namespace doran {

namespace {

// Chart data, held as doubles: limiting unit skin friction (ksf) and bearing
// capacity factor Nq by soil-pile friction angle delta (deg).
constexpr double kApiFmaxDeltaAxis[] = {15.0, 20.0, 25.0, 30.0, 35.0};
constexpr double kApiFmaxValues[] = {1.0, 1.4, 1.7, 2.0, 2.4};
constexpr double kApiNqDeltaAxis[] = {15.0, 20.0, 25.0, 30.0, 35.0};
constexpr double kApiNqValues[] = {8.0, 12.0, 20.0, 40.0, 50.0};
static_assert(std::size(kApiFmaxDeltaAxis) == std::size(kApiFmaxValues));
static_assert(std::size(kApiNqDeltaAxis) == std::size(kApiNqValues));

template <std::size_t N>
double api_chart(const double (&axis)[N], const double (&values)[N], double delta) {
  // delta <= first axis point
  if (delta <= axis[0]) return values[0];
  for (std::size_t i = 1; i < N; ++i) {
    // axis(i-1) < delta <= axis(i)
    if (delta <= axis[i]) {
      return values[i] - (axis[i] - delta) * (values[i] - values[i - 1]) / (axis[i] - axis[i - 1]);
    }
  }
  // delta > last axis point
  return values[N - 1];
}

}  // namespace

double api_fmax_from_delta(double delta) {
  return api_chart(kApiFmaxDeltaAxis, kApiFmaxValues, delta);
}

double api_nq_from_delta(double delta) { return api_chart(kApiNqDeltaAxis, kApiNqValues, delta); }

double api_delta_from_phi(double phi) { return std::max(0.0, phi - 5.0); }

namespace {

// Default maximum unit friction by friction angle (deg): the value at each
// breakpoint and the rise to the next breakpoint 5 degrees on. SI is a table
// of its own, not the English one converted.
constexpr double kDefaultFmaxPhi[] = {20.0, 25.0, 30.0, 35.0, 40.0};
constexpr double kDefaultFmaxEnglish[] = {1.0, 1.4f, 1.7f, 2.0, 2.4f};  // ksf
constexpr double kDefaultRiseEnglish[] = {0.4f, 0.3f, 0.3f, 0.4f};
constexpr double kDefaultFmaxSi[] = {47.8f, 67.0, 83.1f, 95.5, 114.8f};  // kPa
constexpr double kDefaultRiseSi[] = {19.2f, 16.1f, 12.4f, 19.3f};
static_assert(std::size(kDefaultFmaxPhi) == std::size(kDefaultFmaxEnglish));
static_assert(std::size(kDefaultFmaxPhi) == std::size(kDefaultFmaxSi));
static_assert(std::size(kDefaultRiseEnglish) + 1 == std::size(kDefaultFmaxPhi));
static_assert(std::size(kDefaultRiseSi) + 1 == std::size(kDefaultFmaxPhi));

// The limit that a sand sublayer with the maximum unit friction 9999 takes.
double api_default_max_friction(double phi, bool english) {
  const double* value = english ? kDefaultFmaxEnglish : kDefaultFmaxSi;
  const double* rise = english ? kDefaultRiseEnglish : kDefaultRiseSi;
  constexpr std::size_t n = std::size(kDefaultFmaxPhi);
  // phi <= 20
  if (phi <= kDefaultFmaxPhi[0]) return value[0];
  for (std::size_t i = 1; i < n; ++i) {
    // phi(i-1) < phi < phi(i)
    if (phi < kDefaultFmaxPhi[i]) return value[i - 1] + (phi - kDefaultFmaxPhi[i - 1]) * rise[i - 1] / 5.0;
  }
  // phi >= 40
  return value[n - 1];
}

// Unit friction at the ends of sublayer k into seg_unit_friction, the sand
// values capped by the limiting unit friction of the chart when
// `chart_limit`; returns the remolded counterpart (the same values in sand).
Ends api_sublayer_unit_friction(Analysis& a, int k, bool chart_limit) {
  Sublayer& seg = a.seg;
  const bool english = a.options.unit_system == 1;
  Ends& f = a.work.seg_unit_friction(k);
  if (seg.seg_soil_type(k) == 1.0) {
    // sand: f = K tan(phi - 5) sigma'v, at most the limiting unit friction
    const double delta = api_delta_from_phi(seg.seg_friction_angle(k));
    const double k_tan = seg.seg_earth_pressure_coeff(k) * std::tan(delta / 57.2958f);
    f.top = k_tan * seg.seg_vertical_stress(k).top;
    f.bottom = k_tan * seg.seg_vertical_stress(k).bottom;
    if (chart_limit) {
      const double limit = api_fmax_from_delta(delta) * (english ? 1.0 : 47.8f);
      f.top = std::min(limit, f.top);
      f.bottom = std::min(limit, f.bottom);
    }
    return f;
  }
  // clay and silt: f = alpha su, psi = su / sigma'v at the sublayer bottom
  double& bottom_stress = seg.seg_vertical_stress(k).bottom;
  bottom_stress = std::max(bottom_stress, static_cast<double>(1e-10f));
  const double su = seg.seg_undrained_strength(k);
  const double psi = std::max(static_cast<double>(1e-10f), su / bottom_stress);
  // psi <= 1: 0.5 psi^-0.5; psi > 1: 0.5 psi^-0.25
  const double alpha = std::min(1.0, psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25));
  f.top = f.bottom = alpha * su;
  const double remolded = alpha * seg.seg_remolded_strength(k);
  return {remolded, remolded};
}

// Sand that asks for the default limit (9999) takes it by friction angle.
void apply_api_default_max_friction(Analysis& a, int n) {
  Sublayer& seg = a.seg;
  const bool english = a.options.unit_system == 1;
  for (int j = 1; j <= n; ++j) {
    const int k = own_sublayer(seg, j);
    if (seg.seg_max_unit_friction(k) == 9999.0 && seg.seg_soil_type(k) == 1.0) {
      seg.seg_max_unit_friction(k) = api_default_max_friction(seg.seg_friction_angle(k), english);
    }
  }
}

}  // namespace

void compute_api_side_resistance(Analysis& a) {
  Sublayer& seg = a.seg;
  const int n = side_node_count(a);
  const double perimeter = side_perimeter(a);

  for (int k = 1; k <= seg.n_segments; ++k) {
    a.results.remolded_unit_friction_by_method(k, kIndexApi) = api_sublayer_unit_friction(a, k, true);
  }

  set_vertical_node_depths(a, n);
  interpolate_node_unit_friction(a, n);
  apply_api_default_max_friction(a, n);

  SideIntegration how;
  how.transfer_slot = kFlagApi;
  how.limit = SideLimit::limit_nodes;
  how.tension_factor = true;
  how.node_max_friction = &a.locals.api_node_max_friction;
  how.increment_cap = &a.locals.api_increment_cap;
  integrate_side_resistance(a, n, perimeter, how);
}

// The short form that no stage calls: sand without the chart's limiting unit
// friction, one plain sum of increments capped by the mean maximum unit
// friction of their two nodes; no tension factor, no resistance factors, no
// remolded or load-transfer copies.
void compute_api_side_resistance_alt(Analysis& a) {
  Sublayer& seg = a.seg;
  MethodWork& w = a.work;
  const int n = side_node_count(a);
  const double perimeter = side_perimeter(a);
  const double dz = a.pile.length_increment;

  for (int k = 1; k <= seg.n_segments; ++k) api_sublayer_unit_friction(a, k, false);
  set_vertical_node_depths(a, n);
  interpolate_node_unit_friction(a, n);
  apply_api_default_max_friction(a, n);

  Table<double, kMaxNodes>& fmax = a.locals.api_node_max_friction;
  Table<double, kMaxNodes>& cap = a.locals.api_increment_cap;
  for (int j = 1; j <= n; ++j) {
    fmax(j) = seg.seg_max_unit_friction(own_sublayer(seg, j));
    cap(j) = 0.0;
  }
  w.node_side_resistance(1) = 0.0;
  double sum = 0.0;
  for (int j = 2; j <= n; ++j) {
    double incr = (w.node_unit_friction(j - 1) + w.node_unit_friction(j)) * 0.5 * dz * perimeter;
    cap(j) = (fmax(j - 1) + fmax(j)) * 0.5 * dz * perimeter;
    if (incr - cap(j) > kDepthTolerance) incr = cap(j);
    sum += incr;
    w.node_side_resistance(j) = sum;
  }
}

}  // namespace doran
