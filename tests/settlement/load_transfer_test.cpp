// The load-transfer solution: the readings of the tip curve, the t-z curves
// and the axial stiffness stations, and the pile solved for each tip
// movement, checked against closed-form piles (no side friction; an elastic
// pile on linear springs), across the unit systems, with stickup, zero
// friction length and an area table.
#include "settlement/load_transfer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/analysis.hpp"
#include "settlement/curve_fixture.hpp"

namespace doran {
namespace {

using settlement_test::set_nodes;
using settlement_test::set_points;
using test::records_of;

using LoadTransfer = settlement_test::CurveFiles;

// A straight pile in one sand layer, the same unit friction at every node,
// the API t-z and tip shapes. English: ft, in, psi, ksf, kips; SI: m, mm,
// kPa, kN.
struct Pile {
  double embedded = 30.0;
  double stickup = 0.0;
  double od = 24.0;
  double area = 100.0;
  double modulus = 30e6;
  double zero_friction = 0.0;
  int segments = 3;      // = the rows of the capacity tables
  double friction = 0.0;  // unit side friction at the nodes
  double tip = 500.0;     // tip capacity at the tip node
  double zp = 0.0;        // movement at peak friction of the soil table
};

void set_pile(Analysis& a, const Pile& p) {
  PileData& d = a.pile;
  d.pile_length = p.embedded;
  d.stickup_length = p.stickup;
  d.outside_diameter = p.od;
  d.inside_diameter = 0.0;
  d.axial_stiffness_area = p.area;
  d.elastic_modulus = p.modulus;
  d.zero_friction_length = p.zero_friction;
  set_points(a, {{0.0, 1.0, 30.0, p.zp}, {p.embedded + 10.0, 1.0, 30.0, p.zp}});
  set_nodes(a, p.segments, p.embedded / (p.segments - 1), [&](double) { return p.friction; });
  a.tip.tip_capacity(p.segments) = p.tip;
}

void user_tip_movements(Analysis& a, std::initializer_list<double> w) {
  LoadSettlementInput& in = a.load_settlement;
  in.user_tip_movement_flag = 1;
  in.user_tip_movement_count = 0;
  for (double v : w) in.user_tip_movements(++in.user_tip_movement_count) = v;
}

// ------------------------------------------------------------ the readings

// Tip curve (API shape, D = 24 in, Qp = 500 kips): 0, 0.012, 0.024, 0.048,
// 0.312, 1.008, 1.752, 2.4, 3.6, 4.8 in for 0, 31.25, 62.5, 125, 250, 375,
// 450, 500, 500, 500 kips.
TEST_F(LoadTransfer, TipLoadAlongTheTipCurve) {
  start(1, kFlagApi);
  set_pile(*a_, Pile{});
  LoadTransferCurves& c = a_->curves;
  const double w[] = {0.0, 0.012, 0.024, 0.048, 0.312, 1.008, 1.752, 2.4, 3.6, 4.8};
  const double q[] = {0.0, 31.25, 62.5, 125.0, 250.0, 375.0, 450.0, 500.0, 500.0, 500.0};
  c.tip_curve_point_count = 10;
  for (int j = 1; j <= 10; ++j) {
    c.tip_curve_movement(j) = w[j - 1];
    c.tip_curve_load(j) = q[j - 1] * 1000.0;
  }
  struct Case {
    double w, load_kips;
    const char* why;
  };
  const Case cases[] = {
      {0.0, 0.0, "no movement, no load"},
      {0.01, 31.25 * 0.01 / 0.012, "linear from the origin"},
      {0.024, 62.5, "on a point"},
      {2.0, 450.0 + (2.0 - 1.752) * 50.0 / 0.648, "between 1.752 and 2.4 in"},
      {4.8, 500.0, "the last point"},
      {6.0, 500.0 * 6.0 / 4.8, "beyond the curve: in proportion to the movement"},
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(tip_load_at(*a_, k.w), k.load_kips * 1000.0, 1e-6) << k.why;
  }
  // a tip curve that a movement factor of 0 has collapsed onto w = 0
  for (int j = 1; j <= 10; ++j) c.tip_curve_movement(j) = 0.0;
  EXPECT_EQ(tip_load_at(*a_, 0.0), 0.0);
}

// Two node curves 10 and 20 in below the head (curve 3 at the tip), read
// at a movement: linear between the points of a curve, the first point's
// value below it and the last's beyond it; linear in depth between the
// curves; 0 above the first; below curve M - 1 = 2 that curve, not curve 3.
TEST_F(LoadTransfer, UnitLoadTransferBetweenCurvesAndPoints) {
  start(1, kFlagApi);
  LoadTransferCurves& c = a_->curves;
  a_->settlement.segment_count = 3;
  const double depth[] = {10.0, 20.0, 30.0};
  for (int k = 1; k <= 3; ++k) {
    c.tz_curve_depth(k) = depth[k - 1];
    c.tz_point_count(k) = 3;
    // t = k x (0, 2, 3) psi at z = 0.01 (a curve that starts above 0), 0.11, 1.01 in
    const double z[] = {0.01, 0.11, 1.01};
    const double t[] = {0.0, 2.0, 3.0};
    for (int j = 1; j <= 3; ++j) {
      c.tz_movement(j, k) = z[j - 1];
      c.tz_load_transfer(j, k) = k * t[j - 1];
    }
  }
  struct Case {
    double z, w, t;
    const char* why;
  };
  const Case cases[] = {
      {10.0, 0.0, 0.0, "below the first point: its value"},
      {10.0, 0.06, 1.0, "half way to point 2"},
      {10.0, 0.11, 2.0, "on point 2"},
      {10.0, 0.56, 2.5, "between points 2 and 3"},
      {10.0, 5.0, 3.0, "beyond the last point"},
      {15.0, 0.11, 3.0, "half way between curves 1 (2 psi) and 2 (4 psi)"},
      {20.0, 0.11, 4.0, "on curve 2"},
      {9.99, 5.0, 0.0, "above curve 1"},
      {25.0, 0.11, 4.0, "below curve 2: curve 2, not toward curve 3 (6 psi)"},
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(unit_load_transfer_at(*a_, k.z, k.w), k.t, 1e-12) << k.why;
  }
}

// EA stations: one area over the whole pile, or the area table (ft to in,
// in2 x psi), read linear between stations, above the first two along their
// line, beyond the last in proportion to the distance.
TEST_F(LoadTransfer, AxialStiffnessStations) {
  struct Case {
    int option;
    std::vector<std::pair<double, double>> table;  // ft, in2
    double axial_area, tip_area_ft2, id;
    double s_ft;
    double ea;  // lb, E = 1e6 psi
    const char* why;
  };
  const Case cases[] = {
      {0, {}, 50.0, 0.0, 0.0, 12.0, 50e6, "the input area"},
      {0, {}, 0.0, 0.5, 0.0, 12.0, 72e6, "the tip area: 0.5 ft2 = 72 in2"},
      {0, {}, 0.0, 0.0, 20.0, 12.0, 0.7854f * (576.0 - 400.0) * 1e6, "from the diameters 24 and 20 in"},
      {2, {{5.0, 60.0}}, 50.0, 0.0, 0.0, 25.0, 60e6, "one point: one EA"},
      {2, {{0.0, 40.0}, {10.0, 60.0}, {20.0, 20.0}}, 0.0, 0.0, 0.0, 5.0, 50e6, "between stations 1 and 2"},
      {2, {{0.0, 40.0}, {10.0, 60.0}, {20.0, 20.0}}, 0.0, 0.0, 0.0, 15.0, 40e6, "between stations 2 and 3"},
      {3, {{2.0, 40.0}, {10.0, 60.0}, {20.0, 20.0}}, 0.0, 0.0, 0.0, 1.0, 37.5e6,
       "above station 1: on the line of stations 1 and 2"},
      {2, {{0.0, 40.0}, {10.0, 60.0}, {20.0, 20.0}}, 0.0, 0.0, 0.0, 30.0, 30e6,
       "below the last station: 20 in2 x 30 / 20"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    start(1, kFlagApi);
    Analysis& a = *a_;
    a.pile.pile_length = 30.0;
    a.pile.elastic_modulus = 1e6;
    a.pile.area_option = k.option;
    a.pile.area_point_count = static_cast<int>(k.table.size());
    for (std::size_t i = 0; i < k.table.size(); ++i) {
      a.pile.area_table_distance(static_cast<int>(i) + 1) = k.table[i].first;
      a.pile.area_table_area(static_cast<int>(i) + 1) = k.table[i].second;
    }
    a.pile.axial_stiffness_area = k.axial_area;
    a.pile.tip_area_input = k.tip_area_ft2;
    a.pile.inside_diameter = k.id;
    build_axial_stiffness_table(a);
    EXPECT_NEAR(axial_stiffness_at(a, k.s_ft * 12.0), k.ea, 1e-6 * k.ea);
    EXPECT_EQ(a.settlement.tz_diameter, 24.0);
  }
}

// ------------------------------------------------------------- the piles

// Default tip movements: 13, from 0.0001 to 2 in; in SI the same divided by
// 39.37 (0.0001 in is 2.54E-06 m). Their count goes to the plot data file.
TEST_F(LoadTransfer, DefaultTipMovementsInBothUnitSystems) {
  const double in[] = {0.0001, 0.001, 0.005, 0.01, 0.02, 0.05, 0.08, 0.1, 0.2, 0.5, 0.8, 1.0, 2.0};
  for (int units : {1, 2}) {
    start(units, kFlagApi);
    set_assumed_tip_movements(*a_);
    ASSERT_EQ(a_->settlement.tip_movement_count, 13);
    for (int i = 1; i <= 13; ++i) {
      const double expected = units == 1 ? in[i - 1] : in[i - 1] / 39.37;
      EXPECT_NEAR(a_->settlement.assumed_tip_movement(i), expected, 1e-7 * expected) << units << " " << i;
    }
    EXPECT_EQ(plot(), test::crlf("           13"));
  }
}

// Without side friction the head carries the tip load, and the head moves by
// the tip movement plus the shortening L Q / EA of the whole pile, 5 ft of
// stickup included: L = 35 ft = 420 in, EA = 100 in2 x 30e6 psi.
TEST_F(LoadTransfer, PileWithoutSideFriction) {
  for (int units : {1, 2}) {
    SCOPED_TRACE(units);
    start(units, kFlagApi);
    Pile p;
    p.stickup = 5.0;
    p.segments = 8;
    if (units == 2) p.od = 609.6;
    set_pile(*a_, p);
    compute_load_settlement(*a_);
    const LoadSettlementResults& r = a_->settlement;
    ASSERT_EQ(r.tip_movement_count, 13);
    ASSERT_EQ(r.settlement_point_count, 13);
    const double length = units == 1 ? 420.0 : 35.0;
    const double ea = 100.0 * 30e6;
    for (int i = 1; i <= 13; ++i) {
      const double q = r.tip_load(i);
      EXPECT_GT(q, 0.0);
      EXPECT_DOUBLE_EQ(r.top_load(i), q) << i;
      EXPECT_NEAR(r.top_movement(i), r.assumed_tip_movement(i) + length * q / ea, 1e-12) << i;
    }
    // 2 in (0.0508 m = 0.0833 D) lies between 0.073 D (450 kips | kN) and
    // 0.1 D (500) on the tip curve
    const double q_last = (450.0 + (2.0 - 1.752) * 50.0 / 0.648) * (units == 1 ? 1000.0 : 1.0);
    EXPECT_NEAR(r.tip_load(13), q_last, 1e-5 * q_last);
  }
}

// An elastic pile on linear springs: the t-z curves rise linearly to 0.3 f at
// 0.16 zp, the API tip curve to 0.25 Qp at 0.002 D, and the movements stay
// below both. Closed form of a compressible pile of length L in a uniform
// Winkler medium with shaft stiffness c = pi D k per unit length and a tip
// spring Kb: lambda = sqrt(c / EA), Omega = Kb / (EA lambda),
//   K_head = EA lambda (Omega + tanh lambda L) / (1 + Omega tanh lambda L).
// Here f = 1 ksf = 6.944 psi, zp = 2 in: k = 0.3 x 6.944 / 0.32 = 6.51
// psi/in; EA = 1e8 lb; L = 50 ft: lambda L = 1.33; Kb = 125 Qp / D with
// Qp = 100 kips. The segment model converges to the closed form as the
// segments are refined.
TEST_F(LoadTransfer, ElasticPileOnLinearSpringsConvergesToTheClosedForm) {
  const double d = 24.0;
  const double k = 0.3 * (1000.0 / 144.0) / (0.16 * 2.0);
  const double c = 3.1416 * d * k;
  const double ea = 1e8;
  const double length = 600.0;
  const double kb = 125.0 * 100000.0 / d;
  const double lambda = std::sqrt(c / ea);
  const double omega = kb / (ea * lambda);
  const double t = std::tanh(lambda * length);
  const double closed_form = ea * lambda * (omega + t) / (1.0 + omega * t);
  double previous_error = 1.0;
  for (int segments : {5, 20, 80, 320}) {
    SCOPED_TRACE(segments);
    start(1, kFlagApi);
    Pile p;
    p.embedded = 50.0;
    p.area = 10.0;
    p.modulus = 1e7;
    p.segments = segments;
    p.friction = 1.0;
    p.tip = 100.0;
    p.zp = 2.0;
    set_pile(*a_, p);
    user_tip_movements(*a_, {0.04});
    compute_load_settlement(*a_);
    const LoadSettlementResults& r = a_->settlement;
    ASSERT_LT(r.top_movement(1), 0.16 * 2.0) << "within the linear part of the t-z curves";
    const double error = std::fabs(r.top_load(1) / r.top_movement(1) / closed_form - 1.0);
    EXPECT_LT(error, previous_error);
    previous_error = error;
  }
  // 320 segments: within 1e-5 of the closed form
  EXPECT_LT(previous_error, 1e-5);
}

// One pile in English and in SI: 60 ft | 18.288 m, OD 24 in | 609.6 mm,
// 50 in2 | 0.032258 m2, 29e6 psi | 1.99948e8 kPa, f = 1 ksf | 47.880 kPa,
// Qp = 300 kips | 1334.47 kN, zp 1% of the diameter. The 13 head points agree
// after conversion (4.448222 N per lb, 0.0254 m per in): the mid-segment
// iteration settles on the same movement in both systems.
TEST_F(LoadTransfer, EnglishAndSiGiveTheSameCurve) {
  auto solve = [&](int units) {
    start(units, kFlagApi);
    Pile p;
    p.embedded = units == 1 ? 60.0 : 18.288;
    p.od = units == 1 ? 24.0 : 609.6;
    p.area = units == 1 ? 50.0 : 50.0 * 0.00064516;
    p.modulus = units == 1 ? 29e6 : 29e6 * 6.894757;
    p.segments = 20;
    p.friction = units == 1 ? 1.0 : 47.880259;
    p.tip = units == 1 ? 300.0 : 300.0 * 4.448222;
    set_pile(*a_, p);
    compute_load_settlement(*a_);
    return a_->settlement;
  };
  const LoadSettlementResults english = solve(1);
  const LoadSettlementResults si = solve(2);
  ASSERT_EQ(si.tip_movement_count, 13);
  for (int i = 1; i <= 13; ++i) {
    SCOPED_TRACE(i);
    const double load = english.top_load(i) * 0.004448222;
    const double movement = english.top_movement(i) * 0.0254;
    EXPECT_NEAR(si.top_load(i), load, 1e-4 * load);
    EXPECT_NEAR(si.top_movement(i), movement, 1e-4 * movement);
    EXPECT_GT(english.top_load(i), english.tip_load(i)) << "the shaft carries load";
  }
  EXPECT_EQ(english.unsettled_count, 0);
  EXPECT_EQ(si.unsettled_count, 0);
}

// The user's list replaces the default one, values as given: T head points,
// the count T in the plot data file and then T x M load-distribution rows,
// for each tip movement from the segment at the tip (its middle 25 ft below
// the head of a 30 ft pile of 3 segments) to the one at the head. A tip
// movement of 0 carries no load anywhere. A list of none leaves the count 0
// and no rows.
TEST_F(LoadTransfer, UserTipMovementsAndTheirPlotRows) {
  struct Case {
    std::vector<double> movements;
  };
  for (const std::vector<double>& movements : {std::vector<double>{0.0, 0.01, 0.3}, std::vector<double>{}}) {
    SCOPED_TRACE(movements.size());
    start(1, kFlagApi);
    Pile p;
    p.friction = 0.5;
    set_pile(*a_, p);
    LoadSettlementInput& in = a_->load_settlement;
    in.user_tip_movement_flag = 1;
    in.user_tip_movement_count = static_cast<int>(movements.size());
    for (std::size_t i = 0; i < movements.size(); ++i) in.user_tip_movements(static_cast<int>(i) + 1) = movements[i];
    compute_load_settlement(*a_);
    const LoadSettlementResults& r = a_->settlement;
    const int t = static_cast<int>(movements.size());
    ASSERT_EQ(r.tip_movement_count, t);
    EXPECT_EQ(r.settlement_point_count, t);
    const std::vector<std::string> records = records_of(plot());
    // after the 3 layer curves (1 + 3 x 11 records) and the 10 tip-curve rows
    ASSERT_EQ(records.size(), 1u + 33u + 10u + 1u + 3u * t);
    EXPECT_EQ(records[44], (t == 3 ? "            3" : "            0"));
    for (int i = 0; i < t; ++i) {
      EXPECT_EQ(r.assumed_tip_movement(i + 1), movements[i]);
      for (int s = 0; s < 3; ++s) {
        const std::string& row = records[45 + 3 * i + s];
        EXPECT_EQ(row.substr(0, 13), std::string("    ") + (s == 0 ? "0.250E+02" : s == 1 ? "0.150E+02" : "0.500E+01"));
      }
    }
    if (t == 3) {
      EXPECT_EQ(r.tip_load(1), 0.0);
      EXPECT_EQ(r.top_load(1), 0.0);
      EXPECT_EQ(r.top_movement(1), 0.0);
      EXPECT_EQ(records[45], "    0.250E+02    0.000E+00    0.000E+00");
      EXPECT_GT(r.top_load(3), r.top_load(2));
    }
  }
}

// 10 ft of stickup over 30 ft embedded, 40 segments of 1 ft: the segments in
// the stickup transfer no load, the first one below the ground surface does;
// a zero friction length of 20 ft from the head silences every segment whose
// middle lies above it, 10 ft into the ground too.
TEST_F(LoadTransfer, StickupAndZeroFrictionLength) {
  struct Case {
    double zero_friction;
    int last_loaded;  // segments from the tip that transfer load
  };
  for (const Case& c : {Case{0.0, 30}, Case{20.0, 20}}) {
    SCOPED_TRACE(c.zero_friction);
    start(1, kFlagApi);
    Pile p;
    p.embedded = 30.0;
    p.stickup = 10.0;
    p.zero_friction = c.zero_friction;
    p.segments = 40;
    p.friction = 1.0;
    set_pile(*a_, p);
    user_tip_movements(*a_, {0.1});
    compute_load_settlement(*a_);
    const LoadSettlementResults& r = a_->settlement;
    for (int s = 1; s <= 40; ++s) {
      // segment s spans node_load(s) at its bottom to node_load(s + 1) at its top
      if (s <= c.last_loaded) {
        EXPECT_GT(r.node_load(s + 1), r.node_load(s)) << s;
      } else {
        EXPECT_EQ(r.node_load(s + 1), r.node_load(s)) << s;
      }
    }
    EXPECT_EQ(r.top_load(1), r.node_load(41));
    EXPECT_EQ(r.top_movement(1), r.node_movement(41));
  }
}

// An area table whose upper half is twice as stiff as the lower: stations
// (0 ft, 20 in2), (30, 20), (31, 10), (60, 10) at 1e6 psi; 60 segments of
// 1 ft without side friction. The head moves by the tip movement plus
// Q x 12 in / 1e6 psi x (30 / 20 + 1 / 15 + 29 / 10): 29 middles at 10 in2,
// the one at 30.5 ft at 15 in2, 30 at 20 in2.
TEST_F(LoadTransfer, AreaTableAlongThePile) {
  start(1, kFlagApi);
  Pile p;
  p.embedded = 60.0;
  p.modulus = 1e6;
  p.segments = 60;
  set_pile(*a_, p);
  PileData& d = a_->pile;
  d.area_option = 2;
  d.area_point_count = 4;
  const double table[][2] = {{0.0, 20.0}, {30.0, 20.0}, {31.0, 10.0}, {60.0, 10.0}};
  for (int i = 1; i <= 4; ++i) {
    d.area_table_distance(i) = table[i - 1][0];
    d.area_table_area(i) = table[i - 1][1];
  }
  user_tip_movements(*a_, {0.05});
  compute_load_settlement(*a_);
  const LoadSettlementResults& r = a_->settlement;
  EXPECT_EQ(a_->curves.stiffness_station_count, 4);
  const double q = r.tip_load(1);
  EXPECT_NEAR(r.top_movement(1), 0.05 + q * 12.0 / 1e6 * (30.0 / 20.0 + 1.0 / 15.0 + 29.0 / 10.0), 1e-12);
}

// A mid-segment movement that cannot settle: a clay t-z curve (f = 1 psi,
// peak at zp = 0.01 in, residual 0.1 f from 0.02 in) on a soft segment of
// 240 in, EA = 1e7 lb, without tip load. Each pass moves the middle by
// 240 x 3.1416 x 24 x 240 / (8 x 1e7) = 0.054 in per psi of t: near the peak
// the next estimate lies beyond the residual, and from there back on the
// rising branch, pass after pass. The iteration stops after 100 passes and
// keeps its last values. A tip curve collapsed onto w = 0 gives an infinite
// tip load: noted once per tip movement, at segment 1.
TEST_F(LoadTransfer, IterationsThatDoNotSettleAreNoted) {
  start(1, kFlagApi);
  Pile p;
  p.embedded = 40.0;
  p.segments = 2;
  p.area = 10.0;
  p.modulus = 1e6;
  p.friction = 0.144;
  p.tip = 0.0;
  p.zp = 0.01;
  set_pile(*a_, p);
  for (int i = 1; i <= 2; ++i) {
    a_->soil.soil_type(i) = 2.0;
    a_->soil.soil_tz_residual_ratio(i) = 0.1;
  }
  user_tip_movements(*a_, {0.001});
  compute_load_settlement(*a_);
  const LoadSettlementResults& r = a_->settlement;
  ASSERT_GE(r.unsettled_count, 1);
  EXPECT_EQ(r.unsettled_tip_movement(1), 1);
  EXPECT_EQ(r.unsettled_segment(1), 1);
  EXPECT_EQ(r.unsettled_cause(1), 1);
  EXPECT_TRUE(std::isfinite(r.top_load(1)));

  start(1, kFlagApi);
  set_pile(*a_, Pile{});
  a_->load_settlement.tip_curve_factor_flag = 1;
  a_->load_settlement.tip_curve_load_factor = 1.0;
  a_->load_settlement.tip_curve_movement_factor = 0.0;
  user_tip_movements(*a_, {0.0, 0.01, 0.02});
  compute_load_settlement(*a_);
  const LoadSettlementResults& collapsed = a_->settlement;
  ASSERT_EQ(collapsed.unsettled_count, 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(collapsed.unsettled_tip_movement(i), i + 1);
    EXPECT_EQ(collapsed.unsettled_segment(i), 1);
    EXPECT_EQ(collapsed.unsettled_cause(i), 2);
  }
  EXPECT_EQ(collapsed.top_load(1), 0.0) << "a tip movement of 0 has no tip load";
}

}  // namespace
}  // namespace doran
