#include "capacity/side_integration.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::kNoLimit;
using side_test::side_profile;

// Perimeter of a 12 in pile: 3.14159 (single precision) ft, so that every
// expected force below is a multiple of it.
const double kP = static_cast<double>(3.14159f);

// n sublayers of thickness t with the unit friction f(z) = 1 + z (ksf) at
// their ends, a 12 in pile of embedded length `length`, DZ 1 ft.
std::unique_ptr<Analysis> linear_friction(int n, double t, double length) {
  auto a = side_profile(1, n, t, 0.0, length);
  a->pile.length_increment = 1.0;
  a->pile.outside_diameter = 12.0;
  for (int k = 1; k <= n; ++k) a->work.seg_unit_friction(k) = Ends{1.0 + (k - 1) * t, 1.0 + k * t};
  return a;
}

SideIntegration rules(SideLimit limit, bool tension = true) {
  SideIntegration how;
  how.transfer_slot = kFlagApi;
  how.limit = limit;
  how.tension_factor = tension;
  return how;
}

// Node depths, node unit friction and the integration, as a method runs them.
void run(Analysis& a, const SideIntegration& how) {
  const int n = side_node_count(a);
  set_vertical_node_depths(a, n);
  interpolate_node_unit_friction(a, n);
  integrate_side_resistance(a, n, side_perimeter(a), how);
}

TEST(SideNodeUnitFriction, BoundaryNodesBelongToTheUpperSublayer) {
  auto a = linear_friction(2, 1.0, 2.0);
  a->work.seg_unit_friction(1) = Ends{0.0, 1.0};
  a->work.seg_unit_friction(2) = Ends{5.0, 6.0};
  // on the boundary: the bottom of sublayer 1
  EXPECT_DOUBLE_EQ(unit_friction_at_depth(*a, 1.0), 1.0);
  // 2e-6 below it: 5 + 2e-6 in sublayer 2
  EXPECT_NEAR(unit_friction_at_depth(*a, 1.0 + 2e-6), 5.000002, 1e-9);
  // within the tolerance below the boundary: still the upper sublayer
  EXPECT_NEAR(unit_friction_at_depth(*a, 1.0 + 5e-7), 1.0000005, 1e-9);
  EXPECT_DOUBLE_EQ(unit_friction_at_depth(*a, 0.5), 0.5);
  EXPECT_DOUBLE_EQ(unit_friction_at_depth(*a, 1.75), 5.75);
}

TEST(SideNodeUnitFriction, ZeroFrictionLengthAndDepthsBelowTheSublayers) {
  auto a = linear_friction(3, 1.0, 3.0);
  a->pile.zero_friction_length = 3.0;
  // 5e-7 above the zero friction length: interpolated, 1 + 2.9999995
  EXPECT_NEAR(unit_friction_at_depth(*a, 2.9999995), 3.9999995, 1e-9);
  // 1e-5 above it: no friction
  EXPECT_EQ(unit_friction_at_depth(*a, 2.99999), 0.0);
  // below the deepest sublayer (bottom 3 ft): its bottom value 4
  EXPECT_DOUBLE_EQ(unit_friction_at_depth(*a, 3.5), 4.0);
  EXPECT_DOUBLE_EQ(unit_friction_at_depth(*a, 40.0), 4.0);
}

TEST(SideNodeUnitFriction, ASublayerWithoutThicknessGivesItsTopValue) {
  auto a = linear_friction(2, 1.0, 2.0);
  a->seg.seg_thickness(1) = 0.0;
  a->work.seg_unit_friction(1) = Ends{7.0, 9.0};
  // node at the surface in the zero-thickness sublayer 1: its top value, no 0/0
  EXPECT_EQ(unit_friction_at_depth(*a, 0.0), 7.0);
}

// f = 1, 2, 3, 4, 5 ksf at the nodes 0..4 ft of a 4 ft pile, P = 3.14159 ft.
struct LimitCase {
  const char* name;
  SideLimit limit;
  double fmax_all;     // maximum unit friction of every sublayer
  double fmax_node4;   // of sublayer 4 (node 4)
  double f[5];         // node_unit_friction after the routine
  double limited[5];   // node_limited_unit_friction (SideLimit::none and limit_nodes)
  double sum[5];       // cumulative side resistance / P
};

class SideIntegrationLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SideIntegrationLimits, NodeValuesIncrementsAndSums) {
  const LimitCase& c = GetParam();
  auto a = linear_friction(5, 1.0, 4.0);
  for (int k = 1; k <= 5; ++k) a->seg.seg_max_unit_friction(k) = c.fmax_all;
  a->seg.seg_max_unit_friction(4) = c.fmax_node4;
  for (int j = 1; j <= 5; ++j) a->work.node_limited_unit_friction(j) = -1.0;
  run(*a, rules(c.limit));

  for (int j = 1; j <= 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_DOUBLE_EQ(a->nodes.node_depth(j), j - 1.0);
    EXPECT_DOUBLE_EQ(a->work.node_unit_friction(j), c.f[j - 1]);
    if (c.limit != SideLimit::carry_limited) {
      EXPECT_DOUBLE_EQ(a->work.node_limited_unit_friction(j), c.limited[j - 1]);
    } else {
      EXPECT_EQ(a->work.node_limited_unit_friction(j), -1.0);  // not written
    }
    EXPECT_NEAR(a->work.node_side_resistance(j), c.sum[j - 1] * kP, 1e-12);
    EXPECT_NEAR(a->work.node_side_resistance_reduced(j), c.sum[j - 1] * kP, 1e-12);
    EXPECT_NEAR(a->results.transfer_side_resistance(j, kFlagApi), c.sum[j - 1] * kP, 1e-12);
    const double incr = j == 1 ? 0.0 : (c.sum[j - 1] - c.sum[j - 2]) * kP;
    EXPECT_NEAR(a->work.node_increment_resistance(j), incr, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SideIntegration, SideIntegrationLimits,
    ::testing::Values(
        // no limit given: trapezoids (1+2)/2, (2+3)/2, (3+4)/2, (4+5)/2
        LimitCase{"NoLimit", SideLimit::limit_nodes, kNoLimit, kNoLimit, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5},
                  {0, 1.5, 4, 7.5, 12}},
        // a limit at node 4 only: limited copy 2.5 there; the caps next to it
        // ((9999999 + 2.5) / 2 x P) never act, so the sums stay
        LimitCase{"LimitAtOneNode", SideLimit::limit_nodes, kNoLimit, 2.5, {1, 2, 3, 4, 5}, {1, 2, 3, 2.5, 5},
                  {0, 1.5, 4, 7.5, 12}},
        // 2.5 everywhere: cap 2.5 P; increments 1.5, 2.5 (equal, kept), 3.5 -> 2.5, 4.5 -> 2.5
        LimitCase{"CapEverywhere", SideLimit::limit_nodes, 2.5, 2.5, {1, 2, 3, 4, 5}, {1, 2, 2.5, 2.5, 2.5},
                  {0, 1.5, 4, 6.5, 9}},
        // carried limit: node 4 becomes 2.5, the last increment (2.5 + 5) / 2 = 3.75
        LimitCase{"CarriedLimit", SideLimit::carry_limited, kNoLimit, 2.5, {1, 2, 3, 2.5, 5}, {},
                  {0, 1.5, 4, 7.5, 11.25}},
        // no limit applies at all, whatever the sublayers hold
        LimitCase{"None", SideLimit::none, 0.5, 0.5, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {0, 1.5, 4, 7.5, 12}}),
    [](const ::testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

TEST(SideIntegration, WorkArraysHoldTheLimitsAndCaps) {
  auto a = linear_friction(5, 1.0, 4.0);
  for (int k = 1; k <= 5; ++k) a->seg.seg_max_unit_friction(k) = k;
  Table<double, kMaxNodes> fmax, cap;
  fmax.fill(-1.0);
  cap.fill(-1.0);
  SideIntegration how = rules(SideLimit::limit_nodes);
  how.node_max_friction = &fmax;
  how.increment_cap = &cap;
  run(*a, how);
  EXPECT_EQ(cap(1), 0.0);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(fmax(j), j);
  // cap(j) = (fmax(j-1) + fmax(j)) / 2 x DZ x P
  for (int j = 2; j <= 5; ++j) EXPECT_NEAR(cap(j), (2 * j - 1) / 2.0 * kP, 1e-12);

  // Without a limit both arrays hold zeros.
  how.limit = SideLimit::none;
  run(*a, how);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(fmax(j), 0.0);
    EXPECT_EQ(cap(j), 0.0);
  }
}

TEST(SideIntegration, TensionFactorByMethodKind) {
  // tension factor 0.7 on f = 1..5 at the nodes
  struct Case {
    SideLimit limit;
    bool tension;
    double node1;  // node 1 afterwards
    double sum;    // S(5) / P
  };
  const Case cases[] = {
      // every node x 0.7: 12 x 0.7
      {SideLimit::limit_nodes, true, 0.7, 8.4},
      // nodes 2..5 only: (1 + 1.4)/2 + (1.4 + 2.1)/2 + (2.1 + 2.8)/2 + (2.8 + 3.5)/2
      {SideLimit::carry_limited, true, 1.0, 8.55},
      // methods that take tension in their own rules: untouched
      {SideLimit::none, false, 1.0, 12.0},
  };
  for (const Case& c : cases) {
    auto a = linear_friction(5, 1.0, 4.0);
    a->options.loading_type = 1;
    a->options.tension_friction_factor = 0.7;
    run(*a, rules(c.limit, c.tension));
    EXPECT_NEAR(a->work.node_unit_friction(1), c.node1, 1e-15);
    EXPECT_NEAR(a->work.node_side_resistance(5), c.sum * kP, 1e-12);
  }
  // In compression the factor is ignored.
  auto a = linear_friction(5, 1.0, 4.0);
  a->options.tension_friction_factor = 0.7;
  run(*a, rules(SideLimit::limit_nodes));
  EXPECT_NEAR(a->work.node_side_resistance(5), 12.0 * kP, 1e-12);
}

TEST(SideIntegration, ReducedSumsAndTheCopyForLoadTransfer) {
  // friction factor 0.5 in sublayers 3..5: the increments ending at nodes 3..5
  // count half: R = 1.5, 1.5 + 1.25, + 1.75, + 2.25; S = 1.5, 4, 7.5, 12
  const double plain[] = {0, 1.5, 4, 7.5, 12};
  const double reduced[] = {0, 1.5, 2.75, 4.5, 6.75};
  for (int sw : {0, 1, 2}) {
    SCOPED_TRACE(sw);
    auto a = linear_friction(5, 1.0, 4.0);
    for (int k = 3; k <= 5; ++k) a->seg.seg_friction_factor(k) = 0.5;
    a->options.reduced_friction_switch = sw;
    for (int j = 1; j <= 5; ++j) a->results.transfer_side_resistance(j, kFlagApi) = -1.0;
    run(*a, rules(SideLimit::limit_nodes));
    for (int j = 1; j <= 5; ++j) {
      EXPECT_NEAR(a->work.node_side_resistance(j), reduced[j - 1] * kP, 1e-12);
      EXPECT_NEAR(a->work.node_side_resistance_reduced(j), reduced[j - 1] * kP, 1e-12);
      // node 1 never written; switch 0 plain, 1 reduced, other values untouched
      const double expected = j == 1 || sw == 2 ? -1.0 : (sw == 0 ? plain[j - 1] : reduced[j - 1]) * kP;
      EXPECT_NEAR(a->results.transfer_side_resistance(j, kFlagApi), expected, 1e-12);
    }
  }
}

TEST(SideIntegration, NodesBelowTheDeepestSublayerUseItsValues) {
  // 3 sublayers (to 3 ft) and a 4 ft pile: node 5 at 4 ft lies below them
  auto a = linear_friction(3, 1.0, 4.0);
  a->seg.seg_max_unit_friction(3) = 3.5;
  a->seg.seg_friction_factor(3) = 0.5;
  Table<double, kMaxNodes> fmax;
  SideIntegration how = rules(SideLimit::limit_nodes);
  how.node_max_friction = &fmax;
  run(*a, how);
  // node 4 (3 ft) the bottom of sublayer 3, node 5 the same value
  EXPECT_DOUBLE_EQ(a->work.node_unit_friction(4), 4.0);
  EXPECT_DOUBLE_EQ(a->work.node_unit_friction(5), 4.0);
  // nodes 4 and 5 take the limit and factor of sublayer 3
  EXPECT_EQ(fmax(4), 3.5);
  EXPECT_EQ(fmax(5), 3.5);
  EXPECT_EQ(a->work.node_limited_unit_friction(5), 3.5);
  // increments: 1.5, 2.5 (factor 0.5), 3.5 (cap 3.5, kept; factor 0.5),
  // (4 + 4)/2 = 4 capped to 3.5 (factor 0.5)
  EXPECT_NEAR(a->work.node_side_resistance_reduced(5), (1.5 + 0.5 * (2.5 + 3.5 + 3.5)) * kP, 1e-12);
}

TEST(SideIntegration, BatteredNodeDepthsAreVerticalAndIncrementsAlongThePile) {
  // node spacing 0.5 ft (sublayers 0.5 ft thick), DZ 1 ft, 4 ft pile: nodes
  // at 0, 0.5, ..., 2 ft with f = 1, 1.5, 2, 2.5, 3; increments over DZ:
  // 1.25 + 1.75 + 2.25 + 2.75 = 8
  auto a = linear_friction(10, 0.5, 4.0);
  a->nodes.node_spacing = 0.5;
  run(*a, rules(SideLimit::limit_nodes));
  EXPECT_DOUBLE_EQ(a->nodes.node_depth(5), 2.0);
  EXPECT_DOUBLE_EQ(a->work.node_unit_friction(5), 3.0);
  EXPECT_NEAR(a->work.node_side_resistance(5), 8.0 * kP, 1e-12);
}

TEST(SideIntegration, ShorterThanOneIncrementGivesOneNode) {
  auto a = linear_friction(2, 1.0, 0.9);
  a->results.transfer_side_resistance(1, kFlagApi) = -1.0;
  a->results.transfer_side_resistance(2, kFlagApi) = -1.0;
  a->work.node_side_resistance(1) = -1.0;
  ASSERT_EQ(side_node_count(*a), 1);
  run(*a, rules(SideLimit::limit_nodes));
  EXPECT_EQ(a->work.node_unit_friction(1), 1.0);
  EXPECT_EQ(a->work.node_limited_unit_friction(1), 1.0);
  EXPECT_EQ(a->work.node_increment_resistance(1), 0.0);
  EXPECT_EQ(a->work.node_side_resistance(1), 0.0);
  EXPECT_EQ(a->results.transfer_side_resistance(1, kFlagApi), -1.0);
  EXPECT_EQ(a->results.transfer_side_resistance(2, kFlagApi), -1.0);
}

TEST(SideIntegration, NodeCount) {
  auto a = linear_friction(1, 1.0, 20.0);
  // int(20 / 1 + 1e-6) + 1
  EXPECT_EQ(side_node_count(*a), 21);
  // 19.9999995 ft reaches the 20th increment within the tolerance
  a->pile.pile_length = 19.9999995;
  EXPECT_EQ(side_node_count(*a), 21);
  a->pile.pile_length = 19.99999;
  EXPECT_EQ(side_node_count(*a), 20);
  // a length increment of 0 gives the node at the surface only
  a->pile.length_increment = 0.0;
  EXPECT_EQ(side_node_count(*a), 1);
}

}  // namespace
}  // namespace doran
