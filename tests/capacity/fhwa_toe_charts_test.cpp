/*
 * Checks three toe-bearing charts against tabulated points, midpoints and arguments off both ends.
 * Each chart is a plain function of its arguments, so the cases share no state and can run in any
 * order. Outside its axis a chart holds the end value instead of extrapolating.
 */
#include "capacity/fhwa_toe_charts.hpp"

#include <gtest/gtest.h>

namespace doran {
namespace {

// Serves the two charts that depend on phi alone; the alpha chart needs a second argument and has
// its own struct.
struct ChartCase {
  double x;
  double expected;
  const char* why;
};

TEST(FhwaToeCharts, NqPrimeClampsAndInterpolatesInPhi) {
  // The rounding errors of 4.8f and 6.2f cancel in their mean, so 5.5 needs no suffix.
  const ChartCase cases[] = {
      {10.0, 4.8f, "below the chart: first value"},
      {15.0, 4.8f, "first axis point"},
      {16.25, 5.5, "halfway 4.8 to 6.2 (single-precision values)"},
      {31.0, 35.2, "30 + (43 - 30) x 1 / 2.5"},
      {45.0, 475.0, "last axis point"},
      {46.0, 475.0, "above the chart: last value"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(fhwa_nq_prime(c.x), c.expected, 1e-6) << c.why;
  }
}

TEST(FhwaToeCharts, LimitToeResistanceClampsAndInterpolatesInPhi) {
  // Keep the f suffixes: 368.8f differs from 368.8 by about 1.2e-5, more than the 1e-6 tolerance.
  const ChartCase cases[] = {
      {29.0, 6.66f, "below 30 deg: 6.66 tsf"},
      {30.0, 6.66f, "first axis point"},
      {35.0, 53.8f, "axis point"},
      {36.875, (81.3f + 117.5f) / 2.0, "halfway 36.25 to 37.5"},
      {43.75, 368.8f, "last axis point"},
      {44.0, 368.8f, "above the chart: 368.8 tsf"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(fhwa_limit_toe_resistance(c.x), c.expected, 1e-6) << c.why;
  }
}

TEST(FhwaToeCharts, AlphaTChoosesTheColumnAndInterpolatesInDepthRatio) {
  struct Case {
    double phi, ratio, expected;
    const char* why;
  };
  // Phi 26.25 gives row weight (26.25 - 25) / 2.5 = 0.5.
  const Case cases[] = {
      {30.0, 10.0, 0.58f, "D/b below 20 reads column 20"},
      {30.0, 20.0, 0.58f, "D/b 20 exactly: column 20 alone"},
      {30.0, 25.0, (0.58f + 0.52f) / 2.0, "halfway between columns 20 and 30"},
      {30.0, 30.0, 0.52f, "column 30"},
      {30.0, 40.0, 0.50, "0.52 + (0.49 - 0.52) x 10 / 15"},
      {35.0, 40.0, 0.67f + (0.66f - 0.67f) * 10.0 / 15.0, "column 30 towards column 45"},
      {30.0, 45.0, 0.49f, "column 45"},
      {30.0, 60.0, 0.49f, "beyond column 45"},
      {26.25, 10.0, (0.47f + 0.525f) / 2.0, "halfway between the rows 25 and 27.5"},
      {15.0, 45.0, 0.177f, "phi below 20: first row"},
      {50.0, 30.0, 0.8f, "phi above 45: last row"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(nordlund_alpha_t(c.phi, c.ratio), c.expected, 1e-7) << c.why;
  }
}

}  // namespace
}  // namespace doran
