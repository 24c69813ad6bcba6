// Friction angle from the SPT blow count: the three stress ranges of the
// chart, the limit correlation and the range without a curve.
#include "soil/spt_friction_angle.hpp"

#include <gtest/gtest.h>

namespace doran {
namespace {

struct SptCase {
  double n;
  double s_psi;
  double expected;
  const char* why;
};

class SptEstimate : public ::testing::TestWithParam<SptCase> {};

TEST_P(SptEstimate, GivesTheChartValueWithinTheLimit) {
  const SptCase& c = GetParam();
  EXPECT_NEAR(estimate_friction_angle_from_spt(c.n, c.s_psi), c.expected, 1e-12) << c.why;
}

// phi0, phi20, phi40: the curves at 0, 20 and 40 psi; L0, L40: the limits.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SptEstimate,
    ::testing::Values(
        // s <= 20, N < 6: the estimate governs
        SptCase{1.0, 0.0, 16.0, "phi0(1) = 16 < L0(1) = 30"},
        SptCase{1.5, 4.0, 25.2, "phi0(1.5) = 24; 24 + 0.2 x (30 - 24) = 25.2 < L = 29.5"},
        SptCase{4.0, 10.0, 30.75, "p = 34 + 0.5 x (30 - 34) = 32; L = 32 + 0.25 x (27 - 32)"},
        // s <= 20, 6 <= N <= 20
        SptCase{8.0, 18.0, 31.6, "p = 37 + 0.9 x (31 - 37) = 31.6 < L = 34 - 0.45 x 5 = 31.75"},
        SptCase{6.0, 20.0, 30.0, "p = phi20(6) = 30 < L = 33 - 0.5 x 5 = 30.5"},
        SptCase{12.0, 10.0, 34.25, "p = 39.6 + 0.5 x (32.8 - 39.6) = 36.2; L = 35.5 - 1.25"},
        // s <= 20, 20 < N < 55, and N >= 55 (the limit)
        SptCase{25.0, 20.0, 36.25, "p = phi20(25) = 37; L = 38.75 + 0.5 x (33.75 - 38.75)"},
        SptCase{55.0, 0.0, 42.5, "N >= 55: L0(55) = 40 + 25/30 x 3"},
        // 20 < s < 40
        SptCase{3.0, 30.0, 26.25, "N <= 6: p = 30; L = 30 + 0.75 x (25 - 30) = 26.25"},
        SptCase{7.0, 21.0, 30.5, "p = 30 + 0.5 x (7 - 6) = 30.5 < L = 33.5 - 0.525 x 5"},
        SptCase{8.0, 25.0, 30.875, "p = 31; L = 34 + 0.625 x (29 - 34) = 30.875"},
        SptCase{10.0, 21.0, 31.95, "p = 32 + 0.05 x (31 - 32) = 31.95 < L = 35 - 0.525 x 5"},
        SptCase{12.0, 25.0, 32.375, "p = 32.8 + 0.25 x (31.4 - 32.8) = 32.45; L = 32.375"},
        SptCase{60.0, 21.0, 40.375, "p = 40 + 0.95 x (45 - 40) = 44.75; L = 43 - 0.525 x 5"},
        SptCase{90.0, 30.0, 39.25, "N >= 90: L = 43 + 0.75 x (38 - 43)"},
        SptCase{120.0, 30.0, 39.25, "N above 90: the same limit, both tables clamped"},
        // s >= 40
        SptCase{2.0, 45.0, 25.0, "N <= 10: the estimate is L40(2) = 25 (clamped below N = 3)"},
        SptCase{8.0, 50.0, 29.0, "N <= 10: L40(8) = 27 + 4/6 x 3 = 29"},
        SptCase{10.0, 40.0, 30.0, "N <= 10 at exactly 40 psi: L40(10) = 30"},
        SptCase{30.0, 50.0, 35.0, "p = phi40(30) = 36; L = L40(30) = 35"},
        SptCase{95.0, 45.0, 38.0, "N >= 90: L40 = 38"}));

TEST(SptEstimate, NeverCarriesAValueFromAnEarlierCall) {
  // A high estimate first, then the range without a curve: only L40(N).
  EXPECT_NEAR(estimate_friction_angle_from_spt(50.0, 30.0), 38.25, 1e-12);  // L = 42 + 0.75 x (37 - 42)
  EXPECT_NEAR(estimate_friction_angle_from_spt(4.0, 60.0), 27.0, 1e-12);    // L40(4) = 27
  EXPECT_NEAR(estimate_friction_angle_from_spt(4.0, 60.0), 27.0, 1e-12);
}

TEST(SptEstimate, RangesMeetAtTheirBoundaries) {
  // s = 20: range 1 gives phi20(N), range 2 starts from phi20(N) (N = 10: 32 vs limit 32.5).
  EXPECT_NEAR(estimate_friction_angle_from_spt(10.0, 20.0), 32.0, 1e-12);
  EXPECT_NEAR(estimate_friction_angle_from_spt(10.0, 20.0 + 1e-9), 32.0, 1e-9);
}

struct LimitCase {
  double n;
  double s_psi;
  double expected;
  const char* why;
};

class SptLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SptLimit, InterpolatesInBlowCountAndStress) {
  const LimitCase& c = GetParam();
  EXPECT_NEAR(friction_angle_limit_from_spt(c.n, c.s_psi), c.expected, 1e-12) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SptLimit,
    ::testing::Values(LimitCase{2.0, 0.0, 30.0, "N <= 3 takes the first L0"},
                      LimitCase{30.0, -5.0, 40.0, "s <= 0: L0(30)"},
                      LimitCase{12.0, 25.0, 32.375, "35.5 + 0.625 x (30.5 - 35.5)"},
                      LimitCase{100.0, 20.0, 40.5, "N > 60: 43 + 0.5 x (38 - 43)"},
                      LimitCase{30.0, 40.0, 35.0, "s = 40: L40(30)"},
                      LimitCase{7.0, 100.0, 28.5, "s > 40: L40(7) = 27 + 3/6 x 3"}));

}  // namespace
}  // namespace doran
