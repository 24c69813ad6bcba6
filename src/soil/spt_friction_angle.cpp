// SPT correlation for the friction angle of sand.
//
// The chart holds three curves of phi against the blow count N, for
// effective vertical stresses of 0, 20 and 40 psi, each on part of the
// blow-count breakpoints 0, 2, 4, ..., 90. The estimate blends the curves
// linearly in the stress; above the last point of a curve the next curve is
// blended towards 45 degrees. The result never exceeds the limit
// correlation L(N, s), which falls from L0(N) at 0 psi to L40(N) at 40 psi.
// Where the chart has no curve (40 psi or more with N of 10 or less) the
// estimate is the limit L40(N) itself.
#include "soil/spt_friction_angle.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace doran {
namespace {

// phi0: 0 psi, N = 0 to 20.
constexpr std::array<double, 7> kPhi0N = {0, 2, 4, 6, 10, 15, 20};
constexpr std::array<double, 7> kPhi0 = {0, 32, 34, 36, 38, 42, 45};
static_assert(kPhi0N.size() == kPhi0.size());

// phi20: 20 psi, N = 6 to 55.
constexpr std::array<double, 11> kPhi20N = {6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};
constexpr std::array<double, 11> kPhi20 = {30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45};
static_assert(kPhi20N.size() == kPhi20.size());

// phi40: 40 psi, N = 10 to 90.
constexpr std::array<double, 17> kPhi40N = {10, 15, 20, 25, 30, 35, 40, 45, 50,
                                            55, 60, 65, 70, 75, 80, 85, 90};
constexpr std::array<double, 17> kPhi40 = {31, 32, 34, 35, 36, 36, 37, 38, 39,
                                           39, 40, 41, 42, 42, 43, 44, 44};
static_assert(kPhi40N.size() == kPhi40.size());

// Limit correlation: L0 at 0 psi and L40 at 40 psi, clamped outside N = 3..60.
constexpr std::array<double, 5> kLimitN = {3, 4, 10, 30, 60};
constexpr std::array<double, 5> kLimit0 = {30, 32, 35, 40, 43};
constexpr std::array<double, 5> kLimit40 = {25, 27, 30, 35, 38};
static_assert(kLimitN.size() == kLimit0.size());
static_assert(kLimitN.size() == kLimit40.size());

// Piecewise-linear reading of a curve, clamped at its end points.
template <std::size_t K>
double read_curve(const std::array<double, K>& xs, const std::array<double, K>& ys, double x) {
  if (x <= xs[0]) return ys[0];
  for (std::size_t i = 1; i < K; ++i) {
    if (x <= xs[i]) {
      return ys[i - 1] + (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1]) * (x - xs[i - 1]);
    }
  }
  return ys[K - 1];
}

double phi0(double n) { return read_curve(kPhi0N, kPhi0, n); }
double phi20(double n) { return read_curve(kPhi20N, kPhi20, n); }
double phi40(double n) { return read_curve(kPhi40N, kPhi40, n); }
double limit0(double n) { return read_curve(kLimitN, kLimit0, n); }
double limit40(double n) { return read_curve(kLimitN, kLimit40, n); }

}  // namespace

double friction_angle_limit_from_spt(double n, double s_psi) {
  const double l0 = limit0(n);
  const double l40 = limit40(n);
  if (s_psi <= 0.0) return l0;
  if (s_psi < 40.0) return l0 + (s_psi / 40.0) * (l40 - l0);
  return l40;
}

double estimate_friction_angle_from_spt(double n, double s_psi) {
  const double limit = friction_angle_limit_from_spt(n, s_psi);
  double p = 0.0;
  if (s_psi <= 20.0) {
    if (n < 6.0) {
      // N < 6: phi0 blended towards 30 degrees at 20 psi
      p = phi0(n) + (s_psi / 20.0) * (30.0 - phi0(n));
    } else if (n <= 20.0) {
      // 6 <= N <= 20: between the 0 and 20 psi curves
      p = phi0(n) + (s_psi / 20.0) * (phi20(n) - phi0(n));
    } else if (n < 55.0) {
      // 20 < N < 55: phi20 blended towards 45 degrees at 0 psi
      p = phi20(n) + ((20.0 - s_psi) / 20.0) * (45.0 - phi20(n));
    } else {
      // N >= 55: at least 45 degrees, above every limit
      return limit;
    }
  } else if (s_psi < 40.0) {
    if (n <= 6.0) {
      // N <= 6
      p = 30.0;
    } else if (n < 10.0) {
      // 6 < N < 10
      p = 30.0 + 0.5 * (n - 6.0);
    } else if (n <= 55.0) {
      // 10 <= N <= 55: between the 20 and 40 psi curves
      p = phi20(n) + ((s_psi - 20.0) / 20.0) * (phi40(n) - phi20(n));
    } else if (n < 90.0) {
      // 55 < N < 90: phi40 blended towards 45 degrees at 20 psi
      p = phi40(n) + ((40.0 - s_psi) / 20.0) * (45.0 - phi40(n));
    } else {
      // N >= 90
      return limit;
    }
  } else {
    if (n <= 10.0) {
      // N <= 10: no curve at this stress; the limit L40(N) is the estimate
      p = limit40(n);
    } else if (n < 90.0) {
      // 10 < N < 90
      p = phi40(n);
    } else {
      // N >= 90
      return limit;
    }
  }
  return std::min(p, limit);
}

}  // namespace doran
