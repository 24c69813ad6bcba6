// The integer part of a real as a 32-bit integer, defined for every value:
// the fraction dropped, a value beyond the range of the integer taken to the
// nearest end of that range, NaN to 0. For codes that the input gives as
// reals (the soil type), whatever their size or sign.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace doran {

inline std::int32_t integer_part(double value) {
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  if (std::isnan(value)) return 0;
  if (value >= kHigh) return std::numeric_limits<std::int32_t>::max();
  if (value <= kLow) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);  // truncates towards zero
}

}  // namespace doran
