// The t-z curves of the soil layers (three per layer, printed) and of the
// computation points of the load-transfer solution.
#include "settlement/pile_tz_curves.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/analysis.hpp"
#include "settlement/curve_fixture.hpp"
#include "settlement/tz_curves.hpp"
#include "soil/effective_stress.hpp"
#include "soil/soil_points.hpp"
#include "soil/soil_profile_fixture.hpp"
#include "soil/sublayers.hpp"

namespace doran {
namespace {

using settlement_test::set_nodes;
using settlement_test::set_points;
using test::crlf;
using test::records_of;

// Layer and node curves on scratch report and plot data files.
using PileTzCurves = settlement_test::CurveFiles;

// The literal is pi rounded to single precision, so the angle exceeds 30 degrees by less than a
// millionth of a degree. The tests take their expected cosines from this same constant, which
// keeps the tight tolerances on battered depths meaningful.
constexpr double kBatter30 = 30.0 * 3.1415927410125732 / 180.0;

// The tests compare whole files with EXPECT_EQ, so every space and blank line in these raw strings
// counts, including the newline right after the opening parenthesis.
const char* const kEnglishHeading = R"(
        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT
           NO.      POINTS        FT.              PSI             IN.
|
)";

// Clay 0 to 30 ft, no zp or r in the soil table, OD 24 in: zp = 0.24 in, the
// movements 0, 0.0384, 0.0744, 0.1368, 0.192, 0.24, 0.48, 0.72, 1.2, 4.8 in
// and t / f = 0, 0.3, 0.5, 0.75, 0.9, 1, then 0.9. Node friction 0.0137 ksf
// per ft of depth: f = 0.0137 x 0.5 / 12 x 1000 / 144 = 0.003964 psi at 0.5 in,
// 0.0137 x 15 ... = 1.427 psi at 15 ft, 0.0137 x 29.958 ... = 2.850 psi at
// 359.5 in. Depths printed in feet: 0.5 / 12, 15, 359.5 / 12.
const char* const kEnglishClayCurves = R"(
            1         10      0.4167E-01
                                               0.0000E+00      0.0000E+00
                                               0.1189E-02      0.3840E-01
                                               0.1982E-02      0.7440E-01
                                               0.2973E-02      0.1368E+00
                                               0.3568E-02      0.1920E+00
                                               0.3964E-02      0.2400E+00
                                               0.3568E-02      0.4800E+00
                                               0.3568E-02      0.7200E+00
                                               0.3568E-02      0.1200E+01
                                               0.3568E-02      0.4800E+01
            2         10      0.1500E+02
                                               0.0000E+00      0.0000E+00
                                               0.4281E+00      0.3840E-01
                                               0.7135E+00      0.7440E-01
                                               0.1070E+01      0.1368E+00
                                               0.1284E+01      0.1920E+00
                                               0.1427E+01      0.2400E+00
                                               0.1284E+01      0.4800E+00
                                               0.1284E+01      0.7200E+00
                                               0.1284E+01      0.1200E+01
                                               0.1284E+01      0.4800E+01
            3         10      0.2996E+02
                                               0.0000E+00      0.0000E+00
                                               0.8551E+00      0.3840E-01
                                               0.1425E+01      0.7440E-01
                                               0.2138E+01      0.1368E+00
                                               0.2565E+01      0.1920E+00
                                               0.2850E+01      0.2400E+00
                                               0.2565E+01      0.4800E+00
                                               0.2565E+01      0.7200E+00
                                               0.2565E+01      0.1200E+01
                                               0.2565E+01      0.4800E+01
)";

// Sand 2.0 to 6.0 m, OD 610 mm: zp = 0.01 x 0.61 m = 0.0061 m, t / f = 0,
// 0.3, 0.5, 0.75, 0.9, then 1. Node friction 12.3 kPa per m of depth:
// f = 24.72, 49.2 and 73.68 kPa at 2.01, 4.0 and 5.99 m.
const char* const kSiSandCurves = R"(
            1         10      0.2010E+01
                                               0.0000E+00      0.0000E+00
                                               0.7417E+01      0.9760E-03
                                               0.1236E+02      0.1891E-02
                                               0.1854E+02      0.3477E-02
                                               0.2225E+02      0.4880E-02
                                               0.2472E+02      0.6100E-02
                                               0.2472E+02      0.1220E-01
                                               0.2472E+02      0.1830E-01
                                               0.2472E+02      0.3050E-01
                                               0.2472E+02      0.1220E+00
            2         10      0.4000E+01
                                               0.0000E+00      0.0000E+00
                                               0.1476E+02      0.9760E-03
                                               0.2460E+02      0.1891E-02
                                               0.3690E+02      0.3477E-02
                                               0.4428E+02      0.4880E-02
                                               0.4920E+02      0.6100E-02
                                               0.4920E+02      0.1220E-01
                                               0.4920E+02      0.1830E-01
                                               0.4920E+02      0.3050E-01
                                               0.4920E+02      0.1220E+00
            3         10      0.5990E+01
                                               0.0000E+00      0.0000E+00
                                               0.2210E+02      0.9760E-03
                                               0.3684E+02      0.1891E-02
                                               0.5526E+02      0.3477E-02
                                               0.6631E+02      0.4880E-02
                                               0.7368E+02      0.6100E-02
                                               0.7368E+02      0.1220E-01
                                               0.7368E+02      0.1830E-01
                                               0.7368E+02      0.3050E-01
                                               0.7368E+02      0.1220E+00
)";

// The three curves of a layer stand half an inch inside its top, at its middle and half an inch
// inside its bottom: a layer of 360 in gives 0.5, 180 and 359.5 in. Keeping the end curves off the
// boundaries leaves no doubt about which layer they belong to.
TEST_F(PileTzCurves, EnglishClayLayerGivesThreeCurvesInBothFiles) {
  start(1, kFlagApi);
  Analysis& a = *a_;
  // Each point lists depth, soil type, friction angle and zp in that order; the trailing values
  // may be left out, as here. Two points bound one layer.
  set_points(a, {{0.0, 2.0}, {30.0, 2.0}});
  // Nodes 0 to 30 stand 1 ft apart, so the end curves fall between nodes. The friction is linear
  // in depth, so a value interpolated between two nodes equals 0.0137 x depth, which is what the
  // expected rows hold.
  set_nodes(a, 31, 1.0, [](double p) { return 0.0137 * p; });
  build_layer_tz_curves(a);
  EXPECT_EQ(a.curves.layer_curve_count, 3);
  EXPECT_EQ(a.curves.tz_curve_depth(1), 0.5);
  EXPECT_EQ(a.curves.tz_curve_depth(2), 180.0);
  EXPECT_EQ(a.curves.tz_curve_depth(3), 359.5);
  EXPECT_EQ(report(), crlf(kEnglishHeading) + crlf(kEnglishClayCurves));
  // The plot data file carries the number of curves where the report has its heading; the curve
  // rows are the same text in both.
  EXPECT_EQ(plot(), crlf("            3") + crlf(kEnglishClayCurves));
}

TEST_F(PileTzCurves, SiSandLayerInMetresWithTheDiametersInMetres) {
  start(2, kFlagApi);
  Analysis& a = *a_;
  // Diameters go in as millimetres. Building the layer curves rewrites both in the Analysis as
  // metres, so code that runs afterwards must not convert them again.
  a.pile.inside_diameter = 580.0;
  set_points(a, {{2.0, 1.0, 30.0}, {6.0, 1.0, 34.0}});
  // 13 nodes at 0.5 m reach 6 m, the bottom of the sand, so the lowest curve at 5.99 m still has a
  // node on either side.
  set_nodes(a, 13, 0.5, [](double p) { return 12.3 * p; });
  build_layer_tz_curves(a);
  EXPECT_NEAR(a.pile.outside_diameter, 0.61, 1e-15);
  EXPECT_NEAR(a.pile.inside_diameter, 0.58, 1e-15);
  // 30 + 4 x 0.01 / 4; the mean of the two ends; 34 - 4 x 0.01 / 4
  EXPECT_NEAR(a.curves.tz_friction_angle(1), 30.01, 1e-7);
  EXPECT_NEAR(a.curves.tz_friction_angle(2), 32.0, 1e-12);
  EXPECT_NEAR(a.curves.tz_friction_angle(3), 33.99, 1e-7);
  // In SI units the end curves stand 0.01 m inside the layer instead of half an inch, hence the
  // printed depths 2.010 and 5.990 m.
  EXPECT_EQ(report(), crlf(R"(
        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT
           NO.      POINTS        M.               KPA             M. |
|
)") + crlf(kSiSandCurves));
  EXPECT_EQ(plot(), crlf("            3") + crlf(kSiSandCurves));
}

// The clay between points 1 and 2 gives three curves in both cases; the sand between points 3 and
// 4 adds three more only if its thickness passes the limit.
TEST_F(PileTzCurves, PairsOfPointsCloserThanElevenHundredthsGiveNoCurves) {
  struct Case {
    double gap;  // ft between points 3 and 4
    int curves;
    const char* count_record;
  };
  // 0.11 held in single precision: 10.11 - 10 = 0.10999999999999943 passes
  const Case cases[] = {{0.10, 3, "            3"}, {0.11, 6, "            6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    start(1, kFlagApi);
    Analysis& a = *a_;
    // The gap is added to 10 and recovered by subtraction, so rounding matters: the result for
    // 0.11 is slightly below the double 0.11 but above the single-precision one. Holding the limit
    // in double precision would drop the second layer's curves and fail this case.
    set_points(a, {{0.0, 2.0}, {10.0, 2.0}, {10.0, 1.0, 30.0}, {10.0 + c.gap, 1.0, 30.0}});
    set_nodes(a, 11, 1.0, [](double) { return 0.1; });
    build_layer_tz_curves(a);
    EXPECT_EQ(a.curves.layer_curve_count, c.curves);
    const std::vector<std::string> plot_records = records_of(plot());
    EXPECT_EQ(plot_records.front(), c.count_record);
    // The leading 1 is the count record, so 3 curves make 34 records and 6 make 67. The total also
    // shows that a skipped pair leaves no empty curve behind.
    EXPECT_EQ(plot_records.size(), 1u + 11u * c.curves) << "a heading and ten rows per curve";
  }
}

TEST_F(PileTzCurves, SoilKindOfAPairAndItsCurve) {
  struct Case {
    double upper, lower;  // soil types of the two points
    int kind;
    double residual;      // t / f of the last point
  };
  // Two sand points give kind 1 and two clay points kind 2; a mixed pair, in either order, gives
  // kind 3, as silt does. Only kind 2 falls to 0.9 after the peak, while kind 3 keeps full
  // friction like sand.
  const Case cases[] = {
      {1.0, 1.0, 1, 1.0}, {2.0, 2.0, 2, 0.9}, {1.0, 2.0, 3, 1.0}, {2.0, 1.0, 3, 1.0}, {3.0, 3.0, 3, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.upper << " over " << c.lower);
    start(1, kFlagApi);
    Analysis& a = *a_;
    set_points(a, {{0.0, c.upper, 30.0}, {10.0, c.lower, 30.0}});
    // 0.144 ksf x 1000 / 144 is 1 psi at every node, so the load transfer read below is directly
    // the ratio t / f, whatever the depth of the curve.
    set_nodes(a, 11, 1.0, [](double) { return 0.144; });  // 1 psi
    build_layer_tz_curves(a);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(a.curves.tz_soil_kind(k), c.kind);
    EXPECT_NEAR(a.curves.tz_load_transfer(10, 2), c.residual, 1e-6);
  }
}

// With stickup three more curves stand in the stickup without friction;
// the printed curves are those of the same pile without stickup, numbered
// from 1, at their depths below the ground surface.
TEST_F(PileTzCurves, StickupCurvesAreBuiltButNotPrinted) {
  struct Case {
    double batter;
    double stickup;  // vertical stickup, in
  };
  // 5 ft of stickup is 60 in along the pile; with the batter it is 60 x cos 30 = 51.96 in of
  // vertical height, and curve depths are vertical.
  const Case cases[] = {{0.0, 60.0}, {kBatter30, 60.0 * std::cos(kBatter30)}};
  auto run = [&](double stickup_length, double batter) {
    start(1, kFlagApi);
    Analysis& a = *a_;
    a.pile.stickup_length = stickup_length;
    a.pile.batter_angle = batter;
    // The two points have different zp, 0.1 and 0.3 in, so the movement checked in the stickup
    // shows which point supplied it.
    set_points(a, {{0.0, 2.0, 0.0, 0.1}, {10.0, 2.0, 0.0, 0.3}});
    set_nodes(a, 11, 1.0, [](double p) { return 0.0137 * p; });
    build_layer_tz_curves(a);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batter);
    run(0.0, c.batter);
    // Both files are read into strings before the second run, because that run calls start again
    // and replaces their contents.
    const std::string report_without = report();
    const std::string plot_without = plot();
    run(5.0, c.batter);
    const LoadTransferCurves& curves = a_->curves;
    EXPECT_EQ(curves.layer_curve_count, 6);
    // Depths are measured down from the pile head. The first curve sits at the head itself,
    // without the half-inch offset, and the third half an inch above the ground.
    const double depth[] = {0.0, c.stickup / 2.0, c.stickup - 0.5};
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(curves.tz_curve_depth(k), depth[k - 1], 1e-12);
      EXPECT_EQ(curves.tz_soil_kind(k), 2);
      EXPECT_EQ(curves.tz_unit_friction(k), 0.0);
      EXPECT_EQ(curves.tz_load_transfer(6, k), 0.0);
      EXPECT_NEAR(curves.tz_movement(6, k), 0.1, 1e-12) << "above the ground: zp of soil point 1";
    }
    // Curve 4 is the first one in the soil, half an inch below the ground: 60.5 in from the head
    // for the vertical pile. It is the curve that gets printed as number 1.
    EXPECT_NEAR(curves.tz_curve_depth(4), c.stickup + 0.5, 1e-12);
    EXPECT_EQ(report(), report_without);
    EXPECT_EQ(plot(), plot_without);
  }
}

TEST_F(PileTzCurves, NodeCurvesEvenlySpacedFromTheGroundToTheTip) {
  struct Case {
    double stickup;  // ft
    double batter;
    const char* why;
  };
  const Case cases[] = {
      {0.0, 0.0, "points at 0, 10, 20 and 30 ft"},
      {5.0, 0.0, "stickup: depths from the head, no friction at the ground surface"},
      {5.0, kBatter30, "battered: vertical depths, the friction of the node at the same penetration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    start(1, kFlagApi);
    Analysis& a = *a_;
    a.pile.pile_length = 30.0;
    a.pile.stickup_length = c.stickup;
    a.pile.batter_angle = c.batter;
    // sand 0 to 20 ft over silt
    set_points(a, {{0.0, 1.0, 30.0}, {20.0, 1.0, 34.0}, {20.0, 3.0, 28.0}, {40.0, 3.0, 28.0}});
    // The friction is not zero at the surface, where the first node holds 0.1 psi. The zero
    // expected there with stickup therefore cannot come from the node table itself.
    set_nodes(a, 31, 1.0, [](double p) { return 0.0144 * (1.0 + p); });
    // Four points over 30 ft of embedded length leave three intervals of 10 ft. The spacing
    // follows this count and not the 31 nodes that hold the friction.
    a.nodes.tz_node_count = 4;
    build_node_tz_curves(a);
    const double cosine = std::cos(c.batter);
    const double phi[] = {30.0, 32.0, 34.0, 28.0};
    const int kind[] = {1, 1, 1, 3};  // 20 ft lies on the boundary: the upper layer
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(k);
      const double penetration = 10.0 * (k - 1);  // ft along the pile
      // The stickup is added along the pile before the cosine is applied: for k = 4 with 5 ft of
      // stickup and the batter, (30 + 5) x 0.8660 x 12 = 363.7 in.
      EXPECT_NEAR(a.curves.tz_curve_depth(k), (penetration + c.stickup) * cosine * 12.0, 1e-9);
      // 0.0144 x (1 + penetration) ksf x 1000 / 144 = 0.1 x (1 + penetration) psi
      const double f = c.stickup > 0.0 && k == 1 ? 0.0 : 0.1 * (1.0 + penetration);
      EXPECT_NEAR(a.curves.tz_unit_friction(k), f, 1e-9);
      // The tables of kind and angle hold for a vertical pile only. With the batter, 20 ft along
      // the pile is just 17.3 ft deep, inside the sand and off the boundary, so its angle is no
      // longer 34.
      if (c.batter == 0.0) {
        EXPECT_EQ(a.curves.tz_soil_kind(k), kind[k - 1]);
        EXPECT_NEAR(a.curves.tz_friction_angle(k), phi[k - 1], 1e-9);
      }
      EXPECT_EQ(a.curves.tz_curve_index(k), k);
      EXPECT_NEAR(a.curves.tz_load_transfer(10, k), f, 1e-6) << "sand and silt: the sand curve";
    }
  }
}

// A soil type of 3e9, beyond a 32-bit integer, is one more type that is not
// sand, clay or silt: the node curves of type 4 (the sand shape), kind at the
// upper end of the integer range.
TEST_F(PileTzCurves, NodeCurvesOfASoilTypeBeyondTheIntegerRange) {
  auto curves_of = [&](double type) {
    start(1, kFlagApi);
    Analysis& a = *a_;
    a.pile.pile_length = 30.0;
    set_points(a, {{0.0, type, 30.0}, {40.0, type, 30.0}});
    set_nodes(a, 31, 1.0, [](double p) { return 0.0144 * (1.0 + p); });
    a.nodes.tz_node_count = 4;
    build_node_tz_curves(a);
    return std::make_unique<LoadTransferCurves>(a.curves);
  };
  const auto type4 = curves_of(4.0);
  const auto huge = curves_of(3e9);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(huge->tz_soil_kind(k), 2147483647);
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(huge->tz_load_transfer(j, k), type4->tz_load_transfer(j, k));
      EXPECT_EQ(huge->tz_movement(j, k), type4->tz_movement(j, k));
    }
  }
}

TEST_F(PileTzCurves, EveryNodeOfTheCapacityPassesGetsItsCurve) {
  start(1, kFlagApi);
  Analysis& a = *a_;
  a.pile.pile_length = 499.0;
  set_points(a, {{0.0, 2.0}, {600.0, 2.0}});
  // In psi this is p / 100, so each node's friction identifies its depth. A last curve taken from
  // the node above would read 4.98 instead of 4.99 and fail.
  set_nodes(a, 500, 1.0, [](double p) { return 0.144 * p / 100.0; });
  build_node_tz_curves(a);
  EXPECT_EQ(a.curves.tz_curve_index(500), 500);
  EXPECT_EQ(a.curves.tz_curve_depth(500), 499.0 * 12.0);
  EXPECT_NEAR(a.curves.tz_unit_friction(500), 4.99, 1e-9) << "the deepest node: 0.144 x 4.99 ksf";

  // A single row in the capacity tables: one point, at the ground surface.
  a.nodes.tz_node_count = 1;
  // With a single point there is no interval to divide the pile length by, so its depth has to
  // come out as 0 and not as the result of a division by zero.
  build_node_tz_curves(a);
  EXPECT_EQ(a.curves.tz_curve_depth(1), 0.0);
  EXPECT_EQ(a.curves.tz_unit_friction(1), 0.0);
}

// Sand given by blow count only: every curve takes the friction angle that
// its sublayer received, so the layer curves printed and the node curves
// agree, and the USACE sand curve gets the stiffness of that angle.
TEST_F(PileTzCurves, SandByBlowCountTakesTheSublayerAnglesInLayerAndNodeCurves) {
  start(1, kFlagUsace);
  Analysis& a = *a_;
  a.options.output_interval = 1;
  a.options.tension_friction_factor = 1.0;
  a.pile.length_increment = 1.0;
  a.pile.pile_length = 30.0;
  a.soil.deepest_soil_depth = 40.0;
  // The friction angle is given as 0 and the blow count as 12, so the angles must be derived
  // during the preparation below.
  testing_soil::add_layer(a, testing_soil::Layer{0.0, 40.0, 1.0, 120.0, 0.0, 12.0});
  // The order matters: soil points, then sublayers cut from them, then stresses, and only then the
  // curves, which read the sublayer angles. The assertion ends the test if the first step fails.
  ASSERT_TRUE(prepare_soil_points(a));
  build_sublayer_profile(a);
  compute_effective_stress_and_critical_depth(a);
  set_nodes(a, 31, 1.0, [](double p) { return 0.02 * p; });
  a.nodes.tz_node_count = 4;  // points at 0, 10, 20, 30 ft

  build_layer_tz_curves(a);
  const Sublayer& seg = a.seg;
  // 0.5 in, 20 ft (a sublayer boundary: the upper one) and 39.958 ft
  EXPECT_EQ(a.curves.tz_friction_angle(1), seg.seg_friction_angle(1));
  // Sublayers are 1 ft thick here, so 20 ft is both the bottom of number 20 and the top of number
  // 21; the upper one is taken.
  EXPECT_EQ(a.curves.tz_friction_angle(2), seg.seg_friction_angle(20));
  EXPECT_EQ(a.curves.tz_friction_angle(3), seg.seg_friction_angle(40));
  // This guards the last check of the test: at an angle with the softest stiffness, the curve
  // could not exceed the softest one.
  ASSERT_GT(seg.seg_friction_angle(20), 28.0) << "an angle above the softest stiffness";
  // The middle layer curve is copied out because building the node curves writes to the same
  // arrays.
  double middle[10];
  for (int j = 1; j <= 10; ++j) middle[j - 1] = a.curves.tz_load_transfer(j, 2);

  build_node_tz_curves(a);
  EXPECT_EQ(a.curves.tz_friction_angle(3), seg.seg_friction_angle(20));
  // Node curve 3 and layer curve 2 both stand at 20 ft with the same friction and angle, so they
  // must match exactly at all ten points.
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(a.curves.tz_load_transfer(j, 3), middle[j - 1]) << j;
  // softest stiffness 6000 psf/in at 0.01 in: 0.01 / (0.01 / tmax + 1 / 6000)
  const double tmax = a.curves.tz_unit_friction(3) * 144.0;
  // At 20 ft tmax is 0.02 x 20 = 0.4 ksf, or 400 psf. The softest curve gives 0.01 / (0.01 / 400 +
  // 1 / 6000) = 52.2 psf, or 0.362 psi, so the transfer must exceed 0.380 psi, a margin of 5
  // percent.
  EXPECT_GT(a.curves.tz_load_transfer(2, 3), 0.01f / (0.01f / tmax + 1.0 / 6000.0) / 144.0 * 1.05);
}

}  // namespace
}  // namespace doran
