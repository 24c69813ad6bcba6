#include "run/capacity_passes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/analysis.hpp"

namespace doran {
namespace {

// Stand-ins for the routines of the passes that record each call and leave
// simple values: every tip call puts 10 x method_index kips at every node
// (into the kept FHWA and USACE columns too, as the tip step does), every
// side routine 1 kip per node of penetration (FHWA, into its own arrays, 2
// kips).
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
    r.write_capacity_table = [this](Analysis& a, int flag) {
      calls.push_back("table " + std::to_string(flag));
      std::vector<double> tips;
      for (int i = 1; i <= nodes; ++i) {
        tips.push_back(flag == kFlagFhwa    ? a.tip.fhwa_tip_capacity(i)
                       : flag == kFlagUsace ? a.tip.usace_tip_capacity(i)
                                            : a.tip.tip_capacity(i));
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
// grid, the plot-file header, FHWA and USACE each with its tip, the
// factoring and the FHWA and USACE tables; pass 2: the same start, then API
// RP 2A with its tip and table.
TEST(CapacityPasses, OrderOfCalls) {
  auto a = analysis_with_flags({1, 1, 0, 1, 0, 0, 0, 0, 0});
  Recorder r;
  run_capacity_passes(*a, r.routines());
  const std::vector<std::string> expected = {
      "sublayers", "stress", "tip 1", "tip 2", "tip 3", "nodes", "header 3",
      "fhwa",      "tip 1",  "reset",
      "usace",     "tip 2",  "reset", "reset", "table 1", "table 2",
      "sublayers", "stress", "tip 1", "tip 2", "tip 3", "nodes",
      "api",       "tip 4",  "reset", "table 4",
  };
  EXPECT_EQ(r.calls, expected);
  EXPECT_EQ(a->options.computation_pass, 2);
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
    // FHWA, USACE and API are built
    EXPECT_EQ(tables, c.flags[0] + c.flags[1] + c.flags[3]) << c.header;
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

}  // namespace
}  // namespace doran
