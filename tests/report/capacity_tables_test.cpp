#include "report/capacity_tables.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <cstdio>
#include <unistd.h>

#include "model/analysis.hpp"
#include "model/unit_labels.hpp"
#include "text/text_file.hpp"

namespace doran {
namespace {

namespace fs = std::filesystem;

std::string crlf(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& r : records) text += r + "\r\n";
  return text;
}

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// One node of a table: penetration, side, tip, total, plug length, unit
// friction, plug state.
struct Node {
  double length, side, tip, total, plug, unit_friction;
  int state;
};

// A report and a plot data file in a fresh directory, and the node columns
// that the API RP 2A table reads.
class CapacityTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("doran-tables-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    a_ = std::make_unique<Analysis>();
    open_text_file(a_->io.report, (dir_ / "t.out").string(), kReportUnit, FileUse::write);
    open_text_file(a_->io.plot, (dir_ / "t.plt").string(), kPlotUnit, FileUse::write);
    a_->options.unit_system = 1;
    a_->options.output_interval = 1;
    a_->options.pile_end_closed = 1;
    set_unit_labels(*a_, 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void set_nodes(const std::vector<Node>& nodes, int method_index = kIndexApi) {
    Analysis& a = *a_;
    a.nodes.penetration_point_count = static_cast<int>(nodes.size());
    for (int j = 1; j <= static_cast<int>(nodes.size()); ++j) {
      const Node& n = nodes[j - 1];
      a.nodes.node_depth(j) = n.length;
      a.work.node_side_resistance(j) = n.side;
      a.tip.tip_capacity(j) = n.tip;
      a.tables.table_total_capacity(j) = n.total;
      a.tip.plug_length(j) = n.plug;
      a.work.node_limited_unit_friction(j) = n.unit_friction;
      a.tip.plug_state(j, method_index) = n.state;
    }
  }
  std::string report() {
    close_text_file(a_->io.report);
    return read_bytes(dir_ / "t.out");
  }
  std::string plot() {
    close_text_file(a_->io.plot);
    return read_bytes(dir_ / "t.plt");
  }

  fs::path dir_;
  std::unique_ptr<Analysis> a_;
};

// API RP 2A, English, compression, close-ended pipe, no batter: the header
// without depth and plug columns; output interval 2 over five nodes prints
// nodes 1, 3 and 5.
TEST_F(CapacityTableTest, ApiCompressionWithoutDepthOrPlugColumn) {
  a_->options.output_interval = 2;
  set_nodes({{0.0, 0.0, 10.0, 10.0, 0, 0.1, 1},
             {1.0, 1.25, 10.5, 11.75, 0, 0.2, 1},
             {2.0, 2.5, 11.0, 13.5, 0, 0.3, 1},
             {3.0, 3.75, 11.5, 15.25, 0, 0.4, 1},
             {4.0, 5.0, 12.04, 17.04, 0, 0.5, 1}});
  write_capacity_table(*a_, kFlagApi);
  // Header: three empty records, the title block at 28X, an empty record,
  // two column lines and the unit line 10X,4X,A3,10X,A3,11X,A3,10X,A3.
  // Rows (11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1); 12.04 rounds to 12.0.
  EXPECT_EQ(report(), crlf({
                          "",
                          "",
                          "",
                          "                            **********************",
                          "                            *  API RP-2A (2010)  *",
                          "                            **********************",
                          "",
                          "             PILE          SKIN          END       ULTIMATE",
                          "          PENETRATION   FRICTION       BEARING     CAPACITY",
                          "              FT.          KIP           KIP          KIP",
                          "              0.00           0.0          10.0         10.0",
                          "              2.00           2.5          11.0         13.5",
                          "              4.00           5.0          12.0         17.0",
                      }));
  // Plot rows (2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3) with the limited
  // unit friction.
  EXPECT_EQ(plot(), crlf({
                        "     0.00       0.0      10.0       10.0      0.100",
                        "     2.00       2.5      11.0       13.5      0.300",
                        "     4.00       5.0      12.0       17.0      0.500",
                    }));
}

// API RP 2A, SI, compression, open pipe with the plug computed by the
// program, batter 10 degrees: depth and plug columns, the coring mark "*"
// where plug_state is 2; D = L cos(10 deg), 0.5 m gives 0.49 m.
TEST_F(CapacityTableTest, ApiCompressionWithDepthPlugColumnAndCoringMark) {
  Analysis& a = *a_;
  a.options.unit_system = 2;
  set_unit_labels(a, 2);
  a.options.pile_end_closed = 0;
  a.options.plug_option = 0;
  a.pile.inside_diameter = 580.0;
  a.pile.batter_angle = 10.0 * 3.1415927410125732 / 180.0;
  set_nodes({{0.0, 0.0, 50.0, 50.0, 0.0, 0.0, 2},
             {0.5, 12.34, 60.26, 72.6, 0.5, 24.5, 2},
             {1.0, 30.0, 80.0, 110.0, 0.75, 36.125, 1}});
  a.tip.plug_state(1, kIndexApi) = 1;  // plugged at the surface: no mark
  write_capacity_table(a, kFlagApi);
  EXPECT_EQ(report(),
            crlf({
                "",
                "",
                "",
                "                            **********************",
                "                            *  API RP-2A (2010)  *",
                "                            **********************",
                "",
                "          PILE LENGTH      DEPTH         SKIN          END       ULTIMATE        PLUG",
                "          BELOW GND.    BELOW GND.    FRICTION       BEARING     CAPACITY       LENGTH",
                "              M.           M.           KN.           KN.          KN.          M. ",
                "              0.00         0.00           0.0          50.0         50.0        0.00",
                "              0.50         0.49          12.3          60.3*        72.6        0.50",
                "              1.00         0.98          30.0          80.0        110.0        0.75",
            }));
  // The plot rows carry neither depth, mark nor plug length.
  EXPECT_EQ(plot(), crlf({
                        "     0.00       0.0      50.0       50.0      0.000",
                        "     0.50      12.3      60.3       72.6     24.500",
                        "     1.00      30.0      80.0      110.0     36.125",
                    }));
}

// USACE in tension: the SELF WEIGHT header, never a plug column (even for an
// open pipe), a negative self weight with its sign; the USACE member prints
// its own tip, total and plug columns and the shared node unit friction.
TEST_F(CapacityTableTest, UsaceTensionShowsSelfWeightWithoutPlugColumn) {
  Analysis& a = *a_;
  a.options.loading_type = 1;
  a.options.pile_end_closed = 0;
  a.pile.inside_diameter = 22.0;
  a.nodes.penetration_point_count = 2;
  a.nodes.node_depth(1) = 0.0;
  a.nodes.node_depth(2) = 1.0;
  a.work.node_side_resistance(1) = 0.0;
  a.work.node_side_resistance(2) = 3.04;
  a.tip.usace_tip_capacity(1) = 0.0;
  a.tip.usace_tip_capacity(2) = -0.26;
  a.tables.usace_total_capacity(1) = 0.0;
  a.tables.usace_total_capacity(2) = 2.78;
  a.work.node_unit_friction(1) = 0.0;
  a.work.node_unit_friction(2) = 0.0405;
  write_capacity_table(a, kFlagUsace);
  EXPECT_EQ(report(), crlf({
                          "",
                          "",
                          "",
                          "                            **********************",
                          "                            * ARMY CORPS METHOD  *",
                          "                            **********************",
                          "",
                          "             PILE          SKIN          SELF      ULTIMATE",
                          "          PENETRATION   FRICTION        WEIGHT     CAPACITY",
                          "              FT.          KIP           KIP          KIP",
                          "              0.00           0.0           0.0          0.0",
                          "              1.00           3.0          -0.3          2.8",
                      }));
  // 0.0405 in F9.3: the double lies just above the tie, so 0.041.
  EXPECT_EQ(plot(), crlf({
                        "     0.00       0.0       0.0        0.0      0.000",
                        "     1.00       3.0      -0.3        2.8      0.041",
                    }));
}

// A type of loading other than 0 and 1: no header, rows as in compression,
// with the plug column when its condition holds.
TEST_F(CapacityTableTest, OtherLoadingTypeHasNoHeaderButPlugRows) {
  Analysis& a = *a_;
  a.options.loading_type = 2;
  a.options.pile_end_closed = 0;
  a.pile.inside_diameter = 22.0;
  set_nodes({{0.0, 0.0, 5.0, 5.0, 0.0, 0.0, 2}});
  write_capacity_table(a, kFlagApi);
  EXPECT_EQ(report(), crlf({"              0.00           0.0           5.0*         5.0        0.00"}));
}

// The general method with a batter: its own second column line, and never a
// plug column; the plot row carries the sublayer's user unit friction.
TEST_F(CapacityTableTest, GeneralMethodWithBatterHasItsOwnColumnLine) {
  Analysis& a = *a_;
  a.options.pile_end_closed = 0;
  a.pile.inside_diameter = 22.0;
  a.pile.batter_angle = 0.2;
  a.nodes.penetration_point_count = 1;
  a.nodes.node_depth(1) = 0.0;
  a.tables.current_side_resistance(1) = 0.0;
  a.tables.current_tip_resistance(1) = 4.0;
  a.tables.user_total_capacity(1) = 4.0;
  a.seg.seg_user_unit_friction(1) = 1.4;
  write_capacity_table(a, kFlagUser);
  EXPECT_EQ(report(),
            crlf({
                "",
                "",
                "",
                "                             ******************",
                "                             * GENERAL METHOD *",
                "                             ******************",
                "",
                "          PILE LENGTH      DEPTH         SKIN          END       ULTIMATE",
                "          BELOW GND.    BELOW GND.    FRICTION        BEARING    CAPACITY",
                "              FT.          FT.          KIP           KIP          KIP",
                "              0.00         0.00           0.0           4.0          4.0",
            }));
  EXPECT_EQ(plot(), crlf({"     0.00       0.0       4.0        4.0      1.400"}));
}

// The titles of the members whose rows are those of API RP 2A.
TEST_F(CapacityTableTest, CptMethodTitles) {
  struct Case {
    int flag;
    std::vector<std::string> title;
  };
  const Case cases[] = {
      {kFlagNgi,
       {"          ****************************************************",
        "          *  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *",
        "          ****************************************************"}},
      {kFlagIcp,
       {"                    ***********************************",
        "                    *  IMPERIAL COLLEGE (MTD) METHOD  *",
        "                    ***********************************"}},
      {kFlagFugro,
       {"                    ***********************************",
        "                    *    FUGRO 2004 (FUGRO) METHOD    *",
        "                    ***********************************"}},
      {kFlagUwa,
       {"             *********************************************",
        "             *  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *",
        "             *********************************************"}},
  };
  set_nodes({{0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1}});
  std::string expected;
  for (const Case& c : cases) {
    write_capacity_table(*a_, c.flag);
    expected += crlf({"", "", ""}) + crlf(c.title) +
                crlf({"",
                      "             PILE          SKIN          END       ULTIMATE",
                      "          PENETRATION   FRICTION       BEARING     CAPACITY",
                      "              FT.          KIP           KIP          KIP",
                      "              0.00           0.0           1.0          1.0"});
  }
  EXPECT_EQ(report(), expected);
}

// Rows printed: every k-th node from the first and always the last; a value
// too wide for F9.1 prints nine asterisks, 1,000,000 still fits.
TEST_F(CapacityTableTest, RowSelectionAndOverflow) {
  struct Case {
    int nodes, interval;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {11, 5, {1, 6, 11}},
      {12, 5, {1, 6, 11, 12}},
      {4, 1, {1, 2, 3, 4}},
      {4, 10, {1, 4}},
      {1, 3, {1}},
      {3, 2147483647, {1, 3}},  // an interval near the integer limit
  };
  for (const Case& c : cases) {
    a_ = std::make_unique<Analysis>();
    a_->options.loading_type = 3;  // no header: the rows alone
    a_->options.output_interval = c.interval;
    a_->nodes.penetration_point_count = c.nodes;
    for (int j = 1; j <= c.nodes; ++j) a_->nodes.node_depth(j) = j;
    open_text_file(a_->io.report, (dir_ / "rows.out").string(), kReportUnit, FileUse::write);
    open_text_file(a_->io.plot, (dir_ / "rows.plt").string(), kPlotUnit, FileUse::write);
    write_capacity_table(*a_, kFlagApi);
    close_text_file(a_->io.report);
    close_text_file(a_->io.plot);
    std::vector<std::string> expected;
    for (int j : c.rows) {
      char line[96];
      std::snprintf(line, sizeof line, "%18.2f           0.0           0.0          0.0", double(j));
      expected.push_back(line);
    }
    EXPECT_EQ(read_bytes(dir_ / "rows.out"), crlf(expected)) << c.nodes << " nodes, k " << c.interval;
  }

  a_ = std::make_unique<Analysis>();
  a_->options.loading_type = 3;
  a_->options.output_interval = 1;
  open_text_file(a_->io.report, (dir_ / "t.out").string(), kReportUnit, FileUse::write);
  open_text_file(a_->io.plot, (dir_ / "t.plt").string(), kPlotUnit, FileUse::write);
  set_nodes({{0.0, 0.0, 0.0, 10000000.0, 0, 0, 1}, {1.0, 0.0, 0.0, 1000000.0, 0, 0, 1}});
  write_capacity_table(*a_, kFlagApi);
  EXPECT_EQ(report(), crlf({"              0.00           0.0           0.0    *********",
                            "              1.00           0.0           0.0    1000000.0"}));
}

// The plot data file's first record: a blank and four fields of 12 columns.
TEST_F(CapacityTableTest, PlotFileHeaderRecord) {
  a_->passes.printed_method_count = 4;
  a_->nodes.tz_node_count = 30;
  a_->options.unit_system = 1;
  a_->options.load_transfer_method = 2;
  write_plot_file_header(*a_);
  EXPECT_EQ(plot(), crlf({"            4          30           1           2"}));
}

}  // namespace
}  // namespace doran
