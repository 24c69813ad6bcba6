#include "capacity/usace.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "capacity/end_bearing.hpp"
#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::make_clay;
using side_test::side_profile;

TEST(UsaceNq, ChartNodesInterpolationAndClamps) {
  struct Case {
    double phi, nq;
  };
  const Case cases[] = {
      {-3.0, 1.0},   {0.0, 1.0},   {2.5, 1.3},   {30.0, 23.0},  {32.0, 30.0}, {35.0, 49.5},
      {39.5, 83.5},  {42.5, 144.0}, {45.0, 200.0}, {50.0, 415.1}, {55.0, 415.1},
  };
  // 1 + 2.5 x 0.6 / 5; 30 + (56 - 30) x 3 / 4; 79 + 9 / 2; 88 + 112 / 2;
  // the chart values are single precision (415.1 -> 415.1000061)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    EXPECT_NEAR(usace_nq_from_phi(c.phi), c.nq, 1e-5);
  }
}

// One English sublayer with phi 30, K 1.0 and the held stress 1.0 / 2.0 ksf
// (the unlimited stress 5 / 6 ksf must not enter), a steel pipe pile.
std::unique_ptr<Analysis> one_sand() {
  auto a = side_profile(1, 1, 1.0, 0.0, 0.0);
  a->seg.seg_earth_pressure_coeff(1) = 1.0;
  a->seg.seg_vertical_stress(1) = Ends{5.0, 6.0};
  a->seg.seg_vertical_stress_capped(1) = Ends{1.0, 2.0};
  return a;
}

TEST(UsaceSand, DeltaByPileType) {
  struct Case {
    int pile_type;
    double tan_delta;  // tan of delta for phi 30
  };
  const Case cases[] = {
      {1, 0.414213},  // 0.75 phi = 22.5
      {2, 0.509525},  // 0.9 phi = 27
      {3, 0.542955},  // 0.95 phi = 28.5
      {4, 0.414213}, {5, 0.414213}, {7, 0.414213}, {8, 0.414213},
      {6, 0.493145},  // 0.875 phi = 26.25
      {0, 0.466307},  // phi - 5 = 25
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile_type);
    auto a = one_sand();
    a->pile.pile_type = c.pile_type;
    compute_usace_side_resistance(*a);
    // f = K x held sigma'v x tan delta, K 1
    EXPECT_NEAR(a->work.seg_unit_friction(1).top, c.tan_delta, 2e-6);
    EXPECT_NEAR(a->work.seg_unit_friction(1).bottom, 2.0 * c.tan_delta, 4e-6);
    const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexUsace);
    EXPECT_EQ(r.top, a->work.seg_unit_friction(1).top);
    EXPECT_EQ(r.bottom, a->work.seg_unit_friction(1).bottom);
  }
}

TEST(UsaceSand, DefaultEarthPressureCoefficient) {
  struct Case {
    double k_given;
    int loading, api_flag;
    double k_used;
  };
  const Case cases[] = {
      {0.0, 0, 0, 1.25}, {0.0, 1, 0, 0.6},    // K given as 0: K0 by loading
      {0.9, 0, 1, 1.25}, {0.9, 1, 1, 0.6},    // API RP 2A selected: K0 whatever the data
      {0.9, 0, 0, 0.9},                        // otherwise the soil data
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.k_given << " " << c.loading << " " << c.api_flag);
    auto a = one_sand();
    a->pile.pile_type = 2;  // timber: delta 27 deg, tan 0.509525
    a->seg.seg_earth_pressure_coeff(1) = c.k_given;
    a->options.loading_type = c.loading;
    a->options.method_flags(kFlagApi) = c.api_flag;
    compute_usace_side_resistance(*a);
    // 1.25 x 0.509525 = 0.636907 and 0.6 x 0.509525 = 0.305715 among them
    EXPECT_NEAR(a->work.seg_unit_friction(1).top, c.k_used * 0.509525, 2e-6);
  }
}

TEST(UsaceSand, BatteredPile) {
  // beta 0.2 rad: f = sigma'v tan 22.5 (K cos beta + sin beta) = 0.414213 x 1.178736
  auto a = one_sand();
  a->pile.batter_angle = 0.2;
  compute_usace_side_resistance(*a);
  EXPECT_NEAR(a->work.seg_unit_friction(1).top, 0.488248, 2e-6);
  EXPECT_NEAR(a->work.seg_unit_friction(1).bottom, 0.976496, 2e-6);
  // a negative batter counts as vertical: K sigma'v tan delta
  auto b = one_sand();
  b->pile.batter_angle = -0.2;
  compute_usace_side_resistance(*b);
  EXPECT_NEAR(b->work.seg_unit_friction(1).top, 0.414213, 2e-6);
}

TEST(UsaceClay, AlphaByUndrainedStrength) {
  struct Case {
    int units;
    double su, alpha;
  };
  const Case cases[] = {
      // English: 1.0 up to 0.5 ksf, 1 - (su - 0.5) x 0.5 up to 1.5 ksf, 0.5 above
      {1, 0.4, 1.0}, {1, 0.5, 1.0}, {1, 1.0, 0.75}, {1, 1.5, 0.5}, {1, 2.0, 0.5},
      // SI: 1.0 up to 24 kPa, 1 - 0.5 (su - 24) / 48 up to 72 kPa, 0.5 above
      {2, 20.0, 1.0}, {2, 24.0, 1.0}, {2, 48.0, 0.75}, {2, 72.0, 0.5}, {2, 100.0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " " << c.su);
    auto a = side_profile(c.units, 1, 1.0, 0.0, 0.0);
    make_clay(*a, 1, c.su, 0.1 * c.su);
    compute_usace_side_resistance(*a);
    EXPECT_NEAR(a->work.seg_unit_friction(1).top, c.alpha * c.su, 1e-12);
    EXPECT_NEAR(a->work.seg_unit_friction(1).bottom, c.alpha * c.su, 1e-12);
    // remolded: alpha x remolded strength
    EXPECT_NEAR(a->results.remolded_unit_friction_by_method(1, kIndexUsace).top, c.alpha * 0.1 * c.su, 1e-12);
  }
}

TEST(UsaceClay, LongPileOption) {
  struct Case {
    int units;
    double su, stress;  // held stress at the sublayer bottom
    double slenderness;
    double alpha;
  };
  // alpha' = 1 - (0.5 - 0.35) x 0.4 / 0.45 = 0.866667 for r = 0.5
  const Case cases[] = {
      {1, 1.0, 2.0, 40.0, 0.866667},
      {1, 1.0, 2.0, 50.0, 0.866667},
      // between 50 and 120 the length factor goes linearly: 1 - 0.3 x 35 / 70 = 0.85
      {1, 1.0, 2.0, 85.0, 0.866667 * 0.85},
      {1, 1.0, 2.0, 120.0, 0.866667 * 0.7},
      {1, 1.0, 2.0, 200.0, 0.866667 * 0.7},
      // r = 0.28 <= 0.35: 1.0; r = 0.933 > 0.8: 0.6
      {1, 0.7, 2.5, 40.0, 1.0},
      {1, 1.4, 1.5, 40.0, 0.6},
      // outside the middle band the option changes nothing
      {1, 2.0, 2.0, 200.0, 0.5},
      {1, 0.4, 2.0, 200.0, 1.0},
      // SI: r = 48 / 96 = 0.5
      {2, 48.0, 96.0, 40.0, 0.866667},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.su << " " << c.stress << " " << c.slenderness);
    // 4 ft | m of pile; the diameter gives the slenderness
    auto a = side_profile(c.units, 5, 1.0, 0.0, 4.0);
    a->pile.outside_diameter = (c.units == 1 ? 12.0 : 1000.0) * 4.0 / c.slenderness;
    a->options.long_pile_option = 1;
    for (int k = 1; k <= 5; ++k) {
      make_clay(*a, k, c.su);
      a->seg.seg_vertical_stress_capped(k) = Ends{0.0, c.stress};
      a->seg.seg_vertical_stress(k) = Ends{0.0, 1000.0};  // not this one
    }
    compute_usace_side_resistance(*a);
    EXPECT_NEAR(a->work.seg_unit_friction(1).top, c.alpha * c.su, 2e-6 * c.su);
  }
}

TEST(UsaceSilt, ClayTermPlusSandTerm) {
  // silt, su 1.0 ksf (alpha 0.75), phi 30, K 1, steel pipe: 0.75 + 0.414213 x 1.0
  // and 0.75 + 0.414213 x 2.0; remolded the clay term alone, 0.75 x 0.4
  auto a = one_sand();
  make_clay(*a, 1, 1.0, 0.4, 3.0);
  compute_usace_side_resistance(*a);
  EXPECT_NEAR(a->work.seg_unit_friction(1).top, 1.164213, 2e-6);
  EXPECT_NEAR(a->work.seg_unit_friction(1).bottom, 1.578427, 2e-6);
  const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexUsace);
  EXPECT_NEAR(r.top, 0.3, 1e-12);
  EXPECT_NEAR(r.bottom, 0.3, 1e-12);
}

TEST(UsaceCriticalDepth, FirstCohesionlessSublayerPastTheStress) {
  struct Case {
    int units, option;
    double stress_step;  // unlimited bottom stress grows by this per sublayer
    double preset, expected;
  };
  const Case cases[] = {
      // clay sublayers 1..3 reach 4 and 5.33 ksf first; sand from sublayer 4
      // (bottom 4 ft, 5.33 ksf) decides
      {1, 1, 4.0 / 3.0, 9.0, 4.0},
      // the stress never passes 3.5 ksf: the bottom of the deepest sublayer
      {1, 1, 0.5, 9.0, 6.0},
      // SI, 168 kPa: the sand bottoms at 4 m hold 4 x 41.9 = 167.6 (not above),
      // at 5 m 209.5
      {2, 1, 41.9, 9.0, 5.0},
      // other options leave the critical depth alone
      {1, 0, 4.0 / 3.0, 9.0, 9.0},
      {1, 2, 4.0 / 3.0, 9.0, 9.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " " << c.option << " " << c.stress_step);
    auto a = side_profile(c.units, 6, 1.0, c.stress_step, 6.0);
    for (int k = 1; k <= 3; ++k) make_clay(*a, k, 1.0);
    a->options.critical_depth_option = c.option;
    a->options.critical_depth = c.preset;
    compute_usace_side_resistance(*a);
    EXPECT_DOUBLE_EQ(a->options.critical_depth, c.expected);
  }
}

TEST(UsaceCriticalDepth, NotReachedTheEndBearingHoldsNothing) {
  // Sand of 0.12 ksf per ft to 20 ft, at most 2.4 ksf: the critical depth is
  // the bottom of the deepest sublayer, so the USACE end bearing Nq(30)
  // sigma'v = 23 x 0.12 z grows down to the tip instead of staying at the
  // stress of sublayer 2.
  auto a = side_profile(1, 20, 1.0, 0.12, 19.0);
  a->options.critical_depth_option = 1;
  compute_usace_side_resistance(*a);
  EXPECT_EQ(a->options.critical_depth, 20.0);
  a->work.method_index = kIndexUsace;
  compute_unit_end_bearing(*a);
  for (int i : {2, 10, 20}) {
    EXPECT_NEAR(a->tip_work.unit_end_bearing(i).bottom, 23.0 * 0.12 * i, 1e-9) << i;
  }
}

TEST(UsaceSideResistance, EnglishSandProfileWithAndWithoutLimit) {
  // Sand 0.12 ksf/ft, K 0.8, phi 30, steel pipe (delta 22.5), OD 24 in, 20 ft:
  // f = 0.8 x tan 22.5 x 0.12 z = 0.0397645 z, Q(20) = 0.0397645 x 200 x
  // 3.14159 x 2 = 49.9695 kips, Q(10) = 12.4924 kips.
  auto a = side_profile(1, 30, 1.0, 0.12, 20.0);
  a->options.reduced_friction_switch = 0;
  for (int k = 1; k <= 30; ++k) a->seg.seg_friction_factor(k) = 0.5;
  compute_usace_side_resistance(*a);
  EXPECT_NEAR(a->results.transfer_side_resistance(11, kFlagUsace), 12.4924, 1e-3);
  EXPECT_NEAR(a->results.transfer_side_resistance(21, kFlagUsace), 49.9695, 1e-3);
  EXPECT_NEAR(a->work.node_side_resistance(21), 0.5 * 49.9695, 1e-3);

  // Limit 0.5 ksf in every sublayer: the node values above it are cut to 0.5
  // and carried into the next increment; the caps of 0.5 x P per increment
  // hold from 13-14 ft on. Summing by the rule (python): 43.1032 kips.
  auto b = side_profile(1, 30, 1.0, 0.12, 20.0);
  for (int k = 1; k <= 30; ++k) b->seg.seg_max_unit_friction(k) = 0.5;
  compute_usace_side_resistance(*b);
  EXPECT_NEAR(b->work.node_side_resistance(21), 43.1032, 1e-3);
  EXPECT_EQ(b->work.node_unit_friction(21), 0.5);
  EXPECT_NEAR(b->work.node_unit_friction(12), 0.0397645 * 11.0, 1e-6);
  EXPECT_EQ(b->locals.usace_node_max_friction(21), 0.5);
  EXPECT_NEAR(b->locals.usace_increment_cap(21), 0.5 * static_cast<double>(3.14159f) * 2.0, 1e-12);
}

}  // namespace
}  // namespace doran
