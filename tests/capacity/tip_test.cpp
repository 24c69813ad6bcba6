#include "capacity/tip.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "toe_fixture.hpp"

namespace doran {
namespace {

using toe_test::kNoLimit;
using toe_test::sand_profile;

constexpr double kQuarterPi = 0.7853975f;
// unit weights of steel and water, kcf, single-precision values
constexpr double kSteel = 0.49f;
constexpr double kWater = 0.0624f;

// A closed-ended 12 in pile (D = 1 ft, toe area 0.7853975 ft2), embedded
// `length` ft in n sublayers of 1 ft with a unit end bearing of q ksf.
std::unique_ptr<Analysis> closed_pile(int n, double length, double q) {
  auto a = sand_profile(n);
  a->work.method_index = kIndexApi;
  a->pile.outside_diameter = 12.0;
  a->pile.pile_length = length;
  a->options.pile_end_closed = 1;
  for (int i = 1; i <= n; ++i) a->tip_work.unit_end_bearing(i) = {q, q};
  return a;
}

TEST(TipVersusPenetration, UniformBearingAveragedOverThreeDiameters) {
  auto a = closed_pile(20, 20.0, 100.0);
  end_bearing_vs_penetration(*a);
  const double full = 100.0 * kQuarterPi;  // 78.54 kips
  // half the window above the ground counts as zero: 1.5 / 3 x 78.54
  EXPECT_NEAR(a->tip.tip_capacity(1), 39.26987648010254, 1e-9);
  // node at 1 ft: (1 + 1.5) / 3 x 78.54
  EXPECT_NEAR(a->tip.tip_capacity(2), 65.44979413350423, 1e-9);
  EXPECT_NEAR(a->tip.tip_capacity(3), full, 1e-9);
  EXPECT_NEAR(a->tip.tip_capacity(15), full, 1e-9);
  // the window of the deepest node reaches 1.5 ft below the deepest
  // sublayer, whose bearing goes on
  EXPECT_NEAR(a->tip.tip_capacity(21), full, 1e-9);
  for (int j = 1; j <= 21; ++j) {
    EXPECT_EQ(a->tip.plug_state(j, kIndexApi), 1);
    EXPECT_EQ(a->tip.plug_length(j), 0.0);
  }
  EXPECT_EQ(a->seg.seg_thickness(20), 1.0);
}

TEST(TipVersusPenetration, LinearBearingIsIntegratedExactly) {
  auto a = closed_pile(12, 10.0, 0.0);
  for (int i = 1; i <= 12; ++i) a->tip_work.unit_end_bearing(i) = {10.0 * (i - 1), 10.0 * i};
  end_bearing_vs_penetration(*a);
  // q = 10 z ksf. Node 1: integral 0..1.5 of 10 z = 11.25, / 3 = 3.75 ksf
  EXPECT_NEAR(a->tip.tip_capacity(1), 3.75 * kQuarterPi, 1e-9);
  // node at 1 ft: integral 0..2.5 = 31.25, / 3 = 10.4167 ksf
  EXPECT_NEAR(a->tip.tip_capacity(2), 31.25 / 3.0 * kQuarterPi, 1e-9);
  // node at 5 ft: the mean of 10 z over 3.5..6.5 ft is 50 ksf
  EXPECT_NEAR(a->tip.tip_capacity(6), 50.0 * kQuarterPi, 1e-9);
}

TEST(TipVersusPenetration, MaximumBearingLimitsOnlyTheWindowsThatReachIt) {
  auto a = closed_pile(20, 19.0, 100.0);
  for (int i = 1; i <= 20; ++i) a->seg.seg_max_unit_bearing(i) = 110.0;
  a->seg.seg_max_unit_bearing(10) = 20.0;  // 9 to 10 ft
  end_bearing_vs_penetration(*a);
  const double area = kQuarterPi;
  struct Case {
    int node;
    double ksf;
    const char* why;
  };
  const Case cases[] = {
      {8, 100.0, "7 ft: window 5.5-8.5 misses 9-10 ft (mean qmax 110)"},
      {9, 95.0, "8 ft: (2.5 x 110 + 0.5 x 20) / 3"},
      {10, 80.0, "9 ft: (1.5 x 110 + 20 + 0.5 x 110) / 3"},
      {11, 80.0, "10 ft: (0.5 x 110 + 20 + 1.5 x 110) / 3"},
      {12, 95.0, "11 ft: (0.5 x 20 + 2.5 x 110) / 3"},
      {13, 100.0, "12 ft: clear again"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(a->tip.tip_capacity(c.node), c.ksf * area, 1e-9) << c.why;
  }
}

TEST(TipVersusPenetration, ToeAreaFromTipAreaOrTaper) {
  auto given = closed_pile(10, 5.0, 100.0);
  given->pile.tip_area_input = 0.5;
  end_bearing_vs_penetration(*given);
  EXPECT_NEAR(given->tip.tip_capacity(3), 50.0, 1e-9);

  auto tapered = closed_pile(30, 20.0, 100.0);
  tapered->pile.taper_angle = 0.5;
  end_bearing_vs_penetration(*tapered);
  // Dt = 1 - 2 x 20 x tan(0.01745 x 0.5) = 0.650991 ft
  const double dt = 1.0 - 40.0 * std::tan(0.01745f * 0.5);
  EXPECT_NEAR(tapered->tip.tip_capacity(10), 100.0 * kQuarterPi * dt * dt, 1e-9);
}

TEST(TipVersusPenetration, AreasSquareTheDiameterFirst) {
  // toe area 0.7853975 x Dt^2 with Dt = 14 / 12 ft: 1.0690133041805694 ft2
  // (python on the rule); (0.7853975 x Dt) x Dt would give ...692
  auto a = closed_pile(3, 2.0, 1.0);
  a->pile.outside_diameter = 14.0;
  end_bearing_vs_penetration(*a);
  EXPECT_EQ(a->tip_work.tip_force(1).top, 1.0690133041805694);

  // closed section in tension, OD 17.3 in, 50 in2 of steel, water at 5 ft,
  // node at 20 ft: 0.49 x 50/144 x 20 - 0.0624 x (0.7853975 x 17.3^2 / 144)
  // x 15 = 1.8748773123287876 kips (python on the rule, single-precision
  // unit weights); with (0.7853975 x OD) x OD it would be ...874
  auto b = sand_profile(20);
  b->pile.pile_type = 5;
  b->pile.outside_diameter = 17.3;
  b->pile.axial_stiffness_area = 50.0;
  b->soil.water_table_depth = 5.0;
  EXPECT_EQ(pile_self_weight(*b, 21), 1.8748773123287876);
}

TEST(TipVersusPenetration, IcpTipForceIsAtLeastTheAnnulusForce) {
  auto a = closed_pile(10, 5.0, 100.0);
  a->work.method_index = kIndexIcp;
  for (int i = 1; i <= 10; ++i) a->tip_work.annulus_bearing_force(i) = {90.0, 90.0};
  end_bearing_vs_penetration(*a);
  EXPECT_NEAR(a->tip.tip_capacity(4), 90.0, 1e-9);  // not 78.54
  a->work.method_index = kIndexApi;
  end_bearing_vs_penetration(*a);
  EXPECT_NEAR(a->tip.tip_capacity(4), 100.0 * kQuarterPi, 1e-9);
}

// Open pipe OD 12 in, ID 11 in, 10 ft embedded over 12 sublayers of 100 ksf
// (plugged tip 39.27, 65.45 and then 78.54 kips); an annulus force of 10
// kips down to 6 ft and 5 kips below; inside friction increments of 20 kips
// per node.
std::unique_ptr<Analysis> open_pipe_sequence(int plug_option, int method) {
  auto a = closed_pile(12, 10.0, 100.0);
  a->work.method_index = method;
  a->options.pile_end_closed = 0;
  a->options.plug_option = plug_option;
  a->pile.inside_diameter = 11.0;
  a->pile.enhanced_end_inside_diameter = 11.0;
  a->pile.enhanced_end_length = 10.0 - 1e-7;
  for (int j = 1; j <= 11; ++j) {
    a->tip_work.node_annulus_force(j) = j <= 7 ? 10.0 : 5.0;
    a->tip_work.plug_friction_increment(j) = j == 1 ? 0.0 : 20.0;
  }
  return a;
}

struct NodeExpectation {
  double tip;
  int state;
  double mobilised;
  double plug_length;
};

void expect_sequence(const Analysis& a, int method, const NodeExpectation (&expected)[11]) {
  for (int j = 1; j <= 11; ++j) {
    const auto& e = expected[j - 1];
    EXPECT_NEAR(a.tip.tip_capacity(j), e.tip, 1e-6) << "node " << j;
    EXPECT_EQ(a.tip.plug_state(j, method), e.state) << "node " << j;
    EXPECT_NEAR(a.tip_work.plug_friction_mobilised(j), e.mobilised, 1e-6) << "node " << j;
    EXPECT_NEAR(a.tip.plug_length(j), e.plug_length, 1e-6) << "node " << j;
  }
}

// Plugged tip Q and the coring tip PFM(j-1) + 20 + annulus:
// nodes 1-4 core (10, 30, 50, 70 kips against 39.27, 65.45, 78.54, 78.54);
// node 5 plugs: 60 + 20 + 10 = 90 > 78.54, the plug mobilises
// 78.54 - 60 - 10 = 8.54 kips more and grows 8.54 / 20 ft;
// nodes 6-7 need nothing more (78.54 - 68.54 - 10 = 0);
// node 8: the annulus drops to 5 kips, the plug takes 5 kips more, 0.25 ft.
constexpr double kQ = 100.0 * kQuarterPi;
constexpr double kNode5 = kQ - 60.0 - 10.0;

TEST(TipVersusPenetration, OpenPipeCoresThenPlugs) {
  auto a = open_pipe_sequence(0, kIndexFhwa);
  end_bearing_vs_penetration(*a);
  const NodeExpectation expected[11] = {
      {10.0, 2, 0.0, 0.0},
      {30.0, 2, 20.0, 1.0},
      {50.0, 2, 40.0, 2.0},
      {70.0, 2, 60.0, 3.0},
      {kQ, 1, 60.0 + kNode5, 3.0 + kNode5 / 20.0},
      {kQ, 1, 60.0 + kNode5, 3.0 + kNode5 / 20.0},
      {kQ, 1, 60.0 + kNode5, 3.0 + kNode5 / 20.0},
      {kQ, 1, 65.0 + kNode5, 3.25 + kNode5 / 20.0},
      {kQ, 1, 65.0 + kNode5, 3.25 + kNode5 / 20.0},
      {kQ, 1, 65.0 + kNode5, 3.25 + kNode5 / 20.0},
      {kQ, 1, 65.0 + kNode5, 3.25 + kNode5 / 20.0},
  };
  expect_sequence(*a, kIndexFhwa, expected);
  // the FHWA columns keep the tip and the plug length
  EXPECT_DOUBLE_EQ(a->tip.fhwa_tip_capacity(3), 50.0);
  EXPECT_DOUBLE_EQ(a->tip.fhwa_plug_length(8), a->tip.plug_length(8));
}

// Weaker soil entering the enhanced end length from below: the increments
// turn to -40 kips at nodes 6 to 8 after the plug formed at node 5. The
// mobilised friction runs 68.54, 28.54, then 0 (not -11.46 and -51.46), so
// nodes 7 and 8 core on the annulus force alone and node 9 builds on 0.
TEST(TipVersusPenetration, FrictionMobilisedInThePlugIsNeverBelowZero) {
  auto a = open_pipe_sequence(0, kIndexUsace);
  const double increments[11] = {0, 20, 20, 20, 20, -40, -40, -40, 20, 20, 20};
  for (int j = 1; j <= 11; ++j) a->tip_work.plug_friction_increment(j) = increments[j - 1];
  end_bearing_vs_penetration(*a);
  const double plugged5 = 60.0 + kNode5;        // 68.54, as in the sequence above
  const double length5 = 3.0 + kNode5 / 20.0;   // 3.427 ft
  const NodeExpectation expected[11] = {
      {10.0, 2, 0.0, 0.0},
      {30.0, 2, 20.0, 1.0},
      {50.0, 2, 40.0, 2.0},
      {70.0, 2, 60.0, 3.0},
      {kQ, 1, plugged5, length5},
      {plugged5 - 40.0 + 10.0, 2, plugged5 - 40.0, length5 + 1.0},  // 28.54 + annulus 10
      {10.0, 2, 0.0, length5 + 2.0},  // 28.54 - 40 < 0: the annulus force alone
      {5.0, 2, 0.0, length5 + 3.0},   // 0 - 40 < 0; the annulus is 5 kips from node 8
      {25.0, 2, 20.0, length5 + 4.0},
      {45.0, 2, 40.0, length5 + 5.0},
      {65.0, 2, 60.0, length5 + 6.0},
  };
  expect_sequence(*a, kIndexUsace, expected);
  EXPECT_DOUBLE_EQ(a->tip.usace_tip_capacity(8), 5.0);
}

// A sum that is not finite is not taken to 0: the tip keeps it, so the note
// on values that are not finite sees it.
TEST(TipVersusPenetration, MobilisedFrictionThatIsNotFiniteStaysAsItIs) {
  for (const double bad : {-HUGE_VAL, std::nan("")}) {
    auto a = open_pipe_sequence(2, kIndexUsace);
    a->tip_work.plug_friction_increment(3) = bad;
    end_bearing_vs_penetration(*a);
    if (std::isnan(bad)) {
      EXPECT_TRUE(std::isnan(a->tip.tip_capacity(3)));
      EXPECT_TRUE(std::isnan(a->tip_work.plug_friction_mobilised(4)));
    } else {
      EXPECT_EQ(a->tip.tip_capacity(3), -HUGE_VAL);
      EXPECT_EQ(a->tip_work.plug_friction_mobilised(4), -HUGE_VAL);
    }
  }
}

TEST(TipVersusPenetration, PluggedOptionTakesThePluggedTipButGrowsThePlug) {
  auto a = open_pipe_sequence(1, kIndexUsace);
  end_bearing_vs_penetration(*a);
  const double node1 = 1.5 / 3.0 * kQ;
  const double node2 = 2.5 / 3.0 * kQ;
  const NodeExpectation expected[11] = {
      {node1, 1, 0.0, 0.0},
      {node2, 1, 20.0, 1.0},
      {kQ, 1, 40.0, 2.0},
      {kQ, 1, 60.0, 3.0},
      {kQ, 1, 60.0 + kNode5, 3.0 + kNode5 / 20.0},
      {kQ, 1, 60.0 + kNode5, 3.0 + kNode5 / 20.0},
      {kQ, 1, 60.0 + kNode5, 3.0 + kNode5 / 20.0},
      {kQ, 1, 65.0 + kNode5, 3.25 + kNode5 / 20.0},
      {kQ, 1, 65.0 + kNode5, 3.25 + kNode5 / 20.0},
      {kQ, 1, 65.0 + kNode5, 3.25 + kNode5 / 20.0},
      {kQ, 1, 65.0 + kNode5, 3.25 + kNode5 / 20.0},
  };
  expect_sequence(*a, kIndexUsace, expected);
  EXPECT_DOUBLE_EQ(a->tip.usace_tip_capacity(2), node2);
  EXPECT_DOUBLE_EQ(a->tip.usace_plug_length(4), 3.0);
}

TEST(TipVersusPenetration, UnpluggedOptionAlwaysCores) {
  auto a = open_pipe_sequence(2, kIndexUser);
  end_bearing_vs_penetration(*a);
  // coring everywhere: 10, 30, 50, ... the whole friction plus the annulus
  for (int j = 1; j <= 11; ++j) {
    const double mobilised = 20.0 * (j - 1);
    const double annulus = j <= 7 ? 10.0 : 5.0;
    EXPECT_NEAR(a->tip.tip_capacity(j), mobilised + annulus, 1e-9) << j;
    EXPECT_NEAR(a->tables.current_tip_resistance(j), mobilised + annulus, 1e-9) << j;
    EXPECT_EQ(a->tip.plug_state(j, kIndexUser), 2) << j;
    EXPECT_NEAR(a->tip.plug_length(j), j - 1.0, 1e-12) << j;
  }
}

TEST(TipVersusPenetration, ClosedEnhancedEndCoresInStateOne) {
  auto a = open_pipe_sequence(0, kIndexApi);
  a->pile.enhanced_end_inside_diameter = 0.0;
  end_bearing_vs_penetration(*a);
  EXPECT_NEAR(a->tip.tip_capacity(2), 30.0, 1e-9);  // the coring tip governs ...
  EXPECT_EQ(a->tip.plug_state(2, kIndexApi), 1);    // ... shown as plugged
}

TEST(TipVersusPenetration, ClosedEndedPipeAlwaysTakesThePluggedTip) {
  auto a = open_pipe_sequence(0, kIndexApi);
  a->options.pile_end_closed = 1;
  end_bearing_vs_penetration(*a);
  for (int j = 3; j <= 11; ++j) {
    EXPECT_NEAR(a->tip.tip_capacity(j), kQ, 1e-9) << j;
    EXPECT_EQ(a->tip.plug_state(j, kIndexApi), 1) << j;
    EXPECT_EQ(a->tip.plug_length(j), 0.0) << j;
    EXPECT_EQ(a->tip_work.plug_friction_mobilised(j), 0.0) << j;
  }
}

TEST(TipVersusPenetration, ShallowWaterTableIsMovedToATenth) {
  struct Case {
    double given, kept;
  };
  const Case cases[] = {{0.5, 0.1f}, {0.05, 0.1f}, {1.0, 1.0}, {5.0, 5.0}};
  for (const auto& c : cases) {
    auto a = closed_pile(3, 2.0, 10.0);
    a->soil.water_table_depth = c.given;
    end_bearing_vs_penetration(*a);
    EXPECT_EQ(a->soil.water_table_depth, c.kept) << c.given;
  }
}

TEST(TipVersusPenetration, TensionTakesTheSelfWeightWhateverThePlugState) {
  // open steel pipe OD 24 in, ID 22 in, no stiffness area, water at 5 ft
  auto a = open_pipe_sequence(0, kIndexFhwa);
  a->options.loading_type = 1;
  a->pile.outside_diameter = 24.0;
  a->pile.inside_diameter = 22.0;
  a->pile.enhanced_end_inside_diameter = 22.0;
  a->pile.pile_type = 1;
  a->pile.pile_length = 20.0;
  a->seg.n_segments = 12;  // the window beyond 12 ft reads the deepest sublayer
  a->soil.water_table_depth = 5.0;
  end_bearing_vs_penetration(*a);
  const double am = kQuarterPi * (576.0 - 484.0) / 144.0;  // 0.50178 ft2
  // node at 20 ft: 0.49 x 0.50178 x 5 + (0.49 - 0.0624) x 0.50178 x 15 = 4.448
  EXPECT_NEAR(a->tip.tip_capacity(21), kSteel * am * 5.0 + (kSteel - kWater) * am * 15.0, 1e-9);
  EXPECT_NEAR(a->tip.tip_capacity(21), 4.4478, 1e-4);
  // node at 2 ft, above the water table: 0.49 x 0.50178 x 2
  EXPECT_NEAR(a->tip.tip_capacity(3), kSteel * am * 2.0, 1e-9);
  EXPECT_NEAR(a->tip.fhwa_tip_capacity(3), kSteel * am * 2.0, 1e-9);
  // the plug state is worked out as in compression: node 1 cores
  EXPECT_EQ(a->tip.plug_state(1, kIndexFhwa), 2);
}

TEST(TipVersusPenetration, SelfWeightByMaterialAndSection) {
  struct Case {
    int unit_system, pile_type, pile_end_closed;
    double od, id, stiffness_area, stickup, water, node;
    double expected;
    const char* why;
  };
  const double am_open = kQuarterPi * (576.0 - 484.0) / 144.0;
  const double af_24 = kQuarterPi * 576.0 / 144.0;  // 3.14159 ft2
  const double am_timber = kQuarterPi * 300.0 * 300.0 / 1e6;
  const double am_concrete = kQuarterPi * (144.0 - 64.0) / 144.0;
  const Case cases[] = {
      {1, 5, 0, 24.0, 0.0, 50.0, 0.0, 5.0, 21,
       kSteel * 50.0 / 144.0 * 20.0 - kWater * af_24 * 15.0,
       "closed section: the whole cross-section displaces water"},
      {1, 5, 0, 24.0, 0.0, 50.0, 3.0, 5.0, 21,
       kSteel * 50.0 / 144.0 * 23.0 - kWater * af_24 * 15.0, "stickup of 3 ft above the ground"},
      {1, 1, 1, 24.0, 22.0, 50.0, 0.0, 5.0, 21,
       kSteel * 50.0 / 144.0 * 20.0 - kWater * af_24 * 15.0, "closed-ended steel pipe"},
      {1, 6, 0, 24.0, 0.0, 50.0, 0.0, 5.0, 21,
       kSteel * 50.0 / 144.0 * 5.0 + (kSteel - kWater) * 50.0 / 144.0 * 15.0,
       "H-pile: buoyancy on the material only"},
      {1, 1, 0, 24.0, 22.0, 0.0, 0.0, 5.0, 21,
       kSteel * am_open * 5.0 + (kSteel - kWater) * am_open * 15.0, "open steel pipe"},
      {1, 3, 0, 12.0, 8.0, 0.0, 0.0, 5.0, 11,
       0.15f * am_concrete * 5.0 + (0.15f - kWater) * am_concrete * 5.0, "precast concrete"},
      {2, 2, 0, 300.0, 0.0, 0.0, 0.0, 99999.0, 11, 7.8543506f * am_timber * 10.0,
       "SI timber, no water"},
  };
  for (const auto& c : cases) {
    auto a = sand_profile(20);
    a->options.unit_system = c.unit_system;
    a->options.pile_end_closed = c.pile_end_closed;
    a->pile.pile_type = c.pile_type;
    a->pile.outside_diameter = c.od;
    a->pile.inside_diameter = c.id;
    a->pile.axial_stiffness_area = c.stiffness_area;
    a->pile.stickup_length = c.stickup;
    a->soil.water_table_depth = c.water;
    EXPECT_NEAR(pile_self_weight(*a, static_cast<int>(c.node)), c.expected, 1e-9) << c.why;
  }
}

TEST(TipVersusPenetration, NodeCountStaysWithinTheNodeTables) {
  auto a = sand_profile(1);
  a->pile.pile_length = 10.4;
  EXPECT_EQ(tip_node_count(*a), 11);
  a->pile.pile_length = 499.0;
  EXPECT_EQ(tip_node_count(*a), 500);
  a->pile.pile_length = 800.0;  // a steep batter: more nodes than the tables hold
  EXPECT_EQ(tip_node_count(*a), kMaxNodes);
}

}  // namespace
}  // namespace doran
