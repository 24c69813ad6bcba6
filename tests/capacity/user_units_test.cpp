#include "capacity/user_units.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "capacity/side_fixture.hpp"
#include "model/analysis.hpp"
#include "soil/soil_points.hpp"
#include "soil/soil_profile_fixture.hpp"
#include "soil/sublayers.hpp"

namespace doran {
namespace {

using side_test::side_profile;

const double kPi = static_cast<double>(3.14159f);

// Vertical pile, DZ 1 ft | 0.5 m, OD 12 in | 1000 mm, unit friction 1 ksf |
// 10 kPa and friction factor 0.8 everywhere: each increment adds fu x DZ x
// 3.14159 x OD x 0.8. A zero friction length and a maximum unit friction
// below the user's value change nothing.
TEST(UserUnits, SideResistanceByIncrements) {
  struct Case {
    int units;
    double dz, od, fu, side2;
  };
  const Case cases[] = {
      {1, 1.0, 12.0, 1.0, 2.51327},     // 1 x 1 x 3.14159 x 0.8
      {2, 0.5, 1000.0, 10.0, 12.5664},  // 10 x 0.5 x 3.14159 x 0.8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    auto a = side_profile(c.units, 6, c.dz, 0.0, 4.0 * c.dz);
    a->pile.outside_diameter = c.od;
    a->pile.zero_friction_length = 3.0 * c.dz;
    for (int k = 1; k <= 6; ++k) {
      a->seg.seg_user_unit_friction(k) = c.fu;
      a->seg.seg_friction_factor(k) = 0.8;
      a->seg.seg_max_unit_friction(k) = 0.01;
    }
    compute_user_unit_resistance(*a);
    EXPECT_EQ(a->tables.current_side_resistance(1), 0.0);
    EXPECT_NEAR(a->tables.current_side_resistance(2), c.side2, 1e-4);
    EXPECT_NEAR(a->tables.current_side_resistance(3), 2.0 * c.side2, 2e-4);
    EXPECT_NEAR(a->tables.current_side_resistance(5), 4.0 * c.side2, 4e-4);
  }
}

// Toe area: the full section, or the wall annulus when the plug option is
// 2 (unplugged); a given tip area above 1e-4 replaces both. Unit bearing 1,
// so the tip is the area.
TEST(UserUnits, TipAreaByPlugOptionAndGivenArea) {
  struct Case {
    int units, plug_option;
    double od, inside, tip_area, area;
  };
  const Case cases[] = {
      {1, 2, 24.0, 22.0, 0.0, 0.501782},  // 0.7853975 x (576 - 484) / 144
      {1, 0, 24.0, 22.0, 0.0, 3.14159},   // 0.7853975 x 2^2
      {1, 1, 24.0, 22.0, 0.0, 3.14159},
      {1, 2, 24.0, 22.0, 0.3, 0.3},
      {1, 0, 24.0, 22.0, 0.3, 0.3},
      {2, 2, 610.0, 580.0, 0.0, 0.0280387},  // 0.7853975 x 35700 / 1e6
      {2, 0, 610.0, 580.0, 0.0, 0.292247},   // 0.7853975 x 0.61^2
      {2, 0, 610.0, 580.0, 5e-5, 0.292247},  // not above 1e-4: no tip area
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " plug " << c.plug_option << " " << c.tip_area);
    auto a = side_profile(c.units, 3, 1.0, 0.0, 2.0);
    a->pile.outside_diameter = c.od;
    a->pile.enhanced_end_inside_diameter = c.inside;
    a->pile.tip_area_input = c.tip_area;
    a->options.plug_option = c.plug_option;
    for (int k = 1; k <= 3; ++k) a->seg.seg_user_unit_bearing(k) = 1.0;
    compute_user_unit_resistance(*a);
    for (int j = 1; j <= 3; ++j) {
      EXPECT_NEAR(a->tables.current_tip_resistance(j), c.area, 1e-6) << j;
    }
  }
}

// Batter 60 degrees: nodes and sublayers 0.5 ft apart, DZ 1 ft along the
// pile. Node 2 (0.5 ft) lies on the bottom of sublayer 1 and takes its unit
// friction and bearing, with the friction factor of sublayer 2; node 3
// (1.0 ft) takes sublayer 2 with the factor of sublayer 3. P = 3.14159 ft.
TEST(UserUnits, BoundaryNodesTakeTheUpperSublayerAndTheOwnFrictionFactor) {
  auto a = side_profile(1, 4, 0.5, 0.0, 2.0);
  a->pile.length_increment = 1.0;
  a->pile.outside_diameter = 12.0;
  const double fu[] = {1.0, 3.0, 5.0, 7.0};
  const double ff[] = {0.9, 0.5, 0.25, 1.0};
  for (int k = 1; k <= 4; ++k) {
    a->seg.seg_user_unit_friction(k) = fu[k - 1];
    a->seg.seg_user_unit_bearing(k) = 10.0 * fu[k - 1];
    a->seg.seg_friction_factor(k) = ff[k - 1];
  }
  compute_user_unit_resistance(*a);
  EXPECT_EQ(a->nodes.node_depth(2), 0.5);  // vertical depths
  EXPECT_NEAR(a->tables.current_side_resistance(2), 1.0 * kPi * 0.5, 1e-12);
  EXPECT_NEAR(a->tables.current_side_resistance(3), 1.0 * kPi * 0.5 + 3.0 * kPi * 0.25, 1e-12);
  EXPECT_NEAR(a->tables.current_tip_resistance(1), 10.0 * 0.7853975, 1e-6);
  EXPECT_NEAR(a->tables.current_tip_resistance(2), 10.0 * 0.7853975, 1e-6);
  EXPECT_NEAR(a->tables.current_tip_resistance(3), 30.0 * 0.7853975, 1e-6);
}

// An embedded length shorter than one increment: node 1 alone.
TEST(UserUnits, ShortPileHasNodeOneOnly) {
  auto a = side_profile(1, 3, 1.0, 0.0, 0.9);
  a->pile.outside_diameter = 12.0;
  a->seg.seg_user_unit_friction(1) = 2.0;
  a->seg.seg_user_unit_bearing(1) = 4.0;
  a->tables.current_side_resistance(2) = -1.0;
  compute_user_unit_resistance(*a);
  EXPECT_EQ(a->tables.current_side_resistance(1), 0.0);
  EXPECT_NEAR(a->tables.current_tip_resistance(1), 4.0 * 0.7853975, 1e-6);
  EXPECT_EQ(a->tables.current_side_resistance(2), -1.0);
}

// One soil in both unit systems, from the soil points on: 0 to 30 ft of
// sand with a user unit friction of 1000 psf (47.88 kPa) and bearing of
// 40000 psf (1915.2 kPa), a 24 in (609.6 mm) pile 20 ft (6.096 m) long, DZ
// 1 ft (0.3048 m), tension factor 0.7. The side resistance carries the
// factor in tension only, the tip never; kips and kN agree after
// conversion (1 kip = 4.448222 kN).
TEST(UserUnits, EnglishAndSiAgreeInCompressionAndTension) {
  using testing_soil::add_layer;
  using testing_soil::Layer;
  using testing_soil::make_run;
  constexpr double kKn = 4.448222;
  auto resistance = [](int units, int loading) {
    const bool english = units == 1;
    auto a = english ? make_run(1, 1.0, 30.0, 20.0) : make_run(2, 0.3048, 9.144, 6.096);
    a->pile.outside_diameter = english ? 24.0 : 609.6;
    a->options.loading_type = loading;
    a->options.tension_friction_factor = 0.7;
    add_layer(*a, Layer{0.0, english ? 30.0 : 9.144, 1.0, english ? 120.0 : 18.85});
    for (int i : {1, 2}) {
      a->soil.soil_user_unit_friction(i) = english ? 1000.0 : 47.88;
      a->soil.soil_user_unit_bearing(i) = english ? 40000.0 : 1915.2;
      a->soil.soil_friction_factor(i) = 1.0;
    }
    EXPECT_TRUE(prepare_soil_points(*a));
    build_sublayer_profile(*a);
    compute_user_unit_resistance(*a);
    return std::pair{a->tables.current_side_resistance(21), a->tables.current_tip_resistance(21)};
  };
  struct Case {
    int loading;
    double side, tip;  // kips: 1 ksf (x 0.7 in tension) x 20 ft x 6.28318 ft; 40 ksf x 3.14159 ft2
  };
  for (const Case c : {Case{0, 125.664, 125.664}, Case{1, 87.965, 125.664}}) {
    SCOPED_TRACE(c.loading);
    const auto [side_kips, tip_kips] = resistance(1, c.loading);
    const auto [side_kn, tip_kn] = resistance(2, c.loading);
    EXPECT_NEAR(side_kips, c.side, 1e-3);
    EXPECT_NEAR(tip_kips, c.tip, 1e-3);
    EXPECT_NEAR(side_kn / kKn, side_kips, 1e-4 * side_kips);
    EXPECT_NEAR(tip_kn / kKn, tip_kips, 1e-4 * tip_kips);
  }
}

}  // namespace
}  // namespace doran
