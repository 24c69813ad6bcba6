// t-z curves by depth: the node and layer lookups, the friction angle, the
// clay and sand shapes of both kinds, the modification factors and the
// curve of one point; the shapes and lookups that no stage calls.
#include "settlement/tz_curves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/analysis.hpp"
#include "settlement/curve_fixture.hpp"
#include "soil/effective_stress.hpp"
#include "soil/soil_points.hpp"
#include "soil/soil_profile_fixture.hpp"
#include "soil/sublayers.hpp"

namespace doran {
namespace {

using settlement_test::Point;
using settlement_test::set_nodes;
using settlement_test::set_points;

// Degrees to radians with pi as single precision holds it, so cosines taken here can differ in the
// last digits from ones based on a double-precision pi.
constexpr double kBatter30 = 30.0 * 3.1415927410125732 / 180.0;
// Pounds per square foot in one kPa, rounded to single precision by the f suffix before it widens
// to double. The stiffness test inverts a hyperbola with it, and the subtraction there magnifies
// small differences in this factor.
constexpr double kPsfPerKpa = 20.89f;

// Sets only the unit system, the load-transfer method and the diameter. The tests call the lookups
// and curve builders directly, so each one must fill in the soil points, nodes, friction and
// friction angles that its call reads.
std::unique_ptr<Analysis> analysis(int unit_system, int method = kFlagApi) {
  auto a = std::make_unique<Analysis>();
  a->options.unit_system = unit_system;
  a->options.load_transfer_method = method;
  a->pile.outside_diameter = unit_system == 1 ? 24.0 : 0.61;  // SI: metres, as the curves see it
  return a;
}

// Both readers count from 1: j is the point on the curve, 1 to 10, and k is the curve.
double t(const Analysis& a, int j, int k = 1) { return a.curves.tz_load_transfer(j, k); }
double z(const Analysis& a, int j, int k = 1) { return a.curves.tz_movement(j, k); }

// Each case places one depth against three nodes. Nodes carry ksf in English units and the lookup
// answers in psi: at 6 in, 0.144 x 1.5 = 0.216 ksf, and 0.216 x 1000 / 144 = 1.5 psi. Depths
// outside the nodes take the end value, with no extrapolation.
TEST(TzNodeLookup, ClampedLinearAlongTheNodesInPsiOrKpa) {
  struct Case {
    int unit_system;
    double batter;
    double depth;  // in | m below the ground
    double f;      // psi | kPa
    const char* why;
  };
  const Case cases[] = {
      {1, 0.0, -6.0, 1.0, "above the ground: the first node, 0.144 ksf x 1000 / 144"},
      {1, 0.0, 0.0, 1.0, "at the first node"},
      {1, 0.0, 6.0, 1.5, "halfway between nodes at 0 and 1 ft"},
      {1, 0.0, 12.0, 2.0, "on the node at 1 ft"},
      {1, 0.0, 30.0, 3.0, "below the deepest node (2 ft): its value"},
      {2, 0.0, 0.25, 1.5, "SI: kPa as the nodes hold them"},
      // nodes at 0, 10, 20 ft along a 30 degree pile stand at vertical depths
      // 0, 8.66, 17.32 ft
      {1, kBatter30, 10.0 * std::cos(kBatter30) * 12.0, 10.0, "battered: the node at 10 ft along the pile"},
      {1, kBatter30, 15.0 * std::cos(kBatter30) * 12.0, 15.0, "battered: halfway between its nodes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto a = analysis(c.unit_system);
    a->pile.batter_angle = c.batter;
    if (c.batter > 0.0) {
      // This is 0.144 ksf, or 1 psi, per foot along the pile, so the expected psi equals the
      // distance along the pile in feet. The node at 10 ft stands 8.66 ft deep; a lookup that took
      // node distances for vertical depths would return 8.66 there instead of 10.
      set_nodes(*a, 3, 10.0, [](double p) { return 0.288 * p / 2.0; });  // 0, 1.44, 2.88 ksf
    } else if (c.unit_system == 1) {
      set_nodes(*a, 3, 1.0, [](double p) { return 0.144 * (p + 1.0); });
    } else {
      set_nodes(*a, 3, 0.5, [](double p) { return 1.0 + 2.0 * p; });  // 1, 2, 3 kPa
    }
    EXPECT_NEAR(unit_side_friction_at_depth(*a, c.depth), c.f, 1e-12);
  }
}

// The three lookups share one soil table but settle a tie differently: on a boundary zp and r come
// from the layer below, the type from the layer above. Inside a layer zp and r are linear, so at 5
// ft zp = 0.1 + 0.1 x 5 / 10 = 0.15 in.
TEST(TzLayerLookup, PeakMovementResidualRatioAndSoilType) {
  struct Case {
    double depth;  // in
    double zp, r;
    int type;
    const char* why;
  };
  // clay 0 to 10 ft (zp 0.1 to 0.2 in, r 0.5 to 0.7) over sand 10 to 20 ft
  // (zp 0.3 to 0.5 in, r 0.8 to 1.0)
  const Case cases[] = {
      {-6.0, 0.1, 0.5, 2, "above the ground: soil point 1"},
      {60.0, 0.15, 0.6, 2, "5 ft, inside the clay"},
      {120.0, 0.3, 0.8, 2, "on the boundary: zp and r of the lower layer's top, the upper layer's type"},
      {180.0, 0.4, 0.9, 1, "15 ft, inside the sand"},
      {300.0, 0.5, 1.0, 1, "below the deepest point: its values"},
  };
  auto a = analysis(1);
  // Soil depths are in feet while the lookups take inches, so a case depth of 120 falls on the
  // boundary at 10 ft.
  set_points(*a, {{0.0, 2.0, 0.0, 0.1, 0.5},
                  {10.0, 2.0, 0.0, 0.2, 0.7},
                  {10.0, 1.0, 0.0, 0.3, 0.8},
                  {20.0, 1.0, 0.0, 0.5, 1.0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(tz_peak_movement_at_depth(*a, c.depth), c.zp, 1e-12);
    EXPECT_NEAR(tz_residual_ratio_at_depth(*a, c.depth), c.r, 1e-12);
    EXPECT_EQ(soil_type_at_depth(*a, c.depth), c.type);
  }

  // A gap from 10 to 12 m: the next layer's values, extrapolated along it.
  auto gap = analysis(2);
  // Points pair up as layers, 0 to 10 m and 12 to 20 m. At 11 m the lower layer's slope, 0.2 / 8 =
  // 0.025 in per metre, runs 1 m above its top and gives 0.275 in.
  set_points(*gap, {{0.0, 2.0, 0.0, 0.1}, {10.0, 2.0, 0.0, 0.1}, {12.0, 1.0, 0.0, 0.3}, {20.0, 1.0, 0.0, 0.5}});
  EXPECT_NEAR(tz_peak_movement_at_depth(*gap, 11.0), 0.3 - 0.2 / 8.0, 1e-12);
  EXPECT_EQ(soil_type_at_depth(*gap, 11.0), 1);

  // Three points make one layer: 15 m lies in none.
  auto odd = analysis(2);
  // The third point has no partner, yet it is still the deepest one. At 15 m the depth is
  // therefore not below the table, the rule for the deepest point does not apply, and both lookups
  // return 0.
  set_points(*odd, {{0.0, 1.0, 0.0, 0.1}, {10.0, 1.0, 0.0, 0.1}, {20.0, 2.0, 0.0, 0.3}});
  EXPECT_EQ(tz_peak_movement_at_depth(*odd, 15.0), 0.0);
  EXPECT_EQ(soil_type_at_depth(*odd, 15.0), 0);

  // A soil type beyond a 32-bit integer reads as the nearest end of its
  // range, NaN as no type: codes that are none of 1, 2 and 3.
  struct Odd {
    double type;
    int expected;
  };
  // Converting a double outside the int range, or NaN, straight to int is undefined in C++, so the
  // lookup has to settle these values first. The lowest int is written as a subtraction because
  // 2147483648 does not fit in an int.
  const Odd codes[] = {{3e9, 2147483647}, {-3e9, -2147483647 - 1}, {std::nan(""), 0}};
  for (const Odd& c : codes) {
    SCOPED_TRACE(c.type);
    auto huge = analysis(1);
    // One layer with the same type at both ends lets the three depths below reach the
    // above-ground, inside and below-table answers with a single expected code.
    set_points(*huge, {{0.0, c.type}, {20.0, c.type}});
    EXPECT_EQ(soil_type_at_depth(*huge, -6.0), c.expected) << "above the ground";
    EXPECT_EQ(soil_type_at_depth(*huge, 60.0), c.expected) << "inside the layer";
    EXPECT_EQ(soil_type_at_depth(*huge, 300.0), c.expected) << "below the deepest point";
  }
}

TEST(TzFrictionAngle, FirstPairAtLeastElevenHundredthsApartAndBelowTheLast) {
  struct Case {
    // Point 5 shares this depth, so the last layer begins where the thin pair ends.
    double upper_bottom;  // depth of point 4: 0.10 or 0.11 below point 3 at 10 ft
    double depth;         // in
    double phi;
    const char* why;
  };
  // sand 0 to 10 ft (30 to 34), a thin pair from 10 ft (36 to 40), then 32
  // to 36 down to 20 ft
  const Case cases[] = {
      {10.11, 60.0, 32.0, "5 ft: the first layer"},
      {10.11, 120.6, 36.0 + 4.0 * 0.05 / 0.11, "10.05 ft: the pair 0.11 apart counts"},
      {10.10, 120.6, 32.0 + 4.0 * (10.05 - 10.10) / 9.9, "10.05 ft: the pair 0.10 apart is passed over"},
      {10.11, 300.0, 36.0, "below the deepest pair: the deepest point's angle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto a = analysis(1);
    // At 120.6 in, or 10.05 ft, a pair 0.11 ft thick gives 36 + 4 x 0.05 / 0.11 = 37.82 degrees.
    // With 0.10 ft the pair is skipped and the layer below is extended upward by 0.05 ft, giving
    // 31.98 degrees.
    set_points(*a, {{0.0, 1.0, 30.0},
                    {10.0, 1.0, 34.0},
                    {10.0, 1.0, 36.0},
                    {c.upper_bottom, 1.0, 40.0},
                    {c.upper_bottom, 1.0, 32.0},
                    {20.0, 1.0, 36.0}});
    EXPECT_NEAR(tz_friction_angle_at_depth(*a, c.depth), c.phi, 1e-9);
  }
}

// Sand given by its blow count only: the friction angle is the one the
// sublayer holding the depth received from the blow count, not 0.
TEST(TzFrictionAngle, SandByBlowCountTakesTheEstimateOfItsSublayer) {
  auto a = testing_soil::make_run(1, 1.0, 40.0, 30.0);
  testing_soil::add_layer(*a, testing_soil::Layer{0.0, 40.0, 1.0, 120.0, 0.0, 12.0});
  // The expected angles are read from the sublayers, so these three stages must run, in this
  // order, before any lookup.
  ASSERT_TRUE(prepare_soil_points(*a));
  build_sublayer_profile(*a);
  compute_effective_stress_and_critical_depth(*a);
  const Sublayer& seg = a->seg;
  // These two checks keep the comparisons below meaningful. An angle left at 0 would agree with
  // itself, and equal angles in sublayers 16 and 17 would hide which one the boundary at 16 ft
  // picks.
  ASSERT_GT(seg.seg_friction_angle(16), 25.0);
  ASSERT_NE(seg.seg_friction_angle(16), seg.seg_friction_angle(17));
  EXPECT_EQ(tz_friction_angle_at_depth(*a, 15.5 * 12.0), seg.seg_friction_angle(16));
  EXPECT_EQ(tz_friction_angle_at_depth(*a, 16.0 * 12.0), seg.seg_friction_angle(16))
      << "a sublayer boundary belongs to the upper sublayer";
  EXPECT_EQ(tz_friction_angle_at_depth(*a, 45.0 * 12.0), seg.seg_friction_angle(40))
      << "below the soil points: the deepest sublayer";
}

// Clay and sand rise alike through point 6, where movement reaches zp and load reaches f, and part
// only after it. With f = 10 and r = 0.7, clay stays at 7 from point 7 on while sand stays at 10.
TEST(TzClayAndSandCurves, ApiShapesScaledByThePeakMovement) {
  struct Case {
    double zp, r;             // as handed in
    double zp_used, r_used;   // after the defaults
    const char* why;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.24, 0.9, "defaults: zp = 0.01 x OD 24 in, r = 0.9"},
      {0.5, 0.7, 0.5, 0.7, "the soil table's zp and r"},
      {-1.0, -1.0, 0.24, 0.9, "negative values take the defaults"},
  };
  const double movement_ratio[] = {0, 0.16, 0.31, 0.57, 0.8, 1.0, 2.0, 3.0, 5.0, 20.0};
  const double rising[] = {0, 0.3, 0.5, 0.75, 0.9, 1.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto a = analysis(1);
    // The builders scale their shapes by the unit friction already stored for the curve, so it has
    // to be set before they run.
    a->curves.tz_unit_friction(1) = 10.0;
    a->curves.tz_unit_friction(2) = 10.0;
    build_clay_tz_curve(*a, 1, c.zp, c.r);
    build_sand_tz_curve(*a, 2, c.zp);
    for (int j = 1; j <= 10; ++j) {
      SCOPED_TRACE(j);
      // movements: 0, 0.0384, 0.0744, 0.1368, 0.192, 0.24, 0.48, 0.72, 1.2, 4.8 in by default
      EXPECT_NEAR(z(*a, j, 1), movement_ratio[j - 1] * c.zp_used, 1e-6);
      EXPECT_EQ(z(*a, j, 2), z(*a, j, 1));
      EXPECT_NEAR(t(*a, j, 1), 10.0 * (j <= 6 ? rising[j - 1] : c.r_used), 1e-6) << "clay softens to r f";
      EXPECT_NEAR(t(*a, j, 2), 10.0 * (j <= 6 ? rising[j - 1] : 1.0), 1e-6) << "sand stays at f";
    }
  }
}

// The movements are fixed lengths that depend on neither diameter nor zp. The arguments 0.3 and
// 0.5 would show if they were used: the last load must be 5 x 0.93 = 4.65, where r = 0.5 would
// give 2.5. In SI the 10 in movement becomes 0.254 m.
TEST(TzClayAndSandCurves, UsaceClayOnFixedMovementsInInchesOrMetres) {
  const double movement[] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0};
  const double ratio[] = {0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93};
  for (int units : {1, 2}) {
    SCOPED_TRACE(units);
    auto a = analysis(units, kFlagUsace);
    a->curves.tz_unit_friction(1) = 5.0;
    build_clay_tz_curve(*a, 1, 0.3, 0.5);  // zp and r play no part
    for (int j = 1; j <= 10; ++j) {
      SCOPED_TRACE(j);
      EXPECT_NEAR(z(*a, j), units == 1 ? movement[j - 1] : movement[j - 1] / 39.37, 1e-8);
      EXPECT_NEAR(t(*a, j), 5.0 * ratio[j - 1], 1e-6);
    }
  }
}

// The initial stiffness K of the hyperbola, recovered from t at z = 0.01 in:
// 1 / K = z / t - z / tmax, t and tmax in psf.
TEST(TzClayAndSandCurves, UsaceSandStiffnessByFrictionAngle) {
  const double ramp = 1333.3f;
  struct Case {
    double phi, k;
  };
  // K is in psf per inch. On a ramp each degree adds 1333.3, so 29.5 degrees gives 6000 + 1.5 x
  // 1333.3 = 7999.95.
  const Case cases[] = {
      {25.0, 6000.0},  {28.0, 6000.0},  {29.5, 6000.0 + 1.5 * ramp}, {31.0, 6000.0 + 3.0 * ramp},
      {31.5, 10000.0}, {32.0, 10000.0}, {34.0, 10000.0 + 2.0 * ramp}, {34.5, 14000.0},
      {35.0, 14000.0}, {37.0, 14000.0 + 2.0 * ramp}, {38.0, 14000.0 + 3.0 * ramp}, {38.5, 18000.0},
  };
  for (int units : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "units " << units << ", phi " << c.phi);
      auto a = analysis(units, kFlagUsace);
      a->curves.tz_unit_friction(1) = 2.0;  // psi | kPa
      a->curves.tz_friction_angle(1) = c.phi;
      build_sand_tz_curve(*a, 1, 0.0);
      const double psf = units == 1 ? 144.0 : kPsfPerKpa;
      // The movement stays in inches in both unit systems because K is per inch; only the stresses
      // need the psf factor.
      const double zi = 0.01f;  // in
      // With phi 25 in English units tmax is 288 psf, and the curve gives t = 0.01 / (0.01 / 288 +
      // 1 / 6000) = 49.66 psf. Then 0.01 / 49.66 - 0.01 / 288 = 1 / 6000 returns K.
      const double k = 1.0 / (zi / (t(*a, 2) * psf) - zi / (2.0 * psf));
      EXPECT_NEAR(k, c.k, 1e-6 * c.k);
      EXPECT_NEAR(z(*a, 10), units == 1 ? 10.0 : 10.0 / 39.37, 1e-6);
    }
  }
}

// The hyperbola divides by tmax, which is 0 here. The loads must come out as exact zeros, since a
// NaN would fail the comparison, and the movements must still be filled in.
TEST(TzClayAndSandCurves, UsaceSandWithoutFrictionCarriesNothing) {
  auto a = analysis(2, kFlagUsace);
  a->curves.tz_unit_friction(1) = 0.0;
  a->curves.tz_friction_angle(1) = 33.0;
  build_sand_tz_curve(*a, 1, 0.0);
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(t(*a, j), 0.0);
  EXPECT_NEAR(z(*a, 9), 0.5 / 39.37, 1e-9) << "movements still in metres";
}

// Row depths are in feet and the depth handed in is in inches. At 180 in, or 15 ft, the weight is
// one half: load 0.5 + 0.5 x 0.5 = 0.75 and movement 1 + 0.5 x 2 = 2.
TEST(TzModificationFactors, ScaleMovementsAndLoadsByDepth) {
  struct Case {
    int flag, count;
    double depth;  // in
    double load, movement;
    const char* why;
  };
  // rows at 10 ft (0.5, 1.0) and 20 ft (1.0, 3.0)
  const Case cases[] = {
      {0, 2, 180.0, 1.0, 1.0, "flag not 1: the curve as built"},
      {1, 2, 180.0, 0.75, 2.0, "15 ft: both factors with the same weight"},
      {1, 2, 60.0, 0.5, 1.0, "above the first row: the first row"},
      {1, 2, 240.0, 1.0, 3.0, "on the last row"},
      {1, 2, 400.0, 1.0, 3.0, "below the last row: the last row"},
      {1, 1, 400.0, 0.5, 1.0, "one row applies at every depth"},
      {1, 0, 180.0, 1.0, 1.0, "no rows: no modification"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto a = analysis(1);
    LoadSettlementInput& m = a->load_settlement;
    m.tz_modification_flag = c.flag;
    m.tz_modification_count = c.count;
    m.tz_modification_depth(1) = 10.0;
    m.tz_modification_load_factor(1) = 0.5;
    m.tz_modification_movement_factor(1) = 1.0;
    // Row 2 is filled even when the count is 0 or 1, so those cases also show that rows past the
    // count are ignored.
    m.tz_modification_depth(2) = 20.0;
    m.tz_modification_load_factor(2) = 1.0;
    m.tz_modification_movement_factor(2) = 3.0;
    a->curves.tz_unit_friction(1) = 4.0;
    // The factors scale a finished curve in place, so the build comes first. Point 6 then has
    // movement zp = 0.1 in and point 10 has load f = 4, which lets each factor be read alone.
    build_sand_tz_curve(*a, 1, 0.1);
    apply_tz_modification_factors(*a, 1, c.depth);
    EXPECT_EQ(z(*a, 1), 0.0);
    EXPECT_EQ(t(*a, 1), 0.0);
    EXPECT_NEAR(z(*a, 6), 0.1 * c.movement, 1e-12);
    EXPECT_NEAR(t(*a, 10), 4.0 * c.load, 1e-12);
  }
}

// The caller supplies unit friction and soil kind; zp, r and the factors are found from the depth.
// Curve 8 has kind 3 although the soil table says clay, which shows that the stored kind chooses
// the shape. The last loads are 3 x 0.7 x 2 = 4.2 for clay and 3 x 2 = 6 for sand.
TEST(TzCurveAtDepth, ShapeBySoilKindWithTheLayerValuesAndFactors) {
  auto a = analysis(1);
  set_points(*a, {{0.0, 2.0, 0.0, 0.1, 0.6}, {20.0, 2.0, 0.0, 0.3, 0.8}});
  a->load_settlement.tz_modification_flag = 1;
  a->load_settlement.tz_modification_count = 1;
  a->load_settlement.tz_modification_load_factor(1) = 2.0;
  a->load_settlement.tz_modification_movement_factor(1) = 0.5;
  for (int k : {7, 8}) {
    a->curves.tz_unit_friction(k) = 3.0;
    a->curves.tz_soil_kind(k) = k == 7 ? 2 : 3;
    build_tz_curve_at_depth(*a, k, 120.0);  // 10 ft: zp 0.2 in, r 0.7
    EXPECT_EQ(a->curves.tz_curve_index(k), k);
    EXPECT_EQ(a->curves.tz_point_count(k), 10);
    EXPECT_NEAR(z(*a, 6, k), 0.2 * 0.5, 1e-12);
  }
  EXPECT_NEAR(t(*a, 10, 7), 3.0 * 0.7 * 2.0, 1e-12) << "kind 2: clay, softened to r";
  EXPECT_NEAR(t(*a, 10, 8), 3.0 * 2.0, 1e-12) << "kind 3: the sand curve";
}

// Shapes and lookups that no stage calls.

TEST(TzCurveVariants, SandOnFixedMovements) {
  const double movement[] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.09, 0.1, 0.5, 2.0};
  for (int units : {1, 2}) {
    auto a = analysis(units);
    set_points(*a, {{0.0, 1.0, 30.0, 0.5}, {20.0, 1.0, 30.0, 0.5}});  // zp plays no part
    a->curves.tz_unit_friction(1) = 2.0;
    tz_curve_sand_old(*a, 1);
    for (int j = 1; j <= 10; ++j) {
      SCOPED_TRACE(j);
      EXPECT_NEAR(z(*a, j), units == 1 ? movement[j - 1] : movement[j - 1] / 39.37, 1e-8);
      EXPECT_NEAR(t(*a, j), 2.0 * std::min(movement[j - 1] / 0.1, 1.0), 1e-6) << "f at 0.1 in";
    }
  }
  auto a = analysis(1, kFlagUsace);
  a->curves.tz_unit_friction(1) = 2.0;
  a->curves.tz_unit_friction(2) = 2.0;
  a->curves.tz_friction_angle(1) = 33.0;
  a->curves.tz_friction_angle(2) = 33.0;
  tz_curve_sand_old(*a, 1);
  build_sand_tz_curve(*a, 2, 0.0);
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(t(*a, j, 1), t(*a, j, 2)) << "USACE: the sand curve in use";
}

// The API branch takes its movements from the diameter, 24 x 0.01 = 0.24 in at the peak, and
// always softens to 0.9 f. The USACE branch ignores the diameter and peaks at 0.08 in.
TEST(TzCurveVariants, ClayScaledByTheDiameter) {
  const double movement_per_od[] = {0, 0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02, 0.03, 0.05, 0.2};
  const double ratio[] = {0, 0.3, 0.5, 0.75, 0.9, 1.0, 0.9, 0.9, 0.9, 0.9};
  auto a = analysis(1);
  a->curves.tz_unit_friction(1) = 6.0;
  tz_curve_clay_old(*a, 1);
  for (int j = 1; j <= 10; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(z(*a, j), 24.0 * movement_per_od[j - 1], 1e-6);
    EXPECT_NEAR(t(*a, j), 6.0 * ratio[j - 1], 1e-6);
  }
  auto u = analysis(1, kFlagUsace);
  u->curves.tz_unit_friction(1) = 6.0;
  tz_curve_clay_old(*u, 1);
  EXPECT_NEAR(z(*u, 6), 0.08, 1e-8) << "USACE: the clay curve in use";
  EXPECT_NEAR(t(*u, 10), 6.0 * 0.93, 1e-6);
}

// The depth is passed by reference and can be changed: below the deepest node it is pulled up to
// that node, which depth_after records. At 18 in the slope is 2.5 kips per ft, and 2500 / (12 x
// 3.1416 x 12) = 5.53 psi.
TEST(TzCurveVariants, UnitFrictionFromTheSlopeOfTheSideResistance) {
  struct Case {
    int nodes;
    double spacing;   // ft
    double depth;     // in
    double slope;     // kips per ft
    double depth_after;
    const char* why;
  };
  // side resistance 0, 1, 3, 6, 10 kips at nodes 1 ft apart
  const Case cases[] = {
      {5, 1.0, 18.0, (6.0 - 1.0) / 2.0, 18.0, "central difference around the node at 2 ft"},
      {5, 1.0, 6.0, 3.0 - 1.0, 6.0, "nothing above node 1: forward difference"},
      {5, 1.0, 60.0, 10.0 - 6.0, 48.0, "below the deepest node: its depth and the last step"},
      {1, 1.0, 6.0, 0.0, 6.0, "a single node: 0"},
      {5, 0.0, 6.0, 0.0, 0.0, "nodes at one depth: 0 (and the depth of the deepest)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto a = analysis(1);
    a->pile.outside_diameter = 12.0;
    const double s[] = {0.0, 1.0, 3.0, 6.0, 10.0};
    // Node friction is zero here, so a nonzero answer can come only from the side resistance set
    // next.
    set_nodes(*a, c.nodes, c.spacing, [](double) { return 0.0; });
    for (int i = 1; i <= c.nodes; ++i) a->work.node_side_resistance(i) = s[i - 1];
    double depth = c.depth;
    // kips per ft / (12 x 3.1416 x OD in) x 1000: psi
    EXPECT_NEAR(unit_friction_from_load_curve(*a, depth), c.slope * 1000.0 / (12.0 * 3.1416 * 12.0), 1e-6);
    EXPECT_EQ(depth, c.depth_after);
  }
  auto si = analysis(2);
  si->pile.outside_diameter = 0.5;
  set_nodes(*si, 3, 1.0, [](double) { return 0.0; });
  // At 1.5 m the last step counts, 40 - 10 = 30 kN over 1 m, and dividing by the perimeter 3.1416
  // x 0.5 gives 19.1 kPa.
  si->work.node_side_resistance(2) = 10.0;
  si->work.node_side_resistance(3) = 40.0;
  double depth = 1.5;
  EXPECT_NEAR(unit_friction_from_load_curve(*si, depth), 30.0 / (3.1416 * 0.5), 1e-5) << "SI: kN/m to kPa";
}

// At 1.5 ft the value lies halfway between 0.2 and 0.3 ksf. A reading of the 99.0 column, or a
// conversion to psi, would land far from 0.25.
TEST(TzCurveVariants, ApiNodeFrictionInKsf) {
  auto a = analysis(1);
  set_nodes(*a, 3, 1.0, [](double) { return 99.0; });  // the method's own column is not read
  for (int i = 1; i <= 3; ++i) a->results.method_unit_friction(i, kFlagApi) = 0.1 * i;
  EXPECT_NEAR(interpolate_node_array(*a, 18.0), 0.25, 1e-12) << "1.5 ft, no conversion to psi";
  EXPECT_NEAR(interpolate_node_array(*a, -3.0), 0.1, 1e-12);
}

TEST(TzCurveVariants, FactorPairWhateverTheFlag) {
  auto a = analysis(2);
  LoadSettlementInput& m = a->load_settlement;
  // With the flag at 0 apply_tz_modification_factors leaves a curve as built, but this lookup
  // still interpolates the rows. At 3 m, midway, load is (1 + 0.6) / 2 = 0.8 and movement (1 + 2)
  // / 2 = 1.5.
  m.tz_modification_flag = 0;
  m.tz_modification_count = 2;
  m.tz_modification_depth(1) = 2.0;
  m.tz_modification_load_factor(1) = 1.0;
  m.tz_modification_movement_factor(1) = 1.0;
  m.tz_modification_depth(2) = 4.0;
  m.tz_modification_load_factor(2) = 0.6;
  m.tz_modification_movement_factor(2) = 2.0;
  const TzModificationFactors f = interpolate_profile_pair(*a, 3.0);
  EXPECT_NEAR(f.load, 0.8, 1e-12);
  EXPECT_NEAR(f.movement, 1.5, 1e-12);
}

}  // namespace
}  // namespace doran
