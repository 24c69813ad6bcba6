// API RP 2A (2010) side friction for driven piles.
//
// Sand: f = K tan(phi - 5 deg) sigma'v, capped by the limiting unit skin
// friction of the delta chart. Clay and silt: f = alpha su with
// alpha = 0.5 psi^-0.5 (psi <= 1) or 0.5 psi^-0.25 (psi > 1), alpha <= 1,
// psi = su / sigma'v. Deviations of this system from the published method:
// psi uses the effective stress at the bottom of the sublayer, not at its
// mid-depth; silt takes the clay rule; a sand maximum unit friction of 9999
// selects a default limit by friction angle (phi), the limit 9999999 stands
// for none.
#include "capacity/api.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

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

}  // namespace doran
