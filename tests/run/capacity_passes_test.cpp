#include "run/capacity_passes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/analysis.hpp"

namespace doran {
namespace {

// Stand-ins for the routines of the passes that record each call and leave
// simple values: every tip call puts 10 x method_index kips at every node
// (into the kept FHWA, USACE and user columns too, as the tip step does),
// every side routine 1 kip per node of penetration (FHWA, into its own
// arrays, 2 kips; Revised Lambda 3 kips and 0.3 ksf, the user's units 5 kips
// and a tip of 7 kips).
struct Recorder {
  std::vector<std::string> calls;
  std::vector<std::vector<double>> table_tips;  // tip column of each table written
  int nodes = 4;
  bool settles = true;  // what the load-settlement analysis answers

  PassRoutines routines() {
    PassRoutines r;
    r.build_sublayer_profile = [this](Analysis& a) {
      calls.push_back("sublayers");
      a.seg.n_segments = nodes;
    };
    r.compute_effective_stress_and_critical_depth = [this](Analysis&) { calls.push_back("stress"); };
    r.integrate_tip_and_plug = [this](Analysis& a) {
      const int m = a.work.method_index;
      calls.push_back("tip " + std::to_string(m));
      for (int i = 1; i <= nodes; ++i) {
        a.tip.tip_capacity(i) = 10.0 * m;
        if (m == kIndexFhwa) a.tip.fhwa_tip_capacity(i) = 10.0 * m;
        if (m == kIndexUsace) a.tip.usace_tip_capacity(i) = 10.0 * m;
        if (m == kIndexUser) a.tables.current_tip_resistance(i) = 10.0 * m;
      }
    };
    r.build_node_grid = [this](Analysis& a) {
      calls.push_back("nodes");
      a.nodes.penetration_point_count = nodes;
      for (int j = 1; j <= nodes; ++j) a.nodes.node_depth(j) = j - 1;
    };
    r.reset_node_depths = [this](Analysis&) { calls.push_back("reset"); };
    r.write_plot_file_header = [this](Analysis& a) {
      calls.push_back("header " + std::to_string(a.passes.printed_method_count));
    };
    auto side = [this](Analysis& a, int slot) {
      for (int j = 1; j <= nodes; ++j) {
        a.work.node_side_resistance(j) = j - 1;
        a.work.node_unit_friction(j) = 0.5;
        a.work.node_limited_unit_friction(j) = 0.5;
        a.results.transfer_side_resistance(j, slot) = j - 1;
      }
    };
    r.compute_fhwa_side_resistance = [this](Analysis& a) {
      calls.push_back("fhwa");
      for (int j = 1; j <= nodes; ++j) {
        a.results.fhwa_side_resistance(j) = 2.0 * (j - 1);
        a.results.fhwa_node_unit_friction(j) = 0.25;
        a.results.transfer_side_resistance(j, kFlagFhwa) = 2.0 * (j - 1);
      }
    };
    r.compute_usace_side_resistance = [this, side](Analysis& a) {
      calls.push_back("usace");
      side(a, kFlagUsace);
    };
    r.compute_api_side_resistance = [this, side](Analysis& a) {
      calls.push_back("api");
      side(a, kFlagApi);
    };
    r.compute_lambda_side_resistance = [this](Analysis& a) {
      calls.push_back("lambda");
      for (int j = 1; j <= nodes; ++j) {
        a.results.lambda_side_resistance(j) = 3.0 * (j - 1);
        a.results.lambda_unit_friction(j) = 0.3;
        a.results.transfer_side_resistance(j, kFlagLambda) = 3.0 * (j - 1);
      }
    };
    r.compute_user_unit_resistance = [this](Analysis& a) {
      calls.push_back("user");
      for (int j = 1; j <= nodes; ++j) {
        a.tables.current_side_resistance(j) = 5.0 * (j - 1);
        a.tables.current_tip_resistance(j) = 7.0;
      }
    };
    const std::pair<const char*, int> cpt_methods[] = {
        {"ngi", kFlagNgi}, {"icp", kFlagIcp}, {"fugro", kFlagFugro}, {"uwa", kFlagUwa}};
    for (const auto& [name, slot] : cpt_methods) {
      auto routine = [this, side, name = std::string(name), slot = slot](Analysis& a) {
        calls.push_back(name);
        side(a, slot);
      };
      if (slot == kFlagNgi) r.compute_ngi_side_resistance = routine;
      if (slot == kFlagIcp) r.compute_icp_side_resistance = routine;
      if (slot == kFlagFugro) r.compute_fugro_side_resistance = routine;
      if (slot == kFlagUwa) r.compute_uwa_side_resistance = routine;
    }
    r.write_capacity_table = [this](Analysis& a, int flag) {
      calls.push_back("table " + std::to_string(flag));
      std::vector<double> tips;
      for (int i = 1; i <= nodes; ++i) {
        tips.push_back(flag == kFlagFhwa    ? a.tip.fhwa_tip_capacity(i)
                       : flag == kFlagUsace ? a.tip.usace_tip_capacity(i)
                       : flag == kFlagUser  ? a.tables.current_tip_resistance(i)
                                            : a.tip.tip_capacity(i));
      }
      table_tips.push_back(tips);
    };
    r.run_load_settlement_analysis = [this](Analysis&) {
      calls.push_back("load settlement");
      return settles;
    };
    r.write_verification_tz_curves = [this](Analysis&) { calls.push_back("verification"); };
    return r;
  }
};

std::unique_ptr<Analysis> analysis_with_flags(std::vector<int> flags, int cpt_switch = 0) {
  auto a = std::make_unique<Analysis>();
  for (int m = 1; m <= 9; ++m) a->options.method_flags(m) = flags[m - 1];
  a->options.cpt_methods_switch = cpt_switch;
  a->options.load_transfer_method = kFlagApi;
  for (int i = 1; i <= kMaxSublayers; ++i) a->seg.seg_bearing_factor(i) = 1.0;
  return a;
}

// Pass 1: sublayers and stresses, the three toe-and-plug calls, the node
// grid, the plot-file header, FHWA, USACE and Revised Lambda each with its
// tip, the factoring and the tables; pass 2: the same start, then API RP 2A
// with its tip and table.
TEST(CapacityPasses, OrderOfCalls) {
  auto a = analysis_with_flags({1, 1, 1, 1, 0, 0, 0, 0, 0});
  Recorder r;
  run_capacity_passes(*a, r.routines());
  const std::vector<std::string> expected = {
      "sublayers", "stress", "tip 1", "tip 2", "tip 3", "nodes", "header 4",
      "fhwa",      "tip 1",  "reset",
      "usace",     "tip 2",  "reset", "lambda", "tip 3", "reset", "table 1", "table 2", "table 3",
      "sublayers", "stress", "tip 1", "tip 2", "tip 3", "nodes",
      "api",       "tip 4",  "reset", "table 4", "load settlement",
  };
  EXPECT_EQ(r.calls, expected);
  EXPECT_EQ(a->options.computation_pass, 2);
}

// Pass 2 ends with the load-settlement analysis and, when the run has
// verification depths, their t-z curves; not when the analysis could not be
// made, which the passes answer with false.
TEST(CapacityPasses, LoadSettlementThenVerificationCurves) {
  struct Case {
    int depths;
    bool settles;
    std::vector<std::string> tail;
  };
  const Case cases[] = {
      {0, true, {"table 4", "load settlement"}},
      {2, true, {"table 4", "load settlement", "verification"}},
      {2, false, {"table 4", "load settlement"}},
  };
  for (const Case& c : cases) {
    auto a = analysis_with_flags({0, 0, 0, 1, 0, 0, 0, 0, 0});
    a->load_settlement.verification_depth_count = c.depths;
    Recorder r;
    r.settles = c.settles;
    EXPECT_EQ(run_capacity_passes(*a, r.routines()), c.settles);
    ASSERT_GE(r.calls.size(), c.tail.size());
    EXPECT_EQ(std::vector<std::string>(r.calls.end() - static_cast<long>(c.tail.size()), r.calls.end()), c.tail)
        << c.depths << " " << c.settles;
  }
}

// With the CPT switch 1, pass 2 goes on after API RP 2A with NGI, ICP/MTD,
// FUGRO and UWA, each followed by its tip (method_index 5 to 8), the reset
// of the node depths and its table when its flag is set (here ICP/MTD and
// UWA only); every other switch value computes none of them.
TEST(CapacityPasses, CptMethodsFollowApiInPassTwo) {
  const std::vector<std::string> pass_two_tail = {
      "api",   "tip 4", "reset", "table 4", "ngi", "tip 5", "reset", "icp",     "tip 6", "reset",
      "table 7", "fugro", "tip 7", "reset", "uwa", "tip 8", "reset", "table 9", "load settlement",
  };
  for (int cpt_switch : {1, 0, 2}) {
    auto a = analysis_with_flags({0, 0, 0, 1, 0, 0, 1, 0, 1}, cpt_switch);
    Recorder r;
    run_capacity_passes(*a, r.routines());
    const auto api = std::find(r.calls.begin(), r.calls.end(), "api");
    ASSERT_NE(api, r.calls.end());
    const std::vector<std::string> tail(api, r.calls.end());
    if (cpt_switch == 1) {
      EXPECT_EQ(tail, pass_two_tail);
    } else {
      EXPECT_EQ(tail, (std::vector<std::string>{"api", "tip 4", "reset", "table 4",
                                                "load settlement"}))
          << cpt_switch;
    }
  }
}

// Each CPT method's table shows its own factored tip and total, and keeps its
// unit friction for the load transfer; the method for unit load transfers
// hands over its own side resistance and tip.
TEST(CapacityPasses, CptMethodTablesAndHandOff) {
  for (int method : {kFlagNgi, kFlagIcp, kFlagFugro, kFlagUwa}) {
    auto a = analysis_with_flags({0, 0, 0, 0, 0, 1, 1, 1, 1}, 1);
    a->options.load_transfer_method = method;
    a->seg.seg_bearing_factor(2) = 0.5;
    Recorder r;
    run_capacity_passes(*a, r.routines());
    ASSERT_EQ(r.table_tips.size(), 4u);
    // tips of 10 x method_index: 50, 60, 70, 80 kips, halved at node 2
    for (int t = 0; t < 4; ++t) {
      const double tip = 10.0 * (kIndexNgi + t);
      EXPECT_EQ(r.table_tips[t], (std::vector<double>{tip, tip / 2.0, tip, tip})) << t;
    }
    // the hand-off: the tip of the selected method without the factor
    const double tip = 10.0 * (method - 1);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(a->tip.tip_capacity(i), tip) << "method " << method << ", node " << i;
      EXPECT_EQ(a->work.node_side_resistance(i), i - 1.0);
      EXPECT_EQ(a->results.method_unit_friction(i, method), 0.5);
    }
    // the last table written is UWA's: its total at node 2 is 1 + 40
    EXPECT_EQ(a->tables.table_total_capacity(2), 1.0 + 40.0);
  }
}

// The header counts flags 1 to 5 that are set, flag 5 even when no user
// values exist, and flags 6 to 9 only with the CPT switch 1; tables are
// written only for set flags.
TEST(CapacityPasses, PrintedMethodCountAndTablesFollowTheFlags) {
  struct Case {
    std::vector<int> flags;
    int cpt_switch;
    std::string header;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "header 0"},
      {{1, 0, 0, 1, 0, 0, 0, 0, 0}, 1, "header 2"},
      {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 0, "header 1"},
      {{0, 0, 0, 0, 0, 1, 1, 1, 1}, 0, "header 0"},
      {{0, 0, 0, 0, 0, 1, 1, 1, 1}, 1, "header 4"},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, "header 9"},
  };
  for (const Case& c : cases) {
    auto a = analysis_with_flags(c.flags, c.cpt_switch);
    Recorder r;
    run_capacity_passes(*a, r.routines());
    EXPECT_EQ(r.calls[6], c.header);
    int tables = 0;
    for (const std::string& call : r.calls) tables += call.rfind("table", 0) == 0;
    // FHWA, USACE, Lambda and API are built, the CPT methods with the switch 1
    int expected = c.flags[0] + c.flags[1] + c.flags[2] + c.flags[3];
    if (c.cpt_switch == 1) expected += c.flags[5] + c.flags[6] + c.flags[7] + c.flags[8];
    EXPECT_EQ(tables, expected) << c.header;
  }
}

// A bearing factor of 0.5 at node 2 halves the tip of the tables there but
// not the tip handed to the load-settlement analysis; a factor of 0 at node
// 3 shows a tip of 0 and hands over the tip before the factor. FHWA hands
// over its own kept side resistance and unit friction.
TEST(CapacityPasses, BearingFactorsScaleTheTablesNotTheHandOff) {
  struct Case {
    int method;
    double tip, side_per_node, unit_friction;  // what the hand-off receives
  };
  // tips 10 x method_index: FHWA 10, USACE 20, API 40 kips
  const Case cases[] = {{kFlagFhwa, 10.0, 2.0, 0.25}, {kFlagUsace, 20.0, 1.0, 0.5}, {kFlagApi, 40.0, 1.0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    auto a = analysis_with_flags({1, 1, 0, 1, 0, 0, 0, 0, 0});
    a->options.load_transfer_method = c.method;
    a->seg.seg_bearing_factor(2) = 0.5;
    a->seg.seg_bearing_factor(3) = 0.0;
    Recorder r;
    run_capacity_passes(*a, r.routines());
    ASSERT_EQ(r.table_tips.size(), 3u);
    EXPECT_EQ(r.table_tips[0], (std::vector<double>{10.0, 5.0, 0.0, 10.0}));
    EXPECT_EQ(r.table_tips[1], (std::vector<double>{20.0, 10.0, 0.0, 20.0}));
    EXPECT_EQ(r.table_tips[2], (std::vector<double>{40.0, 20.0, 0.0, 40.0}));
    EXPECT_EQ(a->tables.fhwa_total_capacity(2), 2.0 + 5.0);
    EXPECT_EQ(a->tables.usace_total_capacity(2), 1.0 + 10.0);
    EXPECT_EQ(a->tables.table_total_capacity(3), 2.0 + 0.0);
    for (int i = 1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(a->tip.tip_capacity(i), c.tip);
      EXPECT_EQ(a->work.node_side_resistance(i), c.side_per_node * (i - 1));
      EXPECT_EQ(a->work.node_limited_unit_friction(i), c.unit_friction);
    }
  }
}

// The toe-and-plug calls that open the run see no inside friction and no
// plug state of an earlier run.
TEST(CapacityPasses, ToeInputsOfAnEarlierRunAreCleared) {
  auto a = analysis_with_flags({1, 0, 0, 0, 0, 0, 0, 0, 0});
  a->results.remolded_unit_friction_by_method(2, kIndexFhwa) = Ends{3.0, 4.0};
  a->tip.plug_state(2, kIndexFhwa) = 2;
  Recorder r;
  PassRoutines routines = r.routines();
  std::vector<double> seen;
  auto tip = routines.integrate_tip_and_plug;
  routines.integrate_tip_and_plug = [&](Analysis& x) {
    if (seen.empty()) {
      seen = {x.results.remolded_unit_friction_by_method(2, kIndexFhwa).bottom,
              static_cast<double>(x.tip.plug_state(2, kIndexFhwa))};
    }
    tip(x);
  };
  run_capacity_passes(*a, routines);
  EXPECT_EQ(seen, (std::vector<double>{0.0, 0.0}));
}

// The profiles of a method the run does not compute are zero, not what an
// earlier run left.
TEST(CapacityPasses, ProfilesOfMethodsNotComputedAreZero) {
  auto a = analysis_with_flags({0, 0, 0, 1, 0, 0, 0, 0, 0});
  a->results.transfer_side_resistance(3, kFlagNgi) = 77.0;
  a->results.method_unit_friction(3, kFlagNgi) = 7.0;
  a->tables.current_tip_resistance(3) = 70.0;
  a->results.user_tip_copy(3) = 17.0;
  Recorder r;
  run_capacity_passes(*a, r.routines());
  EXPECT_EQ(a->results.transfer_side_resistance(3, kFlagNgi), 0.0);
  EXPECT_EQ(a->results.method_unit_friction(3, kFlagNgi), 0.0);
  EXPECT_EQ(a->results.user_tip_copy(3), 0.0);
  // The API profile is the one handed on.
  EXPECT_EQ(a->work.node_side_resistance(3), 2.0);
  EXPECT_EQ(a->tip.tip_capacity(3), 40.0);
}

// The user's units run once, in pass 1 right after the plot-file header, as
// soon as one sublayer carries a nonzero (also negative) unit friction or
// bearing: the tip step only in tension, the node depths back to the
// penetration before the table, the table only with flag 5.
TEST(CapacityPasses, UserUnitsRunOnceWhenASublayerCarriesAValue) {
  struct Case {
    int loading, flag5;
    int sublayer;
    double friction, bearing;
    std::vector<std::string> calls;  // after the header
  };
  const std::vector<std::string> none = {"fhwa"};
  const Case cases[] = {
      {0, 1, 4, 0.5, 0.0, {"user", "reset", "table 5", "fhwa"}},
      {0, 1, 1, 0.0, -2.0, {"user", "reset", "table 5", "fhwa"}},
      {1, 1, 2, 0.5, 0.0, {"user", "tip 9", "reset", "table 5", "fhwa"}},
      {0, 0, 4, 0.5, 0.0, {"user", "reset", "fhwa"}},
      {0, 1, 4, 0.0, 0.0, none},  // flag 5 alone computes nothing
  };
  for (const Case& c : cases) {
    auto a = analysis_with_flags({0, 0, 0, 0, c.flag5, 0, 0, 0, 0});
    a->options.loading_type = c.loading;
    a->seg.seg_user_unit_friction(c.sublayer) = c.friction;
    a->seg.seg_user_unit_bearing(c.sublayer) = c.bearing;
    Recorder r;
    run_capacity_passes(*a, r.routines());
    const auto from = r.calls.begin() + 7;  // after the header
    const std::vector<std::string> after_header(from, from + c.calls.size());
    EXPECT_EQ(after_header, c.calls) << c.loading << " " << c.flag5 << " " << c.sublayer;
    EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "user"), c.calls == none ? 0 : 1);
    EXPECT_EQ(a->passes.user_method_done, c.calls == none ? 0 : 1);
  }
}

// The profiles of the user's units and of Revised Lambda reach the
// load-settlement analysis: the tables show the tip times the bearing factor
// (0.5 at node 2), the hand-off the tip before it; the unit friction of the
// user's units is that of the sublayer with the node's number.
TEST(CapacityPasses, UserUnitsAndLambdaHandOff) {
  struct Case {
    int method, loading;
    double tip;                // stand-in tip before the factor
    double side_per_node;      // stand-in side resistance per node
    double unit_friction;
  };
  const Case cases[] = {
      {kFlagUser, 0, 7.0, 5.0, 0.6},   // the routine's own tip
      {kFlagUser, 1, 90.0, 5.0, 0.6},  // tension: the self weight of the tip step (index 9)
      {kFlagLambda, 0, 30.0, 3.0, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " " << c.loading);
    auto a = analysis_with_flags({0, 0, 1, 0, 1, 0, 0, 0, 0});
    a->options.load_transfer_method = c.method;
    a->options.loading_type = c.loading;
    a->seg.seg_bearing_factor(2) = 0.5;
    for (int k = 1; k <= 4; ++k) a->seg.seg_user_unit_friction(k) = 0.6;
    Recorder r;
    run_capacity_passes(*a, r.routines());
    ASSERT_EQ(r.table_tips.size(), 2u);  // general method, then Revised Lambda
    const std::vector<double>& table = r.table_tips[c.method == kFlagUser ? 0 : 1];
    EXPECT_EQ(table, (std::vector<double>{c.tip, c.tip / 2, c.tip, c.tip}));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(a->tip.tip_capacity(i), c.tip) << i;
      EXPECT_EQ(a->work.node_side_resistance(i), c.side_per_node * (i - 1)) << i;
      EXPECT_EQ(a->work.node_limited_unit_friction(i), c.unit_friction) << i;
    }
    // the general method's ultimate capacity: side plus the factored tip
    const double user_tip = c.method == kFlagUser ? c.tip : 7.0;
    EXPECT_EQ(a->tables.user_total_capacity(2), 5.0 + user_tip / 2);
    EXPECT_EQ(a->results.transfer_side_resistance(3, kFlagUser), 10.0);
  }
}

}  // namespace
}  // namespace doran
