// Sublayer profile and node grid: bracketing pairs of soil points,
// interpolation at the mid-depth, the assumed K, the user units, sublayers
// below the soil table, and the node count, printed rows and node depths.
#include "soil/sublayers.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "model/analysis.hpp"
#include "soil/soil_points.hpp"
#include "soil/soil_profile_fixture.hpp"

namespace doran {
namespace {

using testing_soil::add_layer;
using testing_soil::add_point;
using testing_soil::Layer;
using testing_soil::make_run;

// Prepares the soil points and builds the sublayers.
void build(Analysis& a) {
  ASSERT_TRUE(prepare_soil_points(a));
  build_sublayer_profile(a);
}

TEST(SublayerProfile, InterpolatesAtTheMidDepthOfEachSublayer) {
  // One sand layer 0 to 20 ft, K 1.0 at the top and 0.6 at the bottom, DZ 1 ft.
  auto a = make_run(1, 1.0, 20.0, 15.0);
  add_layer(*a, Layer{0.0, 20.0, 1.0, 120.0});
  a->soil.soil_earth_pressure_coeff(1) = 1.0;
  a->soil.soil_earth_pressure_coeff(2) = 0.6;
  build(*a);

  EXPECT_EQ(a->seg.n_segments, 20);
  EXPECT_EQ(a->seg.seg_top_depth(1), 0.0);
  EXPECT_EQ(a->seg.seg_bottom_depth(1), 1.0);
  EXPECT_EQ(a->seg.seg_top_depth(20), 19.0);
  EXPECT_EQ(a->seg.seg_bottom_depth(20), 20.0);
  // hand calculation: 1.0 + (0.6 - 1.0) / 20 x 0.5 and x 19.5
  EXPECT_NEAR(a->seg.seg_earth_pressure_coeff(1), 0.99, 1e-15);
  EXPECT_NEAR(a->seg.seg_earth_pressure_coeff(20), 0.61, 1e-15);
  // int(15 / 1 + 1e-6) + 1 nodes
  EXPECT_EQ(a->nodes.penetration_point_count, 16);
}

// Every carried soil column fills its own sublayer field.
struct ColumnCase {
  Table<double, kMaxSoilPoints> SoilProfile::*column;
  Table<double, kMaxSublayers> Sublayer::*field;
  const char* name;
};

class SublayerColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(SublayerColumns, CarryTheirOwnSoilColumn) {
  const ColumnCase& c = GetParam();
  // SI, points at 0 and 10 m, DZ 1 m; the column goes from 5 to 15 and every
  // other column stays 0 (K at 1 so the assumed K plays no part).
  auto a = make_run(2, 1.0, 10.0, 5.0);
  add_layer(*a, Layer{0.0, 10.0, 1.0, 18.0});
  a->soil.soil_earth_pressure_coeff(1) = 1.0;
  a->soil.soil_earth_pressure_coeff(2) = 1.0;
  (a->soil.*c.column)(1) = 5.0;
  (a->soil.*c.column)(2) = 15.0;
  build(*a);
  // hand calculation: 5 + (15 - 5) / 10 x 3.5 at the mid-depth of sublayer 4
  EXPECT_NEAR((a->seg.*c.field)(4), 8.5, 1e-12) << c.name;
}

TEST_P(SublayerColumns, StopAtZeroBetweenTwoNonNegativeValues) {
  const ColumnCase& c = GetParam();
  // SI, points 0, 10.3, 10.3, 20 m, DZ 1 m: the column goes from 10.3 to 0
  // in the upper layer; the sublayer 10 to 11 m belongs to it and
  // extrapolates to 10.3 - 10.5 = -0.2 at its mid-depth.
  auto a = make_run(2, 1.0, 20.0, 5.0);
  add_layer(*a, Layer{0.0, 10.3, 1.0, 18.0});
  add_layer(*a, Layer{10.3, 20.0, 2.0, 18.0});
  for (int i = 1; i <= 4; ++i) a->soil.soil_earth_pressure_coeff(i) = 1.0;
  for (int i = 1; i <= 4; ++i) (a->soil.*c.column)(i) = 5.0;
  (a->soil.*c.column)(1) = 10.3;
  (a->soil.*c.column)(2) = 0.0;
  build(*a);
  // 10.3 - 9.5 at the mid-depth of sublayer 10: within the pair's values
  EXPECT_NEAR((a->seg.*c.field)(10), 0.8, 1e-12) << c.name;
  // zero; for K, zero is the coefficient assumed by the program
  const double zero = c.field == &Sublayer::seg_earth_pressure_coeff ? double{0.8f} : 0.0;
  EXPECT_EQ((a->seg.*c.field)(11), zero) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    AllColumns, SublayerColumns,
    ::testing::Values(
        ColumnCase{&SoilProfile::soil_earth_pressure_coeff, &Sublayer::seg_earth_pressure_coeff, "K"},
        ColumnCase{&SoilProfile::soil_unit_weight, &Sublayer::seg_unit_weight, "unit weight"},
        ColumnCase{&SoilProfile::soil_friction_angle, &Sublayer::seg_friction_angle, "phi"},
        ColumnCase{&SoilProfile::soil_nq, &Sublayer::seg_nq, "Nq"},
        ColumnCase{&SoilProfile::soil_max_unit_friction, &Sublayer::seg_max_unit_friction, "fmax"},
        ColumnCase{&SoilProfile::soil_max_unit_bearing, &Sublayer::seg_max_unit_bearing, "qmax"},
        ColumnCase{&SoilProfile::soil_undrained_strength, &Sublayer::seg_undrained_strength, "su"},
        ColumnCase{&SoilProfile::soil_remolded_strength, &Sublayer::seg_remolded_strength, "sur"},
        ColumnCase{&SoilProfile::soil_ysr_or_blows, &Sublayer::seg_ysr_or_blows, "N or YSR"},
        ColumnCase{&SoilProfile::soil_plastic_index, &Sublayer::seg_plastic_index, "PI"},
        ColumnCase{&SoilProfile::soil_qc, &Sublayer::seg_qc, "qc"},
        ColumnCase{&SoilProfile::soil_user_unit_friction, &Sublayer::seg_user_unit_friction,
                   "user friction (SI: unchanged)"},
        ColumnCase{&SoilProfile::soil_user_unit_bearing, &Sublayer::seg_user_unit_bearing,
                   "user bearing (SI: unchanged)"},
        ColumnCase{&SoilProfile::soil_friction_factor, &Sublayer::seg_friction_factor, "phi_f"},
        ColumnCase{&SoilProfile::soil_bearing_factor, &Sublayer::seg_bearing_factor, "phi_q"},
        ColumnCase{&SoilProfile::soil_tip_critical_movement, &Sublayer::seg_tip_critical_movement,
                   "B12 as tip movement"},
        ColumnCase{&SoilProfile::soil_tip_critical_movement, &Sublayer::seg_tomlinson_case,
                   "B12 as Tomlinson case"}));

TEST(SublayerProfile, ALayerBoundaryOnASublayerBoundarySplitsTheLayers) {
  // Points 0, 10, 10, 20 ft: sand 100 to 110 pcf, then clay 60 to 70 pcf.
  auto a = make_run(1, 1.0, 20.0, 15.0);
  add_layer(*a, Layer{0.0, 10.0, 1.0, 100.0});
  add_layer(*a, Layer{10.0, 20.0, 2.0, 60.0});
  a->soil.soil_unit_weight(2) = 110.0;
  a->soil.soil_unit_weight(4) = 70.0;
  build(*a);

  EXPECT_EQ(a->seg.seg_soil_type(10), 1.0);
  EXPECT_NEAR(a->seg.seg_unit_weight(10), 109.5, 1e-12);  // 100 + 10 / 10 x 9.5
  EXPECT_EQ(a->seg.seg_soil_type(11), 2.0);
  EXPECT_NEAR(a->seg.seg_unit_weight(11), 60.5, 1e-12);  // 60 + 10 / 10 x 0.5
}

TEST(SublayerProfile, ASublayerBelongsToTheLayerAtItsTop) {
  // Points 0, 10.3, 10.3, 20 ft, DZ 1 ft: the sublayer 10 to 11 ft stays in
  // the upper layer and extrapolates it to 10.5 ft.
  auto a = make_run(1, 1.0, 20.0, 15.0);
  add_layer(*a, Layer{0.0, 10.3, 1.0, 100.0});
  add_layer(*a, Layer{10.3, 20.0, 2.0, 50.0});
  a->soil.soil_unit_weight(2) = 110.3;
  a->soil.soil_unit_weight(4) = 60.0;
  build(*a);

  EXPECT_EQ(a->seg.seg_soil_type(11), 1.0);
  EXPECT_NEAR(a->seg.seg_unit_weight(11), 110.5, 1e-12);  // 100 + 10.3 / 10.3 x 10.5
  EXPECT_EQ(a->seg.seg_soil_type(12), 2.0);
  // 50 + 10 / 9.7 x (11.5 - 10.3)
  EXPECT_NEAR(a->seg.seg_unit_weight(12), 51.23711340206186, 1e-12);
}

TEST(SublayerProfile, APointWithinTheToleranceBelowTheTopBelongsAbove) {
  struct Case {
    double boundary;
    double expected_type;
    const char* why;
  };
  for (const Case c : {Case{10.0 + 5e-7, 2.0, "5e-7 below the top: not more than 1e-6"},
                       Case{10.0 + 2e-6, 1.0, "2e-6 below the top: the upper layer"}}) {
    auto a = make_run(1, 1.0, 20.0, 15.0);
    add_layer(*a, Layer{0.0, c.boundary, 1.0, 100.0});
    add_layer(*a, Layer{c.boundary, 20.0, 2.0, 60.0});
    build(*a);
    EXPECT_EQ(a->seg.seg_soil_type(11), c.expected_type) << c.why;
  }
}

TEST(SublayerProfile, TheFirstSublayersExtrapolateUpToTheSurface) {
  // The first soil point at 2 ft: sublayer 1 reads points 1 and 2 at 0.5 ft.
  auto a = make_run(1, 1.0, 12.0, 8.0);
  add_layer(*a, Layer{2.0, 12.0, 1.0, 100.0});
  a->soil.soil_unit_weight(2) = 110.0;
  build(*a);
  EXPECT_NEAR(a->seg.seg_unit_weight(1), 98.5, 1e-12);  // 100 + 10 / 10 x (0.5 - 2)
}

TEST(SublayerProfile, ALayerOfNoThicknessBelowTheSurfaceGivesThePointValues) {
  // Points 5, 5, 20 ft: the pair chosen for the sublayers above 5 ft has no
  // thickness and no slope; they take the values of point 1.
  auto a = make_run(1, 1.0, 20.0, 15.0);
  add_point(*a, 5.0, Layer{0, 0, 3.0, 90.0});
  add_point(*a, 5.0, Layer{0, 0, 3.0, 90.0});
  add_layer(*a, Layer{5.0, 20.0, 1.0, 120.0});  // points 3 and 4
  build(*a);
  EXPECT_EQ(a->seg.seg_soil_type(1), 3.0);
  EXPECT_EQ(a->seg.seg_unit_weight(1), 90.0);
  EXPECT_EQ(a->seg.seg_soil_type(6), 1.0);
  EXPECT_EQ(a->seg.seg_unit_weight(6), 120.0);
}

TEST(SublayerProfile, SublayersBelowTheLastSoilPointTakeItsValues) {
  // Soil points to 10 ft, soil profile to 12 ft: sublayers 11 and 12 take
  // point 2; row 3 of the table (left by an earlier run) is never read.
  auto a = make_run(1, 1.0, 12.0, 8.0);
  add_layer(*a, Layer{0.0, 10.0, 3.0, 100.0});
  a->soil.soil_unit_weight(2) = 110.0;
  a->soil.soil_depth(3) = 50.0;
  a->soil.soil_type(3) = 2.0;
  a->soil.soil_unit_weight(3) = 999.0;
  build(*a);

  EXPECT_EQ(a->seg.n_segments, 12);
  for (int k : {11, 12}) {
    EXPECT_EQ(a->seg.seg_soil_type(k), 3.0) << k;
    EXPECT_EQ(a->seg.seg_unit_weight(k), 110.0) << k;
  }
}

TEST(SublayerProfile, AZeroEarthPressureCoefficientIsAssumed08) {
  // Layer 1 with K 0 at both points; layer 2 with K from 1.5 to -1.5 over
  // 3 ft, crossing 0 exactly at the mid-depth 4.5 ft of sublayer 5.
  auto a = make_run(1, 1.0, 6.0, 4.0);
  add_layer(*a, Layer{0.0, 3.0, 1.0, 120.0});
  add_layer(*a, Layer{3.0, 6.0, 1.0, 120.0});
  a->soil.soil_earth_pressure_coeff(3) = 1.5;
  a->soil.soil_earth_pressure_coeff(4) = -1.5;
  build(*a);

  for (int k = 1; k <= 3; ++k) EXPECT_EQ(a->seg.seg_earth_pressure_coeff(k), double{0.8f}) << k;
  EXPECT_EQ(a->seg.seg_earth_pressure_coeff(4), 1.0);    // 1.5 - 1 x 0.5
  EXPECT_EQ(a->seg.seg_earth_pressure_coeff(5), double{0.8f});
  EXPECT_EQ(a->seg.seg_earth_pressure_coeff(6), -1.0);   // 1.5 - 1 x 2.5
}

TEST(SublayerProfile, NoLimitAtEitherPointOfThePairIsNoLimit) {
  // English, layer 1 from 0 to 10 ft with a maximum unit friction of 2 ksf
  // at its top and none (9999999) at its bottom, a maximum unit bearing the
  // other way round; layer 2 to 20 ft with limits at both points, 2 and
  // 1 ksf.
  auto a = make_run(1, 1.0, 20.0, 15.0);
  add_layer(*a, Layer{0.0, 10.0, 1.0, 120.0});
  add_layer(*a, Layer{10.0, 20.0, 1.0, 120.0});
  a->soil.soil_max_unit_friction(1) = 2.0;
  a->soil.soil_max_unit_bearing(2) = 50.0;
  for (int i : {3, 4}) {
    a->soil.soil_max_unit_friction(i) = 5.0 - i;
    a->soil.soil_max_unit_bearing(i) = 5.0 - i;
  }
  build(*a);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(a->seg.seg_max_unit_friction(k), 9999999.0) << k;
    EXPECT_EQ(a->seg.seg_max_unit_bearing(k), 9999999.0) << k;
  }
  // 2 + (1 - 2) / 10 x (14.5 - 10) in sublayer 15
  EXPECT_NEAR(a->seg.seg_max_unit_friction(15), 1.55, 1e-12);
  EXPECT_NEAR(a->seg.seg_max_unit_bearing(15), 1.55, 1e-12);
}

// The user unit friction carries the tension factor in tension only, in
// both unit systems; the user unit bearing never does. English psf become ksf.
TEST(SublayerProfile, UserUnitsTakeTheTensionFactorOnTheFrictionInTensionOnly) {
  struct Case {
    int unit_system;
    int loading_type;
    double friction, bearing;
    const char* why;
  };
  for (const Case c : {Case{1, 1, 1.4, 2.0, "English tension: 2000 psf x 0.7 / 1000"},
                       Case{1, 0, 2.0, 2.0, "English compression: 2000 psf / 1000"},
                       Case{2, 1, 1400.0, 2000.0, "SI tension: 2000 kPa x 0.7"},
                       Case{2, 0, 2000.0, 2000.0, "SI compression: kPa as given"}}) {
    auto a = make_run(c.unit_system, 1.0, 10.0, 5.0);
    a->options.loading_type = c.loading_type;
    a->options.tension_friction_factor = 0.7;
    add_layer(*a, Layer{0.0, 10.0, 1.0, 100.0});
    for (int i : {1, 2}) {
      a->soil.soil_user_unit_friction(i) = 2000.0;
      a->soil.soil_user_unit_bearing(i) = 2000.0;
    }
    build(*a);
    EXPECT_NEAR(a->seg.seg_user_unit_friction(3), c.friction, 1e-12) << c.why;
    EXPECT_NEAR(a->seg.seg_user_unit_bearing(3), c.bearing, 1e-12) << c.why;
  }
}

TEST(SublayerProfile, WithABatterTheSublayersAreOneNodeSpacingThick) {
  // Batter 20 degrees, DZ 1 ft, 10.4 ft embedded, soil to 12 ft: 12
  // sublayers of cos 20 = 0.9396926 ft, reaching 11.276 ft; 11 nodes.
  auto a = make_run(1, 1.0, 12.0, 10.4, 20.0 * 3.1415927410125732 / 180.0);
  add_layer(*a, Layer{0.0, 12.0, 1.0, 120.0});
  build(*a);
  const double spacing = 0.9396926174636471;
  EXPECT_EQ(a->seg.n_segments, 12);
  EXPECT_NEAR(a->seg.seg_top_depth(2), spacing, 1e-12);
  EXPECT_NEAR(a->seg.seg_bottom_depth(12), 12 * spacing, 1e-12);
  EXPECT_EQ(a->nodes.penetration_point_count, 11);

  build_node_grid(*a);
  for (int j = 1; j <= 11; ++j) EXPECT_EQ(a->nodes.node_depth(j), j - 1.0) << j;
}

struct GridCase {
  int unit_system;
  double pile_length;
  double dz;
  int interval;
  int nodes;
  int printed;
  const char* why;
};

class NodeGridCounts : public ::testing::TestWithParam<GridCase> {};

TEST_P(NodeGridCounts, CountsNodesAndPrintedRows) {
  const GridCase& c = GetParam();
  auto a = make_run(c.unit_system, c.dz, 300.0, c.pile_length);
  a->options.output_interval = c.interval;
  a->nodes.node_depth(2) = -1.0;  // stale value of an earlier pass
  build_node_grid(*a);
  EXPECT_EQ(a->nodes.penetration_point_count, c.nodes) << c.why;
  EXPECT_EQ(a->nodes.tz_node_count, c.printed) << c.why;
  for (int j = 1; j <= c.nodes; ++j) EXPECT_EQ(a->nodes.node_depth(j), (j - 1) * c.dz) << j;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeGridCounts,
    ::testing::Values(
        GridCase{1, 22.0, 1.0, 5, 23, 6, "nodes 1, 6, 11, 16, 21 and the last, 23"},
        GridCase{1, 20.0, 1.0, 5, 21, 5, "nodes 1, 6, 11, 16, 21: the last is printed already"},
        GridCase{1, 22.0, 1.0, 1, 23, 23, "every node"},
        GridCase{1, 0.5, 1.0, 5, 1, 1, "less than one increment embedded: one node"},
        GridCase{1, 2.0, 1.0, 10, 3, 2, "interval beyond the last node: the first and the last"},
        GridCase{1, 22.0, 1.0, 2147483647, 23, 2,
                 "interval at the 32-bit maximum: the first and the last, no wrap-around"},
        GridCase{2, 10.4, 0.5, 3, 21, 8, "int(20.8) + 1 = 21; 1, 4, ..., 19 and 21"},
        GridCase{1, 99.8, 0.2, 1, 500, 500, "99.8 / 0.2 lies just below 499: 500 nodes"}));

TEST(NodeDepths, ResetRestoresThePenetrationAlongThePile) {
  auto a = make_run(1, 0.5, 20.0, 5.0);
  build_node_grid(*a);
  for (int j = 1; j <= a->nodes.penetration_point_count; ++j) a->nodes.node_depth(j) = 7.0;
  reset_node_depths(*a);
  EXPECT_EQ(a->nodes.penetration_point_count, 11);
  for (int j = 1; j <= 11; ++j) EXPECT_EQ(a->nodes.node_depth(j), (j - 1) * 0.5) << j;
}

}  // namespace
}  // namespace doran
