// The tip load-movement curve: the API shape scaled by D and Qp, the USACE
// power law in sand and silt and square-root law in clay, the tip-curve
// factors, the tip soil type, and the records in both files.
#include "settlement/tip_curve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/analysis.hpp"
#include "settlement/curve_fixture.hpp"

namespace doran {
namespace {

using settlement_test::Point;
using settlement_test::set_points;
using test::crlf;

// Tip curves on scratch report and plot data files.
using TipCurve = settlement_test::CurveFiles;

constexpr double kBatter30 = 30.0 * 3.1415927410125732 / 180.0;

// A pile of 30 ft (m) embedded, 31 nodes and 30 segments, the tip capacity
// qp at the tip node and phi at node curve 29.
void tip_node(Analysis& a, double qp, double phi = 30.0) {
  a.pile.pile_length = 30.0;
  a.nodes.penetration_point_count = 31;
  a.settlement.segment_count = 30;
  a.tip.tip_capacity(31) = qp;
  a.curves.tz_friction_angle(29) = phi;
}

const char* const kEnglishHeading = R"(
|
|
|
        TIP   LOAD        TIP MOVEMENT
            KIP               IN.
|
)";

TEST_F(TipCurve, ApiTipShapeScaledByDiameterAndTipCapacity) {
  start(1, kFlagApi);
  set_points(*a_, {{0.0, 1.0, 30.0}, {60.0, 1.0, 30.0}});
  tip_node(*a_, 500.0);
  build_tip_curve(*a_);
  EXPECT_EQ(a_->curves.tip_curve_point_count, 10);
  // w / D x 24 in: 0, 0.012, 0.024, 0.048, 0.312, 1.008, 1.752, 2.4, 3.6, 4.8;
  // Q / Qp x 500 kips: 0, 31.25, 62.5, 125, 250, 375, 450, 500, 500, 500
  const char* const rows = R"(
        0.0000E+00         0.0000E+00
        0.3125E+02         0.1200E-01
        0.6250E+02         0.2400E-01
        0.1250E+03         0.4800E-01
        0.2500E+03         0.3120E+00
        0.3750E+03         0.1008E+01
        0.4500E+03         0.1752E+01
        0.5000E+03         0.2400E+01
        0.5000E+03         0.3600E+01
        0.5000E+03         0.4800E+01
)";
  EXPECT_NEAR(a_->curves.tip_curve_load(7), 450000.0, 0.1) << "pounds inside the analysis";
  EXPECT_EQ(report(), crlf(kEnglishHeading) + crlf(rows));
  EXPECT_EQ(plot(), crlf(rows));
}

TEST_F(TipCurve, TipCurveFactorsScaleLoadsAndMovements) {
  start(1, kFlagApi);
  set_points(*a_, {{0.0, 1.0, 30.0}, {60.0, 1.0, 30.0}});
  tip_node(*a_, 500.0);
  LoadSettlementInput& in = a_->load_settlement;
  in.tip_curve_factor_flag = 1;
  in.tip_curve_load_factor = 0.8;
  in.tip_curve_movement_factor = 1.5;
  build_tip_curve(*a_);
  // the API curve above, loads x 0.8 and movements x 1.5
  const char* const rows = R"(
        0.0000E+00         0.0000E+00
        0.2500E+02         0.1800E-01
        0.5000E+02         0.3600E-01
        0.1000E+03         0.7200E-01
        0.2000E+03         0.4680E+00
        0.3000E+03         0.1512E+01
        0.3600E+03         0.2628E+01
        0.4000E+03         0.3600E+01
        0.4000E+03         0.5400E+01
        0.4000E+03         0.7200E+01
)";
  EXPECT_EQ(report(), crlf(kEnglishHeading) + crlf(rows));
  EXPECT_EQ(plot(), crlf(rows));
}

TEST_F(TipCurve, UsaceTipInSandWithoutCriticalMovement) {
  start(1, kFlagUsace);
  set_points(*a_, {{0.0, 1.0, 30.0}, {60.0, 1.0, 30.0}});
  tip_node(*a_, 500.0, 30.0);
  build_tip_curve(*a_);
  // wc = 0.05 x 24 in = 1.2 in, Q = 500 kips x (w / 1.2)^0.5 at w = 0, 0.0001,
  // 0.005, 0.01, 0.05, 0.1, 0.2, 0.5, 1 and 2 in: 2 in carries 1.29 Qp
  const char* const rows = R"(
        0.0000E+00         0.0000E+00
        0.4564E+01         0.1000E-03
        0.3227E+02         0.5000E-02
        0.4564E+02         0.1000E-01
        0.1021E+03         0.5000E-01
        0.1443E+03         0.1000E+00
        0.2041E+03         0.2000E+00
        0.3227E+03         0.5000E+00
        0.4564E+03         0.1000E+01
        0.6455E+03         0.2000E+01
)";
  EXPECT_EQ(report(), crlf(kEnglishHeading) + crlf(rows));
  EXPECT_EQ(plot(), crlf(rows));
}

TEST_F(TipCurve, UsaceTipInClaySi) {
  start(2, kFlagUsace);
  a_->pile.outside_diameter = 0.61;  // metres once the layer curves have run
  set_points(*a_, {{0.0, 2.0}, {60.0, 2.0}});
  tip_node(*a_, 2000.0);
  build_tip_curve(*a_);
  // w in metres (inches / 39.37), Q = 2000 kN x 0.5 x sqrt(w / (0.01 x 0.61 m)),
  // at most 2000 kN, reached from 0.04 D = 0.0244 m on
  const char* const rows = R"(
        0.0000E+00         0.0000E+00
        0.2041E+02         0.2540E-05
        0.1443E+03         0.1270E-03
        0.2041E+03         0.2540E-03
        0.4563E+03         0.1270E-02
        0.6453E+03         0.2540E-02
        0.9126E+03         0.5080E-02
        0.1443E+04         0.1270E-01
        0.2000E+04         0.2540E-01
        0.2000E+04         0.5080E-01
)";
  EXPECT_EQ(report(), crlf(R"(
|
|
|
        TIP   LOAD        TIP MOVEMENT
            KN.               M. |
|
)") + crlf(rows));
  EXPECT_EQ(plot(), crlf(rows));
}

// The USACE law that the tip soil takes, read at one point of the curve.
TEST_F(TipCurve, UsaceTipLawBySoilAtTheTipAndFrictionAngle) {
  struct Case {
    std::vector<Point> soil;
    double phi;
    double wc;          // critical tip movement of the tip node's sublayer, in
    double batter;
    int point;          // j: 4 is 0.01 in, 10 is 2 in
    double load_ratio;  // Q / Qp there
    const char* why;
  };
  const std::vector<Point> sand = {{0.0, 1.0}, {60.0, 1.0}};
  const std::vector<Point> clay = {{0.0, 2.0}, {60.0, 2.0}};
  const Case cases[] = {
      {sand, 31.0, 0.0, 0.0, 10, std::pow(2.0 / 1.2, 0.5), "phi 31: e = 0.5"},
      {sand, 31.5, 0.0, 0.0, 10, std::pow(2.0 / 1.2, 0.333), "31 < phi <= 38: e = 0.333"},
      {sand, 38.0, 0.0, 0.0, 10, std::pow(2.0 / 1.2, 0.333), "phi 38: e = 0.333"},
      {sand, 38.5, 0.0, 0.0, 10, std::pow(2.0 / 1.2, 0.25), "phi above 38: e = 0.25"},
      {sand, 30.0, 0.6, 0.0, 10, std::pow(2.0 / 0.6, 0.5), "the soil table's critical movement"},
      {{{0.0, 3.0}, {60.0, 3.0}}, 30.0, 0.0, 0.0, 10, std::pow(2.0 / 1.2, 0.5), "silt takes the sand law"},
      {clay, 30.0, 0.0, 0.0, 4, 0.5 * std::sqrt(0.01 / 0.24), "clay: Qp / 2 x (w / 0.01 D)^0.5"},
      {clay, 30.0, 0.0, 0.0, 9, 1.0, "clay: Qp from 0.04 D = 0.96 in on"},
      {{{0.0, 1.0}, {20.0, 1.0}, {20.0, 2.0}, {25.0, 2.0}}, 30.0, 0.0, 0.0, 9, 1.0,
       "tip at 30 ft below the last point (clay at 25 ft): clay"},
      {{}, 30.0, 0.0, 0.0, 9, 1.0, "no soil points: the clay law"},
      {{{0.0, 3e9}, {60.0, 3e9}}, 30.0, 0.0, 0.0, 4, 0.5 * std::sqrt(0.01 / 0.24),
       "a type beyond a 32-bit integer: neither sand nor silt, the clay law"},
      // 30 ft along a 30 degree pile is 25.98 ft deep: the sand that ends at
      // 27 ft, not the clay below it
      {{{0.0, 1.0}, {27.0, 1.0}, {27.0, 2.0}, {60.0, 2.0}}, 30.0, 0.0, kBatter30, 10, std::pow(2.0 / 1.2, 0.5),
       "battered: the soil at the vertical depth of the tip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    start(1, kFlagUsace);
    Analysis& a = *a_;
    a.soil.soil_point_count = 0;
    for (const Point& p : c.soil) {
      const int i = ++a.soil.soil_point_count;
      a.soil.soil_depth(i) = p.depth;
      a.soil.soil_type(i) = p.type;
    }
    tip_node(a, 100.0, c.phi);
    a.pile.batter_angle = c.batter;
    a.seg.n_segments = 40;
    a.seg.seg_tip_critical_movement(31) = c.wc;
    build_tip_curve(a);
    EXPECT_NEAR(a.curves.tip_curve_load(c.point) / 100000.0, c.load_ratio, 1e-6);
  }
}

}  // namespace
}  // namespace doran
