#include "capacity/plug.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "toe_fixture.hpp"

namespace doran {
namespace {

using toe_test::make_clay;
using toe_test::sand_profile;

// pi/4 and pi/2 as the plug computation holds them
constexpr double kQuarterPi = 0.7853975f;
constexpr double kHalfPi = 1.570795f;

// Open steel pipe OD 24 in, ID 22 in, over n sand sublayers with Nq 20 and
// sigma'v from i - 1 to i ksf in sublayer i; the pile is n - 1 ft long.
std::unique_ptr<Analysis> open_pipe(int n, int method) {
  auto a = sand_profile(n);
  a->work.method_index = method;
  a->pile.outside_diameter = 24.0;
  a->pile.inside_diameter = 22.0;
  a->pile.enhanced_end_inside_diameter = 22.0;
  a->pile.pile_length = n - 1.0;
  a->pile.enhanced_end_length = a->pile.pile_length - 1e-7;
  for (int i = 1; i <= n; ++i) {
    a->seg.seg_friction_angle(i) = 30.0;
    a->seg.seg_nq(i) = 20.0;
    a->seg.seg_vertical_stress(i) = {i - 1.0, static_cast<double>(i)};
  }
  return a;
}

TEST(SoilPlug, AnnulusBearsTheUnitEndBearingOnTheWallArea) {
  auto a = open_pipe(3, kIndexApi);
  integrate_tip_and_plug(*a);
  // annulus 0.7853975 x (24^2 - 22^2) / 144 = 0.50178 ft2; API q = 20 sigma'v
  const double area = kQuarterPi * (576.0 - 484.0) / 144.0;
  EXPECT_NEAR(a->tip_work.annulus_bearing_force(2).top, 20.0 * area, 1e-9);
  EXPECT_NEAR(a->tip_work.annulus_bearing_force(2).bottom, 40.0 * area, 1e-9);
  // a node on a sublayer boundary belongs to the upper sublayer: node 3 at
  // 2 ft takes the bottom of sublayer 2 (40 ksf) ...
  EXPECT_NEAR(a->tip_work.node_annulus_force(3), 40.0 * area, 1e-9);
  // ... which here equals the top of sublayer 3; node 1 the top of sublayer 1
  EXPECT_NEAR(a->tip_work.node_annulus_force(1), 0.0, 1e-12);

  // a given tip area replaces the annulus area
  a->pile.tip_area_input = 0.5;
  integrate_tip_and_plug(*a);
  EXPECT_NEAR(a->tip_work.annulus_bearing_force(2).bottom, 40.0 * 0.5, 1e-9);
}

TEST(SoilPlug, NodeValuesComeFromTheSublayerAboveTheBoundary) {
  auto a = open_pipe(3, kIndexApi);
  a->pile.pile_length = 5.0;  // nodes 5 and 6 lie below the deepest sublayer
  for (int i = 1; i <= 3; ++i) {
    a->seg.seg_nq(i) = 10.0;
    a->seg.seg_vertical_stress(i) = {static_cast<double>(i), i + 0.5};
  }
  integrate_tip_and_plug(*a);
  const double area = kQuarterPi * (576.0 - 484.0) / 144.0;
  const auto& node = a->tip_work.node_annulus_force;
  EXPECT_NEAR(node(1), 10.0 * area, 1e-9);  // top of sublayer 1
  EXPECT_NEAR(node(3), 25.0 * area, 1e-9);  // bottom of sublayer 2, not 30
  EXPECT_NEAR(node(4), 35.0 * area, 1e-9);  // bottom of the deepest
  EXPECT_NEAR(node(6), 35.0 * area, 1e-9);  // below it: the deepest's bottom value
}

TEST(SoilPlug, CptMethodsBearTheConeResistanceOnAnOpenAnnulus) {
  for (int method : {kIndexNgi, kIndexIcp, kIndexFugro, kIndexUwa, kIndexUser}) {
    auto a = open_pipe(2, method);
    make_clay(*a, 1, 1.0);        // clay: 9 su in the end bearing ...
    a->seg.seg_qc(1) = 100000.0;  // ... but 100 ksf on the annulus
    a->seg.seg_qc(2) = 200000.0;
    integrate_tip_and_plug(*a);
    const double area = kQuarterPi * (576.0 - 484.0) / 144.0;
    const auto& ann = a->tip_work.annulus_bearing_force;
    // the bottom end reads the sublayer below; the deepest reads its own
    EXPECT_NEAR(ann(1).top, 100.0 * area, 1e-9) << method;
    EXPECT_NEAR(ann(1).bottom, 200.0 * area, 1e-9) << method;
    EXPECT_NEAR(ann(2).top, 200.0 * area, 1e-9) << method;
    EXPECT_NEAR(ann(2).bottom, 200.0 * area, 1e-9) << method;
  }
}

TEST(SoilPlug, ConeResistanceOfTheDeepestBottomEndReadsTheProfileThere) {
  auto a = open_pipe(2, kIndexNgi);
  a->cpt.n_cpt = 2;
  a->cpt.cpt_depth(1) = 0.0;
  a->cpt.cpt_qc(1) = 100000.0;
  a->cpt.cpt_depth(2) = 10.0;
  a->cpt.cpt_qc(2) = 200000.0;
  integrate_tip_and_plug(*a);
  const double area = kQuarterPi * (576.0 - 484.0) / 144.0;
  // 100 + 10 z ksf: 110 at 1 ft, 120 at 2 ft
  EXPECT_NEAR(a->tip_work.annulus_bearing_force(2).top, 110.0 * area, 1e-9);
  EXPECT_NEAR(a->tip_work.annulus_bearing_force(2).bottom, 120.0 * area, 1e-9);
}

TEST(SoilPlug, ClosedEndKeepsTheEndBearingOnTheAnnulusInCptMethods) {
  // No inside diameter, or a closed-ended pipe whose inside diameter is
  // given: the whole toe, with the unit end bearing.
  for (int closed : {0, 1}) {
    SCOPED_TRACE(closed);
    auto a = open_pipe(2, closed == 1 ? kIndexIcp : kIndexNgi);
    a->options.pile_end_closed = closed;
    if (closed == 0) a->pile.enhanced_end_inside_diameter = 0.0;
    a->seg.seg_qc(1) = 100000.0;
    integrate_tip_and_plug(*a);
    const double area = kQuarterPi * 576.0 / 144.0;
    EXPECT_NEAR(a->tip_work.annulus_bearing_force(1).bottom,
                a->tip_work.unit_end_bearing(1).bottom * area, 1e-9);
    EXPECT_GT(a->tip_work.unit_end_bearing(1).bottom, 0.0);
  }
}

TEST(SoilPlug, InsideFrictionOfLambdaUserAndApiInSandAndClay) {
  struct Case {
    int method;
    double soil_type, stress, fmax;
    double expected;
    const char* why;
  };
  const double tan25 = std::tan(25.0 / 57.2958f);
  // clay and silt: su 1, su,r 0.4, sigma'v,bottom 2: psi 0.5, alpha 0.70711
  const double clay = 0.5 / std::sqrt(0.5) * 0.4;
  const Case cases[] = {
      {kIndexLambda, 1.0, 2.0, 9999999.0, 2.0 * tan25, "Lambda sand: 2 tan 25 = 0.9326"},
      {kIndexUser, 1.0, 2.0, 9999999.0, 2.0 * tan25, "user units: as Lambda"},
      {kIndexApi, 1.0, 2.0, 9999999.0, 2.0 * tan25, "API sand below its chart limit"},
      {kIndexApi, 1.0, 4.0, 9999999.0, 1.7, "API sand: 1.8652 limited to 1.7 ksf"},
      {kIndexLambda, 1.0, 4.0, 9999999.0, 4.0 * tan25, "Lambda has no chart limit"},
      {kIndexLambda, 1.0, 2.0, 0.5, 0.5, "given fmax"},
      {kIndexLambda, 2.0, 2.0, 9999999.0, clay, "clay: alpha su,r = 0.2828"},
      {kIndexApi, 3.0, 2.0, 9999999.0, clay, "silt follows the clay rule"},
      {kIndexUser, 2.0, 2.0, 9999999.0, clay, "user units, clay"},
  };
  for (const auto& c : cases) {
    auto a = open_pipe(1, c.method);
    a->seg.seg_soil_type(1) = c.soil_type;
    a->seg.seg_vertical_stress(1) = {c.stress, c.stress};
    a->seg.seg_max_unit_friction(1) = c.fmax;
    a->seg.seg_undrained_strength(1) = 1.0;
    a->seg.seg_remolded_strength(1) = 0.4;
    integrate_tip_and_plug(*a);
    EXPECT_NEAR(a->tip_work.plug_unit_friction(1).top, c.expected, 1e-6) << c.why;
    EXPECT_NEAR(a->tip_work.plug_unit_friction(1).bottom, c.expected, 1e-6) << c.why;
  }
}

TEST(SoilPlug, SandInsideFrictionMultipliesKBySigmaFirst) {
  // f = K x sigma'v x tan(phi - 5), evaluated in that order: with K 0.8,
  // sigma'v 0.7 / 1.7 ksf and phi 30 the product (K x sigma'v) x tan 25
  // differs in the last bit from (K x tan 25) x sigma'v (python:
  // 0.2611321860656657 against 0.26113218606566574, 0.634178166159474
  // against 0.6341781661594739).
  for (int method : {kIndexLambda, kIndexUser, kIndexApi}) {
    auto a = open_pipe(1, method);
    a->seg.seg_earth_pressure_coeff(1) = 0.8;
    a->seg.seg_vertical_stress(1) = {0.7, 1.7};
    integrate_tip_and_plug(*a);
    const double tan25 = std::tan(25.0 / 57.2958f);
    EXPECT_EQ(a->tip_work.plug_unit_friction(1).top, 0.8 * 0.7 * tan25) << method;
    EXPECT_EQ(a->tip_work.plug_unit_friction(1).bottom, 0.8 * 1.7 * tan25) << method;
  }
}

TEST(SoilPlug, SandBelowFiveDegreesHasNoInsideFriction) {
  // phi - 5 is taken as 0 below 5 degrees: tan 0 x K sigma'v = 0, not a
  // negative inside friction.
  for (int method : {kIndexLambda, kIndexUser, kIndexApi}) {
    for (double phi : {0.0, 3.0}) {
      auto a = open_pipe(1, method);
      a->seg.seg_friction_angle(1) = phi;
      a->seg.seg_vertical_stress(1) = {1.0, 2.0};
      integrate_tip_and_plug(*a);
      EXPECT_EQ(a->tip_work.plug_unit_friction(1).top, 0.0) << method << " " << phi;
      EXPECT_EQ(a->tip_work.plug_unit_friction(1).bottom, 0.0) << method << " " << phi;
    }
  }
}

TEST(SoilPlug, ApiInsideFrictionLimitInSiUses47Point8) {
  auto a = open_pipe(1, kIndexApi);
  a->options.unit_system = 2;
  a->pile.outside_diameter = 600.0;
  a->pile.inside_diameter = 550.0;
  a->pile.enhanced_end_inside_diameter = 550.0;
  a->seg.seg_vertical_stress(1) = {100.0, 200.0};
  integrate_tip_and_plug(*a);
  // 100 tan 25 = 46.63 kPa; 200 tan 25 = 93.26 limited to 1.7 x 47.8 = 81.26
  EXPECT_NEAR(a->tip_work.plug_unit_friction(1).top, 100.0 * std::tan(25.0 / 57.2958f), 1e-6);
  EXPECT_NEAR(a->tip_work.plug_unit_friction(1).bottom, 1.7 * 47.8f, 1e-6);
}

TEST(SoilPlug, ClayBottomStressIsRaisedAndStoredBack) {
  auto a = open_pipe(1, kIndexLambda);
  make_clay(*a, 1, 1.0);
  a->seg.seg_remolded_strength(1) = 0.4;
  a->seg.seg_vertical_stress(1) = {0.0, 0.0};
  integrate_tip_and_plug(*a);
  EXPECT_EQ(a->seg.seg_vertical_stress(1).bottom, static_cast<double>(1e-10f));
  // psi = 1 / 1e-10: alpha = 0.5 / psi^0.25 = 0.00158
  EXPECT_NEAR(a->tip_work.plug_unit_friction(1).top,
              0.4 * 0.5 / std::pow(1.0 / static_cast<double>(1e-10f), 0.25), 1e-12);
}

TEST(SoilPlug, FhwaUsaceAndCptMethodsTakeTheirRemoldedSlot) {
  for (int method : {kIndexFhwa, kIndexUsace, kIndexNgi, kIndexIcp, kIndexFugro, kIndexUwa}) {
    auto a = open_pipe(3, method);
    a->seg.seg_soil_type(2) = 2.0;
    a->seg.seg_undrained_strength(2) = 1.0;
    a->seg.seg_soil_type(3) = 3.0;
    for (int i = 1; i <= 3; ++i) {
      a->results.remolded_unit_friction_by_method(i, method) = {0.1 * i, 0.1 * i + 0.05};
    }
    integrate_tip_and_plug(*a);
    const auto& f = a->tip_work.plug_unit_friction;
    EXPECT_NEAR(f(1).top, 0.1, 1e-12) << method;  // sand: both ends
    EXPECT_NEAR(f(1).bottom, 0.15, 1e-12) << method;
    EXPECT_NEAR(f(2).bottom, 0.2, 1e-12) << method;  // clay: the top value
    EXPECT_NEAR(f(3).bottom, 0.3, 1e-12) << method;  // silt: the top value
  }
}

// A 12 in inside diameter with an inside unit friction of i ksf in sublayer
// i: pi x 1 ft x 1 ft x i ksf = 3.14159 i kips per sublayer.
std::unique_ptr<Analysis> stepped_friction(int n) {
  auto a = open_pipe(n, kIndexFhwa);
  a->pile.outside_diameter = 13.0;
  a->pile.inside_diameter = 12.0;
  a->pile.enhanced_end_inside_diameter = 12.0;
  for (int i = 1; i <= n; ++i) {
    a->results.remolded_unit_friction_by_method(i, kIndexFhwa) = {1.0 * i, 1.0 * i};
  }
  return a;
}

TEST(SoilPlug, InsideFrictionOverTheEnhancedEndLength) {
  auto a = stepped_friction(6);
  a->pile.pile_length = 5.0;
  a->pile.enhanced_end_length = 2.5;
  integrate_tip_and_plug(*a);
  const double c = 2.0 * kHalfPi;  // 3.14159 kips per ksf and ft
  const auto& w = a->tip_work;
  EXPECT_NEAR(w.plug_friction_cum(3).bottom, 6.0 * c, 1e-9);  // (1 + 2 + 3) c
  EXPECT_NEAR(w.plug_friction_at_node(5), 10.0 * c, 1e-9);   // to 4 ft
  // node 5 (4 ft): friction to 1.5 ft is (1 + 0.5 x 2) c, so 8 c act over
  // 1.5 to 4 ft
  EXPECT_NEAR(w.plug_friction_above_lee(5), 2.0 * c, 1e-9);
  EXPECT_NEAR(w.plug_friction_over_lee(5), 8.0 * c, 1e-9);
  // node 4 (3 ft): 0.5 x 1 ... 3 ft: 5.5 c; node 3 (2 ft) lies within LEE
  EXPECT_NEAR(w.plug_friction_over_lee(4), 5.5 * c, 1e-9);
  EXPECT_NEAR(w.plug_friction_above_lee(3), 0.0, 1e-12);
  EXPECT_NEAR(w.plug_friction_over_lee(3), 3.0 * c, 1e-9);
  EXPECT_NEAR(w.plug_friction_increment(1), 0.0, 1e-12);
  EXPECT_NEAR(w.plug_friction_increment(4), 2.5 * c, 1e-9);
  EXPECT_NEAR(w.plug_friction_increment(5), 2.5 * c, 1e-9);
  // node 6 (5 ft): 0.5 x 3 + 4 + 5 = 10.5 c
  EXPECT_NEAR(w.plug_friction_over_lee(6), 10.5 * c, 1e-9);
}

TEST(SoilPlug, WithoutEnhancedEndTheWholeInsideFrictionActs) {
  auto a = stepped_friction(6);
  a->pile.pile_length = 5.0;
  a->pile.enhanced_end_length = 5.0 - 1e-7;  // total length less 1e-7
  integrate_tip_and_plug(*a);
  const auto& w = a->tip_work;
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(w.plug_friction_above_lee(j), 0.0) << j;
    EXPECT_DOUBLE_EQ(w.plug_friction_over_lee(j), w.plug_friction_at_node(j)) << j;
  }
  EXPECT_NEAR(w.plug_friction_over_lee(6), 15.0 * 2.0 * kHalfPi, 1e-9);
}

TEST(SoilPlug, UnpluggedOptionClearsTheInsideFriction) {
  auto a = stepped_friction(6);
  a->pile.pile_length = 5.0;
  a->options.plug_option = 2;
  integrate_tip_and_plug(*a);
  const auto& w = a->tip_work;
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(w.plug_friction_cum(i).top, 0.0);
    EXPECT_EQ(w.plug_friction_cum(i).bottom, 0.0);
  }
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(w.plug_friction_at_node(j), 0.0);
    EXPECT_EQ(w.plug_friction_over_lee(j), 0.0);
    EXPECT_EQ(w.plug_friction_increment(j), 0.0);
    // the coring tip is the annulus force alone, and it governs
    EXPECT_DOUBLE_EQ(a->tip.tip_capacity(j), w.node_annulus_force(j)) << j;
    EXPECT_EQ(a->tip.plug_state(j, kIndexFhwa), 2) << j;
  }
}

TEST(SoilPlug, OpenPipeCoresThenPlugsAlongThePenetration) {
  // Revised Lambda, OD 12 in, ID 11 in, 6 ft embedded; sand with Nq 40,
  // K 3, phi 35 and sigma'v 1 ksf throughout.
  auto a = sand_profile(8);
  a->work.method_index = kIndexLambda;
  a->pile.outside_diameter = 12.0;
  a->pile.inside_diameter = 11.0;
  a->pile.enhanced_end_inside_diameter = 11.0;
  a->pile.pile_length = 6.0;
  a->pile.enhanced_end_length = 6.0 - 1e-7;
  for (int i = 1; i <= 8; ++i) {
    a->seg.seg_friction_angle(i) = 35.0;
    a->seg.seg_nq(i) = 40.0;
    a->seg.seg_earth_pressure_coeff(i) = 3.0;
    a->seg.seg_vertical_stress(i) = {1.0, 1.0};
  }
  integrate_tip_and_plug(*a);

  // hand calculation: q = 40 ksf; full area 0.7853975 ft2 gives F = 31.4159
  // kips, the plugged tip F/2 at 0 ft, 5/6 F at 1 ft, F below 1.5 ft;
  // annulus 40 x 0.7853975 x (144 - 121) / 144 = 5.01782 kips;
  // inside friction 3 tan 30 = 1.73205 ksf, 1.570795 x 11 x 2 x 1.73205 / 12
  // = 4.98794 kips per ft.
  const double full = 40.0 * kQuarterPi;
  const double annulus = 40.0 * kQuarterPi * 23.0 / 144.0;
  const double per_ft = kHalfPi * 11.0 * 2.0 * 3.0 * std::tan(30.0 / 57.2958f) / 12.0;
  EXPECT_DOUBLE_EQ(a->seg.seg_thickness(4), 1.0);
  // coring while 4.98794 z + 5.01782 does not exceed the plugged tip: 0 to 5 ft
  const double expected_tip[] = {annulus,           per_ft + annulus,     2 * per_ft + annulus,
                                 3 * per_ft + annulus, 4 * per_ft + annulus, 5 * per_ft + annulus,
                                 full};
  for (int j = 1; j <= 7; ++j) {
    EXPECT_NEAR(a->tip.tip_capacity(j), expected_tip[j - 1], 1e-9) << j;
    EXPECT_EQ(a->tip.plug_state(j, kIndexLambda), j < 7 ? 2 : 1) << j;
  }
  EXPECT_NEAR(a->tip.plug_length(6), 5.0, 1e-12);
  // at 6 ft the plug mobilises F - 5 x 4.98794 - 5.01782 = 1.45837 kips more,
  // 1.45837 / 4.98794 of a node spacing
  const double extra = full - 5.0 * per_ft - annulus;
  EXPECT_NEAR(a->tip_work.plug_friction_mobilised(7), 5.0 * per_ft + extra, 1e-9);
  EXPECT_NEAR(a->tip.plug_length(7), 5.0 + extra / per_ft, 1e-9);
}

TEST(CoringTip, SumOfAnnulusForceAndInsideFriction) {
  struct Case {
    const char* name;
    int plug_option;
    int sublayers;
    Ends first, second;  // coring tip force of sublayers 1 and 2
  };
  // annulus {1, 2} {2, 3} kips, inside friction {0, 4} {4, 8} kips
  const Case cases[] = {
      {"plug computed", 0, 2, {1.0, 6.0}, {6.0, 11.0}},
      {"unplugged: the annulus force alone", 2, 2, {1.0, 2.0}, {2.0, 3.0}},
      {"no sublayer: nothing written", 2, 0, {-1.0, -1.0}, {-1.0, -1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = sand_profile(2);
    a->seg.n_segments = c.sublayers;
    a->options.plug_option = c.plug_option;
    TipWork& w = a->tip_work;
    w.annulus_bearing_force(1) = {1.0, 2.0};
    w.annulus_bearing_force(2) = {2.0, 3.0};
    w.plug_friction_cum(1) = {0.0, 4.0};
    w.plug_friction_cum(2) = {4.0, 8.0};
    w.coring_tip_force(1) = w.coring_tip_force(2) = {-1.0, -1.0};
    sum_coring_tip_force(*a);
    EXPECT_EQ(w.coring_tip_force(1).top, c.first.top);
    EXPECT_EQ(w.coring_tip_force(1).bottom, c.first.bottom);
    EXPECT_EQ(w.coring_tip_force(2).top, c.second.top);
    EXPECT_EQ(w.coring_tip_force(2).bottom, c.second.bottom);
    // the unplugged pile has its inside friction cleared
    EXPECT_EQ(w.plug_friction_cum(2).bottom, c.plug_option == 2 && c.sublayers > 0 ? 0.0 : 8.0);
  }
}

TEST(CoringTip, CarriedToTheNodesAsOneSum) {
  // Four 1 ft sublayers, nodes every 1 ft to 3 ft, LEE 1.5 ft. Annulus force
  // 5 + z kips and inside friction 2 z kips down to depth z, so the coring
  // tip force is 5 + 3 z. At the nodes: B = 5, 8, 11, 14; the inside
  // friction down to z - LEE (below the surface only from 2 ft on):
  // C = 0, 0, 1, 3; V = B - C = 5, 8, 10, 11.
  auto a = sand_profile(4);
  a->pile.pile_length = 3.0;
  a->pile.enhanced_end_length = 1.5;
  TipWork& w = a->tip_work;
  for (int i = 1; i <= 4; ++i) {
    w.plug_friction_cum(i) = {2.0 * (i - 1), 2.0 * i};
    w.coring_tip_force(i) = {5.0 + 3.0 * (i - 1), 5.0 + 3.0 * i};
  }
  for (int j = 1; j <= 4; ++j) {
    w.plug_friction_at_node(j) = w.plug_friction_over_lee(j) = w.node_annulus_force(j) = -1.0;
    w.plug_friction_mobilised(j) = a->tip.plug_length(j) = -1.0;
  }

  interpolate_coring_tip_to_nodes(*a);

  const double value[] = {5.0, 8.0, 10.0, 11.0};
  const double increment[] = {5.0, 3.0, 2.0, 1.0};  // the annulus force's growth included
  for (int j = 1; j <= 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_DOUBLE_EQ(w.coring_node_depth(j), j - 1.0);
    EXPECT_DOUBLE_EQ(w.coring_tip_value(j), value[j - 1]);
    EXPECT_DOUBLE_EQ(w.plug_friction_above_lee(j), value[j - 1]);
    EXPECT_DOUBLE_EQ(w.plug_friction_increment(j), increment[j - 1]);
    EXPECT_EQ(w.plug_friction_mobilised(j), j == 1 ? 5.0 : 0.0);
    // not written by this form
    EXPECT_EQ(w.plug_friction_at_node(j), -1.0);
    EXPECT_EQ(w.plug_friction_over_lee(j), -1.0);
    EXPECT_EQ(w.node_annulus_force(j), -1.0);
    EXPECT_EQ(a->tip.plug_length(j), -1.0);
  }
}

}  // namespace
}  // namespace doran
