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
// (into the kept FHWA and USACE columns too, as the tip step does), every
// side routine 1 kip per node of penetration.
struct Recorder {
  std::vector<std::string> calls;
  std::vector<std::vector<double>> table_tips;  // tip column of each table written
  int nodes = 4;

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
    r.compute_usace_side_resistance = [this, side](Analysis& a) {
      calls.push_back("usace");
      side(a, kFlagUsace);
    };
    r.compute_api_side_resistance = [this, side](Analysis& a) {
      calls.push_back("api");
      side(a, kFlagApi);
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
        tips.push_back(flag == kFlagUsace ? a.tip.usace_tip_capacity(i) : a.tip.tip_capacity(i));
      }
      table_tips.push_back(tips);
    };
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
// grid, the plot-file header, USACE with its tip, the factoring and the
// USACE table; pass 2: the same start, then API RP 2A with its tip and table.
TEST(CapacityPasses, OrderOfCalls) {
  auto a = analysis_with_flags({0, 1, 0, 1, 0, 0, 0, 0, 0});
  Recorder r;
  run_capacity_passes(*a, r.routines());
  const std::vector<std::string> expected = {
      "sublayers", "stress", "tip 1", "tip 2", "tip 3", "nodes", "header 2",
      "usace",     "tip 2",  "reset", "reset", "table 2",
      "sublayers", "stress", "tip 1", "tip 2", "tip 3", "nodes",
      "api",       "tip 4",  "reset", "table 4",
  };
  EXPECT_EQ(r.calls, expected);
  EXPECT_EQ(a->options.computation_pass, 2);
}

// With the CPT switch 1, pass 2 goes on after API RP 2A with NGI, ICP/MTD,
// FUGRO and UWA, each followed by its tip (method_index 5 to 8), the reset
// of the node depths and its table when its flag is set (here ICP/MTD and
// UWA only); every other switch value computes none of them.
TEST(CapacityPasses, CptMethodsFollowApiInPassTwo) {
  const std::vector<std::string> pass_two_tail = {
      "api",   "tip 4", "reset", "table 4", "ngi", "tip 5", "reset", "icp",     "tip 6", "reset",
      "table 7", "fugro", "tip 7", "reset", "uwa", "tip 8", "reset", "table 9",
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
      EXPECT_EQ(tail, (std::vector<std::string>{"api", "tip 4", "reset", "table 4"})) << cpt_switch;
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
    // USACE and API are built, the CPT methods with the switch 1
    int expected = c.flags[1] + c.flags[3];
    if (c.cpt_switch == 1) expected += c.flags[5] + c.flags[6] + c.flags[7] + c.flags[8];
    EXPECT_EQ(tables, expected) << c.header;
  }
}

// A bearing factor of 0.5 at node 2 halves the tip of the tables there but
// not the tip handed to the load-settlement analysis; a factor of 0 at node
// 3 shows a tip of 0 and hands over the tip before the factor.
TEST(CapacityPasses, BearingFactorsScaleTheTablesNotTheHandOff) {
  for (int method : {kFlagUsace, kFlagApi}) {
    auto a = analysis_with_flags({0, 1, 0, 1, 0, 0, 0, 0, 0});
    a->options.load_transfer_method = method;
    a->seg.seg_bearing_factor(2) = 0.5;
    a->seg.seg_bearing_factor(3) = 0.0;
    Recorder r;
    run_capacity_passes(*a, r.routines());
    ASSERT_EQ(r.table_tips.size(), 2u);
    // USACE tip 20 kips, API tip 40 kips (10 x method_index).
    EXPECT_EQ(r.table_tips[0], (std::vector<double>{20.0, 10.0, 0.0, 20.0}));
    EXPECT_EQ(r.table_tips[1], (std::vector<double>{40.0, 20.0, 0.0, 40.0}));
    EXPECT_EQ(a->tables.usace_total_capacity(2), 1.0 + 10.0);
    EXPECT_EQ(a->tables.table_total_capacity(3), 2.0 + 0.0);
    const double tip = method == kFlagUsace ? 20.0 : 40.0;
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(a->tip.tip_capacity(i), tip) << "method " << method << ", node " << i;
      EXPECT_EQ(a->work.node_side_resistance(i), i - 1.0);
      EXPECT_EQ(a->work.node_limited_unit_friction(i), 0.5);
    }
  }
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

}  // namespace
}  // namespace doran
