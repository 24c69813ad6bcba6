/*
 * Checks against one table that integer_part truncates a double towards zero, clamps it to the
 * 32-bit range and maps NaN to 0.
 */
#include "model/integer_part.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace doran {
namespace {

TEST(IntegerPart, FractionDroppedAndTheRangeKept) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  struct Case {
    double value;
    std::int32_t expected;
    const char* why;
  };
  // In C++ a bare cast is undefined for NaN, the infinities and ±3e9; -2147483648.9 still
  // truncates into range.
  const Case cases[] = {
      {2.0, 2, "a soil type as given"},
      {3.9, 3, "the fraction dropped"},
      {-1.7, -1, "towards zero below it"},
      {2147483647.0, kMost, "the largest 32-bit integer itself"},
      {2147483647.5, kMost, "just above it"},
      {3e9, kMost, "beyond it: the upper end"},
      {-3e9, kLeast, "beyond the lower end"},
      {-2147483648.9, kLeast, "the lower end less a fraction"},
      {std::numeric_limits<double>::infinity(), kMost, "+infinity"},
      {-std::numeric_limits<double>::infinity(), kLeast, "-infinity"},
      {std::numeric_limits<double>::quiet_NaN(), 0, "NaN: no type"},
  };
  for (const Case& c : cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, so the trace names the failing row.
    SCOPED_TRACE(c.why);
    EXPECT_EQ(integer_part(c.value), c.expected);
  }
}

}  // namespace
}  // namespace doran
