#include "capacity/fhwa.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::make_clay;
using side_test::side_profile;

TEST(NordlundCharts, DeltaOverPhiByVolumeAndPileType) {
  struct Case {
    double volume;
    int pile_type;
    double expected;
    const char* why;
  };
  const Case cases[] = {
      {0.05, 1, 0.342, "below the chart: the 0.08 row"},
      {0.5, 1, 0.465, "0.41 + (0.5 - 0.4) / 0.12 x (0.476 - 0.41)"},
      {1.0, 3, 0.767, "a row of the chart, precast concrete"},
      {0.25, 6, 0.85725, "H-pile, halfway 0.827 to 0.8875"},
      {12.0, 5, 1.27, "above the chart: the 1.9 row"},
      {0.5, 7, 0.696 + (0.757 - 0.696) / 1.2, "tapered monotube"},
      {0.5, 8, 0.465, "a type outside 1 to 7 reads the steel pipe column"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(nordlund_delta_over_phi(c.volume, c.pile_type), c.expected, 1e-6) << c.why;
  }
}

TEST(NordlundCharts, KDeltaByTaperAndVolume) {
  using Chart = double (*)(double, double);
  struct Case {
    Chart chart;
    double taper, volume, expected;
    const char* why;
  };
  const Case cases[] = {
      {nordlund_k_delta_phi30, 0.0, 0.5, 0.983333, "1.15 + (1 - 0.5) (0.85 - 1.15) / 0.9"},
      {nordlund_k_delta_phi35, 0.0, 0.5, 1.416667, "1.75 + (1 - 0.5) (1.15 - 1.75) / 0.9"},
      {nordlund_k_delta_phi25, 0.0, 0.05, 0.7, "V below 0.1: the 0.1 curve alone"},
      {nordlund_k_delta_phi25, 0.15, 0.1, 0.778, "V of 0.1: halfway 0.739 to 0.817 in omega"},
      {nordlund_k_delta_phi25, 0.0, 12.0, 1.0, "V above 10: the 10 curve"},
      {nordlund_k_delta_phi40, 0.0, 5.0, 3.577778, "4.3 + (10 - 5) (3.0 - 4.3) / 9"},
      {nordlund_k_delta_phi40, 0.05, 0.5, 3.972667, "3.41 and 4.676 at omega 0.05, then in V"},
      {nordlund_k_delta_phi35, 0.25, 1.0, 2.98, "V of 1: the 1 curve"},
      {nordlund_k_delta_phi30, 2.5, 3.0, 6.494, "omega above the chart: the last row"},
      {nordlund_k_delta_phi40, -0.1, 0.1, 1.7, "omega below the chart: the first row"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.chart(c.taper, c.volume), c.expected, 1e-6) << c.why;
  }
}

TEST(NordlundCharts, CfCorrectionByDeltaOverPhiAndPhi) {
  struct Case {
    double delta_over_phi, phi, expected;
    const char* why;
  };
  const Case cases[] = {
      {0.5, 30.0, 0.755, "halfway 0.69 to 0.82"},
      {0.465, 32.0, 0.703875, "0.66 and 0.795 at phi 32, 0.325 of the way"},
      {0.3, 43.0, 0.381667, "0.293333 and 0.47 at phi 43, halfway"},
      {0.1, 30.0, 0.58, "delta/phi below 0.2: the 0.2 column"},
      {1.5, 30.0, 1.06, "delta/phi above 1.4: the 1.4 column"},
      {0.2, 10.0, 0.83, "phi below 14: the first row"},
      {0.2, 50.0, 0.24, "phi above 45: the last row"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(nordlund_cf_correction(c.delta_over_phi, c.phi), c.expected, 1e-6) << c.why;
  }
}

// An English pipe OD 24 in, ID 22 in over one sublayer 0 to 10 ft:
// steel annulus 0.7853975 x (2^2 - (22/12)^2) = 0.501782 ft2, full section
// 0.7853975 x 4 = 3.14159 ft2.
TEST(FhwaDisplacedVolume, TipAreaPlugStateEnhancedEndAndHPile) {
  struct Case {
    double tip_area;
    int plug_state;
    double enhanced_length, enhanced_id, taper;
    int pile_type;
    double expected;
    const char* why;
  };
  constexpr double annulus = 0.7853975f * (4.0 - 22.0 * 22.0 / 144.0);
  constexpr double full = 0.7853975f * 4.0;
  const Case cases[] = {
      {0.0, 0, 0.0, 22.0, 0.0, 1, annulus, "no tip area: the steel annulus"},
      {0.3, 0, 0.0, 22.0, 0.0, 1, 0.3, "the tip area given"},
      {1e-6, 0, 0.0, 22.0, 0.0, 1, 1e-6, "a tip area of 1e-6 counts as given"},
      {static_cast<double>(1e-6f), 0, 0.0, 22.0, 0.0, 1, 1e-6f, "so does the threshold itself"},
      {0.99e-6, 0, 0.0, 22.0, 0.0, 1, annulus, "below it: none"},
      {0.3, 1, 0.0, 22.0, 0.0, 1, full, "plugged: the full section"},
      {0.3, 2, 0.0, 22.0, 0.0, 1, annulus, "coring: the steel annulus"},
      {0.0, 2, 5.0, 0.0, 0.0, 1, 0.7854f * 4.0, "enhanced end without bore"},
      // d = 2 - 2 tan(0.5 x 0.01745) x (2 ft stickup + 10 ft) = 1.790595 ft
      {0.0, 2, 5.0, 0.0, 0.5, 5, 2.518165, "the same, tapered: at the sublayer bottom"},
      {0.0, 2, 5.0, 1e-5, 0.0, 1, annulus, "an enhanced end with a bore"},
      {0.2, 1, 5.0, 0.0, 0.0, 6, 0.2, "H-pile with a tip area: that area"},
      {0.0, 1, 0.0, 22.0, 0.0, 6, full, "H-pile without a tip area"},
  };
  for (const Case& c : cases) {
    auto a = side_profile(1, 1, 10.0, 0.0, 10.0);
    a->pile.inside_diameter = 22.0;
    a->pile.stickup_length = 2.0;
    a->pile.tip_area_input = c.tip_area;
    a->tip.plug_state(1, kIndexFhwa) = c.plug_state;
    a->pile.enhanced_end_length = c.enhanced_length;
    a->pile.enhanced_end_inside_diameter = c.enhanced_id;
    a->pile.taper_angle = c.taper;
    a->pile.pile_type = c.pile_type;
    EXPECT_NEAR(fhwa_displaced_volume(*a, 1), c.expected, 1e-6 * c.expected) << c.why;
  }
}

TEST(FhwaDisplacedVolume, SiConvertsToCubicFeetPerFoot) {
  // OD 610 mm, ID 580 mm: annulus 0.7853975 x (0.3721 - 0.3364) = 0.0280387
  // m2, plugged 0.7854 x 0.3721 = 0.2922473 m2, each / 0.0929
  auto a = side_profile(2, 1, 1.0, 0.0, 1.0);
  a->pile.inside_diameter = 580.0;
  EXPECT_NEAR(fhwa_displaced_volume(*a, 1), 0.301816, 1e-6);
  a->tip.plug_state(1, kIndexFhwa) = 1;
  EXPECT_NEAR(fhwa_displaced_volume(*a, 1), 3.145827, 1e-6);
}

// One English sand sublayer, steel pipe, tip area 0.5 ft2 (V = 0.5 ft3/ft),
// sigma'v 1 ksf at the top and 2 ksf at the bottom: f = K_delta C_F sigma'v
// sin(delta) with delta / phi 0.465, K_delta between the charts by phi.
TEST(FhwaNordlund, UnitFrictionByFrictionAngle) {
  struct Case {
    double phi, f_top;
    const char* why;
  };
  const Case cases[] = {
      {20.0, 0.105436, "below 25: K_delta of the 25 chart, 0.766667"},
      {25.0, 0.121910, "the 25 chart"},
      {27.5, 0.147079, "K_delta 0.875, halfway 25 to 30"},
      {32.0, 0.209070, "K_delta 1.1567, C_F 0.7039, sin 14.88 deg"},
      {37.5, 0.343165, "K_delta 1.847222, halfway 35 to 40"},
      {40.0, 0.420382, "the 40 chart"},
      {45.0, 0.400038, "above 40: the 40 chart, C_F of phi 45"},
  };
  for (const Case& c : cases) {
    auto a = side_profile(1, 1, 1.0, 0.0, 0.0);
    a->pile.tip_area_input = 0.5;
    a->seg.seg_friction_angle(1) = c.phi;
    a->seg.seg_vertical_stress(1) = Ends{1.0, 2.0};
    a->seg.seg_vertical_stress_capped(1) = Ends{0.1, 0.1};  // no critical-depth limit
    compute_fhwa_side_resistance(*a);
    const Ends f = a->results.fhwa_unit_friction(1);
    EXPECT_NEAR(f.top, c.f_top, 1e-6) << c.why;
    EXPECT_NEAR(f.bottom, 2.0 * c.f_top, 2e-6) << c.why;
    const Ends r = a->results.remolded_unit_friction_by_method(1, kIndexFhwa);
    EXPECT_EQ(r.top, f.top);
    EXPECT_EQ(r.bottom, f.bottom);
  }
}

TEST(FhwaNordlund, TaperedPile) {
  // Raymond uniform taper, omega 0.5 deg, phi 30, V 0.5: delta/phi 0.886667
  // (delta 26.6 deg), K_delta 2.723556, C_F 0.966; f = 2.723556 x 0.966 x
  // sin(27.1 deg) / cos(0.5 deg) = 1.198563 ksf per ksf of sigma'v
  auto a = side_profile(1, 1, 1.0, 0.0, 0.0);
  a->pile.pile_type = 5;
  a->pile.taper_angle = 0.5;
  a->pile.tip_area_input = 0.5;
  a->seg.seg_vertical_stress(1) = Ends{1.0, 2.0};
  compute_fhwa_side_resistance(*a);
  EXPECT_NEAR(a->results.fhwa_unit_friction(1).top, 1.198563, 1e-6);
}

// English sand 0.12 ksf/ft, phi 30, closed steel section OD 24 in without
// bore (V = 3.14159 ft3/ft): delta/phi 0.798, K_delta 1.221386, C_F 0.9388,
// f = 0.465282 sigma'v = 0.0558339 z; P = 3.14159 x 2 ft; Q(z) = 0.0558339
// z^2 / 2 x P: 17.5407 kips at 10 ft, 70.1628 at 20 ft.
TEST(FhwaSideResistance, OwnArraysSumsAndTheLoadTransferSlot) {
  for (int switch_value : {0, 1}) {
    SCOPED_TRACE(switch_value);
    auto a = side_profile(1, 30, 1.0, 0.12, 20.0);
    a->options.reduced_friction_switch = switch_value;
    for (int k = 1; k <= 30; ++k) a->seg.seg_friction_factor(k) = 0.5;
    // what another method left in the shared arrays stays
    a->work.seg_unit_friction(5) = Ends{7.0, 7.0};
    a->work.node_unit_friction(5) = 7.0;
    a->work.node_side_resistance(5) = 7.0;
    a->nodes.node_depth(5) = 99.0;
    compute_fhwa_side_resistance(*a);

    EXPECT_EQ(a->work.method_index, kIndexFhwa);
    EXPECT_EQ(a->nodes.node_depth(5), 4.0);
    EXPECT_NEAR(a->results.fhwa_node_unit_friction(11), 0.0558339 * 10.0, 1e-6);
    EXPECT_NEAR(a->results.fhwa_side_resistance(11), 0.5 * 17.5407, 1e-4);
    EXPECT_NEAR(a->results.fhwa_side_resistance(21), 0.5 * 70.1628, 1e-4);
    EXPECT_NEAR(a->work.node_side_resistance_reduced(21), 0.5 * 70.1628, 1e-4);
    EXPECT_NEAR(a->results.transfer_side_resistance(21, kFlagFhwa), (switch_value ? 0.5 : 1.0) * 70.1628,
                1e-4);
    // the increment ending at node 21: 0.0558339 x (19 + 20) / 2 x P
    EXPECT_NEAR(a->results.fhwa_increment_resistance(21), 0.0558339 * 19.5 * 6.28318, 1e-4);
    EXPECT_EQ(a->work.seg_unit_friction(5).top, 7.0);
    EXPECT_EQ(a->work.node_unit_friction(5), 7.0);
    EXPECT_EQ(a->work.node_side_resistance(5), 7.0);
  }
}

TEST(FhwaSideResistance, TensionAndLimitCarryTheLimitedValue) {
  // As above with sigma'v = 1 + 0.12 z (f = 0.465282 at the surface,
  // 0.521116 at 1 ft), a limit of 0.5 ksf and tension with a factor 0.7:
  // node 1 keeps its unfactored, unlimited 0.465282; node 2 stores
  // min(0.7 x 0.521116, 0.5) = 0.364781; the first increment (0.465282 +
  // 0.364781) / 2 x P = 2.607719 kips; summed by the rule, with every later
  // increment under the cap 0.5 x P: 60.854183 kips at 20 ft.
  auto a = side_profile(1, 30, 1.0, 0.12, 20.0);
  a->options.loading_type = 1;
  a->options.tension_friction_factor = 0.7;
  for (int k = 1; k <= 30; ++k) {
    a->seg.seg_vertical_stress(k) = Ends{1.0 + 0.12 * (k - 1), 1.0 + 0.12 * k};
    a->seg.seg_max_unit_friction(k) = 0.5;
  }
  compute_fhwa_side_resistance(*a);
  EXPECT_NEAR(a->results.fhwa_node_unit_friction(1), 0.465282, 1e-6);
  EXPECT_NEAR(a->results.fhwa_node_unit_friction(2), 0.364781, 1e-6);
  EXPECT_EQ(a->results.fhwa_node_unit_friction(21), 0.5);
  EXPECT_NEAR(a->results.fhwa_side_resistance(2), 2.607719, 1e-6);
  EXPECT_NEAR(a->results.fhwa_side_resistance(21), 60.854183, 1e-6);
  EXPECT_EQ(a->locals.fhwa_node_max_friction(21), 0.5);
  EXPECT_NEAR(a->locals.fhwa_increment_cap(21), 0.5 * static_cast<double>(3.14159f) * 2.0, 1e-12);
}

TEST(FhwaSideResistance, TaperedPerimeterAtEachNode) {
  // Raymond uniform taper 0.5 deg, stickup 2 ft, V 0.5 as above: f =
  // 1.198563 x 0.12 z; P at node j = 3.14159 (2 - 2 (z + 2) tan(0.5 x
  // 0.01745)), 5.077093 ft at 20 ft; summed by the rule: 155.783109 kips.
  auto a = side_profile(1, 30, 1.0, 0.12, 20.0);
  a->pile.pile_type = 5;
  a->pile.taper_angle = 0.5;
  a->pile.stickup_length = 2.0;
  a->pile.tip_area_input = 0.5;
  compute_fhwa_side_resistance(*a);
  EXPECT_NEAR(a->results.fhwa_side_resistance(21), 155.783109, 1e-5);
  // the last increment: 1.198563 x 0.12 x 19.5 x 1 ft x 5.077093
  EXPECT_NEAR(a->results.fhwa_increment_resistance(21), 1.198563 * 0.12 * 19.5 * 5.077093, 1e-5);
}

TEST(FhwaSideResistance, ClayTakesTheAdhesionAndAShortPileOneNode) {
  // Clay below sand: case 1, su 2.5 ksf; the pile 0.9 ft long has one node
  // with nothing summed.
  auto a = side_profile(1, 4, 1.0, 0.12, 0.9);
  a->soil.soil_point_count = 4;
  const double depths[] = {0.0, 2.0, 2.0, 10.0};
  for (int k = 1; k <= 4; ++k) a->soil.soil_depth(k) = depths[k - 1];
  make_clay(*a, 3, 2.5, 1.0);
  make_clay(*a, 4, 2.5, 1.0);
  a->results.fhwa_side_resistance(1) = 5.0;
  compute_fhwa_side_resistance(*a);
  // D/b = (0 - 2 + 0.9) / 2 = -0.55 < 10: the first curve, alpha 1
  EXPECT_EQ(a->results.fhwa_unit_friction(3).top, 2.5);
  EXPECT_EQ(a->results.remolded_unit_friction_by_method(4, kIndexFhwa).bottom, 1.0);
  EXPECT_EQ(a->results.fhwa_side_resistance(1), 0.0);
  EXPECT_EQ(a->results.fhwa_node_unit_friction(1), 0.0);
}

}  // namespace
}  // namespace doran
