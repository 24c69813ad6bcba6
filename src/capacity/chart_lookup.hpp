// Clamped piecewise-linear reading of a digitised chart curve, shared by the
// chart helpers of the design methods.
#pragma once

#include <array>
#include <cstddef>

namespace doran {

// x at or below the first axis point gives the first value, above the last
// the last; otherwise the first axis point at or above x and the one before
// it bracket x.
template <std::size_t N>
double read_chart(const std::array<double, N>& axis, const std::array<double, N>& values,
                  double x) {
  static_assert(N >= 1);
  if (x <= axis[0]) return values[0];
  for (std::size_t i = 1; i < N; ++i) {
    if (x <= axis[i]) {
      return values[i] - (axis[i] - x) * (values[i] - values[i - 1]) / (axis[i] - axis[i - 1]);
    }
  }
  return values[N - 1];
}

}  // namespace doran
