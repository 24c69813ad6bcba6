#include "capacity/api.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"
#include "soil/effective_stress.hpp"
#include "soil/soil_points.hpp"
#include "soil/sublayers.hpp"
#include "soil/soil_profile_fixture.hpp"

namespace doran {
namespace {

using side_test::kNoLimit;
using side_test::make_clay;
using side_test::side_profile;

TEST(ApiCharts, LimitingUnitFrictionAndNqByDelta) {
  struct Case {
    double delta, fmax, nq;
  };
  // fmax 1.0, 1.4, 1.7, 2.0, 2.4 ksf and Nq 8, 12, 20, 40, 50 at 15, 20, ..., 35 deg,
  // linear between, held outside
  const Case cases[] = {
      {10.0, 1.0, 8.0},   {15.0, 1.0, 8.0},   {17.5, 1.2, 10.0},  {20.0, 1.4, 12.0},
      {27.5, 1.85, 30.0}, {32.5, 2.2, 45.0},  {35.0, 2.4, 50.0},  {40.0, 2.4, 50.0},
      {50.0, 2.4, 50.0},  {-5.0, 1.0, 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    EXPECT_NEAR(api_fmax_from_delta(c.delta), c.fmax, 1e-12);
    EXPECT_NEAR(api_nq_from_delta(c.delta), c.nq, 1e-12);
  }
}

// One sublayer of the given type and stresses; the routine on one node.
std::unique_ptr<Analysis> one_sublayer(int units, double top_stress, double bottom_stress) {
  auto a = side_profile(units, 1, 1.0, 0.0, 0.0);
  a->seg.seg_vertical_stress(1) = Ends{top_stress, bottom_stress};
  return a;
}

TEST(ApiSand, UnitFrictionUnderTheLimitingFriction) {
  struct Case {
    int units;
    double phi, top, bottom;         // deg, sigma'v ksf | kPa
    double f_top, f_bottom;          // expected
  };
  const Case cases[] = {
      // 0.8 x tan 25 deg (0.46631) x 1.0 and x 1.12 ksf, below 1.7 ksf
      {1, 30.0, 1.0, 1.12, 0.37305, 0.41781},
      // delta 15: 0.8 x tan 15 x 10 = 2.14 above the limit 1.0 ksf; top 0.8 x 0.26795 x 1 = 0.21436
      {1, 20.0, 1.0, 10.0, 0.21436, 1.0},
      // delta 27.5: limit 1.85 ksf
      {1, 32.5, 0.0, 50.0, 0.0, 1.85},
      // SI, delta 40: limit 2.4 x 47.8 = 114.72 kPa; top 0.8 x tan 40 x 100 = 67.12797
      {2, 45.0, 100.0, 1000.0, 67.12797, 114.72},
      // no friction angle (nor blow count): delta 0, not -5 deg, so no friction
      {1, 0.0, 1.0, 1.12, 0.0, 0.0},
      // phi 3: delta 0, not -2 deg
      {2, 3.0, 100.0, 1000.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    auto a = one_sublayer(c.units, c.top, c.bottom);
    a->seg.seg_friction_angle(1) = c.phi;
    compute_api_side_resistance(*a);
    const Ends f = a->work.seg_unit_friction(1);
    EXPECT_NEAR(f.top, c.f_top, 5e-5);
    EXPECT_NEAR(f.bottom, c.f_bottom, 5e-5);
    // sand: the remolded value is the ordinary one
    const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexApi);
    EXPECT_EQ(r.top, f.top);
    EXPECT_EQ(r.bottom, f.bottom);
  }
}

TEST(ApiClay, AlphaByStrengthRatioAtTheSublayerBottom) {
  struct Case {
    double type, su, top, bottom;  // the top stress must not matter
    double alpha;
  };
  const Case cases[] = {
      // psi 1.2 / 2 = 0.6: 0.5 / sqrt 0.6 = 0.6455
      {2.0, 1.2, 0.0, 2.0, 0.645497},
      // psi 3 / 1.5 = 2: 0.5 / 2^0.25 = 0.42045
      {2.0, 3.0, 5.0, 1.5, 0.420448},
      // psi 0.25: 1.0; psi 1: 0.5; psi 4: 0.5 / sqrt 2
      {2.0, 0.5, 0.0, 2.0, 1.0},
      {2.0, 2.0, 0.0, 2.0, 0.5},
      {2.0, 8.0, 0.0, 2.0, 0.353553},
      // psi 0.1: 1.58 before the limit, 1.0 after it
      {2.0, 0.2, 0.0, 2.0, 1.0},
      // silt follows the clay rule
      {3.0, 1.2, 0.0, 2.0, 0.645497},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.su);
    auto a = one_sublayer(1, c.top, c.bottom);
    make_clay(*a, 1, c.su, 0.4, c.type);
    compute_api_side_resistance(*a);
    const Ends f = a->work.seg_unit_friction(1);
    EXPECT_NEAR(f.top, c.alpha * c.su, 5e-6);
    EXPECT_NEAR(f.bottom, c.alpha * c.su, 5e-6);
    // remolded: alpha x 0.4 ksf
    const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexApi);
    EXPECT_NEAR(r.top, c.alpha * 0.4, 5e-6);
    EXPECT_NEAR(r.bottom, c.alpha * 0.4, 5e-6);
  }
}

TEST(ApiClay, ZeroBottomStressIsRaisedAndStoredBack) {
  auto a = one_sublayer(1, 0.0, 0.0);
  make_clay(*a, 1, 1.0);
  compute_api_side_resistance(*a);
  EXPECT_EQ(a->seg.seg_vertical_stress(1).bottom, static_cast<double>(1e-10f));
  // psi = 1 / 1e-10: alpha = 0.5 / (1e10)^0.25 = 0.5 / 316.23 = 0.0015811
  EXPECT_NEAR(a->work.seg_unit_friction(1).top, 0.0015811, 1e-7);
  // zero strength: zero friction
  auto b = one_sublayer(1, 0.0, 2.0);
  make_clay(*b, 1, 0.0);
  compute_api_side_resistance(*b);
  EXPECT_EQ(b->work.seg_unit_friction(1).top, 0.0);
}

TEST(ApiDefaultMaxFriction, SandWith9999TakesTheDefaultByFrictionAngle) {
  struct Case {
    int units;
    double type, fmax_in, phi;
    double fmax_out;
  };
  const Case cases[] = {
      // 1.7 + 2 x 0.3 / 5 and 83.1 + 2 x 12.4 / 5
      {1, 1.0, 9999.0, 32.0, 1.82},
      {2, 1.0, 9999.0, 32.0, 88.06},
      // breakpoints and the flat ends
      {1, 1.0, 9999.0, 10.0, 1.0},
      {1, 1.0, 9999.0, 20.0, 1.0},
      {1, 1.0, 9999.0, 25.0, 1.4},
      {1, 1.0, 9999.0, 45.0, 2.4},
      {2, 1.0, 9999.0, 10.0, 47.8},
      {2, 1.0, 9999.0, 30.0, 83.1},
      {2, 1.0, 9999.0, 35.0, 95.5},
      {2, 1.0, 9999.0, 40.0, 114.8},
      // between: 1.0 + 2.5 x 0.4 / 5; 47.8 + 2.5 x 19.2 / 5; 95.5 + 2.5 x 19.3 / 5
      {1, 1.0, 9999.0, 22.5, 1.2},
      {2, 1.0, 9999.0, 22.5, 57.4},
      {2, 1.0, 9999.0, 37.5, 105.15},
      // not the marker value, or not sand: unchanged
      {1, 1.0, 9999.5, 32.0, 9999.5},
      {1, 2.0, 9999.0, 32.0, 9999.0},
      {1, 3.0, 9999.0, 32.0, 9999.0},
      {1, 1.0, kNoLimit, 32.0, kNoLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " " << c.type << " " << c.phi);
    auto a = one_sublayer(c.units, 0.0, 1.0);
    a->seg.seg_soil_type(1) = c.type;
    a->seg.seg_friction_angle(1) = c.phi;
    a->seg.seg_undrained_strength(1) = 1.0;
    a->seg.seg_max_unit_friction(1) = c.fmax_in;
    compute_api_side_resistance(*a);
    EXPECT_NEAR(a->seg.seg_max_unit_friction(1), c.fmax_out, 1e-5 * c.fmax_out);
    EXPECT_EQ(a->locals.api_node_max_friction(1), a->seg.seg_max_unit_friction(1));
  }
}

TEST(ApiSideResistance, EnglishSandProfile) {
  // Sand 0 to 30 ft, K 0.8, 120 pcf, phi 30, OD 24 in, TL 20 ft, DZ 1 ft.
  // f(z) = 0.8 x tan 25 deg x 0.12 z = 0.0447655 z ksf, below the default
  // limit 1.7 ksf; exact under the trapezoids: Q(z) = 0.0447655 z^2 / 2 x P,
  // P = 3.14159 x 2 ft: 14.0635 kips at 10 ft, 56.2540 kips at 20 ft.
  for (int sw : {0, 1}) {
    SCOPED_TRACE(sw);
    auto a = side_profile(1, 30, 1.0, 0.12, 20.0);
    for (int k = 1; k <= 30; ++k) {
      a->seg.seg_max_unit_friction(k) = 9999.0;
      a->seg.seg_friction_factor(k) = 0.5;
    }
    a->options.reduced_friction_switch = sw;
    compute_api_side_resistance(*a);
    const MethodWork& w = a->work;
    EXPECT_NEAR(w.node_limited_unit_friction(21), 0.0447655 * 20.0, 1e-5);
    EXPECT_NEAR(a->locals.api_node_max_friction(21), 1.7, 1e-6);
    // plain sums by the transfer copy of switch 0, reduced (x 0.5) otherwise
    const double factor = sw == 0 ? 1.0 : 0.5;
    EXPECT_NEAR(a->results.transfer_side_resistance(11, kFlagApi), 14.0635 * factor, 1e-3);
    EXPECT_NEAR(a->results.transfer_side_resistance(21, kFlagApi), 56.2540 * factor, 1e-3);
    EXPECT_NEAR(w.node_side_resistance(11), 14.0635 * 0.5, 1e-3);
    EXPECT_NEAR(w.node_side_resistance(21), 56.2540 * 0.5, 1e-3);
    EXPECT_NEAR(w.node_side_resistance_reduced(21), 56.2540 * 0.5, 1e-3);
    EXPECT_EQ(a->nodes.node_depth(21), 20.0);
  }
}

TEST(ApiSideResistance, EnglishSandPreparedFromSoilPoints) {
  // The same sand prepared by the soil preparation of the run.
  using namespace testing_soil;
  auto a = make_run(1, 1.0, 30.0, 20.0);
  a->soil.water_table_depth = 99999.0;
  add_layer(*a, Layer{0.0, 30.0, 1.0, 120.0, 30.0});
  for (int i = 1; i <= 2; ++i) {
    a->soil.soil_earth_pressure_coeff(i) = 0.8;
    a->soil.soil_friction_factor(i) = 1.0;
  }
  ASSERT_TRUE(prepare_soil_points(*a));
  build_sublayer_profile(*a);
  compute_effective_stress_and_critical_depth(*a);
  for (int k = 1; k <= a->seg.n_segments; ++k) {
    a->seg.seg_thickness(k) = a->seg.seg_bottom_depth(k) - a->seg.seg_top_depth(k);
  }
  compute_api_side_resistance(*a);
  // hand calculation as above: 14.0635 and 56.2540 kips
  EXPECT_NEAR(a->work.node_side_resistance(11), 14.0635, 1e-3);
  EXPECT_NEAR(a->work.node_side_resistance(21), 56.2540, 1e-3);
}

TEST(ApiSideResistance, SiClayProfile) {
  // Clay su 40 kPa, 8 kN/m3, OD 610 mm, DZ 0.5 m, TL 10 m. Sublayer k has
  // sigma'v = 4k kPa at its bottom, psi = 10 / k, alpha = 0.5 (k/10)^0.25 for
  // k <= 10 and 0.5 (k/10)^0.5 above; node j >= 2 takes the bottom of
  // sublayer j - 1, node 1 the top of sublayer 1. Summing the trapezoids
  // (python, P = 3.14159 x 0.61): 155.284 kN at 5 m, 388.857 kN at 10 m.
  auto a = side_profile(2, 24, 0.5, 8.0, 10.0);
  for (int k = 1; k <= 24; ++k) make_clay(*a, k, 40.0);
  compute_api_side_resistance(*a);
  EXPECT_NEAR(a->work.node_side_resistance(11), 155.284, 1e-3);
  EXPECT_NEAR(a->work.node_side_resistance(21), 388.857, 1e-3);
  // 0.5 / 10^0.25 x 40 at the surface node; alpha 0.5 at node 11 (sublayer 10)
  EXPECT_NEAR(a->work.node_unit_friction(1), 11.24683, 1e-5);
  EXPECT_NEAR(a->work.node_unit_friction(11), 20.0, 1e-12);
}

TEST(ApiSideResistance, TensionScalesTheNodeValues) {
  // The English sand above in tension with a factor 0.7: 0.7 x 56.2540 kips.
  auto a = side_profile(1, 30, 1.0, 0.12, 20.0);
  a->options.loading_type = 1;
  a->options.tension_friction_factor = 0.7;
  compute_api_side_resistance(*a);
  EXPECT_NEAR(a->work.node_side_resistance(21), 0.7 * 56.2540, 1e-3);
  EXPECT_NEAR(a->work.node_unit_friction(21), 0.7 * 0.0447655 * 20.0, 1e-5);
}

TEST(ApiSideResistanceAlt, NoChartLimitNoFactorsOnePlainCappedSum) {
  // Sand phi 20 (delta 15, chart limit 1.0 ksf), K 0.8, sigma'v 3 ksf per ft:
  // f(z) = 0.8 x tan 15 deg x 3 z = 0.643078 z ksf. TL 4 ft, DZ 1 ft,
  // P = 3.14159 x 2 ft = 6.28318 ft. Sublayers 4 and 5 ask for the default
  // limit (9999): 1.0 ksf at phi 20, so the last increment is capped to
  // (1.0 + 1.0) / 2 x 1 ft x P. Tension, friction factors and the reduced
  // switch play no part.
  auto a = side_profile(1, 6, 1.0, 3.0, 4.0);
  for (int k = 1; k <= 6; ++k) {
    a->seg.seg_friction_angle(k) = 20.0;
    a->seg.seg_friction_factor(k) = 0.5;
  }
  a->seg.seg_max_unit_friction(4) = 9999.0;
  a->seg.seg_max_unit_friction(5) = 9999.0;
  a->options.loading_type = 1;
  a->options.tension_friction_factor = 0.5;
  a->options.reduced_friction_switch = 1;
  for (int j = 1; j <= 5; ++j) {
    a->results.transfer_side_resistance(j, kFlagApi) = -1.0;
    a->work.node_side_resistance_reduced(j) = -1.0;
  }
  a->results.remolded_unit_friction_by_method(5, kIndexApi) = Ends{-1.0, -1.0};

  compute_api_side_resistance_alt(*a);

  const MethodWork& w = a->work;
  // 0.643078 x 5 ft at the bottom of sublayer 5, above the chart limit
  EXPECT_NEAR(w.seg_unit_friction(5).bottom, 3.215389, 1e-6);
  EXPECT_NEAR(w.node_unit_friction(5), 2.572311, 1e-6);  // 4 ft, no tension factor
  EXPECT_DOUBLE_EQ(a->seg.seg_max_unit_friction(4), 1.0);
  // 0.643078 x 3^2 / 2 x P = 18.18258 kips at 3 ft; + 1.0 x P = 24.46576 at 4 ft
  EXPECT_NEAR(w.node_side_resistance(4), 18.18258, 1e-4);
  EXPECT_NEAR(w.node_side_resistance(5), 24.46576, 1e-4);
  EXPECT_NEAR(a->locals.api_increment_cap(5), 6.28318, 1e-5);
  // no reduced sums, no load-transfer or remolded copies
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(a->results.transfer_side_resistance(j, kFlagApi), -1.0) << j;
    EXPECT_EQ(w.node_side_resistance_reduced(j), -1.0) << j;
  }
  EXPECT_EQ(a->results.remolded_unit_friction_by_method(5, kIndexApi).top, -1.0);
}

}  // namespace
}  // namespace doran
